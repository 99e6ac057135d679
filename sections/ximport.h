#pragma once
// Sections imported from the sibling cross-section program: one process-wide list with reference
// counts (several members may share one section) and its section store, a component file with
// the extension ".GRQ" by default. The section text is the exchange file as the sibling program
// wrote it. Module state, not reentrant.

struct Imported_Section {
    int type_mask;    // 1 thin-walled (nodes and lines), 2 thick-walled (polygons), 0 unreadable
    int text_length;  // bytes of text including its terminator; 0 without text
    int ref_count;
    int output_flag;
    char name[28];    // 24 characters and a terminator
    char *text;
    Imported_Section *prev, *next;
};

Imported_Section *New_Imported_Section();
Imported_Section *Copy_Imported_Section(const Imported_Section *source);
void Free_Imported_Section(Imported_Section *section);
// A section that cannot be read, in its place: type 0, no name, no text.
void Empty_Imported_Section(Imported_Section *section);
void Purge_Imported_Sections();
// The section with n references more (fewer for n below 0; any amount); null, the count
// unchanged, where the count would leave the int.
Imported_Section *Add_Section_References(Imported_Section *section, int n);
// 0 equal (type, length, name, text bytes), 1 otherwise.
int Compare_Imported_Sections(const Imported_Section *a, const Imported_Section *b);
// Merges the section into the first identical one of the list (its ref count added there) and
// returns the survivor.
Imported_Section *Merge_Imported_Section(Imported_Section *section);
int Get_Section_Type(const Imported_Section *section);
const char *Get_Section_Name(const Imported_Section *section);
// The name as the store and the exchange file hold it: cut or padded with blanks to 24 bytes, and
// every byte that would end the quoted name or its line early (control bytes, 0xAE, 0xAF) a blank.
// A null name gives 24 blanks.
void Clean_Section_Name(const char *name, char out[25]);
int Imported_Section_Position(const Imported_Section *section);
Imported_Section *Imported_Section_At(int position);
int Count_Imported_Sections();
Imported_Section *Clear_Section_Output_Flags();
Imported_Section *Mark_Section_For_Output(Imported_Section *section);

// The store's file name: the base path, the number when it is 0 or more, the extension.
const char *Imported_Sections_File_Name(int number);
// Writes the store (an empty list deletes it). 0 written or deleted, 1 the file could not be
// written (after the message box). The store's lock (WKE_Lock_Path) is held from the read that
// compares the store with what this process last loaded or saved to the rename: a store that
// another program saved meanwhile is kept beside it as "<store>.andere" (or ".andere2" ...
// ".andere99") and named in a message before it is replaced; where no copy can be made, nothing is
// written and the message says so.
int Save_Imported_Sections(int number);
// Replaces the list by the store's sections; 0. Every tagged section of the store is read; one
// whose head cannot be read (or names a type other than 0, 1, 2) stays in the list emptied (type
// 0, blank name, no text) so that the
// others keep their places, and a damaged store is named in a message box. A store that is not
// exactly as the save writes it (first line, tag lines, head lines, each text its stored length
// and its line end, nothing after the last text) is damaged. A stored text that does not read whole
// as an exchange file (Section_Text_Is_Whole) is damage in the store: its section stays in the
// list emptied, as an unreadable answer leaves one.
int Load_Imported_Sections(int number);
void Set_GRQ_Extension(const char *extension);
