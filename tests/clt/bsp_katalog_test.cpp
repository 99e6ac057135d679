// The built-in CLT catalogue: counts, names, accessors, lists, block rules and the derived values
// of every product.

#include "clt/bsp.h"
#include "materials/materialtyp.h"
#include "materials/matlisten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Filled during static initialisation, as the project object does before main.
struct VorMain {
    const BSP_Typ *typ;
    VorMain() : typ((BSP_Katalog_Check(), BSP_get_Typ(20, 27))) {}
};
VorMain vor_main;

const BSP_Typ *typ_namens(int block, const char *name, int nummer = 0)
{
    for (int i = 0; i < BSP_Anzahl_Typen(block); ++i) {
        const BSP_Typ *t = BSP_get_Typ(block, i);
        if (std::strcmp(t->name, name) == 0 && nummer-- == 0)
            return t;
    }
    ADD_FAILURE() << "no product " << name << " in block " << block;
    return nullptr;
}

} // namespace

TEST(BspKatalog, FilledBeforeMain)
{
    ASSERT_NE(vor_main.typ, nullptr);
    EXPECT_STREQ(vor_main.typ->name, "360/9s-2");
    EXPECT_DOUBLE_EQ(vor_main.typ->dicke, 360.0);
}

TEST(BspKatalog, BlockAndProductCounts)
{
    const int erwartet[BSP_ANZAHL_HERSTELLER] = {27, 18, 17, 27, 15, 15, 31, 14, 13, 29, 9, 21,
                                                 20, 27, 16, 17, 9,  27, 50, 11, 28, 34, 16, 16};
    int summe = 0, summe_1_16 = 0;
    for (int id = 0; id < BSP_ANZAHL_HERSTELLER; ++id) {
        EXPECT_EQ(BSP_Anzahl_Typen(id), erwartet[id]) << id;
        const BSP_Hersteller *h = BSP_get_Hersteller(id);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->id, id);
        summe += BSP_Anzahl_Typen(id);
        if (id >= 1 && id <= 16)
            summe_1_16 += BSP_Anzahl_Typen(id);
    }
    EXPECT_EQ(summe, 507);
    EXPECT_EQ(summe_1_16, 298);
    EXPECT_EQ(BSP_Anzahl_Typen(24), 0);
    EXPECT_EQ(BSP_Anzahl_Typen(static_cast<unsigned>(-1)), 0);
    EXPECT_EQ(BSP_get_Hersteller(24), nullptr);
}

TEST(BspKatalog, NamesAndBounds)
{
    EXPECT_STREQ(BSP_Typ_Name(23, 15), "BBS 2 XL 280/5s");
    EXPECT_STREQ(BSP_Typ_Name(23, 16), "nicht definierter Typ");
    EXPECT_STREQ(BSP_Typ_Name(0, -1), "nicht definierter Typ");
    EXPECT_STREQ(BSP_Typ_Name(24, 0), "nicht definierter Typ");
    EXPECT_STREQ(BSP_Typ_Name(0, 0), "70");
    EXPECT_STREQ(BSP_Typ_Name(1, 17), "X-200/5s");
    EXPECT_STREQ(BSP_Typ_Name(16, 8), "280 7ss");
    EXPECT_STREQ(BSP_Hersteller_Name(12), "MMcrosslam");
    EXPECT_STREQ(BSP_Hersteller_Name(13), "Hasslacher CL26 Gro\xE1" "f");
    EXPECT_STREQ(BSP_Hersteller_Name(24), "nicht definierter Hersteller");
    // 21 bytes: the sharp s is one code-page byte.
    EXPECT_EQ(BSP_Hersteller_Name_Laenge(), 21);
    EXPECT_DOUBLE_EQ(BSP_Hersteller_Wert_a(8), 40.0);
    EXPECT_DOUBLE_EQ(BSP_Hersteller_Wert_b(8), 300.0);
    EXPECT_DOUBLE_EQ(BSP_Hersteller_Wert_a(24), -1.0);
    EXPECT_DOUBLE_EQ(BSP_Hersteller_Wert_b(24), -1.0);
    EXPECT_EQ(BSP_get_Typ(0, 27), nullptr);
    EXPECT_EQ(BSP_get_Typ(24, 0), nullptr);
    // Repeated names stay separate products, reachable by index.
    EXPECT_STREQ(BSP_Typ_Name(18, 0), "CLT 80a/3s");
    EXPECT_STREQ(BSP_Typ_Name(18, 1), "CLT 80a/3s");
    EXPECT_DOUBLE_EQ(BSP_get_Typ(17, 26)->dicke, 300.0);
    EXPECT_EQ(BSP_get_Typ(17, 26)->anzahl, 8);
    EXPECT_DOUBLE_EQ(BSP_get_Typ(11, 19)->dicke, 300.0);
    EXPECT_DOUBLE_EQ(BSP_get_Typ(11, 20)->dicke, 320.0);
    EXPECT_STREQ(BSP_get_Typ(11, 20)->name, "L300 8s-2");
}

// Every product: its place, thickness sums, rolling shear modulus and shear sum.
TEST(BspKatalog, EveryProductIsDerived)
{
    for (int id = 0; id < BSP_ANZAHL_HERSTELLER; ++id) {
        for (int i = 0; i < BSP_Anzahl_Typen(id); ++i) {
            const BSP_Typ *t = BSP_get_Typ(id, i);
            SCOPED_TRACE(std::to_string(id) + "/" + std::to_string(i) + " " + t->name);
            EXPECT_EQ(t->hersteller, id);
            EXPECT_EQ(t->index, i);
            ASSERT_GE(t->anzahl, 3);
            ASSERT_LE(t->anzahl, 20);
            double summe = 0, gt = 0;
            for (int k = 0; k < t->anzahl; ++k) {
                const BSP_Schicht &s = t->schicht[k];
                EXPECT_TRUE(s.richtung == 0 || s.richtung == 1);
                summe += s.dicke;
                gt += s.G * s.dicke / 1000;
            }
            EXPECT_NEAR(t->dicke, summe, 1e-9);
            EXPECT_NEAR(t->dicke_x + t->dicke_y, t->dicke, 1e-9);
            EXPECT_DOUBLE_EQ(t->G_R, 50000.0);
            EXPECT_NEAR(t->summe_Gt, 0.25 * gt, 1e-6);
            EXPECT_EQ(t->schmalseiten_verleimt, 0);
            EXPECT_EQ(t->schicht[0].richtung, 0);
            EXPECT_GT(t->f_v, 0.0);
            EXPECT_GT(t->f_R, 0.0);
            EXPECT_GT(t->f_T, 0.0);
        }
    }
}

// Rules of the blocks, each value worked by hand.
TEST(BspKatalog, BlockRules)
{
    // Block 0 "70": min(2 * 2.5 * 370 / (6 * 69.9), 8 * 23.3 / 69.9, 3.5) = 2.6667.
    EXPECT_NEAR(typ_namens(0, "70")->f_v, 8 * 23.3 / 69.9, 1e-12);
    EXPECT_DOUBLE_EQ(typ_namens(0, "100")->f_R, 0.85);
    EXPECT_NEAR(typ_namens(0, "100")->dicke, 100.0, 1e-12);
    EXPECT_DOUBLE_EQ(typ_namens(0, "120")->f_R, 0.7);
    EXPECT_DOUBLE_EQ(typ_namens(0, "70")->brettbreite[0], 185.0);
    EXPECT_EQ(typ_namens(0, "80 plus")->schicht[1].material, 13);
    EXPECT_DOUBLE_EQ(typ_namens(0, "150")->schicht[4].faktor, 0.0);
    EXPECT_DOUBLE_EQ(typ_namens(0, "150")->schicht[3].faktor, 1.0);
    // Block 2 "80/3s" (30/20/30): smallest of r(30) = 1.05 and r(20) = 1.1.
    EXPECT_DOUBLE_EQ(typ_namens(2, "80/3s")->f_R, 1.05);
    EXPECT_DOUBLE_EQ(typ_namens(2, "140/3s")->f_R, 1.0);
    EXPECT_DOUBLE_EQ(typ_namens(2, "240/7ss")->f_v, 1.3);
    // Block 8 "CLT 60/3s": min(8 * 20/60, 4.0, 370 * 1 * (2.5/6)/60) = 2.5694; widths 4 x 20.
    const BSP_Typ *bw60 = typ_namens(8, "CLT 60/3s");
    EXPECT_NEAR(bw60->f_v, 370 * 2.5 / 6 / 60, 1e-12);
    EXPECT_DOUBLE_EQ(bw60->brettbreite[3], 80.0);
    // "CLT 280/7s": k = 5, min(8 * 120/280, 4, 370 * 5 * (2.5/6)/280 = 2.7530).
    EXPECT_NEAR(typ_namens(8, "CLT 280/7s")->f_v, 370 * 5 * 2.5 / 6 / 280, 1e-12);
    // Block 8 f_m: 24 * (0.975 + 0.025 n) below 1.2: n = 3 -> 25.2, n = 7 -> 27.6 N/mm2.
    EXPECT_NEAR(bw60->schicht[0].f_m, 25200.0, 1e-9);
    EXPECT_NEAR(typ_namens(8, "CLT 280/7s")->schicht[3].f_m, 27600.0, 1e-9);
    // Block 9: f_v = 8 * 20/60 for "60 3s"; f_R by total thickness.
    EXPECT_NEAR(typ_namens(9, "60 3s")->f_v, 8 * 20.0 / 60.0, 1e-12);
    EXPECT_DOUBLE_EQ(typ_namens(9, "100 5s")->f_R, 0.85);
    EXPECT_DOUBLE_EQ(typ_namens(9, "120 3s")->f_R, 0.7);
    EXPECT_DOUBLE_EQ(typ_namens(9, "300 9s")->schicht[8].faktor, 0.0);
    // Blocks 10 to 16: f_m divided by k = 1.1 - 0.025 n while k > 1.
    EXPECT_NEAR(typ_namens(10, "C060 3s")->schicht[1].f_m, 26400 / 1.025, 1e-9);
    EXPECT_DOUBLE_EQ(typ_namens(10, "C100 5s")->schicht[1].f_m, 26400.0);
    EXPECT_NEAR(typ_namens(16, "100 3s")->schicht[0].f_m, 36000 / 1.025, 1e-9);
    EXPECT_DOUBLE_EQ(typ_namens(16, "160 5s")->schicht[0].f_m, 36000.0);
    EXPECT_DOUBLE_EQ(typ_namens(15, "140 5s")->schicht[2].f_m, 36000.0);
    EXPECT_EQ(typ_namens(16, "100 3s")->schicht[0].guete, 9);
    EXPECT_EQ(typ_namens(16, "100 3s")->schicht[1].guete, 5);
    EXPECT_DOUBLE_EQ(typ_namens(15, "200 5s")->schicht[4].E, 14700000.0);
    // Block 12 "300 9ss": nine layers, the ninth empty, 280 mm.
    const BSP_Typ *mm = typ_namens(12, "300 9ss");
    EXPECT_EQ(mm->anzahl, 9);
    EXPECT_DOUBLE_EQ(mm->dicke, 280.0);
    EXPECT_DOUBLE_EQ(mm->schicht[8].dicke, 0.0);
    EXPECT_DOUBLE_EQ(mm->schicht[8].faktor, 0.0);
    EXPECT_EQ(mm->schicht[8].guete, 0);
    // Block 17: board widths 4 x the thinnest layer, torsion 3.7 for "CLT 180/5s".
    EXPECT_DOUBLE_EQ(typ_namens(17, "CLT 60/3s")->brettbreite[0], 80.0);
    EXPECT_DOUBLE_EQ(typ_namens(17, "CLT 180/5s")->f_T, 3.7);
    EXPECT_DOUBLE_EQ(typ_namens(17, "CLT 200/5s")->f_T, 2.5);
    EXPECT_DOUBLE_EQ(typ_namens(17, "CLT 200/5s")->f_R, 1.3);
    EXPECT_DOUBLE_EQ(typ_namens(18, "CLT 90/3s")->beta_0, 1.0);
    // Block 20: "300/8s-2" 300 mm in eight layers, "320/8s-2" 320 mm; layer 7 factor 2.
    EXPECT_DOUBLE_EQ(typ_namens(20, "300/8s-2")->dicke, 300.0);
    EXPECT_EQ(typ_namens(20, "300/8s-2")->anzahl, 8);
    EXPECT_DOUBLE_EQ(typ_namens(20, "320/8s-2")->dicke, 320.0);
    EXPECT_DOUBLE_EQ(typ_namens(20, "280/9s-2")->schicht[7].faktor, 2.0);
    // Block 21: the product's own f_v; block 22 keeps 185 mm boards, torsion 2.0.
    EXPECT_DOUBLE_EQ(typ_namens(21, "L-60/3s")->f_v, 2.7);
    EXPECT_EQ(typ_namens(21, "L-60/3s")->kein_lagenabfall, 1);
    EXPECT_DOUBLE_EQ(typ_namens(22, "BBS 2 125 60/3s")->brettbreite[2], 185.0);
    EXPECT_DOUBLE_EQ(typ_namens(22, "BBS 2 125 60/3s")->f_T, 2.0);
    EXPECT_DOUBLE_EQ(typ_namens(22, "BBS 2 125 60/3s")->schicht[0].f_t0, 10150.0);
    EXPECT_DOUBLE_EQ(typ_namens(23, "BBS 2 XL 60/3s")->schicht[0].f_t0, 14150.0);
    // Blocks 1 and 2 keep their listed shear strengths.
    EXPECT_DOUBLE_EQ(typ_namens(1, "X-110/5s")->f_v, 2.9);
    EXPECT_DOUBLE_EQ(typ_namens(1, "X-110/5s")->f_R, 1.0);
}

// The transverse stiffness of the asymmetric "300 9ss" (x40 x40 y20 x40 y20 x40 x40 x40) about
// the y layers' own axis. Its y layers lie at depths 90 and 150 mm (axis 120 mm); the x axis
// lies at the E t weighted centre of the x layers. About the x axis the second moment of the y
// layers would come out about 1.58 times larger.
TEST(BspKatalog, AsymmetricProductTransverseStiffness)
{
    const BSP_Typ *t = typ_namens(12, "300 9ss");
    EXPECT_DOUBLE_EQ(t->z_y, 120.0);
    // x layers: 40 at 20, 60, 120, 180, 220, 260 -> 860/6 = 143.33 mm.
    EXPECT_NEAR(t->z_x, 860.0 / 6.0, 1e-9);
    const double eigen = 2 * (20.0 * 20 * 20 / 12 + 20.0 * 30 * 30);
    EXPECT_NEAR(BSP_I_Richtung(t, 1), eigen, 1e-9);
    const double um_x = 2 * 20.0 * 20 * 20 / 12 + 20.0 * std::pow(860.0 / 6 - 90, 2)
                        + 20.0 * std::pow(860.0 / 6 - 150, 2);
    EXPECT_NEAR(um_x / eigen, 1.58, 0.01);
}

TEST(BspKatalog, EffectiveStiffnessNeverAboveRigid)
{
    int geprueft = 0;
    for (int id = 0; id < BSP_ANZAHL_HERSTELLER; ++id) {
        for (int i = 0; i < BSP_Anzahl_Typen(id); ++i) {
            const BSP_Typ *t = BSP_get_Typ(id, i);
            ASSERT_GT(t->schicht[0].E, 0.0) << id << "/" << i;
            ++geprueft;
            for (int r = 0; r < 2; ++r) {
                const double starr = BSP_EI_Richtung(t, r);
                double vorher = 0;
                for (double l : {2000.0, 4000.0, 6000.0, 9000.0, 15000.0}) {
                    const double ei = BSP_EI_eff(t, r, l);
                    EXPECT_LE(ei, starr * (1 + 1e-12)) << id << "/" << i << " " << r;
                    EXPECT_GE(ei, vorher) << id << "/" << i << " " << r;
                    vorher = ei;
                }
            }
        }
    }
    EXPECT_EQ(geprueft, 507);
}

// Layer values from the grade tables (C24 without a national-annex record: E0,mean 11000, G_mean
// 690, f_m 24 N/mm2, EN 338) and the blocks' factors on f_m.
TEST(BspKatalog, LayerValuesFromTheGradeTables)
{
    const BSP_Schicht &x60 = typ_namens(1, "X-60/3s")->schicht[0];
    EXPECT_DOUBLE_EQ(x60.E, 11000000.0);
    EXPECT_DOUBLE_EQ(x60.G, 690000.0);
    EXPECT_NEAR(x60.f_m, 24000.0 * 1.075, 1e-9);
    EXPECT_NEAR(typ_namens(21, "L-290/9s")->schicht[4].f_m, 24000.0 * 1.2, 1e-9);
    EXPECT_NEAR(typ_namens(21, "L-60/3s")->schicht[1].f_m, 24000.0 * 1.075, 1e-9);
    EXPECT_NEAR(typ_namens(3, "66L/3s")->schicht[0].f_m, 24000.0 * 1.075, 1e-9);
    EXPECT_NEAR(typ_namens(3, "292L/9s")->schicht[0].f_m, 24000.0 * 1.1, 1e-9);
    // Laminated veneer lumber of grade 5 reads the softwood row.
    EXPECT_DOUBLE_EQ(typ_namens(0, "80 plus")->schicht[1].E, 11000000.0);
    // Block 17 replaces E but keeps G from the tables.
    EXPECT_DOUBLE_EQ(typ_namens(17, "CLT 60/3s")->schicht[1].G, 690000.0);
    EXPECT_DOUBLE_EQ(typ_namens(17, "CLT 60/3s")->schicht[1].E, 11000000.0);
    // The mean modulus asks the tables afresh for each layer of the direction.
    EXPECT_DOUBLE_EQ(BSP_E_Mittel(typ_namens(0, "70"), 0), 11000000.0);
    // Block 15 "200 5s": C40 outer layers (EN 338: 14000) and a C24 middle x layer, whatever the
    // block stores: (2 * 40 * 14000 + 40 * 11000) / 120 = 13000 N/mm2.
    EXPECT_NEAR(BSP_E_Mittel(typ_namens(15, "200 5s"), 0), 13000000.0, 1e-6);
}

TEST(BspKatalog, UserBuildUpTakesItsLayerValuesFromTheTables)
{
    BSP_Typ t;
    std::memset(&t, 0, sizeof t);
    t.anzahl = 3;
    for (int i = 0; i < 3; ++i) {
        t.schicht[i].material = 0;
        t.schicht[i].guete = 5;
        t.schicht[i].richtung = i % 2;
        t.schicht[i].dicke = 40;
    }
    BSP_Typ_Berechnen(&t);
    EXPECT_DOUBLE_EQ(t.schicht[1].E, 11000000.0);
    EXPECT_DOUBLE_EQ(t.schicht[1].G, 690000.0);
    EXPECT_DOUBLE_EQ(t.summe_Gt, 20700.0);
    EXPECT_NEAR(BSP_EI_Richtung(&t, 0), 1525.333333, 1e-6);
    // G_R not given: cross layers take G/10 = 69 N/mm2 in the effective stiffness:
    // S = 0.04/690000 + 0.04/69000, e = 0.08, gamma = 1/(1 + pi^2 * 1408 * S / (0.0064 * 25));
    // each board's own part a Timoshenko beam with kappa G A = 5/6 * 690000 * 0.04 = 23000.
    const double pi = std::acos(-1.0), S = 0.04 / 690000 + 0.04 / 69000;
    const double gamma = 1 / (1 + pi * pi * 1408 * S / (0.0064 * 25));
    const double B = 2 * 11e6 * 0.04 * 0.04 * 0.04 / 12;
    const double B_eff = B / (1 + pi * pi * (B / 2) / (23000 * 25));
    EXPECT_NEAR(BSP_EI_eff(&t, 0, 5000), B_eff + gamma * 1408, 1e-9);
}

TEST(BspKatalog, ChoiceLists)
{
    int breite = 0, anzahl = 0;
    PS_List_Entry *erste = BSP_Hersteller_Liste(&breite, &anzahl, 3);
    EXPECT_EQ(breite, 18);
    EXPECT_EQ(anzahl, 24);
    EXPECT_STREQ(erste[10].text, "Stora Enso TYP C");
    EXPECT_STREQ(erste[13].text, "Hasslacher CL26 Gro\xE1" "f.");
    PS_List_Entry *zweite = BSP_Hersteller_Liste(&breite, &anzahl, 7);
    EXPECT_EQ(erste, zweite);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(erste[i].color, 7);

    PS_List_Code_Entry *code = BSP_Hersteller_Liste_Code(&breite, &anzahl, 2);
    EXPECT_EQ(anzahl, 24);
    EXPECT_EQ(code[23].code, 23);
    EXPECT_STREQ(code[23].text, "Binderholz BBS 2 XL");
    EXPECT_EQ(code[5].color, 2);

    PS_List_Entry *typen = BSP_Typen_Liste(18, &breite, &anzahl, 4);
    EXPECT_EQ(breite, 13);
    EXPECT_EQ(anzahl, 50);
    EXPECT_STREQ(typen[49].text, "CLT 280/7s");
    EXPECT_EQ(typen[0].color, 4);
    breite = anzahl = -1;
    EXPECT_EQ(BSP_Typen_Liste(30, &breite, &anzahl, 4), nullptr);
    EXPECT_EQ(breite, 13);
    EXPECT_EQ(anzahl, 0);
    // A second build keeps the same texts in place.
    const char *text = typen[3].text;
    BSP_Listen_Init();
    EXPECT_EQ(typen[3].text, text);
}

TEST(BspKatalog, LayerDesignValuesTakeKmodOfTheGrade)
{
    // C24 layers: EN 1995-1-1 Table 3.1, solid timber.
    const BSP_Typ *t = typ_namens(17, "CLT 60/3s");
    ASSERT_NE(t, nullptr);
    BSP_Schicht_Nachweis out[BSP_MAX_SCHICHTEN] = {};
    struct Fall { int nkl, kled; double kmod; } faelle[] = {{1, 2, 0.8}, {2, 4, 1.1}, {3, 0, 0.5}, {3, 3, 0.7}};
    for (const Fall &f : faelle) {
        ASSERT_EQ(BSP_Schicht_Bemessungswerte(t, out, 0, f.nkl, f.kled, 1.0, 0.0, 1.3), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(out[i].wert[0], f.kmod) << f.nkl << "/" << f.kled << " layer " << i;
    }
}

// The build-up text grows with the layers: twenty layers of two material kinds give every
// thickness and every material name, built here layer by layer as the text lays them out (it was
// cut at 255 bytes, from about 13 layers on).
TEST(BspKatalog, BuildUpTextOfEveryLayer)
{
    BSP_Typ t{};
    t.anzahl = BSP_MAX_SCHICHTEN;
    std::string dicken, materialien;
    for (int i = 0; i < t.anzahl; ++i) {
        t.schicht[i].material = i % 2 ? MAT_BRETTSCHICHT_EC : MAT_NADELHOLZ;
        t.schicht[i].guete = i % 2 ? 0 : 1;
        t.schicht[i].richtung = i % 2;
        t.schicht[i].dicke = 10.5 + i;
        char dicke[16];
        std::snprintf(dicke, sizeof dicke, "%.1f", 10.5 + i);
        dicken += (i ? "-" : "") + std::string(i % 2 ? "" : "\xCE" "b") + dicke + (i % 2 ? "" : "\xCE" "r");
        materialien += (i ? "-" : "") + std::string(Mat_Name(t.schicht[i].material, t.schicht[i].guete));
    }
    const std::string erwartet = dicken + "\n" + materialien;
    ASSERT_GT(erwartet.size(), 255u);  // more than a 256-byte buffer holds
    EXPECT_EQ(std::string(BSP_Aufbau_Text(&t, 0, 1)), erwartet);
}

TEST(BspKatalog, BuildUpTexts)
{
    const BSP_Typ *t = typ_namens(17, "CLT 60/3s");
    EXPECT_STREQ(BSP_Aufbau_Text_normal(t, 0, 0), "20.0-20.0-20.0");
    EXPECT_STREQ(BSP_Aufbau_Text(t, 0, 0),
                 "\xCE" "b20.0\xCE" "r-20.0-\xCE" "b20.0\xCE" "r");
    EXPECT_STREQ(BSP_Aufbau_Text(t, 1, 0), "20.0-\xCE" "b20.0\xCE" "r-20.0");
    EXPECT_STREQ(BSP_Aufbau_Text(nullptr, 0, 0), "nicht definierter Typ");
    EXPECT_STREQ(BSP_Aufbau_Text_normal(nullptr, 0, 0), "nicht definierter Typ");
    // With the material: one name for one material, else the first name and the other grades.
    EXPECT_STREQ(BSP_Aufbau_Text_normal(t, 0, 1), "20.0-20.0-20.0 Nadelvollholz C24");
    EXPECT_STREQ(BSP_Aufbau_Text_normal(typ_namens(16, "100 3s"), 0, 1),
                 "40.0-20.0-40.0\nNadelvollholz C40-C24-C40");
    EXPECT_STREQ(BSP_Schicht_Text(t, 0, 0), "\xCE" "bNadelvollholz C24, 20.0 mm, x-Richtung\xCE" "r");
    EXPECT_STREQ(BSP_Schicht_Text(t, 0, 1), "Nadelvollholz C24, 20.0 mm, y-Richtung");
    EXPECT_STREQ(BSP_Schicht_Text(t, 0, 3), "nicht definierter Typ");
    EXPECT_STREQ(BSP_Schicht_Text(t, 0, -1), "nicht definierter Typ");
    EXPECT_STREQ(BSP_Schicht_Text(nullptr, 0, 0), "nicht definierter Typ");
    EXPECT_EQ(BSP_Gleiches_Material(t), 1);
    EXPECT_EQ(BSP_Gleiches_Material(typ_namens(0, "80 plus")), 0);
    EXPECT_EQ(BSP_Gleicher_Materialtyp(typ_namens(0, "80 plus")), 0);
    EXPECT_EQ(BSP_Gleiches_Material(typ_namens(16, "100 3s")), 0);
    EXPECT_EQ(BSP_Gleicher_Materialtyp(typ_namens(16, "100 3s")), 1);
}

TEST(BspKatalog, AccessorFillsAfterReset)
{
    BSP_Katalog_Reset();
    EXPECT_EQ(BSP_get_Hersteller(5)->anzahl, 0 + 15);
    EXPECT_STREQ(BSP_get_Typ(5, 0)->name, "BBS XL 60/3s");
    // A second fill stores the same catalogue again.
    const BSP_Typ vorher = *BSP_get_Typ(20, 5);
    BSP_Katalog_Init();
    EXPECT_EQ(0, std::memcmp(&vorher, BSP_get_Typ(20, 5), sizeof vorher));
}

// The rolling-shear rule of block 0 goes by the product's total thickness (0.85 N/mm2 up to
// 115 mm, 0.7 beyond), as the product's own f_R and as block 9 with the same rule: "140" (its
// 40 mm cross layers once gave 0.85) gets 0.7 in its cross layers.
TEST(BspKatalog, RollingShearOfBlockZeroByTotalThickness)
{
    for (int block : {0, 9}) {
        for (int i = 0; i < BSP_Anzahl_Typen(block); ++i) {
            const BSP_Typ *t = BSP_get_Typ(block, i);
            SCOPED_TRACE(t->name);
            BSP_Schicht_Nachweis w[BSP_MAX_SCHICHTEN];
            BSP_Schicht_Bemessungswerte(t, w, 0, 1, 8, 1.0, 1.0, 1.0);
            const double fR = t->dicke <= 115.01 ? 0.85 : 0.7;
            EXPECT_DOUBLE_EQ(t->f_R, fR);
            for (int s = 0; s < t->anzahl; ++s) {
                if (t->schicht[s].richtung != 0) {
                    EXPECT_DOUBLE_EQ(w[s].wert[10], fR) << s;
                }
            }
        }
    }
    const BSP_Typ *t140 = BSP_get_Typ(0, 10);
    ASSERT_NE(t140, nullptr);
    EXPECT_STREQ(t140->name, "140");
    BSP_Schicht_Nachweis w[BSP_MAX_SCHICHTEN];
    BSP_Schicht_Bemessungswerte(t140, w, 0, 1, 8, 1.0, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(w[1].wert[10], 0.7);
}
