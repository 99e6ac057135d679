// Per-user strings, the current object's names, the clipboard and the pause.

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

#include "platform/wke_env.h"
#include "platform/wke_user.h"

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
};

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
