#pragma once
// Small rules of the cross-laminated timber library that turn a build-up into one number: plate
// shear strength rules of the manufacturers, rolling shear strength rules, factors by a count or
// a thickness, thickness and shear-stiffness sums per direction, the in-plane second moment of
// area, and the neutral axes with a chosen reference axis. Strengths in N/mm2, thicknesses in mm.
//
// Terms: X and Y are the thickness sums of the layers of direction 0 and 1, t_min = min(X, Y),
// T the sum of all layer thicknesses; k counts the orientation blocks (runs of layers of one
// direction) that start among layers 0 .. n-3.

#include "clt/bsp.h"

// Each rule gives NaN (not computed) for what holds no section: no layers, a total thickness T
// that is no positive number, t_min outside 0..T, a board width or c that is no positive number
// (c may be 0), any value that is not a number.
// Rule 1: min((n-1) 2.5 (a^2 + b^2)/(6 T max(a, b)), min(8 t_min/T, 3.5)).
double BSP_fv_Kreuzflaechen(int n, double t_min, double T, double a, double b);
double BSP_fv_Kreuzflaechen_2(int n, double t_min, double T, double a, double b);
// Rule 1 from the product's layers and its first two board widths; NaN without layers.
double BSP_fv_Kreuzflaechen_Typ(BSP_Typ typ);
double BSP_fv_Kreuzflaechen_Typ_2(BSP_Typ typ);
// Rule 2: min(c/(3 T), min(8 t_min/T, 3.5)); from a product c = 2 w k, fewer than 3 layers 0.
double BSP_fv_Bloecke(double t_min, double T, double c);
double BSP_fv_Bloecke_Typ(BSP_Typ typ, double w);
// Rule 3: f = min(8 t_min/T, 4.0); flag != 0 gives f, else min(f, 5 c/(12 T)); from a product
// c = 2 w k for 3 layers and more, else 0.
double BSP_fv_Bloecke_4(double t_min, double T, double c, int flag);
double BSP_fv_Bloecke_4_Typ(BSP_Typ typ, double w, int flag);
// Plate shear strength by manufacturer id: 0 and 3 rule 1, 1 and 21 rule 2, 8 rule 3, any other
// id the product's stored f_v.
double BSP_fv_Hersteller(BSP_Typ typ, double w, int flag);

// Rolling shear strength: 1.1 below 20 mm, 1.0 above 40 mm, linear between.
double BSP_fRk_Schichtdicke(double t);
// Rolling shear strength: 0.85 up to 115.01 mm, 0.7 above.
double BSP_fRk_Dicke_115(double t);
// min(1.45 - t_max/100, 1.25) with t_max the thickest layer not of the direction; 1.25 without
// such a layer or without a product.
double BSP_fRk_Kreuzlagen(const BSP_Typ *typ, int richtung);

// Factors by a layer count n; NaN for a negative count.
double BSP_Faktor_Anzahl_A(int n);   // min(1 + 0.025 n, 1.2)
double BSP_Faktor_Anzahl_B(int n);   // min(0.975 + 0.025 n, 1.2)
double BSP_Faktor_Anzahl_C(int n);   // max(1.1 - 0.025 n, 1.0)
double BSP_Faktor_Anzahl_C2(int n);
double BSP_Faktor_Anzahl_C3(int n);
// flag 0: 1.1; otherwise 1.3 below 30 mm and max(1.3 - (t - 30) 0.1/10, 1.2) from 30 mm on.
double BSP_Faktor_Dicke(double t, int flag);
// 0.6 for code 1, otherwise 0.8; the first argument is not read.
double BSP_Faktor_Richtung(double unbenutzt, int code);

// Sum of (G/1000) t over all layers, times 0.25 when the narrow faces are not glued; 0 without
// a product.
double BSP_Summe_Gt(const BSP_Typ *typ);
// Sum of t over the layers of the direction; 0 without a product.
double BSP_Dicke_Richtung(const BSP_Typ *typ, int richtung);
// In-plane second moment of area: sum of t h^3/12 over the layers of the direction [mm^4 per
// unit of the layer thickness's width]; 0 for a null product or no layers; NaN for a height h
// that is no finite number above 0.
double BSP_I_Scheibe(const BSP_Typ *typ, int richtung, double h);
// Neutral axes z_x, z_y (E t weighted depths below the face of layer 0, NaN for a direction
// without layers) and every layer's centre position z measured from the axis of direction 0
// (axis 0) or 1 (any other value), positive towards the face of layer 0. Sets the total
// thickness first when it is below 1 mm. Without layers only the axes (NaN) change.
void BSP_Schwerachsen_Achse(BSP_Typ *typ, int achse);
