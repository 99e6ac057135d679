// Internal model, kernel caches and matrix assembly of the plate model; shared by the eigen analysis
// and the point-load solution (and by tests and benchmarks).
#pragma once

#include "floor/plbeul.h"

#include <cstddef>
#include <vector>

// Dot product with four independent partial sums (the packed kernels are bound by this loop).
inline double plb_skalar(const double* a, const double* b, long n) {
  double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  long i = 0;
  for (; i + 4 <= n; i += 4) {
    s0 += a[i] * b[i];
    s1 += a[i + 1] * b[i + 1];
    s2 += a[i + 2] * b[i + 2];
    s3 += a[i + 3] * b[i + 3];
  }
  for (; i < n; ++i) s0 += a[i] * b[i];
  return (s0 + s2) + (s1 + s3);
}

// Packed index of a symmetric triangle: element (r, c) of the lower triangle by rows.
inline long plb_pack(long r, long c) { return r >= c ? r * (r + 1) / 2 + c : c * (c + 1) / 2 + r; }

struct PlbeulModellLinie {
  double xi = 0;       // relative position across the line
  double biegung = 0;  // (A e^2 + I) E / length^4 [kN/m]
  double torsion = 0;  // G It / (a^2 b^2)
  double feder = 0;    // kN/m2
  // Packed weights along the line of a spring acting at points, replacing the continuous
  // integral (empty for a continuous spring).
  std::vector<double> feder_punkte;
  double masse = 0;    // t/m
  double breite = 0;   // A / h [m]
  double schub = 0;    // EI / (GA length^2): shear flexibility of the line, 0 when rigid in shear
  std::vector<double> ss, cc, sc;  // packed line kernels at xi over the cross terms
};

struct PlbeulModell {
  double a = 0, b = 0, ia = 0, ib = 0, h = 0, a_b = 0, b_a = 0;
  double D0 = 0, Kxx = 0, Kxy = 0, Kyy = 0, Kt = 0, kb = 0, mu = 0;
  double schub_x = 0;  // Dx / (GA_x a^2): shear flexibility of the bending along x, 0 when rigid
  int option = 0, m = 0, n = 0;
  std::vector<double> K;  // packed stiffness, N (N + 1) / 2
  std::vector<PlbeulModellLinie> linien_y, linien_x;
};

enum PlbeulKern { K_DELTA = 0, K_SIN, K_PQ2, K_PQ4, K_SC1, K_SC2, K_ANZAHL };

// Counts a failed allocation that the calling function answers with its failure (plb_Speicher_gefehlt).
void plb_Speicher_fehlt();

// Kernel caches (packed triangles, grown on demand, never shrunk).
int plb_Kerne_pruefen(const PlbeulKonfig* k);
int plb_Kerne_groesse();
const double* plb_Kern(int welcher);
void plb_Kerne_zuruecksetzen();
double plb_k_koppel(int p, int q, int r, int s);
double plb_k_schub(int p, int q, int r, int s);

// Descriptor of a Kronecker term: up to two packed tables per direction (null when unused), an
// optional four-index kernel and a scale.
struct PlbeulKronecker {
  const double* x1 = nullptr;
  const double* x2 = nullptr;
  const double* y1 = nullptr;
  const double* y2 = nullptr;
  double (*f)(int, int, int, int) = nullptr;
  double scale = 0;
};
// Adds the term into a packed matrix, or, with zeilen, into a matrix whose element (r, c) lies at
// matrix[zeilen[r] + c] (an envelope that holds every element the term reaches).
int plb_Kronecker_addieren(const PlbeulKronecker& d, int m, int n, double faktor, double* matrix,
                           const long* zeilen = nullptr);
// Lowers anfang[r] to the first column of row r that the term reaches (the rows of its direction
// tables' non-zeros), so that an envelope from it holds the term.
int plb_Kronecker_huelle(const PlbeulKronecker& d, int m, int n, int* anfang);

// A symmetric matrix in envelope storage: the lower triangle of row r from column anfang[r] to the
// diagonal, element (r, c) at daten[zeile[r] + c]. A plate whose terms couple only within blocks
// (its lines all across the span, or none) keeps its blocks alone: a wide board stack's 2 870 terms
// take 2 870 doubles instead of the packed triangle's 4.1 million.
struct PlbeulHuelle {
  int N = 0;
  std::vector<int> anfang;
  std::vector<long> zeile;
  std::vector<double> daten;
  // Index of element (r, c), c from anfang[r] to r.
  long stelle(long r, long c) const { return zeile[static_cast<size_t>(r)] + c; }
};

// With gepackt false the packed stiffness is left unsized (the envelope road sets up its own).
int plb_Modell_aufbauen(PlbeulModell& mod, const PlbeulPlatte* p, const PlbeulKonfig* k, bool gepackt = true);
int plb_Steifigkeit_aufbauen(PlbeulModell& mod);
// The stiffness of the model in envelope storage: the same sums as plb_Steifigkeit_aufbauen, in the
// same order, in the envelope the terms reach.
int plb_Steifigkeit_Huelle(const PlbeulModell& mod, PlbeulHuelle& h);
// Mass matrix of the model (packed), added to matrix.
int plb_Masse_addieren(const PlbeulModell& mod, double* matrix);

// Stiffness K and mass M (packed) of a plate, as the eigen analysis assembles them.
int plb_Matrizen(const PlbeulPlatte* p, const PlbeulKonfig* k, std::vector<double>& K,
                 std::vector<double>& M);
// Reduction path on packed K and B: eigenvalues mu of B phi = mu K phi, sorted descending.
// Result 0 on success, else the fault code (Cholesky fault, 2 for a singular K, -1 QL failure).
int plb_Reduktion(const double* K, const double* B, int N, std::vector<double>& mu);
