#include "nad/nadec0.h"

#include "nad/nadio.h"
#include "nad/nadtrace.h"
#include "support/realtext.h"

#include <cmath>
#include <cstring>
#include <string>

static_assert(sizeof(NAD_EC0_Parameters) == sizeof(double) * 384,
              "the factors must follow the version without gaps (383 doubles)");

namespace {

// Building action kinds.
enum { PERMANENT, VARIABLE, LIQUID, RESTRAINT, PRESTRESS, ACCIDENTAL_ACTION, EARTHQUAKE_ACTION };
// Bridge action kinds.
enum {
    B_PERMANENT, B_PRESTRESS_LIN, B_PRESTRESS_NONLIN, B_PRESTRESS_LOCAL, B_SETTLE_LIN,
    B_SETTLE_NONLIN, B_ROAD, B_PEDESTRIAN, B_RAIL_11_31, B_RAIL_16_17, B_VARIABLE, B_EXECUTION,
    B_TEMPERATURE, B_ACCIDENTAL, B_EARTHQUAKE
};

void set2(double *pair, double sup, double inf)
{
    pair[0] = sup;
    pair[1] = inf;
}

void set3(double *row, double a, double b, double c)
{
    row[0] = a;
    row[1] = b;
    row[2] = c;
}

// The i-th of the 53 bridge triples: road bridges, footbridges, railway bridges, factor a.
template <typename P>
auto triple(P *p, int i) -> decltype(&p->a_tracks[0])
{
    if (i < 14)
        return p->psi_road_bridge[i];
    if (i < 21)
        return p->psi_footbridge[i - 14];
    if (i < 52)
        return p->psi_rail_bridge[i - 21];
    return p->a_tracks;
}

bool differ(const double *x, const double *y, int n)
{
    for (int i = 0; i < n; ++i)
        if (std::fabs(x[i] - y[i]) > 0.0001)
            return true;
    return false;
}

}  // namespace

NAD_EC0_Parameters *Init_NAD_EC0(NAD_EC0_Parameters *p)
{
    if (!p)
        return nullptr;
    std::memset(p, 0, sizeof *p);
    p->version = 0;
    double(*b)[7][2] = p->gamma_F_building;
    set2(b[EC0_PERSISTENT][PERMANENT], 1.35, 1.0);
    set2(b[EC0_PERSISTENT][VARIABLE], 1.5, 0);
    set2(b[EC0_PERSISTENT][LIQUID], 1.35, 0);
    set2(b[EC0_PERSISTENT][RESTRAINT], 1.0, 0);
    set2(b[EC0_PERSISTENT][PRESTRESS], 1.0, 1.0);
    for (int s = EC0_ACCIDENTAL; s <= EC0_SERVICEABILITY; ++s) {
        set2(b[s][PERMANENT], 1.0, 1.0);
        set2(b[s][VARIABLE], 1.0, 0);
        set2(b[s][LIQUID], 1.0, 0);
        set2(b[s][RESTRAINT], 1.0, 0);
        set2(b[s][PRESTRESS], 1.0, 1.0);
    }
    set2(b[EC0_ACCIDENTAL][ACCIDENTAL_ACTION], 1.0, 1.0);
    set2(b[EC0_EARTHQUAKE][EARTHQUAKE_ACTION], 1.0, 1.0);

    // psi2E, the factor of the seismic combination, is psi2 ((6.12b) of EN 1990).
    static const double psi[12][4] = {
        {0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1.0, 0.9, 0.8, 0.8}, {0.7, 0.7, 0.6, 0.6},
        {0.7, 0.5, 0.3, 0.3}, {0, 0, 0, 0},         {0.5, 0.2, 0, 0},     {0.7, 0.5, 0.2, 0.2},
        {0.6, 0.2, 0, 0},     {0.6, 0.5, 0, 0},     {1.0, 1.0, 1.0, 1.0}, {0.8, 0.7, 0.5, 0.5}};
    std::memcpy(p->psi_building, psi, sizeof psi);

    double(*g)[15][2] = p->gamma_F_bridge;
    set2(g[EC0_PERSISTENT][B_PERMANENT], 1.35, 1.0);
    set2(g[EC0_PERSISTENT][B_PRESTRESS_LIN], 1.0, 1.0);
    // EN 1992-1-1 2.4.2.2: gamma_P,fav 1.0 (1), gamma_P,unfav 1.3 where an increase of the
    // prestress is unfavourable in a non-linear (stability) analysis (2), 1.2 for local effects (3).
    set2(g[EC0_PERSISTENT][B_PRESTRESS_NONLIN], 1.3, 1.0);
    set2(g[EC0_PERSISTENT][B_PRESTRESS_LOCAL], 1.2, 1.0);
    set2(g[EC0_PERSISTENT][B_SETTLE_LIN], 1.2, 0);
    set2(g[EC0_PERSISTENT][B_SETTLE_NONLIN], 1.35, 0);
    // EN 1990 A2 Table A2.4(B): 1.35 for road and pedestrian traffic, 1.45 for rail traffic,
    // 1.20 for the load groups 16, 17 and SW/2, 1.50 for every other variable action.
    set2(g[EC0_PERSISTENT][B_ROAD], 1.35, 0);
    set2(g[EC0_PERSISTENT][B_PEDESTRIAN], 1.35, 0);
    set2(g[EC0_PERSISTENT][B_RAIL_11_31], 1.45, 0);
    set2(g[EC0_PERSISTENT][B_RAIL_16_17], 1.2, 0);
    set2(g[EC0_PERSISTENT][B_VARIABLE], 1.5, 0);
    set2(g[EC0_PERSISTENT][B_EXECUTION], 1.5, 0);
    set2(g[EC0_PERSISTENT][B_TEMPERATURE], 1.5, 0);
    for (int s = EC0_ACCIDENTAL; s <= EC0_SERVICEABILITY; ++s) {
        for (int k = B_PERMANENT; k <= B_PRESTRESS_LOCAL; ++k)
            set2(g[s][k], 1.0, 1.0);
        for (int k = B_SETTLE_LIN; k <= B_TEMPERATURE; ++k)
            set2(g[s][k], 1.0, 0);
    }
    // The accidental and the seismic action enter their own situations with 1.0 (EN 1990 A2
    // Table A2.5, as (6.11b) and (6.12b) for buildings).
    set2(g[EC0_ACCIDENTAL][B_ACCIDENTAL], 1.0, 1.0);
    set2(g[EC0_EARTHQUAKE][B_EARTHQUAKE], 1.0, 1.0);

    double(*r)[3] = p->psi_road_bridge;
    set3(r[0], 0.75, 0.75, 0);   // gr1a tandem system
    set3(r[1], 0.4, 0.4, 0);     // gr1a distributed load
    set3(r[2], 0.4, 0.4, 0);     // gr1a footway and cycle track
    set3(r[3], 0, 0.75, 0);      // gr1b single axle
    set3(r[5], 0, 0, 0);         // gr3 pedestrian loads
    set3(r[6], 0, 0.75, 0);      // gr4 crowd loading (LM4)
    set3(r[8], 0.6, 0.2, 0);     // wind F_Wk, persistent design situations
    set3(r[9], 0.8, 0, 0);       // wind F_Wk, execution
    set3(r[10], 1.0, 0, 0);      // wind F*_W
    set3(r[11], 0.6, 0.6, 0.5);  // thermal actions T_k
    set3(r[12], 0.8, 0, 0);      // snow during construction
    set3(r[13], 1.0, 0, 1.0);    // construction loads

    double(*f)[3] = p->psi_footbridge;
    set3(f[0], 0.4, 0.4, 0);     // gr1
    set3(f[3], 0.3, 0.2, 0);     // F_wk
    set3(f[4], 0.6, 0.6, 0.5);   // T_k
    set3(f[5], 0.8, 0, 0);       // Q_Sn,k
    set3(f[6], 1.0, 0, 1.0);     // Q_c

    double(*t)[3] = p->psi_rail_bridge;
    set3(t[0], 0.8, -0.1, 0);    // LM 71
    set3(t[1], 0.8, -0.1, 0);    // SW/0
    set3(t[2], 0, 1.0, 0);       // SW/2
    set3(t[3], 1.0, 0, 0);       // unloaded train
    set3(t[4], 1.0, 1.0, 0);     // HSLM
    set3(t[5], 1.0, 0.8, 0);     // lateral impact
    set3(t[6], 0.8, 0.5, 0);     // loads on service walkways
    set3(t[7], 1.0, 1.0, 0);     // operating load train
    set3(t[8], 0.8, -0.2, 0);    // horizontal earth pressure from traffic
    set3(t[9], 0.8, 0.5, 0);     // aerodynamic actions
    for (int i = 10; i <= 16; ++i)
        set3(t[i], 0.8, 0.8, 0);  // gr11 .. gr17
    for (int i = 17; i <= 22; ++i)
        set3(t[i], 0.8, 0.7, 0);  // gr21 .. gr27
    set3(t[23], 0.8, 0.6, 0);    // gr31
    set3(t[24], 0.8, 0.5, 0);    // aerodynamic actions
    set3(t[25], 0.8, 0.5, 0);    // maintenance of service walkways
    set3(t[26], 0.75, 0.5, 0);   // F_wk
    set3(t[27], 1.0, 0, 0);      // F_W**
    set3(t[28], 0.6, 0.6, 0.5);  // T_k
    set3(t[29], 0.8, 0, 0);      // Q_Sn,k
    set3(t[30], 1.0, 0, 1.0);    // Q_c

    set3(p->a_tracks, 0.8, 0.7, 0.6);
    return p;
}

NAD_EC0_Parameters *Init_NAD_EC0_National(NAD_EC0_Parameters *p)
{
    if (!Init_NAD_EC0(p))
        return p;
    // DIN EN 1990/NA:2010-12, Tables NA.A.1.1 and NA.A.1.2(B), equal to the recommended values;
    // the bridge tables of EN 1990 Annex A2 are kept. psi2E of snow (0.5 up to and above 1000 m)
    // is the value the German set has always held; no public source of it was at hand.
    p->psi_building[6][3] = 0.5;
    p->psi_building[7][3] = 0.5;
    return p;
}

void Write_NAD_EC0(FILE *fp, const NAD_EC0_Parameters *p)
{
    if (!fp || !p)
        return;
    // Two decimals where they read back as the value the sheet accepted, else the digits that
    // do (a psi of 0.125 stays 0.125).
    const auto put = [fp](const double *values, int n, const char *end) {
        std::string line;
        for (int i = 0; i < n; ++i)
            line += " " + Real_Text_Exact_Format(values[i], "%.2f");
        return std::fprintf(fp, "%s%s", line.c_str(), end) >= 0;
    };
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 7; ++k)
            if (!put(p->gamma_F_building[s][k], 2, "\n"))
                return;
    for (int c = 0; c < 12; ++c)
        if (!put(p->psi_building[c], 3, "\n"))
            return;
    if (std::fprintf(fp, " %d\n", NAD_EC0_VERSION) < 0)
        return;
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 15; ++k)
            if (!put(p->gamma_F_bridge[s][k], 2, "\n"))
                return;
    // Road, foot and railway bridges and the factor a stand one after another: 53 triples.
    for (int i = 0; i < 53; ++i)
        if (!put(triple(p, i), 3, "\n"))
            return;
    for (int c = 0; c < 12; ++c)
        if (!put(&p->psi_building[c][3], 1, ""))
            return;
}

namespace {

// A block of data version 2 ends after the psi factors of buildings, without a version number:
// what follows is the next tag or the end of the file. Anything else is a value that is no number.
bool version_2_ends_here(FILE *fp)
{
    int c;
    while ((c = std::fgetc(fp)) == ' ' || c == '\t' || c == '\r' || c == '\n') {
    }
    if (c != EOF)
        std::ungetc(c, fp);
    return c == EOF || c == '#';
}

}  // namespace

int Read_NAD_EC0(FILE *fp, NAD_EC0_Parameters *p, int mode)
{
    if (!fp || !p)
        return 0;
    int header_version = 1;
    if (mode == 0 &&
        Seek_NAD_Block_Header(fp, " Lastfaktoren", "#NAD", &header_version) != NAD_SEEK_FOUND) {
        if (NAD_Trace)
            std::printf(" EC0:            (failed)\n");
        return 0;
    }
    for (int k = 0; k < 7; ++k)
        if (!nadio::read_doubles(fp, p->gamma_F_building[EC0_PERSISTENT][k], 2))
            return 0;
    if (header_version > 0)
        for (int s = 1; s < 4; ++s)
            for (int k = 0; k < 7; ++k)
                if (!nadio::read_doubles(fp, p->gamma_F_building[s][k], 2))
                    return 0;
    for (int c = 0; c < 12; ++c)
        if (!nadio::read_doubles(fp, p->psi_building[c], 3))
            return 0;
    p->version = 2;
    int v;
    if (!nadio::read_int(fp, &v))
        return version_2_ends_here(fp) ? 1 : 0;
    p->version = v;
    if (NAD_Trace)
        std::printf(" EC0: version=%2d  (ok)\n", v);
    if (v > 3) {
        for (int s = 0; s < 4; ++s)
            for (int k = 0; k < 15; ++k)
                if (!nadio::read_doubles(fp, p->gamma_F_bridge[s][k], 2))
                    return 0;
    } else {
        // Older blocks carry 14 bridge action kinds, without pedestrian traffic.
        for (int s = 0; s < 4; ++s) {
            for (int k = B_PERMANENT; k <= B_ROAD; ++k)
                if (!nadio::read_doubles(fp, p->gamma_F_bridge[s][k], 2))
                    return 0;
            for (int k = B_RAIL_11_31; k <= B_EARTHQUAKE; ++k)
                if (!nadio::read_doubles(fp, p->gamma_F_bridge[s][k], 2))
                    return 0;
            p->gamma_F_bridge[s][B_PEDESTRIAN][0] = p->gamma_F_bridge[s][B_ROAD][0];
            p->gamma_F_bridge[s][B_PEDESTRIAN][1] = p->gamma_F_bridge[s][B_ROAD][1];
        }
    }
    for (int i = 0; i < 53; ++i)
        if (!nadio::read_doubles(fp, triple(p, i), 3))
            return 0;
    if (v < 5)
        return 1;
    for (int c = 0; c < 12; ++c)
        if (!nadio::read_double(fp, &p->psi_building[c][3]))
            return 0;
    return 1;
}

int Compare_NAD_EC0(const NAD_EC0_Parameters *a, const NAD_EC0_Parameters *b)
{
    if (!a || !b)
        return a != b;
    bool d = differ(&a->gamma_F_building[0][0][0], &b->gamma_F_building[0][0][0], 56) ||
             differ(&a->psi_building[0][0], &b->psi_building[0][0], 48) ||
             differ(&a->gamma_F_bridge[0][0][0], &b->gamma_F_bridge[0][0][0], 120);
    for (int i = 0; !d && i < 53; ++i)
        d = differ(triple(a, i), triple(b, i), 3);
    return d ? 1 : 0;
}

void Copy_NAD_EC0(NAD_EC0_Parameters *dst, const NAD_EC0_Parameters *src)
{
    if (!dst || !src || dst == src)
        return;
    int version = dst->version;
    std::memcpy(dst, src, sizeof *dst);
    dst->version = version;
}
