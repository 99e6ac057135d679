// Check boxes and choice lists in sheet units: widths, states and the refused lists.

#include <gtest/gtest.h>

#include "envui/sheet_adders.h"
#include "envui/sheet_drawing.h"
#include "envui/sheet_widgets.h"
#include "envui/view_area.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"

namespace {

class SheetWidgets : public ::testing::Test {
protected:
    int area = -1;
    void SetUp() override
    {
        WKE_Screen_Reset();
        WKE_Sheets_Reset();
        View_Areas_Reset();
        Sheet_Adders_Reset();
        Sheet_Drawing_Reset();
        WKE_Set_Fixed_Metric(true);
        Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "Blatt", 100, 0);
        area = Create_View_Area(110, 130, 610, 430, 0, 0);
        Activate_Prop_Sheet();
        Select_Sheet_Area(area);
        Set_Sheet_Font(4096);
    }
    void TearDown() override
    {
        View_Areas_Reset();
        Sheet_Widgets_Reset();
        Sheet_Adders_Reset();
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
        WKE_Set_Fixed_Metric(false);
    }
};

TEST_F(SheetWidgets, CheckBoxWidthsAndStates)
{
    int value = 1, editable = 1, shown = -1, grey = 0;
    const int w = Get_Label_Width("Ja", 4096) - 3;  // the text's own width
    EXPECT_EQ(Add_Check_Box_to_Sheet(10, 50, "Ja", &value, &editable), w + 23);
    int x0, y0, x1, y1, active;
    Get_Last_Sheet_Item(&x0, &y0, &x1, &y1, &active);
    EXPECT_EQ(y0, 37);
    EXPECT_EQ(x1, 10 + w + 23);
    EXPECT_EQ(active, 1);
    EXPECT_EQ(Add_Check_Box_to_Sheet(10, 80, nullptr, &value, &grey), 13);
    EXPECT_EQ(Add_Check_Box_to_Sheet(10, 80, "", &value, &grey), 20);
    const int before = View_Area_Item_Count(area);
    Add_Check_Box_to_Sheet(10, 110, "Nein", &value, &shown);
    // State -1: the box (not editable) and its text once more as a plain text item.
    const View_Area_Item *text = View_Area_Item_at(area, View_Area_Item_Count(area) - 1);
    EXPECT_EQ(text->text, "Nein");
    EXPECT_GE(View_Area_Item_Count(area) - before, 2);
    const View_Area_Item *box = View_Area_Item_at(area, View_Area_Item_Count(area) - 2);
    ASSERT_NE(box->active, nullptr);
    EXPECT_EQ(*box->active, 0);
}

TEST_F(SheetWidgets, ChoiceLists)
{
    static const char texts[3][8] = {"kurz", "laenger", "x"};
    int selection = 0, state = 1;
    EXPECT_EQ(Add_Choice_List_to_Sheet(10, 50, &texts[0][0], nullptr, 1, 3, &selection, &state), 0);
    EXPECT_EQ(Add_Choice_List_to_Sheet(10, 50, &texts[0][0], nullptr, 8, 0, &selection, &state), 0);
    EXPECT_EQ(View_Area_Item_Count(area), 0);
    const int c = Get_Label_Width("laenger", 4096);
    EXPECT_EQ(Add_Choice_List_to_Sheet(10, 50, &texts[0][0], nullptr, 8, 3, &selection, &state),
              8 * (c / 8) + 33);
    EXPECT_EQ(View_Area_Item_Count(area), 1);
}

}  // namespace
