// Approximation path: fundamental frequency and deflection under a unit point load after the
// approximation formulas of EN 1995-1-1, 7.3.3, with continuity, two-way action and, for two
// spans over a flexible intermediate support, the coupling of floor and girder.

#include "floor/berechnung.h"
#include "floor/berechnung_intern.h"
#include "floor/schwingung.h"
#include "floor/stegschub.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double PI = 3.14159265358979323846;

// Fourth root of zaehler/nenner, 1 when the denominator is (nearly) zero.
double vierte_wurzel(double zaehler, double nenner)
{
    return nenner > 1e-10 ? std::pow(zaehler / nenner, 0.25) : 1.0;
}

// Coupling of the floor with the girder (or elastic bedding) of the one intermediate support of
// a two-span floor. The floor mass is carried as a 1 m strip of the two-span beam; the middle
// reaction is the floor mass per length that rides on the girder, to which the girder's own mass
// is added. The girder spans the floor width B.
void unterzug_kopplung(Auflager &a, double l1, double l2, double B, double B_strich, double m,
                       double &f, double *w)
{
    a.setze_rechenquerschnitt();

    const double q = m / 1000.0;  // t/m^2 on a strip 1 m wide
    a.q_r = q;
    a.M_B = -q * (l1 * l1 * l1 + l2 * l2 * l2) / (8.0 * (l1 + l2));
    a.R_A = (q * l1 * l1 / 2.0 + a.M_B) / l1;
    a.R_C = (q * l2 * l2 / 2.0 + a.M_B) / l2;
    a.R_B = q * (l1 + l2) - a.R_A - a.R_C;

    if (a.typ == 4) {
        // dichte_eff of a bedding is its additional mass per length [t/m].
        a.m_r = a.R_B + a.dichte_eff;
        a.EI_r = 0;
        a.f_unterzug = std::sqrt(a.federsteifigkeit / a.m_r) / (2.0 * PI);
    } else {
        a.m_r = a.R_B + a.dichte_eff * a.A_r;
        a.EI_r = a.E_r * a.I_r;
        a.f_unterzug = f1_Balken(B, a.EI_r, a.m_r);
    }
    a.f_starr = f;
    f = 1.0 / std::sqrt(1.0 / (f * f) + (1.0 / 3.0) / (a.f_unterzug * a.f_unterzug));

    if (w) {
        a.w_unterzug = a.typ == 4 ? 1000.0 / (B_strich * a.federsteifigkeit)
                                  : 1000.0 * B * B * B / (48.0 * a.EI_r);
        *w += 0.5 * a.w_unterzug;
    }
}

}  // namespace

bool Unterzug_Kopplung_ueberschaetzt(const DECK61_Werte &d)
{
    if (d.cal_methode != 1 || d.felder.size() != 2 || d.auflager.isEmpty())
        return false;
    const Auflager &a = d.auflager[0];
    return a.typ >= 1 && a.typ <= 4 && a.f_unterzug > 0 && a.f_unterzug < a.f_starr;
}

void cal_frequenz_naeherung(DECK61_DATA &d, Formularwerte &form, double *f_aus, double *w_aus)
{
    const double B = d.deckenbreite / 1000.0;
    const double e = d.balkenabstand / 1000.0;
    const double d_s = d.estrich_d / 1000.0;
    const double I_s = d_s * d_s * d_s / 12.0;

    const Spannweiten sp = Spannweiten_von(d.felder);
    const Deckensteifigkeit st = Deckensteifigkeit_berechnen(d, sp, true);
    const double EI = st.EI, EI_q = st.EI_q;

    const double k_f = form.feldlaengen.size() > 1 ? k_f_Durchlauf(sp.l_min, sp.l_max) : 1.0;
    const double l = sp.l_max;
    double r = 1.0, k2 = 1.0;
    double b_ef = 0;  // width the deflection actually uses

    // Two-way factor of a plate spanning both ways. It belongs to the frequency, so it is taken
    // whether or not the deflection is asked for.
    const bool balkenlage = d.typ == 0;
    const bool einachsig = Platte_einachsig(d);
    if (!balkenlage && !einachsig && EI_q > 1e-10) {
        r = Breitenverhaeltnis_eff(st.B_strich, l, EI, EI_q);
        k2 = k_zweiachsig(r);
    }

    double w = 0;
    double l_x = 0, w_l = 0, w_q = 0;
    int b_ef_art = 0;
    if (w_aus) {
        if (balkenlage) {
            if ((d.estrich && d.plattenwirkung) || EI_q >= 0.001) {
                r = EI > 1e-10 ? std::pow(EI_q / EI, 0.25) : 1.0;
                b_ef = std::max(e, l / 1.1 * r);
                b_ef_art = 2;
            } else {
                b_ef = e;
                b_ef_art = 1;
            }
            w = l * l * l / (48.0 * EI * b_ef);
        } else if (einachsig) {
            r = (EI > 1e-10 && EI_q > 1e-10) ? std::pow(EI_q / EI, 0.25) : 1.0;
            b_ef = std::min(B, l / 1.1 * r);
            b_ef_art = 3;
            w = l * l * l / (48.0 * EI * b_ef);
        } else {
            const double b_y = std::min(B, l / 1.1 * vierte_wurzel(EI_q, EI));
            l_x = std::min(l, B / 1.1 * vierte_wurzel(EI, EI_q));
            w_l = l * l * l / (48.0 * EI * b_y);
            const double kehr_w_q = EI_q > 0 ? (48.0 * EI_q * l_x) / (B * B * B) : 0.0;
            w_q = kehr_w_q > 0 ? 1.0 / kehr_w_q : 0.0;
            w = 1.0 / (1.0 / w_l + kehr_w_q);
            b_ef = b_y;
            b_ef_art = 4;
        }
    }

    form.estrich_g = form.estrich_d * form.estrich_G / 10.0;
    cal_summe_g(form);
    const double m = Masse_aus_Last(form.summe_g);

    double f = f1_Balken(l, EI * 1e6, m) * k_f * k2;
    Stegschub_Naeherung(d, EI, l, sp.anzahl > 1 ? sp.l_min : 0.0, k_f, b_ef, f, w_aus ? &w : nullptr);
    const double f_decke = f;

    if (!d.auflager.isEmpty())
        d.auflager[0].reset_ergebnisse();
    if (sp.anzahl == 2 && sp.gueltig && !d.auflager.isEmpty() && d.auflager[0].typ >= 1 &&
        d.auflager[0].typ <= 4) {
        unterzug_kopplung(d.auflager[0], d.felder[0], d.felder[1], B, st.B_strich, m, f,
                          w_aus ? &w : nullptr);
    }

    // What cannot be computed is NaN: it fails every criterion instead of passing with a zero,
    // negative or infinite frequency or a zero or negative deflection. A floor needs spans, a
    // width and a bending stiffness along the span; the frequency needs a mass as well.
    const bool eingabe = sp.gueltig && EI > 0 && B > 0;
    if (!eingabe || !(m > 0) || !(f > 0) || std::isinf(f))
        f = NaN;
    if (!eingabe || !(w > 0))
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
    d.erg_m = m;
    d.erg_f_decke = f_decke;
    d.erg_b_ef_art = b_ef_art;
    d.erg_l_x = l_x;
    d.erg_w_l = w_l;
    d.erg_w_q = w_q;
    if (f_aus)
        *f_aus = f;
    if (w_aus)
        *w_aus = w;

    // The approximation path counts no modes; a value from an earlier run must not remain.
    d.n40 = 0;
    cal_besondere_Untersuchungen(d, form, f);
}
