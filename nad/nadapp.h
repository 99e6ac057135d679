#pragma once
// Program registrations of the national-annex sets: which Eurocode parts and which parameter
// groups concern each program of the environment, from the files "APP<nnnn>.DEF" in the
// subdirectories of the program root EXEC, and the selection of the running program's entry.

#include <string>

struct NAD_Application {
    std::string name;            // from "#NAME", else the directory name; upper case
    std::string service;         // from "#SERVICE" or "#GROUP", else "Bauteil"
    std::string part_masks[10];  // per Eurocode part a mask word; empty = none given
    int part_mask;               // bit i: Eurocode part i concerns the program
    int application_number;      // the number in the file name
    int masks_given;             // 1 when the file listed mask words
};

constexpr int NAD_APPLICATION_MAX = 300;
// Part mask when no registration is selected: parts 0, 1, 2, 3, 5, 6 and 9.
constexpr int NAD_DEFAULT_PART_MASK = 623;

// Scans the registrations once per run (nothing when EXEC is unset; the scan then stays pending).
void Scan_NAD_Applications();
// The running program's application number when registered, else 0 (cached).
int Select_NAD_Application();
// 1 when parameter group `position` of Eurocode part `part` is relevant for the selection.
int NAD_Parameter_Relevant(unsigned part, int position);
// The selected entry's masks_given, 1 when nothing is selected.
int NAD_Application_Has_Masks();

// Module state, for the sheets and tests.
int NAD_Application_Count();
const NAD_Application *NAD_Application_Entry(int index);  // null outside 0 .. count - 1
int NAD_Selected_Application_Index();
int NAD_Application_Selected();
int NAD_Selected_Part_Mask();
int NAD_Show_All_Rules();
void Set_NAD_Show_All_Rules(int show_all);

// Back to the state at program start (for tests).
void NAD_Applications_Reset();
