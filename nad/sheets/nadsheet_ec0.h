#pragma once
// Edit sheet of the EN 1990 part of a national-annex set: partial factors on actions and
// combination factors for buildings and bridges, as number fields over the pictures of the
// printed tables.

#include "nad/nadec0.h"
#include "nad/nadranges.h"  // NAD_EC0_Member

// Builds the sheet into the view area; fields active only when editable. Returns 0.
int NAD_EC0_Sheet(int area, NAD_EC0_Parameters *record, int editable);

// Test support: both groups open again.
void NAD_EC0_Sheet_Reset();
