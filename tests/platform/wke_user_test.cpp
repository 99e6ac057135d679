// Per-user strings, the current object's names, the clipboard and the pause.

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include "platform/wke_env.h"
#include "platform/wke_user.h"

#include <QTextCodec>

namespace {

class WkeUser : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("DRAM", dram.path().toLocal8Bit().constData(), 1);
        WKE_Env_Reset();
        WKE_User_Reset();
    }
    void TearDown() override
    {
        unsetenv("DRAM");
        WKE_Env_Reset();
        WKE_User_Reset();
    }
    QTemporaryDir dram;

    QString ini() const { return dram.path() + QStringLiteral("/wke_user.ini"); }
    QByteArray ini_name() const { return QFile::encodeName(ini()); }
    void write_ini(const QByteArray &bytes) const
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray read_ini() const
    {
        QFile f(ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// How a call made in a child process ended: its result, or that it crashed or froze. A call that
// has not returned after a minute is taken as frozen (a wait for a pipe's writer or a lock that
// nobody releases never ends) and its process is killed.
struct Child_End {
    bool returned = false;
    int result = -1;
    std::string how;
};

Child_End in_child(const std::function<int()> &call)
{
    constexpr int threw = 254;
    const pid_t pid = fork();
    if (pid == 0) {
        int result = threw;
        try {
            result = call() & 0x7F;
        } catch (...) {
        }
        std::_Exit(result);
    }
    Child_End end;
    if (pid < 0) {
        end.how = "no child process";
        return end;
    }
    int status = 0;
    for (int waited_ms = 0; waited_ms < 60000; waited_ms += 20) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            end.returned = WIFEXITED(status) && WEXITSTATUS(status) != threw;
            end.result = end.returned ? WEXITSTATUS(status) : -1;
            end.how = end.returned            ? "returned"
                      : WIFEXITED(status)     ? "threw an exception"
                                              : "ended by signal " + std::to_string(WTERMSIG(status));
            return end;
        }
        usleep(20000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    end.how = "frozen";
    return end;
}

// The short-key switch of the dialogs as the view area reads it (1 for "1", 0 otherwise).
int read_switch(const char *key)
{
    char buffer[21];
    return WKEGetUserString(key, buffer, 21) == 1 && std::strcmp(buffer, "1") == 0 ? 1 : 0;
}

TEST_F(WkeUser, UserStringsAreReadFromThePerUserSettingsAndCut)
{
    char buffer[21];
    std::memset(buffer, 'z', sizeof buffer);
    EXPECT_EQ(WKEGetUserString("UseSheetBreakShortKey", buffer, 21), 0);
    EXPECT_STREQ(buffer, "");
    ASSERT_EQ(WKESetUserString("UseSheetBreakShortKey", "27"), 0);
    ASSERT_EQ(WKESetUserString("UseSheetOkShortKey", "abcdefghijklmnopqrstuvwxyz"), 0);
    ASSERT_EQ(WKESetUserString("Umlaut", "Gr\x94\xE1" "e"), 0);
    EXPECT_EQ(WKEGetUserString("UseSheetBreakShortKey", buffer, 21), 1);
    EXPECT_STREQ(buffer, "27");
    EXPECT_EQ(WKEGetUserString("UseSheetOkShortKey", buffer, 21), 1);
    EXPECT_STREQ(buffer, "abcdefghijklmnopqrst");  // 20 bytes and the terminator
    EXPECT_EQ(WKEGetUserString("Umlaut", buffer, 21), 1);
    EXPECT_STREQ(buffer, "Gr\x94\xE1" "e");
    EXPECT_EQ(WKEGetUserString(nullptr, buffer, 21), 0);
    EXPECT_EQ(WKEGetUserString("UseSheetBreakShortKey", nullptr, 21), 0);
    EXPECT_EQ(WKEGetUserString("UseSheetBreakShortKey", buffer, 0), 0);
}

// The toolkit's settings class decoded a stored list as soon as any entry of the file was read: a
// list claiming 2^31-1 elements ended the program with std::bad_alloc. An entry that is no text
// (a stored value, a list) reads as missing and is never decoded; the entries beside it keep
// their values, in the file the toolkit wrote and in ours.
TEST_F(WkeUser, EntriesThatAreNoTextReadAsMissingAndTheOthersStay)
{
    const struct {
        const char *what;
        QByteArray line;
    } cases[] = {
        {"a list claiming 2^31-1 elements", "UseSheetOkShortKey=@Variant(\\0\\0\\0\\ty\\x7f\\xff\\xff\\xff)"},
        {"a string list", "UseSheetOkShortKey=1, 1"},
        {"a stored byte array", "UseSheetOkShortKey=@ByteArray(1)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        write_ini("[User]\nUseSheetBreakShortKey=1\n" + c.line + "\nUseSheetJumpShortKey=1\n");
        const Child_End end = in_child([] {
            char buffer[21];
            std::memset(buffer, 'z', sizeof buffer);
            const int found = WKEGetUserString("UseSheetOkShortKey", buffer, 21);
            return found == 0 && buffer[0] == '\0' ? 4 * read_switch("UseSheetBreakShortKey") +
                                                         2 * read_switch("UseSheetJumpShortKey") + 1
                                                   : 0;
        });
        EXPECT_TRUE(end.returned) << end.how;
        EXPECT_EQ(end.result, 7);
        // A save over it replaces that entry and keeps the other two.
        ASSERT_EQ(WKESetUserString("UseSheetOkShortKey", "1"), 0);
        EXPECT_EQ(read_switch("UseSheetOkShortKey"), 1);
        EXPECT_EQ(read_switch("UseSheetBreakShortKey"), 1);
        EXPECT_EQ(read_switch("UseSheetJumpShortKey"), 1);
    }
}

// What the toolkit's settings class wrote is read, and what is written here the toolkit reads back
// unchanged (an umlaut, a leading '@', a ';', quotes and blanks at the ends); other sections and
// comment lines stay.
TEST_F(WkeUser, TheToolkitsFileFormatIsKeptBothWays)
{
    const char *const texts[] = {"Gr\x94\xE1" "e", "@Variant(x)", "a;b=c", " \"x\" ", "\\x41 1"};
    {
        QSettings toolkit(ini(), QSettings::IniFormat);
        toolkit.setValue(QStringLiteral("Andere/Wert"), 5);
        for (int i = 0; i < 5; ++i)
            toolkit.setValue(QStringLiteral("User/K%1").arg(i), QTextCodec::codecForName("IBM 850")->toUnicode(texts[i]));
    }
    char buffer[64];
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(WKEGetUserString(("K" + std::to_string(i)).c_str(), buffer, 64), 1);
        EXPECT_STREQ(buffer, texts[i]);
    }
    write_ini("; eigene Notiz\n" + read_ini());
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(WKESetUserString(("N" + std::to_string(i)).c_str(), texts[i]), 0);
    EXPECT_TRUE(read_ini().startsWith("; eigene Notiz\n")) << read_ini().constData();
    QSettings toolkit(ini(), QSettings::IniFormat);
    EXPECT_EQ(toolkit.value(QStringLiteral("Andere/Wert")).toInt(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(toolkit.value(QStringLiteral("User/N%1").arg(i)).toString(),
                  QTextCodec::codecForName("IBM 850")->toUnicode(texts[i]));
        EXPECT_EQ(WKEGetUserString(("N" + std::to_string(i)).c_str(), buffer, 64), 1);
        EXPECT_STREQ(buffer, texts[i]);
    }
}

// A pipe in place of the file blocked the read and the save for good; a folder or a file of 3 GB
// (sparse) in its place was replaced by a new file. None is waited for, none is replaced.
TEST_F(WkeUser, AFileThatCannotBeReadIsNeverWaitedForNorReplaced)
{
    const struct {
        const char *what;
        int kind;  // 0 pipe, 1 folder, 2 giant file
    } cases[] = {{"pipe", 0}, {"folder", 1}, {"giant file", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray name = ini_name();
        if (c.kind == 0) {
            ASSERT_EQ(mkfifo(name.constData(), 0644), 0);
        }
        if (c.kind == 1) {
            ASSERT_EQ(mkdir(name.constData(), 0755), 0);
        }
        if (c.kind == 2) {
            write_ini("[User]\nUseSheetOkShortKey=1\n");
            ASSERT_EQ(truncate(name.constData(), 3LL << 30), 0);
        }
        const Child_End read = in_child([] { return 1 + read_switch("UseSheetOkShortKey"); });
        EXPECT_TRUE(read.returned) << read.how;
        EXPECT_EQ(read.result, 1);
        const Child_End save = in_child([] { return WKESetUserString("UseSheetOkShortKey", "1") != 0 ? 1 : 2; });
        EXPECT_TRUE(save.returned) << save.how;
        EXPECT_EQ(save.result, 1);
        struct stat st;
        ASSERT_EQ(lstat(name.constData(), &st), 0);
        EXPECT_EQ(S_ISFIFO(st.st_mode), c.kind == 0);
        EXPECT_EQ(S_ISDIR(st.st_mode), c.kind == 1);
        if (c.kind == 2) {
            EXPECT_EQ(st.st_size, 3LL << 30);
        }
        if (c.kind == 1) {
            rmdir(name.constData());
        } else {
            unlink(name.constData());
        }
    }
}

// A lock folder that a killed program left beside the file (an hour old) froze every save in the
// toolkit's lock retry loop. No lock is taken: the save is made and read back.
TEST_F(WkeUser, AStaleLockFolderDoesNotHoldUpTheSave)
{
    const QByteArray lock = ini_name() + ".lock";
    ASSERT_EQ(mkdir(lock.constData(), 0755), 0);
    struct utimbuf an_hour_ago;
    an_hour_ago.actime = an_hour_ago.modtime = time(nullptr) - 3600;
    ASSERT_EQ(utime(lock.constData(), &an_hour_ago), 0);
    const Child_End save = in_child([] { return WKESetUserString("UseSheetHelpShortKey", "1") == 0 ? 1 : 2; });
    EXPECT_TRUE(save.returned) << save.how;
    EXPECT_EQ(save.result, 1);
    EXPECT_EQ(read_switch("UseSheetHelpShortKey"), 1);
    rmdir(lock.constData());
}

// A write-protected file (mode 0444) was replaced by a new one of mode 0644. The save is refused
// and the file stays as it was; with the write bit back the save is made and the mode stays.
TEST_F(WkeUser, AWriteProtectedFileIsNotReplaced)
{
    const QByteArray before = "; meine Tasten\n[User]\nUseSheetOkShortKey=0\n";
    write_ini(before);
    ASSERT_EQ(chmod(ini_name().constData(), 0444), 0);
    EXPECT_NE(WKESetUserString("UseSheetOkShortKey", "1"), 0);
    EXPECT_EQ(read_ini(), before);
    struct stat st;
    ASSERT_EQ(stat(ini_name().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(read_switch("UseSheetOkShortKey"), 0);

    ASSERT_EQ(chmod(ini_name().constData(), 0640), 0);
    EXPECT_EQ(WKESetUserString("UseSheetOkShortKey", "1"), 0);
    EXPECT_EQ(read_switch("UseSheetOkShortKey"), 1);
    EXPECT_TRUE(read_ini().startsWith("; meine Tasten\n")) << read_ini().constData();
    ASSERT_EQ(stat(ini_name().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(WkeUser, CurrentObjectComesFromTheStartValues)
{
    EXPECT_EQ(CurOb_Basicname(), nullptr);
    EXPECT_EQ(CurOb_Programstring(), nullptr);
    Set_CurOb_Start_Values("DE4711", 3, "DECK61", nullptr);
    EXPECT_STREQ(CurOb_Basicname(), "DE4711");
    EXPECT_EQ(CurOb_Object_Id(), 3);
    EXPECT_STREQ(CurOb_Filername(), "DE4711_03");
    EXPECT_STREQ(CurOb_Suffixname(), "");
    EXPECT_STREQ(CurOb_Programname(), "DECK61");
    EXPECT_STREQ(CurOb_Programstring(), "DECK61");
    EXPECT_EQ(CurOb_Versionstring(), nullptr);
    Set_CurOb_Start_Values(nullptr, 12, nullptr, "1.0");
    EXPECT_STREQ(CurOb_Basicname(), "");
    EXPECT_STREQ(CurOb_Filername(), "_12");
    EXPECT_STREQ(CurOb_Versionstring(), "1.0");
}

TEST_F(WkeUser, ClipboardKeepsCodePage850Texts)
{
    WKESetClipboardText("Gro\xE1" "e \x84\x94\x81");
    char buffer[5000];
    EXPECT_EQ(WKEGetClipboardText(buffer, 5000), 9);
    EXPECT_STREQ(buffer, "Gro\xE1" "e \x84\x94\x81");
    char small[4];
    EXPECT_EQ(WKEGetClipboardText(small, 4), 3);
    EXPECT_STREQ(small, "Gro");
    EXPECT_EQ(WKEGetClipboardText(nullptr, 10), -1);
    WKESetClipboardText(nullptr);
    EXPECT_EQ(WKEGetClipboardText(buffer, 5000), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(WkeUser, SleepWaitsAtLeastTheTime)
{
    QElapsedTimer t;
    t.start();
    WKESleep(30);
    EXPECT_GE(t.elapsed(), 30);
    t.restart();
    WKESleep(-100);
    EXPECT_LT(t.elapsed(), 20);
}

}  // namespace
