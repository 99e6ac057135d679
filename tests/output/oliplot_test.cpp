// Drawing writer: records, transform, colours, shapes, dimensions and chains. Expected numbers
// are recomputed by hand (or with Python's colorsys for the HLS conversion) from the geometry of
// each case, never copied from the writer's output.

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "oli_fixture.h"
#include "output/oliplot.h"
#include "platform/file_test_util.h"
#include "support/basefile.h"
#include "support/message.h"

namespace {

std::string Plot(const std::function<void(FILE *)> &body)
{
    olitest::Reset_All();
    OliPlot_ResetModule();
    return olitest::Written(body);
}

std::vector<std::string> Lines(const std::string &bytes)
{
    std::vector<std::string> out;
    std::string line;
    for (char c : bytes) {
        if (c == '\r')
            continue;
        if (c == '\n') {
            out.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        out.push_back(line);
    return out;
}

int Count(const std::vector<std::string> &lines, const std::string &prefix)
{
    int n = 0;
    for (const auto &l : lines)
        n += l.compare(0, prefix.size(), prefix) == 0;
    return n;
}

// Records after the header (header: keyword, two caption lines, "-1", window line).
std::vector<std::string> Records(const std::string &bytes)
{
    auto lines = Lines(bytes);
    return std::vector<std::string>(lines.begin() + 5, lines.end());
}

TEST(OliPlotHeader, CaptionsAndWindow)
{
    auto plain = Lines(Plot([](FILE *f) { OliPlot_Header1(f, 0, 0, 2, 1, 1, 0, nullptr); }));
    EXPECT_EQ(plain, (std::vector<std::string>{"#SHOWGRAFIC", " 0 0 0", " 0 0 0", "-1",
                                               "0.000000 2.000000 0.000000 1.000000"}));
    OliPlotCaptions captions{};
    std::snprintf(captions[4], OLIPLOT_CAPTION_SIZE, "Schnitt %%d");
    auto with = Lines(Plot([&](FILE *f) { OliPlot_Header1(f, 0, 0, 2, 1, 2, 0, &captions); }));
    EXPECT_EQ(with, (std::vector<std::string>{"#SHOWGRAFIC", " 0 0 0", " 0 1 0", " Schnitt %d",
                                              "-1", "0.000000 4.000000 0.000000 2.000000"}));
}

TEST(OliPlotHeader, BackwardWindowAndRectangleCorners)
{
    auto lines = Lines(Plot([](FILE *f) {
        OliPlot_Header1(f, 0, 26, 15, 0, 1, 0, nullptr);
        EXPECT_EQ(OliPlot_AngleSign(), -1);
        OliPlot_FillRect(1, 1, 3, 2);
        OliPlot_SetTextAngle(7);
        EXPECT_DOUBLE_EQ(OliPlot_GetTextAngle(), -7);
    }));
    EXPECT_EQ(lines[4], "0.000000 15.000000 26.000000 0.000000");
    EXPECT_EQ(lines[5], " 24  1.000000 1.000000 3.000000 2.000000");

    auto fwd = Records(Plot([](FILE *f) {
        OliPlot_Header1(f, 0, 0, 15, 26, 1, 0, nullptr);
        OliPlot_FillRect(3, 2, 1, 1);
        OliPlot_SetTextAngle(7);
        EXPECT_NEAR(OliPlot_GetTextAngle(), 7 - 2 * M_PI, 1e-12);  // 0.716815
    }));
    EXPECT_EQ(fwd[0], " 24  1.000000 2.000000 3.000000 1.000000");
}

TEST(OliPlotHeader, SmallRotationKeepsWindowButTurnsRecords)
{
    auto lines = Lines(Plot([](FILE *f) {
        OliPlot_Header1(f, 0, 0, 10, 10, 1, 0.0004, nullptr);
        OliPlot_Line(10, 0, 10, 0);
    }));
    EXPECT_EQ(lines[4], "0.000000 10.000000 0.000000 10.000000");
    // (10, 0) turned by 0.0004 rad: x = 10 cos, y = -10 sin.
    char expect[128];
    std::snprintf(expect, sizeof expect, " 1  %lf %lf %lf %lf", 10 * std::cos(0.0004),
                  -10 * std::sin(0.0004), 10 * std::cos(0.0004), -10 * std::sin(0.0004));
    EXPECT_EQ(lines[5], expect);
}

TEST(OliPlotRecords, PolylineFillPatternAndExtendedSwitch)
{
    double x[2] = {0, 1}, y[2] = {0, 1};
    auto rec = Records(Plot([&](FILE *f) {
        OliPlot_Header1(f, 0, 0, 1, 1, 1, 0, nullptr);
        OliPlot_Polyline(2, x, y);
        OliPlot_Polyline(-2, x, y);
        OliPlot_Polyline(1, x, y);
        OliPlot_FillPattern(42);
        OliPlot_SetFillMode(0);
        OliPlot_FillPattern(42);
        OliPlot_SetExtended(0);
        OliPlot_FillColor(1, 2, 3);
        OliPlot_GroupBegin();
        OliPlot_GroupEnd();
    }));
    EXPECT_EQ(rec, (std::vector<std::string>{
                       " 1  0.000000 0.000000 1.000000 1.000000",
                       " 1  0.000000 0.000000 1.000000 1.000000",
                       " 1  0.000000 0.000000 1.000000 1.000000", " 20  42", " 20  0", " 30",
                       " 31"}));
}

TEST(OliPlotRecords, TextsAreQuotedAndNeverFormats)
{
    auto rec = Records(Plot([](FILE *f) {
        OliPlot_Header1(f, 0, 0, 1, 1, 2, 0, nullptr);
        OliPlot_TextCentred(1, 1, "50%s%n");
        OliPlot_AngledText(0, 1, "a");
    }));
    EXPECT_EQ(rec[0], " 9 2.000000 2.000000 2.000000 2.000000 210 \xAE" "50%s%n\xAF");
    EXPECT_EQ(rec[1], " 14 0.000000 0");
    EXPECT_EQ(rec[2], " 3 0.000000 2.000000 \xAE" "a\xAF");
}

TEST(OliPlotColour, LightnessRule)
{
    // Reference values from Python's colorsys HLS conversion (the same Foley/van Dam formulas),
    // lightness times 1.3, rounded half away from zero; the last row is the hue-exactly-1 case.
    struct Case {
        int r, g, b;
        double p;
        int er, eg, eb;
    } cases[] = {{228, 175, 52, 30, 238, 204, 126},
                 {0, 255, 0, 30, 77, 255, 77},
                 {255, 255, 255, 30, 332, 332, 332},
                 {200, 10, 10, 50, 200, 10, 10},
                 {12, 34, 56, 0, 12, 34, 56}};
    for (const Case &c : cases) {
        int r, g, b;
        OliPlot_ApplyLightness(c.r, c.g, c.b, c.p, &r, &g, &b);
        EXPECT_EQ(r, c.er);
        EXPECT_EQ(g, c.eg);
        EXPECT_EQ(b, c.eb);
    }
    auto rec = Records(Plot([](FILE *f) {
        OliPlot_Header1(f, 0, 0, 1, 1, 1, 0, nullptr);
        OliPlot_FillLightness(30);
        OliPlot_FillColor(228, 175, 52);
        OliPlot_LineColor(0, 255, 0);
    }));
    EXPECT_EQ(rec, (std::vector<std::string>{"50 0 0 0", "50 238 204 126", "51 0 255 0"}));
}

TEST(OliPlotScale, ChooserReturnsFirstFitOrMinusOne)
{
    OliPlot_ResetModule();
    const double list[] = {1, 2, 5};
    // min(8/4, 14/6) = 2 > 1/1.
    EXPECT_EQ(OliPlot_ChooseScale(14, 8, 6, 4, 3, list), 0);
    const double tiny[] = {0.1, 0.2};
    EXPECT_EQ(OliPlot_ChooseScale(14, 8, 6, 4, 2, tiny), -1);
    EXPECT_EQ(OliPlot_ChooseScale(14, 8, 6, 4, 0, list), -1);
}

// The 0..4 m dimension with h = 0.2 at scale 1 (value "400", no superscript, shift 0, side 0):
// line -h .. 4 + h, marks 4h above and 2h below, dots of 0.075, text height 2.1 h = 0.42 at
// 1.6 h = 0.32 above the middle.
TEST(OliPlotDimension, WorkedExampleWithDots)
{
    double result = -1;
    auto rec = Records(Plot([&](FILE *f) {
        OliPlot_Header1(f, -1, -1, 5, 2, 1, 0, nullptr);
        OliPlot_SetDimStyle(8);
        result = OliPlot_Dimension(0, 0, 4, 0, 0.2, "400", "", 0, 0);
    }));
    EXPECT_EQ(result, 0);
    ASSERT_GE(rec.size(), 8u);
    EXPECT_EQ(rec[0], " 30");
    EXPECT_EQ(rec[1], " 52");
    EXPECT_EQ(rec[2], " 4 1");
    EXPECT_EQ(rec[3], " 38 0   0");
    EXPECT_EQ(rec[4], " 1  -0.200000 0.000000 4.200000 0.000000");
    EXPECT_EQ(rec[5], " 1  0.000000 0.800000 0.000000 -0.400000");
    EXPECT_EQ(rec[6], " 1  4.000000 0.800000 4.000000 -0.400000");
    EXPECT_EQ(rec[7], " 20  0");
    EXPECT_EQ(rec[8].substr(0, 7), " 18 32 ");
    EXPECT_NE(rec[8].find(" 0.037500 0.000000"), std::string::npos);  // radius 0.075 / 2
    auto has = [&](const std::string &l) {
        return std::find(rec.begin(), rec.end(), l) != rec.end();
    };
    EXPECT_TRUE(has(" 13 0.420000"));
    EXPECT_TRUE(has(" 8 6"));
    EXPECT_TRUE(has(" 10 2.000000 0.320000 2.000000 0.320000 210 \xAE" "400\xAF"));
    EXPECT_EQ(rec[rec.size() - 2], " 31");
    EXPECT_EQ(rec.back(), " 53");
}

TEST(OliPlotDimension, SlashesNoMarksAlternationAndSides)
{
    auto slashes = Records(Plot([](FILE *f) {
        OliPlot_Header1(f, -1, -1, 5, 2, 1, 0, nullptr);
        OliPlot_Dimension(0, 0, 4, 0, 0.2, "400", "", 0, 0);
    }));
    // s = 0.8485 h (cos 45, sin 45) = 0.8485 * 0.2 * 0.7071068 = 0.119996 (about 0.12).
    EXPECT_EQ(slashes[7], " 1  -0.119996 -0.119996 0.119996 0.119996");
    EXPECT_EQ(slashes[8], " 1  3.880004 -0.119996 4.119996 0.119996");

    auto none = Lines(Plot([](FILE *f) {
        OliPlot_Header1(f, -1, -1, 5, 2, 1, 0, nullptr);
        OliPlot_SetDimStyle(3);
        OliPlot_Dimension(0, 0, 4, 0, 0.2, "400", "", 0, 0);
    }));
    EXPECT_EQ(Count(none, " 1 "), 1);  // only the dimension line

    double r1 = 0, r2 = 0;
    auto alt = Lines(Plot([&](FILE *f) {
        OliPlot_Header1(f, -1, -1, 5, 2, 1, 0, nullptr);
        r1 = OliPlot_Dimension(0, 0, 4, 0, 0.2, "400", "", 5, 0);
        r2 = OliPlot_Dimension(0, 0, 4, 0, 0.2, "400", "", 5, 0);
        OliPlot_Dimension(0, 0, 4, 0, 0.2, "abc", "", 0, -1);
        OliPlot_Dimension(0, 0, 4, 0, 0.2, "abc", "", 0, 1);
    }));
    EXPECT_EQ(r1, 2);
    EXPECT_EQ(r2, 3.2);
    // 5.6 h = 1.12, 8 h = 1.6; sides: 0 - 3 h = -0.6 and 4 + 3 h = 4.6.
    EXPECT_EQ(Count(alt, " 10 2.000000 1.120000 "), 1);
    EXPECT_EQ(Count(alt, " 10 2.000000 1.600000 "), 1);
    EXPECT_EQ(Count(alt, " 10 -0.600000 0.320000 "), 1);
    EXPECT_EQ(Count(alt, " 10 4.600000 0.320000 "), 1);
}

TEST(OliPlotDimension, StateIsRestoredAfterwards)
{
    Plot([](FILE *f) {
        OliPlot_Header1(f, -10, -10, 10, 10, 1, 0.3, nullptr);
        OliPlot_SetTextAngle(0.5);
        OliPlot_Dimension(0, 0, 4, 1, 0.2, "4", "", 0, 0);
        EXPECT_DOUBLE_EQ(OliPlot_Rotation(), 0.3);
        EXPECT_DOUBLE_EQ(OliPlot_GetTextAngle(), 0.5);
    });
}

TEST(OliPlotDimension, MetreTexts)
{
    OliPlot_ResetModule();
    struct Case {
        double len;
        const char *text, *sup;
    } cases[] = {{0.355, "35", "5"},   {0.3575, "36", ""},  {0.999, "100", ""},
                 {1.234, "1.23", "5"}, {1.2375, "1.24", ""}, {4.0, "4.00", ""},
                 {2.75, "2.75", ""}};
    for (const Case &c : cases) {
        char text[32], sup[8];
        ASSERT_EQ(OliPlot_MetreText(c.len, text, sizeof text, sup, sizeof sup), 1) << c.len;
        EXPECT_STREQ(text, c.text) << c.len;
        EXPECT_STREQ(sup, c.sup) << c.len;
    }
    char text[32], sup[8];
    EXPECT_EQ(OliPlot_MetreText(0.004, text, sizeof text, sup, sizeof sup), 0);
}

TEST(OliPlotDimension, MillimetreTexts)
{
    auto rec = Lines(Plot([](FILE *f) {
        OliPlot_Header1(f, 0, -100, 400, 100, 1, 0, nullptr);
        OliPlot_DimensionMm(0, 0, 350.45, 0, 0.2, 0);
        OliPlot_DimensionMm(0, 0, 350.04, 0, 0.2, 0);
    }));
    EXPECT_EQ(Count(rec, " 3 "), 2);
    int fives = 0, blanks = 0;
    for (const auto &l : rec) {
        if (l.rfind(" 3 ", 0) == 0) {
            fives += l.find("\xAE" "5\xAF") != std::string::npos;
            blanks += l.find("\xAE \xAF") != std::string::npos;
        }
    }
    EXPECT_EQ(fives, 1);
    EXPECT_EQ(blanks, 1);
    EXPECT_EQ(Count(rec, " 10 175.225000") + Count(rec, " 10 175.020000"), 2);
}

TEST(OliPlotChain, TypeTwoSkipsCoincidentPoints)
{
    PtrArr chain{};
    auto rec = Lines(Plot([&](FILE *f) {
        OliPlot_Header1(f, -1, -1, 5, 12, 1, 0, nullptr);
        const double pts[5][2] = {{3, 0}, {0, 0}, {1.5, 0}, {1.5, 0.2}, {4, 1}};
        for (const auto &p : pts)
            ASSERT_EQ(OliDimChain_AddPoint(&chain, p[0], p[1]), 1);
        OliDimChain_Draw(&chain, "m", 2, 10, 0.1, -1, 0);
    }));
    EXPECT_EQ(chain.count, 0);
    EXPECT_EQ(chain.items, nullptr);
    // Dimension lines at y = 10, overshooting by h = 0.1: 0..1.5, 1.5..3, 3..4.
    EXPECT_EQ(Count(rec, " 1  -0.100000 10.000000 1.600000 10.000000"), 1);
    EXPECT_EQ(Count(rec, " 1  1.400000 10.000000 3.100000 10.000000"), 1);
    EXPECT_EQ(Count(rec, " 1  2.900000 10.000000 4.100000 10.000000"), 1);
    EXPECT_EQ(Count(rec, " 30"), 3);
}

TEST(OliPlotAxisCross, WorkedExample)
{
    auto rec = Records(Plot([](FILE *f) {
        OliPlot_Header(f, 0, 0, 1, 1, 2, 2, 0, nullptr);
        OliPlot_AxisCross(0, 0, "y", "x", 1.0, 0);
    }));
    // e = 1 / 2 = 0.5: shaft to 0.45, head corners (0.4, +-0.05), text at (0.5, -0.15); paper x 2.
    EXPECT_EQ(rec[2], " 4 4");
    EXPECT_EQ(rec[5], " 13 0.250000");
    EXPECT_EQ(rec[7], " 1  0.000000 0.000000 0.900000 0.000000");
    EXPECT_EQ(rec[8], " 18 3 1.000000 0.000000 0.800000 0.100000 0.800000 -0.100000 ");
    EXPECT_EQ(rec[9], " 9 1.000000 -0.300000 1.000000 -0.300000 210 \xAEy\xAF");
    auto small = Records(Plot([](FILE *f) {
        OliPlot_Header(f, 0, 0, 1, 1, 2, 2, 0, nullptr);
        OliPlot_AxisCross(0, 0, "y", "x", 0.5, 0);
    }));
    EXPECT_EQ(small[5], " 13 0.187500");
}

TEST(OliPlotShapes, ArcGrid)
{
    auto count_lines = [](double start, double sweep) {
        return Count(Lines(Plot([&](FILE *f) {
                         OliPlot_Header1(f, -2, -2, 2, 2, 1, 0, nullptr);
                         OliPlot_Arc(0, 0, 2, start, sweep);
                     })),
                     " 1 ");
    };
    // 10..80 degrees on the 5.625 degree grid: grid points 11.25 .. 78.75 (13) and the end.
    EXPECT_EQ(count_lines(10, 70), 14);
    // 0..90: 16 grid points, the last one the end point, then a line of length 0.
    EXPECT_EQ(count_lines(0, 90), 17);
    auto wrap = Lines(Plot([](FILE *f) {
        OliPlot_Header1(f, -2, -2, 2, 2, 1, 0, nullptr);
        OliPlot_Arc(0, 0, 2, -30, 60);
    }));
    EXPECT_EQ(Count(wrap, " 1  0.995185 -0.098017 1.000000 0.000000"), 1);  // through 360
    auto zero = Lines(Plot([](FILE *f) {
        OliPlot_Header1(f, -2, -2, 2, 2, 1, 0, nullptr);
        OliPlot_Arc(0, 0, 2, 0, 90);
    }));
    EXPECT_EQ(zero[zero.size() - 1], " 1  0.000000 1.000000 0.000000 1.000000");
}

// A coordinate that rounds to zero from below is written as zero: the drawing's records are part of
// the report, and "-0.000000" there reads as a negative value where there is none. Each case draws
// at points whose paper coordinates are tiny negatives (a circle's quarter points, -1e-9 cm); the
// same drawings keep their true negatives (-0.5 prints as "-0.500000").
TEST(OliPlotRecords, NoNegativeZeroInAnyRecord)
{
    const struct {
        const char *name;
        void (*draw)();
    } faelle[] = {
        {"line", [] { OliPlot_Line(-1e-9, -0.5, 1, -1e-9); }},
        {"offset line", [] { OliPlot_OffsetLine(0, -0.5, 1, 0, -1e-9, -1e-9); }},
        {"rectangle", [] { OliPlot_Rect(-1e-9, -1e-9, 1, -0.5); }},
        {"filled rectangle", [] { OliPlot_FillRect(-1e-9, -1e-9, 1, -0.5); }},
        {"filled circle", [] { OliPlot_FillCircle(0, 0, 1); }},
        {"arc", [] { OliPlot_Arc(0, 0, 1, 180, 180); }},
        {"text", [] { OliPlot_Text(-1e-9, -0.5, "a"); }},
        {"angled text", [] { OliPlot_AngledText(-1e-9, -0.5, "a"); }},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::string bytes = Plot([&](FILE *f) {
            OliPlot_Header1(f, -1e-9, -2, 2, 2, 1, 0, nullptr);
            fall.draw();
        });
        for (const std::string &zeile : Lines(bytes)) {
            EXPECT_EQ(zeile.find("-0.000000"), std::string::npos) << zeile;
        }
        EXPECT_NE(bytes.find("-0.500000"), std::string::npos) << bytes;
    }
}

TEST(OliPlotShapes, SectorCircleRingSlot)
{
    auto rec = Records(Plot([](FILE *f) {
        OliPlot_Header1(f, -5, -5, 5, 5, 1, 0, nullptr);
        OliPlot_FillSector(0, 0, 2, 10, 70);
        OliPlot_FillCircle(0, 0, 2);
        OliPlot_FillRing(0, 0, 2, 1);
    }));
    EXPECT_EQ(rec[0].substr(0, 7), " 18 10 ");
    EXPECT_EQ(rec[1].substr(0, 27), " 18 32 1.000000 0.000000 0.");
    // Last circle point at 31 pi / 16: (cos, sin) = (0.980785, -0.195090); no trailing blank.
    EXPECT_EQ(rec[1].substr(rec[1].size() - 19), " 0.980785 -0.195090");
    EXPECT_EQ(rec[2].substr(0, 7), " 18 66 ");

    Plot([](FILE *f) {
        OliPlot_Header1(f, -5, -5, 5, 5, 1, 0, nullptr);
        double x0, y0, x1, y1;
        OliPlot_ResetExtents();
        OliPlot_Slot(0, 0, 2, 6);
        OliPlot_GetExtents(&x0, &y0, &x1, &y1);
        EXPECT_NEAR(y0, -4, 1e-12);
        EXPECT_NEAR(y1, 4, 1e-12);
        OliPlot_ResetExtents();
        OliPlot_Slot(0, 0, 6, 2);
        OliPlot_GetExtents(&x0, &y0, &x1, &y1);
        EXPECT_NEAR(x0, -3, 1e-12);
        EXPECT_NEAR(x1, 3, 1e-12);
    });
}

TEST(OliPlotShapes, HatchedStripSidesAndLabelsLeavePatternZero)
{
    auto rec = Lines(Plot([](FILE *f) {
        OliPlot_Header1(f, -5, -5, 5, 5, 1, 0, nullptr);
        OliPlot_HatchedStrip(0, 0, 4, 0, 0.5, 0);
        OliPlot_HatchedStrip(0, 0, 4, 0, 0.5, 1);
        OliPlot_BoxedText("12", 0, 0, 0.3, 1);
    }));
    EXPECT_EQ(Count(rec, " 18 4 0.000000 0.000000 4.000000 0.000000 4.000000 -0.500000 "
                         "0.000000 -0.500000 "),
              1);
    EXPECT_EQ(Count(rec, " 18 4 0.000000 0.000000 4.000000 0.000000 4.000000 0.500000 "
                         "0.000000 0.500000 "),
              1);
    std::string last_pattern;
    for (const auto &l : rec)
        if (l.rfind(" 20  ", 0) == 0)
            last_pattern = l;
    EXPECT_EQ(last_pattern, " 20  0");
}

TEST(OliPlotShapes, LegendHasSixtyFiveCells)
{
    auto rec = Lines(Plot([](FILE *f) { OliPlot_FillPatternLegend(f); }));
    EXPECT_EQ(Count(rec, " 9 "), 65);
    // Pattern 64 is the fifth cell of the eleventh row: x = 4 * 2.5, y = 10 * 2; number box at
    // (x + 1.25, y + 1).
    EXPECT_EQ(Count(rec, " 9 11.250000 21.000000 11.250000 21.000000 210 \xAE" "64\xAF"), 1);
    EXPECT_EQ(rec.back(), " -1");
}

}  // namespace

namespace {

TEST(OliPlotRecords, StreamSlotsDashesOffsetLineAndExtendedBlock)
{
    auto rec = Records(Plot([](FILE *f) {
        OliPlot_Header(f, 0, 0, 10, 10, 2, 1, 0, nullptr);
        // The offset line is scaled like every element, each axis by its own scale: (0, 0) to
        // (1, 1) about (3, 4) -> (2 * 3, 1 * 4) to (2 * 4, 1 * 5).
        OliPlot_OffsetLine(0, 0, 1, 1, 3, 4);
        for (int type = 0; type <= 5; ++type)
            OliPlot_DashPattern(type);
        OliPlot_FillPatternBlock(7, 12);
        OliPlot_SetFillMode(0);
        OliPlot_FillPatternBlock(7, 12);
        // No stream: nothing is written, the colour is still kept.
        OliPlot_PushFile(nullptr);
        OliPlot_Line(0, 0, 1, 1);
        OliPlot_LineColor(1, 2, 3);
        OliPlot_PopFile();
        OliPlot_FillFromLineColor(0);
    }));
    EXPECT_EQ(rec, (std::vector<std::string>{
                       " 1  6.000000 4.000000 8.000000 5.000000", " 38 0   0", " 38 2 0.1 0.1 0",
                       " 38 2 0.03 0.05 0", " 38 4 0.28 0.05 0.04 0.05 0", " 38 2 0.01 0.28 0",
                       " 38 0   0", "61", "62 7", "59", " 20  12", "60", "20 0", "50 1 2 3"}));
}

TEST(OliPlotRecords, PackedColoursAndAlignmentCodes)
{
    EXPECT_EQ(OliPlot_PackRGB(300, -5, 16), 0x1000FFu);
    int r, g, b;
    OliPlot_UnpackRGB(0x00332211u, &r, &g, &b);
    EXPECT_EQ(r, 0x11);
    EXPECT_EQ(g, 0x22);
    EXPECT_EQ(b, 0x33);
    const int codes[3][3] = {{201, 202, 204}, {209, 210, 212}, {225, 226, 228}};
    const int verts[3] = {0, 4, 2}, horizs[3] = {3, 4, 1};
    for (int v = 0; v < 3; ++v)
        for (int h = 0; h < 3; ++h)
            EXPECT_EQ(OliPlot_AlignmentCode(verts[v], horizs[h]), codes[v][h]);
    EXPECT_EQ(OliPlot_AlignmentCode(9, 9), 225);  // bottom, left
}

TEST(OliPlotDimension, LeaderTextsAreNeverFormatsOfData)
{
    auto rec = Lines(Plot([](FILE *f) {
        OliPlot_Header1(f, -5, -5, 5, 5, 1, 0, nullptr);
        OliPlot_LeaderText(0, 0, 1, 1, 0.2, "%s", "50% %n  ");
        OliPlot_MarkedLeaderText(0, 0, 1, 1, 0, 0.2, "%s", "A");
    }));
    // Shoulder from x2 = 1 to 1 + (1 + 6) * 0.2 = 2.4 (trailing blanks cut); text left-aligned
    // at 1 + 0.6 h = 1.12, 0.2 h above the shoulder.
    EXPECT_EQ(Count(rec, " 1  1.000000 1.000000 2.400000 1.000000"), 1);
    EXPECT_EQ(Count(rec, " 10 1.120000 1.040000 1.120000 1.040000 225 \xAE" "50% %n\xAF"), 1);
    EXPECT_EQ(Count(rec, " 30"), 2);
    EXPECT_EQ(Count(rec, " 31"), 2);
    EXPECT_EQ(Count(rec, " 18 3 "), 1);  // the marker triangle
}

}  // namespace

namespace {

// The legend of the fill patterns is shown from a list of a fixed name beside the project
// ("<base>.TMP"), written through a temporary file of its own: a link at that name is replaced,
// never written through, and a FIFO there does not stop the program.
TEST(OliPlotLegend, ShownListNeverWritesThroughALinkOrIntoAPipe)
{
    QTemporaryDir dir;
    const std::string base = dir.filePath(QStringLiteral("WAND_03_")).toStdString();
    const std::string liste = base + ".TMP";
    const std::string projekt = dir.filePath(QStringLiteral("WAND_03.inp")).toStdString();
    filetest::write_all(projekt, "14\r\n0 1 100 0\r\n");
    Set_Base_Path(base.c_str());
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "a FIFO at the list's name" : "a link at the list's name");
        ::unlink(liste.c_str());
        if (fifo)
            ASSERT_EQ(mkfifo(liste.c_str(), 0644), 0);
        else
            ASSERT_EQ(symlink(projekt.c_str(), liste.c_str()), 0);
        olitest::Reset_All();
        OliPlot_ResetModule();
        filetest::Fifo_Waechter waechter(liste, fifo ? 10 : 0);
        OliPlot_ShowFillPatterns();
        EXPECT_FALSE(waechter.fertig()) << "the program waited on the FIFO";
        EXPECT_EQ(filetest::read_all(projekt), "14\r\n0 1 100 0\r\n");
        struct stat st = {};
        EXPECT_EQ(lstat(liste.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(Count(Lines(filetest::read_all(liste)), " 9 "), 65);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                delete w;
    }
    Set_Base_Path(nullptr);
}

}  // namespace
