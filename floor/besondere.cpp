// Further criteria after the fundamental frequency: number of modes below 40 Hz, unit impulse
// velocity (EN 1995-1-1, 7.3.3), heel-drop velocity and acceleration under resonance.

#include "floor/berechnung.h"
#include "floor/berechnung_intern.h"
#include "floor/punktlast.h"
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

// The forced response with a damping gives k; without one there is none, and k is the first
// mode's own ratio (nor is there an acceleration to judge).
bool gedaempft(double zeta)
{
    return zeta > 0 && std::isfinite(zeta);
}

// A damped strip whose forced response gave no number (its modes within reach of the walker too
// many to take in seconds): the first mode's ratio in its place would print a span factor without
// a word, so the floor is refused.
[[noreturn]] void zwang_abweisen()
{
    throw Rechnung_abgewiesen{QStringLiteral(
        "Die Schwingung des Deckenstreifens hat zu viele Eigenformen im Bereich der Anregung, um sie in Sekunden "
        "zu berechnen. Die Decke wird nicht berechnet und keine Druckliste erzeugt.\n"
        "Bitte die Decke an Zwischenauflagern in Abschnitte mit weniger Feldern teilen oder die Bettung "
        "(Steifigkeit quer zur Spannrichtung, Federn der Auflagerlinien) prüfen.")};
}

// k of a strip: its forced response with a damping, else its first mode's own ratio. A strip that
// cannot be solved at all has neither (NaN, which no criterion passes, as the other results of
// such input).
double spannweitenfaktor(const Streifen_Zwang &zwang, const Streifen &s, double zeta)
{
    if (std::isfinite(zwang.k))
        return zwang.k;
    const double erste = Streifen_Grundschwingung(s).k_modal;
    if (gedaempft(zeta) && std::isfinite(erste))
        zwang_abweisen();
    return erste;
}

}  // namespace

namespace {

void beschl_rechnen(DECK61_DATA &d, Formularwerte &form)
{
    form.estrich_g = form.estrich_d * form.estrich_G / 10.0;
    cal_summe_g(form);
    d.m_beschl = Masse_aus_Last(form.summe_g);
    // The span factor is the modal mass M* that resists the walker over that of the simply
    // supported longest span, m l_max / 2: one span is exactly 1 (the integral of sin^2 over l is
    // l / 2, and its next mode lies nine times higher). Over more spans it comes from the floor
    // strip's forced response, its support lines with their springs and masses as they are: where
    // a second mode lies near the first (a yielding line, near-equal spans) the walker excites
    // both, and the first mode's mass alone would overstate what resists him.
    const Spannweiten sp = Spannweiten_von(d.felder);
    d.erg_EI_streifen = d.erg_c_streifen = d.erg_GA_streifen = 0;
    d.erg_k_erste = d.erg_k_x = d.erg_k_f_anregung = 0;
    d.erg_k_moden.clear();
    d.erg_k_balken = 0;
    if (sp.anzahl <= 1) {
        d.k_beschl = 1.0;
        d.erg_k_beschl_art = 1;
        return;
    }
    const Deckensteifigkeit st = Deckensteifigkeit_berechnen(d, sp);
    const Streifen s = Streifen_der_Decke(d, sp, st, d.m_beschl, Streifen_Zweck::Modalmasse);
    const Streifen_Zwang zwang = Streifen_Zwangsschwingung(s, d.daempfung);
    d.k_beschl = spannweitenfaktor(zwang, s, d.daempfung);
    d.erg_k_beschl_art = 2;
    if (std::isfinite(zwang.k)) {
        d.erg_k_erste = zwang.k_erste;
        d.erg_k_x = zwang.x;
        d.erg_k_f_anregung = zwang.f_anregung;
        d.erg_k_moden = zwang.f_moden;
    }
    // The report prints the strip that gave k, on both roads: where the approximation's
    // frequency strip leaves out a beam floor's stiffness across, k's strip still carries it.
    Streifen_merken(d, s);
    // One beam of a beam floor vibrates without the stiffness across: the strip of its beam strip
    // velocities has none.
    const Streifen balken = Streifen_der_Decke(d, sp, st, d.m_beschl, Streifen_Zweck::Frequenz);
    if (balken.c != s.c) {
        const Streifen_Zwang allein = Streifen_Zwangsschwingung(balken, d.daempfung);
        d.erg_k_balken = spannweitenfaktor(allein, balken, d.daempfung);
    }
}

}  // namespace

double Spannweitenfaktor_Balken(const DECK61_Werte &d)
{
    return d.erg_k_balken > 0 ? d.erg_k_balken : d.k_beschl;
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

void besondere_rechnen(DECK61_DATA &d, Formularwerte &form, double f)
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

    beschl_rechnen(d, form);
    const double k = d.k_beschl;
    const double M = d.m_beschl;
    const bool balkenlage = d.typ == 0;
    // A beam floor is a row of beams at the spacing e, however its stiffness was entered: one
    // beam carries the mass m e per metre of span.
    const bool balken_allein = balkenlage && !(EI_q >= kOhneQuersteifigkeit);
    const double zeta = d.daempfung;

    // The velocities of one beam strip, EN 1995-1-1 (7.6) with n40 = 1 and b = 2 k e:
    // v = 1 / (0.5 m e l k + 50), the heel drop 55 times that.
    const double X_streifen = 0.5 * m * e * l * Spannweitenfaktor_Balken(d) + 50.0;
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
    if (!std::isfinite(d.v_grenz))  // no floor's frequency: a limit beyond every number is none
        d.v_grenz = d.v_ferse_grenz = std::numeric_limits<double>::quiet_NaN();

    // Acceleration under resonance with walking: a = 0.4 alpha F0 / (2 zeta M*), with F0 = 700 N
    // the walker's weight, alpha = 0.1 the Fourier coefficient of its first harmonic, and 0.4 for
    // the resonance that a walk across the floor does not build up in full. M* is the generalised
    // mass of the first mode in kg: that of the simply supported plate, m l b / 4 over the floor
    // width b, and k carries the spans to the continuous floor. A beam floor's mass follows the
    // width that carries the load, b_ef of its beams crossed by the stiffness across (one beam
    // spacing where one beam carries alone): M* = k m l b_M / 2 with b_M = b_ef between one beam
    // spacing and half the floor width, so that it runs from one beam's k m e l / 2 to the
    // plate's k m l b / 4 without a step and never falls as the stiffness across grows.
    d.erg_b_modal = 0;
    d.erg_w_rost_modal = 0;
    if (balkenlage) {
        double b_last = e;
        if (EI_q > 0) {
            const double w_rost = w_Rost_freie_Raender(l, B, EI, EI_q);
            const double b_rost = l * l * l / (48.0 * EI * w_rost);
            if (std::isfinite(b_rost)) {
                b_last = std::max(e, b_rost);
                d.erg_w_rost_modal = w_rost;
            }
        }
        const double b_M = std::max(e, std::min(b_last, B / 2.0));
        d.erg_b_modal = b_M;
        d.erg_M_modal = k * m * l * b_M / 2.0;
        d.erg_M_modal_art = b_last <= e ? 1 : B / 2.0 <= e ? 3 : b_M >= B / 2.0 ? 2 : 4;
    } else {
        d.erg_M_modal = k * m * l * B / 4.0;
        d.erg_M_modal_art = 2;
    }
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

}  // namespace

QString cal_beschl_naeherung(DECK61_DATA &d, Formularwerte &form)
{
    return Rechnung_an_der_Tuer(d, [&] { beschl_rechnen(d, form); });
}

QString cal_besondere_Untersuchungen(DECK61_DATA &d, Formularwerte &form, double f)
{
    return Rechnung_an_der_Tuer(d, [&] { besondere_rechnen(d, form, f); });
}
