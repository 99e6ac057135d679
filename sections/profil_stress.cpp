#include "sections/profil_stress.h"

#include "sections/dwqb_internal.h"

#include <cmath>
#include <initializer_list>
#include <cstring>

Profile_Stress_State Profile_Stress = [] {
    Profile_Stress_State s{};
    s.rot_cos = 1;
    return s;
}();

int Clear_Stress_Tables()
{
    std::memset(&Profile_Stress, 0, sizeof Profile_Stress);
    Profile_Stress.rot_cos = 1;
    for (int i = 0; i < PROFIL_STRESS_MAX_ROWS; ++i)
        Profile_Stress.row_kind[i] = PLATE_NONE;
    return 0;
}

int Get_Plate_Row(int row, double *ct, double *sigma_a, double *sigma_b)
{
    const Profile_Stress_State &S = Profile_Stress;
    double c = 0, sa = 0, sb = 0;
    int kind = PLATE_NONE;
    if (row >= 0 && row < S.n_rows && row < PROFIL_STRESS_MAX_ROWS && S.row_kind[row] != PLATE_NONE) {
        kind = S.row_kind[row];
        c = S.row_ct[row] > 1 ? S.row_ct[row] : 1.0;
        const int a = S.row_point_a[row], b = S.row_point_b[row];
        if (a >= 0 && a < PROFIL_STRESS_MAX_POINTS)
            sa = 10 * S.sigma[a];
        if (b >= 0 && b < PROFIL_STRESS_MAX_POINTS)
            sb = 10 * S.sigma[b];
        const double g = S.row_cut_a[row], h = S.row_cut_b[row];
        if (g != 0 || h != 0) {
            const double a2 = (1 - g) * sa + g * sb, b2 = (1 - h) * sb + h * sa;
            sa = a2, sb = b2;
        }
    }
    if (ct)
        *ct = c;
    if (sigma_a)
        *sigma_a = sa;
    if (sigma_b)
        *sigma_b = sb;
    return kind;
}

namespace {

void rotate(double c, double s, double *My, double *Mz, double *Vy, double *Vz)
{
    const double my = *My * c + *Mz * s, mz = *Mz * c - *My * s;
    const double vy = *Vy * c + *Vz * s, vz = *Vz * c - *Vy * s;
    *My = my, *Mz = mz, *Vy = vy, *Vz = vz;
}

// No stresses: the point table's cleared (the extremes already are); 1, the evaluation's refusal.
int clear_stresses(int n)
{
    Profile_Stress_State &S = Profile_Stress;
    for (int i = 0; i < n; ++i)
        S.sigma[i] = S.tau[i] = S.sigma_v[i] = 0;
    return 1;
}

// Whether the numbers and the forces are finite, and the forces after a move still are; where not,
// the forces are put back as they were.
bool forces_finite(std::initializer_list<double> numbers, double *const F[8], const double before[8])
{
    bool ok = true;
    for (double v : numbers)
        ok = ok && std::isfinite(v);
    for (int i = 0; i < 8; ++i)
        ok = ok && std::isfinite(*F[i]) && std::isfinite(before[i]);
    if (!ok)
        for (int i = 0; i < 8; ++i)
            *F[i] = before[i];
    return ok;
}

void resultant_shear(double *Vy, double *Vz, double *Mx)
{
    *Vz = std::sqrt(*Vy * *Vy + *Vz * *Vz);
    *Vy = 0;
    *Mx = std::fabs(*Mx);
}

}  // namespace

int Move_Forces_To_Section_Axes(double, double y0, double z0, double omega0, double alpha, double yc, double zc,
                                double ym, double zm, double *F1, double *F2, double *F3, double *F4, double *F5,
                                double *F6, double *F7, double *F8)
{
    double *const F[8] = {F1, F2, F3, F4, F5, F6, F7, F8};
    const double before[8] = {*F1, *F2, *F3, *F4, *F5, *F6, *F7, *F8};
    if (!forces_finite({y0, z0, omega0, alpha, yc, zc, ym, zm}, F, before))
        return 1;
    *F7 -= *F3 * (ym - y0);
    *F8 -= *F5 * (ym - y0);
    *F7 += *F2 * (zm - z0);
    *F8 -= *F6 * (zm - z0);
    *F8 += omega0 * *F1;
    *F6 += *F1 * (yc - y0);
    *F5 -= *F1 * (zc - z0);
    if (alpha != 0)
        rotate(std::cos(alpha), std::sin(alpha), F5, F6, F2, F3);
    return forces_finite({}, F, before) ? 0 : 1;
}

int Move_Forces_To_Reference(double, double y0, double z0, double omega0, double alpha, double yc, double zc,
                             double ym, double zm, double *F1, double *F2, double *F3, double *F4, double *F5,
                             double *F6, double *F7, double *F8)
{
    double *const F[8] = {F1, F2, F3, F4, F5, F6, F7, F8};
    const double before[8] = {*F1, *F2, *F3, *F4, *F5, *F6, *F7, *F8};
    if (!forces_finite({y0, z0, omega0, alpha, yc, zc, ym, zm}, F, before))
        return 1;
    if (alpha != 0)
        rotate(std::cos(-alpha), std::sin(-alpha), F5, F6, F2, F3);
    *F5 += *F1 * (zc - z0);
    *F6 -= *F1 * (yc - y0);
    *F8 -= omega0 * *F1;
    *F7 -= *F2 * (zm - z0);
    *F8 += *F6 * (zm - z0);
    *F7 += *F3 * (ym - y0);
    *F8 += *F5 * (ym - y0);
    return forces_finite({}, F, before) ? 0 : 1;
}

int Apply_Stress_Mode(double *F1, double *F2, double *F3, double *F4, double *F5, double *F6, double *F7, double *F8,
                      double alpha, int mode)
{
    double *const F[8] = {F1, F2, F3, F4, F5, F6, F7, F8};
    const double before[8] = {*F1, *F2, *F3, *F4, *F5, *F6, *F7, *F8};
    if (!forces_finite({alpha}, F, before))
        return 0;
    const double c = std::cos(alpha), s = std::sin(alpha);
    switch (mode) {
    case 1:
    case 3:
    case 4:
        break;
    case 2:
        rotate(c, s, F5, F6, F2, F3);
        break;
    case 5:
        resultant_shear(F2, F3, F4);
        break;
    case 6: {
        const double my = *F5 * c + *F6 * s, mz = *F6 * c - *F5 * s;
        *F5 = my, *F6 = mz;
        resultant_shear(F2, F3, F4);
        break;
    }
    case 7:
        *F5 = std::sqrt(*F5 * *F5 + *F6 * *F6);
        *F6 = 0;
        resultant_shear(F2, F3, F4);
        break;
    default:
        *F1 = *F2 = *F3 = *F4 = *F5 = *F6 = *F7 = *F8 = 0;
    }
    return forces_finite({}, F, before) ? 1 : 0;
}

int Evaluate_Stresses(double N, double Vy, double Vz, double Mx, double My, double Mz, double F7, double B)
{
    Profile_Stress_State &S = Profile_Stress;
    for (int i = 0; i < 9; ++i) {
        S.stress_extremes[i] = 0;
        S.extreme_index[i] = 0;
    }
    const int n = S.n_points < PROFIL_STRESS_MAX_POINTS ? S.n_points : PROFIL_STRESS_MAX_POINTS;
    if (n <= 0)
        return 0;
    for (double f : {N, Vy, Vz, Mx, My, Mz, F7, B})
        if (!std::isfinite(f))
            return clear_stresses(n);
    const int mode = S.stress_mode;
    if (mode == 4) {
        const double *v = DWQB_Profile.values;
        if (std::fabs(S.principal_angle) > 0.001) {
            const double r = v[9] != 0 ? -v[11] / v[9] : 0.0;
            Mz = r * My;
            Vy = -r * Vz;
            rotate(S.rot_cos, S.rot_sin, &My, &Mz, &Vy, &Vz);
        }
    } else if (mode == 2) {
        rotate(S.rot_cos, S.rot_sin, &My, &Mz, &Vy, &Vz);
    } else if (mode == 6) {
        const double my = My * S.rot_cos + Mz * S.rot_sin, mz = Mz * S.rot_cos - My * S.rot_sin;
        My = my, Mz = mz;
        resultant_shear(&Vy, &Vz, &Mx);
    } else {
        Apply_Stress_Mode(&N, &Vy, &Vz, &Mx, &My, &Mz, &F7, &B, 0, mode);
    }
    for (int i = 0; i < n; ++i) {
        const Profile_Table_Point &p = S.points[i];
        const double s = N * p.cN + My * p.cMy + Mz * p.cMz + B * p.cB;
        const double t = Vy * p.cVy + Vz * p.cVz + Mx * p.cMx + F7 * p.cF7;
        S.sigma[i] = s;
        S.tau[i] = t;
        S.sigma_v[i] = std::hypot(s, std::sqrt(3.0) * t);
        if (!std::isfinite(S.sigma_v[i]))
            return clear_stresses(n);  // forces whose stresses leave the doubles
    }
    const double *arr[3] = {S.sigma, S.tau, S.sigma_v};
    for (int q = 0; q < 3; ++q) {
        double lo = arr[q][0], hi = arr[q][0];
        int ilo = 0, ihi = 0;
        for (int i = 1; i < n; ++i) {
            if (arr[q][i] < lo)
                lo = arr[q][i], ilo = i;
            else if (arr[q][i] > hi)
                hi = arr[q][i], ihi = i;
        }
        S.stress_extremes[2 * q] = lo;
        S.extreme_index[2 * q] = ilo;
        S.stress_extremes[2 * q + 1] = hi;
        S.extreme_index[2 * q + 1] = ihi;
        if (std::fabs(lo) > std::fabs(hi)) {
            S.stress_extremes[6 + q] = std::fabs(lo);
            S.extreme_index[6 + q] = ilo;
        } else {
            S.stress_extremes[6 + q] = std::fabs(hi);
            S.extreme_index[6 + q] = ihi;
        }
    }
    return 0;
}

int Evaluate_Stresses_No_F7(double F1, double F2, double F3, double F4, double F5, double F6, double F8)
{
    return Evaluate_Stresses(F1, F2, F3, F4, F5, F6, 0, F8);
}
