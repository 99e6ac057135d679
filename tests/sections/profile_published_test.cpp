// The shipped steel-profile tables against published section values.
//
// tests/data/sections/steel-profiles-published.csv is a copy of a table of published values of 442
// rolled profiles (its source lines at its top): I and H sections, channels, equal angles and round
// bars from ArcelorMittal's sales programme ("Sections and merchant bars"), circular hollow
// sections from EN 10210-2, both as tabulated by the open-source xc project. Every value it lists
// of every profile it lists is compared with what "ProfilData.bin" and the older catalogue
// "PROFIL" ship for that name: A, I and W_el within 0.5 %, W_pl within 1 %, I_t and I_w within 3 %,
// and the dimensions it names exactly.

#include "sections/profil.h"
#include "sections/profildata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Published {
    std::string family, name;
    std::map<std::string, double> value;  // column name -> value; absent when the cell is empty
    int line = 0;
};

std::vector<Published> read_published(const std::string &path)
{
    std::vector<Published> rows;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    std::string line;
    std::vector<std::string> header;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, ';'))
            f.push_back(field);
        while (f.size() < header.size())
            f.push_back(std::string());
        if (header.empty()) {
            header = f;
            continue;
        }
        Published p;
        p.family = f[0];
        p.name = f[1];
        p.line = number;
        // the table marks a few sizes with '+'; the name is the same without it
        while (!p.name.empty() && p.name.back() == '+')
            p.name.pop_back();
        for (size_t i = 2; i < header.size(); ++i)
            if (!f[i].empty())
                p.value[header[i]] = std::atof(f[i].c_str());
        rows.push_back(p);
    }
    return rows;
}

std::map<std::string, std::vector<float>> shipped_profildata()
{
    std::map<std::string, std::vector<float>> out;
    FILE *fp = std::fopen(DECK61_SOURCE_DIR "/data/ProfilData.bin", "rb");
    EXPECT_NE(fp, nullptr);
    if (!fp)
        return out;
    Profile_Data rec;
    while (Read_ProfilData_Record(fp, &rec) == 1)
        if (rec.name)
            out[rec.name] = std::vector<float>(rec.values, rec.values + ProfilData_Value_Count);
    std::free(rec.name);
    std::free(rec.alt_name);
    std::fclose(fp);
    return out;
}

std::map<std::string, std::vector<float>> shipped_catalogue()
{
    std::map<std::string, std::vector<float>> out;
    std::ifstream in(DECK61_SOURCE_DIR "/data/PROFIL", std::ios::binary);
    EXPECT_TRUE(in.good());
    unsigned char r[PROFIL_Record_Size];
    while (in.read(reinterpret_cast<char *>(r), sizeof r)) {
        std::string name(reinterpret_cast<char *>(r), PROFIL_Name_Bytes);
        name = name.substr(0, name.find(' '));
        std::vector<float> v(PROFIL_Value_Count);
        for (int k = 0; k < PROFIL_Value_Count; ++k) {
            uint32_t u = 0;
            for (int b = 0; b < 4; ++b)
                u |= (uint32_t)r[16 + 4 * k + b] << (8 * b);
            std::memcpy(&v[k], &u, 4);
        }
        out[name] = v;
    }
    return out;
}

std::string catalogue_name(const std::string &name)
{
    std::string n;
    for (char c : name)
        if (c != ' ')
            n += (char)std::toupper((unsigned char)c);
    return n;
}

// Index in the older catalogue layout of a ProfilData value.
int catalogue_index(int i) { return i <= 8 ? i : i - 1; }

struct Column {
    const char *name;
    std::vector<int> at;  // ProfilData value indices that carry it
    double tol;           // relative
};

std::vector<Column> columns_of(const Published &p)
{
    const bool angle = p.family == "LEQ";
    return {
        {"A", {PROFIL_A}, 0.005},
        {"I_y", {10}, 0.005},
        // an equal-leg angle has I_z = I_y; its record keeps the principal values in 14 and 19
        {"I_z", {angle ? 10 : 19}, 0.005},
        {"W_el_y", {15, 16}, 0.005},
        {"W_el_z", {20, 21}, 0.005},
        {"W_pl_y", {18}, 0.01},
        {"W_pl_z", {23}, 0.01},
        {"I_t", {24}, 0.03},
        {"I_w", {25}, 0.03},
        {"I_u", {14}, 0.005},
        {"I_v", {19}, 0.005},
    };
}

}  // namespace

TEST(PublishedProfiles, EveryListedValueIsShippedInBothTables)
{
    const auto rows = read_published(DECK61_TEST_DATA "/sections/steel-profiles-published.csv");
    ASSERT_EQ(rows.size(), 442u);
    const auto bin = shipped_profildata();
    const auto old = shipped_catalogue();
    int compared = 0;
    for (const Published &p : rows) {
        const auto b = bin.find(p.name);
        const auto o = old.find(catalogue_name(p.name));
        ASSERT_NE(b, bin.end()) << p.name << " (line " << p.line << ") is not in ProfilData.bin";
        ASSERT_NE(o, old.end()) << catalogue_name(p.name) << " is not in PROFIL";
        const std::vector<float> &x = b->second, &c = o->second;
        // the dimensions the values belong to (mm in the table, cm in the files)
        const char *dims[] = {"h", "b", "t_w", "t_f"};
        for (int i = 0; i < 4; ++i) {
            const auto d = p.value.find(dims[i]);
            if (d == p.value.end())
                continue;
            EXPECT_NEAR(x[i], d->second / 10, 1e-4) << p.name << " " << dims[i] << " in ProfilData.bin";
            EXPECT_NEAR(c[i], d->second / 10, 1e-4) << p.name << " " << dims[i] << " in PROFIL";
        }
        for (const Column &col : columns_of(p)) {
            const auto want = p.value.find(col.name);
            if (want == p.value.end())
                continue;
            for (int i : col.at) {
                EXPECT_NEAR(x[i] / want->second, 1.0, col.tol)
                    << p.name << " " << col.name << ": ProfilData.bin " << x[i] << ", published " << want->second;
                EXPECT_NEAR(c[catalogue_index(i)] / want->second, 1.0, col.tol)
                    << p.name << " " << col.name << ": PROFIL " << c[catalogue_index(i)] << ", published "
                    << want->second;
                ++compared;
            }
        }
    }
    // 442 profiles with 2 to 11 values each: a reader that skipped columns would fall short
    EXPECT_GT(compared, 3000);
}

// Hot-finished rectangular and square hollow sections (EN 10210-2, corner radii 1.5 t outside and
// 1.0 t inside) against the values the SCI / Tata Steel section tables publish for them, as
// tabulated by the open-source eurocodepy project (rhs_profiles_euro.json, shs_profiles_euro.json):
// A, I_y, I_z, W_pl,y and I_t to the tables' rounding (three to four significant figures), from
// the thinnest to the thickest walls and sizes the family holds.
TEST(PublishedProfiles, HotFinishedRectangularHollowSections)
{
    const struct {
        const char *name;
        double A, Iy, Iz, Wpl_y, It;  // cm2, cm4, cm4, cm3, cm4
    } table[] = {
        {"RHS 50x30x2.5", 3.68, 11.8, 5.22, 5.92, 11.7},
        {"RHS 100x50x5", 13.7, 167, 54.3, 42.6, 135},
        {"RHS 150x100x8", 36.8, 1087, 569, 180, 1203},
        {"RHS 200x100x16", 83.0, 3678, 1147, 491, 2982},
        {"RHS 300x200x12.5", 117, 14270, 7537, 1165, 15680},
        {"RHS 400x200x12.5", 142, 29060, 9738, 1813, 23440},
        {"RHS 500x300x20", 300, 98780, 44080, 4885, 97450},
        {"RHS 40x40x2.5", 3.68, 8.54, 8.54, 5.14, 13.6},
        {"RHS 100x100x10", 34.9, 462, 462, 116, 761},
        {"RHS 200x200x16", 115, 6394, 6394, 785, 10340},
        {"RHS 250x250x5", 48.7, 4861, 4861, 447, 7430},
        {"RHS 400x400x12.5", 192, 47840, 47840, 2782, 73910},
    };
    const auto bin = shipped_profildata();
    const auto old = shipped_catalogue();
    for (const auto &e : table) {
        const auto b = bin.find(e.name);
        const auto o = old.find(catalogue_name(e.name));
        ASSERT_NE(b, bin.end()) << e.name;
        ASSERT_NE(o, old.end()) << e.name;
        const struct {
            const char *what;
            int at;
            double want;
        } cols[] = {{"A", PROFIL_A, e.A}, {"I_y", 10, e.Iy}, {"I_z", 19, e.Iz}, {"W_pl,y", 18, e.Wpl_y}, {"I_t", 24, e.It}};
        for (const auto &c : cols) {
            EXPECT_NEAR(b->second[c.at] / c.want, 1.0, 0.005) << e.name << " " << c.what << " " << b->second[c.at];
            EXPECT_EQ(o->second[catalogue_index(c.at)], b->second[c.at]) << e.name << " " << c.what;
        }
    }
}

// Cold-formed circular hollow sections (EN 10219-2) against the values the SCI / Tata Steel section
// tables publish for them, as tabulated by the open-source xc project (bs_en_10219_profiles.json):
// A, I, W_pl and I_t to the tables' rounding, smallest to largest.
TEST(PublishedProfiles, ColdFormedCircularHollowSections)
{
    const struct {
        const char *name;
        double A, I, Wpl, It;  // cm2, cm4, cm3, cm4
    } table[] = {
        {"CHSC 21.3x2", 1.21, 0.57, 0.75, 1.14},
        {"CHSC 48.3x3", 4.27, 11.0, 6.17, 22.0},
        {"CHSC 168.3x10", 49.73, 1563.98, 250.92, 3127.97},
        {"CHSC 457x16", 221.67, 53959.38, 3113.06, 107918.7},
    };
    const auto bin = shipped_profildata();
    for (const auto &e : table) {
        const auto b = bin.find(e.name);
        ASSERT_NE(b, bin.end()) << e.name;
        const std::vector<float> &x = b->second;
        EXPECT_NEAR(x[PROFIL_A] / e.A, 1.0, 0.005) << e.name << " A " << x[PROFIL_A];
        EXPECT_NEAR(x[10] / e.I, 1.0, 0.01) << e.name << " I " << x[10];  // 0.57: two figures
        EXPECT_NEAR(x[18] / e.Wpl, 1.0, 0.007) << e.name << " W_pl " << x[18];
        EXPECT_NEAR(x[24] / e.It, 1.0, 0.01) << e.name << " I_t " << x[24];
    }
}
