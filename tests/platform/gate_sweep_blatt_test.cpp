// The sweep's rows for the property sheets: their buttons, fields, registers, scrollable areas and edits.
//
// Each row builds what its call needs (a sheet at (100, 100)-(400, 300), an element on it) and
// demands what the headers promise: an unknown handle is -1, an adder refuses an inverted or far
// rectangle with -3, a pointer position is held to the screen, a scroll origin to its content.
// What a call draws is read from the screen's trace: never a text "nan" or "inf".

#include "gate_sweep_platform.h"

#include "platform/oli_table.h"
#include "platform/ps_list.h"
#include "platform/wke_modal.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheet_timer.h"
#include "platform/wke_sheets.h"
#include "platform/wke_sheets_internal.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace gate_sweep;

namespace {

// Positions farther than this from the screen's origin lie beyond any screen (the layer's bound).
constexpr long long WEIT = 1LL << 24;
bool nah(long long v) { return v >= -WEIT && v <= WEIT; }
long long zwischen(long long v, long long lo, long long hi) { return std::max(lo, std::min(v, hi)); }

// The standard sheet of the rows, being defined: (100, 100)-(400, 300), room for ten elements.
int blatt()
{
    WKE_Set_Fixed_Metric(true);
    const int s = Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Probe", 10, 1);
    EXPECT_GT(s, 0);
    return s;
}

// A button without text or face: 24 x 24 pixels at (120, 250).
int knopf()
{
    const int b = Add_Single_Button_to_PS(120, 250, 1, 200, nullptr, nullptr, 0);
    EXPECT_GT(b, 0);
    return b;
}
bool auf_knopf(long long x, long long y) { return x >= 120 && x <= 143 && y >= 250 && y <= 273; }

// A handle argument's sound value 1 stands for the handle the row made; every other value of the
// sweep (0, -1, INT_MIN, INT_MAX) is no handle the process gave out.
int griff(const Args &a, size_t k, int eigen) { return a.v[k] == 1 ? eigen : a.i(k); }
bool fremd(const Args &a, size_t k) { return a.v[k] != 1; }

// The answer of a call with a handle: a handle that is none is unknown (-1), never taken.
Ergebnis mit_griff(const Args &a, size_t k, int r)
{
    if (fremd(a, k)) {
        EXPECT_EQ(r, -1) << zeige(a.v) << " took a handle that is none";
        return Abgelehnt();
    }
    EXPECT_GE(r, 0) << zeige(a.v);
    return Status(r >= 0, {double(r)});
}

// An adder's answer: a handle, or -3 where the rectangle is inverted or lies beyond the bound.
Ergebnis element(const Args &a, int r, bool gueltig)
{
    if (gueltig) {
        EXPECT_GT(r, 0) << zeige(a.v) << " refused a sound element";
    } else {
        EXPECT_EQ(r, -3) << zeige(a.v) << " took an element that is no rectangle on any screen";
    }
    return Status(r > 0, {double(r)});
}
bool rechteck(long long x0, long long y0, long long x1, long long y1)
{
    return x1 >= x0 && y1 >= y0 && nah(x0) && nah(y0) && nah(x1) && nah(y1);
}

// Whether a text holds a number that is none.
bool keine_zahl(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

// What a call drew: the texts in the screen's trace hold no "nan" or "inf" (a number that is none
// shown as if it were one). Returns the call's answer.
Ergebnis zeichnet(const Args &a, const std::function<Ergebnis()> &body)
{
    WKE_Trace_Clear();
    WKE_Trace_Enable(true);
    const Ergebnis r = body();
    WKE_Trace_Enable(false);
    for (const std::string &zeile : WKE_Trace()) {
        const size_t auf = zeile.find('"');
        if (auf != std::string::npos && keine_zahl(zeile.substr(auf))) {
            ADD_FAILURE() << zeige(a.v) << " drew " << zeile;
            return Wert(std::nan(""));
        }
    }
    return r;
}
double gezeichnet() { return static_cast<double>(WKE_Trace().size()); }

// A scrollable area (110, 130)-(309, 229) on the standard sheet, with both sliders: 184 x 84
// pixels visible, content 1000 x 1000, so the origin runs to (816, 916).
int flaeche()
{
    blatt();
    const int id = Add_Scrollable_Area_to_PS(110, 130, 309, 229, 0, 0, 0, 0, nullptr, nullptr, 0);
    EXPECT_GT(id, 0);
    Add_VSlider_to_Scrollable_Area(id, 0, 0, 0, 0);
    Add_HSlider_to_Scrollable_Area(id, 0, 0, 0, 0);
    Resize_Origin_of_Scrollable_Area_PS(id, 1000, 1000);
    return id;
}
Ergebnis ursprung(const Args &a, int id, long long ox, long long oy)
{
    int x = -1, y = -1;
    Inquire_Scrollable_Area_PS(id, &x, &y);
    EXPECT_EQ(x, ox) << zeige(a.v);
    EXPECT_EQ(y, oy) << zeige(a.v);
    return Werte({double(x), double(y)});
}

int g_durchgaenge = 0;
void durchgang() { ++g_durchgaenge; }

// ---- sheets, their events and the pointer ------------------------------------------------------

std::vector<Eintrag> tabelle_blaetter()
{
    return {
        {"Define_Prop_Sheet", {I(100), I(100), I(400), I(300), I(1), I(0), I(10), I(1)}, [](const Args &a) {
             const int r = Define_Prop_Sheet(a.i(0), a.i(1), a.i(2), a.i(3), a.i(4), a.i(5), "Probe", a.i(6), a.i(7));
             const long long x0 = a.i(0), y0 = a.i(1), x1 = a.i(2), y1 = a.i(3);
             const bool gueltig = x1 >= x0 && y1 >= y0 && a.i(6) >= 0 && a.i(6) <= 10000;
             if (!gueltig) {
                 EXPECT_EQ(r, -3) << zeige(a.v);
                 return Abgelehnt();
             }
             EXPECT_GT(r, 0) << zeige(a.v);
             Activate_Prop_Sheet();
             int r0 = -1, r1 = -1, r2 = -1, r3 = -1;
             WKE_Sheet_Info(0, &r0, &r1, &r2, &r3, nullptr, nullptr);
             // On the screen, as wide and high as given or as the screen.
             EXPECT_EQ(r2 - r0 + 1LL, std::min<long long>(x1 - x0 + 1, NPIXEL_X)) << zeige(a.v);
             EXPECT_EQ(r3 - r1 + 1LL, std::min<long long>(y1 - y0 + 1, NPIXEL_Y)) << zeige(a.v);
             EXPECT_TRUE(r0 >= 0 && r1 >= 0 && r2 < NPIXEL_X && r3 < NPIXEL_Y) << zeige(a.v);
             return Werte({double(r0), double(r1), double(r2), double(r3)});
         }, NICHT_NEGATIV},
        {"Set_Prop_Sheet_Screen_Base", {I(30), I(40)}, [](const Args &a) {
             Set_Prop_Sheet_Screen_Base(a.i(0), a.i(1));
             blatt();
             const int b = Add_Single_Button_to_PS(10, 10, 1, 5, nullptr, nullptr, 0);
             const long long x = 10LL + a.i(0), y = 10LL + a.i(1);
             const Ergebnis r = element(a, b, rechteck(x, y, x + 23, y + 23));
             if (b > 0) {
                 Move_Mouse_Cursor_to_Button_of_PS(b, 0, 0);
                 EXPECT_EQ(M_XPOS, zwischen(x, 0, NPIXEL_X - 1)) << zeige(a.v);
                 EXPECT_EQ(M_YPOS, zwischen(y, 0, NPIXEL_Y - 1)) << zeige(a.v);
             }
             return r;
         }},
        {"WKESetMinMaxSize", {I(100), I(80), I(2000), I(1500)}, [](const Args &a) {
             WKESetMinMaxSize(a.i(0), a.i(1), a.i(2), a.i(3));
             return Wert(0);
         }},
        {"WKE_Move_Prop_Sheet", {I(30), I(-20)}, [](const Args &a) {
             blatt();
             Activate_Prop_Sheet();
             WKE_Move_Prop_Sheet(a.i(0), a.i(1));
             int x0 = -1, y0 = -1;
             WKE_Sheet_Info(0, &x0, &y0, nullptr, nullptr, nullptr, nullptr);
             // The sheet, 301 x 201 pixels, moves by the shift and stops at the screen's edges.
             EXPECT_EQ(x0, zwischen(100LL + a.i(0), 0, NPIXEL_X - 301)) << zeige(a.v);
             EXPECT_EQ(y0, zwischen(100LL + a.i(1), 0, NPIXEL_Y - 201)) << zeige(a.v);
             return Werte({double(x0), double(y0)});
         }, NICHT_NEGATIV},
        {"WKE_Sheet_Info", {I(0)}, [](const Args &a) {
             blatt();
             Activate_Prop_Sheet();
             int x0 = -1;
             const int r = WKE_Sheet_Info(a.i(0), &x0, nullptr, nullptr, nullptr, nullptr, nullptr);
             EXPECT_EQ(r, a.i(0) == 0 ? 1 : 0) << zeige(a.v);
             return Status(r == 1, {double(x0)});
         }, NICHT_NEGATIV},
        {"draw_sheet_elements", {I(1)}, [](const Args &a) {
             const int s = blatt();
             knopf();
             return zeichnet(a, [&] {
                 draw_sheet_elements(griff(a, 0, s));
                 // A handle that is none draws nothing.
                 if (fremd(a, 0)) {
                     EXPECT_EQ(gezeichnet(), 0) << zeige(a.v);
                     return Abgelehnt();
                 }
                 EXPECT_GT(gezeichnet(), 0);
                 return Wert(gezeichnet());
             });
         }},
        {"Change_Activity_PS", {I(1), I(0)}, [](const Args &a) {
             blatt();
             const int b = knopf();
             Activate_Prop_Sheet();
             const int r = Change_Activity_PS(griff(a, 0, b), a.i(1));
             if (!fremd(a, 0)) {
                 EXPECT_EQ(r, 1);
                 EXPECT_EQ(ActivState_of_Button_PS(b), a.i(1) > 0 ? 1 : 0) << zeige(a.v);
             }
             return mit_griff(a, 0, r);
         }},
        {"ActivState_of_Button_PS", {I(1)}, [](const Args &a) {
             blatt();
             const int b = knopf();
             Activate_Prop_Sheet();
             return mit_griff(a, 0, ActivState_of_Button_PS(griff(a, 0, b)));
         }},
        {"Set_Windows_Break_Button", {I(2)}, [](const Args &a) {
             blatt();
             Set_Windows_Break_Button(a.i(0));
             Activate_Prop_Sheet();
             const int r = Edit_Prop_Sheet();  // the empty script ends with the break event
             EXPECT_EQ(r, a.i(0));
             return Wert(r);
         }},
        {"Set_ClickOutsideEvent_to_PS", {I(99)}, [](const Args &a) {
             blatt();
             Set_ClickOutsideEvent_to_PS(a.i(0));
             Activate_Prop_Sheet();
             WKE_Script_Click(10, 10);
             const int r = Edit_Prop_Sheet();
             // Code 0: a press outside is ignored and the script ends with the break event.
             EXPECT_EQ(r, a.i(0) != 0 ? a.i(0) : 100) << zeige(a.v);
             return Wert(r);
         }},
        {"Redraw_Element_PS", {I(1)}, [](const Args &a) {
             blatt();
             const int b = knopf();
             Activate_Prop_Sheet();
             return zeichnet(a, [&] {
                 Redraw_Element_PS(griff(a, 0, b));
                 if (fremd(a, 0)) {
                     EXPECT_EQ(gezeichnet(), 0) << zeige(a.v);
                     return Abgelehnt();
                 }
                 return Wert(gezeichnet());
             });
         }},
        // ---- the queue, the waits and the pointer
        {"WKE_Next_Event", {I(0)}, [](const Args &a) {
             // Headless with an empty queue: a timeout of 0 or more ends with nothing, none with the break.
             const WKE_Event ev = WKE_Next_Event(a.i(0));
             EXPECT_EQ(ev.type, a.i(0) >= 0 ? 0 : 7) << zeige(a.v);
             return Wert(ev.type);
         }},
        {"WKE_Post_Key", {I('a')}, [](const Args &a) {
             blatt();
             Add_Escape_Area_to_PS(150, 150, 200, 200, 1, 55);
             Activate_Prop_Sheet();
             WKE_Post_Key(a.i(0));
             const int r = Edit_Prop_Sheet();
             if (a.i(0) == WKE_KEY_ESCAPE) {
                 EXPECT_EQ(r, 55);
             } else {
                 EXPECT_EQ(r, 0) << zeige(a.v);
                 EXPECT_EQ(getkey(), a.i(0)) << zeige(a.v);
             }
             return Wert(r);
         }},
        {"WKE_Post_Press", {I(125), I(255), I(1)}, [](const Args &a) {
             blatt();
             knopf();
             Activate_Prop_Sheet();
             WKE_Post_Press(a.i(0), a.i(1), a.i(2));
             const int r = Edit_Prop_Sheet();
             const long long x = zwischen(a.i(0), 0, NPIXEL_X - 1), y = zwischen(a.i(1), 0, NPIXEL_Y - 1);
             EXPECT_EQ(r, auf_knopf(x, y) ? 200 : 100) << zeige(a.v);
             EXPECT_EQ(a.i(2) == 2 ? M_RIGHT : M_LEFT, 1) << zeige(a.v);
             return Werte({double(r), double(M_XPOS), double(M_YPOS)});
         }, NICHT_NEGATIV},
        {"WKE_Post_Release", {I(125), I(255), I(1)}, [](const Args &a) {
             WKE_Post_Press(125, 255, a.i(2));
             WKE_Post_Release(a.i(0), a.i(1), a.i(2));
             Get_Mouse_Event();
             const int r = Get_Mouse_Event();
             EXPECT_EQ(r, 1);
             EXPECT_EQ(M_LEFT + M_RIGHT, 0) << zeige(a.v);
             EXPECT_EQ(M_XPOS, zwischen(a.i(0), 0, NPIXEL_X - 1)) << zeige(a.v);
             EXPECT_EQ(M_YPOS, zwischen(a.i(1), 0, NPIXEL_Y - 1)) << zeige(a.v);
             return Werte({double(M_XPOS), double(M_YPOS)});
         }, NICHT_NEGATIV},
        {"WKE_Post_Move", {I(160), I(160)}, [](const Args &a) {
             blatt();
             Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(150, 150, 200, 200, 0, 55));
             Activate_Prop_Sheet();
             WKE_Post_Move(a.i(0), a.i(1));
             const int r = Edit_Prop_Sheet();
             const long long x = zwischen(a.i(0), 0, NPIXEL_X - 1), y = zwischen(a.i(1), 0, NPIXEL_Y - 1);
             EXPECT_EQ(r, x >= 150 && x <= 200 && y >= 150 && y <= 200 ? 55 : 100) << zeige(a.v);
             return Wert(r);
         }},
        // A wheel step towards the user (negative) scrolls down by the speed, 10 pixels; any
        // number of steps ends at the content's edge.
        {"WKE_Post_Wheel", {I(150), I(150), I(-1)}, [](const Args &a) {
             const int id = flaeche();
             Activate_Prop_Sheet();
             WKE_Post_Wheel(a.i(0), a.i(1), a.i(2));
             Edit_Prop_Sheet();
             const long long x = zwischen(a.i(0), 0, NPIXEL_X - 1), y = zwischen(a.i(1), 0, NPIXEL_Y - 1);
             const bool innen = x >= 110 && x <= 309 && y >= 130 && y <= 229;
             return ursprung(a, id, 0, innen ? zwischen(-10LL * a.i(2), 0, 916) : 0);
         }, NICHT_NEGATIV},
        {"WKE_Script_Click", {I(125), I(255)}, [](const Args &a) {
             blatt();
             knopf();
             Activate_Prop_Sheet();
             WKE_Script_Click(a.i(0), a.i(1));
             const int r = Edit_Prop_Sheet();
             const long long x = zwischen(a.i(0), 0, NPIXEL_X - 1), y = zwischen(a.i(1), 0, NPIXEL_Y - 1);
             EXPECT_EQ(r, auf_knopf(x, y) ? 200 : 100) << zeige(a.v);
             return Wert(r);
         }},
        {"GetWKEMessage", {I(WKE_MSG_KEY)}, [](const Args &a) {
             const int mask = a.i(0);
             WKE_Post_Key('q');
             WKE_Message m;
             InitWKEMessage(&m);
             const int r = GetWKEMessage(mask, &m);
             const int erwartet = (mask & WKE_MSG_KEY) ? WKE_MSG_KEY : (mask & WKE_MSG_TIMEOUT) ? 0 : WKE_MSG_CLOSE;
             EXPECT_EQ(r, erwartet) << zeige(a.v);
             EXPECT_EQ(m.key, r == WKE_MSG_KEY ? 'q' : 0) << zeige(a.v);
             return Wert(r);
         }, NICHT_NEGATIV},
        {"getkeymask", {I(1)}, [](const Args &a) {
             EXPECT_EQ(getkeymask(a.i(0)), 0);
             WKE_Post_Key('q');
             const int r = hitkey();
             EXPECT_EQ(r, (a.i(0) & 1) ? -1 : 'q') << zeige(a.v);
             getkeymask(0);
             return Wert(r);
         }},
        {"setMouseCursor", {I(6)}, [](const Args &a) {
             setMouseCursor(a.i(0));
             EXPECT_EQ(currentMouseCursor(), a.i(0));
             return Wert(currentMouseCursor());
         }},
        {"msStCu", {I(300), I(301)}, [](const Args &a) {
             msStCu(a.i(0), a.i(1));
             EXPECT_EQ(M_XPOS, zwischen(a.i(0), 0, NPIXEL_X - 1)) << zeige(a.v);
             EXPECT_EQ(M_YPOS, zwischen(a.i(1), 0, NPIXEL_Y - 1)) << zeige(a.v);
             return Werte({double(M_XPOS), double(M_YPOS)});
         }, NICHT_NEGATIV},
        {"msVisi", {I(1)}, [](const Args &a) {
             const int r = msVisi(a.i(0));
             EXPECT_EQ(r, a.i(0) > 0 ? 1 : a.i(0) < 0 ? -1 : 0) << zeige(a.v);
             return Wert(r);
         }},
        {"Init_Mouse_Move_Restriction", {I(100), I(100), I(200), I(200)}, [](const Args &a) {
             Init_Mouse_Move_Restriction(a.i(0), a.i(1), a.i(2), a.i(3));
             msStCu(500, 400);
             EXPECT_EQ(M_XPOS, zwischen(500, std::min(a.i(0), a.i(2)), std::max(a.i(0), a.i(2)))) << zeige(a.v);
             EXPECT_EQ(M_YPOS, zwischen(400, std::min(a.i(1), a.i(3)), std::max(a.i(1), a.i(3)))) << zeige(a.v);
             return Werte({double(M_XPOS), double(M_YPOS)});
         }},
        {"Push_Mouse_Move_Restriction", {I(100), I(100), I(200), I(200)}, [](const Args &a) {
             Push_Mouse_Move_Restriction(a.i(0), a.i(1), a.i(2), a.i(3));
             msStCu(500, 400);
             EXPECT_EQ(M_XPOS, zwischen(500, std::min(a.i(0), a.i(2)), std::max(a.i(0), a.i(2)))) << zeige(a.v);
             EXPECT_EQ(M_YPOS, zwischen(400, std::min(a.i(1), a.i(3)), std::max(a.i(1), a.i(3)))) << zeige(a.v);
             Pop_Mouse_Move_Restriction();
             return Werte({double(M_XPOS), double(M_YPOS)});
         }},
        {"Activate_Call_Allways_Function", {I(1)}, [](const Args &a) {
             Define_Call_Allways_Function(durchgang);
             Activate_Call_Allways_Function(a.i(0));
             g_durchgaenge = 0;
             getkey();  // the empty script: one pass of the wait, then the break event
             EXPECT_EQ(g_durchgaenge > 0, a.i(0) != 0) << zeige(a.v);
             return Wert(g_durchgaenge);
         }, NICHT_NEGATIV},
        {"WKE_Presenter_Warp", {I(300), I(300)}, [](const Args &a) {
             WKE_Presenter_Warp(a.i(0), a.i(1));  // without a presenter: nothing
             return Wert(0);
         }},
        {"WKE_Comment_At", {I(125), I(255)}, [](const Args &a) {
             blatt();
             Set_Comment_to_Button_PS(knopf(), "Kommentar");
             Activate_Prop_Sheet();
             const char *c = WKE_Comment_At(a.i(0), a.i(1));
             EXPECT_EQ(c != nullptr, auf_knopf(a.i(0), a.i(1))) << zeige(a.v);
             return Text(c);
         }},
        // ---- the script's answers and the boxes
        {"WKE_Script_Answer", {I(0)}, [](const Args &a) {
             WKE_Script_Answer(a.i(0));
             Init_Message();
             const int r = Answer_is_Yes(1);
             EXPECT_EQ(r, a.i(0) != 0 ? 1 : 0) << zeige(a.v);
             return Wert(r);
         }, NICHT_NEGATIV},
        {"WKE_Scripted_Answer", {I(1)}, [](const Args &a) {
             const int r = WKE_Scripted_Answer(a.i(0));  // no answer scripted: the fallback
             EXPECT_EQ(r, a.i(0));
             return Wert(r);
         }},
        {"Answer_is_Yes", {I(1)}, [](const Args &a) {
             Init_Message();
             Fill_Message("Speichern?");
             const int r = Answer_is_Yes(a.i(0));
             EXPECT_EQ(r, a.i(0) != 0 ? 1 : 0) << zeige(a.v);
             return Wert(r);
         }, NICHT_NEGATIV},
        {"Set_Message_Symbol", {I(2), I(0), I(0), I(0)}, [](const Args &a) {
             Init_Message();
             Set_Message_Symbol(a.i(0), a.i(1), a.i(2), a.i(3));
             Fill_Message("Zeile");
             const int r = Draw_Message();
             EXPECT_EQ(r, 1);
             return Wert(r);
         }},
        {"WKE_Last_Message_Line", {I(0)}, [](const Args &a) {
             Init_Message();
             Fill_Message("Zeile");
             Draw_Message();
             const char *zeile = WKE_Last_Message_Line(a.i(0));
             EXPECT_EQ(zeile != nullptr, a.i(0) == 0) << zeige(a.v);
             return Text(zeile);
         }},
    };
}

// ---- elements ---------------------------------------------------------------------------------------

std::vector<Eintrag> tabelle_elemente()
{
    return {
        {"Add_Single_Button_to_PS", {I(120), I(250), I(1), I(200), I(0)}, [](const Args &a) {
             blatt();
             const int r = Add_Single_Button_to_PS(a.i(0), a.i(1), a.i(2), a.i(3), nullptr, nullptr, a.i(4));
             const long long x = a.i(0), y = a.i(1);
             return element(a, r, rechteck(x, y, x + 23, y + 23));
         }},
        {"Set_Comment_to_Button_PS", {I(1)}, [](const Args &a) {
             blatt();
             const int b = knopf();
             const int r = Set_Comment_to_Button_PS(griff(a, 0, b), "Kommentar");
             EXPECT_STREQ(WKE_Comment_of_Element(b), fremd(a, 0) ? "" : "Kommentar");
             return mit_griff(a, 0, r);
         }},
        {"WKE_Comment_of_Element", {I(1)}, [](const Args &a) {
             blatt();
             const int b = knopf();
             Set_Comment_to_Button_PS(b, "Kommentar");
             const char *c = WKE_Comment_of_Element(griff(a, 0, b));
             EXPECT_EQ(c == nullptr, fremd(a, 0)) << zeige(a.v);
             return Text(c);
         }},
        {"Change_Action_State_PS", {I(1), I(0)}, [](const Args &a) {
             blatt();
             const int b = knopf();
             const int r = Change_Action_State_PS(griff(a, 0, b), a.i(1));
             if (!fremd(a, 0)) {
                 EXPECT_EQ(r, 1);
                 EXPECT_EQ(Change_Action_State_PS(b, 1), a.i(1));
             }
             return mit_griff(a, 0, r);
         }},
        {"Reset_Button_Frame", {I(1)}, [](const Args &a) {
             blatt();
             const int b = knopf();
             return zeichnet(a, [&] { return mit_griff(a, 0, Reset_Button_Frame(griff(a, 0, b))); });
         }},
        {"Snap_Colored_Layout_of_Single_Button", {I(1)}, [](const Args &a) {
             blatt();
             const int b = knopf();
             return zeichnet(a, [&] { return mit_griff(a, 0, Snap_Colored_Layout_of_Single_Button(griff(a, 0, b))); });
         }},
        {"Move_Mouse_Cursor_to_Button_of_PS", {I(1), I(5), I(6)}, [](const Args &a) {
             blatt();
             const int b = knopf();
             M_XPOS = M_YPOS = 7;
             const int r = Move_Mouse_Cursor_to_Button_of_PS(griff(a, 0, b), a.i(1), a.i(2));
             // The pointer goes to the button's corner plus the offset, held to the screen.
             EXPECT_EQ(M_XPOS, fremd(a, 0) ? 7 : zwischen(120LL + a.i(1), 0, NPIXEL_X - 1)) << zeige(a.v);
             EXPECT_EQ(M_YPOS, fremd(a, 0) ? 7 : zwischen(250LL + a.i(2), 0, NPIXEL_Y - 1)) << zeige(a.v);
             return mit_griff(a, 0, r);
         }},
        {"Add_Help_to_PS", {I(370), I(110), I(1), I(0), I(0)}, [](const Args &a) {
             blatt();
             const int r = Add_Help_to_PS(a.i(0), a.i(1), a.i(2), a.i(3), a.i(4), "HILFE");
             const long long x = a.i(0), y = a.i(1);
             return element(a, r, rechteck(x, y, x + 17, y + 17));
         }},
        {"Add_Escape_Area_to_PS", {I(150), I(150), I(200), I(200), I(1), I(55)}, [](const Args &a) {
             blatt();
             const int r = Add_Escape_Area_to_PS(a.i(0), a.i(1), a.i(2), a.i(3), a.i(4), a.i(5));
             return element(a, r, rechteck(a.i(0), a.i(1), a.i(2), a.i(3)));
         }},
        {"Set_Escape_Area_to_MouseMoveEvent", {I(1)}, [](const Args &a) {
             blatt();
             const int e = Add_Escape_Area_to_PS(150, 150, 200, 200, 0, 55);
             EXPECT_EQ(Set_Escape_Area_to_MouseMoveEvent(knopf()), -1);  // a button is no escape area
             return mit_griff(a, 0, Set_Escape_Area_to_MouseMoveEvent(griff(a, 0, e)));
         }},
        {"Add_Register_to_PS", {I(110), I(130), I(390), I(290), I(150)}, [](const Args &a) {
             blatt();
             const int r = Add_Register_to_PS(a.i(0), a.i(1), a.i(2), a.i(3), a.i(4));
             const bool band = a.i(4) >= a.i(1) && a.i(4) <= a.i(3);
             return element(a, r, band && rechteck(a.i(0), a.i(1), a.i(2), a.i(3)));
         }},
        {"Add_Member_to_Register", {I(1), I(110), I(180), I(1001)}, [](const Args &a) {
             blatt();
             const int reg = Add_Register_to_PS(110, 130, 390, 290, 150);
             const int r = Add_Member_to_Register(griff(a, 0, reg), a.i(1), a.i(2), "Eins", a.i(3));
             if (fremd(a, 0))
                 return mit_griff(a, 0, r);
             const bool gueltig = a.i(2) >= a.i(1) && nah(a.i(1)) && nah(a.i(2));
             EXPECT_EQ(r, gueltig ? 1 : -3) << zeige(a.v);
             return Status(r > 0, {double(r)});
         }},
        {"Set_Selected_Register_Member", {I(1), I(2)}, [](const Args &a) {
             blatt();
             const int reg = Add_Register_to_PS(110, 130, 390, 290, 150);
             Add_Member_to_Register(reg, 110, 180, "Eins", 1001);
             Add_Member_to_Register(reg, 181, 250, "Zwei", 1002);
             const int r = Set_Selected_Register_Member(griff(a, 0, reg), a.i(1));
             if (fremd(a, 0))
                 return mit_griff(a, 0, r);
             const bool gueltig = a.i(1) == 1 || a.i(1) == 2;
             EXPECT_EQ(r, gueltig ? 0 : -3) << zeige(a.v);
             EXPECT_EQ(Get_Selected_Register_Member(reg), gueltig ? a.i(1) : 1) << zeige(a.v);
             return Status(r == 0, {double(r)});
         }},
        {"Get_Selected_Register_Member", {I(1)}, [](const Args &a) {
             blatt();
             const int reg = Add_Register_to_PS(110, 130, 390, 290, 150);
             Add_Member_to_Register(reg, 110, 180, "Eins", 1001);
             return mit_griff(a, 0, Get_Selected_Register_Member(griff(a, 0, reg)));
         }},
        // The fourth number is the value the field shows: one that is no number shows an empty field.
        {"Add_Float_to_PS", {I(120), I(200), I(10), D(2.5), I(300)}, [](const Args &a) {
             blatt();
             double wert = a.d(3);
             return zeichnet(a, [&] {
                 const int r = Add_Float_to_PS(a.i(0), a.i(1), a.i(2), "%.2f", &wert, a.i(4));
                 const long long x = a.i(0), y = a.i(1), n = a.i(2);
                 return element(a, r, n >= 1 && n <= 200 && rechteck(x, y, x + n * 8 + 6, y + 19));
             });
         }, ENDLICH, {3}},
        // A single-step control: limits and a step that are numbers, a step above 0, min not above
        // max; the field's value is then held between them.
        {"Add_SingleStep_to_Float", {I(1), D(0), D(1), D(99)}, [](const Args &a) {
             blatt();
             double wert = 5;
             const int f = Add_Float_to_PS(125, 200, 2, "%2.0f", &wert, 10);
             return zeichnet(a, [&] {
                 const int r = Add_SingleStep_to_Float(griff(a, 0, f), a.d(1), a.d(2), a.d(3));
                 if (fremd(a, 0))
                     return mit_griff(a, 0, r);
                 const bool gueltig = std::isfinite(a.d(1)) && std::isfinite(a.d(2)) && std::isfinite(a.d(3)) &&
                                      a.d(2) > 0 && a.d(1) <= a.d(3);
                 EXPECT_EQ(r, gueltig ? 0 : -3) << zeige(a.v);
                 if (gueltig) {
                     EXPECT_TRUE(wert >= a.d(1) && wert <= a.d(3)) << zeige(a.v) << " holds " << wert;
                 }
                 return Status(r == 0, {wert});
             });
         }, NAN_VERWEIGERT},
        {"Set_Prop_Sheet_Edit_Float_Auto_Mode", {I(1)}, [](const Args &a) {
             Set_Prop_Sheet_Edit_Float_Auto_Mode(a.i(0));
             blatt();
             double wert = 1.5;
             Add_Float_to_PS(120, 200, 10, "%.2f", &wert, 300);
             WKE_Script_Keys("\b\b\b7\r");
             Activate_Prop_Sheet();  // in auto mode the first float field is edited at once
             EXPECT_EQ(wert, a.i(0) != 0 ? 7.0 : 1.5) << zeige(a.v);
             return Wert(wert);
         }},
        {"Add_Alternativ_Button_to_PS", {I(120), I(260), I(RADIO_BUTTON_LAYOUT), I(4), I(400)}, [](const Args &a) {
             blatt();
             int variable = 0;
             const int r = Add_Alternativ_Button_to_PS(a.i(0), a.i(1), a.i(2), &variable, a.i(3), a.i(4));
             const long long x = a.i(0), y = a.i(1);
             return element(a, r, rechteck(x, y, x + 12, y + 12));
         }},
        // ---- scrollable areas
        {"Add_Scrollable_Area_to_PS", {I(110), I(130), I(309), I(229), I(0), I(0), I(10), I(10), I(1)}, [](const Args &a) {
             blatt();
             const int r = Add_Scrollable_Area_to_PS(a.i(0), a.i(1), a.i(2), a.i(3), a.i(4), a.i(5), a.i(6), a.i(7),
                                                     nullptr, nullptr, a.i(8));
             const Ergebnis e = element(a, r, rechteck(a.i(0), a.i(1), a.i(2), a.i(3)));
             if (r > 0) {
                 // The content starts as large as the area: the origin stays at 0.
                 Set_Scrollable_Area_PS(r, INT_MAX, INT_MAX);
                 ursprung(a, r, 0, 0);
             }
             return e;
         }},
        {"Add_VSlider_to_Scrollable_Area", {I(1), I(5), I(10), I(-1), I(0)}, [](const Args &a) {
             blatt();
             const int id = Add_Scrollable_Area_to_PS(110, 130, 309, 229, 0, 0, 0, 0, nullptr, nullptr, 0);
             return mit_griff(a, 0, Add_VSlider_to_Scrollable_Area(griff(a, 0, id), a.i(1), a.i(2), a.i(3), a.i(4)));
         }},
        {"Add_HSlider_to_Scrollable_Area", {I(1), I(5), I(10), I(-1), I(0)}, [](const Args &a) {
             blatt();
             const int id = Add_Scrollable_Area_to_PS(110, 130, 309, 229, 0, 0, 0, 0, nullptr, nullptr, 0);
             return mit_griff(a, 0, Add_HSlider_to_Scrollable_Area(griff(a, 0, id), a.i(1), a.i(2), a.i(3), a.i(4)));
         }},
        // One wheel step down moves the origin by the speed, held to 1..10000 pixels.
        {"Set_VSlider_Speed", {I(1), I(25)}, [](const Args &a) {
             const int id = flaeche();
             const int r = Set_VSlider_Speed(griff(a, 0, id), a.i(1));
             Activate_Prop_Sheet();
             WKE_Post_Wheel(150, 150, -1);
             Edit_Prop_Sheet();
             ursprung(a, id, 0, fremd(a, 0) ? 10 : std::min(zwischen(a.i(1), 1, 10000), 916LL));
             return mit_griff(a, 0, r);
         }},
        // A press on the right half of the horizontal slider moves the origin right by the speed.
        {"Set_HSlider_Speed", {I(1), I(25)}, [](const Args &a) {
             const int id = flaeche();
             const int r = Set_HSlider_Speed(griff(a, 0, id), a.i(1));
             Activate_Prop_Sheet();
             WKE_Script_Click(280, 220);
             Edit_Prop_Sheet();
             ursprung(a, id, fremd(a, 0) ? 10 : std::min(zwischen(a.i(1), 1, 10000), 816LL), 0);
             return mit_griff(a, 0, r);
         }},
        {"Resize_Origin_of_Scrollable_Area_PS", {I(1), I(1000), I(1000)}, [](const Args &a) {
             const int id = flaeche();
             const int r = Resize_Origin_of_Scrollable_Area_PS(griff(a, 0, id), a.i(1), a.i(2));
             Activate_Prop_Sheet();
             return zeichnet(a, [&] {
                 Set_Scrollable_Area_PS(id, INT_MAX, INT_MAX);
                 const long long w = fremd(a, 0) ? 1000 : std::max(0, a.i(1));
                 const long long h = fremd(a, 0) ? 1000 : std::max(0, a.i(2));
                 ursprung(a, id, std::max(0LL, w - 184), std::max(0LL, h - 84));
                 return mit_griff(a, 0, r);
             });
         }},
        // The origin is held between 0 and the content less the visible part; the content here is
        // INT_MAX pixels high, so that the slider is drawn for an origin near the end of the range.
        {"Set_Scrollable_Area_PS", {I(1), I(50), I(60)}, [](const Args &a) {
             const int id = flaeche();
             Resize_Origin_of_Scrollable_Area_PS(id, 1000, INT_MAX);
             Activate_Prop_Sheet();
             return zeichnet(a, [&] {
                 const int r = Set_Scrollable_Area_PS(griff(a, 0, id), a.i(1), a.i(2));
                 if (fremd(a, 0))
                     return mit_griff(a, 0, r);
                 EXPECT_EQ(r, 0);
                 return ursprung(a, id, zwischen(a.i(1), 0, 816), zwischen(a.i(2), 0, INT_MAX - 84LL));
             });
         }, NICHT_NEGATIV},
        {"Inquire_Scrollable_Area_PS", {I(1)}, [](const Args &a) {
             const int id = flaeche();
             int x = -1, y = -1;
             return mit_griff(a, 0, Inquire_Scrollable_Area_PS(griff(a, 0, id), &x, &y));
         }},
        {"Reshape_Scrollable_Area_PS", {I(1), I(110), I(130), I(309), I(229)}, [](const Args &a) {
             const int id = flaeche();
             Set_Scrollable_Area_PS(id, INT_MAX, INT_MAX);
             const int r = Reshape_Scrollable_Area_PS(griff(a, 0, id), a.i(1), a.i(2), a.i(3), a.i(4));
             if (fremd(a, 0))
                 return mit_griff(a, 0, r);
             const bool gueltig = rechteck(a.i(1), a.i(2), a.i(3), a.i(4));
             EXPECT_EQ(r, gueltig ? 0 : -3) << zeige(a.v);
             if (gueltig) {
                 // The origin stays within the content for the new visible size.
                 const long long w = static_cast<long long>(a.i(3)) - a.i(1) + 1 - 16;
                 const long long h = static_cast<long long>(a.i(4)) - a.i(2) + 1 - 16;
                 ursprung(a, id, zwischen(816, 0, 1000 - w), zwischen(916, 0, 1000 - h));
             }
             return Status(r == 0, {double(r)});
         }},
        {"Set_Scrollable_Area_PS_Frameflag", {I(1), I(0)}, [](const Args &a) {
             const int id = flaeche();
             return mit_griff(a, 0, Set_Scrollable_Area_PS_Frameflag(griff(a, 0, id), a.i(1)));
         }},
        {"Redraw_Scrollable_Area_PS", {I(1)}, [](const Args &a) {
             const int id = flaeche();
             Activate_Prop_Sheet();
             return zeichnet(a, [&] { return mit_griff(a, 0, Redraw_Scrollable_Area_PS(griff(a, 0, id))); });
         }},
        // ---- drawing on the sheet being shown
        {"Draw_Funny_Area_to_PS", {I(1), I(110), I(130), I(200), I(180)}, [](const Args &a) {
             blatt();
             return zeichnet(a, [&] {
                 Draw_Funny_Area_to_PS(a.i(0), a.i(1), a.i(2), a.i(3), a.i(4));
                 return Wert(gezeichnet());
             });
         }},
        {"Draw_Funny_Text_to_PS", {I(120), I(140), I(4096), I(2)}, [](const Args &a) {
             blatt();
             return zeichnet(a, [&] {
                 Draw_Funny_Text_to_PS(a.i(0), a.i(1), "Decke", a.i(2), a.i(3));
                 return Wert(gezeichnet());
             });
         }},
        {"Draw_Prop_Sheet_Box", {I(110), I(130), I(200), I(180)}, [](const Args &a) {
             blatt();
             return zeichnet(a, [&] {
                 Draw_Prop_Sheet_Box(a.i(0), a.i(1), a.i(2), a.i(3));
                 return Wert(gezeichnet());
             });
         }},
    };
}

// ---- the in-place editors, the special characters, lists, the clock and the table sheet ----------

char g_langer_text[100002];

std::vector<Eintrag> tabelle_editoren()
{
    return {
        // The third number is the value being edited; Enter takes the field as it stands. A value
        // that is no number starts an empty field, which is no number: nothing is taken.
        {"Short_Edit_Float", {I(10), I(10), D(2.5)}, [](const Args &a) {
             double wert = a.d(2);
             WKE_Script_Keys("\r");
             return zeichnet(a, [&] {
                 const int r = Short_Edit_Float(a.i(0), a.i(1), "%.2f", &wert);
                 EXPECT_EQ(r, std::isfinite(a.d(2)) ? 1 : 0) << zeige(a.v);
                 if (r == 1) {
                     EXPECT_EQ(wert, a.d(2)) << zeige(a.v);
                 }
                 return Status(r == 1, {wert});
             });
         }, NAN_VERWEIGERT},
        {"Short_Edit_Number_Text", {I(10), I(10), D(2.5), I(20)}, [](const Args &a) {
             char text[64];
             std::memset(text, 'x', sizeof text);
             WKE_Script_Keys("\r");
             return zeichnet(a, [&] {
                 const int kapazitaet = std::min<int>(a.i(3), sizeof text);
                 const int r = Short_Edit_Number_Text(a.i(0), a.i(1), a.d(2), text, kapazitaet);
                 EXPECT_EQ(r, kapazitaet >= 2 ? 1 : 0) << zeige(a.v);
                 if (r != 1)
                     return Abgelehnt();
                 char erwartet[64] = "";
                 if (std::isfinite(a.d(2)))
                     std::snprintf(erwartet, std::min<size_t>(sizeof erwartet, size_t(kapazitaet)), "%.10g", a.d(2));
                 EXPECT_STREQ(text, erwartet) << zeige(a.v);
                 if (keine_zahl(text))
                     return Wert(std::nan(""));
                 return Text(text);
             });
         }},
        // Capacity 0: the field's own length plus the terminator.
        {"Short_Edit_Text", {I(10), I(10), I(12), I(0)}, [](const Args &a) {
             std::strcpy(g_langer_text, "xy");
             WKE_Script_Keys("ab\r");
             const int kapazitaet = std::min<int>(a.i(3), sizeof g_langer_text);
             const int r = Short_Edit_Text(a.i(0), a.i(1), g_langer_text, a.i(2), kapazitaet);
             const bool gueltig = a.i(2) > 0 && kapazitaet != 1;
             EXPECT_EQ(r, gueltig ? 1 : 0) << zeige(a.v);
             EXPECT_STREQ(g_langer_text, gueltig ? "xyab" : "xy") << zeige(a.v);
             return Status(r == 1, {double(std::strlen(g_langer_text))});
         }},
        {"Set_Short_Edit_Text_Scrollmode", {I(8)}, [](const Args &a) {
             Set_Short_Edit_Text_Scrollmode(a.i(0));
             g_langer_text[0] = '\0';
             WKE_Script_Keys("0123456789\r");
             const int r = Short_Edit_Text(10, 10, g_langer_text, 5, 0);
             // Without a scroll length the field's own 5 characters.
             EXPECT_EQ(r, 1);
             EXPECT_EQ(std::strlen(g_langer_text), size_t(std::min(10, a.i(0) > 0 ? a.i(0) : 5))) << zeige(a.v);
             return Wert(double(std::strlen(g_langer_text)));
         }},
        // The grid (328 x 188 pixels) stands at (x, y) moved into the screen; its first cell
        // (4, 24 inside) is byte 128.
        {"Get_UserSelected_SpecialCharacter", {I(100), I(100)}, [](const Args &a) {
             const long long x0 = zwischen(a.i(0), 0, NPIXEL_X - 328), y0 = zwischen(a.i(1), 0, NPIXEL_Y - 188);
             WKE_Script_Click(static_cast<int>(x0 + 9), static_cast<int>(y0 + 29));
             const int r = Get_UserSelected_SpecialCharacter(a.i(0), a.i(1));
             EXPECT_EQ(r, 128) << zeige(a.v);
             EXPECT_EQ(WKE_Sheet_Count(), 0);
             return Status(r >= 0, {double(r)});
         }},
        {"Fill_Stringlist_of_PS", {I(BLACK_CI)}, [](const Args &a) {
             PS_Stringlist liste;
             const int r = Fill_Stringlist_of_PS(&liste, "Zeile", a.i(0));
             EXPECT_EQ(r, 0);
             EXPECT_EQ(liste.items.at(0).color, a.i(0));
             return Wert(r);
         }, NICHT_NEGATIV},
        {"WKEClock_Set_Fixed", {I(1234)}, [](const Args &a) {
             WKEClock_Set_Fixed(a.i(0));
             const long jetzt = WKEClock();
             WKEClock_Set_Fixed(-1);
             // A negative count returns to the real clock, which counts from 0 up.
             if (a.i(0) >= 0) {
                 EXPECT_EQ(jetzt, a.i(0));
             }
             return Wert(double(jetzt));
         }, NICHT_NEGATIV},
        {"OLI_Table_Cell", {I(1), I(0)}, [](const Args &a) {
             FILE *f = std::tmpfile();
             std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Eins\n Zwei\n#END_OF_TEXT\n", f);
             std::rewind(f);
             OLI_Table *t = readOLITableFromFILE(f);
             std::fclose(f);
             const std::string zelle = OLI_Table_Cell(t, a.i(0), a.i(1));
             deleteOLITable(t);
             const bool innen = (a.i(0) == 0 || a.i(0) == 1) && a.i(1) == 0;
             EXPECT_EQ(zelle, innen ? (a.i(0) == 0 ? "Eins" : "Zwei") : "") << zeige(a.v);
             return Wert(double(zelle.size()));
         }},
        // The sheet is shown modally; a timer closes it.
        {"OLITablePropSheet", {I(0)}, [](const Args &a) {
             FILE *f = std::tmpfile();
             std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Eins\n#END_OF_TEXT\n", f);
             std::rewind(f);
             OLI_Table *t = readOLITableFromFILE(f);
             std::fclose(f);
             QTimer zu;
             QObject::connect(&zu, &QTimer::timeout, [] {
                 for (QWidget *w : QApplication::topLevelWidgets())
                     if (auto *d = qobject_cast<QDialog *>(w))
                         if (d->isVisible())
                             d->reject();
             });
             zu.start(10);
             const int r = OLITablePropSheet("Tabelle", a.i(0), t, nullptr);
             zu.stop();
             deleteOLITable(t);
             EXPECT_EQ(r, 1) << zeige(a.v);
             return Wert(r);
         }},
    };
}

}  // namespace

std::vector<gate_sweep::Eintrag> platform_sweep_blatt()
{
    std::vector<Eintrag> t = tabelle_blaetter();
    for (auto teil : {tabelle_elemente, tabelle_editoren})
        for (Eintrag &e : teil())
            t.push_back(std::move(e));
    return t;
}

namespace {

class SheetGates : public ::testing::Test {
protected:
    void SetUp() override
    {
        WKE_Screen_Reset();
        WKE_Sheets_Reset();
    }
    void TearDown() override
    {
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
    }
};

// The knob of the vertical slider, as drawn: its left edge is the trace's line from (294, top)
// down to (294, bottom), right of the visible part of the area (110, 130)-(309, 229).
std::pair<int, int> knauf()
{
    int oben = -1, unten = -1;
    for (const std::string &zeile : WKE_Trace()) {
        int x0, y0, x1, y1;
        if (std::sscanf(zeile.c_str(), "pxLine %d %d %d %d", &x0, &y0, &x1, &y1) == 4 && x0 == 294 && x1 == 294 &&
            y1 > y0)
            oben = y0, unten = y1;
    }
    return {oben, unten};
}

}  // namespace

// The slider's knob stands at the top of its column (130) for the origin 0 and at its bottom
// (213, above the horizontal slider's 16 pixels) for the origin at the content's end, however
// high the content is: a content of INT_MAX pixels put the knob of the end at the top.
TEST_F(SheetGates, TheSliderKnobOfAnAreaScrolledToItsEndStandsAtTheBottom)
{
    for (int hoehe : {1000, 100000, INT_MAX}) {
        SCOPED_TRACE(hoehe);
        const int id = flaeche();
        Resize_Origin_of_Scrollable_Area_PS(id, 1000, hoehe);
        Activate_Prop_Sheet();
        WKE_Trace_Enable(true);
        WKE_Trace_Clear();
        Set_Scrollable_Area_PS(id, 0, 0);
        EXPECT_EQ(knauf().first, 130);
        WKE_Trace_Clear();
        Set_Scrollable_Area_PS(id, 0, INT_MAX);
        EXPECT_EQ(knauf().second, 213);
        WKE_Trace_Enable(false);
        Undefine_Prop_Sheet();
    }
}

// A sheet window's frame at the ends of the int range is no frame: the default size, never a
// size computed from corners that overflow.
TEST_F(SheetGates, TheTableSheetWindowOfAFarFrameHasTheDefaultSize)
{
    FILE *f = std::tmpfile();
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Eins\n#END_OF_TEXT\n", f);
    std::rewind(f);
    OLI_Table *t = readOLITableFromFILE(f);
    std::fclose(f);
    ASSERT_NE(t, nullptr);
    struct Fall {
        int left, top, right, bottom;
        int breite, hoehe;
    } faelle[] = {
        {5, 5, 600, 400, 595, 395},
        {INT_MIN, 5, INT_MAX, 400, 640, 420},
        {INT_MAX - 10, 5, INT_MAX, 400, 640, 420},
        {5, INT_MIN + 1, 600, 400, 640, 420},
        {-100, -100, 600, 400, 700, 500},
    };
    for (const Fall &c : faelle) {
        const OLI_Sheet_Window w{0, c.left, c.top, c.right, c.bottom, 0, 0, {0, 0, 0, 0}};
        QDialog *dlg = OLI_Table_Dialog("Tabelle", t, &w);
        EXPECT_EQ(dlg->width(), c.breite) << c.left << " " << c.right;
        EXPECT_EQ(dlg->height(), c.hoehe) << c.top << " " << c.bottom;
        delete dlg;
    }
    deleteOLITable(t);
}

// An area no higher (or wider) than the other slider's 16 pixels, without content, shows nothing
// of it: its slider is drawn without a division by a content and visible size of 0.
TEST_F(SheetGates, AnAreaNoLargerThanASliderDrawsItsSliders)
{
    struct Fall {
        int x0, y0, x1, y1;
    } faelle[] = {{110, 130, 309, 145}, {110, 130, 125, 229}, {110, 130, 125, 145}};
    for (const Fall &c : faelle) {
        blatt();
        const int id = Add_Scrollable_Area_to_PS(c.x0, c.y0, c.x1, c.y1, 0, 0, 0, 0, nullptr, nullptr, 0);
        ASSERT_GT(id, 0);
        Add_VSlider_to_Scrollable_Area(id, 0, 0, 0, 0);
        Add_HSlider_to_Scrollable_Area(id, 0, 0, 0, 0);
        EXPECT_EQ(Resize_Origin_of_Scrollable_Area_PS(id, 0, 0), 0);
        Activate_Prop_Sheet();
        EXPECT_EQ(Redraw_Scrollable_Area_PS(id), 0);
        int ox = -1, oy = -1;
        Inquire_Scrollable_Area_PS(id, &ox, &oy);
        EXPECT_EQ(ox, 0);
        EXPECT_EQ(oy, 0);
        Undefine_Prop_Sheet();
    }
}

// A wheel step over a stepped float field (towards the user down, away up) stays between the
// field's limits, also where the step from the top of the double range leaves it.
TEST_F(SheetGates, AStepOfAFloatFieldStaysBetweenItsLimits)
{
    const double oben = std::numeric_limits<double>::max();
    struct Fall {
        double min, step, max, start;
        int wheel;
        double erwartet;
    } faelle[] = {
        {0, 1, 99, 99, 1, 99},
        {0, 1, 99, 0, -1, 0},
        {0, 0.5, 10, 2, 1, 2.5},
        {-oben, 1e308, oben, oben, 1, oben},
        {-oben, 1e308, oben, -oben, -1, -oben},
        {-oben, oben, oben, 1e308, 1, oben},
    };
    for (const Fall &c : faelle) {
        blatt();
        double wert = c.start;
        const int f = Add_Float_to_PS(125, 200, 2, "%2.0f", &wert, 10);
        ASSERT_EQ(Add_SingleStep_to_Float(f, c.min, c.step, c.max), 0);
        Activate_Prop_Sheet();
        WKE_Post_Wheel(130, 205, c.wheel);
        EXPECT_EQ(Edit_Prop_Sheet(), 10);
        EXPECT_EQ(wert, c.erwartet) << c.start << " stepped " << c.wheel;
        Undefine_Prop_Sheet();
    }
}

// A menu opens at the pointer globals, which a caller may have written with anything: at the
// ends of the int range it opens moved into the screen and Enter chooses its first entry.
TEST_F(SheetGates, AMenuAtAFarPointerOpensOnTheScreen)
{
    Menue_Entry eintraege[] = {{"Eins", 1, nullptr, " ", 0, nullptr}, {"Zwei", 1, nullptr, " ", 0, nullptr}};
    Menue_Table menue{2, 8, 1, 0, 1, eintraege};
    for (int p : {INT_MIN, -1, 0, 500, INT_MAX}) {
        M_XPOS = p;
        M_YPOS = p;
        WKE_Post_Key(WKE_KEY_ENTER);
        EXPECT_EQ(Menue_Manager(&menue), 1) << p;
        EXPECT_EQ(WKE_Sheet_Count(), 0);
    }
}
