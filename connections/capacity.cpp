// Single-fastener evaluation and the rope effect.

#include "connections/capacity.h"

#include "connections/axial.h"
#include "connections/geometry.h"
#include "connections/input_ranges.h"
#include "connections/messages.h"
#include "connections/thickness.h"
#include "materials/holzfestigkeiten.h"
#include "materials/holzgueten.h"
#include "materials/matfaktoren.h"
#include "nad/nadec5.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

bool Plate(int m) { return m == 12 || m == 16; }
bool Special_Nail(int t) { return (t >= 16 && t <= 24) || (t >= 34 && t <= 42); }
bool Simpson(int t) { return t == 45 || t == 46; }
bool Pin_With_Penetration(int t)
{
    return t == 0 || t == 1 || (t >= 2 && t <= 15) || t == 43 || t == 44 || Special_Nail(t) || Simpson(t);
}

int Direction_Code(int mat)
{
    switch (mat) {
    case 4: case 5: case 6: case 10: case 11: case 18: case 19: case -11:
        return 1;
    case 0: case 1: case 2: case 3: case 17:
        return 7;
    case 7: case 8: case 9:
        return 4;
    default:
        return 0;
    }
}

double Member_fc90(int mat, int grade, int service_class, double t, const double *user)
{
    if (grade == -999 || grade == 14)
        return 1000.0 * user[31];
    double fc90 = 0.0;
    Mat_Festigkeiten(mat, grade, service_class, Direction_Code(mat), t, t, nullptr, nullptr, nullptr, nullptr,
                     &fc90, nullptr);
    return fc90;
}

// k_mod of a member that is no plate into *k; false when its material has none in this service
// class and duration but has one in another class (refused by the table, not unknown).
bool Member_kmod(int mat, int grade, int service_class, int duration, const double *user, double *k)
{
    *k = 0.0;
    if (Mat_kmod(mat, grade, service_class, duration, k, user))
        return true;
    *k = 0.0;
    double other = 0.0;
    for (int sc = 1; sc <= 3; ++sc)
        if (Mat_kmod(mat, grade, sc, duration, &other, user))
            return false;
    return true;
}

}  // namespace

int Members_kmod(const EC5_Connection &c, double *kmod1, double *kmod2)
{
    double k1 = 0.0, k2 = 0.0;
    const bool ok1 = Plate(c.mat1) || Member_kmod(c.mat1, c.grade1, c.service_class_1, c.load_duration,
                                                  c.user_values, &k1);
    const bool ok2 = Plate(c.mat2) || Member_kmod(c.mat2, c.grade2, c.service_class_2, c.load_duration,
                                                  c.user_values, &k2);
    if (Plate(c.mat1))
        k1 = k2;
    if (Plate(c.mat2))
        k2 = k1;
    *kmod1 = k1;
    *kmod2 = k2;
    return !ok1 ? CONNECTION_ERROR_KMOD_1 : !ok2 ? CONNECTION_ERROR_KMOD_2 : 0;
}

int Calc_Fastener_Capacity(EC5_Connection c, EC5_Connection_Result *r)
{
    if (!r)
        return 0;
    std::memset(r, 0, sizeof *r);
    Reset_Connection_Notes();
    Mat_Rohdichte(c.mat1, c.grade1, c.t1, &r->rho1, c.user_values);
    Mat_Rohdichte(c.mat2, c.grade2, c.t2, &r->rho2, c.user_values);
    r->gamma_M = 1.0;
    r->gamma_M_conn = 1.0;

    // k_mod; a class outside its range reads no table.
    const bool classes_ok = c.service_class_1 >= 1 && c.service_class_1 <= 3 && c.service_class_2 >= 1 &&
                            c.service_class_2 <= 3 && c.load_duration >= 0 && c.load_duration <= 5;
    // A k_mod given in the record (0 stands for "not given") holds only within its range.
    const bool kmod_given = !c.kmod_from_classes && c.kmod != 0.0;
    if (kmod_given && !Connection_kmod_Ok(c.kmod)) {
        r->code = CONNECTION_ERROR_INPUT;
        return 0;
    }
    if (!kmod_given) {
        if (!classes_ok) {
            r->code = 161;
            return 0;
        }
        // A member without k_mod in its class has no design value: its reason, instead of a
        // silent 0.
        if (const int code = Members_kmod(c, &r->kmod1, &r->kmod2)) {
            r->code = code;
            return 0;
        }
    } else {
        r->kmod1 = r->kmod2 = c.kmod;
    }

    if (c.type == 0 || c.type == 1 || Special_Nail(c.type) || Simpson(c.type) || (c.type >= 25 && c.type <= 33))
        c.angle = 90.0;

    // Input that no rule can use stops here, before any table or formula sees it.
    if (const int code = Axial_Input_Code(c, 0.0, 0.0)) {
        r->code = code;
        return 0;
    }
    if (!std::isfinite(r->rho1) || !std::isfinite(r->rho2) || r->rho1 < 0.0 || r->rho2 < 0.0) {
        r->code = CONNECTION_ERROR_INPUT;
        return 0;
    }

    const double *user = c.user_values_2;
    if (Pin_With_Penetration(c.type) && c.d > 0.0 && c.l > 0.0) {
        double p = 0.0;
        Calc_Lateral_Capacity(c.type, c.fu_k, c.shear_planes, c.d, c.l, c.angle, c.predrilled, c.steel_kind,
                              c.thread_in_shear_plane, 0, c.t1, c.t2, r->rho1, r->rho2, c.mat1, c.mat2, c.grade1,
                              c.grade2, user, user, &p, &r->planes_reached, nullptr, &r->t1_req, &r->t2_req);
        c.d_plate = c.d;
        c.dk = std::max(c.dk, c.d);
        const double sin_a = std::sin(c.angle * 3.14159265359 / 180.0);
        const bool long_pin = Special_Nail(c.type) || Simpson(c.type);
        if (c.shear_planes == 1) {
            const double pp = std::min(p, c.t2);
            if (!(long_pin && pp > c.l) && sin_a > 1e-9 && pp + c.t1 < c.l * sin_a)
                c.l = (pp + c.t1) / sin_a;
        } else if (!(long_pin && c.t2 > c.l) && sin_a > 1e-9 && c.l * sin_a > 2.0 * c.t1 + c.t2) {
            // Cut where it leaves the third member; a fastener ending in it keeps its penetration.
            c.l = (2.0 * c.t1 + c.t2) / sin_a;
        }
        c.l = std::max(c.l, 0.0);
        c.lg = std::min(c.lg, c.l);
    }
    c.eps2 = std::min(c.eps1, c.eps2);

    double fc90_1 = 0.0, fc90_2 = 0.0;
    if (!Plate(c.mat1))
        fc90_1 = Member_fc90(c.mat1, c.grade1, c.service_class_1, c.t1, c.user_values);
    if (Plate(c.mat1) || c.shear_planes == 1)
        fc90_2 = Member_fc90(c.mat2, c.grade2, c.service_class_2, c.t2, c.user_values);
    double fc90 = Plate(c.mat1) ? fc90_2 : c.shear_planes == 1 ? std::min(fc90_1, fc90_2) : fc90_1;
    fc90 /= 1000.0;

    double t_pen = c.t2;
    if (Pin_With_Penetration(c.type)) {
        t_pen = 0.0;
        Calc_Lateral_Capacity(c.type, c.fu_k, c.shear_planes, c.d, c.l, c.angle, c.predrilled, c.steel_kind,
                              c.thread_in_shear_plane, 0, c.t1, c.t2, r->rho1, r->rho2, c.mat1, c.mat2, c.grade1,
                              c.grade2, user, user, &t_pen, &r->planes_reached, nullptr, &r->t1_req, &r->t2_req);
    }
    r->t_pen = t_pen;
    if (c.type == 1 && std::min(c.eps1, c.eps2) < 30.0)
        r->Fv_Rk *= 0.7;

    r->Fax_Rk = EC5_NAD_Parameters ? Calc_Axial_Capacity_EC5(c, t_pen, fc90, r)
                                   : Calc_Axial_Capacity_DIN(c, t_pen, fc90, r);
    if (c.in_kN) {
        r->Fax_Rk /= 1000.0;
        r->Fax_Rd /= 1000.0;
    }
    return 0;
}

int Rope_Effect_Allowed(int type, int resin_coated, int predrilled, int mat1, int mat2)
{
    if (type == -2 || type == -1 || type == 25 || type == 29 || type == 31)
        return 0;
    if (mat1 == 5)
        return 0;
    const bool kerto1 = mat1 == 10 || mat1 == 11, kerto2 = mat2 == 10 || mat2 == 11;
    if ((kerto1 && mat2 == 12) || (kerto2 && mat1 == 12))
        return 0;
    if (type == 1)
        return resin_coated ? 1 : 0;
    if ((type >= 2 && type <= 15) || type == 26 || type == 27 || type == 28 || type == 30 || type == 32 ||
        type == 33 || type == 43 || type == 44)
        return 1;
    if (type == 0 || Special_Nail(type) || Simpson(type)) {
        // EN 1995-1-1 8.2.2(2) does not exclude predrilled nails; the German annex and the
        // older rules do not let them carry withdrawal.
        const bool en_rules = EC5_NAD_Parameters && EC5_NAD_Parameters->national_annex == 0;
        if (predrilled && !en_rules)
            return 0;
        if (!EC5_NAD_Parameters) {
            if (mat1 == 9)
                return 1;
            if (type >= 22 && type <= 24)
                return (mat1 >= 0 && mat1 <= 3) || mat1 == 5 || mat1 == 17 ? 0 : 1;
            return 0;
        }
        if (EC5_NAD_Parameters->national_annex == 0)
            return 1;
        return mat1 == 17 ? 0 : 1;
    }
    return 0;
}

double Rope_Effect_Factor(int type)
{
    const bool record = EC5_NAD_Parameters != nullptr;
    if (type == 0 || type == 1)
        return record ? 0.15 : 0.5;
    if ((type >= 2 && type <= 15) || type == 43 || type == 44)
        return 1.0;
    if (Special_Nail(type))
        return 0.5;
    if (type == 46)
        return record ? 0.4 : 0.5;
    if (type == 45)
        return record ? 0.6 : 0.5;
    if (type == 30 || type == 26 || type == 27 || type == 28 || type == 32 || type == 33)
        return 0.25;
    return 0.0;
}

double Rope_Share_of_Mode(int mode, double johansen, double Fax, double p)
{
    switch (mode) {
    case 3: case 4: case 5: case 6: case 9: case 10:                  // (8.6) c..f, (8.7) j, k
    case 12: case 14: case 15: case 17: case 18: case 20: case 22:    // (8.9) b, (8.10) c, d, (8.11) g, h, (8.12) k, (8.13) m
    case 24: case 28: case 29:                                        // interpolated hinge modes
        break;
    default:
        return 0.0;
    }
    if (!(std::isfinite(johansen) && johansen > 0.0 && std::isfinite(Fax) && Fax > 0.0 && std::isfinite(p) && p > 0.0))
        return 0.0;
    return std::min(Fax / 4.0, p * johansen);
}

double Calc_Rope_Effect(EC5_Connection c, double Fv, double t_pen, double fc90, EC5_Connection_Result *r)
{
    if (!r)
        return 0.0;
    if (!Rope_Effect_Allowed(c.type, c.resin_coated, c.predrilled, c.mat1, c.mat2) || !std::isfinite(Fv) ||
        Fv <= 0.0) {
        r->rope_share = 0.0;
        return 0.0;
    }
    const double Fax = EC5_NAD_Parameters ? Calc_Axial_Capacity_EC5(c, t_pen, fc90, r)
                                          : Calc_Axial_Capacity_DIN(c, t_pen, fc90, r);
    double share;
    if (c.type == 45 && EC5_NAD_Parameters)
        share = 0.6 * Fax;
    else
        share = std::min(Fax / 4.0, Rope_Effect_Factor(c.type) * Fv);
    if (!std::isfinite(share) || share < 0.0)
        share = 0.0;
    r->rope_share = share;
    return share;
}
