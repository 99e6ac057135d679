// Texts of the output list that other programs hand over at any length: legend entries,
// tab-line cells and heading titles come back whole from the viewer's reader, each on one line.

#include <gtest/gtest.h>

#include <cstdarg>
#include <string>
#include <vector>

#include "oli_fixture.h"
#include "output/oliformat.h"
#include "output/olinotes.h"
#include "output/olitable.h"
#include "output/olitext.h"
#include "platform/oliview/olv_reader.h"

namespace oli_whole_texts_test {

// Every text line the reader found in paragraph blocks, graphics texts and bookmarks.
std::vector<std::string> Read_Back_Lines(const std::string &bytes)
{
    std::vector<std::string> out;
    const OlvDocument doc = Olv_Read(bytes);
    for (const OlvBlock &b : doc.blocks) {
        for (const OlvParaGroup &g : b.para)
            out.insert(out.end(), g.lines.begin(), g.lines.end());
        out.insert(out.end(), b.table.lines.begin(), b.table.lines.end());
        for (const OlvRecord &r : b.graphic.records)
            out.push_back(r.text);
        if (b.kind == OlvKind::Bookmark)
            out.push_back(b.text);
    }
    return out;
}

// Lines that hold the whole text (a piece of it on a line of its own does not count).
int Lines_With(const std::vector<std::string> &lines, const std::string &text)
{
    int n = 0;
    for (const std::string &l : lines)
        n += l.find(text) != std::string::npos;
    return n;
}

class OliWholeTexts : public olitest::OliTest {
protected:
    void SetUp() override
    {
        olitest::OliTest::SetUp();
        OliNotes_ResetModule();
    }
    void TearDown() override
    {
        OliNotes_ResetModule();
        olitest::OliTest::TearDown();
    }
};

std::string Whole(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string Whole(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Oli_Format_Whole(format, args);
    va_end(args);
    return text;
}

// The one formatter every list writer takes its texts from: a text of any length whole, the
// arguments used once each, nothing for no format.
TEST_F(OliWholeTexts, TheFormatterKeepsTextsOfAnyLength)
{
    const std::string words(5004, 'w');
    EXPECT_EQ(Whole("%s|%d|%.3f", words.c_str(), 42, 1.0 / 3), words + "|42|0.333");
    EXPECT_EQ(Whole("%s", ""), "");
    EXPECT_EQ(Whole(nullptr), "");
    EXPECT_EQ(Whole("100 %%"), "100 %");
}

TEST_F(OliWholeTexts, LegendEntriesKeepLongSymbolsAndTexts)
{
    // A symbol over 24 characters and texts over 199 (and over the 999 one paragraph call takes).
    const std::string symbol = "f_t,90,k,Brettsperrholz,Decklage";
    const std::string text = "Zugfestigkeit rechtwinklig zur Faser " + std::string(300, 'z') + " Ende";
    const std::string longer = "Schubmodul " + std::string(1200, 'g') + " Ende";
    ASSERT_EQ(OliNotation_Add(symbol.c_str(), "%s", text.c_str()), 1);
    ASSERT_EQ(OliNotation_AddFormatted("k_%.0f_mod,Nutzungsklasse,Lastdauer", longer.c_str(), 2.0), 2);
    // A symbol that differs only after its 24th character is an entry of its own.
    ASSERT_EQ(OliNotation_Add((symbol + "x").c_str(), "andere"), 3);
    EXPECT_EQ(std::string(OliNotation_Line(0)), symbol + "\xCEr - " + text + "\xCEr");

    const std::vector<std::string> rows =
        Read_Back_Lines(olitest::Written([](FILE *f) { OliLegend_WriteRows(f); }));
    EXPECT_EQ(Lines_With(rows, symbol + "\xCEr - " + text + "\xCEr"), 1);
    EXPECT_EQ(Lines_With(rows, "k_2_mod,Nutzungsklasse,Lastdauer\xCEr - " + longer + "\xCEr"), 1);

    const std::vector<std::string> columns =
        Read_Back_Lines(olitest::Written([](FILE *f) { OliLegend_WriteColumns(f); }));
    EXPECT_EQ(Lines_With(columns, symbol + "\xCEt" + text), 1);
    EXPECT_EQ(Lines_With(columns, "k_2_mod,Nutzungsklasse,Lastdauer\xCEt" + longer), 1);
}

TEST_F(OliWholeTexts, TabLineCellsAreWrittenWhole)
{
    const std::string wide = "Nachweis " + std::string(400, 'n') + " erf\x81llt";
    const std::string huge = std::string(998, 'h') + "\xCE" "b" + std::string(700, 'H');
    const std::vector<std::string> lines = Read_Back_Lines(olitest::Written([&](FILE *f) {
        OliTabLine_Begin3(0, 3.0, 8.0);
        OliTabLine_Cell(f, "%s", "a");
        OliTabLine_Cell(f, "%s", wide.c_str());
        OliTabLine_Cell(f, "%s", huge.c_str());
        OliTabLine_Cells3(f, "b", "c", "%s", wide.c_str());
        OliTabLine_CompareCells(f, "d", "e", (std::string(300, 'v') + " %.2f").c_str(), 1.5, '<', "%.2f", 2.0);
        OliTabLine_End(f);
    }));
    EXPECT_EQ(Lines_With(lines, "a\xCEt" + wide + "\xCEt" + huge), 1);
    EXPECT_EQ(Lines_With(lines, "b\xCEt" "c\xCEt" + wide), 1);
    EXPECT_EQ(Lines_With(lines, "d\xCEt" "e\xCEt" + std::string(300, 'v') + " 1.50 < 2.00"), 1);
}

TEST_F(OliWholeTexts, HeadingTitlesAreWrittenWholeInBothForms)
{
    const std::string title = "Nachweis der Schwingungen " + std::string(1300, 'S') + " Ende";
    for (int version : {OLI_FORM_VERSION_DEFAULT, OLI_FORM_VERSION_OLD}) {
        SCOPED_TRACE(version);
        olitest::Reset_All();
        OliWriter_SetVersion(version);
        const std::vector<std::string> lines = Read_Back_Lines(olitest::Written([&](FILE *f) {
            OliHeadings_Init(3, 2, 3);
            OliHeading(f, 1, "%s", title.c_str());
            OliHeading_NoBookmark(f, 2, "%s", title.c_str());
            OliHeading(f, 0, "%s", title.c_str());
        }));
        // Each heading's text, and the bookmark of the first.
        EXPECT_GE(Lines_With(lines, title), 4);
    }
}

TEST_F(OliWholeTexts, ProofLinesKeepTheirRelationAndTextAfterALongName)
{
    // A name of 1100 characters once pushed the relation, the limit and the verdict off the line.
    const std::string name = "Eigenfrequenz " + std::string(1100, 'f');
    const std::vector<std::string> lines = Read_Back_Lines(olitest::Written([&](FILE *f) {
        EXPECT_EQ(OliProofLine(f, name.c_str(), 7.5, ">=", 8.0, 2, "Hz", "ok", "nicht eingehalten"), 0);
    }));
    EXPECT_EQ(Lines_With(lines, name + " \xCE" "b7.50 < 8.00\xCEr Hz \xCE" "bnicht eingehalten"), 1);

    // The comparison text names the deciding value after a long name and unit as well.
    const std::string unit = "kN/m " + std::string(300, 'u');
    EXPECT_EQ(std::string(OliCompare_Text(1.0, 2.0, 2, 0.0, 1, name.c_str(), unit.c_str())),
              "1.00 " + unit + " < 2.00 " + unit + "  \x88 " + name + " = 1.00 " + unit);
}

}  // namespace oli_whole_texts_test
