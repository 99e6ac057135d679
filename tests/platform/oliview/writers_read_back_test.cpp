// Every writer of an output list, each in the forms it writes, read back by the list reader of the
// viewer and the converter: nothing of it is said to be damaged, nothing is unknown. The reader
// takes only the forms its writers write, so a writer whose lines it refused would show here.

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "envui/user_comment.h"
#include "output/oli_fixture.h"
#include "output/olidiagram.h"
#include "output/olinotes.h"
#include "output/oliplot.h"
#include "output/olisymbol.h"
#include "platform/oli_layout.h"
#include "platform/oliview/olv_reader.h"
#include "sections/profil_drawing.h"

namespace writers_read_back_test {

namespace {

// Runs a table of named writer functions one after another, catches the bytes each puts out and
// hands them to the list reader, whose result must hold blocks but no warnings. Entries that draw
// are wrapped by Drawing, which supplies the block's header and closing line; the others write to
// the file directly. Many of the calls keep settings in their modules between calls, so an entry
// sets things up before it writes, and the test resets the modules around each entry. A new writer
// is covered by adding a row to Writers.
struct Writer {
    const char *name;
    std::function<void(FILE *)> write;
};

// A drawing block around body, as the drawing writers' callers write one.
std::function<void(FILE *)> Drawing(const std::function<void()> &body, bool extended = false)
{
    // The body is captured by copy because the returned function sits in the static table long
    // after Drawing has returned. Only OliPlot_Header1 and the closure itself see f: the body's
    // calls take no file, so they may run only after the header call.
    return [body, extended](FILE *f) {
        OliPlot_ResetModule();
        OliPlot_SetExtended(extended ? 1 : 0);
        OliPlot_SetFillMode(1);
        OliPlot_Header1(f, -2.5, -1.5, 12.5, 8.5, 1, 0, nullptr);
        body();
        // A line of -1 closes the block once the body's records are out; the profile drawing
        // entry, which does not use Drawing, writes the same line itself.
        OliPlot_Raw("%s", " -1\n");
        // Resetting on both sides means the extended and fill settings of one drawing are not left
        // for the next.
        OliPlot_ResetModule();
    };
}

OliTabelleColumn *Columns()
{
    // Static because the pointer is returned and used by the caller. The OliTabelle entry calls
    // this function twice, so the second call passes the earlier pointer in again and fills the
    // columns anew.
    static OliTabelleColumn *c = nullptr;
    OliTabelle_AllocColumns(3, &c);
    // The columns hold pointers to these arrays, not copies, so they must outlive the function.
    // Each has three values, matching the 3 that OliTabelle is given.
    static const double a[3] = {1.5, -2.25, 1234.5};
    static const double b[3] = {0.001, 12, -7};
    // Filling starts at index 1; column 0 stays as the allocation leaves it. The sizeof bound cuts
    // a text that is too long instead of running past the field.
    std::snprintf(c[1].title, sizeof c[1].title, "%s", "Last");
    std::snprintf(c[1].unit, sizeof c[1].unit, "%s", "kN");
    c[1].decimals = 2;
    c[1].values = a;
    std::snprintf(c[2].group, sizeof c[2].group, "%s", "Gruppe");
    std::snprintf(c[2].title, sizeof c[2].title, "%s", "Wert");
    std::snprintf(c[2].unit, sizeof c[2].unit, "%s", "m");
    c[2].decimals = 3;
    c[2].values = b;
    return c;
}

const std::vector<Writer> &Writers()
{
    // Built once, on the first call. The lambdas are only stored here; nothing is written until
    // the test calls write.
    static const std::vector<Writer> writers = {
        {"layout calls", [](FILE *f) {
             OLI_setFlags(f, 896);
             OLI_setLayout(f, 4115);
             OLI_setYPositionCM(f, 1, -0.19f);
             OLI_setYPositionCM(f, 4, 0.0f);
             OLI_setMarginsCM(f, 1, 1.74f, 0.0f);
             OLI_reserveSpaceCM(f, 3.0f);
             OLI_storeYPosition(f, 1);
             OLI_restoreYPosition(f, 1);
             OLI_setBookmark(f, 16, "1. Eingabe");
             OLI_setBookmark(f, 17, nullptr);
             OLI_setConvertionFlags(f, 1);
             OLI_pushMargins(f);
             OLI_popMargins(f, 0x100000);
             OLI_resetMaxMargin(f);
         }},
        {"OliText, headings and small and large texts", [](FILE *f) {
             OliHeadings_Init(3, 0, 0);
             OliHeading(f, 1, "Eingabedaten");
             OliHeading(f, 2, "Allgemein");
             // The literal is split after \x84 because a hex escape takes as many hex digits as
             // follow: the c of "che" would be read as part of it.
             OliText(f, "Fl\x84" "che A = %.2f m\xFD", 3.0);
             OliTextSmall(f, "%s", "klein");
             OliTextLarge(f, "%s", "gro\xE1");
             OliText_Tab(f, 4.5, "a\tb");
             OliMoveCM(f, 0.25);
             OliReserveLines(f, 3);
             OliMargins_SetLeft(f, 1.5);
             OliMargins_SetLeft(f, 0);
             OliVersionLine(f, "deck61");
             OliProofLine(f, "f1", 8.3, ">=", 8.0, 2, "Hz", "erf\x81llt", "nicht erf\x81llt");
             OliHeadings_CloseBookmarks(f);
         }},
        {"OliText and headings in the old form", [](FILE *f) {
             // The version is a setting of the writer, not an argument of the calls below, so it
             // must come before the first heading and be put back at the end, or later entries
             // could be written in the old form.
             OliWriter_SetVersion(OLI_FORM_VERSION_OLD);
             OliHeadings_Init(3, 0, 0);
             OliHeading(f, 1, "Eingabedaten");
             OliHeading(f, 2, "Allgemein");
             OliText(f, "%s", "Text");
             OliTextSmall(f, "%s", "klein");
             OliTextLarge(f, "%s", "gro\xE1");
             OliWriter_SetVersion(OLI_FORM_VERSION_DEFAULT);
         }},
        {"OliTabelle", [](FILE *f) {
             const int counts[3] = {0, 1, 0};
             const char *captions[1] = {"Tabelle 1"};
             const char *lines[1] = {"Fu\xE1note"};
             OliTabelle(f, 3, 3, Columns(), nullptr, nullptr, 999, 0, counts, captions, 1, lines);
             // The same columns without captions or foot lines: the pointers are null and the line
             // count is 0, where the call above passes 1 for its single foot line.
             OliTabelle(f, 3, 3, Columns(), nullptr, nullptr, 0, OLI_TAB_OPTION2 | OLI_TAB_NO_UNITS, nullptr,
                        nullptr, 0, nullptr);
         }},
        {"OliKeyValueTable and tab lines", [](FILE *f) {
             static const double v[2] = {1.5, 2.5};
             OliKeyValueEntry e[2] = {};
             std::snprintf(e[0].key, sizeof e[0].key, "%s", "g");
             std::snprintf(e[0].unit, sizeof e[0].unit, "%s", "kN/m\xFD");
             e[0].values = v;
             e[0].width = 6;
             e[0].decimals = 2;
             e[0].factor = 1;
             // Copies the whole first entry, including its pointer to v, so both rows show the
             // same numbers and only the key differs.
             e[1] = e[0];
             std::snprintf(e[1].key, sizeof e[1].key, "%s", "q");
             OliKeyValueTable(f, 2, 2, e);
             const double tabs[2] = {3.0, 8.5};
             OliTabLine_Begin(2, tabs);
             OliTabLine_Cell(f, "%s", "a");
             OliTabLine_Cell(f, "%s", "b");
             OliTabLine_End(f);
         }},
        {"OliPara records", [](FILE *f) {
             const int kinds[2] = {1, 2};
             // Small and large values are chosen on purpose: printf's %g turns to exponent form
             // below exponent -4 or from 6 upwards, so 1e-05 here and 2e+06 below would both be
             // written with an exponent.
             const double values[2] = {2.5, 1e-05};
             // The setters take no file: what they set waits in the module until OliPara_Printf
             // and OliPara_End, so they have to come first.
             OliPara_SetTabs(1, kinds, values, 2);
             OliPara_AddSpace(0.3);
             OliPara_SetLeftIndent(1.25);
             OliPara_SetRightIndent(0.5);
             OliPara_SetFactor(1.5);
             OliPara_SetValueA(2e+06);
             OliPara_Printf(f, "%s\n", "mit Tabulatoren\xCE" "tzwei");
             OliPara_End(f);
             OliPara_SetSingleTab(2, 4);
             OliPara_Printf(f, "%s\n", "ein Tabulator");
             OliPara_End(f);
             OliPara_ExplicitEndSpacing();
             OliPara_Printf(f, "%s\n", "Ende");
             OliPara_End(f);
         }},
        {"OliGraphic header, picture and end", [](FILE *f) {
             OliGraphicHeader h = OliGraphic_DefaultHeader();
             h.flags = 0x10000;
             h.mode = 3;
             h.frame2[1] = 12.5;
             h.frame2[3] = 0.125;
             h.frame[0] = -1.5;
             h.mode3_value = 2.5e-07;
             OliGraphic_WriteHeader(f, &h);
             OliPictureOptions o{0x3F, 300, {1.5, 2.0, 10.0, 7.25}};
             OliGraphic_Picture(f, 1.0, 2.25, "bild.png", &o);
             OliGraphic_WriteEnd(f);
             // A second graphic with a null header and no picture between header and end.
             OliGraphic_WriteHeader(f, nullptr);
             OliGraphic_WriteEnd(f);
         }},
        {"OliPlot lines, areas and attributes", Drawing([] {
             OliPlot_Line(0, 0, 10, 5);
             OliPlot_Rect(1, 1, 4, 3);
             OliPlot_FillRect(-1, -1, 2, 2);
             const double x[3] = {0, 5, 2.5}, y[3] = {0, 0, -1.25};
             OliPlot_Polygon(3, x, y);
             OliPlot_FillPattern(11);
             for (int k = 0; k <= 4; ++k)
                 OliPlot_DashPattern(k);
             OliPlot_OffsetLine(0, 0, 1, 1, 0.5, -0.5);
         })},
        {"OliPlot texts", Drawing([] {
             OliPlot_Text(1, 1, "T");
             OliPlot_TextRightMiddle(1, 2, "R");
             OliPlot_TextCentred(2, 2, "C");
             OliPlot_TextCentredTurned(3, 2, "D");
             OliPlot_TextCentreBottom(4, 2, "B");
             OliPlot_TextCentreTop(5, 2, "O");
             OliPlot_AlignedTextF(6, 2, 4, 1, "%d", 7);
             // Must stand before the angled texts, which follow the angle held by the module.
             OliPlot_SetTextAngle(0.5);
             OliPlot_AngledText(1, 3, "W");
             OliPlot_AngledCentredText(2, 3, "X");
             OliPlot_AngledTextF(3, 3, 0, 4, "%s", "Y");
         })},
        {"OliPlot extended colours and groups", Drawing(
                                                    [] {
                                                        OliPlot_GroupBegin();
                                                        OliPlot_FillColor(200, 100, 0);
                                                        OliPlot_LineColor(0, 0, 255);
                                                        OliPlot_FillLightness(20);
                                                        OliPlot_FillPatternBlock(3, 12);
                                                        OliPlot_Record59();
                                                        OliPlot_Record60();
                                                        OliPlot_Record61();
                                                        OliPlot_FillCircle(5, 5, 2);
                                                        OliPlot_GroupEnd();
                                                    },
                                                    true)},
        {"OliPlot shapes, symbols and dimensions", Drawing([] {
             OliPlot_Arc(5, 5, 2, 0, 1.5);
             OliPlot_FillRing(5, 5, 3, 1);
             OliPlot_FillRectWithHole(0, 0, 4, 4, 1, 1, 2, 2);
             OliPlot_BoxedNumber(1, 1, 0.3, 12);
             OliPlot_CircledNumber(2, 2, 0.3, 1, 3);
             OliPlot_HingeSupport(3, 0, "A", 1, 1);
             OliPlot_FixedSupport(6, 0, "B", 1);
             OliPlot_LoadArrowV(4, 4, 1, "q");
             OliPlot_BoldText(1, 6, "fett");
             OliPlot_Dimension(0, 0, 10, 0, 0.5, "10,00", "", 0, 0);
             OliPlot_DimensionM(0, 0, 0, 5, 0.5);
         })},
        {"OliPicture of the notes", [](FILE *f) {
             OliPicture(f, 6, 4, "skizze");
             OliPicture_Framed(f, 6, 4.5, "skizze");
         }},
        {"OliLiterature", [](FILE *f) {
             // The list of titles belongs to the module, so it is emptied first to drop leftovers
             // and again after writing, to leave none behind.
             OliLiterature_Clear();
             OliLiterature_Add("EN 1995-1-1");
             OliLiterature_Add("DIN EN 1995-1-1/NA");
             OliLiterature_Write(f);
             OliLiterature_Clear();
         }},
        {"user comment", [](FILE *f) {
             Write_User_Comment(f, "Vor Ort besichtigt.\nBalken trocken.");
             Write_User_Comment_Plain(f, "Nachweis abgestimmt.");
         }},
        {"profile drawing", [](FILE *f) {
             Profile_Data p;
             p.shape = 'F';
             p.values[0] = 1;
             p.values[1] = 6;
             // The block's opening is written by hand, since the profile writer is called here
             // inside a block that is already open.
             std::fputs("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n", f);
             Write_Flat_Round_Profile_Graphic(f, &p, 1, 1, 9, 4);
             std::fputs(" -1\n", f);
             Reset_Profile_Drawing();
         }},
    };
    return writers;
}

std::string Said(const OlvDocument &doc)
{
    // Gives one warning per line, and an empty string if there are none. It is streamed into an
    // expectation, so it runs only when that expectation fails.
    std::string s;
    for (const std::string &w : doc.warnings)
        s += w + "\n";
    return s;
}

}  // namespace

TEST(WritersReadBack, EachWritersListReadsWithoutAWord)
{
    for (const Writer &w : Writers()) {
        SCOPED_TRACE(w.name);
        // Drops what the previous entry left in the modules, so a row's output does not depend on
        // its place in the table. The second reset, after writing, keeps the writer's settings
        // from reaching the reader.
        olitest::Reset_All();
        const std::string bytes = olitest::Written(w.write);
        olitest::Reset_All();
        // Without output the checks for warnings and unknown records would say nothing. A failure
        // here leaves the whole test, so later writers are not tried, while the EXPECT checks
        // below let the loop go on.
        ASSERT_FALSE(bytes.empty());
        const OlvDocument doc = Olv_Read(bytes);
        EXPECT_TRUE(doc.warnings.empty()) << Said(doc) << bytes;
        EXPECT_EQ(doc.unknown, 0) << bytes;
        // Guards against a reader that passes over everything in silence: no warnings and nothing
        // unknown would also be true of a document with no content.
        EXPECT_FALSE(doc.blocks.empty());
    }
}

}  // namespace writers_read_back_test
