// Packed Cholesky with semi-definite tolerance: small cases worked by hand, fault codes, and the
// reconstruction L L^T = A of random positive-definite matrices.
#include "floor/plbeul.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {
struct CholFall {
  const char* name;
  std::vector<double> a;
  int n;
  int fehler;
  int nullity;
  std::vector<double> u;  // expected factor when fehler == 0
};
}  // namespace

TEST(PlbeulCholesky, HandWorkedCases) {
  const CholFall faelle[] = {
      {"[4]", {4}, 1, 0, 0, {2}},
      {"[0]", {0}, 1, 0, 1, {0}},
      {"[-1]", {-1}, 1, 2, 0, {}},
      {"[[1,1],[1,1]]", {1, 1, 1}, 2, 0, 1, {1, 1, 0}},
      {"[[0,0],[0,1]]", {0, 0, 1}, 2, 0, 1, {0, 0, 1}},
      {"[[0,1],[1,1]] indefinite", {0, 1, 1}, 2, 2, 0, {}},
      {"[[1,2],[2,1]] indefinite", {1, 2, 1}, 2, 2, 0, {}},
      {"[[4,2,2],[2,5,3],[2,3,6]]", {4, 2, 5, 2, 3, 6}, 3, 0, 0,
       {2, 1, 2, 1, 1, 2}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<double> u(f.a.size(), -99.0);
    int nullity = -1, fehler = -1;
    plb_Cholesky(f.a.data(), f.n, static_cast<long>(f.a.size()), u.data(), &nullity, &fehler);
    EXPECT_EQ(fehler, f.fehler);
    if (f.fehler == 0) {
      EXPECT_EQ(nullity, f.nullity);
      for (size_t i = 0; i < u.size(); ++i) EXPECT_NEAR(u[i], f.u[i], 1e-15) << i;
    }
  }
}

TEST(PlbeulCholesky, FaultsBeforeWritingAnything) {
  std::vector<double> a = {1, 0, 1, 0, 0, 1}, u(6, -5.0);
  int nullity = 0, fehler = 0;
  plb_Cholesky(a.data(), 3, 5, u.data(), &nullity, &fehler);
  EXPECT_EQ(fehler, 3);
  for (double v : u) EXPECT_EQ(v, -5.0);
  plb_Cholesky(a.data(), 0, 6, u.data(), &nullity, &fehler);
  EXPECT_EQ(fehler, 1);
  for (double v : u) EXPECT_EQ(v, -5.0);
}

TEST(PlbeulCholesky, ReconstructsRandomPositiveDefiniteMatricesInPlace) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> d(-1.0, 1.0);
  for (int n = 1; n <= 40; n += 3) {
    std::vector<double> G(static_cast<size_t>(n) * n);
    for (double& g : G) g = d(gen);
    std::vector<double> a(static_cast<size_t>(n) * (n + 1) / 2);
    for (int i = 0; i < n; ++i)
      for (int k = 0; k <= i; ++k) {
        double s = (i == k) ? 0.1 : 0.0;
        for (int l = 0; l < n; ++l) s += G[i * n + l] * G[k * n + l];
        a[i * (i + 1) / 2 + k] = s;
      }
    std::vector<double> u = a;
    int nullity = -1, fehler = -1;
    plb_Cholesky(u.data(), n, static_cast<long>(u.size()), u.data(), &nullity, &fehler);
    ASSERT_EQ(fehler, 0);
    ASSERT_EQ(nullity, 0);
    for (int i = 0; i < n; ++i)
      for (int k = 0; k <= i; ++k) {
        double s = 0;
        for (int l = 0; l <= k; ++l) s += u[i * (i + 1) / 2 + l] * u[k * (k + 1) / 2 + l];
        EXPECT_NEAR(s, a[i * (i + 1) / 2 + k], 1e-12 * (1 + std::fabs(a[i * (i + 1) / 2 + k])));
      }
    // back substitution: L^T x = y
    std::vector<double> x0(n), y(n, 0.0), x(n);
    for (double& v : x0) v = d(gen);
    for (int r = 0; r < n; ++r)
      for (int s = r; s < n; ++s) y[r] += u[s * (s + 1) / 2 + r] * x0[s];
    plb_Rueckwaerts(u.data(), n, y.data(), x.data());
    for (int r = 0; r < n; ++r) EXPECT_NEAR(x[r], x0[r], 1e-9);
  }
}

TEST(PlbeulCholesky, ZeroPivotGivesZeroComponent) {
  // factor of [[1,1],[1,1]] is [[1,0],[1,0]]: the second component has no pivot
  const double u[3] = {1, 1, 0};
  const double y[2] = {3, 5};
  double x[2] = {-1, -1};
  plb_Rueckwaerts(u, 2, y, x);
  EXPECT_EQ(x[1], 0.0);
  EXPECT_EQ(x[0], 3.0);
}
