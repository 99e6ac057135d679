#pragma once
// Cross-laminated timber: the product, layer and manufacturer-block records, the derivation of a
// build-up's section values, the built-in catalogue and the stiffness of a layered plate.
//
// Units as stored: thicknesses, positions and board widths in mm; layer moduli and layer strengths
// and the rolling shear modulus in kN/m2 (N/mm2 times 1000); the three product strengths in N/mm2;
// the charring rate in mm/min. Direction codes: 0 = x (longitudinal), 1 = y (transverse).
//
// A value that cannot be computed (no product, a layer index outside its layers, a number that is
// not finite, a result that would not be finite) is NaN, the library's "not computed", never an
// infinite or made-up number; functions that state another failure value keep it.

#include "platform/ps_list.h"

enum { BSP_MAX_SCHICHTEN = 20, BSP_MAX_TYPEN = 50, BSP_ANZAHL_HERSTELLER = 24 };

struct BSP_Schicht {
    int material;     // material type code of the boards
    int guete;        // grade index within the material type
    int richtung;     // 0 = x, 1 = y; any other value joins no thickness sum and no static moment
    double dicke;     // layer thickness t [mm]
    double z;         // centre of the layer above the x neutral axis [mm], positive towards layer 0
    double faktor;    // per-layer catalogue value; no operation reads it
    double f_m;       // characteristic strengths [kN/m2]
    double f_t0;
    double f_c0;
    double f_c90;
    double f_v;
    double S1;        // E-weighted static moment of direction x at the far edge [(N/mm2)*m2]
    double S2;        // ... at the layer centre
    double S3;        // ... at the near edge (towards layer 0)
    double S4;        // the same three values for direction y
    double S5;
    double S6;
    double E;         // E0,mean [kN/m2]
    double G;         // G_mean [kN/m2]
};

// The build-up of a product as made, which a residual after fire keeps: the rules that go by a
// product's own dimensions (a rolling shear strength by the product's thickness or by a layer's)
// read the product, not what the fire left of it. anzahl 0: the record is itself as made.
struct BSP_Aufbau_hergestellt {
    int anzahl;                      // layers as made, 0..20
    int schicht[BSP_MAX_SCHICHTEN];  // index as made of the record's layer i
    int richtung[BSP_MAX_SCHICHTEN]; // direction and thickness [mm] of every layer as made
    double dicke[BSP_MAX_SCHICHTEN];
};

struct BSP_Typ {
    char name[256];                  // code page 850, zero-terminated
    int hersteller;                  // manufacturer block id of a catalogued product
    int index;                       // position within the block
    int anzahl;                      // layer count 0..20
    int schmalseiten_verleimt;       // 1 when the narrow faces of the boards are glued
    int reserve_i;
    int kein_lagenabfall;            // 1: every layer chars at beta_0; 0: later layers at twice
    double dicke;                    // total thickness [mm]
    double brettbreite[4];           // board widths [mm]
    double f_v;                      // shear strength of the plate [N/mm2]
    double f_R;                      // rolling shear strength [N/mm2]
    double f_T;                      // torsional shear strength [N/mm2]
    double G_R;                      // rolling shear modulus [kN/m2]; <= 0.01 means not given
    double summe_Gt;                 // sum of (G/1000)*t, times 0.25 without glued narrow faces
    double reserve_d;
    double dicke_x;                  // thickness sums of the x and of the y layers [mm]
    double dicke_y;
    double beta_0;                   // charring rate [mm/min]
    double kappa_x;                  // shear correction factors
    double kappa_y;
    double z_x;                      // neutral axes of the x and of the y layers, depth below the
    double z_y;                      // face of layer 0 [mm]; NaN without such layers
    BSP_Schicht schicht[BSP_MAX_SCHICHTEN];
    BSP_Aufbau_hergestellt hergestellt;
};

struct BSP_Hersteller {
    char name[256];                  // code page 850
    int id;
    int anzahl;                      // product count, at most 50
    double faktor;
    double wert_a;
    double wert_b;
    BSP_Typ typ[BSP_MAX_TYPEN];
};

// Design values and check results of one layer: 23 slots (0 k_mod, 7..9 design strengths f_m,d,
// f_t,0,d, f_c,0,d, 10 design shear or rolling shear strength, 11..13 positions of the far edge,
// the centre and the near edge above the x neutral axis in mm; the others belong to the checks).
// The shear stress of a layer peaks where the neutral axis of the direction lies inside it (in an
// unsymmetric section, a residual after fire above all, anywhere between the three points): the
// checks evaluate that point of its own. achse 1 marks the layer that holds the axis; its shear
// stress, the shear utilization against slot 10 and the combined utilization (the larger of it
// and the normal-stress utilization at the axis); all 0 in every other layer.
struct BSP_Schicht_Nachweis {
    double wert[23];
    int achse;
    double achse_tau;
    double achse_eta_tau;
    double achse_eta;
};

// ---- Derivation of one record ------------------------------------------------------------------

// Fills every derived field of the record from its layers (material values, sums, neutral axes,
// positions, static moments, shear correction factors). The record then describes a product as
// made (hergestellt.anzahl 0).
void BSP_Typ_Berechnen(BSP_Typ *typ);

// Dimensions of the product as made (see BSP_Aufbau_hergestellt), the record's own where it is
// itself as made: the total thickness, the thickness of the record's layer i, and the thickest
// layer not of the direction [mm] (0 without such a layer).
double BSP_Dicke_hergestellt(const BSP_Typ *typ);
double BSP_Schicht_Dicke_hergestellt(const BSP_Typ *typ, int i);
double BSP_Dicke_quer_max_hergestellt(const BSP_Typ *typ, int richtung);
// Sets all four board widths to 4 times the thinnest layer (39999996 without layers); null is
// left alone.
void BSP_Brettbreiten_Default(BSP_Typ *typ);

// Neutral axes z_x, z_y and every layer's z (from the x neutral axis).
void BSP_Schwerachsen(BSP_Typ *typ);
// E-weighted static moments: direction x into S1..S3, direction y into S4..S6 (the y values are
// taken about the neutral axis of the y layers).
void BSP_Statische_Momente_x(BSP_Typ *typ);
void BSP_Statische_Momente_y(BSP_Typ *typ);
void BSP_Statische_Momente_quer(BSP_Typ *typ);
// Direction code 0 writes S1..S3, 1 writes S4..S6, any other code nothing.
void BSP_Statische_Momente(BSP_Typ *typ, int richtung);

// Integral of S(z)^2 from e to d over a layer with S(z) = S0 + 1000*E*(z^2 - e^2)/2, E in N/mm2,
// levers in mm from the neutral axis; the _Rand form has S0 = 0. Negative for d < e (the
// integral's direction); NaN where it is no finite number.
double BSP_Integral_S2_Rand(double E, double d, double e);
double BSP_Integral_S2(double E, double S0, double d, double e);

// Shear correction factors; they read the record and write nothing.
double BSP_kappa_x(const BSP_Typ *typ);
double BSP_kappa_y(const BSP_Typ *typ);
double BSP_kappa_Richtung(const BSP_Typ *typ, int richtung);

// Layer design values for one direction; returns the layer count. Load-duration class 8 takes
// kmod_vorgabe, any other class the k_mod of the layer's grade (0 where the grade has none, and
// with it every design strength of the layer). A partial factor, strength factor or given k_mod
// that is no positive number fills nothing and returns 0.
int BSP_Schicht_Bemessungswerte(const BSP_Typ *typ, BSP_Schicht_Nachweis *out, int richtung,
                                int nutzungsklasse, int kled, double faktor, double kmod_vorgabe,
                                double gamma_M);

// Index of the first layer whose thickness is no positive number (a layer of nothing, from a file
// or a template, that the stiffness of a plate cannot use); -1 when every layer has one or there
// is no product.
int BSP_Schicht_ohne_Dicke(const BSP_Typ *typ);

// Position of layer i's centre above the neutral axis of the given direction [mm]: measured from
// z_y for direction 1, from z_x for direction 0 (and any code but 1), whatever axis the stored z
// are measured from.
double BSP_Schicht_Lage(const BSP_Typ *typ, int i, int richtung);

// ---- Plate stiffness per direction ---------------------------------------------------------------

double BSP_I_Richtung(const BSP_Typ *typ, int richtung);          // mm^4/mm
double BSP_EI_Richtung(const BSP_Typ *typ, int richtung);         // kNm2/m
// Shear-flexible stiffness of a single span l (mm) under its first half-wave: layers of the
// direction glued on each other act as one group; the groups' Steiner part by the gamma method
// (shear analogy), each group's own part as a Timoshenko beam with its shear correction factor
// (one group alone is thus a Timoshenko beam). An estimate, not the layered continuum: over the
// catalogue it lies within -2.0 / +1.65 % of a converged layered model; deep unsymmetric
// build-ups at span/depth below about 8 lie above it, an upper estimate of up to +2.4 %
// (x25/y25/x25/x50/x27/y8/y15/x19/y50 at 2 m: 3298 against 3222 kNm2/m; +1.1 % at 3 m).
double BSP_EI_eff(const BSP_Typ *typ, int richtung, double l_mm); // kNm2/m, span in mm
// The parts of BSP_EI_eff, so that a report can print the numbers that reproduce it:
// EI_eff = B_eff + gamma * A [kNm2/m]; B the groups' own stiffness (rigid), B_eff the same as
// Timoshenko beams, A the Steiner part, GA_s its shear stiffness [kN/m] (0 without one), gamma 0
// without a Steiner part or a span; gruppen the number of groups of glued layers.
struct BSP_EI_eff_Anteile {
    double B, B_eff, A, GA_s, gamma, EI_eff;
    int gruppen;
};
BSP_EI_eff_Anteile BSP_EI_eff_Teile(const BSP_Typ *typ, int richtung, double l_mm);
// Shear stiffness of the direction's own section: GA_s of the groups' Steiner part, kappa G A of
// a section with one group (0 without layers of the direction).
double BSP_GA_eff(const BSP_Typ *typ, int richtung);              // kN/m per m
double BSP_GI_Torsion(const BSP_Typ *typ);                        // levers from the mid-plane
double BSP_E_Mittel(const BSP_Typ *typ, int richtung);            // kN/m2

// ---- Section means and stiffness values -----------------------------------------------------------

double BSP_fc0_Mittel(const BSP_Typ *typ, int richtung, int modus);
double BSP_ft0_Mittel(const BSP_Typ *typ, int richtung, int modus);
double BSP_E_Mittel_Kreuz(const BSP_Typ *typ, int richtung);
// The G means are NaN for a null product or one without layers.
double BSP_G_Mittel_Scheibe(const BSP_Typ *typ, int richtung);
double BSP_G_Mittel_Richtung(const BSP_Typ *typ, int richtung);
double BSP_G_Mittel(const BSP_Typ *typ);
double BSP_G_Mittel_Alle(const BSP_Typ *typ);
double BSP_G_Mittel_Zehntel(const BSP_Typ *typ, int richtung);
double BSP_E_Mittel_I(const BSP_Typ *typ, int richtung);
double BSP_I_ideell(const BSP_Typ *typ, int richtung);
double BSP_GA_Summe(const BSP_Typ *typ, int richtung);
double BSP_EA_Richtung(const BSP_Typ *typ, int richtung);
double BSP_Dicke_mal_500(const BSP_Typ *typ);
// sqrt(1 + pi^2 EI/(l^2 kappa GA)); NaN without layers or for a span that is no positive length.
double BSP_Faktor_Schubverformung(const BSP_Typ *typ, int richtung, double l_mm);
double BSP_Fugen_Dicke(const BSP_Typ *typ, double *groesste);

// ---- Catalogue ------------------------------------------------------------------------------------

void BSP_Katalog_Init();
void BSP_Katalog_Check();
void BSP_Listen_Init();
PS_List_Entry *BSP_Hersteller_Liste(int *breite, int *anzahl, int farbe);
PS_List_Code_Entry *BSP_Hersteller_Liste_Code(int *breite, int *anzahl, int farbe);
PS_List_Entry *BSP_Typen_Liste(unsigned int hersteller, int *breite, int *anzahl, int farbe);

const char *BSP_Hersteller_Name(unsigned int hersteller);
const char *BSP_Typ_Name(unsigned int hersteller, int index);
int BSP_Hersteller_Name_Laenge();
double BSP_Hersteller_Wert_a(unsigned int hersteller);
double BSP_Hersteller_Wert_b(unsigned int hersteller);
int BSP_Anzahl_Typen(unsigned int hersteller);
const BSP_Hersteller *BSP_get_Hersteller(unsigned int hersteller);
const BSP_Typ *BSP_get_Typ(unsigned int hersteller, int index);

const char *BSP_Aufbau_Text(const BSP_Typ *typ, int richtung, int mit_material);
const char *BSP_Aufbau_Text_normal(const BSP_Typ *typ, int unbenutzt, int mit_material);
const char *BSP_Schicht_Text(const BSP_Typ *typ, int richtung, int schicht);
int BSP_Gleiches_Material(const BSP_Typ *typ);
int BSP_Gleicher_Materialtyp(const BSP_Typ *typ);

// Block fill operations, each stores its block and derives its products.
void BSP_Init_Derix_XLam();
void BSP_Init_Merkle_XLam();
void BSP_Init_Decker();
void BSP_Init_Binderholz_125();
void BSP_Init_Binderholz_XL();
void BSP_Init_KLH_DL();
void BSP_Init_KLH_DQ();
void BSP_Init_best_wood();
void BSP_Init_Leno_2();
void BSP_Init_StoraEnso_C();
void BSP_Init_StoraEnso_L();
void BSP_Init_MMcrosslam();
void BSP_Init_CL26_Gross();
void BSP_Init_CL26_Std();
void BSP_Init_CL36_Gross();
void BSP_Init_CL36_Std();
void BSP_Katalog_Block_Pfeifer();
void BSP_Katalog_Block_Ziegler();
void BSP_Katalog_Block_Theurl_Wand();
void BSP_Katalog_Block_Theurl_Decke();
void BSP_Katalog_Block_Derix_L();
void BSP_Katalog_Block_BBS2_125();
void BSP_Katalog_Block_BBS2_XL();

// Tests only: empties the catalogue and the lists, so that the next access fills them again.
void BSP_Katalog_Reset();
