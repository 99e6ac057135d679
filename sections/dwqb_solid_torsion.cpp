// Saint-Venant torsion of walls that are no longer thin: a free wall (no neighbour at either end)
// is a solid rectangle whatever its proportions, the free end of a tapered wall loses the end term
// of a trapezoid, not that of a rectangle, a cell of arcs of one circle is the hollow circle, and
// the thin-walled road's wall shares take the end terms under option 0x1.

#include "sections/dwqb_internal.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// terms of the series; the last one left out is below 1e-10 of the first
const int series_terms = 101;

// cosh(u) / cosh(v) for 0 <= u <= v without overflow
double cosh_ratio(double u, double v)
{
    return std::exp(u - v) * (1 + std::exp(-2 * u)) / (1 + std::exp(-2 * v));
}

// sinh(u) / cosh(v) for 0 <= u <= v without overflow
double sinh_cosh_ratio(double u, double v)
{
    return std::exp(u - v) * (1 - std::exp(-2 * u)) / (1 + std::exp(-2 * v));
}

} // namespace

// Saint-Venant's series of the solid rectangle (Timoshenko and Goodier, Theory of Elasticity,
// 3rd ed., section 109): K = a b^3 / 3 (1 - 192 / pi^5 b / a sum over odd n of tanh(n pi a / 2b) / n^5),
// a the longer side.
double _Rectangle_Torsion_Constant(double a, double b)
{
    if (b > a)
        std::swap(a, b);
    if (!(b > 0) || !std::isfinite(a))
        return 0;
    double sum = 0;
    for (int n = 1; n <= series_terms; n += 2)
        sum += std::tanh(n * M_PI * a / (2 * b)) / std::pow(n, 5);
    return a * b * b * b / 3 * (1 - 192 / std::pow(M_PI, 5) * b / a * sum);
}

// The shear stress per unit torque at (x, y) of the rectangle |x| <= a/2, |y| <= b/2 (x along the
// first side a): the gradient of Prandtl's stress function of the same series, taken across the
// shorter side, divided by K.
double _Rectangle_Torsion_Stress(double a, double b, double x, double y)
{
    const bool turned = b > a;
    if (turned)
        std::swap(a, b), std::swap(x, y);
    const double K = _Rectangle_Torsion_Constant(a, b);
    if (!(K > 0))
        return 0;
    const double A = a / 2, B = b / 2;
    x = std::min(std::fabs(x), A);
    y = std::max(-B, std::min(B, y));
    // phi = B^2 - y^2 - 32 B^2 / pi^3 sum (-1)^k / n^3 cosh(n pi x / 2B) / cosh(n pi A / 2B) cos(n pi y / 2B)
    double dphi_dy = -2 * y, dphi_dx = 0;
    for (int n = 1, k = 0; n <= 2 * series_terms + 1; n += 2, ++k) {
        const double sign = k % 2 ? -1.0 : 1.0, w = n * M_PI / (2 * B);
        const double c = 32 * B * B / (M_PI * M_PI * M_PI) * sign / (double(n) * n * n) * w;
        dphi_dy += c * cosh_ratio(w * x, w * A) * std::sin(w * y);
        dphi_dx -= c * sinh_cosh_ratio(w * x, w * A) * std::cos(w * y);
    }
    return std::hypot(dphi_dx, dphi_dy) / K;
}

// End term of a free end of thickness t_end on a wall tapering from t_other over L: the isosceles
// trapezoid of Roark's Formulas for Stress and Strain (Young and Budynas, 7th ed., Table 10.7):
// K = L / 12 (m + n)(m^2 + n^2) - V_L m^4 - V_s n^4, s = (m - n) / L, m the thicker end, with
// V = 0.10504 -+ 0.10 s + 0.0848 s^2 -+ 0.06746 s^3 + 0.0515 s^4 (upper signs at the thicker end);
// for a wall of constant thickness the rectangle's 0.105 t^4, which the junction terms take too
// (Roark's 0.10504 rounded as in his rectangle, K = b t^3 / 3 (1 - 0.63 t / b)).
double _Free_End_Torsion_Term(double t_end, double t_other, double L)
{
    const double s = L > 0 ? std::min(1.0, std::fabs(t_end - t_other) / L) : 0;
    const double sign = t_end >= t_other ? -1.0 : 1.0;
    const double V = 0.105 + sign * 0.10 * s + 0.0848 * s * s + sign * 0.06746 * s * s * s + 0.0515 * s * s * s * s;
    return V * t_end * t_end * t_end * t_end;
}

// A wall without neighbours: the series' rectangle at its mean thickness, plus what the taper adds
// to the wall term t (t^2 + dt^2/4) L / 3 less what the trapezoid's end terms take beyond the
// rectangle's. A wall of constant thickness is the series' rectangle at any proportions (a block
// 40 thick and 20 long included); a tapered wall at least 2.5 times as long as its thicker end is
// the trapezoid (within 0.6 % of a Prandtl solution at slopes up to 0.2), a block no longer than
// half its thicker end the rectangle at its mean thickness (within about 8 % of the Prandtl
// solution, above it for steep tapers: Roark's end terms hold for long walls only), and a smooth
// step between them.
double _Free_Wall_Torsion_Constant(double ta, double tb, double L)
{
    if (!(L > 0) || !(ta >= 0) || !(tb >= 0))
        return 0;
    const double tm = (ta + tb) / 2, dt = tb - ta;
    if (!(tm > 0))
        return 0;
    const double taper = tm * dt * dt / 4 * L / 3;
    const double rectangle = _Rectangle_Torsion_Constant(L, tm);
    const double ends_thin = 2 * 0.105 * tm * tm * tm * tm;
    const double ends_trapezoid = _Free_End_Torsion_Term(ta, tb, L) + _Free_End_Torsion_Term(tb, ta, L);
    const double x = std::max(0.0, std::min(1.0, (L / std::max(ta, tb) - 0.5) / 2));
    const double long_wall = x * x * (3 - 2 * x);
    return std::max(0.0, rectangle + (taper - (ends_trapezoid - ends_thin)) * long_wall);
}

// A single cell whose walls are arcs of one circle, all of one thickness, is the hollow circle:
// Saint-Venant's I_T = pi/2 (Ro^4 - Ri^4) = 2 pi R^3 t + pi R t^3 / 2 exactly, R the mid-line
// radius, at any thickness (a solid disc where Ri = 0). Bredt's 2 pi R^3 t on the mid-line is its
// first term; the walls' own share L t^3 / 3 (L = 2 pi R) exceeds its second by L t^3 / 12, which
// comes off here. (The sum of thin rings, each a Bredt cell of its own, integrated across the wall,
// gives the same.) The stress is then T r / I_T: the cell's flow gives T R / I_T across the wall,
// the wall's own part T u / I_T (u from the mid-line), half the T t / I_T of a flat wall at the
// faces. Cells of other walls keep Bredt's formula with the walls' own share.
double _Circular_Cell_Walls(DWQB_Part *part)
{
    if (!part)
        return 0;
    double correction = 0, t = 0, radius = 0, cy = 0, cz = 0;
    bool first = true;
    for (const DWQB_Part *c : part->children) {
        const DWQB_Line *l = c ? c->line : nullptr;
        if (!l || !((l->left_flags | l->right_flags) & 0x10000))
            continue;
        const DWQB_Line_Geometry &g = l->geometry;
        if (g.segments <= 0 || l->thick_a != l->thick_b || !(l->thick_a > 0))
            return 0;
        if (first) {
            t = l->thick_a, radius = std::fabs(g.radius), cy = g.cy, cz = g.cz;
            first = false;
        } else if (std::fabs(l->thick_a - t) > 1e-9 * t || std::fabs(std::fabs(g.radius) - radius) > 1e-9 * radius ||
                   std::hypot(g.cy - cy, g.cz - cz) > 1e-9 * radius) {
            return 0;
        }
        correction -= g.length * t * t * t / 12;
    }
    if (correction != 0)
        for (DWQB_Part *c : part->children)
            if (c && c->line && ((c->line->left_flags | c->line->right_flags) & 0x10000))
                c->open_torsion_depth = 0.5;
    return correction;
}

// A wall's share of I_T on the thin-walled road: L t^3 / 3 along its centre line; with option 0x1
// (thick walls) less the end term at each free end, and a wall free at both ends is the series'
// rectangle (a square bar 0.1406 t^4, not t^4 / 3).
double _Thin_Wall_Torsion_Share(const DWQB_Line *l, bool thick_walls)
{
    if (!l)
        return 0;
    const double t = l->mean_thick, L = l->length, wall = L * t * t * t / 3;
    if (!thick_walls || !l->node_a || !l->node_b)
        return wall;
    const bool free_a = l->node_a->use_count <= 1, free_b = l->node_b->use_count <= 1;
    if (free_a && free_b)
        return _Free_Wall_Torsion_Constant(t, t, L);
    const double ends = (free_a ? 0.105 : 0.0) + (free_b ? 0.105 : 0.0);
    return std::max(0.0, wall - ends * t * t * t * t);
}
