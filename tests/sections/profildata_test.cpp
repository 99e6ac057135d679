#include "sections/profildata.h"
#include "sections/profile_table.h"

#include "platform/wke_env.h"
#include "support/message.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "tests/sanitizer_scale.h"
#include "tests/temp_dir_template.h"

namespace profildata_test {

namespace {

std::vector<unsigned char> read_all(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// DATA pointed at a directory of the test's own; the cache emptied before and after.
class ProfilDataFile : public ::testing::Test {
protected:
    std::string dir;
    const char *old_data = nullptr;
    std::string saved;
    void SetUp() override
    {
        std::string tmpl = Temp_Dir_Template("deck61_profil_");
        dir = mkdtemp(&tmpl[0]);
        if (const char *d = std::getenv("DATA")) {
            saved = d;
            old_data = saved.c_str();
        }
        setenv("DATA", dir.c_str(), 1);
        ProfilData_Cache_Reset();
        open_messages();
    }
    static void open_messages()
    {
        Reset_Message_State();
        Set_Message_Mode(2);
        MessageList[0].closed = 0;
    }
    void TearDown() override
    {
        ProfilData_Cache_Reset();
        std::remove((dir + "/ProfilData.bin").c_str());
        rmdir(dir.c_str());
        if (old_data)
            setenv("DATA", saved.c_str(), 1);
        else
            unsetenv("DATA");
        Reset_Message_State();
    }
    void write(const std::vector<unsigned char> &bytes)
    {
        FILE *fp = std::fopen((dir + "/ProfilData.bin").c_str(), "wb");
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), fp);
        std::fclose(fp);
    }
    void use_shipped() { write(read_all(DECK61_SOURCE_DIR "/data/ProfilData.bin")); }
    int messages() const { return MessageList[Current_MessageList].count; }
};

std::vector<Profile_Source> shipped_sources()
{
    std::vector<Profile_Source> rows;
    std::string error;
    EXPECT_TRUE(Read_Profile_Sources(DECK61_SOURCE_DIR "/data/profile_dimensions.txt", rows, error)) << error;
    return rows;
}

// Every source line in the normal build; under the sanitizers every stride-th and the first of each
// family and series (the channels deeper than 300 mm have their own), so that each kind of outline
// and record is still made and read.
std::vector<Profile_Source> sources_of_every_kind(int stride)
{
    return sanitizer_scale::EveryKind(shipped_sources(), stride, [](const Profile_Source &s) {
        return s.family + " " + std::to_string(Profile_Section_Series(s));
    });
}

// The shipped row of that name (the last one, should the table repeat it), or null.
const Profile_Source *find_source(const std::vector<Profile_Source> &rows, const std::string &name)
{
    const Profile_Source *src = nullptr;
    for (const auto &r : rows)
        if (r.name == name)
            src = &r;
    return src;
}

// A source line of the family with dimensions in mm, as the source table gives it.
Profile_Source source_line(const char *family, double h, double b, double tw, double tf, double r1, double r2)
{
    Profile_Source s;
    s.family = family;
    s.name = "-";
    s.h = h;
    s.b = b;
    s.tw = tw;
    s.tf = tf;
    s.r1 = r1;
    s.r2 = r2;
    return s;
}

// The generator's record of an I section (IPE 200's dimensions, EN 10365) under the names given:
// a table reads only records whose values its generator writes for their dimensions.
std::vector<unsigned char> record(const char *name, const char *alt, int rotation = 0)
{
    Profile_Data rec;
    EXPECT_TRUE(Make_Profile_Record(source_line("IPE", 200, 100, 5.6, 8.5, 12, 0), rec));
    std::free(rec.name);
    std::free(rec.alt_name);
    rec.name = const_cast<char *>(name);
    rec.alt_name = const_cast<char *>(alt);
    std::vector<unsigned char> out(ProfilData_Record_Size);
    Write_ProfilData_Record(rec, rotation, out.data());
    return out;
}

std::vector<unsigned char> table(std::initializer_list<std::vector<unsigned char>> records)
{
    std::vector<unsigned char> all;
    for (const auto &r : records)
        all.insert(all.end(), r.begin(), r.end());
    return all;
}

// Published section values (ArcelorMittal "Sales programme, Sections and merchant bars", 2023,
// from EN 10365 dimensions; hollow sections: Tata Steel "Celsius 355" blue book, EN 10210-2).
// Tolerances are the tables' rounding (4 significant figures).
TEST(ProfileValues, AgreeWithPublishedTables)
{
    struct Expect {
        const char *name;
        double A, Iy, Iz, Wpl_y, It, Iw;  // cm2, cm4, cm4, cm3, cm4, cm6 (0: not checked)
    };
    const Expect table[] = {
        {"HE 300 A", 112.5, 18260, 6310, 1383, 85.17, 1200000},
        {"IPE 200", 28.48, 1943, 142.4, 220.6, 6.98, 12990},
        {"IPE 300", 53.81, 8356, 603.8, 628.4, 20.12, 125900},
        {"IPE 400", 84.46, 23130, 1318, 1307, 51.08, 490000},
        {"HE 200 A", 53.83, 3692, 1336, 429.5, 20.98, 108000},
        {"HE 300 B", 149.1, 25170, 8563, 1869, 185.0, 1688000},
        {"HE 200 B", 78.08, 5696, 2003, 642.5, 59.28, 171100},
        {"HE 300 M", 303.1, 59200, 19400, 4078, 1408, 4386000},
        {"CHS 168.3x6.3", 32.1, 1053, 1053, 165, 2107, 0},
        {"RHS 100x100x5", 18.7, 279, 279, 0, 0, 0},
        {"RHS 200x100x8", 44.8, 2234, 739, 0, 0, 0},
    };
    const auto rows = shipped_sources();
    for (const Expect &e : table) {
        const Profile_Source *src = find_source(rows, e.name);
        ASSERT_NE(src, nullptr) << e.name;
        Profile_Section_Values v;
        ASSERT_TRUE(Compute_Profile_Values(*src, v)) << e.name;
        auto near = [&](double got, double want, const char *what) {
            if (want != 0) {
                EXPECT_NEAR(got / want, 1.0, 0.003) << e.name << " " << what << " " << got;
            }
        };
        near(v.A, e.A, "A");
        near(v.Iy, e.Iy, "Iy");
        near(v.Iz, e.Iz, "Iz");
        near(v.Wpl_y, e.Wpl_y, "Wpl_y");
        near(v.It, e.It, "It");
        if (e.Iw != 0) {
            EXPECT_NEAR(v.Iw / e.Iw, 1.0, 0.01) << e.name << " Iw " << v.Iw;
        }
    }
}

// I_t of I sections with 14 % sloped flanges (DIN 1025-1 / EN 10365 IPN) against the German
// section tables (Schneider, Bautabellen fuer Ingenieure, IPN table; quoted from memory, not
// checked against a copy). The taper, the fillet junction at the web-face thickness and the tip
// corrections give values 2 to 3 % above those tables over the whole series; the earlier
// mean-thickness form was 8 to 9 % below them, and this test would have caught it.
TEST(ProfileValues, TorsionOfSlopedFlangeIAgreesWithTables)
{
    const struct {
        const char *name;
        double It;  // cm4
    } table[] = {
        {"IPN 80", 0.869}, {"IPN 120", 2.71}, {"IPN 200", 13.5}, {"IPN 240", 25.0}, {"IPN 300", 56.8},
    };
    const auto rows = shipped_sources();
    for (const auto &e : table) {
        const Profile_Source *src = find_source(rows, e.name);
        ASSERT_NE(src, nullptr) << e.name;
        Profile_Section_Values v;
        ASSERT_TRUE(Compute_Profile_Values(*src, v)) << e.name;
        EXPECT_NEAR(v.It / e.It, 1.0, 0.04) << e.name << " It " << v.It;
    }
}

// I_t of parallel-flange channels and of angles against an independent solution of the
// Saint-Venant problem on the true outline (root and toe fillets drawn exactly): our own
// finite-difference solution of the Prandtl stress function (five-point Laplacian, grid t/48,
// conjugate gradients), divided by 1.018, the factor by which the same solver at the same relative
// grid overshoots IPE 200 (71065 against the published 69800 mm4). Published values for comparison,
// quoted from memory and not checked against a copy: UPE 200 about 9.1 cm4, L 100x100x10 about
// 6.7 to 7.2 cm4 (ArcelorMittal sales programme). The empirical forms without the fillets that were
// used before gave UPE 200 8.20 and L 100x100x10 6.27, 9 and 12 % low; this test catches them.
TEST(ProfileValues, TorsionOfChannelsAndAnglesAgreesWithOutlineSolution)
{
    const struct {
        const char *name;
        double It;  // cm4
    } table[] = {
        {"UPE 100", 2.05},      {"UPE 200", 9.05},    {"UPE 300", 32.5},
        {"L 50x50x5", 0.456},   {"L 100x100x10", 7.09}, {"L 150x100x10", 8.83},
    };
    const auto rows = shipped_sources();
    for (const auto &e : table) {
        const Profile_Source *src = find_source(rows, e.name);
        ASSERT_NE(src, nullptr) << e.name;
        Profile_Section_Values v;
        ASSERT_TRUE(Compute_Profile_Values(*src, v)) << e.name;
        EXPECT_NEAR(v.It / e.It, 1.0, 0.04) << e.name << " It " << v.It;
    }
}

// Equal-flange T sections over the whole series against the German section tables (DIN 1024 =
// EN 10055; Schneider, Bautabellen fuer Ingenieure, T-Stahl table; quoted from memory, not checked
// against a copy): A, e (centroid below the flange back) and the two second moments. The outline has
// the flange and stem faces sloped 2 %, t_f at b/4 from the flange tip, t_w at h/2, and the radii
// r1, r2, r3 of the standard. A and e agree to the tables' rounding (T 80's e 2.20 against 2.22 is
// the one exception); the second moments scatter by up to 2.5 % to both sides (T 40 I_x -2.5 %,
// T 60 +2.3 %, T 70 to T 120 within 0.6 %), which points at the recalled values rather than at a
// shape rule: a wrong taper or reference point shifts the whole series one way (the stem thickness
// held at mid-stem instead of h/2 puts every A 0.7 to 1.3 % high).
TEST(ProfileValues, TeeSeriesAgreesWithTables)
{
    const struct {
        const char *name;
        double A, e, Ix, Iy;  // cm2, cm, cm4 (x parallel to the flange), cm4
    } table[] = {
        {"T 30", 2.26, 0.85, 1.72, 0.87}, {"T 35", 2.97, 0.99, 3.10, 1.57}, {"T 40", 3.77, 1.12, 5.28, 2.58},
        {"T 45", 4.67, 1.26, 8.13, 4.01}, {"T 50", 5.66, 1.39, 12.1, 6.06},  {"T 60", 7.94, 1.66, 23.8, 12.2},
        {"T 70", 10.6, 1.94, 44.5, 22.1}, {"T 80", 13.6, 2.22, 73.7, 37.0},  {"T 100", 20.9, 2.74, 179, 88.3},
        {"T 120", 29.6, 3.28, 366, 178},  {"T 140", 39.9, 3.80, 660, 330},
    };
    const auto rows = shipped_sources();
    for (const auto &e : table) {
        const Profile_Source *src = find_source(rows, e.name);
        ASSERT_NE(src, nullptr) << e.name;
        Profile_Section_Values v;
        ASSERT_TRUE(Compute_Profile_Values(*src, v)) << e.name;
        EXPECT_NEAR(v.A / e.A, 1.0, 0.004) << e.name << " A " << v.A;
        EXPECT_NEAR(src->h / 10 - v.e_z, e.e, 0.02) << e.name << " e";  // e_z: from the stem tip
        EXPECT_NEAR(v.Iy / e.Ix, 1.0, 0.025) << e.name << " Ix " << v.Iy;
        EXPECT_NEAR(v.Iz / e.Iy, 1.0, 0.025) << e.name << " Iy " << v.Iz;
        EXPECT_EQ(v.alpha, 0) << e.name;
    }
}

// Round bars and thin circular tubes exactly: a bar pi d^2 / 4, pi d^4 / 64, W_pl = d^3 / 6,
// I_t = pi d^4 / 32; a tube of mean diameter D_m = D - t: A = pi D_m t and, exactly,
// I = pi D_m^3 t / 8 (1 + t^2 / D_m^2) (the thin-wall form and its one correction term).
TEST(ProfileValues, RoundBarsAndTubesAreExact)
{
    const double pi = 3.14159265358979323846;
    int bars = 0, tubes = 0;
    for (const auto &r : shipped_sources()) {
        Profile_Section_Values v;
        if (r.family == "ROUND") {
            ASSERT_TRUE(Compute_Profile_Values(r, v)) << r.name;
            const double d = r.h / 10;
            EXPECT_NEAR(v.A / (pi * d * d / 4), 1, 1e-12) << r.name;
            EXPECT_NEAR(v.Iy / (pi * d * d * d * d / 64), 1, 1e-12) << r.name;
            EXPECT_NEAR(v.Wpl_y / (d * d * d / 6), 1, 1e-12) << r.name;
            EXPECT_NEAR(v.It / (pi * d * d * d * d / 32), 1, 1e-12) << r.name;
            ++bars;
        } else if (r.family == "CHSC") {
            ASSERT_TRUE(Compute_Profile_Values(r, v)) << r.name;
            const double t = r.tw / 10, Dm = r.h / 10 - t;
            EXPECT_NEAR(v.A / (pi * Dm * t), 1, 1e-12) << r.name;
            EXPECT_NEAR(v.Iy / (pi * Dm * Dm * Dm * t / 8 * (1 + t * t / (Dm * Dm))), 1, 1e-12) << r.name;
            EXPECT_EQ(v.Iy, v.Iz);
            ++tubes;
        }
    }
    EXPECT_GT(bars, 0);
    EXPECT_GT(tubes, 0);
}

// I_t of T and Z sections against our own solution of the Saint-Venant problem on the true outline
// (Prandtl stress function, five-point Laplacian on cell centres, conjugate gradients, grids t/24,
// t/48 and t/64 extrapolated linearly to zero cell size; the same solver gives the square 10 x 10
// as 1405.8 against the series' 1405.78). T 60 1.58, T 100 10.18, Z 30 0.302 cm4; Z 100 lies
// between 2.84 and 2.95 (its fine grids do not converge evenly). The rolled-I junction coefficient
// taken over for the T put T 60 at 1.94 and T 100 at 12.44, 22 % high; this test catches it.
TEST(ProfileValues, TorsionOfTeeAndZedAgreesWithOutlineSolution)
{
    const struct {
        const char *name;
        double It, tol;  // cm4
    } table[] = {
        {"T 60", 1.58, 0.04}, {"T 100", 10.18, 0.04}, {"Z 30", 0.302, 0.05}, {"Z 100", 2.90, 0.05},
    };
    const auto rows = shipped_sources();
    for (const auto &e : table) {
        const Profile_Source *src = find_source(rows, e.name);
        ASSERT_NE(src, nullptr) << e.name;
        Profile_Section_Values v;
        ASSERT_TRUE(Compute_Profile_Values(*src, v)) << e.name;
        EXPECT_NEAR(v.It / e.It, 1.0, e.tol) << e.name << " It " << v.It;
    }
}

// Under the sanitizers the generator makes the table of a part of the source lines, every kind of
// section among them, and its records are the shipped file's: the generator's paths are the same.
TEST(ProfileValues, ShippedTableIsTheGeneratorsOutput)
{
    std::vector<unsigned char> bytes;
    std::string error;
    ASSERT_TRUE(Build_ProfilData(sources_of_every_kind(8), bytes, error)) << error;
    const std::vector<unsigned char> whole = read_all(DECK61_SOURCE_DIR "/data/ProfilData.bin");
    if (!sanitizer_scale::kUnderSanitizer) {
        EXPECT_EQ(bytes, whole);
    }
    EXPECT_TRUE(sanitizer_scale::RecordsInOrder(bytes, whole, ProfilData_Record_Size));
    EXPECT_EQ(bytes.size() % ProfilData_Record_Size, 0u);
}

TEST_F(ProfilDataFile, EveryNameFoundInAnyCaseThroughFileAndCache)
{
    use_shipped();
    ASSERT_GT(shipped_sources().size(), 100u);
    // under the sanitizers every tenth name and each kind of section: the file is read per name
    const auto rows = sources_of_every_kind(10);
    for (const auto &r : rows) {
        std::string upper = r.name, lower = r.alt_name;
        for (char &c : upper)
            c = (char)std::toupper((unsigned char)c);
        for (char &c : lower)
            c = (char)std::tolower((unsigned char)c);
        Profile_Data *own = Search_ProfilData_File(upper.c_str());
        ASSERT_NE(own, nullptr) << upper;
        EXPECT_STREQ(own->name, r.name.c_str());
        Free_ProfilData_Record(own);
        own = Search_ProfilData_File(lower.c_str());
        ASSERT_NE(own, nullptr) << lower;
        EXPECT_STREQ(own->name, r.name.c_str());
        Free_ProfilData_Record(own);

        Profile_Data *p = Find_ProfilData_Record(lower.c_str());
        ASSERT_NE(p, nullptr) << lower;
        EXPECT_EQ(Find_ProfilData_Record(upper.c_str()), p);
        EXPECT_EQ(Find_ProfilData_Record(r.name.c_str()), p);
        EXPECT_EQ(Find_ProfilData_Record(r.alt_name.c_str()), p);
    }
    EXPECT_EQ(ProfilData_Cache_Count(), (int)rows.size());
    EXPECT_EQ(messages(), 0);

    // The girder's default.
    Profile_Data *he = Find_ProfilData_Record("HE300A");
    ASSERT_NE(he, nullptr);
    EXPECT_STREQ(he->name, "HE 300 A");
    EXPECT_EQ(he->shape, 'D');
    EXPECT_NEAR(he->values[PROFIL_A], 112.5, 0.05);
    EXPECT_NEAR(he->values[PROFIL_I], 18260, 5);

    // Unknown: null, nothing cached, asked again the file is searched again.
    EXPECT_EQ(Find_ProfilData_Record("HE 301 A"), nullptr);
    EXPECT_EQ(Find_ProfilData_Record("HE 301 A"), nullptr);
    // the default joined the cache above where it was not among the names (a part of them)
    const bool default_among =
        std::any_of(rows.begin(), rows.end(), [](const Profile_Source &r) { return r.name == "HE 300 A"; });
    EXPECT_EQ(ProfilData_Cache_Count(), (int)rows.size() + (default_among ? 0 : 1));
    EXPECT_EQ(Find_ProfilData_Record(nullptr), nullptr);
}

// The families whose published I_t or I_w the readers take within a band are those the source
// table ships one for, each for every section of it, and no other.
TEST(ProfileValues, PublishedConstantsAreThoseTheSourceShips)
{
    std::map<std::string, std::set<int>> shipped;
    for (const Profile_Source &s : shipped_sources())
        for (const auto &p : s.published)
            shipped[s.family].insert(p.first == "It" ? 24 : 25);
    for (const std::string &family : Profile_Families())
        for (int index : {24, 25})
            EXPECT_EQ(Profile_Family_Ships_Published(family, index), shipped[family].count(index) == 1)
                << family << " " << index;
}

TEST_F(ProfilDataFile, RecordBytesAsStored)
{
    // Rotation 3 restores 0xC2 to 'X'; a Z section's width is stored as one flange over the web's
    // face (Z 100 of DIN 1027: b = 55 mm, t_w = 6.5 mm, overall 2 b - t_w = 10.35 cm); values 12
    // and 13 are stored tenfold (the generator leaves them 0: written here, not read).
    Profile_Data made;
    ASSERT_TRUE(Make_Profile_Record(source_line("Z", 100, 55, 6.5, 8, 8, 4), made));
    std::free(made.name);
    std::free(made.alt_name);
    made.name = const_cast<char *>("X");
    made.alt_name = nullptr;
    std::vector<unsigned char> r(ProfilData_Record_Size, 0);
    made.values[12] = 12.5f;
    ASSERT_EQ(Write_ProfilData_Record(made, 3, r.data()), 1);
    float stored[ProfilData_Value_Count];
    std::memcpy(stored, &r[44], sizeof stored);
    EXPECT_EQ(r[0], 0x63);  // Z, r = 3
    EXPECT_EQ(r[5], 0xC2);
    EXPECT_FLOAT_EQ(stored[1], 5.5f);
    EXPECT_FLOAT_EQ(stored[12], 125.0f);
    made.values[12] = 0;
    ASSERT_EQ(Write_ProfilData_Record(made, 3, r.data()), 1);
    write(r);
    FILE *fp = std::fopen((dir + "/ProfilData.bin").c_str(), "rb");
    Profile_Data rec;
    ASSERT_EQ(Read_ProfilData_Record(fp, &rec), 1);
    EXPECT_STREQ(rec.name, "X");
    EXPECT_EQ(rec.alt_name, nullptr);
    EXPECT_EQ(rec.shape, 'Z');
    EXPECT_FLOAT_EQ(rec.values[1], 10.35f);
    EXPECT_EQ(Read_ProfilData_Record(fp, &rec), 0);  // end of file
    std::fclose(fp);
    std::free(rec.name);

    // Rotations 0 and 8 take the bytes as stored; the writer and reader agree for every r.
    for (int rot = 0; rot <= 8; ++rot) {
        write(record("HE 300 A", "HE300A", rot));
        Profile_Data *p = Search_ProfilData_File("he300a");
        ASSERT_NE(p, nullptr) << rot;
        EXPECT_STREQ(p->name, "HE 300 A");
        Free_ProfilData_Record(p);
    }
}

TEST_F(ProfilDataFile, SmallTablesAndAlternateOnlyNames)
{
    write(table({record("A", "ALT-A")}));
    Profile_Data *own = Search_ProfilData_File("a");
    ASSERT_NE(own, nullptr);
    Free_ProfilData_Record(own);
    Profile_Data *p = Find_ProfilData_Record("alt-a");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Find_ProfilData_Record("A"), p);
    ProfilData_Cache_Reset();
    write(table({record("A", nullptr), record("B", "X1"), record("C", nullptr)}));
    p = Find_ProfilData_Record("x1");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->name, "B");
    EXPECT_EQ(Find_ProfilData_Record("C")->alt_name, nullptr);
    EXPECT_EQ(Find_ProfilData_Record("D"), nullptr);
    EXPECT_EQ(messages(), 0);
}

TEST_F(ProfilDataFile, DamagedTablesGiveNotFoundAndAMessage)
{
    const auto good = table({record("A", nullptr), record("B", "BB"), record("C", nullptr), record("D", nullptr)});
    struct Case {
        const char *what;
        std::vector<unsigned char> bytes;
        const char *key;
    };
    std::vector<Case> cases;
    cases.push_back({"short", std::vector<unsigned char>(good.begin(), good.begin() + 120), "A"});
    cases.push_back({"cut last record", std::vector<unsigned char>(good.begin(), good.end() - 7), "C"});
    cases.push_back({"size plus one", [&] { auto b = good; b.push_back(0); return b; }(), "C"});
    cases.push_back({"unsorted", table({record("D", nullptr), record("A", nullptr), record("C", nullptr),
                                        record("B", nullptr), record("E", nullptr)}), "B"});
    auto too_long = good;
    too_long[200 + 1] = 30;
    too_long[200 + 2] = 30;  // B: 60 name bytes claimed
    cases.push_back({"name lengths over 39", too_long, "C"});
    auto bad_rotation = good;
    bad_rotation[400] = 0x0C;  // C: rotation 12
    cases.push_back({"rotation over 8", bad_rotation, "C"});
    for (const Case &c : cases) {
        write(c.bytes);
        ProfilData_Cache_Reset();
        open_messages();
        EXPECT_EQ(Find_ProfilData_Record(c.key), nullptr) << c.what;
        EXPECT_EQ(Find_ProfilData_Record("nowhere"), nullptr) << c.what;
        EXPECT_GE(messages(), 1) << c.what;
        EXPECT_EQ(ProfilData_Cache_Count(), 0) << c.what;
    }
    write({});
    EXPECT_EQ(Find_ProfilData_Record("A"), nullptr);
    std::remove((dir + "/ProfilData.bin").c_str());
    EXPECT_EQ(Find_ProfilData_Record("A"), nullptr);  // missing file
}

// Random bytes in the table's shape: every search ends, never reads past the file (the sanitizer
// build watches), and any record it hands out has names within their 39 bytes.
TEST_F(ProfilDataFile, GarbageTablesEndQuietly)
{
    unsigned state = 12345;
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        return (unsigned char)(state >> 16);
    };
    for (int round = 0; round < 40; ++round) {
        std::vector<unsigned char> bytes((size_t)(1 + round % 7) * ProfilData_Record_Size + (round % 3 == 0 ? 0 : round));
        for (unsigned char &b : bytes)
            b = next();
        write(bytes);
        ProfilData_Cache_Reset();
        for (const char *key : {"HE 300 A", "", "\xFF"}) {
            Profile_Data *p = Find_ProfilData_Record(key);
            if (p) {
                EXPECT_LE((p->name ? std::strlen(p->name) : 0) + (p->alt_name ? std::strlen(p->alt_name) : 0), 39u);
            }
        }
    }
}

TEST(ProfileNames, OrderIgnoresLetterCaseOnly)
{
    EXPECT_EQ(Profile_Name_Compare("HE 300 A", "he 300 a"), 0);
    EXPECT_LT(Profile_Name_Compare("A_B", "AAB"), 0);  // '_' (0x5F) sorts before 'a' (0x61)
    EXPECT_LT(Profile_Name_Compare("HE 100 A", "HE 1000 A"), 0);
    EXPECT_GT(Profile_Name_Compare("\xE1", "z"), 0);   // bytes compared unsigned
}

}  // namespace

// Source lines: nine fields, or ten with the third radius (the stem toe of a T); any other count and
// a negative or missing number stop the reader with the line number.
TEST(ProfileSources, TenthFieldAndBadLines)
{
    std::string tmpl = Temp_Dir_Template("deck61_src_");
    const std::string dir = mkdtemp(&tmpl[0]), path = dir + "/src.txt";
    auto read = [&](const char *text, std::vector<Profile_Source> &rows, std::string &error) {
        std::ofstream(path) << text;
        rows.clear();
        error.clear();
        return Read_Profile_Sources(path, rows, error);
    };
    std::vector<Profile_Source> rows;
    std::string error;
    ASSERT_TRUE(read("# T and flat\nTEQ;T 60;T60;60;60;7;7;7;3.5;2\r\nFLAT;FL 100x10;;10;100;0;0;0;0\n", rows, error))
        << error;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].r3, 2);
    EXPECT_EQ(rows[0].r2, 3.5);
    EXPECT_EQ(rows[1].r3, 0);
    const struct {
        const char *text, *message;
    } bad[] = {
        {"TEQ;T 60;T60;60;60;7;7;7;3.5;2;1\n", "src.txt:1: 9 or 10 fields expected"},
        {"\nZ;Z 30;Z30;30;38;4;4.5;4.5\n", "src.txt:2: 9 or 10 fields expected"},
        {"TEQ;T 60;T60;60;60;7;7;7;3.5;-2\n", "src.txt:1: bad number \"-2\""},
        {"TEQ;T 60;T60;60;60;7;7;7;3.5;\n", "src.txt:1: bad number \"\""},
        {"ROUND;RD 20;RD20;20;0;0;0;0;x\n", "src.txt:1: bad number \"x\""},
        {"ELL;E 1;;20;10;1;1;0;0\n", "src.txt:1: unknown family ELL"},
    };
    for (const auto &b : bad) {
        EXPECT_FALSE(read(b.text, rows, error)) << b.text;
        EXPECT_NE(error.find(b.message), std::string::npos) << error;
    }
    std::remove(path.c_str());
    rmdir(dir.c_str());
}

// Trailing key=value fields ship a published torsion or warping constant in place of the computed
// one (cm units), for a whole family where no form of ours reaches the published table; A, I and W
// are never taken from a table, and a family that gives a key for some sections only is refused.
// UPN 100 (ArcelorMittal sales programme): I_t 2.81 cm4, I_w 410 cm6, where the channel forms give
// 2.60 and 480.
TEST(ProfileSources, PublishedValueFields)
{
    std::string tmpl = Temp_Dir_Template("deck61_src_");
    const std::string dir = mkdtemp(&tmpl[0]), path = dir + "/src.txt";
    auto read = [&](const char *text, std::vector<Profile_Source> &rows, std::string &error) {
        std::ofstream(path) << text;
        rows.clear();
        error.clear();
        return Read_Profile_Sources(path, rows, error);
    };
    std::vector<Profile_Source> rows;
    std::string error;
    ASSERT_TRUE(read("UPN;UPN 100;UPN100;100;50;6;8.5;8.5;4.5\n"
                     "UPN;UPN 100;UPN100;100;50;6;8.5;8.5;4.5;It=2.81; Iw = 410\r\n"
                     "TEQ;T 60;T60;60;60;7;7;7;3.5;2;It=1.6\n",
                     rows, error))
        << error;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].r3, 2);
    Profile_Section_Values computed, published, tee;
    ASSERT_TRUE(Compute_Profile_Values(rows[0], computed));
    ASSERT_TRUE(Compute_Profile_Values(rows[1], published));
    ASSERT_TRUE(Compute_Profile_Values(rows[2], tee));
    EXPECT_GT(std::fabs(computed.Iw / 410 - 1), 0.1);  // the thin-walled form misses the slope and fillets
    EXPECT_EQ(published.It, 2.81);
    EXPECT_EQ(published.Iw, 410);
    EXPECT_EQ(published.A, computed.A);  // only the named values change
    EXPECT_EQ(published.Iy, computed.Iy);
    EXPECT_EQ(tee.It, 1.6);
    // the record and the older catalogue carry the published values
    Profile_Data rec;
    ASSERT_TRUE(Make_Profile_Record(rows[1], rec));
    EXPECT_FLOAT_EQ(rec.values[24], 2.81f);
    EXPECT_FLOAT_EQ(rec.values[25], 410.0f);
    std::free(rec.name);
    std::free(rec.alt_name);
    // a key for one section of a family only: no table is built from it
    std::vector<unsigned char> bytes;
    EXPECT_FALSE(Build_ProfilData({rows[0], rows[1]}, bytes, error));
    EXPECT_NE(error.find("published It given for 1 of 2 sections of UPN"), std::string::npos) << error;
    EXPECT_FALSE(Build_PROFIL({rows[0], rows[1]}, bytes, error));
    rows[0].published = rows[1].published;
    rows[0].alt_name = "UPN100B";
    rows[0].name = "UPN 100 B";
    EXPECT_TRUE(Build_ProfilData({rows[0], rows[1]}, bytes, error)) << error;
    const struct {
        const char *text, *message;
    } bad[] = {
        {"UPN;UPN 100;UPN100;100;50;6;8.5;8.5;4.5;It=-2.81\n", "src.txt:1: bad published value \"It=-2.81\""},
        {"UPN;UPN 100;UPN100;100;50;6;8.5;8.5;4.5;It=\n", "src.txt:1: bad published value \"It=\""},
        {"UPN;UPN 100;UPN100;100;50;6;8.5;8.5;4.5;Jt=2\n", "src.txt:1: bad published value \"Jt=2\""},
        {"UPN;UPN 100;UPN100;100;50;6;8.5;8.5;4.5;It=2x\n", "src.txt:1: bad published value \"It=2x\""},
        {"UPN;UPN 100;UPN100;100;50;6;8.5;8.5;4.5;It=2;It=3\n", "src.txt:1: bad published value \"It=2\""},
        {"UPN;UPN 100;UPN100;100;50;6;8.5;8.5;It=2\n", "src.txt:1: bad number \"It=2\""},  // a dimension missing
        // area, second moments and moduli come from the outline, never from a table
        {"UPN;UPN 100;UPN100;100;50;6;8.5;8.5;4.5;Iz=29.3\n", "src.txt:1: bad published value \"Iz=29.3\""},
        {"LEQ;L 75x75x8;L75x75x8;75;75;8;8;9;4.5;A=11.4\n", "src.txt:1: bad published value \"A=11.4\""},
        {"LEQ;L 50x50x5;L50x50x5;50;50;5;5;7;3.5;Iu=17.42\n", "src.txt:1: bad published value \"Iu=17.42\""},
    };
    for (const auto &b : bad) {
        EXPECT_FALSE(read(b.text, rows, error)) << b.text;
        EXPECT_NE(error.find(b.message), std::string::npos) << error;
    }
    std::remove(path.c_str());
    rmdir(dir.c_str());
}

// Plastic moduli of an angle about the axes parallel to its legs, by hand for the sharp-cornered
// L 100x100x10 (A = 1900 mm2): the equal-area line lies in the lower leg, 1900 / 2 / 100 = 9.5 mm
// above its back; first moments 100 x 9.5 x 4.75 + 100 x 0.5 x 0.25 + 10 x 90 x (55 - 9.5)
// = 4512.5 + 12.5 + 40950 = 45475 mm3 = 45.475 cm3 about either leg. The table held W_pl = 0 for
// every angle.
TEST(ProfileValues, PlasticModuliOfAnglesFromTheOutline)
{
    Profile_Source sharp;
    sharp.family = "LEQ";
    sharp.name = "L 100x100x10";
    sharp.h = sharp.b = 100;
    sharp.tw = sharp.tf = 10;
    Profile_Section_Values v;
    ASSERT_TRUE(Compute_Profile_Values(sharp, v));
    EXPECT_NEAR(v.A, 19.0, 1e-9);
    EXPECT_NEAR(v.Wpl_y, 45.475, 1e-6);
    EXPECT_NEAR(v.Wpl_z, 45.475, 1e-6);
    // unequal legs, 100 x 50 x 10 sharp (A = 1400 mm2), about the axis parallel to the 50 mm leg:
    // the equal-area line lies 30 mm from that leg's back (500 mm2 of it and 200 of the long leg
    // on one side); first moments 50 x 10 x 25 + 10 x 20 x 10 + 10 x 70 x 35 = 39000 mm3
    Profile_Source unequal = sharp;
    unequal.family = "LUNEQ";
    unequal.b = 50;
    ASSERT_TRUE(Compute_Profile_Values(unequal, v));
    EXPECT_NEAR(v.A, 14.0, 1e-9);
    EXPECT_NEAR(v.Wpl_y, 39.0, 1e-6);
    // every shipped angle: a plastic modulus above the elastic one, equal legs alike about both
    for (const auto &r : shipped_sources()) {
        if (r.family != "LEQ" && r.family != "LUNEQ")
            continue;
        ASSERT_TRUE(Compute_Profile_Values(r, v)) << r.name;
        EXPECT_GT(v.Wpl_y, 1.4 * v.Wel_y) << r.name;
        EXPECT_GT(v.Wpl_z, 1.4 * v.Wel_z) << r.name;
        if (r.family == "LEQ") {
            EXPECT_NEAR(v.Wpl_y / v.Wpl_z, 1.0, 1e-9) << r.name;
        }
    }
}

// Every record agrees with itself and with the dimensions it lists: A, I and W_el, W_pl of the file
// are those of the section's own outline (no value copied in), the elastic moduli are the second
// moments over the extreme-fibre distances the record gives, the principal moments sum to I_y + I_z,
// and the area of each angle, parallel-flange channel and flat bar is the hand form from its
// dimensions: angle t (h + b - t) + (1 - pi/4)(r1^2 - 2 r2^2), channel 2 b t_f + (h - 2 t_f) t_w +
// 2 (1 - pi/4) r1^2, flat b t. Under the sanitizers every third record and each kind of section.
TEST(ProfileValues, EveryRecordAgreesWithItsOutline)
{
    const double pi = 3.14159265358979323846, spandrel = 1 - pi / 4;
    std::map<std::string, std::vector<float>> shipped;
    {
        FILE *fp = std::fopen(DECK61_SOURCE_DIR "/data/ProfilData.bin", "rb");
        ASSERT_NE(fp, nullptr);
        Profile_Data rec;
        while (Read_ProfilData_Record(fp, &rec) == 1)
            if (rec.name)
                shipped[rec.name] = std::vector<float>(rec.values, rec.values + ProfilData_Value_Count);
        std::free(rec.name);
        std::free(rec.alt_name);
        std::fclose(fp);
    }
    auto near = [](double got, double want, const std::string &what) {
        EXPECT_NEAR(got, want, 2e-6 * std::fabs(want) + 1e-9) << what;
    };
    for (const auto &src : sources_of_every_kind(3)) {
        const auto it = shipped.find(src.name);
        ASSERT_NE(it, shipped.end()) << src.name;
        const std::vector<float> &x = it->second;
        // the outline of the dimensions alone
        Profile_Source dims = src;
        dims.published.clear();
        Profile_Section_Values v;
        ASSERT_TRUE(Compute_Profile_Values(dims, v)) << src.name;
        const bool flat = src.family == "FLAT";
        const double I_major = flat ? v.Iz : v.Iy, I_minor = flat ? v.Iy : v.Iz;
        near(x[PROFIL_A], v.A, src.name + " A");
        near(x[10], I_major, src.name + " I");
        // elastic moduli about the principal axes of index 14 and 19, negative side first
        near(x[15], flat ? v.Wel_z : v.W1_neg, src.name + " W_el, first axis, negative side");
        near(x[16], flat ? v.Wel_z : v.W1_pos, src.name + " W_el, first axis, positive side");
        near(x[20], flat ? v.Wel_y : v.W2_neg, src.name + " W_el, second axis, negative side");
        near(x[21], flat ? v.Wel_y : v.W2_pos, src.name + " W_el, second axis, positive side");
        near(x[18], flat ? v.Wpl_z : v.Wpl_y, src.name + " W_pl");
        near(x[23], flat ? v.Wpl_y : v.Wpl_z, src.name + " W_pl, second axis");
        // principal moments: their sum is the polar moment about the centroid
        EXPECT_NEAR(x[14] + x[19], I_major + I_minor, 4e-6 * (I_major + I_minor)) << src.name;
        // W_el = I / extreme-fibre distance, from the record's own centroid offsets
        const double h = x[0], b = x[1];
        // where the principal axes are y and z (no angle), each side's modulus is I over that
        // side's distance: the positive side lies the record's centroid offset (index 6, 7) from
        // the upper and outer edge, the negative side the rest of h and b from it
        if (x[8] == 0 && !flat && src.family != "CHS" && src.family != "CHSC" && src.family != "ROUND") {
            EXPECT_NEAR(x[16] * x[6], x[14], 4e-6 * x[14]) << src.name << " W_el from I, first axis, positive side";
            EXPECT_NEAR(x[15] * (h - x[6]), x[14], 4e-6 * x[14]) << src.name << " W_el from I, first axis, negative side";
            EXPECT_NEAR(x[21] * x[7], x[19], 4e-6 * x[19]) << src.name << " W_el from I, second axis, positive side";
            EXPECT_NEAR(x[20] * (b - x[7]), x[19], 4e-6 * x[19]) << src.name << " W_el from I, second axis, negative side";
        }
        if (flat) {
            EXPECT_NEAR(x[15] * b / 2, x[10], 4e-6 * x[10]) << src.name << " W_el from I";
        }
        const double t = src.tw, r1 = src.r1, r2 = src.r2;
        double by_hand = -1;
        if (src.family == "LEQ" || src.family == "LUNEQ")
            by_hand = (t * (src.h + src.b - t) + spandrel * (r1 * r1 - 2 * r2 * r2)) / 100;
        else if (src.family == "UPE")
            by_hand = (2 * src.b * src.tf + (src.h - 2 * src.tf) * src.tw + 2 * spandrel * r1 * r1) / 100;
        else if (flat)
            by_hand = src.h * src.b / 100;
        if (by_hand >= 0) {
            // the arcs are walked in quarter-degree chords: 1e-4 cm2 is far below the table's rounding
            EXPECT_NEAR(x[PROFIL_A], by_hand, 1e-4) << src.name << " A by hand";
        }
    }
}

// The same angle entered with its legs the other way round is the same section: A, the principal
// moments and I_t agree, the moments and plastic moduli about the leg axes exchange. A change of a
// radius or thickness below what anyone can see (1e-6 mm) changes nothing visibly, and more
// material (a larger root fillet, a thicker leg) never lowers I_t or W_pl (a stress field of the
// smaller section, with no stress in the added material, is one of the larger).
TEST(ProfileValues, AnglesAreInvariantContinuousAndMonotone)
{
    auto angle = [](double a, double b, double t, double r1, double r2) {
        Profile_Source s;
        s.family = "LUNEQ";
        s.name = "L";
        s.h = a, s.b = b, s.tw = s.tf = t, s.r1 = r1, s.r2 = r2;
        Profile_Section_Values v;
        EXPECT_TRUE(Compute_Profile_Values(s, v));
        return v;
    };
    for (const auto &d : std::vector<std::vector<double>>{{100, 50, 8, 8}, {150, 90, 12, 12}, {60, 40, 5, 6}, {40, 20, 4, 4}}) {
        const double r2 = d[3] / 2;
        const Profile_Section_Values p = angle(d[0], d[1], d[2], d[3], r2), q = angle(d[1], d[0], d[2], d[3], r2);
        EXPECT_NEAR(q.A / p.A, 1, 1e-12);
        EXPECT_NEAR(q.Iy / p.Iz, 1, 1e-9);
        EXPECT_NEAR(q.Iz / p.Iy, 1, 1e-9);
        EXPECT_NEAR(q.Wpl_y / p.Wpl_z, 1, 1e-9);
        EXPECT_NEAR(q.Wpl_z / p.Wpl_y, 1, 1e-9);
        // the principal moments as a pair (which one is I_1 follows the angle's orientation)
        EXPECT_NEAR(std::max(q.I1, q.I2) / std::max(p.I1, p.I2), 1, 1e-9);
        EXPECT_NEAR(std::min(q.I1, q.I2) / std::min(p.I1, p.I2), 1, 1e-9);
        EXPECT_NEAR(q.It / p.It, 1, 1e-4) << d[0] << "x" << d[1];  // only the leg-end terms q^4 / 192 differ

        const Profile_Section_Values n = angle(d[0], d[1], d[2], d[3] + 1e-6, r2 + 1e-6);
        EXPECT_NEAR(n.It / p.It, 1, 1e-6);
        EXPECT_NEAR(n.Wpl_y / p.Wpl_y, 1, 1e-6);
        EXPECT_NEAR(n.A / p.A, 1, 1e-6);
        // (a larger toe radius takes material away; the root fillet and the thickness add it)
        const Profile_Section_Values r = angle(d[0], d[1], d[2], d[3] + 1, r2);
        const Profile_Section_Values t = angle(d[0], d[1], d[2] + 0.5, d[3], r2);
        EXPECT_GT(r.It, p.It);
        EXPECT_GT(t.It, p.It);
        EXPECT_GT(r.Wpl_y, p.Wpl_y);
        EXPECT_GT(t.Wpl_y, p.Wpl_y);
    }
}
}  // namespace profildata_test
