#pragma once
// The window's settings files ("<id>_<nn>.ini" with the window geometry, "<DRAM>/deck61_fonts"
// with the fonts and colours): the toolkit's INI format, read and written by this program itself.
//
// The toolkit's own settings class decodes every entry of a section as soon as one is read, with
// no check of the stored lengths: one damaged entry (a list claiming 2^31-1 elements) ended the
// program at start, a colour with an unknown colour-model byte was undefined behaviour, a pipe in
// place of the file blocked the start, and a stale lock folder froze every save. Here:
//   - the file is read only when it is a regular file, and only up to SETTINGS_FILE_MAX bytes;
//   - each known entry is checked byte by byte (type, length, colour model, font size) before a
//     value is made of it, and unknown entries are never decoded;
//   - a save writes the new file through a temporary file beside it and renames it, holding a lock
//     of its own ("<file>.d61lock", never the toolkit's, which a killed program could leave behind)
//     from the read to the rename, keeps every line it does not set (comments, other sections,
//     unknown keys), and never replaces a write-protected file or one that could not be read.
//
// The entry functions are pure (bytes in, checked value or refusal out), so that a fuzz target
// can call them without a window or a file.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPair>
#include <QRect>
#include <QString>
#include <QVector>

// Bytes of a settings file that are read at most; the program's own files are far below 1 KiB.
constexpr qint64 SETTINGS_FILE_MAX = 1 << 20;

// ---- Pure functions ---------------------------------------------------------------------------

// The value text of key in the general section ("[General]", or before the first section) as it
// stands in the file, without the blanks around it; null when the key is not there (the last of
// several lines of one key counts, as for the toolkit).
QByteArray Settings_Raw_Value(const QByteArray &file, const QByteArray &key);

// Whether key stands in the file where Settings_Raw_Value does not find it: a "key=" line under
// another section title (the general section's title damaged) or inside another line's value (a
// damaged line end joined the two lines), or where a line holds the key with one of its bytes
// or its '=' damaged (a line end put in place of one of them included). The program's own files
// put every key it reads in the general section, each at the start of its line: such an entry is
// damaged and named as one, never dropped without a word. False when the key is found.
bool Settings_Entry_Lost(const QByteArray &file, const QByteArray &key);

// The characters a value text stands for, as the toolkit reads them: quotes dropped, escapes
// ("\0", "\x4f", "\n", "\\", "\"") resolved, a ';' outside quotes begins a comment. False when the
// value is a list (a ',' outside quotes), which no known entry is.
bool Settings_Unescape(const QByteArray &raw, QString *text);

// A font entry: a stored font value ("@Variant(" type 64 ")") whose family string and fields fill
// exactly the stored bytes, with a family and a size a font dialog offers (4 to 72 points, or 5 to
// 96 pixels). False, and *font unchanged, for anything else.
bool Settings_Font(const QByteArray &raw, QFont *font);

// A colour entry: a stored colour value ("@Variant(" type 67 ")") of exactly 11 bytes with a known
// colour model (RGB, HSV, CMYK, HSL; a hue of 0 to 35999 or "none"), or a colour name ("#123456",
// "red"). False, and *colour unchanged, for anything else, also for the invalid colour.
bool Settings_Colour(const QByteArray &raw, QColor *colour);

// A geometry entry: a stored byte array ("@ByteArray(" ")") of at most 4096 bytes. The window's
// own restore checks what the bytes say.
bool Settings_Geometry(const QByteArray &raw, QByteArray *geometry);

// Whether geometry bytes have the layout the toolkit writes: its mark, a version it reads and the
// length of that version. The window restores no other bytes (a damaged geometry is named).
bool Settings_Geometry_Whole(const QByteArray &geometry);

// Whether geometry bytes are a window geometry the toolkit wrote (its layout as above and a valid
// normal rectangle), with that rectangle. The window's restore refuses sound bytes that
// were saved on a screen of another width (by more than a quarter); they are no damage.
bool Settings_Geometry_Sound(const QByteArray &geometry, QRect *normal);

// The value texts the program writes, in the toolkit's encoding (which the toolkit reads back).
QByteArray Settings_Font_Entry(const QFont &font);
QByteArray Settings_Colour_Entry(const QColor &colour);
QByteArray Settings_Geometry_Entry(const QByteArray &geometry);

// The file with each key set to its value text: a key already in the general section keeps its
// line's place, a new one is added to the general section; every other line stays as it was.
using Settings_Entries = QVector<QPair<QByteArray, QByteArray>>;
QByteArray Settings_With_Entries(const QByteArray &file, const Settings_Entries &entries);

// ---- The file ---------------------------------------------------------------------------------

struct Settings_File {
    enum State { missing, read, unreadable };
    State state = missing;
    QByteArray bytes;  // the content when read
    QString reason;    // why it cannot be read (German, lower case, to follow a colon)
};

// Reads a settings file without ever blocking: only a regular file (links followed), at most
// SETTINGS_FILE_MAX bytes. A folder, pipe or device in its place, a file without read permission,
// a read error or a larger file is unreadable, with the reason; so is a link another user planted
// (WKE_Foreign_Link). The name is the file system's bytes (an identifier's own 8-bit bytes pass
// unchanged).
Settings_File Read_Settings_File(const QByteArray &name);

// Writes the entries into the file at path (see above). Nothing is written when the file cannot
// be read or is write-protected, or when it holds these values already. True when the file holds
// the entries afterwards; otherwise *why says why (German, lower case, to follow a colon). A file
// the reader would refuse as too large (over SETTINGS_FILE_MAX bytes) is never written.
bool Write_Settings_File(const QByteArray &name, const Settings_Entries &entries, QString *why);
