#pragma once
// A national-annex parameter set and its file (".NAD"): the header line with the flag picture
// index, name and national-annex flag, then one tagged block per Eurocode part. Loading a set by
// number or name, saving and deleting user sets, and the one-time migration of the old combined
// set file into single set files.

#include "nad/nadec0.h"
#include "nad/nadec1.h"
#include "nad/nadec2.h"
#include "nad/nadec3.h"
#include "nad/nadec5.h"
#include "nad/nadec69.h"

#include <cstdio>
#include <string>

struct NAD_Parameter_Set {
    int flag_index;      // flag picture index; -1 = never filled, 19 after a reset
    int user_defined;    // 1 loaded from the user's set directory, 0 built-in
    int national_annex;  // 0 recommended values, 1 national values
    char name[28];       // the set's own name as stored in its file
    NAD_EC0_Parameters ec0;
    NAD_EC1_Tables ec1;
    NAD_EC2_Parameters ec2;
    NAD_EC3_Parameters ec3;
    NAD_EC5_Parameters ec5;
    NAD_EC6_Parameters ec6;
    NAD_EC9_Parameters ec9;
};

// Highest user set number that the list and the loader accept.
constexpr int NAD_USER_SET_MAX = 298;

// Header values and part defaults of a reset (flag 19, "EC-Standard"); the wind and snow tables
// are emptied and refilled from the shipped values (their layout is not read here).
void Reset_NAD_Parameter_Set(NAD_Parameter_Set *set);

// The values of a set's annex in every part but the wind and snow tables (which stay as they
// are): the recommended values of the Eurocodes for national 0, the German national annex's
// otherwise, each part with its national flag. The header stays.
void Init_NAD_Annex_Parts(NAD_Parameter_Set *set, int national);

void Write_NAD_File(FILE *fp, const NAD_Parameter_Set *set);
// 1 when the file read whole, 0 otherwise (nothing changed). A file reads whole when its first
// line is "NAD/Version 1" (the one file version every writer of this program wrote; another
// number is refused), the next line that is not blank its head (flag, name of at
// most 27 characters between 0xAE and 0xAF, national flag, and nothing more), and every further
// line that is not blank is a tag line that holds its tag alone ("#EC0", "#EC2", "#EC3", "#EC5",
// "#EC6", "#EC9", each at most once) or a line of the block that follows it, every field of it
// wholly a number; a block of the data version this program writes must say, line by line and
// field by field, exactly the values its reader took (its writer's layout). Anything else (a
// block that stops at a value that is no number, a line end inside a line, two lines joined, text
// after a block's last value) makes the file damaged.
int Read_NAD_File(FILE *fp, NAD_Parameter_Set *set);
// File number n > 0: user set DRAM/NADS/<n>.NAD; 0: built-in set DATA/NAD/<load_name>.NAD.
// 1 loaded, 0 not loaded (missing, no header, cut short, a block that does not read whole, a
// block missing: the program writes and ships every set with all of them).
// A value that is no finite number or lies outside what its parameter can be (nad/nadranges.h)
// is not used: it takes the value of the set's own annex (Init_NAD_Annex_Parts by the set's
// national flag), and a warning names the file and each such value.
// A set file that does not read whole is named in a warning with the line and what is wrong there.
int Load_NAD(int file_number, const char *load_name, NAD_Parameter_Set *set);
// Load_NAD with the bytes of the set file at hand (a caller that holds them, such as a check that
// replays damaged copies): the same reading, the same tables and checks, the same messages.
int Load_NAD_Text(int file_number, const char *load_name, const std::string &text, NAD_Parameter_Set *set);
// Writes user set n (through a temporary file) and its wind and snow tables (its block of the
// user values file), or deletes the set file for a null set. A set deleted, or saved under
// another name than its file held, takes the block of its old name out of the user values file,
// unless another user set holds that name too. 0 on success, 1 on failure (DRAM unset, bad
// number, a name that fills its field without an end, a file not written or not deleted; a
// message names it).
int Save_User_NAD(int file_number, const NAD_Parameter_Set *set);
// One-time migration of DRAM/NADs-EC2.DEF into DRAM/NADS/<n>.NAD. The directory appears only
// when every set was written, so a failed run is repeated at the next start and never leaves
// part of the user's sets behind. A set takes the national-annex flag of its EN 1995 block (else
// of its EN 1992 block), and every part the old set does not hold takes the values of that
// annex (Init_NAD_Annex_Parts); a set whose block is there but does not read whole is not taken
// over, and a warning names it and the block (its number stays unused); so is a set whose name is
// longer than the 27 characters a set holds. A run that finds the set folder made by another run
// at the same moment when it is done ends without an error.
void Safeguard_Proper_Version();
// The EC2 part of the built-in set "Deutschland" (built-in national values, then the shipped
// file over them).
void Init_NAD_EC2_Deutschland(NAD_EC2_Parameters *p);

// Paths of the set files ("" when the directory value is unset or the number is out of range).
std::string NAD_User_Set_Path(int file_number);
std::string NAD_User_Set_Directory();
std::string NAD_Builtin_Set_Path(const char *load_name);

// Test support: forgets the scratch sets.
void NAD_File_Reset();
