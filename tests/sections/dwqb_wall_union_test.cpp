// Walls that lie partly within other walls at a node: the extended analysis takes the material of
// the union of the walls (and of their fillets), never more and never less.

#include "sections/dwqb_internal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace wall_union_test {

using Pt = std::pair<double, double>;  // (y, z)
using Shape = std::vector<Pt>;

struct Values {
    double area, i_y, i_z, i_t;
};

// Area and centroidal second moments of the union of shapes each of which every line y = const
// meets in one interval at most (rectangles, convex polygons, the region of a fillet). The union
// is integrated in slabs between all corners and all crossings of edges: within a slab every
// interval end runs linearly in y, so the union of the intervals at y is a piecewise polynomial
// in y without a break, and the 3-point Gauss-Legendre rule integrates it exactly (its degree is
// at most 3). Independent of the analysis: no outline, no clipping.
Values union_values(const std::vector<Shape> &shapes)
{
    struct Edge {
        double y0, z0, y1, z1;
    };
    std::vector<std::vector<Edge>> edges(shapes.size());
    std::vector<double> breaks;
    for (size_t s = 0; s < shapes.size(); ++s)
        for (size_t k = 0; k < shapes[s].size(); ++k) {
            const Pt &p = shapes[s][k], &q = shapes[s][(k + 1) % shapes[s].size()];
            edges[s].push_back({p.first, p.second, q.first, q.second});
            breaks.push_back(p.first);
        }
    std::vector<Edge> all;
    for (const auto &e : edges)
        all.insert(all.end(), e.begin(), e.end());
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            const Edge &a = all[i], &b = all[j];
            const double ay = a.y1 - a.y0, az = a.z1 - a.z0, by = b.y1 - b.y0, bz = b.z1 - b.z0;
            const double den = ay * bz - az * by;
            if (std::fabs(den) < 1e-300)
                continue;
            const double u = ((b.y0 - a.y0) * bz - (b.z0 - a.z0) * by) / den;
            const double v = ((b.y0 - a.y0) * az - (b.z0 - a.z0) * ay) / den;
            if (u >= 0 && u <= 1 && v >= 0 && v <= 1)
                breaks.push_back(a.y0 + u * ay);
        }
    std::sort(breaks.begin(), breaks.end());
    const double gx[3] = {-std::sqrt(0.6), 0, std::sqrt(0.6)}, gw[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
    double A = 0, Sy = 0, Sz = 0, Syy = 0, Szz = 0;  // Sy = integral of y dA, Szz = of z^2 dA
    for (size_t k = 0; k + 1 < breaks.size(); ++k) {
        const double y0 = breaks[k], y1 = breaks[k + 1];
        if (!(y1 - y0 > 1e-12))
            continue;
        for (int g = 0; g < 3; ++g) {
            const double y = (y0 + y1) / 2 + gx[g] * (y1 - y0) / 2, w = gw[g] * (y1 - y0) / 2;
            std::vector<std::pair<double, double>> iv;
            for (const auto &es : edges) {
                double lo = HUGE_VAL, hi = -HUGE_VAL;
                for (const Edge &e : es) {
                    if ((e.y0 - y) * (e.y1 - y) > 0 || e.y0 == e.y1)
                        continue;
                    const double z = e.z0 + (y - e.y0) / (e.y1 - e.y0) * (e.z1 - e.z0);
                    lo = std::fmin(lo, z), hi = std::fmax(hi, z);
                }
                if (hi > lo)
                    iv.push_back({lo, hi});
            }
            std::sort(iv.begin(), iv.end());
            double len = 0, m1 = 0, m2 = 0, cur_lo = 0, cur_hi = -HUGE_VAL;
            auto flush = [&]() {
                if (cur_hi > cur_lo) {
                    len += cur_hi - cur_lo;
                    m1 += (cur_hi * cur_hi - cur_lo * cur_lo) / 2;
                    m2 += (cur_hi * cur_hi * cur_hi - cur_lo * cur_lo * cur_lo) / 3;
                }
            };
            for (const auto &i : iv) {
                if (i.first > cur_hi) {
                    flush();
                    cur_lo = i.first, cur_hi = i.second;
                } else {
                    cur_hi = std::fmax(cur_hi, i.second);
                }
            }
            flush();
            A += w * len, Sz += w * m1, Szz += w * m2, Sy += w * y * len, Syy += w * y * y * len;
        }
    }
    const double yc = Sy / A, zc = Sz / A;
    return {A, Szz - A * zc * zc, Syy - A * yc * yc, 0};
}

Shape rectangle(double y0, double y1, double z0, double z1) { return {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}}; }

// The wall from (y, z) in the direction `deg` (degrees), `len` long and t thick.
Shape wall_rectangle(double y, double z, double deg, double len, double t)
{
    const double a = deg * M_PI / 180, dy = std::cos(a), dz = std::sin(a), ny = -dz * t / 2, nz = dy * t / 2;
    return {{y - ny, z - nz}, {y + len * dy - ny, z + len * dz - nz}, {y + len * dy + ny, z + len * dz + nz},
            {y + ny, z + nz}};
}

// The material of a fillet of radius r in the square corner at (y, z) whose faces run in the
// directions (sy, 0) and (0, sz): the corner square less the quarter disc, its arc in fine chords.
Shape fillet_region(double y, double z, double sy, double sz, double r)
{
    Shape s{{y, z}};
    const double cy = y + sy * r, cz = z + sz * r;
    const int n = 2000;
    for (int k = 0; k <= n; ++k) {
        const double a = M_PI / 2 * k / n;
        s.push_back({cy - sy * r * std::sin(a), cz - sz * r * std::cos(a)});
    }
    return s;
}

void add_line(int id, int a, int b, double t, double r_al = 0, double r_ar = 0, double r_bl = 0, double r_br = 0)
{
    const double v[9] = {t, t, 0, 0, 0, r_al, r_ar, r_bl, r_br};
    DWQB_Add_Line(id, 0, a, b, v);
}

// A wall added at the junction node 8: direction (degrees), length, thickness, and its own root
// radii at the junction (left and right face).
struct Added {
    double deg, len, t, r_left = 0, r_right = 0;
};

void add_walls(const std::vector<Added> &walls, double y, double z)
{
    int id = 20;
    for (const Added &w : walls) {
        const double a = w.deg * M_PI / 180;
        DWQB_Add_Node(id, y + w.len * std::cos(a), z + w.len * std::sin(a));
        add_line(id, 8, id, w.t, w.r_left, w.r_right);
        ++id;
    }
}

// T: flange 100 x 8.5 on z = 0 .. 8.5 split at the stem, stem 5.6 up to z = 100, root radius r on
// the flange's top face; the junction node 8 at (0, 4.25).
const double kB = 100, kTf = 8.5, kTw = 5.6, kH = 100;

void build_tee(double r, const std::vector<Added> &walls)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    DWQB_Add_Node(1, -kB / 2, kTf / 2);
    DWQB_Add_Node(8, 0, kTf / 2);
    DWQB_Add_Node(3, kB / 2, kTf / 2);
    DWQB_Add_Node(4, 0, kH);
    add_line(1, 1, 8, kTf, 0, 0, r, 0);
    add_line(2, 8, 3, kTf, r, 0, 0, 0);
    add_line(3, 8, 4, kTw, r, r, 0, 0);
    add_walls(walls, 0, kTf / 2);
}

std::vector<Shape> tee_shapes(double r, const std::vector<Added> &walls)
{
    std::vector<Shape> s{rectangle(-kB / 2, kB / 2, 0, kTf), rectangle(-kTw / 2, kTw / 2, kTf / 2, kH)};
    if (r > 0) {
        s.push_back(fillet_region(kTw / 2, kTf, 1, 1, r));
        s.push_back(fillet_region(-kTw / 2, kTf, -1, 1, r));
    }
    for (const Added &w : walls)
        s.push_back(wall_rectangle(0, kTf / 2, w.deg, w.len, w.t));
    return s;
}

// The T with root radius r on both faces of the flange and a stub of the stem's thickness under
// it, `len` long from the junction, with the same root radius.
void build_tee_with_stub(double r, double len)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    DWQB_Add_Node(1, -kB / 2, kTf / 2);
    DWQB_Add_Node(8, 0, kTf / 2);
    DWQB_Add_Node(3, kB / 2, kTf / 2);
    DWQB_Add_Node(4, 0, kH);
    DWQB_Add_Node(20, 0, kTf / 2 - len);
    add_line(1, 1, 8, kTf, 0, 0, r, r);
    add_line(2, 8, 3, kTf, r, r, 0, 0);
    add_line(3, 8, 4, kTw, r, r, 0, 0);
    add_line(20, 8, 20, kTw, r, r, 0, 0);
}

// Angle L 100 x 100 x 10, heel at the origin, root radius r, sharp toes; the junction node 8 at
// (5, 5).
const double kA = 100, kT = 10;

void build_angle(double r, const std::vector<Added> &walls)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    DWQB_Add_Node(1, kA, kT / 2);
    DWQB_Add_Node(8, kT / 2, kT / 2);
    DWQB_Add_Node(3, kT / 2, kA);
    add_line(1, 1, 8, kT, 0, 0, 0, r);
    add_line(2, 8, 3, kT, 0, r, 0, 0);
    add_walls(walls, kT / 2, kT / 2);
}

std::vector<Shape> angle_shapes(double r, const std::vector<Added> &walls)
{
    std::vector<Shape> s{rectangle(0, kA, 0, kT), rectangle(0, kT, 0, kA)};
    if (r > 0)
        s.push_back(fillet_region(kT, kT, 1, 1, r));
    for (const Added &w : walls)
        s.push_back(wall_rectangle(kT / 2, kT / 2, w.deg, w.len, w.t));
    return s;
}

Values analysed()
{
    if (DWQB_Calculate() != 0)
        return {-1, -1, -1, -1};
    const double *v = DWQB_Profile.values;
    return {v[0], v[9], v[10], v[8]};
}

// An arch of two quarter circles (radius 100 to the wall's middle, 10 thick) meeting at its crown,
// node 8 at (0, 100), with the given walls added there.
void build_arch(const std::vector<Added> &walls)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    const double R = 100, v[9] = {10, 10, R * (1 - std::sqrt(0.5)), 0, 0, 0, 0, 0, 0};
    DWQB_Add_Node(1, -R, 0);
    DWQB_Add_Node(8, 0, R);
    DWQB_Add_Node(3, R, 0);
    DWQB_Add_Line(1, 0, 1, 8, v);
    DWQB_Add_Line(2, 0, 8, 3, v);
    add_walls(walls, 0, R);
}

std::string describe(const std::vector<Added> &walls)
{
    std::string s;
    for (const Added &w : walls)
        s += " + wall " + std::to_string(w.deg) + " deg, " + std::to_string(w.len) + " x " + std::to_string(w.t);
    return s;
}

// The slab integration of the reference itself, against closed forms: two overlapping
// rectangles (A = 2 * 10 * 2 - 2 * 2, I from b h^3 / 12 and Steiner's theorem) and the fillet
// region (A = (1 - pi / 4) r^2).
TEST(DwqbWallUnion, ReferenceIntegrationAgreesWithClosedForms)
{
    const Values cross = union_values({rectangle(-5, 5, -1, 1), rectangle(-1, 1, -5, 5)});
    EXPECT_NEAR(cross.area, 36, 1e-9);
    // about the centre: 10 * 2^3 / 12 + 2 * 10^3 / 12 - 2 * 2^3 / 12
    EXPECT_NEAR(cross.i_y, 10.0 * 8 / 12 + 2.0 * 1000 / 12 - 2.0 * 8 / 12, 1e-9);
    EXPECT_NEAR(cross.i_z, cross.i_y, 1e-9);
    const Values fillet = union_values({fillet_region(0, 0, 1, 1, 12)});
    // 2000 chords leave (pi / 2) r^2 (pi / 4000)^2 / 12 = 1.2e-5 mm2 outside the arc
    EXPECT_NEAR(fillet.area, (1 - M_PI / 4) * 144, 2e-5);
}

// A wall that lies partly within the others at its node adds exactly its part outside them: area
// and second moments against the union of the wall rectangles and fillets, integrated in slabs
// (union_values above). The cases are those that cut a notch or counted material twice before:
// a stub whose end straddles the flange's face (one corner of its end 1.5 mm within the flange,
// the other 0.5 mm out), a thin wall on the far side of a flange that overlaps it over part of its
// length, walls leaving through the filleted heel of an angle, a second such wall at the node.
TEST(DwqbWallUnion, WallPartlyWithinOthersAddsTheUnion)
{
    const struct {
        const char *name;
        bool is_tee;
        double r;
        std::vector<Added> walls;
    } cases[] = {
        {"T, stub at 225 deg straddling the flange's face", true, 0, {{225, 6, 5.6}}},
        {"T, stub at 250 deg, end 1.5 mm into the flange and 0.5 mm out", true, 0, {{250, 4.0, 5.6}}},
        {"T, 2 mm wall at 190 deg overlapping the flange in part", true, 0, {{190, 30, 2}}},
        {"T with fillets, stub at 225 deg straddling the flange's face", true, 12, {{225, 6, 5.6}}},
        {"T, two stubs within the flange", true, 0, {{270, 3, 5.6}, {250, 3, 2}}},
        {"T, a stub within and one through the flange", true, 0, {{270, 3, 5.6}, {250, 20, 2}}},
        {"T, two overlapping stubs through the flange", true, 0, {{270, 20, 5.6}, {260, 20, 4}}},
        {"T, stubs through and straddling the flange", true, 0, {{270, 20, 5.6}, {225, 6, 5.6}}},
        {"L with root radius, 1 mm plate into the fillet", false, 12, {{45, 12, 1}}},
        {"L with root radius, 1 mm plate through the fillet", false, 12, {{45, 30, 1}}},
        {"L with root radius, 4 mm plate leaving past the fillet", false, 12, {{30, 40, 4}}},
        {"L with root radius, plate past the heel and plate into the fillet", false, 12,
         {{225, 20, 2}, {45, 30, 1}}},
    };
    for (const auto &c : cases) {
        const Values want = union_values(c.is_tee ? tee_shapes(c.r, c.walls) : angle_shapes(c.r, c.walls));
        c.is_tee ? build_tee(c.r, c.walls) : build_angle(c.r, c.walls);
        const Values got = analysed();
        // the analysis takes a fillet's arc in chords (within 0.001 of its length): 2e-5 of the
        // section's values where there are fillets
        const double tol = c.r > 0 ? 2e-5 : 1e-9;
        ASSERT_GT(got.area, 0) << c.name;
        EXPECT_NEAR(got.area / want.area, 1, tol) << c.name << ": " << got.area << " against " << want.area;
        EXPECT_NEAR(got.i_y / want.i_y, 1, tol) << c.name << ": " << got.i_y << " against " << want.i_y;
        EXPECT_NEAR(got.i_z / want.i_z, 1, tol) << c.name << ": " << got.i_z << " against " << want.i_z;
    }
}

// Adding a wall never lowers A, I_y or I_z: walls of 0.01 to 8 mm from the junction of a T (sharp
// and with fillets r = 12) and of an angle with root radius 12, in every direction in steps of 15
// degrees, at lengths in steps of 0.5 mm up to 16 mm and beyond, and a second wall added to a T
// that carries a stub through its flange already and to an angle with a plate in its fillet. Nor
// I_t, where the wall is the first added: a 0.01 mm wall that joins the others changes the
// junction's term by up to 3e-7 of I_t (the term of four walls against that of three).
TEST(DwqbWallUnion, AddingAWallNeverLowersTheSectionValues)
{
    struct Base {
        std::string name;
        std::function<void(const std::vector<Added> &)> build;
        std::vector<Added> carried;  // walls the section has before the one added
    };
    const std::vector<Base> bases = {
        {"T", [](const std::vector<Added> &w) { build_tee(0, w); }, {}},
        {"T r 12", [](const std::vector<Added> &w) { build_tee(0, w); }, {}},
        {"L r 12", [](const std::vector<Added> &w) { build_angle(12, w); }, {}},
        {"T with a stub through the flange", [](const std::vector<Added> &w) { build_tee(0, w); }, {{270, 20, 5.6}}},
        {"L r 12 with a plate in the fillet", [](const std::vector<Added> &w) { build_angle(12, w); },
         {{45, 12, 1}}},
    };
    for (const Base &b : bases) {
        b.build(b.carried);
        const Values before = analysed();
        ASSERT_GT(before.area, 0) << b.name;
        for (double t : {0.01, 2.0, 8.0})
            for (int deg = 0; deg < 360; deg += 15)
                for (int k = 1; k <= 33; ++k) {
                    std::vector<Added> walls = b.carried;
                    walls.push_back({double(deg), k <= 32 ? 0.5 * k : 60.0, t});
                    b.build(walls);
                    const Values after = analysed();
                    const std::string what = b.name + describe(walls);
                    ASSERT_GT(after.area, 0) << what;
                    EXPECT_GE(after.area, before.area * (1 - 1e-9)) << what;
                    EXPECT_GE(after.i_y, before.i_y * (1 - 1e-9)) << what;
                    EXPECT_GE(after.i_z, before.i_z * (1 - 1e-9)) << what;
                    if (b.carried.empty()) {
                        EXPECT_GE(after.i_t, before.i_t * (1 - 1e-6)) << what;
                    }
                }
    }
}

// A wall sliding through another's face changes the section smoothly: stubs of 2 and 5.6 mm at
// 200, 225 and 250 degrees from the T's junction (and at 30 and 45 degrees through the filleted
// heel of the angle), 0.5 to 20 mm long in steps of 0.05 mm. A step adds at most the stub's own
// strip (t per mm) to A.
TEST(DwqbWallUnion, SectionValuesContinuousAsAWallSlidesThroughAFace)
{
    struct Scan {
        bool is_tee;
        double r, deg, t;
    };
    const Scan scans[] = {{true, 0, 200, 2},  {true, 0, 225, 5.6}, {true, 0, 250, 5.6}, {true, 12, 225, 2},
                          {false, 12, 30, 2}, {false, 12, 45, 1},  {false, 12, 45, 5.6}};
    const double step = 0.05;
    for (const Scan &s : scans) {
        Values last{};
        for (int k = 0; k * step <= 19.5 + 1e-9; ++k) {
            const std::vector<Added> walls{{s.deg, 0.5 + k * step, s.t}};
            s.is_tee ? build_tee(s.r, walls) : build_angle(s.r, walls);
            const Values v = analysed();
            const std::string what = (s.is_tee ? "T" : "L") + describe(walls);
            ASSERT_GT(v.area, 0) << what;
            if (k > 0) {
                EXPECT_GE(v.area, last.area * (1 - 1e-12)) << what;
                EXPECT_LE(v.area - last.area, s.t * step * (1 + 1e-6)) << what;
                EXPECT_LT(std::fabs(v.i_y / last.i_y - 1), 2e-3) << what;
                EXPECT_LT(std::fabs(v.i_z / last.i_z - 1), 2e-3) << what;
            }
            last = v;
        }
    }
}

// A stub with root radii of its own, growing through the face of a flange that carries the same
// radius there: its fillets grow with the length by which it leaves the flange (no larger than
// that length) and reach their radius r = 6 once it leaves by r, so A, I and I_t grow smoothly
// (before, the full fillets appeared as soon as the stub left the flange, running past its end:
// A +16.9 mm2 and I_t +15 % in one step of 0.5 mm). Against the union of the rectangles and the
// fillets at 3 mm out (radius 3) and at 8 mm out (radius 6); a step of 0.05 mm adds at most the
// stub's strip and the fillets' growth, 2 (2 - pi / 2) r dr.
TEST(DwqbWallUnion, StubWithRootRadiiGrowsSmoothlyThroughAFace)
{
    const double r = 6, face = kTf / 2;  // the flange's lower face lies `face` below the junction
    for (double out : {3.0, 8.0}) {
        build_tee_with_stub(r, face + out);
        const Values got = analysed();
        const double re = std::fmin(r, out);
        std::vector<Shape> shapes = tee_shapes(r, {{270, face + out, kTw}});
        shapes.push_back(fillet_region(kTw / 2, 0, 1, -1, re));
        shapes.push_back(fillet_region(-kTw / 2, 0, -1, -1, re));
        const Values want = union_values(shapes);
        EXPECT_NEAR(got.area / want.area, 1, 2e-5) << out << ": " << got.area << " against " << want.area;
        EXPECT_NEAR(got.i_y / want.i_y, 1, 2e-5) << out;
        EXPECT_NEAR(got.i_z / want.i_z, 1, 2e-5) << out;
    }
    const double step = 0.05;
    Values last{};
    for (int k = 0; k * step <= 18 + 1e-9; ++k) {
        const double len = 2 + k * step;
        build_tee_with_stub(r, len);
        const Values v = analysed();
        ASSERT_GT(v.area, 0) << len;
        if (k > 0) {
            EXPECT_GE(v.area, last.area * (1 - 1e-12)) << len;
            EXPECT_LE(v.area - last.area, (kTw + 2 * (2 - M_PI / 2) * r) * step * (1 + 1e-6)) << len;
            EXPECT_GE(v.i_t, last.i_t * (1 - 1e-12)) << len;
            EXPECT_LT(v.i_t / last.i_t - 1, 2e-3) << len;
            EXPECT_LT(std::fabs(v.i_y / last.i_y - 1), 2e-3) << len;
        }
        last = v;
    }
}

// Walls at the crown of an arch, where the others at the node are curved: a stub within the
// arch's wall adds nothing (A, I_y, I_z and I_t as without it), and adding a wall never lowers A,
// I_y or I_z (stubs of 0.01 to 8 mm in every direction in steps of 15 degrees, 0.5 to 16 mm long)
// and changes them smoothly as it slides through the arch's inner face (4 mm at 270 and 240
// degrees, steps of 0.05 mm). Before, a stub within the arch's wall cut a notch of up to 46 mm2
// and one along the arch counted its overlap twice.
TEST(DwqbWallUnion, WallsAtANodeWithCurvedWalls)
{
    build_arch({});
    const Values before = analysed();
    ASSERT_GT(before.area, 0);
    for (const Added &w : std::vector<Added>{{270, 3, 4}, {90, 4, 6}, {225, 3, 2}, {0, 10, 4}, {180, 10, 0.01}}) {
        build_arch({w});
        const Values v = analysed();
        const std::string what = describe({w});
        EXPECT_NEAR(v.area / before.area, 1, 1e-9) << what;
        EXPECT_NEAR(v.i_y / before.i_y, 1, 1e-9) << what;
        EXPECT_NEAR(v.i_z / before.i_z, 1, 1e-9) << what;
        EXPECT_NEAR(v.i_t / before.i_t, 1, 1e-9) << what;
    }
    for (double t : {0.01, 2.0, 8.0})
        for (int deg = 0; deg < 360; deg += 15)
            for (int k = 1; k <= 32; ++k) {
                const std::vector<Added> walls{{double(deg), 0.5 * k, t}};
                build_arch(walls);
                const Values v = analysed();
                ASSERT_GT(v.area, 0) << describe(walls);
                EXPECT_GE(v.area, before.area * (1 - 1e-9)) << describe(walls);
                EXPECT_GE(v.i_y, before.i_y * (1 - 1e-9)) << describe(walls);
                EXPECT_GE(v.i_z, before.i_z * (1 - 1e-9)) << describe(walls);
            }
    const double step = 0.05;
    for (double deg : {270.0, 240.0}) {
        Values last{};
        for (int k = 0; k * step <= 12 + 1e-9; ++k) {
            const std::vector<Added> walls{{deg, 1 + k * step, 4}};
            build_arch(walls);
            const Values v = analysed();
            ASSERT_GT(v.area, 0) << describe(walls);
            if (k > 0) {
                EXPECT_GE(v.area, last.area * (1 - 1e-12)) << describe(walls);
                EXPECT_LE(v.area - last.area, 4 * step * (1 + 1e-6)) << describe(walls);
                EXPECT_LT(std::fabs(v.i_t / last.i_t - 1), 2e-3) << describe(walls);
            }
            last = v;
        }
    }
}

} // namespace wall_union_test
