#include "support/geometry.h"

#include "support/memory.h"
#include "tests/sanitizer_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <random>
#include <vector>

namespace geometry_polygon_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

const double SQ_X[4] = {0, 4, 4, 0}, SQ_Y[4] = {0, 0, 4, 4};  // counter-clockwise square, side 4

double shoelace(int n, const double *x, const double *y)
{
    double a = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        a += x[i] * y[j] - x[j] * y[i];
    }
    return a / 2;
}

// Point lists returned through double** pointers, freed at the end of the scope.
struct Out {
    ~Out()
    {
        Safe_Free(&x);
        Safe_Free(&y);
    }
    double *x = nullptr;
    double *y = nullptr;
};

TEST(GeometryPolygon, PointLocationOnTheSquare)
{
    struct Case {
        double px, py;
        int where;
    } cases[] = {
        {2, 2, 1},   // the first ray passes exactly through the corner (0, 0): it is turned
        {5, 2, 0},  {4, 2, 2},  {0, 0, 2}, {4, 4, 2}, {2, 0, 2}, {0, 3, 2},
        {-1, -1, 0}, {2, 4.5, 0}, {3.99999, 1, 1}, {1, 1, 1}, {0.5, 3.7, 1},
        {2, 4 + 5e-6, 2},  // within 1e-5 of an edge counts as on it
    };
    for (const Case &c : cases)
        EXPECT_EQ(Point_in_Polygon(4, SQ_X, SQ_Y, c.px, c.py), c.where) << c.px << "," << c.py;
    EXPECT_EQ(Point_in_Polygon(0, SQ_X, SQ_Y, 2, 2), 0);

    // A non-convex outline (counter-clockwise U) and negative coordinates, both orientations.
    const double ux[8] = {-3, 3, 3, 1, 1, -1, -1, -3}, uy[8] = {-3, -3, 3, 3, -1, -1, 3, 3};
    const double cw_x[8] = {-3, -1, -1, 1, 1, 3, 3, -3}, cw_y[8] = {3, 3, -1, -1, 3, 3, -3, -3};
    struct UCase {
        double px, py;
        int where;
    } u_cases[] = {{0, 1, 0}, {0, -2, 1}, {-2, 2, 1}, {2, 2, 1}, {0, -1, 2}, {1, 1, 2},
                   {-4, 0, 0}, {0, 3, 0}, {-3, 3, 2}};
    for (const UCase &c : u_cases) {
        EXPECT_EQ(Point_in_Polygon(8, ux, uy, c.px, c.py), c.where) << c.px << "," << c.py;
        EXPECT_EQ(Point_in_Polygon(8, cw_x, cw_y, c.px, c.py), c.where) << c.px << "," << c.py;
    }
}

// Even-odd location of a lattice point in a polygon of lattice points, in exact integer
// arithmetic: the reference for polygons whose coordinates have one decimal (times ten).
int lattice_location(const std::vector<long long> &x, const std::vector<long long> &y, long long px,
                     long long py)
{
    const size_t n = x.size();
    for (size_t a = 0; a < n; ++a) {
        const size_t e = (a + 1) % n;
        const long long cross = (x[e] - x[a]) * (py - y[a]) - (y[e] - y[a]) * (px - x[a]);
        if (cross == 0 && std::min(x[a], x[e]) <= px && px <= std::max(x[a], x[e]) &&
            std::min(y[a], y[e]) <= py && py <= std::max(y[a], y[e]))
            return 2;
    }
    bool inside = false;
    for (size_t a = 0; a < n; ++a) {
        const size_t e = (a + 1) % n;
        if ((y[a] > py) == (y[e] > py))
            continue;
        // The edge's crossing with the horizontal line through P lies right of P.
        const long long dy = y[e] - y[a];
        const long long side = (x[a] - px) * dy + (py - y[a]) * (x[e] - x[a]);
        if ((dy > 0 && side > 0) || (dy < 0 && side < 0))
            inside = !inside;
    }
    return inside ? 1 : 0;
}

TEST(GeometryPolygon, PointLocationAgainstExactLatticeArithmetic)
{
    // A point left of the polygon whose ray passes close to an edge of nearly its slope, a
    // vertex of its own polygon, and a long flat rectangle.
    const double ax[4] = {-0.3, -0.3, -0.2, 0.7}, ay[4] = {0.1, -0.2, -0.6, -0.2};
    EXPECT_EQ(Point_in_Polygon(4, ax, ay, -0.6, -1.0), 0);
    const double bx[4] = {100.4, 101.2, 99.7, 98.1}, by[4] = {-100.3, -99.0, -98.2, -101.5};
    EXPECT_EQ(Point_in_Polygon(4, bx, by, 100.4, -100.3), 2);
    const double rx[4] = {0, 1e5, 1e5, 0}, ry[4] = {0, 0, 0.4, 0.4};
    for (double px : {1.0, 12345.6, 5e4, 99999.0})
        EXPECT_EQ(Point_in_Polygon(4, rx, ry, px, 0.2), 1) << px;
    EXPECT_EQ(Point_in_Polygon(4, rx, ry, 5e4, 0.5), 0);

    std::mt19937 rng(79);
    std::uniform_int_distribution<int> coordinate(-30, 30), corners(3, 9);
    for (int polygon = 0; polygon < 1000; ++polygon) {
        const int n = corners(rng);
        std::vector<long long> X(static_cast<size_t>(n)), Y(static_cast<size_t>(n));
        std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
        for (size_t i = 0; i < X.size(); ++i) {
            X[i] = coordinate(rng);
            Y[i] = coordinate(rng);
            x[i] = X[i] / 10.0;
            y[i] = Y[i] / 10.0;
        }
        for (size_t v = 0; v < X.size(); ++v)
            ASSERT_EQ(Point_in_Polygon(n, x.data(), y.data(), x[v], y[v]), 2) << polygon;
        for (int q = 0; q < 10; ++q) {
            const long long px = coordinate(rng), py = coordinate(rng);
            ASSERT_EQ(Point_in_Polygon(n, x.data(), y.data(), px / 10.0, py / 10.0),
                      lattice_location(X, Y, px, py))
                << "polygon " << polygon << " point " << px << "," << py;
        }
    }
}

TEST(GeometryPolygon, ClippingByAHalfPlane)
{
    Out out;
    int count = -1;
    const double LX[2] = {2, 2}, LY[2] = {-1, 5};  // upwards: keeps x < 2
    EXPECT_EQ(Clip_Polygon_Half_Plane(4, SQ_X, SQ_Y, LX, LY, &count, &out.x, &out.y), 1);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(std::vector<double>(out.x, out.x + 4), (std::vector<double>{0, 2, 2, 0}));
    EXPECT_EQ(std::vector<double>(out.y, out.y + 4), (std::vector<double>{0, 0, 4, 4}));
    EXPECT_NEAR(shoelace(count, out.x, out.y), 8, 1e-12);

    // Downwards keeps the other half.
    const double DX[2] = {2, 2}, DY[2] = {5, -1};
    EXPECT_EQ(Clip_Polygon_Half_Plane(4, SQ_X, SQ_Y, DX, DY, &count, &out.x, &out.y), 1);
    EXPECT_NEAR(std::fabs(shoelace(count, out.x, out.y)), 8, 1e-12);

    // The diagonal through two corners: the corners on the line arrive as crossings of both of
    // their edges; the triangle's area is 8.
    const double GX[2] = {0, 4}, GY[2] = {0, 4};  // keeps the upper left triangle
    EXPECT_EQ(Clip_Polygon_Half_Plane(4, SQ_X, SQ_Y, GX, GY, &count, &out.x, &out.y), 1);
    EXPECT_EQ(count, 5);
    EXPECT_NEAR(shoelace(count, out.x, out.y), 8, 1e-12);

    // A line along an edge (collinear) crosses nothing: everything or nothing is kept.
    const double EX[2] = {0, 4}, EY[2] = {0, 0};  // left of it is the square
    EXPECT_EQ(Clip_Polygon_Half_Plane(4, SQ_X, SQ_Y, EX, EY, &count, &out.x, &out.y), 1);
    EXPECT_NEAR(shoelace(count, out.x, out.y), 16, 1e-12);
    const double FX[2] = {0, 10}, FY[2] = {-1, -1};
    EXPECT_EQ(Clip_Polygon_Half_Plane(4, SQ_X, SQ_Y, FX, FY, &count, &out.x, &out.y), 0);
    EXPECT_EQ(count, 4);
    const double NX[2] = {10, 0}, NY[2] = {-1, -1};
    EXPECT_EQ(Clip_Polygon_Half_Plane(4, SQ_X, SQ_Y, NX, NY, &count, &out.x, &out.y), 0);
    EXPECT_EQ(count, 0);

    // A comb (non-convex) clipped below its teeth yields more than n + 2 points.
    const double cx[12] = {0, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    const double cy[12] = {0, 0, 3, 1, 3, 1, 3, 1, 3, 1, 3, 3};
    const double KX[2] = {10, -10}, KY[2] = {2, 2};  // towards -x: keeps y < 2
    EXPECT_EQ(Clip_Polygon_Half_Plane(12, cx, cy, KX, KY, &count, &out.x, &out.y), 1);
    // Six vertices below the line and ten crossings: more than the n + 2 first reserved.
    ASSERT_EQ(count, 16);
    // The strip 0 < y < 2 of width 9 less the tips of the four notches (triangles of base 1 and
    // height 1 between y = 1 and y = 2).
    EXPECT_NEAR(shoelace(count, out.x, out.y), 9 * 2 - 4 * 0.5, 1e-12);
    const double UX[2] = {-10, 10}, UY[2] = {2, 2};  // towards +x: keeps y > 2, the teeth
    EXPECT_EQ(Clip_Polygon_Half_Plane(12, cx, cy, UX, UY, &count, &out.x, &out.y), 1);
    // The strip 2 < y < 3 less the notches there (trapezoids of widths 1 and 2, area 1.5); the
    // two parts add up to the comb: 27 less four notches of base 2 and height 2.
    EXPECT_NEAR(shoelace(count, out.x, out.y), 9 * 1 - 4 * 1.5, 1e-12);
    EXPECT_NEAR(9 * 2 - 4 * 0.5 + 9 * 1 - 4 * 1.5, shoelace(12, cx, cy), 1e-12);
}

TEST(GeometryPolygon, SegmentLineAndCircleCrossings)
{
    Out out;
    EXPECT_EQ(Segment_Polygon_Points(4, SQ_X, SQ_Y, 1, -1, 2, 5, 2, &out.x, &out.y), 2);
    EXPECT_EQ(out.x[0], 4);
    EXPECT_EQ(out.y[0], 2);
    EXPECT_EQ(out.x[1], 0);
    EXPECT_EQ(out.y[1], 2);
    // The diagonal: the corner (4, 4) once from each of its edges; the closing repeat of (0, 0)
    // is removed.
    ASSERT_EQ(Segment_Polygon_Points(4, SQ_X, SQ_Y, 1, -1, -1, 5, 5, &out.x, &out.y), 3);
    EXPECT_NEAR(out.x[0], 0, 1e-12);
    EXPECT_NEAR(out.x[1], 4, 1e-12);
    EXPECT_NEAR(out.x[2], 4, 1e-12);
    EXPECT_EQ(Segment_Polygon_Points(4, SQ_X, SQ_Y, 1, 10, 10, 11, 12, &out.x, &out.y), 0);
    EXPECT_EQ(out.x, nullptr);  // nothing found: released
    EXPECT_EQ(out.y, nullptr);

    double fx[10], fy[10];
    EXPECT_EQ(Segment_Polygon_Points_Fixed(4, SQ_X, SQ_Y, 1, -1, -1, 5, 5, fx, fy), 4);

    const double LX[2] = {-1, 5}, LY[2] = {-1, 5};
    // (0, 0) from edge 0, (4, 4) from edges 1 and 2 (the repeat dropped), (0, 0) again from
    // edge 3: the first and the last point are not compared.
    ASSERT_EQ(Line_Polygon_Points(4, SQ_X, SQ_Y, 1, LX, LY, &out.x, &out.y), 3);
    EXPECT_NEAR(out.x[0], 0, 1e-12);
    EXPECT_NEAR(out.x[1], 4, 1e-12);
    EXPECT_NEAR(out.x[2], 0, 1e-12);
    EXPECT_EQ(Line_Polygon_Points_Fixed(4, SQ_X, SQ_Y, 1, LX, LY, fx, fy), 3);
    // Collinear with an edge: that edge gives no point; its neighbours give its end points.
    const double CX[2] = {-1, 9}, CY[2] = {0, 0};
    EXPECT_EQ(Line_Polygon_Points(4, SQ_X, SQ_Y, 1, CX, CY, &out.x, &out.y), 2);
    // Open figure: without the closing edge the second (0, 0) of edge 3 is missing.
    EXPECT_EQ(Line_Polygon_Points(4, SQ_X, SQ_Y, 0, LX, LY, &out.x, &out.y), 2);

    // Circle of radius 3 around (2, 2) crosses every edge of the open polyline twice: only the
    // three open edges count, whatever the closed flag says.
    EXPECT_EQ(Circle_Polyline_Points(4, SQ_X, SQ_Y, 1, 2, 2, 2.5, &out.x, &out.y), 6);
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(std::hypot(out.x[k] - 2, out.y[k] - 2), 2.5, 1e-9);
    double cx11[11], cy11[11];
    EXPECT_EQ(Circle_Polyline_Points_Fixed(4, SQ_X, SQ_Y, 1, 2, 2, 2.5, cx11, cy11), 6);
    EXPECT_EQ(Circle_Polyline_Points_Fixed(1, SQ_X, SQ_Y, 1, 2, 2, 2.5, cx11, cy11), 0);
    // A zig-zag of 8 edges crossing the circle twice each: the fixed variant stops above 9.
    std::vector<double> zx, zy;
    for (int k = 0; k <= 8; ++k) {
        zx.push_back(k % 2 ? 10 : -10);
        zy.push_back(k * 0.1);
    }
    EXPECT_EQ(Circle_Polyline_Points(9, zx.data(), zy.data(), 0, 0, 0.4, 1, &out.x, &out.y), 16);
    EXPECT_EQ(Circle_Polyline_Points_Fixed(9, zx.data(), zy.data(), 0, 0, 0.4, 1, cx11, cy11), 10);

    const double ax[3] = {-1, 2, 5}, ay[3] = {2, 2, 2};
    EXPECT_EQ(Polyline_Polygon_Points(3, ax, ay, 0, 4, SQ_X, SQ_Y, 1, &out.x, &out.y), 2);
}

TEST(GeometryPolygon, LengthInside)
{
    // A closed polyline wholly inside: its perimeter.
    const double ix[3] = {1, 3, 1}, iy[3] = {1, 1, 3};
    EXPECT_NEAR(Length_Inside_Polygon(3, ix, iy, 4, SQ_X, SQ_Y), 4 + 2 * std::sqrt(2.0), 1e-12);
    // A square of side 4 shifted by 2 in x and y: a quarter of each of two sides lies inside...
    const double sx[4] = {2, 6, 6, 2}, sy[4] = {2, 2, 6, 6};
    EXPECT_NEAR(Length_Inside_Polygon(4, sx, sy, 4, SQ_X, SQ_Y), 4, 1e-12);
    // Wholly outside.
    const double ox[3] = {10, 11, 10}, oy[3] = {10, 10, 11};
    EXPECT_EQ(Length_Inside_Polygon(3, ox, oy, 4, SQ_X, SQ_Y), 0);
    // A line crossing both legs of a U whose outline starts on the inner side of the right leg:
    // in edge order the crossings lie at x = 1, -1, -3, 3, not in order along the line. Taken in
    // that order they would count the gap between the legs; the inside is the two legs, 2 + 2
    // (on the way out and back of the closed two-point polyline).
    const double ux[8] = {1, 1, -1, -1, -3, -3, 3, 3}, uy[8] = {3, -1, -1, 3, 3, -3, -3, 3};
    const double hx[2] = {-5, 5}, hy[2] = {1, 1};
    EXPECT_NEAR(Length_Inside_Polygon(2, hx, hy, 8, ux, uy), 2 * (2 + 2), 1e-12);
    // Through a vertex: (-5,-5) -> (5,5) passes the corner (-3,-3) and leaves at (3,3)...
    const double dx[2] = {-5, 5}, dy[2] = {-5, 5};
    EXPECT_NEAR(Length_Inside_Polygon(2, dx, dy, 4, SQ_X, SQ_Y), 2 * 4 * std::sqrt(2.0), 1e-12);
    EXPECT_EQ(Length_Inside_Polygon(0, dx, dy, 4, SQ_X, SQ_Y), 0);
}

TEST(GeometryPolygon, OverlapOfTwoCirclesAgainstTheLens)
{
    // Two circles r1 = 2, r2 = 1.5 at d = 2 as polygons of 720 vertices (240 under the sanitizers:
    // each cell is tested against every edge, and 240 chords lie within 1.2e-4 of the circle's
    // area). Closed-form lens (Weisstein, "Circle-Circle Intersection", MathWorld, eq. 14).
    const double r1 = 2, r2 = 1.5, d = 2;
    const double lens = r1 * r1 * std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1)) +
                        r2 * r2 * std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2)) -
                        0.5 * std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) *
                                        (d + r1 + r2));
    const int n = sanitizer_scale::Count(720, 240);
    std::vector<double> ax(n), ay(n), bx(n), by(n);
    Circle_as_Polygon(r1, 0, 0, n, ax.data(), ay.data());
    Circle_as_Polygon(r2, d, 0, n, bx.data(), by.data());
    double area, width, height;
    EXPECT_EQ(Overlap_Area_Sampled(n, ax.data(), ay.data(), n, bx.data(), by.data(), &area, &width,
                                   &height),
              1);
    // Common box 5.5 x 4 (x from -2 to 3.5): 137 x 100 cells of 0.0401 x 0.04. A cell counts by
    // its centre, so the error is at most the cells that the lens outline (perimeter about 6.8)
    // passes, times half a cell each: 6.8 / 0.04 * 0.0016 / 2 = 0.14; found well within 1 %.
    EXPECT_NEAR(area, lens, 0.01 * lens);
    EXPECT_NEAR(Overlap_Area(n, ax.data(), ay.data(), n, bx.data(), by.data()), area, 0);
    // The lens spans from x = d - r2 = 0.5 to r1 = 2 and has the common chord as its height.
    const double a = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    EXPECT_NEAR(width, r1 + r2 - d, 0.05);
    EXPECT_NEAR(height, 2 * std::sqrt(r1 * r1 - a * a), 0.05);

    EXPECT_NEAR(Overlap_Area(4, SQ_X, SQ_Y, 4, SQ_X, SQ_Y), 16, 0.16);
    const double far_x[4] = {10, 14, 14, 10};
    double w = 0, h = 0;
    EXPECT_EQ(Overlap_Area_Sampled(4, SQ_X, SQ_Y, 4, far_x, SQ_Y, &area, &w, &h), 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(w, -2e100);
    EXPECT_EQ(h, -2e100);
    // Degenerate: all points on one line, or nothing at all. No division by zero, area 0.
    const double line_y[4] = {1, 1, 1, 1};
    EXPECT_EQ(Overlap_Area_Sampled(4, SQ_X, line_y, 4, SQ_X, line_y, &area, &w, &h), 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(Overlap_Area_Sampled(0, nullptr, nullptr, 0, nullptr, nullptr, &area, &w, &h), 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(w, -2e100);
}

TEST(GeometryPolygon, SelfIntersections)
{
    const double ex[4] = {0, 2, 2, 0}, ey[4] = {0, 2, 0, 2};  // figure eight
    EXPECT_EQ(Count_Self_Intersections(4, ex, ey, 1), 1);
    EXPECT_EQ(Count_Self_Intersections(4, SQ_X, SQ_Y, 1), 0);
    EXPECT_EQ(Count_Self_Intersections(4, SQ_X, SQ_Y, 0), 0);
    // Open: without the closing edge the eight has its crossing still (edges 0 and 2).
    EXPECT_EQ(Count_Self_Intersections(4, ex, ey, 0), 1);
    // A pentagram crosses itself five times.
    double px[5], py[5];
    for (int k = 0; k < 5; ++k) {
        px[k] = std::cos(kPi / 2 + k * 4 * kPi / 5);
        py[k] = std::sin(kPi / 2 + k * 4 * kPi / 5);
    }
    EXPECT_EQ(Count_Self_Intersections(5, px, py, 1), 5);
    EXPECT_EQ(Count_Self_Intersections(1, px, py, 1), 0);
}

}  // namespace
}  // namespace geometry_polygon_test
