// Plate eigen analysis against closed forms: Navier frequencies of the simply supported orthotropic
// plate, the simply supported beam, the buckling stress of a compressed square plate; agreement of
// the two solvers; kernels against quadrature; failures for plates without stiffness or length.
#include "floor/plbeul.h"
#include "floor/plbeul_intern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

PlbeulKonfig konfig(int m, int n, int loeser) {
  PlbeulKonfig k{};
  k.ergebnisarten = 1;
  k.m = m;
  k.n = n;
  k.harmonische = 20;
  k.max_sweeps = 200;
  k.toleranz = 1e-8;
  k.anz_moden = 10;
  k.loeser = loeser;
  return k;
}

struct PlattenFall {
  const char* name;
  double E, fx, fy, nue, G;
};

// Lowest ten Navier frequencies of the simply supported orthotropic plate,
// f = (pi/2) sqrt((Dx (P/a)^4 + 2H (P/a)^2 (Q/b)^2 + Dy (Q/b)^4) / mu), with Dx = Ex h^3/(12(1 - nu_xy nu_yx)),
// Dy likewise, 2H = 2 nu_xy Dy + 4 G h^3/12 (Lekhnitskii / Huber orthotropic plate).
std::vector<double> navier(const PlattenFall& f, double a, double b, double h, double rho) {
  const double Ex = f.E * f.fx, Ey = f.E * f.fy, nyx = f.nue * Ey / Ex;
  const double Dx = Ex * h * h * h / (12 * (1 - f.nue * nyx)), Dy = Ey * h * h * h / (12 * (1 - f.nue * nyx));
  const double H2 = 2 * f.nue * Dy + 4 * f.G * h * h * h / 12;
  std::vector<double> fr;
  for (int P = 1; P <= 12; ++P)
    for (int Q = 1; Q <= 12; ++Q) {
      const double p = P / a, q = Q / b;
      fr.push_back(kPi / 2 * std::sqrt((Dx * std::pow(p, 4) + H2 * p * p * q * q + Dy * std::pow(q, 4)) / (h * rho)));
    }
  std::sort(fr.begin(), fr.end());
  fr.resize(10);
  return fr;
}

}  // namespace

TEST(PlbeulEigen, SimplySupportedPlateGivesNavierFrequencies) {
  const PlattenFall faelle[] = {
      {"isotropic", 1.1e7, 1, 1, 0.3, 1.1e7 / 2.6},
      {"isotropic without torsion", 1.1e7, 1, 1, 0.3, 0.0},
      {"orthotropic", 1.1e7, 1, 0.25, 0.2, 6.9e5},
      {"orthotropic without torsion", 1.1e7, 0.8, 0.05, 0.0, 0.0},
  };
  for (const auto& f : faelle)
    for (int loeser : {0, 1, 3}) {
      SCOPED_TRACE(std::string(f.name) + " solver " + std::to_string(loeser));
      PlbeulPlatte* p = plb_Platte_neu();
      p->lx = 600; p->ly = 400; p->t = 20;
      p->E = f.E; p->fx = f.fx; p->fy = f.fy; p->nue = f.nue; p->G = f.G; p->rho = 0.5;
      PlbeulKonfig k = konfig(10, 10, loeser);
      PlbeulErgebnis* r = plb_Ergebnis_neu();
      ASSERT_EQ(plb_Eigenwerte(p, &k, r), 1);
      const std::vector<double> soll = navier(f, 6.0, 4.0, 0.2, 0.5);
      for (int i = 0; i < 10; ++i) EXPECT_NEAR(plb_Eigenfrequenz(r, i), soll[i], 1e-6 * soll[i]) << i;
      EXPECT_EQ(plb_Eigenfrequenz(r, 10), 0.0);
      EXPECT_EQ(plb_Eigenfrequenz(r, -1), 0.0);
      plb_Ergebnis_loeschen(r);
      plb_Platte_loeschen(p);
    }
}

// Ten equal beams on a plate without stiffness (the beam-floor model): every one of the ten lowest
// modes is the first mode of a simply supported beam, f = pi/(2 l^2) sqrt(EI/(rho A)).
TEST(PlbeulEigen, BeamsWithoutPlateGiveTheBeamFrequency) {
  PlbeulPlatte* p = plb_Platte_neu();
  const double e = 62.5, l = 450;  // cm
  p->lx = l; p->ly = 10 * e;
  ASSERT_EQ(plb_Platte_Linien_setzen(p, 0, 10), 1);
  for (int i = 0; i < 10; ++i) {
    PlbeulLinie* b = plb_LinieX(p, i);
    b->pos = e / 2 + i * e; b->E = 1.1e7; b->A = 8 * 24; b->I = 8.0 * 24 * 24 * 24 / 12; b->rho = 0.8;
  }
  PlbeulKonfig k = konfig(10, 10, 0);
  PlbeulErgebnis* r = plb_Ergebnis_neu();
  ASSERT_EQ(plb_Eigenwerte(p, &k, r), 1);
  const double EI = 1.1e7 * 8.0 * 24 * 24 * 24 / 12 * 1e-8, rA = 0.8 * 8 * 24 * 1e-4;
  const double f1 = kPi / (2 * 4.5 * 4.5) * std::sqrt(EI / rA);
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(plb_Eigenfrequenz(r, i), f1, 1e-7 * f1) << i;
  plb_Ergebnis_loeschen(r);
  plb_Platte_loeschen(p);
}

// The same problem with lines (a beam and an elastic support line) through both solvers.
TEST(PlbeulEigen, JacobiAndReductionAgree) {
  PlbeulPlatte* p = plb_Platte_neu();
  p->lx = 800; p->ly = 300; p->t = 16; p->E = 1.0e7; p->fx = 1; p->fy = 0.4; p->nue = 0.1; p->G = 5e5;
  p->rho = 0.5;
  ASSERT_EQ(plb_Platte_Linien_setzen(p, 1, 1), 1);
  PlbeulLinie* s = plb_LinieY(p, 0);
  s->pos = 450; s->feder = 2e4; s->E = 1.1e7; s->A = 300; s->I = 40000; s->G = 5e5; s->It = 100; s->rho = 0.6;
  PlbeulLinie* b = plb_LinieX(p, 0);
  b->pos = 110; b->E = 1.1e7; b->A = 200; b->I = 10000; b->exz = 5; b->rho = 0.5;
  std::vector<double> f[2];
  const int loeser[2] = {1, 3};
  for (int s2 = 0; s2 < 2; ++s2) {
    PlbeulKonfig k = konfig(12, 4, loeser[s2]);
    PlbeulErgebnis* r = plb_Ergebnis_neu();
    ASSERT_EQ(plb_Eigenwerte(p, &k, r), 1);
    for (int i = 0; i < 10; ++i) {
      f[s2].push_back(plb_Eigenfrequenz(r, i));
    }
    plb_Ergebnis_loeschen(r);
  }
  for (int i = 0; i < 10; ++i) {
    EXPECT_GT(f[0][i], 0.0);
    EXPECT_NEAR(f[0][i], f[1][i], 1e-8 * f[1][i]) << i;
    if (i > 0) {
      EXPECT_GE(f[1][i], f[1][i - 1]);
    }
  }
  plb_Platte_loeschen(p);
}

// Uniform compression sx of a square simply supported plate: sigma_cr = 4 pi^2 D / (b^2 h)
// (Timoshenko & Gere, Theory of Elastic Stability, k = 4); in shear k = 9.34 (same source; refined
// solutions give 9.32), which a 12 x 12 Ritz approach reaches within 0.5 %.
TEST(PlbeulEigen, BucklingOfCompressedAndShearedSquarePlate) {
  PlbeulPlatte* p = plb_Platte_neu();
  p->lx = 100; p->ly = 100; p->t = 1; p->E = 2.1e8; p->nue = 0.3; p->G = 2.1e8 / 2.6;
  const double D = 2.1e8 * 1e-6 / (12 * 0.91);
  const double sigma_k = kPi * kPi * D / (1.0 * 0.01) / 1000.0;  // MN/m2, k = 1
  PlbeulLastfaelle* lf = plb_Lastfaelle_neu();
  ASSERT_EQ(plb_Lastfaelle_setzen(lf, 2), 1);
  for (double& v : plb_Lastfall(lf, 0)->sx) v = 1.0;
  plb_Lastfall(lf, 1)->txy = 1.0;
  for (int loeser : {1, 3}) {
    SCOPED_TRACE(loeser);
    PlbeulKonfig k = konfig(12, 12, loeser);
    k.ergebnisarten = 1 | 4 | 8;  // sx, txy, sx with txy
    k.anz_moden = 2;
    PlbeulErgebnis* r = plb_Ergebnis_neu();
    ASSERT_EQ(plb_Analyse(p, lf, &k, r), 1);
    EXPECT_NEAR(plb_Ergebnis_Wert(r, 0, 0, 0), 4 * sigma_k, 1e-9 * sigma_k);
    const double tau = plb_Ergebnis_Wert(r, 2, 0, 1);
    EXPECT_NEAR(tau, 9.34 * sigma_k, 0.005 * 9.34 * sigma_k);
    // kind 3 takes over kind 0 for the pure compression and kind 2 for the pure shear
    EXPECT_EQ(plb_Ergebnis_Wert(r, 3, 0, 0), plb_Ergebnis_Wert(r, 0, 0, 0));
    EXPECT_EQ(plb_Ergebnis_Wert(r, 3, 0, 1), plb_Ergebnis_Wert(r, 2, 0, 1));
    plb_Ergebnis_loeschen(r);
  }
  plb_Lastfaelle_loeschen(lf);
  plb_Platte_loeschen(p);
}

TEST(PlbeulEigen, FailedAnalysisLeavesNoFrequencies) {
  struct Fall {
    const char* name;
    double lx, E;
    int m;
  } faelle[] = {{"no stiffness", 500, 0.0, 10}, {"zero length", 0, 1e7, 10}, {"no terms", 500, 1e7, 0}};
  for (const auto& f : faelle)
    for (int loeser : {0, 3}) {
      SCOPED_TRACE(std::string(f.name) + " " + std::to_string(loeser));
      PlbeulPlatte* p = plb_Platte_neu();
      p->lx = f.lx; p->ly = 400; p->t = 20; p->E = f.E; p->rho = 0.5;
      PlbeulKonfig k = konfig(f.m, 4, loeser);
      PlbeulErgebnis* r = plb_Ergebnis_neu();
      EXPECT_EQ(plb_Eigenwerte(p, &k, r), 0);
      for (int i = 0; i < 10; ++i) EXPECT_EQ(plb_Eigenfrequenz(r, i), 0.0);
      plb_Ergebnis_loeschen(r);
      plb_Platte_loeschen(p);
    }
  EXPECT_EQ(plb_Eigenwerte(nullptr, nullptr, nullptr), 0);
}

TEST(PlbeulEigen, FrequencyOfStoredEigenvalues) {
  PlbeulErgebnis* r = plb_Ergebnis_neu();
  ASSERT_EQ(plb_Ergebnis_anlegen(r, 1, 1, 3), 1);
  r->werte[0] = 1e-7;
  r->werte[1] = 4 * kPi * kPi * 100;  // omega = 2 pi 10
  r->werte[2] = -4 * kPi * kPi * 100;
  EXPECT_EQ(plb_Eigenfrequenz(r, 0), 1e-7);
  EXPECT_NEAR(plb_Eigenfrequenz(r, 1), 10.0, 1e-12);
  EXPECT_NEAR(plb_Eigenfrequenz(r, 2), -10.0, 1e-12);
  EXPECT_EQ(plb_Eigenfrequenz(r, 3), 0.0);
  EXPECT_TRUE(plb_ist_null(9e-7));
  EXPECT_FALSE(plb_ist_null(1.1e-6));
  plb_Ergebnis_loeschen(r);
}

// Jacobi directly on a 3 x 3 pencil with known eigenvalues: A = diag(2, 3, 5) in the basis of a
// non-orthogonal T with B = T^T T, i.e. A' = T^T A T: eigenvalues of A' phi = mu B phi are 2, 3, 5.
TEST(PlbeulEigen, JacobiOnAGeneralPencil) {
  const double T[3][3] = {{1, 0.3, -0.2}, {0.1, 1, 0.4}, {0.2, -0.5, 1}};
  const double d[3] = {2, 3, 5};
  double A[9] = {}, B[9] = {}, w[3], v[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) {
        A[i * 3 + j] += T[k][i] * d[k] * T[k][j];
        B[i * 3 + j] += T[k][i] * T[k][j];
      }
  double konv = -1;
  ASSERT_EQ(plb_Jacobi(A, B, w, v, 3, 1, 1, 0, 50, 1e-12, &konv), 0);
  EXPECT_NEAR(w[0], 2, 1e-10);
  EXPECT_NEAR(w[1], 3, 1e-10);
  EXPECT_NEAR(w[2], 5, 1e-10);
  EXPECT_LT(konv, 1e-12);
  double B2[9] = {1, 2, 0, 2, 1, 0, 0, 0, 1}, A2[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  EXPECT_EQ(plb_Jacobi(A2, B2, w, nullptr, 3, 0, 0, 0, 50, 1e-12, nullptr), 3);  // B indefinite
}

// Kernels against the integrals they stand for (composite Simpson rule, 2000 intervals).
TEST(PlbeulKerne, MatchQuadratureAndGrowWithoutRecomputingOldEntries) {
  plb_Kerne_zuruecksetzen();
  PlbeulKonfig k = konfig(10, 4, 0);
  ASSERT_EQ(plb_Kerne_pruefen(&k), 1);
  std::vector<double> alt(plb_Kern(K_SC1), plb_Kern(K_SC1) + 55);
  k.m = 40;
  ASSERT_EQ(plb_Kerne_pruefen(&k), 1);
  EXPECT_EQ(plb_Kerne_groesse(), 40);
  for (int i = 0; i < 55; ++i) EXPECT_EQ(plb_Kern(K_SC1)[i], alt[i]);
  auto simpson = [](auto f) {
    const int n = 2000;
    double s = f(0.0) + f(1.0);
    for (int i = 1; i < n; ++i) s += (i % 2 ? 4 : 2) * f(static_cast<double>(i) / n);
    return s / (3.0 * n);
  };
  for (int p = 0; p < 7; ++p)
    for (int q = p; q < 7; ++q) {
      const double P = p + 1, Q = q + 1;
      const long t = plb_pack(q, p);
      EXPECT_NEAR(plb_Kern(K_DELTA)[t], simpson([&](double x) { return std::sin(P * kPi * x) * std::sin(Q * kPi * x); }), 1e-9);
      EXPECT_NEAR(plb_Kern(K_SC1)[t], simpson([&](double x) { return x * std::sin(P * kPi * x) * std::sin(Q * kPi * x); }), 1e-9);
      EXPECT_NEAR(plb_Kern(K_SC2)[t], simpson([&](double x) { return x * std::cos(P * kPi * x) * std::cos(Q * kPi * x); }), 1e-9);
      EXPECT_NEAR(plb_Kern(K_SIN)[t], simpson([&](double x) { return std::sin((P + Q) * kPi * x); }) * ((p + q) % 2 ? 1 : 0), 1e-9);
    }
}

// Large parity blocks (the application's 40 x 10 terms and more) with the few lowest modes found by
// the iterative road, against Navier's closed form (navier above): a rectangle with distinct
// frequencies, a square plate whose modes (1,3) and (3,1) coincide within one parity block, and a
// plate without stiffness across, strips side by side, whose lowest frequency is that of every term
// across: a single start vector sees one of each set of equal eigenvalues, and the count of
// eigenvalues must send the analysis to the dense road.
TEST(PlbeulEigen, LowestModesOfLargeBlocksIncludeEveryMultipleFrequency) {
  const PlattenFall iso{"isotropic", 1.1e7, 1, 1, 0.3, 1.1e7 / 2.6};
  const PlattenFall streifen{"strips side by side", 1.1e7, 1, 0, 0, 0};
  struct Fall {
    const PlattenFall& platte;
    double a, b;
  };
  for (const Fall& f : {Fall{iso, 600, 400}, Fall{iso, 500, 500}, Fall{streifen, 600, 400}}) {
    SCOPED_TRACE(std::string(f.platte.name) + " " + std::to_string(f.a) + " x " + std::to_string(f.b));
    PlbeulPlatte* p = plb_Platte_neu();
    p->lx = f.a; p->ly = f.b; p->t = 20;
    p->E = f.platte.E; p->fx = f.platte.fx; p->fy = f.platte.fy; p->nue = f.platte.nue; p->G = f.platte.G;
    p->rho = 0.5;
    PlbeulKonfig k = konfig(24, 24, 3);
    PlbeulErgebnis* r = plb_Ergebnis_neu();
    ASSERT_EQ(plb_Eigenwerte(p, &k, r), 1);
    const std::vector<double> soll = navier(f.platte, f.a / 100, f.b / 100, 0.2, 0.5);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(plb_Eigenfrequenz(r, i), soll[i], 1e-9 * soll[i]) << i;
    plb_Ergebnis_loeschen(r);
    plb_Platte_loeschen(p);
  }
}
