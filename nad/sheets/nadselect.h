#pragma once
// Choosing the active national-annex set: activation by name and from a position file, the
// selection sheet "Nationale Anwendungsdokumente" and the warning "Warnung" shown when a named
// set cannot be activated. Module state, main thread only.

#include <cstdio>

// Makes the named set active ("Deutschland" for null or "lokale Definitionen"); when the name
// is not in the list, "Deutschland" becomes active and the warning is shown.
void Set_NAD_by_Name(const char *name);
// Activates the set named after "ACTIV_NADNAME" in the position file, else "Deutschland".
void Read_Active_NAD_from_Position(FILE *fp);
// The selection sheet; OK keeps the picked set, cancel restores the previous one; either way the
// active set is activated again.
void NAD_Selection_Sheet();
void Open_NAD_Selection_Sheet();
// Fills the list of the selection sheet into the view area.
int Fill_NAD_Selection_List(int area);
// Owner-drawn flag of a list row (user data: int * flag index). Draws nothing when DATA is unset.
void Draw_NAD_Flag_Item(int x, int y, int unused1, int unused2, void *flag_index);
// The flag of the active list entry at (x, y).
void Draw_Active_NAD_Flag(int x, int y);
void Draw_Active_NAD_Flag_at(int x, int y);

// Program name of the environment's national-annex editor, looked up in EXEC.
constexpr const char *NAD_EDITOR_PROGRAM = "NADEDIT";

// Test support: the number of warnings shown so far, and a reset of the module state (centres,
// pending pick, colours, the counter).
int NAD_Missing_Set_Warning_Count();
void NAD_Selection_Reset();
