#pragma once
// Reference floors shared by the tests of the two calculation paths. Methode is the calculation
// method the floor is set up for (0 plate model, 1 approximation formulas).

#include <initializer_list>

#include "floor/deck61_data.h"
#include "materials/materialtyp.h"

namespace floor_fixtures {

// Beam floor of solid softwood: b x h at spacing e (mm), floor width B (mm), spans (m), one load g.
template <int Methode>
void balkenlage(DECK61_DATA &d, int guete, double b, double h, double e, double B,
                std::initializer_list<double> felder, double g)
{
    d.Reset();
    d.cal_methode = Methode;
    d.typ = 0;
    d.holzart = MAT_NADELHOLZ;
    d.holzguete = guete;
    d.balkenbreite = b;
    d.balkenhoehe = h;
    d.balkenabstand = e;
    d.deckenbreite = B;
    d.felder = felder;
    d.auflager.resize(d.felder.size() > 1 ? d.felder.size() - 1 : 0);
    d.einwirkungen.append({g, "Last"});
    d.a_Bild72 = 1.5;
}

// Board-stack plate of C24 (E0,mean 11000 N/mm^2), depth h (mm).
template <int Methode>
void brettstapel(DECK61_DATA &d, double h, double verhaeltnis, double B,
                 std::initializer_list<double> felder, double g)
{
    balkenlage<Methode>(d, 5, 0, h, 0, B, felder, g);
    d.typ = 1;
    d.plattenart = 1;
    d.holzart_bsth = MAT_NADELHOLZ;
    d.holzguete_bsth = 5;
    d.EI_verhaeltnis = verhaeltnis;
}

// Cross-laminated plate of five 40 mm layers of C24, cover layers along the span:
// EI_l = E (3 t^3/12 + 2 t 0.08^2) = 5808 kNm^2/m, EI_q = E (2 t^3/12 + 2 t 0.04^2) = 1525.33.
template <int Methode>
void bsp_5x40(DECK61_DATA &d, double B, std::initializer_list<double> felder, double g)
{
    balkenlage<Methode>(d, 5, 0, 0, 0, B, felder, g);
    d.typ = 1;
    d.plattenart = 0;
    d.matfrei = 1;
    BSP_Typ &t = d.matfrei_bsp;
    t.anzahl = 5;
    for (int i = 0; i < 5; ++i) {
        t.schicht[i].material = MAT_NADELHOLZ;
        t.schicht[i].guete = 5;
        t.schicht[i].richtung = i % 2;
        t.schicht[i].dicke = 40;
    }
    BSP_Typ_Berechnen(&t);
}

// Beam floor of C24 120/240 mm at 625 mm, 5 m wide, two spans of 4 m, 50 mm cement screed
// (E 25000 N/mm^2, 1.1 kN/m^2) acting across, 0.79 kN/m^2 more (1.89 in all), the middle line on a
// girder of given stiffness: E 210000 N/mm^2, A 50 cm^2, I [cm^4], 7.85 t/m^3.
// A 50 mm cement screed (E 25 000 N/mm^2, 0.22 kN/m^2 per cm) acting across the beams.
inline void estrich_quer(DECK61_Werte &d)
{
    d.estrich = 1;
    d.plattenwirkung = 1;
    d.estrich_art = 0;
    d.estrich_d = 50;
    d.estrich_E = 25000;
    d.estrich_g_cm = 0.22;
}

template <int Methode>
void balkenlage_unterzug(DECK61_DATA &d, double I)
{
    balkenlage<Methode>(d, 5, 120, 240, 625, 5000, {4.0, 4.0}, 0.79);
    estrich_quer(d);
    d.estrich_g = 1.1;
    Auflager &a = d.auflager[0];
    a.typ = 3;
    a.E_frei = 210000;
    a.A_frei = 50;
    a.I_frei = I;
    a.dichte_frei = 7.85;
}

}  // namespace floor_fixtures
