// Plate model set-up: internal model in SI units, one-dimensional kernel caches, Kronecker assembly
// of packed matrices and the stiffness matrix of the double sine series.
#include "floor/plbeul_intern.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPi2 = kPi * kPi;
constexpr double kPi4 = kPi2 * kPi2;
constexpr double kNull = 1e-15;

// Kernel caches: packed triangles k(p, q), p <= q, at q (q + 1) / 2 + p, so that a larger cache
// only appends rows.
std::vector<double> g_kern[K_ANZAHL];
int g_kern_groesse = 0;

double kern_wert(int welcher, int p, int q) {
  const double P = p + 1, Q = q + 1;
  const bool ungerade = ((p + q) % 2) != 0;  // P + Q odd
  switch (welcher) {
    case K_DELTA: return p == q ? 0.5 : 0.0;
    case K_SIN: return ungerade ? 2.0 / (kPi * (P + Q)) : 0.0;
    case K_PQ2: return P * Q * kPi2;
    case K_PQ4: return (P * Q) * (P * Q) * kPi4;
    case K_SC1:
      if (p == q) return 0.25;
      return ungerade ? -4.0 * P * Q / (kPi2 * (Q * Q - P * P) * (Q * Q - P * P)) : 0.0;
    case K_SC2:
      if (p == q) return 0.25;
      return ungerade ? -2.0 * (P * P + Q * Q) / (kPi2 * (Q * Q - P * P) * (Q * Q - P * P)) : 0.0;
    default: return 0.0;
  }
}

double klein_null(double v) { return std::fabs(v) <= kNull ? 0.0 : v; }

// Bending kernel of a line that deflects in shear too (a Timoshenko beam without rotary
// inertia). Along the line each sine term w = c sin(k x) pairs with its own rotation d cos(k x),
// and the terms do not couple; eliminating d leaves the bending stiffness of the term reduced to
// EI k^4 / (1 + EI k^2 / GA). schub = EI / (GA length^2); the kernel stays diagonal (k2 and k4
// hold (p pi)^2 and (p pi)^4 on the diagonal).
// A line rigid in shear keeps k4 itself; else kern holds the reduced kernel.
const double* biegekern_mit_schub(const double* k4, const double* k2, long groesse, double schub,
                                  std::vector<double>& kern) {
  if (!(schub > 0.0)) return k4;
  kern.resize(static_cast<size_t>(groesse));
  for (long i = 0; i < groesse; ++i) kern[i] = k4[i] / (1.0 + schub * k2[i]);
  return kern.data();
}

// Springs at points spaced s apart, centred in equal spacings over the line's length L: the
// integral of sin(P pi eta) sin(Q pi eta) along the line becomes the sum over the points times s/L,
// so that each point carries feder times s. For P = Q below L/s it is the continuous 1/2; the
// term whose half-waves match the points (P = Q = L/s) gets 1, as the beams resting on them see it.
void feder_punkte_aufbauen(PlbeulModellLinie& ml, const PlbeulLinie& l, const PlbeulModell& mod,
                           bool entlang_y) {
  ml.feder_punkte.clear();
  const double laenge = entlang_y ? mod.b : mod.a;
  const double s = l.feder_abstand * 0.01;
  if (!(s > 0.0) || !(laenge > 0.0) || l.feder == 0.0) return;
  const int punkte = static_cast<int>(std::lround(laenge / s));
  if (punkte < 1) return;
  const int terme = entlang_y ? mod.n : mod.m;
  ml.feder_punkte.assign(static_cast<size_t>(terme) * (terme + 1) / 2, 0.0);
  for (int k = 0; k < punkte; ++k) {
    const double eta = (k + 0.5) / punkte;
    for (int q = 0; q < terme; ++q)
      for (int p = 0; p <= q; ++p)
        ml.feder_punkte[static_cast<size_t>(q) * (q + 1) / 2 + p] +=
            std::sin((p + 1) * kPi * eta) * std::sin((q + 1) * kPi * eta) / punkte;
  }
}

void linie_aufbauen(PlbeulModellLinie& ml, const PlbeulLinie& l, const PlbeulModell& mod, bool entlang_y) {
  const int terme = entlang_y ? mod.m : mod.n;
  ml.xi = l.pos * 0.01 * (entlang_y ? mod.ia : mod.ib);
  const double il4 = entlang_y ? std::pow(mod.ib, 4) : std::pow(mod.ia, 4);
  ml.biegung = (l.A * l.exz * l.exz + l.I) * l.E * 1e-8 * il4;
  const double laenge = entlang_y ? mod.b : mod.a;
  const double EI = (l.A * l.exz * l.exz + l.I) * l.E * 1e-8;
  ml.schub = l.GA > 0.0 && laenge > 0.0 ? EI / (l.GA * laenge * laenge) : 0.0;
  ml.torsion = l.G * l.It * 1e-8 * mod.ia * mod.ia * mod.ib * mod.ib;
  ml.feder = l.feder;
  feder_punkte_aufbauen(ml, l, mod, entlang_y);
  ml.masse = l.A * l.rho * 1e-4;
  ml.breite = mod.h > 0.0 ? l.A * 1e-4 / mod.h : 0.0;
  const size_t groesse = static_cast<size_t>(terme) * (terme + 1) / 2;
  ml.ss.assign(groesse, 0.0);
  ml.cc.assign(groesse, 0.0);
  ml.sc.assign(groesse, 0.0);
  std::vector<double> s(terme), c(terme);
  for (int p = 0; p < terme; ++p) {
    s[p] = std::sin((p + 1) * kPi * ml.xi);
    c[p] = std::cos((p + 1) * kPi * ml.xi);
  }
  for (int q = 0; q < terme; ++q)
    for (int p = 0; p <= q; ++p) {
      const long i = static_cast<long>(q) * (q + 1) / 2 + p;
      ml.ss[i] = s[p] * s[q];
      ml.cc[i] = c[p] * c[q];
      ml.sc[i] = s[p] * c[q] + c[p] * s[q];
    }
}

}  // namespace

int plb_Kerne_pruefen(const PlbeulKonfig* k) {
  if (!k) return 0;
  const int groesse = std::max(std::max(k->m, k->n), 1);
  if (groesse <= g_kern_groesse) return 1;
  try {
    const size_t neu = static_cast<size_t>(groesse) * (groesse + 1) / 2;
    for (int w = 0; w < K_ANZAHL; ++w) {
      std::vector<double>& t = g_kern[w];
      t.resize(neu);
      for (int q = g_kern_groesse; q < groesse; ++q)
        for (int p = 0; p <= q; ++p) t[static_cast<size_t>(q) * (q + 1) / 2 + p] = kern_wert(w, p, q);
    }
  } catch (const std::bad_alloc&) {
    plb_Speicher_fehlt();
    return 0;
  }
  g_kern_groesse = groesse;
  return 1;
}

int plb_Kerne_groesse() { return g_kern_groesse; }

namespace {
long g_speicher_gefehlt = 0;
}  // namespace

void plb_Speicher_fehlt() { ++g_speicher_gefehlt; }

long plb_Speicher_gefehlt() { return g_speicher_gefehlt; }

const double* plb_Kern(int welcher) {
  if (welcher < 0 || welcher >= K_ANZAHL || g_kern_groesse == 0) return nullptr;
  return g_kern[welcher].data();
}

void plb_Kerne_zuruecksetzen() {
  for (auto& t : g_kern) std::vector<double>().swap(t);
  g_kern_groesse = 0;
}

double plb_k_koppel(int p, int q, int r, int s) {
  const double P = p + 1, Q = q + 1, R = r + 1, S = s + 1;
  return ((Q * R) * (Q * R) + (P * S) * (P * S)) * kPi4;
}

// Mixed sine-cosine kernel of a constant shear stress: coefficient (p, r) against (q, s), p and q
// along x, r and s along y. g(K, I) = integral of sin(K pi t) cos(I pi t) over 0..1.
double plb_k_schub(int p, int q, int r, int s) {
  auto g = [](double K, double I) {
    const long summe = static_cast<long>(K + I);
    return (summe % 2) != 0 ? 2.0 * K / (kPi * (K * K - I * I)) : 0.0;
  };
  const double P = p + 1, Q = q + 1, R = r + 1, S = s + 1;
  return kPi2 * (P * S * g(Q, P) * g(R, S) + Q * R * g(P, Q) * g(S, R));
}

int plb_Kronecker_addieren(const PlbeulKronecker& d, int m, int n, double faktor, double* matrix,
                           const long* zeilen) {
  if (!matrix || m <= 0 || n <= 0) return 0;
  if ((d.x2 && !d.x1) || (d.y2 && !d.y1)) return 0;
  const double s = faktor * d.scale;
  // Dense tables of the direction products; the packed triangles are symmetric.
  std::vector<double> X(static_cast<size_t>(m) * m), Y(static_cast<size_t>(n) * n);
  for (int i = 0; i < m; ++i)
    for (int k = 0; k < m; ++k) {
      const long t = plb_pack(i, k);
      double v = d.x1 ? d.x1[t] : 1.0;
      if (d.x2) v *= d.x2[t];
      X[static_cast<size_t>(i) * m + k] = v;
    }
  for (int j = 0; j < n; ++j)
    for (int l = 0; l < n; ++l) {
      const long t = plb_pack(j, l);
      double v = d.y1 ? d.y1[t] : 1.0;
      if (d.y2) v *= d.y2[t];
      Y[static_cast<size_t>(j) * n + l] = v;
    }
  // The non-zero columns of each row of X, in order: a kernel that is diagonal (most are) then
  // costs its non-zeros, not the whole row, with the same sums in the same order.
  std::vector<int> x_spalten, x_anfang(static_cast<size_t>(m) + 1, 0);
  x_spalten.reserve(static_cast<size_t>(m));
  for (int i = 0; i < m; ++i) {
    for (int k = 0; k < m; ++k)
      if (X[static_cast<size_t>(i) * m + k] != 0.0) x_spalten.push_back(k);
    x_anfang[static_cast<size_t>(i) + 1] = static_cast<int>(x_spalten.size());
  }
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < m; ++i) {
      const long r = i + static_cast<long>(m) * j;
      // Element (r, c) at matrix[basis + c]; an envelope's basis may lie before its first element.
      const long basis = zeilen ? zeilen[r] : r * (r + 1) / 2;
      const double* xr = X.data() + static_cast<size_t>(i) * m;
      const int* spalte_von = x_spalten.data() + x_anfang[static_cast<size_t>(i)];
      const int* spalte_bis = x_spalten.data() + x_anfang[static_cast<size_t>(i) + 1];
      for (int l = 0; l <= j; ++l) {
        const double y = Y[static_cast<size_t>(j) * n + l];
        if (y == 0.0) continue;
        const int k_end = (l == j) ? i : m - 1;
        const long z = basis + static_cast<long>(m) * l;
        for (const int* pk = spalte_von; pk != spalte_bis && *pk <= k_end; ++pk) {
          const int k = *pk;
          const double x = xr[k];
          double v = x * y;
          if (d.f) v *= d.f(i, k, j, l);
          if (std::fabs(v) <= kNull) continue;
          matrix[z + k] += s * v;
        }
      }
    }
  }
  return 1;
}

int plb_Kronecker_huelle(const PlbeulKronecker& d, int m, int n, int* anfang) {
  if (!anfang || m <= 0 || n <= 0) return 0;
  if ((d.x2 && !d.x1) || (d.y2 && !d.y1)) return 0;
  // Where each row of the direction tables has its first non-zero (the whole row for the later
  // blocks of a row, up to the diagonal for its own block), as plb_Kronecker_addieren walks them.
  auto wert = [](const double* t1, const double* t2, int a, int b) {
    const long t = plb_pack(a, b);
    double v = t1 ? t1[t] : 1.0;
    if (t2) v *= t2[t];
    return v;
  };
  std::vector<int> x_erste(static_cast<size_t>(m), m);  // first non-zero column of each row of X
  for (int i = 0; i < m; ++i)
    for (int k = 0; k < m; ++k)
      if (wert(d.x1, d.x2, i, k) != 0.0) {
        x_erste[static_cast<size_t>(i)] = k;
        break;
      }
  // Row (i, j) reaches column k + m l for l <= j with Y(j, l) non-zero and X(i, k) non-zero, k <= i
  // in its own block l = j: its first is X's first k in the first such block before j, else in
  // block j itself where that k lies at or before the diagonal.
  for (int j = 0; j < n; ++j) {
    int l0 = -1;  // the first block before j with a non-zero Y
    for (int l = 0; l < j && l0 < 0; ++l)
      if (wert(d.y1, d.y2, j, l) != 0.0) l0 = l;
    const bool eigener = wert(d.y1, d.y2, j, j) != 0.0;
    for (int i = 0; i < m; ++i) {
      const int k = x_erste[static_cast<size_t>(i)];
      long spalte = -1;
      if (k < m && l0 >= 0)
        spalte = k + static_cast<long>(m) * l0;
      else if (k <= i && eigener)
        spalte = k + static_cast<long>(m) * j;
      int& a = anfang[i + static_cast<long>(m) * j];
      if (spalte >= 0 && spalte < a)
        a = static_cast<int>(spalte);
    }
  }
  return 1;
}

int plb_Modell_aufbauen(PlbeulModell& mod, const PlbeulPlatte* p, const PlbeulKonfig* k, bool gepackt) {
  if (!p || !k) return 0;
  mod.m = k->m;
  mod.n = k->n;
  mod.option = k->option;
  if (mod.m <= 0 || mod.n <= 0) return 0;
  const long N = static_cast<long>(mod.m) * mod.n;
  try {
    // plb_Steifigkeit_aufbauen clears it before it adds the terms: only its size is set here,
    // with room for the N doubles of work that the point load's factor keeps behind it.
    if (gepackt) {
      mod.K.reserve(static_cast<size_t>(N * (N + 1) / 2 + N));
      mod.K.resize(static_cast<size_t>(N * (N + 1) / 2));
    }
    mod.linien_y.resize(std::max(p->anz_y, 0));
    mod.linien_x.resize(std::max(p->anz_x, 0));
  } catch (const std::bad_alloc&) {
    plb_Speicher_fehlt();
    return 0;
  }
  mod.a = klein_null(p->lx * 0.01);
  mod.b = klein_null(p->ly * 0.01);
  mod.ia = mod.a != 0.0 ? 1.0 / mod.a : 0.0;
  mod.ib = mod.b != 0.0 ? 1.0 / mod.b : 0.0;
  mod.h = p->t * 0.01;
  mod.a_b = mod.a * mod.ib;
  mod.b_a = mod.b * mod.ia;
  const double Ex = p->E * p->fx, Ey = p->E * p->fy, nu = p->nue;
  const double nu_yx = Ex != 0.0 ? nu * Ey / Ex : 0.0;
  const double nenner = 12.0 * (1.0 - nu * nu_yx);
  if (!(nenner > 0.0)) return 0;  // Poisson ratios without a positive-definite material law
  mod.D0 = mod.h * mod.h * mod.h / nenner;
  const double ia2 = mod.ia * mod.ia, ib2 = mod.ib * mod.ib;
  mod.Kxx = Ex * mod.D0 * ia2 * ia2;
  mod.Kxy = nu * Ey * mod.D0 * ia2 * ib2;
  mod.Kyy = Ey * mod.D0 * ib2 * ib2;
  mod.Kt = 4.0 * p->G * mod.h * mod.h * mod.h / 12.0 * ia2 * ib2;
  mod.schub_x = p->GA_x > 0.0 && mod.a > 0.0 ? Ex * mod.D0 / (p->GA_x * mod.a * mod.a) : 0.0;
  mod.kb = p->bettung;
  mod.mu = mod.h * p->rho;
  try {
    for (int i = 0; i < p->anz_y; ++i) linie_aufbauen(mod.linien_y[i], p->linien_y[i], mod, true);
    for (int i = 0; i < p->anz_x; ++i) linie_aufbauen(mod.linien_x[i], p->linien_x[i], mod, false);
  } catch (const std::bad_alloc&) {
    plb_Speicher_fehlt();
    return 0;
  }
  return 1;
}

namespace {

// Every Kronecker term of the stiffness, in the order they are added, handed to ziel with its
// factor. 0 where a term could not be taken.
template <class Ziel>
int steifigkeit_terme(const PlbeulModell& mod, const Ziel& ziel) {
  const double* kd = plb_Kern(K_DELTA);
  const double* k2 = plb_Kern(K_PQ2);
  const double* k4 = plb_Kern(K_PQ4);
  const double ab = mod.a * mod.b;
  int ok = 1;
  auto addiere = [&](double koeff, const double* x1, const double* x2, const double* y1,
                     const double* y2, double (*f)(int, int, int, int), double faktor) {
    if (std::fabs(koeff) <= kNull) return;
    PlbeulKronecker d;
    d.x1 = x1; d.x2 = x2; d.y1 = y1; d.y2 = y2; d.f = f; d.scale = koeff;
    if (!ziel(d, faktor)) ok = 0;
  };
  std::vector<double> quer;
  const long kern_groesse = static_cast<long>(g_kern_groesse) * (g_kern_groesse + 1) / 2;
  std::vector<double> kern;  // bending kernel of a line (or the plate along x) that deflects in shear
  addiere(mod.Kxx, kd, biegekern_mit_schub(k4, k2, kern_groesse, mod.schub_x, kern), kd, nullptr, nullptr, ab);
  addiere(mod.Kyy, kd, nullptr, kd, k4, nullptr, ab);
  addiere(mod.Kxy, kd, nullptr, kd, nullptr, plb_k_koppel, ab);
  addiere(mod.Kt, kd, k2, kd, k2, nullptr, ab);
  addiere(mod.kb, kd, nullptr, kd, nullptr, nullptr, ab);
  for (const PlbeulModellLinie& l : mod.linien_y) {  // along y: length b, cross terms along x
    addiere(l.biegung, l.ss.data(), nullptr, kd, biegekern_mit_schub(k4, k2, kern_groesse, l.schub, kern),
            nullptr, mod.b);
    quer.resize(l.cc.size());
    for (size_t i = 0; i < quer.size(); ++i) quer[i] = k2[i] * l.cc[i];
    addiere(l.torsion, quer.data(), nullptr, kd, k2, nullptr, mod.b);
    addiere(l.feder, l.ss.data(), nullptr, l.feder_punkte.empty() ? kd : l.feder_punkte.data(),
            nullptr, nullptr, mod.b);
  }
  for (const PlbeulModellLinie& l : mod.linien_x) {  // along x: length a, cross terms along y
    addiere(l.biegung, kd, biegekern_mit_schub(k4, k2, kern_groesse, l.schub, kern), l.ss.data(), nullptr,
            nullptr, mod.a);
    quer.resize(l.cc.size());
    for (size_t i = 0; i < quer.size(); ++i) quer[i] = k2[i] * l.cc[i];
    addiere(l.torsion, kd, k2, quer.data(), nullptr, nullptr, mod.a);
    addiere(l.feder, l.feder_punkte.empty() ? kd : l.feder_punkte.data(), nullptr, l.ss.data(),
            nullptr, nullptr, mod.a);
  }
  return ok;
}

}  // namespace

int plb_Steifigkeit_aufbauen(PlbeulModell& mod) {
  const int m = mod.m, n = mod.n;
  if (m <= 0 || n <= 0 || g_kern_groesse < std::max(m, n)) return 0;
  std::fill(mod.K.begin(), mod.K.end(), 0.0);
  double* K = mod.K.data();
  return steifigkeit_terme(
      mod, [&](const PlbeulKronecker& d, double faktor) { return plb_Kronecker_addieren(d, m, n, faktor, K); });
}

int plb_Steifigkeit_Huelle(const PlbeulModell& mod, PlbeulHuelle& h) {
  const int m = mod.m, n = mod.n;
  if (m <= 0 || n <= 0 || g_kern_groesse < std::max(m, n)) return 0;
  const int N = m * n;
  try {
    h.anfang.resize(static_cast<size_t>(N));
    h.zeile.resize(static_cast<size_t>(N));
  } catch (const std::bad_alloc&) {
    plb_Speicher_fehlt();
    return 0;
  }
  // A row without any term keeps its diagonal alone.
  for (int r = 0; r < N; ++r) h.anfang[static_cast<size_t>(r)] = r;
  int* anfang = h.anfang.data();
  if (!steifigkeit_terme(mod, [&](const PlbeulKronecker& d, double) { return plb_Kronecker_huelle(d, m, n, anfang); }))
    return 0;
  long laenge = 0;
  for (int r = 0; r < N; ++r) {
    h.zeile[static_cast<size_t>(r)] = laenge - h.anfang[static_cast<size_t>(r)];
    laenge += r - h.anfang[static_cast<size_t>(r)] + 1;
  }
  try {
    h.daten.assign(static_cast<size_t>(laenge), 0.0);
  } catch (const std::bad_alloc&) {
    plb_Speicher_fehlt();
    return 0;
  }
  h.N = N;
  double* daten = h.daten.data();
  const long* zeilen = h.zeile.data();
  return steifigkeit_terme(mod, [&](const PlbeulKronecker& d, double faktor) {
    return plb_Kronecker_addieren(d, m, n, faktor, daten, zeilen);
  });
}

int plb_Masse_addieren(const PlbeulModell& mod, double* matrix) {
  const int m = mod.m, n = mod.n;
  if (!matrix || m <= 0 || n <= 0 || g_kern_groesse < std::max(m, n)) return 0;
  const double* kd = plb_Kern(K_DELTA);
  int ok = 1;
  auto addiere = [&](double koeff, const double* x1, const double* y1, double faktor) {
    if (std::fabs(koeff) <= kNull) return;
    PlbeulKronecker d;
    d.x1 = x1; d.y1 = y1; d.scale = koeff;
    if (!plb_Kronecker_addieren(d, m, n, faktor, matrix)) ok = 0;
  };
  addiere(mod.mu, kd, kd, mod.a * mod.b);
  for (const PlbeulModellLinie& l : mod.linien_y) addiere(l.masse, l.ss.data(), kd, mod.b);
  for (const PlbeulModellLinie& l : mod.linien_x) addiere(l.masse, kd, l.ss.data(), mod.a);
  return ok;
}
