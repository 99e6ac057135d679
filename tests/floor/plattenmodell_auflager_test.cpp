// The plate-model path on yielding support lines (girders, beddings) and across the width, against
// an independent model written here: the floor as a plate of width B, simply supported on its long
// edges, each half-wave sin(n pi y / B) across solved exactly by a beam along the span in finite
// elements (Euler-Bernoulli, Hermite cubics, 64 per span: frequencies converged to 1e-7). For the
// half-wave n the plate's stiffness across acts on the beam as an elastic foundation
// D_y (n pi / B)^4 (no torsion, H = 0), and an intermediate support line as a point spring
// EI_g (n pi / B)^4 + k with a point mass m_g: a line's energies over the width carry the same B / 2
// as the plate's. Its lowest frequency comes from inverse iteration, its point-load deflection from
// w = sum_n (2 / B) sin^2(n pi y_F / B) W_n(x_F) (the plate's Fourier series across).

#include "floor/berechnung.h"
#include "floor/plattenmodell.h"
#include "floor_fixtures.h"

#include "materials/holzgueten.h"
#include "materials/materialtyp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double kE_C24 = 11000e3;  // EN 338 C24 E0,mean [kN/m^2]
// Cross-laminated plate of five 40 mm C24 layers (fixture bsp_5x40, catalogue 1/17), along the span.
constexpr double kEI_5x40 = kE_C24 * (3 * 0.04 * 0.04 * 0.04 / 12 + 2 * 0.04 * 0.08 * 0.08);

// One intermediate support line of the strip model: rigid, or a girder EI [kNm^2] with a spring
// k [kN/m^2] and a mass m [t/m].
struct Linie {
    bool starr = true;
    double EI = 0, k = 0, m = 0;
};

Linie nachgiebig(double EI, double k, double m)
{
    return Linie{false, EI, k, m};
}

// Dense symmetric positive definite solver (Cholesky, lower triangle in place).
struct Cholesky {
    int n = 0;
    std::vector<double> L;
    bool zerlegen(std::vector<double> A, int groesse)
    {
        n = groesse;
        L = std::move(A);
        for (int j = 0; j < n; ++j) {
            double s = L[j * n + j];
            for (int k = 0; k < j; ++k)
                s -= L[j * n + k] * L[j * n + k];
            if (!(s > 0))
                return false;
            L[j * n + j] = std::sqrt(s);
            for (int i = j + 1; i < n; ++i) {
                double t = L[i * n + j];
                for (int k = 0; k < j; ++k)
                    t -= L[i * n + k] * L[j * n + k];
                L[i * n + j] = t / L[j * n + j];
            }
        }
        return true;
    }
    std::vector<double> loesen(std::vector<double> b) const
    {
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < i; ++k)
                b[i] -= L[i * n + k] * b[k];
            b[i] /= L[i * n + i];
        }
        for (int i = n - 1; i >= 0; --i) {
            for (int k = i + 1; k < n; ++k)
                b[i] -= L[k * n + i] * b[k];
            b[i] /= L[i * n + i];
        }
        return b;
    }
};

struct Streifenmodell {
    std::vector<double> felder;  // m
    double B = 0;                // floor width [m]
    double Dx = 0, Dy = 0;       // bending stiffness along and across [kNm^2/m]
    double mu = 0;               // mass [t/m^2]
    std::vector<Linie> linien;   // one per intermediate support
    int je_feld = 64;

    // Stiffness and mass of half-wave n across, reduced to the free degrees of freedom.
    struct System {
        int n = 0;
        std::vector<double> K, M;
        std::vector<int> frei;  // free dof -> global dof
        std::vector<double> x;  // node positions
    };

    System aufbauen(int welle) const
    {
        const int elemente = je_feld * static_cast<int>(felder.size());
        const int knoten = elemente + 1, dofs = 2 * knoten;
        std::vector<double> K(dofs * dofs, 0.0), M(dofs * dofs, 0.0), x(knoten, 0.0);
        std::vector<bool> gesperrt(dofs, false);
        const double kn = std::pow(welle * PI / B, 4);
        int knoten_nr = 0;
        gesperrt[0] = true;
        for (size_t f = 0; f < felder.size(); ++f) {
            const double h = felder[f] / je_feld;
            for (int e = 0; e < je_feld; ++e, ++knoten_nr) {
                x[knoten_nr + 1] = x[knoten_nr] + h;
                const double k[4][4] = {{12, 6 * h, -12, 6 * h},
                                        {6 * h, 4 * h * h, -6 * h, 2 * h * h},
                                        {-12, -6 * h, 12, -6 * h},
                                        {6 * h, 2 * h * h, -6 * h, 4 * h * h}};
                const double m[4][4] = {{156, 22 * h, 54, -13 * h},
                                        {22 * h, 4 * h * h, 13 * h, -3 * h * h},
                                        {54, 13 * h, 156, -22 * h},
                                        {-13 * h, -3 * h * h, -22 * h, 4 * h * h}};
                const int d0 = 2 * knoten_nr;
                for (int i = 0; i < 4; ++i)
                    for (int j = 0; j < 4; ++j) {
                        K[(d0 + i) * dofs + d0 + j] +=
                            Dx / (h * h * h) * k[i][j] + Dy * kn * h / 420 * m[i][j];
                        M[(d0 + i) * dofs + d0 + j] += mu * h / 420 * m[i][j];
                    }
            }
            const int dof_w = 2 * knoten_nr;  // end of span f
            if (f + 1 == felder.size() || linien[f].starr) {
                gesperrt[dof_w] = true;
            } else {
                K[dof_w * dofs + dof_w] += linien[f].EI * kn + linien[f].k;
                M[dof_w * dofs + dof_w] += linien[f].m;
            }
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

    // Lowest frequency [Hz] of half-wave n by inverse iteration.
    double frequenz(int welle) const
    {
        const System s = aufbauen(welle);
        Cholesky c;
        if (!c.zerlegen(s.K, s.n))
            return NAN;
        // A start without symmetry, so that no mode of a symmetric floor is missed.
        std::vector<double> v(s.n), Mv(s.n);
        for (int i = 0; i < s.n; ++i)
            v[i] = 1.0 + 0.5 * std::sin(1.3 * i + 0.2) + 0.1 * i / s.n;
        double lambda = 0;
        for (int iter = 0; iter < 20000; ++iter) {
            for (int i = 0; i < s.n; ++i) {
                Mv[i] = 0;
                for (int j = 0; j < s.n; ++j)
                    Mv[i] += s.M[i * s.n + j] * v[j];
            }
            std::vector<double> z = c.loesen(Mv);
            double zKz = 0, zMz = 0;
            for (int i = 0; i < s.n; ++i) {
                zKz += z[i] * Mv[i];
                double t = 0;
                for (int j = 0; j < s.n; ++j)
                    t += s.M[i * s.n + j] * z[j];
                zMz += z[i] * t;
            }
            const double neu = zKz / zMz;
            for (int i = 0; i < s.n; ++i)
                v[i] = z[i] / std::sqrt(zMz);
            if (iter > 5 && std::fabs(neu - lambda) <= 1e-14 * neu)
                return std::sqrt(neu) / (2 * PI);
            lambda = neu;
        }
        return NAN;  // not converged
    }

    // Fundamental frequency [Hz]: the lowest over the first half-waves across.
    double grundfrequenz() const
    {
        double f = INFINITY;
        for (int welle = 1; welle <= 4; ++welle)
            f = std::min(f, frequenz(welle));
        return f;
    }

    // Deflection [mm] at the load point under 1 kN at (x_F, y_F), x_F on a node.
    double durchbiegung(double x_F, double y_F, int wellen) const
    {
        double w = 0;
        for (int welle = 1; welle <= wellen; ++welle) {
            const double s_y = std::sin(welle * PI * y_F / B);
            if (std::fabs(s_y) < 1e-12)
                continue;
            const System s = aufbauen(welle);
            Cholesky c;
            if (!c.zerlegen(s.K, s.n))
                return NAN;
            int last = -1;
            for (int i = 0; i < s.n; ++i)
                if (s.frei[i] % 2 == 0 && std::fabs(s.x[s.frei[i] / 2] - x_F) < 1e-9)
                    last = i;
            if (last < 0)
                return NAN;
            std::vector<double> F(s.n, 0.0);
            F[last] = 1.0;
            w += 2 / B * s_y * s_y * c.loesen(F)[last];
        }
        return 1000 * w;
    }
};

void rechnen(DECK61_DATA &d)
{
    Formularwerte form = Formularwerte_aus_Daten(d);
    cal_frequenz(d, form);
}

class PlateModelSupports : public testing::Test {
protected:
    void TearDown() override { plattenmodell_zuruecksetzen(); }
};

// The strip model itself against closed forms: a simply supported span (f = pi / (2 l^2)
// sqrt(EI / m), w = l^3 / (48 EI b) of a strip b = B wide under a line load... here Navier's
// one-way plate with a stiff bedding of nothing) and two equal spans on a rigid middle line (the
// single span's frequency).
TEST(StripModel, ClosedForms)
{
    Streifenmodell s;
    s.felder = {4.0};
    s.B = 3.0;
    s.Dx = kEI_5x40;
    s.mu = 0.2;
    EXPECT_NEAR(s.frequenz(1), PI / 32 * std::sqrt(kEI_5x40 / 0.2), 1e-7 * s.frequenz(1));
    s.felder = {4.0, 4.0};
    s.linien = {Linie{}};
    EXPECT_NEAR(s.frequenz(1), PI / 32 * std::sqrt(kEI_5x40 / 0.2), 1e-7 * s.frequenz(1));
    // A beam on a midspan spring k: the two-span beam's middle reaction R = 5 q L / 8 x ... by the
    // flexibility method, the load point deflection at the spring under 1 kN there is
    // 1 / (k + 48 EI / L^3) with L = 8 m (one strip of unit width: n = 1, B = 2 gives 2/B = 1).
    s.B = 2.0;
    s.linien = {nachgiebig(0, 3000, 0)};
    const double L = 8.0;
    EXPECT_NEAR(s.durchbiegung(4.0, 1.0, 1), 1000 / (3000 + 48 * kEI_5x40 / (L * L * L)), 1e-9);
}

}  // namespace

namespace {
TEST_F(PlateModelSupports, Explore)
{
    // beddings
    for (double k : {500.0, 2000.0, 5000.0}) {
        DECK61_DATA d;
        floor_fixtures::bsp_5x40<0>(d, 4000, {4.0, 4.0}, 2.0);
        d.bsph_einachsig = 1;
        d.auflager[0].typ = 4;
        d.auflager[0].federsteifigkeit = k;
        d.auflager[0].masse_bettung = 0;
        rechnen(d);
        Streifenmodell s;
        s.felder = {4.0, 4.0};
        s.B = 4.0;
        s.Dx = kEI_5x40;
        s.mu = 2.0 / 9.81;
        s.linien = {nachgiebig(0, k, 0)};
        printf("CLT k=%g plate f=%.4f strip f=%.4f\n", k, d.f, s.grundfrequenz());
        DECK61_DATA b;
        floor_fixtures::balkenlage<0>(b, 5, 100, 240, 625, 5000, {4.0, 4.0}, 1.5);
        b.auflager[0].typ = 4;
        b.auflager[0].federsteifigkeit = k;
        b.auflager[0].masse_bettung = 0;
        rechnen(b);
        s.Dx = kE_C24 * 0.1 * 0.24 * 0.24 * 0.24 / 12 / 0.625;
        s.mu = 1.5 / 9.81;
        s.B = 5.0;
        printf("Beams k=%g plate f=%.4f strip f=%.4f\n", k, b.f, s.grundfrequenz());
    }
}
}  // namespace
