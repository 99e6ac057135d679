#include "support/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Area of the lens of two circles: each circle contributes the sector of its half-angle minus
// the triangle to the chord (e.g. Weisstein, "Circle-Circle Intersection", MathWorld, eq. 14).
double lens_area(double r1, double r2, double d)
{
    return r1 * r1 * std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1)) +
           r2 * r2 * std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2)) -
           0.5 * std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2));
}

// The common chord: 2 * sqrt(r1^2 - a^2) with a = (d^2 + r1^2 - r2^2) / (2d).
double lens_chord(double r1, double r2, double d)
{
    const double a = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    return 2 * std::sqrt(r1 * r1 - a * a);
}

TEST(GeometryLines, PointsAlongAndOffTheLine)
{
    double x, y;
    Point_Along_Line(0, 0, 10, 0, 3, 0, &x, &y);
    EXPECT_NEAR(x, 3, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    Point_Along_Line(0, 0, 10, 0, 3, 1, &x, &y);
    EXPECT_NEAR(x, 13, 1e-12);
    Point_Along_Line(1, 1, 4, 5, 10, 0, &x, &y);  // 3-4-5 direction
    EXPECT_NEAR(x, 7, 1e-12);
    EXPECT_NEAR(y, 9, 1e-12);
    Point_Along_Line(2, 0, 2, -8, 3, 0, &x, &y);  // vertical, downwards
    EXPECT_NEAR(x, 2, 1e-12);
    EXPECT_NEAR(y, -3, 1e-12);

    EXPECT_EQ(Point_From_Segment_End(0, 0, 10, 0, -3, &x, &y), 0);
    EXPECT_NEAR(x, 7, 1e-12);
    EXPECT_EQ(Point_From_Segment_End(0, 0, 10, 0, 12, &x, &y), 1);
    EXPECT_NEAR(x, 12, 1e-12);

    double x1 = 0, y1 = 0, x2 = 10, y2 = 0;
    Offset_Segment(&x1, &y1, &x2, &y2, 2);
    EXPECT_NEAR(x1, 0, 1e-12);
    EXPECT_NEAR(y1, 2, 1e-12);
    EXPECT_NEAR(x2, 10, 1e-12);
    EXPECT_NEAR(y2, 2, 1e-12);
    x1 = 0, y1 = 0, x2 = 0, y2 = 5;  // upwards: left is -x
    Offset_Segment(&x1, &y1, &x2, &y2, 1);
    EXPECT_NEAR(x1, -1, 1e-12);
    EXPECT_NEAR(x2, -1, 1e-12);
    EXPECT_NEAR(y2, 5, 1e-12);

    EXPECT_EQ(Point_On_Line_At_X(0, 0, 2, 1, 1, 0.500004, 5), 1);
    EXPECT_EQ(Point_On_Line_At_X(0, 0, 2, 1, 1, 0.50001, 5), 0);
    EXPECT_EQ(Point_On_Line_At_X(3, 3, 3, 3, 9, 3, 5), 1);  // a point: its own y
}

TEST(GeometryLines, ProjectionsDistancesAndExtent)
{
    EXPECT_NEAR(Distance_Point_Line(5, 5, 0, 0, 10, 0), 5, 1e-12);
    EXPECT_NEAR(Distance_Point_Line(1, 7, 3, 0, 3, 10), 2, 1e-12);
    EXPECT_NEAR(Distance_Point_Line(0, 5, 0, 0, 4, 3), 4, 1e-12);  // |cross| / |d| = 20/5
    // A line of zero length: the distance from its point (3-4-5 triangles).
    EXPECT_NEAR(Distance_Point_Line(3, 4, 0, 0, 0, 0), 5, 1e-12);
    EXPECT_NEAR(Distance_Point_Line(4, 5, 1, 1, 1, 1), 5, 1e-12);
    EXPECT_NEAR(Distance_Point_Line(1, 1, 1, 1, 1, 1), 0, 1e-12);

    double x[2] = {0, 3}, y[2] = {5, -1};
    Project_Points_on_Line(2, x, y, 0, 0, 1, 1);
    EXPECT_NEAR(x[0], 2.5, 1e-12);
    EXPECT_NEAR(y[0], 2.5, 1e-12);
    EXPECT_NEAR(x[1], 1, 1e-12);
    EXPECT_NEAR(y[1], 1, 1e-12);

    const double sx[4] = {0, 4, 4, 0}, sy[4] = {0, 0, 2, 2};
    EXPECT_NEAR(Extent_In_Direction(4, sx, sy, 0), 4, 1e-12);
    EXPECT_NEAR(Extent_In_Direction(4, sx, sy, kPi / 2), 2, 1e-12);
    EXPECT_NEAR(Extent_In_Direction(4, sx, sy, std::atan2(2, 4)), std::sqrt(20.0), 1e-12);
    EXPECT_EQ(Extent_In_Direction(0, sx, sy, 0), 2e100);
}

TEST(GeometryLines, CircleOverlapAgainstTheLensFormula)
{
    struct Case {
        double r1, r2, d;
    } lenses[] = {
        {1, 1, 1}, {1, 1, 1.9}, {2, 1, 2}, {1, 2, 2},
        {3, 1, 2.5},   // the smaller circle's centre beyond the chord: its larger segment counts
        {1, 3, 2.5}, {5, 4, 1.5}, {0.5, 0.7, 1.0},
    };
    for (const Case &c : lenses) {
        double area, width, chord;
        ASSERT_EQ(Circle_Overlap(c.r1, c.r2, c.d, &area, &width, &chord), 1);
        EXPECT_NEAR(area, lens_area(c.r1, c.r2, c.d), 1e-12) << c.r1 << " " << c.r2 << " " << c.d;
        EXPECT_NEAR(chord, lens_chord(c.r1, c.r2, c.d), 1e-12);
        // Along the line of the centres the lens runs from the near edge of one circle to the
        // near edge of the other.
        EXPECT_NEAR(width, c.r1 + c.r2 - c.d, 1e-12);
        EXPECT_DOUBLE_EQ(Circle_Overlap_Area(c.r1, c.r2, c.d), area);
    }
}

TEST(GeometryLines, CircleOverlapContainmentTouchAndApart)
{
    double area = -1, width = -1, chord = -1;
    EXPECT_EQ(Circle_Overlap(1, 1, 2, &area, &width, &chord), 1);  // touching from outside
    EXPECT_EQ(area, 0);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(chord, 0);
    EXPECT_EQ(Circle_Overlap(1, 1, 2.1, &area, &width, &chord), 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(chord, 0);

    struct Case {
        double r1, r2, d, inner;
    } inside[] = {
        {1, 3, 0.5, 1}, {3, 1, 0.5, 1},
        {1, 3, 1, 1},  // inner radius not above the centre distance: still inside
        {1, 3, 2, 1},  // touching from inside
        {2, 2, 0, 2},  // the same circle
        {0, 1, 0, 0},
    };
    for (const Case &c : inside) {
        ASSERT_EQ(Circle_Overlap(c.r1, c.r2, c.d, &area, &width, &chord), 1);
        EXPECT_NEAR(area, kPi * c.inner * c.inner, 1e-12) << c.r1 << " " << c.r2 << " " << c.d;
        EXPECT_EQ(width, 2 * c.inner);
        EXPECT_EQ(chord, 2 * c.inner);
        EXPECT_FALSE(std::isnan(Circle_Overlap_Area(c.r1, c.r2, c.d)));
    }
    // Just short of tangency from outside, the Heron product may round below 0.
    EXPECT_FALSE(std::isnan(Circle_Overlap_Area(0.1, 0.2, 0.3 - 1e-17)));
}

TEST(GeometryLines, LineAndSegmentIntersections)
{
    double x, y;
    EXPECT_EQ(Line_Intersection(0, 0, 1, 0, 2, -1, 2, 5, &x, &y), 0);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(Line_Intersection(0, 0, 1, 1, 0, 1, 1, 2.000001, &x, &y), 1);  // parallel
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(Line_Intersection(0, 0, 1, 2, 0, 3, 3, 0, &x, &y), 0);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 2, 1e-12);

    EXPECT_EQ(Segment_Intersection(0, 0, 1, 0, 1.000004, -1, 1.000004, 1, &x, &y), 1);
    EXPECT_EQ(Segment_Intersection(0, 0, 1, 0, 1.00001, -1, 1.00001, 1, &x, &y), 0);
    EXPECT_EQ(x, 1.00001);  // the point of the lines stays in the outputs
    EXPECT_EQ(Segment_Intersection(0, 0, 4, 4, 0, 4, 4, 0, &x, &y), 1);
    EXPECT_NEAR(x, 2, 1e-12);
    EXPECT_EQ(Segment_Intersection(0, 0, 4, 0, 1, 0, 3, 0, &x, &y), 0);  // collinear: parallel

    // Rays: forwards only.
    EXPECT_EQ(Ray_Segment_Intersection(0, 0, 1, 0, 50, -1, 50, 1, &x, &y), 1);
    EXPECT_NEAR(x, 50, 1e-9);
    EXPECT_EQ(Ray_Segment_Intersection(0, 0, -1, 0, 50, -1, 50, 1, &x, &y), 0);
    // Far in the negative quarter: a ray whose length followed the plain (negative) coordinates
    // would stop after 1e6 and miss the segment 3e6 away.
    EXPECT_EQ(Ray_Segment_Intersection(-1e4, -1e4, -1e4 - 1, -1e4, -3e6, -2e4, -3e6, 0, &x, &y), 1);
    EXPECT_NEAR(x, -3e6, 1e-3);
    EXPECT_NEAR(y, -1e4, 1e-3);

    const double LX[2] = {0, 10}, LY[2] = {0, 0};
    const double on_X[2] = {2, 5}, on_Y[2] = {0, 0};
    EXPECT_EQ(Line_Edge_Intersection(&x, &y, LX, LY, on_X, on_Y), 2);
    const double off_X[2] = {2, 5}, off_Y[2] = {1e-7, 1e-7};
    EXPECT_EQ(Line_Edge_Intersection(&x, &y, LX, LY, off_X, off_Y), 0);
    const double cross_X[2] = {20, 20}, cross_Y[2] = {-1, 1};  // beyond the line's points
    EXPECT_EQ(Line_Edge_Intersection(&x, &y, LX, LY, cross_X, cross_Y), 1);
    EXPECT_EQ(x, 20);
    const double miss_X[2] = {20, 20}, miss_Y[2] = {1, 3};
    EXPECT_EQ(Line_Edge_Intersection(&x, &y, LX, LY, miss_X, miss_Y), 0);
}

TEST(GeometryLines, ParallelSegmentsOverlap)
{
    double xf, yf, xt, yt;
    EXPECT_EQ(Parallel_Segments_Overlap(0, 1, 4, 1, 2, 1, 6, 1, &xf, &yf, &xt, &yt), 1);
    EXPECT_EQ(xf, 2);
    EXPECT_EQ(xt, 4);
    EXPECT_EQ(yf, 1);
    EXPECT_EQ(yt, 1);
    EXPECT_EQ(Parallel_Segments_Overlap(0, 1, 4, 1, 2, 2, 6, 2, &xf, &yf, &xt, &yt), 0);
    EXPECT_EQ(Parallel_Segments_Overlap(0, 0, 4, 0, 5, 0, 6, 0, &xf, &yf, &xt, &yt), 0);
    EXPECT_EQ(Parallel_Segments_Overlap(0, 0, 2, 2, 1, 1, 3, 3, &xf, &yf, &xt, &yt), 1);
    EXPECT_EQ(xf, 1);
    EXPECT_EQ(yt, 2);
    EXPECT_EQ(Parallel_Segments_Overlap(3, 0, 3, 4, 3, 2, 3, 9, &xf, &yf, &xt, &yt), 1);
    EXPECT_EQ(yf, 2);
    EXPECT_EQ(yt, 4);
    EXPECT_EQ(Parallel_Segments_Overlap(0, 0, 1, 0, 0, 0, 1, 1, &xf, &yf, &xt, &yt), 0);
}

TEST(GeometryLines, CircleWithLinesSegmentsAndRays)
{
    double ox[2], oy[2];
    const double tX[2] = {-5, 5}, tY[2] = {1, 1};
    EXPECT_EQ(Circle_Line_Points(0, 0, 1, tX, tY, ox, oy), 1);
    EXPECT_NEAR(ox[0], 0, 1e-12);
    EXPECT_NEAR(oy[0], 1, 1e-12);
    EXPECT_NEAR(ox[1], 0, 1e-12);
    EXPECT_NEAR(oy[1], 1, 1e-12);
    const double hX[2] = {-5, 5}, hY[2] = {0, 0};
    EXPECT_EQ(Circle_Line_Points(0, 0, 1, hX, hY, ox, oy), 2);
    EXPECT_NEAR(ox[0], -1, 1e-12);
    EXPECT_NEAR(ox[1], 1, 1e-12);
    const double mX[2] = {-5, 5}, mY[2] = {1.1, 1.1};
    EXPECT_EQ(Circle_Line_Points(0, 0, 1, mX, mY, ox, oy), 0);

    const double sX[2] = {0, 2}, sY[2] = {0, 0};
    EXPECT_EQ(Circle_Segment_Points_All(0, 0, 1, sX, sY, ox, oy), 1);
    EXPECT_NEAR(ox[0], 1, 1e-12);
    EXPECT_NEAR(oy[0], 0, 1e-12);
    // A crossing at the segment's end is reported only with ends set.
    const double eX[2] = {0, 1}, eY[2] = {0, 0};
    EXPECT_EQ(Circle_Segment_Points_All(0, 0, 1, eX, eY, ox, oy), 1);
    EXPECT_EQ(Circle_Segment_Points(0, 0, 1, eX, eY, 0, ox, oy), 0);
    // A tangent is no crossing.
    EXPECT_EQ(Circle_Segment_Points_All(0, 0, 1, tX, tY, ox, oy), 0);

    const double rX[2] = {-100, -99}, rY[2] = {0, 0};
    EXPECT_EQ(Circle_Ray_Points(0, 0, 1, rX, rY, ox, oy), 2);
    EXPECT_NEAR(ox[0], -1, 1e-9);
    EXPECT_NEAR(ox[1], 1, 1e-9);
    const double bX[2] = {-100, -101}, bY[2] = {0, 0};
    EXPECT_EQ(Circle_Ray_Points(0, 0, 1, bX, bY, ox, oy), 0);
    // A circle far out at negative coordinates is still reached by the ray.
    const double nX[2] = {-1e4, -1e4 - 1}, nY[2] = {-1e4, -1e4};
    EXPECT_EQ(Circle_Ray_Points(-5e6, -1e4, 1, nX, nY, ox, oy), 2);

    EXPECT_EQ(Point_vs_Circle(0, 0, 1, 1.000004, 0), 2);
    EXPECT_EQ(Point_vs_Circle(0, 0, 1, 0.5, 0), 1);
    EXPECT_EQ(Point_vs_Circle(0, 0, 1, 1.1, 0), 0);
}

}  // namespace
