#pragma once
// Text files that users edit by hand: the program writes them in the Windows 8-bit code page, but
// an editor may save them as UTF-8 without a byte-order mark. A text that is valid UTF-8 and not
// plain ASCII is taken as UTF-8: in Windows-1252 a German letter (0xC0 to 0xFF) is followed by a
// plain ASCII letter far more often than by the one to three bytes 0x80 to 0xBF that UTF-8 needs
// after it, so a Windows-1252 text of real words is almost never valid UTF-8.

#include <QByteArray>
#include <QString>

// True when bytes hold at least one byte above 0x7F and are well-formed UTF-8 throughout (no
// overlong forms, no surrogates, nothing above U+10FFFF). With cut, bytes were cut off a longer
// line: a sequence that only the cut broke off at the end still counts as well-formed.
bool Text_Ist_UTF8(const QByteArray &bytes, bool cut = false);

// The text of one line of such a file: UTF-8 when Text_Ist_UTF8 says so, otherwise
// Windows-1252. A sequence broken off by a cut is dropped.
QString Text_Windows1252_Oder_UTF8(const QByteArray &bytes, bool cut = false);

// The same line as Windows-1252 bytes, as the program holds such texts: unchanged unless it is
// UTF-8, whose characters are brought into Windows-1252 ('?' for a character it lacks).
QByteArray Text_Als_Windows1252(const QByteArray &bytes, bool cut = false);

// Windows-1252 bytes as text. The five bytes Windows leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) pass through as U+0081 and so on, so that every byte survives a read and a write.
QString Text_Aus_Windows1252(const QByteArray &bytes);

// Text as Windows-1252 bytes, '?' for a character the code page lacks.
QByteArray Text_In_Windows1252(const QString &text);

// The characters of text that Windows-1252 cannot hold (Text_In_Windows1252 writes '?' for
// them), each once, in the order of their first appearance. Empty when the whole text survives.
QString Windows1252_Unkept_Characters(const QString &text);
