#include "floor/nachweis_urteil.h"

#include <cmath>
#include <cstdio>

#include "floor/deck61_data.h"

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
    case Kriterium::Steifigkeit: return hoechstens(d.w, d.a_Bild72);
    case Kriterium::Einheitsimpuls:
        // Above 40 Hz the calculation marks v with 999: the criterion does not govern.
        return d.v == V_UEBER_40_HZ || hoechstens(d.v, d.v_grenz);
    case Kriterium::Fersenauftritt: return hoechstens(d.v_ferse, d.v_ferse_grenz);
    case Kriterium::Beschleunigung: return hoechstens(d.a, d.a_grenz);
    }
    return false;
}

std::string Urteil_Zahl(double x, int stellen)
{
    if (!std::isfinite(x))
        return "-";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", stellen, x);
    return buffer;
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
            if (zeile(Kriterium::Fersenauftritt, true)) {
                info({Kriterium::Beschleunigung});
                u.urteil = 1;
            } else {
                u.urteil = zeile(Kriterium::Beschleunigung, true) ? 1 : 0;
            }
        }
        return u;
    }

    // Research method.
    if (!f_ok && !zeile(Kriterium::Beschleunigung, true)) {
        u.urteil = 0;
        return u;
    }
    u.urteil = zeile(Kriterium::Steifigkeit, true) ? 1 : 0;
    return u;
}

Urteil_Text Urteil_Wortlaut(const DECK61_Werte &d, const Urteil_Zeile &z)
{
    Urteil_Text t;
    t.grenz_index = "grenz";
    switch (z.art) {
    case Kriterium::Frequenz:
        t.symbol = "f";
        t.symbol_index = "e";
        t.wert = Urteil_Zahl(d.f, 3);
        t.einheit = Urteil_Einheit::Hz;
        t.relation = z.erfuellt ? Urteil_Relation::GE : Urteil_Relation::LT;
        t.grenz_symbol = "f";
        t.grenze = Urteil_Zahl(d.f_grenz, 1);
        if (!z.erfuellt && ueber_resonanz(d))
            t.folge = d.nachweis == 1 ? Urteil_Folge::Genauere_Untersuchung : Urteil_Folge::Besondere_Untersuchung;
        break;
    case Kriterium::Mindestfrequenz:
        t.symbol = "f";
        t.symbol_index = "e";
        t.wert = Urteil_Zahl(d.f, 3);
        t.einheit = Urteil_Einheit::Hz;
        t.relation = z.erfuellt ? Urteil_Relation::GE : Urteil_Relation::LT;
        t.grenz_symbol = "f";
        t.grenz_index = "min";
        t.grenze = Urteil_Zahl(F_RESONANZ_GEHEN, 1);
        t.folge = z.erfuellt ? Urteil_Folge::Keine : Urteil_Folge::Resonanz;
        break;
    case Kriterium::Steifigkeit:
        t.symbol = d.nachweis == 1 ? "w(2kN)" : "w(1kN)";
        t.wert = Urteil_Zahl(d.w, 3);
        t.einheit = Urteil_Einheit::mm;
        t.relation = z.erfuellt ? Urteil_Relation::LE : Urteil_Relation::GT;
        t.grenz_symbol = "w";
        t.grenze = Urteil_Zahl(d.a_Bild72, 2);
        break;
    case Kriterium::Einheitsimpuls:
        if (d.v == V_UEBER_40_HZ) {
            t.symbol = "f";
            t.symbol_index = "e";
            t.wert = Urteil_Zahl(d.f, 3);
            t.einheit = Urteil_Einheit::Hz;
            t.relation = Urteil_Relation::GT;
            t.grenz_index.clear();
            t.grenze = "40";
            t.folge = Urteil_Folge::Nicht_Massgebend;
            break;
        }
        t.symbol = "v";
        t.wert = Urteil_Zahl(1000.0 * d.v, 3);
        t.einheit = Urteil_Einheit::v_Impuls;
        t.relation = z.erfuellt ? Urteil_Relation::LE : Urteil_Relation::GT;
        t.grenz_symbol = "v";
        t.grenze = Urteil_Zahl(1000.0 * d.v_grenz, 3);
        break;
    case Kriterium::Fersenauftritt:
        t.symbol = "v";
        t.wert = Urteil_Zahl(1000.0 * d.v_ferse, 3);
        t.einheit = Urteil_Einheit::mm_s;
        t.relation = z.erfuellt ? Urteil_Relation::LE : Urteil_Relation::GT;
        t.grenz_symbol = "v";
        t.grenze = Urteil_Zahl(1000.0 * d.v_ferse_grenz, 3);
        break;
    case Kriterium::Beschleunigung:
        t.symbol = "a";
        t.wert = Urteil_Zahl(d.a, 3);
        t.einheit = Urteil_Einheit::m_s2;
        t.relation = z.erfuellt ? Urteil_Relation::LE : Urteil_Relation::GT;
        t.grenz_symbol = "a";
        t.grenze = Urteil_Zahl(d.a_grenz, 2);
        if (z.erfuellt)
            t.folge = d.a <= 0.3 ? Urteil_Folge::Wohlbefinden : Urteil_Folge::Spuerbar;
        break;
    }
    return t;
}
