#pragma once
// Test helpers of the output-list writers: a list written in text mode to a temporary file and
// read back byte for byte, and the expected bytes with LF turned into CR LF.

#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "output/oliformat.h"
#include "output/olipara.h"
#include "output/olitable.h"
#include "output/olitext.h"
#include "platform/wke_textfile.h"
#include "support/wkeinit.h"

namespace olitest {

inline void Reset_All()
{
    Register_Stdio_Fct_Table();
    OliWriter_ResetState();
    OliPara_ResetModule();
    OliText_ResetModule();
    OliTable_ResetModule();
}

// What a list written by body holds on disk.
inline std::string Written(const std::function<void(FILE *)> &body)
{
    QTemporaryDir dir;
    std::string path = dir.filePath("T_01.oli").toStdString();
    FILE *file = WKEOpenTextFile(path.c_str(), "w");
    EXPECT_NE(file, nullptr);
    if (!file)
        return {};
    body(file);
    std::fclose(file);
    FILE *in = std::fopen(path.c_str(), "rb");
    std::string bytes;
    int c;
    while ((c = std::fgetc(in)) != EOF)
        bytes += static_cast<char>(c);
    std::fclose(in);
    return bytes;
}

// Expected bytes on disk: every line feed written becomes CR LF.
inline std::string Crlf(const std::string &text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Shows the non-printable bytes of a mismatch.
inline std::string Visible(const std::string &bytes)
{
    std::string out;
    char hex[8];
    for (unsigned char c : bytes) {
        if (c == '\n') {
            out += "\\n\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c >= 0x7F) {
            std::snprintf(hex, sizeof hex, "<%02X>", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

struct Fixture {
    const char *name;
    std::function<void(FILE *)> calls;
    std::string expected;  // with LF line ends as the writers emit them
};

inline void Check_Fixtures(const std::vector<Fixture> &fixtures)
{
    for (const Fixture &f : fixtures) {
        Reset_All();
        std::string got = Written(f.calls);
        EXPECT_EQ(Visible(got), Visible(Crlf(f.expected))) << f.name;
    }
}

class OliTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_All(); }
    void TearDown() override { Reset_All(); }
};

}  // namespace olitest
