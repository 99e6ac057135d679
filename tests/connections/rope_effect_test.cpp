// The rope effect and the single-fastener evaluation: the Johansen equations of EN 1995-1-1
// (8.6), (8.7), (8.9) to (8.13) with their rope terms limited after 8.2.2(2), written here
// equation by equation, against the per-mode shares of the library.

#include "connection_fixture.h"
#include "connections/axial.h"
#include "connections/capacity.h"
#include "connections/factors.h"
#include "connections/geometry.h"

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace rope_effect_test {

namespace {

// One failure mode of EN 1995-1-1: its equation letter, the Johansen part and whether the
// equation carries the term F_ax,Rk / 4.
struct EN_Mode {
    char letter;
    double johansen;
    bool rope;
};

// (8.6) a..f: timber to timber, single shear.
std::vector<EN_Mode> EN_8_6(double fh1, double fh2, double t1, double t2, double d, double My)
{
    const double b = fh2 / fh1, r = t2 / t1;
    const double base = fh1 * t1 * d;
    return {
        {'a', base, false},
        {'b', fh2 * t2 * d, false},
        {'c', base / (1 + b) * (std::sqrt(b + 2 * b * b * (1 + r + r * r) + b * b * b * r * r) - b * (1 + r)), true},
        {'d', 1.05 * base / (2 + b) * (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * My / (fh1 * d * t1 * t1)) - b), true},
        {'e', 1.05 * fh1 * t2 * d / (1 + 2 * b) *
                  (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * My / (fh1 * d * t2 * t2)) - b),
         true},
        {'f', 1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * My * fh1 * d), true},
    };
}

// (8.7) g, h, j, k: timber to timber, double shear (t2 the middle member).
std::vector<EN_Mode> EN_8_7(double fh1, double fh2, double t1, double t2, double d, double My)
{
    const double b = fh2 / fh1;
    return {
        {'g', fh1 * t1 * d, false},
        {'h', 0.5 * fh2 * t2 * d, false},
        {'j', 1.05 * fh1 * t1 * d / (2 + b) * (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * My / (fh1 * d * t1 * t1)) - b),
         true},
        {'k', 1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * My * fh1 * d), true},
    };
}

// (8.9) a, b thin plate; (8.10) c, d, e thick plate; single shear, t1 the timber.
std::vector<EN_Mode> EN_8_9_10(double fh, double t1, double d, double My)
{
    return {
        {'a', 0.4 * fh * t1 * d, false},
        {'b', 1.15 * std::sqrt(2 * My * fh * d), true},
        {'c', fh * t1 * d * (std::sqrt(2 + 4 * My / (fh * d * t1 * t1)) - 1), true},
        {'d', 2.3 * std::sqrt(My * fh * d), true},
        {'e', fh * t1 * d, false},
    };
}

// (8.11) f, g, h plate in the middle; (8.12) j, k thin and (8.13) l, m thick outer plates.
std::vector<EN_Mode> EN_8_11_13(double fh, double t, double d, double My)
{
    return {
        {'f', fh * t * d, false},
        {'g', fh * t * d * (std::sqrt(2 + 4 * My / (fh * d * t * t)) - 1), true},
        {'h', 2.3 * std::sqrt(My * fh * d), true},
        {'j', 0.5 * fh * t * d, false},
        {'k', 1.15 * std::sqrt(2 * My * fh * d), true},
        {'l', 0.5 * fh * t * d, false},
        {'m', 2.3 * std::sqrt(My * fh * d), true},
    };
}

// The capacity of EN 1995-1-1: every mode with its rope term, the rope term limited to p times
// the Johansen part (8.2.2(2)), the smallest value.
double EN_Capacity(const std::vector<EN_Mode> &modes, double Fax, double p)
{
    double best = HUGE_VAL;
    for (const EN_Mode &m : modes)
        best = std::min(best, m.johansen + (m.rope ? std::min(Fax / 4, p * m.johansen) : 0.0));
    return best;
}

// The library's letter of a mode number, from its equation label "Gl.(x)" with a record.
char Letter(int mode)
{
    const std::string label = Get_Equation_Label(mode);
    return label.size() == 6 ? label[4] : '?';
}

// The library's capacity from the same Johansen parts, by mode number.
double Library_Capacity(const std::vector<EN_Mode> &modes, const std::vector<int> &numbers, double Fax, double p)
{
    double best = HUGE_VAL;
    for (size_t i = 0; i < modes.size(); ++i) {
        EXPECT_EQ(Letter(numbers[i]), modes[i].letter) << numbers[i];
        best = std::min(best, modes[i].johansen + Rope_Share_of_Mode(numbers[i], modes[i].johansen, Fax, p));
    }
    return best;
}

class Rope_Test : public Connection_Test {};

}  // namespace

// 8.2.2(2): round nails 15 %, other nails 50 %, screws 100 %, bolts 25 %, dowels 0 %.
TEST_F(Rope_Test, LimitsByFastenerKind)
{
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        EXPECT_DOUBLE_EQ(Rope_Effect_Factor(0), 0.15);
        EXPECT_DOUBLE_EQ(Rope_Effect_Factor(19), 0.5);
        EXPECT_DOUBLE_EQ(Rope_Effect_Factor(2), 1.0);
        EXPECT_DOUBLE_EQ(Rope_Effect_Factor(13), 1.0);
        EXPECT_DOUBLE_EQ(Rope_Effect_Factor(30), 0.25);
        EXPECT_DOUBLE_EQ(Rope_Effect_Factor(29), 0.0);
    }
    Use(NO_ANNEX);
    EXPECT_DOUBLE_EQ(Rope_Effect_Factor(0), 0.5);
}

TEST_F(Rope_Test, ModesWithRopeShareMatchEN)
{
    Use(ANNEX_FLAG1);
    const double d = 4, My = 0.3 * 600 * std::pow(4, 2.6);
    for (double beta : {0.5, 1.0, 2.0})
        for (double t1 : {12.0, 40.0})
            for (double t2 : {20.0, 60.0})
                for (double Fax : {0.0, 196.0, 2000.0, 1e6})
                    for (double p : {0.15, 0.25, 0.5, 1.0}) {
                        const double fh1 = 18.935, fh2 = beta * fh1;
                        const std::string what = "beta " + std::to_string(beta) + " t1 " + std::to_string(t1) +
                                                 " t2 " + std::to_string(t2) + " Fax " + std::to_string(Fax) +
                                                 " p " + std::to_string(p);
                        auto m6 = EN_8_6(fh1, fh2, t1, t2, d, My);
                        EXPECT_NEAR(Library_Capacity(m6, {1, 2, 3, 4, 5, 6}, Fax, p), EN_Capacity(m6, Fax, p), 1e-9)
                            << what;
                        auto m7 = EN_8_7(fh1, fh2, t1, t2, d, My);
                        EXPECT_NEAR(Library_Capacity(m7, {7, 8, 9, 10}, Fax, p), EN_Capacity(m7, Fax, p), 1e-9)
                            << what;
                        auto m9 = EN_8_9_10(fh1, t1, d, My);
                        EXPECT_NEAR(Library_Capacity(m9, {11, 12, 14, 15, 13}, Fax, p), EN_Capacity(m9, Fax, p), 1e-9)
                            << what;
                        auto m11 = EN_8_11_13(fh2, t2, d, My);
                        EXPECT_NEAR(Library_Capacity(m11, {16, 17, 18, 19, 20, 21, 22}, Fax, p),
                                    EN_Capacity(m11, Fax, p), 1e-9)
                            << what;
                    }
}

// A mode with its rope share never exceeds its Johansen part times (1 + p), nor the Johansen part
// plus F_ax / 4; the embedding modes never gain anything.
TEST_F(Rope_Test, ShareNeverAboveItsLimit)
{
    Use(ANNEX_FLAG1);
    for (int mode = 0; mode <= 31; ++mode)
        for (double J : {100.0, 1000.0})
            for (double Fax : {50.0, 400.0, 1e7}) {
                const double share = Rope_Share_of_Mode(mode, J, Fax, 0.25);
                EXPECT_LE(share, 0.25 * J);
                EXPECT_LE(share, Fax / 4);
                EXPECT_GE(share, 0.0);
                const bool embedding = mode == 1 || mode == 2 || mode == 7 || mode == 8 || mode == 11 || mode == 13 ||
                                       mode == 16 || mode == 19 || mode == 21 || mode == 23 || mode == 27;
                if (embedding || mode == 0 || mode == 25 || mode == 26 || mode > 29) {
                    EXPECT_EQ(share, 0.0) << mode;
                }
            }
    EXPECT_EQ(Rope_Share_of_Mode(6, std::nan(""), 100, 0.15), 0.0);
    EXPECT_EQ(Rope_Share_of_Mode(6, 100, std::nan(""), 0.15), 0.0);
    EXPECT_EQ(Rope_Share_of_Mode(6, -100, 100, 0.15), 0.0);
}

// Nail d 4, t1 = t2 = 40, rho_k 350, f_u 600 (EN 1995-1-1 (8.6), by hand): modes a, b 3029.6,
// c 1254.9, d, e 1227.5, f 1151.3 N; with F_ax,Rk = 196 N mode f governs at 1151.3 + 49.
TEST_F(Rope_Test, WorkedNailExample)
{
    Use(ANNEX_FLAG1);
    const double fh = 0.082 * 350 * std::pow(4, -0.3), My = 0.3 * 600 * std::pow(4, 2.6);
    const auto modes = EN_8_6(fh, fh, 40, 40, 4, My);
    EXPECT_NEAR(modes[0].johansen, 3029.6, 0.05);
    EXPECT_NEAR(modes[2].johansen, 1254.9, 0.05);
    EXPECT_NEAR(modes[3].johansen, 1227.5, 0.05);
    EXPECT_NEAR(modes[5].johansen, 1151.3, 0.05);
    const double p = Rope_Effect_Factor(0);
    EXPECT_NEAR(Library_Capacity(modes, {1, 2, 3, 4, 5, 6}, 196.0, p), 1151.3 + 49.0, 0.05);
    // Without an axial capacity nothing is added.
    EXPECT_NEAR(Library_Capacity(modes, {1, 2, 3, 4, 5, 6}, 0.0, p), 1151.3, 0.05);
}

TEST_F(Rope_Test, WhereTheRopeEffectIsAllowed)
{
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        EXPECT_EQ(Rope_Effect_Allowed(1, 0, 0, 0, 0), 0);  // staple without resin
        EXPECT_EQ(Rope_Effect_Allowed(1, 1, 0, 0, 0), 1);
        // Predrilled smooth nail: EN 1995-1-1 8.2.2(2) excludes none; the German annex and the
        // older rules give it no withdrawal.
        EXPECT_EQ(Rope_Effect_Allowed(0, 0, 1, 0, 0), regime == ANNEX_FLAG0 ? 1 : 0);
        EXPECT_EQ(Rope_Effect_Allowed(29, 0, 0, 0, 0), 0);
        EXPECT_EQ(Rope_Effect_Allowed(30, 0, 0, 0, 0), 1);
        EXPECT_EQ(Rope_Effect_Allowed(2, 0, 0, 10, 12), 0);  // Kerto beside a steel plate
        EXPECT_EQ(Rope_Effect_Allowed(30, 0, 0, 12, 11), 0);
        EXPECT_EQ(Rope_Effect_Allowed(0, 0, 0, 5, 0), 0);    // gypsum board
    }
    Use(NO_ANNEX);
    EXPECT_EQ(Rope_Effect_Allowed(0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Rope_Effect_Allowed(0, 0, 0, 9, 0), 1);
    EXPECT_EQ(Rope_Effect_Allowed(22, 0, 0, 4, 0), 1);
    EXPECT_EQ(Rope_Effect_Allowed(22, 0, 0, 1, 0), 0);
    Use(ANNEX_FLAG0);
    EXPECT_EQ(Rope_Effect_Allowed(0, 0, 0, 17, 0), 1);
    Use(ANNEX_FLAG1);
    EXPECT_EQ(Rope_Effect_Allowed(0, 0, 0, 17, 0), 0);
    EXPECT_EQ(Rope_Effect_Allowed(0, 0, 0, 0, 0), 1);
}

TEST_F(Rope_Test, ShareOfTheSimplifiedMethod)
{
    Use(ANNEX_FLAG1);
    EC5_Connection c = Nail_Connection();
    c.gamma_M1 = c.gamma_M2 = 1.3;
    EC5_Connection_Result r;
    std::memset(&r, 0, sizeof r);
    r.rho2 = 350;
    // Nail, t_pen 40 = 10 d: F_ax,Rk = 196 N; share min(49, 0.15 Fv).
    EXPECT_NEAR(Calc_Rope_Effect(c, 1000.0, 40, 2.5, &r), 49.0, 1e-9);
    EXPECT_NEAR(r.rope_share, 49.0, 1e-9);
    EXPECT_NEAR(Calc_Rope_Effect(c, 200.0, 40, 2.5, &r), 30.0, 1e-9);
    EXPECT_EQ(Calc_Rope_Effect(c, 0.0, 40, 2.5, &r), 0.0);
    EXPECT_EQ(Calc_Rope_Effect(c, std::nan(""), 40, 2.5, &r), 0.0);
    c.predrilled = 1;
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        EXPECT_EQ(Calc_Rope_Effect(c, 1000.0, 40, 2.5, &r), regime == ANNEX_FLAG0 ? 49.0 : 0.0);
    }
}

// Simpson CNA with a record: 0.6 F_ax,Rk, whatever the lateral capacity.
TEST_F(Rope_Test, SimpsonNailShare)
{
    Use(ANNEX_FLAG1);
    EC5_Connection c = Nail_Connection();
    c.gamma_M1 = c.gamma_M2 = 1.3;
    c.type = 45;
    c.lg = 50;
    c.mat1 = 12;
    c.t1 = 3;
    EC5_Connection_Result r;
    std::memset(&r, 0, sizeof r);
    r.rho2 = 350;
    const double Fax = Calc_Axial_Capacity_EC5(c, 50, 2.5, &r);
    ASSERT_GT(Fax, 0.0);
    EXPECT_NEAR(Calc_Rope_Effect(c, 100.0, 50, 2.5, &r), 0.6 * Fax, 1e-9);
}

// One fastener from scratch: nail 4 x 100 through 60 mm into 80 mm, so t_pen = 40 = 10 d.
TEST_F(Rope_Test, FastenerEvaluation)
{
    Use(ANNEX_FLAG1);
    EC5_Connection c = Nail_Connection();
    c.gamma_M1 = c.gamma_M2 = 1.3;
    c.user_values[31] = 2.5;   // f_c,90,k
    c.user_values[40] = 0.8;   // k_mod, service class 1, medium-term
    EC5_Connection_Result r;
    EXPECT_EQ(Calc_Fastener_Capacity(c, &r), 0);
    EXPECT_DOUBLE_EQ(r.t_pen, 40.0);
    EXPECT_DOUBLE_EQ(r.rho1, 350.0);
    EXPECT_DOUBLE_EQ(r.kmod1, 0.8);
    EXPECT_NEAR(r.Fax_Rk, 0.5 * 20e-6 * 350 * 350 * 4 * 40, 1e-9);
    EXPECT_NEAR(r.Fax_Rd, 0.8 * r.Fax_Rk / 1.3, 1e-9);
    c.in_kN = 1;
    EC5_Connection_Result k;
    Calc_Fastener_Capacity(c, &k);
    EXPECT_NEAR(k.Fax_Rk, r.Fax_Rk / 1000, 1e-12);
    EXPECT_NEAR(k.Fax_Rd, r.Fax_Rd / 1000, 1e-12);
    EXPECT_DOUBLE_EQ(k.Fax_withdrawal, r.Fax_withdrawal);  // the other fields stay in N
    // Classes out of range read no k_mod table.
    c.service_class_1 = 4;
    EXPECT_EQ(Calc_Fastener_Capacity(c, &k), 0);
    EXPECT_EQ(k.code, 161);
    EXPECT_EQ(k.Fax_Rk, 0.0);
    // Older rules: penetration 10 d is below 12 d.
    Use(NO_ANNEX);
    c.service_class_1 = 1;
    Calc_Fastener_Capacity(c, &k);
    EXPECT_EQ(k.code, 154);
    EXPECT_EQ(k.Fax_Rk, 0.0);
}

// A member whose material has no k_mod in its service class (EN 1995-1-1 Table 3.1: OSB/2 and
// particleboard P4 only in service class 1, beech glulam not in class 3) gets no design value,
// and the evaluation says which member and why instead of a silent k_mod of 0. The same member in
// a class the table allows is evaluated with a k_mod (its value is checked by the material tests).
TEST_F(Rope_Test, FastenerEvaluationNamesAMemberWithoutKmod)
{
    struct Case {
        const char *what;
        int member, mat, grade, refused_class, allowed_class;
    };
    const Case cases[] = {
        {"OSB/2 member 1", 1, 4, 0, 2, 1},
        {"P4 member 1", 1, 7, 0, 2, 1},
        {"OSB/2 member 2", 2, 4, 0, 3, 1},
        {"beech glulam member 2", 2, 17, 1, 3, 2},
    };
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (const Case &k : cases) {
            SCOPED_TRACE(std::string(Regime_Name(regime)) + " " + k.what);
            EC5_Connection c = Nail_Connection();
            c.gamma_M1 = c.gamma_M2 = 1.3;
            c.kmod_from_classes = 1;
            int &mat = k.member == 1 ? c.mat1 : c.mat2;
            int &grade = k.member == 1 ? c.grade1 : c.grade2;
            int &service_class = k.member == 1 ? c.service_class_1 : c.service_class_2;
            mat = k.mat;
            grade = k.grade;
            if (k.member == 1)
                c.t1 = 22;
            service_class = k.refused_class;
            EC5_Connection_Result r;
            EXPECT_EQ(Calc_Fastener_Capacity(c, &r), 0);
            EXPECT_EQ(r.code, k.member == 1 ? CONNECTION_ERROR_KMOD_1 : CONNECTION_ERROR_KMOD_2);
            EXPECT_EQ(r.Fax_Rd, 0.0);
            EXPECT_STRNE(Get_Connection_Error_Text(r.code), " ");
            service_class = k.allowed_class;
            EXPECT_EQ(Calc_Fastener_Capacity(c, &r), 0);
            EXPECT_NE(r.code, CONNECTION_ERROR_KMOD_1);
            EXPECT_NE(r.code, CONNECTION_ERROR_KMOD_2);
            EXPECT_GT(k.member == 1 ? r.kmod1 : r.kmod2, 0.0);
        }
    }
}

// Input no rule can use gives its code before any formula sees it; nothing is NaN afterwards.
TEST_F(Rope_Test, FastenerEvaluationRefusesBadInput)
{
    struct Case {
        const char *what;
        int type;
        void (*spoil)(EC5_Connection *);
        int code;
    };
    const Case cases[] = {
        {"d 0", 0, [](EC5_Connection *c) { c->d = 0; }, 4},
        {"d NaN", 2, [](EC5_Connection *c) { c->d = std::nan(""); }, 4},
        {"screw angle NaN", 2, [](EC5_Connection *c) { c->angle = std::nan(""); }, 162},
        {"screw angle 400", 2, [](EC5_Connection *c) { c->angle = 400; }, 162},
        {"t1 NaN", 0, [](EC5_Connection *c) { c->t1 = std::nan(""); }, 162},
        {"t2 negative", 0, [](EC5_Connection *c) { c->t2 = -80; }, 162},
        {"length NaN", 0, [](EC5_Connection *c) { c->l = std::nan(""); }, 162},
        {"density NaN", 0, [](EC5_Connection *c) { c->user_values[21] = std::nan(""); }, 162},
        {"load duration 6", 0, [](EC5_Connection *c) { c->load_duration = 6; }, 161},
    };
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (const Case &k : cases) {
            EC5_Connection c = Nail_Connection();
            c.gamma_M1 = c.gamma_M2 = 1.3;
            c.type = k.type;
            c.d1 = 2.6;
            c.lg = 60;
            c.user_values[31] = 2.5;
            c.user_values[40] = 0.8;
            k.spoil(&c);
            EC5_Connection_Result r;
            EXPECT_EQ(Calc_Fastener_Capacity(c, &r), 0);
            EXPECT_EQ(r.code, k.code) << Regime_Name(regime) << " " << k.what;
            EXPECT_EQ(r.Fax_Rk, 0.0) << k.what;
            EXPECT_FALSE(std::isnan(r.Fax_Rd) || std::isnan(r.t_pen)) << k.what;
        }
    }
}
}  // namespace rope_effect_test
