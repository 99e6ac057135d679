// Visibility of the EN 1992 entries: the program table, the masks with the building rules
// switched on, and "show all rules".

#include "nadsheets_util.h"

#include "nad/sheets/nadsheet_ec2.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

class NadEC2Visibility : public nadsheettest::Sheets {
protected:
    static std::vector<int> shown()
    {
        Set_NAD_EC2_Visibility();
        std::vector<int> v;
        for (int i = 0; i < NAD_EC2_POSITIONS; ++i)
            if (NAD_EC2_Visible(i))
                v.push_back(i);
        return v;
    }
};

TEST_F(NadEC2Visibility, ProgramTable)
{
    struct Case {
        int program;
        std::vector<int> positions;
    } cases[] = {
        {32, {0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30}},
        {33, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30}},
        {84, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30}},
        {50, {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 30, 31}},
        {54, {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 30, 31}},
        {56, {0, 1, 2, 3, 4, 10, 14, 18, 24, 26, 30}},
        {58, {0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30}},
        {94, {0, 1, 2, 3, 4, 8, 18, 25, 26, 30}},
        {103, {0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, 30}},
        {104, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 30}},
        {105, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, 30}},
        {114, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31}},
        {115, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31}},
        {121, {0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 30}},
        {220, {0, 1, 2, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, 30}},
        {242, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 30}},
        {61, {0, 2, 30}},  // a program outside the table
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program);
        register_program(c.program);
        EXPECT_EQ(shown(), c.positions);
    }
    register_program(61);
    Set_NAD_Show_All_Rules(1);
    EXPECT_EQ(shown().size(), 33u);
    Set_NAD_Show_All_Rules(0);
}

TEST_F(NadEC2Visibility, MasksWithoutEitherRuleSetShowTheBuildingRules)
{
    // The mask word of part 2 (the third word) with the given positions set.
    auto word = [](std::initializer_list<int> on) {
        std::string w(33, '0');
        for (int p : on)
            w[p] = '1';
        return "0 0 " + w;
    };
    struct Case {
        std::string masks;
        std::vector<int> positions;
    } cases[] = {
        {word({0, 2}), {0, 2, 30}},
        {word({0, 31}), {0, 31}},
        {word({30, 31}), {30, 31}},
        {word({}), {30}},
        {"0 0 " + std::string(40, '1'), {}},  // every bit set: all 33
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.masks);
        register_program(220, c.masks);
        const std::vector<int> v = shown();
        if (c.positions.empty()) {
            EXPECT_EQ(v.size(), 33u);
        } else {
            EXPECT_EQ(v, c.positions);
        }
    }
}


class NadEC2Sheet : public nadsheettest::Sheets {
protected:
    void SetUp() override
    {
        Sheets::SetUp();
        NAD_EC2_Sheet_Reset();
        Init_NAD_EC2(&rec);
    }
    // Number fields per bound double.
    static std::map<const double *, int> fields(int a)
    {
        std::map<const double *, int> m;
        for (int i = 0; i < View_Area_Item_Count(a); ++i) {
            const View_Area_Item *it = View_Area_Item_at(a, i);
            if (it->type == VA_NUMBER_FIELD)
                ++m[it->number];
        }
        return m;
    }
    static const View_Area_Item *bound(int a, const double *d)
    {
        for (int i = 0; i < View_Area_Item_Count(a); ++i) {
            const View_Area_Item *it = View_Area_Item_at(a, i);
            if (it->type == VA_NUMBER_FIELD && it->number == d)
                return it;
        }
        return nullptr;
    }
    NAD_EC2_Parameters rec{};
};

// Every group open and every position shown: each double of the record that the sheet binds is
// bound once, and every bound address lies inside the record.
TEST_F(NadEC2Sheet, EveryEntryShownBindsEachMemberOnce)
{
    register_program(61);
    Set_NAD_Show_All_Rules(1);
    const int a = open_area();
    NAD_EC2_Sheet(a, &rec, 1);  // fire group closed at start: open it and build again
    for (int i = 0; i < View_Area_Item_Count(a); ++i) {
        const View_Area_Item *it = View_Area_Item_at(a, i);
        if (it->type == VA_CHECK_BOX)
            *it->value = 1;
    }
    rec.mode_k2 = rec.mode_k4 = rec.mode_v_min = rec.mode_nu_V = 1;
    NAD_EC2_Sheet(a, &rec, 1);
    Set_NAD_Show_All_Rules(0);
    const std::map<const double *, int> m = fields(a);
    const char *lo = reinterpret_cast<const char *>(&rec), *hi = lo + sizeof rec;
    for (const auto &e : m) {
        const char *c = reinterpret_cast<const char *>(e.first);
        EXPECT_TRUE(c >= lo && c < hi);
        EXPECT_EQ(e.second, 1) << (c - lo);
    }
    const double *must[] = {&rec.gamma_c[3], &rec.gamma_s_2[3], &rec.cmin_dur[11], &rec.dc_dur_gamma[0],
                            &rec.theta0_inv, &rec.k2_redist, &rec.lambda_lim, &rec.nu_T, &rec.nu_l_torsion,
                            &rec.k_p, &rec.interface_nu[3], &rec.K_span[4], &rec.As_vmin_wall,
                            &rec.gamma_M_fi, &rec.k_m_hsc, &rec.P_inf_post, &rec.br_k5_stress,
                            &rec.br_As_min_column_lower, &rec.br_nu_1};
    for (const double *d : must)
        EXPECT_EQ(m.count(d), 1u) << (reinterpret_cast<const char *>(d) - lo);
    // gamma M,fi is shown but never editable, even on an editable sheet.
    EXPECT_EQ(*bound(a, &rec.gamma_M_fi)->active, 0);
    EXPECT_EQ(*bound(a, &rec.gamma_c[0])->active, 1);
}

// A program outside the table: partial factors without the extra situations, alpha_cc, no
// fire or bridge groups.
TEST_F(NadEC2Sheet, ProgramOutsideTheTableShowsPartialFactorsAndAlphaCc)
{
    register_program(61);
    const int a = open_area();
    NAD_EC2_Sheet(a, &rec, 1);
    const std::map<const double *, int> m = fields(a);
    std::map<const double *, int> want = {{&rec.gamma_c[0], 1}, {&rec.gamma_s[0], 1}, {&rec.gamma_c_sls, 1},
                                          {&rec.gamma_s_sls, 1}, {&rec.alpha_cc, 1}};
    EXPECT_EQ(m, want);
    int titles = 0;
    for (int i = 0; i < View_Area_Item_Count(a); ++i)
        titles += View_Area_Item_at(a, i)->type == VA_CHECK_BOX;
    EXPECT_EQ(titles, 1);
}

// Switching the shear choice and building again moves both nu fields (shear and torsion) to the
// second line; the torsion buttons are never editable.
TEST_F(NadEC2Sheet, TorsionFollowsTheShearChoice)
{
    register_program(50);
    const int a = open_area();
    rec.mode_nu_V = 1;
    NAD_EC2_Sheet(a, &rec, 1);
    const int v1 = bound(a, &rec.nu_V)->y0, t1 = bound(a, &rec.nu_T)->y0;
    int torsion_buttons = 0;
    for (int i = 0; i < View_Area_Item_Count(a); ++i) {
        const View_Area_Item *it = View_Area_Item_at(a, i);
        if (it->type == VA_RADIO_BUTTON && it->value == &rec.mode_nu_V && *it->active == 0)
            ++torsion_buttons;
    }
    EXPECT_EQ(torsion_buttons, 2);
    rec.mode_nu_V = 2;
    NAD_EC2_Sheet(a, &rec, 1);
    EXPECT_EQ(bound(a, &rec.nu_V)->y0, v1 + 18);
    EXPECT_EQ(bound(a, &rec.nu_T)->y0, t1 + 18);
}

// With national values: "s. NA-DE" for lambda_lim and k_p, no fields for them; the editable
// build sets both k to 1.0, the read-only build writes nothing at all.
TEST_F(NadEC2Sheet, NationalSetKOnlyOnEditableBuild)
{
    register_program(50);
    Set_NAD_Show_All_Rules(1);
    rec.national_annex = 1;
    rec.k_hsc_section = 1.1;
    rec.k_m_hsc = 0.95;
    const NAD_EC2_Parameters before = rec;
    const int a = open_area();
    NAD_EC2_Sheet(a, &rec, 0);
    EXPECT_EQ(0, std::memcmp(&before, &rec, sizeof rec));
    for (int i = 0; i < View_Area_Item_Count(a); ++i) {
        const View_Area_Item *it = View_Area_Item_at(a, i);
        if (it->type == VA_NUMBER_FIELD || it->type == VA_RADIO_BUTTON) {
            EXPECT_EQ(*it->active, 0);
        }
    }
    NAD_EC2_Sheet(a, &rec, 1);
    Set_NAD_Show_All_Rules(0);
    EXPECT_EQ(rec.k_hsc_section, 1.0);
    EXPECT_EQ(rec.k_m_hsc, 1.0);
    EXPECT_EQ(bound(a, &rec.lambda_lim), nullptr);
    EXPECT_EQ(bound(a, &rec.k_p), nullptr);
    int na = 0;
    for (int i = 0; i < View_Area_Item_Count(a); ++i) {
        const View_Area_Item *it = View_Area_Item_at(a, i);
        if (it->type == VA_TEXT && it->text == "s. NA-DE")
            ++na;
    }
    EXPECT_GE(na, 2);
}

// A typed value reaches the record when the edit is confirmed with Enter; Escape leaves it.
TEST_F(NadEC2Sheet, EditedValueReachesTheRecordOnlyOnConfirm)
{
    register_program(61);
    const int a = open_area();
    rec.alpha_cc = 0.85;
    NAD_EC2_Sheet(a, &rec, 1);
    const View_Area_Item *f = bound(a, &rec.alpha_cc);
    ASSERT_NE(f, nullptr);
    int sx = 0, sy = 0;
    Get_View_Area_Screen_Position(a, &sx, &sy);
    const int x = sx + f->x0 + 3, y = sy + f->y0 - 4;
    WKE_Post_Press(x, y, 1);
    WKE_Post_Release(x, y, 1);
    Edit_Prop_Sheet();
    WKE_Post_Move(x, y);
    WKE_Script_Keys("\b\b\b\b\b1.00");
    WKE_Post_Key(27);
    Handle_View_Area_Event(a);
    EXPECT_DOUBLE_EQ(rec.alpha_cc, 0.85);

    WKE_Post_Press(x, y, 1);
    WKE_Post_Release(x, y, 1);
    Edit_Prop_Sheet();
    WKE_Post_Move(x, y);
    WKE_Script_Keys("\b\b\b\b\b1.00\r");
    WKE_Post_Move(0, 0);
    EXPECT_EQ(Handle_View_Area_Event(a), 1);
    EXPECT_DOUBLE_EQ(rec.alpha_cc, 1.0);
}

// Odd choice numbers, huge values, unknown area, null record, pictures that are not there: the
// sheet builds, never crashes; the picture items stay.
TEST_F(NadEC2Sheet, OddRecordAndMissingPicturesStillBuild)
{
    register_program(50, "0 0 " + std::string(40, '1'));
    rec.mode_k2 = 7;
    rec.mode_nu_V = -3;
    rec.hsc_class = 99;
    rec.alpha_cc = 1e300;
    std::memset(rec.exposure_class_name, 'X', sizeof rec.exposure_class_name);  // no terminators
    std::memset(rec.interface_name, 'Y', sizeof rec.interface_name);
    const int a = open_area();
    NAD_EC2_Sheet(a, &rec, 1);
    NAD_EC2_Sheet(-1, &rec, 1);
    NAD_EC2_Sheet(a, nullptr, 1);
    EXPECT_EQ(View_Area_Item_Count(a), 0);
    NAD_EC2_Sheet(a, &rec, 1);
    int pictures = 0;
    for (int i = 0; i < View_Area_Item_Count(a); ++i)
        pictures += View_Area_Item_at(a, i)->type == VA_PICTURE;
    EXPECT_GT(pictures, 8);
    Update_View_Area(a);
    EXPECT_EQ(NAD_EC2_Picture_at(13), nullptr);
    EXPECT_EQ(NAD_EC2_Picture_at(-1), nullptr);
}

}  // namespace

