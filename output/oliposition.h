#pragma once
// The component's position header (number and name) for the output list's page headers.

// Reads a position file: three lines (title, number, name) or one line "number:name".
// Returns 0 when number and name were read, 1 when the file is missing or too short.
int Read_Position_File(const char *path);

// Reads the position file named by the first four characters of id and the module's suffix.
int Read_Position_File_by_Id(const char *id);

const char *Oli_Position_Number();  // at most 6 characters
const char *Oli_Position_Name();    // at most 50 characters

// Test support: empty number, name and suffix.
void Oli_Position_Reset();
