#include "floor/berechnung.h"
#include "floor/berechnung_intern.h"

#include "materials/holzgueten.h"
#include "materials/materialtyp.h"
#include "materials/stegtraeger.h"

#include <algorithm>
#include <cmath>

Spannweiten Spannweiten_von(const QVector<double> &felder)
{
    Spannweiten sp;
    sp.anzahl = felder.size();
    sp.gueltig = sp.anzahl > 0;
    for (double l : felder) {
        sp.l_min = std::min(sp.l_min, l);
        sp.l_max = std::max(sp.l_max, l);
        sp.l_sum += l;
        if (!(l > 0) || !std::isfinite(l))
            sp.gueltig = false;
    }
    return sp;
}

namespace {

// The one-way flag the user set for the plate kind.
bool Platte_einachsig_gewaehlt(const DECK61_Werte &d)
{
    if (d.typ != 1)
        return false;
    if (d.plattenart == 0)
        return d.bsph_einachsig != 0;
    if (d.plattenart == 1)
        return d.bsth_einachsig != 0;
    return false;
}

}  // namespace

bool Platte_einachsig(const DECK61_Werte &d)
{
    // Given stiffnesses in force without one across leave a plate that carries along the span
    // only, whatever its flag says.
    return Platte_einachsig_gewaehlt(d) ||
           (d.typ == 1 && Steifigkeiten_direkt_verwendet(d) && !(d.EI_q_direkt > 1e-10));
}

bool Plattenwirkung_quer(const DECK61_Werte &d)
{
    // Given stiffnesses in force with one across act as the plate across, in place of the screed.
    return d.plattenwirkung != 0 || (Steifigkeiten_direkt_verwendet(d) && d.EI_q_direkt > 1e-10);
}

bool Platte_zweiachsig(const DECK61_Werte &d)
{
    return d.typ == 1 && (d.plattenart == 0 || d.plattenart == 1) && !Platte_einachsig(d);
}

double Laengstes_Feld(const DECK61_Werte &d)
{
    const Spannweiten sp = Spannweiten_von(d.felder);
    return sp.anzahl > 0 ? std::max(0.0, sp.l_max) : 0.0;
}

bool Naeherung_mit_Unterzug(const DECK61_Werte &d)
{
    const Spannweiten sp = Spannweiten_von(d.felder);
    return sp.anzahl == 2 && sp.gueltig && !d.auflager.isEmpty() && d.auflager[0].typ >= 1 &&
           d.auflager[0].typ <= 4;
}

bool Steifigkeiten_direkt_unbenutzt(const DECK61_Werte &d)
{
    // The plate model takes them for a one-way plate, which has no torsion to leave open.
    return d.EI_direkt != 0 && d.typ == 1 && d.cal_methode == 0 && !Platte_einachsig_gewaehlt(d);
}

bool Steifigkeiten_direkt_verwendet(const DECK61_Werte &d)
{
    return d.EI_direkt != 0 && !Steifigkeiten_direkt_unbenutzt(d);
}

namespace {

// E0,mean [kN/m^2] of a material, 0 when the material function does not know it.
double E0_mean(int art, int guete, int richtung)
{
    double E0 = 0;
    Mat_Steifigkeiten(art, guete, richtung, 0, &E0, nullptr, nullptr, nullptr);
    return E0;
}

// Beam floor of one of the two built-in I-joist series: product values per metre of width. The
// stiffness is the catalogue's EI, and the printed E and I are the E and I that give it.
void Stegtraeger_Steifigkeit(const DECK61_DATA &d, double e, Deckensteifigkeit &st)
{
    Stegtraeger_Serie *serie;
    if (d.holzart == MAT_STEICO_JOIST) {
        Steico_Joist_Check(1000);
        serie = &Steico_Joist_Serie;
    } else {
        Steico_Wall_Check(1000);
        serie = &Steico_Wall_Serie;
    }
    if (!serie->produkte || d.holzguete < 0 || d.holzguete >= serie->anzahl || serie->faktor <= 0)
        return;
    const Stegtraeger_Produkt &p = serie->produkte[d.holzguete];
    st.E = p.E / serie->faktor;  // N/mm^2 times the unit factor -> MN/m^2
    st.I = p.I / 1e8 / e;
    st.EI = p.EI / 1000.0 / e;
}

}  // namespace

double Stegtraeger_EI_Katalog(const DECK61_Werte &d)
{
    if (d.typ != 0 || (d.holzart != MAT_STEICO_JOIST && d.holzart != MAT_STEICO_WALL))
        return 0;
    if (d.holzart == MAT_STEICO_JOIST)
        Steico_Joist_Check(1000);
    else
        Steico_Wall_Check(1000);
    const Stegtraeger_Serie &serie = d.holzart == MAT_STEICO_JOIST ? Steico_Joist_Serie : Steico_Wall_Serie;
    if (!serie.produkte || d.holzguete < 0 || d.holzguete >= serie.anzahl)
        return 0;
    const double EI = serie.produkte[d.holzguete].EI;
    return EI > 0 && std::isfinite(EI) ? EI : 0.0;
}

double Lagen_E_Modul(const BSP_Typ *produkt, int richtung)
{
    if (!produkt)
        return 0;
    const double I = BSP_I_Richtung(produkt, richtung) * 1e-9;  // mm^4/mm -> m^4/m
    const double EI = BSP_EI_Richtung(produkt, richtung);         // kNm^2/m
    return I > 0 && std::isfinite(EI / I) ? EI / I : 0.0;
}

bool Lagen_gleiches_E(const BSP_Typ *produkt, int richtung)
{
    if (!produkt)
        return true;
    const int n = std::clamp(produkt->anzahl, 0, static_cast<int>(BSP_MAX_SCHICHTEN));
    double E = -1;
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = produkt->schicht[i];
        if (s.richtung != richtung)
            continue;
        if (E >= 0 && s.E != E)
            return false;
        E = s.E;
    }
    return true;
}

bool Lagen_E_nach_Hersteller(const BSP_Typ *produkt)
{
    if (!produkt)
        return false;
    const int n = std::clamp(produkt->anzahl, 0, static_cast<int>(BSP_MAX_SCHICHTEN));
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = produkt->schicht[i];
        double E = 0;
        Mat_Steifigkeiten(s.material, s.guete, 6, s.dicke, &E, nullptr, nullptr, nullptr);
        if (s.E != E)
            return true;
    }
    return false;
}

namespace {

// The width over which a cross-laminated plate bends across: a one-way plate over 4 l_min, never
// over more than the floor is wide (its shear-flexible stiffness across is that of the shorter
// span, as the plate model's); else the floor width.
double bsp_breite_quer(const DECK61_Werte &d, const Spannweiten &sp)
{
    const double B = d.deckenbreite / 1000.0;
    if (!d.bsph_einachsig)
        return B;
    return B > 0 ? std::min(B, 4.0 * sp.l_min) : 4.0 * sp.l_min;
}

}  // namespace

BSP_EI_eff_Anteile Bsp_EI_eff_Naeherung(const DECK61_Werte &d, bool quer, double *l)
{
    if (l)
        *l = 0;
    if (d.typ != 1 || d.plattenart != 0 || Steifigkeiten_direkt_verwendet(d) ||
        !(quer ? d.schubverf_y : d.schubverf_x))
        return {};
    const BSP_Typ *bsp = Decke_BSP(d);
    const Spannweiten sp = Spannweiten_von(d.felder);
    if (!bsp || !sp.gueltig)
        return {};
    const int dl = d.decklagen ? 1 : 0;
    const double spannweite = quer ? bsp_breite_quer(d, sp) : sp.l_max;
    if (l)
        *l = spannweite;
    return BSP_EI_eff_Teile(bsp, quer ? 1 - dl : dl, spannweite * 1000.0);
}

Deckensteifigkeit Deckensteifigkeit_berechnen(const DECK61_DATA &d, const Spannweiten &sp)
{
    Deckensteifigkeit st;
    const double B = d.deckenbreite / 1000.0;
    const double e = d.balkenabstand / 1000.0;
    const double b = d.balkenbreite / 1000.0;
    const double h = d.balkenhoehe / 1000.0;
    st.B_strich = B;

    if (d.typ == 0) {
        if (d.holzart == MAT_STEICO_JOIST || d.holzart == MAT_STEICO_WALL) {
            Stegtraeger_Steifigkeit(d, e, st);
        } else {
            // The loading direction of the beams where the material offers a choice, so that
            // frequency and velocity of one run use one stiffness.
            const int richtung = Mat_hat_Belastungsrichtung(d.holzart) ? d.balkenrichtung : BR_OHNE;
            st.E = E0_mean(d.holzart, d.holzguete, richtung) / 1000.0;
            st.I = b * h * h * h / 12.0 / e;
            st.EI = st.E * st.I;
        }
    } else if (d.typ == 1 && d.plattenart == 0) {
        const BSP_Typ *bsp = Decke_BSP(d);
        st.B_strich = bsp_breite_quer(d, sp);
        if (bsp) {
            const int dl = d.decklagen ? 1 : 0, dq = 1 - dl;
            // The moduli that the stiffnesses below take: the layers' own, after the
            // manufacturer's rules where the product has them (not the material table's mean).
            st.E = Lagen_E_Modul(bsp, dl) / 1000.0;
            st.E_q = Lagen_E_Modul(bsp, dq) / 1000.0;
            st.I = BSP_I_Richtung(bsp, dl) / 1e9;
            st.I_q = BSP_I_Richtung(bsp, dq) / 1e9;
            // The shear-flexible stiffness along the span is that of the longest single span:
            // a continuous floor's fundamental mode has its half-wave within one span (two
            // equal spans vibrate as one), never over the sum of the spans.
            st.EI = (d.schubverf_x ? BSP_EI_eff(bsp, dl, sp.l_max * 1000.0)
                                   : BSP_EI_Richtung(bsp, dl)) / 1000.0;
            st.EI_q = (d.schubverf_y ? BSP_EI_eff(bsp, dq, st.B_strich * 1000.0)
                                     : BSP_EI_Richtung(bsp, dq)) / 1000.0;
        }
    } else if (d.typ == 1 && d.plattenart == 1) {
        st.E = E0_mean(d.holzart_bsth, d.holzguete_bsth, BR_PLATTE_PARALLEL) / 1000.0;
        st.I = h * h * h / 12.0;
        st.EI = st.E * st.I;
        // Across, the same section carries with the stiffness reduced by the ratio (joints
        // between the boards): E_q I_q is the plate's own stiffness across, as for a CLT plate.
        st.E_q = st.E * d.EI_verhaeltnis;
        st.I_q = st.I;
        st.EI_q = st.EI * d.EI_verhaeltnis;
    }

    if (d.estrich) {
        const double d_s = d.estrich_d / 1000.0;
        const double EI_s = d.estrich_E * d_s * d_s * d_s / 12.0;
        st.EI += EI_s;
        if (d.plattenwirkung)
            st.EI_q += EI_s;
    }

    if (Steifigkeiten_direkt_verwendet(d)) {
        st.EI = d.EI_l_direkt;
        st.EI_q = d.EI_q_direkt;
    }
    return st;
}
