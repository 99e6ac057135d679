// Property sheets, the input queue and the modal helpers of the window library, driven by
// scripts of clicks and keys. Every wait here runs headless: when the script is used up it gets
// the break event, and a watchdog ends the test program if any wait did not return.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "platform/wke_env.h"
#include "platform/wke_modal.h"
#include "platform/wke_presenter.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"

namespace {

// Ends the process when the guarded scope takes longer than the limit: a wait that cannot end
// shows as a failed test run instead of a hang.
class Watchdog {
public:
    explicit Watchdog(int seconds)
        : thread_([this, seconds] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!done_cv_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
                  std::fprintf(stderr, "watchdog: a wait did not end\n");
                  std::_Exit(3);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
    std::thread thread_;
};

class Sheets : public ::testing::Test {
protected:
    void SetUp() override
    {
        WKE_Screen_Reset();
        WKE_Sheets_Reset();
        WKE_Set_Fixed_Metric(true);
    }
    void TearDown() override
    {
        WKE_Presenter_Remove();  // a failed presenter test must not leave the waits interactive
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
    }
    Watchdog watchdog_{20};
};

int define_sheet(int capacity = 10)
{
    const int s = Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Probe", capacity, 1);
    EXPECT_GT(s, 0);
    return s;
}

TEST_F(Sheets, ScriptedInputGivesTheElementCodes)
{
    define_sheet();
    const int ok = Add_Single_Button_to_PS(120, 250, 1, 200, "OK", nullptr, 0);
    ASSERT_GT(ok, 0);
    ASSERT_GT(Add_Escape_Area_to_PS(300, 150, 350, 200, 0, 77), 0);
    Activate_Prop_Sheet();

    WKE_Script_Click(320, 170);  // inside the escape area
    EXPECT_EQ(Edit_Prop_Sheet(), 77);
    WKE_Script_Click(125, 255);  // on the button
    EXPECT_EQ(Edit_Prop_Sheet(), 200);
    WKE_Post_Key(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    WKE_Post_Close();
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    // A press on the sheet's face hits nothing: the wait goes on to the next event.
    WKE_Script_Click(250, 140);
    WKE_Script_Click(320, 170);
    EXPECT_EQ(Edit_Prop_Sheet(), 77);
    // The empty script ends the wait with the break event.
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    // A key the sheet does not know: 0, and the key can be read.
    WKE_Post_Key('a');
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_EQ(hitkey(), 'a');
    EXPECT_EQ(getkey(), 'a');
    EXPECT_EQ(hitkey(), -1);
    // A caller that ignores the key does not see it again.
    WKE_Post_Key('b');
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(Undefine_Prop_Sheet(), 0);
}

TEST_F(Sheets, OutsideBreakMouseMoveAndEscapeAreaForTheEscapeKey)
{
    define_sheet();
    const int area = Add_Escape_Area_to_PS(150, 150, 200, 200, 1, 55);
    Set_Escape_Area_to_MouseMoveEvent(area);
    Set_ClickOutsideEvent_to_PS(99);
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    WKE_Script_Click(10, 10);
    EXPECT_EQ(Edit_Prop_Sheet(), 99);
    WKE_Post_Move(160, 160);
    EXPECT_EQ(Edit_Prop_Sheet(), 55);
    EXPECT_EQ(M_XPOS, 160);
    WKE_Post_Key(27);  // the escape area takes the Escape key
    EXPECT_EQ(Edit_Prop_Sheet(), 55);
    WKE_Post_Close();
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, NestedSheetsRestoreTheScreenAndOnlyTheInnermostIsHit)
{
    const unsigned before = WKE_Screen_Pixel(250, 200);
    define_sheet();
    Add_Single_Button_to_PS(120, 250, 1, 1, "Eins", nullptr, 0);
    Activate_Prop_Sheet();
    const unsigned outer_face = WKE_Screen_Pixel(250, 200);
    EXPECT_NE(outer_face, before);

    ASSERT_GT(Define_Prop_Sheet(200, 150, 360, 280, 1, 0, "Innen", 4, 1), 0);
    Add_Single_Button_to_PS(210, 240, 1, 2, "Zwei", nullptr, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(WKE_Sheet_Count(), 2);

    WKE_Script_Click(125, 255);  // the outer sheet's button: not hit while the inner one is open
    WKE_Script_Click(215, 245);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    Undefine_Prop_Sheet();
    EXPECT_EQ(WKE_Screen_Pixel(250, 200), outer_face);
    WKE_Script_Click(125, 255);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    Undefine_Prop_Sheet();
    EXPECT_EQ(WKE_Screen_Pixel(250, 200), before);
    EXPECT_EQ(Edit_Prop_Sheet(), -1);
    EXPECT_EQ(Undefine_Prop_Sheet(), -1);
}

TEST_F(Sheets, DisplacementFollowsTheMovedSheet)
{
    int dx = 5, dy = 7;
    define_sheet();
    Prop_Sheet_Displacement(&dx, &dy);
    Add_Escape_Area_to_PS(150, 150, 160, 160, 0, 42);
    Activate_Prop_Sheet();
    WKE_Move_Prop_Sheet(30, -20);
    EXPECT_EQ(dx, 35);
    EXPECT_EQ(dy, -13);
    int ix = 0, iy = 0;
    Inquire_Prop_Sheet_Displacement(&ix, &iy);
    EXPECT_EQ(ix, 30);
    EXPECT_EQ(iy, -20);
    WKE_Script_Click(155, 155);  // the old place of the area
    WKE_Script_Click(185, 135);  // its new place
    EXPECT_EQ(Edit_Prop_Sheet(), 42);
    // A shift beyond the screen stops at its edge.
    WKE_Move_Prop_Sheet(-1000, 0);
    int x0 = -1;
    WKE_Sheet_Info(0, &x0, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(dx, 35 - 130);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, RegistersFloatFieldsAlternativesAndActivity)
{
    define_sheet();
    const int reg = Add_Register_to_PS(110, 130, 390, 290, 150);
    EXPECT_EQ(Add_Member_to_Register(reg, 110, 180, "Eins", 1001), 1);
    EXPECT_EQ(Add_Member_to_Register(reg, 181, 250, "Zwei", 1002), 2);
    double value = 2.5;
    const int f = Add_Float_to_PS(120, 200, 10, "%.2f", &value, 300);
    int choice = 0;
    const int alt = Add_Alternativ_Button_to_PS(120, 260, RADIO_BUTTON_LAYOUT, &choice, 4, 400);
    const int help = Add_Help_to_PS(370, 110, 1, 0, 0, "HILFE_PROBE");
    ASSERT_GT(f, 0);
    ASSERT_GT(alt, 0);
    ASSERT_GT(help, 0);
    Activate_Prop_Sheet();

    WKE_Script_Click(200, 140);
    EXPECT_EQ(Edit_Prop_Sheet(), 1002);
    EXPECT_EQ(Get_Selected_Register_Member(reg), 2);
    EXPECT_EQ(Set_Selected_Register_Member(reg, 1), 0);
    EXPECT_EQ(Set_Selected_Register_Member(reg, 3), -3);

    WKE_Script_Click(125, 205);  // the float field opens its short edit
    WKE_Script_Keys("\b\b\b\b\b\b12,75\r");
    EXPECT_EQ(Edit_Prop_Sheet(), 300);
    EXPECT_DOUBLE_EQ(value, 12.75);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 13);

    WKE_Script_Click(125, 265);
    EXPECT_EQ(Edit_Prop_Sheet(), 400);
    EXPECT_EQ(choice, 4);

    // The help button shows the help and the wait goes on.
    WKE_Script_Click(375, 115);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_STREQ(Helpview_Last_Key(), "HILFE_PROBE");

    // An inactive element is not hit; a hidden one neither.
    EXPECT_EQ(ActivState_of_Button_PS(alt), 1);
    EXPECT_EQ(Change_Activity_PS(alt, 0), 1);
    EXPECT_EQ(ActivState_of_Button_PS(alt), 0);
    WKE_Script_Click(125, 265);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    Undefine_Prop_Sheet();
}

// A float field with a single-step control: the arrow column right of the field (x 147 to 157
// for a field of 2 characters at x 125) steps by 1 between 0 and 99, the wheel over the field
// too; a typed value is held to the limits; the field's code comes back on every step.
TEST_F(Sheets, SingleStepControlOfAFloatField)
{
    define_sheet();
    double n = 2;
    const int f = Add_Float_to_PS(125, 200, 2, "%2.0f", &n, 10);
    ASSERT_GT(f, 0);
    EXPECT_EQ(Add_SingleStep_to_Float(f, 0, 1, 99), 0);
    double other = 5;
    const int g = Add_Float_to_PS(125, 240, 2, "%2.0f", &other, 11);
    EXPECT_EQ(Add_SingleStep_to_Float(g, 10, 0, 99), -3);   // no step
    EXPECT_EQ(Add_SingleStep_to_Float(g, 99, 1, 10), -3);   // limits the wrong way round
    EXPECT_EQ(Add_SingleStep_to_Float(g, 0, std::nan(""), 9), -3);
    const int b = Add_Single_Button_to_PS(300, 250, 1, 1, "a", nullptr, 0);
    EXPECT_EQ(Add_SingleStep_to_Float(b, 0, 1, 99), -1);  // not a float field
    Activate_Prop_Sheet();

    const int up_x = 152, up_y = 203, down_y = 215;
    WKE_Script_Click(up_x, up_y);
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    EXPECT_EQ(n, 3.0);
    WKE_Script_Click(up_x, down_y);
    WKE_Script_Click(up_x, down_y);
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    EXPECT_EQ(n, 1.0);
    // The limits hold: two steps down from 1 end at 0, one up from 99 stays at 99.
    WKE_Script_Click(up_x, down_y);
    WKE_Script_Click(up_x, down_y);
    Edit_Prop_Sheet();
    Edit_Prop_Sheet();
    EXPECT_EQ(n, 0.0);
    n = 99;
    WKE_Script_Click(up_x, up_y);
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    EXPECT_EQ(n, 99.0);
    // The wheel over the field: away from the user up, towards the user down.
    WKE_Post_Wheel(130, 205, -1);
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    EXPECT_EQ(n, 98.0);
    WKE_Post_Wheel(130, 205, 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    EXPECT_EQ(n, 99.0);
    // A typed value above the limit is held to it.
    WKE_Script_Click(128, 205);
    WKE_Script_Keys("\b\b\b150\r");
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    EXPECT_EQ(n, 99.0);
    // The field without the control is edited as before and has no arrows beside it.
    WKE_Script_Click(up_x, 245);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);  // nothing hit: the script ends with the break event
    EXPECT_EQ(other, 5.0);
    Undefine_Prop_Sheet();
}

struct Draw_Log {
    int calls = 0, ox = -1, oy = -1, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

void log_draw(int, int ox, int oy, int x0, int y0, int x1, int y1, void *user)
{
    Draw_Log *log = static_cast<Draw_Log *>(user);
    ++log->calls;
    log->ox = ox;
    log->oy = oy;
    log->x0 = x0;
    log->y0 = y0;
    log->x1 = x1;
    log->y1 = y1;
}

TEST_F(Sheets, ScrollableAreaPaintsThroughItsCallbackAndLimitsItsOrigin)
{
    Draw_Log log;
    define_sheet();
    const int id = Add_Scrollable_Area_to_PS(110, 130, 309, 229, 0, 0, 10, 10, log_draw, &log, 1);
    ASSERT_GT(id, 0);
    EXPECT_EQ(log.calls, 1);
    Add_VSlider_to_Scrollable_Area(id, 5, 10, -1, 0);
    Set_VSlider_Speed(id, 25);
    Resize_Origin_of_Scrollable_Area_PS(id, 200, 400);
    Activate_Prop_Sheet();
    Set_Scrollable_Area_PS(id, 50, 1000);
    int ox = -1, oy = -1;
    Inquire_Scrollable_Area_PS(id, &ox, &oy);
    EXPECT_EQ(ox, 16);          // 200 wide content, 184 visible beside the slider
    EXPECT_EQ(oy, 400 - 100);   // 100 visible rows
    EXPECT_EQ(log.oy, 300);
    EXPECT_EQ(log.x1, 309 - 16);
    // A wheel step towards the user scrolls down by the speed; a press inside gives 2000.
    Set_Scrollable_Area_PS(id, 0, 0);
    WKE_Post_Wheel(150, 150, -1);
    WKE_Script_Click(150, 150);
    EXPECT_EQ(Edit_Prop_Sheet(), 2000);
    Inquire_Scrollable_Area_PS(id, &ox, &oy);
    EXPECT_EQ(oy, 25);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, ShortEditsEndKeys)
{
    struct Case {
        const char *keys;
        int end_key;
        int result;
        double value;
    } cases[] = {
        {"\b\b\b7\r", 13, 1, 7.0},
        {nullptr, 328, 1, 1.5},
        {nullptr, 336, 1, 1.5},
        {"\b\b\b9\x1b", 0, 0, 1.5},   // Escape keeps the value
        {"\b\b\bx-\r", 13, 0, 1.5},  // "-" alone is not a number
        {"", 0, 0, 1.5},             // the break event cancels
        // A comma and a point are both the decimal separator; a grouped number is no number.
        {"\b\b\b0,75\r", 13, 1, 0.75},
        {"\b\b\b0.75\r", 13, 1, 0.75},
        {"\b\b\b5000.5\r", 13, 1, 5000.5},
        {"\b\b\b5.000,5\r", 13, 0, 1.5},
    };
    for (const Case &c : cases) {
        double v = 1.5;
        if (c.keys)
            WKE_Script_Keys(c.keys);
        else
            WKE_Post_Key(c.end_key);
        EXPECT_EQ(Short_Edit_Float(10, 10, "%.2f", &v), c.result) << c.end_key;
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.end_key);
        EXPECT_DOUBLE_EQ(v, c.value);
    }
    // Text: the buffer's capacity is never exceeded; the scroll mode allows more than shown.
    char small[6] = "abc";
    WKE_Script_Keys("defghij\r");
    EXPECT_EQ(Short_Edit_Text(10, 10, small, 5, 0), 1);
    EXPECT_STREQ(small, "abcde");
    char longer[21] = "";
    Set_Short_Edit_Text_Scrollmode(20);
    WKE_Script_Keys("0123456789abcdefghijKLMN");
    WKE_Post_Key(336);
    EXPECT_EQ(Short_Edit_Text(10, 10, longer, 5, 0), 1);
    EXPECT_STREQ(longer, "0123456789abcdefghij");
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 336);
    // A press outside the field takes the text and is left for the sheet.
    char t[10] = "x";
    WKE_Script_Keys("y");
    WKE_Script_Click(500, 500);
    EXPECT_EQ(Short_Edit_Text(10, 10, t, 8, 10), 1);
    EXPECT_STREQ(t, "xy");
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 0);
    EXPECT_EQ(WKE_Queue_Length(), 2);
}

int g_called = 0;
void call_a() { g_called = 1; }
void call_b() { g_called = 2; }
void call_c() { g_called = 3; }

TEST_F(Sheets, MenuTableWithSubmenuCallsTheChosenFunction)
{
    Menue_Entry sub_entries[] = {
        {"Aufsteigend", 1, nullptr, " ", 0, call_b},
        {"Absteigend", 1, nullptr, " ", 0, call_c},
    };
    Menue_Table sub{2, 12, 1, 0, 1, sub_entries};
    Menue_Entry entries[] = {
        {"Ausf\x81llen", 1, nullptr, "F", 0, call_a},
        {"Sortieren", 1, &sub, " ", 0, nullptr},
        {"Gesperrt", 0, nullptr, " ", 0, call_a},
    };
    Menue_Table menu{3, 10, 1, 0, 1, entries};

    M_XPOS = 200;
    M_YPOS = 200;
    // Keys: down to "Sortieren", open it, down to "Absteigend", choose.
    g_called = 0;
    WKE_Post_Key(336);
    WKE_Post_Key(13);
    WKE_Post_Key(336);
    WKE_Post_Key(13);
    EXPECT_EQ(Menue_Manager(&menu), 2);
    EXPECT_EQ(g_called, 3);
    EXPECT_EQ(WKE_Sheet_Count(), 0);

    // The mouse: the first entry's row (rows of 18 pixels from 3 below the top).
    g_called = 0;
    WKE_Script_Click(210, 200 + 3 + 5);
    EXPECT_EQ(Menue_Manager(&menu), 1);
    EXPECT_EQ(g_called, 1);

    // A disabled entry cannot be chosen; Escape gives 0 and calls nothing.
    g_called = 0;
    WKE_Script_Click(210, 200 + 3 + 2 * 18 + 5);
    WKE_Post_Key(27);
    EXPECT_EQ(Menue_Manager(&menu), 0);
    EXPECT_EQ(g_called, 0);
    EXPECT_EQ(WKE_Sheet_Count(), 0);

    // A menu table without entries.
    Menue_Table empty{0, 0, 1, 0, 1, entries};
    Menue_Table null_entries{2, 0, 1, 0, 1, nullptr};
    EXPECT_EQ(Menue_Manager(&empty), -1);
    EXPECT_EQ(Menue_Manager(&null_entries), -1);
    EXPECT_EQ(Menue_Manager(nullptr), -1);
}

TEST_F(Sheets, SpecialCharacterPickerAndMessageBoxes)
{
    // The grid starts 4, 24 inside the sheet; cells of 20 pixels; byte 128 + row * 16 + column.
    WKE_Script_Click(100 + 4 + 2 * 20 + 5, 100 + 24 + 1 * 20 + 5);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(100, 100), 128 + 16 + 2);
    WKE_Post_Key(27);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(100, 100), -1);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(100, 100), -1);  // break

    Init_Message();
    Set_Message_Title("Frage");
    Fill_Message("Soll gespeichert werden?");
    WKE_Script_Answer(0);
    EXPECT_EQ(Answer_is_Yes(1), 0);
    EXPECT_EQ(Answer_is_Yes(1), 1);  // no scripted answer: the default
    EXPECT_EQ(Answer_is_Yes(0), 0);
    EXPECT_STREQ(WKE_Last_Message_Title(), "Frage");
    ASSERT_EQ(WKE_Last_Message_Line_Count(), 1);
    EXPECT_STREQ(WKE_Last_Message_Line(0), "Soll gespeichert werden?");
    EXPECT_EQ(Draw_Message(), 1);
}

TEST_F(Sheets, GetWKEMessageMasksAndMouseGlobals)
{
    WKE_Post_Move(10, 20);
    WKE_Post_Press(30, 40, 1);
    WKE_Post_Key('q');
    WKE_Message m;
    InitWKEMessage(&m);
    EXPECT_EQ(GetWKEMessage(WKE_MSG_KEY, &m), WKE_MSG_KEY);  // the mouse events are dropped
    EXPECT_EQ(m.key, 'q');
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(M_XPOS, 30);
    EXPECT_EQ(GetWKEMessage(WKE_MSG_KEY | WKE_MSG_TIMEOUT, &m), 0);  // empty: the timeout
    EXPECT_EQ(GetWKEMessage(WKE_MSG_KEY, &m), WKE_MSG_CLOSE);        // empty: the break
    // The restriction clamps positions, and written globals are where the pointer is believed.
    Push_Mouse_Move_Restriction(100, 100, 200, 200);
    WKE_Post_Release(500, 50, 1);
    EXPECT_EQ(Get_Mouse_Event(), 1);
    EXPECT_EQ(M_XPOS, 200);
    EXPECT_EQ(M_YPOS, 100);
    EXPECT_EQ(M_LEFT, 0);
    Pop_Mouse_Move_Restriction();
    M_XPOS = 7;
    int x = 0, y = 0;
    msStat(&x, &y);
    EXPECT_EQ(x, 7);
    Save_Mouse_Position();
    msStCu(300, 301);
    Restore_Mouse_Position();
    EXPECT_EQ(M_XPOS, 7);
    setMouseCursor(6);
    EXPECT_EQ(currentMouseCursor(), 6);
    M_LEFT = 1;
    EXPECT_EQ(Get_Mouse_Event(), 0);  // break: the buttons count as released
    EXPECT_EQ(M_LEFT, 0);
}

int g_passes = 0;
void count_pass() { ++g_passes; }

TEST_F(Sheets, EmptyScriptEndsEveryNestedWait)
{
    Define_Call_Allways_Function(count_pass);
    Activate_Call_Allways_Function(1);
    g_passes = 0;
    define_sheet();
    Activate_Prop_Sheet();
    ASSERT_GT(Define_Prop_Sheet(150, 150, 300, 250, 1, 0, "Zwei", 2, 1), 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    double v = 1;
    EXPECT_EQ(Short_Edit_Float(160, 200, "%g", &v), 0);
    char text[8] = "abc";
    EXPECT_EQ(Short_Edit_Text(160, 200, text, 6, 8), 0);
    Menue_Entry e[] = {{"A", 1, nullptr, " ", 0, nullptr}};
    Menue_Table t{1, 1, 1, 0, 1, e};
    EXPECT_EQ(Menue_Manager(&t), 0);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(10, 10), -1);
    EXPECT_EQ(getkey(), 27);
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(GetWKEMessage(WKE_MSG_LEFT_DOWN, nullptr), WKE_MSG_CLOSE);
    EXPECT_EQ(Get_Mouse_Event(), 0);
    Undefine_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    Undefine_Prop_Sheet();
    EXPECT_GT(g_passes, 5);  // the call-always function ran on the passes of the waits
}

TEST_F(Sheets, BadInputGivesFailureCodes)
{
    // Negative sizes and capacities.
    EXPECT_EQ(Define_Prop_Sheet(100, 100, 50, 300, 1, 0, "x", 5, 1), -3);
    EXPECT_EQ(Define_Prop_Sheet(100, 100, 200, 300, 1, 0, "x", -1, 1), -3);
    // A sheet larger than the screen is cut to it.
    ASSERT_GT(Define_Prop_Sheet(-50, -50, 3000, 2000, 1, 0, "gross", 1, 1), 0);
    Activate_Prop_Sheet();
    int x0, y0, x1, y1;
    WKE_Sheet_Info(0, &x0, &y0, &x1, &y1, nullptr, nullptr);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(x1, NPIXEL_X - 1);
    EXPECT_EQ(y1, NPIXEL_Y - 1);
    Undefine_Prop_Sheet();

    // Capacity: the third element is refused; escape areas do not count.
    define_sheet(2);
    EXPECT_GT(Add_Single_Button_to_PS(110, 250, 1, 1, "a", nullptr, 0), 0);
    EXPECT_GT(Add_Help_to_PS(150, 250, 1, 0, 0, "k"), 0);
    EXPECT_EQ(Add_Single_Button_to_PS(200, 250, 1, 3, "c", nullptr, 0), -2);
    EXPECT_GT(Add_Escape_Area_to_PS(100, 100, 400, 300, 1, 99), 0);
    EXPECT_EQ(Add_Escape_Area_to_PS(300, 100, 200, 300, 1, 99), -3);
    const Button_Raster bad{16, 16, 1, nullptr};
    EXPECT_EQ(Add_Single_Button_to_PS(100, 100, 1, 1, nullptr, &bad, 0), -3);
    double v = 0;
    EXPECT_EQ(Add_Float_to_PS(100, 100, -3, "%g", &v, 1), -3);
    const int reg = Add_Register_to_PS(110, 130, 390, 290, 150);
    EXPECT_EQ(reg, -2);
    Activate_Prop_Sheet();
    const int area_of_other = 999999;
    EXPECT_EQ(Set_Scrollable_Area_PS(area_of_other, 0, 0), -1);
    EXPECT_EQ(Change_Activity_PS(area_of_other, 0), -1);
    EXPECT_EQ(Add_Member_to_Register(area_of_other, 0, 10, "x", 1), -1);
    // Adders without a sheet being defined.
    EXPECT_EQ(Add_Single_Button_to_PS(110, 250, 1, 1, "a", nullptr, 0), -1);
    Undefine_Prop_Sheet();

    // At most 32 open sheets.
    for (int i = 0; i < 32; ++i) {
        ASSERT_GT(Define_Prop_Sheet(10 + i, 10, 100 + i, 100, 1, 0, "n", 1, 1), 0);
        Activate_Prop_Sheet();
    }
    EXPECT_EQ(Define_Prop_Sheet(10, 10, 100, 100, 1, 0, "n", 1, 1), -4);
    while (WKE_Sheet_Count() > 0)
        Undefine_Prop_Sheet();

    // Events and calls for a closed sheet.
    define_sheet();
    const int b = Add_Single_Button_to_PS(110, 250, 1, 1, "a", nullptr, 0);
    Activate_Prop_Sheet();
    Undefine_Prop_Sheet();
    EXPECT_EQ(Change_Action_State_PS(b, 1), -1);
    EXPECT_EQ(ActivState_of_Button_PS(b), -1);
    EXPECT_EQ(Set_Comment_to_Button_PS(b, "x"), -1);
    WKE_Script_Click(115, 255);
    EXPECT_EQ(Edit_Prop_Sheet(), -1);
    EXPECT_EQ(Undefine_Prop_Sheet(), -1);
}

QWidget *window_at(const QRect &r)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->geometry() == r)
            return w;
    return nullptr;
}

TEST_F(Sheets, PresenterShowsEachSheetAndFeedsQtInput)
{
    WKE_Presenter_Install();
    define_sheet();
    Add_Escape_Area_to_PS(150, 150, 200, 200, 0, 66);
    Activate_Prop_Sheet();
    QWidget *outer = window_at(QRect(QPoint(100, 100), QPoint(400, 300)));
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(QImage(outer->grab().toImage()).pixel(60, 60) & 0xFFFFFF, WKE_Screen_Pixel(160, 160));
    // The wait runs a nested event loop: the click arrives while it waits.
    QTimer::singleShot(30, [outer] { QTest::mouseClick(outer, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60)); });
    EXPECT_EQ(Edit_Prop_Sheet(), 66);
    // Dragging the title band moves the sheet, its window, its elements and the displacement.
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    QTimer::singleShot(30, [outer] {
        QTest::mousePress(outer, Qt::LeftButton, Qt::NoModifier, QPoint(50, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(70, 15), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(outer, &move);
        QTest::mouseRelease(outer, Qt::LeftButton, Qt::NoModifier, QPoint(70, 15));
    });
    // Once the wait has moved the sheet, the window's (60, 60) is the area's new place (170..220).
    QTimer::singleShot(300, [outer] { QTest::mouseClick(outer, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60)); });
    EXPECT_EQ(Edit_Prop_Sheet(), 66);
    EXPECT_EQ(dx, 20);
    EXPECT_EQ(dy, 10);
    EXPECT_EQ(outer->geometry(), QRect(QPoint(120, 110), QPoint(420, 310)));

    ASSERT_GT(Define_Prop_Sheet(200, 150, 360, 280, 1, 0, "Innen", 4, 1), 0);
    Activate_Prop_Sheet();
    QWidget *inner = window_at(QRect(QPoint(200, 150), QPoint(360, 280)));
    ASSERT_NE(inner, nullptr);
    QTimer::singleShot(30, [inner] { QTest::keyClick(inner, Qt::Key_Escape); });
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    // hitkey polls the input Qt holds.
    QTest::keyClick(inner, Qt::Key_Down);
    EXPECT_EQ(hitkey(), 336);
    EXPECT_EQ(getkey(), 336);
    Undefine_Prop_Sheet();
    EXPECT_EQ(window_at(QRect(QPoint(200, 150), QPoint(360, 280))), nullptr);
    Undefine_Prop_Sheet();
    EXPECT_EQ(window_at(QRect(QPoint(120, 110), QPoint(420, 310))), nullptr);
    WKE_Presenter_Remove();
}

TEST(KeyCodes, QtKeysMapToTheLibraryCodes)
{
    // The presenter's mapping, checked against the codes the toolkit names.
    struct Case {
        int key, modifiers;
        const char *text;
        int code;
    } cases[] = {
        {0x01000000, 0, "\x1b", 27},  {0x01000004, 0, "\r", 13}, {0x01000013, 0, nullptr, 328},
        {0x01000015, 0, nullptr, 336}, {0x01000010, 0x04000000, nullptr, 375},
        {0x01000011, 0x04000000, nullptr, 373}, {0x01000007, 0, nullptr, 339},
        {0x41, 0x04000000, "\x01", 1}, {0x56, 0x04000000, "\x16", 22}, {0x41, 0, "a", 'a'},
        {0x01000030, 0, nullptr, 315}, {0xC4, 0, "\x8E", 0x8E},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WKE_Key_Code(c.key, c.modifiers, c.text), c.code) << std::hex << c.key;
}

}  // namespace
