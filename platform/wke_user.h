#pragma once
// Services of the desktop environment that the dialog toolkit reaches beside the screen:
// per-user strings, the current object's names, the clipboard and a pause.

// Reads the per-user string of key into buffer (at most size - 1 bytes, always terminated).
// The strings live in the settings file "wke_user.ini" of DRAM, section "User" (platform/wke_ini.h),
// read only from a regular file of at most 1 MiB: a pipe or folder in its place is never waited
// for. Returns 1 when the key holds a text, 0 otherwise (the buffer is then the empty text): also
// for a file that cannot be read and for an entry that is no text (a list, a stored value of
// another type, which is never decoded); a null key or buffer, or a size below 1, gives 0 and
// leaves the buffer alone.
int WKEGetUserString(const char *key, char *buffer, int size);
// Writes a per-user string through a replacement of the file (platform/wke_files.h), keeping every
// other line; no lock is taken. 0 on success; non-zero, with the file left as it is, when the file
// cannot be read (a pipe, a folder, a file over 1 MiB) or is write-protected, or the write fails.
int WKESetUserString(const char *key, const char *value);

// The current object as the environment started the program: its base name (the component
// identifier of the command line), its object number (the file number), the file-name stem
// "%s_%02d", the suffix, the program's name, its program string and version. Texts are null
// until the start-up values are given (the version stays null when none is given).
void Set_CurOb_Start_Values(const char *basicname, int object_id, const char *programname,
                            const char *versionstring);
int CurOb_Object_Id();
const char *CurOb_Filername();
const char *CurOb_Basicname();
const char *CurOb_Suffixname();
const char *CurOb_Programname();
const char *CurOb_Programstring();
const char *CurOb_Versionstring();

// The clipboard's text in code page 850 (characters without a byte become '?'): at most
// size - 1 bytes, terminated; returns the number of bytes, 0 when the clipboard has no text
// or no application object exists, -1 for a null buffer or size below 1.
int WKEGetClipboardText(char *buffer, int size);
// Puts a code page 850 text on the clipboard; null clears it.
void WKESetClipboardText(const char *text);

// Waits ms milliseconds (negative counts 0, at most one minute); on the GUI thread events are
// handled meanwhile.
void WKESleep(int ms);

// Test support: forgets the start-up values.
void WKE_User_Reset();
