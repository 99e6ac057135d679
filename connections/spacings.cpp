// Minimum spacings and distances of dowel-type fasteners and connectors.
//
// Bolts and dowels with a national-annex record follow EN 1995-1-1 Tables 8.4 and 8.5 for the
// unloaded end: the bolt's (1 + 6 |sin a|) d, the dowel's max(a3,t |sin a|, 3 d), for
// 90 <= a <= 150 and 210 <= a <= 270 degrees (both ends included), 4 d and 3 d in between; a force
// outside 90 .. 270 degrees has its unloaded end at a + 180 degrees. The same bands close the
// LVL rules, so that the end distance does not drop from 7 d to 4 d at exactly 270 degrees.
// Angle bands are decided on the angle in degrees rounded to 1e-7, so that an angle given as
// 270 * pi / 180 lands on 270.

#include "connections/spacings.h"

#include "connections/geometry.h"
#include "nad/nadec5.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.14159265359;

struct Values {
    double a1 = 0, a2 = 0, a3t = 0, a3c = 0, a4t = 0, a4c = 0;
};

struct Angle {
    double deg;      // 0 .. 360, rounded
    double c, s;     // cosine and sine of the acute angle (both >= 0)
    double abs_cos;  // |cos alpha|
    double abs_sin;  // |sin alpha|
    double sin_a;    // sin alpha
};

Angle Make_Angle(double alpha)
{
    Angle a;
    a.deg = std::round(alpha * 180.0 / PI * 1e7) / 1e7;
    double x = alpha;
    while (x > 1.570796326795)
        x -= PI;
    while (x < 0.0)
        x += PI;
    x = std::asin(std::sin(x));
    a.c = std::cos(x);
    a.s = std::sin(x);
    a.abs_cos = std::fabs(std::cos(alpha));
    a.abs_sin = std::fabs(std::sin(alpha));
    a.sin_a = std::sin(alpha);
    return a;
}


bool Record() { return EC5_NAD_Parameters != nullptr; }
bool National() { return Record() && EC5_NAD_Parameters->national_annex != 0; }

bool Wood_Screw(int t) { return t >= 2 && t <= 10; }
bool Screw(int t) { return (t >= 2 && t <= 15) || t == 43 || t == 44; }
bool Special_Nail(int t) { return (t >= 16 && t <= 24) || (t >= 34 && t <= 42); }
bool Simpson(int t) { return t == 45 || t == 46; }
bool Panel(int m) { return (m >= 4 && m <= 11) || m == 18 || m == 19 || (m >= -13 && m <= -10); }
bool Plate(int m) { return m == 12 || m == 16; }

Values Nails(int mat, double rho, double d, bool predrilled, bool wide, const Angle &a)
{
    Values v;
    const bool record = Record();
    if (predrilled) {
        if (record) {
            v.a1 = (4.0 + a.abs_cos) * d;
            v.a2 = (3.0 + a.abs_sin) * d;
        } else {
            v.a1 = (3.0 + 2.0 * a.c) * d;
            v.a2 = 3.0 * d;
        }
        v.a3t = (7.0 + 5.0 * a.c) * d;
        v.a3c = 7.0 * d;
        v.a4t = (d >= 5.0 ? 3.0 + 4.0 * a.s : 3.0 + 2.0 * a.s) * d;
        v.a4c = 3.0 * d;
    } else if (rho <= 420.0) {
        v.a2 = 5.0 * d;
        v.a4c = 5.0 * d;
        if (d >= 5.0) {
            v.a1 = (5.0 + 7.0 * a.c) * d;
            v.a3t = (10.0 + 5.0 * a.c) * d;
            v.a3c = 10.0 * d;
            v.a4t = (5.0 + 5.0 * a.s) * d;
        } else {
            v.a1 = (5.0 + 5.0 * a.c) * d;
            v.a3t = (record ? 10.0 + 5.0 * a.c : 7.0 + 5.0 * a.c) * d;
            v.a3c = (record ? 10.0 : 7.0) * d;
            v.a4t = (5.0 + 2.0 * a.s) * d;
        }
        if (wide)
            v.a4t = v.a4c = 10.0 * d;
    } else {
        v.a1 = mat == 5 ? 10.0 * d : (7.0 + 8.0 * a.c) * d;
        v.a2 = 7.0 * d;
        v.a3t = (15.0 + 5.0 * a.c) * d;
        v.a3c = 15.0 * d;
        v.a4c = (National() && (mat == 4 || mat == 7)) ? 3.0 * d : 7.0 * d;
        v.a4t = (d >= 5.0 ? 7.0 + 5.0 * a.s : 7.0 + 2.0 * a.s) * d;
        if (wide)
            v.a4t = v.a4c = 14.0 * d;
    }
    return v;
}

Values Staples(int mat, double d, double theta, const Angle &a)
{
    Values v;
    const bool record = Record();
    const double sin_theta = std::sin(theta * PI / 180.0);
    if (theta < 30.0) {
        v.a1 = (15.0 + 5.0 * a.c) * d;
        v.a2 = (record ? 15.0 : 10.0) * d;
    } else {
        v.a1 = (10.0 + 5.0 * a.c) * d;
        v.a2 = record ? 15.0 * d : (5.0 + 10.0 * sin_theta) * d;
    }
    v.a3t = (15.0 + 5.0 * a.c) * d;
    v.a3c = 15.0 * d;
    v.a4t = record ? (15.0 + 5.0 * a.abs_sin) * d : (10.0 + 5.0 * a.s) * d;
    v.a4c = record ? 10.0 * d : (5.0 + 5.0 * sin_theta) * d;
    (void)mat;
    return v;
}

// The angle of the force seen from the unloaded end, in 90 .. 270 degrees: for a force at alpha
// outside 90 .. 270 degrees the unloaded end is the end at alpha + 180 (Tables 8.4 and 8.5 give
// a3,c for 90 <= alpha <= 270 only). So every value is the same for alpha, 360 - alpha and
// alpha + 180.
double Unloaded_End_Deg(const Angle &a)
{
    if (a.deg < 90.0)
        return a.deg + 180.0;
    if (a.deg > 270.0)
        return a.deg - 180.0;
    return a.deg;
}

// The bands of Tables 8.4 and 8.5 in which the unloaded end grows with |sin alpha|. Both ends of
// both bands lie inside, so that alpha and 360 - alpha agree also at exactly 150 and 210 degrees
// (the tables count 150 to the middle band and 210 to the last); the bolt's value is continuous
// there, the dowel's takes the larger side.
bool Unloaded_End_Band(double deg) { return (deg >= 90.0 && deg <= 150.0) || (deg >= 210.0 && deg <= 270.0); }

// Unloaded end of bolts with a record (EN 1995-1-1 Table 8.4).
double Bolt_a3c(double d, const Angle &a)
{
    return Unloaded_End_Band(Unloaded_End_Deg(a)) ? (1.0 + 6.0 * a.abs_sin) * d : 4.0 * d;
}

Values Bolts(double d, const Angle &a)
{
    Values v;
    if (Record()) {
        v.a1 = (4.0 + a.abs_cos) * d;
        v.a2 = 4.0 * d;
        v.a3t = std::max(7.0 * d, 80.0);
        v.a3c = Bolt_a3c(d, a);
        v.a4t = std::max((2.0 + 2.0 * a.s) * d, 3.0 * d);
        v.a4c = 3.0 * d;
    } else {
        v.a1 = std::max((3.0 + 2.0 * a.c) * d, 4.0 * d);
        v.a2 = 4.0 * d;
        v.a3t = std::max(7.0 * d, 80.0);
        v.a3c = 7.0 * d * a.s > 3.0 * d ? 7.0 * d * a.s : 4.0 * d;
        v.a4t = 3.0 * d;
        v.a4c = 3.0 * d;
    }
    return v;
}

Values Dowels(double d, const Angle &a)
{
    Values v;
    const bool record = Record();
    v.a1 = (3.0 + 2.0 * a.abs_cos) * d;
    v.a2 = 3.0 * d;
    v.a3t = std::max(7.0 * d, 80.0);
    v.a4t = record ? std::max((2.0 + 2.0 * a.s) * d, 3.0 * d) : 3.0 * d;
    v.a4c = 3.0 * d;
    if (!record) {
        v.a3c = std::max(7.0 * d * a.s, 3.0 * d);
    } else if (Unloaded_End_Band(Unloaded_End_Deg(a))) {
        v.a3c = std::max(std::max(7.0 * d, 80.0) * a.abs_sin, 3.0 * d);
    } else {
        // 150 .. 210 degrees: Table 8.5 gives 3 d; the German annex keeps max(3.5 d, 40 mm).
        v.a3c = National() ? std::max(3.5 * d, 40.0) : 3.0 * d;
    }
    return v;
}

// Kerto-S bands of the unloaded end: those of Tables 8.4 and 8.5, folded as there.
bool Kerto_Band(const Angle &a) { return Unloaded_End_Band(Unloaded_End_Deg(a)); }

Values Kerto_Nails(int mat, double d, const Angle &a)
{
    Values v;
    if (mat == 10) {
        v.a1 = (d >= 5.0 ? 5.0 + 7.0 * a.abs_cos : 5.0 + 5.0 * a.abs_cos) * d;
        v.a2 = 5.0 * d;
        v.a3t = (10.0 + 5.0 * a.c) * d;
        v.a3c = 10.0 * d;
        v.a4t = (d >= 5.0 ? 5.0 + 5.0 * a.s : 5.0 + 2.0 * a.s) * d;
        v.a4c = 5.0 * d;
    } else {
        v.a1 = (5.0 + 2.0 * a.abs_cos) * d;
        v.a2 = 5.0 * d;
        v.a3t = (4.0 + 3.0 * a.c) * d;
        v.a3c = 5.0 * d;
        v.a4t = (3.0 + 4.0 * a.s) * d;
        v.a4c = 3.0 * d;
    }
    return v;
}

Values Kerto_Bolts(int mat, double d, bool dowel, const Angle &a)
{
    Values v;
    v.a4t = std::max((2.0 + 2.0 * a.s) * d, 3.0 * d);
    v.a4c = 3.0 * d;
    if (mat == 10) {
        v.a1 = (4.0 + 3.0 * a.abs_cos) * d;
        v.a2 = 4.0 * d;
        v.a3t = std::max(7.0 * d, 105.0);
        if (dowel)
            v.a3c = Kerto_Band(a) ? std::max(7.0 * d, 105.0) * a.abs_sin : 4.0 * d;
        else
            v.a3c = Kerto_Band(a) ? (1.0 + 6.0 * a.abs_sin) * d : 4.0 * d;
    } else if (dowel) {
        v.a1 = (3.0 + a.abs_cos) * d;
        v.a2 = 3.0 * d;
        v.a3c = (3.0 + a.abs_sin) * d;
        v.a3t = std::max(4.0 * d, 60.0);
    } else {
        v.a1 = 4.0 * d;
        v.a2 = 4.0 * d;
        v.a3c = 4.0 * d;
        v.a3t = std::max(4.0 * d, 60.0);
    }
    return v;
}

Values Connectors(int type, double dc, double db, const Angle &a)
{
    const Values b = Bolts(db, a);
    const bool ring = type == 25 || type == 31 || type == 28 || type == 33;
    Values v;
    v.a1 = std::max(ring ? (1.2 + 0.8 * a.c) * dc : (1.2 + 0.3 * a.c) * dc, b.a1);
    v.a2 = std::max(1.2 * dc, 4.0 * db);
    // The loaded end: 2 d_c for rings, shear plates and C10, C11; toothed plates C1 to C9 keep
    // 1.5 d_c under the older rules and take EN 1995-1-1 Table 8.8's 2 d_c with a record.
    const double end_factor = ring || Record() ? 2.0 : 1.5;
    v.a3t = std::max(end_factor * dc, std::max(7.0 * db, 80.0));
    // The acute angle decides: 30 degrees or less to the grain keeps 1.2 d_c.
    const double acute_deg = std::asin(std::min(1.0, a.s)) * 180.0 / PI;
    const double c3 = acute_deg <= 30.0 ? 1.2 * dc : (ring ? (0.4 + 1.6 * a.s) * dc : (0.9 + 0.6 * a.s) * dc);
    v.a3c = std::max(c3, b.a3c);
    v.a4t = std::max((0.6 + 0.2 * a.s) * dc, b.a4t);
    v.a4c = std::max(0.6 * dc, 3.0 * db);
    return v;
}

void Store(const Values &v, double *a1, double *a2, double *a3t, double *a3c, double *a4t, double *a4c)
{
    if (a1) *a1 = v.a1;
    if (a2) *a2 = v.a2;
    if (a3t) *a3t = v.a3t;
    if (a3c) *a3c = v.a3c;
    if (a4t) *a4t = v.a4t;
    if (a4c) *a4c = v.a4c;
}

}  // namespace

int Calc_Min_Spacings(int type, int predrilled, int fitted, int douglas_fir, int wide_edge_distance, int mat,
                      double rho, double d, double d_b, double alpha, double theta, double *a1, double *a2,
                      double *a3t, double *a3c, double *a4t, double *a4c)
{
    const bool connector = (type >= 25 && type <= 28) || (type >= 31 && type <= 33);
    int bad = 0;
    if (!(std::isfinite(d) && d > 0.0))
        bad = 4;
    else if (!std::isfinite(rho) || rho < 0.0 || !std::isfinite(alpha) || alpha < -1e-9 ||
             alpha > 2.0 * PI + 1e-9 || (type == 1 && !std::isfinite(theta)) ||
             (connector && !(std::isfinite(d_b) && d_b > 0.0)))
        bad = CONNECTION_ERROR_INPUT;
    if (bad) {
        Values v;
        v.a1 = v.a2 = v.a3t = v.a3c = v.a4t = v.a4c = HUGE_VAL;
        Store(v, a1, a2, a3t, a3c, a4t, a4c);
        return bad;
    }
    const Angle a = Make_Angle(alpha);
    const bool record = Record();
    const bool kerto = mat == 10 || mat == 11;
    Values v;
    int code;
    const bool screw_as_bolt = Wood_Screw(type) && d > 6.01;
    if (screw_as_bolt)
        type = 30;  // designed as a bolt

    if (connector) {
        v = Connectors(type, d, d_b, a);
        if (type == 25 || type == 31) code = record ? 7 : 18;
        else if (type == 28 || type == 33) code = record ? 9 : 21;
        else code = record ? 8 : 20;
        Store(v, a1, a2, a3t, a3c, a4t, a4c);
        return code;
    }
    if (type == 30 || type == 29) {
        // A fitted bolt is spaced as a dowel; a screw designed as a bolt is spaced as one
        // (EN 1995-1-1 8.7.1(4): 8.5.1, Table 8.4), whatever `fitted` says.
        const bool dowel = type == 29 || (fitted && !screw_as_bolt);
        if (kerto) {
            v = Kerto_Bolts(mat, d, dowel, a);
            code = screw_as_bolt ? 0 : dowel ? (record ? 5 : 8) : (record ? 4 : 9);
        } else if (dowel) {
            v = Dowels(d, a);
            code = record ? 5 : 8;
        } else {
            v = Bolts(d, a);
            code = record ? 4 : 9;
        }
        Store(v, a1, a2, a3t, a3c, a4t, a4c);
        return code;
    }
    if (type == 1) {
        v = Staples(mat, d, theta, a);
        if (record && Panel(mat)) {
            v.a1 *= 0.85;
            v.a2 *= 0.85;
        }
        Store(v, a1, a2, a3t, a3c, a4t, a4c);
        return record ? 3 : 13;
    }

    // Nails and everything designed by the nail rules.
    // Wood screws of up to 6 mm go without predrilling in softwood (EN 1995-1-1 10.4.5) and then
    // take the spacings of nails driven so (8.7.1, Table 8.2), as their embedding does; the
    // older rules space every wood screw as predrilled.
    bool pre = predrilled != 0;
    if ((Wood_Screw(type) && !record) || (type >= 11 && type <= 15) || type == 43)
        pre = true;
    double dn = d;
    if (type == 46 && d > 4.1 && d < 5.1)
        dn = 4.0;
    // Approved screws above 6.01 mm keep the nail rules in LVL too.
    if (kerto && !(type >= 11 && type <= 15 && d > 6.01))
        v = Kerto_Nails(mat, dn, a);
    else
        v = Nails(mat, rho, dn, pre, wide_edge_distance != 0, a);

    if (type == 44 && d >= 8.0) {
        v.a3t = v.a3c = 15.0 * d;
    }
    if (type == 44 && douglas_fir) {
        v.a1 = static_cast<double>(static_cast<float>(v.a1) * 1.5f);
        v.a3t = static_cast<double>(static_cast<float>(v.a3t) * 1.5f);
        v.a3c = static_cast<double>(static_cast<float>(v.a3c) * 1.5f);
    }
    if (type == 13) {
        v.a3t = std::max(v.a3t, 15.0 * d);
        v.a3c = std::max(v.a3c, 15.0 * d);
    }
    const bool adjusted = type == 0 || Special_Nail(type) || Simpson(type) || (Screw(type) && d <= 6.0);
    if (record && adjusted) {
        if (Plate(mat) && (!Screw(type) || d <= 6.0)) {
            v.a1 *= 0.7;
            v.a2 *= 0.7;
        } else if (Panel(mat)) {
            v.a1 *= 0.85;
            v.a2 *= 0.85;
        }
    }
    if (!record && (type == 0 || Special_Nail(type)) && Plate(mat) && !predrilled)
        v.a1 = std::max(5.0 * dn, 0.5 * v.a1);
    Store(v, a1, a2, a3t, a3c, a4t, a4c);
    return record ? 2 : 10;
}
