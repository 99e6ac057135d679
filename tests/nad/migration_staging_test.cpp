// The migration of the old combined set file: its staging folder is a fresh one of its own, so
// that nothing another user put at a name beside the set folder is ever emptied or removed. (A
// DRAM that others may write is refused as a whole; the folder of another user stands here as one
// left from a time when the folder was shared.)

#include "nad/nadfile.h"
#include "nad/nadset.h"
#include "nad_test_util.h"
#include "platform/wke_files.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace migration_staging_test {

using nadtest::exists;
using nadtest::read_file;
using nadtest::write_file;

constexpr uid_t NOBODY = 65534;

class MigrationStaging : public nadtest::Env {};

TEST_F(MigrationStaging, AFolderOfAnotherUserAtTheOldStagingNameIsLeftAlone)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give a folder to another user";
    for (const mode_t share : {mode_t(0755), mode_t(0700)}) {
        SCOPED_TRACE(share);
        NAD_Module_Reset();
        ASSERT_EQ(WKE_Remove_Tree((dram + "/NADS").c_str()), 0);
        ASSERT_EQ(chmod(dram.c_str(), share), 0);
        write_file(dram + "/NADs-EC2.DEF", "#NAD\n 3 \xAESet 1\xAF\n");
        // The other user's folder at the name the staging folder once had, with a file of theirs.
        const std::string fremd = dram + "/NADS.migrating";
        ASSERT_EQ(mkdir(fremd.c_str(), 0755), 0);
        write_file(fremd + "/notiz.txt", "meins\n");
        ASSERT_EQ(lchown(fremd.c_str(), NOBODY, NOBODY), 0);
        ASSERT_EQ(lchown((fremd + "/notiz.txt").c_str(), NOBODY, NOBODY), 0);
        Read_NAD_List();
        EXPECT_EQ(NAD_List_Count(), 3);
        EXPECT_TRUE(exists(dram + "/NADS/1.NAD"));
        EXPECT_EQ(read_file(fremd + "/notiz.txt"), "meins\n");
        // No staging folder stays behind, and the set folder is readable as one made as usual.
        EXPECT_EQ(WKE_List_Subdirectories(dram.c_str()), (std::vector<std::string>{"NADS", "NADS.migrating"}));
        struct stat st;
        ASSERT_EQ(stat((dram + "/NADS").c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, geteuid());
        const mode_t mask = umask(0);
        umask(mask);
        EXPECT_EQ(st.st_mode & 0777, 0755 & ~mask);
        ASSERT_EQ(WKE_Remove_Tree(fremd.c_str()), 0);
    }
}

}  // namespace migration_staging_test
