// Saint-Venant torsion constant of the extended analysis (true outlines with root fillets) against
// our own finite-difference solution of Prandtl's stress function on the same outline, and the
// checks that need no reference: continuity in changes nobody can see, a fillet that never lowers
// I_t, the same section entered another way.

#include "sanitizer_scale.h"
#include "prandtl_torsion.h"
#include "sections/dwqb_internal.h"
#include "sections/profil_models.h"
#include "sections/profildata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace dwqb_torsion_constant_test {

namespace {

using prandtl::Corner;
using prandtl::Point;

const double *V() { return DWQB_Profile.values; }

void add_line(int id, int a, int b, double ta, double tb, double r_al = 0, double r_ar = 0, double r_bl = 0,
              double r_br = 0)
{
    const double v[9] = {ta, tb, 0, 0, 0, r_al, r_ar, r_bl, r_br};
    DWQB_Add_Line(id, 0, a, b, v);
}

void fresh_model()
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
}

// I_t (mm4) and A (mm2) of the model built by `build`, analysed on a fresh model.
struct Result {
    double it, area;
};
Result analyse(const std::function<void()> &build)
{
    fresh_model();
    build();
    // Where the polygon library cannot unite the walls (walls 10 and 20 mm r 10 closing up at 1.2
    // to 1.4 degrees) the analysis says so by its status, and its area values are the walls' own
    // outlines less their overlaps; I_t, which this file checks, is read all the same.
    const int status = DWQB_Calculate();
    if (status != 0 && status != DWQB_NO_OUTLINE_UNION)
        return {-1, -1};
    return {V()[8], V()[0]};
}

// Rolled I or H section: flanges split at the web, the flange tips tf - tip_thinner thick, root
// radius r at the four web-flange junctions.
struct I_Section {
    double h, b, tw, tf, r, tip_thinner = 0;
    void build() const
    {
        const double zf = (h - tf) / 2, tt = tf - tip_thinner;
        DWQB_Add_Node(1, -b / 2, -zf);
        DWQB_Add_Node(2, 0, -zf);
        DWQB_Add_Node(3, b / 2, -zf);
        DWQB_Add_Node(4, -b / 2, zf);
        DWQB_Add_Node(5, 0, zf);
        DWQB_Add_Node(6, b / 2, zf);
        add_line(1, 1, 2, tt, tf, 0, 0, r, 0);
        add_line(2, 2, 3, tf, tt, r, 0, 0, 0);
        add_line(3, 4, 5, tt, tf, 0, 0, 0, r);
        add_line(4, 5, 6, tf, tt, 0, r, 0, 0);
        add_line(5, 2, 5, tw, tw, r, r, r, r);
    }
    std::vector<Point> outline() const
    {
        const double y = b / 2, w = tw / 2;
        return prandtl::round_corners({{-y, 0}, {y, 0}, {y, tf}, {w, tf, r}, {w, h - tf, r}, {y, h - tf},
                                       {y, h}, {-y, h}, {-y, h - tf}, {-w, h - tf, r}, {-w, tf, r}, {-y, tf}});
    }
};

// T section: flange b x tf split at the stem, stem tw from the flange's centre line to its tip at
// depth h, root radius r; `tip` adds a small plate at the stem's tip (0: none, 1: across it, 2: in
// line with it).
struct T_Section {
    double h, b, tw, tf, r;
    int tip = 0;
    double tip_size = 0.01;
    void build() const
    {
        const double zf = tf / 2;
        DWQB_Add_Node(1, -b / 2, zf);
        DWQB_Add_Node(2, 0, zf);
        DWQB_Add_Node(3, b / 2, zf);
        DWQB_Add_Node(4, 0, h);
        add_line(1, 1, 2, tf, tf, 0, 0, r, 0);  // flange, left face towards the stem
        add_line(2, 2, 3, tf, tf, r, 0, 0, 0);
        add_line(3, 2, 4, tw, tw, r, r, 0, 0);
        if (tip == 1) {
            DWQB_Add_Node(5, tip_size, h);
            add_line(4, 4, 5, tip_size, tip_size);
        } else if (tip == 2) {
            DWQB_Add_Node(5, 0, h + tip_size);
            add_line(4, 4, 5, tip_size, tip_size);
        }
    }
    std::vector<Point> outline() const
    {
        const double y = b / 2, w = tw / 2;
        return prandtl::round_corners({{-y, 0}, {y, 0}, {y, tf}, {w, tf, r}, {w, h}, {-w, h}, {-w, tf, r}, {-y, tf}});
    }
};

// Angle: legs a (vertical, along z) and c (horizontal), thickness t, root radius r1, toe radius r2.
struct Angle {
    double a, c, t, r1, r2;
    void build() const
    {
        const double m = t / 2;
        DWQB_Add_Node(1, c, m);
        DWQB_Add_Node(2, m, m);
        DWQB_Add_Node(3, m, a);
        // horizontal leg from its toe to the heel (running in -y: its right face is the inner one)
        add_line(1, 1, 2, t, t, 0, r2, 0, r1);
        add_line(2, 2, 3, t, t, 0, r1, 0, r2);
    }
    std::vector<Point> outline() const
    {
        return prandtl::round_corners({{0, 0}, {c, 0}, {c, t, r2}, {t, t, r1}, {t, a, r2}, {0, a}});
    }
};

// Nodes and lines of the profile builder's section model of p.
void add_model(const Profile_Data &p)
{
    Section_Model *m = Build_Profile_Section_Model(&p);
    if (!m)
        return;
    for (int i = 0; i < m->node_count; ++i)
        DWQB_Add_Node(i + 1, m->nodes[i]->y, m->nodes[i]->z);
    for (int j = 0; j < m->element_count; ++j) {
        const Section_Model_Element *e = m->elements[j];
        const double v[9] = {e->thick_a, e->thick_b, e->sagitta, e->cut_a * M_PI / 180, e->cut_b * M_PI / 180,
                             e->fillet_a_left, e->fillet_a_right, e->fillet_b_left, e->fillet_b_right};
        DWQB_Add_Line(j + 1, 0, e->node_a + 1, e->node_b + 1, v);
    }
    Free_Section_Model(m);
}

// Channel with sloped flanges from the profile builder's model (shape 'U'): h, b, tw, tf at c = b/2
// from the tip, root radius r1, tip radius r2, inner flange slope s per cent.
struct Channel {
    double h, b, tw, tf, r1, r2, s;
    void build() const
    {
        Profile_Data p;
        p.shape = 'U';
        p.series = 15;
        p.values[0] = float(h), p.values[1] = float(b), p.values[2] = float(tw), p.values[3] = float(tf);
        p.values[26] = float(r1), p.values[27] = float(r2), p.values[37] = float(s);
        add_model(p);
    }
    // tips at y = 0, back of the web at y = b; the inner flange face rises by s per cent towards
    // the web and is tf from the outer face at y = b / 2
    std::vector<Point> outline() const
    {
        auto inner = [&](double y) { return tf + s / 100 * (y - b / 2); };
        const double w = b - tw;
        return prandtl::round_corners({{0, 0}, {b, 0}, {b, h}, {0, h}, {0, h - inner(0), r2}, {w, h - inner(w), r1},
                                       {w, inner(w), r1}, {0, inner(0), r2}});
    }
};

// I section with sloped flanges from the profile builder's model (shape 'D'): h, b, tw, tf at b/4
// from the tip, root radius r1, tip radius r2, inner flange slope s per cent.
struct Sloped_I {
    double h, b, tw, tf, r1, r2, s;
    void build() const
    {
        Profile_Data p;
        p.shape = 'D';
        p.series = 1;
        p.values[0] = float(h), p.values[1] = float(b), p.values[2] = float(tw), p.values[3] = float(tf);
        p.values[26] = float(r1), p.values[27] = float(r2), p.values[37] = float(s);
        add_model(p);
    }
    std::vector<Point> outline() const
    {
        // thickness at the distance d from the web's centre line
        auto th = [&](double d) { return tf + s / 100 * (b / 4 - d); };
        const double y = b / 2, w = tw / 2;
        return prandtl::round_corners({{-y, 0}, {y, 0}, {y, th(y), r2}, {w, th(w), r1}, {w, h - th(w), r1},
                                       {y, h - th(y), r2}, {y, h}, {-y, h}, {-y, h - th(y), r2},
                                       {-w, h - th(w), r1}, {-w, th(w), r1}, {-y, th(y), r2}});
    }
};

// Walls of length L and thickness t from one node at the given angles (degrees, counter-clockwise),
// root radius r in every open angle below 180 degrees and toe radius r_toe on the faces that bound
// one. An angle is two walls, a Y three, a cross four.
struct Star {
    std::vector<double> angles;
    double L, t, r, r_toe = 0;
    std::vector<double> thick = {};  // per wall where they differ, else t
    double t_of(size_t k) const { return k < thick.size() ? thick[k] : t; }
    // fillets only between walls of the section, not beside a vanishing plate
    bool full(size_t k) const { return t_of(k) >= t / 2; }
    double open_after(size_t k) const  // the open angle from wall k to the next one, degrees
    {
        double a = angles[(k + 1) % angles.size()] - angles[k];
        return a <= 0 ? a + 360 : a;
    }
    double root_ccw(size_t k) const
    {
        const size_t j = (k + 1) % angles.size();
        return open_after(k) < 180 && full(k) && full(j) ? r : 0;
    }
    double root_cw(size_t k) const { return root_ccw((k + angles.size() - 1) % angles.size()); }
    void build() const
    {
        DWQB_Add_Node(1, 0, 0);
        for (size_t k = 0; k < angles.size(); ++k) {
            const double a = angles[k] * M_PI / 180;
            DWQB_Add_Node(int(k) + 2, L * std::cos(a), L * std::sin(a));
            // from the node outwards: the left face is the counter-clockwise one
            const double toe_l = root_ccw(k) > 0 ? r_toe : 0, toe_r = root_cw(k) > 0 ? r_toe : 0;
            add_line(int(k) + 1, 1, int(k) + 2, t_of(k), t_of(k), root_ccw(k), root_cw(k), toe_l, toe_r);
        }
    }
    std::vector<Point> outline() const
    {
        std::vector<Corner> c;
        const size_t n = angles.size();
        for (size_t k = 0; k < n; ++k) {
            const double a = angles[k] * M_PI / 180, dy = std::cos(a), dz = std::sin(a), h = t_of(k) / 2;
            const double ny = -dz, nz = dy;  // counter-clockwise normal
            c.push_back({L * dy - h * ny, L * dz - h * nz, root_cw(k) > 0 ? r_toe : 0});
            c.push_back({L * dy + h * ny, L * dz + h * nz, root_ccw(k) > 0 ? r_toe : 0});
            // where this wall's counter-clockwise face (p.n = h) meets the next wall's clockwise
            // face (p.m = -g)
            const size_t j = (k + 1) % n;
            const double b = angles[j] * M_PI / 180, my = -std::sin(b), mz = std::cos(b), g = t_of(j) / 2;
            const double det = ny * mz - nz * my;
            if (std::fabs(det) > 1e-12)
                c.push_back({(h * mz + nz * g) / det, (-ny * g - h * my) / det, root_ccw(k)});
        }
        return prandtl::round_corners(c);
    }
};

// L 100 x 100 x 10 (r1 12, r2 6) with its legs at `angle` degrees: centre lines 95 long from the heel.
Star bent_angle(double angle) { return Star{{0, angle}, 95, 10, 12, 6}; }

// the reference: grid of a fifth and a tenth of the thinnest wall, extrapolated
double prandtl_it(const std::vector<Point> &outline, double thinnest)
{
    return prandtl::torsion_constant_extrapolated(outline, thinnest / 5);
}

} // namespace

// The finite-difference solution itself against Saint-Venant's series for rectangles (Timoshenko
// and Goodier, Theory of Elasticity, section 109), axis-parallel and turned against the grid; walls
// on the grid that the references below use (a fifth of the wall), the square on a finer one.
TEST(DwqbTorsionConstant, PrandtlSolverMatchesTheRectangleSeries)
{
    const struct {
        double b, t, angle, across;  // grid cells across t on the coarse grid
    } cases[] = {{10, 10, 0, 10}, {20, 10, 0.3, 5}, {100, 10, 0, 5}, {100, 10, 0.3, 5}};
    for (const auto &c : cases) {
        std::vector<Point> p = {{0, 0}, {c.b, 0}, {c.b, c.t}, {0, c.t}};
        for (Point &q : p)
            q = {q.y * std::cos(c.angle) - q.z * std::sin(c.angle), q.y * std::sin(c.angle) + q.z * std::cos(c.angle)};
        const double want = prandtl::rectangle_series(c.b, c.t);
        const double got = prandtl::torsion_constant_extrapolated(p, c.t / c.across);
        EXPECT_NEAR(got / want, 1, 1e-3) << c.b << " x " << c.t << " turned " << c.angle;
    }
    // b/t = 1: 0.1406 b^4, b/t = 10: 0.312 b t^3 (Roark, Table 10.7, case 4)
    EXPECT_NEAR(prandtl::rectangle_series(10, 10) / 1e4, 0.1406, 0.0005);
    EXPECT_NEAR(prandtl::rectangle_series(100, 10) / 1e5, 0.312, 0.001);
}

// Rolled I, H, channel, angle and T models against the finite-difference solution of the same
// outline (the outline checked by its area against the analysis), within 1.5 %; the sloped flanges
// of the channel (8 %) and the IPN (14 %) included. Before the junction terms became one continuous
// surface, the cut tee was 9 % low (3.093 against 3.414 cm4), the 100 x 100 x 11 T 12 % high once
// its stem tip was joined, and a sloped-flange channel of 14 % 7 % high without the factor 0.75.
TEST(DwqbTorsionConstant, RolledModelsAgreeWithThePrandtlSolution)
{
    const I_Section ipe100{100, 55, 4.1, 5.7, 7}, ipe200{200, 100, 5.6, 8.5, 12}, heb200{200, 200, 9, 15, 18};
    const Sloped_I ipn200{200, 90, 7.5, 11.3, 7.5, 4.5, 14};
    const Channel upn200{200, 75, 8.5, 11.5, 11.5, 6, 8};
    const Angle l100{100, 100, 10, 12, 6}, l150x90{150, 90, 10, 12, 6};
    const T_Section cut_ipe200{100, 100, 5.6, 8.5, 12}, t100{100, 100, 11, 11, 11};
    const struct {
        const char *name;
        std::function<void()> build;
        std::vector<Point> outline;
        double thinnest;
        double area_bound;  // the model's area against the outline drawn here
    } cases[] = {
        {"IPE 100", [&] { ipe100.build(); }, ipe100.outline(), 4.1, 1e-3},
        {"IPE 200", [&] { ipe200.build(); }, ipe200.outline(), 5.6, 1e-3},
        {"HE 200 B", [&] { heb200.build(); }, heb200.outline(), 9, 1e-3},
        {"IPN 200", [&] { ipn200.build(); }, ipn200.outline(), 7.5, 1e-3},
        {"UPN 200", [&] { upn200.build(); }, upn200.outline(), 8.5, 1e-3},
        {"L 100x100x10", [&] { l100.build(); }, l100.outline(), 10, 1e-3},
        {"L 150x90x10", [&] { l150x90.build(); }, l150x90.outline(), 10, 1e-3},
        {"T cut from IPE 200", [&] { cut_ipe200.build(); }, cut_ipe200.outline(), 5.6, 1e-3},
        {"T 100x100x11", [&] { t100.build(); }, t100.outline(), 11, 1e-3},
    };
    for (const auto &c : cases) {
        const Result got = analyse(c.build);
        ASSERT_GT(got.it, 0) << c.name;
        EXPECT_NEAR(got.area / prandtl::polygon_area(c.outline), 1, c.area_bound) << c.name;
        const double want = prandtl_it(c.outline, c.thinnest);
        EXPECT_NEAR(got.it / want, 1, 0.015) << c.name << ": " << got.it / 1e4 << " against " << want / 1e4 << " cm4";
    }
}

// Changes below what anyone can see change I_t by less than they change the section: a flange tip
// 1e-9 mm thinner (a slope that switched a factor 0.75 on: -7.3 %), a 0.01 mm plate at a T's free
// stem tip, across it or in line with it (a joined tip switched the junction coefficient: +13 %,
// +15 %), a root radius of 0.1 mm instead of none (was -2.2 %), walls 1e-6 mm thicker, a 0.01 mm
// plate added at a junction of two or three walls (the junction keeps its term).
TEST(DwqbTorsionConstant, ContinuousInChangesNobodyCanSee)
{
    const I_Section ipe{200, 100, 5.6, 8.5, 12};
    I_Section tip = ipe;
    tip.tip_thinner = 1e-9;
    I_Section sharp = ipe, tiny_fillet = ipe;
    sharp.r = 0, tiny_fillet.r = 0.1;
    I_Section thicker = ipe;
    thicker.tw += 1e-6, thicker.tf += 1e-6;
    const T_Section cut{100, 100, 5.6, 8.5, 12}, t100{100, 100, 11, 11, 11};
    T_Section cut_across = cut, cut_in_line = cut, t100_across = t100, t100_in_line = t100;
    cut_across.tip = t100_across.tip = 1;
    cut_in_line.tip = t100_in_line.tip = 2;
    // a 0.01 mm wall added at a junction: two walls at 100 degrees become three, a T four
    const Star bent{{0, 100}, 95, 10, 12}, bent_plate{{0, 100, 180}, 95, 10, 12, 0, {10, 10, 0.01}};
    const Star tee{{0, 90, 180}, 100, 10, 10}, tee_plate{{0, 90, 180, 270}, 100, 10, 10, 0, {10, 10, 10, 0.01}};
    const struct {
        const char *change;
        std::function<void()> before, after;
        double bound;  // relative
    } cases[] = {
        {"flange tip 1e-9 mm thinner", [&] { ipe.build(); }, [&] { tip.build(); }, 1e-6},
        {"walls 1e-6 mm thicker", [&] { ipe.build(); }, [&] { thicker.build(); }, 1e-5},
        {"root radius 0 -> 0.1 mm", [&] { sharp.build(); }, [&] { tiny_fillet.build(); }, 5e-3},
        {"plate across the cut tee's tip", [&] { cut.build(); }, [&] { cut_across.build(); }, 1e-4},
        {"plate in line with the cut tee's tip", [&] { cut.build(); }, [&] { cut_in_line.build(); }, 1e-4},
        {"plate across the T 100's tip", [&] { t100.build(); }, [&] { t100_across.build(); }, 1e-4},
        {"plate in line with the T 100's tip", [&] { t100.build(); }, [&] { t100_in_line.build(); }, 1e-4},
        {"plate past the heel of a bent angle", [&] { bent.build(); }, [&] { bent_plate.build(); }, 1e-4},
        {"plate beside the stem of a T", [&] { tee.build(); }, [&] { tee_plate.build(); }, 1e-4},
    };
    for (const auto &c : cases) {
        const Result a = analyse(c.before), b = analyse(c.after);
        ASSERT_GT(a.it, 0) << c.change;
        EXPECT_NEAR(b.it / a.it, 1, c.bound) << c.change << ": " << a.it / 1e4 << " -> " << b.it / 1e4 << " cm4";
    }
}

// A larger root radius adds material at the junction and never lowers I_t (I, T, angle, channel
// corner).
TEST(DwqbTorsionConstant, MoreMaterialNeverLowersIt)
{
    const std::function<void(double)> builders[] = {
        [](double r) { I_Section{200, 100, 5.6, 8.5, r}.build(); },
        [](double r) { T_Section{100, 100, 11, 11, r}.build(); },
        [](double r) { Angle{100, 100, 10, r, 0}.build(); },
        [](double r) { Channel{200, 75, 8.5, 11.5, r, 0, 0}.build(); },
    };
    for (size_t k = 0; k < sizeof builders / sizeof builders[0]; ++k) {
        double last = 0;
        for (double r = 0; r <= 24; r += 0.5) {
            const double it = analyse([&] { builders[k](r); }).it;
            EXPECT_GE(it, last * (1 - 1e-12)) << "shape " << k << " r " << r;
            last = it;
        }
    }
}

// A flat bar has two free ends: Saint-Venant's rectangle, 100 x 10: the series gives 31 233 mm4
// (Timoshenko and Goodier, section 109), the wall sum b t^3 / 3 alone 33 333.
TEST(DwqbTorsionConstant, FlatBarIsSaintVenantsRectangle)
{
    const Result r = analyse([] {
        DWQB_Add_Node(1, 0, 0);
        DWQB_Add_Node(2, 100, 0);
        add_line(1, 1, 2, 10, 10);
    });
    EXPECT_NEAR(r.it / prandtl::rectangle_series(100, 10), 1, 1e-3);
}


// Junctions at any angle against the finite-difference solution of the same outline (the solver
// itself checked against Saint-Venant's rectangle series in PrandtlSolverMatchesTheRectangleSeries),
// within 4 % for the whole outline. Before, the corner and T terms held only within about 7 degrees
// of square and 11 of straight and an older term took over outside: the angle at 83.1 degrees
// +15.4 %, at 96.9 +9.2 %, three walls at 120 degrees +5.1 % and the cross -2.5 % without a term;
// a sloped-flange I of 30 % +18.6 %, a channel of 24.6 % +31.5 %.
TEST(DwqbTorsionConstant, JunctionsAtAnyAngleAgreeWithThePrandtlSolution)
{
    const Sloped_I i203{200, 100, 5.6, 8.5, 12, 6, 20.3}, i204{200, 100, 5.6, 8.5, 12, 6, 20.4};
    const Channel u16{200, 75, 8.5, 11.5, 11.5, 6, 16};
    std::vector<std::pair<std::string, Star>> stars;
    for (double a : {25.0, 30.0, 45.0, 60.0, 83.1, 83.2, 90.0, 96.9, 100.0, 120.0, 135.0, 150.0, 170.0, 179.9})
        stars.push_back({"L 100x100x10 at " + std::to_string(a), bent_angle(a)});
    stars.push_back({"three walls at 120, r = t", Star{{0, 120, 240}, 100, 10, 10}});
    stars.push_back({"cross 4 x 100 x 10", Star{{0, 90, 180, 270}, 100, 10, 0}});
    stars.push_back({"cross with r = t", Star{{0, 90, 180, 270}, 100, 10, 10}});
    stars.push_back({"T with its stem at 70", Star{{0, 70, 180}, 100, 10, 10}});
    stars.push_back({"T with its stem at 45", Star{{0, 45, 180}, 100, 10, 10}});
    stars.push_back({"T bent to 170", Star{{0, 90, 170}, 100, 10, 10}});
    struct Case {
        std::string name;
        std::function<void()> build;
        std::vector<Point> outline;
        double thinnest;
        bool is_material = true;  // the outline is the section's material
    };
    std::vector<Case> cases = {
        {"I 200 x 100, flange slope 20.3 %", [&] { i203.build(); }, i203.outline(), 5.6},
        {"I 200 x 100, flange slope 20.4 %", [&] { i204.build(); }, i204.outline(), 5.6},
        {"U 200 x 75, flange slope 16 %", [&] { u16.build(); }, u16.outline(), 8.5},
    };
    // the outline of two walls at an acute angle continues their outer faces to a spike behind the
    // heel, which the section does not have (its area is their union: DwqbWallUnion,
    // WallsClosingUpTakeTheUnionOfTheWalls); the torsion solution hardly feels the spike
    for (const auto &s : stars)
        cases.push_back({s.first, [s] { s.second.build(); }, s.second.outline(), s.second.t,
                         !(s.second.angles.size() == 2 && s.second.open_after(0) < 90)});
    for (const auto &c : cases) {
        const Result got = analyse(c.build);
        ASSERT_GT(got.it, 0) << c.name;
        if (c.is_material) {
            EXPECT_NEAR(got.area / prandtl::polygon_area(c.outline), 1, 6e-3) << c.name;
        }
        const double want = prandtl_it(c.outline, c.thinnest);
        EXPECT_NEAR(got.it / want, 1, 0.04) << c.name << ": " << got.it / 1e4 << " against " << want / 1e4 << " cm4";
    }
}

namespace {

// T section from the profile builder's model (shape 'T'): h, b, tw, tf at b/4 from the tip, root
// radius r1, inner flange slope s per cent.
struct Sloped_T {
    double h, b, tw, tf, r1, s;
    void build() const
    {
        Profile_Data p;
        p.shape = 'T';
        p.series = 30;
        p.values[0] = float(h), p.values[1] = float(b), p.values[2] = float(tw), p.values[3] = float(tf);
        p.values[26] = float(r1), p.values[37] = float(s);
        add_model(p);
    }
};

// The points of a scan from `start` in steps of `step` that lie in [from, to].
std::vector<double> scan_points(double start, double step, double from, double to)
{
    std::vector<double> x;
    for (int k = static_cast<int>(std::ceil((from - start) / step - 1e-9)); start + k * step <= to + 1e-9; ++k)
        x.push_back(start + k * step);
    return x;
}

// Whether one of the stretches scans across x: a step of the scan on each side of it.
bool scanned_across(const std::vector<std::pair<double, double>> &strecken, double x, double step)
{
    for (const auto &[from, to] : strecken)
        if (from <= x - step + 1e-9 && to >= x + step - 1e-9)
            return true;
    return false;
}

// The largest change of I_t from one step of a scan to the next, relative to the smaller value.
double largest_step(const std::vector<double> &it)
{
    double worst = 0;
    for (size_t k = 1; k < it.size(); ++k)
        worst = std::fmax(worst, std::fabs(it[k] - it[k - 1]) / std::fmin(it[k], it[k - 1]));
    return worst;
}

} // namespace

// I_t is continuous in the angle between the walls and in the slope of a tapered flange: scans in
// steps of 0.1 degree and 0.1 % of slope, the angle from 20 degrees open (below, the fillet between
// the legs reaches their toes). The bound per step allows the smooth change of the section itself
// (the Prandtl solution of the angle grows by about 0.7 % per 0.1 degree at 20 degrees and 0.55 % at
// 30, that of the I by 0.15 % from a slope of 20.3 % to 20.4 %); before, the junction windows made
// steps of 13 to 31 %. Under the sanitizers 30 steps at each end of a scan and around each of its
// switches inside (the angle's fillets reach the toes at 20 degrees and the legs are collinear at
// 180, the flanges begin to slope at 0 %, the third wall passes the first one's line at 180).
TEST(DwqbTorsionConstant, ContinuousInTheAngleAndTheFlangeSlope)
{
    const struct {
        const char *name;
        double from, to, step;
        std::function<void(double)> build;
        double bound;
        std::vector<double> switches;
    } scans[] = {
        {"L 100x100x10, legs at 20 to 180 degrees", 20, 180, 0.1, [](double a) { bent_angle(a).build(); }, 0.012, {}},
        {"T 100 x 10, stem at 30 to 150 degrees", 30, 150, 0.1, [](double a) { Star{{0, a, 180}, 100, 10, 10}.build(); },
         0.007, {}},
        {"three walls, one at 150 to 210 degrees", 150, 210, 0.1,
         [](double a) { Star{{0, 120, a}, 100, 10, 10}.build(); }, 0.007, {180}},
        {"I 200 x 100, flange slope 0 to 30 %", 0, 30, 0.1,
         [](double s) { Sloped_I{200, 100, 5.6, 8.5, 12, 6, s}.build(); }, 0.003, {}},
        {"U 200 x 75, flange slope 0 to 30 %", 0, 30, 0.1,
         [](double s) { Channel{200, 75, 8.5, 11.5, 11.5, 6, s}.build(); }, 0.003, {}},
        {"T 100, flange slope 0 to 30 %", 0, 30, 0.1, [](double s) { Sloped_T{100, 100, 11, 11, 11, s}.build(); },
         0.003, {}},
    };
    for (const auto &s : scans) {
        const auto strecken = sanitizer_scale::ScanStretches(s.from, s.to, 30 * s.step, s.switches);
        for (double x : s.switches)
            EXPECT_TRUE(scanned_across(strecken, x, s.step)) << s.name << ": the switch at " << x;
        for (const auto &[from, to] : strecken) {
            std::vector<double> it;
            for (double x : scan_points(s.from, s.step, from, to)) {
                it.push_back(analyse([&] { s.build(x); }).it);
                ASSERT_GT(it.back(), 0) << s.name << " at " << x;
            }
            EXPECT_LT(largest_step(it), s.bound) << s.name << " from " << from;
        }
    }
}

namespace {

// ---- outlines of walls that close up: the union of the walls ----------------------------------------

double union_cross(double ay, double az, double by, double bz) { return ay * bz - az * by; }

// Whether q lies inside the simple polygon p (winding number).
bool union_inside(const std::vector<Point> &p, Point q)
{
    int w = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point &a = p[i], &b = p[(i + 1) % p.size()];
        const double side = union_cross(b.y - a.y, b.z - a.z, q.y - a.y, q.z - a.z);
        if (a.z <= q.z) {
            if (b.z > q.z && side > 0)
                ++w;
        } else if (b.z <= q.z && side < 0) {
            --w;
        }
    }
    return w != 0;
}

// The first crossing of the segment p -> q (beyond p) with the outline of b: its share of p -> q.
bool union_hit(Point p, Point q, const std::vector<Point> &b, double &u, size_t &edge)
{
    bool found = false;
    u = 2;
    for (size_t k = 0; k < b.size(); ++k) {
        const Point &e0 = b[k], &e1 = b[(k + 1) % b.size()];
        const double dy = q.y - p.y, dz = q.z - p.z, ey = e1.y - e0.y, ez = e1.z - e0.z;
        const double den = union_cross(dy, dz, ey, ez);
        if (std::fabs(den) < 1e-15)
            continue;
        const double s = union_cross(e0.y - p.y, e0.z - p.z, ey, ez) / den;
        const double v = union_cross(e0.y - p.y, e0.z - p.z, dy, dz) / den;
        if (s > 1e-12 && s <= 1 && v >= 0 && v <= 1 && s < u)
            u = s, edge = k, found = true;
    }
    return found;
}

// The outline of the union of two counter-clockwise simple polygons whose outlines cross: along
// one until it enters the other, then along the other.
std::vector<Point> polygon_union(const std::vector<Point> &a, const std::vector<Point> &b)
{
    const std::vector<Point> *ring[2] = {&a, &b};
    size_t start = 0;
    while (start < a.size() && union_inside(b, a[start]))
        ++start;
    if (start == a.size())
        return b;
    std::vector<Point> out{a[start]};
    int on = 0;
    size_t i = start;
    Point p = a[start];
    for (int guard = 0; guard < 100000; ++guard) {
        const std::vector<Point> &here = *ring[on], &other = *ring[1 - on];
        const Point q = here[(i + 1) % here.size()];
        double u;
        size_t e;
        if (union_hit(p, q, other, u, e)) {
            p = {p.y + u * (q.y - p.y), p.z + u * (q.z - p.z)};
            out.push_back(p);
            on = 1 - on, i = e;
            continue;
        }
        i = (i + 1) % here.size(), p = q;
        if (on == 0 && i == start)
            break;
        out.push_back(p);
    }
    return out;
}

// A wall from the origin in the direction `angle` (radians), x0 to L along it, thickness t.
std::vector<Point> wall_rectangle(double angle, double x0, double L, double t)
{
    const double c = std::cos(angle), s = std::sin(angle);
    auto at = [&](double x, double y) { return Point{x * c - y * s, x * s + y * c}; };
    return {at(x0, -t / 2), at(L, -t / 2), at(L, t / 2), at(x0, t / 2)};
}

// Two walls closing up, as the union of the walls: wall 0 along y, wall 1 at phi (degrees), L long
// from the node, t0 and t1 thick. Each wall is continued behind the node by the other's half
// thickness times sin(phi) up to 90 degrees (which closes the heel of a square corner exactly and
// vanishes as the walls close up; obtuse walls meet at the node). The root fillet between them is
// as large as fits on both faces before the toe rounding r_toe begins (at most r); at 0 degrees two
// coinciding walls are one.
std::vector<Point> closing_walls(double phi, double L, double t0, double t1, double r, double r_toe)
{
    const double a = phi * M_PI / 180, heel = a <= M_PI / 2 ? std::sin(a) : 0;
    const std::vector<Point> u = polygon_union(wall_rectangle(0, -t1 / 2 * heel, L, t0),
                                               wall_rectangle(a, -t0 / 2 * heel, L, t1));
    // the inner corner, at x0 along wall 0 and x1 along wall 1
    const double x0 = (t1 / 2 + t0 / 2 * std::cos(a)) / std::sin(a), x1 = (t0 / 2 + t1 / 2 * std::cos(a)) / std::sin(a);
    const double fits = std::fmax(0.0, std::fmin(r, (std::fmin(L - x0, L - x1) - r_toe) * std::tan(a / 2)));
    const Point inner{x0, t0 / 2}, toe0{L, t0 / 2};
    const Point toe1{L * std::cos(a) + t1 / 2 * std::sin(a), L * std::sin(a) - t1 / 2 * std::cos(a)};
    std::vector<Corner> c;
    auto near = [](Point p, Point q) { return std::hypot(p.y - q.y, p.z - q.z) < 1e-6; };
    for (const Point &p : u) {
        double radius = 0;
        if (near(p, inner))
            radius = fits;
        else if (near(p, toe0))
            radius = std::fmax(0.0, std::fmin(r_toe, L - x0));
        else if (near(p, toe1))
            radius = std::fmax(0.0, std::fmin(r_toe, L - x1));
        c.push_back({p.y, p.z, radius});
    }
    return prandtl::round_corners(c);
}

// A T whose stem closes up on one half of the flange: flange 2 L long along y through the node,
// stem L long at phi (degrees), both t thick; root fillets r in the obtuse sector and as large as
// fits in the closing one.
std::vector<Point> closing_tee(double phi, double L, double t, double r)
{
    const double a = phi * M_PI / 180, s = std::sin(a), c = std::cos(a);
    const std::vector<Point> u = polygon_union(wall_rectangle(0, -L, L, t), wall_rectangle(a, 0, L, t));
    const double x = t / 2 * (1 + c) / s, xo = t / 2 * (1 - c) / s;
    const double fits = std::fmax(0.0, std::fmin(r, (L - x) * std::tan(a / 2)));
    std::vector<Corner> k;
    for (const Point &p : u) {
        double radius = 0;
        if (std::hypot(p.y - x, p.z - t / 2) < 1e-6)
            radius = fits;
        else if (std::hypot(p.y + xo, p.z - t / 2) < 1e-6)
            radius = r;
        k.push_back({p.y, p.z, radius});
    }
    return prandtl::round_corners(k);
}

// I_t of the scan of `build` over [from, to] in steps of 0.1, one row per stretch the run covers
// (under the sanitizers 5 degrees at each end and around each switch inside).
std::vector<std::vector<double>> angle_scan(double from, double to, const std::function<void(double)> &build,
                                            const std::vector<double> &switches = {})
{
    std::vector<std::vector<double>> rows;
    const auto strecken = sanitizer_scale::ScanStretches(from, to, 5, switches);
    for (double x : switches)
        EXPECT_TRUE(scanned_across(strecken, x, 0.1)) << "the switch at " << x;
    for (const auto &[a, b] : strecken) {
        rows.emplace_back();
        for (double x : scan_points(from, 0.1, a, b))
            rows.back().push_back(analyse([&] { build(x); }).it);
    }
    return rows;
}

} // namespace

// Walls that close up overlap near the node: the section is the union of the walls, and two
// coinciding walls are one. An angle L 100 x 100 x 10 (sharp, and with r 12 / 6), a T whose stem
// closes up on its flange and a third wall closing up on one of two square walls, against the
// finite-difference solution of that union (polygon_union and closing_walls above; the solver checked
// against Saint-Venant's rectangle series in PrandtlSolverMatchesTheRectangleSeries), within 4 %.
// Before, the junction term grew without bound as the walls closed (the sharp angle at 1 degree
// 367 389 against 37 509 mm4) and a fillet larger than the gap between the walls was taken whole
// (r 12 at 16 degrees: 64.5 against 27.8 cm4).
TEST(DwqbTorsionConstant, WallsClosingUpAgreeWithThePrandtlSolutionOfTheirUnion)
{
    struct Case {
        std::string name;
        std::function<void()> build;
        std::vector<Point> outline;
    };
    std::vector<Case> cases;
    for (double a : {1.0, 3.0, 6.0, 8.0, 10.0, 13.0, 16.0, 20.0, 25.0})
        for (bool fillets : {false, true}) {
            const Star s{{0, a}, 95, 10, fillets ? 12.0 : 0.0, fillets ? 6.0 : 0.0};
            cases.push_back({"L 100x100x10" + std::string(fillets ? " r 12/6" : "") + " at " + std::to_string(a),
                             [s] { s.build(); }, closing_walls(a, 95, 10, 10, s.r, s.r_toe)});
        }
    for (double a : {2.0, 6.0, 10.0, 16.0, 22.0})
        for (double r : {0.0, 10.0}) {
            const Star s{{0, a, 180}, 100, 10, r};
            cases.push_back({"T 100x10 r " + std::to_string(r) + ", stem at " + std::to_string(a), [s] { s.build(); },
                             closing_tee(a, 100, 10, r)});
        }
    for (double d : {3.0, 10.0, 20.0}) {
        const Star s{{0, 90, 90 + d}, 100, 10, 0};
        const Star square{{0, 90}, 100, 10, 0};
        cases.push_back({"third wall " + std::to_string(d) + " from a square one", [s] { s.build(); },
                         polygon_union(square.outline(), wall_rectangle((90 + d) * M_PI / 180, 0, 100, 10))});
    }
    for (const Case &c : cases) {
        const Result got = analyse(c.build);
        ASSERT_GT(got.it, 0) << c.name;
        const double want = prandtl_it(c.outline, 10);
        EXPECT_NEAR(got.it / want, 1, 0.04) << c.name << ": " << got.it / 1e4 << " against " << want / 1e4 << " cm4";
    }
}

// Walls of unequal thickness at any angle: one wall 10 thick, the other 2.5, 5 or 20 (95 and 190
// long), sharp and with root fillets, against the finite-difference solution of the union of the
// walls below 90 degrees (closing_walls), of the outline with its faces meeting up to 150 degrees
// (Star) and of the union again towards the step in line, within 4 %. Before, a closing sector
// between a thick and a thin wall took the growth of a corner of even walls whatever the radius
// (thickness ratio 0.5, r 5: +4.2 % at 30 degrees) and grew without bound below 20 degrees.
TEST(DwqbTorsionConstant, UnequalWallsAtAnyAngleAgreeWithThePrandtlSolution)
{
    const std::vector<double> every = {2, 5, 10, 15, 20, 25, 30, 45, 59.9, 89.9, 120, 150, 175};
    const std::vector<double> fewer = {5, 20, 45, 120};  // the thin wall's fine grid is slow
    const struct {
        double other, r, r_toe, L;
        const std::vector<double> &angles;
    } walls[] = {{2.5, 0, 0, 95, fewer},  {2.5, 5, 0, 95, fewer},   {5, 0, 0, 95, every},
                 {5, 5, 0, 95, every},    {5, 10, 6, 95, every},    {20, 0, 0, 95, every},
                 {20, 10, 6, 95, every},  {20, 0, 0, 190, every},   {20, 10, 6, 190, every}};
    for (const auto &w : walls)
        for (size_t i = 0; i < w.angles.size(); i += sanitizer_scale::Stride(3)) {
            const double a = w.angles[i];
            Star s{{0, a}, w.L, std::fmin(10.0, w.other), w.r, w.r_toe};
            s.thick = {10, w.other};
            const Result got = analyse([&] { s.build(); });
            ASSERT_GT(got.it, 0);
            const bool meet = a > 90 && a <= 150;
            const std::vector<Point> outline = meet ? s.outline() : closing_walls(a, w.L, 10, w.other, w.r, w.r_toe);
            const double want = prandtl_it(outline, std::fmin(10.0, w.other));
            EXPECT_NEAR(got.it / want, 1, 0.04) << "10 and " << w.other << ", r " << w.r << " at " << a << ": "
                                                << got.it / 1e4 << " against " << want / 1e4 << " cm4";
        }
}

// Two sharp walls at acute angles (100 long from the node, free far ends, one 10 thick, the other 10,
// 7.5 or 5) against the finite-difference solution of their union (closing_walls) within 1 %. The
// reference grid is a tenth of the thinner wall, extrapolated: the sharp inner corner spoils the
// second order of the scheme, and on a fifth of the wall the solutions scatter by about 1 % from one
// angle to the next (30 degrees: 69 509 there, 69 784 here, 69 656 on a twentieth unextrapolated).
// Before, the sharp sector grew as a fit to outlines whose outer faces ran on to a spike behind the
// heel, which the section does not have: two walls of 10 at 30 degrees 71 338 mm4 (+2.2 %), 10 and
// 7.5 at 30 degrees +1.8 %.
TEST(DwqbTorsionConstant, SharpWallsAtAcuteAnglesAgreeWithTheFinePrandtlSolutionOfTheirUnion)
{
    const struct {
        double other;
        std::vector<double> angles;
    } walls[] = {{10, {25, 30, 35, 45, 60}}, {7.5, {30, 40}}, {5, {30}}};
    for (const auto &w : walls)
        for (double a : w.angles) {
            Star s{{0, a}, 100, w.other, 0};
            s.thick = {10, w.other};
            const Result got = analyse([&] { s.build(); });
            ASSERT_GT(got.it, 0);
            const std::vector<Point> outline = closing_walls(a, 100, 10, w.other, 0, 0);
            const double want = prandtl::torsion_constant_extrapolated(outline, w.other / 10);
            EXPECT_NEAR(got.it / want, 1, 0.01) << "10 and " << w.other << " at " << a << ": " << got.it << " against "
                                                << want << " mm4";
        }
}

// Sharp T's and crosses whose walls differ in thickness (100 long from the node, free far ends)
// against the finite-difference solution of their outline (Star), within 1 % (a cross with both
// lines stepping, 10 | 20 across 10 | 20, within 1.5 %). A stem thicker than the through wall has
// an end that wall covers only in part: the T of a 10 wall and a 20 stem gains nothing at the
// junction but loses 2 514 mm4 (Prandtl), and a cross line that runs on into a thinner wall is such
// a stem. Before, the T's term grew with the stem as if it were thinner (10 with 20: +2.0 %, with
// 30: +5.6 %) and every cross line counted as through (10, 2, 10, 20 at right angles: +3.6 %).
TEST(DwqbTorsionConstant, TeesAndCrossesOfUnequalWallsAgreeWithThePrandtlSolution)
{
    const struct {
        std::vector<double> angles, thick;
        double bound;
    } cases[] = {
        {{0, 90, 180}, {10, 5, 10}, 0.01},          {{0, 90, 180}, {10, 20, 10}, 0.01},
        {{0, 90, 180}, {10, 30, 10}, 0.01},         {{0, 90, 180, 270}, {10, 2, 10, 20}, 0.01},
        {{0, 90, 180, 270}, {10, 5, 10, 20}, 0.01}, {{0, 90, 180, 270}, {10, 10, 10, 20}, 0.01},
        {{0, 90, 180, 270}, {10, 10, 20, 20}, 0.015},
    };
    for (size_t i = 0; i < std::size(cases); i += sanitizer_scale::Stride(2)) {
        const auto &c = cases[i];
        const double thinnest = *std::min_element(c.thick.begin(), c.thick.end());
        Star s{c.angles, 100, thinnest, 0};
        s.thick = c.thick;
        const Result got = analyse([&] { s.build(); });
        ASSERT_GT(got.it, 0);
        const double want = prandtl_it(s.outline(), thinnest);
        std::string name;
        for (size_t k = 0; k < c.angles.size(); ++k)
            name += " " + std::to_string(c.thick[k]) + " at " + std::to_string(c.angles[k]);
        EXPECT_NEAR(got.it / want, 1, c.bound) << name << ": " << got.it << " against " << want << " mm4";
    }
}

// I_t is continuous in the angle all the way down to walls that coincide, and there it is the one
// wall's: scans in steps of 0.1 degree of the angle, the T's stem, a third wall passing over a
// square one, and unequal walls. The bound per step allows the union's own change: where the walls
// have just opened, the union's far end widens by L per radian and its Prandtl solution grows by
// 2.5 % per 0.1 degree (29 631 to 33 371 mm4 from 0 to 0.5 degree); before, the sharp angle jumped
// from 29 567 to 367 389 mm4 at 0.1 degree.
TEST(DwqbTorsionConstant, ContinuousAsWallsCloseUp)
{
    // The switches inside a scan: where the third wall passes the first one's line.
    const struct {
        const char *name;
        double from, to;
        std::function<void(double)> build;
        std::vector<double> switches;
    } scans[] = {
        {"L 100x100x10, legs at 0 to 180 degrees", 0, 180, [](double a) { Star{{0, a}, 95, 10, 0, 0}.build(); }, {}},
        {"L 100x100x10 r 12/6, legs at 0 to 180 degrees", 0, 180, [](double a) { bent_angle(a).build(); }, {}},
        {"T 100 x 10 r 10, stem at 0 to 180 degrees", 0, 180, [](double a) { Star{{0, a, 180}, 100, 10, 10}.build(); },
         {}},
        {"third wall from 90 to 270 degrees", 90, 270, [](double a) { Star{{0, 90, a}, 100, 10, 0}.build(); }, {180}},
        {"walls 10 and 5 r 5, 0 to 180 degrees", 0, 180,
         [](double a) {
             Star s{{0, a}, 95, 5, 5};
             s.thick = {10, 5};
             s.build();
         },
         {}},
        {"walls 10 and 20 r 10, 0 to 180 degrees", 0, 180,
         [](double a) {
             Star s{{0, a}, 190, 10, 10, 6};
             s.thick = {10, 20};
             s.build();
         },
         {}},
    };
    for (const auto &s : scans) {
        for (const std::vector<double> &it : angle_scan(s.from, s.to, s.build, s.switches)) {
            for (double v : it)
                ASSERT_GT(v, 0) << s.name;
            EXPECT_LT(largest_step(it), 0.03) << s.name;
        }
    }
    // at 0 degrees the one wall 95 x 10 (Saint-Venant's series: 29 567 mm4), and the T's flange
    const double one_wall = prandtl::rectangle_series(95, 10);
    EXPECT_NEAR(analyse([] { Star{{0, 0}, 95, 10, 0, 0}.build(); }).it / one_wall, 1, 1e-3);
    EXPECT_NEAR(analyse([] { Star{{0, 0.1}, 95, 10, 0, 0}.build(); }).it / one_wall, 1, 0.03);
    EXPECT_NEAR(analyse([] { Star{{0, 0.1, 180}, 100, 10, 10}.build(); }).it / prandtl::rectangle_series(200, 10), 1,
                0.03);
}

// The same node closing up, mirrored or entered in another order, gives the same I_t: a third wall
// closing up on one of two square walls and a T's stem on its flange, with and without fillets (the
// node without one of two equal closing walls once depended on which of them came first: 0.9 %).
TEST(DwqbTorsionConstant, ClosingWallsInAnyOrderAndMirrored)
{
    for (double a : {5.0, 10.0, 20.0, 25.0})
        for (double r : {0.0, 10.0}) {
            auto it = [&](std::vector<double> angles) { return analyse([&] { Star{angles, 100, 10, r}.build(); }).it; };
            const double three = it({0, 90, 90 + a}), tee = it({0, a, 180});
            EXPECT_NEAR(it({0, 270 - a, 270}) / three, 1, 1e-9) << "mirrored, " << a << ", " << r;
            EXPECT_NEAR(it({90 + a, 0, 90}) / three, 1, 1e-9) << "another order, " << a << ", " << r;
            EXPECT_NEAR(it({180, 360 - a, 0}) / tee, 1, 1e-9) << "mirrored T, " << a << ", " << r;
        }
}

namespace {

// Two walls from a node: a straight one along y and one of chord 100 at `angle` degrees whose arc
// rises by `sagitta` to the left of its chord (negative: to the right), both 10 thick, root radius r
// between them.
void curved_junction(double angle, double sagitta, double r)
{
    const double a = angle * M_PI / 180;
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 100, 0);
    DWQB_Add_Node(3, 100 * std::cos(a), 100 * std::sin(a));
    const double straight[9] = {10, 10, 0, 0, 0, r, 0, 0, 0}, curved[9] = {10, 10, sagitta, 0, 0, 0, r, 0, 0};
    DWQB_Add_Line(1, 0, 1, 2, straight);
    DWQB_Add_Line(2, 0, 1, 3, curved);
}

// The band of a circular arc from the origin to the chord end at `angle` (chord 100, rise
// `sagitta` to the left of the chord), t thick, continued behind the origin by `behind` along the
// circle; counter-clockwise.
std::vector<Point> arc_band(double angle, double sagitta, double t, double behind)
{
    const double a = angle * M_PI / 180, half = 50, R = (half * half + sagitta * sagitta) / (2 * std::fabs(sagitta));
    const double side = sagitta > 0 ? -1 : 1;  // the centre lies right of the chord for a rise to the left
    const double cy = half * std::cos(a) - side * std::sin(a) * (R - std::fabs(sagitta));
    const double cz = half * std::sin(a) + side * std::cos(a) * (R - std::fabs(sagitta));
    const double a0 = std::atan2(-cz, -cy);
    double sweep = std::atan2(100 * std::sin(a) - cz, 100 * std::cos(a) - cy) - a0;
    while (sweep > M_PI)
        sweep -= 2 * M_PI;
    while (sweep < -M_PI)
        sweep += 2 * M_PI;
    const double back = behind / R * (sweep > 0 ? -1 : 1);
    std::vector<Point> outer, inner;
    for (int k = 0; k <= 200; ++k) {
        const double u = a0 + back + (sweep - back) * k / 200;
        outer.push_back({cy + (R + t / 2) * std::cos(u), cz + (R + t / 2) * std::sin(u)});
        inner.push_back({cy + (R - t / 2) * std::cos(u), cz + (R - t / 2) * std::sin(u)});
    }
    std::vector<Point> band = outer;
    band.insert(band.end(), inner.rbegin(), inner.rend());
    double signed_area = 0;
    for (size_t k = 0; k < band.size(); ++k)
        signed_area += union_cross(band[k].y, band[k].z, band[(k + 1) % band.size()].y, band[(k + 1) % band.size()].z);
    if (signed_area < 0)
        std::reverse(band.begin(), band.end());
    return band;
}

} // namespace

// A node with a curved wall takes the junction term by the wall's tangent at the node, as a
// straight wall would. Before, such nodes kept the older term of each fillet piece: it grew without
// bound as the walls closed (9.6e6 mm4 at a chord angle of 19 degrees for a wall of 10 x 100), and
// it jumped by a factor 2.8 at 27.7 degrees where the fillet's outline first fitted (rise 5 mm to
// the right); sharp nodes had no term at all. Scans of the chord angle in steps of 0.1 degree (the
// bound as in ContinuousInTheAngleAndTheFlangeSlope), and sharp nodes against the finite-difference
// solution of the straight wall and the arc band (each continued behind the node as in
// closing_walls), within 4 %.
TEST(DwqbTorsionConstant, CurvedWallsTakeTheJunctionTermByTheirTangent)
{
    for (double sagitta : {-5.0, 5.0, 15.0}) {
        // The fillet's outline first fits at 27.7 degrees.
        for (const std::vector<double> &it :
             angle_scan(25, 179.9, [&](double a) { curved_junction(a, sagitta, 12); }, {27.7})) {
            for (double v : it)
                ASSERT_GT(v, 0) << sagitta;
            EXPECT_LT(largest_step(it), 0.012) << "rise " << sagitta;
        }
    }
    for (double sagitta : {-5.0, 5.0})
        for (double a : {60.0, 90.0, 120.0, 150.0}) {
            const Result got = analyse([&] { curved_junction(a, sagitta, 0); });
            const double heel = 5 * std::sin(std::fmin(a, 90.0) * M_PI / 180);
            const std::vector<Point> outline =
                polygon_union(wall_rectangle(0, -heel, 100, 10), arc_band(a, sagitta, 10, heel));
            // the model continues the faces behind the node until they meet: 1.5 % more at 60 degrees
            EXPECT_NEAR(got.area / prandtl::polygon_area(outline), 1, 0.02) << sagitta << " at " << a;
            const double want = prandtl_it(outline, 10);
            EXPECT_NEAR(got.it / want, 1, 0.04) << "rise " << sagitta << " at " << a << ": " << got.it / 1e4
                                                << " against " << want / 1e4 << " cm4";
        }
}

// A rolled hollow section's single cell with its corner radii: I_t of the table's section model
// against EN 10210-2, Annex A (I_t = t^3 h / 3 + 2 K A_h, K = 2 A_h t / h, A_h = (b - t)(d - t) -
// R_c^2 (4 - pi), h = 2 ((b - t) + (d - t)) - 2 R_c (4 - pi), R_c = (r_o + r_i) / 2, r_o = 1.5 t and
// r_i = t for hot-finished sections), within 1 %. Before, Bredt on the straight mid-lines missed
// the corners: RHS 100 x 100 x 10 743.2 against 761.0 cm4 (a finite-difference solution of the
// whole outline gives 786.2: the formula is the standard's, on the safe side). The correction
// vanishes with the radius: r 0 -> 0.1 mm changes I_t by less than 1e-3 (the standard's formula
// itself by 4.6e-4, its mid-line growing shorter with R_c).
TEST(DwqbTorsionConstant, HollowSectionCornersAsEN10210)
{
    const char *old = std::getenv("DATA");
    const std::string saved = old ? old : "";
    setenv("DATA", DECK61_SOURCE_DIR "/data", 1);
    ProfilData_Cache_Reset();
    const struct {
        const char *name;
        double d, b, t;  // mm
    } cases[] = {{"RHS 100x100x10", 100, 100, 10}, {"RHS 200x100x5", 200, 100, 5}, {"RHS 300x200x12.5", 300, 200, 12.5}};
    for (const auto &c : cases) {
        const Profile_Data *p = Find_ProfilData_Record(c.name);
        ASSERT_NE(p, nullptr) << c.name;
        const double t = c.t, rc = (1.5 * t + t) / 2;
        const double Ah = (c.b - t) * (c.d - t) - rc * rc * (4 - M_PI);
        const double h = 2 * ((c.b - t) + (c.d - t)) - 2 * rc * (4 - M_PI);
        const double want = t * t * t * h / 3 + 2 * (2 * Ah * t / h) * Ah;
        // the table's model is in cm
        const Result got = analyse([&] { add_model(*p); });
        EXPECT_NEAR(got.it * 1e4 / want, 1, 0.01) << c.name << ": " << got.it << " against " << want / 1e4 << " cm4";
    }
    old ? (void)setenv("DATA", saved.c_str(), 1) : (void)unsetenv("DATA");
    ProfilData_Cache_Reset();
    // radius 0 and 0.1 mm of an RHS 100 x 100 x 10 (mm)
    double it[2];
    for (int k = 0; k < 2; ++k) {
        Profile_Data p;
        p.shape = 'R';
        p.values[0] = 100, p.values[1] = 100, p.values[2] = 10, p.values[3] = 10;
        p.values[26] = p.values[27] = float(0.1 * k);
        it[k] = analyse([&] { add_model(p); }).it;
    }
    EXPECT_NEAR(it[1] / it[0], 1, 1e-3);
}
}  // namespace dwqb_torsion_constant_test

namespace dwqb_torsion_constant_test {
namespace {

// n walls of length 100 and thickness 4 from one node, spread evenly around it.
Result sun(int n)
{
    return analyse([n] {
        DWQB_Add_Node(0, 0, 0);
        for (int k = 0; k < n; ++k) {
            DWQB_Add_Node(k + 1, 100 * std::cos(2 * M_PI * k / n), 100 * std::sin(2 * M_PI * k / n));
            add_line(k + 1, 0, k + 1, 4, 4);
        }
    });
}

} // namespace

// A node where many walls meet finishes with a sound I_t: the node's term used to weigh the node
// without each wall in turn, and each of those without another, through every order of the walls
// (n! steps: 10 walls took 9 s, 11 about 100 s, 50 never ended). Bounds by inclusion: the walls
// beyond the radius where neighbours still overlap are disjoint parts of the section, so their
// rectangles' series sum to a lower bound; the hub's junctions add a few per cent to the whole
// walls' series (not a bound, torsion is not additive: a check that the hub adds no more than 10 %).
TEST(DwqbTorsionConstant, NodeOfManyWallsFinishesBetweenItsBounds)
{
    for (int n : {6, 10, 11, 16, 50}) {
        const Result r = sun(n);
        const double apart = 2 / std::sin(M_PI / n);  // where neighbours (t 4) stop overlapping
        const double lower = n * prandtl::rectangle_series(100 - apart, 4);
        const double upper = 1.1 * n * prandtl::rectangle_series(100, 4);
        EXPECT_GT(r.it, lower) << n << " walls";
        EXPECT_LT(r.it, upper) << n << " walls";
    }
}

} // namespace dwqb_torsion_constant_test
