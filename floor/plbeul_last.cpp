// Point-load solution of the plate model and the search for the most unfavourable load position:
// the stiffness is factorised once, each load position costs one forward and one back substitution,
// and MINPACK's hybrd finds the zero of the slope (the maximum of the deflection line).
#include "floor/brent_nullstelle.h"
#include "floor/goldener_schnitt.h"
#include "floor/plbeul_intern.h"

#include <minpack.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <utility>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

PlbeulModell g_modell;         // the point-load solution's own internal model
// The stiffness and, in its place, its Cholesky factor, within the envelope of the terms: a plate
// whose terms couple only within blocks keeps and factorises its blocks alone.
PlbeulHuelle g_faktor;
std::vector<double> g_arbeit;  // N doubles of work for a solve
std::vector<double> g_koeff;   // coefficients c of the last load
// First non-zero column of each row of the factor: the leading zeros of a row of K stay zero in
// its factor, so a solve skips them.
std::vector<int> g_anfang;
// The factor's order of the terms: row r of the factor is term g_glied[r] (i + m j) of the series;
// empty where the factor keeps the series' own order.
std::vector<int> g_glied;
bool g_bereit = false;
bool g_geloest = false;
double g_P = 0.0;
int g_zaehler = 0;
double g_ziel = 0.0;
double g_y_fest = 0.0;

int anzahl() { return g_modell.m * g_modell.n; }

// The series' term of the factor's row r.
inline int glied(int r) { return g_glied.empty() ? r : g_glied[static_cast<size_t>(r)]; }

// Forward (L y = s) and back (L^T c = y) substitution with the factor; zero pivots give 0.
void loesen(const std::vector<double>& s, std::vector<double>& c) {
  const int N = anzahl();
  double* y = g_arbeit.data();
  const double* u = g_faktor.daten.data();
  for (int r = 0; r < N; ++r) {
    const int a = g_anfang[static_cast<size_t>(r)];
    const double urr = u[g_faktor.stelle(r, r)];
    const double w = s[glied(r)] - plb_skalar(u + g_faktor.stelle(r, a), y + a, r - a);
    y[r] = urr != 0.0 ? w / urr : 0.0;
  }
  // L^T c = y from the last row upwards, each solved component taken from the rows above it
  // within the row's envelope.
  for (int r = N - 1; r >= 0; --r) {
    const long basis = g_faktor.stelle(r, 0);
    const double d = u[basis + r];
    const double cr = d != 0.0 ? y[r] / d : 0.0;
    y[r] = cr;
    if (cr != 0.0)
      for (int k = g_anfang[static_cast<size_t>(r)]; k < r; ++k) y[k] -= u[basis + k] * cr;
  }
  c.resize(N);
  for (int r = 0; r < N; ++r) c[glied(r)] = y[r];
}

void sinus_tabelle(int anz, double t, std::vector<double>& s, std::vector<double>* c) {
  s.resize(anz);
  if (c) c->resize(anz);
  for (int i = 0; i < anz; ++i) {
    s[i] = std::sin((i + 1) * kPi * t);
    if (c) (*c)[i] = std::cos((i + 1) * kPi * t);
  }
}

// Sum of c_ij f_i g_j.
double summe(const std::vector<double>& c, const std::vector<double>& f, const std::vector<double>& g) {
  const int m = g_modell.m, n = g_modell.n;
  double w = 0.0;
  for (int j = 0; j < n; ++j) {
    double zeile = 0.0;
    for (int i = 0; i < m; ++i) zeile += c[i + static_cast<long>(m) * j] * f[i];
    w += zeile * g[j];
  }
  return w;
}

void ergebnis_leeren(PlbeulDurchbiegung* e) {
  if (!e) return;
  *e = PlbeulDurchbiegung{};
  e->w_max = kNaN;
}

PlbeulSuche suche_oder_vorgabe(const PlbeulSuche* s) { return s ? *s : PlbeulSuche{100, 1e-6}; }

bool auf_platte(double x_cm, double y_cm) {
  const double lx = g_modell.a * 100.0, ly = g_modell.b * 100.0;
  return std::isfinite(x_cm) && std::isfinite(y_cm) && x_cm >= 0.0 && x_cm <= lx && y_cm >= 0.0 &&
         y_cm <= ly;
}

// More samples than this along a line are refused (the model's own searches take a few dozen).
constexpr int kMaxProben = 100000;

// A search's input: a finite load, the load and the start on the plate.
bool suche_gueltig(double P, double x_F, double y_F, double x_s, double y_s) {
  return std::isfinite(P) && auf_platte(x_F, y_F) && auf_platte(x_s, y_s);
}

// Stopping point of the solver: MINPACK returns the last accepted point when the callback asks it
// to stop, so the point where the stop was asked is kept here.
PlbeulFcn g_fcn = nullptr;
bool g_gestoppt = false;
std::vector<double> g_stop_x, g_stop_f;

void trampolin(int* n, double* x, double* fvec, int* iflag) {
  g_fcn(n, x, fvec, iflag);
  if (*iflag < 0 && !g_gestoppt) {
    g_gestoppt = true;
    g_stop_x.assign(x, x + *n);
    g_stop_f.assign(fvec, fvec + *n);
  }
}

}  // namespace

void plb_Last_zuruecksetzen() {
  g_bereit = g_geloest = false;
  g_P = 0.0;
}

namespace {

// The Cholesky factorisation of plb_Cholesky, in place within the envelope, with the same sums in
// the same order: row i's products start at its first non-zero element (anfang, found from the
// values), the columns before it stay zero. Zero pivots give zero columns; 0 on a fault (a negative
// pivot, or a zero pivot under a row that needs it), else the count of zero pivots in nullity.
bool huelle_cholesky(PlbeulHuelle& h, const std::vector<int>& anfang, int* nullity) {
  const double eta = 1e-16;
  const double eta2 = 9.999999999999999e-33;
  *nullity = 0;
  double* u = h.daten.data();
  for (int i = 0; i < h.N; ++i) {
    const long bi = h.stelle(i, 0);
    const double aii = u[bi + i];
    const int fi = anfang[static_cast<size_t>(i)];
    for (int k = fi; k <= i; ++k) {
      const long bk = h.stelle(k, 0);
      const double aik = u[bi + k];
      const int l0 = std::max(fi, anfang[static_cast<size_t>(k)]);
      const double w = aik - plb_skalar(u + (bi + l0), u + (bk + l0), k - l0);
      if (k < i) {
        const double ukk = u[bk + k];
        if (ukk != 0.0) {
          u[bi + k] = w / ukk;
        } else {
          u[bi + k] = 0.0;
          if (w * w > std::fabs(aik * aii * eta2)) return false;
        }
      } else {
        if (std::fabs(aii * eta) >= std::fabs(w)) {
          u[bi + i] = 0.0;
          ++*nullity;
        } else if (w < 0.0) {
          return false;
        } else {
          u[bi + i] = std::sqrt(w);
        }
      }
    }
  }
  return true;
}

// A plate whose lines lie symmetrically couples no odd term with an even one in that direction (as
// the eigen analysis splits its blocks): its stiffness then falls into up to four independent
// blocks, and the factor of the terms ordered block by block costs a sixteenth of the whole where
// it splits both ways, each solve a quarter. Where no two different sine numbers of a direction
// couple at all (a beam floor's beams at (k + 1/2) e under as many terms across), each number is a
// block of its own. The split is taken only where the stiffness couples across it by no more than
// the rounding of the lines' sums (1e-13 of the geometric mean of the two diagonal terms). h is
// reordered in place; glieder takes the terms' order (empty where nothing splits). false where
// memory fails.
bool nach_paritaet_ordnen(PlbeulHuelle& h, int m, int n, std::vector<int>& glieder) {
  glieder.clear();
  const int N = h.N;
  // a diagonal stiffness has nothing to split
  long ausserhalb = 0;
  for (int r = 0; r < N; ++r) ausserhalb += r - h.anfang[static_cast<size_t>(r)];
  if (ausserhalb == 0) return true;
  bool teilt_x = m > 1, teilt_y = n > 1;
  bool getrennt_x = m > 1, getrennt_y = n > 1;  // no two different sine numbers coupled
  constexpr double kRundung = 1e-13;
  const double* u = h.daten.data();
  std::vector<double> wurzel(static_cast<size_t>(N));
  for (int r = 0; r < N; ++r) wurzel[static_cast<size_t>(r)] = std::sqrt(std::fabs(u[h.stelle(r, r)]));
  for (int r = 0; r < N && (teilt_x || teilt_y || getrennt_x || getrennt_y); ++r) {
    const int ir = r % m, jr = r / m;
    const double* zeile = u + h.stelle(r, 0);
    for (int c = h.anfang[static_cast<size_t>(r)]; c < r; ++c) {
      const double v = zeile[c];
      if (v == 0.0) continue;
      const int ic = c % m, jc = c / m;
      if (ir == ic && jr == jc) continue;
      if (std::fabs(v) <= kRundung * (wurzel[static_cast<size_t>(r)] * wurzel[static_cast<size_t>(c)])) continue;
      if (ir != ic) getrennt_x = false;
      if (jr != jc) getrennt_y = false;
      if ((ir + ic) % 2 != 0) teilt_x = false;
      if ((jr + jc) % 2 != 0) teilt_y = false;
    }
  }
  if (!teilt_x && !teilt_y && !getrennt_x && !getrennt_y) return true;
  // The class of each term: its sine number along (or its parity) and across (or its parity).
  std::vector<int> klassen(static_cast<size_t>(N));
  for (int r = 0; r < N; ++r) {
    const int i = r % m, j = r / m;
    klassen[static_cast<size_t>(r)] = (getrennt_x ? i : teilt_x ? i % 2 : 0) + m * (getrennt_y ? j : teilt_y ? j % 2 : 0);
  }
  auto klasse = [&](int r) { return klassen[static_cast<size_t>(r)]; };
  // Worth it only where the envelope holds couplings across the classes (a plate without lines
  // along the span is block diagonal already, one without any lines diagonal): then at least a
  // quarter of it.
  long quer = 0, alle = 0;
  for (int r = 0; r < N; ++r) {
    const int kr = klasse(r);
    for (int c = h.anfang[static_cast<size_t>(r)]; c < r; ++c) {
      ++alle;
      if (klassen[static_cast<size_t>(c)] != kr) ++quer;
    }
  }
  if (4 * quer < alle || alle == 0) return true;
  PlbeulHuelle neu;
  try {
    // the terms by class, each class in the series' order
    std::vector<int> beginn(static_cast<size_t>(N) + 1, 0);
    for (int r = 0; r < N; ++r) ++beginn[static_cast<size_t>(klasse(r)) + 1];
    for (int k = 0; k < N; ++k) beginn[static_cast<size_t>(k) + 1] += beginn[static_cast<size_t>(k)];
    glieder.resize(static_cast<size_t>(N));
    for (int r = 0; r < N; ++r) glieder[static_cast<size_t>(beginn[static_cast<size_t>(klasse(r))]++)] = r;
    std::vector<int> stelle_von(static_cast<size_t>(N));
    for (int p = 0; p < N; ++p) stelle_von[static_cast<size_t>(glieder[static_cast<size_t>(p)])] = p;
    neu.N = N;
    neu.anfang.resize(static_cast<size_t>(N));
    neu.zeile.resize(static_cast<size_t>(N));
    long laenge = 0;
    for (int p = 0; p < N; ++p) {
      // A block keeps its terms in the series' order, so that row p's columns before it are terms
      // before its own: its first non-zero is the first of its class in its row's envelope.
      const int r = glieder[static_cast<size_t>(p)];
      int a = p;
      for (int c = h.anfang[static_cast<size_t>(r)]; c < r; ++c)
        if (klasse(c) == klasse(r) && u[h.stelle(r, c)] != 0.0) {
          a = stelle_von[static_cast<size_t>(c)];
          break;
        }
      neu.anfang[static_cast<size_t>(p)] = a;
      neu.zeile[static_cast<size_t>(p)] = laenge - a;
      laenge += p - a + 1;
    }
    neu.daten.assign(static_cast<size_t>(laenge), 0.0);
  } catch (const std::bad_alloc&) {
    plb_Speicher_fehlt();
    glieder.clear();
    return false;
  }
  for (int p = 0; p < N; ++p) {
    const int r = glieder[static_cast<size_t>(p)];
    for (int q = neu.anfang[static_cast<size_t>(p)]; q <= p; ++q) {
      const int c = glieder[static_cast<size_t>(q)];
      if (c >= h.anfang[static_cast<size_t>(r)]) neu.daten[static_cast<size_t>(neu.stelle(p, q))] = u[h.stelle(r, c)];
    }
  }
  h = std::move(neu);
  return true;
}

}  // namespace

int plb_Last_vorbereiten(const PlbeulPlatte* p, const PlbeulKonfig* k) {
  plb_Last_zuruecksetzen();
  if (!p || !k) return 0;
  if (!plb_Kerne_pruefen(k) || !plb_Modell_aufbauen(g_modell, p, k, false) ||
      !plb_Steifigkeit_Huelle(g_modell, g_faktor))
    return 0;
  const int N = anzahl();
  if (N <= 0) return 0;
  try {
    g_anfang.resize(static_cast<size_t>(N));
    g_arbeit.resize(static_cast<size_t>(N));
  } catch (const std::bad_alloc&) {
    plb_Speicher_fehlt();
    return 0;
  }
  if (!nach_paritaet_ordnen(g_faktor, g_modell.m, g_modell.n, g_glied)) return 0;
  for (int r = 0; r < N; ++r) {
    const double* u = g_faktor.daten.data();
    int k = g_faktor.anfang[static_cast<size_t>(r)];
    while (k < r && u[g_faktor.stelle(r, k)] == 0.0) ++k;
    g_anfang[static_cast<size_t>(r)] = k;
  }
  int nullity = 0;
  // A zero pivot is a deflection shape without stiffness: its deflection is unbounded, not zero.
  if (!huelle_cholesky(g_faktor, g_anfang, &nullity) || nullity > 0) return 0;
  g_bereit = true;
  return 1;
}

double plb_Durchbiegung_unter_Last(double P, double x, double y) {
  if (!g_bereit || !std::isfinite(P) || !auf_platte(x, y)) return kNaN;
  std::vector<double> sx, sy;
  sinus_tabelle(g_modell.m, x * 0.01 * g_modell.ia, sx, nullptr);
  sinus_tabelle(g_modell.n, y * 0.01 * g_modell.ib, sy, nullptr);
  const int m = g_modell.m, N = anzahl();
  // K = L L^T: L z = s row by row within each row's envelope, and s^T K^-1 s = z^T z (a zero
  // pivot gives 0, as in the full solve).
  std::vector<double> s(N), z(N);
  for (int j = 0; j < g_modell.n; ++j)
    for (int i = 0; i < m; ++i) s[i + static_cast<long>(m) * j] = sx[i] * sy[j];
  double w = 0.0;
  const double* u = g_faktor.daten.data();
  for (int r = 0; r < N; ++r) {
    const int a = g_anfang[static_cast<size_t>(r)];
    const double urr = u[g_faktor.stelle(r, r)];
    const double v = s[glied(r)] - plb_skalar(u + g_faktor.stelle(r, a), z.data() + a, r - a);
    z[r] = urr != 0.0 ? v / urr : 0.0;
    w += z[r] * z[r];
  }
  return 1000.0 * P * w;
}

namespace {

int last_loesen(double P, double x, double y) {
  if (!g_bereit) return 0;
  std::vector<double> sx, sy;
  sinus_tabelle(g_modell.m, x * 0.01 * g_modell.ia, sx, nullptr);
  sinus_tabelle(g_modell.n, y * 0.01 * g_modell.ib, sy, nullptr);
  const int m = g_modell.m, N = anzahl();
  std::vector<double> s(N);
  for (int j = 0; j < g_modell.n; ++j)
    for (int i = 0; i < m; ++i) s[i + static_cast<long>(m) * j] = sx[i] * sy[j];
  loesen(s, g_koeff);
  g_geloest = true;
  g_P = P;
  return 1;
}

double durchbiegung_bei(double x, double y) {
  if (!g_geloest) return kNaN;
  if (g_P == 0.0) return 0.0;
  std::vector<double> sx, sy;
  sinus_tabelle(g_modell.m, x * 0.01 * g_modell.ia, sx, nullptr);
  sinus_tabelle(g_modell.n, y * 0.01 * g_modell.ib, sy, nullptr);
  return 1000.0 * g_P * summe(g_koeff, sx, sy);
}

double neigung_x_bei(double x, double y) {
  if (!g_geloest) return kNaN;
  if (g_P == 0.0) return 0.0;
  std::vector<double> sx, cx, sy;
  sinus_tabelle(g_modell.m, x * 0.01 * g_modell.ia, sx, &cx);
  sinus_tabelle(g_modell.n, y * 0.01 * g_modell.ib, sy, nullptr);
  for (int i = 0; i < g_modell.m; ++i) cx[i] *= (i + 1) * kPi * g_modell.ia;
  return (1000.0 / 0.01) * g_P * summe(g_koeff, cx, sy);
}

double neigung_y_bei(double x, double y) {
  if (!g_geloest) return kNaN;
  if (g_P == 0.0) return 0.0;
  std::vector<double> sx, sy, cy;
  sinus_tabelle(g_modell.m, x * 0.01 * g_modell.ia, sx, nullptr);
  sinus_tabelle(g_modell.n, y * 0.01 * g_modell.ib, sy, &cy);
  for (int j = 0; j < g_modell.n; ++j) cy[j] *= (j + 1) * kPi * g_modell.ib;
  return (1000.0 / 0.01) * g_P * summe(g_koeff, sx, cy);
}

}  // namespace

// The public entries take a load and a point on the plate only; the searches inside may step off
// it and read the series there.
int plb_Last_loesen(double P, double x, double y) {
  if (!g_bereit || !std::isfinite(P) || !auf_platte(x, y)) {
    g_geloest = false;
    return 0;
  }
  return last_loesen(P, x, y);
}

double plb_Durchbiegung(double x, double y) { return auf_platte(x, y) ? durchbiegung_bei(x, y) : kNaN; }
double plb_Neigung_x(double x, double y) { return auf_platte(x, y) ? neigung_x_bei(x, y) : kNaN; }
double plb_Neigung_y(double x, double y) { return auf_platte(x, y) ? neigung_y_bei(x, y) : kNaN; }

void plb_Residuum_x(int* n, double* x, double* fvec, int* iflag) {
  (void)n;
  ++g_zaehler;
  fvec[0] = neigung_x_bei(x[0], g_y_fest);
  if (fvec[0] * fvec[0] <= g_ziel) *iflag = -1;
}

void plb_Residuum_xy(int* n, double* x, double* fvec, int* iflag) {
  (void)n;
  ++g_zaehler;
  fvec[0] = neigung_x_bei(x[0], x[1]);
  fvec[1] = neigung_y_bei(x[0], x[1]);
  if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= g_ziel) *iflag = -1;
}

void plb_hybrd1(PlbeulFcn fcn, int n, double* x, double* fvec, double xtol, int maxfev,
                double epsfcn, int* nfev, double* wa, int lwa, int* info) {
  int dummy_nfev = 0, dummy_info = 0;
  if (!nfev) nfev = &dummy_nfev;
  if (!info) info = &dummy_info;
  *info = 0;
  *nfev = 0;
  if (!fcn || !x || !fvec || !wa || n < 1 || xtol < 0.0 || lwa < n * (3 * n + 13) / 2) return;
  if (maxfev < 1) maxfev = 200;
  if (epsfcn < 0.0) epsfcn = 0.0;
  int ml = n - 1, mu = n - 1, mode = 2, nprint = 0, ldfjac = n;
  int lr = n * (n + 1) / 2;
  double factor = 100.0;
  for (int j = 0; j < n; ++j) wa[j] = 1.0;  // diag
  double* qtf = wa + n;
  double* wa1 = wa + 2 * n;
  double* wa2 = wa + 3 * n;
  double* wa3 = wa + 4 * n;
  double* wa4 = wa + 5 * n;
  double* r = wa + 6 * n;
  double* fjac = wa + 6 * n + lr;
  const PlbeulFcn vorher = g_fcn;
  g_fcn = fcn;
  g_gestoppt = false;
  hybrd_(trampolin, &n, x, fvec, &xtol, &maxfev, &ml, &mu, &epsfcn, wa, &mode, &factor, &nprint,
         info, nfev, fjac, &ldfjac, r, &lr, qtf, wa1, wa2, wa3, wa4);
  if (*info < 0 && g_gestoppt) {
    std::copy(g_stop_x.begin(), g_stop_x.end(), x);
    std::copy(g_stop_f.begin(), g_stop_f.end(), fvec);
  }
  g_fcn = vorher;
  if (*info == 5) *info = 4;
}

namespace {

constexpr int kProbenX = 400;  // samples along the span
constexpr int kProbenY = 60;   // samples across, for a search over the whole plate

// The coefficients of the sines along x on the line y: sum over j of c_ij sin(j pi y / b).
void zeile_auf_linie(double y, std::vector<double>& zeile) {
  const int m = g_modell.m, n = g_modell.n;
  std::vector<double> sy;
  sinus_tabelle(n, y * 0.01 * g_modell.ib, sy, nullptr);
  zeile.assign(static_cast<size_t>(m), 0.0);
  for (int i = 0; i < m; ++i)
    for (int k = 0; k < n; ++k) zeile[i] += g_koeff[i + static_cast<long>(m) * k] * sy[k];
}

// The sines at the samples along the span, sin((i + 1) pi k / kProbenX) at k (m + i): they depend
// on the number of terms m alone. A sample is then a dot product, with no chain of recurrences.
const std::vector<double>& sinus_an_proben(int m) {
  static std::vector<double> tabelle;
  static int terme = 0;
  if (terme != m) {
    tabelle.assign(static_cast<size_t>(kProbenX + 1) * m, 0.0);
    for (int k = 0; k <= kProbenX; ++k)
      for (int i = 0; i < m; ++i)
        tabelle[static_cast<size_t>(k) * m + i] = std::sin((i + 1) * kPi * k / kProbenX);
    terme = m;
  }
  return tabelle;
}

// Best of kProbenX + 1 evenly spaced samples on the line y: its index and deflection.
std::pair<int, double> beste_probe_auf_linie(double y) {
  int beste = 0;
  double w_beste = -std::numeric_limits<double>::infinity();
  if (!g_geloest) return {beste, w_beste};
  std::vector<double> zeile;
  zeile_auf_linie(y, zeile);
  const int m = g_modell.m;
  const double* sinus = sinus_an_proben(m).data();
  for (int k = 0; k <= kProbenX; ++k) {
    const double w = 1000.0 * g_P * plb_skalar(zeile.data(), sinus + static_cast<size_t>(k) * m, m);
    if (w > w_beste) {
      w_beste = w;
      beste = k;
    }
  }
  return {beste, w_beste};
}

// Position of the largest deflection on the line y across the whole plate: the best of evenly
// spaced samples, refined between its neighbours by golden-section search.
double groesste_auf_linie(double y) {
  const double lx = g_modell.a * 100.0;
  const int beste = beste_probe_auf_linie(y).first;
  const double a = lx * std::max(beste - 1, 0) / kProbenX, b = lx * std::min(beste + 1, kProbenX) / kProbenX;
  return goldener_schnitt([y](double x) { return durchbiegung_bei(x, y); }, a, b, 1e-9 * lx);
}

// Best of evenly spaced samples over the whole plate (its edges included): position and
// deflection.
struct Probe {
  double x = 0, y = 0, w = -std::numeric_limits<double>::infinity();
};
Probe beste_probe_auf_platte() {
  Probe beste;
  const double lx = g_modell.a * 100.0, ly = g_modell.b * 100.0;
  for (int j = 0; j <= kProbenY; ++j) {
    const double y = ly * j / kProbenY;
    const std::pair<int, double> p = beste_probe_auf_linie(y);
    if (p.second > beste.w) beste = Probe{lx * p.first / kProbenX, y, p.second};
  }
  return beste;
}

// Position of the largest deflection on the whole plate: the best sample, refined by golden-section
// searches along x and y in turn, each within a sample spacing of the point reached, until the
// point stops moving.
Probe groesste_auf_platte() {
  const double lx = g_modell.a * 100.0, ly = g_modell.b * 100.0;
  const double dx = lx / kProbenX, dy = ly / kProbenY;
  Probe p = beste_probe_auf_platte();
  for (int runde = 0; runde < 50; ++runde) {
    const double x_alt = p.x, y_alt = p.y;
    const double y = p.y;
    p.x = goldener_schnitt([y](double x) { return durchbiegung_bei(x, y); }, std::max(0.0, p.x - dx),
                           std::min(lx, p.x + dx), 1e-9 * lx);
    const double x = p.x;
    p.y = goldener_schnitt([x](double yy) { return durchbiegung_bei(x, yy); }, std::max(0.0, p.y - dy),
                           std::min(ly, p.y + dy), 1e-9 * ly);
    if (std::fabs(p.x - x_alt) <= 1e-9 * lx && std::fabs(p.y - y_alt) <= 1e-9 * ly) break;
  }
  p.w = durchbiegung_bei(p.x, p.y);
  return p;
}

// The root finder's end point is the largest deflection only when it lies on the plate and is
// no lower than a sample: it may also end on a stationary point that is none (a corner of the
// simply supported plate, where both slopes vanish, a trough) or leave the plate on a flat
// stretch.
bool ist_groesste(double x, double y, double w_probe) {
  if (!auf_platte(x, y)) return false;
  const double w = durchbiegung_bei(x, y);
  return std::isfinite(w) && w >= w_probe - 1e-12 * std::fabs(w_probe);
}

void max_x(double P, double x_F, double y_F, double x_s, double y_s, const PlbeulSuche* s,
               PlbeulDurchbiegung* erg) {
  ergebnis_leeren(erg);
  if (!erg || !g_bereit) return;
  const PlbeulSuche st = suche_oder_vorgabe(s);
  last_loesen(P, x_F, y_F);
  g_ziel = st.toleranz * st.toleranz;
  g_zaehler = 0;
  g_y_fest = y_s;
  double x[1] = {x_s}, fvec[1] = {0.0}, wa[8];
  int nfev = 0, info = 0;
  plb_hybrd1(plb_Residuum_x, 1, x, fvec, 0.001 * st.toleranz, st.max_runden, 1e-8, &nfev, wa, 8, &info);
  if (!ist_groesste(x[0], y_s, beste_probe_auf_linie(y_s).second)) {
    // The root finder left the plate or ended on a stationary point that is not the largest
    // deflection of the line; the largest is found from samples along the plate.
    x[0] = groesste_auf_linie(y_s);
    fvec[0] = neigung_x_bei(x[0], y_s);
  }
  erg->auswertungen = nfev + 1;
  erg->info = info;
  erg->rest = std::fabs(fvec[0]);
  erg->x_F = x_F;
  erg->y_F = y_F;
  erg->x_w = x[0];
  erg->y_w = y_s;
  erg->w_max = auf_platte(x[0], y_s) ? durchbiegung_bei(x[0], y_s) : kNaN;
}

void max_xy(double P, double x_F, double y_F, double x_s, double y_s, const PlbeulSuche* s,
                PlbeulDurchbiegung* erg) {
  ergebnis_leeren(erg);
  if (!erg || !g_bereit) return;
  const PlbeulSuche st = suche_oder_vorgabe(s);
  last_loesen(P, x_F, y_F);
  g_ziel = st.toleranz * st.toleranz;
  g_zaehler = 0;
  double x[2] = {x_s, y_s}, fvec[2] = {0.0, 0.0}, wa[19];
  int nfev = 0, info = 0;
  plb_hybrd1(plb_Residuum_xy, 2, x, fvec, 0.001 * st.toleranz, st.max_runden, 1e-8, &nfev, wa, 19, &info);
  if (!ist_groesste(x[0], x[1], beste_probe_auf_platte().w)) {
    // As on a line: off the plate, or a stationary point that is not the largest deflection.
    const Probe p = groesste_auf_platte();
    x[0] = p.x;
    x[1] = p.y;
    fvec[0] = neigung_x_bei(x[0], x[1]);
    fvec[1] = neigung_y_bei(x[0], x[1]);
  }
  erg->auswertungen = nfev + 1;
  erg->info = info;
  erg->rest = std::hypot(fvec[0], fvec[1]);
  erg->x_F = x_F;
  erg->y_F = y_F;
  erg->x_w = x[0];
  erg->y_w = x[1];
  erg->w_max = auf_platte(x[0], x[1]) ? durchbiegung_bei(x[0], x[1]) : kNaN;
}

}  // namespace

void plb_Max_x(double P, double x_F, double y_F, double x_s, double y_s, const PlbeulSuche* s,
               PlbeulDurchbiegung* erg) {
  ergebnis_leeren(erg);
  if (suche_gueltig(P, x_F, y_F, x_s, y_s)) max_x(P, x_F, y_F, x_s, y_s, s, erg);
}

void plb_Max_xy(double P, double x_F, double y_F, double x_s, double y_s, const PlbeulSuche* s,
                PlbeulDurchbiegung* erg) {
  ergebnis_leeren(erg);
  if (suche_gueltig(P, x_F, y_F, x_s, y_s)) max_xy(P, x_F, y_F, x_s, y_s, s, erg);
}

void plb_Max_x_getauscht(double P, double x_F, double y_F, double x_s, double y_s,
                         const PlbeulSuche* s, PlbeulDurchbiegung* erg) {
  plb_Max_x(P, x_F, y_F, x_s, y_s, s, erg);
  if (!erg || !g_bereit) return;
  std::swap(erg->x_F, erg->x_w);
  std::swap(erg->y_F, erg->y_w);
}

void plb_Max_xy_getauscht(double P, double x_F, double y_F, double x_s, double y_s,
                          const PlbeulSuche* s, PlbeulDurchbiegung* erg) {
  plb_Max_xy(P, x_F, y_F, x_s, y_s, s, erg);
  if (!erg || !g_bereit) return;
  std::swap(erg->x_F, erg->x_w);
  std::swap(erg->y_F, erg->y_w);
}

namespace {

// Alternating search: the load goes to the maximum of the last deflection line until load position
// and maximum stop moving. zwei_d selects two-dimensional steps.
void lastort_suchen(bool zwei_d, double P, double x_F, double y_F, double x_s, double y_s,
                    const PlbeulSuche* s, PlbeulDurchbiegung* erg) {
  ergebnis_leeren(erg);
  if (!erg || !g_bereit || !suche_gueltig(P, x_F, y_F, x_s, y_s)) return;
  const PlbeulSuche st = suche_oder_vorgabe(s);
  const int runden = std::max(st.max_runden, 1);
  double x1p = 0, y1p = 0, x2p = 0, y2p = 0, wp = 0, d = 0;
  int k = 0;
  while (k < runden) {
    ++k;
    PlbeulDurchbiegung e1, e2;
    if (zwei_d)
      max_xy(P, x_s, y_s, x_F, y_F, &st, &e1);
    else
      max_x(P, x_s, y_s, x_F, y_F, &st, &e1);
    const double x1 = e1.x_w, y1 = zwei_d ? e1.y_w : y_F;
    if (zwei_d)
      max_xy(P, x1, y1, x_s, y_s, &st, &e2);
    else
      max_x(P, x1, y1, x_s, y_s, &st, &e2);
    const double x2 = e2.x_w, y2 = zwei_d ? e2.y_w : y_s;
    *erg = e2;
    if (!std::isfinite(e1.w_max) || !std::isfinite(e2.w_max)) {
      erg->w_max = kNaN;  // the maximum left the plate: no valid deflection
      break;
    }
    if (k >= 2) {
      d = std::fabs(x1 - x1p) + std::fabs(x2 - x2p) + std::fabs(e2.w_max - wp);
      if (zwei_d) d += std::fabs(y1 - y1p) + std::fabs(y2 - y2p);
    }
    x1p = x1; y1p = y1; x2p = x2; y2p = y2; wp = e2.w_max;
    if (k >= 2 && d <= st.toleranz) break;
    x_F = x1; y_F = y1;
    x_s = x2; y_s = y2;
  }
  erg->info = k;
  erg->rest = d;
}

}  // namespace

void plb_Max_Lastort(double P, double x_F, double y_F, double x_s, double y_s, const PlbeulSuche* s,
                     PlbeulDurchbiegung* erg) {
  lastort_suchen(false, P, x_F, y_F, x_s, y_s, s, erg);
}

void plb_Max_Lastort_abgetastet(double P, double x_von, double x_bis, double y_F, int proben,
                                const PlbeulSuche* s, PlbeulDurchbiegung* erg) {
  ergebnis_leeren(erg);
  if (!erg || !g_bereit || !suche_gueltig(P, x_von, y_F, x_bis, y_F) || proben < 0 || proben > kMaxProben)
    return;
  proben = std::max(proben, 1);
  // The deflection under the load at the load itself, from x_bis towards x_von: the first of
  // equal values stays, and another only where it is larger beyond rounding.
  double x_best = x_bis, w_best = -std::numeric_limits<double>::infinity();
  for (int k = proben; k >= 0; --k) {
    const double x = x_von + (x_bis - x_von) * k / proben;
    last_loesen(P, x, y_F);
    const double w = durchbiegung_bei(x, y_F);
    if (!std::isfinite(w)) continue;
    if (!(w_best > -std::numeric_limits<double>::infinity()) || w > w_best + 1e-9 * std::fabs(w_best)) {
      w_best = w;
      x_best = x;
    }
  }
  lastort_suchen(false, P, x_best, y_F, x_best, y_F, s, erg);
}

void plb_Max_Lastort_xy(double P, double x_F, double y_F, double x_s, double y_s,
                        const PlbeulSuche* s, PlbeulDurchbiegung* erg) {
  lastort_suchen(true, P, x_F, y_F, x_s, y_s, s, erg);
}

namespace {

double durchbiegung_ableitung(bool nach_x, double P, double x0, double y0, double x, double y) {
  if (!g_bereit || !std::isfinite(P) || !auf_platte(x0, y0) || !auf_platte(x, y)) return kNaN;
  std::vector<double> sx, cx, sy, cy;
  sinus_tabelle(g_modell.m, x0 * 0.01 * g_modell.ia, sx, &cx);
  sinus_tabelle(g_modell.n, y0 * 0.01 * g_modell.ib, sy, &cy);
  const int m = g_modell.m, N = anzahl();
  std::vector<double> last(N), c;
  for (int j = 0; j < g_modell.n; ++j)
    for (int i = 0; i < m; ++i)
      last[i + static_cast<long>(m) * j] = nach_x ? (i + 1) * kPi * g_modell.ia * cx[i] * sy[j]
                                                  : (j + 1) * kPi * g_modell.ib * sx[i] * cy[j];
  loesen(last, c);
  sinus_tabelle(g_modell.m, x * 0.01 * g_modell.ia, sx, nullptr);
  sinus_tabelle(g_modell.n, y * 0.01 * g_modell.ib, sy, nullptr);
  return 1000.0 * P * summe(c, sx, sy);
}

}  // namespace

double plb_Durchbiegung_Mx(double P, double x0, double y0, double x, double y) {
  return durchbiegung_ableitung(true, P, x0, y0, x, y);
}

double plb_Durchbiegung_My(double P, double x0, double y0, double x, double y) {
  return durchbiegung_ableitung(false, P, x0, y0, x, y);
}

namespace {

// The forward substitutions L z = s and L z' = s' for a load at (x, y) and for the derivative of its
// sines along x, in one pass over the factor: w(x, x) is proportional to z^T z and, the stiffness
// being symmetric, its slope to 2 z'^T z. Returns z'^T z; *zz takes z^T z.
double neigung_unter_last(double x, double y, double* zz) {
  std::vector<double> sx, cx, sy;
  sinus_tabelle(g_modell.m, x * 0.01 * g_modell.ia, sx, &cx);
  sinus_tabelle(g_modell.n, y * 0.01 * g_modell.ib, sy, nullptr);
  const int m = g_modell.m, N = anzahl();
  for (int i = 0; i < m; ++i) cx[i] *= (i + 1) * kPi * g_modell.ia;
  std::vector<double> z(N), zs(N);
  const double* u = g_faktor.daten.data();
  double w = 0.0, d = 0.0;
  for (int r = 0; r < N; ++r) {
    const int g = glied(r), i = g % m, j = g / m;
    const int a = g_anfang[static_cast<size_t>(r)];
    const double* zeile = u + g_faktor.stelle(r, a);
    const double urr = u[g_faktor.stelle(r, r)];
    const double v = sx[i] * sy[j] - plb_skalar(zeile, z.data() + a, r - a);
    const double vs = cx[i] * sy[j] - plb_skalar(zeile, zs.data() + a, r - a);
    z[r] = urr != 0.0 ? v / urr : 0.0;
    zs[r] = urr != 0.0 ? vs / urr : 0.0;
    w += z[r] * z[r];
    d += zs[r] * z[r];
  }
  if (zz) *zz = w;
  return d;
}

}  // namespace

int plb_Max_unter_Last(double P, double x_a, double x_b, double y, PlbeulDurchbiegung* erg) {
  ergebnis_leeren(erg);
  if (!erg || !g_bereit || !std::isfinite(P) || !auf_platte(x_a, y) || !auf_platte(x_b, y) || !(x_a < x_b)) return 0;
  const double fa = neigung_unter_last(x_a, y, nullptr), fb = neigung_unter_last(x_b, y, nullptr);
  if (!(fa > 0.0) || !(fb < 0.0)) return 0;
  int schritte = 2;
  const double x = brent_nullstelle([y](double t) { return neigung_unter_last(t, y, nullptr); }, x_a, x_b, fa,
                                    fb, 1e-13 * g_modell.a * 100.0, &schritte);
  last_loesen(P, x, y);
  erg->auswertungen = schritte;
  erg->info = 1;
  erg->rest = std::fabs(neigung_x_bei(x, y));
  erg->x_F = erg->x_w = x;
  erg->y_F = erg->y_w = y;
  erg->w_max = durchbiegung_bei(x, y);
  return 1;
}

void plb_Leer() {}
