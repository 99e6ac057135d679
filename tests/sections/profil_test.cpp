// The older catalogue "PROFIL": its generator, the search, damaged files, the used-profile list
// and the family numbers.

#include "sections/profil.h"
#include "sections/profile_table.h"
#include "sections/profilmanager.h"
#include "sections/profildata.h"
#include "sections/profil_templates.h"

#include "support/memory.h"
#include "support/message.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "tests/sanitizer_scale.h"
#include "tests/temp_dir_template.h"

namespace profil_test {

namespace {

std::vector<unsigned char> read_all(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const std::string shipped = DECK61_SOURCE_DIR "/data/PROFIL";

class PROFILFile : public ::testing::Test {
protected:
    std::string dir, saved;
    bool had_data = false;
    void SetUp() override
    {
        std::string tmpl = Temp_Dir_Template("deck61_oldprofil_");
        dir = mkdtemp(&tmpl[0]);
        if (const char *d = std::getenv("DATA")) {
            saved = d;
            had_data = true;
        }
        setenv("DATA", dir.c_str(), 1);
        Profile_Manager_Reset();
        PROFIL_Reset();
        Reset_Message_State();
        Set_Message_Mode(2);
        MessageList[0].closed = 0;
        write(read_all(shipped));
    }
    void TearDown() override
    {
        PROFIL_Reset();
        std::remove((dir + "/PROFIL").c_str());
        rmdir(dir.c_str());
        if (had_data)
            setenv("DATA", saved.c_str(), 1);
        else
            unsetenv("DATA");
        Reset_Message_State();
    }
    void write(const std::vector<unsigned char> &bytes)
    {
        FILE *fp = std::fopen((dir + "/PROFIL").c_str(), "wb");
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), fp);
        std::fclose(fp);
    }
    int messages() const { return MessageList[Current_MessageList].count; }
};

std::vector<Profile_Source> shipped_sources()
{
    std::vector<Profile_Source> rows;
    std::string error;
    EXPECT_TRUE(Read_Profile_Sources(DECK61_SOURCE_DIR "/data/profile_dimensions.txt", rows, error)) << error;
    return rows;
}

}  // namespace

// The committed catalogue is what the generator makes of the source table. Under the sanitizers
// the generator makes the catalogue of every eighth source line and the first of each family and
// series, and its records are the shipped file's: the generator's paths are the same.
TEST(PROFILGenerator, ReproducesTheShippedFile)
{
    const std::vector<Profile_Source> sources =
        sanitizer_scale::EveryKind(shipped_sources(), 8, [](const Profile_Source &s) {
            return s.family + " " + std::to_string(Profile_Section_Series(s));
        });
    std::vector<unsigned char> bytes;
    std::string error;
    ASSERT_TRUE(Build_PROFIL(sources, bytes, error)) << error;
    const std::vector<unsigned char> whole = read_all(shipped);
    if (!sanitizer_scale::kUnderSanitizer) {
        EXPECT_EQ(bytes, whole);
    }
    EXPECT_TRUE(sanitizer_scale::RecordsInOrder(bytes, whole, PROFIL_Record_Size));
    EXPECT_EQ(bytes.size() % PROFIL_Record_Size, 0u);
}

// Every record is found, also when the caller passes the old fixed count of 2364 records: the
// search counts what the file holds.
TEST_F(PROFILFile, EveryRecordIsFound)
{
    const std::vector<unsigned char> bytes = read_all(shipped);
    const int n = (int)(bytes.size() / PROFIL_Record_Size);
    ASSERT_GT(n, 100);
    FILE *fp = std::fopen(shipped.c_str(), "rb");
    ASSERT_NE(fp, nullptr);
    for (int k = 1; k <= n; ++k) {
        char key[17] = {};
        std::memcpy(key, &bytes[(size_t)(k - 1) * PROFIL_Record_Size], 16);
        float values[PROFIL_Value_Count];
        char code[5];
        EXPECT_EQ(Search_PROFIL_File(key, fp, 2364, values, code), k) << key;
        EXPECT_EQ(code[3], (char)bytes[(size_t)(k - 1) * PROFIL_Record_Size + 159]);
        EXPECT_EQ(Profile_Missing_In_PROFIL_File(key, fp, 2364, values, code), 0);
    }
    char missing[] = "IPE201";
    float values[PROFIL_Value_Count];
    char code[5];
    EXPECT_EQ(Search_PROFIL_File(missing, fp, 2364, values, code), 0);
    EXPECT_STREQ(code, "ERR");
    std::fclose(fp);
    EXPECT_EQ(messages(), 0);
}

// IPE 200 (EN 10365 tables, quoted from memory): A 28.48 cm2, I_y 1943 cm4; HE 300 A: A 112.5,
// I_y 18260. Catalogue value 4 is A, 9 is I_y, 0 is h; the key ignores letter case and blanks at
// the ends.
TEST_F(PROFILFile, CatalogueValues)
{
    float v[PROFIL_Value_Count];
    char code[5];
    const int k = Get_Catalogue_Profile("  ipe200 ", v, code);
    ASSERT_GT(k, 0);
    EXPECT_LT(k, PROFIL_Result_ProfilData);
    EXPECT_NEAR(v[4], 28.48, 0.005 * 28.48);
    EXPECT_NEAR(v[9], 1943, 0.005 * 1943);
    EXPECT_FLOAT_EQ(v[0], 20);
    EXPECT_EQ(code[3], 'D');
    ASSERT_GT(Get_Catalogue_Profile("HE300A", v, code), 0);
    EXPECT_NEAR(v[4], 112.5, 0.005 * 112.5);
    EXPECT_NEAR(v[9], 18260, 0.005 * 18260);
    EXPECT_EQ(Get_Catalogue_Profile("HE300", v, code), 0);
    EXPECT_STREQ(code, "ERR");
    EXPECT_EQ(v[4], 0);
}

// A damaged catalogue (short, size not a whole number of records, empty, missing) gives "not found"
// and, where there is a file, a message; never a read past its end.
TEST_F(PROFILFile, DamagedCatalogue)
{
    std::vector<unsigned char> bytes = read_all(shipped);
    const std::vector<std::vector<unsigned char>> bad = {
        std::vector<unsigned char>(bytes.begin(), bytes.begin() + 100),
        std::vector<unsigned char>(bytes.begin(), bytes.end() - 7),
        {},
    };
    for (const auto &b : bad) {
        write(b);
        PROFIL_Reset();
        Reset_Message_State();
        Set_Message_Mode(2);
        MessageList[0].closed = 0;
        float v[PROFIL_Value_Count];
        char code[5];
        EXPECT_EQ(Get_Catalogue_Profile("IPE200", v, code), 0) << b.size();
        EXPECT_STREQ(code, "ERR");
        EXPECT_EQ(Get_Profile_Values_Old("IPE200"), nullptr) << b.size();
        EXPECT_GE(messages(), 1) << b.size();
    }
    std::remove((dir + "/PROFIL").c_str());
    Reset_Message_State();
    Set_Message_Mode(2);
    MessageList[0].closed = 0;
    float v[PROFIL_Value_Count];
    char code[5];
    EXPECT_EQ(Get_Catalogue_Profile("IPE200", v, code), 0);
    EXPECT_EQ(Get_Profile_Values_Old("IPE200"), nullptr);
    EXPECT_GE(messages(), 1);
    write(bytes);
}

// The old reader takes the whole name first, then of the names that begin with the key the smallest;
// the H sections are found by their series-first names too ("HEA100" is HE 100 A). "HEA" is the
// smallest HE A section, HE 100 A (EN 10365), which the file's byte order puts after HE 1000 A. A
// key that ends in a number is no beginning of a longer number.
// Reference: the records of the shipped file of those names, read here byte by byte.
TEST_F(PROFILFile, OldReaderExactNameFirstThenPrefix)
{
    const std::vector<unsigned char> bytes = read_all(shipped);
    auto name_of = [&](size_t k) {
        std::string n(reinterpret_cast<const char *>(&bytes[k * 160]), 16);
        return n.substr(0, n.find(' '));
    };
    auto value_of = [&](size_t k, int i) {
        float f;
        std::memcpy(&f, &bytes[k * 160 + 16 + 4 * i], 4);
        return f;
    };
    auto record = [&](const std::string &name) {
        for (size_t k = 0; k < bytes.size() / 160; ++k)
            if (name_of(k) == name)
                return (long)k;
        return -1L;
    };
    const struct {
        const char *key;
        long expected;
    } cases[] = {
        {"IPE200", record("IPE200")}, {" ipe200", record("IPE200")}, {"HE100A", record("HE100A")},
        {"HEA100", record("HE100A")}, {"HEA", record("HE100A")},     {"IPE201", -1},
        {"   ", -1},
        // a typed number matches only a whole number: a size the file lacks is not found, not
        // answered by one whose number begins with it (IPE 200 for "IPE20")
        {"IPE20", -1},
    };
    for (const auto &c : cases) {
        Profile_Values *p = Get_Profile_Values_Old(c.key);
        if (c.expected < 0) {
            EXPECT_EQ(p, nullptr) << c.key;
            continue;
        }
        ASSERT_NE(p, nullptr) << c.key;
        EXPECT_EQ(p->kind, 'D') << c.key;
        for (int i = 0; i < 27; ++i)
            EXPECT_EQ(p->values[i], value_of((size_t)c.expected, i)) << c.key << " value " << i;
    }
    EXPECT_EQ(Get_Profile_Values_Old(nullptr), nullptr);
    Profile_Values *p = Get_Profile_Values_Old(" ipe200");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->name, "IPE200         ");
    EXPECT_NEAR(p->values[4], 28.48, 0.005 * 28.48);  // A of IPE 200, EN 10365
}

namespace {
void *refuse(void *, size_t) { return nullptr; }
}  // namespace

TEST_F(PROFILFile, UsedProfiles)
{
    EXPECT_EQ(Add_Used_Profile("IPE200"), 131073);
    EXPECT_EQ(Add_Used_Profile("  IPE200  "), 131073);
    EXPECT_EQ(Add_Used_Profile("IPE999"), 0);
    const char *names[] = {"IPE80", "IPE100", "IPE120", "IPE140", "IPE160", "IPE180", "IPE220", "IPE240", "IPE270"};
    int key = 0;
    for (const char *n : names)
        key = Add_Used_Profile(n);
    EXPECT_EQ(key, 10 | Used_Profile_Key_Flag);
    EXPECT_EQ(Used_Profile_Capacity(), 10);
    EXPECT_EQ(Add_Used_Profile("HE300A"), 11 | Used_Profile_Key_Flag);
    EXPECT_EQ(Used_Profile_Capacity(), 20);

    float v[40];
    std::fill(v, v + 40, 7.0f);
    int family = 0;
    EXPECT_EQ(Get_Used_Profile_By_Name(" IPE200 ", v, 40, &family), 131073);
    EXPECT_EQ(family, 1);
    EXPECT_NEAR(v[4], 28.48, 0.15);
    for (int i = 35; i < 40; ++i)
        EXPECT_EQ(v[i], 0);
    char name[8];
    EXPECT_EQ(Get_Used_Profile_By_Key(11 | Used_Profile_Key_Flag, name, sizeof name, v, 5, &family), 11 | Used_Profile_Key_Flag);
    EXPECT_STREQ(name, "HE300A");
    EXPECT_EQ(Get_Used_Profile_By_Key(99, name, sizeof name, v, 5, &family), 0);
    EXPECT_EQ(Get_Used_Profile_By_Name("IPE300", v, 5, &family), 0);

    // fixed-length fields
    int k = 0, n = 3;
    Add_Used_Profile_F(&k, "IPE200xxxxx", 6);
    EXPECT_EQ(k, 131073);
    Get_Used_Profile_By_Name_F(&k, v, &n, &family, "HE300A  ", 8);
    EXPECT_EQ(k, 11 | Used_Profile_Key_Flag);
    char field[10];
    int in_key = 131073, out_key = 0;
    Get_Used_Profile_By_Key_F(&out_key, &in_key, v, &n, &family, field, 10);
    EXPECT_EQ(out_key, 131073);
    EXPECT_EQ(std::string(field, 10), "IPE200    ");
    // without the profile manager the fixed-length catalogue lookup answers -1 and leaves values
    int result = 0;
    v[0] = 42;
    Get_Catalogue_Profile_F(&result, v, "IPE200", 6);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(v[0], 42);

    // out of memory while the list grows: 0, the entries stay
    for (const char *more : {"IPE300", "IPE330", "IPE360", "IPE400", "IPE450", "IPE500", "IPE550", "IPE600", "HE100A"})
        ASSERT_GT(Add_Used_Profile(more), 0) << more;
    EXPECT_EQ(Used_Profile_Capacity(), 20);
    Mem_Set_Realloc_Function(refuse);
    EXPECT_EQ(Add_Used_Profile("HE120A"), 0);
    Mem_Set_Realloc_Function(nullptr);
    EXPECT_EQ(Get_Used_Profile_By_Name("HE100A", v, 1, &family), 20 | Used_Profile_Key_Flag);
    EXPECT_EQ(Add_Used_Profile("HE120A"), 21 | Used_Profile_Key_Flag);
}

TEST(PROFILFamily, ByName)
{
    Profile_Manager_Reset();
    struct Case {
        const char *name;
        int family;
    } cases[] = {
        {"IPE200", 1}, {"HE300A", 1}, {"DIL20", 1}, {"W14x90", 1}, {"S200", 1},
        {"T100", 2}, {"1/2IPE300", 2}, {"\xAB" "IPE300", 2},
        {"UPN200", 3}, {"C200", 3},
        {"RR100x5", 4}, {"QR100x5", 4}, {"qr100", 4}, {"M100", 4},
        {"L100x10", 5}, {"Z200", 6}, {"R168x6", 7}, {"FL100x10", 11},
        {"Q100", 0}, {"X22", 0}, {"", 0}, {nullptr, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Get_Profile_Family(c.name), c.family) << (c.name ? c.name : "null");
}

// The catalogue layout of a ProfilData record: values 0-8 kept, 10-24 moved down by one, the
// radii and further values with negatives as 0.
TEST(PROFILLayout, FromProfilData)
{
    Profile_Data rec;
    for (int i = 0; i < ProfilData_Value_Count; ++i)
        rec.values[i] = (float)(i + 1);
    rec.values[30] = -1;
    rec.values[26] = -2;
    float c[PROFIL_Value_Count];
    Profile_Data_To_Catalogue(rec, c);
    EXPECT_EQ(c[8], 9);
    EXPECT_EQ(c[9], 11);
    EXPECT_EQ(c[23], 25);
    EXPECT_EQ(c[24], 26);
    EXPECT_EQ(c[25], 0);
    EXPECT_EQ(c[27], 30);
    EXPECT_EQ(c[28], 0);
    EXPECT_EQ(c[29], 0);
    EXPECT_EQ(c[33], 35);
    EXPECT_EQ(c[34], 0);
}

// With the profile manager available every lookup goes to "ProfilData.bin", rearranged into the
// catalogue layout.
TEST_F(PROFILFile, ProfilDataRoad)
{
    const std::string exec = dir + "/exec";
    ASSERT_EQ(mkdir(exec.c_str(), 0700), 0);
    const std::string program = exec + "/" + Profile_Manager_Program;
    FILE *fp = std::fopen(program.c_str(), "w");
    std::fputs("#!/bin/sh\nexit 0\n", fp);
    std::fclose(fp);
    chmod(program.c_str(), 0700);
    const char *old_exec = std::getenv("EXEC");
    const std::string saved_exec = old_exec ? old_exec : "";
    setenv("EXEC", exec.c_str(), 1);
    const std::vector<unsigned char> table = read_all(DECK61_SOURCE_DIR "/data/ProfilData.bin");
    fp = std::fopen((dir + "/ProfilData.bin").c_str(), "wb");
    std::fwrite(table.data(), 1, table.size(), fp);
    std::fclose(fp);
    ProfilData_Cache_Reset();
    Profile_Manager_Reset();
    Enable_Profile_Manager();
    ASSERT_EQ(Is_Profile_Manager_Available(), 1);

    float v[PROFIL_Value_Count];
    char code[5];
    EXPECT_EQ(Get_Catalogue_Profile("HE 300 A", v, code), PROFIL_Result_ProfilData);
    EXPECT_STREQ(code, "0   ");
    const Profile_Data *rec = Find_ProfilData_Record("HE300A");
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(v[4], rec->values[4]);
    EXPECT_EQ(v[9], rec->values[10]);   // I_y
    EXPECT_EQ(v[25], rec->values[26]);  // r1
    int result = 0;
    Get_Catalogue_Profile_F(&result, v, "IPE200   ", 9);
    EXPECT_EQ(result, PROFIL_Result_ProfilData);
    Profile_Values pv;
    ASSERT_EQ(Get_Profile_Values("UPN 200", &pv), 1);
    EXPECT_EQ(pv.kind, 'U');
    EXPECT_STREQ(pv.name, "UPN200");
    EXPECT_NEAR(pv.values[4], 32.2, 0.005 * 32.2);
    EXPECT_EQ(Get_Profile_Family("UPN 200"), 3);
    EXPECT_EQ(Get_Profile_Family("L 100x100x10"), 5);
    EXPECT_EQ(Get_Profile_Family("FL 100x10"), 11);
    EXPECT_EQ(Get_Profile_Family("RHS 200x100x8"), 4);
    EXPECT_EQ(Get_Profile_Family("CHS 168.3x6.3"), 7);
    // the shape letter decides where the first letter would not: R and C would say 7 and 3
    EXPECT_EQ(Get_Profile_Family("T 60"), 2);
    EXPECT_EQ(Get_Profile_Family("Z 30"), 6);
    EXPECT_EQ(Get_Profile_Family("RD 20"), 12);
    EXPECT_EQ(Get_Profile_Family("CHSC 48.3x3"), 7);
    // the file holds a Z's width of one flange over the web's outer face (DIN 1027 b = 38 mm);
    // the reader gives the overall width 2 b - t_w = 72 mm
    ASSERT_EQ(Get_Profile_Values("Z 30", &pv), 1);
    EXPECT_EQ(pv.kind, 'Z');
    EXPECT_NEAR(pv.values[1], 7.2, 1e-5);
    EXPECT_EQ(Get_Catalogue_Profile("T60", v, code), PROFIL_Result_ProfilData);
    EXPECT_NEAR(v[4], 7.94, 0.005);
    EXPECT_EQ(Get_Profile_Values_Old("IPE20"), nullptr);
    ASSERT_NE(Get_Profile_Values_Old("IPE 200"), nullptr);
    EXPECT_EQ(Get_Catalogue_Profile("IPE 201", v, code), 0);
    EXPECT_STREQ(code, "ERR");

    Profile_Manager_Reset();
    ProfilData_Cache_Reset();
    std::remove(program.c_str());
    rmdir(exec.c_str());
    std::remove((dir + "/ProfilData.bin").c_str());
    if (old_exec)
        setenv("EXEC", saved_exec.c_str(), 1);
    else
        unsetenv("EXEC");
}

namespace {

// The family of a shape letter of the tables (D I and H, T tee, U channel, R rectangular hollow,
// L angle, Z zed, K circular hollow, F flat, O round bar).
int family_of_letter(int c)
{
    const char *letters = "DTULZKFOR";
    const int families[] = {1, 2, 3, 5, 6, 7, 11, 12, 4};
    for (int i = 0; letters[i]; ++i)
        if (letters[i] == c)
            return families[i];
    return 0;
}

struct Shipped_Name {
    std::string name;
    int shape;
};

// Every name of both shipped tables with its shape letter: the primary and the alternate name of
// every record of "ProfilData.bin", the name and code letter of every record of "PROFIL".
std::vector<Shipped_Name> shipped_names()
{
    std::vector<Shipped_Name> names;
    FILE *fp = std::fopen(DECK61_SOURCE_DIR "/data/ProfilData.bin", "rb");
    EXPECT_NE(fp, nullptr);
    Profile_Data rec;
    while (fp && Read_ProfilData_Record(fp, &rec)) {
        if (rec.name)
            names.push_back({rec.name, rec.shape});
        if (rec.alt_name)
            names.push_back({rec.alt_name, rec.shape});
    }
    if (fp)
        std::fclose(fp);
    std::free(rec.name);
    std::free(rec.alt_name);
    const std::vector<unsigned char> old = read_all(shipped);
    for (size_t k = 0; k < old.size() / 160; ++k) {
        std::string n(reinterpret_cast<const char *>(&old[k * 160]), 16);
        names.push_back({n.substr(0, n.find(' ')), old[k * 160 + 159]});
    }
    return names;
}

}  // namespace

// Without the chooser and with only the older catalogue at hand, every catalogue name takes the
// family of its code letter: RHS... four walls (4), CHS... a tube (7), RD... a round bar (12).
TEST_F(PROFILFile, FamilyOfEveryCatalogueName)
{
    const std::vector<unsigned char> old = read_all(shipped);
    int hollow = 0;
    for (size_t k = 0; k < old.size() / 160; ++k) {
        std::string n(reinterpret_cast<const char *>(&old[k * 160]), 16);
        n = n.substr(0, n.find(' '));
        const int family = family_of_letter(old[k * 160 + 159]);
        ASSERT_NE(family, 0) << n;
        EXPECT_EQ(Get_Profile_Family(n.c_str()), family) << n;
        hollow += family == 4 || family == 7 || family == 12;
    }
    EXPECT_GT(hollow, 0);
}

// Every shipped name, primary and alternate, has the family of its table's shape letter whether or
// not the profile chooser is installed, and the family's template: four walls for the rectangular
// hollow sections, a tube for the circular ones. Under the sanitizers every fifteenth name (an odd
// stride, so primary and alternate names alike) and the first of each shape letter.
TEST(PROFILFamily, EveryShippedNameWithAndWithoutTheChooser)
{
    const char *old_data = std::getenv("DATA"), *old_exec = std::getenv("EXEC");
    const std::string saved_data = old_data ? old_data : "", saved_exec = old_exec ? old_exec : "";
    std::string tmpl = Temp_Dir_Template("deck61_family_");
    const std::string exec = mkdtemp(&tmpl[0]);
    const std::string program = exec + "/" + Profile_Manager_Program;
    setenv("DATA", DECK61_SOURCE_DIR "/data", 1);
    setenv("EXEC", exec.c_str(), 1);
    const std::vector<Shipped_Name> all = shipped_names();
    ASSERT_GT(all.size(), 200u);
    const std::vector<Shipped_Name> names =
        sanitizer_scale::EveryKind(all, 15, [](const Shipped_Name &n) { return n.shape; });
    for (int chooser = 0; chooser < 2; ++chooser) {
        if (chooser) {
            FILE *fp = std::fopen(program.c_str(), "w");
            std::fputs("#!/bin/sh\nexit 0\n", fp);
            std::fclose(fp);
            chmod(program.c_str(), 0700);
        }
        Profile_Manager_Reset();
        ProfilData_Cache_Reset();
        PROFIL_Reset();
        if (chooser)
            Enable_Profile_Manager();
        ASSERT_EQ(Is_Profile_Manager_Available(), chooser);
        int counts[13] = {};
        for (const Shipped_Name &n : names) {
            const int family = family_of_letter(n.shape);
            ASSERT_NE(family, 0) << n.name;
            EXPECT_EQ(Get_Profile_Family(n.name.c_str()), family) << n.name << (chooser ? " chooser" : "");
            ++counts[family];
            if (family == 4) {
                EXPECT_EQ(Profile_Template_Family(n.name.c_str(), 1), TEMPLATE_BOX) << n.name;
            } else if (family == 7) {
                EXPECT_EQ(Profile_Template_Family(n.name.c_str(), 1), TEMPLATE_TUBE) << n.name;
            }
        }
        EXPECT_GT(counts[4], 0);
        EXPECT_GT(counts[7], 0);
        EXPECT_GT(counts[12], 0);
    }
    Profile_Manager_Reset();
    ProfilData_Cache_Reset();
    PROFIL_Reset();
    std::remove(program.c_str());
    rmdir(exec.c_str());
    old_data ? (void)setenv("DATA", saved_data.c_str(), 1) : (void)unsetenv("DATA");
    old_exec ? (void)setenv("EXEC", saved_exec.c_str(), 1) : (void)unsetenv("EXEC");
}
}  // namespace profil_test
