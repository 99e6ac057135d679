// Material functions that no program of this repository calls, as their other users call them:
// user grades of steel and aluminium and caller-supplied timber values, grade names and lists,
// the grade lists of the pickers; main paths, edge cases and hostile input.

#include "material_fixture.h"
#include "materials/alguete.h"
#include "materials/guete_liste.h"
#include "materials/matfaktoren.h"
#include "materials/materialtyp.h"
#include "materials/matlisten.h"
#include "materials/stguete.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>

namespace familien_test {
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();
}  // namespace familien_test

using familien_test::INF;
using familien_test::NaN;

// A user steel grade is a steel: rows without a modulus or a strength, or with values that are
// not numbers, are refused (0) and nothing is stored; a row with one yield strength holds it for
// every thickness (as f_u did), so a thick plate never gets f_y 0.
TEST(MaterialFamilien, UserSteelGradesRefuseWhatIsNoSteel)
{
    St_Guete_Reset();
    const Stahlguete_Werte basis = *St_Guete_Default_Record(1);
    struct Fall {
        const char *was;
        double Stahlguete_Werte::*feld;
        double wert;
    } faelle[] = {
        {"E 0", &Stahlguete_Werte::E, 0},        {"E NaN", &Stahlguete_Werte::E, NaN},
        {"f_y1 0", &Stahlguete_Werte::f_y1, 0},  {"f_y1 -235", &Stahlguete_Werte::f_y1, -235},
        {"f_y1 NaN", &Stahlguete_Werte::f_y1, NaN}, {"f_y1 inf", &Stahlguete_Werte::f_y1, INF},
        {"f_u 0", &Stahlguete_Werte::f_u, 0},    {"f_y2 NaN", &Stahlguete_Werte::f_y2, NaN},
        {"f_u2 inf", &Stahlguete_Werte::f_u2, INF}, {"t1 NaN", &Stahlguete_Werte::t1, NaN},
    };
    for (const Fall &f : faelle) {
        Stahlguete_Werte r = basis;
        r.id = 9;
        r.name = "Eigen";
        r.*f.feld = f.wert;
        EXPECT_EQ(St_Guete_Add(&r), 0) << f.was;
    }
    EXPECT_EQ(St_Guete_Count(), 0);
    Stahlguete_Werte r = basis;
    r.id = 9;
    r.name = "Eigen";
    r.f_y1 = 300;
    r.f_y2 = 0;
    r.t1 = 40;
    const int id = St_Guete_Add(&r);
    ASSERT_EQ(id, 0x8000 | 9);
    EXPECT_DOUBLE_EQ(St_Guete_fy(id, 10), 300);
    EXPECT_DOUBLE_EQ(St_Guete_fy(id, 60), 300);
    // Design values by EN 1993-1-1 6.1: f_y/gamma_M0 and f_y/(gamma_M0 sqrt 3).
    double out[4];
    ASSERT_EQ(St_Guete_Bemessungswerte(id, 60, 1.0, out), 1);
    EXPECT_DOUBLE_EQ(out[0], 300);
    EXPECT_NEAR(out[2], 300 / std::sqrt(3.0), 1e-12);
    // A name of any length is held whole, also by the material name.
    const std::string lang(5000, 'S');
    r.name = lang.c_str();
    ASSERT_EQ(St_Guete_Add(&r), id);
    EXPECT_EQ(std::string(St_Guete_Name(id)), lang);
    EXPECT_EQ(std::string(Mat_Name(MAT_STAHLBLECH, id)), "Stahlblech " + lang);
    EXPECT_EQ(std::string(Mat_Guete_Name(MAT_STAHLBLECH, id)), lang);
    St_Guete_Reset();
}

TEST(MaterialFamilien, UserAluminiumGradesRefuseWhatIsNoAlloy)
{
    Alu_Guete_Reset();
    const Aluguete_Werte basis = *Alu_Guete_Record(0);
    struct Fall {
        const char *was;
        double Aluguete_Werte::*feld;
        double wert;
    } faelle[] = {
        {"E 0", &Aluguete_Werte::E, 0},       {"f_o 0", &Aluguete_Werte::f_o, 0},
        {"f_o -1", &Aluguete_Werte::f_o, -1}, {"f_o NaN", &Aluguete_Werte::f_o, NaN},
        {"f_u inf", &Aluguete_Werte::f_u, INF}, {"t_bis NaN", &Aluguete_Werte::t_bis, NaN},
    };
    for (const Fall &f : faelle) {
        Aluguete_Werte r = basis;
        r.id = 4;
        r.*f.feld = f.wert;
        EXPECT_EQ(Alu_Guete_Add(&r), 0) << f.was;
    }
    EXPECT_EQ(Alu_Guete_Count(), 0);
    Aluguete_Werte r = basis;
    r.id = 4;
    const std::string lang(3000, 'A');
    r.legierung = lang.c_str();
    r.name = lang.c_str();
    const int id = Alu_Guete_Add(&r);
    ASSERT_EQ(id, 0x8004);
    EXPECT_DOUBLE_EQ(Alu_Guete_f0(id), basis.f_o);
    EXPECT_EQ(std::string(Alu_Guete_Legierung(id)), lang);
    EXPECT_EQ(std::string(Mat_Name(MAT_ALUMINIUMBLECH, id)), "Aluminiumblech " + lang);
    Alu_Guete_Reset();
}

// Caller-supplied timber values: a k_mod the caller left at 0, negative or NaN is no k_mod
// (0 returned, the result untouched), never a k_mod of 0 or NaN returned as one.
TEST(MaterialFamilien, CallerSuppliedKmodRefusesEmptyValues)
{
    double werte[MAT_KMOD_WERTE + 15] = {};
    for (int i = 0; i < 15; ++i) werte[MAT_KMOD_WERTE + i] = 0.5 + 0.01 * i;
    double k = 42;
    ASSERT_EQ(Mat_kmod(MAT_FREI, 0, 2, 3, &k, werte), 1);
    EXPECT_DOUBLE_EQ(k, 0.5 + 0.01 * 8);
    ASSERT_EQ(Mat_kmod(MAT_FREI, 0, 2, 5, &k, werte), 1);  // short or instantaneous: the mean
    EXPECT_DOUBLE_EQ(k, (0.5 + 0.01 * 8 + 0.5 + 0.01 * 9) / 2);
    for (double schlecht : {0.0, -0.8, NaN, INF}) {
        werte[MAT_KMOD_WERTE + 5 + 3] = schlecht;
        k = 42;
        EXPECT_EQ(Mat_kmod(MAT_FREI, 0, 2, 3, &k, werte), 0) << schlecht;
        EXPECT_EQ(k, 42) << schlecht;
    }
}

// A grade the type does not hold has no grade name: never the previous call's answer.
TEST(MaterialFamilien, GradeNameOfAnUnknownGradeIsEmpty)
{
    WithRecord ohne(false);
    EXPECT_STREQ(Mat_Guete_Name(MAT_NADELHOLZ, 5), "C24");
    for (int guete : {-1, 12, 1000}) EXPECT_STREQ(Mat_Guete_Name(MAT_NADELHOLZ, guete), "") << guete;
    EXPECT_STREQ(Mat_Guete_Name(MAT_LAUBHOLZ, 6), "");  // D60 exists only with a record
    EXPECT_STREQ(Mat_Guete_Name(MAT_STAHLBLECH, 5), "S235 (St37)");
    EXPECT_STREQ(Mat_Guete_Name(MAT_STAHLBLECH, 500), "");
}

// The pickers' lists for every flag combination: each text terminated within its width, no
// separator first, last or twice in a row, every grade found by its key and flags and its key
// read back; keys after the list's own rules.
TEST(MaterialFamilien, GradeListsOfThePickers)
{
    auto pruefen = [](Guete_Liste *l, const char *was) {
        ASSERT_NE(l, nullptr) << was;
        if (l->anzahl == 0) {  // only the old grades asked for, and not those: nothing to pick
            EXPECT_EQ(l->modus, 0) << was;
            EXPECT_EQ(Guete_Liste_Text(l, 0), nullptr);
            EXPECT_EQ(Guete_Liste_Suchen(l, 0, 0), 0);
            Guete_Liste_Freigeben(l);
            return;
        }
        EXPECT_FALSE(l->merkmale[0] & GUETE_TRENNER) << was;
        EXPECT_FALSE(l->merkmale[l->anzahl - 1] & GUETE_TRENNER) << was;
        for (int i = 0; i < l->anzahl; ++i) {
            const char *t = Guete_Liste_Text(l, i);
            ASSERT_NE(t, nullptr);
            EXPECT_LT(strnlen(t, l->breite), static_cast<size_t>(l->breite)) << was << " " << i;
            if (l->merkmale[i] & GUETE_TRENNER) {
                EXPECT_EQ(l->schluessel[i], -1);
                EXPECT_FALSE(l->merkmale[i - 1] & GUETE_TRENNER) << was << " " << i;
                continue;
            }
            const int maske = l->merkmale[i] & ~GUETE_TRENNER;
            const int gefunden = Guete_Liste_Suchen(l, l->schluessel[i], maske);
            int key = -2, flags = -2;
            Guete_Liste_Schluessel(l, gefunden, &key, &flags);
            EXPECT_EQ(key, l->schluessel[i]) << was << " " << t;
            if (maske) {
                EXPECT_EQ(gefunden, i) << was << " " << t;
            }
        }
        EXPECT_EQ(Guete_Liste_Text(l, -1), nullptr);
        EXPECT_EQ(Guete_Liste_Text(l, l->anzahl), nullptr);
        int key = 0, flags = 5;
        Guete_Liste_Schluessel(l, l->anzahl, &key, &flags);
        EXPECT_EQ(key, -1);
        EXPECT_EQ(flags, 0);
        Guete_Liste_Freigeben(l);
    };
    for (int modus : {0, 1, 2})
        for (unsigned flags = 0; flags < 16; ++flags)
            pruefen(Betonguete_Liste(modus, flags),
                    ("Beton " + std::to_string(modus) + "/" + std::to_string(flags)).c_str());
    for (int modus : {0, 1, 2, 3})
        pruefen(Betonstahl_Liste(modus), ("Stahl " + std::to_string(modus)).c_str());
    EXPECT_EQ(Guete_Liste_Suchen(nullptr, 3, 0), 0);
    EXPECT_EQ(Guete_Liste_Text(nullptr, 0), nullptr);
    Guete_Liste_Freigeben(nullptr);
}
