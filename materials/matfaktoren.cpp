#include "materials/matfaktoren.h"

#include "connections/vocabulary/fastener_types.h"
#include "materials/holzfestigkeiten.h"
#include "materials/holzgueten.h"
#include "materials/materialtyp.h"
#include "materials/stegtraeger.h"
#include "nad/nadec5.h"

#include <cmath>

namespace {

// k_mod by load-duration class 0..7 (EN 1995-1-1 Table 3.1, gypsum board after DIN 1052).
constexpr int KLED_ANZAHL = 8;
using Reihe = double[KLED_ANZAHL];
constexpr Reihe T1 = {0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1};     // solid timber, glulam, LVL, plywood, SC 1, 2
constexpr Reihe T2 = {0.5, 0.55, 0.65, 0.7, 0.9, 0.8, 0.9, 0.9};   // the same, SC 3
constexpr Reihe T3 = {0.3, 0.45, 0.65, 0.85, 1.1, 0.975, 1.1, 1.1};  // OSB/2, P4, P5, hardboard, SC 1
constexpr Reihe T4 = {0.4, 0.5, 0.7, 0.9, 1.1, 1.0, 1.1, 1.1};     // OSB/3, OSB/4, P6, P7, SC 1
constexpr Reihe T5 = {0.3, 0.4, 0.55, 0.7, 0.9, 0.8, 0.9, 0.9};    // OSB/3, OSB/4, P7, SC 2
constexpr Reihe T6 = {0.2, 0.3, 0.45, 0.6, 0.8, 0.7, 0.8, 0.8};    // P5, hardboard, SC 2
constexpr Reihe T7 = {0.2, 0.4, 0.6, 0.8, 1.1, 0.95, 1.1, 1.1};    // medium board, gypsum, SC 1
constexpr Reihe T8 = {0.15, 0.3, 0.45, 0.6, 0.8, 0.7, 0.8, 0.8};   // gypsum, SC 2

bool mit_nad() { return EC5_NAD_Parameters != nullptr; }

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The table for the service class: sc1 for class 1, sc2 for 2, sc3 for 3; null where none.
const double *nach_nkl(int nkl, const double *sc1, const double *sc2, const double *sc3)
{
    switch (nkl) {
    case 1: return sc1;
    case 2: return sc2;
    case 3: return sc3;
    default: return nullptr;
    }
}

// The table of a material for the service class; null where the material has no value. The
// classes that a table does not serve are cut by `kled_max`.
const double *kmod_tabelle(int typ, int guete, int nkl, int *kled_max)
{
    *kled_max = KLED_ANZAHL - 1;
    // LVL (EN 14374) takes the rows of solid timber in EN 1995-1-1 Table 3.1, in all three
    // service classes.
    if (Is_Solid_or_Glulam_Material(typ) || typ == MAT_SPERRHOLZ || typ == MAT_KERTO_S ||
        typ == MAT_KERTO_Q || typ == MAT_FURNIERSCHICHTHOLZ)
        return nach_nkl(nkl, T1, T1, T2);
    switch (typ) {
    case MAT_OSB:
        if (guete == 0)
            return nach_nkl(nkl, T3, nullptr, nullptr);
        if (guete == 1 || guete == 2)
            return nach_nkl(nkl, T4, T5, nullptr);
        return nullptr;
    case MAT_SPANPLATTE:
        // EN 1995-1-1 Table 3.1: P4 and P6 (EN 312-4, -6) are boards for dry conditions and
        // have no value in service class 2; P5 and P7 have one.
        if (!mit_nad() && nkl == 2)
            *kled_max = 5;
        switch (guete) {
        case 0: return nach_nkl(nkl, T3, nullptr, nullptr);  // P4
        case 1: return nach_nkl(nkl, T3, T6, nullptr);       // P5
        case 2: return nach_nkl(nkl, T4, nullptr, nullptr);  // P6
        case 3: return nach_nkl(nkl, T4, T5, nullptr);       // P7
        default: return nullptr;
        }
    case MAT_FASERPLATTE:
        if (guete == 0) {  // hardboard HB.HLA2 (EN 622-2)
            if (!mit_nad() && nkl == 2)
                *kled_max = 5;
            return nach_nkl(nkl, T3, T6, nullptr);
        }
        // The medium board carries the strengths of MBH.LA2 (EN 622-3), which Table 3.1 allows
        // in service class 1 only.
        if (guete == 1)
            return nach_nkl(nkl, T7, nullptr, nullptr);
        return nullptr;
    case MAT_GIPSKARTON:
    case MAT_FERMACELL:
        return nach_nkl(nkl, T7, T8, nullptr);
    case MAT_BAUBUCHE_GL75:
    case MAT_BAUBUCHE_PLATTE:
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
        return nach_nkl(nkl, T1, T1, nullptr);
    default:
        return nullptr;
    }
}

// k_mod of a caller-supplied material from its value array: classes 0..4 directly, 5 the mean
// of short-term and instantaneous, 6 and 7 the instantaneous value.
bool kmod_benutzer(const double *werte, int nkl, int kled, double *kmod)
{
    if (!in(nkl, 1, 3))
        return false;
    const double *k = werte + MAT_KMOD_WERTE + 5 * (nkl - 1);
    double wert;
    if (in(kled, 0, 4))
        wert = k[kled];
    else if (kled == 5)
        wert = 0.5 * (k[3] + k[4]);
    else if (kled == 6 || kled == 7)
        wert = k[4];
    else
        return false;
    // A value the caller left empty or damaged is no k_mod: none is given.
    if (!std::isfinite(wert) || !(wert > 0))
        return false;
    if (kmod)
        *kmod = wert;
    return true;
}

void schreibe(double *ziel, double wert)
{
    if (ziel)
        *ziel = wert;
}

} // namespace

int Mat_kmod(int typ, int guete, int nkl, int kled, double *kmod, const double *werte)
{
    if (mit_nad() && kled == 5 && EC5_NAD_Parameters->table_NA1_index_b == 0)
        kled = 3;

    // The grade 14 marks caller-supplied values too, except where it is a product position.
    const bool ijoist = Is_IJoist_Material(typ);
    if (typ == MAT_BENUTZERDEFINIERT || typ == MAT_FREI || guete == MAT_GUETE_BENUTZERDEFINIERT ||
        (guete == 14 && !ijoist)) {
        if (!werte) {
            schreibe(kmod, 0.2);
            return 1;
        }
        if (nkl == 0) {
            schreibe(kmod, 1.0);
            return 1;
        }
        return kmod_benutzer(werte, nkl, kled, kmod) ? 1 : 0;
    }

    if (ijoist) {
        const double k = Stegtraeger_kmod_Steg(nkl, kled);
        schreibe(kmod, k);
        return k > 0 ? 1 : 0;
    }

    if (nkl == 0) {
        schreibe(kmod, 1.0);
        return 1;
    }

    const bool buche_lvl = typ == MAT_BAUBUCHE_GL75 || typ == MAT_BAUBUCHE_PLATTE ||
                           typ == MAT_STEICO_LVL || typ == MAT_STEICO_GLVL;
    if (buche_lvl && nkl == 3) {
        schreibe(kmod, 0);
        return 0;
    }

    int kled_max = 0;
    const double *tabelle = kmod_tabelle(typ, guete, nkl, &kled_max);
    if (!tabelle || !in(kled, 0, kled_max))
        return 0;
    schreibe(kmod, tabelle[kled]);
    return 1;
}

int Mat_kdef(int typ, int guete, int nkl, double *kdef)
{
    // Values for the service classes 1, 2, 3 (EN 1995-1-1 Table 3.2; gypsum board after DIN 1052);
    // 0 where the table has none.
    static constexpr double HOLZ[3] = {0.6, 0.8, 2.0};
    static constexpr double SPERRHOLZ[3] = {0.8, 1.0, 2.5};
    static constexpr double OSB_2[3] = {2.25, 0, 0};
    static constexpr double OSB_3_4[3] = {1.5, 2.25, 0};
    static constexpr double P4[3] = {2.25, 0, 0};
    static constexpr double P5[3] = {2.25, 3.0, 0};
    static constexpr double P6[3] = {1.5, 0, 0};
    static constexpr double P7[3] = {1.5, 2.25, 0};
    static constexpr double HB_HLA[3] = {2.25, 3.0, 0};
    static constexpr double MBH_LA[3] = {3.0, 0, 0};
    static constexpr double GIPS[3] = {3.0, 4.0, 0};

    const double *werte = nullptr;
    switch (typ) {
    case MAT_NADELHOLZ:
    case MAT_NADELHOLZ_C24:
    case MAT_LAUBHOLZ:
    case MAT_BRETTSCHICHT_EC:
    case MAT_BRETTSCHICHT_DIN:
    case MAT_KERTO_S:
    case MAT_KERTO_Q:
    case MAT_FURNIERSCHICHTHOLZ:
    case MAT_BAUBUCHE_GL75:
    case MAT_BAUBUCHE_PLATTE:
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
    case MAT_STEICO_WALL:
    case MAT_STEICO_JOIST:
        werte = HOLZ;
        break;
    case MAT_SPERRHOLZ:
        werte = SPERRHOLZ;
        break;
    case MAT_OSB:
        werte = guete == 0 ? OSB_2 : in(guete, 1, 2) ? OSB_3_4 : nullptr;
        break;
    case MAT_GIPSKARTON:
        werte = GIPS;
        break;
    case MAT_SPANPLATTE: {
        static constexpr const double *SPAN[4] = {P4, P5, P6, P7};
        werte = in(guete, 0, 3) ? SPAN[guete] : nullptr;
        break;
    }
    case MAT_FASERPLATTE:
        werte = guete == 0 ? HB_HLA : guete == 1 ? MBH_LA : nullptr;
        break;
    default:
        break;
    }
    const double k = werte && in(nkl, 1, 3) ? werte[nkl - 1] : 0;
    schreibe(kdef, k);
    return k > 0 ? 1 : 0;
}

double Mat_kcr(int typ, int guete, double h, double b)
{
    const NAD_EC5_Parameters *p = EC5_NAD_Parameters;
    if (!p) {
        // Without a record the older German rules hold, whose shear strengths already allow for
        // cracks (softwood 2.0, the older glulam classes 2.5 N/mm2). The glulam classes of
        // EN 14080 keep their f_v,g,k of 3.5 there, so their crack factor brings them to the
        // older rules' 2.5: 2.5/f_v,k, as the annex rule does.
        if (typ == MAT_BRETTSCHICHT_EC) {
            double f_v = 0;
            if (Mat_Festigkeiten(typ, guete, 2, BR_OHNE, h, b, nullptr, nullptr, nullptr, &f_v,
                                 nullptr, nullptr) &&
                f_v > 2500)
                return 2500 / f_v;
        }
        return 1.0;
    }
    if (p->kcr_rule != 2)
        return Is_Solid_or_Glulam_Material(typ) ? p->kcr_solid_glulam : p->kcr_other;

    double faktor;
    switch (typ) {
    case MAT_LAUBHOLZ:
        return p->kcr_solid_glulam;
    case MAT_NADELHOLZ_C24:
        typ = MAT_NADELHOLZ;  // the alias takes the shear strength of C24, as its density
        guete = 5;
        faktor = 2.0;
        break;
    case MAT_NADELHOLZ:
        faktor = 2.0;
        break;
    case MAT_BRETTSCHICHT_EC:
    case MAT_BRETTSCHICHT_DIN:
        faktor = 2.5;
        break;
    default:
        return p->kcr_other;
    }
    double f_v = 0;
    if (!Mat_Festigkeiten(typ, guete, 2, BR_OHNE, h, b, nullptr, nullptr, nullptr, &f_v, nullptr,
                          nullptr) ||
        !(f_v > 0))
        return p->kcr_solid_glulam;
    return faktor / (f_v / 1000);
}

double Mat_Abbrandrate(int typ, int guete)
{
    const bool buche = typ == MAT_BAUBUCHE_GL75 || typ == MAT_BAUBUCHE_PLATTE;
    if (typ == MAT_BENUTZERDEFINIERT || typ == MAT_FREI || guete == MAT_GUETE_BENUTZERDEFINIERT)
        return buche ? 0.7 : 0.8;
    switch (typ) {
    case MAT_LAUBHOLZ: {
        const Holzguete_Werte *z = Holzguete_Zeile(typ, guete);
        if (!z)
            return 0.8;
        if (z->rho_k >= 450)
            return 0.55;
        return z->rho_k >= 290 ? 0.7 : 0.8;
    }
    case MAT_BRETTSCHICHT_EC:
    case MAT_BRETTSCHICHT_DIN: {
        const Holzguete_Werte *z = Holzguete_Zeile(typ, guete);
        return z && z->rho_k >= 290 ? 0.7 : 0.8;
    }
    case MAT_BAUBUCHE_GL75:
    case MAT_BAUBUCHE_PLATTE:
        return 0.7;
    default:
        return 0.8;
    }
}

double Mat_Plattendicke_min(int typ)
{
    switch (typ) {
    case MAT_OSB: return 6;
    case MAT_GIPSKARTON: return 12;
    case MAT_SPERRHOLZ: return 3;
    case MAT_SPANPLATTE: return 6;
    case MAT_FASERPLATTE: return 3.5;
    default: return 3;
    }
}

double Mat_Plattendicke_max(int typ)
{
    switch (typ) {
    case MAT_OSB: return 25;
    case MAT_GIPSKARTON: return 18.5;
    case MAT_SPANPLATTE: return 50;
    default: return 999;
    }
}

int Zaehler_plus_eins_ab_zwei(int *zaehler)
{
    if (!zaehler)
        return 0;
    if (*zaehler > 1)
        ++*zaehler;
    return *zaehler;
}
