// The continuous Timoshenko beam of the I-joist tests (see timoshenko_durchlauf.h).

#include "tests/floor/timoshenko_durchlauf.h"

#include <cmath>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;

} // namespace

double f_timoshenko_durchlauf(const std::vector<double> &felder, double EI, double GA, double mue)
{
    constexpr int kJeFeld = 60;
    const int elemente = kJeFeld * static_cast<int>(felder.size());
    const int n = 2 * (elemente + 1);
    std::vector<double> K(static_cast<size_t>(n) * n, 0.0), M(n, 0.0);
    std::vector<bool> fest(n, false);
    int e = 0;
    for (double l : felder) {
        const double h = l / kJeFeld;
        const double phi = 12 * EI / (GA * h * h);
        const double c = EI / (h * h * h * (1 + phi));
        const double k[4][4] = {{12, 6 * h, -12, 6 * h},
                                {6 * h, (4 + phi) * h * h, -6 * h, (2 - phi) * h * h},
                                {-12, -6 * h, 12, -6 * h},
                                {6 * h, (2 - phi) * h * h, -6 * h, (4 + phi) * h * h}};
        for (int j = 0; j < kJeFeld; ++j, ++e) {
            for (int r = 0; r < 4; ++r)
                for (int s = 0; s < 4; ++s)
                    K[static_cast<size_t>(2 * e + r) * n + 2 * e + s] += c * k[r][s];
            M[2 * e] += mue * h / 2;
            M[2 * e + 2] += mue * h / 2;
        }
        fest[2 * (e - kJeFeld)] = true;  // support at the start of the span
    }
    fest[2 * elemente] = true;
    for (int i = 0; i < n; ++i)
        if (fest[i]) {
            for (int j = 0; j < n; ++j)
                K[static_cast<size_t>(i) * n + j] = K[static_cast<size_t>(j) * n + i] = 0;
            K[static_cast<size_t>(i) * n + i] = 1;
            M[i] = 0;
        }
    // K = L D L^T once (K is symmetric positive definite), then inverse iteration.
    std::vector<double> L = K;
    for (int j = 0; j < n; ++j)
        for (int i = j + 1; i < n; ++i) {
            const double faktor = L[static_cast<size_t>(i) * n + j] / L[static_cast<size_t>(j) * n + j];
            if (faktor == 0)
                continue;
            for (int k = j; k < n; ++k)
                L[static_cast<size_t>(i) * n + k] -= faktor * L[static_cast<size_t>(j) * n + k];
            L[static_cast<size_t>(i) * n + j] = faktor;
        }
    auto loesen = [&](std::vector<double> b) {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < i; ++j)
                b[i] -= L[static_cast<size_t>(i) * n + j] * b[j];
        for (int i = n - 1; i >= 0; --i) {
            for (int j = i + 1; j < n; ++j)
                b[i] -= L[static_cast<size_t>(i) * n + j] * b[j];
            b[i] /= L[static_cast<size_t>(i) * n + i];
        }
        return b;
    };
    std::vector<double> x(n);
    for (int i = 0; i < n; ++i)
        x[i] = std::sin(0.37 * i + 0.1);  // not orthogonal to an antisymmetric mode
    double lambda = 0;
    for (int it = 0; it < 200; ++it) {
        std::vector<double> b(n);
        for (int i = 0; i < n; ++i)
            b[i] = M[i] * x[i];
        x = loesen(b);
        double xKx = 0, xMx = 0;
        std::vector<double> Kx(n, 0.0);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                Kx[i] += K[static_cast<size_t>(i) * n + j] * x[j];
        for (int i = 0; i < n; ++i) {
            xKx += x[i] * Kx[i];
            xMx += x[i] * M[i] * x[i];
        }
        const double neu = xKx / xMx;
        const double norm = std::sqrt(xMx);
        for (double &v : x)
            v /= norm;
        if (std::fabs(neu - lambda) < 1e-13 * neu)
            break;
        lambda = neu;
    }
    return std::sqrt(lambda) / (2 * PI);
}
