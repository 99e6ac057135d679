// The strip's forced response where many modes crowd the excitation band: a strip of many equal
// spans on a stiff bedding, whose whole first family of modes (one mode per span) lies within a
// few per cent of the first frequency. Every one of them resonates under the walker; the result
// is checked against the tests' own strip model with all its modes (streifenmodell.h, dense
// Jacobi), never against this code's output.

#include "floor/schwingung.h"
#include "sanitizer_scale.h"
#include "streifenmodell.h"

#include <cmath>
#include <vector>
#include <gtest/gtest.h>

namespace streifen_zwang_moden_test {

constexpr double kPi = 3.14159265358979323846;

// Spans of 4 m, EI 2 MNm^2/m, m 200 kg/m^2: the simply supported span's lambda = (pi / l)^4 EI / m
// = 3805 s^-2 (9.8 Hz). The bedding c = 20 m lambda lifts every mode by 20 lambda, so that the
// first family (lambda to 5.14 lambda without bedding: the span clamped at both ends) lies from
// sqrt(21) to sqrt(25.14) of the span's omega: within 1 to 1.094 of the first frequency, below the
// band's upper edge 1 + 5 zeta = 1.1 at zeta 0.02.
constexpr double kSpann = 4.0, kEI = 2e6, kMasse = 200;
constexpr double kZeta = 0.02;

double span_lambda()
{
    return std::pow(kPi / kSpann, 4) * kEI / kMasse;
}

Streifen gebetteter_streifen(int felder)
{
    Streifen s;
    s.felder.assign(static_cast<size_t>(felder), kSpann);
    s.EI = kEI;
    s.m = kMasse;
    s.c = 20 * kMasse * span_lambda();
    s.linien.assign(static_cast<size_t>(felder - 1), Streifen_Linie{});
    return s;
}

// The same strip in the model's units (kN, t): a width of pi makes its bedding D_y (pi / B)^4 = D_y.
streifen::Streifenmodell modell_des_streifens(const Streifen &s)
{
    streifen::Streifenmodell m;
    m.felder = s.felder;
    m.B = kPi;
    m.Dx = s.EI / 1000;
    m.Dy = s.c / 1000;
    m.mu = s.m / 1000;
    m.linien.assign(s.linien.size(), streifen::Linie{});
    m.je_feld = 4;
    return m;
}

// A hundred spans: the strip counts 300 modes up to three times the band's upper edge, a hundred
// of them within the band; the first frequency is that of the bedded simply supported span,
// sqrt(21) times the span's own. Every mode the band holds takes part, and the modal mass that
// resists the walker is the model's. The walker's largest response lies in an end span: excited
// at the lower edge of the family, the strip's motion decays along it, and the model of the first
// 40 spans gives the same k as that of 70, 100 or 140 (to 1e-6), at a fraction of a dense model's
// cost. (Of the first sixty modes alone k came out 3 % too high on a hundred spans, 14 % on 140:
// an acceleration too low. The sanitizers, which look for memory faults, take the strip of 40.)
TEST(StreifenZwangModen, EveryModeWithinTheBandResonates)
{
    const Streifen s = gebetteter_streifen(sanitizer_scale::Count(100, 40));
    const Streifen_Zwang z = Streifen_Zwangsschwingung(s, kZeta);
    ASSERT_TRUE(std::isfinite(z.k));
    EXPECT_NEAR(z.f, std::sqrt(21 * span_lambda()) / (2 * kPi), 1e-6 * z.f);
    ASSERT_FALSE(z.f_moden.empty());
    EXPECT_GT(z.f_moden.back(), z.f * (1 + 5 * kZeta));

    const streifen::Streifenmodell::Zwang alle = modell_des_streifens(gebetteter_streifen(40)).zwangsschwingung(kZeta);
    EXPECT_NEAR(z.k / alle.k, 1.0, 2e-3);
}

// A strip whose band holds more modes than can be computed in seconds (a thousand spans: a
// thousand modes of 96 000 unknowns each) is refused as a strip that cannot be solved, every value
// NaN, instead of a response from the modes that fitted.
TEST(StreifenZwangModen, StripBeyondWhatCanBeComputedIsRefused)
{
    Streifen s;
    s.felder.assign(1000, kSpann);
    s.EI = kEI;
    s.m = kMasse;
    s.linien.assign(999, Streifen_Linie{});
    const Streifen_Zwang z = Streifen_Zwangsschwingung(s, 0.01);
    EXPECT_TRUE(std::isnan(z.f));
    EXPECT_TRUE(std::isnan(z.k));
    EXPECT_TRUE(z.f_moden.empty());
}

}  // namespace streifen_zwang_moden_test
