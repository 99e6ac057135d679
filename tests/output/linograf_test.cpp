// Drawing-file writer: header tables, numbering of points and edges, attribute clamping and the
// mirror of the drawing records. The expected counts follow from the table rules by hand: with n
// colours the colour header has 7(n + 1) pens and 3(n + 1) fillings (n = 5: 42 and 18), the grey
// header one pen more and n + 3 fillings (43 and 8); scale 1 cm per unit is 1:100.

#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "output/linograf.h"
#include "output/oliplot.h"

namespace {

std::vector<std::string> Read_Lines(const std::string &path)
{
    std::vector<std::string> out;
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return out;
    std::string line;
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        if (c == '\n') {
            out.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    std::fclose(f);
    return out;
}

int Index_Of(const std::vector<std::string> &lines, const std::string &line)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line)
            return static_cast<int>(i);
    return -1;
}

int Count_Prefix(const std::vector<std::string> &lines, const std::string &prefix)
{
    int n = 0;
    for (const auto &l : lines)
        n += l.compare(0, prefix.size(), prefix) == 0;
    return n;
}

class LinografTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OliPlot_ResetModule();
        Linograf_ResetModule();
        path = dir.filePath("T.lgf").toStdString();
    }
    void TearDown() override
    {
        Linograf_Close();
        Linograf_ResetModule();
        OliPlot_ResetModule();
    }
    // Opens the file with the colour or grey header, runs body, closes, returns the lines.
    std::vector<std::string> Drawing(bool grey, void (*body)(), double y1 = 0, double y2 = 5)
    {
        FILE *f = std::fopen(path.c_str(), "w");
        OliPlot_Header1(nullptr, 0, y1, 10, y2, 1, 0, nullptr);
        int rc = grey ? Linograf_OpenGreyF(f, 0, y1, 10, y2, 1, 0, "Test %d", 1)
                      : Linograf_OpenF(f, 0, y1, 10, y2, 1, 0, "Test %d", 1);
        EXPECT_EQ(rc, 0);
        body();
        EXPECT_EQ(Linograf_Close(), 0);
        return Read_Lines(path);
    }
    QTemporaryDir dir;
    std::string path;
};

TEST_F(LinografTest, ColourHeaderTables)
{
    auto lines = Drawing(false, [] {});
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "vexa-Linograf (1.0)A");
    EXPECT_EQ(lines[1], "Test 1");
    EXPECT_EQ(lines[2], "10.000000 5.000000");
    int pens = Index_Of(lines, "-pens 42");
    ASSERT_GE(pens, 0);
    EXPECT_EQ(lines[pens + 1], " 0  0.180000 0");
    EXPECT_EQ(lines[pens + 42], " 41  0.020000 5");
    EXPECT_EQ(lines[pens + 43], "-linetypes 4");
    int fillings = Index_Of(lines, "-fillings 18");
    ASSERT_GE(fillings, 0);
    EXPECT_EQ(lines[fillings + 1], " 0 -45.000000 1   0 1.000000 6 0");
    EXPECT_EQ(lines[fillings + 18], " 17 0.000000 1   0 0.010000 35 0");
    EXPECT_EQ(lines[fillings + 19], "-coordinates 1");
    EXPECT_EQ(lines[fillings + 20],
              " 0 \xAE" "1:100\xAF 100 0 0.000000 0.000000 0 0.0 0.0 0 0.0 0.0");
    EXPECT_GE(Index_Of(lines, " 0 \xAE 0.18  normal  \xAF 0 0 1.800000 0.700000 3.000000 0.000000 1"), 0);
    EXPECT_GE(Index_Of(lines, " 11 \xAE 1.0   kursiv  \xAF 0 1 10.000000 0.700000 3.000000 15.000000 1"), 0);
    EXPECT_GE(Index_Of(lines, " 2 \xAE" "Folie 3\xAF 1 1 \xAE" "Verma\xE1ung\xAF"), 0);
    EXPECT_EQ(lines[Index_Of(lines, "*EOT") + 2], "*ENTITIES");
    EXPECT_EQ(lines[lines.size() - 2], "*EOI");
}

TEST_F(LinografTest, GreyHeaderTables)
{
    auto lines = Drawing(true, [] {});
    int pens = Index_Of(lines, "-pens 43");
    ASSERT_GE(pens, 0);
    EXPECT_EQ(lines[pens + 43], " 42  0.0001 5");
    EXPECT_EQ(lines[pens + 44], "");
    EXPECT_EQ(lines[Index_Of(lines, "-colors 5") + 4], " 4  198 198 198");
    EXPECT_GE(Index_Of(lines, "  0 \xAE 0.18  normal  \xAF 0 0  1.800000 0.700000 3.000000 0.000000 1"), 0);
    EXPECT_GE(Index_Of(lines, " 11 \xAE 1.00  kursiv  \xAF 0 1 10.000000 0.700000 3.000000 15.000000 1"), 0);
    int fillings = Index_Of(lines, "-fillings 8");
    ASSERT_GE(fillings, 0);
    EXPECT_EQ(lines[fillings + 1], " 0 00.0 1 0 0.20000 2 0");
    EXPECT_EQ(lines[fillings + 8], " 7 0.000000 1   0 10000.000000 1 4");
}

TEST_F(LinografTest, TwoLinesUsePointsOneToFourAndEdgesOneAndTwo)
{
    auto lines = Drawing(false, [] {
        OliPlot_Line(1, 1, 2, 2);
        OliPlot_Line(3, 1, 4, 2);
    });
    int first = Count_Prefix(lines, "-line @") == 2 ? Index_Of(lines, "-setlayer 0") + 1 : -1;
    ASSERT_GT(first, 0);
    EXPECT_EQ(lines[first], "-line @1 ( @1 1.000000 1.000000 ) #2 0 0 1 0.0");
    EXPECT_EQ(lines[first + 1], "-point @2 2.000000 2.000000");
    EXPECT_EQ(lines[first + 2], "-line @2 ( @3 3.000000 1.000000 ) #4 0 0 1 0.0");
    EXPECT_EQ(lines[first + 3], "-point @4 4.000000 2.000000");
}

TEST_F(LinografTest, BackwardWindowMirrorsY)
{
    // Window y from 26 down to 0: the window y sum is 26, a model y of 1 is written as 25.
    auto lines = Drawing(false, [] { OliPlot_Line(1, 1, 2, 3); }, 26, 0);
    EXPECT_GE(Index_Of(lines, "-line @1 ( @1 1.000000 25.000000 ) #2 0 0 1 0.0"), 0);
    EXPECT_GE(Index_Of(lines, "-point @2 2.000000 23.000000"), 0);
}

TEST_F(LinografTest, AttributesClampAndOpeningResetsThem)
{
    Linograf_SetPen(500);
    EXPECT_EQ(Linograf_GetPen(), 41);
    Linograf_SetLineType(7);
    EXPECT_EQ(Linograf_GetLineType(), 3);
    Linograf_SetFont(-3);
    EXPECT_EQ(Linograf_GetFont(), 0);
    Linograf_SetFilling(99);
    EXPECT_EQ(Linograf_GetFilling(), 17);
    Linograf_SetFont(11);
    auto lines = Drawing(false, [] {
        EXPECT_EQ(Linograf_GetPen(), 0);
        EXPECT_EQ(Linograf_GetFilling(), 0);
        EXPECT_EQ(Linograf_GetLineType(), 0);
        EXPECT_EQ(Linograf_GetFont(), 0);
        Linograf_SetFilling(-5);
        EXPECT_EQ(Linograf_GetFilling(), -1);
        const double x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
        OliPlot_Polygon(3, x, y);  // not mirrored without a filling
        Linograf_SetFilling(2);
        OliPlot_Polygon(3, x, y);
        Linograf_SetLayer(9);
    });
    EXPECT_EQ(Count_Prefix(lines, "-area"), 1);
    int area = Index_Of(lines, "-area / 0 2");
    ASSERT_GE(area, 0);
    EXPECT_EQ(lines[area + 1],
              " 3 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0 ) 0 ( @2 ( @2 1.000000 0.000000 ) #3 0 0 1 "
              "0.0 ) 0 ( @3 ( @3 0.000000 1.000000 ) #1 0 0 1 0.0 )");
    EXPECT_GE(Index_Of(lines, "-setlayer 4"), 0);
}

TEST_F(LinografTest, TextsCirclesAndGroups)
{
    auto lines = Drawing(false, [] {
        Linograf_SetPen(3);
        OliPlot_GroupBegin();
        Linograf_SetPen(9);
        OliPlot_TextCentred(1, 2, "Ab");
        OliPlot_TextCentredTurned(1, 2, "C");
        OliPlot_FillCircle(5, 2, 2);
        OliPlot_GroupEnd();
        EXPECT_EQ(Linograf_GetPen(), 3);
    });
    EXPECT_GE(Index_Of(lines, "-text / 1 3 0 2 1 5 1.000000 2.000000 0. 1.2 0. 0."), 0);
    EXPECT_GE(Index_Of(lines, "    \xAE" "Ab\xAF"), 0);
    EXPECT_GE(Index_Of(lines, "-text / 1 2 0 2 1 5 1.000000 2.000000 90. 1.2 0. 0."), 0);
    int circle = Index_Of(lines, "-opengroup");
    ASSERT_GE(circle, 0);
    EXPECT_EQ(lines[circle + 1], "-area / 0 0");
    EXPECT_EQ(lines[circle + 2], " 2 0 ( @1 ( @1 5.000000 3.000000 ) #2 9 0 0 1.000000 ) 0 ( @2 ( @2 "
                                 "5.000000 1.000000 ) #1 9 0 0 1.000000 )");
    EXPECT_EQ(lines[circle + 3], "-closegroup");
}

TEST_F(LinografTest, RefusedOpeningWritesNothing)
{
    FILE *f = std::fopen(path.c_str(), "w");
    EXPECT_EQ(Linograf_Open(f, 0, 0, 10, 5, 0, 0, "x", nullptr), 1);
    EXPECT_EQ(Linograf_Open(f, 0, 0, NAN, 5, 1, 0, "x", nullptr), 1);
    EXPECT_EQ(Linograf_Open(f, 0, 0, 10, 5, INFINITY, 0, "x", nullptr), 1);
    EXPECT_FALSE(Linograf_IsOpen());
    OliPlot_Line(0, 0, 1, 1);
    Linograf_SetLayer(2);
    EXPECT_EQ(Linograf_Close(), 0);
    std::fclose(f);
    EXPECT_TRUE(Read_Lines(path).empty());
    EXPECT_EQ(Linograf_Open(nullptr, 0, 0, 10, 5, 1, 0, "x", nullptr), 1);
}

TEST_F(LinografTest, NoNaNCoordinateReachesTheFile)
{
    auto lines = Drawing(false, [] {
        OliPlot_Line(NAN, 0, 1, 1);
        OliPlot_Text(INFINITY, 0, "x");
        Linograf_MirrorCircle(0, 0, NAN);
    });
    for (const auto &l : lines) {
        EXPECT_EQ(l.find("nan"), std::string::npos) << l;
        EXPECT_EQ(l.find("inf"), std::string::npos) << l;
    }
    EXPECT_EQ(Count_Prefix(lines, "-line @"), 0);
}

}  // namespace

namespace {

TEST_F(LinografTest, ShapesWithHolesAndHatchedStrips)
{
    auto lines = Drawing(false, [] {
        OliPlot_FillRing(5, 2, 4, 2);
        OliPlot_FillRectWithHole(0, 0, 4, 4, 1, 1, 2, 2);
        OliPlot_FillRectWithHole(0, 0, 4, 4, 1, 1, 5, 2);  // the inner one is not inside
        const double x[3] = {0, 6, 0}, y[3] = {0, 0, 6}, hx[3] = {1, 2, 1}, hy[3] = {1, 1, 2};
        const int counts[1] = {3};
        const double cx[1] = {3}, cy[1] = {1}, area[1] = {3.14159265358979};
        OliPlot_FillPolygonWithHoles(3, x, y, 1, counts, hx, hy, 1, cx, cy, area);
        OliPlot_HatchedStrip(0, 0, 3, 0, 1, 1);
    });
    // Ring: one hole, two contours of two arcs of radius 2 and 1.
    int ring = Index_Of(lines, "-area / 1 0");
    ASSERT_GE(ring, 0);
    EXPECT_EQ(lines[ring + 1], " 2 0 ( @1 ( @1 5.000000 4.000000 ) #2 0 0 0 2.000000 ) 0 ( @2 ( @2 "
                               "5.000000 0.000000 ) #1 0 0 0 2.000000 )");
    EXPECT_EQ(lines[ring + 2], " 2 0 ( @3 ( @3 5.000000 3.000000 ) #4 0 0 0 1.000000 ) 0 ( @4 ( @4 "
                               "5.000000 1.000000 ) #3 0 0 0 1.000000 )");
    EXPECT_EQ(Count_Prefix(lines, "-area / 1 0"), 2);  // ring, rectangle with hole
    EXPECT_EQ(Count_Prefix(lines, "-area / 0 0"), 1);  // the rectangle whose hole is outside
    // Polygon with a polygonal and a circular hole: two holes; the outline is not mirrored again
    // as a plain area, nor is the strip.
    EXPECT_EQ(Count_Prefix(lines, "-area / 2 0"), 1);
    EXPECT_EQ(Count_Prefix(lines, "-area /"), 4);
    // Hatched strip of length 3 and width 1: lines at 0, 1, 2, 3 along it, no area of its own.
    EXPECT_EQ(Count_Prefix(lines, "-line @"), 4);
}

}  // namespace

namespace {

// Under a plot rotation of 90 degrees the drawing file gets a plain text at the turned point,
// where the end of a line to the same point lies, as lines and angled texts do.
TEST_F(LinografTest, PlainTextsTurnWithThePlot)
{
    FILE *f = std::fopen(path.c_str(), "w");
    OliPlot_Header1(nullptr, -6, -6, 6, 6, 1, M_PI / 2, nullptr);
    ASSERT_EQ(Linograf_OpenF(f, -6, -6, 6, 6, 1, M_PI / 2, "Test %d", 1), 0);
    OliPlot_Line(0, 0, 4, 2);
    OliPlot_Text(4, 2, "T");
    OliPlot_TextCentred(4, 2, "T");
    EXPECT_EQ(Linograf_Close(), 0);
    std::vector<std::string> lines = Read_Lines(path);
    double px = NAN, py = NAN;
    std::vector<std::pair<double, double>> texts;
    for (const std::string &l : lines) {
        int id;
        double x, y;
        int a, b, c, d, e, anchor;
        if (std::sscanf(l.c_str(), "-point @%d %lf %lf", &id, &x, &y) == 3) {
            px = x;
            py = y;
        } else if (std::sscanf(l.c_str(), "-text / %d %d %d %d %d %d %lf %lf", &a, &b, &c, &d, &e, &anchor, &x,
                               &y) == 8) {
            texts.emplace_back(x, y);
        }
    }
    ASSERT_EQ(texts.size(), 2u);
    for (const auto &t : texts) {
        EXPECT_NEAR(t.first, px, 1e-6);
        EXPECT_NEAR(t.second, py, 1e-6);
    }
}

}  // namespace
