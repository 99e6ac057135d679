// The output-list reader under every single damaged byte of sound lists: a damaged list is said
// (a warning or an unknown entry), or it reads as the sound list but for the block that holds the
// damaged line. A list's values are its blocks: each block with everything read into it, from its
// keyword line to the next keyword line.

#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <map>
#include <sstream>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "byte_mutation_scan.h"
#include "platform/file_test_util.h"
#include "platform/oliview/olv_reader.h"

namespace reader_scan_test {

std::string Number(double x)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", x);
    return buf;
}

std::string Captions(const std::vector<OlvCaption> &caps)
{
    std::string s;
    for (const OlvCaption &c : caps)
        s += "[" + std::to_string(c.style) + "|" + c.text + "]";
    return s;
}

// Everything read into a block, as one text.
std::string Block_Text(const OlvBlock &b)
{
    std::string s = std::to_string(int(b.kind)) + " m" + std::to_string(b.mode) + " a" + Number(b.a) + " b" +
                    Number(b.b) + " t" + b.text + "\n";
    for (const OlvParaGroup &g : b.para) {
        s += "P" + std::to_string(g.style) + " " + Number(g.space_before) + " " + Number(g.left) + " " +
             Number(g.right) + " " + Number(g.space_after) + " tabs";
        for (double t : g.tabs)
            s += " " + Number(t);
        for (const std::string &l : g.lines)
            s += "\n|" + l;
        s += "\n";
    }
    const OlvTable &t = b.table;
    s += "T" + Captions(t.captions) + " " + std::to_string(t.header_lines) + " " + std::to_string(t.units) +
         std::to_string(t.plain);
    for (double x : t.tab_stops)
        s += " " + Number(x);
    for (const std::string &l : t.lines)
        s += "\n|" + l;
    const OlvGraphic &g = b.graphic;
    s += "\nG" + Captions(g.captions) + " " + std::to_string(g.upper_captions) + " " + Number(g.x1) + " " +
         Number(g.x2) + " " + Number(g.y1) + " " + Number(g.y2) + " " + std::to_string(g.sized) + " " +
         Number(g.size_value) + " " + Number(g.paper_w) + " " + Number(g.paper_h);
    for (const OlvRecord &r : g.records) {
        s += "\nR" + std::to_string(r.code);
        for (double v : r.v)
            s += " " + Number(v);
        s += " \"" + r.text + "\" " + std::to_string(r.bytes.size()) + ":" +
             std::string(r.bytes.begin(), r.bytes.end());
    }
    return s;
}

// Whether two numbers are the same bits, which prints them alike.
bool Same_Bits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

bool Same_Bits(const std::vector<double> &x, const std::vector<double> &y)
{
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](double u, double v) {
               return Same_Bits(u, v);
           });
}

bool Same_Styles(const std::vector<OlvCaption> &x, const std::vector<OlvCaption> &y)
{
    return x.size() == y.size() &&
           std::equal(x.begin(), x.end(), y.begin(), [](const OlvCaption &u, const OlvCaption &v) {
               return u.style == v.style;
           });
}

bool Same_Texts(const std::vector<OlvCaption> &x, const std::vector<OlvCaption> &y)
{
    return x.size() == y.size() &&
           std::equal(x.begin(), x.end(), y.begin(), [](const OlvCaption &u, const OlvCaption &v) {
               return u.text == v.text;
           });
}

// A quick look at two blocks, field by field, that spares the scan printing every number of every
// block of every damaged list: where it finds the values of Block_Values alike, their texts are
// alike; where not, the texts decide.
bool Same_Values(const OlvBlock &x, const OlvBlock &y)
{
    if (x.kind != y.kind || x.mode != y.mode || !Same_Bits(x.a, y.a) || !Same_Bits(x.b, y.b) ||
        x.para.size() != y.para.size())
        return false;
    for (size_t k = 0; k < x.para.size(); ++k) {
        const OlvParaGroup &p = x.para[k], &q = y.para[k];
        if (p.style != q.style || !Same_Bits(p.space_before, q.space_before) || !Same_Bits(p.left, q.left) ||
            !Same_Bits(p.right, q.right) || !Same_Bits(p.space_after, q.space_after) || !Same_Bits(p.tabs, q.tabs))
            return false;
    }
    const OlvTable &t = x.table, &u = y.table;
    if (!Same_Styles(t.captions, u.captions) || t.header_lines != u.header_lines || t.units != u.units ||
        t.plain != u.plain || !Same_Bits(t.tab_stops, u.tab_stops))
        return false;
    const OlvGraphic &g = x.graphic, &h = y.graphic;
    if (!Same_Styles(g.captions, h.captions) || g.upper_captions != h.upper_captions || !Same_Bits(g.x1, h.x1) ||
        !Same_Bits(g.x2, h.x2) || !Same_Bits(g.y1, h.y1) || !Same_Bits(g.y2, h.y2) || g.sized != h.sized ||
        !Same_Bits(g.size_value, h.size_value) || !Same_Bits(g.paper_w, h.paper_w) ||
        !Same_Bits(g.paper_h, h.paper_h) || g.records.size() != h.records.size())
        return false;
    for (size_t k = 0; k < g.records.size(); ++k) {
        const OlvRecord &r = g.records[k], &s = h.records[k];
        if (r.code != s.code || !Same_Bits(r.v, s.v) || r.bytes != s.bytes)
            return false;
    }
    return true;
}

// The same for everything Block_Text holds: the values and the words.
bool Same_Block(const OlvBlock &x, const OlvBlock &y)
{
    if (!Same_Values(x, y) || x.text != y.text || !Same_Texts(x.table.captions, y.table.captions) ||
        x.table.lines != y.table.lines || !Same_Texts(x.graphic.captions, y.graphic.captions))
        return false;
    for (size_t k = 0; k < x.para.size(); ++k)
        if (x.para[k].lines != y.para[k].lines)
            return false;
    for (size_t k = 0; k < x.graphic.records.size(); ++k)
        if (x.graphic.records[k].text != y.graphic.records[k].text)
            return false;
    return true;
}

// Whether a line ends at offset i of text, as byte_mutation::zeile_von counts line ends.
bool Line_End_At(const std::string &text, size_t i)
{
    return text[i] == '\n' || (text[i] == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n'));
}

// The lines the damaged byte added (1) or took (-1): a line end is made by its own byte and the
// next, so only the damaged byte and the one before it can end a line differently.
int Line_Shift(const std::string &sound, const byte_mutation::Mutant &m)
{
    int shift = 0;
    for (size_t i = m.offset == 0 ? 0 : m.offset - 1; i <= m.offset; ++i)
        shift += int(Line_End_At(m.text, i)) - int(Line_End_At(sound, i));
    return shift;
}

bool Said(const OlvDocument &doc) { return !doc.warnings.empty() || doc.unknown > 0; }

// The strong scan compares what each block read besides its text: kinds, modes, flags, styles,
// counts of captions by style, spacings, margins, tab stops, windows, and every record's code,
// numbers and picture bytes. The list's words (paragraph, table and caption lines, bookmark and
// contents texts, a record's quoted or symbol text) are free text that the writer copies as it is
// given, so any byte of them is a sound list too: they are left out of the compared values, and so
// are the line numbers of the blocks (a line end added inside a text moves them).
std::string Caption_Styles(const std::vector<OlvCaption> &caps)
{
    std::string s;
    for (const OlvCaption &c : caps)
        s += std::to_string(c.style);
    return s;
}

std::string Block_Values(const OlvBlock &b)
{
    std::string s = std::to_string(int(b.kind)) + " m" + std::to_string(b.mode) + " a" + Number(b.a) + " b" +
                    Number(b.b);
    for (const OlvParaGroup &g : b.para) {
        s += "\nP" + std::to_string(g.style) + " " + Number(g.space_before) + " " + Number(g.left) + " " +
             Number(g.right) + " " + Number(g.space_after) + " tabs";
        for (double t : g.tabs)
            s += " " + Number(t);
    }
    const OlvTable &t = b.table;
    s += "\nT" + Caption_Styles(t.captions) + " " + std::to_string(t.header_lines) + " " + std::to_string(t.units) +
         std::to_string(t.plain);
    for (double x : t.tab_stops)
        s += " " + Number(x);
    const OlvGraphic &g = b.graphic;
    s += "\nG" + Caption_Styles(g.captions) + " " + std::to_string(g.upper_captions) + " " + Number(g.x1) + " " +
         Number(g.x2) + " " + Number(g.y1) + " " + Number(g.y2) + " " + std::to_string(g.sized) + " " +
         Number(g.size_value) + " " + Number(g.paper_w) + " " + Number(g.paper_h);
    for (const OlvRecord &r : g.records) {
        s += "\nR" + std::to_string(r.code);
        for (double v : r.v)
            s += " " + Number(v);
        s += " " + std::to_string(r.bytes.size()) + ":" + std::string(r.bytes.begin(), r.bytes.end());
    }
    return s;
}

struct Value {
    std::string value;
    int line;
};
using Values = std::map<std::string, Value>;

// The blocks' values by their place in the list; none of them belongs to the damaged line alone.
Values List_Values(const OlvDocument &doc)
{
    Values v;
    for (size_t k = 0; k < doc.blocks.size(); ++k)
        v["block " + std::to_string(k)] = {Block_Values(doc.blocks[k]), -1};
    return v;
}

// The first offset of a line of a list and the offset behind its end (its line end included).
using Line_Range = std::pair<size_t, size_t>;

// Taken by design: a picture's bytes are lines of hexadecimal digit pairs, and a hexadecimal digit
// turned into another (an 'e' or a '7' in place of a digit or of a..f) is beyond what a text format
// can see, as a digit into another digit is.
bool Hex_Digit_Into_Hex_Digit(const std::string &sound, const byte_mutation::Mutant &m, const Line_Range &line)
{
    auto hex = [](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'); };
    if (!hex(sound[m.offset]) || !hex(m.ersatz))
        return false;
    for (size_t k = line.first; k < line.second; ++k)
        if (!hex(sound[k]) && sound[k] != '\r' && sound[k] != '\n')
            return false;
    return true;
}

// A number word as "%.6g" writes its value (a whole number as "%d" too).
bool Six_Digit_Form(const std::string &w)
{
    char *end = nullptr;
    const double x = std::strtod(w.c_str(), &end);
    if (w.empty() || *end)
        return false;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.6g", x);
    return w == buf || (w.find_first_of(".e") == std::string::npos && w == std::to_string(static_cast<long long>(x)));
}

std::string Sound_Line(const std::string &sound, const Line_Range &line)
{
    std::string l = sound.substr(line.first, line.second - line.first);
    while (!l.empty() && (l.back() == '\n' || l.back() == '\r'))
        l.pop_back();
    return l;
}

// Taken by design, beyond what the writers' forms show, as a digit turned into another digit is:
// - a sign turned into a digit ("-5.000000" into "75.000000": a number of the same form);
// - where the writers of a record put one or two blanks after its code (" 1 " and " 1  ", " 20 "
//   and " 20  "): the sign or first digit after one blank turned into a blank (" 1 -5.000000" into
//   " 1  5.000000", " 20 10" into " 20  0"), or the second of two blanks into a digit (" 1  1.5"
//   into " 1 71.5");
// - a point of a line of "%.6g" values turned into a digit or a line end (" 1.74" into " 1774"; a
//   tab stop " 5.4" into " 574", or " 5" where other table writers write whole tab stops);
// - a digit in place of the blank before a picture's quoted name (its last "%.6g" value one digit
//   longer), or of the blank before an old-form heading's window " 0.000000 17.000000 ..." (the
//   other drawing writers write their window without it).
bool Taken_By_Design(const std::string &sound, const byte_mutation::Mutant &m, const Line_Range &range)
{
    const char was = sound[m.offset];
    const bool digit = m.ersatz >= '0' && m.ersatz <= '9';
    if (was == '-' && digit)
        return true;
    auto two_blanks = [](const std::string &s) { return s == " 1  " || s == " 20  "; };
    if (m.ersatz == ' ' && two_blanks(m.text.substr(range.first, m.offset + 1 - range.first)))
        return true;
    if (digit && two_blanks(sound.substr(range.first, m.offset + 1 - range.first)))
        return true;
    const std::string line = Sound_Line(sound, range);
    if (was == '.' && (digit || m.ersatz == '\n' || m.ersatz == '\r')) {
        std::istringstream words(line);
        std::string w;
        bool all = true;
        while (words >> w)
            all = all && Six_Digit_Form(w);
        if (all)
            return true;
    }
    if (was == ' ' && digit && m.offset == range.first && line.rfind(" 0.000000 17.000000 0.000000 ", 0) == 0)
        return true;
    return was == ' ' && digit && m.offset + 1 < sound.size() && sound[m.offset + 1] == '\xAE' &&
           (line.rfind("75 ", 0) == 0 || line.rfind(" 75 ", 0) == 0);
}

// Numeric fields in a form no writer writes, each a single damaged byte of a sound list that the
// reader took silently as other numbers: an exponent, a point in a whole number, a blank that
// splits a field, a digit where a blank was, a letter that makes a flag word of a fraction, a field
// more or less than the record holds, a picture byte line cut short.
TEST(ReaderScan, ANumberNotInItsWrittenFormIsSaid)
{
    struct Case {
        const char *what;
        const char *sound;
        const char *damaged;
    } cases[] = {
        {"exponent in a reserve", "#RESERVE\n 1.000000\n", "#RESERVE\n 1e000000\n"},
        {"point in a layout word", "#SETLAYOUT\n 4115\n", "#SETLAYOUT\n 41.5\n"},
        {"blank splits a y position", "#SETYPOS\n1 -0.190000\n", "#SETYPOS\n1 -0 190000\n"},
        {"blank at the end of a flag word", "#SETFLAGS\n 4295\n\n", "#SETFLAGS\n 429 \n\n"},
        {"digit for the leading blank of a layout word", "#SETLAYOUT\n 4115\n", "#SETLAYOUT\n74115\n"},
        {"flag word of a spacing", "#SHOWPARA\n0x10\n7\n2 0.1\n-1\n t\n#END_OF_TEXT\n0x0\n-1\n",
         "#SHOWPARA\n0x10\n7\n2 0x1\n-1\n t\n#END_OF_TEXT\n0x0\n-1\n"},
        {"leading zero in a style", "#SHOWPARA\n0x0\n7\n-1\n t\n#END_OF_TEXT\n0x0\n-1\n",
         "#SHOWPARA\n0x0\n07\n-1\n t\n#END_OF_TEXT\n0x0\n-1\n"},
        {"line field split", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 1  1.000000 3.900000 9.000000 3.500000\n-1\n",
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 1  1.000000 3.900000 9.000000 3 500000\n-1\n"},
        {"point in a colour", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n50 200 100 0\n-1\n",
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n50 2.0 100 0\n-1\n"},
        {"letter in a polygon", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 18 2 6.000000 2.000000 6.500000 2.600000 \n-1\n",
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 18 2 6.000000 2.000000 6.5x0000 2.600000 \n-1\n"},
        {"picture line cut short", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n75 4098 1 2 4 2 \xAE.png\xAF\n{\n89504e47\n}\n-1\n",
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n75 4098 1 2 4 2 \xAE.png\xAF\n{\n8950 e47\n}\n-1\n"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        const OlvDocument sound = Olv_Read(k.sound);
        EXPECT_FALSE(Said(sound)) << (sound.warnings.empty() ? "" : sound.warnings[0]);
        ASSERT_FALSE(sound.blocks.empty());
        const OlvDocument damaged = Olv_Read(k.damaged);
        EXPECT_TRUE(Said(damaged)) << Block_Values(damaged.blocks.empty() ? OlvBlock() : damaged.blocks[0]);
    }
}

// Single damaged bytes of writers' lines that still read as numbers, each in a form no writer of
// the line writes: a point turned into a digit, a digit into a blank, a sign into a blank, a line
// end into a digit, a blank into a digit, a blank between two fields into a point, a text
// joined to the next record.
TEST(ReaderScan, ADamagedByteOfAWrittenLineIsSaid)
{
    const std::string drawing = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n";
    const std::string imported = "#SHOWGRAFIC\n1 0 1\n a\n b\n0 0 0\n83790\n117.360968 -17.360968 117.360968 -17.360968\n";
    struct Case {
        const char *what;
        std::string sound, damaged;
    } cases[] = {
        {"point of a coordinate turned digit", drawing + " 1  1.000000 3.900000 9.000000 3.500000\n -1\n",
         drawing + " 1  1.000000 379000000 9.000000 3.500000\n -1\n"},
        {"last digit of a coordinate turned blank", drawing + " 1  1.000000 3.900001 9.000000 3.500000\n -1\n",
         drawing + " 1  1.000000 3.90000  9.000000 3.500000\n -1\n"},
        {"sign of a coordinate turned blank",
         drawing + " 9 -3.849198 -1.924599 -3.849198 -1.924599 210 \xAE" "1\xAF\n -1\n",
         drawing + " 9 -3.849198  1.924599 -3.849198 -1.924599 210 \xAE" "1\xAF\n -1\n"},
        {"sign of the window turned blank", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-2.500000 12.500000 -1.500000 8.500000\n -1\n",
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 2.500000 12.500000 -1.500000 8.500000\n -1\n"},
        {"size of an imported drawing split", imported + "-1\n", "#SHOWGRAFIC\n1 0 1\n a\n b\n0 0 0\n83 90\n"
                                                                  "117.360968 -17.360968 117.360968 -17.360968\n-1\n"},
        {"last digit of a line width turned line end", drawing + " 6 0.01\n -1\n", drawing + " 6 0.0\n\n -1\n"},
        {"point of a text switch's blank", drawing + " 23 1 0\n -1\n", drawing + " 23 1.0\n -1\n"},
        {"two values of a picture record joined", drawing + "75 4098 1 2 4 2 \xAE.png\xAF\n -1\n",
         drawing + "75 4098 1 2 4.2 \xAE.png\xAF\n -1\n"},
        {"a text's line end turned blank", drawing + " 9 1.000000 1.000000 1.000000 1.000000 210 \xAE" "1\xAF\n 4 1\n -1\n",
         drawing + " 9 1.000000 1.000000 1.000000 1.000000 210 \xAE" "1\xAF  4 1\n -1\n"},
        {"gap between two corners turned digit",
         drawing + "18 2\n0.00 5.00  1.00 -5.00\n -1\n", drawing + "18 2\n0.00 5.00 71.00 -5.00\n -1\n"},
        {"point in a drawing's whole size value", imported + "-1\n", "#SHOWGRAFIC\n1 0 1\n a\n b\n0 0 0\n83.90\n"
                                                                     "117.360968 -17.360968 117.360968 -17.360968\n-1\n"},
        {"point after a drawing's whole size value", imported + "-1\n",
         "#SHOWGRAFIC\n1 0 1\n a\n b\n0 0 0\n8379.0\n117.360968 -17.360968 117.360968 -17.360968\n-1\n"},
        {"a slot's line end turned digit", "#RESTOREYPOS\n 1\n\n#SHOWPARA\n0x0\n7\n-1\n t\n#END_OF_TEXT\n0x0\n-1\n",
         "#RESTOREYPOS\n 17\n#SHOWPARA\n0x0\n7\n-1\n t\n#END_OF_TEXT\n0x0\n-1\n"},
        {"a flag word's line end turned digit", "#SETFLAGS\n 4295\n\n#SETLAYOUT\n 4115\n",
         "#SETFLAGS\n 42957\n#SETLAYOUT\n 4115\n"},
        {"point of a text angle turned digit", drawing + " 14 45.000000 0\n -1\n", drawing + " 14 457000000 0\n -1\n"},
        {"point of a reserved height turned digit", "#RESERVE\n 3.000000\n", "#RESERVE\n 37000000\n"},
        {"blank before a reserved height turned digit", "#RESERVE\n 0.760000\n", "#RESERVE\n70.760000\n"},
        {"point of a margin turned digit", "#SETMARGINS\n1 1.740000 0.000000\n", "#SETMARGINS\n1 17740000 0.000000\n"},
        {"blank before a table's column line turned digit",
         "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0\n a\n#END_OF_TEXT\n", "#SHOWTABLE\n 0 0 0\n71 1 -1 -1 0\n a\n#END_OF_TEXT\n"},
        {"point of a paragraph spacing turned digit", "#SHOWPARA\n0x10\n7\n2 1.5e+06\n-1\n t\n#END_OF_TEXT\n0x0\n-1\n",
         "#SHOWPARA\n0x10\n7\n2 175e+06\n-1\n t\n#END_OF_TEXT\n0x0\n-1\n"},
        {"line feed of a CR LF line end turned digit",
         "#SHOWPARA\r\n0x0\r\n7\r\n-1\r\n t\r\n#END_OF_TEXT\r\n0x0\r\n-1\r\n",
         "#SHOWPARA\r\n0x0\r77\r\n-1\r\n t\r\n#END_OF_TEXT\r\n0x0\r\n-1\r\n"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        const OlvDocument sound = Olv_Read(k.sound);
        EXPECT_FALSE(Said(sound)) << (sound.warnings.empty() ? "" : sound.warnings[0]);
        ASSERT_FALSE(sound.blocks.empty());
        const OlvDocument damaged = Olv_Read(k.damaged);
        EXPECT_TRUE(Said(damaged)) << Block_Values(damaged.blocks.empty() ? OlvBlock() : damaged.blocks[0]);
    }
}

// The sound list read once, with the texts and values of its blocks to compare.
struct Sound_List {
    explicit Sound_List(const std::string &bytes) : doc(Olv_Read(bytes)), values(List_Values(doc))
    {
        for (const OlvBlock &b : doc.blocks)
            texts.push_back(Block_Text(b));
    }
    OlvDocument doc;
    std::vector<std::string> texts;  // Block_Text of each block
    Values values;
};

// Whether a damaged list that is not said reads other blocks than the one holding the damaged line
// otherwise than the sound list: the blocks compared by their keyword lines and everything read
// into them.
bool Other_Blocks_Changed(const Sound_List &good, const OlvDocument &bad, const std::string &sound,
                          const byte_mutation::Mutant &m)
{
    const int damaged = m.zeile + 1;  // from 1, as the blocks count
    // The block the damaged line belongs to: the last starting at or before it; its lines reach
    // to the next block's keyword line.
    const std::vector<OlvBlock> &blocks = good.doc.blocks;
    int from = 0, to = 1 << 30;
    for (size_t k = 0; k < blocks.size(); ++k)
        if (blocks[k].line <= damaged) {
            from = blocks[k].line;
            to = k + 1 < blocks.size() ? blocks[k + 1].line : (1 << 30);
        }
    // A line end added or lost moves every later line by one.
    const int shift = Line_Shift(sound, m);
    auto kept = [&](const std::vector<OlvBlock> &list, bool mutant) {
        std::vector<std::pair<int, size_t>> out;  // keyword line, block
        for (size_t k = 0; k < list.size(); ++k) {
            const int line = mutant && list[k].line > damaged ? list[k].line - shift : list[k].line;
            if (line < from || line >= to)
                out.emplace_back(line, k);
        }
        return out;
    };
    const std::vector<std::pair<int, size_t>> want = kept(blocks, false), got = kept(bad.blocks, true);
    if (want.size() != got.size())
        return true;
    for (size_t i = 0; i < want.size(); ++i) {
        const OlvBlock &read = bad.blocks[got[i].second];
        if (want[i].first != got[i].first ||
            (!Same_Block(blocks[want[i].second], read) && good.texts[want[i].second] != Block_Text(read)))
            return true;
    }
    return false;
}

// Whether a damaged list that is not said reads any value otherwise than the sound list; the
// findings name them.
bool Values_Changed(const Sound_List &good, const OlvDocument &bad, const byte_mutation::Mutant &m,
                    std::vector<std::string> &findings)
{
    const std::vector<OlvBlock> &blocks = good.doc.blocks;
    bool alike = bad.blocks.size() == blocks.size();
    for (size_t k = 0; alike && k < blocks.size(); ++k)
        alike = Same_Values(blocks[k], bad.blocks[k]) || good.values.at("block " + std::to_string(k)).value ==
                                                             Block_Values(bad.blocks[k]);
    return !alike && byte_mutation::werte_geaendert(m, good.values, List_Values(bad), findings);
}

bool Text_Scan_Byte(char c)
{
    const std::vector<char> &bytes = byte_mutation::ersatz_bytes();
    return std::find(bytes.begin(), bytes.end(), c) != bytes.end();
}

struct Scan {
    std::vector<std::string> other_blocks;  // the text scan's mutants read silently as another block
    size_t misread = 0, all = 0, by_design = 0;
    std::vector<std::string> findings;
};

// The C library hands the top of its heap back to the system when more than its trim threshold
// lies free there, as it does after each damaged list's document, and takes it again, page by
// page, for the next: a third of the scan's time. Kept for the scan, given back after it.
class Heap_Kept_For_The_Scan {
public:
    Heap_Kept_For_The_Scan() { mallopt(M_TRIM_THRESHOLD, 64 << 20); }
    ~Heap_Kept_For_The_Scan() { mallopt(M_TRIM_THRESHOLD, 128 << 10); }
    Heap_Kept_For_The_Scan(const Heap_Kept_For_The_Scan &) = delete;
    Heap_Kept_For_The_Scan &operator=(const Heap_Kept_For_The_Scan &) = delete;
};

// Every strong mutation of a sound list, each read once and asked both questions that apply to
// it: the text scan's bytes whether the list is said or changes only the damaged line's block;
// all of them, but for what is taken by design, whether the list is said or keeps every value.
Scan Scan_List(const std::string &sound)
{
    const Heap_Kept_For_The_Scan heap;
    const Sound_List good(sound);
    EXPECT_FALSE(Said(good.doc));
    std::vector<Line_Range> lines;  // each line's first offset and the offset behind its end
    const int last_line = byte_mutation::zeile_von(sound, sound.size());
    for (int k = 0; k <= last_line; ++k)
        lines.push_back(byte_mutation::zeilen_bereich(sound, k));
    Scan scan;
    byte_mutation::fuer_jede_starke_mutation(sound, [&](const byte_mutation::Mutant &m) {
        const bool own_block = Text_Scan_Byte(m.ersatz);
        const Line_Range &line = lines[size_t(m.zeile)];
        bool every_value = !Hex_Digit_Into_Hex_Digit(sound, m, line);
        if (every_value && Taken_By_Design(sound, m, line)) {
            ++scan.by_design;
            every_value = false;
        }
        if (!own_block && !every_value)
            return;
        scan.all += every_value;
        const OlvDocument bad = Olv_Read(m.text);
        if (Said(bad))
            return;
        if (own_block && Other_Blocks_Changed(good, bad, sound, m))
            scan.other_blocks.push_back(m.beschreibung());
        if (every_value && Values_Changed(good, bad, m, scan.findings))
            ++scan.misread;
    });
    return scan;
}

// The lists of every writer under every single damaged byte. A list damaged by one of the text
// scan's bytes is said (a warning or an unknown entry), or it reads as the sound list but for the
// block that holds the damaged line; a list damaged by any of the strong scan's bytes is said, or
// every value stays as it was, but for what the reader takes by design (Taken_By_Design,
// Hex_Digit_Into_Hex_Digit). Each damaged list is read once for both.
TEST(ReaderScan, ADamagedByteIsSaidOrLeavesTheOtherBlocksAndEveryValueAsTheyWere)
{
    for (const char *name : {"report.oli", "section-import.oli", "user-comment.oli", "writers.oli"}) {
        SCOPED_TRACE(name);
        const std::string sound = filetest::read_all(std::string(DECK61_SOURCE_DIR) +
                                                     "/tests/platform/oliview/fuzz/corpus_oli/" + name);
        ASSERT_FALSE(sound.empty());
        const Scan scan = Scan_List(sound);
        std::string first;
        for (size_t k = 0; k < scan.other_blocks.size() && k < 20; ++k)
            first += scan.other_blocks[k] + "\n";
        EXPECT_TRUE(scan.other_blocks.empty()) << scan.other_blocks.size() << " silent misreads, the first:\n"
                                               << first;
        EXPECT_EQ(scan.misread, 0u) << byte_mutation::zusammenfassung(scan.findings, scan.misread, scan.all);
        std::printf("%s: %zu of %zu damaged lists misread, %zu more taken by design\n", name, scan.misread, scan.all,
                    scan.by_design);
    }
}
// The walks hand each mutant the line its offset lies in, as zeile_von counts it from the start,
// whatever ends the lines: LF, CR LF, a lone CR, empty lines, a last line without its end.
TEST(ReaderScan, EveryMutantNamesTheLineOfItsOffset)
{
    for (const std::string text : {"a\nb\r\nc\rd", "\n\r\n\r\rx\r", "ab\r\n\r\ncd\n\n"}) {
        SCOPED_TRACE(text);
        auto same_line = [&text](const byte_mutation::Mutant &m) {
            EXPECT_EQ(m.zeile, byte_mutation::zeile_von(text, m.offset)) << m.beschreibung();
        };
        byte_mutation::fuer_jede_mutation(text, same_line);
        byte_mutation::fuer_jede_starke_mutation(text, same_line);
    }
}

}  // namespace reader_scan_test
