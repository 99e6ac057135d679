// Approximation path: fundamental frequency and deflection under a unit point load after the
// approximation formulas of EN 1995-1-1, 7.3.3, with continuity and two-way action; two spans
// over a yielding intermediate support line take the frequency of the floor strip solved on it.

#include "floor/berechnung.h"
#include "floor/berechnung_intern.h"
#include "floor/punktlast.h"
#include "floor/schwingung.h"
#include "floor/stegschub.h"

#include "clt/bsp.h"
#include "materials/holzgueten.h"
#include "materials/materialtyp.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double PI = 3.14159265358979323846;

// The deflection under 1 kN of the one intermediate support line of a two-span floor: a girder
// over the floor width B under the load at mid-length, a bedding under the reaction spread over
// b_auflager. The line's section for the strip is set on the way.
double w_unterzug(Auflager &a, double B, double b_auflager)
{
    a.setze_rechenquerschnitt();
    a.EI_r = a.typ == 4 ? 0.0 : a.E_r * a.I_r;
    return a.typ == 4 ? 1000.0 / (b_auflager * a.federsteifigkeit) : 1000.0 * B * B * B / (48.0 * a.EI_r);
}

// Torsional term 2H of a two-way plate [MNm^2/m] from its own build-up, scaled by the torsion
// percentage: a cross-laminated product's own 2 G I_t, a board stack's orthotropic rule from its
// own E and stiffness ratios, plus the Poisson term 2 nu D_y. A screed adds stiffness across but
// no torsion (a floating screed cracks and slips on its layer). The parts go to d's erg_H2_...
// values, so that the report prints what the term was made of.
double Drillterm(DECK61_DATA &d, double EI_q_eigen)
{
    const double anteil = d.drillsteifigkeit / 100.0;
    d.erg_H2_art = 0;
    d.erg_H2_EI_q = EI_q_eigen;
    d.erg_H2_nue = d.erg_H2_G = d.erg_H2_t = d.erg_H2_E = d.erg_H2_fy = 0;
    if (d.typ != 1)
        return 0;
    if (d.plattenart == 0) {
        const BSP_Typ *bsp = Decke_BSP(d);
        if (!bsp)
            return 0;
        // GI_T [kN/m^2 mm^3/mm] = 2 G t^3/12 for layers of one G: G [N/mm^2] = 6 GI_T / t^3.
        const double GI = BSP_GI_Torsion(bsp) * 1e-12;  // MNm^2/m
        const double t = bsp->dicke / 1000.0;
        d.erg_H2_art = 1;
        d.erg_H2_nue = d.bsph_nue;
        d.erg_H2_t = t;
        d.erg_H2_G = t > 0 ? 6.0 * GI / (t * t * t) : 0.0;
        return anteil * 2.0 * GI + 2.0 * d.bsph_nue * EI_q_eigen;
    }
    if (d.plattenart == 1) {
        // G t^3/3 with G = (E/2) sqrt(f_x f_y) / (1 + nu sqrt(f_y/f_x)), f_x = 1, f_y the ratio.
        const double h = d.balkenhoehe / 1000.0;
        double E0 = 0;
        Mat_Steifigkeiten(d.holzart_bsth, d.holzguete_bsth, BR_PLATTE_PARALLEL, 0, &E0, nullptr, nullptr,
                          nullptr);
        const double D = E0 / 1000.0 * h * h * h / 12.0;
        const double f_y = std::max(d.EI_verhaeltnis, 0.0);
        d.erg_H2_art = 2;
        d.erg_H2_nue = d.bsth_nue;
        d.erg_H2_t = h;
        d.erg_H2_E = E0 / 1000.0;
        d.erg_H2_fy = f_y;
        d.erg_H2_G = E0 / 1000.0 / 2.0 * std::sqrt(f_y) / (1.0 + d.bsth_nue * std::sqrt(f_y));
        return anteil * 2.0 * D * std::sqrt(f_y) / (1.0 + d.bsth_nue * std::sqrt(f_y)) +
               2.0 * d.bsth_nue * EI_q_eigen;
    }
    return 0;
}

// Width [m] over which a plate's support line spreads the reaction of a point load: the width
// l / 1.1 (EI_q / EI_l)^1/4 that carries the load, at most the floor width B; none without
// stiffness across.
double Platte_Auflagerbreite(double B, double l, double EI_l, double EI_q)
{
    const double r = (EI_l > 1e-10 && EI_q > 1e-10) ? std::pow(EI_q / EI_l, 0.25) : 0.0;
    return std::min(B, l / 1.1 * r);
}

}  // namespace

Streifen Streifen_der_Decke(const DECK61_DATA &d, const Spannweiten &sp, const Deckensteifigkeit &st, double m,
                            Streifen_Zweck zweck)
{
    Streifen s;
    s.felder.assign(d.felder.begin(), d.felder.end());
    s.EI = st.EI * 1e6;
    s.GA = Stegschub_GA_je_m(d) * 1e6;
    s.m = m;
    // The stiffness across: a two-way plate's always; a beam floor's (its screed acting across or
    // a given EI_q) in the modal mass, where its frequency keeps the beams' alone.
    const bool quer = d.typ == 0 ? zweck == Streifen_Zweck::Modalmasse : !Platte_einachsig(d);
    if (quer && st.EI_q > 1e-10 && st.B_strich > 0)
        s.c = st.EI_q * 1e6 * std::pow(PI / st.B_strich, 4);
    const double B = d.deckenbreite / 1000.0;
    for (int i = 0; i + 1 < sp.anzahl; ++i) {
        Streifen_Linie linie;
        if (i < d.auflager.size() && d.auflager[i].typ >= 1 && d.auflager[i].typ <= 4) {
            Auflager a = d.auflager[i];
            a.setze_rechenquerschnitt();
            linie.starr = false;
            if (a.typ == 4) {
                // A bedding's dichte_eff is its mass per length [t/m].
                linie.feder = a.federsteifigkeit * 1e3;
                linie.masse = a.dichte_eff * 1e3;
            } else {
                linie.feder = a.E_r * a.I_r * 1e3 * std::pow(PI / B, 4);
                linie.masse = a.dichte_eff * a.A_r * 1e3;
            }
        }
        s.linien.push_back(linie);
    }
    return s;
}

void Streifen_merken(DECK61_DATA &d, const Streifen &s)
{
    d.erg_EI_streifen = s.EI / 1e6;
    d.erg_c_streifen = s.c / 1e3;
    d.erg_GA_streifen = s.GA / 1e3;
    for (int i = 0; i < d.auflager.size(); ++i) {
        const bool nachgiebig = i < static_cast<int>(s.linien.size()) && !s.linien[i].starr;
        d.auflager[i].feder_r = nachgiebig ? s.linien[i].feder / 1e3 : 0.0;
        d.auflager[i].m_r = nachgiebig ? s.linien[i].masse / 1e3 : 0.0;
    }
}

namespace {

// The width over which a beam floor's joists spread their web shear under the point load. With
// stiffness across, the shear part of the deflection reaches fewer beams than the bending (its
// sine terms along fall off slowly and each spreads over a shorter length across): the grid of
// Timoshenko beams gives its own shear share w_s, which l / (4 GA b_s) reproduces. Never wider
// than the bending's b_ef, never narrower than one beam.
double Stegschub_Breite(const DECK61_Werte &d, double l, double B, double e, double EI, double EI_q,
                        double w_biegung, double b_ef)
{
    const double GA = Stegschub_GA_je_m(d);
    if (!(GA > 0) || !(b_ef > e) || !std::isfinite(w_biegung))
        return b_ef;
    const double w_schub = w_Rost_freie_Raender_Schub(l, B, EI, EI_q, GA) - w_biegung;
    if (!(w_schub > 0) || !std::isfinite(w_schub))
        return b_ef;
    return std::min(b_ef, std::max(e, Schub_Durchbiegung(GA, l) / w_schub));
}

// The approximation's deflection of the floor free at its one intermediate line: a span of the
// whole length L = l1 + l2. A two-way plate is the plate of that length on four edges; beams and
// one-way plates keep the width their longest span's deflection took (a narrower width than the
// longer span would take: on the safe side), bending w growing as L^3, web shear as L.
double w_Decke_frei_am_Zwischenauflager(double L, double l, double B, double EI, double EI_q, double H2,
                                        bool balkenlage, bool einachsig, double w_biegung, double w_schub)
{
    if (!balkenlage && !einachsig)
        return w_Platte_gelenkig_max(L, B, EI, EI_q, H2) + w_schub * L / l;
    return w_biegung * std::pow(L / l, 3) + w_schub * L / l;
}

// A beam floor with a layer across deflects at least as its own joists under that layer with free
// long edges on rigid lines: its beams spread evenly over b_ef share the load over more of the
// floor than those joists do on a narrow floor (C24 120/280 at 800 mm, 4.5 + 3 m, B 1.35 m: 0.450
// against 0.724 mm). A yielding line only adds to that (it is never stiffer than a rigid one), so
// the bound holds on every line kind. Where the beams deflect more, their w holds, continuous in
// the width as both are.
void Rost_begrenzen(DECK61_DATA &d, double EI, double EI_q, double &w)
{
    if (d.typ != 0 || !(EI > 0) || !(EI_q > 1e-10) || !std::isfinite(w))
        return;
    const double w_rost = Balkenrost_der_Decke_w(d, 1e3 * EI, 1e3 * EI_q);  // MNm^2/m -> kNm^2/m
    if (!std::isfinite(w_rost) || !(w_rost > w))
        return;
    d.erg_w_vor_rost = w;
    d.erg_w_rost = w_rost;
    w = w_rost;
}

}  // namespace

namespace {

void naeherung_rechnen(DECK61_DATA &d, Formularwerte &form, double *f_aus, double *w_aus)
{
    const double B = d.deckenbreite / 1000.0;
    const double e = d.balkenabstand / 1000.0;
    const double d_s = d.estrich_d / 1000.0;
    const double I_s = d_s * d_s * d_s / 12.0;

    const Spannweiten sp = Spannweiten_von(d.felder);
    const Deckensteifigkeit st = Deckensteifigkeit_berechnen(d, sp);
    const double EI = st.EI, EI_q = st.EI_q;

    // The continuity factor of the pieces the floor is cut into, each with its web's shear.
    const Durchlauf_Teil durchlauf =
        Stegschub_Durchlauf(d, EI, d.felder.constData(), form.feldlaengen.size() > 1 ? d.felder.size() : 1);
    const double k_f = durchlauf.k_f;
    const double l = sp.l_max;
    double r = 1.0, k2 = 1.0;
    double b_ef = 0;  // width the deflection actually uses
    double b_schub = 0;  // width the joists' web shear spreads over

    // Two-way factor of a plate spanning both ways. It belongs to the frequency, so it is taken
    // whether or not the deflection is asked for. Without torsion the plate's first mode is the
    // span-wise beam's mode times a sine across, f^2 = (k_f f_1)^2 + f_across^2: the continuity
    // factor acts on the span-wise part alone, k2 = (1 + 1/(k_f^2 r^4))^1/2 on k_f f_1.
    const bool balkenlage = d.typ == 0;
    const bool einachsig = Platte_einachsig(d);
    if (!balkenlage && !einachsig && EI_q > 1e-10) {
        r = st.B_strich / l * std::pow(EI / EI_q, 0.25);
        k2 = std::sqrt(1.0 + 1.0 / (k_f * k_f * r * r * r * r));
    }

    double w = 0;
    double w_platte = 0, H2 = 0, x_platte = 0;
    d.erg_H2_art = 0;
    int b_ef_art = 0;
    if (w_aus) {
        if (balkenlage) {
            // Beams crossed by the stiffness across (a screed acting as a plate, or a given
            // value), no torsion, long edges free; never less than one beam carrying alone.
            w_platte = w_Rost_freie_Raender(l, B, EI, EI_q);
            const double b_rost = l * l * l / (48.0 * EI * w_platte);  // 0 without stiffness across
            b_ef = std::max(e, std::isfinite(b_rost) ? b_rost : 0.0);
            b_ef_art = b_ef > e ? 2 : 1;
            r = 1.0;
            w = l * l * l / (48.0 * EI * b_ef);
            b_schub = Stegschub_Breite(d, l, B, e, EI, EI_q, w_platte, b_ef);
        } else if (einachsig) {
            // Without stiffness across the strip the load stands on has no width.
            r = (EI > 1e-10 && EI_q > 1e-10) ? std::pow(EI_q / EI, 0.25) : 0.0;
            b_ef = std::min(B, l / 1.1 * r);
            b_ef_art = 3;
            b_schub = b_ef;
            w = l * l * l / (48.0 * EI * b_ef);
        } else {
            // Two-way plate with its own torsional stiffness, simply supported on four edges.
            const bool estrich_quer = d.estrich && d.plattenwirkung && !Steifigkeiten_direkt_verwendet(d);
            const double EI_q_eigen = EI_q - (estrich_quer ? d.estrich_E * I_s : 0.0);
            H2 = Drillterm(d, EI_q_eigen);
            // The load where the plate deflects most under it: a narrow plate's lies off the centre.
            w_platte = w_Platte_gelenkig_max(l, B, EI, EI_q, H2, &x_platte);
            w = w_platte;
            b_ef = B;
            b_ef_art = 4;
            b_schub = b_ef;
        }
    }

    form.estrich_g = form.estrich_d * form.estrich_G / 10.0;
    cal_summe_g(form);
    const double m = Masse_aus_Last(form.summe_g);

    double f = f1_Balken(l, EI * 1e6, m) * k_f * k2 * durchlauf.k_s;
    const double w_biegung = w;
    const double w_schub = w_aus ? Stegschub_Durchbiegung(d, l, b_schub) : 0.0;
    w += w_schub;
    const double f_decke = f;

    // Width over which a support line's reaction spreads: the beams that carry the load (one
    // where there is no stiffness across); under a plate the width that carries a point load,
    // l / 1.1 (EI_q / EI)^1/4 as a one-way plate's b_F, one- or two-way (the plate model takes
    // the same): the reaction spreads no wider than the load it carries. Never more than the
    // floor.
    const double b_auflager = balkenlage ? std::min(B, b_ef) : Platte_Auflagerbreite(B, l, EI, EI_q);

    if (!d.auflager.isEmpty())
        d.auflager[0].reset_ergebnisse();
    d.erg_c_streifen = d.erg_c_streifen_f = d.erg_GA_streifen = d.erg_w_frei = 0;
    d.erg_f_streifen = d.erg_f_streifen_starr = 0;
    if (Naeherung_mit_Unterzug(d)) {
        // Two spans on a yielding line: no closed form bounds the frequency from above on
        // unequal spans, so the floor strip is solved as it stands, the line a spring with its
        // mass. A yielding line is never stiffer than a rigid one: the rigid line keeps the
        // published continuity factor (f_decke), and the strip is held below it.
        const Streifen s = Streifen_der_Decke(d, sp, st, m, Streifen_Zweck::Frequenz);
        Streifen s_starr = s;
        s_starr.linien[0] = Streifen_Linie{};
        Auflager &a = d.auflager[0];
        const double w_uz = w_unterzug(a, B, b_auflager);
        // Its lines are those of the strip of k, which the modal mass keeps (with its c).
        Streifen_merken(d, s);
        d.erg_c_streifen_f = s.c / 1e3;
        d.erg_f_streifen = Streifen_Grundschwingung(s).f;
        d.erg_f_streifen_starr = Streifen_Grundschwingung(s_starr).f;
        f = Frequenz_nachgiebig(d.erg_f_streifen, d.erg_f_streifen_starr, f_decke);
        if (w_aus) {
            a.w_unterzug = w_uz;
            w += 0.5 * w_uz;
            // A floor continuous over the line deflects no more than the same floor free at it,
            // one span l1 + l2 at the width this floor's deflection took: as the line softens, w
            // tends to that floor instead of growing with the line's own deflection. Without
            // continuity the spans hinge at the line, and nothing bounds them.
            if (d.durchlaufwirkung) {
                const double w_frei = w_Decke_frei_am_Zwischenauflager(sp.l_sum, l, B, EI, EI_q, H2, balkenlage,
                                                                         einachsig, w_biegung, w_schub);
                if (w_frei < w) {
                    w = w_frei;
                    d.erg_w_frei = w_frei;
                }
            }
        }
    }

    d.erg_w_rost = d.erg_w_vor_rost = 0;
    d.erg_f_frei = 0;  // its beam floor's frequency is its beams' own, free at the long edges
    if (w_aus)
        Rost_begrenzen(d, EI, EI_q, w);

    // What cannot be computed is NaN: it fails every criterion instead of passing with a zero,
    // negative or infinite frequency or a zero, negative or infinite deflection. A floor needs
    // spans, a width and a bending stiffness along the span; the frequency needs a mass as well.
    const bool eingabe = sp.gueltig && EI > 0 && B > 0;
    if (!eingabe || !(m > 0) || !(f > 0) || std::isinf(f))
        f = NaN;
    if (!eingabe || !(w > 0) || std::isinf(w))
        w = NaN;

    d.erg_E = st.E;
    d.erg_E_q = st.E_q;
    d.erg_I_q = st.I_q * 1e9;
    d.erg_I = st.I * 1e9;
    d.erg_I_estrich = I_s * 1e12;
    d.erg_EI = EI;
    d.erg_EI_q = EI_q;
    d.erg_r = r;
    d.erg_k_zweiachsig = k2;
    d.erg_k_f = k_f;
    d.erg_b_ef = w_aus ? b_ef : 0.0;
    d.erg_b_schub = w_aus ? b_schub : 0.0;
    d.erg_m = m;
    d.erg_f_decke = f_decke;
    d.erg_b_ef_art = b_ef_art;
    d.erg_w_platte = std::isfinite(w_platte) ? w_platte : 0.0;
    d.erg_x_platte = std::isfinite(w_platte) ? x_platte : 0.0;
    d.erg_H2 = H2;
    d.erg_kf_l_a = durchlauf.l_a;
    d.erg_kf_l_b = durchlauf.l_b;
    d.erg_kf_k_T = durchlauf.k_T;
    d.erg_b_auflager = b_auflager;
    d.erg_b_auflager_art = balkenlage ? 4 : 1;
    d.erg_b_auflager_l = l;
    d.erg_b_auflager_verhaeltnis = EI > 1e-10 && EI_q > 1e-10 ? EI_q / EI : 0.0;
    if (f_aus)
        *f_aus = f;
    if (w_aus)
        *w_aus = w;

    // The approximation path counts no modes; a value from an earlier run must not remain.
    d.n40 = 0;
    cal_besondere_Untersuchungen(d, form, f);
}

}  // namespace

QString cal_frequenz_naeherung(DECK61_DATA &d, Formularwerte &form, double *f_aus, double *w_aus)
{
    const QString grund = Rechnung_an_der_Tuer(d, [&] { naeherung_rechnen(d, form, f_aus, w_aus); });
    if (!grund.isEmpty()) {
        if (f_aus)
            *f_aus = 0;
        if (w_aus)
            *w_aus = std::numeric_limits<double>::quiet_NaN();
    }
    return grund;
}
