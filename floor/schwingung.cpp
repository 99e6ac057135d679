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
        Durchlauf_Teil t{k_gleich * (l_max / l) * (l_max / l), l, 0.0, schub(l, 0.0, k_gleich), k_gleich};
        return t;
    };
    const auto zweifeld = [&](double a, double b) {
        const double gross = std::max(a, b), klein = std::min(a, b);
        const double k = k_f_Durchlauf(klein, gross);
        Durchlauf_Teil t{k * (l_max / gross) * (l_max / gross), a, b, schub(gross, klein, k), k};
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

double f1_Balken(double l, double EI, double m) { return kHalfPi / (l * l) * std::sqrt(EI / m); }

double f1_Platte_zweiachsig(double l, double b, double EI_l, double EI_b, double m)
{
    const double l4 = l * l * l * l;
    const double b4 = b * b * b * b;
    return kHalfPi / (l * l) * std::sqrt(EI_l / m) * std::sqrt(1.0 + EI_b * (l4 / b4) / EI_l);
}


namespace {

// A symmetric band matrix of half-bandwidth 3 (a beam's deflection and slope at each node), its
// lower band stored row by row.
constexpr int kBand = 3;

struct Bandmatrix {
    int n = 0;
    std::vector<double> a;  // a[i * (kBand + 1) + (i - j)] = A(i, j), i - kBand <= j <= i
    explicit Bandmatrix(int groesse) : n(groesse), a(static_cast<size_t>(groesse) * (kBand + 1), 0.0) {}
    double &at(int i, int j) { return a[static_cast<size_t>(i) * (kBand + 1) + static_cast<size_t>(i - j)]; }
    double get(int i, int j) const
    {
        if (i < j)
            std::swap(i, j);
        return i - j > kBand ? 0.0 : a[static_cast<size_t>(i) * (kBand + 1) + static_cast<size_t>(i - j)];
    }
    std::vector<double> mal(const std::vector<double> &x) const
    {
        std::vector<double> y(static_cast<size_t>(n), 0.0);
        for (int i = 0; i < n; ++i)
            for (int j = std::max(0, i - kBand); j <= i; ++j) {
                const double v = get(i, j);
                y[static_cast<size_t>(i)] += v * x[static_cast<size_t>(j)];
                if (j != i)
                    y[static_cast<size_t>(j)] += v * x[static_cast<size_t>(i)];
            }
        return y;
    }
};

// L D L^T of K - lambda M in band form; the number of negative pivots is the number of
// eigenvalues below lambda (Sylvester's law of inertia).
struct Band_LDL {
    Bandmatrix L;
    std::vector<double> D;
    int negativ = 0;
    Band_LDL(const Bandmatrix &K, const Bandmatrix &M, double lambda) : L(K.n), D(static_cast<size_t>(K.n), 0.0)
    {
        const int n = K.n;
        for (int i = 0; i < n; ++i) {
            for (int j = std::max(0, i - kBand); j <= i; ++j) {
                double s = K.get(i, j) - lambda * M.get(i, j);
                for (int k = std::max(0, i - kBand); k < j; ++k)
                    s -= L.get(i, k) * D[static_cast<size_t>(k)] * L.get(j, k);
                if (j < i) {
                    L.at(i, j) = s / D[static_cast<size_t>(j)];
                } else {
                    if (s == 0.0)
                        s = 1e-300;
                    D[static_cast<size_t>(i)] = s;
                    L.at(i, i) = 1.0;
                    if (s < 0)
                        ++negativ;
                }
            }
        }
    }
    std::vector<double> loesen(std::vector<double> b) const
    {
        const int n = L.n;
        for (int i = 0; i < n; ++i)
            for (int k = std::max(0, i - kBand); k < i; ++k)
                b[static_cast<size_t>(i)] -= L.get(i, k) * b[static_cast<size_t>(k)];
        for (int i = 0; i < n; ++i)
            b[static_cast<size_t>(i)] /= D[static_cast<size_t>(i)];
        for (int i = n - 1; i >= 0; --i)
            for (int k = i + 1; k <= std::min(n - 1, i + kBand); ++k)
                b[static_cast<size_t>(i)] -= L.get(k, i) * b[static_cast<size_t>(k)];
        return b;
    }
};

// Elements per span: frequencies and modal masses converged far below the printed digits
// (Hermite cubics converge with h^4).
constexpr int kElementeJeFeld = 48;

}  // namespace

Streifen_Eigenform Streifen_Grundschwingung(const Streifen &s)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    Streifen_Eigenform ergebnis{NaN, NaN};
    const int felder = static_cast<int>(s.felder.size());
    if (felder < 1 || !(s.EI > 0) || !(s.m > 0) || !(s.c >= 0) || !(s.GA >= 0) ||
        static_cast<int>(s.linien.size()) < felder - 1)
        return ergebnis;
    double l_max = 0;
    for (double l : s.felder) {
        if (!(l > 0) || !std::isfinite(l))
            return ergebnis;
        l_max = std::max(l_max, l);
    }
    for (int i = 0; i + 1 < felder; ++i) {
        const Streifen_Linie &li = s.linien[static_cast<size_t>(i)];
        if (!li.starr && (!(li.feder >= 0) || !(li.masse >= 0) || !std::isfinite(li.feder) || !std::isfinite(li.masse)))
            return ergebnis;
    }

    const int knoten = felder * kElementeJeFeld + 1;
    const int n = 2 * knoten;
    Bandmatrix K(n), M(n);
    std::vector<bool> gesperrt(static_cast<size_t>(n), false);
    std::vector<double> h_element;
    gesperrt[0] = true;
    int k0 = 0;
    for (int f = 0; f < felder; ++f) {
        const double h = s.felder[static_cast<size_t>(f)] / kElementeJeFeld;
        // Shear-flexible element exact in statics: phi = 12 EI / (GA h^2).
        const double phi = s.GA > 0 ? 12.0 * s.EI / (s.GA * h * h) : 0.0;
        const double kb[4][4] = {{12, 6 * h, -12, 6 * h},
                                 {6 * h, (4 + phi) * h * h, -6 * h, (2 - phi) * h * h},
                                 {-12, -6 * h, 12, -6 * h},
                                 {6 * h, (2 - phi) * h * h, -6 * h, (4 + phi) * h * h}};
        const double mk[4][4] = {{156, 22 * h, 54, -13 * h},
                                 {22 * h, 4 * h * h, 13 * h, -3 * h * h},
                                 {54, 13 * h, 156, -22 * h},
                                 {-13 * h, -3 * h * h, -22 * h, 4 * h * h}};
        for (int e = 0; e < kElementeJeFeld; ++e, ++k0) {
            h_element.push_back(h);
            const int d0 = 2 * k0;
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j <= i; ++j) {
                    K.at(d0 + i, d0 + j) += s.EI / (h * h * h * (1 + phi)) * kb[i][j] + s.c * h / 420.0 * mk[i][j];
                    M.at(d0 + i, d0 + j) += s.m * h / 420.0 * mk[i][j];
                }
        }
        const int w = 2 * k0;  // deflection at the end of span f
        if (f + 1 == felder || s.linien[static_cast<size_t>(f)].starr) {
            gesperrt[static_cast<size_t>(w)] = true;
        } else {
            K.at(w, w) += s.linien[static_cast<size_t>(f)].feder;
            M.at(w, w) += s.linien[static_cast<size_t>(f)].masse;
        }
    }
    // A held deflection: its row and column out of both matrices, 1 on K's diagonal, so that it
    // adds no eigenvalue below any positive lambda.
    for (int i = 0; i < n; ++i) {
        if (!gesperrt[static_cast<size_t>(i)])
            continue;
        for (int j = std::max(0, i - kBand); j <= std::min(n - 1, i + kBand); ++j) {
            const int a = std::max(i, j), b = std::min(i, j);
            K.at(a, b) = 0;
            M.at(a, b) = 0;
        }
        K.at(i, i) = 1;
    }

    // Bracket the lowest eigenvalue and bisect on the count of eigenvalues below the shift.
    const double PI = 3.14159265358979323846;
    double oben = std::pow(PI / l_max, 4) * s.EI / s.m + s.c / s.m;
    for (int i = 0; i < 200 && Band_LDL(K, M, oben).negativ < 1; ++i)
        oben *= 4;
    double unten = 0;
    if (Band_LDL(K, M, oben).negativ < 1)
        return ergebnis;
    for (int i = 0; i < 200 && oben - unten > 1e-14 * oben; ++i) {
        const double mitte = 0.5 * (unten + oben);
        (Band_LDL(K, M, mitte).negativ >= 1 ? oben : unten) = mitte;
    }
    const double lambda = 0.5 * (unten + oben);

    // The mode: inverse iteration just below the eigenvalue converges in a few steps.
    const Band_LDL zerlegt(K, M, lambda * (1 - 1e-9));
    std::vector<double> x(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        x[static_cast<size_t>(i)] = gesperrt[static_cast<size_t>(i)] ? 0.0 : 1.0 + 0.3 * std::sin(0.7 * i + 0.1);
    for (int iter = 0; iter < 4; ++iter) {
        x = zerlegt.loesen(M.mal(x));
        double groesste = 0;
        for (double v : x)
            groesste = std::max(groesste, std::fabs(v));
        for (double &v : x)
            v /= groesste;
    }
    // Largest deflection, between the nodes too: the element's cubic at its turning points.
    double w_max = 0;
    for (int e = 0; e + 1 < knoten; ++e) {
        const double h = h_element[static_cast<size_t>(e)];
        const double w1 = x[static_cast<size_t>(2 * e)], t1 = h * x[static_cast<size_t>(2 * e + 1)];
        const double w2 = x[static_cast<size_t>(2 * e + 2)], t2 = h * x[static_cast<size_t>(2 * e + 3)];
        const double a1 = t1, a2 = -3 * w1 - 2 * t1 + 3 * w2 - t2, a3 = 2 * w1 + t1 - 2 * w2 + t2;
        const auto wert = [&](double xi) { return std::fabs(w1 + xi * (a1 + xi * (a2 + xi * a3))); };
        w_max = std::max({w_max, wert(0), wert(1)});
        // a1 + 2 a2 xi + 3 a3 xi^2 = 0
        if (std::fabs(a3) > 1e-300) {
            const double disk = 4 * a2 * a2 - 12 * a3 * a1;
            if (disk >= 0)
                for (double sg : {-1.0, 1.0}) {
                    const double xi = (-2 * a2 + sg * std::sqrt(disk)) / (6 * a3);
                    if (xi > 0 && xi < 1)
                        w_max = std::max(w_max, wert(xi));
                }
        } else if (std::fabs(a2) > 1e-300) {
            const double xi = -a1 / (2 * a2);
            if (xi > 0 && xi < 1)
                w_max = std::max(w_max, wert(xi));
        }
    }
    const std::vector<double> Mx = M.mal(x);
    double xMx = 0;
    for (int i = 0; i < n; ++i)
        xMx += x[static_cast<size_t>(i)] * Mx[static_cast<size_t>(i)];
    ergebnis.f = std::sqrt(lambda) / (2 * PI);
    ergebnis.k_modal = xMx / (w_max * w_max) / (s.m * l_max / 2);
    return ergebnis;
}
