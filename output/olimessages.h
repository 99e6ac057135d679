#pragma once
// Message lists: a temporary file of error lines that is shown as a table sheet ("Fehler-
// meldungen") or copied into an output list, and the block that states that a verification
// cannot be carried out.
//
// A message list starts "#SHOWTABLE", "0 0 0", "0 0 -1 -1" and holds one line " text" per
// message; it is closed with "#END_OF_TEXT" where it is shown or copied. Module state: the once-flags of the
// table colours and of the sheet's window record.

#include <cstdio>

// Once per process: the table sheet's two row backgrounds become the palette colour nearest to
// RGB (240, 240, 240) and its button face the button colour. Returns the result of setting them
// (0 when the colours could not be got), and 1 on every later call.
int OliTable_SetColours();

// Opens a new list for name relative to the base path, for writing and reading, and writes the
// head of the table. The stream, or null. The list is written beside the name and takes it only
// when std::fclose has written it whole (fclose gives EOF otherwise, and a list that stood at
// the name before stays as it was); a symbolic link at the name is replaced, never written
// through.
FILE *Create_Message_List(const char *name);
// Writes " text\n" when the list is open (a null text counts as empty); returns value, so that a
// caller can report and return in one statement.
int Add_Message_Line(FILE *file, int value, const char *text);
// Shows the table, closed with "#END_OF_TEXT", modally as "Fehlermeldungen"; the file stays as it
// was, open at its end: lines added later belong to the same table and are shown (or copied)
// with the earlier ones. Nothing for a null file.
void Show_Message_List(FILE *file);
// Copies every line of from (from its start; a CR LF line end is copied as the line feed the
// text stream writes) to to, then "#END_OF_TEXT". 1 when either is null, else 0.
int Copy_Message_List(FILE *to, FILE *from);
// " <bold>Der Nachweis kann nicht gef\x81hrt werden ==><reset>" and "#END_OF_TEXT"; with from, its
// lines and "#END_OF_TEXT" again. 1 without to, else 0.
int Write_Not_Verifiable_Block(FILE *to, FILE *from);

// Test support: both once-flags back to their start.
void Oli_Messages_Reset();
