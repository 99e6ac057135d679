// Plate-model path: the floor becomes an orthotropic rectangular plate, simply supported along its
// four edges, with the beams (or a one-way plate's strip) as lines along the span and the
// intermediate supports as lines across it, analysed in double sine series. The eigen analysis
// runs on the whole floor; the deflection under a unit point load is searched for its most
// unfavourable load position, on the whole floor when continuity is taken into account, else on
// the longest span alone.
//
// Units handed to the plate model: lengths in cm, moduli in kN/m^2, areas in cm^2, moments of
// inertia in cm^4, densities in t/m^3. Bending stiffnesses here are kN*m^2 (per beam for a beam
// floor, per metre of width for a plate).

#include "floor/plattenmodell.h"

#include "floor/balkenrost.h"

#include "floor/berechnung_intern.h"
#include "floor/plbeul.h"
#include "floor/punktlast.h"
#include "floor/stegschub.h"

#include "clt/bsp.h"
#include "materials/holzgueten.h"
#include "materials/materialtyp.h"
#include "materials/stegtraeger.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// Beams of a beam floor in the model: the modelled width is this many beam spacings.
constexpr int kBalken = 10;
// Modulus [kN/m^2] of the plate that stands for given bending stiffnesses.
constexpr double kE_vorgegeben = 1.1e7;
// Terms across the span of a two-way plate's point-load solution: at most this many.
constexpr int kTermeQuerMax = 41;
// Truncation across the span that the point-load solution of a two-way plate may leave.
constexpr double kAbbruchQuer = 0.005;
// Load positions tried over half a span alone before the search for the worst one.
constexpr int kLastproben = 12;

PlbeulKonfig konfig_vorgabe()
{
    PlbeulKonfig k{};
    k.ergebnisarten = 0;
    k.option = 0;
    k.m = 10;
    k.n = 10;
    k.harmonische = 20;
    k.max_sweeps = 200;
    k.toleranz = 1e-6;
    k.anz_moden = 10;
    k.loeser = 0;
    return k;
}

// The path's records: they live as long as the process and are rebuilt at every run.
struct Zustand {
    PlbeulPlatte gesamtplatte{};   // all spans in one plate
    PlbeulPlatte einfeldplatte{};  // the longest span alone
    PlbeulKonfig konfig_eigen = konfig_vorgabe();
    PlbeulKonfig konfig_last = konfig_vorgabe();
    PlbeulErgebnis eigen_ergebnis{};
    // Terms across the span of the last point-load solution (0 when none ran).
    int terme_quer_last = 0;
    // Beams of a beam floor that carried the last point load alone (0: the orthotropic plate, or
    // no deflection computed).
    int balken_last = 0;
    // The eigen analysis of the floor's first road, kept for its other roads while eigen_behalten.
    bool eigen_behalten = false;
    bool eigen_ok = false;
    double eigen_f[10] = {};

    Zustand()
    {
        plb_Platte_init(&gesamtplatte);
        plb_Platte_init(&einfeldplatte);
        plb_Ergebnis_init(&eigen_ergebnis);
    }
    void freigeben()
    {
        plb_Platte_frei(&gesamtplatte);
        plb_Platte_init(&gesamtplatte);
        plb_Platte_frei(&einfeldplatte);
        plb_Platte_init(&einfeldplatte);
        plb_Ergebnis_frei(&eigen_ergebnis);
        plb_Ergebnis_init(&eigen_ergebnis);
    }
};

Zustand &zustand()
{
    static Zustand z;
    return z;
}

bool endlich_positiv(double x)
{
    return x > 0 && std::isfinite(x);
}

// Number of terms across the span that the point-load deflection of a simply supported
// orthotropic plate (span a, width b, stiffnesses Dx, Dy and 2H in one unit) needs under a load
// at mid-width, m_x terms along the span: the smallest n (at least 2) whose Navier series at the
// load lies within kAbbruchQuer of the series converged across. Only odd terms contribute there.
// GA_x [kN/m] is the shear stiffness of the bending along the span, 0 where it is rigid in shear.
int terme_quer(double a, double b, double Dx, double Dy, double H2, int m_x, double GA_x = 0)
{
    if (!(a > 0) || !(b > 0) || !(Dx > 0) || !(Dy >= 0) || !(H2 >= 0) || m_x < 1)
        return 2;
    // The bending along the span of a term with the shear of beams smeared into the plate:
    // Dx k^4 / (1 + Dx k^2 / GA_x), k = i pi / a (pi^4 divided out as in the other terms).
    const double PI2 = 9.8696044010893586;
    auto laengs = [&](double qx2) { return Dx * qx2 * qx2 / (GA_x > 0 ? 1.0 + PI2 * Dx * qx2 / GA_x : 1.0); };
    constexpr int kReferenz = 801;  // terms across of the converged series (its tail is < 1e-5)
    auto spalte = [&](int j) {
        double s = 0;
        const double qy = j / b, qy2 = qy * qy;
        for (int i = 1; i <= m_x; i += 2) {
            const double qx = i / a, qx2 = qx * qx;
            s += 1.0 / (laengs(qx2) + H2 * qx2 * qy2 + Dy * qy2 * qy2);
        }
        return s;
    };
    std::vector<double> teil;  // partial sums over the odd j
    double summe = 0;
    for (int j = 1; j <= kReferenz; j += 2) {
        summe += spalte(j);
        teil.push_back(summe);
    }
    if (!(summe > 0) || !std::isfinite(summe))
        return kTermeQuerMax;
    for (size_t k = 0; k < teil.size(); ++k) {
        const int n = static_cast<int>(2 * k + 1);
        if (teil[k] >= (1.0 - kAbbruchQuer) * summe)
            return std::min(std::max(n, 2), kTermeQuerMax);
    }
    return kTermeQuerMax;
}

// One beam of a beam floor as the plate model takes it: its section with its share of the screed,
// its web's shear stiffness and the floor's mass over its spacing. Every line along the span that
// stands for beams, and the plate that stands for them smeared, is made from this one record, so
// that no road of the model can drop one of its terms.
struct Balken {
    double E = 0, G = 0;   // kN/m^2
    double A = 0;          // cm^2
    double I = 0;          // cm^4, the screed's share included
    double GA = 0;         // kN, the web's in shear (I-joists); 0: rigid in shear
    double rho = 0;        // t/m^3 of A: the floor's mass over one spacing
    double abstand = 0;    // cm

    double EI_je_m() const { return abstand > 0 ? E * I / 1e8 / (abstand / 100.0) : 0.0; }  // kNm^2/m
    double GA_je_m() const { return abstand > 0 ? GA / (abstand / 100.0) : 0.0; }            // kN/m
};

// The line along the span at pos [cm] that carries breite [cm] of floor: one beam where breite is
// its spacing, the beams of that width spread over it otherwise (stiffnesses and mass in
// proportion).
PlbeulLinie balkenlinie(const Balken &b, double pos, double breite)
{
    PlbeulLinie l{};
    plb_LinieX_init(&l);
    const double anteil = b.abstand > 0 ? breite / b.abstand : 0.0;
    l.pos = pos;
    l.E = b.E;
    l.G = b.G;
    l.A = anteil * b.A;
    l.I = anteil * b.I;
    l.GA = anteil * b.GA;
    l.rho = b.rho;
    return l;
}

// Line across the span for intermediate support i. phi scales the girder's bending stiffness to
// the modelled width; the girder's mass stays as it is. A line restrains no rotation of the floor:
// the floor rests on it (a girder's torsion would clamp the beams only if they were fixed to it,
// for which there is no input), so its torsional term stays 0, and a yielding line is never
// stiffer than a rigid one.
PlbeulLinie stuetzlinie(Auflager *a, double x, double phi, double balkenabstand)
{
    PlbeulLinie l{};
    plb_LinieY_init(&l);
    l.pos = x;
    l.It = 0;
    const int typ = a ? a->typ : 0;
    if (a && typ >= 1 && typ <= 4)
        a->cal_werte(false);
    double A = 0, I = 0, E = 0, G = 0, exz = 0;
    switch (typ) {
    case 1:
        exz = a->e / 10.0;
        A = a->A_holz;
        I = a->I_holz;
        E = a->E;
        G = a->G;
        break;
    case 2:
        exz = a->e_stahl / 10.0;
        A = a->A_stahl;
        I = a->I_stahl;
        E = 1000.0 * a->E_stahl;
        G = 1000.0 * a->G_stahl;
        break;
    case 3:
        A = a->A_frei;
        I = a->I_frei;
        E = 1000.0 * a->E_frei;
        G = 1000.0 * a->G_frei;
        break;
    case 4:
        // The bedding has no section; a line of 1 m^2 carries its mass per length. Under a beam
        // floor it carries the beams where they rest on it, each with its spacing's share.
        l.feder = a->federsteifigkeit;
        l.feder_abstand = balkenabstand;
        l.A = 1e4;
        l.rho = a->dichte_eff;
        return l;
    default:  // rigid (also a missing record or an unknown type)
        l.feder = 1e9;
        l.A = 1000;
        l.I = 100000;
        l.E = l.G = 1150000;
        return l;
    }
    // The whole bending stiffness (A e^2 + I) E is scaled by phi: the area by phi and the density
    // by 1/phi, so that the mass per length A rho stays.
    l.exz = exz;
    l.E = E;
    l.G = G;
    l.I = phi * I;
    l.A = phi * A;
    l.rho = phi > 0 ? a->dichte_eff / phi : 0.0;
    return l;
}

// Deflections [mm under 1 kN] of the lines at the span ends, the floor's own ends rigid (0): a
// girder's under the load at mid-length, 1000 B^3 / (48 EI) with its eccentricity; a bedding's
// 1000 / (b k) over the width b that spreads the reaction. Each record keeps its own.
std::vector<double> auflager_nachgiebigkeiten(DECK61_DATA &d, int felder, double B_m,
                                              double b_bettung)
{
    std::vector<double> w_uz(static_cast<size_t>(std::max(felder, 1)) + 1, 0.0);
    for (int i = 0; i + 1 < felder && i < d.auflager.size(); ++i) {
        Auflager &a = d.auflager[i];
        if (a.typ < 1 || a.typ > 4)
            continue;
        a.setze_rechenquerschnitt();
        if (a.typ == 4) {
            a.w_unterzug = 1000.0 / (b_bettung * a.federsteifigkeit);
        } else {
            a.EI_r = a.E_r * a.I_r;
            a.w_unterzug = 1000.0 * B_m * B_m * B_m / (48.0 * a.EI_r);
        }
        w_uz[i + 1] = a.w_unterzug;
    }
    return w_uz;
}

// The most unfavourable span without continuity: each span alone on rigid supports, its load
// point moved by the more yielding of its end lines under half the load, 0.5 max(w_uz). For two
// spans over one line this is the line's 0.5 w_uz; for a middle span between two equal lines it
// is exact. Positions along the whole floor.
struct Einzelfelder {
    double w = NaN, x_F = NaN, x_w = NaN;
    double w_starr = NaN;   // the governing span on rigid supports
    double w_auflager = 0;  // its end lines' share
    int feld = -1;
};

template <class Quer, class Rest>
Einzelfelder einzelfelder_absuchen(Zustand &z, const QVector<double> &felder,
                                   const std::vector<double> &w_uz, double L_max, double y_F,
                                   const PlbeulSuche &suche, Quer quer, Rest reihenrest,
                                   const std::vector<bool> &gesucht)
{
    Einzelfelder best;
    std::vector<std::pair<double, PlbeulDurchbiegung>> gerechnet;  // by span length
    double anfang = 0;
    bool laengstes = false;
    for (int i = 0; i < felder.size(); ++i) {
        const double lx = 100.0 * felder[i], start = anfang;
        anfang += lx;
        const double links = w_uz[static_cast<size_t>(i)], rechts = w_uz[static_cast<size_t>(i) + 1];
        if (!std::isfinite(links) || !std::isfinite(rechts) || links < 0 || rechts < 0)
            return Einzelfelder{};
        if (!gesucht[static_cast<size_t>(i)])
            continue;  // its deflection is another road's
        const double zusatz = 0.5 * std::max(links, rechts);
        const bool ist_laengstes = !laengstes && lx == L_max;
        if (zusatz == 0 && !ist_laengstes)
            continue;  // no more than the longest span on rigid supports
        laengstes = laengstes || ist_laengstes;
        auto it = std::find_if(gerechnet.begin(), gerechnet.end(),
                               [&](const auto &g) { return g.first == lx; });
        if (it == gerechnet.end()) {
            z.einfeldplatte.lx = lx;
            const PlbeulKonfig k = quer(lx);
            PlbeulDurchbiegung erg{};
            erg.w_max = NaN;
            // The span alone is symmetric: the load is tried over its first half, from mid-span
            // on, so that the search does not stop at mid-span where the worst position lies
            // nearer a support (a narrow plate carries a load in its middle across).
            if (plb_Last_vorbereiten(&z.einfeldplatte, &k)) {
                plb_Max_Lastort_abgetastet(1.0, 0.05 * lx, lx / 2.0, y_F, kLastproben, &suche, &erg);
                erg.w_max += reihenrest(lx, k);  // what the series leaves out (see biegung_reihenrest)
            }
            if (ist_laengstes)
                z.terme_quer_last = k.n;
            gerechnet.emplace_back(lx, erg);
            it = gerechnet.end() - 1;
        }
        const PlbeulDurchbiegung &erg = it->second;
        if (!std::isfinite(erg.w_max))
            return Einzelfelder{};
        const double gesamt = erg.w_max + zusatz;
        if (!(best.w >= gesamt))  // the first of equal maxima stays
            best = Einzelfelder{gesamt, start + erg.x_F, start + erg.x_w, erg.w_max, zusatz, i};
    }
    z.einfeldplatte.lx = L_max;
    return best;
}

// Spans of a beam floor that are narrow against their own length, B < 0.6 l: their deflection
// takes the beams spread over b_ef; a wider span's is the orthotropic plate's alone.
std::vector<bool> schmale_felder(const DECK61_Werte &d)
{
    std::vector<bool> schmal(static_cast<size_t>(std::max(0, static_cast<int>(d.felder.size()))), false);
    const double B = d.deckenbreite / 1000.0;
    for (int i = 0; i < d.felder.size(); ++i)
        schmal[static_cast<size_t>(i)] = B < 0.6 * d.felder[i];
    return schmal;
}

}  // namespace

double Balkenlage_schmal_b_ef(const DECK61_Werte &d, double EI_l, double EI_q)
{
    const Spannweiten sp = Spannweiten_von(d.felder);
    const double B = d.deckenbreite / 1000.0;
    // Narrow against a span's own length: some span is narrow when the longest is.
    if (d.typ != 0 || !sp.gueltig || !(B < 0.6 * sp.l_max))
        return 0;
    const bool quer = (d.estrich && Plattenwirkung_quer(d)) || (d.EI_direkt && EI_q > 0.001);
    if (!quer)
        return 0;
    // The ratio of the stiffnesses the model has: each beam carries its share of the screed, so
    // the one along the span is the beams' with the screed, as printed and as the approximation
    // takes it.
    const double r = (EI_q > 1e-10 && EI_l > 1e-10) ? std::pow(EI_q / EI_l, 0.25) : 1.0;
    // Never less than the beam's own spacing: a layer across of little stiffness leaves the load on
    // one beam, it never makes that beam carry less than its own spacing (b_ef tended to 0 with
    // the screed's modulus, and w far above the floor without the screed).
    const double e = d.balkenabstand / 1000.0;
    return std::min(B, std::max(e, sp.l_max / 1.1 * r));
}

int Balkenlage_Balken_unter_Last(const DECK61_Werte &d, double EI_l, double EI_q)
{
    const bool quer = ((d.estrich && Plattenwirkung_quer(d)) || (d.EI_direkt && EI_q > 0.001)) && EI_q > 1e-10;
    if (quer && !(Balkenlage_schmal_b_ef(d, EI_l, EI_q) > 0))
        return 0;
    const double B = d.deckenbreite, e = d.balkenabstand;
    if (!(B > 0) || !(e > 0) || !std::isfinite(B / e))
        return kBalken;
    return static_cast<int>(std::min<double>(kBalken, std::max(1.0, std::round(B / e))));
}

namespace {

// The most unfavourable load position within one span [start, start + l] (cm) of the prepared
// point-load solution, on the line y_F. The search for the zero of the slope starts at mid-span;
// where the span is symmetric, the slope vanishes there whether or not the deflection is largest
// there, and a narrow plate's largest lies 0.25 - 0.35 l from a support. The span is therefore also
// sampled, and where the load deflects at a sample more than the maximum that search found, the
// search from that sample is taken as well: the larger maximum holds.
void lastort_abwechselnd(double start, double l, double y_F, const PlbeulSuche &suche, PlbeulDurchbiegung &erg)
{
    const double mitte = start + 0.5 * l;
    plb_Max_Lastort(1.0, mitte, y_F, mitte, y_F, &suche, &erg);
    if (!std::isfinite(erg.w_max))
        return;
    // A sample counts where the load deflects there more than the maximum found: another hill.
    double x_best = mitte, w_best = erg.w_max;
    for (int k = 1; k < kLastproben; ++k) {
        const double x = start + 0.05 * l + 0.9 * l * k / kLastproben;
        const double w = plb_Durchbiegung_unter_Last(1.0, x, y_F);
        if (std::isfinite(w) && w > w_best + 1e-9 * std::fabs(w_best)) {
            w_best = w;
            x_best = x;
        }
    }
    if (x_best == mitte)
        return;
    PlbeulDurchbiegung neben;
    plb_Max_Lastort(1.0, x_best, y_F, x_best, y_F, &suche, &neben);
    if (std::isfinite(neben.w_max) && neben.w_max > erg.w_max)
        erg = neben;
}

// The same load position found directly: the load's own deflection w(x, x) is sampled over the span
// (mid-span among the samples), and each hill of the samples is climbed by the zero of that
// deflection's slope (forward substitutions only, a few against the alternating search's two solves
// per round); the first of equal maxima stays. Where a hill has no falling slope within a sample
// spacing on either side, or the largest sample lies at an end of the sampled stretch, the
// alternating search decides.
void lastort_im_feld(double start, double l, double y_F, const PlbeulSuche &suche, PlbeulDurchbiegung &erg)
{
    const int K = kLastproben;
    std::vector<double> x(static_cast<size_t>(K) + 1), w(static_cast<size_t>(K) + 1);
    int groesste = 0;
    for (int k = 0; k <= K; ++k) {
        x[static_cast<size_t>(k)] = start + 0.05 * l + 0.9 * l * k / K;
        w[static_cast<size_t>(k)] = plb_Durchbiegung_unter_Last(1.0, x[static_cast<size_t>(k)], y_F);
        if (!std::isfinite(w[static_cast<size_t>(k)]))
            return lastort_abwechselnd(start, l, y_F, suche, erg);
        if (w[static_cast<size_t>(k)] > w[static_cast<size_t>(groesste)])
            groesste = k;
    }
    if (groesste == 0 || groesste == K)
        return lastort_abwechselnd(start, l, y_F, suche, erg);
    PlbeulDurchbiegung best{};
    best.w_max = NaN;
    for (int k = 1; k < K; ++k) {
        const size_t i = static_cast<size_t>(k);
        if (!(w[i] >= w[i - 1] && w[i] >= w[i + 1]))
            continue;
        PlbeulDurchbiegung huegel;
        if (!plb_Max_unter_Last(1.0, x[i - 1], x[i + 1], y_F, &huegel) || !std::isfinite(huegel.w_max) ||
            huegel.w_max < w[i] - 1e-12 * std::fabs(w[i]))
            return lastort_abwechselnd(start, l, y_F, suche, erg);
        if (!std::isfinite(best.w_max) || huegel.w_max > best.w_max + 1e-9 * std::fabs(best.w_max))
            best = huegel;
    }
    if (!std::isfinite(best.w_max))
        return lastort_abwechselnd(start, l, y_F, suche, erg);
    // the load stays solved at the position taken
    plb_Last_loesen(1.0, best.x_F, y_F);
    erg = best;
}

}  // namespace

void plattenmodell_zuruecksetzen()
{
    zustand().freigeben();
    zustand().terme_quer_last = 0;
    plb_Last_zuruecksetzen();
}

int plattenmodell_terme_quer()
{
    return zustand().terme_quer_last;
}

namespace {

// The road a run of the path takes: every road of one floor has the same plate and eigen analysis;
// they differ in the model under the point load.
struct Strasse {
    // With schmal false a beam floor narrower than 0.6 l with stiffness across takes the
    // orthotropic plate of its width under the point load, as a wider floor does, instead of its
    // beams spread over b_ef.
    bool schmal = true;
    // > 0: the count of beams that carry the point load where the floor's own beams do (else
    // round(B / e)).
    int balken_vorgabe = 0;
    // A one-way plate under the point load as the orthotropic plate of its stiffnesses along and
    // across.
    bool einachsig_als_platte = false;

    static Strasse eigene_balken() { return {}; }
    static Strasse mit_balken(int n) { return {true, n, false}; }
    static Strasse schmal_als_platte() { return {false, 0, false}; }
    static Strasse einachsig_platte() { return {true, 0, true}; }
};

// The floor in the model's units: spans and dimensions in cm, the screed's modulus in kN/m^2 and
// its second moment in cm^4, the mass per area in t/m^2.
struct Abmessungen {
    Spannweiten sp;
    int felder = 0;
    int stuetzen = 0;  // intermediate support lines
    double L_ges = 0, L_max = 0;
    double h = 0, B = 0, e = 0, ds = 0;
    double E_s = 0;
    double I_s = 0;   // per cm of width
    double I_se = 0;  // per beam spacing
    double B_m = 0;   // the width in m
    double mue = 0;
    bool balkenlage = false;
    bool eingabe = false;  // the dimensions and the mass are sound
};

// Step 1: the floor's dimensions and its mass. The screed self-weight is refreshed on the form
// before the masses are read.
Abmessungen abmessungen_und_masse(const DECK61_DATA &d, Formularwerte &form)
{
    Abmessungen a;
    a.sp = Spannweiten_von(d.felder);
    a.felder = a.sp.anzahl;
    a.stuetzen = a.felder > 1 ? a.felder - 1 : 0;
    for (double l : d.felder) {
        a.L_ges += 100.0 * l;
        a.L_max = std::max(a.L_max, 100.0 * l);
    }
    a.h = d.balkenhoehe / 10.0;
    a.B = d.deckenbreite / 10.0;
    a.e = d.balkenabstand / 10.0;
    a.ds = d.estrich_d / 10.0;
    a.E_s = 1000.0 * d.estrich_E;
    a.I_s = a.ds * a.ds * a.ds / 12.0;
    a.I_se = a.e * a.I_s;
    a.B_m = d.deckenbreite / 1000.0;

    form.estrich_g = form.estrich_d * form.estrich_G / 10.0;
    cal_summe_g(form);
    a.mue = Masse_aus_Last(form.summe_g) / 1000.0;

    a.balkenlage = d.typ == 0;
    a.eingabe = a.sp.gueltig && endlich_positiv(a.B) && endlich_positiv(a.mue) && (d.typ == 0 || d.typ == 1);
    return a;
}

// The floor's stiffnesses as the plate model takes them, and what becomes of them in the plates:
// the plate layer, the lines along the span and, for a one-way plate, the strip under the load.
struct Modell {
    double EI_l = 0, EI_q = 0;  // kN*m^2: per beam (beam floor) or per metre (plate)
    // Along the span per metre of width as modelled: a beam with its share of the screed.
    double EI_l_modell_je_m = 0;
    double ly = 0;    // modelled width [cm]
    double phi = 1.0; // a girder's scale from the floor's width to the modelled one
    // The plate layer, the same in both plates.
    double t_p = 0, E_p = 0, G_p = 0, nue_p = 0, fx = 1, fy = 1, rho_p = 0;
    std::vector<PlbeulLinie> linien_x;  // lines along the span
    Balken balken;                      // a beam floor's beam
    bool einachsig = false;
    bool quer_balkenlage = false;  // a beam floor with stiffness across the beams
    PlbeulLinie streifen{};        // the one-way plate's strip under the point load
    bool eingabe = false;          // the floor and its stiffnesses are sound
};

// A beam floor's beam: its section from the grade or the I-joist catalogue (E, G, A, I without
// the screed).
void balken_querschnitt(const DECK61_DATA &d, double h, double &E, double &G, double &A, double &I)
{
    if (d.holzart == MAT_STEICO_JOIST || d.holzart == MAT_STEICO_WALL) {
        Stegtraeger_Serie *serie;
        if (d.holzart == MAT_STEICO_JOIST) {
            Steico_Joist_Check(1000);
            serie = &Steico_Joist_Serie;
        } else {
            Steico_Wall_Check(1000);
            serie = &Steico_Wall_Serie;
        }
        if (serie->produkte && d.holzguete >= 0 && d.holzguete < serie->anzahl && serie->faktor > 0) {
            const Stegtraeger_Produkt &p = serie->produkte[d.holzguete];
            E = p.E / serie->faktor * 1000.0;
            // The catalogue's EI, as the approximation takes it: its E and I are rounded.
            const double EI_katalog = Stegtraeger_EI_Katalog(d);
            I = EI_katalog > 0 && E > 0 ? EI_katalog / E * 1e8 : p.I;
            A = Stegtraeger_Gurtflaeche(serie, d.holzguete) / 100.0;  // mm^2 -> cm^2
        }
    } else {
        const int richtung = Mat_hat_Belastungsrichtung(d.holzart) ? d.balkenrichtung : BR_OHNE;
        Mat_Steifigkeiten(d.holzart, d.holzguete, richtung, 0, &E, &G, nullptr, nullptr);
        const double b = d.balkenbreite / 10.0;
        A = b * h;
        I = b * h * h * h / 12.0;
    }
}

// Step 2, beam floor: ten beams at their spacing; the plate is the screed acting across.
Modell balkenlage_modell(const DECK61_DATA &d, const Abmessungen &a)
{
    Modell m;
    m.ly = kBalken * a.e;
    m.phi = a.B > 0 ? std::pow(kBalken * a.e / a.B, 4) : 0.0;
    double E = 0, G = 0, A = 0, I = 0;
    balken_querschnitt(d, a.h, E, G, A, I);
    double I_estrich = (d.estrich && E > 0) ? a.I_se * a.E_s / E : 0.0;
    m.EI_l = E * I / 1e8;
    m.EI_q = 0;
    if (d.estrich && d.plattenwirkung) {
        m.t_p = a.ds;
        m.E_p = a.E_s;
        m.fx = 0;
        m.fy = 1;
        m.EI_q += a.I_s * a.E_s / 1e6;
    }
    if (d.EI_direkt) {
        // The given stiffnesses replace the section and the screed.
        m.EI_l = 1000.0 * d.EI_l_direkt;
        m.EI_q = 1000.0 * d.EI_q_direkt;
        I = E > 0 ? m.EI_l / E * a.e / 100.0 * 1e8 : 0.0;
        I_estrich = 0;
        m.t_p = 0;
        m.E_p = 0;
        m.fx = m.fy = 1;
        if (m.EI_q > 1e-10) {
            m.E_p = 25000;
            m.t_p = 100.0 * std::cbrt(12.0 * m.EI_q / 25000.0);
            m.fx = 0;
            m.fy = 1;
        }
    }
    m.balken.E = E;
    m.balken.G = G;
    m.balken.A = A;
    m.balken.I = I + I_estrich;
    m.balken.rho = A > 0 ? a.mue * a.e / 100.0 / (A / 1e4) : 0.0;
    m.balken.GA = Balken_GA(d);  // an I-joist's web deflects in shear too
    m.balken.abstand = a.e;
    m.EI_l_modell_je_m = m.balken.EI_je_m();
    m.quer_balkenlage = (d.estrich && Plattenwirkung_quer(d)) || (d.EI_direkt && m.EI_q > 0.001);
    m.eingabe = a.eingabe && endlich_positiv(a.e) && endlich_positiv(E) && endlich_positiv(A) &&
                endlich_positiv(I + I_estrich) && std::isfinite(m.t_p) && m.t_p >= 0;
    for (int k = 0; k < kBalken; ++k)
        m.linien_x.push_back(balkenlinie(m.balken, a.e / 2.0 + k * a.e, a.e));
    // The model is 10 e wide, but its stiffness across acts at the floor's own width: scaled by
    // phi like the girders, each half-wave across has the floor's curvature.
    m.fy *= m.phi;
    return m;
}

// An empty line along the span (a plate's place for a line that carries nothing).
PlbeulLinie leere_linie()
{
    PlbeulLinie leer{};
    plb_LinieX_init(&leer);
    return leer;
}

// Step 2, plate: cross-laminated or board stack, two-way or one-way.
Modell platten_modell(const DECK61_DATA &d, const Abmessungen &a, bool einachsig_als_platte)
{
    Modell m;
    m.ly = a.B;
    double t = a.h, E = 0, EI_ref = 0, G_eigen = 0;
    bool mit_torsion = false;  // torsional stiffness of the plate's own build-up
    if (d.plattenart == 0) {
        const BSP_Typ *bsp = Decke_BSP(d);
        if (bsp) {
            const int dl = d.decklagen ? 1 : 0, dq = 1 - dl;
            // The product's own thickness; the stiffness factors refer to it.
            t = bsp->dicke / 10.0;
            E = BSP_E_Mittel(bsp, dl);
            // Shear-flexible along the span over the longest single span, as in the
            // approximation: the fundamental mode's half-wave lies within one span.
            m.EI_l = d.schubverf_x ? BSP_EI_eff(bsp, dl, 10.0 * a.L_max) : BSP_EI_Richtung(bsp, dl);
            // Across over the floor width; a one-way plate, as in the approximation, over
            // 4 l_min where that is shorter.
            const double quer = d.bsph_einachsig ? std::min(a.B, 400.0 * a.sp.l_min) : a.B;
            m.EI_q = d.schubverf_y ? BSP_EI_eff(bsp, dq, 10.0 * quer) : BSP_EI_Richtung(bsp, dq);
            if (t > 0)
                G_eigen = 6.0 * BSP_GI_Torsion(bsp) / (t * t * t) / 1000.0;
            mit_torsion = true;
        }
        m.nue_p = d.bsph_nue;
    } else if (d.plattenart == 1) {
        double G = 0;
        Mat_Steifigkeiten(d.holzart_bsth, d.holzguete_bsth, BR_PLATTE_PARALLEL, 0, &E, &G, nullptr, nullptr);
        m.EI_l = E * t * t * t / 12.0 / 1e6;
        m.EI_q = d.EI_verhaeltnis * m.EI_l;
        // The board stack's own torsional stiffness follows from its own stiffnesses by the
        // orthotropic rule below (Huber's H = sqrt(Dx Dy) for nu = 0), scaled by the torsion
        // percentage; the grade's G would give a glued cross-laminated plate's torsion.
        (void)G;
        mit_torsion = true;
        m.nue_p = d.bsth_nue;
    }
    EI_ref = E * t * t * t / 12.0 / 1e6;
    // The plate's own stiffnesses, before a screed adds bending: its torsion is theirs alone.
    const double EI_l_eigen = m.EI_l, EI_q_eigen = m.EI_q;
    if (d.estrich) {
        m.EI_l += a.E_s * a.I_s / 1e6;
        if (d.plattenwirkung)
            m.EI_q += a.E_s * a.I_s / 1e6;
    }
    m.einachsig = Platte_einachsig(d) && !einachsig_als_platte;
    // Given stiffnesses are not used for a two-way plate here (Steifigkeiten_direkt_verwendet):
    // two bending stiffnesses leave the plate's torsional stiffness open, on which a two-way
    // plate's frequency strongly depends (H = sqrt(Dx Dy) against H = 0: some 40 % on a
    // 5 x 4 m plate). The plate keeps its own build-up. A one-way plate has no torsion: its
    // given stiffnesses define it, in place of the build-up and the screed.
    if (m.einachsig && d.EI_direkt) {
        m.EI_l = 1000.0 * d.EI_l_direkt;
        m.EI_q = 1000.0 * d.EI_q_direkt;
        E = kE_vorgegeben;
        t = m.EI_l > 0 ? 100.0 * std::cbrt(12.0 * m.EI_l / E) : 0.0;
        EI_ref = m.EI_l;
    }
    m.EI_l_modell_je_m = m.EI_l;
    m.eingabe = a.eingabe && (d.plattenart == 0 || d.plattenart == 1) && endlich_positiv(t) &&
                endlich_positiv(E) && endlich_positiv(m.EI_l) && std::isfinite(m.EI_q) && m.EI_q >= 0 &&
                endlich_positiv(EI_ref);
    m.t_p = t;
    m.E_p = E;
    m.rho_p = t > 0 ? 100.0 * a.mue / t : 0.0;
    m.fx = EI_ref > 0 ? m.EI_l / EI_ref : 0.0;
    if (!m.einachsig) {
        m.fy = EI_ref > 0 ? m.EI_q / EI_ref : 0.0;
        // A screed adds bending stiffness along and across and no torsion: the board stack's
        // torsional stiffness follows from its own stiffness ratios.
        const double fx_eigen = EI_ref > 0 ? EI_l_eigen / EI_ref : 0.0;
        const double fy_eigen = EI_ref > 0 ? EI_q_eigen / EI_ref : 0.0;
        const double wfx = std::sqrt(std::max(fx_eigen, 0.0)), wfy = std::sqrt(std::max(fy_eigen, 0.0));
        m.G_p = wfx > 0 ? (E / 2.0) * wfx * wfy / (1.0 + m.nue_p * wfy / wfx) : 0.0;
        if (mit_torsion)
            m.G_p = d.drillsteifigkeit / 100.0 * (d.plattenart == 1 ? m.G_p : G_eigen);
        if (d.estrich && !d.plattenwirkung)
            m.linien_x.push_back(leere_linie());
    } else {
        // One-way plate. It vibrates as a plate that carries along the span only, its mass
        // spread over the width like the support lines' stiffness and mass: the fundamental
        // mode follows a girder's or a bedding's half-wave across. Under the point load a
        // single strip of the whole width along the span carries it (its width corrected
        // below); its line is empty in the eigen analysis.
        m.fy = 0;
        m.nue_p = 0;
        m.linien_x.push_back(leere_linie());
        plb_LinieX_init(&m.streifen);
        m.streifen.pos = a.B / 2.0;
        m.streifen.A = t * a.B;
        m.streifen.I = EI_ref > 0 ? m.EI_l / EI_ref * t * t * t * a.B / 12.0 : 0.0;
        m.streifen.E = E;
        m.streifen.G = 0.06 * E;
        m.streifen.rho = m.streifen.A > 0 ? a.mue * a.B / 100.0 / (m.streifen.A / 1e4) : 0.0;
    }
    return m;
}

// The plate layer's values that the report prints.
void plattenwerte_melden(DECK61_DATA &d, const Abmessungen &a, const Modell &m)
{
    d.erg_pm_G = m.G_p;
    d.erg_pm_nue = m.nue_p;
    d.erg_pm_t = m.t_p / 100.0;
    d.erg_pm_E_balken = a.balkenlage && !m.linien_x.empty() ? m.linien_x.front().E : 0.0;
}

// The intermediate support lines of the whole floor, each girder's stiffness scaled by phi to
// the modelled width; a bedding under beams at their spacing.
void stuetzlinien_setzen(Zustand &z, DECK61_DATA &d, int stuetzen, double phi, double balkenabstand)
{
    double x = 0;
    for (int i = 0; i < stuetzen; ++i) {
        x += 100.0 * d.felder[i];
        Auflager *a = i < d.auflager.size() ? &d.auflager[i] : nullptr;
        if (PlbeulLinie *l = plb_LinieY(&z.gesamtplatte, i))
            *l = stuetzlinie(a, x, phi, balkenabstand);
    }
}

// Step 3: the plates, the whole floor and the longest span alone, with their lines.
void platten_aufbauen(Zustand &z, DECK61_DATA &d, const Abmessungen &a, const Modell &m)
{
    PlbeulPlatte *const platten[2] = {&z.gesamtplatte, &z.einfeldplatte};
    for (PlbeulPlatte *p : platten) {
        p->ly = m.ly;
        p->t = m.t_p;
        p->E = m.E_p;
        p->G = m.G_p;
        p->nue = m.nue_p;
        p->fx = m.fx;
        p->fy = m.fy;
        p->rho = m.rho_p;
        p->GA_x = 0;  // the beams' shear rides on their lines
    }
    z.gesamtplatte.lx = a.L_ges;
    z.einfeldplatte.lx = a.L_max;
    const int anz_x = static_cast<int>(m.linien_x.size());
    plb_Platte_Linien_setzen(&z.gesamtplatte, a.stuetzen, anz_x);
    plb_Platte_Linien_setzen(&z.einfeldplatte, 0, anz_x);
    for (PlbeulPlatte *p : platten)
        for (int k = 0; k < anz_x; ++k)
            if (PlbeulLinie *l = plb_LinieX(p, k))
                *l = m.linien_x[static_cast<size_t>(k)];

    for (Auflager &auflager : d.auflager)
        auflager.reset_ergebnisse();
    stuetzlinien_setzen(z, d, a.stuetzen, m.phi, a.balkenlage ? a.e : 0.0);
}

// Step 4: the configurations of the eigen analysis and of the point-load solution.
void konfigurationen_setzen(Zustand &z, int felder, int n_quer)
{
    z.konfig_eigen = konfig_vorgabe();
    z.konfig_eigen.m = felder >= 2 ? std::max(40, 10 * felder) : 40;
    z.konfig_eigen.n = n_quer;
    z.konfig_eigen.ergebnisarten = 1;
    z.konfig_eigen.toleranz = 1e-8;
    z.konfig_eigen.anz_moden = 10;
    z.konfig_last = z.konfig_eigen;
    z.konfig_last.m = 70;
}

// The eigen analysis's result: the one result the roads of a floor share.
struct Eigenanalyse {
    double f[10] = {};
    bool ok = false;
};

// Step 5: the eigen analysis of the whole floor. Another road of the same floor (the other beam
// count, the narrow floor's plate) has the same eigen problem: only the load model differs, which
// is built after it; while the state keeps the first road's analysis, that one is taken.
Eigenanalyse eigenanalyse(Zustand &z, bool eingabe)
{
    Eigenanalyse erg;
    if (z.eigen_behalten) {
        erg.ok = z.eigen_ok;
        std::copy(std::begin(z.eigen_f), std::end(z.eigen_f), std::begin(erg.f));
        return erg;
    }
    erg.ok = eingabe && plb_Eigenwerte(&z.gesamtplatte, &z.konfig_eigen, &z.eigen_ergebnis);
    if (erg.ok)
        for (int i = 0; i < 10; ++i)
            erg.f[i] = plb_Eigenfrequenz(&z.eigen_ergebnis, i);
    if (!(erg.f[0] > 0) || !std::isfinite(erg.f[0]))
        erg.ok = false;
    if (!erg.ok)
        std::fill(std::begin(erg.f), std::end(erg.f), 0.0);
    z.eigen_ok = erg.ok;
    std::copy(std::begin(erg.f), std::end(erg.f), std::begin(z.eigen_f));
    return erg;
}

// The plate under the point load: the eigen analysis's plate as a road's load model changes it.
struct Lastmodell {
    double ly = 0, y_F = 0;  // the modelled width and the load line [cm]
    double fx = 1, fy = 1, G_p = 0, nue_p = 0;
    double GA_x = 0;         // the plate's shear stiffness along the span [kN/m]
    bool orthotrop = false;  // a plate that spreads the load itself
    int balken_last = kBalken;  // beams under the load (a beam floor that is no plate under it)
    double b_auflager = 0;      // the width that spreads a support line's reaction [m]
    double b_ef_schmal = 0;     // a narrow beam floor's width per beam [m], 0 otherwise
};

// The load line in the middle of the modelled plate; a one-way plate carries the point load on
// its strip.
Lastmodell lastmodell_anfang(Zustand &z, const Abmessungen &a, const Modell &m)
{
    Lastmodell lm;
    lm.ly = m.ly;
    lm.y_F = m.ly / 2.0;
    lm.fx = m.fx;
    lm.fy = m.fy;
    lm.G_p = m.G_p;
    lm.nue_p = m.nue_p;
    lm.orthotrop = !a.balkenlage && !m.einachsig;
    if (m.einachsig)
        for (PlbeulPlatte *p : {&z.gesamtplatte, &z.einfeldplatte}) {
            p->t = p->E = p->G = p->nue = p->rho = 0;
            p->fx = p->fy = 1;
            if (PlbeulLinie *l = plb_LinieX(p, 0))
                *l = m.streifen;
        }
    return lm;
}

// Under the point load the beams and the layer across act as one orthotropic plate of the
// floor's own width, without torsion; the girders at their own stiffness. The beams smeared over
// their spacing give the plate its bending along the span and, an I-joist's, the web's shear with
// it.
void balkenlage_als_platte(Zustand &z, DECK61_DATA &d, const Abmessungen &a, const Modell &m, Lastmodell &lm)
{
    const double D_ref = m.E_p * std::pow(m.t_p / 100.0, 3) / 12.0;
    lm.ly = a.B;
    lm.y_F = a.B / 2.0;
    lm.fx = D_ref > 0 ? m.balken.EI_je_m() / D_ref : 0.0;
    lm.fy = D_ref > 0 ? m.EI_q / D_ref : 0.0;
    lm.GA_x = m.balken.GA_je_m();
    lm.G_p = lm.nue_p = 0;
    for (PlbeulPlatte *p : {&z.gesamtplatte, &z.einfeldplatte}) {
        p->ly = lm.ly;
        p->fx = lm.fx;
        p->fy = lm.fy;
        p->GA_x = lm.GA_x;
        p->G = lm.G_p;
        p->nue = lm.nue_p;
        plb_Platte_Linien_setzen(p, p->anz_y, 0);
    }
    stuetzlinien_setzen(z, d, a.stuetzen, 1.0, 0.0);
    lm.orthotrop = true;
}

// Step 6: the width corrections. Without stiffness across the width that carries the load
// shrinks to nothing (a one-way plate has no deflection then, as in the approximation); it never
// grows to an isotropic plate's.
void breiten_korrigieren(Zustand &z, DECK61_DATA &d, const Abmessungen &a, const Modell &m, bool schmal,
                         Lastmodell &lm)
{
    const double l_max = a.sp.l_max;
    const double r = (m.EI_q > 1e-10 && m.EI_l_modell_je_m > 1e-10) ? std::pow(m.EI_q / m.EI_l_modell_je_m, 0.25)
                                                                    : 0.0;
    lm.b_auflager = std::min(a.B_m, l_max / 1.1 * r);
    d.erg_b_auflager_art = 1;
    d.erg_b_auflager_l = l_max;
    d.erg_b_auflager_verhaeltnis = r * r * r * r;
    if (a.balkenlage && m.quer_balkenlage) {
        const double b_ef = schmal ? Balkenlage_schmal_b_ef(d, m.EI_l_modell_je_m, m.EI_q) : 0.0;
        if (b_ef > 0) {
            for (PlbeulPlatte *p : {&z.gesamtplatte, &z.einfeldplatte}) {
                for (int k = 0; k < p->anz_x; ++k)
                    p->linien_x[k] = balkenlinie(m.balken, p->linien_x[k].pos, 100.0 * b_ef);
                p->fy = 0;
            }
            lm.b_ef_schmal = b_ef;
        } else if ((!schmal || Balkenlage_Balken_unter_Last(d, m.EI_l_modell_je_m, m.EI_q) == 0) && m.E_p > 0 &&
                   m.t_p > 0) {
            balkenlage_als_platte(z, d, a, m, lm);
        }
        lm.b_auflager = std::min(a.B_m, std::max(a.e / 100.0, lm.b_auflager));
        d.erg_b_auflager_art = 2;
    } else if (a.balkenlage) {
        lm.b_auflager = std::min(a.B_m, a.e / 100.0);
        d.erg_b_auflager_art = 3;
    } else if (m.einachsig) {
        const double b_F = l_max / 1.1 * r;
        if (b_F < a.B_m)
            for (PlbeulPlatte *p : {&z.gesamtplatte, &z.einfeldplatte})
                for (int k = 0; k < p->anz_x; ++k)
                    p->linien_x[k].I *= b_F / a.B_m;
        // The strip stands for the width b_F at mid-width, where every sine across is 1; a
        // bedding under it reacts over that width, not over the half-wave's B / 2.
        for (int i = 0; i < z.gesamtplatte.anz_y && i < d.auflager.size(); ++i)
            if (d.auflager[i].typ == 4)
                z.gesamtplatte.linien_y[i].feder *= 2.0 * lm.b_auflager / a.B_m;
    }
}

// Step 7: the beams under the load. Beams with nothing across carry the point load on one beam,
// and the support lines on all of them: a floor of fewer beams than the model's ten is modelled
// with its own beams, so that a girder meets the point load with the stiffness it has at the
// floor's width (ten beams over a narrower floor made it too stiff under the load). A bedding
// under a narrow floor's beam reacts over the width the beam carries, b_ef, not over one spacing
// (as without continuity, and as in the approximation).
void balken_unter_last(Zustand &z, DECK61_DATA &d, const Abmessungen &a, const Modell &m, int balken_vorgabe,
                       Lastmodell &lm)
{
    if (a.balkenlage && !lm.orthotrop) {
        lm.balken_last = std::max(1, balken_vorgabe > 0
                                         ? std::min(balken_vorgabe, kBalken)
                                         : Balkenlage_Balken_unter_Last(d, m.EI_l_modell_je_m, m.EI_q));
        z.balken_last = lm.balken_last;
        if (lm.balken_last < kBalken) {
            lm.ly = lm.balken_last * a.e;
            lm.y_F = lm.ly / 2.0;
            for (PlbeulPlatte *p : {&z.gesamtplatte, &z.einfeldplatte}) {
                p->ly = lm.ly;
                plb_Platte_Linien_setzen(p, p->anz_y, lm.balken_last);
            }
            stuetzlinien_setzen(z, d, a.stuetzen, std::pow(lm.ly / a.B, 4), a.e);
        }
    }
    if (lm.b_ef_schmal > 0)
        for (int i = 0; i < z.gesamtplatte.anz_y && i < d.auflager.size(); ++i)
            if (d.auflager[i].typ == 4)
                z.gesamtplatte.linien_y[i].feder *= 100.0 * lm.b_ef_schmal / a.e;
}

// The point-load solution's series for one road's load model: how many terms across it takes,
// and what its terms leave out of the load's local deflection.
class Lastreihen {
public:
    Lastreihen(const Abmessungen &a, const Modell &m, const Lastmodell &lm) : a_(a), m_(m), lm_(lm) {}

    // Terms across: a two-way plate needs as many as its deflection at the load converges with;
    // the eigen configuration's two are far too few for a point load.
    PlbeulKonfig quer(const PlbeulKonfig &k, double lx, double l_feld) const
    {
        PlbeulKonfig kl = k;
        if (a_.balkenlage && !lm_.orthotrop)
            kl.n = lm_.balken_last;
        if (lm_.orthotrop) {
            const Steifigkeiten s = steifigkeiten();
            const int m_x = std::max(1, static_cast<int>(std::lround(k.m * l_feld / lx)));
            kl.n = terme_quer(l_feld / 100.0, lm_.ly / 100.0, s.Dx, s.Dy, s.H2, m_x, lm_.GA_x);
        }
        return kl;
    }

    // What the series leaves out, of the plate of beams with their webs' shear or of the plate
    // rigid in shear, whichever this floor is.
    double rest(double lx, const PlbeulKonfig &k) { return lm_.GA_x > 0 ? schub_rest(lx, k) : biegung_rest(lx, k); }

private:
    // The orthotropic plate's stiffnesses [kN m]: along, across and 2H.
    struct Steifigkeiten {
        double Dx, Dy, H2;
    };
    Steifigkeiten steifigkeiten() const
    {
        const double hm = m_.t_p / 100.0;
        const double Ex = m_.E_p * lm_.fx, Ey = m_.E_p * lm_.fy;
        const double nu_yx = Ex != 0 ? lm_.nue_p * Ey / Ex : 0.0;
        const double D0 = hm * hm * hm / (12.0 * (1.0 - lm_.nue_p * nu_yx));
        return {Ex * D0, Ey * D0, 2.0 * lm_.nue_p * Ey * D0 + lm_.G_p * hm * hm * hm / 3.0};
    }

    // The part of the deflection that a plate of beams with their webs' shear leaves out of its
    // series of k.m x k.n terms over the length lx [cm]: the local response to the point load,
    // taken at the centre of the plate of that length and the floor's width.
    double schub_rest(double lx, const PlbeulKonfig &k) const
    {
        if (!(lm_.GA_x > 0) || !(m_.EI_q > 0))
            return 0.0;
        return schub_reihenrest(lx / 100.0, lm_.ly / 100.0, m_.balken.EI_je_m(), lm_.GA_x, m_.EI_q, k.m, k.n);
    }

    // The same for a plate rigid in shear (its bending along and across and its torsion): the
    // local deflection under a point load needs short waves along, which a series over several
    // spans holds fewer of (40 over four spans of a narrow plate left 7 % out), and across, which
    // converge slowly where torsion alone spreads the load (a single span's terms left 4.6 % out
    // of a board 80 mm thick, 4.5 x 6 m). Every span of one road has the same rest.
    double biegung_rest(double lx, const PlbeulKonfig &k)
    {
        if (!lm_.orthotrop || !(m_.E_p > 0) || !(m_.t_p > 0))
            return 0.0;
        if (gerechnet_.lx == lx && gerechnet_.m == k.m && gerechnet_.n == k.n)
            return gerechnet_.w;
        const Steifigkeiten s = steifigkeiten();
        gerechnet_ = {lx, k.m, k.n,
                      w_Platte_reihenrest(lx / 100.0, lm_.ly / 100.0, s.Dx / 1000.0, s.Dy / 1000.0, s.H2 / 1000.0,
                                          k.m, k.n)};
        return gerechnet_.w;
    }

    const Abmessungen &a_;
    const Modell &m_;
    const Lastmodell &lm_;
    struct {
        double lx = -1;
        int m = 0, n = 0;
        double w = 0;
    } gerechnet_;
};

// A deflection under the unit load and where it stands.
struct Lastergebnis {
    double w = NaN, x_F = NaN, x_w = NaN;
};

// Step 8, with continuity: the most unfavourable load position of a unit load on the whole floor,
// span by span.
Lastergebnis lastort_durchlaufend(Zustand &z, const DECK61_DATA &d, const Abmessungen &a, const Lastmodell &lm,
                                  Lastreihen &reihen, const std::vector<bool> &gesucht)
{
    const PlbeulSuche suche{100, 1e-5};
    Lastergebnis best;
    const PlbeulKonfig k = reihen.quer(z.konfig_eigen, a.L_ges, a.L_max);
    z.terme_quer_last = k.n;
    if (!plb_Last_vorbereiten(&z.gesamtplatte, &k))
        return best;
    double anfang = 0;
    for (int i = 0; i < a.felder; ++i) {
        const double start = anfang;
        anfang += 100.0 * d.felder[i];
        if (!gesucht[static_cast<size_t>(i)])
            continue;
        PlbeulDurchbiegung erg;
        lastort_im_feld(start, 100.0 * d.felder[i], lm.y_F, suche, erg);
        // The series runs over the whole floor: its terms along are as dense as those of a plate
        // of that length, and what they leave out of the load's local deflection is that plate's.
        erg.w_max += reihen.rest(a.L_ges, k);
        if (!std::isfinite(erg.w_max))
            return Lastergebnis{};
        // The first of equal maxima stays: mirrored spans give the same maximum to within
        // rounding.
        if (!(best.w >= erg.w_max - 1e-10 * std::fabs(erg.w_max)))
            best = Lastergebnis{erg.w_max, erg.x_F, erg.x_w};
    }
    return best;
}

// Step 8, without continuity: every span alone on rigid supports; a yielding end line (girder or
// bedding) adds its own deflection, for any number of spans.
Lastergebnis lastort_einzelfelder(Zustand &z, DECK61_DATA &d, const Abmessungen &a, const Lastmodell &lm,
                                  Lastreihen &reihen, const std::vector<bool> &gesucht)
{
    const PlbeulSuche suche{100, 1e-5};
    const std::vector<double> w_uz = auflager_nachgiebigkeiten(d, a.felder, a.B_m, lm.b_auflager);
    d.erg_b_auflager = lm.b_auflager;
    const Einzelfelder erg = einzelfelder_absuchen(
        z, d.felder, w_uz, a.L_max, lm.y_F, suche, [&](double l) { return reihen.quer(z.konfig_last, l, l); },
        [&](double lx, const PlbeulKonfig &k) { return reihen.rest(lx, k); }, gesucht);
    if (std::isfinite(erg.w) && erg.w_auflager > 0) {
        d.erg_feld_w = erg.feld + 1;
        d.erg_w_starr = erg.w_starr;
        d.erg_w_auflager = erg.w_auflager;
    }
    return Lastergebnis{erg.w, erg.x_F, erg.x_w};
}

// Steps 6 to 8: the road's load model and the deflection under the most unfavourable position
// of a unit load. A failed factorisation or search has no deflection, and none that is not
// positive.
Lastergebnis durchbiegung_unter_last(Zustand &z, DECK61_DATA &d, const Abmessungen &a, const Modell &m,
                                     const Strasse &strasse)
{
    Lastmodell lm = lastmodell_anfang(z, a, m);
    breiten_korrigieren(z, d, a, m, strasse.schmal, lm);
    balken_unter_last(z, d, a, m, strasse.balken_vorgabe, lm);
    Lastreihen reihen(a, m, lm);
    // The spans whose deflection this road gives: a narrow floor's beams spread over b_ef only
    // where the span is narrow against its own length, every span otherwise.
    std::vector<bool> gesucht(static_cast<size_t>(a.felder), true);
    if (lm.b_ef_schmal > 0)
        gesucht = schmale_felder(d);
    Lastergebnis erg = d.durchlaufwirkung ? lastort_durchlaufend(z, d, a, lm, reihen, gesucht)
                                          : lastort_einzelfelder(z, d, a, lm, reihen, gesucht);
    if (!(erg.w > 0) || !std::isfinite(erg.w))
        erg = Lastergebnis{};
    return erg;
}

// Step 9: the results. Per metre of floor width, as the report prints it, and as the frequency
// took it: a beam of a beam floor carries its share of the screed. The further criteria follow
// from the frequency and the floor, not from the load model: the floor's other roads (the other
// beam count, the narrow floor's plate, the one-way plate's plate, the floor free at a line, whose
// deflection alone is taken) share the first road's eigen analysis and keep its criteria instead
// of solving the strip's forced response again.
void ergebnisse_setzen(Zustand &z, DECK61_DATA &d, Formularwerte &form, const Abmessungen &a, const Modell &m,
                       const Eigenanalyse &eigen, const Lastergebnis &last, double *f_aus, double *w_aus)
{
    if (f_aus)
        *f_aus = eigen.f[0];
    if (w_aus) {
        *w_aus = last.w;
        d.erg_x_F = last.x_F;
        d.erg_x_w = last.x_w;
        d.erg_w_max = last.w;
    }
    d.erg_EI = 1e9 * m.EI_l_modell_je_m;
    d.erg_EI_q = 1e9 * m.EI_q;
    d.erg_I_estrich = 1e6 * a.I_s;
    if (!z.eigen_behalten)
        cal_besondere_Untersuchungen(d, form, eigen.f[0]);
    if (!eigen.ok) {
        // Without frequencies every mode counts as below 40 Hz, and the velocity criteria, whose
        // limits follow from the frequency, cannot be judged.
        d.n40 = 10;
        d.v = d.v_ferse = NaN;
    }
}

// The path: the floor's model, its eigen analysis and the deflection of the road's load model.
void fourier_pfad(DECK61_DATA &d, Formularwerte &form, double *f_aus, double *w_aus, const Strasse &strasse)
{
    Zustand &z = zustand();
    z.freigeben();
    z.terme_quer_last = 0;
    z.balken_last = 0;

    const Abmessungen a = abmessungen_und_masse(d, form);
    const Modell m = a.balkenlage ? balkenlage_modell(d, a) : platten_modell(d, a, strasse.einachsig_als_platte);
    plattenwerte_melden(d, a, m);
    platten_aufbauen(z, d, a, m);
    konfigurationen_setzen(z, a.felder, a.balkenlage ? kBalken : (m.einachsig ? 1 : 2));

    const Eigenanalyse eigen = eigenanalyse(z, m.eingabe);
    if (!z.eigen_behalten)  // another road keeps the first road's count, as its further criteria left it
        d.n40 = static_cast<int>(std::count_if(std::begin(eigen.f), std::end(eigen.f),
                                               [](double f) { return f < 40.0; }));

    d.erg_feld_w = 0;
    d.erg_w_starr = d.erg_w_auflager = 0;
    const Lastergebnis last = w_aus && m.eingabe ? durchbiegung_unter_last(z, d, a, m, strasse) : Lastergebnis{};
    ergebnisse_setzen(z, d, form, a, m, eigen, last, f_aus, w_aus);
}

// What a run of the path found for the deflection (everything else is the same on every road of
// one floor): kept to be put back when another road's deflection does not hold.
struct Durchbiegung_Stand {
    double w = NaN, x_F = NaN, x_w = NaN, w_max = NaN, w_starr = 0, w_auflager = 0;
    int feld_w = 0, terme = 0, balken = 0;
    QVector<Auflager> auflager;

    static Durchbiegung_Stand von(const DECK61_DATA &d, double w)
    {
        Durchbiegung_Stand s;
        s.w = w;
        s.x_F = d.erg_x_F;
        s.x_w = d.erg_x_w;
        s.w_max = d.erg_w_max;
        s.w_starr = d.erg_w_starr;
        s.w_auflager = d.erg_w_auflager;
        s.feld_w = d.erg_feld_w;
        s.auflager = d.auflager;
        s.terme = zustand().terme_quer_last;
        s.balken = zustand().balken_last;
        return s;
    }
    void zurueck(DECK61_DATA &d, double *w_aus) const
    {
        *w_aus = w;
        d.erg_x_F = x_F;
        d.erg_x_w = x_w;
        d.erg_w_max = w_max;
        d.erg_w_starr = w_starr;
        d.erg_w_auflager = w_auflager;
        d.erg_feld_w = feld_w;
        d.auflager = auflager;
        zustand().terme_quer_last = terme;
        zustand().balken_last = balken;
    }
};

// A beam floor whose point load the floor's own beams carry has B / e of them, a whole number only
// on paper: the load model takes the whole numbers on either side, n and n + 1 beams. Up to
// B / e = n + 1/2 the more unfavourable of the two holds alone, from there it hands over linearly
// to the other, which holds alone at the next whole number (with fewer beams the more unfavourable
// is n up to the half, n + 1 beyond it, as round(B / e) took them): w is continuous in the width
// and never below the one count the floor had before. The weight of n + 1 beams is
// min(1, 2 t) or max(0, 2 t - 1), t = B / e - n, whichever gives the larger w.
void fourier_eigene_balken(DECK61_DATA &d, Formularwerte &form, double *f_aus, double *w_aus)
{
    d.erg_balken_unten = 0;
    d.erg_w_balken_unten = d.erg_w_balken_oben = d.erg_balken_gewicht = 0;
    fourier_pfad(d, form, f_aus, w_aus, Strasse::eigene_balken());
    const double x = d.deckenbreite / d.balkenabstand;
    if (!w_aus || zustand().balken_last == 0 || !std::isfinite(x))
        return;
    const int n = static_cast<int>(std::floor(x));
    const double t = x - n;
    if (n < 1 || n >= kBalken || t == 0)
        return;
    const Durchbiegung_Stand erster = Durchbiegung_Stand::von(d, *w_aus);
    const int andere = erster.balken == n ? n + 1 : n;
    zustand().eigen_behalten = true;
    fourier_pfad(d, form, f_aus, w_aus, Strasse::mit_balken(andere));
    const Durchbiegung_Stand zweiter = Durchbiegung_Stand::von(d, *w_aus);
    if (zweiter.balken != andere || !std::isfinite(erster.w) || !std::isfinite(zweiter.w)) {
        erster.zurueck(d, w_aus);
        return;
    }
    const Durchbiegung_Stand &unten = erster.balken == n ? erster : zweiter;
    const Durchbiegung_Stand &oben = erster.balken == n ? zweiter : erster;
    // Deflections equal but for the numerics (beams that each carry the load alone: 2e-7 apart
    // from the series and the search's tolerance) count as equal, so that the weight does not flip
    // on noise: then n holds, as fewer beams do. w moves by no more than that difference.
    const bool unten_ungunstiger = unten.w >= oben.w - 1e-5 * std::fabs(oben.w);
    const double a = unten_ungunstiger ? std::max(0.0, 2.0 * t - 1.0) : std::min(1.0, 2.0 * t);
    (a >= 0.5 ? oben : unten).zurueck(d, w_aus);
    auto gemischt = [a](double u, double o) { return (1.0 - a) * u + a * o; };
    *w_aus = gemischt(unten.w, oben.w);
    d.erg_w_max = gemischt(unten.w_max, oben.w_max);
    if (unten.feld_w == oben.feld_w) {
        d.erg_w_starr = gemischt(unten.w_starr, oben.w_starr);
        d.erg_w_auflager = gemischt(unten.w_auflager, oben.w_auflager);
    }
    d.erg_balken_unten = n;
    d.erg_w_balken_unten = unten.w;
    d.erg_w_balken_oben = oben.w;
    d.erg_balken_gewicht = a;
}

// A one-way plate over continuous spans: its strip of width b_F and, where its own stiffnesses
// define the plate, the orthotropic plate of them; the larger holds.
bool einachsig_durchlaufend(const DECK61_Werte &d)
{
    return Platte_einachsig(d) && d.durchlaufwirkung && d.felder.size() >= 2;
}

void einachsig_strasse(DECK61_DATA &d, Formularwerte &form, double *f_aus, double *w_aus)
{
    fourier_eigene_balken(d, form, f_aus, w_aus);
    if (!w_aus || !einachsig_durchlaufend(d) || Steifigkeiten_direkt_verwendet(d))
        return;
    // A one-way plate carries the point load on a strip of the width b_F that one span gives,
    // and continuity relieves that strip as a beam (two equal spans: 0.73); the plate itself,
    // its stiffness across spreading the load, is relieved less (0.80), so that the strip fell
    // up to 12 % below it. The larger of the two holds. Everything but the deflection of the
    // strip's road stays where the strip governs.
    zustand().eigen_behalten = true;
    const DECK61_Werte streifen = d;
    const double w_streifen = *w_aus;
    const int terme = zustand().terme_quer_last;
    fourier_pfad(d, form, f_aus, w_aus, Strasse::einachsig_platte());
    if (std::isfinite(*w_aus) && !(*w_aus <= w_streifen)) {
        d.erg_w_breite_platte = 2;
        return;
    }
    static_cast<DECK61_Werte &>(d) = streifen;
    *w_aus = w_streifen;
    zustand().terme_quer_last = terme;
}

// The yielding intermediate lines of a floor (girders and beddings), by their index.
std::vector<int> nachgiebige_linien(const DECK61_Werte &d)
{
    std::vector<int> linien;
    for (int i = 0; i + 1 < d.felder.size() && i < d.auflager.size(); ++i)
        if (d.auflager[i].typ >= 1 && d.auflager[i].typ <= 4)
            linien.push_back(i);
    return linien;
}

// The floor free at the lines of the mask (bit i: line i): the spans on either side of each such
// line become one, the line's record goes.
void ohne_linien(DECK61_Werte &d, unsigned maske)
{
    QVector<double> felder;
    QVector<Auflager> auflager;
    double feld = 0;
    for (int i = 0; i < d.felder.size(); ++i) {
        feld += d.felder[i];
        const bool letztes = i + 1 == d.felder.size();
        if (!letztes && i < 32 && (maske >> i & 1u))
            continue;
        felder.append(feld);
        feld = 0;
        if (!letztes && i < d.auflager.size())
            auflager.append(d.auflager[i]);
    }
    d.felder = felder;
    d.auflager = auflager;
}

// Lines with more yielding lines than this are bounded by the floor free at each of them and free
// at all of them, without the floors free at every other combination.
constexpr int kLinienAlleKombinationen = 4;

// A one-way plate's strip takes its width b_F = l / 1.1 (EI_q / EI_l)^1/4 from the longest span: a
// line that yields lets the floor bend as one longer span, which spreads the load wider, and the
// strip of the shorter span's width deflected up to 1.7 times the same floor without that line
// (4.5 + 3 m on a bedding of 1 kN/m^2: 0.517 mm against 0.310 over 7.5 m). A floor never deflects
// more for a line added under it: w is bounded by the floor free at each yielding line (and at each
// set of them), each taken by this same road and bounded in turn. As a line softens, w tends to
// the floor without it; as it stiffens, w falls, and never below the strip on that line.
void einachsig_frei_begrenzen(DECK61_DATA &d, Formularwerte &form, double *w_aus)
{
    const std::vector<int> linien = nachgiebige_linien(d);
    if (!w_aus || linien.empty() || !std::isfinite(*w_aus))
        return;
    const int n = static_cast<int>(linien.size());
    const bool kombinationen = n <= kLinienAlleKombinationen;
    unsigned alle = 0;
    for (int i : linien)
        if (i < 32)
            alle |= 1u << i;
    const DECK61_Werte stand = d;
    const int terme = zustand().terme_quer_last, balken = zustand().balken_last;
    zustand().eigen_behalten = true;
    struct Frei {
        double w;
        unsigned maske;
        double x_F, x_w;  // the load's place and the largest deflection's along the floor [cm]
    };
    std::map<unsigned, Frei> gerechnet;
    // The bounded deflection of the floor free at the lines of the mask, with the mask that gave it.
    std::function<Frei(unsigned, bool)> frei = [&](unsigned maske, bool weiter) -> Frei {
        if (const auto it = gerechnet.find(maske); it != gerechnet.end())
            return it->second;
        static_cast<DECK61_Werte &>(d) = stand;
        ohne_linien(d, maske);
        Formularwerte form_frei = form;
        double f = 0, w = NaN;
        einachsig_strasse(d, form_frei, &f, &w);
        Frei best{std::isfinite(w) ? w : NaN, maske, d.erg_x_F, d.erg_x_w};
        if (weiter)
            for (int i : linien) {
                const unsigned bit = i < 32 ? 1u << i : 0u;
                if (!bit || (maske & bit))
                    continue;
                const Frei ohne = frei(maske | bit, true);
                if (std::isfinite(ohne.w) && !(best.w <= ohne.w))
                    best = ohne;
            }
        gerechnet[maske] = best;
        return best;
    };
    Frei best{*w_aus, 0, d.erg_x_F, d.erg_x_w};
    for (int i : linien) {
        if (i >= 32)
            continue;
        const Frei ohne = frei(1u << i, kombinationen);
        if (std::isfinite(ohne.w) && ohne.w < best.w)
            best = ohne;
    }
    if (!kombinationen && n > 1) {
        const Frei ohne = frei(alle, false);
        if (std::isfinite(ohne.w) && ohne.w < best.w)
            best = ohne;
    }
    static_cast<DECK61_Werte &>(d) = stand;
    zustand().terme_quer_last = terme;
    zustand().balken_last = balken;
    if (best.maske == 0)
        return;
    *w_aus = best.w;
    d.erg_w_max = best.w;
    d.erg_x_F = best.x_F;
    d.erg_x_w = best.x_w;
    d.erg_w_frei = best.w;
    d.erg_w_frei_linien = static_cast<int>(best.maske);
}

// A narrow beam floor's deflection: its beams spread over b_ef, the orthotropic plate of its width,
// and between 0.5 l and 0.6 l the one handed over to the other.
void schmal_oder_breit(DECK61_DATA &d, Formularwerte &form, double *f_aus, double *w_aus)
{
    if (!w_aus || d.typ != 0 || !(Balkenlage_schmal_b_ef(d, d.erg_EI / 1e9, d.erg_EI_q / 1e9) > 0))
        return;
    zustand().eigen_behalten = true;
    // A narrow floor's beams spread over b_ef take the continuity of a beam, which a plate of the
    // same width, loaded at a point, does not have in full; at 0.6 l the span becomes that
    // plate. The larger of the two deflections holds, so that w never falls as the floor narrows
    // past 0.6 l (rigid line, 4 + 4 m: 0.200 mm/kN at B 2.3995 m against 0.227 at 2.4005). The
    // narrow road searches only the spans narrow against their own length, the plate every span.
    // Everything but the deflection is the same on both roads.
    const Durchbiegung_Stand schmal = Durchbiegung_Stand::von(d, *w_aus);
    fourier_pfad(d, form, f_aus, w_aus, Strasse::schmal_als_platte());
    if (std::isfinite(*w_aus) && !(*w_aus <= schmal.w)) {
        d.erg_w_breite_platte = 1;
        d.erg_balken_unten = 0;
        d.erg_w_balken_unten = d.erg_w_balken_oben = d.erg_balken_gewicht = 0;
        return;
    }
    const double w_platte = *w_aus;
    schmal.zurueck(d, w_aus);
    // The beams spread over b_ef hold up to B = 0.6 l, the plate from there: where the beams
    // deflect more (I-joists with a screed: 35 % more at 4 m), w stepped by that for a centimetre
    // of width. From 0.5 l to 0.6 l it hands over linearly to the plate, so that the two meet at
    // the switch. Both lie below separate joists under the layer across with free long edges,
    // loaded at a middle joist: the beams share the load evenly over b_ef, the web's shear with
    // it, and the plate's long edges are supported; rost_begrenzen takes those joists where they
    // deflect more.
    const double l_max = Laengstes_Feld(d), B = d.deckenbreite / 1000.0;
    const double t = std::clamp((0.6 * l_max - B) / (0.1 * l_max), 0.0, 1.0);
    if (t < 1 && std::isfinite(*w_aus)) {
        // Without the plate's deflection the handover has no value: the floor has none either,
        // rather than the beams' alone in its place.
        d.erg_w_uebergang = t;
        d.erg_w_schmal = *w_aus;
        d.erg_w_breit = w_platte;
        *w_aus = std::isfinite(w_platte) ? w_platte + t * (*w_aus - w_platte) : NaN;
        d.erg_w_max = *w_aus;
    }
}

// More joists than this stand for a wider floor as these do: the load's middle joist lies some
// 20 spacings from the free edges, whose share in w is gone long before (C24 100/240 at 625 mm
// with 50 mm screed, 4 m and 4 + 4 m: 20, 40 and 60 joists agree to 1e-4 mm/kN); fewer joists
// deflect more, on the safe side, and the work stays bounded on every width and spacing.
constexpr int kRostBalken = 40;

// The yielding intermediate lines of a beam floor (girders of every kind, beddings).
bool nachgiebige_linie(const DECK61_Werte &d)
{
    for (int i = 0; i + 1 < d.felder.size() && i < d.auflager.size(); ++i)
        if (d.auflager[i].typ >= 1 && d.auflager[i].typ <= 4)
            return true;
    return false;
}

// The grillage of a beam floor's own joists under its layer across [mm under 1 kN]: B / e between
// n and n + 1 joists takes the two linearly in B / e, so that w is continuous in the width (and
// lies above the grillages' convex curve, on the safe side); below one spacing, one joist. EI_je_m
// and D_quer per metre of floor width [kNm^2/m], the joists' with the screed's share along.
// mit_linien takes each yielding line's give as the plate model's road does: over continuous spans
// the joists rest on the line itself (a girder across the grillage's width, its E I with the
// eccentricity the report prints; a bedding under each joist over its spacing); spans on their own
// add to each span on rigid supports half the deflection of its more yielding end line, 0.5 w_uz
// as the road computed it. Without it the lines are rigid.
double rost_w(const DECK61_Werte &d, double EI_je_m, double D_quer, bool mit_linien = false)
{
    const double e = d.balkenabstand / 1000.0, x = d.deckenbreite / d.balkenabstand;
    if (!(e > 0) || !std::isfinite(x) || !(x > 0) || d.felder.isEmpty())
        return NaN;
    Balkenrost r;
    r.e = e;
    r.EI = EI_je_m * e;
    r.GA = Balken_GA(d);
    r.D_quer = D_quer;
    r.felder.assign(d.felder.begin(), d.felder.end());
    r.durchlaufend = d.durchlaufwirkung && d.felder.size() > 1;
    const bool linien = mit_linien && nachgiebige_linie(d);
    if (linien && r.durchlaufend)
        for (int i = 0; i + 1 < d.felder.size(); ++i) {
            Balkenrost_Linie l;
            if (i < d.auflager.size() && d.auflager[i].typ >= 1 && d.auflager[i].typ <= 4) {
                Auflager a = d.auflager[i];
                a.setze_rechenquerschnitt();
                l.art = a.typ == 4 ? Balkenrost_Linie::Bettung : Balkenrost_Linie::Traeger;
                l.wert = a.typ == 4 ? a.federsteifigkeit : a.E_r * a.I_r;
            }
            r.linien.push_back(l);
        }
    // Spans on their own: each span on rigid supports and its more yielding end line's half give.
    auto w_von = [&](const Balkenrost &rost) {
        if (!linien || rost.durchlaufend)
            return Balkenrost_w(rost);
        double w = -1;
        for (int i = 0; i < d.felder.size(); ++i) {
            Balkenrost feld = rost;
            feld.felder = {d.felder[i]};
            double zusatz = 0;
            for (int k : {i - 1, i})
                if (k >= 0 && k + 1 < d.felder.size() && k < d.auflager.size() && d.auflager[k].typ >= 1 &&
                    d.auflager[k].typ <= 4)
                    zusatz = std::max(zusatz, 0.5 * d.auflager[k].w_unterzug);
            const double w_feld = Balkenrost_w(feld) + zusatz;
            if (!std::isfinite(w_feld))
                return NaN;
            w = std::max(w, w_feld);
        }
        return w;
    };
    const int n = static_cast<int>(std::floor(std::min(x, double(kRostBalken))));
    if (n < 1)
        return w_von(r);
    r.balken = n;
    const double w_n = w_von(r), t = std::min(x, double(kRostBalken)) - n;
    if (t == 0)
        return w_n;
    r.balken = n + 1;
    return w_n + t * (w_von(r) - w_n);
}

// The plate model stands for a beam floor with a layer across by an orthotropic plate with
// supported long edges, a narrow one by its beams spread over b_ef and between 0.5 l and 0.6 l by
// the one handed over to the other; each shares the load over the floor's width more evenly than
// its joists do (I-joists 45/300 at 625 mm, 4 m, 50 mm screed: 0.946 against 1.074 mm at 0.5 l,
// 0.515 against 1.024 at 0.6 l). The floor deflects at least as its own joists under the layer
// across with free long edges: where they deflect more, their w holds. Continuous in the width,
// as both are.
void rost_begrenzen(DECK61_DATA &d, double *w_aus)
{
    d.erg_w_rost = d.erg_w_vor_rost = 0;
    if (!w_aus || d.typ != 0 || !(d.erg_EI_q > 0) || !(d.erg_EI > 0) || !std::isfinite(*w_aus))
        return;
    const double w = rost_w(d, d.erg_EI / 1e9, d.erg_EI_q / 1e9, true);  // stored times 1e9
    if (!std::isfinite(w) || !(w > *w_aus))
        return;
    d.erg_w_vor_rost = *w_aus;
    *w_aus = w;
    d.erg_w_max = w;
    d.erg_w_rost = w;
}

// A beam floor with a layer across (a screed acting across, a given stiffness across) deflects at
// most as the same floor without that layer: a layer only stiffens. Where the layer is soft, the
// orthotropic plate that stands for beams and layer under the point load puts the load on a strip
// of no width (its deflection grows without bound as the layer's modulus falls, 6.1 mm against
// 2.2 mm without the screed at E 1 N/mm^2), while the beams carry it. The floor without the layer
// across is taken by the same road, with its first road's eigen analysis; where it deflects less,
// its deflection holds, so that w tends to it as the layer softens.
void ohne_quer_begrenzen(DECK61_DATA &d, Formularwerte &form, double *w_aus)
{
    if (!w_aus || d.typ != 0 || !(d.erg_EI_q > 0) || !std::isfinite(*w_aus))
        return;
    const DECK61_Werte stand = d;
    const int terme = zustand().terme_quer_last, balken = zustand().balken_last;
    zustand().eigen_behalten = true;
    d.plattenwirkung = 0;
    d.EI_q_direkt = 0;
    Formularwerte form_ohne = form;
    double f = 0, w = NaN;
    fourier_eigene_balken(d, form_ohne, &f, &w);
    const Durchbiegung_Stand ohne = Durchbiegung_Stand::von(d, w);
    const DECK61_Werte ohne_werte = d;
    static_cast<DECK61_Werte &>(d) = stand;
    zustand().terme_quer_last = terme;
    zustand().balken_last = balken;
    // Equal but for the plate series' cut along (a narrow floor's own joists, one carrying alone,
    // are the floor without the layer: 5e-7 apart) the w in hand stays, with what gave it; w moves
    // by no more than that.
    if (!std::isfinite(w) || !(w < *w_aus * (1.0 - 1e-5)))
        return;
    ohne.zurueck(d, w_aus);
    d.erg_w_breite_platte = 0;
    d.erg_w_uebergang = d.erg_w_schmal = d.erg_w_breit = 0;
    d.erg_w_rost = d.erg_w_vor_rost = 0;
    d.erg_balken_unten = ohne_werte.erg_balken_unten;
    d.erg_w_balken_unten = ohne_werte.erg_w_balken_unten;
    d.erg_w_balken_oben = ohne_werte.erg_w_balken_oben;
    d.erg_balken_gewicht = ohne_werte.erg_balken_gewicht;
    d.erg_w_ohne_quer = w;
}

// The plate model supports its plate on all four edges, so that a beam floor with a layer across
// vibrates in the plate's first mode, its beams held at the long edges and bent across by the layer.
// With free long edges (the grillage and the approximation take them so) the floor's first mode is
// its beams' own, all of them moving together, which the layer does not stiffen: C24 120/280 at
// 625 mm, 6 m, B 1.875 m, 50 mm screed: 15.03 Hz against 5.44 Hz. Where the frequency criterion is
// met, that frequency is kept for the panel and the report, so that the user checks whether the
// long edges are held: the same floor without the layer across (the screed along only), a fresh
// eigen analysis of this model. Everything else stays as the floor's own roads left it.
void frei_schwingen(DECK61_DATA &d, Formularwerte &form, double f)
{
    d.erg_f_frei = 0;
    const bool quer = (d.estrich && Plattenwirkung_quer(d)) || (d.EI_direkt && d.EI_q_direkt > 0.001);
    if (d.typ != 0 || !quer || !std::isfinite(f) || !(f >= d.f_grenz))
        return;
    Zustand &z = zustand();
    const DECK61_Werte stand = d;
    const int terme = z.terme_quer_last, balken = z.balken_last;
    const bool eigen_ok = z.eigen_ok;
    double eigen_f[10];
    std::copy(std::begin(z.eigen_f), std::end(z.eigen_f), std::begin(eigen_f));
    z.eigen_behalten = false;
    d.plattenwirkung = 0;
    d.EI_q_direkt = 0;
    Formularwerte form_frei = form;
    double f_frei = NaN;
    fourier_pfad(d, form_frei, &f_frei, nullptr, Strasse::eigene_balken());
    static_cast<DECK61_Werte &>(d) = stand;
    z.terme_quer_last = terme;
    z.balken_last = balken;
    z.eigen_ok = eigen_ok;
    std::copy(std::begin(eigen_f), std::end(eigen_f), std::begin(z.eigen_f));
    if (std::isfinite(f_frei) && f_frei > 0)
        d.erg_f_frei = f_frei;
}

}  // namespace

double Balkenrost_der_Decke_w(const DECK61_Werte &d, double EI_je_m, double D_quer)
{
    return rost_w(d, EI_je_m, D_quer, true);
}

namespace {

void fourier_rechnen(DECK61_DATA &d, Formularwerte &form, double *f_aus, double *w_aus)
{
    d.erg_w_breite_platte = 0;
    d.erg_w_uebergang = d.erg_w_schmal = d.erg_w_breit = 0;
    d.erg_w_frei = 0;
    d.erg_w_ohne_quer = 0;
    d.erg_w_rost = d.erg_w_vor_rost = 0;
    d.erg_w_frei_linien = 0;
    d.erg_f_frei = 0;
    // Every road below starts from the same floor; the first one's eigen analysis serves them all.
    struct Eigen_neu {
        ~Eigen_neu() { zustand().eigen_behalten = false; }
    } eigen_neu;
    zustand().eigen_behalten = false;
    if (w_aus && einachsig_durchlaufend(d)) {
        einachsig_strasse(d, form, f_aus, w_aus);
        einachsig_frei_begrenzen(d, form, w_aus);
        return;
    }
    fourier_eigene_balken(d, form, f_aus, w_aus);
    schmal_oder_breit(d, form, f_aus, w_aus);
    rost_begrenzen(d, w_aus);
    ohne_quer_begrenzen(d, form, w_aus);
    if (f_aus)
        frei_schwingen(d, form, *f_aus);
}

}  // namespace

QString cal_frequenz_fourier(DECK61_DATA &d, Formularwerte &form, double *f_aus, double *w_aus)
{
    const QString grund = Rechnung_an_der_Tuer(d, [&] { fourier_rechnen(d, form, f_aus, w_aus); });
    if (!grund.isEmpty()) {
        if (f_aus)
            *f_aus = 0;
        if (w_aus)
            *w_aus = NaN;
    }
    return grund;
}
