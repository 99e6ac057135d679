// The plate model's deflection under the unit point load over several continuous spans, against an
// own multi-span plate: the tests' strip model (streifenmodell.h), each half-wave across solved
// exactly as a continuous beam along the spans (a fine strip of 24 elements a span, the stiffness
// across as a foundation, the torsion as a tension), 41 half-waves summed at mid-width, the largest
// over the load's place. Stiffnesses by hand, C24 E0,mean 11 000 N/mm^2, G 690 N/mm^2 (EN 338):
// CLT 5 x 40 mm EI_l = E (3 t^3 / 12 + 2 t 0.08^2) = 5808.0, EI_q = E (2 t^3 / 12 + 2 t 0.04^2) =
// 1525.333 kNm^2/m, its layers' torsion 2H = 2 G t^3 / 6 per 100 % = 1840 kNm^2/m; a 60 mm board stack
// EI = E 0.06^3 / 12 = 198.0, across 0.1 of it, 2H = (E / 2) sqrt(0.1) t^3 / 3 / (1 + 0) per 100 %;
// the catalogue product 12/0 "60 3s" (20/20/20 mm, its layers' E 12 000 N/mm^2 as the catalogue gives
// it): EI_l = E (2 0.02^3 / 12 + 2 0.02 0.02^2) = 208.0 kNm^2/m, EI_q = E 0.02^3 / 12 = 8.0; a 50 mm screed across (E 25 000 N/mm^2) adds 260.4167
// along and across.

#include "sanitizer_scale.h"
#include "floor/berechnung.h"
#include "floor_fixtures.h"
#include "materials/materialtyp.h"
#include "streifenmodell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace mehrfeld_platte_test {

namespace {

constexpr double kE = 11e6, kG = 690e3;  // kN/m^2
constexpr double kEstrich = 25e6 * 0.05 * 0.05 * 0.05 / 12.0;
constexpr double kCLT_l = kE * (3 * 0.04 * 0.04 * 0.04 / 12 + 2 * 0.04 * 0.08 * 0.08);
constexpr double kCLT_q = kE * (2 * 0.04 * 0.04 * 0.04 / 12 + 2 * 0.04 * 0.04 * 0.04);
constexpr double kCLT_H2 = 2 * kG * 0.2 * 0.2 * 0.2 / 6;
constexpr double kBrett = kE * 0.06 * 0.06 * 0.06 / 12;

struct Fall {
    std::string name;
    double B;  // m
    std::vector<double> felder;
    double Dx, Dy, H2;  // kNm^2/m
    void (*aufbau)(DECK61_DATA &, double B);
    double drill = 0;  // torsion percentage of the floor
};

void clt5(DECK61_DATA &d, double B) { floor_fixtures::bsp_5x40<0>(d, 1000 * B, {1.0}, 1.5); }
void brett60(DECK61_DATA &d, double B) { floor_fixtures::brettstapel<0>(d, 60, 0.1, 1000 * B, {1.0}, 1.5); }
void clt_einachsig(DECK61_DATA &d, double B)
{
    floor_fixtures::bsp_5x40<0>(d, 1000 * B, {1.0}, 1.5);
    d.matfrei = 0;
    d.bsp_hersteller = 12;
    d.bsp_typ = 0;
    d.bsph_einachsig = 1;
    floor_fixtures::estrich_quer(d);
}

double programm(const Fall &f, const std::vector<double> &I_unterzug = {})
{
    DECK61_DATA d;
    f.aufbau(d, f.B);
    d.felder = QVector<double>(f.felder.begin(), f.felder.end());
    d.auflager.resize(d.felder.size() - 1);
    for (int i = 0; i < d.auflager.size() && i < static_cast<int>(I_unterzug.size()); ++i) {
        if (!(I_unterzug[i] > 0))
            continue;
        Auflager &a = d.auflager[i];
        a.typ = 2;
        a.I_stahl = I_unterzug[i];
    }
    d.durchlaufwirkung = 1;
    d.drillsteifigkeit = f.drill;
    Formularwerte form = Formularwerte_aus_Daten(d);
    EXPECT_TRUE(cal_frequenz(d, form).isEmpty());
    return d.w;
}

double modell(const Fall &f)
{
    streifen::Streifenmodell s;
    s.felder = f.felder;
    s.B = f.B;
    s.Dx = f.Dx;
    s.Dy = f.Dy;
    s.H2 = f.H2 * f.drill / 100.0;
    s.mu = 0.15;
    s.je_feld = 24;
    s.linien.assign(f.felder.size() - 1, streifen::Linie{});
    double L = 0;
    for (double l : f.felder)
        L += l;
    return s.w_max(f.B / 2, 41, 0, L);
}

}  // namespace

// Narrow two-way plates over three and four spans on rigid lines, continuity on (the series over
// the whole length with max(40, 10 spans) terms along, searched from mid-span, lay up to 6.8 % below
// such a plate), a one-way CLT on two spans (its strip of one span's b_F relieved as a beam lay 12 %
// below the plate of its stiffnesses), and wider ones: within 2 % of the plate, never below it by
// more.
TEST(MultiSpanPlate, PointLoadWithinTwoPercentOfTheOwnPlate)
{
    const double brett_H2 = kE / 2 * std::sqrt(0.1) * 0.06 * 0.06 * 0.06 / 3;
    const Fall faelle[] = {
        {"CLT 5 x 40, B 1.0 m, 4 x 7 m", 1.0, {7, 7, 7, 7}, kCLT_l, kCLT_q, kCLT_H2, clt5},
        {"CLT 5 x 40, B 1.0 m, 3 x 7 m", 1.0, {7, 7, 7}, kCLT_l, kCLT_q, kCLT_H2, clt5},
        {"CLT 5 x 40, B 1.0 m, 4-5-6-7 m", 1.0, {4, 5, 6, 7}, kCLT_l, kCLT_q, kCLT_H2, clt5},
        {"CLT 5 x 40, B 1.5 m, 4 x 7 m, torsion 100 %", 1.5, {7, 7, 7, 7}, kCLT_l, kCLT_q, kCLT_H2, clt5, 100},
        {"board stack 60 mm, B 1.5 m, 4 x 6 m", 1.5, {6, 6, 6, 6}, kBrett, 0.1 * kBrett, brett_H2, brett60},
        {"CLT 5 x 40, B 5 m, 5 + 5 m, torsion 50 %", 5.0, {5, 5}, kCLT_l, kCLT_q, kCLT_H2, clt5, 50},
        {"CLT 12/0 one-way, screed across, B 5 m, 5 + 5 m", 5.0, {5, 5}, 208.0 + kEstrich, 8.0 + kEstrich, 0,
         clt_einachsig},
    };
    const int schritt = sanitizer_scale::Stride(3);
    for (size_t i = 0; i < std::size(faelle); i += static_cast<size_t>(schritt)) {
        const Fall &f = faelle[i];
        SCOPED_TRACE(f.name);
        const double w = programm(f), ref = modell(f);
        EXPECT_GE(w, 0.98 * ref) << "plate model " << w << " mm, own plate " << ref;
        EXPECT_LE(w, 1.02 * ref) << "plate model " << w << " mm, own plate " << ref;
    }
}

// More stiffness never gives a worse deflection: the girders under a two-way CLT (B 2 m, 4-5-6-7 m)
// on steel girders stiffening from I 500 cm^4 to rigid lines, torsion 100 % (w rose by 0.09 % on the
// way).
TEST(MultiSpanPlate, StifferGirdersNeverRaiseTheDeflection)
{
    const Fall f{"CLT 5 x 40, B 2 m, 4-5-6-7 m", 2.0, {4, 5, 6, 7}, kCLT_l, kCLT_q, kCLT_H2, clt5, 100};
    double vorher = 1e300;
    for (double I : {500.0, 1000.0, 2000.0, 5000.0, 20000.0, 0.0}) {
        SCOPED_TRACE(I);
        const double w = programm(f, {I, I, I});
        EXPECT_LE(w, vorher * (1 + 1e-9)) << w << " after " << vorher;
        vorher = w;
    }
}

// A one-way CLT 5 x 40 (torsion 100 %) continuous over yielding lines: its strip carried the load over
// b_F = l_max / 1.1 (EI_q / EI_l)^1/4 of the longest span, so that as a line softened the floor bent
// as one longer span on the shorter span's width (4.5 + 3 m, B 13.5 m: 0.467 mm/kN on the default
// timber girder, 0.517 on a bedding of 1 kN/m^2, where the same floor over 7.5 m gives 0.310). Adding a
// line never raises w: over a sweep of bedding and girder stiffness w falls as the lines stiffen,
// never exceeds the floor free at any one line (the program's own floor with the spans beside it as
// one), tends to the single span's strip, 1000 L^3 / (48 EI_l min(B, L / 1.1 (EI_q / EI_l)^1/4)) mm/kN,
// and never falls below the own plate of its stiffnesses with the layers' torsion (the plate model's
// four edges, the lines as springs: a bedding k over the width, a girder EI (pi / B)^4).
TEST(MultiSpanPlate, OneWayPlateOverASofteningLineNeverAboveTheFloorFreeAtIt)
{
    struct Boden {
        std::vector<double> felder;
        double B;
    };
    const Boden boeden[] = {{{4.5, 3.0}, 13.5}, {{4.5, 3.0}, 4.5}, {{3.0, 4.5}, 6.0}, {{5.0, 5.0}, 5.0}, {{3.0, 3.0, 3.0}, 3.0}};
    struct Lager {
        int typ;
        double wert;  // bedding kN/m^2, given girder I cm^4 (E 210 000 N/mm^2)
    };
    const std::vector<Lager> steifer_werdend[] = {
        {{4, 0.01}, {4, 1}, {4, 10}, {4, 100}, {4, 1000}, {4, 2000}, {4, 1e4}, {4, 1e6}},
        {{3, 1}, {3, 100}, {3, 1000}, {3, 15000}, {3, 1e5}, {3, 1e7}},
    };
    auto programm_boden = [](const std::vector<double> &felder, double B, const std::vector<Lager> &lager) {
        DECK61_DATA d;
        floor_fixtures::bsp_5x40<0>(d, 1000 * B, {1.0}, 2.0);
        d.bsph_einachsig = 1;
        d.drillsteifigkeit = 100;
        d.durchlaufwirkung = 1;
        d.felder = QVector<double>(felder.begin(), felder.end());
        d.auflager.clear();
        for (const Lager &l : lager) {
            Auflager a;
            a.typ = l.typ;
            if (l.typ == 4)
                a.federsteifigkeit = l.wert;
            if (l.typ == 3)
                a.I_frei = l.wert;
            d.auflager.append(a);
        }
        Formularwerte form = Formularwerte_aus_Daten(d);
        EXPECT_TRUE(cal_frequenz(d, form).isEmpty());
        return d.w;
    };
    const double r = std::pow(kCLT_q / kCLT_l, 0.25);
    for (const Boden &b : boeden)
        for (const std::vector<Lager> &folge : steifer_werdend) {
            double vorher = 1e300;
            for (size_t k = 0; k < folge.size(); k += static_cast<size_t>(sanitizer_scale::Stride(3))) {
                const Lager l = folge[k];
                SCOPED_TRACE(testing::Message() << "spans " << b.felder.front() << " ... (" << b.felder.size() << "), B "
                                                << b.B << " m, line kind " << l.typ << ", " << l.wert);
                const size_t linien = b.felder.size() - 1;
                const double w = programm_boden(b.felder, b.B, std::vector<Lager>(linien, l));
                EXPECT_LE(w, vorher * (1 + 1e-9)) << "a stiffer line raised w";
                vorher = w;
                // The floor free at each line, the others as they are.
                for (size_t i = 0; i < linien; ++i) {
                    std::vector<double> felder;
                    for (size_t j = 0; j < b.felder.size(); ++j) {
                        if (j == i + 1)
                            felder.back() += b.felder[j];
                        else
                            felder.push_back(b.felder[j]);
                    }
                    const double w_frei = programm_boden(felder, b.B, std::vector<Lager>(linien - 1, l));
                    EXPECT_LE(w, w_frei * (1 + 1e-9)) << "the floor free at line " << i + 1 << ": " << w_frei;
                }
                // The own plate with the layers' torsion.
                streifen::Streifenmodell s;
                s.felder = b.felder;
                s.B = b.B;
                s.Dx = kCLT_l;
                s.Dy = kCLT_q;
                s.H2 = kCLT_H2;
                s.mu = 0.2;
                s.je_feld = 24;
                const streifen::Linie linie = l.typ == 4 ? streifen::nachgiebig(0, l.wert, 0)
                                                         : streifen::nachgiebig(210e6 * l.wert * 1e-8, 0, 0);
                s.linien.assign(linien, linie);
                double L = 0;
                for (double x : b.felder)
                    L += x;
                const double platte = s.w_max(b.B / 2, 41, 0, L);
                EXPECT_GE(w, 0.98 * platte) << "own plate " << platte;
                // Two spans on the softest line: the strip of the one span L.
                if (k == 0 && linien == 1) {
                    const double w_L = 1000 * L * L * L / (48 * kCLT_l * std::min(b.B, L / 1.1 * r));
                    EXPECT_NEAR(w, w_L, 2e-3 * w_L);
                }
            }
        }
}

// An I-joist floor with a screed across (product 0 of the joist series at 625 mm, 4 m span) is
// narrow below B = 0.6 l: its joists spread over b_ef (0.7909 mm/kN at B 2.390 m), the plate of its
// width above (0.5146 at 2.400 m), a step of 35 % for a centimetre. Across the switch w changes by
// no more than 3 % a centimetre, and stays above separate Timoshenko joists on the layer across
// (the reviewers' model: 0.445 - 0.482 mm/kN there).
TEST(MultiSpanPlate, NarrowBeamFloorMeetsThePlateAtTheSwitch)
{
    double vorher = 0;
    for (int B = 2330; B <= 2420; B += sanitizer_scale::Count(10, 30)) {
        SCOPED_TRACE(B);
        DECK61_DATA d;
        floor_fixtures::balkenlage<0>(d, 5, 60, 400, 625, B, {4.0}, 1.5);
        d.holzart = MAT_STEICO_JOIST;
        d.holzguete = 0;
        floor_fixtures::estrich_quer(d);
        Formularwerte form = Formularwerte_aus_Daten(d);
        ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
        EXPECT_GT(d.w, 0.445);
        if (vorher > 0) {
            EXPECT_LE(std::fabs(d.w / vorher - 1), 0.03 * sanitizer_scale::Count(1, 3)) << d.w << " after " << vorher;
        }
        vorher = d.w;
    }
}

}  // namespace mehrfeld_platte_test
