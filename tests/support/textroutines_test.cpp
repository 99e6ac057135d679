#include "support/textroutines.h"

#include "platform/wke_msgbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Box {
    int kind;
    std::string title;
    std::string text;
};
std::vector<Box> boxes;
void record_box(int kind, const char *title, const char *text) { boxes.push_back({kind, title, text}); }

class TextRoutines : public ::testing::Test {
protected:
    void SetUp() override
    {
        boxes.clear();
        WKE_Set_Message_Box_Hook(record_box);
    }
    void TearDown() override { WKE_Set_Message_Box_Hook(nullptr); }
};

// A file stream over a copy of text (fmemopen needs writable memory).
struct MemFile {
    std::string data;
    FILE *fp;
    explicit MemFile(const std::string &text) : data(text)
    {
        fp = data.empty() ? std::tmpfile() : fmemopen(&data[0], data.size(), "rb");
    }
    ~MemFile() { std::fclose(fp); }
};

TEST_F(TextRoutines, TrimAndPadCutToTheirBounds)
{
    const struct {
        const char *in;
        const char *trimmed;
    } trims[] = {
        {"   ", ""}, {"", ""}, {"  HE 300 A ", "HE 300 A"}, {"\tab ", "\tab"}, {"a\t", "a\t"},
    };
    for (const auto &c : trims)
        EXPECT_STREQ(Trim_Blanks(c.in), c.trimmed) << "[" << c.in << "]";
    EXPECT_STREQ(Trim_Blanks(nullptr), "");

    EXPECT_STREQ(Pad_with_Blanks("abc", 5), "abc  ");
    EXPECT_STREQ(Pad_with_Blanks("abcdef", 3), "abc");
    EXPECT_STREQ(Pad_with_Blanks("abc", -2), "");
    EXPECT_EQ(std::strlen(Pad_with_Blanks("x", 4000)), 511u);

    // Inputs beyond 511 characters are cut, never copied past the buffer.
    const std::string long_text = "  " + std::string(600, 'y') + "  ";
    EXPECT_EQ(std::strlen(Trim_Blanks(long_text.c_str())), 509u);
    EXPECT_EQ(std::strlen(Apostrophes_to_Acute(long_text.c_str())), 511u);
    EXPECT_EQ(std::strlen(Ansi_to_Cp850(long_text.c_str())), 511u);

    EXPECT_EQ(Length_without_Trailing_Blanks("ab c  "), 4);
    EXPECT_EQ(Length_without_Trailing_Blanks("   "), 0);
    EXPECT_EQ(Length_without_Trailing_Blanks(nullptr), 0);
}

TEST_F(TextRoutines, ReadTextLineStripsOnlyARealLineEnd)
{
    MemFile f("first\r\nsecond\nlast");
    char buf[64];
    ASSERT_NE(Read_Text_Line(buf, sizeof buf, f.fp), nullptr);
    EXPECT_STREQ(buf, "first");
    ASSERT_NE(Read_Text_Line(buf, sizeof buf, f.fp), nullptr);
    EXPECT_STREQ(buf, "second");
    ASSERT_NE(Read_Text_Line(buf, sizeof buf, f.fp), nullptr);
    EXPECT_STREQ(buf, "last");  // no line end: the last character stays
    EXPECT_EQ(Read_Text_Line(buf, sizeof buf, f.fp), nullptr);
    EXPECT_EQ(Read_Text_Line(buf, 0, f.fp), nullptr);
    EXPECT_EQ(Read_Text_Line(nullptr, 10, f.fp), nullptr);
    EXPECT_EQ(Read_Text_Line(buf, 10, nullptr), nullptr);
}

// A buffer that fills up at the line end: the line end that did not fit still belongs to the
// line, so that neither a carriage return nor an empty line is handed back for it.
TEST_F(TextRoutines, ReadTextLineWhereTheBufferEndsAtTheLineEnd)
{
    struct Case {
        const char *file;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"ab\r\nxy\n", {"ab", "xy"}},     // filled up between CR and LF
        {"abc\r\nxy\n", {"abc", "xy"}},   // filled up before CR LF
        {"abc\nxy\n", {"abc", "xy"}},      // filled up before LF
        {"abcdef\nxy", {"abc", "def", "xy"}},  // a longer line goes on in the next call
        {"abc", {"abc"}},
    };
    for (const Case &c : cases) {
        MemFile f(c.file);
        char buf[4];
        std::vector<std::string> got;
        while (Read_Text_Line(buf, sizeof buf, f.fp))
            got.push_back(buf);
        EXPECT_EQ(got, c.lines) << c.file;
    }
}

TEST_F(TextRoutines, GuillemetReader)
{
    char buf[Guillemet_Buffer_Size];
    {
        MemFile f("  \xAE\xAF");
        EXPECT_EQ(Read_Guillemet_String(f.fp, buf), 0);
        EXPECT_STREQ(buf, "");
    }
    {
        MemFile f("x\xAEtext\xAF");
        EXPECT_EQ(Read_Guillemet_String(f.fp, buf), -1);
        EXPECT_EQ(std::fgetc(f.fp), 0xAE);  // only the letter was consumed
    }
    {
        MemFile f("\n\t \xAEGro\xE1 \xAF rest");
        EXPECT_EQ(Read_Guillemet_String(f.fp, buf), 5);
        EXPECT_STREQ(buf, "Gro\xE1 ");
        EXPECT_EQ(Skip_Blanks(f.fp), 'r');
    }
    {
        // 300 bytes without a closing mark: 255 stored, the rest stays in the file.
        MemFile f("\xAE" + std::string(300, 'z'));
        EXPECT_EQ(Read_Guillemet_String(f.fp, buf), 255);
        EXPECT_EQ(std::strlen(buf), 255u);
        EXPECT_EQ(std::fgetc(f.fp), 'z');
    }
    {
        MemFile f("\xAE" "open");  // ends at the end of the file
        EXPECT_EQ(Read_Guillemet_String(f.fp, buf), 4);
    }
    {
        MemFile f("   ");
        EXPECT_EQ(Read_Guillemet_String(f.fp, buf), -1);
        EXPECT_EQ(Skip_Blanks(f.fp), EOF);
    }
    EXPECT_EQ(Read_Guillemet_String(nullptr, buf), -1);
}

TEST_F(TextRoutines, CodePagesOfTheGermanLetters)
{
    // The seven letters of Windows-1252 and their code page 850 bytes (IBM code page 850 chart).
    const char *ansi = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF x'";
    const char *cp850 = "\x8E\x99\x9A\x84\x94\x81\xE1 x'";
    EXPECT_STREQ(Ansi_to_Cp850(ansi), cp850);
    EXPECT_STREQ(Cp850_to_Ansi(cp850), ansi);
    EXPECT_STREQ(Cp850_to_Ansi(Ansi_to_Cp850(ansi)), ansi);
    EXPECT_STREQ(Cp850_to_Html("Gro\xE1 \x8E"), "Gro&szlig; &Auml;");
    EXPECT_STREQ(Apostrophes_to_Acute("it's"), "it\xB4s");

    // The entity text is bounded by its output: never more than 510 characters.
    const std::string many(400, '\xE1');
    const std::string html = Cp850_to_Html(many.c_str());
    EXPECT_LE(html.size(), 510u);
    EXPECT_GT(html.size(), 503u);
    EXPECT_EQ(html.substr(0, 7), "&szlig;");

    char q[] = "a b  c";
    EXPECT_EQ(Blanks_to_Question_Marks(q), 6);
    EXPECT_STREQ(q, "a?b??c");
    EXPECT_EQ(Question_Marks_to_Blanks(q), 6);
    EXPECT_STREQ(q, "a b  c");

    EXPECT_EQ(Sign_of(0.0), 1);
    EXPECT_EQ(Sign_of(-0.0), 1);
    EXPECT_EQ(Sign_of(-1e-300), -1);
}

TEST_F(TextRoutines, FileNameCheck)
{
    const struct {
        const char *name;
        int ok;
    } cases[] = {
        {"Decke 1", 1}, {"a.b", 1}, {"...", 1},
        {"", 0}, {".", 0}, {"..", 0}, {"a:b", 0}, {"a/b", 0}, {"a\\b", 0}, {"a*", 0}, {"?", 0},
        {"\"", 0}, {"<", 0}, {">", 0}, {"|", 0}, {"a\nb", 0}, {"a\tb", 0},
    };
    for (const auto &c : cases) {
        boxes.clear();
        EXPECT_EQ(Check_File_Name(c.name, 0), c.ok) << c.name;
        EXPECT_TRUE(boxes.empty()) << c.name;
        EXPECT_EQ(Check_File_Name(c.name, 1), c.ok) << c.name;
        EXPECT_EQ(boxes.size(), c.ok ? 0u : 1u) << c.name;
    }
    boxes.clear();
    Check_File_Name("a:b", 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Unzul\x84ssige Zeichen (\\/:*?\"<>|) im Dateinamen!");
    boxes.clear();
    Check_File_Name("..", 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Eine Datei darf weder '.' noch '..' hei\xE1" "en!");
    EXPECT_EQ(Check_File_Name(nullptr, 0), 0);
}

TEST_F(TextRoutines, OutOfMemoryStopsWithAFailureStatus)
{
    EXPECT_EXIT(Out_of_Memory_Abort(), ::testing::ExitedWithCode(2), "");
}

}  // namespace
