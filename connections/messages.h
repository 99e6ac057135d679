#pragma once
// Texts of the error and note codes of the connection design routines, and the two note lists
// that those routines fill while one connection is verified.
//
// The texts depend on the rules in force: the older national timber rules while no
// national-annex EC5 record is loaded (EC5_NAD_Parameters null), the Eurocode texts with the
// record loaded. Each function writes into its own 1024-byte buffer and returns it; the text
// stays valid until the next call of the same function. Code 0 gives a null pointer; a code
// without text in the current state (also a negative or unknown code) gives a single blank.

// Error text in code page 850.
const char *Get_Connection_Error_Text(int code);
// Note text in code page 850.
const char *Get_Connection_Note_Text(int code);
// Note text in Windows-1252.
const char *Get_Connection_Note_Text_1252(int code);

// One list of note codes appended during a verification.
constexpr int CONNECTION_NOTE_LIST_MAX = 500;
struct Connection_Note_List {
    int code[CONNECTION_NOTE_LIST_MAX];
    int count;
};

// The two lists (0: design notes, 1: penetration remarks). Module state; the programs that print
// a verification read them.
extern Connection_Note_List Connection_Note_Lists[2];

// Appends a code to list 0 or 1; a full list (500 codes) drops it, as does an unknown list.
void Append_Connection_Note(int list, int code);
// Sets both counters to 0 (start of a verification).
void Reset_Connection_Notes();
