#pragma once
// Constant input data of the CLT catalogue (generated into bsp_katalog_daten.cpp). All tables are
// constant-initialised: the catalogue is filled during static initialisation.

#include "clt/bsp.h"

struct BSP_Katalog_Schicht {
    double dicke;   // mm
    int richtung;   // 0 = x, 1 = y
    int material;
    int guete;
    double faktor;
};

struct BSP_Katalog_Produkt {
    const char *name;      // code page 850
    int anzahl;            // layer count
    int erste_schicht;     // index of its first layer in BSP_KATALOG_SCHICHTEN
    double f_v;            // shear strength given per product [N/mm2], 0 where a block rule sets it
    double f_T;            // torsional shear strength [N/mm2]
};

struct BSP_Katalog_Block {
    const char *name;      // block name, code page 850
    const char *anzeige;   // display name of the choice lists, code page 850
    int anzahl;            // product count
    int erstes_produkt;    // index of its first product in BSP_KATALOG_PRODUKTE
    double faktor;
    double wert_a;
    double wert_b;
};

extern const BSP_Katalog_Schicht BSP_KATALOG_SCHICHTEN[];
extern const BSP_Katalog_Produkt BSP_KATALOG_PRODUKTE[];
extern const BSP_Katalog_Block BSP_KATALOG_BLOECKE[BSP_ANZAHL_HERSTELLER];
extern const int BSP_KATALOG_ANZAHL_SCHICHTEN;
extern const int BSP_KATALOG_ANZAHL_PRODUKTE;
