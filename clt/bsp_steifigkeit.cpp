// Stiffness of a layered plate for one load-bearing direction.

#include "clt/bsp.h"
#include "clt/bsp_intern.h"
#include "clt/bsp_material.h"

#include <cmath>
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
        if (typ->schicht[i].richtung == richtung)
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
        if (s.richtung != richtung)
            continue;
        const double t = s.dicke / 1000.0, z = lage[i] / 1000.0;
        EI += s.E * (t * t * t / 12.0 + t * z * z);
    }
    return EI;
}

// Effective bending stiffness of a single span with the shear compliance of the layers (gamma
// method in the form of the shear-analogy solution for a sinusoidal load):
//   EI_eff = B + gamma * A,  gamma = 1 / (1 + pi^2 * A * S / (e^2 * l^2))
// with B the layers' own bending stiffness, A their Steiner part, S the shear compliance
// sum(w * t / G') between the centres of the outermost layers of the direction and e the distance
// of those centres; all lengths in m (the span arrives in mm). Layers across the direction that
// lie outside its outermost layers are no part of its section (EN 1995-1-1 Annex B).
double BSP_EI_eff(const BSP_Typ *typ, int richtung, double l_mm)
{
    return BSP_EI_eff_Teile(typ, richtung, l_mm).EI_eff;
}

// The parts of the same: gamma = 1 / (1 + pi^2 * A / (GA_s * l^2)) with GA_s = e^2 / S; each layer
// of the direction a group of its own, rigid in its own shear (B_eff = B).
BSP_EI_eff_Anteile BSP_EI_eff_Teile(const BSP_Typ *typ, int richtung, double l_mm)
{
    BSP_EI_eff_Anteile teile{};
    const int n = BSP_n(typ);
    if (n <= 2)
        return teile;
    double lage[BSP_MAX_SCHICHTEN];
    BSP_Lagen(typ, richtung, lage);
    double B = 0.0, A = 0.0;
    int erste = -1, letzte = -1;
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        if (s.richtung != richtung)
            continue;
        if (erste < 0)
            erste = i;
        letzte = i;
        ++teile.gruppen;
        const double t = s.dicke / 1000.0, z = lage[i] / 1000.0;
        B += s.E * t * t * t / 12.0;
        A += s.E * t * z * z;
    }
    teile.B = teile.B_eff = teile.EI_eff = B;
    teile.A = A;
    if (erste < 0 || erste == letzte)
        return teile;
    auto t_m = [typ](int i) { return typ->schicht[i].dicke / 1000.0; };
    double S = 0.0, e = 0.0;
    for (int i = erste; i <= letzte; ++i) {
        const double w = (i == erste || i == letzte) ? 0.5 : 1.0;
        S += w * t_m(i) / BSP_G_Strich(typ, i, richtung);
        e += w * t_m(i);
    }
    if (e < 0.00001)
        return teile;
    teile.GA_s = S > 0.0 ? e * e / S : 0.0;
    const double l = l_mm / 1000.0;
    // No Steiner part, or no span: nothing to reduce (the limit of gamma * A is 0).
    if (A == 0.0 || l == 0.0)
        return teile;
    teile.gamma = 1.0 / (1.0 + PI * PI * A * S / (e * e * l * l));
    teile.EI_eff = B + teile.gamma * A;
    return teile;
}

double BSP_GA_eff(const BSP_Typ *typ, int richtung)
{
    if (!typ)
        return 0.0;
    const int n = BSP_n(typ);
    if (n == 0)
        return std::numeric_limits<double>::infinity();
    double a = 0.0, S = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = typ->schicht[i].dicke / 1000.0;
        const bool aussen = (i == 0 || i == n - 1);
        a += aussen ? t / 2.0 : t;
        S += (aussen ? 0.5 : 1.0) * t / BSP_G_Strich(typ, i, richtung);
    }
    if (n == 1)
        a = typ->schicht[0].dicke / 1000.0;
    return a * a / S;
}

double BSP_GI_Torsion(const BSP_Typ *typ)
{
    const int n = BSP_n(typ);
    double GI = 0.0;
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        GI += s.G * (s.dicke * s.dicke * s.dicke / 6.0 + 2.0 * s.dicke * s.z * s.z);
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
