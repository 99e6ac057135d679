#pragma once
// The project input file "<id>_<nn>.inp": the persistent form of the project data. Written always
// in the current format (version 14); files of the versions 0 to 13 are read with the values
// that their version does not carry left as they were.
//
// The file is text in the Windows 8-bit code page (Windows-1252; UTF-8 behind the byte-order
// mark where its Windows-1252 bytes would read as UTF-8), one value list or one whole text per
// line, fields separated by one blank, lines ending in CR LF. Reals are written as the
// toolkit's text stream writes them by default (6 significant digits) where that text reads back
// as the same value, and otherwise with the digits the value needs to read back exactly, so that
// a project saved and read again holds the very values it held.

#include "floor/deck61_data.h"

#include <QByteArray>
#include <QString>

enum {
    INP_VERSION = 14,
    // Larger span, load, support or layer counts, or negative ones, mark a damaged file. A file of
    // more spans than the calculation takes (MAX_FELDER_BERECHNUNG) is still read whole, as files
    // written before that limit are: the calculation refuses it with its message.
    INP_MAX_ANZAHL = 1000,
    // Longer files are not read (a real project file is far smaller).
    INP_MAX_BYTES = 16 * 1024 * 1024,
};

// The bytes of the input file for the data d, in the current format. A file whose Windows-1252
// texts the reader would take for UTF-8 (a text such as "Ã¤") is written as UTF-8 behind the
// byte-order mark. nicht_endlich, when given, receives the part of the project (as a user names
// it: "Auflager 2") holding a real that is no finite number, which no file can keep; empty when
// there is none.
QByteArray Inp_Datei_Schreiben(const DECK61_Werte &d, QString *nicht_endlich = nullptr);

// What the texts of d (the screed's, the loads' and the supports' names) hold that the file's
// code page cannot: a message that names the characters, which the file holds as "?", and where
// they stand; empty when every text is kept.
QString Inp_Ungespeicherte_Zeichen(const DECK61_Werte &d);

// Reads the bytes of an input file into d: 0. A file is damaged (1, and d is left exactly as it
// was) when anything in it is not what a writer of its version wrote: its first line is not a
// version from 0 to INP_VERSION (an empty file, zero bytes, binary data); a line has another
// number of fields than its version writes (an extra blank, a missing value; the few lines whose
// field count changed between writers take each count one of them wrote); a field is no number
// (a decimal comma, as a user types it by hand, is read as the decimal point, and "1.0" as 1; a
// number begins with a digit after its sign, so ",4" and ".4" are none, and no zero stands before
// a digit; an exponent only in the writer's own text for that value, "1.06667e+09", never "1e5"
// or "2e000"); a value that neither the form nor a check of the calculation names lies outside
// what it can be (a torsional stiffness beyond 0 to 100 %, a screed weight beyond 0 to
// 100 kN/m^2; spans, sections, moduli and masses are named where they are calculated, a value
// outside the form's fields, as the limit a of figure 7.2 beyond 0.5 to 4 mm/kN, where the project
// opens); a whole number has no zero before a digit either ("070"); a count is no
// plain number or an impossible one (negative, above INP_MAX_ANZAHL, beyond the int range); the
// file ends before a line its version carries, or its last line lacks its line end and holds
// fewer fields than its version writes (cut inside it); it holds a zero byte anywhere; or it is
// larger than INP_MAX_BYTES. A file of a version above INP_VERSION is refused as written by a
// newer version of the program. Line ends may be CR LF, LF, CR alone, CR CR LF or LF CR, mixed
// in one file. A file saved as UTF-8 by an editor is read as UTF-8 (its texts converted): with
// the byte-order mark (and refused when it is not valid UTF-8), or without it when it is valid
// UTF-8 beyond plain ASCII and holds no character that only Windows-1252 text forms as UTF-8
// (Windows-1252 "Maß–Kette" would be the NKo letter U+07D6: the scripts U+0530 to
// U+07FF and the control characters U+0080 to U+009F); the writer gives the mark to a file of its
// own that would otherwise read as UTF-8.
// rest, when given, receives the bytes after the last line read (empty for a damaged file);
// grund, when given, what makes the file damaged ("Zeile 7 ("220 0 5000  0"): 5 Werte statt
// 4"), empty for a sound file.
int Inp_Datei_Lesen(const QByteArray &bytes, DECK61_Werte *d, QByteArray *rest = nullptr,
                    QString *grund = nullptr);

// True when bytes after a file's last record hold more than blank lines: a save would drop them.
bool Inp_Rest_Ist_Inhalt(const QByteArray &rest);

// A damaged project file is never lost: when read_data finds the file damaged (result 1 for a
// file that exists), it keeps a copy of it beside it, "<name>.defekt" (or "<name>.defekt2" ...
// "<name>.defekt99" when that name holds other bytes; a copy with the same bytes is used again),
// before anything can be saved over it. write_data does not replace a damaged file while no copy
// of it exists.
// The same copy is kept of a file that was read but holds bytes after its last record, which
// the next save would drop.
// True when the last read_data found the file damaged (not merely missing or unreadable).
bool Letzte_Datei_Defekt();
// True when the last read_data found the file there but could not read it (no read permission,
// a read error, a folder, a device or a pipe in its place). write_data never replaces such a
// file while it cannot be read, and once it can, only after keeping its copy as for a damaged
// file: the project shown was not read from it.
bool Letzte_Datei_Unlesbar();
// Why the last read_data could not use a file that is there (what is damaged, with its line,
// or why it could not be read); empty otherwise.
QString Letzter_Lesefehler();
// True when the last read_data read the file but found bytes after its last record.
bool Letzte_Datei_Mit_Rest();
// The path of the copy that the last read_data kept of a damaged file or one with bytes after
// its last record (as given in inp_datei, plus the suffix); empty when there was none to keep or
// no copy could be made.
QString Letzte_Defekte_Kopie();

// write_data returns 0 after writing, 1 when nothing was written (Letzter_Schreibfehler says
// why; a real of the project that is no finite number is such a reason, named by its part), and 2 when the user chose not to overwrite a file another program changed. It never
// writes over a file that is there but cannot be read now (nor over a folder, a device or a
// pipe in its place).
//
// Before it writes, write_data checks whether the file changed on disk since this program read or
// last saved it (a second window on the same project saved it meanwhile). If so it asks through
// the registered question (the file, and the name the other version's copy would get): overwrite
// it, keep the other version as a copy beside it ("<name>.andere", or "<name>.andere2" ...) and
// then write, or write nothing. Without a question the other version is kept. A file that is
// missing now (or is no regular file) is no other version.
enum { INP_UEBERSCHREIBEN = 0, INP_ANDERE_BEHALTEN = 1, INP_ABBRECHEN = 2 };
void Set_Konflikt_Frage(int (*frage)(const QString &datei, const QString &kopie));
// The copy of the other version that the last write_data kept; empty when it kept none.
QString Letzte_Andere_Kopie();
// "Die Projektdatei "<name>" konnte nicht gespeichert werden: <reason>." when the last write_data
// wrote nothing for a reason other than the user's choice; empty otherwise.
QString Letzter_Schreibfehler();
// Forgets what the last read_data and write_data found (tests call it between cases).
void Inp_Datei_Reset();

// The main window saves its fonts and colours together with the project: it registers here the
// function that does it, and write_data calls it after a successful write. Null (the default)
// saves nothing; the floor library never calls the window directly.
void Set_Fonts_Colors_Saver(void (*saver)());
