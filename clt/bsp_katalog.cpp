// The built-in catalogue of cross-laminated timber products: 24 manufacturer blocks filled once
// from the constant tables of bsp_katalog_daten.cpp, each product derived with its block's rules;
// accessors, choice lists and build-up texts.
//
// The catalogue is filled during static initialisation (from the project object's constructor),
// so all of its state is constant-initialised: zeroed arrays, int flags and constant tables.

#include "clt/bsp.h"
#include "clt/bsp_intern.h"
#include "clt/bsp_katalog_daten.h"
#include "clt/bsp_material.h"
#include "support/minus_zero.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

BSP_Hersteller bloecke[BSP_ANZAHL_HERSTELLER];
int katalog_gefuellt = 0;

// Choice lists: the entries point into fixed text storage, copied once.
PS_List_Entry hersteller_liste[BSP_ANZAHL_HERSTELLER];
char hersteller_liste_texte[BSP_ANZAHL_HERSTELLER][64];
PS_List_Entry typen_listen[BSP_ANZAHL_HERSTELLER][BSP_MAX_TYPEN];
char typen_listen_texte[BSP_ANZAHL_HERSTELLER][BSP_MAX_TYPEN][256];
PS_List_Code_Entry hersteller_liste_code[BSP_ANZAHL_HERSTELLER];
int listen_gefuellt = 0;

// Text buffers, each overwritten by the next call of its operation.
char puffer_hersteller_name[256];
char puffer_typ_name[256];
// The layer text grows with its material's name (a user grade's has no bound) and its
// thickness's digits: held whole (a function-local static, as the catalogue may be filled before
// main).
std::string &puffer_schicht()
{
    static std::string text;
    return text;
}

const char *const TEXT_KEIN_HERSTELLER = "nicht definierter Hersteller";
const char *const TEXT_KEIN_TYP = "nicht definierter Typ";

const char FETT_AN[] = "\xCE" "b";
const char FETT_AUS[] = "\xCE" "r";

void kopieren(char *ziel, size_t groesse, const char *quelle)
{
    std::snprintf(ziel, groesse, "%s", quelle ? quelle : "");
}

// ---- Block rules ---------------------------------------------------------------------------------

// f_m factor for the layer count n, as most blocks derive it from the system effect of the plate.
double faktor_anzahl(int n, double grenze)
{
    return std::min(1.0 + 0.025 * n, grenze);
}

// f_m of the blocks that divide the lamella strength by k = 1.1 - 0.025 n while k exceeds 1.
double fm_durch_k(double fm, int n)
{
    const double k = 1.1 - 0.025 * n;
    return k > 1.0 ? fm / k : fm;
}

// Replaces layer values after the material lookups (values in kN/m2).
void schichtregel(int block, BSP_Schicht &s, int n)
{
    switch (block) {
    case 1:
    case 21:
        s.f_m *= faktor_anzahl(n, 1.2);
        break;
    case 3:
        s.f_m *= faktor_anzahl(n, 1.1);
        break;
    case 4:
    case 22:
        s.E = 12000000.0;
        s.f_m = 18000.0;
        s.f_t0 = 10150.0;
        s.f_c0 = 21000.0;
        break;
    case 5:
    case 23:
        s.E = 12000000.0;
        s.f_m = 18000.0;
        s.f_t0 = 14150.0;
        s.f_c0 = 24000.0;
        break;
    case 6:
    case 7:
        s.E = 12000000.0;
        s.G = 690000.0;
        s.f_m = 24000.0;
        s.f_t0 = 16500.0;
        s.f_c0 = 24000.0;
        break;
    case 8: {
        s.E = 12000000.0;
        const double f = 0.975 + 0.025 * n;
        s.f_m = f < 1.2 ? 24000.0 * f : 24000.0 * 1.2;
        s.f_t0 = 14150.0;
        break;
    }
    case 10:
    case 11:
        s.E = 12000000.0;
        s.G = 690000.0;
        s.f_m = fm_durch_k(26400.0, n);
        s.f_t0 = 14000.0;
        s.f_c0 = 21000.0;
        break;
    case 12:
        s.E = 12000000.0;
        s.G = 650000.0;
        s.f_m = fm_durch_k(26400.0, n);
        s.f_t0 = 12000.0;
        s.f_c0 = 21000.0;
        break;
    case 13:
    case 14:
        s.E = 11800000.0;
        s.G = 690000.0;
        s.f_m = fm_durch_k(26400.0, n);
        s.f_t0 = 14000.0;
        s.f_c0 = 21000.0;
        break;
    case 15:
    case 16:
        s.E = 14700000.0;
        s.G = 690000.0;
        s.f_m = fm_durch_k(36000.0, n);
        s.f_t0 = 19500.0;
        s.f_c0 = 24500.0;
        break;
    case 17:
        s.E = 11000000.0;
        s.f_m = 24000.0;
        s.f_t0 = 14500.0;
        s.f_c0 = 21000.0;
        break;
    case 18:
    case 19:
    case 20:
        s.E = 11600000.0;
        s.G = 690000.0;
        s.f_m = 24000.0;
        s.f_t0 = 14500.0;
        s.f_c0 = 21000.0;
        break;
    default: // blocks 0, 2 and 9 keep the material values
        break;
    }
}

// Plate shear strength from the crossing glue lines of the board widths a, b, the thickness sums
// and the layer count (blocks 0, 3 and 9).
double fv_kreuzflaechen(const BSP_Typ *typ)
{
    const int n = BSP_n(typ);
    double tx = 0.0, ty = 0.0;
    for (int i = 0; i < n; ++i) {
        if (typ->schicht[i].richtung == 0)
            tx += typ->schicht[i].dicke;
        else if (typ->schicht[i].richtung == 1)
            ty += typ->schicht[i].dicke;
    }
    const double T = tx + ty;
    const double a = typ->brettbreite[0], b = typ->brettbreite[1];
    const double regel = (n - 1) * 2.5 * (a * a + b * b) / (6.0 * T * std::max(a, b));
    return std::min({regel, 8.0 * std::min(tx, ty) / T, 3.5});
}

// Plate shear strength of block 8: the crossing count k of the first n - 2 layers, two board
// widths of 185 mm.
double fv_bloecke(const BSP_Typ *typ)
{
    const int n = BSP_n(typ);
    double tx = 0.0, ty = 0.0, T = 0.0;
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        T += s.dicke;
        if (s.richtung == 0)
            tx += s.dicke;
        else if (s.richtung == 1)
            ty += s.dicke;
    }
    int k = 0;
    for (int i = 0; i < n - 2; ++i)
        if (i == 0 || typ->schicht[i].richtung != typ->schicht[i - 1].richtung)
            ++k;
    return std::min({8.0 * std::min(tx, ty) / T, 4.0, 370.0 * k * (2.5 / 6.0) / T});
}

// Rolling shear strength of block 2: the smallest value over all layer thicknesses.
double fR_kleinste_schicht(const BSP_Typ *typ)
{
    double fR = 1.1;
    for (int i = 0; i < BSP_n(typ); ++i) {
        const double t = typ->schicht[i].dicke;
        const double r = t < 20.0 ? 1.1 : (t > 40.0 ? 1.0 : 1.1 - 0.1 * (t - 20.0) / 20.0);
        fR = std::min(fR, r);
    }
    return fR;
}

// Derivation of one catalogued product with the values and rules of its block.
void produkt_ableiten(BSP_Typ *typ, int block)
{
    const int n = BSP_n(typ);

    // Values that do not depend on the layers.
    struct Blockwerte {
        int kein_lagenabfall;
        double beta_0;
        double f_R;   // < 0: set by a rule
        double f_v;   // < 0: set by a rule or given per product
    };
    static constexpr Blockwerte WERTE[BSP_ANZAHL_HERSTELLER] = {
        {1, 0.7, -1.0, -1.0},  // 0
        {1, 0.7, 1.0, -1.0},   // 1
        {1, 0.7, -1.0, -1.0},  // 2
        {0, 0.8, 1.0, -1.0},   // 3
        {0, 0.9, 1.0, 2.0},    // 4
        {0, 0.9, 1.0, 2.0},    // 5
        {0, 0.9, 1.2, 2.7},    // 6
        {0, 0.9, 1.2, 2.7},    // 7
        {0, 0.7, 1.1, -1.0},   // 8
        {1, 0.7, -1.0, -1.0},  // 9
        {0, 0.9, 1.25, 2.7},   // 10
        {0, 0.9, 1.25, 2.7},   // 11
        {0, 0.9, 1.1, 4.0},    // 12
        {0, 0.8, 1.5, 4.0},    // 13
        {0, 0.8, 1.5, 4.0},    // 14
        {0, 0.8, 1.5, 4.0},    // 15
        {0, 0.8, 1.5, 4.0},    // 16
        {0, 0.7, 1.3, 3.5},    // 17
        {0, 1.0, 0.9, 4.0},    // 18
        {0, 1.0, 0.9, 4.0},    // 19
        {0, 1.0, 0.9, 4.0},    // 20
        {1, 0.7, 1.0, -1.0},   // 21
        {0, 0.9, 1.0, 2.0},    // 22
        {0, 0.9, 1.0, 2.0},    // 23
    };
    const Blockwerte &w = WERTE[block];
    typ->kein_lagenabfall = w.kein_lagenabfall;
    typ->beta_0 = w.beta_0;
    typ->G_R = 50000.0;
    if (w.f_R >= 0.0)
        typ->f_R = w.f_R;
    if (w.f_v >= 0.0)
        typ->f_v = w.f_v;

    // Layer values: the material lookups, then the block's layer rule.
    for (int i = 0; i < n; ++i) {
        BSP_Schicht &s = typ->schicht[i];
        BSP_Mat_Steifigkeiten(s.material, s.guete, 0, s.dicke, &s.E, &s.G);
        BSP_Mat_Festigkeiten(s.material, s.guete, 2, 6, s.dicke, s.dicke, &s.f_m, &s.f_t0,
                             &s.f_c0, &s.f_v, &s.f_c90);
        schichtregel(block, s, n);
    }

    // Product rules that depend on the layers.
    if (block == 0 || block == 3 || block == 9)
        typ->f_v = fv_kreuzflaechen(typ);
    else if (block == 8)
        typ->f_v = fv_bloecke(typ);
    if (block == 2)
        typ->f_R = fR_kleinste_schicht(typ);

    BSP_Summen_und_Schnittwerte(typ);

    if (block == 0 || block == 9)
        typ->f_R = typ->dicke <= 115.01 ? 0.85 : 0.7;
    if (block == 8 || (block >= 17 && block <= 20))
        BSP_Brettbreiten_Default(typ);
}

// Stores block id from the constant tables and derives its products.
void block_fuellen(int id)
{
    const BSP_Katalog_Block &kb = BSP_KATALOG_BLOECKE[id];
    BSP_Hersteller &h = bloecke[id];
    std::memset(&h, 0, sizeof h);
    kopieren(h.name, sizeof h.name, kb.name);
    h.id = id;
    h.anzahl = std::clamp(kb.anzahl, 0, static_cast<int>(BSP_MAX_TYPEN));
    h.faktor = kb.faktor;
    h.wert_a = kb.wert_a;
    h.wert_b = kb.wert_b;
    for (int p = 0; p < h.anzahl; ++p) {
        const int ip = kb.erstes_produkt + p;
        if (ip < 0 || ip >= BSP_KATALOG_ANZAHL_PRODUKTE)
            break;
        const BSP_Katalog_Produkt &kp = BSP_KATALOG_PRODUKTE[ip];
        BSP_Typ &typ = h.typ[p];
        kopieren(typ.name, sizeof typ.name, kp.name);
        typ.hersteller = id;
        typ.index = p;
        typ.anzahl = std::clamp(kp.anzahl, 0, static_cast<int>(BSP_MAX_SCHICHTEN));
        typ.schmalseiten_verleimt = 0;
        typ.reserve_i = 0;
        for (double &b : typ.brettbreite)
            b = 185.0;
        typ.f_T = kp.f_T;
        typ.f_v = kp.f_v;
        for (int i = 0; i < typ.anzahl; ++i) {
            const int is = kp.erste_schicht + i;
            if (is < 0 || is >= BSP_KATALOG_ANZAHL_SCHICHTEN) {
                typ.anzahl = i;
                break;
            }
            const BSP_Katalog_Schicht &ks = BSP_KATALOG_SCHICHTEN[is];
            BSP_Schicht &s = typ.schicht[i];
            s.material = ks.material;
            s.guete = ks.guete;
            s.richtung = ks.richtung;
            s.dicke = ks.dicke;
            s.faktor = ks.faktor;
        }
    }
    for (int p = 0; p < h.anzahl; ++p)
        produkt_ableiten(&h.typ[p], id);
}

bool id_gueltig(unsigned int id)
{
    return id < BSP_ANZAHL_HERSTELLER;
}

// The build-up grows with the layers (up to BSP_MAX_SCHICHTEN thicknesses and as many material
// names), so it is built whole, never cut at a fixed buffer's end.
void aufbau_text(std::string &text, const BSP_Typ *typ, int richtung, bool fett, int mit_material)
{
    text.clear();
    const int n = BSP_n(typ);
    char stueck[32];
    for (int i = 0; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        if (i > 0)
            text += "-";
        const bool hervor = fett && s.richtung == richtung;
        if (hervor)
            text += FETT_AN;
        std::snprintf(stueck, sizeof stueck, "%.1lf", Without_Minus_Zero(s.dicke, 1));
        text += stueck;
        if (hervor)
            text += FETT_AUS;
    }
    if (mit_material != 1)
        return;
    if (n < 2 || BSP_Gleiches_Material(typ)) {
        const int mat = n > 0 ? typ->schicht[0].material : 0;
        const int guete = n > 0 ? typ->schicht[0].guete : 0;
        text += " ";
        text += BSP_Mat_Name(mat, guete);
        return;
    }
    const bool gleicher_typ = BSP_Gleicher_Materialtyp(typ);
    text += "\n";
    text += BSP_Mat_Name(typ->schicht[0].material, typ->schicht[0].guete);
    for (int i = 1; i < n; ++i) {
        const BSP_Schicht &s = typ->schicht[i];
        text += "-";
        text += gleicher_typ ? BSP_Mat_Guete_Name(s.material, s.guete) : BSP_Mat_Name(s.material, s.guete);
    }
}

} // namespace

// ---- Fill ------------------------------------------------------------------------------------------

void BSP_Init_Derix_XLam() { block_fuellen(1); }
void BSP_Init_Merkle_XLam() { block_fuellen(2); }
void BSP_Init_Decker() { block_fuellen(3); }
void BSP_Init_Binderholz_125() { block_fuellen(4); }
void BSP_Init_Binderholz_XL() { block_fuellen(5); }
void BSP_Init_KLH_DL() { block_fuellen(6); }
void BSP_Init_KLH_DQ() { block_fuellen(7); }
void BSP_Init_best_wood() { block_fuellen(8); }
void BSP_Init_Leno_2() { block_fuellen(9); }
void BSP_Init_StoraEnso_C() { block_fuellen(10); }
void BSP_Init_StoraEnso_L() { block_fuellen(11); }
void BSP_Init_MMcrosslam() { block_fuellen(12); }
void BSP_Init_CL26_Gross() { block_fuellen(13); }
void BSP_Init_CL26_Std() { block_fuellen(14); }
void BSP_Init_CL36_Gross() { block_fuellen(15); }
void BSP_Init_CL36_Std() { block_fuellen(16); }
void BSP_Katalog_Block_Pfeifer() { block_fuellen(17); }
void BSP_Katalog_Block_Ziegler() { block_fuellen(18); }
void BSP_Katalog_Block_Theurl_Wand() { block_fuellen(19); }
void BSP_Katalog_Block_Theurl_Decke() { block_fuellen(20); }
void BSP_Katalog_Block_Derix_L() { block_fuellen(21); }
void BSP_Katalog_Block_BBS2_125() { block_fuellen(22); }
void BSP_Katalog_Block_BBS2_XL() { block_fuellen(23); }

void BSP_Katalog_Init()
{
    block_fuellen(0);
    BSP_Init_Derix_XLam();
    BSP_Init_Merkle_XLam();
    BSP_Init_Decker();
    BSP_Init_Binderholz_125();
    BSP_Init_Binderholz_XL();
    BSP_Init_KLH_DL();
    BSP_Init_KLH_DQ();
    BSP_Init_best_wood();
    BSP_Init_Leno_2();
    BSP_Init_StoraEnso_C();
    BSP_Init_StoraEnso_L();
    BSP_Init_MMcrosslam();
    BSP_Init_CL26_Gross();
    BSP_Init_CL26_Std();
    BSP_Init_CL36_Gross();
    BSP_Init_CL36_Std();
    BSP_Katalog_Block_Pfeifer();
    BSP_Katalog_Block_Ziegler();
    BSP_Katalog_Block_Theurl_Wand();
    BSP_Katalog_Block_Theurl_Decke();
    BSP_Katalog_Block_Derix_L();
    BSP_Katalog_Block_BBS2_125();
    BSP_Katalog_Block_BBS2_XL();
    katalog_gefuellt = 1;
}

void BSP_Katalog_Check()
{
    if (!katalog_gefuellt)
        BSP_Katalog_Init();
}

void BSP_Katalog_Reset()
{
    std::memset(bloecke, 0, sizeof bloecke);
    katalog_gefuellt = 0;
    std::memset(hersteller_liste, 0, sizeof hersteller_liste);
    std::memset(hersteller_liste_texte, 0, sizeof hersteller_liste_texte);
    std::memset(typen_listen, 0, sizeof typen_listen);
    std::memset(typen_listen_texte, 0, sizeof typen_listen_texte);
    std::memset(hersteller_liste_code, 0, sizeof hersteller_liste_code);
    listen_gefuellt = 0;
}

// ---- Lists -------------------------------------------------------------------------------------------

void BSP_Listen_Init()
{
    BSP_Katalog_Check();
    for (int id = 0; id < BSP_ANZAHL_HERSTELLER; ++id) {
        // The texts never change once copied, so a repeated call keeps the copies in place.
        if (!hersteller_liste[id].text) {
            kopieren(hersteller_liste_texte[id], sizeof hersteller_liste_texte[id],
                     BSP_KATALOG_BLOECKE[id].anzeige);
            hersteller_liste[id].text = hersteller_liste_texte[id];
        }
        for (int p = 0; p < bloecke[id].anzahl; ++p) {
            if (!typen_listen[id][p].text) {
                kopieren(typen_listen_texte[id][p], sizeof typen_listen_texte[id][p],
                         bloecke[id].typ[p].name);
                typen_listen[id][p].text = typen_listen_texte[id][p];
            }
        }
    }
    listen_gefuellt = 1;
}

PS_List_Entry *BSP_Hersteller_Liste(int *breite, int *anzahl, int farbe)
{
    if (!listen_gefuellt)
        BSP_Listen_Init();
    for (PS_List_Entry &e : hersteller_liste)
        e.color = farbe;
    if (breite)
        *breite = 18;
    if (anzahl)
        *anzahl = BSP_ANZAHL_HERSTELLER;
    return hersteller_liste;
}

PS_List_Code_Entry *BSP_Hersteller_Liste_Code(int *breite, int *anzahl, int farbe)
{
    if (!listen_gefuellt)
        BSP_Listen_Init();
    for (int id = 0; id < BSP_ANZAHL_HERSTELLER; ++id) {
        hersteller_liste_code[id].color = farbe;
        hersteller_liste_code[id].text = hersteller_liste[id].text;
        hersteller_liste_code[id].code = id;
    }
    if (breite)
        *breite = 18;
    if (anzahl)
        *anzahl = BSP_ANZAHL_HERSTELLER;
    return hersteller_liste_code;
}

PS_List_Entry *BSP_Typen_Liste(unsigned int hersteller, int *breite, int *anzahl, int farbe)
{
    if (!listen_gefuellt)
        BSP_Listen_Init();
    if (breite)
        *breite = 13;
    if (!id_gueltig(hersteller)) {
        if (anzahl)
            *anzahl = 0;
        return nullptr;
    }
    const int n = bloecke[hersteller].anzahl;
    for (int p = 0; p < n; ++p)
        typen_listen[hersteller][p].color = farbe;
    if (anzahl)
        *anzahl = n;
    return typen_listen[hersteller];
}

// ---- Accessors -----------------------------------------------------------------------------------

const char *BSP_Hersteller_Name(unsigned int hersteller)
{
    BSP_Katalog_Check();
    if (!id_gueltig(hersteller))
        return TEXT_KEIN_HERSTELLER;
    kopieren(puffer_hersteller_name, sizeof puffer_hersteller_name, bloecke[hersteller].name);
    return puffer_hersteller_name;
}

const char *BSP_Typ_Name(unsigned int hersteller, int index)
{
    const BSP_Typ *typ = BSP_get_Typ(hersteller, index);
    if (!typ)
        return TEXT_KEIN_TYP;
    kopieren(puffer_typ_name, sizeof puffer_typ_name, typ->name);
    return puffer_typ_name;
}

int BSP_Hersteller_Name_Laenge()
{
    BSP_Katalog_Check();
    size_t laenge = 0;
    for (const BSP_Hersteller &h : bloecke)
        laenge = std::max(laenge, std::strlen(h.name));
    return static_cast<int>(laenge);
}

double BSP_Hersteller_Wert_a(unsigned int hersteller)
{
    BSP_Katalog_Check();
    return id_gueltig(hersteller) ? bloecke[hersteller].wert_a : -1.0;
}

double BSP_Hersteller_Wert_b(unsigned int hersteller)
{
    BSP_Katalog_Check();
    return id_gueltig(hersteller) ? bloecke[hersteller].wert_b : -1.0;
}

int BSP_Anzahl_Typen(unsigned int hersteller)
{
    BSP_Katalog_Check();
    return id_gueltig(hersteller) ? bloecke[hersteller].anzahl : 0;
}

const BSP_Hersteller *BSP_get_Hersteller(unsigned int hersteller)
{
    BSP_Katalog_Check();
    return id_gueltig(hersteller) ? &bloecke[hersteller] : nullptr;
}

const BSP_Typ *BSP_get_Typ(unsigned int hersteller, int index)
{
    BSP_Katalog_Check();
    if (!id_gueltig(hersteller) || index < 0 || index >= bloecke[hersteller].anzahl)
        return nullptr;
    return &bloecke[hersteller].typ[index];
}

// ---- Texts and predicates ------------------------------------------------------------------------

const char *BSP_Aufbau_Text(const BSP_Typ *typ, int richtung, int mit_material)
{
    if (!typ)
        return TEXT_KEIN_TYP;
    static std::string aufbau;
    aufbau_text(aufbau, typ, richtung, true, mit_material);
    return aufbau.c_str();
}

const char *BSP_Aufbau_Text_normal(const BSP_Typ *typ, int, int mit_material)
{
    if (!typ)
        return TEXT_KEIN_TYP;
    static std::string aufbau;
    aufbau_text(aufbau, typ, 0, false, mit_material);
    return aufbau.c_str();
}

const char *BSP_Schicht_Text(const BSP_Typ *typ, int richtung, int schicht)
{
    if (!typ || schicht < 0 || schicht >= BSP_n(typ))
        return TEXT_KEIN_TYP;
    const BSP_Schicht &s = typ->schicht[schicht];
    const std::string name = BSP_Mat_Name(s.material, s.guete);
    const double gedruckt = Without_Minus_Zero(s.dicke, 1);
    const int n = std::snprintf(nullptr, 0, "%.1lf", gedruckt);
    std::string dicke(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0)
        std::snprintf(dicke.data(), dicke.size() + 1, "%.1lf", gedruckt);
    if (s.richtung == richtung)
        puffer_schicht() = std::string(FETT_AN) + name + ", " + dicke + " mm, x-Richtung" + FETT_AUS;
    else
        puffer_schicht() = name + ", " + dicke + " mm, y-Richtung";
    return puffer_schicht().c_str();
}

int BSP_Gleiches_Material(const BSP_Typ *typ)
{
    const int n = BSP_n(typ);
    for (int i = 1; i < n; ++i)
        if (typ->schicht[i].material != typ->schicht[0].material
            || typ->schicht[i].guete != typ->schicht[0].guete)
            return 0;
    return 1;
}

int BSP_Gleicher_Materialtyp(const BSP_Typ *typ)
{
    const int n = BSP_n(typ);
    for (int i = 1; i < n; ++i)
        if (typ->schicht[i].material != typ->schicht[0].material)
            return 0;
    return 1;
}
