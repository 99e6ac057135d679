// Set files on full disks and in odd shapes: FIFOs and devices in place of set and values files,
// saves and the migration on a full disk, and layout numbers at the ends of the int range.

#include "nad/nadfile.h"
#include "nad/nadset.h"
#include "nad_test_util.h"
#include "platform/file_test_util.h"
#include "platform/wke_files.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using nadtest::exists;
using nadtest::read_file;
using nadtest::write_file;

namespace {

class NadFiles : public nadtest::Env {};

TEST_F(NadFiles, FifosAndDevicesAreNoSetFiles)
{
    ASSERT_EQ(WKE_Make_Directory((dram + "/NADS").c_str()), 0);
    ASSERT_EQ(mkfifo((dram + "/NADS/1.NAD").c_str(), 0644), 0);
    ASSERT_EQ(symlink("/dev/zero", (dram + "/NADS/2.NAD").c_str()), 0);
    ASSERT_EQ(mkfifo((dram + "/WUSL-NADs.def").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((data + "/NAD/WUSL-Tabs.def").c_str(), 0644), 0);
    filetest::comes_back("the set list and loading over FIFOs", [&] {
        Read_NAD_List();
        EXPECT_EQ(NAD_List_Count(), 2);  // the built-in sets only
        NAD_Parameter_Set s{};
        Reset_NAD_Parameter_Set(&s);
        EXPECT_EQ(Load_NAD(1, "", &s), 0);
        EXPECT_EQ(Load_NAD(2, "", &s), 0);
        NAD_EC1_Tables t{};
        EXPECT_EQ(Read_WUSL_Table_Layout(&t), 0);
        EXPECT_EQ(Load_WUSL_NAD(1, "Set", &t), 1);
        Free_WUSL_Tables(&t);
        Free_WUSL_Tables(&s.ec1);
        EXPECT_NE(Get_NAD_EC5_Parameters(), nullptr);
    });
}

TEST_F(NadFiles, FifoAsOldCombinedFileDoesNotHoldUpTheStart)
{
    ASSERT_EQ(mkfifo((dram + "/NADs-EC2.DEF").c_str(), 0644), 0);
    filetest::comes_back("the migration of a FIFO", [&] { Read_NAD_List(); });
    EXPECT_EQ(NAD_List_Count(), 2);
}

TEST_F(NadFiles, LayoutDifferencesBeyondTheIntRangeEndTheReading)
{
    // The fifth and sixth numbers are stored less the first and second: INT_MAX - INT_MIN does
    // not fit an int (signed overflow before).
    write_file(data + "/NAD/WUSL-Tabs.def",
               "#TAB1\na\nb\n1 2 3 4\n5 6 7 8\n3 2 OK\n"
               "#TAB2\na\nb\n-2147483648 0 0 0\n2147483647 0 0 0\n2 2 WEIT\n"
               "#TAB3\na\nb\n0 2147483647 0 0\n0 -2147483648 0 0\n2 2 WEIT\n");
    NAD_EC1_Tables t{};
    EXPECT_EQ(Read_WUSL_Table_Layout(&t), 1);
    ASSERT_NE(t.tables[0], nullptr);
    EXPECT_EQ(t.tables[0]->layout[4], 4);
    EXPECT_EQ(t.tables[1], nullptr);
    // At the very ends of the range the differences still fit and are kept.
    write_file(data + "/NAD/WUSL-Tabs.def",
               "#TAB1\na\nb\n-1 0 0 0\n2147483646 -2147483648 0 0\n2 2 RAND\n");
    EXPECT_EQ(Read_WUSL_Table_Layout(&t), 1);
    ASSERT_NE(t.tables[0], nullptr);
    EXPECT_EQ(t.tables[0]->layout[4], INT_MAX);
    EXPECT_EQ(t.tables[0]->layout[5], INT_MIN);
    Free_WUSL_Tables(&t);
}

// A user set saved on a full disk keeps its old file. Needs a small tmpfs (root); the same paths run without it through a
// file-size limit.
TEST_F(NadFiles, FullDiskKeepsTheSavedSet)
{
    filetest::SmallDisk disk(256 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here (not root); "
                        "FailedWritesKeepTheSets covers the saving path";
    // A fresh memory disk is writable by everyone, which no per-user folder may be.
    ASSERT_EQ(chmod(disk.dir().c_str(), 0700), 0);
    setenv("DRAM", disk.dir().c_str(), 1);
    WKE_Env_Reset();
    ASSERT_EQ(WKE_Make_Directory((disk.dir() + "/NADS").c_str()), 0);
    NAD_Parameter_Set s{};
    Reset_NAD_Parameter_Set(&s);
    ASSERT_EQ(Save_User_NAD(3, &s), 0);
    const std::string first = read_file(disk.dir() + "/NADS/3.NAD");
    ASSERT_TRUE(disk.fill());
    s.ec5.gamma_M_connections = 9;
    EXPECT_EQ(Save_User_NAD(3, &s), 1);
    EXPECT_EQ(read_file(disk.dir() + "/NADS/3.NAD"), first);
    EXPECT_EQ(WKE_List_Files((disk.dir() + "/NADS").c_str(), "*"),
              std::vector<std::string>{"3.NAD"});
    Free_WUSL_Tables(&s.ec1);
    setenv("DRAM", dram.c_str(), 1);
    WKE_Env_Reset();
}

TEST_F(NadFiles, MigrationThatRunsOutOfSpaceLeavesNothingHalfDone)
{
    filetest::SmallDisk disk(128 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here (not root)";
    ASSERT_EQ(chmod(disk.dir().c_str(), 0700), 0);  // a per-user folder, not one for everyone
    setenv("DRAM", disk.dir().c_str(), 1);
    WKE_Env_Reset();
    // 200 old sets of a few bytes each become set files of some kilobytes: far beyond the disk.
    std::string old;
    for (int i = 1; i <= 200; ++i)
        old += "#NAD\n 3 \xAESet " + std::to_string(i) + "\xAF\n";
    write_file(disk.dir() + "/NADs-EC2.DEF", old);
    testing::internal::CaptureStdout();
    Read_NAD_List();
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("Safeguard_Proper_Version: ERROR 4"), std::string::npos) << said;
    EXPECT_EQ(NAD_List_Count(), 2);
    EXPECT_FALSE(exists(disk.dir() + "/NADS"));
    EXPECT_EQ(WKE_List_Subdirectories(disk.dir().c_str()), std::vector<std::string>{});  // no staging folder
    EXPECT_EQ(read_file(disk.dir() + "/NADs-EC2.DEF"), old);
    setenv("DRAM", dram.c_str(), 1);
    WKE_Env_Reset();
}

TEST_F(NadFiles, FailedWritesKeepTheSets)
{
    ASSERT_EQ(WKE_Make_Directory((dram + "/NADS").c_str()), 0);
    NAD_Parameter_Set s{};
    Reset_NAD_Parameter_Set(&s);
    ASSERT_EQ(Save_User_NAD(3, &s), 0);
    const std::string first = read_file(dram + "/NADS/3.NAD");
    ASSERT_GT(first.size(), 1000u);
    struct sigaction ignore = {}, before;
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &before);
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit limit = saved;
    limit.rlim_cur = 500;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    s.ec5.gamma_M_connections = 9;
    const int result = Save_User_NAD(3, &s);
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &before, nullptr);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(read_file(dram + "/NADS/3.NAD"), first);
    EXPECT_EQ(WKE_List_Files((dram + "/NADS").c_str(), "*"), std::vector<std::string>{"3.NAD"});
    Free_WUSL_Tables(&s.ec1);
}

}  // namespace
