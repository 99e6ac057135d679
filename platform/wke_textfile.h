#pragma once
// Files in the text mode of the desktop environment's system: every line feed written becomes
// CR LF on disk, so that files stay exchangeable byte for byte. Reading returns the bytes as
// they are on disk (every reader accepts LF and CR LF).

#include <cstdio>

// Like fopen; for a writing mode without "b" ("w", "a", "w+", ...) the stream turns each line
// feed into CR LF. A reading mode ("r", "rb") opens through WKE_Open_Regular: only a regular
// file, no link of another user followed, the file opened the one judged. Null when the file
// cannot be opened.
FILE *WKEOpenTextFile(const char *path, const char *mode);
