// The three file copies of the library (the environment's WKECopyFile, the platform's
// WKE_Copy_File and Copy_Text_File of the backups) behave alike: a copy onto the source itself is
// refused and leaves it untouched, only a regular file is copied, a failed copy leaves the old
// target whole, and a write-protected target is not replaced. Each keeps its own result codes.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/file_test_util.h"
#include "platform/wke_copy.h"
#include "platform/wke_files.h"
#include "support/vdat_backup.h"
#include "tests/temp_dir_template.h"

namespace copy_routines_test {

namespace {

using filetest::read_all;
using filetest::write_all;

struct stat stat_of(const std::string &path)
{
    struct stat st = {};
    stat(path.c_str(), &st);
    return st;
}

// One routine: how it is called (source, target) and the result codes it is specified with.
struct Routine {
    const char *name;
    std::function<int(const char *, const char *)> copy;
    int success;
    int failure;
};

const std::vector<Routine> &routines()
{
    static const std::vector<Routine> r = {
        {"WKECopyFile", [](const char *s, const char *t) { return WKECopyFile(s, t, 0); }, 1, 0},
        {"WKE_Copy_File", [](const char *s, const char *t) { return WKE_Copy_File(s, t); }, 0, 1},
        {"Copy_Text_File", [](const char *s, const char *t) { return Copy_Text_File(t, s); }, 0, 1},
    };
    return r;
}

class CopyRoutines : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = Temp_Dir_Template("deck61-copy-");
        ASSERT_NE(mkdtemp(&tmpl[0]), nullptr);
        dir = tmpl;
    }
    void TearDown() override { WKE_Remove_Tree(dir.c_str()); }
    std::string dir;
};

// Every byte value, and a file with a hard link and a symbolic link beside it. A copy onto the
// file itself (GNU cp's "are the same file", exit status 1) once replaced it with a new file
// through two of the routines: the hard link lost its tie to the file and a copy that reported
// success made no copy at all.
TEST_F(CopyRoutines, ACopyOntoTheSourceItselfIsRefusedAndChangesNothing)
{
    std::string bytes;
    for (int c = 0; c < 256; ++c)
        bytes += static_cast<char>(c);
    const std::string sub = dir + "/ordner";
    ASSERT_EQ(WKE_Make_Directory(sub.c_str()), 0);
    const std::string file = sub + "/pos.txt", hard = sub + "/hart.txt", soft = sub + "/weich.txt";
    const struct {
        const char *what;
        std::string source, target;
    } cases[] = {
        {"the same name", file, file},
        {"another spelling", file, sub + "/./pos.txt"},
        {"through the parent", sub + "/../ordner/pos.txt", file},
        {"onto a hard link", file, hard},
        {"from a hard link", hard, file},
        {"onto a symbolic link", file, soft},
        {"from a symbolic link", soft, file},
    };
    for (const Routine &r : routines()) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(r.name) + ": " + c.what);
            unlink(file.c_str());
            unlink(hard.c_str());
            unlink(soft.c_str());
            write_all(file, bytes);
            ASSERT_EQ(link(file.c_str(), hard.c_str()), 0);
            ASSERT_EQ(symlink("pos.txt", soft.c_str()), 0);
            const struct stat before = stat_of(file);
            EXPECT_EQ(r.copy(c.source.c_str(), c.target.c_str()), r.failure);
            const struct stat after = stat_of(file);
            EXPECT_EQ(read_all(file), bytes);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_nlink, 2u);
            EXPECT_EQ(stat_of(hard).st_ino, before.st_ino);
            EXPECT_EQ(WKE_List_Files(sub.c_str(), "*"), (std::vector<std::string>{"hart.txt", "pos.txt", "weich.txt"}));
        }
    }
}

// What each routine does copy: the bytes, into an existing target that keeps its mode; a target
// that is a symbolic link is written through.
TEST_F(CopyRoutines, ARegularFileIsCopiedByteForByte)
{
    std::string bytes;
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(i * 7);
    const std::string source = dir + "/quelle", target = dir + "/ziel", link = dir + "/verweis";
    write_all(source, bytes);
    for (const Routine &r : routines()) {
        SCOPED_TRACE(r.name);
        unlink(target.c_str());
        unlink(link.c_str());
        write_all(target, "alt");
        ASSERT_EQ(chmod(target.c_str(), 0640), 0);
        ASSERT_EQ(symlink("ziel", link.c_str()), 0);
        EXPECT_EQ(r.copy(source.c_str(), link.c_str()), r.success);
        EXPECT_EQ(read_all(target), bytes);
        EXPECT_EQ(stat_of(target).st_mode & 07777, 0640u);
        struct stat l;
        ASSERT_EQ(lstat(link.c_str(), &l), 0);
        EXPECT_TRUE(S_ISLNK(l.st_mode));
        // A missing source copies nothing.
        EXPECT_EQ(r.copy((dir + "/fehlt").c_str(), (dir + "/neu").c_str()), r.failure);
        EXPECT_EQ(read_all(dir + "/neu"), "<missing>");
    }
}

// A FIFO, a device and a folder are no file to copy: an open of the FIFO would wait for a writer
// for ever, /dev/zero would give an endless copy. Each routine refuses them at once.
TEST_F(CopyRoutines, OnlyARegularFileIsCopied)
{
    const std::string fifo = dir + "/WAND_03.txt", device = dir + "/null.txt", target = dir + "/ziel";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    ASSERT_EQ(symlink("/dev/zero", device.c_str()), 0);
    write_all(target, "alt");
    for (const Routine &r : routines()) {
        SCOPED_TRACE(r.name);
        filetest::comes_back(r.name, [&] {
            for (const std::string &source : {fifo, device, dir})
                EXPECT_EQ(r.copy(source.c_str(), target.c_str()), r.failure) << source;
        });
        EXPECT_EQ(read_all(target), "alt");
        // A folder as the target is not replaced either.
        write_all(dir + "/quelle", "q");
        const std::string folder = dir + "/ordner";
        ASSERT_EQ(WKE_Make_Directory(folder.c_str()), 0);
        EXPECT_EQ(r.copy((dir + "/quelle").c_str(), folder.c_str()), r.failure);
        EXPECT_TRUE(WKE_Directory_Exists(folder.c_str()));
    }
}

// A copy that cannot be written completely (beyond the file-size limit: EFBIG, as on a full disk)
// and a copy onto a write-protected file both leave the old target as it was, with its mode, and
// nothing of the attempt behind.
TEST_F(CopyRoutines, AFailedOrRefusedCopyKeepsTheOldTarget)
{
    const std::string source = dir + "/gross", target = dir + "/alt";
    write_all(source, std::string(200000, 'x'));
    for (const Routine &r : routines()) {
        SCOPED_TRACE(r.name);
        write_all(target, "alter Inhalt\n");
        struct rlimit saved;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit small = saved;
        small.rlim_cur = 65536;
        void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const int result = r.copy(source.c_str(), target.c_str());
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, handler);
        EXPECT_EQ(result, r.failure);
        EXPECT_EQ(read_all(target), "alter Inhalt\n");

        ASSERT_EQ(chmod(target.c_str(), 0444), 0);
        EXPECT_EQ(r.copy(source.c_str(), target.c_str()), r.failure);
        EXPECT_EQ(read_all(target), "alter Inhalt\n");
        EXPECT_EQ(stat_of(target).st_mode & 07777, 0444u);
        EXPECT_EQ(WKE_List_Files(dir.c_str(), "*"), (std::vector<std::string>{"alt", "gross"}));
        ASSERT_EQ(chmod(target.c_str(), 0644), 0);
    }
}

}  // namespace
}  // namespace copy_routines_test
