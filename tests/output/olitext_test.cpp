// Headings, paragraphs, one-line texts, proof lines, markup and positioning.

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "oli_fixture.h"
#include "output/versionfile.h"
#include "platform/oli_layout.h"
#include "platform/wke_env.h"

namespace olitext_test {

using namespace olitest;

namespace {

// Each fixture joins a name, a writer and the exact text expected of it, written with plain \n
// line ends. The third header line of a paragraph block carries the style: 3 for small text, 7 for
// normal text, 5 for large text.
TEST(OliText, FixturesOfTheNewForm)
{
    std::vector<Fixture> fixtures = {
        {"numbered headings without margin indentation",
         [](FILE *f) {
             // The two headings depend on each other: the first sets the level-1 count to 1, which
             // the second carries on as "1.1.". The level-1 bookmark has code 16, the level-2
             // bookmark code 0.
             OliHeadings_Init(3, 2, 1);
             OliHeading(f, 1, "Eingabedaten");
             OliHeading(f, 2, "Allgemeine Einstellungen");
         },
         "#SETYPOS\n1 0.254000\n#RESERVE\n 3.000000\n#BOOKMARK\n 16\n \xCE@1. Eingabedaten\n"
         "\n#SHOWPARA\n0x0\n5\n-1\n \xCE@1. Eingabedaten\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
         "#SETYPOS\n1 0.100000\n#SETYPOS\n1 -0.190000\n"
         "#SETYPOS\n1 0.254000\n#RESERVE\n 3.000000\n#BOOKMARK\n 0\n \xCE@1.1. Allgemeine Einstellungen\n"
         "\n#SHOWPARA\n0x0\n4\n-1\n \xCEH\xCE@1.1. Allgemeine Einstellungen\xCEr\n#END_OF_TEXT\n0x0\n-1\n"},
        {"numbered heading with margin indentation: tab stop of kind code 1, margins around it",
         [](FILE *f) {
             // No level-1 heading comes first here, so that count is still 0 and the number reads
             // "0.1.". The margin goes to 0 before the heading and to 1.14 after it, which puts
             // the text that follows under the title instead of under the number.
             OliHeadings_Init(3, 1, 0);
             OliHeading(f, 2, "Lasten");
         },
         // text position 3 x 0.28 + 0.3 = 1.14 cm
         "#SETMARGINS\n1 0.000000 0.000000\n#SETYPOS\n1 0.254000\n#RESERVE\n 3.000000\n"
         "#BOOKMARK\n 0\n \xCE@0.1. Lasten\n"
         "\n#SHOWPARA\n0x40\n4\n0x2\n1 1.14\n-1\n \xCEH\xCE@0.1.\xCEtLasten\xCEr\n#END_OF_TEXT\n0x0\n-1\n"
         "#SETMARGINS\n1 1.140000 0.000000\n"},
        {"unnumbered title of level 0",
         [](FILE *f) { OliHeading(f, 0, "Titel"); },
         "#SETYPOS\n1 0.114000\n\n#SHOWPARA\n0x0\n4\n-1\n \xCEHTitel\xCEr\n#END_OF_TEXT\n0x0\n-1\n"},
        {"plain paragraph in style 7; a percent sign stays",
         [](FILE *f) { OliText(f, "GI = %d %%", 5); },
         "\n#SHOWPARA\n0x0\n7\n-1\n GI = 5 %\n#END_OF_TEXT\n0x0\n-1\n"},
        {"superscript two inside a bold span keeps the bold",
         [](FILE *f) { OliText(f, "%s", "\xCE" "bA = 3 m\xFD\xCEr und V in m\xFA\n"); },
         "\n#SHOWPARA\n0x0\n7\n-1\n \xCE" "bA = 3 m\xCE/2\xCEr\xCE" "b\xCEr und V in m\xCE/3\xCEr\n"
         "#END_OF_TEXT\n0x0\n-1\n"},
        {"trailing zeros dropped when switched on",
         [](FILE *f) {
             // Trimming works on the printed text: "2.500" becomes "2.5", and "3.000" loses its
             // point together with its zeros. The full stop in "Nr. 4." must survive, since no
             // decimals follow it.
             OliText_SetTrimZeros(1);
             OliText(f, "%.3f m, %.3f m, Nr. 4.", 2.5, 3.0);
         },
         "\n#SHOWPARA\n0x0\n7\n-1\n 2.5 m, 3 m, Nr. 4.\n#END_OF_TEXT\n0x0\n-1\n"},
        {"small and large one-line texts",
         [](FILE *f) {
             OliTextSmall(f, "klein");
             // The newline that ends "gross\n" must not add a second, empty line to the block.
             OliTextLarge(f, "gross\n");
         },
         "\n#SHOWPARA\n0x0\n3\n-1\n klein\n#END_OF_TEXT\n0x0\n-1\n"
         "\n#SHOWPARA\n0x0\n5\n-1\n gross\n#END_OF_TEXT\n0x0\n-1\n"},
        {"proof line that holds",
         [](FILE *f) { EXPECT_EQ(OliProofLine(f, "f", 8.5, ">=", 8.0, 2, "Hz", "ok", "nicht ok"), 1); },
         "#RESERVE\n 0.760000\n\n#SHOWPARA\n0x0\n7\n-1\n f 8.50 > 8.00\xCEr Hz ok\n#END_OF_TEXT\n0x0\n-1\n"},
        {"proof line that fails: bold comparison and the !! mark at the right edge",
         [](FILE *f) { EXPECT_EQ(OliProofLine(f, "f", 7.5, ">=", 8.0, 2, "Hz", "ok", "nicht ok"), 0); },
         "#RESERVE\n 0.760000\n\n#SHOWPARA\n0x0\n7\n-1\n f \xCE" "b7.50 < 8.00\xCEr Hz \xCE" "bnicht ok\n"
         "#END_OF_TEXT\n0x0\n-1\n#SETYPOS\n1 -0.380000\n#SETMARGINS\n1 17.000000 0.000000\n"
         "\n#SHOWPARA\n0x0\n7\n-1\n \xCE" "b!!\n#END_OF_TEXT\n0x0\n-1\n#SETMARGINS\n1 0.000000 0.000000\n"},
        {"text with one tab stop of kind code 2",
         [](FILE *f) { OliText_TabPrintf(f, 4.0, "a%sb", OLI_TAB); },
         "\n#SHOWPARA\n0x40\n7\n0x2\n2 4\n-1\n a\xCEtb\n#END_OF_TEXT\n0x0\n-1\n"},
    };
    Check_Fixtures(fixtures);
}

// The same writers under form version 334, where text goes into table blocks and a level-1 heading
// into a graphics block. The upward move after each block is part of the expected bytes.
TEST(OliText, FixturesOfTheOldForm)
{
    std::vector<Fixture> fixtures = {
        {"plain paragraph as caption-less text block",
         [](FILE *f) {
             OliWriter_SetVersion(334);
             OliText(f, "abc");
         },
         "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n abc\n#END_OF_TEXT\n#SETYPOS\n1 -0.601133\n"},
        {"underscored text gets an extra line and 0.38 cm",
         [](FILE *f) {
             OliWriter_SetVersion(334);
             // The subscript code costs two things: an additional blank line inside the block and
             // a separate move of -0.38, written ahead of the usual -0.601133.
             OliText(f, "%s", "a\xCE_b\xCEr");
         },
         "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n a\xCE_b\xCEr\n \n#END_OF_TEXT\n#SETYPOS\n1 -0.380000\n"
         "#SETYPOS\n1 -0.601133\n"},
        {"small and large texts as caption blocks",
         [](FILE *f) {
             OliWriter_SetVersion(334);
             // Both texts travel as captions of a table without a body. The counts in the header
             // tell them apart: "0 0 1" for the small one, "1 0 0" for the large one, with moves
             // of -0.85 and -0.90.
             OliTextSmall(f, "klein");
             OliTextLarge(f, "gross");
         },
         "#SHOWTABLE\n 0 0 1\n klein\n 0 0 0 0\n#SETYPOS\n1 -0.850000\n"
         "#SHOWTABLE\n 1 0 0\n gross\n 0 0 0 0\n#SETYPOS\n1 -0.900000\n"},
        {"level-1 heading as graphics block",
         [](FILE *f) {
             OliWriter_SetVersion(334);
             OliHeadings_Init(3, 2, 1);
             // In this form the bookmark text is the bare "1. Ergebnisse", without the \xCE@ that
             // the new form puts in front, and a second bookmark with code 15 and an empty text
             // follows it.
             OliHeading(f, 1, "Ergebnisse");
         },
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.800000\n 7 5\n"
         " 2 0.000000 0.200000 \xAE" "1. Ergebnisse\xAF\n -1\n"
         "#BOOKMARK\n 16\n 1. Ergebnisse\n#BOOKMARK\n 15\n \n#SETYPOS\n1 -0.600000\n"
         "#SETMARGINS\n1 0.000000 0.000000\n#SETYPOS\n1 -0.190000\n"},
    };
    Check_Fixtures(fixtures);
}

// One list of every kind of text the text writers make.
void Write_Mixed_List(FILE *f)
{
    // The form version is left to the caller, so that the same calls can be compared under both
    // versions. The list has to keep a level-1 heading and a plain text, because the 334 check
    // expects a graphics block and a table block.
    OliHeadings_Init(3, 1, 0);
    OliHeading(f, 0, "Titel");
    OliHeading(f, 1, "Eingabe");
    OliHeading(f, 2, "Lasten");
    OliText(f, "Text %d", 1);
    OliTextSmall(f, "klein");
    OliTextLarge(f, "gross");
    OliText_Check(f, "Pruefung", 0);
}

TEST(OliText, FormVersionSelectsTheBlockKind)
{
    Reset_All();
    // No version is set here, so this list shows the form that applies after Reset_All: paragraph
    // blocks, with neither table nor graphics blocks.
    std::string at338 = Written(Write_Mixed_List);
    EXPECT_EQ(at338.find("#SHOWTABLE"), std::string::npos);
    EXPECT_EQ(at338.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(at338.find("#SHOWPARA"), std::string::npos);
    Reset_All();
    OliWriter_SetVersion(334);
    std::string at334 = Written(Write_Mixed_List);
    EXPECT_EQ(at334.find("#SHOWPARA"), std::string::npos);
    EXPECT_NE(at334.find("#SHOWTABLE"), std::string::npos);
    EXPECT_NE(at334.find("#SHOWGRAFIC"), std::string::npos);
}

// Two rules are checked on the raw bytes of both forms: CR and LF occur only as a pair, and a line
// that ends in the reset code has closed its markup.
TEST(OliText, EveryLineEndIsCrLfAndResetLeavesNothingOpen)
{
    for (int version : {338, 334}) {
        Reset_All();
        OliWriter_SetVersion(version);
        std::string bytes = Written([](FILE *f) {
            Write_Mixed_List(f);
            OliText(f, "%s", "\xCE" "bfett\xCE/hoch\xCE_unter\xCEr\nnormal\xCE\\x\xCEr");
            OliProofLine(f, "a", 1.0, "<=", 2.0, 1, "m", "ok", "nein");
        });
        // Without this, an empty result would pass both loops without a single check.
        ASSERT_FALSE(bytes.empty());
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
            }
            // The counterpart of the LF check: a CR must be followed by LF. The test on i + 1
            // comes first, so that the last byte does not lead to a read past the end.
            if (bytes[i] == '\r') {
                ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at " << i;
            }
        }
        // Every line that ends in the reset code leaves no span open.
        size_t start = 0;
        while (start < bytes.size()) {
            size_t end = bytes.find("\r\n", start);
            std::string line = bytes.substr(start, end - start);
            // The size test must come first: for a line of 0 or 1 characters, size() - 2 would
            // wrap around to a huge position and compare would throw.
            if (line.size() >= 2 && line.compare(line.size() - 2, 2, OLI_RESET) == 0) {
                // The position asked about is the line's length, that is, the state behind the
                // final reset code.
                int at = static_cast<int>(line.size());
                for (char code : {'\\', '/', '_', 'u', 'b', 's', 'H'})
                    EXPECT_EQ(OliMarkup_InsideSpan(line.c_str(), code, at), 0) << line;
            }
            start = end + 2;
        }
    }
}

// Code 16 opens a bookmark node and code 17, with an empty text, closes it. A further level-1
// heading has to close the previous node before it opens its own.
TEST(OliText, HeadingBookmarkNodes)
{
    Reset_All();
    std::string got = Written([](FILE *f) {
        OliHeadings_Init(3, 2, 1);
        OliHeading(f, 1, "A");
        OliHeading(f, 1, "B");
        OliHeadings_CloseBookmarks(f);
    });
    // The open node is closed before the second heading moves and reserves.
    std::string second = Crlf("#BOOKMARK\n 17\n \n#SETYPOS\n1 0.254000\n#RESERVE\n 3.000000\n"
                              "#BOOKMARK\n 16\n \xCE@2. B\n");
    EXPECT_NE(got.find(second), std::string::npos) << Visible(got);
    // one close for the second heading, one from CloseBookmarks
    size_t closes = 0;
    for (size_t p = got.find("#BOOKMARK\r\n 17"); p != std::string::npos; p = got.find("#BOOKMARK\r\n 17", p + 1))
        ++closes;
    // Two headings give two closes, not three: heading "A" finds no open node and writes none.
    EXPECT_EQ(closes, 2u);
    // Closing the bookmarks leaves the current number in place. After the switch to unnumbered
    // headings the getter returns a null pointer, not an empty string, so a caller has to test for
    // it.
    EXPECT_STREQ(OliHeading_GetNumber(), "2.");
    OliHeadings_Unnumbered();
    EXPECT_EQ(OliHeading_GetNumber(), nullptr);
}

// A silent heading still raises the counter and puts its number into the bookmark; just the
// visible paragraph is left out. Later headings therefore count on from it.
TEST(OliText, SilentHeadingCountsAndBookmarksButWritesNoText)
{
    Reset_All();
    std::string got = Written([](FILE *f) {
        OliHeadings_Init(3, 2, 1);
        OliHeading_Silent(f, 1, "Still");
    });
    EXPECT_EQ(got.find("#SHOWPARA"), std::string::npos);
    EXPECT_NE(got.find("#BOOKMARK\r\n 16\r\n \xCE@1. Still\r\n"), std::string::npos);
    EXPECT_EQ(OliHeading_GetCounter(1), 1);
}

// A heading title, a paragraph or a one-line text is written whole, also beyond what the
// paragraph layer takes in one call (999 characters), an escape pair never split between its
// pieces.
TEST(OliText, OverlongTitlesAndParagraphsAreWrittenWhole)
{
    Reset_All();
    std::string title(1500, 'T');
    std::string text(400, 'x');
    // The escape pair takes characters 998 and 999, right at the 999-character limit, where a
    // careless cut would separate its two bytes. With 2499 characters the text needs at least
    // three pieces. The literal is split after \xCE because a hex escape would otherwise swallow
    // the following b as another digit.
    std::string long_text = std::string(997, 'y') + "\xCE" "b" + std::string(1500, 'z');
    std::string got = Written([&](FILE *f) {
        OliHeadings_Init(3, 2, 3);
        OliHeading(f, 1, "%s", title.c_str());
        OliText(f, "%s", text.c_str());
        OliText(f, "%s", long_text.c_str());
        OliTextSmall(f, "%s", std::string(1200, 's').c_str());
        OliText_Tab(f, 2.0, std::string(1100, 't').c_str());
    });
    EXPECT_NE(got.find(title + "\r\n"), std::string::npos) << Visible(got.substr(0, 300));
    EXPECT_NE(got.find(std::string(400, 'x') + "\r\n"), std::string::npos);
    // The search is for the text in one run, so the pieces must join without a line end or header
    // between them.
    EXPECT_NE(got.find(long_text), std::string::npos);
    EXPECT_NE(got.find(std::string(1200, 's')), std::string::npos);
    EXPECT_NE(got.find(std::string(1100, 't')), std::string::npos);

    // Many superscripts no longer get lost after the replacement.
    Reset_All();
    // Each \xFD grows from one byte to the five bytes of escape, "/", "2", escape, "r". Twenty of
    // them take the text from 60 to 140 bytes, which the replacement must have room for.
    std::string squares;
    for (int i = 0; i < 20; ++i)
        squares += "m\xFD ";
    got = Written([&](FILE *f) { OliText(f, "%s", squares.c_str()); });
    size_t count = 0;
    for (size_t p = got.find("\xCE/2\xCEr"); p != std::string::npos; p = got.find("\xCE/2\xCEr", p + 1))
        ++count;
    EXPECT_EQ(count, 20u);
}

TEST(OliText, MarkupReplaceCutsAtWholeEscapePairs)
{
    char text[8] = "ab\xFD";
    OliMarkup_Replace(text, "\xFD", OLI_SUPER "2" OLI_RESET, 7);
    // "ab" + ESC "/" "2" ESC "r" is 7 bytes; with size 7 it is cut to 6, which would end
    // on a lone escape byte: the cut drops it.
    EXPECT_STREQ(text, "ab\xCE/2");
    // The reset that ends the superscript would also end the surrounding bold, so the replacement
    // opens bold again behind it. In the first case above there is no bold, and nothing is added.
    char bold[32] = "\xCE" "bx\xFDy\xCEr";
    OliMarkup_Replace(bold, "\xFD", OLI_SUPER "2" OLI_RESET, sizeof bold);
    EXPECT_STREQ(bold, "\xCE" "bx\xCE/2\xCEr\xCE" "by\xCEr");
    // The position counts bytes, escape codes included. Byte 5 is the "y" behind the reset, so
    // bold is off; in the next line byte 3 is the "y" of a span that was never closed.
    EXPECT_EQ(OliMarkup_InBold("\xCE" "bx\xCEry", 5), 0);
    EXPECT_EQ(OliMarkup_InBold("\xCE" "bxy", 3), 1);
    EXPECT_EQ(OliTrimmedLength("ab  "), 2);
}

TEST(OliText, RelationsAndComparisons)
{
    // The relation is taken from the rounded numbers: at two decimals 1.004 becomes 1.00 and
    // equals the limit, while 1.006 becomes 1.01 and exceeds it. Unlike the proof line texts, this
    // function adds no digits.
    EXPECT_EQ(OliRelation(1.004, 1.0, 2), '=');
    EXPECT_EQ(OliRelation(1.006, 1.0, 2), '>');
    EXPECT_EQ(OliRelation(0.99, 1.0, 2), '<');
    // 0.99 lies within 0.02 of the limit and gets the character 0xF7; 0.90 is 0.10 away and stays
    // "<". The cast is needed because char may be signed, and 0xF7 would then compare as a
    // negative number.
    EXPECT_EQ(static_cast<unsigned char>(OliRelation_Tol(0.99, 1.0, 2, 0.02)), 0xF7);
    EXPECT_EQ(OliRelation_Tol(0.90, 1.0, 2, 0.02), '<');
    // The fifth argument selects the value repeated behind the arrow: here 0 repeats the first
    // number and 3 the second. When the first number is the larger one, as in 1.2 > 1.0, selector
    // 0 appends nothing.
    EXPECT_STREQ(OliCompare_Text(0.9, 1.0, 2, 0.0, 0, "u", "-"), "0.90 - < 1.00 -  \x88 u = 0.90 -");
    EXPECT_STREQ(OliCompare_Text(0.9, 1.0, 2, 0.0, 3, "x", nullptr), "0.90 < 1.00  \x88 x = 1.00 ");
    EXPECT_STREQ(OliCompare_Text(1.2, 1.0, 1, 0.0, 0, "x", nullptr), "1.2 > 1.0");
    char out[OLI_TEXT_SIZE];
    EXPECT_EQ(OliProofLine_Text("w", 12.0, "<=", 10.0, 1, out), 0);
    EXPECT_STREQ(out, "12.0 > 10.0  \x88  w = 10.0");
}

// A rule text that is none of the six fails in both writers: a check that cannot be decided is
// never reported as holding ("1.2 == 1.0" is no known rule).
TEST(OliText, UnknownRulesFailInBothProofLineWriters)
{
    char out[OLI_TEXT_SIZE];
    const char *const rules[] = {"??", "==", "", "=", nullptr};
    for (const char *rule : rules) {
        // The null rule needs a substitute text for the message, since streaming a null char
        // pointer is undefined.
        EXPECT_EQ(OliProofLine_Text("w", 1.2, rule, 1.0, 1, out), 0) << (rule ? rule : "(none)");
        EXPECT_STREQ(out, "1.2 > 1.0  \x88  w = 1.0");
        // 9.0 is below 10.0 and would hold under "<=", yet an unknown rule still gives 0. A null
        // output buffer is accepted, and so is a null file in the next call; the verdict is
        // returned all the same.
        EXPECT_EQ(OliProofLine_Text("w", 9.0, rule, 10.0, 1, nullptr), 0);
        EXPECT_EQ(OliProofLine(nullptr, "w", 9.0, rule, 10.0, 1, "m", "ok", "nicht ok"), 0);
    }
}

// Huge values keep their relation and limit (exponent form beyond 1e15); values that are no
// finite number print what they are, never "nan" or "inf", and no rule holds for a NaN.
TEST(OliText, HugeAndNonFiniteValuesInProofLines)
{
    const std::string inf(1, '\xEC');
    struct Case {
        double value, limit;
        const char *rule;
        int holds;
        std::string text;
    } cases[] = {
        {1e300, 1.0, "<=", 0, "1.00e+300 > 1.00  \x88  w = 1.00"},
        {-1e300, 1.0, "<=", 1, "-1.00e+300 < 1.00"},
        {2e15, 1e15, ">=", 1, "2.00e+15 > 1.00e+15"},
        {999999999999999.0, 1.0, ">", 1, "999999999999999.00 > 1.00"},
        {NAN, 1.0, "<=", 0, "n.e. ? 1.00  \x88  w = 1.00"},
        {NAN, 1.0, ">=", 0, "n.e. ? 1.00  \x88  w = 1.00"},
        {INFINITY, 1.0, "<=", 0, inf + " > 1.00  \x88  w = 1.00"},
        {-INFINITY, 1.0, "<=", 1, "-" + inf + " < 1.00"},
        {0.5, INFINITY, "<", 1, "0.50 < " + inf},
    };
    // The exponent form is chosen for each number by itself: 1e300 gets it while its limit stays
    // "1.00". 1e15 already has it, 999999999999999 does not. A NaN fails both "<=" and ">=", but
    // minus infinity does hold against an upper limit. Both writers must return the same verdict.
    for (const Case &c : cases) {
        char out[OLI_TEXT_SIZE];
        EXPECT_EQ(OliProofLine_Text("w", c.value, c.rule, c.limit, 2, out), c.holds) << c.value;
        EXPECT_EQ(std::string(out), c.text) << c.value;
        EXPECT_EQ(OliProofLine(nullptr, "w", c.value, c.rule, c.limit, 2, "", "", ""), c.holds);
    }
    EXPECT_STREQ(OliCompare_Text(1e300, 2e300, 1, 0.0, 0, "x", "m"),
                 "1.0e+300 m < 2.0e+300 m  \x88 x = 1.0e+300 m");
    EXPECT_STREQ(OliCompare_Text(NAN, 2.0, 1, 0.0, 0, nullptr, nullptr), "n.e. ? 2.0");
    EXPECT_EQ(OliRelation(NAN, 1.0, 2), '?');
    EXPECT_EQ(OliRelation(1.0, NAN, 2), '?');
    // A tolerance does not rescue a NaN: the relation remains "?".
    EXPECT_EQ(OliRelation_Tol(NAN, 1.0, 2, 0.5), '?');
    EXPECT_EQ(OliRelation(INFINITY, 1.0, 2), '>');
}

// A printed relation is true of the printed numbers, and a verdict follows the values: where
// the decimals asked for print two different values alike, the digits that tell them apart are
// added (7.96 < 8 holds, and one decimal would print "8.0 = 8.0").
TEST(OliText, PrintedRelationsAreTrueOfThePrintedNumbers)
{
    char out[OLI_TEXT_SIZE];
    EXPECT_EQ(OliProofLine_Text("a", 7.96, "<", 8.0, 1, out), 1);
    EXPECT_STREQ(out, "7.96 < 8.00");
    EXPECT_EQ(OliProofLine_Text("a", 8.04, "<=", 8.0, 1, out), 0);
    EXPECT_STREQ(out, "8.04 > 8.00  \x88  a = 8.00");
    // Equal values have no digit that tells them apart, so the three decimals asked for are kept
    // and "=" is printed.
    EXPECT_EQ(OliProofLine_Text("a", 8.0, "<=", 8.0, 3, out), 1);
    EXPECT_STREQ(out, "8.000 = 8.000");
    // 7.99951 and 8.0004 both print as 8.000 at three decimals.
    EXPECT_STREQ(OliCompare_Text(7.99951, 8.0004, 3, 0.0, 0, nullptr, nullptr), "7.9995 < 8.0004");
    EXPECT_STREQ(OliCompare_Text(8.0004, 7.99951, 3, 0.0, 0, nullptr, nullptr), "8.0004 > 7.9995");
    // Every relation read back from the text agrees with the values, over near-limit values.
    for (int i = -50; i <= 50; ++i) {
        // The values run from 7.99915 to 8.00085. Up to 29 steps from the limit (0.000493) they
        // would print as 8.000 at three decimals, so extra digits are needed; i = 0 is the one
        // true equality.
        const double value = 8.0 + i * 1.7e-5, limit = 8.0;
        EXPECT_EQ(OliProofLine_Text("a", value, "<=", limit, 3, out), value <= limit ? 1 : 0);
        double shown_value = 0, shown_limit = 0;
        char relation = 0;
        // The blank before %c skips the space, so the relation sign itself is read. Whatever a
        // failed line appends behind the limit is ignored after the three conversions.
        ASSERT_EQ(std::sscanf(out, "%lf %c %lf", &shown_value, &relation, &shown_limit), 3) << out;
        const char printed = shown_value == shown_limit ? '=' : shown_value > shown_limit ? '>' : '<';
        EXPECT_EQ(relation, printed) << out;
    }
}

// A value that prints as zero carries no minus ("-0.000" reads as a value below zero); where the
// limit is zero itself the decimals grow until the value's own digits show.
TEST(OliText, ZeroFromBelowPrintsWithoutMinus)
{
    char out[OLI_TEXT_SIZE];
    const struct {
        double value, limit;
        const char *text;
    } cases[] = {
        {-0.0, 1.0, "0.000 < 1.000"},
        {-0.0004, 1.0, "0.000 < 1.000"},
        {-1e-12, 1.0, "0.000 < 1.000"},
        {-0.0, 0.0, "0.000 = 0.000"},
        {-0.0004, 0.0, "-0.0004 < 0.0000"},
        {-1.5, 1.0, "-1.500 < 1.000"},
    };
    for (const auto &c : cases) {
        // Compare the two cases with -0.0004: against 1.0 three decimals tell the numbers apart
        // and the value prints as "0.000"; against 0.0 both would print alike, so a fourth decimal
        // is added and the minus appears with it.
        EXPECT_EQ(OliProofLine_Text("w", c.value, "<=", c.limit, 3, out), 1) << c.value;
        EXPECT_STREQ(out, c.text) << c.value;
    }
    EXPECT_STREQ(OliCompare_Text(1.0, -0.0002, 3, 0.0, 0, nullptr, nullptr), "1.000 > 0.000");
}

TEST(OliText, CharactersPerLineAndYSlots)
{
    Reset_All();
    EXPECT_EQ(OliCharsPerLine(4), 96);
    // A style number outside the known ones gives the same count as style 4.
    EXPECT_EQ(OliCharsPerLine(99), 96);
    // The left margin takes its share of the 17 cm line: at 8.5 cm half remains, and 96 becomes
    // 48.
    oli_margin_left_cm = 8.5f;
    EXPECT_EQ(OliCharsPerLine(4), 48);
    // 125 * 8.5 / 17 = 62.5 rounds away from zero
    EXPECT_EQ(OliCharsPerLine(3), 63);
    Reset_All();
    std::string got = Written([](FILE *f) {
        // There are ten slots, 0 to 9. When they are taken, storing returns -1; restoring slot 3
        // frees it, and the next store gets it back.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(OliYSlot_Store(f), i);
        EXPECT_EQ(OliYSlot_Store(f), -1);
        OliYSlot_Restore(f, 3);
        EXPECT_EQ(OliYSlot_Store(f), 3);
        OliYSlot_Restore(f, 12);
    });
    EXPECT_NE(got.find(Crlf("#RESTOREYPOS\n 3\n#STOREYPOS\n 3\n")), std::string::npos);
    EXPECT_EQ(OliYSlot_Store(nullptr), -1);
}

TEST(OliText, VersionLine)
{
    QTemporaryDir exec;
    ASSERT_TRUE(QDir(exec.path()).mkpath("prog"));
    std::string path = exec.filePath("prog/VERSION").toStdString();
    ::setenv("EXEC", exec.path().toLocal8Bit().constData(), 1);
    // The reset follows each change of EXEC, here and at the end of the test, so that the lookups
    // work with the new setting.
    WKE_Env_Reset();
    struct Case {
        const char *content;
        const char *version;
    } cases[] = {
        {"3.2.10\nPatch <11\n", "3.2.11"},
        {"3.2.10\r\nPatch <11 und <12\r\n", "3.2.12"},
        {"3.2.10\nohne Marke\n", "3.2.10"},
        {"3.2.10", "3.2.10"},
        {"1\n<99\n", "1"},
    };
    // The first line holds the version, and a "<n" mark on the second replaces its last part:
    // "3.2.10" with "<11" gives "3.2.11". Of two marks the later one, 12, counts. Without a mark,
    // or for a version without dots such as "1", the first line stands as it is.
    for (const Case &c : cases) {
        // Binary mode keeps the \r\n of the second case as written, and each round replaces the
        // previous content. The file is closed before the reader opens it, otherwise buffered text
        // could be absent.
        FILE *f = std::fopen(path.c_str(), "wb");
        std::fputs(c.content, f);
        std::fclose(f);
        const char *v = Read_Program_Version_File("prog");
        ASSERT_NE(v, nullptr);
        EXPECT_STREQ(v, c.version) << c.content;
    }
    EXPECT_EQ(Read_Program_Version_File("fehlt"), nullptr);

    Reset_All();
    std::string got = Written([](FILE *f) { OliVersionLine(f, "deck61"); });
    // "DECK61 Version: ???" has 19 characters: 0 + 17 + 1 - 0.13333 * 19 = 15.46673 cm
    EXPECT_EQ(got, Crlf("#SETMARGINS\n1 15.466730 0.000000\n\n#SHOWPARA\n0x0\n3\n-1\n DECK61 Version: ???\n"
                        "#END_OF_TEXT\n0x0\n-1\n#SETMARGINS\n1 0.000000 0.000000\n"));
    ::unsetenv("EXEC");
    WKE_Env_Reset();
}

TEST(OliText, NullFileWritesNothingAndDoesNotFail)
{
    Reset_All();
    OliHeadings_Init(3, 1, 0);
    OliHeading(nullptr, 1, "x");
    OliHeading(nullptr, -1, "x");
    OliText(nullptr, "x");
    OliText_Check(nullptr, "x", 0);
    OliText_Tab(nullptr, 2.0, "x");
    // The return value does not depend on the file: three characters give 4 even when nothing is
    // written.
    EXPECT_EQ(OliTextSmall(nullptr, "abc"), 4);
    OliTextLarge(nullptr, "x");
    OliVersionLine(nullptr, "x");
    OliProofLine(nullptr, "x", 1, "<", 2, 1, "", "", "");
    OliMoveLines(nullptr, 2);
    OLI_setBookmark(nullptr, 16, "x");
    EXPECT_EQ(OliPara_State(), 0);
    // A heading sent to a null file is not counted either, so later numbers do not shift.
    EXPECT_EQ(OliHeading_GetCounter(1), 0);
}

TEST(OliLayout, KeywordForms)
{
    Reset_All();
    std::string got = Written([](FILE *f) {
        OLI_setFlags(f, 896);
        OLI_setLayout(f, 4115);
        OLI_setYPositionCM(f, 4, 0.0f);
        OLI_setMarginsCM(f, 1, 1.5f, 0.0f);
        // The line break inside the bookmark text becomes a blank, because the text has to stay on
        // one line of the output.
        OLI_setBookmark(f, 0, "Zeile 1\nZeile 2");
        OLI_setConvertionFlags(f, 1);
    });
    EXPECT_EQ(got, Crlf("#SETFLAGS\n 896\n\n#SETLAYOUT\n 4115\n#SETYPOS\n4 0.000000\n"
                        "#SETMARGINS\n1 1.500000 0.000000\n#BOOKMARK\n 0\n Zeile 1 Zeile 2\n"
                        "#SETCONVERSION\n 1\n"));
    // Escape codes have no length: "a", "c" and "d" count, the bold, reset and braced codes do
    // not. In the next line the brace is never closed, and everything from its escape on counts as
    // nothing.
    EXPECT_EQ(MT_String_Length("a\xCE" "bc\xCE{C 1 255 0 0}d\xCEr"), 3);
    EXPECT_EQ(MT_String_Length("a\xCE{offen"), 1);
    char out[FORMAT_NUMBER_SIZE];
    EXPECT_STREQ(formatNumber(3.14159, 0, 7, 0, 2, out), "   3.14");
    // A value that rounds to zero loses its minus and is still padded to the full width of 6.
    EXPECT_STREQ(formatNumber(-0.001, 0, 6, 0, 2, out), "  0.00");
    EXPECT_STREQ(formatNumber(12.5, 16, 4, 0, 0, out), "  13");
    // 0.125 and -2.5 are exact in binary, so they are true ties. They round away from zero, to
    // 0.13 and -3, where rounding to even would give 0.12 and -2. The width of 1 is a minimum and
    // cuts nothing.
    EXPECT_STREQ(formatNumber(0.125, 0, 1, 0, 2, out), "0.13");
    EXPECT_STREQ(formatNumber(-2.5, 0, 1, 0, 0, out), "-3");
    // The largest double below a half stays below it (adding 0.5 in doubles would give 1).
    EXPECT_STREQ(formatNumber(0.49999999999999994, 0, 1, 0, 0, out), "0");
    EXPECT_STREQ(formatNumber(-0.49999999999999994, 0, 1, 0, 0, out), "0");
    EXPECT_STREQ(formatNumber(0.5, 0, 1, 0, 0, out), "1");
    // A width beyond the buffer is limited to FORMAT_NUMBER_SIZE - 1 characters, which leaves room
    // for the terminating zero.
    EXPECT_EQ(std::strlen(formatNumber(1.0, 0, 100000, 0, 2, out)), static_cast<size_t>(FORMAT_NUMBER_SIZE - 1));
}

}  // namespace
}  // namespace olitext_test
