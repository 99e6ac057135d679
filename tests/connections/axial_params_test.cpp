// Withdrawal and head pull-through parameters, washer areas and the row factor of nails.

#include "connection_fixture.h"
#include "connections/axial_params.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {
class Axial_Params_Test : public Connection_Test {};
}  // namespace

// EN 1995-1-1 (8.25) f_ax,k = 20e-6 rho^2 and (8.26) f_head,k = 70e-6 rho^2 for smooth nails;
// the older rules use 18e-6 and 60e-6; the density is taken at most as 500.
TEST_F(Axial_Params_Test, SmoothNailParameters)
{
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        const double fax = regime == NO_ANNEX ? 18e-6 : 20e-6, fhead = regime == NO_ANNEX ? 60e-6 : 70e-6;
        for (double rho : {290.0, 350.0, 420.0, 500.0, 600.0}) {
            const double r = std::min(rho, 500.0);
            EXPECT_NEAR(Calc_Fax_Nail(0, 12, 0, 0, rho), fax * r * r, 1e-12) << rho;
            EXPECT_NEAR(Calc_Fhead_Nail(0, 0, rho), fhead * r * r, 1e-12) << rho;
        }
    }
    Use(ANNEX_FLAG1);
    EXPECT_DOUBLE_EQ(Calc_Fax_Nail(0, 12, 0, 0, 600), 5.0);
    EXPECT_DOUBLE_EQ(Calc_Fhead_Nail(0, 0, 600), 17.5);
    Use(NO_ANNEX);
    EXPECT_DOUBLE_EQ(Calc_Fax_Nail(0, 12, 0, 0, 600), 4.5);
}

TEST_F(Axial_Params_Test, StaplesAndSpecialNails)
{
    Use(NO_ANNEX);
    EXPECT_DOUBLE_EQ(Calc_Fax_Nail(1, 20.0, 0, 0, 400), 18e-6 * 160000);
    EXPECT_DOUBLE_EQ(Calc_Fax_Nail(1, 20.1, 0, 0, 400), 18e-6 * 160000 * 0.3333333);
    Use(ANNEX_FLAG1);
    EXPECT_DOUBLE_EQ(Calc_Fax_Nail(1, 20.1, 0, 0, 400), 20e-6 * 160000 * 0.6666666666666666);
    // Class 3 special nails carry nothing under the EN rules; classes 1 and 2 keep their values
    // unless predrilled.
    Use(ANNEX_FLAG0);
    EXPECT_DOUBLE_EQ(Calc_Fax_Nail(22, 12, 0, 0, 350), 0.0);
    EXPECT_DOUBLE_EQ(Calc_Fax_Nail(19, 12, 0, 0, 350), 40e-6 * 350 * 350);
    EXPECT_DOUBLE_EQ(Calc_Fax_Nail(16, 12, 0, 0, 350), 30e-6 * 350 * 350);
    EXPECT_DOUBLE_EQ(Calc_Fax_Nail(16, 12, 1, 0, 350), 0.0);
    EXPECT_DOUBLE_EQ(Calc_Fhead_Nail(36, 0, 350), 0.0);
    Use(ANNEX_FLAG1);
    EXPECT_DOUBLE_EQ(Calc_Fax_Nail(40, 12, 0, 1, 350), 50e-6 * 350 * 350 * 0.7);
    EXPECT_DOUBLE_EQ(Calc_Fhead_Nail(36, 0, 350), 160e-6 * 350 * 350);
    EXPECT_DOUBLE_EQ(Calc_Fhead_Nail(17, 1, 350), 80e-6 * 350 * 350 * 0.6666666666666666);
}

TEST_F(Axial_Params_Test, ScrewTablesAndHeads)
{
    EXPECT_DOUBLE_EQ(Get_Fax_Assy(5.5), 10.0);
    EXPECT_DOUBLE_EQ(Get_Fax_Assy(5.0), 12.0);
    EXPECT_DOUBLE_EQ(Get_Fax_Assy(8.0), 11.0);
    EXPECT_DOUBLE_EQ(Get_Fax_Spax(6.0), 12.0);
    EXPECT_DOUBLE_EQ(Get_Fax_Spax(5.99), 14.0);
    EXPECT_DOUBLE_EQ(Get_Fax_Spax(12.0), 11.0);
    Use(ANNEX_FLAG1);
    EXPECT_DOUBLE_EQ(Calc_Fhead_Screw(10, 0, 520, 40, 10, 0), 25.0);
    Use(ANNEX_FLAG0);
    EXPECT_DOUBLE_EQ(Calc_Fhead_Screw(10, 0, 520, 40, 10, 0), 0.0);
    EXPECT_DOUBLE_EQ(Calc_Fax_Screw(2, 350, 8), 0.0);
    // SPAX head formulas meet at dk = 16: 13 with a washer or washer head, 11 countersunk.
    EXPECT_NEAR(Calc_Fhead_Spax(12, 0, 16, 6, -1, 40, 0), 13.0, 1e-12);
    EXPECT_NEAR(Calc_Fhead_Spax(11, 0, 16, 6, -1, 40, 0), 11.0, 1e-12);
    EXPECT_NEAR(Calc_Fhead_Spax(11, 0, 16.0001, 6, -1, 40, 0), 27.0 - 16.0001, 1e-12);
    EXPECT_NEAR(Calc_Fhead_Spax(11, 0, 16.002, 6, -1, 40, 0), 11.0 - 0.2 * 0.002, 1e-12);
    // ASSY under OSB: 12 mm -> 8; 10 mm keeps the value when 10 >= 1.2 dk; 7 mm -> 0.
    EXPECT_DOUBLE_EQ(Calc_Fhead_Assy(8, -1, 4, 12, 4), 8.0);
    EXPECT_DOUBLE_EQ(Calc_Fhead_Assy(8, -1, 4, 10, 4), 13.0);
    EXPECT_DOUBLE_EQ(Calc_Fhead_Assy(8, -1, 4, 7, 4), 0.0);
    EXPECT_DOUBLE_EQ(Calc_Fhead_Assy(8, -1, 5, 40, 0), 0.0);  // dk < 1.8 d1
}

TEST_F(Axial_Params_Test, WasherAreas)
{
    const double q = 0.7853981633975;
    EXPECT_NEAR(Washer_Annulus_Area(12, 44), (44.0 * 44 - 13 * 13) * q, 1e-9);
    EXPECT_NEAR(Plate_Washer_Area(12, 3), (36.0 * 36 - 13 * 13) * q, 1e-9);
    EXPECT_NEAR(Plate_Washer_Area(12, 10), (48.0 * 48 - 13 * 13) * q, 1e-9);
    // With a record the bolt washer bears with its own annulus around a hole of d + 1, the area of
    // the EN bolt path: M12, 44 mm: pi/4 (44^2 - 13^2) = 1387.80 mm2 (three times an annulus with a
    // 14 mm hole, 4099.8 mm2, before). M20, 60 mm: pi/4 (60^2 - 21^2) = 2481.07 mm2.
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        EXPECT_NEAR(Washer_Bearing_Area(12, 44), 1387.80, 0.005);
        EXPECT_NEAR(Washer_Bearing_Area(20, 60), 2481.07, 0.005);
        EXPECT_DOUBLE_EQ(Washer_Bearing_Area(12, 44), Washer_Annulus_Area(12, 44));
    }
}

// With a record a washer no wider than its hole of d + 1 bears on nothing: its area is 0, never
// the negative difference of the two circles (M12 with a 12 mm washer gave -19.63 mm2). Just wider
// it bears its thin annulus, pi/4 (13.5^2 - 13^2) = 10.407 mm2 for M12.
TEST_F(Axial_Params_Test, WasherNoWiderThanItsHoleBearsNothing)
{
    const double q = 0.7853981633975;
    EXPECT_NEAR((13.5 * 13.5 - 13 * 13) * q, 10.407, 5e-4);
    const struct {
        double d, dw, area;
    } cases[] = {{12, 12, 0.0}, {12, 13, 0.0}, {12, 6, 0.0}, {20, 21, 0.0}, {12, 13.5, (13.5 * 13.5 - 13 * 13) * q}};
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (const auto &k : cases) {
            SCOPED_TRACE(testing::Message() << Regime_Name(regime) << ", d " << k.d << " dw " << k.dw);
            EXPECT_NEAR(Washer_Bearing_Area(k.d, k.dw), k.area, 1e-9);
        }
    }
}

namespace {

// The hole of a bolt's washer under the older rules, fixed by the tabulated area of its standard
// washer (DIN 440): stretched 30 mm a side up to 4 d, less the hole. Bolts without one: d + 2.
double Standard_Washer_Hole(double d)
{
    const double pi = 3.14159265358979;
    const struct {
        double d, dw, area;
    } table[] = {{6, 22, 390},   {8, 28, 664},   {10, 34, 1020}, {12, 44, 1550},
                 {16, 56, 2670}, {20, 72, 4270}, {24, 85, 6080}, {30, 105, 9430}};
    for (const auto &w : table)
        if (w.d == d)
            return std::sqrt(4 / pi * (pi * w.dw * w.dw / 4 + w.dw * std::min(60.0, 4 * w.d - w.dw) - w.area));
    return d + 2;
}

}  // namespace

// Older rules: the washer stretched along the grain, 30 mm a side, the whole bearing at most 4 d
// long, each side by no more than the rim it extends (the washer's contact before and behind its
// hole, D - hole together), less its hole; the standard washers (DIN 440) of their own bolts give
// their tabulated areas (M12 with 44 mm: 1550 mm2, M20 with 72 mm: 4270 mm2), which fix the
// washer's hole. A washer wider than 4 d bears as one of 4 d (EN 1995-1-1 8.5.2(3) limits a plate
// acting as a washer to 4 d). Hand values:
//   M12 hole = pi 44^2/4 + 44 (48 - 44) - 1550 = 146.53 mm2 (13.66 mm; the M12 washer's is 13.5);
//   M12, dw 24: rim 24 - 13.66 = 10.34 below 4 d - 24, pi 24^2/4 + 24 x 10.34 - 146.53 = 554.0;
//   M12, dw 72 and 78: pi 48^2/4 - 146.53 = 1663.0;
//   M14 (no standard washer in the table, hole 16), dw 44: pi 44^2/4 + 44 (56 - 44) - pi 16^2/4;
//   M20 with 44 mm (the M12 washer on another bolt): hole 21.92 from 4270, rim 22.08 below 36,
//   pi 44^2/4 + 44 x 22.08 - pi 21.92^2/4;
//   M30 with 50 mm: hole 32.00 from 9430, rim 18.00 below 60, pi 50^2/4 + 50 x 18.00 - pi 32^2/4.
TEST_F(Axial_Params_Test, OlderRulesWasherBearingAreaByHand)
{
    Use(NO_ANNEX);
    const double pi = 3.14159265358979;
    const double hole12 = pi * 44 * 44 / 4 + 44 * 4 - 1550;
    const double h12 = std::sqrt(4 * hole12 / pi);
    const double h20 = std::sqrt(4 / pi * (pi * 72 * 72 / 4 + 72 * 8 - 4270));
    const double h30 = std::sqrt(4 / pi * (pi * 105 * 105 / 4 + 105 * 15 - 9430));
    const struct {
        double d, dw, area;
    } cases[] = {
        {12, 44, 1550.0},
        {20, 72, 4270.0},
        {12, 24, pi * 24 * 24 / 4 + 24 * (24 - h12) - hole12},
        {12, 72, pi * 48 * 48 / 4 - hole12},
        {12, 78, pi * 48 * 48 / 4 - hole12},
        {14, 44, pi * 44 * 44 / 4 + 44 * 12 - pi * 16 * 16 / 4},
        {20, 44, pi * 44 * 44 / 4 + 44 * (44 - h20) - pi * h20 * h20 / 4},
        {30, 50, pi * 50 * 50 / 4 + 50 * (50 - h30) - pi * h30 * h30 / 4},
    };
    for (const auto &k : cases)
        EXPECT_NEAR(Washer_Bearing_Area(k.d, k.dw), k.area, 1e-6 * k.area) << "d " << k.d << " dw " << k.dw;
    EXPECT_NEAR(hole12, 146.53, 0.01);
    EXPECT_NEAR(h20, 21.92, 0.005);
    EXPECT_NEAR(h30, 32.00, 0.005);
    EXPECT_NEAR(cases[2].area, 554.0, 0.05);
}

// Older rules: a washer no wider than its hole (that of the standard washer of its bolt, M12
// 13.66 mm, M16 17.52, M20 21.92; d + 2 for a bolt without one) has no rim and bears on nothing,
// 0 as with a record. Just wider it bears its thin rim, stretched along the grain by no more than
// the rim itself: M12 with 14 mm pi 14^2/4 + 14 (14 - 13.66) - 146.53 = 12.2 mm2, M14 with
// 16.5 mm pi/4 (16.5^2 - 16^2) + 16.5 x 0.5 = 21.0 mm2 (before, the full 30 mm a side: 483.4
// and 664.5 mm2, a jump from 0 at the hole).
TEST_F(Axial_Params_Test, OlderRulesWasherNoWiderThanItsHoleBearsNothing)
{
    Use(NO_ANNEX);
    const double pi = 3.14159265358979;
    const double hole12 = pi * 44 * 44 / 4 + 44 * 4 - 1550;
    const double h12 = std::sqrt(4 * hole12 / pi);
    EXPECT_NEAR(h12, 13.66, 0.005);
    const struct {
        double d, dw, area;
    } cases[] = {
        {12, 12.5, 0.0},
        {12, 13, 0.0},
        {16, 17, 0.0},
        {14, 15, 0.0},
        {20, 20, 0.0},
        {12, 12, 0.0},
        {14, 16, 0.0},
        {12, 14, pi * 14 * 14 / 4 + 14 * (14 - h12) - hole12},
        {14, 16.5, pi / 4 * (16.5 * 16.5 - 16 * 16) + 16.5 * 0.5},
    };
    EXPECT_NEAR(cases[7].area, 12.2, 0.05);
    EXPECT_NEAR(cases[8].area, 21.0, 0.05);
    for (const auto &k : cases)
        EXPECT_NEAR(Washer_Bearing_Area(k.d, k.dw), k.area, 1e-9 * (1 + k.area)) << "d " << k.d << " dw " << k.dw;
}

// A larger washer never bears less, and no step in the rule (its hole, the rim limit, the 4 d
// limit, the 30 mm stretch, the sizes of the standard washers) makes the area jump: over every
// bolt diameter and washer diameters from d to 10 d, the area rises by at most its slope across
// 2e-6 mm (below 10 d: pi D / 2 + 2 D - hole while the rim limits the stretch, D below
// (4 d + hole) / 2), at the washer's hole too (0 below it, a thin rim above it).
TEST_F(Axial_Params_Test, OlderRulesWasherBearingAreaNeverFallsNorJumps)
{
    Use(NO_ANNEX);
    for (double d : {5.0, 6.0, 8.0, 10.0, 12.0, 14.0, 16.0, 20.0, 22.0, 24.0, 27.0, 30.0, 36.0}) {
        const double hole = Standard_Washer_Hole(d);
        std::vector<double> dws{4 * d, 4 * d - 60, hole, hole + 60, (4 * d + hole) / 2};
        for (double edge : {21, 23, 27, 29, 33, 35, 43, 45, 55, 57, 71, 73, 84, 86, 104, 106})
            dws.push_back(edge);
        for (int i = 0; i <= 2000; ++i)
            dws.push_back(d + i * (9 * d) / 2000);
        for (double dw : dws) {
            if (dw <= d)
                continue;
            const double below = Washer_Bearing_Area(d, dw - 1e-6), above = Washer_Bearing_Area(d, dw + 1e-6);
            EXPECT_GE(above, below) << "d " << d << " dw " << dw;
            EXPECT_LE(above - below, 2e-6 * 10 * d) << "d " << d << " dw " << dw;
        }
        std::sort(dws.begin(), dws.end());
        for (std::size_t i = 1; i < dws.size(); ++i) {
            if (dws[i - 1] > d) {
                EXPECT_GE(Washer_Bearing_Area(d, dws[i]), Washer_Bearing_Area(d, dws[i - 1]))
                    << "d " << d << " dw " << dws[i - 1] << " to " << dws[i];
            }
        }
    }
}

TEST_F(Axial_Params_Test, NailRowFactorIsContinuous)
{
    const double d = 4;
    for (int pre : {0, 1}) {
        for (double k : {7.0, 10.0, 14.0})
            EXPECT_NEAR(Calc_Nail_Row_Factor(d, k * d - 1e-9, pre), Calc_Nail_Row_Factor(d, k * d + 1e-9, pre), 1e-8)
                << k;
    }
    EXPECT_NEAR(Calc_Nail_Row_Factor(d, 4 * d - 1e-9, 1), 0.5, 1e-8);
    EXPECT_NEAR(Calc_Nail_Row_Factor(d, 4 * d, 1), 0.5, 1e-12);
    EXPECT_NEAR(Calc_Nail_Row_Factor(d, 7 * d, 1), 0.7, 1e-12);
    EXPECT_NEAR(Calc_Nail_Row_Factor(d, 10 * d, 0), 0.85, 1e-12);
    EXPECT_DOUBLE_EQ(Calc_Nail_Row_Factor(d, 60, 0), 1.0);
    EXPECT_DOUBLE_EQ(Calc_Nail_Row_Factor(0, 60, 0), 0.0);
}

TEST_F(Axial_Params_Test, DensityThatIsNoNumberGivesZero)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG1}) {
        Use(regime);
        EXPECT_EQ(Calc_Fax_Nail(0, 12, 0, 0, nan), 0.0);
        EXPECT_EQ(Calc_Fhead_Nail(0, 0, nan), 0.0);
        EXPECT_EQ(Calc_Fax_Screw(2, nan, 8), 0.0);
        EXPECT_EQ(Calc_Fhead_Screw(2, 0, nan, 40, 10, 0), 0.0);
        EXPECT_EQ(Calc_Fax_Nail(0, 12, 0, 0, -350), 0.0);
    }
}
