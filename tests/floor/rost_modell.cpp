#include "tests/floor/rost_modell.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace rost {

namespace {

constexpr double PI = 3.14159265358979323846;

// Dense Gaussian elimination with partial pivoting: A x = b, A n x n row-major.
std::vector<double> loesen(std::vector<double> A, std::vector<double> b)
{
    const size_t n = b.size();
    for (size_t k = 0; k < n; ++k) {
        size_t p = k;
        for (size_t i = k + 1; i < n; ++i)
            if (std::fabs(A[i * n + k]) > std::fabs(A[p * n + k]))
                p = i;
        if (p != k) {
            for (size_t j = 0; j < n; ++j)
                std::swap(A[k * n + j], A[p * n + j]);
            std::swap(b[k], b[p]);
        }
        for (size_t i = k + 1; i < n; ++i) {
            const double f = A[i * n + k] / A[k * n + k];
            for (size_t j = k; j < n; ++j)
                A[i * n + j] -= f * A[k * n + j];
            b[i] -= f * b[k];
        }
    }
    std::vector<double> x(n);
    for (size_t i = n; i-- > 0;) {
        double s = b[i];
        for (size_t j = i + 1; j < n; ++j)
            s -= A[i * n + j] * x[j];
        x[i] = s / A[i * n + i];
    }
    return x;
}

}  // namespace

double Rost::linie(int a, int b) const
{
    if (k_bettung > 0)
        return a == b ? 1.0 / (k_bettung * e) : 0.0;
    if (!(EI_traeger > 0))
        return 0.0;
    const double Lg = n * e, x = (std::min(a, b) + 0.5) * e, r = Lg - (std::max(a, b) + 0.5) * e;
    return r * x * (Lg * Lg - r * r - x * x) / (6 * Lg * EI_traeger);
}

std::vector<double> Rost::nachgiebigkeit(int m) const
{
    const double q = m * PI / L, q2 = q * q;
    const double k = EI * q2 * q2 / (GA > 0 ? 1.0 + EI * q2 / GA : 1.0);
    const int N = 2 * n;  // deflection and slope across at each joist
    std::vector<double> K(static_cast<size_t>(N * N), 0.0);
    auto add = [&](int i, int j, double v) { K[static_cast<size_t>(i * N + j)] += v; };
    for (int j = 0; j < n; ++j)
        add(2 * j, 2 * j, k);
    const double c = Dy / (e * e * e);
    const double ke[4][4] = {{12, 6 * e, -12, 6 * e},
                             {6 * e, 4 * e * e, -6 * e, 2 * e * e},
                             {-12, -6 * e, 12, -6 * e},
                             {6 * e, 2 * e * e, -6 * e, 4 * e * e}};
    for (int s = 0; s + 1 < n; ++s)
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b)
                add(2 * s + a, 2 * s + b, c * ke[a][b]);
    std::vector<double> F(static_cast<size_t>(n * n));
    for (int j = 0; j < n; ++j) {
        std::vector<double> f(static_cast<size_t>(N), 0.0);
        f[static_cast<size_t>(2 * j)] = 1.0;
        const std::vector<double> u = loesen(K, f);
        for (int i = 0; i < n; ++i)
            F[static_cast<size_t>(i * n + j)] = u[static_cast<size_t>(2 * i)];
    }
    return F;
}

const std::vector<double> &Rost::term(int m) const
{
    // what the flexibilities depend on, without a block of the heap at each of the many calls
    const std::array<double, 7> fuer{double(n), e, EI, GA, Dy, L, double(terme)};
    if (F_fuer != fuer) {
        F_m.assign(static_cast<size_t>(terme), {});
        F_fuer = fuer;
    }
    std::vector<double> &F = F_m[static_cast<size_t>(m - 1)];
    if (F.empty())
        F = nachgiebigkeit(m);
    return F;
}

double Rost::w(double x_F, int j, double x_s) const
{
    const int S = x_s > 0 ? n : 0;  // unknown reactions
    // G(a, b) over the positions: the load's point and the line's n points.
    double g_ff = 0;
    std::vector<double> g_fs(static_cast<size_t>(S), 0.0), g_ss(static_cast<size_t>(S * S), 0.0);
    for (int m = 1; m <= terme; ++m) {
        const std::vector<double> &F = term(m);
        const double q = m * PI / L, sf = std::sin(q * x_F), ss = std::sin(q * x_s);
        const double faktor = 2.0 / L;
        g_ff += faktor * sf * sf * F[static_cast<size_t>(j * n + j)];
        for (int a = 0; a < S; ++a) {
            g_fs[static_cast<size_t>(a)] += faktor * sf * ss * F[static_cast<size_t>(a * n + j)];
            for (int b = 0; b < S; ++b)
                g_ss[static_cast<size_t>(a * S + b)] += faktor * ss * ss * F[static_cast<size_t>(a * n + b)];
        }
    }
    double w = g_ff;
    if (S > 0) {
        for (int a = 0; a < S; ++a)
            for (int b = 0; b < S; ++b)
                g_ss[static_cast<size_t>(a * S + b)] += linie(a, b);
        const std::vector<double> R = loesen(g_ss, g_fs);
        for (int a = 0; a < S; ++a)
            w -= g_fs[static_cast<size_t>(a)] * R[static_cast<size_t>(a)];
    }
    return 1000.0 * w;
}

double Rost::w_max(int felder) const
{
    const int j = (n - 1) / 2;
    if (felder == 1)
        return w(L / 2, j, 0);
    const double l = L / 2;
    double best = 0;
    for (double x = 0.40 * l; x <= 0.50 * l; x += 0.02)
        best = std::max(best, w(x, j, l));
    return best;
}

}  // namespace rost
