// Profile text of the sibling cross-section program: a header, the quoted name, the nodes, the
// lines and, in the extended form, a type value and nine geometry values per line and a trailer
// with section values that the analysis is to take as given.

#include "sections/sibling_profile.h"

#include "sections/dwqb.h"
#include "sections/ximport_exchange.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

int no_modeller() { return 0; }

int (*modeller_query)() = Use_Section_Modeller;

// The longest record line taken: far beyond any record the sibling program writes, so that a
// number is never cut; a longer line is refused as a whole.
constexpr size_t LONGEST_LINE = 4096;

FILE *message_file = nullptr;  // where the refusals of the current read are said

void message(FILE *messages, const char *text)
{
    if (messages)
        std::fprintf(messages, " %s\n", text);
}

// One whole line without its line end (LF or CR LF), at most LONGEST_LINE characters. False at the
// end of the file before any character, and for a longer line (said, and its rest is skipped).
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
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    too_long = line.size() > LONGEST_LINE;
    if (too_long)
        message(message_file, "Eine Zeile im N7-SEKT-Profil ist zu lang.");
    return any && !too_long;
}

// A count line: " %d", not below 0.
bool read_count(FILE *file, int *count)
{
    std::string line;
    return read_line(file, line) && std::sscanf(line.c_str(), " %d", count) == 1 && *count >= 0;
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
    const int got = std::sscanf(buf, " %i %i", &kind, &extension);
    if (got < 1)
        return 1;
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
        if (!read_line(file, line) ||
            std::sscanf(line.c_str(), " %d%f%f", &p.node_id[i], &p.node_y[i], &p.node_z[i]) != 3)
            return 1;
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
        int a = 0, b = 0;
        if (!read_line(file, line) ||
            std::sscanf(line.c_str(), " %d%d%d%f", &p.line_id[i], &a, &b, &p.line_thick[i]) != 4)
            return 1;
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
            int type = 0, unused[3];
            double g[9];
            if (!read_line(file, line) ||
                std::sscanf(line.c_str(), " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &type, &unused[0], &unused[1],
                            &unused[2], &g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8]) != 13)
                return 1;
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
        const int n = std::sscanf(line.c_str(), " %d %lf %lf %lf %lf %lf %lf %lf %lf", &flags, &G[1], &G[2], &G[3], &G[4],
                                  &G[5], &G[6], &G[7], &G[8]);
        if (n < 1 || !finite_values(G + 1, n - 1))
            return 1;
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
