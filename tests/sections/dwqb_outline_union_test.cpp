// The outline of the extended analysis is the union of its walls: A, the second moments, the
// extreme fibres (W_el) and the plastic axes and moduli (W_pl) of walls meeting at one node, at
// every angle and ratio of thicknesses, against an exact union computed here without the
// analysis (inclusion-exclusion over the convex wall rectangles).

#include "sections/dwqb_internal.h"
#include "tests/sanitizer_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace outline_union_test {

using Pt = std::pair<double, double>;  // (y, z)
using Poly = std::vector<Pt>;          // convex, counter-clockwise

// A wall of the line models below: from the node in the direction deg (degrees), len long, t thick.
struct Wall {
    double deg, len, t;
};

// ---- the reference: inclusion-exclusion over convex polygons -----------------------------------

// The part of polygon p where a y + b z <= c (Sutherland-Hodgman against one half-plane).
Poly clip(const Poly &p, double a, double b, double c)
{
    Poly out;
    out.reserve(p.size() + 1);  // one corner more at most; the plastic axes clip thousands of times
    for (size_t k = 0; k < p.size(); ++k) {
        const Pt &u = p[k], &v = p[(k + 1) % p.size()];
        const double du = a * u.first + b * u.second - c, dv = a * v.first + b * v.second - c;
        if (du <= 0)
            out.push_back(u);
        if ((du < 0 && dv > 0) || (du > 0 && dv < 0)) {
            const double f = du / (du - dv);
            out.push_back({u.first + f * (v.first - u.first), u.second + f * (v.second - u.second)});
        }
    }
    return out;
}

// p within the convex counter-clockwise polygon q: p clipped by the inner side of every edge of q
Poly intersect(Poly p, const Poly &q)
{
    for (size_t k = 0; k < q.size() && !p.empty(); ++k) {
        const Pt &u = q[k], &v = q[(k + 1) % q.size()];
        // inner side of the edge u -> v: cross(v - u, x - u) >= 0
        const double a = v.second - u.second, b = -(v.first - u.first);
        p = clip(p, a, b, a * u.first + b * u.second);
    }
    return p;
}

// Integrals of 1, y, z, y^2, yz, z^2 over a polygon (Green's theorem, edge by edge).
struct Moments {
    double a = 0, y = 0, z = 0, yy = 0, yz = 0, zz = 0;
};

void add_moments(const Poly &p, double sign, Moments &m)
{
    for (size_t k = 0; k < p.size(); ++k) {
        const double y0 = p[k].first, z0 = p[k].second;
        const double y1 = p[(k + 1) % p.size()].first, z1 = p[(k + 1) % p.size()].second;
        const double c = y0 * z1 - y1 * z0;
        m.a += sign * c / 2;
        m.y += sign * c * (y0 + y1) / 6;
        m.z += sign * c * (z0 + z1) / 6;
        m.yy += sign * c * (y0 * y0 + y0 * y1 + y1 * y1) / 12;
        m.zz += sign * c * (z0 * z0 + z0 * z1 + z1 * z1) / 12;
        m.yz += sign * c * (2 * y0 * z0 + y0 * z1 + y1 * z0 + 2 * y1 * z1) / 24;
    }
}

// The terms of the union's inclusion-exclusion: the intersection of every subset of the polygons
// that is not empty, with its sign in the alternating sum (the plastic axes take the moments of
// the same terms below many axes).
using Pieces = std::vector<std::pair<Poly, double>>;

Pieces union_pieces(const std::vector<Poly> &polys)
{
    Pieces pieces;
    const size_t n = polys.size();
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
        Poly p;
        int count = 0;
        for (size_t k = 0; k < n; ++k)
            if (mask & (1u << k)) {
                p = count++ ? intersect(p, polys[k]) : polys[k];
                if (p.empty())
                    break;
            }
        if (!p.empty())
            pieces.push_back({p, count % 2 ? 1.0 : -1.0});
    }
    return pieces;
}

// Moments of the union, each term cut by the half-plane a y + b z <= c first (a = b = 0, c = 1:
// no cut).
Moments union_moments(const Pieces &pieces, double a = 0, double b = 0, double c = 1)
{
    Moments m;
    for (const auto &piece : pieces) {
        const Poly p = a != 0 || b != 0 ? clip(piece.first, a, b, c) : piece.first;
        if (p.size() >= 3)
            add_moments(p, piece.second, m);
    }
    return m;
}

// How far a wall runs on behind the node against the other walls there: below a right angle phi
// between the two the other's half thickness times sin(phi) (the heel of a square corner closed),
// above it up to where the outer faces meet, at most the other's half thickness; the largest, and
// the wall that gives it.
double run_on(const Wall &w, const std::vector<Wall> &walls, const Wall **by)
{
    double e = 0;
    *by = nullptr;
    for (const Wall &o : walls) {
        if (&o == &w)
            continue;
        const double phi = std::fabs(std::remainder((o.deg - w.deg) * M_PI / 180, 2 * M_PI));
        const double s = std::sin(phi), c = std::cos(phi);
        double eo;
        if (c >= 0)
            eo = o.t / 2 * s;
        else if (s > 1e-12)
            eo = std::fmin(o.t / 2, std::fmax(0.0, (o.t / 2 + w.t / 2 * c) / s));
        else
            eo = o.t > w.t ? o.t / 2 : 0;
        if (eo > e)
            e = eo, *by = &o;
    }
    return e;
}

// Each wall as two convex pieces: its rectangle from the node, and the piece behind the node,
// which ends at the far face of the wall that sets its length where that one closes up on it at an
// acute angle (so that its corner does not stand out of the heel).
std::vector<Poly> wall_polygons(const std::vector<Wall> &walls)
{
    std::vector<Poly> polys;
    for (const Wall &w : walls) {
        const double a = w.deg * M_PI / 180, uy = std::cos(a), uz = std::sin(a), ny = -uz * w.t / 2,
                     nz = uy * w.t / 2;
        const Wall *by;
        const double e = run_on(w, walls, &by);
        polys.push_back({{-ny, -nz}, {w.len * uy - ny, w.len * uz - nz}, {w.len * uy + ny, w.len * uz + nz}, {ny, nz}});
        if (!(e > 0))
            continue;
        Poly behind{{-e * uy - ny, -e * uz - nz}, {-ny, -nz}, {ny, nz}, {-e * uy + ny, -e * uz + nz}};
        const double b = by->deg * M_PI / 180, vy = std::cos(b), vz = std::sin(b);
        const double side = -uy * vz + uz * vy;  // which side of the other wall this one lies on
        if (uy * vy + uz * vz > 0 && std::fabs(side) > 1e-12) {
            // keep (-vz, vy) . p * sign(side) >= -t_other / 2
            const double sg = side > 0 ? 1.0 : -1.0;
            behind = clip(behind, vz * sg, -vy * sg, by->t / 2);
        }
        if (behind.size() >= 3)
            polys.push_back(behind);
    }
    return polys;
}

struct Values {
    double area, i_y, i_z, i_yz;
    double wy_min, wy_max, wz_min, wz_max;  // I over the distance to the lowest / highest fibre
    double y_pl, z_pl, wpl_y, wpl_z;
};

// The plastic axis z = c (axis 1) or y = c (axis 0) halves the area; W_pl is the first moment of
// both halves about it. Bisection on the reference's own union.
void plastic_axis(const Pieces &pieces, int axis, double lo, double hi, double area, double &at,
                  double &w)
{
    const double a = axis == 0 ? 1 : 0, b = axis == 0 ? 0 : 1;
    for (int k = 0; k < 200 && hi - lo > 1e-13 * (std::fabs(hi) + std::fabs(lo) + 1); ++k) {
        const double c = (lo + hi) / 2;
        (union_moments(pieces, a, b, c).a < area / 2 ? lo : hi) = c;
    }
    at = (lo + hi) / 2;
    const Moments all = union_moments(pieces), below = union_moments(pieces, a, b, at);
    const double m_all = axis == 0 ? all.y : all.z, m_below = axis == 0 ? below.y : below.z;
    // integral |x - at| dA = (m_all - m_below - at (A - A_below)) - (m_below ... ) about the axis
    w = (m_all - m_below - at * (all.a - below.a)) - (m_below - at * below.a);
}

Values reference(const std::vector<Wall> &walls, bool plastic = true)
{
    const std::vector<Poly> polys = wall_polygons(walls);
    const Pieces pieces = union_pieces(polys);
    const Moments m = union_moments(pieces);
    Values v{};
    v.area = m.a;
    const double yc = m.y / m.a, zc = m.z / m.a;
    v.i_y = m.zz - m.a * zc * zc, v.i_z = m.yy - m.a * yc * yc, v.i_yz = m.yz - m.a * yc * zc;
    double y0 = HUGE_VAL, y1 = -HUGE_VAL, z0 = HUGE_VAL, z1 = -HUGE_VAL;
    for (const Poly &p : polys)
        for (const Pt &q : p)
            y0 = std::fmin(y0, q.first), y1 = std::fmax(y1, q.first), z0 = std::fmin(z0, q.second),
            z1 = std::fmax(z1, q.second);
    v.wy_min = v.i_y / (zc - z0), v.wy_max = v.i_y / (z1 - zc);
    v.wz_min = v.i_z / (yc - y0), v.wz_max = v.i_z / (y1 - yc);
    if (plastic) {
        plastic_axis(pieces, 0, y0, y1, m.a, v.y_pl, v.wpl_z);
        plastic_axis(pieces, 1, z0, z1, m.a, v.z_pl, v.wpl_y);
    }
    return v;
}

// ---- the analysis ---------------------------------------------------------------------------------

// Node 1 at the origin, each wall a line from it (or to it, `reversed`) to its own far node.
Values analysed(const std::vector<Wall> &walls, bool reversed = false)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    DWQB_Add_Node(1, 0, 0);
    int id = 2;
    for (const Wall &w : walls) {
        const double a = w.deg * M_PI / 180;
        DWQB_Add_Node(id, w.len * std::cos(a), w.len * std::sin(a));
        if (reversed)
            DWQB_Add_Line_Const_Thickness(id, id, 1, w.t);
        else
            DWQB_Add_Line_Const_Thickness(id, 1, id, w.t);
        ++id;
    }
    Values v{};
    if (DWQB_Calculate() != 0)
        return v;
    DWQB_Summary s;
    DWQB_Get_Summary(&s);
    const double *p = DWQB_Profile.values;
    v.area = s.area, v.i_y = s.iy, v.i_z = s.iz, v.i_yz = s.iyz;
    v.wy_min = s.wy_min, v.wy_max = s.wy_max, v.wz_min = s.wz_min, v.wz_max = s.wz_max;
    v.y_pl = p[30], v.z_pl = p[31], v.wpl_y = p[34], v.wpl_z = p[35];
    return v;
}

std::string describe(const std::vector<Wall> &walls)
{
    std::string s;
    char b[80];
    for (const Wall &w : walls) {
        std::snprintf(b, sizeof b, "%s%.1f deg %.0f x %.0f", s.empty() ? "" : ", ", w.deg, w.len, w.t);
        s += b;
    }
    return s;
}

// Every value of the analysis against the reference, relative to its own size (I_yz against
// I_y + I_z; the plastic axes against the section's depth).
void expect_union(const std::vector<Wall> &walls, bool reversed, double tol, bool plastic = true)
{
    const Values want = reference(walls, plastic), got = analysed(walls, reversed);
    const std::string what = describe(walls) + (reversed ? " (lines entered towards the node)" : "");
    auto rel = [](double a, double b) { return std::fabs(a - b) / std::fabs(b); };
    EXPECT_LT(rel(got.area, want.area), tol) << what << ": A " << got.area << " against " << want.area;
    EXPECT_LT(rel(got.i_y, want.i_y), tol) << what << ": I_y " << got.i_y << " against " << want.i_y;
    EXPECT_LT(rel(got.i_z, want.i_z), tol) << what << ": I_z " << got.i_z << " against " << want.i_z;
    EXPECT_LT(std::fabs(got.i_yz - want.i_yz) / (want.i_y + want.i_z), tol)
        << what << ": I_yz " << got.i_yz << " against " << want.i_yz;
    EXPECT_LT(rel(got.wy_min, want.wy_min), tol) << what << ": W_el,y,min " << got.wy_min << " against " << want.wy_min;
    EXPECT_LT(rel(got.wy_max, want.wy_max), tol) << what << ": W_el,y,max " << got.wy_max << " against " << want.wy_max;
    EXPECT_LT(rel(got.wz_min, want.wz_min), tol) << what << ": W_el,z,min " << got.wz_min << " against " << want.wz_min;
    EXPECT_LT(rel(got.wz_max, want.wz_max), tol) << what << ": W_el,z,max " << got.wz_max << " against " << want.wz_max;
    if (!plastic)
        return;
    EXPECT_LT(rel(got.wpl_y, want.wpl_y), tol) << what << ": W_pl,y " << got.wpl_y << " against " << want.wpl_y;
    EXPECT_LT(rel(got.wpl_z, want.wpl_z), tol) << what << ": W_pl,z " << got.wpl_z << " against " << want.wpl_z;
}

} // namespace outline_union_test

using namespace outline_union_test;

// The reference itself against closed forms: a square corner of two walls 100 x 10 from the node
// is the angle L 105 x 105 x 10 with its heel (A = 2000 mm2; I_y = I_z from the rectangles
// 105 x 10 and 10 x 95 and Steiner's theorem); a cross of two 10 x 2 rectangles (A = 36, I = 10 * 2^3 / 12 +
// 2 * 10^3 / 12 - 2 * 2^3 / 12 about its centre); W_pl of a rectangle b h^2 / 4.
TEST(DwqbOutlineUnion, ReferenceAgreesWithClosedForms)
{
    const Values l = reference({{0, 100, 10}, {90, 100, 10}});
    EXPECT_NEAR(l.area, 2000, 1e-9);
    // rectangles [-5, 100] x [-5, 5] and [-5, 5] x [5, 100] about the centroid
    const double a1 = 1050, c1 = 0, a2 = 950, c2 = 52.5;  // areas and centres in z
    const double zc = (a1 * c1 + a2 * c2) / 2000;
    const double iy = 105.0 * 1000 / 12 + a1 * (c1 - zc) * (c1 - zc) + 10.0 * 95 * 95 * 95 / 12 + a2 * (c2 - zc) * (c2 - zc);
    EXPECT_NEAR(l.i_y / iy, 1, 1e-12);
    EXPECT_NEAR(l.i_z / iy, 1, 1e-12);
    const Values cross = reference({{0, 5, 2}, {90, 5, 2}, {180, 5, 2}, {270, 5, 2}});
    EXPECT_NEAR(cross.area, 36, 1e-9);
    EXPECT_NEAR(cross.i_y, 10.0 * 8 / 12 + 2.0 * 1000 / 12 - 2.0 * 8 / 12, 1e-9);
    const Values bar = reference({{90, 100, 10}});
    EXPECT_NEAR(bar.wpl_z, 100 * 10 * 10 / 4.0, 1e-6);
    EXPECT_NEAR(bar.wpl_y, 10 * 100 * 100 / 4.0, 1e-6);
    EXPECT_NEAR(bar.z_pl, 50, 1e-9);
}

// Walls closing up on each other, a third wall closing on a second, a T whose stem closes up on
// one flange wall, and four walls at a node: the join rules of single junctions counted the
// overlap twice, lost it, dropped a whole wall or a corner of the thicker wall, and stepped by up
// to a quarter of A within 0.1 degrees. Each model as entered away from its node and towards it.
TEST(DwqbOutlineUnion, WallsMeetingAtSmallAnglesTakeTheUnion)
{
    const std::vector<std::vector<Wall>> cases = {
        // two walls closing up (thicknesses 10 / 2, 10 / 1, 2 / 20, 10 / 5)
        {{0, 100, 10}, {3.0, 100, 2}},
        {{0, 100, 10}, {3.4, 100, 2}},
        {{0, 100, 10}, {3.5, 100, 2}},
        {{0, 100, 10}, {5, 100, 2}},
        {{0, 100, 10}, {12, 100, 2}},
        {{0, 100, 10}, {3.1, 100, 1}},
        {{0, 100, 10}, {3.2, 100, 1}},
        {{0, 100, 2}, {6.3, 100, 20}},
        {{0, 100, 2}, {6.4, 100, 20}},
        {{0, 100, 10}, {4.3, 100, 5}},
        // the thicker wall's corner at its node beyond the thinner wall's far face
        {{0, 100, 10}, {10, 100, 5}},
        {{0, 100, 10}, {20, 100, 2}},
        // a third wall closing on another
        {{0, 100, 10}, {120, 100, 10}, {125.7, 100, 10}},
        {{0, 100, 10}, {120, 100, 10}, {125.8, 100, 10}},
        {{0, 100, 10}, {120, 100, 10}, {128, 100, 10}},
        {{0, 100, 10}, {120, 100, 10}, {150, 100, 10}},
        {{0, 100, 2}, {120, 100, 10}, {128.5, 100, 20}},
        {{0, 100, 2}, {120, 100, 10}, {128.6, 100, 20}},
        // a T's stem closing up on one flange wall (the other flange wall touches nothing else)
        {{0, 100, 3}, {180, 100, 3}, {178.0, 150, 10}},
        {{0, 100, 3}, {180, 100, 3}, {177.9, 150, 10}},
        // four walls, the dropped corner being the extreme fibre
        {{0, 100, 10}, {90, 100, 2}, {180, 100, 10}, {9.0, 100, 20}},
        {{0, 100, 10}, {90, 100, 2}, {180, 100, 10}, {9.1, 100, 20}},
        {{0, 100, 10}, {90, 100, 2}, {180, 100, 10}, {10.2, 100, 20}},
        {{0, 100, 10}, {90, 100, 2}, {180, 100, 10}, {10.3, 100, 20}},
        {{0, 100, 10}, {90, 100, 2}, {180, 100, 10}, {11.3, 100, 20}},
        {{0, 100, 10}, {90, 100, 2}, {180, 100, 10}, {11.4, 100, 20}},
    };
    for (const auto &walls : cases)
        for (bool reversed : {false, true})
            expect_union(walls, reversed, 1e-9);
}

// Scans of the angle in steps of 0.1 degrees from 0 to 180: two walls of thickness ratios 1:1
// to 1:10 (the thinner one turned, and the thicker one), and a third wall of 2, 10 or 20 mm
// turning between two walls 10 mm thick at 0 and 120 degrees. Every step against the reference,
// so that no angle steps or drifts. Within 1e-6: where faces cross at a tenth of a degree the
// crossings are found to some 1e-7 of the section's size over the angle's sine. Under the
// sanitizers in steps of 0.8 degrees, which still pass each switch of the joins and both ends.
TEST(DwqbOutlineUnion, AngleScansAgreeWithTheUnionEverywhere)
{
    const int stride = sanitizer_scale::Stride(8);  // 1800 a multiple of it: 180 degrees is met
    for (double t2 : {10.0, 5.0, 2.0, 1.0})
        for (int k = 0; k <= 1800; k += stride) {
            expect_union({{0, 100, 10}, {k / 10.0, 100, t2}}, false, 1e-6, false);
            if (::testing::Test::HasFailure())
                return;
        }
    for (double t3 : {2.0, 10.0, 20.0})
        for (int k = 0; k <= 1800; k += stride) {
            expect_union({{0, 100, 10}, {120, 100, 10}, {k / 10.0, 100, t3}}, false, 1e-6, false);
            if (::testing::Test::HasFailure())
                return;
        }
}

// Adding a wall never lowers A, I_y, I_z, the principal moments or W_pl (each of them the least
// over axes or positions of a sum over the material, which only grows): a wall of 1 to 20 mm at
// every 7.5 degrees added to two walls at 0 and 30, 90 or 150 degrees, and a wall at every 0.5
// degrees near 0 and 120 degrees added to walls at 0 and 120.
TEST(DwqbOutlineUnion, AddingAWallNeverLowersAreaMomentsOrPlasticModuli)
{
    struct Full {
        double area, i_y, i_z, i1, i2, wpl_y, wpl_z;
    };
    auto full = [](const std::vector<Wall> &walls) {
        analysed(walls);
        DWQB_Summary s;
        DWQB_Get_Summary(&s);
        const double *p = DWQB_Profile.values;
        return Full{s.area, s.iy, s.iz, std::fmax(s.i1, s.i2), std::fmin(s.i1, s.i2), p[34], p[35]};
    };
    std::vector<std::pair<std::vector<Wall>, double>> grid;  // base and added wall's angle
    for (double second : {30.0, 90.0, 150.0})
        for (int k = 0; k < 48; ++k)
            grid.push_back({{{0, 100, 10}, {second, 100, 5}}, 7.5 * k});
    for (int k = -10; k <= 10; ++k) {
        grid.push_back({{{0, 100, 10}, {120, 100, 10}}, 0.5 * k});
        grid.push_back({{{0, 100, 10}, {120, 100, 10}}, 120 + 0.5 * k});
    }
    for (const auto &g : grid) {
        const Full before = full(g.first);
        for (double t : {1.0, 5.0, 20.0}) {
            std::vector<Wall> more = g.first;
            more.push_back({g.second, 60, t});
            const Full after = full(more);
            const std::string what = describe(more);
            const double eps = 1e-9;
            EXPECT_GE(after.area, before.area * (1 - eps)) << what;
            EXPECT_GE(after.i_y, before.i_y * (1 - eps)) << what;
            EXPECT_GE(after.i_z, before.i_z * (1 - eps)) << what;
            EXPECT_GE(after.i1, before.i1 * (1 - eps)) << what;
            EXPECT_GE(after.i2, before.i2 * (1 - eps)) << what;
            EXPECT_GE(after.wpl_y, before.wpl_y * (1 - eps)) << what;
            EXPECT_GE(after.wpl_z, before.wpl_z * (1 - eps)) << what;
        }
    }
}

