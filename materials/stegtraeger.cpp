#include "materials/stegtraeger.h"

#include "platform/ps_list.h"

#include <cmath>
#include <cstring>

Stegtraeger_Serie Steico_Wall_Serie{};
Stegtraeger_Serie Steico_Joist_Serie{};

namespace {

// Catalogue rows: E in N/mm^2 (scaled by the unit factor when a series is filled). The stored I
// is that of two flanges b x hf and a web of clear height hw (6 mm thick in the wall series,
// 8 mm in the joist series); E is the stiffness-weighted modulus of that section.
constexpr Stegtraeger_Produkt wall_katalog[8] = {
    {"SW LVL,HB 45/160", 0, 45, 160, 3.37, 8.5, 148, 1.41, 39, 82, 61, 1357, 10884, 58, 2.6, {8.1, 14, 9.1, 16, 11.3, 17.9, 15.9, 20.8, 17.9, 21.3, 21.2, 25.2}},
    {"SW LVL,HB 45/200", 1, 45, 200, 4.46, 10.4, 260, 1.92, 39, 122, 81, 2410, 10785, 75, 2.9, {8.1, 14.6, 9.1, 16.6, 11.3, 18.5, 15.9, 21.4, 17.9, 21.9, 21.2, 25.8}},
    {"SW LVL,HB 45/240", 2, 45, 240, 5.58, 12.21, 406, 2.42, 39, 162, 101, 3802, 10681, 92, 3.2, {8.1, 15.2, 9.1, 17.2, 11.3, 19.1, 15.9, 22, 17.9, 22.5, 21.2, 26.4}},
    {"SW LVL,HB 45/300", 3, 45, 300, 7.32, 14.03, 691, 3.18, 39, 222, 131, 6569, 10525, 116, 3.6, {8.1, 16.1, 9.1, 18.1, 11.3, 20, 15.9, 22.9, 17.9, 23.4, 21.2, 27.3}},
    {"SW LVL,HB 60/160", 4, 60, 160, 4.49, 8.99, 196, 1.41, 39, 82, 61, 1800, 10913, 59, 3.3, {9.5, 16.3, 12.2, 17.1, 14.3, 17.6, 18.9, 28.8, 22.5, 31, 25.3, 34.5}},
    {"SW LVL,HB 60/200", 5, 60, 200, 5.92, 10.97, 345, 1.92, 39, 122, 81, 3183, 10837, 77, 3.6, {9.5, 16.9, 12.2, 17.7, 14.3, 18.2, 18.9, 29.4, 22.5, 31.6, 25.3, 35.1}},
    {"SW LVL,HB 60/240", 6, 60, 240, 7.39, 12.85, 538, 2.42, 39, 162, 101, 4999, 10758, 94, 3.9, {9.5, 17.5, 12.2, 18.3, 14.3, 18.8, 18.9, 30, 22.5, 32.2, 25.3, 35.7}},
    {"SW LVL,HB 60/300", 7, 60, 300, 9.66, 14.76, 912, 3.18, 39, 222, 131, 8577, 10636, 119, 4.3, {9.5, 18.4, 12.2, 19.2, 14.3, 19.7, 18.9, 30.9, 22.5, 33.1, 25.3, 36.6}},
};

constexpr Stegtraeger_Produkt joist_katalog[23] = {
    {"SJ LVL,HB 45/200", 0, 45, 200, 7.81, 13, 343, 2.55, 39, 122, 81, 2440, 14044, 74, 3.2, {8.1, 14.6, 9.1, 16.6, 11.3, 18.5, 15.9, 21.4, 17.9, 21.9, 21.2, 25.8}},
    {"SJ LVL,HB 45/220", 1, 45, 220, 8.79, 14.14, 433, 2.89, 39, 142, 91, 3110, 13935, 82, 3.4, {0}},
    {"SJ LVL,HB 45/240", 2, 45, 240, 9.78, 15.26, 536, 3.23, 39, 162, 101, 3873, 13827, 90, 3.5, {8.1, 15.2, 9.1, 17.2, 11.3, 19.1, 15.9, 22, 17.9, 22.5, 21.2, 26.4}},
    {"SJ LVL,HB 45/300", 3, 45, 300, 12.82, 17.6, 912, 4.23, 39, 222, 131, 6752, 13506, 113, 4.1, {8.1, 16.1, 9.1, 18.1, 11.3, 20, 15.9, 22.9, 17.9, 23.4, 21.2, 27.3}},
    {"SJ LVL,HB 45/360", 4, 45, 360, 15.96, 18.6, 1397, 5.24, 39, 282, 161, 10581, 13200, 135, 4.6, {0}},
    {"SJ LVL,HB 45/400", 5, 45, 400, 17.75, 19.2, 1783, 5.91, 39, 322, 181, 13706, 13006, 150, 4.9, {0}},
    {"SJ LVL,HB 60/200", 6, 60, 200, 10.36, 13.71, 455, 2.55, 39, 122, 81, 3213, 14153, 75, 3.9, {9.5, 16.9, 12.2, 17.7, 14.3, 18.2, 18.9, 29.4, 22.5, 31.6, 25.3, 35.1}},
    {"SJ LVL,HB 60/220", 7, 60, 220, 11.65, 14.9, 575, 2.89, 39, 142, 91, 4083, 14070, 84, 4.1, {0}},
    {"SJ LVL,HB 60/240", 8, 60, 240, 12.94, 16.07, 709, 3.23, 39, 162, 101, 5070, 13986, 92, 4.2, {9.5, 17.5, 12.2, 18.3, 14.3, 18.8, 18.9, 30, 22.5, 32.2, 25.3, 35.7}},
    {"SJ LVL,HB 60/280", 9, 60, 280, 15.58, 18.09, 1023, 3.9, 39, 202, 121, 7404, 13817, 108, 4.6, {0}},
    {"SJ LVL,HB 60/300", 10, 60, 300, 16.91, 18.46, 1203, 4.23, 39, 222, 131, 8759, 13734, 116, 4.8, {9.5, 18.4, 12.2, 19.2, 14.3, 19.7, 18.9, 30.9, 22.5, 33.1, 25.3, 36.6}},
    {"SJ LVL,HB 60/360", 11, 60, 360, 20.98, 19.44, 1836, 5.24, 39, 282, 161, 13610, 13489, 140, 5.3, {0}},
    {"SJ LVL,HB 60/400", 12, 60, 400, 23.61, 20.01, 2337, 5.91, 39, 322, 181, 17533, 13332, 155, 5.6, {0}},
    {"SJ LVL,HB 90/220", 13, 90, 220, 17.37, 16.08, 857, 2.89, 39, 142, 91, 6029, 14209, 86, 5.5, {0}},
    {"SJ LVL,HB 90/240", 14, 90, 240, 19.28, 17.31, 1056, 3.23, 39, 162, 101, 7463, 14151, 95, 5.6, {0}},
    {"SJ LVL,HB 90/300", 15, 90, 300, 25.09, 19.81, 1785, 4.23, 39, 222, 131, 12774, 13975, 121, 6.2, {0}},
    {"SJ LVL,HB 90/360", 16, 90, 360, 31.02, 20.78, 2714, 5.24, 39, 282, 161, 19668, 13801, 146, 6.7, {0}},
    {"SJ LVL,HB 90/400", 17, 90, 400, 35.04, 21.35, 3447, 5.91, 39, 322, 181, 25186, 13687, 162, 7, {11.1, 24.5, 15.6, 27.1, 16.5, 27, 23.1, 40.4, 27.1, 41.8, 31.3, 46.1}},
    {"SJ LVL,HB 90/450", 18, 90, 450, 39.73, 21.98, 4493, 6.75, 39, 372, 206, 33167, 13548, 182, 7.5, {9.9, 23.3, 14.4, 27.9, 15.3, 27.7, 21.9, 39.2, 25.8, 42.6, 30.1, 46.8}},
    {"SJ LVL,HB 90/500", 19, 90, 500, 44.13, 21.87, 5687, 7.59, 39, 422, 231, 42397, 13413, 202, 7.9, {8.6, 22, 13.1, 28.6, 14, 28.5, 20.6, 37.9, 24.6, 43.3, 28.8, 47.6}},
    {"SJ LVL,HB 45/160", 20, 45, 160, 5.9, 10.62, 195, 1.88, 39, 82, 61, 1366, 14252, 57, 2.8, {8.1, 14, 9.1, 16, 11.3, 17.9, 15.9, 20.8, 17.9, 21.3, 21.2, 25.2}},
    {"SJ LVL,HB 60/450", 21, 60, 450, 26.48, 20.67, 3056, 6.75, 39, 372, 206, 23255, 13142, 174, 6.1, {8.3, 18.7, 10.9, 21.4, 13, 21.9, 17.7, 31.2, 21.3, 35.3, 24, 38.8}},
    {"SJ LVL,HB 60/500", 22, 60, 500, 29.34, 20.16, 3880, 7.59, 39, 422, 231, 29934, 12960, 193, 6.5, {7, 17.4, 9.7, 22.2, 11.8, 22.7, 16.4, 29.9, 20, 36.1, 22.8, 39.6}},
};

constexpr int WALL_ANZAHL = 8;
constexpr int JOIST_ANZAHL = 23;
static_assert(sizeof(wall_katalog) / sizeof(wall_katalog[0]) == WALL_ANZAHL);
static_assert(sizeof(joist_katalog) / sizeof(joist_katalog[0]) == JOIST_ANZAHL);

// Series constants; the moduli in N/mm^2.
struct Serien_Konstanten {
    const char *name;
    double flansch_werte[4];
    double E_flansch, E_flansch_2, rho_flansch, t_steg;
    double steg_werte[4];
    double E_steg, G_steg, rho_steg, wert_ende;
};
constexpr Serien_Konstanten wall_konstanten = {
    "Steico Wall", {26, 16, 22, 2.5}, 11000, 10000, 480, 6, {31, 20, 21, 14}, 5300, 2100, 900, 2.4};
constexpr Serien_Konstanten joist_konstanten = {
    "Steico Joist", {48, 36, 36, 2.5}, 13800, 11600, 480, 8, {31, 20, 21, 14}, 5300, 2100, 900, 2.4};

// Storage of the filled product rows; the series point into it.
Stegtraeger_Produkt wall_produkte[WALL_ANZAHL];
Stegtraeger_Produkt joist_produkte[JOIST_ANZAHL];

Stegtraeger_Produkt *fill(Stegtraeger_Serie &s, const Serien_Konstanten &k,
                          const Stegtraeger_Produkt *katalog, Stegtraeger_Produkt *produkte,
                          int anzahl, int faktor)
{
    std::memset(s.name, 0, sizeof s.name);
    std::strncpy(s.name, k.name, sizeof s.name - 1);
    s.anzahl = anzahl;
    s.faktor = faktor;
    for (int j = 0; j < 4; ++j) {
        s.flansch_werte[j] = k.flansch_werte[j];
        s.steg_werte[j] = k.steg_werte[j];
    }
    s.E_flansch = k.E_flansch * faktor;
    s.E_flansch_2 = k.E_flansch_2 * faktor;
    s.rho_flansch = k.rho_flansch;
    s.t_steg = k.t_steg;
    s.E_steg = k.E_steg * faktor;
    s.G_steg = k.G_steg * faktor;
    s.rho_steg = k.rho_steg;
    s.wert_ende = k.wert_ende;
    for (int n = 0; n < anzahl; ++n) {
        produkte[n] = katalog[n];
        produkte[n].E = katalog[n].E * faktor;
    }
    s.produkte = produkte;
    return produkte;
}

const Stegtraeger_Produkt *produkt(const Stegtraeger_Serie *serie, int index)
{
    if (!serie || !serie->produkte || index < 0 || index >= serie->anzahl)
        return nullptr;
    return &serie->produkte[index];
}

// Choice lists of the product names; the texts are the catalogue's own names.
PS_List_Entry wall_liste[WALL_ANZAHL];
PS_List_Entry joist_liste[JOIST_ANZAHL];
bool wall_liste_gebaut = false;
bool joist_liste_gebaut = false;

PS_List_Entry *liste(PS_List_Entry *eintraege, bool &gebaut, Stegtraeger_Serie &serie,
                     Stegtraeger_Produkt *(*check)(int), const Stegtraeger_Produkt *katalog,
                     int *breite, int *anzahl, int farbe)
{
    if (breite)
        *breite = 16;
    if (!gebaut) {
        check(1000);
        for (int n = 0; n < serie.anzahl; ++n)
            eintraege[n].text = katalog[n].name;
        gebaut = true;
    }
    for (int n = 0; n < serie.anzahl; ++n)
        eintraege[n].color = farbe;
    if (anzahl)
        *anzahl = serie.anzahl;
    return eintraege;
}

// k_mod by load-duration class 0..7 (index 5: short or instantaneous action).
constexpr double kmod_gurt[8] = {0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1};
constexpr double kmod_steg[2][8] = {{0.3, 0.45, 0.65, 0.85, 1.1, 0.975, 1.1, 1.1},
                                    {0.2, 0.3, 0.45, 0.6, 0.9, 0.75, 1.1, 1.1}};

}  // namespace

Stegtraeger_Produkt *Steico_Wall_Init(int faktor)
{
    if (faktor < 1)  // a unit factor is a positive whole number: no series of moduli 0 or below
        return nullptr;
    return fill(Steico_Wall_Serie, wall_konstanten, wall_katalog, wall_produkte, WALL_ANZAHL,
                faktor);
}

Stegtraeger_Produkt *Steico_Joist_Init(int faktor)
{
    if (faktor < 1)
        return nullptr;
    return fill(Steico_Joist_Serie, joist_konstanten, joist_katalog, joist_produkte, JOIST_ANZAHL,
                faktor);
}

Stegtraeger_Produkt *Steico_Wall_Check(int faktor)
{
    if (!Steico_Wall_Serie.produkte)
        return Steico_Wall_Init(faktor);
    return Steico_Wall_Serie.produkte;
}

Stegtraeger_Produkt *Steico_Joist_Check(int faktor)
{
    if (!Steico_Joist_Serie.produkte)
        return Steico_Joist_Init(faktor);
    return Steico_Joist_Serie.produkte;
}

void Stegtraeger_Reset()
{
    Steico_Wall_Serie = Stegtraeger_Serie{};
    Steico_Joist_Serie = Stegtraeger_Serie{};
    wall_liste_gebaut = false;
    joist_liste_gebaut = false;
}

PS_List_Entry *Steico_Wall_Liste(int *breite, int *anzahl, int farbe)
{
    return liste(wall_liste, wall_liste_gebaut, Steico_Wall_Serie, Steico_Wall_Check, wall_katalog,
                 breite, anzahl, farbe);
}

PS_List_Entry *Steico_Joist_Liste(int *breite, int *anzahl, int farbe)
{
    return liste(joist_liste, joist_liste_gebaut, Steico_Joist_Serie, Steico_Joist_Check,
                 joist_katalog, breite, anzahl, farbe);
}

const Stegtraeger_Produkt *Stegtraeger_Katalog_Produkt(int typ, int nr)
{
    if (typ == -12 && nr >= 0 && nr < WALL_ANZAHL)
        return &wall_katalog[nr];
    if (typ == -13 && nr >= 0 && nr < JOIST_ANZAHL)
        return &joist_katalog[nr];
    return nullptr;
}

double Stegtraeger_Katalog_t_steg(int typ)
{
    if (typ == -12)
        return wall_konstanten.t_steg;
    if (typ == -13)
        return joist_konstanten.t_steg;
    return 0;
}

double Stegtraeger_kmod_LVL(int nkl, int kled)
{
    if ((nkl != 1 && nkl != 2) || kled < 0 || kled > 7)
        return 0;
    return kmod_gurt[kled];
}

double Stegtraeger_kmod_Gurt(int nkl, int kled)
{
    return Stegtraeger_kmod_LVL(nkl, kled);
}

double Stegtraeger_kmod_Steg(int nkl, int kled)
{
    if ((nkl != 1 && nkl != 2) || kled < 0 || kled > 7)
        return 0;
    return kmod_steg[nkl - 1][kled];
}

int Stegtraeger_Suchen(const Stegtraeger_Serie *serie, double h, double b)
{
    if (!serie || !serie->produkte || serie->anzahl <= 0)
        return -1;
    for (int n = 0; n < serie->anzahl; ++n) {
        const Stegtraeger_Produkt &p = serie->produkte[n];
        if (std::fabs(p.h - h) < 1 && std::fabs(p.b - b) < 1)
            return n;
    }
    for (int n = 0; n < serie->anzahl; ++n) {
        if (std::fabs(serie->produkte[n].h - h) < 1)
            return n;
    }
    return -1;
}

double Stegtraeger_Gurtflaeche(const Stegtraeger_Serie *serie, int index)
{
    const Stegtraeger_Produkt *p = produkt(serie, index);
    return p ? 2 * p->hf * p->b : 0;
}

double Stegtraeger_Masse(const Stegtraeger_Serie *serie, int index)
{
    const Stegtraeger_Produkt *p = produkt(serie, index);
    if (!p)
        return 0;
    return 2 * p->hf * p->b * serie->rho_flansch + p->hw * serie->t_steg * serie->rho_steg;
}

void Stegtraeger_Wirkflaechen(const Stegtraeger_Serie *serie, int index, double l1, double l2,
                              double *a1, double *a2, double *a3)
{
    const Stegtraeger_Produkt *p = produkt(serie, index);
    if (!p || !std::isfinite(l1) || !std::isfinite(l2))
        return;
    const double steg = 3 * serie->t_steg * p->hw;
    if (a1)
        *a1 = 2 * p->hf * (p->b + 30 + std::fmax(l1, 30)) + steg;
    if (a2)
        *a2 = 2 * p->hf * (p->b + 30 + std::fmax(l2, 30)) + steg;
    if (a3)
        *a3 = 2 * p->hf * (p->b + 60) + steg;
}
