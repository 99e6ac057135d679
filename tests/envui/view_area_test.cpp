// View areas: extents of the adders, the drawing trace, scripted clicks and edits, the
// multi-line editor's key scripts, scrolling and the drop-down lists. The expected numbers are
// recomputed by hand from the rules of each operation (fixed test metric: font 4096 and 4099
// advance 6, 4098 advance 5, font 0 cells of 8 pixels).

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "envui/view_area.h"
#include "envui/view_area_internal.h"

namespace {

// Sheet (100, 100)-(700, 600); area (110, 130)-(610, 430) with a vertical slider: its slot
// rectangle is (110, 130)-(593, 430), 483 x 300 visible.
class ViewArea : public ::testing::Test {
protected:
    void SetUp() override
    {
        WKE_Screen_Reset();
        WKE_Sheets_Reset();
        View_Areas_Reset();
        WKE_Set_Fixed_Metric(true);
    }
    void TearDown() override
    {
        View_Areas_Reset();
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
    }
    int open_area(int hslider = 0, int vslider = 1)
    {
        Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "Ansicht", 100, 0);
        const int a = Create_View_Area(110, 130, 610, 430, hslider, vslider);
        Activate_Prop_Sheet();
        return a;
    }
    // A press and release at (x, y), taken by the sheet's wait as the library does before the
    // runner hands the event to the area.
    static void press(int x, int y)
    {
        WKE_Post_Press(x, y, 1);
        WKE_Post_Release(x, y, 1);
        Edit_Prop_Sheet();
    }
    static int count_lines(const std::string &prefix)
    {
        int n = 0;
        for (const std::string &l : WKE_Trace())
            if (l.compare(0, prefix.size(), prefix) == 0)
                ++n;
        return n;
    }
    static bool traced(const std::string &line)
    {
        for (const std::string &l : WKE_Trace())
            if (l == line)
                return true;
        return false;
    }
};

// ---- items and extents ----

TEST_F(ViewArea, AdderExtentsFollowTheirRules)
{
    const int a = open_area();
    ASSERT_EQ(a, 0);
    // Right-aligned "ABCDEFGHIJ" in font 4098 (10 x 5 = 50 pixels) ending at x = 200.
    View_Area_Item *t = Add_Text_to_View_Area(a, 200, 30, "ABCDEFGHIJ", 4098, BLACK_CI, 1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x0, 150);
    int w = 0, h = 0;
    Get_View_Area_Content_Size(a, &w, &h);
    EXPECT_GE(w, 210);
    EXPECT_EQ(h, 40);

    Clear_View_Area(a);
    Get_View_Area_Content_Size(a, &w, &h);
    EXPECT_EQ(w, 0);
    int target = 0;
    Add_Pick_Area_to_View_Area(a, 10, 10, 100, 400, 5, &target);
    Get_View_Area_Content_Size(a, &w, &h);
    EXPECT_EQ(w, 110);
    EXPECT_EQ(h, 20);  // the top edge counts, not the bottom

    const PS_List_Entry entries[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    for (int start : {7, -1, 5}) {
        int selection = start;
        Add_Choice_List_to_View_Area(a, 10, 50, entries, 4096, 10, 5, &selection, nullptr);
        EXPECT_EQ(selection, 0) << start;
    }
    int kept = 4;
    View_Area_Item *c = Add_Choice_List_to_View_Area(a, 10, 50, entries, 4096, 10, 5, &kept, nullptr);
    EXPECT_EQ(kept, 4);
    EXPECT_EQ(c->aux_a, 80);  // 10 characters x (5 + 3) of font 0

    // The heavy bit leaves the font id; bold and light make the text's style.
    EXPECT_EQ(Add_Text_to_View_Area(a, 0, 0, "x", 4096 | RFONT_HEAVY, 0, 0)->x1, 1);
    EXPECT_EQ(Add_Text_to_View_Area(a, 0, 0, "x", 4096 | RFONT_BOLD | RFONT_LIGHT, 0, 0)->x1, 2);
    View_Area_Item *light = Add_Text_to_View_Area(a, 0, 0, "x", 4096 | RFONT_LIGHT, 0, 0);
    EXPECT_EQ(light->x1, 3);
    EXPECT_EQ(light->font, 4096);
}

TEST_F(ViewArea, TwentyFirstAreaFailsWithOneMessageLine)
{
    Define_Prop_Sheet(0, 0, 1000, 700, 1, 0, "Viele", 100, 0);
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(Create_View_Area(10, 30 + i * 30, 200, 50 + i * 30, 0, 0), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Create_View_Area(10, 30, 200, 50, 0, 0), -1);
    EXPECT_EQ(Reserve_View_Area(), -1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "maximale Anzahl Scrollable_View_Areas erreicht\n"
                   "maximale Anzahl Scrollable_View_Areas erreicht\n");
    Delete_View_Area(3);
    EXPECT_EQ(Create_View_Area(10, 30, 200, 50, 0, 0), 3);
}

TEST_F(ViewArea, ReservedSlotStartsClean)
{
    const int a = open_area();
    int stop = 0, brk = 0;
    Set_View_Area_Stop_Flag(a, &stop);
    Set_View_Area_Break_Target(a, 3, &brk);
    Set_View_Area_Key_Watch(a, 1);
    Delete_View_Area(a);
    const int r = Reserve_View_Area();
    ASSERT_EQ(r, a);
    const Scrollable_View_Area &s = Scrollable_View_Areas[r];
    EXPECT_EQ(s.library_id, VIEW_AREA_RESERVED);
    EXPECT_EQ(s.stop_flag, nullptr);
    EXPECT_EQ(s.break_target, nullptr);
    EXPECT_EQ(s.key_watch, 0);
    EXPECT_EQ(s.activity, 0);
    // Items may be added before it is placed; placing needs a sheet being defined.
    EXPECT_NE(Add_Text_to_View_Area(r, 5, 20, "vor", 4096, 0, 0), nullptr);
    EXPECT_EQ(Place_View_Area(r, 0, 0, 100, 100, 0, 0), -1);
    Define_Prop_Sheet(200, 200, 400, 400, 1, 0, "Platz", 10, 0);
    EXPECT_EQ(Place_View_Area(r, 210, 230, 390, 390, 0, 0), r);
    EXPECT_EQ(Scrollable_View_Areas[r].activity, 1);
    EXPECT_EQ(View_Area_Item_Count(r), 1);
}

TEST_F(ViewArea, KeyMarkersCutTheListAndModifiersTouchOnlyTheLastItem)
{
    const int a = open_area();
    Add_Text_to_View_Area(a, 5, 20, "a", 4096, 0, 0);
    Add_Key_Marker_to_View_Area(a, 7);
    Add_Text_to_View_Area(a, 5, 40, "b", 4096, 0, 0);
    Delete_View_Area_Items_from_Key(a, 8);
    EXPECT_EQ(View_Area_Item_Count(a), 3);
    Delete_View_Area_Items_from_Key(a, 7);
    EXPECT_EQ(View_Area_Item_Count(a), 1);
    int w = 0, h = 0;
    Get_View_Area_Content_Size(a, &w, &h);
    EXPECT_EQ(h, 50);  // the extent stays

    char buffer[31] = "abcdefghijklmnopqrstuvwxyz0123";
    View_Area_Item *f = Add_Edit_Text_to_View_Area(a, 20, 60, buffer, 4096, 0, nullptr);
    EXPECT_EQ(f->aux_a, 30);
    Set_Edit_Text_Visible_Length(a, 10);
    EXPECT_EQ(f->y1, 10);
    Set_Edit_Text_Visible_Length(a, 99);
    EXPECT_EQ(f->y1, 30);
    Pin_Last_Bitmap(a);  // not a picture: nothing
    EXPECT_EQ(f->aux_a, 30);
}

// ---- drawing ----

TEST_F(ViewArea, DrawTraceOfNumbersTextsPicturesAndInactiveAreas)
{
    const int a = open_area();
    double small = 12.34, large = 12345.6, tiny = 1e300;
    Add_Float_to_View_Area(a, 50, 40, &small, "%4.2f", 4096, BLACK_CI, nullptr);
    Add_Float_to_View_Area(a, 50, 60, &large, "%4.2f", 4096, BLACK_CI, nullptr);
    View_Area_Item *huge = Add_Float_to_View_Area(a, 50, 80, &tiny, "%4.2f", 4096, BLACK_CI, nullptr);
    Add_Text_to_View_Area(a, 20, 100, "sichtbar", 4096, BLACK_CI, 0);
    Add_Bitmap_to_View_Area(a, "Nagel.bmp", 300, 20, 452, 119, WHITE_CI);
    Pin_Last_Bitmap(a);
    Add_Text_to_View_Area(a, 20, 900, "unten", 4096, BLACK_CI, 0);
    Update_View_Area(a);

    WKE_Trace_Clear();
    WKE_Trace_Enable(true);
    Draw_View_Area(0, 0, 110, 130, 593, 430, &Scrollable_View_Areas[a]);
    WKE_Trace_Enable(false);
    // The format gives "0.00" for 0: four characters; 12.34 shows its first four.
    EXPECT_TRUE(traced("pxText 160 170 \"12.3\" -1"));
    // More integer digits than the field: shown in full, never as "1234".
    EXPECT_TRUE(traced("pxText 160 190 \"12345.60\" -1"));
    EXPECT_EQ(View_Area_Number_Text(*huge).size(), 304u);  // 301 digits and ".00"
    EXPECT_TRUE(traced("pxDrawTransparentDIB \"Nagel.bmp\" 410 150 562 249 201 -1 255 255 255"));
    EXPECT_EQ(count_lines("pxText 130 1030"), 0);  // clipped by the skip rule

    // Scrolled by 200: the pinned picture stays; a text whose baseline lies 1 pixel above the
    // area's top is skipped, one on the top line is drawn.
    Clear_View_Area(a);
    Add_Bitmap_to_View_Area(a, "Nagel.bmp", 300, 20, 452, 119, WHITE_CI);
    Pin_Last_Bitmap(a);
    Add_Text_to_View_Area(a, 20, 199, "oben1", 4096, BLACK_CI, 0);
    Add_Text_to_View_Area(a, 20, 200, "oben0", 4096, BLACK_CI, 0);
    WKE_Trace_Clear();
    WKE_Trace_Enable(true);
    Draw_View_Area(0, 200, 110, 130, 593, 430, &Scrollable_View_Areas[a]);
    WKE_Trace_Enable(false);
    EXPECT_TRUE(traced("pxDrawTransparentDIB \"Nagel.bmp\" 410 150 562 249 201 -1 255 255 255"));
    EXPECT_EQ(count_lines("pxText 130 129 \"oben1\""), 0);
    EXPECT_TRUE(traced("pxText 130 130 \"oben0\" -1"));

    // An inactive area is not painted by the callback.
    for (int activity : {0, -1}) {
        Scrollable_View_Areas[a].activity = activity;
        WKE_Trace_Clear();
        WKE_Trace_Enable(true);
        View_Area_Draw_Callback(0, 0, 0, 110, 130, 593, 430, &Scrollable_View_Areas[a]);
        WKE_Trace_Enable(false);
        EXPECT_TRUE(WKE_Trace().empty()) << activity;
    }
}

TEST_F(ViewArea, TextFieldShowsItsVisibleCharactersAndChoiceTextIsCutAtTheField)
{
    const int a = open_area();
    char buffer[31] = "abcdefghijklmnopqrstuvwxyz0123";
    Add_Edit_Text_to_View_Area(a, 20, 40, buffer, 4096, BLACK_CI, nullptr);
    Set_Edit_Text_Visible_Length(a, 10);
    const PS_List_Entry entries[1] = {{BLACK_CI, "Ein sehr langer Eintrag der Liste"}};
    int selection = 0;
    Add_Choice_List_to_View_Area(a, 20, 80, entries, 4096, 5, 1, &selection, nullptr);
    WKE_Trace_Clear();
    WKE_Trace_Enable(true);
    Draw_View_Area(0, 0, 110, 130, 593, 430, &Scrollable_View_Areas[a]);
    WKE_Trace_Enable(false);
    EXPECT_TRUE(traced("pxText 130 170 \"abcdefghij\" -1"));
    // Field of 5 x 8 = 40 pixels: the entry is clipped at sx + W + 6 = 130 + 46.
    EXPECT_TRUE(traced("pxView 110 130 176 430"));
}

// ---- events ----

TEST_F(ViewArea, CheckBoxZoneLeftOfItsPoint)
{
    const int a = open_area();
    int on = 0, calls = 0;
    static int last = -1;
    Add_Check_Box_to_View_Area(a, 50, 40, "Option", 4096, BLACK_CI, &on, nullptr);
    Set_View_Area_Item_Callback(a, [](intptr_t v) { last = static_cast<int>(v); });
    Update_View_Area(a);
    // The point is at screen (160, 170).
    struct Case {
        int x, y, expected_on, result;
    } const cases[] = {
        {160 - 15, 170, 1, 1},  // 15 px left, on the baseline: toggles on
        {160 - 21, 170, 1, 0},  // 21 px left: outside
        {160 + 36, 170, 0, 1},  // the label's end (6 x 6): toggles off
        {160, 170 + 3, 0, 0},   // below the zone
    };
    for (const Case &c : cases) {
        press(c.x, c.y);
        EXPECT_EQ(Handle_View_Area_Event(a), c.result) << c.x;
        EXPECT_EQ(on, c.expected_on) << c.x;
        calls += c.result;
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(last, 0);
    on = 0;
    press(145, 170);
    Handle_View_Area_Event(a);
    EXPECT_EQ(last, 1);  // the callback receives the new value

    // Without a label: from sx - 20 to sx - 9.
    Clear_View_Area(a);
    int bare = 0;
    Add_Check_Box_to_View_Area(a, 50, 40, nullptr, 4096, BLACK_CI, &bare, nullptr);
    press(160 - 9, 170);
    EXPECT_EQ(Handle_View_Area_Event(a), 1);
    press(160 - 8, 170);
    EXPECT_EQ(Handle_View_Area_Event(a), 0);
    EXPECT_EQ(bare, 1);
}

TEST_F(ViewArea, FirstItemInListOrderActsAndSelectionsClear)
{
    const int a = open_area();
    int target = 0, other = 0;
    Add_Pick_Area_to_View_Area(a, 10, 10, 100, 100, 4, &target);
    Add_Pick_Area_to_View_Area(a, 10, 10, 100, 100, 9, &other);
    int selected = 0;
    Add_Selectable_Text_to_View_Area(a, 200, 200, "Zeile", 4096, BLACK_CI, 0, WHITE_CI, 3,
                                     &selected);
    press(150, 170);
    EXPECT_EQ(Handle_View_Area_Event(a), 1);
    EXPECT_EQ(target, 4);
    EXPECT_EQ(other, 0);
    press(110 + 202, 130 + 198);
    EXPECT_EQ(Handle_View_Area_Event(a), 1);
    EXPECT_EQ(selected, 3);
    // Empty space: the selection is cleared and reported; a second time nothing is reported.
    press(500, 400);
    EXPECT_EQ(Handle_View_Area_Event(a), 1);
    EXPECT_EQ(selected, 0);
    press(500, 400);
    EXPECT_EQ(Handle_View_Area_Event(a), 0);
}

TEST_F(ViewArea, AdvancingEditScrollsTheNextFieldIntoView)
{
    const int a = open_area(1, 1);  // both sliders: visible 483 x 283
    double first = 1, second = 2;
    int inactive = 0;
    double skipped = 3;
    Add_Float_to_View_Area(a, 600, 40, &first, "%g", 4096, BLACK_CI, nullptr);
    Add_Float_to_View_Area(a, 60, 300, &skipped, "%g", 4096, BLACK_CI, &inactive);
    Add_Text_to_View_Area(a, 60, 400, "kein Feld", 4096, BLACK_CI, 0);
    Add_Float_to_View_Area(a, 50, 600, &second, "%g", 4096, BLACK_CI, nullptr);
    Add_Text_to_View_Area(a, 900, 700, "Rand", 4096, BLACK_CI, 0);
    Scrollable_View_Areas[a].scroll_x = 300;
    Update_View_Area(a);
    int ox = 0, oy = 0;
    Inquire_View_Area_Origin(a, &ox, &oy);
    ASSERT_EQ(ox, 300);
    // Field 1 at screen (110 + 600 - 300, 130 + 40) = (410, 170). A move after the release
    // keeps the typed keys from being dropped as type-ahead.
    WKE_Post_Press(410, 170, 1);
    WKE_Post_Release(410, 170, 1);
    Edit_Prop_Sheet();
    WKE_Post_Move(410, 170);
    WKE_Script_Keys("\b5\r");
    WKE_Post_Move(0, 0);
    WKE_Script_Keys("\b7\r");
    EXPECT_EQ(Handle_View_Area_Event(a), 1);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 7);
    EXPECT_EQ(skipped, 3);
    Inquire_View_Area_Origin(a, &ox, &oy);
    // Left: 50 - 300 < 9, so ox = 41 (9 pixels left of the field). Down: 600 - 0 >= 13 and
    // 130 + 600 + 4 >= 413, so oy = 130 + 600 + 5 - 413 = 322 (13 or more above it).
    EXPECT_EQ(ox, 41);
    EXPECT_EQ(oy, 322);
    EXPECT_GE(50 - ox, 9);
    EXPECT_GE(600 - oy, 13);
}

TEST_F(ViewArea, ShortKeysNeedTheirSwitchAndTarget)
{
    const int a = open_area();
    view_area_internal::set_switches(1, 1, 0, 0);
    WKE_Post_Key(27);
    EXPECT_EQ(Handle_View_Area_Event(a), 0);
    EXPECT_EQ(hitkey(), 27);  // still waiting
    int target = 0;
    Set_View_Area_Break_Target(a, 6, &target);
    EXPECT_EQ(Handle_View_Area_Event(a), 1);
    EXPECT_EQ(target, 6);
    EXPECT_EQ(hitkey(), -1);
    // F1 without its switch stays as well.
    WKE_Post_Key(315);
    int help = 0;
    Set_View_Area_Help_Target(a, 2, &help);
    EXPECT_EQ(Handle_View_Area_Event(a), 0);
    EXPECT_EQ(help, 0);
    EXPECT_EQ(hitkey(), 315);
}

TEST_F(ViewArea, BadInputNeverCrashes)
{
    EXPECT_EQ(Handle_View_Area_Event(-1), 0);
    EXPECT_EQ(Handle_View_Area_Event(20), 0);
    EXPECT_EQ(Handle_View_Area_Event(5), 0);  // free
    EXPECT_EQ(Add_Text_to_View_Area(20, 0, 0, "x", 4096, 0, 0), nullptr);
    EXPECT_EQ(Get_View_Area_Background(3), -1);
    EXPECT_EQ(Create_View_Area(0, 0, 100, 100, 0, 0), -1);  // no sheet being defined
    const int a = open_area();
    EXPECT_EQ(Create_View_Area(50, 50, 10, 10, 0, 0), -1);  // negative size
    // Null variables, empty lists, zero-sized items.
    Add_Check_Box_to_View_Area(a, 50, 40, "los", 4096, 0, nullptr, nullptr);
    Add_Choice_List_to_View_Area(a, 50, 80, nullptr, 4096, 5, 3, nullptr, nullptr);
    Add_Float_to_View_Area(a, 50, 120, nullptr, "%s%s%n", 4096, 0, nullptr);
    Add_Edit_Text_to_View_Area(a, 50, 160, nullptr, 4096, 0, nullptr);
    Add_Mask_to_View_Area(a, 50, 200, nullptr, 0);
    Add_Image_Choice_List_to_View_Area(a, 50, 220, "deskbuts.bmp", 0, 0, 0, 0, nullptr, nullptr);
    Add_Bitmap_Button_to_View_Area(a, 200, 40, 0, 0, "x.bmp", 0, 0, 0, nullptr, 1, nullptr, nullptr);
    Add_Multiline_Editor_to_View_Area(a, 200, 100, 200, 100, nullptr, 0, 0, 0, 1, nullptr);
    Update_View_Area(a);
    for (int y : {40, 80, 120, 160, 200, 225}) {
        press(160, 130 + y - 4);
        Handle_View_Area_Event(a);
    }
    // 10 000 items are drawn and hit-tested.
    for (int i = 0; i < 10000; ++i)
        Add_Text_to_View_Area(a, 5, 300 + i * 14, "Zeile", 4096, 0, 0);
    Update_View_Area(a);
    int w = 0, h = 0;
    Get_View_Area_Content_Size(a, &w, &h);
    EXPECT_EQ(h, 300 + 9999 * 14 + 10);
    press(300, 300);
    EXPECT_EQ(Handle_View_Area_Event(a), 0);
    // Events for a closed area.
    Delete_View_Area(a);
    press(300, 300);
    EXPECT_EQ(Handle_View_Area_Event(a), 0);
    Release_All_View_Areas();
    EXPECT_EQ(View_Area_Item_Count(a), 0);
}

// ---- scrolling ----

TEST_F(ViewArea, ScrollOperations)
{
    const int a = open_area();
    Add_Text_to_View_Area(a, 5, 1000, "unten", 4096, 0, 0);  // content 1010 high
    Scrollable_View_Areas[a].scroll_y = 20;
    Update_View_Area(a);
    int dx = 5, dy = -50;
    Scroll_View_Area_by(a, &dx, &dy);
    EXPECT_EQ(dy, -20);
    EXPECT_EQ(Scrollable_View_Areas[a].scroll_y, 0);
    EXPECT_EQ(dx, 5);  // no horizontal slider: untouched

    Set_View_Area_Scroll_Fraction(a, -1, 2);
    EXPECT_EQ(Scrollable_View_Areas[a].scroll_y, 1010 - 300);
    Set_View_Area_Scroll_Fraction(a, -1, -1);
    EXPECT_EQ(Scrollable_View_Areas[a].scroll_y, 710);
    double fx = -1, fy = -1;
    Get_View_Area_Scroll_Fraction(a, &fx, &fy);
    EXPECT_DOUBLE_EQ(fy, 1.0);
    EXPECT_DOUBLE_EQ(fx, 0.0);

    // A 50-pixel rectangle below the 300-pixel view: bottom edges meet. One above: top edges.
    Scrollable_View_Areas[a].scroll_y = 0;
    Update_View_Area(a);
    Scroll_View_Area_to_Rect(a, 10, 500, 60, 550);
    EXPECT_EQ(Scrollable_View_Areas[a].scroll_y, 250);
    Scroll_View_Area_to_Rect(a, 10, 100, 60, 150);
    EXPECT_EQ(Scrollable_View_Areas[a].scroll_y, 100);
    // Already visible: no redraw at all.
    WKE_Trace_Clear();
    WKE_Trace_Enable(true);
    Scroll_View_Area_to_Rect(a, 10, 120, 60, 140);
    WKE_Trace_Enable(false);
    EXPECT_TRUE(WKE_Trace().empty());

    // Clearing keeps the origin: an active area saves the library's, an inactive one keeps its
    // stored value.
    Clear_View_Area(a);
    EXPECT_EQ(Scrollable_View_Areas[a].scroll_y, 100);
    Set_View_Area_Activity(a, 0);
    Scrollable_View_Areas[a].scroll_y = 55;
    Clear_View_Area(a);
    EXPECT_EQ(Scrollable_View_Areas[a].scroll_y, 55);
    Set_View_Area_Activity(a, 1);

    // An area whose content fits has fraction 0.
    Get_View_Area_Scroll_Fraction(a, &fx, &fy);
    EXPECT_EQ(fy, 0.0);
}

// ---- drop-down lists ----

struct Probe {
    static std::vector<unsigned> pixels;
    static std::vector<std::pair<int, int>> points;
    static void look()
    {
        if (!pixels.empty())
            return;
        for (const auto &p : points)
            pixels.push_back(WKE_Screen_Pixel(p.first, p.second));
    }
};
std::vector<unsigned> Probe::pixels;
std::vector<std::pair<int, int>> Probe::points;

TEST_F(ViewArea, PopupNearTheBottomOpensAboveWithAScrollBar)
{
    open_area();
    std::vector<std::string> texts;
    std::vector<PS_List_Entry> entries;
    for (int i = 0; i < 40; ++i)
        texts.push_back("Eintrag " + std::to_string(i));
    for (const std::string &t : texts)
        entries.push_back({BLACK_CI, t.c_str()});
    int selection = 0;
    View_Area_Item item;
    item.type = VA_CHOICE_LIST;
    item.font = 4096;
    item.aux_a = 80;
    item.aux_b = 40;
    item.entries = entries.data();
    item.value = &selection;
    // Field at y = 500 of 768: L = 40 x 13 + 6 = 526; below R = 268, above 470: neither fits,
    // more room above, so rows = (500 - 48) / 13 = 34 and top = 500 - 34 x 13 - 19 = 39,
    // bottom = 39 + 34 x 13 + 6 = 487. Left = 300 - 7, right = left + 80 + 32 = 405.
    Probe::pixels.clear();
    Probe::points = {{300, 45}, {398, 465}, {300, 30}};
    Define_Call_Allways_Function(&Probe::look);
    Activate_Call_Allways_Function(1);
    WKE_Post_Key(WKE_KEY_DOWN);
    WKE_Post_Key(WKE_KEY_ENTER);
    EXPECT_EQ(Run_Choice_List_Popup(300, 500, &item), 1);
    Activate_Call_Allways_Function(0);
    EXPECT_EQ(selection, 1);
    ASSERT_EQ(Probe::pixels.size(), 3u);
    EXPECT_EQ(Probe::pixels[1], 0xC9EDEDu);  // scroll track (201, 237, 237)
    EXPECT_NE(Probe::pixels[2], 0xEBFFFFu);  // above the top: not the list
    // The list closed and the screen under it came back.
    EXPECT_NE(WKE_Screen_Pixel(398, 465), 0xC9EDEDu);
}

TEST_F(ViewArea, PopupResultsOfEnterClickAndEscape)
{
    open_area();
    const PS_List_Entry entries[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    int selection = 0;
    View_Area_Item item;
    item.type = VA_CHOICE_LIST;
    item.font = 4096;
    item.aux_a = 40;
    item.aux_b = 5;
    item.entries = entries;
    item.value = &selection;
    // Field at y = 100: L = 71 fits below, top = 105; row k has y from 107 + 13 k.
    WKE_Script_Click(320, 107 + 3 * 13 + 6);
    EXPECT_EQ(Run_Choice_List_Popup(300, 100, &item), 0);
    EXPECT_EQ(selection, 3);
    WKE_Post_Key(WKE_KEY_UP);
    WKE_Post_Key(WKE_KEY_ESCAPE);
    EXPECT_EQ(Run_Choice_List_Popup(300, 100, &item), 0);
    EXPECT_EQ(selection, 3);
    WKE_Post_Key(WKE_KEY_UP);
    WKE_Post_Key(WKE_KEY_ENTER);
    EXPECT_EQ(Run_Choice_List_Popup(300, 100, &item), 1);
    EXPECT_EQ(selection, 2);
    // The pointer is kept inside the list while it is open: a press far outside lands on its
    // nearest corner, the first row.
    WKE_Script_Click(10, 10);
    EXPECT_EQ(Run_Choice_List_Popup(300, 100, &item), 0);
    EXPECT_EQ(selection, 0);
    selection = 2;
    // A field at both screen edges still gets one row; an empty list does not open.
    WKE_Screen_Init(1024, 60);
    WKE_Post_Key(WKE_KEY_DOWN);
    WKE_Post_Key(WKE_KEY_ENTER);
    EXPECT_EQ(Run_Choice_List_Popup(300, 30, &item), 1);
    EXPECT_EQ(selection, 3);
    item.aux_b = 0;
    EXPECT_EQ(Run_Choice_List_Popup(300, 100, &item), 0);
}

}  // namespace

namespace {

// Image list of 12 images of 38 x 24 below a field at y = 200 in an area from 130 to 430:
// L = 12 x 28 + 6 = 342; below B = 430 - 200 - 25 = 205, above 70: neither fits and there is
// more room below, so rows = (205 - 25) / 28 = 6, which is at least a third of 12.
TEST_F(ViewArea, ImagePopupChoosesByKeysAndClick)
{
    open_area();
    int selection = 0;
    View_Area_Item item;
    item.type = VA_IMAGE_CHOICE_LIST;
    item.text = "deskbuts.bmp";
    item.x1 = 38;
    item.y1 = 24;
    item.aux_b = 12;
    item.value = &selection;
    WKE_Post_Key(WKE_KEY_DOWN);
    WKE_Post_Key(WKE_KEY_DOWN);
    WKE_Post_Key(WKE_KEY_ENTER);
    EXPECT_EQ(Run_Image_List_Popup(130, 430, 300, 200, &item), 1);
    EXPECT_EQ(selection, 2);
    // Rows start at the field box's bottom 200 + 25: row k from 227 + 28 k (first row 0).
    WKE_Script_Click(310, 227 + 4 * 28 + 5);
    EXPECT_EQ(Run_Image_List_Popup(130, 430, 300, 200, &item), 0);
    EXPECT_EQ(selection, 4);
    item.y1 = 0;  // no image height: does not open
    EXPECT_EQ(Run_Image_List_Popup(130, 430, 300, 200, &item), 0);
}

}  // namespace

namespace {

// The in-place text edit works in a buffer of the field's maximum length: typing beyond it
// never writes past the caller's buffer (the bytes after it stay).
TEST_F(ViewArea, TextFieldEditStaysInsideTheCallersBuffer)
{
    const int a = open_area();
    struct Guarded {
        char buffer[4];
        char after[8];
    } g;
    std::memcpy(g.buffer, "abc", 4);
    std::memcpy(g.after, "GUARD!!", 8);
    Add_Edit_Text_to_View_Area(a, 50, 40, g.buffer, 4096, BLACK_CI, nullptr);
    Update_View_Area(a);
    WKE_Post_Press(165, 170, 1);
    WKE_Post_Release(165, 170, 1);
    Edit_Prop_Sheet();
    WKE_Post_Move(165, 170);
    WKE_Post_Key(WKE_KEY_END);
    WKE_Script_Keys("defghijk\r");
    EXPECT_EQ(Handle_View_Area_Event(a), 1);
    EXPECT_LE(std::strlen(g.buffer), 3u);
    EXPECT_STREQ(g.after, "GUARD!!");
}

}  // namespace

namespace {

// Hovering over a bitmap button shows its frame 2, the pointer shape and the hover text; leaving
// it puts back frame 1, the arrow and the screen under the text box.
TEST_F(ViewArea, HoverOverABitmapButton)
{
    const int a = open_area();
    int target = 0;
    Add_Bitmap_Button_to_View_Area(a, 100, 50, 212, 21, "but_hinweise_reaktivieren.bmp", 0,
                                   WHITE_CI, 18, "Hinweise wieder zeigen", 4, &target, nullptr);
    Update_View_Area(a);
    const unsigned below = WKE_Screen_Pixel(260, 205);
    static int shape_seen = 0;
    shape_seen = 0;
    Define_Call_Allways_Function([] {
        if (currentMouseCursor() != 0)
            shape_seen = currentMouseCursor();
    });
    Activate_Call_Allways_Function(1);
    WKE_Trace_Clear();
    WKE_Trace_Enable(true);
    WKE_Post_Move(250, 185);  // on the button: screen (210, 180)-(422, 201)
    WKE_Post_Move(500, 400);  // off it, still in the area
    EXPECT_EQ(Handle_View_Area_Event(a), 0);
    WKE_Trace_Enable(false);
    Activate_Call_Allways_Function(0);
    EXPECT_EQ(shape_seen, 18);
    EXPECT_EQ(currentMouseCursor(), 0);
    EXPECT_TRUE(traced("pxDrawPartialTransparentDIB \"but_hinweise_reaktivieren.bmp\" 424 0 212 "
                       "21 210 180 421 200 201 -1 255 255 255"));
    EXPECT_EQ(count_lines("pxDrawPartialTransparentDIB \"but_hinweise_reaktivieren.bmp\" 212 0"), 1);
    EXPECT_EQ(WKE_Screen_Pixel(260, 205), below);
    EXPECT_EQ(target, 0);
    // A press on it stores the value wherever it is released.
    WKE_Post_Press(250, 185, 1);
    WKE_Post_Release(600, 500, 1);
    Edit_Prop_Sheet();
    EXPECT_EQ(Handle_View_Area_Event(a), 1);
    EXPECT_EQ(target, 4);
}

}  // namespace

namespace {

// The first area of the process reads the short-key switches from the per-user strings; a
// string that is not one number leaves its switch off.
TEST_F(ViewArea, ShortKeySwitchesComeFromThePerUserStrings)
{
    QTemporaryDir dram;
    ASSERT_TRUE(dram.isValid());
    setenv("DRAM", dram.path().toLocal8Bit().constData(), 1);
    WKE_Env_Reset();
    ASSERT_EQ(WKESetUserString("UseSheetBreakShortKey", "1"), 0);
    ASSERT_EQ(WKESetUserString("UseSheetOkShortKey", "ja"), 0);
    ASSERT_EQ(WKESetUserString("UseSheetHelpShortKey", "0"), 0);
    ASSERT_EQ(WKESetUserString("UseSheetJumpShortKey", "7"), 0);
    open_area();
    int brk = -1, ok = -1, help = -1, jump = -1;
    Get_View_Area_Short_Key_Switches(&brk, &ok, &help, &jump);
    EXPECT_EQ(brk, 1);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(help, 0);
    EXPECT_EQ(jump, 1);
    // Only the first area reads them.
    WKESetUserString("UseSheetOkShortKey", "1");
    Define_Prop_Sheet(0, 0, 300, 300, 1, 0, "Zweite", 10, 0);
    Create_View_Area(10, 30, 200, 200, 0, 0);
    Get_View_Area_Short_Key_Switches(&brk, &ok, &help, &jump);
    EXPECT_EQ(ok, 0);
    unsetenv("DRAM");
    WKE_Env_Reset();
}

// A per-user settings file with a list claiming 2^31-1 elements under one key ended the program
// (std::bad_alloc) when the first area read its switches. That entry leaves its switch off; the
// others are read.
TEST_F(ViewArea, ADamagedPerUserEntryLeavesItsSwitchOff)
{
    QTemporaryDir dram;
    ASSERT_TRUE(dram.isValid());
    setenv("DRAM", dram.path().toLocal8Bit().constData(), 1);
    WKE_Env_Reset();
    {
        QFile f(dram.path() + QStringLiteral("/wke_user.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[User]\nUseSheetBreakShortKey=1\n"
                "UseSheetOkShortKey=@Variant(\\0\\0\\0\\ty\\x7f\\xff\\xff\\xff)\n"
                "UseSheetJumpShortKey=1\n");
    }
    open_area();
    int brk = -1, ok = -1, help = -1, jump = -1;
    Get_View_Area_Short_Key_Switches(&brk, &ok, &help, &jump);
    EXPECT_EQ(brk, 1);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(help, 0);
    EXPECT_EQ(jump, 1);
    unsetenv("DRAM");
    WKE_Env_Reset();
}

}  // namespace
