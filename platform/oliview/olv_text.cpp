#include "platform/oliview/olv_text.h"

#include <cmath>
#include <cstdlib>

namespace {

// Code page 850, bytes 0x80..0xFF.
constexpr char16_t kCp850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

struct ByteChar {
    unsigned char byte;
    char16_t ch;
};

// The maker's letters and signs in place of code page 850, as the program's text decoder reads
// them, and the meanings the output list gives its symbol bytes (infinity, approximately equal).
constexpr ByteChar kOverrides[] = {
    {0x0F, 0x00A4}, {0x14, 0x00B6}, {0x15, 0x00A7},
    {0x86, 0x2225}, {0x87, 0x22A5}, {0x88, 0x21D2}, {0x89, 0x0089}, {0x8C, 0x2300}, {0x9F, 0x0083},
    {0xDF, 0x2022}, {0xF9, 0x2074}, {0xFA, 0x00B3}, {0xF2, 0x2265}, {0xF3, 0x2264},
    {0xA0, 0x0391}, {0xA1, 0x0392}, {0xA2, 0x03A7}, {0xA3, 0x0394}, {0xA4, 0x0395}, {0xA5, 0x03A6},
    {0xA6, 0x0393}, {0xA7, 0x0396}, {0xA8, 0x0399}, {0xA9, 0x0398}, {0xAA, 0x039A}, {0xAD, 0x039D},
    {0xAE, 0x039F}, {0xAF, 0x03A0}, {0xB0, 0x0398}, {0xB1, 0x03A1}, {0xB2, 0x03A3}, {0xB3, 0x03A4},
    {0xB5, 0x0396}, {0xB6, 0x03A9}, {0xB7, 0x039E}, {0xB8, 0x03A8}, {0xB9, 0x0396}, {0xD7, 0x039B},
    {0xD8, 0x039C}, {0xD9, 0x03A5},
    {0xBA, 0x03B1}, {0xBB, 0x03B2}, {0xBC, 0x03C7}, {0xBD, 0x03B4}, {0xBE, 0x03B5}, {0xBF, 0x03C6},
    {0xC0, 0x03B3}, {0xC1, 0x03B7}, {0xC2, 0x03B9}, {0xC5, 0x03BB}, {0xC6, 0x03BC}, {0xC7, 0x03BD},
    {0xC8, 0x03BF}, {0xC9, 0x03C0}, {0xCA, 0x03B8}, {0xCB, 0x03C1}, {0xCC, 0x03C3}, {0xD0, 0x03C9},
    {0xD1, 0x03BE}, {0xD2, 0x03C8}, {0xD3, 0x03B6}, {0xD4, 0x03C5}, {0xD5, 0x03BA}, {0xD6, 0x03C4},
    {0xDA, 0x03C6},
    {0xB4, 0x00A6}, {0xC3, '+'}, {0xC4, '-'}, {0xCD, '-'}, {0xDB, '_'}, {0xDC, '_'},
    {0xFE, '_'}, {0xFF, ' '},
    // Output-list meanings.
    {0xEC, 0x221E}, {0xF7, 0x2248}, {0xCE, 0},
};

struct Table {
    char16_t c[256];
};

constexpr Table make_table()
{
    Table t{};
    for (int b = 0; b < 128; ++b)
        t.c[b] = static_cast<char16_t>(b);
    for (int b = 128; b < 256; ++b)
        t.c[b] = kCp850[b - 128];
    for (const ByteChar &o : kOverrides)
        t.c[o.byte] = o.ch;
    return t;
}

constexpr Table kTable = make_table();
constexpr unsigned char kEsc = 0xCE;

// Numbers of a brace command, read from p up to end; never more than 8.
std::vector<double> brace_numbers(const char *p, const char *end)
{
    std::vector<double> v;
    while (p < end && v.size() < 8) {
        char *next = nullptr;
        double x = std::strtod(p, &next);
        if (next == p || next > end) {
            ++p;
            continue;
        }
        v.push_back(std::isfinite(x) ? x : 0.0);
        p = next;
    }
    return v;
}

// A raised or lowered run of digits is written with the superscript or subscript digits of the
// font, so that "m" with a raised "2" reads as "m²" in a copied or searched text as well.
void script_digits(OlvRun &r)
{
    if (!r.shift || r.text.isEmpty())
        return;
    static const char16_t sup[10] = {0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074,
                                     0x2075, 0x2076, 0x2077, 0x2078, 0x2079};
    QString out;
    for (QChar c : r.text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return;
        int d = c.unicode() - '0';
        out.append(QChar(r.shift > 0 ? sup[d] : char16_t(0x2080 + d)));
    }
    r.text = out;
    r.shift = 0;
}

}  // namespace

char16_t Olv_Decode_Byte(unsigned char b) { return kTable.c[b]; }

QString Olv_Decode(const std::string &bytes)
{
    QString s;
    s.reserve(static_cast<int>(bytes.size()));
    for (unsigned char b : bytes)
        if (kTable.c[b])
            s.append(QChar(kTable.c[b]));
    return s;
}

QColor Olv_Palette(int index)
{
    static const QColor base[16] = {
        QColor(0, 0, 0),       QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(128, 128, 0),
        QColor(0, 0, 128),     QColor(128, 0, 128), QColor(0, 128, 128), QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(255, 255, 0),
        QColor(0, 0, 255),     QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255)};
    bool alternative = index >= 3840;
    if (alternative)
        index -= 3840;
    if (index < 0)
        index = 0;
    QColor c;
    if (index < 16) {
        c = base[index];
    } else {
        // The rest of the palette: a grey ramp from dark to light.
        int g = 40 + (index - 16) * 215 / 48;
        c = QColor(qBound(0, g, 255), qBound(0, g, 255), qBound(0, g, 255));
    }
    return alternative ? c.lighter(140) : c;
}

OlvLine Olv_Parse_Markup(const std::string &bytes, OlvMarkupState &st)
{
    OlvLine line;
    OlvRun cur;
    auto style_from_state = [&st](OlvRun &r) {
        r.bold = st.bold;
        r.underline = st.underline;
        r.heading = st.heading;
        r.shift = st.shift;
        r.has_colour = st.has_colour;
        r.colour = st.colour;
    };
    style_from_state(cur);
    auto flush = [&] {
        script_digits(cur);
        if (!cur.text.isEmpty())
            line.runs.push_back(cur);
        cur = OlvRun();
        style_from_state(cur);
    };
    const char *p = bytes.data();
    const char *end = p + bytes.size();
    while (p < end) {
        unsigned char b = static_cast<unsigned char>(*p);
        if (b != kEsc) {
            if (b >= 0x20 || b == '\t')
                cur.text.append(QChar(b == '\t' ? u' ' : kTable.c[b]));
            ++p;
            continue;
        }
        if (p + 1 >= end)
            break;  // a lone escape byte at the end is dropped
        char code = p[1];
        if (code == '{') {
            const char *close = p + 2;
            while (close < end && *close != '}')
                ++close;
            // The command: "C slot r g b", "C 768", or escape + "L"/"R" and numbers.
            const char *q = p + 2;
            while (q < close && *q == ' ')
                ++q;
            if (q < close && *q == 'C') {
                std::vector<double> v = brace_numbers(q + 1, close);
                flush();
                if (v.size() >= 4) {
                    st.has_colour = true;
                    st.colour = QColor(int(qBound(0.0, v[1], 255.0)), int(qBound(0.0, v[2], 255.0)),
                                       int(qBound(0.0, v[3], 255.0)));
                } else {
                    st.has_colour = false;
                }
                style_from_state(cur);
            } else if (q + 1 < close && static_cast<unsigned char>(*q) == kEsc &&
                       (q[1] == 'L' || q[1] == 'R')) {
                std::vector<double> v = brace_numbers(q + 2, close);
                if (v.size() >= 5) {
                    OlvCellMark m;
                    m.bar = q[1] == 'R';
                    m.colour_index = int(qBound(-1.0, v[0], 100000.0));
                    m.x1 = v[1];
                    m.y1 = v[2];
                    m.x2 = v[3];
                    m.y2 = v[4];
                    line.marks.push_back(m);
                }
            }
            p = close < end ? close + 1 : end;
            continue;
        }
        p += 2;
        switch (code) {
        case 'r':
            flush();
            st = OlvMarkupState();
            style_from_state(cur);
            break;
        case '\\':
            flush();
            st.shift = -1;
            style_from_state(cur);
            break;
        case '/':
            flush();
            st.shift = 1;
            style_from_state(cur);
            break;
        case 'b':
            flush();
            st.bold = true;
            style_from_state(cur);
            break;
        case 'u':
        case '_':
            flush();
            st.underline = true;
            style_from_state(cur);
            break;
        case 'H':
            flush();
            st.heading = true;
            style_from_state(cur);
            break;
        case 't': {
            flush();
            OlvRun tab;
            tab.tab = true;
            line.runs.push_back(tab);
            break;
        }
        default:  // '@', 's' and unknown codes print nothing
            break;
        }
    }
    flush();
    return line;
}

QString Olv_Plain_Text(const std::string &bytes)
{
    OlvMarkupState st;
    OlvLine line = Olv_Parse_Markup(bytes, st);
    QString s;
    for (const OlvRun &r : line.runs)
        s += r.tab ? QStringLiteral(" ") : r.text;
    return s;
}
