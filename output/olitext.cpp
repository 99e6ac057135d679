/*
 * Writes headings, paragraphs, comparison and proof lines, and vertical moves and margins to an
 * output list. The printf-style entry points first build a whole string and pass it to file-local
 * workers, which choose between two forms: styled paragraphs through the OliPara calls when
 * OliWriter_NewForm() holds, otherwise "#SHOWTABLE" or "#SHOWGRAFIC" blocks followed by an upward
 * move. Heading counters, indents and the open bookmark level live in one module-level record, so
 * each heading depends on those before it. The left margin is shared too: an indented heading
 * leaves it at its text position for the paragraphs that follow. OliHeadings_Init starts a new
 * numbering, and OliText_ResetModule restores the defaults and frees the position slots.
 */
#include "output/olitext.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "output/oliformat.h"
#include "output/olipara.h"
#include "output/versionfile.h"
#include "platform/oli_layout.h"
#include "support/message.h"
#include "support/minus_zero.h"
#include "support/sortround.h"
#include "support/ugra.h"

namespace {

// Numbering and layout state carried from heading to heading. The arrays are indexed by level from
// 1, with entry 0 unused. The indent initialisers cover seven entries, so a larger
// OLI_HEADING_MAX_LEVELS would leave the further levels at 0 until OliHeadings_Init fills them.
struct HeadingState {
    int counter[OLI_HEADING_MAX_LEVELS + 1] = {};
    int levels = 3;
    int indent_type[OLI_HEADING_MAX_LEVELS + 1] = {1, 1, 1, 1, 1, 1, 1};
    double indent[OLI_HEADING_MAX_LEVELS + 1] = {0.28, 0.28, 0.28, 0.28, 0.28, 0.28, 0.28};
    int no_margin_indent = 0;
    int unnumbered = 0;
    int bookmark_depth = 2;
    int node_depth = 3;
    // Level of the last heading written as a bookmark node, -1 when there is none. It decides how
    // many closing bookmarks the next node needs.
    int open_level = -1;
    double base_margin = 0.0;
    char number[OLI_TEXT_SIZE] = "???";
    // 0 only while OliHeading_Silent runs: the heading is then counted and bookmarked, but its
    // numbered title is not printed.
    int text_on = 1;
};

HeadingState heading;
// Marks the position slots handed out by OliYSlot_Store and not yet released by a restore, a free
// or a clear.
bool y_slot_used[OLI_Y_SLOTS] = {};

// Centimetres per line: the line-based moves and reservations multiply by these, so 2 lines of
// normal text are 0.76 cm.
constexpr double kLine = 0.38;
constexpr double kLineSmall = 0.286;

// The next number of a level; a counter at the end of the int range keeps its number (the
// next would be none) and says so.
void Count_Up(int level)
{
    // Incrementing INT_MAX would be a signed overflow, which is undefined in C++, so the test has
    // to come before the increment.
    if (heading.counter[level] == INT_MAX) {
        Put_Message("%s", "Druckliste: \x9A" "berschriftenz\x84hler am Ende seines Bereichs, Nummer wiederholt");
        return;
    }
    ++heading.counter[level];
}

// Bookmark wish of a heading call.
enum class Bookmark { Nodes, None, Code };

std::string Format_Text(const char *format, va_list args)
{
    // Text beyond OLI_TEXT_SIZE - 1 bytes is cut here. That is enough for the short number parts
    // built with Format; the public functions use Oli_Format_Whole for caller text instead.
    char text[OLI_TEXT_SIZE];
    if (!format || std::vsnprintf(text, sizeof text, format, args) < 0)
        text[0] = '\0';
    return text;
}

int Para_Text(OliFile file, const std::string &text) { return OliPara_Text(file, text.c_str()); }

std::string Format(const char *format, ...) OLI_PRINTF(1, 2);
std::string Format(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Format_Text(format, args);
    va_end(args);
    return text;
}

// Sends the two margin globals to the list. Callers change the globals first and then call this,
// otherwise the old margins are written again.
void Set_Margins(OliFile file)
{
    OLI_setMarginsCM(file, 1, oli_margin_left_cm, oli_margin_right_cm);
}

double Indent_Of_Type(int type) { return type == 1 ? 0.28 : 0.48; }

// Position of a heading's text after its number.
double Heading_Text_Position()
{
    // Sums the indents of the levels in use, not of the current heading's level, so titles of
    // different levels start at the same place. With three levels of 0.28 this is 0.84 + 0.3 =
    // 1.14 cm, with four 1.12 + 0.2 = 1.32 cm.
    double pos = 0.0;
    for (int l = 1; l <= heading.levels; ++l)
        pos += heading.indent[l];
    if (heading.levels == 3)
        return pos + 0.3;
    if (heading.levels == 4)
        return pos + 0.2;
    return pos + 0.35;
}

// Old form of a plain paragraph: a caption-less "#SHOWTABLE" text block.
void Old_Form_Text(OliFile file, const std::string &text)
{
    bool underscore = text.find(OLI_UNDERSCORE) != std::string::npos;
    Fprintf_if_Open(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    Fprintf_if_Open(file, " %s", text.c_str());
    // The end marker below must start on a line of its own, so a text without a final newline gets
    // one.
    if (text.empty() || text.back() != '\n')
        Fprintf_if_Open(file, "\n");
    if (underscore)
        Fprintf_if_Open(file, " \n");
    Fprintf_if_Open(file, "#END_OF_TEXT\n");
    // Takes back the extra blank line written above for texts with underscores; 0.38 cm is one
    // line of kLine.
    if (underscore)
        OLI_setYPositionCM(file, 1, -0.38f);
    OLI_setYPositionCM(file, 1, -0.6011333f);
}

void Old_Form_Heading(OliFile file, int level, const std::string &number, const std::string &title,
                      double text_pos, bool numbered_parts)
{
    Fprintf_if_Open(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Fprintf_if_Open(file, "-1\n");
    Fprintf_if_Open(file, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, level == 1 ? 0.8 : 0.7);
    Fprintf_if_Open(file, " 7 %d\n", level == 1 ? 5 : 4);
    // Level 1 titles are written once. Deeper ones are written four times, shifted by 0.01 in x
    // and y, so that the overlapping strokes look heavier.
    auto text_record = [&](double x, const std::string &text) {
        if (level == 1) {
            Fprintf_if_Open(file, " 2 %lf %lf %c%s%c\n", x, 0.2, OLI_QUOTE_OPEN, text.c_str(),
                            OLI_QUOTE_CLOSE);
            return;
        }
        const double at[4][2] = {{x, 0.1}, {x + 0.01, 0.1}, {x, 0.11}, {x + 0.01, 0.11}};
        for (const auto &p : at)
            Fprintf_if_Open(file, " 2 %lf %lf %c%s%c\n", p[0], p[1], OLI_QUOTE_OPEN, text.c_str(),
                            OLI_QUOTE_CLOSE);
    };
    if (numbered_parts) {
        // One record per number part, each indented by its level's indent.
        size_t start = 0;
        // Each part keeps its dot: "2.1." gives "2." at 0 and "1." at 1 * 0.28 with the default
        // indents. A missing last dot ends the loop through the npos case.
        for (int j = 0; start < number.size(); ++j) {
            size_t dot = number.find('.', start);
            size_t end = dot == std::string::npos ? number.size() : dot + 1;
            // Keeps the index inside the indent array when the number has more parts than there
            // are levels.
            int l = j + 1 > OLI_HEADING_MAX_LEVELS ? OLI_HEADING_MAX_LEVELS : j + 1;
            text_record(j * heading.indent[l], number.substr(start, end - start));
            start = end;
        }
        text_record(text_pos, title);
    } else {
        text_record(0.0, number.empty() ? title : number + " " + title);
    }
    Fprintf_if_Open(file, " -1\n");
}

// Common worker of the heading functions. It settles the bookmark code, prints level 0 as a plain
// line without number or bookmark, and for other levels advances the counter, builds the number
// and writes bookmark and text in the form in force. A null file or a negative level leaves the
// counters untouched.
void Heading_Write(OliFile file, int level, const std::string &title, Bookmark wish, int given_code)
{
    if (!file || level < 0)
        return;
    int code = 0;
    bool bookmark = wish != Bookmark::None;
    if (wish == Bookmark::Code) {
        code = given_code;
    } else if (wish == Bookmark::Nodes) {
        // Nodes must lie above the deepest bookmark level. With the defaults this is min(3, 2 - 1)
        // = 1: level 1 becomes a node with code 16, level 2 a bookmark with code 0, and level 3
        // gets none.
        int node_limit = std::min(heading.node_depth, heading.bookmark_depth - 1);
        if (level != 0 && level <= node_limit) {
            // A new node first closes the open ones at its own level and below. With level 3 open
            // and a new level 2, 3 - 2 + 1 = 2 closings are written.
            if (heading.open_level >= level)
                for (int i = 0; i < heading.open_level - level + 1; ++i)
                    OLI_setBookmark(file, 17, nullptr);
            heading.open_level = level;
            code = 16;
        }
    }

    if (level == 0) {
        OLI_setYPositionCM(file, 1, 0.114f);
        std::string text = std::string(OLI_HEADING) + title + OLI_RESET "\n";
        if (OliWriter_NewForm()) {
            // The paragraph style is saved and put back, so that a level 0 heading does not change
            // the style of what the caller prints next.
            int style = OliPara_GetStyle();
            OliPara_SetStyle(4);
            Para_Text(file, text);
            OliPara_End(file);
            OliPara_SetStyle(style);
        } else {
            Old_Form_Text(file, text);
        }
        return;
    }

    // Levels beyond the maximum are counted at the deepest one; the bookmark decision still uses
    // the level as given.
    int l = level > OLI_HEADING_MAX_LEVELS ? OLI_HEADING_MAX_LEVELS : level;
    Count_Up(l);
    // Deeper counters restart under the new heading: after 2.3.1. a level 2 heading is 2.4. and
    // the next level 3 heading is 2.4.1.
    for (int d = l + 1; d <= OLI_HEADING_MAX_LEVELS; ++d)
        heading.counter[d] = 0;
    // A deeper heading than announced widens the numbering for good: from here on
    // Heading_Text_Position sums one more indent or several, also for later headings of higher
    // levels.
    if (heading.levels < l)
        heading.levels = l;
    if (l == 1)
        heading.base_margin = 0.0;
    bool indent = !heading.no_margin_indent;
    bool numbered = !heading.unnumbered;
    double text_pos = indent ? Heading_Text_Position() : 0.0;

    std::string number;
    if (numbered) {
        // A level that was skipped shows its counter as it stands, so a level 2 heading before the
        // first level 1 heading is numbered 0.1.
        for (int i = 1; i <= l; ++i)
            number += Format("%d.", heading.counter[i]);
        Copy_String_Bounded(heading.number, number.c_str(), sizeof heading.number);
    }
    bool set_bookmark = bookmark && level <= heading.bookmark_depth;

    if (OliWriter_NewForm()) {
        if (heading.text_on) {
            if (indent) {
                // The previous heading left the margin at its text position, so it goes back to
                // the base before this number is printed. It moves in again after the heading.
                oli_margin_left_cm = static_cast<float>(heading.base_margin);
                Set_Margins(file);
            }
            OLI_setYPositionCM(file, 1, 0.254f);
            OLI_reserveSpaceCM(file, 3.0f);
        }
        std::string text = title, mark = title;
        // The printed text uses a tab to reach the common title position; the bookmark text has a
        // plain blank in its place.
        if (numbered) {
            text = std::string(OLI_NUMBERED) + number + (indent ? OLI_TAB : " ") + title;
            mark = std::string(OLI_NUMBERED) + number + " " + title;
        }
        if (set_bookmark)
            OLI_setBookmark(file, code, mark.c_str());
        if (heading.text_on) {
            OliPara_SetStyle(l == 1 ? 5 : 4);
            // The tab stop has to be set before the text that contains the tab is handed over.
            if (numbered && indent)
                OliPara_SetSingleTab(17, text_pos);
            if (l == 1)
                Para_Text(file, text + "\n");
            else
                Para_Text(file, OLI_HEADING + text + OLI_RESET "\n");
            if (l == 1)
                OliPara_AddSpace(0.1);
            OliPara_End(file);
            if (l == 1)
                OLI_setYPositionCM(file, 1, 0.1f);
            if (indent) {
                // The paragraphs that follow start under the title, not under the number. This
                // margin stays until another heading or a margin call changes it.
                oli_margin_left_cm = static_cast<float>(heading.base_margin + text_pos);
                Set_Margins(file);
            }
        }
    } else {
        if (heading.text_on)
            Old_Form_Heading(file, l, number, title, text_pos, numbered && indent);
        if (set_bookmark) {
            OLI_setBookmark(file, code, numbered ? (number + " " + title).c_str() : title.c_str());
            OLI_setBookmark(file, 15, "");
        }
        if (heading.text_on) {
            OLI_setYPositionCM(file, 1, -0.6f);
            oli_margin_left_cm =
                static_cast<float>(!indent || heading.base_margin != 0.0 ? 0.0 : text_pos);
            Set_Margins(file);
        }
    }
    if (level == 1)
        OLI_setYPositionCM(file, 1, -0.19f);
}

// Drops trailing zeros of decimal numbers: 2.500 gives 2.5, 3.000 gives 3.
std::string Trim_Zeros(const std::string &in)
{
    std::string out;
    size_t i = 0;
    while (i < in.size()) {
        char c = in[i];
        // Only a point after a digit and before another character is treated as a decimal point,
        // so one that is the last character of the text stays. The cast is needed because isdigit
        // is undefined for negative char values.
        bool point = c == '.' && i > 0 && std::isdigit(static_cast<unsigned char>(in[i - 1])) &&
                     i + 1 < in.size();
        if (!point) {
            out += c;
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < in.size() && std::isdigit(static_cast<unsigned char>(in[j])))
            ++j;
        std::string digits = in.substr(i + 1, j - i - 1);
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        if (!digits.empty())
            out += "." + digits;
        i = j;
    }
    return out;
}

// Replaces the single-byte superscripts two and three by markup, on a buffer sized for the
// result so that nothing is lost.
std::string Replace_Superscripts(const std::string &text)
{
    size_t count = 0;
    for (unsigned char c : text)
        if (c == OLI_SQUARE || c == OLI_CUBE)
            ++count;
    if (!count)
        return text;
    // Each replacement adds at most 5 bytes and re-opens at most six codes of 2 bytes.
    std::string buffer(text.size() + count * 17 + 1, '\0');
    // The terminating zero is copied as well, since OliMarkup_Replace works on a C string inside
    // the larger buffer.
    std::memcpy(&buffer[0], text.c_str(), text.size() + 1);
    int size = static_cast<int>(buffer.size());
    OliMarkup_Replace(&buffer[0], "\xFD", OLI_SUPER "2" OLI_RESET, size);
    OliMarkup_Replace(&buffer[0], "\xFA", OLI_SUPER "3" OLI_RESET, size);
    // Returning through c_str() ends the string at its terminator; returning the buffer itself
    // would carry the unused zero bytes along.
    return buffer.c_str();
}

void Paragraph(OliFile file, const std::string &text, int style)
{
    if (OliWriter_NewForm()) {
        OliPara_SetStyle(style);
        const std::string &t = text;
        Para_Text(file, t);
        // In the new form the closing newline is added here; Old_Form_Text adds its own.
        if (t.empty() || t.back() != '\n')
            OliPara_Printf(file, "\n");
        OliPara_End(file);
    } else {
        Old_Form_Text(file, text);
    }
}

int Text_Small(OliFile file, std::string text)
{
    if (text.empty() || text.back() != '\n')
        text += '\n';
    // The length returned includes the newline added above, and it is returned without a file too,
    // so a caller can measure a text without printing it.
    int length = static_cast<int>(text.size());
    if (!file)
        return length;
    if (OliWriter_NewForm()) {
        OliPara_SetStyle(3);
        Para_Text(file, text);
        OliPara_End(file);
    } else {
        Fprintf_if_Open(file, "#SHOWTABLE\n 0 0 1\n");
        Fprintf_if_Open(file, " %s", text.c_str());
        Fprintf_if_Open(file, " 0 0 0 0\n");
        OLI_setYPositionCM(file, 1, -0.85f);
    }
    return length;
}

// The rule is decided on the values themselves, not on their difference rounded to the printed
// decimals: 7.96 < 8 holds also where one decimal prints both as 8.0 (the printed numbers then
// carry the digits that show it).
bool Rule_Holds(const char *rule, double difference, bool unknown)
{
    // The difference is value minus limit. If it is not a number, for example from a NaN value or
    // from infinity minus infinity, each comparison below is false and the rule fails. A null or
    // unrecognised rule returns the caller's choice for unknown.
    const double d = difference;
    if (!rule)
        return unknown;
    if (!std::strcmp(rule, "<=") || !std::strcmp(rule, "=<"))
        return d <= 0.0;
    if (!std::strcmp(rule, ">=") || !std::strcmp(rule, "=>"))
        return d >= 0.0;
    if (!std::strcmp(rule, "<"))
        return d < 0.0;
    if (!std::strcmp(rule, ">"))
        return d > 0.0;
    return unknown;
}

// The relation of the values themselves: '=' only where they are equal; '?' where one is no
// number, for which no relation is true.
char exact_relation(double a, double b)
{
    // Comparisons with NaN are false, so without this test the last line would answer '<'.
    if (std::isnan(a) || std::isnan(b))
        return '?';
    if (a == b)
        return '=';
    return a > b ? '>' : '<';
}

// Beyond this size a number of a comparison is written with an exponent: fixed notation would
// fill the line with hundreds of digits and push the relation and the limit out of it.
constexpr double kFixed_Notation_Limit = 1e15;

// A number of a comparison with k decimals: fixed, with an exponent when it is huge, "n.e."
// where it is no number and the infinity sign where it is infinite.
std::string comparison_number(double v, int k)
{
    if (std::isnan(v))
        return "n.e.";
    if (std::isinf(v))
        return v > 0 ? std::string(1, static_cast<char>(OLI_INFINITY))
                     : std::string("-") + static_cast<char>(OLI_INFINITY);
    // Callers pass at most 15 + 17 = 32 decimals. The longest fixed number is then a sign, 16
    // digits, the point and 32 decimals, 50 characters in all, which fits.
    char text[64];
    if (std::fabs(v) >= kFixed_Notation_Limit)
        std::snprintf(text, sizeof text, "%.*e", k, v);
    else
        std::snprintf(text, sizeof text, "%.*f", k, Without_Minus_Zero(v, k));
    return text;
}

// The decimals (at least n) at which the printed numbers of a and b stand in the relation of the
// values: where n prints two different values alike ("8.000 < 8.000") decimals are added until
// they differ; seventeen more separate any two doubles of a limit's size.
int decimals_showing(double a, double b, int n)
{
    const char wanted = exact_relation(a, b);
    // Equal values have nothing to separate, and a non-finite value prints the same at any number
    // of decimals, so the wanted decimals are kept.
    if (wanted == '=' || wanted == '?' || !std::isfinite(a) || !std::isfinite(b))
        return n;
    // For 7.96 and 8 with n = 1 both print as 8.0, which reads back as equal; k = 2 gives 7.96 and
    // 8.00, which read back as '<', so 2 is returned.
    for (int k = n; k <= n + 17; ++k) {
        const std::string ta = comparison_number(a, k), tb = comparison_number(b, k);
        if (exact_relation(std::strtod(ta.c_str(), nullptr), std::strtod(tb.c_str(), nullptr)) == wanted)
            return k;
    }
    // Values still alike after the last try, such as 1e-40 and 0, are printed with the decimals
    // asked for.
    return n;
}

// "value relation limit" as a comparison prints it.
std::string comparison_text(double value, double limit, int n)
{
    return comparison_number(value, n) + " " + exact_relation(value, limit) + " " +
           comparison_number(limit, n);
}

int Clamp_Level(int level)
{
    return level < 1 ? 1 : level > OLI_HEADING_MAX_LEVELS ? OLI_HEADING_MAX_LEVELS : level;
}

}  // namespace

// ---- headings --------------------------------------------------------------------------

void OliHeading(OliFile file, int level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string title = Oli_Format_Whole(format, args);
    va_end(args);
    Heading_Write(file, level, title, Bookmark::Nodes, 0);
}

void OliHeading_NoBookmark(OliFile file, int level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string title = Oli_Format_Whole(format, args);
    va_end(args);
    Heading_Write(file, level, title, Bookmark::None, 0);
}

void OliHeading_WithBookmarkCode(OliFile file, int level, int code, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string title = Oli_Format_Whole(format, args);
    va_end(args);
    Heading_Write(file, level, title, Bookmark::Code, code);
}

void OliHeading_Silent(OliFile file, int level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string title = Oli_Format_Whole(format, args);
    va_end(args);
    // Heading_Write still counts, numbers and bookmarks. The switch must go back to 1 afterwards,
    // or later headings would stay without text.
    heading.text_on = 0;
    Heading_Write(file, level, title, Bookmark::Nodes, 0);
    heading.text_on = 1;
}

// Starts a new numbering. Bit 0 of options switches the margin indent off and bit 1 the numbers,
// so 3 does both. The bookmark and node depths are kept. Open nodes are forgotten without closings
// being written, so OliHeadings_CloseBookmarks has to come first for a list that still has some.
void OliHeadings_Init(int levels, int indent_type, int options)
{
    for (int &c : heading.counter)
        c = 0;
    heading.levels = levels > OLI_HEADING_MAX_LEVELS ? OLI_HEADING_MAX_LEVELS : levels;
    for (int l = 1; l <= OLI_HEADING_MAX_LEVELS; ++l) {
        heading.indent_type[l] = indent_type;
        heading.indent[l] = Indent_Of_Type(indent_type);
    }
    heading.no_margin_indent = options & 1;
    heading.unnumbered = (options >> 1) & 1;
    heading.open_level = -1;
}

// Every depth below 0 sets no bookmark; kept at -1, the node limit below it stays an int.
void OliHeadings_SetBookmarkDepth(int n) { heading.bookmark_depth = n < -1 ? -1 : n; }
// Takes effect only up to one level above the bookmark depth, because Heading_Write uses the
// smaller of the two.
void OliHeadings_SetNodeDepth(int n) { heading.node_depth = n; }

// Reads one type for each level in use, so the array must hold at least as many entries as the
// levels given to OliHeadings_Init, which therefore comes first. Null keeps the types and only
// computes the widths again.
void OliHeadings_SetIndentTypes(const int *types)
{
    if (types)
        for (int l = 1; l <= heading.levels && l <= OLI_HEADING_MAX_LEVELS; ++l)
            heading.indent_type[l] = types[l - 1];
    for (int l = 1; l <= OLI_HEADING_MAX_LEVELS; ++l)
        heading.indent[l] = Indent_Of_Type(heading.indent_type[l]);
}

int OliHeading_GetCounter(int level) { return heading.counter[Clamp_Level(level)]; }
// Sets the number already used: after the value 4 the next heading of this level is 5.
void OliHeading_SetCounter(int level, int value) { heading.counter[Clamp_Level(level)] = value; }
// Advances one counter only. Unlike a written heading it does not set the deeper counters back to
// zero.
void OliHeading_IncCounter(int level) { Count_Up(Clamp_Level(level)); }
void OliHeadings_Unnumbered() { heading.unnumbered = 1; }
void OliHeadings_Numbered() { heading.unnumbered = 0; }
const char *OliHeading_GetNumber() { return heading.unnumbered ? nullptr : heading.number; }

// Writes one closing for each level down to the open node, and nothing when none was set. The open
// level is not reset, so this belongs once at the end of a list.
void OliHeadings_CloseBookmarks(OliFile file)
{
    for (int l = 1; l <= heading.open_level; ++l)
        OLI_setBookmark(file, 17, nullptr);
}

// ---- paragraphs --------------------------------------------------------------------------

void OliText(OliFile file, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Oli_Format_Whole(format, args);
    va_end(args);
    // Trimming and the superscript markup are applied here only; the tab and small-text functions
    // pass their text on without either.
    if (oli_trim_zeros)
        text = Trim_Zeros(text);
    text = Replace_Superscripts(text);
    if (!file)
        return;
    Paragraph(file, text, oli_para_style);
}

// Prints one paragraph with a single tab stop, which is cleared again so that later paragraphs do
// not inherit it. The text goes out as given: no newline is added, unlike in OliText.
void OliText_Tab(OliFile file, double tab_cm, const char *text)
{
    if (!file)
        return;
    OliPara_SetStyle(oli_para_style);
    OliPara_SetSingleTab(50, tab_cm);
    Para_Text(file, text ? text : "");
    OliPara_ClearTabs();
    OliPara_End(file);
}

void OliText_TabPrintf(OliFile file, double tab_cm, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Oli_Format_Whole(format, args);
    va_end(args);
    OliText_Tab(file, tab_cm, text.c_str());
}

void OliText_Check(OliFile file, const char *text, int ok)
{
    if (!file)
        return;
    // 0.76 cm is two lines of 0.38, room for the text line and the mark set beside it.
    OLI_reserveSpaceCM(file, 0.76f);
    // The text goes through "%s" because it may contain percent signs, which would otherwise be
    // read as format codes.
    OliText(file, "%s", text ? text : "");
    if (ok)
        return;
    float left = oli_margin_left_cm;
    // Goes back up one line and starts at the text width, so that the marks stand to the right of
    // the line just written. Only the list's margin is changed, not the global, and it is restored
    // afterwards.
    OLI_setYPositionCM(file, 1, -0.38f);
    OLI_setMarginsCM(file, 1, static_cast<float>(oli_text_width_cm), oli_margin_right_cm);
    OliText(file, "%s", OLI_BOLD "!!");
    OLI_setMarginsCM(file, 1, left, oli_margin_right_cm);
}

int OliTextSmall(OliFile file, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Oli_Format_Whole(format, args);
    va_end(args);
    return Text_Small(file, text);
}

int OliTextSmall_Forced(OliFile file, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Oli_Format_Whole(format, args);
    va_end(args);
    return Text_Small(file, text);
}

// Returns -1 without a file or when the text is not accepted, the result of OliPara_End in the new
// form, and 0 in the old form.
int OliTextLarge(OliFile file, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Oli_Format_Whole(format, args);
    va_end(args);
    if (text.empty() || text.back() != '\n')
        text += '\n';
    if (!file)
        return -1;
    if (OliWriter_NewForm()) {
        OliPara_SetStyle(5);
        if (Para_Text(file, text))
            return -1;
        return OliPara_End(file);
    }
    Fprintf_if_Open(file, "#SHOWTABLE\n 1 0 0\n");
    Fprintf_if_Open(file, " %s", text.c_str());
    Fprintf_if_Open(file, " 0 0 0 0\n");
    OLI_setYPositionCM(file, 1, -0.9f);
    return 0;
}

void OliVersionLine(OliFile file, const char *program)
{
    const char *version = Read_Program_Version_File(program);
    char text[OLI_TEXT_SIZE];
    if (version) {
        Copy_String_Bounded(text, version, sizeof text);
    } else {
        char name[100];
        Copy_String_Bounded(name, program ? program : "", sizeof name);
        for (char *p = name; *p; ++p)
            *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
        std::snprintf(text, sizeof text, "%s Version: ???", name);
    }
    if (!text[0] || !file)
        return;
    float left = oli_margin_left_cm;
    // Aligns the line to the right by estimating 0.13333 cm per character, with 1 cm allowed
    // beyond the text width. With a width of 17, a left margin of 0 and 30 characters it starts at
    // about 17 + 1 - 4 = 14 cm.
    double moved = left + oli_text_width_cm + 1.0 - 0.13333 * static_cast<double>(std::strlen(text));
    OLI_setMarginsCM(file, 1, static_cast<float>(moved), oli_margin_right_cm);
    OliTextSmall_Forced(file, "%s", text);
    OLI_setMarginsCM(file, 1, left, oli_margin_right_cm);
}

// ---- relations and proof lines -----------------------------------------------------------

char OliRelation(double a, double b, int decimals)
{
    // No relation is true of a value that is no number.
    if (std::isnan(a) || std::isnan(b))
        return '?';
    // It is the difference that is rounded, not the two values: 7.96 and 8 with one decimal differ
    // by 0.04, which rounds to 0, so they count as equal here although exact_relation says '<'.
    if (Round_Decimals(std::fabs(a - b), decimals) == 0.0)
        return '=';
    if (Round_Decimals(a - b, decimals) > 0.0)
        return '>';
    return '<';
}

char OliRelation_Tol(double a, double b, int decimals, double tolerance)
{
    // Only '<' is softened: a value short of b by no more than the tolerance gets the
    // approximation sign. With one decimal and a tolerance of 0.1, 7.9 against 8 does, while 7.8
    // stays '<'.
    char r = OliRelation(a, b, decimals);
    if (r == '<' && Round_Decimals(std::fabs(a - b) - tolerance, decimals) <= 0.0)
        return static_cast<char>(OLI_APPROX);
    return r;
}

const char *OliCompare_Text(double a, double b, int decimals, double tolerance, int rule,
                            const char *name, const char *unit)
{
    // The returned pointer refers to this one buffer, so the next call overwrites the text; copy
    // it to keep two results.
    static std::string buffer;  // kept whole, whatever the lengths of name and unit
    int n = decimals < 0 ? 0 : decimals > 15 ? 15 : decimals;
    char relation = exact_relation(a, b);
    // Within the tolerance the approximation sign is used and the decimals stay as asked, since
    // equal-looking numbers then agree with the sign. For 7.96 and 8 with tolerance 0, one decimal
    // gives this sign, two decimals give 7.96 < 8.00.
    if (relation == '<' && Round_Decimals(std::fabs(a - b) - tolerance, n) <= 0.0)
        relation = static_cast<char>(OLI_APPROX);
    else
        n = decimals_showing(a, b, n);
    const std::string ta = comparison_number(a, n), tb = comparison_number(b, n);
    if (unit)
        buffer = ta + " " + unit + " " + relation + " " + tb + " " + unit;
    else
        buffer = ta + " " + relation + " " + tb;
    if (!name)
        return buffer.c_str();
    const double d = a - b;
    bool show = false;
    double shown = a;
    // Rules 3 and 4 add the limit b when a is below or above it; rule 2 adds a when it is above,
    // other rules when it is below. With rule 3, a = 7, b = 8 and no decimals, the text after the
    // arrow is the name, then "= 8".
    switch (rule) {
    case 3: show = d < 0.0; shown = b; break;
    case 4: show = d > 0.0; shown = b; break;
    case 2: show = d > 0.0; break;
    default: show = d < 0.0; break;
    }
    if (show)
        buffer += std::string("  ") + static_cast<char>(OLI_DOUBLE_ARROW) + " " + name + " = " +
                  comparison_number(shown, n) + " " + (unit ? unit : "");
    return buffer.c_str();
}

// An unknown rule text fails here as in OliProofLine: a check that cannot be decided is never
// reported as holding.
int OliProofLine_Text(const char *name, double value, const char *rule, double limit,
                      int decimals, char *out)
{
    int n = decimals < 0 ? 0 : decimals > 15 ? 15 : decimals;
    bool holds = Rule_Holds(rule, value - limit, false);
    // With a null out only the verdict is wanted. Otherwise out must have OLI_TEXT_SIZE bytes, as
    // both writes below are bounded by that size.
    if (!out)
        return holds;
    n = decimals_showing(value, limit, n);
    std::snprintf(out, OLI_TEXT_SIZE, "%s", comparison_text(value, limit, n).c_str());
    if (!holds) {
        // The first write leaves at most OLI_TEXT_SIZE - 1 characters, so at least one byte
        // remains for the terminator, and a long name is cut instead of running over.
        size_t used = std::strlen(out);
        std::snprintf(out + used, OLI_TEXT_SIZE - used, "  %c  %s = %s", OLI_DOUBLE_ARROW,
                      name ? name : "", comparison_number(limit, n).c_str());
    }
    return holds;
}

int OliProofLine(OliFile file, const char *name, double value, const char *rule, double limit,
                 int decimals, const char *unit, const char *ok_text, const char *fail_text)
{
    int n = decimals < 0 ? 0 : decimals > 15 ? 15 : decimals;
    bool holds = Rule_Holds(rule, value - limit, false);
    n = decimals_showing(value, limit, n);
    // When the check fails, bold is opened twice, because the reset after the numbers ends it: the
    // comparison and the closing text stand out while the unit stays plain.
    const std::string bold = holds ? "" : OLI_BOLD;
    // The line is kept whole, whatever the lengths of the caller's name, unit and texts.
    const std::string line = std::string(name ? name : "") + " " + bold + comparison_text(value, limit, n) +
                             OLI_RESET " " + (unit ? unit : "") + " " + bold +
                             (holds ? (ok_text ? ok_text : "") : (fail_text ? fail_text : ""));
    OliText_Check(file, line.c_str(), holds);
    return holds;
}

// ---- markup ------------------------------------------------------------------------------

int OliMarkup_InsideSpan(const char *text, char code, int position)
{
    // Position counts the bytes before the place, and only escape pairs lying wholly within them
    // are seen. In a, ESC, '/', 2, ESC, 'r', b the superscript is open at positions 3 to 5 and
    // closed from 6 on.
    if (!text || position <= 0)
        return 0;
    int length = static_cast<int>(std::strlen(text));
    if (position > length)
        position = length;
    int last = -1;
    for (int i = 0; i + 1 < position; ++i)
        if (static_cast<unsigned char>(text[i]) == OLI_ESC && text[i + 1] == code)
            last = i;
    if (last < 0)
        return 0;
    // The end pair closes spans of whatever code, so one after the last opening is enough.
    for (int i = last + 2; i + 1 < position; ++i)
        if (static_cast<unsigned char>(text[i]) == OLI_ESC && text[i + 1] == 'r')
            return 0;
    return 1;
}

int OliMarkup_InSub(const char *text, int position) { return OliMarkup_InsideSpan(text, '\\', position); }
int OliMarkup_InSuper(const char *text, int position) { return OliMarkup_InsideSpan(text, '/', position); }
int OliMarkup_InUnderscore(const char *text, int position) { return OliMarkup_InsideSpan(text, '_', position); }
int OliMarkup_InBold(const char *text, int position) { return OliMarkup_InsideSpan(text, 'b', position); }
int OliMarkup_InS(const char *text, int position) { return OliMarkup_InsideSpan(text, 's', position); }

// Replaces within the caller's buffer of size bytes. Since a replacement may contain a reset,
// which ends the surrounding spans too, the spans open at that place are opened again after it.
// The result is built apart and copied back at the end, so inserted text is not searched again.
char *OliMarkup_Replace(char *text, const char *pattern, const char *replacement, int size)
{
    if (!text || !pattern || !*pattern || size <= 0)
        return text;
    static const char codes[] = {'\\', '/', '_', 'u', 'b', 's'};
    constexpr size_t kCodes = sizeof codes;
    std::string result;
    size_t plen = std::strlen(pattern);
    const char *repl = replacement ? replacement : "";
    // The spans open at a place, as OliMarkup_InsideSpan finds them, kept while the text is read
    // once: where each code's last escape pair and the last end pair before the place begin.
    long opened[kCodes], ended = -1;
    std::fill(opened, opened + kCodes, -1L);
    size_t pairs_seen = 0;
    // Places are visited in ascending order, so the scan continues where it stopped and the text
    // is read once in total. Its bound matches OliMarkup_InsideSpan: a pair counts only when both
    // bytes lie before the place.
    auto see_pairs_before = [&](size_t place) {
        for (; pairs_seen + 1 < place; ++pairs_seen) {
            if (static_cast<unsigned char>(text[pairs_seen]) != OLI_ESC)
                continue;
            const char c = text[pairs_seen + 1];
            if (c == 'r')
                ended = long(pairs_seen);
            for (size_t k = 0; k < kCodes; ++k)
                if (c == codes[k])
                    opened[k] = long(pairs_seen);
        }
    };
    for (size_t i = 0; text[i];) {
        if (std::strncmp(text + i, pattern, plen) != 0) {
            result += text[i++];
            continue;
        }
        result += repl;
        see_pairs_before(i);
        // A code is still open when no end pair begins behind its last opening pair, which is two
        // bytes long.
        for (size_t k = 0; k < kCodes; ++k)
            if (opened[k] >= 0 && ended < opened[k] + 2) {
                result += static_cast<char>(OLI_ESC);
                result += codes[k];
            }
        i += plen;
    }
    // One byte of size is kept for the terminator. A cut that would fall between an escape byte
    // and its code moves back to before the escape.
    size_t keep = result.size();
    if (keep > static_cast<size_t>(size - 1)) {
        keep = static_cast<size_t>(size - 1);
        // Never end inside an escape pair.
        for (size_t i = 0; i < keep;) {
            if (static_cast<unsigned char>(result[i]) != OLI_ESC) {
                ++i;
                continue;
            }
            if (i + 1 >= keep) {
                keep = i;
                break;
            }
            i += 2;
        }
    }
    std::memcpy(text, result.data(), keep);
    text[keep] = '\0';
    return text;
}

// Counts without trailing blanks only; a newline at the end stops the trimming, so "ab \n" gives
// 4.
int OliTrimmedLength(const char *text)
{
    if (!text)
        return 0;
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ')
        --n;
    return n;
}

// ---- positioning -------------------------------------------------------------------------

// The layout blocks take lengths in single precision and write no block for one that is no
// finite number there; what is left out is said here.
namespace {
bool Float_Length(double cm, const char *what)
{
    // The range is tested before the callers convert to float, because converting a double beyond
    // the float range is undefined.
    if (std::isfinite(cm) && std::fabs(cm) <= FLT_MAX)
        return true;
    Oli_Say_Not_Taken(what);
    return false;
}
}  // namespace

void OliMoveLines(OliFile file, double n)
{
    // The product is tested, not n, since it is the length that gets converted.
    if (file && Float_Length(n * kLine, "Verschiebung"))
        OLI_setYPositionCM(file, 1, static_cast<float>(n * kLine));
}
void OliReserveLines(OliFile file, double n)
{
    if (file && Float_Length(n * kLine, "Reservierung"))
        OLI_reserveSpaceCM(file, static_cast<float>(n * kLine));
}
void OliReserveLinesSmall(OliFile file, double n)
{
    if (file && Float_Length(n * kLineSmall, "Reservierung"))
        OLI_reserveSpaceCM(file, static_cast<float>(n * kLineSmall));
}
void OliMoveCM(OliFile file, double cm)
{
    if (file && Float_Length(cm, "Verschiebung"))
        OLI_setYPositionCM(file, 1, static_cast<float>(cm));
}
void OliYPosition_Mode4(OliFile file) { OLI_setYPositionCM(file, 4, 0.0f); }

void OliMargins_SetLeft(OliFile file, double cm)
{
    // A refused value leaves both the global and the list's margin as they were.
    if (!Float_Length(cm, "Rand"))
        return;
    oli_margin_left_cm = static_cast<float>(cm);
    Set_Margins(file);
}

void OliMargins_SetRight(OliFile file, double cm)
{
    if (!Float_Length(cm, "Rand"))
        return;
    oli_margin_right_cm = static_cast<float>(cm);
    Set_Margins(file);
}

double OliMargins_GetLeft() { return oli_margin_left_cm; }
double OliMargins_GetRight() { return oli_margin_right_cm; }

int OliCharsPerLine(int style)
{
    // Characters per full line for styles 0 to 10; other styles count as 96.
    static const int chars[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
    int base = style >= 0 && style <= 10 ? chars[style] : 96;
    if (oli_text_width_cm <= 0.0)
        return base;
    // Scales to the width left of the text area after the left margin: 106 characters at a width
    // of 17 and a margin of 1.7 give 95.4, rounded to 95. The right margin plays no part.
    double n = base * (oli_text_width_cm - oli_margin_left_cm) / oli_text_width_cm;
    return static_cast<int>(std::round(n));
}

int OliCharsPerLine_Current() { return OliCharsPerLine(oli_para_style); }

// Stores the current position in the lowest free slot and returns its index. The slot stays taken
// until OliYSlot_Restore, OliYSlot_Free or OliYSlot_Clear releases it; when none is left, or
// without a file, the result is -1.
int OliYSlot_Store(OliFile file)
{
    if (!file)
        return -1;
    for (int slot = 0; slot < OLI_Y_SLOTS; ++slot) {
        if (y_slot_used[slot])
            continue;
        y_slot_used[slot] = true;
        OLI_storeYPosition(file, slot);
        return slot;
    }
    Console_Log("Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    std::fflush(nullptr);
    return -1;
}

void OliYSlot_Restore(OliFile file, int slot)
{
    // The -1 of a failed store ends here without effect, as does a slot that was already released.
    if (slot < 0 || slot >= OLI_Y_SLOTS || !y_slot_used[slot])
        return;
    OLI_restoreYPosition(file, slot);
    y_slot_used[slot] = false;
}

// Returns to the stored position but keeps the slot, for going back to the same height several
// times; it then has to be released separately.
void OliYSlot_RestoreKeep(OliFile file, int slot)
{
    if (slot < 0 || slot >= OLI_Y_SLOTS || !y_slot_used[slot])
        return;
    OLI_restoreYPosition(file, slot);
}

void OliYSlot_Free(int slot)
{
    if (slot >= 0 && slot < OLI_Y_SLOTS)
        y_slot_used[slot] = false;
}

void OliYSlot_Clear()
{
    for (bool &used : y_slot_used)
        used = false;
}

void OliText_ResetModule()
{
    // Covers the headings and the slots only. The margin, text width and style globals used in
    // these functions keep their values.
    heading = HeadingState{};
    OliYSlot_Clear();
}
