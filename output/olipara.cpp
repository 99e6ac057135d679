/*
 * Writes paragraph blocks, graphics blocks and picture information records as lines of text into
 * an output list. The paragraph setters only change a record held in one state per process;
 * OliPara_Printf compares it with the record last written and, where they differ, closes the
 * running text and puts out a separator and a new record before the text. OliPara_End closes the
 * block and returns the settings to their defaults, so they have to be made again for the next
 * block. The graphics and picture functions keep no state: their caller writes the header, then
 * the pictures, then the end. Values that are no finite number are refused before the first byte
 * of their record is written.
 */
#include "output/olipara.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "output/oliformat.h"
#include "platform/wke_files.h"
#include "platform/wke_stdio.h"

namespace {

// The setters change "current", while "written" is what the reader of the list was last told. The
// tab stops lie outside the record, which only holds the pointer to Tab_Writer, so a comparison of
// records cannot see that tabs changed. The counter "group" is raised for that purpose, and a
// difference from "written_group" forces a new record.
struct ParaState {
    OliParaRecord current;
    OliParaRecord written;
    int group = 0;
    int written_group = 0;
    double tab_values[OLI_PARA_MAX_TABS] = {};
    int tab_kinds[OLI_PARA_MAX_TABS] = {};
    int tab_count = 0;  // -1: one single value
    // 0 means never used, 1 that no block is open, 2 that a block is open and the output stands at
    // the start of a line, 3 that it stands within a text line.
    int state = 0;
};

ParaState para;

// One formatted write through the registered stream-function table. The text is formatted
// here and handed to the table's fprintf entry as "%s", so the entry never sees a caller's
// format twice. Without a registered table the run time's own stream is used.
int Write(FILE *file, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Write(FILE *file, const char *format, ...)
{
    if (!file)
        return -1;
    char small[256];
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so the second pass for a long text needs its own copy.
    va_copy(again, args);
    int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    const char *text = small;
    std::vector<char> large;
    if (n < 0) {
        va_end(again);
        return -1;
    }
    // vsnprintf returns the length without the closing zero: a text of 255 bytes still fits the
    // 256 of the small buffer, one of 256 bytes is formatted again into 257.
    if (static_cast<size_t>(n) >= sizeof small) {
        large.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(large.data(), large.size(), format, again);
        text = large.data();
    }
    va_end(again);
    int result = WKE_STDIO_FCT ? WKE_STDIO_FCT->fprintf(file, "%s", text) : std::fputs(text, file);
    return result < 0 ? -1 : 0;
}

// Writes len bytes of text, which may hold zero bytes of no interest (none here).
int Write_Bytes(FILE *file, const char *text, size_t len)
{
    // The piece ends in the middle of a longer string, so it is copied to get a closing zero of
    // its own for "%s".
    std::string piece(text, len);
    return Write(file, "%s", piece.c_str());
}

// Each public function that sets or reads the paragraph settings calls this first, so no separate
// start call is needed. The defaults cannot come from ParaState itself, whose records do not carry
// the style 4 or the factor 1.
void Init_If_Unused()
{
    if (para.state != 0)
        return;
    para.state = 1;
    para.current = OliPara_DefaultRecord();
    para.written = para.current;
    para.tab_count = 0;
    para.group = 0;
    para.written_group = 0;
}

// Follows the convention of the record's call-backs, 1 for success and 0 for failure, which is the
// reverse of the 0 and -1 used by the writers here. Two stops of kind 2 at 3 and 7.5 give the
// lines "0x0 2", "2 3" and "2 7.5"; a single value takes the "0x2" form instead.
int Tab_Writer(FILE *file, int)
{
    if (para.tab_count < 0)
        return OliPara_WriteSingleTab(file, para.tab_kinds[0], para.tab_values[0]) == 0;
    if (Write(file, "0x%x %d\n", 0u, para.tab_count))
        return 0;
    for (int i = 0; i < para.tab_count; ++i)
        if (Write(file, "%d %.6g\n", OliPara_KindCode(para.tab_kinds[i]), para.tab_values[i]))
            return 0;
    return 1;
}

// Clearing tabs that are already empty leaves the group alone, so that a needless call does not
// split the text with a new record.
void Empty_Tabs()
{
    if (para.tab_count == 0)
        return;
    para.tab_count = 0;
    para.current.tab_writer = nullptr;
    ++para.group;
}

// The reader takes a "nan" or "inf" of a record as 0: a value that is no finite number is
// never stored or written, the field keeps what it held, and the message list says so.
void Set_Finite(double &field, double value, const char *what)
{
    if (std::isfinite(value))
        field = value;
    else
        Oli_Say_Not_Taken(what);
}

// Covers the five floating-point fields of a record. Tab values are not part of it; they are
// checked when they are set.
bool Record_Finite(const OliParaRecord &r)
{
    for (double v : {r.space_before, r.left_indent, r.right_indent, r.factor, r.value_a})
        if (!std::isfinite(v))
            return false;
    return true;
}

// Flag word with the bits that follow from the fields.
uint32_t Record_Flags(const OliParaRecord &r)
{
    // The derived bits are dropped from the stored word and set again from the fields, whatever
    // the caller left in them. Each bit announces an optional line, so the conditions below must
    // stay the same as those in OliPara_WriteRecord; otherwise the flag word and the lines after
    // it no longer agree.
    uint32_t f = r.flags & ~(OLI_PARA_CAPTION1 | OLI_PARA_CAPTION2 | OLI_PARA_SPACE |
                             OLI_PARA_INDENTS | OLI_PARA_TABS | OLI_PARA_PAIR | OLI_PARA_FACTOR |
                             OLI_PARA_VALUE_A);
    if (r.caption1)
        f |= OLI_PARA_CAPTION1;
    if (r.caption2)
        f |= OLI_PARA_CAPTION2;
    if (r.space_before != 0.0)
        f |= OLI_PARA_SPACE;
    if (r.left_indent != 0.0 || r.right_indent != 0.0)
        f |= OLI_PARA_INDENTS;
    if (r.tab_writer)
        f |= OLI_PARA_TABS;
    if (r.factor != 1.0)
        f |= OLI_PARA_FACTOR;
    if (r.value_a != 0.0)
        f |= OLI_PARA_VALUE_A;
    if (r.pair[0] != 0 || r.pair[1] != 0)
        f |= OLI_PARA_PAIR;
    return f;
}

// Separator closing the current group, from the last-written record's bits and the current
// space before.
OliParaEndRecord Build_Separator()
{
    // Here "written" is the group being closed and "current" the one that follows. The pending
    // space travels in the separator, so this must run before the caller sets space_before to 0.
    OliParaEndRecord sep{0u, 0.0, 2};
    if ((para.current.flags & 0x80) && (para.written.flags & 0x80))
        sep.flags = 0x100;
    if (para.current.space_before != 0.0) {
        sep.flags |= OLI_PARA_END_SPACE;
        sep.value = para.current.space_before;
    }
    if (para.written.flags & OLI_PARA_EXPLICIT_END)
        sep.flags |= OLI_PARA_EXPLICIT_END;
    return sep;
}

}  // namespace

OliParaRecord OliPara_DefaultRecord()
{
    // Everything not named here is zero or null. With these values no optional line is due, and
    // the record consists of its flag word and the style, "0x0" and "4".
    OliParaRecord r{};
    r.flags = 0;
    r.style = 4;
    r.space_kind = 2;
    r.value_a_kind = 2;
    r.left_kind = 2;
    r.right_kind = 2;
    r.factor = 1.0;
    return r;
}

bool OliPara_RecordsEqual(const OliParaRecord &a, const OliParaRecord &b)
{
    // The doubles are compared exactly on purpose: any change a setter made has to lead to a new
    // record. Equal records may still have different tab stops, which is why OliPara_Printf
    // compares the groups as well.
    return a.flags == b.flags && a.caption1 == b.caption1 && a.caption2 == b.caption2 &&
           a.style == b.style && a.space_before == b.space_before && a.value_a == b.value_a &&
           a.space_kind == b.space_kind && a.value_a_kind == b.value_a_kind &&
           a.left_indent == b.left_indent && a.right_indent == b.right_indent &&
           a.left_kind == b.left_kind && a.right_kind == b.right_kind && a.factor == b.factor &&
           a.pair[0] == b.pair[0] && a.pair[1] == b.pair[1] && a.tab_writer == b.tab_writer &&
           a.user_value == b.user_value;
}

// Bit 2 wins over bit 1, and everything else becomes 4: kinds 2 and 3 give 2, kind 1 gives 1,
// kinds 0 and 4 give 4.
int OliPara_KindCode(int kind)
{
    if (kind & 2)
        return 2;
    if (kind & 1)
        return 1;
    return 4;
}

void OliPara_SetStyle(int style) { Init_If_Unused(); para.current.style = style; }
int OliPara_GetStyle() { Init_If_Unused(); return para.current.style; }
// Adds to the space still pending: 0.5 and then 0.3 give 0.8. The next OliPara_Printf or
// OliPara_End uses it up. The sum is what gets checked, so one that overflows is refused and the
// earlier space stays.
void OliPara_AddSpace(double cm) { Init_If_Unused(); Set_Finite(para.current.space_before, para.current.space_before + cm, "Abstand"); }
void OliPara_SetValueA(double x) { Init_If_Unused(); Set_Finite(para.current.value_a, x, "Absatzwert"); }
double OliPara_GetValueA() { Init_If_Unused(); return para.current.value_a; }
void OliPara_SetLeftIndent(double cm) { Init_If_Unused(); Set_Finite(para.current.left_indent, cm, "Einzug"); }
double OliPara_GetLeftIndent() { Init_If_Unused(); return para.current.left_indent; }
void OliPara_SetRightIndent(double cm) { Init_If_Unused(); Set_Finite(para.current.right_indent, cm, "Einzug"); }
double OliPara_GetRightIndent() { Init_If_Unused(); return para.current.right_indent; }
void OliPara_SetFactor(double x) { Init_If_Unused(); Set_Finite(para.current.factor, x, "Absatzfaktor"); }
double OliPara_GetFactor() { Init_If_Unused(); return para.current.factor; }

// Replaces the whole set of caller bits instead of adding to it, so bits left out of the call are
// switched off. Bits outside OLI_PARA_CALLER_BITS are ignored.
uint32_t OliPara_SetFlags(uint32_t bits)
{
    Init_If_Unused();
    para.current.flags = (para.current.flags & ~OLI_PARA_CALLER_BITS) | (bits & OLI_PARA_CALLER_BITS);
    return para.current.flags;
}

void OliPara_ExplicitEndSpacing()
{
    Init_If_Unused();
    // The mark goes into the record already written, because it concerns the end of that group;
    // Build_Separator picks it up from there. Before the first text of a block it has no effect,
    // since OliPara_Printf then overwrites "written".
    para.written.flags |= OLI_PARA_EXPLICIT_END;
}

// Works within an open block: the state and the written record stay, and the raised group makes
// the next text start with a new record even if its values are the same. Space that was still
// pending is dropped.
void OliPara_Reset()
{
    Init_If_Unused();
    para.current = OliPara_DefaultRecord();
    para.tab_count = 0;
    ++para.group;
}

void OliPara_SetTabs(int kind, const int *kinds, const double *values, int n)
{
    Init_If_Unused();
    if (n <= 0 || !values) {
        Empty_Tabs();
        return;
    }
    // Stops beyond the limit are dropped without a message, and their values are not looked at.
    if (n > OLI_PARA_MAX_TABS)
        n = OLI_PARA_MAX_TABS;
    // All values are checked before the first is stored, so a bad one never leaves a mixture of
    // old and new stops. The paragraph then has no tabs at all.
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(values[i])) {
            Oli_Say_Not_Taken("Tabulator");
            Empty_Tabs();
            return;
        }
    for (int i = 0; i < n; ++i) {
        para.tab_values[i] = values[i];
        // Kinds given per stop take precedence; without them the one kind holds for all stops.
        para.tab_kinds[i] = kinds ? kinds[i] : kind;
    }
    para.tab_count = n;
    para.current.tab_writer = Tab_Writer;
    ++para.group;
}

void OliPara_SetSingleTab(int kind, double x)
{
    Init_If_Unused();
    if (!std::isfinite(x))
        Oli_Say_Not_Taken("Tabulator");
    // Zero or a negative value is the ordinary way to switch the tab off and gives no message. A
    // NaN or an infinite value also ends here, after its message.
    if (!(x > 0.0) || !std::isfinite(x)) {
        Empty_Tabs();
        return;
    }
    para.tab_values[0] = x;
    para.tab_kinds[0] = kind;
    para.tab_count = -1;
    para.current.tab_writer = Tab_Writer;
    ++para.group;
}

void OliPara_ClearTabs()
{
    Init_If_Unused();
    Empty_Tabs();
}

int OliPara_WriteSingleTab(FILE *file, int kind, double x)
{
    if (!file)
        return -1;
    if (!std::isfinite(x)) {
        Oli_Say_Not_Taken("Tabulator");
        return -1;
    }
    if (Write(file, "0x2\n"))
        return -1;
    return Write(file, "%d %.6g\n", OliPara_KindCode(kind), x);
}

// The order of the lines is fixed: flag word, captions, style, space, indents, tabs, factor, value
// and pair, each optional one only when its bit is set. A left indent of 1.5 with defaults
// otherwise adds the line "2 1.5 2 0" after the style. The closing "-1" is left to the caller, and
// a null record stands for the defaults.
int OliPara_WriteRecord(FILE *file, const OliParaRecord *record, int with_keyword)
{
    if (!file)
        return -1;
    OliParaRecord defaults = OliPara_DefaultRecord();
    const OliParaRecord &r = record ? *record : defaults;
    // Checked before the first write, so a refused record leaves nothing in the file.
    if (!Record_Finite(r)) {
        Oli_Say_Not_Taken("Absatzparameter");
        return -1;
    }
    if (with_keyword && Write(file, "\n#SHOWPARA\n"))
        return -1;
    if (Write(file, "0x%x\n", Record_Flags(r)))
        return -1;
    // The call-backs return 0 on failure, unlike Write, hence the negation.
    if (r.caption1 && !r.caption1(file, r.user_value))
        return -1;
    if (r.caption2 && !r.caption2(file, r.user_value))
        return -1;
    if (Write(file, "%d\n", r.style))
        return -1;
    if (r.space_before != 0.0 &&
        Write(file, "%d %.6g\n", OliPara_KindCode(r.space_kind), r.space_before))
        return -1;
    if ((r.left_indent != 0.0 || r.right_indent != 0.0) &&
        Write(file, "%d %.6g %d %.6g\n", OliPara_KindCode(r.left_kind), r.left_indent,
              OliPara_KindCode(r.right_kind), r.right_indent))
        return -1;
    if (r.tab_writer && !r.tab_writer(file, r.user_value))
        return -1;
    if (r.factor != 1.0 && Write(file, "%.6g\n", r.factor))
        return -1;
    if (r.value_a != 0.0 && Write(file, "%d %.6g\n", OliPara_KindCode(r.value_a_kind), r.value_a))
        return -1;
    if ((r.pair[0] != 0 || r.pair[1] != 0) && Write(file, "%d %d\n", r.pair[0], r.pair[1]))
        return -1;
    return 0;
}

int OliPara_WriteFirstRecord(FILE *file, const OliParaRecord *record)
{
    return OliPara_WriteRecord(file, record, 1);
}

int OliPara_WriteEndRecord(FILE *file, const OliParaEndRecord *separator, int final)
{
    if (!file)
        return -1;
    OliParaEndRecord sep = separator ? *separator : OliParaEndRecord{0u, 0.0, 2};
    if (!std::isfinite(sep.value)) {
        Oli_Say_Not_Taken("Absatzabstand");
        return -1;
    }
    // The two bits are worked out here from "final" and the value, and what the caller put there
    // is ignored. A null separator written as the final one gives "0x0" and "-1".
    uint32_t flags = sep.flags & ~(OLI_PARA_MORE | OLI_PARA_END_SPACE);
    if (!final)
        flags |= OLI_PARA_MORE;
    if (sep.value != 0.0)
        flags |= OLI_PARA_END_SPACE;
    if (Write(file, "0x%x\n", flags))
        return -1;
    if ((flags & OLI_PARA_END_SPACE) && Write(file, "%d %.6g\n", OliPara_KindCode(sep.kind), sep.value))
        return -1;
    if (final && Write(file, "-1\n"))
        return -1;
    return 0;
}

// A separator that announces more, then the record without its keyword, because it continues the
// block already open.
int OliPara_WriteNextRecord(FILE *file, const OliParaEndRecord *separator,
                            const OliParaRecord *record)
{
    if (OliPara_WriteEndRecord(file, separator, 0))
        return -1;
    return OliPara_WriteRecord(file, record, 0);
}

int OliPara_WriteFinalEndRecord(FILE *file, const OliParaEndRecord *separator)
{
    return OliPara_WriteEndRecord(file, separator, 1);
}

int OliPara_WriteRecordEnd(FILE *file) { return Write(file, "-1\n"); }
int OliPara_WriteEndOfText(FILE *file) { return Write(file, "#END_OF_TEXT\n"); }

int OliPara_Printf(FILE *file, const char *format, ...)
{
    if (!file || !format)
        return -1;
    char text[OLI_PARA_TEXT_SIZE];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // A text that does not fit is refused whole, not cut, and before any state changes.
    // OliPara_Text splits longer texts so that they stay below this limit.
    if (n < 0 || n >= OLI_PARA_TEXT_SIZE)
        return -1;
    Init_If_Unused();

    // No block is open yet: the first record carries the keyword, and the pending space stands in
    // the record itself since there is no separator before it.
    if (para.state <= 1) {
        if (OliPara_WriteRecord(file, &para.current, 1) || OliPara_WriteRecordEnd(file))
            return -1;
        // The space has been written. If it stayed, the next separator would put it out a second
        // time.
        para.current.space_before = 0.0;
        para.written = para.current;
        para.state = 2;
        para.group = 0;
        para.written_group = 0;
    } else if (!OliPara_RecordsEqual(para.current, para.written) || para.group != para.written_group) {
        // A text line still open is ended first, because the end-of-text keyword has to stand on a
        // line of its own.
        if (para.state == 3) {
            if (Write(file, "\n"))
                return -1;
            para.state = 2;
        }
        // The separator takes over the pending space, and only then is it cleared, so that the new
        // record does not repeat it.
        OliParaEndRecord sep = Build_Separator();
        para.current.space_before = 0.0;
        if (OliPara_WriteEndOfText(file) || OliPara_WriteNextRecord(file, &sep, &para.current) ||
            OliPara_WriteRecordEnd(file))
            return -1;
        para.written = para.current;
        para.written_group = para.group;
    }

    const char *p = text;
    // Each text line gets a leading blank, empty lines included, which sets it apart from the
    // keyword lines starting with "#". From state 2 the text "a" LF "b" is written as " a" LF " b"
    // and leaves state 3, so that a following call continues the line without another blank.
    while (*p) {
        const char *lf = std::strchr(p, '\n');
        size_t len = lf ? static_cast<size_t>(lf - p) : std::strlen(p);
        if (para.state == 2) {
            if (Write(file, " "))
                return -1;
            para.state = 3;
        }
        if (len && Write_Bytes(file, p, len))
            return -1;
        if (!lf)
            break;
        if (Write(file, "\n"))
            return -1;
        para.state = 2;
        p = lf + 1;
    }
    return 0;
}

// Pieces follow each other without any addition, since the state after one piece tells the next
// whether it continues a line. Returns 0, or -1 at the first piece that fails; the pieces before
// it are already in the file.
int OliPara_Text(FILE *file, const char *text)
{
    constexpr size_t piece = OLI_PARA_TEXT_SIZE - 2;
    const std::string whole = text ? text : "";
    // An empty text still goes through OliPara_Printf, which opens the block or writes a changed
    // record although no text follows.
    if (whole.empty())
        return OliPara_Printf(file, "%s", "") ? -1 : 0;
    for (size_t at = 0; at < whole.size();) {
        size_t n = std::min(piece, whole.size() - at);
        // When a cut would fall right after an escape byte, that byte is left for the next piece
        // and goes out in the same call as the byte it introduces.
        if (at + n < whole.size() && static_cast<unsigned char>(whole[at + n - 1]) == OLI_ESC)
            --n;
        if (OliPara_Printf(file, "%s", whole.substr(at, n).c_str()))
            return -1;
        at += n;
    }
    return 0;
}

// Returns -1 when no text has opened a block, and writes nothing then. With an open block, space
// still pending goes into the final separator. A null file changes nothing, not even the settings.
int OliPara_End(FILE *file)
{
    if (!file)
        return -1;
    Init_If_Unused();
    int result = -1;
    if (para.state >= 2) {
        result = 0;
        if (para.state == 3 && Write(file, "\n"))
            result = -1;
        if (result == 0) {
            para.state = 2;
            OliParaEndRecord sep = Build_Separator();
            if (OliPara_WriteEndOfText(file) || OliPara_WriteFinalEndRecord(file, &sep))
                result = -1;
        }
    }
    // Done even when writing failed or no block was open, so settings never pass from one block to
    // the next. "written" may keep its old content, because state 1 makes the next text overwrite
    // it.
    para.current = OliPara_DefaultRecord();
    ++para.group;
    para.state = 1;
    para.tab_count = 0;
    return result;
}

OliGraphicHeader OliGraphic_DefaultHeader()
{
    // The default frame is written as "0 10 0 5". mode3_value is put out in mode 3 only.
    OliGraphicHeader h{};
    h.mode = 1;
    h.frame[1] = 10.0;
    h.frame[3] = 5.0;
    h.mode3_value = 50.0;
    return h;
}

namespace {

bool All_Finite(const double *v, size_t n)
{
    return std::all_of(v, v + n, [](double x) { return std::isfinite(x); });
}

// The values the header writes: the frame, the second frame with its flag, the mode-3 value.
bool Header_Finite(const OliGraphicHeader &h)
{
    // Parts that are not written are not checked either, so an unused second frame or mode-3 value
    // may hold anything.
    return All_Finite(h.frame, 4) && (!(h.flags & 0x10000) || All_Finite(h.frame2, 4)) &&
           (h.mode != 3 || std::isfinite(h.mode3_value));
}

// Largest extent a picture information record takes: "%.4f" of a larger value writes a
// number no reader takes for a size on paper (1e300 has 301 digits).
constexpr double kMaxPictureExtent = 1e9;

}  // namespace

int OliGraphic_WriteHeader(FILE *file, const OliGraphicHeader *header)
{
    if (!file)
        return -1;
    OliGraphicHeader defaults = OliGraphic_DefaultHeader();
    const OliGraphicHeader &h = header ? *header : defaults;
    // A value that is no finite number would stand in the block as "nan" or "inf": nothing is
    // written, as for a paragraph record.
    if (!Header_Finite(h)) {
        Oli_Say_Not_Taken("Grafikkopf");
        return -1;
    }
    if (Write(file, "\n\n#SHOWGRAFIC\n"))
        return -1;
    for (OliParaWriter caption : {h.caption1, h.caption2}) {
        if (caption) {
            if (!caption(file, h.user_value))
                return -1;
        } else if (Write(file, "0 0 0\n")) {
            return -1;
        }
    }
    // The flags go in front of the mode on the same line, led by -999, and are left out when zero.
    // Flags 0x10000 with mode 3 give "-999 65536 3", followed by the second frame and then the
    // first.
    if (h.flags && Write(file, "-999 %d ", static_cast<int>(h.flags)))
        return -1;
    if (Write(file, "%d\n", h.mode))
        return -1;
    if ((h.flags & 0x10000) && Write(file, "%.6g %.6g %.6g %.6g\n", h.frame2[0], h.frame2[1],
                                     h.frame2[2], h.frame2[3]))
        return -1;
    if (Write(file, "%.6g %.6g %.6g %.6g\n", h.frame[0], h.frame[1], h.frame[2], h.frame[3]))
        return -1;
    if (h.mode == 3 && Write(file, "%.6g\n", h.mode3_value))
        return -1;
    return 0;
}

int OliGraphic_WriteEnd(FILE *file) { return Write(file, "0\n\n"); }

int OliGraphic_Picture(FILE *file, double x, double y, const char *path,
                       const OliPictureOptions *options)
{
    if (!file || !path)
        return -1;
    // Which values are written depends on the flags: 0x30 the resolution, 0x1 the first pair, any
    // bit of 0xE the second pair, and 0x1000 the content of the picture itself. With the defaults,
    // only the place and the quoted path follow the flag word.
    OliPictureOptions o = options ? *options : OliPictureOptions{0u, 300, {1.0, 1.0, 10.0, 10.0}};
    // A place or a written value that is no finite number would stand in the record as "nan"
    // or "inf": the record is not written.
    if (!std::isfinite(x) || !std::isfinite(y) ||
        ((o.flags & 0x1) && !(std::isfinite(o.values[0]) && std::isfinite(o.values[1]))) ||
        ((o.flags & 0xE) && !(std::isfinite(o.values[2]) && std::isfinite(o.values[3]))))
        return -1;
    FILE *picture = nullptr;
    // Opened before anything is written, so a picture that cannot be opened leaves no half record
    // in the list.
    if (o.flags & 0x1000) {
        // As every data file: a device, a FIFO or a folder is no picture (an endless stream of
        // hex, or a read that never returns).
        picture = WKE_Open_Regular(path);
        if (!picture)
            return -1;
    }
    int result = -1;
    // The loop runs once; each break is a failed write and leads to the single place that closes
    // the picture.
    do {
        if (Write(file, "75 %d %.6g %.6g", static_cast<int>(o.flags), x, y))
            break;
        if ((o.flags & 0x30) && Write(file, " %d", o.resolution))
            break;
        if ((o.flags & 0x1) && Write(file, " %.6g %.6g", o.values[0], o.values[1]))
            break;
        if ((o.flags & 0xE) && Write(file, " %.6g %.6g", o.values[2], o.values[3]))
            break;
        const char *name = path;
        // With the content embedded, the reader needs no path, and only the ending is written:
        // "plan.png" becomes ".png", and a name without a dot gives an empty one.
        if (o.flags & 0x1000) {
            const char *dot = std::strrchr(path, '.');
            name = dot ? dot : "";
        }
        if (Write(file, " %c%s%c\n", OLI_QUOTE_OPEN, name, OLI_QUOTE_CLOSE))
            break;
        if (picture) {
            if (Write(file, "{\n"))
                break;
            unsigned char buffer[64];
            size_t n;
            bool failed = false;
            while (!failed && (n = std::fread(buffer, 1, sizeof buffer, picture)) > 0) {
                // Up to 64 bytes make one line of 128 hex digits, and the two further places hold
                // the line end and the closing zero. Each snprintf writes two digits and a zero
                // that the next pair overwrites; the bytes 10 and 255 give "0aff".
                char line[2 * sizeof buffer + 2];
                for (size_t i = 0; i < n; ++i)
                    std::snprintf(line + 2 * i, 3, "%02x", buffer[i]);
                line[2 * n] = '\n';
                line[2 * n + 1] = '\0';
                failed = Write(file, "%s", line) != 0;
            }
            if (failed || Write(file, "}\n"))
                break;
        }
        result = 0;
    } while (false);
    if (picture)
        std::fclose(picture);
    return result;
}

void OliPictureInfo_Default(OLI_GRAPHIC_Picture_Info *info)
{
    if (!info)
        return;
    std::memset(info, 0, sizeof *info);
    // Four bytes, so that the closing zero is copied along with the three question marks.
    std::memcpy(info->name, "???", 4);
    info->resolution = 300;
}

int OliPictureInfo_Write(FILE *file, const OLI_GRAPHIC_Picture_Info *info)
{
    if (!file || !info)
        return -1;
    for (double e : info->extent)
        if (!(std::fabs(e) < kMaxPictureExtent)) {
            Oli_Say_Not_Taken("Bildinformation");
            return -1;
        }
    // The name field may be filled to its last byte without a closing zero, so it is copied into a
    // buffer one byte longer.
    char name[sizeof info->name + 1];
    std::memcpy(name, info->name, sizeof info->name);
    name[sizeof info->name] = '\0';
    if (Write(file, "OLI_GRAPHIC_Picture_Info\n%c%s%c\n", OLI_QUOTE_OPEN, name, OLI_QUOTE_CLOSE) ||
        Write(file, "%d %d\n", info->size[0], info->size[1]) ||
        Write(file, "%d\n", info->resolution) ||
        Write(file, "%.4f %.4f\n", info->extent[0], info->extent[1]))
        return -1;
    return 0;
}

int OliPictureInfo_Read(FILE *file, OLI_GRAPHIC_Picture_Info *info)
{
    if (!info)
        return 0;
    OliPictureInfo_Default(info);
    if (!file)
        return 0;
    char word[64];
    if (std::fscanf(file, "%63s", word) != 1)
        return 0;
    int c;
    while ((c = std::fgetc(file)) != EOF && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) {
    }
    if (c != OLI_QUOTE_OPEN)
        return 0;
    char name[sizeof info->name] = {};
    size_t n = 0;
    // A name too long for the field is cut, but its bytes are still read up to the closing quote,
    // so that the numbers are found behind it.
    while ((c = std::fgetc(file)) != EOF && c != OLI_QUOTE_CLOSE)
        if (n + 1 < sizeof name)
            name[n++] = static_cast<char>(c);
    if (c != OLI_QUOTE_CLOSE)
        return 0;
    // Collected in a separate record and copied only when all five numbers were read.
    OLI_GRAPHIC_Picture_Info read{};
    std::memcpy(read.name, name, sizeof name);
    if (std::fscanf(file, "%d %d %d %lf %lf", &read.size[0], &read.size[1], &read.resolution,
                    &read.extent[0], &read.extent[1]) != 5) {
        return 0;
    }
    *info = read;
    return 1;
}

// Back to state 0, so the next use loads the defaults again through Init_If_Unused.
void OliPara_ResetModule() { para = ParaState{}; }
int OliPara_State() { return para.state; }
