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
#include <QString>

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
// it holds: 0. A file is damaged (1, and d is left exactly as it was) when its first line is not
// a version from 0 to INP_VERSION (an empty file, zero bytes, binary data), when a count that is
// there is no plain number or an impossible one (negative, above INP_MAX_ANZAHL, beyond the int
// range), or when it is larger than INP_MAX_BYTES. Lines ending in CR alone are read as lines; a
// file beginning with the UTF-8 byte-order mark is read as UTF-8 (its texts converted), and
// refused when it is not valid UTF-8.
int Inp_Datei_Lesen(const QByteArray &bytes, DECK61_Werte *d);

// A damaged project file is never lost: when read_data finds the file damaged (result 1 for a
// file that exists), it keeps a copy of it beside it, "<name>.defekt" (or "<name>.defekt2" ...
// "<name>.defekt99" when that name holds other bytes; a copy with the same bytes is used again),
// before anything can be saved over it. write_data does not replace a damaged file while no copy
// of it exists.
// True when the last read_data found the file damaged (not merely missing or unreadable).
bool Letzte_Datei_Defekt();
// The path of the copy that the last read_data kept of a damaged file (as given in inp_datei,
// plus the suffix); empty when the file was not damaged or no copy could be made.
QString Letzte_Defekte_Kopie();

// The main window saves its fonts and colours together with the project: it registers here the
// function that does it, and write_data calls it after a successful write. Null (the default)
// saves nothing; the floor library never calls the window directly.
void Set_Fonts_Colors_Saver(void (*saver)());
