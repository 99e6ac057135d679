#pragma once
// Characteristic values of the timber strength classes and the density, unit weight and
// stiffness of every timber and wood-based material.
//
// Solid softwood, solid hardwood and the shear strength of the older glulam classes have two sets
// of values: one for a loaded national-annex EC5 record (EC5_NAD_Parameters not null) and one for
// none. Every function reads the pointer at each call. Moduli and strengths are returned in kN/m^2
// (table values in N/mm^2 times 1000), densities in kg/m^3, unit weights in kN/m^3. All tables
// are constant data, so the functions may be called during static initialisation.

#include "materials/materialtyp.h"

// One row of a grade table; moduli and strengths in N/mm^2, density in kg/m^3.
struct Holzguete_Werte {
    const char *name;
    double E0_mean;
    double E90_mean;
    double G_mean;
    double rho_k;
    double f_m_k;
    double f_t0_k;
    double f_t90_k;
    double f_c0_k;
    double f_c90_k;
    double f_v_k;
    double rho_mean;  // mean density, for self-weight and vibrating mass
};

// The grade tables: softwood and hardwood with and without a national-annex record, glulam after
// the European classes, glulam of the older German classes (with the shear strength that applies
// with a record in a column of its own) and beech glulam.
extern const Holzguete_Werte Nadelholz_mit_NAD[12];
extern const Holzguete_Werte Nadelholz_ohne_NAD[12];
extern const Holzguete_Werte Laubholz_mit_NAD[14];
extern const Holzguete_Werte Laubholz_ohne_NAD[6];
extern const Holzguete_Werte Brettschicht_EC[14];
extern const Holzguete_Werte Brettschicht_DIN[8];
extern const double Brettschicht_DIN_fv_mit_NAD[8];
extern const Holzguete_Werte Baubuche_GL75[2];

// Number of grades of the table in force for type 0, 1, 2, 3, 13 (softwood rows) or 17; 0 for
// every other type.
int Holzguete_Anzahl(int typ);

// The row of the table in force for type 0, 1, 2, 3, 13 (softwood rows) or 17; null for another
// type or a grade outside the table.
const Holzguete_Werte *Holzguete_Zeile(int typ, int guete);

// Characteristic density rho_k [kg/m^3] into *rho (thickness in mm, for the panels whose density
// depends on it): the density of strength and fastener rules. Caller-supplied materials (type
// -999 or 14, or grade -999) take element 21 of `werte`. Steel sheet (12) and aluminium sheet (16)
// give their unit weights in N/m^3 (78 500 and 27 000), not a density in kg/m^3.
// Returns 1 for a known type and grade, else 0 with *rho unchanged (also for caller-supplied
// materials without a value array).
int Mat_Rohdichte(int typ, int guete, double dicke, double *rho, const double *werte);

// Mean density rho_mean [kg/m^3] of the solid timber and glulam classes (types 0, 1, 2, 3, 17 and
// the C24 alias -10) into *rho: the density of self-weight and vibrating mass (EN 1991-1-1
// 5.2.3). Returns 1, or 0 with *rho unchanged for another type or a grade outside its table.
int Mat_Rohdichte_mittel(int typ, int guete, double *rho);

// Unit weight [kN/m^3]; for solid timber and glulam (types 0..3) the mean density times
// 10 m/s^2 as EN 1991-1-1 Table A.3 takes it, for softwood LVL (types 10, 11 and 13, the last
// within the softwood classes it reads) the maker's mean density 510 kg/m^3 likewise; for the
// I-joist types -12 and -13 a weight per length [kN/m]; 0 for an unknown type or grade.
double Mat_Wichte(int typ, int guete);

// E90,mean [kN/m^2] of the solid timber and glulam types 0, 13, 1, 2, 3 and 17. Returns 1 and
// writes *e90 (when not null), else 0.
int Mat_E90(int typ, int guete, double *e90);

// E0,mean, G_mean, E0,05 and G_05 [kN/m^2] for a loading direction (materialtyp.h) and a
// thickness [mm]. Returns 1 for a known type and grade, else 0. Writes only the values that exist
// for the direction and thickness (each pointer may be null); callers preset the others.
int Mat_Steifigkeiten(int typ, int guete, int richtung, double dicke, double *E0_mean,
                      double *G_mean, double *E0_05, double *G_05);
