#pragma once
// Wind and snow tables of a national-annex parameter set. The table layout (titles, sizes) comes
// from the layout file shipped with the program; the values come from a values file in which each
// set has a block under its name (the shipped file, or the user's own one for user sets).

#include <cstdio>
#include <string>

struct WKE_Replacement;

// One table; allocated by the layout reader and owned by its part.
struct WUSL_Table {
    char *title1;    // first title line of the layout file
    char *title2;    // second title line
    char *name;      // table name from the values file; "benutzerdefiniert, editierbar" after a copy
    char *token;     // the word that ends the size line of the layout file
    int columns;
    int rows;
    int filled;      // 1 when values were read or copied
    int layout[8];   // the fifth and sixth are stored as differences to the first and second
    double *values;  // rows x columns, row by row: value of column c in row r at c + r * columns
};

struct NAD_EC1_Tables {
    int table_mode;          // 1 or 2: which of tables 8 and 9 is in force
    int data_flags[2];       // second and third number of the "~DATA" line
    int table_options[10];   // numbers of the "~TAB99" line
    WUSL_Table *tables[10];  // tables 1 to 10; null when the layout does not define one
};

// Largest table the layout file may define (rows and columns each); larger or non-positive sizes
// end the layout reading.
constexpr int WUSL_MAX_DIMENSION = 200;

// Reads the layout file (DATA/NAD/WUSL-Tabs.def) into the part: returns the number of tables set
// up, 0 when the file is missing (the part then stays unchanged).
int Read_WUSL_Table_Layout(NAD_EC1_Tables *t);
// The layout reading itself, from an open stream: the tables found are set up (a table whose
// sizes or position differences are out of range ends the reading); their number.
int Read_WUSL_Table_Layout_From(FILE *fp, NAD_EC1_Tables *t);
// Defaults: every table emptied, data_flags 2 and 2, then the block "EC-Standardparameter" of the
// shipped values file. Returns the result of that block read.
int Init_NAD_EC1(NAD_EC1_Tables *t);
// Reads the block of the named set from the user values file (file number other than 0) or the
// shipped one. 0 when the file was read, 1 when it cannot be opened or closed, 2 when it is
// damaged (see Read_WUSL_NAD_Block_Whole; nothing is read then).
int Load_WUSL_NAD(int file_number, const char *set_name, NAD_EC1_Tables *t);
// Whether the values file that Load_WUSL_NAD reads for file_number reads whole with t's layout,
// without reading into t: 0 when it does, 1 when it cannot be read (missing), 2 when it is damaged,
// with its path and (see Read_WUSL_NAD_Block_Whole) the line that is not its writer's.
int Check_WUSL_Values(int file_number, const NAD_EC1_Tables *t, std::string *path, int *damaged_line);
// Reads every block of the values file whose name line is set_name, the whole line (a set never
// takes the tables of another whose name begins with its own), in file order, so that the last
// matching block decides a table. 0 after reading, 1 when the file does not open, 2 when it is
// damaged (nothing is read then).
int Read_WUSL_NAD_Block(const char *path, const char *set_name, NAD_EC1_Tables *t);
// The same, with the file read whole first: each of its blocks must be what the values file's
// writer writes for the values read from it (the tables' sizes taken from t's layout); 2 when it
// is not or the file is too large, nothing then read into t, and damaged_line (unless null) the
// first line (1-based; 0 for a file too large) that is not the writer's.
int Read_WUSL_NAD_Block_Whole(const char *path, const char *set_name, NAD_EC1_Tables *t, int *damaged_line);
// Reads the tables of one block from the stream, up to the end or the next "#NAD" line, which it
// leaves in the stream.
void Read_WUSL_Tables(FILE *fp, NAD_EC1_Tables *t);
// National flag non-zero: mode 2 and table 9 emptied; otherwise mode 1 and table 8 emptied.
void Select_WUSL_National_Tables(NAD_EC1_Tables *t, int national_annex);
// Writes the tables part of a block (from "~DATA" on).
void Write_WUSL_Tables(FILE *fp, const NAD_EC1_Tables *t);
// The writers of the user values file (DRAM/WUSL-NADs.def) write one at a time, also across
// programs: each holds an advisory lock on "WUSL-NADs.def.lock" beside it from reading the file
// to renaming its replacement over it, so that no save loses the block another wrote meanwhile.
// Writes the set's block into the user values file, appended or as the only
// block. 0 on success; 1 when DRAM is unset or the file cannot be written (the old file stays).
int Save_WUSL_NAD(int append, const char *set_name, const NAD_EC1_Tables *t);
// Writes the set's block into the user values file in place of every block under exactly that
// name, keeping the blocks of the other sets (the file is replaced through a temporary file). 0 on
// success; 1 when DRAM is unset or the file cannot be read or written (the old file stays).
int Save_WUSL_NAD_Block(const char *set_name, const NAD_EC1_Tables *t);
// In one rewrite of the user values file: drops every block under exactly drop_name (null: none)
// and, when set_name is given, writes the set's block in place of its own (a set renamed from
// drop_name to set_name, or deleted with set_name null). 0 on success, 1 otherwise (the old file
// stays).
int Replace_WUSL_NAD_Blocks(const char *drop_name, const char *set_name, const NAD_EC1_Tables *t);
// The user values file (DRAM/WUSL-NADs.def); empty without DRAM.
std::string WUSL_User_Values_Path();
// For a caller that saves a set file together with its block: it holds the values file's lock
// (WKE_File_Lock on WKE_Lock_Path(WUSL_User_Values_Path())) from before this call to the end of
// the save. Writes the new values file into r as Replace_WUSL_NAD_Blocks would, finished
// (WKE_Finish_Replacement) but not renamed: the caller commits or abandons it. *old receives the
// file's present content and *had whether there was one, to put back should the set file not take
// its place after all. 0 on success; 1 with errno of the step that failed (nothing is written).
int Prepare_WUSL_NAD_Blocks(const char *drop_name, const char *set_name, const NAD_EC1_Tables *t,
                            WKE_Replacement *r, std::string *old, bool *had);
// 1 when the user values file holds a block under exactly set_name, else 0.
int WUSL_User_Block_Present(const char *set_name);
// 1 when the parts differ (filled marks, values beyond 0.0001, options, data flags), else 0.
int Compare_WUSL_Tables(const NAD_EC1_Tables *a, const NAD_EC1_Tables *b);
// Copies filled tables of equal size (the name becomes "benutzerdefiniert, editierbar"), empties
// the others, copies options and data flags; table_mode stays.
void Copy_WUSL_Tables(NAD_EC1_Tables *dst, const NAD_EC1_Tables *src);
// Releases every table and clears the pointers.
void Free_WUSL_Tables(NAD_EC1_Tables *t);
