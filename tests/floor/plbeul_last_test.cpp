// Point-load deflection and the search for the most unfavourable load position, against the Navier
// series, Timoshenko's table of centrally loaded plates and the two-span continuous beam.
#include "floor/plbeul.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace plbeul_last_test {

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

// Isotropic plate, E = 1e7 kN/m2, nu = 0.3, t = 20 cm: D = E h^3 / (12 (1 - nu^2)) [kNm].
constexpr double kE = 1.0e7, kNu = 0.3, kH = 0.2;
const double kD = kE * kH * kH * kH / (12 * (1 - kNu * kNu));

PlbeulPlatte* isotrope_platte(double lx, double ly) {
  PlbeulPlatte* p = plb_Platte_neu();
  p->lx = lx; p->ly = ly; p->t = 100 * kH; p->E = kE; p->nue = kNu; p->G = kE / (2 * (1 + kNu));
  return p;
}

class PlbeulLast : public ::testing::Test {
 protected:
  void TearDown() override { plb_Last_zuruecksetzen(); }
};

}  // namespace

// Centre deflection of the simply supported plate, w = alpha F a^2 / D (Timoshenko & Woinowsky-Krieger,
// Theory of Plates and Shells, table of centrally loaded rectangular plates: b/a = 1 alpha = 0.01160;
// b/a = 2 with the load referred to the shorter side, 0.01651 F b^2 / D). The Ritz solution of the
// uniform plate is the truncated Navier series exactly; at 70 x 10 terms it lies within 0.5 % of the
// converged value.
TEST_F(PlbeulLast, CentreLoadMatchesNavierAndTimoshenko) {
  struct Fall {
    const char* name;
    double a, b, alpha, bezug;
    int m, n;
  } faelle[] = {
      {"square", 400, 400, 0.01160, 4.0, 70, 10},
      {"a/b = 2", 800, 400, 0.01651, 4.0, 70, 10},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    PlbeulPlatte* p = isotrope_platte(f.a, f.b);
    PlbeulKonfig k = konfig(f.m, f.n);
    ASSERT_EQ(plb_Last_vorbereiten(p, &k), 1);
    ASSERT_EQ(plb_Last_loesen(1.0, f.a / 2, f.b / 2), 1);
    const double w = plb_Durchbiegung(f.a / 2, f.b / 2);
    const double a = f.a / 100, b = f.b / 100;
    double navier = 0;
    for (int i = 1; i <= f.m; ++i)
      for (int j = 1; j <= f.n; ++j) {
        const double si = std::sin(i * kPi / 2), sj = std::sin(j * kPi / 2);
        const double q = i * i / (a * a) + j * j / (b * b);
        navier += 4 / (a * b) * si * si * sj * sj / (kD * std::pow(kPi, 4) * q * q);
      }
    EXPECT_NEAR(w, 1000 * navier, 1e-10 * w);
    const double timoshenko = 1000 * f.alpha * f.bezug * f.bezug / kD;
    EXPECT_NEAR(w, timoshenko, 0.005 * timoshenko);
    EXPECT_NEAR(plb_Neigung_x(f.a / 2, f.b / 2), 0.0, 1e-9);
    EXPECT_NEAR(plb_Neigung_y(f.a / 2, f.b / 2), 0.0, 1e-9);
    // Maxwell-Betti: a unit load at A deflects B as much as a unit load at B deflects A
    plb_Last_loesen(1.0, 0.3 * f.a, 0.7 * f.b);
    const double wab = plb_Durchbiegung(0.6 * f.a, 0.4 * f.b);
    plb_Last_loesen(1.0, 0.6 * f.a, 0.4 * f.b);
    EXPECT_NEAR(plb_Durchbiegung(0.3 * f.a, 0.7 * f.b), wab, 1e-12 * std::fabs(wab));
    plb_Platte_loeschen(p);
  }
}

TEST_F(PlbeulLast, SymmetricSingleSpanSearchEndsAtMidSpan) {
  PlbeulPlatte* p = isotrope_platte(500, 300);
  PlbeulKonfig k = konfig(40, 4);
  ASSERT_EQ(plb_Last_vorbereiten(p, &k), 1);
  const PlbeulSuche s{100, 1e-5};
  PlbeulDurchbiegung e;
  plb_Max_Lastort(1.0, 250, 150, 250, 150, &s, &e);
  EXPECT_NEAR(e.x_F, 250, 1e-9);
  EXPECT_NEAR(e.x_w, 250, 1e-9);
  EXPECT_LE(e.info, 2);
  EXPECT_EQ(e.auswertungen, 2);  // the slope at the start is within the tolerance
  plb_Last_loesen(1.0, 250, 150);
  EXPECT_DOUBLE_EQ(e.w_max, plb_Durchbiegung(250, 150));
  // from an off-centre start the load walks to mid-span
  plb_Max_Lastort(1.0, 120, 150, 120, 150, &s, &e);
  EXPECT_NEAR(e.x_F, 250, 1e-2);
  EXPECT_NEAR(e.x_w, 250, 1e-2);
  // with no passes asked for, one pass is done
  const PlbeulSuche null_runden{0, 1e-5};
  plb_Max_Lastort(1.0, 120, 150, 120, 150, &null_runden, &e);
  EXPECT_EQ(e.info, 1);
  EXPECT_TRUE(std::isfinite(e.w_max));
  // the two-dimensional twin finds the centre from an off-centre start
  plb_Max_Lastort_xy(1.0, 180, 100, 180, 100, &s, &e);
  EXPECT_NEAR(e.x_F, 250, 1e-2);
  EXPECT_NEAR(e.y_F, 150, 1e-2);
  plb_Platte_loeschen(p);
}

// One-way plate (Dy tiny) over two spans l1, l2 with a rigid intermediate support line. Beam theory:
// a load F at a in span 1 (b = l1 - a) gives the support moment M_B = F a b (l1 + a) / (2 l1 (l1 + l2))
// (three-moment equation), and the deflection under the load
//   w(a) = F a^2 b^2 / (3 EI l1) - M_B a (l1^2 - a^2) / (6 EI l1).
// With l1 = 1: l2 = 1 gives w = F a^2 b^2 (8 - (1 + a)^2) / (24 EI), maximal at a = 0.4687 with
// 0.7247 of the simply supported value F l1^3 / (48 EI); l2 = 0.5 gives w = F a^2 b^2 (6 - (1 + a)^2) / (18 EI),
// maximal at a = 0.4536 with 0.6367 of it.
TEST_F(PlbeulLast, TwoSpanOneWayPlateFindsTheContinuousBeamMaximum) {
  struct Fall {
    double l2_l1, a_l1, verhaeltnis;
  } faelle[] = {{1.0, 0.4687, 0.7247}, {0.5, 0.4536, 0.6367}};
  const double l1 = 400, b = 100;
  const PlbeulSuche s{100, 1e-5};
  auto einweg = [&](double lx) {
    PlbeulPlatte* p = isotrope_platte(lx, b);
    p->nue = 0; p->G = 0; p->fy = 1e-6;
    return p;
  };
  PlbeulPlatte* ein = einweg(l1);
  PlbeulKonfig k = konfig(70, 1);
  ASSERT_EQ(plb_Last_vorbereiten(ein, &k), 1);
  plb_Last_loesen(1.0, l1 / 2, b / 2);
  const double w_ss = plb_Durchbiegung(l1 / 2, b / 2);
  plb_Platte_loeschen(ein);
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.l2_l1);
    PlbeulPlatte* p = einweg(l1 * (1 + f.l2_l1));
    ASSERT_EQ(plb_Platte_Linien_setzen(p, 1, 0), 1);
    PlbeulLinie* s1 = plb_LinieY(p, 0);
    s1->pos = l1; s1->feder = 1e9; s1->A = 1000; s1->I = 100000; s1->E = 1.15e6; s1->G = 1.15e6; s1->It = 100;
    PlbeulKonfig k2 = konfig(100, 1);
    ASSERT_EQ(plb_Last_vorbereiten(p, &k2), 1);
    PlbeulDurchbiegung e;
    plb_Max_Lastort(1.0, l1 / 2, b / 2, l1 / 2, b / 2, &s, &e);
    EXPECT_NEAR(e.x_F / l1, f.a_l1, 0.01 * f.a_l1);
    EXPECT_NEAR(e.x_w / l1, f.a_l1, 0.01 * f.a_l1);
    EXPECT_NEAR(e.w_max / w_ss, f.verhaeltnis, 0.01 * f.verhaeltnis);
    // The direct search on the load's own deflection: the same beam maximum, and the alternating
    // search's fixed point to within its stopping tolerance.
    PlbeulDurchbiegung direkt;
    ASSERT_EQ(plb_Max_unter_Last(1.0, 0.3 * l1, 0.6 * l1, b / 2, &direkt), 1);
    EXPECT_EQ(direkt.x_F, direkt.x_w);
    EXPECT_NEAR(direkt.x_F / l1, f.a_l1, 0.01 * f.a_l1);
    EXPECT_NEAR(direkt.w_max / w_ss, f.verhaeltnis, 0.01 * f.verhaeltnis);
    EXPECT_NEAR(direkt.x_F, e.x_F, 1e-3);
    EXPECT_NEAR(direkt.w_max, e.w_max, 1e-9 * e.w_max);
    EXPECT_NEAR(plb_Durchbiegung(direkt.x_F, b / 2), direkt.w_max, 1e-12 * direkt.w_max);  // load left there
    // No maximum inside where the deflection only falls (or only rises) across the interval.
    EXPECT_EQ(plb_Max_unter_Last(1.0, 0.6 * l1, 0.9 * l1, b / 2, &direkt), 0);
    EXPECT_TRUE(std::isnan(direkt.w_max));
    EXPECT_EQ(plb_Max_unter_Last(1.0, 0.1 * l1, 0.3 * l1, b / 2, &direkt), 0);
    plb_Platte_loeschen(p);
  }
}

TEST_F(PlbeulLast, NoFactorGivesNaNNeverZero) {
  const PlbeulSuche s{100, 1e-5};
  PlbeulDurchbiegung e;
  plb_Max_Lastort(1.0, 100, 50, 100, 50, &s, &e);
  EXPECT_TRUE(std::isnan(e.w_max));
  EXPECT_EQ(plb_Last_loesen(1.0, 10, 10), 0);
  EXPECT_TRUE(std::isnan(plb_Durchbiegung(10, 10)));
  EXPECT_TRUE(std::isnan(plb_Neigung_x(10, 10)));
  EXPECT_TRUE(std::isnan(plb_Durchbiegung_Mx(1.0, 10, 10, 20, 20)));

  struct Fall {
    const char* name;
    double lx, E;
    int lines, m, n;
  } faelle[] = {
      {"plate without stiffness", 500, 0.0, 0, 20, 4},
      {"zero length", 0, 1e7, 0, 20, 4},
      {"no terms", 500, 1e7, 0, 0, 4},
      // a single beam at mid-width has no stiffness against the antisymmetric terms: semi-definite
      {"semi-definite (beam on its nodal line)", 500, 0.0, 1, 20, 2},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    PlbeulPlatte* p = isotrope_platte(f.lx, 300);
    p->E = f.E;
    if (f.E == 0.0) p->G = 0.0;
    if (f.lines) {
      plb_Platte_Linien_setzen(p, 0, 1);
      PlbeulLinie* l = plb_LinieX(p, 0);
      l->pos = 150; l->E = 1e7; l->A = 200; l->I = 10000;
    }
    PlbeulKonfig k = konfig(f.m, f.n);
    EXPECT_EQ(plb_Last_vorbereiten(p, &k), 0);
    plb_Max_Lastort(1.0, 250, 150, 250, 150, &s, &e);
    EXPECT_TRUE(std::isnan(e.w_max));
    EXPECT_FALSE(e.w_max <= 0.5);  // never passes a deflection limit
    plb_Platte_loeschen(p);
  }
  EXPECT_EQ(plb_Last_vorbereiten(nullptr, nullptr), 0);
}

TEST_F(PlbeulLast, SwappedSearchReportsTheMaximumAsLoadPosition) {
  PlbeulPlatte* p = isotrope_platte(500, 300);
  PlbeulKonfig k = konfig(30, 4);
  ASSERT_EQ(plb_Last_vorbereiten(p, &k), 1);
  const PlbeulSuche s{100, 1e-6};
  PlbeulDurchbiegung e, g;
  plb_Max_x(1.0, 150, 150, 150, 150, &s, &e);
  plb_Max_x_getauscht(1.0, 150, 150, 150, 150, &s, &g);
  EXPECT_GT(e.x_w, 150);  // the deflection line's maximum lies towards mid-span
  EXPECT_LT(e.x_w, 250);
  EXPECT_LE(std::fabs(plb_Neigung_x(e.x_w, 150)), 1e-6);
  EXPECT_EQ(g.x_F, e.x_w);
  EXPECT_EQ(g.x_w, e.x_F);
  plb_Platte_loeschen(p);
}

namespace {

// Deflection [mm] of the simply supported isotropic plate under a unit load at (x_F, y_F), from
// the Navier series with m x n terms (lengths in cm): the Ritz solution of the uniform plate is
// exactly this truncated series.
struct NavierPunktlast {
  double a, b;
  int m, n;
  std::vector<double> c;  // coefficient of sin(i pi x / a) sin(j pi y / b), i + m j
  NavierPunktlast(double a_cm, double b_cm, int m_, int n_, double x_F, double y_F)
      : a(a_cm), b(b_cm), m(m_), n(n_), c(static_cast<size_t>(m_ * n_)) {
    const double am = a / 100, bm = b / 100;
    for (int j = 1; j <= n; ++j)
      for (int i = 1; i <= m; ++i) {
        const double q = i * i / (am * am) + j * j / (bm * bm);
        c[static_cast<size_t>(i - 1 + m * (j - 1))] = 1000 * 4 / (am * bm) * std::sin(i * kPi * x_F / a) *
                                                      std::sin(j * kPi * y_F / b) / (kD * std::pow(kPi, 4) * q * q);
      }
  }
  double operator()(double x, double y) const {
    double w = 0;
    for (int j = 1; j <= n; ++j) {
      double zeile = 0;
      for (int i = 1; i <= m; ++i) zeile += c[static_cast<size_t>(i - 1 + m * (j - 1))] * std::sin(i * kPi * x / a);
      w += zeile * std::sin(j * kPi * y / b);
    }
    return w;
  }
  // Largest value over the plate by brute force: a 1 cm grid (sine tables made once), then
  // 0.05 cm around its best point.
  double groesste() const {
    const int nx = static_cast<int>(a), ny = static_cast<int>(b);
    std::vector<double> sx(static_cast<size_t>((nx + 1) * m)), zeile(static_cast<size_t>(m));
    for (int p = 0; p <= nx; ++p)
      for (int i = 1; i <= m; ++i) sx[static_cast<size_t>(p * m + i - 1)] = std::sin(i * kPi * p / a);
    double x0 = 0, y0 = 0, w0 = -1;
    for (int q = 0; q <= ny; ++q) {
      for (int i = 1; i <= m; ++i) {
        zeile[static_cast<size_t>(i - 1)] = 0;
        for (int j = 1; j <= n; ++j)
          zeile[static_cast<size_t>(i - 1)] += c[static_cast<size_t>(i - 1 + m * (j - 1))] * std::sin(j * kPi * q / b);
      }
      for (int p = 0; p <= nx; ++p) {
        double w = 0;
        for (int i = 0; i < m; ++i) w += zeile[static_cast<size_t>(i)] * sx[static_cast<size_t>(p * m + i)];
        if (w > w0) { w0 = w; x0 = p; y0 = q; }
      }
    }
    for (double x = x0 - 1; x <= x0 + 1; x += 0.05)
      for (double y = y0 - 1; y <= y0 + 1; y += 0.05) w0 = std::max(w0, (*this)(x, y));
    return w0;
  }
  // Largest value on the line y: 0.5 cm steps, then 1e-3 cm.
  double groesste_auf_linie(double y) const {
    double x0 = 0, w0 = -1;
    for (double x = 0; x <= a; x += 0.5)
      if ((*this)(x, y) > w0) { w0 = (*this)(x, y); x0 = x; }
    for (double x = x0 - 0.5; x <= x0 + 0.5; x += 1e-3) w0 = std::max(w0, (*this)(x, y));
    return w0;
  }
};

}  // namespace

// The search for the largest deflection from any start: the root finder of the slopes may leave the
// plate or end on a stationary point that is no maximum (at a corner of the simply supported plate
// both slopes vanish, w = 0 there). Whatever the start, the search returns the largest deflection
// of the plate (or of the load line), never NaN and never 0. Reference: the Navier series searched
// by brute force. A load near a corner and near an edge, 500 x 300 cm, 40 x 20 terms.
TEST_F(PlbeulLast, SearchFromAnyStartFindsTheLargestDeflection) {
  const double a = 500, b = 300;
  PlbeulPlatte* p = isotrope_platte(a, b);
  PlbeulKonfig k = konfig(40, 20);
  ASSERT_EQ(plb_Last_vorbereiten(p, &k), 1);
  const PlbeulSuche s{100, 1e-5};
  const struct {
    double x_F, y_F;
  } lasten[] = {{60, 40}, {450, 40}, {250, 40}};
  const double starts[][2] = {{1, 1}, {1, 150}, {10, 290}, {100, 150}, {250, 1}, {400, 150}, {499, 20}, {499, 290}};
  for (const auto& l : lasten) {
    SCOPED_TRACE(l.x_F);
    const NavierPunktlast navier(a, b, k.m, k.n, l.x_F, l.y_F);
    const double w_ref = navier.groesste(), w_linie = navier.groesste_auf_linie(l.y_F);
    for (const auto& st : starts) {
      SCOPED_TRACE(testing::Message() << "start " << st[0] << ", " << st[1]);
      PlbeulDurchbiegung e;
      plb_Max_xy(1.0, l.x_F, l.y_F, st[0], st[1], &s, &e);
      EXPECT_NEAR(e.w_max, w_ref, 1e-6 * w_ref);
      EXPECT_NEAR(navier(e.x_w, e.y_w), e.w_max, 1e-9 * w_ref);
      plb_Max_x(1.0, l.x_F, l.y_F, st[0], l.y_F, &s, &e);
      EXPECT_NEAR(e.w_max, w_linie, 1e-6 * w_linie);
    }
  }
  plb_Platte_loeschen(p);
}
}  // namespace plbeul_last_test
