#pragma once
// Modification, deformation and crack factors of timber and wood-based materials, the notional
// charring rate and the thickness bounds of the panels.
//
// Service classes 1..3 (0: no service class). Load-duration classes: 0 permanent, 1 long-term,
// 2 medium-term, 3 short-term, 4 instantaneous, 5 short-term or instantaneous combined, 6 and 7
// further classes that take the instantaneous value. Where a national-annex EC5 record is loaded
// (EC5_NAD_Parameters), k_mod and k_cr follow its switches; the pointer is read at each call.

// Index of the k_mod values in the caller's value array of a caller-supplied material:
// MAT_KMOD_WERTE + 5 * (service class - 1) + load-duration class 0..4.
constexpr int MAT_KMOD_WERTE = 38;

// k_mod into *kmod. Returns 1, or 0 where there is none (*kmod unchanged, except for the beech,
// LVL and I-joist types, which write 0): where EN 1995-1-1 Table 3.1 gives no value for the
// service class (P4, P6, OSB/2 and the medium board in class 2, panels in class 3) no other
// row's value is given; callers preset *kmod to 0 and refuse the member. `werte` is the value
// array of a caller-supplied material (type -999 or 14, or grade -999 or 14) and may be null; a
// value there that is no positive number is none (0 returned).
int Mat_kmod(int typ, int guete, int nkl, int kled, double *kmod, const double *werte);
// k_def into *kdef (may be null). Returns 1, or 0 with *kdef set to 0 where EN 1995-1-1 Table 3.2
// gives none (a board for dry conditions in service class 2, any panel in service class 3, a
// type without creep values): the caller must not compute a deformation with it.
int Mat_kdef(int typ, int guete, int nkl, double *kdef);
// k_cr for shear; h and b in mm (the shear strength of the national-annex rule may depend on
// them). Without a record 1.0, except for the glulam classes of EN 14080 (type 2): 2.5/f_v,k, so
// that k_cr f_v,k is the older rules' 2.5 N/mm2 as for the older classes (type 3).
double Mat_kcr(int typ, int guete, double h, double b);
// Notional charring rate beta_n [mm/min].
double Mat_Abbrandrate(int typ, int guete);
// Smallest and largest panel thickness of the type's values [mm].
double Mat_Plattendicke_min(int typ);
double Mat_Plattendicke_max(int typ);
// Adds 1 to *zaehler when it is greater than 1 and returns it; 0 for a null pointer.
int Zaehler_plus_eins_ab_zwei(int *zaehler);
