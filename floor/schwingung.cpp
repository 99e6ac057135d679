#include "floor/schwingung.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Pi/2 as the verification has always printed it: twelve decimals.
constexpr double kHalfPi = 1.570796326795;

}  // namespace

double b_Bild72(double a)
{
    if (a < 0.499)
        return -1.0;
    if (a < 1.0)
        return 150.0 - (a - 0.5) * 30.0 * 2.0;
    if (a < 2.0)
        return 120.0 - (a - 1.0) * 40.0;
    if (a < 4.001)
        return 80.0 - (a - 2.0) * 30.0 * 0.5;
    return -1.0;
}

double k_f_Durchlauf(double l_min, double l_max)
{
    const double r = l_min / l_max;
    const double r2 = r * r;
    const double r3 = r2 * r;
    const double r4 = r3 * r;
    const double r5 = r4 * r;
    return 1.55743 - 1.763639 * r + 5.954181 * r2 - 11.35562 * r3 + 10.29283 * r4 - 3.685897 * r5;
}

Durchlauf_Teil k_f_Durchlauf_Felder(const double *felder, int anzahl)
{
    return k_f_Durchlauf_Felder(felder, anzahl, [](double, double, double) { return 1.0; });
}

Durchlauf_Teil k_f_Durchlauf_Felder(const double *felder, int anzahl,
                                    const std::function<double(double l, double l_n, double k)> &schub)
{
    Durchlauf_Teil ergebnis;
    if (!felder || anzahl < 2)
        return ergebnis;
    double l_max = felder[0];
    for (int i = 1; i < anzahl; ++i)
        l_max = std::max(l_max, felder[i]);
    // A span cut out alone vibrates as simply supported; it takes the factor's own value at equal
    // spans (0.999285), so that two spans give the factor itself and n equal spans give two's.
    const double k_gleich = k_f_Durchlauf(1.0, 1.0);
    const auto einfeld = [&](double l) {
        Durchlauf_Teil t{k_gleich * (l_max / l) * (l_max / l), l, 0.0, schub(l, 0.0, k_gleich)};
        return t;
    };
    const auto zweifeld = [&](double a, double b) {
        const double gross = std::max(a, b), klein = std::min(a, b);
        const double k = k_f_Durchlauf(klein, gross);
        Durchlauf_Teil t{k * (l_max / gross) * (l_max / gross), a, b, schub(gross, klein, k)};
        return t;
    };
    // The frequency of a piece relative to the simply supported longest span rigid in shear.
    const auto wert = [](const Durchlauf_Teil &t) { return t.k_f * t.k_s; };
    // best[i]: highest bound over the cuts of the first i spans, with its governing piece.
    std::vector<Durchlauf_Teil> best(static_cast<size_t>(anzahl) + 1);
    best[0].k_f = std::numeric_limits<double>::infinity();
    for (int i = 1; i <= anzahl; ++i) {
        Durchlauf_Teil einzeln = best[i - 1];
        const Durchlauf_Teil e = einfeld(felder[i - 1]);
        if (wert(e) < wert(einzeln))
            einzeln = e;
        best[i] = einzeln;
        if (i >= 2) {
            Durchlauf_Teil paar = best[i - 2];
            const Durchlauf_Teil z = zweifeld(felder[i - 2], felder[i - 1]);
            if (wert(z) < wert(paar))
                paar = z;
            if (wert(paar) >= wert(best[i]))
                best[i] = paar;
        }
    }
    return best[anzahl];
}

double k_Spannweitenverhaeltnis(double x)
{
    // The generalised mass of the first mode of a two-span beam (spans l_max and x l_max, first
    // mode scaled to a largest deflection of 1) over that of one simply supported span, m l_max/2.
    // Published points every 0.1 up to 0.9; above, points every 0.01 of the same ratio, so that
    // the factor rises without a step to 2.0 at equal spans, where both spans vibrate alike.
    // Below 0 the first segment is extended; from 1 on the factor stays 2.0.
    static constexpr double kGrob[10] = {0.912, 0.918, 0.927, 0.934, 0.951,
                                         0.969, 1.0,   1.05,  1.15,  1.40};
    static constexpr double kFein[11] = {1.40,  1.447, 1.490, 1.537, 1.588, 1.644,
                                         1.705, 1.770, 1.841, 1.918, 2.0};
    if (x >= 1.0)
        return 2.0;
    if (x >= 0.9) {
        const double t = (x - 0.9) / 0.01;
        const int i = std::min(9, static_cast<int>(t));
        return kFein[i] + (t - i) * (kFein[i + 1] - kFein[i]);
    }
    for (int i = 0; i < 9; ++i) {
        const double upper = 0.1 * (i + 1);
        if (x < upper || i == 8) {
            const double lower = 0.1 * i;
            return kGrob[i] + (x - lower) / 0.1 * (kGrob[i + 1] - kGrob[i]);
        }
    }
    return 2.0;
}

double f1_Balken(double l, double EI, double m) { return kHalfPi / (l * l) * std::sqrt(EI / m); }

double f1_Platte_zweiachsig(double l, double b, double EI_l, double EI_b, double m)
{
    const double l4 = l * l * l * l;
    const double b4 = b * b * b * b;
    return kHalfPi / (l * l) * std::sqrt(EI_l / m) * std::sqrt(1.0 + EI_b * (l4 / b4) / EI_l);
}

double Breitenverhaeltnis_eff(double b, double l, double EI_l, double EI_b)
{
    const double r = b / l;
    if (EI_b < 1e-6)
        return r * 5.623413251903491;  // as if EI_l/EI_b were 1000
    return r * std::sqrt(std::sqrt(EI_l / EI_b));
}

double k_zweiachsig(double r) { return std::sqrt(1.0 + 1.0 / (r * r * r * r)); }
