#pragma once
// The modal helpers of the window library: in-place line editors, the menu runner, the
// special-character picker and the message and question boxes. Each runs its own wait on the
// input queue (wke_sheets.h), so a headless run with an empty script ends each of them at once.

// ---- in-place editors ------------------------------------------------------------------------

// How the last short edit ended: 13 Enter, 9 Tab, 328 Up, 336 Down (the value is taken; callers
// move on to another field), 0 when it was cancelled (Escape, close, break: the value stays) or
// ended by a press outside the field (the value is taken and the press is left for the sheet).
extern int LAST_SHEET_EDIT_KEY;

// Edits *value in a field at (x, y) (top left, 12 characters wide) showing it with the format
// (one double conversion; other formats show "%g"). Digits, sign, '.', ',' (read as '.'), 'e',
// Backspace, Delete, Left, Right, Home and End edit; a value that is no number (NaN or
// infinite) starts an empty field. Returns 1 when a new value was taken, 0 when the edit was
// cancelled or the text is not a number (the value stays). A field whose place lies farther
// than 2^24 pixels from the screen's origin is edited at that distance (off the screen).
int Short_Edit_Float(int x, int y, const char *format, double *value);
// Edits the text of a number field, starting from value, taking every character, so that a
// caller that checks the text can quote what was typed; a value that is no number starts an
// empty text, never "nan" or "inf". The buffer holds capacity bytes. Returns 1 when the edit was
// confirmed (buffer holds the text), 0 when it was cancelled.
int Short_Edit_Number_Text(int x, int y, double value, char *buffer, int capacity);
// Edits the text in buffer in a field of shown characters at (x, y). The buffer holds capacity
// bytes (terminator included); capacity 0 means the scroll-mode length + 1 when one was set
// with Set_Short_Edit_Text_Scrollmode, else shown + 1; no edit is longer than 100000 bytes. A
// longer text is cut. Returns 1 when taken, 0 when cancelled (the buffer keeps its old text).
int Short_Edit_Text(int x, int y, char *buffer, int shown, int capacity);
// The next Short_Edit_Text edits up to length characters in its shown field, scrolling.
void Set_Short_Edit_Text_Scrollmode(int length);

// ---- menus ------------------------------------------------------------------------------------

struct Menue_Table;
struct Menue_Entry {
    const char *text;
    int enabled;           // 1 selectable
    Menue_Table *submenu;  // null: none
    const char *key_text;  // " " when there is none
    int reserved;
    void (*function)();    // called when the entry is chosen; null: none
};
struct Menue_Table {
    int count;
    int width;  // longest entry text in characters (the menu is at least this wide)
    int flag;
    int reserved;
    int flag2;
    Menue_Entry *entries;
};
// Shows the menu at the pointer, lets the user choose an entry (press, or Up/Down and Enter; an
// entry with a submenu opens it to its right) and calls the chosen entry's function after the
// menus have closed. Returns the chosen entry's number (from 1, at the level where it was
// chosen), 0 when nothing was chosen (Escape, a press outside, close, break), -1 for a table
// without entries (null, count <= 0 or above 1000, null entry array) or submenus nested deeper
// than 8.
int Menue_Manager(Menue_Table *table);

// A grid of the special characters of code page 850 (bytes 128..255) at (x, y), moved into the
// screen where it would leave it; returns the chosen byte, -1 when cancelled.
int Get_UserSelected_SpecialCharacter(int x, int y);

// ---- message and question boxes -----------------------------------------------------------------

// A box is collected with Init_Message, Set_Message_Title, Fill_Message (one line each, code
// page 850, at most 64 lines of 400 bytes) and Set_Message_Symbol (0 none, 1 information, 2
// warning, 3 error, 4 question), then shown. In the program (a presenter is installed) it is a
// QMessageBox; without one the answer comes from the script (WKE_Script_Answer), else the
// default.
void Init_Message();
void Set_Message_Title(const char *title);
void Fill_Message(const char *line);
void Set_Message_Symbol(int symbol, int a, int b, int c);
// Shows the box with one OK button and waits; returns 1.
int Draw_Message();
// Shows the box without waiting (the caller removes it with Quit_Message).
void Show_Message();
void Quit_Message();
// Shows the box as a question with Ja and Nein; the default (non-zero: Ja) is the answer of
// Enter. Returns 1 for yes, 0 for no.
int Answer_is_Yes(int default_answer);
// Test support: the lines and title of the last box shown, and whether one is shown now.
const char *WKE_Last_Message_Title();
int WKE_Last_Message_Line_Count();
const char *WKE_Last_Message_Line(int index);
int WKE_Message_Shown();
