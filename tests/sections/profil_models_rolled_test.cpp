// Section models of rolled I, channel and T sections against the outline their product standards
// define: DIN 1025-1 (IPN, flange slope 14 %, t_f at b/4 from the tip), DIN 1026-1 = EN 10279 (UPN,
// 8 % with t_f at b/2 from the tip up to h = 300 mm, 5 % with t_f at (b - t_w)/2 above), EN 10055 =
// DIN 1024 (T, flange and stem faces 2 %, t_f at b/4, t_w at h/2), EN 10365 (IPE, HE, UPE: parallel
// flanges). The table records hold the exact outline's values (integrated by Green's theorem), and
// the published tables print the standard's values of that outline; the model that stress points,
// plate rows, drawings and plastic values come from must give the same section.

#include "sections/dwqb_internal.h"
#include "model_analysis.h"
#include "sections/profil_models.h"
#include "sections/profile_table.h"
#include "sanitizer_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace rolled_model_check {

// What the analysis of a record's model gives, in the record's units; the elastic moduli of each
// axis as the smaller and the larger of its two sides.
struct Model_Values {
    double A = 0, I1 = 0, I2 = 0, W1_small = 0, W1_large = 0, W2_small = 0, W2_large = 0, Wpl_y = 0, Wpl_z = 0;
};

bool model_values(const Profile_Data &p, Model_Values &out)
{
    Section_Model *m = Build_Profile_Section_Model(&p);
    if (!m)
        return false;
    const bool ok = Analyse_Model_Extended(m) == 0;
    Free_Section_Model(m);
    if (!ok)
        return false;
    const double *V = DWQB_Profile.values;
    out.A = V[0];
    out.I1 = V[14], out.I2 = V[15];
    out.W1_small = std::min(std::fabs(V[16]), std::fabs(V[17]));
    out.W1_large = std::max(std::fabs(V[16]), std::fabs(V[17]));
    out.W2_small = std::min(std::fabs(V[18]), std::fabs(V[19]));
    out.W2_large = std::max(std::fabs(V[18]), std::fabs(V[19]));
    out.Wpl_y = V[34], out.Wpl_z = V[35];
    return true;
}

Model_Values record_values(const Profile_Data &p)
{
    const float *x = p.values;
    Model_Values r;
    r.A = x[4], r.I1 = x[14], r.I2 = x[19];
    r.W1_small = std::min(std::fabs(x[15]), std::fabs(x[16]));
    r.W1_large = std::max(std::fabs(x[15]), std::fabs(x[16]));
    r.W2_small = std::min(std::fabs(x[20]), std::fabs(x[21]));
    r.W2_large = std::max(std::fabs(x[20]), std::fabs(x[21]));
    r.Wpl_y = x[18], r.Wpl_z = x[23];
    return r;
}

std::vector<Profile_Source> rolled_sources()
{
    std::vector<Profile_Source> rows;
    std::string error;
    EXPECT_TRUE(Read_Profile_Sources(DECK61_SOURCE_DIR "/data/profile_dimensions.txt", rows, error)) << error;
    return rows;
}

struct Owned_Record {
    Profile_Data p;
    explicit Owned_Record(const Profile_Source &src) { ok = Make_Profile_Record(src, p); }
    ~Owned_Record()
    {
        std::free(p.name);
        std::free(p.alt_name);
    }
    Owned_Record(const Owned_Record &) = delete;
    Owned_Record &operator=(const Owned_Record &) = delete;
    bool ok = false;
};

// A channel record in mm (series 15 or 16), as the torsion and outline tests build them.
Profile_Data channel_mm(int series, double h, double b, double tw, double tf, double r1, double r2, double slope)
{
    Profile_Data p;
    p.shape = 'U';
    p.series = series;
    p.values[0] = float(h), p.values[1] = float(b), p.values[2] = float(tw), p.values[3] = float(tf);
    p.values[26] = float(r1), p.values[27] = float(r2), p.values[37] = float(slope);
    return p;
}

// Published values (tests/data/sections/steel-profiles-published.csv): name -> column -> value.
std::map<std::string, std::map<std::string, double>> published_rolled(const std::vector<std::string> &families)
{
    std::map<std::string, std::map<std::string, double>> out;
    std::ifstream in(DECK61_TEST_DATA "/sections/steel-profiles-published.csv");
    EXPECT_TRUE(in.good());
    std::string line;
    std::vector<std::string> header;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, ';'))
            f.push_back(field);
        if (header.empty()) {
            header = f;
            continue;
        }
        if (std::find(families.begin(), families.end(), f[0]) == families.end())
            continue;
        for (size_t i = 2; i < f.size() && i < header.size(); ++i)
            if (!f[i].empty())
                out[f[1]][header[i]] = std::atof(f[i].c_str());
    }
    return out;
}

} // namespace rolled_model_check

using namespace rolled_model_check;

// Every rolled I, H, channel and T section of the table: its model gives the record's A, principal
// second moments, elastic moduli of both sides and plastic moduli within 0.1 % (the records are
// the exact outline's; the dimensions stored as floats in cm and the chorded fillets leave 0.03 %).
// Before, the model measured t_f of UPN 320 to 400 where the 8 % channels have it and drew every
// sloped flange about the faces' mean height instead of their bisector: UPN 320 A 75.19 against
// 75.78 cm2 (-0.8 %), UPN 350 I_z -1.76 %, W_pl,z -1.9 %, every IPN I_z +0.6 %, and held the T
// stem's t_w half-way down the stem instead of at h/2: T 140 A +0.49 %, W_pl,y +1.0 %. Under the
// sanitizers every third size and the first of each family and series.
TEST(RolledSectionModels, EverySizeGivesItsTableRecord)
{
    const std::vector<std::string> families = {"IPN", "UPN", "TEQ", "UPE", "IPE", "HEA", "HEB", "HEM"};
    const struct {
        const char *name;
        double Model_Values::*field;
    } quantities[] = {
        {"A", &Model_Values::A},
        {"I1", &Model_Values::I1},
        {"I2", &Model_Values::I2},
        {"W_el,1 (smaller side)", &Model_Values::W1_small},
        {"W_el,1 (larger side)", &Model_Values::W1_large},
        {"W_el,2 (smaller side)", &Model_Values::W2_small},
        {"W_el,2 (larger side)", &Model_Values::W2_large},
        {"W_pl,y", &Model_Values::Wpl_y},
        {"W_pl,z", &Model_Values::Wpl_z},
    };
    std::map<std::string, int> sizes;
    std::vector<Profile_Source> rolled;
    for (const Profile_Source &src : rolled_sources())
        if (std::find(families.begin(), families.end(), src.family) != families.end()) {
            rolled.push_back(src);
            ++sizes[src.family];
        }
    const auto part = sanitizer_scale::EveryKind(rolled, 3, [](const Profile_Source &s) {
        return s.family + " " + std::to_string(Profile_Section_Series(s));
    });
    for (const Profile_Source &src : part) {
        Owned_Record rec(src);
        ASSERT_TRUE(rec.ok) << src.name;
        Model_Values got;
        ASSERT_TRUE(model_values(rec.p, got)) << src.name;
        const Model_Values want = record_values(rec.p);
        for (const auto &q : quantities)
            EXPECT_NEAR(got.*q.field / (want.*q.field), 1, 1e-3)
                << src.name << " " << q.name << ": model " << got.*q.field << ", table " << want.*q.field;
    }
    // every family present: IPN 80-600, UPN 50-400, T 30-140
    EXPECT_EQ(sizes["IPN"], 21);
    EXPECT_EQ(sizes["UPN"], 18);
    EXPECT_EQ(sizes["TEQ"], 11);
}

// The same against the published tables, independent of our outline: ArcelorMittal's sales
// programme (tests/data/sections/steel-profiles-published.csv), which prints the values of
// DIN 1025-1 (IPN) and DIN 1026-1 (UPN), and the T-Stahl table of DIN 1024 = EN 10055 (Schneider,
// Bautabellen fuer Ingenieure, as quoted in profildata_test.cpp): A, I_y and I_z of every size
// within 0.5 % or half a unit of the last printed digit. The three UPN cells where that table
// contradicts itself or its neighbours (data/SOURCES.md: UPN 100 I_z 29.3, UPN 220 I_z 197, UPN 400
// I_z 846; the exact outline gives -0.5, -0.6 and +0.6 %) are held to 0.7 %; the recalled T moments to 2.5 % (their scatter, data/SOURCES.md).
TEST(RolledSectionModels, AgreeWithTheStandardsTables)
{
    auto published = published_rolled({"IPN", "UPN"});
    ASSERT_EQ(published.size(), 21u + 16u);  // the table lists UPN from 80
    const std::map<std::string, std::map<std::string, double>> tee = {
        {"T 30", {{"A", 2.26}}}, {"T 60", {{"A", 7.94}}}, {"T 100", {{"A", 20.9}, {"I_y", 179}, {"I_z", 88.3}}},
        {"T 120", {{"A", 29.6}, {"I_y", 366}, {"I_z", 178}}}, {"T 140", {{"A", 39.9}, {"I_y", 660}, {"I_z", 330}}},
    };
    published.insert(tee.begin(), tee.end());
    auto bound_of = [](const std::string &name, const std::string &column, double value) {
        double tol = 0.005;
        if ((name == "UPN 100" || name == "UPN 220" || name == "UPN 400") && column == "I_z")
            tol = 0.007;
        if (name.compare(0, 2, "T ") == 0 && column != "A")
            tol = 0.025;
        return std::max(tol * value, value >= 100 ? 0.5 : value >= 10 ? 0.05 : 0.005);
    };
    int compared = 0;
    for (const Profile_Source &src : rolled_sources()) {
        const auto row = published.find(src.name);
        if (row == published.end())
            continue;
        Owned_Record rec(src);
        ASSERT_TRUE(rec.ok) << src.name;
        Model_Values got;
        ASSERT_TRUE(model_values(rec.p, got)) << src.name;
        // T: I_y about the axis parallel to the flange (the larger), I_z about the stem
        const std::map<std::string, double> model = {{"A", got.A}, {"I_y", std::max(got.I1, got.I2)},
                                                     {"I_z", std::min(got.I1, got.I2)}};
        for (const auto &m : model) {
            const auto want = row->second.find(m.first);
            if (want == row->second.end())
                continue;
            EXPECT_NEAR(m.second, want->second, bound_of(src.name, m.first, want->second))
                << src.name << " " << m.first << ": model " << m.second << ", published " << want->second;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 3 * 37 + 2 + 9);
}

// Where t_f is measured is the series', never a threshold on a dimension: a channel of series 15
// scanned in depth across 300 (mm) grows by its web alone, t_w per mm of depth (before, the model
// moved the gauge from b/2 towards the middle at 300 -> 300.5 mm and A grew by 41 instead of 5 mm2,
// 0.7 % in one step), and the same UPN entered in cm (the table's units) and in mm gives the
// same model, ten times as large (before, UPN 320 to 400 in mm took the other gauge: A -0.8 %).
TEST(RolledSectionModels, GaugeIsTheSeriesNotADimension)
{
    double previous = 0;
    for (double h = 280; h <= 320 + 1e-9; h += 0.5) {
        Model_Values v;
        ASSERT_TRUE(model_values(channel_mm(PROFIL_SERIES_UPN, h, 100, 10, 16, 16, 8, 8), v)) << h;
        if (previous > 0) {
            EXPECT_NEAR(v.A - previous, 10 * 0.5, 0.05) << "depth " << h - 0.5 << " -> " << h << " mm";
        }
        previous = v.A;
    }
    for (const Profile_Source &src : rolled_sources()) {
        if (src.family != "UPN")
            continue;
        Owned_Record rec(src);
        ASSERT_TRUE(rec.ok) << src.name;
        Profile_Data mm = rec.p;
        for (int i : {0, 1, 2, 3, 26, 27})
            mm.values[i] = rec.p.values[i] * 10;
        Model_Values in_cm, in_mm;
        ASSERT_TRUE(model_values(rec.p, in_cm) && model_values(mm, in_mm)) << src.name;
        EXPECT_NEAR(in_mm.A / (100 * in_cm.A), 1, 1e-6) << src.name;
        EXPECT_NEAR(in_mm.I2 / (1e4 * in_cm.I2), 1, 1e-6) << src.name;
    }
}

// The model is continuous in the flange slope of every sloped series (I, T, both channel series):
// from 0 to 20 % in steps of 0.1 % the relative change of A and I_z from one step to the next
// differs from that of the step before by less than 1e-4 (the section changes smoothly, by up to
// 0.15 % per step); a series that switched its gauge or its outline by the slope would show a step.
// Under the sanitizers the difference from 0 to 0.2 % and then at every 2 % up to 20 %, each from
// its own three slopes 0.1 % apart.
TEST(RolledSectionModels, ContinuousInTheFlangeSlope)
{
    const struct {
        const char *name;
        std::function<Profile_Data(double)> record;
    } series[] = {
        {"UPN, t_f at b/2", [](double s) { return channel_mm(PROFIL_SERIES_UPN, 300, 100, 10, 16, 16, 8, s); }},
        {"UPN, t_f at (b - t_w)/2",
         [](double s) { return channel_mm(PROFIL_SERIES_UPN_DEEP, 320, 100, 14, 17.5, 17.5, 8.75, s); }},
        {"I with sloped flanges",
         [](double s) {
             Profile_Data p = channel_mm(5, 200, 90, 7.5, 11.3, 7.5, 4.5, s);
             p.shape = 'D';
             return p;
         }},
        {"T with sloped flange and stem",
         [](double s) {
             Profile_Data p = channel_mm(19, 100, 100, 11, 11, 11, 5.5, s);
             p.shape = 'T';
             p.values[28] = 3;
             p.values[38] = 2;
             return p;
         }},
    };
    const int stride = sanitizer_scale::Stride(20);
    auto checked = [&](int k) { return k >= 2 && k <= 200 && (k == 2 || k % stride == 0); };
    for (const auto &s : series) {
        std::vector<Model_Values> scan(201);
        for (int k = 0; k <= 200; ++k) {
            if (!checked(k) && !checked(k + 1) && !checked(k + 2))
                continue;
            ASSERT_TRUE(model_values(s.record(0.1 * k), scan[k])) << s.name << " at " << 0.1 * k << " %";
        }
        for (int k = 2; k <= 200; ++k) {
            if (!checked(k))
                continue;
            const double dA0 = scan[k - 1].A / scan[k - 2].A, dA1 = scan[k].A / scan[k - 1].A;
            const double dI0 = scan[k - 1].I2 / scan[k - 2].I2, dI1 = scan[k].I2 / scan[k - 1].I2;
            EXPECT_NEAR(dA1, dA0, 1e-4) << s.name << " A at " << 0.1 * k << " %";
            EXPECT_NEAR(dI1, dI0, 1e-4) << s.name << " I_z at " << 0.1 * k << " %";
        }
    }
}
