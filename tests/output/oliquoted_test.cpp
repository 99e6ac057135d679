// Quoted strings: 0xAE text 0xAF (code page 850 "«" and "»", IBM code page 850 table).

#include "output/oliquoted.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

FILE *File_with(const std::string &bytes)
{
    FILE *f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

std::string Rest(FILE *f)
{
    std::string rest;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        rest += static_cast<char>(c);
    return rest;
}

TEST(QuotedString, Read)
{
    const std::string hundred(100, 'a');
    const std::string longer = std::string(100, 'b') + "cdef";
    struct Case {
        std::string bytes;
        int result;
        std::string text;
        std::string rest;  // what the next read sees
    } const cases[] = {
        {" \t\n \xAE" "abc\xAF" " 2", 0, "abc", " 2"},
        {"\xAE" "Gr\x94\xE1" "e 100%\xAF", 0, "Gr\x94\xE1" "e 100%", ""},
        {"\xAE" "zwei\nZeilen\xAF", 0, "zwei\nZeilen", ""},
        {"\xAE" + hundred + "\xAF" "x", 0, hundred, "x"},
        // Longer than the field: the first 100 characters, the rest skipped to the end quote.
        {"\xAE" + longer + "\xAF" "x", 0, std::string(100, 'b'), "x"},
        {"\xAE\xAF" "x", 1, "", "x"},
        {"abc\xAF", 1, "", "abc\xAF"},
        {"\xAE" "abc", 1, "abc", ""},
        {"   ", 1, "", ""},
        {"", 1, "", ""},
    };
    for (const Case &c : cases) {
        FILE *f = File_with(c.bytes);
        char text[QUOTED_STRING_MAX + 1];
        std::memset(text, 'z', sizeof text);
        EXPECT_EQ(Read_Quoted_String(f, text, sizeof text), c.result) << c.bytes;
        EXPECT_EQ(std::string(text), c.text) << c.bytes;
        EXPECT_EQ(Rest(f), c.rest) << c.bytes;
        std::fclose(f);
    }
}

// The field of 100 characters never runs over a smaller buffer: it is cut to the buffer and
// terminated, and the guard bytes behind it stay as they were.
TEST(QuotedString, BoundedToTheBuffer)
{
    struct Case {
        size_t size;
        const char *text;
    } const cases[] = {{1, ""}, {2, "a"}, {10, "aaaaaaaaa"}};
    for (const Case &c : cases) {
        FILE *f = File_with("\xAE" + std::string(100, 'a') + "\xAF");
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(Read_Quoted_String(f, buffer, c.size), 0);
        EXPECT_STREQ(buffer, c.text);
        for (size_t i = c.size; i < sizeof buffer; ++i)
            EXPECT_EQ(buffer[i], '#') << i;
        std::fclose(f);
    }
    char text[8];
    FILE *f = File_with("\xAE" "a\xAF");
    EXPECT_EQ(Read_Quoted_String(f, text, 0), 1);
    EXPECT_EQ(Read_Quoted_String(nullptr, text, sizeof text), 1);
    EXPECT_EQ(Read_Quoted_String(f, nullptr, sizeof text), 1);
    std::fclose(f);
}

TEST(QuotedString, WrittenAndReadBack)
{
    FILE *f = std::tmpfile();
    EXPECT_EQ(Write_Quoted_String(f, "Decke \x81" "ber EG"), 0);
    EXPECT_EQ(Write_Quoted_String(f, "%s%n"), 0);
    EXPECT_EQ(Write_Quoted_String(f, nullptr), 1);
    EXPECT_EQ(Write_Quoted_String(nullptr, "x"), 1);
    std::rewind(f);
    char text[QUOTED_STRING_MAX + 1];
    EXPECT_EQ(Read_Quoted_String(f, text, sizeof text), 0);
    EXPECT_STREQ(text, "Decke \x81" "ber EG");
    EXPECT_EQ(Read_Quoted_String(f, text, sizeof text), 0);
    EXPECT_STREQ(text, "%s%n");
    std::rewind(f);
    EXPECT_EQ(Rest(f), "\xAE" "Decke \x81" "ber EG\xAF\n\xAE%s%n\xAF\n");
    std::fclose(f);
    // A stream that cannot be written to.
    FILE *r = std::fopen("/dev/null", "r");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Write_Quoted_String(r, "x"), -1);
    std::fclose(r);
}

TEST(QuotedString, TextsThatWouldNotReadBackWholeAreRefusedUnwritten)
{
    // A user's closing guillemet, and a text beyond what a reader keeps: nothing is written, so
    // the strings after them stay readable.
    const std::string cases[] = {"mit \xAF schluss", "\xAF", std::string(QUOTED_STRING_MAX + 1, 'a')};
    for (const std::string &text : cases) {
        FILE *f = std::tmpfile();
        EXPECT_EQ(Write_Quoted_String(f, "vorher"), 0);
        EXPECT_EQ(Write_Quoted_String(f, text.c_str()), 1) << text;
        EXPECT_EQ(Write_Quoted_String(f, "danach"), 0);
        std::rewind(f);
        char read[QUOTED_STRING_MAX + 1];
        EXPECT_EQ(Read_Quoted_String(f, read, sizeof read), 0);
        EXPECT_STREQ(read, "vorher");
        EXPECT_EQ(Read_Quoted_String(f, read, sizeof read), 0);
        EXPECT_STREQ(read, "danach");
        std::fclose(f);
    }
    // An opening guillemet inside and a text of exactly the longest length come back whole.
    const std::string whole[] = {"Er sagte \xAEhallo", std::string(QUOTED_STRING_MAX, 'b')};
    for (const std::string &text : whole) {
        FILE *f = std::tmpfile();
        EXPECT_EQ(Write_Quoted_String(f, text.c_str()), 0);
        std::rewind(f);
        char read[QUOTED_STRING_MAX + 1];
        EXPECT_EQ(Read_Quoted_String(f, read, sizeof read), 0);
        EXPECT_EQ(std::string(read), text);
        std::fclose(f);
    }
}

}  // namespace
