// The user's own link at a name that is saved: followed for writing only where no other user
// could have put it there (a folder only the user may write, or a sticky folder); in a folder
// others may write, another user can move it onto the saved name, and the save writes nothing
// through it and names it. Reading through it stays as it is. Also the library's readers that
// once opened by path: a link of another user is not followed by them.

#include "platform/wke_files.h"
#include "platform/wke_textfile.h"

#include "platform/file_test_util.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "tests/temp_dir_template.h"

namespace shared_link_write_test {

using filetest::read_all;
using filetest::write_all;

constexpr uid_t NOBODY = 65534;
const char PRIVAT[] = "privat\r\n";

class SharedLinkWrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = Temp_Dir_Template("deck61-ownlink-");
        ASSERT_NE(mkdtemp(&tmpl[0]), nullptr);
        dir = tmpl;
        ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
        privat = dir + "/priv";
        ASSERT_EQ(mkdir(privat.c_str(), 0700), 0);
    }
    void TearDown() override { WKE_Remove_Tree(dir.c_str()); }
    std::string dir, privat;
};

// The folder kinds: who may write it and whether the user's own link there is followed for
// writing. The running user's private group is the group a folder of its own gets here (root's
// group root as root, the user's primary group otherwise, which on systems with private groups
// holds the user alone).
TEST_F(SharedLinkWrite, TheUsersOwnLinkIsWrittenThroughOnlyWhereNobodyElseCouldHaveMovedIt)
{
    const bool root = geteuid() == 0;
    const struct {
        const char *kind;
        mode_t mode;
        bool other_group;  // the folder's group is another (root only)
        bool other_owner;  // the folder belongs to another user (root only)
        bool followed;
    } kinds[] = {
        {"a folder only the user may write", 0755, false, false, true},
        {"a sticky folder open to all", 01777, false, false, true},
        {"a group share of another group", 02775, true, false, false},
        {"a setgid share open to all", 02777, false, false, false},
        {"a folder others may write", 0757, false, false, false},
        {"a folder of another user", 0755, false, true, false},
        {"a sticky folder of another user", 01777, false, true, false},
    };
    int n = 0;
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.kind);
        if ((k.other_group || k.other_owner) && !root)
            continue;
        const std::string share = dir + "/share" + std::to_string(++n);
        ASSERT_EQ(mkdir(share.c_str(), 0700), 0);
        if (k.other_group || k.other_owner) {
            ASSERT_EQ(chown(share.c_str(), k.other_owner ? NOBODY : geteuid(), k.other_group ? NOBODY : getegid()), 0);
        }
        ASSERT_EQ(chmod(share.c_str(), k.mode), 0);
        const std::string target = privat + "/P_02.inp", link = share + "/P_01.inp";
        write_all(target, PRIVAT);
        ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
        // Reading through the user's own link stays as it was, in every kind of folder.
        std::string bytes;
        EXPECT_EQ(WKE_Read_Regular_File(link.c_str(), 1 << 16, &bytes), 0);
        EXPECT_EQ(bytes, PRIVAT);
        errno = 0;
        const int result = WKE_Write_File(link.c_str(), "14\r\n", 4);
        const int error = errno;
        struct stat st;
        ASSERT_EQ(lstat(link.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));  // the link stays either way
        if (k.followed) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(read_all(target), "14\r\n");
            EXPECT_EQ(WKE_Shared_Folder_Link(link.c_str()), "");
        } else {
            EXPECT_NE(result, 0);
            EXPECT_EQ(error, EPERM);
            EXPECT_EQ(read_all(target), PRIVAT);
            EXPECT_EQ(WKE_Shared_Folder_Link(link.c_str()), link);
            // The message names the link and why nothing was written.
            const std::string text = WKE_Write_Error_Text(link.c_str(), error);
            EXPECT_NE(text.find("\"" + link + "\""), std::string::npos) << text;
            EXPECT_NE(text.find("andere Benutzer"), std::string::npos) << text;
            // A copy onto it writes nothing either.
            const std::string source = dir + "/quelle.txt";
            write_all(source, "kopie");
            EXPECT_EQ(WKE_Copy_Regular_File(source.c_str(), link.c_str(), false), WKE_Copy_Result::failed);
            EXPECT_EQ(read_all(target), PRIVAT);
        }
        // No temporary file stays in either folder.
        EXPECT_EQ(WKE_List_Files(share.c_str(), "*.d61tmp.*").size(), 0u);
        EXPECT_EQ(WKE_List_Files(privat.c_str(), "*.d61tmp.*").size(), 0u);
    }
}

// A folder reached through the user's own link in a shared folder is no safer than a file: a
// save below it writes nothing.
TEST_F(SharedLinkWrite, AFolderLinkInASharedFolderIsNotWrittenThrough)
{
    const std::string share = dir + "/share";
    ASSERT_EQ(mkdir(share.c_str(), 0700), 0);
    ASSERT_EQ(chmod(share.c_str(), 0777), 0);
    ASSERT_EQ(symlink(privat.c_str(), (share + "/projekte").c_str()), 0);
    const std::string target = privat + "/P_01.inp", through = share + "/projekte/P_01.inp";
    write_all(target, PRIVAT);
    EXPECT_NE(WKE_Write_File(through.c_str(), "14\r\n", 4), 0);
    EXPECT_EQ(read_all(target), PRIVAT);
    EXPECT_EQ(WKE_Shared_Folder_Link(through.c_str()), share + "/projekte");
    std::string bytes;
    EXPECT_EQ(WKE_Read_Regular_File(through.c_str(), 1 << 16, &bytes), 0);
    EXPECT_EQ(bytes, PRIVAT);
}

// The environment's text files are read by the walk: a link of another user at the name is not
// followed, the user's own is.
TEST_F(SharedLinkWrite, TextFilesAreReadOnlyThroughLinksThatMayBeFollowed)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give a link to another user";
    const std::string target = privat + "/geheim.txt", link = dir + "/liste.txt";
    write_all(target, PRIVAT);
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    for (const char *mode : {"r", "rb"}) {
        SCOPED_TRACE(mode);
        FILE *own = WKEOpenTextFile(link.c_str(), mode);
        ASSERT_NE(own, nullptr);
        std::fclose(own);
    }
    ASSERT_EQ(lchown(link.c_str(), NOBODY, NOBODY), 0);
    for (const char *mode : {"r", "rb"}) {
        SCOPED_TRACE(mode);
        errno = 0;
        FILE *foreign = WKEOpenTextFile(link.c_str(), mode);
        EXPECT_EQ(foreign, nullptr);
        EXPECT_EQ(errno, EPERM);
        if (foreign)
            std::fclose(foreign);
    }
}

}  // namespace shared_link_write_test
