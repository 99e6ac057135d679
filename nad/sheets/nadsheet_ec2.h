#pragma once
// Which entries of the EN 1992 part of a national-annex set a program shows (the sheet and the
// EC2 printouts): 33 flags, one per mask position of part 2.

constexpr int NAD_EC2_POSITIONS = 33;

// Sets the 33 flags: by the masks of the registered program (position 30 switched on when
// neither 30 nor 31 is relevant), else by the program number, all with "show all rules".
void Set_NAD_EC2_Visibility();
int NAD_EC2_Visible(int position);  // 0 outside 0..32

#include "nad/nadec2.h"

// Builds the edit sheet of the EN 1992 record into the view area: the groups EN 1992-1-1,
// EN 1992-1-2 (fire) and EN 1992-2 (bridges). Value items are active only when editable; the
// caller builds again with the same arguments whenever the view area reports a change. On an
// editable build of a set with national values both high-strength factors k are set to 1.0 (the
// annex fixes them); a read-only build never writes the record. Returns 0.
int NAD_EC2_Sheet(int area, NAD_EC2_Parameters *record, int editable);
// One table row: shading from y - 5 to y + height (none for height 0), empty or null texts
// skipped. Returns y + height.
int Draw_NAD_EC2_Sheet_Row(int area, int y, int height, const char *chapter, const char *parameter,
                           const char *explanation, int style);
// The function pictures, "NAD\NAD_Func1.bmp" .. "NAD\NAD_Func8.bmp", with their height on the sheet.
struct NAD_EC2_Picture {
    const char *file;
    int height;
};
constexpr int NAD_EC2_PICTURE_COUNT = 13;
const NAD_EC2_Picture *NAD_EC2_Picture_at(int index);  // null outside 0..12
constexpr int NAD_EC2_PICTURE_WIDTH = 176;              // x 206 to 382
// Test support: the open flags back to their start (EN 1992-1-1 and -2 open, -1-2 closed).
void NAD_EC2_Sheet_Reset();
