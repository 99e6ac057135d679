// Axial capacity of one fastener after EN 1995-1-1 (with or without the German annex) and the
// screw approvals.

#include "connections/axial.h"

#include "connections/axial_params.h"
#include "connections/factors.h"
#include "connections/fastener_values.h"
#include "connections/input_ranges.h"
#include "connections/geometry.h"
#include "connections/messages.h"
#include "connections/penetration.h"
#include "materials/holzgueten.h"
#include "nad/nadec5.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.14159265359;
constexpr double QUARTER_PI = 0.7853981633975;

bool National() { return EC5_NAD_Parameters != nullptr && EC5_NAD_Parameters->national_annex != 0; }
bool EN_Rules() { return EC5_NAD_Parameters != nullptr && EC5_NAD_Parameters->national_annex == 0; }
bool Finite_Nonneg(double x) { return std::isfinite(x) && x >= 0.0; }

// A length across a member measured along the fastener axis; a fastener parallel to the member
// surface reaches without end.
double Along_Axis(double t, double sin_a) { return sin_a > 1e-9 ? t / sin_a : HUGE_VAL; }

bool Spax(int t) { return (t >= 11 && t <= 13) || t == 44; }
bool Assy(int t) { return t == 14 || t == 15 || t == 43; }

// What a kind-specific part hands to the common frame.
struct Axial_Parts {
    double F_w = 0.0, F_h = 0.0, f_ax = 0.0, f_head = 0.0, k_group = 1.0, l = 0.0;
    double F_ht = 0.0, h_out = 0.0;
    // The fastener's own tensile capacity where it can govern (0: none), and the timber's
    // capacity without it: each reaches its design value with its own partial factor.
    double F_t = 0.0, F_timber = 0.0;
    bool done = false;  // rejected: code stored, return 0
};


// Tensile capacity of approved screws [N].
double Spax_Ft(const EC5_Connection &c)
{
    const bool reduced = c.type == 44 ? c.steel_kind != 0 : c.steel_kind == 1;
    return reduced ? Get_Ftens_Spax_Reduced(c.d) : Get_Ftens_Spax(c.d);
}

double Assy_Ft(const EC5_Connection &c)
{
    if (c.steel_kind != 0)
        return Get_Ftens_Assy_Reduced(c.d);
    const bool full = c.type == 14 || c.type == 15 || (c.type == 43 && c.assy.thread == 2);
    return Get_Ftens_Assy(c.d, full ? 1 : 0);
}

// The head-side thread length of a user-defined screw (types 43 and 44); 0 for every other type.
double User_Screw_Head_Thread(const EC5_Connection &c)
{
    if (c.type == 43)
        return c.assy.lg_head;
    return c.type == 44 ? c.spax.lg_head : 0.0;
}

// Thread lengths of a user-defined screw: l acting in the point-side member, h on the head side.
void User_Thread(const EC5_Connection &c, double t_pen, double sin_a, double *l, double *h)
{
    const EC5_User_Screw &s = c.type == 43 ? c.assy : c.spax;
    const bool two_threads = c.type == 43 ? (s.thread == 1 || s.thread == 3) : s.thread == 1;
    const double lg_u = c.lg, lg_h = s.lg_head;
    if (!two_threads) {
        *l = std::min(lg_u, Along_Axis(t_pen, sin_a));
        *h = std::max(lg_u - *l, 0.0);
        return;
    }
    const double head_room = Along_Axis(c.t1, sin_a);
    const double in_head = std::min(lg_h, head_room);
    const double overflow = std::max(lg_h - head_room, 0.0);
    const double l_p = std::min(lg_u, Along_Axis(t_pen, sin_a));
    const double excess = std::max(lg_u - l_p, 0.0);
    *l = l_p + overflow;
    *h = in_head + excess;
}

void Reject(EC5_Connection_Result *r, int code, Axial_Parts *p)
{
    r->code = code;
    p->done = true;
}

// A note that the result carries beside its capacity: in the record's code and the note list.
void Note(EC5_Connection_Result *r, int code)
{
    r->code = code;
    Append_Connection_Note(0, code);
}

// Smooth nails, EN 1995-1-1 (8.24) to (8.26): withdrawal f_ax d t_pen against the head side
// f_ax d t + f_head d_h^2, t being the head-side member's thickness; below 12 d of penetration
// both times (t_pen / 4 d - 2) (8.3.2(7)). The EN set takes rho_k as it is; the German annex
// caps it at 500 kg/m3.
Axial_Parts Nail(const EC5_Connection &c, double t_pen, double rho1, double rho2, EC5_Connection_Result *r)
{
    Axial_Parts p;
    const double d = c.d;
    if (c.predrilled && National())
        return Reject(r, 148, &p), p;
    if (t_pen < 8.0 * d)
        return Reject(r, 149, &p), p;
    const double r2 = EN_Rules() ? rho2 : std::min(rho2, 500.0);
    p.f_ax = 20e-6 * r2 * r2;
    p.f_head = rho1 > 500.0 && !EN_Rules() ? 17.5 : 70e-6 * rho1 * rho1;
    if (c.fhead_reduced)
        p.f_head *= 0.6666666666666666;
    p.F_w = p.f_ax * d * t_pen;
    p.F_h = p.f_ax * d * c.t1 + p.f_head * c.dk * c.dk;
    if (t_pen < 12.0 * d) {
        const double k = t_pen / (4.0 * d) - 2.0;
        p.F_w *= k;
        p.F_h *= k;
    }
    p.l = t_pen;
    return p;
}

// Staples under the EN rules (8.4(1)): both legs are withdrawn as smooth nails, (8.24) to (8.26)
// with 8.3.2(7). The standard has no pull-through parameter for the crown, so the head side is
// its shank term 2 f_ax d t alone (t the head-side member), a lower bound of (8.24); note 166
// says so.
Axial_Parts EN_Staple(const EC5_Connection &c, double t_pen, double rho2, EC5_Connection_Result *r)
{
    Axial_Parts p;
    const double d = c.d;
    if (t_pen < 8.0 * d)
        return Reject(r, 149, &p), p;
    p.l = t_pen;
    p.f_ax = 20e-6 * rho2 * rho2;
    p.F_w = 2.0 * p.f_ax * d * t_pen;
    p.F_h = 2.0 * p.f_ax * d * c.t1;
    if (t_pen < 12.0 * d) {
        const double k = t_pen / (4.0 * d) - 2.0;
        p.F_w *= k;
        p.F_h *= k;
    }
    Note(r, AXIAL_NOTE_STAPLE_CROWN);
    return p;
}

Axial_Parts Staple(const EC5_Connection &c, double t_pen, double rho1, double rho2, EC5_Connection_Result *r)
{
    Axial_Parts p;
    const double d = c.d;
    if (EN_Rules())
        return EN_Staple(c, t_pen, rho2, r);
    const bool resin = c.resin_coated && c.eps1 > 29.9 && c.eps2 > 29.9;
    p.l = std::min({t_pen, c.lg, 20.0 * d});
    if (t_pen < 12.0 * d)
        return Reject(r, 151, &p), p;
    if (((c.mat1 == 6 || c.mat1 == 8 || c.mat1 == 10 || c.mat1 == 11) && c.t1 < 6.0) || (c.mat1 == 4 && c.t1 < 8.0)) {
        p.done = true;
        return p;
    }
    const bool small_angle = c.eps1 < 30.0 || c.eps2 < 30.0;
    if (resin) {
        p.f_ax = rho2 > 500.0 ? 10.0 : 40e-6 * rho2 * rho2;
        const double r1 = std::min(rho1, 500.0);
        p.f_head = 70e-6 * r1 * r1 * (c.fhead_reduced ? 0.6666666666666666 : 1.0);
        p.F_w = p.f_ax * d * p.l;
        if (p.l < 8.0 * d)
            p.F_w = std::max(p.F_w * (p.l / (2.0 * d) - 3.0), 0.0);
        p.F_h = p.f_head * c.dk * d;
        p.F_w *= 2.0;
        p.F_h *= 2.0;
        if (small_angle) {
            p.F_w *= 0.7;
            p.F_h *= 0.7;
        }
    } else {
        p.l = std::min(t_pen, 20.0 * d);
        p.f_ax = rho2 > 500.0 ? 5.0 : 20e-6 * rho2 * rho2;
        if (c.moisture > 20.0)
            p.f_ax *= 0.6666666666666666;
        p.f_head = rho1 > 500.0 ? 17.5 : 70e-6 * rho1 * rho1;
        if (c.fhead_reduced)
            p.f_head *= 0.6666666666666666;
        p.F_w = 2.0 * p.f_ax * d * p.l;
        p.F_h = 2.0 * p.f_head * c.dk * d;
        if (p.l < 12.0 * d) {
            const double k = p.l / (4.0 * d) - 2.0;
            p.F_w *= k;
            p.F_h *= k;
        }
        if (small_angle) {
            p.F_w *= 0.7;
            p.F_h *= 0.7;
        }
    }
    return p;
}

Axial_Parts Special_Nail(const EC5_Connection &c, double t_pen, double sin_a, double rho1, double rho2,
                         EC5_Connection_Result *r)
{
    Axial_Parts p;
    const double d = c.d, dk = c.dk;
    p.l = std::min({c.lg, Along_Axis(t_pen, sin_a), t_pen});
    if (t_pen < 6.0 * d)
        r->code = 150;
    p.f_ax = Calc_Fax_Nail(c.type, c.moisture, c.predrilled, c.predrilled_to_core, rho2);
    p.f_head = Calc_Fhead_Nail(c.type, c.fhead_reduced, rho1);
    const int m = c.mat1;
    bool head_400 = false;
    if (m == 4 || m == 6 || m == 7 || m == 10 || m == 11) {
        if (c.t1 <= 19.99) {
            if (c.t1 > 11.99)
                p.f_head = 8.0;
            else
                head_400 = true;
        } else if (c.type >= 34) {
            p.f_head = EN_Rules() ? 0.0 : (National() && c.fhead_reduced) ? 9.626666666666665 : 14.44;
        } else {
            p.f_head = Calc_Fhead_Nail(c.type, c.fhead_reduced, 380.0);
        }
    }
    if (head_400) {
        p.F_h = dk > 0.0 ? 400.0 : 0.0;
        p.f_head = dk > 0.0 ? 400.0 / (dk * dk) : 0.0;
    } else {
        p.F_h = p.f_head * dk * dk;
    }
    p.F_w = p.f_ax * d * p.l;
    if (p.l < 8.0 * d)
        p.F_w = std::max(p.F_w * (p.l / (2.0 * d) - 3.0), 0.0);
    return p;
}

// (8.38) to (8.40) of EN 1995-1-1 hold for 6 <= d <= 12 mm and 0.6 <= d1/d <= 0.75 (8.7.2(4)).
bool Screw_Withdrawal_Formula_Holds(double d, double d1)
{
    const double ratio = d1 / d;
    return Length_Reaches(d, 6.0) && Length_Reaches(12.0, d) && ratio >= 0.6 - 1e-6 && ratio <= 0.75 + 1e-6;
}

Axial_Parts Wood_Screw(const EC5_Connection &c, double t_pen, double fc90, double sin_a, double cos_a,
                       double rho1, double rho2, EC5_Connection_Result *r)
{
    Axial_Parts p;
    const double d = c.d;
    p.l = std::min(c.lg, Along_Axis(t_pen, sin_a));
    // The point-side thread, measured along the screw, is at least 6 d (8.7.2(3)).
    if (!Length_Reaches(p.l, 6.0 * d))
        return Reject(r, 152, &p), p;
    // (8.38) holds for an axis at 30 degrees or more to the grain (8.7.2(4)).
    if (sin_a < 0.5 - 1e-9) {
        Note(r, AXIAL_NOTE_SCREW_BELOW_30_DEGREES);
        p.done = true;
        return p;
    }
    // Outside its range the formula gives no value, and the record holds no declared f_ax,k.
    if (!Screw_Withdrawal_Formula_Holds(d, c.d1)) {
        Note(r, AXIAL_NOTE_SCREW_OUTSIDE_FORMULA);
        p.done = true;
        return p;
    }
    if (c.screw_axial_option)
        p.k_group = std::pow(static_cast<double>(c.n), 0.9) / c.n;
    const bool plate1 = Axial_Is_Plate(c.mat1);
    if (c.dw <= c.dk) {
        p.f_head = Calc_Fhead_Screw(c.type, c.mat1, rho1, c.t1, c.dk, d < c.dw);
        p.F_h = c.dk * c.dk * p.f_head;
        if (EN_Rules() && !plate1)
            Note(r, AXIAL_NOTE_NO_HEAD_VALUE);
    } else {
        const double D = plate1 ? std::min(12.0 * c.t1, 4.0 * d) : c.dw;
        p.F_h = 3.0 * fc90 * (D * D - (d + 1.0) * (d + 1.0)) * QUARTER_PI;
    }
    const double denom = sin_a * sin_a + 1.2 * cos_a * cos_a;
    if (std::fabs(denom) <= 1e-5) {
        p.done = true;
        return p;
    }
    p.f_ax = 0.52 * std::pow(d, -0.5) * std::pow(p.l, -0.1) * std::pow(rho2, 0.8);
    p.F_w = p.f_ax * d * p.l / denom * std::min(d / 8.0, 1.0);
    // (8.40c): never more than the screw's tensile capacity, without a declared f_tens,k the
    // core's, pi/4 d1^2 f_u,k.
    const double F_t = QUARTER_PI * c.d1 * c.d1 * Fastener_Steel_fu(c, c.d);
    const double governing = plate1 ? p.F_w : std::min(p.F_w, p.F_h);
    p.F_t = F_t;
    p.F_timber = governing;
    if (F_t < governing) {
        p.F_w = std::min(p.F_w, F_t);
        p.F_h = std::min(p.F_h, F_t);
    }
    return p;
}

Axial_Parts Simpson(const EC5_Connection &c, double t_pen, double fc90, double rho2)
{
    Axial_Parts p;
    const double d = c.d;
    p.l = std::min(c.lg, t_pen);
    if (c.type == 45) {
        const double a = p.l > 0.0 ? (1.5 * d / p.l + 1.0) * 6.125 * rho2 / 350.0 : 0.0;
        const double b = (10.92 - 0.0158 * d - 0.0968 * p.l) * (rho2 / 320.0) * (rho2 / 320.0);
        p.f_ax = std::min(a, b);
    } else {
        p.f_ax = d < 4.1 ? 13.8 : 15.0;
    }
    p.F_w = d * p.f_ax * p.l;
    if (Axial_Is_Plate(c.mat1)) {
        const double D = std::min(4.0 * d, 12.0 * c.t1);
        double limit;
        if (c.type == 45)
            limit = d < 3.2 ? 4500 : d < 3.8 ? 6500 : d < 4.1 ? 7500 : 17000;
        else
            limit = d < 4.1 ? 3500 : 4900;
        p.F_h = std::min(3.0 * fc90 * (D * D - (d + 1.0) * (d + 1.0)) * QUARTER_PI, limit);
    }
    return p;
}

// Bearing area of a bolt in tension (EN 1995-1-1 8.5.2(2), (3)): a washer bears on its annulus;
// a steel plate lying on the timber acts as a washer of diameter min(12 t, 4 d), t being the
// plate's own thickness. In single shear the timber is pressed between the washer on its outer
// face and the plate on the joint face, so the smaller ring governs; the outer plates of a
// double-shear joint bear on the middle member; a plate in the middle bears on no timber face in
// the direction of the tension, and the washers on the outer members carry the bolt alone.
double Bolt_Bearing_Area(const EC5_Connection &c)
{
    const double d = c.d;
    // A bolt without a washer (dw below the hole) has no bearing ring: its area is 0, never negative.
    const double washer = std::max(Washer_Annulus_Area(d, c.dw), 0.0);
    const bool plate1 = Axial_Is_Plate(c.mat1), plate2 = Axial_Is_Plate(c.mat2);
    if (!plate1 && !(plate2 && c.shear_planes == 1))
        return washer;
    const double ring = std::max(Plate_Washer_Area(d, plate1 ? c.t1 : c.t2), 0.0);
    return c.shear_planes == 1 ? std::min(ring, washer) : ring;
}

// The bolt of a toothed-plate connector as the plain bolt of its own diameter: the same washer,
// the same steel plate acting as a washer (8.5.2(3)), the same tensile capacity.
EC5_Connection Connector_Bolt(const EC5_Connection &c)
{
    EC5_Connection b = c;
    b.type = 30;
    b.d = c.d_bolt;
    return b;
}

Axial_Parts Bolt(const EC5_Connection &c, double fc90)
{
    Axial_Parts p;
    const double F_h = 3.0 * fc90 * Bolt_Bearing_Area(c);
    const double F_t = Calc_Ft_Bolt(c.d, Fastener_Steel_fu(c, c.d));
    p.F_t = F_t;
    p.F_timber = F_h;
    p.F_w = p.F_h = std::min(F_h, F_t);
    p.l = c.t2;
    return p;
}

// The approved screws: SPAX 11..13, 44 and ASSY 14, 15, 43.
Axial_Parts Approved(const EC5_Connection &c, double t_pen, double fc90, double sin_a, double cos_a, double rho1,
                     double rho2, EC5_Connection_Result *r)
{
    Axial_Parts p;
    const double d = c.d, t1 = c.t1, t2 = c.t2;
    const int m1 = c.mat1, m2 = c.mat2;
    const bool spax = Spax(c.type);
    const bool plate1 = Axial_Is_Plate(m1);
    if (spax) {
        if ((m2 == 6 && t2 < 6.0) || (m1 == 6 && t1 < 6.0))
            return Reject(r, 144, &p), p;
        if ((Axial_Is_Panel(m2) && t2 < 8.0) || (Axial_Is_Panel(m1) && t1 < 8.0))
            return Reject(r, 145, &p), p;
        if (!plate1 && t1 < 1.2 * d)
            return Reject(r, 146, &p), p;
        if (t2 < 1.2 * d)
            return Reject(r, 147, &p), p;
        auto solid = [](int m) { return (m >= 0 && m <= 3) || m == -10; };
        if (c.angle < 15.0 && (solid(m1) || solid(m2)))
            return Reject(r, 1014, &p), p;
        if (c.angle < 30.0 && !(solid(m1) || solid(m2)))
            return Reject(r, 1013, &p), p;
    } else {
        if ((m1 == 6 || m2 == 6) && (t1 < 6.0 || t2 < 6.0))
            return Reject(r, 142, &p), p;
        if ((Axial_Is_Panel(m1) || Axial_Is_Panel(m2)) && (t1 < 8.0 || t2 < 8.0))
            return Reject(r, 143, &p), p;
        if (!plate1 && t1 < 1.2 * d)
            return Reject(r, 146, &p), p;
        if (t2 < 1.2 * d)
            return Reject(r, 147, &p), p;
        if (c.angle < 30.0)
            return Reject(r, 1015, &p), p;
    }

    double h = 0.0;
    if (c.type == 43 || c.type == 44)
        User_Thread(c, t_pen, sin_a, &p.l, &h);
    else
        p.l = std::min(c.lg, Along_Axis(t_pen, sin_a));
    if (c.screw_axial_option)
        p.k_group = std::pow(static_cast<double>(c.n), 0.9) / c.n;
    const double D = std::min(std::max(c.dk, c.dw), 32.0);
    const bool washer = c.dw > 0.0;
    const double steel_bearing =
        3.0 * fc90 * (std::pow(std::min(12.0 * t1, 4.0 * d), 2) - (d + 1.0) * (d + 1.0)) * QUARTER_PI;
    double F_t;
    double F_head;

    if (spax) {
        const double k_alpha = sin_a * sin_a + 1.2 * cos_a * cos_a;
        if (std::fabs(k_alpha) <= 1e-5) {
            p.done = true;
            return p;
        }
        F_t = Spax_Ft(c);
        p.f_ax = c.type == 44 ? Get_Fax_Spax(d) : Calc_Fax_Screw(c.type, rho2, d);
        p.F_w = p.f_ax * d * p.l * std::pow(rho2 / 350.0, 0.8) / k_alpha;
        double rho_h = rho1;
        if (Axial_Is_Panel(m1) && rho1 >= 380.0)
            rho_h = 380.0;
        p.f_head = c.type == 44 ? Calc_Fhead_Spax(44, c.spax.head, D, c.d1, c.dw, t1, m1)
                                : Calc_Fhead_Screw(c.type, m1, rho_h, t1, D, washer ? 1 : 0);
        if (D > 0.0 && t1 / D >= 3.0)
            p.f_head *= 1.3;
        p.F_h = p.f_head * D * D * std::pow(rho_h / 350.0, 0.8);
        if (Axial_Is_Panel(m1) && t1 < 12.0)
            p.F_h = std::min(p.F_h, 400.0);
        if (c.type != 44 && D < 1.8 * c.d1)
            p.F_h = 0.0;
        if (c.type == 13) {
            h = std::max(c.lg - p.l, 0.0);
            const double f = EN_Rules() ? 0.0 : Get_Fax_Spax(d);
            p.F_ht = d * f * h * std::pow(rho1 / 350.0, 0.8) / k_alpha;
        } else if (c.type == 44) {
            p.F_ht = d * p.f_ax * h * std::pow(rho1 / 350.0, 0.8) / k_alpha;
        }
    } else {
        F_t = Assy_Ft(c);
        p.f_ax = Get_Fax_Assy(d);
        if (c.angle < 45.0)
            p.f_ax *= 0.3 + 0.7 * c.angle / 45.0;
        p.F_w = p.f_ax * d * p.l * std::pow(rho2 / 350.0, 0.8);
        double rho_h = rho1;
        if (m1 == 17 || m1 == 18)
            rho_h = std::min(rho1, 730.0);
        else if (m1 == 1 || m1 == 19 || m1 == 10 || m1 == 11)
            rho_h = std::min(rho1, 590.0);
        else if (Axial_Is_Panel(m1))
            rho_h = std::min(rho1, 380.0);
        p.f_head = Calc_Fhead_Assy(D, c.dw, c.d1, t1, m1);
        p.F_h = p.f_head * D * D * std::pow(rho_h / 350.0, 0.8);
        if (Axial_Is_Panel(m1) && t1 < 12.0)
            p.F_h = std::min(p.F_h, 400.0);
        if (c.dk < 1.8 * c.d1)
            p.F_h = 0.0;
        if (c.type == 43) {
            p.F_ht = p.f_ax * d * h * std::pow(rho1 / 350.0, 0.8);
        } else {
            h = std::max(t1 - (c.l - c.lg), 0.0);
            p.F_ht = p.f_ax * d * Along_Axis(h, sin_a) * std::pow(rho1 / 350.0, 0.8);
            if (h == 0.0)
                p.F_ht = 0.0;
        }
    }
    if (plate1)
        p.F_h = steel_bearing;
    F_head = std::max(p.F_ht, p.F_h);
    p.F_h = F_head;
    p.h_out = h;
    // The screw's tensile capacity limits the withdrawal.
    p.F_t = F_t;
    p.F_timber = plate1 ? p.F_w : std::min(p.F_w, F_head);
    p.F_w = std::min(p.F_w, F_t);
    return p;
}

double Sqrt_kmod(const EC5_Connection_Result *r, bool *ok)
{
    const double prod = r->kmod1 * r->kmod2;
    *ok = std::isfinite(prod) && prod >= 0.0;
    return *ok ? std::sqrt(prod) : 0.0;
}

// In double shear a fastener whose point passes the middle member ends in the third member.
bool Point_In_Third_Member(const EC5_Connection &c, double sin_a)
{
    return c.shear_planes == 2 && c.l * sin_a > c.t1 + c.t2 + 1e-6;
}

// Partial factor of the steel's tensile capacity (EN 1993-1-8 Table 2.1, gamma_M2).
constexpr double GAMMA_M2_STEEL = 1.25;

// F_ax,Rd: the smaller of the design values of the timber (k_mod, gamma_M of connections) and of
// the fastener's steel in tension (gamma_M2), each reached with its own partial factor; which
// of them has the smaller characteristic value decides nothing. tension_governs says that the
// steel's design value governs. False where k_mod or the partial factor is no usable number.
bool Axial_Design_Value(const Axial_Parts &p, double F, EC5_Connection_Result *r)
{
    bool ok;
    const double k = Sqrt_kmod(r, &ok);
    const double gamma = Get_GammaM_Connection();
    ok = ok && std::isfinite(gamma) && gamma > 0.0;
    const double timber_d = ok ? k * F / gamma : 0.0;
    r->tension_governs = 0;
    r->Fax_Rd = timber_d;
    if (p.F_t > 0.0 && F > 0.0) {
        // F is k_group min(F_timber, F_t); the timber's part is taken without the steel's limit.
        const double timber_k = p.k_group * std::max(p.F_timber, 0.0);
        const double steel_d = p.k_group * p.F_t / GAMMA_M2_STEEL;
        const double timber_only_d = ok ? k * timber_k / gamma : 0.0;
        r->Fax_Rd = std::min(timber_only_d, steel_d);
        r->tension_governs = steel_d < timber_only_d;
    }
    return ok;
}

}  // namespace

int Axial_Input_Code(const EC5_Connection &c, double t_pen, double fc90)
{
    if (!(std::isfinite(c.d) && c.d > 0.0))
        return 4;
    const bool diameters_ok = c.d <= CONNECTION_MAX_DIAMETER && std::isfinite(c.dk) &&
                              std::fabs(c.dk) <= CONNECTION_MAX_DIAMETER && std::isfinite(c.d1) &&
                              std::fabs(c.d1) <= CONNECTION_MAX_DIAMETER && std::isfinite(c.dw) &&
                              c.dw <= CONNECTION_MAX_DIAMETER;
    // f_u,k of the record is read where no steel grade is named.
    const bool fu_ok = std::isfinite(c.fu_k) && (c.steel_grade >= 0 || Connection_fu_Ok(c.fu_k));
    const bool bad = !diameters_ok || !fu_ok || !Connection_Length_Or_Zero_Ok(t_pen) || !Finite_Nonneg(fc90) ||
                     !Connection_Length_Ok(c.t1) || !Connection_Length_Ok(c.t2) || !std::isfinite(c.angle) ||
                     c.angle < 0.0 || c.angle > 360.0 || !Connection_Length_Or_Zero_Ok(c.l) ||
                     !Connection_Length_Or_Zero_Ok(c.lg) || !Connection_Moisture_Ok(c.moisture) ||
                     !std::isfinite(c.eps1) || !std::isfinite(c.eps2) || c.n < 1 ||
                     !std::isfinite(c.gamma_M1) || !std::isfinite(c.gamma_M2) ||
                     std::max(c.gamma_M1, c.gamma_M2) <= 0.0;
    if (bad || !Finite_Nonneg(User_Screw_Head_Thread(c)))
        return CONNECTION_ERROR_INPUT;
    if ((c.type >= 26 && c.type <= 28) || c.type == 32 || c.type == 33)
        if (!(std::isfinite(c.d_bolt) && c.d_bolt > 0.0))
            return 4;
    return 0;
}

double Calc_Axial_Capacity_EC5(EC5_Connection c, double t_pen, double fc90, EC5_Connection_Result *r)
{
    if (!r)
        return 0.0;
    if (const int code = Axial_Input_Code(c, t_pen, fc90)) {
        r->code = code;
        return 0.0;
    }
    double rho1 = 0.0, rho2 = 0.0;
    Mat_Rohdichte(c.mat1, c.grade1, c.t1, &rho1, c.user_values);
    Mat_Rohdichte(c.mat2, c.grade2, c.t2, &rho2, c.user_values);
    if (!Finite_Nonneg(rho1) || !Finite_Nonneg(rho2) || !Finite_Nonneg(r->rho2)) {
        r->code = CONNECTION_ERROR_INPUT;
        return 0.0;
    }
    const double a = c.angle * PI / 180.0;
    const double sin_a = std::sin(a), cos_a = std::cos(a);
    const bool in_third = Point_In_Third_Member(c, sin_a);
    const double rho_point = in_third ? rho1 : rho2;
    const double rho2_star = in_third ? rho1 : r->rho2;
    const int type = c.type;
    r->tension_governs = 0;

    Axial_Parts p;
    if (type == 0)
        p = Nail(c, t_pen, rho1, rho2_star, r);
    else if (type == 1)
        p = Staple(c, t_pen, rho1, rho2_star, r);
    else if (Axial_Is_Special_Nail(type))
        p = Special_Nail(c, t_pen, sin_a, rho1, rho2_star, r);
    else if (type >= 2 && type <= 10)
        p = Wood_Screw(c, t_pen, fc90, sin_a, cos_a, rho1, rho_point, r);
    else if (Spax(type) || Assy(type))
        p = Approved(c, t_pen, fc90, sin_a, cos_a, rho1, rho_point, r);
    else if (type == 45 || type == 46)
        p = Simpson(c, t_pen, fc90, rho2_star);
    else if (type == 30)
        p = Bolt(c, fc90);
    else if (type == 26 || type == 27 || type == 28 || type == 32 || type == 33)
        p = Bolt(Connector_Bolt(c), fc90);
    if (p.done)
        return 0.0;

    const bool plate1 = Axial_Is_Plate(c.mat1);
    double F = plate1 ? p.k_group * p.F_w : p.k_group * std::min(p.F_w, p.F_h);
    F = std::max(F, 0.0);
    if (type == 1 && c.moisture > 20.0 && !EN_Rules())
        r->code = 1009;

    r->rho1 = rho1;
    r->rho2 = rho2;
    r->lef = p.l;
    r->k_group = p.k_group;
    r->fax_used = p.f_ax;
    r->fhead_used = p.f_head;
    // No part of a capacity is negative: a part that the geometry does not give is 0.
    r->Fax_withdrawal = std::max(p.F_w, 0.0);
    r->Fax_head = std::max(plate1 ? p.F_w : p.F_h, 0.0);
    r->Fax_head_thread = std::max(p.F_ht, 0.0);
    r->lg_outside = p.h_out;
    r->Fax_Rk = r->Fax_Rk_copy = F;
    r->axial_factor = 1.0;
    if (type != 45 && type != 46) {
        if (type == 1 && c.resin_coated && National()) {
            const double r2 = std::min(rho2_star, 500.0);
            r->fax_k = c.predrilled ? 0.0 : 40e-6 * r2 * r2 * (c.predrilled_to_core ? 0.7 : 1.0);
        } else if (type == 0 || (type == 1 && EN_Rules())) {
            r->fax_k = p.f_ax;
        } else {
            r->fax_k = Calc_Fax_Nail(type, c.moisture, c.predrilled, c.predrilled_to_core, rho2_star);
        }
    }
    r->fhead_k = p.f_head;
    if (!Axial_Design_Value(p, F, r))
        r->code = CONNECTION_ERROR_INPUT;
    if (Spax(type) || Assy(type))
        Calc_Screw_Buckling(c, t_pen, r);
    return F;
}

void Calc_Screw_Buckling(EC5_Connection c, double t_pen, EC5_Connection_Result *r)
{
    if (!r || !(Spax(c.type) || Assy(c.type)) || Axial_Input_Code(c, t_pen, 0.0))
        return;
    const double d = c.d, d1 = c.d1;
    const double f_y = c.steel_kind == 0 ? 1000.0 : 500.0;
    const double gamma_M1 = 1.1;
    const double a = c.angle * PI / 180.0;
    const double sin_a = std::sin(a), cos_a = std::cos(a);
    const double l = std::min(c.lg, Along_Axis(t_pen, sin_a));
    double rho1 = 0.0, rho2 = 0.0;
    Mat_Rohdichte(c.mat1, c.grade1, c.t1, &rho1, c.user_values);
    Mat_Rohdichte(c.mat2, c.grade2, c.t2, &rho2, c.user_values);
    const bool spax = Spax(c.type);
    const double f_ax = spax ? Get_Fax_Spax(d) : Get_Fax_Assy(d);
    bool ok;
    const double k = Sqrt_kmod(r, &ok);
    const double f_ax_d = k * f_ax / Get_GammaM_Connection();
    const double density = std::pow(std::max(rho2, 0.0) / 350.0, 0.8);
    const double k_alpha = spax ? sin_a * sin_a + 1.2 * cos_a * cos_a : 1.0;
    const double R_k = d * f_ax * l * density / k_alpha;
    const double R_d = d * f_ax_d * l * density / k_alpha;
    const double N_pl_k = PI * d1 * d1 / 4.0 * f_y;
    const double N_pl_d = N_pl_k / gamma_M1;
    const double c_h = (0.19 + 0.012 * d) * std::max(rho1, 0.0) * (c.angle + 90.0) / 180.0;
    const double I_s = PI * std::pow(d1, 4) / 64.0;
    const double N_ki = std::sqrt(c_h * 210000.0 * I_s);
    double lambda = 0.0, kk = 0.0, kappa;
    if (N_ki > 0.0 && N_pl_k > 0.0) {
        lambda = std::sqrt(N_pl_k / N_ki);
        kk = 0.5 * (1.0 + 0.49 * (lambda - 0.2) + lambda * lambda);
        kappa = lambda > 0.2 ? 1.0 / (kk + std::sqrt(kk * kk - lambda * lambda)) : 1.0;
    } else {
        // No bedding (or no core): the screw cannot carry compression by buckling.
        kappa = 0.0;
    }
    r->kappa_c = kappa;
    r->lambda_k = lambda;
    r->k_buckling = kk;
    r->N_ki_k = N_ki;
    r->N_pl_k = N_pl_k;
    r->N_pl_d = N_pl_d;
    r->f_y = f_y;
    r->c_h = c_h;
    r->E_s = 210000.0;
    r->I_s = I_s;
    r->gamma_M1_steel = gamma_M1;
    r->N_b_k = kappa * N_pl_k;
    r->R_ax_k = R_k;
    r->N_b_d = kappa * N_pl_d;
    r->R_ax_d = R_d;
    r->f_ax_buckling = f_ax;
    r->f_ax_d_buckling = f_ax_d;
    r->N_min_k = std::min(r->N_b_k, R_k);
    r->N_min_d = std::min(r->N_b_d, R_d);
    r->buckling_governs_k = r->N_b_k <= R_k;
    r->buckling_governs_d = r->N_b_d <= R_d;
}
