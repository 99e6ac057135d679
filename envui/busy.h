#pragma once
// Screen routines that show that the program is busy or how far a long task has come: the
// animated busy picture (the program's only worker thread), a saved-and-restored screen box, a
// zoom-rectangle effect, up to six progress bars, a clock-timed sand clock, a rubber-band
// rectangle drawn with the mouse, a hit test of a point against a segment, a button preparation
// and a modal picture sheet.
//
// The busy animation runs in one std::thread: a second start while it runs is ignored, and the
// stop clears an atomic run flag and joins the thread, which has put the screen back by then.
// The thread draws only into the virtual screen, holding its lock for each frame; the GUI thread
// shows the screen.

#include "envui/window_library.h"

// Starts the animation with the picture's top-left corner at (x, y) (a negative x or y: the
// screen centre minus 41 in both directions). Returns 1 when it was started, 0 when it already
// runs (the running one keeps its place).
int Start_Busy_Animation(int x, int y);
// Stops it and waits for the thread to end; returns at once when none runs.
void Stop_Busy_Animation();
// 1 while the animation runs.
int Busy_Animation_Running();
// Frames drawn since the last start (test support).
int Busy_Animation_Frames();

// Saves the rectangle's screen contents and fills it with the desktop colour; Close puts it back.
// The framed progress bars use the same place: only one of them can be open at a time.
void Open_Screen_Box(int x0, int y0, int x1, int y1);
void Close_Screen_Box();

// Steps and pause in ms of the zoom effect; a negative step count sets 10 steps and 15 ms.
// Returns the step count.
int Set_Zoom_Animation(int steps, int pause_ms);
void Zoom_Rectangle(int x0, int y0, int x1, int y1, int X0, int Y0, int X1, int Y1);

void Set_Pick_Tolerance(int pixels);
int Get_Pick_Tolerance();
// 1 when (x, y) lies within the tolerance of the segment (of the end point when the segment has
// no length), else 0.
int Point_Near_Segment(int x0, int y0, int x1, int y1, int x, int y);

// Progress bars: slot 0..5, or -1 when all six are in use or the width is negative.
int Create_Progress_Bar(int x, int y, int width, int framed);
void Set_Progress_Bar(int slot, double fraction);
// Pause after each redraw in seconds (0..60).
void Set_Progress_Bar_Pause(int slot, double seconds);
void Close_Progress_Bar(int slot);

// Deadline = now + seconds on the library's clock (WKEClock).
void Set_Timer(double seconds);
int Timer_Expired();

// Sand clock at (x, y) on the background colour: frame 0, due at once; the tick draws the next
// frame when due (every 0.05 s).
void Start_Sand_Clock(int x, int y, int background);
void Sand_Clock_Tick();

// Follows the mouse with an XOR rectangle from the anchor while the left button is down; the
// last corner comes back through x and y.
void Drag_Rubber_Rectangle(int anchor_x, int anchor_y, int *x, int *y);

// Resets the frame, sets action state 0, optionally draws the coloured layout and sets the
// hover text.
void Prepare_Sheet_Button(int button, int coloured, const char *hover);

// A modal sheet with the picture (width x height) and one button, centred on the screen; returns
// the code Edit_Prop_Sheet gave, or -3 for a negative size or a sheet that cannot be defined.
int Show_Picture_Sheet(const char *title, const char *picture, int width, int height);

// Test support: stops the animation, frees every bar and box, defaults back.
void Busy_Reset();
