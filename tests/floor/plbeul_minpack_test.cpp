// Binding of MINPACK's hybrd: the documented example of the MINPACK user guide (tridiagonal system,
// n = 9, x0 = -1), directly and through the plate model's driver, and the stopping point kept when the
// callback asks the solver to stop.
#include "floor/plbeul.h"

#include <minpack.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

void tridiagonal(int* n, double* x, double* fvec, int* iflag) {
  (void)iflag;
  for (int k = 0; k < *n; ++k) {
    const double temp = (3.0 - 2.0 * x[k]) * x[k];
    const double temp1 = k > 0 ? x[k - 1] : 0.0;
    const double temp2 = k < *n - 1 ? x[k + 1] : 0.0;
    fvec[k] = temp - temp1 - 2.0 * temp2 + 1.0;
  }
}

// MINPACK user guide (Moré, Garbow, Hillstrom, ANL-80-74), example of hybrd/hybrd1.
const double kLoesung[9] = {-0.5706545, -0.6816283, -0.7017325, -0.7042129, -0.7013690,
                            -0.6918656, -0.6657920, -0.5960342, -0.4164121};

int g_aufrufe = 0;
std::vector<double> g_letzter_x;

// f(x) = ln(x + 1) - ln 4 (root 3) from x = 0; asks to stop at the first point beyond 2, which the
// iteration reaches from accepted points below 2.
void stopper(int* n, double* x, double* fvec, int* iflag) {
  (void)n;
  ++g_aufrufe;
  fvec[0] = std::log(x[0] + 1.0) - std::log(4.0);
  if (x[0] > 2.0 && x[0] < 3.0 - 1e-3) {
    g_letzter_x.assign(1, x[0]);
    *iflag = -1;
  }
}

}  // namespace

TEST(PlbeulMinpack, DocumentedExampleThroughHybrd) {
  int n = 9, maxfev = 2000, ml = 1, mu = 1, mode = 2, nprint = 0, info = 0, nfev = 0, ldfjac = 9, lr = 45;
  double x[9], fvec[9], diag[9], fjac[81], r[45], qtf[9], wa1[9], wa2[9], wa3[9], wa4[9];
  for (int i = 0; i < 9; ++i) x[i] = -1.0, diag[i] = 1.0;
  double xtol = std::sqrt(std::numeric_limits<double>::epsilon()), epsfcn = 0.0, factor = 100.0;
  hybrd_(tridiagonal, &n, x, fvec, &xtol, &maxfev, &ml, &mu, &epsfcn, diag, &mode, &factor, &nprint,
         &info, &nfev, fjac, &ldfjac, r, &lr, qtf, wa1, wa2, wa3, wa4);
  EXPECT_EQ(info, 1);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(x[i], kLoesung[i], 1e-7) << i;
}

TEST(PlbeulMinpack, DocumentedExampleThroughTheDriver) {
  double x[9], fvec[9];
  for (double& v : x) v = -1.0;
  std::vector<double> wa(9 * (3 * 9 + 13) / 2);
  int nfev = 0, info = 0;
  plb_hybrd1(tridiagonal, 9, x, fvec, std::sqrt(std::numeric_limits<double>::epsilon()), 0, -1.0,
             &nfev, wa.data(), static_cast<int>(wa.size()), &info);
  EXPECT_EQ(info, 1);
  EXPECT_GT(nfev, 0);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(x[i], kLoesung[i], 1e-7) << i;
}

TEST(PlbeulMinpack, DriverRefusesShortWorkArrayAndBadTolerance) {
  double x[2] = {0, 0}, fvec[2], wa[18];
  int nfev = 5, info = 5;
  plb_hybrd1(tridiagonal, 2, x, fvec, 1e-8, 100, 0.0, &nfev, wa, 18, &info);
  EXPECT_EQ(info, 0);
  EXPECT_EQ(nfev, 0);
  plb_hybrd1(tridiagonal, 2, x, fvec, -1.0, 100, 0.0, &nfev, wa, 18, &info);
  EXPECT_EQ(info, 0);
  plb_hybrd1(tridiagonal, 0, x, fvec, 1e-8, 100, 0.0, &nfev, wa, 18, &info);
  EXPECT_EQ(info, 0);
}

TEST(PlbeulMinpack, StoppingPointIsReturnedNotTheLastAcceptedOne) {
  double x[1] = {0.0}, fvec[1] = {0.0}, wa[8];
  int nfev = 0, info = 0;
  g_aufrufe = 0;
  g_letzter_x.clear();
  plb_hybrd1(stopper, 1, x, fvec, 1e-12, 100, 0.0, &nfev, wa, 8, &info);
  ASSERT_EQ(g_letzter_x.size(), 1u);
  EXPECT_LT(info, 0);
  EXPECT_EQ(x[0], g_letzter_x[0]);
  EXPECT_DOUBLE_EQ(fvec[0], std::log(g_letzter_x[0] + 1.0) - std::log(4.0));
}
