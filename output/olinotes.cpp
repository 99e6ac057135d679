// Note blocks, legend, literature list, pictures, inline cell graphics and the factor table.

#include "output/olinotes.h"

#include <cmath>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "output/oliformat.h"
#include "output/oliplot.h"
#include "output/olitable.h"
#include "output/olitext.h"
#include "platform/oli_layout.h"
#include "support/memory.h"
#include "support/message.h"

namespace {

// ---- State --------------------------------------------------------------------------------------

struct NoteBlock {
    bool open = false;
    int layout = 1;
    int text_lines = 0;
    int blank_lines = 0;
    double widest = 0;
    int count = 0;
    int dropped = 0;  // lines given after the block was full
    std::string lines[OLI_NOTE_LINES];  // each kept whole
    bool blank[OLI_NOTE_LINES];
};

struct NoteState {
    NoteBlock blocks[OLI_NOTE_BLOCKS];
    double first_tab = 0, second = 0, third = 0;
};

NoteState &Notes()
{
    static NoteState *state = new NoteState();  // allocated on first use, kept to the end
    return *state;
}

// Symbol and text are kept whole: a cut explanation would read as a complete one.
struct LegendEntry {
    std::string symbol;
    std::string text;
    std::string line;
};

struct Legend {
    LegendEntry entries[OLI_LEGEND_ENTRIES];
    int count = 0;
    int mark = 0;
};

Legend &Leg()
{
    static Legend legend;
    return legend;
}

struct Literature {
    std::string refs[OLI_LITERATURE_ENTRIES];
    int count = 0;
};

Literature &Lit()
{
    static Literature lit;
    return lit;
}

std::string picture_folder;  // kept whole: a cut folder names another picture
std::vector<std::string> factor_texts;

NoteBlock *block(int n)
{
    if (n < 0 || n >= OLI_NOTE_BLOCKS)
        return nullptr;
    return &Notes().blocks[n];
}

// Bounded copy that always terminates.
void copy(char *dst, size_t size, const char *src)
{
    std::snprintf(dst, size, "%s", src ? src : "");
}

// A blank line: its text holds nothing but blanks (whatever format made it: "%s" of "" is as
// blank as " "), so that it takes no number and no text line.
bool blank_text(const std::string &text) { return text.find_first_not_of(' ') == std::string::npos; }

void count_line(NoteBlock &b, int index)
{
    (void)index;
    const char *line = b.lines[b.count].c_str();
    if (b.blank[b.count]) {
        ++b.blank_lines;
        return;
    }
    ++b.text_lines;
    double len = MT_String_Length(line);
    if (b.layout == 1) {
        if (len > b.widest)
            b.widest = len;
    } else if (b.layout == 2) {
        if (b.text_lines % 2 == 0 && len + Notes().second > b.widest)
            b.widest = len + Notes().second;
    } else if (b.text_lines % 3 == 0 && len + Notes().third > b.widest) {
        b.widest = len + Notes().third;
    }
}

void open_block(int n, int layout)
{
    NoteBlock *b = block(n);
    if (!b)
        return;
    b->open = true;
    b->layout = layout;
    b->text_lines = b->blank_lines = b->count = 0;
    b->dropped = 0;
    b->widest = 0;
}

// The line that says how many lines a full block could not take; empty when none.
std::string dropped_line(const NoteBlock &b)
{
    if (b.dropped <= 0)
        return "";
    char text[96];
    std::snprintf(text, sizeof text, "(%d weitere %s nicht aufgenommen)", b.dropped,
                  b.dropped == 1 ? "Zeile" : "Zeilen");
    return text;
}

void wputs(OliFile file, const char *text) { std::fputs(text, file); }

// The lines of a layout-1 block as a "#SHOWTABLE" block of the given type (0..3).
void write_table_block(OliFile file, const NoteBlock &b, int type)
{
    wputs(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    int number = 0;
    for (int i = 0; i < b.count; ++i) {
        const char *line = b.lines[i].c_str();
        bool plus = line[0] == '+';
        if (b.blank[i]) {
            wputs(file, " \n");
            continue;
        }
        switch (type) {
        case 1:
            if (plus)
                std::fprintf(file, "   %s\n", line + 1);
            else
                std::fprintf(file, " " OLI_SUPER "o" OLI_RESET " %s\n", line);
            break;
        case 2:
            // Numbered from 1 over the entries: continuation and blank lines take no number.
            if (plus)
                std::fprintf(file, "    %s\n", line + 1);
            else
                std::fprintf(file, " %2d %s\n", ++number, line);
            break;
        case 3:
            if (plus)
                std::fprintf(file, "     %s !\n", line + 1);
            else
                std::fprintf(file, " >>> %s !\n", line);
            break;
        default:
            std::fprintf(file, " %s\n", line);
            break;
        }
    }
    if (b.dropped > 0)
        std::fprintf(file, " %s\n", dropped_line(b).c_str());
    wputs(file, "#END_OF_TEXT\n");
}

void write_block(int n, int type, OliFile file, bool forced_small)
{
    NoteBlock *b = block(n);
    if (!b || !b->open)
        return;
    b->open = false;
    if (!file)
        return;
    if (b->layout == 2 || b->layout == 3) {
        NoteState &s = Notes();
        double stops[3] = {s.first_tab, s.second, s.third};
        OliTabLine_Begin(b->layout, stops);
        for (int i = 0; i < b->count; ++i) {
            if (b->blank[i])
                OliTabLine_Space(0.5);  // 0.19 cm
            else
                OliTabLine_Cell(file, "%s", b->lines[i].c_str());
        }
        OliTabLine_End(file);
        if (b->dropped > 0)
            OliTextSmall(file, "%s", dropped_line(*b).c_str());
        b->layout = 1;
        return;
    }
    if (type == 4) {
        for (int i = 0; i < b->count; ++i) {
            if (b->lines[i][0] == '+')
                continue;
            if (forced_small)
                OliTextSmall_Forced(file, "%s", b->lines[i].c_str());
            else
                OliTextSmall(file, "%s", b->lines[i].c_str());
        }
        if (b->dropped > 0)
            OliTextSmall_Forced(file, "%s", dropped_line(*b).c_str());
        return;
    }
    write_table_block(file, *b, type >= 0 && type <= 3 ? type : 0);
}

void write_framed(OliFile file, int n, double width, bool compact)
{
    NoteBlock *b = block(n);
    if (!b || !b->open)
        return;
    if (!file) {
        b->open = false;
        return;
    }
    const double h = compact ? 0.286 : 0.38;
    double T = b->text_lines + (b->dropped > 0 ? 1 : 0), B = b->blank_lines;
    double e;
    if (b->layout == 2)
        e = (T / 2 + 0.8) * h + B * 0.19;
    else if (b->layout == 3)
        e = (T / 3 + 0.8) * h + B * 0.19;
    else
        e = (T + 0.8) * h + B * 0.38;
    // The reader takes no drawing window beyond 1e5 cm (and no number that is none): such a
    // width is said, and the frame takes the width of the lines.
    constexpr double frame_max = 1e5;
    if (!std::isfinite(width)) {
        Oli_Say_Not_Taken("Rahmenbreite");
        width = -1;
    } else if (width > frame_max) {
        Put_Message("Druckliste: Rahmenbreite %g cm breiter als jede Seite, Breite der Zeilen genommen", width);
        width = -1;
    }
    if (!(width >= 0))
        width = b->widest * 0.18;
    if (!(width <= frame_max))
        width = oli_text_width_cm;
    OLI_reserveSpaceCM(file, static_cast<float>(e + 0.5));
    int slot = OliYSlot_Store(file);
    OliPlot_Header1(file, 0, 0, width, e, 1, 0, nullptr);
    OliPlot_Rect(0, 0, width, e);
    std::fputs(" -1\n", file);
    if (slot >= 0) {
        OliYSlot_Restore(file, slot);
        OliYSlot_Free(slot);
    }
    OLI_setYPositionCM(file, 1, 0.19f);
    double left = OliMargins_GetLeft();
    OliMargins_SetLeft(file, left + 0.3);
    write_block(n, compact ? 4 : 0, file, compact);
    OliMargins_SetLeft(file, left);
}

// ---- Legend helpers -----------------------------------------------------------------------------

int legend_add(const char *symbol, const char *text)
{
    Legend &l = Leg();
    const std::string sym = symbol ? symbol : "";
    for (int i = 0; i < l.count; ++i)
        if (l.entries[i].symbol == sym)
            return 0;
    if (l.count >= OLI_LEGEND_ENTRIES) {
        Put_Message("Zeichenerkl\x84rung voll (%d Eintr\x84ge): \"%s\" wird nicht aufgenommen",
                    OLI_LEGEND_ENTRIES, sym.c_str());
        return 0;
    }
    LegendEntry &e = l.entries[l.count];
    e.symbol = sym;
    e.text = text ? text : "";
    e.line = e.symbol + OLI_RESET " - " + e.text + OLI_RESET;
    return ++l.count;
}

std::string format_args(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Oli_Format_Whole(format, args);
    va_end(args);
    return text;
}

// The format is the caller's: one conversion for the value.
std::string format_value(const char *format, double value)
{
    return format_args(format, value);
}

std::string format_number(const char *format, int number)
{
    return format_args(format, number);
}

// The labels of the table cells in cm: n characters of a style-3 paragraph.
double chars_to_cm(int n) { return n * oli_text_width_cm / OliCharsPerLine(3); }

double limit01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

bool finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// A file name for a picture record: up to the first line end.
std::string one_line(const char *name)
{
    std::string s = name ? name : "";
    size_t cut = s.find_first_of("\r\n");
    return cut == std::string::npos ? s : s.substr(0, cut);
}

int colour_index(int alternative, int colour)
{
    if (colour < 0 || colour > 64)
        colour = 0;
    return alternative ? colour + 3840 : colour;
}

// A factor as the table shows it: up to two decimals, trailing zeros cut.
std::string factor_text(double f)
{
    if (std::isnan(f))
        return "n.e.";
    if (std::isinf(f))
        return f > 0 ? std::string(1, static_cast<char>(OLI_INFINITY))
                     : std::string("-") + static_cast<char>(OLI_INFINITY);
    char out[FORMAT_NUMBER_SIZE];
    formatNumber(f, 0, 0, 5, 2, out);
    std::string s = out;
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    return s;
}

}  // namespace

// ---- Note blocks --------------------------------------------------------------------------------

void OliNoteBlock_Open(int n) { open_block(n, 1); }

void OliNoteBlock_Open2(int n, double first_tab_cm, double second_offset)
{
    if (!block(n))
        return;
    if (!finite({first_tab_cm, second_offset})) {
        Oli_Say_Not_Taken("Tabulator");
        open_block(n, 1);
        return;
    }
    Notes().first_tab = first_tab_cm;
    Notes().second = second_offset;
    open_block(n, 2);
}

void OliNoteBlock_Open3(int n, double first_tab_cm, double second_offset, double third_offset)
{
    if (!block(n))
        return;
    if (!finite({first_tab_cm, second_offset, third_offset})) {
        Oli_Say_Not_Taken("Tabulator");
        open_block(n, 1);
        return;
    }
    Notes().first_tab = first_tab_cm;
    Notes().second = second_offset;
    Notes().third = third_offset;
    open_block(n, 3);
}

int OliNoteBlock_IsOpen(int n)
{
    NoteBlock *b = block(n);
    return b && b->open ? 1 : 0;
}

void OliNoteBlock_Printf(int n, const char *format, ...)
{
    NoteBlock *b = block(n);
    if (!b || !b->open)
        return;
    // A full block takes no more lines, but counts them: its output says how many it left out.
    if (b->count >= OLI_NOTE_LINES) {
        ++b->dropped;
        return;
    }
    va_list args;
    va_start(args, format);
    b->lines[b->count] = Oli_Format_Whole(format, args);
    va_end(args);
    b->blank[b->count] = blank_text(b->lines[b->count]);
    count_line(*b, b->count);
    ++b->count;
}

const char *OliNoteBlock_Line(int n, int i)
{
    NoteBlock *b = block(n);
    if (!b || !b->open || i < 0 || i >= b->count)
        return "?????";
    return b->lines[i].c_str();
}

int OliNoteBlock_LineCount(int n)
{
    NoteBlock *b = block(n);
    return b && b->open ? b->count : 0;
}

void OliNoteBlock_DropLines(int n, int k)
{
    NoteBlock *b = block(n);
    if (!b || !b->open || k <= 0)
        return;
    int keep = b->count > k ? b->count - k : 0;
    // Counts and the widest text follow the lines that stay.
    b->text_lines = b->blank_lines = 0;
    b->widest = 0;
    for (b->count = 0; b->count < keep; ++b->count)
        count_line(*b, b->count);
}

void OliNoteBlock_Write(int n, int type, OliFile file) { write_block(n, type, file, false); }

void OliNoteBlock_WriteFramed(OliFile file, int n, double width_cm)
{
    write_framed(file, n, width_cm, false);
}

void OliNoteBlock_WriteCompact(OliFile file, int n, double width_cm)
{
    write_framed(file, n, width_cm, true);
}

// ---- Legend -------------------------------------------------------------------------------------

int OliNotation_Add(const char *symbol, const char *text, ...)
{
    va_list args;
    va_start(args, text);
    std::string t = Oli_Format_Whole(text, args);
    va_end(args);
    return legend_add(symbol, t.c_str());
}

int OliNotation_AddFormatted(const char *symbol_format, const char *text, double value)
{
    if (!std::isfinite(value)) {
        Oli_Say_Not_Taken("Wert eines Symbols");
        return 0;
    }
    std::string sym = format_value(symbol_format, value);
    return legend_add(sym.c_str(), text);
}

int OliNotation_AddCited(const char *symbol, const char *text_format, const char *reference)
{
    int k = OliLiterature_Add(reference);
    if (k <= 0)
        return 0;
    return legend_add(symbol, format_number(text_format, k).c_str());
}

int OliNotation_AddCitedValue(const char *symbol_format, const char *text_format, double value,
                              const char *reference)
{
    if (!std::isfinite(value)) {
        Oli_Say_Not_Taken("Wert eines Symbols");
        return 0;
    }
    int k = OliLiterature_Add(reference);
    if (k <= 0)
        return 0;
    std::string sym = format_value(symbol_format, value);
    return legend_add(sym.c_str(), format_number(text_format, k).c_str());
}

void OliNotation_Clear()
{
    Leg().count = 0;
    Leg().mark = 0;
}

int OliNotation_Count() { return Leg().count; }
void OliNotation_Mark() { Leg().mark = Leg().count; }

void OliNotation_Reset()
{
    if (Leg().mark < Leg().count)
        Leg().count = Leg().mark;
}

void OliNotation_Drop(int k)
{
    if (k > 0)
        Leg().count = Leg().count > k ? Leg().count - k : 0;
}

const char *OliNotation_Line(int i)
{
    return i >= 0 && i < Leg().count ? Leg().entries[i].line.c_str() : "";
}

void OliLegend_WriteRows(OliFile file)
{
    Legend &l = Leg();
    if (!file || l.count == 0)
        return;
    double width = oli_text_width_cm;
    int per_row = width > 0 ? static_cast<int>(std::lround((width - OliMargins_GetLeft()) * 160 / width))
                            : 160;
    std::vector<std::string> rows(1);
    int running = 0;
    for (int i = 0; i < l.count; ++i) {
        int len = MT_String_Length(l.entries[i].line.c_str()) + 4;
        if (running > 0 && running + len > per_row) {
            rows.emplace_back();
            running = 0;
        }
        rows.back() += l.entries[i].line;
        rows.back() += "     ";
        running += len;
    }
    std::string &last = rows.back();
    last.resize(last.size() - 3);
    for (const std::string &row : rows)
        OliTextSmall(file, "%s", row.c_str());
    OLI_setYPositionCM(file, 1, 0.4f);
}

void OliLegend_WriteColumns(OliFile file)
{
    Legend &l = Leg();
    if (!file || l.count == 0)
        return;
    int widest = 0;
    for (int i = 0; i < l.count; ++i) {
        int len = MT_String_Length(l.entries[i].symbol.c_str());
        if (len > widest)
            widest = len;
    }
    OliTabLine_SetStyle(3);
    OliTabLine_Begin2(0, chars_to_cm(widest + 1));
    for (int i = 0; i < l.count; ++i) {
        OliTabLine_Cell(file, "%s", l.entries[i].symbol.c_str());
        OliTabLine_Cell(file, "%s", l.entries[i].text.c_str());
    }
    OliTabLine_End(file);
}

// ---- Literature ---------------------------------------------------------------------------------

void OliLiterature_Clear() { Lit().count = 0; }
int OliLiterature_Count() { return Lit().count; }

int OliLiterature_Add(const char *text)
{
    // No reference is no entry: a number pointing at an empty line would cite nothing.
    if (!text || !*text)
        return 0;
    Literature &l = Lit();
    // Kept whole; a line end would break the list's line count and becomes a blank.
    std::string ref = text;
    std::replace(ref.begin(), ref.end(), '\r', ' ');
    std::replace(ref.begin(), ref.end(), '\n', ' ');
    for (int i = 0; i < l.count; ++i)
        if (l.refs[i] == ref)
            return i + 1;
    if (l.count >= OLI_LITERATURE_ENTRIES) {
        Put_Message("Literaturliste voll (%d Eintr\x84ge): \"%s\" wird nicht aufgenommen",
                    OLI_LITERATURE_ENTRIES, ref.c_str());
        return 0;
    }
    l.refs[l.count] = ref;
    return ++l.count;
}

void OliLiterature_Write(OliFile file)
{
    Literature &l = Lit();
    if (!file || l.count == 0)
        return;
    OLI_reserveSpaceCM(file, static_cast<float>((l.count + 3) * 0.286));
    wputs(file, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
    wputs(file, "0 0 -1 -1\n#END_OF_TEXT\n");
    OLI_setYPositionCM(file, 1, -0.8f);
    OLI_setConvertionFlags(file, 1);
    std::fprintf(file, "#SHOWTABLE\n 0 0 %d\n", l.count);
    for (int i = 0; i < l.count; ++i)
        std::fprintf(file, "  [%d] %s\n", i + 1, l.refs[i].c_str());
    wputs(file, "0 0 -1 -1\n#END_OF_TEXT\n");
    OLI_setConvertionFlags(file, 0);
}

// ---- Pictures -----------------------------------------------------------------------------------

void OliPicture_SetFolder(const char *name) { picture_folder = name ? name : ""; }

namespace {

void picture(OliFile file, double w, double h, const char *name, bool framed)
{
    if (!finite({w, h}) || w <= 0 || h <= 0) {
        Put_Message("%s", "Bild nicht eingef\x81gt: Breite und H\x94he m\x81ssen endliche Zahlen \x81" "ber 0 sein");
        return;
    }
    if (!file)
        return;
    std::string n = one_line(name);
    std::fprintf(file, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 %.1lf 0 %.1lf\n", w, h);
    if (framed) {
        std::fprintf(file, " 27 0 %.1lf %%FONT%%\\%s\n", h, n.c_str());
        std::fprintf(file, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, h);
        std::fprintf(file, " 1  %lf %lf %lf %lf\n", 0.0, h, w, h);
        std::fprintf(file, " 1  %lf %lf %lf %lf\n", w, h, w, 0.0);
        std::fprintf(file, " 1  %lf %lf %lf %lf\n", w, 0.0, 0.0, 0.0);
    } else {
        std::fprintf(file, " 27 0 %.1lf %%FONT%%\\%s%s\n", h, one_line(picture_folder.c_str()).c_str(),
                     n.c_str());
    }
    wputs(file, "-1\n");
    OLI_setYPositionCM(file, 1, -0.3f);
}

}  // namespace

void OliPicture(OliFile file, double width_cm, double height_cm, const char *name)
{
    picture(file, width_cm, height_cm, name, false);
}

void OliPicture_Framed(OliFile file, double width_cm, double height_cm, const char *name)
{
    picture(file, width_cm, height_cm, name, true);
}

// ---- Inline graphics ----------------------------------------------------------------------------

namespace {

// An inline figure with a number that is no finite number is left out and said.
bool inline_drawable(std::initializer_list<double> values)
{
    if (finite(values))
        return true;
    Put_Message("%s", "Zeichnung: Element mit nicht endlicher Koordinate nicht gezeichnet");
    return false;
}

}  // namespace

void OliInline_Line(OliFile file, double x1, double y1, double x2, double y2)
{
    if (!inline_drawable({x1, y1, x2, y2}) || !file)
        return;
    std::fprintf(file, " \xCE{\xCEL 0 %f %f %f %f } ", x1, y1, limit01(x2), limit01(y2));
}

void OliInline_HLine(OliFile file, double y)
{
    if (!inline_drawable({y}) || !file)
        return;
    std::fprintf(file, " \xCE{\xCEL 0 -1 -1 %f %f }", limit01(y), limit01(y));
}

void OliInline_DoubleLine(OliFile file, double y)
{
    if (!inline_drawable({y}) || !file)
        return;
    y = limit01(y);
    for (double v : {y - 0.1, y + 0.1})
        std::fprintf(file, " \xCE{\xCEL 0 -1 -1 %f %f } ", v, v);
}

void OliInline_Rect(OliFile file, int alternative, int colour, double x1, double y1, double f1,
                    double f2)
{
    if (!inline_drawable({x1, y1, f1, f2}) || !file)
        return;
    f1 = limit01(f1);
    f2 = limit01(f2);
    std::fprintf(file, " \xCE{\xCER %d %f %f %f %f } ", colour_index(alternative, colour), x1, y1,
                 std::fmin(f1, f2), std::fmax(f1, f2));
}

void OliInline_Fill(OliFile file, int alternative, int colour)
{
    if (file)
        std::fprintf(file, " \xCE{\xCER %d -1 -1 -1 -1} ", colour_index(alternative, colour));
}

// ---- Factor table -------------------------------------------------------------------------------

void OliFactorTable_Init(int cases, int situations, OliFactorTable *t)
{
    if (!t)
        return;
    t->cases = cases > 0 ? cases : 0;
    t->situations = situations > 0 ? situations : 0;
    if (static_cast<long long>(t->cases) * t->situations > OLI_FACTOR_TABLE_MAX_FACTORS ||
        t->cases > OLI_FACTOR_TABLE_MAX_FACTORS || t->situations > OLI_FACTOR_TABLE_MAX_FACTORS) {
        Put_Message("Druckliste: Faktorentabelle mit %d Lastf\x84llen und %d Situationen zu gro\xE1", cases,
                    situations);
        t->cases = t->situations = 0;
    }
    t->no_name_column = 1;
    t->no_situation_column = 0;
    t->option = 0;
    t->case_name = nullptr;
    t->situation_name = nullptr;
    t->numbers = t->cases ? static_cast<int *>(Safe_Realloc(nullptr, sizeof(int) * t->cases, 1))
                          : nullptr;
    for (int i = 0; i < t->cases; ++i)
        t->numbers[i] = i + 1;
    int s = t->situations;
    t->names = s ? static_cast<const char **>(Safe_Realloc(nullptr, sizeof(char *) * s, 1)) : nullptr;
    t->ids = s ? static_cast<int *>(Safe_Realloc(nullptr, sizeof(int) * s, 1)) : nullptr;
    t->factor1 = s && t->cases ? Safe_Alloc_2D(nullptr, s, t->cases) : nullptr;
    t->factor2 = s && t->cases ? Safe_Alloc_2D(nullptr, s, t->cases) : nullptr;
    for (int j = 0; t->factor1 && j < s; ++j)
        for (int i = 0; i < t->cases; ++i)
            t->factor1[j][i] = t->factor2[j][i] = 1.0;
}

void OliFactorTable_Free(OliFactorTable *t)
{
    if (!t)
        return;
    Safe_Free(&t->numbers);
    Safe_Free(&t->names);
    Safe_Free(&t->ids);
    Safe_Free(&t->factor1);
    Safe_Free(&t->factor2);
    t->cases = t->situations = 0;
}

const char *OliFactorTable_Name(int i)
{
    if (i < 0 || i >= static_cast<int>(factor_texts.size()))
        return "???";
    return factor_texts[static_cast<size_t>(i)].c_str();
}

namespace {

// The widest factor text a table cell holds, in bytes.
constexpr size_t FACTOR_CELL = 74;

// A factor text as table lines of at most FACTOR_CELL bytes: broken after a "+" where one lies
// within reach, else cut where no markup sequence is split.
std::vector<std::string> Factor_Text_Lines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (text.size() - at > FACTOR_CELL) {
        size_t end = text.rfind('+', at + FACTOR_CELL - 1);
        if (end == std::string::npos || end < at)
            end = at + FACTOR_CELL - 1;
        // Never leave a markup sequence's escape byte at a line's end.
        if (end > at && text[end] == OLI_SUPER[0])
            --end;
        lines.push_back(text.substr(at, end + 1 - at));
        at = end + 1;
    }
    lines.push_back(text.substr(at));
    return lines;
}

}  // namespace

void OliFactorTable_Write(OliFile file, const OliFactorTable *t)
{
    factor_texts.clear();
    if (!t || t->situations <= 0 || t->cases <= 0 || !t->numbers || !t->factor1 || !t->factor2)
        return;
    const int nc = t->cases, ns = t->situations;
    std::vector<std::string> texts;
    for (int s = 0; s < ns; ++s) {
        const double *f1 = t->factor1[s], *f2 = t->factor2[s];
        std::vector<bool> used(static_cast<size_t>(nc), false);
        std::string text;
        for (int i = 0; i < nc; ++i) {
            if (used[i] || t->numbers[i] == -1 || f1[i] == 0 || f2[i] == 0)
                continue;
            // The case itself always: a factor that is no number equals none, not even its own.
            std::vector<int> group{i};
            used[i] = true;
            for (int j = i + 1; j < nc; ++j) {
                if (!used[j] && t->numbers[j] != -1 && f1[j] == f1[i] && f2[j] == f2[i]) {
                    used[j] = true;
                    group.push_back(j);
                }
            }
            if (f2[i] != 1)
                text += factor_text(f2[i]) + OLI_SUPER "." OLI_RESET;
            if (f1[i] != 1)
                text += factor_text(f1[i]) + OLI_SUPER "." OLI_RESET;
            bool paren = group.size() > 1 && (f1[i] != 1 || f2[i] != 1);
            if (paren)
                text += "(";
            std::string labels;
            for (int j : group) {
                const char *name = t->case_name ? t->case_name(j) : nullptr;
                if (name)
                    labels += std::string(name) + "+";
                else
                    labels += "Lf" + std::to_string(t->numbers[j]) + "+";
            }
            labels.pop_back();
            text += labels;
            if (paren)
                text += ")";
            text += "+";
        }
        if (!text.empty())
            text.pop_back();
        texts.push_back(text);
    }
    factor_texts = texts;
    if (!file)
        return;

    // A combination longer than a table cell holds continues on the rows below it, so that
    // every load case of it is printed; the number and the names stand on its first row.
    std::vector<std::string> pieces, numbers, names, sits;
    std::vector<int> first_row;
    for (int s = 0; s < ns; ++s) {
        const std::vector<std::string> lines = Factor_Text_Lines(texts[static_cast<size_t>(s)]);
        for (size_t k = 0; k < lines.size(); ++k) {
            pieces.push_back(lines[k]);
            first_row.push_back(k == 0 ? s : -1);
        }
    }
    const bool continued = pieces.size() > static_cast<size_t>(ns);
    for (size_t r = 0; r < pieces.size(); ++r) {
        const int s = first_row[r];
        if (s < 0) {
            numbers.emplace_back();
            names.emplace_back();
            sits.emplace_back();
            continue;
        }
        char number[16];
        std::snprintf(number, sizeof number, "%3d", s + 1);
        numbers.push_back(number);
        names.push_back(t->names && t->names[s] ? std::string(t->names[s]).substr(0, 30) : "???");
        const char *sn = t->situation_name ? t->situation_name(t->ids ? t->ids[s] : 0) : nullptr;
        sits.push_back(sn ? std::string(sn).substr(0, 30) : "???");
    }
    const int nrows = static_cast<int>(pieces.size());

    auto pack = [](const std::vector<std::string> &v, size_t *width) {
        size_t w = 1;
        for (const std::string &s : v)
            w = std::max(w, s.size() + 1);
        std::string buffer(w * v.size(), '\0');
        for (size_t i = 0; i < v.size(); ++i)
            std::memcpy(&buffer[i * w], v[i].data(), std::min(v[i].size(), w - 1));
        *width = w;
        return buffer;
    };
    size_t wn, ws, wf, wk;
    std::string bn = pack(names, &wn), bs = pack(sits, &ws), bf = pack(pieces, &wf),
                bk = pack(numbers, &wk);

    if (ns > 10)
        OLI_setFlags(file, 640);
    OliTabelleColumn *cols = nullptr;
    OliTabelle_AllocColumns(7, &cols);
    int n = 0;
    copy(cols[n].title, sizeof cols[n].title, "LK");
    copy(cols[n].unit, sizeof cols[n].unit, "ZZ");
    cols[n].width = 3;
    if (continued) {
        // Continuation rows carry no number: the numbers are texts of the first rows.
        copy(cols[n].unit, sizeof cols[n].unit, "TXT");
        cols[n].width = static_cast<int>(wk);
        cols[n].stride = static_cast<int>(wk);
        cols[n].values = bk.data();
    }
    ++n;
    auto text_column = [&](const char *title, const std::string &buffer, size_t w) {
        copy(cols[n].title, sizeof cols[n].title, title);
        copy(cols[n].unit, sizeof cols[n].unit, "TXT");
        cols[n].width = static_cast<int>(w);
        cols[n].stride = static_cast<int>(w);
        cols[n].values = buffer.data();
        ++n;
    };
    if (!t->no_name_column)
        text_column("Bezeichnung", bn, wn);
    if (!t->no_situation_column)
        text_column("Bemessungssit.", bs, ws);
    text_column("Faktorisierung", bf, wf);
    OliTabelle(file, n, nrows, cols, nullptr, nullptr, 0, t->option ? 9 : 1, nullptr, nullptr, 0,
               nullptr);
    OliTabelle_AllocColumns(0, &cols);
    OLI_setFlags(file, 896);
}

void OliNotes_ResetModule()
{
    for (NoteBlock &b : Notes().blocks) {
        b.open = false;
        b.layout = 1;
        b.count = b.text_lines = b.blank_lines = b.dropped = 0;
        b.widest = 0;
    }
    Notes().first_tab = Notes().second = Notes().third = 0;
    OliNotation_Clear();
    OliLiterature_Clear();
    picture_folder.clear();
    factor_texts.clear();
}
