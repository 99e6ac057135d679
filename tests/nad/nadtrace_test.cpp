#include "nad/nadtrace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace nadtrace_test {

namespace {

// A temporary stream holding `text`, positioned at its start.
FILE *stream_with(const std::string &text)
{
    FILE *fp = std::tmpfile();
    std::fputs(text.c_str(), fp);
    std::rewind(fp);
    return fp;
}

std::string rest_of(FILE *fp)
{
    std::string s;
    int c;
    while ((c = std::getc(fp)) != EOF)
        s.push_back(static_cast<char>(c));
    return s;
}

class SeekTest : public ::testing::Test {
protected:
    void TearDown() override { NAD_Trace_Reset(); }
};

TEST_F(SeekTest, HeaderStoresVersionAndLeavesStreamAfterItsLine)
{
    FILE *fp = stream_with("vorher\n\n EC5 Parameter 3\n 7\n#NAD 19\n");
    int version = -1;
    EXPECT_EQ(Seek_NAD_Block_Header(fp, " EC5 Parameter", "#NAD", &version), NAD_SEEK_FOUND);
    EXPECT_EQ(version, 3);
    EXPECT_EQ(rest_of(fp), " 7\n#NAD 19\n");
    std::fclose(fp);
}

TEST_F(SeekTest, HeaderWithoutNumberKeepsVersionAndAcceptsCrLf)
{
    FILE *fp = stream_with("a\r\n EC5 Parameter\r\n 7\r\n");
    int version = 42;
    EXPECT_EQ(Seek_NAD_Block_Header(fp, " EC5 Parameter", "#NAD", &version), NAD_SEEK_FOUND);
    EXPECT_EQ(version, 42);
    EXPECT_EQ(rest_of(fp), " 7\r\n");
    std::fclose(fp);
}

TEST_F(SeekTest, StopTagAndEndOfFileRestoreThePosition)
{
    struct Case {
        const char *text;
        int result;
    } cases[] = {
        {"x\n#NAD 19 y\n EC5 Parameter\n", NAD_SEEK_STOP},
        {"x\ny\n", NAD_SEEK_EOF},
        {"", NAD_SEEK_EOF},
        {"x\nno newline at the end", NAD_SEEK_EOF},
    };
    for (const Case &c : cases) {
        FILE *fp = stream_with(std::string("skip\n") + c.text);
        char line[16];
        ASSERT_TRUE(std::fgets(line, sizeof line, fp));
        const long before = std::ftell(fp);
        int version = -1;
        EXPECT_EQ(Seek_NAD_Block_Header(fp, " EC5 Parameter", "#NAD", &version), c.result) << c.text;
        EXPECT_EQ(std::ftell(fp), before) << c.text;
        EXPECT_EQ(version, -1);
        // The same search from the same place gives the same answer.
        EXPECT_EQ(Seek_NAD_Block_Header(fp, " EC5 Parameter", "#NAD", nullptr), c.result);
        std::fclose(fp);
    }
}

TEST_F(SeekTest, LongLinesAreNotSplitIntoFalseHeaders)
{
    // A 600-byte line whose continuation would begin with the header text if lines were read in
    // pieces of 299 bytes.
    std::string longline(299, 'x');
    longline += " EC5 Parameter 9";
    longline += std::string(300, 'y');
    FILE *fp = stream_with(longline + "\n EC5 Parameter 4\n");
    int version = 0;
    EXPECT_EQ(Seek_NAD_Block_Header(fp, " EC5 Parameter", "#NAD", &version), NAD_SEEK_FOUND);
    EXPECT_EQ(version, 4);
    std::fclose(fp);
}

TEST_F(SeekTest, TraceSwitchControlsSpoolingLines)
{
    for (int trace : {0, 1}) {
        NAD_Trace = trace;
        FILE *fp = stream_with("eins\n\nz\n EC5 Parameter\n");
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(Seek_NAD_Block_Header(fp, " EC5 Parameter", "#NAD", nullptr), NAD_SEEK_FOUND);
        std::fflush(stdout);
        const std::string out = ::testing::internal::GetCapturedStdout();
        if (trace)
            EXPECT_EQ(out, "***** Spooling *****: eins\n***** Spooling *****: z\n");
        else
            EXPECT_EQ(out, "");
        std::fclose(fp);
    }
}

}  // namespace
}  // namespace nadtrace_test
