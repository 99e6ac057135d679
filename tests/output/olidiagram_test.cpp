// Diagrams and charts. Expected values are worked out by hand from the rules of the writers:
// sign marks where the slope of the values changes sign, tick decimals from the step, box-curve
// tick steps from half the value range.

#include <cmath>
#include <string>
#include <vector>

#include "plot_lines.h"

namespace olidiagram_test {

using namespace plottest;

namespace {

struct MemberCase {
    double values[3];
    std::vector<std::string> texts;  // value texts and sign marks in writing order
};

TEST(OliPlotMemberDiagram, ValueTextsAndSignMarks)
{
    // Member (0, 0)-(2, 0), stations 0, 1, 2, scale 1 cm per unit, two decimals.
    const MemberCase cases[] = {
        {{1, 3, 2}, {"1.00", "3.00", "+", "2.00"}},
        {{3, 1, 2}, {"3.00", "+", "1.00", "+", "2.00"}},
        {{1, 2, 2}, {"1.00", "2.00"}},
        {{-1, -3, -2}, {"-1.00", "-", "-3.00", "-", "-2.00"}},
    };
    for (const MemberCase &c : cases) {
        auto lines = Written([&](FILE *f) {
            OliPlot_Header1(f, 0, -4, 3, 4, 1, 0, nullptr);
            OliPlot_MemberDiagramData d;
            OliPlot_MemberDiagramInit(&d, 3);
            d.x2 = 2;
            for (int i = 0; i < 3; ++i) {
                d.stations[i] = i;
                d.values[i] = c.values[i];
            }
            OliPlot_MemberDiagram(&d);
            OliPlot_MemberDiagramFree(&d);
            EXPECT_EQ(d.values, nullptr);
        });
        EXPECT_EQ(Texts(lines), c.texts) << c.values[0] << c.values[1] << c.values[2];
    }
}

TEST(OliPlotMemberDiagram, GeometryOfOrdinatesMarksAndStationsBeyondTheEnd)
{
    auto lines = Written([](FILE *f) {
        OliPlot_Header1(f, 0, -4, 3, 4, 1, 0, nullptr);
        OliPlot_MemberDiagramData d;
        OliPlot_MemberDiagramInit(&d, 3);
        d.x2 = 2;
        const double st[3] = {0, 1, 5}, v[3] = {3, 1, 2};
        for (int i = 0; i < 3; ++i) {
            d.stations[i] = st[i];
            d.values[i] = v[i];
        }
        OliPlot_MemberDiagram(&d);
        OliPlot_MemberDiagramFree(&d);
    });
    // Flip on: positive values to -y. The first ordinate ends at (0, -3), its text 0.3 further.
    EXPECT_TRUE(Has(lines, " 1  0.000000 0.000000 0.000000 -3.000000"));
    EXPECT_TRUE(Has(lines, " 9 0.000000 -3.300000 0.000000 -3.300000 210 \xAE" "3.00\xAF"));
    // Sign mark of the first station at the middle of its ordinate, diameter 0.25.
    EXPECT_TRUE(Has(lines, " 9 0.000000 -1.500000 0.000000 -1.500000 210 \xAE+\xAF"));
    // The station at 5 stands at the member's end, 2.
    EXPECT_TRUE(Has(lines, " 1  2.000000 0.000000 2.000000 -2.000000"));
    // Axis in weight 3 and the dashed reference line 0.1 to the -y side.
    EXPECT_TRUE(Has(lines, " 1  0.000000 -0.100000 2.000000 -0.100000"));
    EXPECT_EQ(Count(lines, " 18 32"), 2);  // marks at the first and the middle station
}

TEST(OliPlotMemberDiagram, CopyIsDeep)
{
    OliPlot_MemberDiagramData a, b;
    OliPlot_MemberDiagramInit(&a, 2);
    OliPlot_MemberDiagramInit(&b, 5);
    a.values[1] = 7;
    std::snprintf(a.name, sizeof a.name, "%s", "My");
    OliPlot_MemberDiagramCopy(&b, &a);
    EXPECT_EQ(b.n, 2);
    EXPECT_NE(b.values, a.values);
    EXPECT_EQ(b.values[1], 7);
    EXPECT_STREQ(b.name, "My");
    OliPlot_MemberDiagramFree(&a);
    OliPlot_MemberDiagramFree(&b);
}

TEST(OliPlotChart, TickDecimals)
{
    EXPECT_EQ(OliPlot_ChartTickDecimals(0.05), 2);
    EXPECT_EQ(OliPlot_ChartTickDecimals(0.5), 1);
    EXPECT_EQ(OliPlot_ChartTickDecimals(2), 0);
    // The written numbers follow them: x from -0.1 to 0.2 with step 0.05.
    auto lines = Written([](FILE *f) {
        OliPlot_ChartData c;
        OliPlot_ChartInit(&c);
        c.x_min = -0.1;
        c.x_max = 0.2;
        c.x_step = 0.05;
        std::snprintf(c.x_label, sizeof c.x_label, "%s", "x in %");
        EXPECT_EQ(OliPlot_Chart(f, &c), 0);
        OliPlot_End();
    });
    // Ticks from -0.10 to 0.20 with both ends; on 4 cm of axis the five-character numbers
    // 0.67 cm apart would touch, so every second tick is numbered.
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"x in %", "-0.10", "0.00", "0.10", "0.20", ""}));
    EXPECT_EQ(lines.back(), " -1");
    // The title "x in %" (6 characters of at most 0.2 cm) stands beyond the half of the widest
    // number and 0.1 cm (0.64 / 2 + 0.1 = 0.42 cm) from the end of the axis: the margin there
    // widens to 0.42 + 1.2 - 0.5 (the clip border) = 1.12 cm. Scales: (5 - 0.5 - 1.12) cm over
    // 0.3 = 11.2667 and 4 cm over 100; -0.1 * 11.2667 - 0.5 = -1.626667, 0.2 * 11.2667 + 1.12 =
    // 3.373333.
    EXPECT_EQ(lines[4], "-1.626667 3.373333 -0.500000 4.500000");
}

TEST(OliPlotChart, EmptyRangeIsSaidInTheListAndSilencesTheEnd)
{
    auto lines = Written([](FILE *f) {
        OliPlot_ChartData c;
        OliPlot_ChartInit(&c);
        c.x_max = c.x_min = 3;  // all-equal values
        EXPECT_EQ(OliPlot_Chart(f, &c), 1);
        OliPlot_End();
        const double x[2] = {0, 1}, y[2] = {1, 2};
        OliPlot_Diagram(f, 2, x, y, 1, 0, 4, 4);  // the end switch is off
        OliPlot_ChartInit(&c);
        c.y_max = NAN;
        EXPECT_EQ(OliPlot_Chart(f, &c), 1);
        OliPlot_ChartInit(&c);
        c.width = 0.5;  // no room inside the margins
        EXPECT_EQ(OliPlot_Chart(f, &c), 1);
        OliPlot_End();
    });
    // Nothing drawn: each refusal is one line of text with its reason.
    auto said = [](const char *reason) {
        return std::vector<std::string>{"#SHOWTABLE", "0 0 0", "0 0 -1 -1",
                                        std::string(" Diagramm nicht gezeichnet: ") + reason, "#END_OF_TEXT"};
    };
    std::vector<std::string> expected;
    for (const char *reason : {"x- oder y-Bereich leer (Ende nicht gr\x94\xE1" "er als Anfang)",
                               "Bereich, Gr\x94\xE1" "e oder Rand keine endliche Zahl",
                               "kein Platz f\x81r die x-Achse innerhalb der R\x84nder"}) {
        const std::vector<std::string> block = said(reason);
        expected.insert(expected.end(), block.begin(), block.end());
    }
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(OliPlot_EndSwitch(), 0);
}

TEST(OliPlotDiagram, CurveWithAxesThroughZero)
{
    auto lines = Written([](FILE *f) {
        const double x[3] = {1, 2, 4}, y[3] = {1, -1, 2};
        OliPlot_Diagram(f, 3, x, y, 1, 0, 8, 6);
    });
    // x range 0..4 (2 cm per unit), y range -1..2 (2 cm per unit), 1 cm margin.
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[4], "-1.000000 9.000000 -3.000000 5.000000");
    EXPECT_EQ(lines[5], " 1  0.000000 0.000000 8.000000 0.000000");
    EXPECT_EQ(lines[6], " 1  0.000000 -2.000000 0.000000 4.000000");
    EXPECT_TRUE(Has(lines, " 1  2.000000 2.000000 4.000000 -2.000000"));
    EXPECT_TRUE(Has(lines, " 1  4.000000 -2.000000 8.000000 4.000000"));
    // Ticks of 1 on both axes (1, 2 or 5 times a power of ten, about five over a range) with
    // their numbers.
    EXPECT_TRUE(Has(lines, " 1  6.000000 -0.100000 6.000000 0.100000"));
    EXPECT_TRUE(Has(lines, " 9 6.000000 -0.200000 6.000000 -0.200000 202 \xAE" "3\xAF"));
    EXPECT_TRUE(Has(lines, " 9 -0.150000 -2.000000 -0.150000 -2.000000 212 \xAE" "-1\xAF"));
    EXPECT_EQ(lines.back(), " -1");
}

TEST(OliPlotDiagram, DegenerateDataWritesNothing)
{
    auto lines = Written([](FILE *f) {
        const double zero[1] = {0}, one[2] = {1, NAN};
        OliPlot_Diagram(f, 0, zero, zero, 1, 0, 4, 4);       // empty
        OliPlot_Diagram(f, 1, one, one, 1, 0, 0, 4);         // no width
        OliPlot_Diagram(f, 1, one + 1, one + 1, 1, 0, 4, 4); // no finite point
    });
    EXPECT_TRUE(lines.empty());
}

TEST(OliPlotBoxCurve, TickSteps)
{
    struct {
        double range, step;
        int decimals;
    } cases[] = {{0.1, 0.05, 2}, {1, 0.5, 1}, {10, 5, 0}, {100, 50, 0}, {300, 100, 0}, {1e-7, 0, 0}};
    for (const auto &c : cases) {
        int k = -1;
        EXPECT_NEAR(OliPlot_BoxCurveTickStep(c.range, &k), c.step, 1e-12) << c.range;
        EXPECT_EQ(k, c.decimals) << c.range;
    }
}

TEST(OliPlotBoxCurve, ConstantValuesLeaveTheCallersArrayAlone)
{
    double values[5] = {4, 4, 4, 4, 4};
    const double positions[5] = {0, 1, 2, 3, 4};
    auto lines = Written([&](FILE *f) {
        OliPlot_Header1(f, 0, 0, 10, 10, 1, 0, nullptr);
        EXPECT_EQ(OliPlot_BoxCurve(0, 0, 4.8, 8, positions, values, 5, "q", "", 0.2), 1);
    });
    for (double v : values)
        EXPECT_EQ(v, 4);
    // x0 = 0 + 0.2 - 0.04 = 0.16, W = 4.84 - 0.2 = 4.64 over 0..4: the polygon starts and ends
    // on the base line x0 (the copy's first and last values are 0), ticks at 2 and 4.
    std::string poly;
    for (const auto &l : lines)
        if (l.compare(0, 6, " 18 7 ") == 0)
            poly = l;
    EXPECT_EQ(poly.substr(0, 38), " 18 7 0.160000 0.000000 0.160000 0.000");
    auto texts = Texts(lines);
    EXPECT_EQ(texts, (std::vector<std::string>{"2", "4", "q"}));
}

TEST(OliPlotBoxCurve, PositionsCountFromZero)
{
    const double positions[3] = {1, 2, 3}, values[3] = {1, 2, 3};
    auto lines = Written([&](FILE *f) {
        OliPlot_Header1(f, 0, 0, 10, 10, 1, 0, nullptr);
        EXPECT_EQ(OliPlot_BoxCurve(0, 0, 5, 2, positions, values, 3, "t", nullptr, 0.2), 1);
    });
    // Range 2 over the height 2: the points stand at 1, 2 and 3 above y1; the values 1..3 fill
    // x0 = 0.16 .. x2 = 5 (value 2 at 0.16 + 4.84 / 2 = 2.58).
    std::string poly;
    for (const auto &l : lines)
        if (l.compare(0, 6, " 18 5 ") == 0)
            poly = l;
    EXPECT_EQ(poly, " 18 5 0.160000 1.000000 0.160000 1.000000 2.580000 2.000000 5.000000 3.000000 "
                    "0.160000 3.000000 ");
}

TEST(OliPlotBoxCurve, NegativeValuesStandOnTheRightEdge)
{
    const double values[3] = {-10, -9, -8};
    auto lines = Written([&](FILE *f) {
        OliPlot_Header1(f, 0, 0, 10, 10, 1, 0, nullptr);
        EXPECT_EQ(OliPlot_BoxCurveEven(0, 0, 4.8, 8, 0, 2, values, 3, "t", "u", 0.2), 1);
    });
    // Base line at x2 = 4.8; range 2 gives step 1: ticks at -9 and -10 only.
    EXPECT_TRUE(Has(lines, " 1  4.800000 0.260000 4.800000 8.000000"));
    auto texts = Texts(lines);
    EXPECT_EQ(texts, (std::vector<std::string>{"-9", "-10", "t", "u"}));
}

TEST(OliPlotBoxCurve, RefusedInputWritesNothing)
{
    double values[101] = {1, 2};
    for (int i = 0; i < 101; ++i)
        values[i] = i % 7;
    double positions[101];
    for (int i = 0; i < 101; ++i)
        positions[i] = i;
    const double bad[3] = {1, NAN, 2}, inf[3] = {1, INFINITY, 2};
    auto lines = Written([&](FILE *f) {
        OliPlot_Header1(f, 0, 0, 10, 10, 1, 0, nullptr);
        EXPECT_EQ(OliPlot_BoxCurve(0, 0, 5, 5, positions, values, 1, "", "", 0.2), 0);
        EXPECT_EQ(OliPlot_BoxCurve(0, 0, 5, 5, positions, values, 101, "", "", 0.2), 0);
        EXPECT_EQ(OliPlot_BoxCurve(0, 0, 5, 5, positions, values, 0, "", "", 0.2), 0);
        EXPECT_EQ(OliPlot_BoxCurve(0, 0, 5, 5, positions, bad, 3, "", "", 0.2), 0);
        EXPECT_EQ(OliPlot_BoxCurve(0, 0, 5, 5, positions, inf, 3, "", "", 0.2), 0);
        EXPECT_EQ(OliPlot_BoxCurve(0, 0, 5, 5, bad, values, 3, "", "", 0.2), 0);
        EXPECT_EQ(OliPlot_BoxCurveEven(0, 0, 5, 5, 1, 1, values, 3, "", "", 0.2), 0);
        EXPECT_EQ(OliPlot_BoxCurveEven(0, 0, 0.1, 5, 0, 1, values, 3, "", "", 0.2), 0);
        EXPECT_EQ(OliPlot_BoxCurveEven(0, 0, 5, 0.2, 0, 1, values, 3, "", "x", 0.2), 0);
    });
    EXPECT_EQ(lines.size(), 5u);  // the header only
}

TEST(OliPlotBoxCurve, AllZeroAndNarrowRangesFarFromZero)
{
    const double zeros[3] = {0, 0, 0}, far[3] = {1e12, 1e12 + 1, 1e12 + 0.5};
    auto lines = Written([&](FILE *f) {
        OliPlot_Header1(f, 0, 0, 10, 10, 1, 0, nullptr);
        EXPECT_EQ(OliPlot_BoxCurveEven(0, 0, 5, 5, 0, 1, zeros, 3, "z", "", 0.2), 1);
        EXPECT_EQ(OliPlot_BoxCurveEven(0, 0, 5, 5, 0, 1, far, 3, "f", "", 0.2), 1);
    });
    Expect_Finite(lines);
    EXPECT_EQ(Count(lines, " 18"), 1);  // no area for all zeros
}

TEST(OliPlotMemberDiagram, DegenerateInputDrawsNothing)
{
    auto lines = Written([](FILE *f) {
        OliPlot_Header1(f, 0, -4, 3, 4, 1, 0, nullptr);
        OliPlot_MemberDiagramData d;
        OliPlot_MemberDiagramInit(&d, 2);
        d.x2 = 0.05;  // shorter than 0.1 cm on paper
        OliPlot_MemberDiagram(&d);
        d.x2 = 2;
        d.values[1] = NAN;
        OliPlot_MemberDiagram(&d);
        d.values[1] = INFINITY;
        OliPlot_MemberDiagram(&d);
        OliPlot_MemberDiagramFree(&d);
        OliPlot_MemberDiagramInit(&d, 0);
        d.x2 = 2;
        OliPlot_MemberDiagram(&d);
        OliPlot_MemberDiagramFree(&d);
    });
    EXPECT_EQ(lines.size(), 5u);
}

}  // namespace
}  // namespace olidiagram_test
