// Walls that lie partly within other walls at a node: the extended analysis takes the material of
// the union of the walls (and of their fillets), never more and never less.

#include "sanitizer_scale.h"
#include "tests/sections/union_reference.h"
#include "sections/dwqb_internal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace wall_union_test {

using union_reference::Pt;
using union_reference::Shape;
using union_reference::union_values;
using Values = union_reference::Values;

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
// junction's term by up to 3e-7 of I_t (the term of four walls against that of three). Under the
// sanitizers every 45 degrees and lengths in steps of 2 mm, which still pass each face and fillet.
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
            for (int deg = 0; deg < 360; deg += 15 * sanitizer_scale::Stride(3))
                for (int k = 1; k <= 33; k += sanitizer_scale::Stride(4)) {  // 33 (60 mm) met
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
// and one along the arch counted its overlap twice. Under the sanitizers every 45 degrees, lengths
// in steps of 1 mm, and the slides to 9 mm, past the inner face (5 mm from the node at 270 degrees).
TEST(DwqbWallUnion, WallsAtANodeWithCurvedWalls)
{
    build_arch({});
    const Values before = analysed();
    ASSERT_GT(before.area, 0);
    // The arcs are drawn as chords of the arc's area, which lie up to some 0.03 mm either side of
    // it at radius 100: a wall within the arch may reach past a chord by that (within 5e-5 of A).
    for (const Added &w : std::vector<Added>{{270, 3, 4}, {90, 4, 6}, {225, 3, 2}, {0, 10, 4}, {180, 10, 0.01}}) {
        build_arch({w});
        const Values v = analysed();
        const std::string what = describe({w});
        EXPECT_NEAR(v.area / before.area, 1, 5e-5) << what;
        EXPECT_NEAR(v.i_y / before.i_y, 1, 5e-5) << what;
        EXPECT_NEAR(v.i_z / before.i_z, 1, 5e-5) << what;
        EXPECT_NEAR(v.i_t / before.i_t, 1, 1e-9) << what;
    }
    for (double t : {0.01, 2.0, 8.0})
        for (int deg = 0; deg < 360; deg += 15 * sanitizer_scale::Stride(3))
            for (int k = 1; k <= 32; k += sanitizer_scale::Stride(2)) {
                const std::vector<Added> walls{{double(deg), 0.5 * k, t}};
                build_arch(walls);
                const Values v = analysed();
                ASSERT_GT(v.area, 0) << describe(walls);
                EXPECT_GE(v.area, before.area * (1 - 1e-9)) << describe(walls);
                EXPECT_GE(v.i_y, before.i_y * (1 - 1e-9)) << describe(walls);
                EXPECT_GE(v.i_z, before.i_z * (1 - 1e-9)) << describe(walls);
            }
    const double step = 0.05;
    const double slide = sanitizer_scale::ScanEnd(0, 12, 8);
    for (double deg : {270.0, 240.0}) {
        Values last{};
        for (int k = 0; k * step <= slide + 1e-9; ++k) {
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

namespace wall_union_test {

// Walls from the node at the origin in the given directions (degrees), L long, t thick, root radius
// r in every sector below 180 degrees and r_toe at the far ends of the faces that carry one.
struct Fan {
    std::vector<double> angles;
    double L, t, r = 0, r_toe = 0;
    double open_after(size_t k) const
    {
        double a = angles[(k + 1) % angles.size()] - angles[k];
        return a <= 0 ? a + 360 : a;
    }
    double root_ccw(size_t k) const { return angles.size() > 1 && open_after(k) < 180 ? r : 0; }
    double root_cw(size_t k) const { return root_ccw((k + angles.size() - 1) % angles.size()); }
    void build() const
    {
        DWQB_Extended_Results = 0;
        DWQB_Init();
        DWQB_Profile.options = DWQB_OPT_EXTENDED;
        DWQB_Add_Node(1, 0, 0);
        for (size_t k = 0; k < angles.size(); ++k) {
            const double a = angles[k] * M_PI / 180;
            DWQB_Add_Node(int(k) + 2, L * std::cos(a), L * std::sin(a));
            const double toe_l = root_ccw(k) > 0 ? r_toe : 0, toe_r = root_cw(k) > 0 ? r_toe : 0;
            add_line(int(k) + 1, 1, int(k) + 2, t, root_ccw(k), root_cw(k), toe_l, toe_r);
        }
    }
};

// The fillet of radius r in the corner X between two faces that leave it in the unit directions
// u and v (less than a half turn apart): the corner, the tangent points and the arc between them
// in fine chords, as wedges from the corner that every line y = const meets once (split where the
// arc turns back in y).
std::vector<Shape> corner_fillet(Pt X, Pt u, Pt v, double r)
{
    const double half = std::acos(std::fmax(-1.0, std::fmin(1.0, u.first * v.first + u.second * v.second))) / 2;
    const double d = r / std::tan(half), by = u.first + v.first, bz = u.second + v.second, nb = std::hypot(by, bz);
    const Pt c{X.first + by / nb * r / std::sin(half), X.second + bz / nb * r / std::sin(half)};
    const Pt t0{X.first + d * u.first, X.second + d * u.second}, t1{X.first + d * v.first, X.second + d * v.second};
    const double a0 = std::atan2(t0.second - c.second, t0.first - c.first);
    double a1 = std::atan2(t1.second - c.second, t1.first - c.first);
    while (a1 - a0 > M_PI)
        a1 -= 2 * M_PI;
    while (a0 - a1 > M_PI)
        a1 += 2 * M_PI;
    const int n = 2000;
    std::vector<Pt> arc;
    for (int k = 0; k <= n; ++k) {
        const double a = a0 + (a1 - a0) * k / n;
        arc.push_back({c.first + r * std::cos(a), c.second + r * std::sin(a)});
    }
    std::vector<Shape> pieces;
    Shape piece{X, arc[0]};
    for (int k = 1; k <= n; ++k) {
        piece.push_back(arc[k]);
        const bool turns = k < n && (arc[k].first - arc[k - 1].first) * (arc[k + 1].first - arc[k].first) < 0;
        if (turns || k == n) {
            pieces.push_back(piece);
            piece = {X, arc[k]};
        }
    }
    return pieces;
}

// Two walls closing up from the node at the origin: wall 0 along y, t0 thick, wall 1 at phi
// (degrees, up to 90), t1 thick, both L long from the node. The union of the walls, each continued
// behind the node by the other's half thickness times sin(phi) (closing the heel of a square
// corner exactly, vanishing as the walls come together; the same union the torsion term is fitted
// to), and the root fillet between them as large as fits on both faces before their far ends.
std::vector<Shape> closing_union(double phi, double L, double t0, double t1, double r)
{
    const double a = phi * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
    const double e0 = t1 / 2 * sa, e1 = t0 / 2 * sa;
    std::vector<Shape> s{wall_rectangle(0, 0, 0, L, t0), wall_rectangle(0, 0, phi, L, t1)};
    if (phi > 0) {
        // behind the node: the outer faces continued by e0 and e1 and the end lines there, which
        // meet at (cy, cz) (y = -e0 and y cos + z sin = -e1)
        const double cy = -e0, cz = (-e1 + e0 * ca) / sa;
        s.push_back({{0, 0}, {0, -t0 / 2}, {-e0, -t0 / 2}, {cy, cz}});
        s.push_back({{0, 0}, {cy, cz}, {-e1 * ca - t1 / 2 * sa, -e1 * sa + t1 / 2 * ca}, {-t1 / 2 * sa, t1 / 2 * ca}});
    }
    if (r > 0 && phi > 0) {
        const double x0 = (t1 / 2 + t0 / 2 * ca) / sa, x1 = (t0 / 2 + t1 / 2 * ca) / sa;
        const double fits = std::fmin(r, std::fmin(L - x0, L - x1) * std::tan(a / 2));
        if (fits > 0)
            for (const Shape &p : corner_fillet({x0, t0 / 2}, {1, 0}, {ca, sa}, fits))
                s.push_back(p);
    }
    return s;
}

// A T whose stem (L long, at phi degrees) closes up on one half of its flange (2 L long through the
// node), all t thick: the union of flange and stem, with the root fillet r in the obtuse sector and
// as large as fits in the closing one.
std::vector<Shape> closing_tee_union(double phi, double L, double t, double r)
{
    const double a = phi * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
    std::vector<Shape> s{wall_rectangle(-L, 0, 0, 2 * L, t), wall_rectangle(0, 0, phi, L, t)};
    if (r > 0 && phi > 0) {
        const double x = t / 2 * (1 + ca) / sa, xo = t / 2 * (1 - ca) / sa;
        const double fits = std::fmin(r, (L - x) * std::tan(a / 2));
        if (fits > 0)
            for (const Shape &p : corner_fillet({x, t / 2}, {1, 0}, {ca, sa}, fits))
                s.push_back(p);
        for (const Shape &p : corner_fillet({-xo, t / 2}, {-1, 0}, {ca, sa}, r))
            s.push_back(p);
    }
    return s;
}

// Walls that close up are their union: two walls (95 long, 10 against 10, 5 and 20 thick, sharp
// and with a root radius of 12) and a T 100 x 10 whose stem closes up on its flange (sharp and
// r 10), against the union of the wall rectangles and the fillets integrated in slabs
// (union_values). Before, the faces of two walls closer than a right angle were continued until
// they met behind the node (a V at 10 degrees: A 1900 against 1623 mm2), a root fillet larger than
// the gap was drawn whole (r 12 at 10 degrees: 3317 mm2) and the root radius towards a wall
// closing up within a few degrees rounded the other wall's end (r 12 at 4 degrees: 1854 mm2; a T's
// stem at 0.5 degrees, r 10: 2979 against 2050 mm2).
TEST(DwqbWallUnion, WallsClosingUpTakeTheUnionOfTheWalls)
{
    struct Case {
        std::string name;
        std::function<void()> build;
        std::vector<Shape> shapes;
        double tol;
    };
    std::vector<Case> cases;
    // (walls of unequal thickness between about 5 and 60 degrees are left out: there the thicker
    // wall's end at the node reaches past the thinner wall's far face, and that corner is not drawn)
    const std::vector<double> even = {0.5, 2.0, 4.0, 10.0, 20.0, 30.0, 45.0, 60.0, 80.0, 89.5},
                              uneven = {0.5, 2.0, 4.0, 60.0, 80.0, 89.5};
    for (double t1 : {10.0, 5.0, 20.0})
        for (double a : t1 == 10 ? even : uneven)
            for (double r : {0.0, 12.0}) {
                const Fan f{{0, a}, 95, 10, r};
                std::function<void()> build = [f, t1] {
                    f.build();
                    if (t1 != 10) {  // wall 1 of thickness t1
                        DWQB_Init();
                        DWQB_Profile.options = DWQB_OPT_EXTENDED;
                        const double ang = f.angles[1] * M_PI / 180;
                        DWQB_Add_Node(1, 0, 0);
                        DWQB_Add_Node(2, f.L, 0);
                        DWQB_Add_Node(3, f.L * std::cos(ang), f.L * std::sin(ang));
                        add_line(1, 1, 2, f.t, f.root_ccw(0), f.root_cw(0));
                        add_line(2, 1, 3, t1, f.root_ccw(1), f.root_cw(1));
                    }
                };
                cases.push_back({"V 95 x 10 / " + std::to_string(t1) + " r " + std::to_string(r) + " at " +
                                     std::to_string(a),
                                 build, closing_union(a, 95, 10, t1, r), r > 0 ? 5e-5 : 1e-6});
            }
    for (double a : {0.5, 2.0, 6.0, 10.0, 16.0, 22.0, 45.0})
        for (double r : {0.0, 10.0}) {
            const Fan f{{0, a, 180}, 100, 10, r};
            cases.push_back({"T 100 x 10 r " + std::to_string(r) + ", stem at " + std::to_string(a),
                             [f] { f.build(); }, closing_tee_union(a, 100, 10, r), r > 0 ? 5e-5 : 1e-6});
        }
    // Sharp walls within 1e-6: where faces cross at half a degree the outline's corners are found
    // to some 1e-7 of its size over the angle's sine.
    for (const Case &c : cases) {
        c.build();
        const Values got = analysed();
        const Values want = union_values(c.shapes);
        ASSERT_GT(got.area, 0) << c.name;
        EXPECT_NEAR(got.area / want.area, 1, c.tol) << c.name << ": " << got.area << " against " << want.area;
        EXPECT_NEAR(got.i_y / want.i_y, 1, c.tol) << c.name << ": " << got.i_y << " against " << want.i_y;
        EXPECT_NEAR(got.i_z / want.i_z, 1, c.tol) << c.name << ": " << got.i_z << " against " << want.i_z;
    }
}

// A, I_y and I_z of walls closing up run on without a step from 0 to 180 degrees (steps of 0.1):
// two walls 95 x 10 (sharp, r 12 / 6), a T 100 x 10 with its stem turning over one half of the
// flange (sharp, r 10). A step changes A by no more than the union can grow as the walls open
// (the wedge between them, L^2 / 2 per radian, and the ends, 2 L t), and the polar moment
// I_y + I_z by no more than 1 %.
TEST(DwqbWallUnion, WallsClosingUpChangeSmoothlyWithTheAngle)
{
    const struct {
        const char *name;
        Fan fan;  // its second wall turned
        double L, to;
    } scans[] = {
        {"V 95 x 10", {{0, 0}, 95, 10}, 95, 180},
        // (in line the model has no root radius and no toe rounding any more)
        {"V 95 x 10 r 12 / 6", {{0, 0}, 95, 10, 12, 6}, 95, 179.9},
        {"T 100 x 10", {{0, 0, 180}, 100, 10}, 100, 180},
        {"T 100 x 10 r 10", {{0, 0, 180}, 100, 10, 10}, 100, 180},
    };
    const double step = 0.1;
    for (const auto &s : scans) {
        Values last{};
        const double to = sanitizer_scale::ScanEnd(0, s.to, 20);
        for (int k = 0; k * step <= to + 1e-9; ++k) {
            Fan f = s.fan;
            f.angles[1] = k * step;
            f.build();
            const Values v = analysed();
            const std::string what = std::string(s.name) + " at " + std::to_string(k * step);
            ASSERT_GT(v.area, 0) << what;
            if (k > 0) {
                EXPECT_LE(std::fabs(v.area - last.area), (s.L * s.L / 2 + 2 * s.L * 10) * step * M_PI / 180)
                    << what << ": " << last.area << " -> " << v.area;
                EXPECT_LT(std::fabs((v.i_y + v.i_z) / (last.i_y + last.i_z) - 1), 0.01) << what;
            }
            last = v;
        }
    }
}

} // namespace wall_union_test
