// Connector and plate capacities.

#include "connections/plates.h"

#include "connections/embedding.h"
#include "connections/fastener_values.h"
#include "connections/input_ranges.h"
#include "connections/simplified.h"
#include "connections/small_formulas.h"
#include "connections/tables.h"
#include "connections/thickness.h"
#include "nad/nadec5.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double CBRT3 = 1.4422495703074083;

bool Spax(int t) { return (t >= 11 && t <= 13) || t == 44; }
bool Assy(int t) { return t == 14 || t == 15 || t == 43; }
bool Finite_Positive(double x) { return std::isfinite(x) && x > 0.0; }

void Raise(double &field, double v)
{
    if (v > field)
        field = v;
}

// Yield moment of a fastener beside a plate; 0 where the tables give none.
double Plate_My(int type, double d, int steel_kind, int thread, double fu)
{
    const bool record = EC5_NAD_Parameters != nullptr;
    if (type == 30 && thread)
        return Calc_My_Pin(Bolt_Thread_Diameter(d), fu);
    if (Assy(type))
        return steel_kind ? Get_My_Assy_Reduced(d) : Get_My_Assy(d);
    if (Spax(type)) {
        if (!steel_kind)
            return record ? 90.0 * std::pow(d, 2.6) : Get_My_Spax(d);
        return record ? 60.0 * std::pow(d, 2.6) : 0.0;
    }
    if (type == 46)
        return d < 4.1 ? 3500.0 : 5000.0;
    if (type >= 2 && type <= 10)
        return Calc_My_Wood_Screw(d, fu);
    return Calc_My_Pin(d, fu);
}

double k90_of(int mat, double d)
{
    switch (mat) {
    case -10: case 0: case 2: case 3: return 1.35 + 0.015 * d;
    case -13: case -12: case -11: case 10: case 11: case 13: case 18: case 19: return 1.30 + 0.015 * d;
    case 1: case 17: return 0.90 + 0.015 * d;
    default: return 0.0;
    }
}

}  // namespace

int Classify_Plate_Thickness(int type, int plate_mat, double d, double t, double *ratio)
{
    const double f = plate_mat == 16 ? CBRT3 : 1.0;
    double x;
    int cls;
    // A diameter or thickness that is none: thin, the class that assumes least.
    if (!Connection_Diameter_Ok(d) || !Connection_Length_Ok(t)) {
        if (ratio)
            *ratio = 0.0;
        return 0;
    }
    if (type == 45 || type == 46) {
        cls = 2;
        x = -1.0;
    } else if (type >= 22 && type <= 24 && t >= 2.0 * f) {
        cls = 2;
        x = 1.0;
    } else if (t + 0.0005 >= f * d) {
        cls = 2;
        x = 1.0;
    } else if (t - 0.0005 <= 0.5 * f * d) {
        cls = 0;
        x = 0.0;
    } else {
        cls = 1;
        x = 2.0 * t / (f * d) - 1.0;
    }
    if (ratio)
        *ratio = x;
    return cls;
}

double Plate_Hole_Diameter(int type, double d, int fitted)
{
    if (!Connection_Diameter_Ok(d))
        return 0.0;
    if (fitted)
        return d;
    return type == 30 ? Bolt_Hole_Diameter(d) : d + 1.0;
}

int Classify_Plate_Hole(int type, int plate_mat, double d, double t, int fitted, double *ratio)
{
    const int cls = Classify_Plate_Thickness(type, plate_mat, d, t, ratio);
    // EN 1995-1-1 8.2.3(1): thick only with a hole less than 0.1 d wider than the bolt.
    const double clearance = Plate_Hole_Diameter(type, d, fitted) - d;
    const bool wide_hole = type == 30 && EC5_NAD_Parameters && clearance >= 0.1 * d - 1e-6;
    if (cls == 0 || !wide_hole)
        return cls;
    if (ratio)
        *ratio = 0.0;
    return 0;
}

double Calc_Connector_k_alpha(double dc, double alpha)
{
    if (!Connection_Diameter_Ok(dc) || !std::isfinite(alpha))
        return 0.0;
    const double a = alpha * 3.14159265359 / 180.0;
    const double s = std::sin(a), c = std::cos(a);
    return 1.0 / ((1.3 + 0.001 * dc) * s * s + c * c);
}

namespace {

// EN 1995-1-1 8.9(2) and 8.10(2): an outer (side) timber member of a ring, shear-plate or
// toothed-plate joint is at least 2.25 h_e thick, the inner (middle) member 3.75 h_e; a member
// thinner than that cannot hold the connector (one thinner than h_e not even its embedment).
// The code that says which member falls short (25 side, 26 middle), or 0.
int Connector_Member_Code(double he, double t1, double t2, bool t2_middle)
{
    if (!(t1 >= 2.25 * he))
        return 25;
    if (!(t2 >= (t2_middle ? 3.75 : 2.25) * he))
        return t2_middle ? 26 : 25;
    return 0;
}

// The same for the one timber member beside a steel plate.
int One_Member_Code(double he, double t, bool middle)
{
    if (middle)
        return t >= 3.75 * he ? 0 : 26;
    return t >= 2.25 * he ? 0 : 25;
}

// The inputs every connector routine refuses (capacity 0, code 162): a diameter, embedment,
// thickness or density that is no positive finite number in its range, an angle that is none.
bool Connector_Inputs_Ok(double dc, double he, double alpha, double t1, double t2, double rho)
{
    return Connection_Diameter_Ok(dc) && Connection_Diameter_Ok(he) && std::isfinite(alpha) &&
           Connection_Length_Ok(t1) && Connection_Length_Ok(t2) && Finite_Positive(rho);
}

// Stores a refusal: capacity 0 with its code.
double Refuse_Connector(EC5_Connection_Result *r, int code)
{
    if (r) {
        r->code = code;
        r->k1 = 0.0;
    }
    return 0.0;
}

}  // namespace

double Calc_Connector_Capacity(double dc, double he, double alpha, double t1, double t2, double rho,
                               EC5_Connection_Result *r, int shear_planes)
{
    if (!Connector_Inputs_Ok(dc, he, alpha, t1, t2, rho))
        return Refuse_Connector(r, 162);
    if (const int code = Connector_Member_Code(he, t1, t2, shear_planes != 1))
        return Refuse_Connector(r, code);
    const double t1_req = Calc_Connector_Min_Side_Thickness(he);
    const double t2_req = shear_planes == 1 ? t1_req : Calc_Connector_Min_Middle_Thickness(he);
    const double F0 = std::min(35.0 * std::pow(dc, 1.5), 31.5 * dc * he);
    const double k_alpha = Calc_Connector_k_alpha(dc, alpha);
    const double k3 = rho > 350.0 ? std::min(rho / 350.0, 1.75) : rho / 350.0;
    const double k1 = t1 < t1_req || t2 < t2_req ? std::min({1.0, t1 / t1_req, t2 / t2_req}) : 1.0;
    if (r) {
        r->eta = 1.0;
        r->k_alpha = k_alpha;
        r->k3 = k3;
        r->k1 = k1;
        Raise(r->t1_req, t1_req);
        Raise(r->t2_req, t2_req);
    }
    const double F = k1 * k3 * F0 * k_alpha;
    return std::isfinite(F) && F > 0.0 ? F : 0.0;
}

double Calc_Connector_Capacity_One_Sided(double dc, double he, double alpha, int, int, double t, double rho,
                                         EC5_Connection_Result *r, int middle_member)
{
    if (!Connector_Inputs_Ok(dc, he, alpha, t, t, rho))
        return Refuse_Connector(r, 162);
    if (const int code = One_Member_Code(he, t, middle_member != 0))
        return Refuse_Connector(r, code);
    // EN 1995-1-1 (8.62): a timber side member gives the full capacity from 3 h_e, a middle
    // member from 5 h_e (under the older rules at least 24 mm, as between two timbers).
    const double t_req =
        middle_member ? Calc_Connector_Min_Middle_Thickness(he) : Calc_Connector_Min_Side_Thickness(he);
    const double k1 = std::min(1.0, t / t_req);
    const double c = EC5_NAD_Parameters ? 1.1 : 1.0;
    const double F0 = std::min(31.5 * dc * he, c * 35.0 * std::pow(dc, 1.5));
    const double k_alpha = Calc_Connector_k_alpha(dc, alpha);
    const double k3 = rho > 350.0 ? std::min(rho / 350.0, 1.75) : rho / 350.0;
    if (r) {
        r->eta = 1.0;
        r->k_alpha = k_alpha;
        r->k3 = k3;
        r->k1 = k1;
        r->t2_req = t_req;
    }
    const double F = k1 * k3 * F0 * k_alpha;
    return std::isfinite(F) && F > 0.0 ? F : 0.0;
}

namespace {

double Toothed(int type, double dc, double d, double k1, double rho, int loaded_end, EC5_Connection_Result *r)
{
    double k3 = rho / 350.0;
    double a3t = 0.0, k2 = 1.0;
    const bool big = type == 28 || type == 33;
    if (EC5_NAD_Parameters) {
        k3 = std::min(k3, 1.5);
        a3t = std::max({(big ? 1.5 : 1.1) * dc, 7.0 * d, 80.0});
        if (loaded_end)
            k2 = std::min(1.0, a3t / ((big ? 2.0 : 1.5) * dc));
    }
    double F = 0.0;
    if (type == 26 || type == 27 || type == 32)
        F = 18.0 * k2 * std::pow(dc, 1.5);
    else if (big)
        F = 25.0 * k2 * std::pow(dc, 1.5);
    if (r) {
        r->k3 = k3;
        r->k1 = k1;
        r->k2 = k2;
        r->a3t = a3t;
    }
    const double v = k1 * k3 * F;
    return std::isfinite(v) && v > 0.0 ? v : 0.0;
}

}  // namespace

double Calc_Toothed_Plate_Capacity(int type, double dc, double d, double hc, double t1, double t2, double rho,
                                   EC5_Connection_Result *r, int shear_planes, int loaded_end)
{
    if (!Connector_Inputs_Ok(dc, hc, 0.0, t1, t2, rho) || !(std::isfinite(d) && d >= 0.0))
        return Refuse_Connector(r, 162);
    if (const int code = Connector_Member_Code(hc, t1, t2, shear_planes != 1))
        return Refuse_Connector(r, code);
    const double t1_req = Calc_Connector_Min_Side_Thickness(hc);
    const double t2_req = shear_planes == 1 ? t1_req : Calc_Connector_Min_Middle_Thickness(hc);
    const double k1 = t1 < t1_req || t2 < t2_req ? std::min({1.0, t1 / t1_req, t2 / t2_req}) : 1.0;
    if (r) {
        Raise(r->t1_req, t1_req);
        Raise(r->t2_req, t2_req);
    }
    return Toothed(type, dc, d, k1, rho, loaded_end, r);
}

double Calc_Toothed_Plate_Capacity_One_Sided(int type, double dc, double d, double hc, double t, double rho,
                                             EC5_Connection_Result *r, int loaded_end, int middle_member)
{
    if (!Connector_Inputs_Ok(dc, hc, 0.0, t, t, rho) || !(std::isfinite(d) && d >= 0.0))
        return Refuse_Connector(r, 162);
    if (const int code = One_Member_Code(hc, t, middle_member != 0))
        return Refuse_Connector(r, code);
    // EN 1995-1-1 (8.73) as (8.62): a side member from 3 h_e, a middle member from 5 h_e.
    const double t_req =
        middle_member ? Calc_Connector_Min_Middle_Thickness(hc) : Calc_Connector_Min_Side_Thickness(hc);
    const double k1 = std::min(1.0, t / t_req);
    if (r && r->t2_req > t_req)
        r->t2_req = t_req;
    return Toothed(type, dc, d, k1, rho, loaded_end, r);
}

double Calc_Thick_Plate_Pin_Capacity(int type, double d, double t, int predrilled, int steel_kind, int fitted,
                                     int thread, double alpha_rad, double fu, int mat, int grade, double rho,
                                     const double *user, int, EC5_Connection_Result *r)
{
    if (!(Connection_Diameter_Ok(d) && Connection_Length_Ok(t) && Connection_fu_Ok(fu) && Connection_Density_Ok(rho) && Connection_All_Finite({alpha_rad})))
        return Refuse_Connector(r, 162);
    if (!Finite_Positive(d) || !Finite_Positive(t) || !std::isfinite(alpha_rad) || !Finite_Positive(rho)) {
        if (r)
            r->code = 162;
        return 0.0;
    }
    // The capacity is that of the pin (for a connector its bolt of diameter d), and so is the
    // thickness from which the timber gives all of it. The older rules hold the rings and toothed
    // plates 25-28 to their 24 mm; the EN rules know no such floor and take the pin's own rule, as
    // for the bolt of every connector joint. The member's grade and user formula are those the
    // thickness rule reads (member 1's places).
    const bool connector_floor = type >= 25 && type <= 28 && !EC5_NAD_Parameters;
    const double t_req = connector_floor ? 24.0
                                         : Calc_Required_Thickness_Steel(type, predrilled, steel_kind, d, fitted, thread,
                                                                         alpha_rad, fu, t, rho, mat, grade, grade,
                                                                         user, user);
    const double My = Plate_My(type, d, steel_kind, thread, fu);
    double k90 = k90_of(mat, d);
    if (Small_Dowel_Without_k90(type, d))
        k90 = 1.0;
    const double fh0 = 0.082 * (1.0 - 0.01 * d) * rho;
    const double s = std::sin(alpha_rad), c = std::cos(alpha_rad);
    const double den = k90 * s * s + c * c;
    const double fh = den > 1e-9 ? fh0 / den : 0.0;
    const double eta = t_req > t ? t / t_req : 1.0;
    if (r) {
        r->fu_k_used = fu;
        r->My_k = My;
        r->eta = eta;
        r->k90 = k90;
        r->fh0 = fh0;
        r->fh1 = r->fh2 = fh;
        if (std::isfinite(t_req)) {
            Raise(r->t1_req, t_req);
            Raise(r->t2_req, t_req);
        }
        if (!(fh > 0.001))
            r->code = 158;
    }
    const double F = 2.0 * eta * std::sqrt(My * fh * d);
    return std::isfinite(F) && F > 0.0 ? F : 0.0;
}

double Calc_Plate_Pin_Capacity(int type, int shear_planes, double d, double d_plate, double t2, int predrilled,
                               int steel_kind, int fitted, int thread, double t_plate, double alpha_rad, double fu,
                               int plate_mat, int mat2, int, int grade2, double rho2, EC5_Connection_Result *r)
{
    if (!(Connection_Diameter_Ok(d) && Connection_Diameter_Ok(d_plate) && Connection_Length_Ok(t2) && Connection_Length_Ok(t_plate) && Connection_fu_Ok(fu) && Connection_Density_Ok(rho2) && Connection_All_Finite({alpha_rad})))
        return Refuse_Connector(r, 162);
    double ratio = 0.0;
    const int cls = Classify_Plate_Hole(type, plate_mat, d_plate, t_plate, fitted, &ratio);
    double F;
    if (cls == 2) {
        F = Calc_Thick_Plate_Pin_Capacity(type, d, t2, predrilled, steel_kind, fitted, thread, alpha_rad, fu, mat2,
                                          grade2, rho2, nullptr, 0, r);
    } else {
        const double thin = Calc_Thin_Plate_Capacity(type, shear_planes, predrilled, d, t2, steel_kind, fitted, thread,
                                                     alpha_rad, fu, mat2, grade2, rho2, r);
        if (cls == 0) {
            F = thin;
        } else {
            const double thick = Calc_Thick_Plate_Pin_Capacity(type, d, t2, predrilled, steel_kind, fitted, thread,
                                                               alpha_rad, fu, mat2, grade2, rho2, nullptr, 0, r);
            F = (1.0 - ratio) * thin + ratio * thick;
        }
    }
    if (r) {
        r->plate_class = cls;
        r->Fv_Rk = F;
        r->plate_ratio = ratio;
    }
    return F;
}

double Calc_Plate_Nail_Capacity(int type, int shear_planes, double d, double l, double axis_angle, double t2,
                                int predrilled, int steel_kind, double t_plate, double alpha2_rad, double fu,
                                int plate_mat, int mat2, int grade1, int grade2, double rho2,
                                EC5_Connection_Result *r)
{
    if (!(Connection_Diameter_Ok(d) && Connection_Length_Or_Zero_Ok(l) && Connection_Length_Ok(t2) && Connection_Length_Ok(t_plate) && Connection_fu_Ok(fu) && Connection_Density_Ok(rho2) && Connection_All_Finite({axis_angle, alpha2_rad})))
        return Refuse_Connector(r, 162);
    double ratio = 0.0;
    const int cls = Classify_Plate_Thickness(type, plate_mat, d, t_plate, &ratio);
    const double rr = cls == 2 ? 1.0 : ratio;
    const double My = Plate_My(type, d, steel_kind, 0, fu);
    const double k_plate = 1.0 - rr + 1.4 * rr;
    double eta = 1.0;
    Calc_Lateral_Capacity(type, 600.0, shear_planes, d, l, axis_angle, predrilled, steel_kind, 0, 0, t_plate, t2, 0.0,
                          rho2, 12, mat2, grade1, grade2, nullptr, nullptr, nullptr, nullptr, &eta, nullptr, nullptr);
    double fh = 0.0;
    const int code = Calc_Embedding_Strength_One(&fh, d, type, predrilled, alpha2_rad, t2, rho2, mat2, grade2, nullptr);
    double F = My > 0.0 && fh > 0.001 ? eta * k_plate * std::sqrt(2.0 * My * fh * d) : 0.0;
    if (!std::isfinite(F))
        F = 0.0;
    if (r) {
        r->plate_class = cls;
        r->fu_k_used = fu;
        r->My_k = My;
        r->eta = eta;
        r->k_plate = k_plate;
        r->fh2 = fh;
        r->Fv_Rk = F;
        r->plate_ratio = rr;
        r->t2_req = 9.0 * d * (1.0 - rr) + 10.0 * d * rr;
        if (!(fh > 0.001))
            r->code = code ? (code == 158 ? 159 : code) : 159;
    }
    return F;
}

double Calc_beta_c(unsigned mat) { return mat == 0 || mat == 1 ? 0.2 : 0.1; }
// EN 1995-1-1 (6.21)-(6.27). A slenderness, strength or modulus that is none gives a member of no
// buckling resistance: lambda_rel and k HUGE_VAL, k_c 0.
double Calc_lambda_rel(double lambda, double f, double E)
{
    if (!(std::isfinite(lambda) && lambda >= 0.0) || !Finite_Positive(f) || !Finite_Positive(E))
        return HUGE_VAL;
    const double v = lambda / 3.14159265359 * std::sqrt(f / E);
    return std::isfinite(v) ? v : HUGE_VAL;
}
double Calc_k_Buckling(double beta_c, double lr)
{
    if (!(std::isfinite(beta_c) && beta_c >= 0.0 && beta_c <= 1.0) || !(std::isfinite(lr) && lr >= 0.0))
        return HUGE_VAL;
    const double v = 0.5 * (1.0 + beta_c * (lr - 0.3) + lr * lr);
    return std::isfinite(v) ? v : HUGE_VAL;
}
double Calc_kc_from_k(double k, double lr)
{
    if (!Finite_Positive(k) || !(std::isfinite(lr) && lr >= 0.0) || k * k < lr * lr)
        return 0.0;
    const double v = std::min(1.0, 1.0 / (k + std::sqrt(k * k - lr * lr)));
    return std::isfinite(v) ? v : 0.0;
}
double Calc_Sqrt_Ratio(double a, double b)
{
    if (!Connection_All_Finite({a, b}) || !(std::fabs(b) > 1e-17))
        return 0.0;
    const double v = std::sqrt(a / b);
    return std::isfinite(v) ? v : 0.0;
}
double Calc_Scaled_Root(double a, double b, double c, double d)
{
    if (!Connection_All_Finite({a, b, c, d}))
        return std::numeric_limits<double>::quiet_NaN();
    const double v = a * std::sqrt(b * c) / d;
    return std::isfinite(v) ? v : std::numeric_limits<double>::quiet_NaN();
}
// A diameter or density that is none: a thickness no member reaches.
double Calc_Nail_Min_Thickness_Split(double d, double rho)
{
    if (!Connection_Diameter_Ok(d) || !Connection_Density_Ok(rho))
        return HUGE_VAL;
    return std::max(14.0 * d, (13.0 * d - 30.0) * rho / 200.0);
}
double Calc_Nail_Min_Thickness(double d, double rho)
{
    if (!Connection_Diameter_Ok(d) || !Connection_Density_Ok(rho))
        return HUGE_VAL;
    return std::max(7.0 * d, (13.0 * d - 30.0) * rho / 400.0);
}
