// Packed Cholesky factorisation that tolerates positive semi-definite matrices (zero pivots give
// zero columns), and the back substitution with the transposed factor.
#include "floor/plbeul.h"
#include "floor/plbeul_intern.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

int plb_Cholesky(const double* a, int n, long verfuegbar, double* u, int* nullity, int* fehler) {
  int dummy_null = 0, dummy_fehler = 0;
  if (!nullity) nullity = &dummy_null;
  if (!fehler) fehler = &dummy_fehler;
  *fehler = 0;
  *nullity = 0;
  if (n <= 0) {
    *fehler = 1;
    return 0;
  }
  const long bedarf = static_cast<long>(n) * (n + 1) / 2;
  if (verfuegbar < bedarf || !a || !u) {
    *fehler = 3;
    return 0;
  }
  const double eta = 1e-16;
  const double eta2 = 9.999999999999999e-33;
  // Envelope: the leading zeros of a row stay zero in the factor (each w before the first non-zero
  // element is 0), so a row's products start at its first non-zero element. Matrices whose terms
  // couple only within blocks (a plate whose lines all run one way) then cost the blocks' work.
  std::vector<int> anfang;
  try {
    anfang.resize(static_cast<size_t>(n));
  } catch (const std::bad_alloc&) {
    plb_Speicher_fehlt();
    *fehler = 3;
    return 0;
  }
  for (int i = 0; i < n; ++i) {
    const long ri = static_cast<long>(i) * (i + 1) / 2;
    int k = 0;
    while (k < i && a[ri + k] == 0.0) ++k;
    anfang[i] = k;
  }
  for (int i = 0; i < n; ++i) {
    const long ri = static_cast<long>(i) * (i + 1) / 2;
    const double aii = a[ri + i];  // read before a possibly aliased output overwrites it
    const int fi = anfang[i];
    for (int k = 0; k < fi; ++k) u[ri + k] = 0.0;
    for (int k = fi; k <= i; ++k) {
      const long rk = static_cast<long>(k) * (k + 1) / 2;
      const double aik = a[ri + k];
      const int l0 = std::max(fi, anfang[k]);
      const double w = aik - plb_skalar(u + ri + l0, u + rk + l0, k - l0);
      if (k < i) {
        const double ukk = u[rk + k];
        if (ukk != 0.0) {
          u[ri + k] = w / ukk;
        } else {
          u[ri + k] = 0.0;
          if (w * w > std::fabs(aik * aii * eta2)) {
            *fehler = 2;
            return i + 1;
          }
        }
      } else {
        if (std::fabs(aii * eta) >= std::fabs(w)) {
          u[ri + i] = 0.0;
          ++*nullity;
        } else if (w < 0.0) {
          *fehler = 2;
          return i + 1;
        } else {
          u[ri + i] = std::sqrt(w);
        }
      }
    }
  }
  return n + 1;
}

void plb_Rueckwaerts(const double* u, int n, const double* y, double* x) {
  if (!u || !y || !x || n <= 0) return;
  // L^T x = y, column r of L^T is row r of L: process from the last row upwards, subtracting each
  // solved component from the rows above it (row-contiguous access of the packed factor).
  for (int r = 0; r < n; ++r) x[r] = y[r];
  for (int r = n - 1; r >= 0; --r) {
    const long rr = static_cast<long>(r) * (r + 1) / 2;
    const double d = u[rr + r];
    const double xr = d != 0.0 ? x[r] / d : 0.0;
    x[r] = xr;
    if (xr != 0.0) {
      const double* zeile = u + rr;
      for (int s = 0; s < r; ++s) x[s] -= zeile[s] * xr;
    }
  }
}
