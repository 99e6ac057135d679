// Profile text of the sibling cross-section program: a header, the quoted name, the nodes, the
// lines and, in the extended form, a type value and nine geometry values per line and a trailer
// with section values that the analysis is to take as given.

#include "sections/sibling_profile.h"

#include "sections/dwqb.h"
#include "sections/ximport_exchange.h"

#include <cstring>

namespace {

int no_modeller() { return 0; }

int (*modeller_query)() = Use_Section_Modeller;

// One line of at most size - 1 characters without its line end (LF or CR LF); the rest of a
// longer line is skipped, so that it is never taken for the next record. False at the end of the
// file before any character.
bool read_line(FILE *file, char *buf, int size)
{
    int n = 0, c = 0;
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (n < size - 1)
            buf[n++] = static_cast<char>(c);
    }
    if (n > 0 && buf[n - 1] == '\r')
        --n;
    buf[n] = 0;
    return any;
}

// A count line: " %d", not below 0.
bool read_count(FILE *file, int *count)
{
    char buf[101];
    return read_line(file, buf, sizeof buf) && std::sscanf(buf, " %d", count) == 1 && *count >= 0;
}

void message(FILE *messages, const char *text)
{
    if (messages)
        std::fprintf(messages, " %s\n", text);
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

int Read_Section_Profile_File(FILE *file, FILE *messages, int kinds[SIBLING_PROFILE_MAX],
                              double geometry[SIBLING_PROFILE_MAX][9], int *extra_options)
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
    char buf[201];
    int kind = 0, extension = 0;
    if (!read_line(file, buf, 101))
        return 1;
    const int got = std::sscanf(buf, " %i %i", &kind, &extension);
    if (got < 1)
        return 1;
    const bool extended = got == 2 && extension > 0;
    const bool modeller = modeller_query() != 0;
    p.header[0] = kind;
    p.header[1] = p.header[2] = 0;

    // name: between single quotes, the closing one may be missing
    if (!read_line(file, buf, 101))
        return 1;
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
        if (!read_line(file, buf, 101) || std::sscanf(buf, " %d%f%f", &p.node_id[i], &p.node_y[i], &p.node_z[i]) != 3)
            return 1;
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
        if (!read_line(file, buf, 101) ||
            std::sscanf(buf, " %d%d%d%f", &p.line_id[i], &a, &b, &p.line_thick[i]) != 4)
            return 1;
        p.line_node_a[i] = node_index(p, n_nodes, a);
        p.line_node_b[i] = node_index(p, n_nodes, b);
        if (p.line_node_a[i] < 0 || p.line_node_b[i] < 0)
            return 1;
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
            if (!read_line(file, buf, sizeof buf) ||
                std::sscanf(buf, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &type, &unused[0], &unused[1],
                            &unused[2], &g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8]) != 13)
                return 1;
            kinds[i] = type;
            std::memcpy(geometry[i], g, sizeof g);
        }
        // trailer: the flags, then up to eight given values
        int flags = 0;
        double G[9] = {};
        if (!read_line(file, buf, sizeof buf))
            return 1;
        const int n = std::sscanf(buf, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &flags, &G[1], &G[2], &G[3], &G[4],
                                  &G[5], &G[6], &G[7], &G[8]);
        if (n < 1)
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
