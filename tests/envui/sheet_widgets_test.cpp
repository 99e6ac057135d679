// Check boxes and choice lists in sheet units: widths, states and the refused lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "envui/launchers.h"
#include "envui/sheet_adders.h"
#include "envui/sheet_drawing.h"
#include "envui/sheet_widgets.h"
#include "envui/view_area.h"
#include "materials/guete_liste.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"
#include "support/memory.h"
#include "tests/temp_dir_template.h"
#include "screenshot_util.h"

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
// The dialog runner clears a page's area and builds it again after every event: each shown list
// holds one entry array, released with the list when the area is rebuilt or closed. Counted as
// live blocks of the aborting allocation, so a pile-up of arrays shows at once.
TEST_F(SheetWidgets, ChoiceListEntriesGoWithTheirList)
{
    static const char texts[10][8] = {"C16", "C24", "C30", "GL24h", "GL28h",
                                      "GL32h", "S10", "S13", "D30", "D40"};
    int selection = 3, state = 1;
    const int base = Get_Alloc_Count();
    for (int pass = 0; pass < 20000; ++pass) {
        Clear_View_Area(area);
        ASSERT_GT(Add_Choice_List_to_Sheet(10, 50, &texts[0][0], nullptr, 8, 10, &selection, &state), 0);
        ASSERT_EQ(Get_Alloc_Count(), base + 1) << pass;
    }
    // The shown list still reads every entry.
    const View_Area_Item *list = View_Area_Item_at(area, View_Area_Item_Count(area) - 1);
    ASSERT_NE(list->entries, nullptr);
    EXPECT_STREQ(list->entries[9].text, "D40");
    EXPECT_EQ(list->aux_b, 10);
    Delete_View_Area(area);
    EXPECT_EQ(Get_Alloc_Count(), base);
}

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
    screenshots::Keep_Screen("sheet_labels.png");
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
    screenshots::Keep_Screen("sheet_buttons.png");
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

// A grade list as the concrete picker hands it over: texts of 9 bytes, a colour and a flag word
// per entry, separators flagged 0x1000.
struct Record_Fixture {
    char texts[7][9] = {"C20/25", "-------", "C25/30", "-------", "-------", "C30/37", "frei"};
    int colours[7] = {1, 2, 3, 2, 2, 4, 5};
    int flags[7] = {0, GUETE_TRENNER, 0, GUETE_TRENNER, GUETE_TRENNER, 0, GUETE_FREI_BETON};
    Guete_Liste record{1, 0, 7, 9, &texts[0][0], colours, flags, nullptr};
};

// The selection leaves a separator for the nearest entry above it (several separators in a row
// too); 0 stays 0 even on a separator. An index outside the list is not read: the list itself
// puts it on the first entry.
TEST_F(SheetWidgets, ChoiceListFromRecordSkipsSeparatorsUpwards)
{
    Record_Fixture f;
    struct Case {
        int selection, expected;
    } const cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 2}, {5, 5}, {6, 6}, {7, 0}, {-1, 0}};
    const int c = Get_Label_Width("-------", 4096);  // the widest label
    for (const Case &k : cases) {
        Clear_View_Area(area);
        int selection = k.selection, state = 1;
        EXPECT_EQ(Add_Choice_List_from_Record(10, 50, &f.record, &selection, &state),
                  8 * (c / 8) + 33);
        EXPECT_EQ(selection, k.expected) << k.selection;
        ASSERT_EQ(View_Area_Item_Count(area), 1);
        const View_Area_Item *list = View_Area_Item_at(area, 0);
        EXPECT_EQ(list->value, &selection);
        ASSERT_NE(list->entries, nullptr);
        // The record's texts (at its stride) and colours go to the list unchanged.
        EXPECT_STREQ(list->entries[2].text, "C25/30");
        EXPECT_STREQ(list->entries[6].text, "frei");
        EXPECT_EQ(list->entries[5].color, 4);
    }
    // The first entry a separator: nothing above it to go to.
    f.flags[0] = GUETE_TRENNER;
    int selection = 0, state = 1;
    Add_Choice_List_from_Record(10, 50, &f.record, &selection, &state);
    EXPECT_EQ(selection, 0);
    EXPECT_EQ(Add_Choice_List_from_Record(10, 50, nullptr, &selection, &state), 0);
    f.record.anzahl = 0;
    EXPECT_EQ(Add_Choice_List_from_Record(10, 50, &f.record, &selection, &state), 0);
}

// The list's popup lets the user land on a separator; when the page is built again the choice
// stands on the entry above it.
TEST_F(SheetWidgets, ChoiceListFromRecordAfterTheUserChoseASeparator)
{
    Record_Fixture f;
    int selection = 2, state = 1;
    Add_Choice_List_from_Record(10, 50, &f.record, &selection, &state);
    View_Area_Item *list = const_cast<View_Area_Item *>(View_Area_Item_at(area, 0));
    ASSERT_EQ(list->type, VA_CHOICE_LIST);
    WKE_Post_Key(WKE_KEY_DOWN);
    WKE_Post_Key(WKE_KEY_DOWN);
    WKE_Post_Key(WKE_KEY_ENTER);
    EXPECT_EQ(Run_Choice_List_Popup(300, 100, list), 1);
    EXPECT_EQ(selection, 4);  // the second of two separators
    Clear_View_Area(area);
    Add_Choice_List_from_Record(10, 50, &f.record, &selection, &state);
    EXPECT_EQ(selection, 2);
}

// The component import button in a sheet, with the section-force selection tool present or not
// (a stand-in executable in a temporary EXEC) and the caller's active flag on or off.
class ComponentImport : public SheetWidgets {
protected:
    std::string exec;
    void SetUp() override
    {
        SheetWidgets::SetUp();
        std::string pattern = Temp_Dir_Template("importbutton");
        exec = ::mkdtemp(&pattern[0]);
        ::setenv("EXEC", exec.c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("EXEC");
        std::remove((exec + "/" + CUT_SELECTION_TOOL).c_str());
        ::rmdir(exec.c_str());
        SheetWidgets::TearDown();
    }
    void Install_Tool()
    {
        const std::string path = exec + "/" + CUT_SELECTION_TOOL;
        FILE *f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("#!/bin/sh\nexit 0\n", f);
        std::fclose(f);
        ::chmod(path.c_str(), 0700);
    }
    const View_Area_Item *Find(int type, const char *text)
    {
        for (int k = 0; k < View_Area_Item_Count(area); ++k) {
            const View_Area_Item *item = View_Area_Item_at(area, k);
            if (item->type == type && (!text || item->text == text))
                return item;
        }
        return nullptr;
    }
};

TEST_F(ComponentImport, LiveOnlyWithTheToolAndTheActiveFlag)
{
    const char *default_text = "Lagergr\x94\xE1" "en importieren aus ";
    struct Case {
        bool tool;
        int active;
        int import_flag;  // the button's and the labels' flag
        bool picture;     // the N7 picture, else the label "N7-"
    } const cases[] = {
        {true, 1, 1, true}, {false, 1, 0, true}, {true, 0, 0, false}, {false, 0, 0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool << " active " << c.active);
        std::remove((exec + "/" + CUT_SELECTION_TOOL).c_str());
        if (c.tool)
            Install_Tool();
        Clear_View_Area(area);
        int target = 0, active = c.active;
        const int w1 = Get_Label_Width(default_text, 4096);
        const int w2 = Get_Label_Width("Programmen ...", 4096);
        EXPECT_EQ(Add_Component_Import_Button(10, 60, nullptr, 7, &target, &active),
                  w1 + 21 + w2 + 54);
        EXPECT_EQ(Component_Import_Flag(), c.import_flag);
        const int colour = c.import_flag ? Get_Sheet_Text_Color() : Sheet_Inactive_Color();
        const View_Area_Item *label = Find(VA_TEXT, default_text);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->x0, 10);
        EXPECT_EQ(label->colour, colour);
        const View_Area_Item *programs = Find(VA_TEXT, "Programmen ...");
        ASSERT_NE(programs, nullptr);
        EXPECT_EQ(programs->x0, 10 + w1 + 21);
        EXPECT_EQ(programs->colour, colour);
        const View_Area_Item *n7 = Find(VA_PICTURE, "SniN7.bmp");
        const View_Area_Item *n7_text = Find(VA_TEXT, "N7-");
        EXPECT_EQ(n7 != nullptr, c.picture);
        EXPECT_EQ(n7_text != nullptr, !c.picture);
        if (n7) {
            EXPECT_EQ(n7->x0, 10 + w1);
            EXPECT_EQ(n7->y0, 48);  // y - 12
            EXPECT_EQ(n7->x1, 10 + w1 + 55);
            EXPECT_EQ(n7->y1, 62);  // y + 2
        }
        const View_Area_Item *button = Find(VA_BITMAP_BUTTON, "SniGrImportButton.bmp");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->x0, 10 + w1 + 21 + w2 + 3);
        EXPECT_EQ(button->y0, 37);  // y - 23
        EXPECT_EQ(button->x1 - button->x0, 51);
        EXPECT_EQ(button->y1 - button->y0, 33);
        EXPECT_EQ(button->aux_a, 0);  // the strip's first row
        EXPECT_EQ(button->text2, "Werte aus WKE-Bauteil\nimportieren");

        // The user presses the button on the screen: the value arrives only while it is live.
        Update_View_Area(area);
        int left = 0, top = 0;
        Get_View_Area_Screen_Position(area, &left, &top);
        WKE_Post_Press(left + button->x0 + 20, top + button->y0 + 15, 1);
        WKE_Post_Release(left + button->x0 + 20, top + button->y0 + 15, 1);
        Edit_Prop_Sheet();
        Handle_View_Area_Event(area);
        EXPECT_EQ(target, c.import_flag ? 7 : 0);
    }
    // The caller's own text, taken as it is (no format); no area: nothing and 0.
    Clear_View_Area(area);
    int target = 0, on = 1;
    const int w = Add_Component_Import_Button(10, 60, "Kr\x84" "fte 100%s aus ", 3, &target, &on);
    EXPECT_EQ(w, Get_Label_Width("Kr\x84" "fte 100%s aus ", 4096) +
                     Get_Label_Width("Programmen ...", 4096) + 75);
    EXPECT_NE(Find(VA_TEXT, "Kr\x84" "fte 100%s aus "), nullptr);
    Select_Sheet_Area(-1);
    EXPECT_EQ(Add_Component_Import_Button(10, 60, nullptr, 3, &target, &on), 0);
}

// The button as the user sees it, for looking at: tool present, then absent.
TEST_F(ComponentImport, RenderedForLookingAt)
{
    WKE_Set_Fixed_Metric(false);
    ::setenv("DATA", DECK61_SOURCE_DIR "/data", 1);
    Install_Tool();
    int target = 0, on = 1;
    Add_Component_Import_Button(20, 60, nullptr, 1, &target, &on);
    std::remove((exec + "/" + CUT_SELECTION_TOOL).c_str());
    Add_Component_Import_Button(20, 140, nullptr, 1, &target, &on);
    int off = 0;
    Add_Component_Import_Button(20, 220, nullptr, 1, &target, &off);
    Update_View_Area(area);
    screenshots::Keep_Screen("component_import_button.png");
    ::unsetenv("DATA");
}

}  // namespace
