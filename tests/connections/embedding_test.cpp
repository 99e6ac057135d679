#include "connection_fixture.h"

#include "connections/embedding.h"

#include <cmath>
#include <string>

namespace embedding_test {

namespace {

// EN 1995-1-1 section 8, written out here as the standard states each equation, member by member
// (no pairing, no classes): the oracle the routine is compared with.
namespace ec5 {
double Nail(double rho, double d) { return 0.082 * rho * std::pow(d, -0.3); }                 // (8.15)
double Nail_Predrilled(double rho, double d) { return 0.082 * (1 - 0.01 * d) * rho; }         // (8.16)
double Plywood_Nail(double rho, double d) { return 0.11 * rho * std::pow(d, -0.3); }         // (8.20)
double Osb_Nail(double d, double t) { return 65 * std::pow(d, -0.7) * std::pow(t, 0.1); }    // (8.22)
double Bolt_0(double rho, double d) { return 0.082 * (1 - 0.01 * d) * rho; }                 // (8.32)
double K90_Softwood(double d) { return 1.35 + 0.015 * d; }                                   // (8.33)
double K90_LVL(double d) { return 1.30 + 0.015 * d; }
double K90_Hardwood(double d) { return 0.90 + 0.015 * d; }
double Bolt(double f0, double k90, double a) { return f0 / (k90 * std::sin(a) * std::sin(a) + std::cos(a) * std::cos(a)); }  // (8.31)
double Plywood_Bolt(double rho, double d) { return 0.11 * (1 - 0.01 * d) * rho; }            // (8.36)
double Osb_Bolt(double d, double t) { return 50 * std::pow(d, -0.6) * std::pow(t, 0.2); }    // (8.37)
}  // namespace ec5

constexpr double PI = 3.14159265358979323846;

using Embedding = Connection_Test;

TEST_F(Embedding, PublishedValuesOfTheNotes)
{
    Use(ANNEX_FLAG1);
    double f1, f2;
    EXPECT_EQ(Calc_Embedding_Strength(&f1, &f2, 0, 4, 0, 0, 0, 40, 40, 350, 350, 0, 0, 0, 0, nullptr, nullptr), 0);
    EXPECT_NEAR(f1, 18.935, 5e-4);
    EXPECT_EQ(Calc_Embedding_Strength(&f1, &f2, 30, 12, 1, 0, PI / 2, 60, 60, 350, 350, 0, 0, 0, 0, nullptr, nullptr),
              0);
    EXPECT_NEAR(f1, 25.256, 5e-4);
    EXPECT_NEAR(f1 / f2, 1.53, 1e-12);
    EXPECT_NEAR(f2, 16.507, 5e-4);
}

struct Oracle_Case {
    const char *what;
    int type;
    double d;
    int predrilled;
    int mat;
    double alpha, t, rho;
    double expected;
};

TEST_F(Embedding, EveryMaterialAgainstTheStandardWithAnnex)
{
    const double a = PI / 3;
    const Oracle_Case CASES[] = {
        {"nail softwood", 0, 3.1, 0, 0, a, 30, 380, ec5::Nail(380, 3.1)},
        {"nail predrilled", 0, 3.1, 1, 0, a, 30, 380, ec5::Nail_Predrilled(380, 3.1)},
        {"nail glulam", 0, 5, 0, 2, a, 30, 410, ec5::Nail(410, 5)},
        {"nail plywood", 0, 3.1, 0, 6, a, 18, 500, ec5::Plywood_Nail(500, 3.1)},
        {"nail OSB", 0, 3.1, 0, 4, a, 18, 600, ec5::Osb_Nail(3.1, 18)},
        {"nail particleboard", 16, 4, 0, 7, a, 22, 600, ec5::Osb_Nail(4, 22)},
        {"screw 6 as nail", 2, 6, 0, 0, a, 40, 350, ec5::Nail(350, 6)},
        {"screw 8 as bolt", 2, 8, 1, 0, a, 40, 350, ec5::Bolt(ec5::Bolt_0(350, 8), ec5::K90_Softwood(8), a)},
        {"bolt softwood", 30, 16, 1, 0, a, 60, 380, ec5::Bolt(ec5::Bolt_0(380, 16), ec5::K90_Softwood(16), a)},
        {"bolt hardwood", 30, 16, 1, 1, a, 60, 550, ec5::Bolt(ec5::Bolt_0(550, 16), ec5::K90_Hardwood(16), a)},
        {"bolt LVL", 30, 16, 1, 19, a, 60, 480, ec5::Bolt(ec5::Bolt_0(480, 16), ec5::K90_LVL(16), a)},
        {"dowel glulam", 29, 12, 1, 3, a, 60, 430, ec5::Bolt(ec5::Bolt_0(430, 12), ec5::K90_Softwood(12), a)},
        {"bolt plywood", 30, 12, 1, 6, a, 21, 500, ec5::Plywood_Bolt(500, 12)},
        {"bolt OSB", 30, 12, 1, 4, a, 22, 600, ec5::Osb_Bolt(12, 22)},
        // Nails over 8 mm take the rules for bolts (EN 1995-1-1 8.3.1.1).
        {"nail 10", 0, 10, 0, 0, a, 80, 350, ec5::Bolt(ec5::Bolt_0(350, 10), ec5::K90_Softwood(10), a)},
        {"nail 8 stays", 0, 8, 0, 0, a, 80, 350, ec5::Nail(350, 8)},
        // The softwood alias -10 is solid softwood beside any partner.
        {"alias -10", 0, 4, 0, -10, a, 40, 350, ec5::Nail(350, 4)},
    };
    for (Regime r : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(r);
        for (const Oracle_Case &c : CASES) {
            // Member 1 of the case beside member 2 of steel (no pairing), and member 2 beside glulam.
            double f1 = -1, f2 = -1, g1 = -1, g2 = -1;
            EXPECT_EQ(Calc_Embedding_Strength(&f1, &f2, c.type, c.d, c.predrilled, c.alpha, 0, c.t, 5, c.rho, 7850,
                                              c.mat, 12, 0, 0, nullptr, nullptr),
                      0)
                << c.what;
            EXPECT_NEAR(f1, c.expected, 1e-9 * c.expected) << c.what;
            const int other = c.mat == 2 ? 6 : 2;
            Calc_Embedding_Strength(&g1, &g2, c.type, c.d, c.predrilled, 0, c.alpha, 30, c.t, 420, c.rho, other, c.mat,
                                    0, 0, nullptr, nullptr);
            EXPECT_NEAR(g2, c.expected, 1e-9 * c.expected) << c.what << " as member 2";
            double one = -1;
            Calc_Embedding_Strength_One(&one, c.d, c.type, c.predrilled, c.alpha, c.t, c.rho, c.mat, 0, nullptr);
            EXPECT_NEAR(one, c.expected, 1e-9 * c.expected) << c.what << " alone";
        }
    }
}

struct Rule_Case {
    Regime regime;
    int type;
    double d;
    int predrilled;
    bool bolt;
    int predrilled_used;
};

TEST_F(Embedding, RuleSelectionByTypeDiameterAndRegime)
{
    const Rule_Case CASES[] = {
        {NO_ANNEX, 0, 10, 0, false, 0},    {ANNEX_FLAG1, 0, 10, 0, true, 0},  {ANNEX_FLAG1, 0, 8, 0, false, 0},
        {NO_ANNEX, 2, 8.0, 0, false, 1},   {NO_ANNEX, 2, 8.01, 0, false, 1},  {NO_ANNEX, 2, 8.02, 0, true, 0},
        {NO_ANNEX, 2, 7.99, 0, false, 0},  {ANNEX_FLAG1, 2, 8.0, 0, true, 0}, {ANNEX_FLAG1, 2, 6.0, 0, false, 0},
        {ANNEX_FLAG1, 2, 6.5, 0, true, 0}, {NO_ANNEX, 2, 6.5, 0, false, 0},   {NO_ANNEX, 13, 10, 1, true, 1},
        {NO_ANNEX, 13, 10, 0, false, 0},   {ANNEX_FLAG1, 43, 8.01, 1, false, 1}, {ANNEX_FLAG1, 29, 6, 0, true, 0},
        {NO_ANNEX, 25, 60, 0, true, 0},
    };
    for (const Rule_Case &c : CASES) {
        Use(c.regime);
        int pd = -1;
        EXPECT_EQ(Embedding_Uses_Bolt_Rules(c.type, c.d, c.predrilled, &pd) != 0, c.bolt)
            << c.type << " d " << c.d << " " << Regime_Name(c.regime);
        EXPECT_EQ(pd, c.predrilled_used) << c.type << " d " << c.d;
    }
}

TEST_F(Embedding, OlderRulesSetK90ToOneForSmallBolts)
{
    double f1, f2;
    EXPECT_EQ(Calc_Embedding_Strength(&f1, &f2, 30, 8, 1, PI / 2, 0, 60, 60, 350, 350, 0, 0, 0, 0, nullptr, nullptr),
              1008);
    EXPECT_NEAR(f1, ec5::Bolt_0(350, 8), 1e-12);
    EXPECT_NEAR(f2, ec5::Bolt_0(350, 8), 1e-12);
    EXPECT_EQ(Calc_Embedding_Strength(&f1, &f2, 30, 10, 1, PI / 2, 0, 60, 60, 350, 350, 0, 0, 0, 0, nullptr, nullptr),
              0);
    EXPECT_NEAR(f1, ec5::Bolt(ec5::Bolt_0(350, 10), ec5::K90_Softwood(10), PI / 2), 1e-12);
    Use(ANNEX_FLAG1);
    EXPECT_EQ(Calc_Embedding_Strength(&f1, &f2, 30, 8, 1, PI / 2, 0, 60, 60, 350, 350, 0, 0, 0, 0, nullptr, nullptr),
              0);
    EXPECT_NEAR(f2 / f1, 1.47, 1e-12);
}

TEST_F(Embedding, PairRulesProductRulesAndCodes)
{
    double f1, f2;
    // Nail rules: two solid members both take the lower density; bolt rules keep each its own.
    Calc_Embedding_Strength(&f1, &f2, 0, 4, 0, 0, 0, 40, 40, 350, 420, 0, 0, 0, 0, nullptr, nullptr);
    EXPECT_EQ(f1, f2);
    EXPECT_NEAR(f2, ec5::Nail(350, 4), 1e-12);
    Calc_Embedding_Strength(&f1, &f2, 0, 4, 0, 0, 0, 40, 40, 420, 350, -10, 1, 0, 0, nullptr, nullptr);
    EXPECT_NEAR(f1, ec5::Nail(350, 4), 1e-12);  // the alias -10 pairs with solid timber
    Calc_Embedding_Strength(&f1, &f2, 30, 12, 1, 0, 0, 40, 40, 350, 420, 0, 0, 0, 0, nullptr, nullptr);
    EXPECT_NEAR(f2, ec5::Bolt_0(420, 12), 1e-12);
    // -10 beside glulam was "no class" (zero) before; it is softwood.
    EXPECT_EQ(Calc_Embedding_Strength(&f1, &f2, 0, 4, 0, 0, 0, 40, 40, 350, 420, -10, 2, 0, 0, nullptr, nullptr), 0);
    EXPECT_NEAR(f1, ec5::Nail(350, 4), 1e-12);
    // Product LVL predrilled x 0.8; I-joist flange thinner than 3.1 with a grade / 3.
    Calc_Embedding_Strength(&f1, &f2, 0, 4, 1, 0, 0, 40, 3.0, 480, 480, 19, -13, 0, 2, nullptr, nullptr);
    EXPECT_NEAR(f1, 0.8 * ec5::Nail_Predrilled(480, 4), 1e-12);
    EXPECT_NEAR(f2, 0.8 * ec5::Nail_Predrilled(480, 4) / 3.0, 1e-12);
    // Gypsum plasterboard under the bolt rules has no value: 158 for member 1, 159 for member 2
    // (which wins when both fail).
    EXPECT_EQ(Calc_Embedding_Strength(&f1, &f2, 30, 12, 1, 0, 0, 12.5, 40, 0, 350, 5, 0, 0, 0, nullptr, nullptr), 158);
    EXPECT_EQ(f1, 0.0);
    EXPECT_EQ(Calc_Embedding_Strength(&f1, &f2, 30, 12, 1, 0, 0, 40, 12.5, 350, 0, 0, 5, 0, 0, nullptr, nullptr), 159);
    EXPECT_EQ(Calc_Embedding_Strength(&f1, &f2, 30, 12, 1, 0, 0, 12.5, 12.5, 0, 0, 5, 5, 0, 0, nullptr, nullptr), 159);
    EXPECT_EQ(Calc_Embedding_Strength_One(&f1, 12, 30, 1, 0, 12.5, 0, 5, 0, nullptr), 158);
    // A steel plate is exempt; a NaN density is no value.
    EXPECT_EQ(Calc_Embedding_Strength(nullptr, nullptr, 30, 12, 1, 0, 0, 5, 40, 7850, 350, 12, 0, 0, 0, nullptr,
                                      nullptr),
              0);
    EXPECT_EQ(Calc_Embedding_Strength(&f1, &f2, 30, 12, 1, 0, 0, 40, 40, 350, std::nan(""), 0, 0, 0, 0, nullptr,
                                      nullptr),
              159);
}

// Two members of one material embed each by its own density, angle and grade, under either rules
// (EN 1995-1-1 8.3.1: f_h,1,k and f_h,2,k of the members; nails d 4 not predrilled, (8.15)):
//   GL24h rho_k 385 beside GL32h 440: 0.082 * 385 * 4^-0.3 = 20.828 and 0.082 * 440 * 4^-0.3 = 23.804
//     (before, without a record, member 1's density for both: 23.804 for GL24h when it was member 2);
//   plywood 450 beside 520, (8.20): 0.11 * 450 * 4^-0.3 = 32.658 and 37.738 (before: 37.738 for both);
//   Kerto-S without a record, nail d 10 at 0 and 90 degrees: 37 * 0.9 = 33.300 and
//     33.3 / (1.30 + 0.015 * 10) = 22.966 (before: member 1's angle for both, 33.300);
//   beech glulam rho_k 730, nail d 8, edgewise (grade 1) x 0.8: 0.8 * 0.082 * 730 * 8^-0.3 = 25.663,
//     flatwise 32.078, whichever member is edgewise (before: member 1's grade for both).
// Two solid members under the older rules keep one value, that of the lower density.
TEST_F(Embedding, MembersOfOneMaterialEmbedEachByItsOwnValues)
{
    EXPECT_NEAR(ec5::Nail(385, 4), 20.828, 5e-4);
    EXPECT_NEAR(ec5::Nail(440, 4), 23.804, 5e-4);
    EXPECT_NEAR(ec5::Plywood_Nail(450, 4), 32.658, 5e-4);
    EXPECT_NEAR(ec5::Plywood_Nail(520, 4), 37.738, 5e-4);
    EXPECT_NEAR(0.8 * ec5::Nail(730, 8), 25.663, 5e-4);
    EXPECT_NEAR(ec5::Nail(730, 8), 32.078, 5e-4);
    const struct {
        const char *what;
        int type;
        double d;
        int mat, g1, g2;
        double a1, a2, rho1, rho2, f1, f2;
    } cases[] = {
        {"glulam", 0, 4, 2, 2, 6, 0, 0, 385, 440, ec5::Nail(385, 4), ec5::Nail(440, 4)},
        {"glulam swapped", 0, 4, 2, 6, 2, 0, 0, 440, 385, ec5::Nail(440, 4), ec5::Nail(385, 4)},
        {"plywood", 0, 4, 6, 0, 0, 0, 0, 450, 520, ec5::Plywood_Nail(450, 4), ec5::Plywood_Nail(520, 4)},
        {"beech edgewise first", 16, 8, 17, 1, 0, 0, 0, 730, 730, 0.8 * ec5::Nail(730, 8), ec5::Nail(730, 8)},
        {"beech edgewise second", 16, 8, 17, 0, 1, 0, 0, 730, 730, ec5::Nail(730, 8), 0.8 * ec5::Nail(730, 8)},
    };
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(Regime_Name(regime)) + " " + c.what);
            double f1 = -1, f2 = -1;
            EXPECT_EQ(Calc_Embedding_Strength(&f1, &f2, c.type, c.d, 0, c.a1, c.a2, 40, 40, c.rho1, c.rho2, c.mat,
                                              c.mat, c.g1, c.g2, nullptr, nullptr),
                      0);
            EXPECT_NEAR(f1, c.f1, 1e-9);
            EXPECT_NEAR(f2, c.f2, 1e-9);
            // Each value is the member's own: the same member beside another material.
            double alone = -1;
            Calc_Embedding_Strength_One(&alone, c.d, c.type, 0, c.a2, 40, c.rho2, c.mat, c.g2, nullptr);
            EXPECT_NEAR(f2, alone, 1e-9);
        }
    }
    // Kerto-S without a record: each member at its own angle to the grain.
    Use(NO_ANNEX);
    double f1 = -1, f2 = -1;
    Calc_Embedding_Strength(&f1, &f2, 0, 10, 0, 0, PI / 2, 40, 40, 480, 480, 10, 10, 0, 0, nullptr, nullptr);
    EXPECT_NEAR(f1, 33.3, 1e-9);
    EXPECT_NEAR(f2, 33.3 / 1.45, 1e-9);
    // Two solid members under the older rules: the lower density for both, in either order.
    Calc_Embedding_Strength(&f1, &f2, 0, 4, 0, 0, 0, 40, 40, 420, 350, 0, 1, 5, 0, nullptr, nullptr);
    EXPECT_NEAR(f1, ec5::Nail(350, 4), 1e-12);
    EXPECT_EQ(f1, f2);
}

// Nails with an EC5 record, EN 1995-1-1 8.3.1: LVL embeds as solid timber by its density
// ((8.15), (8.16)), plywood by (8.20) and OSB by (8.22) whether predrilled or not, and each member
// by its own density. By hand, d 4:
//   LVL rho 480, not predrilled: 0.082 * 480 * 4^-0.3 = 25.968 (not 37 (1 - 0.04) = 35.52);
//   plywood rho 350, predrilled: 0.11 * 350 * 4^-0.3 = 25.401 (not 0.11 * 0.96 * 350 = 36.96);
//   OSB 15 mm, predrilled: 65 * 4^-0.7 * 15^0.1 = 32.291 (not the bolt formula (8.37), 37.407);
//   C24 350 beside D18 475: 18.935 and 25.697 (not 18.935 for both);
//   C24 beside D40 550, predrilled: 0.082 * 0.96 * 550 = 43.296 (not 27.552).
// Bolts in LVL: (8.32) with rho_k and k90 = 1.30 + 0.015 d: d 12 at 90 degrees
//   0.082 * 0.88 * 480 / 1.48 = 23.403 (not 37 * 0.88 / 1.48 = 22.000).
TEST_F(Embedding, NailsWithARecordEmbedEachMemberByTheStandard)
{
    EXPECT_NEAR(ec5::Nail(480, 4), 25.968, 5e-4);
    EXPECT_NEAR(ec5::Plywood_Nail(350, 4), 25.401, 5e-4);
    EXPECT_NEAR(ec5::Osb_Nail(4, 15), 32.291, 5e-4);
    EXPECT_NEAR(ec5::Nail(475, 4), 25.697, 5e-4);
    EXPECT_NEAR(ec5::Nail_Predrilled(550, 4), 43.296, 5e-4);
    EXPECT_NEAR(ec5::Bolt(ec5::Bolt_0(480, 12), ec5::K90_LVL(12), PI / 2), 23.403, 5e-4);
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        SCOPED_TRACE(Regime_Name(regime));
        double f1 = -1, f2 = -1;
        for (int lvl : {10, 11}) {
            Calc_Embedding_Strength(&f1, &f2, 0, 4, 0, 0, 0, 40, 60, 480, 350, lvl, 0, 0, 5, nullptr, nullptr);
            EXPECT_NEAR(f1, ec5::Nail(480, 4), 1e-9) << lvl;
            Calc_Embedding_Strength(&f1, &f2, 0, 4, 1, 0, 0, 40, 60, 480, 350, lvl, 0, 0, 5, nullptr, nullptr);
            EXPECT_NEAR(f1, ec5::Nail_Predrilled(480, 4), 1e-9) << lvl;
            Calc_Embedding_Strength(&f1, &f2, 30, 12, 1, PI / 2, 0, 40, 60, 480, 350, lvl, 0, 0, 5, nullptr, nullptr);
            EXPECT_NEAR(f1, ec5::Bolt(ec5::Bolt_0(480, 12), ec5::K90_LVL(12), PI / 2), 1e-9) << lvl;
        }
        for (int pd : {0, 1}) {
            Calc_Embedding_Strength(&f1, &f2, 0, 4, pd, 0, 0, 15, 60, 350, 350, 6, 0, 0, 5, nullptr, nullptr);
            EXPECT_NEAR(f1, ec5::Plywood_Nail(350, 4), 1e-9) << pd;
            Calc_Embedding_Strength(&f1, &f2, 0, 4, pd, 0, 0, 15, 60, 550, 350, 4, 0, 0, 5, nullptr, nullptr);
            EXPECT_NEAR(f1, ec5::Osb_Nail(4, 15), 1e-9) << pd;
        }
        Calc_Embedding_Strength(&f1, &f2, 0, 4, 0, 0, 0, 40, 60, 350, 475, 0, 1, 5, 0, nullptr, nullptr);
        EXPECT_NEAR(f1, ec5::Nail(350, 4), 1e-9);
        EXPECT_NEAR(f2, ec5::Nail(475, 4), 1e-9);
        Calc_Embedding_Strength(&f1, &f2, 0, 4, 1, 0, 0, 40, 60, 350, 550, 0, 1, 5, 0, nullptr, nullptr);
        EXPECT_NEAR(f2, ec5::Nail_Predrilled(550, 4), 1e-9);
    }
}

// The same joint entered with its members the other way round has the same embedding strengths,
// swapped: every pair of member kinds, densities, angles and grades, nails and bolts, either rules.
TEST_F(Embedding, MembersSwappedGiveTheSameStrengths)
{
    const int mats[] = {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 17, 18, 19, -10, -11};
    const double rhos[] = {350, 420, 550};
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (int type : {0, 16, 2, 30})
            for (double d : {4.5, 10.0})
                for (int pd : {0, 1})
                    for (int m1 : mats)
                        for (int m2 : mats)
                            for (double r1 : rhos)
                                for (double r2 : rhos) {
                                    double a1, a2, b1, b2;
                                    Calc_Embedding_Strength(&a1, &a2, type, d, pd, 0.3, 1.1, 18, 40, r1, r2, m1, m2, 1, 0,
                                                            nullptr, nullptr);
                                    Calc_Embedding_Strength(&b1, &b2, type, d, pd, 1.1, 0.3, 40, 18, r2, r1, m2, m1, 0, 1,
                                                            nullptr, nullptr);
                                    ASSERT_NEAR(a1, b2, 1e-12) << Regime_Name(regime) << " type " << type << " " << m1
                                                               << "/" << m2 << " rho " << r1 << "/" << r2;
                                    ASSERT_NEAR(a2, b1, 1e-12) << Regime_Name(regime) << " type " << type << " " << m1
                                                               << "/" << m2 << " rho " << r1 << "/" << r2;
                                }
    }
}

TEST_F(Embedding, UserFormula)
{
    double user[5] = {1.0, 0.0, 0.0, 0.0, 0.0};
    double f1, f2;
    EXPECT_EQ(Calc_Embedding_Strength(&f1, &f2, 0, 4, 0, 0, 0, 40, 40, 350, 350, -999, 0, 0, 0, user, nullptr), 158);
    Set_User_Formula_Switch(user, 1);
    EXPECT_EQ(Calc_Embedding_Strength(&f1, &f2, 0, 4, 0, 0, 0, 40, 40, 350, 350, -999, 0, 0, 0, user, nullptr), 0);
    EXPECT_EQ(f1, 1.0);
    double g[5] = {0.05, -0.3, 0.1, 1.0, 0.0};
    Set_User_Formula_Switch(g, 1);
    Calc_Embedding_Strength(&f1, &f2, 30, 12, 1, 0, 0, 40, 30, 350, 400, 0, -999, 0, 0, nullptr, g);
    EXPECT_NEAR(f2, 0.05 * std::pow(12.0, -0.3) * std::pow(30.0, 0.1) * 400, 1e-12);
}

TEST_F(Embedding, InclinedFasteners)
{
    // All angles 90 degrees: D = 1, so the values are those of (8.15)/(8.16) with rho <= 550.
    const double r = PI / 2;
    EXPECT_NEAR(Calc_Embedding_Strength_Inclined(0, 0, 600, 4, 0, r, r, r), ec5::Nail(550, 4), 1e-12);
    EXPECT_NEAR(Calc_Embedding_Strength_Inclined(0, 0, 500, 4, 1, r, r, r), ec5::Nail_Predrilled(500, 4), 1e-12);
    EXPECT_EQ(Calc_Embedding_Strength_Inclined(2, 0, 400, 12.1, 0, r, r, r), 0.0);
    EXPECT_EQ(Calc_Embedding_Strength_Inclined(25, 0, 400, 12, 0, r, r, r), 0.0);
    // beta = 0 exposes k_beta: nail d 3 kind 2: 1 - 2/3 = 0.3333 > 0.333, so k = 3.0.
    EXPECT_NEAR(Calc_Embedding_Strength_Inclined(0, 2, 400, 3, 0, r, 0, r), ec5::Nail(400, 3) / 3.0, 1e-12);
    EXPECT_NEAR(Calc_Embedding_Strength_Inclined(0, 2, 400, 2.5, 0, r, 0, r), ec5::Nail(400, 2.5) / 3.003003003003003,
                1e-12);
    // Bolt: k_beta = max(d/(d-2), 1.15), D_alpha with 1.15 + 0.015 d.
    const double a = PI / 4;
    const double kb = std::max(16.0 / 14.0, 1.15);
    const double Da = (1.15 + 0.015 * 16) * 0.5 + 0.5;
    EXPECT_NEAR(Calc_Embedding_Strength_Inclined(30, 0, 400, 16, 1, a, 0, r), ec5::Bolt_0(400, 16) / (Da * kb), 1e-12);
}

}  // namespace
}  // namespace embedding_test
