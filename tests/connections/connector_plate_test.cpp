// Connector capacities against EN 1995-1-1 8.9 ((8.61)-(8.66), rings and shear plates) and 8.10
// ((8.72)-(8.75), toothed plates) written out here; pins beside steel plates by the simplified
// method; slip moduli after Table 7.1 and the depth factors of 3.2 and 3.3.

#include "connection_fixture.h"
#include "connections/plates.h"
#include "connections/simplified.h"
#include "connections/tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace connector_plate_test {

namespace {

constexpr double PI = 3.14159265359;

class Connector_Plate : public Connection_Test {
protected:
    EC5_Connection_Result Fresh()
    {
        EC5_Connection_Result r;
        std::memset(&r, 0, sizeof r);
        return r;
    }
};

// (8.61)-(8.66): F = k1 k2 k3 k4 min(35 dc^1.5, 31.5 dc he) / (k90 sin^2 + cos^2), k1 from the
// member thicknesses (t1 >= 3 he, t2 >= 5 he), k3 = min(1.75, rho/350), k2 = k4 = 1 here.
double EN_Ring(double dc, double he, double alpha_deg, double t1, double t2, double rho)
{
    const double k1 = std::min({1.0, t1 / (3 * he), t2 / (5 * he)});
    const double k3 = std::min(1.75, rho / 350);
    const double a = alpha_deg * PI / 180, k90 = 1.3 + 0.001 * dc;
    return k1 * k3 * std::min(35 * std::pow(dc, 1.5), 31.5 * dc * he) /
           (k90 * std::sin(a) * std::sin(a) + std::cos(a) * std::cos(a));
}

TEST_F(Connector_Plate, RingConnectorsFollowEquations8_61To8_66)
{
    // The worked number: dc 65, he 15, t1 40, t2 80, rho 350: F0 = 35 x 65^1.5 = 18341.7,
    // k1 = 40/45, 16303.7 N.
    EC5_Connection_Result r = Fresh();
    EXPECT_NEAR(Calc_Connector_Capacity(65, 15, 0, 40, 80, 350, &r), 16303.7, 0.05);
    EXPECT_NEAR(r.k1, 40.0 / 45.0, 1e-12);
    EXPECT_DOUBLE_EQ(r.t1_req, 45);
    EXPECT_DOUBLE_EQ(r.t2_req, 75);
    // Grid of thicknesses (above 24 mm, where the minimum of 24 mm does not decide), angles and
    // densities.
    for (double dc : {65.0, 95.0, 128.0})
        for (double alpha : {0.0, 30.0, 90.0})
            for (double rho : {300.0, 350.0, 500.0, 700.0})
                for (double t1 : {40.0, 60.0})
                    EXPECT_NEAR(Calc_Connector_Capacity(dc, 15, alpha, t1, 100, rho, nullptr),
                                EN_Ring(dc, 15, alpha, t1, 100, rho), 1e-9 * EN_Ring(dc, 15, alpha, t1, 100, rho))
                        << dc << " " << alpha << " " << rho << " " << t1;
}

// One-sided: the member thickness is compared in mm (the original compared it with a tenth of the
// required one, so k1 was 1 for every real member), and the timber beside a plate in single shear
// is a side member: (8.62) k1 = min(1, t / 3 he), at least 24 mm; between two outer plates it is
// the middle member, t / 5 he. d_c 65, h_e 15, no annex record (k4 1): 35 x 65^1.5 = 18 341.6 N
// from 45 mm on (t / 75 = 0.8, 14 673.3 N for 60 mm before); a middle member of 60 mm 0.8 of it.
TEST_F(Connector_Plate, OneSidedConnectorComparesThicknessesInMillimetres)
{
    const double F0 = 35 * std::pow(65.0, 1.5);
    EXPECT_NEAR(F0, 18341.6, 0.05);
    EC5_Connection_Result r = Fresh();
    EXPECT_NEAR(Calc_Connector_Capacity_One_Sided(100, 4, 0, 0, 0, 10, 350, &r), 12600.0 * 10 / 24.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.t2_req, 24);
    EXPECT_NEAR(Calc_Connector_Capacity_One_Sided(65, 15, 0, 0, 0, 40, 350, &r), F0 * 40 / 45, 1e-9);
    EXPECT_NEAR(Calc_Connector_Capacity_One_Sided(65, 15, 0, 0, 0, 60, 350, &r), F0, 1e-9);
    EXPECT_DOUBLE_EQ(r.t2_req, 45);
    EXPECT_NEAR(Calc_Connector_Capacity_One_Sided(65, 15, 0, 0, 0, 60, 350, &r, 1), F0 * 60 / 75, 1e-9);
    EXPECT_DOUBLE_EQ(r.t2_req, 75);
    EXPECT_NEAR(Calc_Connector_Capacity_One_Sided(65, 15, 0, 0, 0, 80, 350, &r, 1), F0, 1e-9);
    // The toothed plate beside a plate alike ((8.73)): C1 d_c 50, h_e 6.35, t 20: k1 = 20 / 24.
    EXPECT_NEAR(Calc_Toothed_Plate_Capacity_One_Sided(26, 50, 12, 6.35, 20, 350, &r), 18 * std::pow(50.0, 1.5) * 20 / 24,
                1e-9);
}

// The thickness factor of (8.62) and (8.73) under both rule sets: the EN rules (an EC5 record,
// either national-annex flag) give the full capacity from a side member of 3 h_e and a middle
// member of 5 h_e; the older rules ask at least 24 mm besides. Where 3 h_e or 5 h_e is below 24 mm
// the two differ. Density 350 (k3 = 1), force along the grain (k_alpha = 1), bolt d 12.
//   Toothed plate C1, d_c 50, h_e 6.35 (3 h_e 19.05, 5 h_e 31.75): 18 x 50^1.5 = 6364.0 N; with an
//   EC5 record k2 = min(1, max(1.1 x 50, 7 x 12, 80) / (1.5 x 50)) = min(1, 84 / 75) = 1.
//   - single shear 20 / 200: EN k1 = min(1, 20 / 19.05, 200 / 19.05) = 1, 6364.0 N;
//     older k1 = 20 / 24 = 0.8333, 5303.3 N.
//   - double shear 20 / 28: EN k1 = min(1, 20 / 19.05, 28 / 31.75) = 0.8819, 5612.3 N;
//     older k1 = min(20 / 24, 28 / 31.75) = 0.8333, 5303.3 N.
//   - one-sided side member 20: as single shear; one-sided middle member 28: 28 / 31.75 under
//     both (31.75 > 24).
//   Ring of d_c 100, h_e 4 (3 h_e 12, 5 h_e 20): F0 = min(35 x 100^1.5, 31.5 x 100 x 4) = 12 600 N
//   (the one-sided 35 x 1.1 x 100^1.5 does not govern either).
//   - single shear 10 / 60: EN k1 = 10 / 12 = 0.8333, 10 500 N; older 10 / 24, 5250 N.
//   - double shear 30 / 16: EN k1 = min(1, 30 / 12, 16 / 20) = 0.8, 10 080 N; older
//     min(1, 30 / 24, 16 / 24) = 0.6667, 8400 N.
//   - one-sided side 10: as single shear; one-sided middle 16: EN 16 / 20 = 0.8, 10 080 N, older
//     16 / 24, 8400 N.
TEST_F(Connector_Plate, ThicknessFactorAsTheRuleSetWritesIt)
{
    enum Routine { RING, RING_ONE_SIDED, TOOTHED, TOOTHED_ONE_SIDED };
    struct Case {
        const char *name;
        Routine routine;
        double dc, he, t1, t2;
        int planes_or_middle;  // two-sided: shear planes; one-sided: middle member
        double F_base, k1_en, k1_older;
    };
    const double C1 = 18 * std::pow(50.0, 1.5);
    EXPECT_NEAR(C1, 6364.0, 0.05);
    const Case cases[] = {
        {"C1 single 20 / 200", TOOTHED, 50, 6.35, 20, 200, 1, C1, 1.0, 20 / 24.0},
        {"C1 double 20 / 28", TOOTHED, 50, 6.35, 20, 28, 2, C1, 28 / 31.75, 20 / 24.0},
        {"C1 one-sided side 20", TOOTHED_ONE_SIDED, 50, 6.35, 20, 0, 0, C1, 1.0, 20 / 24.0},
        {"C1 one-sided middle 28", TOOTHED_ONE_SIDED, 50, 6.35, 28, 0, 1, C1, 28 / 31.75, 28 / 31.75},
        {"ring single 10 / 60", RING, 100, 4, 10, 60, 1, 12600, 10 / 12.0, 10 / 24.0},
        {"ring double 30 / 16", RING, 100, 4, 30, 16, 2, 12600, 0.8, 16 / 24.0},
        {"ring one-sided side 10", RING_ONE_SIDED, 100, 4, 10, 0, 0, 12600, 10 / 12.0, 10 / 24.0},
        {"ring one-sided middle 16", RING_ONE_SIDED, 100, 4, 16, 0, 1, 12600, 0.8, 16 / 24.0},
    };
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (const Case &k : cases) {
            SCOPED_TRACE(std::string(k.name) + ", " + Regime_Name(regime));
            EC5_Connection_Result r = Fresh();
            double F = 0;
            switch (k.routine) {
            case RING:
                F = Calc_Connector_Capacity(k.dc, k.he, 0, k.t1, k.t2, 350, &r, k.planes_or_middle);
                break;
            case RING_ONE_SIDED:
                F = Calc_Connector_Capacity_One_Sided(k.dc, k.he, 0, 0, 0, k.t1, 350, &r, k.planes_or_middle);
                break;
            case TOOTHED:
                F = Calc_Toothed_Plate_Capacity(26, k.dc, 12, k.he, k.t1, k.t2, 350, &r, k.planes_or_middle);
                break;
            case TOOTHED_ONE_SIDED:
                F = Calc_Toothed_Plate_Capacity_One_Sided(26, k.dc, 12, k.he, k.t1, 350, &r, 1, k.planes_or_middle);
                break;
            }
            const double k1 = regime == NO_ANNEX ? k.k1_older : k.k1_en;
            EXPECT_EQ(r.code, 0);
            EXPECT_NEAR(r.k1, k1, 1e-12);
            EXPECT_NEAR(F, k1 * k.F_base, 1e-9 * k.F_base);
        }
    }
    // The thicknesses of full capacity the same way.
    Use(NO_ANNEX);
    EXPECT_DOUBLE_EQ(Calc_Connector_Min_Side_Thickness(6.35), 24);
    EXPECT_DOUBLE_EQ(Calc_Connector_Min_Middle_Thickness(4), 24);
    EXPECT_DOUBLE_EQ(Calc_Connector_Min_Side_Thickness(15), 45);
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        EXPECT_DOUBLE_EQ(Calc_Connector_Min_Side_Thickness(6.35), 3 * 6.35);
        EXPECT_DOUBLE_EQ(Calc_Connector_Min_Middle_Thickness(4), 20);
    }
}

// EN 1995-1-1 8.9(2), 8.10(2): outer members at least 2.25 h_e, the inner member 3.75 h_e; a
// member below (one thinner than the connector's embedment among them) holds no connector: 0 and
// code 25 (side) or 26 (middle). Ring d_c 65, h_e 15: 33.75 and 56.25 mm; before, t1 10 gave
// k1 0.222 and 4 076 N, t1 30 12 228 N, a middle member of 40 mm 9 782 N.
TEST_F(Connector_Plate, MembersThinnerThanTheStandardsMinimumHoldNoConnector)
{
    struct Case {
        const char *name;
        double t1, t2;
        int planes, code;
    };
    const Case cases[] = {
        {"side 10 (below h_e)", 10, 60, 1, 25},  {"side 30", 30, 60, 1, 25},
        {"side 33.7", 33.7, 60, 1, 25},          {"side 33.75", 33.75, 60, 1, 0},
        {"single point side 30", 60, 30, 1, 25}, {"middle 40", 60, 40, 2, 26},
        {"middle 56.2", 60, 56.2, 2, 26},        {"middle 56.25", 60, 56.25, 2, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        EC5_Connection_Result r = Fresh();
        const double F = Calc_Connector_Capacity(65, 15, 0, k.t1, k.t2, 350, &r, k.planes);
        EXPECT_EQ(r.code, k.code);
        if (k.code)
            EXPECT_EQ(F, 0.0);
        else
            EXPECT_GT(F, 0.0);
        r = Fresh();
        const double T = Calc_Toothed_Plate_Capacity(26, 65, 12, 15, k.t1, k.t2, 350, &r, k.planes);
        EXPECT_EQ(r.code, k.code);
        EXPECT_EQ(T == 0.0, k.code != 0);
    }
    EC5_Connection_Result r = Fresh();
    EXPECT_EQ(Calc_Connector_Capacity_One_Sided(65, 15, 0, 0, 0, 33.7, 350, &r), 0.0);
    EXPECT_EQ(r.code, 25);
    r = Fresh();
    EXPECT_EQ(Calc_Connector_Capacity_One_Sided(65, 15, 0, 0, 0, 56.2, 350, &r, 1), 0.0);
    EXPECT_EQ(r.code, 26);
    r = Fresh();
    EXPECT_EQ(Calc_Toothed_Plate_Capacity_One_Sided(26, 65, 12, 15, 33.7, 350, &r), 0.0);
    EXPECT_EQ(r.code, 25);
}

// (8.72)-(8.75): F = 18 (C1..C9) or 25 (C10, C11) k1 k2 k3 dc^1.5, k1 from t1 >= 3 hc, t2 >= 5 hc,
// k3 = min(1.5, rho/350); at a loaded end k2 = min(1, a3,t / (1.5 dc)) with a3,t = max(1.1 dc, 7 d,
// 80) (C10, C11: 2 dc and 1.5 dc), else 1; the recorded k2 is the applied one. d_c 62, bolt 12:
// C1 a3,t = 84, k2 = 84 / 93 = 0.903; C10 a3,t = 93, k2 = 93 / 124 = 0.75 (both recorded, and
// 1 applied, before).
TEST_F(Connector_Plate, ToothedPlatesFollowEquations8_72To8_74)
{
    Use(ANNEX_FLAG0);
    struct Case {
        int type;
        double c, k2;
    };
    for (Case k : {Case{26, 18, 84.0 / 93}, Case{27, 18, 84.0 / 93}, Case{32, 18, 84.0 / 93}, Case{28, 25, 0.75},
                   Case{33, 25, 0.75}})
        for (int loaded_end : {1, 0})
            for (double rho : {350.0, 420.0, 600.0})
                for (double t1 : {30.0, 60.0}) {
                    const double dc = 62, hc = 12, t2 = 50;
                    const double k1 = std::min({1.0, t1 / (3 * hc), t2 / (5 * hc)});
                    const double k2 = loaded_end ? k.k2 : 1.0;
                    const double expect = k.c * k1 * k2 * std::min(1.5, rho / 350) * std::pow(dc, 1.5);
                    EC5_Connection_Result r = Fresh();
                    EXPECT_NEAR(Calc_Toothed_Plate_Capacity(k.type, dc, 12, hc, t1, t2, rho, &r, 2, loaded_end),
                                expect, 1e-9 * expect);
                    EXPECT_NEAR(r.k2, k2, 1e-12);
                }
    EXPECT_EQ(Calc_Toothed_Plate_Capacity(30, 62, 12, 12, 40, 80, 350, nullptr), 0.0);
}

TEST_F(Connector_Plate, PlateThicknessClasses)
{
    double x = -5;
    EXPECT_EQ(Classify_Plate_Thickness(0, 12, 4, 1, &x), 0);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(Classify_Plate_Thickness(0, 12, 4, 3, &x), 1);
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_EQ(Classify_Plate_Thickness(0, 12, 4, 5, &x), 2);
    // Aluminium compares with cube root of 3 times d: t 4, d 4 is in between (x = 0.387).
    EXPECT_EQ(Classify_Plate_Thickness(0, 16, 4, 4, &x), 1);
    EXPECT_NEAR(x, 2 * 4 / (std::cbrt(3.0) * 4) - 1, 1e-12);
    EXPECT_EQ(Classify_Plate_Thickness(0, 16, 4, 2.5, &x), 0);
    EXPECT_EQ(Classify_Plate_Thickness(22, 12, 6, 2, &x), 2);
    EXPECT_EQ(Classify_Plate_Thickness(22, 16, 6, 2.5, &x), 0);
    EXPECT_EQ(Classify_Plate_Thickness(45, 12, 6, 0.1, &x), 2);
}

// A bolt d 12 beside a thick steel plate by the simplified method, older rules:
// 2 sqrt(M_y f_h d) with M_y = 0.3 x 400 x 12^2.6, f_h = 0.082 (1 - 0.12) 350 = 25.256.
TEST_F(Connector_Plate, BoltBesideThickPlate)
{
    EC5_Connection_Result r = Fresh();
    const double F = Calc_Thick_Plate_Pin_Capacity(30, 12, 100, 0, 0, 0, 0, 0, 400, 0, 5, 350, nullptr, 0, &r);
    EXPECT_NEAR(F, 9645.6, 0.05);
    EXPECT_NEAR(r.My_k, 76745.4, 0.05);
    EXPECT_NEAR(r.fh1, 25.256, 1e-9);
    r = Fresh();
    const double G = Calc_Thick_Plate_Pin_Capacity(30, 12, 30, 0, 0, 0, 0, 0, 400, 0, 5, 350, nullptr, 0, &r);
    EXPECT_NEAR(r.t1_req, 73.62, 0.005);
    EXPECT_NEAR(G, 3930.6, 0.1);
}

// The same bolt d 12 beside a thick steel plate entered as a ring or toothed plate (25-28): its
// capacity is the bolt's, 2 eta sqrt(M_y f_h d), M_y = 0.3 x 400 x 12^2.6 = 76745.4 Nmm,
// f_h = 0.082 (1 - 0.12) 350 = 25.256 N/mm2 (EN 1995-1-1 (8.32)). Under the EN rules the timber gives
// all of it from the bolt's own thickness, 4.6 sqrt(M_y / (f_h d)) = 73.20 mm, as for type 30; only
// the older rules hold these connectors to 24 mm. By hand, t = 30: EN 2 (30 / 73.20)
// sqrt(76745.4 x 25.256 x 12) = 3953.1 N (24 mm gave eta 1 and 9645.6 N, two and a half times the
// bolt's); older rules 9645.6 N at 30 mm and half of it at 12 mm.
TEST_F(Connector_Plate, ConnectorBoltBesideThickPlateTakesTheBoltsThicknessUnderTheENRules)
{
    const double My = 0.3 * 400 * std::pow(12.0, 2.6);
    const double fh = 0.082 * (1 - 0.01 * 12) * 350;
    const double full = 2 * std::sqrt(My * fh * 12);
    const double t_bolt = 4.6 * std::sqrt(My / (fh * 12));
    EXPECT_NEAR(t_bolt, 73.20, 0.005);
    EXPECT_NEAR(full, 9645.6, 0.05);
    const struct {
        Regime regime;
        double t, t_req;
    } cases[] = {{ANNEX_FLAG0, 30, t_bolt}, {ANNEX_FLAG1, 30, t_bolt}, {ANNEX_FLAG0, 100, t_bolt},
                 {NO_ANNEX, 30, 24},        {NO_ANNEX, 12, 24}};
    for (const auto &k : cases) {
        Use(k.regime);
        const double hand = full * std::min(1.0, k.t / k.t_req);
        for (int type : {25, 26, 27, 28}) {
            SCOPED_TRACE(testing::Message() << Regime_Name(k.regime) << ", type " << type << ", t " << k.t);
            EC5_Connection_Result r = Fresh();
            EXPECT_NEAR(Calc_Thick_Plate_Pin_Capacity(type, 12, k.t, 0, 0, 0, 0, 0, 400, 0, 5, 350, nullptr, 0, &r),
                        hand, 1e-9 * hand);
            EXPECT_NEAR(r.t1_req, k.t_req, 1e-9 * k.t_req);
        }
        if (k.regime != NO_ANNEX) {
            EXPECT_NEAR(Calc_Thick_Plate_Pin_Capacity(30, 12, k.t, 0, 0, 0, 0, 0, 400, 0, 5, 350, nullptr, 0, nullptr),
                        hand, 1e-9 * hand);
        }
    }
    Use(ANNEX_FLAG0);
    EXPECT_NEAR(Calc_Thick_Plate_Pin_Capacity(26, 12, 30, 0, 0, 0, 0, 0, 400, 0, 5, 350, nullptr, 0, nullptr), 3953.1,
                0.05);
}

// The same beside a thin plate: sqrt(2 M_y f_h d) eta with the bolt's thickness of full capacity
// 1.15 (2 + sqrt 2) sqrt(M_y / (f_h d)) = 62.48 mm in single shear and 1.15 x 2 sqrt 2 x
// sqrt(M_y / (f_h d)) = 51.76 mm in double shear under the EN rules, as for type 30; 24 mm only
// under the older rules. By hand, t = 30, single shear: (30 / 62.48) x 6820.5 = 3274.9 N
// (24 mm gave the full 6820.5 N).
TEST_F(Connector_Plate, ConnectorBoltBesideThinPlateTakesTheBoltsThicknessUnderTheENRules)
{
    const double My = 0.3 * 400 * std::pow(12.0, 2.6);
    const double fh = 0.082 * (1 - 0.01 * 12) * 350;
    const double full = std::sqrt(2 * My * fh * 12), root = std::sqrt(My / (fh * 12));
    const double single = 1.15 * (2 + std::sqrt(2.0)) * root, twice = 1.15 * 2 * std::sqrt(2.0) * root;
    EXPECT_NEAR(single, 62.48, 0.005);
    EXPECT_NEAR(twice, 51.76, 0.005);
    const struct {
        Regime regime;
        int planes;
        double t, t_req;
    } cases[] = {{ANNEX_FLAG0, 1, 30, single}, {ANNEX_FLAG1, 2, 30, twice}, {ANNEX_FLAG0, 1, 80, single},
                 {NO_ANNEX, 1, 30, 24},        {NO_ANNEX, 2, 12, 24}};
    for (const auto &k : cases) {
        Use(k.regime);
        const double hand = full * std::min(1.0, k.t / k.t_req);
        for (int type : {25, 26, 27, 28}) {
            SCOPED_TRACE(testing::Message() << Regime_Name(k.regime) << ", type " << type << ", planes " << k.planes);
            EC5_Connection_Result r = Fresh();
            EXPECT_NEAR(Calc_Thin_Plate_Capacity(type, k.planes, 0, 12, k.t, 0, 0, 0, 0, 400, 0, 5, 350, &r), hand,
                        1e-9 * hand);
            EXPECT_NEAR(r.t1_req, k.t_req, 1e-9 * k.t_req);
        }
    }
    Use(ANNEX_FLAG0);
    EXPECT_NEAR(Calc_Thin_Plate_Capacity(26, 1, 0, 12, 30, 0, 0, 0, 0, 400, 0, 5, 350, nullptr), 3274.9, 0.05);
}

// EN 1995-1-1 Table 7.1 with rho_m; the older rules with rho_k and other divisors.
TEST_F(Connector_Plate, SlipModuliAfterTable7_1)
{
    EC5_Connection c = Nail_Connection();
    const double *u = c.user_values;
    Use(NO_ANNEX);
    EXPECT_NEAR(Calc_Slip_Modulus(0, 0, 4, 0, -999, 60, 0, -999, 80, u), std::pow(350.0, 1.5) * std::pow(4.0, 0.8) / 25,
                1e-9);
    EXPECT_NEAR(Calc_Slip_Modulus(0, 0, 4, 0, -999, 60, 0, -999, 80, u), 794, 0.5);
    Use(ANNEX_FLAG0);
    const double rho_m = 1.2 * 350;
    EXPECT_NEAR(Calc_Slip_Modulus(0, 0, 4, 0, -999, 60, 0, -999, 80, u), 870, 0.5);
    EXPECT_NEAR(Calc_Slip_Modulus(0, 1, 4, 0, -999, 60, 0, -999, 80, u), std::pow(rho_m, 1.5) * 4 / 23, 1e-9);
    EXPECT_NEAR(Calc_Slip_Modulus(30, 0, 12, 0, -999, 60, 0, -999, 80, u), std::pow(rho_m, 1.5) * 12 / 23, 1e-9);
    EXPECT_NEAR(Calc_Slip_Modulus(25, 0, 65, 0, -999, 60, 0, -999, 80, u), rho_m * 65 / 2, 1e-9);
    EXPECT_NEAR(Calc_Slip_Modulus(26, 0, 62, 0, -999, 60, 0, -999, 80, u), 1.5 * rho_m * 62 / 4, 1e-9);
    // A steel plate doubles the value and takes the density of the timber member (7.1(3)).
    EXPECT_NEAR(Calc_Slip_Modulus(0, 0, 4, 0, -999, 60, 12, 0, 5, u), 2 * std::pow(rho_m, 1.5) * std::pow(4.0, 0.8) / 30, 1e-9);
    EXPECT_EQ(Calc_Slip_Modulus(99, 0, 4, 0, -999, 60, 0, -999, 80, u), 0.0);
}

// EN 1995-1-1 7.1(2): K_ser takes the mean density rho_m of the members, sqrt(rho_m,1 rho_m,2)
// when they differ; the classes' own mean densities (EN 338:2016 Table 1, EN 14080:2013 Table 5)
// where the program has them: C24 420, GL24h 420, GL28h 460 kg/m3 (1.2 rho_k would be 420, 462
// and 510). Nail d 4 not predrilled, C24 beside GL24h: 420^1.5 4^0.8 / 30 = 869.76 N/mm (before
// 1.2 sqrt(350 * 385) = 440.5: 934.2); GL24h beside GL28h, bolt d 12: sqrt(420 * 460)^1.5 12 / 23;
// GL24h on a steel plate (7.1(3)): 2 * 420^1.5 4^0.8 / 30. C24 gives one value by its grade,
// by the alias -10 and by its rho_k entered as a user density.
TEST_F(Connector_Plate, SlipModuliTakeTheMeanDensitiesOfTheMembers)
{
    Use(ANNEX_FLAG1);
    EC5_Connection c = Nail_Connection();
    const double *u = c.user_values;  // rho 350 for a grade -999
    const double k_nail = std::pow(420.0, 1.5) * std::pow(4.0, 0.8) / 30;
    EXPECT_NEAR(k_nail, 869.76, 0.005);
    EXPECT_NEAR(Calc_Slip_Modulus(0, 0, 4, 0, 5, 60, 2, 2, 80, u), k_nail, 1e-9);
    EXPECT_NEAR(Calc_Slip_Modulus(0, 0, 4, 2, 2, 60, 0, 5, 80, u), k_nail, 1e-9);
    EXPECT_NEAR(Calc_Slip_Modulus(30, 0, 12, 2, 2, 60, 2, 4, 80, u), std::pow(std::sqrt(420.0 * 460), 1.5) * 12 / 23,
                1e-9);
    EXPECT_NEAR(Calc_Slip_Modulus(0, 0, 4, 12, 5, 5, 2, 2, 80, u), 2 * k_nail, 1e-9);
    for (int alias : {5, -999}) {
        EXPECT_NEAR(Calc_Slip_Modulus(0, 0, 4, 0, alias, 60, 0, 5, 80, u), k_nail, 1e-9) << alias;
    }
    EXPECT_NEAR(Calc_Slip_Modulus(0, 0, 4, -10, 0, 60, 0, 5, 80, u), k_nail, 1e-9);
    // A denser member never makes the joint softer.
    double before = 0;
    for (int g = 0; g < 7; ++g) {
        const double k = Calc_Slip_Modulus(0, 0, 4, 0, 5, 60, 2, g, 80, u);
        EXPECT_GE(k, before) << g;
        before = k;
    }
}

// Depth factors never exceed 1.3 (solid timber, 3.2(3)) and 1.1 (glulam, 3.3(3)).
TEST_F(Connector_Plate, DepthFactorsAreCapped)
{
    EXPECT_NEAR(Calc_kh_Member(0, 100), std::pow(1.5, 0.2), 1e-12);
    EXPECT_EQ(Calc_kh_Member(0, 200), 1.0);
    EXPECT_EQ(Calc_kh_Member(0, 20), 1.3);
    EXPECT_NEAR(Calc_kh_Member(2, 500), std::pow(1.2, 0.1), 1e-12);
    EXPECT_EQ(Calc_kh_Member(2, 100), 1.1);
}

TEST_F(Connector_Plate, TablesOfFactorsAndWashers)
{
    EXPECT_EQ(Calc_kc90(2, 80, 40, 0), 1.5);
    EXPECT_EQ(Calc_kc90(10, 80, 40, 1), 1.0);
    EXPECT_EQ(Calc_kc90(0, 80, 40, 0), 1.25);
    Use(ANNEX_FLAG0);
    EXPECT_NEAR(Calc_k90(12, 1), 1.08, 1e-12);
    Use(NO_ANNEX);
    EXPECT_EQ(Calc_k90(6, 0), 1.0);
    EXPECT_EQ(Get_Washer_Diameter(18, 0), -1);
    EXPECT_EQ(Get_Washer_Diameter(12, 2), -1);
    EXPECT_EQ(Get_Washer_Diameter(4.7, 0), -1);
    EXPECT_EQ(Get_Washer_Diameter(12, 0), 44);
    EXPECT_EQ(Get_Washer_Diameter(5, 3), 18);
    EXPECT_EQ(Get_Washer_Diameter(12, 7), -1);
}

}  // namespace
}  // namespace connector_plate_test
