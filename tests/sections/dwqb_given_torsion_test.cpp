// A torsion constant given by the caller (option 0x4) on the extended road: every result that
// divides by I_T takes the given value, the open walls' t / I_T as much as the cells' St. Venant
// flows and the point stresses.

#include "sections/dwqb_internal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Given_Torsion_Case {
    const char *name;
    bool box;           // a square box 100 x 100 (centre lines, t 5) with one outstand, else a flat bar
    double t_max;       // the thickest wall
    double cell_flow;   // Bredt: q = 2 A_0 / (ds / t round the cell) per unit twist rate; 0 without a cell
};

// flat bar 100 x 10; box: A_0 = 100 * 100, the cell's ds / t = 400 / 5 = 80, q = 2e4 / 80 = 250
const Given_Torsion_Case given_torsion_cases[] = {
    {"flat bar", false, 10, 0},
    {"box with an outstand", true, 5, 250},
};

void build_given_torsion_model(const Given_Torsion_Case &c, double given_it)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED | DWQB_OPT_GIVEN_IT;
    DWQB_Profile.values[8] = given_it;
    if (!c.box) {
        DWQB_Add_Node(1, -50, 0);
        DWQB_Add_Node(2, 50, 0);
        DWQB_Add_Line_Const_Thickness(1, 1, 2, 10);
        return;
    }
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 100, 0);
    DWQB_Add_Node(3, 100, 100);
    DWQB_Add_Node(4, 0, 100);
    DWQB_Add_Node(5, 160, 100);
    for (int i = 1; i <= 4; ++i)
        DWQB_Add_Line_Const_Thickness(i, i, i % 4 + 1, 5);
    DWQB_Add_Line_Const_Thickness(5, 3, 5, 5);
}

} // namespace

TEST(DwqbGivenTorsion, OneTorsionConstantEverywhere)
{
    const double given = 5000;  // far from what the walls give (some 3e4 for the bar, 2e7 for the box)
    for (const Given_Torsion_Case &c : given_torsion_cases) {
        SCOPED_TRACE(c.name);
        build_given_torsion_model(c, given);
        ASSERT_EQ(DWQB_Calculate(), 0);
        EXPECT_EQ(DWQB_Profile.values[8], given);
        // the open wall's torsion stress per unit torque: t / I_T with the given I_T
        const DWQB_Line *wall = DWQB_Find_Line(c.box ? 5 : 1);
        ASSERT_NE(wall, nullptr);
        double stress[5];
        ASSERT_EQ(DWQB_Line_Shear_Stresses(wall, 0, 0, 0, stress), 1);
        // A flat bar free at both ends takes the rectangle series' largest stress, which for a bar ten
        // times as long as thick lies within 1e-6 of t / I_T (the series' k_1 / k_2 -> 1 for b / t >= 10).
        const double tolerance = c.box ? 1e-15 : 1e-6 * 10 / given;
        EXPECT_NEAR(stress[3], c.box ? 5 / given : 10 / given, tolerance);
        double mn[5], mx[5];
        ASSERT_EQ(DWQB_Get_Shear_Stress_Extremes(0, 0, 11, mn, mx), 1);
        EXPECT_NEAR(mx[3], c.t_max / given, tolerance);
        // the point stress at the wall's face: the same t / I_T (no cell flow in an open wall)
        DWQB_Point_Stress p;
        ASSERT_EQ(DWQB_Calc_Point_Stresses(wall->id, c.box ? 130 : 0, c.box ? 102.5 : 5, 0x5, 1, 0, 0, 0, 0, 0, 0,
                                           0, &p),
                  1);
        EXPECT_NEAR(std::fabs(p.tau_t), stress[3], 1e-15);
        // the cells' St. Venant flows per unit torque (slots 38 and 39): Bredt's flow over the given I_T
        const double *v = DWQB_Profile.values;
        EXPECT_NEAR(std::fmax(std::fabs(v[38]), std::fabs(v[39])), c.cell_flow / given, 1e-9 * c.cell_flow / given);
        // the flows' form: the wall's own share of the torque per unit length over the same I_T
        DWQB_Summary s;
        ASSERT_EQ(DWQB_Get_Summary(&s), 1);
        double flow[5];
        ASSERT_EQ(DWQB_Line_Shear_Flows(wall, 0, 0, 0, flow), 1);
        if (!c.box) {
            EXPECT_NEAR(flow[3], s.it / (given * 100), 1e-12 * s.it / (given * 100));
        }
        EXPECT_GT(flow[3], 0);
    }
}
