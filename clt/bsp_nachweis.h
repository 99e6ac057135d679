#pragma once
// Layer checks of a cross-laminated timber plate strip for one load-bearing direction: normal and
// shear stresses at three points of every layer (far edge, centre, near edge) and at the neutral
// axis where it lies inside a layer (the shear peak, see BSP_Schicht_Nachweis), their
// utilizations against the layer's design strengths, the extremes and the governing layer.
//
// Each stress is set against its own strength (EN 1995-1-1 6.1 and 6.2): bending alone against
// f_m,d; with a normal force, a layer in tension by sigma_t/f_t,0,d + sigma_m/f_m,d (6.17) and a
// layer in compression by the larger of sigma_c/f_c,0,d and (sigma_c/f_c,0,d)^2 + sigma_m/f_m,d
// (6.2, 6.19), sigma_m taken by its amount at every point; shear of a layer of the direction
// against f_v,d, of a cross layer against the rolling shear strength f_R,d. These are checks of
// the cross section: buckling of a compressed plate (6.3) is the caller's. The normal force
// spreads over the layers of the direction by their moduli.
//
// Units of the actions: bending moment M in kNm and shear force V and normal force N in kN, each
// acting on a strip of f_EI metres (f_EI = 1: per metre of width); the twisting moment M_T in
// kNm per metre of width. Stresses and design strengths in N/mm2, EI in MNm2 and GA in MN (of the
// strip), positions in mm.
//
// Return value of every check: 1 computed; 0 not computed, with 99.9 in the utilization fields
// (no product, no layer in the direction, no usable mean modulus or stiffness, an action that is
// not a number, a partial factor, strength factor or given k_mod that is no positive number, a
// layer whose grade has no k_mod, actions or factors whose stresses or utilizations would not be
// finite numbers). A null result record returns 0 and is not touched.

#include "clt/bsp.h"

// Utilization that marks a check as not computed.
constexpr double BSP_NICHT_BERECHNET = 99.9;

struct BSP_Nachweis_M {
    double M;
    double wert_2;           // second action value, stored only
    double sigma_min;        // smallest and largest normal stress
    double sigma_max;
    double eta_max;          // largest utilization
    double gamma_M;
    double E_mittel;         // mean E of the direction [kN/m2], -1 when none
    double EI;               // [MNm2]
    int index;               // governing layer, -1 when none
    int kled;
    int nkl;
    int anzahl;
    int richtung;
    BSP_Schicht_Nachweis schicht[BSP_MAX_SCHICHTEN];
};

struct BSP_Nachweis_VT {
    double V;
    double M_T;
    double tau_max;          // largest abs(shear stress)
    double eta_max;
    double gamma_M;
    double E_mittel;
    double EI;
    double p;
    double q;
    double G_mittel;         // mean G of all layers [kN/m2]
    double GI_T;             // effective twisting stiffness (BSP_GI_Torsion_eff)
    int index;
    int kled;
    int nkl;
    int anzahl;
    int richtung;
    BSP_Schicht_Nachweis schicht[BSP_MAX_SCHICHTEN];
};

struct BSP_Nachweis_NMVT {
    double M;
    double N;
    double sigma_min;
    double sigma_max;
    double eta_sigma;        // largest normal-stress utilization
    double gamma_M;
    double E_mittel;
    double EI;
    double eta_max;          // largest utilization overall
    double sigma_N;          // normal stress from N
    double V;
    double M_T;
    double tau_max;
    double eta_tau;          // largest shear utilization
    double p;
    double q;
    double G_mittel;
    double GI_T;
    int index_tau;           // governing layer in shear
    int kled;
    int nkl;
    int anzahl;
    int richtung;
    int index_sigma;         // governing layer in bending
    BSP_Schicht_Nachweis schicht[BSP_MAX_SCHICHTEN];
};

struct BSP_Nachweis_MV {
    double M;
    double wert_2;
    double V;
    double sigma_min;
    double sigma_max;
    double tau_max;
    double eta_max;
    double eta_sigma;
    double eta_tau;
    double EI;               // [MNm2]
    double GA;               // [MN]
    double gamma_M;
    double E_mittel;
    int index_sigma;
    int index_tau;
    int kled;
    int nkl;
    int anzahl;
    int richtung;
    BSP_Schicht_Nachweis schicht[BSP_MAX_SCHICHTEN];
};

int BSP_Pruefe_M(const BSP_Typ *typ, double f_EI, int richtung, int nkl, int kled, double K,
                 double kmod, double gamma_M, double M, double wert_2, BSP_Nachweis_M *erg);
int BSP_Pruefe_VT(const BSP_Typ *typ, double a, double f_EI, int richtung, int nkl, int kled,
                  double K, double kmod, double gamma_M, double V, double M_T,
                  BSP_Nachweis_VT *erg);
int BSP_Pruefe_NMVT(const BSP_Typ *typ, double a, double f_EI, int richtung, int nkl, int kled,
                    double K, double kmod, double gamma_M, double M, double N, double V,
                    double M_T, BSP_Nachweis_NMVT *erg);
int BSP_Pruefe_MV(const BSP_Typ *typ, double f_EI, int richtung, int nkl, int kled, double K,
                  double kmod, double gamma_M, double M, double wert_2, double V,
                  BSP_Nachweis_MV *erg);

// Effective twisting stiffness D^3 G_mean 1000 k/12 with k = 1/((t_max/a)^q 6p + 1) (D the
// product's thickness and t_max its thickest layer in mm, G_mean in kN/m2, a the width argument
// in mm); NaN without layers or product. p and q by the block count, stored when asked.
double BSP_GI_Torsion_eff(const BSP_Typ *typ, double a, double *p, double *q);
// 1/((x1/x2)^q 6p + 1) with p and q of the product's block count.
double BSP_Faktor_G_Scheibe(const BSP_Typ *typ, double x1, double x2, double *p, double *q);
// 1 + number of neighbouring layers of different orientation; 1 for one layer or none.
int BSP_Anzahl_Bloecke(const BSP_Typ *typ);
// p and q: 3 blocks 0.89 and 1.33, 5 blocks 0.67 and 1.26, any other count 0.55 and 1.23.
double BSP_p_Bloecke(const BSP_Typ *typ);
double BSP_q_Bloecke(const BSP_Typ *typ);
