#include "output/oliposition.h"

#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

struct PositionCase {
    const char *content;
    int result;
    const char *number;
    const char *name;
};

TEST(PositionFile, ThreeLinesOrNumberColonName)
{
    const PositionCase cases[] = {
        {"Titel\n12\nDecke EG\n", 0, "12", "Decke EG"},
        {"Titel\r\n12\r\nDecke EG\r\n", 0, "12", "Decke EG"},
        {"12:Decke EG\n", 0, "12", "Decke EG"},
        {"Titel\n12\n", 1, "12", ""},
        {"Titel\n1234567890\nName\n", 0, "123456", "Name"},
        {"T\n1\n"
         "12345678901234567890123456789012345678901234567890XYZ\n",
         0, "1", "12345678901234567890123456789012345678901234567890"},
        {"", 1, "", ""},
    };
    QTemporaryDir dir;
    std::string path = dir.filePath("P_01.txt").toStdString();
    for (const PositionCase &c : cases) {
        FILE *f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(c.content, f);
        std::fclose(f);
        EXPECT_EQ(Read_Position_File(path.c_str()), c.result) << c.content;
        EXPECT_STREQ(Oli_Position_Number(), c.number) << c.content;
        EXPECT_STREQ(Oli_Position_Name(), c.name) << c.content;
    }
    EXPECT_EQ(Read_Position_File((path + ".missing").c_str()), 1);
    EXPECT_STREQ(Oli_Position_Number(), "");
    EXPECT_EQ(Read_Position_File(nullptr), 1);
}

}  // namespace
