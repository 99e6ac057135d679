#pragma once
// Edit sheets of the EN 1993 part of a national-annex set: EN 1993-1-1/-1-2 and then
// EN 1993-1-8/-1-5/-1-9/-6 in one view area, each group a collapsible chapter table.

#include "nad/nadec3.h"

// Clears the area, adds both sub-sheets from y 20 and updates the area. Returns 0.
int NAD_EC3_Sheet(int area, NAD_EC3_Parameters *record, int editable);
// Add their groups from *y and store the y after their last group; no clear, no update.
void NAD_EC3_1_Sheet(int area, int *y, NAD_EC3_1_Parameters *record, int editable);
void NAD_EC3_8_Sheet(int area, int *y, NAD_EC3_8_Parameters *record, int editable);
// The eleven flags (also for the EC3 printouts).
void Set_NAD_EC3_Visibility();
int NAD_EC3_Visible(int position);  // 0 outside 0..10
// Test support: open flags back to their start values.
void NAD_EC3_Sheet_Reset();
