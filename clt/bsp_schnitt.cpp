// Derivation of a build-up: neutral axes, layer positions, static moments, shear correction
// factors and layer design values.

#include "clt/bsp.h"
#include "clt/bsp_intern.h"
#include "clt/bsp_material.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// A value that the inputs cannot give as a finite number is not computed (NaN), never infinite.
double nur_endlich(double x) { return std::isfinite(x) ? x : NaN; }

// Depth of the centre of layer i below the face of layer 0 [mm].
double mitte_unter_oberkante(const BSP_Typ *typ, int i)
{
    double c = 0.0;
    for (int k = 0; k < i; ++k)
        c += typ->schicht[k].dicke;
    return c + typ->schicht[i].dicke / 2.0;
}

// E-weighted static moments about the positions lage[], running from the face of layer 0; the
// three values of each layer go to far edge, centre and near edge.
void statische_momente(BSP_Typ *typ, int richtung, const double *lage, bool quer)
{
    const int n = BSP_n(typ);
    double R = 0.0;
    for (int i = 0; i < n; ++i) {
        BSP_Schicht &s = typ->schicht[i];
        const double E = s.richtung == richtung ? s.E / 1000.0 : 0.0;
        const double t = s.dicke / 1000.0;
        const double z = lage[i] / 1000.0;
        const double oben = R;
        // Cross layers carry the moment through unchanged, even where no axis exists for them.
        const double mitte = E != 0.0 ? R - E * (t / 2.0) * (z + t / 4.0) : R;
        if (E != 0.0)
            R = R - E * t * z;
        if (quer) {
            s.S6 = oben;
            s.S5 = mitte;
            s.S4 = R;
        } else {
            s.S3 = oben;
            s.S2 = mitte;
            s.S1 = R;
        }
    }
}

// Rolling shear strength of the manufacturer rule of block 2 for a layer thickness [mm].
double fR_schichtdicke(double t)
{
    if (t < 20.0)
        return 1.1;
    if (t > 40.0)
        return 1.0;
    return 1.1 - (t - 20.0) * 0.1 / 20.0;
}

} // namespace

int BSP_n(const BSP_Typ *typ)
{
    if (!typ)
        return 0;
    return std::clamp(typ->anzahl, 0, static_cast<int>(BSP_MAX_SCHICHTEN));
}

void BSP_Lagen(const BSP_Typ *typ, int richtung, double lage[BSP_MAX_SCHICHTEN])
{
    const int n = BSP_n(typ);
    double c = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = typ->schicht[i].dicke;
        // Each direction bends about its own neutral axis. Direction x takes its axis too, not
        // the stored z, which a residual section may measure from the y axis.
        lage[i] = (richtung == 1 ? typ->z_y : typ->z_x) - (c + t / 2.0);
        c += t;
    }
}

double BSP_Schicht_Lage(const BSP_Typ *typ, int i, int richtung)
{
    if (!typ || i < 0 || i >= BSP_n(typ))
        return NaN;
    return (richtung == 1 ? typ->z_y : typ->z_x) - mitte_unter_oberkante(typ, i);
}

int BSP_Schicht_ohne_Dicke(const BSP_Typ *typ)
{
    for (int i = 0; i < BSP_n(typ); ++i)
        if (!(typ->schicht[i].dicke > 0.0) || !std::isfinite(typ->schicht[i].dicke))
            return i;
    return -1;
}

double BSP_G_Strich(const BSP_Typ *typ, int i, int richtung)
{
    if (!typ || i < 0 || i >= BSP_n(typ))
        return NaN;
    const BSP_Schicht &s = typ->schicht[i];
    if (s.richtung == richtung)
        return s.G;
    return typ->G_R > 0.01 ? typ->G_R : s.G / 10.0;
}

void BSP_Schwerachsen(BSP_Typ *typ)
{
    const int n = BSP_n(typ);
    if (std::fabs(typ->dicke) < 1.0) {
        double T = 0.0;
        for (int i = 0; i < n; ++i)
            T += typ->schicht[i].dicke;
        typ->dicke = T;
    }
    if (n == 0) {
        typ->z_x = NaN;
        typ->z_y = NaN;
        return;
    }
    double Etc[2] = {0.0, 0.0}, Et[2] = {0.0, 0.0};
    double c = 0.0;
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        const double mitte = c + s.dicke / 2.0;
        if (s.richtung == 0 || s.richtung == 1) {
            Etc[s.richtung] += s.E * s.dicke * mitte;
            Et[s.richtung] += s.E * s.dicke;
        }
        c += s.dicke;
    }
    // A direction without layers divides 0 by 0 and stays NaN.
    typ->z_x = Et[0] != 0.0 ? Etc[0] / Et[0] : NaN;
    typ->z_y = Et[1] != 0.0 ? Etc[1] / Et[1] : NaN;
    c = 0.0;
    for (int i = 0; i < n; ++i) {
        BSP_Schicht &s = typ->schicht[i];
        s.z = typ->z_x - (c + s.dicke / 2.0);
        c += s.dicke;
    }
}

void BSP_Statische_Momente_x(BSP_Typ *typ)
{
    double lage[BSP_MAX_SCHICHTEN];
    BSP_Lagen(typ, 0, lage);
    statische_momente(typ, 0, lage, false);
}

void BSP_Statische_Momente_y(BSP_Typ *typ)
{
    double lage[BSP_MAX_SCHICHTEN];
    BSP_Lagen(typ, 1, lage);
    statische_momente(typ, 1, lage, true);
}

void BSP_Statische_Momente_quer(BSP_Typ *typ)
{
    BSP_Statische_Momente_y(typ);
}

void BSP_Statische_Momente(BSP_Typ *typ, int richtung)
{
    if (!typ)
        return;
    if (richtung == 0)
        BSP_Statische_Momente_x(typ);
    else if (richtung == 1)
        BSP_Statische_Momente_y(typ);
}

double BSP_Integral_S2_Rand(double E, double d, double e)
{
    return nur_endlich((3.0 * std::pow(d, 5) - 10.0 * d * d * d * e * e + 15.0 * d * std::pow(e, 4)
            - 8.0 * std::pow(e, 5))
           * E * E * 1.0e6 / 60.0);
}

double BSP_Integral_S2(double E, double S0, double d, double e)
{
    return nur_endlich(BSP_Integral_S2_Rand(E, d, e)
           + (20.0 * d * d * d - 60.0 * d * e * e + 40.0 * e * e * e) * E * S0 * 1000.0 / 60.0
           + S0 * S0 * (d - e));
}

// Energy method: kappa = EI^2 / (GA * integral of S(z)^2 / G' over the depth), S the static moment
// of the E-weighted section above z, each layer with its own modulus, so that S closes to 0 at
// both faces; GA the sum of G' t over all layers. Over a layer S is a quadratic in z, S^2 a
// quartic: three Gauss points integrate it exactly. Lengths in mm, moduli in kN/m2.
double BSP_kappa_Richtung(const BSP_Typ *typ, int richtung)
{
    const int n = BSP_n(typ);
    if (n == 0)
        return NaN;
    double lage[BSP_MAX_SCHICHTEN];
    BSP_Lagen(typ, richtung, lage);

    static const double PUNKT[3] = {-0.774596669241483377, 0.0, 0.774596669241483377};
    static const double GEWICHT[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    double EI = 0.0, GA = 0.0, J = 0.0, S = 0.0;
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        const double t = s.dicke;
        if (!(t > 0.0))
            continue;
        const double E = s.richtung == richtung ? s.E : 0.0;
        const double G = BSP_G_Strich(typ, i, richtung);
        const double zt = lage[i] + t / 2.0;
        EI += E * (t * t * t / 12.0 + t * lage[i] * lage[i]);
        GA += G * t;
        for (int p = 0; p < 3; ++p) {
            const double z = lage[i] + PUNKT[p] * t / 2.0;
            const double Sz = S + E * (zt * zt - z * z) / 2.0;
            J += GEWICHT[p] * t / 2.0 * Sz * Sz / G;
        }
        S += E * t * lage[i];
    }
    return EI * EI / (GA * J);
}

double BSP_kappa_x(const BSP_Typ *typ)
{
    return BSP_kappa_Richtung(typ, 0);
}

double BSP_kappa_y(const BSP_Typ *typ)
{
    return BSP_kappa_Richtung(typ, 1);
}

void BSP_Summen_und_Schnittwerte(BSP_Typ *typ)
{
    const int n = BSP_n(typ);
    if (n == 0) {
        typ->summe_Gt = 0.0;
        typ->dicke_x = 0.0;
        typ->dicke_y = 0.0;
        typ->dicke = 0.0;
        BSP_Schwerachsen(typ);
    } else {
        double gt = 0.0, dx = 0.0, dy = 0.0;
        for (int i = 0; i < n; ++i) {
            const BSP_Schicht &s = typ->schicht[i];
            gt += s.G / 1000.0 * s.dicke;
            if (s.richtung == 0)
                dx += s.dicke;
            else if (s.richtung == 1)
                dy += s.dicke;
        }
        typ->summe_Gt = typ->schmalseiten_verleimt == 0 ? gt * 0.25 : gt;
        typ->dicke_x = dx;
        typ->dicke_y = dy;
        typ->dicke = dx + dy;
        BSP_Schwerachsen(typ);
        BSP_Statische_Momente_x(typ);
    }
    BSP_Statische_Momente_y(typ);
    typ->kappa_x = BSP_kappa_x(typ);
    typ->kappa_y = BSP_kappa_y(typ);
}

// The as-made record of a residual when it is sound: a layer count within the limits, and for
// every layer of the record an index into it whose thickness is a number no smaller than what is
// left of the layer. Anything else reads the record itself.
bool BSP_Hergestellt_gilt(const BSP_Typ *typ)
{
    if (!typ)
        return false;
    const BSP_Aufbau_hergestellt &h = typ->hergestellt;
    if (h.anzahl < 1 || h.anzahl > BSP_MAX_SCHICHTEN)
        return false;
    for (int i = 0; i < h.anzahl; ++i)
        if (!std::isfinite(h.dicke[i]) || h.dicke[i] < 0.0)
            return false;
    for (int i = 0; i < BSP_n(typ); ++i) {
        const int k = h.schicht[i];
        if (k < 0 || k >= h.anzahl || !(h.dicke[k] >= typ->schicht[i].dicke))
            return false;
    }
    return true;
}

double BSP_Dicke_hergestellt(const BSP_Typ *typ)
{
    if (!typ)
        return NaN;
    if (!BSP_Hergestellt_gilt(typ))
        return typ->dicke;
    double T = 0.0;
    for (int i = 0; i < typ->hergestellt.anzahl; ++i)
        T += typ->hergestellt.dicke[i];
    return T;
}

double BSP_Schicht_Dicke_hergestellt(const BSP_Typ *typ, int i)
{
    if (!typ || i < 0 || i >= BSP_n(typ))
        return NaN;
    if (!BSP_Hergestellt_gilt(typ))
        return typ->schicht[i].dicke;
    return typ->hergestellt.dicke[typ->hergestellt.schicht[i]];
}

double BSP_Dicke_quer_max_hergestellt(const BSP_Typ *typ, int richtung)
{
    if (!typ)
        return NaN;
    double t_max = 0.0;
    if (BSP_Hergestellt_gilt(typ)) {
        for (int i = 0; i < typ->hergestellt.anzahl; ++i)
            if (typ->hergestellt.richtung[i] != richtung)
                t_max = std::max(t_max, typ->hergestellt.dicke[i]);
    } else {
        for (int i = 0; i < BSP_n(typ); ++i)
            if (typ->schicht[i].richtung != richtung)
                t_max = std::max(t_max, typ->schicht[i].dicke);
    }
    return t_max;
}

void BSP_Typ_Berechnen(BSP_Typ *typ)
{
    if (!typ)
        return;
    typ->hergestellt.anzahl = 0;
    const int n = BSP_n(typ);
    for (int i = 0; i < n; ++i) {
        BSP_Schicht &s = typ->schicht[i];
        BSP_Mat_Steifigkeiten(s.material, s.guete, 0, s.dicke, &s.E, &s.G);
        BSP_Mat_Festigkeiten(s.material, s.guete, 1, 6, s.dicke, s.dicke, &s.f_m, &s.f_t0,
                             &s.f_c0, &s.f_v, &s.f_c90);
    }
    BSP_Summen_und_Schnittwerte(typ);
}

void BSP_Brettbreiten_Default(BSP_Typ *typ)
{
    if (!typ)
        return;
    double t_min = 9999999.0;
    for (int i = 0; i < BSP_n(typ); ++i)
        t_min = std::min(t_min, typ->schicht[i].dicke);
    for (double &b : typ->brettbreite)
        b = 4.0 * t_min;
}

int BSP_Schicht_Bemessungswerte(const BSP_Typ *typ, BSP_Schicht_Nachweis *out, int richtung,
                                int nutzungsklasse, int kled, double faktor, double kmod_vorgabe,
                                double gamma_M)
{
    const int n = BSP_n(typ);
    if (!out)
        return 0;
    // A partial factor of 0 would make every strength infinite, so that any check passed on
    // nothing; a factor that is no positive number gives no design values at all.
    const bool positiv = std::isfinite(gamma_M) && gamma_M > 0.0 && std::isfinite(faktor) &&
                         faktor > 0.0 &&
                         (kled != 8 || (std::isfinite(kmod_vorgabe) && kmod_vorgabe > 0.0));
    if (!positiv)
        return 0;
    // The manufacturers' rolling shear rules describe their products: they read the product as
    // made, also where the record is a residual after fire.
    const double t_max_quer = BSP_Dicke_quer_max_hergestellt(typ, richtung);
    double lage[BSP_MAX_SCHICHTEN];
    BSP_Lagen(typ, richtung, lage);
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        double *w = out[i].wert;
        w[11] = lage[i] - s.dicke / 2.0;
        w[12] = lage[i];
        w[13] = lage[i] + s.dicke / 2.0;
        double kmod = 0.0;
        if (kled == 8)
            kmod = kmod_vorgabe;
        else
            BSP_Mat_kmod(s.material, s.guete, nutzungsklasse, kled, &kmod);
        w[0] = kmod;
        const double k = kmod * faktor / gamma_M;
        w[7] = k * s.f_m / 1000.0;
        w[8] = k * s.f_t0 / 1000.0;
        w[9] = k * s.f_c0 / 1000.0;
        if (s.richtung == richtung) {
            w[10] = k * s.f_v / 1000.0;
        } else {
            double fR;
            switch (typ->hersteller) {
            case 0:
                // The manufacturer's rule goes by the product's total thickness.
                fR = BSP_Dicke_hergestellt(typ) <= 115.01 ? 0.85 : 0.7;
                break;
            case 2:
                fR = fR_schichtdicke(BSP_Schicht_Dicke_hergestellt(typ, i));
                break;
            case 10:
            case 11:
                fR = std::min(1.45 - t_max_quer / 100.0, 1.25);
                break;
            default:
                fR = typ->f_R;
                break;
            }
            w[10] = k * fR;
        }
    }
    return n;
}
