// The EN 1993 sheets: visibility by program, the groups each program shows, the f / k_c activity
// and the running y over closed groups.

#include "nadsheets_util.h"

#include "nad/sheets/nadsheet_ec3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class NadEC3Sheet : public nadsheettest::Sheets {
protected:
    void SetUp() override
    {
        Sheets::SetUp();
        NAD_EC3_Sheet_Reset();
        Init_NAD_EC3(&rec);
    }
    void TearDown() override
    {
        NAD_EC3_Sheet_Reset();
        Sheets::TearDown();
    }
    std::vector<std::string> titles(int a)
    {
        std::vector<std::string> v;
        for (int i = 0; i < View_Area_Item_Count(a); ++i) {
            const View_Area_Item *it = View_Area_Item_at(a, i);
            if (it->type == VA_CHECK_BOX && it->text.compare(0, 3, "EN ") == 0)
                v.push_back(it->text.substr(0, it->text.find(' ', 3)));
        }
        return v;
    }
    const View_Area_Item *bound(int a, const void *m)
    {
        for (int i = 0; i < View_Area_Item_Count(a); ++i) {
            const View_Area_Item *it = View_Area_Item_at(a, i);
            if (it->number == m || it->value == m)
                return it;
        }
        return nullptr;
    }
    NAD_EC3_Parameters rec{};
};

TEST_F(NadEC3Sheet, PositionsAndGroupsByProgram)
{
    struct Case {
        int program;
        std::vector<int> positions;
        std::vector<std::string> titles;  // with every group open
    } cases[] = {
        {34, {0, 4}, {"EN 1993-1-1"}},
        {242, {0, 4}, {"EN 1993-1-1"}},
        {150, {0, 1, 2, 3}, {"EN 1993-1-1", "EN 1993-1-8"}},
        {151, {0, 1, 4, 5}, {"EN 1993-1-1"}},
        {152, {0, 1, 2}, {"EN 1993-1-1"}},
        {153, {0, 1, 2}, {"EN 1993-1-1"}},
        {154, {0, 1, 2, 6}, {"EN 1993-1-1", "EN 1993-1-5"}},
        {77, {}, {"EN 1993-1-1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program);
        register_program(c.program);
        Set_NAD_EC3_Visibility();
        std::vector<int> on;
        for (int i = 0; i < 11; ++i)
            if (NAD_EC3_Visible(i))
                on.push_back(i);
        EXPECT_EQ(on, c.positions);
        const int a = open_area();
        NAD_EC3_Sheet(a, &rec, 1);
        EXPECT_EQ(titles(a), c.titles);
        // Without position 0 no partial factor is bound.
        EXPECT_EQ(bound(a, &rec.ec3_1.gamma_M0) != nullptr, !c.positions.empty());
        Delete_View_Area(a);
        Undefine_Prop_Sheet();
    }
    // Every bit of the masks set (part 3 is the fourth word): every title.
    register_program(77, "0 0 0 11111111111111");
    const int a = open_area();
    NAD_EC3_Sheet(a, &rec, 1);
    EXPECT_EQ(titles(a), (std::vector<std::string>{"EN 1993-1-1", "EN 1993-1-2", "EN 1993-1-8",
                                                   "EN 1993-1-5", "EN 1993-1-9", "EN 1993-6"}));
}

TEST_F(NadEC3Sheet, FactorFGivenSwitchesTheKcItemsOffOnTheNextBuild)
{
    register_program(151);
    const int a = open_area();
    rec.ec3_1.use_factor_f = 0;
    rec.ec3_1.kc_from_table = 0;
    NAD_EC3_Sheet(a, &rec, 1);
    EXPECT_EQ(*bound(a, &rec.ec3_1.factor_f)->active, 0);
    EXPECT_EQ(*bound(a, &rec.ec3_1.k_c)->active, 1);
    rec.ec3_1.use_factor_f = 1;  // the box ticked
    NAD_EC3_Sheet(a, &rec, 1);
    EXPECT_EQ(*bound(a, &rec.ec3_1.factor_f)->active, 1);
    EXPECT_EQ(*bound(a, &rec.ec3_1.k_c)->active, 0);
    // The k_c buttons are off as well.
    for (int i = 0; i < View_Area_Item_Count(a); ++i) {
        const View_Area_Item *it = View_Area_Item_at(a, i);
        if (it->type == VA_RADIO_BUTTON && it->value == &rec.ec3_1.kc_from_table) {
            EXPECT_EQ(*it->active, 0);
        }
    }
    // Read-only: nothing active whatever the choices.
    rec.ec3_1.use_factor_f = 1;
    NAD_EC3_Sheet(a, &rec, 0);
    EXPECT_EQ(*bound(a, &rec.ec3_1.factor_f)->active, 0);
}

TEST_F(NadEC3Sheet, ClosedFirstGroupStillShowsTheFireTitleBelowIt)
{
    register_program(77, "0 0 0 10000000011");
    const int a = open_area();
    NAD_EC3_Sheet(a, &rec, 1);
    const View_Area_Item *first = nullptr;
    for (int i = 0; i < View_Area_Item_Count(a); ++i)
        if (View_Area_Item_at(a, i)->type == VA_CHECK_BOX) {
            first = View_Area_Item_at(a, i);
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y0, 20);
    *first->value = 0;  // close EN 1993-1-1
    NAD_EC3_Sheet(a, &rec, 1);
    EXPECT_EQ(titles(a), (std::vector<std::string>{"EN 1993-1-1", "EN 1993-1-2"}));
    // Closed group: the next title 30 lower.
    int fire_y = -1;
    for (int i = 0; i < View_Area_Item_Count(a); ++i) {
        const View_Area_Item *it = View_Area_Item_at(a, i);
        if (it->type == VA_CHECK_BOX && it->text.compare(0, 11, "EN 1993-1-2") == 0)
            fire_y = it->y0;
    }
    EXPECT_EQ(fire_y, 50);
}

}  // namespace
