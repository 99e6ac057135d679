// The vibration calculation of whole floors against hand calculations: each expected value below
// was worked out by hand (EN 1995-1-1, 7.3.3, eq. 7.3 to 7.7, and the formulas of the
// approximation path), not taken from this code's output.

#include "floor/berechnung.h"
#include "floor/inpdatei.h"
#include "nad/nadec5.h"
#include "floor/plattenmodell.h"
#include "floor_fixtures.h"
#include "streifenmodell.h"
#include "floor/schwingung.h"

#include "materials/holzgueten.h"
#include "materials/materialtyp.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {

const double PI = 3.14159265358979323846;

constexpr auto balkenlage = &floor_fixtures::balkenlage<1>;
constexpr auto brettstapel = &floor_fixtures::brettstapel<1>;
constexpr auto bsp_5x40 = &floor_fixtures::bsp_5x40<1>;

void rechnen(DECK61_DATA &d)
{
    Formularwerte form = Formularwerte_aus_Daten(d);
    cal_frequenz(d, form);
}

double E0(int typ, int guete, int richtung)
{
    double E = 0;
    Mat_Steifigkeiten(typ, guete, richtung, 0, &E, nullptr, nullptr, nullptr);
    return E / 1000.0;
}

TEST(ApproximationPath, JoistFloor)
{
    // 45 x 220 mm C18 joists at 400 mm, l = 3.7 m, m = 35 kg/m^2 (g = 0.34335 kN/m^2):
    // I = 0.045 * 0.22^3 / 12 / 0.4 = 9.9825e-5 m^4/m, EI = 9000 * I = 0.898425 MNm^2/m,
    // f1 = pi / (2 * 3.7^2) * sqrt(898425 / 35) = 18.383 Hz (EN 1995-1-1 eq. 7.5);
    // w = 3.7^3 / (48 * 0.898425 * 0.4) = 2.9357 mm under 1 kN on one joist.
    ASSERT_EQ(E0(MAT_NADELHOLZ, 2, BR_OHNE), 9000.0);
    DECK61_DATA d;
    balkenlage(d, 2, 45, 220, 400, 4000, {3.7}, 0.34335);
    rechnen(d);
    EXPECT_NEAR(d.erg_m, 35.0, 1e-9);
    EXPECT_NEAR(d.erg_EI, 0.898425, 1e-9);
    EXPECT_NEAR(d.f, 18.383, 5e-4);
    EXPECT_NEAR(d.w, 3.7 * 3.7 * 3.7 / (48 * 0.898425 * 0.4), 1e-9);
    EXPECT_EQ(d.erg_b_ef, 0.4);
    EXPECT_EQ(d.erg_k_f, 1.0);
    EXPECT_EQ(d.erg_k_zweiachsig, 1.0);
}

TEST(ApproximationPath, IJoistSeries)
{
    // Wall-stud series product 2 (45/240: EI = 406 kNm^2, I = 3802 cm^4, E = 10681 N/mm^2,
    // web GA = 2.42 MN in the maker's table) at 600 mm, l = 4 m, g = 1 kN/m^2 (m = 101.9368 kg/m^2):
    // EI = 406 / 1000 / 0.6 = 0.676667 MNm^2/m, I = 3802e-8 / 0.6 m^4/m; bending alone
    // f_b = pi/32 * sqrt(676667 / 101.9368) = 7.998744 Hz, w_b = 64 / (48 * 0.676667 * 0.6) = 3.284072;
    // with the web's shear (Timoshenko beam) f = f_b / sqrt(1 + pi^2 EI / (l^2 GA)) and
    // w = w_b + l / (4 GA) per joist.
    DECK61_DATA d;
    balkenlage(d, 2, 0, 0, 600, 5000, {4.0}, 1.0);
    d.holzart = MAT_STEICO_WALL;
    rechnen(d);
    EXPECT_NEAR(d.erg_E, 10681, 1e-9);
    EXPECT_NEAR(d.erg_I, 3802e-8 / 0.6 * 1e9, 1e-6);
    EXPECT_NEAR(d.erg_EI, 0.6766667, 1e-7);
    EXPECT_NEAR(d.f, 7.998744 / std::sqrt(1 + PI * PI * 406 / (16 * 2420)), 1e-6);
    EXPECT_NEAR(d.w, 3.284072 + 1000 * 4 / (4 * 2420.0), 1e-6);
    // A position outside the series gives no stiffness and no result.
    d.holzguete = 99;
    rechnen(d);
    EXPECT_TRUE(std::isnan(d.f));
    EXPECT_TRUE(std::isnan(d.w));
}

TEST(ApproximationPath, BeamFloorWithAllCriteria)
{
    // C24 100/240 at 625 mm, l = 4.0 m, B = 5.0 m, g = 1.5 kN/m^2, no screed:
    // I = 0.1 * 0.24^3 / 12 / 0.625 = 1.8432e-4 m^4/m, EI = 2.02752 MNm^2/m,
    // m = 1.5 * 100 / 0.981 = 152.9052 kg/m^2, f = 11.3050 Hz, w = 4^3 / (48 EI e) = 1.05219 mm.
    // No transverse stiffness: k = 1 (one span: the integral of sin^2 is l / 2), m' = m e = 95.566,
    // X = 0.5 m' l k + 50 = 241.1315, v = 1/X = 4.147115e-3, v_heel = 55/X = 0.2280913;
    // a = 1.5 -> b = 100, v_lim = 100^(0.11305 - 1) = 1.683063e-2, heel limit 6 times that;
    // acceleration of one beam (generalised mass of a simply supported beam, M* = k m e l / 2 =
    // 191.1315 kg): a = 28 / (2 zeta M*) = 7.324800 m/s^2.
    DECK61_DATA d;
    balkenlage(d, 5, 100, 240, 625, 5000, {4.0}, 1.5);
    rechnen(d);
    EXPECT_NEAR(d.erg_I, 1.8432e-4 * 1e9, 1e-6);
    EXPECT_NEAR(d.erg_EI, 2.02752, 1e-9);
    EXPECT_NEAR(d.erg_m, 152.90520, 1e-5);
    EXPECT_NEAR(d.f, 11.30502, 1e-5);
    EXPECT_NEAR(d.w, 1.0521886, 1e-6);
    EXPECT_EQ(d.k_beschl, 1.0);
    EXPECT_NEAR(d.v, 4.147115e-3, 1e-9);
    EXPECT_NEAR(d.v_ferse, 0.2280913, 1e-7);
    EXPECT_NEAR(d.v_grenz, 1.683063e-2, 1e-8);
    EXPECT_NEAR(d.v_ferse_grenz, 0.1009838, 1e-7);
    EXPECT_NEAR(d.a, 7.324800, 1e-6);
    EXPECT_EQ(d.a_grenz, 0.7);
    EXPECT_EQ(d.n40, 0.0);  // not computed without transverse stiffness, nothing stale
}

TEST(ApproximationPath, BoardStackPlateTwoWay)
{
    // h = 180 mm, E = 11000, EI_q/EI = 0.1, l = 5 m, B = 6 m, g = 2.0 kN/m^2:
    // EI = 11000 * 0.18^3 / 12 = 5.3460, EI_q = 0.5346 MNm^2/m, m = 203.874 kg/m^2;
    // r = (6/5) * 10^(1/4) = 2.13394, k2 = sqrt(1 + r^-4) = 1.023829, f = 10.41696 Hz;
    // w: orthotropic plate simply supported on four edges, load at the centre, Navier's double
    // series 4/(pi^4 l B) sum 1/(Dx (m/l)^4 + 2H (m/l)^2 (n/B)^2 + Dy (n/B)^4) over odd m, n
    // (Timoshenko & Woinowsky-Krieger, Theory of Plates and Shells, ch. 11), torsion 0 % here:
    // 0.202659 mm (801 x 801 terms; the width is the plate's, b_ef = B);
    // eq. 7.7: q40 = (40/f)^2 = 14.74476, n40 = r * (q40 - 1)^(1/4) = 4.108805;
    // eq. 7.6: v = 4 (0.6 n40 + 0.4) / (m B l + 200) = 1.814559e-3;
    // one span: k = 1; heel drop 950 r / (f m l B k) = 0.03181863; a = 56 / (B m l k zeta) = 0.915600.
    DECK61_DATA d;
    brettstapel(d, 180, 0.1, 6000, {5.0}, 2.0);
    rechnen(d);
    EXPECT_NEAR(d.erg_EI, 5.346, 1e-9);
    EXPECT_NEAR(d.erg_EI_q, 0.5346, 1e-9);
    EXPECT_NEAR(d.erg_r, 2.1339353, 1e-7);
    EXPECT_NEAR(d.erg_k_zweiachsig, 1.0238287, 1e-7);
    EXPECT_NEAR(d.f, 10.416964, 1e-6);
    EXPECT_NEAR(d.erg_b_ef, 6.0, 1e-12);
    EXPECT_NEAR(d.w, 0.202659, 1e-5 * 0.202659);
    EXPECT_NEAR(d.n40, 4.108805, 1e-6);
    EXPECT_NEAR(d.v, 1.8145590e-3, 1e-10);
    EXPECT_NEAR(d.v_ferse, 0.03181863, 1e-8);
    EXPECT_NEAR(d.a, 0.9156000, 1e-7);
}

TEST(ApproximationPath, CrossLaminatedPlate5x40)
{
    // Five 40 mm layers C24 (x y x y x), l = 5 m, B = 4 m, g = 2 kN/m^2.
    // x layers about the middle: I = 3 * 40^3/12 + 2 * 40 * 80^2 = 528000 mm^4/mm,
    // y layers: 2 * 40^3/12 + 2 * 40 * 40^2 = 138666.7 mm^4/mm;
    // EI = 11000 * 5.28e-4 = 5.808, EI_q = 1.525333 MNm^2/m.
    // Two-way: r = 0.8 * (5.808 / 1.525333)^(1/4) = 1.117520, k2 = 1.281084,
    // f = pi/(2*25) * sqrt(5.808e6 / 203.874) * k2 = 13.58596 Hz;
    // w: the plate simply supported on four edges, Navier's double series without torsion
    // (torsion 0 % here): 0.146697 mm (801 x 801 odd terms), over the plate's width b_ef = B.
    DECK61_DATA d;
    bsp_5x40(d, 4000, {5.0}, 2.0);
    rechnen(d);
    EXPECT_NEAR(d.erg_E, 11000, 1e-9);
    EXPECT_NEAR(d.erg_E_q, 11000, 1e-9);
    EXPECT_NEAR(d.erg_I, 528000, 1e-6);
    EXPECT_NEAR(d.erg_I_q, 138666.6667, 1e-3);
    EXPECT_NEAR(d.erg_EI, 5.808, 1e-9);
    EXPECT_NEAR(d.erg_EI_q, 1.5253333, 1e-7);
    EXPECT_NEAR(d.erg_r, 1.1175204, 1e-7);
    EXPECT_NEAR(d.erg_k_zweiachsig, 1.2810845, 1e-7);
    EXPECT_NEAR(d.f, 13.585963, 1e-6);
    EXPECT_NEAR(d.erg_b_ef, 4.0, 1e-12);
    EXPECT_NEAR(d.w, 0.146697, 1e-5 * 0.146697);

    // One way: the effective width b_F = 3.253957 m lies within B, w = w_l, no two-way factor:
    // f = pi/(2*25) * sqrt(5.808e6 / 203.874) = 10.60505 Hz.
    d.bsph_einachsig = 1;
    rechnen(d);
    EXPECT_NEAR(d.erg_b_ef, 3.2539574, 1e-7);
    EXPECT_NEAR(d.w, 0.1377940, 1e-7);
    EXPECT_EQ(d.erg_k_zweiachsig, 1.0);
    EXPECT_NEAR(d.f, 10.605049, 1e-6);
    // On a floor only 3 m wide the width is cut to B: w = 125 / (48 * 5.808 * 3).
    d.deckenbreite = 3000;
    rechnen(d);
    EXPECT_NEAR(d.erg_b_ef, 3.0, 1e-12);
    EXPECT_NEAR(d.w, 125 / (48 * 5.808 * 3.0), 1e-9);
}

TEST(ApproximationPath, ShearFlexibleStiffnessTakesTheLongestSpan)
{
    // Along the span the stiffness with shear deformation is that of the longest single span
    // (spans 2.0 and 3.0 m: 3 m), where the fundamental mode has its half-wave; it lies below the
    // rigid 5.808 MNm^2/m. Hand values against EN 1995-1-1 Annex B: bsp_mehrfeld_test.cpp.
    DECK61_DATA d;
    bsp_5x40(d, 4000, {2.0, 3.0}, 2.0);
    d.schubverf_x = 1;
    rechnen(d);
    EXPECT_NEAR(d.erg_EI, BSP_EI_eff(&d.matfrei_bsp, 0, 3000.0) / 1000.0, 1e-12);
    EXPECT_LT(d.erg_EI, 5.808);
    EXPECT_GT(d.erg_EI, 4.0);
}

// A catalogue plate whose outer boards lie glued in pairs: "BBS 2 125 280/5s" (x20 x60 y40 x40 y40
// x60 x20, E 12000, G 690, G_R 50 N/mm2), one way, one span of 5 m, g = 2 kN/m2, with shear
// deformation along the span. Each glued pair bends as one 80 mm board (gamma method by hand, see
// bsp_steifigkeit_test.cpp): EI = 1083.450 + 0.748419 * 19200 = 15453.1 kNm2/m;
// f = pi/(2 * 25) * sqrt(15.4531e6 / 203.874) = 17.298 Hz (single boards gave 18.031).
TEST(ApproximationPath, GluedBoardPairsBendAsOne)
{
    DECK61_DATA d;
    bsp_5x40(d, 4000, {5.0}, 2.0);
    d.matfrei = 0;
    d.bsp_hersteller = 22;
    d.bsp_typ = 15;
    d.bsph_einachsig = 1;
    d.schubverf_x = 1;
    ASSERT_STREQ(BSP_Typ_Name(22, 15), "BBS 2 125 280/5s");
    rechnen(d);
    EXPECT_NEAR(d.erg_EI, 15.4531, 1e-4);
    EXPECT_NEAR(d.f, 17.298, 1e-3);
}

// One C24 board of 100 mm (a free build-up, or what a fire leaves of a product) over 4 m with
// shear deformation: a Timoshenko beam, EI = 11000 * 0.1^3/12 = 916.667 kNm2/m, kappa G A =
// 5/6 * 690 * 100 = 57500 kN/m, EI_eff = 916.667/(1 + pi^2 * 916.667/(57500 * 16)) = 907.740;
// g = 2 kN/m2, m = 2 * 100/0.981 = 203.874 kg/m2: f = pi/(2 * 16) * sqrt(907740/203.874) =
// 6.5509 Hz (before: the stiffness 0 and f NaN). The board has nothing across to spread a point
// load (EI_q = 0): without a screed acting across the floor is refused with a message (before: w
// NaN); with 50 mm of screed (E 25000) across it is calculated, EI_q = 25e6 * 0.05^3/12 = 260.4,
// EI = 907.740 + 260.4 = 1168.157 kNm2/m, f = pi/32 * sqrt(1168157/203.874) = 7.4314 Hz (the
// screed's weight left out, one way: no two-way factor).
TEST(ApproximationPath, OneBoardIsATimoshenkoBeam)
{
    DECK61_DATA d;
    bsp_5x40(d, 4000, {4.0}, 2.0);
    d.matfrei_bsp.anzahl = 1;
    d.matfrei_bsp.schicht[0].dicke = 100;
    BSP_Typ_Berechnen(&d.matfrei_bsp);
    d.bsph_einachsig = 1;
    d.schubverf_x = 1;
    Formularwerte form = Formularwerte_aus_Daten(d);
    const QString grund = cal_frequenz(d, form);
    EXPECT_TRUE(grund.contains(QStringLiteral("die Platte hat quer zur Spannrichtung keine Steifigkeit")))
        << grund.toStdString();
    EXPECT_EQ(d.f, 0.0);
    EXPECT_TRUE(std::isnan(d.w));
    floor_fixtures::estrich_quer(d);
    d.estrich_g_cm = 0.0;  // the screed's weight left out: the mass stays that of g = 2 kN/m2
    form = Formularwerte_aus_Daten(d);
    EXPECT_TRUE(cal_frequenz(d, form).isEmpty());
    EXPECT_NEAR(d.erg_EI, 0.907740 + 25000 * 0.05 * 0.05 * 0.05 / 12, 1e-6);
    EXPECT_NEAR(d.erg_EI_q, 25000 * 0.05 * 0.05 * 0.05 / 12, 1e-9);
    EXPECT_NEAR(d.f, 7.4314, 1e-4);
    EXPECT_TRUE(std::isfinite(d.w) && d.w > 0) << d.w;
}

// A two-way board stack whose ratio across is 0 spreads no point load: both roads refuse it with
// the message that names the direction (before: the approximation NaN without a word, the plate
// model a number); with a screed acting across it is calculated. One-way it keeps its frequency and
// shows its deflection as "-", as a one-way plate without stiffness across does.
TEST(Driver, BoardStackWithoutStiffnessAcrossIsRefusedOnBothRoads)
{
    for (int methode : {0, 1}) {
        SCOPED_TRACE(methode);
        DECK61_DATA d;
        floor_fixtures::brettstapel<1>(d, 67, 0.0, 1000, {5.0}, 0.6);
        d.cal_methode = methode;
        d.bsth_einachsig = 0;
        Formularwerte form = Formularwerte_aus_Daten(d);
        const QString grund = cal_frequenz(d, form);
        EXPECT_TRUE(grund.contains(QStringLiteral("Brettstapel: die Platte hat quer zur Spannrichtung keine Steifigkeit")))
            << grund.toStdString();
        EXPECT_EQ(d.f, 0.0);
        floor_fixtures::estrich_quer(d);
        form = Formularwerte_aus_Daten(d);
        EXPECT_TRUE(cal_frequenz(d, form).isEmpty());
        EXPECT_TRUE(std::isfinite(d.w) && d.w > 0) << d.w;
        d.estrich = 0;
        d.bsth_einachsig = 1;
        form = Formularwerte_aus_Daten(d);
        EXPECT_TRUE(cal_frequenz(d, form).isEmpty());
        EXPECT_GT(d.f, 0.0);
    }
}

// The refusal of a two-way board stack without a ratio across names only what works on its road:
// on the plate model given stiffnesses are not used for a two-way plate, ticked or not, so there it
// names a ratio above 0, a screed across, one-way or the approximation (before: "... oder die
// Steifigkeiten direkt vorgeben", which then refused the floor again); on the approximation given
// stiffnesses are taken, and the floor with them is calculated.
TEST(Driver, BoardStackRefusalNamesWhatWorksOnItsRoad)
{
    const QString vorgeben = QStringLiteral("oder die Steifigkeiten direkt vorgeben.");
    const QString wege = QString::fromUtf8(
        "Bitte das Steifigkeitsverhältnis quer größer als 0 angeben, einen quer mittragenden Estrich angeben, die "
        "Platte einachsig spannen oder das Näherungsverfahren wählen");
    const struct {
        int methode, direkt;
        bool verweigert, nennt_vorgabe;
    } faelle[] = {{0, 1, true, false}, {0, 0, true, false}, {1, 0, true, true}, {1, 1, false, false}};
    for (const auto &c : faelle) {
        SCOPED_TRACE(testing::Message() << "method " << c.methode << " given " << c.direkt);
        DECK61_DATA d;
        floor_fixtures::brettstapel<1>(d, 140, 0.0, 5000, {4.5}, 1.0);
        d.cal_methode = c.methode;
        d.bsth_einachsig = 0;
        d.EI_direkt = c.direkt;
        d.EI_l_direkt = 2.0;
        d.EI_q_direkt = 0.5;
        Formularwerte form = Formularwerte_aus_Daten(d);
        const QString grund = cal_frequenz(d, form);
        EXPECT_EQ(!grund.isEmpty(), c.verweigert) << grund.toStdString();
        if (!c.verweigert) {
            EXPECT_GT(d.f, 0.0);
            continue;
        }
        EXPECT_EQ(grund.contains(vorgeben), c.nennt_vorgabe) << grund.toStdString();
        EXPECT_EQ(grund.contains(wege), !c.nennt_vorgabe) << grund.toStdString();
    }
}

// The same for a cross-laminated plate of layers along only (three of 40 mm, no torsion taken),
// two-way: on the plate model its refusal names a screed across, one-way or the approximation,
// not given stiffnesses; on the approximation it keeps naming them.
TEST(Driver, CrossLaminatedRefusalNamesWhatWorksOnItsRoad)
{
    for (int methode : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "method " << methode);
        DECK61_DATA d;
        floor_fixtures::bsp_5x40<1>(d, 4000, {5.0}, 2.0);
        d.matfrei_bsp.anzahl = 3;
        for (int i = 0; i < 3; ++i)
            d.matfrei_bsp.schicht[i].richtung = 0;
        BSP_Typ_Berechnen(&d.matfrei_bsp);
        d.cal_methode = methode;
        d.bsph_einachsig = 0;
        d.drillsteifigkeit = 0;
        Formularwerte form = Formularwerte_aus_Daten(d);
        const QString grund = cal_frequenz(d, form);
        ASSERT_TRUE(grund.contains(QStringLiteral("zur Spannrichtung keine Steifigkeit"))) << grund.toStdString();
        EXPECT_EQ(grund.contains(QStringLiteral("oder die Steifigkeiten direkt vorgeben.")), methode == 1)
            << grund.toStdString();
        EXPECT_EQ(grund.contains(QString::fromUtf8("einen quer mittragenden Estrich angeben, die Platte einachsig "
                                                   "spannen oder das Näherungsverfahren wählen")),
                  methode == 0)
            << grund.toStdString();
    }
}

// A build-up with a layer of no thickness (40/0/40 from a file or a template) has no section
// there: the calculation refuses it and names the layer, it never shows NaN.
TEST(Driver, LayerOfNoThicknessIsRefused)
{
    DECK61_DATA d;
    bsp_5x40(d, 4000, {5.0}, 2.0);
    d.matfrei_bsp.anzahl = 3;
    d.matfrei_bsp.schicht[1].dicke = 0;
    BSP_Typ_Berechnen(&d.matfrei_bsp);
    Formularwerte form = Formularwerte_aus_Daten(d);
    const QString grund = cal_frequenz(d, form);
    EXPECT_TRUE(grund.contains(QStringLiteral("Brettsperrholz: Lage 2 hat die Dicke t = 0 mm"))) << grund.toStdString();
    EXPECT_EQ(d.f, 0.0);
    d.matfrei_bsp.schicht[1].dicke = 40;
    BSP_Typ_Berechnen(&d.matfrei_bsp);
    form = Formularwerte_aus_Daten(d);
    EXPECT_TRUE(cal_frequenz(d, form).isEmpty());
    EXPECT_GT(d.f, 0.0);
}

TEST(ApproximationPath, BeamStiffnessDirectionSameForFrequencyAndVelocity)
{
    // LVL joists (edgewise, E0,mean 14000 N/mm^2; the table has no value for direction 0)
    // 75 x 300 at 600 mm, l = 5 m, B = 6 m, screed 50 mm E 26000 acting as a plate,
    // g = 2.5 kN/m^2: EI = 14000 * 0.075 * 0.3^3 / 12 / 0.6 + 26000 * 0.05^3/12 = 4.208333,
    // EI_q = 0.2708333, m = 254.842, f = 8.074199 Hz; w: beams crossed by the screed without
    // torsion, long edges free, each sine term along the span a free beam across on an elastic
    // foundation (Hetenyi 1946, centre load): w = 0.2921590 mm, b_ef = l^3/(48 EI w) = 2.118066 m;
    // eq. 7.7 q40 = 24.54263,
    // n40 = (23.54263 * 1.2^4 * EI/EI_q)^(1/4) = 5.248038, eq. 7.6 v = 1.809410e-3.
    ASSERT_EQ(E0(MAT_STEICO_LVL, 0, BR_HOCHKANT), 14000.0);
    DECK61_DATA d;
    balkenlage(d, 0, 75, 300, 600, 6000, {5.0}, 0);
    d.holzart = MAT_STEICO_LVL;
    d.balkenrichtung = BR_HOCHKANT;
    d.estrich = 1;
    d.plattenwirkung = 1;
    d.estrich_d = 50;
    d.estrich_E = 26000;
    d.estrich_g_cm = 0.5;  // 50 mm: 2.5 kN/m^2
    rechnen(d);
    EXPECT_NEAR(d.erg_m, 254.84200, 1e-5);
    EXPECT_NEAR(d.erg_EI, 4.2083333, 1e-7);
    EXPECT_NEAR(d.erg_EI_q, 0.2708333, 1e-7);
    EXPECT_NEAR(d.erg_I_estrich, 0.05 * 0.05 * 0.05 / 12 * 1e12, 1e-3);
    EXPECT_NEAR(d.f, 8.074199, 1e-6);
    EXPECT_NEAR(d.erg_b_ef, 2.118066, 1e-6);
    EXPECT_NEAR(d.w, 0.2921590, 1e-6);
    EXPECT_NEAR(d.n40, 5.248038, 1e-6);
    EXPECT_NEAR(d.v, 1.8094100e-3, 1e-10);
}

TEST(ApproximationPath, ScreedSelfWeightIsRefreshed)
{
    // The screed weight field follows thickness x weight per cm / 10 and enters the sum only
    // while the screed is switched on.
    DECK61_DATA d;
    balkenlage(d, 5, 100, 240, 625, 5000, {4.0}, 1.0);
    d.estrich_d = 40;
    d.estrich_g_cm = 0.22;
    Formularwerte form = Formularwerte_aus_Daten(d);
    form.estrich_g = 99;  // stale form value
    form.summe_g = 99;
    cal_frequenz(d, form);
    EXPECT_NEAR(form.estrich_g, 0.88, 1e-12);
    EXPECT_NEAR(form.summe_g, 1.0, 1e-12);
    d.estrich = 1;
    form = Formularwerte_aus_Daten(d);
    cal_frequenz(d, form);
    EXPECT_NEAR(form.summe_g, 1.88, 1e-12);
    EXPECT_NEAR(d.erg_m, 188.0 / 0.981, 1e-9);
}

// Given stiffnesses without one across make a plate carry one way, with one across they act as
// the plate across; the calculation reads both from them and leaves the user's flags as entered.
TEST(ApproximationPath, DirectStiffnessInputImpliesFlagsWithoutSettingThem)
{
    DECK61_DATA d;
    brettstapel(d, 180, 0.1, 6000, {5.0}, 2.0);
    d.EI_direkt = 1;
    d.EI_l_direkt = 3.0;
    d.EI_q_direkt = 0;
    rechnen(d);
    EXPECT_EQ(d.erg_EI, 3.0);
    EXPECT_TRUE(Platte_einachsig(d));
    EXPECT_EQ(d.bsph_einachsig, 0);
    EXPECT_EQ(d.bsth_einachsig, 0);
    EXPECT_EQ(d.plattenwirkung, 0);
    // One way without stiffness across: the load stands on a strip of no width, the deflection
    // is unbounded and cannot pass (it was the isotropic plate's min(B, l/1.1)).
    EXPECT_EQ(d.erg_b_ef, 0.0);
    EXPECT_TRUE(std::isnan(d.w));

    balkenlage(d, 5, 100, 240, 625, 5000, {4.0}, 1.5);
    d.EI_direkt = 1;
    d.EI_l_direkt = 2.0;
    d.EI_q_direkt = 0.2;
    rechnen(d);
    EXPECT_TRUE(Plattenwirkung_quer(d));
    EXPECT_EQ(d.plattenwirkung, 0);
    EXPECT_EQ(d.bsph_einachsig, 0);
    EXPECT_EQ(d.bsth_einachsig, 0);
    // Beams crossed by 0.2 MNm^2/m without torsion, free long edges (Hetenyi 1946 per sine
    // term): w = 0.3563629 mm, b_ef = 64 / (48 * 2 * w) = 1.870752 m > e.
    EXPECT_NEAR(d.w, 0.3563629, 1e-6);
    EXPECT_NEAR(d.erg_b_ef, 1.870752, 1e-6);
}

TEST(ApproximationPath, ContinuityAndSpanRatio)
{
    // Two spans 4.00 and 4.05 m over a rigid support: k_f from 4.00/4.05, governing span 4.05;
    // the acceleration takes the modal-mass ratio of the two-span beam, 1.89917 by the reviewers'
    // beam elements (1.89901 by the exact mode of kriterien_test's own model), just below the 2.0 of
    // equal spans.
    DECK61_DATA d;
    balkenlage(d, 5, 100, 240, 625, 5000, {4.0, 4.05}, 1.5);
    rechnen(d);
    EXPECT_NEAR(d.erg_k_f, k_f_Durchlauf(4.0, 4.05), 1e-15);
    // The walker's forced response with every mode (zeta 0.01) lies a hair below: the tests'
    // strip model with all its modes.
    streifen::Streifenmodell zwei;
    zwei.felder = {4.0, 4.05};
    zwei.B = 5.0;
    zwei.Dx = 2027.52;
    zwei.mu = 0.15 / 0.981;
    zwei.linien = {streifen::Linie{}};
    zwei.je_feld = 24;
    EXPECT_NEAR(d.k_beschl / zwei.zwangsschwingung(0.01).k, 1.0, 3e-5);
    EXPECT_NEAR(d.k_beschl, 1.89917, 1e-3);
    EXPECT_LT(d.k_beschl, 1.89917);
    const double EI = 2.02752, m = 1.5 * 100 / 0.981;
    EXPECT_NEAR(d.f, PI / (2 * 4.05 * 4.05) * std::sqrt(EI * 1e6 / m) * k_f_Durchlauf(4.0, 4.05), 1e-9);
    EXPECT_NEAR(d.w, 4.05 * 4.05 * 4.05 / (48 * EI * 0.625), 1e-9);
    EXPECT_NEAR(d.gesamtlaenge, 8.05, 1e-12);
    // 3 m and 5 m: x = 0.6, the published point k = 1.0 within 0.65 % (the first mode 0.6 % below
    // it, the forced response 5e-5 below that); three spans 3, 4, 5 m take their own strip's forced
    // response, the tests' strip model with all its modes (not the 1.0 of the ratio 0.6), never
    // above its first mode's modal-mass ratio.
    balkenlage(d, 5, 100, 240, 625, 5000, {3.0, 5.0}, 1.5);
    rechnen(d);
    EXPECT_NEAR(d.k_beschl, 1.0, 0.0065);
    balkenlage(d, 5, 100, 240, 625, 5000, {3.0, 4.0, 5.0}, 1.5);
    rechnen(d);
    streifen::Streifenmodell drei;
    drei.felder = {3.0, 4.0, 5.0};
    drei.B = 5.0;
    drei.Dx = 2027.52;
    drei.mu = 0.15;
    drei.linien = {streifen::Linie{}, streifen::Linie{}};
    drei.je_feld = 24;
    EXPECT_NEAR(d.k_beschl / drei.zwangsschwingung(0.01).k, 1.0, 3e-5);
    EXPECT_LE(d.k_beschl, drei.modalmassen_verhaeltnis(1));
    // k_f: cut into 3 | 4 + 5, the two-span piece of the longest span governs (k_f(0.8)).
    EXPECT_NEAR(d.erg_k_f, k_f_Durchlauf(4.0, 5.0), 1e-15);
}

// Two spans over a yielding line, hand-checked inputs of the floor strip. Floor: C24 100/240 at
// 625 mm, two spans of 4 m, B = 5 m, g = 1.962 kN/m^2 (m = 200 kg/m^2): EI = 2.02752 MNm^2/m,
// w_floor = 1.0521886 mm. The line in the strip of the first half-wave across: a girder as the
// spring EI_g (pi / B)^4 with its own mass per metre, a bedding as its k with its mass. The
// frequency is the tests' strip model's (streifenmodell.h) on these hand inputs.
struct Kopplungsfall {
    const char *name;
    int typ;
    double m_linie, EI_r, feder, w;
};

class GirderCoupling : public testing::TestWithParam<Kopplungsfall> {};

TEST_P(GirderCoupling, AgainstHandCalculation)
{
    const Kopplungsfall &c = GetParam();
    DECK61_DATA d;
    balkenlage(d, 5, 100, 240, 625, 5000, {4.0, 4.0}, 1.962);
    Auflager &a = d.auflager[0];
    a.typ = c.typ;
    a.A_stahl = 112.5;  // HE 300 A as published, the hand values' section
    a.I_stahl = 18260;
    a.e = 210;  // the girders of the hand values act with the floor (a new record: e = 0)
    a.e_stahl = 50;
    a.federsteifigkeit = 1000;
    a.masse_bettung = 50;
    streifen::Streifenmodell ref;
    ref.felder = {4.0, 4.0};
    ref.B = 5.0;
    ref.Dx = 2027.52;
    ref.mu = 0.2;
    ref.linien = {streifen::nachgiebig(c.EI_r, c.typ == 4 ? 1000.0 : 0.0, c.m_linie)};
    // A yielding line is never stiffer than a rigid one: on equal spans the rigid line's published
    // factor k_f(1) = 0.999285 lies 0.07 % below the strip's antisymmetric mode, which a stiff
    // girder reaches (f = pi / (2 * 4^2) * sqrt(2027520 / 200) * 0.999285 = 9.8837 Hz).
    const double f_starr = PI / (2 * 16) * std::sqrt(2027520.0 / 200.0) * 0.999285;
    const double f_ref = std::min(ref.frequenz(1), f_starr);
    for (int lauf = 0; lauf < 2; ++lauf) {  // a second run gives the same: no input grows
        rechnen(d);
        EXPECT_NEAR(a.m_r, c.m_linie, 1e-9);
        EXPECT_NEAR(a.EI_r, c.EI_r, 1e-6);
        EXPECT_NEAR(a.feder_r, c.feder, 1e-4);
        EXPECT_NEAR(d.f / f_ref, 1.0, 1e-5);
        EXPECT_NEAR(d.w, c.w, 1e-7);
    }
    EXPECT_EQ(a.I_stahl, 18260.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GirderCoupling,
    testing::Values(
        // HE 300 A (A 112.5 cm^2, I 18260 cm^4 as published) with e = 50 mm: I = 18260 + 5^2 *
        // 112.5 = 21072.5 cm^4, EI = 2.1e8 kN/m^2 * 2.10725e-4 m^4 = 44252.25 kNm^2, spring
        // 44252.25 (pi / 5)^4 = 6896.9143 kN/m^2; 7.85 * 0.01125 = 0.0883125 t/m;
        // w = w_floor + 0.5 * 1000 * 5^3 / (48 * 44252.25) = 1.0816127 mm.
        Kopplungsfall{"steel", 2, 0.0883125, 44252.25, 6896.9143, 1.0816127},
        // C24 200 x 400, e = 210 mm: I = 106666.7 + 21^2 * 800 = 459466.7 cm^4, EI = 1.1e7 *
        // 4.594667e-3 = 50541.33 kNm^2, spring 7877.0965 kN/m^2; 0.42 * 0.08 = 0.0336 t/m (the
        // mean density, EN 338:2016 Table 1: 420 kg/m^3); w = 1.0521886 + 0.5 * 0.0515255
        // = 1.0779513 mm.
        Kopplungsfall{"timber", 1, 0.0336, 50541.333333, 7877.0965, 1.0779513},
        // Given stiffness with the defaults E 210000, I 150000 cm^4, A 200 cm^2, rho 1 t/m^3:
        // EI = 2.1e8 * 1.5e-3 = 315000 kNm^2, spring 49094.1819 kN/m^2, 0.02 t/m,
        // w = 1.0521886 + 0.5 * 1000 * 125 / (48 * 315000) = 1.0563222 mm.
        Kopplungsfall{"free", 3, 0.02, 315000, 49094.1819, 1.0563222},
        // Bedding k = 1000 kN/m^2 with 50 kg/m. Without stiffness across the loaded beam alone
        // rests on the bedding, over its spacing: spring k e, w = 1.0521886 + 0.5 * 1000/(0.625 *
        // 1000) = 1.8521886 (over the floor width B it was 1.1521886).
        Kopplungsfall{"bedding", 4, 0.05, 0, 1000, 1.8521886}),
    [](const testing::TestParamInfo<Kopplungsfall> &i) { return std::string(i.param.name); });

// C24 100/240 at 625 mm without stiffness across, 4 + 4 m on a bedding: one beam carries, the
// bedding under its spacing, w = l^3 / (48 EI e) + 0.5 * 1 kN / (e k) with EI e = 11000 N/mm^2 *
// 100 * 240^3 / 12 mm^4 = 1267.2 kNm^2, the first term 1.0521886 mm. Continuous over the line the
// floor never deflects more than the same floor free at it, one beam over L = 8 m:
// L^3 / (48 EI e) = 8.4176 mm (the simply supported beam under a point load at mid-span), to
// which w tends as the bedding softens (it grew as 1 / k: 801 mm at 1 kN/m^2). Hinged at the line
// (no continuity) the spans have no such bound.
TEST(ApproximationPath, ContinuousFloorOverASofteningLineTendsToTheFloorFreeAtIt)
{
    const double EI_balken = 11000.0 * 100 * 240 * 240 * 240 / 12 / 1e9;  // kNm^2
    const double w_feld = 1000.0 * 64 / (48 * EI_balken);                 // mm under 1 kN
    const double w_frei = 1000.0 * 512 / (48 * EI_balken);
    ASSERT_NEAR(w_feld, 1.0521886, 1e-6);
    for (int durchlauf : {1, 0}) {
        double w_vorher = 0;
        for (double k : {1e5, 1e4, 1e3, 300.0, 100.0, 10.0, 1.0}) {
            SCOPED_TRACE(testing::Message() << "continuity " << durchlauf << ", bedding " << k << " kN/m^2");
            DECK61_DATA d;
            balkenlage(d, 5, 100, 240, 625, 5000, {4.0, 4.0}, 1.5);
            d.durchlaufwirkung = durchlauf;
            d.auflager[0].typ = 4;
            d.auflager[0].federsteifigkeit = k;
            rechnen(d);
            const double w_linie = w_feld + 0.5 * 1000.0 / (0.625 * k);
            const double erwartet = durchlauf ? std::min(w_linie, w_frei) : w_linie;
            EXPECT_NEAR(d.w, erwartet, 1e-6 * erwartet);
            EXPECT_GE(d.w, w_vorher);  // a softer line never stiffens the floor
            w_vorher = d.w;
        }
        if (durchlauf) {
            EXPECT_NEAR(w_vorher, w_frei, 1e-6 * w_frei);
        }
    }
}

TEST(ApproximationPath, CouplingOnlyForTwoSpansOverAFlexibleFirstSupport)
{
    const double EI = 2.02752, m = 200.0;
    DECK61_DATA d;
    // Two spans, rigid first support: the continuous floor alone.
    balkenlage(d, 5, 100, 240, 625, 5000, {4.0, 4.0}, 1.962);
    rechnen(d);
    EXPECT_NEAR(d.f, PI / 32 * std::sqrt(EI * 1e6 / m) * k_f_Durchlauf(4, 4), 1e-9);
    EXPECT_EQ(d.auflager[0].feder_r, 0.0);
    // Three spans with girders on both supports: no coupling exists for them, and the floor on
    // rigid lines is not what stands there, so nothing is calculated (f = 0).
    balkenlage(d, 5, 100, 240, 625, 5000, {4.0, 4.0, 4.0}, 1.962);
    d.auflager[0].typ = d.auflager[1].typ = 2;
    rechnen(d);
    EXPECT_EQ(d.f, 0.0);
    EXPECT_EQ(d.auflager[0].feder_r, 0.0);
    // Two spans but no support record: counts as rigid, no crash.
    balkenlage(d, 5, 100, 240, 625, 5000, {4.0, 4.0}, 1.962);
    d.auflager.clear();
    rechnen(d);
    EXPECT_NEAR(d.f, PI / 32 * std::sqrt(EI * 1e6 / m) * k_f_Durchlauf(4, 4), 1e-9);
    // A span count that disagrees with the vector is ignored: the vector counts.
    balkenlage(d, 5, 100, 240, 625, 5000, {4.0}, 1.962);
    d.anzahl_felder = 2;
    d.auflager.resize(1);
    d.auflager[0].typ = 2;
    rechnen(d);
    EXPECT_NEAR(d.f, PI / 32 * std::sqrt(EI * 1e6 / m), 1e-9);
}

TEST(FurtherCriteria, AboveFortyHertz)
{
    // f = 50 Hz on the board-stack plate: velocity marker 999, no heel drop, limits and the
    // acceleration still computed.
    DECK61_DATA d;
    brettstapel(d, 180, 0.1, 6000, {5.0}, 2.0);
    d.n40 = 7;
    d.v_ferse = 5;
    Formularwerte form = Formularwerte_aus_Daten(d);
    cal_besondere_Untersuchungen(d, form, 50.0);
    EXPECT_EQ(d.v, 999.0);
    EXPECT_EQ(d.v_ferse, 0.0);
    EXPECT_EQ(d.n40, 7.0);  // the count of the calling path stays
    EXPECT_NEAR(d.v_grenz, std::pow(100.0, 50 * 0.01 - 1), 1e-12);
    EXPECT_NEAR(d.v_ferse_grenz, 6 * std::pow(100.0, 50 * 0.01 - 1), 1e-12);
    EXPECT_NEAR(d.a, 0.9156000, 1e-7);
    EXPECT_EQ(d.a_grenz, 0.7);
}

TEST(FurtherCriteria, VelocityLimitFromFigureSevenTwo)
{
    // a = 1.0 -> b = 120; f = 10 Hz, zeta = 0.01: v_lim = 120^(-0.9) = 0.01345045.
    DECK61_DATA d;
    brettstapel(d, 180, 0.1, 6000, {5.0}, 2.0);
    d.a_Bild72 = 1.0;
    Formularwerte form = Formularwerte_aus_Daten(d);
    cal_besondere_Untersuchungen(d, form, 10.0);
    EXPECT_NEAR(d.v_grenz, 0.013450452, 1e-9);
    // a outside figure 7.2: b = -1, the limits are NaN and no velocity passes.
    d.a_Bild72 = 5.0;
    cal_besondere_Untersuchungen(d, form, 10.0);
    EXPECT_TRUE(std::isnan(d.v_grenz));
    EXPECT_FALSE(d.v <= d.v_grenz);
}

TEST(Driver, LimitsAndResearchMethod)
{
    DECK61_DATA d;
    brettstapel(d, 180, 0.1, 6000, {5.0}, 2.0);
    d.a_Bild72 = 1.7;
    rechnen(d);
    EXPECT_EQ(d.f_grenz, 8.0);
    EXPECT_EQ(d.a_Bild72, 1.7);  // the user's value survives
    const double w1 = d.w;
    EXPECT_NEAR(w1, 0.202659, 1e-5 * 0.202659);

    const struct {
        int nutzung;
        double f_grenz, a;
    } faelle[] = {{0, 8.0, 0.5}, {1, 6.0, 1.0}};
    for (auto c : faelle) {
        d.nachweis = 1;
        d.nutzung = c.nutzung;
        rechnen(d);
        EXPECT_EQ(d.f_grenz, c.f_grenz);
        EXPECT_EQ(Durchbiegung_Grenze(d), c.a);
        EXPECT_EQ(d.a_Bild72, 1.7);  // the user's value, not the method's limit, stays in the data
        EXPECT_NEAR(d.w, 2 * w1, 1e-12);  // criterion for 2 kN
        EXPECT_EQ(d.a_grenz, c.nutzung ? 0.10 : 0.05);  // the research method's own limits
        // The velocity limit follows the new a: b(1.0) = 120, b(0.5) = 150.
        EXPECT_NEAR(d.v_grenz, std::pow(c.nutzung ? 120.0 : 150.0, d.f * 0.01 - 1), 1e-12);
    }

    // Another method code runs no path: results stay, the research method still doubles.
    d.cal_methode = 5;
    d.nachweis = 1;
    d.w = 0.6;
    d.f = 12;
    rechnen(d);
    EXPECT_EQ(d.w, 1.2);
    EXPECT_EQ(d.f, 12.0);
    // Another verification method code changes no limit.
    d.nachweis = 4;
    d.f_grenz = 7;
    d.a_Bild72 = 2.5;
    rechnen(d);
    EXPECT_EQ(d.f_grenz, 7.0);
    EXPECT_EQ(d.a_Bild72, 2.5);
}

TEST(Driver, PlateModelPathRuns)
{
    // Two-way board-stack plate without torsion and Poisson effect (h = 180 mm, EI_q/EI = 0.1,
    // l = 5 m, B = 6 m, g = 2 kN/m^2): both paths give Navier's (1, 1) mode, f = 10.4170 Hz, with
    // the same mass g / 9.81.
    DECK61_DATA d;
    brettstapel(d, 180, 0.1, 6000, {5.0}, 2.0);
    d.cal_methode = 0;
    rechnen(d);
    EXPECT_NEAR(d.f, 10.4170, 5e-4);
    EXPECT_GT(d.w, 0.0);
    const double f_platte = d.f;
    d.cal_methode = 1;
    rechnen(d);
    EXPECT_NEAR(d.f, f_platte, 1e-9 * f_platte);
}

// Input that allows no result: every affected criterion is NaN (or infinite), so that it shows
// as not met; nothing crashes or hangs.
struct Fehleingabe {
    const char *name;
    void (*aufbau)(DECK61_DATA &);
};

class BadInput : public testing::TestWithParam<Fehleingabe> {};

TEST_P(BadInput, NoCriterionPasses)
{
    DECK61_DATA d;
    GetParam().aufbau(d);
    rechnen(d);
    EXPECT_FALSE(d.f >= d.f_grenz) << "f = " << d.f;
    EXPECT_FALSE(d.w <= d.a_Bild72) << "w = " << d.w;
    EXPECT_FALSE(d.v <= d.v_grenz) << "v = " << d.v << ", limit " << d.v_grenz;
    EXPECT_FALSE(d.a <= d.a_grenz) << "a = " << d.a;
    EXPECT_FALSE(d.w <= 0);
    EXPECT_FALSE(d.a <= 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    testing::Values(
        Fehleingabe{"NoSpans", [](DECK61_DATA &d) { balkenlage(d, 5, 100, 240, 625, 5000, {}, 1.5); }},
        Fehleingabe{"ZeroSpan", [](DECK61_DATA &d) { balkenlage(d, 5, 100, 240, 625, 5000, {0.0}, 1.5); }},
        Fehleingabe{"NegativeSpan",
                    [](DECK61_DATA &d) { balkenlage(d, 5, 100, 240, 625, 5000, {-4.0}, 1.5); }},
        Fehleingabe{"OneOfTwoSpansZero",
                    [](DECK61_DATA &d) {
                        balkenlage(d, 5, 100, 240, 625, 5000, {4.0, 0.0}, 1.5);
                        d.auflager[0].typ = 2;
                    }},
        Fehleingabe{"PlateZeroWidth", [](DECK61_DATA &d) { brettstapel(d, 180, 0.1, 0, {5.0}, 2.0); }},
        Fehleingabe{"PlateNegativeWidth",
                    [](DECK61_DATA &d) { brettstapel(d, 180, 0.1, -6000, {5.0}, 2.0); }},
        Fehleingabe{"UnknownGradeZeroStiffness",
                    [](DECK61_DATA &d) { balkenlage(d, 99, 100, 240, 625, 5000, {4.0}, 1.5); }},
        Fehleingabe{"ZeroSpacing", [](DECK61_DATA &d) { balkenlage(d, 5, 100, 240, 0, 5000, {4.0}, 1.5); }},
        Fehleingabe{"ZeroPlateDepth", [](DECK61_DATA &d) { brettstapel(d, 0, 0.1, 6000, {5.0}, 2.0); }},
        Fehleingabe{"NoMassNegativeStiffness",
                    [](DECK61_DATA &d) {
                        brettstapel(d, 180, 0.1, 6000, {5.0}, 0.0);
                        d.EI_direkt = 1;
                        d.EI_l_direkt = -3;
                        d.EI_q_direkt = 0.3;
                    }}),
    [](const testing::TestParamInfo<Fehleingabe> &i) { return std::string(i.param.name); });

// A floor without spans is refused before the calculation (it printed "0 Feld(er)" and a blank
// verdict without a reason): "not calculated" (f = 0) and no other result.
TEST(Driver, NoSpansAreRefused)
{
    DECK61_DATA d;
    balkenlage(d, 5, 100, 240, 625, 5000, {}, 1.5);
    rechnen(d);
    EXPECT_EQ(d.f, 0.0);
    EXPECT_TRUE(std::isnan(d.w));
    EXPECT_TRUE(std::isnan(d.v));
    EXPECT_TRUE(std::isnan(d.a));
}

// Inputs that cannot carry are refused before the calculation, with a message naming the support
// line and the value; no result of them passes a limit. Only the lines of the spans count.
TEST(Driver, RefusedInputsNameTheSupportLine)
{
    struct Fall {
        const char *name;
        void (*aufbau)(DECK61_DATA &);
        const char *teile[3];  // all in the message; none: accepted
    };
    const Fall faelle[] = {
        {"BeddingWithoutStiffness",  // a new "Bettung" row before its dialog was opened
         [](DECK61_DATA &d) {
             balkenlage(d, 5, 100, 240, 625, 5000, {4.0, 2.0}, 1.5);
             d.auflager[0].typ = 4;
         },
         {"Zwischenauflagerachse 1 (Bettung)", "Federsteifigkeit k = 0 kN/m²", nullptr}},
        {"BeddingNegative",
         [](DECK61_DATA &d) {
             balkenlage(d, 5, 100, 240, 625, 5000, {4.0, 2.0}, 1.5);
             d.auflager[0].typ = 4;
             d.auflager[0].federsteifigkeit = -5;
         },
         {"Federsteifigkeit k = -5 kN/m²", nullptr, nullptr}},
        {"SteelGirderZeroArea",
         [](DECK61_DATA &d) {
             balkenlage(d, 5, 100, 240, 625, 5000, {4.0, 4.0}, 1.5);
             d.auflager[0].typ = 2;
             d.auflager[0].A_stahl = 0;
         },
         {"(Unterzug/Stahl)", "Querschnittsfläche A = 0 cm²", nullptr}},
        {"FreeGirderInertiaFromAnOldFile",
         [](DECK61_DATA &d) {
             balkenlage(d, 5, 100, 240, 625, 5000, {4.0, 4.0}, 1.5);
             d.auflager[0].typ = 3;
             d.auflager[0].I_frei = std::nan("");
         },
         {"(Unterzug/Frei)", "Trägheitsmoment I = keine Zahl", nullptr}},
        {"TimberGirderZeroDepth",
         [](DECK61_DATA &d) {
             balkenlage(d, 5, 100, 240, 625, 5000, {4.0, 4.0}, 1.5);
             d.auflager[0].typ = 1;
             d.auflager[0].h = 0;
         },
         {"(Unterzug/Holz)", "Balkenhöhe h = 0 mm", nullptr}},
        {"SecondLine",  // the plate model reads every line
         [](DECK61_DATA &d) {
             floor_fixtures::brettstapel<0>(d, 180, 0.1, 6000, {4.0, 4.0, 4.0}, 2.0);
             d.auflager[1].typ = 4;
             d.auflager[1].masse_bettung = std::numeric_limits<double>::infinity();
             d.auflager[1].federsteifigkeit = 5000;
         },
         {"Zwischenauflagerachse 2 (Bettung)", "Masse = keine Zahl kg/m", nullptr}},
        {"NoLoad",
         [](DECK61_DATA &d) { balkenlage(d, 5, 100, 240, 625, 5000, {4.0}, 0.0); },
         {"Keine ständige Last", "Σ g = 0 kN/m²", "nichts nachgewiesen"}},
        // Spans before loads: a new position has neither, and is asked for its spans first.
        {"NoSpans",
         [](DECK61_DATA &d) { balkenlage(d, 5, 100, 240, 625, 5000, {}, 0.0); },
         {"Keine Feldlänge", "kein Feld", "Bitte die Feldlängen eingeben"}},
        {"NoSpansPlateModel",
         [](DECK61_DATA &d) { floor_fixtures::brettstapel<0>(d, 180, 0.1, 6000, {}, 2.0); },
         {"Keine Feldlänge", "nichts nachgewiesen", nullptr}},
        {"SecondSpanZero",  // before its support line, which would be checked next
         [](DECK61_DATA &d) {
             balkenlage(d, 5, 100, 240, 625, 5000, {4.0, 0.0}, 1.5);
             d.auflager[0].typ = 4;
         },
         {"Feld 2: Länge l = 0 m", "Bitte die Feldlängen korrigieren", nullptr}},
        {"SpanNegative",
         [](DECK61_DATA &d) { balkenlage(d, 5, 100, 240, 625, 5000, {-4.0}, 1.5); },
         {"Feld 1: Länge l = -4 m", nullptr, nullptr}},
        {"SpanNoNumber",
         [](DECK61_DATA &d) { balkenlage(d, 5, 100, 240, 625, 5000, {4.0, std::nan("")}, 1.5); },
         {"Feld 2: Länge l = keine Zahl m", nullptr, nullptr}},
        // Continuity: the smallest span the table takes (0.1 m) and a span far below anything
        // a user enters are calculated, however stiff; only a span of no length is refused.
        {"TinySpanCalculated",
         [](DECK61_DATA &d) { balkenlage(d, 5, 100, 240, 625, 5000, {1e-3}, 1.5); },
         {nullptr, nullptr, nullptr}},
        {"LineWithoutSpanIgnored",
         [](DECK61_DATA &d) {
             balkenlage(d, 5, 100, 240, 625, 5000, {4.0}, 1.5);
             d.auflager.resize(1);
             d.auflager[0].typ = 4;
         },
         {nullptr, nullptr, nullptr}},
        {"SoundBedding",
         [](DECK61_DATA &d) {
             balkenlage(d, 5, 100, 240, 625, 5000, {4.0, 2.0}, 1.5);
             d.auflager[0].typ = 4;
             d.auflager[0].federsteifigkeit = 1;
         },
         {nullptr, nullptr, nullptr}},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.name);
        DECK61_DATA d;
        c.aufbau(d);
        Formularwerte form = Formularwerte_aus_Daten(d);
        const QString grund = Rechnung_Pruefen(d, form);
        d.f = 12.3;  // an earlier calculation
        d.w = 0.5;
        const QString ergebnis = cal_frequenz(d, form);
        EXPECT_EQ(ergebnis, grund);
        if (!c.teile[0]) {
            EXPECT_TRUE(grund.isEmpty()) << grund.toStdString();
            EXPECT_TRUE(std::isfinite(d.f) && d.f > 0);
            continue;
        }
        for (const char *teil : c.teile) {
            if (teil) {
                EXPECT_TRUE(grund.contains(QString::fromUtf8(teil))) << grund.toStdString() << " / " << teil;
            }
        }
        EXPECT_EQ(d.f, 0.0);  // no calculation
        EXPECT_FALSE(d.w <= d.a_Bild72);
        EXPECT_FALSE(d.v <= d.v_grenz);
        EXPECT_FALSE(d.a <= d.a_grenz);
    }
}

// A new position has neither spans nor loads: one refusal names both, so that one answer makes
// the floor complete; with its spans entered only the loads remain, and a support line that
// cannot carry is named beside the missing loads.
TEST(Driver, EveryMissingInputIsNamedAtOnce)
{
    DECK61_DATA d;
    balkenlage(d, 5, 100, 240, 625, 5000, {}, 0.0);
    QString grund = Rechnung_Pruefen(d, Formularwerte_aus_Daten(d));
    EXPECT_TRUE(grund.contains(QStringLiteral("Bitte die Feldlängen eingeben"))) << grund.toStdString();
    EXPECT_TRUE(grund.contains(QStringLiteral("Bitte die Einwirkungen eingeben"))) << grund.toStdString();
    d.felder = {4.0};
    grund = Rechnung_Pruefen(d, Formularwerte_aus_Daten(d));
    EXPECT_FALSE(grund.contains(QStringLiteral("Feldlänge"))) << grund.toStdString();
    EXPECT_TRUE(grund.contains(QStringLiteral("Bitte die Einwirkungen eingeben"))) << grund.toStdString();
    d.felder = {4.0, 2.0};
    d.auflager.resize(1);
    d.auflager[0].typ = 4;
    grund = Rechnung_Pruefen(d, Formularwerte_aus_Daten(d));
    EXPECT_TRUE(grund.contains(QStringLiteral("Federsteifigkeit k = 0 kN/m²"))) << grund.toStdString();
    EXPECT_TRUE(grund.contains(QStringLiteral("Bitte die Einwirkungen eingeben"))) << grund.toStdString();
}

// The floor a checking engineer recomputed: C24 120/240 at 625 mm, B = 5 m, spans 4/4/4 m, 50 mm
// cement screed (E 25000 N/mm^2, 0.22 kN/m^2 per cm = 1.1 kN/m^2) acting across, load 1.4 kN/m^2
// plus the screed = 2.5 kN/m^2. Every support line of type typ; a girder of given stiffness is
// E 210000 N/mm^2, A 50 cm^2, I 2000 cm^4, a bedding k = 5000 kN/m^2.
void vier_meter_felder(DECK61_DATA &d, int methode, int typ, int felder)
{
    floor_fixtures::balkenlage<1>(d, 5, 120, 240, 625, 5000, {}, 1.4);
    d.felder.fill(4.0, felder);
    d.auflager.resize(felder - 1);
    d.cal_methode = methode;
    d.estrich = 1;
    d.plattenwirkung = 1;
    d.estrich_d = 50;
    d.estrich_E = 25000;
    d.estrich_g_cm = 0.22;
    for (Auflager &a : d.auflager) {
        a.typ = typ;
        a.E_frei = 210000;
        a.A_frei = 50;
        a.I_frei = 2000;
        a.federsteifigkeit = 5000;
    }
}

// The same floor on rigid lines after EN 1995-1-1 (7.5), by hand:
// EI = 11000 * 0.12 * 0.24^3 / 12 / 0.625 + 25000 * 0.05^3 / 12 = 2.433024 + 0.2604167
//    = 2.6934407 MNm^2/m, m = 2.5 * 100 / 0.981 = 254.8420 kg/m^2,
// f = pi / (2 * 4^2) * sqrt(2.6934407e6 / 254.8420) = 10.09295 Hz. Equal spans vibrate in the
// one-span half-wave, so continuity changes nothing; the continuity fit of the approximation
// gives 0.99929 there instead of 1, which the tolerance allows.
const double f_starr_4m = 10.09295;

// The approximation has no girder coupling for three or more spans: a floor with a flexible line
// is refused, naming every such line and pointing to the plate model; the rigid-support frequency
// (10.086 Hz, "erfüllt", for girders that give 4.25 to 4.51 Hz) is never produced.
TEST(Driver, ApproximationRefusesFlexibleLinesOfThreeOrMoreSpans)
{
    const char *namen[] = {"", "Unterzug/Holz", "Unterzug/Stahl", "Unterzug/Frei", "Bettung"};
    for (int typ = 1; typ <= 4; ++typ) {
        for (int felder : {3, 4}) {
            SCOPED_TRACE(std::string(namen[typ]) + ", " + std::to_string(felder) + " spans");
            DECK61_DATA d;
            vier_meter_felder(d, 1, typ, felder);
            d.f = 12.3;  // an earlier calculation
            Formularwerte form = Formularwerte_aus_Daten(d);
            const QString grund = cal_frequenz(d, form);
            for (int i = 1; i < felder; ++i) {
                const QString achse = QStringLiteral("Zwischenauflagerachse %1 (%2)").arg(i).arg(QString::fromUtf8(namen[typ]));
                EXPECT_TRUE(grund.contains(achse)) << grund.toStdString();
            }
            // The choice as the form names it: method "numerische Lösung", not "Näherungsverfahren".
            EXPECT_TRUE(grund.contains(QString::fromUtf8("die „numerische Lösung“ wählen"))) << grund.toStdString();
            EXPECT_EQ(d.f, 0.0);
            EXPECT_FALSE(d.w <= d.a_Bild72);
            for (const Auflager &a : d.auflager)
                EXPECT_EQ(a.feder_r, 0.0);
        }
    }
    // Only the flexible line is named; a bedding without stiffness on a line that the
    // approximation never reads does not speak of its value, it is refused as flexible.
    DECK61_DATA d;
    vier_meter_felder(d, 1, 0, 3);
    d.auflager[1].typ = 4;
    d.auflager[1].federsteifigkeit = 0;
    Formularwerte form = Formularwerte_aus_Daten(d);
    QString grund = cal_frequenz(d, form);
    EXPECT_TRUE(grund.startsWith(QStringLiteral("Zwischenauflagerachse 2 (Bettung): nachgiebige Lagerung")))
        << grund.toStdString();
    EXPECT_FALSE(grund.contains(QStringLiteral("Zwischenauflagerachse 1")));
    EXPECT_FALSE(grund.contains(QStringLiteral("Federsteifigkeit")));
    // The plate model reads that line: there its value is what cannot carry.
    d.cal_methode = 0;
    grund = cal_frequenz(d, form);
    EXPECT_TRUE(grund.contains(QStringLiteral("Zwischenauflagerachse 2 (Bettung): Federsteifigkeit k = 0 kN/m²")))
        << grund.toStdString();
}

// What stays calculated: the approximation of three spans on rigid lines (EN 1995-1-1 (7.5) by
// hand), also after a refusal of the same floor with girders; two spans over a girder are solved
// as the floor strip on it; the plate model takes the girders, and girders that give way never raise its
// frequency above that of rigid lines.
TEST(Driver, ThreeSpansOnRigidLinesAndThePlateModelStillCalculate)
{
    DECK61_DATA d;
    vier_meter_felder(d, 1, 0, 3);
    Formularwerte form = Formularwerte_aus_Daten(d);
    ASSERT_NEAR(form.summe_g, 2.5, 1e-12);
    ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
    EXPECT_NEAR(d.f, f_starr_4m, 1e-3 * f_starr_4m);
    const double f_frisch = d.f;

    // Invariance: the same floor over two spans, and the refused floor set back to rigid lines.
    DECK61_DATA zwei;
    vier_meter_felder(zwei, 1, 0, 2);
    form = Formularwerte_aus_Daten(zwei);
    ASSERT_TRUE(cal_frequenz(zwei, form).isEmpty());
    EXPECT_EQ(zwei.f, f_frisch);
    DECK61_DATA wieder;
    vier_meter_felder(wieder, 1, 3, 3);
    form = Formularwerte_aus_Daten(wieder);
    ASSERT_FALSE(cal_frequenz(wieder, form).isEmpty());
    for (Auflager &a : wieder.auflager)
        a.typ = 0;
    ASSERT_TRUE(cal_frequenz(wieder, form).isEmpty());
    EXPECT_EQ(wieder.f, f_frisch);

    // Two spans over the girder: the floor strip on the girder runs and lowers the frequency.
    vier_meter_felder(zwei, 1, 3, 2);
    form = Formularwerte_aus_Daten(zwei);
    ASSERT_TRUE(cal_frequenz(zwei, form).isEmpty());
    EXPECT_GT(zwei.auflager[0].feder_r, 0.0);
    EXPECT_LT(zwei.f, f_frisch);

    // The plate model of the three-span floor: girders that give way lower the frequency
    // (Rayleigh: less stiffness and more mass never raise the first eigenfrequency).
    DECK61_DATA platte_starr, platte_unterzug;
    vier_meter_felder(platte_starr, 0, 0, 3);
    vier_meter_felder(platte_unterzug, 0, 3, 3);
    form = Formularwerte_aus_Daten(platte_starr);
    ASSERT_TRUE(cal_frequenz(platte_starr, form).isEmpty());
    form = Formularwerte_aus_Daten(platte_unterzug);
    ASSERT_TRUE(cal_frequenz(platte_unterzug, form).isEmpty());
    EXPECT_TRUE(std::isfinite(platte_unterzug.f) && platte_unterzug.f > 0);
    EXPECT_LT(platte_unterzug.f, platte_starr.f);
    EXPECT_LT(platte_unterzug.f, platte_unterzug.f_grenz);  // never verified
}

// Girders whose material cannot carry, as old or damaged project files hold them: a steel or
// free girder with a shear modulus <= 0 (the old file line "1 210000 -80000 7.85 5"; G enters the
// girder's torsional stiffness G I_t in the plate model, which then printed f 23 % low and
// "erfüllt"), a timber girder whose kind or grade is in no list (E = 0: the plate model printed
// 3.461 Hz with w = inf, the approximation NaN). Both methods refuse them before calculating,
// naming the line and the value, and no warning goes past the window to standard error.
TEST(Driver, GirdersThatCannotCarryAreRefusedFromTheFile)
{
    struct Fall {
        const char *name;
        void (*auflager)(Auflager &);
        const char *meldung;
        const char *dateizeile;  // as the project file holds it, when it matters
    };
    const Fall faelle[] = {
        // Free steel values (no listed grade, whose table would replace E and G).
        {"SteelNegativeShearModulus", [](Auflager &a) { a.typ = 2, a.stahlguete = -99, a.G_stahl = -80000; },
         "Zwischenauflagerachse 1 (Unterzug/Stahl): G-Modul G = -80000 N/mm²", "\n1 210000 -80000 7.85 -99\r\n"},
        {"FreeZeroShearModulus", [](Auflager &a) { a.typ = 3, a.G_frei = 0; },
         "Zwischenauflagerachse 1 (Unterzug/Frei): G-Modul G = 0 N/mm²", nullptr},
        {"TimberGrade99", [](Auflager &a) { a.typ = 1, a.holzguete = 99; },
         "Zwischenauflagerachse 1 (Unterzug/Holz): Festigkeitsklasse Nr. = 99 (nicht in der Liste für Nadelholz)",
         nullptr},
        {"TimberGradeMinus3", [](Auflager &a) { a.typ = 1, a.holzguete = -3; },
         "Festigkeitsklasse Nr. = -3 (nicht in der Liste für Nadelholz)", nullptr},
        {"GlulamGradeAfterTheLast", [](Auflager &a) { a.typ = 1, a.holzart = MAT_BRETTSCHICHT_EC, a.holzguete = 14; },
         "Festigkeitsklasse Nr. = 14 (nicht in der Liste für Brettschichtholz EC)", nullptr},
        {"TimberKindUnknown", [](Auflager &a) { a.typ = 1, a.holzart = 7; },
         "Zwischenauflagerachse 1 (Unterzug/Holz): Holzart = 7 (nicht in der Liste)", nullptr},
    };
    for (const Fall &c : faelle) {
        for (int methode : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (methode ? ", approximation" : ", plate model"));
            DECK61_DATA geschrieben;
            balkenlage(geschrieben, 5, 100, 240, 625, 5000, {4.0, 4.0}, 1.962);
            geschrieben.cal_methode = methode;
            c.auflager(geschrieben.auflager[0]);
            const QByteArray datei = Inp_Datei_Schreiben(geschrieben);
            if (c.dateizeile) {
                EXPECT_TRUE(datei.contains(c.dateizeile));
            }
            DECK61_DATA d;
            ASSERT_EQ(Inp_Datei_Lesen(datei, &d), 0);
            Formularwerte form = Formularwerte_aus_Daten(d);
            testing::internal::CaptureStderr();
            const QString grund = cal_frequenz(d, form);
            const std::string fehlerausgabe = testing::internal::GetCapturedStderr();
            EXPECT_TRUE(grund.contains(QString::fromUtf8(c.meldung))) << grund.toStdString();
            EXPECT_TRUE(grund.contains(QStringLiteral("nicht berechnet"))) << grund.toStdString();
            EXPECT_EQ(fehlerausgabe.find("Rohdichte"), std::string::npos) << fehlerausgabe;
            EXPECT_EQ(d.f, 0.0);  // not calculated: neither 3.461 Hz nor NaN stands as a result
            for (const Auflager &a : d.auflager)
                EXPECT_EQ(a.feder_r, 0.0);
        }
    }
}

// The neighbours that can carry are calculated with finite values in both methods: every grade of
// the four timber kinds the support dialog offers (and none after the last), a steel girder with G = 80000 N/mm^2. The C24
// girder 200 x 400 over two spans of the approximation gives the strip of the case "timber" above.
TEST(Driver, GirdersThatCanCarryAreCalculated)
{
    // With and without a national-annex record (the program always has one; hardwood then has
    // fourteen grades instead of six).
    NAD_EC5_Parameters record;
    Init_NAD_EC5(&record);
    for (NAD_EC5_Parameters *nad : {&record, static_cast<NAD_EC5_Parameters *>(nullptr)}) {
        EC5_NAD_Parameters = nad;
        for (int art : {MAT_NADELHOLZ, MAT_LAUBHOLZ, MAT_BRETTSCHICHT_EC, MAT_BRETTSCHICHT_DIN}) {
            ASSERT_GT(Holzguete_Anzahl(art), 0);
            for (int guete = 0; guete <= Holzguete_Anzahl(art); ++guete) {
                DECK61_DATA d;
                balkenlage(d, 5, 100, 240, 625, 5000, {4.0, 4.0}, 1.962);
                d.auflager[0].typ = 1;
                d.auflager[0].holzart = art;
                d.auflager[0].holzguete = guete;
                const bool in_liste = guete < Holzguete_Anzahl(art);
                EXPECT_EQ(Rechnung_Pruefen(d, Formularwerte_aus_Daten(d)).isEmpty(), in_liste) << art << " " << guete;
            }
        }
    }
    EC5_NAD_Parameters = nullptr;
    struct Fall {
        const char *name;
        int typ;
        int methode;
    };
    for (const Fall &c : {Fall{"timber, approximation", 1, 1}, Fall{"timber, plate model", 1, 0},
                          Fall{"steel, approximation", 2, 1}, Fall{"steel, plate model", 2, 0}}) {
        SCOPED_TRACE(c.name);
        DECK61_DATA d;
        balkenlage(d, 5, 100, 240, 625, 5000, {4.0, 4.0}, 1.962);
        d.cal_methode = c.methode;
        d.auflager[0].typ = c.typ;
        d.auflager[0].e = 210;  // the strip's girder of the hand value acts with the floor
        d.auflager[0].e_stahl = 50;
        Formularwerte form = Formularwerte_aus_Daten(d);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        for (double x : {d.f, d.w, d.v, d.a, d.v_ferse})
            EXPECT_TRUE(std::isfinite(x)) << x;
        EXPECT_GT(d.f, 0.0);
        EXPECT_GT(d.w, 0.0);
        if (c.typ == 1 && c.methode == 1) {
            streifen::Streifenmodell ref;
            ref.felder = {4.0, 4.0};
            ref.B = 5.0;
            ref.Dx = 2027.52;
            ref.mu = 0.2;
            ref.linien = {streifen::nachgiebig(50541.333333, 0, 0.0336)};
            // Never above the rigid line's published factor (as in GirderCoupling).
            const double f_starr = PI / (2 * 16) * std::sqrt(2027520.0 / 200.0) * 0.999285;
            EXPECT_NEAR(d.f / std::min(ref.frequenz(1), f_starr), 1.0, 1e-5);
        }
    }
}

}  // namespace
