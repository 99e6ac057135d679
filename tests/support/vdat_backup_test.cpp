// Temporary backups: writing, byte-wise change detection, removal and the recovery question,
// with a small data set held in a string. Its read function replaces the data as it goes and
// fails on a damaged file after having changed them, as a real reader may.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/wke_modal.h"
#include "platform/wke_sheets.h"
#include "support/message.h"
#include "support/vdat_backup.h"

namespace {

std::string data;  // the "current data" being edited

int write_data(FILE *f) { return std::fputs(data.c_str(), f) < 0 ? 1 : 0; }

// Our format: "DECK\n" then the text. The data are overwritten line by line while reading.
int read_data(FILE *f)
{
    std::string text;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        text += static_cast<char>(c);
    data = "partial";
    if (text.compare(0, 5, "DECK\n") != 0)
        return 1;
    data = text;
    return 0;
}

std::string dir()
{
    std::string d = ::testing::TempDir();
    if (!d.empty() && d.back() != '/')
        d += '/';
    return d;
}

void put(const std::string &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class VDatBackup : public ::testing::Test {
protected:
    void SetUp() override
    {
        VDat_Backup_Reset();
        Reset_Message_State();
        WKE_Sheets_Reset();
        data = "DECK\nDecke 1\n";
        // Tests run in parallel processes: every test has its own backup names.
        name = std::string("pos_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
               std::to_string(static_cast<long>(getpid()));
        VDat_Setup_Backup(read_data, write_data, dir().c_str(), name.c_str(), nullptr, nullptr);
        std::remove(VDat_Backup_Name());
        std::remove(VDat_Clc_Backup_Name());
        std::remove(VDat_Compare_Name());
    }
    void TearDown() override
    {
        std::remove(VDat_Backup_Name());
        std::remove(VDat_Clc_Backup_Name());
        std::remove(VDat_Compare_Name());
        VDat_Backup_Reset();
        Reset_Message_State();
        WKE_Sheets_Reset();
    }
    std::string name;
    static bool all_three_exist()
    {
        return File_Exists(VDat_Backup_Name()) && File_Exists(VDat_Clc_Backup_Name());
    }
};

TEST_F(VDatBackup, NamesAndCompare)
{
    EXPECT_EQ(std::string(VDat_Backup_Name()), dir() + name + ".bak");
    EXPECT_EQ(std::string(VDat_Clc_Backup_Name()), dir() + name + ".clcbak");
    EXPECT_EQ(std::string(VDat_Compare_Name()), dir() + name + ".cmp");
    const std::string a = dir() + name + "a.txt", b = dir() + name + "b.txt";
    put(a, "");
    put(b, "");
    EXPECT_EQ(VDat_Compare_Files(a.c_str(), b.c_str()), 0);  // two empty files
    put(a, "abc");
    put(b, "abc!");
    EXPECT_EQ(VDat_Compare_Files(a.c_str(), b.c_str()), 1);  // one extra byte
    EXPECT_EQ(VDat_Compare_Files(b.c_str(), a.c_str()), 1);
    put(b, "abc");
    EXPECT_EQ(VDat_Compare_Files(a.c_str(), b.c_str()), 0);
    EXPECT_EQ(VDat_Compare_Files(a.c_str(), (dir() + "none").c_str()), 1);
    VDat_Backups_Off();
    EXPECT_EQ(VDat_Compare_Files(a.c_str(), b.c_str()), 1);
    std::remove(a.c_str());
    std::remove(b.c_str());
}

TEST_F(VDatBackup, WriteChangedRemove)
{
    EXPECT_EQ(VDat_Backup_Exists(), 0);
    EXPECT_EQ(VDat_Write_Backup(), 0);
    EXPECT_EQ(VDat_Backup_Exists(), 1);
    EXPECT_EQ(VDat_Changed_against_Backup(), 0);
    data += "x";
    EXPECT_EQ(VDat_Changed_against_Backup(), 1);
    EXPECT_EQ(VDat_Write_Clc_Backup(), 0);
    EXPECT_EQ(VDat_Remove_Backups(), 0);
    EXPECT_EQ(VDat_Backup_Exists(), 0);
    EXPECT_EQ(File_Exists(VDat_Clc_Backup_Name()), 0);
    EXPECT_EQ(File_Exists(VDat_Compare_Name()), 0);
    VDat_Backups_Off();
    EXPECT_EQ(VDat_Write_Backup(), 1);
    EXPECT_EQ(VDat_Backup_Exists(), 0);
}

// A folder deep enough that its name and the data set's name pass 286 characters: the three
// names stay apart, a changed backup is seen as changed and an aborted run's work is offered.
TEST_F(VDatBackup, LongNamesStayApartAndTheBackupIsOffered)
{
    std::string deep = dir() + name + "_tief";
    for (int k = 0; k < 3; ++k)
        deep += "/" + std::string(100, static_cast<char>('a' + k));
    ASSERT_EQ(std::system(("mkdir -p '" + deep + "'").c_str()), 0);
    const std::string pos = std::string(20, 'p');
    ASSERT_GE((deep + "/" + pos).size(), 286u);
    VDat_Setup_Backup(read_data, write_data, (deep + "/").c_str(), pos.c_str(), nullptr, nullptr);
    EXPECT_EQ(std::string(VDat_Backup_Name()), deep + "/" + pos + ".bak");
    EXPECT_EQ(std::string(VDat_Clc_Backup_Name()), deep + "/" + pos + ".clcbak");
    EXPECT_EQ(std::string(VDat_Compare_Name()), deep + "/" + pos + ".cmp");
    put(VDat_Backup_Name(), "DECK\nDecke 2 ungesichert\n");
    EXPECT_EQ(VDat_Changed_against_Backup(), 1);
    WKE_Script_Answer(1);
    EXPECT_EQ(Check_Temporary_Backup(), 0);
    EXPECT_EQ(data, "DECK\nDecke 2 ungesichert\n");
    std::system(("rm -rf '" + dir() + name + "_tief'").c_str());
}

// A name beyond any path the system opens is refused, never cut: no backup is written under
// another name, a comparison says "changed", and the user is told.
TEST_F(VDatBackup, NameTooLongForAnyPathIsRefused)
{
    const std::string far(VDat_Backup_Name_Size, 'x');
    Set_Message_Mode(2);
    MessageList[0].closed = 0;
    MessageList[0].count = 0;
    MessageList[0].capacity = 0;
    Current_MessageList = 0;
    VDat_Setup_Backup(read_data, write_data, dir().c_str(), far.c_str(), nullptr, nullptr);
    EXPECT_STREQ(VDat_Backup_Name(), "");
    EXPECT_STREQ(VDat_Clc_Backup_Name(), "");
    EXPECT_STREQ(VDat_Compare_Name(), "");
    EXPECT_EQ(VDat_Write_Backup(), 1);
    EXPECT_EQ(VDat_Changed_against_Backup(), 1);
    EXPECT_EQ(Check_Temporary_Backup(), 0);
    ASSERT_GE(MessageList[0].count, 1);
    EXPECT_NE(std::string(MessageList[0].lines[0]).find("zu lang"), std::string::npos);
}

TEST_F(VDatBackup, NoBackupReturnsAtOnce)
{
    WKE_Script_Answer(1);
    EXPECT_EQ(Check_Temporary_Backup(), 0);
    EXPECT_EQ(Answer_is_Yes(0), 1);  // nobody asked
}

TEST_F(VDatBackup, EqualDataAskNothingAndRemoveTheThreeFiles)
{
    VDat_Write_Backup();
    VDat_Write_Clc_Backup();
    WKE_Script_Answer(0);
    EXPECT_EQ(Check_Temporary_Backup(), 0);
    EXPECT_EQ(Answer_is_Yes(1), 0);  // the scripted answer is still there: no question
    EXPECT_EQ(VDat_Backup_Exists(), 0);
    EXPECT_EQ(File_Exists(VDat_Clc_Backup_Name()), 0);
    EXPECT_EQ(File_Exists(VDat_Compare_Name()), 0);
}

TEST_F(VDatBackup, RecoveryOnYesAndDiscardOnNo)
{
    put(VDat_Backup_Name(), "DECK\nDecke 2 ungesichert\n");
    WKE_Script_Answer(1);
    EXPECT_EQ(Check_Temporary_Backup(), 0);
    EXPECT_EQ(data, "DECK\nDecke 2 ungesichert\n");
    EXPECT_EQ(WKE_Last_Message_Line_Count(), 6);
    EXPECT_STREQ(WKE_Last_Message_Line(5), "\x84lteren regul\x84ren Sicherung geladen werden?");
    EXPECT_EQ(VDat_Backup_Exists(), 0);

    data = "DECK\nDecke 1\n";
    put(VDat_Backup_Name(), "DECK\nDecke 2\n");
    WKE_Script_Answer(0);
    EXPECT_EQ(Check_Temporary_Backup(), 0);
    EXPECT_EQ(data, "DECK\nDecke 1\n");
    EXPECT_EQ(VDat_Backup_Exists(), 0);
}

// A backup that is truncated or not ours: the error, the backups kept, the data as they were.
TEST_F(VDatBackup, FailedRecoveryKeepsBackupAndCurrentData)
{
    for (const char *bad : {"DEC", "", "\xFF\xFE garbage %s %n"}) {
        put(VDat_Backup_Name(), bad);
        put(VDat_Clc_Backup_Name(), "second");
        data = "DECK\nDecke 1\n";
        Set_Message_Mode(1);
        testing::internal::CaptureStdout();
        WKE_Script_Answer(1);
        EXPECT_EQ(Check_Temporary_Backup(), 1) << bad;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("FEHLER: Datensatz der tempor\x84ren Sicherung nicht lesbar!!"),
                  std::string::npos)
            << out;
        EXPECT_EQ(data, "DECK\nDecke 1\n") << bad;
        EXPECT_TRUE(all_three_exist()) << bad;
    }
}

TEST_F(VDatBackup, BackupsOffStillAskButRemoveNothing)
{
    put(VDat_Backup_Name(), "DECK\nDecke 1\n");  // equal, but off: the question comes anyway
    VDat_Backups_Off();
    Set_Message_Mode(3);
    WKE_Script_Answer(1);
    EXPECT_EQ(Check_Temporary_Backup(), 1);
    EXPECT_EQ(WKE_Last_Message_Line_Count(), 6);
    EXPECT_EQ(File_Exists(VDat_Backup_Name()), 1);
}

TEST_F(VDatBackup, CopyTextFile)
{
    const std::string a = dir() + name + "src.txt", b = dir() + name + "dst.txt";
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    put(a, all);
    EXPECT_EQ(Copy_Text_File(b.c_str(), a.c_str()), 0);
    EXPECT_EQ(VDat_Compare_Files(a.c_str(), b.c_str()), 0);
    EXPECT_EQ(Copy_Text_File(b.c_str(), (dir() + "missing").c_str()), 1);
    std::remove(a.c_str());
    std::remove(b.c_str());
}

// A copy onto the file itself, however the name is spelt, leaves the file as it is and is refused:
// it makes no copy (as GNU cp refuses "are the same file" with exit status 1).
TEST_F(VDatBackup, CopyOntoTheSameFileIsRefusedAndKeepsIt)
{
    const std::string folder = dir() + name + "same";
    ::mkdir(folder.c_str(), 0700);
    const std::string file = folder + "/pos.txt";
    const std::string text = "DECK\nDecke 1\r\n\xE1\n";
    const std::string hard = folder + "/hard.txt", soft = folder + "/soft.txt";
    struct Case {
        std::string target, source;
    };
    const Case cases[] = {
        {file, file},
        {folder + "/./pos.txt", file},
        {file, folder + "/../" + folder.substr(folder.rfind('/') + 1) + "/pos.txt"},
        {hard, file},  // another name of the same file
        {soft, file},  // a symbolic link to it
    };
    for (const Case &c : cases) {
        put(file, text);
        std::remove(hard.c_str());
        std::remove(soft.c_str());
        ASSERT_EQ(::link(file.c_str(), hard.c_str()), 0);
        ASSERT_EQ(::symlink(file.c_str(), soft.c_str()), 0);
        EXPECT_EQ(Copy_Text_File(c.target.c_str(), c.source.c_str()), 1) << c.target;
        std::ifstream in(file, std::ios::binary);
        std::stringstream got;
        got << in.rdbuf();
        EXPECT_EQ(got.str(), text) << c.target;
    }
    // The base-relative copy goes through the same road.
    put(file, text);
    EXPECT_EQ(Copy_Base_File_Named(file.c_str(), (folder + "/./pos.txt").c_str()), 1);
    std::ifstream in(file, std::ios::binary);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), text);
    std::system(("rm -rf '" + folder + "'").c_str());
}

// A copy that cannot be written completely fails and leaves the old target whole; nothing of
// the attempt stays behind.
TEST_F(VDatBackup, FailedCopyKeepsTheOldTarget)
{
    const std::string folder = dir() + name + "fail";
    ::mkdir(folder.c_str(), 0700);
    const std::string source = folder + "/big.txt", target = folder + "/old.txt";
    put(source, std::string(200000, 'x'));
    put(target, "old content\n");
    // Files may not grow beyond 64 KiB: the write fails with EFBIG (as on a full disk).
    struct rlimit old_limit;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    struct rlimit small = old_limit;
    small.rlim_cur = 65536;
    void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = Copy_Text_File(target.c_str(), source.c_str());
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(result, 1);
    std::ifstream in(target, std::ios::binary);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "old content\n");
    // Only the two files are left in the folder.
    int entries = 0;
    if (DIR *d = ::opendir(folder.c_str())) {
        while (dirent *e = ::readdir(d))
            entries += e->d_name[0] != '.';
        ::closedir(d);
    }
    EXPECT_EQ(entries, 2);
    // A folder is neither source nor target of a copy.
    EXPECT_EQ(Copy_Text_File(target.c_str(), folder.c_str()), 1);
    EXPECT_EQ(Copy_Text_File(folder.c_str(), target.c_str()), 1);
    std::system(("rm -rf '" + folder + "'").c_str());
}

}  // namespace

namespace {

// A writer that fails after the first line of the data, as one that meets a full disk does.
int write_first_line_then_fail(FILE *f)
{
    std::fputs(data.substr(0, data.find('\n') + 1).c_str(), f);
    return 1;
}

std::string bytes_of(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// A backup is written through a temporary file of its own beside it: a writer that fails keeps
// the backup written before byte for byte instead of leaving the half it wrote.
TEST_F(VDatBackup, FailedWriteKeepsTheBackupWrittenBefore)
{
    ASSERT_EQ(VDat_Write_Backup(), 0);
    const std::string before = bytes_of(VDat_Backup_Name());
    ASSERT_EQ(before, "DECK\nDecke 1\n");
    VDat_Setup_Backup(read_data, write_first_line_then_fail, dir().c_str(), name.c_str(), nullptr, nullptr);
    data = "DECK\nDecke 2 mit anderem Text\n";
    EXPECT_EQ(VDat_Write_Backup(), 1);
    EXPECT_EQ(bytes_of(VDat_Backup_Name()), before);
}
