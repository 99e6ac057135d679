// Profile drawings (screen and output-list drawing records) and the prism faces of a profile.

#include "sections/profil_drawing.h"
#include "sections/profil_faces.h"
#include "sections/profil_outline.h"
#include "sections/profil_plate_models.h"
#include "sections/dwqb.h"
#include "platform/wke_screen.h"
#include "profil_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>
#include "screenshot_util.h"

namespace {

Profile_Data profile(int shape, double h, double b, double tw, double tf, double r1 = 0, double r2 = 0)
{
    Profile_Data p;
    p.shape = shape;
    p.series = 1;
    p.values[0] = (float)h;
    p.values[1] = (float)b;
    p.values[2] = (float)tw;
    p.values[3] = (float)tf;
    p.values[26] = (float)r1;
    p.values[27] = (float)r2;
    return p;
}

std::string read_all(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

// Runs a writer into a temporary file and returns the bytes.
template <class F> std::string capture(F write)
{
    FILE *f = std::tmpfile();
    write(f);
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        s.append(buf, n);
    std::fclose(f);
    return s;
}

// Compares with the golden file; DECK61_UPDATE_GOLDEN=1 writes it instead (reviewed by hand
// before it is committed).
void expect_golden(const std::string &bytes, const char *name)
{
    const std::string path = std::string(DECK61_SOURCE_DIR "/tests/data/sections/") + name;
    if (std::getenv("DECK61_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << bytes;
        return;
    }
    EXPECT_EQ(bytes, read_all(path)) << name;
}

int count_prefix(const std::vector<std::string> &lines, const std::string &prefix)
{
    int n = 0;
    for (const std::string &l : lines)
        n += l.compare(0, prefix.size(), prefix) == 0;
    return n;
}

class Drawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        DWQB_Init();
        DWQB_Extended_Results = 1;
        Clear_Outline_Store();
        Reset_Profile_Drawing();
        WKE_Screen_Reset();
    }
    void TearDown() override
    {
        Clear_Outline_Store();
        DWQB_Extended_Results = 0;
        DWQB_Init();
        Reset_Profile_Drawing();
        WKE_Screen_Reset();
    }
};

const double kS[3] = {0, 0, 0}, kE[3] = {1, 0, 0};
const double kAxes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

}  // namespace

TEST_F(Drawing, DefaultColorsRestored)
{
    int f0, l0, on0, r10, r20;
    Get_Profile_Drawing_Colors(&f0, &l0, &on0, &r10, &r20);
    Set_Profile_Drawing_Colors(3, 4, 0, 5, 6);
    int f, l, on, r1, r2;
    Get_Profile_Drawing_Colors(&f, &l, &on, &r1, &r2);
    EXPECT_EQ(f, 3);
    EXPECT_EQ(on, 0);
    Set_Profile_Drawing_Colors(PROFILE_DEFAULT_COLOR, PROFILE_DEFAULT_COLOR, 1, PROFILE_DEFAULT_COLOR,
                               PROFILE_DEFAULT_COLOR);
    Get_Profile_Drawing_Colors(&f, &l, &on, &r1, &r2);
    EXPECT_EQ(f, f0);
    EXPECT_EQ(l, l0);
    EXPECT_EQ(r1, r10);
    EXPECT_EQ(r2, r20);
    int r, g, b;
    pxQCR(f, &r, &g, &b);
    EXPECT_EQ(r, 129);
    EXPECT_EQ(g, 157);
    EXPECT_EQ(b, 186);
}

// Round bar: 60 points in one polygon record and 60 line records (the closing edge included). The
// polygon record is its count line " 18 60" and then one corner " x y" per line.
TEST_F(Drawing, RoundBarWritesSixtyPointsAndLines)
{
    Profile_Data p = profile('O', 4, 0, 0, 0);
    const std::string s = capture([&](FILE *f) { Write_Flat_Round_Profile_Graphic(f, &p, 2, 2, 6, 6); });
    const std::vector<std::string> l = lines_of(s);
    ASSERT_EQ(count_prefix(l, " 18 "), 1);
    size_t at = 0;
    while (at < l.size() && l[at].compare(0, 4, " 18 "))
        ++at;
    ASSERT_EQ(l[at], " 18 60");
    ASSERT_GT(l.size(), at + 60);
    for (size_t k = at + 1; k <= at + 60; ++k) {
        double y, z;
        char rest;
        EXPECT_EQ(std::sscanf(l[k].c_str(), " %lf %lf %c", &y, &z, &rest), 2) << l[k];
        EXPECT_EQ(l[k][0], ' ') << l[k];
        // the corners lie on the circle of radius 2 about the middle of the rectangle
        EXPECT_NEAR(std::hypot(y - 4, z - 4), 2, 1e-5) << l[k];
    }
    EXPECT_EQ(l[at + 61], " 61");
    EXPECT_EQ(count_prefix(l, "1 "), 60);
    // each line record: the figure 1 and four coordinates; all inside the rectangle
    for (const std::string &line : l) {
        if (line.compare(0, 2, "1 "))
            continue;
        double a, b, c, d;
        ASSERT_EQ(std::sscanf(line.c_str(), "1 %lf %lf %lf %lf", &a, &b, &c, &d), 4) << line;
        for (double v : {a, b, c, d}) {
            EXPECT_GE(v, 2 - 1e-6);
            EXPECT_LE(v, 6 + 1e-6);
        }
    }
    // a flat bar or a round bar only
    Profile_Data i = profile('D', 20, 10, 0.56, 0.85, 1.2);
    EXPECT_EQ(capture([&](FILE *f) { Write_Flat_Round_Profile_Graphic(f, &i, 0, 0, 1, 1); }), "");
    EXPECT_EQ(capture([&](FILE *f) { Write_Section_Model_Graphic(f, nullptr, 0, 0, 1, 1); }), "");
    Write_Section_Model_Graphic(nullptr, nullptr, 0, 0, 1, 1);
    Write_Outline_Store_Graphic(nullptr, 0, 0, 1, 1);
}

// Golden record files, reviewed by hand: IPE 200 (EN 10365: 200 x 100 x 5.6 x 8.5, r 12 mm, in
// cm) without the edges inside the web-flange junctions, a flat bar 10 x 60 mm with all four
// edges, and the outline store of an RHS 100 x 50 x 4 (outer ring with pattern 33, the hole
// in white with pattern 0).
TEST_F(Drawing, GoldenRecordFiles)
{
    Profile_Data ipe = profile('D', 20, 10, 0.56, 0.85, 1.2);
    Section_Model *m = Build_Profile_Section_Model(&ipe);
    ASSERT_NE(m, nullptr);
    const std::string i_bytes = capture([&](FILE *f) { Write_Section_Model_Graphic(f, m, 1, 1, 9, 17); });
    Free_Section_Model(m);
    expect_golden(i_bytes, "ipe200.gra");
    const std::vector<std::string> il = lines_of(i_bytes);
    EXPECT_EQ(count_prefix(il, " 18 "), 5);  // one polygon per wall piece of the model
    EXPECT_GT(count_prefix(il, "1 "), 0);

    Profile_Data flat = profile('F', 1, 6, 0, 0);
    const std::string f_bytes = capture([&](FILE *f) { Write_Flat_Round_Profile_Graphic(f, &flat, 1, 1, 13, 3); });
    expect_golden(f_bytes, "flat10x60.gra");
    EXPECT_EQ(count_prefix(lines_of(f_bytes), "1 "), 4);

    Profile_Data rhs = profile('R', 10, 5, 0.4, 0.4, 0.6, 0.4);
    m = Build_Profile_Section_Model(&rhs);
    ASSERT_EQ(Calc_Section_Model_Outline(m, 1), 1);
    Free_Section_Model(m);
    const std::string r_bytes = capture([&](FILE *f) { Write_Outline_Store_Graphic(f, 1, 1, 6, 11); });
    expect_golden(r_bytes, "rhs100x50x4_store.gra");
    const std::vector<std::string> rl = lines_of(r_bytes);
    EXPECT_EQ(count_prefix(rl, " 50 104 156 104"), 1);
    EXPECT_EQ(count_prefix(rl, " 50 255 255 255"), 1);
    EXPECT_EQ(count_prefix(rl, " 20  0"), 1);
    EXPECT_EQ(count_prefix(rl, " 20 33"), 1);
}

// A profile in a rectangle twice as wide as its aspect needs takes the height scale, starts at
// x1, y1, and has its y axis running right to left.
TEST_F(Drawing, FittingAndTransform)
{
    Profile_Data flat = profile('F', 1, 6, 0, 0);  // y 0..6, z 0..1
    WKE_Trace_Enable(true);
    Set_Profile_Drawing_Colors(PROFILE_DEFAULT_COLOR, PROFILE_DEFAULT_COLOR, 0, PROFILE_DEFAULT_COLOR,
                               PROFILE_DEFAULT_COLOR);
    Draw_Flat_Round_Profile(&flat, 100, 50, 100 + 2 * 600, 150);  // height scale 100
    EXPECT_EQ(Profile_Screen_X(6.0f), 100);
    EXPECT_EQ(Profile_Screen_X(0.0f), 700);
    EXPECT_EQ(Profile_Screen_Y(0.0f), 50);
    EXPECT_EQ(Profile_Screen_Y(1.0f), 150);
    EXPECT_FLOAT_EQ(Profile_Model_Y(400), 3.0f);
    EXPECT_FLOAT_EQ(Profile_Model_Z(100), 0.5f);
    int lines = 0;
    for (const std::string &t : WKE_Trace())
        lines += t.compare(0, 6, "pxLine") == 0;
    EXPECT_EQ(lines, 4);
    WKE_Trace_Enable(false);
}

// An HE 300 A on the virtual screen with its rulers, saved as a PNG for looking at.
TEST_F(Drawing, ScreenPictureWithRulers)
{
    Profile_Data he = profile('D', 29, 30, 0.85, 1.4, 2.7);
    Section_Model *m = Build_Profile_Section_Model(&he);
    ASSERT_NE(m, nullptr);
    WKE_Trace_Enable(true);
    Draw_Section_Model(m, 100, 100, 500, 500);
    WKE_Trace_Enable(false);
    Free_Section_Model(m);
    int rulers = 0, fills = 0;
    for (const std::string &t : WKE_Trace()) {
        rulers += t.compare(0, 10, "Draw_Linea") == 0;
        fills += t.compare(0, 6, "pxFill") == 0;
    }
    EXPECT_GT(fills, 0);
    // the fill colour inside the web (middle of the picture) and the background outside
    const double scale = 400.0 / 30;
    const int cx = 100 + (int)(scale * 15), cy = 100 + (int)(scale * 14.5);
    EXPECT_EQ(WKE_Screen_Pixel(cx, cy), 0x819DBAu);
    EXPECT_NE(WKE_Screen_Pixel(cx - 60, cy), 0x819DBAu);
    screenshots::Keep_Screen("profile_he300a.png");
    (void)rulers;
}

TEST_F(Drawing, NothingForEmptyExtentsOrUnknownNames)
{
    WKE_Trace_Enable(true);
    Draw_Section_Model(nullptr, 0, 0, 100, 100);
    Draw_Named_Profile("NO SUCH PROFILE", 0, 0, 100, 100);
    Profile_Data p = profile('O', 0, 0, 0, 0);
    Draw_Flat_Round_Profile(&p, 0, 0, 100, 100);
    EXPECT_TRUE(WKE_Trace().empty());
    WKE_Trace_Enable(false);
    EXPECT_EQ(capture([&](FILE *f) { Write_Named_Profile_Graphic(f, "NO SUCH PROFILE", 0, 0, 1, 1); }), "");
    EXPECT_EQ(capture([&](FILE *f) { Write_Outline_Store_Graphic(f, 0, 0, 1, 1); }), "");
}

// A table profile by name is written from its section model, whose outline the extended analysis
// gives: while the extended results are off nothing is written, even for a flat bar (FL 60x10,
// IPE 200); a round bar is written from its diameter either way (60 points). With them on, FL 60x10
// (6 x 1 cm) fitted into 12 x 2 (scale 2, by hand) is one filled polygon spanning x 0 to 12 and
// y 0 to 2, with all its edges.
TEST_F(Drawing, NamedProfileNeedsTheExtendedResultsExceptRoundBars)
{
    const char *old = std::getenv("DATA");
    const std::string saved = old ? old : "";
    setenv("DATA", DECK61_SOURCE_DIR "/data", 1);
    ProfilData_Cache_Reset();
    DWQB_Extended_Results = 0;
    EXPECT_EQ(capture([&](FILE *f) { Write_Named_Profile_Graphic(f, "FL 60x10", 0, 0, 12, 2); }), "");
    EXPECT_EQ(capture([&](FILE *f) { Write_Named_Profile_Graphic(f, "IPE 200", 0, 0, 5, 10); }), "");
    const std::vector<std::string> round = lines_of(capture([&](FILE *f) { Write_Named_Profile_Graphic(f, "RD 20", 0, 0, 4, 4); }));
    EXPECT_EQ(count_prefix(round, " 18 60"), 1);
    EXPECT_EQ(count_prefix(round, "1 "), 60);

    DWQB_Extended_Results = 1;
    const std::vector<std::string> flat = lines_of(capture([&](FILE *f) { Write_Named_Profile_Graphic(f, "FL 60x10", 0, 0, 12, 2); }));
    ASSERT_EQ(count_prefix(flat, " 18 "), 1);
    double x_min = 1e9, x_max = -1e9, y_min = 1e9, y_max = -1e9;
    int n = 0;
    for (size_t i = 0; i < flat.size(); ++i) {
        if (std::sscanf(flat[i].c_str(), " 18 %d", &n) != 1 || flat[i].compare(0, 4, " 18 ") != 0)
            continue;
        ASSERT_GE(n, 4);
        for (size_t k = i + 1; k <= i + (size_t)n && k < flat.size(); ++k) {
            double x = 0, y = 0;
            ASSERT_EQ(std::sscanf(flat[k].c_str(), " %lf %lf", &x, &y), 2) << flat[k];
            x_min = std::min(x_min, x), x_max = std::max(x_max, x);
            y_min = std::min(y_min, y), y_max = std::max(y_max, y);
        }
        break;
    }
    EXPECT_EQ(count_prefix(flat, "1 "), n);  // a flat bar has no inner edges: every edge is drawn
    EXPECT_NEAR(x_min, 0, 1e-6);
    EXPECT_NEAR(x_max, 12, 1e-6);
    EXPECT_NEAR(y_min, 0, 1e-6);
    EXPECT_NEAR(y_max, 2, 1e-6);
    ProfilData_Cache_Reset();
    if (old)
        setenv("DATA", saved.c_str(), 1);
    else
        unsetenv("DATA");
}

// ---- solid faces ------------------------------------------------------------------------------

TEST_F(Drawing, FlatBarPrism)
{
    Section_Model *m = New_Flat_Model(10, 2);
    const std::string s = capture([&](FILE *f) { Write_Section_Outline_Graphic(m, f, 7, 1, kS, kE, kAxes); });
    Free_Section_Model(m);
    const std::vector<std::string> l = lines_of(s);
    ASSERT_EQ(l.size(), 4u * 6 + 2u * 6);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(l[i * 6], "4 7 1");
    EXPECT_EQ(l[24], "4 7 0");
    EXPECT_EQ(l[25], "-0.01000 0.00000 0.00000");
    EXPECT_EQ(l[30], "4 7 0");
    EXPECT_EQ(l[31], "0.01000 0.00000 0.00000");
    // side faces: vertices at x = 0, 0, 1, 1; side normals of unit length times 0.01 in the y-z plane
    for (int i = 0; i < 4; ++i) {
        double nx, ny, nz;
        ASSERT_EQ(std::sscanf(l[i * 6 + 1].c_str(), "%lf %lf %lf", &nx, &ny, &nz), 3);
        EXPECT_NEAR(std::hypot(ny, nz), 0.01, 1e-6);
        EXPECT_EQ(nx, 0.0);
        int flag;
        double x[4];
        for (int k = 0; k < 4; ++k)
            ASSERT_EQ(std::sscanf(l[i * 6 + 2 + k].c_str(), " %d %lf", &flag, &x[k]), 2);
        EXPECT_EQ(flag, 0);
        EXPECT_EQ(x[0], 0.0);
        EXPECT_EQ(x[2], 1.0);
    }
    EXPECT_EQ(Get_Outline_Polygon_Count(), 0);  // the store is cleared
    // no extended results: nothing
    DWQB_Extended_Results = 0;
    m = New_Flat_Model(10, 2);
    EXPECT_EQ(capture([&](FILE *f) { Write_Section_Outline_Graphic(m, f, 7, 1, kS, kE, kAxes); }), "");
    Free_Section_Model(m);
}

// A hollow section: end face of outer + hole + 3 vertices; outer ring, outer first point (flag
// 0), hole from flag 999, hole first point (flag 0), outer first point (flag 999).
TEST_F(Drawing, HollowSectionEndFace)
{
    ASSERT_EQ(Begin_Outline(2, 2), 1);
    Next_Outline_Ring();
    for (auto pt : {std::pair<double, double>{0, 0}, {10, 0}, {10, 10}, {0, 10}})
        Add_Outline_Point(pt.first, pt.second, 0);
    Close_Outline_Ring(1);
    Next_Outline_Ring();
    for (auto pt : {std::pair<double, double>{3, 3}, {3, 7}, {7, 7}})
        Add_Outline_Point(pt.first, pt.second, 0);
    Close_Outline_Ring(-1);
    ASSERT_EQ(Finish_Outline(), 1);
    ASSERT_EQ(Get_Outline_Hole_Count(0), 1);
    const std::string s =
        capture([&](FILE *f) { Write_Section_Outline_Graphic(nullptr, f, 3, 1, kS, kE, kAxes); });
    std::vector<std::string> l = lines_of(s);
    const size_t start = 7 * 6;  // 4 + 3 side faces
    ASSERT_GT(l.size(), start + 2 + 10);
    EXPECT_EQ(l[start], "10 3 0");
    std::vector<int> flags;
    for (size_t k = 0; k < 10; ++k) {
        int flag;
        ASSERT_EQ(std::sscanf(l[start + 2 + k].c_str(), " %d", &flag), 1);
        flags.push_back(flag);
    }
    EXPECT_EQ(flags, (std::vector<int>{1, 1, 1, 1, 0, 999, 1, 1, 0, 999}));
    EXPECT_EQ(l[start + 2 + 4], l[start + 2 + 9].replace(1, 3, "0"));  // the return is the outer first point
    EXPECT_EQ(l.size(), start + 2 * 12);
}

// The end faces of an RHS from its model: outer segments + hole segments + 3 vertices each.
TEST_F(Drawing, RectangularHollowSectionPrism)
{
    Profile_Data rhs = profile('R', 10, 5, 0.4, 0.4, 0.6, 0.4);
    Section_Model *m = Build_Profile_Section_Model(&rhs);
    ASSERT_EQ(Calc_Section_Model_Outline(m, 1), 1);
    const int outer = Get_Outline_Ring_Segment_Count(0, 0), hole = Get_Outline_Ring_Segment_Count(0, 1);
    ASSERT_GT(hole, 0);
    const std::string s = capture([&](FILE *f) { Write_Section_Outline_Graphic(m, f, 2, 1, kS, kE, kAxes); });
    Free_Section_Model(m);
    const std::vector<std::string> l = lines_of(s);
    const size_t start = size_t(outer + hole) * 6;
    ASSERT_EQ(l.size(), start + 2 * (2 + size_t(outer + hole + 3)));
    EXPECT_EQ(l[start], std::to_string(outer + hole + 3) + " 2 0");
    EXPECT_EQ(l[start + 1], "-0.01000 0.00000 0.00000");
    const size_t end = start + 2 + outer + hole + 3;
    EXPECT_EQ(l[end], l[start]);
    EXPECT_EQ(l[end + 1], "0.01000 0.00000 0.00000");
}

// A table profile by name draws as its model does.
TEST_F(Drawing, NamedProfileFromTheTable)
{
    const char *old = std::getenv("DATA");
    const std::string saved = old ? old : "";
    setenv("DATA", DECK61_SOURCE_DIR "/data", 1);
    ProfilData_Cache_Reset();
    const Profile_Data *p = Find_ProfilData_Record("IPE 200");
    ASSERT_NE(p, nullptr);
    Section_Model *m = Build_Profile_Section_Model(p);
    const std::string by_model = capture([&](FILE *f) { Write_Section_Model_Graphic(f, m, 0, 0, 5, 10); });
    Free_Section_Model(m);
    const std::string by_name = capture([&](FILE *f) { Write_Named_Profile_Graphic(f, "IPE200", 0, 0, 5, 10); });
    EXPECT_FALSE(by_name.empty());
    EXPECT_EQ(by_name, by_model);
    WKE_Trace_Enable(true);
    Draw_Named_Profile("IPE 200", 10, 10, 210, 410);
    WKE_Trace_Enable(false);
    int fills = 0;
    for (const std::string &t : WKE_Trace())
        fills += t.compare(0, 6, "pxFill") == 0;
    EXPECT_EQ(fills, 5);
    ProfilData_Cache_Reset();
    if (old)
        setenv("DATA", saved.c_str(), 1);
    else
        unsetenv("DATA");
}

// A profile drawing in the colours and the fill a caller set: rendered by the viewer, the
// outline of a round bar of 4 cm is red and its inside solid blue (the outline colour went into
// a fill-colour record and the fill was always the crossed hatch).
TEST_F(Drawing, GraphicRecordsKeepTheCallersColoursAndFill)
{
    Profile_Data p = profile('O', 4, 0, 0, 0);
    Set_Profile_Graphic_Styles(0, 0, 255, 255, 0, 0, 4, 1);
    const std::string records = capture([&](FILE *f) { Write_Flat_Round_Profile_Graphic(f, &p, 2, 2, 6, 6); });
    const std::string list = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 8 8 0\n" + records + " -1\n";
    const double dpc = 40;
    const QImage page = profil_render::Paint_First_Page(list, dpc);
    // The drawing's box starts at the left margin, 2 cm from the top; the bar's centre stands
    // 4 cm right of and 4 cm below the box's corner.
    const int cx = int((OLV_LEFT + 4) * dpc), cy = int((OLV_TOP + 4) * dpc);
    int red = 0, blue = 0;
    for (int y = cy - int(2.2 * dpc); y <= cy + int(2.2 * dpc); ++y)
        for (int x = cx - int(2.2 * dpc); x <= cx + int(2.2 * dpc); ++x) {
            const QColor c = page.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            blue += c.blue() > 200 && c.red() < 80 && c.green() < 80;
        }
    // The circumference of 4 pi cm at 40 px/cm, two pixels wide at least.
    EXPECT_GT(red, int(4 * M_PI * dpc));
    // Nearly the whole disc of pi * 4 cm^2 (its edge is red).
    EXPECT_GT(blue, int(0.8 * M_PI * 4 * dpc * dpc));
    EXPECT_EQ(page.pixelColor(cx, cy), QColor(0, 0, 255));
    screenshots::Keep_Picture(page.copy(int(OLV_LEFT * dpc), int(OLV_TOP * dpc), int(8 * dpc), int(8 * dpc)),
                              "profile_round_bar_colours.png");
}
