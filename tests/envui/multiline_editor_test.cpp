// The multi-line editor item driven through its editing loop by scripted clicks and keys, its
// line index and gauges, and a picture of a view area with every item type.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "envui/view_area.h"
#include "screenshot_util.h"

namespace {

// Sheet (100, 100)-(700, 600); area (110, 130)-(610, 430); editor at content (20, 20)-(320,
// 120), on the screen (130, 150)-(430, 250). Lines start at x 137, the first baseline at 166.
class Editor : public ::testing::Test {
protected:
    void SetUp() override
    {
        WKE_Screen_Reset();
        WKE_Sheets_Reset();
        View_Areas_Reset();
        WKE_Set_Fixed_Metric(true);
        WKESetClipboardText(nullptr);
        Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "Editor", 100, 0);
        area = Create_View_Area(110, 130, 610, 430, 0, 1);
        Activate_Prop_Sheet();
    }
    void TearDown() override
    {
        View_Areas_Reset();
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
    }
    View_Area_Item *editor(char *buffer, int maximum, int y1 = 120)
    {
        View_Area_Item *item = Add_Multiline_Editor_to_View_Area(area, 20, 20, 320, y1, buffer,
                                                                 maximum, BLACK_CI, WHITE_CI, 1,
                                                                 nullptr);
        Update_View_Area(area);
        return item;
    }
    // Click into the editor (taken by the sheet first, as the dialog runner does), then the
    // keys, then a click outside that ends the loop.
    void run(const std::vector<int> &keys, int x = 300, int y = 200)
    {
        WKE_Post_Press(x, y, 1);
        WKE_Post_Release(x, y, 1);
        Edit_Prop_Sheet();
        for (int k : keys)
            WKE_Post_Key(k);
        WKE_Post_Press(650, 550, 1);
        WKE_Post_Release(650, 550, 1);
        EXPECT_EQ(Handle_View_Area_Event(area), 0);
    }
    int area = -1;
};

TEST_F(Editor, KeyScripts)
{
    const std::string hundred = std::string(50, 'x') + std::string(50, 'y');
    struct Case {
        const char *name;
        std::string text;
        int maximum;
        std::vector<int> keys;
        const char *clipboard;
        std::string expected;
    } const cases[] = {
        {"select all, then typing keeps the final newline", "Hallo\nWelt\n", 40, {1, 'Z'},
         nullptr, "Z\n"},
        {"full editor drops typing", std::string(29, 'a') + "\n", 30, {375, 'x', 13},
         nullptr, std::string(29, 'a') + "\n"},
        {"full editor still deletes a selection first", std::string(29, 'a') + "\n", 30,
         {1, 'x'}, nullptr, "x\n"},
        {"paste of 100 with 20 free inserts the first 20", "abc\n", 24, {375, 22},
         hundred.c_str(), std::string(20, 'x') + "abc\n"},
        {"carriage returns become newlines", "abc\n", 40, {375, 22}, "1\r2", "1\n2abc\n"},
        {"backspace at the start does nothing", "abc\n", 40, {375, 8}, nullptr, "abc\n"},
        {"delete never takes the last character", "ab\n", 40, {373, 339, 331, 339}, nullptr,
         "a\n"},
        {"end of line, then typing", "ab\ncd\n", 40, {375, 335, '!'}, nullptr, "ab!\ncd\n"},
        {"down keeps the column", "abc\ndef\n", 40, {375, 333, 336, '*'}, nullptr,
         "abc\nd*ef\n"},
        {"up from the first line does nothing", "abc\ndef\n", 40, {375, 328, '*'}, nullptr,
         "*abc\ndef\n"},
        {"cut and paste", "abc\n", 40, {1, 24, 22, 22}, nullptr, "abcabc\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Clear_View_Area(area);
        std::vector<char> buffer(static_cast<size_t>(c.maximum) + 1, '\0');
        std::copy(c.text.begin(), c.text.end(), buffer.begin());
        editor(buffer.data(), c.maximum);
        WKESetClipboardText(c.clipboard);
        run(c.keys);
        EXPECT_EQ(std::string(buffer.data()), c.expected);
    }
}

TEST_F(Editor, MouseSelectionIsReplacedByTyping)
{
    char buffer[41] = "Hallo Welt\n";
    editor(buffer, 40);
    // Fixed metric, font 4099: 6 pixels a character, boundary i at 6 i + 2. Press before "H",
    // drag to x 137 + 20 (boundary 3), release: "Hal" is selected.
    WKE_Post_Press(138, 160, 1);
    WKE_Post_Release(138, 160, 1);
    Edit_Prop_Sheet();
    WKE_Post_Press(138, 160, 1);
    WKE_Post_Move(157, 160);
    WKE_Post_Release(157, 160, 1);
    WKE_Post_Key('Q');
    // A click 3 pixels from its press point selects nothing.
    WKE_Post_Press(200, 160, 1);
    WKE_Post_Move(203, 160);
    WKE_Post_Release(203, 160, 1);
    WKE_Post_Key(375);
    WKE_Post_Key('-');
    WKE_Post_Press(650, 550, 1);
    WKE_Post_Release(650, 550, 1);
    EXPECT_EQ(Handle_View_Area_Event(area), 0);
    EXPECT_STREQ(buffer, "-Qlo Welt\n");
}

TEST_F(Editor, NewBufferAndLineIndexGrowth)
{
    char *empty = New_Editor_Text_Buffer(nullptr, 10);
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "\n");
    View_Area_Item *item = editor(empty, 10);
    run({339});
    EXPECT_STREQ(empty, "\n");
    EXPECT_EQ(New_Editor_Text_Buffer("x", 0), nullptr);
    char *cut = New_Editor_Text_Buffer("abcdef", 3);
    EXPECT_STREQ(cut, "abc");
    delete[] cut;

    // 49 lines and the closing entry fill 50 entries: 200; 199 lines: 800.
    struct Case {
        int lines, capacity;
    } const cases[] = {{10, 50}, {48, 50}, {49, 200}, {198, 200}, {199, 800}};
    for (const Case &c : cases) {
        Clear_View_Area(area);
        std::string text;
        for (int i = 0; i < c.lines; ++i)
            text += "z\n";
        char *b = New_Editor_Text_Buffer(text.c_str(), static_cast<int>(text.size()));
        item = editor(b, static_cast<int>(text.size()));
        Draw_View_Area(0, 0, 110, 130, 593, 430, &Scrollable_View_Areas[area]);
        EXPECT_EQ(item->editor->line_count, c.lines + 1) << c.lines;
        EXPECT_EQ(item->editor->line_capacity, c.capacity) << c.lines;
        Clear_View_Area(area);
        delete[] b;
    }
    Clear_View_Area(area);
    delete[] empty;
}

TEST_F(Editor, WrapsAtBlanksAndBreaksLongWords)
{
    // Wrap width 320 - 20 - 20 = 280 pixels = 46 characters of 6.
    char buffer[201] = {0};
    const std::string words = std::string(30, 'a') + " " + std::string(30, 'b') + "\n";
    std::copy(words.begin(), words.end(), buffer);
    View_Area_Item *item = editor(buffer, 200);
    Draw_View_Area(0, 0, 110, 130, 593, 430, &Scrollable_View_Areas[area]);
    ASSERT_EQ(item->editor->line_count, 3);
    EXPECT_EQ(item->editor->line_index[1], 31);  // after the blank
    Clear_View_Area(area);
    const std::string word = std::string(60, 'w') + "\n";
    std::fill(buffer, buffer + 200, '\0');
    std::copy(word.begin(), word.end(), buffer);
    item = editor(buffer, 200);
    Draw_View_Area(0, 0, 110, 130, 593, 430, &Scrollable_View_Areas[area]);
    ASSERT_EQ(item->editor->line_count, 3);
    EXPECT_EQ(item->editor->line_index[1], 47);  // the 47th character passes 280 pixels
}

TEST_F(Editor, GaugesOfAnEmptyFlatEditorDoNotDivideByZero)
{
    char buffer[2] = "";
    editor(buffer, 0, 36);  // 16 pixels high: no visible line; maximum 0
    run({'a', 8});
    EXPECT_STREQ(buffer, "");
}

TEST_F(Editor, PasteOfControlBytesStaysWithinTheMaximum)
{
    char buffer[11] = "\n";
    editor(buffer, 10);
    WKESetClipboardText("\x01\x02\x7f\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8\xf7\xf6");
    run({375, 22});
    EXPECT_EQ(std::string(buffer).size(), 10u);
    EXPECT_EQ(buffer[10], '\0');
}

// A view area with every item type and an edited editor, saved as a picture to look at.
TEST_F(Editor, PictureOfEveryItemType)
{
    WKE_Set_Fixed_Metric(false);
    WKE_Sheets_Reset();
    View_Areas_Reset();
    WKE_Screen_Reset();
    Define_Prop_Sheet(40, 40, 760, 620, 1, 0, "Ansicht mit allen Elementen", 100, 0);
    const int a = Create_View_Area(60, 80, 740, 600, 0, 1);
    ASSERT_EQ(a, 0);
    Activate_Prop_Sheet();
    static int check_on = 1, check_off = 0, radio = 2, selected = 5, pick = 0, choice = 2,
               image = 0, button = 0, inactive = 0;
    static double number = 12.34, wide = 12345.6;
    static char field[31] = "Brettsperrholz";
    static char note[401] = "Mehrzeiliger Text im Editor, der an Leerzeichen umbrochen wird, "
                            "wenn die Zeile zu lang ist.\nZweite Zeile.\n";
    static const PS_List_Entry entries[3] = {
        {BLACK_CI, "Nadelholz C24"}, {BLACK_CI, "Brettschichtholz GL24h"},
        {BLACK_CI, "Laubholz D30"}};
    static const unsigned char bits[8] = {0x18, 0x3C, 0x7E, 0xFF, 0xFF, 0x7E, 0x3C, 0x18};
    static const View_Area_Mask mask = {8, 8, 1, bits};
    const int blue = Nearest_RGB_Color(0, 0, 160), red = Nearest_RGB_Color(200, 0, 0);
    Add_Text_to_View_Area(a, 20, 25, "Texte: normal", 4096, BLACK_CI, 0);
    Add_Text_to_View_Area(a, 180, 25, "fett", 4096 | RFONT_HEAVY, BLACK_CI, 0);
    Add_Text_to_View_Area(a, 240, 25, "Schatten", 4100 | RFONT_BOLD, blue, 0);
    Add_Text_to_View_Area(a, 640, 25, "rechtsb\x81ndig", 4096, red, 1);
    Add_Line_to_View_Area(a, 20, 35, 640, 35, BLACK_CI);
    Add_Rotated_Text_to_View_Area(a, 600, 150, "gedreht", 4096, blue, 90);
    Add_Check_Box_to_View_Area(a, 40, 60, "Kontrollk\x84stchen an", 4096, BLACK_CI, &check_on, nullptr);
    Add_Check_Box_to_View_Area(a, 260, 60, "aus", 4096, BLACK_CI, &check_off, nullptr);
    Add_Radio_Button_to_View_Area(a, 40, 85, "Option 1", 4096, BLACK_CI, 1, &radio, nullptr);
    Add_Radio_Button_to_View_Area(a, 160, 85, "Option 2", 4096, BLACK_CI, 2, &radio, nullptr);
    Add_Selectable_Text_to_View_Area(a, 300, 85, "ausgew\x84hlte Zeile", 4096, BLACK_CI, 0,
                                     Nearest_RGB_Color(153, 180, 209), 5, &selected);
    Add_Text_to_View_Area(a, 20, 120, "Zahl:", 4096, BLACK_CI, 0);
    Add_Float_to_View_Area(a, 80, 120, &number, "%4.2f", 4096, BLACK_CI, nullptr);
    Add_Float_to_View_Area(a, 160, 120, &wide, "%4.2f", 4096, BLACK_CI, nullptr);
    Add_Float_to_View_Area(a, 260, 120, &number, "%4.2f", 4096, BLACK_CI, &inactive);
    Set_Inactive_Text(a, "gesperrt");
    Add_Text_to_View_Area(a, 20, 150, "Text:", 4096, BLACK_CI, 0);
    Add_Edit_Text_to_View_Area(a, 80, 150, field, 4096, BLACK_CI, nullptr);
    Add_Text_to_View_Area(a, 20, 180, "Liste:", 4096, BLACK_CI, 0);
    Add_Choice_List_to_View_Area(a, 80, 180, entries, 4096, 22, 3, &choice, nullptr);
    Add_Image_Choice_List_to_View_Area(a, 340, 160, "deskbuts.bmp", 38, 24, 12, 0, &image, nullptr);
    Add_Filled_Rect_to_View_Area(a, 440, 160, 480, 190, red);
    Add_Mask_to_View_Area(a, 500, 170, &mask, blue);
    Add_Pick_Area_to_View_Area(a, 440, 160, 480, 190, 1, &pick);
    Add_Key_Marker_to_View_Area(a, 1);
    Add_Bitmap_to_View_Area(a, "Nagel.bmp", 20, 210, 172, 309, WHITE_CI);
    Add_Bitmap_Button_to_View_Area(a, 200, 215, 212, 21, "but_hinweise_reaktivieren.bmp", 0,
                                   WHITE_CI, 18, "Hinweise", 1, &button, nullptr);
    Add_Multiline_Editor_to_View_Area(a, 200, 250, 620, 340, note, 400, BLACK_CI, WHITE_CI, 1,
                                      nullptr);
    Add_Text_to_View_Area(a, 20, 700, "Ende des Inhalts (gescrollt)", 4096, BLACK_CI, 0);
    Update_View_Area(a);
    // Type into the editor: a click after "Zweite", then text, then a click outside.
    WKE_Post_Press(60 + 300, 80 + 250 + 30, 1);
    WKE_Post_Release(60 + 300, 80 + 250 + 30, 1);
    Edit_Prop_Sheet();
    WKE_Post_Key(373);
    for (const char *p = "Dritte Zeile getippt."; *p; ++p)
        WKE_Post_Key(static_cast<unsigned char>(*p));
    WKE_Post_Press(700, 610, 1);
    WKE_Post_Release(700, 610, 1);
    Handle_View_Area_Event(a);
    EXPECT_NE(std::string(note).find("Dritte Zeile getippt."), std::string::npos);
    Redraw_View_Area(a);
    screenshots::Keep_Screen("view_area_items.png");

    // The choice list opened by a click on its field, pictured while it waits for input: the
    // field's point is (140, 260), so the list's box starts at (133, 265).
    static bool saved = false;
    saved = false;
    Define_Call_Allways_Function([] {
        if (saved || WKE_Screen_Pixel(134, 266) != 0xEBFFFFu)
            return;
        saved = true;
        screenshots::Keep_Screen("view_area_popup.png");
    });
    Activate_Call_Allways_Function(1);
    WKE_Post_Press(60 + 80 + 10, 80 + 180 - 4, 1);
    WKE_Post_Release(60 + 80 + 10, 80 + 180 - 4, 1);
    Edit_Prop_Sheet();
    // A wheel step (a move would pick the row under the pointer) keeps the keys from being
    // dropped as type-ahead.
    WKE_Post_Wheel(60 + 80 + 10, 80 + 180 - 4, 0);
    WKE_Post_Key(WKE_KEY_UP);
    WKE_Post_Key(WKE_KEY_ENTER);
    EXPECT_EQ(Handle_View_Area_Event(a), 1);
    Activate_Call_Allways_Function(0);
    EXPECT_EQ(choice, 1);
    EXPECT_TRUE(saved);
}

}  // namespace
