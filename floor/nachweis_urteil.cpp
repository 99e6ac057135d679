#include "floor/nachweis_urteil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "floor/berechnung.h"
#include "floor/deck61_data.h"
#include "support/minus_zero.h"

namespace {

// value <= limit, both finite numbers.
bool hoechstens(double wert, double grenze)
{
    return std::isfinite(wert) && std::isfinite(grenze) && wert <= grenze;
}

bool frequenz_erfuellt(const DECK61_Werte &d)
{
    return std::isfinite(d.f) && std::isfinite(d.f_grenz) && d.f >= d.f_grenz;
}

bool ueber_resonanz(const DECK61_Werte &d)
{
    return std::isfinite(d.f) && d.f >= F_RESONANZ_GEHEN;
}

}  // namespace

bool Kriterium_Erfuellt(const DECK61_Werte &d, Kriterium k)
{
    switch (k) {
    case Kriterium::Frequenz: return frequenz_erfuellt(d);
    case Kriterium::Mindestfrequenz: return ueber_resonanz(d);
    case Kriterium::Steifigkeit: return hoechstens(d.w, Durchbiegung_Grenze(d));
    case Kriterium::Einheitsimpuls:
        // Above 40 Hz the calculation marks v with 999: the criterion does not govern. The
        // velocities are judged in the unit they are printed in (mm): scaled, two values one
        // step of double precision apart can become one, and the verdict must follow the
        // printed relation.
        return d.v == V_UEBER_40_HZ || hoechstens(1000.0 * d.v, 1000.0 * d.v_grenz);
    case Kriterium::Fersenauftritt: return hoechstens(1000.0 * d.v_ferse, 1000.0 * d.v_ferse_grenz);
    case Kriterium::Beschleunigung: return hoechstens(d.a, d.a_grenz);
    }
    return false;
}

std::string Urteil_Zahl(double x, int stellen)
{
    if (!std::isfinite(x))
        return "-";
    stellen = std::max(0, std::min(stellen, URTEIL_MAX_STELLEN));
    x = Without_Minus_Zero(x, stellen);
    // The text's length, then the text whole: a value of 1e300 has 301 digits before the point.
    const int laenge = std::snprintf(nullptr, 0, "%.*f", stellen, x);
    if (laenge < 0)
        return "-";
    std::string text(static_cast<size_t>(laenge) + 1, '\0');
    std::snprintf(&text[0], text.size(), "%.*f", stellen, x);
    text.resize(static_cast<size_t>(laenge));
    return text;
}

Nachweis_Urteil Nachweis_beurteilen(const DECK61_Werte &d, bool ausfuehrlich)
{
    Nachweis_Urteil u;
    if (!(d.f > 0) && !std::isnan(d.f))
        return u;
    u.leer = false;
    auto zeile = [&](Kriterium k, bool zaehlt) {
        Urteil_Zeile z;
        z.art = k;
        z.erfuellt = Kriterium_Erfuellt(d, k);
        z.zaehlt = zaehlt;
        u.zeilen.push_back(z);
        return z.erfuellt;
    };
    // Above 40 Hz the calculation computes no heel-drop velocity: there is no value to show.
    auto info = [&](std::initializer_list<Kriterium> ks) {
        if (ausfuehrlich)
            for (Kriterium k : ks)
                if (k != Kriterium::Fersenauftritt || d.v != V_UEBER_40_HZ)
                    zeile(k, false);
    };

    if (d.nachweis != 0 && d.nachweis != 1)
        return u;
    const bool f_ok = frequenz_erfuellt(d);
    // Below f_grenz the frequency leads to the further criteria; it decides only when the floor
    // resonates with walking.
    zeile(Kriterium::Frequenz, f_ok);
    if (!f_ok && !ueber_resonanz(d)) {
        zeile(Kriterium::Mindestfrequenz, true);
        if (d.nachweis == 0)
            info({Kriterium::Steifigkeit, Kriterium::Einheitsimpuls, Kriterium::Fersenauftritt,
                  Kriterium::Beschleunigung});
        u.urteil = 0;
        return u;
    }

    if (d.nachweis == 0) {
        if (f_ok) {
            if (!zeile(Kriterium::Steifigkeit, true)) {
                info({Kriterium::Einheitsimpuls, Kriterium::Fersenauftritt, Kriterium::Beschleunigung});
                u.urteil = 0;
            } else {
                u.urteil = zeile(Kriterium::Einheitsimpuls, true) ? 1 : 0;
                info({Kriterium::Fersenauftritt, Kriterium::Beschleunigung});
            }
        } else {
            info({Kriterium::Steifigkeit, Kriterium::Einheitsimpuls});
            // The heel drop decides when it is met; when it is not, the acceleration does, and the
            // heel-drop row says so instead of a failure of its own.
            const bool ferse = Kriterium_Erfuellt(d, Kriterium::Fersenauftritt);
            zeile(Kriterium::Fersenauftritt, ferse);
            if (ferse) {
                info({Kriterium::Beschleunigung});
                u.urteil = 1;
            } else {
                u.urteil = zeile(Kriterium::Beschleunigung, true) ? 1 : 0;
            }
        }
        return u;
    }

    // Research method. Every criterion it has is shown with its verdict, also the stiffness where
    // the acceleration has already failed.
    if (!f_ok && !zeile(Kriterium::Beschleunigung, true)) {
        zeile(Kriterium::Steifigkeit, true);
        u.urteil = 0;
        return u;
    }
    u.urteil = zeile(Kriterium::Steifigkeit, true) ? 1 : 0;
    return u;
}

std::string Urteil_Begruendung(const DECK61_Werte &d, const Nachweis_Urteil &u)
{
    if (u.leer || u.urteil < 0 || frequenz_erfuellt(d) || !ueber_resonanz(d))
        return {};
    const std::string grenze = "Unter der Grenzfrequenz von " + Urteil_Zahl(d.f_grenz, 1) + " Hz verlangt ";
    if (d.nachweis == 1)
        return grenze +
               "das Verfahren nach Tarvel/Hummik/Rostan eine genauere Untersuchung; an ihrer Stelle stehen hier "
               "die Beschleunigung und das Steifigkeitskriterium, beide m\x81ssen erf\x81llt sein.";
    const std::string vorne = grenze + "DIN EN 1995-1-1, 7.3.3(1) eine besondere Untersuchung; an ihrer Stelle ";
    if (Kriterium_Erfuellt(d, Kriterium::Fersenauftritt))
        return vorne +
               "steht hier der Fersenauftritt, der erf\x81llt ist, und die Beschleunigung ist nicht relevant, weil "
               "sie nur dort entscheidet, wo der Fersenauftritt nicht erf\x81llt ist.";
    return vorne + "entscheidet hier die Beschleunigung, weil der Fersenauftritt nicht erf\x81llt ist.";
}

namespace {

// x with at least the given decimals, and as many more as it takes for the printed number to
// stand on its side of grenze (below it where unten, else at or above it).
std::string zahl_auf_seite(double x, int stellen, double grenze, bool unten)
{
    std::string s = Urteil_Zahl(x, stellen);
    for (int mehr = 1; mehr <= 17; ++mehr) {
        const double gedruckt = std::strtod(s.c_str(), nullptr);
        if (unten ? gedruckt < grenze : gedruckt >= grenze)
            break;
        s = Urteil_Zahl(x, stellen + mehr);
    }
    return s;
}

}  // namespace

std::string Urteil_Laengsraender(const DECK61_Werte &d)
{
    if (d.cal_methode != 0 || !(d.erg_f_frei > 0) || !frequenz_erfuellt(d) || !(d.erg_f_frei < d.f_grenz))
        return {};
    return "Das Frequenzkriterium ist nur mit gehaltenen L\x84ngsr\x84ndern erf\x81llt: das Plattenmodell lagert die "
           "Decke an allen vier R\x84ndern gelenkig (f = " +
           zahl_auf_seite(d.f, 3, d.f_grenz, false) +
           " Hz), mit freien L\x84ngsr\x84ndern schwingt sie in der Grundschwingung ihrer Balken mit " +
           zahl_auf_seite(d.erg_f_frei, 3, d.f_grenz, true) + " Hz unter der Grenzfrequenz von " +
           Urteil_Zahl(d.f_grenz, 1) + " Hz; bitte pr\x81" "fen, ob die L\x84ngsr\x84nder der Decke gehalten sind.";
}

std::string Urteil_w_unbestimmt(const DECK61_Werte &d)
{
    if (!(d.f > 0) && !std::isnan(d.f))
        return {};
    if (std::isfinite(d.w) || d.typ != 1 || !Platte_einachsig(d) || d.erg_EI_q > 0)
        return {};
    const std::string vorne =
        "Die Durchbiegung w ist nicht bestimmt: die einachsig gespannte Platte hat quer zur Spannrichtung keine "
        "Steifigkeit (";
    const std::string mitte = "), ohne sie tr\x84gt keine Breite der Platte eine Einzellast; bitte ";
    if (Steifigkeiten_direkt_verwendet(d))
        return vorne + "EI quer = 0 vorgegeben" + mitte +
               "EI quer gr\x94\xE1" "er als 0 vorgeben oder die Steifigkeiten aus dem Aufbau der Platte nehmen.";
    if (d.plattenart == 1)
        return vorne + "Steifigkeitsverh\x84ltnis EI quer / EI l\x84ngs = " + Urteil_Zahl(d.EI_verhaeltnis, 3) + mitte +
               "das Steifigkeitsverh\x84ltnis quer eingeben, das die Querverbindung der Bretter hat (gr\x94\xE1" "er "
               "als 0), oder einen quer mittragenden Estrich angeben.";
    return vorne + "EI quer = 0" + mitte + "den Aufbau um Lagen quer zur Spannrichtung erg\x84nzen oder einen quer "
                                           "mittragenden Estrich angeben.";
}

namespace {

bool gilt(double a, Urteil_Relation r, double b)
{
    switch (r) {
    case Urteil_Relation::GE: return a >= b;
    case Urteil_Relation::LT: return a < b;
    case Urteil_Relation::LE: return a <= b;
    case Urteil_Relation::GT: return a > b;
    }
    return false;
}

// Formats value and limit with at least their usual decimals, adding decimals (to the value
// first) until the relation holds between the printed numbers. Seventeen more decimals
// separate any two different doubles of the size of a limit; a value that is no number stays "-".
void zahlen_fuer_relation(Urteil_Text &t, double wert, int wert_stellen, double grenze, int grenz_stellen)
{
    t.wert = Urteil_Zahl(wert, wert_stellen);
    t.grenze = Urteil_Zahl(grenze, grenz_stellen);
    if (!std::isfinite(wert) || !std::isfinite(grenze) || !gilt(wert, t.relation, grenze))
        return;
    constexpr int kMehr = 17;
    for (int mehr = 0; mehr <= kMehr; ++mehr) {
        for (int mehr_grenze = 0; mehr_grenze <= mehr; ++mehr_grenze) {
            const std::string w = Urteil_Zahl(wert, wert_stellen + mehr);
            const std::string g = Urteil_Zahl(grenze, grenz_stellen + mehr_grenze);
            if (gilt(std::strtod(w.c_str(), nullptr), t.relation, std::strtod(g.c_str(), nullptr))) {
                t.wert = w;
                t.grenze = g;
                return;
            }
        }
    }
}

// The printed value carries as many more decimals as it takes to stand on its own side of a
// class boundary (a = 0.30004 prints so, not as 0.300 with the class above 0.3); the relation
// with the limit stays true, the more so with the more exact value.
void seite_der_schwelle_zeigen(Urteil_Text &t, double wert, double schwelle)
{
    if (!std::isfinite(wert))
        return;
    const bool darunter = wert <= schwelle;
    const size_t punkt = t.wert.find('.');
    const int stellen = punkt == std::string::npos ? 0 : static_cast<int>(t.wert.size() - punkt - 1);
    for (int mehr = 0; mehr <= 17; ++mehr) {
        const std::string w = Urteil_Zahl(wert, stellen + mehr);
        const double gedruckt = std::strtod(w.c_str(), nullptr);
        if ((gedruckt <= schwelle) == darunter &&
            gilt(gedruckt, t.relation, std::strtod(t.grenze.c_str(), nullptr))) {
            t.wert = w;
            return;
        }
    }
}

// A value against a lower limit (frequencies): "≥" when met, "<" when not.
void ueber_grenze(Urteil_Text &t, const char *symbol, double wert, Urteil_Einheit einheit, double grenze,
                  int grenz_stellen, bool erfuellt)
{
    t.symbol = symbol;
    t.einheit = einheit;
    t.relation = erfuellt ? Urteil_Relation::GE : Urteil_Relation::LT;
    zahlen_fuer_relation(t, wert, 3, grenze, grenz_stellen);
}

// A value against an upper limit (deflection, velocities, acceleration): "≤" when met, ">" when not.
void unter_grenze(Urteil_Text &t, const char *symbol, double wert, Urteil_Einheit einheit, double grenze,
                  int grenz_stellen, bool erfuellt)
{
    t.symbol = symbol;
    t.einheit = einheit;
    t.relation = erfuellt ? Urteil_Relation::LE : Urteil_Relation::GT;
    zahlen_fuer_relation(t, wert, 3, grenze, grenz_stellen);
}

}  // namespace

Urteil_Text Urteil_Wortlaut(const DECK61_Werte &d, const Urteil_Zeile &z)
{
    Urteil_Text t;
    t.grenz_index = "grenz";
    switch (z.art) {
    case Kriterium::Frequenz:
        ueber_grenze(t, "f", d.f, Urteil_Einheit::Hz, d.f_grenz, 1, z.erfuellt);
        t.symbol_index = "e";
        t.grenz_symbol = "f";
        // Below its limit the research method always names its further investigation (below
        // 4.5 Hz the row after this one says that the floor resonates with walking); under
        // EN 1995-1-1 the further criteria are named only where the floor does not.
        if (!z.erfuellt && d.nachweis == 1)
            t.folge = Urteil_Folge::Genauere_Untersuchung;
        else if (!z.erfuellt && ueber_resonanz(d))
            t.folge = Urteil_Folge::Besondere_Untersuchung;
        break;
    case Kriterium::Mindestfrequenz:
        ueber_grenze(t, "f", d.f, Urteil_Einheit::Hz, F_RESONANZ_GEHEN, 1, z.erfuellt);
        t.symbol_index = "e";
        t.grenz_symbol = "f";
        t.grenz_index = "min";
        t.folge = z.erfuellt ? Urteil_Folge::Keine : Urteil_Folge::Resonanz;
        break;
    case Kriterium::Steifigkeit:
        unter_grenze(t, d.nachweis == 1 ? "w(2kN)" : "w(1kN)", d.w, Urteil_Einheit::mm, Durchbiegung_Grenze(d), 2, z.erfuellt);
        t.grenz_symbol = "w";
        break;
    case Kriterium::Einheitsimpuls:
        if (d.v == V_UEBER_40_HZ) {
            t.symbol = "f";
            t.symbol_index = "e";
            t.einheit = Urteil_Einheit::Hz;
            t.relation = Urteil_Relation::GT;
            zahlen_fuer_relation(t, d.f, 3, 40.0, 0);
            t.grenz_index.clear();
            t.folge = Urteil_Folge::Nicht_Massgebend;
            break;
        }
        unter_grenze(t, "v", 1000.0 * d.v, Urteil_Einheit::v_Impuls, 1000.0 * d.v_grenz, 3, z.erfuellt);
        t.grenz_symbol = "v";
        break;
    case Kriterium::Fersenauftritt:
        // Its own symbol: the heel-drop velocity in mm/s is another quantity than the unit impulse
        // velocity in mm/(Ns^2).
        unter_grenze(t, "v", 1000.0 * d.v_ferse, Urteil_Einheit::mm_s, 1000.0 * d.v_ferse_grenz, 3, z.erfuellt);
        t.symbol_index = "Ferse";
        t.grenz_symbol = "v";
        t.grenz_index = "Ferse,grenz";
        if (!z.erfuellt && !z.zaehlt && d.nachweis == 0 && !frequenz_erfuellt(d) && ueber_resonanz(d))
            t.folge = Urteil_Folge::Beschleunigung_Entscheidet;
        break;
    case Kriterium::Beschleunigung:
        unter_grenze(t, "a", d.a, Urteil_Einheit::m_s2, d.a_grenz, 2, z.erfuellt);
        t.grenz_symbol = "a";
        // Under EN 1995-1-1 a met acceleration is classed against 0.3 m/s^2; the research
        // method's own limits lie below that.
        if (z.erfuellt && d.nachweis == 0) {
            t.folge = d.a <= A_WOHLBEFINDEN ? Urteil_Folge::Wohlbefinden : Urteil_Folge::Spuerbar;
            seite_der_schwelle_zeigen(t, d.a, A_WOHLBEFINDEN);
        }
        break;
    }
    return t;
}
