// Plate model timings: the eigen solution (Cholesky reduction, Householder, QL) against LAPACK's
// generalised symmetric solvers on the very same K and M, the whole eigen analysis with assembly, and
// the point-load factorisation and maximum search, and the whole plate-model path of a floor.
#include "floor/balkenrost.h"
#include "floor/berechnung.h"
#include "floor/plattenmodell.h"
#include "floor/plbeul.h"
#include "floor/plbeul_intern.h"
#include "materials/materialtyp.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

extern "C" {
void dspgv_(const int* itype, const char* jobz, const char* uplo, const int* n, double* ap, double* bp,
            double* w, double* z, const int* ldz, double* work, int* info, size_t, size_t);
void dsygvd_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a, const int* lda,
             double* b, const int* ldb, double* w, double* work, const int* lwork, int* iwork,
             const int* liwork, int* info, size_t, size_t);
}

namespace {

// Beam floor: 10 beams along x (e = 62.5 cm), screed acting across, spans separated by rigid
// support lines; m = max(40, 10 spans), n = 10 as the application configures it.
PlbeulPlatte* balkenlage(int felder, double l_cm) {
  PlbeulPlatte* p = plb_Platte_neu();
  const double e = 62.5;
  p->lx = felder * l_cm; p->ly = 10 * e; p->t = 5; p->E = 2.6e7; p->fx = 0; p->fy = 1;
  plb_Platte_Linien_setzen(p, felder - 1, 10);
  for (int i = 0; i < 10; ++i) {
    PlbeulLinie* b = plb_LinieX(p, i);
    b->pos = e / 2 + i * e; b->E = 1.1e7; b->G = 6.9e5; b->A = 240; b->I = 8.0 * 30 * 30 * 30 / 12 + 2000;
    b->rho = 2.5;
  }
  for (int i = 0; i < felder - 1; ++i) {
    PlbeulLinie* s = plb_LinieY(p, i);
    s->pos = (i + 1) * l_cm; s->feder = 1e9; s->A = 1000; s->I = 100000; s->E = s->G = 1.15e6; s->It = 100;
  }
  return p;
}

// Two-way cross-laminated plate over six spans: six-span plate, m = 60, n = 2.
PlbeulPlatte* sechsfeldplatte() {
  PlbeulPlatte* p = plb_Platte_neu();
  p->lx = 6 * 450; p->ly = 500; p->t = 16; p->E = 1.1e7; p->fx = 0.8; p->fy = 0.15; p->nue = 0.0;
  p->G = 2.5e5; p->rho = 0.9;
  plb_Platte_Linien_setzen(p, 5, 0);
  for (int i = 0; i < 5; ++i) {
    PlbeulLinie* s = plb_LinieY(p, i);
    s->pos = (i + 1) * 450; s->feder = 1e9; s->A = 1000; s->I = 100000; s->E = s->G = 1.15e6; s->It = 100;
  }
  return p;
}

struct Fall {
  PlbeulPlatte* platte;
  PlbeulKonfig konfig;
  std::vector<double> K, M;
  int N;
};

PlbeulKonfig konfig(int m, int n) {
  PlbeulKonfig k{};
  k.ergebnisarten = 1; k.m = m; k.n = n; k.harmonische = 20; k.max_sweeps = 200; k.toleranz = 1e-8;
  k.anz_moden = 10; k.loeser = 0;
  return k;
}

Fall& fall(int welcher) {
  static Fall faelle[3];
  static bool fertig = false;
  if (!fertig) {
    faelle[0] = {balkenlage(1, 450), konfig(40, 10), {}, {}, 0};
    faelle[1] = {balkenlage(3, 400), konfig(40, 10), {}, {}, 0};
    faelle[2] = {sechsfeldplatte(), konfig(60, 2), {}, {}, 0};
    for (Fall& f : faelle) {
      plb_Matrizen(f.platte, &f.konfig, f.K, f.M);
      f.N = f.konfig.m * f.konfig.n;
      // the two solvers must agree before their times mean anything
      std::vector<double> mu;
      if (plb_Reduktion(f.K.data(), f.M.data(), f.N, mu) != 0) std::abort();
      std::vector<double> ap = f.M, bp = f.K, w(f.N), work(3 * f.N);
      int itype = 1, info = 0, ldz = 1;
      dspgv_(&itype, "N", "U", &f.N, ap.data(), bp.data(), w.data(), nullptr, &ldz, work.data(), &info, 1, 1);
      if (info != 0) std::abort();
      std::sort(w.begin(), w.end(), std::greater<double>());
      for (int i = 0; i < 10; ++i)
        if (std::fabs(w[i] - mu[i]) > 1e-9 * std::fabs(w[i])) {
          std::fprintf(stderr, "mode %d: %.12g against LAPACK %.12g\n", i, mu[i], w[i]);
          std::abort();
        }
    }
    fertig = true;
  }
  return faelle[welcher];
}

const char* const kNamen[3] = {"one-span beam floor N=400", "three-span beam floor N=400",
                               "six-span plate N=120"};

void BM_Reduktion(benchmark::State& st) {
  Fall& f = fall(static_cast<int>(st.range(0)));
  std::vector<double> mu;
  for (auto _ : st) benchmark::DoNotOptimize(plb_Reduktion(f.K.data(), f.M.data(), f.N, mu));
  st.SetLabel(kNamen[st.range(0)]);
}

void BM_Lapack_dspgv(benchmark::State& st) {
  Fall& f = fall(static_cast<int>(st.range(0)));
  std::vector<double> ap, bp, w(f.N), work(3 * f.N);
  int itype = 1, info = 0, ldz = 1;
  for (auto _ : st) {
    ap = f.M;
    bp = f.K;
    dspgv_(&itype, "N", "U", &f.N, ap.data(), bp.data(), w.data(), nullptr, &ldz, work.data(), &info, 1, 1);
    benchmark::DoNotOptimize(w.data());
  }
  st.SetLabel(kNamen[st.range(0)]);
}

void BM_Lapack_dsygvd(benchmark::State& st) {
  Fall& f = fall(static_cast<int>(st.range(0)));
  const int N = f.N;
  std::vector<double> A0(static_cast<size_t>(N) * N), B0(A0.size());
  for (int i = 0; i < N; ++i)
    for (int j = 0; j <= i; ++j) {
      const long t = plb_pack(i, j);
      A0[static_cast<size_t>(i) * N + j] = A0[static_cast<size_t>(j) * N + i] = f.M[t];
      B0[static_cast<size_t>(i) * N + j] = B0[static_cast<size_t>(j) * N + i] = f.K[t];
    }
  std::vector<double> A, B, w(N), work(2 * N + 1);
  std::vector<int> iwork(1);
  int itype = 1, info = 0, lwork = 2 * N + 1, liwork = 1;
  for (auto _ : st) {
    A = A0;
    B = B0;
    dsygvd_(&itype, "N", "U", &N, A.data(), &N, B.data(), &N, w.data(), work.data(), &lwork, iwork.data(),
            &liwork, &info, 1, 1);
    benchmark::DoNotOptimize(w.data());
  }
  st.SetLabel(kNamen[st.range(0)]);
}

void BM_Eigenwerte(benchmark::State& st) {
  Fall& f = fall(static_cast<int>(st.range(0)));
  PlbeulErgebnis* r = plb_Ergebnis_neu();
  for (auto _ : st) benchmark::DoNotOptimize(plb_Eigenwerte(f.platte, &f.konfig, r));
  plb_Ergebnis_loeschen(r);
  st.SetLabel(kNamen[st.range(0)]);
}

// Point load on the one-span beam floor with the search's term count (m = 70, n = 10, N = 700).
void BM_Last_vorbereiten(benchmark::State& st) {
  Fall& f = fall(0);
  PlbeulKonfig k = f.konfig;
  k.m = 70;
  for (auto _ : st) benchmark::DoNotOptimize(plb_Last_vorbereiten(f.platte, &k));
}

void BM_Max_Lastort(benchmark::State& st) {
  Fall& f = fall(0);
  PlbeulKonfig k = f.konfig;
  k.m = 70;
  plb_Last_vorbereiten(f.platte, &k);
  const PlbeulSuche s{100, 1e-5};
  PlbeulDurchbiegung e;
  for (auto _ : st) {
    plb_Max_Lastort(1.0, 200, 312.5, 200, 312.5, &s, &e);
    benchmark::DoNotOptimize(e.w_max);
  }
}

// The whole plate-model path (model, eigen analysis, load-position search, further criteria) of
// three reference floors.
void clt_5x40(DECK61_DATA& d, double B, std::initializer_list<double> felder) {
  d.Reset();
  d.typ = 1;
  d.plattenart = 0;
  d.matfrei = 1;
  BSP_Typ& t = d.matfrei_bsp;
  t.anzahl = 5;
  for (int i = 0; i < 5; ++i) {
    t.schicht[i].material = MAT_NADELHOLZ;
    t.schicht[i].guete = 5;
    t.schicht[i].richtung = i % 2;
    t.schicht[i].dicke = 40;
  }
  BSP_Typ_Berechnen(&t);
  d.drillsteifigkeit = 50;
  d.deckenbreite = B;
  d.felder = felder;
  d.auflager.resize(d.felder.size() - 1);
  d.einwirkungen.append({2.5, "Last"});
  d.a_Bild72 = 1.5;
}

void boden(int welcher, DECK61_DATA& d) {
  switch (welcher) {
    case 0:  // one-span CLT plate 5 x 6 m
      clt_5x40(d, 6000, {5.0});
      break;
    case 1: {  // three-span beam floor over a timber and a steel girder, with continuity
      d.Reset();
      d.typ = 0;
      d.holzart = MAT_NADELHOLZ;
      d.holzguete = 5;
      d.balkenbreite = 100;
      d.balkenhoehe = 240;
      d.balkenabstand = 625;
      d.deckenbreite = 8000;
      d.estrich = 1;
      d.estrich_d = 50;
      d.estrich_E = 26000;
      d.estrich_g_cm = 0.22;
      d.plattenwirkung = 1;
      d.durchlaufwirkung = 1;
      d.felder = {4.0, 4.5, 4.0};
      d.auflager.resize(2);
      d.auflager[0].typ = 1;
      d.auflager[0].holzart = MAT_NADELHOLZ;
      d.auflager[0].holzguete = 5;
      d.auflager[1].typ = 2;
      d.einwirkungen.append({1.5, "Last"});
      d.a_Bild72 = 1.5;
      break;
    }
    case 2:  // six-span CLT plate with continuity
      clt_5x40(d, 5000, {4.5, 4.5, 4.5, 4.5, 4.5, 4.5});
      d.durchlaufwirkung = 1;
      break;
    default:  // wide board-stack plate, little stiffness across: the most terms across
      d.Reset();
      d.typ = 1;
      d.plattenart = 1;
      d.holzart_bsth = MAT_NADELHOLZ;
      d.holzguete_bsth = 5;
      d.balkenhoehe = 140;
      d.EI_verhaeltnis = 0.05;
      d.deckenbreite = 10000;
      d.felder = {3.0};
      d.einwirkungen.append({2.0, "Last"});
      d.a_Bild72 = 1.5;
      break;
  }
}

const char* const kBoeden[4] = {"one-span CLT plate", "three-span beam floor with girders",
                                "six-span CLT plate", "board-stack plate 3 x 10 m"};

void BM_cal_frequenz_fourier(benchmark::State& st) {
  DECK61_DATA d;
  boden(static_cast<int>(st.range(0)), d);
  Formularwerte form = Formularwerte_aus_Daten(d);
  double f = 0, w = 0;
  for (auto _ : st) {
    cal_frequenz_fourier(d, form, &f, &w);
    benchmark::DoNotOptimize(w);
  }
  char text[160];
  std::snprintf(text, sizeof text, "%s: f %.3f Hz, w %.4f mm, %d terms across", kBoeden[st.range(0)], f, w,
                plattenmodell_terme_quer());
  st.SetLabel(text);
}

// The cost of a floor by its number of spans on each road: the approximation (with its further
// criteria), the plate model (with its own), and the floor strip of the acceleration's span factor
// alone. Floors: the three-span beam floor's joists and screed on rigid lines or on its timber girder
// under every line, the 5 x 40 mm CLT plate, every span 4 m, 5 m wide; and the board-stack plate
// 10 m wide with its little stiffness across; the CLT plate one way on a bedding of 1 kN/m^2 under
// every line, each of which the plate model also takes away. Arguments: road (0 approximation,
// 1 plate model, 2 strip), spans, floor (0 beams, 1 CLT, 2 beams on girders, 3 board stack, 4 one-way
// CLT on beddings). 21 spans, one above the limit, are refused (reported as an error); before the
// limit the plate model took 4 s for 30 spans of beams and 12 s for 40.
const char* const kFelderBoeden[5] = {"beams", "CLT", "beams on girders", "board stack",
                                     "one-way CLT on beddings"};

void BM_Felder(benchmark::State& st) {
  const int strasse = static_cast<int>(st.range(0)), felder = static_cast<int>(st.range(1));
  DECK61_DATA d;
  const int boden_art = static_cast<int>(st.range(2));
  if (boden_art == 0 || boden_art == 2) {
    boden(1, d);
  } else if (boden_art == 1) {
    clt_5x40(d, 5000, {4.0});
    d.durchlaufwirkung = 1;
  } else if (boden_art == 3) {
    boden(3, d);
    d.durchlaufwirkung = 1;
  } else {
    clt_5x40(d, 5000, {4.0});
    d.durchlaufwirkung = 1;
    d.bsph_einachsig = 1;
  }
  if (boden_art != 3)
    d.deckenbreite = 5000;
  Auflager linie = d.auflager.isEmpty() ? Auflager() : d.auflager[0];
  if (boden_art == 4) {
    linie.typ = 4;
    linie.federsteifigkeit = 1000;
  }
  d.felder = QVector<double>(felder, 4.0);
  d.auflager = QVector<Auflager>(felder - 1, boden_art == 2 || boden_art == 4 ? linie : Auflager());
  d.cal_methode = strasse == 0 ? 1 : 0;
  Formularwerte form = Formularwerte_aus_Daten(d);
  const QString grund = Rechnung_Pruefen(d, form);
  if (!grund.isEmpty()) {
    st.SkipWithError(grund.toUtf8().constData());
    return;
  }
  double f = 0, w = 0;
  for (auto _ : st) {
    if (strasse == 0)
      cal_frequenz_naeherung(d, form, &f, &w);
    else if (strasse == 1)
      cal_frequenz_fourier(d, form, &f, &w);
    else
      cal_beschl_naeherung(d, form);
    benchmark::DoNotOptimize(d.k_beschl);
  }
  char text[160];
  std::snprintf(text, sizeof text, "%s, %d spans: f %.3f Hz, w %.4f mm",
                kFelderBoeden[boden_art], felder, f, w);
  st.SetLabel(text);
}

// The grillage of a beam floor's own joists under its layer across: n joists (the argument), C24
// 100/240 at 625 mm with 50 mm screed, on one span of 4 m and on 4 + 4 m continuous (the load's
// place searched in each span).
void BM_Balkenrost(benchmark::State& st) {
  Balkenrost r;
  r.balken = static_cast<int>(st.range(0));
  r.e = 0.625;
  r.EI = 1267.2 + 162.8;
  r.D_quer = 260.4;
  r.felder = st.range(1) == 1 ? std::vector<double>{4.0} : std::vector<double>{4.0, 4.0};
  r.durchlaufend = true;
  double w = 0;
  for (auto _ : st) {
    w = Balkenrost_w(r);
    benchmark::DoNotOptimize(w);
  }
  char text[80];
  std::snprintf(text, sizeof text, "%d joists, %d span(s): w %.4f mm", r.balken, static_cast<int>(st.range(1)), w);
  st.SetLabel(text);
}

}  // namespace

BENCHMARK(BM_Reduktion)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lapack_dspgv)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lapack_dsygvd)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Eigenwerte)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Last_vorbereiten)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Max_Lastort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_cal_frequenz_fourier)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Felder)
    ->ArgsProduct({{0, 1, 2}, {2, 5, 10, 20, 21}, {0, 1, 2, 3, 4}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Balkenrost)->ArgsProduct({{4, 10, 20, 40}, {1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
