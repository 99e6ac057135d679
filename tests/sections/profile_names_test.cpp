// The names a user types for a steel profile: every way of writing a name the chooser, the look-up
// of both tables, the used-profile list and the builder answer to, and the same record whichever
// of its names is given.

#include "sections/dwqb.h"
#include "sections/profil.h"
#include "sections/profil_builder.h"
#include "sections/profil_stress.h"
#include "sections/profildata.h"
#include "sections/profile_names.h"
#include "sections/profilmanager.h"

#include "support/message.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "tests/temp_dir_template.h"

namespace {

// A name as typed and the record it means, named by its dimensions in mm (h or D, b, t): the
// nominal dimensions of EN 10365 (HE, UPN), EN 10210-2 (RHS, CHS), EN 10056-1 (L) and EN 10060
// (RD), independent of the tables' names.
struct Typed {
    const char *typed;
    const char *canonical;
    double h, b, t;  // t: web or wall (0 where the profile has none)
};

const Typed typed_names[] = {
    {"HEA 200", "HE 200 A", 190, 200, 6.5},
    {"hea200", "HE 200 A", 190, 200, 6.5},
    {"IPBl 200", "HE 200 A", 190, 200, 6.5},
    {"HEB 300", "HE 300 B", 300, 300, 11},
    {"IPB 300", "HE 300 B", 300, 300, 11},
    {"HE300B", "HE 300 B", 300, 300, 11},
    {"IPBv 300", "HE 300 M", 340, 310, 21},
    {"HEM 300", "HE 300 M", 340, 310, 21},
    {"U 200", "UPN 200", 200, 75, 8.5},
    {"UNP 200", "UPN 200", 200, 75, 8.5},
    {"UPN 200", "UPN 200", 200, 75, 8.5},
    {"SHS 100x100x5", "RHS 100x100x5", 100, 100, 5},
    {"SHS 100x5", "RHS 100x100x5", 100, 100, 5},
    {"QRO 100x5", "RHS 100x100x5", 100, 100, 5},
    {"RHS 100x50x5.0", "RHS 100x50x5", 100, 50, 5},
    {"RHS 100 X 50 X 5", "RHS 100x50x5", 100, 50, 5},
    {"RHS 100\x9E" "50\x9E" "5", "RHS 100x50x5", 100, 50, 5},  // the multiplication sign, code page 850
    {"RHS 100\xC3\x97" "50\xC3\x97" "5", "RHS 100x50x5", 100, 50, 5},  // and in UTF-8
    {"RRO 120x60x4", "RHS 120x60x4", 120, 60, 4},
    {"CHS 48,3x3,2", "CHS 48.3x3.2", 48.3, 48.3, 3.2},
    {"RO 48.3x3.2", "CHS 48.3x3.2", 48.3, 48.3, 3.2},
    {"RO 48,30 x 3,20", "CHS 48.3x3.2", 48.3, 48.3, 3.2},
    {"RD 20.0", "RD 20", 20, 0, 0},
    {"RD 20", "RD 20", 20, 0, 0},
    {"L 150x90x10.0", "L 150x90x10", 150, 90, 10},
    {"IPE 200", "IPE 200", 200, 100, 5.6},
};

const std::vector<Typed> cases() { return std::vector<Typed>(std::begin(typed_names), std::end(typed_names)); }

class ShippedTables : public ::testing::Test {
protected:
    std::string exec_dir, saved_data, saved_exec;
    bool had_data = false, had_exec = false;
    void SetUp() override
    {
        if (const char *d = std::getenv("DATA"))
            had_data = true, saved_data = d;
        if (const char *e = std::getenv("EXEC"))
            had_exec = true, saved_exec = e;
        setenv("DATA", DECK61_SOURCE_DIR "/data", 1);
        std::string tmpl = Temp_Dir_Template("deck61_names_");
        exec_dir = mkdtemp(&tmpl[0]);
        setenv("EXEC", exec_dir.c_str(), 1);
        reset();
    }
    void TearDown() override
    {
        reset();
        std::remove((exec_dir + "/" + Profile_Manager_Program).c_str());
        rmdir(exec_dir.c_str());
        had_data ? (void)setenv("DATA", saved_data.c_str(), 1) : (void)unsetenv("DATA");
        had_exec ? (void)setenv("EXEC", saved_exec.c_str(), 1) : (void)unsetenv("EXEC");
    }
    void reset()
    {
        DWQB_Extended_Results = 0;
        Profile_Manager_Reset();
        ProfilData_Cache_Reset();
        PROFIL_Reset();
        Reset_Profile_Cache_Key();
        Clear_Stress_Tables();
    }
    // A stand-in profile manager, so that the look-ups go to "ProfilData.bin".
    void install_chooser()
    {
        const std::string program = exec_dir + "/" + Profile_Manager_Program;
        FILE *fp = std::fopen(program.c_str(), "w");
        std::fputs("#!/bin/sh\nexit 0\n", fp);
        std::fclose(fp);
        chmod(program.c_str(), 0700);
        Profile_Manager_Reset();
        Enable_Profile_Manager();
        ASSERT_EQ(Is_Profile_Manager_Available(), 1);
    }
};

// Every record of the shipped table, read from the file.
std::vector<std::pair<std::string, std::string>> shipped_names()
{
    std::vector<std::pair<std::string, std::string>> names;
    FILE *fp = std::fopen(DECK61_SOURCE_DIR "/data/ProfilData.bin", "rb");
    EXPECT_NE(fp, nullptr);
    Profile_Data rec;
    while (fp && Read_ProfilData_Record(fp, &rec) == 1)
        names.emplace_back(rec.name ? rec.name : "", rec.alt_name ? rec.alt_name : "");
    if (fp)
        std::fclose(fp);
    std::free(rec.name);
    std::free(rec.alt_name);
    return names;
}

}  // namespace

// The keys themselves: what a name becomes, and the aliases of a key.
TEST(ProfileNameKey, Forms)
{
    const struct {
        const char *name, *key;
    } forms[] = {
        {"HEA 200", "HE200A"},     {"HE 200 A", "HE200A"},         {"IPBl 200", "HE200A"},
        {"HEB 300", "HE300B"},     {"IPB 300", "HE300B"},          {"IPBv 300", "HE300M"},
        {"U 200", "UPN200"},       {"UNP 200", "UPN200"},          {"SHS 100x5", "RHS100x100x5"},
        {"QRO 100x5", "RHS100x100x5"}, {"RRO 120x60x4", "RHS120x60x4"}, {"RO 48,3x3,2", "CHS48.3x3.2"},
        {"RD 20.0", "RD20"},       {"L 150x90x10.0", "L150x90x10"}, {"rhs 100X50x5.00", "RHS100x50x5"},
        {"HEA", "HEA"},            {"  ", ""},                     {nullptr, ""},
        {"1/2IPE300", "1/2IPE300"}, {"IPE 750x147", "IPE750x147"},
    };
    for (const auto &f : forms)
        EXPECT_EQ(Profile_Name_Key(f.name), f.key) << (f.name ? f.name : "null");
    EXPECT_EQ(Profile_Name_Aliases("HE200A"), (std::vector<std::string>{"HE200A", "HEA200", "IPBL200"}));
    EXPECT_EQ(Profile_Name_Aliases("RHS100x100x5"),
              (std::vector<std::string>{"RHS100x100x5", "SHS100x100x5", "SHS100x5", "QRO100x5"}));
    EXPECT_TRUE(Profile_Name_Filter_Matches("HEA", "HE1000A"));
    EXPECT_TRUE(Profile_Name_Filter_Matches("hea 2", "HE200A"));
    EXPECT_TRUE(Profile_Name_Filter_Matches("48,3", "CHS48.3x3.2"));
    EXPECT_FALSE(Profile_Name_Filter_Matches("HEB", "HE200A"));
    EXPECT_FALSE(Profile_Name_Filter_Matches("QRO", "RHS100x50x5"));  // not square
    EXPECT_TRUE(Profile_Name_Filter_Matches("", "IPE200"));
}

// Natural order: digit runs by their value. The file's byte order puts HE 1000 A before HE 100 A.
TEST(ProfileNameKey, NaturalOrder)
{
    EXPECT_LT(Profile_Name_Natural_Compare("HEA100", "HEA1000"), 0);
    EXPECT_LT(Profile_Name_Natural_Compare("HE100A", "HE120A"), 0);
    EXPECT_LT(Profile_Name_Natural_Compare("CHS48.3x3.2", "CHS48.3x4"), 0);
    EXPECT_GT(Profile_Name_Natural_Compare("IPE220", "IPE200"), 0);
    EXPECT_EQ(Profile_Name_Natural_Compare("ipe200", "IPE200"), 0);
}

// Invariance over the whole shipped table: both names of a record give one key, no two records
// share a key, and every alias of a key reads back as that key. A name that gave another record's
// key would make a typed name find the wrong profile.
TEST(ProfileNameKey, EveryShippedRecordHasOneKeyOfItsOwn)
{
    const auto names = shipped_names();
    ASSERT_GT(names.size(), 1000u);
    std::map<std::string, std::string> owner;
    for (const auto &n : names) {
        const std::string key = Profile_Name_Key(n.first.c_str());
        if (!n.second.empty()) {
            EXPECT_EQ(Profile_Name_Key(n.second.c_str()), key) << n.first << " / " << n.second;
        }
        EXPECT_TRUE(owner.emplace(key, n.first).second) << n.first << " and " << owner[key] << ": " << key;
        for (const std::string &alias : Profile_Name_Aliases(key))
            EXPECT_EQ(Profile_Name_Key(alias.c_str()), key) << alias;
    }
}

// ProfilData.bin: each typed name finds the record its dimensions name, and the same pointer as
// the canonical name, through the file and through the cache, in either order.
TEST_F(ShippedTables, EveryTypedNameFindsTheSameRecord)
{
    for (int order = 0; order < 2; ++order) {
        ProfilData_Cache_Reset();
        for (const Typed &t : cases()) {
            const Profile_Data *first = Find_ProfilData_Record(order ? t.canonical : t.typed);
            const Profile_Data *second = Find_ProfilData_Record(order ? t.typed : t.canonical);
            ASSERT_NE(first, nullptr) << t.typed;
            EXPECT_EQ(first, second) << t.typed;
            EXPECT_NEAR(first->values[0], t.h / 10, 1e-5) << t.typed;
            if (t.b > 0) {
                EXPECT_NEAR(first->values[1], t.b / 10, 1e-5) << t.typed;
            }
            if (t.t > 0) {
                EXPECT_NEAR(first->values[2], t.t / 10, 1e-5) << t.typed;
            }
        }
    }
    EXPECT_EQ(Find_ProfilData_Record("HEA 201"), nullptr);
    EXPECT_EQ(Find_ProfilData_Record("QRO 100x50x5"), nullptr);  // no square of these walls
}

// The older catalogue "PROFIL" (no profile manager): a name with a blank was cut at the blank
// ("IPE 200" searched as "IPE"), so the chooser's own names gave "ERR". Each typed name now gives
// the record of its canonical name; IPE 200 and HE 200 A carry their published area (ArcelorMittal
// sales programme: 28.48 and 53.8 cm2).
TEST_F(ShippedTables, CatalogueFindsEveryTypedName)
{
    ASSERT_EQ(Is_Profile_Manager_Available(), 0);
    for (const Typed &t : cases()) {
        float typed[PROFIL_Value_Count], canonical[PROFIL_Value_Count];
        char code[5];
        PROFIL_Reset();
        const int k = Get_Catalogue_Profile(t.typed, typed, code);
        ASSERT_GT(k, 0) << t.typed;
        EXPECT_LT(k, PROFIL_Result_ProfilData) << t.typed;
        EXPECT_NE(std::string(code), "ERR");
        PROFIL_Reset();
        EXPECT_EQ(Get_Catalogue_Profile(t.canonical, canonical, code), k) << t.typed;
        EXPECT_EQ(std::memcmp(typed, canonical, sizeof typed), 0) << t.typed;
        EXPECT_NEAR(typed[0], t.h / 10, 1e-5) << t.typed;
    }
    float v[PROFIL_Value_Count];
    char code[5];
    ASSERT_GT(Get_Catalogue_Profile("IPE 200", v, code), 0);
    EXPECT_NEAR(v[4], 28.48, 0.005 * 28.48);
    ASSERT_GT(Get_Catalogue_Profile("HEA 200", v, code), 0);
    EXPECT_NEAR(v[4], 53.8, 0.005 * 53.8);

    // the search reads the key as a name and leaves the caller's text as it was
    FILE *fp = std::fopen(DECK61_SOURCE_DIR "/data/PROFIL", "rb");
    ASSERT_NE(fp, nullptr);
    char key[] = "RHS 100x50x5";
    EXPECT_GT(Search_PROFIL_File(key, fp, 2364, v, code), 0);
    EXPECT_STREQ(key, "RHS 100x50x5");
    std::fclose(fp);
}

// The used-profile list and the builder take the chooser's names, with and without the profile
// manager; two names of one profile give the same values.
TEST_F(ShippedTables, UsedProfilesAndBuilderTakeTheChoosersNames)
{
    for (int chooser = 0; chooser < 2; ++chooser) {
        reset();
        if (chooser)
            install_chooser();
        float a[PROFIL_Value_Count], b[PROFIL_Value_Count];
        int family = 0;
        const int k1 = Add_Used_Profile("RHS 100x50x5");
        const int k2 = Add_Used_Profile("RRO 100x50x5");
        ASSERT_GT(k1, 0) << chooser;
        ASSERT_GT(k2, 0) << chooser;
        EXPECT_EQ(Get_Used_Profile_By_Key(k1, nullptr, 0, a, PROFIL_Value_Count, &family), k1);
        EXPECT_EQ(family, 4);
        EXPECT_EQ(Get_Used_Profile_By_Key(k2, nullptr, 0, b, PROFIL_Value_Count, &family), k2);
        EXPECT_EQ(std::memcmp(a, b, sizeof a), 0) << chooser;
        EXPECT_GT(Add_Used_Profile("IPE 200"), 0) << chooser;

        // the builder: the section by the chooser's name has the table's area
        for (const char *name : {"IPE 200", "HEA 200", "QRO 100x5"}) {
            Reset_Profile_Cache_Key();
            Clear_Stress_Tables();
            Profile_Request req = {};
            req.kind = 0;
            req.lookup = 1;
            char text[40] = {};
            text[0] = ' ';
            std::strncpy(text + PROFILE_NAME_OFFSET, name, sizeof text - PROFILE_NAME_OFFSET - 1);
            float dims[28] = {};
            EXPECT_EQ(Build_Named_Profile_Section(nullptr, &req, text, dims, 1, nullptr, nullptr), 0)
                << name << " " << chooser;
            const Profile_Data *p = Find_ProfilData_Record(name);
            ASSERT_NE(p, nullptr) << name;
            EXPECT_NEAR(DWQB_Profile.values[0], p->values[4], 1e-4 * p->values[4]) << name << " " << chooser;
        }
    }
}

// A size the older catalogue lacks is not found by the old reader rather than answered by another
// whose number begins with the typed one: "L 100x10" was L 100 x 100 x 8 (A 15.51 cm2, where
// L 100 x 100 x 10 has 19.15, EN 10056-1), "CHS 48.3x3" was 48.3 x 3.2, "HEB 10" HE 100 B and
// "IPE20" IPE 200. The exact look-up of the same names says "not found" for all four; names that
// are there are still found whole (A of L 100 x 100 x 10 19.15 cm2, of CHS 48.3 x 3.2 4.53 cm2,
// EN 10210-2: pi (D - t) t).
TEST_F(ShippedTables, OldReaderMatchesATypedNumberOnlyWhole)
{
    for (const char *missing : {"L 100x10", "CHS 48.3x3", "HEB 10", "IPE20"}) {
        EXPECT_EQ(Get_Profile_Values_Old(missing), nullptr) << missing;
        float v[PROFIL_Value_Count];
        char code[5];
        EXPECT_EQ(Get_Catalogue_Profile(missing, v, code), 0) << missing;
    }
    const struct {
        const char *key;
        double A;  // cm2
    } whole[] = {{"L 100x100x10", 19.15}, {"CHS 48.3x3.2", M_PI * (4.83 - 0.32) * 0.32}};
    for (const auto &c : whole) {
        Profile_Values *p = Get_Profile_Values_Old(c.key);
        ASSERT_NE(p, nullptr) << c.key;
        EXPECT_NEAR(p->values[4], c.A, 0.005 * c.A) << c.key;
    }
}

// "HEA" in the older catalogue means the first, smallest HE A section: HE 100 A (EN 10365: h 96,
// b 100 mm, A 21.2 cm2 in ArcelorMittal's sales programme), not HE 1000 A, which the file's byte
// order puts first ("HE1000A" < "HE100A").
TEST_F(ShippedTables, OldReaderShortNameIsTheSmallestOfItsFamily)
{
    const struct {
        const char *key;
        double h, b, A;  // mm, mm, cm2
    } short_names[] = {
        {"HEA", 96, 100, 21.2},     // HE 100 A
        {"HEB", 100, 100, 26.0},    // HE 100 B
        {"HEA 200", 190, 200, 53.8},
        {"HE 200 A", 190, 200, 53.8},
    };
    for (const auto &c : short_names) {
        Profile_Values *p = Get_Profile_Values_Old(c.key);
        ASSERT_NE(p, nullptr) << c.key;
        EXPECT_EQ(p->kind, 'D') << c.key;
        EXPECT_NEAR(p->values[0], c.h / 10, 1e-5) << c.key;
        EXPECT_NEAR(p->values[1], c.b / 10, 1e-5) << c.key;
        EXPECT_NEAR(p->values[4], c.A, 0.005 * c.A) << c.key;
    }
}
