// Plate eigen analysis: vibration (mass) and buckling (in-plane stresses) as the generalised
// eigenvalue problem K phi = lambda B phi, solved in its inverse form B phi = mu K phi (K positive
// definite, B possibly singular), lambda = 1 / mu. Two solvers: generalised Jacobi on full matrices,
// and Cholesky reduction with Householder tridiagonalisation and QL iteration on packed storage;
// where only the few largest mu of a large block are wanted, Lanczos on the reduced operator first.
#include "floor/plbeul_intern.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <random>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNull = 1e-15;

PlbeulModell g_modell;  // the eigen analysis' own internal model

// Stress groups of a load case that a result kind takes into B.
enum { G_SX = 1, G_SY = 2, G_TXY = 4 };
constexpr int kGruppen[5] = {G_SX, G_SY, G_TXY, G_SX | G_TXY, G_SX | G_SY | G_TXY};

bool randlasten_wirken(const PlbeulLastfall& e) {
  for (int i = 0; i < e.anz_lasten; ++i) {
    const PlbeulEinzellast& f = e.lasten[i];
    if ((f.kante == 0 || f.kante == 1) && f.wert != 0.0 && f.breite > 0.0) return true;
  }
  return false;
}

int aktive_gruppen(const PlbeulLastfall& e) {
  int g = 0;
  for (double v : e.sx)
    if (v != 0.0) g |= G_SX;
  for (double v : e.sy)
    if (v != 0.0) g |= G_SY;
  if (randlasten_wirken(e)) g |= G_SY;
  if (e.txy != 0.0) g |= G_TXY;
  return g;
}

// B of one load case and kind: geometric stiffness of the selected stresses plus the mass.
bool zweite_matrix(const PlbeulModell& mod, const PlbeulLastfall& e, int gruppen, double* B) {
  const int m = mod.m, n = mod.n;
  const double* kd = plb_Kern(K_DELTA);
  const double* k2 = plb_Kern(K_PQ2);
  const double* s1 = plb_Kern(K_SC1);
  const double* s2 = plb_Kern(K_SC2);
  const double ab = mod.a * mod.b;
  // The eleven coefficients: four of sx, four of sy, the shear stress and two reserved.
  double c[11] = {};
  if (gruppen & G_SX) {
    const double f = 1000.0 * mod.h * mod.ia * mod.ia;
    const double s00 = e.sx[0], s0b = e.sx[1], sa0 = e.sx[2], sab = e.sx[3];
    c[0] = f * s00;
    c[1] = f * (sa0 - s00);
    c[2] = f * (s0b - s00);
    c[3] = f * (s00 - sa0 - s0b + sab);
  }
  if (gruppen & G_SY) {
    const double f = 1000.0 * mod.h * mod.ib * mod.ib;
    const double s00 = e.sy[0], s0b = e.sy[1], sa0 = e.sy[2], sab = e.sy[3];
    c[4] = f * s00;
    c[5] = f * (sa0 - s00);
    c[6] = f * (s0b - s00);
    c[7] = f * (s00 - sa0 - s0b + sab);
  }
  if (gruppen & G_TXY) c[8] = -1000.0 * mod.h * mod.ia * mod.ib * e.txy;
  bool ok = true;
  auto addiere = [&](double koeff, const double* x1, const double* x2, const double* y1,
                     const double* y2, double (*f)(int, int, int, int), double faktor) {
    if (std::fabs(koeff) <= kNull) return;
    PlbeulKronecker d;
    d.x1 = x1; d.x2 = x2; d.y1 = y1; d.y2 = y2; d.f = f; d.scale = koeff;
    if (!plb_Kronecker_addieren(d, m, n, faktor, B)) ok = false;
  };
  addiere(c[0], k2, kd, kd, nullptr, nullptr, ab);
  addiere(c[1], k2, s2, kd, nullptr, nullptr, ab);
  addiere(c[2], k2, kd, s1, nullptr, nullptr, ab);
  addiere(c[3], k2, s2, s1, nullptr, nullptr, ab);
  addiere(c[4], kd, nullptr, k2, kd, nullptr, ab);
  addiere(c[5], s1, nullptr, k2, kd, nullptr, ab);
  addiere(c[6], kd, nullptr, k2, s2, nullptr, ab);
  addiere(c[7], s1, nullptr, k2, s2, nullptr, ab);
  addiere(c[8], nullptr, nullptr, nullptr, nullptr, plb_k_schub, ab);
  if (!plb_Masse_addieren(mod, B)) ok = false;
  return ok;
}

// Stores anz values lambda = 1 / mu from mu sorted descending.
void speichern(PlbeulErgebnis* r, int art, int lastfall, const std::vector<double>& mu) {
  const int N = static_cast<int>(mu.size());
  const int anz = std::min(r->anz_moden, N);
  const bool rueckwaerts = N > 0 && mu[0] < 0.0;
  const long basis = static_cast<long>(r->anz_moden) * (lastfall + static_cast<long>(r->anz_lastfaelle) * r->slot[art]);
  for (int i = 0; i < anz; ++i) {
    const double v = rueckwaerts ? mu[N - 1 - i] : mu[i];
    r->werte[basis + i] = std::fabs(v) <= kNull ? 0.0 : 1.0 / v;
  }
}

// The `anzahl` largest eigenvalues of the symmetric tridiagonal matrix (d, e), descending, each by
// bisection on the count below it to the last bit its interval can take (Wilkinson, The Algebraic
// Eigenvalue Problem, 5.39). false where the largest is negative: the caller then takes them all.
bool groesste_tridiagonal(const std::vector<double>& d, const std::vector<double>& e, int N, int anzahl,
                          std::vector<double>& werte) {
  double unten = 0.0, oben = 0.0, e2max = 0.0;
  for (int i = 0; i < N; ++i) {
    const double r = (i > 0 ? std::fabs(e[i - 1]) : 0.0) + (i + 1 < N ? std::fabs(e[i]) : 0.0);
    unten = i == 0 ? d[i] - r : std::min(unten, d[i] - r);
    oben = i == 0 ? d[i] + r : std::max(oben, d[i] + r);
    if (i + 1 < N) e2max = std::max(e2max, e[i] * e[i]);
  }
  const double breite = std::max(std::fabs(unten), std::fabs(oben));
  unten -= 2.0 * std::numeric_limits<double>::epsilon() * breite + std::numeric_limits<double>::min();
  oben += 2.0 * std::numeric_limits<double>::epsilon() * breite + std::numeric_limits<double>::min();
  const double pivmin = std::numeric_limits<double>::min() * std::max(1.0, e2max);
  // Every wanted eigenvalue bisected at once, each within the whole interval: their counts run
  // side by side, so that the divisions of one do not wait for another's. The k-th largest has
  // N - k eigenvalues below it and N - k + 1 up to it.
  const int K = std::min(anzahl, N);
  std::vector<double> lo(static_cast<size_t>(K), unten), hi(static_cast<size_t>(K), oben), mitte(static_cast<size_t>(K));
  std::vector<double> q(static_cast<size_t>(K));
  std::vector<int> unter(static_cast<size_t>(K));
  for (int schritt = 0; schritt < 2000; ++schritt) {
    bool weiter = false;
    for (int k = 0; k < K; ++k) {
      mitte[k] = 0.5 * (lo[k] + hi[k]);
      if (mitte[k] > lo[k] && mitte[k] < hi[k]) weiter = true;
      q[k] = 1.0;
      unter[k] = 0;
    }
    if (!weiter) break;
    for (int i = 0; i < N; ++i) {
      const double e2 = i > 0 ? e[i - 1] * e[i - 1] : 0.0;
      for (int k = 0; k < K; ++k) {
        double v = d[i] - mitte[k] - (i > 0 ? e2 / q[k] : 0.0);
        if (std::fabs(v) < pivmin) v = -pivmin;
        q[k] = v;
        unter[k] += v < 0.0;
      }
    }
    for (int k = 0; k < K; ++k) {
      if (!(mitte[k] > lo[k] && mitte[k] < hi[k])) continue;
      (unter[k] >= N - (k + 1) + 1 ? hi[k] : lo[k]) = mitte[k];
    }
  }
  werte.clear();
  for (int k = 0; k < K; ++k) {
    const double wert = 0.5 * (lo[k] + hi[k]);
    if (k == 0 && wert < 0.0) return false;
    werte.push_back(wert);
  }
  return true;
}

// Implicit QL with Wilkinson shifts on the symmetric tridiagonal (d, e) of order n, e[n - 1] = 0,
// until every off-diagonal entry has vanished: d then holds the eigenvalues, unsorted. `radius(a, b)`
// is the rotations' sqrt(a^2 + b^2); `drehen(i, s, c)` carries each plane rotation of rows i and
// i + 1 on to whatever the caller keeps of the eigenvectors. false where QL does not converge.
template <class Radius, class Drehen>
bool ql_implizit(std::vector<double>& d, std::vector<double>& e, int n, Radius radius, Drehen drehen) {
  for (int l = 0; l < n; ++l) {
    int iter = 0, m;
    do {
      for (m = l; m < n - 1; ++m) {
        const double dd = std::fabs(d[m]) + std::fabs(d[m + 1]);
        if (std::fabs(e[m]) + dd == dd) break;
      }
      if (m != l) {
        if (++iter > 60) return false;
        double g = (d[l + 1] - d[l]) / (2.0 * e[l]);
        double r = radius(g, 1.0);
        g = d[m] - d[l] + e[l] / (g + std::copysign(r, g));
        double s = 1.0, c = 1.0, p = 0.0;
        int i;
        for (i = m - 1; i >= l; --i) {
          const double f = s * e[i];
          const double b = c * e[i];
          e[i + 1] = (r = radius(f, g));
          if (r == 0.0) {
            d[i + 1] -= p;
            e[m] = 0.0;
            break;
          }
          s = f / r;
          c = g / r;
          g = d[i + 1] - p;
          r = (d[i] - g) * s + 2.0 * c * b;
          d[i + 1] = g + (p = s * r);
          g = c * r - b;
          drehen(i, s, c);
        }
        if (r == 0.0 && i >= l) continue;
        d[l] -= p;
        e[l] = g;
        e[m] = 0.0;
      }
    } while (m != l);
  }
  return true;
}

// Householder reduction of a packed symmetric matrix (lower triangle by rows) to tridiagonal form,
// eigenvalues only; then implicit QL. Returns false when QL does not converge. With groesste > 0
// only that many of the largest are wanted: they are found by bisection on the tridiagonal form
// (the QL sweeps over every eigenvalue cost a plate of 200 terms more than its reduction).
bool tridiagonal_ql(double* a, int N, std::vector<double>& d, int groesste = 0) {
  std::vector<double> e(N, 0.0);
  d.assign(N, 0.0);
  auto A = [a](long r, long c) -> double& { return a[r * (r + 1) / 2 + c]; };
  double dmax = 0.0;
  for (int i = 0; i < N; ++i) dmax = std::max(dmax, std::fabs(A(i, i)));
  const double tol = std::min(std::max(dmax * 1e-16, 1e-32), 1e-16);
  std::vector<double> p(N);
  for (int i = N - 1; i >= 1; --i) {
    const int l = i - 1;
    double* ui = a + static_cast<long>(i) * (i + 1) / 2;
    if (l == 0) {
      e[i] = ui[0];
      continue;
    }
    double scale = 0.0;
    for (int k = 0; k <= l; ++k) scale += std::fabs(ui[k]);
    if (scale < tol) {
      e[i] = ui[l];
      continue;
    }
    double h = 0.0;
    for (int k = 0; k <= l; ++k) {
      ui[k] /= scale;
      h += ui[k] * ui[k];
    }
    double f = ui[l];
    double g = f >= 0.0 ? -std::sqrt(h) : std::sqrt(h);
    e[i] = scale * g;
    h -= f * g;
    ui[l] = f - g;
    // p = A_l u / h with the packed leading block, row by row
    std::fill(p.begin(), p.begin() + l + 1, 0.0);
    for (int j = 0; j <= l; ++j) {
      const double* zj = a + static_cast<long>(j) * (j + 1) / 2;
      const double uj = ui[j];
      for (int k = 0; k < j; ++k) p[k] += zj[k] * uj;
      p[j] += zj[j] * uj + plb_skalar(zj, ui, j);
    }
    f = 0.0;
    for (int j = 0; j <= l; ++j) {
      p[j] /= h;
      f += p[j] * ui[j];
    }
    const double hh = f / (h + h);
    for (int j = 0; j <= l; ++j) p[j] -= hh * ui[j];
    for (int j = 0; j <= l; ++j) {
      double* zj = a + static_cast<long>(j) * (j + 1) / 2;
      const double fj = ui[j], gj = p[j];
      for (int k = 0; k <= j; ++k) zj[k] -= fj * p[k] + gj * ui[k];
    }
  }
  for (int i = 0; i < N; ++i) d[i] = A(i, i);
  for (int i = 1; i < N; ++i) e[i - 1] = e[i];
  e[N - 1] = 0.0;
  if (groesste > 0 && groesste < N) {
    std::vector<double> werte;
    if (groesste_tridiagonal(d, e, N, groesste, werte)) {
      d.swap(werte);
      return true;
    }
  }
  return ql_implizit(d, e, N, [](double a, double b) { return std::hypot(a, b); }, [](int, double, double) {});
}

}  // namespace

int plb_ist_null(double x) { return std::fabs(x) < 1e-6; }

namespace {

// Count of the eigenvalues mu > sigma of B phi = mu K phi (sigma > 0): the negative pivots of
// K - B / sigma (Sylvester's law of inertia), by an LDL^T factorisation on packed rows. -1 where a
// pivot vanishes or the factor is not finite: the count is then not to be trusted.
int eigenwerte_ueber(const double* K, const double* B, int N, double sigma, std::vector<double>& a,
                     std::vector<double>& u) {
  const long laenge = static_cast<long>(N) * (N + 1) / 2;
  a.resize(static_cast<size_t>(laenge));
  u.resize(static_cast<size_t>(N));
  const double s = 1.0 / sigma;
  for (long t = 0; t < laenge; ++t) a[t] = K[t] - s * B[t];
  int negativ = 0;
  for (int i = 0; i < N; ++i) {
    double* ai = a.data() + static_cast<long>(i) * (i + 1) / 2;
    // u_j = a_ij - sum_k u_k l_jk holds l_ij d_j; row i of the factor keeps l_ij = u_j / d_j.
    double dii = ai[i];
    for (int j = 0; j < i; ++j) {
      const double* aj = a.data() + static_cast<long>(j) * (j + 1) / 2;
      u[j] = ai[j] - plb_skalar(u.data(), aj, j);
      ai[j] = u[j] / aj[j];
      dii -= u[j] * ai[j];
    }
    if (!(std::fabs(dii) > 0.0) || !std::isfinite(dii)) return -1;
    ai[i] = dii;
    negativ += dii < 0.0;
  }
  return negativ;
}

// The `anzahl` largest eigenvalues of the symmetric tridiagonal matrix (d, e) of order n together
// with the last components of their unit eigenvectors, by implicit QL carrying only the last row
// of the rotations' product. false where QL does not converge. Plain square roots in place of
// hypot: the entries are a Lanczos recurrence's, far from overflow, and hypot's care cost a twentieth
// of a three-span floor.
bool tridiagonal_letzte_zeile(std::vector<double> d, std::vector<double> e, int n, std::vector<double>& werte,
                              std::vector<double>& letzte) {
  std::vector<double> z(static_cast<size_t>(n), 0.0);
  z[n - 1] = 1.0;
  e.resize(static_cast<size_t>(n));
  e[n - 1] = 0.0;
  const auto radius = [](double a, double b) { return std::sqrt(a * a + b * b); };
  const auto drehen = [&z](int i, double s, double c) {
    const double f = z[i + 1];
    z[i + 1] = s * z[i] + c * f;
    z[i] = c * z[i] - s * f;
  };
  if (!ql_implizit(d, e, n, radius, drehen)) return false;
  std::vector<int> ord(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) ord[i] = i;
  std::sort(ord.begin(), ord.end(), [&](int x, int y) { return d[x] > d[y]; });
  werte.clear();
  letzte.clear();
  for (int i = 0; i < n; ++i) {
    werte.push_back(d[ord[i]]);
    letzte.push_back(z[ord[i]]);
  }
  return true;
}

// y = L^-1 B L^-T x with the packed factor L and the packed B (x is overwritten).
void reduzierter_operator(const double* l, const double* B, int N, std::vector<double>& x, std::vector<double>& t,
                          std::vector<double>& y) {
  for (int i = N - 1; i >= 0; --i) {  // x := L^-T x, column by column of L^T
    const double* li = l + static_cast<long>(i) * (i + 1) / 2;
    const double xi = (x[i] /= li[i]);
    for (int k = 0; k < i; ++k) x[k] -= li[k] * xi;
  }
  for (int i = 0; i < N; ++i) {  // t = B x
    const double* bi = B + static_cast<long>(i) * (i + 1) / 2;
    t[i] = plb_skalar(bi, x.data(), i) + bi[i] * x[i];
  }
  for (int i = 0; i < N; ++i) {
    const double* bi = B + static_cast<long>(i) * (i + 1) / 2;
    const double xi = x[i];
    for (int k = 0; k < i; ++k) t[k] += bi[k] * xi;
  }
  for (int i = 0; i < N; ++i) {  // y = L^-1 t
    const double* li = l + static_cast<long>(i) * (i + 1) / 2;
    y[i] = (t[i] - plb_skalar(li, y.data(), i)) / li[i];
  }
}

// The `anzahl` largest eigenvalues of B phi = mu K phi from the Cholesky factor L of K, by Lanczos
// on L^-1 B L^-T with full reorthogonalisation, without forming that matrix: O(N^2) per step where
// the dense reduction costs O(N^3). Accepted only where every wanted Ritz pair's residual is below
// 1e-13 of the largest and the count of eigenvalues above the smallest wanted one, from the
// inertia of K - B / sigma, confirms that none is missing (a multiple eigenvalue shows a single
// Ritz value); false otherwise, and the caller takes the dense road.
bool groesste_lanczos(const double* K, const double* l, const double* B, int N, int anzahl, std::vector<double>& mu) {
  const int schritte_max = std::min(N, 6 * anzahl + 40);
  if (anzahl < 1 || schritte_max < anzahl + 2) return false;
  // Kept from one analysis to the next: the Lanczos vectors and the count's factor of a block of
  // some hundred terms are each above the size the allocator maps anew every time.
  static std::vector<double> Q, a, u;
  Q.resize(static_cast<size_t>(N) * schritte_max);
  std::vector<double> alpha, beta, x(static_cast<size_t>(N)), t(static_cast<size_t>(N)), w(static_cast<size_t>(N));
  std::vector<double> werte, letzte;
  // A fixed start of pseudo-random components (the minimal standard generator's sequence is fixed
  // by the language), so that every run gives the same values.
  std::minstd_rand zufall(20261214u);
  double norm = 0.0;
  for (int i = 0; i < N; ++i) {
    x[i] = static_cast<double>(zufall()) / static_cast<double>(std::minstd_rand::max()) - 0.5;
    norm += x[i] * x[i];
  }
  norm = std::sqrt(norm);
  auto spalte = [&](int j) { return Q.data() + static_cast<long>(j) * N; };
  for (int i = 0; i < N; ++i) spalte(0)[i] = x[i] / norm;
  for (int j = 0; j < schritte_max; ++j) {
    const double* q = spalte(j);
    std::copy(q, q + N, x.begin());
    reduzierter_operator(l, B, N, x, t, w);
    // Gram-Schmidt against every Lanczos vector, twice (Kahan's "twice is enough").
    double a_j = 0.0;
    for (int durchgang = 0; durchgang < 2; ++durchgang)
      for (int i = 0; i <= j; ++i) {
        const double* qi = spalte(i);
        const double h = plb_skalar(qi, w.data(), N);
        if (i == j) a_j += h;
        for (int k = 0; k < N; ++k) w[k] -= h * qi[k];
      }
    alpha.push_back(a_j);
    const double b_j = std::sqrt(plb_skalar(w.data(), w.data(), N));
    const int n = j + 1;
    if (n >= 2 * anzahl + 4 && (n % 4 == 0 || n == schritte_max)) {
      if (!tridiagonal_letzte_zeile(alpha, beta, n, werte, letzte)) return false;
      const double groesster = std::max(std::fabs(werte.front()), std::fabs(werte.back()));
      if (!(groesster > 0.0) || !std::isfinite(groesster)) return false;
      bool fertig = true;
      for (int i = 0; i < anzahl && fertig; ++i) fertig = std::fabs(b_j * letzte[i]) <= 1e-13 * groesster;
      if (fertig) {
        // sigma just below the smallest wanted Ritz value: a next eigenvalue within a millionth of
        // it counts as missing too, and the dense road decides.
        const double sigma = werte[anzahl - 1] * (1.0 - 1e-6);
        if (!(sigma > 0.0) || eigenwerte_ueber(K, B, N, sigma, a, u) != anzahl) return false;
        mu.assign(werte.begin(), werte.begin() + anzahl);
        return true;
      }
    }
    if (j + 1 == schritte_max || !(b_j > 1e-300)) return false;
    beta.push_back(b_j);
    double* naechste = spalte(j + 1);
    for (int k = 0; k < N; ++k) naechste[k] = w[k] / b_j;
  }
  return false;
}

// The reduction of plb_Reduktion on matrices it may overwrite: l holds K and becomes its factor,
// c holds B and becomes L^-1 B L^-T, then its tridiagonal form.
int reduktion_im_platz(double* l, double* c, int N, long laenge, std::vector<double>& mu, int groesste = 0) {
  // The few largest of a large block by Lanczos where it converges; K is kept for its check.
  const bool lanczos = groesste > 0 && N >= 8 * groesste + 40;
  static std::vector<double> K;
  if (lanczos) K.assign(l, l + laenge);
  int nullity = 0, fehler = 0;
  plb_Cholesky(l, N, laenge, l, &nullity, &fehler);
  if (fehler != 0) return fehler;
  if (nullity > 0) return 2;  // a stiffness with a mechanism has no finite eigenvalues
  if (lanczos && groesste_lanczos(K.data(), l, c, N, groesste, mu)) return 0;
  auto zeile = [](double* v, long r) { return v + r * (r + 1) / 2; };
  std::vector<double> rinv(N);
  for (int i = 0; i < N; ++i) rinv[i] = 1.0 / zeile(l, i)[i];
  // Y = L^-1 B, its upper triangle stored transposed in the lower triangle of C.
  for (int i = 0; i < N; ++i) {
    const double* li = zeile(l, i);
    for (int j = i; j < N; ++j) {
      double* cj = zeile(c, j);
      cj[i] = (cj[i] - plb_skalar(li, cj, i)) * rinv[i];
    }
  }
  // C = L^-1 Y^T, row by row; each finished row is pushed into the rows below it.
  for (int i = 0; i < N; ++i) {
    double* ci = zeile(c, i);
    const double* li = zeile(l, i);
    for (int j = 0; j < i; ++j) ci[j] *= rinv[i];
    ci[i] = (ci[i] - plb_skalar(li, ci, i)) * rinv[i];
    for (int r = i + 1; r < N; ++r) {
      double* cr = zeile(c, r);
      const double* lr = zeile(l, r);
      const double f = lr[i];
      const double s = plb_skalar(lr, ci, i);
      for (int k = 0; k <= i; ++k) cr[k] -= f * ci[k];
      cr[i] -= s;
    }
  }
  std::vector<double> d;
  if (!tridiagonal_ql(c, N, d, groesste)) return -1;
  std::sort(d.begin(), d.end(), std::greater<double>());
  mu.swap(d);
  return 0;
}

// Work matrices of the eigen analysis, kept from one analysis to the next: a packed matrix of a
// few hundred terms is some hundred kilobytes, which the allocator hands back to the system and
// maps anew each time, so that every analysis paid its pages again (a third of a three-span
// floor's analysis).
struct Arbeitsspeicher {
  std::vector<double> B, L, C;
};

Arbeitsspeicher& arbeitsspeicher() {
  static Arbeitsspeicher a;
  return a;
}

}  // namespace

int plb_Reduktion(const double* K, const double* B, int N, std::vector<double>& mu) {
  mu.clear();
  if (!K || !B || N <= 0) return 1;
  const long laenge = static_cast<long>(N) * (N + 1) / 2;
  std::vector<double> L, C;
  try {
    L.assign(K, K + laenge);
    C.assign(B, B + laenge);
  } catch (const std::bad_alloc&) {
    plb_Speicher_fehlt();
    return -1;
  }
  return reduktion_im_platz(L.data(), C.data(), N, laenge, mu);
}

int plb_Jacobi(double* A, double* B, double* werte, double* vek, int N, int opt1, int opt2, int opt3,
               int max_sweeps, double toleranz, double* konvergenz) {
  (void)opt3;
  double konv_dummy = 0.0;
  if (!konvergenz) konvergenz = &konv_dummy;
  *konvergenz = 0.0;
  const bool mit_vek = opt2 != 0;
  if (!A || !B || !werte || N < 1 || (mit_vek && !vek)) return 1;
  auto a = [A, N](int r, int c) -> double& { return A[static_cast<long>(r) * N + c]; };
  auto b = [B, N](int r, int c) -> double& { return B[static_cast<long>(r) * N + c]; };
  for (int i = 0; i < N; ++i)
    if (!(b(i, i) > 0.0)) return 3;
  if (mit_vek)
    for (int i = 0; i < N; ++i)
      for (int j = 0; j < N; ++j) vek[static_cast<long>(i) * N + j] = i == j ? 1.0 : 0.0;
  if (std::isnan(toleranz) || std::isinf(toleranz)) return 1;
  if (!(toleranz > 0.0)) toleranz = 1e-12;
  double schwelle = N > 1 ? toleranz / (N - 1) : toleranz;
  const long grenze = std::lround(0.25 * N * (N - 1.0) + 1.1);
  std::vector<double> mu(N), r(N);
  int ergebnis = 0;
  for (int sweep = 1;; ++sweep) {
    long rotationen = 0;
    for (int i = 0; i < N - 1; ++i) {
      for (int j = i + 1; j < N; ++j) {
        const double aij = a(i, j), bij = b(i, j);
        if (aij == 0.0 && bij == 0.0) continue;
        const double naa = std::fabs(a(i, i) * a(j, j));
        const double ka = naa > 0.0 ? aij * aij / naa : (aij != 0.0 ? HUGE_VAL : 0.0);
        const double kb = bij * bij / (b(i, i) * b(j, j));
        if (std::max(ka, kb) <= schwelle) continue;
        const double aii_ = a(i, i) * bij - b(i, i) * aij;
        const double ajj_ = a(j, j) * bij - b(j, j) * aij;
        const double ab_ = a(i, i) * b(j, j) - a(j, j) * b(i, i);
        const double pruef = 0.25 * ab_ * ab_ + aii_ * ajj_;
        if (pruef < 0.0) return 3;
        const double wurzel = std::sqrt(pruef);
        const double d1 = 0.5 * ab_ + wurzel, d2 = 0.5 * ab_ - wurzel;
        const double nenner = std::fabs(d2) > std::fabs(d1) ? d2 : d1;
        double alpha, gamma;
        if (nenner == 0.0) {
          alpha = 0.0;
          gamma = -bij / b(j, j);
        } else {
          alpha = ajj_ / nenner;
          gamma = -aii_ / nenner;
        }
        for (int k = 0; k < N; ++k) {  // columns: M P
          double* ak = A + static_cast<long>(k) * N;
          double* bk = B + static_cast<long>(k) * N;
          const double x = ak[i], y = ak[j];
          ak[i] = x + gamma * y;
          ak[j] = y + alpha * x;
          const double u = bk[i], v = bk[j];
          bk[i] = u + gamma * v;
          bk[j] = v + alpha * u;
        }
        {  // rows: P^T (M P)
          double* ai = A + static_cast<long>(i) * N;
          double* aj = A + static_cast<long>(j) * N;
          double* bi = B + static_cast<long>(i) * N;
          double* bj = B + static_cast<long>(j) * N;
          for (int k = 0; k < N; ++k) {
            const double x = ai[k], y = aj[k];
            ai[k] = x + gamma * y;
            aj[k] = y + alpha * x;
            const double u = bi[k], v = bj[k];
            bi[k] = u + gamma * v;
            bj[k] = v + alpha * u;
          }
        }
        a(i, j) = a(j, i) = 0.0;
        b(i, j) = b(j, i) = 0.0;
        if (mit_vek)
          for (int k = 0; k < N; ++k) {
            double* vk = vek + static_cast<long>(k) * N;
            const double x = vk[i], y = vk[j];
            vk[i] = x + gamma * y;
            vk[j] = y + alpha * x;
          }
        ++rotationen;
      }
    }
    for (int i = 0; i < N; ++i) {
      if (!(b(i, i) > 0.0)) return 3;
      mu[i] = a(i, i) / b(i, i);
    }
    // Error bound of every eigenvalue: the remaining coupling of its row in the pencil scaled to a
    // unit diagonal of B, over the distance to the nearest other eigenvalue.
    double groesst = 0.0;
    for (int i = 0; i < N; ++i) {
      double rest = 0.0;
      for (int j = 0; j < N; ++j) {
        if (j == i) continue;
        const double s = 1.0 / std::sqrt(b(i, i) * b(j, j));
        rest += std::fabs(a(i, j) - mu[i] * b(i, j)) * s;
      }
      double abstand = HUGE_VAL;
      for (int j = 0; j < N; ++j)
        if (j != i) abstand = std::min(abstand, std::fabs(mu[i] - mu[j]));
      double schranke = rest > 0.0 ? std::min(rest, rest * rest / abstand) : 0.0;
      if (std::fabs(mu[i]) > 1.0) schranke /= std::fabs(mu[i]);
      groesst = std::max(groesst, schranke);
    }
    *konvergenz = groesst;
    if (groesst < toleranz && rotationen == 0) break;
    if (groesst < toleranz && schwelle < toleranz * toleranz) break;
    if (sweep >= max_sweeps) {
      ergebnis = 2;
      break;
    }
    if (rotationen <= grenze) schwelle *= 0.01;
  }
  // Eigenvectors normalised to phi^T B phi = 1; sort.
  std::vector<int> ord(N);
  for (int i = 0; i < N; ++i) ord[i] = i;
  if (opt1 == 1)
    std::stable_sort(ord.begin(), ord.end(), [&](int x, int y) { return mu[x] < mu[y]; });
  else
    std::stable_sort(ord.begin(), ord.end(), [&](int x, int y) { return mu[x] > mu[y]; });
  std::vector<double> alt;
  if (mit_vek) alt.assign(vek, vek + static_cast<long>(N) * N);
  for (int s = 0; s < N; ++s) {
    const int q = ord[s];
    werte[s] = mu[q];
    if (mit_vek) {
      const double f = 1.0 / std::sqrt(b(q, q));
      for (int k = 0; k < N; ++k) vek[static_cast<long>(k) * N + s] = alt[static_cast<long>(k) * N + q] * f;
    }
  }
  return ergebnis;
}

namespace {

// The reduction of a problem whose terms split by the parity of their sine numbers. A plate whose
// lines lie symmetrically (the beams of a beam floor always do across, the supports along where
// the spans are symmetric) couples no odd term with an even one in that direction: K and B then
// fall into up to four independent blocks, and their eigenvalues are the blocks' together. A
// block of a quarter of the terms costs a sixty-fourth of the whole. Where no two different sine
// numbers of a direction couple at all, each number is a block of its own: a beam floor's beams at
// (k + 1/2) e of a width of as many spacings as terms across are orthogonal in the sines (and
// cosines) across, so that its plate, beams and girders couple only terms of one sine across, and
// its 40 x 10 terms fall into ten blocks of 40. The split is taken only where both matrices couple
// across it by no more than the rounding of the lines' sums (1e-13 of the geometric mean of the two
// diagonal terms): dropping such a coupling moves an eigenvalue by its square.
int reduktion_nach_paritaet(const std::vector<double>& K, const std::vector<double>& B, int m, int n,
                            std::vector<double>& mu, int groesste) {
  const int N = m * n;
  bool teilt_x = m > 1, teilt_y = n > 1;
  bool getrennt_x = m > 1, getrennt_y = n > 1;  // no two different sine numbers coupled
  constexpr double kRundung = 1e-13;
  std::vector<double> wurzel_k(static_cast<size_t>(N)), wurzel_b(static_cast<size_t>(N));
  for (int r = 0; r < N; ++r) {
    const long d = static_cast<long>(r) * (r + 1) / 2 + r;
    wurzel_k[static_cast<size_t>(r)] = std::sqrt(std::fabs(K[d]));
    wurzel_b[static_cast<size_t>(r)] = std::sqrt(std::fabs(B[d]));
  }
  for (int r = 0; r < N && (teilt_x || teilt_y || getrennt_x || getrennt_y); ++r) {
    const long zeile = static_cast<long>(r) * (r + 1) / 2;
    const int ir = r % m, jr = r / m;
    for (int c = 0; c < r; ++c) {
      if (K[zeile + c] == 0.0 && B[zeile + c] == 0.0) continue;
      const int ic = c % m, jc = c / m;
      if (ir == ic && jr == jc) continue;
      if (std::fabs(K[zeile + c]) <= kRundung * (wurzel_k[static_cast<size_t>(r)] * wurzel_k[static_cast<size_t>(c)]) &&
          std::fabs(B[zeile + c]) <= kRundung * (wurzel_b[static_cast<size_t>(r)] * wurzel_b[static_cast<size_t>(c)]))
        continue;
      if (ir != ic) getrennt_x = false;
      if (jr != jc) getrennt_y = false;
      if ((ir + ic) % 2 != 0) teilt_x = false;
      if ((jr + jc) % 2 != 0) teilt_y = false;
    }
  }
  Arbeitsspeicher& platz = arbeitsspeicher();
  if (!teilt_x && !teilt_y && !getrennt_x && !getrennt_y) {
    const long laenge = static_cast<long>(N) * (N + 1) / 2;
    mu.clear();
    try {
      platz.L.assign(K.begin(), K.begin() + laenge);
      platz.C.assign(B.begin(), B.begin() + laenge);
    } catch (const std::bad_alloc&) {
      plb_Speicher_fehlt();
      return -1;
    }
    return reduktion_im_platz(platz.L.data(), platz.C.data(), N, laenge, mu, groesste);
  }
  // The class of each term: its sine number along (or its parity) and across (or its parity).
  auto klasse = [&](int r) {
    const int i = r % m, j = r / m;
    return (getrennt_x ? i : teilt_x ? i % 2 : 0) + m * (getrennt_y ? j : teilt_y ? j % 2 : 0);
  };
  std::vector<double>&Kb = platz.L, &Bb = platz.C;
  std::vector<double> alle, mu_b;
  // The terms by class, each class in the series' order.
  std::vector<int> anfang(static_cast<size_t>(N) + 1, 0), alle_glieder(static_cast<size_t>(N));
  for (int r = 0; r < N; ++r) ++anfang[static_cast<size_t>(klasse(r)) + 1];
  for (int k = 0; k < N; ++k) anfang[static_cast<size_t>(k) + 1] += anfang[static_cast<size_t>(k)];
  {
    std::vector<int> stelle(anfang.begin(), anfang.end() - 1);
    for (int r = 0; r < N; ++r) alle_glieder[static_cast<size_t>(stelle[static_cast<size_t>(klasse(r))]++)] = r;
  }
  std::vector<int> glieder;
  for (int kl = 0; kl < N; ++kl) {
    glieder.assign(alle_glieder.begin() + anfang[static_cast<size_t>(kl)],
                   alle_glieder.begin() + anfang[static_cast<size_t>(kl) + 1]);
    const int Nb = static_cast<int>(glieder.size());
    if (Nb == 0) continue;
    try {
      Kb.assign(static_cast<size_t>(Nb) * (Nb + 1) / 2, 0.0);
      Bb.assign(Kb.size(), 0.0);
    } catch (const std::bad_alloc&) {
      plb_Speicher_fehlt();
      return -1;
    }
    for (int a = 0; a < Nb; ++a) {
      const long ra = static_cast<long>(glieder[a]) * (glieder[a] + 1) / 2;
      const long za = static_cast<long>(a) * (a + 1) / 2;
      for (int b = 0; b <= a; ++b) {
        Kb[za + b] = K[ra + glieder[b]];
        Bb[za + b] = B[ra + glieder[b]];
      }
    }
    mu_b.clear();
    const int code = reduktion_im_platz(Kb.data(), Bb.data(), Nb, static_cast<long>(Kb.size()), mu_b, groesste);
    if (code != 0) return code;
    alle.insert(alle.end(), mu_b.begin(), mu_b.end());
  }
  std::sort(alle.begin(), alle.end(), std::greater<double>());
  mu.swap(alle);
  return 0;
}

}  // namespace

int plb_Analyse(const PlbeulPlatte* p, const PlbeulLastfaelle* lf, const PlbeulKonfig* k,
                PlbeulErgebnis* r) {
  if (!p || !lf || !k || !r) return 0;
  if (!plb_Ergebnis_anlegen(r, k->ergebnisarten, lf->anz, k->anz_moden)) return 0;
  if (!plb_Kerne_pruefen(k)) return 0;
  if (!plb_Modell_aufbauen(g_modell, p, k) || !plb_Steifigkeit_aufbauen(g_modell)) return 0;
  const int N = g_modell.m * g_modell.n;
  const long laenge = static_cast<long>(N) * (N + 1) / 2;
  const bool hat_linien = !g_modell.linien_x.empty() || !g_modell.linien_y.empty();
  int alles_ok = 1;
  std::vector<double>& B = arbeitsspeicher().B;
  std::vector<double> mu;
  for (int e = 0; e < r->anz_lastfaelle; ++e) {
    const PlbeulLastfall& fall = lf->faelle[e];
    const int aktiv = aktive_gruppen(fall);
    int erledigt = 0;  // kinds done for this load case
    for (int art = 0; art < 5; ++art) {
      if (r->slot[art] < 0) continue;
      const int gruppen = kGruppen[art] & aktiv;
      if (art >= 3) {  // take over a kind computed with the same acting stresses
        int quelle = -1;
        for (int q = art - 1; q >= 0 && quelle < 0; --q)
          if ((erledigt & (1 << q)) && (kGruppen[q] & aktiv) == gruppen) quelle = q;
        if (quelle >= 0) {
          for (int i = 0; i < r->anz_moden; ++i)
            r->werte[i + static_cast<long>(r->anz_moden) * (e + static_cast<long>(r->anz_lastfaelle) * r->slot[art])] =
                r->werte[i + static_cast<long>(r->anz_moden) * (e + static_cast<long>(r->anz_lastfaelle) * r->slot[quelle])];
          erledigt |= 1 << art;
          r->berechnet |= 1 << art;
          continue;
        }
      }
      // Edge forces are not modelled: a kind they act in is refused rather than solved without them.
      if ((gruppen & G_SY) && randlasten_wirken(fall)) {
        r->fehlercode = -1;
        alles_ok = 0;
        continue;
      }
      try {
        B.assign(static_cast<size_t>(laenge), 0.0);
      } catch (const std::bad_alloc&) {
        plb_Speicher_fehlt();
        r->fehlercode = -1;
        alles_ok = 0;
        continue;
      }
      if (!zweite_matrix(g_modell, fall, gruppen, B.data())) {
        r->fehlercode = -1;
        alles_ok = 0;
        continue;
      }
      int loeser = k->loeser;
      if (loeser != 1 && loeser != 3) loeser = hat_linien ? 3 : 1;
      int code = 0;
      if (loeser == 1) {
        std::vector<double> Af, Kf, werte;
        try {
          Af.assign(static_cast<size_t>(N) * N, 0.0);
          Kf.assign(static_cast<size_t>(N) * N, 0.0);
          werte.assign(N, 0.0);
        } catch (const std::bad_alloc&) {
          plb_Speicher_fehlt();
          r->fehlercode = -1;
          alles_ok = 0;
          continue;
        }
        for (int i = 0; i < N; ++i)
          for (int j = 0; j <= i; ++j) {
            const long t = plb_pack(i, j);
            Af[static_cast<size_t>(i) * N + j] = Af[static_cast<size_t>(j) * N + i] = B[t];
            Kf[static_cast<size_t>(i) * N + j] = Kf[static_cast<size_t>(j) * N + i] = g_modell.K[t];
          }
        double konv = 0.0;
        code = plb_Jacobi(Af.data(), Kf.data(), werte.data(), nullptr, N, 0, 0, 0, k->max_sweeps,
                          k->toleranz, &konv);
        r->max_wert = std::max(r->max_wert, konv);
        r->fehlercode = code == 0 ? -1 : code;
        if (code == 0) mu.swap(werte);
      } else {
        // The result keeps the anz_moden largest (or, all negative, the smallest): each block's
        // largest are found alone where they are positive.
        code = reduktion_nach_paritaet(g_modell.K, B, g_modell.m, g_modell.n, mu, r->anz_moden);
        if (code != 0) r->fehlercode = code;
      }
      if (code != 0) {
        alles_ok = 0;
        continue;
      }
      speichern(r, art, e, mu);
      erledigt |= 1 << art;
      r->berechnet |= 1 << art;
    }
  }
  return alles_ok;
}

int plb_Eigenwerte(const PlbeulPlatte* p, const PlbeulKonfig* k, PlbeulErgebnis* r) {
  if (!p || !k || !r) return 0;
  PlbeulLastfall fall{};
  PlbeulLastfaelle liste{1, 1, &fall};
  PlbeulKonfig kopie = *k;
  kopie.ergebnisarten = 1;
  return plb_Analyse(p, &liste, &kopie, r);
}

double plb_Eigenfrequenz(const PlbeulErgebnis* r, int i) {
  if (!r || r->slot[0] < 0 || i < 0 || i >= r->anz_moden) return 0.0;
  const double l = plb_Ergebnis_Wert(r, 0, i, 0);
  if (std::fabs(l) < 1e-6) return l;
  return l >= 0.0 ? std::sqrt(l) / (2.0 * kPi) : -std::sqrt(-l) / (2.0 * kPi);
}

int plb_Matrizen(const PlbeulPlatte* p, const PlbeulKonfig* k, std::vector<double>& K,
                 std::vector<double>& M) {
  if (!p || !k || !plb_Kerne_pruefen(k)) return 0;
  PlbeulModell mod;
  if (!plb_Modell_aufbauen(mod, p, k) || !plb_Steifigkeit_aufbauen(mod)) return 0;
  K = mod.K;
  M.assign(K.size(), 0.0);
  return plb_Masse_addieren(mod, M.data());
}
