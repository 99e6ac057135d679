#pragma once
// Edit sheets of the EN 1996 (masonry) and EN 1999 (aluminium) parts of a national-annex set:
// single chapter tables of partial factors bound to the record, built like the EN 1995 sheet.

#include "nad/nadec69.h"

// Build the sheet into the view area; value items active only when editable. Return 0.
int NAD_EC6_Sheet(int area, NAD_EC6_Parameters *record, int editable);
int NAD_EC9_Sheet(int area, NAD_EC9_Parameters *record, int editable);
// The EC6 flags are set by its builder: position 0 the rows of 2.4.3/2.4.4, 1 the accidental
// and earthquake rows. The EC9 flags: 0 the factors of 6.1.3 and (with 2) of 8.1.1, 1 the γM2 row.
void Set_NAD_EC6_Visibility();
void Set_NAD_EC9_Visibility();
int NAD_EC6_Visible(int position);
int NAD_EC9_Visible(int position);
// Test support: the EC6 group open again.
void NAD_EC69_Sheet_Reset();
