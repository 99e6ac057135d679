// Message lists: lifecycle and index checks, box, question, console and output-list display, and
// the hint sheet run by the register runner with scripted input.

#include <QImage>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "sanitizer_scale.h"
#include "envui/message_lists.h"
#include "envui/sheet_adders.h"
#include "envui/sheet_dialog.h"
#include "envui/sheet_table.h"
#include "envui/view_area.h"
#include "platform/message_sheet.h"
#include "platform/wke_modal.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"
#include "support/memory.h"
#include "support/message.h"
#include "screenshot_util.h"

namespace {

class MessageLists : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        WKE_Set_Sheet_Observer(nullptr);
        Reset_Message_State();
        Message_Lists_Reset();
        Message_Sheet_Reset();
        Sheet_Tables_Reset();
        Sheet_Adders_Reset();
        View_Areas_Reset();
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
        Sheet_Dialogs_Reset();
        WKE_Set_Fixed_Metric(true);
    }
    // Opens a list and collects the lines into it.
    static int ListOf(std::initializer_list<const char *> lines)
    {
        const int i = Open_Message_List();
        Set_Message_Mode(2);
        for (const char *line : lines)
            Put_Message("%s", line);
        return i;
    }
};

TEST_F(MessageLists, LifecycleOfTenLists)
{
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Open_Message_List(), i);
    EXPECT_EQ(Current_MessageList, 9);
    EXPECT_EQ(Open_Message_List(), -1);  // the eleventh
    EXPECT_EQ(Current_MessageList, 9);

    Close_Message_List(4);
    EXPECT_EQ(Select_Message_List(4), 1);  // closed
    EXPECT_EQ(Current_MessageList, 9);
    EXPECT_EQ(Select_Message_List(10), 2);
    EXPECT_EQ(Select_Message_List(3), 0);
    EXPECT_EQ(Current_MessageList, 3);

    // A title of 250 characters keeps its first 199.
    const std::string title(250, 'T');
    EXPECT_EQ(Set_Message_List_Title(3, title.c_str()), 0);
    EXPECT_EQ(std::strlen(MessageList[3].title), 199u);
    EXPECT_EQ(Set_Message_List_Title(4, "x"), 1);

    // Close twice, reopen: empty, capacity 0, empty title.
    Set_Message_Mode(2);
    Put_Message("eins");
    Put_Message("zwei");
    EXPECT_EQ(Current_List_Count(), 2);
    Close_Message_List(3);
    Close_Message_List(3);
    EXPECT_EQ(Message_List_Count(3), 0);
    EXPECT_EQ(Open_Message_List(), 3);
    EXPECT_EQ(MessageList[3].count, 0);
    EXPECT_EQ(MessageList[3].capacity, 0);
    EXPECT_STREQ(MessageList[3].title, "");
}

// Every index outside 0..9 is refused by every operation; none reads or writes beside the lists.
TEST_F(MessageLists, IndicesOutsideTheListsAreRefused)
{
    ListOf({"a"});
    const Message_List_Type before = MessageList[0];
    for (int i : {-1, -2147483647 - 1, 10, 1000}) {
        EXPECT_EQ(Select_Message_List(i), 2) << i;
        EXPECT_EQ(Set_Message_List_Title(i, "x"), 2) << i;
        EXPECT_EQ(Set_Message_List_Symbol(i, 3), 2) << i;
        EXPECT_EQ(Message_List_Count(i), 0) << i;
        EXPECT_EQ(Display_Message_List(i, 0), 0) << i;
        EXPECT_EQ(Display_Message_List_No(i, 1), 0) << i;
        Close_Message_List(i);
    }
    EXPECT_EQ(MessageList[0].count, before.count);
    EXPECT_EQ(MessageList[0].closed, 0);
    EXPECT_EQ(Current_MessageList, 0);
}

// A closed list shows nothing (no box, mode unchanged) and writes nothing.
TEST_F(MessageLists, ClosedListShowsAndWritesNothing)
{
    const int i = ListOf({"eins", "zwei"});
    Close_Message_List(i);
    Set_Message_Mode(3);
    WKE_Script_Answer(0);
    EXPECT_EQ(Display_Message_List(i, 0), 0);
    EXPECT_EQ(MessageMode, 3);
    EXPECT_EQ(Display_Current_List(0), 0);
    EXPECT_EQ(Ask_Message_List_Yes(), 0);
    EXPECT_EQ(Answer_is_Yes(1), 0);  // the scripted answer was not taken by a box
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Write_Message_List_to_OLI(f);
    EXPECT_EQ(std::ftell(f), 0L);
    std::fclose(f);
}

TEST_F(MessageLists, MessageBoxTakesLinesWithoutEndsAndCodes)
{
    const int i = ListOf({"^bFehler in Zeile 3", "zweite Zeile"});
    Set_Message_List_Symbol(i, 2);
    EXPECT_EQ(Display_Message_List(i, 0), 1);
    EXPECT_EQ(MessageMode, 0);
    ASSERT_EQ(WKE_Last_Message_Line_Count(), 2);
    EXPECT_STREQ(WKE_Last_Message_Line(0), "Fehler in Zeile 3");
    EXPECT_STREQ(WKE_Last_Message_Line(1), "zweite Zeile");
    // The stored lines have lost their line ends.
    EXPECT_STREQ(MessageList[i].lines[0], "^bFehler in Zeile 3");
    EXPECT_STREQ(MessageList[i].lines[1], "zweite Zeile");
}

TEST_F(MessageLists, QuestionFollowsTheAnswerAndIsSkippedInModeOne)
{
    ListOf({"Weiter?"});
    Set_Message_Mode(1);
    WKE_Script_Answer(1);
    EXPECT_EQ(Ask_Message_List_Yes(), 0);  // mode 1: no box
    EXPECT_EQ(Answer_is_Yes(0), 1);        // the answer is still queued
    Set_Message_Mode(2);
    WKE_Script_Answer(0);
    EXPECT_EQ(Ask_Message_List_Yes(), 0);
    WKE_Script_Answer(1);
    EXPECT_EQ(Ask_Message_List_No(), 1);
    EXPECT_STREQ(WKE_Last_Message_Line(0), "Weiter?");
    Disable_Messages();
    WKE_Script_Answer(1);
    EXPECT_EQ(Ask_Message_List_Yes(), 0);
}

// Texts with per-cent signs and every byte value pass through as text, never as a format.
TEST_F(MessageLists, HostileTextsAndManyMessages)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        if (b != '\n')
            all += static_cast<char>(b);
    const int i = ListOf({"100 %s %n %d %%"});
    Collect_Message("%s", all.c_str());
    const int many = sanitizer_scale::Count(10000, 2000);
    for (int k = 0; k < many; ++k)
        Collect_Message("Meldung %d", k);
    EXPECT_EQ(Message_List_Count(i), many + 2);
    EXPECT_STREQ(MessageList[i].lines[0], "100 %s %n %d %%\n");
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Write_Message_List_to_OLI(f);
    EXPECT_GT(std::ftell(f), 0L);
    std::fclose(f);
    EXPECT_EQ(Display_Message_List(i, 0), 1);
    EXPECT_STREQ(WKE_Last_Message_Line(0), "100 %s %n %d %%");
}

TEST_F(MessageLists, OutputListNoteHasBoldLinesWithoutLineEnds)
{
    ListOf({"Erste Zeile", "Zweite Zeile"});
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Write_Message_List_to_OLI(f);
    std::rewind(f);
    std::string text;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        text += static_cast<char>(c);
    std::fclose(f);
    EXPECT_NE(text.find("\xCE" "bErste Zeile"), std::string::npos) << text;
    EXPECT_NE(text.find("\xCE" "bZweite Zeile"), std::string::npos) << text;
    EXPECT_EQ(text.find("Erste Zeile\n\n"), std::string::npos) << text;
}

// Every message reaches the output list: beyond a note block's 100 lines the list goes on in
// further framed blocks, and a line longer than a note line goes on in the next line.
TEST_F(MessageLists, OutputListNoteKeepsEveryMessage)
{
    const int i = Open_Message_List();
    Set_Message_Mode(2);
    for (int k = 1; k <= 154; ++k)
        Put_Message(k == 151 ? "FEHLER in Meldung %d" : "Meldung %d", k);
    std::string long_line;
    for (int w = 0; w < 60; ++w)
        long_line += "Wort" + std::to_string(w) + " ";
    long_line += "ENDE";  // about 430 characters
    Put_Message("%s", long_line.c_str());
    ASSERT_EQ(Message_List_Count(i), 155);
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Write_Message_List_to_OLI(f);
    std::rewind(f);
    std::string text;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        text += static_cast<char>(c);
    std::fclose(f);
    for (int k = 1; k <= 154; ++k) {
        const std::string line = (k == 151 ? "\xCE" "bFEHLER in Meldung " : "\xCE" "bMeldung ") +
                                 std::to_string(k) + "\n";
        EXPECT_NE(text.find(line), std::string::npos) << k;
    }
    // The long line in order, over two note lines, each with the bold code.
    std::string words;
    for (size_t at = text.find("\xCE" "bWort0 "); at != std::string::npos && at < text.size();) {
        const size_t end = text.find('\n', at);
        words += text.substr(at + 2, end - at - 2) + " ";
        at = text.compare(end + 1, 6, " \xCE" "bWor") == 0 ? end + 2 : std::string::npos;
    }
    EXPECT_EQ(words, long_line + " ");
    EXPECT_NE(text.find("ENDE\n"), std::string::npos);
    // Two framed blocks: the list does not fit into one.
    size_t blocks = 0;
    for (size_t at = text.find("#END_OF_TEXT"); at != std::string::npos; at = text.find("#END_OF_TEXT", at + 1))
        ++blocks;
    EXPECT_EQ(blocks, 2u);
}

// Height 16 n + 70 with check box, 16 n + 50 without; width the widest label + 40, at most 800.
TEST_F(MessageLists, HintSheetGeometry)
{
    const std::string line(30, 'x');  // 30 characters of the fixed metric
    const int label = Get_Label_Width((line + "\n").c_str(), 4096);
    ListOf({line.c_str(), (line + "a").c_str(), (line + "b").c_str()});
    Show_Hint_Sheet();
    EXPECT_EQ(Hint_Sheet_Height(), 118);
    Display_Current_List(4);
    EXPECT_EQ(Hint_Sheet_Height(), 98);
    EXPECT_EQ(MessageMode, 4);
    EXPECT_EQ(Hint_Sheet_Width(),
              Get_Label_Width((line + "a\n").c_str(), 4096) + 40);
    EXPECT_GE(Hint_Sheet_Width(), label + 40);
    EXPECT_EQ(Hint_Sheet_Horizontal_Slider(), 0);

    Set_Message_Mode(2);
    Put_Message("%s", std::string(300, 'W').c_str());
    Display_Current_List(4);
    EXPECT_EQ(Hint_Sheet_Width(), 800);
    EXPECT_EQ(Hint_Sheet_Horizontal_Slider(), 1);

    // An empty list gives 40 wide.
    Close_Message_List(Current_MessageList);
    Open_Message_List();
    Display_Current_List(4);
    EXPECT_EQ(Hint_Sheet_Width(), 40);
    EXPECT_EQ(Hint_Sheet_Height(), 50);
}

// The scripted user ticks the check box: Show_Hint_Sheet answers 0, Show_Hint_Sheet_Text 1.
// The hook runs each time the page has been built; the click goes into the queue once, and the
// picture is taken on the next build, when the screen shows the page drawn before.
struct Tick {
    bool clicked = false;
    bool done = false;
    std::string png;  // the picture's name, empty for none
} tick;

void tick_check_box(int area)
{
    if (tick.done)
        return;
    if (tick.clicked) {
        if (!tick.png.empty())
            screenshots::Keep_Screen(tick.png);
        tick.done = true;
        return;
    }
    for (int k = 0; k < View_Area_Item_Count(area); ++k) {
        const View_Area_Item *item = View_Area_Item_at(area, k);
        if (!item || item->type != VA_CHECK_BOX)
            continue;
        int left = 0, top = 0;
        Get_View_Area_Screen_Position(area, &left, &top);
        WKE_Script_Click(left + item->x0 - 10, top + item->y0 - 4);
        tick.clicked = true;
        return;
    }
}

TEST_F(MessageLists, HintSheetCheckBoxAnswers)
{
    ListOf({"Die Decke ist nicht nachgewiesen.", "^bBitte die Eingaben pr\x81" "fen."});
    EXPECT_EQ(Show_Hint_Sheet(), 1);  // not ticked
    tick = Tick();
    Set_Hint_Sheet_Pass_Hook(tick_check_box);
    EXPECT_EQ(Show_Hint_Sheet(), 0);
    EXPECT_TRUE(tick.done);
    tick = Tick();
    EXPECT_EQ(Show_Hint_Sheet_Text("Nicht mehr fragen"), 1);
    EXPECT_TRUE(tick.done);
    Set_Hint_Sheet_Pass_Hook(nullptr);
    EXPECT_EQ(Show_Hint_Sheet_Text("Nicht mehr fragen"), 0);
    Disable_Messages();
    EXPECT_EQ(Show_Hint_Sheet(), 1);
    EXPECT_EQ(Show_Hint_Sheet_Text("x"), 0);
}

TEST_F(MessageLists, RenderedHintSheetForLookingAt)
{
    WKE_Set_Fixed_Metric(false);
    const int i = ListOf({"^bHinweis zur Schwingungsberechnung",
                          "Die Eigenfrequenz liegt unter 8 Hz.",
                          "Der Nachweis der Schwinggeschwindigkeit wird gef\x81hrt.",
                          "Farbe: \xCE" "C4 rot\xCE" "c und weiter"});
    Set_Message_List_Title(i, "Hinweis");
    tick = Tick();
    tick.png = "hint_sheet.png";
    Set_Hint_Sheet_Pass_Hook(tick_check_box);
    EXPECT_EQ(Show_Hint_Sheet(), 0);
    EXPECT_TRUE(tick.done);
}

}  // namespace
