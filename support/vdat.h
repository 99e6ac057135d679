#pragma once
// Versioned data files: a text of whitespace-separated tokens that begins with a data version,
// in which every structure opens with its own structure version and every field exists since a
// version. A reader of a newer program gives each field that an older file cannot contain its
// default; a reader of an older program refuses newer data with "Alte Programmversion -> kann
// Daten nicht lesen!".
//
// Format (8-bit text, code page 850): every byte below "!" is white space; "#" where a token
// would begin starts a comment to the end of the line. Field tokens by type letter:
//   c  one character                 d  a double (" %e ", or the digits
//                                       that read back exactly)   i  an int (" %d ")
//   s  one non-empty token           t  a text, blanks coded as 0x8C, the empty text as the
//                                       marker "!\xA7$%&/()=?" (Windows-1252 bytes)
// A blob is its length, one blank, the raw bytes and a line end.
//
// A reader takes the file only as the writers write it: a d field is the writer's text of the
// value read (" %e " where its seven digits read back exactly, else the shortest digits that do),
// an i field " %d " (no "+", no leading zero), a c field one byte with white space behind it; every
// token stands as " token ", two blanks between two on a line, a blank and a line end (LF or CR LF)
// behind the last of a line, a blank before the first, a comment on a line of its own or behind a
// version. White space of another form is a damaged byte (a sign or digit turned into a blank, a
// blank turned into a byte that joins its token), and the field behind it fails to read.
//
// Texts of s and t fields hold at most 254 characters. A field that cannot be written so that
// it reads back as the same one token (an empty s text, a byte below "!" in an s text, a first
// character "#", a c field below "!" or "#") is refused with result 1 instead of writing a file
// whose later fields would shift; so is a t text that would read back as another text (one
// holding the code byte 0x8C, the empty-text marker itself, or a text of one blank).
//
// Module state (one input and one output stream, a stack of 20 versions): one file at a time
// per direction, single-threaded. The caller opens and closes the streams; VDat_Write_File
// replaces a file only when every write succeeded.

#include <cstdio>

constexpr int VDat_Text_Max = 254;                 // characters of an s or t field
constexpr int VDat_Text_Size = VDat_Text_Max + 1;  // bytes of a destination buffer
constexpr int VDat_Stack_Size = 20;                // data version and up to 19 open structures

// ---- reading (every reader first skips white space and comments) ---------------------------

// A version token has the form the writers give it: digits, a point and at least one digit (a
// leading minus allowed); "1" or "1." is refused as no version.
// input := stream, depth := 0, element 0 := the version read. 1 when no number could be read
// (also for a null stream), -1 when it is -1, 2 when it is greater than the program's or the
// program's version is no number (with the message in mode 0), else 0.
int VDat_Read_Data_Version(FILE *stream, double program_version);
// Pushes the structure version read. 1 when none could be read (a number field is its whole
// token) or 19 structures are open
// already (nothing pushed), 2 when it is greater than the program's or the program's version is
// no number (message in mode 0; the version stays pushed), else 0.
int VDat_Read_Struct_Version(double program_version);
// Pops the top structure (never below the data version); returns the new depth.
int VDat_End_Struct();
double VDat_Get_Version();
// A version that is no finite number is ignored: the top version stays as it was.
void VDat_Set_Version(double version);

// When since is greater than the top version: the default of the type, nothing read (c: 0, d:
// def, i: def rounded half away from zero, s and t: the empty text). Else the token is read into
// dest (c: char, d: double, i: int, s and t: a buffer of size bytes). 0 on success; 1 when the
// token cannot be read, is longer than the buffer holds, or the type is unknown, and, with nothing
// read or stored, when since is NaN (no field can be judged present) or the default a d or i
// field would take is no number (d: not finite; i: NaN, infinite or rounding beyond the int
// range).
int VDat_Read_Field(void *dest, char type, double since, double def, int size = VDat_Text_Size);
// As VDat_Read_Field into a scratch buffer of 316 bytes.
int VDat_Skip_Field_Since(char type, double since);
int VDat_Skip_Field(char type);
// When top - since rounded at 2 decimals is not negative, a t field is read (1 when it cannot
// be); otherwise the default (null: empty) is copied, cut to the buffer. 0 otherwise. A since
// that is NaN: 1, nothing read, dest empty.
int VDat_Read_Text_Since(char *dest, double since, const char *def, int size = VDat_Text_Size);
// Releases *text; when present (as for VDat_Read_Text_Since) reads a blob into a new block of
// length + 1 bytes (null for a length of 0 or less), else *text := a copy of def or null.
// 0 on success; 1 when the length or the bytes cannot be read (a length beyond the data left in
// the file included), no input stream is set or since is NaN (nothing read); *text is null then.
int VDat_Read_Blob(char **text, double since, const char *def);
// The end of a record's line behind its last field, as the writer's VDat_Write_Newline puts it:
// the field's closing blank and a line end (LF or CR LF). 0 when it is there, else 1 (a line that
// holds more fields than the record read, or a damaged line end that joined the next line).
int VDat_Read_Line_End();
// The int read, or 1 when none could be read.
int VDat_Read_Int();
// since > top: def rounded half away from zero, nothing read; else VDat_Read_Int. 1 with nothing
// read when since is NaN, or when the default is NaN, infinite or rounds beyond the int range.
int VDat_Read_Int_Since(double since, double def);
// In place 0x8C -> blank; a text that is then one blank becomes empty. Returns the length after
// the first step.
int VDat_Decode_Text(char *text);
long VDat_Tell();
// fseek to offset from the start of the input: 0 on success, -1 without an input stream or for
// an offset the stream refuses (a negative one). An offset beyond the end is no failure here;
// the next read there fails as at the end of the data.
int VDat_Seek(long offset);
FILE *VDat_Input_File();
FILE *VDat_Output_File();

// ---- writing (0 on success, 1 when a write fails or the field is refused) ------------------

// A version is written " %lf"; one that is not finite or whose text is longer than the 64
// characters a reader takes as a version is refused with 1 and nothing written.
int VDat_Write_Data_Version(FILE *stream, double version);
int VDat_Write_Struct_Version(double version);
// "# text\n"; line ends in the text become blanks and it is cut to 296 characters, so that the
// reader takes all of it for the comment.
int VDat_Write_Comment(const char *text);
int VDat_Write_Field(const void *value, char type);
// c "*", d -1.0, i 0, s and t "***".
int VDat_Write_Default(char type);
// Writes a line end; returns the result of the formatted write (1 on success).
int VDat_Write_Newline();
// The blob of *text (length 0 for null). 1 without an output stream or when a byte cannot be
// written.
int VDat_Write_Blob(char *const *text);
// In place: the empty text becomes one blank (the buffer must hold 2 bytes), then every blank
// becomes 0x8C. Returns the length.
int VDat_Code_Text(char *text);

// Writes path through a temporary file beside it: write_fn receives the stream and returns 0 on
// success; only then, and when every write and the close succeeded, the temporary file replaces
// path. Otherwise path stays as it was. 0 on success, 1 on failure (also when the file's lock
// cannot be taken). The lock of path (WKE_Lock_Path) is held from before write_fn to the rename:
// a write_fn that reads the file as it stands and writes it back changed is one writer at a time,
// and another program's change made with the same lock is never written over.
int VDat_Write_File(const char *path, int (*write_fn)(FILE *stream));

// Test support: no streams, an empty stack.
void VDat_Reset();
