// Platform calls given what they cannot take: each refuses as its siblings do and says why where
// its header promises a reason.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "platform/wke_files.h"
#include "platform/wke_ini.h"
#include "platform/wke_process.h"

namespace refused_calls_test {

// A null output is refused, not followed.
TEST(RefusedCalls, IniUnescapeRefusesANullOutput)
{
    EXPECT_FALSE(Ini_Unescape(QByteArray("\"abc\""), nullptr));
    QString text;
    EXPECT_TRUE(Ini_Unescape(QByteArray("\"abc\""), &text));
    EXPECT_EQ(text, QStringLiteral("abc"));
}

// A descriptor below 0 is not open: errno EBADF, as the header promises (it was left 0).
TEST(RefusedCalls, SpawnToADescriptorBelowZeroSaysEbadf)
{
    const char *const argv[] = {"true", nullptr};
    for (int output : {-1, -2}) {
        errno = 0;
        EXPECT_EQ(WKESpawnv_Output("/bin/true", argv, output, 1000), -1);
        EXPECT_EQ(errno, EBADF) << output;
    }
}

// A file of /proc says its size is 0 and gives bytes when read: it is no file a copy keeps, and
// no copy of 0 bytes is reported as made.
TEST(RefusedCalls, AFileWhoseSizeSaysNothingOfItsBytesIsNotCopied)
{
    QTemporaryDir dir;
    const std::string to = dir.filePath(QStringLiteral("kopie")).toStdString();
    errno = 0;
    EXPECT_EQ(WKE_Copy_Regular_File("/proc/self/status", to.c_str(), false), WKE_Copy_Result::no_source);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_NE(access(to.c_str(), F_OK), 0);
    // An empty file is copied, empty.
    const std::string empty = dir.filePath(QStringLiteral("leer")).toStdString();
    FILE *f = std::fopen(empty.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(WKE_Copy_Regular_File(empty.c_str(), to.c_str(), false), WKE_Copy_Result::copied);
    EXPECT_EQ(access(to.c_str(), F_OK), 0);
}

}  // namespace refused_calls_test
