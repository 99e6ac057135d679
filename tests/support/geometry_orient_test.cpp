#include "support/geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <vector>

namespace geometry_orient_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

double shoelace(const std::vector<double> &x, const std::vector<double> &y)
{
    double a = 0;
    const size_t n = x.size();
    for (size_t i = 0; i < n; ++i)
        a += x[i] * y[(i + 1) % n] - x[(i + 1) % n] * y[i];
    return a / 2;
}

TEST(GeometryOrient, ReversesOnlyWhenTheOrientationDiffers)
{
    // The clockwise unit square.
    std::vector<double> x{0, 0, 1, 1}, y{0, 1, 1, 0};
    Orient_Polygon(4, x.data(), y.data(), 0);
    EXPECT_EQ(x, (std::vector<double>{0, 0, 1, 1}));
    Make_Counterclockwise(4, x.data(), y.data());
    EXPECT_EQ(x, (std::vector<double>{1, 1, 0, 0}));
    EXPECT_EQ(y, (std::vector<double>{0, 1, 1, 0}));
    EXPECT_GT(shoelace(x, y), 0);
    Make_Clockwise(4, x.data(), y.data());
    EXPECT_LT(shoelace(x, y), 0);

    // Zero area (all points on a line) is left alone whatever is wanted.
    std::vector<double> lx{0, 1, 2}, ly{0, 1, 2};
    Orient_Polygon(3, lx.data(), ly.data(), 1);
    Orient_Polygon(3, lx.data(), ly.data(), 0);
    EXPECT_EQ(lx, (std::vector<double>{0, 1, 2}));
    Orient_Polygon(0, nullptr, nullptr, 1);
}

TEST(GeometryOrient, FlipYMirrorsAndTurnsCounterclockwise)
{
    // A counter-clockwise triangle in y-up becomes clockwise when mirrored; the routine turns it.
    const double x[3] = {0, 4, 0}, y[3] = {0, 0, 3};
    double ox[3], oy[3];
    Flip_Y_Counterclockwise(3, x, y, 10, ox, oy);
    std::vector<double> vx(ox, ox + 3), vy(oy, oy + 3);
    EXPECT_NEAR(shoelace(vx, vy), 6.0, 1e-12);
    for (int i = 0; i < 3; ++i) {  // every mirrored point is present
        bool found = false;
        for (int j = 0; j < 3; ++j)
            found = found || (ox[j] == x[i] && oy[j] == 10 - y[i]);
        EXPECT_TRUE(found) << i;
    }
}

TEST(GeometryOrient, TransformMapsModelToDrawingAndBack)
{
    double x = 2, y = 1;
    Rotate_Scale_Points(&x, &y, 1, 1, 1, kPi / 2, 2);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, -2, 1e-12);
    Unrotate_Scale_Points(&x, &y, 1, 1, 1, kPi / 2, 2);
    EXPECT_NEAR(x, 2, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);

    std::mt19937 gen(7);
    std::uniform_real_distribution<double> d(-1000, 1000);
    std::vector<double> px(50), py(50);
    for (int i = 0; i < 50; ++i) {
        px[i] = d(gen);
        py[i] = d(gen);
    }
    const std::vector<double> ox = px, oy = py;
    Rotate_Scale_Points(px.data(), py.data(), 50, 12.5, -3.25, 0.7, 0.01);
    // A rotation with a scale keeps distances times the scale.
    const double d0 = std::hypot(ox[1] - ox[0], oy[1] - oy[0]);
    EXPECT_NEAR(std::hypot(px[1] - px[0], py[1] - py[0]), 0.01 * d0, 1e-9);
    Unrotate_Scale_Points(px.data(), py.data(), 50, 12.5, -3.25, 0.7, 0.01);
    for (int i = 0; i < 50; ++i) {
        EXPECT_NEAR(px[i], ox[i], 1e-9);
        EXPECT_NEAR(py[i], oy[i], 1e-9);
    }

    // Scale 0 has no inverse: the points stay finite and unchanged.
    double zx = 3, zy = 4;
    Unrotate_Scale_Points(&zx, &zy, 1, 0, 0, 0.3, 0);
    EXPECT_EQ(zx, 3);
    EXPECT_EQ(zy, 4);
}

TEST(GeometryOrient, PixelsRoundHalfAwayFromZeroAndStayInRange)
{
    double x[4] = {2.5, -2.5, 1e20, 0.49}, y[4] = {-0.5, 0.5, -1e20, std::nan("")};
    int ix[4], iy[4];
    Rotate_Scale_to_Pixels(x, y, 4, 0, 0, 0, 1, ix, iy);
    EXPECT_EQ(ix[0], 3);
    EXPECT_EQ(ix[1], -3);
    EXPECT_EQ(iy[0], -1);
    EXPECT_EQ(iy[1], 1);
    EXPECT_EQ(ix[2], INT_MAX);
    EXPECT_EQ(iy[2], INT_MIN);
    EXPECT_EQ(ix[3], 0);
    EXPECT_EQ(iy[3], 0);
}

TEST(GeometryOrient, DirectionAngles)
{
    struct Case {
        double x1, y1, x2, y2, angle, angle_2pi;
    } cases[] = {
        {0, 0, 0.000001, 1, kPi / 2, kPi / 2},  // vertical within the tolerance
        {0, 0, 0, 0, 3 * kPi / 2, 3 * kPi / 2},  // two equal points
        {0, 0, -1, 0, kPi, kPi},
        {0, 0, 1, -1, -kPi / 4, 7 * kPi / 4},
        {0, 0, -1, 0.000001, kPi - 1e-6, kPi},   // horizontal within the tolerance
        {1, 1, 2, 2, kPi / 4, kPi / 4},
        {0, 0, -1, -1, 5 * kPi / 4, 5 * kPi / 4},
        {0, 0, 0, -5, 3 * kPi / 2, 3 * kPi / 2},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(Direction_Angle(c.x1, c.y1, c.x2, c.y2), c.angle, 1e-12) << c.x2 << "," << c.y2;
        EXPECT_NEAR(Direction_Angle_2Pi(c.x1, c.y1, c.x2, c.y2), c.angle_2pi, 1e-12)
            << c.x2 << "," << c.y2;
    }
}

TEST(GeometryOrient, AngleBetweenLinesIsNeverNaN)
{
    EXPECT_NEAR(Angle_Between_Lines(0, 0, 1, 0, 0, 0, 0, 1), kPi / 2, 1e-15);
    EXPECT_NEAR(Angle_Between_Lines(0, 0, 1, 1, 5, 5, 4, 4), kPi, 1e-15);
    // These opposite directions give a cosine of -1.0000000000000002 in double arithmetic;
    // without holding it to [-1, 1] the square root of a negative number gives NaN.
    EXPECT_DOUBLE_EQ(Angle_Between_Lines(0, 0, 0.1, 0.5, 0, 0, -0.3, -1.5), kPi);
    EXPECT_EQ(Angle_Between_Lines(0, 0, -9.491082780130784, 0.8282494558699316, 0, 0,
                                  3 * -9.491082780130784, 3 * 0.8282494558699316),
              0.0);
    // A line of zero length has no direction: 0, not 0/0.
    EXPECT_EQ(Angle_Between_Lines(1, 1, 1, 1, 0, 0, 1, 0), 0.0);
    EXPECT_EQ(Angle_Between_Lines(0, 0, 1, 0, 2, 2, 2, 2), 0.0);
}

TEST(GeometryOrient, AngleArithmetic)
{
    EXPECT_EQ(Angle_Not_Negative(-0.00001), -0.00001);  // 0 at 4 decimals
    EXPECT_NEAR(Angle_Not_Negative(-1), 2 * kPi - 1, 1e-12);
    EXPECT_EQ(Angle_Not_Negative(1.5), 1.5);
    EXPECT_NEAR(Angle_Not_Negative(-1 - 6 * kPi), 2 * kPi - 1, 1e-9);
    const double far = Angle_Not_Negative(-1e6);
    EXPECT_GE(far, 0);
    EXPECT_LT(far, 2 * kPi);
    EXPECT_NEAR(std::remainder(far + 1e6, 2 * kPi), 0, 1e-6);

    struct Case {
        double a, b, mean;
    } cases[] = {{350, 10, 0}, {10, 350, 0}, {90, 0, 45}, {-90, 0, 315}, {0, 180, 90},
                 {270, 0, 315}, {-720, 90, 45}};
    for (const Case &c : cases)
        EXPECT_NEAR(Mean_Direction_Deg(c.a, c.b), c.mean, 1e-12) << c.a << " " << c.b;
    EXPECT_NEAR(Mean_Direction_Via_Radians(-kPi / 2, 0), 7 * kPi / 4, 1e-12);
    EXPECT_EQ(Reflect_Value(1, 3), 5);
}

TEST(GeometryOrient, CircleAsPolygonHasTheCircleArea)
{
    // The regular n-gon of circumradius R has the area n/2 * R^2 * sin(2pi/n); the routine's R
    // makes that pi r^2 for every n.
    for (int n : {3, 4, 7, 64, 360}) {
        std::vector<double> x(n), y(n);
        EXPECT_EQ(Circle_as_Polygon(2.5, 1, -1, n, x.data(), y.data()), 0);
        EXPECT_NEAR(shoelace(x, y), kPi * 2.5 * 2.5, 1e-12) << n;
        EXPECT_GT(x[0], 1);
        EXPECT_EQ(y[0], -1);
    }
    std::vector<double> x(4), y(4);
    Circle_as_Polygon(1, 0, 0, 4, x.data(), y.data());
    EXPECT_NEAR(x[0], std::sqrt(kPi / 2), 1e-12);  // square of area pi, corners on the axes
    EXPECT_NEAR(y[1], std::sqrt(kPi / 2), 1e-12);

    // One or two vertices are no polygon: nothing is written (no NaN, no huge radius).
    for (int n : {-1, 0, 1, 2}) {
        double px[2] = {7, 7}, py[2] = {7, 7};
        EXPECT_EQ(Circle_as_Polygon(1, 0, 0, n, px, py), 0);
        EXPECT_EQ(px[0], 7);
        EXPECT_EQ(px[1], 7);
        EXPECT_EQ(py[0], 7);
    }
}

TEST(GeometryOrient, RectangleAndBoundingBox)
{
    double X[4], Y[4];
    Rectangle_Corners(4, 2, 1, 1, X, Y);
    EXPECT_EQ(std::vector<double>(X, X + 4), (std::vector<double>{-1, 3, 3, -1}));
    EXPECT_EQ(std::vector<double>(Y, Y + 4), (std::vector<double>{0, 0, 2, 2}));
    double a, b, c, d;
    Bounding_Box(4, X, Y, &a, &b, &c, &d);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(d, 2);
    Bounding_Box(0, X, Y, &a, &b, &c, &d);
    EXPECT_EQ(a, 1e100);
    EXPECT_EQ(b, 1e100);
    EXPECT_EQ(c, -1e100);
    EXPECT_EQ(d, -1e100);
}

TEST(GeometryOrient, DropReflexVertices)
{
    // Counter-clockwise L: its one reflex corner is (1, 1).
    std::vector<double> x{0, 2, 2, 1, 1, 0}, y{0, 0, 1, 1, 2, 2};
    const int n = Drop_Reflex_Vertices(6, x.data(), y.data());
    ASSERT_EQ(n, 5);
    x.resize(5);
    y.resize(5);
    EXPECT_EQ(x, (std::vector<double>{0, 2, 2, 1, 0}));
    EXPECT_EQ(y, (std::vector<double>{0, 0, 1, 2, 2}));

    // Clockwise convex: every vertex turns right, nothing is kept and the arrays stay.
    std::vector<double> cx{0, 0, 1, 1}, cy{0, 1, 1, 0};
    EXPECT_EQ(Drop_Reflex_Vertices(4, cx.data(), cy.data()), 0);
    EXPECT_EQ(cx, (std::vector<double>{0, 0, 1, 1}));
    // A straight vertex is kept.
    std::vector<double> sx{0, 1, 2, 1}, sy{0, 0, 0, 1};
    EXPECT_EQ(Drop_Reflex_Vertices(4, sx.data(), sy.data()), 4);
}

TEST(GeometryOrient, DropDuplicatePoints)
{
    std::vector<double> x{0, 0, 1, 1, 0}, y{0, 0, 0, 1, 0};
    ASSERT_EQ(Drop_Duplicate_Points(5, x.data(), y.data()), 3);
    EXPECT_EQ(std::vector<double>(x.begin(), x.begin() + 3), (std::vector<double>{0, 1, 1}));
    EXPECT_EQ(std::vector<double>(y.begin(), y.begin() + 3), (std::vector<double>{0, 0, 1}));

    // Of a run of equal points (at 5 decimals) the last stays.
    std::vector<double> rx{0, 1, 1.000001, 1.000002, 0}, ry{0, 0, 0, 0, 1};
    ASSERT_EQ(Drop_Duplicate_Points(5, rx.data(), ry.data()), 3);
    EXPECT_EQ(rx[1], 1.000002);

    // Every point equal: 0 and the arrays unchanged.
    std::vector<double> ex{2, 2, 2}, ey{3, 3, 3};
    EXPECT_EQ(Drop_Duplicate_Points(3, ex.data(), ey.data()), 0);
    EXPECT_EQ(ex, (std::vector<double>{2, 2, 2}));
    EXPECT_EQ(Drop_Duplicate_Points(0, ex.data(), ey.data()), 0);
}

}  // namespace
}  // namespace geometry_orient_test
