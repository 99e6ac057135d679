// The national-annex module as the environment's other programs call it: the list of sets, load,
// save, select and delete round trips over every user number, gaps, damaged and cut files,
// numbers out of range, names at their length limit and with umlauts (code page 850); the range
// services, the trace switch with the old-file header search, and the program registrations.

#include "nad/nadapp.h"
#include "nad/nadranges.h"
#include "nad/nadset.h"
#include "nad/nadtrace.h"
#include "platform/wke_files.h"
#include "support/message.h"
#include "nad_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <sys/stat.h>

using nadtest::exists;
using nadtest::In;
using nadtest::read_file;
using nadtest::write_file;
using nadtest::written;

namespace nadoutside {

std::string shipped(const char *name) { return read_file(std::string(DECK61_SOURCE_DIR) + "/data/NAD/" + name); }

class OutsideCaller : public nadtest::Env {
protected:
    void SetUp() override
    {
        nadtest::Env::SetUp();
        for (const char *f : {"Standard.NAD", "Deutschland.NAD", "WUSL-Tabs.def", "WUSL-Tabs.val"})
            write_file(data + "/NAD/" + f, shipped(f));
        mkdir((dram + "/NADS").c_str(), 0755);
    }
    // A user set as another program saves it: the German set under a new name, with a marker.
    NAD_Parameter_Set user_set(const char *name, double marker)
    {
        NAD_Parameter_Set s{};
        Reset_NAD_Parameter_Set(&s);
        Init_NAD_Annex_Parts(&s, 1);
        s.flag_index = 18;
        s.national_annex = 1;
        std::strncpy(s.name, name, sizeof s.name - 1);
        s.name[sizeof s.name - 1] = '\0';
        s.ec5.gamma_M_connections = marker;
        return s;
    }
    void save(int n, const char *name, double marker)
    {
        NAD_Parameter_Set s = user_set(name, marker);
        ASSERT_EQ(Save_User_NAD(n, &s), 0) << n;
        Free_WUSL_Tables(&s.ec1);
    }
};

// Every user number from 1 to 298 is listed and loads; number 299 and numbers out of range are
// refused by the path, the loader and the saver alike.
TEST_F(OutsideCaller, EveryUserNumberAndNoneBeyond)
{
    const std::string text = written([&](FILE *f) {
        NAD_Parameter_Set s = user_set("x", 1.3);
        Write_NAD_File(f, &s);
        Free_WUSL_Tables(&s.ec1);
    });
    for (int n = 1; n <= NAD_USER_SET_MAX + 1; ++n) {
        std::string t = text;
        const std::string name = "Satz " + std::to_string(n);
        t.replace(t.find("\xAEx\xAF"), 3, "\xAE" + name + "\xAF");
        write_file(dram + "/NADS/" + std::to_string(n) + ".NAD", t);
    }
    Read_NAD_List();
    ASSERT_EQ(NAD_List_Count(), NAD_LIST_MAX);
    EXPECT_STREQ(NAD_List_Get(NAD_LIST_MAX - 1)->name, "Satz 298");
    EXPECT_EQ(NAD_List_Get(NAD_LIST_MAX - 1)->file_number, 298);
    EXPECT_EQ(NAD_List_Get(NAD_LIST_MAX), nullptr);
    Set_Active_NAD_Name("Satz 298");
    EXPECT_EQ(Activate_NAD(), 1);
    EXPECT_EQ(Active_NAD_Set()->user_defined, 1);
    EXPECT_STREQ(Get_NAD_Display_Name(), "Satz 298 (benutzerdefiniert)");
    for (int n : {-1, 0, NAD_USER_SET_MAX + 1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(NAD_User_Set_Path(n), "");
        NAD_Parameter_Set s{};
        Reset_NAD_Parameter_Set(&s);
        EXPECT_EQ(Load_NAD(n, n == 0 ? "gibt es nicht" : "", &s), 0);
        EXPECT_EQ(Save_User_NAD(n, &s), 1);
        EXPECT_EQ(Save_User_NAD(n, nullptr), 1);
        Free_WUSL_Tables(&s.ec1);
    }
}

// A gap hides no later set; a set file cut short or damaged is listed by its header but never
// used with defaults in place of its values: the activation falls back to "Deutschland".
TEST_F(OutsideCaller, GapsCutAndDamagedFiles)
{
    save(1, "Eins", 1.31);
    save(2, "Zwei", 1.32);
    save(4, "Vier", 1.34);
    Read_NAD_List();
    ASSERT_EQ(NAD_List_Count(), 5);
    EXPECT_STREQ(NAD_List_Get(4)->name, "Vier");
    Set_Active_NAD_Name("Vier");
    ASSERT_EQ(Activate_NAD(), 1);
    EXPECT_DOUBLE_EQ(Active_NAD_Set()->ec5.gamma_M_connections, 1.34);

    const std::string whole = read_file(dram + "/NADS/2.NAD");
    const std::string damaged[] = {whole.substr(0, whole.size() / 2), whole.substr(0, whole.find("#EC9")),
                                   std::string(whole).replace(whole.find(" 1.35 1.00"), 10, " 1,35 1.00"),
                                   std::string(whole).replace(whole.find("#EC5"), 4, "#EC?")};
    for (const std::string &text : damaged) {
        write_file(dram + "/NADS/2.NAD", text);
        NAD_Module_Reset();
        Read_NAD_List();
        Set_Active_NAD_Name("Zwei");
        EXPECT_EQ(Activate_NAD(), 0);
        EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
        EXPECT_DOUBLE_EQ(Active_NAD_Set()->ec5.gamma_M_connections, 1.3);
    }
}

// A name at the limit of the set's 27 characters is kept whole; a longer one is cut to 27 at
// saving and listed, activated and shown as saved. Umlauts (code page 850 bytes) travel through
// save, list, activation, the display name and a position file unchanged.
TEST_F(OutsideCaller, NamesAtTheirLimitAndWithUmlauts)
{
    const std::string limit(27, 'L');
    const std::string umlauts = "M\x81ller \x84\x94\x81 \x8E\x99\x9A \xE1";
    save(1, limit.c_str(), 1.31);
    save(2, (std::string(40, 'M')).c_str(), 1.32);
    save(3, umlauts.c_str(), 1.33);
    Read_NAD_List();
    ASSERT_EQ(NAD_List_Count(), 5);
    EXPECT_EQ(std::string(NAD_List_Get(2)->name), limit);
    EXPECT_EQ(std::string(NAD_List_Get(3)->name), std::string(27, 'M'));
    EXPECT_EQ(std::string(NAD_List_Get(4)->name), umlauts);
    for (int i = 2; i < 5; ++i) {
        const std::string name = NAD_List_Get(i)->name;
        Set_Active_NAD_Name(name.c_str());
        ASSERT_EQ(Activate_NAD(), 1) << name;
        EXPECT_EQ(std::string(Active_NAD_Set()->name), name);
        EXPECT_DOUBLE_EQ(Active_NAD_Set()->ec5.gamma_M_connections, 1.29 + 0.01 * i);
        EXPECT_EQ(std::string(Get_NAD_Display_Name()), name + " (benutzerdefiniert)");
    }
    const std::string position = written([](FILE *f) { Write_Active_NAD_to_Position(f); });
    EXPECT_EQ(position, "\n\nACTIV_NADNAME\n\xAE" + umlauts + "\xAF\n");
}

// Select, save again and delete as a host program does: a saved change is what the next
// activation loads; a deleted set leaves the list, and deleting it again reports the failure.
TEST_F(OutsideCaller, SelectSaveAgainAndDelete)
{
    save(1, "Probe", 1.31);
    Read_NAD_List();
    Set_Active_NAD_Name("Probe");
    ASSERT_EQ(Activate_NAD(), 1);
    NAD_Parameter_Set *active = Active_NAD_Set();
    active->ec5.gamma_M_connections = 1.4;
    active->ec2.alpha_cc = 0.8571428571428571;
    ASSERT_EQ(Save_User_NAD(1, active), 0);
    ASSERT_EQ(Activate_NAD(), 1);
    EXPECT_EQ(Active_NAD_Set()->ec5.gamma_M_connections, 1.4);
    EXPECT_EQ(Active_NAD_Set()->ec2.alpha_cc, 0.8571428571428571);
    EXPECT_EQ(Save_User_NAD(1, nullptr), 0);
    EXPECT_FALSE(exists(dram + "/NADS/1.NAD"));
    EXPECT_NE(Save_User_NAD(1, nullptr), 0);
    Read_NAD_List();
    EXPECT_EQ(NAD_List_Count(), 2);
    EXPECT_EQ(Activate_NAD(), 1);  // the set is gone: "Deutschland" in its place
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
}

// The range services take any number a caller hands over: no number outside a range, NaN and
// infinity never lie inside one, members out of the record's numbering are refused, and a NaN
// put into a set by a caller is replaced and named as no number.
TEST_F(OutsideCaller, RangeServicesWithHostileInput)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (double v : {nan, inf, -inf})
        EXPECT_EQ(NAD_In_Range(v, NAD_FACTOR), 0);
    EXPECT_EQ(NAD_In_Range(0.0, NAD_PARTIAL_FACTOR), 0);
    EXPECT_EQ(NAD_In_Range(10.0, NAD_PARTIAL_FACTOR), 1);
    EXPECT_EQ(NAD_Range_Text(NAD_KMOD), "0 < Wert <= 1.1");
    NAD_EC0_Parameters ec0;
    Init_NAD_EC0(&ec0);
    EXPECT_EQ(NAD_EC0_Member(&ec0, 0), nullptr);
    EXPECT_EQ(NAD_EC0_Member(&ec0, 384), nullptr);
    EXPECT_EQ(NAD_EC0_Member(nullptr, 1), nullptr);
    EXPECT_EQ(NAD_EC0_Member(&ec0, 383), &ec0.a_tracks[2]);
    char name[96];
    for (int n : {0, -5, 384, std::numeric_limits<int>::max()}) {
        std::strcpy(name, "unverändert");
        NAD_EC0_Member_Rule(n, name, sizeof name);
        EXPECT_STREQ(name, "") << n;
    }
    NAD_EC0_Member_Rule(1, nullptr, 0);  // no name wanted
    EXPECT_TRUE(NAD_Value_Rules(nullptr).empty());
    EXPECT_TRUE(NAD_EC2_Value_Rules(nullptr).empty());

    NAD_Parameter_Set set{}, annex{};
    Reset_NAD_Parameter_Set(&set);
    Init_NAD_Annex_Parts(&set, 1);
    Init_NAD_Annex_Parts(&annex, 1);
    set.ec5.gamma_M_glulam = nan;
    set.ec3.ec3_8.eta = -inf;
    const std::vector<std::string> said = NAD_Keep_Values_In_Range(&set, annex);
    ASSERT_EQ(said.size(), 2u);
    // In the order of the parts: steel (EN 1993-1-5 5.1(2) eta 1.2), then timber (DIN EN
    // 1995-1-1/NA Table NA.2 glulam 1.3).
    EXPECT_NE(said[0].find("-inf ist keine Zahl, es gilt 1.2"), std::string::npos) << said[0];
    EXPECT_NE(said[1].find("nan ist keine Zahl, es gilt 1.3"), std::string::npos) << said[1];
    EXPECT_DOUBLE_EQ(set.ec5.gamma_M_glulam, 1.3);
    EXPECT_DOUBLE_EQ(set.ec3.ec3_8.eta, 1.2);
    Free_WUSL_Tables(&set.ec1);
}

// The header search of the old combined file: null arguments, CR LF lines, a line far longer
// than any buffer, a version number too large for an int, and the trace switch.
TEST_F(OutsideCaller, HeaderSearchAndTrace)
{
    EXPECT_EQ(Seek_NAD_Block_Header(nullptr, " EC5 Parameter", "#NAD", nullptr), NAD_SEEK_EOF);
    {
        In in("x\n");
        EXPECT_EQ(Seek_NAD_Block_Header(in.get(), nullptr, "#NAD", nullptr), NAD_SEEK_EOF);
    }
    const std::string text = std::string(100000, 'y') + "\r\n EC5 Parameter 99999999999\r\n 7\r\n#NAD\r\n";
    for (int trace : {0, 1}) {
        NAD_Trace = trace;
        In in(text);
        int version = -1;
        testing::internal::CaptureStdout();
        EXPECT_EQ(Seek_NAD_Block_Header(in.get(), " EC5 Parameter", "#NAD", &version), NAD_SEEK_FOUND);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(version, -1);  // too large for an int: not stored
        int next = 0;
        EXPECT_EQ(std::fscanf(in.get(), "%d", &next), 1);
        EXPECT_EQ(next, 7);
        EXPECT_EQ(out.empty(), trace == 0) << out.size();
    }
    NAD_Trace_Reset();
    EXPECT_EQ(NAD_Trace, 0);
    In stop("a\n#NAD\n EC5 Parameter\n");
    EXPECT_EQ(Seek_NAD_Block_Header(stop.get(), " EC5 Parameter", "#NAD", nullptr), NAD_SEEK_STOP);
    EXPECT_EQ(std::ftell(stop.get()), 0);
}

// Registrations as the programs of the environment leave them: more than the table holds, a
// "#NADS" with fewer mask words than parts, hostile numbers, and questions for parts and
// positions that no program registers.
TEST_F(OutsideCaller, RegistrationsOfOtherPrograms)
{
    for (int p = 1; p <= NAD_APPLICATION_MAX + 5; ++p) {
        const std::string dir = exec + "/P" + std::to_string(p);
        mkdir(dir.c_str(), 0755);
        char file[32];
        std::snprintf(file, sizeof file, "/APP%04d.DEF", p);
        write_file(dir + file, p == 7   ? "#NADS -1\n1 0 0110\n#NAME\n\xAE" "kurz\xAF\n"
                               : p == 8 ? "#NADS 99999999999999\n"
                                        : "#NADS 4\n#NAME\n\xAE" "\x8E" "nderung\xAF\n");
    }
    Set_CurOb_Application_Number(7);
    Scan_NAD_Applications();
    EXPECT_EQ(NAD_Application_Count(), NAD_APPLICATION_MAX);
    ASSERT_EQ(Select_NAD_Application(), 7);
    const NAD_Application *app = NAD_Application_Entry(NAD_Selected_Application_Index());
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->name, "KURZ");
    EXPECT_EQ(app->part_mask, 1 | 4);
    EXPECT_EQ(NAD_Parameter_Relevant(2, 1), 1);
    EXPECT_EQ(NAD_Parameter_Relevant(2, 0), 0);
    EXPECT_EQ(NAD_Parameter_Relevant(2, -1), 0);
    EXPECT_EQ(NAD_Parameter_Relevant(2, 4), 0);
    EXPECT_EQ(NAD_Parameter_Relevant(10, 0), 1);
    EXPECT_EQ(NAD_Parameter_Relevant(5, 0), 1);  // no mask word for part 5
    // "#NADS" with a number no int holds is no registration (it once became the mask 276447231).
    for (int i = 0; i < NAD_Application_Count(); ++i)
        EXPECT_NE(NAD_Application_Entry(i)->application_number, 8);
    EXPECT_EQ(NAD_Application_Entry(-1), nullptr);
    EXPECT_EQ(NAD_Application_Entry(NAD_APPLICATION_MAX), nullptr);
    Set_CurOb_Application_Number(0);
}

}  // namespace nadoutside
