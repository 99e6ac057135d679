// Section means and stiffness values of a layered plate for one direction.

#include "clt/bsp.h"
#include "clt/bsp_intern.h"
#include "clt/bsp_material.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double PI = 3.14159265358979323846;

// Thickness-weighted mean of a characteristic strength of the layers of the direction, taken
// afresh from the grade tables (output 1 = f_t,0, 2 = f_c,0).
double festigkeit_mittel(const BSP_Typ *typ, int richtung, int modus, int ausgabe)
{
    const int n = BSP_n(typ);
    double tf = 0.0, tsum = 0.0;
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        if (s.richtung != richtung)
            continue;
        double ft = 0.0, fc = 0.0;
        BSP_Mat_Festigkeiten(s.material, s.guete, modus, 6, 1.0, 1.0, nullptr, &ft, &fc, nullptr,
                             nullptr);
        tf += s.dicke * (ausgabe == 1 ? ft : fc);
        tsum += s.dicke;
    }
    return tsum != 0.0 ? tf / tsum : NaN;
}

double g_strich_mittel(const BSP_Typ *typ, int richtung)
{
    const int n = BSP_n(typ);
    double tg = 0.0, tsum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = typ->schicht[i].dicke / 1000.0;
        tg += t * BSP_G_Strich(typ, i, richtung);
        tsum += t;
    }
    return tg / tsum;
}

double g_mittel(const BSP_Typ *typ)
{
    const int n = BSP_n(typ);
    double tg = 0.0, tsum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = typ->schicht[i].dicke / 1000.0;
        tg += t * typ->schicht[i].G;
        tsum += t;
    }
    return n > 0 ? tg / tsum : NaN;
}

} // namespace

double BSP_fc0_Mittel(const BSP_Typ *typ, int richtung, int modus)
{
    return festigkeit_mittel(typ, richtung, modus, 2);
}

double BSP_ft0_Mittel(const BSP_Typ *typ, int richtung, int modus)
{
    return festigkeit_mittel(typ, richtung, modus, 1);
}

double BSP_E_Mittel_Kreuz(const BSP_Typ *typ, int richtung)
{
    const int n = BSP_n(typ);
    double tE = 0.0, tsum = 0.0;
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        const bool laengs = s.richtung == richtung;
        if (!laengs && !typ->schmalseiten_verleimt)
            continue;
        double E = 0.0;
        BSP_Mat_Steifigkeiten(s.material, s.guete, laengs ? 6 : 7, s.dicke, &E, nullptr);
        tE += s.dicke * E;
        tsum += s.dicke;
    }
    return tsum != 0.0 ? tE / tsum : NaN;
}

double BSP_G_Mittel_Scheibe(const BSP_Typ *typ, int richtung)
{
    if (!typ)
        return NaN;
    const double g = g_strich_mittel(typ, richtung);
    return typ->schmalseiten_verleimt ? g : 0.25 * g;
}

double BSP_G_Mittel_Richtung(const BSP_Typ *typ, int richtung)
{
    return g_strich_mittel(typ, richtung);
}

double BSP_G_Mittel(const BSP_Typ *typ)
{
    return g_mittel(typ);
}

double BSP_G_Mittel_Alle(const BSP_Typ *typ)
{
    if (!typ)
        return NaN;
    const double g = g_mittel(typ);
    return typ->schmalseiten_verleimt ? g : 0.25 * g;
}

double BSP_G_Mittel_Zehntel(const BSP_Typ *typ, int richtung)
{
    const int n = BSP_n(typ);
    if (n == 0)
        return NaN;
    double tg = 0.0, tsum = 0.0;
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        const double t = s.dicke / 1000.0;
        tg += t * (s.richtung == richtung ? s.G : s.G / 10.0);
        tsum += t;
    }
    return tg / tsum;
}

double BSP_E_Mittel_I(const BSP_Typ *typ, int richtung)
{
    if (!typ)
        return 0.0;
    const int n = BSP_n(typ);
    if (n < 1)
        return -1.0;
    double lage[BSP_MAX_SCHICHTEN];
    BSP_Lagen(typ, richtung, lage);
    double EI = 0.0, I = 0.0;
    bool gefunden = false;
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        const double t = std::fabs(s.dicke);
        const double Ii = t * s.dicke * s.dicke / 12.0 + t * lage[i] * lage[i];
        I += Ii;
        if (s.richtung == richtung) {
            gefunden = true;
            double E = 0.0;
            BSP_Mat_Steifigkeiten(s.material, s.guete, 6, s.dicke, &E, nullptr);
            EI += E * Ii;
        }
    }
    if (!gefunden)
        return -1.0;
    if (!(I > 0.00001))
        return 0.0;
    return EI / I;
}

double BSP_I_ideell(const BSP_Typ *typ, int richtung)
{
    const int n = BSP_n(typ);
    if (n == 0)
        return 0.0;
    double lage[BSP_MAX_SCHICHTEN];
    BSP_Lagen(typ, richtung, lage);
    double I = 0.0, E1 = 0.0;
    bool erste = true;
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        if (s.richtung != richtung)
            continue;
        if (erste) {
            E1 = s.E;
            erste = false;
        }
        const double t = s.dicke / 1000.0, z = lage[i] / 1000.0;
        I += (s.E / E1) * (t * t * t / 12.0 + t * z * z);
    }
    return I;
}

double BSP_GA_Summe(const BSP_Typ *typ, int richtung)
{
    const int n = BSP_n(typ);
    double GA = 0.0;
    for (int i = 0; i < n; ++i)
        GA += BSP_G_Strich(typ, i, richtung) * typ->schicht[i].dicke;
    return GA;
}

double BSP_EA_Richtung(const BSP_Typ *typ, int richtung)
{
    const int n = BSP_n(typ);
    double EA = 0.0;
    for (int i = 0; i < n; ++i)
        if (typ->schicht[i].richtung == richtung)
            EA += typ->schicht[i].E * typ->schicht[i].dicke;
    return EA;
}

double BSP_Dicke_mal_500(const BSP_Typ *typ)
{
    const int n = BSP_n(typ);
    double T = 0.0;
    for (int i = 0; i < n; ++i)
        T += typ->schicht[i].dicke;
    return 500.0 * T;
}

double BSP_Faktor_Schubverformung(const BSP_Typ *typ, int richtung, double l_mm)
{
    const int n = BSP_n(typ);
    // A span that is no positive length has no half-wave to reduce.
    if (n == 0 || !std::isfinite(l_mm) || !(l_mm > 0.0))
        return NaN;
    double lage[BSP_MAX_SCHICHTEN];
    BSP_Lagen(typ, richtung, lage);
    double EI = 0.0;
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        if (s.richtung == richtung)
            EI += s.E * s.dicke * lage[i] * lage[i] + s.E * s.dicke * s.dicke * s.dicke / 12.0;
    }
    const double GA = BSP_GA_Summe(typ, richtung);
    const double kappa = richtung == 0 ? typ->kappa_x : typ->kappa_y;
    return std::sqrt(1.0 + PI * PI * EI / (l_mm * l_mm * kappa * GA));
}

double BSP_Fugen_Dicke(const BSP_Typ *typ, double *groesste)
{
    const int n = BSP_n(typ);
    double B[BSP_MAX_SCHICHTEN];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        if (m > 0 && typ->schicht[i].richtung == typ->schicht[i - 1].richtung)
            B[m - 1] += typ->schicht[i].dicke;
        else
            B[m++] = typ->schicht[i].dicke;
    }
    double summe = 0.0, max_A = 0.0;
    if (n > 1 && m > 1) {
        for (int i = 0; i <= m - 2; ++i) {
            double A;
            if (i == 0)
                A = std::min(2.0 * B[0], B[1]);
            else if (i == m - 2)
                A = std::min(B[m - 2], 2.0 * B[m - 1]);
            else
                A = std::min(B[i], B[i + 1]);
            summe += A;
            max_A = std::max(max_A, A);
        }
    }
    if (groesste)
        *groesste = max_A;
    return summe;
}
