// The plate-model path: what a support line and a screed may add to the floor, and which span
// decides whether a beam floor is narrow. References: the strip model of streifenmodell.h (a plate
// strip solved exactly per half-wave across), Navier's double sine series of the simply supported
// orthotropic plate (Timoshenko & Woinowsky-Krieger, Theory of Plates and Shells, 11.85-11.87) and
// the simply supported beam w = l^3 / (48 EI).

#include "sanitizer_scale.h"
#include "floor/berechnung.h"
#include "floor/plattenmodell.h"
#include "floor_fixtures.h"
#include "streifenmodell.h"

#include "materials/holzgueten.h"
#include "materials/materialtyp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace plattenmodell_linien_test {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double kE_C24 = 11000e3;  // EN 338 C24 E0,mean [kN/m^2]

class PlateModelLines : public testing::Test {
protected:
    void TearDown() override { plattenmodell_zuruecksetzen(); }
};

double frequenz(DECK61_DATA &d)
{
    Formularwerte form = Formularwerte_aus_Daten(d);
    double f = 0;
    cal_frequenz_fourier(d, form, &f, nullptr);
    return f;
}

double durchbiegung(DECK61_DATA &d)
{
    Formularwerte form = Formularwerte_aus_Daten(d);
    double f = 0, w = 0;
    cal_frequenz_fourier(d, form, &f, &w);
    return w;
}

// Given girder of a steel-like section: E 210 000, G 80 000 N/mm^2, A 50 cm^2, 7.85 t/m^3.
void gegebener_traeger(Auflager &a, double I)
{
    a = Auflager();
    a.typ = 3;
    a.E_frei = 210000;
    a.G_frei = 80000;
    a.A_frei = 50;
    a.I_frei = I;
    a.dichte_frei = 7.85;
}

// Steel girder HE 200 A (A 53.8 cm^2, I 3692 cm^4), 50 mm below the floor.
void stahltraeger(Auflager &a)
{
    a = Auflager();
    a.typ = 2;
    a.name2 = QStringLiteral("HE 200 A");
    a.A_stahl = 53.8;
    a.I_stahl = 3692;
    a.e_stahl = 50;
}

void bettung(Auflager &a)
{
    a = Auflager();
    a.typ = 4;
    a.federsteifigkeit = 3000;
    a.masse_bettung = 0;
}

// I-joist "SJ LVL,HB 60/400" of the Steico Joist catalogue: EI 2337 kNm^2, GA 5.91 MN per joist.
constexpr int kJoist = 12;
constexpr double kJoistEI = 2337, kJoistGA = 5910;

void stegtraeger(DECK61_DATA &d, double B, std::initializer_list<double> felder)
{
    floor_fixtures::balkenlage<0>(d, kJoist, 60, 400, 625, B, felder, 1.5);
    d.holzart = MAT_STEICO_JOIST;
    d.holzguete = kJoist;
}

// Board stack of C24, 140 mm, across / along 0.2, two-way, its own torsion in full.
void brettstapel_140(DECK61_DATA &d, double B, std::initializer_list<double> felder)
{
    floor_fixtures::brettstapel<0>(d, 140, 0.2, B, felder, 1.0);
    d.bsph_einachsig = 0;
    d.drillsteifigkeit = 100;
}

// The spans of a floor built by a fixture, with a rigid record for each intermediate line.
void felder_setzen(DECK61_DATA &d, const std::vector<double> &felder)
{
    d.felder = QVector<double>(felder.begin(), felder.end());
    d.auflager.resize(felder.size() - 1);
}

struct Deckenart {
    const char *name;
    std::function<void(DECK61_DATA &, double)> bauen;  // the floor, width B [mm], one span
};

const std::vector<Deckenart> &deckenarten()
{
    static const std::vector<Deckenart> arten = {
        {"beams", [](DECK61_DATA &d, double B) {
             floor_fixtures::balkenlage<0>(d, 5, 120, 240, 625, B, {4.0}, 1.5);
         }},
        {"beams with screed across", [](DECK61_DATA &d, double B) {
             floor_fixtures::balkenlage<0>(d, 5, 120, 240, 625, B, {4.0}, 1.5);
             floor_fixtures::estrich_quer(d);
         }},
        {"I-joists", [](DECK61_DATA &d, double B) { stegtraeger(d, B, {4.0}); }},
        {"CLT one-way", [](DECK61_DATA &d, double B) {
             floor_fixtures::bsp_5x40<0>(d, B, {4.0}, 2.0);
             d.bsph_einachsig = 1;
         }},
        {"CLT two-way", [](DECK61_DATA &d, double B) {
             floor_fixtures::bsp_5x40<0>(d, B, {4.0}, 2.0);
             d.bsph_einachsig = 0;
             d.drillsteifigkeit = 100;
         }},
        {"board stack two-way", [](DECK61_DATA &d, double B) {
             brettstapel_140(d, B, {4.0});
         }},
    };
    return arten;
}

// A support line restrains no rotation of the floor: a yielding line (a girder of any stiffness,
// a bedding) never gives a higher frequency than a rigid line. Each line's torsion I_t = 100 cm^4
// at the girder's G clamped the floor and lifted narrow floors above the rigid line's frequency
// (I-joists, 4 + 4 m, B 1.8 m on a given girder: 8.237 Hz against 7.937).
TEST_F(PlateModelLines, YieldingLineNeverAboveRigidLine)
{
    using Setzen = void (*)(Auflager &);
    const struct {
        const char *name;
        Setzen setzen;
    } lager[] = {
        {"given girder I 150000", [](Auflager &a) { gegebener_traeger(a, 150000); }},
        {"steel girder HE 200 A", stahltraeger},
        {"bedding 3000", bettung},
    };
    const std::vector<std::vector<double>> spannweiten = {{4.0, 4.0}, {5.0, 3.0, 3.0}};
    const double breiten[] = {1200.0, 2400.0};
    for (size_t a = 0; a < deckenarten().size(); ++a)
        for (size_t s = 0; s < spannweiten.size(); ++s)
            for (size_t b = 0; b < std::size(breiten); ++b) {
                // Under the sanitizers one width per floor and spans, the two taking turns: every
                // floor kind still meets both widths, both span lists and every line.
                if ((a + s + b) % sanitizer_scale::Stride(2) != 0)
                    continue;
                const Deckenart &art = deckenarten()[a];
                const std::vector<double> &l = spannweiten[s];
                const double B = breiten[b];
                DECK61_DATA d;
                art.bauen(d, B);
                felder_setzen(d, l);
                d.durchlaufwirkung = 1;
                const double f_starr = frequenz(d);
                ASSERT_GT(f_starr, 0) << art.name;
                for (const auto &t : lager) {
                    SCOPED_TRACE(std::string(art.name) + ", " + t.name + ", B " + std::to_string(B) + ", " +
                                 std::to_string(l.size()) + " spans");
                    DECK61_DATA n;
                    art.bauen(n, B);
                    felder_setzen(n, l);
                    n.durchlaufwirkung = 1;
                    for (Auflager &a : n.auflager)
                        t.setzen(a);
                    const double f = frequenz(n);
                    EXPECT_GT(f, 0);
                    EXPECT_LE(f, f_starr * (1 + 1e-9)) << f << " Hz against the rigid line's " << f_starr;
                }
            }
}

// I-joists over 4 + 4 m, continuous, on a given girder (I 150 000 cm^4, E 210 000 N/mm^2): the
// strip model with the joists' web shear and a girder that carries the floor without clamping it
// gives 7.936 Hz at B 1.2 and 1.8 m; the girder's torsion put the plate model 6.6 % and 3.8 % above.
TEST_F(PlateModelLines, IJoistsOnGirderMeetTheStripModel)
{
    for (double B : {1.2, 1.8, 2.4}) {
        SCOPED_TRACE(B);
        DECK61_DATA d;
        stegtraeger(d, 1000 * B, {4.0, 4.0});
        d.durchlaufwirkung = 1;
        gegebener_traeger(d.auflager[0], 150000);
        const double f = frequenz(d);
        streifen::Streifenmodell s;
        s.felder = {4.0, 4.0};
        s.B = B;
        s.Dx = kJoistEI / 0.625;
        s.GA = kJoistGA / 0.625;
        s.mu = d.erg_m / 1000.0;
        s.linien = {streifen::nachgiebig(2.1e8 * 150000e-8, 0, 7.85 * 50e-4)};
        const double f_streifen = s.grundfrequenz();
        EXPECT_NEAR(f, f_streifen, 0.005 * f_streifen);
    }
}

// Navier's fundamental frequency [Hz] of a simply supported orthotropic plate a x b [m] with
// stiffnesses D_x, D_y and the torsional term 2H [kNm^2/m], mass mu [t/m^2]:
// omega^2 mu = pi^4 (D_x / a^4 + 2H / (a^2 b^2) + D_y / b^4).
double navier_f(double a, double b, double Dx, double Dy, double H2, double mu)
{
    const double k = Dx / std::pow(a, 4) + H2 / (a * a * b * b) + Dy / std::pow(b, 4);
    return PI * PI * std::sqrt(k / mu) / (2 * PI);
}

// Navier's deflection [mm] under 1 kN at the centre of the same plate (odd terms up to 801).
double navier_w_mitte(double a, double b, double Dx, double Dy, double H2)
{
    double s = 0;
    for (int i = 1; i <= 801; i += 2)
        for (int j = 1; j <= 801; j += 2) {
            const double x = i / a, y = j / b;
            s += 1 / (Dx * std::pow(x, 4) + H2 * x * x * y * y + Dy * std::pow(y, 4));
        }
    return 1000 * 4 / (a * b) * s / std::pow(PI, 4);
}

// A two-way board stack's torsion comes from the boards alone; a screed adds bending along (and
// across where it acts across) but no torsion. 140 mm C24, across / along 0.2, one span of 5.0 m,
// B 3.6 m, torsion 100 %, nu as entered: D_x, D_y of the boards (E t^3 / 12 and 0.2 of it) plus the
// screed's E_s d^3 / 12 where it acts, 2H = 2 nu D_y + 4 D_xy with the boards' own
// D_xy = G t^3 / 12, G = (E / 2) sqrt(f_x f_y) / (1 + nu sqrt(f_y / f_x)) of the boards (f_x = 1,
// f_y = 0.2). With the screed in the torsion the 50 mm cement screed across gave 12.935 Hz
// against Navier's 12.178 (+6.2 %), the screed along 11.711 against 11.570.
TEST_F(PlateModelLines, BoardStackTorsionFromTheBoardsAlone)
{
    const struct {
        const char *name;
        bool estrich, quer;
    } faelle[] = {{"no screed", false, false}, {"screed along", true, false}, {"screed across", true, true}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        DECK61_DATA d;
        brettstapel_140(d, 3600, {5.0});
        if (fall.estrich) {
            floor_fixtures::estrich_quer(d);
            d.plattenwirkung = fall.quer ? 1 : 0;
        }
        Formularwerte form = Formularwerte_aus_Daten(d);
        double f = 0, w = 0;
        cal_frequenz_fourier(d, form, &f, &w);

        const double t = 0.14, nu = d.bsth_nue;
        const double D_brett = kE_C24 * t * t * t / 12;
        const double D_estrich = fall.estrich ? 25e6 * 0.05 * 0.05 * 0.05 / 12 : 0.0;
        const double Dx_eigen = D_brett, Dy_eigen = 0.2 * D_brett;
        const double Dx = Dx_eigen + D_estrich, Dy = Dy_eigen + (fall.quer ? D_estrich : 0.0);
        const double fx = 1.0, fy = 0.2;
        const double G = kE_C24 / 2 * std::sqrt(fx * fy) / (1 + nu * std::sqrt(fy / fx));
        // The plate's own D = E t^3 / (12 (1 - nu nu_yx)), nu_yx = nu E_y / E_x, as in the plate's
        // law; with nu = 0 the bending terms are the stiffnesses themselves.
        const double nu_yx = nu * Dy / Dx;
        const double r = 1 / (1 - nu * nu_yx);
        const double H2 = 2 * nu * Dy * r + 4 * G * t * t * t / 12;
        const double f_navier = navier_f(5.0, 3.6, Dx * r, Dy * r, H2, d.erg_m / 1000.0);
        EXPECT_NEAR(f, f_navier, 1e-6 * f_navier);
        // The series across is cut where it lies within 0.5 % of the converged one.
        const double w_navier = navier_w_mitte(5.0, 3.6, Dx * r, Dy * r, H2);
        EXPECT_NEAR(w, w_navier, 0.006 * w_navier);
    }
}

// A beam floor is narrow against the span whose deflection is computed: B < 0.6 l of that span.
// C24 120/240 at 625 mm with the 50 mm cement screed across (E 25 000 N/mm^2), B 1.2 m, rigid
// lines. The 5.0 m span is narrow (1.2 < 3.0) whatever its neighbour: without continuity it is
// the span alone. Its beams each spread over b_ef = l / 1.1 (EI_q / EI_l)^1/4 (at most B) deflect
// l^3 / (48 EI b_ef / e), 0.806 mm/kN, half of what its own joists do: B / e = 1.92 lies between
// one and two joists, and a layer across between two joists only tilts, so that the loaded joist
// carries alone, l^3 / (48 EI), 1.547 mm/kN, which governs. A 2.00 m neighbour (1.2 < 1.2 false) switched the whole
// floor to the plate of its width: 0.0769 against 0.9485 mm/kN for 1 cm less. With continuity w
// passes the neighbour's switch without a step, at B 1.2 m (2.00 / 2.01 m) and B 2.4 m (a 4.00 /
// 4.01 m neighbour of 5 m: 0.3248 against 0.4743 before).
TEST_F(PlateModelLines, NarrowFloorBySpanOfItsOwnDeflection)
{
    const double EI_balken = kE_C24 * 0.12 * 0.24 * 0.24 * 0.24 / 12 + 25e6 * 0.625 * 0.05 * 0.05 * 0.05 / 12;
    const double w_hand = 1000 * 125.0 / (48 * EI_balken);
    auto w_von = [](double B, const std::vector<double> &felder, bool durchlauf) {
        DECK61_DATA d;
        floor_fixtures::balkenlage<0>(d, 5, 120, 240, 625, B, {4.0}, 1.5);
        felder_setzen(d, felder);
        floor_fixtures::estrich_quer(d);
        d.durchlaufwirkung = durchlauf ? 1 : 0;
        const double w = durchbiegung(d);
        plattenmodell_zuruecksetzen();
        return w;
    };
    for (const auto &felder : std::vector<std::vector<double>>{{5.0}, {5.0, 2.0}, {5.0, 2.01}, {2.0, 5.0}}) {
        SCOPED_TRACE(felder.size());
        EXPECT_NEAR(w_von(1200, felder, false), w_hand, 0.003 * w_hand);
    }
    const struct {
        double B, kurz;
    } stufen[] = {{1200, 2.0}, {2400, 4.0}};
    for (const auto &s : stufen) {
        SCOPED_TRACE(s.B);
        const double w_a = w_von(s.B, {5.0, s.kurz}, true);
        const double w_b = w_von(s.B, {5.0, s.kurz + 0.01}, true);
        EXPECT_NEAR(w_a, w_b, 0.01 * w_b);
        const double w_c = w_von(s.B, {5.0, s.kurz}, false);
        const double w_d = w_von(s.B, {5.0, s.kurz + 0.01}, false);
        EXPECT_NEAR(w_c, w_d, 0.01 * w_d);
    }
}

// Where the floor's own beams each carry the point load alone (nothing across, rigid lines),
// n and n + 1 beams deflect alike but for the numerics (some 2e-7 apart), and the weight of the n + 1 beams is the
// rule's for n: max(0, 2 t - 1), t = B / e - n (at B / e = 3.52: 0.04), never 1 by the last digit.
TEST_F(PlateModelLines, BeamCountWeightDoesNotFlipOnRounding)
{
    for (double x : {3.52, 4.3, 5.7, 6.64, 7.2, 8.9}) {
        SCOPED_TRACE(x);
        DECK61_DATA d;
        floor_fixtures::balkenlage<0>(d, 5, 120, 240, 625, 625 * x, {4.0, 4.0}, 1.5);
        d.durchlaufwirkung = 1;
        durchbiegung(d);
        const int n = static_cast<int>(std::floor(x));
        ASSERT_EQ(d.erg_balken_unten, n);
        EXPECT_NEAR(d.erg_w_balken_unten, d.erg_w_balken_oben, 1e-6 * d.erg_w_balken_oben);
        EXPECT_NEAR(d.erg_balken_gewicht, std::max(0.0, 2 * (x - n) - 1), 1e-9);
    }
}

// Navier's deflection [mm] at a load of 1 kN at (x, y) of the plate a x b with 2H = 0, the load
// standing where it is measured (terms up to 401 both ways, each its own half-wave).
double navier_w_unter_last(double a, double b, double Dx, double Dy, double x, double y)
{
    constexpr int kTerme = 401;
    double sy[kTerme + 1], ky[kTerme + 1];
    for (int j = 1; j <= kTerme; ++j) {
        sy[j] = std::pow(std::sin(j * PI * y / b), 2);
        ky[j] = Dy * std::pow(j / b, 4);
    }
    double s = 0;
    for (int i = 1; i <= kTerme; ++i) {
        const double sx = std::pow(std::sin(i * PI * x / a), 2), kx = Dx * std::pow(i / a, 4);
        for (int j = 1; j <= kTerme; ++j)
            s += sx * sy[j] / (kx + ky[j]);
    }
    return 1000 * 4 / (a * b) * s / std::pow(PI, 4);
}

// Without continuity each span alone is searched for the load position that deflects most, not
// only mid-span. A narrow two-way plate carries a load at mid-span across, and deflects more under
// a load nearer a support: five 40 mm C24 layers (EI_l 5808, EI_q 1525.33 kNm^2/m), no torsion,
// nu 0, one span of 5 m, 1.2 m wide: Navier's largest w under the load, scanned in steps of 2.5 cm
// along the span at mid-width, lies near 1.2 m from a support, 4 % above mid-span's. The search
// stopped at mid-span. The series across is cut within 0.5 %.
TEST_F(PlateModelLines, LoadSearchWithoutContinuityFindsTheWorstPosition)
{
    const double Dx = 5808, Dy = 1525.33;
    double w_ref = 0;
    for (int k = 1; k <= 100; ++k)
        w_ref = std::max(w_ref, navier_w_unter_last(5.0, 1.2, Dx, Dy, 0.025 * k, 0.6));
    const double w_mitte = navier_w_unter_last(5.0, 1.2, Dx, Dy, 2.5, 0.6);
    ASSERT_GT(w_ref, 1.03 * w_mitte);
    DECK61_DATA d;
    floor_fixtures::bsp_5x40<0>(d, 1200, {5.0, 0.6}, 2.0);
    d.bsph_einachsig = 0;
    d.drillsteifigkeit = 0;
    d.bsph_nue = 0;
    d.durchlaufwirkung = 0;
    const double w = durchbiegung(d);
    EXPECT_NEAR(w, w_ref, 0.006 * w_ref);
    EXPECT_GT(d.erg_x_F, 50.0);  // cm: the load stands away from mid-span
    EXPECT_LT(d.erg_x_F, 200.0);
}

}  // namespace

}  // namespace plattenmodell_linien_test
