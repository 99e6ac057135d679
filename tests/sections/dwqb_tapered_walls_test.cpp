// Warping constant and shear stresses of walls whose thickness varies along them, on the extended
// road, against the thin-walled theory by hand: an I whose flanges taper from the web to the tips.

#include "sections/dwqb.h"
#include "sections/dwqb_internal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dwqb_tapered_walls_test {

// Flanges 150 wide on mid-lines z = +-140, t_root at the web and t_tip at the tips, web 8 thick.
struct Tapered_I {
    double t_root, t_tip;
    static constexpr double b = 150, zf = 140, tw = 8;

    void build() const
    {
        DWQB_Extended_Results = 0;
        DWQB_Init();
        DWQB_Profile.options = DWQB_OPT_EXTENDED;
        DWQB_Add_Node(1, -b / 2, -zf);
        DWQB_Add_Node(2, 0, -zf);
        DWQB_Add_Node(3, b / 2, -zf);
        DWQB_Add_Node(4, -b / 2, zf);
        DWQB_Add_Node(5, 0, zf);
        DWQB_Add_Node(6, b / 2, zf);
        line(1, 1, 2, t_tip, t_root);
        line(2, 2, 3, t_root, t_tip);
        line(3, 4, 5, t_tip, t_root);
        line(4, 5, 6, t_root, t_tip);
        line(5, 2, 5, tw, tw);
    }
    static void line(int id, int a, int c, double ta, double tb)
    {
        const double v[9] = {ta, tb, 0, 0, 0, 0, 0, 0, 0};
        DWQB_Add_Line(id, 0, a, c, v);
    }
    // thickness at the distance y from the web
    double t(double y) const { return t_root + (t_tip - t_root) * y / (b / 2); }
    // one flange's second moment about the web axis: 2 * integral of t(y) y^2 over a half flange
    double flange_iz() const
    {
        const double c = b / 2;
        return 2 * (t_root * c * c * c / 3 + (t_tip - t_root) / c * c * c * c * c / 4);
    }
    // I_y of the thin-walled section: flanges at +-zf, the web between the mid-lines
    double iy() const { return 2 * (t_root + t_tip) * b / 2 * zf * zf + tw * std::pow(2 * zf, 3) / 12; }
};

}  // namespace dwqb_tapered_walls_test

// I_w = I_z,flange h^2 / 2 for a doubly symmetric I (h between the flange mid-lines), with the
// flange's I_z integrated over its tapered thickness; the flange shear stress of a unit V_z at y
// from the web tau = S(y) / (I_y t(y)), S the first moment of the flange from y to the tip:
// (t(y) + t_tip) / 2 (b/2 - y) z_f. A uniform flange is the check of the check.
TEST(DwqbTaperedWalls, WarpingConstantAndShearStressesByHand)
{
    using dwqb_tapered_walls_test::Tapered_I;
    for (const Tapered_I section : {Tapered_I{20, 8}, Tapered_I{16, 4}, Tapered_I{16, 16}}) {
        section.build();
        ASSERT_EQ(DWQB_Calculate(), 0);
        DWQB_Summary s{};
        ASSERT_EQ(DWQB_Get_Summary(&s), 1);
        const double h = 2 * Tapered_I::zf;
        EXPECT_NEAR(s.iw / (section.flange_iz() * h * h / 2), 1, 1e-9) << section.t_root << " " << section.t_tip;
        const DWQB_Line *flange = DWQB_Find_Line(2);
        ASSERT_NE(flange, nullptr);
        for (double par = -1; par <= 1; par += 0.25) {
            double out[5];
            ASSERT_EQ(DWQB_Line_Shear_Stresses(flange, par, 0, 0, out), 1);
            const double y = Tapered_I::b / 2 * (par + 1) / 2, t = section.t(y);
            const double tau = (t + section.t_tip) / 2 * (Tapered_I::b / 2 - y) * Tapered_I::zf / (section.iy() * t);
            EXPECT_NEAR(std::fabs(out[1]), tau, 1e-9 * section.t_root / section.iy() + 1e-6 * tau) << section.t_root << " " << par;
        }
    }
}
