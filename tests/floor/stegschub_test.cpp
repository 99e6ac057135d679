// I-joists deflect in shear as well as in bending: both calculation paths take each joist as a
// Timoshenko beam (without rotary inertia) with its web's shear stiffness GA from the series.
//
// Hand values (Timoshenko beam, simply supported, e.g. Timoshenko/Gere, "Mechanics of Materials",
// shear deflection of beams; first mode f = f_b / sqrt(1 + pi^2 EI / (l^2 GA))): joist
// "SJ LVL,HB 60/400" of the Steico Joist catalogue, EI = 2337 kNm^2 and GA = 5.91 MN per joist,
// at e = 625 mm, one span l = 5 m, 1.5 kN/m^2 (m = 150 / 0.981 kg/m^2).
//   f_b = pi / (2 l^2) sqrt(EI / (e m)) = 9.826 Hz (EN 1995-1-1 (7.5)),  f = 9.138 Hz;
//   w = l^3 / (48 EI) + l / (4 GA) = 1.114 + 0.212 = 1.326 mm under 1 kN.

#include "floor/berechnung.h"
#include "floor/plattenmodell.h"
#include "floor/stegschub.h"
#include "floor_fixtures.h"
#include "materials/stegtraeger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int kIndex = 12;     // "SJ LVL,HB 60/400"
constexpr double kEI = 2337;   // kNm^2 per joist (catalogue)
constexpr double kGA = 5910;   // kN per joist (catalogue, 5.91 MN)
constexpr double kE = 0.625;   // m
constexpr double kMasse = 150 / 0.981;  // kg/m^2

double f_biegung(double l) { return PI / (2 * l * l) * std::sqrt(kEI * 1e3 / kE / kMasse); }
double f_timoshenko(double l, double GA) { return f_biegung(l) / std::sqrt(1 + PI * PI * kEI / (l * l * GA)); }
double w_timoshenko(double l, double GA) { return 1000 * (l * l * l / (48 * kEI) + l / (4 * GA)); }

template <int Methode>
void stegtraegerdecke(DECK61_DATA &d, std::initializer_list<double> felder)
{
    floor_fixtures::balkenlage<Methode>(d, kIndex, 60, 400, 625, 5000, felder, 1.5);
    d.holzart = MAT_STEICO_JOIST;
    d.holzguete = kIndex;
    d.a_Bild72 = 1.25;
    d.durchlaufwirkung = 1;
}

void rechnen(DECK61_DATA &d)
{
    Formularwerte form = Formularwerte_aus_Daten(d);
    ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
}

// Sets the web shear stiffness of the product in the filled series for one test.
class GA_der_Serie {
public:
    explicit GA_der_Serie(double GA_MN)
    {
        Steico_Joist_Check(1000);
        alt = Steico_Joist_Serie.produkte[kIndex].GA;
        Steico_Joist_Serie.produkte[kIndex].GA = GA_MN;
    }
    ~GA_der_Serie() { Steico_Joist_Serie.produkte[kIndex].GA = alt; }

private:
    double alt = 0;
};

TEST(IJoistShear, HandValuesOfTheTimoshenkoBeam)
{
    EXPECT_NEAR(f_biegung(5), 9.826, 5e-4);
    EXPECT_NEAR(f_timoshenko(5, kGA), 9.138, 5e-4);
    EXPECT_NEAR(w_timoshenko(5, kGA), 1.326, 5e-4);
}

TEST(IJoistShear, ApproximationIsTheTimoshenkoBeam)
{
    DECK61_DATA d;
    stegtraegerdecke<1>(d, {5.0});
    rechnen(d);
    EXPECT_NEAR(d.f, f_timoshenko(5, kGA), 1e-6);
    EXPECT_NEAR(d.w, w_timoshenko(5, kGA), 1e-6);
    EXPECT_GT(d.w, 1.25);  // the floor of the case is not verified once the web's shear counts
}

TEST(IJoistShear, PlateModelIsTheTimoshenkoBeam)
{
    DECK61_DATA d;
    stegtraegerdecke<0>(d, {5.0});
    rechnen(d);
    EXPECT_NEAR(d.f / f_timoshenko(5, kGA), 1.0, 1e-4);
    // The point-load series is cut after 70 terms along the span: its shear part, a series in
    // 1/i^2, is about 0.6 % short, some 0.1 % of w.
    EXPECT_NEAR(d.w / w_timoshenko(5, kGA), 1.0, 2e-3);
    EXPECT_LE(d.w, w_timoshenko(5, kGA));
}

// Two equal spans on a rigid line: the fundamental mode is antisymmetric, each span a simply
// supported Timoshenko beam with a node over the support, so f is the single span's.
TEST(IJoistShear, PlateModelTwoEqualSpansVibrateAsOne)
{
    DECK61_DATA d;
    stegtraegerdecke<0>(d, {4.0, 4.0});
    rechnen(d);
    EXPECT_NEAR(d.f / f_timoshenko(4, kGA), 1.0, 2e-3);
}

// A stiffer web never makes the floor worse, and a web rigid in shear gives the joist of bending
// alone, in both paths.
TEST(IJoistShear, StifferWebNeverWorseAndRigidWebIsTheBendingBeam)
{
    for (int methode : {1, 0}) {
        SCOPED_TRACE(methode);
        double f_vorher = 0, w_vorher = 1e9;
        for (double GA_MN : {1.0, 5.91, 20.0, 100.0, 1e7}) {
            SCOPED_TRACE(GA_MN);
            GA_der_Serie web(GA_MN);
            DECK61_DATA d;
            if (methode == 1)
                stegtraegerdecke<1>(d, {5.0});
            else
                stegtraegerdecke<0>(d, {5.0});
            rechnen(d);
            EXPECT_GT(d.f, f_vorher);
            EXPECT_LT(d.w, w_vorher);
            f_vorher = d.f;
            w_vorher = d.w;
        }
        // The plate model takes the catalogue's rounded modulus E = 13332 N/mm^2 with I = 17533 cm^4
        // (EI 0.02 % above 2337 kNm^2).
        EXPECT_NEAR(f_vorher / f_biegung(5), 1.0, 2e-4);
        EXPECT_NEAR(w_vorher / (1000 * 125 / (48 * kEI)), 1.0, 1e-3);
    }
}

// Given stiffnesses stand for the whole floor: no shear term is added to them.
TEST(IJoistShear, GivenStiffnessesTakeNoWebShear)
{
    DECK61_DATA d;
    stegtraegerdecke<1>(d, {5.0});
    d.EI_direkt = 1;
    d.EI_l_direkt = kEI / kE / 1000;  // MNm^2/m
    d.EI_q_direkt = 0;
    EXPECT_EQ(Balken_GA(d), 0.0);
    rechnen(d);
    EXPECT_NEAR(d.f, f_biegung(5), 1e-6);
}

}  // namespace
