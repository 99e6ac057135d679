#include "materials/holzgueten.h"

#include "materials/stegtraeger.h"
#include "nad/nadec5.h"

#include <cstddef>
#include <initializer_list>

// Softwood and hardwood with a record: EN 338:2016 Tables 1 and 2. Softwood and hardwood without a
// record and the older glulam classes: DIN 1052:2008 (shear strength of the older glulam classes
// with a record: EN 1194), with the mean densities of EN 338:2003 for the solid timber. Glulam:
// EN 14080:2013 Tables 4 and 5. The older glulam classes have no mean density in their standard:
// they take that of the EN 14080:2013 class of the same name, and GL36h and GL36c, which that
// standard no longer has, their characteristic density. Beech glulam: the manufacturer's approval.
extern constexpr Holzguete_Werte Nadelholz_mit_NAD[12] = {
    {"C14", 7000, 230, 440, 290, 14, 7.2, 0.4, 16, 2.0, 3.0, 350},
    {"C16", 8000, 270, 500, 310, 16, 8.5, 0.4, 17, 2.2, 3.2, 370},
    {"C18", 9000, 300, 560, 320, 18, 10, 0.4, 18, 2.2, 3.4, 380},
    {"C20", 9500, 320, 590, 330, 20, 11.5, 0.4, 19, 2.3, 3.6, 400},
    {"C22", 10000, 330, 630, 340, 22, 13, 0.4, 20, 2.4, 3.8, 410},
    {"C24", 11000, 370, 690, 350, 24, 14.5, 0.4, 21, 2.5, 4.0, 420},
    {"C27", 11500, 380, 720, 360, 27, 16.5, 0.4, 22, 2.5, 4.0, 430},
    {"C30", 12000, 400, 750, 380, 30, 19, 0.4, 24, 2.7, 4.0, 460},
    {"C35", 13000, 430, 810, 390, 35, 22.5, 0.4, 25, 2.7, 4.0, 470},
    {"C40", 14000, 470, 880, 400, 40, 26, 0.4, 27, 2.8, 4.0, 480},
    {"C45", 15000, 500, 940, 410, 45, 30, 0.4, 29, 2.9, 4.0, 490},
    {"C50", 16000, 530, 1000, 430, 50, 33.5, 0.4, 30, 3.0, 4.0, 520},
};
extern constexpr Holzguete_Werte Nadelholz_ohne_NAD[12] = {
    {"C14", 7000, 230, 440, 290, 14, 8, 0.4, 16, 2.0, 2.0, 350},
    {"C16", 8000, 270, 500, 310, 16, 10, 0.4, 17, 2.2, 2.0, 370},
    {"C18", 9000, 300, 560, 320, 18, 11, 0.4, 18, 2.2, 2.0, 380},
    {"C20", 9500, 320, 590, 330, 20, 12, 0.4, 19, 2.3, 2.0, 390},
    {"C22", 10000, 330, 630, 340, 22, 13, 0.4, 20, 2.4, 2.0, 410},
    {"C24", 11000, 370, 690, 350, 24, 14, 0.4, 21, 2.5, 2.0, 420},
    {"C27", 11500, 380, 720, 370, 27, 16, 0.4, 22, 2.6, 2.0, 450},
    {"C30", 12000, 400, 750, 380, 30, 18, 0.4, 23, 2.7, 2.0, 460},
    {"C35", 13000, 430, 810, 400, 35, 21, 0.4, 25, 2.8, 2.0, 480},
    {"C40", 14000, 470, 880, 420, 40, 24, 0.4, 26, 2.9, 2.0, 500},
    {"C45", 15000, 500, 940, 440, 45, 27, 0.4, 27, 3.1, 2.0, 520},
    {"C50", 16000, 530, 1000, 460, 50, 30, 0.4, 29, 3.2, 2.0, 550},
};
extern constexpr Holzguete_Werte Laubholz_mit_NAD[14] = {
    {"D18", 9500, 630, 590, 475, 18, 11, 0.6, 18, 4.8, 3.5, 570},
    {"D24", 10000, 670, 620, 485, 24, 14, 0.6, 21, 4.9, 3.7, 580},
    {"D30", 11000, 730, 690, 530, 30, 18, 0.6, 24, 5.3, 3.9, 640},
    {"D35", 12000, 800, 750, 540, 35, 21, 0.6, 25, 5.4, 4.1, 650},
    {"D40", 13000, 870, 810, 550, 40, 24, 0.6, 27, 5.5, 4.2, 660},
    {"D50", 14000, 930, 880, 620, 50, 30, 0.6, 30, 6.2, 4.5, 740},
    {"D60", 17000, 1130, 1060, 700, 60, 36, 0.6, 33, 10.5, 4.8, 840},
    {"D70", 20000, 1330, 1250, 800, 70, 42, 0.6, 36, 12, 5.0, 960},
    // The classes EN 338:2016 added; they follow the older rows so that a grade number stored in
    // a project keeps naming the same class.
    {"D27", 10500, 700, 660, 510, 27, 16, 0.6, 22, 5.1, 3.8, 610},
    {"D45", 13500, 900, 840, 580, 45, 27, 0.6, 29, 5.8, 4.4, 700},
    {"D55", 15500, 1030, 970, 660, 55, 33, 0.6, 32, 6.6, 4.7, 790},
    {"D65", 18500, 1230, 1160, 750, 65, 39, 0.6, 35, 11.3, 5.0, 900},
    {"D75", 22000, 1470, 1380, 850, 75, 45, 0.6, 37, 12.8, 5.0, 1020},
    {"D80", 24000, 1600, 1500, 900, 80, 48, 0.6, 38, 13.5, 5.0, 1080},
};
extern constexpr Holzguete_Werte Laubholz_ohne_NAD[6] = {
    {"D30", 10000, 640, 600, 530, 30, 18, 0.5, 23, 8.0, 3.0, 640},
    {"D35", 10000, 690, 650, 560, 35, 21, 0.5, 25, 8.4, 3.4, 670},
    {"D40", 11000, 750, 700, 590, 40, 24, 0.5, 26, 8.8, 3.8, 700},
    {"D50", 14000, 930, 880, 650, 50, 30, 0.5, 29, 9.7, 4.6, 780},
    {"D60", 17000, 1130, 1060, 700, 60, 36, 0.5, 32, 10.5, 5.3, 840},
    {"D70", 20000, 1330, 1250, 900, 70, 42, 0.5, 34, 13.5, 6.0, 1080},
};
extern constexpr Holzguete_Werte Brettschicht_EC[14] = {
    {"GL20h", 8400, 300, 650, 340, 20, 16, 0.5, 20, 2.5, 3.5, 370},
    {"GL22h", 10500, 300, 650, 370, 22, 17.6, 0.5, 22, 2.5, 3.5, 410},
    {"GL24h", 11500, 300, 650, 385, 24, 19.2, 0.5, 24, 2.5, 3.5, 420},
    {"GL26h", 12100, 300, 650, 405, 26, 20.8, 0.5, 26, 2.5, 3.5, 445},
    {"GL28h", 12600, 300, 650, 425, 28, 22.3, 0.5, 28, 2.5, 3.5, 460},
    {"GL30h", 13600, 300, 650, 430, 30, 24, 0.5, 30, 2.5, 3.5, 480},
    {"GL32h", 14200, 300, 650, 440, 32, 25.6, 0.5, 32, 2.5, 3.5, 490},
    {"GL20c", 10400, 300, 650, 355, 20, 15, 0.5, 18.5, 2.5, 3.5, 390},
    {"GL22c", 10400, 300, 650, 355, 22, 16, 0.5, 20, 2.5, 3.5, 390},
    {"GL24c", 11000, 300, 650, 365, 24, 17, 0.5, 21.5, 2.5, 3.5, 400},
    {"GL26c", 12000, 300, 650, 385, 26, 19, 0.5, 23.5, 2.5, 3.5, 420},
    {"GL28c", 12500, 300, 650, 390, 28, 19.5, 0.5, 24, 2.5, 3.5, 420},
    {"GL30c", 13000, 300, 650, 390, 30, 19.5, 0.5, 24.5, 2.5, 3.5, 430},
    {"GL32c", 13500, 300, 650, 400, 32, 19.5, 0.5, 24.5, 2.5, 3.5, 440},
};
extern constexpr Holzguete_Werte Brettschicht_DIN[8] = {
    {"GL24h (BS11)", 11600, 390, 720, 380, 24, 16.5, 0.5, 24, 2.7, 2.5, 420},
    {"GL24c (BS11)", 11600, 320, 590, 350, 24, 14, 0.5, 21, 2.4, 2.5, 400},
    {"GL28h (BS14)", 12600, 420, 780, 410, 28, 19.5, 0.5, 26.5, 3.0, 2.5, 460},
    {"GL28c (BS14)", 12600, 390, 720, 380, 28, 16.5, 0.5, 24, 2.7, 2.5, 420},
    {"GL32h (BS16)", 13700, 460, 850, 430, 32, 22.5, 0.5, 29, 3.3, 2.5, 490},
    {"GL32c (BS16)", 13700, 420, 780, 410, 32, 19.5, 0.5, 26.5, 3.0, 2.5, 440},
    {"GL36h (BS18)", 14700, 490, 910, 450, 36, 26, 0.5, 31, 3.6, 2.5, 450},
    {"GL36c (BS18)", 14700, 460, 850, 430, 36, 22.5, 0.5, 29, 3.3, 2.5, 430},
};
extern constexpr double Brettschicht_DIN_fv_mit_NAD[8] = {2.7, 2.2, 3.2, 2.7, 3.8, 3.2, 4.3, 3.8};
extern constexpr Holzguete_Werte Baubuche_GL75[2] = {
    {"GL75 flachkant", 16800, 470, 850, 730, 75, 60, 0.6, 49.5, 12.3, 4.5, 800},
    {"GL75 hochkant", 16800, 470, 760, 730, 75, 60, 1.5, 49.5, 11.7, 4.5, 800},
};

namespace {

constexpr double K = 1000;  // N/mm^2 -> kN/m^2

// EN 14080:2013 Tables 5 and 4 give the 5 % fractiles of glulam as values of their own, rounded to
// 100 N/mm^2 (E_0,g,05) and G_g,05 = 540 N/mm^2 for every class; 5/6 of the mean lies up to 0.8 %
// above them (GL22c: 8667 against 8600). Rows in the order of Brettschicht_EC.
constexpr double brettschicht_ec_E0_05[14] = {7000, 8800,  9600,  10100, 10500, 11300, 11800,
                                              8600, 8600,  9100,  10000, 10400, 10800, 11200};
constexpr double BRETTSCHICHT_EC_G_05 = 540;

// Acceleration of gravity in the unit weights: EN 1991-1-1 Table A.3 gives the unit weight of
// every timber class as its mean density times 10 m/s^2 (C24: 420 kg/m^3, 4.2 kN/m^3).
constexpr double ERDBESCHLEUNIGUNG = 10;

// Softwood LVL (Kerto-S, Kerto-Q): mean density 510 kg/m^3 as the maker declares it [kN/m^3].
constexpr double FURNIERSCHICHTHOLZ_NADELHOLZ_WICHTE = 510 * ERDBESCHLEUNIGUNG / 1000;

bool mit_nad()
{
    return EC5_NAD_Parameters != nullptr;
}

template <typename T>
void put(T *out, double v)
{
    if (out)
        *out = v;
}

// ---- Panels --------------------------------------------------------------------------------------

// E and G [N/mm^2] of panels for the directions 0..3.
struct Panel_Steifigkeit {
    double E[4];
    double G[4];
};

constexpr Panel_Steifigkeit osb_steif[2] = {
    {{4930, 1980, 3800, 3000}, {50, 50, 1080, 1080}},   // OSB/2, OSB/3
    {{6780, 2680, 4300, 3200}, {60, 60, 1090, 1090}}};  // OSB/4
constexpr Panel_Steifigkeit gips_steif = {{2800, 2200, 1200, 1000}, {700, 700, 700, 700}};
constexpr Panel_Steifigkeit sperrholz_steif[6] = {
    {{4000, 2000, 4000, 3000}, {35, 25, 350, 350}},     {{3000, 2500, 4000, 3000}, {35, 25, 350, 350}},
    {{5500, 1500, 4500, 2500}, {25, 25, 500, 500}},     {{6000, 4000, 4400, 4700}, {150, 150, 600, 600}},
    {{7000, 2500, 5500, 3650}, {150, 200, 600, 700}},   {{9000, 1000, 5500, 3700}, {200, 200, 700, 700}}};

// Directions 0..3 read their own column; edgewise beam loading (5) reads column `spalte_5`.
bool panel(const Panel_Steifigkeit &s, int richtung, int spalte_5, double e05_faktor, double *E0,
           double *G, double *E05)
{
    int spalte = -1;
    if (richtung >= 0 && richtung <= 3)
        spalte = richtung;
    else if (richtung == BR_HOCHKANT)
        spalte = spalte_5;
    if (spalte >= 0) {
        put(E0, s.E[spalte] * K);
        put(G, s.G[spalte] * K);
        put(E05, e05_faktor * s.E[spalte] * K);
    }
    return true;
}

// Particleboard P4..P7 (EN 12369-1), thickness classes (6,13], (13,20], (20,25], (25,32], (32,40],
// (40,50] mm: [grade][0 flatwise, 1 edgewise][class].
constexpr double spanplatte_E[4][2][6] = {
    {{3200, 2900, 2700, 2400, 2100, 1800}, {1800, 1700, 1600, 1400, 1200, 1100}},
    {{3500, 3300, 3000, 2600, 2400, 2100}, {2000, 1900, 1800, 1500, 1400, 1300}},
    {{4400, 4100, 3500, 3300, 3100, 2800}, {2500, 2400, 2100, 1900, 1800, 1700}},
    {{4600, 4200, 4000, 3900, 3500, 3200}, {2600, 2500, 2400, 2300, 2100, 2000}}};
constexpr double spanplatte_G[4][2][6] = {
    {{200, 200, 200, 100, 100, 100}, {860, 830, 770, 680, 600, 550}},
    {{200, 200, 200, 100, 100, 100}, {960, 930, 860, 750, 690, 660}},
    {{200, 200, 200, 100, 100, 100}, {1200, 1150, 1050, 950, 900, 880}},
    {{200, 200, 200, 100, 100, 100}, {1250, 1200, 1150, 1100, 1050, 1000}}};

// Index of the particleboard thickness class, -1 outside 6 < t <= 50.
int spanplatte_klasse(double t)
{
    static constexpr double grenzen[6] = {13, 20, 25, 32, 40, 50};
    if (!(t > 6))
        return -1;
    for (int k = 0; k < 6; ++k)
        if (t <= grenzen[k])
            return k;
    return -1;
}

// ---- Laminated veneer lumber ---------------------------------------------------------------------

constexpr unsigned dirs(std::initializer_list<int> d)
{
    unsigned m = 0;
    for (int x : d)
        m |= 1u << x;
    return m;
}

struct LVL_Steifigkeit {
    unsigned richtungen;  // bit d set: direction d
    double E0, G, E05, G05;
    bool mit_G05;
};

constexpr unsigned R0258 = dirs({0, 2, 5, 8});
constexpr unsigned R1349 = dirs({1, 3, 4, 9});
constexpr unsigned R258 = dirs({2, 5, 8});
constexpr unsigned R39 = dirs({3, 9});
constexpr unsigned R46 = dirs({4, 6});

constexpr LVL_Steifigkeit kerto_s[] = {{R0258, 13800, 600, 11600, 0, false},
                                       {R1349, 13800, 380, 11600, 380 * 2.0 / 3.0, true}};
constexpr LVL_Steifigkeit kerto_q0[] = {{R0258, 10000, 600, 8300, 400, true},
                                        {R1349, 10000, 380, 8300, 380 * 2.0 / 3.0, true}};
constexpr LVL_Steifigkeit kerto_q1[] = {{R0258, 10500, 600, 8800, 400, true},
                                        {R1349, 10500, 380, 8800, 380 * 2.0 / 3.0, true}};
constexpr LVL_Steifigkeit baubuche_s[] = {{R258, 16800, 760, 14900, 760 * 2.0 / 3.0, true},
                                          {R39, 470, 760, 14900, 760 * 2.0 / 3.0, true},
                                          {R46, 16800, 850, 14900, 850 * 2.0 / 3.0, true}};
constexpr LVL_Steifigkeit baubuche_q_duenn[] = {{R258, 11800, 820, 10900, 820 * 2.0 / 3.0, true},
                                                {R39, 3500, 820, 10900, 820 * 2.0 / 3.0, true},
                                                {R46, 11800, 430, 10900, 430 * 2.0 / 3.0, true}};
constexpr LVL_Steifigkeit baubuche_q_mittel[] = {{R39, 2000, 820, 11800, 820 * 2.0 / 3.0, true}};
constexpr LVL_Steifigkeit baubuche_q_dick[] = {{R258, 12800, 820, 11800, 820 * 2.0 / 3.0, true},
                                               {R39, 2000, 820, 11800, 820 * 2.0 / 3.0, true},
                                               {R46, 12800, 430, 11800, 430 * 2.0 / 3.0, true}};
constexpr LVL_Steifigkeit steico_r[] = {{R258, 14000, 600, 12000, 400, true},
                                        {R39, 430, 600, 12000, 400, true},
                                        {R46, 14000, 560, 12000, 560 * 2.0 / 3.0, true}};
constexpr LVL_Steifigkeit steico_x_duenn[] = {{R258, 10000, 600, 9000, 400, true},
                                              {R39, 3500, 60, 9000, 400, true},
                                              {R46, 10000, 150, 9000, 100, true}};
constexpr LVL_Steifigkeit steico_x_dick[] = {{R258, 10600, 600, 9000, 400, true},
                                             {R39, 3000, 600, 9000, 400, true},
                                             {R46, 10600, 150, 9000, 100, true}};

template <std::size_t N>
bool lvl(const LVL_Steifigkeit (&rows)[N], int richtung, double *E0, double *G, double *E05,
         double *G05)
{
    if (richtung < 0 || richtung > 9)
        return true;
    for (const LVL_Steifigkeit &r : rows) {
        if (r.richtungen & (1u << richtung)) {
            put(E0, r.E0 * K);
            put(G, r.G * K);
            put(E05, r.E05 * K);
            if (r.mit_G05)
                put(G05, r.G05 * K);
            break;
        }
    }
    return true;
}

bool in(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

}  // namespace

int Holzguete_Anzahl(int typ)
{
    switch (typ) {
    case MAT_NADELHOLZ:
    case MAT_FURNIERSCHICHTHOLZ:
        return 12;
    case MAT_LAUBHOLZ:
        return mit_nad() ? 14 : 6;
    case MAT_BRETTSCHICHT_EC:
        return 14;
    case MAT_BRETTSCHICHT_DIN:
        return 8;
    case MAT_BAUBUCHE_GL75:
        return 2;
    default:
        return 0;
    }
}

const Holzguete_Werte *Holzguete_Zeile(int typ, int guete)
{
    if (guete < 0 || guete >= Holzguete_Anzahl(typ))
        return nullptr;
    switch (typ) {
    case MAT_NADELHOLZ:
    case MAT_FURNIERSCHICHTHOLZ:
        return mit_nad() ? &Nadelholz_mit_NAD[guete] : &Nadelholz_ohne_NAD[guete];
    case MAT_LAUBHOLZ:
        return mit_nad() ? &Laubholz_mit_NAD[guete] : &Laubholz_ohne_NAD[guete];
    case MAT_BRETTSCHICHT_EC:
        return &Brettschicht_EC[guete];
    case MAT_BRETTSCHICHT_DIN:
        return &Brettschicht_DIN[guete];
    case MAT_BAUBUCHE_GL75:
        return &Baubuche_GL75[guete];
    default:
        return nullptr;
    }
}

int Mat_Rohdichte(int typ, int guete, double dicke, double *rho, const double *werte)
{
    double v = 0;
    if (typ == MAT_BENUTZERDEFINIERT || typ == MAT_FREI || guete == MAT_GUETE_BENUTZERDEFINIERT) {
        if (!werte)
            return 0;
        put(rho, werte[21]);
        return 1;
    }
    switch (typ) {
    case MAT_NADELHOLZ:
    case MAT_LAUBHOLZ:
    case MAT_BRETTSCHICHT_EC:
    case MAT_BRETTSCHICHT_DIN: {
        const Holzguete_Werte *z = Holzguete_Zeile(typ, guete);
        if (!z)
            return 0;
        v = z->rho_k;
        break;
    }
    case MAT_NADELHOLZ_C24:
        v = Holzguete_Zeile(MAT_NADELHOLZ, 5)->rho_k;
        break;
    case MAT_BAUBUCHE_GL75:
        if (!in(guete, 0, 1))
            return 0;
        v = 730;
        break;
    case MAT_OSB:
        if (!in(guete, 0, 2))
            return 0;
        v = 550;
        break;
    case MAT_GIPSKARTON:
        if (!in(guete, 0, 2))
            return 0;
        v = guete == 0 ? 680 : 800;
        break;
    case MAT_SPERRHOLZ:
        if (!in(guete, 0, 5))
            return 0;
        v = guete <= 1 ? 350 : guete == 2 ? 400 : 600;
        break;
    case MAT_FERMACELL:
        if (!in(guete, 0, 4))
            return 0;
        v = 1150;
        break;
    case MAT_BAUBUCHE_PLATTE:
        if (!in(guete, 0, 2))
            return 0;
        v = 730;
        break;
    case MAT_SPANPLATTE:
        if (!in(guete, 0, 3))
            return 0;
        if (dicke > 6 && dicke <= 13)
            v = 650;
        else if (dicke > 13 && dicke <= 20)
            v = 600;
        else if (dicke > 20 && dicke <= 32)
            v = 550;
        else if (dicke > 32 && dicke <= 50)
            v = 500;
        else
            v = 0;
        break;
    case MAT_FASERPLATTE:
        if (guete == 0)
            v = (dicke > 3.5 && dicke <= 5.5) ? 850 : 800;
        else if (guete == 1)
            v = dicke <= 10 ? 650 : 600;
        else
            return 0;
        break;
    case MAT_KERTO_S:
        if (guete != 0)
            return 0;
        v = 480;
        break;
    case MAT_KERTO_Q:
        if (!in(guete, 0, 1))
            return 0;
        v = 480;
        break;
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
    case MAT_STEICO_WALL:
    case MAT_STEICO_JOIST:
        v = 480;
        break;
    case MAT_STAHLBLECH:
        v = 78500;
        break;
    case MAT_ALUMINIUMBLECH:
        v = 27000;
        break;
    default:
        return 0;
    }
    put(rho, v);
    return 1;
}

int Mat_Rohdichte_mittel(int typ, int guete, double *rho)
{
    if (typ == MAT_NADELHOLZ_C24) {
        typ = MAT_NADELHOLZ;
        guete = 5;
    }
    switch (typ) {
    case MAT_NADELHOLZ:
    case MAT_LAUBHOLZ:
    case MAT_BRETTSCHICHT_EC:
    case MAT_BRETTSCHICHT_DIN:
    case MAT_BAUBUCHE_GL75: {
        const Holzguete_Werte *z = Holzguete_Zeile(typ, guete);
        if (!z)
            return 0;
        put(rho, z->rho_mean);
        return 1;
    }
    default:
        return 0;
    }
}

double Mat_Wichte(int typ, int guete)
{
    switch (typ) {
    case MAT_NADELHOLZ:
    case MAT_LAUBHOLZ:
    case MAT_BRETTSCHICHT_EC:
    case MAT_BRETTSCHICHT_DIN: {
        double rho = 0;
        return Mat_Rohdichte_mittel(typ, guete, &rho) ? rho * ERDBESCHLEUNIGUNG / 1000 : 0;
    }
    case MAT_OSB:
    case MAT_BAUBUCHE_PLATTE:
        return in(guete, 0, 2) ? 8.0 : 0;
    case MAT_GIPSKARTON:
        return in(guete, 0, 2) ? 7.0 : 0;
    case MAT_SPERRHOLZ:
        return in(guete, 0, 5) ? 7.0 : 0;
    case MAT_SPANPLATTE:
        return in(guete, 0, 3) ? 8.0 : 0;
    case MAT_FASERPLATTE:
        return in(guete, 0, 1) ? 10.0 : 0;
    case MAT_FERMACELL:
        return in(guete, 0, 4) ? 8.0 : 0;
    case MAT_KERTO_S:
        return guete == 0 ? FURNIERSCHICHTHOLZ_NADELHOLZ_WICHTE : 0;
    case MAT_KERTO_Q:
        return in(guete, 0, 1) ? FURNIERSCHICHTHOLZ_NADELHOLZ_WICHTE : 0;
    case MAT_FURNIERSCHICHTHOLZ:
        // Softwood veneer read through the softwood classes (the cross layer of a CLT product):
        // the unit weight of the program's softwood LVL, Kerto-S and Kerto-Q, whose maker declares
        // a mean density of 510 kg/m^3. 8.0 kN/m^3 is beech LVL (types 17 and 18).
        return in(guete, 0, Holzguete_Anzahl(typ) - 1) ? FURNIERSCHICHTHOLZ_NADELHOLZ_WICHTE : 0;
    case MAT_BAUBUCHE_GL75:
        return in(guete, 0, 1) ? 8.0 : 0;
    case MAT_STEICO_LVL:
        return in(guete, 0, 2) ? 5.3 : 0;
    case MAT_STEICO_GLVL:
        return guete == 0 ? 5.3 : 0;
    case MAT_STEICO_WALL:
    case MAT_STEICO_JOIST: {
        // Flanges at 5 kN/m^3, web at 9 kN/m^3; lengths in mm.
        const Stegtraeger_Produkt *p = Stegtraeger_Katalog_Produkt(typ, guete);
        if (!p)
            return 0;
        return (2 * p->hf * p->b * 5 + p->hw * Stegtraeger_Katalog_t_steg(typ) * 9) / 1e6;
    }
    default:
        return 0;
    }
}

int Mat_E90(int typ, int guete, double *e90)
{
    const Holzguete_Werte *z = Holzguete_Zeile(typ, guete);
    if (!z)
        return 0;
    put(e90, z->E90_mean * K);
    return 1;
}

int Mat_Steifigkeiten(int typ, int guete, int richtung, double dicke, double *E0_mean,
                      double *G_mean, double *E0_05, double *G_05)
{
    switch (typ) {
    case MAT_NADELHOLZ:
    case MAT_FURNIERSCHICHTHOLZ:
    case MAT_LAUBHOLZ:
    case MAT_BRETTSCHICHT_EC:
    case MAT_BRETTSCHICHT_DIN:
    case MAT_BAUBUCHE_GL75: {
        const Holzguete_Werte *z = Holzguete_Zeile(typ, guete);
        if (!z)
            return 0;
        double f_e05 = 5.0 / 6.0, f_g05 = 5.0 / 6.0;
        if (typ == MAT_NADELHOLZ || typ == MAT_FURNIERSCHICHTHOLZ)
            f_e05 = f_g05 = 2.0 / 3.0;
        else if (typ == MAT_LAUBHOLZ || typ == MAT_BAUBUCHE_GL75)
            f_g05 = 2.0 / 3.0;
        put(E0_mean, z->E0_mean * K);
        put(G_mean, z->G_mean * K);
        if (typ == MAT_BRETTSCHICHT_EC) {
            put(E0_05, brettschicht_ec_E0_05[guete] * K);
            put(G_05, BRETTSCHICHT_EC_G_05 * K);
        } else {
            put(E0_05, f_e05 * z->E0_mean * K);
            put(G_05, f_g05 * z->G_mean * K);
        }
        return 1;
    }
    case MAT_OSB:
        if (!in(guete, 0, 2))
            return 0;
        return panel(osb_steif[guete == 2 ? 1 : 0], richtung, 2, 0.85, E0_mean, G_mean, E0_05);
    case MAT_GIPSKARTON:
        if (!in(guete, 0, 2))
            return 0;
        return panel(gips_steif, richtung, 3, 0.9, E0_mean, G_mean, E0_05);
    case MAT_SPERRHOLZ:
        if (!in(guete, 0, 5))
            return 0;
        return panel(sperrholz_steif[guete], richtung, 2, 0.8, E0_mean, G_mean, E0_05);
    case MAT_SPANPLATTE: {
        if (!in(guete, 0, 3))
            return 0;
        const int klasse = spanplatte_klasse(dicke);
        if (klasse >= 0 && (richtung == BR_FLACHKANT || richtung == BR_HOCHKANT)) {
            const int s = richtung == BR_FLACHKANT ? 0 : 1;
            const double E = spanplatte_E[guete][s][klasse];
            put(E0_mean, E * K);
            put(G_mean, spanplatte_G[guete][s][klasse] * K);
            put(E0_05, 0.8 * E * K);
        }
        return 1;
    }
    case MAT_FASERPLATTE: {
        if (!in(guete, 0, 1))
            return 0;
        if (richtung != BR_FLACHKANT && richtung != BR_HOCHKANT)
            return 1;
        const bool flach = richtung == BR_FLACHKANT;
        double E, G;
        if (guete == 0) {
            const bool duenn = dicke > 3.5 && dicke <= 5.5;
            E = duenn ? 4800 : 4600;
            G = flach ? 200 : (duenn ? 2000 : 1900);
        } else {
            const bool duenn = dicke <= 10;
            E = duenn ? 3100 : 2900;
            G = flach ? 100 : (duenn ? 1300 : 1200);
        }
        put(E0_mean, E * K);
        put(G_mean, G * K);
        put(E0_05, 0.8 * E * K);
        return 1;
    }
    case MAT_FERMACELL:
        if (!in(guete, 0, 4))
            return 0;
        if (richtung == BR_FLACHKANT || richtung == BR_HOCHKANT) {
            put(E0_mean, 3800 * K);
            put(G_mean, 1600 * K);
            put(E0_05, 0.0);
        }
        return 1;
    case MAT_KERTO_S:
        if (guete != 0)
            return 0;
        return lvl(kerto_s, richtung, E0_mean, G_mean, E0_05, G_05);
    case MAT_KERTO_Q:
        if (!in(guete, 0, 1))
            return 0;
        return guete == 0 ? lvl(kerto_q0, richtung, E0_mean, G_mean, E0_05, G_05)
                          : lvl(kerto_q1, richtung, E0_mean, G_mean, E0_05, G_05);
    case MAT_BAUBUCHE_PLATTE:
        if (!in(guete, 0, 2))
            return 0;
        if (guete <= 1)
            return lvl(baubuche_s, richtung, E0_mean, G_mean, E0_05, G_05);
        if (dicke <= 24.01)
            return lvl(baubuche_q_duenn, richtung, E0_mean, G_mean, E0_05, G_05);
        if (dicke < 26.9)
            return lvl(baubuche_q_mittel, richtung, E0_mean, G_mean, E0_05, G_05);
        return lvl(baubuche_q_dick, richtung, E0_mean, G_mean, E0_05, G_05);
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
        if (guete == 0)
            return lvl(steico_r, richtung, E0_mean, G_mean, E0_05, G_05);
        if (typ == MAT_STEICO_GLVL || !in(guete, 1, 2))
            return 0;
        return guete == 1 ? lvl(steico_x_duenn, richtung, E0_mean, G_mean, E0_05, G_05)
                          : lvl(steico_x_dick, richtung, E0_mean, G_mean, E0_05, G_05);
    default:
        return 0;
    }
}
