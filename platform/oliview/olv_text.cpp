#include "platform/oliview/olv_text.h"

#include "platform/codepage.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned char kEsc = 0xCE;

// The output list gives three bytes meanings of its own on top of the program's code page:
// 0xEC infinity, 0xF7 approximately equal, and the markup escape 0xCE, which is never printed.
char16_t list_char(unsigned char b)
{
    switch (b) {
    case 0xEC: return 0x221E;
    case 0xF7: return 0x2248;
    case kEsc: return 0;
    default: return Codepage_Display_Char(Codepage_Decode_Byte(b));
    }
}

// The characters of the plain bytes from p to end (no escape byte among them) appended to
// text: a tab is a blank, other control bytes print nothing. Decoded through one table, so
// that a long line costs little per byte.
void append_plain(QString &text, const char *p, const char *end)
{
    static const std::array<int, 256> shown = [] {
        std::array<int, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = b == '\t' ? int(u' ') : b >= 0x20 ? int(list_char(static_cast<unsigned char>(b))) : -1;
        return t;
    }();
    const int old = text.size();
    text.resize(old + int(end - p));
    QChar *out = text.data() + old;
    for (; p < end; ++p) {
        const int c = shown[static_cast<unsigned char>(*p)];
        if (c >= 0)
            *out++ = QChar(char16_t(c));
    }
    text.resize(int(out - text.constData()));
}

// Numbers of a brace command, read from p up to end; never more than 8. Blanks are passed
// here, not by strtod, so that a long run of them is read once and not again at every byte.
std::vector<double> brace_numbers(const char *p, const char *end)
{
    std::vector<double> v;
    while (p < end && v.size() < 8) {
        if (std::isspace(static_cast<unsigned char>(*p))) {
            ++p;
            continue;
        }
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

// A raised or lowered run of digits and signs is written with the superscript or subscript
// characters of the font, so that "m" with a raised "2" reads as "m²" and "10" with a raised "-3"
// as "10⁻³" in a copied or searched text as well (a raised "-3" set as plain "-3" would read as
// "10-3").
void script_digits(OlvRun &r)
{
    if (!r.shift || r.text.isEmpty())
        return;
    static const char16_t sup[10] = {0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074,
                                     0x2075, 0x2076, 0x2077, 0x2078, 0x2079};
    QString out;
    for (QChar c : r.text) {
        if (c == QLatin1Char('-') || c == QLatin1Char('+')) {
            const bool minus = c == QLatin1Char('-');
            out.append(QChar(r.shift > 0 ? (minus ? 0x207B : 0x207A) : (minus ? 0x208B : 0x208A)));
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return;
        int d = c.unicode() - '0';
        out.append(QChar(r.shift > 0 ? sup[d] : char16_t(0x2080 + d)));
    }
    r.text = out;
    r.shift = 0;
}

}  // namespace

char16_t Olv_Decode_Byte(unsigned char b) { return list_char(b); }

QString Olv_Decode(const std::string &bytes)
{
    QString s;
    s.reserve(static_cast<int>(bytes.size()));
    for (unsigned char b : bytes)
        if (char16_t c = list_char(b))
            s.append(QChar(c));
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
            const void *esc = std::memchr(p, kEsc, size_t(end - p));
            const char *plain_end = esc ? static_cast<const char *>(esc) : end;
            append_plain(cur.text, p, plain_end);
            p = plain_end;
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
