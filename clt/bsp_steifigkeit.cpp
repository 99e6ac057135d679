// Stiffness of a layered plate for one load-bearing direction.

#include "clt/bsp.h"
#include "clt/bsp_intern.h"
#include "clt/bsp_material.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
const double PI = 3.14159265358979323846;
}

double BSP_I_Richtung(const BSP_Typ *typ, int richtung)
{
    const int n = BSP_n(typ);
    if (n == 0)
        return 0.0;
    double lage[BSP_MAX_SCHICHTEN];
    BSP_Lagen(typ, richtung, lage);
    double I = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = typ->schicht[i].dicke;
        if (typ->schicht[i].richtung == richtung && t > 0.0)
            I += t * t * t / 12.0 + t * lage[i] * lage[i];
    }
    return I;
}

double BSP_EI_Richtung(const BSP_Typ *typ, int richtung)
{
    const int n = BSP_n(typ);
    if (n == 0)
        return 0.0;
    double lage[BSP_MAX_SCHICHTEN];
    BSP_Lagen(typ, richtung, lage);
    double EI = 0.0;
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        // A layer of no thickness carries nothing (and has no position where its direction
        // has no other layer).
        if (s.richtung != richtung || !(s.dicke > 0.0))
            continue;
        const double t = s.dicke / 1000.0, z = lage[i] / 1000.0;
        EI += s.E * (t * t * t / 12.0 + t * z * z);
    }
    return EI;
}

namespace {

// Layers of one direction glued on each other act as one board: a group is a run of adjacent
// layers of the direction (layers of no thickness are no layer and part no run). Positions in m
// from the neutral axis of the direction, moduli in kN/m2.
struct Gruppe {
    int erste = 0, letzte = 0;  // layer indices of the run
    double EA = 0.0;            // sum of E t
    double z = 0.0;             // centre of E t (the group's own axis)
    double B = 0.0;             // own bending stiffness about that axis
};

int gruppen_bilden(const BSP_Typ *typ, int richtung, const double *lage, Gruppe *g)
{
    const int n = BSP_n(typ);
    int m = 0;
    bool offen = false;
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        if (!(s.dicke > 0.0))
            continue;
        if (s.richtung != richtung) {
            offen = false;
            continue;
        }
        if (!offen) {
            g[m] = Gruppe{};
            g[m].erste = i;
            ++m;
            offen = true;
        }
        Gruppe &k = g[m - 1];
        const double t = s.dicke / 1000.0, z = lage[i] / 1000.0;
        k.letzte = i;
        k.EA += s.E * t;
        k.z += s.E * t * z;
        k.B += s.E * (t * t * t / 12.0 + t * z * z);
    }
    for (int k = 0; k < m; ++k) {
        g[k].z = g[k].EA > 0.0 ? g[k].z / g[k].EA : 0.0;
        g[k].B -= g[k].EA * g[k].z * g[k].z;  // parallel axes: own part about the group's centre
        if (g[k].B < 0.0)
            g[k].B = 0.0;
    }
    return m;
}

// Shear compliance sum(t / G') [m/(kN/m2)] of the material between the levels z_oben and
// z_unten (m from the axis of the direction, z_oben >= z_unten).
double nachgiebigkeit(const BSP_Typ *typ, int richtung, const double *lage, double z_oben,
                      double z_unten)
{
    double S = 0.0;
    for (int i = 0; i < BSP_n(typ); ++i) {
        const double t = typ->schicht[i].dicke / 1000.0;
        if (!(t > 0.0))
            continue;
        const double oben = lage[i] / 1000.0 + t / 2.0, unten = lage[i] / 1000.0 - t / 2.0;
        const double anteil = std::min(oben, z_oben) - std::max(unten, z_unten);
        if (anteil > 0.0)
            S += anteil / BSP_G_Strich(typ, i, richtung);
    }
    return S;
}

// Shear stiffness of the groups' Steiner part, A^2 / sum(s_k^2 C_k): s_k the E-weighted static
// moment of the groups above the joint k (each group's EA at its centre), C_k the compliance
// between the centres of groups k and k+1. For two groups, and for any build-up symmetric about
// its axis, this is the lever squared over the compliance between the outer groups' centres,
// e^2/S, of the shear analogy and of EN 1995-1-1 Annex B; it vanishes smoothly with an outer
// group that thins to nothing (its moment does). Returns 0 when there is no Steiner part.
double steiner_schubsteifigkeit(const BSP_Typ *typ, int richtung, const double *lage,
                                const Gruppe *g, int m, double *A_aus)
{
    double A = 0.0;
    for (int k = 0; k < m; ++k)
        A += g[k].EA * g[k].z * g[k].z;
    *A_aus = A;
    double J = 0.0, s = 0.0;
    for (int k = 0; k + 1 < m; ++k) {
        s += g[k].EA * g[k].z;
        J += s * s * nachgiebigkeit(typ, richtung, lage, g[k].z, g[k + 1].z);
    }
    if (!(A > 0.0) || !(J > 0.0))
        return 0.0;
    return A * A / J;
}

// kappa G A of the direction [kN/m], from the shear correction factor of the section and the
// sum of G' t over all layers.
double kappa_GA(const BSP_Typ *typ, int richtung)
{
    const double kappa = BSP_kappa_Richtung(typ, richtung);
    return kappa * BSP_GA_Summe(typ, richtung) / 1000.0;
}

// kappa G A [kN/m] of one group on its own (its boards with their own moduli, about its own axis).
double gruppe_kappa_GA(const BSP_Typ *typ, int richtung, const Gruppe &g)
{
    BSP_Typ teil;
    std::memset(&teil, 0, sizeof teil);
    teil.G_R = typ->G_R;
    for (int i = g.erste; i <= g.letzte; ++i)
        if (typ->schicht[i].dicke > 0.0)
            teil.schicht[teil.anzahl++] = typ->schicht[i];
    BSP_Schwerachsen(&teil);
    return kappa_GA(&teil, richtung);
}

// A group's own bending stiffness as a Timoshenko beam under the half-wave of span l [m].
double eigenanteil(const BSP_Typ *typ, int richtung, const Gruppe &g, double l)
{
    const double kGA = gruppe_kappa_GA(typ, richtung, g);
    if (!(g.B > 0.0) || !(kGA > 0.0))
        return g.B;
    return g.B / (1.0 + PI * PI * g.B / (kGA * l * l));
}

}  // namespace

// Effective bending stiffness of a single span under its first half-wave with the shear
// compliance of the layers, as two beams side by side (the shear analogy):
//   EI_eff = sum B_g,eff + gamma * A,  gamma = 1 / (1 + pi^2 * A / (GA_s * l^2)),
// A the Steiner part of the groups (runs of glued layers of the direction) with its shear
// stiffness GA_s (above), B_g each group's own stiffness, which bends as a Timoshenko beam with
// the group's own kappa G A: B_g / (1 + pi^2 B_g / (kappa G A l^2)). One group (one layer, two
// layers, layers of one direction only) is thus a Timoshenko beam; the boards' own shear takes
// from the gamma method's B a part below 0.1 % of EI for common build-ups, and keeps the result
// continuous where a group thins to nothing. All lengths in m (the span arrives in mm); layers
// across the direction outside its outer groups are no part of its section (EN 1995-1-1
// Annex B). Without a span (l = 0) nothing is reduced and no Steiner part acts: sum B_g.
BSP_EI_eff_Anteile BSP_EI_eff_Teile(const BSP_Typ *typ, int richtung, double l_mm)
{
    BSP_EI_eff_Anteile t{};
    if (BSP_n(typ) == 0)
        return t;
    double lage[BSP_MAX_SCHICHTEN];
    BSP_Lagen(typ, richtung, lage);
    Gruppe g[BSP_MAX_SCHICHTEN];
    const int m = gruppen_bilden(typ, richtung, lage, g);
    const double l = l_mm / 1000.0;
    t.gruppen = m;
    for (int k = 0; k < m; ++k) {
        t.B += g[k].B;
        t.B_eff += l == 0.0 ? g[k].B : eigenanteil(typ, richtung, g[k], l);
    }
    t.GA_s = steiner_schubsteifigkeit(typ, richtung, lage, g, m, &t.A);
    // No Steiner part, or no span: nothing to add (the limit of gamma * A is 0).
    if (t.A > 0.0 && t.GA_s > 0.0 && l != 0.0)
        t.gamma = 1.0 / (1.0 + PI * PI * t.A / (t.GA_s * l * l));
    t.EI_eff = t.B_eff + t.gamma * t.A;
    return t;
}

double BSP_EI_eff(const BSP_Typ *typ, int richtung, double l_mm)
{
    return BSP_EI_eff_Teile(typ, richtung, l_mm).EI_eff;
}

// Shear stiffness of the direction [kN/m per m]: that of the Steiner part between the groups of
// the direction (e^2/S of the shear analogy), or kappa G A of a section with one group.
double BSP_GA_eff(const BSP_Typ *typ, int richtung)
{
    if (!typ)
        return 0.0;
    const int n = BSP_n(typ);
    if (n == 0)
        return std::numeric_limits<double>::infinity();
    double lage[BSP_MAX_SCHICHTEN];
    BSP_Lagen(typ, richtung, lage);
    Gruppe g[BSP_MAX_SCHICHTEN];
    const int m = gruppen_bilden(typ, richtung, lage, g);
    if (m == 0)
        return 0.0;
    if (m == 1)
        return kappa_GA(typ, richtung);
    double A = 0.0;
    return steiner_schubsteifigkeit(typ, richtung, lage, g, m, &A);
}

// Twisting stiffness: every layer about the mid-plane of the plate (twisting has no neutral axis
// of a direction), G (t^3/6 + 2 t z^2) with t and z in mm.
double BSP_GI_Torsion(const BSP_Typ *typ)
{
    const int n = BSP_n(typ);
    double D = 0.0;
    for (int i = 0; i < n; ++i)
        D += typ->schicht[i].dicke;
    double GI = 0.0, c = 0.0;
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        const double z = D / 2.0 - (c + s.dicke / 2.0);
        GI += s.G * (s.dicke * s.dicke * s.dicke / 6.0 + 2.0 * s.dicke * z * z);
        c += s.dicke;
    }
    return GI;
}

double BSP_E_Mittel(const BSP_Typ *typ, int richtung)
{
    if (!typ)
        return 0.0;
    const int n = BSP_n(typ);
    double tE = 0.0, tsum = 0.0;
    bool gefunden = false;
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        if (s.richtung != richtung)
            continue;
        gefunden = true;
        double E = 0.0;
        BSP_Mat_Steifigkeiten(s.material, s.guete, 6, s.dicke, &E, nullptr);
        tE += s.dicke * E;
        tsum += s.dicke;
    }
    if (!gefunden)
        return -1.0;
    return tE / tsum;
}
