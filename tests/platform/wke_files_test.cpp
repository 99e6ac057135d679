// Replacing a file without ever losing it, and opening only what is a regular file: full disks,
// failing writes, permissions, links, left-over temporary files, FIFOs and devices.

#include "platform/wke_files.h"

#include "platform/file_test_util.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include "tests/temp_dir_template.h"

namespace {

using filetest::read_all;
using filetest::write_all;

class ReplacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = Temp_Dir_Template("deck61-files-");
        ASSERT_NE(mkdtemp(&tmpl[0]), nullptr);
        dir = tmpl;
    }
    void TearDown() override { WKE_Remove_Tree(dir.c_str()); }
    std::vector<std::string> entries() const { return WKE_List_Files(dir.c_str(), "*"); }
    std::string dir;
};

// The write of a 246-byte file stays in the stream's buffer until the flush; on a full disk
// only the flush fails. It must stop the rename.
TEST_F(ReplacementTest, FullDiskKeepsTheOldFile)
{
    filetest::SmallDisk disk(64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here (not root); the injected write failure "
                        "of FailedWritesKeepTheOldFile covers the same path";
    const std::string path = disk.dir() + "/WAND_03.inp";
    const std::string old(246, 'a');
    write_all(path, old);
    ASSERT_TRUE(disk.fill());
    const std::string neu(246, 'b');
    EXPECT_NE(WKE_Write_File(path.c_str(), neu.data(), neu.size()), 0);
    EXPECT_EQ(read_all(path), old);
    WKE_Replacement r;
    FILE *fp = WKE_Open_Replacement(&r, path.c_str(), 0, 1);
    ASSERT_NE(fp, nullptr);
    std::fprintf(fp, "%s\n", neu.c_str());
    EXPECT_NE(WKE_Commit_Replacement(&r), 0);
    EXPECT_EQ(read_all(path), old);
    // No temporary file is left.
    EXPECT_EQ(WKE_List_Files(disk.dir().c_str(), "*"),
              (std::vector<std::string>{"WAND_03.inp", "filler"}));
}

// The same failure without a small disk: a file-size limit lets the buffered writes fail at the
// flush, in binary and in text mode.
TEST_F(ReplacementTest, FailedWritesKeepTheOldFile)
{
    const std::string path = dir + "/set.NAD";
    const std::string old = "alt\r\n";
    write_all(path, old);
    const std::string neu(3000, 'x');
    struct sigaction ignore = {}, before;
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &before);
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit limit = saved;
    limit.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);

    const int binary = WKE_Write_File(path.c_str(), neu.data(), neu.size());
    WKE_Replacement r;
    FILE *fp = WKE_Open_Replacement(&r, path.c_str(), 0, 1);
    int text = -1;
    if (fp) {
        std::fprintf(fp, "%s\n", neu.c_str());
        text = WKE_Commit_Replacement(&r);
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &before, nullptr);

    EXPECT_NE(binary, 0);
    EXPECT_NE(text, 0);
    EXPECT_EQ(read_all(path), old);
    EXPECT_EQ(entries(), std::vector<std::string>{"set.NAD"});
}

TEST_F(ReplacementTest, PermissionsAndOwnerStay)
{
    const std::string path = dir + "/privat.inp";
    write_all(path, "alt");
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    ASSERT_EQ(WKE_Write_File(path.c_str(), "neu", 3), 0);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(chmod(path.c_str(), 0664), 0);
    ASSERT_EQ(WKE_Write_File(path.c_str(), "neu", 3), 0);
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0664u);

    // A new file is created as any other: 0666 less the umask.
    const mode_t mask = umask(027);
    ASSERT_EQ(WKE_Write_File((dir + "/neu.inp").c_str(), "x", 1), 0);
    umask(mask);
    ASSERT_EQ(stat((dir + "/neu.inp").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // The owner stays too, where the system lets us give the file away (as root).
    if (geteuid() != 0)
        GTEST_SKIP() << "owner check needs root: a normal user cannot own another's file";
    ASSERT_EQ(chown(path.c_str(), 4321, 4322), 0);
    ASSERT_EQ(WKE_Write_File(path.c_str(), "neu", 3), 0);
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
}

TEST_F(ReplacementTest, SymbolicLinksAreWrittenThrough)
{
    ASSERT_EQ(WKE_Make_Directory((dir + "/echt").c_str()), 0);
    const std::string target = dir + "/echt/WAND_03.inp";
    write_all(target, "alt");
    struct Link {
        const char *name;
        std::string points_to;
    } links[] = {
        {"absolut.inp", target},
        {"relativ.inp", "echt/WAND_03.inp"},
        {"kette.inp", "relativ.inp"},  // a link to a link
    };
    for (const Link &l : links)
        ASSERT_EQ(symlink(l.points_to.c_str(), (dir + "/" + l.name).c_str()), 0);
    for (const Link &l : links) {
        const std::string via = dir + "/" + l.name;
        const std::string text = std::string("neu über ") + l.name;
        ASSERT_EQ(WKE_Write_File(via.c_str(), text.data(), text.size()), 0) << l.name;
        struct stat st;
        ASSERT_EQ(lstat(via.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << l.name << " is no link any more";
        EXPECT_EQ(read_all(target), text) << l.name;
    }
    // The temporary file was made beside the target, not beside the link.
    EXPECT_EQ(WKE_List_Files((dir + "/echt").c_str(), "*"), std::vector<std::string>{"WAND_03.inp"});

    // A dangling link gets its target created; a loop of links is refused.
    ASSERT_EQ(symlink("echt/neu.inp", (dir + "/haengt.inp").c_str()), 0);
    ASSERT_EQ(WKE_Write_File((dir + "/haengt.inp").c_str(), "x", 1), 0);
    EXPECT_EQ(read_all(dir + "/echt/neu.inp"), "x");
    ASSERT_EQ(symlink("schleife2", (dir + "/schleife1").c_str()), 0);
    ASSERT_EQ(symlink("schleife1", (dir + "/schleife2").c_str()), 0);
    EXPECT_NE(WKE_Write_File((dir + "/schleife1").c_str(), "x", 1), 0);
}

TEST_F(ReplacementTest, HardLinksAreSplitAndKeepTheOldContent)
{
    // As documented: the saved name gets a new file, other names keep the old one.
    const std::string path = dir + "/a.inp";
    write_all(path, "alt");
    ASSERT_EQ(link(path.c_str(), (dir + "/b.inp").c_str()), 0);
    ASSERT_EQ(WKE_Write_File(path.c_str(), "neu", 3), 0);
    EXPECT_EQ(read_all(path), "neu");
    EXPECT_EQ(read_all(dir + "/b.inp"), "alt");
}

TEST_F(ReplacementTest, TemporaryFilesOfKilledSavesGoAtTheNextSave)
{
    const std::string path = dir + "/WAND_03.inp";
    write_all(path, "alt");
    const std::string stale = path + WKE_TEMPORARY_SUFFIX + "a1b2c3";
    const std::string fresh = path + WKE_TEMPORARY_SUFFIX + "d4e5f6";  // a save in progress
    const std::string other = dir + "/WAND_04.inp" + WKE_TEMPORARY_SUFFIX + "a1b2c3";
    const std::string lookalike = path + WKE_TEMPORARY_SUFFIX + "a1b2c3x";
    const std::string user = path + ".XXXXXX";
    for (const std::string &f : {stale, fresh, other, lookalike, user})
        write_all(f, std::string(1000, 'z'));
    // Left by a program that ran an hour ago.
    const struct timeval hour_ago[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    for (const std::string &f : {stale, other, lookalike, user})
        ASSERT_EQ(utimes(f.c_str(), hour_ago), 0);

    ASSERT_EQ(WKE_Write_File(path.c_str(), "neu", 3), 0);
    EXPECT_EQ(read_all(stale), "<missing>");
    EXPECT_NE(read_all(fresh), "<missing>");      // newer than this program: someone saves
    EXPECT_NE(read_all(other), "<missing>");      // belongs to another file, saved later
    EXPECT_NE(read_all(lookalike), "<missing>");  // not our name pattern
    EXPECT_NE(read_all(user), "<missing>");
    EXPECT_EQ(read_all(path), "neu");
}

// A name of up to 255 bytes (the longest a folder holds; a PDF named after a long identifier and
// title) is written: the temporary file beside it takes the first 241 bytes of the name, so that
// its 14 bytes of suffix still fit (a 242-byte name failed with "File name too long"). A stale
// temporary file of such a name goes at the next save as every other does.
TEST_F(ReplacementTest, NamesUpToTheLongestAFolderHoldsAreWritten)
{
    const std::vector<size_t> lengths = {241, 242, 250, 255};
    for (const size_t length : lengths) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'P') + ".pdf";
        const std::string path = dir + "/" + name;
        ASSERT_EQ(name.size(), length);
        // 241 bytes of the name + ".d61tmp." + six characters = 255 bytes, by hand.
        const std::string stale = dir + "/" + name.substr(0, std::min<size_t>(length, 241)) + WKE_TEMPORARY_SUFFIX + "a1b2c3";
        write_all(stale, "halb");
        const struct timeval hour_ago[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
        ASSERT_EQ(utimes(stale.c_str(), hour_ago), 0);
        errno = 0;
        ASSERT_EQ(WKE_Write_File(path.c_str(), "%PDF-1.4\n", 9), 0) << std::strerror(errno);
        EXPECT_EQ(read_all(path), "%PDF-1.4\n");
        EXPECT_EQ(read_all(stale), "<missing>");
        ASSERT_EQ(WKE_Write_File(path.c_str(), "%PDF-1.5\n", 9), 0);
        EXPECT_EQ(read_all(path), "%PDF-1.5\n");
        EXPECT_EQ(WKE_List_Files(dir.c_str(), "*.d61tmp.*"), std::vector<std::string>());
        ::unlink(path.c_str());
    }
}

TEST_F(ReplacementTest, CopyIsCompleteOrNothing)
{
    std::string big;
    for (int i = 0; i < 200000; ++i)
        big += static_cast<char>(i * 7);
    write_all(dir + "/quelle", big);
    ASSERT_EQ(WKE_Copy_File((dir + "/quelle").c_str(), (dir + "/kopie").c_str()), 0);
    EXPECT_EQ(read_all(dir + "/kopie"), big);
    EXPECT_NE(WKE_Copy_File((dir + "/fehlt").c_str(), (dir + "/kopie2").c_str()), 0);
    EXPECT_EQ(read_all(dir + "/kopie2"), "<missing>");
}

TEST_F(ReplacementTest, OnlyRegularFilesAreOpenedForReading)
{
    const std::string fifo = dir + "/WAND_03.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    ASSERT_EQ(symlink("/dev/zero", (dir + "/null.inp").c_str()), 0);
    write_all(dir + "/echt.inp", "14\r\n");
    ASSERT_EQ(symlink("echt.inp", (dir + "/link.inp").c_str()), 0);
    filetest::comes_back("opening a FIFO", [&] {
        EXPECT_EQ(WKE_Open_Regular(fifo.c_str()), nullptr);
        EXPECT_EQ(WKE_Open_Regular((dir + "/null.inp").c_str()), nullptr);
        EXPECT_EQ(WKE_Open_Regular(dir.c_str()), nullptr);
        EXPECT_EQ(WKE_Open_Regular((dir + "/fehlt").c_str()), nullptr);
        EXPECT_EQ(WKE_Open_Regular(nullptr), nullptr);
    });
    // A FIFO in place of a file that is appended to is not read either.
    filetest::comes_back("appending to a FIFO", [&] {
        WKE_Replacement r;
        FILE *fp = WKE_Open_Replacement(&r, fifo.c_str(), 1, 0);
        if (fp) {
            std::fputs("x", fp);
            WKE_Commit_Replacement(&r);  // replaces the FIFO by a file: nothing was lost
        }
    });
    for (const char *name : {"echt.inp", "link.inp"}) {
        FILE *fp = WKE_Open_Regular((dir + "/" + name).c_str());
        ASSERT_NE(fp, nullptr) << name;
        char buf[8] = {};
        EXPECT_EQ(std::fread(buf, 1, sizeof buf, fp), 4u);
        std::fclose(fp);
        EXPECT_STREQ(buf, "14\r\n");
    }
}

}  // namespace

// A whole file read at once: only a regular file, never more than the bound, and without
// waiting on a pipe or reading a device without end.
TEST_F(ReplacementTest, WholeFileReadsOnlyRegularFilesUpToTheBound)
{
    const std::string fifo = dir + "/pipe.GRQ";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    ASSERT_EQ(symlink("/dev/zero", (dir + "/null.GRQ").c_str()), 0);
    write_all(dir + "/echt.GRQ", std::string(100, 'a'));
    ASSERT_EQ(symlink("echt.GRQ", (dir + "/link.GRQ").c_str()), 0);
    struct Fall {
        const char *name;
        std::string path;
        size_t limit;
        int result;
        int error;
        size_t bytes;
    };
    const Fall faelle[] = {
        {"a pipe without writer", fifo, 1000, -1, EINVAL, 0},
        {"a device without end", dir + "/null.GRQ", 1000, -1, EINVAL, 0},
        {"a folder", dir, 1000, -1, EINVAL, 0},
        {"no file", dir + "/fehlt.GRQ", 1000, -1, ENOENT, 0},
        {"larger than the bound", dir + "/echt.GRQ", 99, -1, EFBIG, 0},
        {"exactly the bound", dir + "/echt.GRQ", 100, 0, 0, 100},
        {"through a link", dir + "/link.GRQ", 1000, 0, 0, 100},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.name);
        std::string bytes = "vorher";
        int result = 1, error = 0;
        filetest::comes_back(c.name, [&] {
            errno = 0;
            result = WKE_Read_Regular_File(c.path.c_str(), c.limit, &bytes);
            error = errno;
        });
        EXPECT_EQ(result, c.result);
        if (c.result != 0) {
            EXPECT_EQ(error, c.error) << std::strerror(error);
        }
        EXPECT_EQ(bytes.size(), c.bytes);
    }
}

// The copy that keeps an existing target ("keep existing"): a file of the target's name that
// another program creates while the copy is written is never replaced. Either the copy got the
// name first (the other's exclusive create fails) or the other's file stays and the copy says so.
TEST_F(ReplacementTest, KeptTargetThatAppearsDuringTheCopyIsNeverReplaced)
{
    const std::string source = dir + "/WAND_03.inp";
    write_all(source, std::string(256 * 1024, 'q'));
    int replaced = 0, other_first = 0, copy_first = 0;
    for (int round = 0; round < 150; ++round) {
        const std::string target = dir + "/WAND_03.inp.defekt" + std::to_string(round);
        std::atomic<bool> go{false};
        bool created = false;
        std::thread other([&] {
            while (!go.load())
                ;
            // Somewhere inside the copy: after its check for the name, before its rename.
            std::this_thread::sleep_for(std::chrono::microseconds(50 * (round % 20)));
            const int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd >= 0) {
                created = write(fd, "fremd", 5) == 5;
                close(fd);
            }
        });
        go = true;
        const WKE_Copy_Result result = WKE_Copy_Regular_File(source.c_str(), target.c_str(), true);
        other.join();
        const std::string now = read_all(target);
        if (created) {
            ++other_first;
            EXPECT_EQ(result, WKE_Copy_Result::target_exists) << "round " << round;
            if (now != "fremd")
                ++replaced;
        } else {
            ++copy_first;
            EXPECT_EQ(result, WKE_Copy_Result::copied) << "round " << round;
            EXPECT_EQ(now.size(), 256u * 1024u) << "round " << round;
        }
    }
    EXPECT_EQ(replaced, 0) << other_first << " rounds the other file came first, " << copy_first
                           << " the copy";
    // No temporary file is left by a copy that found the name taken.
    for (const std::string &name : entries())
        EXPECT_EQ(name.find(WKE_TEMPORARY_SUFFIX), std::string::npos) << name;
}

// Files of fixed names that the program writes for itself (the report's list, the exchange
// file) replace a link at their name instead of writing through it; a file at the name itself
// keeps its write protection.
TEST_F(ReplacementTest, LinkAtAFixedNameIsReplacedNotFollowed)
{
    const std::string projekt = dir + "/WAND_03.inp";
    const std::string geschuetzt = dir + "/alt.oli";
    write_all(projekt, "14\r\n");
    write_all(geschuetzt, "alt\r\n");
    ::chmod(geschuetzt.c_str(), 0444);
    struct Fall {
        const char *name;
        std::string link_to;  // empty: a write-protected file at the name itself
        int result;
    };
    const Fall faelle[] = {
        {"a link to the project file", projekt, 0},
        {"a link to a write-protected file", geschuetzt, 0},
        {"a link that leads nowhere", dir + "/fehlt", 0},
        {"a write-protected file", "", 1},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.name);
        const std::string name = dir + "/WAND_03.oli";
        unlink(name.c_str());
        if (c.link_to.empty()) {
            write_all(name, "alt\r\n");
            ::chmod(name.c_str(), 0444);
        } else {
            ASSERT_EQ(symlink(c.link_to.c_str(), name.c_str()), 0);
        }
        WKE_Replacement r;
        r.replace_links = true;
        FILE *fp = WKE_Open_Replacement(&r, name.c_str(), 0, 1);
        const int open_error = errno;
        const int result = fp ? WKE_Commit_Replacement(&r) : 1;
        if (!fp) {
            EXPECT_EQ(open_error, EACCES);
        }
        EXPECT_EQ(result, c.result);
        struct stat st = {};
        ASSERT_EQ(lstat(name.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(read_all(projekt), "14\r\n");
        EXPECT_EQ(read_all(geschuetzt), "alt\r\n");
        ::chmod(name.c_str(), 0644);
    }
}
