// The plastic axes and moduli of the extended road (about axes parallel to y and z, and parallel to
// the principal axes) against a model of our own: the section's material as disjoint convex pieces
// drawn by hand, each clipped by the cut and integrated exactly (shoelace), the cut that halves
// the area found by bisection. Unsymmetric sections, a tapered wall, separate parts and a section
// far from the origin.

#include "sections/dwqb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace dwqb_plastic_axis_test {

namespace {

using Piece = std::vector<std::pair<double, double>>;  // a convex polygon, either way round

Piece rect(double y0, double y1, double z0, double z1) { return {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}}; }

// area and integral of (n . x - c) over the part of the piece where n . x >= c (keep) or <= c
std::pair<double, double> clipped(const Piece &p, double ny, double nz, double c, bool keep_above)
{
    auto side = [&](const std::pair<double, double> &q) {
        const double u = ny * q.first + nz * q.second - c;
        return keep_above ? u : -u;
    };
    Piece out;
    for (size_t k = 0; k < p.size(); ++k) {
        const auto &a = p[k], &b = p[(k + 1) % p.size()];
        const double sa = side(a), sb = side(b);
        if (sa >= 0)
            out.push_back(a);
        if ((sa > 0 && sb < 0) || (sa < 0 && sb > 0)) {
            const double f = sa / (sa - sb);
            out.push_back({a.first + f * (b.first - a.first), a.second + f * (b.second - a.second)});
        }
    }
    double area = 0, my = 0, mz = 0;
    for (size_t k = 0; k < out.size(); ++k) {
        const auto &a = out[k], &b = out[(k + 1) % out.size()];
        const double d = a.first * b.second - b.first * a.second;
        area += d / 2, my += d * (a.first + b.first) / 6, mz += d * (a.second + b.second) / 6;
    }
    if (area < 0)
        area = -area, my = -my, mz = -mz;
    return {area, ny * my + nz * mz - c * area};
}

struct Own_Plastic {
    double axis, modulus;  // the cut n . x = axis that halves the area, and integral |n . x - axis| dA
};

Own_Plastic own_plastic(const std::vector<Piece> &pieces, double ny, double nz)
{
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (const Piece &p : pieces)
        for (const auto &q : p)
            lo = std::min(lo, ny * q.first + nz * q.second), hi = std::max(hi, ny * q.first + nz * q.second);
    auto sides = [&](double c, double &above, double &below, double &m) {
        above = below = m = 0;
        for (const Piece &p : pieces) {
            const auto a = clipped(p, ny, nz, c, true), b = clipped(p, ny, nz, c, false);
            above += a.first, below += b.first, m += a.second - b.second;
        }
    };
    double above, below, m;
    for (int i = 0; i < 200; ++i) {
        const double c = (lo + hi) / 2;
        sides(c, above, below, m);
        (above > below ? lo : hi) = c;
    }
    const double c = (lo + hi) / 2;
    sides(c, above, below, m);
    return {c, m};
}

// centroid and the principal directions (major first) of the pieces
void own_principal(const std::vector<Piece> &pieces, double &yc, double &zc, double major[2], double minor[2])
{
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;  // integrals of 1, y, z, y^2, z^2, yz
    for (const Piece &p : pieces)
        for (size_t k = 0; k < p.size(); ++k) {
            const double y1 = p[k].first, z1 = p[k].second;
            const double y2 = p[(k + 1) % p.size()].first, z2 = p[(k + 1) % p.size()].second;
            const double d = y1 * z2 - y2 * z1;
            A += d / 2, Sy += d * (y1 + y2) / 6, Sz += d * (z1 + z2) / 6;
            Iyy += d * (y1 * y1 + y1 * y2 + y2 * y2) / 12;
            Izz += d * (z1 * z1 + z1 * z2 + z2 * z2) / 12;
            Iyz += d * (2 * y1 * z1 + y1 * z2 + y2 * z1 + 2 * y2 * z2) / 24;
        }
    yc = Sy / A, zc = Sz / A;
    const double a = Iyy - A * yc * yc, b = Izz - A * zc * zc, c = Iyz - A * yc * zc;
    // second moments about lines through the centroid along direction d: integral of the
    // distance^2 from the line = d_z^2 a + d_y^2 b - 2 d_y d_z c; the major direction maximises it
    const double theta = std::atan2(-2 * c, b - a) / 2;
    double d1[2] = {std::cos(theta), std::sin(theta)}, d2[2] = {-std::sin(theta), std::cos(theta)};
    auto moment = [&](const double d[2]) { return d[1] * d[1] * a + d[0] * d[0] * b - 2 * d[0] * d[1] * c; };
    if (moment(d1) < moment(d2))
        std::swap(d1, d2);
    major[0] = d1[0], major[1] = d1[1], minor[0] = d2[0], minor[1] = d2[1];
}

struct Plastic_Wall {
    double ya, za, yb, zb, ta, tb;
};

// the walls on the extended road, shifted by (dy, dz); ends at the same point share a node
void analyse(const std::vector<Plastic_Wall> &walls, double dy, double dz)
{
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    std::vector<std::pair<double, double>> nodes;
    auto node = [&](double y, double z) {
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].first == y && nodes[i].second == z)
                return static_cast<int>(i) + 1;
        nodes.push_back({y, z});
        DWQB_Add_Node(static_cast<int>(nodes.size()), y + dy, z + dz);
        return static_cast<int>(nodes.size());
    };
    int id = 1;
    for (const Plastic_Wall &w : walls) {
        const double v[9] = {w.ta, w.tb, 0, 0, 0, 0, 0, 0, 0};
        const int a = node(w.ya, w.za), b = node(w.yb, w.zb);
        DWQB_Add_Line(id++, 0, a, b, v);
    }
}

struct Plastic_Case {
    const char *name;
    std::vector<Plastic_Wall> walls;  // joined where their ends coincide
    std::vector<Piece> pieces;        // the same material as disjoint convex pieces
};

} // namespace

// Against the pieces: y_pl, z_pl, W_pl about the axes parallel to y and z, and about the axes
// parallel to the principal axes (their offsets from the centroid and the moduli); far from the
// origin (1e6) the same.
TEST(DwqbPlasticAxis, AgainstOwnPiecesOfTheMaterial)
{
    const double t = 10;
    std::vector<Plastic_Case> cases;
    // unsymmetric welded I: top flange 200 x 20 at z = 300, bottom flange 120 x 12 at z = 0, web 8
    cases.push_back({"welded I",
                     {{-100, 300, 0, 300, 20, 20},
                      {0, 300, 100, 300, 20, 20},
                      {-60, 0, 0, 0, 12, 12},
                      {0, 0, 60, 0, 12, 12},
                      {0, 0, 0, 300, 8, 8}},
                     {rect(-100, 100, 290, 310), rect(-60, 60, -6, 6), rect(-4, 4, 6, 290)}});
    // unequal angle 150 x 75 (centre lines), t = 10: the heel's square belongs to the first leg
    cases.push_back({"unequal angle",
                     {{0, 0, 150, 0, t, t}, {0, 0, 0, 75, t, t}},
                     {rect(-5, 150, -5, 5), rect(-5, 5, 5, 75)}});
    // Z: web 200, flanges 80 to either side at the top and bottom, t = 8
    cases.push_back({"Z",
                     {{-80, 0, 0, 0, 8, 8}, {0, 0, 0, 200, 8, 8}, {0, 200, 80, 200, 8, 8}},
                     {rect(-80, 4, -4, 4), rect(-4, 4, 4, 196), rect(-4, 80, 196, 204)}});
    // a wall tapering from 30 to 10 over 200 (a trapezoid)
    cases.push_back({"tapered wall", {{0, 0, 200, 0, 30, 10}}, {{{0, -15}, {200, -5}, {200, 5}, {0, 15}}}});
    // two separate parts: a plate 100 x 10 standing and a flat 60 x 20 beside it, lower
    cases.push_back({"two parts",
                     {{0, 0, 0, 100, 10, 10}, {40, -30, 100, -30, 20, 20}},
                     {rect(-5, 5, 0, 100), rect(40, 100, -40, -20)}});
    for (const Plastic_Case &c : cases) {
        double yc, zc, major[2], minor[2];
        own_principal(c.pieces, yc, zc, major, minor);
        const Own_Plastic y_cut = own_plastic(c.pieces, 1, 0), z_cut = own_plastic(c.pieces, 0, 1);
        // the principal cuts: normal to the minor direction is a cut parallel to the major axis
        const Own_Plastic along_major = own_plastic(c.pieces, -major[1], major[0]);
        const Own_Plastic along_minor = own_plastic(c.pieces, -minor[1], minor[0]);
        for (double shift : {0.0, 1e6}) {
            analyse(c.walls, shift, -shift);
            ASSERT_EQ(DWQB_Calculate(), 0) << c.name;
            const double *V = DWQB_Profile.values;
            double depth = 0;
            for (const Piece &p : c.pieces)
                for (const auto &q : p)
                    depth = std::max({depth, std::fabs(q.first - yc), std::fabs(q.second - zc)});
            const double tol_axis = (shift ? 1e-7 : 1e-10) * depth, tol = shift ? 1e-7 : 1e-10;
            EXPECT_NEAR(V[DWQB_SLOT_PLASTIC_AXIS_Y], y_cut.axis + shift, tol_axis) << c.name << " " << shift;
            EXPECT_NEAR(V[DWQB_SLOT_PLASTIC_AXIS_Z], z_cut.axis - shift, tol_axis) << c.name << " " << shift;
            EXPECT_NEAR(V[DWQB_SLOT_PLASTIC_MODULUS_Z_AXIS] / y_cut.modulus, 1, tol) << c.name << " " << shift;
            EXPECT_NEAR(V[DWQB_SLOT_PLASTIC_MODULUS_Y_AXIS] / z_cut.modulus, 1, tol) << c.name << " " << shift;
            double p[4];
            ASSERT_EQ(DWQB_Get_Principal_Plastic_Values(p), 1);
            // W_pl,1 about the axis parallel to the first principal axis (eta), W_pl,2 the other
            // (which of the two is eta is the analysis' convention of its angle: taken as it fits)
            const double major_offset = along_major.axis - (-major[1] * yc + major[0] * zc);
            const double minor_offset = along_minor.axis - (-minor[1] * yc + minor[0] * zc);
            Own_Plastic first = along_major, second = along_minor;
            double first_offset = major_offset, second_offset = minor_offset;
            if (std::fabs(p[2] / along_minor.modulus - 1) + std::fabs(p[3] / along_major.modulus - 1) <
                std::fabs(p[2] / along_major.modulus - 1) + std::fabs(p[3] / along_minor.modulus - 1)) {
                std::swap(first, second);
                std::swap(first_offset, second_offset);
            }
            EXPECT_NEAR(p[2] / first.modulus, 1, tol) << c.name << " " << shift;
            EXPECT_NEAR(p[3] / second.modulus, 1, tol) << c.name << " " << shift;
            // the offsets of those axes from the centroid, whichever way the principal axes point
            // (zeta_pl locates the axis parallel to eta, eta_pl the one parallel to zeta)
            EXPECT_NEAR(std::fabs(p[1]), std::fabs(first_offset), tol_axis) << c.name << " " << shift;
            EXPECT_NEAR(std::fabs(p[0]), std::fabs(second_offset), tol_axis) << c.name << " " << shift;
        }
    }
    DWQB_Init();
}

// The tapered wall in closed form: t(y) = 30 - y / 10 over 0..200, A = 4000; the axis parallel to
// z halves it where 30 c - c^2 / 20 = 2000, c = 300 - sqrt(50 000); W_pl,z the integral of
// |y - c| t(y) dy.
TEST(DwqbPlasticAxis, TaperedWallInClosedForm)
{
    analyse({{0, 0, 200, 0, 30, 10}}, 0, 0);
    ASSERT_EQ(DWQB_Calculate(), 0);
    const double c = 300 - std::sqrt(50000.0);
    // integral of (y - c)(30 - y / 10) dy: F(y) = 30 y^2 / 2 - y^3 / 30 - c (30 y - y^2 / 20)
    auto F = [c](double y) { return 15 * y * y - y * y * y / 30 - c * (30 * y - y * y / 20); };
    const double W = (F(200) - F(c)) - (F(c) - F(0));
    const double *V = DWQB_Profile.values;
    EXPECT_NEAR(V[DWQB_SLOT_PLASTIC_AXIS_Y], c, 1e-10 * 200);
    EXPECT_NEAR(V[DWQB_SLOT_PLASTIC_MODULUS_Z_AXIS] / W, 1, 1e-12);
    EXPECT_NEAR(V[DWQB_SLOT_PLASTIC_AXIS_Z], 0, 1e-10 * 200);
    DWQB_Init();
}

} // namespace dwqb_plastic_axis_test

namespace dwqb_plastic_axis_test {

// The principal plastic values are those of the last analysis however often and whenever they are
// asked: asked after a second section's analysis they are the second section's, and asked twice
// the same (they are worked out on the first asking).
TEST(DwqbPlasticAxis, PrincipalValuesOfTheLastAnalysis)
{
    const std::vector<Plastic_Wall> angle = {{0, 0, 150, 0, 10, 10}, {0, 0, 0, 75, 10, 10}};
    const std::vector<Plastic_Wall> zed = {{-80, 0, 0, 0, 8, 8}, {0, 0, 0, 200, 8, 8}, {0, 200, 80, 200, 8, 8}};
    double fresh_z[4], got[4], again[4];
    analyse(zed, 0, 0);
    ASSERT_EQ(DWQB_Calculate(), 0);
    ASSERT_EQ(DWQB_Get_Principal_Plastic_Values(fresh_z), 1);
    analyse(angle, 0, 0);
    ASSERT_EQ(DWQB_Calculate(), 0);  // not asked
    analyse(zed, 0, 0);
    ASSERT_EQ(DWQB_Calculate(), 0);
    ASSERT_EQ(DWQB_Get_Principal_Plastic_Values(got), 1);
    ASSERT_EQ(DWQB_Get_Principal_Plastic_Values(again), 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(got[i], fresh_z[i]) << i;
        EXPECT_EQ(again[i], fresh_z[i]) << i;
    }
    DWQB_Init();
}

} // namespace dwqb_plastic_axis_test
