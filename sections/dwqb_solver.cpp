// Intersection of two offset curves as a 2 x 2 nonlinear system, solved with MINPACK's hybrj
// (Powell's hybrid method with the analytical Jacobian of the curves).
//
// MINPACK's hybrj has no iteration counter: maxfev limits the function evaluations (info 2 when
// it is reached), and `iterations` reports the Jacobian evaluations, one per iteration. When the
// callback stops the solve at a trial point (iflag -1), hybrj hands back its last accepted
// iterate, not the trial point; the callback therefore keeps the point at which it stopped and
// the driver returns that one.

#include "sections/dwqb_internal.h"

#include <minpack.h>

#include <cmath>

DWQB_Intersection_Context dwqb_intersection = {nullptr, nullptr, 0, 0, 1e-10, 0, {0, 0}};

namespace {
// solver statics (kept as module state, not returned)
int scale_mode = 2;
double step_factor = 100.0;
int print_interval = 0;
double used_tol = 0;
int lr_used = 0;
int nfev = 0, njev = 0;
} // namespace

void _Outline_Intersection_Fcn(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    (void)n;
    DWQB_Intersection_Context &c = dwqb_intersection;
    if (*iflag == 1) {
        double y1, z1, y2, z2;
        _Line_Offset_Point(x[0], c.offset1, c.curve1, &y1, &z1);
        _Line_Offset_Point(x[1], c.offset2, c.curve2, &y2, &z2);
        fvec[0] = y1 - y2;
        fvec[1] = z1 - z2;
        if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= c.stop_distance_sq) {
            c.stopped = 1;
            c.stop_x[0] = x[0];
            c.stop_x[1] = x[1];
            *iflag = -1;
        }
    } else if (*iflag == 2) {
        const int ld = *ldfjac;
        double dy = 0, dz = 0;
        if (c.curve1)
            _Line_Offset_Derivative(x[0], c.offset1, c.curve1, &dy, &dz);
        fjac[0] = dy;
        fjac[1] = dz;
        dy = dz = 0;
        if (c.curve2)
            _Line_Offset_Derivative(x[1], c.offset2, c.curve2, &dy, &dz);
        fjac[ld + 0] = -dy;
        fjac[ld + 1] = -dz;
    }
}

void _Solve_Hybrj(DWQB_Hybrj_Fcn fcn, int *n, double *x, double *fvec, double *fjac, int *ldfjac, double *tol,
                  int *maxfev, int *info, double *wa, int *lwa, int *iterations)
{
    *info = 0;
    *iterations = 0;
    const int N = *n;
    if (N <= 0 || *ldfjac < N || *tol < 0 || *lwa < N * (N + 13) / 2)
        return;
    if (*maxfev < 1)
        *maxfev = 200;
    for (int i = 0; i < N; ++i)
        wa[i] = 1.0;
    used_tol = *tol;
    int lr = N * (N + 1) / 2;
    lr_used = lr;
    double *diag = wa, *qtf = wa + N, *wa1 = wa + 2 * N, *wa2 = wa + 3 * N, *wa3 = wa + 4 * N, *wa4 = wa + 5 * N,
           *r = wa + 6 * N;
    dwqb_intersection.stopped = 0;
    hybrj_(fcn, n, x, fvec, fjac, ldfjac, &used_tol, maxfev, diag, &scale_mode, &step_factor, &print_interval, info,
           &nfev, &njev, r, &lr, qtf, wa1, wa2, wa3, wa4);
    *iterations = njev;
    if (*info == -1 && dwqb_intersection.stopped) {
        x[0] = dwqb_intersection.stop_x[0];
        if (N > 1)
            x[1] = dwqb_intersection.stop_x[1];
    }
    if (*info == 5)
        *info = 4;
}

int _Find_Outline_Intersection(double *s1, double *s2, double start_s1, double start_s2)
{
    double x[2] = {start_s1, start_s2}, fvec[2], fjac[4], wa[15];
    int n = 2, lwa = 15, maxfev = 50, info = 0, iterations = 0;
    double tol = 0.001 * std::sqrt(dwqb_intersection.stop_distance_sq);
    _Solve_Hybrj(_Outline_Intersection_Fcn, &n, x, fvec, fjac, &n, &tol, &maxfev, &info, wa, &lwa, &iterations);
    if (s1)
        *s1 = x[0];
    if (s2)
        *s2 = x[1];
    return (info == 1 || info == -1) ? 1 : 0;
}
