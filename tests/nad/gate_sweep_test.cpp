// The gates of the annex sets' getters and setters, proved by a sweep (see gate_sweep_tabelle.h):
// each numeric argument in turn NaN, +-inf, 0, -1, 1e300 (a whole number 0, -1 and the ends of
// its range), the others sound. The readers and writers of set files run over the shipped sets in
// a scratch DRAM and DATA; a call whose result contradicts its header answers NaN, which the
// sweep takes for a fault.

#include "gate_sweep_tabelle.h"

#include "nad/nadapp.h"
#include "nad/nadec0.h"
#include "nad/nadec1.h"
#include "nad/nadec2.h"
#include "nad/nadec3.h"
#include "nad/nadec5.h"
#include "nad/nadec69.h"
#include "nad/nadfile.h"
#include "nad/nadranges.h"
#include "nad/nadset.h"
#include "nad_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace gate_sweep;

// Named apart: the suite builds test files together, where names of unnamed namespaces meet.
namespace nad_gate_sweep {

const double FALSCH = std::nan("");

std::string shipped(const char *name)
{
    return nadtest::read_file(std::string(DECK61_SOURCE_DIR) + "/data/NAD/" + name);
}

// The lines of the shipped recommended set's block under its tag line ("#EC0") up to the next
// tag, as the set reader gives them to the block's reader.
std::string block_of(const char *tag)
{
    const std::string text = shipped("Standard.NAD");
    const size_t at = text.find(tag);
    const size_t start = at == std::string::npos ? at : text.find('\n', at);
    if (start == std::string::npos)
        return std::string();
    return text.substr(start + 1, text.find("\n#", start) - start);
}

// A set as the recommended set's built-in values give it; its wind and snow tables freed with it.
struct Satz {
    std::unique_ptr<NAD_Parameter_Set> set{new NAD_Parameter_Set()};
    Satz() { Reset_NAD_Parameter_Set(set.get()); }
    ~Satz() { Free_WUSL_Tables(&set->ec1); }
};

// 1 when every value of the set with a range lies in it.
bool alle_im_bereich(NAD_Parameter_Set *set)
{
    for (const NAD_Value_Rule &r : NAD_Value_Rules(set))
        if (!NAD_In_Range(*r.value, r.range))
            return false;
    return true;
}


void zurueck()
{
    NAD_Applications_Reset();
    NAD_File_Reset();
    NAD_Module_Reset();
}

std::vector<Eintrag> tabelle()
{
    return {
        {"NAD_In_Range", {D(0.5), D(0), D(1), I(0)}, [](const Args &a) {
             return Wert(NAD_In_Range(a.d(0), NAD_Range{a.d(1), a.d(2), a.i(3)}));
         }, NICHT_NEGATIV},
        {"NAD_List_Get", {I(0)}, [](const Args &a) {
             const NAD_List_Entry *e = NAD_List_Get(a.i(0));
             return e || NAD_List_Count() == 0 ? Werte({double(NAD_List_Count())}) : Abgelehnt();
         }, NICHT_NEGATIV},
        {"NAD_Application_Entry", {I(0)}, [](const Args &a) {
             const NAD_Application *e = NAD_Application_Entry(a.i(0));
             return e || NAD_Application_Count() == 0 ? Werte({double(NAD_Application_Count())}) : Abgelehnt();
         }, NICHT_NEGATIV},
        {"NAD_EC0_Member", {I(1)}, [](const Args &a) {
             static NAD_EC0_Parameters p;
             Init_NAD_EC0(&p);
             const double *m = NAD_EC0_Member(&p, a.i(0));
             return m ? Wert(*m) : Abgelehnt();
         }},
        {"NAD_EC0_Member_Rule", {I(1)}, [](const Args &a) {
             char name[80] = "?";
             const NAD_Range r = NAD_EC0_Member_Rule(a.i(0), name, sizeof name);
             return Werte({r.lower, r.upper, double(r.lower_open), double(std::string(name).size())});
         }},
        {"NAD_Parameter_Relevant", {I(5), I(1)}, [](const Args &a) {
             return Wert(NAD_Parameter_Relevant(a.u(0), a.i(1)));
         }, NICHT_NEGATIV},
        {"NAD_User_Set_Path", {I(1)}, [](const Args &a) { return Wert(NAD_User_Set_Path(a.i(0)).size()); }},
        {"Init_NAD_EC2_for_Standard", {I(4)}, [](const Args &a) {
             static NAD_EC2_Parameters p;
             Init_NAD_EC2_for_Standard(a.i(0), &p);
             return Wert(Normalize_NAD_EC2_Modes(&p, 0));
         }, NICHT_NEGATIV},
        {"Normalize_NAD_EC2_Modes", {I(1)}, [](const Args &a) {
             static NAD_EC2_Parameters p;
             Init_NAD_EC2(&p);
             return Wert(Normalize_NAD_EC2_Modes(&p, a.i(0)));
         }, NICHT_NEGATIV},
        {"Set_NAD_EC2_National_Flag", {I(1)}, [](const Args &a) {
             static NAD_EC2_Parameters p;
             Init_NAD_EC2(&p);
             Set_NAD_EC2_National_Flag(&p, a.i(0));
             return Wert(Normalize_NAD_EC2_Modes(&p, 0));
         }, NICHT_NEGATIV},
        {"Set_NAD_EC5_National_Flag", {I(1)}, [](const Args &a) {
             static NAD_EC5_Parameters p;
             Init_NAD_EC5(&p);
             Set_NAD_EC5_National_Flag(&p, a.i(0));
             return Wert(p.national_annex);
         }},
        // A flag is the record's as given: 0 the recommended values, any other the national ones.
        {"Set_NAD_EC3_National_Flag", {I(1)}, [](const Args &a) {
             static NAD_EC3_Parameters p;
             Init_NAD_EC3(&p);
             Set_NAD_EC3_National_Flag(&p, a.i(0));
             return Wert(p.national_annex == a.i(0) ? 1.0 : FALSCH);
         }},
        {"Set_NAD_EC6_National_Flag", {I(1)}, [](const Args &a) {
             static NAD_EC6_Parameters p;
             Init_NAD_EC6(&p);
             Set_NAD_EC6_National_Flag(&p, a.i(0));
             return Wert(p.national_annex == a.i(0) ? 1.0 : FALSCH);
         }},
        {"Set_NAD_EC9_National_Flag", {I(1)}, [](const Args &a) {
             static NAD_EC9_Parameters p;
             Init_NAD_EC9(&p);
             Set_NAD_EC9_National_Flag(&p, a.i(0));
             return Wert(p.national_annex == a.i(0) ? 1.0 : FALSCH);
         }},
        // Any flag gives one of the two annexes, every value in its range: 0 the recommended
        // one (gamma_M1 1.0, EN 1993-1-1 6.1), any other the German (1.1, DIN EN 1993-1-1/NA).
        {"Init_NAD_Annex_Parts", {I(1)}, [](const Args &a) {
             Satz s;
             Init_NAD_Annex_Parts(s.set.get(), a.i(0));
             const double gamma_M1 = a.i(0) ? 1.1 : 1.0;
             return Wert(alle_im_bereich(s.set.get()) && s.set->ec3.ec3_1.gamma_M1 == gamma_M1 ? 1.0 : FALSCH);
         }},
        // The members a block of data version v lacks take the annex's: every one for a version
        // below the first (0, -1, INT_MIN), none for one above the last (INT_MAX).
        {"Fill_NAD_EC2_Lacking", {I(5)}, [](const Args &a) {
             static NAD_EC2_Parameters p, annex;
             Init_NAD_EC2(&p);
             Init_NAD_EC2_National(&annex);
             p.nu_1l = 0.25;
             Fill_NAD_EC2_Lacking(&p, a.i(0), &annex);
             if (Normalize_NAD_EC2_Modes(&p, 0) != 0)
                 return Wert(FALSCH);
             const double erwartet = a.i(0) < 1 ? annex.nu_1l : 0.25;
             return Werte({p.nu_1l == erwartet ? 1.0 : FALSCH, p.eps_c_factor});
         }, NICHT_NEGATIV},
        {"Fill_NAD_EC3_1_Lacking", {I(3)}, [](const Args &a) {
             static NAD_EC3_1_Parameters p, annex;
             Init_NAD_EC3_1(&p);
             Init_NAD_EC3_1_National(&annex);
             p.gamma_M0_acc = 1.05;
             Fill_NAD_EC3_1_Lacking(&p, a.i(0), &annex);
             const double erwartet = a.i(0) <= 0 ? annex.gamma_M0_acc : 1.05;
             return Werte({p.gamma_M0_acc == erwartet ? p.gamma_M0_acc : FALSCH, p.gamma_M_fi, p.lambda_LT0});
         }, NICHT_NEGATIV},
        // National flag non-zero: table 9 in force; 0: table 8.
        {"Select_WUSL_National_Tables", {I(1)}, [](const Args &a) {
             Satz s;
             Select_WUSL_National_Tables(&s.set->ec1, a.i(0));
             const int mode = a.i(0) ? 2 : 1;
             return Wert(s.set->ec1.table_mode == mode ? mode : FALSCH);
         }},
        // Mode 0 seeks the block's header of the old combined file (absent here: refused), any
        // other reads from the stream's position.
        {"Read_NAD_EC0", {I(1)}, [](const Args &a) {
             nadtest::In in(block_of("#EC0"));
             static NAD_EC0_Parameters p;
             Init_NAD_EC0(&p);
             const int r = Read_NAD_EC0(in.get(), &p, a.i(0));
             if (r != 1)
                 return a.i(0) == 0 ? Abgelehnt() : Wert(FALSCH);
             return Wert(p.gamma_F_building[EC0_PERSISTENT][0][0]);
         }, NICHT_NEGATIV},
        {"Read_NAD_EC3", {I(1)}, [](const Args &a) {
             nadtest::In in(block_of("#EC3"));
             static NAD_EC3_Parameters p;
             const int r = Read_NAD_EC3(in.get(), &p, a.i(0));
             if (r != 0 || p.ec3_1.version != NAD_EC3_1_VERSION || p.ec3_8.version != NAD_EC3_8_VERSION)
                 return a.i(0) == 0 ? Abgelehnt() : Wert(FALSCH);
             return Werte({p.ec3_1.gamma_M0, p.ec3_1.gamma_M2, p.ec3_8.gamma_Mf[3]});
         }, NICHT_NEGATIV},
        {"Read_NAD_EC5", {I(1)}, [](const Args &a) {
             nadtest::In in(block_of("#EC5"));
             static NAD_EC5_Parameters p;
             const int r = Read_NAD_EC5(in.get(), &p, a.i(0));
             if (r != 1)
                 return a.i(0) == 0 ? Abgelehnt() : Wert(FALSCH);
             return Werte({p.gamma_M_glulam, p.kmod[0][0], p.kdef[2]});
         }, NICHT_NEGATIV},
        // File number 0 is the built-in set of the name; 1 to NAD_USER_SET_MAX a user set (1 is
        // saved in SetUp, the others do not exist); any other number names no set.
        {"Load_NAD", {I(1)}, [](const Args &a) {
             Satz s;
             if (Load_NAD(a.i(0), "Standard", s.set.get()) != 1)
                 return Abgelehnt();
             return Wert(a.i(0) == 0 || a.i(0) == 1 ? s.set->ec2.gamma_c[0] : FALSCH);
         }, NICHT_NEGATIV},
        // 0 the shipped values file, any other number the user's (none in the scratch DRAM).
        {"Load_WUSL_NAD", {I(0)}, [](const Args &a) {
             Satz s;
             const int r = Load_WUSL_NAD(a.i(0), "EC-Standardparameter", &s.set->ec1);
             if (r != 0)
                 return a.i(0) != 0 ? Abgelehnt() : Wert(FALSCH);
             return Wert(s.set->ec1.table_mode);
         }, NICHT_NEGATIV},
        // The same files judged without reading into the part: 0 the shipped values file, which
        // reads whole; any other number the user's (none in the scratch DRAM).
        {"Check_WUSL_Values", {I(0)}, [](const Args &a) {
             Satz s;
             const int r = Check_WUSL_Values(a.i(0), &s.set->ec1, nullptr, nullptr);
             if (r != 0)
                 return a.i(0) != 0 ? Abgelehnt() : Wert(FALSCH);
             return Wert(r);
         }, NICHT_NEGATIV},
        // A user set is saved under 1 to NAD_USER_SET_MAX only, and then is there to load.
        {"Save_User_NAD", {I(2)}, [](const Args &a) {
             Satz s;
             std::snprintf(s.set->name, sizeof s.set->name, "Probe");
             if (Save_User_NAD(a.i(0), s.set.get()) != 0)
                 return Abgelehnt();
             const bool gilt = a.i(0) >= 1 && a.i(0) <= NAD_USER_SET_MAX && nadtest::exists(NAD_User_Set_Path(a.i(0)));
             return Wert(gilt ? a.i(0) : FALSCH);
         }, NICHT_NEGATIV},
        // append: 0 the set's block alone, any other appended to the file.
        {"Save_WUSL_NAD", {I(1)}, [](const Args &a) {
             Satz s;
             if (Save_WUSL_NAD(a.i(0), "Probe", &s.set->ec1) != 0)
                 return Wert(FALSCH);
             Satz t;
             return Wert(Load_WUSL_NAD(1, "Probe", &t.set->ec1) == 0 ? 1.0 : FALSCH);
         }},
        {"Load_NAD_Text", {I(1)}, [](const Args &a) {
             // The shipped recommended set's bytes under any file number: a number that names no
             // set (below 0) is refused, the others read the same bytes.
             static const std::string text = [] {
                 std::ifstream in(std::string(DECK61_SOURCE_DIR) + "/data/NAD/Standard.NAD", std::ios::binary);
                 return std::string(std::istreambuf_iterator<char>(in), {});
             }();
             auto set = std::make_unique<NAD_Parameter_Set>();
             return Load_NAD_Text(a.i(0), "Standard", text, set.get()) == 1 ? Wert(1) : Abgelehnt();
         }},
        {"Set_NAD_Show_All_Rules", {I(1)}, [](const Args &a) {
             Set_NAD_Show_All_Rules(a.i(0));
             return Wert(NAD_Show_All_Rules());
         }},
        {"Set_Standards_Edition_Flag", {I(1)}, [](const Args &a) {
             Set_Standards_Edition_Flag(a.i(0));
             const int f = Get_Standards_Edition_Flag();
             Set_Standards_Edition_Flag(1);
             return Wert(f);
         }},
    };
}

// Every function of the folder that takes a number is swept.
const std::map<std::string, std::string> AUSGENOMMEN = {};

class NadGateSweep : public nadtest::Env {
protected:
    void SetUp() override
    {
        nadtest::Env::SetUp();
        for (const char *name : {"Standard.NAD", "Deutschland.NAD", "WUSL-Tabs.def", "WUSL-Tabs.val"})
            nadtest::write_file(data + "/NAD/" + name, shipped(name));
        mkdir((dram + "/NADS").c_str(), 0755);
        Satz s;
        std::snprintf(s.set->name, sizeof s.set->name, "Eins");
        ASSERT_EQ(Save_User_NAD(1, s.set.get()), 0);
        zurueck();
    }
    void TearDown() override
    {
        zurueck();
        nadtest::Env::TearDown();
    }
};

TEST_F(NadGateSweep, EveryFunctionThatTakesNumbersIsInTheTable)
{
    pruefe_vollstaendig(DECK61_SOURCE_DIR "/nad", tabelle(), AUSGENOMMEN);
}

TEST_F(NadGateSweep, EveryNumericArgumentRefusedOrFinite)
{
    laufe(tabelle(), zurueck);
}

}  // namespace nad_gate_sweep
