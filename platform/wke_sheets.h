#pragma once
// The interactive side of the environment's window library on Linux: property sheets with their
// element tables, the input queue in the library's key and mouse codes, and the blocking waits.
//
// Sheets. Define_Prop_Sheet begins a sheet on the virtual screen (wke_screen.h); the adders put
// elements on the sheet being defined; Activate_Prop_Sheet saves the screen under the sheet and
// draws it; Edit_Prop_Sheet waits for the next input and returns the event code of the element
// the user used; Undefine_Prop_Sheet closes the innermost sheet and restores what lay under it.
// Sheets nest (at most 32 open). Element coordinates are screen pixels given at definition; a
// shift of the shown sheet (dragging its title band) moves the sheet and its elements and is
// added to the two ints registered with Prop_Sheet_Displacement.
//
// Handles: a sheet handle and every element handle is a positive int unique in the process; a
// handle of a closed sheet, or of an element of one, is unknown. Calls with an unknown handle do
// nothing and, where they return an int, return -1.
//
// Failure codes of the adders: -1 unknown handle or no sheet being defined, -2 element capacity
// of the sheet exceeded, -3 inverted rectangle (negative size), a corner (with the screen base
// added) farther than 2^24 pixels from the screen's origin, or otherwise invalid argument.
// Escape areas do not count against the capacity, so that every sheet can be given a way out.
//
// Drawing: Define_Prop_Sheet saves the screen under the sheet and draws its face, frame and
// title at once; each adder draws its element at once. What the caller draws on the sheet
// between Define_Prop_Sheet and Activate_Prop_Sheet therefore stays (titles, pictures over
// buttons). Closing a sheet puts back exactly the pixels that lay under it.
//
// Event codes returned by Edit_Prop_Sheet (besides the elements' own codes):
// - Escape (key 27): the code of an escape area added with flag 1 (the first one), else 100.
// - The window's close button and the break event: the code set with Set_Windows_Break_Button,
//   else 100.
// - A press outside the sheet: the code set with Set_ClickOutsideEvent_to_PS; without one the
//   press is ignored.
// - Any other key: 0; the key stays readable through hitkey/getkey.
// - An element of a sheet that is not the innermost one is never hit.
//
// Input. One queue of events in the library's codes: keys as byte values or 256 + scan code,
// mouse presses, releases, moves and wheel steps at screen pixels, the close event and the
// break event. In the program the presenter (wke_presenter.h) fills it from Qt; in tests a
// script fills it (WKE_Script_...). Every blocking wait takes events from the queue; in the
// program it runs a nested QEventLoop while the queue is empty and calls the call-always
// function on each pass (at least every 50 ms). Without a presenter (headless), a wait that
// finds the queue empty gets the break event at once: no test can hang.

#include <string>

struct Button_Raster;

// ---- mouse globals and key codes --------------------------------------------------------------

// State of the last mouse event; callers may write them (a written position is where the next
// wait believes the pointer to be).
extern int M_LEFT;
extern int M_RIGHT;
extern int M_SCROLL;  // wheel steps of the last event: +1 away from the user, -1 towards
extern int M_XPOS;
extern int M_YPOS;

// Key codes: characters and control keys as their byte value, other keys 256 + scan code.
constexpr int WKE_KEY_BACKSPACE = 8;
constexpr int WKE_KEY_TAB = 9;
constexpr int WKE_KEY_ENTER = 13;
constexpr int WKE_KEY_ESCAPE = 27;
constexpr int WKE_KEY_F1 = 315;
constexpr int WKE_KEY_HOME = 327;
constexpr int WKE_KEY_UP = 328;
constexpr int WKE_KEY_PAGE_UP = 329;
constexpr int WKE_KEY_LEFT = 331;
constexpr int WKE_KEY_RIGHT = 333;
constexpr int WKE_KEY_END = 335;
constexpr int WKE_KEY_DOWN = 336;
constexpr int WKE_KEY_PAGE_DOWN = 337;
constexpr int WKE_KEY_INSERT = 338;
constexpr int WKE_KEY_DELETE = 339;
constexpr int WKE_KEY_CTRL_END = 373;
constexpr int WKE_KEY_CTRL_HOME = 375;

// ---- messages -----------------------------------------------------------------------------------

// Event classes of GetWKEMessage's mask (our own meaning; the result is the class of the event
// that ended the wait):
constexpr int WKE_MSG_KEY = 0x1;              // a key
constexpr int WKE_MSG_LEFT_DOWN = 0x2;        // left button pressed
constexpr int WKE_MSG_MOVE = 0x8;             // pointer moved
constexpr int WKE_MSG_RIGHT_DOWN = 0x20;      // right button pressed
constexpr int WKE_MSG_CLOSE = 0x4000;         // close or break event: always reported
constexpr int WKE_MSG_WHEEL = 0x10000;        // wheel step
constexpr int WKE_MSG_LEFT_UP = 0x80000;      // left button released
constexpr int WKE_MSG_RIGHT_UP = 0x100000;    // right button released
constexpr int WKE_MSG_TIMEOUT = 0x40000000;   // return 0 after 50 ms without a matching event
// The buffer GetWKEMessage fills: the class, the key code (0 for mouse events), x, y.
struct WKE_Message {
    int kind;
    int key;
    int x;
    int y;
};
void InitWKEMessage(WKE_Message *buffer);
// Waits for the next event of a class in the mask; events of other classes are taken from the
// queue and dropped (mouse events still update the mouse globals). The close and break events
// always end the wait (result WKE_MSG_CLOSE). buffer may be null.
int GetWKEMessage(int mask, WKE_Message *buffer);
// Waits for the next mouse event and sets the mouse globals; 1, or 0 on a close/break event
// (then M_LEFT and M_RIGHT are 0, so that a loop "while M_LEFT" ends).
int Get_Mouse_Event();
// The next key without taking it, -1 when none waits (mouse events before it are taken).
int hitkey();
// Waits for and takes the next key; a close/break event gives Escape (27).
int getkey();
// 1: keys are ignored (dropped) by hitkey/getkey until getkeymask(0). Returns the old mask.
int getkeymask(int mask);

// ---- pointer -------------------------------------------------------------------------------------

// Cursor shapes: 0 arrow, 6 wait, 18 hand; others are kept and shown as the arrow.
void setMouseCursor(int shape);
int currentMouseCursor();
// Puts the pointer at (x, y) (inside the move restriction).
void msStCu(int x, int y);
// The pointer position; result: the buttons (1 left, 2 right).
int msStat(int *x, int *y);
// -1 hides, 1 shows the pointer (counted), 0 only asks; returns the count after the call (shown
// when >= 0).
int msVisi(int step);
void Save_Mouse_Position();
void Restore_Mouse_Position();
// Move restriction: mouse positions are clamped into the rectangle. Init replaces the current
// one; Push keeps it on a stack of 16 and sets a new one; Pop returns to the kept one (none at
// the bottom: the whole screen).
void Init_Mouse_Move_Restriction(int x0, int y0, int x1, int y1);
void Push_Mouse_Move_Restriction(int x0, int y0, int x1, int y1);
void Pop_Mouse_Move_Restriction();

// ---- the call-always function ---------------------------------------------------------------------

void Define_Call_Allways_Function(void (*function)());
void Activate_Call_Allways_Function(int on);

// ---- sheets ------------------------------------------------------------------------------------

// Begins a sheet: rectangle (inclusive corners, in order), frame flag (1: a frame and a title
// band of 20 pixels), the unused sixth argument, title (null: none), element capacity (0..10000),
// the unused ninth argument. A sheet larger than the screen is cut to the screen; one beyond its
// edges is moved in. Returns the sheet handle, or -3 for an inverted rectangle or a capacity out
// of range, -4 when 32 sheets are open.
int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int frame, int unused, const char *title,
                      int capacity, int unused2);
// The next Define_Prop_Sheet draws no frame.
void Set_NoFrameFlag_to_Next_PropSheet();
// Moves the rectangle into the screen (keeping its size; a rectangle larger than the screen is
// cut to it). Returns 1 when it was changed.
int Check_Prop_Sheet_Frames(int *x0, int *y0, int *x1, int *y1);
// Offset added to the coordinates of the next sheets' elements (0, 0 at the start).
void Set_Prop_Sheet_Screen_Base(int x, int y);
// The smallest and largest size of the program's window: kept, not used on this platform.
void WKESetMinMaxSize(int min_w, int min_h, int max_w, int max_h);
// Makes the sheet being defined the innermost open sheet (shown by the presenter, hit by the
// waits). Returns its handle, -1 when no sheet is being defined.
int Activate_Prop_Sheet();
// Waits for the next input to the innermost sheet and returns its code (see above); -1 when no
// sheet is open.
int Edit_Prop_Sheet();
// Closes the innermost sheet (or a sheet being defined and never activated) and restores the
// screen under it. Returns 0, -1 when none is open.
int Undefine_Prop_Sheet();
// Registers two ints to which every shift of the innermost sheet is added (null: none).
void Prop_Sheet_Displacement(int *dx, int *dy);
// The total shift of the innermost sheet since it was activated.
void Inquire_Prop_Sheet_Displacement(int *dx, int *dy);
// Shifts the innermost sheet (what the presenter does when the user drags its title band); a
// shift beyond the screen stops at its edge.
void WKE_Move_Prop_Sheet(int dx, int dy);
// The handle of the innermost sheet (0 when none) and the number of open sheets.
int WKE_Current_Sheet();
int WKE_Sheet_Count();
// Rectangle and title of an open sheet (by index, 0 the outermost); 0 when there is none.
int WKE_Sheet_Info(int index, int *x0, int *y0, int *x1, int *y1, std::string *title, int *handle);

// Activity of an element or a whole sheet: 1 active, 0 inactive (drawn greyed, not hit), -1
// hidden (not drawn, not hit). Returns the old state.
int Change_Activity_PS(int handle, int state);
// 1 while the element's sheet is the innermost one and the element is active, else 0.
int ActivState_of_Button_PS(int handle);
// Events of the sheet being defined (or, when none is, the innermost one).
void Set_Windows_Break_Button(int code);
void Set_ClickOutsideEvent_to_PS(int code);
// Redraws an element (after its bound value changed).
void Redraw_Element_PS(int handle);

// ---- elements -------------------------------------------------------------------------------------

// Button at (x, y): with text, sized to it (font 4096, 8 pixels of margin); with a raster, sized
// to it plus 2 pixels of frame; with both null 24 x 24. kind: 1 push button. Returns the handle.
int Add_Single_Button_to_PS(int x, int y, int kind, int code, const char *text,
                            const Button_Raster *raster, int unused);
// The library's own button faces.
extern const Button_Raster *const SYMBOLIC_BREAK_RASTER;
extern const Button_Raster *const SYMBOLIC_OK_RASTER;
extern const Button_Raster *const SYMBOLIC_MORE_RASTER;
// Hover text of an element (shown as a tooltip by the presenter; copied).
int Set_Comment_to_Button_PS(int handle, const char *comment);
const char *WKE_Comment_of_Element(int handle);
// Action state 1: the button shows its press; 0: it does not.
int Change_Action_State_PS(int handle, int state);
// Draws the button's frame again without its face.
int Reset_Button_Frame(int handle);
// Draws the button's face with its colour layout (a raised frame around the screen content).
int Snap_Colored_Layout_of_Single_Button(int handle);
// Puts the pointer at the button's corner plus (dx, dy) (held to the screen and the restriction).
int Move_Mouse_Cursor_to_Button_of_PS(int handle, int dx, int dy);
// Help button at (x, y) (18 x 18): a press calls Helpview(key) and the wait goes on.
int Add_Help_to_PS(int x, int y, int kind, int unused1, int unused2, const char *key);
// Escape area: a press inside returns the code; flag 1 also gives the code to the Escape key.
int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int flag, int code);
// A pointer move inside the area returns its code too.
int Set_Escape_Area_to_MouseMoveEvent(int handle);
// Register (a band of tabs) over the rectangle; its tabs lie between y0 and band_bottom.
int Add_Register_to_PS(int x0, int y0, int x1, int y1, int band_bottom);
// Tab from x0 to x1 showing text (null: none); returns its number, from 1 in adding order, or a
// failure code. A press on it selects it and returns its code.
int Add_Member_to_Register(int reg, int x0, int x1, const char *shown, int code);
int Set_Selected_Register_Member(int reg, int member);
int Get_Selected_Register_Member(int reg);
// Float field at (x, y), width chars characters (1..200, else -3), showing *value with format
// (a value that is no number, NaN or infinite, shows an empty field); a press runs
// Short_Edit_Float on it (or, in auto mode, at once on activation) and returns its code.
int Add_Float_to_PS(int x, int y, int chars, const char *format, double *value, int code);
void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on);
// Single-step control of a float field: an arrow column right of the field (11 pixels wide,
// upper half up, lower half down) and the wheel over the field change the value by step,
// always held between min and max (a typed value too; a value that is no number takes min).
// A step returns the field's code like an edit. Returns 0; -1 for a handle that is no float
// field, -3 for limits or a step that are no numbers, a step not above 0 or min above max.
int Add_SingleStep_to_Float(int field, double min, double step, double max);
// Alternative (radio) button at (x, y) bound to *variable: a press sets it to value and returns
// the code. layout: RADIO_BUTTON_LAYOUT round, other values square.
constexpr int RADIO_BUTTON_LAYOUT = 1;
int Add_Alternativ_Button_to_PS(int x, int y, int layout, int *variable, int value, int code);

// Scrollable area over the rectangle. draw(unused, scroll x, scroll y, x0, y0, x1, y1, user) paints
// the area (clip set to it); the fifth argument is the event code of a press inside (0: 2000 +
// the area's number on its sheet), the others are unused. Returns the area id (a handle).
typedef void (*Scroll_Draw_Fct)(int unused, int ox, int oy, int x0, int y0, int x1, int y1,
                                void *user);
int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int code, int unused1, int unused2,
                              int unused3, Scroll_Draw_Fct draw, void *user, int unused4);
// Sliders of 16 pixels along the right (V) or bottom (H) edge inside the area.
int Add_VSlider_to_Scrollable_Area(int id, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int id, int a, int b, int c, int d);
// Pixels per wheel step or slider click (1..10000).
int Set_VSlider_Speed(int id, int pixels);
int Set_HSlider_Speed(int id, int pixels);
// Content size (negative counts 0); the origin is limited to it. A wheel step or slider click
// moves it by the speed, a scroll of any number of steps ends at the content's edge.
int Resize_Origin_of_Scrollable_Area_PS(int id, int width, int height);
int Set_Scrollable_Area_PS(int id, int ox, int oy);
// The origin, limited to 0 .. content size - visible size.
int Inquire_Scrollable_Area_PS(int id, int *ox, int *oy);
// New rectangle of the area; -3 for an inverted one or a corner farther than 2^24 pixels.
int Reshape_Scrollable_Area_PS(int id, int x0, int y0, int x1, int y1);
int Set_Scrollable_Area_PS_Frameflag(int id, int on);
// Draws the area again through its callback.
int Redraw_Scrollable_Area_PS(int id);

// Drawing on the sheet being shown.
// Sunken (style 1) or raised (style 0) panel over the rectangle.
void Draw_Funny_Area_to_PS(int style, int x0, int y0, int x1, int y1);
// Text with a light shadow; font a raster font id; mode 2 engraved, others plain.
void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int mode);
// A framed sheet box (frame, face) over the rectangle.
void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1);

// ---- the script (tests) and the presenter's feed ---------------------------------------------

// Events put at the end of the queue.
void WKE_Post_Key(int key);
void WKE_Post_Press(int x, int y, int button);  // button 1 left, 2 right
void WKE_Post_Release(int x, int y, int button);
void WKE_Post_Move(int x, int y);
void WKE_Post_Wheel(int x, int y, int steps);
void WKE_Post_Close();
// A press and release of the left button.
void WKE_Script_Click(int x, int y);
void WKE_Script_Keys(const char *keys);  // each byte one key
// Answers of message and question boxes, taken in order: 1 yes/ok, 0 no. Without a scripted
// answer a box in a headless run answers with its default.
void WKE_Script_Answer(int answer);
int WKE_Queue_Length();
// Interactive mode (set by the presenter): an empty queue waits for Qt input instead of
// returning the break event. Returns the old mode.
bool WKE_Set_Interactive(bool on);
// Called after a sheet opens, closes or moves (presenter); null removes it.
void WKE_Set_Sheet_Observer(void (*observer)());

// Test support: closes every sheet without restoring, empties the queue and the answers,
// clears the mouse globals, the cursor, the restrictions, the call-always function and the
// edit key.
void WKE_Sheets_Reset();

// Internal to the layer: takes the next event for a wait; used by the modal helpers.
struct WKE_Event {
    int type;  // 1 key, 2 press, 3 release, 4 move, 5 wheel, 6 close, 7 break, 0 nothing (timeout)
    int key;   // key code, button or wheel steps
    int x, y;
};
// Waits for the next event (timeout_ms < 0: no limit); updates the mouse globals.
WKE_Event WKE_Next_Event(int timeout_ms);
// Puts an event back at the front of the queue.
void WKE_Unget_Event(const WKE_Event &event);
int WKE_Scripted_Answer(int fallback);
