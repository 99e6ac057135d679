// Point table and plate rows of an analysed line model, for the stress evaluation of profiles.

#include "sections/dwqb_internal.h"
#include "sections/profil_stress.h"

#include <cmath>
#include <cstring>

namespace {

double recip(double v) { return v != 0 ? 1.0 / v : 0.0; }

int flat_count()
{
    int n = DWQB_Profile.n_lines;
    if (n < 0)
        n = 0;
    return n < PROFIL_STRESS_MAX_LINES ? n : PROFIL_STRESS_MAX_LINES;
}

bool flat_node(int index, double *y, double *z)
{
    if (index < 0 || index >= DWQB_MAX_FLAT || index >= DWQB_Profile.n_nodes)
        return false;
    *y = DWQB_Profile.node_y[index];
    *z = DWQB_Profile.node_z[index];
    return true;
}

void set_module_fields(int n)
{
    Profile_Stress_State &S = Profile_Stress;
    const double *v = DWQB_Profile.values;
    S.n_rows = n;
    S.n_points_11 = 11 * n;
    S.n_points = 33 * n;
    S.principal_angle = v[13];
    S.rot_cos = std::cos(v[13]);
    S.rot_sin = std::sin(v[13]);
    S.centroid_y = v[1];
    S.centroid_z = v[2];
    S.shear_centre_y = v[22];
    S.shear_centre_z = v[23];
}

int fill_thin(int n)
{
    Profile_Stress_State &S = Profile_Stress;
    const double *v = DWQB_Profile.values;
    const double rA = recip(v[0]), rI1 = recip(v[14]), rI2 = recip(v[15]), rIT = recip(v[8]);
    const double rIw = std::fabs(v[29]) <= 1e-10 ? 0.0 : 1.0 / v[29];
    const double ca = S.rot_cos, sa = S.rot_sin, yc = v[1], zc = v[2];
    for (int i = 0; i < n; ++i) {
        const DWQB_Line *L = DWQB_Find_Line(DWQB_Profile.line_id[i]);
        double yA, zA, yB, zB;
        if (!L || !flat_node(DWQB_Profile.line_node_a[i], &yA, &zA) ||
            !flat_node(DWQB_Profile.line_node_b[i], &yB, &zB))
            return 10;
        const double t = (float)DWQB_Profile.line_thick[i];
        const double rt = t > 0 ? 1.0 / t : 0.0;
        S.line_torsion[i] = L->torsion_flow;
        S.line_omega_a[i] = L->omega_a;
        S.line_omega_b[i] = L->omega_b;
        const double dy = yB - yA, dz = zB - zA, len = std::sqrt(dy * dy + dz * dz);
        const double oy = len > 0 ? -(t / 2) * dz / len : 0.0, oz = len > 0 ? (t / 2) * dy / len : 0.0;
        for (int k = 0; k <= 10; ++k) {
            const double fvy = -L->work[DWQB_FLOW_VY + k], fvz = -L->work[DWQB_FLOW_VZ + k];
            const double fw = -L->work[DWQB_FLOW_W + k];
            S.flows[11 * i + k][0] = fvy;
            S.flows[11 * i + k][1] = fvz;
            S.flows[11 * i + k][2] = fw;
            const double py = yA + k * dy / 10, pz = zA + k * dz / 10;
            const double omega = L->omega_a + (L->omega_b - L->omega_a) * k / 10.0;
            const double cVy = (ca * fvy + sa * fvz) * rt, cVz = (ca * fvz - sa * fvy) * rt;
            for (int j = 0; j < 3; ++j) {
                const double sgn = j == 0 ? 0.0 : (j == 1 ? 1.0 : -1.0);
                const double y = py + sgn * oy, z = pz + sgn * oz;
                const double eta = ca * (y - yc) + sa * (z - zc), zeta = ca * (z - zc) - sa * (y - yc);
                Profile_Table_Point &p = S.points[33 * i + 3 * k + j];
                p.pt_y = y;
                p.pt_z = z;
                p.pt_omega = omega;
                p.pt_thick = t;
                p.cN = rA;
                p.cMy = zeta * rI1;
                p.cMz = -eta * rI2;
                p.cB = omega * rIw;
                p.cVy = cVy;
                p.cVz = cVz;
                p.cMx = L->torsion_flow * rt - sgn * t * rIT;
                p.cF7 = fw * rt;
            }
        }
    }
    return 0;
}

int fill_extended(int n)
{
    Profile_Stress_State &S = Profile_Stress;
    const double *v = DWQB_Profile.values;
    const int options = DWQB_Profile.options;
    for (int i = 0; i < n; ++i) {
        DWQB_Line *L = DWQB_Find_Line(DWQB_Profile.line_id[i]);
        if (!L)
            return 10;
        const double s_first = L->outline[0].s0, s_last = L->outline[4].s1;
        const bool no_normal = L->element && L->element->kind == 2;
        for (int k = 0; k <= 10; ++k) {
            const double s = 0.2 * k - 1;
            double y[3], z[3];
            DWQB_Line_Center_Point(L, s_first + (s_last - s_first) * (s + 1) / 2, &y[0], &z[0]);
            _Line_Outline_Point(L, s, 1, &y[1], &z[1]);
            _Line_Outline_Point(L, s, -1, &y[2], &z[2]);
            double flow[5], stress[5], warp[5], warp_n[5];
            DWQB_Line_Shear_Flows(L, s, 1, 0, flow);
            DWQB_Line_Shear_Stresses(L, s, 1, 0, stress);
            DWQB_Line_Warping_Values(L, 2, s, 0, 0, warp);
            DWQB_Line_Warping_Stresses(L, s, warp_n);
            S.flows[11 * i + k][0] = flow[0];
            S.flows[11 * i + k][1] = flow[1];
            S.flows[11 * i + k][2] = warp[3];
            if (k == 0) {
                S.line_torsion[i] = flow[2];
                L->omega_a = S.line_omega_a[i] = warp[0];
            }
            if (k == 10)
                L->omega_b = S.line_omega_b[i] = warp[0];
            double cT = stress[3];
            if ((options & DWQB_OPT_GIVEN_IT) && v[8] > 0)
                cT = stress[4] != 0 ? (1.0 / stress[4]) / v[8] : 0.0;
            const double thick = warp[4] != 0 ? 1.0 / warp[4] : 0.0;
            double cB = warp_n[0];
            if ((options & DWQB_OPT_GIVEN_IW) && v[29] > 0)
                cB = warp[0] / v[29];
            for (int j = 0; j < 3; ++j) {
                Profile_Table_Point &p = S.points[33 * i + 3 * k + j];
                double c[3] = {0, 0, 0};
                if (!no_normal)
                    _Point_Stress_Coefficients(c, y[j], z[j]);
                p.pt_y = y[j];
                p.pt_z = z[j];
                p.pt_omega = warp[0];
                p.pt_thick = thick;
                p.cN = c[0];
                p.cMy = c[1];
                p.cMz = c[2];
                p.cB = cB;
                p.cVy = stress[0];
                p.cVz = stress[1];
                p.cMx = stress[2] + (j == 1 ? -cT : j == 2 ? cT : 0.0);
                p.cF7 = warp_n[3];
            }
        }
    }
    return 0;
}

}  // namespace

double *_Point_Stress_Coefficients(double out[3], double y, double z)
{
    const double *v = DWQB_Profile.values;
    auto r = [](double d) { return d != 0 ? 1.0 / d : d; };
    const double a = v[13], dy = y - v[1], dz = z - v[2];
    double eta = dy, zeta = dz;
    if (a != 0) {
        eta = std::cos(a) * dy + std::sin(a) * dz;
        zeta = std::cos(a) * dz - std::sin(a) * dy;
    }
    out[0] = r(v[0]);
    out[1] = zeta * r(v[14]);
    out[2] = -eta * r(v[15]);
    return out;
}

int DWQB_Fill_Line_Point_Table()
{
    const int n = flat_count();
    set_module_fields(n);
    const bool extended = (DWQB_Profile.options & DWQB_OPT_EXTENDED) || DWQB_Extended_Results;
    if (!extended)
        return fill_thin(n);
    // The table is made with the caller's given values: the work copy stands in for the section
    // values while it is filled, and the analysed values come back after, on every return.
    double analysed[38];
    std::memcpy(analysed, dwqb_section_values, sizeof analysed);
    std::memcpy(dwqb_section_values, dwqb_work_values, sizeof analysed);
    const int r = fill_extended(n);
    std::memcpy(dwqb_section_values, analysed, sizeof analysed);
    return r;
}

int DWQB_Fill_Result_Tables()
{
    Profile_Stress_State &S = Profile_Stress;
    S.row_kind[0] = PLATE_NONE;
    S.row_ct[0] = 0;
    const int n = flat_count();
    if (n == 0)
        return 0;
    if (!dwqb.line_head)
        return 11;
    for (int i = 0; i < n; ++i) {
        const DWQB_Line *L = DWQB_Find_Line(DWQB_Profile.line_id[i]);
        if (!L)
            return 11;
        int kind = -3;
        switch (L->plate_kind) {
        case 2: kind = PLATE_OUTSTAND_FREE_A; break;
        case 3: kind = PLATE_INTERNAL; break;
        case 1: kind = PLATE_OUTSTAND_FREE_B; break;
        default: break;
        }
        // a plate whose end lines lie outside the table stays without a row
        const bool inside = L->plate_first >= 0 && L->plate_first < PROFIL_STRESS_MAX_LINES && L->plate_last >= 0 &&
                            L->plate_last < PROFIL_STRESS_MAX_LINES;
        if (kind != -3 && inside) {
            S.row_kind[i] = kind;
            S.row_ct[i] = L->plate_thick != 0 ? std::fabs(L->plate_width / L->plate_thick) : 0.0;
            S.row_point_a[i] = 33 * L->plate_first + (L->plate_a_flag == 1 ? 30 : 0);
            S.row_point_b[i] = 33 * L->plate_last + (L->plate_b_flag == 1 ? 30 : 0);
            S.row_cut_a[i] = L->plate_cut_a;
            S.row_cut_b[i] = L->plate_cut_b;
        }
        // the row after this one starts empty (the table has room for it after the last line)
        S.row_kind[i + 1] = PLATE_NONE;
        S.row_ct[i + 1] = 0;
    }
    S.n_rows = n;
    return 0;
}
