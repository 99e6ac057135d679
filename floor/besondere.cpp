// Further criteria after the fundamental frequency: number of modes below 40 Hz, unit impulse
// velocity (EN 1995-1-1, 7.3.3), heel-drop velocity and acceleration under resonance.

#include "floor/berechnung.h"
#include "floor/berechnung_intern.h"
#include "floor/schwingung.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

double positiv_oder_nan(double x)
{
    return x > 0 ? x : NaN;
}

}  // namespace

void cal_beschl_naeherung(DECK61_DATA &d, Formularwerte &form)
{
    const std::vector<double> &zeilen = form.feldlaengen;
    double x = 0;
    if (zeilen.size() > 1) {
        const auto [lo, hi] = std::minmax_element(zeilen.begin(), zeilen.end());
        x = *lo / *hi;
        if (zeilen.size() == 2 && std::fabs(zeilen[0] - zeilen[1]) < 0.1)
            x = 1;
    }
    form.estrich_g = form.estrich_d * form.estrich_G / 10.0;
    cal_summe_g(form);
    d.m_beschl = Masse_aus_Last(form.summe_g);
    d.k_beschl = k_Spannweitenverhaeltnis(x);
}

void cal_besondere_Untersuchungen(DECK61_DATA &d, Formularwerte &form, double f)
{
    const double B = d.deckenbreite / 1000.0;
    const double e = d.balkenabstand / 1000.0;
    const Spannweiten sp = Spannweiten_von(d.felder);
    const Deckensteifigkeit st = Deckensteifigkeit_berechnen(d, sp, false);
    const double EI = st.EI, EI_q = st.EI_q;

    const double m = Masse_aus_Last(form.summe_g);
    d.erg_m = m;
    const double l = sp.l_max;

    cal_beschl_naeherung(d, form);
    const double k = d.k_beschl;
    const double M = d.m_beschl;
    const bool balkenlage = d.typ == 0;
    const double m_strich = (balkenlage && !d.EI_direkt) ? m * e : m;
    const double zeta = d.daempfung;

    d.v_formel = 0;
    if (balkenlage && EI_q < 1e-6) {
        // No transverse stiffness: the velocity of a single beam strip.
        const double X = 0.5 * m_strich * l * k + 50.0;
        d.v_formel = 2;
        d.v = 1.0 / X;
        d.v_ferse = 55.0 / X;
    } else {
        const double q40 = (40.0 / f) * (40.0 / f);
        if (q40 < 1) {
            // Above 40 Hz the velocity is not needed: marker 999, no heel drop.
            d.v = 999;
            d.v_ferse = 0;
            d.v_formel = 3;
        } else {
            const double r = Breitenverhaeltnis_eff(B, l, EI, EI_q);
            const double b_l4 = std::pow(B / l, 4);
            if (balkenlage)
                d.n40 = std::pow((q40 - 1.0) * b_l4 * 1000.0, 0.25);
            else
                d.n40 = r * std::pow(q40 - 1.0, 0.25);
            if (d.plattenwirkung && EI_q > 1e-6)
                d.n40 = std::pow((q40 - 1.0) * b_l4 * EI / EI_q, 0.25);
            d.v = 4.0 * (0.6 * d.n40 + 0.4) / (M * B * l + 200.0);
            d.v_formel = 1;
            d.v_ferse = 950.0 * r / (f * M * l * B * k);
        }
    }

    const double b = b_Bild72(d.a_Bild72);
    d.v_grenz = std::pow(b, f * zeta - 1.0);
    d.v_ferse_grenz = 6.0 * std::pow(b, f * zeta - 1.0);
    d.a_grenz = 0.7;
    d.a = 56.0 / (B * m_strich * l * k * zeta);

    // Spans, width, mass and damping must be positive, or no criterion can be judged.
    const bool eingabe = sp.gueltig && B > 0 && m > 0 && M > 0 && m_strich > 0 && zeta > 0;
    if (!eingabe) {
        d.n40 = d.v = d.v_ferse = d.a = NaN;
        d.v_formel = 0;
    } else {
        d.v = positiv_oder_nan(d.v);
        d.a = positiv_oder_nan(d.a);
        if (d.v != 999 && !std::isnan(d.v))
            d.v_ferse = positiv_oder_nan(d.v_ferse);
    }
}
