// EN 1992 printouts of the active set: byte-exact output lists (code page 850) of fixture
// records, the row forms, and the printed defaults against EN 1992-1-1.

#include "nad/nadec2.h"
#include "nad/sheets/nadprint.h"
#include "nad/sheets/nadsheet_ec2.h"
#include "nadprint_golden.h"
#include "platform/oli_view.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using nadtest::written;

const std::string kGolden = std::string(DECK61_SOURCE_DIR) + "/tests/nad/sheets/golden/";
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Symbols as the printout writes them: the letter's byte, then the subscript markup.
#define SUB(x, y) x "\xCE" "\\" y "\xCE" "r"
#define GAMMA_C SUB("\xC0", "c")
#define GAMMA_S SUB("\xC0", "s")

// Mask words of a registration: EN 1992 is the third word, 33 positions.
std::string ec2_masks(const std::string &positions) { return "0 0 " + positions + " 0 0 0"; }

// Every position shown except the listed ones.
std::string all_but(std::initializer_list<int> hidden)
{
    std::string m(NAD_EC2_POSITIONS, '1');
    for (int p : hidden) m[p] = '0';
    return m;
}

size_t count(const std::string &text, const std::string &what)
{
    size_t n = 0;
    for (size_t p = 0; (p = text.find(what, p)) != std::string::npos; p += what.size()) ++n;
    return n;
}

bool has(const std::string &text, const std::string &what) { return text.find(what) != std::string::npos; }

class NadPrintEC2 : public nadsheettest::Sheets {
protected:
    NAD_EC2_Parameters &record() { return *Get_NAD_EC2_Parameters(); }
    std::string print() { return written([](FILE *f) { Print_NAD_EC2(f); }); }
    // The record with the standard's values and distinct partial factors for the two sets, so
    // that a list shows which set it documents.
    void fixture(int national)
    {
        Init_NAD_EC2(&record());
        NAD_EC2_Parameters &p = record();
        p.national_annex = national;
        const double building_c[4] = {1.5, 1.5, 1.5, 1.3}, building_s[4] = {1.15, 1.15, 1.15, 1.0};
        const double bridge_c[4] = {1.55, 1.45, 1.35, 1.25}, bridge_s[4] = {1.2, 1.1, 1.05, 1.01};
        std::memcpy(p.gamma_c, building_c, sizeof building_c);
        std::memcpy(p.gamma_s, building_s, sizeof building_s);
        std::memcpy(p.gamma_c_2, bridge_c, sizeof bridge_c);
        std::memcpy(p.gamma_s_2, bridge_s, sizeof bridge_s);
    }
    void set_modes(int mode)
    {
        NAD_EC2_Parameters &p = record();
        for (int *m : {&p.mode_As_min_beam, &p.mode_As_min_column, &p.mode_As_vmin_wall, &p.mode_k2, &p.mode_k4,
                       &p.mode_v_min, &p.mode_nu_V, &p.mode_v_l_min, &p.mode_nu_l, &p.mode_nu_1, &p.mode_nu_1l,
                       &p.mode_rho_w_min, &p.mode_lambda_lim, &p.br_mode_As_min_column, &p.br_mode_v_min,
                       &p.br_mode_nu_1, &p.mode_eps_c})
            *m = mode;
    }
    // Compares with the reviewed golden list; DECK61_WRITE_GOLDEN=1 writes it instead.
    void expect_golden(const std::string &name, const std::string &text)
    {
        const std::string path = kGolden + name;
        if (std::getenv("DECK61_WRITE_GOLDEN")) nadtest::write_file(path, text);
        ASSERT_TRUE(nadtest::exists(path)) << path;
        EXPECT_EQ(text, nadtest::read_file(path)) << name;
    }
};

TEST_F(NadPrintEC2, GoldenListsOfFixtureRecords)
{
    struct Case {
        const char *golden;
        std::string positions;
        int national, mode, steel_class_X;
        double column_area_factor;  // 9.5.2 (2): min A_s,min as a fraction of A_c
    } cases[] = {
        // National set, every value switch off (mode 2: the entry is a function): references
        // to the annex where a row has one, formulas elsewhere; all three standards.
        {"ec2_all_na1_functions.oli", all_but({}), 1, 2, 0, 0.002},
        // The same set with every value switch on: the plain values win over the annex flag.
        {"ec2_all_na1_values.oli", all_but({}), 1, 1, 1, 0.0},
        // Bridge rules only (position 30 cleared): no 3.1.6, 6.2.2 (1), 6.2.3, 6.8.7 and 9.5.2
        // rows in the EN 1992-1-1 table, the partial factors of the bridge set.
        {"ec2_no_pos30_na0.oli", all_but({30}), 0, 2, 0, 0.002},
        // Building rules without fire and bridges: the formula forms of a set without annex.
        {"ec2_buildings_na0.oli", all_but({27, 31}), 0, 2, 0, 0.002},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.golden);
        register_program(100, ec2_masks(c.positions));
        fixture(c.national);
        set_modes(c.mode);
        record().steel_class_X = c.steel_class_X;
        record().As_min_column_lower = c.column_area_factor;
        record().br_As_min_column_lower = c.column_area_factor;
        expect_golden(c.golden, print());
    }
}

// The row forms: a value switch of 1 gives the plain value even in a national set; a set with
// national values refers to the annex where the row has a reference form; else the formula.
// Plain values print every digit the set holds (v_min 0.0525, A_s,vmin 0.002 of EN 1992-1-1
// 6.2.2(1) and 9.6.2(1) were printed "0.052" and "0.00").
TEST_F(NadPrintEC2, ValueSwitchWinsOverTheNationalFlag)
{
    struct Row {
        int NAD_EC2_Parameters::*mode;
        const char *value, *reference, *formula;
    } rows[] = {
        {&NAD_EC2_Parameters::mode_lambda_lim, SUB("\xC5", "lim") " = 10.78                  ",
         SUB("\xC5", "lim") " s. NA-DE", SUB("\xC5", "lim") " = 10.78 / n"},
        {&NAD_EC2_Parameters::mode_As_min_beam, SUB("A", "s,min") " = 0.26  cm\xFD",
         " 9.2.1.1(1)   " SUB("A", "s,min") " s. NA-DE", SUB("A", "s,min") " =  0.26 " SUB("f", "ctm")},
        {&NAD_EC2_Parameters::mode_rho_w_min, SUB("\xCB", "w,min") " = 0.080                ",
         SUB("\xCB", "w,min") " s. NA-DE", SUB("\xCB", "w,min") " = 0.080 " SUB("f", "ck")},
        {&NAD_EC2_Parameters::mode_As_vmin_wall, SUB("A", "s,vmin") " = 0.002  ", SUB("A", "s,vmin") " s. NA-DE",
         SUB("A", "s,vmin") " = 0.002 " SUB("A", "c")},
        // Rows without a reference form: the formula also in a national set.
        {&NAD_EC2_Parameters::mode_k2, SUB("k", "2") " = 1.25                    ", nullptr,
         SUB("k", "2") " = 1.25 (0.6+0.0014/"},
        {&NAD_EC2_Parameters::mode_v_min, SUB("\xC7", "min") " = 0.0525                  ", nullptr,
         SUB("\xC7", "min") " = 0.0525/" GAMMA_C},
        {&NAD_EC2_Parameters::mode_nu_V, SUB("\xC7", "V") " = 0.600                    ", nullptr,
         SUB("\xC7", "V") " = 0.600(1 - " SUB("f", "ck") "/250)"},
        {&NAD_EC2_Parameters::mode_As_min_column, SUB("A", "s,min") " = 0.10         ", nullptr,
         SUB("A", "s,min") " = 0.100 " SUB("N", "Ed")},
    };
    register_program(100, ec2_masks(all_but({})));
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        for (int national : {0, 1}) {
            fixture(national);
            record().*r.mode = 1;
            EXPECT_TRUE(has(print(), r.value));
            record().*r.mode = 2;
            const std::string text = print();
            if (national && r.reference) {
                EXPECT_TRUE(has(text, r.reference));
                EXPECT_FALSE(has(text, r.formula));
            } else {
                EXPECT_TRUE(has(text, r.formula)) << national;
            }
            EXPECT_FALSE(has(text, r.value));
        }
    }
    // k_p has no value switch: the annex reference in a national set, else the value.
    fixture(1);
    EXPECT_TRUE(has(print(), " 12.6.3(2)    " SUB("k", "p") " s. NA-DE                   unbew.Beton"));
    fixture(0);
    // "%-5.2lf": "1.50", its pad blank and the row's twenty.
    EXPECT_TRUE(has(print(), " 12.6.3(2)    " SUB("k", "p") " = 1.50" + std::string(1 + 20, ' ') + "unbew.Beton"));
}

// The building table documents the partial factors that the sheet edits for buildings (the
// first set); a program with the bridge rules only documents the bridge set.
// nu_1 of 6.2.3(3): EN 1992-1-1's 0.6 (1 - f_ck/250) in a recommended set, the German annex's
// own function 0.75 nu_2 (DIN EN 1992-1-1/NA 6.2.3(3)) with its reference in a national set, the
// plain value where the set fixes one. (The bridges' nu_1 is held fixed here: its row reads alike.)
TEST_F(NadPrintEC2, StrutFactorNu1OfTheNationalAnnex)
{
    register_program(100, ec2_masks(all_but({})));
    const std::string formula = SUB("\xC7", "1") " = 0.600(1 - " SUB("f", "ck") "/250)";
    fixture(0);
    record().br_mode_nu_1 = 1;
    EXPECT_TRUE(has(print(), formula));
    fixture(1);
    record().br_mode_nu_1 = 1;
    record().nu_1 = 0.75;
    const std::string national = print();
    EXPECT_TRUE(has(national, SUB("\xC7", "1") " = 0.750 " SUB("\xC7", "2") ", s. NA-DE")) << national;
    EXPECT_FALSE(has(national, "(1 - " SUB("f", "ck") "/250)       Beiwert zur Ermittlung der maximalen"));
    record().mode_nu_1 = 1;
    EXPECT_TRUE(has(print(), SUB("\xC7", "1") " = 0.750                    Beiwert"));
}

TEST_F(NadPrintEC2, PartialFactorSetFollowsTheRules)
{
    struct Case {
        std::string positions;
        const char *persistent, *accidental;
    } cases[] = {
        {all_but({31}), GAMMA_C " = 1.50   " GAMMA_S " = 1.15 ", GAMMA_C " = 1.30   " GAMMA_S " = 1.00 "},
        {all_but({}), GAMMA_C " = 1.50   " GAMMA_S " = 1.15 ", GAMMA_C " = 1.30   " GAMMA_S " = 1.00 "},
        {all_but({30}), GAMMA_C " = 1.55   " GAMMA_S " = 1.20 ", GAMMA_C " = 1.25   " GAMMA_S " = 1.01 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.persistent);
        register_program(100, ec2_masks(c.positions));
        fixture(0);
        const std::string text = print();
        EXPECT_TRUE(has(text, std::string("              ") + c.persistent + "        st\x84ndige und vor"));
        EXPECT_TRUE(has(text, std::string("              ") + c.accidental + "        au\xE1" "ergew\x94hnliche"));
    }
}

// Defaults of a set without national values, as printed, against the recommended values of
// EN 1992-1-1 (clauses named per row).
TEST_F(NadPrintEC2, DefaultsPrintTheRecommendedValuesOfEurocode2)
{
    register_program(100, ec2_masks(all_but({})));
    Init_NAD_EC2(&record());
    const std::string text = print();
    const char *rows[] = {
        // Table 2.1N: persistent and transient gamma_C 1.5, gamma_S 1.15; accidental 1.2, 1.0.
        "              " GAMMA_C " = 1.50   " GAMMA_S " = 1.15         st\x84ndige",
        "              " GAMMA_C " = 1.20   " GAMMA_S " = 1.00         au\xE1" "ergew\x94hnliche",
        // 3.1.6 (1)P and (2)P: alpha_cc = alpha_ct = 1.0.
        SUB("\xBA", "cc") " = 1.00 ", SUB("\xBA", "ct") " = 1.00 ",
        // 4.4.1.3 (1)P: delta c_dev = 10 mm.
        SUB("c", "dev") "     = 1.00 ",
        // Table 4.4N, structural class S4: c_min,dur X0 10 mm, XC1 15 mm, XD3 45 mm.
        " 4.4.1.2(6)     X0     1.00      0.00 ", "   XC1    1.50      0.00 ", "   XD3    4.50      0.00 ",
        // 5.2 (5): theta_0 = 1/200, under its own clause.
        " 5.2(5)       " SUB("\xCA", "0") " = 1/200 ",
        // 5.5 (4): k1 0.44, k2 1.25 (0.6 + 0.0014/eps_cu2), k3 0.54, k4 = k2, k5 0.7, k6 0.8.
        SUB("k", "1") " = 0.44 ", SUB("k", "2") " = 1.25 (0.6+0.0014/", SUB("k", "3") " = 0.54 ",
        SUB("k", "4") " = 1.25 (0.6+0.0014/", SUB("k", "5") " = 0.70 ", SUB("k", "6") " = 0.80 ",
        // 5.8.3.1 (1): lambda_lim = 20 A B C / sqrt(n) with A 0.7, B 1.1, C 0.7: 10.78 / sqrt(n).
        SUB("\xC5", "lim") " = 10.78 / n",
        // 5.8.6 (3): gamma_cE = 1.2.
        SUB("\xC0", "cE") " = 1.20 ",
        // 6.2.2 (1): C_Rd,c = 0.18/gamma_c; v_min = 0.035 k^3/2 fck^1/2 = (0.0525/1.5) ...
        SUB("C", "Rd,c") " =  0.18 / " GAMMA_C, SUB("\xC7", "min") " = 0.0525/" GAMMA_C,
        // 6.2.2 (6): nu = 0.6 (1 - fck/250); 6.2.3 (2): 1 <= cot theta <= 2.5; 6.2.3 (3): alpha_cw 1.
        SUB("\xC7", "V") " = 0.600(1 - ", "min cot \xCA = 1.00 ", "max cot \xCA = 2.50 ",
        SUB("\xBA", "cw") " = 1.00 ",
        // 6.8.4 (1): gamma_F,fat = 1.0; 6.8.7 (1): k1 = 0.85.
        SUB("\xC0", "F,fat") " = 1.00 ", " 6.8.7(1)     " SUB("k", "1") " = 0.85 ",
        // 7.3.4 (3): k3 = 3.4, k4 = 0.425.
        SUB("k", "3") " = 3.40 ", SUB("k", "4") " = 0.425 ",
        // Table 7.4N: K = 1.0, 1.3, 1.5, 1.2, 0.4.
        SUB("K", "Einfeld    ") " = 1.00 ", SUB("K", "Endfeld    ") " = 1.30 ", SUB("K", "Mittelfeld ") " = 1.50",
        SUB("K", "Flachdecke ") " = 1.20", SUB("K", "Kragtr\x84ger ") " = 0.40",
        // 9.2.1.1 (1): A_s,min = 0.26 fctm/fyk bt d >= 0.0013 bt d.
        SUB("A", "s,min") " =  0.26 " SUB("f", "ctm"),
        // 9.2.1.2 (1): beta_1 = 0.15; 9.2.1.4 (1): beta_2 = 0.25.
        SUB("\xBB", "1") " = 0.15 ", SUB("\xBB", "2") " = 0.25 ",
        // 9.2.2 (5): rho_w,min = 0.08 sqrt(fck)/fyk.
        SUB("\xCB", "w,min") " = 0.080 ",
        // 9.5.2 (2): A_s,min = 0.10 N_Ed/f_yd >= 0.002 A_c; 9.6.2 (1): A_s,vmin = 0.002 A_c.
        SUB("A", "s,min") " = 0.100 " SUB("N", "Ed"), "\xF2 0.002 " SUB("A", "c"),
        SUB("A", "s,vmin") " = 0.002 " SUB("A", "c"),
        // 11.3.5 (1), (2): alpha_lcc = alpha_lct = 0.85; 12.3.1 (1): alpha_cc,pl = alpha_ct,pl = 0.8.
        SUB("\xBA", "lcc") " = 0.85 ", SUB("\xBA", "lct") " = 0.85 ", SUB("\xBA", "cc,pl") " = 0.80 ",
        SUB("\xBA", "ct,pl") " = 0.80 ",
        // 11.6.1 (1): C_lRd,c = 0.15/gamma_c, v_l,min = 0.028 k^3/2 flck^1/2 = (0.042/1.5) ...
        SUB("C", "lRd,c") " = 0.15 / " GAMMA_C, SUB("\xC7", "l,min") " = 0.0420/" GAMMA_C,
        // EN 1992-2, 3.1.6 (101)P: alpha_cc = 0.85; 7.2 (102) k1 = 0.6; EN 1992-1-1 7.2 (3)
        // k2 = 0.45, 7.2 (5) k3 = 0.8, k4 = 1.0.
        " 3.1.6(101)P  " SUB("\xBA", "cc") " = 0.85 ", " 7.2(102)     " SUB("k", "1") " = 0.60 ",
        SUB("k", "2") " = 0.45 ", SUB("k", "3") " = 0.80 ", SUB("k", "4") " = 1.00 ",
        // 3.1.6 (2)P is the clause of alpha_ct.
        " 3.1.6(2)P    " SUB("\xBA", "ct") " = 1.00 ",
        // 6.2.4 (4): 1.0 <= cot theta_f <= 1.25 for tension flanges, <= 2.0 for compression flanges.
        "cot " SUB("\xCA", "fz") " = 1.00...1.25 ", "cot " SUB("\xCA", "fd") " = 1.00...2.00 ",
        // 7.2 (5): k3 = 0.8, k4 = 1.0 and k5 = 0.75 (prestressing steel).
        " 7.2(5)       " SUB("k", "3") " = 0.80 ", " 7.2(5)       " SUB("k", "4") " = 1.00 ",
        " 7.2(5)       " SUB("k", "5") " = 0.75 ",
        // EN 1992-1-2, 2.3 (2): gamma_M,fi = 1.0; 3.2.3 (5): class N.
        SUB("\xC0", "M,fi") " = 1.00 ", "Klasse N (Tabelle 3.2a)",
    };
    for (const char *row : rows) EXPECT_TRUE(has(text, row)) << row;
}

// A national annex fixes cot theta_f (DIN EN 1992-1-1/NA 6.2.4(4): 1.0 tension, 1.2 compression
// flanges): such a set prints the value, not a range.
TEST_F(NadPrintEC2, FlangeStrutInclinationIsARangeOnlyForTheRecommendedValues)
{
    register_program(100, ec2_masks(all_but({})));
    Init_NAD_EC2(&record());
    record().national_annex = 1;
    record().cot_theta_f_tension = 1.0;
    record().cot_theta_f_compression = 1.2;
    const std::string text = print();
    EXPECT_TRUE(has(text, "cot " SUB("\xCA", "fz") " = 1.00                Anschl")) << text;
    EXPECT_TRUE(has(text, "cot " SUB("\xCA", "fd") " = 1.20                Anschl")) << text;
    EXPECT_FALSE(has(text, "1.00...")) << text;
}

TEST_F(NadPrintEC2, ConcreteAreaLineOnlyAboveTheThreshold)
{
    struct Case {
        double factor;
        bool line;
    } cases[] = {{0.002, true}, {0.00011, true}, {0.0001, false}, {0.0, false}, {-0.002, false}, {kNaN, false}};
    register_program(100, ec2_masks(all_but({27, 31})));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.factor);
        fixture(0);
        record().As_min_column_lower = c.factor;
        const std::string text = print();
        EXPECT_EQ(has(text, " " SUB("A", "c") "             Mindestbewehrung f\x81r St\x81tzen [cm\xFD]\n"), c.line);
        EXPECT_EQ(has(text, SUB("f", "yd") "        Mindestbewehrung f\x81r St\x81tzen [cm\xFD]\n"), !c.line);
    }
}

TEST_F(NadPrintEC2, OddValuesNeverPrintNanAndBlocksStayBalanced)
{
    register_program(100, ec2_masks(all_but({})));
    fixture(1);
    NAD_EC2_Parameters &p = record();
    p.gamma_c[0] = kNaN;
    p.gamma_s[0] = std::numeric_limits<double>::infinity();
    p.v_min = kNaN;
    p.theta0_inv = -std::numeric_limits<double>::infinity();
    p.K_span[4] = kNaN;
    p.alpha_cc = -0.85;
    p.cmin_dur[3] = 1e300;
    p.interface_c[2] = kNaN;
    p.As_min_column_lower = kNaN;
    p.hsc_class = -12345;
    // Names without their terminator, as a damaged file could leave them.
    std::memset(p.exposure_class_name[5], 'Q', sizeof p.exposure_class_name[5]);
    std::memset(p.interface_name, 'Z', sizeof p.interface_name);
    const std::string text = print();
    for (const char *bad : {"nan", " inf", "-inf", "=inf"}) EXPECT_FALSE(has(text, bad)) << bad;
    // A value that is not a number keeps its cell width, so the columns stay aligned.
    // "%-5.2lf" cells: "-" and four blanks, then the row's own blanks.
    EXPECT_TRUE(has(text, "              " GAMMA_C " = -" + std::string(4 + 2, ' ') + GAMMA_S " = -" +
                              std::string(4 + 8, ' ') + "st\x84ndige"));
    EXPECT_TRUE(has(text, SUB("\xCA", "0") " = 1/-" + std::string(4 + 18, ' ') + "Imperfektion"));
    EXPECT_TRUE(has(text, SUB("\xC7", "min") " =      -/" GAMMA_C));
    // Negative and huge values stand as they are.
    EXPECT_TRUE(has(text, SUB("\xBA", "cc") " = -0.85 "));
    EXPECT_TRUE(has(text, "  XC2    1000000000000000052504760255204420248704468"));
    EXPECT_TRUE(has(text, ".00     0.00 \n"));
    // Cut at the field: five exposure-class bytes, eleven interface bytes and no more.
    EXPECT_TRUE(has(text, "              QQQQQ    3.00 "));
    EXPECT_TRUE(has(text, "  Fugen: Rauhigkeitsbeiwerte f\x81r ZZZZZZZZZZZe Fugen\n"));
    EXPECT_TRUE(has(text, "Klasse -12345 (Tabelle 6.1N)"));
    EXPECT_EQ(count(text, "#SHOWTABLE"), count(text, "#END_OF_TEXT"));
    EXPECT_EQ(written([](FILE *) { Print_NAD_EC2(nullptr); }), "");
}

// Without the fire and bridge positions their tables are left out; the building table is
// always there.
TEST_F(NadPrintEC2, TablesFollowTheirPositions)
{
    struct Case {
        std::string positions;
        bool fire, bridges;
    } cases[] = {
        {all_but({}), true, true}, {all_but({27}), false, true}, {all_but({31}), true, false},
        {all_but({27, 31}), false, false}, {std::string(NAD_EC2_POSITIONS, '0'), false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.positions);
        register_program(100, ec2_masks(c.positions));
        fixture(1);
        const std::string text = print();
        EXPECT_EQ(count(text, " Kapitel      Wert                          Bedeutung\n"), 1u + c.fire + c.bridges);
        EXPECT_EQ(has(text, " 2.3(2)       "), c.fire);
        EXPECT_EQ(has(text, " 7.2(102)     "), c.bridges);
        EXPECT_TRUE(has(text, " Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n"));
    }
}

// The defaults as they reach the reader: the list rendered to PDF and its text read back with
// pdftotext. Expected values: EN 1992-1-1 Table 2.1N (gamma_C 1.5 / gamma_S 1.15 persistent,
// 1.2 / 1.0 accidental), 3.1.6 (1)P alpha_cc 1.0, 5.8.3.1 (1) lambda_lim 20 * 0.7 * 1.1 * 0.7 =
// 10.78 over sqrt(n), 5.2 (5) theta_0 1/200, Table 4.4N c_min,dur XC4 30 mm, 6.2.2 (1)
// v_min 0.035 = 0.0525/1.5, 7.3.4 (3) k3 3.4, 9.5.2 (2) 0.002 A_c, 11.6.1 (1) v_l,min
// 0.028 = 0.042/1.5; EN 1992-1-2 2.3 (2) gamma_M,fi 1.0.
TEST_F(NadPrintEC2, RenderedDefaultsReadBackFromThePdfText)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    register_program(100, ec2_masks(all_but({})));
    Init_NAD_EC2(&record());
    const std::string oli = root + "/ec2.oli", pdf = root + "/ec2.pdf";
    nadtest::write_file(oli, print());
    std::string report;
    ASSERT_EQ(OLI_Render_Pdf(oli.c_str(), pdf.c_str(), &report), 0) << report;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char16_t *pattern : {
             u"\\s+\u03B3c\\s*=\\s*1\\.50\\s+\u03B3s\\s*=\\s*1\\.15\\s+st\u00E4ndige und vor",
             u"\\s+\u03B3c\\s*=\\s*1\\.20\\s+\u03B3s\\s*=\\s*1\\.00\\s+au\u00DFergew\u00F6hnliche",
             u"3\\.1\\.6\\(1\\)P\\s+\u03B1cc\\s*=\\s*1\\.00\\s",
             u"\u03BBlim\\s*=\\s*10\\.78\\s*/\\s*n",
             u"\u03B8\u2080\\s*=\\s*1/200\\s",
             u"XC4\\s+3\\.00\\s+0\\.00",
             u"\u03BDmin\\s*=\\s*0\\.0525/\u03B3c",
             u"k\u2083\\s*=\\s*3\\.40\\s",
             u"\u2265\\s*0\\.002\\s+Ac",
             u"\u03BDl,min\\s*=\\s*0\\.0420/\u03B3c",
             u"\u03B3M,fi\\s*=\\s*1\\.00\\s",
         })
        EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf16(pattern))))
            << QString::fromUtf16(pattern).toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("nan")));
}

// The values of both shipped sets as the page shows them (PDF text).
// EN 1992-1-1 5.10.9(1)P: r_sup 1.05 / r_inf 0.95 for pre-tensioned or unbonded tendons, 1.10 /
// 0.90 for post-tensioning (the German annex keeps them). The recommended set: 5.5(4) k1 0.44,
// k2 1.25 (0.6 + 0.0014/eps_cu2), k3 0.54, k4 = k2, k5 0.7, k6 0.8; 9.5.2(2) A_s,min = 0.10 N_Ed/f_yd >= 0.002 A_c.
// The German set ("NA Deutschland" in its heading): DIN EN 1992-1-1/NA 5.5(4) k1 0.64, k2 0.8,
// k3 0.72, k4 0.8 as fixed values, k5 0.7 (high ductility) and k6 0.85 (normal ductility, as
// DIN 1045-1 8.2 (5) had it), and 9.5.2(2) A_s,min = 0.15 |N_Ed|/f_yd without a bound by A_c.
TEST_F(NadPrintEC2, ValuesOfBothShippedSetsAfterTheirClauses)
{
    if (!nadprinttest::have_pdftotext()) GTEST_SKIP() << "poppler-utils not installed";
    const struct {
        const char *set;
        std::vector<const char16_t *> present, absent;
    } cases[] = {
        {"EC-Standardparameter",
         {u"k[1\u2081]\\s*=\\s*0\\.44\\s", u"k[2\u2082]\\s*=\\s*1\\.25\\s*\\(0\\.6\\+0\\.0014/", u"k[3\u2083]\\s*=\\s*0\\.54\\s",
          u"k[4\u2084]\\s*=\\s*1\\.25\\s*\\(0\\.6\\+0\\.0014/", u"k[5\u2085]\\s*=\\s*0\\.70\\s", u"k[6\u2086]\\s*=\\s*0\\.80\\s",
          u"As,min\\s*=\\s*0\\.100\\s+NEd\\s*/fyd\\s+\u2265\\s*0\\.002\\s+Ac"},
         {u"NA Deutschland"}},
        {"Deutschland",
         {u"NA Deutschland", u"k[1\u2081]\\s*=\\s*0\\.64\\s", u"k[2\u2082]\\s*=\\s*0\\.80\\s", u"k[3\u2083]\\s*=\\s*0\\.72\\s",
          u"k[4\u2084]\\s*=\\s*0\\.80\\s", u"k[5\u2085]\\s*=\\s*0\\.70\\s", u"k[6\u2086]\\s*=\\s*0\\.85\\s",
          u"As,min\\s*=\\s*0\\.150\\s+NEd\\s*/fyd\\s+Mindestbewehrung f\u00FCr St\u00FCtzen"},
         {u"k[1\u2081]\\s*=\\s*0\\.44\\s", u"k[3\u2083]\\s*=\\s*0\\.54\\s", u"\u2265\\s*0\\.002\\s+Ac", u"0\\.0014/"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.set);
        register_program(100, ec2_masks(all_but({})));
        nadprinttest::activate_shipped_set(data, c.set);
        const QString text = nadprinttest::pdf_text(print());
        // The EN 1992-1-1 table: from its heading to that of EN 1992-1-2.
        const QString part_1_1 = text.section(QStringLiteral("EN 1992-1-2 (EC 2, Brandfall)"), 0, 0);
        ASSERT_TRUE(part_1_1.contains(QStringLiteral("EN 1992-1-1 (EC 2, Hochbau)")));
        for (const char16_t *pattern :
             {u"Psup\\s*=\\s*1\\.05\\s+Pinf\\s*=\\s*0\\.95\\s+Sofortiger oder ohne Verbund",
              u"Psup\\s*=\\s*1\\.10\\s+Pinf\\s*=\\s*0\\.90\\s+Nachtr\u00E4glicher Verbund"})
            EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf16(pattern))))
                << QString::fromUtf16(pattern).toStdString() << "\n" << text.toStdString();
        for (const char16_t *pattern : c.present)
            EXPECT_TRUE(part_1_1.contains(QRegularExpression(QString::fromUtf16(pattern))))
                << QString::fromUtf16(pattern).toStdString();
        for (const char16_t *pattern : c.absent)
            EXPECT_FALSE(part_1_1.contains(QRegularExpression(QString::fromUtf16(pattern))))
                << QString::fromUtf16(pattern).toStdString();
    }
}

}  // namespace
