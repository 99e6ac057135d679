// The EN 1996 and EN 1999 sheets: visibility by program and masks, bound fields, group closing.

#include "nadsheets_util.h"

#include "nad/sheets/nadsheet_ec69.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class NadEC69Sheet : public nadsheettest::Sheets {
protected:
    void SetUp() override
    {
        Sheets::SetUp();
        NAD_EC69_Sheet_Reset();
        Init_NAD_EC6(&ec6);
        Init_NAD_EC9(&ec9);
    }
    // The set of doubles bound by number fields, and the count of those fields.
    static std::set<const double *> fields(int a, int *count)
    {
        std::set<const double *> s;
        *count = 0;
        for (int i = 0; i < View_Area_Item_Count(a); ++i) {
            const View_Area_Item *it = View_Area_Item_at(a, i);
            if (it->type == VA_NUMBER_FIELD) {
                s.insert(it->number);
                ++*count;
            }
        }
        return s;
    }
    NAD_EC6_Parameters ec6{};
    NAD_EC9_Parameters ec9{};
};

TEST_F(NadEC69Sheet, EC6ShowsTheAccidentalRowsOnlyForMasonryPrograms)
{
    struct Case {
        int program;
        bool all_rules;
        int fields;
    } cases[] = {{94, false, 4}, {100, false, 4}, {73, false, 2}, {73, true, 2}, {220, false, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program);
        register_program(c.program);
        Set_NAD_Show_All_Rules(c.all_rules ? 1 : 0);
        const int a = open_area();
        NAD_EC6_Sheet(a, &ec6, 1);
        int n = 0;
        const std::set<const double *> bound = fields(a, &n);
        EXPECT_EQ(n, c.fields);
        EXPECT_EQ(bound.count(&ec6.gamma_M_persistent), 1u);
        EXPECT_EQ(bound.count(&ec6.gamma_M_sls), 1u);
        EXPECT_EQ(bound.count(&ec6.gamma_M_seismic), c.fields == 4 ? 1u : 0u);
        Delete_View_Area(a);
        Undefine_Prop_Sheet();
    }
    Set_NAD_Show_All_Rules(0);
}

TEST_F(NadEC69Sheet, EC6ClosedGroupLeavesItsTitleBarAndReadOnlyFieldsAreInactive)
{
    register_program(100);
    const int a = open_area();
    NAD_EC6_Sheet(a, &ec6, 0);
    int n = 0;
    fields(a, &n);
    ASSERT_EQ(n, 4);
    for (int i = 0; i < View_Area_Item_Count(a); ++i) {
        const View_Area_Item *it = View_Area_Item_at(a, i);
        if (it->type == VA_NUMBER_FIELD) {
            EXPECT_EQ(*it->active, 0);
        }
        if (it->type == VA_CHECK_BOX) {
            EXPECT_EQ(*it->active, 1);
            *it->value = 0;  // what a click on the title does
        }
    }
    NAD_EC6_Sheet(a, &ec6, 0);
    fields(a, &n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(View_Area_Item_Count(a), 2);  // the bar and its check box
}

TEST_F(NadEC69Sheet, EC9PositionsByMasks)
{
    struct Case {
        const char *masks;  // part 9 is the tenth word
        int fields;
        bool gamma_M2, connections;
    } cases[] = {
        {nullptr, 10, true, true},                         // no masks: everything
        {"0 0 0 0 0 0 0 0 0 111", 10, true, true},
        {"0 0 0 0 0 0 0 0 0 101", 9, false, true},
        {"0 0 0 0 0 0 0 0 0 110", 4, true, false},
        {"0 0 0 0 0 0 0 0 0 011", 1, false, false},         // 6.1.3 heading and C only
        {"0 0 0 0 0 0 0 0 0 1111111111", 10, true, true},  // every bit set
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.masks ? c.masks : "none");
        register_program(220, c.masks ? c.masks : "");
        const int a = open_area();
        NAD_EC9_Sheet(a, &ec9, 1);
        int n = 0;
        const std::set<const double *> bound = fields(a, &n);
        EXPECT_EQ(n, c.fields);
        EXPECT_EQ(bound.count(&ec9.C2), 1u);
        EXPECT_EQ(bound.count(&ec9.gamma_M2), c.gamma_M2 ? 1u : 0u);
        EXPECT_EQ(bound.count(&ec9.gamma_Mp_ser), c.connections ? 1u : 0u);
        Delete_View_Area(a);
        Undefine_Prop_Sheet();
    }
}

}  // namespace
