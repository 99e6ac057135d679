// Lateral capacity by the simplified method.

#include "connections/simplified.h"

#include "connections/embedding.h"
#include "connections/factors.h"
#include "connections/fastener_values.h"
#include "connections/input_ranges.h"
#include "connections/thickness.h"
#include "nad/nadec5.h"

#include <algorithm>
#include <cmath>

namespace {

// Input outside what the formulas carry (input_ranges.h): capacity 0 and code 162 in the record.
double Refused(EC5_Connection_Result *r)
{
    if (r)
        r->code = 162;
    return 0.0;
}

struct Values {
    double fh1 = 0.0, fh2 = 0.0, My = 0.0, eta = 1.0;
    int code = 0;
    int pen_case = 0;
    bool ok = false;
    double R0() const { return std::sqrt(2.0 * My * fh1 * d); }
    double Kappa() const { const double b = fh2 / fh1; return std::sqrt(2.0 * b / (1.0 + b)); }
    double d = 0.0;
};

// Embedding strengths, yield moment and eta; ok when both embedding strengths exist.
Values Evaluate(int emb_type, int emb_predrilled, int eta_type, double My, int planes, double d, double l,
                double angle, double fu, int eta_predrilled, int reduced_steel, int spare, double t1, double t2,
                double rho1, double rho2, double a1, double a2, int mat1, int mat2, int g1, int g2,
                const double *u1, const double *u2)
{
    Values v;
    v.d = d;
    v.My = My;
    v.code = Calc_Embedding_Strength(&v.fh1, &v.fh2, emb_type, d, emb_predrilled, a1, a2, t1, t2, rho1, rho2, mat1,
                                     mat2, g1, g2, u1, u2);
    v.pen_case = Calc_Lateral_Capacity(eta_type, fu, planes, d, l, angle, eta_predrilled, reduced_steel, spare, 0, t1,
                                       t2, rho1, rho2, mat1, mat2, g1, g2, u1, u2, nullptr, nullptr, &v.eta, nullptr,
                                       nullptr);
    if (!std::isfinite(v.eta) || v.eta < 0.0)
        v.eta = 0.0;
    if (!(v.fh1 > 0.001))
        v.code = 158;
    else if (!(v.fh2 > 0.001))
        v.code = 159;
    else
        v.ok = std::isfinite(My) && My >= 0.0 && d > 0.0;
    return v;
}

double Clean(double F) { return std::isfinite(F) && F > 0.0 ? F : 0.0; }

void Write(EC5_Connection_Result *r, const Values &v, double fu)
{
    if (!r)
        return;
    r->eta = v.eta;
    r->fu_k_used = fu;
    r->My_k = v.My;
    r->fh1 = v.fh1;
    r->fh2 = v.fh2;
    if (v.code == 158 || v.code == 159)
        r->code = v.code;
}

double Panel_Factor(int mat, int grade)
{
    switch (mat) {
    case 4: case 7: return 0.8;
    case 5: return 1.1;
    case 6: return grade == 0 || grade == 1 || grade == 2 || grade == 14 || grade == -999 ? 0.9 : 0.8;
    case 8: return 0.7;
    default: return 0.0;
    }
}

// Yield moment of a staple leg: EN 1995-1-1 (8.29) 240 d^2.6 with an EC5 record, whatever f_u;
// the older rules' 0.3 f_u,k d^2.6 without.
double Staple_My(double d, double fu) { return EC5_NAD_Parameters ? Calc_My_Staple(d) : Calc_My_Pin(d, fu); }

}  // namespace

double Calc_Nail_Capacity(int planes, double d, double l, double fu, int predrilled, int spare, double t1, double t2,
                          double rho1, double rho2, double a1, double a2, int mat1, int mat2, int g1, int g2,
                          const double *u1, const double *u2, EC5_Connection_Result *r)
{
    if (!(Connection_Diameter_Ok(d) && Connection_Length_Or_Zero_Ok(l) && Connection_fu_Ok(fu) && Connection_Length_Ok(t1) && Connection_Length_Ok(t2) && Connection_Density_Ok(rho1) && Connection_Density_Ok(rho2) && Connection_All_Finite({a1, a2})))
        return Refused(r);
    const Values v = Evaluate(0, predrilled, 0, Calc_My_Pin(d, fu), planes, d, l, 90.0, fu, predrilled, 0, spare, t1,
                              t2, rho1, rho2, a1, a2, mat1, mat2, g1, g2, u1, u2);
    // sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h,1 d) = sqrt(2 M_y d * 2 f_h,1 f_h,2 / (f_h,1 + f_h,2)): the
    // members' embedding strengths enter alike, so the joint has one capacity whichever member is
    // entered first, and with equal strengths the factor is 1.
    const double F = v.ok ? Clean(v.eta * v.Kappa() * v.R0()) : 0.0;
    Write(r, v, fu);
    if (r) {
        r->Fv_Rk = F;
        if (v.ok) {
            r->beta = v.fh2 / v.fh1;
            r->code = v.pen_case == 4 ? 11 : v.pen_case == 0 ? 6 : v.code;
        }
    }
    return F;
}

double Calc_Nail_Capacity_Reduced(double d, double l, double fu, int predrilled, int spare, double t1, double t2,
                                  double rho1, double rho2, int mat1, int mat2, int g1, int g2,
                                  EC5_Connection_Result *r)
{
    if (!(Connection_Diameter_Ok(d) && Connection_Length_Or_Zero_Ok(l) && Connection_fu_Ok(fu) && Connection_Length_Ok(t1) && Connection_Length_Ok(t2) && Connection_Density_Ok(rho1) && Connection_Density_Ok(rho2)))
        return Refused(r);
    Values v = Evaluate(0, predrilled, 0, Calc_My_Pin(d, fu), 1, d, l, 90.0, fu, predrilled, 0, spare, t1, t2, rho1,
                        rho2, 0.0, 0.0, mat1, mat2, g1, g2, nullptr, nullptr);
    if (7.0 * d > t1)
        v.eta *= t1 / (7.0 * d);
    if (t1 <= 12.5 && d > 2.5)
        v.eta *= 2.5 / d;
    Write(r, v, fu);
    return v.ok ? Clean(0.7 * v.eta * v.R0()) : 0.0;
}

double Calc_Staple_Capacity_Reduced(double d, double l, double fu, int spare, double t1, double t2, double rho1,
                                    double rho2, int mat1, int mat2, int g1, int g2, EC5_Connection_Result *r)
{
    if (!(Connection_Diameter_Ok(d) && Connection_Length_Or_Zero_Ok(l) && Connection_fu_Ok(fu) && Connection_Length_Ok(t1) && Connection_Length_Ok(t2) && Connection_Density_Ok(rho1) && Connection_Density_Ok(rho2)))
        return Refused(r);
    Values v = Evaluate(0, 0, 1, Staple_My(d, fu), 1, d, l, 90.0, fu, 0, 0, spare, t1, t2, rho1, rho2, 0.0, 0.0,
                        mat1, mat2, g1, g2, nullptr, nullptr);
    if (7.0 * d > t1)
        v.eta *= t1 / (7.0 * d);
    Write(r, v, fu);
    return v.ok ? Clean(1.4 * v.eta * v.R0()) : 0.0;
}

double Calc_Panel_Fastener_Capacity(int planes, double d, double l, double fu, int predrilled, int reduced_steel,
                                    int spare, double t1, double t2, double rho1, double rho2, double a1, double a2,
                                    int mat1, int mat2, int g1, int g2, const double *u1, const double *u2,
                                    EC5_Connection_Result *r)
{
    if (!(Connection_Diameter_Ok(d) && Connection_Length_Or_Zero_Ok(l) && Connection_fu_Ok(fu) && Connection_Length_Ok(t1) && Connection_Length_Ok(t2) && Connection_Density_Ok(rho1) && Connection_Density_Ok(rho2) && Connection_All_Finite({a1, a2})))
        return Refused(r);
    const Values v = Evaluate(0, predrilled, 0, Calc_My_Pin(d, fu), planes, d, l, 90.0, fu, predrilled, reduced_steel,
                              spare, t1, t2, rho1, rho2, a1, a2, mat1, mat2, g1, g2, u1, u2);
    double k, fh;
    if (mat2 >= 4 && mat2 <= 8) {
        k = Panel_Factor(mat2, g2);
        fh = v.fh2;
    } else {
        k = Panel_Factor(mat1, g1);
        fh = v.fh1;
        if ((mat2 >= -13 && mat2 <= -10) || mat2 == 9 || mat2 == 10 || mat2 == 11 || mat2 == 18 || mat2 == 19)
            k = 0.0;
    }
    Write(r, v, fu);
    if (r)
        r->k_panel = k;
    return v.ok ? Clean(k * v.eta * std::sqrt(2.0 * v.My * fh * d)) : 0.0;
}

double Calc_Staple_Capacity(int planes, double d, double l, double fu, int spare, double t1, double t2, double rho1,
                            double rho2, int mat1, int mat2, int g1, int g2, const double *u1, const double *u2,
                            EC5_Connection_Result *r)
{
    if (!(Connection_Diameter_Ok(d) && Connection_Length_Or_Zero_Ok(l) && Connection_fu_Ok(fu) && Connection_Length_Ok(t1) && Connection_Length_Ok(t2) && Connection_Density_Ok(rho1) && Connection_Density_Ok(rho2)))
        return Refused(r);
    const Values v = Evaluate(0, 0, 1, Staple_My(d, fu), planes, d, l, 90.0, fu, 0, 0, spare, t1, t2, rho1, rho2,
                              0.0, 0.0, mat1, mat2, g1, g2, u1, u2);
    // Two legs, each the ductile mode sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h,1 d), in which both
    // members enter alike; a panel's factor applies on whichever side the panel lies (the smaller
    // one when both are panels), so the joint has one capacity in either order. The factor only
    // ever reduces that mode (gypsum board's 1.1 counts as 1): a staple never holds more than its
    // two legs in the ductile mode. Gypsum fibreboard has its own reduced rule and none here.
    const bool panel1 = mat1 >= 4 && mat1 <= 8, panel2 = mat2 >= 4 && mat2 <= 8;
    double k = 0.0;
    if (panel1 && panel2)
        k = std::min(Panel_Factor(mat1, g1), Panel_Factor(mat2, g2));
    else if (panel1 || panel2)
        k = panel1 ? Panel_Factor(mat1, g1) : Panel_Factor(mat2, g2);
    const bool ruled = mat1 != 9 && mat2 != 9;
    const double F = v.ok && ruled ? Clean((k > 0.0 ? std::min(k, 1.0) : 1.0) * 2.0 * v.eta * v.Kappa() * v.R0()) : 0.0;
    Write(r, v, fu);
    if (r)
        r->k_panel = k;
    return F;
}

namespace {

double Beta_Routine(int emb_type, double My, int planes, double d, double l, double angle, double fu, double fu_eta,
                    int predrilled, int reduced_steel, int spare, double t1, double t2, double rho1, double rho2,
                    double a1, double a2, int mat1, int mat2, int g1, int g2, const double *u1, const double *u2,
                    EC5_Connection_Result *r)
{
    const Values v = Evaluate(emb_type, predrilled, emb_type, My, planes, d, l, angle, fu_eta, predrilled,
                              reduced_steel, spare, t1, t2, rho1, rho2, a1, a2, mat1, mat2, g1, g2, u1, u2);
    const double F = v.ok ? Clean(v.eta * v.Kappa() * v.R0()) : 0.0;
    Write(r, v, fu);
    if (r) {
        r->Fv_Rk = F;
        if (v.ok)
            r->beta = v.fh2 / v.fh1;
    }
    return F;
}

}  // namespace

double Calc_Nail_Capacity_Beta(int planes, double d, double l, double fu, int predrilled, int reduced_steel, int spare,
                               double t1, double t2, double rho1, double rho2, int mat1, int mat2, int g1, int g2,
                               const double *u1, const double *u2, EC5_Connection_Result *r)
{
    if (!(Connection_Diameter_Ok(d) && Connection_Length_Or_Zero_Ok(l) && Connection_fu_Ok(fu) && Connection_Length_Ok(t1) && Connection_Length_Ok(t2) && Connection_Density_Ok(rho1) && Connection_Density_Ok(rho2)))
        return Refused(r);
    return Beta_Routine(0, Calc_My_Pin(d, fu), planes, d, l, 90.0, fu, fu, predrilled, reduced_steel, spare, t1, t2,
                        rho1, rho2, 0.0, 0.0, mat1, mat2, g1, g2, u1, u2, r);
}

double Calc_Wood_Screw_Capacity(int planes, double d, double l, double fu, int predrilled, int reduced_steel,
                                int spare, double t1, double t2, double rho1, double rho2, double a1, double a2,
                                int mat1, int mat2, int g1, int g2, const double *u1, const double *u2,
                                EC5_Connection_Result *r)
{
    if (!(Connection_Diameter_Ok(d) && Connection_Length_Or_Zero_Ok(l) && Connection_fu_Ok(fu) && Connection_Length_Ok(t1) && Connection_Length_Ok(t2) && Connection_Density_Ok(rho1) && Connection_Density_Ok(rho2) && Connection_All_Finite({a1, a2})))
        return Refused(r);
    return Beta_Routine(2, Calc_My_Wood_Screw(d, fu), planes, d, l, 90.0, fu, fu, predrilled, reduced_steel, spare,
                        t1, t2, rho1, rho2, a1, a2, mat1, mat2, g1, g2, u1, u2, r);
}

double Calc_Proprietary_Screw_Capacity(int planes, int type, double d, double l, double angle, int predrilled,
                                       int reduced_steel, int spare, double t1, double t2, double rho1, double rho2,
                                       double a1, double a2, int mat1, int mat2, int g1, int g2, const double *u1,
                                       const double *u2, EC5_Connection_Result *r)
{
    if (!(Connection_Diameter_Ok(d) && Connection_Length_Or_Zero_Ok(l) && Connection_Length_Ok(t1) && Connection_Length_Ok(t2) && Connection_Density_Ok(rho1) && Connection_Density_Ok(rho2) && Connection_All_Finite({angle, a1, a2})))
        return Refused(r);
    const bool listed = (type >= 11 && type <= 15) || type == 43 || type == 44;
    const double My = listed ? Required_Thickness_My(type, reduced_steel, d, 0, 400.0, false) : 0.0;
    return Beta_Routine(type, My, planes, d, l, angle, 400.0, 400.0, predrilled, reduced_steel, spare, t1, t2, rho1,
                        rho2, a1, a2, mat1, mat2, g1, g2, u1, u2, r);
}

double Calc_Dowel_Capacity(int planes, double d, int reduced_steel, int fitted, int thread, double t1, double t2,
                           double rho2, double rho1, int mat1, int mat2, int g1, int g2, double fu, double a1,
                           double a2, const double *u1, const double *u2, EC5_Connection_Result *r)
{
    if (!(Connection_Diameter_Ok(d) && Connection_Length_Ok(t1) && Connection_Length_Ok(t2) && Connection_Density_Ok(rho2) && Connection_Density_Ok(rho1) && Connection_fu_Ok(fu) && Connection_All_Finite({a1, a2})))
        return Refused(r);
    const bool plate1 = mat1 == 12 || mat1 == 16;
    const double t1_req = plate1 ? 0.1
                                 : Calc_Required_Thickness(29, 0, reduced_steel, d, fitted, thread, a1, a2, 0.0, fu,
                                                           t1, t2, rho1, rho2, mat1, mat2, g1, g2, u1, u2);
    const double My = thread ? Calc_My_Pin(Bolt_Thread_Diameter(d), fu) : Calc_My_Pin(d, fu);
    double t2_req;
    if (planes == 1) {
        double f1 = 0.0, f2 = 0.0;
        Calc_Embedding_Strength(&f1, &f2, 29, d, 0, a1, a2, t1, t2, rho1, rho2, mat1, mat2, g1, g2, u1, u2);
        t2_req = Required_Thickness_Member_2(My, f1, f2, d);
    } else {
        t2_req = Calc_Required_Thickness_Middle(planes, d, 0.0, 90.0, 29, 0, reduced_steel, fitted, thread, a1, a2, 0.0,
                                                fu, t1, t2, rho1, rho2, mat1, mat2, g1, g2, u1, u2);
    }
    Values v;
    v.d = d;
    v.My = My;
    v.code = Calc_Embedding_Strength(&v.fh1, &v.fh2, 29, Embedding_Diameter(30, d, fitted), 1, a1, a2, t1, t2,
                                     rho1, rho2, mat1, mat2, g1, g2, u1, u2);
    const int emb_code = v.code;
    v.eta = t1_req > t1 || t2_req > t2 ? std::min(t2 / t2_req, t1 / t1_req) : 1.0;
    if (!std::isfinite(v.eta) || v.eta < 0.0)
        v.eta = 0.0;
    if (!(v.fh1 > 0.001))
        v.code = 158;
    else if (!(v.fh2 > 0.001))
        v.code = 159;
    else
        v.ok = d > 0.0;
    const double F = v.ok ? Clean(v.eta * v.Kappa() * v.R0()) : 0.0;
    Write(r, v, fu);
    if (r) {
        r->Fv_Rk = F;
        r->code = v.ok ? emb_code : v.code;
        if (v.ok)
            r->beta = v.fh2 / v.fh1;
        if (std::isfinite(t1_req))
            r->t1_req = std::max(r->t1_req, t1_req);
        if (std::isfinite(t2_req))
            r->t2_req = std::max(r->t2_req, t2_req);
    }
    return F;
}

double Calc_Thin_Plate_Capacity(int type, int planes, int predrilled, double d, double t, int reduced_steel,
                                int fitted, int thread, double alpha, double fu, int mat, int grade, double rho,
                                EC5_Connection_Result *r)
{
    if (!(Connection_Diameter_Ok(d) && Connection_Length_Ok(t) && Connection_fu_Ok(fu) && Connection_Density_Ok(rho) && Connection_All_Finite({alpha})))
        return Refused(r);
    double My = 0.0;
    double t_req = 24.0;
    // A ring or toothed plate (25-28) stands here for its bolt of diameter d. Only the older rules
    // hold these connectors to 24 mm; under the EN rules the bolt needs its own thickness.
    if (!(type >= 25 && type <= 28 && !EC5_NAD_Parameters)) {
        My = Required_Thickness_My(type, reduced_steel, d, thread, fu, false);
        double fh_req = 0.0;
        Calc_Embedding_Strength_One(&fh_req, Embedding_Diameter(type, d, fitted), type, predrilled, alpha, t, rho, mat,
                                    grade, nullptr);
        const double root = fh_req > 0.0 ? std::sqrt(My / (fh_req * d)) : HUGE_VAL;
        t_req = (planes == 2 ? 3.2526911934581184 : 3.926345596729059) * root;
    } else {
        My = Calc_My_Pin(d, fu);
    }
    double k90;
    switch (mat) {
    case -10: case 0: case 2: case 3: k90 = 1.35 + 0.015 * d; break;
    case 1: case 17: k90 = 0.90 + 0.015 * d; break;
    case -13: case -12: case -11: case 10: case 11: case 13: case 18: case 19: k90 = 1.30 + 0.015 * d; break;
    default: k90 = 0.0; break;
    }
    if (Small_Dowel_Without_k90(type, d))
        k90 = 1.0;
    const double fh0 = 0.082 * (1.0 - 0.01 * d) * rho;
    const double s = std::sin(alpha), c = std::cos(alpha);
    const double den = k90 * s * s + c * c;
    const double fh = den > 1e-9 ? fh0 / den : 0.0;
    const double eta = t_req > t ? t / t_req : 1.0;
    if (r) {
        r->eta = eta;
        r->fu_k_used = fu;
        r->k90 = k90;
        r->fh0 = fh0;
        r->My_k = My;
        r->fh2 = fh;
        if (std::isfinite(t_req)) {
            r->t1_req = std::max(r->t1_req, t_req);
            r->t2_req = std::max(r->t2_req, t_req);
        }
        if (!(fh > 0.001))
            r->code = 158;
    }
    return fh > 0.001 ? Clean(eta * std::sqrt(2.0 * My * fh * d)) : 0.0;
}

double Get_GammaM_of_Mode(int mode, int method)
{
    if (method == 2)
        return 1.0;
    if (EC5_NAD_Parameters)
        return EC5_NAD_Parameters->gamma_M_connections;
    if (mode < 0)
        return -1.0;
    return Get_GammaM_by_Material(static_cast<unsigned>(mode));
}

double Gypsum_Board_Value(double x, int type)
{
    if (!std::isfinite(x))
        return 0.0;
    if (type != 5)
        return 800.0;
    if (x >= 1.0 && x <= 1.25)
        return 950.0;
    if (x > 1.25 && x <= 1.6)
        return 680.0;
    return 0.0;
}

bool Small_Dowel_Without_k90(int type, double d)
{
    if (d > 8.0)
        return false;
    if (!EC5_NAD_Parameters)
        return true;
    return type == 29 && EC5_NAD_Parameters->national_annex != 0;
}
