#pragma once
// The program's version file: its first line names the version that the output list prints.

// First line of "<EXEC>/<program>/VERSION" without its line end; every "<" in a later line
// puts the two characters after it over the last two characters of that text (later marks
// win). Static buffer, overwritten by the next call; null when EXEC is unset or the file
// cannot be read.
const char *Read_Program_Version_File(const char *program);
