#include "platform/oliview/olv_reader.h"

#include <algorithm>
#include <cctype>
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

// One word of a numeric field in a form the list's writers write: a whole number ("-12", "0"), a
// fixed-point number ("0.100000", "-2.5"), the exponent form of "%g" ("1e-05", "2.5e+06": a sign
// and two or three digits after the 'e'), or a flag word "0x1f". No leading zeros, no point
// without digits on both sides, no exponent of another form. false for anything else.
bool written_number(std::string_view w, double &x, bool integer = false)
{
    auto digits = [&](size_t &k) {
        const size_t from = k;
        while (k < w.size() && w[k] >= '0' && w[k] <= '9')
            ++k;
        return k - from;
    };
    size_t k = 0;
    if (w.size() > 2 && w[0] == '0' && w[1] == 'x') {
        if (!integer)
            return false;  // flag words stand only where a whole number does
        // "0x%x": lowercase digits, no leading zero
        for (k = 2; k < w.size(); ++k)
            if (!std::isdigit(static_cast<unsigned char>(w[k])) && !(w[k] >= 'a' && w[k] <= 'f'))
                return false;
        if (w.size() > 10 || (w[2] == '0' && w.size() > 3))
            return false;
        x = double(std::strtoul(std::string(w).c_str(), nullptr, 16));
        return true;
    }
    if (k < w.size() && w[k] == '-')
        ++k;
    const size_t lead = k;
    const size_t whole = digits(k);
    if (whole == 0 || (whole > 1 && w[lead] == '0'))
        return false;
    if (k < w.size() && w[k] == '.' && !integer) {
        ++k;
        if (digits(k) == 0)
            return false;
    }
    if (k < w.size() && w[k] == 'e' && !integer) {
        ++k;
        if (k >= w.size() || (w[k] != '+' && w[k] != '-'))
            return false;
        ++k;
        const size_t e = digits(k);
        if (e < 2 || e > 3)
            return false;
    }
    if (k != w.size())
        return false;
    x = std::strtod(std::string(w).c_str(), nullptr);
    return std::isfinite(x);
}

// Numbers of a line; stops at the first word that is none. A word that starts as a number (a digit,
// a sign or a point) but is none of the written forms ("1e5", "1.", "0.1.0", "nan" as well) marks
// the line damaged; so does a word that is none where the line must hold numbers only.
// Fields whose bit is set in integers (the first field the lowest bit) are whole numbers.
std::vector<double> numbers(const std::string &s, size_t max = 1u << 20, bool *damaged = nullptr,
                            bool numbers_only = false, unsigned integers = 0)
{
    std::vector<double> v;
    size_t p = 0;
    while (p < s.size() && v.size() < max) {
        p = s.find_first_not_of(" \t", p);
        if (p == std::string::npos)
            break;
        size_t e = s.find_first_of(" \t", p);
        if (e == std::string::npos)
            e = s.size();
        const std::string_view word(s.data() + p, e - p);
        double x = 0;
        const bool integer = v.size() < 32 && (integers >> v.size() & 1u);
        if (!written_number(word, x, integer)) {
            const char c0 = word[0];
            const bool numeric = (c0 >= '0' && c0 <= '9') || c0 == '-' || c0 == '+' || c0 == '.';
            const bool not_finite = word == "nan" || word == "inf" || word == "-nan" || word == "-inf";
            if (damaged && (numeric || not_finite || numbers_only))
                *damaged = true;
            break;
        }
        v.push_back(x);
        p = e;
    }
    if (damaged && numbers_only && v.size() >= max && s.find_first_not_of(" \t", p) != std::string::npos)
        *damaged = true;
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

// A line of numbers only, as the writers write it: min to max fields, each in a written form.
// A line of another form is said and what could be read of it is used.
// The numbers of a line of numbers only (up to max of them); false when the line is not in a form
// the writers write.
bool written_fields(const std::string &line, size_t max, std::vector<double> &v, unsigned integers = 0)
{
    bool damaged = false;
    v = numbers(line, max, &damaged, true, integers);
    // The writers separate the fields by one blank, and some put one before the first; none ends
    // a line of numbers with a blank.
    const std::string_view body = line.size() > 0 && line[0] == ' ' ? std::string_view(line).substr(1) : line;
    if (!body.empty() && (body.front() == ' ' || body.back() == ' ' || body.find("  ") != std::string_view::npos ||
                          body.find('\t') != std::string_view::npos))
        damaged = true;
    return !damaged;
}

std::vector<double> field_line(Cursor &c, const std::string &line, int at, size_t min, size_t max,
                               unsigned integers)
{
    std::vector<double> v;
    if (!written_fields(line, max, v, integers) || v.size() < min)
        c.warn("Zahlen nicht in der geschriebenen Form: " + trimmed(line).substr(0, 40), at);
    return v;
}

// The next line's fields; value_fields leaves a keyword line for the caller.
std::vector<double> line_fields(Cursor &c, size_t min, size_t max, unsigned integers = 0)
{
    const int at = c.lineno();
    return field_line(c, c.take(), at, min, max, integers);
}

std::vector<double> value_fields(Cursor &c, size_t min, size_t max, unsigned integers = 0)
{
    const int at = c.lineno();
    return field_line(c, c.take_value(), at, min, max, integers);
}

bool all_written_g(std::string_view line);

// A line of the paragraph records' "%d %.6g" values: count fields, each as "%.6g" writes it.
std::vector<double> g_fields(Cursor &c, size_t count, unsigned integers)
{
    const int at = c.lineno();
    const std::string line = c.take_value();
    std::vector<double> v = field_line(c, line, at, count, count, integers);
    if (!all_written_g(line))
        c.warn("Zahlen nicht in der geschriebenen Form: " + trimmed(line).substr(0, 40), at);
    return v;
}

constexpr unsigned kAllWhole = ~0u;
// A kind code and its value ("%d %.6g"), twice for the margins.
constexpr unsigned kKindValue = 0x1, kTwoKindValues = 0x5;

// The words of a line, split at blanks.
std::vector<std::string_view> words(std::string_view s)
{
    std::vector<std::string_view> out;
    size_t p = 0;
    while ((p = s.find_first_not_of(' ', p)) != std::string_view::npos) {
        size_t e = std::min(s.find(' ', p), s.size());
        out.push_back(s.substr(p, e - p));
        p = e;
    }
    return out;
}

// The digits after the point of a number word; 0 for a whole number.
size_t decimals(std::string_view w)
{
    const size_t point = w.find('.');
    return point == std::string_view::npos ? 0 : w.size() - point - 1;
}

// Whether a number word is what "%.6g" (or "%d" for a whole number) writes of its value.
bool written_g(std::string_view w)
{
    double x = 0;
    if (!written_number(w, x))
        return false;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.6g", x);
    if (w == buf)
        return true;
    std::snprintf(buf, sizeof buf, "%.0f", x);
    return w.find_first_of(".e") == std::string_view::npos && w == buf;
}

// Whether every number word of a line is in the form of "%.6g" or "%d".
bool all_written_g(std::string_view line)
{
    for (std::string_view w : words(line))
        if (!written_g(w))
            return false;
    return true;
}

// Whether the first count words of a line that are no whole-number fields (their bits set in
// integers) all have as many decimals: a writer of fixed-point fields ("%f", "%.2f", "%.1f")
// writes each field of a line in one of them, a "0" standing for a value it writes as it is.
bool same_decimals(std::string_view line, size_t count, unsigned integers = 0)
{
    const std::vector<std::string_view> w = words(line);
    size_t want = std::string_view::npos;
    for (size_t k = 0; k < w.size() && k < count; ++k) {
        if ((k < 32 && (integers >> k & 1u)) || w[k] == "0")
            continue;
        if (w[k].find('e') != std::string_view::npos)
            return false;
        const size_t d = decimals(w[k]);
        if (want == std::string_view::npos)
            want = d;
        else if (d != want)
            return false;
    }
    return true;
}

// The beginnings of the record lines, each as one of its writers writes it: the blanks before the
// code, the code and the blanks after it.
bool written_record_prefix(std::string_view prefix)
{
    static const std::string_view prefixes[] = {
        " 1  ", " 1 ", "1 ", " 2 ", " 3 ", " 4 ", "  4 ", " 6 ", " 7 ", " 8 ", " 9 ", " 10 ", " 13 ", " 14 ",
        " 16 ", " 18 ", "18 ", " 20  ", " 20 ", "20 ", " 21 ", " 23 ", " 24  ", " 27 ", "27 ", " 34 ", " 38 ",
        " 50 ", "50 ", " 51 ", "51 ", "62 ", "75 ", " 75 ", " 30", " 31", " 52", " 53", " 59", "59", " 60", "60",
        " 61", "61"};
    return std::find(std::begin(prefixes), std::end(prefixes), prefix) != std::end(prefixes);
}

// The blanks of a record line as its writers set them: a beginning of the table above, one blank
// between the fields after it, and one at the end only before a quoted text or after a polygon's
// last corner. A dash pattern is one of a few fixed lines.
bool written_record_spacing(std::string_view head, int code, bool quoted)
{
    static const std::string_view dashes[] = {" 38 0   0", " 38 2 0.1 0.1 0", " 38 2 0.03 0.05 0",
                                               " 38 4 0.28 0.05 0.04 0.05 0", " 38 2 0.01 0.28 0",
                                               " 38 4 0.2 0.07 0.008 0.07 0", " 38 2 0.01 0.55 0"};
    if (code == 38)
        return std::find(std::begin(dashes), std::end(dashes), head) != std::end(dashes);
    if (head.find('\t') != std::string_view::npos)
        return false;
    const size_t code_end = head.find(' ', head.find_first_not_of(' '));
    if (code_end == std::string_view::npos)
        return written_record_prefix(head);
    size_t p = head.find_first_not_of(' ', code_end);
    if (p == std::string_view::npos)  // a code and blanks alone
        return false;
    if (!written_record_prefix(head.substr(0, p)))
        return false;
    // A symbol's name (27, 34) after the code and the point is free text.
    for (size_t word = 2; p < head.size() && !((code == 27 || code == 34) && word > 3); ++word) {
        const size_t gap = head.find(' ', p);
        if (gap == std::string_view::npos)
            return true;
        const size_t next = head.find_first_not_of(' ', gap);
        if (next == std::string_view::npos)
            return head.size() - gap == 1 && (quoted || code == 18);
        if (next - gap != 1)
            return false;
        p = next;
    }
    return true;
}

// A caption form: " a b c" and a + b + c lines, styles large, normal, small.
void read_captions(Cursor &c, std::vector<OlvCaption> &out, bool flags_only)
{
    if (c.done())
        return;
    int at = c.lineno();
    std::vector<double> n = line_fields(c, 3, 3, kAllWhole);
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
    std::vector<double> v = g_fields(c, 2, kKindValue);
    return num(v, 1);
}

bool read_para_record(Cursor &c, OlvParaGroup &g)
{
    int at = c.lineno();
    if (c.done() || c.peek_is_keyword())
        return false;
    std::vector<double> f = value_fields(c, 1, 1, kAllWhole);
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
    g.style = to_int(num(value_fields(c, 1, 1, kAllWhole), 0, 7));
    if (flags & 0x10)
        g.space_before = kind_value(c);
    if (flags & 0x20) {
        std::vector<double> v = g_fields(c, 4, kTwoKindValues);
        g.left = num(v, 1);
        g.right = num(v, 3);
    }
    if (flags & 0x40) {
        const int head_at = c.lineno();
        std::vector<double> head = value_fields(c, 1, 2, kAllWhole);
        // "0x2" before one tab of its own, or the flags and the count of the tabs that follow.
        const bool single = flag_bits(num(head, 0)) & 0x2;
        if (head.size() != (single ? 1u : 2u))
            c.warn("Tabulatorkopf nicht in der geschriebenen Form", head_at);
        if (single) {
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
        std::vector<double> sep = value_fields(c, 1, 1, kAllWhole);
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

// The column line as the table writers write it: "0 0 -1 -1", "h u -1 -1 n", the latter followed by
// the second option's " 0 0 0 0 0 0 0 2", or the end of a caption-only block, four or five zeros.
bool written_column_line(const std::vector<double> &col)
{
    static const double option2[8] = {0, 0, 0, 0, 0, 0, 0, 2};
    const bool zeros = std::all_of(col.begin(), col.end(), [](double x) { return x == 0; });
    // h is 0, 1 or 2 header lines, u 1 with a units line.
    if (!zeros && (col.size() < 4 || col[0] < 0 || col[0] > 2 || (col[1] != 0 && col[1] != 1)))
        return false;
    // The four-field form is a plain text's "0 0 -1 -1".
    if (col.size() == 4)
        return zeros || (col[0] == 0 && col[1] == 0 && col[2] == -1 && col[3] == -1);
    if (col.size() == 5)
        return zeros || (col[2] == -1 && col[3] == -1);
    return col.size() == 13 && col[2] == -1 && col[3] == -1 && std::equal(option2, option2 + 8, col.begin() + 5);
}

void read_table(Cursor &c, OlvBlock &b)
{
    OlvTable &t = b.table;
    read_captions(c, t.captions, false);
    if (c.done() || c.peek_is_keyword()) {
        c.warn("Tabellenblock ohne Spaltenzeile", b.line);
        return;
    }
    const int col_at = c.lineno();
    std::vector<double> col = line_fields(c, 4, 13, kAllWhole);
    if (!written_column_line(col))
        c.warn("Spaltenzeile nicht in der geschriebenen Form", col_at);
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
        const int tabs_at = c.lineno();
        if (!same_decimals(c.peek(), size_t(n)) || c.peek().empty() || c.peek()[0] != ' ')
            c.warn("Tabulatoren nicht in der geschriebenen Form", tabs_at);
        std::vector<double> tabs = line_fields(c, size_t(n), size_t(n));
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
    bool fixed_point = true, six_digits = true;
    std::string first_line;
    std::vector<double> tok;
    auto need = [&](size_t n) {
        while (tok.size() < n && !c.done() && !c.peek_is_keyword()) {
            const int at = c.lineno();
            const std::string line = c.take();
            if (tok.empty())
                first_line = line;
            std::vector<double> v;
            fixed_point = fixed_point && !trimmed(line).empty() && same_decimals(line, 16) &&
                          (line.empty() || line[0] != ' ' || line.rfind(" 0.000000 17.000000 0.000000 ", 0) == 0);
            six_digits = six_digits && !trimmed(line).empty() && all_written_g(line);
            if (!written_fields(line, 16, v)) {
                // A drawing whose window or size is not known for sure is not drawn at all.
                if (drawn)
                    c.warn("Grafikkopf nicht in der geschriebenen Form, Grafik nicht gezeigt", at);
                drawn = false;
            }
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
        // The size value is written as a whole number ("%d").
        if (first_line.find('.') != std::string::npos)
            fixed_point = false;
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
    // The header holds these numbers and no more.
    if (tok.size() != k + (mode == 3 ? 1 : 0) && drawn) {
        c.warn("Grafikkopf nicht in der geschriebenen Form, Grafik nicht gezeigt", start);
        drawn = false;
    }
    for (double *w : {&g.x1, &g.x2, &g.y1, &g.y2})
        if (std::fabs(*w) > OLV_MAX_COORD) {
            c.warn("Grafikfenster au\xE1" "erhalb der Seite", start);
            *w = 0;
        }
    // The window of the drawing writers is written in one fixed-point form; the paragraph
    // layer's frames are "%.6g".
    if (((sized || tok[0] == -1) ? !fixed_point : !six_digits) && drawn) {
        c.warn("Grafikkopf nicht in der geschriebenen Form, Grafik nicht gezeigt", start);
        drawn = false;
    }
    if (sized && drawn)
        drawn = sized_box(c, g, start);
    return true;
}

// The bytes of a picture between "{" and "}": lines of lowercase hexadecimal digit pairs, 64 bytes
// to a line but the last. Bytes in another form are said, and what was read of them is kept for
// the picture's own decoder to refuse.
std::vector<unsigned char> read_hex_bytes(Cursor &c)
{
    constexpr size_t kLineDigits = 128;
    std::vector<unsigned char> out;
    if (c.done() || trimmed(c.peek()) != "{")
        return out;
    c.take();
    auto hex = [](char ch) {
        if (ch >= '0' && ch <= '9')
            return ch - '0';
        if (ch >= 'a' && ch <= 'f')
            return ch - 'a' + 10;
        return -1;
    };
    bool short_line_seen = false, said = false, closed = false;
    int start = c.lineno();
    while (!c.done() && !c.peek_is_keyword()) {
        const int at = c.lineno();
        std::string s = c.take();
        if (s == "}") {
            closed = true;
            break;
        }
        bool written = !short_line_seen && !s.empty() && s.size() % 2 == 0 && s.size() <= kLineDigits;
        short_line_seen = short_line_seen || s.size() != kLineDigits;
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            int h = hex(s[i]), l = hex(s[i + 1]);
            if (h < 0 || l < 0) {
                written = false;
                break;
            }
            out.push_back(static_cast<unsigned char>(h * 16 + l));
        }
        if (!written && !said) {
            c.warn("Bilddaten nicht in der geschriebenen Form", at);
            said = true;
        }
    }
    if (!closed && !said)
        c.warn("Bilddaten ohne Abschluss }", start);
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

// The count of numbers after the code of the records whose writers write a fixed count; -1 for the
// others (a polygon's count, a text record's words).
int written_field_count(int code)
{
    switch (code) {
    case 30: case 31: case 52: case 53: case 59: case 60: case 61: return 0;
    case 4: case 6: case 7: case 8: case 13: case 16: case 20: case 21: case 62: return 1;
    case 2: case 3: case 14: case 23: return 2;
    case 50: case 51: return 3;
    case 1: case 24: return 4;
    case 9: case 10: return 5;
    default: return -1;
    }
}

// The fields of a record (its code the lowest bit) that its writer writes as whole numbers.
unsigned written_integers(int code)
{
    switch (code) {
    case 4: case 7: case 8: case 18: case 20: case 21: case 62: return 0x3;
    case 23: return 0x7;
    case 14: return 0x5;
    case 9: case 10: return 0x21;
    case 50: case 51: case 52: case 53: return 0xF;
    default: return 0x1;
    }
}

const int kKnownRecords[] = {1,  2,  3,  4,  6,  7,  8,  9,  10, 13, 14, 16, 18, 20, 21, 23,
                             24, 27, 30, 31, 34, 38, 50, 51, 52, 53, 59, 60, 61, 62, 75};

// The numbers of a picture record after its code, as its flags have them written: the flags and
// the place, the resolution (flags 0x30), the first pair of values (0x1) and the second (0xE).
size_t picture_field_count(int flags)
{
    return 3 + ((flags & 0x30) ? 1 : 0) + ((flags & 0x1) ? 2 : 0) + ((flags & 0xE) ? 2 : 0);
}

// A line width, text height, text length value or text angle ("%f"; the section import writes its
// line widths with two decimals, the angle is followed by "0").
bool written_single_value(std::string_view head, int code)
{
    const std::vector<std::string_view> w = words(head);
    if (code == 14)
        return w.size() == 3 && decimals(w[1]) == 6 && w[2] == "0";
    if (code != 6 && code != 13 && code != 16)
        return true;
    return w.size() == 2 && (decimals(w[1]) == 6 || (code == 6 && decimals(w[1]) == 2));
}

// An alignment code of an aligned text: 200 + h (1, 2, 4) + v (0, 8, 24), + 256 turned.
bool is_alignment_code(int code)
{
    const int a = code >= 456 ? code - 456 : code - 200;
    const int h = a & 7, v = a - h;
    return (h == 1 || h == 2 || h == 4) && (v == 0 || v == 8 || v == 24);
}

// The records whose numbers are places and sizes on the paper, each written in one fixed-point form.
bool has_coordinates(int code)
{
    switch (code) {
    case 1: case 2: case 3: case 9: case 10: case 14: case 18: case 24: case 27: case 34: return true;
    default: return false;
    }
}

// The blanks of a line of corners: at most one before the first, one inside a corner, two between
// two corners (as the section import writes them), none at the end.
bool written_corner_spacing(std::string_view line)
{
    size_t p = line.find_first_not_of(' ');
    if (p == std::string_view::npos || p > 1)
        return false;
    for (size_t field = 1;; ++field) {
        const size_t gap = line.find(' ', p);
        if (gap == std::string_view::npos)
            return true;
        const size_t next = line.find_first_not_of(' ', gap);
        if (next == std::string_view::npos || next - gap != (field % 2 == 0 ? 2u : 1u))
            return false;
        p = next;
    }
}

// The corners of a polygon whose count stands alone on its line: one corner "X Y" to a line, or all
// of them on the next line. false when they are not in one of these forms.
bool read_corner_lines(Cursor &c, std::vector<double> &v, size_t want)
{
    auto corner_line = [&](size_t fields) {
        if (c.done() || c.peek_is_keyword())
            return false;
        const std::string line = c.peek();
        bool damaged = false;
        const std::vector<double> more = numbers(line, fields + 1, &damaged, true);
        if (damaged || more.size() != fields || !written_corner_spacing(line) || !same_decimals(line, fields))
            return false;
        c.take();
        v.insert(v.end(), more.begin(), more.end());
        return true;
    };
    // All of them on one line as the section import writes them, without a blank before.
    if (want > 3 && !c.done() && !c.peek().empty() && c.peek()[0] != ' ' && corner_line(want - 1))
        return true;
    while (v.size() < want)
        if (!corner_line(2))
            return false;
    return true;
}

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
        if (s == "-1" || s == " -1" || s == "0")
            return;
        if (tr.empty()) {
            // No writer puts an empty line between the records of a drawing.
            if (!warned_non_finite)
                c.warn("Leerzeile im Grafikblock", at);
            warned_non_finite = true;
            continue;
        }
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
        // A record's code is a whole number, and a record of a fixed count holds that count.
        if (!v.empty() && v[0] != std::floor(v[0]))
            non_finite = true;
        // Only a symbol (34) and a text record (27) have words after their numbers: a name after
        // the code and the point. Any other record is numbers to its quoted text.
        if (!v.empty()) {
            const int code = to_int(v[0]);
            const bool named = (code == 34 || code == 27) && v.size() == 3;
            if (!named)
                numbers(head, size_t(2) * OLV_MAX_POINTS + 2, &non_finite, true, written_integers(code));
        }
        if (!v.empty() && written_field_count(to_int(v[0])) >= 0 &&
            v.size() != size_t(written_field_count(to_int(v[0]))) + 1)
            non_finite = true;
        // The blanks and the decimals of a record as its writers write them (a dash pattern is
        // one of a few fixed lines with blanks of their own).
        if (!v.empty()) {
            const int code = to_int(v[0]);
            if (!written_record_spacing(head, code, q != std::string::npos))
                non_finite = true;
            // A quoted text ends its line.
            if (q != std::string::npos && s.find('\xAF', q + 1) != s.size() - 1)
                non_finite = true;
            if (!written_single_value(head, code))
                non_finite = true;
            // A node symbol's name is one word; an aligned text's code one of the alignments.
            if (code == 34 && words(head).size() != 4)
                non_finite = true;
            if ((code == 9 || code == 10) && !is_alignment_code(to_int(num(v, 5))))
                non_finite = true;
            if (has_coordinates(code) && !same_decimals(head, v.size(), written_integers(code)))
                non_finite = true;
            if ((code == 38 || code == 75) && !all_written_g(head))
                non_finite = true;
            if (code == 75 && v.size() != 1 + picture_field_count(to_int(num(v, 1))))
                non_finite = true;
        }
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
            const bool cut = r.v[0] > double(OLV_MAX_POINTS);
            const double count = r.v[0] > 0 ? std::fmin(r.v[0], double(OLV_MAX_POINTS)) : 0.0;
            const size_t want = 1 + 2 * size_t(count);
            // Corners on the count's line are all of them.
            if (r.v.size() > 1 && r.v.size() != want && !(cut && r.v.size() >= want))
                non_finite = true;
            else if (r.v.size() == 1 && want > 1 && !read_corner_lines(c, r.v, want))
                non_finite = true;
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

// The values the layout calls write with "%f" (six decimals), and the few the section import
// writes as they stand.
const std::vector<std::string_view> kMoveLiterals = {"0", "1", "1.0"}, kMarginLiterals = {"0"};

// A layout line: for #SETYPOS and #SETMARGINS a mode "%d" and its values, for #RESERVE the value
// alone; each value in "%f" or one of the literals.
std::vector<double> layout_values(Cursor &c, size_t count, const std::vector<std::string_view> &literals)
{
    const int at = c.lineno();
    const std::string line = c.take();
    const unsigned mode = count > 1 ? kKindValue : 0u;
    std::vector<double> v = field_line(c, line, at, count, count, mode);
    // " %f" alone, "%d %f ..." with a mode
    if (line.empty() || (line[0] == ' ') != (mode == 0))
        c.warn("Zahlen nicht in der geschriebenen Form: " + trimmed(line).substr(0, 40), at);
    const std::vector<std::string_view> w = words(line);
    for (size_t k = mode ? 1 : 0; k < w.size(); ++k)
        if (decimals(w[k]) != 6 && std::find(literals.begin(), literals.end(), w[k]) == literals.end()) {
            c.warn("Zahlen nicht in der geschriebenen Form: " + trimmed(line).substr(0, 40), at);
            break;
        }
    return v;
}

// A line the writers write as " %d": the blank before the number is theirs too.
int int_line(Cursor &c)
{
    if (c.done() || c.peek_is_keyword())
        return 0;
    if (c.peek().empty() || c.peek()[0] != ' ')
        c.warn("Zahl nicht in der geschriebenen Form: " + trimmed(c.peek()).substr(0, 40), c.lineno());
    return to_int(num(line_fields(c, 1, 1, kAllWhole), 0));
}

// The value line of a layout call and the empty lines after it as its writers write them: one after
// "#SETFLAGS" (never none), none after the others, and one or two more before a block whose writer starts it
// with them ("\n#SHOWPARA", "\n\n#SHOWGRAFIC").
int layout_int_line(Cursor &c, bool flags)
{
    const int value = int_line(c);
    const int at = c.lineno();
    size_t empty = 0;
    while (c.i + empty < c.lines.size() && c.lines[c.i + empty].empty())
        ++empty;
    const std::string_view next = c.i + empty < c.lines.size() ? c.lines[c.i + empty] : std::string_view();
    const size_t allowed = (flags ? 1u : 0u) + (next == "#SHOWPARA" ? 1u : next == "#SHOWGRAFIC" ? 2u : 0u);
    if (empty > allowed || (flags && empty == 0))
        c.warn(empty == 0 ? "Leerzeile nach dem Wert fehlt" : "Leerzeile nach dem Wert", at);
    return value;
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
    int zero_line = 0, other_end_line = 0;
    std::string_view first_end;
    for (size_t k = 0; k < size;) {
        size_t e = k;
        while (e < size && bytes[e] != '\n' && bytes[e] != '\r')
            ++e;
        // A list is written with one kind of line end throughout (its writers' CR LF, or LF).
        if (e < size) {
            const std::string_view end(bytes.data() + e, bytes[e] == '\r' && e + 1 < size && bytes[e + 1] == '\n' ? 2 : 1);
            if (first_end.empty())
                first_end = end;
            else if (end != first_end && other_end_line == 0)
                other_end_line = int(c.lines.size()) + 1;
        }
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
    if (other_end_line > 0)
        c.warn("Zeilenende anderer Art als in den Zeilen davor", other_end_line);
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
            b.mode = layout_int_line(c, true);
        } else if (key == "#SETLAYOUT") {
            b.kind = OlvKind::SetLayout;
            b.mode = layout_int_line(c, false);
        } else if (key == "#SETCONVERSION") {
            b.kind = OlvKind::Conversion;
            b.mode = layout_int_line(c, false);
        } else if (key == "#SETYPOS" || key == "#SETMARGINS") {
            b.kind = key == "#SETYPOS" ? OlvKind::SetYPos : OlvKind::SetMargins;
            std::vector<double> v;
            const size_t n = key == "#SETYPOS" ? 2 : 3;
            if (!c.done() && !c.peek_is_keyword())
                v = layout_values(c, n, key == "#SETYPOS" ? kMoveLiterals : kMarginLiterals);
            b.mode = to_int(num(v, 0));
            b.a = num(v, 1);
            b.b = num(v, 2);
        } else if (key == "#RESERVE") {
            b.kind = OlvKind::Reserve;
            if (!c.done() && !c.peek_is_keyword())
                b.a = num(layout_values(c, 1, {}), 0);
        } else if (key == "#STOREYPOS" || key == "#RESTOREYPOS") {
            b.kind = key == "#STOREYPOS" ? OlvKind::StoreY : OlvKind::RestoreY;
            const int slot_at = c.lineno();
            b.mode = layout_int_line(c, false);
            // The writers store in slots 0 to 9.
            if (b.mode < 0 || b.mode > 9)
                c.warn("Platz " + std::to_string(b.mode) + " ung\x81ltig", slot_at);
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
            b.mode = layout_int_line(c, false);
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
