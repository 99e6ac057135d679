// A narrow beam floor with a layer across (0.5 l < B < 0.6 l), whose deflection the plate model
// hands over from its beams spread over b_ef to the orthotropic plate of the floor's width, against
// an own model of what such a floor is: separate joists under the layer across, a grillage.
//
// The grillage: n joists at the spacing e, Timoshenko beams (bending EI with the screed's share
// along, as the floor takes it, and the web's shear GA), simply supported at the ends; the layer
// across a beam of bending stiffness D_y per unit length of the span, continuous over the joists,
// free beyond the outer ones (the floor's long edges rest on nothing). Along the span every sine
// term sin(m pi x / L) is solved exactly: each joist is a spring k_m = EI q^4 / (1 + EI q^2 / GA),
// q = m pi / L, and the layer a continuous beam over those springs (Timoshenko & Woinowsky-Krieger,
// Theory of Plates and Shells, the Levy form of a plate strip without stiffness along). Two spans:
// the floor over the whole length L with the rigid middle line as unknown reactions at each joist,
// whose deflection there vanishes (flexibility method). The load stands on a middle joist where it
// deflects most. A width between n e and (n + 1) e takes the two grillages linearly in B / e, above
// the grillages' own convex curve.

#include "sanitizer_scale.h"
#include "floor/berechnung.h"
#include "floor/plattenmodell.h"
#include "floor/stegschub.h"
#include "floor_fixtures.h"
#include "rost_modell.h"

#include "materials/materialtyp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace schmale_decke_rost_test {

namespace {

using rost::Rost;

struct Boden {
    const char *name;
    bool stegtraeger;  // I-joists of product 0, 45/300; else C24 100/240
    int felder;
};

void decke(DECK61_DATA &d, const Boden &b, double B)
{
    if (b.stegtraeger) {
        floor_fixtures::balkenlage<0>(d, 0, 45, 300, 625, B, {4.0}, 1.5);
        d.holzart = MAT_STEICO_JOIST;
        d.holzguete = 0;
    } else {
        floor_fixtures::balkenlage<0>(d, 5, 100, 240, 625, B, {4.0}, 1.5);
    }
    if (b.felder == 2) {
        d.felder = {4.0, 4.0};
        d.auflager.resize(1);
        d.durchlaufwirkung = 1;
    }
    floor_fixtures::estrich_quer(d);
}

// The grillage against closed forms at its limits: a layer of no stiffness leaves one Timoshenko
// joist, l^3 / (48 EI) + l / (4 GA); a rigid layer over three joists loaded at the middle one shares
// the load equally; one joist rigid in shear over two equal spans deflects at most 0.7247 of the
// simply supported span under a moving load (Maxwell-Betti influence line, at 0.4687 l).
TEST(GrillageModel, LimitsAgainstClosedForms)
{
    Rost r;
    r.n = 3;
    r.EI = 500;
    r.GA = 2500;
    r.L = 4.0;
    const double einzeln = 1000 * (64.0 / (48 * r.EI) + 4.0 / (4 * r.GA));
    r.Dy = 1e-9;
    EXPECT_NEAR(r.w_max(1), einzeln, 1e-4 * einzeln);
    Rost starr = r;
    starr.Dy = 1e9;
    EXPECT_NEAR(starr.w_max(1), einzeln / 3, 1e-4 * einzeln);
    Rost zwei = r;
    zwei.GA = 0;
    zwei.L = 8.0;
    EXPECT_NEAR(zwei.w_max(2), 0.7247 * 1000 * 64.0 / (48 * r.EI), 1e-3 * 1000 * 64.0 / (48 * r.EI));
}

class NarrowFloorGrillage : public testing::TestWithParam<Boden> {
protected:
    void TearDown() override { plattenmodell_zuruecksetzen(); }
};

// The handed-over deflection lay below this grillage across the whole of 0.5 l - 0.6 l, and so did
// the beams' own w at 0.5 l, where they held alone (I-joists, one span: 0.946 against 1.074 mm at
// 0.5 l, 0.515 against 1.024 at 0.6 l; C24 beams 0.291 against 0.380): the beams spread over
// b_ef share the load evenly over the floor's width, and the plate with supported long edges lies
// further below. The joists take the shear stiffness the floor gives them: the web's of I-joists,
// none for solid timber, which the floor takes rigid in shear on every road.
TEST_P(NarrowFloorGrillage, HandoverNeverBelowSeparateJoists)
{
    const Boden b = GetParam();
    constexpr double e = 0.625, l = 4.0, d_s = 0.05, E_s = 25000e3;
    for (int B = 2000; B <= 2400; B += 20 * sanitizer_scale::Stride(5)) {
        SCOPED_TRACE(B);
        DECK61_DATA d;
        decke(d, b, B);
        Formularwerte form = Formularwerte_aus_Daten(d);
        ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
        Rost r;
        r.e = e;
        r.L = b.felder * l;
        r.Dy = E_s * d_s * d_s * d_s / 12.0;
        const double EI_schicht = E_s * e * d_s * d_s * d_s / 12.0;  // the screed's share along
        r.EI = (b.stegtraeger ? Stegtraeger_EI_Katalog(d) : 11000e3 * 0.1 * std::pow(0.24, 3) / 12.0) + EI_schicht;
        r.GA = Balken_GA(d);
        const double x = B / 1000.0 / e;
        const int n = static_cast<int>(std::floor(x));
        r.n = n;
        const double w_n = r.w_max(b.felder);
        r.n = n + 1;
        const double w_n1 = r.w_max(b.felder);
        const double w_rost = w_n + (x - n) * (w_n1 - w_n);
        EXPECT_GE(d.w, w_rost) << "grillage of " << n << " and " << n + 1 << " joists: " << w_n << ", " << w_n1;
    }
}

INSTANTIATE_TEST_SUITE_P(Floors, NarrowFloorGrillage,
                         testing::Values(Boden{"IJoists1Span", true, 1}, Boden{"IJoists2Spans", true, 2},
                                         Boden{"Beams1Span", false, 1}, Boden{"Beams2Spans", false, 2}),
                         [](const testing::TestParamInfo<Boden> &i) { return std::string(i.param.name); });

// The approximation spreads a narrow floor's beams evenly over b_ef = max(a_r, l^3 / (48 EI w_Rost))
// and lay below the floor's own joists: C24 120/280 at 800 mm, 4.5 + 3 m, B 1.35 m (b / a_r =
// 1.69), 50 mm screed across, 0.450 mm against 0.724 mm of one joist alone over the 4.5 m span
// (l^3 / (48 EI), EI 2623 kNm^2 with the screed's share). On rigid lines its w is now that of the
// grillage, one and two joists weighed by b / a_r, the spans hinged at the line or continuous over
// it; the grillage's load on a grid of 2 cm over each span, where it deflects most. (Two joists
// deflect as one: a layer free beyond them tilts without bending, 0.7238 mm hinged, 0.4860 mm
// continuous.)
TEST(NarrowFloorGrillage, ApproximationNeverBelowSeparateJoists)
{
    constexpr double e = 0.8, d_s = 0.05, E_s = 25000e3, B = 1.35;
    const double l1 = 4.5, l2 = 3.0;
    for (const bool durchlauf : {false, true}) {
        SCOPED_TRACE(durchlauf ? "continuous" : "hinged at the line");
        DECK61_DATA d;
        floor_fixtures::balkenlage<1>(d, 5, 120, 280, 800, 1000 * B, {l1, l2}, 1.5);
        floor_fixtures::estrich_quer(d);
        d.durchlaufwirkung = durchlauf;
        Formularwerte form = Formularwerte_aus_Daten(d);
        ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
        Rost r;
        r.e = e;
        r.EI = 11000e3 * 0.12 * std::pow(0.28, 3) / 12.0 + E_s * e * d_s * d_s * d_s / 12.0;
        r.L = durchlauf ? l1 + l2 : l1;
        const auto w_max = [&](int n) {
            // One joist alone: two under a layer of no stiffness, the load on one.
            r.n = std::max(n, 2);
            r.Dy = n == 1 ? 1e-9 : E_s * d_s * d_s * d_s / 12.0;
            const int j = (n - 1) / 2;
            if (!durchlauf)
                return r.w(l1 / 2, j, 0);
            double best = 0;
            for (double x = 0.02; x < r.L; x += 0.02)
                if (std::fabs(x - l1) > 0.01)
                    best = std::max(best, r.w(x, j, l1));
            return best;
        };
        const double x = B / e;
        const double w_rost = w_max(1) + (x - 1) * (w_max(2) - w_max(1));
        EXPECT_GE(d.w, w_rost * (1 - 1e-4));
        EXPECT_NEAR(d.w, w_rost, 2e-3 * w_rost);
        EXPECT_EQ(d.erg_w_rost, d.w);
        EXPECT_NEAR(d.erg_w_vor_rost, 0.450, 5e-4) << "the beams spread over b_ef";
    }
}

// A yielding middle line only adds to a narrow floor's deflection: C24 100/240 at 625 mm, 4 + 4 m,
// 50 mm screed across, continuous, the middle line a steel girder HE 200 A (I 3692 cm^4, E 210 000
// N/mm^2), a timber girder 200/400 (C24, E 11 000 N/mm^2) or a bedding of 2000 kN/m^2. The plate
// model's w lies at least at this grillage with its joists on the line (the girder's influence line
// across, the bedding under each joist), which lies above the same grillage on a rigid line: at
// B 2.40 m the girder's give was missing (0.2593 mm on the girder and on a rigid line alike).
TEST(NarrowFloorGrillage, YieldingLineAddsItsGive)
{
    constexpr double e = 0.625, d_s = 0.05, E_s = 25000e3;
    const struct {
        const char *name;
        int typ;
        double EI, k;
    } linien[] = {{"steel girder HE 200 A", 2, 210e6 * 3692e-8, 0},
                  {"timber girder 200/400", 1, 11000e3 * 0.2 * 0.064 / 12, 0},
                  {"bedding 2000 kN/m2", 4, 0, 2000}};
    for (const auto &l : linien)
        for (const int B : {2400, 3000}) {
            SCOPED_TRACE(testing::Message() << l.name << ", B " << B);
            DECK61_DATA d;
            decke(d, Boden{"Beams2Spans", false, 2}, B);
            Auflager &a = d.auflager[0];
            a.typ = l.typ;
            if (l.typ == 2) {
                a.A_stahl = 53.8;
                a.I_stahl = 3692;
            }
            a.federsteifigkeit = l.k;
            Formularwerte form = Formularwerte_aus_Daten(d);
            ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
            DECK61_DATA starr;
            decke(starr, Boden{"Beams2Spans", false, 2}, B);
            Formularwerte form_starr = Formularwerte_aus_Daten(starr);
            ASSERT_TRUE(cal_frequenz(starr, form_starr).isEmpty());
            Rost r;
            r.e = e;
            r.L = 8.0;
            r.terme = 1500;
            r.Dy = E_s * d_s * d_s * d_s / 12.0;
            r.EI = 11000e3 * 0.1 * std::pow(0.24, 3) / 12.0 + E_s * e * d_s * d_s * d_s / 12.0;
            const double x = B / 1000.0 / e;
            const int n = static_cast<int>(std::floor(x));
            auto w_max = [&](int joists, bool nachgiebig) {
                r.n = joists;
                r.EI_traeger = nachgiebig ? l.EI : 0;
                r.k_bettung = nachgiebig ? l.k : 0;
                const int j = (joists - 1) / 2;
                double best = 0;
                for (double xf = 1.2; xf <= 2.2; xf += 0.02)
                    best = std::max(best, r.w(xf, j, 4.0));
                return best;
            };
            const double w_starr = w_max(n, false) + (x - n) * (w_max(n + 1, false) - w_max(n, false));
            const double w_linie = w_max(n, true) + (x - n) * (w_max(n + 1, true) - w_max(n, true));
            EXPECT_GT(w_linie, w_starr * 1.01) << "the line's give";
            EXPECT_GE(d.w, w_linie * (1 - 1e-3)) << "rigid " << starr.w << ", grillage " << w_starr;
            EXPECT_GT(d.w, starr.w * (1 + 1e-3));
        }
}

}  // namespace

}  // namespace schmale_decke_rost_test
