#pragma once
// The project input file "<id>_<nn>.inp": the persistent form of the project data. Written always
// in the current format (version 14); files of the versions 0 to 13 are read with the values
// that their version does not carry left as they were.
//
// The file is text in the Windows 8-bit code page (Windows-1252), one value list or one whole
// text per line, fields separated by one blank, lines ending in CR LF (LF alone is accepted).
// Reals are written as the toolkit's text stream writes them by default: 6 significant digits.

#include "floor/deck61_data.h"

#include <QByteArray>

enum {
    INP_VERSION = 14,
    // Larger span, load, support or layer counts, or negative ones, mark a damaged file.
    INP_MAX_ANZAHL = 1000,
    // Longer files are not read (a real project file is far smaller).
    INP_MAX_BYTES = 16 * 1024 * 1024,
};

// The bytes of the input file for the data d, in the current format.
QByteArray Inp_Datei_Schreiben(const DECK61_Werte &d);

// Reads the bytes of an input file into d. Missing lines read as empty texts and lines with the
// wrong number of fields leave their members as they are, so a truncated file still gives what
// it holds: 0. A file with an impossible count (negative, or above INP_MAX_ANZAHL) or larger than
// INP_MAX_BYTES is damaged: 1, and d is left exactly as it was.
int Inp_Datei_Lesen(const QByteArray &bytes, DECK61_Werte *d);

// The main window saves its fonts and colours together with the project: it registers here the
// function that does it, and write_data calls it after a successful write. Null (the default)
// saves nothing; the floor library never calls the window directly.
void Set_Fonts_Colors_Saver(void (*saver)());
