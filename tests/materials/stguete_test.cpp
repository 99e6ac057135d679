#include "materials/stguete.h"
#include "platform/ps_list.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int EC = 1 << 16;  // high half selecting the Eurocode table

class StGueteTest : public ::testing::Test {
protected:
    void SetUp() override { St_Guete_Reset(); }
    void TearDown() override { St_Guete_Reset(); }
};

// EN 1993-1-1:2005 Table 3.1 as corrected by EN 1993-1-1:2005/AC:2009: nominal f_y and f_u for
// t <= 40 mm and 40 mm < t <= 80 mm (the correction set S355's f_u to 490 up to 40 mm; the
// uncorrected print had 510, 4 % on the unsafe side for every f_u check).
struct Table31Row {
    int row;
    const char *grade;
    double fy_40, fu_40, fy_80, fu_80;
};

const Table31Row TABLE_3_1[] = {
    {0, "S235JR (St37-2)", 235, 360, 215, 360},    {1, "S235JRG1 (USt37-2)", 235, 360, 215, 360},
    {2, "S235JRG2 (RSt37-2)", 235, 360, 215, 360}, {3, "S235J0 (St37-3)", 235, 360, 215, 360},
    {4, "S355J0 (St52-3)", 355, 490, 335, 470},
    {5, "S235", 235, 360, 215, 360},      {6, "S275", 275, 430, 255, 410},
    {7, "S355", 355, 490, 335, 470},      {32, "S450", 440, 550, 410, 550},
    {8, "S275 N/NL", 275, 390, 255, 370}, {10, "S355 N/NL", 355, 490, 335, 470},
    {33, "S420 N/NL", 420, 520, 390, 520}, {12, "S460 N/NL", 460, 540, 430, 540},
    {9, "S275 M/ML", 275, 370, 255, 360}, {11, "S355 M/ML", 355, 470, 335, 450},
    {34, "S420 M/ML", 420, 520, 390, 500}, {13, "S460 M/ML", 460, 540, 430, 530},
};

TEST_F(StGueteTest, EurocodeYieldStrengthsFollowTheThicknessBandsOfEn1993Table31)
{
    for (const Table31Row &r : TABLE_3_1) {
        SCOPED_TRACE(r.grade);
        const int id = EC | r.row;
        EXPECT_STREQ(St_Guete_Name(id), r.grade);
        EXPECT_DOUBLE_EQ(St_Guete_fy(id, 10.0), r.fy_40);
        EXPECT_DOUBLE_EQ(St_Guete_fy(id, 40.0), r.fy_40);
        EXPECT_DOUBLE_EQ(St_Guete_fy(id, 40.5), r.fy_80);
        EXPECT_DOUBLE_EQ(St_Guete_fy(id, 80.0), r.fy_80);
        const Stahlguete_Werte *w = St_Guete_Record(id);
        EXPECT_DOUBLE_EQ(w->E, 210000.0);
        EXPECT_DOUBLE_EQ(w->G, 81000.0);
        // f_u per thickness band as f_y: the band t <= 40 mm and 40 mm < t <= 80 mm.
        EXPECT_DOUBLE_EQ(St_Guete_fu(id, 10.0), r.fu_40);
        EXPECT_DOUBLE_EQ(St_Guete_fu(id, 40.0), r.fu_40);
        EXPECT_DOUBLE_EQ(St_Guete_fu(id, 40.5), r.fu_80);
        EXPECT_DOUBLE_EQ(St_Guete_fu(id, 80.0), r.fu_80);
        EXPECT_DOUBLE_EQ(w->f_u, r.fu_40);
    }
}

// DIN 18800-1:1990-11 Table 1, the characteristic values of the older German rules: St 37-2,
// USt 37-2, RSt 37-2, St 37-3: f_y,k 240 N/mm2 for t <= 40 mm, 215 for 40 mm < t <= 80 mm,
// f_u,k 360 in both; St 52-3: 360 and 325, f_u,k 510 in both. The older table's St 37 and St 52
// rows hold them, and so do "S235 (1052)" and "S355 (1052)" in either table, and the older
// table's default row (id 44, St 37's values), which every unknown id of that table reads (its
// design values are given, the return value says that no listed grade gave them). Before,
// the St 52 rows gave 335 above 40 mm (the later EN value, 3 % above the older rule) and an f_u of
// 470 there.
struct Din18800Row {
    int id;
    const char *grade;
    double fy_40, fy_80, fu;
    int listed = 1;
};

const Din18800Row DIN_18800_TABELLE_1[] = {
    {0, "S235JR (St37-2)", 240, 215, 360},    {1, "S235JRG1 (USt37-2)", 240, 215, 360},
    {2, "S235JRG2 (RSt37-2)", 240, 215, 360}, {3, "S235J0 (St37-3)", 240, 215, 360},
    {5, "S235 (St37)", 240, 215, 360},        {29, "S235 (1052)", 240, 215, 360},
    {EC | 29, "S235 (1052)", 240, 215, 360},  {4, "S355J0 (St52-3)", 360, 325, 510},
    {7, "S355 (St52)", 360, 325, 510},        {31, "S355 (1052)", 360, 325, 510},
    {EC | 31, "S355 (1052)", 360, 325, 510},  {44, "?????", 240, 215, 360, 0},
};

TEST_F(StGueteTest, OlderGermanRowsHoldDin18800Table1)
{
    for (const Din18800Row &r : DIN_18800_TABELLE_1) {
        SCOPED_TRACE(std::to_string(r.id) + " " + r.grade);
        EXPECT_STREQ(St_Guete_Name(r.id), r.grade);
        for (double t : {1.0, 10.0, 40.0}) {
            EXPECT_DOUBLE_EQ(St_Guete_fy(r.id, t), r.fy_40) << t;
            EXPECT_DOUBLE_EQ(St_Guete_fu(r.id, t), r.fu) << t;
        }
        for (double t : {40.5, 60.0, 80.0}) {
            EXPECT_DOUBLE_EQ(St_Guete_fy(r.id, t), r.fy_80) << t;
            EXPECT_DOUBLE_EQ(St_Guete_fu(r.id, t), r.fu) << t;
        }
        // Table 1 ends at 80 mm: a thicker part has no value (the St 37 rows gave 215 / 360 up to
        // 100 mm before).
        for (double t : {80.5, 90.0, 100.0}) {
            EXPECT_EQ(St_Guete_fy(r.id, t), 0.0) << t;
            EXPECT_EQ(St_Guete_fu(r.id, t), 0.0) << t;
        }
        const Stahlguete_Werte *w = St_Guete_Record(r.id);
        EXPECT_DOUBLE_EQ(w->E, 210000.0);  // Table 1: E 210 000, G 81 000 N/mm2
        EXPECT_DOUBLE_EQ(w->G, 81000.0);
        // The design values follow the band: 325 / 1.1 for St 52-3 at 60 mm.
        double out[4] = {0, 0, 0, 0};
        EXPECT_EQ(St_Guete_Bemessungswerte(r.id, 60.0, 1.1, out), r.listed);
        EXPECT_NEAR(out[0], r.fy_80 / 1.1, 1e-9);
        EXPECT_NEAR(out[2], r.fy_80 / (1.1 * std::sqrt(3.0)), 1e-9);
    }
}

// Without a reference: in every row of both tables and every thickness f_u >= f_y, and a thicker
// band is never stronger in f_y or f_u.
TEST_F(StGueteTest, UltimateAboveYieldAndThickerNeverStronger)
{
    for (int tabelle : {0, 1}) {
        for (int row = 0; row < ST_GUETE_ANZAHL; ++row) {
            const int id = (tabelle << 16) | row;
            SCOPED_TRACE(St_Guete_Name(id));
            double fy_vorher = 1e9, fu_vorher = 1e9;
            for (double t = 1; t <= 100; t += 0.5) {
                const double fy = St_Guete_fy(id, t), fu = St_Guete_fu(id, t);
                EXPECT_GE(fu, fy) << t;
                EXPECT_LE(fy, fy_vorher) << t;
                EXPECT_LE(fu, fu_vorher) << t;
                fy_vorher = fy;
                fu_vorher = fu;
            }
        }
    }
}

// A thickness the row does not hold has no strength: NaN, infinite, none or negative, or beyond
// the row's last band (S355 ends at 80 mm, EN 1993-1-1 Table 3.1; S235 at 100 mm, EN 10025-2).
// Before, S355 gave 355 for NaN and -5 and 335 for 200 mm.
TEST_F(StGueteTest, ThicknessOutsideTheRowIsRefused)
{
    const double NaN = std::nan("");
    struct Fall {
        int id;
        double t;
    } faelle[] = {{EC | 7, NaN}, {EC | 7, -5},     {EC | 7, 0},      {EC | 7, 200},
                  {EC | 7, 80.5}, {EC | 7, HUGE_VAL}, {EC | 7, -HUGE_VAL}, {EC | 5, 100.5},
                  {7, 200},       {22, 90},        {EC | 44, 101},   {EC | 7, 1e300}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::to_string(f.id) + " t " + std::to_string(f.t));
        EXPECT_EQ(St_Guete_fy(f.id, f.t), 0.0);
        EXPECT_EQ(St_Guete_fu(f.id, f.t), 0.0);
        double out[4] = {-1, -1, -1, -1};
        EXPECT_EQ(St_Guete_Bemessungswerte(f.id, f.t, 1.0, out), 0);
        for (double v : out)
            EXPECT_EQ(v, 0.0);
    }
    // The last band's end belongs to the row.
    EXPECT_DOUBLE_EQ(St_Guete_fy(EC | 7, 80), 335);
    EXPECT_DOUBLE_EQ(St_Guete_fu(EC | 7, 80), 470);
    EXPECT_DOUBLE_EQ(St_Guete_fy(EC | 5, 100), 215);
    // A user row without a last band (t_max 0) holds every positive thickness, none other.
    Stahlguete_Werte row = *St_Guete_Default_Record(1);
    row.id = 4;
    row.t_max = 0;
    const int id = St_Guete_Add(&row);
    ASSERT_NE(id, 0);
    EXPECT_DOUBLE_EQ(St_Guete_fy(id, 500), 215);
    EXPECT_EQ(St_Guete_fy(id, NaN), 0.0);
    EXPECT_EQ(St_Guete_fu(id, -1), 0.0);
}

// A user grade given with one ultimate strength holds it in both bands.
TEST_F(StGueteTest, UserGradeWithOneUltimateStrength)
{
    Stahlguete_Werte row = *St_Guete_Default_Record(1);
    row.id = 3;
    row.f_u = 470;
    row.f_u2 = 0;
    const int id = St_Guete_Add(&row);
    ASSERT_NE(id, 0);
    EXPECT_DOUBLE_EQ(St_Guete_fu(id, 20), 470);
    EXPECT_DOUBLE_EQ(St_Guete_fu(id, 60), 470);
}

TEST_F(StGueteTest, NamesAndYieldStrengthsOfBothTables)
{
    EXPECT_STREQ(St_Guete_Name(5), "S235 (St37)");
    EXPECT_STREQ(St_Guete_Name(65541), "S235");
    EXPECT_STREQ(St_Guete_Name(7), "S355 (St52)");
    EXPECT_STREQ(St_Guete_Name(6), "S275 (St44)");
    EXPECT_STREQ(St_Guete_Name(EC | 6), "S275");
    EXPECT_DOUBLE_EQ(St_Guete_fy(7, 40), 360);
    EXPECT_DOUBLE_EQ(St_Guete_fy(7, 40.5), 325);
    EXPECT_DOUBLE_EQ(St_Guete_fy(65543, 40), 355);
    EXPECT_DOUBLE_EQ(St_Guete_fy(22, 80), 180);  // bolt grade: t1 is 80
    EXPECT_DOUBLE_EQ(St_Guete_fy(0, 20), 240);
    EXPECT_DOUBLE_EQ(St_Guete_fy(EC, 20), 235);
    double G = 0;
    EXPECT_DOUBLE_EQ(St_Guete_E_G(EC | 43, &G), 210000.0);
    EXPECT_DOUBLE_EQ(G, 81000.0);
    EXPECT_DOUBLE_EQ(St_Guete_E_G(3, nullptr), 210000.0);
}

TEST_F(StGueteTest, UnknownIdsGiveTheDefaultRowOfTheirTable)
{
    const int unknown[] = {44, 32770, -1, 0xFFFF, EC | 44, EC | 0xFFFF, 0x7FFF0000 | 44, -32768};
    for (int id : unknown) {
        SCOPED_TRACE(id);
        EXPECT_STREQ(St_Guete_Name(id), "?????");
        const Stahlguete_Werte *w = St_Guete_Record(id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->id, 44);
        EXPECT_DOUBLE_EQ(w->t1, 40);
        EXPECT_DOUBLE_EQ(w->f_u, 360);
    }
    EXPECT_DOUBLE_EQ(St_Guete_fy(44, 10), 240);
    EXPECT_DOUBLE_EQ(St_Guete_fy(EC | 44, 10), 235);
    EXPECT_DOUBLE_EQ(St_Guete_fy(EC | 44, 41), 215);
    EXPECT_EQ(St_Guete_Default_Record(1)->f_y1, 235);
    EXPECT_EQ(St_Guete_Default_Record(0)->f_y1, 240);
    EXPECT_EQ(St_Guete_User_Record(0), St_Guete_Default_Record(1));
    EXPECT_EQ(St_Guete_User_Record(-1), St_Guete_Default_Record(1));
}

TEST_F(StGueteTest, DesignValuesAreYieldStrengthOverGamma)
{
    double out[4] = {-1, -1, -1, -1};
    EXPECT_EQ(St_Guete_Bemessungswerte(5, 10, 1.1, out), 1);
    // Closed form: 240 / 1.1 = 218.18, 240 / (1.1 * sqrt 3) = 125.97.
    EXPECT_NEAR(out[0], 218.18, 0.005);
    EXPECT_NEAR(out[1], 218.18, 0.005);
    EXPECT_NEAR(out[3], 218.18, 0.005);
    EXPECT_NEAR(out[2], 125.97, 0.005);
    // A partial factor that is no positive number gives no design strength: 0 returned, the
    // values 0 (a negative factor gave negative strengths, NaN gave NaN, both returned as 1).
    for (double gamma : {0.0, -1.1, std::nan(""), HUGE_VAL}) {
        EXPECT_EQ(St_Guete_Bemessungswerte(5, 10, gamma, out), 0) << gamma;
        for (double v : out)
            EXPECT_EQ(v, 0.0) << gamma;
    }
    EXPECT_EQ(St_Guete_Bemessungswerte(50, 10, 1.1, out), 0);
    EXPECT_NEAR(out[0], 240 / 1.1, 1e-9);  // default row values still written
    EXPECT_EQ(St_Guete_Bemessungswerte(5, 10, 1.1, nullptr), 0);
}

TEST_F(StGueteTest, StringListAndIdPositions)
{
    PS_Stringlist list;
    const int ids[] = {5, 7, 5};
    EXPECT_EQ(St_Guete_Fill_Stringlist(&list, ids, 3, 5), 2);
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[0].text, "S235 (St37)");
    EXPECT_EQ(list.items[1].text, "S355 (St52)");
    EXPECT_EQ(list.items[1].color, BLACK_CI);
    EXPECT_EQ(St_Guete_Fill_Stringlist(&list, ids, 3, 99), 0);
    EXPECT_EQ(St_Guete_Fill_Stringlist(&list, nullptr, 3, 5), 0);
    EXPECT_EQ(St_Guete_Fill_Stringlist(&list, ids, 0, 5), 0);
    EXPECT_EQ(list.items.size(), 6u);

    EXPECT_EQ(St_Guete_Id_an(1, ids, 3), 7);
    EXPECT_EQ(St_Guete_Id_an(3, ids, 3), 5);
    EXPECT_EQ(St_Guete_Id_an(-1, ids, 3), 5);
    EXPECT_EQ(St_Guete_Id_an(0, nullptr, 3), 5);
}

// The caller's row and its name live on the stack and are gone when the grade is used.
int add_from_stack(int id, const char *name, double fy)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s", name);
    Stahlguete_Werte row = *St_Guete_Default_Record(1);
    row.id = id;
    row.name = buffer;
    row.f_y1 = fy;
    const int stored = St_Guete_Add(&row);
    std::memset(buffer, 'X', sizeof buffer - 1);
    return stored;
}

TEST_F(StGueteTest, UserGradeLifecycle)
{
    EXPECT_EQ(St_Guete_Add(nullptr), 0);
    EXPECT_EQ(add_from_stack(3, "Eigen 1", 300), 32771);
    EXPECT_EQ(add_from_stack(32771, "Eigen 1b", 310), 32771);  // replaces
    EXPECT_EQ(St_Guete_Count(), 1);
    EXPECT_STREQ(St_Guete_Name(32771), "Eigen 1b");
    EXPECT_DOUBLE_EQ(St_Guete_fy(32771, 10), 310);

    // Enough grades to grow the storage several times; names stay valid.
    for (int i = 10; i < 40; ++i)
        EXPECT_EQ(add_from_stack(i, ("G" + std::to_string(i)).c_str(), 200 + i), 0x8000 | i);
    EXPECT_EQ(St_Guete_Count(), 31);
    EXPECT_STREQ(St_Guete_Name(0x8000 | 25), "G25");  // last-hit now 25
    EXPECT_EQ(St_Guete_Delete(0x8000 | 20), 1);
    EXPECT_EQ(St_Guete_Delete(0x8000 | 20), 0);
    EXPECT_STREQ(St_Guete_Name(0x8000 | 25), "G25");  // found again after the rows moved
    EXPECT_STREQ(St_Guete_Name(0x8000 | 21), "G21");
    EXPECT_STREQ(St_Guete_Name(0x8000 | 20), "?????");
    EXPECT_STREQ(St_Guete_User_Record(0)->name, "Eigen 1b");
    EXPECT_EQ(St_Guete_Delete(5), 0);  // built-in ids are never deleted

    // A null name becomes "?????"; re-adding a stored row through its own pointer is safe.
    Stahlguete_Werte nameless = *St_Guete_Default_Record(0);
    nameless.id = 77;
    nameless.name = nullptr;
    EXPECT_EQ(St_Guete_Add(&nameless), 0x8000 | 77);
    EXPECT_STREQ(St_Guete_Name(0x8000 | 77), "?????");
    EXPECT_EQ(St_Guete_Add(St_Guete_Record(0x8000 | 25)), 0x8000 | 25);
    EXPECT_STREQ(St_Guete_Name(0x8000 | 25), "G25");

    St_Guete_Clear();
    EXPECT_EQ(St_Guete_Count(), 0);
    EXPECT_STREQ(St_Guete_Name(32771), "?????");
    EXPECT_DOUBLE_EQ(St_Guete_fy(32771, 10), 240);  // older default row (high half 0)
}

} // namespace
