// Layer stresses and design checks of a cross-laminated timber plate strip.

#include "clt/bsp_nachweis.h"

#include "clt/bsp_intern.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstring>
#include <limits>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
// Thinnest layer whose stresses the checks compute [mm].
const double MIN_DICKE = 0.001;

// Slots of a layer record.
enum {
    KMOD = 0, SIGMA = 1, ETA_SIGMA = 4, F_MD = 7, F_T0D = 8, F_C0D = 9, F_VD = 10, LAGE = 11, TAU = 14, ETA_TAU = 17,
    ETA = 20
};

double ausnutzung(double spannung, double festigkeit)
{
    if (festigkeit > 0.0) return std::fabs(spannung) / festigkeit;
    return spannung == 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
}

bool zahl(double x) { return std::isfinite(x); }

// What every check finds first: layer count, EI [MNm2] and the mean modulus of the direction.
struct Grundwerte {
    int n = 0;
    double EI = 0.0;
    double E_mittel = -1.0;
    bool brauchbar = false;
};

Grundwerte grundwerte(const BSP_Typ *typ, double f_EI, int richtung)
{
    Grundwerte g;
    g.n = BSP_n(typ);
    if (g.n < 1) return g;
    g.EI = f_EI * BSP_EI_Richtung(typ, richtung) / 1000.0;
    g.E_mittel = BSP_E_Mittel(typ, richtung);
    // The checks read the layers of the direction thicker than 0.001 mm; a residual with none
    // of them has nothing that carries and is never checked as passing.
    bool traegt = false;
    for (int i = 0; i < g.n; ++i)
        if (typ->schicht[i].richtung == richtung && typ->schicht[i].dicke > MIN_DICKE)
            traegt = true;
    g.brauchbar = traegt && g.E_mittel >= 0.0 && g.EI > 0.0 && zahl(g.EI);
    return g;
}

double G_mittel(const BSP_Typ *typ)
{
    double tG = 0.0, t = 0.0;
    for (int i = 0; i < BSP_n(typ); ++i) {
        tG += typ->schicht[i].dicke / 1000.0 * typ->schicht[i].G;
        t += typ->schicht[i].dicke / 1000.0;
    }
    return t != 0.0 ? tG / t : NaN;
}

void leeren(BSP_Schicht_Nachweis *s)
{
    std::memset(s, 0, sizeof(BSP_Schicht_Nachweis) * BSP_MAX_SCHICHTEN);
}

// Utilization of a point of a layer under the normal stress sigma_N from the normal force and the
// bending stress sigma_m, each against its own strength (EN 1995-1-1 6.1.2, 6.1.4, 6.1.6, 6.2.3,
// 6.2.4): tension sigma_t/f_t,0,d + sigma_m/f_m,d (6.17); compression the larger of
// sigma_c/f_c,0,d (6.2) and (sigma_c/f_c,0,d)^2 + sigma_m/f_m,d (6.19); bending alone
// sigma_m/f_m,d (6.11). A cross section check: buckling (6.3) is the caller's.
double normal_ausnutzung(double sigma_N, double sigma_m, const double *w)
{
    const double biegung = ausnutzung(sigma_m, w[F_MD]);
    if (sigma_N > 0.0) return ausnutzung(sigma_N, w[F_T0D]) + biegung;
    if (sigma_N < 0.0) {
        const double druck = ausnutzung(sigma_N, w[F_C0D]);
        return std::max(druck, druck * druck + biegung);
    }
    return biegung;
}

// Whether the neutral axis of the direction lies inside the layer (strictly between its faces;
// on a face the points of the faces hold it).
bool achse_innen(const BSP_Schicht &s, int richtung, const double *w)
{
    return s.richtung == richtung && s.dicke > MIN_DICKE && w[LAGE] < 0.0 && w[LAGE + 2] > 0.0;
}

// Normal stresses of the layers of the direction sigma_N,i + y k/1000 with
// k = (E/1000) (M/1000)/EI, and sigma_N,i = n E_i the layer's share of the normal force (n the
// normal force over the E-weighted area of the direction); each point's utilization after
// normal_ausnutzung. Returns the largest utilization and sets the governing index and the stress
// extremes. The layer holding the neutral axis gets the normal-stress utilization of the axis in
// achse_eta (its shear utilization joins it there).
double normalspannungen(const BSP_Typ *typ, BSP_Schicht_Nachweis *sch, int richtung, double EI,
                        double M, double n, int *index, double *s_min, double *s_max)
{
    double eta_max = 0.0;
    *index = -1;
    *s_min = *s_max = 0.0;
    for (int j = 0; j < BSP_n(typ); ++j) {
        const BSP_Schicht &s = typ->schicht[j];
        double *w = sch[j].wert;
        if (s.richtung == richtung && s.dicke > MIN_DICKE) {
            const double k = (s.E / 1000.0) * (M / 1000.0) / EI;
            const double sigma_N = n * s.E;
            double groesste = 0.0;
            for (int p = 0; p < 3; ++p) {
                const double sigma_m = w[LAGE + p] * k / 1000.0;
                const double sigma = sigma_N + sigma_m;
                w[SIGMA + p] = sigma;
                w[ETA_SIGMA + p] = normal_ausnutzung(sigma_N, sigma_m, w);
                groesste = std::max(groesste, w[ETA_SIGMA + p]);
                *s_min = std::min(*s_min, sigma);
                *s_max = std::max(*s_max, sigma);
            }
            if (achse_innen(s, richtung, w)) sch[j].achse_eta = normal_ausnutzung(sigma_N, 0.0, w);
            if (groesste > eta_max) *index = j;
            eta_max = std::max(eta_max, groesste);
        } else {
            for (int p = 1; p <= 6; ++p) w[p] = 0.0;
        }
    }
    return eta_max;
}

// Shear stresses abs(V S/EI) (V in kN, S of the direction) plus the twisting part
// 1e6 M_T G/GI_T times the lever of the point [mm]; the far edge (point 1) has the lever
// z - t/2 and the static moment of the far edge, the near edge (point 3) z + t/2 and its own.
// Where the neutral axis lies inside a layer, the static moment peaks there:
// S(0) = S_near - E y_near^2/2, the point of its own of BSP_Schicht_Nachweis (lever 0).
// Returns the largest utilization; sets the governing index and the largest abs(stress).
// With mit_sigma the combined slots take the larger of both utilizations of each point.
double schubspannungen(const BSP_Typ *typ, BSP_Schicht_Nachweis *sch, int richtung, double EI,
                       double V, double M_T, double GI_T, bool mit_sigma, int *index,
                       double *tau_max)
{
    double eta_max = 0.0;
    *index = -1;
    *tau_max = 0.0;
    for (int j = 0; j < BSP_n(typ); ++j) {
        const BSP_Schicht &s = typ->schicht[j];
        BSP_Schicht_Nachweis &n = sch[j];
        double *w = n.wert;
        if (!(s.dicke > MIN_DICKE) || (richtung != 0 && richtung != 1)) {
            for (int p = TAU; p <= ETA + 2; ++p) w[p] = 0.0;
            n.achse = 0;
            n.achse_tau = n.achse_eta_tau = n.achse_eta = 0.0;
            continue;
        }
        const double S[3] = {richtung == 0 ? s.S1 : s.S4, richtung == 0 ? s.S2 : s.S5,
                             richtung == 0 ? s.S3 : s.S6};
        const double T = M_T != 0.0 ? 1.0e6 * M_T * s.G / GI_T : 0.0;
        double groesste = 0.0;
        for (int p = 0; p < 3; ++p) {
            const double tau = std::fabs((V / 1000.0) * S[p] / EI) + T * w[LAGE + p];
            w[TAU + p] = tau;
            w[ETA_TAU + p] = ausnutzung(tau, w[F_VD]);
            w[ETA + p] = mit_sigma ? std::max(w[ETA_TAU + p], w[ETA_SIGMA + p]) : w[ETA_TAU + p];
            groesste = std::max(groesste, w[ETA_TAU + p]);
            *tau_max = std::max(*tau_max, std::fabs(tau));
        }
        if (achse_innen(s, richtung, w)) {
            const double y = w[LAGE + 2] / 1000.0;
            const double S0 = S[2] - (s.E / 1000.0) * y * y / 2.0;
            n.achse = 1;
            n.achse_tau = std::fabs((V / 1000.0) * S0 / EI);
            n.achse_eta_tau = ausnutzung(n.achse_tau, w[F_VD]);
            n.achse_eta = mit_sigma ? std::max(n.achse_eta_tau, n.achse_eta) : n.achse_eta_tau;
            groesste = std::max(groesste, n.achse_eta_tau);
            *tau_max = std::max(*tau_max, n.achse_tau);
        } else {
            n.achse = 0;
            n.achse_tau = n.achse_eta_tau = n.achse_eta = 0.0;
        }
        if (groesste > eta_max) *index = j;
        eta_max = std::max(eta_max, groesste);
    }
    return eta_max;
}

// The design values of the layers the check reads: false where the factors give none (a partial
// factor, strength factor or given k_mod that is no positive number) or a layer of the direction
// has no k_mod of its own (a grade without one), so that no check passes on a strength that is
// not one.
bool bemessungswerte(const BSP_Typ *typ, BSP_Schicht_Nachweis *sch, int richtung, int nkl,
                     int kled, double K, double kmod, double gamma_M)
{
    if (BSP_Schicht_Bemessungswerte(typ, sch, richtung, nkl, kled, K, kmod, gamma_M) < 1)
        return false;
    for (int i = 0; i < BSP_n(typ); ++i)
        if (typ->schicht[i].dicke > MIN_DICKE && !(sch[i].wert[KMOD] > 0.0)) return false;
    return true;
}

int bloecke(const BSP_Typ *typ)
{
    const int n = BSP_n(typ);
    int b = 1;
    for (int i = 1; i < n; ++i)
        if (typ->schicht[i].richtung != typ->schicht[i - 1].richtung) ++b;
    return b;
}

void p_q(const BSP_Typ *typ, double *p, double *q)
{
    switch (bloecke(typ)) {
    case 3:
        *p = 0.89;
        *q = 1.33;
        break;
    case 5:
        *p = 0.67;
        *q = 1.26;
        break;
    default:
        *p = 0.55;
        *q = 1.23;
        break;
    }
}

}  // namespace

int BSP_Anzahl_Bloecke(const BSP_Typ *typ)
{
    return bloecke(typ);
}

double BSP_p_Bloecke(const BSP_Typ *typ)
{
    double p, q;
    p_q(typ, &p, &q);
    return p;
}

double BSP_q_Bloecke(const BSP_Typ *typ)
{
    double p, q;
    p_q(typ, &p, &q);
    return q;
}

double BSP_Faktor_G_Scheibe(const BSP_Typ *typ, double x1, double x2, double *p_aus,
                            double *q_aus)
{
    double p, q;
    p_q(typ, &p, &q);
    if (p_aus) *p_aus = p;
    if (q_aus) *q_aus = q;
    return 1.0 / (std::pow(x1 / x2, q) * 6.0 * p + 1.0);
}

double BSP_GI_Torsion_eff(const BSP_Typ *typ, double a, double *p_aus, double *q_aus)
{
    double p, q;
    p_q(typ, &p, &q);
    if (p_aus) *p_aus = p;
    if (q_aus) *q_aus = q;
    if (BSP_n(typ) == 0) return NaN;
    double t_max = 0.0;
    for (int i = 0; i < BSP_n(typ); ++i) t_max = std::max(t_max, typ->schicht[i].dicke);
    const double k = 1.0 / (std::pow(t_max / a, q) * 6.0 * p + 1.0);
    const double D = typ->dicke;
    return D * D * D * G_mittel(typ) * 1000.0 * k / 12.0;
}

namespace {

// Actions within what a number carries can still give stresses or utilizations beyond it (a
// twisting moment of 1e300 kNm, a partial factor of 1e300): such a check is not computed.
bool endlich(std::initializer_list<double> werte)
{
    for (double w : werte)
        if (!std::isfinite(w))
            return false;
    return true;
}

}  // namespace

int BSP_Pruefe_M(const BSP_Typ *typ, double f_EI, int richtung, int nkl, int kled, double K,
                 double kmod, double gamma_M, double M, double wert_2, BSP_Nachweis_M *erg)
{
    if (!erg) return 0;
    erg->M = M;
    erg->wert_2 = wert_2;
    erg->gamma_M = gamma_M;
    erg->kled = kled;
    erg->nkl = nkl;
    erg->richtung = richtung;
    const Grundwerte g = grundwerte(typ, f_EI, richtung);
    erg->anzahl = g.n;
    erg->EI = g.EI;
    erg->E_mittel = g.E_mittel;
    erg->index = -1;
    erg->sigma_min = erg->sigma_max = 0.0;
    leeren(erg->schicht);
    if (!g.brauchbar || !zahl(M) ||
        !bemessungswerte(typ, erg->schicht, richtung, nkl, kled, K, kmod, gamma_M)) {
        leeren(erg->schicht);
        erg->eta_max = BSP_NICHT_BERECHNET;
        return 0;
    }
    erg->eta_max = normalspannungen(typ, erg->schicht, richtung, g.EI, M, 0.0, &erg->index,
                                    &erg->sigma_min, &erg->sigma_max);
    if (!endlich({erg->eta_max, erg->sigma_min, erg->sigma_max})) {
        leeren(erg->schicht);
        erg->index = -1;
        erg->sigma_min = erg->sigma_max = 0.0;
        erg->eta_max = BSP_NICHT_BERECHNET;
        return 0;
    }
    return 1;
}

int BSP_Pruefe_VT(const BSP_Typ *typ, double a, double f_EI, int richtung, int nkl, int kled,
                  double K, double kmod, double gamma_M, double V, double M_T,
                  BSP_Nachweis_VT *erg)
{
    if (!erg) return 0;
    erg->V = V;
    erg->M_T = M_T;
    erg->gamma_M = gamma_M;
    erg->kled = kled;
    erg->nkl = nkl;
    erg->richtung = richtung;
    const Grundwerte g = grundwerte(typ, f_EI, richtung);
    erg->anzahl = g.n;
    erg->EI = g.EI;
    erg->E_mittel = g.E_mittel;
    erg->G_mittel = G_mittel(typ);
    erg->GI_T = BSP_GI_Torsion_eff(typ, a, &erg->p, &erg->q);
    erg->index = -1;
    erg->tau_max = 0.0;
    leeren(erg->schicht);
    const bool torsion_ok = M_T == 0.0 || (erg->GI_T > 0.0 && zahl(erg->GI_T));
    if (!g.brauchbar || !zahl(V) || !zahl(M_T) || !torsion_ok ||
        !bemessungswerte(typ, erg->schicht, richtung, nkl, kled, K, kmod, gamma_M)) {
        leeren(erg->schicht);
        erg->eta_max = BSP_NICHT_BERECHNET;
        return 0;
    }
    erg->eta_max = schubspannungen(typ, erg->schicht, richtung, g.EI, V, M_T, erg->GI_T, false,
                                   &erg->index, &erg->tau_max);
    if (!endlich({erg->eta_max, erg->tau_max})) {
        leeren(erg->schicht);
        erg->index = -1;
        erg->tau_max = 0.0;
        erg->eta_max = BSP_NICHT_BERECHNET;
        return 0;
    }
    return 1;
}

int BSP_Pruefe_NMVT(const BSP_Typ *typ, double a, double f_EI, int richtung, int nkl, int kled,
                    double K, double kmod, double gamma_M, double M, double N, double V,
                    double M_T, BSP_Nachweis_NMVT *erg)
{
    if (!erg) return 0;
    erg->M = M;
    erg->N = N;
    erg->V = V;
    erg->M_T = M_T;
    erg->gamma_M = gamma_M;
    erg->kled = kled;
    erg->nkl = nkl;
    erg->richtung = richtung;
    const Grundwerte g = grundwerte(typ, f_EI, richtung);
    erg->anzahl = g.n;
    erg->EI = g.EI;
    erg->E_mittel = g.E_mittel;
    erg->G_mittel = G_mittel(typ);
    erg->GI_T = BSP_GI_Torsion_eff(typ, a, &erg->p, &erg->q);
    erg->index_tau = erg->index_sigma = -1;
    erg->sigma_min = erg->sigma_max = erg->sigma_N = erg->tau_max = 0.0;
    leeren(erg->schicht);
    // The normal force spreads over the layers of the direction (x layers for direction 0,
    // y layers otherwise) in proportion to their stiffness: a layer takes N E_i/sum(E t). The
    // header holds N/sum(t), the stress of a layer with the direction's mean modulus (of every
    // layer where they have one modulus).
    double t_summe = 0.0, Et_summe = 0.0;
    for (int i = 0; i < g.n; ++i)
        if (typ->schicht[i].richtung == (richtung == 0 ? 0 : 1)) {
            t_summe += typ->schicht[i].dicke;
            Et_summe += typ->schicht[i].E * typ->schicht[i].dicke;
        }
    const bool torsion_ok = M_T == 0.0 || (erg->GI_T > 0.0 && zahl(erg->GI_T));
    if (!g.brauchbar || !zahl(M) || !zahl(N) || !zahl(V) || !zahl(M_T) || !torsion_ok ||
        !(t_summe > 0.0) || !(Et_summe > 0.0) || !zahl(Et_summe) ||
        !bemessungswerte(typ, erg->schicht, richtung, nkl, kled, K, kmod, gamma_M)) {
        leeren(erg->schicht);
        erg->eta_sigma = erg->eta_tau = erg->eta_max = BSP_NICHT_BERECHNET;
        return 0;
    }
    // N in kN over t in mm gives N/mm2 per metre of width.
    erg->sigma_N = N / f_EI / t_summe;
    erg->eta_sigma = normalspannungen(typ, erg->schicht, richtung, g.EI, M, N / f_EI / Et_summe,
                                      &erg->index_sigma, &erg->sigma_min, &erg->sigma_max);
    erg->eta_tau = schubspannungen(typ, erg->schicht, richtung, g.EI, V, M_T, erg->GI_T, true,
                                   &erg->index_tau, &erg->tau_max);
    erg->eta_max = std::max(erg->eta_sigma, erg->eta_tau);
    if (!endlich({erg->eta_max, erg->eta_sigma, erg->eta_tau, erg->sigma_min, erg->sigma_max, erg->sigma_N,
                  erg->tau_max})) {
        leeren(erg->schicht);
        erg->index_tau = erg->index_sigma = -1;
        erg->sigma_min = erg->sigma_max = erg->sigma_N = erg->tau_max = 0.0;
        erg->eta_sigma = erg->eta_tau = erg->eta_max = BSP_NICHT_BERECHNET;
        return 0;
    }
    return 1;
}

int BSP_Pruefe_MV(const BSP_Typ *typ, double f_EI, int richtung, int nkl, int kled, double K,
                  double kmod, double gamma_M, double M, double wert_2, double V,
                  BSP_Nachweis_MV *erg)
{
    if (!erg) return 0;
    erg->M = M;
    erg->wert_2 = wert_2;
    erg->V = V;
    erg->gamma_M = gamma_M;
    erg->kled = kled;
    erg->nkl = nkl;
    erg->richtung = richtung;
    const Grundwerte g = grundwerte(typ, f_EI, richtung);
    erg->anzahl = g.n;
    erg->EI = g.EI;
    erg->GA = f_EI * BSP_GA_eff(typ, richtung) / 1000.0;
    erg->E_mittel = g.E_mittel;
    erg->index_sigma = erg->index_tau = -1;
    erg->sigma_min = erg->sigma_max = erg->tau_max = 0.0;
    leeren(erg->schicht);
    if (!g.brauchbar || !zahl(M) || !zahl(V) ||
        !bemessungswerte(typ, erg->schicht, richtung, nkl, kled, K, kmod, gamma_M)) {
        leeren(erg->schicht);
        erg->eta_max = erg->eta_sigma = erg->eta_tau = BSP_NICHT_BERECHNET;
        return 0;
    }
    erg->eta_sigma = normalspannungen(typ, erg->schicht, richtung, g.EI, M, 0.0,
                                      &erg->index_sigma, &erg->sigma_min, &erg->sigma_max);
    erg->eta_tau = schubspannungen(typ, erg->schicht, richtung, g.EI, V, 0.0, 1.0, true,
                                   &erg->index_tau, &erg->tau_max);
    erg->eta_max = std::max(erg->eta_sigma, erg->eta_tau);
    if (!endlich({erg->eta_max, erg->eta_sigma, erg->eta_tau, erg->sigma_min, erg->sigma_max, erg->tau_max})) {
        leeren(erg->schicht);
        erg->index_sigma = erg->index_tau = -1;
        erg->sigma_min = erg->sigma_max = erg->tau_max = 0.0;
        erg->eta_max = erg->eta_sigma = erg->eta_tau = BSP_NICHT_BERECHNET;
        return 0;
    }
    return 1;
}
