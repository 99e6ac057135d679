#include "support/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace geometry_section_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Props {
    double A, Sx, Sy, Ix, Iy, Ixy;
};

Props props(const std::vector<double> &x, const std::vector<double> &y)
{
    const int n = static_cast<int>(x.size());
    return {Polygon_Area(n, x.data(), y.data()),       Polygon_Moment_Sx(n, x.data(), y.data()),
            Polygon_Moment_Sy(n, x.data(), y.data()),  Polygon_Inertia_Ix(n, x.data(), y.data()),
            Polygon_Inertia_Iy(n, x.data(), y.data()), Polygon_Inertia_Ixy(n, x.data(), y.data())};
}

TEST(GeometrySection, IntegralsAgainstHandCalculation)
{
    struct Case {
        const char *name;
        std::vector<double> x, y;
        Props expected;  // for the counter-clockwise outline
        double cx, cy, perimeter;
    } cases[] = {
        // Rectangle b = 4, h = 2 at the origin: A = bh, S_x = b h^2/2, S_y = h b^2/2,
        // I_x = b h^3/3, I_y = h b^3/3, I_xy = b^2 h^2/4.
        {"rectangle", {0, 4, 4, 0}, {0, 0, 2, 2}, {8, 8, 16, 32.0 / 3, 128.0 / 3, 16}, 2, 1, 12},
        // L of the rectangles [0,4]x[0,1] and [0,1]x[1,3], summed by hand:
        // A 4 + 2; S_x 4*0.5 + 2*2; S_y 4*2 + 2*0.5; I_x 4/3 + (27-1)/3; I_y 64/3 + 2/3;
        // I_xy (16/2)(1/2) + (1/2)(9-1)/2.
        {"L-shape", {0, 4, 4, 1, 1, 0}, {0, 0, 1, 1, 3, 3}, {6, 6, 9, 10, 22, 6}, 1.5, 1, 14},
        // Right triangle with legs b = 3 (x) and h = 6 (y): A = bh/2, centroid (b/3, h/3),
        // I_x = b h^3/12, I_y = h b^3/12, I_xy = b^2 h^2/24.
        {"triangle", {0, 3, 0}, {0, 0, 6}, {9, 18, 9, 54, 13.5, 13.5}, 1, 2, 9 + std::sqrt(45.0)},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.x.size());
        for (int orientation = 0; orientation < 2; ++orientation) {
            // The clockwise outline: the same area, negative moments.
            const double sign = orientation == 0 ? 1 : -1;
            const Props p = props(c.x, c.y);
            EXPECT_NEAR(p.A, c.expected.A, 1e-12);
            EXPECT_NEAR(p.Sx, sign * c.expected.Sx, 1e-12);
            EXPECT_NEAR(p.Sy, sign * c.expected.Sy, 1e-12);
            EXPECT_NEAR(p.Ix, sign * c.expected.Ix, 1e-12);
            EXPECT_NEAR(p.Iy, sign * c.expected.Iy, 1e-12);
            EXPECT_NEAR(p.Ixy, sign * c.expected.Ixy, 1e-12);
            double cx, cy;
            EXPECT_EQ(Polygon_Centroid(n, c.x.data(), c.y.data(), &cx, &cy), 0);
            EXPECT_NEAR(cx, c.cx, 1e-12);
            EXPECT_NEAR(cy, c.cy, 1e-12);
            const Geo_Point g = Polygon_Centroid_Point(n, c.x.data(), c.y.data());
            EXPECT_EQ(g.x, cx);
            EXPECT_EQ(g.y, cy);
            EXPECT_NEAR(Polygon_Perimeter(n, c.x.data(), c.y.data()), c.perimeter, 1e-12);
            Make_Clockwise(n, c.x.data(), c.y.data());
        }
    }
    EXPECT_EQ(Polygon_Moment_Sx(0, nullptr, nullptr), 0);
    EXPECT_EQ(Polygon_Inertia_Ixy(-1, nullptr, nullptr), 0);
}

// Far from the origin the integrals keep their digits: a 1 x 2 rectangle with its corner at
// (X, Y) has A = 2, S_x = A (Y + 1), I_x = b h^3/12 + A (Y + 1)^2 (Steiner), and so on.
TEST(GeometrySection, IntegralsFarFromTheOrigin)
{
    for (double offset : {0.0, 1e3, 1e6, 1e9}) {
        const double X = offset, Y = -0.5 * offset;
        const double x[4] = {X, X + 1, X + 1, X}, y[4] = {Y, Y, Y + 2, Y + 2};
        const double A = 2, cx = X + 0.5, cy = Y + 1;
        EXPECT_EQ(Polygon_Area(4, x, y), A) << offset;
        EXPECT_NEAR(Polygon_Moment_Sx(4, x, y), A * cy, 1e-12 * std::fabs(A * cy) + 1e-12) << offset;
        EXPECT_NEAR(Polygon_Moment_Sy(4, x, y), A * cx, 1e-12 * std::fabs(A * cx) + 1e-12) << offset;
        const double Ix = 1 * 8.0 / 12 + A * cy * cy, Iy = 2 * 1.0 / 12 + A * cx * cx, Ixy = A * cx * cy;
        EXPECT_NEAR(Polygon_Inertia_Ix(4, x, y), Ix, 1e-12 * Ix) << offset;
        EXPECT_NEAR(Polygon_Inertia_Iy(4, x, y), Iy, 1e-12 * Iy) << offset;
        EXPECT_NEAR(Polygon_Inertia_Ixy(4, x, y), Ixy, 1e-12 * std::fabs(Ixy) + 1e-12) << offset;
    }
}

TEST(GeometrySection, CircleAsPolygonAgainstTheCircle)
{
    // The equal-area n-gon has exactly pi r^2. Its second moment is that of the regular polygon
    // of circumradius R, J = n R^4 sin(2pi/n) (2 + cos(2pi/n)) / 12 about the centre and half of
    // it about each axis (e.g. Roark's Formulas for Stress and Strain, table A.1, regular
    // polygon); it approaches pi r^4 / 4 as n grows, from above.
    const double r = 0.3;
    for (int n : {8, 36, 360}) {
        std::vector<double> x(n), y(n);
        Circle_as_Polygon(r, 0, 0, n, x.data(), y.data());
        const double step = 2 * kPi / n;
        const double R = r * std::sqrt(step / std::sin(step));
        const double J = n * std::pow(R, 4) * std::sin(step) * (2 + std::cos(step)) / 12;
        EXPECT_NEAR(Polygon_Area(n, x.data(), y.data()), kPi * r * r, 1e-15) << n;
        EXPECT_NEAR(Polygon_Inertia_Ix(n, x.data(), y.data()), J / 2, 1e-15) << n;
        EXPECT_NEAR(Polygon_Inertia_Iy(n, x.data(), y.data()), J / 2, 1e-15) << n;
        EXPECT_NEAR(Polygon_Inertia_Ixy(n, x.data(), y.data()), 0, 1e-15) << n;
        // With R^2 = r^2 s / sin s (s = 2pi/n) the ratio to the circle is
        // s (2 + cos s) / (3 sin s) = 1 + s^4/180 + O(s^6): the polygon's own error.
        const double circle = kPi * std::pow(r, 4) / 4;
        const double excess = (J / 2) / circle - 1;
        EXPECT_GT(excess, 0) << n;
        EXPECT_NEAR(excess, std::pow(step, 4) / 180, 0.1 * std::pow(step, 4) / 180) << n;
    }
}

TEST(GeometrySection, DegeneratePolygonsGiveNoNaNAndNoDivisionByZero)
{
    double cx = 0, cy = 0;
    EXPECT_EQ(Polygon_Centroid(0, nullptr, nullptr, &cx, &cy), 1);
    EXPECT_TRUE(std::isnan(cx));
    EXPECT_TRUE(std::isnan(cy));

    struct Case {
        const char *name;
        std::vector<double> x, y;
        double cx, cy;
    } cases[] = {
        {"one point", {2}, {3}, 2, 3},
        {"two points", {0, 4}, {0, 2}, 2, 1},
        {"collinear", {0, 1, 3}, {0, 1, 3}, 1.5, 1.5},  // outline 0-3 and back: its middle
        {"repeated", {5, 5, 5, 5}, {1, 1, 1, 1}, 5, 1},
        {"far collinear", {1e8, 1e8 + 1, 1e8 + 2}, {1e8, 1e8 + 1, 1e8 + 2}, 1e8 + 1, 1e8 + 1},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.x.size());
        EXPECT_EQ(Polygon_Centroid(n, c.x.data(), c.y.data(), &cx, &cy), 1);
        EXPECT_NEAR(cx, c.cx, 1e-7);
        EXPECT_NEAR(cy, c.cy, 1e-7);
        EXPECT_EQ(Polygon_Area(n, c.x.data(), c.y.data()), 0);
        double w = -1, h = -1, a = -1;
        std::vector<double> x = c.x, y = c.y;
        EXPECT_EQ(Equivalent_Rectangle(n, x.data(), y.data(), &w, &h, &a), 1);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, 0);
        EXPECT_EQ(a, 0);
        x = c.x;
        y = c.y;
        EXPECT_EQ(Scale_About_Centroid(n, x.data(), y.data(), 2), 1);
        EXPECT_EQ(Grow_About_Centroid(n, x.data(), y.data(), 1, 1), 1);
        EXPECT_EQ(Offset_Vertices_Bisector(n, x.data(), y.data(), 1), 1);
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(std::isfinite(x[i]));
            EXPECT_TRUE(std::isfinite(y[i]));
        }
    }
    // A tiny polygon is still a polygon.
    const double tx[4] = {0, 1e-9, 1e-9, 0}, ty[4] = {0, 0, 1e-9, 1e-9};
    EXPECT_EQ(Polygon_Centroid(4, tx, ty, &cx, &cy), 0);
    EXPECT_NEAR(cx, 0.5e-9, 1e-21);
    // A unit square far from the origin keeps its centroid.
    const double fx[4] = {1e7, 1e7 + 1, 1e7 + 1, 1e7}, fy[4] = {-1e7, -1e7, -1e7 + 1, -1e7 + 1};
    EXPECT_EQ(Polygon_Centroid(4, fx, fy, &cx, &cy), 0);
    EXPECT_NEAR(cx, 1e7 + 0.5, 1e-9);
    EXPECT_NEAR(cy, -1e7 + 0.5, 1e-9);
}

TEST(GeometrySection, EquivalentRectangle)
{
    std::vector<double> x{0, 4, 4, 0}, y{0, 0, 2, 2};
    double w, h, a;
    EXPECT_EQ(Equivalent_Rectangle(4, x.data(), y.data(), &w, &h, &a), 0);
    EXPECT_NEAR(w, 4, 1e-12);
    EXPECT_NEAR(h, 2, 1e-12);
    EXPECT_NEAR(a, 0, 1e-12);
    EXPECT_EQ(x, (std::vector<double>{-2, 2, 2, -2}));
    EXPECT_EQ(y, (std::vector<double>{-1, -1, 1, 1}));

    // The same rectangle turned counter-clockwise by 30 degrees and moved, listed clockwise:
    // the angle is the turn that brings its axes back onto x and y, -30 degrees (tan 2a =
    // 2 I_xy / (I_x - I_y) with I_xy = (I_y - I_x)/2 sin 60 after the turn); width and height
    // are kept.
    const double t = kPi / 6;
    std::vector<double> rx, ry;
    for (int i = 3; i >= 0; --i) {
        const double px = x[i], py = y[i];
        rx.push_back(7 + std::cos(t) * px - std::sin(t) * py);
        ry.push_back(-3 + std::sin(t) * px + std::cos(t) * py);
    }
    EXPECT_EQ(Equivalent_Rectangle(4, rx.data(), ry.data(), &w, &h, &a), 0);
    EXPECT_NEAR(a, -t, 1e-12);
    EXPECT_NEAR(w, 4, 1e-12);
    EXPECT_NEAR(h, 2, 1e-12);

    // A square (and a regular polygon) has equal principal moments: angle 0, a square of its area.
    for (int n : {4, 12}) {
        std::vector<double> sx(n), sy(n);
        Circle_as_Polygon(1, 3, 3, n, sx.data(), sy.data());
        EXPECT_EQ(Equivalent_Rectangle(n, sx.data(), sy.data(), &w, &h, &a), 0) << n;
        EXPECT_EQ(a, 0) << n;
        EXPECT_NEAR(w, std::sqrt(kPi), 1e-12) << n;
        EXPECT_NEAR(h, std::sqrt(kPi), 1e-12) << n;
    }
    std::vector<double> qx{0, 2, 2, 0}, qy{0, 0, 2, 2};
    EXPECT_EQ(Equivalent_Rectangle(4, qx.data(), qy.data(), &w, &h, &a), 0);
    EXPECT_EQ(a, 0);
    EXPECT_NEAR(w, 2, 1e-12);
    EXPECT_NEAR(h, 2, 1e-12);

    EXPECT_EQ(Equivalent_Rectangle(0, qx.data(), qy.data(), &w, &h, &a), 1);
    EXPECT_TRUE(std::isnan(w));
    EXPECT_TRUE(std::isnan(h));
    EXPECT_TRUE(std::isnan(a));
}

TEST(GeometrySection, ScalingGrowingAndOffsets)
{
    std::vector<double> x{0, 4, 4, 0}, y{0, 0, 2, 2};
    EXPECT_EQ(Scale_About_Centroid(4, x.data(), y.data(), 0.5), 0);
    EXPECT_EQ(x, (std::vector<double>{1, 3, 3, 1}));
    EXPECT_EQ(y, (std::vector<double>{0.5, 0.5, 1.5, 1.5}));

    x = {0, 4, 4, 0};
    y = {0, 0, 2, 2};
    EXPECT_EQ(Grow_About_Centroid(4, x.data(), y.data(), 1, 1), 0);
    EXPECT_EQ(x, (std::vector<double>{-1, 5, 5, -1}));
    EXPECT_EQ(y, (std::vector<double>{-1, -1, 3, 3}));
    // A vertex level with the centroid keeps that coordinate (the diamond's corners).
    std::vector<double> dx{0, 2, 0, -2}, dy{-1, 0, 1, 0};
    EXPECT_EQ(Grow_About_Centroid(4, dx.data(), dy.data(), 1, 1), 0);
    EXPECT_EQ(dx, (std::vector<double>{0, 3, 0, -3}));
    EXPECT_EQ(dy, (std::vector<double>{-2, 0, 2, 0}));

    std::vector<double> bx{-1, 1, 1, -1}, by{-1, -1, 1, 1};
    EXPECT_EQ(Offset_Vertices_Bisector(4, bx.data(), by.data(), std::sqrt(2.0)), 0);
    const double ex[4] = {-2, 2, 2, -2}, ey[4] = {-2, -2, 2, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(bx[i], ex[i], 1e-12);
        EXPECT_NEAR(by[i], ey[i], 1e-12);
    }

    std::vector<double> px{0, 10, 10}, py{0, 0, 10};
    Offset_Polyline(px.data(), py.data(), -3, 1);
    const double opx[3] = {0, 9, 9}, opy[3] = {1, 1, 10};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(px[i], opx[i], 1e-12);
        EXPECT_NEAR(py[i], opy[i], 1e-12);
    }
    std::vector<double> sx{0, 10, 10, 0}, sy{0, 0, 10, 10};
    Offset_Polyline(sx.data(), sy.data(), 4, 1);
    const double osx[4] = {1, 9, 9, 1}, osy[4] = {1, 1, 9, 9};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(sx[i], osx[i], 1e-12);
        EXPECT_NEAR(sy[i], osy[i], 1e-12);
    }
    // Negative d grows the square; a straight vertex takes the mean of its two copies.
    std::vector<double> gx{0, 5, 10, 10, 0}, gy{0, 0, 0, 10, 10};
    Offset_Polyline(gx.data(), gy.data(), 5, -1);
    EXPECT_NEAR(gx[0], -1, 1e-12);
    EXPECT_NEAR(gy[0], -1, 1e-12);
    EXPECT_NEAR(gx[1], 5, 1e-12);
    EXPECT_NEAR(gy[1], -1, 1e-12);
    // Two points (also as a "polygon") give the shifted segment.
    std::vector<double> tx{0, 10}, ty{0, 0};
    Offset_Polyline(tx.data(), ty.data(), 2, 2);
    EXPECT_EQ(ty, (std::vector<double>{2, 2}));
    // Counts outside 2..99 leave the points alone.
    std::vector<double> big_x(100, 1), big_y(100, 2);
    for (int count : {100, -100, 1, -1, 0}) {
        Offset_Polyline(big_x.data(), big_y.data(), count, 1);
        EXPECT_EQ(big_x[0], 1) << count;
        EXPECT_EQ(big_y[0], 2) << count;
    }
}

}  // namespace
}  // namespace geometry_section_test
