#include "sections/profile_table.h"

#include "sections/profil.h"
#include "sections/profil_closed.h"
#include "sections/profil_models.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace {

constexpr double pi = 3.14159265358979323846;

// The spandrel between two perpendicular faces and a fillet of radius r (square r x r minus the
// quarter disc): area, centroid distance from either face, second moment about its own centroid
// parallel to a face.
struct Spandrel {
    double a, c, i0;
    explicit Spandrel(double r)
    {
        a = (1.0 - pi / 4.0) * r * r;
        c = a > 0 ? r * (5.0 / 6.0 - pi / 4.0) / (1.0 - pi / 4.0) : 0.0;
        i0 = r * r * r * r * (1.0 - 5.0 * pi / 16.0) - a * c * c;
    }
};

std::string trim(const std::string &s)
{
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return std::string();
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool i_section(const Profile_Source &s, Profile_Section_Values &v)
{
    const double h = s.h, b = s.b, tw = s.tw, tf = s.tf, r = s.r1;
    if (!(h > 2 * tf + 2 * r && b > tw + 2 * r && tw > 0 && tf > 0 && r >= 0))
        return false;
    const Spandrel f(r);
    const double hw = h - 2 * tf;
    const double zf = h / 2 - tf - f.c;  // fillet centroids from the centre, vertically
    const double yf = tw / 2 + f.c;      // and horizontally
    v.A = 2 * b * tf + hw * tw + 4 * f.a;
    v.Iy = (b * h * h * h - (b - tw) * hw * hw * hw) / 12 + 4 * (f.i0 + f.a * zf * zf);
    v.Iz = (2 * tf * b * b * b + hw * tw * tw * tw) / 12 + 4 * (f.i0 + f.a * yf * yf);
    v.Wel_y = v.Iy / (h / 2);
    v.Wel_z = v.Iz / (b / 2);
    v.Wpl_y = b * tf * (h - tf) + tw * hw * hw / 4 + 4 * f.a * zf;
    v.Wpl_z = tf * b * b / 2 + hw * tw * tw / 4 + 4 * f.a * yf;
    // Torsion of rolled I sections with the web-flange fillets (the form of the section tables:
    // flanges, web and the two junction terms).
    const double alpha = r > 0 ? (tw / tf) * (0.145 + 0.1 * r / tf) : 0.0;
    const double D = r > 0 ? ((r + tw / 2) * (r + tw / 2) + (r + tf) * (r + tf) - r * r) / (2 * r + tf) : 0.0;
    v.It = 2.0 / 3.0 * (b - 0.63 * tf) * tf * tf * tf + 1.0 / 3.0 * hw * tw * tw * tw + 2 * alpha * D * D * D * D;
    v.Iw = v.Iz * (h - tf) * (h - tf) / 4;
    return true;
}

// Rectangle B x H with four outer corners rounded by R: area, I about the axis parallel to B,
// plastic modulus about it.
void rounded_rectangle(double B, double H, double R, double &A, double &I, double &Wpl)
{
    const Spandrel f(R);
    const double z = H / 2 - f.c;
    A = B * H - 4 * f.a;
    I = B * H * H * H / 12 - 4 * (f.i0 + f.a * z * z);
    Wpl = B * H * H / 4 - 4 * f.a * z;
}

}  // namespace

void Profile_Corner_Radii(const Profile_Source &s, double &outer, double &inner)
{
    const double t = s.tw;
    if (s.family == "RHSC") {
        // cold formed, EN 10219-2 Table A.1 (calculation values)
        const double f = t <= 6 ? 2.0 : (t <= 10 ? 2.5 : 3.0);
        outer = f * t;
        inner = (f - 1) * t;
    } else {
        outer = 1.5 * t;
        inner = 1.0 * t;
    }
}

namespace {

bool rhs(const Profile_Source &s, Profile_Section_Values &v)
{
    const double h = s.h, b = s.b, t = s.tw;
    double ro, ri;
    Profile_Corner_Radii(s, ro, ri);
    if (!(t > 0 && h > 2 * ro && b > 2 * ro))
        return false;
    double Ao, Iyo, Wyo, Ai, Iyi, Wyi, Iz_o, Iz_i, Wz_o, Wz_i, dummy;
    rounded_rectangle(b, h, ro, Ao, Iyo, Wyo);
    rounded_rectangle(b - 2 * t, h - 2 * t, ri, Ai, Iyi, Wyi);
    rounded_rectangle(h, b, ro, dummy, Iz_o, Wz_o);
    rounded_rectangle(h - 2 * t, b - 2 * t, ri, dummy, Iz_i, Wz_i);
    v.A = Ao - Ai;
    v.Iy = Iyo - Iyi;
    v.Iz = Iz_o - Iz_i;
    v.Wel_y = v.Iy / (h / 2);
    v.Wel_z = v.Iz / (b / 2);
    v.Wpl_y = Wyo - Wyi;
    v.Wpl_z = Wz_o - Wz_i;
    // Torsion constant of EN 10210-2, Annex A: mid-line perimeter and enclosed area with the
    // mean corner radius.
    const double rc = (ro + ri) / 2;
    const double p = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - pi);
    const double Ah = (b - t) * (h - t) - rc * rc * (4 - pi);
    const double K = 2 * Ah * t / p;
    v.It = t * t * t * p / 3 + 2 * K * Ah;
    v.Iw = 0;
    return true;
}

bool chs(const Profile_Source &s, Profile_Section_Values &v)
{
    const double D = s.h, t = s.tw, d = D - 2 * t;
    if (!(t > 0 && d > 0))
        return false;
    v.A = pi * (D * D - d * d) / 4;
    v.Iy = v.Iz = pi * (D * D * D * D - d * d * d * d) / 64;
    v.Wel_y = v.Wel_z = v.Iy / (D / 2);
    v.Wpl_y = v.Wpl_z = (D * D * D - d * d * d) / 6;
    v.It = 2 * v.Iy;
    v.Iw = 0;
    return true;
}

// Solid round bar of diameter d: pi d^2 / 4, pi d^4 / 64, pi d^3 / 32, W_pl = d^3 / 6, I_t = pi d^4 / 32.
bool round_bar(const Profile_Source &s, Profile_Section_Values &v)
{
    const double d = s.h;
    if (!(d > 0))
        return false;
    v.A = pi * d * d / 4;
    v.Iy = v.Iz = pi * d * d * d * d / 64;
    v.Wel_y = v.Wel_z = v.Iy / (d / 2);
    v.Wpl_y = v.Wpl_z = d * d * d / 6;
    v.It = 2 * v.Iy;
    v.Iw = 0;
    return true;
}

// ---- rolled sections with sloped flanges, channels, angles and flats: the exact outline ----------
//
// The outline is a polygon of the section's faces in the frame of its section model (y across the
// width from 0 to b, z along the depth from 0 to h), whose corners are rounded by tangent circular
// arcs (root radii fill a re-entrant corner, toe radii cut a convex one). Its values follow from
// Green's theorem over the boundary; the arcs are walked in steps of at most a quarter degree, so
// that the values are exact to far below the tables' rounding.

struct Corner {
    double y, z, r;
};

struct Outline_Values {
    double A = 0, yc = 0, zc = 0;
    double Iyy = 0, Izz = 0, Iyz = 0;  // centroidal: integral of z^2, y^2, y z
    double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
};

// The polygon with every corner rounded; false when a radius does not fit between its neighbours.
bool round_corners(const std::vector<Corner> &c, std::vector<std::pair<double, double>> &out)
{
    const size_t n = c.size();
    out.clear();
    for (size_t i = 0; i < n; ++i) {
        const Corner &P = c[i], &A = c[(i + n - 1) % n], &B = c[(i + 1) % n];
        if (P.r <= 0) {
            out.emplace_back(P.y, P.z);
            continue;
        }
        double uy = A.y - P.y, uz = A.z - P.z, vy = B.y - P.y, vz = B.z - P.z;
        const double lu = std::hypot(uy, uz), lv = std::hypot(vy, vz);
        if (lu <= 0 || lv <= 0)
            return false;
        uy /= lu, uz /= lu, vy /= lv, vz /= lv;
        const double alpha = std::acos(std::max(-1.0, std::min(1.0, uy * vy + uz * vz)));
        if (!(alpha > 1e-9 && alpha < pi - 1e-9))
            return false;
        const double d = P.r / std::tan(alpha / 2);
        if (d > lu + 1e-12 || d > lv + 1e-12)
            return false;
        double wy = uy + vy, wz = uz + vz;
        const double lw = std::hypot(wy, wz);
        wy /= lw, wz /= lw;
        const double cy = P.y + P.r / std::sin(alpha / 2) * wy, cz = P.z + P.r / std::sin(alpha / 2) * wz;
        const double t1y = P.y + d * uy, t1z = P.z + d * uz, t2y = P.y + d * vy, t2z = P.z + d * vz;
        const double a1 = std::atan2(t1z - cz, t1y - cy);
        double sweep = std::atan2(t2z - cz, t2y - cy) - a1;
        while (sweep > pi)
            sweep -= 2 * pi;
        while (sweep <= -pi)
            sweep += 2 * pi;
        const int steps = std::max(4, (int)std::ceil(std::fabs(sweep) / (pi / 720)));
        for (int k = 0; k <= steps; ++k) {
            const double a = a1 + sweep * k / steps;
            out.emplace_back(cy + P.r * std::cos(a), cz + P.r * std::sin(a));
        }
    }
    return true;
}

Outline_Values integrate(const std::vector<std::pair<double, double>> &p)
{
    Outline_Values v;
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
    v.y_min = v.z_min = 1e300;
    v.y_max = v.z_max = -1e300;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const double y0 = p[i].first, z0 = p[i].second, y1 = p[(i + 1) % n].first, z1 = p[(i + 1) % n].second;
        const double c = y0 * z1 - y1 * z0;
        A += c / 2;
        Sz += (y0 + y1) * c / 6;
        Sy += (z0 + z1) * c / 6;
        Izz += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12;
        Iyy += (z0 * z0 + z0 * z1 + z1 * z1) * c / 12;
        Iyz += (y0 * z1 + 2 * y0 * z0 + 2 * y1 * z1 + y1 * z0) * c / 24;
        v.y_min = std::min(v.y_min, y0), v.y_max = std::max(v.y_max, y0);
        v.z_min = std::min(v.z_min, z0), v.z_max = std::max(v.z_max, z0);
    }
    if (A < 0)  // clockwise: every integral changes sign
        A = -A, Sy = -Sy, Sz = -Sz, Iyy = -Iyy, Izz = -Izz, Iyz = -Iyz;
    v.A = A;
    v.yc = Sz / A;
    v.zc = Sy / A;
    v.Iyy = Iyy - A * v.zc * v.zc;
    v.Izz = Izz - A * v.yc * v.yc;
    v.Iyz = Iyz - A * v.yc * v.zc;
    return v;
}

// The area of the part of outline p where coord <= cut (Sutherland-Hodgman against that half
// plane), summed edge by edge as the clipped outline's corners arrive: the same terms in the same
// order as integrate() over the clipped outline, so the same number, without building it. The
// bisection below takes it some fifty times for every section of a table it checks.
double clipped_area(const std::vector<std::pair<double, double>> &p, bool about_z, double cut)
{
    auto coord = [&](const std::pair<double, double> &q) { return about_z ? q.first : q.second; };
    std::pair<double, double> first, last;
    size_t corners = 0;
    double A = 0;
    auto take = [&](double y, double z) {
        if (corners++ == 0)
            first = {y, z};
        else
            A += (last.first * z - y * last.second) / 2;
        last = {y, z};
    };
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const auto &P = p[i], &Q = p[(i + 1) % n];
        const bool pin = coord(P) <= cut, qin = coord(Q) <= cut;
        if (pin)
            take(P.first, P.second);
        if (pin != qin) {
            const double t = (cut - coord(P)) / (coord(Q) - coord(P));
            take(P.first + t * (Q.first - P.first), P.second + t * (Q.second - P.second));
        }
    }
    if (corners < 3)
        return 0;
    A += (last.first * first.second - first.first * last.second) / 2;
    return A < 0 ? -A : A;
}

// Plastic modulus for bending about the axis z = const (across = false) or y = const (true): the
// equal-area axis found by bisection, the first moments of both halves about it.
double plastic_modulus(const std::vector<std::pair<double, double>> &p, bool about_z)
{
    auto coord = [&](const std::pair<double, double> &q) { return about_z ? q.first : q.second; };
    const Outline_Values all = integrate(p);
    double lo = about_z ? all.y_min : all.z_min, hi = about_z ? all.y_max : all.z_max;
    for (int i = 0; i < 200 && hi - lo > 1e-12 * (1 + std::fabs(hi)); ++i) {
        const double mid = (lo + hi) / 2;
        (clipped_area(p, about_z, mid) < all.A / 2 ? lo : hi) = mid;
    }
    const double cut = (lo + hi) / 2;
    // the part below the cut, clipped (Sutherland-Hodgman), and its first moment about the cut
    std::vector<std::pair<double, double>> q;
    q.reserve(p.size() + 2);
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const auto &P = p[i], &Q = p[(i + 1) % n];
        const bool pin = coord(P) <= cut, qin = coord(Q) <= cut;
        if (pin)
            q.push_back(P);
        if (pin != qin) {
            const double t = (cut - coord(P)) / (coord(Q) - coord(P));
            q.emplace_back(P.first + t * (Q.first - P.first), P.second + t * (Q.second - P.second));
        }
    }
    double below = 0;
    if (q.size() >= 3) {
        const Outline_Values v = integrate(q);
        below = v.A * std::fabs(cut - (about_z ? v.yc : v.zc));
    }
    // the part above: the whole first moment about the cut less the part below, taken by sign
    const double total = all.A * ((about_z ? all.yc : all.zc) - cut);  // integral of (coord - cut)
    const double above = total + below;  // below contributes -below to the signed integral
    return below + above;
}

// Thickness of a sloped flange at distance x from its tip: t_f at c, slope s (tan).
double flange_t(double tf, double s, double c, double x) { return tf + s * (x - c); }

bool outline_section(const Profile_Source &src, int shape, double slope, double c,
                     std::vector<std::pair<double, double>> &poly)
{
    const double h = src.h, b = src.b, tw = src.tw, tf = src.tf, r1 = src.r1, r2 = src.r2;
    // never a section from dimensions that are not positive (nor a mirrored one)
    if (!(h > 0 && b > 0 && r1 >= 0 && r2 >= 0 && src.r3 >= 0) || (shape != 'F' && !(tw > 0 && tf > 0)))
        return false;
    if (shape == 'D') {
        const double xw = (b - tw) / 2, tt = flange_t(tf, slope, c, 0), tr = flange_t(tf, slope, c, xw);
        if (!(tt > 0 && h > 2 * tr && b > tw))
            return false;
        const std::vector<Corner> k = {{0, 0, 0}, {b, 0, 0}, {b, tt, r2}, {b / 2 + tw / 2, tr, r1}, {b / 2 + tw / 2, h - tr, r1},
             {b, h - tt, r2}, {b, h, 0}, {0, h, 0}, {0, h - tt, r2}, {b / 2 - tw / 2, h - tr, r1},
             {b / 2 - tw / 2, tr, r1}, {0, tt, r2}};
        return round_corners(k, poly);
    } else if (shape == 'U') {
        const double xw = b - tw, tt = flange_t(tf, slope, c, 0), tr = flange_t(tf, slope, c, xw);
        if (!(tt > 0 && h > 2 * tr && b > tw))
            return false;
        const std::vector<Corner> k = {{0, 0, 0}, {b, 0, 0}, {b, h, 0}, {0, h, 0}, {0, h - tt, r2}, {b - tw, h - tr, r1},
             {b - tw, tr, r1}, {0, tt, r2}};
        return round_corners(k, poly);
    } else if (shape == 'L') {
        const double t = tw;
        if (!(h > t && b > t))
            return false;
        const std::vector<Corner> k = {{b - t, 0, r2}, {b, 0, 0}, {b, h, 0}, {0, h, 0}, {0, h - t, r2}, {b - t, h - t, r1}};
        return round_corners(k, poly);
    } else if (shape == 'T') {
        // flange back at z = 0, the stem down to z = h; the flange's inner faces sloped by
        // `slope` with t_f at c from the tip, the stem's faces each by the web slope with t_w at h/2
        const double sw = Profile_Family_Web_Slope(src.family) / 100, zs = h / 2;
        const double tt = flange_t(tf, slope, c, 0);
        // where a flange face meets a stem face: z = t_f + s_f (x - c) with x = b/2 - w(z)/2 the
        // distance from the tip and w(z) = t_w + 2 s_w (z_s - z) the stem's thickness
        const double zr = (tf + slope * (b / 2 - tw / 2 - sw * zs - c)) / (1 - slope * sw);
        const double wr = tw + 2 * sw * (zs - zr), wt = tw + 2 * sw * (zs - h);
        if (!(tt > 0 && wt > 0 && zr > 0 && h > zr && b > wr))
            return false;
        const std::vector<Corner> k = {{0, 0, 0}, {b, 0, 0}, {b, tt, r2}, {b / 2 + wr / 2, zr, r1},
             {b / 2 + wt / 2, h, src.r3}, {b / 2 - wt / 2, h, src.r3}, {b / 2 - wr / 2, zr, r1}, {0, tt, r2}};
        return round_corners(k, poly);
    } else if (shape == 'Z') {
        // b is the width of one flange over the web's outer face; the lower flange runs to the
        // right, the upper one to the left, as in the section model
        const double B = 2 * b - tw;
        if (!(b > tw && h > 2 * tf))
            return false;
        const std::vector<Corner> k = {{b - tw, 0, 0}, {B, 0, 0}, {B, tf, r2}, {b, tf, r1}, {b, h, 0}, {0, h, 0},
             {0, h - tf, r2}, {b - tw, h - tf, r1}};
        return round_corners(k, poly);
    } else if (shape == 'F') {
        const std::vector<Corner> k = {{0, 0, 0}, {b, 0, 0}, {b, h, 0}, {0, h, 0}};
        return round_corners(k, poly);
    } else {
        return false;
    }
    return false;
}

// Values of a section from its outline; torsion and warping by the forms of rolled sections.
bool outline_values(const Profile_Source &src, int shape, double slope, double c, Profile_Section_Values &v,
                    Outline_Values &o, std::vector<std::pair<double, double>> &poly)
{
    if (!outline_section(src, shape, slope, c, poly))
        return false;
    o = integrate(poly);
    if (!(o.A > 0))
        return false;
    const double h = src.h, b = src.b, tw = src.tw, tf = src.tf;
    v.A = o.A;
    v.Iy = o.Iyy;
    v.Iz = o.Izz;
    v.Wel_y = v.Iy / std::max(o.z_max - o.zc, o.zc - o.z_min);
    v.Wel_z = v.Iz / std::max(o.y_max - o.yc, o.yc - o.y_min);
    // plastic moduli about the axes parallel to y and z through the equal-area line (for an angle
    // the legs' directions, as the section analysis takes them)
    if (shape != 'Z') {
        v.Wpl_y = plastic_modulus(poly, false);
        v.Wpl_z = plastic_modulus(poly, true);
    }
    switch (shape) {
    case 'D': {
        // rolled I with sloped flanges: each flange outstand is a wedge from the tip thickness to
        // the thickness at the web face, integrated exactly (int t^3 / 3 over its length, less
        // 0.105 t^4 at the free tip), the flange part over the web at the web-face thickness, the
        // clear web, and the web-flange junction term of rolled sections (alpha D^4) taken with
        // the flange thickness where the fillet meets it. Taking the mean thickness instead
        // undervalues I_t by about 9 %, since t^3 grows faster than t along the taper.
        const double r = src.r1, L = (b - tw) / 2;
        const double t_tip = tf - slope * c, t_web = tf + slope * (L - c);
        const double wedge = L * (t_tip + t_web) * (t_tip * t_tip + t_web * t_web) / 12;
        const double hw = h - 2 * t_web;
        if (!(t_tip > 0 && hw > 0))
            return false;
        const double a = r > 0 ? (tw / t_web) * (0.145 + 0.1 * r / t_web) : 0.0;
        const double D =
            r > 0 ? ((r + tw / 2) * (r + tw / 2) + (r + t_web) * (r + t_web) - r * r) / (2 * r + t_web) : 0.0;
        v.It = 4 * wedge - 4 * 0.105 * t_tip * t_tip * t_tip * t_tip + 2.0 / 3.0 * tw * t_web * t_web * t_web +
               1.0 / 3.0 * hw * tw * tw * tw + 2 * a * D * D * D * D;
        v.Iw = v.Iz * (h - tf) * (h - tf) / 4;
        break;
    }
    case 'T': {
        // rolled T: each flange outstand a wedge from the tip to the stem face (int t^3 / 3, less
        // 0.105 t^4 at the free tip), the flange over the stem at the thickness there, the stem a
        // wedge from the flange to its free tip, and the junction term alpha D^4: D the circle
        // inscribed between the flange back and both root fillets, alpha the corner coefficient
        // (t_min / t_max)(0.07 + 0.076 r / t_max). The I-section coefficient 0.145 + 0.1 r / t_f,
        // used beyond its range here (stem as thick as the flange, r = t), put I_t 22 % above the
        // Saint-Venant solution on the true outline; this one agrees with it within 3 %.
        const double r = src.r1, sw = Profile_Family_Web_Slope(src.family) / 100, zs = h / 2;
        const double zr = (tf + slope * (b / 2 - tw / 2 - sw * zs - c)) / (1 - slope * sw);
        const double wr = tw + 2 * sw * (zs - zr), wt = tw + 2 * sw * (zs - h), L = (b - wr) / 2;
        const double t_tip = tf - slope * c, t_web = tf + slope * (L - c), hs = h - t_web;
        if (!(t_tip > 0 && wt > 0 && hs > 0))
            return false;
        const double flange = L * (t_tip + t_web) * (t_tip * t_tip + t_web * t_web) / 12;
        const double stem = hs * (wr + wt) * (wr * wr + wt * wt) / 12;
        const double t0 = std::min(wr, t_web), t1 = std::max(wr, t_web);
        const double a = r > 0 ? t0 / t1 * (0.07 + 0.076 * r / t1) : 0.0;
        const double D =
            r > 0 ? ((r + wr / 2) * (r + wr / 2) + (r + t_web) * (r + t_web) - r * r) / (2 * r + t_web) : 0.0;
        v.It = 2 * flange - 2 * 0.105 * t_tip * t_tip * t_tip * t_tip + wr * t_web * t_web * t_web / 3 + stem -
               0.105 * wt * wt * wt * wt + a * D * D * D * D;
        // thin-walled T: only the walls' own warping, b^3 t_f^3 / 144 + h'^3 t_w^3 / 36
        const double hh = h - tf / 2;
        v.Iw = b * b * b * tf * tf * tf / 144 + hh * hh * hh * tw * tw * tw / 36;
        break;
    }
    case 'U':
    case 'Z': {
        if (slope > 0) {
            // sloped-flange channels keep the closed form of channels without the fillets (below
            // the sharp outline's own torsion, about 10 % below the published values, so on the
            // safe side): the fillet form below
            // gives 8 to 10 % above them. No form of ours reaches the published I_t and I_w (the
            // thin-walled I_w below is 14 to 17 % high), so the source table ships them for every
            // size it holds.
            float dims[4] = {(float)h, (float)b, (float)tw, (float)tf};
            double cf[17];
            Section_Values_Standard_Profile(3, dims, SVSP_TORSION, cf);
            v.It = cf[6];
            const double bb = b - tw / 2, hh = h - tf;
            v.Iw = tf * bb * bb * bb * hh * hh / 12 * (3 * bb * tf + 2 * hh * tw) / (6 * bb * tf + hh * tw);
            break;
        }
        // parallel-flange channel: both flanges as wedges from the tip to the web face (exact int t^3 / 3, less
        // 0.105 t^4 at the free tip), the flange part over the web and the clear web, plus at each
        // web-flange corner the junction term alpha D^4 of rolled sections: D the diameter of the
        // largest circle inscribed at the corner (touching both backs and the root fillet), alpha
        // the corner coefficient 0.07 + 0.076 r / t taken with the thicker wall and scaled by the
        // ratio of the thicknesses, as for the T junction of I sections.
        const double r = src.r1, L = b - tw;
        const double t_tip = tf - slope * c, t_web = tf + slope * (L - c);
        const double hw = h - 2 * t_web;
        if (!(t_tip > 0 && hw > 0))
            return false;
        const double wedge = L * (t_tip + t_web) * (t_tip * t_tip + t_web * t_web) / 12;
        double junction = 0;
        if (r > 0) {
            const double P = tw + t_web + 3 * r, Q = (tw + r) * (tw + r) + (t_web + r) * (t_web + r) - r * r;
            const double D = 2 * (P - std::sqrt(P * P - Q));
            const double t0 = std::min(tw, t_web), t1 = std::max(tw, t_web);
            const double a = t0 / t1 * (0.07 + 0.076 * r / t1);
            junction = 2 * a * D * D * D * D;
        }
        v.It = 2 * wedge - 2 * 0.105 * t_tip * t_tip * t_tip * t_tip + 2.0 / 3.0 * tw * t_web * t_web * t_web +
               1.0 / 3.0 * hw * tw * tw * tw + junction;
        // Saint-Venant torsion does not see on which side of the web a flange lies: a Z with
        // parallel flanges is the channel of the same walls
        const double bb = b - tw / 2, hh = h - tf;
        if (shape == 'Z')  // thin-walled Z, warping about the web centre
            v.Iw = tf * bb * bb * bb * hh * hh / 12 * (bb * tf + 2 * hh * tw) / (2 * bb * tf + hh * tw);
        else
            v.Iw = tf * bb * bb * bb * hh * hh / 12 * (3 * bb * tf + 2 * hh * tw) / (6 * bb * tf + hh * tw);
        break;
    }
    case 'L':
    {
        // angle: the two legs as long rectangles with one free end each (the back leg over the
        // full width, the other from the back's inner face), plus the heel junction alpha D^4,
        // D the diameter of the circle inscribed at the heel, 2 ((3 - 2 sqrt 2) r + (2 - sqrt 2) t)
        // (El Darwish and Johnston's form for rolled angles). Their angle-junction coefficient
        // 0.07 + 0.076 r / t overvalues the heel of thin legs with large root radii (I_t up to 6 %
        // above the producer's table, L 100x100x6 +4.4 %). The heel coefficient 0.075 + 0.05 r / t,
        // chosen from ArcelorMittal's published I_t of its equal angles, reproduces them within
        // 0.5 % (the two-figure 0.061 of L 30x30x3 within its rounding) and its unequal angles within
        // 0.3 %, for r / t from 0.5 to 2.
        const double t = tw, r = src.r1, d = h - t;
        auto leg = [t](double len) {
            const double q = t / len;
            return len * t * t * t * (1.0 / 3.0 - 0.105 * q * (1 - q * q * q * q / 192));
        };
        const double D = 2 * ((3 - 2 * std::sqrt(2.0)) * r + (2 - std::sqrt(2.0)) * t);
        v.It = leg(b) + leg(d) + (0.075 + 0.05 * r / t) * D * D * D * D;
        v.Iw = 0;
    }
        break;
    case 'F':
        Torsion_Constant_Rectangle(&v.It, h, b);
        v.Iw = 0;
        break;
    }
    return true;
}

// Elastic moduli about the principal axes of the outline, one per side: the second moment over the
// farthest point of the outline on that side of the axis. An angle's or a Z's legs are not its
// principal axes, and a channel's or a T's two sides of one axis lie at different distances, so
// neither the moduli about y and z nor the smaller one of a side stands in for these.
void principal_moduli(const std::vector<std::pair<double, double>> &poly, const Outline_Values &o,
                      Profile_Section_Values &v)
{
    const double ca = std::cos(v.alpha), sa = std::sin(v.alpha);
    double eta_min = 0, eta_max = 0, zeta_min = 0, zeta_max = 0;
    for (const auto &p : poly) {
        const double y = p.first - o.yc, z = p.second - o.zc;
        const double eta = ca * y + sa * z, zeta = -sa * y + ca * z;
        eta_min = std::min(eta_min, eta), eta_max = std::max(eta_max, eta);
        zeta_min = std::min(zeta_min, zeta), zeta_max = std::max(zeta_max, zeta);
    }
    auto w = [](double I, double e) { return std::fabs(e) > 0 ? I / std::fabs(e) : 0.0; };
    v.W1_neg = w(v.I1, zeta_min), v.W1_pos = w(v.I1, zeta_max);
    v.W2_neg = w(v.I2, eta_min), v.W2_pos = w(v.I2, eta_max);
}

}  // namespace

int Profile_Family_Shape(const std::string &family)
{
    if (family == "IPE" || family == "HEA" || family == "HEB" || family == "HEM" || family == "IPN")
        return 'D';
    if (family == "UPN" || family == "UPE")
        return 'U';
    if (family == "LEQ" || family == "LUNEQ")
        return 'L';
    if (family == "FLAT")
        return 'F';
    if (family == "RHS" || family == "RHSC")
        return 'R';
    if (family == "CHS" || family == "CHSC")
        return 'K';
    if (family == "TEQ")
        return 'T';
    if (family == "Z")
        return 'Z';
    if (family == "ROUND")
        return 'O';
    return 0;
}

double Profile_Family_Slope(const std::string &family)
{
    if (family == "IPN")
        return 14;
    if (family == "UPN")
        return 8;
    if (family == "TEQ")
        return 2;
    return 0;
}

double Profile_Flange_Slope(const Profile_Source &src)
{
    // channels with sloped flanges: 8 % up to h = 300, 5 % above (EN 10365 = DIN 1026-1)
    if (src.family == "UPN" && src.h > 300)
        return 5;
    return Profile_Family_Slope(src.family);
}

double Profile_Family_Web_Slope(const std::string &family) { return family == "TEQ" ? 2 : 0; }

int Profile_Family_Series(const std::string &family)
{
    // Series numbers inside the groups the shear-area rules of the section models know:
    // rolled I and H sections, hot-finished hollow sections.
    if (family == "IPE")
        return 1;
    if (family == "HEA")
        return 2;
    if (family == "HEB")
        return 3;
    if (family == "HEM")
        return 4;
    if (family == "IPN")
        return 5;
    if (family == "UPN")
        return PROFIL_SERIES_UPN;
    if (family == "UPE")
        return 17;
    if (family == "LEQ")
        return 32;
    if (family == "LUNEQ")
        return 33;
    if (family == "FLAT")
        return 30;
    if (family == "CHS")
        return 24;
    if (family == "RHS")
        return 26;
    if (family == "RHSC")
        return 27;
    if (family == "CHSC")
        return 25;
    if (family == "TEQ")
        return 19;
    // Z sections and round bars: series without a shear-area rule of EN 1993-1-1, 6.2.6(3)
    if (family == "Z")
        return 57;
    if (family == "ROUND")
        return 56;
    return 0;
}

bool Read_Profile_Sources(const std::string &path, std::vector<Profile_Source> &out, std::string &error)
{
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#')
            continue;
        std::vector<std::string> f;
        std::stringstream ss(t);
        std::string field;
        while (std::getline(ss, field, ';'))
            f.push_back(trim(field));
        if (t.back() == ';')  // an empty last field is a field, not the end of the line
            f.push_back(std::string());
        Profile_Source s;
        // trailing key=value fields: published values shipped in place of the computed ones
        while (f.size() > 9 && f.back().find('=') != std::string::npos) {
            const std::string kv = f.back();
            f.pop_back();
            const std::string key = trim(kv.substr(0, kv.find('='))), text = trim(kv.substr(kv.find('=') + 1));
            char *end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            bool twice = false;
            for (const auto &p : s.published)
                twice = twice || p.first == key;
            if (!Profile_Published_Key(key) || twice || text.empty() || *end != '\0' || !std::isfinite(value) ||
                !(value > 0)) {
                error = path + ":" + std::to_string(number) + ": bad published value \"" + kv + "\"";
                return false;
            }
            s.published.insert(s.published.begin(), {key, value});
        }
        if (f.size() != 9 && f.size() != 10) {
            error = path + ":" + std::to_string(number) + ": 9 or 10 fields expected";
            return false;
        }
        s.family = f[0];
        s.name = f[1];
        s.alt_name = f[2];
        s.line = number;
        double *dims[] = {&s.h, &s.b, &s.tw, &s.tf, &s.r1, &s.r2, &s.r3};
        for (int i = 0; i + 3 < (int)f.size(); ++i) {
            char *end = nullptr;
            *dims[i] = std::strtod(f[3 + i].c_str(), &end);
            if (f[3 + i].empty() || *end != '\0' || !std::isfinite(*dims[i]) || *dims[i] < 0) {
                error = path + ":" + std::to_string(number) + ": bad number \"" + f[3 + i] + "\"";
                return false;
            }
        }
        if (!Profile_Family_Shape(s.family)) {
            error = path + ":" + std::to_string(number) + ": unknown family " + s.family;
            return false;
        }
        out.push_back(s);
    }
    return true;
}

bool Profile_Published_Key(const std::string &key) { return key == "It" || key == "Iw"; }

bool Profile_Published_Whole_Families(const std::vector<Profile_Source> &sources, std::string &error)
{
    // family and key -> rows that give it, rows of the family
    std::map<std::string, int> family_rows;
    std::map<std::pair<std::string, std::string>, int> given;
    for (const Profile_Source &s : sources) {
        ++family_rows[s.family];
        for (const auto &p : s.published)
            ++given[{s.family, p.first}];
    }
    for (const auto &g : given)
        if (g.second != family_rows[g.first.first]) {
            error = "published " + g.first.second + " given for " + std::to_string(g.second) + " of " +
                    std::to_string(family_rows[g.first.first]) + " sections of " + g.first.first +
                    ": a published value is shipped for a whole family or not at all";
            return false;
        }
    return true;
}

int Profile_Section_Series(const Profile_Source &src)
{
    // the channels deeper than 300 mm have their own slope and gauge (DIN 1026-1)
    if (src.family == "UPN" && src.h > 300)
        return PROFIL_SERIES_UPN_DEEP;
    return Profile_Family_Series(src.family);
}

namespace {

bool compute_values(const Profile_Source &src, Profile_Section_Values &v);

// The values computed already, keyed by all a computation reads of its source line (the family,
// the dimensions bit for bit and the published values; names and line number play no part): the
// readers of the tables recompute a record's dimensions at every check of the table, and a
// section's outline with its plastic moduli by bisection is the dearest part of a check. Bounded:
// a full memo starts again empty.
class Values_Memo {
public:
    bool find(const Profile_Source &src, bool &ok, Profile_Section_Values &v) const
    {
        const auto known = entries_.find(key_of(src));
        if (known == entries_.end())
            return false;
        ok = known->second.first;
        v = known->second.second;
        return true;
    }
    void keep(const Profile_Source &src, bool ok, const Profile_Section_Values &v)
    {
        if (entries_.size() >= limit)
            entries_.clear();
        entries_.emplace(key_of(src), std::make_pair(ok, v));
    }

private:
    // the family, the dimensions' and published values' bits, the published values' keys
    using Key = std::tuple<std::string, std::vector<uint64_t>, std::vector<std::string>>;
    static constexpr size_t limit = 20000;

    static uint64_t bits(double x)
    {
        uint64_t u;
        std::memcpy(&u, &x, sizeof u);
        return u;
    }
    static Key key_of(const Profile_Source &src)
    {
        Key k;
        std::get<0>(k) = src.family;
        for (const double d : {src.h, src.b, src.tw, src.tf, src.r1, src.r2, src.r3})
            std::get<1>(k).push_back(bits(d));
        for (const auto &p : src.published) {
            std::get<1>(k).push_back(bits(p.second));
            std::get<2>(k).push_back(p.first);
        }
        return k;
    }

    std::map<Key, std::pair<bool, Profile_Section_Values>> entries_;
};

}  // namespace

bool Compute_Profile_Values(const Profile_Source &src, Profile_Section_Values &v)
{
    static thread_local Values_Memo memo;
    bool ok = false;
    if (memo.find(src, ok, v))
        return ok;
    ok = compute_values(src, v);
    memo.keep(src, ok, v);
    return ok;
}

namespace {

bool compute_values(const Profile_Source &src, Profile_Section_Values &v)
{
    v = Profile_Section_Values();
    Profile_Source mm = src;
    bool ok = false;
    const int shape = Profile_Family_Shape(src.family);
    const double slope = Profile_Flange_Slope(src) / 100;
    Outline_Values o;
    std::vector<std::pair<double, double>> poly;
    if (slope > 0 || shape == 'U' || shape == 'L' || shape == 'F' || shape == 'T' || shape == 'Z') {
        // sloped flanges, channels, T and Z sections, angles, flats: from the exact outline
        // where t_f is held: the series' gauge, the same the section model takes
        const double c = Sloped_Flange_Gauge(shape, Profile_Section_Series(src), src.b, src.tw);
        ok = outline_values(mm, shape, slope, c, v, o, poly);
        if (ok) {
            v.e_y = o.y_max - o.yc;
            v.e_z = o.z_max - o.zc;
            v.I1 = o.Iyy, v.I2 = o.Izz, v.alpha = 0;
            if (std::fabs(o.Iyz) > (std::fabs(o.Iyy) + std::fabs(o.Izz)) * 1e-6) {
                const double phi = std::atan2(-2 * o.Iyz, o.Iyy - o.Izz);
                const double F = std::sqrt(4 * o.Iyz * o.Iyz + (o.Iyy - o.Izz) * (o.Iyy - o.Izz));
                v.alpha = phi / 2;
                v.I1 = (o.Iyy + o.Izz + F) / 2;
                v.I2 = (o.Iyy + o.Izz - F) / 2;
                // an equal-leg angle has its axes at exactly 45 degrees: keep I1 the larger there
                if (v.alpha > pi / 4 + 1e-9 || v.alpha < -pi / 4 - 1e-9) {
                    std::swap(v.I1, v.I2);
                    v.alpha += v.alpha > 0 ? -pi / 2 : pi / 2;
                }
            }
            principal_moduli(poly, o, v);
        }
    } else switch (shape) {
    case 'D':
        ok = i_section(mm, v);
        break;
    case 'R':
        ok = rhs(mm, v);
        break;
    case 'K':
        ok = chs(mm, v);
        break;
    case 'O':
        ok = round_bar(mm, v);
        break;
    default:
        return false;
    }
    if (!ok)
        return false;
    // mm -> cm
    v.A /= 1e2;
    v.Iy /= 1e4;
    v.Iz /= 1e4;
    v.Wel_y /= 1e3;
    v.Wel_z /= 1e3;
    v.Wpl_y /= 1e3;
    v.Wpl_z /= 1e3;
    v.It /= 1e4;
    v.Iw /= 1e6;
    if (v.e_y >= 0) {
        v.W1_neg /= 1e3;
        v.W1_pos /= 1e3;
        v.W2_neg /= 1e3;
        v.W2_pos /= 1e3;
    } else {
        v.W1_neg = v.W1_pos = v.Wel_y;
        v.W2_neg = v.W2_pos = v.Wel_z;
    }
    if (v.e_y >= 0) {
        v.e_y /= 10;
        v.e_z /= 10;
        v.I1 /= 1e4;
        v.I2 /= 1e4;
    }
    // the torsion and warping constants a family ships from a published table
    for (const auto &p : src.published) {
        double *to = p.first == "It" ? &v.It : p.first == "Iw" ? &v.Iw : nullptr;
        if (!to)
            return false;
        *to = p.second;
    }
    if (v.e_y >= 0 && v.alpha == 0) {  // principal axes are y and z: one value each
        v.I1 = v.Iy;
        v.I2 = v.Iz;
    }
    return true;
}

}  // namespace

namespace {

// A length of a record (cm, as a float) in mm as the source table gives it: to 0.01 mm.
double source_mm(double cm) { return std::round(cm * 1000.0) / 100.0; }

}  // namespace

const std::vector<std::string> &Profile_Families()
{
    static const std::vector<std::string> families = {"IPE",  "HEA", "HEB", "HEM",  "IPN",  "UPN", "UPE", "LEQ",  "LUNEQ",
                                                      "FLAT", "CHS", "CHSC", "RHS", "RHSC", "TEQ", "Z",   "ROUND"};
    return families;
}

bool Profile_Family_Ships_Published(const std::string &family, int index)
{
    if (index == 24)
        return family == "UPN" || family == "IPN";
    if (index == 25)
        return family == "UPN" || family == "UPE";
    return false;
}

bool Profile_Source_Of_Values(const std::string &family, const float values[ProfilData_Value_Count],
                              Profile_Source &src)
{
    src = Profile_Source();
    src.family = family;
    const int shape = Profile_Family_Shape(family);
    const bool round = shape == 'K' || shape == 'O', bar = shape == 'F' || shape == 'O';
    const bool no_flange = shape == 'R' || shape == 'K' || bar, no_radius = no_flange;
    const bool flange_as_web = shape == 'L' || shape == 'T';
    const bool no_toe = family == "IPE" || family == "HEA" || family == "HEB" || family == "HEM";
    src.h = source_mm(values[0]);
    src.tw = bar ? 0 : source_mm(values[2]);
    // a Z's width is one flange over the web's face: (overall + t_w) / 2
    src.b = round ? 0 : shape == 'Z' ? source_mm(((double)values[1] + values[2]) / 2) : source_mm(values[1]);
    src.tf = no_flange ? 0 : flange_as_web ? src.tw : source_mm(values[3]);
    src.r1 = no_radius ? 0 : source_mm(values[26]);
    src.r2 = no_radius || no_toe ? 0 : source_mm(values[27]);
    src.r3 = shape == 'T' ? source_mm(values[28]) : 0;
    for (const double v : {src.h, src.b, src.tw, src.tf, src.r1, src.r2, src.r3})
        if (!std::isfinite(v))
            return false;
    return true;
}

bool Make_Profile_Record(const Profile_Source &src, Profile_Data &rec)
{
    Profile_Section_Values v;
    if (!Compute_Profile_Values(src, v))
        return false;
    rec = Profile_Data();
    rec.name = strdup(src.name.c_str());
    rec.alt_name = src.alt_name.empty() ? nullptr : strdup(src.alt_name.c_str());
    rec.shape = Profile_Family_Shape(src.family);
    rec.series = Profile_Section_Series(src);
    float *x = rec.values;
    const bool hollow = rec.shape == 'R' || rec.shape == 'K';
    const bool round = rec.shape == 'K' || rec.shape == 'O';
    x[0] = (float)(src.h / 10);
    // Z: the overall width (the file holds the width of one flange over the web again)
    x[1] = (float)((round ? src.h : (rec.shape == 'Z' ? 2 * src.b - src.tw : src.b)) / 10);
    x[2] = (float)(src.tw / 10);
    x[3] = (float)((hollow ? src.tw : src.tf) / 10);
    x[4] = (float)v.A;
    // Centroid offsets from the upper and outer edges (doubly symmetric sections).
    x[6] = (float)(src.h / 20);
    x[7] = (float)((round ? src.h : src.b) / 20);
    x[10] = (float)v.Iy;
    x[14] = (float)v.Iy;
    x[19] = (float)v.Iz;
    // moduli about the principal axes of I1 and I2 (index 14, 19), negative side first
    x[15] = (float)v.W1_neg;
    x[16] = (float)v.W1_pos;
    x[20] = (float)v.W2_neg;
    x[21] = (float)v.W2_pos;
    x[18] = (float)v.Wpl_y;
    x[23] = (float)v.Wpl_z;
    x[24] = (float)v.It;
    x[25] = (float)v.Iw;
    if (v.e_y >= 0) {
        // not doubly symmetric: centroid from the model's upper and outer edges, principal axes
        x[6] = (float)v.e_z;
        x[7] = (float)v.e_y;
        x[8] = (float)std::tan(v.alpha);
        x[14] = (float)v.I1;
        x[19] = (float)v.I2;
    }
    if (rec.shape == 'F') {
        // a flat bar is listed by thickness x width, but its first axis is the major one, as
        // for every other shape: I, W_el and W_pl about the axis across the width come first
        // (the support dialog's I is index 10), those about the axis along it second
        x[10] = x[14] = (float)v.Iz;
        x[19] = (float)v.Iy;
        x[15] = x[16] = (float)v.Wel_z;
        x[20] = x[21] = (float)v.Wel_y;
        x[18] = (float)v.Wpl_z;
        x[23] = (float)v.Wpl_y;
    }
    x[37] = (float)Profile_Flange_Slope(src);
    x[38] = (float)Profile_Family_Web_Slope(src.family);
    if (rec.shape == 'T')
        x[28] = (float)(src.r3 / 10);  // radius at the stem's tip
    if (rec.shape == 'R') {
        // the section model rounds the outer faces with r1 and the inner faces with r2
        double ro, ri;
        Profile_Corner_Radii(src, ro, ri);
        x[26] = (float)(ro / 10);  // outer corner radius
        x[27] = (float)(ri / 10);  // inner corner radius
    } else {
        x[26] = (float)(src.r1 / 10);
        x[27] = (float)(src.r2 / 10);
    }
    return true;
}

bool Build_ProfilData(const std::vector<Profile_Source> &sources, std::vector<unsigned char> &bytes,
                      std::string &error)
{
    if (!Profile_Published_Whole_Families(sources, error))
        return false;
    std::vector<const Profile_Source *> order;
    for (const Profile_Source &s : sources)
        order.push_back(&s);
    std::stable_sort(order.begin(), order.end(), [](const Profile_Source *a, const Profile_Source *b) {
        return Profile_Name_Compare(a->name.c_str(), b->name.c_str()) < 0;
    });
    std::set<std::string> seen;
    bytes.clear();
    for (const Profile_Source *s : order) {
        for (const std::string &n : {s->name, s->alt_name}) {
            if (n.empty())
                continue;
            std::string key = n;
            for (char &c : key)
                c = (char)std::tolower((unsigned char)c);
            if (!seen.insert(key).second) {
                error = "line " + std::to_string(s->line) + ": name " + n + " used twice";
                return false;
            }
        }
        Profile_Data rec;
        if (!Make_Profile_Record(*s, rec)) {
            error = "line " + std::to_string(s->line) + ": impossible dimensions of " + s->name;
            return false;
        }
        unsigned char out[ProfilData_Record_Size];
        const int ok = Write_ProfilData_Record(rec, 0, out);
        std::free(rec.name);
        std::free(rec.alt_name);
        if (!ok) {
            error = "line " + std::to_string(s->line) + ": names longer than 39 bytes";
            return false;
        }
        bytes.insert(bytes.end(), out, out + ProfilData_Record_Size);
    }
    return true;
}

bool Build_PROFIL(const std::vector<Profile_Source> &sources, std::vector<unsigned char> &bytes, std::string &error)
{
    if (!Profile_Published_Whole_Families(sources, error))
        return false;
    struct Entry {
        std::string name;
        const Profile_Source *src;
    };
    std::vector<Entry> entries;
    for (const Profile_Source &s : sources) {
        std::string n;
        for (char c : (s.alt_name.empty() ? s.name : s.alt_name))
            if (c != ' ')
                n += (char)std::toupper((unsigned char)c);
        if (n.empty() || n.size() > 15) {
            error = "line " + std::to_string(s.line) + ": catalogue name " + n + " longer than 15 characters";
            return false;
        }
        entries.push_back({n, &s});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                            [](char x, char y) { return (unsigned char)x < (unsigned char)y; });
    });
    bytes.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0 && entries[i].name == entries[i - 1].name) {
            error = "line " + std::to_string(entries[i].src->line) + ": catalogue name " + entries[i].name +
                    " used twice";
            return false;
        }
        Profile_Data rec;
        if (!Make_Profile_Record(*entries[i].src, rec)) {
            error = "line " + std::to_string(entries[i].src->line) + ": impossible dimensions of " +
                    entries[i].src->name;
            return false;
        }
        float values[PROFIL_Value_Count];
        Profile_Data_To_Catalogue(rec, values);
        unsigned char out[PROFIL_Record_Size];
        std::memset(out, ' ', PROFIL_Name_Bytes);
        std::memcpy(out, entries[i].name.data(), entries[i].name.size());
        for (int k = 0; k < PROFIL_Value_Count; ++k) {
            uint32_t u;
            std::memcpy(&u, &values[k], 4);
            for (int b = 0; b < 4; ++b)
                out[16 + 4 * k + b] = (unsigned char)(u >> (8 * b));
        }
        out[156] = out[157] = out[158] = ' ';
        out[159] = (unsigned char)rec.shape;
        std::free(rec.name);
        std::free(rec.alt_name);
        bytes.insert(bytes.end(), out, out + PROFIL_Record_Size);
    }
    return true;
}
