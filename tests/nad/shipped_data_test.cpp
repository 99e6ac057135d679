// The national-annex files the program ships (data/NAD) are produced here from public values,
// through the record writers: with DECK61_REGENERATE=1 in the environment the test writes them,
// otherwise it checks that the shipped files are exactly what the values below give and that the
// program reads them back as they were meant.

#include "nad/nadset.h"
#include "nad_test_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace shipped_data_test {

using nadtest::read_file;
using nadtest::written;

namespace {

void name_set(NAD_Parameter_Set &s, int flag, const char *name, int national)
{
    s.flag_index = flag;
    s.user_defined = 0;
    s.national_annex = national;
    std::strncpy(s.name, name, sizeof s.name - 1);
    s.name[sizeof s.name - 1] = '\0';
}

// Recommended values of the Eurocodes: the defaults of every record.
NAD_Parameter_Set standard_set()
{
    NAD_Parameter_Set s{};
    Reset_NAD_Parameter_Set(&s);
    name_set(s, 19, "EC-Standardparameter", 0);
    return s;
}

// German national values: the library's own source of them (Init_NAD_Annex_Parts with the
// national flag; each record's national initialiser names the clauses of DIN EN 1990/NA,
// 1992-1-1/NA, 1993-1-1/NA, 1995-1-1/NA, 1996-1-1/NA and 1999-1-1/NA it takes its values from).
// The shipped file is made from it, so the file, a block an old set lacks and the replacement of
// a value out of range agree.
NAD_Parameter_Set germany_set()
{
    NAD_Parameter_Set s{};
    Reset_NAD_Parameter_Set(&s);
    name_set(s, 18, "Deutschland", 1);
    Init_NAD_Annex_Parts(&s, 1);
    return s;
}

// The same German values written out by hand from the annexes, independent of the library's
// national initialisers: the library's source must give exactly these.
// German national values. Sources (all public national annexes and their commentaries):
//   EN 1990:  DIN EN 1990/NA:2010-12, Tab. NA.A.1.1 (psi) and NA.A.1.2(B) (gamma_G 1.35/1.0,
//             gamma_Q 1.5/0): equal to the recommended values kept in the record. The bridge
//             tables (DIN EN 1990/NA/A1) are not reproduced: the recommended values of EN 1990
//             Tables A2.1 to A2.5 kept (the federal road administration's ARS 22/2012 amends
//             DIN EN 1990 Table A2.1 itself, which says that table is the one in force).
//             psi2E of snow (0.5 below and above 1000 m) is kept as shipped: no public source
//             of a German value was found, and it is not the recommended psi2.
//   EN 1992:  DIN EN 1992-1-1/NA:2013-04: NDP 6.2.3(3) nu_1 = 0.75 nu_2 (the factor 0.75 held);
//             NDP 9.6.2(1) A_s,vmin = 0.0015 A_c; 2.4.2.4 gamma_c 1.5 / 1.3 (accidental), gamma_s 1.15 /
//             1.0; 3.1.6 alpha_cc 0.85, alpha_ct 0.85; 4.4.1.2 Tab. 4.4DE c_min,dur (reinforcing
//             steel) 10/10/20/20/25/40 mm; 4.4.1.3 Delta c_dev 15 mm; 5.8.3.1 lambda_lim 16/sqrt(n);
//             6.2.2 C_Rd,c 0.15/gamma_c, k1 0.12; 6.2.3 cot theta 1.0 .. 3.0; 6.2.5 c, mu, nu of
//             the interface kinds; 11.3.5 alpha_lcc = alpha_lct 0.75; 12.3.1 alpha_cc,pl =
//             alpha_ct,pl 0.70; 6.2.4(4) cot theta_f 1.0 (tension flange), 1.2 (compression
//             flange), the annex's simplified values. Everything else: recommended values kept,
//             except the bridges' k5 of 7.2(5), kept at 0.65 as shipped (no public source of a
//             German value was found; EN recommends 0.75).
//   EN 1992:  also 5.5(4) k1 0.64, k2 0.8, k3 0.72, k4 0.8 (fixed values) and 9.5.2(2)
//             A_s,min = 0.15 |N_Ed|/f_yd without a bound by A_c (the built-in national table).
//   EN 1993:  the national values of the EC3 records (DIN EN 1993-1-1/NA: gamma_M1 1.1,
//             accidental gamma_M2 1.15; NDP 5.3.2(3): e0/L for elastic analysis per Tab. NA.2,
//             for plastic analysis the recommended values of EN 1993-1-1 Tab. 5.1).
//   EN 1995:  DIN EN 1995-1-1/NA:2013-08: Tab. NA.2 gamma_M 1.3 for timber (glulam included),
//             wood-based materials and connections, 1.25 punched metal plates, 1.0 accidental;
//             Tab. 3.1 k_mod and 3.2 k_def as EN 1995-1-1; Tab. NA.13 deflection limits l/300,
//             l/200, l/300 (cantilever l/150, l/100, l/150); NCI 6.1.7 k_cr = 2.0/f_v,k
//             (softwood), 2.5/f_v,k (glulam); NCI 6.1.8 k_shape = min(1 + 0.05 h/b; 1.3); the
//             NA rules switched on. The factor of the complementary rule to 6.3.3(2) is not
//             given here: 1.0 kept.
//   EN 1996:  DIN EN 1996-1-1/NA: gamma_M 1.5, accidental 1.3 (the national record values).
//   EN 1999:  DIN EN 1999-1-1/NA: the recommended partial factors apply (national record).
NAD_Parameter_Set germany_by_hand()
{
    NAD_Parameter_Set s{};
    Reset_NAD_Parameter_Set(&s);
    name_set(s, 18, "Deutschland", 1);

    NAD_EC2_Parameters &c = s.ec2;
    Init_NAD_EC2_for_Standard(0, &c);
    c.national_annex = 1;
    c.alpha_ct = 0.85;
    c.alpha_cc_pl = 0.7;
    c.alpha_ct_pl = 0.7;
    c.alpha_lcc = 0.75;
    c.alpha_lct = 0.75;
    c.C_Rd_c = 0.15;
    c.k1_shear = 0.12;
    c.cot_theta_max = 3.0;
    c.cot_theta_f_tension = 1.0;
    c.cot_theta_f_compression = 1.2;
    c.br_k5_stress = 0.65;
    c.dc_dev = 1.5;
    c.nu_1 = 0.75;
    c.As_vmin_wall = 0.0015;
    static const double cmin[12] = {0, 1.0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0};
    std::memcpy(c.cmin_dur, cmin, sizeof cmin);
    c.k_hsc_section = 1.0;  // the high-strength fire factors of the national set
    c.k_m_hsc = 1.0;

    Init_NAD_EC3_National(&s.ec3);

    s.ec0.psi_building[6][3] = 0.5;  // snow, psi2E as shipped
    s.ec0.psi_building[7][3] = 0.5;

    NAD_EC5_Parameters &t = s.ec5;
    t.national_annex = 1;
    t.table_NA1 = 1;
    t.NA11_penetration = 1;
    t.gamma_M_glulam = 1.3;
    t.gamma_M_lvl = 1.3;
    t.table_NA4 = 1;
    t.table_NA15 = 1;
    t.threaded_rods = 1;
    t.ltb_national = 1;
    t.fastener_simplified = 1;
    t.kcr_rule = 2;
    t.wnet_combination = 2;
    t.wall_reduction_NA20 = 1;
    t.wall_increase_NA21 = 1;
    t.tension_reduction_NA816 = 1;
    t.bolt_hole_NA7 = 1;
    t.kshape_factor = 0.05;
    t.kshape_max = 1.3;

    Init_NAD_EC6_National(&s.ec6);
    Init_NAD_EC9_National(&s.ec9);
    return s;
}

// Wind and snow tables. Table 1: wind zones of DIN EN 1991-1-4/NA, Tab. NA.A.1 (v_b,0 in m/s,
// q_b,0 in kN/m2); table 2: simplified velocity pressures of Tab. NA.B.3 in kN/m2 (rows: zone 1
// inland, zone 2 inland and coast, zone 3 inland and coast, zone 4 inland, coast and islands;
// columns h <= 10 m, 10 < h <= 18 m, 18 < h <= 25 m; Tab. NA.B.3 gives the North Sea islands no
// value above 10 m, the annex's (NA.B.1) to (NA.B.8) hold there: the row's 1.70 and 1.85 are no
// value of the table, kept as shipped and unconfirmed); table 3: snow zones of DIN EN 1991-1-3/NA,
// s_k = a + b ((A + 140) / 760)^2 >= min, columns a, b, min, factor (zones 1, 1a, 2, 2a, 3).
// DIN 1055-4:2005-03 and DIN 1055-5:2005-07 give the same zone values.
const char LAYOUT[] =
    "Tabellen der Wind- und Schneelasten (Layout)\n"
    "#TAB1\nWindzonen\nv_b,0 [m/s]  q_b,0 [kN/m\xFD]\n0 0 10 10\n0 0 10 10\n2 4 WINDZONE\n"
    "#TAB2\nGeschwindigkeitsdruck vereinfacht\nq [kN/m\xFD] h<=10 m, h<=18 m, h<=25 m\n"
    "0 0 10 10\n0 0 10 10\n3 8 QVEREINF\n"
    "#TAB3\nSchneelastzonen\ns_k = a + b ((A+140)/760)\xFD >= min\n0 0 10 10\n0 0 10 10\n"
    "4 5 SCHNEEZONE\n";

std::string table_block(const char *name)
{
    std::string b = std::string("#NAD\n") + name + "\n2\n\n~DATA\n1 2 2\n\n";
    b += "~TAB1\nDIN EN 1991-1-4/NA, Tab. NA.A.1\n"
         " 22.500  0.320\n 25.000  0.390\n 27.500  0.470\n 30.000  0.560\n\n";
    b += "~TAB2\nDIN EN 1991-1-4/NA, Tab. NA.B.3\n"
         "  0.500  0.650  0.750\n  0.650  0.800  0.900\n  0.850  1.000  1.100\n"
         "  0.800  0.950  1.100\n  1.050  1.200  1.300\n  0.950  1.150  1.300\n"
         "  1.250  1.400  1.550\n  1.400  1.700  1.850\n\n";
    b += "~TAB3\nDIN EN 1991-1-3/NA, 4.1\n"
         "  0.190  0.910  0.650  1.000\n  0.190  0.910  0.810  1.250\n"
         "  0.250  1.910  0.850  1.000\n  0.250  1.910  1.060  1.250\n"
         "  0.310  2.910  1.100  1.000\n\n";
    b += "~TAB99\n 10 0 0 0 0 0 0 0 0 0 0 0\n\n";
    return b;
}

std::string values_file()
{
    // The recommended set has no national zones: only the data flags and options.
    return "#NAD\nEC-Standardparameter\n1\n\n~DATA\n1 2 2\n\n~TAB99\n 10 0 0 0 0 0 0 0 0 0 0 0\n\n" +
           table_block("Deutschland") + table_block("DIN 1055-(4+5)");
}

const char REGISTRATION[] =
    "Anmeldung des Programms bei den nationalen Anwendungsdokumenten\n"
    "#NADS 32\n"
    "#NAME\n\xAE" "DECK61\xAF\n"
    "#SERVICE\n\xAE" "Holzbalkendecken\xAF\n";

// The text of a set file as the program writes it (CR LF line ends).
std::string set_file(const NAD_Parameter_Set &s)
{
    std::string lf = written([&](FILE *f) { Write_NAD_File(f, &s); });
    std::string crlf;
    for (char ch : lf) {
        if (ch == '\n')
            crlf += '\r';
        crlf += ch;
    }
    return crlf;
}

std::string crlf(const std::string &lf)
{
    std::string out;
    for (char ch : lf) {
        if (ch == '\n')
            out += '\r';
        out += ch;
    }
    return out;
}

TEST(ShippedData, TheLibrarysGermanValuesAreThoseOfTheAnnexes)
{
    EXPECT_EQ(set_file(germany_set()), set_file(germany_by_hand()));
}

TEST(ShippedData, FilesAreThoseOfThePublicValues)
{
    const std::string dir = std::string(DECK61_SOURCE_DIR) + "/data";
    NAD_Parameter_Set standard = standard_set(), germany = germany_set();
    const std::pair<std::string, std::string> files[] = {
        {dir + "/NAD/Standard.NAD", set_file(standard)},
        {dir + "/NAD/Deutschland.NAD", set_file(germany)},
        {dir + "/NAD/WUSL-Tabs.def", crlf(LAYOUT)},
        {dir + "/NAD/WUSL-Tabs.val", crlf(values_file())},
        {dir + "/programs/DECK61/APP0061.DEF", crlf(REGISTRATION)},
    };
    const char *regenerate = std::getenv("DECK61_REGENERATE");
    for (const auto &f : files) {
        if (regenerate && std::strcmp(regenerate, "1") == 0)
            nadtest::write_file(f.first, f.second);
        EXPECT_EQ(read_file(f.first), f.second) << f.first;
    }
}

// The recommended values of the standards that the sets hold, each against its public source;
// the German set keeps the bridge partial factors of EN 1990 A2 (see germany_set()).
TEST(ShippedData, RecommendedValuesOfTheStandards)
{
    const NAD_Parameter_Set standard = standard_set(), germany = germany_set();
    enum { PRESTRESS_LIN = 1, PRESTRESS_NONLIN = 2, PRESTRESS_LOCAL = 3, SETTLE_LIN = 4, SETTLE_NONLIN = 5,
           ROAD = 6, PEDESTRIAN = 7, RAIL = 8, RAIL_16_17 = 9, VARIABLE = 10, ACCIDENTAL = 13, EARTHQUAKE = 14 };
    struct Value {
        const char *source;
        double standard_set, german_set;
        double (*get)(const NAD_Parameter_Set &);
    } values[] = {
        {"EN 1990 A2 Table A2.4(B): gamma_Q road traffic", 1.35, 1.35,
         [](const NAD_Parameter_Set &s) { return s.ec0.gamma_F_bridge[EC0_PERSISTENT][ROAD][0]; }},
        {"EN 1990 A2 Table A2.4(B): gamma_Q pedestrian traffic", 1.35, 1.35,
         [](const NAD_Parameter_Set &s) { return s.ec0.gamma_F_bridge[EC0_PERSISTENT][PEDESTRIAN][0]; }},
        {"EN 1990 A2 Table A2.4(B): gamma_Q rail traffic, groups 11-31", 1.45, 1.45,
         [](const NAD_Parameter_Set &s) { return s.ec0.gamma_F_bridge[EC0_PERSISTENT][RAIL][0]; }},
        {"EN 1990 A2 Table A2.4(B): gamma_Q groups 16, 17, SW/2", 1.20, 1.20,
         [](const NAD_Parameter_Set &s) { return s.ec0.gamma_F_bridge[EC0_PERSISTENT][RAIL_16_17][0]; }},
        {"EN 1990 A2 Table A2.4(B): gamma_Q other variable actions", 1.50, 1.50,
         [](const NAD_Parameter_Set &s) { return s.ec0.gamma_F_bridge[EC0_PERSISTENT][VARIABLE][0]; }},
        {"EN 1990 A2 Table A2.4(B) note: gamma_Gset linear analysis", 1.20, 1.20,
         [](const NAD_Parameter_Set &s) { return s.ec0.gamma_F_bridge[EC0_PERSISTENT][SETTLE_LIN][0]; }},
        {"EN 1990 A2 Table A2.4(B) note: gamma_Gset non-linear analysis", 1.35, 1.35,
         [](const NAD_Parameter_Set &s) { return s.ec0.gamma_F_bridge[EC0_PERSISTENT][SETTLE_NONLIN][0]; }},
        {"EN 1992-1-1 2.4.2.2(1): gamma_P,fav", 1.0, 1.0,
         [](const NAD_Parameter_Set &s) { return s.ec0.gamma_F_bridge[EC0_PERSISTENT][PRESTRESS_LIN][0]; }},
        {"EN 1992-1-1 2.4.2.2(2): gamma_P,unfav, stability / non-linear analysis", 1.3, 1.3,
         [](const NAD_Parameter_Set &s) { return s.ec0.gamma_F_bridge[EC0_PERSISTENT][PRESTRESS_NONLIN][0]; }},
        {"EN 1992-1-1 2.4.2.2(3): gamma_P,unfav, local effects", 1.2, 1.2,
         [](const NAD_Parameter_Set &s) { return s.ec0.gamma_F_bridge[EC0_PERSISTENT][PRESTRESS_LOCAL][0]; }},
        {"EN 1990 A2 Table A2.5: A_d in the accidental situation", 1.0, 1.0,
         [](const NAD_Parameter_Set &s) { return s.ec0.gamma_F_bridge[EC0_ACCIDENTAL][ACCIDENTAL][0]; }},
        {"EN 1990 A2 Table A2.5: A_d in the accidental situation (inf)", 1.0, 1.0,
         [](const NAD_Parameter_Set &s) { return s.ec0.gamma_F_bridge[EC0_ACCIDENTAL][ACCIDENTAL][1]; }},
        {"EN 1990 A2 Table A2.5: A_Ed in the seismic situation", 1.0, 1.0,
         [](const NAD_Parameter_Set &s) { return s.ec0.gamma_F_bridge[EC0_EARTHQUAKE][EARTHQUAKE][0]; }},
        {"EN 1990 Table A1.1 / (6.12b): psi2E = psi2, snow H <= 1000 m", 0.0, 0.5,
         [](const NAD_Parameter_Set &s) { return s.ec0.psi_building[6][3]; }},
        {"EN 1990 Table A1.1 / (6.12b): psi2E = psi2, snow H > 1000 m", 0.2, 0.5,
         [](const NAD_Parameter_Set &s) { return s.ec0.psi_building[7][3]; }},
        {"EN 1992-1-1 6.2.4(4): cot theta_f <= 1.25, tension flange (DIN EN 1992-1-1/NA: 1.0)", 1.25, 1.0,
         [](const NAD_Parameter_Set &s) { return s.ec2.cot_theta_f_tension; }},
        {"EN 1992-1-1 6.2.4(4): cot theta_f <= 2.0, compression flange (DIN EN 1992-1-1/NA: 1.2)", 2.0, 1.2,
         [](const NAD_Parameter_Set &s) { return s.ec2.cot_theta_f_compression; }},
        {"EN 1992-1-1 7.2(5): k5 = 0.75 (German value kept as shipped)", 0.75, 0.65,
         [](const NAD_Parameter_Set &s) { return s.ec2.br_k5_stress; }},
    };
    for (const Value &v : values) {
        SCOPED_TRACE(v.source);
        EXPECT_DOUBLE_EQ(v.get(standard), v.standard_set);
        EXPECT_DOUBLE_EQ(v.get(germany), v.german_set);
    }
    // psi2E equals psi2 in every row of the recommended set ((6.12b) of EN 1990).
    for (int row = 0; row < 12; ++row)
        EXPECT_DOUBLE_EQ(standard.ec0.psi_building[row][3], standard.ec0.psi_building[row][2]) << row;
    // The building and bridge tables agree on the two actions of their own situations.
    EXPECT_DOUBLE_EQ(standard.ec0.gamma_F_building[EC0_ACCIDENTAL][5][0], 1.0);
    EXPECT_DOUBLE_EQ(standard.ec0.gamma_F_building[EC0_EARTHQUAKE][6][0], 1.0);
}

class ShippedSets : public nadtest::Env {};

TEST_F(ShippedSets, GermanSetLoadsWithItsTablesAndNationalValues)
{
    const std::string src = std::string(DECK61_SOURCE_DIR) + "/data/NAD/";
    for (const char *f : {"Standard.NAD", "Deutschland.NAD", "WUSL-Tabs.def", "WUSL-Tabs.val"})
        nadtest::write_file(data + "/NAD/" + f, read_file(src + f));
    NAD_EC5_Parameters *ec5 = Get_NAD_EC5_Parameters();
    NAD_Parameter_Set *set = Active_NAD_Set();
    EXPECT_STREQ(set->name, "Deutschland");
    EXPECT_EQ(ec5->national_annex, 1);
    EXPECT_EQ(ec5->version, 17);
    EXPECT_DOUBLE_EQ(ec5->gamma_M_solid, 1.3);
    EXPECT_DOUBLE_EQ(ec5->gamma_M_lvl, 1.3);
    EXPECT_EQ(ec5->kcr_rule, 2);
    EXPECT_DOUBLE_EQ(ec5->kmod[2][2], 0.65);  // medium-term, service class 3: EN 1995-1-1 Tab. 3.1
    EXPECT_DOUBLE_EQ(set->ec2.gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(set->ec2.cmin_dur[5], 2.5);
    EXPECT_DOUBLE_EQ(set->ec3.ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(set->ec6.gamma_M_accidental, 1.3);
    NAD_EC1_Tables *t = Get_NAD_EC1_Tables();
    ASSERT_NE(t->tables[1], nullptr);
    // Zone 4 coast, h <= 25 m: 1.55 (Table NA.B.3). (The islands' row holds a value of the table
    // only up to 10 m, see data/NAD/SOURCES.md.)
    EXPECT_DOUBLE_EQ(t->tables[1]->values[2 + 6 * 3], 1.55);
    EXPECT_DOUBLE_EQ(t->tables[1]->values[0 + 7 * 3], 1.40);
    // Snow zone 2 at A = 620 m: 0.25 + 1.91 ((620 + 140) / 760)^2 = 2.16 kN/m2.
    const double *z2 = &t->tables[2]->values[2 * 4];
    EXPECT_NEAR(z2[0] + z2[1] * 1.0, 2.16, 1e-12);
    Set_Active_NAD_Name("EC-Standardparameter");
    EXPECT_EQ(Activate_NAD(), 1);
    EXPECT_EQ(set->national_annex, 0);
    EXPECT_DOUBLE_EQ(ec5->gamma_M_lvl, 1.2);  // EN 1995-1-1 Table 2.3
    EXPECT_EQ(t->tables[1]->filled, 0);
    EXPECT_EQ(Load_EC1_Tables_DIN1055(), 0);
    EXPECT_EQ(t->tables[1]->filled, 1);
}

}  // namespace
}  // namespace shipped_data_test
