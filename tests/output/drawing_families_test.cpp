// The shape and symbol families of the drawing writer rendered with known geometry and with
// hostile input: bands, slots, rings, sectors, arcs, the pattern legend and the engineering
// symbols. Sizes on paper follow from the scale of the header by hand.

#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "drawing_render.h"
#include "output/olidiagram.h"
#include "output/olisymbol.h"
#include "output/oliplot.h"

namespace drawing_families_test {

using namespace drawrender;

QRectF Bounds(const std::vector<const OlvItem *> &items)
{
    QRectF b;
    for (const OlvItem *it : items) {
        QRectF r = it->kind == OlvItem::Poly ? it->poly.boundingRect() : QRectF(it->p1, it->p2).normalized();
        b = b.isNull() ? r : b.united(r);
    }
    return b;
}

void Expect_Rect(const QRectF &got, double left, double top, double w, double h, double tol)
{
    EXPECT_NEAR(got.left(), left, tol);
    EXPECT_NEAR(got.top(), top, tol);
    EXPECT_NEAR(got.width(), w, tol);
    EXPECT_NEAR(got.height(), h, tol);
}

// A 10 x 10 drawing at scale 1 (or rotated), body, the block end.
Rendered Ten(const std::function<void()> &body, double rot = 0)
{
    return Render([&](FILE *f) {
        OliPlot_Header1(f, 0, 0, 10, 10, 1, rot, nullptr);
        body();
        OliPlot_Raw("%s", " -1\n");
    });
}

TEST(DrawingFamilies, BandsSlotsRingsAndSectorsAtTheirSize)
{
    // A band 4 long and 1 wide from (1, 2): 4 x 1 cm whose top edge stands 2.5 cm above the
    // box's bottom edge (10 cm below its top: top = 10 - 2.5 = 7.5).
    Rendered band = Ten([] {
        OliPlot_FillPattern(1);
        OliPlot_Band(1, 2, 5, 2, 1, 1);
    });
    ASSERT_EQ(band.drawings.size(), 1u);
    const QRectF box = band.first().box;
    Expect_Rect(Bounds(Of_Kind(band.first(), OlvItem::Poly)), box.left() + 1, box.top() + 7.5, 4, 1, 1e-6);
    Keep(band, "shape_band.png");

    // A slot of 4 x 2 about (5, 5), filled and outlined: both 4 x 2 cm about the box's centre.
    Rendered slot = Ten([] {
        OliPlot_FillPattern(5);
        OliPlot_FillSlot(5, 5, 4, 2);
        OliPlot_Slot(5, 5, 4, 2);
    });
    Expect_Rect(Bounds(Of_Kind(slot.first(), OlvItem::Poly)), box.left() + 3, box.top() + 4, 4, 2, 1e-3);
    Expect_Rect(Bounds(Of_Kind(slot.first(), OlvItem::Line)), box.left() + 3, box.top() + 4, 4, 2, 1e-3);
    Keep(slot, "shape_slot.png");

    // A ring of 4 and 2 about (5, 5): painted, the ring is dark and its hole white.
    Rendered ring = Ten([] {
        OliPlot_FillPattern(1);
        OliPlot_FillRing(5, 5, 4, 2);
    });
    const QRectF rb = Bounds(Of_Kind(ring.first(), OlvItem::Poly));
    Expect_Rect(rb, box.left() + 3, box.top() + 3, 4, 4, 1e-3);
    const double dpc = 40;
    QImage img = Paint(ring.layout, 0, dpc);
    const QPointF c = rb.center();
    EXPECT_EQ(img.pixelColor(int(c.x() * dpc), int(c.y() * dpc)), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(int((c.x() + 1.5) * dpc), int(c.y() * dpc)), QColor(Qt::black));
    Keep(ring, "shape_ring.png");

    // A quarter sector of diameter 4 about (5, 5): 2 x 2 cm right of and above the centre.
    Rendered sector = Ten([] {
        OliPlot_FillPattern(1);
        OliPlot_FillSector(5, 5, 4, 0, 90);
    });
    Expect_Rect(Bounds(Of_Kind(sector.first(), OlvItem::Poly)), box.left() + 5, box.top() + 3, 2, 2, 1e-3);
}

TEST(DrawingFamilies, FillsTurnWithTheirOutlines)
{
    // Rotated by 90 degrees, each fill covers its outline as it does unrotated.
    struct Case {
        const char *name;
        std::function<void()> fill, outline;
    } cases[] = {
        {"slot", [] { OliPlot_FillSlot(2, 1, 3, 1); }, [] { OliPlot_Slot(2, 1, 3, 1); }},
        {"sector", [] { OliPlot_FillSector(2, 1, 2, 0, 90); }, [] { OliPlot_Arc(2, 1, 2, 0, 90); }},
        {"circle", [] { OliPlot_FillCircle(2, 1, 2); }, [] { OliPlot_Arc(2, 1, 2, 0, 360); }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Rendered r = Render([&](FILE *f) {
            OliPlot_Header1(f, -5, -5, 5, 5, 1, M_PI / 2, nullptr);
            OliPlot_FillPattern(1);
            k.fill();
            k.outline();
            OliPlot_Raw("%s", " -1\n");
        });
        ASSERT_EQ(r.drawings.size(), 1u);
        const QRectF fill = Bounds(Of_Kind(r.first(), OlvItem::Poly));
        const QRectF outline = Bounds(Of_Kind(r.first(), OlvItem::Line));
        // The arc's outline of a sector lacks its two radii: compare the far corner only.
        EXPECT_NEAR(fill.center().x(), outline.center().x(), 0.35);
        EXPECT_NEAR(fill.center().y(), outline.center().y(), 0.35);
        EXPECT_TRUE(fill.adjusted(-0.01, -0.01, 0.01, 0.01).contains(outline)) << k.name;
    }
}

TEST(DrawingFamilies, HostileSizesAndAnglesDrawNothingOrStayFinite)
{
    Rendered r = Ten([] {
        OliPlot_Band(1, 1, 5, 1, NAN, 1);
        OliPlot_FillRing(5, 5, INFINITY, 1);
        OliPlot_FillSlot(5, NAN, 4, 2);
        OliPlot_FillCircle(NAN, 5, 1);
        OliPlot_FillSector(5, 5, 2, NAN, 90);
        OliPlot_Arc(5, 5, 2, -1e20, 90);  // must end: whole turns in one step
        OliPlot_Arc(5, 5, 2, 0, 1e300);
        OliPlot_FillRectWithHole(1, 1, 9, 9, 2, 2, 3, NAN);
    });
    EXPECT_EQ(r.bytes.find("nan"), std::string::npos);
    EXPECT_EQ(r.bytes.find("inf"), std::string::npos);
    EXPECT_EQ(r.messages, 1);
    EXPECT_TRUE(r.warnings.empty());
    for (const OlvItem &it : r.first().items) {
        if (it.kind == OlvItem::Line) {
            EXPECT_TRUE(r.first().box.adjusted(-0.01, -0.01, 0.01, 0.01).contains(it.p1));
        }
    }
}

TEST(DrawingFamilies, ThePatternLegendStaysOnItsPage)
{
    Rendered r = Render([](FILE *f) { OliPlot_FillPatternLegend(f); });
    ASSERT_EQ(r.drawings.size(), 1u);
    EXPECT_EQ(r.layout.pages.size(), 1u);
    EXPECT_FALSE(r.warned("verkleinert"));
    EXPECT_LE(r.first().box.bottom(), OLV_BOTTOM);
    // 65 fields of 2.5 x 2 cm with their numbers 0 .. 64, all inside the drawing.
    int numbers = 0;
    for (const OlvItem *t : Of_Kind(r.first(), OlvItem::Text)) {
        ++numbers;
        EXPECT_TRUE(r.first().box.contains(Olv_Text_Box(*t))) << t->text.toStdString();
    }
    EXPECT_EQ(numbers, 65);
    Keep(r, "pattern_legend.png", 40);
}

TEST(DrawingFamilies, SymbolsStandWhereTheyAreGiven)
{
    // A line load of 4 m at scale 1 drawn from (1, 2) to (5, 2) with its arrows 1 high: every
    // arrow tip stands on the loaded line, every tail 1 cm above it.
    Rendered r = Ten([] { OliPlot_LineLoad(1, 2, 5, 2, 1, 0.25, "q = 5 kN/m"); });
    ASSERT_EQ(r.drawings.size(), 1u);
    const QRectF box = r.first().box;
    const QRectF all = Bounds(Of_Kind(r.first(), OlvItem::Line));
    EXPECT_NEAR(all.left(), box.left() + 1, 0.05);
    EXPECT_NEAR(all.right(), box.left() + 5, 0.05);
    EXPECT_NEAR(all.bottom(), box.bottom() - 2, 0.01);
    EXPECT_NEAR(all.top(), box.bottom() - 3, 0.01);
    Keep(r, "symbol_line_load.png");
    // Hostile: a load of NaN length or height writes no NaN.
    Rendered bad = Ten([] {
        OliPlot_LineLoad(1, 2, NAN, 2, 1, 0.25, "q");
        OliPlot_LineLoad(1, 2, 5, 2, NAN, 0.25, "q");
    });
    EXPECT_EQ(bad.bytes.find("nan"), std::string::npos);
}

}  // namespace drawing_families_test

namespace drawing_families_test {

// Every writer of a drawing, each number in turn replaced by a hostile value: nothing that is no
// number reaches the list, nothing runs away, and the viewer reads what is written without an
// unknown record.
TEST(DrawingFamilies, EveryWriterTakesHostileNumbers)
{
    using Call = std::function<void(const double *)>;  // the writer with its numbers from a[]
    struct Writer {
        const char *name;
        int count;  // numbers of the call
        Call call;
        bool call_rows = false;  // a row of load arrows
    } writers[] = {
        {"Line", 4, [](const double *a) { OliPlot_Line(a[0], a[1], a[2], a[3]); }},
        {"FillRect", 4, [](const double *a) { OliPlot_FillRect(a[0], a[1], a[2], a[3]); }},
        {"OffsetLine", 6, [](const double *a) { OliPlot_OffsetLine(a[0], a[1], a[2], a[3], a[4], a[5]); }},
        {"Arc", 5, [](const double *a) { OliPlot_Arc(a[0], a[1], a[2], a[3], a[4]); }},
        {"ArcOffset", 5, [](const double *a) { OliPlot_ArcOffset(a[0], a[1], a[2], a[3], a[4]); }},
        {"FillSector", 5, [](const double *a) { OliPlot_FillSector(a[0], a[1], a[2], a[3], a[4]); }},
        {"FillCircle", 3, [](const double *a) { OliPlot_FillCircle(a[0], a[1], a[2]); }},
        {"FillCircleRound", 3, [](const double *a) { OliPlot_FillCircleRound(a[0], a[1], a[2]); }},
        {"FillRing", 4, [](const double *a) { OliPlot_FillRing(a[0], a[1], a[2], a[3]); }},
        {"Slot", 4, [](const double *a) { OliPlot_Slot(a[0], a[1], a[2], a[3]); }},
        {"FillSlot", 4, [](const double *a) { OliPlot_FillSlot(a[0], a[1], a[2], a[3]); }},
        {"FillRectWithHole", 8,
         [](const double *a) { OliPlot_FillRectWithHole(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); }},
        {"Band", 5, [](const double *a) { OliPlot_Band(a[0], a[1], a[2], a[3], a[4], 1); }},
        {"HatchedStrip", 5, [](const double *a) { OliPlot_HatchedStrip(a[0], a[1], a[2], a[3], a[4], 1); }},
        {"BoxedText", 4, [](const double *a) { OliPlot_BoxedText("A", a[0], a[1], a[2], a[3]); }},
        {"CircledText", 4, [](const double *a) { OliPlot_CircledText(a[0], a[1], a[2], a[3], "12"); }},
        {"Texts", 2,
         [](const double *a) {
             OliPlot_Text(a[0], a[1], "t");
             OliPlot_TextCentred(a[0], a[1], "t");
             OliPlot_TextCentredTurned(a[0], a[1], "t");
             OliPlot_AlignedTextF(a[0], a[1], 4, 4, "%s", "t");
             OliPlot_AngledText(a[0], a[1], "t");
         }},
        {"Arrow", 6, [](const double *a) { OliPlot_Arrow(a[0], a[1], a[2], a[3], a[4], a[5]); }},
        {"AxisCross", 4, [](const double *a) { OliPlot_AxisCross(a[0], a[1], "x", "y", a[2], a[3]); }},
        {"DimensionM", 5, [](const double *a) { OliPlot_DimensionM(a[0], a[1], a[2], a[3], a[4]); }},
        {"DimensionCm", 6, [](const double *a) { OliPlot_DimensionCm(0, a[0], a[1], a[2], a[3], a[4], a[5]); }},
        {"DimensionMm", 5, [](const double *a) { OliPlot_DimensionMm(a[0], a[1], a[2], a[3], a[4], 0); }},
        {"LeaderText", 5, [](const double *a) { OliPlot_LeaderText(a[0], a[1], a[2], a[3], a[4], "%s", "t"); }},
        {"LineLoad", 6, [](const double *a) { OliPlot_LineLoad(a[0], a[1], a[2], a[3], a[4], a[5], "q"); }, true},
        {"MomentArc", 7,
         [](const double *a) { OliPlot_MomentArc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], 1, 0.2, "M"); }},
        {"SupportSymbol", 4, [](const double *a) { OliPlot_SupportSymbol(a[0], a[1], a[2], 5, 1, 1, a[3]); }},
        {"LoadArrowV", 3, [](const double *a) { OliPlot_LoadArrowV(a[0], a[1], a[2], "F"); }},
        {"SlopedArrowRow", 6, [](const double *a) { OliPlot_SlopedArrowRow(a[0], a[1], a[2], a[3], a[4], a[5]); },
         true},
    };
    const double base[8] = {1, 2, 5, 4, 2, 1, 6, 3};
    const double hostile[] = {NAN, -INFINITY, 1e300, -1e300, 0};
    for (const Writer &w : writers) {
        // One drawing per hostile number, all in one list.
        int drawings = 0;
        Rendered r = Render([&](FILE *f) {
            for (int k = 0; k < w.count; ++k) {
                for (double h : hostile) {
                    // Rows of load arrows at a huge length draw their bounded number of arrows
                    // (the symbol tests count them); here only what is no number.
                    if (std::fabs(h) == 1e300 && (w.call_rows))
                        continue;
                    double a[8];
                    std::copy(base, base + 8, a);
                    a[k] = h;
                    OliPlot_Header1(f, 0, 0, 10, 10, 1, 0, nullptr);
                    w.call(a);
                    OliPlot_Raw("%s", " -1\n");
                    ++drawings;
                }
            }
        });
        SCOPED_TRACE(w.name);
        EXPECT_EQ(r.bytes.find("nan"), std::string::npos);
        EXPECT_EQ(r.bytes.find("inf"), std::string::npos);
        EXPECT_EQ(int(r.drawings.size()), drawings);
        EXPECT_EQ(r.layout.unknown, 0);
    }
}

}  // namespace drawing_families_test

namespace drawing_families_test {

TEST(DrawingFamilies, MemberDiagramAndBoxCurvesStandInTheirPlace)
{
    // A member from (1, 5) to (9, 5) with the values 1, 3, 2 at 0, 4 and 8 (scale 1, drawn to
    // the -y side): the area runs from x = 1 to 9 and from y = 5 down to 5 - 3 = 2, on the page
    // 5 to 8 cm below the top of the 10 cm box.
    Rendered member = Ten([] {
        OliPlot_MemberDiagramData d;
        OliPlot_MemberDiagramInit(&d, 3);
        d.x1 = 1;
        d.y1 = 5;
        d.x2 = 9;
        d.y2 = 5;
        const double st[3] = {0, 4, 8}, v[3] = {1, 3, 2};
        for (int i = 0; i < 3; ++i) {
            d.stations[i] = st[i];
            d.values[i] = v[i];
        }
        OliPlot_MemberDiagram(&d);
        OliPlot_MemberDiagramFree(&d);
    });
    ASSERT_EQ(member.drawings.size(), 1u);
    const QRectF box = member.first().box;
    Expect_Rect(Bounds(Of_Kind(member.first(), OlvItem::Poly)), box.left() + 1, box.top() + 5, 8, 3, 1e-6);
    std::vector<std::string> texts;
    for (const OlvItem *t : Of_Kind(member.first(), OlvItem::Text))
        texts.push_back(t->text.toStdString());
    EXPECT_EQ(texts, (std::vector<std::string>{"1.00", "3.00", "+", "2.00"}));
    Keep(member, "member_diagram.png");

    // A box curve of the values 0.2 .. 2.0 in the box (0.5, 0.5) - (5, 5) with text height 0.3:
    // the area fills x from 0.5 + 0.3 - 0.04 = 0.76 to 5 and stays inside the box.
    Rendered curve = Ten([] {
        const double pos[6] = {0, 1, 2, 3, 4, 5}, val[6] = {0.2, 1.4, 2.0, 1.6, 0.9, 0.1};
        EXPECT_EQ(OliPlot_BoxCurve(0.5, 0.5, 5.0, 5.0, pos, val, 6, "z [m]", "Spannung", 0.3), 1);
    });
    ASSERT_EQ(curve.drawings.size(), 1u);
    const QRectF area = Bounds(Of_Kind(curve.first(), OlvItem::Poly));
    EXPECT_NEAR(area.left(), box.left() + 0.76, 1e-6);
    EXPECT_NEAR(area.right(), box.left() + 5, 1e-6);
    EXPECT_GE(area.top(), box.top() + 5 - 1e-6);
    EXPECT_LE(area.bottom(), box.bottom() - 0.5 + 1e-6);
    Keep(curve, "box_curve.png");
}

}  // namespace drawing_families_test
