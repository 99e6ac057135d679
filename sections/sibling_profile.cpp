// Profile text of the sibling cross-section program: a header, the quoted name, the nodes, the
// lines and, in the extended form, a type value and nine geometry values per line and a trailer
// with section values that the analysis is to take as given.

#include "sections/sibling_profile.h"

#include "sections/dwqb.h"
#include "sections/ximport_exchange.h"
#include "sections/ximport_lookup.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int no_modeller() { return 0; }

int (*modeller_query)() = Use_Section_Modeller;

// The longest record line taken: far beyond any record the sibling program writes, so that a
// number is never cut; a longer line is refused as a whole.
constexpr size_t LONGEST_LINE = 4096;

FILE *message_file = nullptr;  // where the refusals of the current read are said

// How the lines of the profile being read end: the writer ends them all alike, so a line that
// ends otherwise than the header had a byte of its line end damaged (a digit turned into a CR
// before a LF, a CR taken away).
enum class Line_End { unknown, lf, cr_lf };
Line_End profile_line_end = Line_End::unknown;

void message(FILE *messages, const char *text)
{
    if (messages)
        std::fprintf(messages, " %s\n", text);
}

// One whole line without its line end (LF or CR LF, the one the header ends with), at most
// LONGEST_LINE characters. False at the end of the file before the line's end, for a longer line
// (said, and its rest is skipped) and for a line end of the other kind (said).
bool read_line(FILE *file, std::string &line)
{
    line.clear();
    int c = 0;
    bool any = false, too_long = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (line.size() < LONGEST_LINE + 1)
            line.push_back(static_cast<char>(c));
    }
    const bool cr = !line.empty() && line.back() == '\r';
    if (cr)
        line.pop_back();
    too_long = line.size() > LONGEST_LINE;
    if (too_long)
        message(message_file, "Eine Zeile im N7-SEKT-Profil ist zu lang.");
    // the writer ends every line: a last line without its line end is a file cut short
    if (c != '\n')
        return false;
    {
        const Line_End end = cr ? Line_End::cr_lf : Line_End::lf;
        if (profile_line_end == Line_End::unknown)
            profile_line_end = end;
        if (end != profile_line_end) {
            message(message_file, "Eine Zeile im N7-SEKT-Profil endet anders als die erste.");
            return false;
        }
    }
    return any && !too_long;
}

bool fields(const std::string &line, const char *kinds, double *values);

// A count line: one whole decimal number and nothing else, not below 0.
bool read_count(FILE *file, int *count)
{
    std::string line;
    double v = 0;
    if (!read_line(file, line) || !fields(line, "i", &v) || v < 0)
        return false;
    *count = static_cast<int>(v);
    return true;
}

// A real field as its whole word: a decimal number, or "nan" or "inf" spelled out (their lines are
// refused by the checks that name the node, line or value); never a hexadecimal number or a
// number followed by other text.
bool real_word(const std::string &word, double *value)
{
    std::string w = word;
    if (!w.empty() && (w[0] == '+' || w[0] == '-'))
        w.erase(0, 1);
    for (char &c : w)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (w == "nan" || w == "inf" || w == "infinity") {
        *value = std::strtod(word.c_str(), nullptr);
        return true;
    }
    return Section_Item_Fields(word.c_str(), "r", value) != 0;
}

// The fields of a line, each whole and as the writer writes them: as many as kinds has letters
// ('i' a decimal int, 'r' a number as real_word takes it), the first at the line's start, one
// blank between two, nothing after the last (a blank more or less is a field cut or joined, a
// sign or a digit taken away).
bool fields(const std::string &line, const char *kinds, double *values)
{
    if (line.find('\0') != std::string::npos)
        return false;
    size_t at = 0;
    if (line.empty())
        return kinds[0] == 0;
    for (size_t k = 0; kinds[k]; ++k) {
        if (k > 0) {
            if (at >= line.size() || line[at] != ' ')
                return false;
            ++at;
        }
        const size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        const std::string word = line.substr(at, end - at);
        if (word.empty() || !(kinds[k] == 'i' ? Section_Item_Fields(word.c_str(), "i", &values[k]) != 0
                                              : real_word(word, &values[k])))
            return false;
        at = end;
    }
    return at == line.size();
}

// One number of the header as "%d" writes it (a minus sign where one stands, digits, no leading
// zero), from p; its end, or null. No other base: "0x10" or "010" is one byte away from another
// number of the same form ("0710").
const char *header_number(const char *p, int *value)
{
    const char *digits = *p == '-' ? p + 1 : p;
    const char *end = digits;
    while (*end >= '0' && *end <= '9')
        ++end;
    if (end == digits || (*digits == '0' && end - digits > 1) || end - digits > 10)
        return nullptr;
    errno = 0;
    const long v = std::strtol(p, nullptr, 10);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return nullptr;
    *value = static_cast<int>(v);
    return end;
}

// The header in one of its two forms: the writer's, a blank before the kind and one before the
// extension flag (" 1 1"), or the kind alone at the start of the line ("1", a profile without
// extended records). Nothing else: a blank turned into a digit makes neither form ("71 1",
// " 711"), nor does a flag taken away ("  1", " 1 ", " 1"), so no damaged byte reads as another
// kind or as a profile whose extended records and given values are passed over. The number of
// fields, 0 for a damaged line.
int header_fields(const std::string &line, int numbers[2])
{
    if (line.find('\0') != std::string::npos || line.empty())
        return 0;
    if (line[0] != ' ') {
        const char *end = header_number(line.c_str(), &numbers[0]);
        return end && !*end ? 1 : 0;
    }
    const char *end = header_number(line.c_str() + 1, &numbers[0]);
    if (!end || *end != ' ')
        return 0;
    end = header_number(end + 1, &numbers[1]);
    return end && !*end ? 2 : 0;
}

// False (and said) when a value read from the file is not a finite number.
bool finite_values(const double *v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) {
            message(message_file, "Ung\x81ltiger Zahlenwert im N7-SEKT-Profil.");
            return false;
        }
    return true;
}

// A refusal that names the node or line it concerns.
bool refuse(const char *format, int id)
{
    if (message_file)
        std::fprintf(message_file, format, id);
    return false;
}

int node_index(const DWQB_Profile_Record &p, int n_nodes, int id)
{
    for (int i = 0; i < n_nodes; ++i)
        if (p.node_id[i] == id)
            return i;
    return -1;
}

}  // namespace

void Set_Section_Modeller_Query(int (*query)()) { modeller_query = query ? query : no_modeller; }

namespace {

int read_profile(FILE *file, FILE *messages, int kinds[SIBLING_PROFILE_MAX], double geometry[SIBLING_PROFILE_MAX][9],
                 int *extra_options);

}  // namespace

int Read_Section_Profile_File(FILE *file, FILE *messages, int kinds[SIBLING_PROFILE_MAX],
                              double geometry[SIBLING_PROFILE_MAX][9], int *extra_options)
{
    message_file = messages;
    profile_line_end = Line_End::unknown;
    const int status = read_profile(file, messages, kinds, geometry, extra_options);
    message_file = nullptr;
    if (status != 0)
        DWQB_Profile.n_lines = DWQB_Profile.n_nodes = 0;
    return status;
}

namespace {

int read_profile(FILE *file, FILE *messages, int kinds[SIBLING_PROFILE_MAX], double geometry[SIBLING_PROFILE_MAX][9],
                 int *extra_options)
{
    DWQB_Profile_Record &p = DWQB_Profile;
    std::memset(p.name, 0, sizeof p.name);
    std::memcpy(p.name, " ?????", 6);
    p.header[0] = 1;
    p.header[1] = p.header[2] = -1;
    p.options = 0;
    p.n_lines = p.n_nodes = 0;
    if (extra_options)
        *extra_options = 0;
    if (!file || !kinds || !geometry)
        return 1;

    // header: the kind, and a flag for the extended records
    std::string line;
    int kind = 0, extension = 0;
    if (!read_line(file, line))
        return 1;
    const char *buf = line.c_str();
    int head[2] = {0, 0};
    const int got = header_fields(line, head);
    if (got < 1)
        return 1;
    kind = head[0];
    extension = head[1];
    const bool extended = got == 2 && extension > 0;
    const bool modeller = modeller_query() != 0;
    p.header[0] = kind;
    p.header[1] = p.header[2] = 0;

    // name: between single quotes, the closing one may be missing
    if (!read_line(file, line))
        return 1;
    buf = line.c_str();
    if (const char *q = std::strchr(buf, '\'')) {
        ++q;
        const char *end = std::strchr(q, '\'');
        size_t n = end ? static_cast<size_t>(end - q) : std::strlen(q);
        if (n > sizeof p.name - 1)
            n = sizeof p.name - 1;
        std::memset(p.name, 0, sizeof p.name);
        std::memcpy(p.name, q, n);
    }

    // nodes
    int n_nodes = 0;
    if (!read_count(file, &n_nodes))
        return 1;
    if (n_nodes > SIBLING_PROFILE_MAX) {
        message(messages, "Es sind zuviele Knoten im N7-SEKT-Profil vorhanden.");
        return 1;
    }
    for (int i = 0; i < n_nodes; ++i) {
        double f[3];
        if (!read_line(file, line))
            return 1;
        if (!fields(line, "irr", f)) {
            refuse(" Der %d. Knoten im N7-SEKT-Profil ist nicht lesbar.\n", i + 1);
            return 1;
        }
        p.node_id[i] = static_cast<int>(f[0]);
        p.node_y[i] = static_cast<float>(f[1]);
        p.node_z[i] = static_cast<float>(f[2]);
        if (!std::isfinite(p.node_y[i]) || !std::isfinite(p.node_z[i])) {
            refuse(" Knoten %d im N7-SEKT-Profil hat keine g\x81ltige Koordinate.\n", p.node_id[i]);
            return 1;
        }
        if (node_index(p, i, p.node_id[i]) >= 0) {
            refuse(" Knoten %d ist im N7-SEKT-Profil doppelt vorhanden.\n", p.node_id[i]);
            return 1;
        }
    }

    // lines: both node numbers must name nodes of the profile
    int n_lines = 0;
    if (!read_count(file, &n_lines))
        return 1;
    if (n_lines > SIBLING_PROFILE_MAX) {
        message(messages, "Es sind zuviele Kanten im N7-SEKT-Profil vorhanden.");
        return 1;
    }
    for (int i = 0; i < n_lines; ++i) {
        double f[4];
        if (!read_line(file, line))
            return 1;
        if (!fields(line, "iiir", f)) {
            refuse(" Die %d. Kante im N7-SEKT-Profil ist nicht lesbar.\n", i + 1);
            return 1;
        }
        const int a = static_cast<int>(f[1]), b = static_cast<int>(f[2]);
        p.line_id[i] = static_cast<int>(f[0]);
        p.line_thick[i] = static_cast<float>(f[3]);
        p.line_node_a[i] = node_index(p, n_nodes, a);
        p.line_node_b[i] = node_index(p, n_nodes, b);
        if (p.line_node_a[i] < 0 || p.line_node_b[i] < 0)
            return 1;
        if (!(p.line_thick[i] > 0) || !std::isfinite(p.line_thick[i])) {
            refuse(" Kante %d im N7-SEKT-Profil hat keine positive Dicke.\n", p.line_id[i]);
            return 1;
        }
        if (a == b) {
            refuse(" Kante %d im N7-SEKT-Profil verbindet einen Knoten mit sich selbst.\n", p.line_id[i]);
            return 1;
        }
        kinds[i] = 0;
        const double t = p.line_thick[i];
        const double g[9] = {t, t, 0, 0, 0, 0, 0, 0, 0};
        std::memcpy(geometry[i], g, sizeof g);
    }

    if (extended && modeller) {
        int n_ext = 0;
        if (!read_count(file, &n_ext))
            return 1;
        if (n_ext > n_lines)
            n_ext = n_lines;
        for (int i = 0; i < n_ext; ++i) {
            double f[13], g[9];
            if (!read_line(file, line) || !fields(line, "iiiirrrrrrrrr", f))
                return 1;
            const int type = static_cast<int>(f[0]);
            std::memcpy(g, f + 4, sizeof g);
            if (!finite_values(g, 9))
                return 1;
            kinds[i] = type;
            std::memcpy(geometry[i], g, sizeof g);
        }
        // trailer: the flags, then up to eight given values
        int flags = 0;
        double G[9] = {};
        if (!read_line(file, line))
            return 1;
        // the flags and as many values as the line holds, up to eight, every field whole
        int n = 0;
        for (int k = 1; k <= 9 && n == 0; ++k)
            if (fields(line, ("i" + std::string(static_cast<size_t>(k - 1), 'r')).c_str(), G))
                n = k;
        if (n < 1 || !finite_values(G + 1, n - 1))
            return 1;
        flags = static_cast<int>(G[0]);
        // a flag announces its values: a trailer without them is cut or damaged
        if (((flags & DWQB_OPT_GIVEN_IT) && n < 2) || ((flags & DWQB_OPT_GIVEN_IW) && n < 3) ||
            ((flags & DWQB_OPT_GIVEN_SHEAR_CENTRE) && n != 9)) {
            message(messages, "Die Vorgabewerte im N7-SEKT-Profil sind unvollst\x84ndig.");
            return 1;
        }
        double *v = p.values;
        if ((flags & DWQB_OPT_GIVEN_IT) && n >= 2) {
            p.options |= DWQB_OPT_GIVEN_IT;
            v[8] = G[1];
        }
        if ((flags & DWQB_OPT_GIVEN_IW) && n >= 3) {
            p.options |= DWQB_OPT_GIVEN_IW;
            v[29] = G[2];
        }
        if ((flags & DWQB_OPT_GIVEN_SHEAR_CENTRE) && n == 9) {
            p.options |= DWQB_OPT_GIVEN_SHEAR_CENTRE;
            v[28] = G[3];
            v[22] = G[4];
            v[23] = G[5];
            v[25] = G[6];
            v[26] = G[7];
            v[27] = G[8];
        }
    }
    p.n_lines = n_lines;
    p.n_nodes = n_nodes;
    return 0;
}

}  // namespace
