// Saint-Venant torsion of walls that are no longer thin: a free wall (no neighbour at either end)
// is a solid rectangle whatever its proportions, the free end of a tapered wall loses the end term
// of a trapezoid, not that of a rectangle, a cell of arcs of one circle is the hollow circle, and
// the thin-walled road's wall shares take the end terms under option 0x1.

#include "sections/dwqb_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// terms of the series; the last one left out is below 1e-10 of the first
const int series_terms = 101;

// exp(-x) for x >= 0, taken as 0 where it underflows (the library's underflow path is slow) and
// where 1 +- exp(-x) is 1 to the last digit anyway
double exp_or_nothing(double x, double beyond)
{
    return x > beyond ? 0.0 : std::exp(-x);
}

// cosh(u) / cosh(v) and sinh(u) / cosh(v) for 0 <= u <= v without overflow (their exponentials
// taken once for both)
void hyperbolic_ratios(double u, double v, double &cosh_ratio, double &sinh_cosh_ratio)
{
    const double e = exp_or_nothing(v - u, 746);
    if (e == 0) {
        cosh_ratio = sinh_cosh_ratio = 0;
        return;
    }
    const double eu = exp_or_nothing(2 * u, 40), ev = exp_or_nothing(2 * v, 40);
    cosh_ratio = e * (1 + eu) / (1 + ev);
    sinh_cosh_ratio = e * (1 - eu) / (1 + ev);
}

// tanh(x) for x >= 0: 1 to the last digit beyond 22 (where the library's own tanh returns 1 too)
double tanh_of(double x) { return x > 22 ? 1.0 : std::tanh(x); }

// doubles for the points of one call: on the stack for up to nine, on the heap beyond
class Small_Buffer {
public:
    explicit Small_Buffer(int count) : size_(count > 0 ? static_cast<size_t>(count) : 0), data_(local_)
    {
        if (size_ > sizeof local_ / sizeof local_[0]) {
            heap_.resize(size_);
            data_ = heap_.data();
        }
    }
    Small_Buffer(const Small_Buffer &) = delete;
    Small_Buffer &operator=(const Small_Buffer &) = delete;
    size_t size() const { return size_; }
    double &operator[](size_t j) { return data_[j]; }

private:
    size_t size_;
    double local_[9];
    double *data_;
    std::vector<double> heap_;
};

// n^5 for the odd n of the series, exact in double
double fifth_power(int n)
{
    const double d = n;
    return d * d * d * d * d;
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
        sum += tanh_of(n * M_PI * a / (2 * b)) / fifth_power(n);
    return a * b * b * b / 3 * (1 - 192 / std::pow(M_PI, 5) * b / a * sum);
}

// The shear stresses per unit torque at (x, y[j]) of the rectangle |x| <= a/2, |y| <= b/2 (x along
// the first side a), for points across the shorter side b: the gradient of Prandtl's stress function
// of the same series, divided by K. The terms' hyperbolic factors depend on x only, so that points
// across the wall share them (the wall's largest stress at a station asks for nine).
namespace {

// The stresses of the last few rectangles asked for (nine points across at one station each): the
// walls of a section mostly share their sizes, and the largest stress of each is asked at the same
// stations along it.
class Stress_Memo {
public:
    bool find(double a, double b, double x, const double *ys, int count, double *out) const
    {
        if (count > max_points)
            return false;
        for (const Entry &e : entries_)
            if (e.count == count && e.a == a && e.b == b && e.x == x && std::equal(ys, ys + count, e.ys)) {
                std::copy(e.out, e.out + count, out);
                return true;
            }
        return false;
    }

    void keep(double a, double b, double x, const double *ys, int count, const double *out)
    {
        if (count > max_points)
            return;
        Entry &e = entries_[next_];
        next_ = (next_ + 1) % entries;
        e.a = a, e.b = b, e.x = x, e.count = count;
        std::copy(ys, ys + count, e.ys);
        std::copy(out, out + count, e.out);
    }

private:
    static constexpr int max_points = 9, entries = 32;
    struct Entry {
        double a = 0, b = 0, x = 0;
        int count = 0;  // none
        double ys[max_points] = {}, out[max_points] = {};
    };
    Entry entries_[entries];
    int next_ = 0;
};

void rectangle_torsion_stresses(double a, double b, double x, const double *ys, int count, double *out);

} // namespace

void _Rectangle_Torsion_Stresses(double a, double b, double x, const double *ys, int count, double *out)
{
    static thread_local Stress_Memo memo;
    if (memo.find(a, b, x, ys, count, out))
        return;
    rectangle_torsion_stresses(a, b, x, ys, count, out);
    memo.keep(a, b, x, ys, count, out);
}

namespace {

void rectangle_torsion_stresses(double a, double b, double x, const double *ys, int count, double *out)
{
    if (b > a) {
        // the series runs along the longer side: points across b then differ in its x
        for (int j = 0; j < count; ++j)
            out[j] = _Rectangle_Torsion_Stress(a, b, x, ys[j]);
        return;
    }
    for (int j = 0; j < count; ++j)
        out[j] = 0;
    // (the walls of a section mostly share their sizes: the series of the last one is kept)
    static thread_local double last_a = 0, last_b = 0, last_K = 0;
    if (a != last_a || b != last_b)
        last_a = a, last_b = b, last_K = _Rectangle_Torsion_Constant(a, b);
    const double K = last_K;
    if (!(K > 0) || count <= 0)
        return;
    const double A = a / 2, B = b / 2;
    x = std::min(std::fabs(x), A);
    // (a wall's nine points across, or one: on the stack)
    Small_Buffer y(count), dphi_dy(count), dphi_dx(count);
    for (size_t j = 0; j < y.size(); ++j) {
        dphi_dx[j] = 0;
        y[j] = std::max(-B, std::min(B, ys[j]));
        dphi_dy[j] = -2 * y[j];
    }
    // phi = B^2 - y^2 - 32 B^2 / pi^3 sum (-1)^k / n^3 cosh(n pi x / 2B) / cosh(n pi A / 2B) cos(n pi y / 2B)
    // away from the end faces the terms fall off as exp(-n pi (A - x) / 2B): the series stops
    // where all the terms left (at most 32 B / (pi^2 n^2) each, falling geometrically) are below
    // 1e-17 B, far below the digits of the stress (about B)
    const double from_end = A - x, fall = from_end > 0 ? std::exp(-M_PI * from_end / B) : 1;
    // sin and cos of n w_1 y from one odd n to the next by turning through 2 w_1 y (at the end
    // faces the series runs to its last term: a hundred terms at each point)
    const double w1 = M_PI / (2 * B);
    Small_Buffer sin_ny(count), cos_ny(count), sin_step(count), cos_step(count);
    for (size_t j = 0; j < y.size(); ++j) {
        const double yj = y[j];
        sin_ny[j] = std::sin(w1 * yj), cos_ny[j] = std::cos(w1 * yj);
        sin_step[j] = std::sin(2 * w1 * yj), cos_step[j] = std::cos(2 * w1 * yj);
    }
    for (int n = 1, k = 0; n <= 2 * series_terms + 1; n += 2, ++k) {
        const double sign = k % 2 ? -1.0 : 1.0, w = n * M_PI / (2 * B);
        const double c = 32 * B * B / (M_PI * M_PI * M_PI) * sign / (double(n) * n * n) * w;
        double cosh_r, sinh_r;
        hyperbolic_ratios(w * x, w * A, cosh_r, sinh_r);
        const double along = c * cosh_r, across = c * sinh_r;
        for (size_t j = 0; j < y.size(); ++j) {
            dphi_dy[j] += along * sin_ny[j];
            dphi_dx[j] -= across * cos_ny[j];
            const double s = sin_ny[j] * cos_step[j] + cos_ny[j] * sin_step[j];
            cos_ny[j] = cos_ny[j] * cos_step[j] - sin_ny[j] * sin_step[j];
            sin_ny[j] = s;
        }
        if (fall < 1 && 32 * B / (M_PI * M_PI * n * n) * std::exp(-w * from_end) / (1 - fall) < 1e-17 * B)
            break;
    }
    for (size_t j = 0; j < y.size(); ++j)
        out[j] = std::hypot(dphi_dx[j], dphi_dy[j]) / K;
}

} // namespace

// The shear stress per unit torque at (x, y) of the rectangle (as above, at one point).
double _Rectangle_Torsion_Stress(double a, double b, double x, double y)
{
    if (b > a)
        return _Rectangle_Torsion_Stress(b, a, y, x);
    double tau = 0;
    _Rectangle_Torsion_Stresses(a, b, x, &y, 1, &tau);
    return tau;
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
double _Thin_Wall_Torsion_Share(double t, double L, bool free_a, bool free_b, bool thick_walls)
{
    const double wall = L * t * t * t / 3;
    if (!thick_walls)
        return wall;
    if (free_a && free_b)
        return _Free_Wall_Torsion_Constant(t, t, L);
    const double ends = (free_a ? 0.105 : 0.0) + (free_b ? 0.105 : 0.0);
    return std::max(0.0, wall - ends * t * t * t * t);
}

// ---- Saint-Venant torsion of a stocky part from its outline -------------------------------------
//
// Where walls are thick against their length (a box whose cell closes as its webs thicken, a stem
// thicker than it is long, a hollow section of walls nearly as thick as its cell is wide) the walls'
// shares, their junction terms and Bredt's flow along the centre lines no longer describe the
// section: they fall as material is added (a box 100 x 60 with flanges 10 lost 49 % of I_T as its
// webs went from 80 to 120 thick) or rise above the solid the section fills. Such a part is solved
// as what it is, the region its outline bounds: Prandtl's stress function phi with laplace(phi) = -2
// inside, 0 on the outer boundary and a constant c_k on each hole's, by finite differences on a
// square grid whose nodes keep their true distances to the outline where a grid line leaves the
// region (Shortley and Weller), on two grids and extrapolated (Richardson). The holes' constants
// follow from Bredt's condition round each hole: with phi0 (source 2, 0 on every boundary) and
// phi_k (no source, 1 on hole k and 0 elsewhere),
//   I_T = 2 int phi0 + 4 r^T D^-1 r,  r_k = int phi_k + A_k,  D_jk = int grad phi_j . grad phi_k,
// and c = 2 D^-1 r. Torsional rigidity grows with the region, so I_T taken this way never falls as a
// wall thickens and is the solid's once a cell has closed.

namespace {

// the grid's solution of one part: I_T and the holes' stress function values (G theta = 1)
struct Grid_Torsion {
    double it = 0;
    std::vector<double> hole_phi;
    // the grid and its solutions (phi0, then phi_k), to start a finer grid's relaxation from
    double y0 = 0, z0 = 0, h = 0;
    int NY = 0, NZ = 0;
    std::vector<int> index;
    std::vector<std::vector<double>> phi;
    // phi number `which` at the node nearest to (y, z), 0 outside
    double at(size_t which, double y, double z) const
    {
        if (which >= phi.size())
            return 0;
        const long i = std::lround((y - y0) / h), j = std::lround((z - z0) / h);
        if (i < 0 || j < 0 || i >= NY || j >= NZ)
            return 0;
        const int m = index[size_t(j) * size_t(NY) + size_t(i)];
        return m >= 0 ? phi[which][size_t(m)] : 0;
    }
};

struct Grid_Crossing {
    double x;
    int boundary;  // -1 an outer boundary (phi = 0), k >= 0 hole k
};

struct Grid_Node {
    double arm[4];  // to the neighbours along -y, +y, -z, +z (h, or the distance to the outline)
    int nb[4];      // the neighbour, -1 an outer boundary, -2 - k hole k
    int i, j;
};

double torsion_ring_area(const DWQB_Ring &r)
{
    double a = 0;
    for (size_t k = 0; k < r.size(); ++k) {
        const auto &u = r[k], &v = r[(k + 1) % r.size()];
        a += u.first * v.second - v.first * u.second;
    }
    return a / 2;
}

// the crossings of the rings with the line {y = c} (axis 0, positions along z) or {z = c} (axis 1),
// sorted; the region lies between the first and second, the third and fourth, ...
std::vector<Grid_Crossing> torsion_grid_crossings(const std::vector<DWQB_Ring> &rings, const std::vector<int> &tag, int axis,
                                          double c)
{
    std::vector<Grid_Crossing> x;
    for (size_t r = 0; r < rings.size(); ++r) {
        const DWQB_Ring &p = rings[r];
        for (size_t k = 0; k < p.size(); ++k) {
            const auto &u = p[k], &v = p[(k + 1) % p.size()];
            const double a0 = axis == 0 ? u.first : u.second, a1 = axis == 0 ? v.first : v.second;
            const double b0 = axis == 0 ? u.second : u.first, b1 = axis == 0 ? v.second : v.first;
            if ((a0 <= c) == (a1 <= c))
                continue;
            x.push_back({b0 + (c - a0) / (a1 - a0) * (b1 - b0), tag[r]});
        }
    }
    std::sort(x.begin(), x.end(), [](const Grid_Crossing &a, const Grid_Crossing &b) { return a.x < b.x; });
    return x;
}

bool torsion_grid_interval(const std::vector<Grid_Crossing> &x, double v, Grid_Crossing &lo, Grid_Crossing &hi)
{
    for (size_t k = 0; k + 1 < x.size(); k += 2)
        if (x[k].x < v && v < x[k + 1].x) {
            lo = x[k], hi = x[k + 1];
            return true;
        }
    return false;
}

// Gaussian elimination with partial pivoting of the small system a x = b (n x n, row-major)
bool torsion_small_solve(std::vector<double> a, std::vector<double> &b, size_t n)
{
    for (size_t c = 0; c < n; ++c) {
        size_t p = c;
        for (size_t r = c + 1; r < n; ++r)
            if (std::fabs(a[r * n + c]) > std::fabs(a[p * n + c]))
                p = r;
        if (!(std::fabs(a[p * n + c]) > 0))
            return false;
        for (size_t k = 0; k < n; ++k)
            std::swap(a[c * n + k], a[p * n + k]);
        std::swap(b[c], b[p]);
        for (size_t r = c + 1; r < n; ++r) {
            const double f = a[r * n + c] / a[c * n + c];
            for (size_t k = c; k < n; ++k)
                a[r * n + k] -= f * a[c * n + k];
            b[r] -= f * b[c];
        }
    }
    for (size_t c = n; c-- > 0;) {
        double s = b[c];
        for (size_t k = c + 1; k < n; ++k)
            s -= a[c * n + k] * b[k];
        b[c] = s / a[c * n + c];
    }
    return true;
}

// The region's I_T on a grid of spacing h; false where the grid holds no node.
bool grid_torsion(const std::vector<DWQB_Ring> &rings, double h, Grid_Torsion &out, const Grid_Torsion *start)
{
    std::vector<int> tag(rings.size());
    std::vector<double> hole_area;
    double y0 = HUGE_VAL, y1 = -HUGE_VAL, z0 = HUGE_VAL, z1 = -HUGE_VAL;
    for (size_t r = 0; r < rings.size(); ++r) {
        const double a = torsion_ring_area(rings[r]);
        tag[r] = a > 0 ? -1 : int(hole_area.size());
        if (!(a > 0))
            hole_area.push_back(-a);
        for (const auto &p : rings[r])
            y0 = std::fmin(y0, p.first), y1 = std::fmax(y1, p.first), z0 = std::fmin(z0, p.second),
            z1 = std::fmax(z1, p.second);
    }
    const size_t holes = hole_area.size();
    // grid lines off the outline's corners by an irrational share of h
    // and held at the origin (the outline's own, see in_own_frame), so that a face that does not
    // move keeps its place between them as other faces move
    const double off = 0.3819660112501051 * h;
    const double gy = (std::floor(y0 / h) - 1) * h + off, gz = (std::floor(z0 / h) - 1) * h + off;
    const int NY = int((y1 - gy) / h) + 3, NZ = int((z1 - gz) / h) + 3;
    auto Y = [&](int i) { return gy + i * h; };
    auto Z = [&](int j) { return gz + j * h; };
    std::vector<std::vector<Grid_Crossing>> rows(static_cast<size_t>(NZ)), cols(static_cast<size_t>(NY));
    for (int j = 0; j < NZ; ++j)
        rows[size_t(j)] = torsion_grid_crossings(rings, tag, 1, Z(j));
    for (int i = 0; i < NY; ++i)
        cols[size_t(i)] = torsion_grid_crossings(rings, tag, 0, Y(i));
    std::vector<int> index(size_t(NY) * size_t(NZ), -1);
    std::vector<Grid_Node> nodes;
    double deepest = h;  // the largest distance of a node to the outline along the grid lines
    for (int j = 0; j < NZ; ++j)
        for (int i = 0; i < NY; ++i) {
            Grid_Crossing ylo, yhi, zlo, zhi;
            if (!torsion_grid_interval(rows[size_t(j)], Y(i), ylo, yhi) || !torsion_grid_interval(cols[size_t(i)], Z(j), zlo, zhi))
                continue;
            Grid_Node n;
            n.i = i, n.j = j;
            const double d[4] = {Y(i) - ylo.x, yhi.x - Y(i), Z(j) - zlo.x, zhi.x - Z(j)};
            const int at[4] = {ylo.boundary, yhi.boundary, zlo.boundary, zhi.boundary};
            for (int k = 0; k < 4; ++k) {
                n.arm[k] = std::fmin(h, d[k]);
                n.nb[k] = d[k] < h ? (at[k] < 0 ? -1 : -2 - at[k]) : 0;
            }
            deepest = std::fmax(deepest, std::fmin(std::fmin(d[0], d[1]), std::fmin(d[2], d[3])));
            index[size_t(j) * size_t(NY) + size_t(i)] = int(nodes.size());
            nodes.push_back(n);
        }
    if (nodes.empty())
        return false;
    const int di[4] = {-1, 1, 0, 0}, dj[4] = {0, 0, -1, 1};
    for (Grid_Node &n : nodes)
        for (int k = 0; k < 4; ++k)
            if (n.nb[k] == 0) {
                const int m = index[size_t(n.j + dj[k]) * size_t(NY) + size_t(n.i + di[k])];
                // a neighbour the crossings put outside (rounding at a corner): the outline there
                n.nb[k] = m >= 0 ? m : -1;
            }
    // Shortley-Weller: u_yy = 2 / (a + b) ((u_b - u) / b - (u - u_a) / a), the same along z
    const size_t N = nodes.size();
    std::vector<double> diag(N), coef(4 * N);
    for (size_t m = 0; m < N; ++m) {
        double d = 0;
        for (int k = 0; k < 4; ++k) {
            const Grid_Node &n = nodes[m];
            const double pair = k < 2 ? n.arm[0] + n.arm[1] : n.arm[2] + n.arm[3];
            coef[4 * m + size_t(k)] = 2 / (pair * n.arm[k]);
            d += coef[4 * m + size_t(k)];
        }
        diag[m] = d;
    }
    // over-relaxation, the factor for the widest strip the region holds (its slowest mode)
    const double omega = 2 / (1 + std::sin(M_PI * h / (2 * deepest)));
    // the neighbours of each node as indices into phi, a boundary pointing at a last entry held 0,
    // with the coefficients over the diagonal: the sweeps run without branches
    std::vector<uint32_t> link(4 * N);
    std::vector<double> weight(4 * N);
    for (size_t m = 0; m < N; ++m)
        for (int k = 0; k < 4; ++k) {
            const int nb = nodes[m].nb[k];
            link[4 * m + size_t(k)] = nb >= 0 ? uint32_t(nb) : uint32_t(N);
            weight[4 * m + size_t(k)] = nb >= 0 ? coef[4 * m + size_t(k)] / diag[m] : 0;
        }
    auto relax = [&](double source, int hole) {
        std::vector<double> phi(N + 1, 0.0), fixed(N);
        for (size_t m = 0; m < N; ++m) {
            double f = source;
            for (int k = 0; k < 4; ++k)
                if (hole >= 0 && nodes[m].nb[k] == -2 - hole)
                    f += coef[4 * m + size_t(k)];
            fixed[m] = f / diag[m];
        }
        if (start)
            for (size_t m = 0; m < N; ++m)
                phi[m] = start->at(size_t(hole + 1), Y(nodes[m].i), Z(nodes[m].j));
        for (int sweep = 0; sweep < 100000; ++sweep) {
            double change = 0, largest = 1e-300;
            for (size_t m = 0; m < N; ++m) {
                const uint32_t *l = &link[4 * m];
                const double *w = &weight[4 * m];
                const double target = fixed[m] + w[0] * phi[l[0]] + w[1] * phi[l[1]] + w[2] * phi[l[2]] + w[3] * phi[l[3]];
                const double step = omega * (target - phi[m]);
                phi[m] += step;
                change = std::max(change, std::fabs(step));
                largest = std::max(largest, std::fabs(phi[m]));
            }
            if (change <= 1e-9 * largest)
                break;
        }
        phi.pop_back();
        return phi;
    };
    // the integral of phi along the grid rows, with its boundary values at the crossings
    auto integral = [&](const std::vector<double> &phi, int hole) {
        double sum = 0;
        for (int j = 0; j < NZ; ++j) {
            const std::vector<Grid_Crossing> &x = rows[size_t(j)];
            for (size_t k = 0; k + 1 < x.size(); k += 2) {
                double prev_y = x[k].x, prev = x[k].boundary == hole && hole >= 0 ? 1 : 0;
                for (int i = 0; i < NY; ++i) {
                    if (!(Y(i) > x[k].x && Y(i) < x[k + 1].x))
                        continue;
                    const int m = index[size_t(j) * size_t(NY) + size_t(i)];
                    const double v = m >= 0 ? phi[size_t(m)] : 0;
                    sum += h * (Y(i) - prev_y) * (v + prev) / 2;
                    prev_y = Y(i), prev = v;
                }
                sum += h * (x[k + 1].x - prev_y) * (prev + (x[k + 1].boundary == hole && hole >= 0 ? 1 : 0)) / 2;
            }
        }
        return sum;
    };
    const std::vector<double> phi0 = relax(2, -1);
    double it = 2 * integral(phi0, -1);
    out.y0 = Y(0), out.z0 = Z(0), out.h = h, out.NY = NY, out.NZ = NZ;
    out.phi.assign(1, phi0);
    out.hole_phi.assign(holes, 0.0);
    if (holes > 0) {
        std::vector<std::vector<double>> phi(holes);
        std::vector<double> r(holes), D(holes * holes, 0.0);
        for (size_t k = 0; k < holes; ++k) {
            phi[k] = relax(0, int(k));
            r[k] = integral(phi[k], int(k)) + hole_area[k];
        }
        // the grid's Dirichlet energies: every edge from a node to its neighbour (once) or to the
        // outline, (difference / length)^2 over the edge's strip (length x h)
        std::vector<double> diff(holes);
        for (size_t m = 0; m < N; ++m)
            for (int k = 0; k < 4; ++k) {
                const int nb = nodes[m].nb[k];
                if (nb >= 0 && size_t(nb) < m)
                    continue;
                for (size_t q = 0; q < holes; ++q) {
                    const double other = nb >= 0 ? phi[q][size_t(nb)] : (nb == -2 - int(q) ? 1.0 : 0.0);
                    diff[q] = phi[q][m] - other;
                }
                const double w = h / nodes[m].arm[k];
                for (size_t p = 0; p < holes; ++p)
                    for (size_t q = 0; q < holes; ++q)
                        D[p * holes + q] += diff[p] * diff[q] * w;
            }
        // a hole that no grid line meets within the region is too small for the grid: the region
        // is taken without it
        for (size_t k = 0; k < holes; ++k)
            if (!(D[k * holes + k] > 0)) {
                for (size_t q = 0; q < holes; ++q)
                    D[k * holes + q] = D[q * holes + k] = 0;
                D[k * holes + k] = 1, r[k] = 0;
            }
        std::vector<double> c = r;
        if (!torsion_small_solve(D, c, holes))
            return false;
        for (size_t k = 0; k < holes; ++k)
            it += 4 * r[k] * c[k], out.hole_phi[k] = 2 * c[k];
        for (std::vector<double> &p : phi)
            out.phi.push_back(std::move(p));
    }
    out.index = std::move(index);
    out.it = it;
    return true;
}

} // namespace

namespace {

DWQB_Ring without_straight_corners(const DWQB_Ring &r);

// The rings in the outline's own frame: the longest edge of the largest outer ring along y from the
// origin, so that the grid lies on the section alike however it is placed, turned or numbered.
std::vector<DWQB_Ring> in_own_frame(const std::vector<DWQB_Ring> &placed)
{
    std::vector<DWQB_Ring> plain;
    for (const DWQB_Ring &r : placed)
        plain.push_back(without_straight_corners(r));
    const std::vector<DWQB_Ring> &rings = plain;
    const DWQB_Ring *outer = nullptr;
    for (const DWQB_Ring &r : rings)
        if (!outer || torsion_ring_area(r) > torsion_ring_area(*outer))
            outer = &r;
    if (!outer || outer->size() < 3)
        return plain;
    size_t edge = 0;
    double longest = -1;
    for (size_t k = 0; k < outer->size(); ++k) {
        const auto &u = (*outer)[k], &v = (*outer)[(k + 1) % outer->size()];
        const double d = std::hypot(v.first - u.first, v.second - u.second);
        if (d > longest * (1 + 1e-9))
            longest = d, edge = k;
    }
    const auto o = (*outer)[edge], e = (*outer)[(edge + 1) % outer->size()];
    const double c = (e.first - o.first) / longest, sn = (e.second - o.second) / longest;
    std::vector<DWQB_Ring> out = rings;
    for (DWQB_Ring &r : out)
        for (auto &p : r) {
            const double y = p.first - o.first, z = p.second - o.second;
            p = {c * y + sn * z, -sn * y + c * z};
        }
    return out;
}

// the ring without corners that lie on the straight line between their neighbours
DWQB_Ring without_straight_corners(const DWQB_Ring &r)
{
    DWQB_Ring out;
    const size_t n = r.size();
    for (size_t k = 0; k < n; ++k) {
        const auto &a = r[(k + n - 1) % n], &b = r[k], &c = r[(k + 1) % n];
        const double cross = (b.first - a.first) * (c.second - b.second) - (b.second - a.second) * (c.first - b.first);
        const double scale = std::hypot(b.first - a.first, b.second - a.second) * std::hypot(c.first - b.first, c.second - b.second);
        if (std::fabs(cross) > 1e-12 * scale)
            out.push_back(b);
    }
    return out.size() >= 3 ? out : r;
}

} // namespace

bool _Outline_Torsion(const std::vector<DWQB_Ring> &placed, double h, double &it, std::vector<double> &hole_phi)
{
    Grid_Torsion coarse, fine;
    const std::vector<DWQB_Ring> rings = in_own_frame(placed);
    if (!(h > 0) || !grid_torsion(rings, h, coarse, nullptr) || !grid_torsion(rings, h / 2, fine, &coarse))
        return false;
    it = (4 * fine.it - coarse.it) / 3;
    hole_phi.resize(fine.hole_phi.size());
    for (size_t k = 0; k < hole_phi.size(); ++k)
        hole_phi[k] = (4 * fine.hole_phi[k] - coarse.hole_phi[k]) / 3;
    return it > 0;
}

namespace {

// A wall's thickness against its length, the largest of a part's walls: at 0.35 and below the walls'
// shares and Bredt's flow hold (a hollow section 100 x 100 x 35 within 5 % of the Prandtl
// solution), from 0.6 on they do not (100 x 100 x 60 above it, a stem 40 thick and 30 long 14 %
// below); between, a smooth step.
const double stocky_from = 0.35, stocky_to = 0.6;

// Grid: the coarser of the two a quarter of the thinnest wall and at least 40 steps along the part's
// largest extent (the finer halves it); a part whose finer grid would need more nodes keeps the
// walls' shares (a model of many short walls).
const double most_grid_nodes = 16000;

// The band below the outline's solution in which the walls' shares stand: below it the band's
// bottom takes over, above it (with cells) its top.
const double outline_band = 0.97, outline_band_top = 0.99;

double stocky_weight(const DWQB_Part *part, double &thinnest)
{
    double s = 0;
    int walls = 0;
    thinnest = HUGE_VAL;
    for (const DWQB_Part *c : part->children) {
        const DWQB_Line *l = c ? c->line : nullptr;
        if (!l || (c->kind != 1 && c->kind != 2))
            continue;
        if (l->geometry.sagitta != 0)
            return 0;  // curved walls keep their own solutions (the hollow circle is exact)
        const double L = l->geometry.length, t = std::fmax(l->thick_a, l->thick_b);
        if (!(L > 0) || !(t > 0))
            return 0;
        // a wall within the others adds nothing; one that leaves them counts in full once it
        // carries a fiftieth of its share (a cross of arms 50 long and 90 thick, reaching 5 beyond
        // the core, is a stocky block)
        if (t / L > std::fmax(s, stocky_from))
            s = std::fmax(s, std::fmax(0.0, std::fmin(1.0, 50 * _Wall_Torsion_Carried(l))) * t / L);
        thinnest = std::fmin(thinnest, std::fmin(l->thick_a, l->thick_b));
        ++walls;
    }
    if (walls < 2 || !(thinnest > 0))
        return 0;  // a wall alone is Saint-Venant's rectangle already
    const double x = std::fmax(0.0, std::fmin(1.0, (s - stocky_from) / (stocky_to - stocky_from)));
    return x * x * (3 - 2 * x);
}

// the grid spacing for a part's outline, 0 where the grid would be too large
double outline_grid_step(const std::vector<DWQB_Ring> &placed, double thinnest)
{
    // the extent in the outline's own frame, as the grid will lie (not turned with the model)
    const std::vector<DWQB_Ring> rings = in_own_frame(placed);
    double y0 = HUGE_VAL, y1 = -HUGE_VAL, z0 = HUGE_VAL, z1 = -HUGE_VAL, area = 0;
    for (const DWQB_Ring &r : rings) {
        area += torsion_ring_area(r);
        for (const auto &p : r)
            y0 = std::fmin(y0, p.first), y1 = std::fmax(y1, p.first), z0 = std::fmin(z0, p.second),
            z1 = std::fmax(z1, p.second);
    }
    const double h = std::fmin(thinnest / 4, std::fmax(y1 - y0, z1 - z0) / 40);
    if (!(h > 0) || !(area > 0) || area / (h * h / 4) > most_grid_nodes)
        return 0;
    return h;
}

} // namespace

double _Stocky_Parts_Torsion(DWQB_Part *root)
{
    if (!root)
        return 0;
    double to_cells = 0;
    for (DWQB_Part *p : root->children) {
        double thinnest = 0;
        const double w = p ? stocky_weight(p, thinnest) : 0;
        if (!(w > 0) || p->outline_rings.empty())
            continue;
        const double h = outline_grid_step(p->outline_rings, thinnest);
        double solved = 0;
        std::vector<double> hole_phi;
        if (!(h > 0))
            continue;
        // open walls only ever rise to the band: where the grids of twice the spacing (a quarter
        // of the work, within a few per cent) leave them well inside it, they stand as they are
        const double modelled = p->it_fillets + p->it_cells;
        if (p->n_cells == 0 && _Outline_Torsion(p->outline_rings, 2 * h, solved, hole_phi) &&
            modelled >= outline_band * solved * 1.04)
            continue;
        if (!_Outline_Torsion(p->outline_rings, h, solved, hole_phi))
            continue;
        // the walls' shares where they lie within a band below the outline's solution (the grids
        // hold it to about a per cent, the error changing with how the grid lies on re-entrant
        // corners), else the band's nearer edge: never more than a few per cent below the region's
        // I_T, and with cells never above it (Bredt's flow on the
        // centre lines of thick walls and their own shares count the corners twice: a hollow
        // section 100 x 100 x 80 was 8 % above); open walls keep what their junction terms,
        // fitted to Prandtl solutions, give above it (an angle 50 x 40 1.5 %), so that a wall
        // added to a section whose walls are not stocky never lowers I_T
        const double capped = p->n_cells > 0 ? std::fmin(modelled, outline_band_top * solved) : modelled;
        const double banded = std::fmax(capped, outline_band * solved);
        const double change = w * (banded - modelled);
        // the cells' flows for a unit twist: at least the holes' stress function values, which
        // carry the cell's flow round it (a cell closing up carries more than Bredt's flow along
        // the centre lines gives it)
        double largest_flow = 0, largest_phi = 0;
        for (const DWQB_Part *c : p->children)
            if (c && c->line)
                largest_flow = std::fmax(largest_flow, std::fabs(c->el_torsion_flow));
        for (double v : hole_phi)
            largest_phi = std::fmax(largest_phi, std::fabs(v));
        if (largest_flow > 0 && largest_phi > largest_flow) {
            const double f = 1 + w * (largest_phi / largest_flow - 1);
            for (DWQB_Part *c : p->children)
                if (c && c->line)
                    c->el_torsion_flow *= f;
        }
        if (p->n_cells > 0) {
            p->it_cells += change;
            to_cells += change;
        } else {
            p->it_fillets += change;
            root->it_fillets += change;
        }
    }
    return to_cells;
}
