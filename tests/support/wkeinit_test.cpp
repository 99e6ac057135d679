#include "support/wkeinit.h"

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "platform/wke_env.h"

namespace {

class WkeInitTest : public ::testing::Test {
protected:
    void SetUp() override { start_dir = QDir::currentPath(); }
    void TearDown() override
    {
        unsetenv("_WKE_CWD_");
        QDir::setCurrent(start_dir);
    }
    QString start_dir;
};

TEST_F(WkeInitTest, WithoutCwdValueNothingIsPrintedAndDirectoryStays)
{
    unsetenv("_WKE_CWD_");
    testing::internal::CaptureStdout();
    Init_WKE_Environment();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(QDir::currentPath(), start_dir);
    EXPECT_EQ(WKE_STDIO_FCT, &Stdio_Fct_Table);
}

TEST_F(WkeInitTest, CwdValueBecomesWorkingDirectory)
{
    QTemporaryDir dir;
    setenv("_WKE_CWD_", dir.path().toUtf8().constData(), 1);
    EXPECT_EQ(Init_WKE_Environment(), 0);
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
}

// The failure is told to the caller as well (the program must not go on in another folder), with
// the reason; an empty value names no folder.
TEST_F(WkeInitTest, MissingCwdPrintsOneLineAndStillRegisters)
{
    WKESetStdioFctPtr(nullptr);
    setenv("_WKE_CWD_", "/no/such/dir", 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Init_WKE_Environment(), ENOENT);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "WKECheckCWD: Fehler beim Setzen des CWD=/no/such/dir\n");
    EXPECT_EQ(QDir::currentPath(), start_dir);
    EXPECT_EQ(WKE_STDIO_FCT, &Stdio_Fct_Table);

    setenv("_WKE_CWD_", "", 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Init_WKE_Environment(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(QDir::currentPath(), start_dir);
}

TEST(StdioTable, FormattedWriteThroughRegisteredTableWritesTheFile)
{
    Register_Stdio_Fct_Table();
    const Stdio_Fct_Table_Type *table = WKE_STDIO_FCT;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->count, 18);
    // The formatted write is word 7 when the count is word 0.
    EXPECT_EQ(offsetof(Stdio_Fct_Table_Type, fprintf), offsetof(Stdio_Fct_Table_Type, fopen) + 6 * sizeof(void *));

    QTemporaryDir dir;
    std::string path = dir.path().toStdString() + "/out.txt";
    FILE *f = table->fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(table->fprintf(f, "%d %.2f %s\n", 7, 1.5, "x"), 9);
    table->fclose(f);

    f = table->fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    int i = 0;
    double d = 0;
    char s[8] = {};
    EXPECT_EQ(table->fscanf(f, "%d %lf %7s", &i, &d, s), 3);
    table->fclose(f);
    EXPECT_EQ(i, 7);
    EXPECT_DOUBLE_EQ(d, 1.5);
    EXPECT_STREQ(s, "x");

    int j = 0;
    EXPECT_EQ(table->sscanf("42", "%d", &j), 1);
    EXPECT_EQ(j, 42);
}

}  // namespace
