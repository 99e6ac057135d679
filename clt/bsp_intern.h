#pragma once
// Helpers shared by the files of the cross-laminated timber library.

#include "clt/bsp.h"

// Layer count clamped to 0..20, so that a damaged record never indexes outside its layers.
int BSP_n(const BSP_Typ *typ);
// Positions of every layer centre above the neutral axis of the direction [mm] (see
// BSP_Schicht_Lage); fills lage[0..n-1].
void BSP_Lagen(const BSP_Typ *typ, int richtung, double lage[BSP_MAX_SCHICHTEN]);
// Shear modulus of layer i for bending in the direction [kN/m2]: G for a layer of the direction,
// for a cross layer G_R when the product gives one, else G/10; NaN for no product or an index
// outside its layers.
double BSP_G_Strich(const BSP_Typ *typ, int i, int richtung);
// Sums, thicknesses, neutral axes, positions, static moments and shear correction factors from
// the layer values already in place (the derivation after the material lookups).
void BSP_Summen_und_Schnittwerte(BSP_Typ *typ);
// Whether the record's as-made build-up (BSP_Aufbau_hergestellt) is one that holds: a layer count
// within the limits, thicknesses that are numbers, and for every layer of the record an index into
// it whose thickness is no smaller than what is left of the layer.
bool BSP_Hergestellt_gilt(const BSP_Typ *typ);
