// Plates whose terms fall into independent blocks (by the parity of their sine numbers, or by each
// sine number across where the beams are orthogonal in the sines across) are reduced and factorised
// block by block. Their eigenvalues and point-load deflections must be those of the whole matrices:
// the eigenvalues of the dense reduction of the whole K and M (plb_Reduktion, which the plate
// benchmark checks against LAPACK's dspgv), the deflections of Gaussian elimination of the whole
// stiffness with partial pivoting, written out here. Plates that split and plates that do not.
#include "floor/plbeul.h"
#include "floor/plbeul_intern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace plbeul_bloecke_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

PlbeulKonfig konfig(int m, int n) {
  PlbeulKonfig k{};
  k.ergebnisarten = 1;
  k.m = m;
  k.n = n;
  k.harmonische = 20;
  k.max_sweeps = 200;
  k.toleranz = 1e-8;
  k.anz_moden = 10;
  return k;
}

// Beams along the span at (k + 1/2) e over a width of `balken` spacings, a layer across of
// thickness t (0: none), and lines across at the given places with the given springs and girders.
PlbeulPlatte* balkenlage(int balken, double lx, double t, const std::vector<std::pair<double, double>>& linien) {
  PlbeulPlatte* p = plb_Platte_neu();
  const double e = 62.5;
  p->lx = lx; p->ly = balken * e; p->t = t; p->E = t > 0 ? 2.6e7 : 0; p->fx = 0; p->fy = 1;
  plb_Platte_Linien_setzen(p, static_cast<int>(linien.size()), balken);
  for (int i = 0; i < balken; ++i) {
    PlbeulLinie* b = plb_LinieX(p, i);
    b->pos = e / 2 + i * e; b->E = 1.1e7; b->G = 6.9e5; b->A = 240; b->I = 8.0 * 30 * 30 * 30 / 12 + 2000;
    b->rho = 2.5;
  }
  for (size_t i = 0; i < linien.size(); ++i) {
    PlbeulLinie* s = plb_LinieY(p, static_cast<int>(i));
    s->pos = linien[i].first; s->feder = linien[i].second; s->A = 1000; s->I = 100000; s->E = s->G = 1.15e6;
    s->It = 100; s->rho = 7.85;
  }
  return p;
}

struct Fall {
  const char* name;
  PlbeulPlatte* (*platte)();
  int m, n;
};

// Ten beams and their screed over three spans on two girders of different give: blocks by each
// sine number across.
PlbeulPlatte* drei_felder() { return balkenlage(10, 1250, 5, {{400, 2e4}, {850, 1e9}}); }
// The same beams without a layer across: only the girders tie them.
PlbeulPlatte* ohne_schicht() { return balkenlage(10, 1250, 0, {{400, 2e4}, {850, 1e9}}); }
// Symmetric spans on equal lines: parity along as well.
PlbeulPlatte* symmetrisch() { return balkenlage(6, 900, 5, {{300, 5e4}, {600, 5e4}}); }
// Beams placed off the sine grid across on a line off the middle: no split at all.
PlbeulPlatte* unregelmaessig() {
  PlbeulPlatte* p = balkenlage(4, 800, 5, {{350, 3e4}});
  plb_LinieX(p, 0)->pos = 20;
  plb_LinieX(p, 1)->pos = 70;
  plb_LinieX(p, 2)->pos = 160;
  plb_LinieX(p, 3)->pos = 230;
  return p;
}
// A two-way plate on symmetric lines across and without lines along: every sine across alone, and
// the parity along.
PlbeulPlatte* zweiachsig() {
  PlbeulPlatte* p = plb_Platte_neu();
  p->lx = 3 * 450; p->ly = 500; p->t = 16; p->E = 1.1e7; p->fx = 0.8; p->fy = 0.15; p->nue = 0.0;
  p->G = 2.5e5; p->rho = 0.9;
  plb_Platte_Linien_setzen(p, 2, 0);
  for (int i = 0; i < 2; ++i) {
    PlbeulLinie* s = plb_LinieY(p, i);
    s->pos = (i + 1) * 450; s->feder = 1e9; s->A = 1000; s->I = 100000; s->E = s->G = 1.15e6; s->It = 100;
  }
  return p;
}

const Fall kFaelle[] = {
    {"three spans, ten beams with screed", drei_felder, 40, 10},
    {"three spans, ten beams without a layer across", ohne_schicht, 40, 10},
    {"symmetric spans, six beams", symmetrisch, 30, 6},
    {"beams off the sine grid", unregelmaessig, 30, 4},
    {"two-way plate on symmetric lines", zweiachsig, 40, 8},
};

// The whole packed matrix as a full one.
std::vector<double> voll(const std::vector<double>& gepackt, int N) {
  std::vector<double> A(static_cast<size_t>(N) * N);
  for (int r = 0; r < N; ++r)
    for (int c = 0; c <= r; ++c)
      A[static_cast<size_t>(r) * N + c] = A[static_cast<size_t>(c) * N + r] = gepackt[static_cast<size_t>(r) * (r + 1) / 2 + c];
  return A;
}

// x = A^-1 b by Gaussian elimination with partial pivoting.
std::vector<double> gauss(std::vector<double> A, std::vector<double> b, int N) {
  for (int k = 0; k < N; ++k) {
    int p = k;
    for (int r = k + 1; r < N; ++r)
      if (std::fabs(A[static_cast<size_t>(r) * N + k]) > std::fabs(A[static_cast<size_t>(p) * N + k])) p = r;
    for (int c = 0; c < N; ++c) std::swap(A[static_cast<size_t>(k) * N + c], A[static_cast<size_t>(p) * N + c]);
    std::swap(b[k], b[p]);
    for (int r = k + 1; r < N; ++r) {
      const double f = A[static_cast<size_t>(r) * N + k] / A[static_cast<size_t>(k) * N + k];
      if (f == 0.0) continue;
      for (int c = k; c < N; ++c) A[static_cast<size_t>(r) * N + c] -= f * A[static_cast<size_t>(k) * N + c];
      b[r] -= f * b[k];
    }
  }
  for (int k = N - 1; k >= 0; --k) {
    double s = b[k];
    for (int c = k + 1; c < N; ++c) s -= A[static_cast<size_t>(k) * N + c] * b[c];
    b[k] = s / A[static_cast<size_t>(k) * N + k];
  }
  return b;
}

// The sines of the series' terms at (x, y) [cm], term i + m j.
std::vector<double> sinus(const PlbeulPlatte* p, int m, int n, double x, double y) {
  std::vector<double> s(static_cast<size_t>(m) * n);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < m; ++i)
      s[static_cast<size_t>(i + m * j)] = std::sin((i + 1) * kPi * x / p->lx) * std::sin((j + 1) * kPi * y / p->ly);
  return s;
}

double skalar(const std::vector<double>& a, const std::vector<double>& b) {
  double s = 0;
  for (size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

class PlbeulBloecke : public ::testing::Test {
 protected:
  void TearDown() override { plb_Last_zuruecksetzen(); }
};

}  // namespace

TEST_F(PlbeulBloecke, EigenvaluesAreThoseOfTheWholeMatrices) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    PlbeulPlatte* p = f.platte();
    if (p->t == 0) {  // no plate mass: its eigen problem is the one with the layer
      plb_Platte_loeschen(p);
      continue;
    }
    const PlbeulKonfig k = konfig(f.m, f.n);
    std::vector<double> K, M, mu;
    ASSERT_TRUE(plb_Matrizen(p, &k, K, M));
    ASSERT_EQ(plb_Reduktion(K.data(), M.data(), f.m * f.n, mu), 0);
    PlbeulErgebnis* r = plb_Ergebnis_neu();
    ASSERT_TRUE(plb_Eigenwerte(p, &k, r));
    for (int i = 0; i < 10; ++i) {
      const double omega = 2 * kPi * plb_Eigenfrequenz(r, i);
      EXPECT_NEAR(omega * omega, 1.0 / mu[static_cast<size_t>(i)], 1e-10 / mu[static_cast<size_t>(i)]) << "mode " << i;
    }
    plb_Ergebnis_loeschen(r);
    plb_Platte_loeschen(p);
  }
}

TEST_F(PlbeulBloecke, PointLoadIsTheWholeStiffnessSolved) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    PlbeulPlatte* p = f.platte();
    const PlbeulKonfig k = konfig(f.m, f.n);
    const int N = f.m * f.n;
    std::vector<double> K, M;
    ASSERT_TRUE(plb_Matrizen(p, &k, K, M));
    const std::vector<double> A = voll(K, N);
    ASSERT_TRUE(plb_Last_vorbereiten(p, &k));
    // loads off the middle in both directions, so that every class of terms is loaded
    const double lasten[][2] = {{0.31 * p->lx, 0.5 * p->ly}, {0.57 * p->lx, 0.37 * p->ly}, {0.83 * p->lx, 0.12 * p->ly}};
    for (const auto& l : lasten) {
      const std::vector<double> s = sinus(p, f.m, f.n, l[0], l[1]);
      const std::vector<double> c = gauss(A, s, N);
      const double w = 1000.0 * skalar(s, c);
      EXPECT_NEAR(plb_Durchbiegung_unter_Last(1.0, l[0], l[1]), w, 1e-10 * w);
      ASSERT_TRUE(plb_Last_loesen(1.0, l[0], l[1]));
      const double punkte[][2] = {{0.2 * p->lx, 0.4 * p->ly}, {0.66 * p->lx, 0.9 * p->ly}};
      for (const auto& q : punkte) {
        const double wq = 1000.0 * skalar(sinus(p, f.m, f.n, q[0], q[1]), c);
        EXPECT_NEAR(plb_Durchbiegung(q[0], q[1]), wq, 1e-10 * std::fabs(w));
      }
    }
    // The largest deflection under the load along a line: the whole stiffness's deflection there,
    // and none larger beside it.
    PlbeulDurchbiegung erg;
    const double y = 0.37 * p->ly;
    ASSERT_TRUE(plb_Max_unter_Last(1.0, 0.05 * p->lx, 0.3 * p->lx, y, &erg));
    {
      const auto w_bei = [&](double x) {
        const std::vector<double> s = sinus(p, f.m, f.n, x, y);
        return 1000.0 * skalar(s, gauss(A, s, N));
      };
      const double w = w_bei(erg.x_F);
      EXPECT_NEAR(erg.w_max, w, 1e-10 * w);
      EXPECT_LE(w_bei(erg.x_F - 1e-3 * p->lx), w * (1 + 1e-12));
      EXPECT_LE(w_bei(erg.x_F + 1e-3 * p->lx), w * (1 + 1e-12));
    }
    plb_Platte_loeschen(p);
  }
}

}  // namespace plbeul_bloecke_test
