#include "output/olitable.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "output/oliformat.h"
#include "output/olipara.h"
#include "output/olitext.h"
#include "platform/oli_layout.h"
#include "support/message.h"
#include "support/sortround.h"
#include "support/ugra.h"

namespace {

struct Footnote {
    char mark[10];
    std::string text;  // kept whole
    int key;
    int uses;
};

std::vector<Footnote> footnotes;
int allocated_columns = 0;
const int *separator_rows = nullptr;

struct TabLineState {
    int count = 0;           // number of tab values of the open line
    int cell = -1;           // cell counter, -1 when no line is open
    bool open = false;
    bool restart = false;
    bool first_dropped = false;
    std::vector<double> stops;
};
TabLineState tabline;

enum class Kind { Numeric, Text, Char, Rebar, RowNumber };

Kind Column_Kind(const char *unit)
{
    if (!std::strncmp(unit, "TXT", 3))
        return Kind::Text;
    if (!std::strncmp(unit, "GEW", 3))
        return Kind::Rebar;
    if (!std::strcmp(unit, "CHAR"))
        return Kind::Char;
    if (!std::strcmp(unit, "ZZ"))
        return Kind::RowNumber;
    return Kind::Numeric;
}

// The unit text shown in the units line.
const char *Shown_Unit(const OliTabelleColumn &c)
{
    switch (Column_Kind(c.unit)) {
    case Kind::Text:
    case Kind::Rebar:
        return std::strlen(c.unit) > 4 ? c.unit + 4 : "";
    case Kind::Char:
    case Kind::RowNumber:
        return "";
    default:
        return c.unit;
    }
}

double Numeric_Value(const void *values, int stride, int row)
{
    if (!values)
        return 0.0;
    if (stride > 0) {
        double v;
        std::memcpy(&v, static_cast<const char *>(values) + static_cast<size_t>(row) * stride, sizeof v);
        return v;
    }
    return static_cast<const double *>(values)[row];
}

bool Is_Special(double v, double special) { return Round_Decimals(v - special, 2) == 0.0; }

bool Is_Skipped_Special(double v)
{
    return Is_Special(v, 2e100) || Is_Special(v, -2e100) || Is_Special(v, 3e100) ||
           Is_Special(v, -3e100);
}

bool Is_Zero_At(double v, int decimals) { return Round_Decimals(v, decimals) == 0.0; }

std::string Right_Align(const std::string &text, int width)
{
    int printed = MT_String_Length(text.c_str());
    return printed >= width ? text : std::string(static_cast<size_t>(width - printed), ' ') + text;
}

std::string Pad_Right(const std::string &text, int width)
{
    int printed = MT_String_Length(text.c_str());
    return printed >= width ? text : text + std::string(static_cast<size_t>(width - printed), ' ');
}

int Widest_Mark()
{
    int w = 0;
    for (const Footnote &f : footnotes)
        w = std::max(w, MT_String_Length(f.mark));
    return w;
}

// Number text of a numeric cell without emphasis, width characters.
std::string Number_Text(const char *unit, double raw, double factor, int width, int decimals)
{
    if (Is_Special(raw, 1e100))
        return Right_Align(std::string(1, static_cast<char>(OLI_INFINITY)) + " ", width);
    if (Is_Special(raw, -1e100))
        return Right_Align(std::string("-") + static_cast<char>(OLI_INFINITY) + " ", width);
    if (Is_Special(raw, 2e100))
        return Right_Align("n.e. ", width);
    if (Is_Special(raw, 3e100))
        return Right_Align("auto", width);
    if (Is_Special(raw, -2e100))
        return Right_Align("---", width);
    if (Is_Special(raw, -3e100))
        return std::string(static_cast<size_t>(width), ' ');
    // Values that are no finite number print what they are, as the markers above do: a NaN
    // (also a sum of both infinities) "n.e.", an infinity (also one the factor made) its sign.
    double v = raw * factor;
    if (std::isnan(v))
        return Right_Align("n.e. ", width);
    if (std::isinf(v))
        return Right_Align(std::string(v > 0 ? "" : "-") + static_cast<char>(OLI_INFINITY) + " ", width);
    if (std::strstr(unit, "cm\xCE/2") && v > -1e-8 && v < 1e-8) {
        std::string blanks(static_cast<size_t>(width), ' ');
        if (width > 0)
            blanks[static_cast<size_t>(width / 2)] = '-';
        return blanks;
    }
    char out[FORMAT_NUMBER_SIZE];
    formatNumber(v, decimals == 0 ? 16 : 0, width, 0, decimals, out);
    return out;
}

void Copy_Cell(char *out, const std::string &text)
{
    Copy_String_Bounded(out, text.c_str(), OLI_CELL_SIZE);
}

int Clamp_Width(int w) { return std::max(0, std::min(w, OLI_MAX_COLUMN_WIDTH)); }

// Rows selected by a column mark code.
void Mark_Rows(int code, int n, const double *values, const int *selected, std::vector<char> &rows)
{
    auto mark = [&](int mode) {
        int r = OliTabelle_ExtremeRow(mode, n, values, selected);
        if (r >= 0)
            rows[static_cast<size_t>(r)] = 1;
    };
    switch (code) {
    case 0: break;
    case -1: mark(1); break;
    case -2: mark(3); break;
    case 2: mark(2); break;
    case 3: mark(2); mark(3); break;
    default: mark(0); break;
    }
}

// Places text so that its printed start is at pos, padding line with blanks; the reset code
// goes before each placed text.
void Place(std::string &line, int &position, int target, const std::string &text, int length)
{
    if (target > 256)
        target = 256;
    if (position < target) {
        line.append(static_cast<size_t>(target - position), ' ');
        position = target;
    }
    line += OLI_RESET;
    line += text;
    position = std::min(position + length, 256);
}

void Pad_To(std::string &line, int &position, int target)
{
    target = std::min(target, 256);
    if (position < target) {
        line.append(static_cast<size_t>(target - position), ' ');
        position = target;
    }
}

int Round_Half_Away(double x) { return static_cast<int>(x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5)); }

}  // namespace

// ---- records -----------------------------------------------------------------------------

void OliTabSelection_Init(OliTabSelection *s, int rows)
{
    if (!s)
        return;
    s->flags = 0;
    s->visible = nullptr;
    if (rows > OLI_TAB_MAX_ROWS)
        Put_Message("Druckliste: Tabelle mit %d Zeilen, h\x94" "chstens %d m\x94" "glich", rows, OLI_TAB_MAX_ROWS);
    else if (rows > 0) {
        s->visible = new int[static_cast<size_t>(rows)];
        std::fill(s->visible, s->visible + rows, 1);
    }
    s->rules = nullptr;
    s->separators = nullptr;
    s->key_column = -1;
    s->nlines = 0;
    s->lines = nullptr;
}

void OliTabSelection_Free(OliTabSelection *s)
{
    if (!s)
        return;
    delete[] s->visible;
    s->visible = nullptr;
}

OliTabelleColumn *OliTabelle_AllocColumns(int n, OliTabelleColumn **records)
{
    if (!records)
        return nullptr;
    delete[] *records;
    *records = nullptr;
    allocated_columns = 0;
    if (n > OLI_TAB_MAX_COLUMNS) {
        Put_Message("Druckliste: Tabelle mit %d Spalten, h\x94" "chstens %d m\x94" "glich", n, OLI_TAB_MAX_COLUMNS);
        return nullptr;
    }
    if (n > 0) {
        *records = new OliTabelleColumn[static_cast<size_t>(n)];
        allocated_columns = n;
    }
    return *records;
}

int OliTabelle_AllocatedColumns() { return allocated_columns; }

int OliTabelle_ColumnType(const OliTabelleColumn *column)
{
    return column && Column_Kind(column->unit) == Kind::Numeric ? 1 : 0;
}

int OliPrintedLength(const char *text)
{
    if (!text)
        return 0;
    int length = MT_String_Length(text);
    // Characters inside sub- and superscript spans print smaller.
    int small = 0;
    bool inside = false;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
        if (*p == OLI_ESC) {
            if (p[1] == '\\' || p[1] == '/')
                inside = true;
            else if (p[1] == 'r')
                inside = false;
            if (p[1] == '{') {
                const char *close = std::strchr(reinterpret_cast<const char *>(p), '}');
                if (!close)
                    break;
                p = reinterpret_cast<const unsigned char *>(close);
                continue;
            }
            if (p[1])
                ++p;
            continue;
        }
        if (inside)
            ++small;
    }
    return static_cast<int>(length - 0.2 * small);
}

int OliTabelle_ExtremeRow(int mode, int n, const double *values, const int *selected)
{
    if (!values)
        return -1;
    int best = -1;
    double best_value = 0.0;
    for (int r = 0; r < n; ++r) {
        if (selected && !selected[r])
            continue;
        double v = values[r];
        if (Is_Skipped_Special(v))
            continue;
        double key = mode >= 2 ? std::fabs(v) : v;
        bool better = best < 0 || ((mode == 0 || mode == 2) ? key > best_value : key < best_value);
        if (better) {
            best = r;
            best_value = key;
        }
    }
    return best;
}

// ---- footnotes ---------------------------------------------------------------------------

int OliTabelle_AddFootnote(int key, const char *mark, const char *text)
{
    const char *m = mark ? mark : "";
    for (const Footnote &f : footnotes) {
        if (!std::strncmp(f.mark, m, sizeof f.mark - 1))
            return 0;
        if (f.key == key)
            return static_cast<int>(footnotes.size());
    }
    Footnote f{};
    Copy_String_Bounded(f.mark, m, sizeof f.mark);
    f.text = text ? text : "";
    f.key = key;
    footnotes.push_back(f);
    return static_cast<int>(footnotes.size());
}

int OliTabelle_FootnoteCount() { return static_cast<int>(footnotes.size()); }
void OliTabelle_ClearFootnotes() { footnotes.clear(); }

int OliTabelle_FootnoteUses(int index)
{
    return index >= 0 && index < static_cast<int>(footnotes.size()) ? footnotes[static_cast<size_t>(index)].uses : -1;
}

// ---- cells -------------------------------------------------------------------------------

namespace {

// The whole text of row `row` of a TXT column.
std::string Row_Text(const OliTabelleColumn *column, const void *values, int row, int record_width, int decimals)
{
    int spacing = column->stride > 0 ? column->stride : std::max(record_width, decimals);
    if (spacing < 1)
        spacing = 1;
    if (!values)
        return "";
    const char *p = static_cast<const char *>(values) + static_cast<size_t>(row) * spacing;
    return std::string(p, strnlen(p, static_cast<size_t>(spacing)));
}

// Printed characters a TXT column shows on one line.
int Text_Field(int width) { return std::max(1, Clamp_Width(width) - 1); }

// The text broken into lines of at most `field` printed characters: after the last blank that
// lets a line fit, a word longer than the field where it must; never between a markup escape
// and its code. Blanks at a break are dropped.
std::vector<std::string> Wrapped_Lines(const std::string &text, int field)
{
    std::vector<std::string> lines;
    size_t at = 0;
    const size_t n = text.size();
    while (at < n) {
        while (at < n && text[at] == ' ')
            ++at;
        if (at >= n)
            break;
        size_t end = at, last_blank = std::string::npos;
        int printed = 0;
        while (end < n) {
            if (static_cast<unsigned char>(text[end]) == OLI_ESC) {
                end += end + 1 < n ? 2 : 1;  // the pair takes no room
                continue;
            }
            if (printed == field)
                break;
            if (text[end] == ' ')
                last_blank = end;
            ++printed;
            ++end;
        }
        if (end < n && text[end] != ' ' && last_blank != std::string::npos && last_blank > at)
            end = last_blank;
        size_t stop = end;
        while (stop > at && text[stop - 1] == ' ')
            --stop;
        lines.push_back(text.substr(at, stop - at));
        at = end;
    }
    if (lines.empty())
        lines.push_back("");
    return lines;
}

// One line of a TXT cell: the text left-aligned in the column's field (width - 1 printed
// characters after two blanks); a text wider than the field shows the line that fits
// (OliTabelle continues it over lines).
std::string Text_Cell(const std::string &text, int width, bool bold)
{
    const int field = Clamp_Width(Clamp_Width(width) - 1);
    std::string shown = text;
    if (field == 0)
        shown.clear();
    else if (MT_String_Length(text.c_str()) > field)
        shown = Wrapped_Lines(text, field).front();
    const std::string s = "  " + Pad_Right(shown, field);
    return bold ? std::string(" ") + OLI_BOLD + s.substr(1) + OLI_RESET : s;
}

}  // namespace

void OliTabelle_CellText(const OliTabelleColumn *column, const void *values, int row, int width,
                         int record_width, int decimals, double factor, int underline, int bold,
                         char *out, int footnote_key)
{
    if (!out)
        return;
    out[0] = '\0';
    if (!column || row < 0)
        return;
    width = Clamp_Width(width);
    Kind kind = Column_Kind(column->unit);
    bool with_notes = column->footnote_keys != nullptr;
    int widest = with_notes ? std::min(Widest_Mark(), width) : 0;
    std::string cell;

    switch (kind) {
    case Kind::Text:
        cell = Text_Cell(Row_Text(column, values, row, record_width, decimals), width, bold != 0);
        break;
    case Kind::Char: {
        char c = values ? static_cast<const char *>(values)[column->stride > 0 ? static_cast<size_t>(row) * column->stride : static_cast<size_t>(row)] : ' ';
        std::string s(static_cast<size_t>(std::max(width, 1)), ' ');
        s[s.size() / 2] = c ? c : ' ';
        cell = " " + s;
        break;
    }
    case Kind::Rebar: {
        static const double diameters[] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22};
        OliRebarRow r{0, 0, 0};
        if (values) {
            const char *p = static_cast<const char *>(values) +
                            static_cast<size_t>(row) * (column->stride > 0 ? column->stride : sizeof(OliRebarRow));
            std::memcpy(&r, p, sizeof r);
        }
        std::string s;
        if (r.count < 0) {
            s = "---  ";
        } else if (r.count > 0 && r.diameter_index >= 0 && r.diameter_index < 12) {
            // An index outside the bar table prints nothing rather than reading past it.
            char text[128];
            char bundle[32] = "";
            if (r.bundle >= 2)
                std::snprintf(bundle, sizeof bundle, " %der Bnd.", r.bundle);
            std::snprintf(text, sizeof text, OLI_BOLD "%s%d %c %.0f%s" OLI_RESET,
                          underline ? OLI_UNDERLINE : "", r.count, OLI_DIAMETER,
                          diameters[r.diameter_index], bundle);
            s = text;
        }
        cell = " " + Right_Align(s, width);
        break;
    }
    case Kind::RowNumber: {
        char out_number[FORMAT_NUMBER_SIZE];
        // In doubles: the row and the first number may each be any int, their sum beyond one.
        formatNumber(static_cast<double>(row) + std::max(decimals, 1), 16, width - widest, 0, 0, out_number);
        cell = out_number;
        if (!with_notes)
            cell = " " + cell;
        break;
    }
    case Kind::Numeric: {
        double raw = Numeric_Value(values, column->stride, row);
        std::string number = Number_Text(column->unit, raw, factor, width, decimals);
        if (with_notes)
            number = number.substr(std::min(number.size(), static_cast<size_t>(widest)));
        if (underline)
            cell = std::string(" ") + OLI_UNDERLINE + number + OLI_RESET;
        else if (bold)
            cell = std::string(" ") + OLI_BOLD + number + OLI_RESET;
        else
            cell = " " + number;
        break;
    }
    }

    if (with_notes) {
        if (kind == Kind::RowNumber)
            cell = " " + cell;
        std::string mark;
        for (Footnote &f : footnotes)
            if (f.key == footnote_key) {
                ++f.uses;
                mark = std::string(OLI_SUPER) + f.mark + OLI_RESET;
                break;
            }
        cell += Pad_Right(mark, widest);
    }
    Copy_Cell(out, cell);
}

// ---- the table ---------------------------------------------------------------------------

void OliTabelle(OliFile file, int ncols, int nrows, const OliTabelleColumn *columns,
                const int *visible, const int *rules, int extreme, int flags,
                const int *caption_counts, const char *const *captions, int nlines,
                const char *const *lines)
{
    if (!file || ncols < 1 || nrows < 1 || !columns)
        return;
    // More columns than allocated: said, and the table is not written, as a table of too many
    // columns is refused.
    if (ncols > allocated_columns) {
        Put_Message("Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert!");
        return;
    }
    std::vector<OliTabelleColumn> col(columns, columns + ncols);
    std::vector<int> numeric(static_cast<size_t>(ncols));
    std::vector<std::vector<double>> value(static_cast<size_t>(ncols));
    for (int c = 0; c < ncols; ++c) {
        numeric[static_cast<size_t>(c)] = OliTabelle_ColumnType(&col[static_cast<size_t>(c)]);
        if (numeric[static_cast<size_t>(c)]) {
            auto &v = value[static_cast<size_t>(c)];
            v.resize(static_cast<size_t>(nrows));
            for (int r = 0; r < nrows; ++r)
                v[static_cast<size_t>(r)] = Numeric_Value(col[static_cast<size_t>(c)].values, col[static_cast<size_t>(c)].stride, r);
        }
    }

    if (flags & OLI_TAB_FLAGS_896)
        OLI_setFlags(file, 896);
    else if ((flags & OLI_TAB_DENSE) || nrows >= oli_table_rows_dense)
        OLI_setFlags(file, 640);

    // Row selection.
    std::vector<int> selected(static_cast<size_t>(nrows), 1);
    if (flags & (OLI_TAB_THIN | OLI_TAB_EXTREMES_ONLY)) {
        std::fill(selected.begin(), selected.end(), 0);
        int key = oli_table_key_column;
        bool key_ok = key >= 0 && key < ncols && numeric[static_cast<size_t>(key)];
        for (int c = 0; c < ncols; ++c) {
            if (!numeric[static_cast<size_t>(c)])
                continue;
            const std::vector<double> &v = value[static_cast<size_t>(c)];
            for (int mode : {0, 1}) {
                int r = OliTabelle_ExtremeRow(mode, nrows, v.data(), nullptr);
                if (r >= 0)
                    selected[static_cast<size_t>(r)] = 1;
            }
            if (!(flags & OLI_TAB_THIN))
                continue;
            int d = col[static_cast<size_t>(c)].decimals;
            // Local extremes need three rows; sign changes and steps are tested on every pair,
            // the last one too.
            for (int l = 0; l + 1 < nrows; ++l) {
                size_t a = static_cast<size_t>(l);
                double d1 = Round_Decimals(v[a + 1] - v[a], d);
                if (l + 2 < nrows) {
                    double d2 = Round_Decimals(v[a + 2] - v[a + 1], d);
                    if (d1 != 0.0 && d2 != 0.0 && (d1 > 0.0) != (d2 > 0.0))
                        selected[a + 1] = 1;
                }
                double r0 = Round_Decimals(v[a], d), r1 = Round_Decimals(v[a + 1], d);
                if (r0 != 0.0 && r1 != 0.0 && (r0 > 0.0) != (r1 > 0.0))
                    selected[a] = selected[a + 1] = 1;
                if (key_ok) {
                    const std::vector<double> &k = value[static_cast<size_t>(key)];
                    int kd = col[static_cast<size_t>(key)].decimals;
                    if (Round_Decimals(k[a], kd) == Round_Decimals(k[a + 1], kd) && d1 != 0.0)
                        selected[a] = selected[a + 1] = 1;
                }
            }
        }
        if (flags & OLI_TAB_THIN)
            selected[0] = selected[static_cast<size_t>(nrows - 1)] = 1;
    }
    if (visible)
        for (int r = 0; r < nrows; ++r)
            if (!visible[r])
                selected[static_cast<size_t>(r)] = 0;

    // Widths.
    int widest_mark = Widest_Mark();
    std::vector<int> width(static_cast<size_t>(ncols));
    for (int c = 0; c < ncols; ++c) {
        const OliTabelleColumn &k = col[static_cast<size_t>(c)];
        int w = k.width;
        if (!(flags & OLI_TAB_HEADERS_NARROW)) {
            const char *title = (k.title[0] == '-' || k.title[0] == '+') ? k.title + 1 : k.title;
            w = std::max(w, OliPrintedLength(title) + (c > 0 ? 1 : 0));
            w = std::max(w, OliPrintedLength(Shown_Unit(k)) + 1);
        }
        if ((flags & OLI_TAB_WIDTH_FROM_VALUES) && numeric[static_cast<size_t>(c)]) {
            double largest = 0.0;
            for (double v : value[static_cast<size_t>(c)])
                if (!Is_Skipped_Special(v) && std::fabs(v) < 1e99)
                    largest = std::max(largest, std::fabs(v * k.factor));
            char out[FORMAT_NUMBER_SIZE];
            formatNumber(largest, k.decimals == 0 ? 16 : 0, 0, 0, k.decimals, out);
            w = std::max(w, static_cast<int>(std::strlen(out)) + 1);
        }
        if (k.footnote_keys)
            w += widest_mark;
        width[static_cast<size_t>(c)] = Clamp_Width(w);
    }
    std::vector<int> start(static_cast<size_t>(ncols));
    for (int c = 1; c < ncols; ++c)
        start[static_cast<size_t>(c)] = start[static_cast<size_t>(c - 1)] + width[static_cast<size_t>(c - 1)] + 1;

    // Header lines.
    bool any_group = false;
    std::string group_line, title_line, unit_line;
    int gpos = 0, tpos = 0, upos = 0;
    for (int c = 0; c < ncols; ++c) {
        const OliTabelleColumn &k = col[static_cast<size_t>(c)];
        size_t cc = static_cast<size_t>(c);
        int end = start[cc] + width[cc];
        if (k.group[0] && std::strcmp(k.group, "=") != 0) {
            any_group = true;
            int last = c;
            while (last + 1 < ncols && !std::strcmp(col[static_cast<size_t>(last + 1)].group, "="))
                ++last;
            int span_end = start[static_cast<size_t>(last)] + width[static_cast<size_t>(last)];
            int len = OliPrintedLength(k.group);
            Place(group_line, gpos, start[cc] + Round_Half_Away((span_end - start[cc] - len) / 2.0), k.group, len);
            Pad_To(group_line, gpos, span_end);
        }
        const char *title = k.title;
        int len;
        int target;
        if (title[0] == '-') {
            ++title;
            len = OliPrintedLength(title);
            target = start[cc] + 1;
        } else if (title[0] == '+') {
            ++title;
            len = OliPrintedLength(title);
            target = end - len;
        } else {
            len = OliPrintedLength(title);
            target = start[cc] + Round_Half_Away((width[cc] - len) / 2.0);
            if (numeric[cc] && k.decimals >= 1)
                target = std::max(target, end - k.decimals - len);
        }
        Place(title_line, tpos, target, title, len);
        const char *unit = Shown_Unit(k);
        len = OliPrintedLength(unit);
        target = start[cc] + Round_Half_Away((width[cc] - len) / 2.0);
        if (numeric[cc] && k.decimals >= 1)
            target = std::max(target, end - k.decimals - len);
        Place(unit_line, upos, target, unit, len);
    }

    if (!(flags & OLI_TAB_NO_YMOVES))
        OLI_setYPositionCM(file, 1, 0.1f);

    // Block head.
    if (caption_counts && captions) {
        Fprintf_if_Open(file, "#SHOWTABLE\n %d %d %d\n", caption_counts[0], caption_counts[1], caption_counts[2]);
        int total = caption_counts[0] + caption_counts[1] + caption_counts[2];
        for (int i = 0; i < total; ++i)
            Fprintf_if_Open(file, " %s\n", captions[i] ? captions[i] : "");
    } else {
        Fprintf_if_Open(file, "#SHOWTABLE\n 0 0 0\n");
    }
    int stops = 0;
    for (int c = 0; c + 1 < ncols; ++c)
        if (col[static_cast<size_t>(c)].tab_stop)
            ++stops;
    Fprintf_if_Open(file, (flags & OLI_TAB_NO_UNITS) ? " %d 0 -1 -1 %d" : " %d 1 -1 -1 %d",
                    any_group ? 2 : 1, stops);
    if (flags & OLI_TAB_OPTION2)
        Fprintf_if_Open(file, " 0 0 0 0 0 0 0 %d", 2);
    Fprintf_if_Open(file, "\n");
    if (ncols > 1) {
        for (int c = 0; c + 1 < ncols; ++c)
            if (col[static_cast<size_t>(c)].tab_stop)
                Fprintf_if_Open(file, " %f", static_cast<double>(start[static_cast<size_t>(c + 1)]));
        Fprintf_if_Open(file, "\n");
    }
    if (any_group)
        Fprintf_if_Open(file, " %s\n", group_line.c_str());
    Fprintf_if_Open(file, " %s\n", title_line.c_str());
    if (!(flags & OLI_TAB_NO_UNITS))
        Fprintf_if_Open(file, " %s\n", unit_line.c_str());

    // Marks and the extreme cell.
    std::vector<std::vector<char>> first(static_cast<size_t>(ncols)), second(static_cast<size_t>(ncols));
    for (int c = 0; c < ncols; ++c) {
        size_t cc = static_cast<size_t>(c);
        first[cc].assign(static_cast<size_t>(nrows), 0);
        second[cc].assign(static_cast<size_t>(nrows), 0);
        if (!numeric[cc])
            continue;
        Mark_Rows(col[cc].first_mark, nrows, value[cc].data(), selected.data(), first[cc]);
        Mark_Rows(col[cc].second_mark, nrows, value[cc].data(), selected.data(), second[cc]);
    }
    bool want_largest = extreme > ncols || extreme == 999 || extreme == 9999 || extreme == 999999;
    bool want_smallest = extreme < -ncols || extreme == 9999 || extreme == -999 || extreme == 999999;
    bool extreme_bold = extreme == 999 || extreme == 999999 || extreme == -999;
    int largest_col = -1, largest_row = -1, smallest_col = -1, smallest_row = -1;
    for (int c = 0; c < ncols; ++c) {
        size_t cc = static_cast<size_t>(c);
        if (!numeric[cc])
            continue;
        int r = OliTabelle_ExtremeRow(0, nrows, value[cc].data(), selected.data());
        if (want_largest && r >= 0 && (largest_col < 0 || value[cc][static_cast<size_t>(r)] > value[static_cast<size_t>(largest_col)][static_cast<size_t>(largest_row)])) {
            largest_col = c;
            largest_row = r;
        }
        r = OliTabelle_ExtremeRow(1, nrows, value[cc].data(), selected.data());
        if (want_smallest && r >= 0 && (smallest_col < 0 || value[cc][static_cast<size_t>(r)] < value[static_cast<size_t>(smallest_col)][static_cast<size_t>(smallest_row)])) {
            smallest_col = c;
            smallest_row = r;
        }
    }

    // Rows.
    std::vector<int> order;
    for (int i = 0; i < nrows; ++i) {
        int r = (flags & OLI_TAB_REVERSE) ? nrows - 1 - i : i;
        if (!selected[static_cast<size_t>(r)])
            continue;
        if (flags & OLI_TAB_SKIP_ZERO_ROWS) {
            bool any_numeric = false, all_zero = true;
            for (int c = 0; c < ncols; ++c) {
                size_t cc = static_cast<size_t>(c);
                if (!numeric[cc])
                    continue;
                any_numeric = true;
                if (!Is_Zero_At(value[cc][static_cast<size_t>(r)] * col[cc].factor, col[cc].decimals))
                    all_zero = false;
            }
            if (any_numeric && all_zero)
                continue;
        }
        order.push_back(r);
    }
    char cell[OLI_CELL_SIZE];
    for (size_t pos = 0; pos < order.size(); ++pos) {
        int r = order[pos];
        size_t rr = static_cast<size_t>(r);
        std::string line;
        // Continuation lines of wrapped text cells, and each cell's blanks for the lines it has not.
        std::vector<std::vector<std::string>> more(static_cast<size_t>(ncols));
        std::vector<std::string> blank_cells(static_cast<size_t>(ncols));
        size_t more_lines = 0;
        for (int c = 0; c < ncols; ++c) {
            size_t cc = static_cast<size_t>(c);
            const OliTabelleColumn &k = col[cc];
            int underline = 0, bold = 0;
            if (numeric[cc]) {
                bool is_extreme = (c == largest_col && r == largest_row) || (c == smallest_col && r == smallest_row);
                underline = first[cc][rr] || (is_extreme && !extreme_bold);
                bold = !underline && (second[cc][rr] || (k.bold_rows && k.bold_rows[r]) || (is_extreme && extreme_bold));
            } else {
                bold = k.bold_rows && k.bold_rows[r];
            }
            int key = k.footnote_keys ? k.footnote_keys[pos] : 0;
            // A text wider than its column is continued over lines within the column, never cut.
            if (Column_Kind(k.unit) == Kind::Text) {
                const std::string text = Row_Text(&k, k.values, r, k.width, k.decimals);
                if (MT_String_Length(text.c_str()) > Text_Field(width[cc])) {
                    std::vector<std::string> parts = Wrapped_Lines(text, Text_Field(width[cc]));
                    const std::string first_line = Text_Cell(parts[0], width[cc], bold != 0);
                    blank_cells[cc] = std::string(static_cast<size_t>(MT_String_Length(first_line.c_str())), ' ');
                    for (size_t i = 1; i < parts.size(); ++i)
                        more[cc].push_back(Text_Cell(parts[i], width[cc], bold != 0));
                    more_lines = std::max(more_lines, more[cc].size());
                    line += first_line;
                    continue;
                }
            }
            OliTabelle_CellText(&k, k.values, r, width[cc], k.width, k.decimals, k.factor, underline, bold, cell, key);
            blank_cells[cc] = std::string(static_cast<size_t>(MT_String_Length(cell)), ' ');
            line += cell;
        }
        for (size_t i = 0; i < more_lines; ++i) {
            line += "\n";
            for (size_t cc = 0; cc < static_cast<size_t>(ncols); ++cc)
                line += i < more[cc].size() ? more[cc][i] : blank_cells[cc];
        }
        Fprintf_if_Open(file, "%s", line.c_str());
        if (separator_rows && separator_rows[pos])
            Fprintf_if_Open(file, "\n \xCE{\xCEL 0 -1 -1 %f %f }", 0.5, 0.5);
        if (rules && rules[r] && pos + 1 < order.size())
            Fprintf_if_Open(file, " \xCE{\xCEL 0 -1 -1 %f %f }", 1.0, 1.0);
        Fprintf_if_Open(file, "\n");
    }

    // Sum row.
    bool any_sum = false;
    for (const OliTabelleColumn &k : col)
        any_sum = any_sum || k.sum;
    if (any_sum) {
        std::string line;
        bool sigma_done = false;
        for (int c = 0; c < ncols; ++c) {
            size_t cc = static_cast<size_t>(c);
            const OliTabelleColumn &k = col[cc];
            int w = width[cc];
            std::string text;
            if (k.sum && numeric[cc]) {
                // The markers of special cells are recognised before the column factor scales
                // the values: scaled, "n.e." would be summed as a number of 102 digits.
                double sum = 0.0;
                bool not_given = false;
                bool plus_infinite = false, minus_infinite = false;
                for (int r = 0; r < nrows; ++r) {
                    const double raw = value[cc][static_cast<size_t>(r)];
                    if (Is_Special(raw, 2e100))
                        not_given = true;
                    else if (Is_Special(raw, 1e100))
                        plus_infinite = true;
                    else if (Is_Special(raw, -1e100))
                        minus_infinite = true;
                    else if (!Is_Special(raw, -2e100) && !Is_Special(raw, -3e100) && !Is_Special(raw, 3e100))
                        sum += raw * k.factor;
                }
                if (not_given || (plus_infinite && minus_infinite))
                    text = Right_Align("n.e. ", w);
                else if (plus_infinite || minus_infinite)
                    text = Number_Text(k.unit, plus_infinite ? 1e100 : -1e100, 1.0, w, k.decimals);
                else
                    text = Number_Text(k.unit, sum, 1.0, w, k.decimals);
            } else {
                text.assign(static_cast<size_t>(w), ' ');
                if (!sigma_done && w > 0) {
                    size_t at = Column_Kind(k.unit) == Kind::RowNumber ? text.size() - 1 : std::min<size_t>(1, text.size() - 1);
                    text[at] = static_cast<char>(OLI_SIGMA);
                    sigma_done = true;
                }
            }
            line += " " + text;
        }
        Fprintf_if_Open(file, "%s \xCE{\xCEL 0 -1 -1 %f %f }\n", line.c_str(), 0.0, 0.0);
    }

    Fprintf_if_Open(file, "#END_OF_TEXT\n");
    if (!(flags & OLI_TAB_NO_YMOVES))
        OLI_setYPositionCM(file, 1, -0.4f);

    if (!footnotes.empty()) {
        OLI_reserveSpaceCM(file, static_cast<float>(footnotes.size() * 0.286));
        OLI_setYPositionCM(file, 1, -0.114f);
        for (const Footnote &f : footnotes)
            if (f.uses > 0)
                OliTextSmall(file, "%s%s%s %s", OLI_SUPER, f.mark, OLI_RESET, f.text.c_str());
        OLI_setYPositionCM(file, 1, 0.228f);
        OLI_setMarginsCM(file, 1, oli_margin_left_cm, oli_margin_right_cm);
    }
    if (nlines > 0 && lines) {
        OLI_reserveSpaceCM(file, static_cast<float>(nlines * 0.286));
        OLI_setYPositionCM(file, 1, -0.19f);
        for (int i = 0; i < nlines; ++i)
            OliTextSmall(file, "%s", lines[i] ? lines[i] : "");
        OLI_setYPositionCM(file, 1, 0.19f);
    }
    if (flags & OLI_TAB_DENSE)
        OLI_setFlags(file, 896);
}

void OliTabelle_WithSelection(OliFile file, int nrows, int ncols, const OliTabelleColumn *columns,
                              const OliTabSelection *selection)
{
    OliTabSelection defaults{};
    defaults.key_column = -1;
    const OliTabSelection &s = selection ? *selection : defaults;
    separator_rows = s.separators;
    oli_table_key_column = s.key_column;
    OliTabelle(file, ncols, nrows, columns, s.visible, s.rules, 0, s.flags, nullptr, nullptr, s.nlines, s.lines);
    separator_rows = nullptr;
    oli_table_key_column = -1;
}

// ---- key/value table ---------------------------------------------------------------------

void OliKeyValueTable(OliFile file, int nentries, int nvalues, const OliKeyValueEntry *entries)
{
    if (!file || nentries < 1 || nvalues < 1 || !entries)
        return;
    auto as_column = [](const OliKeyValueEntry &e) {
        OliTabelleColumn c;
        Copy_String_Bounded(c.unit, e.unit, sizeof c.unit);
        c.width = Clamp_Width(e.width);
        c.decimals = e.decimals;
        c.values = e.values;
        c.factor = e.factor;
        return c;
    };
    int key_width = 0, unit_width = 0, value_width = 0;
    char cell[OLI_CELL_SIZE];
    std::vector<std::vector<std::string>> cells(static_cast<size_t>(nentries));
    for (int i = 0; i < nentries; ++i) {
        const OliKeyValueEntry &e = entries[i];
        OliTabelleColumn c = as_column(e);
        bool rebar = Column_Kind(c.unit) == Kind::Rebar;
        key_width = std::max(key_width, MT_String_Length(e.key));
        unit_width = std::max(unit_width, MT_String_Length(e.unit));
        for (int v = 0; v < nvalues; ++v) {
            OliTabelle_CellText(&c, c.values, v, c.width, c.width, c.decimals, c.factor, rebar, 0, cell, 0);
            cells[static_cast<size_t>(i)].push_back(cell);
            value_width = std::max(value_width, MT_String_Length(cell));
        }
    }
    OLI_setYPositionCM(file, 1, 0.1f);
    Fprintf_if_Open(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", nvalues + 1);
    double stop = key_width + 1;
    Fprintf_if_Open(file, " %f", stop);
    stop += unit_width + 2;
    Fprintf_if_Open(file, " %f", stop);
    for (int v = 1; v < nvalues; ++v) {
        stop += value_width + 1;
        Fprintf_if_Open(file, " %f", stop);
    }
    Fprintf_if_Open(file, "\n");
    for (int i = 0; i < nentries; ++i) {
        const OliKeyValueEntry &e = entries[i];
        bool rebar = Column_Kind(e.unit) == Kind::Rebar;
        std::string key = rebar ? std::string(OLI_UNDERLINE OLI_BOLD) + e.key + OLI_RESET OLI_UNDERLINE
                                : std::string(OLI_BOLD) + e.key + OLI_RESET;
        std::string unit = rebar ? std::string() : std::string(e.unit) + OLI_RESET;
        std::string line = " " + Pad_Right(key, key_width) + " " + " " + Pad_Right(unit, unit_width);
        for (const std::string &c : cells[static_cast<size_t>(i)])
            line += c;
        if (i + 1 < nentries) {
            char rule[64];
            std::snprintf(rule, sizeof rule, " \xCE{\xCEL 0 -1 -1 %f %f }", 1.0, 1.0);
            line += rule;
        }
        Fprintf_if_Open(file, "%s\n", line.c_str());
    }
    Fprintf_if_Open(file, "#END_OF_TEXT\n");
    OLI_setYPositionCM(file, 1, -0.4f);
}

// ---- tab lines ---------------------------------------------------------------------------

namespace {

void TabLine_Apply()
{
    OliPara_SetStyle(oli_tabline_style);
    OliPara_SetTabs(2, nullptr, tabline.stops.data(), static_cast<int>(tabline.stops.size()));
}

void TabLine_Write(OliFile file, const std::string &text)
{
    if (!tabline.open || tabline.cell < 0)
        return;
    if (tabline.restart) {
        OliPara_End(file);
        tabline.restart = false;
        TabLine_Apply();
    }
    std::string cell = (tabline.cell == 0 && tabline.first_dropped) ? text : std::string(OLI_TAB) + text;
    if (tabline.cell >= tabline.count - 1) {
        cell += '\n';
        tabline.cell = 0;
    } else {
        ++tabline.cell;
    }
    OliPara_Text(file, cell.c_str());
}

std::string Cell_Format(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Oli_Format_Whole(format, args);
    va_end(args);
    return text;
}

// One value in the caller's format (one conversion); a value that is no finite number is
// written as the other writers write it ("n.e.", the infinity sign), never "nan" or "inf".
std::string Format_One(const char *format, double value)
{
    if (std::isnan(value))
        return "n.e.";
    if (std::isinf(value))
        return value > 0 ? std::string(1, static_cast<char>(OLI_INFINITY))
                         : std::string("-") + static_cast<char>(OLI_INFINITY);
    return Cell_Format(format, value);
}

}  // namespace

void OliTabLine_Begin(int n, const double *values)
{
    if (n <= 0 || !values)
        return;
    bool was_open = tabline.open;
    tabline.first_dropped = Round_Decimals(values[0], 2) == 0.0;
    tabline.stops.assign(values + (tabline.first_dropped ? 1 : 0), values + n);
    tabline.count = n;
    tabline.cell = 0;
    tabline.open = true;
    if (was_open)
        tabline.restart = true;
    else
        TabLine_Apply();
}

void OliTabLine_Begin2(double a, double b)
{
    const double v[] = {a, b};
    OliTabLine_Begin(2, v);
}

void OliTabLine_Begin3(double a, double b, double c)
{
    const double v[] = {a, b, c};
    OliTabLine_Begin(3, v);
}

void OliTabLine_Cell(OliFile file, const char *format, ...)
{
    if (!tabline.open)
        return;
    va_list args;
    va_start(args, format);
    const std::string text = Oli_Format_Whole(format, args);
    va_end(args);
    TabLine_Write(file, text);
}

void OliTabLine_Cells3(OliFile file, const char *cell1, const char *cell2, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = Oli_Format_Whole(format, args);
    va_end(args);
    OliTabLine_Cell(file, "%s", cell1 ? cell1 : "");
    OliTabLine_Cell(file, "%s", cell2 ? cell2 : "");
    OliTabLine_Cell(file, "%s", text.c_str());
}

void OliTabLine_CompareCells(OliFile file, const char *cell1, const char *cell2,
                             const char *format_a, double a, char relation, const char *format_b,
                             double b)
{
    std::string third = Format_One(format_a, a) + " " + relation + " " + Format_One(format_b, b);
    OliTabLine_Cells3(file, cell1, cell2, "%s", third.c_str());
}

void OliTabLine_CheckCells(OliFile file, const char *cell1, const char *cell2,
                           const char *format_a, double a, char relation, const char *format_b,
                           double b, int ok, const char *text)
{
    if (ok) {
        OliTabLine_CompareCells(file, cell1, cell2, format_a, a, relation, format_b, b);
        return;
    }
    std::string third = std::string(OLI_BOLD) + Format_One(format_a, a) + OLI_BOLD + " " + relation +
                        " " + OLI_BOLD + Format_One(format_b, b) + OLI_BOLD + "  " + (text ? text : "");
    OliTabLine_Cells3(file, cell1, cell2, "%s", third.c_str());
    if (!file || !tabline.open)
        return;
    double indent = OliPara_GetLeftIndent();
    OliPara_AddSpace(-0.38);
    OliPara_SetLeftIndent(oli_text_width_cm);
    OliPara_Printf(file, "%s", OLI_BOLD "!!\n");
    OliPara_SetLeftIndent(indent);
}

void OliTabLine_Space(double lines) { OliPara_AddSpace(lines * 0.38); }

void OliTabLine_End(OliFile file)
{
    OliPara_End(file);
    tabline = TabLineState{};
}

void OliTable_ResetModule()
{
    footnotes.clear();
    allocated_columns = 0;
    separator_rows = nullptr;
    tabline = TabLineState{};
}
