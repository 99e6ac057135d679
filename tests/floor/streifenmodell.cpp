// The strip model of the floor tests (see streifenmodell.h), compiled once and optimised like the
// library it checks: its dense eigen solutions were most of the floor and report tests' time.

#include "tests/floor/streifenmodell.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace streifen {

namespace {

// The columns [von, bis) of each row of an n x n matrix that hold numbers: a product with the
// matrix sums only those, in the same order, and so comes out as the whole row's sum.
struct Besetzt {
    std::vector<int> von, bis;
};

Besetzt besetzt(const std::vector<double> &A, int n)
{
    Besetzt b{std::vector<int>(n, 0), std::vector<int>(n, 0)};
    for (int i = 0; i < n; ++i) {
        int von = 0, bis = n;
        while (von < n && A[i * n + von] == 0)
            ++von;
        while (bis > von && A[i * n + bis - 1] == 0)
            --bis;
        b.von[i] = von;
        b.bis[i] = bis;
    }
    return b;
}

}  // namespace

bool Cholesky::zerlegen(std::vector<double> A, int groesse)
{
    n = groesse;
    L = std::move(A);
    erste.assign(n, 0);
    letzte.assign(n, 0);
    for (int i = 0; i < n; ++i) {
        int k = 0;
        while (k < i && L[i * n + k] == 0)
            ++k;
        erste[i] = k;
        for (int j = k; j <= i; ++j)
            letzte[j] = i;
    }
    for (int j = 0; j < n; ++j) {
        double s = L[j * n + j];
        for (int k = erste[j]; k < j; ++k)
            s -= L[j * n + k] * L[j * n + k];
        if (!(s > 0))
            return false;
        L[j * n + j] = std::sqrt(s);
        for (int i = j + 1; i <= letzte[j]; ++i) {
            if (erste[i] > j)
                continue;  // outside the envelope: stays 0
            double t = L[i * n + j];
            for (int k = std::max(erste[i], erste[j]); k < j; ++k)
                t -= L[i * n + k] * L[j * n + k];
            L[i * n + j] = t / L[j * n + j];
        }
    }
    return true;
}

std::vector<double> Cholesky::loesen(std::vector<double> b) const
{
    for (int i = 0; i < n; ++i) {
        for (int k = erste[i]; k < i; ++k)
            b[i] -= L[i * n + k] * b[k];
        b[i] /= L[i * n + i];
    }
    for (int i = n - 1; i >= 0; --i) {
        for (int k = i + 1; k <= letzte[i]; ++k)
            b[i] -= L[k * n + i] * b[k];
        b[i] /= L[i * n + i];
    }
    return b;
}

namespace {

bool gleich(const Linie &a, const Linie &b)
{
    return a.starr == b.starr && a.EI == b.EI && a.k == b.k && a.m == b.m && a.GIt == b.GIt && a.gelenk == b.gelenk;
}

// Everything every mode of a half-wave depends on: the strip's whole description and the half-wave.
struct Eingabe {
    Streifenmodell modell;
    int welle = 0;

    bool operator==(const Eingabe &o) const
    {
        const Streifenmodell &a = modell, &b = o.modell;
        return welle == o.welle && a.felder == b.felder && a.B == b.B && a.Dx == b.Dx && a.Dy == b.Dy &&
               a.mu == b.mu && a.GA == b.GA && a.H2 == b.H2 && a.je_feld == b.je_feld &&
               std::equal(a.linien.begin(), a.linien.end(), b.linien.begin(), b.linien.end(), gleich);
    }
};

// The last strips solved whole: several tests recompute the same printed strip (both roads of a
// report, the beam strip beside the plate's), and its dense eigenproblem is the costly part.
// A few megabytes each, so only the last few are kept.
class Zuletzt_Geloest {
public:
    bool finden(const Eingabe &e, Streifenmodell::Alle_Moden &am)
    {
        const std::lock_guard<std::mutex> sperre(mutex_);
        for (const auto &eintrag : eintraege_)
            if (eintrag.first == e) {
                am = eintrag.second;
                return true;
            }
        return false;
    }
    void merken(const Eingabe &e, const Streifenmodell::Alle_Moden &am)
    {
        const std::lock_guard<std::mutex> sperre(mutex_);
        if (eintraege_.size() >= kHoechstens)
            eintraege_.pop_front();
        eintraege_.emplace_back(e, am);
    }

private:
    static constexpr size_t kHoechstens = 8;
    std::mutex mutex_;
    std::deque<std::pair<Eingabe, Streifenmodell::Alle_Moden>> eintraege_;
};

}  // namespace

Streifenmodell::System Streifenmodell::aufbauen(int welle) const
{
    const int elemente = je_feld * static_cast<int>(felder.size());
    const int knoten = elemente + 1;
    // w of node k is dof 2k, its rotation 2k + 1; a hinge gives the span to its right a
    // rotation of its own, numbered after the nodes.
    int dofs = 2 * knoten;
    for (size_t f = 0; f + 1 < felder.size(); ++f)
        if (linien[f].gelenk)
            ++dofs;
    std::vector<double> K(dofs * dofs, 0.0), M(dofs * dofs, 0.0), x(knoten, 0.0);
    std::vector<bool> gesperrt(dofs, false);
    const double kn = std::pow(welle * kPi / B, 4), kn2 = std::sqrt(kn);
    int knoten_nr = 0, extra = 2 * knoten;
    int dreh_rechts = -1;  // the rotation the next element starts with, where not its node's
    gesperrt[0] = true;
    for (size_t f = 0; f < felder.size(); ++f) {
        const double h = felder[f] / je_feld;
        for (int e = 0; e < je_feld; ++e, ++knoten_nr) {
            x[knoten_nr + 1] = x[knoten_nr] + h;
            // Shear-flexible beam element (Przemieniecki, Theory of Matrix Structural
            // Analysis, 5.6): phi = 12 EI / (GA h^2), exact in statics.
            const double phi = GA > 0 ? 12 * Dx / (GA * h * h) : 0.0;
            const double k[4][4] = {{12, 6 * h, -12, 6 * h},
                                    {6 * h, (4 + phi) * h * h, -6 * h, (2 - phi) * h * h},
                                    {-12, -6 * h, 12, -6 * h},
                                    {6 * h, (2 - phi) * h * h, -6 * h, (4 + phi) * h * h}};
            const double m[4][4] = {{156, 22 * h, 54, -13 * h},
                                    {22 * h, 4 * h * h, 13 * h, -3 * h * h},
                                    {54, 13 * h, 156, -22 * h},
                                    {-13 * h, -3 * h * h, -22 * h, 4 * h * h}};
            // The twist of half-wave n works on the slope along the span: 2H (n pi / B)^2
            // times the integral of w'^2 (the element's geometric stiffness matrix).
            const double g[4][4] = {{36, 3 * h, -36, 3 * h},
                                    {3 * h, 4 * h * h, -3 * h, -h * h},
                                    {-36, -3 * h, 36, -3 * h},
                                    {3 * h, -h * h, -3 * h, 4 * h * h}};
            const int d0 = 2 * knoten_nr;
            const int dof[4] = {d0, dreh_rechts >= 0 ? dreh_rechts : d0 + 1, d0 + 2, d0 + 3};
            dreh_rechts = -1;
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) {
                    K[dof[i] * dofs + dof[j]] += Dx / (h * h * h * (1 + phi)) * k[i][j] +
                                                 Dy * kn * h / 420 * m[i][j] +
                                                 H2 * kn2 / (30 * h) * g[i][j];
                    M[dof[i] * dofs + dof[j]] += mu * h / 420 * m[i][j];
                }
        }
        const int dof_w = 2 * knoten_nr;  // end of span f
        if (f + 1 == felder.size() || linien[f].starr) {
            gesperrt[dof_w] = true;
        } else {
            K[dof_w * dofs + dof_w] += linien[f].EI * kn + linien[f].k;
            K[(dof_w + 1) * dofs + dof_w + 1] += linien[f].GIt * kn2;
            M[dof_w * dofs + dof_w] += linien[f].m;
        }
        if (f + 1 < felder.size() && linien[f].gelenk)
            dreh_rechts = extra++;
    }
    System s;
    s.x = x;
    for (int i = 0; i < dofs; ++i)
        if (!gesperrt[i])
            s.frei.push_back(i);
    s.n = static_cast<int>(s.frei.size());
    s.K.resize(s.n * s.n);
    s.M.resize(s.n * s.n);
    for (int i = 0; i < s.n; ++i)
        for (int j = 0; j < s.n; ++j) {
            s.K[i * s.n + j] = K[s.frei[i] * dofs + s.frei[j]];
            s.M[i * s.n + j] = M[s.frei[i] * dofs + s.frei[j]];
        }
    return s;
}

double Streifenmodell::frequenz(int welle) const
{
    const System s = aufbauen(welle);
    Cholesky c;
    if (!c.zerlegen(s.K, s.n))
        return NAN;
    // A start without symmetry, so that no mode of a symmetric floor is missed.
    std::vector<double> v(s.n), Mv(s.n);
    for (int i = 0; i < s.n; ++i)
        v[i] = 1.0 + 0.5 * std::sin(1.3 * i + 0.2) + 0.1 * i / s.n;
    const Besetzt m = besetzt(s.M, s.n);
    double lambda = 0;
    for (int iter = 0; iter < 20000; ++iter) {
        for (int i = 0; i < s.n; ++i) {
            Mv[i] = 0;
            for (int j = m.von[i]; j < m.bis[i]; ++j)
                Mv[i] += s.M[i * s.n + j] * v[j];
        }
        std::vector<double> z = c.loesen(Mv);
        double zKz = 0, zMz = 0;
        for (int i = 0; i < s.n; ++i) {
            zKz += z[i] * Mv[i];
            double t = 0;
            for (int j = m.von[i]; j < m.bis[i]; ++j)
                t += s.M[i * s.n + j] * z[j];
            zMz += z[i] * t;
        }
        const double neu = zKz / zMz;
        for (int i = 0; i < s.n; ++i)
            v[i] = z[i] / std::sqrt(zMz);
        if (iter > 5 && std::fabs(neu - lambda) <= 1e-14 * neu)
            return std::sqrt(neu) / (2 * kPi);
        lambda = neu;
    }
    return NAN;  // not converged
}

double Streifenmodell::modalmassen_verhaeltnis(int welle) const
{
    const System s = aufbauen(welle);
    std::vector<double> v(s.n), Mv(s.n);
    for (int i = 0; i < s.n; ++i)
        v[i] = 1.0 + 0.5 * std::sin(1.3 * i + 0.2) + 0.1 * i / s.n;
    const Besetzt m = besetzt(s.M, s.n), kz = besetzt(s.K, s.n);
    const auto mal_M = [&](const std::vector<double> &x) {
        std::vector<double> y(s.n, 0.0);
        for (int i = 0; i < s.n; ++i)
            for (int j = m.von[i]; j < m.bis[i]; ++j)
                y[i] += s.M[i * s.n + j] * x[j];
        return y;
    };
    // Outer steps: factor K - shift M (a shift that passed the eigenvalue is moved back
    // half-way to the last one that held), then six inverse iterations with it, then the
    // new shift just below the Rayleigh quotient.
    double shift = 0, shift_gut = 0;
    for (int aussen = 0; aussen < 15; ++aussen) {
        Cholesky c;
        for (int versuch = 0;; ++versuch) {
            std::vector<double> A(s.K);
            for (int i = 0; i < s.n * s.n; ++i)
                A[i] -= shift * s.M[i];
            if (c.zerlegen(A, s.n))
                break;
            if (versuch > 60)
                return NAN;
            shift = 0.5 * (shift + shift_gut);
        }
        shift_gut = shift;
        double zKz = 0, zMz = 0;
        for (int iter = 0; iter < 6; ++iter) {
            std::vector<double> z = c.loesen(mal_M(v));
            const std::vector<double> Mz = mal_M(z);
            zMz = 0;
            zKz = 0;
            for (int i = 0; i < s.n; ++i) {
                zMz += z[i] * Mz[i];
                double t = 0;
                for (int j = kz.von[i]; j < kz.bis[i]; ++j)
                    t += s.K[i * s.n + j] * z[j];
                zKz += z[i] * t;
            }
            for (int i = 0; i < s.n; ++i)
                v[i] = z[i] / std::sqrt(zMz);
        }
        shift = 0.999999 * zKz / zMz;
    }
    // Deflections and slopes of every node (0 where held).
    const int knoten = static_cast<int>(s.x.size());
    std::vector<double> w(knoten, 0.0), t(knoten, 0.0);
    for (int i = 0; i < s.n; ++i) {
        const int g = s.frei[i];
        if (g < 2 * knoten)
            (g % 2 == 0 ? w : t)[g / 2] = v[i];
    }
    double groesste = 0;
    for (int k = 0; k + 1 < knoten; ++k) {
        const double h = s.x[k + 1] - s.x[k];
        for (int p = 0; p <= 200; ++p) {
            const double xi = p / 200.0;
            const double N1 = 1 - 3 * xi * xi + 2 * xi * xi * xi, N2 = h * (xi - 2 * xi * xi + xi * xi * xi);
            const double N3 = 3 * xi * xi - 2 * xi * xi * xi, N4 = h * (-xi * xi + xi * xi * xi);
            groesste = std::max(groesste, std::fabs(N1 * w[k] + N2 * t[k] + N3 * w[k + 1] + N4 * t[k + 1]));
        }
    }
    const std::vector<double> Mv2 = mal_M(v);
    double vMv = 0;
    for (int i = 0; i < s.n; ++i)
        vMv += v[i] * Mv2[i];
    double l_max = 0;
    for (double l : felder)
        l_max = std::max(l_max, l);
    return vMv / (groesste * groesste) / (mu * l_max / 2);
}

Streifenmodell::Alle_Moden Streifenmodell::alle_moden(int welle) const
{
    static Zuletzt_Geloest zuletzt;
    const Eingabe eingabe{*this, welle};
    Alle_Moden am;
    if (zuletzt.finden(eingabe, am))
        return am;
    am = alle_moden_loesen(welle);
    zuletzt.merken(eingabe, am);
    return am;
}

Streifenmodell::Alle_Moden Streifenmodell::alle_moden_loesen(int welle) const
{
    Alle_Moden am;
    am.s = aufbauen(welle);
    const int n = am.s.n;
    Cholesky cm;
    if (!cm.zerlegen(am.s.M, n))
        return am;
    // A = L^-1 K L^-T, column by column: L^-1 (K L^-T); K L^-T = (L^-1 K)^T.
    const auto vorwaerts = [&](std::vector<double> b) {
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < i; ++k)
                b[i] -= cm.L[i * n + k] * b[k];
            b[i] /= cm.L[i * n + i];
        }
        return b;
    };
    std::vector<double> B(n * n), A(n * n);
    for (int j = 0; j < n; ++j) {  // B = L^-1 K, column j
        std::vector<double> k(n);
        for (int i = 0; i < n; ++i)
            k[i] = am.s.K[i * n + j];
        k = vorwaerts(k);
        for (int i = 0; i < n; ++i)
            B[i * n + j] = k[i];
    }
    for (int j = 0; j < n; ++j) {  // A = L^-1 B^T, column j
        std::vector<double> b(n);
        for (int i = 0; i < n; ++i)
            b[i] = B[j * n + i];
        b = vorwaerts(b);
        for (int i = 0; i < n; ++i)
            A[i * n + j] = b[i];
    }
    // The rotations' product kept by columns (Vt[j * n + i] = V_ij), so that each rotation runs
    // along two rows of memory.
    std::vector<double> Vt(n * n, 0.0);
    for (int i = 0; i < n; ++i)
        Vt[i * n + i] = 1;
    for (int sweep = 0; sweep < 60; ++sweep) {
        double aus = 0, diag = 0;
        for (int p = 0; p < n; ++p)
            for (int q = 0; q < n; ++q)
                (p == q ? diag : aus) += A[p * n + q] * A[p * n + q];
        if (aus <= 1e-30 * diag)
            break;
        for (int p = 0; p < n - 1; ++p)
            for (int q = p + 1; q < n; ++q) {
                const double apq = A[p * n + q];
                if (std::fabs(apq) <= 1e-300)
                    continue;
                const double theta = (A[q * n + q] - A[p * n + p]) / (2 * apq);
                const double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), sn = t * c;
                for (int k = 0; k < n; ++k) {  // columns p, q
                    const double akp = A[k * n + p], akq = A[k * n + q];
                    A[k * n + p] = c * akp - sn * akq;
                    A[k * n + q] = sn * akp + c * akq;
                }
                for (int k = 0; k < n; ++k) {  // rows p, q
                    const double apk = A[p * n + k], aqk = A[q * n + k];
                    A[p * n + k] = c * apk - sn * aqk;
                    A[q * n + k] = sn * apk + c * aqk;
                }
                double *vp = &Vt[p * n], *vq = &Vt[q * n];
                for (int k = 0; k < n; ++k) {
                    const double vkp = vp[k], vkq = vq[k];
                    vp[k] = c * vkp - sn * vkq;
                    vq[k] = sn * vkp + c * vkq;
                }
            }
    }
    // phi = L^-T v
    for (int j = 0; j < n; ++j) {
        std::vector<double> v(Vt.begin() + j * n, Vt.begin() + (j + 1) * n);
        for (int i = n - 1; i >= 0; --i) {
            for (int k = i + 1; k < n; ++k)
                v[i] -= cm.L[k * n + i] * v[k];
            v[i] /= cm.L[i * n + i];
        }
        am.lambda.push_back(A[j * n + j]);
        am.phi.push_back(v);
    }
    return am;
}

Streifenmodell::Zwang Streifenmodell::zwangsschwingung(double zeta, double band, int welle) const
{
    const Alle_Moden am = alle_moden(welle);
    const System &s = am.s;
    const int knoten = static_cast<int>(s.x.size());
    // Each mode's deflection and slope at every node.
    std::vector<std::vector<double>> w(am.lambda.size(), std::vector<double>(knoten, 0.0)), t = w;
    for (size_t j = 0; j < am.lambda.size(); ++j)
        for (int i = 0; i < s.n; ++i) {
            const int g = s.frei[i];
            if (g < 2 * knoten)
                (g % 2 == 0 ? w : t)[j][g / 2] = am.phi[j][i];
        }
    double omega1 = INFINITY;
    std::vector<double> omega_j;
    for (double l : am.lambda) {
        omega_j.push_back(std::sqrt(l));
        omega1 = std::min(omega1, omega_j.back());
    }
    const auto anteile = [&](double x) {
        int k = 0;
        while (k + 2 < knoten && s.x[k + 1] <= x)
            ++k;
        const double h = s.x[k + 1] - s.x[k], xi = std::min(1.0, std::max(0.0, (x - s.x[k]) / h));
        const double N1 = 1 - 3 * xi * xi + 2 * xi * xi * xi, N2 = h * (xi - 2 * xi * xi + xi * xi * xi);
        const double N3 = 3 * xi * xi - 2 * xi * xi * xi, N4 = h * (-xi * xi + xi * xi * xi);
        std::vector<double> a(am.lambda.size());
        for (size_t j = 0; j < a.size(); ++j) {
            const double v = N1 * w[j][k] + N2 * t[j][k] + N3 * w[j][k + 1] + N4 * t[j][k + 1];
            a[j] = v * v;
        }
        return a;
    };
    const auto H = [&](const std::vector<double> &a, double om) {
        double re = 0, im = 0;
        for (size_t j = 0; j < a.size(); ++j) {
            const double d = am.lambda[j] - om * om, e = 2 * zeta * omega_j[j] * om;
            re += a[j] * d / (d * d + e * e);
            im += a[j] * e / (d * d + e * e);
        }
        return om * om * std::sqrt(re * re + im * im);
    };
    const auto golden = [](auto fn, double lo, double hi, double &arg) {
        const double g = 0.5 * (std::sqrt(5.0) - 1);
        double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo), f1 = fn(x1), f2 = fn(x2);
        for (int i = 0; i < 70; ++i) {
            if (f1 > f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - g * (hi - lo);
                f1 = fn(x1);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + g * (hi - lo);
                f2 = fn(x2);
            }
        }
        arg = 0.5 * (lo + hi);
        return fn(arg);
    };
    const double om_lo = omega1 * (1 - band * zeta), om_hi = omega1 * (1 + band * zeta);
    const auto ueber_omega = [&](double x, double &om_best) {
        const std::vector<double> a = anteile(x);
        double best = -1;
        const int n = 200;
        for (int i = 0; i <= n; ++i) {
            const double om = om_lo + (om_hi - om_lo) * i / n;
            const double v = H(a, om);
            if (v > best) {
                best = v;
                om_best = om;
            }
        }
        const double d = (om_hi - om_lo) / n;
        double arg;
        const double v = golden([&](double om) { return H(a, om); }, std::max(om_lo, om_best - d),
                                std::min(om_hi, om_best + d), arg);
        if (v > best) {
            best = v;
            om_best = arg;
        }
        return best;
    };
    double best = -1, x_best = 0, om = 0;
    const double laenge = s.x.back();
    const int punkte = 4 * (knoten - 1);
    for (int i = 0; i <= punkte; ++i) {
        const double x = laenge * i / punkte;
        const double v = ueber_omega(x, om);
        if (v > best) {
            best = v;
            x_best = x;
        }
    }
    const double d = laenge / punkte;
    double arg;
    const double v = golden([&](double x) { return ueber_omega(x, om); }, std::max(0.0, x_best - d),
                            std::min(laenge, x_best + d), arg);
    if (v > best) {
        best = v;
        x_best = arg;
    }
    ueber_omega(x_best, om);
    double l_max = 0;
    for (double l : felder)
        l_max = std::max(l_max, l);
    Zwang z;
    z.k = 1 / (2 * zeta * best) / (mu * l_max / 2);
    z.x = x_best;
    z.f = om / (2 * kPi);
    return z;
}

double Streifenmodell::grundfrequenz() const
{
    double f = INFINITY;
    for (int welle = 1; welle <= 4; ++welle)
        f = std::min(f, frequenz(welle));
    return f;
}

std::vector<double> Streifenmodell::eigennachgiebigkeit(int welle) const
{
    const System s = aufbauen(welle);
    std::vector<double> g(s.x.size(), NAN);
    Cholesky c;
    if (!c.zerlegen(s.K, s.n))
        return g;
    for (int i = 0; i < s.n; ++i)
        if (s.knoten_w(i) >= 0) {
            std::vector<double> F(s.n, 0.0);
            F[i] = 1.0;
            g[s.knoten_w(i)] = c.loesen(F)[i];
        }
    return g;
}

double Streifenmodell::w_max(double y_F, int wellen, double x_von, double x_bis) const
{
    std::vector<double> w;
    for (int welle = 1; welle <= wellen; ++welle) {
        const double s_y = std::sin(welle * kPi * y_F / B);
        if (std::fabs(s_y) < 1e-12)
            continue;
        const std::vector<double> g = eigennachgiebigkeit(welle);
        w.resize(g.size(), 0.0);
        for (size_t j = 0; j < g.size(); ++j)
            w[j] += 1000 * 2 / B * s_y * s_y * g[j];
    }
    const System s = aufbauen(1);
    double groesste = 0;
    for (size_t j = 0; j < w.size(); ++j)
        if (s.x[j] > x_von + 1e-9 && s.x[j] < x_bis - 1e-9 && std::isfinite(w[j]))
            groesste = std::max(groesste, w[j]);
    return groesste;
}

double Streifenmodell::durchbiegung(double x_F, double y_F, int wellen) const
{
    double w = 0;
    for (int welle = 1; welle <= wellen; ++welle) {
        const double s_y = std::sin(welle * kPi * y_F / B);
        if (std::fabs(s_y) < 1e-12)
            continue;
        const System s = aufbauen(welle);
        Cholesky c;
        if (!c.zerlegen(s.K, s.n))
            return NAN;
        int last = -1;
        for (int i = 0; i < s.n; ++i)
            if (s.knoten_w(i) >= 0 && std::fabs(s.x[s.knoten_w(i)] - x_F) < 1e-9)
                last = i;
        if (last < 0)
            return NAN;
        std::vector<double> F(s.n, 0.0);
        F[last] = 1.0;
        w += 2 / B * s_y * s_y * c.loesen(F)[last];
    }
    return 1000 * w;
}
}  // namespace streifen
