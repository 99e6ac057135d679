// Minimum spacings and distances against EN 1995-1-1 Tables 8.2 (nails), 8.3 (staples), 8.4
// (bolts), 8.5 (dowels) and 8.8 (toothed plates), written here from the tables by their angle
// ranges.

#include "connection_fixture.h"
#include "connections/geometry.h"
#include "connections/spacings.h"

#include <cmath>
#include <limits>

namespace spacings_test {

namespace {

constexpr double DEG = 3.14159265358979323846 / 180.0;

struct Six {
    double a1, a2, a3t, a3c, a4t, a4c;
};

Six Spacings(int type, int predrilled, int mat, double rho, double d, double alpha_deg, int *code = nullptr,
             double theta = 90.0, int fitted = 0)
{
    Six s;
    const int c = Calc_Min_Spacings(type, predrilled, fitted, 0, 0, mat, rho, d, 0.0, alpha_deg * DEG, theta, &s.a1,
                                    &s.a2, &s.a3t, &s.a3c, &s.a4t, &s.a4c);
    if (code)
        *code = c;
    return s;
}

// EN 1995-1-1 Table 8.2. Each distance is defined only in its range of alpha; NAN elsewhere.
Six Table_8_2(double d, double rho, bool predrilled, double alpha_deg)
{
    const double a = alpha_deg * DEG, c = std::cos(a), s = std::sin(a);
    const double ac = std::fabs(c), as = std::fabs(s);
    const bool end_loaded = alpha_deg <= 90.0 || alpha_deg >= 270.0;  // -90 .. 90
    const bool edge_loaded = alpha_deg <= 180.0;                        // 0 .. 180
    Six t;
    if (predrilled) {
        t.a1 = (4 + ac) * d;
        t.a2 = (3 + as) * d;
        t.a3t = (7 + 5 * c) * d;
        t.a3c = 7 * d;
        t.a4t = (d < 5 ? 3 + 2 * s : 3 + 4 * s) * d;
        t.a4c = 3 * d;
    } else if (rho <= 420) {
        t.a1 = (d < 5 ? 5 + 5 * ac : 5 + 7 * ac) * d;
        t.a2 = 5 * d;
        t.a3t = (10 + 5 * c) * d;
        t.a3c = 10 * d;
        t.a4t = (d < 5 ? 5 + 2 * s : 5 + 5 * s) * d;
        t.a4c = 5 * d;
    } else {
        t.a1 = (7 + 8 * ac) * d;
        t.a2 = 7 * d;
        t.a3t = (15 + 5 * c) * d;
        t.a3c = 15 * d;
        t.a4t = (d < 5 ? 7 + 2 * s : 7 + 5 * s) * d;
        t.a4c = 7 * d;
    }
    if (!end_loaded)
        t.a3t = NAN;
    if (!edge_loaded)
        t.a4t = NAN;
    return t;
}

// EN 1995-1-1 Table 8.4 (bolts).
Six Table_8_4(double d, double alpha_deg)
{
    const double a = alpha_deg * DEG, c = std::cos(a), s = std::sin(a);
    Six t;
    t.a1 = (4 + std::fabs(c)) * d;
    t.a2 = 4 * d;
    t.a3t = (alpha_deg <= 90.0 || alpha_deg >= 270.0) ? std::max(7 * d, 80.0) : NAN;
    if (alpha_deg >= 90 && alpha_deg < 150)
        t.a3c = std::max((1 + 6 * s) * d, 4 * d);
    else if (alpha_deg >= 150 && alpha_deg < 210)
        t.a3c = 4 * d;
    else if (alpha_deg >= 210 && alpha_deg <= 270)
        t.a3c = std::max((1 + 6 * std::fabs(s)) * d, 4 * d);
    else
        t.a3c = NAN;
    t.a4t = alpha_deg <= 180.0 ? std::max((2 + 2 * s) * d, 3 * d) : NAN;
    t.a4c = 3 * d;
    return t;
}

// EN 1995-1-1 Table 8.5 (dowels). The unloaded end of a force at alpha outside 90 .. 270 degrees
// lies at alpha + 180 (a3,c of Table 8.5 at the mirrored angle); 150 .. 210 degrees give 3 d
// (left out here, see below).
Six Table_8_5(double d, double alpha_deg)
{
    const double a = alpha_deg * DEG, c = std::cos(a), s = std::sin(a);
    Six t;
    t.a1 = (3 + 2 * std::fabs(c)) * d;
    t.a2 = 3 * d;
    t.a3t = (alpha_deg <= 90.0 || alpha_deg >= 270.0) ? std::max(7 * d, 80.0) : NAN;
    const double end = alpha_deg < 90 ? alpha_deg + 180 : alpha_deg > 270 ? alpha_deg - 180 : alpha_deg;
    if ((end >= 90 && end < 150) || (end >= 210 && end <= 270))
        t.a3c = std::max(std::max(7 * d, 80.0) * std::fabs(s), 3 * d);
    else
        t.a3c = NAN;
    t.a4t = alpha_deg <= 180.0 ? std::max((2 + 2 * s) * d, 3 * d) : NAN;
    t.a4c = 3 * d;
    return t;
}

// EN 1995-1-1 Table 8.8 (toothed-plate connectors C1 to C9), d_c the connector's size.
Six Table_8_8(double dc, double alpha_deg)
{
    const double a = alpha_deg * DEG, c = std::cos(a), s = std::sin(a);
    Six t;
    t.a1 = (1.2 + 0.3 * std::fabs(c)) * dc;
    t.a2 = 1.2 * dc;
    t.a3t = (alpha_deg <= 90.0 || alpha_deg >= 270.0) ? 2.0 * dc : NAN;
    if ((alpha_deg >= 90 && alpha_deg < 150) || (alpha_deg >= 210 && alpha_deg <= 270))
        t.a3c = (0.9 + 0.6 * std::fabs(s)) * dc;
    else if (alpha_deg >= 150 && alpha_deg < 210)
        t.a3c = 1.2 * dc;
    else
        t.a3c = NAN;
    t.a4t = alpha_deg <= 180.0 ? (0.6 + 0.2 * s) * dc : NAN;
    t.a4c = 0.6 * dc;
    return t;
}

void Expect_Table(const Six &got, const Six &want, const std::string &what)
{
    const double *g = &got.a1, *w = &want.a1;
    static const char *NAMES[6] = {"a1", "a2", "a3t", "a3c", "a4t", "a4c"};
    for (int i = 0; i < 6; ++i)
        if (w[i] == w[i]) {
            EXPECT_NEAR(g[i], w[i], 1e-9) << what << " " << NAMES[i];
        }
}

const double ANGLES[] = {0, 30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315, 330};

class Spacings_Test : public Connection_Test {};

}  // namespace

// Nails: the three columns of Table 8.2, both diameter rows, every angle, in both regimes with a
// national-annex record (timber members keep the EN values under the German annex too).
TEST_F(Spacings_Test, NailsFollowTable82)
{
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (double d : {3.1, 4.0, 5.0, 6.0})
            for (double rho : {350.0, 420.0, 420.1, 480.0})
                for (int pre : {0, 1})
                    for (double alpha : ANGLES) {
                        int code = 0;
                        const Six got = Spacings(0, pre, 0, rho, d, alpha, &code);
                        EXPECT_EQ(code, 2);
                        Expect_Table(got, Table_8_2(d, rho, pre, alpha),
                                     std::string(Regime_Name(regime)) + " d " + std::to_string(d) + " rho " +
                                         std::to_string(rho) + " pre " + std::to_string(pre) + " alpha " +
                                         std::to_string(alpha));
                    }
    }
}

TEST_F(Spacings_Test, WorkedNailAndBoltRows)
{
    Use(ANNEX_FLAG1);
    // Nail d 4, rho_k 350, alpha 0 (EN 1995-1-1 Table 8.2, by hand): 40, 20, 60, 40, 20, 20.
    Six n = Spacings(0, 0, 0, 350, 4, 0);
    EXPECT_DOUBLE_EQ(n.a1, 40); EXPECT_DOUBLE_EQ(n.a2, 20); EXPECT_DOUBLE_EQ(n.a3t, 60);
    EXPECT_DOUBLE_EQ(n.a3c, 40); EXPECT_DOUBLE_EQ(n.a4t, 20); EXPECT_DOUBLE_EQ(n.a4c, 20);
    // Bolt d 12, alpha 0: 60, 48, 84, 48, 36, 36.
    Six b = Spacings(30, 0, 0, 350, 12, 0);
    EXPECT_DOUBLE_EQ(b.a1, 60); EXPECT_DOUBLE_EQ(b.a2, 48); EXPECT_DOUBLE_EQ(b.a3t, 84);
    EXPECT_DOUBLE_EQ(b.a3c, 48); EXPECT_DOUBLE_EQ(b.a4t, 36); EXPECT_DOUBLE_EQ(b.a4c, 36);
}

TEST_F(Spacings_Test, BoltsFollowTable84With270Inclusive)
{
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (double d : {8.0, 12.0, 20.0})
            for (double alpha : ANGLES) {
                int code = 0;
                const Six got = Spacings(30, 0, 0, 350, d, alpha, &code);
                EXPECT_EQ(code, 4);
                Expect_Table(got, Table_8_4(d, alpha),
                             std::string("bolt d ") + std::to_string(d) + " alpha " + std::to_string(alpha));
            }
    }
    Use(ANNEX_FLAG1);
    // Exactly 270 degrees lies in the last band: 7 d, not 4 d.
    EXPECT_NEAR(Spacings(30, 0, 0, 350, 12, 270).a3c, 84.0, 1e-9);
    EXPECT_NEAR(Spacings(30, 0, 0, 350, 12, 269.999).a3c, (1 + 6 * std::fabs(std::sin(269.999 * DEG))) * 12, 1e-9);
}

// Where a table is symmetric, alpha and alpha + 180 degrees give the same spacings (for bolts
// also the unloaded end: the unloaded end of a force at alpha lies at alpha + 180).
TEST_F(Spacings_Test, AlphaAndAlphaPlus180AgreeWhereTheTablesAreSymmetric)
{
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (double alpha : {0.0, 20.0, 45.0, 70.0, 90.0, 110.0, 160.0}) {
            for (int pre : {0, 1}) {
                const Six x = Spacings(0, pre, 0, 380, 4.2, alpha), y = Spacings(0, pre, 0, 380, 4.2, alpha + 180);
                EXPECT_NEAR(x.a1, y.a1, 1e-9) << alpha;
                EXPECT_NEAR(x.a2, y.a2, 1e-9) << alpha;
                EXPECT_NEAR(x.a3c, y.a3c, 1e-9) << alpha;
                EXPECT_NEAR(x.a4c, y.a4c, 1e-9) << alpha;
            }
            const Six x = Spacings(30, 0, 0, 380, 16, alpha), y = Spacings(30, 0, 0, 380, 16, alpha + 180);
            EXPECT_NEAR(x.a1, y.a1, 1e-9) << alpha;
            EXPECT_NEAR(x.a2, y.a2, 1e-9) << alpha;
            if (regime != NO_ANNEX) {
                EXPECT_NEAR(x.a3c, y.a3c, 1e-9) << alpha;
            }
        }
    }
}

// Dowels: Table 8.5 for every value, the unloaded end also for forces between 270 and 360
// degrees (d 12, C24: 285, 300, 315 degrees give max(84 |sin|, 36) = 81.14, 72.75, 59.40 mm, not
// 3.5 d = 42). Between 150 and 210 degrees the EN set takes Table 8.5's 3 d; the German annex
// keeps max(3.5 d, 40 mm).
// Toothed-plate connectors C1 (26), C5 (27) and C2 (32) under the EN rules: Table 8.8, each value
// at least that of the connector's bolt (Table 8.4); the loaded end 2 d_c.
TEST_F(Spacings_Test, ToothedPlatesFollowTable88)
{
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1})
        for (int type : {26, 27, 32})
            for (double dc : {50.0, 62.0, 95.0, 117.0, 165.0})
                for (double db : {12.0, 16.0, 24.0})
                    for (double alpha : ANGLES) {
                        Use(regime);
                        Six got;
                        ASSERT_EQ(Calc_Min_Spacings(type, 0, 0, 0, 0, 0, 350, dc, db, alpha * DEG, 0, &got.a1, &got.a2,
                                                    &got.a3t, &got.a3c, &got.a4t, &got.a4c),
                                  8);
                        const Six connector = Table_8_8(dc, alpha), bolt = Table_8_4(db, alpha);
                        Six want;
                        const double *c = &connector.a1, *b = &bolt.a1;
                        double *w = &want.a1;
                        for (int i = 0; i < 6; ++i)
                            w[i] = c[i] == c[i] ? std::max(c[i], b[i] == b[i] ? b[i] : 0.0) : NAN;
                        Expect_Table(got, want,
                                     std::string(Regime_Name(regime)) + " type " + std::to_string(type) + " dc " +
                                         std::to_string(dc) + " bolt " + std::to_string(db) + " alpha " +
                                         std::to_string(alpha));
                    }
    // The older rules keep 1.5 d_c: C1 of 117 mm on M16, max(175.5, 7 * 16, 80).
    Use(NO_ANNEX);
    double a3t = 0;
    Calc_Min_Spacings(26, 0, 0, 0, 0, 0, 350, 117, 16, 0, 0, nullptr, nullptr, &a3t, nullptr, nullptr, nullptr);
    EXPECT_NEAR(a3t, 175.5, 1e-9);
}

TEST_F(Spacings_Test, DowelsFollowTable85)
{
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (double d : {8.0, 12.0, 24.0})
            for (double alpha : ANGLES) {
                int code = 0;
                const Six got = Spacings(29, 0, 0, 350, d, alpha, &code);
                EXPECT_EQ(code, 5);
                Expect_Table(got, Table_8_5(d, alpha), "dowel d " + std::to_string(d) + " alpha " +
                                                           std::to_string(alpha));
            }
        const bool en = regime == ANNEX_FLAG0;
        EXPECT_DOUBLE_EQ(Spacings(29, 0, 0, 350, 8, 180).a3c, en ? 24.0 : 40.0);
        EXPECT_DOUBLE_EQ(Spacings(29, 0, 0, 350, 16, 180).a3c, en ? 48.0 : 56.0);
        EXPECT_NEAR(Spacings(29, 0, 0, 350, 12, 285).a3c, 81.14, 0.005);
        EXPECT_NEAR(Spacings(29, 0, 0, 350, 12, 300).a3c, 72.75, 0.005);
        EXPECT_NEAR(Spacings(29, 0, 0, 350, 12, 315).a3c, 59.40, 0.005);
        // A fitted bolt takes the dowel rules.
        int code = 0;
        const Six f = Spacings(30, 0, 0, 350, 12, 0, &code, 90, 1);
        EXPECT_EQ(code, 5);
        EXPECT_DOUBLE_EQ(f.a1, 60.0);
        EXPECT_DOUBLE_EQ(f.a2, 36.0);
    }
}

// A wood screw above 6 mm is spaced as a bolt (EN 1995-1-1 8.7.1(4) sends it to 8.5.1, Table 8.4),
// also with `fitted` set, which makes only a bolt a dowel: d 8 at 90 degrees a1 = a2 = 4 d = 32
// mm (24 and 24 of Table 8.5 before). In LVL `fitted` changes nothing either.
TEST_F(Spacings_Test, WoodScrewsAboveSixMillimetresTakeTheBoltTableAlsoFitted)
{
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (int type = 2; type <= 10; ++type)
            for (double d : {8.0, 12.0})
                for (int fitted : {0, 1})
                    for (int pre : {0, 1})
                        for (double alpha : ANGLES) {
                            int code = 0;
                            const Six got = Spacings(type, pre, 0, 350, d, alpha, &code, 90, fitted);
                            EXPECT_EQ(code, 4);
                            Expect_Table(got, Table_8_4(d, alpha),
                                         "screw " + std::to_string(type) + " d " + std::to_string(d) + " fitted " +
                                             std::to_string(fitted) + " alpha " + std::to_string(alpha));
                        }
        const Six s = Spacings(2, 1, 0, 350, 8, 90, nullptr, 90, 1);
        EXPECT_DOUBLE_EQ(s.a1, 32.0);
        EXPECT_DOUBLE_EQ(s.a2, 32.0);
        for (double alpha : ANGLES) {
            const Six a = Spacings(2, 1, 10, 480, 8, alpha, nullptr, 90, 0);
            const Six b = Spacings(2, 1, 10, 480, 8, alpha, nullptr, 90, 1);
            Expect_Table(b, a, "Kerto screw alpha " + std::to_string(alpha));
        }
    }
}

// LVL (Kerto-S): the unloaded-end bands of bolts and dowels are those of Tables 8.4 and 8.5,
// folded as there: d 12, dowel max(7 d, 105) |sin a| = 74.25 at 45 and 315 degrees, 90.93 at 60
// and 240 degrees; bolt (1 + 6 |sin a|) d = 74.35 at 60 and 120 degrees.
TEST_F(Spacings_Test, LvlEndBandsAreFoldedAsTheTables)
{
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (double alpha : {45.0, 315.0, 135.0, 225.0})
            EXPECT_NEAR(Spacings(29, 0, 10, 480, 12, alpha).a3c, 74.25, 0.005) << alpha;
        for (double alpha : {60.0, 240.0, 120.0, 300.0}) {
            EXPECT_NEAR(Spacings(29, 0, 10, 480, 12, alpha).a3c, 90.93, 0.005) << alpha;
            EXPECT_NEAR(Spacings(30, 0, 10, 480, 12, alpha).a3c, 74.35, 0.005) << alpha;
        }
    }
}

// Every spacing of every fastener kind, member kind and rule set is the same at alpha, at
// 360 - alpha, at 180 - alpha and at alpha + 180 degrees: Tables 8.2 to 8.5 depend on the angle
// through |sin|, |cos| and the end or edge that the force points to, and an end that is loaded
// at alpha is the unloaded one at alpha + 180 (the distances are given for both).
TEST_F(Spacings_Test, EverySpacingIsSymmetricInTheAngle)
{
    const int types[] = {0, 1, 2, 3, 11, 12, 13, 14, 15, 16, 22, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 43, 44, 45, 46};
    const int mats[] = {0, 1, 2, 4, 5, 6, 10, 11, 12, 17, 19};
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (int type : types)
            for (int mat : mats)
                for (double d : {4.0, 8.0, 12.0})
                    for (int fitted : {0, 1})
                        for (int step = 0; step <= 72; ++step) {
                            const double alpha = 5.0 * step;
                            auto at = [&](double deg) {
                                Six s;
                                const double wrapped = std::fmod(deg + 720.0, 360.0);
                                Calc_Min_Spacings(type, 0, fitted, 0, 0, mat, 380, d, 10, wrapped * DEG, 45, &s.a1,
                                                  &s.a2, &s.a3t, &s.a3c, &s.a4t, &s.a4c);
                                return s;
                            };
                            const Six x = at(alpha);
                            const double *v = &x.a1;
                            for (double other : {360.0 - alpha, 180.0 - alpha, alpha + 180.0}) {
                                const Six y = at(other);
                                const double *w = &y.a1;
                                for (int i = 0; i < 6; ++i)
                                    ASSERT_NEAR(w[i], v[i], 1e-9 * std::max(1.0, v[i]))
                                        << Regime_Name(regime) << " type " << type << " mat " << mat << " d " << d
                                        << " fitted " << fitted << " alpha " << alpha << " against " << other
                                        << " value " << i;
                            }
                        }
    }
}

// Staples (Table 8.3) with the crown angle theta below and above 30 degrees; panels x 0.85
// (8.3.1.3) and nails beside steel plates x 0.7 (8.3.1.4).
TEST_F(Spacings_Test, StaplesPanelsAndSteelPlates)
{
    Use(ANNEX_FLAG1);
    const double d = 1.5;
    for (double alpha : {0.0, 45.0, 90.0}) {
        const double c = std::fabs(std::cos(alpha * DEG)), s = std::fabs(std::sin(alpha * DEG));
        int code = 0;
        Six st = Spacings(1, 0, 0, 350, d, alpha, &code, 34.0);
        EXPECT_EQ(code, 3);
        EXPECT_NEAR(st.a1, (10 + 5 * c) * d, 1e-9);
        EXPECT_NEAR(st.a2, 15 * d, 1e-9);
        EXPECT_NEAR(st.a3t, (15 + 5 * c) * d, 1e-9);
        EXPECT_NEAR(st.a3c, 15 * d, 1e-9);
        EXPECT_NEAR(st.a4t, (15 + 5 * s) * d, 1e-9);
        EXPECT_NEAR(st.a4c, 10 * d, 1e-9);
        st = Spacings(1, 0, 0, 350, d, alpha, nullptr, 29.9);
        EXPECT_NEAR(st.a1, (15 + 5 * c) * d, 1e-9);
        const Six panel = Spacings(1, 0, 6, 350, d, alpha, nullptr, 34.0);
        EXPECT_NEAR(panel.a1, 0.85 * (10 + 5 * c) * d, 1e-9);
        EXPECT_NEAR(panel.a2, 0.85 * 15 * d, 1e-9);

        const Six ref = Table_8_2(4, 350, false, alpha);
        const Six steel = Spacings(0, 0, 12, 350, 4, alpha);
        EXPECT_NEAR(steel.a1, 0.7 * ref.a1, 1e-9);
        EXPECT_NEAR(steel.a2, 0.7 * ref.a2, 1e-9);
        const Six osb = Spacings(0, 0, 4, 350, 4, alpha);
        EXPECT_NEAR(osb.a1, 0.85 * ref.a1, 1e-9);
        EXPECT_NEAR(osb.a2, 0.85 * ref.a2, 1e-9);
    }
}

TEST_F(Spacings_Test, DispatchEdges)
{
    Use(ANNEX_FLAG1);
    int code = 0;
    // A wood screw of 6.02 mm is a bolt, one of 6.0 mm a nail: driven without predrilling
    // (10.4.5 allows it up to 6 mm in softwood), Table 8.2's (5 + 7 |cos a|) d and 5 d; predrilled,
    // (4 + |cos a|) d and (3 + |sin a|) d.
    Six s = Spacings(2, 0, 0, 350, 6.02, 0, &code);
    EXPECT_EQ(code, 4);
    EXPECT_NEAR(s.a1, 5 * 6.02, 1e-9);
    s = Spacings(2, 0, 0, 350, 6.0, 0, &code);
    EXPECT_EQ(code, 2);
    EXPECT_NEAR(s.a1, 12 * 6.0, 1e-9);
    EXPECT_NEAR(s.a2, 5 * 6.0, 1e-9);
    s = Spacings(2, 1, 0, 350, 6.0, 0, &code);
    EXPECT_EQ(code, 2);
    EXPECT_NEAR(s.a1, 5 * 6.0, 1e-9);
    EXPECT_NEAR(s.a2, 3 * 6.0, 1e-9);
    // In Kerto the screw designed as a bolt gets rule code 0.
    Spacings(2, 0, 10, 480, 8.0, 0, &code);
    EXPECT_EQ(code, 0);
    // Connectors never fall below the values of their bolt.
    for (double alpha : {0.0, 45.0, 90.0, 180.0, 250.0}) {
        double a[6], b[6];
        EXPECT_EQ(Calc_Min_Spacings(26, 0, 0, 0, 0, 0, 350, 50, 16, alpha * DEG, 0, &a[0], &a[1], &a[2], &a[3], &a[4],
                                    &a[5]),
                  8);
        Calc_Min_Spacings(30, 0, 0, 0, 0, 0, 350, 16, 0, alpha * DEG, 0, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5]);
        for (int i = 0; i < 6; ++i)
            EXPECT_GE(a[i], b[i] - 1e-9) << alpha << " " << i;
    }
    // Null outputs are skipped.
    double a2 = 0;
    EXPECT_EQ(Calc_Min_Spacings(0, 0, 0, 0, 0, 0, 350, 4, 0, 0, 0, nullptr, &a2, nullptr, nullptr, nullptr, nullptr), 2);
    EXPECT_DOUBLE_EQ(a2, 20.0);
    Use(NO_ANNEX);
    Spacings(0, 0, 0, 350, 4, 0, &code);
    EXPECT_EQ(code, 10);
    Spacings(30, 0, 0, 350, 12, 0, &code);
    EXPECT_EQ(code, 9);
}

// Bad input gives an error code and distances no actual spacing can meet.
TEST_F(Spacings_Test, BadInputIsRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int type;
        double rho, d, d_b, alpha, theta;
        int code;
    };
    const Case cases[] = {
        {0, 350, 0.0, 0, 0, 0, 4},         {0, 350, -4.0, 0, 0, 0, 4},     {0, 350, nan, 0, 0, 0, 4},
        {30, nan, 12, 0, 0, 0, 162},       {0, -1, 4, 0, 0, 0, 162},       {0, 350, 4, 0, nan, 0, 162},
        {0, 350, 4, 0, -0.1, 0, 162},      {0, 350, 4, 0, 6.3, 0, 162},    {1, 350, 1.5, 0, 0, nan, 162},
        {26, 350, 50, 0, 0, 0, 162},       {26, 350, 50, nan, 0, 0, 162},
    };
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG1}) {
        Use(regime);
        for (const Case &c : cases) {
            double v[6];
            EXPECT_EQ(Calc_Min_Spacings(c.type, 0, 0, 0, 0, 0, c.rho, c.d, c.d_b, c.alpha, c.theta, &v[0], &v[1], &v[2],
                                        &v[3], &v[4], &v[5]),
                      c.code);
            for (double x : v)
                EXPECT_TRUE(std::isinf(x) && x > 0);
        }
        EXPECT_STRNE(Get_Connection_Error_Text(CONNECTION_ERROR_INPUT), " ");
    }
}
}  // namespace spacings_test
