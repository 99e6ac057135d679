#pragma once
// The national-annex set in use: the list of selectable sets (two built-in sets and the user's
// own ones), the active name, activation, and the getters through which the rest of the system
// reaches a record of the active set. One active set per process.

#include "nad/nadfile.h"

#include <cstdio>

struct NAD_List_Entry {
    int file_number;  // 0 built-in, n >= 1 user set file n
    int flag_index;
    char *name;       // owned copy
};

constexpr int NAD_LIST_MAX = 300;

// Runs the set-file migration and rebuilds the list: "EC-Standardparameter", "Deutschland",
// then every user set file present, in ascending number (gaps do not hide later files).
void Read_NAD_List();
// Resolves the active name in the list (falling back to "Deutschland"), resets the active set
// and loads its file. 1 when the set's file was read, else 0. "EC-Standardparameter" whose file
// cannot be read stays active with the reset values (0; a damaged file is named); "Deutschland"
// whose file is missing or damaged takes the German annex's built-in values and tables, and a
// warning says so (0); a user set whose file cannot be read is replaced by "Deutschland" (0
// whether or not that loads); a name the list does not hold is replaced by "Deutschland" too, and
// the result is that of loading it.
int Activate_NAD();
const char *Get_Active_NAD_Name();
const char *Get_NAD_Display_Name();
int Get_Active_NAD_Flag_Index();

NAD_EC0_Parameters *Get_NAD_EC0_Parameters();
NAD_EC1_Tables *Get_NAD_EC1_Tables();
NAD_EC2_Parameters *Get_NAD_EC2_Parameters();
NAD_EC3_Parameters *Get_NAD_EC3_Parameters();
NAD_EC5_Parameters *Get_NAD_EC5_Parameters();
NAD_EC6_Parameters *Get_NAD_EC6_Parameters();
NAD_EC9_Parameters *Get_NAD_EC9_Parameters();
int Get_NAD_National_Annex_Flag();

// Loads the tables named "DIN 1055-(4+5)" of the shipped values file into the active set's EC1
// part (no activation first); the result of Load_WUSL_NAD.
int Load_EC1_Tables_DIN1055();
// Writes "\n\nACTIV_NADNAME\n" and the active name as a quoted text.
void Write_Active_NAD_to_Position(FILE *fp);
// Writes the active set to stem + "_EC2.NAD". 0 on success, 1 when it cannot be written.
int Export_Active_NAD(const char *stem);

// Module state for the sheets and tests.
int NAD_List_Count();
const NAD_List_Entry *NAD_List_Get(int index);  // null outside 0 .. count - 1
// Sets the active name (a copy; null clears it) without activating.
void Set_Active_NAD_Name(const char *name);
const char *Active_NAD_Name_or_Null();
NAD_Parameter_Set *Active_NAD_Set();

// Back to the state at program start (for tests): no list, no active name, set unfilled,
// layout pending; the registrations and scratch sets are forgotten as well.
void NAD_Module_Reset();
