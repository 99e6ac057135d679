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
