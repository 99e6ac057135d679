// Engineering symbols. Expected values are worked out by hand from each symbol's geometry.

#include <cmath>
#include <string>
#include <vector>

#include "output/olisymbol.h"
#include "plot_lines.h"

namespace olisymbol_test {

using namespace plottest;

namespace {

// Records of one header at scale s in a forward (or backward-y) window, then body.
std::vector<std::string> Symbol(double s, bool y_backward, const std::function<void()> &body)
{
    return Written([&](FILE *f) {
        if (y_backward)
            OliPlot_Header1(f, 0, 10, 10, 0, s, 0, nullptr);
        else
            OliPlot_Header1(f, 0, 0, 10, 10, s, 0, nullptr);
        body();
    });
}

TEST(OliPlotSymbols, LineLoadArrowCount)
{
    // 2 model units at smax 2: n = int(2 * 5 * 2 + 0.0001) = 20 steps, 21 arrows.
    auto lines = Symbol(2, false, [] { OliPlot_LineLoad(0, 0, 2, 0, 0.5, 0.25, "q = 5 kN/m"); });
    EXPECT_EQ(Count(lines, " 18 3 "), 21);
    // First and last tips at (0, 0) and (2, 0) on paper (0, 0) and (4, 0); tails 0.5 above.
    EXPECT_EQ(lines[5].substr(0, 3), " 30");
    EXPECT_TRUE(Has(lines, " 1  0.000000 0.000000 4.000000 0.000000"));
    EXPECT_TRUE(Has(lines, " 1  0.000000 1.000000 4.000000 1.000000"));
    auto texts = Texts(lines);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "q = 5 kN/m");
    // Short loads still get two steps; a load without length draws nothing.
    EXPECT_EQ(Count(Symbol(1, false, [] { OliPlot_LineLoad(0, 0, 0.1, 0, 1, 0.2, ""); }), " 18 3 "), 3);
    EXPECT_EQ(Symbol(1, false, [] { OliPlot_LineLoad(1, 0, 1, 5, 1, 0.2, "x"); }).size(), 5u);
    // A long load at a large scale is drawn with a bounded number of arrows.
    EXPECT_EQ(Count(Symbol(1, false, [] { OliPlot_LineLoad(0, 0, 1e9, 0, 1, 0.2, ""); }), " 18 3 "),
              OLIPLOT_MAX_ARROWS + 1);
}

TEST(OliPlotSymbols, RebarLabelTexts)
{
    EXPECT_EQ(OliPlot_RebarDiameter(2), 12);
    EXPECT_EQ(OliPlot_RebarDiameter(9), 28);
    EXPECT_EQ(OliPlot_RebarDiameter(10), 0);
    auto lines = Symbol(0.1, false, [] {
        OliPlot_RebarLabel(0, 0, 100, 0, 0.1, 2, 2, 15, 7.54, 0.03, 5, 3);
    });
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{" 7.54 cm\xFD", "   12/15.0", "C=3cm V=5",
                                                      "BSt 500S Nr. 3"}));
    // The diameter sign stands left of the diameter text at 4.8 h across the bar: the text point
    // is (50, 4.8 * 0.1 / 0.1 = 4.8), on paper (5, 0.48): X = 5 - 0.848, Y = 0.48 + 0.13.
    EXPECT_TRUE(Has(lines, " 27 4.2 0.6 %FONT%\\DURCHM.OCM"));
    // Too short (under 5 model units) or an index outside its table: nothing.
    EXPECT_EQ(Symbol(1, false, [] { OliPlot_RebarLabel(0, 0, 2, 2, 0.1, 1, 2, 15, 1, 0.03, 5, 0); })
                  .size(),
              5u);
    EXPECT_EQ(Symbol(1, false, [] { OliPlot_RebarLabel(0, 0, 9, 0, 0.1, 3, 2, 15, 1, 0.03, 5, 0); })
                  .size(),
              5u);
    EXPECT_EQ(Symbol(1, false, [] { OliPlot_RebarLabel(0, 0, 9, 0, 0.1, 0, -1, 15, 1, 0.03, 5, 0); })
                  .size(),
              5u);
}

TEST(OliPlotSymbols, SupportLineKeepsItsPlaceOnPaper)
{
    auto forward = Symbol(1, false, [] { OliPlot_SupportLine(5, 5, 1, "A", "B", 64, 1); });
    auto backward = Symbol(1, true, [] { OliPlot_SupportLine(5, 5, 1, "A", "B", 64, 1); });
    // Base corners 0.22 above the apex on paper: model y + 0.22 forward, y - 0.22 backward.
    EXPECT_TRUE(Has(forward, " 18 3 5.000000 5.000000 4.840000 5.220000 5.160000 5.220000 "));
    EXPECT_TRUE(Has(backward, " 18 3 5.000000 5.000000 4.840000 4.780000 5.160000 4.780000 "));
    EXPECT_TRUE(Has(forward, " 3 4.860000 5.330000 \xAE" "A\xAF"));
    EXPECT_TRUE(Has(backward, " 3 4.860000 4.670000 \xAE" "A\xAF"));
}

TEST(OliPlotSymbols, SupportSymbolBaseLine)
{
    // Base line 0.19 s below the apex, the triangle's base 0.15 s: 0.04 s beyond it.
    auto lines = Symbol(1, false, [] { OliPlot_SupportSymbol(2, 2, 0, 64, 1, 1, 1); });
    EXPECT_TRUE(Has(lines, " 1  1.920000 1.810000 2.080000 1.810000"));
    EXPECT_TRUE(Has(lines, " 18 3 2.000000 2.000000 1.920000 1.850000 2.080000 1.850000 "));
    EXPECT_EQ(Count(lines, " 18 32"), 1);  // the hinge disc
    auto turned = Symbol(1, false, [] { OliPlot_SupportSymbol(2, 2, 90, 64, 0, 1, 1); });
    // Turned 90 degrees clockwise: the base line stands 0.19 to the left of the apex.
    EXPECT_TRUE(Has(turned, " 1  1.810000 2.080000 1.810000 1.920000"));
}

TEST(OliPlotSymbols, FillModeOffKeepsOutlinesAndTexts)
{
    auto lines = Symbol(1, false, [] {
        OliPlot_SetFillMode(0);
        OliPlot_DirectionArrow(1, 1, 1, 0, "N");
        OliPlot_LoadArrowV(3, 3, 1, "F");
    });
    EXPECT_EQ(Count(lines, " 18"), 0);
    EXPECT_TRUE(Has(lines, " 20  0"));
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"N", "F"}));
}

TEST(OliPlotSymbols, ArrowKindsAndDegenerateSymbols)
{
    auto kinds = Symbol(1, false, [] {
        OliPlot_ArrowAt(0, 0, 0, 1, 0.2, 0.1, 0);
        OliPlot_ArrowAt(0, 0, 0, 1, 0.2, 0.1, 1);
        OliPlot_ArrowAt(0, 0, 0, 1, 0.2, 0.1, 2);
        OliPlot_ArrowAt(0, 0, 0, 1, 0.2, 0.1, 7);
        OliPlot_SymbolByType(0, 8, 1, 0, 0, 0);
    });
    // Kind 0: three lines; kind 1: shaft and three outline lines; kind 2: shaft and a head.
    EXPECT_EQ(Count(kinds, " 1 "), 3 + 4 + 1);
    EXPECT_EQ(Count(kinds, " 18 3 "), 1);
    EXPECT_EQ(Count(kinds, " 30"), 5);
    EXPECT_EQ(Count(kinds, " 31"), 5);
    EXPECT_TRUE(Has(kinds, " 6 0.020000"));
    // Kind 0 of the arrow pointing along +x with its tip at the origin: tail at (-1, 0).
    EXPECT_TRUE(Has(kinds, " 1  0.000000 0.000000 -1.000000 0.000000"));
}

TEST(OliPlotSymbols, TextsAreNeverFormatsAndAnglesComeBack)
{
    auto lines = Symbol(1, false, [] {
        OliPlot_SetTextAngle(0.3);
        OliPlot_DoubleArrowText(0, 0, 4, 4, "50%s", "%d%%");
        EXPECT_NEAR(OliPlot_GetTextAngle(), 0.3, 1e-12);
        OliPlot_LoadArrowH(1, 1, 1, "%n");
        OliPlot_SectionLine(0, 0, 5, 0, 0.5, "A%", nullptr);
        EXPECT_NEAR(OliPlot_GetTextAngle(), 0.3, 1e-12);
    });
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"50%s", "%d%%", "%n", "A%"}));
}

TEST(OliPlotSymbols, NonFiniteInputOrNoScalesDrawNothing)
{
    auto lines = Symbol(1, false, [] {
        OliPlot_DirectionArrow(NAN, 1, 1, 0, "x");
        OliPlot_SupportLine(1, INFINITY, 1, "a", "b", 1, 1);
        OliPlot_HingeSupport(1, 1, "a", 1, NAN);
        OliPlot_FixedSupport(NAN, 1, "a", 1);
        OliPlot_SupportSymbol(1, 1, NAN, 1, 1, 1, 1);
        OliPlot_ClampHatch(1, 1, 0, INFINITY);
        OliPlot_DoubleArrowText(0, 0, NAN, 1, "a", "b");
        OliPlot_SectionLine(0, 0, 1, 1, NAN, "a", "b");
        OliPlot_BoldText(NAN, 0, "b");
        OliPlot_ArrowAtText(0, 0, NAN, 1, 0.1, 0.1, 2, 0.2, "t");
        OliPlot_ArrowBetween(0, 0, NAN, 0, 0.1, 0.1, 2);
        OliPlot_MomentArc(0, 0, 1, 0, NAN, 0.1, 0.1, 2, 0.2, "M");
        OliPlot_LoadArrowV(0, 0, INFINITY, "F");
        OliPlot_TrapezoidLoad(0, 0, 2, 0, 1, NAN, 0.2, "q");
        OliPlot_AxialArrowRow(0, 0, 1000, 0, NAN, 1);
        OliPlot_CrossArrowRow(0, 0, 1000, 0, 1, INFINITY);
        OliPlot_SymbolByType(0, 2, NAN, 0, 0, 0);
    });
    EXPECT_EQ(lines.size(), 5u);
    // Before any header there are no scales: the sized symbols draw nothing, nothing divides by 0.
    auto none = Written([](FILE *) {
        OliPlot_SupportLine(1, 1, 1, "a", "b", 1, 1);
        OliPlot_LineLoad(0, 0, 2, 0, 1, 0.2, "q");
    });
    EXPECT_TRUE(none.empty());
}

TEST(OliPlotSymbols, EveryMemberWritesFiniteRecords)
{
    auto lines = Symbol(2, true, [] {
        OliPlot_DirectionArrow(1, 1, 1, 3.14159265358979 / 2, "y");
        OliPlot_SupportLine(1, 1, 1, "A", "B", 64, 1);
        OliPlot_HingeSupport(2, 1, "B", 0, 1);
        OliPlot_FixedSupport(3, 1, "C", 1);
        OliPlot_SupportSymbol(4, 1, 30, 64, 1, 1, 1);
        OliPlot_ClampHatch(5, 1, 45, 1);
        OliPlot_DoubleArrowText(0, 2, 4, 2, "", "4.00");
        OliPlot_RebarLabel(0, 0, 100, 0, 0.1, 0, 9, 15, 7.54, 0.03, 5, 0);
        OliPlot_SectionLine(0, 3, 5, 3, -0.3, "A", "A");
        OliPlot_BoldText(1, 4, "fett");
        OliPlot_ArrowBetween(0, 0, 1, 1, 0.1, 0.05, 1);
        OliPlot_MomentArc(2, 2, 0.5, 0, 3, 0.1, 0.05, 2, 0.2, "M");
        OliPlot_TrapezoidLoad(0, 0, 4, 0, 0.5, 1, 0.2, "q");
        OliPlot_AxialArrowRow(0, 0, 1000, 0, 1, -1);
        OliPlot_CrossArrowRow(0, 0, 0, 1000, 1, 2);
        OliPlot_CrossArrowRow2(0, 0, 1000, 0, 1, 2);
        OliPlot_SlopedArrowRow(0, 0, 1000, 500, 1, 2);
        for (int t = 0; t < 8; ++t)
            OliPlot_SymbolByType(0, t, 1, t, 1, 2);
    });
    Expect_Finite(lines);
    EXPECT_EQ(Count(lines, " 30"), Count(lines, " 31"));
}

}  // namespace
}  // namespace olisymbol_test
