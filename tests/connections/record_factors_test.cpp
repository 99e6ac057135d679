#include "connection_fixture.h"

#include "connections/factors.h"

#include <cmath>
#include <string>

namespace record_factors_test {

namespace {

using Record = Connection_Test;

TEST_F(Record, UserScrewDefaultsAndMapping)
{
    EC5_User_Screw s;
    std::memset(&s, 0x5A, sizeof s);
    ASSERT_EQ(Init_User_Screw_Defaults(43, &s), 1);
    EXPECT_EQ(std::string(s.name), std::string("Assy") + std::string(22, ' '));
    EXPECT_EQ(s.d, 8.0);
    EXPECT_EQ(s.l, 100.0);
    EXPECT_EQ(s.dw, 28.0);
    EXPECT_EQ(s.head, 6);
    EXPECT_EQ(s.variant, 1);
    ASSERT_EQ(Init_User_Screw_Defaults(44, &s), 1);
    EXPECT_EQ(std::string(s.name), std::string("Spax") + std::string(22, ' '));
    EXPECT_EQ(s.head, 1);
    EXPECT_EQ(s.variant, 3);

    EC5_User_Screw other;
    std::memset(&other, 0, sizeof other);
    EXPECT_EQ(Init_User_Screw_Defaults(30, &other), 0);
    EXPECT_EQ(other.valid, 1);
    EXPECT_EQ(other.d, 0.0);
    EXPECT_EQ(other.name[0], '\0');

    EC5_Connection c = Nail_Connection();
    c.type = 43;
    Init_User_Screw_Defaults(44, &c.spax);
    const EC5_Connection before = c;
    Apply_User_Spax_Screw(&c);
    EXPECT_EQ(std::memcmp(&before, &c, sizeof c), 0);  // type 43: unchanged
    c.type = 44;
    c.spax.d = 10.0;
    c.spax.steel_kind = 1;
    c.spax.angle = 45.0;
    Apply_User_Spax_Screw(&c);
    EXPECT_EQ(c.dw, -1.0);  // no washer
    EXPECT_EQ(c.d, 10.0);
    EXPECT_EQ(c.angle, 45.0);
    EXPECT_EQ(c.lg, 20.0);
    c.spax.washer = 1;
    Apply_User_Spax_Screw(&c);
    EXPECT_EQ(c.dw, 28.0);
}

// The partial factor of a failure mode follows the number of plastic hinges of its mechanism
// (EN 1995-1-1 (8.6), (8.7), (8.9) to (8.13)): embedding only 1.3, one hinge 1.2, two 1.1.
TEST_F(Record, GammaMOfModeFollowsHingeCount)
{
    // Hinges per mode: timber 1..10 = a..f, g, h, j, k; plates 11..22; interpolated modes follow
    // their thick mode.
    const int HINGES[30] = {-1, 0, 0, 0, 1, 1, 2, 0, 0, 1, 2,  // 0..10
                            0,  2, 0, 1, 2, 0, 1, 2, 0, 2,     // 11..20
                            0,  2, 0, 2, 0, 2, 0, 1, 2};       // 21..29
    for (unsigned mode = 1; mode < 30; ++mode) {
        const double expected = HINGES[mode] == 0 ? 1.3 : HINGES[mode] == 1 ? 1.2 : 1.1;
        EXPECT_EQ(Get_GammaM_by_Material(mode), expected) << mode;
    }
    EXPECT_EQ(Get_GammaM_by_Material(0), -1.0);
    EXPECT_EQ(Get_GammaM_by_Material(30), -1.0);
    EXPECT_EQ(Get_GammaM_by_Material(static_cast<unsigned>(-1)), -1.0);
    EXPECT_EQ(Get_GammaM_Connection(), 1.3);
    Use(ANNEX_FLAG1);
    record_.gamma_M_connections = 1.25;
    EXPECT_EQ(Get_GammaM_Connection(), 1.25);
}

// With the annex record each mode is labelled with the letter of its equation in EN 1995-1-1:
// (8.6) a..f, (8.7) g, h, j, k; thin plate (8.9) a, b; thick plate (8.10) c (one hinge),
// d (two hinges), e (embedding); plate in the middle (8.11) f, g, h; outer plates thin (8.12)
// j, k and thick (8.13) l, m.
TEST_F(Record, EquationLabelsByRegime)
{
    struct Case {
        int mode;
        const char *annex;
    };
    const Case CASES[] = {{1, "Gl.(a)"},  {6, "Gl.(f)"},  {7, "Gl.(g)"},  {8, "Gl.(h)"},  {9, "Gl.(j)"},
                          {10, "Gl.(k)"}, {11, "Gl.(a)"}, {12, "Gl.(b)"}, {13, "Gl.(e)"}, {14, "Gl.(c)"},
                          {15, "Gl.(d)"}, {16, "Gl.(f)"}, {17, "Gl.(g)"}, {18, "Gl.(h)"}, {19, "Gl.(j)"},
                          {20, "Gl.(k)"}, {21, "Gl.(l)"}, {22, "Gl.(m)"}, {23, "Gl.(l)"}, {24, "Gl.(m)"},
                          {27, "Gl.(e)"}, {28, "Gl.(c)"}, {29, "Gl.(d)"}};
    for (Regime r : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(r);
        for (const Case &c : CASES)
            EXPECT_STREQ(Get_Equation_Label(c.mode), c.annex) << c.mode;
        EXPECT_STREQ(Get_Equation_Label(30), "Alu-Lochleibungsspannung");
    }
    Use(NO_ANNEX);
    EXPECT_STREQ(Get_Equation_Label(9), "Gl.(9)");
    EXPECT_STREQ(Get_Equation_Label(22), "Gl.(22)");
    EXPECT_STREQ(Get_Equation_Label(30), "Alu-Lochleibungsspannung");
}

TEST_F(Record, MethodTitlesShapeFactorAndPenetration)
{
    EXPECT_STREQ(Get_Verification_Method_Text(0, 1), "Vereinfachter Nachweis nach NAD 8.2.1");
    EXPECT_STREQ(Get_Verification_Method_Text(1, 0), "Genauer Nachweis");
    EXPECT_STREQ(Get_Verification_Method_Text(2, 1), "Bemessungswerte-Verfahren");
    EXPECT_STREQ(Get_Verification_Method_Text(3, 0), "");
    // EN 1995-1-1 (6.15): k_shape = min(1 + 0.15 h/b, 2.0) for rectangles, 1.2 for circles.
    EXPECT_DOUBLE_EQ(Calc_k_shape(0, 200, 100), 1.3);
    EXPECT_DOUBLE_EQ(Calc_k_shape(0, 100, 200), 1.3);
    EXPECT_DOUBLE_EQ(Calc_k_shape(0, 100, 100), 1.15);
    EXPECT_EQ(Calc_k_shape(0, 1000, 100), 2.0);
    EXPECT_EQ(Calc_k_shape(1, 10, 300), 1.2);
    EXPECT_EQ(Has_Penetration_4d(60, 5, 40), 1);
    EXPECT_EQ(Has_Penetration_4d(59.999, 5, 40), 0);
}

}  // namespace
}  // namespace record_factors_test
