// Fastener catalogue files, their readers and accessors.

#include "connections/catalogue.h"

#include "materials/matlisten.h"
#include "platform/ps_list.h"
#include "platform/wke_env.h"
#include "support/ttool.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// How the words after the leading numbers of a pin data line are read.
enum class Rest {
    LENGTHS,        // every word a length
    STAPLE,         // lengths; second values on the next line
    PAIRS,          // length and value pairs
    FAK_LEF,        // lengths; value = fak_lef * length
    ASSY,           // format 1 as FAK_LEF, format 2: lengths then values
    SPAX_VG,        // lengths; value = length minus the deduction of its range
};

// Leading fields of a pin data line, in the order of the line.
enum Field { F_D, F_D1, F_DK, F_DS, F_FAK, F_K, F_X100, F_X200, F_XGT };

// The kind of pin whose ranges a family's values keep (catalogue.h names them).
enum class Pin_Kind { NAIL, STAPLE, SCREW };

struct Pin_Family {
    const char *file;
    int leading;
    Field fields[7];
    Rest rest;
    Pin_Kind kind;
};

const Pin_Family NAGEL = {"ec5_nagel.dat", 2, {F_D, F_DK}, Rest::LENGTHS, Pin_Kind::NAIL};
const Pin_Family KLAMMER = {"ec5_klammer.dat", 2, {F_D, F_DK}, Rest::STAPLE, Pin_Kind::STAPLE};
const Pin_Family SONDERNAGEL = {"ec5_sondernagel.dat", 2, {F_D, F_DK}, Rest::PAIRS, Pin_Kind::NAIL};
const Pin_Family SIMPSON_CNA = {"ec5_simpson_cna.dat", 2, {F_D, F_DK}, Rest::PAIRS, Pin_Kind::NAIL};
const Pin_Family SIMPSON_CSA = {"ec5_simpson_csa.dat", 4, {F_D, F_D1, F_DS, F_DK}, Rest::PAIRS, Pin_Kind::SCREW};
const Pin_Family SCHRAUBE = {"ec5_schraube.dat", 5, {F_D, F_D1, F_DK, F_K, F_FAK}, Rest::FAK_LEF, Pin_Kind::SCREW};
const Pin_Family ASSY_Z = {"ec5_assy_plus_vg_z.dat", 5, {F_D, F_D1, F_DK, F_K, F_FAK}, Rest::ASSY, Pin_Kind::SCREW};
const Pin_Family ASSY_S = {"ec5_assy_plus_vg_s.dat", 5, {F_D, F_D1, F_DK, F_K, F_FAK}, Rest::ASSY, Pin_Kind::SCREW};
const Pin_Family SPAX_S_VG = {"ec5_spax_s_vg.dat", 7, {F_D, F_D1, F_DK, F_K, F_X100, F_X200, F_XGT}, Rest::SPAX_VG,
                              Pin_Kind::SCREW};
const Pin_Family SPAX_S_TG = {"ec5_spax_s_tg.dat", 5, {F_D, F_D1, F_DS, F_DK, F_K}, Rest::PAIRS, Pin_Kind::SCREW};
const Pin_Family SPAX_T_TG = {"ec5_spax_t_tg.dat", 5, {F_D, F_D1, F_DS, F_DK, F_K}, Rest::PAIRS, Pin_Kind::SCREW};

struct Pin_Block {
    int format;
    int count;
    EC5_Pin_Fastener_Data entry[EC5_CATALOGUE_ENTRIES];
    int loaded;
};

struct Connector_Block {
    int format;
    int count;
    EC5_Connector_Data entry[EC5_CATALOGUE_ENTRIES];
    int loaded;
};

// Block order of the pin families.
enum Pin_Id { P_NAGEL, P_KLAMMER, P_SCHRAUBE, P_SPAX_S_TG, P_SPAX_T_TG, P_SPAX_S_VG, P_ASSY_Z, P_ASSY_S,
              P_SONDERNAGEL, P_CNA, P_CSA, P_COUNT };
enum Connector_Id { C_A1, C_C1, C_C5, C_C10, C_B1, C_C2, C_C11, C_COUNT };

Pin_Block pin_blocks[P_COUNT];
Connector_Block connector_blocks[C_COUNT];

struct Builtin_List {
    int count;
    double d[31];
};
Builtin_List dowels, bolts;

std::string last_error;

// Connector line fields, addressed by name.
enum CField { DC, HC, HE, T, R, T1, A1, A2, D1, D2, D3, D4, D5, H1, H2, H3, DBMIN, DBMAX, FF, I1, I2, CF_END };

double *Connector_Field(EC5_Connector_Data &e, int f)
{
    double *slots[] = {&e.dc, &e.hc, &e.he, &e.t, &e.r, &e.t1, &e.a1, &e.a2, &e.d1, &e.d2, &e.d3, &e.d4,
                       &e.d5, &e.h1, &e.h2, &e.h3, &e.db_min, &e.db_max, &e.F};
    return f >= 0 && f < I1 ? slots[f] : nullptr;
}

double Connector_Value(const EC5_Connector_Data &e, int f)
{
    const double values[] = {e.dc, e.hc, e.he, e.t,  e.r,  e.t1, e.a1, e.a2, e.d1,     e.d2,
                             e.d3, e.d4, e.d5, e.h1, e.h2, e.h3, e.db_min, e.db_max, e.F};
    return f >= 0 && f < I1 ? values[f] : 0.0;
}

struct Connector_Layout {
    int fields[16];
    int n;
};

const Connector_Layout L_A1 = {{DC, HC, HE, T, R, DBMIN, DBMAX, FF}, 8};
const Connector_Layout L_C1 = {{DC, HC, HE, T, D1, I1, I2, H2, DBMIN, DBMAX, FF}, 11};
const Connector_Layout L_C10 = {{DC, HC, HE, T, D1, D2, D3, D4, I1, DBMIN, DBMAX, FF}, 12};
const Connector_Layout L_C2 = {{DC, HC, HE, T, D2, H3, I1, I2, DBMIN, DBMAX, FF}, 11};
const Connector_Layout L_C11 = {{DC, HC, HE, T, D1, D2, D3, D4, D5, R, H1, I1, DBMIN, DBMAX, FF}, 15};
const Connector_Layout L_B1_OLD = {{DC, HE, HC, T, T1, D1, D2, DBMIN, DBMAX, FF}, 10};
const Connector_Layout L_B1 = {{DC, HE, HC, T, T1, D1, D2, D3, D4, R, H1, A1, A2, DBMIN, DBMAX, FF}, 16};

// A catalogue file read line by line: comment lines are skipped, a line longer than the limit is
// refused instead of being split, line ends LF and CR LF are accepted.
class Catalogue_File {
public:
    explicit Catalogue_File(const char *name) : name_(name)
    {
        std::string path = CurOb_Privat_Datapath() ? CurOb_Privat_Datapath() : "";
        if (!path.empty() && path.back() != '/')
            path += '/';
        path += name;
        fp_ = std::fopen(path.c_str(), "r");
    }
    ~Catalogue_File()
    {
        if (fp_)
            std::fclose(fp_);
    }
    Catalogue_File(const Catalogue_File &) = delete;
    Catalogue_File &operator=(const Catalogue_File &) = delete;

    bool open() const { return fp_ != nullptr; }

    // The next non-comment line; false at the end of the file or for an overlong line (then
    // too_long() is true).
    bool Next(std::string &line)
    {
        for (;;) {
            if (!Raw(line))
                return false;
            if (line.empty() || line[0] != '#')
                return true;
        }
    }
    bool too_long() const { return too_long_; }
    bool bad_byte() const { return bad_byte_ || mixed_end_; }
    // True once any byte was read: a file of 0 bytes is a cut file, not a catalogue.
    bool any_byte() const { return any_byte_; }
    // Number of the line read last, counted from 1 with the comment lines.
    int line_number() const { return line_number_; }

    // The reason a line could not be had: too long, a NUL byte, or `what` (an early end).
    const char *Why(const char *what) const
    {
        return too_long_    ? "Zeile l\x84nger als 500 Zeichen"
               : bad_byte_  ? "Zeile enth\x84lt ein Nullzeichen"
               : mixed_end_ ? mixed_end_why_.c_str()
                            : what;
    }

    int Fail(const char *what)
    {
        last_error = std::string(name_) + ": " + what;
        return 0;
    }

    // A failure that names the line read last.
    int Fail_In_Line(const std::string &what)
    {
        return Fail(("Zeile " + std::to_string(line_number_) + ": " + what).c_str());
    }

private:
    bool Raw(std::string &line)
    {
        line.clear();
        ++line_number_;
        int c;
        bool any = false;
        while ((c = std::fgetc(fp_)) != EOF) {
            any = any_byte_ = true;
            if (c == '\n')
                break;
            line += static_cast<char>(c);
            if (line.size() > EC5_CATALOGUE_LINE + 1) {  // room for a CR before the LF
                too_long_ = true;
                return false;
            }
        }
        // One kind of line end in a file, as an editor keeps it: a CR LF line among LF lines (or
        // the reverse) is a byte of a number turned into a line end or a line end into a digit
        // ("45" CR LF read as "457" LF), never a line its writer typed.
        if (c == '\n') {
            const bool crlf = !line.empty() && line.back() == '\r';
            if (line_end_ == Line_End::unknown)
                line_end_ = crlf ? Line_End::crlf : Line_End::lf;
            else if ((line_end_ == Line_End::crlf) != crlf) {
                mixed_end_ = true;
                mixed_end_why_ =
                    "Zeile " + std::to_string(line_number_) + ": Zeilenende anderer Art als in den Zeilen davor";
                return false;
            }
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > EC5_CATALOGUE_LINE) {
            too_long_ = true;
            return false;
        }
        // A NUL byte would hide the rest of the line from the conversions.
        if (line.find('\0') != std::string::npos) {
            bad_byte_ = true;
            return false;
        }
        return any;
    }

    const char *name_;
    FILE *fp_ = nullptr;
    bool too_long_ = false;
    bool bad_byte_ = false;
    bool mixed_end_ = false;
    std::string mixed_end_why_;
    enum class Line_End { unknown, lf, crlf } line_end_ = Line_End::unknown;
    bool any_byte_ = false;
    int line_number_ = 0;
};

// A number field is read whole, in the one form a catalogue is typed in: digits without a sign,
// no leading zero but that of "0" or "0.5", and at most two decimals after a point with a digit on
// either side ("4", "4.5", "12.05"). "4.", ".5", "+4", "4.0E1", "5e1", "4.567", hex numbers, "inf"
// and "nan" are no numbers there: none is how a size is written, and each is what one damaged byte
// makes of a sound number ("40" into "4.", "2.0 4.5" into "2.0 4.5e").
bool Plain_Digits(const std::string &text, size_t from, size_t to)
{
    if (from >= to)
        return false;
    for (size_t i = from; i < to; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

bool Whole_Integer_Part(const std::string &word, size_t end)
{
    return Plain_Digits(word, 0, end) && end <= 9 && (word[0] != '0' || end == 1);
}

bool Whole_Number(const std::string &word, double &value)
{
    const size_t point = word.find('.');
    const size_t end = point == std::string::npos ? word.size() : point;
    if (!Whole_Integer_Part(word, end))
        return false;
    if (point != std::string::npos && (word.size() - point - 1 > 2 || !Plain_Digits(word, point + 1, word.size())))
        return false;
    value = std::strtod(word.c_str(), nullptr);
    return std::isfinite(value);
}

bool Whole_Integer(const std::string &word, int &value)
{
    if (!Whole_Integer_Part(word, word.size()))
        return false;
    value = static_cast<int>(std::strtol(word.c_str(), nullptr, 10));
    return true;
}

// A word or line as a message quotes it: in quotes, a long one by its start.
std::string Quoted(const std::string &text)
{
    constexpr size_t SHOWN = 40;
    return "\"" + (text.size() > SHOWN ? text.substr(0, SHOWN) + "..." : text) + "\"";
}

std::string Not_A_Number(const std::string &word) { return Quoted(word) + " ist keine Zahl"; }

// How a line splits into its words: the numbers separated by one blank each, none before the first
// or after the last. Two blanks, or one at either end, are where a damaged byte cut a number short
// ("1.53 11.2" into "1.5  11.2"); a tab or any other byte stays inside its word, which is then no
// number.
enum class Words { READ, EMPTY, SPACING };

Words Line_Words(const std::string &line, std::vector<std::string> &words)
{
    words.clear();
    if (line.empty())
        return Words::EMPTY;
    if (line.front() == ' ' || line.back() == ' ' || line.find("  ") != std::string::npos)
        return Words::SPACING;
    for (size_t start = 0;;) {
        const size_t blank = line.find(' ', start);
        words.push_back(line.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos)
            return Words::READ;
        start = blank + 1;
    }
}

std::string Spacing(const std::string &line)
{
    return "Zahlen nicht durch je ein Leerzeichen getrennt: " + Quoted(line);
}

// A header line: a single whole integer; `name` names it in the message.
bool Header_Integer(Catalogue_File &f, const std::string &line, const char *name, int &value, int &result)
{
    std::vector<std::string> words;
    if (Line_Words(line, words) != Words::READ || words.size() != 1 || !Whole_Integer(words[0], value)) {
        result = f.Fail_In_Line(std::string(name) + " ist keine ganze Zahl: " + Quoted(line));
        return false;
    }
    return true;
}

// Reads one integer header line.
bool Read_Int_Line(Catalogue_File &f, int &value, const char *missing, const char *name, int &result)
{
    std::string line;
    if (!f.Next(line)) {
        result = f.Fail(f.Why(missing));
        return false;
    }
    return Header_Integer(f, line, name, value, result);
}

// The words from `first` on, each read whole into `out` (at most `room` kept, all counted in
// n_out); false with the reason recorded when a word is not a number.
bool Numbers_From(Catalogue_File &f, const std::vector<std::string> &words, size_t first, double *out, int room,
                  int &n_out)
{
    n_out = 0;
    for (size_t i = first; i < words.size(); ++i) {
        double v;
        if (!Whole_Number(words[i], v)) {
            f.Fail_In_Line(Not_A_Number(words[i]));
            return false;
        }
        if (n_out < room)
            out[n_out] = v;
        ++n_out;
    }
    return true;
}

void Set_Field(EC5_Pin_Fastener_Data &e, Field f, double v)
{
    switch (f) {
    case F_D: e.d = v; break;
    case F_D1: e.d1 = v; break;
    case F_DK: e.dk = v; break;
    case F_DS: e.ds = v; break;
    case F_FAK: e.fak_lef = v; break;
    case F_K: e.k = v; break;
    case F_X100: e.xLE100 = v; break;
    case F_X200: e.xLE200 = v; break;
    case F_XGT: e.xGT200 = v; break;
    }
}

// The head every family file opens with: its format number (into `format` as soon as it is read)
// and its entry count, at most 30. HEAD_EMPTY for a file of comment lines only, which loads with no
// entries; HEAD_FAILED with the reason recorded and the failure result in `result` (a file of 0
// bytes among them: the cut file of a copy or save that never wrote).
enum Family_Head { HEAD_READ, HEAD_EMPTY, HEAD_FAILED };

Family_Head Read_Family_Head(Catalogue_File &f, int &format, int &count, int &result)
{
    if (!f.open()) {
        result = f.Fail("Datei kann nicht ge\x94" "ffnet werden");
        return HEAD_FAILED;
    }
    std::string line;
    if (!f.Next(line)) {
        if (f.too_long() || f.bad_byte()) {
            result = f.Fail(f.Why(""));
            return HEAD_FAILED;
        }
        if (!f.any_byte()) {
            result = f.Fail("Datei ist leer (0 Bytes): abgeschnitten");
            return HEAD_FAILED;
        }
        return HEAD_EMPTY;
    }
    int number;
    if (!Header_Integer(f, line, "Formatnummer", number, result))
        return HEAD_FAILED;
    format = number;
    if (!Read_Int_Line(f, count, "Anzahl der Eintr\x84ge fehlt", "Anzahl der Eintr\x84ge", result))
        return HEAD_FAILED;
    if (count < 0 || count > EC5_CATALOGUE_ENTRIES) {
        result = f.Fail("Anzahl der Eintr\x84ge au\xE1" "erhalb 0 bis 30");
        return HEAD_FAILED;
    }
    return HEAD_READ;
}

// After the last entry only comment lines and blank lines: a data line more means that a count
// or a line break is wrong, and every entry before it may hold its neighbour's numbers.
bool Nothing_After_Last_Entry(Catalogue_File &f)
{
    std::string line;
    while (f.Next(line))
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
            f.Fail_In_Line("Text nach dem letzten Eintrag: " + Quoted(line));
            return false;
        }
    if (f.too_long() || f.bad_byte()) {
        f.Fail(f.Why(""));
        return false;
    }
    return true;
}

// The ranges of catalogue.h, checked entry by entry. Each check gives "" for a value in its range,
// else the message that names the value and the range.
std::string Number_Text(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string Outside(const char *name, double v, double lo, double hi)
{
    if (v >= lo - 1e-9 && v <= hi + 1e-9)
        return "";
    return std::string(name) + " = " + Number_Text(v) + " au\xE1" "erhalb " + Number_Text(lo) + " bis " +
           Number_Text(hi) + " mm";
}

std::string Not_Whole_Millimetres(const char *name, double v)
{
    return v == std::floor(v) ? "" : std::string(name) + " = " + Number_Text(v) + " ist keine ganze Zahl von mm";
}

struct Pin_Ranges {
    double d_lo, d_hi;    // mm
    double dk_lo, dk_hi;  // times d (staples: the crown in mm)
    double l_lo;          // times d
};

Pin_Ranges Ranges_Of(Pin_Kind kind)
{
    switch (kind) {
    case Pin_Kind::NAIL: return {1.5, 10.0, 1.5, 3.0, 8.0};
    case Pin_Kind::STAPLE: return {1.0, 3.0, 4.0, 30.0, 8.0};
    case Pin_Kind::SCREW: break;
    }
    return {2.0, 24.0, 1.0, 4.0, 4.0};
}

bool Has_Field(const Pin_Family &fam, Field f)
{
    for (int k = 0; k < fam.leading; ++k)
        if (fam.fields[k] == f)
            return true;
    return false;
}

// The leading numbers of a pin entry within their ranges and tied to its diameter.
std::string Pin_Head_Fault(const Pin_Family &fam, const EC5_Pin_Fastener_Data &e)
{
    const Pin_Ranges r = Ranges_Of(fam.kind);
    std::string fault = Outside("d", e.d, r.d_lo, r.d_hi);
    if (fault.empty())
        fault = fam.kind == Pin_Kind::STAPLE ? Outside("dk", e.dk, r.dk_lo, r.dk_hi)
                                              : Outside("dk", e.dk, r.dk_lo * e.d, r.dk_hi * e.d);
    if (fault.empty() && Has_Field(fam, F_D1))
        fault = e.d1 < e.d ? Outside("d1", e.d1, 0.5 * e.d, e.d) : "d1 = " + Number_Text(e.d1) + " nicht kleiner als d";
    if (fault.empty() && Has_Field(fam, F_DS))
        fault = Outside("ds", e.ds, e.d1, e.d);
    if (fault.empty() && Has_Field(fam, F_K) && !(e.k > 0.0 && e.k <= 2.0))
        fault = "k = " + Number_Text(e.k) + " au\xE1" "erhalb 0 bis 2";
    if (fault.empty() && Has_Field(fam, F_FAK) && !(e.fak_lef > 0.0 && e.fak_lef <= 1.0))
        fault = "fak_lef = " + Number_Text(e.fak_lef) + " au\xE1" "erhalb 0 bis 1";
    if (Has_Field(fam, F_X100)) {
        const struct {
            const char *name;
            double v;
        } deductions[] = {{"xLE100", e.xLE100}, {"xLE200", e.xLE200}, {"xGT200", e.xGT200}};
        for (const auto &x : deductions) {
            if (fault.empty())
                fault = Outside(x.name, x.v, 0.0, 50.0);
            if (fault.empty())
                fault = Not_Whole_Millimetres(x.name, x.v);
        }
    }
    return fault;
}

// The lengths of a pin entry: whole millimetres from 4 d (screws), 8 d (nails, staples) to
// 1000 mm, each longer than the one before; second values read from the file (a thread, a profiled
// or coated part) whole millimetres from 4 d (the least penetration any design rule counts) up to
// their length, never falling as the length grows; computed ones above 0.
enum class Second_Values { NONE, READ, COMPUTED };

std::string Pin_Lengths_Fault(const Pin_Family &fam, const EC5_Pin_Fastener_Data &e, Second_Values values)
{
    const double l_lo = Ranges_Of(fam.kind).l_lo * e.d;
    for (int j = 0; j < e.n_l; ++j) {
        const double l = e.lengths[j], v = e.values[j];
        std::string fault = Outside("L\x84nge", l, l_lo, 1000.0);
        if (fault.empty())
            fault = Not_Whole_Millimetres("L\x84nge", l);
        if (fault.empty() && j > 0 && !(l > e.lengths[j - 1]))
            fault = "L\x84ngen nicht aufsteigend: " + Number_Text(e.lengths[j - 1]) + " vor " + Number_Text(l);
        if (fault.empty() && values == Second_Values::READ) {
            fault = Outside("Wert", v, 4.0 * e.d, l);
            if (fault.empty())
                fault = Not_Whole_Millimetres("Wert", v);
            if (fault.empty() && j > 0 && v < e.values[j - 1])
                fault = "Werte fallen mit der L\x84nge: " + Number_Text(e.values[j - 1]) + " vor " + Number_Text(v);
        } else if (fault.empty() && values == Second_Values::COMPUTED && !(v > 0.0)) {
            fault = "Wert zur L\x84nge " + Number_Text(l) + " nicht gr\x94\xE1" "er als 0";
        }
        if (!fault.empty())
            return fault;
    }
    return "";
}

int Read_Pin_Family(const Pin_Family &fam, Pin_Block &block)
{
    if (block.loaded)
        return 1;
    Catalogue_File f(fam.file);
    int count, result = 0;
    switch (Read_Family_Head(f, block.format, count, result)) {
    case HEAD_FAILED:
        return result;
    case HEAD_EMPTY:
        block.loaded = 1;
        last_error.clear();
        return 1;
    case HEAD_READ:
        break;
    }
    std::string line;
    block.count = count;
    for (int i = 0; i < count; ++i) {
        if (!f.Next(line))
            return f.Fail(f.Why("Datei endet vor dem letzten Eintrag"));
        EC5_Pin_Fastener_Data e = block.entry[i];
        std::vector<std::string> words;
        switch (Line_Words(line, words)) {
        case Words::EMPTY: return f.Fail_In_Line("Datenzeile ohne Zahlen");
        case Words::SPACING: return f.Fail_In_Line(Spacing(line));
        case Words::READ: break;
        }
        for (size_t k = 0; k < static_cast<size_t>(fam.leading) && k < words.size(); ++k) {
            double v;
            if (!Whole_Number(words[k], v))
                return f.Fail_In_Line(Not_A_Number(words[k]));
            Set_Field(e, fam.fields[k], v);
        }
        if (words.size() < static_cast<size_t>(fam.leading))
            return f.Fail_In_Line("Datenzeile nicht lesbar (" + std::to_string(fam.leading) +
                                  " Kennwerte erwartet): " + Quoted(line));
        const std::string head_fault = Pin_Head_Fault(fam, e);
        if (!head_fault.empty())
            return f.Fail_In_Line(head_fault);
        const bool pairs = fam.rest == Rest::PAIRS || (fam.rest == Rest::ASSY && block.format == 2);
        const bool lengths_only = fam.rest == Rest::LENGTHS || fam.rest == Rest::STAPLE || fam.rest == Rest::FAK_LEF ||
                            fam.rest == Rest::SPAX_VG || (fam.rest == Rest::ASSY && block.format == 1);
        // An ASSY-plus VG file of another format reads nothing after the leading numbers.
        if (pairs || lengths_only) {
            double rest[2 * EC5_CATALOGUE_LENGTHS + 1];
            int n = 0;
            if (!Numbers_From(f, words, fam.leading, rest, 2 * EC5_CATALOGUE_LENGTHS + 1, n))
                return 0;
            // Pairs: a length without its value is a word lost or gained somewhere in the line.
            if (pairs && n % 2 != 0)
                return f.Fail_In_Line("L\x84nge ohne Wert: ungerade Anzahl von Zahlen nach den Kennwerten");
            int n_l = pairs ? n / 2 : n;
            if (n_l > EC5_CATALOGUE_LENGTHS)
                return f.Fail_In_Line("mehr als 30 L\x84ngen");
            e.n_l = n_l;
            for (int j = 0; j < n_l; ++j) {
                if (fam.rest == Rest::ASSY && pairs) {
                    e.lengths[j] = rest[j];
                    e.values[j] = rest[n_l + j];
                } else if (pairs) {
                    e.lengths[j] = rest[2 * j];
                    e.values[j] = rest[2 * j + 1];
                } else {
                    double l = rest[j];
                    e.lengths[j] = l;
                    if (fam.rest == Rest::FAK_LEF || fam.rest == Rest::ASSY)
                        e.values[j] = e.fak_lef * l;
                    else if (fam.rest == Rest::SPAX_VG)
                        e.values[j] = l - (l < 100 ? e.xLE100 : l < 200 ? e.xLE200 : e.xGT200);
                }
            }
        }
        if (fam.rest == Rest::STAPLE) {
            if (!f.Next(line))
                return f.Fail(f.Why("Zeile der beharzten L\x84ngen fehlt"));
            std::vector<std::string> value_words;
            switch (Line_Words(line, value_words)) {
            case Words::EMPTY: return f.Fail_In_Line("Zeile der beharzten L\x84ngen nicht lesbar");
            case Words::SPACING: return f.Fail_In_Line(Spacing(line));
            case Words::READ: break;
            }
            double v[EC5_CATALOGUE_LENGTHS + 1];
            int vn = 0;
            if (!Numbers_From(f, value_words, 0, v, EC5_CATALOGUE_LENGTHS + 1, vn))
                return 0;
            // One value for each length of the line before, neither fewer nor more.
            if (vn != e.n_l)
                return f.Fail_In_Line(std::to_string(vn) + " beharzte L\x84ngen f\x81r " + std::to_string(e.n_l) +
                                      " L\x84ngen");
            for (int j = 0; j < e.n_l; ++j)
                e.values[j] = v[j];
        }
        const Second_Values values = pairs || fam.rest == Rest::STAPLE ? Second_Values::READ
                                     : lengths_only && fam.rest != Rest::LENGTHS && fam.rest != Rest::STAPLE
                                         ? Second_Values::COMPUTED
                                         : Second_Values::NONE;
        const std::string lengths_fault = Pin_Lengths_Fault(fam, e, values);
        if (!lengths_fault.empty())
            return f.Fail_In_Line(lengths_fault);
        block.entry[i] = e;
    }
    if (!Nothing_After_Last_Entry(f))
        return 0;
    block.loaded = 1;
    last_error.clear();
    return 1;
}

// A connector entry within the ranges of catalogue.h: d_c 30 to 300 mm, h_c above 0 up to 100 mm,
// h_e above 0 up to h_c, t 0.5 to 12 mm, every other dimension from 0 up to d_c, the bolt 6 to
// 36 mm with db_min <= db_max, the counts i1, i2 0 to 99, and F the area the connector takes out of
// the cross-section, d_c h_e in whole mm2 (within 0.5 mm2 of it).
std::string Connector_Fault(const Connector_Layout &layout, const EC5_Connector_Data &e)
{
    static const char *const NAMES[] = {"dc", "hc", "he", "t",  "r",  "t1", "a1", "a2", "d1", "d2",
                                        "d3", "d4", "d5", "h1", "h2", "h3", "db_min", "db_max", "F"};
    std::string fault = Outside("dc", e.dc, 30.0, 300.0);
    if (fault.empty())
        fault = Outside("hc", e.hc, 0.01, 100.0);
    if (fault.empty())
        fault = Outside("he", e.he, 0.01, e.hc);
    for (int k = 0; k < layout.n && fault.empty(); ++k) {
        const int fld = layout.fields[k];
        switch (fld) {
        case DC: case HC: case HE: break;
        case T: fault = Outside("t", e.t, 0.5, 12.0); break;
        case DBMIN: fault = Outside("db_min", e.db_min, 6.0, 36.0); break;
        case DBMAX: fault = Outside("db_max", e.db_max, e.db_min, 36.0); break;
        case FF:
            if (std::fabs(e.F - e.dc * e.he) > 0.5 + 1e-9)
                fault = "F = " + Number_Text(e.F) + " ist nicht dc*he = " + Number_Text(e.dc * e.he) + " mm2";
            break;
        case I1:
        case I2: {
            const int v = fld == I1 ? e.i1 : e.i2;
            if (v > 99)
                fault = std::string(fld == I1 ? "i1" : "i2") + " = " + std::to_string(v) + " au\xE1" "erhalb 0 bis 99";
            break;
        }
        default: fault = Outside(NAMES[fld], Connector_Value(e, fld), 0.0, e.dc);
        }
    }
    return fault;
}

// `layout` null: the B1 file, whose layout follows its format number.
int Read_Connector_Family(const char *file, Connector_Block &block, const Connector_Layout *layout)
{
    if (block.loaded)
        return 1;
    Catalogue_File f(file);
    int count, result = 0;
    switch (Read_Family_Head(f, block.format, count, result)) {
    case HEAD_FAILED:
        return result;
    case HEAD_EMPTY:
        block.loaded = 1;
        last_error.clear();
        return 1;
    case HEAD_READ:
        break;
    }
    std::string line;
    block.count = count;
    if (!layout)
        layout = block.format <= 1 ? &L_B1_OLD : &L_B1;
    for (int i = 0; i < count; ++i) {
        if (!f.Next(line))
            return f.Fail(f.Why("Datei endet vor dem letzten Eintrag"));
        std::vector<std::string> words;
        switch (Line_Words(line, words)) {
        case Words::EMPTY: return f.Fail_In_Line("Datenzeile ohne Zahlen");
        case Words::SPACING: return f.Fail_In_Line(Spacing(line));
        case Words::READ: break;
        }
        EC5_Connector_Data e = block.entry[i];
        for (size_t k = 0; k < static_cast<size_t>(layout->n) && k < words.size(); ++k) {
            int fld = layout->fields[k];
            bool read = true;
            if (fld == I1)
                read = Whole_Integer(words[k], e.i1);
            else if (fld == I2)
                read = Whole_Integer(words[k], e.i2);
            else
                read = Whole_Number(words[k], *Connector_Field(e, fld));
            if (!read)
                return f.Fail_In_Line(Not_A_Number(words[k]) +
                                      (fld == I1 || fld == I2 ? " (ganze Zahl erwartet)" : ""));
        }
        if (words.size() < static_cast<size_t>(layout->n))
            return f.Fail_In_Line("Datenzeile nicht lesbar (" + std::to_string(layout->n) + " Zahlen erwartet): " +
                                  Quoted(line));
        // A number more than the layout has means a field too many somewhere: every later field
        // would take its neighbour's value.
        if (words.size() > static_cast<size_t>(layout->n))
            return f.Fail_In_Line("mehr Zahlen als die " + std::to_string(layout->n) + " des Formats: " +
                                  Quoted(line));
        const std::string fault = Connector_Fault(*layout, e);
        if (!fault.empty())
            return f.Fail_In_Line(fault);
        block.entry[i] = e;
    }
    if (!Nothing_After_Last_Entry(f))
        return 0;
    block.loaded = 1;
    last_error.clear();
    return 1;
}

// Pin block of a type served by the accessors (0..24, 34..42); null otherwise.
Pin_Block *Pin_Block_of(int type)
{
    unsigned t = static_cast<unsigned>(type);
    if (t == 0) return &pin_blocks[P_NAGEL];
    if (t == 1) return &pin_blocks[P_KLAMMER];
    if (t >= 2 && t <= 10) return &pin_blocks[P_SCHRAUBE];
    if (t == 11) return &pin_blocks[P_SPAX_S_TG];
    if (t == 12) return &pin_blocks[P_SPAX_T_TG];
    if (t == 13) return &pin_blocks[P_SPAX_S_VG];
    if (t == 14) return &pin_blocks[P_ASSY_Z];
    if (t == 15) return &pin_blocks[P_ASSY_S];
    if ((t >= 16 && t <= 24) || (t >= 34 && t <= 42)) return &pin_blocks[P_SONDERNAGEL];
    return nullptr;
}

Connector_Block *Connector_Block_of(int type)
{
    switch (type) {
    case 25: return &connector_blocks[C_A1];
    case 26: return &connector_blocks[C_C1];
    case 27: return &connector_blocks[C_C5];
    case 28: return &connector_blocks[C_C10];
    case 31: return &connector_blocks[C_B1];
    case 32: return &connector_blocks[C_C2];
    case 33: return &connector_blocks[C_C11];
    default: return nullptr;
    }
}

// The entry i of a pin type, null when i is outside the loaded entries.
const EC5_Pin_Fastener_Data *Pin_Entry(int type, int i)
{
    Pin_Block *b = Pin_Block_of(type);
    if (!b || i < 0 || i >= b->count || i >= EC5_CATALOGUE_ENTRIES)
        return nullptr;
    return &b->entry[i];
}

const EC5_Connector_Data *Connector_Entry(int type, int i)
{
    Connector_Block *b = Connector_Block_of(type);
    if (!b || i < 0 || i >= b->count || i >= EC5_CATALOGUE_ENTRIES)
        return nullptr;
    return &b->entry[i];
}

PS_List_Entry *Fill_Diameter_List(int which, int type, int colour, int *count)
{
    Mat_Listen_Check();
    Mat_VM_Arbeitsliste list = Mat_VM_Liste(which);
    int n = Get_Fastener_Data_Count(type);
    if (count)
        *count = n;
    if (n <= 0 || !list.eintraege)
        return list.eintraege;
    if (n > list.anzahl)
        n = list.anzahl;
    for (int i = 0; i < n; ++i) {
        char *text = list.texte + i * MAT_VM_TEXTLAENGE;
        std::snprintf(text, MAT_VM_TEXTLAENGE, "%6.2lf mm", Get_Fastener_Diameter(type, i));
        list.eintraege[i].color = colour;
        list.eintraege[i].text = text;
    }
    return list.eintraege;
}

}  // namespace

int Read_ec5_Nagel() { return Read_Pin_Family(NAGEL, pin_blocks[P_NAGEL]); }
int Read_ec5_Klammer() { return Read_Pin_Family(KLAMMER, pin_blocks[P_KLAMMER]); }
int Read_ec5_Schraube() { return Read_Pin_Family(SCHRAUBE, pin_blocks[P_SCHRAUBE]); }
int Read_ec5_Spax_S_TG() { return Read_Pin_Family(SPAX_S_TG, pin_blocks[P_SPAX_S_TG]); }
int Read_ec5_Spax_T_TG() { return Read_Pin_Family(SPAX_T_TG, pin_blocks[P_SPAX_T_TG]); }
int Read_ec5_Spax_S_VG() { return Read_Pin_Family(SPAX_S_VG, pin_blocks[P_SPAX_S_VG]); }
int Read_ec5_Assy_Plus_VG_Z() { return Read_Pin_Family(ASSY_Z, pin_blocks[P_ASSY_Z]); }
int Read_ec5_Assy_Plus_VG_S() { return Read_Pin_Family(ASSY_S, pin_blocks[P_ASSY_S]); }
int Read_ec5_Sondernagel() { return Read_Pin_Family(SONDERNAGEL, pin_blocks[P_SONDERNAGEL]); }
int Read_ec5_Simpson_CNA() { return Read_Pin_Family(SIMPSON_CNA, pin_blocks[P_CNA]); }
int Read_ec5_Simpson_CSA() { return Read_Pin_Family(SIMPSON_CSA, pin_blocks[P_CSA]); }
int Read_ec5_Ringduebel_A1() { return Read_Connector_Family("ec5_ringduebel_a1.dat", connector_blocks[C_A1], &L_A1); }
int Read_ec5_Schduebel_C1() { return Read_Connector_Family("ec5_schduebel_c1.dat", connector_blocks[C_C1], &L_C1); }
int Read_ec5_Schduebel_C5() { return Read_Connector_Family("ec5_schduebel_c5.dat", connector_blocks[C_C5], &L_C1); }
int Read_ec5_Schduebel_C10()
{
    return Read_Connector_Family("ec5_schduebel_c10.dat", connector_blocks[C_C10], &L_C10);
}
int Read_ec5_Schduebel_B1() { return Read_Connector_Family("ec5_schduebel_B1.dat", connector_blocks[C_B1], nullptr); }
int Read_ec5_Schduebel_C2() { return Read_Connector_Family("ec5_schduebel_c2.dat", connector_blocks[C_C2], &L_C2); }
int Read_ec5_Schduebel_C11()
{
    return Read_Connector_Family("ec5_schduebel_c11.dat", connector_blocks[C_C11], &L_C11);
}

int Init_Dowel_Bolt_Diameters()
{
    static const double DOWELS[] = {6, 8, 10, 12, 16, 20, 24};
    static const double BOLTS[] = {6, 8, 10, 12, 16, 20, 24, 30};
    dowels.count = 7;
    for (int i = 0; i < 7; ++i)
        dowels.d[i] = DOWELS[i];
    bolts.count = 8;
    for (int i = 0; i < 8; ++i)
        bolts.d[i] = BOLTS[i];
    return 1;
}

const char *Fastener_Catalogue_Error() { return last_error.c_str(); }

int Fastener_Catalogue_Loaded(int type)
{
    if (type == 29)
        return dowels.count > 0;
    if (type == 30)
        return bolts.count > 0;
    if (type == 45)
        return pin_blocks[P_CNA].loaded;
    if (type == 46)
        return pin_blocks[P_CSA].loaded;
    if (Pin_Block *b = Pin_Block_of(type))
        return b->loaded;
    if (Connector_Block *b = Connector_Block_of(type))
        return b->loaded;
    return 0;
}

int Get_Fastener_Data_Count(int type)
{
    if (type == 29)
        return dowels.count;
    if (type == 30)
        return bolts.count;
    if (Pin_Block *b = Pin_Block_of(type))
        return b->count;
    if (Connector_Block *b = Connector_Block_of(type))
        return b->count;
    return 0;
}

int Get_Fastener_Length_Count(int type, int i)
{
    const EC5_Pin_Fastener_Data *e = Pin_Entry(type, i);
    return e ? e->n_l : 0;
}

double Get_Fastener_Length(int type, int i, int j)
{
    const EC5_Pin_Fastener_Data *e = Pin_Entry(type, i);
    return e && j >= 0 && j < e->n_l && j < EC5_CATALOGUE_LENGTHS ? e->lengths[j] : 0.0;
}

double Get_Fastener_Length_Value(int type, int i, int j)
{
    const EC5_Pin_Fastener_Data *e = Pin_Entry(type, i);
    return e && j >= 0 && j < e->n_l && j < EC5_CATALOGUE_LENGTHS ? e->values[j] : 0.0;
}

int Find_Fastener_Diameter_Index(int type, double x)
{
    int found = 0;
    if (type == 29 || type == 30) {
        const Builtin_List &l = type == 29 ? dowels : bolts;
        for (int i = 0; i < l.count; ++i)
            if (std::fabs(l.d[i] - x) < 0.001)
                found = i;
        return found;
    }
    Pin_Block *b = Pin_Block_of(type);
    if (!b)
        return 0;
    for (int i = 0; i < b->count && i < EC5_CATALOGUE_ENTRIES; ++i)
        if (std::fabs(b->entry[i].d - x) < 0.001)
            found = i;
    return found;
}

int Find_Fastener_Length_Index(int type, int i, double x)
{
    const EC5_Pin_Fastener_Data *e = Pin_Entry(type, i);
    int found = 0;
    for (int j = 0; e && j < e->n_l && j < EC5_CATALOGUE_LENGTHS; ++j)
        if (std::fabs(e->lengths[j] - x) < 0.01)
            found = j;
    return found;
}

double Get_Pin_Fastener_Param(int type, int i, const char *key)
{
    const EC5_Pin_Fastener_Data *e = Pin_Entry(type, i);
    if (!e || !key)
        return 0.0;
    if (!std::strcmp(key, "d")) return e->d;
    if (!std::strcmp(key, "d1")) return e->d1;
    if (!std::strcmp(key, "dk")) return e->dk;
    if (!std::strcmp(key, "ds")) return e->ds;
    if (!std::strcmp(key, "fak_lef")) return e->fak_lef;
    if (!std::strcmp(key, "k")) return e->k;
    if (!std::strcmp(key, "xLE100")) return e->xLE100;
    if (!std::strcmp(key, "xLE200")) return e->xLE200;
    if (!std::strcmp(key, "xGT200")) return e->xGT200;
    if (!std::strcmp(key, "n_l")) return e->n_l;
    return 0.0;
}

double Get_Connector_Param(int type, int i, const char *key)
{
    static const char *const KEYS[] = {"dc", "hc", "he", "t", "r", "t1", "a1", "a2", "d1", "d2",
                                       "d3", "d4", "d5", "h1", "h2", "h3", "db_min", "db_max", "F"};
    const EC5_Connector_Data *e = Connector_Entry(type, i);
    if (!e || !key)
        return 0.0;
    EC5_Connector_Data copy = *e;
    for (int k = 0; k < I1; ++k)
        if (!std::strcmp(key, KEYS[k]))
            return *Connector_Field(copy, k);
    return 0.0;
}

double Get_Fastener_Diameter(int type, int i)
{
    if (type == 29 || type == 30) {
        const Builtin_List &l = type == 29 ? dowels : bolts;
        return i >= 0 && i < l.count ? l.d[i] : 0.0;
    }
    if (const EC5_Pin_Fastener_Data *e = Pin_Entry(type, i))
        return e->d;
    if (Connector_Block_of(type))
        return Get_Connector_Param(type, i, "dc");
    return 0.0;
}

const EC5_Pin_Fastener_Data *Get_Simpson_Fastener_Entry(int type, int i)
{
    if (type != 45 && type != 46)
        return nullptr;
    const Pin_Block &b = pin_blocks[type == 45 ? P_CNA : P_CSA];
    return i >= 0 && i < b.count && i < EC5_CATALOGUE_ENTRIES ? &b.entry[i] : nullptr;
}

PS_List_Entry *Fill_Fastener_Diameter_List(int type, int colour, int *count)
{
    return Fill_Diameter_List(2, type, colour, count);
}

PS_List_Entry *Fill_Fastener_Diameter_List_2(int type, int colour, int *count)
{
    return Fill_Diameter_List(3, type, colour, count);
}

PS_List_Entry *Fill_Fastener_Length_List(int type, int i, int colour, int *count)
{
    Mat_Listen_Check();
    Mat_VM_Arbeitsliste list = Mat_VM_Liste(1);
    int n = Get_Fastener_Length_Count(type, i);
    if (count)
        *count = n;
    if (n <= 0 || !list.eintraege)
        return list.eintraege;
    if (n > list.anzahl)
        n = list.anzahl;
    for (int j = 0; j < n; ++j) {
        char *text = list.texte + j * MAT_VM_TEXTLAENGE;
        std::snprintf(text, MAT_VM_TEXTLAENGE, "%3.0lf mm", Get_Fastener_Length(type, i, j));
        list.eintraege[j].color = colour;
        list.eintraege[j].text = text;
    }
    return list.eintraege;
}

void Fastener_Catalogue_Reset()
{
    for (Pin_Block &b : pin_blocks)
        b = Pin_Block{};
    for (Connector_Block &b : connector_blocks)
        b = Connector_Block{};
    dowels = Builtin_List{};
    bolts = Builtin_List{};
    last_error.clear();
}
