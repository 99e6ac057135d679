#pragma once
// Feedback for long work: the progress panel, a small sheet with up to five labelled bars that
// redraws itself whenever a bar changes, and the busy box, a message box with "Bitte etwas
// Geduld", a changing status line under it and the animated busy picture.
//
// Bar indices are unsigned: anything outside 0 .. 4 is ignored. A bar with a maximum of 0 or
// less is inactive and ignores steps and values. Module state: one panel and one busy box at a
// time, main thread only (the busy animation draws from its own thread, see envui/busy.h).

#include "support/message.h"

constexpr int Progress_Bars_Max = 5;

struct Progress_Bar_Entry {
    char caption[200];
    int maximum;
    int kind;  // 1: "%d von maximal %d", else "%d von %d"
};

struct Progress_Panel_Descriptor {
    char title[100];
    char text[100];
    int width;  // bar area width; -1 after initialisation, set by the caller
    int count;  // bars, 1 .. 5
    Progress_Bar_Entry bars[Progress_Bars_Max];
};

void Allow_Progress_Panels();
void Forbid_Progress_Panels();
// n is held to 0 .. 5.
Progress_Panel_Descriptor *Init_Progress_Descriptor(Progress_Panel_Descriptor *d, int n);
int Progress_Panel_Open();
void Open_Progress_Panel(Progress_Panel_Descriptor *d);
void Set_Progress_Text(int i, const char *text);
void Set_Progress_Maximum(int i, int maximum);
void Step_Progress(int i);
void Step_Progress_Text(int i, const char *text);
void Set_Progress_Value(int i, int value);
int Get_Progress_Value(int i);
void Reset_Progress_Bar(int i);
void Close_Progress_Panel();
void Draw_Progress_Panel();

void Show_Busy_Box(const char *format, ...) DECK61_PRINTF(1, 2);
void Update_Busy_Box(const char *format, ...) DECK61_PRINTF(1, 2);
void Close_Busy_Box();

// Test support: the sheet rectangle of the open panel, the x where bar i's fill ended at the
// last drawing (-1 when it was not drawn active), the number of drawings, and a reset.
void Progress_Panel_Rectangle(int *x0, int *y0, int *x1, int *y1);
int Progress_Bar_End(int i);
int Progress_Panel_Draw_Count();
void Progress_Panel_Reset();
