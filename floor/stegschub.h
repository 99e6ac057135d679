#pragma once
// Shear deformation of the web of I-joists. A joist with a thin web deflects in shear as well as
// in bending (EN 1995-1-1, 2.2.3: deformations include shear where it matters); the series gives
// each product's web shear stiffness GA. Both calculation paths take the joist as a Timoshenko
// beam without rotary inertia, simply supported over the span l:
//   deflection under a point load P at mid-span  w = P l^3 / (48 EI) + P l / (4 GA),
//   first natural frequency                      f = f_b / sqrt(1 + pi^2 EI / (l^2 GA)),
// f_b being the frequency of the beam rigid in shear.

#include "floor/deck61_data.h"

// Shear stiffness GA [kN] of one beam of the floor: the web's of an I-joist floor whose stiffness
// comes from its product. 0 for every other floor (solid timber, plates) and where the stiffnesses
// are given directly (they then stand for the whole floor).
double Balken_GA(const DECK61_Werte &daten);

// Factor 1 / sqrt(1 + pi^2 EI / (l^2 GA)) on the first frequency of a simply supported beam of
// bending stiffness EI and shear stiffness GA (one unit of force), span l; 1 when GA is not
// positive (rigid in shear).
double Schub_Frequenzfaktor(double EI, double GA, double l);

// Shear part l / (4 GA) of the deflection of a simply supported beam under a unit point load at
// mid-span, in length per unit force; 0 when GA is not positive.
double Schub_Durchbiegung(double GA, double l);

// The approximation's floor on shear-flexible joists: multiplies the frequency f of the floor
// rigid in shear by the factor of the longest span l, and adds the shear part
// l / (4 GA/e b_ef) [mm under 1 kN] to the deflection w (when w is given). EI [MNm^2/m] is the
// floor's bending stiffness per metre of width, b_ef [m] the width the deflection takes. Nothing
// changes where Balken_GA is 0.
void Stegschub_Naeherung(const DECK61_Werte &daten, double EI, double l, double b_ef, double &f, double *w);

// Shear stiffness GA/e of the joists per metre of floor width [MN/m]; 0 as Balken_GA.
double Stegschub_GA_je_m(const DECK61_Werte &daten);
