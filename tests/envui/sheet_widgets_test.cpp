// Check boxes and choice lists in sheet units: widths, states and the refused lists.

#include <gtest/gtest.h>

#include <algorithm>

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

// The backing of the labels under the default transform, in the label's own pixels.
TEST_F(SheetWidgets, UnderlinedAndBoxedLabels)
{
    int on = 1;
    const int w = Get_Label_Width("Text", 4096);
    ASSERT_GT(w, 3);
    EXPECT_EQ(Add_Underlined_Label_to_Sheet(20, 40, "Text", &on), w + 4);
    ASSERT_GE(View_Area_Item_Count(area), 2);
    const View_Area_Item *line = View_Area_Item_at(area, 0);
    EXPECT_EQ(line->type, VA_LINE);
    EXPECT_EQ(line->x0, 18);  // x - 2
    EXPECT_EQ(line->y0, 43);  // y + 3
    EXPECT_EQ(line->x1, 20 + w + 2);
    EXPECT_EQ(line->y1, 43);
    EXPECT_EQ(View_Area_Item_at(area, 1)->text, "Text");
    Clear_View_Area(area);
    EXPECT_EQ(Add_Boxed_Label_to_Sheet(20, 40, "Text", &on), w + 6);
    const View_Area_Item *box = View_Area_Item_at(area, 0);
    EXPECT_EQ(box->type, VA_FILLED_RECT);
    EXPECT_EQ(std::min(box->x0, box->x1), 17);  // x - 3
    EXPECT_EQ(std::max(box->x0, box->x1), 20 + w + 3);
    EXPECT_EQ(std::min(box->y0, box->y1), 28);  // y - 12
    EXPECT_EQ(std::max(box->y0, box->y1), 45);  // y + 5
    EXPECT_EQ(View_Area_Item_at(area, 1)->text, "Text");
    Update_View_Area(area);
    WKE_Screen_Save_PNG("/tmp/i31b_labels.png");
    // Without text width: 4 and 6 (the label width is 0).
    Clear_View_Area(area);
    EXPECT_EQ(Add_Underlined_Label_to_Sheet(20, 40, "", &on), 4);
    EXPECT_EQ(Add_Boxed_Label_to_Sheet(20, 40, "", &on), 6);
    Select_Sheet_Area(-1);
    EXPECT_EQ(Add_Underlined_Label_to_Sheet(20, 40, "Text", &on), 0);
    EXPECT_EQ(Add_Boxed_Label_to_Sheet(20, 40, "Text", &on), 0);
}

// The picture of the current case over a label-less button; the square is the last item.
TEST_F(SheetWidgets, PictureRadioButtonsAndCheckBoxes)
{
    struct Case {
        int target, value, active;
        const char *picture;
    } cases[] = {
        {2, 2, 1, "sel.bmp"}, {1, 2, 1, "nsel.bmp"}, {2, 2, 0, "seli.bmp"}, {1, 2, 0, "nseli.bmp"}};
    for (const Case &c : cases) {
        Clear_View_Area(area);
        int target = c.target, active = c.active;
        Add_Picture_Radio_Button(area, 30, 60, c.value, &target, "sel.bmp", "nsel.bmp",
                                 "seli.bmp", "nseli.bmp", &active);
        ASSERT_EQ(View_Area_Item_Count(area), 2);
        const View_Area_Item *button = View_Area_Item_at(area, 0);
        EXPECT_EQ(button->type, VA_RADIO_BUTTON);
        EXPECT_EQ(button->x0, 50);
        const View_Area_Item *picture = View_Area_Item_at(area, 1);
        EXPECT_EQ(picture->type, VA_PICTURE);
        EXPECT_EQ(picture->text, c.picture);
        int x0, y0, x1, y1, a;
        Get_Last_Sheet_Item(&x0, &y0, &x1, &y1, &a);
        EXPECT_EQ(x0, 30);
        EXPECT_EQ(y0, 50);  // y - 10
        EXPECT_EQ(x1, 42);  // x + 12
        EXPECT_EQ(y1, 62);  // y + 2
        EXPECT_EQ(a, c.active);
        Clear_View_Area(area);
        int ticked = c.target == c.value ? 1 : 0;
        Add_Picture_Check_Box(area, 30, 60, &ticked, "sel.bmp", "nsel.bmp", "seli.bmp",
                              "nseli.bmp", &active);
        ASSERT_EQ(View_Area_Item_Count(area), 2);
        EXPECT_EQ(View_Area_Item_at(area, 0)->type, VA_CHECK_BOX);
        EXPECT_EQ(View_Area_Item_at(area, 1)->text, c.picture);
    }
}

TEST_F(SheetWidgets, ImportAndExplorerButtons)
{
    int target = 0, on = 1, off = 0;
    const int w = Get_Label_Width("Lastkollektive importieren aus Datei ...", 4096);
    EXPECT_EQ(Add_File_Import_Button(10, 40, nullptr, 7, &target, &on), w + 54);
    const View_Area_Item *button = View_Area_Item_at(area, View_Area_Item_Count(area) - 1);
    EXPECT_EQ(button->type, VA_BITMAP_BUTTON);
    EXPECT_EQ(button->x0, 10 + w + 3);
    EXPECT_EQ(button->y0, 24);  // y - 16
    Clear_View_Area(area);
    EXPECT_EQ(Add_Explorer_Button(10, 40, 8, &target, &off), 1);
    EXPECT_EQ(View_Area_Item_at(area, 0)->type, VA_BITMAP_BUTTON);
    Add_Delete_Load_Sets_Button(10, 80, "weg", 9, &target, &on);
    EXPECT_EQ(View_Area_Item_at(area, 2)->text, ".... alle Lastkollektive l\x94schen");
    Update_View_Area(area);
    WKE_Screen_Save_PNG("/tmp/i31b_buttons.png");
    Select_Sheet_Area(-1);
    EXPECT_EQ(Add_File_Import_Button(10, 40, "x", 7, &target, &on), 0);
    EXPECT_EQ(Add_Explorer_Button(10, 40, 8, &target, &on), 0);
}

// Placement by hand: 40 x 20 at (100, 50); mode 1/2 puts the corner at (60, 30), 4/4 at (80, 40).
TEST_F(SheetWidgets, PictureButtonPlacement)
{
    struct Case {
        int vertical, horizontal, x0, y0;
    } cases[] = {{0, 0, 100, 50}, {2, 1, 60, 30}, {4, 4, 80, 40}};
    for (const Case &c : cases) {
        Clear_View_Area(area);
        int target = 0, on = 1;
        Add_Picture_Button_to_Sheet(area, 100, 50, 20, 40, c.vertical, c.horizontal, "a.bmp",
                                    "i.bmp", WHITE_CI, 5, &target, &on);
        ASSERT_EQ(View_Area_Item_Count(area), 2);
        const View_Area_Item *pick = View_Area_Item_at(area, 1);
        EXPECT_EQ(pick->type, VA_PICK_AREA);
        EXPECT_EQ(pick->x0, c.x0);
        EXPECT_EQ(pick->y0, c.y0);
        EXPECT_EQ(pick->x1, c.x0 + 40);
        EXPECT_EQ(pick->y1, c.y0 + 20);
        int x0, y0, x1, y1, a;
        Get_Last_Sheet_Item(&x0, &y0, &x1, &y1, &a);
        EXPECT_EQ(x0, c.x0);
        EXPECT_EQ(y1, c.y0 + 20);
        EXPECT_EQ(a, 1);
    }
    Clear_View_Area(area);
    int target = 0, off = 0;
    Add_Picture_Button_to_Sheet(area, 100, 50, 20, 40, 0, 0, "a.bmp", "i.bmp", WHITE_CI, 5,
                                &target, &off);
    ASSERT_EQ(View_Area_Item_Count(area), 1);  // the inactive picture only, nothing to press
    EXPECT_EQ(View_Area_Item_at(area, 0)->text, "i.bmp");
}

}  // namespace
