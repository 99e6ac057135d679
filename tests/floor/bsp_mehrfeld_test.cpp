// Shear-flexible cross-laminated plates over several spans, in both calculation methods.
//
// Reference stiffness: the gamma method of EN 1995-1-1 Annex B, eq. (B.2) to (B.5), with the cross
// layers as the flexible joint between the outer longitudinal layers and the middle one. Per metre
// of width the slip of one joint is s/K = t_cross/G_R + (t_outer + t_middle)/(2 G): rolling shear
// of the cross layer, and the longitudinal layers' own shear between their centres. Then
//   gamma_1 = 1 / (1 + pi^2 E A_1 (s/K) / l^2),  gamma_2 = 1,
//   EI_ef = sum E I_i + 2 gamma_1 E A_1 a_1^2.
// Frequency EN 1995-1-1 (7.5), f = pi/(2 l^2) sqrt(EI/m); deflection under 1 kN l^3/(48 EI b_F).
//
// A floor of equal spans on rigid supports has its fundamental mode in the one-span half-wave,
// adjacent spans in opposite phase (textbook continuous beam), so the span of the gamma method is
// the longest single span, and n equal spans give the one-span frequency.

#include "floor/berechnung.h"
#include "floor/plattenmodell.h"
#include "floor/schwingung.h"
#include "floor_fixtures.h"

#include "clt/bsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace bsp_mehrfeld_test {

namespace {

constexpr double PI = 3.14159265358979323846;

// The catalogue's 200 mm five-layer product of C24: five layers of 40 mm (x y x y x).
constexpr unsigned kHersteller = 1;
constexpr int kTyp = 17;
constexpr double kE = 11000e3, kG = 690e3, kG_R = 50e3;  // kN/m^2 (EN 338 C24; rolling shear)
constexpr double kT = 0.04;                                // m

// EI_ef [MNm^2/m] of the product along its cover layers over the span l [m], by Annex B, with
// each board's own E I as a Timoshenko beam of kappa G A = 5/6 G t (Annex B takes it rigid; the
// boards' own shear takes 0.004 % off EI here, and keeps a board left alone continuous with its
// Timoshenko stiffness).
double EI_annex_b(double l)
{
    const double EA1 = kE * kT;
    const double s_K = kT / kG_R + (kT + kT) / (2 * kG);
    const double gamma1 = 1 / (1 + PI * PI * EA1 * s_K / (l * l));
    const double a1 = 0.08;
    const double EI_brett = kE * kT * kT * kT / 12;
    const double EI_brett_eff = EI_brett / (1 + PI * PI * EI_brett / (5.0 / 6.0 * kG * kT * l * l));
    return (3 * EI_brett_eff + 2 * gamma1 * EA1 * a1 * a1) / 1000;
}

// The product's rigid stiffness across (the two cross layers at +-40 mm) [MNm^2/m].
constexpr double kEI_q = kE * (2 * kT * kT * kT / 12 + 2 * kT * 0.04 * 0.04) / 1000;

// Continuity factor of equal spans: the published polynomial at l_min/l_max = 1, the sum of its
// coefficients 1.55743 - 1.763639 + 5.954181 - 11.35562 + 10.29283 - 3.685897.
constexpr double kK_f_gleich = 0.999285;

constexpr double kG_Last = 2.0;                   // kN/m^2
constexpr double kMasse = kG_Last * 100 / 0.981;  // kg/m^2, the program's mass from the load

void produktdecke(DECK61_DATA &d, int methode, const std::vector<double> &felder, bool einachsig)
{
    floor_fixtures::balkenlage<1>(d, 5, 0, 0, 0, 5000, {}, kG_Last);
    d.felder = QVector<double>(felder.begin(), felder.end());
    d.auflager.resize(d.felder.size() > 1 ? d.felder.size() - 1 : 0);
    d.cal_methode = methode;
    d.typ = 1;
    d.plattenart = 0;
    d.matfrei = 0;
    d.bsp_hersteller = kHersteller;
    d.bsp_typ = kTyp;
    d.decklagen = 0;
    d.schubverf_x = 1;
    d.bsph_einachsig = einachsig ? 1 : 0;
    d.drillsteifigkeit = 50;
}

void rechnen(DECK61_DATA &d)
{
    Formularwerte form = Formularwerte_aus_Daten(d);
    cal_frequenz(d, form);
}

class ShearFlexibleClt : public testing::Test {
protected:
    void SetUp() override
    {
        // The hand values above rest on the product's layers as the catalogue holds them.
        const BSP_Typ *t = BSP_get_Typ(kHersteller, kTyp);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->anzahl, 5);
        ASSERT_DOUBLE_EQ(t->dicke, 200.0);
        ASSERT_DOUBLE_EQ(t->G_R, kG_R);
        for (int i = 0; i < 5; ++i) {
            ASSERT_DOUBLE_EQ(t->schicht[i].dicke, 40.0) << i;
            ASSERT_EQ(t->schicht[i].richtung, i % 2) << i;
            ASSERT_DOUBLE_EQ(t->schicht[i].E, kE) << i;
            ASSERT_DOUBLE_EQ(t->schicht[i].G, kG) << i;
        }
    }
    void TearDown() override { plattenmodell_zuruecksetzen(); }
};

// One 4.5 m span, one-way: gamma_1 = 0.8446, EI_ef = 4.933 MNm^2/m, f = 12.066 Hz, w = 0.1262 mm
// (b_F = 4.5/1.1 (EI_q/EI)^(1/4) = 3.051 m < B = 5 m). Over two spans the gamma method still sees
// 4.5 m: the sum of the spans (9 m, gamma 0.956) gave 5.560 MNm^2/m, 12.801 Hz and 0.1153 mm.
TEST_F(ShearFlexibleClt, ApproximationAgainstAnnexB)
{
    const double l = 4.5;
    const double EA1 = kE * kT, s_K = kT / kG_R + (kT + kT) / (2 * kG);
    EXPECT_NEAR(1 / (1 + PI * PI * EA1 * s_K / (l * l)), 0.8446, 5e-5);
    const double EI = EI_annex_b(l);
    EXPECT_NEAR(EI, 4.933, 5e-4);
    const double f1 = PI / (2 * l * l) * std::sqrt(EI * 1e6 / kMasse);
    EXPECT_NEAR(f1, 12.066, 5e-4);
    const double b_F = l / 1.1 * std::pow(kEI_q / EI, 0.25);
    const double w1 = l * l * l / (48 * EI * b_F);
    EXPECT_NEAR(w1, 0.1262, 5e-5);

    const struct {
        std::vector<double> felder;
        double k_f;
    } faelle[] = {{{4.5}, 1.0}, {{4.5, 4.5}, kK_f_gleich}, {{4.5, 4.5, 4.5}, kK_f_gleich}};
    for (const auto &c : faelle) {
        DECK61_DATA d;
        produktdecke(d, 1, c.felder, true);
        rechnen(d);
        SCOPED_TRACE(d.felder.size());
        EXPECT_NEAR(d.erg_EI, EI, 1e-9);
        EXPECT_NEAR(d.f, f1 * c.k_f, 1e-6);
        EXPECT_NEAR(d.w, w1, 1e-9);
    }

    // Unequal spans: the longest single span sets the stiffness.
    DECK61_DATA d;
    produktdecke(d, 1, {3.0, 4.5}, true);
    rechnen(d);
    EXPECT_NEAR(d.erg_EI, EI, 1e-9);
}

// The plate model, one-way: a beam of the whole width, whose first mode is the sine half-wave of
// the longest span, f = pi/(2 l^2) sqrt(EI/m) with the Annex B stiffness over that span (the
// support lines' torsional stiffness adds 1e-5 of f over two and three spans).
TEST_F(ShearFlexibleClt, PlateModelAgainstAnnexB)
{
    const double l = 4.5;
    const double f1 = PI / (2 * l * l) * std::sqrt(EI_annex_b(l) * 1e6 / kMasse);
    const std::vector<std::vector<double>> faelle = {{4.5}, {4.5, 4.5}, {4.5, 4.5, 4.5}};
    for (const std::vector<double> &felder : faelle) {
        DECK61_DATA d;
        produktdecke(d, 0, felder, true);
        rechnen(d);
        SCOPED_TRACE(d.felder.size());
        EXPECT_NEAR(d.erg_EI / 1e12, EI_annex_b(l), 1e-9);
        EXPECT_NEAR(d.f, f1, 1e-4 * f1);
    }
}

// Invariance: n equal spans on rigid supports against one span, each method on a fresh floor,
// one-way and two-way. The approximation differs only by the published continuity factor at equal
// spans; the plate model's support lines have no stiffness in the one-span mode (it has a node
// there), so only the lines' small torsional stiffness may show (2e-5 of f here).
TEST_F(ShearFlexibleClt, EqualSpansGiveTheOneSpanFrequency)
{
    for (int methode : {1, 0}) {
        for (bool einachsig : {true, false}) {
            DECK61_DATA eins;
            produktdecke(eins, methode, {4.5}, einachsig);
            rechnen(eins);
            ASSERT_TRUE(std::isfinite(eins.f));
            const std::vector<std::vector<double>> mehrere = {{4.5, 4.5}, {4.5, 4.5, 4.5}};
            for (const std::vector<double> &felder : mehrere) {
                plattenmodell_zuruecksetzen();
                DECK61_DATA mehr;
                produktdecke(mehr, methode, felder, einachsig);
                rechnen(mehr);
                SCOPED_TRACE(std::string(methode ? "approximation " : "plate model ") +
                             (einachsig ? "one-way " : "two-way ") + std::to_string(mehr.felder.size()));
                EXPECT_NEAR(mehr.erg_EI, eins.erg_EI, 1e-9 * eins.erg_EI);
                // The continuity factor acts on the span-wise part of a two-way plate's frequency:
                // f^2 = (k_f f_1)^2 + f_across^2 with f_1 = f / k2 of the one span.
                const double f_1 = eins.f / eins.erg_k_zweiachsig;
                if (methode == 1)
                    EXPECT_NEAR(mehr.f * mehr.f,
                                eins.f * eins.f - (1 - kK_f_gleich * kK_f_gleich) * f_1 * f_1,
                                1e-9 * eins.f * eins.f);
                else
                    EXPECT_NEAR(mehr.f, eins.f, 1e-4 * eins.f);
                EXPECT_NEAR(mehr.w, eins.w, 1e-9 * eins.w);
            }
        }
    }
}

}  // namespace
}  // namespace bsp_mehrfeld_test
