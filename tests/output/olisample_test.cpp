// A sample page that uses every note type, every engineering symbol and every diagram, read back
// by the viewer's reader and laid out: no unknown keyword or record, no warning. With the
// environment value DECK61_SAMPLE_OLI set, the page is also kept there for a look at its PDF.

#include <QFile>
#include <cmath>
#include <cstdlib>
#include <string>

#include "oli_fixture.h"
#include "output/linograf.h"
#include "output/olidiagram.h"
#include "output/olinotes.h"
#include "output/oliplot.h"
#include "output/olisymbol.h"
#include "platform/oli_layout.h"
#include "platform/oliview/olv_layout.h"
#include "platform/oliview/olv_reader.h"

namespace {

const double kPi = 3.14159265358979323846;

void Notes_Part(FILE *f)
{
    OliHeadings_Init(3, 0, 0);
    OliHeading(f, 1, "Hinweise, Legende und Literatur");
    const char *titles[5] = {"Typ 0: schlicht", "Typ 1: Aufz\x84hlung", "Typ 2: nummeriert",
                             "Typ 3: Warnungen", "Typ 4: kompakt"};
    for (int type = 0; type <= 4; ++type) {
        OliNoteBlock_Open(type);
        OliNoteBlock_Printf(type, "%s", titles[type]);
        OliNoteBlock_Printf(type, "+Fortsetzung der Zeile %d", type);
        OliNoteBlock_Printf(type, "Zweiter Eintrag mit 50%% Last");
        OliNoteBlock_Write(type, type, f);
    }
    OliNoteBlock_Open2(5, 0.0, 6.0);
    OliNoteBlock_Printf(5, "Spalte links");
    OliNoteBlock_Printf(5, "Spalte rechts");
    OliNoteBlock_Write(5, 0, f);
    OliNoteBlock_Open(6);
    OliNoteBlock_Printf(6, "Eingerahmter Hinweis: Nachweis nach DIN EN 1995-1-1, 7.3");
    OliNoteBlock_Printf(6, "zweite Zeile im Rahmen");
    OliNoteBlock_WriteFramed(f, 6, 12.0);
    OliNoteBlock_Open(7);
    OliNoteBlock_Printf(7, "Kompakter Rahmen");
    OliNoteBlock_WriteCompact(f, 7, -1);

    OliNotation_Clear();
    OliLiterature_Clear();
    OliNotation_Add("f" OLI_SUB "1" OLI_RESET, "Eigenfrequenz in Hz");
    OliNotation_Add("w", "Durchbiegung unter %d kN", 1);
    OliNotation_AddFormatted("k" OLI_SUB "%.0f" OLI_RESET, "Beiwert", 3.0);
    OliNotation_AddCited("EI", "Biegesteifigkeit [%d]", "DIN EN 1995-1-1:2010-12");
    OliNotation_AddCitedValue("a" OLI_SUB "%.1f" OLI_RESET, "Beschleunigung [%d]", 0.5,
                              "Tarvel/Hummik/Rostan 2010");
    OliLegend_WriteRows(f);
    OliLegend_WriteColumns(f);
    OliLiterature_Write(f);

    OliTabelleColumn *cols = nullptr;
    OliTabelle_AllocColumns(2, &cols);
    static const double v[3] = {0.25, 0.5, 0.75};
    std::snprintf(cols[0].title, sizeof cols[0].title, "%s", "Nr");
    std::snprintf(cols[1].title, sizeof cols[1].title, "%s", "Anteil");
    std::snprintf(cols[1].unit, sizeof cols[1].unit, "%s", "-");
    cols[1].width = 8;
    cols[1].decimals = 2;
    cols[1].values = v;
    OliTabelle(f, 2, 3, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    OliTabelle_AllocColumns(0, &cols);

    OliFactorTable t;
    OliFactorTable_Init(3, 2, &t);
    t.factor1[0][0] = 1.35;
    t.factor1[0][1] = 1.5;
    t.factor1[0][2] = 1.5;
    t.factor2[1][2] = 0.6;
    t.names[0] = "Grundkombination";
    t.names[1] = "charakteristisch";
    t.no_name_column = 0;
    OliFactorTable_Write(f, &t);
    OliFactorTable_Free(&t);

    OliPicture_SetFolder("BILDER\\");
    OliPicture(f, 4, 2, "skizze.bmp");
    OliPicture_Framed(f, 4, 2, "rahmen.bmp");
}

void Symbols_Part(FILE *f)
{
    OliHeading(f, 1, "Symbole");
    // Paper 17 x 9 cm at 1 cm per model unit.
    OliPlot_Header1(f, 0, 0, 17, 9, 1, 0, nullptr);
    OliPlot_Raw("%s", " 6 0.020000\n");
    OliPlot_DirectionArrow(0.5, 8.0, 1.2, 0, "x");
    OliPlot_DirectionArrow(0.5, 8.0, 1.2, kPi / 2, "y");
    OliPlot_SupportLine(3.5, 8.0, 1.2, "A", "B", 64, 1);
    OliPlot_HingeSupport(6.0, 8.0, "C", 0, 1);
    OliPlot_FixedSupport(7.5, 8.0, "D", 1);
    OliPlot_SupportSymbol(9.5, 8.0, 0, 64, 1, 1, 3);
    OliPlot_ClampHatch(11.5, 8.0, 0, 3);
    OliPlot_DoubleArrowText(13.0, 8.0, 16.5, 8.0, "l = 3.50 m", "Feld 1");
    OliPlot_LineLoad(0.5, 5.5, 4.5, 5.5, 1.0, 0.25, "q = 2.5 kN/m");
    OliPlot_TrapezoidLoad(5.5, 5.5, 9.5, 5.5, 0.5, 1.5, 0.25, "q = 1..3");
    OliPlot_LoadArrowV(10.5, 5.5, 1.5, "F");
    OliPlot_LoadArrowH(11.0, 6.0, 1.5, "H");
    OliPlot_MomentArc(14.5, 6.0, 0.8, 0.5, 5.0, 0.25, 0.15, 2, 0.25, "M");
    OliPlot_ArrowAtText(16.5, 5.5, kPi / 2, 1.2, 0.25, 0.15, 1, 0.25, "N");
    OliPlot_ArrowBetween(12.0, 4.0, 13.5, 4.5, 0.25, 0.15, 0);
    OliPlot_SectionLine(0.5, 3.5, 4.5, 3.5, 0.3, "A", "A");
    OliPlot_BoldText(5.5, 3.8, "fette Schrift");
    OliPlot_RebarLabel(5.5, 2.0, 11.5, 2.0, 0.12, 2, 2, 15, 7.54, 0.03, 5, 1);
    OliPlot_Raw("%s", " -1\n");
    // Arrow rows along members in millimetres at 1:100 (0.01 cm per mm).
    OliPlot_Header1(f, 0, -500, 1700, 500, 0.01, 0, nullptr);
    OliPlot_AxialArrowRow(0, 0, 1200, 0, 1, 1);
    OliPlot_CrossArrowRow2(1300, 0, 1650, 0, 150, 300);
    OliPlot_Raw("%s", " -1\n");
    OliPlot_Header1(f, 0, -500, 1700, 500, 0.01, 0, nullptr);
    OliPlot_SlopedArrowRow(0, -300, 800, 100, 100, 250);
    OliPlot_CrossArrowRow(1300, -400, 1300, 400, 100, 250);
    OliPlot_Raw("%s", " -1\n");
    // Symbols by type in millimetres at 1:1 (0.1 cm per mm).
    OliPlot_Header1(f, 0, -15, 170, 15, 0.1, 0, nullptr);
    for (int type = 0; type < 8; ++type)
        OliPlot_SymbolByType(0, type, 8, 15 + 20 * type, 0, 6);
    OliPlot_Raw("%s", " -1\n");
    OliText(f, "Symbole nach Typ 0 bis 7 (oben), Lastpfeilreihen (dar\x81" "ber).\n");
}

void Diagrams_Part(FILE *f)
{
    OliHeading(f, 1, "Diagramme");
    OliPlot_Header1(f, -0.5, -3, 16.5, 3, 1, 0, nullptr);
    OliPlot_MemberDiagramData d;
    OliPlot_MemberDiagramInit(&d, 5);
    d.x2 = 7;
    const double st[5] = {0, 1.75, 3.5, 5.25, 7}, mv[5] = {0, 1.5, 2.0, 1.5, 0};
    for (int i = 0; i < 5; ++i) {
        d.stations[i] = st[i];
        d.values[i] = mv[i];
    }
    OliPlot_MemberDiagram(&d);
    OliPlot_MemberDiagramData e;
    OliPlot_MemberDiagramInit(&e, 0);
    OliPlot_MemberDiagramCopy(&e, &d);
    e.x1 = 8.5;
    e.x2 = 15.5;
    const double qv[5] = {1.5, 0.5, -0.5, -1.0, 0.8};
    for (int i = 0; i < 5; ++i)
        e.values[i] = qv[i];
    e.flip = 0;
    e.pattern = 13;
    OliPlot_MemberDiagram(&e);
    OliPlot_MemberDiagramFree(&d);
    OliPlot_MemberDiagramFree(&e);
    OliPlot_Raw("%s", " -1\n");

    OliPlot_ChartData c;
    OliPlot_ChartInit(&c);
    c.width = 8;
    c.height = 5;
    c.x_min = -0.5;
    c.x_max = 2.5;
    c.y_min = -1;
    c.y_max = 4;
    c.x_step = 0.5;
    c.y_step = 1;
    c.grid = 1;
    std::snprintf(c.x_label, sizeof c.x_label, "%s", "x [m]");
    std::snprintf(c.y_label, sizeof c.y_label, "%s", "M [kNm]");
    if (OliPlot_Chart(f, &c) == 0) {
        OliPlot_Raw("%s", " 38 0   0\n");
        const double x[4] = {0, 0.5, 1.5, 2.5}, y[4] = {0, 2.5, 3.5, 1};
        for (int i = 0; i + 1 < 4; ++i)
            OliPlot_Line(x[i], y[i], x[i + 1], y[i + 1]);
    }
    OliPlot_End();

    const double dx[5] = {0, 1, 2, 3, 4}, dy[5] = {0, 1.5, 1.0, 2.5, 2.0};
    OliPlot_Diagram(f, 5, dx, dy, 1, 0, 8, 3);

    OliPlot_Header1(f, 0, 0, 17, 6, 1, 0, nullptr);
    const double pos[6] = {0, 1, 2, 3, 4, 5}, val[6] = {0.2, 1.4, 2.0, 1.6, 0.9, 0.1};
    OliPlot_BoxCurve(0.5, 0.5, 5.0, 5.0, pos, val, 6, "z [m]", "Spannung", 0.3);
    const double neg[5] = {-10, -9.5, -8, -9, -10};
    OliPlot_BoxCurveEven(6.0, 0.5, 10.5, 5.0, 0, 4, neg, 5, "h", "negativ", 0.3);
    const double mixed[5] = {-1.5, -0.5, 0.5, 1.0, 0.2};
    OliPlot_BoxCurveEven(11.5, 0.5, 16.5, 5.0, 0, 4, mixed, 5, "h", "gemischt", 0.3);
    OliPlot_Raw("%s", " -1\n");
}

void Write_Sample(FILE *f)
{
    OLI_setFlags(f, 896);
    OLI_setLayout(f, 4115);
    std::fputs("#CONTENTS\n POS. 1: Beispielseite\n", f);
    Notes_Part(f);
    Symbols_Part(f);
    Diagrams_Part(f);
}

TEST(OliSamplePage, EveryNoteSymbolAndDiagramIsReadWithoutUnknownRecords)
{
    olitest::Reset_All();
    OliPlot_ResetModule();
    OliPlot_DiagramResetModule();
    OliNotes_ResetModule();
    std::string bytes = olitest::Written(Write_Sample);
    EXPECT_EQ(bytes.find("nan"), std::string::npos);
    EXPECT_EQ(bytes.find("inf"), std::string::npos);
    OlvDocument doc = Olv_Read(bytes);
    EXPECT_EQ(doc.unknown, 0);
    for (const std::string &w : doc.warnings)
        ADD_FAILURE() << w;
    // The viewer has no font folder of the environment: it names each block with a picture
    // record 27 (pictures, the rebar label's diameter sign) once, and draws the rest.
    OlvLayout layout = Olv_Layout(doc);
    int pictures = 0;
    for (const std::string &w : layout.warnings) {
        if (w.find("Symboldatei nicht gezeigt") != std::string::npos)
            ++pictures;
        else
            ADD_FAILURE() << w;
    }
    EXPECT_EQ(pictures, 3);
    if (const char *keep = std::getenv("DECK61_SAMPLE_OLI")) {
        FILE *out = std::fopen(keep, "wb");
        if (out) {
            std::fwrite(bytes.data(), 1, bytes.size(), out);
            std::fclose(out);
        }
    }
    olitest::Reset_All();
    OliNotes_ResetModule();
    OliPlot_ResetModule();
}

}  // namespace
