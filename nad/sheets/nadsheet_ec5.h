#pragma once
// Edit sheet of the EN 1995 part of a national-annex set: collapsible groups over explanatory
// pictures and the chapter table, with value items bound to the members of the record. The
// caller owns the sheet and the view area and builds again (same arguments) whenever the
// view-area handling reports a change; that is how groups open and close.

#include "nad/nadec5.h"

// Builds the sheet into the view area. Value items are active only when editable is non-zero;
// the group titles open and close on a read-only sheet too. The record must stay valid while
// the sheet is shown: edits land in it directly. Returns 0.
int NAD_EC5_Sheet(int area, NAD_EC5_Parameters *record, int editable);
// The nine group flags (also used by the EC5 printout).
void Set_NAD_EC5_Visibility();
int NAD_EC5_Visible(int position);  // 0 outside 0..8
// Draw function of the picture items (user data: int * picture index 1..9).
void Draw_NAD_EC5_Picture(int x0, int y0, int x1, int y1, void *picture_index);
// Change callback of the k_cr check box of the chapter table: rule 2 when set, else 1.
void NAD_EC5_Kcr_Callback(int value);

// The picture strip the sheet draws from.
constexpr const char *NAD_EC5_PICTURE_STRIP = "NAD\\EC5MorvaNads.bmp";
struct NAD_Picture_Region {
    int width, height, top;
};
// Region of picture index 1..9 in the strip; null outside.
const NAD_Picture_Region *NAD_EC5_Picture_Region(int index);

// Test support: open flags back to open.
void NAD_EC5_Sheet_Reset();
