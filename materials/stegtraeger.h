#pragma once
// The two built-in I-joist series (flanges of laminated veneer lumber, web of hardboard): the
// wall-stud series "Steico Wall" (material type -12) and the joist series "Steico Joist" (-13).
// The grade of such a material is the product's position in its series.

#include <cstdint>

struct PS_List_Entry;

// One product; lengths in mm.
struct Stegtraeger_Produkt {
    char name[256];
    std::int32_t nr;         // position in the series, from 0
    double b;                // flange width
    double h;                // overall height
    double wert_a;           // catalogue value
    double wert_b;           // catalogue value
    double EI;               // bending stiffness of one joist, kNm^2
    double GA;               // shear stiffness of the web, MN
    double hf;               // height of one flange
    double hw;               // clear web height between the flanges
    double zf;               // distance of a flange from the section's centre
    double I;                // moment of inertia, cm^4
    double E;                // effective modulus EI/I, N/mm^2 times the unit factor
    double i;                // radius of gyration, mm
    double wert_c;           // catalogue value
    double zusatzwerte[12];  // further catalogue values, 0 where there are none
};

struct Stegtraeger_Serie {
    char name[256];
    std::int32_t anzahl;       // number of products
    std::int32_t faktor;       // unit factor the series was filled with
    double flansch_werte[4];   // constants of the flange material (unscaled)
    double E_flansch;          // N/mm^2 times faktor
    double E_flansch_2;        // N/mm^2 times faktor
    double rho_flansch;        // kg/m^3
    double t_steg;             // web thickness, mm
    double steg_werte[4];      // constants of the web material (unscaled)
    double E_steg;             // N/mm^2 times faktor
    double G_steg;             // N/mm^2 times faktor
    double rho_steg;           // kg/m^3
    double wert_ende;
    Stegtraeger_Produkt *produkte;  // anzahl products; null until the series is filled
};

// The two series; empty (anzahl 0, produkte null) until filled.
extern Stegtraeger_Serie Steico_Wall_Serie;
extern Stegtraeger_Serie Steico_Joist_Serie;

// Fill the series with the moduli multiplied by `faktor` (1000 gives kN/m^2) and return the
// product array. The Check functions fill only when the series is not filled yet, so the first
// factor stays for the life of the process. A factor below 1 fills nothing and returns null.
Stegtraeger_Produkt *Steico_Wall_Init(int faktor);
Stegtraeger_Produkt *Steico_Joist_Init(int faktor);
Stegtraeger_Produkt *Steico_Wall_Check(int faktor);
Stegtraeger_Produkt *Steico_Joist_Check(int faktor);

// Empties both series and their choice lists again (for tests).
void Stegtraeger_Reset();

// The unscaled catalogue row of product `nr` of the series of material type -12 or -13, readable
// at any time (also during static initialisation, before any series is filled); null for another
// type or a position outside the series.
const Stegtraeger_Produkt *Stegtraeger_Katalog_Produkt(int typ, int nr);
// Web thickness of the series of material type -12 or -13 in mm; 0 for another type.
double Stegtraeger_Katalog_t_steg(int typ);

// k_mod of the flanges and of the hardboard web by service class (1, 2) and load-duration class
// 0..7 (5 stands for short or instantaneous action); 0 outside these ranges.
double Stegtraeger_kmod_LVL(int nkl, int kled);
double Stegtraeger_kmod_Gurt(int nkl, int kled);
double Stegtraeger_kmod_Steg(int nkl, int kled);

// Index of the first product with height and width within 1 mm of h and b; else of the first
// with the height alone; else -1 (also for a null or empty series).
int Stegtraeger_Suchen(const Stegtraeger_Serie *serie, double h, double b);

// Flange area 2 hf b in mm^2; 0 for a null series or a position outside it.
double Stegtraeger_Gurtflaeche(const Stegtraeger_Serie *serie, int index);

// 2 hf b rho_flansch + hw t_steg rho_steg in kg/m^3 * mm^2 (10^-6 kg/m); 0 for a null series or a
// position outside it.
double Stegtraeger_Masse(const Stegtraeger_Serie *serie, int index);

// Effective areas in mm^2 for the lengths l1 and l2 (mm): first and second
// 2 hf (b + 30 + max(l, 30)) + 3 t_steg hw, third 2 hf (b + 60) + 3 t_steg hw. Writes each
// non-null pointer; nothing for a null series, a position outside it or a length that is no
// finite number.
void Stegtraeger_Wirkflaechen(const Stegtraeger_Serie *serie, int index, double l1, double l2,
                              double *a1, double *a2, double *a3);

// Choice lists of the product names of a series, in product order: *breite 16 characters, *anzahl
// the number of products. The first call fills the series (unit factor 1000) when nobody did;
// every call sets the colour of every entry. The list lives as long as the process.
PS_List_Entry *Steico_Wall_Liste(int *breite, int *anzahl, int farbe);
PS_List_Entry *Steico_Joist_Liste(int *breite, int *anzahl, int farbe);
