#include "nad/nadec5.h"
#include "nad/nadtrace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using P = NAD_EC5_Parameters;

// Every member with the first data version that carries it, and the precision at which the block
// stores it (decimals; -1 for ints).
struct Field {
    std::string name;
    int since;
    std::function<double(const P &)> get;
    std::function<void(P &, double)> set;
};

std::vector<Field> fields()
{
    std::vector<Field> f;
#define INT_FIELD(m, v) f.push_back({#m, v, [](const P &p) { return double(p.m); }, \
                                     [](P &p, double x) { p.m = int(x); }})
#define DBL_FIELD(m, v) f.push_back({#m, v, [](const P &p) { return p.m; }, \
                                     [](P &p, double x) { p.m = x; }})
    INT_FIELD(table_NA1, 1);
    INT_FIELD(NA11_penetration, 2);
    DBL_FIELD(gamma_M_lvl, 3);
    DBL_FIELD(gamma_M_particleboard, 3);
    DBL_FIELD(gamma_M_hardboard, 3);
    DBL_FIELD(gamma_M_mediumboard, 3);
    DBL_FIELD(gamma_M_mdf, 3);
    DBL_FIELD(gamma_M_softboard, 3);
    DBL_FIELD(gamma_M_connections, 3);
    DBL_FIELD(gamma_M_punched_plates, 3);
    DBL_FIELD(gamma_M_steel_in_connections, 3);
    DBL_FIELD(gamma_M_gypsum, 3);
    INT_FIELD(table_NA4, 3);
    INT_FIELD(table_NA15, 4);
    INT_FIELD(threaded_rods, 5);
    INT_FIELD(ltb_national, 6);
    INT_FIELD(fastener_simplified, 6);
    INT_FIELD(table_NA1_index_b, 7);
    DBL_FIELD(gamma_M_solid, 7);
    DBL_FIELD(gamma_M_glulam, 7);
    DBL_FIELD(gamma_M_accidental, 7);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j)
            f.push_back({"kmod[" + std::to_string(i) + "][" + std::to_string(j) + "]", 7,
                         [i, j](const P &p) { return p.kmod[i][j]; },
                         [i, j](P &p, double x) { p.kmod[i][j] = x; }});
    for (int i = 0; i < 3; ++i)
        f.push_back({"kdef[" + std::to_string(i) + "]", 7, [i](const P &p) { return p.kdef[i]; },
                     [i](P &p, double x) { p.kdef[i] = x; }});
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            f.push_back({"w_limit[" + std::to_string(i) + "][" + std::to_string(j) + "]", 7,
                         [i, j](const P &p) { return p.w_limit[i][j]; },
                         [i, j](P &p, double x) { p.w_limit[i][j] = x; }});
    INT_FIELD(kcr_rule, 8);
    DBL_FIELD(kcr_solid_glulam, 8);
    DBL_FIELD(kcr_other, 8);
    INT_FIELD(wnet_combination, 9);
    INT_FIELD(aux_switch, 10);
    DBL_FIELD(gamma_M_fire, 10);
    INT_FIELD(wall_increase_NA21, 11);
    INT_FIELD(wall_reduction_NA20, 12);
    INT_FIELD(tension_reduction_NA816, 13);
    INT_FIELD(bolt_hole_NA7, 14);
    DBL_FIELD(kshape_factor, 15);
    DBL_FIELD(kshape_max, 15);
    DBL_FIELD(ltb_glulam_factor, 16);
    DBL_FIELD(gamma_M_clt, 17);
#undef INT_FIELD
#undef DBL_FIELD
    return f;
}

P defaults()
{
    P p;
    Init_NAD_EC5(&p);
    return p;
}

// The German annex's values (DIN EN 1995-1-1/NA), which a national block lacking a member gives.
P national_defaults()
{
    P p;
    Init_NAD_EC5_National(&p);
    return p;
}

// x as the block stores it with two decimals.
double two_decimals(double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", x);
    return std::strtod(text, nullptr);
}

// A record whose every member differs from its default and from the values that the finish rule
// of an older block sets; all values are exact at the block's precision (two decimals, whole
// numbers for the deflection limits).
P file_values(int national)
{
    P p = defaults();
    p.national_annex = national;
    int n = 0;
    for (const Field &f : fields()) {
        ++n;
        if (f.name.rfind("w_limit", 0) == 0)
            f.set(p, 400 + n);
        else if (f.name == "kcr_rule" || f.name == "wnet_combination")
            f.set(p, 2);
        else if (f.get(defaults()) == double(int(f.get(defaults()))) && f.name.find("gamma") == std::string::npos &&
                 f.name.find("k") != 0)
            f.set(p, 3 + n % 5);  // switches: 3..7, never 0 or 1
        else
            f.set(p, two_decimals(0.25 + 0.01 * n));
    }
    return p;
}

FILE *stream_with(const std::string &text)
{
    FILE *fp = std::tmpfile();
    std::fputs(text.c_str(), fp);
    std::rewind(fp);
    return fp;
}

std::string written(const P &p)
{
    FILE *fp = std::tmpfile();
    Write_NAD_EC5(fp, &p);
    std::rewind(fp);
    std::string s;
    int c;
    while ((c = std::getc(fp)) != EOF)
        s.push_back(static_cast<char>(c));
    std::fclose(fp);
    return s;
}

std::vector<std::string> tokens(const std::string &s)
{
    std::istringstream in(s);
    std::vector<std::string> t;
    std::string w;
    while (in >> w)
        t.push_back(w);
    return t;
}

std::string join(const std::vector<std::string> &t, std::size_t count)
{
    std::string s;
    for (std::size_t i = 0; i < count && i < t.size(); ++i)
        s += " " + t[i] + (i % 5 == 4 ? "\n" : "");
    return s + "\n";
}

// Number of values that a block of data version v holds (a block is a prefix of the current one;
// version 0 carries one value after the national-annex flag that later versions dropped).
std::size_t tokens_of_version(int v)
{
    static const std::size_t count[18] = {3,  7,  8,  22, 23, 24, 26, 54, 57,
                                          58, 60, 61, 62, 63, 64, 66, 67, 68};
    return count[v];
}

std::string block_of_version(int v, const P &values)
{
    std::vector<std::string> t = tokens(written(values));
    EXPECT_EQ(t.size(), 68u);
    t[0] = std::to_string(v);
    return join(t, tokens_of_version(v));
}

class EC5Test : public ::testing::Test {
protected:
    void TearDown() override { NAD_Trace_Reset(); }
};

TEST_F(EC5Test, DefaultsFollowEn1995Tables)
{
    const P p = defaults();
    // EN 1995-1-1 Table 3.1, solid timber (EN 14081-1): permanent .. instantaneous, service
    // classes 1, 2, 3.
    const double kmod[5][3] = {
        {0.60, 0.60, 0.50}, {0.70, 0.70, 0.55}, {0.80, 0.80, 0.65}, {0.90, 0.90, 0.70}, {1.10, 1.10, 0.90}};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_DOUBLE_EQ(p.kmod[i][j], kmod[i][j]) << i << "," << j;
    // Table 3.2, solid timber.
    EXPECT_DOUBLE_EQ(p.kdef[0], 0.6);
    EXPECT_DOUBLE_EQ(p.kdef[1], 0.8);
    EXPECT_DOUBLE_EQ(p.kdef[2], 2.0);
    // Table 7.2 ranges: w_inst l/300..l/500, w_net,fin l/250..l/350, w_fin l/150..l/300.
    EXPECT_GE(p.w_limit[0][0], 300);
    EXPECT_LE(p.w_limit[0][0], 500);
    EXPECT_GE(p.w_limit[2][0], 250);
    EXPECT_LE(p.w_limit[2][0], 350);
    EXPECT_GE(p.w_limit[1][0], 150);
    EXPECT_LE(p.w_limit[1][0], 300);
    // EN 1995-1-1 Table 2.3, recommended partial factors gamma_M, row by row.
    const struct {
        const char *row;
        double P::*member;
        double table;
    } table_2_3[] = {
        {"solid timber", &P::gamma_M_solid, 1.3},
        {"glued laminated timber", &P::gamma_M_glulam, 1.25},
        {"LVL, plywood, OSB", &P::gamma_M_lvl, 1.2},
        {"particleboards", &P::gamma_M_particleboard, 1.3},
        {"fibreboards, hard", &P::gamma_M_hardboard, 1.3},
        {"fibreboards, medium", &P::gamma_M_mediumboard, 1.3},
        {"fibreboards, MDF", &P::gamma_M_mdf, 1.3},
        {"fibreboards, soft", &P::gamma_M_softboard, 1.3},
        {"connections", &P::gamma_M_connections, 1.3},
        {"punched metal plate fasteners", &P::gamma_M_punched_plates, 1.25},
        {"accidental combinations", &P::gamma_M_accidental, 1.0},
    };
    for (const auto &r : table_2_3)
        EXPECT_DOUBLE_EQ(p.*r.member, r.table) << "EN 1995-1-1 Table 2.3, " << r.row;
    // 6.1.7(2): k_cr 0.67 for solid timber and glulam.
    EXPECT_DOUBLE_EQ(p.kcr_solid_glulam, 0.67);
    EXPECT_EQ(p.version, 17);
    EXPECT_EQ(p.kcr_rule, 1);
    EXPECT_EQ(p.aux_switch, 1);
}

TEST_F(EC5Test, WrittenBlockReadsBackExactly)
{
    // Values the sheets accept with more digits than the block's old formats held: each comes
    // back as typed (the old formats made 1.255 of 1.25, 0.667 of 0.67, 333.3 of 333). The
    // factors that stand twice in the block (gamma_M of solid timber, glulam and accidental
    // situations, k_cr) are written alike in both places.
    P p = file_values(1);
    p.version = 3;  // the written version is always 17
    p.kmod[2][1] = 0.8049;        // "%.2f" once
    p.kmod[0][0] = 0.625;
    p.kdef[2] = 2.126;
    p.w_limit[1][1] = 333.3;      // "%.0f" once
    p.gamma_M_lvl = 1.2345678;    // "%lf" once
    p.gamma_M_solid = 1.255;
    p.gamma_M_glulam = 1.249;
    p.gamma_M_accidental = 1.005;
    p.gamma_M_fire = 1.0049;
    p.kcr_solid_glulam = 0.667;
    p.kcr_other = 0.8333333333333334;
    p.kshape_factor = 0.1234567;  // "%f" once
    const std::string text = written(p);
    FILE *fp = stream_with(text + "#EC6\n");
    P q;
    Init_NAD_EC5(&q);
    q.national_annex = 9;
    EXPECT_EQ(Read_NAD_EC5(fp, &q, 1), 1);
    EXPECT_EQ(q.version, 17);
    p.version = 17;
    for (const Field &f : fields())
        EXPECT_EQ(f.get(q), f.get(p)) << f.name;
    EXPECT_EQ(q.national_annex, 1);
    char rest[8] = {};
    ASSERT_TRUE(std::fgets(rest, sizeof rest, fp));
    EXPECT_STREQ(rest, "#EC6\n");
    std::fclose(fp);
    // Both copies of the doubled factors hold the same values, each in its own old format where
    // that holds the value (six decimals in the first, two in the second).
    EXPECT_NE(text.find(" 1.255000 1.249000 1.2345678 "), std::string::npos) << text;
    EXPECT_NE(text.find(" 1.255 1.249 1.005\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 0.667000 0.667000 0.8333333333333334\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 0.667 0.8333333333333334 "), std::string::npos) << text;
    EXPECT_NE(text.find(" 1.0049\n"), std::string::npos) << text;
}

TEST_F(EC5Test, ValuesTheOldFormatsHeldKeepTheirBytes)
{
    // A block of the recommended values reads as it always did: two decimals, whole divisors,
    // six decimals where the old format had them.
    P p;
    Init_NAD_EC5(&p);
    const std::string text = written(p);
    for (const char *line : {" 0 0.670000 0.670000 1.000000\n", " 1.300000 1.250000 1.200000 1.300000 1.300000 1.300000\n", " 0 1.30 1.25 1.00\n",
                             " 0.60 0.70 0.80 0.90 1.10\n", " 0.60 0.80 2.00\n", " 300 200 300 150 100 150 1 0.67 1.00",
                             " 0.150000 2.000000 1.000000\n", " 1.300000 \n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST_F(EC5Test, OlderVersionsFillWhatTheyLack)
{
    for (int v : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
        for (int national : {0, 1}) {
            const P file = file_values(national);
            // What a block lacks is the value of the annex the set is flagged with: EN
            // 1995-1-1's for a recommended set, the German annex's for a national one (glulam
            // and LVL 1.3, Table NA.2; the NA rules and k_cr rule 2 switched on).
            const P def = national ? national_defaults() : defaults();
            FILE *fp = stream_with(block_of_version(v, file));
            P q;
            Init_NAD_EC5(&q);
            ASSERT_EQ(Read_NAD_EC5(fp, &q, 1), 1) << "version " << v;
            std::fclose(fp);
            EXPECT_EQ(q.version, v);
            EXPECT_EQ(q.national_annex, national);
            for (const Field &f : fields()) {
                double expected = f.since <= v ? f.get(file) : f.get(def);
                if (f.since > v && f.since >= 11 && f.since <= 14)
                    expected = national;  // NA.20, NA.21, NA.8.1.6, NA.7 follow the set
                if (f.since > v && f.name == "kshape_factor")
                    expected = national ? 0.05 : 0.15;
                if (f.since > v && f.name == "kshape_max")
                    expected = national ? 1.3 : 2.0;
                // A national set written before glulam had its own factor keeps the German
                // annex's 1.3 (DIN EN 1995-1-1/NA, NDP 2.4.1(1)P); others get EN 1995-1-1
                // Table 2.3's 1.25.
                if (f.since > v && f.name == "gamma_M_glulam")
                    expected = national ? 1.3 : 1.25;
                EXPECT_EQ(f.get(q), expected) << f.name << ", version " << v << ", national " << national;
            }
        }
    }
}

TEST_F(EC5Test, DamagedBlocksStopWithoutFinishingAndWithoutStrayValues)
{
    const P file = file_values(1);
    const P def = defaults();
    const P national = national_defaults();
    const std::vector<std::string> t = tokens(written(file));
    // Cut after k values, and replace value k by text that is not a number.
    for (std::size_t k = 1; k < t.size(); ++k) {
        for (const char *bad : {"", "abc", "nan", "inf", "-", "+.", "x1"}) {
            std::vector<std::string> damaged(t.begin(), t.begin() + k);
            if (*bad)
                damaged.push_back(bad);
            FILE *fp = stream_with(join(damaged, damaged.size()));
            P q;
            Init_NAD_EC5(&q);
            EXPECT_EQ(Read_NAD_EC5(fp, &q, 1), 0) << k << " " << bad;
            std::fclose(fp);
            // Every member holds the file's value or its default (the German annex's once the
            // block's national flag was read), never anything else.
            const P &own = k >= 2 ? national : def;
            for (const Field &f : fields()) {
                const double x = f.get(q);
                EXPECT_TRUE(x == f.get(file) || x == f.get(own)) << f.name << " after " << k << " " << bad;
            }
        }
    }
}

TEST_F(EC5Test, PartlyReadLineKeepsItsDefaults)
{
    // Service class 2 of k_mod breaks after three of its five values.
    std::vector<std::string> t = tokens(written(file_values(0)));
    const std::size_t kmod_sc2 = 26 + 4 + 5;  // after line 13 and the service class 1 values
    t[kmod_sc2 + 3] = "x";
    FILE *fp = stream_with(join(t, t.size()));
    P q;
    Init_NAD_EC5(&q);
    EXPECT_EQ(Read_NAD_EC5(fp, &q, 1), 0);
    std::fclose(fp);
    const P file = file_values(0);
    const P def = defaults();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(q.kmod[i][0], file.kmod[i][0]);
        EXPECT_EQ(q.kmod[i][1], def.kmod[i][1]);
        EXPECT_EQ(q.kmod[i][2], def.kmod[i][2]);
    }
}

TEST_F(EC5Test, ByteTruncationNeverCrashes)
{
    const std::string full = written(file_values(1));
    for (std::size_t n = 0; n < full.size(); ++n) {
        FILE *fp = stream_with(full.substr(0, n));
        P q;
        Init_NAD_EC5(&q);
        const int r = Read_NAD_EC5(fp, &q, 1);
        std::fclose(fp);
        EXPECT_TRUE(r == 0 || r == 1);
    }
}

TEST_F(EC5Test, NullStreamOnlyResetsTheVersion)
{
    P q = file_values(1);
    q.version = 12;
    EXPECT_EQ(Read_NAD_EC5(nullptr, &q, 1), 0);
    EXPECT_EQ(q.version, 0);
    const P file = file_values(1);
    for (const Field &f : fields())
        EXPECT_EQ(f.get(q), f.get(file)) << f.name;
    EXPECT_EQ(Read_NAD_EC5(nullptr, nullptr, 1), 0);
    Write_NAD_EC5(nullptr, &q);
    Write_NAD_EC5(std::tmpfile(), nullptr);
}

TEST_F(EC5Test, OldCombinedFileFindsTheBlockOfItsSet)
{
    const P file = file_values(0);
    const std::string text = "#NAD 18 \xAE" "Deutschland\xAF\n 1 2 3\n EC5 Parameter\n" +
                             block_of_version(3, file) + " Lastfaktoren\n#NAD 19 \xAE" "B\xAF\n 4 5\n#NAD 20 \xAE" "C\xAF\n EC5 Parameter\n 17\n";
    FILE *fp = stream_with(text);
    char line[64];
    ASSERT_TRUE(std::fgets(line, sizeof line, fp));  // the "#NAD" line, as the migration reads it
    P q;
    Init_NAD_EC5(&q);
    EXPECT_EQ(Read_NAD_EC5(fp, &q, 0), 1);
    EXPECT_EQ(q.version, 3);
    EXPECT_EQ(q.gamma_M_gypsum, file.gamma_M_gypsum);
    EXPECT_EQ(q.gamma_M_solid, 1.3);  // not carried before version 7

    // The second set has no EC5 block: the search stops at the next set and keeps the defaults.
    do {
        ASSERT_TRUE(std::fgets(line, sizeof line, fp));
    } while (std::string(line).rfind("#NAD", 0) != 0);
    const long before = std::ftell(fp);
    q = file;
    EXPECT_EQ(Read_NAD_EC5(fp, &q, 0), 0);
    EXPECT_EQ(std::ftell(fp), before);
    const P def = defaults();
    for (const Field &f : fields())
        EXPECT_EQ(f.get(q), f.get(def)) << f.name;
    std::fclose(fp);
}

TEST_F(EC5Test, TraceLinesReportTheRead)
{
    NAD_Trace = 1;
    struct Case {
        std::string block;
        const char *out;
    } cases[] = {
        {written(defaults()), " EC5: version=17  (ok)\n"},
        {block_of_version(7, defaults()), " EC5: version= 7  (ok)\n"},
        {" 17\n 0\n x\n", " EC5:              (failed)\n"},
    };
    for (const Case &c : cases) {
        FILE *fp = stream_with(c.block);
        P q;
        ::testing::internal::CaptureStdout();
        Read_NAD_EC5(fp, &q, 1);
        std::fflush(stdout);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.out);
        std::fclose(fp);
    }
    NAD_Trace = 0;
    FILE *fp = stream_with(written(defaults()));
    P q;
    ::testing::internal::CaptureStdout();
    Read_NAD_EC5(fp, &q, 1);
    std::fflush(stdout);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    std::fclose(fp);
}

TEST_F(EC5Test, CompareSeesEveryComparedMember)
{
    const P a = defaults();
    EXPECT_EQ(Compare_NAD_EC5(&a, &a), 0);
    for (const Field &f : fields()) {
        P b = a;
        f.set(b, f.get(a) + 1);
        const bool ignored = f.name == "aux_switch" || f.name == "gamma_M_fire";
        EXPECT_EQ(Compare_NAD_EC5(&a, &b), ignored ? 0 : 1) << f.name;
    }
    P b = a;
    b.national_annex = 1;
    EXPECT_EQ(Compare_NAD_EC5(&a, &b), 1);
    b = a;
    b.version = 10;
    EXPECT_EQ(Compare_NAD_EC5(&a, &b), 0);
    // Records older than version 10 count as equal whatever they hold.
    P c = file_values(1), d = defaults();
    c.version = 9;
    d.version = 9;
    EXPECT_EQ(Compare_NAD_EC5(&c, &d), 0);
}

TEST_F(EC5Test, CopyTakesEverythingButTheVersion)
{
    P src = file_values(1);
    src.version = 5;
    P dst = defaults();
    Copy_NAD_EC5(&dst, &src);
    EXPECT_EQ(dst.version, 17);
    EXPECT_EQ(dst.national_annex, 1);
    for (const Field &f : fields())
        EXPECT_EQ(f.get(dst), f.get(src)) << f.name;
    Copy_NAD_EC5(nullptr, &src);
    Copy_NAD_EC5(&dst, nullptr);
    Set_NAD_EC5_National_Flag(&dst, 0);
    EXPECT_EQ(dst.national_annex, 0);
    Set_NAD_EC5_National_Flag(nullptr, 1);
}

}  // namespace
