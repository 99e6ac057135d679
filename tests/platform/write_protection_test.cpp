// A file the user made read only is not replaced by a save, whatever the folder allows, and a
// failed write tells why in German.

#include "platform/wke_files.h"
#include "platform/file_test_util.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include "tests/temp_dir_template.h"

namespace {

using filetest::read_all;
using filetest::write_all;

mode_t mode_of(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

ino_t inode_of(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class WriteProtection : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = Temp_Dir_Template("deck61-protect-");
        ASSERT_NE(mkdtemp(&tmpl[0]), nullptr);
        dir = tmpl;
    }
    void TearDown() override { WKE_Remove_Tree(dir.c_str()); }
    std::string dir;
};

// The folder is writable, so the rename of a replacement would succeed over any file in it: the
// file's own mode must stop it. The owner's write bit (0200, the "w" of the first triple "ls -l"
// shows, POSIX S_IWUSR) decides for the owner, and for root, who may write anything and would
// otherwise replace every protected file silently. Every road of a replacement is tried: a whole
// file, a text-mode stream and an append (the national-annex writers), and a symbolic link that
// points to the protected file.
TEST_F(WriteProtection, AFileWithoutTheOwnersWriteBitIsNotReplaced)
{
    const struct {
        mode_t mode;
        bool protected_file;
    } cases[] = {
        {0444, true}, {0400, true}, {0555, true}, {0464, true},  // group or others may write: not the owner
        {0644, false}, {0600, false},
    };
    const std::string path = dir + "/WAND_03.inp", link = dir + "/verweis.inp";
    for (const auto &c : cases) {
        for (int road = 0; road < 4; ++road) {
            SCOPED_TRACE("mode " + std::to_string(c.mode) + " (octal " + [&] {
                char b[8];
                std::snprintf(b, sizeof b, "%o", c.mode);
                return std::string(b);
            }() + "), road " + std::to_string(road));
            unlink(path.c_str());
            unlink(link.c_str());
            write_all(path, "alt\r\n");
            ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
            ASSERT_EQ(symlink("WAND_03.inp", link.c_str()), 0);
            const ino_t before = inode_of(path);
            EXPECT_EQ(WKE_Write_Protected(path.c_str()), c.protected_file ? 1 : 0);
            errno = 0;
            int result = 1;
            if (road == 0) {
                result = WKE_Write_File(path.c_str(), "neu\r\n", 5);
            } else if (road == 3) {
                result = WKE_Write_File(link.c_str(), "neu\r\n", 5);
            } else {
                WKE_Replacement r;
                FILE *fp = WKE_Open_Replacement(&r, path.c_str(), road == 2, 1);
                if (fp) {
                    std::fputs(road == 2 ? "" : "neu\n", fp);
                    result = WKE_Commit_Replacement(&r);
                }
            }
            const int error = errno;
            if (c.protected_file) {
                EXPECT_NE(result, 0);
                EXPECT_EQ(error, EACCES);
                EXPECT_EQ(read_all(path), "alt\r\n");
                EXPECT_EQ(inode_of(path), before);
            } else {
                EXPECT_EQ(result, 0);
                EXPECT_EQ(read_all(path), road == 2 ? "alt\r\n" : "neu\r\n");
            }
            // Either way the file keeps the mode the user gave it, and no temporary file is left.
            EXPECT_EQ(mode_of(path), c.mode);
            EXPECT_EQ(WKE_List_Files(dir.c_str(), "*"), (std::vector<std::string>{"WAND_03.inp", "verweis.inp"}));
            chmod(path.c_str(), 0644);
        }
    }
    // A new file and a folder are no protected file.
    EXPECT_EQ(WKE_Write_Protected((dir + "/neu.inp").c_str()), 0);
    EXPECT_EQ(WKE_Write_Protected(dir.c_str()), 0);
    EXPECT_EQ(WKE_Write_Protected(nullptr), 0);
}

// The text each failed write gives the user: German, naming the cause. strerror's English ("File
// too large", "No space left on device") once reached the message.
TEST_F(WriteProtection, FailedWritesAreExplainedInGerman)
{
    const std::string missing = dir + "/fehlt.inp";
    const struct {
        int error;
        const char *text;  // code page 850
    } cases[] = {
        {ENOSPC, "der Datentr\x84ger ist voll"},
        {EFBIG, "die Datei w\x81rde gr\x94\xE1" "er als die erlaubte Dateigr\x94\xE1" "e"},
        {EACCES, "keine Schreibberechtigung f\x81r den Ordner oder die Datei"},
        {EPERM, "keine Schreibberechtigung f\x81r den Ordner oder die Datei"},
        {EROFS, "der Datentr\x84ger ist schreibgesch\x81tzt"},
        {EDQUOT, "der zugeteilte Speicherplatz (Quota) ist ersch\x94pft"},
        {EIO, "Ein-/Ausgabefehler beim Zugriff auf den Datentr\x84ger"},
        {ENOENT, "der Ordner existiert nicht"},
        {EISDIR, "an ihrer Stelle steht ein Ordner"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::strerror(c.error));
        const std::string text = WKE_Write_Error_Text(missing.c_str(), c.error);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(text.find(std::strerror(c.error)), std::string::npos);
    }
    // The state of the file comes first: a protected file is named as such whatever errno says,
    // and so is a folder in the file's place.
    const std::string file = dir + "/schutz.inp";
    write_all(file, "x");
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    EXPECT_EQ(WKE_Write_Error_Text(file.c_str(), EACCES), "die Datei ist schreibgesch\x81tzt");
    EXPECT_EQ(WKE_Write_Error_Text(dir.c_str(), EACCES), "an ihrer Stelle steht ein Ordner");
}

// Beyond the file-size limit the write fails with EFBIG (SIGXFSZ ignored, as the program's
// start-up does), and errno still says so after the replacement has cleaned up: through a binary
// and through a text-mode stream, at the write and at the flush.
TEST_F(WriteProtection, TheFirstErrorOfAFailedReplacementIsKept)
{
    const std::string path = dir + "/NADS.NAD";
    write_all(path, "alt\r\n");
    const std::string big(200000, 'x');
    struct sigaction ignore = {}, before;
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &before);
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit limit = saved;
    limit.rlim_cur = 4096;
    int errors[3] = {};
    int results[3] = {};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    errno = 0;
    results[0] = WKE_Write_File(path.c_str(), big.data(), big.size());
    errors[0] = errno;
    for (int text = 0; text < 2; ++text) {
        WKE_Replacement r;
        errno = 0;
        results[1 + text] = 1;
        if (FILE *fp = WKE_Open_Replacement(&r, path.c_str(), 0, text)) {
            std::fputs(std::string(6000, 'y').c_str(), fp);  // stays in the buffer until the flush
            results[1 + text] = WKE_Commit_Replacement(&r);
        }
        errors[1 + text] = errno;
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &before, nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(results[i], 1);
        EXPECT_EQ(errors[i], EFBIG) << std::strerror(errors[i]);
    }
    EXPECT_EQ(read_all(path), "alt\r\n");
    EXPECT_EQ(WKE_List_Files(dir.c_str(), "*").size(), 1u);
}

}  // namespace
