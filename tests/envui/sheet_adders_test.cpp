// Sheet adders, hover comments and data tables. Widths are recomputed by hand from the width
// rules under the fixed test metric (font 4096 advance 6, 4098 advance 5, font 0 cells of 8
// pixels with width 8n - 3).

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "envui/sheet_adders.h"
#include "envui/sheet_dialog.h"
#include "envui/sheet_table.h"
#include "envui/view_area.h"

namespace {

class SheetAdders : public ::testing::Test {
protected:
    void SetUp() override
    {
        WKE_Screen_Reset();
        WKE_Sheets_Reset();
        View_Areas_Reset();
        Sheet_Adders_Reset();
        Sheet_Tables_Reset();
        Sheet_Dialogs_Reset();
        WKE_Set_Fixed_Metric(true);
    }
    void TearDown() override
    {
        Sheet_Tables_Reset();
        Sheet_Adders_Reset();
        View_Areas_Reset();
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
    }
    // Sheet (100, 100)-(700, 600) with one area (110, 130)-(610, 430) and its escape area.
    int open_area()
    {
        Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "Blatt", 100, 0);
        escape = Add_Escape_Area_to_PS(110, 130, 610, 430, 0, 2000);
        const int a = Create_View_Area(110, 130, 610, 430, 0, 0);
        Activate_Prop_Sheet();
        return a;
    }
    static const View_Area_Item *last_item(int a)
    {
        return View_Area_Item_at(a, View_Area_Item_Count(a) - 1);
    }
    int escape = -1;
    int dx = 0, dy = 0;
};

TEST_F(SheetAdders, WithoutAreaNothingIsAddedButTheByValueLabelsMeasure)
{
    const int a = open_area();
    int on = 1;
    EXPECT_EQ(Get_Sheet_Area(), -1);
    EXPECT_EQ(Get_Sheet_Font(), 4096);
    EXPECT_EQ(Add_Label_to_Sheet(0, 20, "abc", &on), 0);
    EXPECT_EQ(Add_Bold_Label_to_Sheet(0, 20, "abc", &on), 0);
    EXPECT_EQ(Add_Radio_Button_to_Sheet(0, 20, "abc", 1, &on, &on), 0);
    EXPECT_EQ(Add_Density_Field(0, 20, nullptr, &on), 0);
    EXPECT_EQ(View_Area_Item_Count(a), 0);
    // The adders of the material pages and the factor table still give their width:
    // "abc" 18 + 3.
    EXPECT_EQ(Add_Text_Label(0, 20, "abc", 1), 21);
    EXPECT_EQ(Add_Indexed_Label(0, 20, "f", "k", 0), 6 + 3 + 5 + 4);
    EXPECT_EQ(View_Area_Item_Count(a), 0);
}

TEST_F(SheetAdders, LabelWidthRules)
{
    const int a = open_area();
    Select_Sheet_Area(a);
    int on = 1, off = 0;
    // Ten characters of font 4098 measure 50 pixels.
    Set_Sheet_Font(4098);
    EXPECT_EQ(Add_Label_to_Sheet(0, 20, "ABCDEFGHIJ", &on), 53);
    Set_Sheet_Font(4098 | RFONT_BOLD);
    EXPECT_EQ(Add_Label_to_Sheet(0, 20, "ABCDEFGHIJ", &on), 55);
    Set_Sheet_Font(4096);
    EXPECT_EQ(Add_Bold_Label_to_Sheet(0, 20, "", &on), 2);
    EXPECT_EQ(Add_Bold_Label_to_Sheet(0, 20, "abc", &on), 18 + 5);
    EXPECT_EQ(Add_Label_to_Sheet(0, 20, "", &on), 0);
    EXPECT_EQ(Get_Label_Width("", 4096 | RFONT_HEAVY), 2);
    // Inactive labels are grey.
    Add_Label_to_Sheet(0, 20, "abc", &off);
    EXPECT_EQ(last_item(a)->colour, Sheet_Inactive_Color());
    Add_Label_to_Sheet(0, 20, "abc", &on);
    EXPECT_EQ(last_item(a)->colour, Get_Sheet_Text_Color());

    // Aligned: a width of 53 (font 4098, 50 pixels) at x = 200.
    Set_Sheet_Font(4098);
    EXPECT_EQ(Add_Aligned_Label_to_Sheet(200, 20, "ABCDEFGHIJ", 1, 1, &on), 53);
    EXPECT_EQ(last_item(a)->x0, 147);
    EXPECT_EQ(last_item(a)->y0, 20);
    Add_Aligned_Label_to_Sheet(200, 20, "ABCDEFGHIJ", 0, 4, &on);
    EXPECT_EQ(last_item(a)->x0, 173);
    EXPECT_EQ(last_item(a)->y0, 29);
    Add_Aligned_Label_to_Sheet(200, 20, "ABCDEFGHIJ", 4, 0, &on);
    EXPECT_EQ(last_item(a)->x0, 200);
    EXPECT_EQ(last_item(a)->y0, 25);
}

TEST_F(SheetAdders, CodedTextWidthAndChoiceListWidth)
{
    Pop_RFont(4096);
    // Plain "ab", bold part "cd", then "ef" after the closing pair (0xCE and one character).
    EXPECT_EQ(Get_Coded_Text_Width("ab\xCE" "Bcd\xCE" "xef"), 36);
    // A colour code without the blank after its number counts nothing.
    EXPECT_EQ(Get_Coded_Text_Width("ab\xCE" "C12\xCE" "xef"), 24);
    EXPECT_EQ(Get_Coded_Text_Width("ab\xCE" "C12 cd\xCE" "xef"), 36);
    // A scan that ends right behind the closing pair.
    EXPECT_EQ(Get_Coded_Text_Width("ab\xCE" "Bcd\xCE" "x"), 24);
    EXPECT_EQ(Get_Coded_Text_Width("ab\xCE"), 12);
    Push_RFont();

    // Widest text 60 pixels (ten characters of 4096): label width 63, 8 * 7 + 33 = 89.
    const char texts[3][20] = {"abc", "0123456789", "xy"};
    EXPECT_EQ(Get_Choice_List_Width(texts[0], 20, 3, 4096), 89);
    EXPECT_EQ(Get_Choice_List_Width(texts[0], 20, 0, 4096), 33);
    EXPECT_EQ(Get_Choice_List_Width(nullptr, 20, 3, 4096), 33);
}

TEST_F(SheetAdders, FixedTextFieldsStayInsideTheirBuffers)
{
    const int a = open_area();
    Select_Sheet_Area(a);
    int editable = 1;
    struct Case {
        const char *text;
        size_t capacity;
        int n;
        const char *want;
    };
    const Case cases[] = {
        {"ab", 16, 5, "ab   "},
        {"abcdefg", 16, 5, "abcde"},
        {"ab", 4, 5, "ab "},      // capacity 4: three characters at most, never past the buffer
        {"abcdefg", 4, 5, "abc"},
        {"ab", 16, -3, ""},
    };
    for (const Case &c : cases) {
        std::vector<char> buffer(c.capacity + 4, '#');
        std::memcpy(buffer.data(), c.text, std::min(std::strlen(c.text) + 1, c.capacity));
        buffer[c.capacity - 1] = 0;
        Add_Fixed_Text_Field_to_Sheet(10, 20, buffer.data(), c.capacity, c.n, &editable);
        EXPECT_STREQ(buffer.data(), c.want) << c.text << " " << c.capacity;
        for (size_t k = c.capacity; k < buffer.size(); ++k)
            EXPECT_EQ(buffer[k], '#');
    }
    // Width: font 0, "ab   " is 5 cells, 37 pixels, + 16.
    char field[16] = "ab";
    EXPECT_EQ(Add_Fixed_Text_Field_to_Sheet(10, 20, field, sizeof field, 5, &editable), 37 + 16);
    EXPECT_EQ(Add_Sized_Text_Field_to_Sheet(10, 20, field, sizeof field, 10, 4, &editable), 51);
    EXPECT_EQ(std::strlen(field), 10u);
    int x0, y0, x1, y1, act;
    Get_Last_Sheet_Item(&x0, &y0, &x1, &y1, &act);
    EXPECT_EQ(x1, 10 + 51);
    EXPECT_EQ(act, 1);

    // The formatted print never writes past its capacity.
    char small[8];
    std::memset(small, '#', sizeof small);
    EXPECT_EQ(Sheet_Sprintf(small, 5, "%s", "abcdefghij"), 4);
    EXPECT_STREQ(small, "abcd");
    EXPECT_EQ(small[5], '#');
}

TEST_F(SheetAdders, ColourScales)
{
    // Defaults: base 10, step 20; entries 0/1/2 from 30 and 50 on.
    Set_Colour_Scale_A(0, 100);
    Set_Colour_Scale_A(1, 101);
    Set_Colour_Scale_A(2, 102);
    EXPECT_EQ(Colour_Scale_A(29), 100);
    EXPECT_EQ(Colour_Scale_A(30), 101);
    EXPECT_EQ(Colour_Scale_A(50), 102);
    EXPECT_EQ(Colour_Scale_Value(2), 50);
    // An index of 3 or more writes entry 2 and returns the colour.
    EXPECT_EQ(Set_Colour_Scale_B(7, 55), 55);
    EXPECT_EQ(Colour_Scale_B(1000), 55);
    EXPECT_EQ(Colour_Scale_B(0), BLACK_CI);
}

TEST_F(SheetAdders, HoverCommentsSplitAndSize)
{
    const int a = open_area();
    ASSERT_EQ(Register_Sheet_Area(escape, a, 110, 130, 610, 430, &dx, &dy), 1);
    Select_Sheet_Area(a);
    Set_Last_Sheet_Item(10, 10, 50, 30, 1);
    Add_Hover_Comment(std::string(250, 'x').c_str(), 1, 0);
    int lines = 0, w = 0, h = 0;
    ASSERT_EQ(Hover_Comment_Info(0, &lines, &w, &h), 1);
    ASSERT_EQ(lines, 3);
    EXPECT_EQ(std::strlen(Hover_Comment_Line(0, 0)), 99u);
    EXPECT_EQ(std::strlen(Hover_Comment_Line(0, 1)), 99u);
    EXPECT_EQ(std::strlen(Hover_Comment_Line(0, 2)), 52u);
    // Two short lines: 12 * 2 + 6 = 30 high, the wider line (6 x 6 = 36) + 9 wide.
    Add_Hover_Comment("abc\nabcdef", 1, 0);
    Hover_Comment_Info(1, &lines, &w, &h);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(h, 30);
    EXPECT_EQ(w, 45);
    // Eight lines keep five.
    Add_Hover_Comment("1\n2\n3\n4\n5\n6\n7\n8", 1, 0);
    Hover_Comment_Info(2, &lines, &w, &h);
    EXPECT_EQ(lines, 5);
    // An inactive last item gets no comment.
    Set_Last_Sheet_Item(10, 10, 50, 30, 0);
    Add_Hover_Comment("nein", 1, 0);
    EXPECT_EQ(Hover_Comment_Count(), 3);
    // 101 comments: 100 kept.
    Set_Last_Sheet_Item(10, 10, 50, 30, 1);
    for (int i = 0; i < 120; ++i)
        Add_Hover_Comment("k", 1, 0);
    EXPECT_EQ(Hover_Comment_Count(), 100);
    Unregister_Sheet_Area();
}

TEST_F(SheetAdders, HoverBoxStaysWhileMovingFromOneCommentToTheNext)
{
    const int a = open_area();
    Register_Sheet_Area(escape, a, 110, 130, 610, 430, &dx, &dy);
    EXPECT_EQ(Hover_Help_Is_Active(), 1);
    Select_Sheet_Area(a);
    Set_Last_Sheet_Item(10, 10, 50, 30, 1);
    Add_Hover_Comment("erster", 1, 0);
    Set_Last_Sheet_Item(49, 10, 90, 30, 1);
    Add_Hover_Comment("zweiter", 1, 0);
    const unsigned before = WKE_Screen_Pixel(110 + 30, 130 + 40);
    M_XPOS = 110 + 30;
    M_YPOS = 130 + 20;
    Hover_Help();
    EXPECT_EQ(Hover_Box_Comment(), 0);
    // The box lies 5 pixels below the item (content y 35 on): white inside.
    EXPECT_EQ(WKE_Screen_Pixel(110 + 30 + 5, 130 + 30 + 5 + 3), 0xFFFFFFu);
    M_XPOS = 110 + 70;  // directly onto the second item
    Hover_Help();
    EXPECT_EQ(Hover_Box_Comment(), 0);
    M_XPOS = 110 + 300;
    Hover_Help();
    EXPECT_EQ(Hover_Box_Comment(), -1);
    EXPECT_EQ(WKE_Screen_Pixel(110 + 30, 130 + 40), before);
    Unregister_Sheet_Area();
    EXPECT_EQ(Hover_Help_Is_Active(), 0);
}

TEST_F(SheetAdders, ButtonsNeedARegisteredArea)
{
    const int a = open_area();
    int target = 0;
    EXPECT_EQ(Add_Text_Button(a, 10, 10, 80, 0, 0, "Knopf", 5, &target, 1), nullptr);
    EXPECT_EQ(View_Area_Item_Count(a), 0);
    Register_Sheet_Area(escape, a, 110, 130, 610, 430, &dx, &dy);
    Select_Sheet_Area(a);
    EXPECT_NE(Add_Text_Button(a, 10, 10, 80, 4, 1, "Knopf", 5, &target, 1), nullptr);
    int x0, y0, x1, y1, act;
    Get_Last_Sheet_Item(&x0, &y0, &x1, &y1, &act);
    // Right-aligned: X = 10 + 1 - 80; centred vertically: Y = 10 - 9.
    EXPECT_EQ(x0, -69);
    EXPECT_EQ(y0, 1);
    EXPECT_EQ(x1, 10);
    EXPECT_EQ(y1, 19);
    EXPECT_EQ(Rollover_Button_Count(), 1);
    // More than 20 areas: the 21st is not registered.
    for (int i = 0; i < 25; ++i)
        Register_Sheet_Area(escape, a, 0, 0, 1, 1, &dx, &dy);
    EXPECT_EQ(Sheet_Area_Count(), SHEET_AREA_MAX);
    for (int i = 0; i < 25; ++i)
        Unregister_Sheet_Area();
    EXPECT_EQ(Hover_Help_Is_Active(), 0);
}

// ---- data tables ----

struct Row {
    double value;
    int tag;
};

TEST_F(SheetAdders, TableSlotsAreLimitedAndReused)
{
    for (int i = 0; i < SHEET_TABLE_SLOTS; ++i)
        ASSERT_EQ(Register_Sheet_Table(0, 10, 30, 300, 20, sizeof(Row), nullptr), i);
    EXPECT_EQ(Register_Sheet_Table(0, 10, 30, 300, 20, sizeof(Row), nullptr), -1);
    Free_Sheet_Table(3);
    EXPECT_EQ(Register_Sheet_Table(0, 10, 30, 300, 20, sizeof(Row), nullptr), 3);
    // Invalid numbers do nothing.
    EXPECT_EQ(Get_Sheet_Table_Row_Count(55), 0);
    EXPECT_EQ(Get_Sheet_Table_Row_Count(-1), 0);
    Append_Sheet_Table_Row(99, nullptr);
}

TEST_F(SheetAdders, SortKeepsEqualRowsAndFillTouchesOnlyTheRange)
{
    const int t = Register_Sheet_Table(0, 10, 30, 300, 20, sizeof(Row), nullptr);
    Add_Sheet_Table_Column(t, 50, 0, 0, 3, nullptr, offsetof(Row, value));
    for (Row r : {Row{3, 1}, Row{1, 2}, Row{2, 3}})
        Append_Sheet_Table_Row(t, &r);
    Sort_Sheet_Table_Column(t, 0, 0);
    std::vector<double> got;
    for (void *p = First_Sheet_Table_Row(t); p; p = Next_Sheet_Table_Row(t))
        got.push_back(static_cast<Row *>(p)->value);
    EXPECT_EQ(got, (std::vector<double>{1, 2, 3}));
    Sort_Sheet_Table_Column(t, 0, 1);
    got.clear();
    for (void *p = First_Sheet_Table_Row(t); p; p = Next_Sheet_Table_Row(t))
        got.push_back(static_cast<Row *>(p)->value);
    EXPECT_EQ(got, (std::vector<double>{3, 2, 1}));

    // Equal values are never swapped: the tags stay in order.
    Clear_Sheet_Table_Rows(t);
    for (Row r : {Row{1, 1}, Row{1, 2}, Row{0, 3}})
        Append_Sheet_Table_Row(t, &r);
    Sort_Sheet_Table_Column(t, 0, 0);
    std::vector<int> tags;
    for (void *p = First_Sheet_Table_Row(t); p; p = Next_Sheet_Table_Row(t))
        tags.push_back(static_cast<Row *>(p)->tag);
    EXPECT_EQ(tags, (std::vector<int>{3, 2, 1}));  // 0 moves up by swaps with row 1, then row 2

    // Fill mode 2, rows 3..5 of 10 with start 7 and increment 0.5.
    Clear_Sheet_Table_Rows(t);
    for (int i = 0; i < 10; ++i) {
        Row r{-1, i};
        Append_Sheet_Table_Row(t, &r);
    }
    Fill_Sheet_Table_Column(t, 0, 2, 3, 5, 7, 0.5);
    got.clear();
    for (void *p = First_Sheet_Table_Row(t); p; p = Next_Sheet_Table_Row(t))
        got.push_back(static_cast<Row *>(p)->value);
    EXPECT_EQ(got, (std::vector<double>{-1, -1, 7, 7.5, 8, -1, -1, -1, -1, -1}));
    Fill_Sheet_Table_Column(t, 0, 1, 0, 0, 1, 2);
    EXPECT_EQ(static_cast<Row *>(First_Sheet_Table_Row(t))->value, 1);
    // A column whose double lies outside the row is never written.
    Add_Sheet_Table_Column(t, 80, 0, 0, 3, nullptr, sizeof(Row));
    Fill_Sheet_Table_Column(t, 1, 1, 0, 0, 5, 5);
    Sort_Sheet_Table_Column(t, 1, 0);
    Row foreign{};
    EXPECT_EQ(Get_Sheet_Table_Row_Position(t, &foreign), 0);
    EXPECT_EQ(Get_Sheet_Table_Row_Position(t, First_Sheet_Table_Row(t)), 1);
}

TEST_F(SheetAdders, AtTheMaximumTheAppendRowAndDuplicateButtonsAreGone)
{
    const int a = open_area();
    const int t = Register_Sheet_Table(a, 10, 30, 300, 20, sizeof(Row), nullptr);
    Set_Sheet_Table_Control(t, 2, 0, 0);
    Set_Sheet_Table_Control(t, 3, 0, 0);
    Set_Sheet_Table_Max_Rows(t, 2);
    auto count_text = [&](const char *text) {
        int n = 0;
        for (int i = 0; i < View_Area_Item_Count(a); ++i)
            if (View_Area_Item_at(a, i)->text == text)
                ++n;
        return n;
    };
    Row r{1, 1};
    Append_Sheet_Table_Row(t, &r);
    Table_Row_Menu(t);
    EXPECT_EQ(count_text("neue Zeile anf\x81gen"), 1);
    EXPECT_EQ(count_text("Zeile duplizieren"), 1);
    Append_Sheet_Table_Row(t, &r);
    Clear_View_Area(a);
    Table_Row_Menu(t);
    EXPECT_EQ(count_text("neue Zeile anf\x81gen"), 0);
    EXPECT_EQ(count_text("Zeile duplizieren"), 0);
    EXPECT_EQ(Sheet_Table_Can_Grow(t), 0);
}

}  // namespace
