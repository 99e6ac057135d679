#pragma once
// Popup menus of picture buttons, the "optische Kontrolle" button, blank button rasters and the
// colour shading of the dialog toolkit.
//
// A popup menu is a small temporary sheet that grows out of a point (zoom frame), shows n picture
// buttons cut from one picture (in a row with hover comments, or in a column with each comment
// written beside its button), and vanishes after one click. Each kind keeps, for the whole
// process, where the pointer was relative to its sheet when it last closed and puts it there
// again on the next opening.

#include "envui/window_library.h"

struct Popup_Menu_Request {
    int x, y;                  // point the opening animation starts from
    int sheet_x, sheet_y;      // wanted top-left corner of the sheet
    const char *title;         // heading line (null: none)
    int button_width, button_height;
    int count;                 // number of buttons n
    const char *const *comments;  // n texts (null, or a null entry: none)
    const char *picture;       // all faces side by side (row menu) or one above the other (column)
    int reserved[7];
};

// The most buttons a menu takes: with more, a button's number would be Escape's 99 (or Escape
// the event n + 1).
constexpr int Popup_Menu_Max_Buttons = 97;

// Row menu: the number (1..n) of the clicked button, 99 for Escape or a click outside the
// buttons, -1 when the sheet reports event n + 1, and -3 for a request that cannot be shown
// (negative count or button size, count above Popup_Menu_Max_Buttons).
int Popup_Menu(Popup_Menu_Request request);
// Column menu: the same results.
int Popup_List_Menu(Popup_Menu_Request request);
// Adds to the sheet being defined a button with the eye picture and the comment "optische
// Kontrolle"; returns its handle (a failure code of the adders when it cannot be added).
int Add_Visual_Check_Button(int x, int y, int code);
// A blank raster of width x height: 0 bytes per row and one zero row of (width + 7) / 8 bytes
// taken with Mem_Calloc (the caller frees it with Mem_Free). Returns 0, or -1 for a negative size
// or when no memory can be had (then the raster is 0 x 0 without rows).
int Init_Blank_Raster(Button_Raster *raster, int width, int height);
// Lightens (percent > 0) or darkens the colour by a percentage of its lightness, in place; each
// component ends in 0..255.
void Shade_RGB(int *r, int *g, int *b, double percent);
// The colour index nearest to the shaded colour of an index.
int Shade_Color_Index(int colour_index, double percent);
// Test support: forgets both pointer memories.
void Popup_Menu_Reset();
