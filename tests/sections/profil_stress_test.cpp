// Stresses of an analysed profile from the point table, the force transformations, and the plate
// rows against the c/t limits of EN 1993-1-1, Table 5.2.

#include "sections/profil_stress.h"
#include "sections/dwqb_internal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// An I section of straight walls in the flat profile record (cm): h 20, b 10, t_w 0.6, t_f 1.
void flat_i(int options)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    Clear_Stress_Tables();
    DWQB_Profile.options = options;
    const double h = 20, b = 10, tw = 0.6, tf = 1, zf = (h - tf) / 2;
    const double nodes[6][2] = {{b / 2, -zf}, {0, -zf}, {-b / 2, -zf}, {b / 2, zf}, {0, zf}, {-b / 2, zf}};
    const int lines[5][2] = {{0, 1}, {2, 1}, {1, 4}, {3, 4}, {5, 4}};
    const double t[5] = {tf, tf, tw, tf, tf};
    DWQB_Profile.n_nodes = 6;
    DWQB_Profile.n_lines = 5;
    for (int i = 0; i < 6; ++i) {
        DWQB_Add_Node(i + 1, nodes[i][0], nodes[i][1]);
        DWQB_Profile.node_id[i] = i + 1;
        DWQB_Profile.node_y[i] = (float)nodes[i][0];
        DWQB_Profile.node_z[i] = (float)nodes[i][1];
    }
    for (int i = 0; i < 5; ++i) {
        DWQB_Add_Line_Const_Thickness(i + 1, lines[i][0] + 1, lines[i][1] + 1, t[i]);
        DWQB_Profile.line_id[i] = i + 1;
        DWQB_Profile.line_node_a[i] = lines[i][0];
        DWQB_Profile.line_node_b[i] = lines[i][1];
        DWQB_Profile.line_thick[i] = (float)t[i];
    }
}

}  // namespace

TEST(ProfilStress, EmptyAndSinglePointTables)
{
    Clear_Stress_Tables();
    Profile_Stress.stress_mode = 1;
    Evaluate_Stresses(1, 2, 3, 4, 5, 6, 7, 8);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Profile_Stress.stress_extremes[i], 0);
        EXPECT_EQ(Profile_Stress.extreme_index[i], 0);
    }
    Profile_Stress.n_points = 1;
    Profile_Stress.points[0].cN = 0.5;
    Profile_Stress.points[0].cVz = -2;
    Evaluate_Stresses(4, 0, 1, 0, 0, 0, 0, 0);
    EXPECT_EQ(Profile_Stress.stress_extremes[0], 2);
    EXPECT_EQ(Profile_Stress.stress_extremes[1], 2);
    EXPECT_EQ(Profile_Stress.stress_extremes[2], -2);
    EXPECT_EQ(Profile_Stress.stress_extremes[7], 2);
    EXPECT_NEAR(Profile_Stress.sigma_v[0], 4, 1e-12);
    // mode 0 makes every stress 0
    Profile_Stress.stress_mode = 0;
    Evaluate_Stresses(4, 0, 1, 0, 0, 0, 0, 0);
    EXPECT_EQ(Profile_Stress.sigma[0], 0);
    EXPECT_EQ(Profile_Stress.stress_extremes[6], 0);
    // a tie between |min| and |max| reports the maximum's index
    Profile_Stress.stress_mode = 1;
    Profile_Stress.n_points = 2;
    Profile_Stress.points[0] = Profile_Table_Point{};
    Profile_Stress.points[1] = Profile_Table_Point{};
    Profile_Stress.points[0].cN = -1;
    Profile_Stress.points[1].cN = 1;
    Evaluate_Stresses(1, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Profile_Stress.extreme_index[6], 1);
}

TEST(ProfilStress, ModesAndTransformations)
{
    double F[8] = {0, 3, 4, -2, 0, 0, 0, 0};
    Apply_Stress_Mode(&F[0], &F[1], &F[2], &F[3], &F[4], &F[5], &F[6], &F[7], 0.3, 5);
    EXPECT_EQ(F[1], 0);
    EXPECT_EQ(F[2], 5);
    EXPECT_EQ(F[3], 2);
    double G[8] = {1, 1, 1, 1, 3, 4, 1, 1};
    Apply_Stress_Mode(&G[0], &G[1], &G[2], &G[3], &G[4], &G[5], &G[6], &G[7], 0, 7);
    EXPECT_EQ(G[4], 5);
    EXPECT_EQ(G[5], 0);
    double H[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    Apply_Stress_Mode(&H[0], &H[1], &H[2], &H[3], &H[4], &H[5], &H[6], &H[7], 0, 9);
    for (double v : H)
        EXPECT_EQ(v, 0);
    // there and back
    const double start[8] = {10, 2, -3, 4, 5, -6, 7, 8};
    double x[8];
    for (int i = 0; i < 8; ++i)
        x[i] = start[i];
    Move_Forces_To_Section_Axes(0, 1, 2, 3, 0.4, -1, 0.5, 2, -1.5, &x[0], &x[1], &x[2], &x[3], &x[4], &x[5], &x[6], &x[7]);
    Move_Forces_To_Reference(0, 1, 2, 3, 0.4, -1, 0.5, 2, -1.5, &x[0], &x[1], &x[2], &x[3], &x[4], &x[5], &x[6], &x[7]);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(x[i], start[i], 1e-12) << i;
    // an eccentric normal force: N at (y0, z0) gives My = -N (zc - z0) about the centroid
    double y[8] = {10, 0, 0, 0, 0, 0, 0, 0};
    Move_Forces_To_Section_Axes(0, 0, 3, 0, 0, 0, 0, 0, 0, &y[0], &y[1], &y[2], &y[3], &y[4], &y[5], &y[6], &y[7]);
    EXPECT_EQ(y[4], 30);
}

// Bending stress of the I against M z / I by hand, on both roads, and the plate rows.
TEST(ProfilStress, PointTableOfAnIBeam)
{
    for (int options : {0, (int)DWQB_OPT_EXTENDED}) {
        flat_i(options);
        ASSERT_EQ(DWQB_Calculate(), 0);
        ASSERT_EQ(DWQB_Fill_Line_Point_Table(), 0);
        ASSERT_EQ(DWQB_Fill_Result_Tables(), 0);
        EXPECT_EQ(Profile_Stress.n_points, 165);
        EXPECT_EQ(Profile_Stress.n_rows, 5);
        const double I = std::max(DWQB_Profile.values[14], DWQB_Profile.values[15]);
        Profile_Stress.stress_mode = 1;
        // My = 100 kNcm: the largest normal stress at the outer face of a flange, M (h/2) / I
        Evaluate_Stresses(0, 0, 0, 0, 100, 0, 0, 0);
        EXPECT_NEAR(Profile_Stress.stress_extremes[6], 100 * 10 / I, 1e-3 * 100 * 10 / I) << options;
        // a normal force alone gives N / A everywhere
        Evaluate_Stresses(5, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_NEAR(Profile_Stress.stress_extremes[0], 5 / DWQB_Profile.values[0], 1e-9);
        EXPECT_NEAR(Profile_Stress.stress_extremes[1], 5 / DWQB_Profile.values[0], 1e-9);
        // a shear force along the web: the largest shear stress in the web, near V S / (I t)
        Evaluate_Stresses(0, 0, 10, 0, 0, 0, 0, 0);
        const double S = 10 * 1 * 9.5 + 0.6 * 9 * 4.5;  // first moment of the half section (centre lines)
        EXPECT_NEAR(Profile_Stress.stress_extremes[7], 10 * S / (I * 0.6), 0.03 * 10 * S / (I * 0.6)) << options;

        // plate rows (EN 1993-1-1, Table 5.2): the flange outstands c/t = (b - t_w) / 2 / t_f within
        // class-1 limit 9 eps; the web an internal plate, c/t about (h - 2 t_f) / t_w
        int outstands = 0, internal = 0;
        for (int r = 0; r < 5; ++r) {
            double ct, sa, sb;
            const int kind = Get_Plate_Row(r, &ct, &sa, &sb);
            if (kind == PLATE_OUTSTAND_FREE_A || kind == PLATE_OUTSTAND_FREE_B) {
                ++outstands;
                EXPECT_NEAR(ct, (10 - 0.6) / 2 / 1, 0.35) << options;
                EXPECT_LE(ct, 9.0);  // class 1 in compression for S235
            } else if (kind == PLATE_INTERNAL) {
                ++internal;
                // between the clear width and the centre-line length of the web
                EXPECT_GE(ct, (20 - 2) / 0.6 - 0.01) << options;
                EXPECT_LE(ct, (20 - 1) / 0.6 + 0.01) << options;
                EXPECT_LE(ct, 33.0);  // class 1 internal part in compression, S235
            }
        }
        EXPECT_EQ(internal, 1) << options;
        EXPECT_GE(outstands, 2) << options;
        double ct = 5;
        EXPECT_EQ(Get_Plate_Row(5, &ct, nullptr, nullptr), PLATE_NONE);
        EXPECT_EQ(ct, 0);
        EXPECT_EQ(Get_Plate_Row(-1, nullptr, nullptr, nullptr), PLATE_NONE);
    }
}

// A flat record with the full 100 lines: the fill presets the row after the last one inside the
// table (one row more than lines), never past it.
TEST(ProfilStress, HundredLinesStayInTheTable)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    Clear_Stress_Tables();
    DWQB_Profile.options = 0;
    DWQB_Profile.n_nodes = 100;
    DWQB_Profile.n_lines = 100;
    for (int i = 0; i <= 100; ++i)
        DWQB_Add_Node(i + 1, i, 0);
    for (int i = 0; i < 100; ++i) {
        DWQB_Profile.node_id[i] = i + 1;
        DWQB_Profile.node_y[i] = (float)i;
        DWQB_Profile.node_z[i] = 0;
        DWQB_Add_Line_Const_Thickness(i + 1, i + 1, i + 2, 0.5);
        DWQB_Profile.line_id[i] = i + 1;
        DWQB_Profile.line_node_a[i] = i;
        DWQB_Profile.line_node_b[i] = i < 99 ? i + 1 : 99;
        DWQB_Profile.line_thick[i] = 0.5f;
    }
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_EQ(DWQB_Fill_Result_Tables(), 0);
    EXPECT_EQ(Profile_Stress.row_kind[100], PLATE_NONE);
    // a flat line missing from the model
    DWQB_Profile.line_id[50] = 999;
    EXPECT_EQ(DWQB_Fill_Result_Tables(), 11);
    EXPECT_EQ(DWQB_Fill_Line_Point_Table(), 10);
}

TEST(ProfilStress, PlateRowCuts)
{
    Clear_Stress_Tables();
    Profile_Stress.n_rows = 1;
    Profile_Stress.row_kind[0] = PLATE_INTERNAL;
    Profile_Stress.row_ct[0] = 0.4;
    Profile_Stress.row_point_a[0] = 0;
    Profile_Stress.row_point_b[0] = 30;
    Profile_Stress.row_cut_a[0] = 0.25;
    Profile_Stress.sigma[0] = 1;   // kN/cm2
    Profile_Stress.sigma[30] = -1;
    double ct, sa, sb;
    EXPECT_EQ(Get_Plate_Row(0, &ct, &sa, &sb), PLATE_INTERNAL);
    EXPECT_EQ(ct, 1);
    EXPECT_NEAR(sa, 0.75 * 10 - 0.25 * 10, 1e-12);
    EXPECT_NEAR(sb, -10, 1e-12);
}
