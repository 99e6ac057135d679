// The factor table: columns bounded by the capacity, bounded texts, header positions and rule.

#include <gtest/gtest.h>

#include <string>

#include "envui/factor_table.h"
#include "envui/sheet_adders.h"
#include "envui/sheet_drawing.h"
#include "envui/view_area.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"

namespace {

class FactorTable : public ::testing::Test {
protected:
    int area = -1;
    Factor_Table table{};
    void SetUp() override
    {
        WKE_Screen_Reset();
        WKE_Sheets_Reset();
        View_Areas_Reset();
        Sheet_Adders_Reset();
        Sheet_Drawing_Reset();
        WKE_Set_Fixed_Metric(true);
        Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "Faktoren", 100, 0);
        area = Create_View_Area(110, 130, 610, 430, 0, 0);
        Activate_Prop_Sheet();
        Select_Sheet_Area(area);
    }
    void TearDown() override
    {
        Free_Factor_Table(&table);
        Sheet_Adders_Reset();
        View_Areas_Reset();
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
        WKE_Set_Fixed_Metric(false);
    }
    const View_Area_Item *Item_with(const std::string &text)
    {
        for (int i = 0; i < View_Area_Item_Count(area); ++i)
            if (View_Area_Item_at(area, i)->text == text)
                return View_Area_Item_at(area, i);
        return nullptr;
    }
    const View_Area_Item *Last() { return View_Area_Item_at(area, View_Area_Item_Count(area) - 1); }
};

TEST_F(FactorTable, ColumnsBoundedByTheCapacity)
{
    Init_Factor_Table(&table, 2);
    EXPECT_EQ(table.columns[1].x_offset, 68);
    EXPECT_STREQ(table.columns[0].name, "Welcher Faktor ?");
    EXPECT_EQ(Get_Factor_Table_Width(&table), 8);
    Factor_Column *c = Add_Factor_Column(&table, "Modifikationsbeiwert", "k", "mod",
                                         std::string(30, 'z').c_str(), 6, 63, 5);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(std::string(c->second), std::string(19, 'z'));
    EXPECT_EQ(c->x_offset, 8);
    ASSERT_NE(Add_Factor_Column(&table, "b", "k", "", "", 0, 40, 2), nullptr);
    EXPECT_EQ(table.columns[1].x_offset, 8 + 63 + 5);
    EXPECT_EQ(Get_Factor_Table_Width(&table), 8 + 68 + 42);
    EXPECT_EQ(Add_Factor_Column(&table, "c", "k", "", "", 0, 40, 2), nullptr);  // full: refused
    EXPECT_EQ(table.count, 2);
}

TEST_F(FactorTable, HeaderPositions)
{
    // No columns: only the rule from x to x + first offset + 8.
    Init_Factor_Table(&table, 3);
    Draw_Factor_Table_Header(20, 100, &table);
    ASSERT_EQ(View_Area_Item_Count(area), 1);
    EXPECT_EQ(Last()->x0, 20);
    EXPECT_EQ(Last()->x1, 28);
    EXPECT_EQ(Last()->y0, 91);
    table.min_right = 200;
    Clear_View_Area(area);
    Draw_Factor_Table_Header(20, 100, &table);
    EXPECT_EQ(Last()->x1, 200);

    // Without second lines the symbols stand at y - 16 here, at y - 31 in the bare form.
    Add_Factor_Column(&table, "Beiwert", "k", "", "", 0, 63, 5);
    Clear_View_Area(area);
    Draw_Factor_Table_Header(20, 100, &table);
    const View_Area_Item *k = Item_with("k");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->y0, 84);
    Clear_View_Area(area);
    Draw_Factor_Columns_Header(20, 100, 0, table.count, table.columns);
    k = Item_with("k");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->y0, 69);
    EXPECT_EQ(Last()->x1, 20 + 8 + 63 + 5);

    // A second line moves the symbols to y - 31 and puts the grey line at y - 15.
    Add_Factor_Column(&table, "Beiwert", "g", "M", "Holz", 0, 63, 5);
    Clear_View_Area(area);
    Draw_Factor_Table_Header(20, 100, &table);
    ASSERT_NE(Item_with("g"), nullptr);
    EXPECT_EQ(Item_with("g")->y0, 69);
    ASSERT_NE(Item_with("M"), nullptr);
    ASSERT_NE(Item_with("Holz"), nullptr);
    EXPECT_EQ(Item_with("Holz")->y0, 85);
    EXPECT_EQ(Item_with("Holz")->colour, Nearest_RGB_Color(160, 160, 164));

    Clear_View_Area(area);
    Draw_Factor_Legend(10, 300, table.count, table.columns);
    ASSERT_NE(Item_with("Beiwert"), nullptr);
}

}  // namespace
