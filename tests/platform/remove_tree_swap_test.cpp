// A folder tree removed in a folder that another user may write: that user swaps a folder of
// their own at the name with a link to a private folder of the running user (an exchange of the
// two names in one step, as fast as it can) while the tree is removed again and again. The
// private folder's files must all stay, whoever wins the race.

#include "platform/wke_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "platform/file_test_util.h"
#include "tests/temp_dir_template.h"

namespace remove_tree_swap_test {

constexpr uid_t NOBODY = 65534;

int count_files(const std::string &dir)
{
    return static_cast<int>(WKE_List_Files(dir.c_str(), "*").size());
}

constexpr int kPrivateFiles = 20;

std::string private_file(const std::string &dir, int i) { return dir + "/f" + std::to_string(i); }

bool all_private_files_there(const std::string &dir)
{
    for (int i = 0; i < kPrivateFiles; ++i)
        if (access(private_file(dir, i).c_str(), F_OK) != 0)
            return false;
    return true;
}

// The other user: a folder of its own and a link to the private folder take turns at the name,
// exchanged in one step; what the user removed is made again. Only system calls: it runs in a
// forked child.
[[noreturn]] void swap_folder_and_link(const std::string &name, const std::string &link, const std::string &privat)
{
    alarm(10);  // never outlives a run that went wrong
    if (setresgid(NOBODY, NOBODY, NOBODY) != 0 || setresuid(NOBODY, NOBODY, NOBODY) != 0)
        _exit(1);
    for (;;) {
        if (renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE) == 0)
            continue;
        (void)!mkdir(name.c_str(), 0777);
        (void)!symlink(privat.c_str(), link.c_str());
    }
}

TEST(RemoveTreeSwap, AFolderSwappedForALinkNeverSendsTheRemovalIntoTheLinkedFolder)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    // On a small memory disk where the system allows it: more removals meet the swaps in the time.
    filetest::SmallDisk disk(size_t(4) << 20);
    std::string tmpl = disk.mounted() ? disk.dir() + "/rmtree-XXXXXX" : Temp_Dir_Template("deck61-rmtree-");
    ASSERT_NE(mkdtemp(&tmpl[0]), nullptr);
    const std::string dir = tmpl, privat = dir + "/privat";
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(privat.c_str(), 0700), 0);
    const struct {
        const char *kind;
        mode_t mode;
    } shares[] = {{"sticky", 01777}, {"setgid group share", 02777}};
    for (const auto &s : shares) {
        SCOPED_TRACE(s.kind);
        for (int i = 0; i < kPrivateFiles; ++i)
            ASSERT_EQ(WKE_Write_File(private_file(privat, i).c_str(), "x", 1), 0);
        const std::string share = dir + "/share";
        ASSERT_EQ(mkdir(share.c_str(), 0700), 0);
        ASSERT_EQ(chmod(share.c_str(), s.mode), 0);
        const std::string name = share + "/NADS.migrating", link = share + "/l";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            swap_folder_and_link(name, link, privat);
        // Bounded: a number of removals, or about a second and a half.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        int runs = 0, lost_after = -1;
        for (; runs < 400000 && std::chrono::steady_clock::now() < until; ++runs) {
            (void)WKE_Remove_Tree(name.c_str());
            if (runs % 16 == 0 && !all_private_files_there(privat)) {
                lost_after = runs;
                break;
            }
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        EXPECT_EQ(lost_after, -1) << "private files deleted after " << lost_after << " removals";
        EXPECT_EQ(count_files(privat), kPrivateFiles) << "after " << runs << " removals";
        EXPECT_EQ(WKE_Remove_Tree(share.c_str()), 0);
    }
    struct stat st;
    EXPECT_EQ(lstat(privat.c_str(), &st), 0);
    EXPECT_EQ(WKE_Remove_Tree(dir.c_str()), 0);
    EXPECT_NE(lstat(dir.c_str(), &st), 0);
}

// A link at the name is removed itself, and a link inside the tree too: the folders and files
// they point to stay.
TEST(RemoveTreeSwap, LinksAreRemovedNotFollowed)
{
    std::string tmpl = Temp_Dir_Template("deck61-rmtree-");
    ASSERT_NE(mkdtemp(&tmpl[0]), nullptr);
    const std::string dir = tmpl, keep = dir + "/keep", tree = dir + "/tree";
    ASSERT_EQ(mkdir(keep.c_str(), 0755), 0);
    ASSERT_EQ(WKE_Write_File((keep + "/a").c_str(), "a", 1), 0);
    ASSERT_EQ(mkdir(tree.c_str(), 0755), 0);
    ASSERT_EQ(mkdir((tree + "/sub").c_str(), 0755), 0);
    ASSERT_EQ(WKE_Write_File((tree + "/sub/b").c_str(), "b", 1), 0);
    ASSERT_EQ(symlink(keep.c_str(), (tree + "/sub/zu_keep").c_str()), 0);
    ASSERT_EQ(symlink(keep.c_str(), (dir + "/link").c_str()), 0);
    EXPECT_EQ(WKE_Remove_Tree((dir + "/link").c_str()), 0);
    EXPECT_EQ(WKE_Remove_Tree(tree.c_str()), 0);
    EXPECT_EQ(WKE_Remove_Tree((dir + "/fehlt").c_str()), 0);
    struct stat st;
    EXPECT_NE(lstat((dir + "/link").c_str(), &st), 0);
    EXPECT_NE(lstat(tree.c_str(), &st), 0);
    EXPECT_EQ(count_files(keep), 1);
    EXPECT_EQ(WKE_Remove_Tree(dir.c_str()), 0);
}

}  // namespace remove_tree_swap_test
