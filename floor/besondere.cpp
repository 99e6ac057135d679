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
    // The span ratio as it is: the factor is continuous up to equal spans, so that spans that
    // differ by a little get a factor that differs by a little.
    const std::vector<double> &zeilen = form.feldlaengen;
    double x = 0;
    if (zeilen.size() > 1) {
        const auto [lo, hi] = std::minmax_element(zeilen.begin(), zeilen.end());
        x = *lo / *hi;
    }
    form.estrich_g = form.estrich_d * form.estrich_G / 10.0;
    cal_summe_g(form);
    d.m_beschl = Masse_aus_Last(form.summe_g);
    d.k_beschl = k_Spannweitenverhaeltnis(x);
}

double Beschleunigung_Grenze(int nachweis, int nutzung)
{
    if (nachweis == 1)
        return nutzung == 1 ? 0.10 : 0.05;
    return 0.7;
}

double Durchbiegung_Grenze(const DECK61_Werte &d)
{
    if (d.nachweis == 1)
        return d.nutzung == 1 ? 1.0 : 0.5;
    return d.a_Bild72;
}

namespace {

// Below this stiffness across [MN*m^2/m] a beam floor's beams vibrate each alone.
constexpr double kOhneQuersteifigkeit = 1e-6;
// Stiffness ratio EI/EI_q that stands for a plate without stiffness across.
constexpr double kVerhaeltnisOhneQuer = 1000.0;

// The stiffness ratio EI/EI_q of the mode count and of the heel drop. A plate without stiffness
// across counts as a ratio of 1000; a plate with a little counts as at most that, so that a
// little more stiffness across never adds modes. A beam floor takes its ratio as it is: the strip
// of one beam bounds its velocities (below).
double steifigkeitsverhaeltnis(bool balkenlage, double EI, double EI_q)
{
    if (!(EI_q >= kOhneQuersteifigkeit))
        return kVerhaeltnisOhneQuer;
    const double r = EI / EI_q;
    return balkenlage ? r : std::min(r, kVerhaeltnisOhneQuer);
}

}  // namespace

void cal_besondere_Untersuchungen(DECK61_DATA &d, Formularwerte &form, double f)
{
    const double B = d.deckenbreite / 1000.0;
    const double e = d.balkenabstand / 1000.0;
    const Spannweiten sp = Spannweiten_von(d.felder);
    const Deckensteifigkeit st = Deckensteifigkeit_berechnen(d, sp);
    const double EI = st.EI, EI_q = st.EI_q;

    const double m = Masse_aus_Last(form.summe_g);
    d.erg_m = m;
    d.erg_g_estrich = form.estrich ? form.estrich_g : 0.0;
    d.erg_g_lasten = form.summe_g - d.erg_g_estrich;
    const double l = sp.l_max;

    cal_beschl_naeherung(d, form);
    const double k = d.k_beschl;
    const double M = d.m_beschl;
    const bool balkenlage = d.typ == 0;
    // A beam floor is a row of beams at the spacing e, however its stiffness was entered: one
    // beam carries the mass m e per metre of span.
    const bool balken_allein = balkenlage && !(EI_q >= kOhneQuersteifigkeit);
    const double zeta = d.daempfung;

    // The velocities of one beam strip, EN 1995-1-1 (7.6) with n40 = 1 and b = 2 k e:
    // v = 1 / (0.5 m e l k + 50), the heel drop 55 times that.
    const double X_streifen = 0.5 * m * e * l * k + 50.0;
    d.v_formel = 0;
    d.erg_ferse_art = 0;
    d.erg_r_ferse = d.erg_ferse_verhaeltnis = 0;
    if (balken_allein) {
        d.v_formel = 2;
        d.erg_ferse_art = 2;
        d.v = 1.0 / X_streifen;
        d.v_ferse = 55.0 / X_streifen;
    } else {
        const double q40 = (40.0 / f) * (40.0 / f);
        if (q40 < 1) {
            // Above 40 Hz the velocity is not needed: marker 999, no heel drop.
            d.v = 999;
            d.v_ferse = 0;
            d.v_formel = 3;
        } else {
            // EN 1995-1-1 (7.7) and (7.6); r = b/l (EI/EI_q)^1/4 of the heel drop.
            const double verhaeltnis = balkenlage && !Plattenwirkung_quer(d)
                                           ? kVerhaeltnisOhneQuer
                                           : steifigkeitsverhaeltnis(balkenlage, EI, EI_q);
            const double r = B / l * std::sqrt(std::sqrt(verhaeltnis));
            d.n40 = r * std::pow(q40 - 1.0, 0.25);
            d.v = 4.0 * (0.6 * d.n40 + 0.4) / (M * B * l + 200.0);
            d.v_formel = 1;
            d.v_ferse = 950.0 * r / (f * M * l * B * k);
            d.erg_r_ferse = r;
            d.erg_ferse_verhaeltnis = verhaeltnis;
            d.erg_ferse_art = 1;
            // A beam floor with little stiffness across has, by (7.7), ever more modes below
            // 40 Hz as its stiffness across vanishes; it has at most one per beam, and its
            // velocities never exceed those of one beam alone.
            if (balkenlage && 1.0 / X_streifen < d.v) {
                d.v = 1.0 / X_streifen;
                d.v_formel = 4;
            }
            if (balkenlage && 55.0 / X_streifen < d.v_ferse) {
                d.v_ferse = 55.0 / X_streifen;
                d.erg_ferse_art = 3;
            }
        }
    }

    const double b = b_Bild72(Durchbiegung_Grenze(d));
    d.v_grenz = std::pow(b, f * zeta - 1.0);
    d.v_ferse_grenz = 6.0 * std::pow(b, f * zeta - 1.0);

    // Acceleration under resonance with walking: a = 0.4 alpha F0 / (2 zeta M*), with F0 = 700 N
    // the walker's weight, alpha = 0.1 the Fourier coefficient of its first harmonic, and 0.4 for
    // the resonance that a walk across the floor does not build up in full. M* is the generalised
    // mass of the first mode in kg: that of one simply supported beam, m e l / 2, where the beams
    // vibrate alone; that of the simply supported plate, m l b / 4 over the floor width b, where
    // they do not (for a beam floor at least one beam's). k carries the spans to the continuous
    // floor.
    const double M_balken = k * m * e * l / 2.0;
    const double M_platte = k * m * l * B / 4.0;
    d.erg_M_modal_art = balken_allein ? 1 : (balkenlage && M_balken > M_platte ? 3 : 2);
    d.erg_M_modal = balken_allein || d.erg_M_modal_art == 3 ? M_balken : M_platte;
    d.a_grenz = Beschleunigung_Grenze(d.nachweis, d.nutzung);
    d.a = BESCHLEUNIGUNG_KRAFT / (2.0 * zeta * d.erg_M_modal);

    // Spans, width, mass and damping must be positive, or no criterion can be judged.
    const bool eingabe = sp.gueltig && B > 0 && m > 0 && M > 0 && (!balkenlage || e > 0) && zeta > 0;
    if (!eingabe) {
        d.n40 = d.v = d.v_ferse = d.a = d.erg_M_modal = NaN;
        d.v_formel = 0;
        d.erg_ferse_art = 0;
    } else {
        d.v = positiv_oder_nan(d.v);
        d.a = positiv_oder_nan(d.a);
        if (d.v != 999 && !std::isnan(d.v))
            d.v_ferse = positiv_oder_nan(d.v_ferse);
    }
}
