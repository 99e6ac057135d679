#pragma once
// The toolkit's INI settings format, read and written by this program itself, for every settings
// file the program keeps (the window's settings, the fonts and colours, the per-user strings).
//
// The toolkit's own settings class decodes every entry of a section as soon as one is read, with
// no check of the stored lengths (a list claiming 2^31-1 elements ended the program), waits for a
// lock folder that a killed program left behind, and replaces a write-protected file. These
// functions only split lines and resolve the text escapes: no stored value is ever decoded here,
// so a caller checks each entry it knows before it makes a value of it, and writes the file through
// a replacement of its own (platform/wke_files.h).
//
// They are pure (bytes in, bytes out), so that a fuzz target can call them without a file.

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

// The value text of key in section as it stands in the file, without the blanks around it; null
// when the key is not there (the last of several lines of one key counts, as for the toolkit).
// The section "General" (in any letter case) also holds the keys before the first section title.
QByteArray Ini_Value(const QByteArray &file, const QByteArray &section, const QByteArray &key);

// The characters a value text stands for, as the toolkit reads them: quotes dropped, escapes
// ("\0", "\x4f", "\n", "\\", "\"") resolved, other bytes taken as Latin-1, a ';' outside quotes
// begins a comment. False when the value is a list (a ',' outside quotes).
bool Ini_Unescape(const QByteArray &raw, QString *text);

// The value text of text as the toolkit writes it (and reads it back): quotes around it when it
// holds ';', ',' or '=' or begins or ends with a blank; control characters and characters from
// 0x7F on as escapes.
QByteArray Ini_Escape(const QString &text);

// The file with each key of section set to its value text: a key already in the section keeps its
// line's place, a new one is added at the end of the section (a missing general section opens the
// file, another missing section is added at its end); every other line stays as it was.
using Ini_Entries = QVector<QPair<QByteArray, QByteArray>>;
QByteArray Ini_With_Entries(const QByteArray &file, const QByteArray &section, const Ini_Entries &entries);
