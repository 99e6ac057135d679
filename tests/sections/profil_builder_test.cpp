// Named-profile section builder: the request key and its cache, the closed-form bars, the
// given-values section, the table road against the family template and the published values of
// IPE 200, and the plastic moduli of a turned catalogue profile.

#include "sections/profil_builder.h"
#include "sections/dwqb.h"
#include "sections/profil_stress.h"
#include "sections/profildata.h"
#include "sections/profilmanager.h"
#include "sections/profile_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>
#include "tests/temp_dir_template.h"

namespace {

struct Request {
    Profile_Request req = {};
    char name[40] = {};
    float dims[28] = {};
    Request(int kind, int lookup, const char *text, std::initializer_list<float> d, char orientation = ' ')
    {
        req.kind = kind;
        req.lookup = lookup;
        name[0] = orientation;
        std::strncpy(name + PROFILE_NAME_OFFSET, text, sizeof name - PROFILE_NAME_OFFSET - 1);
        int i = 0;
        for (float x : d)
            dims[PROFILE_DIMS_OFFSET + i++] = x;
    }
    int build(int mode, const double *move = nullptr)
    {
        return Build_Named_Profile_Section(move, &req, name, dims, mode, nullptr, nullptr);
    }
};

void start()
{
    DWQB_Extended_Results = 0;
    Reset_Profile_Cache_Key();
    Profile_Manager_Reset();
    Clear_Stress_Tables();
}

// The steel-profile table of the source tree with a stand-in profile manager installed, so that the
// builder takes the section model of the table.
class TableRoad : public ::testing::Test {
protected:
    std::string dir, saved_data, saved_exec;
    bool had_data = false, had_exec = false;
    void SetUp() override
    {
        std::string tmpl = Temp_Dir_Template("deck61_pb_");
        dir = mkdtemp(&tmpl[0]);
        const std::string program = dir + "/" + Profile_Manager_Program;
        FILE *fp = std::fopen(program.c_str(), "w");
        std::fputs("#!/bin/sh\nexit 0\n", fp);
        std::fclose(fp);
        chmod(program.c_str(), 0700);
        if (const char *d = std::getenv("DATA")) {
            had_data = true;
            saved_data = d;
        }
        if (const char *e = std::getenv("EXEC")) {
            had_exec = true;
            saved_exec = e;
        }
        setenv("DATA", DECK61_SOURCE_DIR "/data", 1);
        setenv("EXEC", dir.c_str(), 1);
        ProfilData_Cache_Reset();
        start();
        Enable_Profile_Manager();
    }
    void TearDown() override
    {
        Profile_Manager_Reset();
        DWQB_Extended_Results = 0;
        ProfilData_Cache_Reset();
        Reset_Profile_Cache_Key();
        std::remove((dir + "/" + Profile_Manager_Program).c_str());
        rmdir(dir.c_str());
        had_data ? (void)setenv("DATA", saved_data.c_str(), 1) : (void)unsetenv("DATA");
        had_exec ? (void)setenv("EXEC", saved_exec.c_str(), 1) : (void)unsetenv("EXEC");
    }
};

}  // namespace

// A flat bar 10 wide and 2 high (kind 11 from its dimensions): A = 20 by hand, I_y = 10 * 2^3 / 12
// = 6.667, W_y = 10 * 2^2 / 6 = 6.667; stress mode 1 becomes 5.
TEST(ProfilBuilder, FlatBarFromDimensionsAndTheCache)
{
    start();
    Request r(11, 0, "FL", {2, 10});
    ASSERT_EQ(r.build(1), 0);
    EXPECT_EQ(Profile_Stress.stress_mode, 5);
    EXPECT_NEAR(DWQB_Profile.values[0], 20.0, 1e-5);
    EXPECT_NEAR(DWQB_Profile.values[5], 10.0 * 8.0 / 12.0, 1e-4);
    EXPECT_NEAR(DWQB_Profile.values[16], 10.0 * 4.0 / 6.0, 1e-4);
    EXPECT_EQ(Profile_Stress.n_points, 4);
    // four corners at y = +-5, z = +-1; shear per unit V: 1.5 / A
    EXPECT_NEAR(Profile_Stress.points[0].pt_y, 5.0, 1e-6);
    EXPECT_NEAR(Profile_Stress.points[0].pt_z, 1.0, 1e-6);
    EXPECT_NEAR(Profile_Stress.points[3].pt_y, -5.0, 1e-6);
    EXPECT_NEAR(Profile_Stress.points[0].cVz, 1.5 / 20.0, 1e-9);
    Profile_Request_Key key;
    Get_Cached_Profile_Key(&key);
    EXPECT_EQ(key.kind, -1);
    EXPECT_EQ(key.lookup, 0);

    // the same request: nothing is built (a marker in the tables survives)
    Profile_Stress.points[0].pt_thick = 12345.0;
    EXPECT_EQ(r.build(1), 0);
    EXPECT_EQ(Profile_Stress.points[0].pt_thick, 12345.0);
    // a displacement of (0, 0, 0) is no displacement: the same key
    const double zero[3] = {0, 0, 0};
    EXPECT_EQ(r.build(1, zero), 0);
    EXPECT_EQ(Profile_Stress.points[0].pt_thick, 12345.0);
    // the stored mode 0 marks a failed build: a repeat answers 1
    Profile_Stress.stress_mode = 0;
    EXPECT_EQ(r.build(1), 1);
    EXPECT_EQ(Profile_Stress.stress_mode, 0);
    // any analysis by another caller makes the next request build again
    Profile_Stress.stress_mode = 5;
    DWQB_Init();
    DWQB_Calculate();
    Get_Cached_Profile_Key(&key);
    EXPECT_EQ(key.kind, 99999);
    EXPECT_EQ(r.build(1), 0);
    EXPECT_NE(Profile_Stress.points[0].pt_thick, 12345.0);
    // a real displacement moves the corners: (5, 1) + (1, 2) turned by 90 degrees = (-3, 6)
    const double mv[3] = {1, 2, M_PI / 2};
    EXPECT_EQ(r.build(1, mv), 0);
    EXPECT_NEAR(Profile_Stress.points[0].pt_y, -3.0, 1e-5);
    EXPECT_NEAR(Profile_Stress.points[0].pt_z, 6.0, 1e-5);
    EXPECT_NEAR(DWQB_Profile.values[44], -3.0, 1e-5);   // y_min of (-3,6), (-3,-4), (-1,6), (-1,-4)
    EXPECT_NEAR(DWQB_Profile.values[47], 6.0, 1e-5);
}

// Kind codes: the values and the name written over the start of the caller's name.
TEST(ProfilBuilder, TypePrefix)
{
    const float d[8] = {20, 10, 1, 2, 5, 6, 7, 8};
    struct Case {
        int kind, n;
        const char *name;
        float v1;
    } cases[] = {
        {1, 4, "I-Querschnitt  ", 10}, {4, 4, "M-Querschnitt  ", 10}, {6, 4, "Z-Querschnitt  ", 19},
        {7, 4, "R-Querschnitt  ", 10}, {8, 8, "X31", 10},              {10, 8, "X24", 10},
        {13, 6, "X22", 10},            {14, 4, "I-Querschnitt  ", 10}, {0, 4, "HEA 300", 10},
        {42, 4, "HEA 300", 10},
    };
    for (const Case &c : cases) {
        float v[36] = {};
        char name[36] = "HEA 300";
        EXPECT_EQ(Get_Profile_Type_Prefix(c.kind, v, d, name), c.n) << c.kind;
        EXPECT_STREQ(name, c.name) << c.kind;
        EXPECT_EQ(v[1], c.v1) << c.kind;
        EXPECT_EQ(v[c.n], 0.0f) << c.kind;
        EXPECT_EQ(v[c.n - 1], d[c.n - 1]) << c.kind;
    }
}

// A Z from its dimensions (d1 = 10, d2 = 1): total width 2 * 10 - 1 = 19.
TEST(ProfilBuilder, ZOfWidth19)
{
    start();
    Request r(6, 0, "Z", {20, 10, 1, 1});
    EXPECT_EQ(r.build(3), 0);
    Profile_Request_Key key;
    Get_Cached_Profile_Key(&key);
    EXPECT_EQ(key.values[1], 19.0f);
    EXPECT_STREQ(key.name, "Z-Querschnitt  ");
    EXPECT_GT(DWQB_Profile.n_lines, 0);
    double y0, z0, y1, z1;
    DWQB_Get_Extents(&y0, &z0, &y1, &z1);
    // the model is centred on the middle of its extents
    EXPECT_NEAR(y0 + y1, 0.0, 1e-9);
    EXPECT_NEAR(z0 + z1, 0.0, 1e-9);
    EXPECT_GT(y1 - y0, 17.0);
    EXPECT_LE(y1 - y0, 19.0 + 1e-9);
}

// A section given by its values (m, m^4, m^3) in stress mode 3: two points on y = 0.
TEST(ProfilBuilder, GivenValuesTwoPoints)
{
    start();
    Request r(-1, 0, "USER", {0.002848f, 1.943e-5f, 1.943e-4f, 1.943e-4f});
    EXPECT_EQ(r.build(3), 0);
    EXPECT_NEAR(DWQB_Profile.values[0], 28.48, 1e-3);
    EXPECT_NEAR(DWQB_Profile.values[5], 1943.0, 0.05);
    EXPECT_NEAR(DWQB_Profile.values[16], 194.3, 0.01);
    EXPECT_NEAR(DWQB_Profile.values[17], -194.3, 0.01);
    EXPECT_EQ(Profile_Stress.n_points, 2);
    for (int slot : {8, 18, 19, 44, 45})
        EXPECT_EQ(DWQB_Profile.values[slot], 0.0) << slot;
    EXPECT_NEAR(Profile_Stress.points[0].cN, 1.0 / 28.48, 1e-6);
    EXPECT_NEAR(Profile_Stress.points[0].cMy, 1.0 / 194.3, 1e-6);
    EXPECT_NEAR(Profile_Stress.points[1].cMy, -1.0 / 194.3, 1e-6);
    // no shear area given: its coefficient is 0, never a division by zero
    EXPECT_EQ(Profile_Stress.points[0].cVz, 0.0);
}

// Bars of dimensions no bar has and sections given by impossible values fail like an unknown name
// (before: "built", status 0, with area 0, -28.48 or NaN); the sound ones next to them are built.
TEST(ProfilBuilder, ImpossibleBarsAndValuesFail)
{
    const struct {
        int kind;
        std::initializer_list<float> dims;
        bool builds;
    } cases[] = {
        {11, {10, 2}, true},
        {11, {10, -2}, false},
        {11, {NAN, 2}, false},
        {11, {0, 2}, false},
        {12, {5}, true},
        {12, {-5}, false},
        {12, {INFINITY}, false},
        {12, {5, 6}, false},  // a bore wider than the bar
        {-1, {0.002848f, 1.943e-5f, 1.943e-4f, 1.943e-4f}, true},
        {-1, {-0.002848f, 1.943e-5f, 1.943e-4f, 1.943e-4f}, false},
        {-1, {NAN, 1.943e-5f, 1.943e-4f, 1.943e-4f}, false},
        {-1, {0.002848f, 1.943e-5f, INFINITY, 1.943e-4f}, false},
        {-1, {0.002848f, -1.943e-5f, 1.943e-4f, 1.943e-4f}, false},
        {-1, {0, 0, 0, 0}, false},
    };
    for (const auto &c : cases) {
        start();
        Request r(c.kind, 0, "B", c.dims);
        const int status = r.build(3);
        EXPECT_EQ(status == 0, c.builds) << c.kind << " " << *c.dims.begin();
        if (c.builds) {
            EXPECT_GT(DWQB_Profile.values[0], 0) << c.kind;
        } else {
            EXPECT_EQ(Profile_Stress.stress_mode, 0) << c.kind;
        }
        for (double v : DWQB_Profile.values)
            EXPECT_TRUE(std::isfinite(v)) << c.kind << " " << *c.dims.begin();
    }
}

// Flat and round bars and a tube from their dimensions, every stress against its hand value
// (Timoshenko, Strength of Materials I: tau = 3/2 V/A in a rectangle, 4/3 V/A in a disc and
// 4/3 V/A (R^2 + R r + r^2) / (R^2 + r^2) in a tube; torsion of a 10 x 2 bar W_t = 0.291 b t^2 by
// Timoshenko and Goodier's table, of a disc pi D^3 / 16, of a tube pi (D^4 - d^4) / 16 D). Before,
// the tube took 1.5 V/A in the resultant modes: a thin tube's shear stress 25 % too low.
TEST(ProfilBuilder, BarStressesAgainstHandValues)
{
    const double pi = M_PI;
    const struct {
        int kind;
        std::initializer_list<float> dims;
        double A, W_y, W_t, shear;  // shear: tau_max A / V
    } cases[] = {
        {11, {2, 10}, 20, 10 * 4 / 6.0, 0.291 * 10 * 4, 1.5},
        {12, {5}, pi * 6.25, pi * 125 / 32, pi * 125 / 16, 1.5},  // 4/3 for the disc, 3/2 kept
        {12, {10, 9}, pi * (25 - 20.25), pi * (10000 - 6561) / 320, pi * (10000 - 6561) / 160,
         4.0 / 3 * (25 + 22.5 + 20.25) / (25 + 20.25)},
    };
    for (const auto &c : cases) {
        for (const int mode : {1, 2}) {
            start();
            Request r(c.kind, 0, "B", c.dims);
            ASSERT_EQ(r.build(mode), 0) << c.kind;
            EXPECT_NEAR(DWQB_Profile.values[0], c.A, 1e-5 * c.A) << c.kind;
            Evaluate_Stresses(0, 0, 1, 0, 0, 0, 0, 0);
            EXPECT_NEAR(Profile_Stress.stress_extremes[7] * c.A, c.shear, 2e-3 * c.shear) << c.kind << " " << mode;
            Evaluate_Stresses(0, 1, 0, 0, 0, 0, 0, 0);
            EXPECT_NEAR(Profile_Stress.stress_extremes[7] * c.A, c.shear, 2e-3 * c.shear) << c.kind << " " << mode;
            Evaluate_Stresses(0, 0, 0, 1, 0, 0, 0, 0);
            EXPECT_NEAR(Profile_Stress.stress_extremes[7] * c.W_t, 1, 3e-3) << c.kind << " " << mode;
            Evaluate_Stresses(0, 0, 0, 0, 1, 0, 0, 0);
            EXPECT_NEAR(Profile_Stress.stress_extremes[6] * c.W_y, 1, 1e-5) << c.kind << " " << mode;
        }
    }
}

// Kind 99 without a profile file: nothing to read, 99.
TEST(ProfilBuilder, SiblingProfileFileNotRead)
{
    start();
    Request r(99, 0, "P1", {});
    EXPECT_EQ(r.build(1), 99);
    EXPECT_EQ(Profile_Stress.stress_mode, 0);
}

// IPE 200 (EN 10365; ArcelorMittal sales programme): A 28.48 cm2, I_y 1943 cm4, I_z 142.4 cm4,
// W_pl,y 220.6 cm3, W_pl,z 44.61 cm3, root radius r = 1.2 cm. The table road uses the table's
// section model and imposes the published values; the I template from the dimensions (no root
// radius) lacks the four fillets, (4 - pi) r^2 = 1.236 cm2.
TEST_F(TableRoad, IPE200AgainstTheTemplate)
{
    ASSERT_EQ(Is_Profile_Manager_Available(), 1);
    Request table(1, 1, "IPE 200", {});
    ASSERT_EQ(table.build(1), 0);
    EXPECT_EQ(DWQB_Profile.n_nodes, 6);
    EXPECT_EQ(DWQB_Profile.n_lines, 5);
    EXPECT_STREQ(DWQB_Profile.name, "IPE 200");
    const double a_table = DWQB_Profile.values[0];
    EXPECT_NEAR(a_table, 28.48, 0.01);
    EXPECT_NEAR(DWQB_Profile.values[14], 1943.0, 1.0);
    EXPECT_NEAR(DWQB_Profile.values[15], 142.4, 0.2);
    EXPECT_NEAR(DWQB_Profile.values[34], 220.6, 0.5);
    EXPECT_NEAR(DWQB_Profile.values[35], 44.61, 0.2);
    EXPECT_EQ(Profile_Stress.stress_mode, 1);
    Profile_Request_Key key;
    Get_Cached_Profile_Key(&key);
    EXPECT_EQ(key.kind, 0);

    Request templ(1, 0, "IPE 200", {20, 10, 0.56f, 0.85f});
    ASSERT_EQ(templ.build(1), 0);
    const double a_template = DWQB_Profile.values[0];
    EXPECT_NEAR(a_template, 2 * 10 * 0.85 + (20 - 2 * 0.85) * 0.56, 0.05);
    EXPECT_LE(std::fabs(a_table - a_template), (4 - M_PI) * 1.2 * 1.2 + 0.01);
}

// Turned by '-': the plastic moduli follow the quarter turn. Under a further quarter turn they are
// back on their axes; under any other angle they are left to the analysis.
TEST_F(TableRoad, PlasticModuliOfATurnedProfile)
{
    Request r(1, 1, "IPE 200", {}, '-');
    ASSERT_EQ(r.build(1), 0);
    EXPECT_NEAR(DWQB_Profile.values[34], 44.61, 0.2);
    EXPECT_NEAR(DWQB_Profile.values[35], 220.6, 0.5);
    EXPECT_NEAR(DWQB_Profile.values[14], 142.4, 0.2);
    EXPECT_NE(DWQB_Profile.options & DWQB_OPT_GIVEN_WPL, 0);

    const double quarter[3] = {0, 0, M_PI / 2};
    ASSERT_EQ(r.build(1, quarter), 0);
    EXPECT_NEAR(DWQB_Profile.values[34], 220.6, 0.5);
    EXPECT_NEAR(DWQB_Profile.values[35], 44.61, 0.2);
    EXPECT_NE(DWQB_Profile.options & DWQB_OPT_GIVEN_WPL, 0);

    const double small[3] = {0, 0, 0.1};
    ASSERT_EQ(r.build(1, small), 0);
    EXPECT_EQ(DWQB_Profile.options & DWQB_OPT_GIVEN_WPL, 0);

    // The analysis computes them from the table's model with its root radii: under a tiny extra
    // angle they are the published ones of the turned section within 1 % (W_pl about an axis
    // turned by 1e-4 differs from it by far less).
    const double tiny[3] = {0, 0, 1e-4};
    ASSERT_EQ(r.build(1, tiny), 0);
    EXPECT_EQ(DWQB_Profile.options & DWQB_OPT_GIVEN_WPL, 0);
    EXPECT_NEAR(DWQB_Profile.values[34], 44.61, 0.01 * 44.61);
    EXPECT_NEAR(DWQB_Profile.values[35], 220.6, 0.01 * 220.6);
}

// An unknown catalogue name: the message, zero values, no template, the analysis status 1.
TEST_F(TableRoad, UnknownName)
{
    Request r(0, 1, "IPE 201", {});
    char buf[256] = {};
    FILE *m = fmemopen(buf, sizeof buf, "w");
    EXPECT_EQ(Build_Named_Profile_Section(nullptr, &r.req, r.name, r.dims, 1, nullptr, m), 1);
    std::fclose(m);
    EXPECT_STREQ(buf, " Profil nicht bekannt.\n");
    EXPECT_EQ(Profile_Stress.stress_mode, 0);
}

// Flat and round bars by name without the chooser (the older catalogue only): a name the catalogue
// holds, in any spelling (the chooser's "RD 20" and "FL 100x10" too), gives the solid bar
// (FL100X10: 10 x 1 cm, A = 10; RD20: d = 2 cm, A = pi, by hand); one that names no size ("RD21",
// "FL100X11") fails as an unknown IPE does: the message, status 1 and stress mode 0, also when
// asked again (the cache), never a section of zero area reported as built.
TEST(ProfilBuilder, UnknownBarNamesFailLikeOtherUnknownNames)
{
    const char *old_data = std::getenv("DATA");
    const std::string saved_data = old_data ? old_data : "";
    setenv("DATA", DECK61_SOURCE_DIR "/data", 1);
    const struct {
        const char *name;
        int status;
        double area;      // cm2
        double wpl[2];    // cm3, by hand: flat 10 x 1 cm: b h^2 / 4 = 2.5 and h b^2 / 4 = 25;
                          // round d 2 cm: d^3 / 6 = 4 / 3
    } cases[] = {{"FL100X10", 0, 10.0, {2.5, 25.0}}, {"RD20", 0, M_PI, {4.0 / 3, 4.0 / 3}},
                 {"RD 20", 0, M_PI, {4.0 / 3, 4.0 / 3}}, {"RD21", 1, 0.0, {}},
                 {"FL 100x10", 0, 10.0, {2.5, 25.0}},
                 {"FL100X11", 1, 0.0, {}},           {"RD20", 0, M_PI, {4.0 / 3, 4.0 / 3}}};
    start();
    ASSERT_EQ(Is_Profile_Manager_Available(), 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (int again = 0; again < 2; ++again) {
            Request r(0, 1, c.name, {});
            char buf[256] = {};
            FILE *m = fmemopen(buf, sizeof buf, "w");
            const int status = Build_Named_Profile_Section(nullptr, &r.req, r.name, r.dims, 1, nullptr, m);
            std::fclose(m);
            EXPECT_EQ(status, c.status);
            if (c.status) {
                EXPECT_EQ(Profile_Stress.stress_mode, 0);
                if (!again) {
                    EXPECT_STREQ(buf, " Profil nicht bekannt.\n");
                }
            } else {
                EXPECT_EQ(Profile_Stress.stress_mode, 5);
                EXPECT_NEAR(DWQB_Profile.values[0], c.area, 1e-4 * c.area);
                // solid bars carry their plastic moduli (they were left at 0)
                EXPECT_NEAR(DWQB_Profile.values[34], c.wpl[0], 1e-4 * c.wpl[0]);
                EXPECT_NEAR(DWQB_Profile.values[35], c.wpl[1], 1e-4 * c.wpl[1]);
            }
        }
    }
    old_data ? (void)setenv("DATA", saved_data.c_str(), 1) : (void)unsetenv("DATA");
}

// The table road for the T, Z, round-bar and cold-formed tube families of the shipped table, against
// the published values (quoted from memory; DIN 1024 / DIN 1027 tables in Schneider, Bautabellen
// fuer Ingenieure; EN 10219-2 tables of Tata Steel): T 60 A 7.94, I_x 23.8 (the outline gives 24.3,
// see the profile-table tests), I_y 12.2; Z 30 A 4.32, principal 18.1 and 1.54; CHSC 48.3x3 A 4.27,
// I 11.0. The round bar takes the solid circle: d = 2 cm, A = pi, I = pi / 4 by hand.
TEST_F(TableRoad, TeeZedRoundBarAndTube)
{
    ASSERT_EQ(Is_Profile_Manager_Available(), 1);
    const struct {
        const char *name;
        double A, I1, I2, tol;  // cm2, cm4; tol relative
    } cases[] = {
        {"T 60", 7.94, 23.8, 12.2, 0.025},
        {"Z 30", 4.32, 18.1, 1.54, 0.005},
        {"CHSC 48.3x3", 4.27, 11.0, 11.0, 0.005},
        {"RD 20", M_PI, M_PI / 4, M_PI / 4, 1e-6},
    };
    for (const auto &c : cases) {
        Reset_Profile_Cache_Key();
        Request r(1, 1, c.name, {});
        ASSERT_EQ(r.build(1), 0) << c.name;
        const double *v = DWQB_Profile.values;
        EXPECT_NEAR(v[0], c.A, c.tol * c.A) << c.name;
        EXPECT_NEAR(std::max(v[14], v[15]), c.I1, c.tol * c.I1) << c.name;
        EXPECT_NEAR(std::min(v[14], v[15]), c.I2, c.tol * c.I2) << c.name;
    }
}

// Without the chooser the older catalogue gives the values and its shape letters the families:
// a rectangular hollow section is built with its four walls, a circular one as a tube and a round
// bar as a solid (RD 20: A = pi d^2 / 4 = 3.1416 cm2, I = pi d^4 / 64 = 0.7854 cm4).
TEST(ProfilBuilder, CatalogueFamiliesWithoutTheChooser)
{
    const char *old_data = std::getenv("DATA");
    const std::string saved = old_data ? old_data : "";
    setenv("DATA", DECK61_SOURCE_DIR "/data", 1);
    start();
    ASSERT_EQ(Is_Profile_Manager_Available(), 0);
    Request rhs(1, 1, "RHS200X100X8", {});
    ASSERT_EQ(rhs.build(1), 0);
    EXPECT_EQ(DWQB_Profile.n_lines, 4);
    EXPECT_EQ(DWQB_Profile.n_cells, 1);
    Request chs(1, 1, "CHS114.3X5", {});
    ASSERT_EQ(chs.build(1), 0);
    EXPECT_GT(DWQB_Profile.n_lines, 4);
    EXPECT_EQ(DWQB_Profile.n_cells, 1);
    // a tube: every wall at the same distance from the centroid
    for (int i = 0; i < DWQB_Profile.n_nodes; ++i)
        EXPECT_NEAR(std::hypot(DWQB_Profile.node_y[i] - DWQB_Profile.values[1], DWQB_Profile.node_z[i] - DWQB_Profile.values[2]),
                    (11.43 - 0.5) / 2, 0.01)
            << i;
    Request rd(1, 1, "RD20", {});
    ASSERT_EQ(rd.build(1), 0);
    EXPECT_NEAR(DWQB_Profile.values[0], M_PI, 1e-4 * M_PI);
    EXPECT_NEAR(DWQB_Profile.values[14], M_PI / 4, 1e-4);
    Reset_Profile_Cache_Key();
    old_data ? (void)setenv("DATA", saved.c_str(), 1) : (void)unsetenv("DATA");
}

namespace {

// Hand values of a section made of axis-parallel rectangles (y0, y1, z0, z1): area, centroid and
// second moments by the parallel-axis theorem, then, about the principal axes at the angle alpha
// (eta = y cos a + z sin a, zeta = -y sin a + z cos a through the centroid), I_eta = int zeta^2,
// I_zeta = int eta^2, their product and the elastic moduli over the farthest corner on each side
// (the farthest point of a polygon from a line is one of its corners).
struct Rect {
    double y0, y1, z0, z1;
};

struct Hand_Section {
    double A = 0, I_eta = 0, I_zeta = 0, I_eta_zeta = 0;
    double W[4] = {};  // I_eta / zeta_max, I_eta / zeta_min, I_zeta / eta_max, I_zeta / eta_min
};

Hand_Section hand_section(const std::vector<Rect> &rects, double alpha)
{
    double A = 0, Sy = 0, Sz = 0;
    for (const Rect &r : rects) {
        const double a = (r.y1 - r.y0) * (r.z1 - r.z0);
        A += a, Sy += a * (r.y0 + r.y1) / 2, Sz += a * (r.z0 + r.z1) / 2;
    }
    const double yc = Sy / A, zc = Sz / A;
    double Iy = 0, Iz = 0, Iyz = 0;
    for (const Rect &r : rects) {
        const double w = r.y1 - r.y0, h = r.z1 - r.z0, dy = (r.y0 + r.y1) / 2 - yc, dz = (r.z0 + r.z1) / 2 - zc;
        Iy += w * h * h * h / 12 + w * h * dz * dz;
        Iz += h * w * w * w / 12 + w * h * dy * dy;
        Iyz += w * h * dy * dz;
    }
    const double c = std::cos(alpha), s = std::sin(alpha);
    Hand_Section out;
    out.A = A;
    out.I_eta = Iy * c * c + Iz * s * s - 2 * Iyz * s * c;
    out.I_zeta = Iy * s * s + Iz * c * c + 2 * Iyz * s * c;
    out.I_eta_zeta = (Iy - Iz) * s * c + Iyz * (c * c - s * s);
    double eta_min = 0, eta_max = 0, zeta_min = 0, zeta_max = 0;
    for (const Rect &r : rects)
        for (double y : {r.y0, r.y1})
            for (double z : {r.z0, r.z1}) {
                const double eta = c * (y - yc) + s * (z - zc), zeta = -s * (y - yc) + c * (z - zc);
                eta_min = std::min(eta_min, eta), eta_max = std::max(eta_max, eta);
                zeta_min = std::min(zeta_min, zeta), zeta_max = std::max(zeta_max, zeta);
            }
    out.W[0] = out.I_eta / zeta_max, out.W[1] = out.I_eta / zeta_min;
    out.W[2] = out.I_zeta / eta_max, out.W[3] = out.I_zeta / eta_min;
    return out;
}

// A sharp-cornered angle, legs a (along z) and b (along y), thickness t, heel at the origin and the
// legs running to negative y and z, as the table's section model lies; turned by a quarter
// (y' = -z, z' = y) as a request with the orientation '-' turns it.
std::vector<Rect> angle_rects(double a, double b, double t, bool turned)
{
    std::vector<Rect> r = {{-t, 0, -a, 0}, {-b, -t, -t, 0}};
    if (turned)
        for (Rect &q : r)
            q = {-q.z1, -q.z0, q.y0, q.y1};
    return r;
}

// The steel-profile table made of sharp-cornered angles only (no root or toe radius), so that the
// section values are those of two rectangles: written by the table generator into a DATA folder of
// its own, both "ProfilData.bin" and the older "PROFIL".
class SharpAngleTable : public TableRoad {
protected:
    void SetUp() override
    {
        TableRoad::SetUp();
        std::vector<Profile_Source> sources(2);
        sources[0].family = "LEQ", sources[0].name = "L 100x100x10", sources[0].alt_name = "L100x100x10";
        sources[0].h = sources[0].b = 100, sources[0].tw = sources[0].tf = 10;
        sources[1].family = "LUNEQ", sources[1].name = "L 150x90x10", sources[1].alt_name = "L150x90x10";
        sources[1].h = 150, sources[1].b = 90, sources[1].tw = sources[1].tf = 10;
        std::vector<unsigned char> bin, old;
        std::string error;
        ASSERT_TRUE(Build_ProfilData(sources, bin, error)) << error;
        ASSERT_TRUE(Build_PROFIL(sources, old, error)) << error;
        write(dir + "/ProfilData.bin", bin);
        write(dir + "/PROFIL", old);
        setenv("DATA", dir.c_str(), 1);
        ProfilData_Cache_Reset();
        Reset_Profile_Cache_Key();
    }
    void TearDown() override
    {
        std::remove((dir + "/ProfilData.bin").c_str());
        std::remove((dir + "/PROFIL").c_str());
        TableRoad::TearDown();
    }
    static void write(const std::string &path, const std::vector<unsigned char> &bytes)
    {
        FILE *fp = std::fopen(path.c_str(), "wb");
        ASSERT_NE(fp, nullptr) << path;
        std::fwrite(bytes.data(), 1, bytes.size(), fp);
        std::fclose(fp);
    }
};

// The same principal axes named from an angle a quarter turn further (direction +1: eta' = zeta,
// zeta' = -eta; -1: eta' = -zeta, zeta' = eta): I1 and I2 exchange, and each modulus keeps its side.
void name_axes_turned(double v[20], int direction)
{
    const double w16 = v[16], w17 = v[17], w18 = v[18], w19 = v[19];
    v[13] += direction * M_PI / 2;
    std::swap(v[14], v[15]);
    if (direction > 0) {
        v[16] = -w19, v[17] = -w18, v[18] = w16, v[19] = w17;
    } else {
        v[16] = w18, v[17] = w19, v[18] = -w17, v[19] = -w16;
    }
}

}  // namespace

// A named angle's value slots hold what they name: slot 13 a principal angle (the product moment
// about it is 0), slots 14 and 15 the principal moments, slots 16 to 19 the elastic moduli about
// those axes, each on its side. Reference: the sharp-cornered angle summed from its two leg
// rectangles by the parallel-axis theorem, principal axes by Mohr's circle (Gere and Timoshenko,
// Mechanics of Materials, centroids and moments of inertia: product of inertia, principal axes).
// By hand for L 100x100x10 (cm): A = 19, e = (b^2 + a t - t^2) / (2 A) = 2.8684, I_y = I_z =
// (t (a - e)^3 + b e^3 - (b - t)(e - t)^3) / 3 = 180.004, |I_yz| = 106.579, I_u = 286.583,
// I_v = 73.425; the u axis is the axis of symmetry, the toes lie b / sqrt 2 from it: W_u = 40.529;
// the heel lies e sqrt 2 from the v axis: W_v = 18.100, the inner toe corners (b + t) / sqrt 2 - e
// sqrt 2: W_v = 19.729. L 150x90x10: A = 23, I_y = 537.569, I_z = 149.569, I_yz = -164.348,
// tan 2 alpha = 2 I_yz / (I_z - I_y): alpha = 0.35142, I_1 = 597.825, I_2 = 89.313, moduli 83.696
// and 59.553 (W_1), 24.253 and 17.473 (W_2). The table used to hand out the moduli about the legs
// (L 100x100x10: 24.6 for all four, the minor axis 30 % above its true modulus). Both the table
// road and the older catalogue's (without the chooser), each turned by '-' as well.
TEST_F(SharpAngleTable, ModuliAboutThePrincipalAxesEachOnItsSide)
{
    const struct {
        const char *name, *catalogue_name;
        double a, b, t;          // cm
        double I1, I2, W[4];     // closed form above, unturned
    } cases[] = {
        {"L 100x100x10", "L100X100X10", 10, 10, 1, 286.583, 73.4254, {40.5290, -40.5290, 18.1004, -19.7295}},
        {"L 150x90x10", "L150X90X10", 15, 9, 1, 597.825, 89.3127, {83.6959, -59.5530, 24.2526, -17.4726}},
    };
    for (const auto &c : cases) {
        for (bool chooser : {true, false}) {
            for (bool turned : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (chooser ? " table road" : " catalogue road") + (turned ? ", turned" : ""));
                if (!chooser)
                    Profile_Manager_Reset();
                else if (!Is_Profile_Manager_Available())
                    Enable_Profile_Manager();
                ASSERT_EQ(Is_Profile_Manager_Available(), chooser ? 1 : 0);
                Reset_Profile_Cache_Key();
                Request r(1, 1, chooser ? c.name : c.catalogue_name, {}, turned ? '-' : ' ');
                ASSERT_EQ(r.build(1), 0);
                const double *v = DWQB_Profile.values;
                const Hand_Section hand = hand_section(angle_rects(c.a, c.b, c.t, turned), v[13]);
                EXPECT_NEAR(v[0], hand.A, 1e-5 * hand.A);
                // slot 13 is a principal angle of the section
                EXPECT_NEAR(hand.I_eta_zeta, 0.0, 1e-5 * c.I1);
                EXPECT_NEAR(v[14], hand.I_eta, 1e-5 * c.I1);
                EXPECT_NEAR(v[15], hand.I_zeta, 1e-5 * c.I1);
                for (int i = 0; i < 4; ++i)
                    EXPECT_NEAR(v[16 + i], hand.W[i], 1e-5 * std::fabs(hand.W[i])) << "slot " << 16 + i;
                if (!turned) {  // the closed forms written out above
                    EXPECT_NEAR(v[14], c.I1, 1e-5 * c.I1);
                    EXPECT_NEAR(v[15], c.I2, 1e-5 * c.I1);
                    for (int i = 0; i < 4; ++i)
                        EXPECT_NEAR(v[16 + i], c.W[i], 1e-5 * std::fabs(c.W[i])) << "slot " << 16 + i;
                }
            }
        }
    }
}

// The same angle by its name and from its plate dimensions (kind 5: legs a, b, thicknesses t, t;
// the family template, analysed without given values) gives the same slots 0 and 13 to 19, plain
// and turned: both are the sharp-cornered outline, so within the single precision of the table.
TEST_F(SharpAngleTable, ByNameAndFromItsPlatesAlike)
{
    ASSERT_EQ(Is_Profile_Manager_Available(), 1);
    const struct {
        const char *name;
        float a, b, t;  // cm
    } cases[] = {{"L 100x100x10", 10, 10, 1}, {"L 150x90x10", 15, 9, 1}};
    for (const auto &c : cases) {
        for (char orientation : {' ', '-'}) {
            SCOPED_TRACE(std::string(c.name) + " orientation '" + orientation + "'");
            double by_name[20];
            Reset_Profile_Cache_Key();
            Request named(1, 1, c.name, {}, orientation);
            ASSERT_EQ(named.build(1), 0);
            std::memcpy(by_name, DWQB_Profile.values, sizeof by_name);
            Reset_Profile_Cache_Key();
            Request plates(5, 0, "L", {c.a, c.b, c.t, c.t}, orientation);
            ASSERT_EQ(plates.build(1), 0);
            EXPECT_EQ(DWQB_Profile.options & DWQB_OPT_GIVEN_VALUES, 0);
            double v[20];
            std::memcpy(v, DWQB_Profile.values, sizeof v);
            // An equal angle's principal axes lie at exactly 45 degrees, so +45 and -45 degrees name
            // the same pair of axes with I1 and I2 exchanged: the analysis takes the larger one as I1,
            // a turned table record keeps its own. Compare in one naming.
            const double turn = v[13] - by_name[13];
            if (std::fabs(std::fabs(turn) - M_PI / 2) < 1e-6)
                name_axes_turned(v, turn < 0 ? 1 : -1);
            for (int i : {0, 13, 14, 15, 16, 17, 18, 19})
                EXPECT_NEAR(v[i], by_name[i], 2e-6 * std::fabs(by_name[i]) + 1e-9) << "slot " << i;
        }
    }
}

// The values the table gives agree with the analysis of the table's own section model: slots 13 to
// 19 of every unsymmetric family (equal and unequal angle, channels with sloped and parallel
// flanges, T, Z), as given and as analysed again on the same model without the given values, plain
// and turned. The model follows the rolled outline (its fillets) with straight walls, so the
// parallel-faced families agree within 0.1 %; the sloped faces of UPN and T, drawn straight in the
// model, within 1.5 %.
TEST_F(TableRoad, GivenModuliAgreeWithTheAnalysedModel)
{
    ASSERT_EQ(Is_Profile_Manager_Available(), 1);
    const struct {
        const char *name;
        double tol;  // relative to the axis's larger modulus
    } cases[] = {{"L 100x100x10", 1e-3}, {"L 150x90x10", 1e-3}, {"UPE 200", 1e-3},
                 {"Z 30", 1e-3},          {"UPN 200", 1.5e-2},   {"T 60", 1.5e-2}};
    for (const auto &c : cases) {
        for (char orientation : {' ', '-'}) {
            SCOPED_TRACE(std::string(c.name) + " orientation '" + orientation + "'");
            Reset_Profile_Cache_Key();
            Request r(1, 1, c.name, {}, orientation);
            ASSERT_EQ(r.build(1), 0);
            ASSERT_NE(DWQB_Profile.options & DWQB_OPT_GIVEN_VALUES, 0);
            double given[20];
            std::memcpy(given, DWQB_Profile.values, sizeof given);
            DWQB_Profile.options &= ~DWQB_OPT_GIVEN_VALUES;
            ASSERT_EQ(DWQB_Calc_Section(), 0);
            double v[20];
            std::memcpy(v, DWQB_Profile.values, sizeof v);
            const double turn = v[13] - given[13];  // an equal angle: +-45 degrees, the same axes
            if (std::fabs(std::fabs(turn) - M_PI / 2) < 1e-4)
                name_axes_turned(v, turn < 0 ? 1 : -1);
            EXPECT_NEAR(v[13], given[13], 1e-4);
            const double I = std::max(given[14], given[15]);
            EXPECT_NEAR(v[14], given[14], c.tol * I);
            EXPECT_NEAR(v[15], given[15], c.tol * I);
            const double W1 = std::max(std::fabs(given[16]), std::fabs(given[17]));
            const double W2 = std::max(std::fabs(given[18]), std::fabs(given[19]));
            for (int i : {16, 17})
                EXPECT_NEAR(v[i], given[i], c.tol * W1) << "slot " << i;
            for (int i : {18, 19})
                EXPECT_NEAR(v[i], given[i], c.tol * W2) << "slot " << i;
        }
    }
}

// Elastic moduli on the thin-walled road (no chooser, so no extended analysis) are to the outer
// fibre: I over the distance of the farthest corner of the sharp-cornered outline, not of the
// centre-line node. Reference: the outline's corners (the heel's corner of the outer faces, the
// toes' corners) turned into the road's own principal axes by hand, so that I / W must be that
// distance; and the moduli of the exact outline from its leg rectangles (Gere and Timoshenko, as
// above) within the thin-walled road's error of I (centre lines without the walls' own moments:
// the minor axis of L 100 x 60 x 8 3.7 % low). Before, the heel-side modulus of L 100 x 60 x 8
// was 9.961 cm3 (the heel node) against 8.259, that of L 150 x 100 x 10 32.20 against 27.71.
TEST(ProfilBuilder, ThinWalledModuliAreToTheOuterFibre)
{
    const struct {
        float a, b, t;  // cm
    } cases[] = {{10, 6, 0.8f}, {15, 10, 1}, {10, 10, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE("L " + std::to_string(c.a) + " x " + std::to_string(c.b) + " x " + std::to_string(c.t));
        start();
        Request r(5, 0, "L", {c.a, c.b, c.t, c.t});
        ASSERT_EQ(r.build(1), 0);
        ASSERT_EQ(DWQB_Extended_Results, 0);
        const double *v = DWQB_Profile.values;
        // the heel's centre-line node is the second node; the outer faces meet t / 2 beyond it in y and z
        ASSERT_EQ(DWQB_Profile.n_nodes, 3);
        const double hy = DWQB_Profile.node_y[1] + c.t / 2.0, hz = DWQB_Profile.node_z[1] + c.t / 2.0;
        const double a = c.a, b = c.b, t = c.t;
        const double corners[6][2] = {{0, 0}, {-t, 0}, {-t, -a}, {-b, -t}, {-b, 0}, {0, -a}};
        const double ca = std::cos(v[13]), sa = std::sin(v[13]);
        double eta_min = 1e9, eta_max = -1e9, zeta_min = 1e9, zeta_max = -1e9;
        for (const auto &p : corners) {
            const double y = hy + p[0] - v[1], z = hz + p[1] - v[2];
            const double eta = ca * y + sa * z, zeta = -sa * y + ca * z;
            eta_min = std::min(eta_min, eta), eta_max = std::max(eta_max, eta);
            zeta_min = std::min(zeta_min, zeta), zeta_max = std::max(zeta_max, zeta);
        }
        EXPECT_NEAR(v[14] / v[16], zeta_max, 1e-6 * a);
        EXPECT_NEAR(v[14] / v[17], zeta_min, 1e-6 * a);
        EXPECT_NEAR(v[15] / v[18], eta_max, 1e-6 * a);
        EXPECT_NEAR(v[15] / v[19], eta_min, 1e-6 * a);
        const Hand_Section hand = hand_section(angle_rects(a, b, t, false), v[13]);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(v[16 + i] / hand.W[i], 1, 0.05) << "slot " << 16 + i << ": " << v[16 + i] << " against " << hand.W[i];
    }
}

// An equal-leg angle's principal axes lie at exactly 45 degrees, where +45 and -45 degrees name the
// same pair with I1 and I2 exchanged. The tables name the larger moment I1 (EN 10056-1: I_u > I_v),
// and so does the analysis for every one of the 80 equal angles of the table, from its plates on
// the thin-walled and on the extended road; before, the rounding of I_y - I_z chose, and on the
// extended road 12 of the 80 sizes came out with I1 the smaller.
TEST(ProfilBuilder, EqualAnglesNameTheLargerMomentI1)
{
    FILE *fp = std::fopen(DECK61_SOURCE_DIR "/data/profile_dimensions.txt", "r");
    ASSERT_NE(fp, nullptr);
    std::vector<std::array<float, 2>> sizes;  // leg and thickness, cm
    char line[256];
    while (std::fgets(line, sizeof line, fp)) {
        float a, b, t;
        char name[64];
        if (std::sscanf(line, "LEQ;%63[^;];%*[^;];%f;%f;%f", name, &a, &b, &t) == 4)
            sizes.push_back({a / 10, t / 10});
    }
    std::fclose(fp);
    ASSERT_EQ(sizes.size(), 80u);
    for (int extended : {0, 1}) {
        int smaller = 0;
        for (const auto &s : sizes) {
            start();
            DWQB_Extended_Results = extended;
            Request r(5, 0, "L", {s[0], s[0], s[1], s[1]});
            ASSERT_EQ(r.build(1), 0);
            const double *v = DWQB_Profile.values;
            EXPECT_NEAR(std::fabs(v[13]), M_PI / 4, 1e-6) << s[0] << " x " << s[1];
            smaller += v[14] < v[15];
        }
        EXPECT_EQ(smaller, 0) << (extended ? "extended road" : "thin-walled road");
    }
    DWQB_Extended_Results = 0;
}

// A channel's and a T's two sides of one axis lie at different distances from the centroid, so
// each elastic modulus belongs to its side: the table lists the negative side first, the section
// model the positive one, and the builder must hand each to its own side of the model it built.
// Checked on the model itself: I over the modulus on a side is the distance of that side's
// extreme fibre of the model from its centroid. The distances by hand, from the published values
// (ArcelorMittal sales programme, EN 10055): UPN 200, b = 7.5 cm, I_z = 148 cm4, W_z = 27.0 cm3:
// the toes lie I_z / W_z = 5.48 cm from the centroid, the web's back 7.5 - 5.48 = 2.02 cm (its
// modulus 73.3 cm3); T 60, h = 6.0 cm, e = 1.66 cm: the flange's face 1.66 cm, the stem's end
// 4.34 cm (I_y = 23.8 cm4: 14.3 and 5.48 cm3). Both the table and the older catalogue, each plain
// and turned by a quarter.
TEST_F(TableRoad, MonosymmetricModuliOnTheirOwnSides)
{
    const struct {
        const char *name, *catalogue_name;
        double near_side, far_side;  // cm, by hand
    } cases[] = {
        {"UPN 200", "UPN200", 2.02, 5.48},
        {"T 60", "T60", 1.66, 4.34},
    };
    for (const auto &c : cases) {
        for (bool chooser : {true, false}) {
            for (bool turned : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (chooser ? " table road" : " catalogue road") + (turned ? ", turned" : ""));
                if (!chooser)
                    Profile_Manager_Reset();
                else if (!Is_Profile_Manager_Available())
                    Enable_Profile_Manager();
                ASSERT_EQ(Is_Profile_Manager_Available(), chooser ? 1 : 0);
                Reset_Profile_Cache_Key();
                Request r(1, 1, chooser ? c.name : c.catalogue_name, {}, turned ? '-' : ' ');
                ASSERT_EQ(r.build(1), 0);
                const double *v = DWQB_Profile.values;
                double y_min, z_min, y_max, z_max;
                ASSERT_EQ(DWQB_Get_Extents(&y_min, &z_min, &y_max, &z_max), 0);
                // The principal axes of these sections are y and z (angle a multiple of a quarter):
                // the extreme fibres on each side are the corners of the extents.
                const double ca = std::cos(v[13]), sa = std::sin(v[13]);
                double eta_min = 0, eta_max = 0, zeta_min = 0, zeta_max = 0;
                for (double y : {y_min, y_max})
                    for (double z : {z_min, z_max}) {
                        const double eta = ca * (y - v[1]) + sa * (z - v[2]), zeta = -sa * (y - v[1]) + ca * (z - v[2]);
                        eta_min = std::min(eta_min, eta), eta_max = std::max(eta_max, eta);
                        zeta_min = std::min(zeta_min, zeta), zeta_max = std::max(zeta_max, zeta);
                    }
                // slot 16 W1 at zeta_max, 17 at zeta_min (negative), 18 W2 at eta_max, 19 at eta_min
                EXPECT_NEAR(v[14] / v[16], zeta_max, 0.02 * (zeta_max - zeta_min));
                EXPECT_NEAR(v[14] / v[17], zeta_min, 0.02 * (zeta_max - zeta_min));
                EXPECT_NEAR(v[15] / v[18], eta_max, 0.02 * (eta_max - eta_min));
                EXPECT_NEAR(v[15] / v[19], eta_min, 0.02 * (eta_max - eta_min));
                // the model's unequal sides (the axis whose two distances differ) are the hand's
                const double zeta_lo = std::min(zeta_max, -zeta_min), zeta_hi = std::max(zeta_max, -zeta_min);
                const double eta_lo = std::min(eta_max, -eta_min), eta_hi = std::max(eta_max, -eta_min);
                const bool along_zeta = zeta_hi - zeta_lo > eta_hi - eta_lo;
                const double lo = along_zeta ? zeta_lo : eta_lo, hi = along_zeta ? zeta_hi : eta_hi;
                EXPECT_NEAR(lo, c.near_side, 0.03 * c.far_side);
                EXPECT_NEAR(hi, c.far_side, 0.03 * c.far_side);
            }
        }
    }
}
