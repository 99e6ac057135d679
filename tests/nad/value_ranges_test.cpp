// A set file that holds a value outside what its parameter can be (the ranges the parameter
// sheets refuse typed values by) never has that value used: it takes the value of the set's own
// annex, every other value of the file stays, and a warning names the file, the parameter, the
// value and the value in use.
//
// Values of a German set (a copy of "Deutschland"):
//   k_mod permanent, service class 2: 0.60 (EN 1995-1-1 Table 3.1, adopted by the annex);
//   gamma_M glulam and solid timber 1.30 (DIN EN 1995-1-1/NA Table NA.2; EN 1995-1-1 Table 2.3
//   recommends 1.25 for glulam);
//   k_def service class 3: 2.00 (EN 1995-1-1 Table 3.2, solid timber);
//   psi_0 category A: 0.7, gamma_G,sup 1.35 (EN 1990 Tables A1.1 and A1.2(B), DIN EN 1990/NA);
//   gamma_C persistent and transient: 1.5 (EN 1992-1-1 Table 2.1N);
//   alpha_cc = alpha_ct = 0.85 (DIN EN 1992-1-1/NA 3.1.6; EN recommends 1.0);
//   gamma_M0: 1.00, gamma_M1: 1.10 (DIN EN 1993-1-1/NA 6.1(1); EN recommends 1.00), gamma_M2
//   accidental 1.15 (DIN EN 1993-1-1/NA 6.1(1));
//   gamma_S accidental: 1.0 (EN 1992-1-1 Table 2.1N, adopted by the annex);
//   gamma_Mf high consequence, safe life: 1.35 (EN 1993-1-9 Table 3.1);
//   gamma_Q,sup of road traffic on bridges: 1.35 (EN 1990 Table A2.4(B)).

#include "nad/nadranges.h"
#include "nad/nadset.h"
#include "platform/wke_files.h"
#include "support/message.h"
#include "nad_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using nadtest::read_file;
using nadtest::write_file;

namespace nadvalueranges {

std::string shipped_set(const char *name)
{
    return read_file(std::string(DECK61_SOURCE_DIR) + "/data/NAD/" + name);
}

class SetValueRanges : public nadtest::Env {
protected:
    void SetUp() override
    {
        nadtest::Env::SetUp();
        write_file(data + "/NAD/Deutschland.NAD", shipped_set("Deutschland.NAD"));
        write_file(data + "/NAD/Standard.NAD", shipped_set("Standard.NAD"));
    }
    // The German set as loaded, for a user set to start from.
    NAD_Parameter_Set german_set()
    {
        Read_NAD_List();
        Set_Active_NAD_Name("Deutschland");
        EXPECT_EQ(Activate_NAD(), 1);
        return *Active_NAD_Set();
    }
    // Saves set as user set 1 named "Probe", activates it and returns what the user was told.
    std::string activate_as_user_set(NAD_Parameter_Set set)
    {
        std::snprintf(set.name, sizeof set.name, "Probe");
        if (!WKE_Directory_Exists((dram + "/NADS").c_str()))
            WKE_Make_Directory((dram + "/NADS").c_str());
        EXPECT_EQ(Save_User_NAD(1, &set), 0);
        NAD_Module_Reset();
        Read_NAD_List();
        Set_Active_NAD_Name("Probe");
        const int mode = MessageMode;
        Set_Message_Mode(1);
        testing::internal::CaptureStdout();
        EXPECT_EQ(Activate_NAD(), 1);
        const std::string said = testing::internal::GetCapturedStdout();
        Set_Message_Mode(mode);
        EXPECT_STREQ(Active_NAD_Name_or_Null(), "Probe");
        return said;
    }
};

struct Out_Of_Range_Case {
    const char *what;
    std::function<double *(NAD_Parameter_Set *)> member;
    double in_file;
    double built_in;      // the German annex's value, see the head of the file
    const char *message;  // what the warning says of it (code page 850)
};

const Out_Of_Range_Case kOutOfRange[] = {
    {"kmod", [](NAD_Parameter_Set *s) { return &s->ec5.kmod[0][1]; }, 99.0, 0.60,
     "kmod st\x84ndig, Nutzungsklasse 2: 99 liegt nicht im Bereich 0 < Wert <= 1.1, es gilt 0.6"},
    // The file keeps k_mod with two decimals: 1.11 is the first value above 1.1 it can hold.
    {"kmod just above 1.1", [](NAD_Parameter_Set *s) { return &s->ec5.kmod[0][1]; }, 1.11, 0.60,
     "kmod st\x84ndig, Nutzungsklasse 2: 1.11 liegt nicht im Bereich 0 < Wert <= 1.1, es gilt 0.6"},
    {"gamma_M glulam 0", [](NAD_Parameter_Set *s) { return &s->ec5.gamma_M_glulam; }, 0.0, 1.3,
     "\xC0M Brettschichtholz: 0 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1.3"},
    {"gamma_M glulam 0.13", [](NAD_Parameter_Set *s) { return &s->ec5.gamma_M_glulam; }, 0.13, 1.3,
     "\xC0M Brettschichtholz: 0.13 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1.3"},
    {"alpha_cc 1.2", [](NAD_Parameter_Set *s) { return &s->ec2.alpha_cc; }, 1.2, 0.85,
     "\xBA" "cc (EN 1992 3.1.6 (1)P): 1.2 liegt nicht im Bereich 0 < Wert <= 1, es gilt 0.85"},
    {"alpha_ct 0", [](NAD_Parameter_Set *s) { return &s->ec2.alpha_ct; }, 0.0, 0.85,
     "\xBA" "ct (EN 1992 3.1.6 (2)P): 0 liegt nicht im Bereich 0 < Wert <= 1, es gilt 0.85"},
    // EN 1993-1-5 5.1(2): eta 1.2 (DIN EN 1993-1-5/NA adopts it); a negative factor is none.
    {"eta negative", [](NAD_Parameter_Set *s) { return &s->ec3.ec3_8.eta; }, -2.0, 1.2,
     "\xC1 (EN 1993-1-5 5.1 (2)): -2 liegt nicht im Bereich 0 < Wert <= 10, es gilt 1.2"},
    // EN 1992-1-2 3.3.3(1): a factor between the two strain bounds, 0 to 1 (0.5 held).
    {"strain-bound factor", [](NAD_Parameter_Set *s) { return &s->ec2.eps_c_factor; }, -3.0, 0.5,
     "Faktor \xBE" "c (EN 1992-1-2 3.3.3 (1)): -3 liegt nicht im Bereich 0 <= Wert <= 1, es gilt 0.5"},
    {"gamma_M1 negative", [](NAD_Parameter_Set *s) { return &s->ec3.ec3_1.gamma_M1; }, -1.1, 1.1,
     "\xC0M1 st\x84ndig und vor\x81" "bergehend: -1.1 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1.1"},
    {"gamma_M0 0.5", [](NAD_Parameter_Set *s) { return &s->ec3.ec3_1.gamma_M0; }, 0.5, 1.0,
     "\xC0M0 st\x84ndig und vor\x81" "bergehend: 0.5 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1"},
    {"gamma_M2 accidental 0.8", [](NAD_Parameter_Set *s) { return &s->ec3.ec3_1.gamma_M2_acc; }, 0.8, 1.15,
     "\xC0M2 au\xe1" "ergew\x94hnlich: 0.8 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1.15"},
    {"gamma_Mf 0.9", [](NAD_Parameter_Set *s) { return &s->ec3.ec3_8.gamma_Mf[3]; }, 0.9, 1.35,
     "\xC0Mf (EN 1993-1-9 3 (7), Fall 4): 0.9 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1.35"},
    {"gamma_M solid negative", [](NAD_Parameter_Set *s) { return &s->ec5.gamma_M_solid; }, -1.3, 1.30,
     "\xC0M Vollholz: -1.3 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1.3"},
    // No annex sets a timber gamma_M below 1.0 (EN 1995-1-1 Table 2.3 recommends 1.0 to 1.3).
    {"gamma_M solid 0.99", [](NAD_Parameter_Set *s) { return &s->ec5.gamma_M_solid; }, 0.99, 1.30,
     "\xC0M Vollholz: 0.99 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1.3"},
    // EN 1995-1-1 Table 3.2's smallest k_def is 0.6 (solid timber, service class 1).
    {"kdef 0", [](NAD_Parameter_Set *s) { return &s->ec5.kdef[0]; }, 0.0, 0.6,
     "kdef Nutzungsklasse 1: 0 liegt nicht im Bereich 0.6 <= Wert <= 10, es gilt 0.6"},
    {"kdef negative", [](NAD_Parameter_Set *s) { return &s->ec5.kdef[2]; }, -0.1, 2.0,
     "kdef Nutzungsklasse 3: -0.1 liegt nicht im Bereich 0.6 <= Wert <= 10, es gilt 2"},
    {"psi0", [](NAD_Parameter_Set *s) { return &s->ec0.psi_building[0][0]; }, 1.5, 0.7,
     "Hochbau \xD2" "0 (Kategorie 1): 1.5 liegt nicht im Bereich 0 <= Wert <= 1, es gilt 0.7"},
    {"gamma_G,sup", [](NAD_Parameter_Set *s) { return &s->ec0.gamma_F_building[0][0][0]; }, -1.35, 1.35,
     "Hochbau \xC0" "F (Situation 1, Zeile 1, sup): -1.35 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1.35"},
    // A partial factor of an unfavourable action below 1 lessens the action (EN 1990 Table
    // A1.2(B): gamma_G,sup 1.35, A2.4(B): 1.35 for road traffic).
    {"gamma_G,sup 0.5", [](NAD_Parameter_Set *s) { return &s->ec0.gamma_F_building[0][0][0]; }, 0.5, 1.35,
     "Hochbau \xC0" "F (Situation 1, Zeile 1, sup): 0.5 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1.35"},
    {"gamma_Q,sup road bridge 0.9", [](NAD_Parameter_Set *s) { return &s->ec0.gamma_F_bridge[0][6][0]; }, 0.9, 1.35,
     "Br\x81" "cken \xC0" "F (Situation 1, Zeile 7, sup): 0.9 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1.35"},
    {"gamma_C", [](NAD_Parameter_Set *s) { return &s->ec2.gamma_c[0]; }, 0.0, 1.5,
     "\xC0" "C st\x84ndig und vor\x81" "bergehend: 0 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1.5"},
    // Half of gamma_C halves the safety of every concrete design; no annex goes below 1.0.
    {"gamma_C 0.5", [](NAD_Parameter_Set *s) { return &s->ec2.gamma_c[0]; }, 0.5, 1.5,
     "\xC0" "C st\x84ndig und vor\x81" "bergehend: 0.5 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1.5"},
    {"gamma_S accidental 0.9", [](NAD_Parameter_Set *s) { return &s->ec2.gamma_s[3]; }, 0.9, 1.0,
     "\xC0" "S au\xe1" "ergew\x94hnlich: 0.9 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1"},
    {"gamma_M,fi concrete 0.5", [](NAD_Parameter_Set *s) { return &s->ec2.gamma_M_fi; }, 0.5, 1.0,
     "\xC0" "M,fi (EN 1992-1-2 2.3 (2)P): 0.5 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1"},
    // DIN EN 1996-1-1/NA: gamma_M of masonry 1.5 (persistent and transient); EN 1999-1-1 6.1.3:
    // gamma_M1 1.10. Half of either halves the safety of the design.
    {"gamma_M masonry 0.5", [](NAD_Parameter_Set *s) { return &s->ec6.gamma_M_persistent; }, 0.5, 1.5,
     "\xC0M st\x84ndig und vor\x81" "bergehend: 0.5 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1.5"},
    {"gamma_M1 aluminium 0.9", [](NAD_Parameter_Set *s) { return &s->ec9.gamma_M1; }, 0.9, 1.1,
     "\xC0M1 Stabilit\x84tsversagen: 0.9 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1.1"},
    {"gamma_M0", [](NAD_Parameter_Set *s) { return &s->ec3.ec3_1.gamma_M0; }, 1e6, 1.0,
     "\xC0M0 st\x84ndig und vor\x81" "bergehend: 1000000 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1"},
};

// Each value out of range takes its built-in value and is named; the file's other values (here
// the German annex's gamma_M of LVL, 1.30 where EN 1995-1-1 recommends 1.2, and k_mod permanent
// in service class 1) are used as they stand.
TEST_F(SetValueRanges, AValueOutOfRangeTakesItsBuiltInValueAndIsNamed)
{
    const NAD_Parameter_Set german = german_set();
    for (const Out_Of_Range_Case &c : kOutOfRange) {
        SCOPED_TRACE(c.what);
        NAD_Parameter_Set set = german;
        *c.member(&set) = c.in_file;
        set.ec5.kmod[0][0] = 0.55;
        const std::string said = activate_as_user_set(set);
        NAD_Parameter_Set *active = Active_NAD_Set();
        EXPECT_NEAR(*c.member(active), c.built_in, 1e-12);
        EXPECT_DOUBLE_EQ(active->ec5.kmod[0][0], 0.55);
        EXPECT_DOUBLE_EQ(active->ec5.gamma_M_lvl, 1.30);
        EXPECT_NE(said.find("\"Probe\""), std::string::npos) << said;
        EXPECT_NE(said.find("NADS/1.NAD"), std::string::npos) << said;
        EXPECT_NE(said.find("nicht verwendet, es gelten die eingebauten Werte"), std::string::npos) << said;
        EXPECT_NE(said.find(c.message), std::string::npos) << said;
    }
}

// A copy of the recommended set takes EN's values for a value out of range (EN 1995-1-1 Table
// 2.3 glulam 1.25, EN 1992-1-1 3.1.6 alpha_cc 1.0, EN 1993-1-1 6.1 gamma_M1 1.0); a copy of the
// German set takes the German annex's, so that its f_cd of C30/37 is 0.85 x 30 / 1.5 = 17 N/mm2,
// not 20.
TEST_F(SetValueRanges, TheReplacementComesFromTheSetsOwnAnnex)
{
    Read_NAD_List();
    Set_Active_NAD_Name("EC-Standardparameter");
    ASSERT_EQ(Activate_NAD(), 1);
    const NAD_Parameter_Set standard = *Active_NAD_Set();
    const NAD_Parameter_Set german = german_set();
    const struct {
        const NAD_Parameter_Set *base;
        double glulam, alpha_cc, gamma_M1;
    } cases[] = {{&standard, 1.25, 1.0, 1.0}, {&german, 1.3, 0.85, 1.1}};
    for (const auto &c : cases) {
        NAD_Parameter_Set set = *c.base;
        set.ec5.gamma_M_glulam = 0.13;
        set.ec2.alpha_cc = 1.2;
        set.ec3.ec3_1.gamma_M1 = -1.1;
        activate_as_user_set(set);
        const NAD_Parameter_Set *active = Active_NAD_Set();
        SCOPED_TRACE(active->national_annex);
        EXPECT_DOUBLE_EQ(active->ec5.gamma_M_glulam, c.glulam);
        EXPECT_DOUBLE_EQ(active->ec2.alpha_cc, c.alpha_cc);
        EXPECT_DOUBLE_EQ(active->ec3.ec3_1.gamma_M1, c.gamma_M1);
        EXPECT_NEAR(30.0 * active->ec2.alpha_cc / active->ec2.gamma_c[0], c.alpha_cc == 1.0 ? 20.0 : 17.0, 1e-12);
    }
}

// A lower bound of cot theta above its upper one (3 above 1) is no range of strut inclinations:
// both take the annex's pair (DIN EN 1992-1-1/NA 6.2.3(2): 1.0 and 3.0; EN 1992-2 6.2.3(103) as
// recommended: 1.0 and 2.5), and the user is told.
TEST_F(SetValueRanges, CrossedStrutInclinationBoundsAreRefused)
{
    NAD_Parameter_Set set = german_set();
    set.ec2.cot_theta_min = 3.0;
    set.ec2.cot_theta_max = 1.0;
    set.ec2.br_cot_theta_min = 2.0;
    set.ec2.br_cot_theta_max = 1.5;
    const std::string said = activate_as_user_set(set);
    const NAD_Parameter_Set *active = Active_NAD_Set();
    EXPECT_DOUBLE_EQ(active->ec2.cot_theta_min, 1.0);
    EXPECT_DOUBLE_EQ(active->ec2.cot_theta_max, 3.0);
    EXPECT_DOUBLE_EQ(active->ec2.br_cot_theta_min, 1.0);
    EXPECT_DOUBLE_EQ(active->ec2.br_cot_theta_max, 2.5);
    EXPECT_NE(said.find("cot \xCA (EN 1992 6.2.3 (2)): untere Grenze 3 liegt \x81" "ber der oberen 1, es gelten 1 und 3"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("(103)): untere Grenze 2 liegt"), std::string::npos) << said;
}

// Values on the bounds of their ranges are values the parameter can be: used, nothing said. The
// same set entered twice (as it is, and saved and loaded) gives the same values.
TEST_F(SetValueRanges, ValuesOnTheBoundsAreUsedSilently)
{
    NAD_Parameter_Set set = german_set();
    set.ec5.kmod[4][2] = 1.1;            // (0, 1.1]
    set.ec5.kdef[0] = 0.6;               // [0.6, 10]
    set.ec5.gamma_M_accidental = 1.0;    // [1, 10]
    set.ec0.psi_building[0][0] = 0.0;    // [0, 1]
    set.ec0.psi_building[0][1] = 1.0;
    set.ec0.gamma_F_building[0][0][1] = 0.0;  // a favourable load
    set.ec0.gamma_F_building[0][5][0] = 0.0;  // the accidental action outside its situation
    set.ec2.gamma_c[3] = 1.0;            // [1, 10]
    set.ec3.ec3_1.gamma_M1 = 1.0;
    set.ec5.w_limit[0][0] = 1.0;         // [1, 999]
    set.ec5.w_limit[0][1] = 999.0;
    set.ec5.kshape_max = 1.0;            // [1, 10]
    const std::string said = activate_as_user_set(set);
    EXPECT_EQ(said.find("eingebauten Werte"), std::string::npos) << said;
    const NAD_Parameter_Set *active = Active_NAD_Set();
    EXPECT_EQ(active->ec5.kmod[4][2], 1.1);
    EXPECT_EQ(active->ec5.kdef[0], 0.6);
    EXPECT_EQ(active->ec5.gamma_M_accidental, 1.0);
    EXPECT_EQ(active->ec0.psi_building[0][0], 0.0);
    EXPECT_EQ(active->ec0.psi_building[0][1], 1.0);
    EXPECT_EQ(active->ec0.gamma_F_building[0][0][1], 0.0);
    EXPECT_EQ(active->ec0.gamma_F_building[0][5][0], 0.0);
    EXPECT_EQ(active->ec2.gamma_c[3], 1.0);
    EXPECT_EQ(active->ec3.ec3_1.gamma_M1, 1.0);
    EXPECT_EQ(active->ec5.w_limit[0][0], 1.0);
    EXPECT_EQ(active->ec5.w_limit[0][1], 999.0);
    EXPECT_EQ(active->ec5.kshape_max, 1.0);
}

// The ranges refuse no value the program itself starts from or ships: the built-in values of
// both kinds, and both shipped sets, lie inside every range.
TEST_F(SetValueRanges, NoBuiltInOrShippedValueIsOutOfRange)
{
    for (const char *name : {"EC-Standardparameter", "Deutschland"}) {
        SCOPED_TRACE(name);
        NAD_Module_Reset();
        Read_NAD_List();
        Set_Active_NAD_Name(name);
        const int mode = MessageMode;
        Set_Message_Mode(1);
        testing::internal::CaptureStdout();
        EXPECT_EQ(Activate_NAD(), 1);
        const std::string said = testing::internal::GetCapturedStdout();
        Set_Message_Mode(mode);
        EXPECT_EQ(said, "");
        for (const NAD_Value_Rule &rule : NAD_Value_Rules(Active_NAD_Set()))
            EXPECT_TRUE(NAD_In_Range(*rule.value, rule.range)) << rule.name << " = " << *rule.value;
    }
    NAD_Parameter_Set reset{};
    Reset_NAD_Parameter_Set(&reset);
    NAD_Parameter_Set national = reset;
    Init_NAD_EC3_National(&national.ec3);
    Init_NAD_EC6_National(&national.ec6);
    Init_NAD_EC9_National(&national.ec9);
    Init_NAD_EC2_for_Standard(0, &national.ec2);
    for (NAD_Parameter_Set *s : {&reset, &national})
        for (const NAD_Value_Rule &rule : NAD_Value_Rules(s))
            EXPECT_TRUE(NAD_In_Range(*rule.value, rule.range)) << rule.name << " = " << *rule.value;
}

// The ranges are those of what each member holds: covers in cm (EN 1992-1-1 Table 4.4N tops at
// 55 mm; 99 cm or a 1 m allowance is a unit slip), the coefficients alpha of 3.1.6 reduce a
// strength (0 < alpha <= 1; 0.8 to 1.0 in the note to 3.1.6(1)P), and of a railway bridge's
// psi only psi1 may be negative (the mark of the factor a, EN 1990 A2 Table A2.3); psi0 and psi2
// are combination factors between 0 and 1. A partial factor of a resistance is at least 1.0
// (EN 1992-1-1 Table 2.1N: 1.5, 1.15, accidental 1.2 and 1.0; EN 1993-1-1 6.1: gamma_M0 1.00;
// EN 1993-1-9 Table 3.1: gamma_Mf 1.00 to 1.35), and so is gamma_F,sup of an action that its
// situation holds (EN 1990 Tables A1.2(B) and A2.4(B): 1.35 and 1.5, 1.0 accidental); gamma_F,inf
// of a favourable action may be below (0.9 for equilibrium, Table A1.2(A); 0 for a variable
// action), and so may gamma_F,sup of an action its situation does not hold (0).
TEST(NadRangeCheck, EachMemberHasTheRangeOfWhatItHolds)
{
    NAD_Parameter_Set set{};
    Reset_NAD_Parameter_Set(&set);
    const std::vector<NAD_Value_Rule> rules = NAD_Value_Rules(&set);
    auto rule_of = [&](const double *v) -> const NAD_Value_Rule * {
        for (const NAD_Value_Rule &r : rules)
            if (r.value == v) return &r;
        return nullptr;
    };
    struct Case {
        const char *what;
        const double *member;
        double value;
        bool accepted;
    } cases[] = {
        {"c_min,dur 5.5 cm", &set.ec2.cmin_dur[5], 5.5, true},
        {"c_min,dur 99 cm", &set.ec2.cmin_dur[5], 99.0, false},
        {"Delta c_dur,gamma 1 m", &set.ec2.dc_dur_gamma[0], 100.0, false},
        {"Delta c_dev 1 cm", &set.ec2.dc_dev, 1.0, true},
        {"Delta c_dev 15 cm", &set.ec2.dc_dev, 15.0, false},
        {"alpha_cc 1.0", &set.ec2.alpha_cc, 1.0, true},
        {"alpha_cc 0.85", &set.ec2.alpha_cc, 0.85, true},
        {"alpha_cc 0", &set.ec2.alpha_cc, 0.0, false},
        {"alpha_cc 10", &set.ec2.alpha_cc, 10.0, false},
        {"alpha_ct 1.5", &set.ec2.alpha_ct, 1.5, false},
        {"alpha_cc bridges 10", &set.ec2.br_alpha_cc, 10.0, false},
        {"rail psi1 -0.1 (factor a)", &set.ec0.psi_rail_bridge[0][1], -0.1, true},
        {"rail psi0 -0.1", &set.ec0.psi_rail_bridge[0][0], -0.1, false},
        {"rail psi2 -0.5", &set.ec0.psi_rail_bridge[8][2], -0.5, false},
        {"rail psi0 0.8", &set.ec0.psi_rail_bridge[0][0], 0.8, true},
        {"gamma_C 0.99", &set.ec2.gamma_c[0], 0.99, false},
        {"gamma_C second set 0.5", &set.ec2.gamma_c_2[1], 0.5, false},
        {"gamma_S accidental 1.0", &set.ec2.gamma_s[3], 1.0, true},
        {"gamma_S SLS 0.8", &set.ec2.gamma_s_sls, 0.8, false},
        {"gamma_cE 0.6", &set.ec2.gamma_cE, 0.6, false},
        {"gamma_F,fat 0.8", &set.ec2.gamma_F_fat, 0.8, false},
        {"gamma_M0 1.0", &set.ec3.ec3_1.gamma_M0, 1.0, true},
        {"gamma_M0 0.99", &set.ec3.ec3_1.gamma_M0, 0.99, false},
        {"gamma_M,fi steel 0.9", &set.ec3.ec3_1.gamma_M_fi, 0.9, false},
        {"gamma_M6,ser 1.0", &set.ec3.ec3_8.gamma_M6_ser, 1.0, true},
        {"gamma_M7 0.5", &set.ec3.ec3_8.gamma_M7, 0.5, false},
        {"gamma_Mf 0.9", &set.ec3.ec3_8.gamma_Mf[0], 0.9, false},
        {"gamma_M,ser crane 0.5", &set.ec3.ec3_8.gamma_M_ser_crane, 0.5, false},
        {"gamma_M timber accidental 1.0", &set.ec5.gamma_M_accidental, 1.0, true},
        {"gamma_M aluminium welds 0.9", &set.ec9.gamma_Mw, 0.9, false},
        {"gamma_G,sup 0.5", &set.ec0.gamma_F_building[0][0][0], 0.5, false},
        {"gamma_Q,sup 0", &set.ec0.gamma_F_building[0][1][0], 0.0, false},
        {"gamma_G,inf 0.9", &set.ec0.gamma_F_building[0][0][1], 0.9, true},
        {"gamma_Q,inf 0", &set.ec0.gamma_F_building[0][1][1], 0.0, true},
        {"accidental action, persistent, sup 0", &set.ec0.gamma_F_building[0][5][0], 0.0, true},
        {"accidental action, accidental, sup 0.5", &set.ec0.gamma_F_building[1][5][0], 0.5, false},
        {"seismic action, seismic, sup 0.5", &set.ec0.gamma_F_building[2][6][0], 0.5, false},
        {"seismic action, serviceability, sup 0", &set.ec0.gamma_F_building[3][6][0], 0.0, true},
        {"bridge road traffic sup 0.9", &set.ec0.gamma_F_bridge[0][6][0], 0.9, false},
        {"bridge accidental action, persistent, sup 0", &set.ec0.gamma_F_bridge[0][13][0], 0.0, true},
        {"bridge seismic action, seismic, sup 0.5", &set.ec0.gamma_F_bridge[2][14][0], 0.5, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const NAD_Value_Rule *r = rule_of(c.member);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(NAD_In_Range(c.value, r->range) != 0, c.accepted) << NAD_Range_Text(r->range);
    }
}

// A set whose values each lie in a range but contradict the standard's order: the k_mod row of
// service class 2 reversed, "1.10 0.90 0.80 0.70 0.60" (permanent above instantaneous, where
// EN 1995-1-1 Table 3.1 rises as the load gets shorter), k_def 0 in every class (Table 3.2's
// smallest value is 0.6) and gamma_M of solid timber below 1.0 (0.0001 is written as 0.00; no
// annex goes below 1.0). Each such value takes the built-in value (the German set's: k_mod of
// service class 2 0.6, 0.7, 0.8, 0.9, 1.1; k_def 0.6, 0.8, 2.0; gamma_M 1.3, Table 2.3 and the
// annex alike) and is named. A class in order, also one with equal neighbours, is used as it
// stands, silently.
TEST_F(SetValueRanges, ValuesAgainstTheStandardsOrderTakeTheirBuiltInValues)
{
    const NAD_Parameter_Set german = german_set();
    NAD_Parameter_Set set = german;
    const double reversed[5] = {1.10, 0.90, 0.80, 0.70, 0.60};
    for (int d = 0; d < 5; ++d)
        set.ec5.kmod[d][1] = reversed[d];
    set.ec5.kmod[1][0] = set.ec5.kmod[2][0] = 0.8;  // class 1: 0.6 0.8 0.8 0.9 1.1, in order
    std::string said = activate_as_user_set(set);
    const NAD_Parameter_Set *active = Active_NAD_Set();
    const double built_in_class_2[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
    for (int d = 0; d < 5; ++d) {
        EXPECT_DOUBLE_EQ(active->ec5.kmod[d][1], built_in_class_2[d]) << d;
        EXPECT_DOUBLE_EQ(active->ec5.kmod[d][1], german.ec5.kmod[d][1]) << d;
    }
    EXPECT_DOUBLE_EQ(active->ec5.kmod[1][0], 0.8);
    EXPECT_DOUBLE_EQ(active->ec5.kmod[2][0], 0.8);
    EXPECT_NE(said.find("kmod Nutzungsklasse 2: 1.1 0.9 0.8 0.7 0.6 f\x84llt mit k\x81rzerer Lasteinwirkung "
                        "(EN 1995-1-1 Tab. 3.1), es gilt 0.6 0.7 0.8 0.9 1.1"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("Nutzungsklasse 1"), std::string::npos) << said;

    set = german;
    for (double &k : set.ec5.kdef)
        k = 0.0;
    set.ec5.gamma_M_solid = 0.0001;
    said = activate_as_user_set(set);
    active = Active_NAD_Set();
    const double built_in_kdef[3] = {0.6, 0.8, 2.0};
    for (int c = 0; c < 3; ++c)
        EXPECT_DOUBLE_EQ(active->ec5.kdef[c], built_in_kdef[c]) << c;
    EXPECT_DOUBLE_EQ(active->ec5.gamma_M_solid, 1.3);
    for (const char *line : {"\xC0M Vollholz: 0.0001 liegt nicht im Bereich 1 <= Wert <= 10, es gilt 1.3",
                             "kdef Nutzungsklasse 1: 0 liegt nicht im Bereich 0.6 <= Wert <= 10, es gilt 0.6"})
        EXPECT_NE(said.find(line), std::string::npos) << line << "\n" << said;
}

// The check itself: a value that is no number is never in range, whatever the range; the bounds
// are where the ranges say.
TEST(NadRangeCheck, NonFiniteValuesAndBounds)
{
    for (const NAD_Range r : {NAD_PARTIAL_FACTOR, NAD_FACTOR, NAD_RAIL_COMBINATION_FACTOR, NAD_KMOD}) {
        EXPECT_FALSE(NAD_In_Range(std::nan(""), r));
        EXPECT_FALSE(NAD_In_Range(HUGE_VAL, r));
        EXPECT_FALSE(NAD_In_Range(-HUGE_VAL, r));
    }
    EXPECT_FALSE(NAD_In_Range(0.0, NAD_PARTIAL_FACTOR));
    EXPECT_FALSE(NAD_In_Range(1.0 - 1e-9, NAD_PARTIAL_FACTOR));
    EXPECT_TRUE(NAD_In_Range(1.0, NAD_PARTIAL_FACTOR));
    EXPECT_TRUE(NAD_In_Range(0.0, NAD_FACTOR));
    EXPECT_TRUE(NAD_In_Range(-1.0, NAD_RAIL_COMBINATION_FACTOR));
    EXPECT_FALSE(NAD_In_Range(-1.0, NAD_COMBINATION_FACTOR));
    EXPECT_EQ(NAD_Range_Text(NAD_KMOD), "0 < Wert <= 1.1");
    EXPECT_EQ(NAD_Range_Text(NAD_SPAN_DIVISOR), "1 <= Wert <= 999");
}

}  // namespace nadvalueranges
