#pragma once
// Trace switch of the national-annex module and the header search inside the old combined
// set file.

#include <cstdio>

// While non-zero, the national-annex module reports on standard output what it loads. Nothing in
// the program sets it; it is 0 at start.
extern int NAD_Trace;

// Sets the trace switch back to its start value (for tests).
void NAD_Trace_Reset();

// Results of Seek_NAD_Block_Header.
constexpr int NAD_SEEK_EOF = 0;    // neither header nor stop tag before the end of the stream
constexpr int NAD_SEEK_FOUND = 1;  // header found; the stream stands after its line
constexpr int NAD_SEEK_STOP = 2;   // stop tag met first; the stream stands where it stood

// Reads lines from the current position until one begins with `header` (result 1, the stream
// then stands after that line, and when `version` is given and a number follows the header text,
// it is stored there), one begins with `stop_tag` (result 2) or the stream ends (result 0). With
// results 0 and 2 the stream is put back where it stood at the call. A null or empty stop tag
// never matches. Lines may end with LF or CR LF and may be of any length.
int Seek_NAD_Block_Header(FILE *fp, const char *header, const char *stop_tag, int *version);
