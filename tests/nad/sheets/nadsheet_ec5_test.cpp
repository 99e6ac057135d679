// The EN 1995 sheet: group visibility by program and masks, the item inventory of a build, the
// k_cr coupling, read-only builds, edits through scripted clicks and keys, and a rendered sheet.

#include "nadsheets_util.h"

#include "nad/nadec5.h"
#include "nad/sheets/nadsheet_ec5.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace {

class NadEC5Sheet : public nadsheettest::Sheets {
protected:
    void SetUp() override
    {
        Sheets::SetUp();
        NAD_EC5_Sheet_Reset();
        Init_NAD_EC5(&rec);
        rec.national_annex = 1;
    }
    void TearDown() override
    {
        NAD_EC5_Sheet_Reset();
        Sheets::TearDown();
    }
    std::vector<int> visibility()
    {
        Set_NAD_EC5_Visibility();
        std::vector<int> v;
        for (int i = 0; i < 9; ++i)
            v.push_back(NAD_EC5_Visible(i));
        return v;
    }
    // The bound item of a member address (first one), or null.
    static const View_Area_Item *bound(int a, const void *member)
    {
        for (int i = 0; i < View_Area_Item_Count(a); ++i) {
            const View_Area_Item *it = View_Area_Item_at(a, i);
            if ((it->number && it->number == member) || (it->value && it->value == member) ||
                (it->target && it->target == member))
                return it;
        }
        return nullptr;
    }
    static int count_bound(int a, const void *member)
    {
        int n = 0;
        for (int i = 0; i < View_Area_Item_Count(a); ++i) {
            const View_Area_Item *it = View_Area_Item_at(a, i);
            if ((it->number && it->number == member) || (it->value && it->value == member))
                ++n;
        }
        return n;
    }
    static const View_Area_Item *field_at(int a, int x, int y)
    {
        for (int i = 0; i < View_Area_Item_Count(a); ++i) {
            const View_Area_Item *it = View_Area_Item_at(a, i);
            if (it->type == VA_NUMBER_FIELD && it->x0 == x && it->y0 == y)
                return it;
        }
        return nullptr;
    }
    static const View_Area_Item *text_item(int a, const std::string &text)
    {
        for (int i = 0; i < View_Area_Item_Count(a); ++i) {
            const View_Area_Item *it = View_Area_Item_at(a, i);
            if (it->type == VA_TEXT && it->text == text)
                return it;
        }
        return nullptr;
    }
    static const View_Area_Item *box(int a, const std::string &label)
    {
        for (int i = 0; i < View_Area_Item_Count(a); ++i) {
            const View_Area_Item *it = View_Area_Item_at(a, i);
            if (it->type == VA_CHECK_BOX && it->text == label)
                return it;
        }
        return nullptr;
    }
    // A scripted press on the item's middle, handed to the area.
    static int click_item(int a, const View_Area_Item *it)
    {
        int sx = 0, sy = 0;
        Get_View_Area_Screen_Position(a, &sx, &sy);
        // Boxes take presses up to 20 pixels left of their anchor, fields right of it; both
        // from 10 above the baseline.
        const int dx = it->type == VA_NUMBER_FIELD ? 3 : -10;
        const int x = sx + it->x0 + dx, y = sy + it->y0 - 4;
        WKE_Post_Press(x, y, 1);
        WKE_Post_Release(x, y, 1);
        Edit_Prop_Sheet();
        return Handle_View_Area_Event(a);
    }
    NAD_EC5_Parameters rec{};
};

// Group positions: 0 heading and lateral-torsional buckling, 1 to 6 the factor groups, 7 the
// chapter table, 8 torsion.
TEST_F(NadEC5Sheet, VisibilityByProgramMasksAndAllRules)
{
    struct Case {
        int program;
        const char *masks;  // null: the registration gives no masks
        std::vector<int> shown;
    } cases[] = {
        {220, nullptr, {1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {242, nullptr, {1, 1, 1, 1, 1, 1, 1, 0, 1}},
        {73, nullptr, {0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {76, nullptr, {0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {100, nullptr, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        // The sixth mask word (index 5) is the one these programs' switches stand in.
        {73, "0 0 0 0 0 100000011", {1, 0, 0, 0, 0, 0, 0, 1, 1}},
        {73, "0 0 0 0 0 111111111111", {1, 1, 1, 1, 1, 1, 1, 1, 1}},  // every bit set
        {73, "0 0 0 0 0 01", {0, 1, 0, 0, 0, 0, 0, 0, 0}},            // short word
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program);
        register_program(c.program, c.masks ? c.masks : "");
        EXPECT_EQ(visibility(), c.shown);
    }
    // No registration selected: the masks rule with nothing masked shows everything.
    NAD_Applications_Reset();
    Set_CurOb_Application_Number(9999);
    Scan_NAD_Applications();
    EXPECT_EQ(visibility(), std::vector<int>(9, 1));
}

TEST_F(NadEC5Sheet, ItemInventoryOfAFloorProgramBuild)
{
    register_program(73);
    const int a = open_area();
    NAD_EC5_Sheet(a, &rec, 1);
    // Program 73 shows only the chapter table: no heading, title bar from 22 to 41, title at 35,
    // rows from 95.
    EXPECT_EQ(text_item(a, "Parameter f\x81r alle vexa-Stabwerksprogramme"), nullptr);
    const View_Area_Item *title = box(a, "EN 1995-1-1 (Eurocode 5, Grundnorm)");
    ASSERT_NE(title, nullptr);
    struct Bound {
        const void *member;
        int type, x, y;
    } expected[] = {
        {&rec.table_NA1, VA_CHECK_BOX, 62, 95 + 23},
        {&rec.gamma_M_solid, VA_NUMBER_FIELD, 136, 95 + 69},
        {&rec.gamma_M_glulam, VA_NUMBER_FIELD, 136, 95 + 87},
        {&rec.gamma_M_clt, VA_NUMBER_FIELD, 136, 95 + 105},
        {&rec.gamma_M_accidental, VA_NUMBER_FIELD, 136, 95 + 267},
        {&rec.gamma_M_steel_in_connections, VA_NUMBER_FIELD, 136, 95 + 285},
        {&rec.gamma_M_gypsum, VA_NUMBER_FIELD, 136, 95 + 303},
        {&rec.table_NA4, VA_CHECK_BOX, 62, 95 + 344},
        {&rec.table_NA15, VA_CHECK_BOX, 62, 95 + 385},
        {&rec.NA11_penetration, VA_CHECK_BOX, 62, 95 + 426},
        {&rec.threaded_rods, VA_CHECK_BOX, 62, 95 + 513},
        {&rec.ltb_national, VA_CHECK_BOX, 62, 95 + 554},
        {&rec.fastener_simplified, VA_CHECK_BOX, 62, 95 + 595},
        {&rec.wall_reduction_NA20, VA_CHECK_BOX, 62, 95 + 636},
        {&rec.wall_increase_NA21, VA_CHECK_BOX, 62, 95 + 659},
        {&rec.tension_reduction_NA816, VA_CHECK_BOX, 62, 95 + 682},
        {&rec.bolt_hole_NA7, VA_CHECK_BOX, 62, 95 + 705},
    };
    for (const Bound &b : expected) {
        const View_Area_Item *it = bound(a, b.member);
        ASSERT_NE(it, nullptr) << b.y;
        EXPECT_EQ(it->type, b.type) << b.y;
        EXPECT_EQ(count_bound(a, b.member), 1) << b.y;
        EXPECT_EQ(it->x0, b.x) << b.y;
        EXPECT_EQ(it->y0, b.y);
    }
    // The groups' members are not on this sheet; the crack factors are not in the table of a set
    // with national values, the k_cr box is.
    EXPECT_EQ(bound(a, &rec.kmod[0][0]), nullptr);
    EXPECT_EQ(bound(a, &rec.kcr_solid_glulam), nullptr);
    const View_Area_Item *kcr = box(a, "   cr nach NA-DE anwenden");
    ASSERT_NE(kcr, nullptr);
    EXPECT_NE(kcr->callback, nullptr);
}

TEST_F(NadEC5Sheet, EveryGroupOpenBindsEachMemberOnce)
{
    register_program(100);
    const int a = open_area();
    rec.national_annex = 0;
    NAD_EC5_Sheet(a, &rec, 1);
    // Groups: the 6 deflection divisors once each (shown, never editable); the set's own k_mod
    // and k_def members are not offered at all (the design takes EN 1995-1-1 Tables 3.1, 3.2).
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(count_bound(a, &rec.kmod[r][c]), 0);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(count_bound(a, &rec.kdef[c]), 0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(count_bound(a, &rec.w_limit[r][c]), 1);
            EXPECT_EQ(*bound(a, &rec.w_limit[r][c])->active, 0);
        }
    // k_mod row 2 (medium), service class 3 sits at (202, T + 86 + 36) with T the title of the
    // second group: heading at 20, first title at 45, + 288 for the open first group.
    const View_Area_Item *k = field_at(a, 202, 45 + 288 + 86 + 36);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->font, 0);
    EXPECT_DOUBLE_EQ(*k->number, 0.65);  // EN 1995-1-1 Table 3.1, solid timber, medium-term, SC 3
    // Without national values the crack factors close the chapter table; no k_cr box, no NA.4.
    EXPECT_EQ(count_bound(a, &rec.kcr_solid_glulam), 2);  // group 5 and the table
    EXPECT_EQ(box(a, "   cr nach NA-DE anwenden"), nullptr);
    EXPECT_EQ(bound(a, &rec.table_NA4), nullptr);
    EXPECT_EQ(bound(a, &rec.gamma_M_gypsum), nullptr);
}

TEST_F(NadEC5Sheet, KcrBoxSetsTheRuleAndTheFieldsFollowOnTheNextBuild)
{
    register_program(100);
    const int a = open_area();
    rec.kcr_rule = 2;
    NAD_EC5_Sheet(a, &rec, 1);
    const View_Area_Item *field = bound(a, &rec.kcr_solid_glulam);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->active, nullptr);
    EXPECT_EQ(*field->active, 0);  // rule 2: inactive even on an editable sheet
    // The callback directly, both ways.
    NAD_EC5_Kcr_Callback(0);
    EXPECT_EQ(rec.kcr_rule, 1);
    NAD_EC5_Kcr_Callback(1);
    EXPECT_EQ(rec.kcr_rule, 2);

    // Program 73: the chapter table at the top, the k_cr box within reach of a click.
    register_program(73);
    NAD_EC5_Sheet(a, &rec, 1);
    const View_Area_Item *kcr = box(a, "   cr nach NA-DE anwenden");
    ASSERT_NE(kcr, nullptr);
    EXPECT_EQ(*kcr->value, 1);  // mirrors rule 2
    EXPECT_EQ(click_item(a, kcr), 1);
    EXPECT_EQ(rec.kcr_rule, 1);
    NAD_EC5_Sheet(a, &rec, 1);
    kcr = box(a, "   cr nach NA-DE anwenden");
    EXPECT_EQ(*kcr->value, 0);
    EXPECT_EQ(click_item(a, kcr), 1);
    EXPECT_EQ(rec.kcr_rule, 2);

    // Rule 1 at build time: the crack-factor fields of the group are active.
    register_program(100);
    rec.kcr_rule = 1;
    NAD_EC5_Sheet(a, &rec, 1);
    EXPECT_EQ(*bound(a, &rec.kcr_other)->active, 1);
}

TEST_F(NadEC5Sheet, ReadOnlyBuildOpensAndClosesGroupsButEditsNothing)
{
    register_program(73);
    const int a = open_area();
    const NAD_EC5_Parameters before = rec;
    NAD_EC5_Sheet(a, &rec, 0);
    const View_Area_Item *box_NA4 = bound(a, &rec.table_NA4);
    ASSERT_NE(box_NA4, nullptr);
    EXPECT_EQ(*box_NA4->active, 0);
    EXPECT_EQ(click_item(a, box_NA4), 0);
    EXPECT_EQ(rec.table_NA4, before.table_NA4);
    // The title still closes the table; the next build shows only its bar.
    const View_Area_Item *title = box(a, "EN 1995-1-1 (Eurocode 5, Grundnorm)");
    EXPECT_EQ(click_item(a, title), 1);
    NAD_EC5_Sheet(a, &rec, 0);
    EXPECT_EQ(bound(a, &rec.table_NA4), nullptr);
    EXPECT_EQ(0, std::memcmp(&before, &rec, sizeof rec));
}

// A typed value reaches the record when the edit is confirmed with Enter; Escape leaves it.
TEST_F(NadEC5Sheet, EditedValueReachesTheRecordOnlyOnConfirm)
{
    register_program(73);
    const int a = open_area();
    rec.gamma_M_solid = 1.3;
    NAD_EC5_Sheet(a, &rec, 1);
    const View_Area_Item *f = bound(a, &rec.gamma_M_solid);
    int sx = 0, sy = 0;
    Get_View_Area_Screen_Position(a, &sx, &sy);
    const int x = sx + f->x0 + 3, y = sy + f->y0 - 4;

    WKE_Post_Press(x, y, 1);
    WKE_Post_Release(x, y, 1);
    Edit_Prop_Sheet();
    WKE_Post_Move(x, y);
    WKE_Script_Keys("\b\b\b\b\b1.25");
    WKE_Post_Key(27);
    Handle_View_Area_Event(a);
    EXPECT_DOUBLE_EQ(rec.gamma_M_solid, 1.3);

    WKE_Post_Press(x, y, 1);
    WKE_Post_Release(x, y, 1);
    Edit_Prop_Sheet();
    WKE_Post_Move(x, y);
    WKE_Script_Keys("\b\b\b\b\b1.25\r");
    WKE_Post_Move(0, 0);
    EXPECT_EQ(Handle_View_Area_Event(a), 1);
    EXPECT_DOUBLE_EQ(rec.gamma_M_solid, 1.25);
}

TEST_F(NadEC5Sheet, PicturesOutsideTheStripIndicesDrawNothing)
{
    WKE_Trace_Enable(true);
    for (int index : {0, 10, -1}) {
        WKE_Trace_Clear();
        Draw_NAD_EC5_Picture(0, 0, 10, 10, &index);
        EXPECT_EQ(count_trace("pxDrawPartialTransparentDIB"), 0) << index;
    }
    Draw_NAD_EC5_Picture(0, 0, 10, 10, nullptr);
    EXPECT_EQ(NAD_EC5_Picture_Region(0), nullptr);
    ASSERT_NE(NAD_EC5_Picture_Region(9), nullptr);
    EXPECT_EQ(NAD_EC5_Picture_Region(9)->top, 940);
    WKE_Trace_Enable(false);
}

// A hostile record (values out of range, switches with odd values) and a missing picture strip:
// the sheet still builds and shows the values as they are.
TEST_F(NadEC5Sheet, OddRecordAndMissingPicturesStillBuild)
{
    register_program(100);
    rec.kcr_rule = 7;
    rec.wnet_combination = -3;
    rec.table_NA4 = 12345;
    rec.gamma_M_solid = 1e300;
    rec.w_limit[0][0] = -1e12;
    const int a = open_area();
    NAD_EC5_Sheet(a, &rec, 1);
    NAD_EC5_Sheet(-1, &rec, 1);
    NAD_EC5_Sheet(a, nullptr, 1);
    EXPECT_EQ(View_Area_Item_Count(a), 0);
    NAD_EC5_Sheet(a, &rec, 1);
    EXPECT_GT(View_Area_Item_Count(a), 50);
    Update_View_Area(a);
}

// The factor groups show what the design takes and offer nothing to edit: a set whose stored
// k_mod rows were edited (here reversed, and k_def 0) still shows EN 1995-1-1 Table 3.1 (solid
// timber, glulam, LVL, plywood) and Table 3.2 (solid timber) on an editable sheet, because the
// material functions never read the stored rows; the deflection limits, which no check reads,
// are not editable. Intro texts claim the German standard only for a national set.
TEST_F(NadEC5Sheet, FactorGroupsShowTheStandardsTablesNotEditable)
{
    register_program(100);
    const int a = open_area();
    // EN 1995-1-1 Table 3.1 (rows permanent .. instantaneous; service classes 1, 2, 3) and
    // Table 3.2 (solid timber, service classes 1, 2, 3).
    const double table31[5][3] = {
        {0.60, 0.60, 0.50}, {0.70, 0.70, 0.55}, {0.80, 0.80, 0.65}, {0.90, 0.90, 0.70}, {1.10, 1.10, 0.90}};
    const double table32[3] = {0.60, 0.80, 2.00};
    for (int national : {0, 1}) {
        SCOPED_TRACE(national);
        Init_NAD_EC5(&rec);
        rec.national_annex = national;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c) rec.kmod[r][c] = table31[4 - r][c];
        rec.kdef[0] = rec.kdef[1] = rec.kdef[2] = 0;
        NAD_EC5_Sheet(a, &rec, 1);
        const int t2 = 45 + 288;  // second group's title: heading, first title, open first group
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c) {
                const View_Area_Item *f = field_at(a, 94 + 54 * c, t2 + 86 + 18 * r);
                ASSERT_NE(f, nullptr) << r << c;
                EXPECT_DOUBLE_EQ(*f->number, table31[r][c]) << r << c;
                ASSERT_NE(f->active, nullptr);
                EXPECT_EQ(*f->active, 0);
            }
        const int t3 = t2 + 310;
        for (int c = 0; c < 3; ++c) {
            const View_Area_Item *f = field_at(a, 92 + 54 * c, t3 + 87);
            ASSERT_NE(f, nullptr) << c;
            EXPECT_DOUBLE_EQ(*f->number, table32[c]) << c;
            EXPECT_EQ(*f->active, 0);
        }
        // The switch of Table NA.1 index (b) is read by the design and stays editable.
        EXPECT_EQ(*bound(a, &rec.table_NA1_index_b)->active, 1);
        const char *kmod_intro = national ? "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):"
                                          : "nach EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):";
        const char *kdef_intro = national ? "nach DIN EN 1995-1-1 Abschnitt 3.1.4 Tab. 3.2 (Ausschnitt):"
                                          : "nach EN 1995-1-1 Abschnitt 3.1.4 Tab. 3.2 (Ausschnitt):";
        EXPECT_NE(text_item(a, kmod_intro), nullptr);
        EXPECT_NE(text_item(a, kdef_intro), nullptr);
        for (int i = 0; i < View_Area_Item_Count(a); ++i) {
            const View_Area_Item *it = View_Area_Item_at(a, i);
            if (it->type == VA_TEXT && !national && it->text.find("(Deutschland)") == std::string::npos) {
                EXPECT_EQ(it->text.find("DIN EN"), std::string::npos) << it->text;
            }
        }
        EXPECT_EQ(rec.kdef[1], 0);  // the stored members stay as they were
    }
}

}  // namespace
