// Note blocks, legend, literature list, pictures, inline cell graphics and the factor table.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "oli_fixture.h"
#include "output/olinotes.h"
#include "output/oliplot.h"
#include "support/message.h"

namespace olinotes_test {

namespace {

class OliNotesTest : public olitest::OliTest {
protected:
    void SetUp() override
    {
        olitest::OliTest::SetUp();
        OliNotes_ResetModule();
        OliPlot_ResetModule();
        Reset_Message_State();
    }
    void TearDown() override
    {
        OliNotes_ResetModule();
        Reset_Message_State();
        olitest::OliTest::TearDown();
    }
    // Collects the messages of the library into list 0.
    static void Collect_Messages()
    {
        MessageList[0].closed = 0;
        MessageList[0].count = 0;
        MessageList[0].capacity = 0;
        Current_MessageList = 0;
        Set_Message_Mode(2);
    }
    static std::string Messages()
    {
        std::string out;
        for (int k = 0; k < MessageList[0].count; ++k)
            out += MessageList[0].lines[k];
        return out;
    }
    static bool Contains(const std::string &bytes, const std::string &part)
    {
        return bytes.find(olitest::Crlf(part)) != std::string::npos;
    }
};

TEST_F(OliNotesTest, NoteBlockTypes)
{
    auto block = [](int type) {
        return olitest::Written([type](FILE *f) {
            OliNoteBlock_Open(3);
            OliNoteBlock_Printf(3, "Erste %d", 1);
            OliNoteBlock_Printf(3, "+weiter");
            OliNoteBlock_Printf(3, "   ");
            OliNoteBlock_Printf(3, "Zweite");
            OliNoteBlock_Write(3, type, f);
            EXPECT_FALSE(OliNoteBlock_IsOpen(3));
        });
    };
    const std::string head = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n", tail = "#END_OF_TEXT\n";
    EXPECT_EQ(block(0), olitest::Crlf(head + " Erste 1\n +weiter\n \n Zweite\n" + tail));
    EXPECT_EQ(block(1), olitest::Crlf(head + " \xCE/o\xCEr Erste 1\n   weiter\n \n \xCE/o\xCEr Zweite\n" + tail));
    // Entries numbered from 1; the continuation and the blank line take no number.
    EXPECT_EQ(block(2), olitest::Crlf(head + "  1 Erste 1\n    weiter\n \n  2 Zweite\n" + tail));
    EXPECT_EQ(block(3), olitest::Crlf(head + " >>> Erste 1 !\n     weiter !\n \n >>> Zweite !\n" + tail));
}

// A line is blank by its text, whatever format made it: an empty text from "%s" took a
// number of its own, so that the entries read "1 2 4".
TEST_F(OliNotesTest, NumberedBlockNumbersItsEntriesOnly)
{
    const std::string got = olitest::Written([](FILE *f) {
        OliNoteBlock_Open(4);
        OliNoteBlock_Printf(4, "Erste");
        OliNoteBlock_Printf(4, "+weiter");
        OliNoteBlock_Printf(4, "%s", "");
        OliNoteBlock_Printf(4, "%s", "   ");
        OliNoteBlock_Printf(4, "Zweite");
        OliNoteBlock_Printf(4, "%s", "Dritte");
        OliNoteBlock_Write(4, 2, f);
    });
    EXPECT_EQ(got, olitest::Crlf("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n  1 Erste\n    weiter\n \n \n  2 Zweite\n  3 Dritte\n"
                                 "#END_OF_TEXT\n"));
}

TEST_F(OliNotesTest, NoteBlockLimitsAndClosedBlocks)
{
    EXPECT_STREQ(OliNoteBlock_Line(2, 0), "?????");
    OliNoteBlock_Open(11);  // ignored
    OliNoteBlock_Printf(11, "x");
    EXPECT_FALSE(OliNoteBlock_IsOpen(11));
    OliNoteBlock_Open(2);
    for (int i = 0; i < 105; ++i)
        OliNoteBlock_Printf(2, "Zeile %d", i);
    EXPECT_EQ(OliNoteBlock_LineCount(2), 100);
    EXPECT_STREQ(OliNoteBlock_Line(2, 99), "Zeile 99");
    EXPECT_STREQ(OliNoteBlock_Line(2, 100), "?????");
    OliNoteBlock_DropLines(2, 98);
    EXPECT_EQ(OliNoteBlock_LineCount(2), 2);
    OliNoteBlock_DropLines(2, 5);
    EXPECT_EQ(OliNoteBlock_LineCount(2), 0);
    // A long line is kept whole.
    std::string long_line(1400, 'x');
    OliNoteBlock_Printf(2, "%s", long_line.c_str());
    EXPECT_EQ(std::string(OliNoteBlock_Line(2, 0)), long_line);
    // A block written without a file is closed and writes nothing.
    OliNoteBlock_Write(2, 0, nullptr);
    EXPECT_FALSE(OliNoteBlock_IsOpen(2));
}

// A full block does not leave lines out in silence: its output says how many it could not take.
TEST_F(OliNotesTest, FullBlockSaysHowManyLinesItLeftOut)
{
    for (const int given : {100, 101, 105}) {
        const std::string bytes = olitest::Written([given](FILE *f) {
            OliNoteBlock_Open(2);
            for (int i = 0; i < given; ++i)
                OliNoteBlock_Printf(2, "Zeile %d", i);
            EXPECT_EQ(OliNoteBlock_LineCount(2), 100);
            OliNoteBlock_Write(2, 0, f);
        });
        const std::string tail = given == 100 ? " Zeile 99\n#END_OF_TEXT\n"
                                 : given == 101 ? " Zeile 99\n (1 weitere Zeile nicht aufgenommen)\n#END_OF_TEXT\n"
                                                : " Zeile 99\n (5 weitere Zeilen nicht aufgenommen)\n#END_OF_TEXT\n";
        const std::string expected = olitest::Crlf(tail);
        ASSERT_GE(bytes.size(), expected.size());
        EXPECT_EQ(bytes.substr(bytes.size() - expected.size()), expected) << given;
    }
    // The framed block makes room for the extra line: 101 text lines, (101 + 0.8) x 0.38 cm.
    const std::string framed = olitest::Written([](FILE *f) {
        OliNoteBlock_Open(2);
        for (int i = 0; i < 103; ++i)
            OliNoteBlock_Printf(2, "Zeile %d", i);
        OliNoteBlock_WriteFramed(f, 2, 10.0);
    });
    EXPECT_NE(framed.find("(3 weitere Zeilen nicht aufgenommen)"), std::string::npos);
    EXPECT_NE(framed.find("38.684000"), std::string::npos) << olitest::Visible(framed);
}

TEST_F(OliNotesTest, FramedBlockHeightAndCompactBlock)
{
    std::string bytes = olitest::Written([](FILE *f) {
        OliNoteBlock_Open(0);
        OliNoteBlock_Printf(0, "Hinweis");
        OliNoteBlock_Printf(0, " ");
        OliNoteBlock_Printf(0, "Zweiter Hinweis");
        OliNoteBlock_WriteFramed(f, 0, 5);
    });
    // Two text lines and one blank line: e = (2 + 0.8) * 0.38 + 0.38 = 1.444 cm.
    EXPECT_TRUE(Contains(bytes, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 5.000000 0.000000 1.444000\n"));
    EXPECT_TRUE(Contains(bytes, " 1  0.000000 0.000000 0.000000 1.444000\n"));
    EXPECT_TRUE(Contains(bytes, " Zweiter Hinweis\n#END_OF_TEXT\n"));
    std::string compact = olitest::Written([](FILE *f) {
        OliNoteBlock_Open(1);
        OliNoteBlock_Printf(1, "kurz");
        OliNoteBlock_Printf(1, "+ausgelassen");
        OliNoteBlock_WriteCompact(f, 1, -1);
    });
    // Width from the widest stored text ("+ausgelassen", 12 characters) * 0.18 cm; height
    // (2 + 0.8) * 0.286; the continuation line itself is left out of the compact block.
    EXPECT_TRUE(Contains(compact, "0.000000 2.160000 0.000000 0.800800\n")) << olitest::Visible(compact);
    EXPECT_NE(compact.find("kurz"), std::string::npos);
    EXPECT_EQ(compact.find("ausgelassen"), std::string::npos);
}

TEST_F(OliNotesTest, LiteratureNumbersAndLimit)
{
    EXPECT_EQ(OliLiterature_Add("DIN EN 1995-1-1"), 1);
    EXPECT_EQ(OliLiterature_Add("DIN EN 1990"), 2);
    EXPECT_EQ(OliLiterature_Add("DIN EN 1995-1-1"), 1);
    for (int i = 3; i <= 20; ++i)
        EXPECT_EQ(OliLiterature_Add(("Quelle " + std::to_string(i)).c_str()), i);
    Collect_Messages();
    EXPECT_EQ(OliLiterature_Add("Quelle 21"), 0);
    EXPECT_EQ(OliLiterature_Count(), 20);
    EXPECT_NE(Messages().find("Literaturliste voll"), std::string::npos);
    EXPECT_EQ(OliLiterature_Add("DIN EN 1990"), 2);  // a known one is still found
    std::string bytes = olitest::Written([](FILE *f) { OliLiterature_Write(f); });
    EXPECT_TRUE(Contains(bytes, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"));
    EXPECT_TRUE(Contains(bytes, "#SHOWTABLE\n 0 0 20\n  [1] DIN EN 1995-1-1\n  [2] DIN EN 1990\n"));
    EXPECT_TRUE(Contains(bytes, "#SETCONVERSION\n 1\n"));
    OliLiterature_Clear();
    EXPECT_TRUE(olitest::Written([](FILE *f) { OliLiterature_Write(f); }).empty());
}

// No reference adds no entry (a number would cite an empty line); a long reference is kept
// whole, a line end inside it as a blank, so the list stays one line per reference.
TEST_F(OliNotesTest, LiteratureRefusesNoTextAndKeepsLongReferences)
{
    EXPECT_EQ(OliLiterature_Add(nullptr), 0);
    EXPECT_EQ(OliLiterature_Add(""), 0);
    EXPECT_EQ(OliLiterature_Count(), 0);
    const std::string long_ref = "Blass, H. J.; Sandhaas, C.: Ingenieurholzbau - Grundlagen der Bemessung. " +
                                 std::string(200, 'x') + " KIT Scientific Publishing, Karlsruhe 2016";
    EXPECT_EQ(OliLiterature_Add(long_ref.c_str()), 1);
    EXPECT_EQ(OliLiterature_Add("DIN EN 1995-1-1\nAbschnitt 7.3"), 2);
    std::string bytes = olitest::Written([](FILE *f) { OliLiterature_Write(f); });
    EXPECT_TRUE(Contains(bytes, "#SHOWTABLE\n 0 0 2\n  [1] " + long_ref + "\n  [2] DIN EN 1995-1-1 Abschnitt 7.3\n"));
}

TEST_F(OliNotesTest, LegendEntriesAndLimit)
{
    EXPECT_EQ(OliNotation_Add("f_m,k", "Biegefestigkeit %d", 24), 1);
    EXPECT_EQ(OliNotation_Add("f_m,k", "anders"), 0);
    EXPECT_STREQ(OliNotation_Line(0), "f_m,k\xCEr - Biegefestigkeit 24\xCEr");
    // A percent sign in a symbol is data, never a conversion.
    EXPECT_EQ(OliNotation_Add("%s%n", "Anteil"), 2);
    EXPECT_STREQ(OliNotation_Line(1), "%s%n\xCEr - Anteil\xCEr");
    EXPECT_EQ(OliNotation_AddFormatted("k_%.0f", "Faktor 100%", 3.0), 3);
    EXPECT_STREQ(OliNotation_Line(2), "k_3\xCEr - Faktor 100%\xCEr");
    EXPECT_EQ(OliNotation_AddCited("E", "Modul [%d]", "DIN EN 338"), 4);
    EXPECT_STREQ(OliNotation_Line(3), "E\xCEr - Modul [1]\xCEr");
    OliNotation_Mark();
    OliNotation_Add("a", "b");
    OliNotation_Reset();
    EXPECT_EQ(OliNotation_Count(), 4);
    OliNotation_Drop(10);
    EXPECT_EQ(OliNotation_Count(), 0);
    for (int i = 0; i < 75; ++i)
        EXPECT_EQ(OliNotation_Add(("s" + std::to_string(i)).c_str(), "t"), i + 1);
    Collect_Messages();
    EXPECT_EQ(OliNotation_Add("s75", "t"), 0);
    EXPECT_EQ(OliNotation_Count(), 75);
    EXPECT_NE(Messages().find("s75"), std::string::npos);
}

TEST_F(OliNotesTest, LegendRows)
{
    OliNotation_Add("a", "x");
    OliNotation_Add("b", "y");
    std::string bytes = olitest::Written([](FILE *f) { OliLegend_WriteRows(f); });
    // One row: each line and five blanks, the last row three blanks shorter.
    EXPECT_NE(bytes.find("a\xCEr - x\xCEr     b\xCEr - y\xCEr  "), std::string::npos);
    EXPECT_EQ(bytes.find("y\xCEr   "), std::string::npos);
    EXPECT_TRUE(Contains(bytes, "#SETYPOS\n1 0.400000\n"));
    std::string columns = olitest::Written([](FILE *f) { OliLegend_WriteColumns(f); });
    EXPECT_NE(columns.find("a"), std::string::npos);
    EXPECT_EQ(OliTabLine_GetStyle(), 3);
    OliNotation_Clear();
    EXPECT_TRUE(olitest::Written([](FILE *f) { OliLegend_WriteRows(f); }).empty());
}

TEST_F(OliNotesTest, Pictures)
{
    OliPicture_SetFolder("BILDER\\");
    std::string bytes = olitest::Written([](FILE *f) {
        OliPicture(f, 8, 4.5, "plan.bmp");
        OliPicture_Framed(f, 2, 1, "rahmen.bmp");
        OliPicture(f, NAN, 4, "x.bmp");
        OliPicture(f, 0, 4, "x.bmp");
    });
    EXPECT_EQ(bytes, olitest::Crlf("\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 8.0 0 4.5\n"
                                   " 27 0 4.5 %FONT%\\BILDER\\plan.bmp\n-1\n#SETYPOS\n1 -0.300000\n"
                                   "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2.0 0 1.0\n"
                                   " 27 0 1.0 %FONT%\\rahmen.bmp\n"
                                   " 1  0.000000 0.000000 0.000000 1.000000\n"
                                   " 1  0.000000 1.000000 2.000000 1.000000\n"
                                   " 1  2.000000 1.000000 2.000000 0.000000\n"
                                   " 1  2.000000 0.000000 0.000000 0.000000\n-1\n#SETYPOS\n1 -0.300000\n"));

    // A long folder is named whole: cut, it would name another picture.
    const std::string folder = "PROJEKTE\\" + std::string(150, 'o') + "\\BILDER\\";
    OliPicture_SetFolder(folder.c_str());
    bytes = olitest::Written([](FILE *f) { OliPicture(f, 8, 4.5, "plan.bmp"); });
    EXPECT_NE(bytes.find(" 27 0 4.5 %FONT%\\" + folder + "plan.bmp\r\n"), std::string::npos);
}

TEST_F(OliNotesTest, InlineGraphics)
{
    std::string bytes = olitest::Written([](FILE *f) {
        OliInline_Line(f, 0.1, 0.2, 1.5, -1);
        OliInline_HLine(f, 2);
        OliInline_DoubleLine(f, 0.5);
        OliInline_Rect(f, 0, 70, 0, 0, 0.8, 0.3);
        OliInline_Rect(f, 1, 5, 0, 0, -1, 2);
        OliInline_Fill(f, 0, -4);
        OliInline_Rect(f, 0, 5, NAN, 0, 0, 1);
    });
    EXPECT_EQ(bytes, " \xCE{\xCEL 0 0.100000 0.200000 1.000000 0.000000 } "
                     " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }"
                     " \xCE{\xCEL 0 -1 -1 0.400000 0.400000 } "
                     " \xCE{\xCEL 0 -1 -1 0.600000 0.600000 } "
                     " \xCE{\xCER 0 0.000000 0.000000 0.300000 0.800000 } "
                     " \xCE{\xCER 3845 0.000000 0.000000 0.000000 1.000000 } "
                     " \xCE{\xCER 0 -1 -1 -1 -1} ");
}

const char *Situation(int id) { return id == 2 ? "GZG" : "STR"; }

TEST_F(OliNotesTest, FactorTable)
{
    OliFactorTable t;
    OliFactorTable_Init(4, 2, &t);
    EXPECT_EQ(t.no_name_column, 1);
    EXPECT_EQ(t.no_situation_column, 0);
    // Situation 0: 1.35 for cases 1 and 3, 1.5 for case 2, case 4 excluded by a zero factor.
    t.factor1[0][0] = t.factor1[0][2] = 1.35;
    t.factor1[0][1] = 1.5;
    t.factor2[0][3] = 0;
    // Situation 1: case 2 excluded, the others with 1.0.
    t.factor1[1][1] = 0;
    t.ids[1] = 2;
    t.situation_name = Situation;
    std::string bytes = olitest::Written([&](FILE *f) { OliFactorTable_Write(f, &t); });
    EXPECT_STREQ(OliFactorTable_Name(0), "1.35\xCE/.\xCEr(Lf1+Lf3)+1.5\xCE/.\xCErLf2");
    EXPECT_STREQ(OliFactorTable_Name(1), "Lf1+Lf3+Lf4");
    EXPECT_STREQ(OliFactorTable_Name(2), "???");
    EXPECT_NE(bytes.find("Faktorisierung"), std::string::npos);
    EXPECT_NE(bytes.find("GZG"), std::string::npos);
    EXPECT_NE(bytes.find("Lf1+Lf3+Lf4"), std::string::npos);
    EXPECT_TRUE(Contains(bytes, "#SETFLAGS\n 896\n"));
    OliFactorTable_Free(&t);
    EXPECT_EQ(t.factor1, nullptr);
}

// A combination of ten load cases with ten factors is longer than a table cell: it goes on in
// the rows below, and every load case is printed (the whole text is also the table's name).
TEST_F(OliNotesTest, FactorTableContinuesLongCombinations)
{
    const double factors[10] = {1.35, 1.5, 1.2, 1.05, 0.9, 0.75, 0.6, 1.1, 0.8, 0.7};
    const char *const shown[10] = {"1.35", "1.5", "1.2", "1.05", "0.9", "0.75", "0.6", "1.1", "0.8", "0.7"};
    OliFactorTable t;
    OliFactorTable_Init(10, 2, &t);
    std::string whole;
    for (int i = 0; i < 10; ++i) {
        t.factor1[0][i] = factors[i];
        whole += std::string(i ? "+" : "") + shown[i] + "\xCE/.\xCErLf" + std::to_string(i + 1);
    }
    t.factor1[1][0] = 0;  // the second situation: a short text, Lf2..Lf10 with 1.0
    std::string bytes = olitest::Written([&](FILE *f) { OliFactorTable_Write(f, &t); });
    EXPECT_EQ(std::string(OliFactorTable_Name(0)), whole);
    for (int i = 0; i < 10; ++i) {
        const std::string term = std::string(shown[i]) + "\xCE/.\xCErLf" + std::to_string(i + 1);
        EXPECT_NE(bytes.find(term), std::string::npos) << term;
    }
    EXPECT_NE(bytes.find("Lf2+Lf3+Lf4+Lf5+Lf6+Lf7+Lf8+Lf9+Lf10"), std::string::npos);
    // No line of the table is wider than before: a cell holds at most 74 bytes of a text.
    size_t widest_piece = 0;
    for (size_t at = 0; (at = bytes.find("Lf", at)) != std::string::npos; ++at) {
        const size_t start = bytes.rfind(' ', at);
        const size_t end = bytes.find_first_of(" \r\n", at);
        widest_piece = std::max(widest_piece, end - start - 1);
    }
    EXPECT_LE(widest_piece, 74u);
    OliFactorTable_Free(&t);
}

}  // namespace
}  // namespace olinotes_test
