// Set files, the list of sets, activation, migration, wind and snow tables and registrations in
// temporary DRAM, DATA and EXEC folders.

#include "nad/nadapp.h"
#include "nad/nadset.h"
#include "platform/wke_files.h"
#include "support/message.h"
#include "nad_test_util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using nadtest::exists;
using nadtest::In;
using nadtest::read_file;
using nadtest::write_file;
using nadtest::written;

namespace {

class NadSet : public nadtest::Env {
protected:
    // A set file with the given header and a distinctive EC5 gamma_M of connections.
    std::string set_text(int flag, const char *name, int national, double gamma_M_connections)
    {
        NAD_Parameter_Set set{};
        Reset_NAD_Parameter_Set(&set);
        set.flag_index = flag;
        nadio_name(set, name);
        set.national_annex = national;
        set.ec5.gamma_M_connections = gamma_M_connections;
        std::string text = written([&](FILE *f) { Write_NAD_File(f, &set); });
        Free_WUSL_Tables(&set.ec1);
        return text;
    }
    static void nadio_name(NAD_Parameter_Set &set, const char *name)
    {
        std::strncpy(set.name, name, sizeof set.name - 1);
        set.name[sizeof set.name - 1] = '\0';
    }
    void write_layout()
    {
        write_file(data + "/NAD/WUSL-Tabs.def",
                   "Kommentar\n#TAB1\nWindzonen\nq in kN/m2\n1 2 3 4\n5 6 7 8\n2 2 WIND\n"
                   "#TAB8\nSchnee EC\ns_k\n0 0 0 0\n0 0 0 0\n1 1 EC\n"
                   "#TAB9\nSchnee NA\ns_k\n0 0 0 0\n0 0 0 0\n1 1 NA\n");
    }
};

TEST_F(NadSet, FirstGetterBuildsTheListAndActivatesDeutschland)
{
    write_file(data + "/NAD/Deutschland.NAD", set_text(18, "Deutschland", 1, 1.3));
    write_file(data + "/NAD/Standard.NAD", set_text(19, "EC-Standard", 0, 1.25));
    NAD_EC5_Parameters *ec5 = Get_NAD_EC5_Parameters();
    ASSERT_NE(ec5, nullptr);
    EXPECT_EQ(NAD_List_Count(), 2);
    EXPECT_STREQ(NAD_List_Get(0)->name, "EC-Standardparameter");
    EXPECT_STREQ(NAD_List_Get(1)->name, "Deutschland");
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
    EXPECT_STREQ(Get_NAD_Display_Name(), "Deutschland");
    EXPECT_EQ(Get_Active_NAD_Flag_Index(), 18);
    EXPECT_EQ(Active_NAD_Set()->user_defined, 0);
    EXPECT_EQ(ec5->national_annex, 1);
    EXPECT_DOUBLE_EQ(ec5->gamma_M_connections, 1.3);
    EXPECT_TRUE(exists(dram + "/NADS"));  // the first list build creates the set directory
    // The same storage from then on; a later activation refills it.
    Set_Active_NAD_Name("EC-Standardparameter");
    EXPECT_EQ(Activate_NAD(), 1);
    EXPECT_EQ(Get_NAD_EC5_Parameters(), ec5);
    EXPECT_DOUBLE_EQ(ec5->gamma_M_connections, 1.25);
    EXPECT_EQ(Get_NAD_National_Annex_Flag(), 0);
}

TEST_F(NadSet, GapsInUserSetNumbersHideNothingAndNamesAreBounded)
{
    ASSERT_EQ(WKE_Make_Directory((dram + "/NADS").c_str()), 0);
    write_file(dram + "/NADS/1.NAD", set_text(3, "Eins", 1, 1.4));
    write_file(dram + "/NADS/2.NAD", set_text(4, "Zwei", 0, 1.5));
    // A whole set (a user set cut short is refused) with a name that fills its field.
    std::string lang = set_text(5, "X", 1, 1.4);
    lang.replace(lang.find("\xAEX\xAF"), 3, "\xAE" + std::string(27, 'L') + "\xAF");
    write_file(dram + "/NADS/4.NAD", lang);
    write_file(dram + "/NADS/notes.NAD", "x");
    Read_NAD_List();
    ASSERT_EQ(NAD_List_Count(), 5);
    EXPECT_EQ(NAD_List_Get(4)->file_number, 4);
    Set_Active_NAD_Name(NAD_List_Get(4)->name);
    EXPECT_EQ(Activate_NAD(), 1);
    NAD_Parameter_Set *set = Active_NAD_Set();
    EXPECT_EQ(std::string(set->name), std::string(27, 'L'));
    EXPECT_EQ(set->user_defined, 1);
    EXPECT_EQ(set->ec5.national_annex, 1);
    EXPECT_EQ(Get_Active_NAD_Flag_Index(), 5);
    EXPECT_EQ(std::string(Get_NAD_Display_Name()),
              std::string(27, 'L') + " (benutzerdefiniert)");
}

TEST_F(NadSet, UnknownNameFallsBackToDeutschland)
{
    write_file(data + "/NAD/Deutschland.NAD", set_text(18, "Deutschland", 1, 1.3));
    Set_Active_NAD_Name("Atlantis");
    EXPECT_EQ(Activate_NAD(), 1);  // even with an empty list
    EXPECT_STREQ(Active_NAD_Name_or_Null(), "Deutschland");
    EXPECT_EQ(Get_Active_NAD_Flag_Index(), 18);
    EXPECT_DOUBLE_EQ(Get_NAD_EC5_Parameters()->gamma_M_connections, 1.3);
}

TEST_F(NadSet, GetterAfterListAloneGivesResetDefaults)
{
    write_file(data + "/NAD/Deutschland.NAD", set_text(18, "Deutschland", 1, 1.3));
    Read_NAD_List();
    NAD_EC5_Parameters *ec5 = Get_NAD_EC5_Parameters();
    EXPECT_STREQ(Active_NAD_Set()->name, "EC-Standard");
    EXPECT_EQ(Active_NAD_Set()->flag_index, 19);
    EXPECT_DOUBLE_EQ(ec5->gamma_M_connections, 1.3);  // the EC5 default equals it; check flag
    EXPECT_EQ(ec5->national_annex, 0);
}

TEST_F(NadSet, DamagedSetFilesLeaveTheResetDefaults)
{
    const std::string cases[] = {
        "NAD-Version 1\n 18 \xAE" "Deutschland\xAF 1\n#EC5\n 17\n 1\n",  // wrong header
        "", std::string("\0\0\xff\x01", 4), "NAD/Version",
        "NAD/Version 1\n 18 \xAE" "Deutschland\xAF 1\n#EC5\n 17\n 1\n 1\n 0 x",  // garbled EC5
        "NAD/Version 1\n 99999999999999 \xAE" + std::string(100000, 'A'),   // no line ends
    };
    for (const std::string &c : cases) {
        NAD_Module_Reset();
        write_file(data + "/NAD/Deutschland.NAD", c);
        NAD_EC5_Parameters *ec5 = Get_NAD_EC5_Parameters();
        EXPECT_DOUBLE_EQ(ec5->gamma_M_solid, 1.3);
        EXPECT_DOUBLE_EQ(ec5->kmod[0][0], 0.6);
        EXPECT_EQ(Active_NAD_Set()->ec0.version, 0);
    }
}

TEST_F(NadSet, WholeSetFileRoundTripAndBlockOrder)
{
    std::string a = set_text(7, "Probe", 1, 1.35);
    NAD_Parameter_Set s{};
    Reset_NAD_Parameter_Set(&s);
    {
        In in(a);
        ASSERT_EQ(Read_NAD_File(in.get(), &s), 1);
    }
    EXPECT_EQ(written([&](FILE *f) { Write_NAD_File(f, &s); }), a);
    // Blocks in another order, only #EC5 and #EC0.
    size_t ec5 = a.find("#EC5"), ec6 = a.find("\n\n#EC6");
    size_t ec0 = a.find("#EC0"), ec2 = a.find("\n\n#EC2");
    std::string swapped = a.substr(0, a.find("\n\n#EC0")) + "\n\n" + a.substr(ec5, ec6 - ec5) +
                          "\n\n" + a.substr(ec0, ec2 - ec0) + "\n";
    NAD_Parameter_Set t{};
    Reset_NAD_Parameter_Set(&t);
    In in(swapped);
    ASSERT_EQ(Read_NAD_File(in.get(), &t), 1);
    EXPECT_DOUBLE_EQ(t.ec5.gamma_M_connections, 1.35);
    EXPECT_EQ(t.ec0.version, 5);
    EXPECT_EQ(t.ec2.version, 1);  // no EC2 block: defaults
    Free_WUSL_Tables(&s.ec1);
    Free_WUSL_Tables(&t.ec1);
}

TEST_F(NadSet, SavingGoesThroughATemporaryFileAndDeletingRemoves)
{
    ASSERT_EQ(WKE_Make_Directory((dram + "/NADS").c_str()), 0);
    NAD_Parameter_Set s{};
    Reset_NAD_Parameter_Set(&s);
    EXPECT_EQ(Save_User_NAD(3, &s), 0);
    std::string first = read_file(dram + "/NADS/3.NAD");
    EXPECT_EQ(first.substr(0, 15), "NAD/Version 1\r\n");  // text mode of the environment: CR LF
    // A directory in the way of the temporary file: the write fails, the old file stays.
    ASSERT_EQ(chmod((dram + "/NADS").c_str(), 0555), 0);
    if (geteuid() != 0) {
        s.ec5.gamma_M_connections = 9;
        EXPECT_EQ(Save_User_NAD(3, &s), 1);
        EXPECT_EQ(read_file(dram + "/NADS/3.NAD"), first);
    }
    chmod((dram + "/NADS").c_str(), 0755);
    EXPECT_EQ(Save_User_NAD(3, nullptr), 0);
    EXPECT_FALSE(exists(dram + "/NADS/3.NAD"));
    EXPECT_EQ(Save_User_NAD(3, nullptr), 1);  // nothing to delete: failure, not success
    EXPECT_EQ(Save_User_NAD(0, &s), 1);
    Free_WUSL_Tables(&s.ec1);
}

// Old combined file with three sets: EC2 directly after the name, EC3, EC5 and EC0 under their
// headers.
std::string old_combined_file()
{
    NAD_EC2_Parameters ec2;
    Init_NAD_EC2(&ec2);
    std::string text;
    for (int i = 1; i <= 3; ++i) {
        ec2.C_Rd_c = 0.1 + i / 100.0;
        text += "#NAD\n " + std::to_string(i + 2) + " \xAESet " + std::to_string(i) + "\xAF";
        text += written([&](FILE *f) { Write_NAD_EC2(f, &ec2); });
        text += " EC5 Parameter\n 2\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n";
        text += " Lastfaktoren 0\n";
        for (int k = 0; k < 7; ++k)
            text += " 1.40 0.90\n";
        for (int k = 0; k < 12; ++k)
            text += " 0.10 0.20 0.30\n";
    }
    return text;
}

TEST_F(NadSet, MigrationRunsOnceAndOnlyOnce)
{
    write_file(dram + "/NADs-EC2.DEF", old_combined_file());
    Read_NAD_List();
    ASSERT_EQ(NAD_List_Count(), 5);
    EXPECT_STREQ(NAD_List_Get(2)->name, "Set 1");
    EXPECT_EQ(NAD_List_Get(4)->flag_index, 5);
    NAD_Parameter_Set s{};
    Reset_NAD_Parameter_Set(&s);
    ASSERT_EQ(Load_NAD(2, "", &s), 1);
    EXPECT_DOUBLE_EQ(s.ec2.C_Rd_c, 0.12);
    // The old set's timber block holds the national flag 1: the set is national, and so are
    // all its parts after the load (the set header of the old file had no flag).
    EXPECT_EQ(s.national_annex, 1);
    EXPECT_EQ(s.ec5.national_annex, 1);
    EXPECT_EQ(s.ec2.national_annex, 1);
    EXPECT_EQ(s.ec5.NA11_penetration, 1);
    EXPECT_DOUBLE_EQ(s.ec0.gamma_F_building[0][0][0], 1.4);
    EXPECT_DOUBLE_EQ(s.ec6.gamma_M_persistent, 1.5);
    EXPECT_DOUBLE_EQ(s.ec9.C2, 1.2);
    Free_WUSL_Tables(&s.ec1);
    EXPECT_TRUE(exists(dram + "/NADs-EC2.DEF"));  // the old file stays
    // A second run (another start) changes nothing, even with a new old file.
    std::string before = read_file(dram + "/NADS/1.NAD");
    write_file(dram + "/NADs-EC2.DEF", "#NAD 1 \xAEneu\xAF\n");
    NAD_Module_Reset();
    Read_NAD_List();
    EXPECT_EQ(NAD_List_Count(), 5);
    EXPECT_EQ(read_file(dram + "/NADS/1.NAD"), before);
}

// One set of the old combined file: EC2 data after the name (with its own national flag), then
// an EC5 block (its second value the flag) unless ec5 is null.
std::string old_set(int flag, const char *name, int ec2_national, const char *ec5)
{
    NAD_EC2_Parameters ec2;
    Init_NAD_EC2(&ec2);
    ec2.national_annex = ec2_national;
    std::string text = "#NAD\n " + std::to_string(flag) + " \xAE" + name + "\xAF";
    text += written([&](FILE *f) { Write_NAD_EC2(f, &ec2); });
    if (ec5)
        text += std::string(" EC5 Parameter\n") + ec5;
    return text;
}

TEST_F(NadSet, MigrationCarriesTheOldBlocksNationalFlag)
{
    // The old file's set header had no flag; its timber block, else its concrete block, had.
    const struct {
        const char *name;
        int ec2_national;
        const char *ec5;
        int national;
    } cases[] = {
        {"EC5 national", 0, " 2\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n", 1},
        {"EC5 recommended", 1, " 2\n 0\n 1\n 0 0.67 0.67 1.0\n 1\n", 0},
        {"EC2 national only", 1, nullptr, 1},
        {"EC2 recommended only", 0, nullptr, 0},
    };
    std::string old;
    for (const auto &c : cases)
        old += old_set(3, c.name, c.ec2_national, c.ec5);
    write_file(dram + "/NADs-EC2.DEF", old);
    Read_NAD_List();
    ASSERT_EQ(NAD_List_Count(), 2 + 4);
    for (int i = 0; i < 4; ++i) {
        NAD_Parameter_Set s{};
        Reset_NAD_Parameter_Set(&s);
        ASSERT_EQ(Load_NAD(i + 1, "", &s), 1) << cases[i].name;
        EXPECT_STREQ(s.name, cases[i].name);
        EXPECT_EQ(s.national_annex, cases[i].national) << cases[i].name;
        EXPECT_EQ(s.ec5.national_annex, cases[i].national) << cases[i].name;
        Free_WUSL_Tables(&s.ec1);
    }
}

// The parts an old set does not hold take the values of the annex it is flagged with: an old
// German set of concrete alone designs timber with DIN EN 1995-1-1/NA Table NA.2 (gamma_M 1.3 of
// glulam and LVL, not EN 1995-1-1 Table 2.3's 1.25 and 1.2), steel with DIN EN 1993-1-1/NA
// (gamma_M1 1.1, accidental gamma_M2 1.15) and masonry with DIN EN 1996-1-1/NA (accidental 1.3);
// a recommended set keeps EN's values.
TEST_F(NadSet, MigratedOldPartsTakeTheValuesOfTheSetsOwnAnnex)
{
    std::string old = old_set(3, "Beton DE", 1, nullptr);
    old += old_set(3, "Beton EN", 0, nullptr);
    // Concrete stored with the flag 0, timber of data version 2 with the national flag: the
    // timber part carries the set's flag, and what its version lacks (gamma_M of LVL, since
    // version 3) is the annex's too.
    old += old_set(3, "Holz DE", 0, " 2\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n");
    write_file(dram + "/NADs-EC2.DEF", old);
    Read_NAD_List();
    ASSERT_EQ(NAD_List_Count(), 2 + 3);
    const struct {
        double glulam, lvl, gamma_M1, gamma_M2_acc, masonry_acc, alpha_cc;
    } expected[] = {{1.3, 1.3, 1.1, 1.15, 1.3, 1.0}, {1.25, 1.2, 1.0, 1.25, 1.5, 1.0}, {1.3, 1.3, 1.1, 1.15, 1.3, 1.0}};
    for (int i = 0; i < 3; ++i) {
        NAD_Parameter_Set s{};
        Reset_NAD_Parameter_Set(&s);
        ASSERT_EQ(Load_NAD(i + 1, "", &s), 1) << i;
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.national_annex, i == 1 ? 0 : 1);
        EXPECT_DOUBLE_EQ(s.ec5.gamma_M_glulam, expected[i].glulam);
        EXPECT_DOUBLE_EQ(s.ec5.gamma_M_lvl, expected[i].lvl);
        EXPECT_DOUBLE_EQ(s.ec3.ec3_1.gamma_M1, expected[i].gamma_M1);
        EXPECT_DOUBLE_EQ(s.ec3.ec3_1.gamma_M2_acc, expected[i].gamma_M2_acc);
        EXPECT_DOUBLE_EQ(s.ec6.gamma_M_accidental, expected[i].masonry_acc);
        EXPECT_DOUBLE_EQ(s.ec2.alpha_cc, expected[i].alpha_cc);
        Free_WUSL_Tables(&s.ec1);
    }
}

// A concrete block older than version 7 carries no national flag and no partial factors: in a set
// that its timber block flags national, they are the German annex's (DIN EN 1992-1-1/NA 2.4.2.4
// accidental gamma_c 1.3, 11.3.5 alpha_lcc 0.75), and what the block holds stays the file's.
TEST_F(NadSet, MigratedOldConcreteBlockOfAGermanSetLacksNoGermanValue)
{
    NAD_EC2_Parameters ec2;
    Init_NAD_EC2(&ec2);
    ec2.C_Rd_c = 0.14;
    std::string block = written([&](FILE *f) { Write_NAD_EC2(f, &ec2); });
    size_t head = 0;
    for (int i = 0; i < 7; ++i)
        head = block.find('\n', head) + 1;
    std::string old = "#NAD\n 3 \xAE" "Alt DE\xAF" + block.substr(0, head) +
                      " 5\n 1 0.45 0\n 1 0.12 2 0.003\n 2 0.4 1\n 1.0 1.3 1.5 1.2 0.4\n 0.9 0.8 0.8\n" +
                      " EC5 Parameter\n 2\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n";
    write_file(dram + "/NADs-EC2.DEF", old);
    Read_NAD_List();
    NAD_Parameter_Set s{};
    Reset_NAD_Parameter_Set(&s);
    ASSERT_EQ(Load_NAD(1, "", &s), 1);
    EXPECT_EQ(s.national_annex, 1);
    EXPECT_DOUBLE_EQ(s.ec2.C_Rd_c, 0.14);   // the file's
    EXPECT_DOUBLE_EQ(s.ec2.alpha_cc, 0.9);  // the file's (version 5)
    EXPECT_DOUBLE_EQ(s.ec2.gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(s.ec2.alpha_lcc, 0.75);
    EXPECT_DOUBLE_EQ(s.ec2.lambda_lim, 16);
    Free_WUSL_Tables(&s.ec1);
}

// Old steel and load-factor blocks of a German set: an EC3-1 sub-block of version 0 holds only
// gamma_M0 to gamma_M2, a load-factor block of version 3 no psi2E; the rest is the German
// annex's (DIN EN 1993-1-1/NA: accidental gamma_M2 1.15, Table NA.2 e0/L 1/900 for curve a0;
// psi2E of snow 0.5 as the German set holds it), what the blocks hold is the file's.
TEST_F(NadSet, MigratedOldSteelAndLoadBlocksOfAGermanSet)
{
    std::string loads = " Lastfaktoren 0\n";
    for (int i = 0; i < 7; ++i)
        loads += " 1.40 1.00\n";
    for (int i = 0; i < 12; ++i)
        loads += " 0.70 0.50 0.30\n";
    loads += " 3\n";
    for (int i = 0; i < 4 * 14; ++i)
        loads += " 1.00 0.00\n";
    for (int i = 0; i < 53; ++i)
        loads += " 0.50 0.50 0.00\n";
    std::string old = old_set(3, "Stahl DE", 1, nullptr);
    old += " EC3 Parameter\n 1\n EC3-1 Parameter\n 0 1.05 1.1 1.25\n EC3-8 Parameter\n 0 1.25 1 1 1 1.1 1.1\n";
    old += " EC5 Parameter\n 2\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n" + loads;
    write_file(dram + "/NADs-EC2.DEF", old);
    Read_NAD_List();
    ASSERT_EQ(NAD_List_Count(), 3);
    NAD_Parameter_Set s{};
    Reset_NAD_Parameter_Set(&s);
    ASSERT_EQ(Load_NAD(1, "", &s), 1);
    EXPECT_EQ(s.national_annex, 1);
    EXPECT_DOUBLE_EQ(s.ec3.ec3_1.gamma_M0, 1.05);  // the file's
    EXPECT_DOUBLE_EQ(s.ec3.ec3_1.gamma_M2_acc, 1.15);
    EXPECT_DOUBLE_EQ(s.ec3.ec3_1.e0_elastic[0], 900);
    EXPECT_DOUBLE_EQ(s.ec0.gamma_F_building[0][0][0], 1.4);  // the file's
    EXPECT_DOUBLE_EQ(s.ec0.psi_building[6][3], 0.5);
    EXPECT_DOUBLE_EQ(s.ec0.psi_building[7][3], 0.5);
    Free_WUSL_Tables(&s.ec1);
}

TEST_F(NadSet, MigrationNamesADamagedOldSetAndDoesNotTakeItOver)
{
    // The second set's timber block holds "x" for the penetration switch: it once became a
    // sound-looking set with the default in its place.
    std::string old = old_set(3, "vorher", 1, " 2\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n");
    old += old_set(4, "kaputt", 1, " 2\n 1\n 1\n 0 0.67 0.67 1.0\n x\n");
    old += old_set(5, "nachher", 1, " 2\n 1\n 1\n 0 0.67 0.67 1.0\n 0\n");
    write_file(dram + "/NADs-EC2.DEF", old);
    const int mode = MessageMode;
    Set_Message_Mode(1);
    testing::internal::CaptureStdout();
    Read_NAD_List();
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("\"kaputt\""), std::string::npos) << said;
    EXPECT_NE(said.find("besch\x84" "digt (Teil EC5)"), std::string::npos) << said;
    EXPECT_NE(said.find("NADs-EC2.DEF"), std::string::npos) << said;
    // The sets around it are taken over; the damaged one leaves its number empty.
    ASSERT_EQ(NAD_List_Count(), 2 + 2);
    EXPECT_STREQ(NAD_List_Get(2)->name, "vorher");
    EXPECT_STREQ(NAD_List_Get(3)->name, "nachher");
    EXPECT_FALSE(exists(dram + "/NADS/2.NAD"));
    NAD_Parameter_Set s{};
    Reset_NAD_Parameter_Set(&s);
    ASSERT_EQ(Load_NAD(3, "", &s), 1);
    EXPECT_EQ(s.ec5.NA11_penetration, 0);
    Free_WUSL_Tables(&s.ec1);
    // A damaged concrete part is named alike.
    NAD_Module_Reset();
    WKE_Remove_Tree((dram + "/NADS").c_str());
    write_file(dram + "/NADs-EC2.DEF", "#NAD\n 3 \xAE" "beton\xAF\n 17 0 x\n");
    testing::internal::CaptureStdout();
    Read_NAD_List();
    const std::string beton = testing::internal::GetCapturedStdout();
    Set_Message_Mode(mode);
    EXPECT_NE(beton.find("\"beton\" der alten Datei"), std::string::npos) << beton;
    EXPECT_NE(beton.find("(Teil EC2)"), std::string::npos) << beton;
    EXPECT_EQ(NAD_List_Count(), 2);
}

TEST_F(NadSet, FailedMigrationLeavesNothingHalfDoneAndIsRepeated)
{
    write_file(dram + "/NADs-EC2.DEF", old_combined_file());
    // A file where the staging directory would go makes every write fail.
    write_file(dram + "/NADS.migrating", "x");
    ASSERT_EQ(chmod(dram.c_str(), 0555), 0);
    if (geteuid() != 0) {
        Read_NAD_List();
        EXPECT_FALSE(exists(dram + "/NADS"));
        EXPECT_EQ(NAD_List_Count(), 2);
    }
    chmod(dram.c_str(), 0755);
    NAD_Module_Reset();
    Read_NAD_List();
    EXPECT_EQ(NAD_List_Count(), 5);
}

TEST_F(NadSet, WindAndSnowTablesByPrefixLastBlockWinsNationalChoice)
{
    write_layout();
    // The values file as its writer writes it (a table the layout does not define passed over).
    write_file(data + "/NAD/WUSL-Tabs.val",
               "#NAD\nEC-Standardparameter\n1\n\n~DATA\n1 3 4\n\n~TAB1\nEC\n  0.100  0.200\n  0.300  0.400\n\n"
               "~TAB4\nnirgends\n  9.000  9.000\n\n~TAB8\nEC\n  0.500\n\n~TAB9\nNA\n  0.600\n\n"
               "~TAB99\n 10 0 1 2 3 4 5 6 7 8 9 10\n\n"
               "#NAD\nDeutschland (DIN EN 1991)\n2\n\n~DATA\n1 3 4\n\n~TAB1\nDE alt\n  1.000  2.000\n"
               "  3.000  4.000\n\n~TAB99\n 10 0 1 2 3 4 5 6 7 8 9 10\n\n"
               "#NAD\nDeutschland\n2\n\n~DATA\n1 3 4\n\n~TAB1\nDE\n  1.500  2.500\n  3.500  4.500\n\n"
               "~TAB99\n 10 0 1 2 3 4 5 6 7 8 9 10\n\n");
    write_file(data + "/NAD/Deutschland.NAD", set_text(18, "Deutschland", 1, 1.3));
    write_file(data + "/NAD/Standard.NAD", set_text(19, "EC-Standardparameter", 0, 1.3));
    NAD_EC1_Tables *t = Get_NAD_EC1_Tables();
    ASSERT_NE(t->tables[0], nullptr);
    EXPECT_EQ(t->tables[3], nullptr);
    EXPECT_STREQ(t->tables[0]->name, "DE");
    EXPECT_DOUBLE_EQ(t->tables[0]->values[1 + 1 * 2], 4.5);
    EXPECT_EQ(t->table_mode, 2);
    EXPECT_EQ(t->tables[8]->filled, 0);  // national: table 9 emptied
    EXPECT_EQ(t->tables[7]->filled, 1);
    EXPECT_EQ(t->table_options[9], 10);
    EXPECT_EQ(t->data_flags[0], 3);
    {
        // The tables reader takes 10 of 12 options announced.
        NAD_EC1_Tables options{};
        In in("~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n");
        Read_WUSL_Tables(in.get(), &options);
        EXPECT_EQ(options.table_options[9], 10);
    }
    // Standard set: mode 1, table 8 emptied, the German tables forgotten by the reset.
    Set_Active_NAD_Name("EC-Standardparameter");
    Activate_NAD();
    EXPECT_EQ(t->table_mode, 1);
    EXPECT_EQ(t->tables[7]->filled, 0);
    EXPECT_STREQ(t->tables[0]->name, "EC");
    // Written and read back to three decimals.
    std::string a = written([&](FILE *f) { Write_WUSL_Tables(f, t); });
    NAD_EC1_Tables copy{};
    Read_WUSL_Table_Layout(&copy);
    {
        In in(a);
        Read_WUSL_Tables(in.get(), &copy);
    }
    EXPECT_EQ(Compare_WUSL_Tables(t, &copy), 0);
    EXPECT_EQ(written([&](FILE *f) { Write_WUSL_Tables(f, &copy); }), a);
    Copy_WUSL_Tables(&copy, t);
    EXPECT_STREQ(copy.tables[0]->name, "benutzerdefiniert, editierbar");
    Free_WUSL_Tables(&copy);
}

// A user copy of "Deutschland" keeps its wind and snow tables: they are written under its name
// into the user values file (beside the blocks of the other sets, which stay), and read back
// exactly (0.3125 is no three-decimal value; the old "%6.3f" made it 0.312). Saving again
// replaces the set's block instead of adding one.
TEST_F(NadSet, AUserSetsTablesAreWrittenAndReadBackExactly)
{
    write_layout();
    write_file(data + "/NAD/WUSL-Tabs.val", "#NAD\nDeutschland\n2\n\n~DATA\n1 2 2\n\n~TAB1\nDE\n  1.500  2.500\n"
                                            "  3.500  4.500\n\n~TAB99\n 10 0 0 0 0 0 0 0 0 0 0 0\n\n");
    write_file(data + "/NAD/Deutschland.NAD", set_text(18, "Deutschland", 1, 1.3));
    write_file(dram + "/WUSL-NADs.def", "#NAD\r\nAndere\r\n2\r\n\r\n~DATA\r\n1 2 2\r\n\r\n~TAB1\r\nA\r\n"
                                        "  7.000  8.000\r\n  9.000 10.000\r\n\r\n~TAB99\r\n"
                                        " 10 0 0 0 0 0 0 0 0 0 0 0\r\n\r\n");
    ASSERT_NE(Get_NAD_EC1_Tables()->tables[0], nullptr);
    NAD_Parameter_Set copy = *Active_NAD_Set();
    nadio_name(copy, "Meine Kopie");
    for (int pass = 0; pass < 2; ++pass) {
        copy.ec1.tables[0]->values[1] = 0.3125 + pass;
        ASSERT_EQ(Save_User_NAD(1, &copy), 0);
    }
    const std::string values = read_file(dram + "/WUSL-NADs.def");
    EXPECT_NE(values.find("Andere\r\n"), std::string::npos) << values;
    EXPECT_EQ(values.find("Meine Kopie"), values.rfind("Meine Kopie")) << values;
    NAD_Module_Reset();
    Read_NAD_List();
    Set_Active_NAD_Name("Meine Kopie");
    ASSERT_EQ(Activate_NAD(), 1);
    const NAD_EC1_Tables *t = Get_NAD_EC1_Tables();
    ASSERT_EQ(t->tables[0]->filled, 1);
    EXPECT_EQ(t->tables[0]->values[0], 1.5);
    EXPECT_EQ(t->tables[0]->values[1], 1.3125);
    EXPECT_EQ(t->tables[0]->values[3], 4.5);
    EXPECT_EQ(t->table_mode, 2);
}

TEST_F(NadSet, HostileLayoutSizesAreRefused)
{
    write_file(data + "/NAD/WUSL-Tabs.def",
               "#TAB1\na\nb\n1 2 3 4\n5 6 7 8\n3 2 OK\n#TAB2\na\nb\n1 2 3 4\n5 6 7 8\n"
               "100000 100000 HUGE\n#TAB3\na\nb\n1 2 3 4\n5 6 7 8\n2 2 LATE\n");
    NAD_EC1_Tables t{};
    EXPECT_EQ(Read_WUSL_Table_Layout(&t), 1);
    ASSERT_NE(t.tables[0], nullptr);
    EXPECT_EQ(t.tables[0]->columns, 3);
    EXPECT_EQ(t.tables[0]->layout[4], 4);  // 5 - 1
    EXPECT_EQ(t.tables[1], nullptr);
    Free_WUSL_Tables(&t);
}

TEST_F(NadSet, PositionFileAndExport)
{
    write_file(data + "/NAD/Deutschland.NAD", set_text(18, "Deutschland", 1, 1.3));
    std::string pos = written([](FILE *f) { Write_Active_NAD_to_Position(f); });
    EXPECT_EQ(pos, "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
    EXPECT_EQ(Export_Active_NAD((root + "/out").c_str()), 0);
    EXPECT_TRUE(exists(root + "/out_EC2.NAD"));
    EXPECT_EQ(Export_Active_NAD((root + "/missing/out").c_str()), 1);
}

TEST_F(NadSet, RegistrationsSelectTheRunningProgram)
{
    mkdir((exec + "/PROG").c_str(), 0755);
    mkdir((exec + "/OTHER").c_str(), 0755);
    write_file(exec + "/PROG/app0061.def",
               "#NADS -1\n1 0 0110 0 0 1 0 0 0 1\n#NAME\n\xAE" "deck\xAF\n#GROUP egal\n\xAE" "Decken\xAF\n");
    write_file(exec + "/OTHER/APP0007.DEF", "#NADS 32\n");
    write_file(exec + "/OTHER/APP0000.DEF", "#NADS 32\n");
    write_file(exec + "/OTHER/APP0008.DEF", "#NADS 0\n");
    Set_CurOb_Application_Number(61);
    Scan_NAD_Applications();
    ASSERT_EQ(NAD_Application_Count(), 2);
    EXPECT_EQ(Select_NAD_Application(), 61);
    const NAD_Application *a = NAD_Application_Entry(NAD_Selected_Application_Index());
    EXPECT_EQ(a->name, "DECK");
    EXPECT_EQ(a->service, "Decken");
    EXPECT_EQ(NAD_Selected_Part_Mask(), (1 << 0) | (1 << 2) | (1 << 5) | (1 << 9));
    EXPECT_EQ(NAD_Parameter_Relevant(2, 0), 0);
    EXPECT_EQ(NAD_Parameter_Relevant(2, 1), 1);
    EXPECT_EQ(NAD_Parameter_Relevant(2, 2), 1);
    EXPECT_EQ(NAD_Parameter_Relevant(2, 3), 0);
    EXPECT_EQ(NAD_Parameter_Relevant(1, 7), 1);  // no word for part 1
    EXPECT_EQ(NAD_Show_All_Rules(), 0);
    // Another program's number selects nothing.
    NAD_Applications_Reset();
    Set_CurOb_Application_Number(12);
    Scan_NAD_Applications();
    EXPECT_EQ(Select_NAD_Application(), 0);
    EXPECT_EQ(NAD_Selected_Part_Mask(), 623);
    EXPECT_EQ(NAD_Show_All_Rules(), 1);
    Set_CurOb_Application_Number(61);
}

// A program finds its registration where it ships it, in the data folder, when nothing below EXEC
// registers its number; a registration below EXEC is read first and not replaced.
TEST_F(NadSet, RegistrationShippedInTheDataFolder)
{
    mkdir((data + "/programs").c_str(), 0755);
    mkdir((data + "/programs/DECK61").c_str(), 0755);
    write_file(data + "/programs/DECK61/APP0061.DEF", "#NADS 32\n#NAME\n\xAE" "DECK61\xAF\n");
    Set_CurOb_Application_Number(61);
    Scan_NAD_Applications();
    ASSERT_EQ(NAD_Application_Count(), 1);
    EXPECT_EQ(Select_NAD_Application(), 61);
    EXPECT_EQ(NAD_Selected_Part_Mask(), 32);

    NAD_Applications_Reset();
    mkdir((exec + "/PROG").c_str(), 0755);
    write_file(exec + "/PROG/APP0061.DEF", "#NADS 4\n");
    Scan_NAD_Applications();
    ASSERT_EQ(NAD_Application_Count(), 1);
    EXPECT_EQ(NAD_Selected_Part_Mask(), 4);
}

}  // namespace
