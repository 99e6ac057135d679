#pragma once
// Base-relative and temporary files.
//
// A process-wide base path is put in front of file names: the joined name is the base path
// immediately followed by the name (no separator is inserted, so a base path naming a directory
// ends with "/"). Joined names longer than 260 characters are failures, never cut and used.
// Nothing in this program sets the base path, so every base-relative name is the name itself,
// relative to the working directory.
//
// Temporary files live in the environment's "TEMP" directory. Their names are created together
// with the file (mkstemp), so no other process can take a name between its choice and its use.
// Up to five temporary files are open at once; each is deleted when it is closed.
//
// Module state, not reentrant.

#include <cstdio>

constexpr int kBase_Name_Max = 260;

// Stores the first 260 characters of path (the empty text for null) and derives the base
// directory: the path cut at its last "/" (or "\"), else after a colon, else the working
// directory. Returns the stored base path.
const char *Set_Base_Path(const char *path);
const char *Get_Base_Path();
const char *Get_Base_Dir();

// The joined name into dst of size bytes; dst when it fits in size - 1 characters, otherwise
// null with dst holding the first size - 1 characters. Null dst (or size < 1): null.
char *Make_Base_Name(char *dst, const char *name, int size);
// The joined name in a static buffer that the next call overwrites; null when it is longer than
// 260 characters.
const char *Base_Name_Static(const char *name);

// fopen of the joined name; null when it is over-long or the open fails. A reading mode opens
// through WKE_Open_Regular (only a regular file; no link of another user followed).
FILE *Open_Base_File(const char *name, const char *mode);
// 1 when the joined name exists, else 0 (also for an over-long name).
int Base_File_Exists(const char *name);
// 0 when the joined name was removed, 1 otherwise.
int Remove_Base_File(const char *name);
// WKECopyFile of the joined names (flag non-zero: an existing target is not replaced); 1 on
// success, 0 otherwise.
int Copy_Base_File(const char *source, const char *target, int flag);
// Renames joined old to joined new (replacing new); 1 on success, 0 otherwise.
int Rename_Base_File(const char *old_name, const char *new_name);
// Removes every file matching the joined pattern ("*" and "?" in its name part, letter case
// ignored); returns the number of files it tried to remove, -1 when the pattern is over-long.
// A symbolic link at a matching name is removed itself, never followed; folders are left.
int Remove_Base_Files(const char *pattern);

// Creates a new empty file of a unique name in the "TEMP" directory and writes its name into
// dst (at least 261 bytes). The file stays, so the name stays reserved: the caller opens it
// (and overwrites it) and removes it when done. Returns dst; null when dst is null or no file
// could be created (dst is then the empty text).
char *Make_Temp_Name(char *dst);
// Opens a new temporary file in the first free of five slots; null when all are busy or no file
// could be created.
FILE *Open_Temp_File(const char *mode);
// Closes a stream of Open_Temp_File, frees its slot and deletes its file; 1 when the close
// succeeded, 0 for a stream in no slot (and for null).
int Close_Temp_File(FILE *stream);

// Reads one whole line (the next call reads the next line) and from it up to n numbers, each a
// token of "%lf"; at the first token that is no number the remaining values become 0, and a
// token that only begins with a number ("2,5") gives that number and ends the values. A null
// file, no line, or a line beyond a mebibyte (read to its end): all n values 0 and the
// result 0; otherwise 1.
int Read_Doubles_Line(FILE *file, double *values, int n);
// The same with "%i" integers (decimal, 0x hexadecimal, 0 octal); a number beyond the int
// range is no number.
int Read_Ints_Line(FILE *file, int *values, int n);
// Reads up to n values with " %lf" (" %i") from the stream; the values not read become 0.
// Returns the number read; 0 for null arguments or n < 1.
int Scan_Doubles(FILE *stream, double *values, int n);
int Scan_Ints(FILE *stream, int *values, int n);

// Test support: no base path, every temporary slot closed (and its file deleted).
void Base_File_Reset();
