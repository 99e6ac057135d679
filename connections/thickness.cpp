// Yield moment, required thicknesses and the thickness and penetration factor.

#include "connections/thickness.h"

#include "connections/embedding.h"
#include "connections/fastener_values.h"
#include "connections/input_ranges.h"
#include "connections/penetration.h"
#include "connections/tables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double RIGHT = 1.5707963267948966;  // 90 degrees
constexpr double INF = std::numeric_limits<double>::infinity();

bool Is_Assy(int type) { return type == 14 || type == 15 || type == 43; }
bool Is_Spax(int type) { return (type >= 11 && type <= 13) || type == 44; }
bool Is_Proprietary(int type) { return (type >= 11 && type <= 15) || type == 43 || type == 44; }
// Split rings, shear plates and toothed plates: the thickness of full capacity is a multiple of h_e.
bool Is_Connector(int type) { return (type >= 25 && type <= 28) || (type >= 31 && type <= 33); }
bool Is_Panel_or_LVL(int mat) { return (mat >= -13 && mat <= -10) || (mat >= 4 && mat <= 11) || mat == 18 || mat == 19; }

// sqrt(M_y / (f_h d)); a member without embedding strength can give no requirement that is met.
double Root(double my, double fh, double d)
{
    if (!(fh > 0.001) || !(d > 0.0))
        return INF;
    return std::sqrt(my / (fh * d));
}


struct Pair {
    double fh1, fh2;
};

Pair Embedding(int type, double d, int fitted, int predrilled, double a1, double a2, double t1, double t2,
               double rho1, double rho2, int mat1, int mat2, int g1, int g2, const double *u1, const double *u2)
{
    Pair p{0.0, 0.0};
    Calc_Embedding_Strength(&p.fh1, &p.fh2, type, Embedding_Diameter(type, d, fitted), predrilled, a1, a2, t1, t2, rho1,
                            rho2, mat1, mat2, g1, g2, u1, u2);
    return p;
}

double Beta(const Pair &p) { return p.fh1 > 0.001 ? p.fh2 / p.fh1 : INF; }

// Single member: its inputs passed for both members, its own value used.
double One_Member(int type, double d, int fitted, int predrilled, double alpha, double t, double rho, int mat,
                  int grade, const double *user)
{
    return Embedding(type, d, fitted, predrilled, alpha, alpha, t, t, rho, rho, mat, mat, grade, grade, user, user)
        .fh1;
}

enum class Member { ONE, TWO };

double Member_Routine(Member which, bool screw_60, int type, int predrilled, int reduced, double d, int fitted,
                      int thread, double a1, double a2, double x, double fu, double t1, double t2, double rho1,
                      double rho2, int mat1, int mat2, int g1, int g2, const double *u1, const double *u2)
{
    // A connector (x its h_e) by the thickness of its full capacity: 3 h_e, at least 24 mm under the
    // older rules only.
    if (Is_Connector(type))
        return Calc_Connector_Min_Side_Thickness(x);
    const double my = Required_Thickness_My(type, reduced, d, thread, fu, screw_60);
    const Pair p = Embedding(type, d, fitted, predrilled, a1, a2, t1, t2, rho1, rho2, mat1, mat2, g1, g2, u1, u2);
    const double beta = Beta(p);
    double t;
    if (which == Member::ONE)
        t = 1.15 * (2.0 * std::sqrt(beta / (1.0 + beta)) + 2.0) * Root(my, p.fh1, d);
    else
        t = Required_Thickness_Member_2(my, p.fh1, p.fh2, d);
    if (std::isnan(t))
        t = INF;
    if (Is_Panel_or_LVL(mat1) && Is_Proprietary(type))
        t = std::max(t, 1.2 * d);
    return t;
}

}  // namespace

double Required_Thickness_Member_2(double my, double fh1, double fh2, double d)
{
    // The member-1 rule seen from member 2: beta' = fh1/fh2 = 1/beta turns
    // 2 sqrt(beta'/(1 + beta')) into 2/sqrt(1 + beta).
    if (!(std::isfinite(my) && std::isfinite(fh1) && std::isfinite(fh2) && std::isfinite(d)))
        return INF;
    const double beta = Beta(Pair{fh1, fh2});
    const double t = 1.15 * (2.0 / std::sqrt(1.0 + beta) + 2.0) * Root(my, fh2, d);
    return std::isnan(t) ? INF : t;
}

double Required_Thickness_My(int type, int reduced_steel, double d, int thread, double fu, bool screw_60)
{
    if (Is_Assy(type))
        return reduced_steel ? Get_My_Assy_Reduced(d) : Get_My_Assy(d);
    if (Is_Spax(type))
        return reduced_steel ? Get_My_Spax_Reduced(d) : Get_My_Spax(d);
    if (type == 46)
        return d < 4.1 ? 3500.0 : 5000.0;
    if (type == 30)
        return Calc_My_Pin(thread ? Bolt_Thread_Diameter(d) : d, fu);
    if (type >= 2 && type <= 10 && screw_60)
        return 60.0 * std::pow(d, 2.6);
    return Calc_My_Pin(d, fu);
}

double Calc_Required_Thickness(int type, int predrilled, int reduced_steel, double d, int fitted, int thread,
                               double alpha1, double alpha2, double x, double fu, double t1, double t2, double rho1,
                               double rho2, int mat1, int mat2, int grade1, int grade2, const double *user1,
                               const double *user2)
{
    if (!(Connection_Diameter_Ok(d) && Connection_fu_Or_Zero_Ok(fu) && Connection_Length_Ok(t1) && Connection_Length_Ok(t2) && Connection_Density_Ok(rho1) && Connection_Density_Ok(rho2) && Connection_All_Finite({alpha1, alpha2, x})))
        return HUGE_VAL;
    return Member_Routine(Member::ONE, true, type, predrilled, reduced_steel, d, fitted, thread, alpha1, alpha2, x,
                          fu, t1, t2, rho1, rho2, mat1, mat2, grade1, grade2, user1, user2);
}

double Calc_Required_Thickness_1(double d, int type, int predrilled, int reduced_steel, int fitted, int thread,
                                 double alpha1, double alpha2, double x, double fu, double t1, double t2,
                                 double rho1, double rho2, int mat1, int mat2, int grade1, int grade2,
                                 const double *user1, const double *user2)
{
    if (!(Connection_Diameter_Ok(d) && Connection_fu_Or_Zero_Ok(fu) && Connection_Length_Ok(t1) && Connection_Length_Ok(t2) && Connection_Density_Ok(rho1) && Connection_Density_Ok(rho2) && Connection_All_Finite({alpha1, alpha2, x})))
        return HUGE_VAL;
    if (mat1 == 12 || mat1 == 16)
        return 0.1;
    return Member_Routine(Member::ONE, true, type, predrilled, reduced_steel, d, fitted, thread, alpha1, alpha2, x,
                          fu, t1, t2, rho1, rho2, mat1, mat2, grade1, grade2, user1, user2);
}

double Calc_Required_Thickness_2(double d, int type, int predrilled, int reduced_steel, int fitted, int thread,
                                 double alpha1, double alpha2, double x, double fu, double t1, double t2,
                                 double rho1, double rho2, int mat1, int mat2, int grade1, int grade2,
                                 const double *user1, const double *user2)
{
    if (!(Connection_Diameter_Ok(d) && Connection_fu_Or_Zero_Ok(fu) && Connection_Length_Ok(t1) && Connection_Length_Ok(t2) && Connection_Density_Ok(rho1) && Connection_Density_Ok(rho2) && Connection_All_Finite({alpha1, alpha2, x})))
        return HUGE_VAL;
    return Member_Routine(Member::TWO, false, type, predrilled, reduced_steel, d, fitted, thread, alpha1, alpha2, x,
                          fu, t1, t2, rho1, rho2, mat1, mat2, grade1, grade2, user1, user2);
}

double Calc_Required_Thickness_Middle(int planes, double d, double l, double angle, int type, int predrilled,
                                      int reduced_steel, int fitted, int thread, double alpha1, double alpha2,
                                      double x, double fu, double t1, double t2, double rho1, double rho2, int mat1,
                                      int mat2, int grade1, int grade2, const double *user1, const double *user2)
{
    if (!(Connection_Diameter_Ok(d) && Connection_Length_Or_Zero_Ok(l) && Connection_fu_Or_Zero_Ok(fu) && Connection_Length_Ok(t1) && Connection_Length_Ok(t2) && Connection_Density_Ok(rho1) && Connection_Density_Ok(rho2) && Connection_All_Finite({angle, alpha1, alpha2, x})))
        return HUGE_VAL;
    if (Is_Connector(type))
        return Calc_Connector_Min_Middle_Thickness(x);
    const double my = Required_Thickness_My(type, reduced_steel, d, thread, fu, false);
    const Pair p = Embedding(type, d, fitted, predrilled, alpha1, alpha2, t1, t2, rho1, rho2, mat1, mat2, grade1,
                             grade2, user1, user2);
    const double beta = Beta(p);
    // Single shear for every fastener; in double shear also a nail whose point ends in the middle
    // member (it acts in one shear plane only).
    bool single = planes == 1;
    if (!single && type == 0) {
        int c = Calc_Penetration(planes, d, l, angle, t1, t2, nullptr, nullptr);
        single = c == 1 || c == 2;
    }
    double t = single ? Required_Thickness_Member_2(my, p.fh1, p.fh2, d)
                      : 1.15 * (4.0 / std::sqrt(1.0 + beta)) * Root(my, p.fh2, d);
    return std::isnan(t) ? INF : t;
}

double Calc_Required_Thickness_Steel(int type, int predrilled, int reduced_steel, double d, int fitted, int thread,
                                     double alpha, double fu, double t, double rho, int mat, int grade1, int,
                                     const double *user1, const double *)
{
    if (!(Connection_Diameter_Ok(d) && Connection_fu_Or_Zero_Ok(fu) && Connection_Length_Ok(t) && Connection_Density_Ok(rho) && Connection_All_Finite({alpha})))
        return HUGE_VAL;
    const double my = Required_Thickness_My(type, reduced_steel, d, thread, fu, false);
    const double fh = One_Member(type, d, fitted, predrilled, alpha, t, rho, mat, grade1, user1);
    return 4.6 * Root(my, fh, d);
}

namespace {

double Plate_Routine(double factor, double d, int type, int predrilled, int reduced, int fitted, int thread,
                     double alpha, double x, double fu, double t, double rho, int mat, int grade, const double *user)
{
    if (Is_Connector(type))
        return Calc_Connector_Min_Middle_Thickness(x);
    const double my = Required_Thickness_My(type, reduced, d, thread, fu, false);
    const double fh = One_Member(type, d, fitted, predrilled, alpha, t, rho, mat, grade, user);
    return factor * Root(my, fh, d);
}

}  // namespace

double Calc_Required_Thickness_Thin_Plate(double d, int type, int predrilled, int reduced_steel, int fitted,
                                          int thread, double alpha, double x, double fu, double t, double rho,
                                          int mat, int grade, const double *user1, const double *)
{
    if (!(Connection_Diameter_Ok(d) && Connection_fu_Or_Zero_Ok(fu) && Connection_Length_Ok(t) && Connection_Density_Ok(rho) && Connection_All_Finite({alpha, x})))
        return HUGE_VAL;
    return Plate_Routine(3.2526911934581184, d, type, predrilled, reduced_steel, fitted, thread, alpha, x, fu, t, rho,
                         mat, grade, user1);
}

double Calc_Required_Thickness_Thick_Plate(double d, int type, int predrilled, int reduced_steel, int fitted,
                                           int thread, double alpha, double x, double fu, double t, double rho,
                                           int mat, int grade, const double *user1, const double *)
{
    if (!(Connection_Diameter_Ok(d) && Connection_fu_Or_Zero_Ok(fu) && Connection_Length_Ok(t) && Connection_Density_Ok(rho) && Connection_All_Finite({alpha, x})))
        return HUGE_VAL;
    return Plate_Routine(3.926345596729059, d, type, predrilled, reduced_steel, fitted, thread, alpha, x, fu, t, rho,
                         mat, grade, user1);
}

namespace {

// Minimum thickness of a panel member that holds a pin-type fastener fully; 0 for other members.
double Panel_Minimum(int type, double d, int mat, int grade)
{
    if (!(mat >= 4 && mat <= 8))
        return 0.0;
    if (Is_Proprietary(type))
        return 1.2 * d;
    switch (mat) {
    case 5: return 10.0 * d;
    case 6: return (grade == 0 || grade == 1 || grade == 2 || grade == 14 || grade == -999) ? 7.0 * d : 6.0 * d;
    case 8: return 6.0 * d;
    default: return 7.0 * d;
    }
}

}  // namespace

int Calc_Lateral_Capacity(int type, double fu, int planes, double d, double l, double angle, int predrilled,
                          int reduced_steel, int bolt_switch, int, double t1, double t2, double rho1, double rho2,
                          int mat1, int mat2, int grade1, int grade2, const double *user1, const double *user2,
                          double *penetration, int *anchored, double *eta, double *t1_req, double *t2_req)
{
    if ((type >= 25 && type <= 33) || type < 0 || type > 46)
        return 0;
    double p = 0.0, R, Q, S;
    int anch = 0, c;
    if (mat1 != 12 && mat1 != 16) {
        const double t1r = Calc_Required_Thickness(type, predrilled, reduced_steel, d, bolt_switch, 1, RIGHT, RIGHT, 0.0,
                                                   fu, t1, t2, rho1, rho2, mat1, mat2, grade1, grade2, user1, user2);
        c = Calc_Penetration(planes, d, l, angle, t1, t2, &p, &anch);
        Q = Calc_Required_Thickness_Middle(planes, d, l, angle, type, predrilled, reduced_steel, bolt_switch, 1, RIGHT,
                                           RIGHT, 0.0, fu, t1, t2, rho1, rho2, mat1, mat2, grade1, grade2, user1,
                                           user2);
        R = std::max(t1r, Panel_Minimum(type, d, mat1, grade1));
        // A panel holds a fastener by its own minimum thickness on whichever side of a single shear
        // plane it lies, so that the joint has one factor in either order.
        if (planes == 1)
            Q = std::max(Q, Panel_Minimum(type, d, mat2, grade2));
        if (mat1 == 9)
            R = 7.0 * d;
        S = R > t1 ? t1 / R : 1.0;
    } else {
        c = Calc_Penetration(planes, d, l, angle, t1, t2, &p, &anch);
        R = 0.1;
        S = 1.0;
        const bool nail = type == 0 || (type >= 16 && type <= 24) || (type >= 34 && type <= 42) || type == 45 ||
                          type == 46;
        if (!nail) {
            // The timber member beside the plate is member 2.
            Q = Calc_Required_Thickness_Steel(type, predrilled, reduced_steel, d, 1, bolt_switch, RIGHT, fu, t2, rho2,
                                              mat2, grade2, grade2, user2, user2);
        } else {
            const double Z = mat1 == 16 ? 1.4422495703074083 : 1.0;
            double X, Y;
            if (type >= 22 && type <= 24 && t1 >= 2.0 * Z) {
                X = 1.0, Y = 0.0;
            } else if (type == 45 || type == 46) {
                X = -1.0, Y = 2.0;
            } else if (t1 + 0.0005 >= Z * d) {
                X = 1.0, Y = 0.0;
            } else if (Z * d / 2.0 >= t1 - 0.0005) {
                X = 0.0, Y = 1.0;
            } else {
                X = 2.0 * t1 / (Z * d) - 1.0;
                Y = 1.0 - X;
            }
            Q = X * 10.0 * d + Y * 9.0 * d;
        }
    }
    double e;
    switch (c) {
    case 1:
    case 2:
        if (!Length_Reaches(p, 4.0 * d))
            e = 0.0;
        else
            e = Q > p ? std::min(S, p / Q) : std::min(S, 1.0);
        break;
    case 0:
        e = 0.0;
        break;
    case 3:
        // The point ends in the third member: the side members hold the fastener over the smaller
        // of their thickness and the penetration (EN 1995-1-1 8.3.1.1), also below 4 d, so that a
        // shorter penetration never gives a larger factor.
        e = Q > t2 ? t2 / Q : 1.0;
        if (R > p)
            S = std::min(S, p / R);
        e = std::min(e, S);
        // The penetration stays the point-side one, also below 4 d: the axial part and the rope
        // effect are taken over it, and a short point must not borrow the middle member's thickness.
        break;
    default:
        // The fastener passes every member it reaches: the members hold it over their whole
        // thickness, so a thin member reduces it as it does a fastener ending in it; a longer
        // fastener is never stronger than one ending at the far face.
        if (planes == 1)
            e = Length_Reaches(t2, 4.0 * d) ? std::min(S, Q > t2 ? t2 / Q : 1.0) : 0.0;
        else if (planes == 2)
            e = std::min(S, Q > t2 ? t2 / Q : 1.0);
        else
            e = 1.0;
        break;
    }
    if (penetration) *penetration = p;
    if (anchored) *anchored = anch;
    if (eta) *eta = e;
    if (t1_req) *t1_req = R;
    if (t2_req) *t2_req = Q;
    return c;
}
