#pragma once
// Sheet adders: labels and fields placed into the current sheet area (a scrollable view area)
// with the current font and colours. Every adder returns the width it took, so that a page
// builder can chain items from left to right. With no sheet area selected the public adders
// add nothing and return 0; Add_Text_Label, Add_Link_Label and Add_Indexed_Label (active flag
// by value) skip that test: they measure and return the width even without an area.
//
// Also here: hover comments on the last placed item and rollover text/picture buttons, shown by
// the call-always function Hover_Help over the registered sheet areas.
//
// Coordinates are content pixels of the area; y is the text line (an item reaches from y - 13 to
// y + 5). Font flags: raster font (4096 normal, 4098 small) plus RFONT_HEAVY, RFONT_BOLD,
// RFONT_LIGHT. Texts are code page 850. Module state, one instance, main thread only.

#include <cstddef>
#include <cstdint>

#include "envui/window_library.h"

// ---- state ----

void Select_Sheet_Area(int view_area);
int Get_Sheet_Area();
void Set_Sheet_Font(int flags);
int Get_Sheet_Font();
void Set_Sheet_Text_Color(int index);
int Get_Sheet_Text_Color();
void Set_Sheet_Background_Color(int index);
int Get_Sheet_Background_Color();
// Origin (screen left, top) of the current area from its registration; -1000, -1000 without.
void Get_Sheet_Area_Origin(int *left, int *top);
// The last item placed by a field or widget adder and its active flag.
void Get_Last_Sheet_Item(int *x0, int *y0, int *x1, int *y1, int *active);
void Set_Last_Sheet_Item(int x0, int y0, int x1, int y1, int active);
// The grey of inactive items: the index nearest (198, 195, 198).
int Sheet_Inactive_Color();

// ---- widths ----

// Pixel width in the current raster font of a text with inline codes (0xCE + letter ... 0xCE +
// one character): colour codes "C<n> text" count their text, bold codes "B text" theirs.
int Get_Coded_Text_Width(const char *text);
// Label width rule: w + 3 when w > 0, + 2 more with any style bit; 2 (style) or 0 without text.
int Get_Label_Width(const char *text, int font_flags);
// 8 * trunc(c / 8) + 33 for c the largest label width of count texts at texts + i * stride.
int Get_Choice_List_Width(const char *texts, int stride, int count, int font_flags);
// Formats into buffer of capacity bytes (always terminated, cut when longer); returns the
// length written. Nothing for a null buffer or a capacity of 0.
int Sheet_Sprintf(char *buffer, size_t capacity, const char *format, ...)
    __attribute__((format(printf, 3, 4)));

// ---- labels ----

int Add_Label_to_Sheet(int x, int y, const char *text, int *active);
int Add_Formatted_Label_to_Sheet(int x, int y, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
int Add_Bold_Label_to_Sheet(int x, int y, const char *text, int *active);
int Add_Formatted_Bold_Label_to_Sheet(int x, int y, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
int Add_Small_Label_to_Sheet(int x, int y, const char *text, int *active);
int Add_Heavy_Small_Label_to_Sheet(int x, int y, const char *text, int *active);
// Vertical mode 0: y + 9, 4: y + 5, else y; horizontal mode 1 ends at x, 4 centres on x.
int Add_Aligned_Label_to_Sheet(int x, int y, const char *text, int vertical, int horizontal,
                               int *active);
// Centred on the middle of the current area's visible width.
int Add_Centred_Label_to_Sheet(int y, const char *text, int *active);
int Add_Centred_Text_to_Sheet(int y, const char *text, int *active);
int Add_Link_Label_to_Sheet(int x, int y, const char *text, int32_t value, int *target,
                            int *active);
int Add_Indexed_Label_to_Sheet(int x, int y, const char *symbol, const char *index, int *active);
int Add_Heavy_Indexed_Label_to_Sheet(int x, int y, const char *symbol, const char *index,
                                     int *active);
int Add_Symbol_Label_to_Sheet(int x, int y, const char *symbol, const char *index,
                              const char *exponent, int *active);
int Add_Aligned_Symbol_Label_to_Sheet(int x, int y, const char *symbol, const char *index,
                                      int vertical, int horizontal, int *active);
// The adders of the material pages and the factor table: active flag by value, no test for a
// selected area (an unselected area adds nothing but the width is returned).
int Add_Text_Label(int x, int y, const char *text, int active);
int Add_Link_Label(int x, int y, const char *text, int32_t value, int *target, int active);
int Add_Indexed_Label(int x, int y, const char *symbol, const char *index, int active);

// ---- fields ----

// State 1 editable, -1 shown in the text colour but read-only, other grey read-only.
int Add_Text_Field_to_Sheet(int x, int y, char *buffer, int ignored, int *state);
// The buffer (capacity bytes) is made exactly n characters long (cut or padded with blanks),
// never beyond capacity - 1 characters. A null buffer or capacity 0 adds nothing.
int Add_Fixed_Text_Field_to_Sheet(int x, int y, char *buffer, size_t capacity, int n, int *state);
// Fixed field of max(n, m) characters of which m are shown; width 8 m + 19.
int Add_Sized_Text_Field_to_Sheet(int x, int y, char *buffer, size_t capacity, int n, int m,
                                  int *state);
int Add_Radio_Button_to_Sheet(int x, int y, const char *text, int value, int *target,
                              int *active);

// ---- threshold colour scales ----

void Init_Colour_Scales();
void Reset_Colour_Scales();
void Set_Colour_Scale_Base(double base);
void Set_Colour_Scale_Step(double step);
int Colour_Scale_Value(int i);
int Colour_Scale_A(double v);
int Colour_Scale_B(double v);
int Set_Colour_Scale_A(int i, int index);
int Set_Colour_Scale_B(int i, int index);

// ---- hover comments and rollover buttons ----

constexpr int SHEET_AREA_MAX = 20;
constexpr int HOVER_ITEM_MAX = 100;
constexpr int HOVER_LINE_MAX = 5;
constexpr int HOVER_LINE_CHARS = 99;

struct Sheet_Area_Entry {
    int escape;
    int view_area;
    int x0, y0, x1, y1;
    int *dx;
    int *dy;
};
// Pushes an entry (at most 20); the first switches the hover help on. Returns 1, 0 when full.
int Register_Sheet_Area(int escape, int view_area, int x0, int y0, int x1, int y1, int *dx,
                        int *dy);
void Unregister_Sheet_Area();
int Sheet_Area_Count();
int Hover_Help_Is_Active();
void Set_Hover_Help_Active(int flag);
// Comment on the last item (placement non-zero: below, else above; alignment 3: box ends at the
// item's centre). Nothing while the hover help is off or the last item is inactive.
void Add_Hover_Comment(const char *text, int placement, int alignment);
int Hover_Comment_Count();
// Lines, line count and box size of comment i; 0 when there is none.
int Hover_Comment_Info(int i, int *lines, int *width, int *height);
const char *Hover_Comment_Line(int i, int line);
// Whether a comment box is shown and the comment it shows (-1 none).
int Hover_Box_Comment();

struct Rollover_Button;
const Rollover_Button *Add_Text_Button(int area, int x, int y, int width, int vertical,
                                       int horizontal, const char *text, int32_t value,
                                       int *target, int active);
void Add_Frame_Text_Button(int area, int x, int y, int width, int vertical, int horizontal,
                           int frame_colour, int text_colour, int ignored, const char *text,
                           int32_t value, int *target, int active);
// Returns 1 when a rollover picture is kept for the button, else 0.
int Add_Rollover_Picture_Button(int area, int x, int y, int height, int width, int vertical,
                                int horizontal, const char *picture, const char *inactive,
                                const char *rollover, const char *inactive_rollover,
                                int transparent, int32_t value, int *target, int active);
int Rollover_Button_Count();
int Rollover_Shown();
void Hover_Help();

// Test support: forgets the state, the areas, comments, buttons and boxes.
void Sheet_Adders_Reset();
