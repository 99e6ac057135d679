#pragma once
// Texts of an output list: the 8-bit bytes with their output-list meanings, and the inline
// markup of a text line split into styled runs, tab marks and in-cell drawing commands.

#include <QColor>
#include <QString>
#include <string>
#include <vector>

// The character one byte of an output list stands for: code page 850 with the maker's letters
// and signs (0xBA alpha, 0xCA theta, 0xD2 psi, 0xEC infinity, 0xF2 >=, 0xF3 <=, 0xF7 approx.,
// 0xFA cube, 0xFD square). The escape byte 0xCE is never printed and decodes to 0.
char16_t Olv_Decode_Byte(unsigned char b);
QString Olv_Decode(const std::string &bytes);

// A piece of text with one set of codes in force.
struct OlvRun {
    QString text;
    bool bold = false;
    bool underline = false;
    bool heading = false;
    int shift = 0;           // -1 subscript, +1 superscript
    bool tab = false;        // this run is a tab to the next stop (text empty)
    bool has_colour = false;
    QColor colour;
};

// A line or bar drawn inside the table cell of the line (fractions of the cell, -1 = whole).
struct OlvCellMark {
    bool bar = false;        // false: line, true: filled bar
    int colour_index = 0;    // bars: palette index (+3840 alternative palette)
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Codes in force across lines of one paragraph.
struct OlvMarkupState {
    bool bold = false, underline = false, heading = false;
    int shift = 0;
    bool has_colour = false;
    QColor colour;
};

struct OlvLine {
    std::vector<OlvRun> runs;
    std::vector<OlvCellMark> marks;
};

// Splits one text line (without its leading blank) into runs. state carries the open codes to
// the next line of the same paragraph. A brace run without its closing brace ends the line.
OlvLine Olv_Parse_Markup(const std::string &bytes, OlvMarkupState &state);

// The printed text of a line: markup dropped, bytes decoded.
QString Olv_Plain_Text(const std::string &bytes);

// Colour of palette index i (0..64 and the alternative palette above 3840).
QColor Olv_Palette(int index);
