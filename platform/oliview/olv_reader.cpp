#include "platform/oliview/olv_reader.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/wke_files.h"

namespace {

// Far more than any output list holds (the longest reports are a few megabytes with their
// pictures); a larger file is not read.
const size_t OLV_FILE_MAX_BYTES = size_t(256) << 20;

constexpr size_t kMaxWarnings = 50;

// The file's lines as views of its bytes: a list of millions of short lines is not held twice,
// as its bytes and once more as strings of its lines, besides the blocks read from it.
struct Cursor {
    std::vector<std::string_view> lines;
    size_t i = 0;
    OlvDocument *doc = nullptr;

    bool done() const { return i >= lines.size(); }
    std::string peek() const { return std::string(lines[i]); }
    bool peek_is_keyword() const { return !lines[i].empty() && lines[i][0] == '#'; }
    std::string take() { return done() ? std::string() : std::string(lines[i++]); }
    // The next line when it belongs to the block (a keyword line is left for the caller).
    std::string take_value()
    {
        if (done() || (!lines[i].empty() && lines[i][0] == '#'))
            return {};
        return std::string(lines[i++]);
    }
    // The count of lines from the next one up to the next keyword line.
    size_t lines_before_keyword() const
    {
        size_t k = i;
        while (k < lines.size() && !(!lines[k].empty() && lines[k][0] == '#'))
            ++k;
        return k - i;
    }
    int lineno() const { return int(i) + 1; }
    void warn(const std::string &what, int line)
    {
        if (doc->warnings.size() < kMaxWarnings)
            doc->warnings.push_back("Zeile " + std::to_string(line) + ": " + what);
        else if (doc->warnings.size() == kMaxWarnings)
            doc->warnings.push_back("weitere Warnungen unterdr\x81" "ckt");
    }
};

bool is_keyword(const std::string &s) { return !s.empty() && s[0] == '#'; }

std::string trimmed(const std::string &s)
{
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Numbers of a line (hexadecimal "0x" forms included); stops at the first word that is none.
std::vector<double> numbers(const std::string &s, size_t max = 1u << 20, bool *non_finite = nullptr)
{
    std::vector<double> v;
    const char *p = s.c_str();
    while (*p && v.size() < max) {
        while (*p == ' ' || *p == '\t')
            ++p;
        if (!*p)
            break;
        char *next = nullptr;
        double x;
        if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
            x = double(std::strtoul(p, &next, 16));
        else
            x = std::strtod(p, &next);
        if (next == p)
            break;
        // "nan", "inf" and out-of-range values are read as 0; a caller that asks is told.
        if (!std::isfinite(x)) {
            x = 0;
            if (non_finite)
                *non_finite = true;
        }
        v.push_back(x);
        p = next;
    }
    return v;
}

int qBoundInt(int v) { return v < 0 ? 0 : (v > 3 ? 3 : v); }

double num(const std::vector<double> &v, size_t k, double def = 0) { return k < v.size() ? v[k] : def; }

int to_int(double x)
{
    if (!(x > -1e9))
        return -1000000000;
    if (x > 1e9)
        return 1000000000;
    return int(x);
}

// A caption form: " a b c" and a + b + c lines, styles large, normal, small.
void read_captions(Cursor &c, std::vector<OlvCaption> &out, bool flags_only)
{
    if (c.done())
        return;
    int at = c.lineno();
    std::vector<double> n = numbers(c.take(), 3);
    static const int styles[3] = {5, 7, 3};
    for (size_t k = 0; k < 3; ++k) {
        int count = to_int(num(n, k));
        if (flags_only)
            count = count ? 1 : 0;
        if (count < 0 || count > OLV_MAX_CAPTIONS) {
            c.warn("Anzahl der \x9A" "berschriften " + std::to_string(count) + " ung\x81ltig", at);
            count = count < 0 ? 0 : OLV_MAX_CAPTIONS;
        }
        for (int j = 0; j < count && !c.done() && !c.peek_is_keyword(); ++j) {
            std::string t = c.take();
            out.push_back({styles[k], t.empty() ? t : (t[0] == ' ' ? t.substr(1) : t)});
        }
    }
}

// Text lines up to "#END_OF_TEXT"; false when the block ends without it.
bool read_text_lines(Cursor &c, std::vector<std::string> &out, int start)
{
    out.reserve(out.size() + c.lines_before_keyword());
    while (!c.done()) {
        const std::string s = c.peek();
        if (s == "#END_OF_TEXT") {
            c.take();
            return true;
        }
        if (is_keyword(s))
            break;
        std::string t = c.take();
        if (!t.empty() && t[0] == ' ')
            t.erase(0, 1);
        out.push_back(std::move(t));
    }
    c.warn("Block ohne #END_OF_TEXT", start);
    return false;
}

// A flag word from the file: a small bit set, where a negative, huge or NaN value sets no bit.
unsigned flag_bits(double x)
{
    const int v = to_int(x);
    return v > 0 ? unsigned(v) : 0u;
}

// One "kind value" line; returns the value.
double kind_value(Cursor &c)
{
    std::vector<double> v = numbers(c.take_value(), 4);
    return num(v, 1);
}

bool read_para_record(Cursor &c, OlvParaGroup &g)
{
    int at = c.lineno();
    if (c.done() || c.peek_is_keyword())
        return false;
    std::vector<double> f = numbers(c.take_value(), 1);
    if (f.empty()) {
        c.warn("Absatzparameter erwartet", at);
        return false;
    }
    const unsigned flags = flag_bits(num(f, 0));
    if (flags & 0x1) {
        std::vector<OlvCaption> caps;
        read_captions(c, caps, false);
        for (OlvCaption &cap : caps)
            g.lines.push_back(cap.text);
    }
    if (flags & 0x2) {
        std::vector<OlvCaption> caps;
        read_captions(c, caps, false);
        for (OlvCaption &cap : caps)
            g.lines.push_back(cap.text);
    }
    g.style = to_int(num(numbers(c.take_value(), 1), 0, 7));
    if (flags & 0x10)
        g.space_before = kind_value(c);
    if (flags & 0x20) {
        std::vector<double> v = numbers(c.take_value(), 4);
        g.left = num(v, 1);
        g.right = num(v, 3);
    }
    if (flags & 0x40) {
        std::vector<double> head = numbers(c.take_value(), 2);
        if (flag_bits(num(head, 0)) & 0x2) {
            g.tabs.push_back(kind_value(c));
        } else {
            int n = to_int(num(head, 1));
            if (n < 0 || n > OLV_MAX_TABS) {
                c.warn("Anzahl der Tabulatoren " + std::to_string(n) + " ung\x81ltig", at);
                n = n < 0 ? 0 : OLV_MAX_TABS;
            }
            for (int k = 0; k < n && !c.done() && !c.peek_is_keyword(); ++k)
                g.tabs.push_back(kind_value(c));
        }
    }
    if (flags & 0x400)
        c.take_value();
    if (flags & 0x800)
        c.take_value();
    if (flags & 0x200)
        c.take_value();
    if (c.done() || trimmed(c.peek()) != "-1") {
        c.warn("Absatzparameter ohne Abschluss -1", at);
        // Continue with the text: whatever stands there up to the end of the block is shown.
        return true;
    }
    c.take();
    return true;
}

void read_para(Cursor &c, OlvBlock &b)
{
    for (int guard = 0; guard < 1000000; ++guard) {
        OlvParaGroup g;
        double carried = 0;
        if (!b.para.empty())
            carried = b.para.back().space_after, b.para.back().space_after = 0;
        if (!read_para_record(c, g))
            return;
        g.space_before += carried;
        bool ended = read_text_lines(c, g.lines, b.line);
        b.para.push_back(std::move(g));
        if (!ended || c.done())
            return;
        int at = c.lineno();
        std::vector<double> sep = numbers(c.take_value(), 1);
        unsigned flags = flag_bits(num(sep, 0));
        if (sep.empty()) {
            c.warn("Trennsatz erwartet", at);
            return;
        }
        if (flags & 0x1000)
            b.para.back().space_after = kind_value(c);
        if (!(flags & 0x4)) {
            if (!c.done() && trimmed(c.peek()) == "-1")
                c.take();
            else
                c.warn("Absatzblock ohne Abschluss -1", at);
            return;
        }
    }
}

void read_table(Cursor &c, OlvBlock &b)
{
    OlvTable &t = b.table;
    read_captions(c, t.captions, false);
    if (c.done() || c.peek_is_keyword()) {
        c.warn("Tabellenblock ohne Spaltenzeile", b.line);
        return;
    }
    std::vector<double> col = numbers(c.take(), 16);
    // A caption-only block ends with " 0 0 0 0" (or five zeros): no column line of "-1 -1".
    if (num(col, 2) != -1)
        return;
    t.header_lines = qBoundInt(to_int(num(col, 0)));
    t.units = num(col, 1) != 0;
    t.plain = col.size() < 5;
    int n = to_int(num(col, 4));
    if (n < 0 || n > OLV_MAX_TABS) {
        c.warn("Anzahl der Tabulatoren " + std::to_string(n) + " ung\x81ltig", b.line);
        n = n < 0 ? 0 : OLV_MAX_TABS;
    }
    if (n > 0 && !c.done() && !c.peek_is_keyword()) {
        std::vector<double> tabs = numbers(c.take(), size_t(n));
        for (double x : tabs)
            t.tab_stops.push_back(std::fabs(x) < 1e4 ? x : 0);
    }
    read_text_lines(c, t.lines, b.line);
}

std::string number_text(double x)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.6g", x);
    return buf;
}

// The modes of the paragraph layer's header written without its "-999" prefix.
bool is_paragraph_mode(double x) { return x == 1 || x == 2 || x == 3; }

// The paper box of the sized form. The section import makes the extent's proportions those of
// its paper box and writes the size value as OLV_GRAPHIC_SIZE_FACTOR * width * height (cm), so
// one scale maps both axes: s^2 * |extent width| * |extent height| = size value / factor.
// false with a warning when the box cannot be drawn.
bool sized_box(Cursor &c, OlvGraphic &g, int start)
{
    if (!(g.size_value > 0)) {
        c.warn("Bildgr\x94\xE1" "e " + number_text(g.size_value) + " ung\x81ltig, Grafik nicht gezeigt", start);
        return false;
    }
    const double w = std::fabs(g.x2 - g.x1), h = std::fabs(g.y2 - g.y1);
    if (!(w > 0) || !(h > 0)) {
        c.warn("Grafikausschnitt ohne Breite oder H\x94he, Grafik nicht gezeigt", start);
        return false;
    }
    const double area = g.size_value / OLV_GRAPHIC_SIZE_FACTOR;  // cm^2
    const double s = std::sqrt(area / w / h);                    // cm of paper per drawing unit
    const double pw = s * w, ph = s * h;
    if (!std::isfinite(pw) || !std::isfinite(ph) || pw > 21.0 || ph > 29.7) {  // beyond A4
        c.warn("Bildgr\x94\xE1" "e " + number_text(g.size_value) + " gr\x94\xE1" "er als die Seite, Grafik nicht gezeigt",
               start);
        return false;
    }
    g.paper_w = pw;
    g.paper_h = ph;
    return true;
}

// The graphics header after the captions: "-1" and the window line; or the paragraph layer's
// form ("-999 flags", the mode, the frames, the mode-3 value); or the section import's sized
// form: a positive picture size value, then the extent "right left top bottom" in the drawing's
// own units. false when the header is missing; drawn is false when the drawing cannot be shown.
bool read_graphic_header(Cursor &c, OlvGraphic &g, int start, bool &drawn)
{
    drawn = true;
    std::vector<double> tok;
    auto need = [&](size_t n) {
        while (tok.size() < n && !c.done() && !c.peek_is_keyword()) {
            std::vector<double> v = numbers(c.take(), 16);
            tok.insert(tok.end(), v.begin(), v.end());
        }
        return tok.size() >= n;
    };
    if (!need(1))
        return false;
    size_t k = 0;
    unsigned flags = 0;
    int mode = 1;
    bool sized = false;
    if (tok[0] == -999) {
        if (!need(3))
            return false;
        flags = flag_bits(tok[1]);
        mode = to_int(tok[2]);
        k = 3;
    } else if (tok[0] == -1) {
        mode = 0;
        k = 1;
    } else if (is_paragraph_mode(tok[0])) {
        mode = to_int(tok[0]);
        k = 1;
    } else {
        sized = true;
        mode = 0;
        g.sized = true;
        g.size_value = tok[0];
        k = 1;
    }
    if (flags & 0x10000)
        k += 4;
    if (!need(k + 4)) {
        c.warn("Grafikblock ohne Fenster", start);
        return false;
    }
    g.x1 = tok[k];
    g.x2 = tok[k + 1];
    g.y1 = tok[k + 2];
    g.y2 = tok[k + 3];
    k += 4;
    if (mode == 3 && tok.size() <= k)
        need(k + 1);  // the mode-3 value
    for (double *w : {&g.x1, &g.x2, &g.y1, &g.y2})
        if (std::fabs(*w) > OLV_MAX_COORD) {
            c.warn("Grafikfenster au\xE1" "erhalb der Seite", start);
            *w = 0;
        }
    if (sized)
        drawn = sized_box(c, g, start);
    return true;
}

std::vector<unsigned char> read_hex_bytes(Cursor &c)
{
    std::vector<unsigned char> out;
    if (c.done() || trimmed(c.peek()) != "{")
        return out;
    c.take();
    auto hex = [](char ch) {
        if (ch >= '0' && ch <= '9')
            return ch - '0';
        if (ch >= 'a' && ch <= 'f')
            return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F')
            return ch - 'A' + 10;
        return -1;
    };
    while (!c.done() && !c.peek_is_keyword()) {
        std::string s = c.take();
        if (trimmed(s) == "}")
            break;
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            int h = hex(s[i]), l = hex(s[i + 1]);
            if (h < 0 || l < 0)
                break;
            out.push_back(static_cast<unsigned char>(h * 16 + l));
        }
    }
    return out;
}

// The symbol name of a record 34 line: the word after the code and the point.
std::string symbol_name(const std::string &s)
{
    size_t at = 0;
    for (int word = 0; word < 3; ++word) {
        at = s.find_first_not_of(" \t", at);
        if (at == std::string::npos)
            return {};
        at = s.find_first_of(" \t", at);
        if (at == std::string::npos)
            return {};
    }
    return trimmed(s.substr(at));
}

const int kKnownRecords[] = {1,  2,  3,  4,  6,  7,  8,  9,  10, 13, 14, 16, 18, 20, 21, 23,
                             24, 27, 30, 31, 34, 38, 50, 51, 52, 53, 59, 60, 61, 62, 75};

// The records of a graphics block up to its end line.
void read_graphic_records(Cursor &c, OlvBlock &b, OlvDocument &doc)
{
    OlvGraphic &g = b.graphic;
    bool warned_unknown = false, warned_non_finite = false, warned_points = false;
    while (!c.done()) {
        if (c.peek_is_keyword()) {
            c.warn("Grafikblock ohne Abschluss -1", b.line);
            return;
        }
        int at = c.lineno();
        std::string s = c.take();
        std::string tr = trimmed(s);
        if (tr == "-1" || tr == "0")
            return;
        if (tr.empty())
            continue;
        OlvRecord r;
        // The quoted text, when any, is cut off before the numbers are read.
        std::string head = s;
        size_t q = s.find('\xAE');
        if (q != std::string::npos) {
            size_t e = s.find('\xAF', q + 1);
            r.text = s.substr(q + 1, e == std::string::npos ? std::string::npos : e - q - 1);
            head = s.substr(0, q);
        }
        bool non_finite = false;
        std::vector<double> v = numbers(head, size_t(2) * OLV_MAX_POINTS + 2, &non_finite);
        if (non_finite && !v.empty()) {
            // A record with a number that is none ("nan", "inf") is not drawn at all: read as 0
            // it would draw a line from the origin or fill down to the axis.
            if (!warned_non_finite)
                c.warn("Grafiksatz " + std::to_string(to_int(v[0])) + " mit ung\x81ltiger Zahl \x81" "bersprungen", at);
            warned_non_finite = true;
            // A picture's bytes go with its record.
            if (to_int(v[0]) == 75)
                read_hex_bytes(c);
            continue;
        }
        if (v.empty()) {
            if (!warned_unknown)
                c.warn("unbekannter Grafiksatz: " + tr.substr(0, 40), at);
            warned_unknown = true;
            ++doc.unknown;
            continue;
        }
        r.code = to_int(v[0]);
        r.v.assign(v.begin() + 1, v.end());
        r.line = at;
        bool known = false;
        for (int k : kKnownRecords)
            known = known || k == r.code;
        if (!known) {
            if (!warned_unknown)
                c.warn("unbekannter Grafiksatz " + std::to_string(r.code), at);
            warned_unknown = true;
            ++doc.unknown;
            continue;
        }
        // A polygon may give its corners on the lines after its count line (one corner per line,
        // or all of them on one line, as the section import writes them).
        if (r.code == 18 && !r.v.empty()) {
            if (r.v[0] > double(OLV_MAX_POINTS) && !warned_points) {
                c.warn("Polygon mit mehr als " + std::to_string(OLV_MAX_POINTS) + " Ecken gek\x81rzt", at);
                warned_points = true;
            }
            const double count = r.v[0] > 0 ? std::fmin(r.v[0], double(OLV_MAX_POINTS)) : 0.0;
            const size_t want = 1 + 2 * size_t(count);
            while (r.v.size() < want && !c.done() && !c.peek_is_keyword()) {
                const std::string next = trimmed(c.peek());
                if (next.empty() || next == "-1")
                    break;
                bool bad_corner = false;
                std::vector<double> more = numbers(next, want - r.v.size(), &bad_corner);
                if (more.empty())
                    break;
                non_finite = non_finite || bad_corner;
                c.take();
                r.v.insert(r.v.end(), more.begin(), more.end());
            }
        }
        if (non_finite) {
            if (!warned_non_finite)
                c.warn("Grafiksatz 18 mit ung\x81ltiger Zahl \x81" "bersprungen", at);
            warned_non_finite = true;
            continue;
        }
        if (r.code == 27 || r.code == 38)
            r.text = s;
        if (r.code == 34)
            r.text = symbol_name(head);
        if (r.code == 75 && (to_int(num(r.v, 0)) & 0x1000))
            r.bytes = read_hex_bytes(c);
        g.records.push_back(std::move(r));
    }
    c.warn("Grafikblock ohne Abschluss -1", b.line);
}

void read_graphic(Cursor &c, OlvBlock &b, OlvDocument &doc)
{
    OlvGraphic &g = b.graphic;
    read_captions(c, g.captions, true);
    g.upper_captions = g.captions.size();
    read_captions(c, g.captions, true);
    bool drawn = true;
    if (!read_graphic_header(c, g, b.line, drawn))
        return;
    read_graphic_records(c, b, doc);
    // A drawing that cannot be shown is read to its end and keeps only its captions.
    if (!drawn)
        g.records.clear();
}

int int_line(Cursor &c)
{
    if (c.done() || c.peek_is_keyword())
        return 0;
    return to_int(num(numbers(c.take(), 1), 0));
}

// The count of lines of the file's bytes (lines end in CR LF, LF or a lone CR), the last one
// counted whether it ends or not.
size_t line_count(const std::string &bytes)
{
    size_t n = 1;
    for (size_t k = 0; k < bytes.size(); ++k)
        if (bytes[k] == '\n' || (bytes[k] == '\r' && (k + 1 == bytes.size() || bytes[k + 1] != '\n')))
            ++n;
    return n;
}

}  // namespace

OlvDocument Olv_Read(const std::string &bytes)
{
    OlvDocument doc;
    Cursor c;
    c.doc = &doc;
    // Lines end in CR LF, LF or a lone CR; a zero byte ends the text of its line, and is said: it
    // stands in no list that was written whole (in place of a line end it would hide a keyword).
    // A last line without its end is kept when it holds text.
    const size_t size = bytes.size();
    c.lines.reserve(line_count(bytes));
    int zero_line = 0;
    for (size_t k = 0; k < size;) {
        size_t e = k;
        while (e < size && bytes[e] != '\n' && bytes[e] != '\r')
            ++e;
        const void *zero = std::memchr(bytes.data() + k, '\0', e - k);
        const size_t n = zero ? size_t(static_cast<const char *>(zero) - (bytes.data() + k)) : e - k;
        if (zero && zero_line == 0)
            zero_line = int(c.lines.size()) + 1;
        if (e < size || n > 0)
            c.lines.emplace_back(bytes.data() + k, n);
        k = e + (e + 1 < size && bytes[e] == '\r' && bytes[e + 1] == '\n' ? 2 : 1);
    }
    if (zero_line > 0)
        c.warn("Nullbyte, der Rest der Zeile \x81" "bersprungen", zero_line);
    bool stray_warned = false;
    while (!c.done()) {
        int at = c.lineno();
        std::string s = c.take();
        if (!is_keyword(s)) {
            if (!trimmed(s).empty() && !stray_warned) {
                c.warn("Text au\xE1" "erhalb eines Blocks \x81" "bersprungen", at);
                stray_warned = true;
            }
            continue;
        }
        std::string key = trimmed(s);
        OlvBlock b;
        b.line = at;
        if (key == "#SHOWPARA") {
            b.kind = OlvKind::Para;
            read_para(c, b);
        } else if (key == "#SHOWTABLE") {
            b.kind = OlvKind::Table;
            read_table(c, b);
        } else if (key == "#SHOWGRAFIC") {
            b.kind = OlvKind::Graphic;
            read_graphic(c, b, doc);
        } else if (key == "#NEWPAGE") {
            b.kind = OlvKind::NewPage;
        } else if (key == "#CONTENTS") {
            b.kind = OlvKind::Contents;
            if (!c.done() && !c.peek_is_keyword())
                b.text = trimmed(c.take());
        } else if (key == "#SETFLAGS") {
            b.kind = OlvKind::SetFlags;
            b.mode = int_line(c);
        } else if (key == "#SETLAYOUT") {
            b.kind = OlvKind::SetLayout;
            b.mode = int_line(c);
        } else if (key == "#SETCONVERSION") {
            b.kind = OlvKind::Conversion;
            b.mode = int_line(c);
        } else if (key == "#SETYPOS" || key == "#SETMARGINS") {
            b.kind = key == "#SETYPOS" ? OlvKind::SetYPos : OlvKind::SetMargins;
            std::vector<double> v;
            if (!c.done() && !c.peek_is_keyword())
                v = numbers(c.take(), 3);
            b.mode = to_int(num(v, 0));
            b.a = num(v, 1);
            b.b = num(v, 2);
        } else if (key == "#RESERVE") {
            b.kind = OlvKind::Reserve;
            if (!c.done() && !c.peek_is_keyword())
                b.a = num(numbers(c.take(), 1), 0);
        } else if (key == "#STOREYPOS" || key == "#RESTOREYPOS") {
            b.kind = key == "#STOREYPOS" ? OlvKind::StoreY : OlvKind::RestoreY;
            b.mode = int_line(c);
        } else if (key == "#BOOKMARK") {
            b.kind = OlvKind::Bookmark;
            b.mode = int_line(c);
            if (!c.done() && !c.peek_is_keyword()) {
                std::string t = c.take();
                b.text = !t.empty() && t[0] == ' ' ? t.substr(1) : t;
            }
        } else if (key == "#PUSHMARGINS") {
            b.kind = OlvKind::PushMargins;
        } else if (key == "#POPMARGINS") {
            b.kind = OlvKind::PopMargins;
            b.mode = int_line(c);
        } else if (key == "#RESETMAXMARGIN") {
            b.kind = OlvKind::ResetMaxMargin;
        } else {
            if (key != "#END_OF_TEXT")
                ++doc.unknown;
            c.warn("unbekanntes Schl\x81" "sselwort " + key.substr(0, 40), at);
            continue;
        }
        doc.blocks.push_back(std::move(b));
    }
    return doc;
}

bool Olv_Read_File(const char *path, OlvDocument &doc)
{
    doc = OlvDocument();
    // Only a regular file, and only the bytes it held when it was opened: a pipe would wait for
    // ever and a device such as /dev/zero never ends.
    std::string bytes;
    if (WKE_Read_Regular_File(path, OLV_FILE_MAX_BYTES, &bytes) != 0) {
        const int why = errno;
        std::string reason = std::strerror(why);
        if (why == EINVAL)
            reason = "keine gew\x94hnliche Datei (ein Ordner, ein Ger\x84t oder eine Pipe)";
        else if (why == EFBIG)
            reason = "gr\x94\xE1" "er als " + std::to_string(OLV_FILE_MAX_BYTES >> 20) + " MB";
        doc.warnings.push_back(std::string("Datei nicht lesbar: ") + (path ? path : "") + ": " + reason);
        return false;
    }
    doc = Olv_Read(bytes);
    return true;
}
