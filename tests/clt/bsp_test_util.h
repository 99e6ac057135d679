#pragma once
// Build-ups for the CLT tests with layer moduli set directly: the material code 99 is unknown to
// the grade tables, so the derivation keeps the E and G given here.

#include "clt/bsp.h"

#include <cstring>
#include <initializer_list>
#include <utility>

namespace bsp_test {

const int UNBEKANNT = 99;

// Layers as (thickness mm, direction); moduli in N/mm2, stored in kN/m2.
inline BSP_Typ aufbau(std::initializer_list<std::pair<double, int>> schichten,
                      double E = 11000.0, double G = 690.0, double G_R = 50.0)
{
    BSP_Typ typ;
    std::memset(&typ, 0, sizeof typ);
    std::strcpy(typ.name, "Test");
    for (const auto &[t, r] : schichten) {
        BSP_Schicht &s = typ.schicht[typ.anzahl++];
        s.material = UNBEKANNT;
        s.dicke = t;
        s.richtung = r;
        s.faktor = 1.0;
        s.E = E * 1000.0;
        s.G = G * 1000.0;
    }
    typ.G_R = G_R * 1000.0;
    BSP_Typ_Berechnen(&typ);
    return typ;
}

} // namespace bsp_test
