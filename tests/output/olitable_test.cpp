// Column tables, key/value tables, footnotes and tab lines.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "oli_fixture.h"

namespace olitable_test {

using namespace olitest;

namespace {

struct Columns {
    OliTabelleColumn *c = nullptr;
    explicit Columns(int n) { OliTabelle_AllocColumns(n, &c); }
    ~Columns() { OliTabelle_AllocColumns(0, &c); }
};

void Set(OliTabelleColumn &c, const char *title, const char *unit, int width, int decimals,
         const void *values)
{
    std::strcpy(c.title, title);
    std::strcpy(c.unit, unit);
    c.width = width;
    c.decimals = decimals;
    c.values = values;
}

// The body lines of a written table: from the line after the header to "#END_OF_TEXT".
std::vector<std::string> Body(const std::string &bytes, int header_lines)
{
    std::vector<std::string> lines;
    size_t p = bytes.find("#SHOWTABLE");
    for (size_t start = p; start != std::string::npos && start < bytes.size();) {
        size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    std::vector<std::string> body;
    for (size_t i = static_cast<size_t>(header_lines); i < lines.size() && lines[i] != "#END_OF_TEXT"; ++i)
        body.push_back(lines[i]);
    return body;
}

TEST(OliTabelle, OneColumnOneRow)
{
    Reset_All();
    Columns cols(1);
    std::string got = Written([&](FILE *f) {
        OliTabelle(f, 1, 1, cols.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    });
    // width 4; title "Nr" centred at 1, the empty unit at 2; row number 1 right-aligned
    EXPECT_EQ(Visible(got), Visible(Crlf("#SETYPOS\n1 0.100000\n#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0\n"
                                         "  \xCErNr\n   \xCEr\n    1\n#END_OF_TEXT\n#SETYPOS\n1 -0.400000\n")));
}

TEST(OliTabelle, HeaderWithGroupsUnitsAndTabStops)
{
    Reset_All();
    Columns cols(3);
    const double a[] = {1.5, -2.25};
    const double b[] = {10.0, 20.0};
    Set(cols.c[0], "Nr", "ZZ", 2, 1, nullptr);
    Set(cols.c[1], "M", "kNm", 6, 2, a);
    std::strcpy(cols.c[1].group, "Schnitt");
    Set(cols.c[2], "-V", "kN", 5, 0, b);
    std::strcpy(cols.c[2].group, "=");
    const int captions_n[] = {0, 1, 0};
    const char *captions[] = {"Tabelle 1"};
    std::string got = Written([&](FILE *f) {
        OliTabelle(f, 3, 2, cols.c, nullptr, nullptr, 0, OLI_TAB_NO_YMOVES | OLI_TAB_OPTION2,
                   captions_n, captions, 0, nullptr);
    });
    // widths (the title counts 1 more in every column but the first, the unit 1 more):
    //   col 0: max(2, 2, 0 + 1) = 2; col 1: max(6, 1 + 1, 3 + 1) = 6; col 2: max(5, 1 + 1, 2 + 1) = 5
    // starts 0, 3, 10; group "Schnitt" (7) over 3..15 at 3 + round(2.5) = 6, padded to 15;
    // title "M" at 3 + round(2.5) = 6 (the decimals rule gives 9 - 2 - 1 = 6 too); "-V" left
    // after one blank at 11; units: "" at 1, "kNm" at 3 + round(1.5) = 5 (rule: 4), "kN" at
    // 10 + round(1.5) = 12. Each header line is written after the line's leading blank.
    std::string expected =
        "#SHOWTABLE\n 0 1 0\n Tabelle 1\n 2 1 -1 -1 2 0 0 0 0 0 0 0 2\n 3.000000 10.000000\n"
        "       \xCErSchnitt  \n"
        " \xCErNr    \xCErM    \xCErV\n"
        "  \xCEr    \xCErkNm    \xCErkN\n"
        "  1   1.50    10\n"
        "  2  -2.25    20\n"
        "#END_OF_TEXT\n";
    EXPECT_EQ(Visible(got), Visible(Crlf(expected)));
}

TEST(OliTabelle, SpecialValuesAndSums)
{
    Reset_All();
    Columns cols(2);
    const double v[] = {2e100, 3e100, 1e100, -2e100, -3e100, -1e100, 1.5};
    Set(cols.c[0], "Nr", "ZZ", 4, 0, nullptr);
    Set(cols.c[1], "Wert", "kN", 6, 2, v);
    cols.c[1].sum = 1;
    std::string got = Written([&](FILE *f) {
        OliTabelle(f, 2, 7, cols.c, nullptr, nullptr, 0, OLI_TAB_NO_YMOVES, nullptr, nullptr, 0, nullptr);
    });
    std::vector<std::string> body = Body(got, 6);
    const std::vector<std::string> expected = {
        "    1  n.e. ",  "    2   auto",    "    3     \xEC ",  "    4    ---",
        "    5       ", "    6    -\xEC ", "    7   1.50",
        "    \xB2  n.e.  \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }",
    };
    EXPECT_EQ(body, expected) << Visible(got);

    // A sum that skips the "---" and blank markers.
    Reset_All();
    Columns sum(2);
    const double w[] = {1.25, 2.5, -2e100, -3e100};
    Set(sum.c[0], "Wert", "m", 6, 2, w);
    sum.c[0].sum = 1;
    Set(sum.c[1], "-Text", "TXT", 4, 0, "ab\0\0cd\0\0ef\0\0gh\0");
    got = Written([&](FILE *f) {
        OliTabelle(f, 2, 4, sum.c, nullptr, nullptr, 0, OLI_TAB_NO_YMOVES, nullptr, nullptr, 0, nullptr);
    });
    body = Body(got, 6);
    ASSERT_EQ(body.size(), 5u) << Visible(got);
    EXPECT_EQ(body[0], "   1.25  ab  ");
    // the text column is 5 wide ("Text" + 1): the sigma stands second in its blanks
    EXPECT_EQ(body[4], "   3.75  \xB2    \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }");

    // A column factor scales the numbers, never the markers: "n.e." stays "n.e." in the sum,
    // and the sum of the numbers is 10 x (1.25 + 2.5) = 37.50.
    for (const bool with_not_given : {true, false}) {
        Reset_All();
        Columns scaled(2);
        const double u[] = {1.25, 2.5, with_not_given ? 2e100 : -2e100};
        Set(scaled.c[0], "Nr", "ZZ", 4, 0, nullptr);
        Set(scaled.c[1], "Wert", "kN", 8, 2, u);
        scaled.c[1].factor = 10.0;
        scaled.c[1].sum = 1;
        got = Written([&](FILE *f) {
            OliTabelle(f, 2, 3, scaled.c, nullptr, nullptr, 0, OLI_TAB_NO_YMOVES, nullptr, nullptr, 0, nullptr);
        });
        body = Body(got, 6);
        ASSERT_EQ(body.size(), 4u) << Visible(got);
        EXPECT_EQ(body[3].substr(0, 14), with_not_given ? "    \xB2    n.e. " : "    \xB2    37.50") << Visible(got);
    }
}

// Values that are no finite number print as the markers of the same meaning ("n.e.", the
// infinity sign), also where the column factor makes them infinite; a sum with them likewise.
TEST(OliTabelle, NonFiniteValuesPrintWhatTheyAre)
{
    Reset_All();
    Columns cols(2);
    const double v[] = {NAN, INFINITY, -INFINITY, 1e308, 1.5};
    Set(cols.c[0], "Nr", "ZZ", 4, 0, nullptr);
    Set(cols.c[1], "Wert", "kN", 6, 2, v);
    cols.c[1].factor = 10.0;  // 1e308 x 10 is infinite
    cols.c[1].sum = 1;
    std::string got = Written([&](FILE *f) {
        OliTabelle(f, 2, 5, cols.c, nullptr, nullptr, 0, OLI_TAB_NO_YMOVES, nullptr, nullptr, 0, nullptr);
    });
    std::vector<std::string> body = Body(got, 6);
    const std::vector<std::string> expected = {
        "    1  n.e. ", "    2     \xEC ", "    3    -\xEC ", "    4     \xEC ", "    5  15.00",
        "    \xB2  n.e.  \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }",
    };
    EXPECT_EQ(body, expected) << Visible(got);
    EXPECT_EQ(got.find("nan"), std::string::npos);
    EXPECT_EQ(got.find("inf"), std::string::npos);
}

TEST(OliTabelle, ThinningKeepsFirstExtremesAndLast)
{
    Reset_All();
    Columns cols(2);
    const double v[] = {1, 3, 2, -1};
    Set(cols.c[0], "Nr", "ZZ", 4, 0, nullptr);
    Set(cols.c[1], "x", "m", 4, 0, v);
    std::string got = Written([&](FILE *f) {
        OliTabelle(f, 2, 4, cols.c, nullptr, nullptr, 0, OLI_TAB_NO_YMOVES | OLI_TAB_THIN, nullptr, nullptr, 0, nullptr);
    });
    std::vector<std::string> body = Body(got, 6);
    // Row 1 first, row 2 the maximum and a local extreme, rows 3 and 4 the sign change from 2 to
    // -1 (the last pair of rows), row 4 the minimum and last.
    const std::vector<std::string> expected = {"    1    1", "    2    3", "    3    2", "    4   -1"};
    EXPECT_EQ(body, expected) << Visible(got);
}

TEST(OliTabelle, MarksExtremesReverseAndRules)
{
    Reset_All();
    Columns cols(1);
    const double v[] = {4.0, -7.0, 2.0};
    Set(cols.c[0], "x", "m", 5, 1, v);
    cols.c[0].first_mark = 1;    // maximum underlined
    cols.c[0].second_mark = -1;  // minimum bold
    const int rules[] = {1, 1, 1};
    std::string got = Written([&](FILE *f) {
        OliTabelle(f, 1, 3, cols.c, nullptr, rules, 0, OLI_TAB_NO_YMOVES | OLI_TAB_REVERSE | OLI_TAB_NO_UNITS,
                   nullptr, nullptr, 0, nullptr);
    });
    std::vector<std::string> body = Body(got, 4);
    const std::vector<std::string> expected = {
        "   2.0 \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }",
        " \xCE" "b -7.0\xCEr \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }",
        " \xCEu  4.0\xCEr",
    };
    EXPECT_EQ(body, expected) << Visible(got);
    EXPECT_NE(got.find(" 1 0 -1 -1 0\r\n"), std::string::npos);

    // Extreme selector 999: the largest value of all numeric columns in bold.
    Reset_All();
    Columns two(2);
    const double a[] = {1.0, 9.0};
    const double b[] = {9.0, 3.0};
    Set(two.c[0], "a", "m", 4, 0, a);
    Set(two.c[1], "b", "m", 4, 0, b);
    got = Written([&](FILE *f) {
        OliTabelle(f, 2, 2, two.c, nullptr, nullptr, 999, OLI_TAB_NO_YMOVES, nullptr, nullptr, 0, nullptr);
    });
    body = Body(got, 6);
    // a ties with b's 9 in row 0: the first column wins, so only a's cell is bold
    const std::vector<std::string> marked = {"    1    9", " \xCE" "b   9\xCEr    3"};
    EXPECT_EQ(body, marked) << Visible(got);
}

TEST(OliTabelle, FootnotesAreMarkedAndListed)
{
    Reset_All();
    EXPECT_EQ(OliTabelle_AddFootnote(7, "1)", "gemessen"), 1);
    EXPECT_EQ(OliTabelle_AddFootnote(8, "1)", "doppelt"), 0);
    EXPECT_EQ(OliTabelle_FootnoteCount(), 1);
    Columns cols(1);
    const double v[] = {2.0, 3.0};
    const int keys[] = {0, 7};
    Set(cols.c[0], "x", "m", 4, 1, v);
    cols.c[0].footnote_keys = keys;
    std::string got = Written([&](FILE *f) {
        OliTabelle(f, 1, 2, cols.c, nullptr, nullptr, 0, OLI_TAB_NO_YMOVES, nullptr, nullptr, 0, nullptr);
    });
    // width 4 + 2 for the mark; the number loses two leading characters
    std::vector<std::string> body = Body(got, 5);
    const std::vector<std::string> expected = {"  2.0  ", "  3.0\xCE/1)\xCEr"};
    EXPECT_EQ(body, expected) << Visible(got);
    EXPECT_EQ(OliTabelle_FootnoteUses(0), 1);
    EXPECT_NE(got.find(Crlf("#END_OF_TEXT\n#RESERVE\n 0.286000\n#SETYPOS\n1 -0.114000\n"
                            "\n#SHOWPARA\n0x0\n3\n-1\n \xCE/1)\xCEr gemessen\n#END_OF_TEXT\n0x0\n-1\n"
                            "#SETYPOS\n1 0.228000\n#SETMARGINS\n1 0.000000 0.000000\n")),
              std::string::npos)
        << Visible(got);

    // A footnote's text is listed whole, however long.
    OliTabelle_ClearFootnotes();
    const std::string long_note = "gemessen an " + std::string(300, 'p') + " Stellen";
    EXPECT_EQ(OliTabelle_AddFootnote(7, "1)", long_note.c_str()), 1);
    got = Written([&](FILE *f) {
        OliTabelle(f, 1, 2, cols.c, nullptr, nullptr, 0, OLI_TAB_NO_YMOVES, nullptr, nullptr, 0, nullptr);
    });
    EXPECT_NE(got.find(" \xCE/1)\xCEr " + long_note + "\r\n"), std::string::npos) << Visible(got);
}

TEST(OliTabelle, CellsKeepPercentSignsAndLongTextsWrap)
{
    Reset_All();
    Columns cols(1);
    char texts[2][6] = {"5 %", "ab"};
    Set(cols.c[0], "Text", "TXT", 6, 0, texts);
    std::string got = Written([&](FILE *f) {
        OliTabelle(f, 1, 2, cols.c, nullptr, nullptr, 0, OLI_TAB_NO_YMOVES | OLI_TAB_NO_UNITS, nullptr, nullptr, 0, nullptr);
    });
    std::vector<std::string> body = Body(got, 4);
    const std::vector<std::string> expected = {"  5 %  ", "  ab   "};
    EXPECT_EQ(body, expected) << Visible(got);

    // Huge widths and long texts stay inside the bounded buffers.
    Reset_All();
    Columns big(2);
    std::vector<char> text(3000, 'y');
    text[2999] = '\0';
    const double v[] = {1.0};
    Set(big.c[0], "t", "TXT", 100000, 3000, text.data());
    Set(big.c[1], "v", "m", 100000, 2, v);
    got = Written([&](FILE *f) {
        OliTabelle(f, 2, 1, big.c, nullptr, nullptr, 0, OLI_TAB_NO_YMOVES, nullptr, nullptr, 0, nullptr);
    });
    body = Body(got, 6);
    // 2 999 characters continued over lines of the column's 254, never replaced or cut.
    ASSERT_EQ(body.size(), 12u);
    std::string shown;
    for (const std::string &line : body) {
        EXPECT_EQ(line.find("?????"), std::string::npos);
        EXPECT_LE(line.size(), 2u * (OLI_MAX_COLUMN_WIDTH + 1) + 8);
        const size_t y = line.find('y');
        shown += line.substr(y, line.find_last_of('y') - y + 1);
    }
    EXPECT_EQ(shown, std::string(2999, 'y'));
}

// A text cell wider than its column continues over lines within the column: every word in
// its order, no line of the column wider than the column, the other cells of the row blank on
// the continuation lines (the table: a TXT column of width 20, 715 words of 5 004
// characters, and one of 62 characters).
TEST(OliTabelle, LongTextCellsWrapWithinTheirColumn)
{
    Reset_All();
    std::string words;
    for (int i = 0; i < 715; ++i)
        words += (i ? " w" : "w") + std::to_string(100000 + i).substr(1);
    ASSERT_EQ(words.size(), 5004u);
    const std::string sixty_two = "Brettschichtholz GL 24h nach EN 14080 in Nutzungsklassen 1 + 2";
    ASSERT_EQ(sixty_two.size(), 62u);
    std::vector<char> texts(2 * 5010, '\0');
    std::memcpy(texts.data(), words.c_str(), words.size());
    std::memcpy(texts.data() + 5010, sixty_two.c_str(), sixty_two.size());
    const double v[] = {1.5, 2.5};
    Columns cols(2);
    Set(cols.c[0], "-Text", "TXT", 20, 5010, texts.data());
    Set(cols.c[1], "v", "m", 6, 2, v);
    const std::string got = Written([&](FILE *f) {
        OliTabelle(f, 2, 2, cols.c, nullptr, nullptr, 0, OLI_TAB_NO_YMOVES, nullptr, nullptr, 0, nullptr);
    });
    const std::vector<std::string> body = Body(got, 6);
    ASSERT_GE(body.size(), 2u);
    std::vector<std::string> first_words, second_words;
    int value_lines = 0;
    for (const std::string &line : body) {
        EXPECT_EQ(line.find("?????"), std::string::npos);
        // The text column: two blanks and 19 characters of text.
        const std::string column = line.substr(0, 21);
        EXPECT_EQ(line.substr(21).find_first_not_of(" 0123456789."), std::string::npos) << line;
        const bool has_value = line.find("1.50") != std::string::npos || line.find("2.50") != std::string::npos;
        value_lines += has_value;
        std::vector<std::string> &into = value_lines <= 1 ? first_words : second_words;
        for (size_t at = 0; (at = column.find_first_not_of(' ', at)) != std::string::npos;) {
            const size_t end = column.find(' ', at);
            into.push_back(column.substr(at, end - at));
            at = end;
        }
    }
    EXPECT_EQ(value_lines, 2);  // each value once, on its row's first line
    std::string rejoined;
    for (const std::string &w : first_words)
        rejoined += (rejoined.empty() ? "" : " ") + w;
    EXPECT_EQ(rejoined, words);
    rejoined.clear();
    for (const std::string &w : second_words)
        rejoined += (rejoined.empty() ? "" : " ") + w;
    EXPECT_EQ(rejoined, sixty_two);
}

TEST(OliTabelle, ReinforcementCells)
{
    Reset_All();
    const OliRebarRow rows[] = {{4, 3, 0}, {2, 7, 2}, {-1, 0, 0}, {0, 3, 0}, {3, 12, 0}, {3, -1, 0}};
    OliTabelleColumn c;
    std::strcpy(c.unit, "GEW");
    struct Case {
        int row;
        int underline;
        const char *cell;
    } cases[] = {
        // "4 <diameter> 12" prints 6 characters: 4 blanks to the width of 10
        {0, 0, "     \xCE" "b4 \x8C 12\xCEr"},
        {0, 1, "     \xCE" "b\xCEu4 \x8C 12\xCEr"},
        {1, 0, " \xCE" "b2 \x8C 25 2er Bnd.\xCEr"},
        {2, 0, "      ---  "},
        {3, 0, "           "},
        {4, 0, "           "},  // diameter index beyond the bar table
        {5, 0, "           "},
    };
    char out[OLI_CELL_SIZE];
    for (const Case &k : cases) {
        OliTabelle_CellText(&c, rows, k.row, 10, 10, 0, 1.0, k.underline, 0, out, 0);
        EXPECT_EQ(Visible(out), Visible(k.cell)) << k.row;
    }
}

TEST(OliTabelle, NullFileAndEmptyTablesWriteNothing)
{
    Reset_All();
    Columns cols(1);
    OliTabelle(nullptr, 1, 1, cols.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    std::string got = Written([&](FILE *f) {
        OliTabelle(f, 0, 1, cols.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
        OliTabelle(f, 1, 0, cols.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
        OliKeyValueTable(f, 0, 1, nullptr);
        OliTabLine_Cell(f, "ohne Zeile");
    });
    EXPECT_EQ(got, "");
    OliKeyValueTable(nullptr, 1, 1, nullptr);
    OliTabLine_Begin2(1.0, 2.0);
    OliTabLine_Cell(nullptr, "x");
    OliTabLine_End(nullptr);
}

// More columns than allocated are said, and the program goes on (it ended with status 2).
void Three_Columns_Of_Two_Then_Exit_7()
{
    Reset_All();
    Columns cols(2);
    OliTabelle(stdout, 3, 1, cols.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    std::exit(7);
}

TEST(OliTabelleDeathTest, TooFewAllocatedColumnsAreSaidAndTheProgramGoesOn)
{
    EXPECT_EXIT(Three_Columns_Of_Two_Then_Exit_7(), ::testing::ExitedWithCode(7),
                "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert!");
}

TEST(OliKeyValueTable, KeysUnitsAndValues)
{
    Reset_All();
    const double values[] = {1.5, 2.25};
    OliKeyValueEntry e[2] = {};
    std::strcpy(e[0].key, "b");
    std::strcpy(e[0].unit, "m");
    e[0].width = 5;
    e[0].decimals = 2;
    e[0].values = values;
    e[0].factor = 1.0;
    e[1] = e[0];
    std::strcpy(e[1].key, "hh");
    std::string got = Written([&](FILE *f) { OliKeyValueTable(f, 2, 2, e); });
    // key width 2, unit width 1, value width 6: stops 3, 6, 13
    std::string expected =
        "#SETYPOS\n1 0.100000\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 3.000000 6.000000 13.000000\n"
        " \xCE" "bb\xCEr   m\xCEr  1.50  2.25 \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n"
        " \xCE" "bhh\xCEr  m\xCEr  1.50  2.25\n"
        "#END_OF_TEXT\n#SETYPOS\n1 -0.400000\n";
    EXPECT_EQ(Visible(got), Visible(Crlf(expected)));
}

TEST(OliTabLine, CellsOnTabStops)
{
    std::vector<Fixture> fixtures = {
        {"first value 0 is dropped; third cell ends the line",
         [](FILE *f) {
             OliTabLine_Begin3(0.0, 5.0, 10.0);
             OliTabLine_Cell(f, "a");
             OliTabLine_Cell(f, "b");
             OliTabLine_Cell(f, "%d %%", 5);
             OliTabLine_End(f);
         },
         "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 5\n2 10\n-1\n a\xCEtb\xCEt" "5 %\n#END_OF_TEXT\n0x0\n-1\n"},
        {"comparison cells",
         [](FILE *f) {
             OliTabLine_Begin3(0.5, 5.0, 10.0);
             OliTabLine_CompareCells(f, "x", "y", "%.1f", 1.25, '<', "%.1f", 2.0);
             OliTabLine_End(f);
         },
         "\n#SHOWPARA\n0x40\n7\n0x0 3\n2 0.5\n2 5\n2 10\n-1\n \xCEtx\xCEty\xCEt" "1.2 < 2.0\n#END_OF_TEXT\n0x0\n-1\n"},
        {"failed check cells add the !! mark at the text width",
         [](FILE *f) {
             OliTabLine_Begin2(0.0, 5.0);
             OliTabLine_Cell(f, "x");
             OliTabLine_End(f);
             OliTabLine_Begin3(0.0, 2.0, 6.0);
             OliTabLine_CheckCells(f, "a", "b", "%.0f", 3.0, '>', "%.0f", 2.0, 0, "zu gross");
             OliTabLine_End(f);
         },
         "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 5\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n"
         "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 2\n2 6\n-1\n a\xCEtb\xCEt\xCE" "b3\xCE" "b > \xCE" "b2\xCE" "b  zu gross\n"
         "#END_OF_TEXT\n0x1004\n2 -0.38\n0x60\n7\n2 17 2 0\n0x0 2\n2 2\n2 6\n-1\n \xCE" "b!!\n"
         "#END_OF_TEXT\n0x0\n-1\n"},
    };
    Check_Fixtures(fixtures);
}

}  // namespace
}  // namespace olitable_test
