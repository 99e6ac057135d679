// Profile family templates: the choice of the family, the geometry of the templates, their plate
// rows against EN 1993-1-1, Table 5.2, and the analysis of a template against the closed forms.

#include "sections/profil_templates.h"
#include "sections/profil_closed.h"
#include "sections/profil_stress.h"
#include "sections/profilmanager.h"
#include "sections/dwqb_internal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

int build(const char *name, std::initializer_list<float> v, int lookup)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    Clear_Stress_Tables();
    Profile_Manager_Reset();
    float e[36] = {};
    int i = 0;
    for (float x : v)
        e[i++] = x;
    return Build_Profile_Template(name, e, lookup);
}

}  // namespace

TEST(ProfilTemplates, FamilyChoice)
{
    struct Case {
        const char *name;
        int lookup, family;
    } cases[] = {
        {"1/2IPE300", 0, TEMPLATE_T}, {"\xAB" "IPE300", 0, TEMPLATE_T}, {"T100", 0, TEMPLATE_T},
        {"QR100x5", 0, TEMPLATE_BOX}, {"RR100x5", 0, TEMPLATE_BOX}, {"M100", 0, TEMPLATE_BOX},
        {"R168x6", 0, TEMPLATE_TUBE}, {"DX200", 0, TEMPLATE_NONE}, {"DX200", 1, TEMPLATE_I},
        {"DIL20", 0, TEMPLATE_I}, {"W14x90", 0, TEMPLATE_I}, {"HE300A", 0, TEMPLATE_I},
        {"UPN200", 0, TEMPLATE_U}, {"L100x10", 0, TEMPLATE_L}, {"Z200", 0, TEMPLATE_Z},
        {"X22a", 0, TEMPLATE_X22}, {"X23", 0, TEMPLATE_X23}, {"X24", 1, TEMPLATE_X24}, {"X31", 0, TEMPLATE_X31},
        {"FL100x10", 1, TEMPLATE_NONE}, {"Q100", 0, TEMPLATE_NONE}, {"", 0, TEMPLATE_NONE},
    };
    Profile_Manager_Reset();
    for (const Case &c : cases)
        EXPECT_EQ(Profile_Template_Family(c.name, c.lookup), c.family) << c.name << " " << c.lookup;
}

// IPE 200 as a template with its root radius (catalogue value 25 = 1.2 cm): the plate rows are the
// c/t of EN 1993-1-1, Table 5.2 (flange outstand c = (b - t_w - 2r)/2, web c = h - 2 t_f - 2r):
// 4.14 and 28.39, both class 1 in compression for S235 (limits 9 and 33).
TEST(ProfilTemplates, IPlateRowsAgainstTable52)
{
    float e[36] = {20, 10, 0.56f, 0.85f};
    e[25] = 1.2f;
    DWQB_Extended_Results = 0;
    DWQB_Init();
    Clear_Stress_Tables();
    Profile_Manager_Reset();
    ASSERT_EQ(Build_Profile_Template("IPE200", e, 1), 5);
    EXPECT_EQ(DWQB_Profile.n_nodes, 6);
    EXPECT_EQ(DWQB_Profile.n_lines, 5);
    double ct;
    EXPECT_EQ(Get_Plate_Row(0, &ct, nullptr, nullptr), 0);
    EXPECT_NEAR(ct, (10 - 0.56 - 2 * 1.2) / 2 / 0.85, 1e-5);
    EXPECT_NEAR(ct, 4.14, 0.005);
    EXPECT_LT(ct, 9);
    EXPECT_EQ(Get_Plate_Row(2, &ct, nullptr, nullptr), 2);
    EXPECT_NEAR(ct, (20 - 2 * 0.85 - 2 * 1.2) / 0.56, 1e-5);
    EXPECT_NEAR(ct, 28.39, 0.005);
    EXPECT_LT(ct, 33);
    EXPECT_EQ(DWQB_Profile.line_node_a[2], 1);
    EXPECT_EQ(DWQB_Profile.line_node_b[2], 4);
    EXPECT_EQ(Profile_Stress.row_point_b[3], 33 * 3 + 30);
    // without the lookup the root radius is not used: m = min(t_w, t_f)
    e[25] = 1.2f;
    DWQB_Init();
    ASSERT_EQ(Build_Profile_Template("IPE200", e, 0), 5);
    Get_Plate_Row(0, &ct, nullptr, nullptr);
    EXPECT_NEAR(ct, (5 - 0.28 - 0.56) / 0.85, 1e-5);

    // the template analysed on the thin-walled road: the centre-line values by hand,
    // A = 2 b t_f + (h - t_f) t_w, I = 2 b t_f (h - t_f)^2 / 4 + t_w (h - t_f)^3 / 12 (+ the
    // flanges' own b t_f^3 / 12), and within 2.5 % of the closed form of the rectangles, which
    // counts the web between the flanges only
    ASSERT_EQ(DWQB_Calculate(), 0);
    const double hm = 20 - 0.85f;
    EXPECT_NEAR(DWQB_Profile.values[0], 2 * 10 * 0.85f + hm * 0.56f, 1e-5);
    const double I = 2 * 10 * 0.85f * hm * hm / 4 + 0.56f * hm * hm * hm / 12;
    const double I_max = std::max(DWQB_Profile.values[14], DWQB_Profile.values[15]);
    EXPECT_NEAR(I_max, I, 2 * 10 * std::pow(0.85f, 3) / 12 + 1e-6);
    double cf[17];
    const float d[4] = {20, 10, 0.56f, 0.85f};
    Section_Values_Standard_Profile(1, d, SVSP_VALUES, cf);
    EXPECT_NEAR(I_max, cf[8], 0.025 * cf[8]);
}

TEST(ProfilTemplates, TubeAndAngle)
{
    ASSERT_EQ(build("R100", {10, 0, 1}, 0), 16);
    EXPECT_EQ(DWQB_Profile.n_nodes, 16);
    EXPECT_NEAR(DWQB_Profile.node_y[0], -5, 1e-6);
    EXPECT_NEAR(DWQB_Profile.node_z[0], -9.5, 1e-6);
    EXPECT_NEAR(DWQB_Profile.node_y[4], -9.5, 1e-5);
    EXPECT_NEAR(DWQB_Profile.node_z[4], -5, 1e-5);
    for (int r = 0; r < 16; ++r) {
        double ct;
        EXPECT_EQ(Get_Plate_Row(r, &ct, nullptr, nullptr), -1);
        EXPECT_DOUBLE_EQ(ct, 10);
    }
    // an angle whose second thickness is below 0.01 takes the first for both legs
    ASSERT_EQ(build("L100", {10, 8, 1, 0.005f}, 0), 2);
    EXPECT_FLOAT_EQ(DWQB_Profile.line_thick[1], 1);
    double ct;
    Get_Plate_Row(0, &ct, nullptr, nullptr);
    EXPECT_NEAR(ct, (10 - 1 - 0.5) / 1, 1e-6);
}

// The double-web templates: a and c of exactly 0 replaced by 0.001; X24 with 10 nodes and lines;
// the plate ratios follow the templates' own geometry.
TEST(ProfilTemplates, DoubleWebFamilies)
{
    // w, t_t, a, c, B, t_b, 2 t_w, h
    ASSERT_EQ(build("X23", {12, 1, 3, 2, 30, 2, 1.6f, 40}, 0), 10);
    double ct;
    Get_Plate_Row(3, &ct, nullptr, nullptr);  // lower-plate outstand, thickness t_b
    EXPECT_NEAR(ct, (3 - 0.4) / 2, 1e-6);
    Get_Plate_Row(4, &ct, nullptr, nullptr);  // lower plate between the webs
    EXPECT_NEAR(ct, (30 - 6 - 0.8) / 2, 1e-6);
    Get_Plate_Row(1, &ct, nullptr, nullptr);  // inner part of an upper flange, w - c long
    EXPECT_NEAR(ct, (12 - 2 - 0.4) / 1, 1e-6);
    Get_Plate_Row(0, &ct, nullptr, nullptr);
    EXPECT_NEAR(ct, (2 - 0.4) / 1, 1e-6);
    ASSERT_EQ(build("X23", {12, 1, 0, 0, 30, 2, 1.6f, 40}, 0), 10);
    EXPECT_NEAR(DWQB_Profile.node_y[1], 15 - 0.001, 1e-5);
    EXPECT_NEAR(DWQB_Profile.node_y[5], 15 - 0.001 + 0.001, 1e-5);

    ASSERT_EQ(build("X24", {12, 1, 3, 5, 30, 2, 1.6f, 40}, 0), 10);
    EXPECT_EQ(DWQB_Profile.n_nodes, 10);
    EXPECT_EQ(DWQB_Profile.line_node_a[0], 8);  // web above the cross plate, free at node 9
    EXPECT_EQ(DWQB_Profile.line_node_a[5], 9);
    Get_Plate_Row(1, &ct, nullptr, nullptr);    // cross plate between the webs
    EXPECT_NEAR(ct, (30 - 6 - 0.8) / 1, 1e-6);
    ASSERT_EQ(DWQB_Calculate(), 0);

    ASSERT_EQ(build("X31", {0, 1, 0, 0, 30, 2, 1.6f, 40}, 0), 10);
    EXPECT_NEAR(DWQB_Profile.node_y[1], 15 - 0.001, 1e-5);
    ASSERT_EQ(build("X22", {40, 2, 1.5f, 0.8f, 30, 20}, 0), 5);
    ASSERT_EQ(DWQB_Calculate(), 0);
}

// Zero or negative dimensions build nothing: the flat record and the model stay empty.
TEST(ProfilTemplates, BadDimensionsBuildNothing)
{
    EXPECT_EQ(build("IPE200", {20, 10, 0, 0.85f}, 0), 0);
    EXPECT_EQ(DWQB_Profile.n_lines, 0);
    EXPECT_EQ(DWQB_Profile.n_nodes, 0);
    EXPECT_EQ(DWQB_Calculate(), DWQB_NO_MODEL);
    EXPECT_EQ(build("UPN200", {-20, 7.5f, 0.85f, 1.15f}, 0), 0);
    EXPECT_EQ(build("R100", {10, 0, -1}, 0), 0);
    EXPECT_EQ(build("X24", {12, 1, 3, 5, 30, 2, 0, 40}, 0), 0);
    EXPECT_EQ(build("X23", {12, 1, 20, 5, 30, 2, 1.6f, 40}, 0), 0);  // webs crossing
    EXPECT_EQ(build("NOTHING", {20, 10, 1, 1}, 0), 0);
    EXPECT_EQ(Build_Profile_Template("IPE200", nullptr, 0), 0);
}

// Plates that do not fit give no template, as no section has them (before, an I with flanges 12
// thick in h = 20 was built with overlapping flanges); the same families just inside the limits
// are built.
TEST(ProfilTemplates, PlatesThatDoNotFitBuildNothing)
{
    const struct {
        const char *name;
        std::initializer_list<float> values;
        bool fits;
    } cases[] = {
        {"IPE200", {20, 10, 0.56f, 12}, false},       // flanges overlap
        {"IPE200", {20, 10, 0.56f, 10}, false},       // flanges meet
        {"IPE200", {20, 10, 0.56f, 9.9f}, true},
        {"IPE200", {20, 10, 12, 0.85f}, false},       // web wider than the flanges
        {"T100", {10, 10, 11, 1.1f}, false},          // stem wider than the flange
        {"T100", {10, 10, 1.1f, 10}, false},          // flange as deep as the section
        {"T100", {10, 10, 10, 1.1f}, true},
        {"UPN200", {20, 7.5f, 0.85f, 10}, false},     // flanges meet
        {"UPN200", {20, 7.5f, 8, 1.15f}, false},      // web wider than the flanges
        {"QR100", {10, 10, 0.5f, 5}, false},          // flanges meet
        {"QR100", {10, 10, 5, 0.5f}, false},          // webs meet
        {"QR100", {10, 10, 4.9f, 4.9f}, true},
        {"L100", {10, 10, 1, 11}, false},             // a leg thicker than the other is long
        {"Z100", {10, 5, 0.6f, 5}, false},            // flanges meet
        {"Z100", {10, 5, 6, 0.6f}, false},            // web wider than b
        {"R100", {10, 0, 5}, false},                  // wall of half the diameter
        {"R100", {10, 0, 6}, false},
        {"R100", {10, 0, 4.9f}, true},
        {"X22", {20, 1, 1, 12, 10, 20}, false},       // web wider than the lower flange
        {"X23", {25, 1, 3, 2, 30, 2, 1.6f, 40}, false},  // the upper flanges reach past each other
        {"X23", {14, 1, 3, 2, 30, 2, 1.6f, 40}, true},   // they meet in the middle
        {"X24", {12, 1, 3, 38, 30, 2, 1.6f, 40}, false}, // the cross plate in the lower plate
        {"X24", {12, 1, 3, 37, 30, 2, 1.6f, 40}, true},
    };
    for (const auto &c : cases) {
        const int lines = build(c.name, c.values, 0);
        EXPECT_EQ(lines > 0, c.fits) << c.name << " " << *c.values.begin();
        if (!c.fits) {
            EXPECT_EQ(DWQB_Profile.n_lines, 0) << c.name;
            EXPECT_EQ(DWQB_Profile.n_nodes, 0) << c.name;
        }
    }
}
