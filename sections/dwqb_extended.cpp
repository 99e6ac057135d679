// The extended analysis: exact area integrals over the outline (the union of the walls and their
// root fillets, see dwqb_wall_polygons.cpp), centre-line integrals with the wall thickness, section
// values and principal axes, section moduli from the outline's extremes, torsion with fillets, and
// the shear and warping values of the walls; the section summary and the value slots; point
// stresses.
//
// Values given by the caller (option 0x2: A, centroid, principal angle and moments, elastic moduli)
// go into a work copy of the section values. The value slots, the module's own summary and the
// point table of the profile stresses (DWQB_Fill_Line_Point_Table) are made from the work copy;
// the section-values record keeps the values of the outline, so DWQB_Get_Summary, the point
// stresses and the other look-ups report the analysed section. The outline store relies on this:
// it places its points about the centroid of DWQB_Get_Summary, and a model it analyses may still
// carry option 0x2 from an earlier profile.

#include "sections/dwqb_internal.h"
#include "platform/wke_msgbox.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

double dwqb_section_values[38];
double dwqb_work_values[38];
double dwqb_shear_constants[9];
double dwqb_axes_values[14];
DWQB_Part *dwqb_root = nullptr;

namespace {

// Every outline ring of a part and of the parts below it (kind 3), in one fixed order: the sums
// over the rings come out the same wherever they are taken.
template <class F> void for_each_outline_ring(const DWQB_Part *root, F f)
{
    std::vector<const DWQB_Part *> stack{root};
    while (!stack.empty()) {
        const DWQB_Part *p = stack.back();
        stack.pop_back();
        for (const DWQB_Part *c : p->children)
            if (c && c->kind == 3)
                stack.push_back(c);
        for (const DWQB_Ring &r : p->outline_rings)
            f(r);
    }
}

std::vector<std::unique_ptr<DWQB_Part>> part_store;
DWQB_Summary module_summary;
bool summary_valid = false;

const double GX[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683, 0.906179845938664};
const double GW[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                      0.1184634425280945};

const double FACT[8] = {1, 1, 2, 6, 24, 120, 720, 5040};
const double BINOM[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}};

// integral of y^a z^b (a, b <= 3) over the triangle (origin, P1, P2), signed by the orientation
double triangle_monomial(int a, int b, double y1, double z1, double y2, double z2)
{
    const double D = y1 * z2 - y2 * z1;
    double Y1[4] = {1, y1, y1 * y1, y1 * y1 * y1}, Y2[4] = {1, y2, y2 * y2, y2 * y2 * y2};
    double Z1[4] = {1, z1, z1 * z1, z1 * z1 * z1}, Z2[4] = {1, z2, z2 * z2, z2 * z2 * z2};
    double s = 0;
    for (int i = 0; i <= a; ++i)
        for (int k = 0; k <= b; ++k)
            s += BINOM[a][i] * BINOM[b][k] * Y1[i] * Y2[a - i] * Z1[k] * Z2[b - k] * FACT[i + k] * FACT[a - i + b - k];
    return D * s / FACT[a + b + 2];
}

const int MONO[10][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};

bool piece_used(const DWQB_Outline_Piece &p)
{
    return (p.flags & DWQB_PIECE_SET) && !(p.flags & DWQB_PIECE_EMPTY);
}

int chord_count(const DWQB_Outline_Piece &p)
{
    if (!(p.flags & DWQB_PIECE_CURVED))
        return 1;
    int n = (p.flags & DWQB_PIECE_NEIGHBOURS) ? p.segments : 2 * p.segments;
    return n < 1 ? 1 : n;
}

// the polygon of a piece: n + 1 points by the piece-point rule
template <class Fn> void piece_points(const DWQB_Outline_Piece &p, Fn fn)
{
    const int n = chord_count(p);
    for (int k = 0; k <= n; ++k) {
        double y, z;
        if (n == 1 && !(p.flags & DWQB_PIECE_CURVED)) {
            y = k == 0 ? p.y0 : p.y1;
            z = k == 0 ? p.z0 : p.z1;
        } else {
            DWQB_Line_Point(-1.0 + 2.0 * k / n, &p, &y, &z);
        }
        fn(y, z);
    }
}

double piece_length(const DWQB_Outline_Piece &p)
{
    double len = 0, py = 0, pz = 0;
    bool first = true;
    piece_points(p, [&](double y, double z) {
        if (!first)
            len += std::hypot(y - py, z - pz);
        first = false;
        py = y, pz = z;
    });
    return len;
}

// The parts of the result tree are kept from one analysis to the next and handed out again (a
// fresh part each, its lists keeping their room): a large section would otherwise take and give
// back thousands of blocks, and the memory with them, at every analysis.
size_t parts_used = 0;

DWQB_Part *new_part(int kind)
{
    if (parts_used == part_store.size())
        part_store.emplace_back(new DWQB_Part);
    DWQB_Part &p = *part_store[parts_used++];
    std::vector<DWQB_Part *> children = std::move(p.children);
    children.clear();
    p = DWQB_Part();
    p.children = std::move(children);
    p.kind = kind;
    return &p;
}

bool side_is_cell(const DWQB_Line *l, bool left)
{
    return left ? (l->left_owner && (l->left_flags & 0x10000)) : (l->right_owner && (l->right_flags & 0x10000));
}

// ten centre-line integrals with the thickness: integral of y^a z^b t ds over the whole line
void line_integrals(const DWQB_Line *l, double out[10])
{
    for (int i = 0; i < 10; ++i)
        out[i] = 0;
    const DWQB_Line_Geometry &g = l->geometry;
    const int n = g.segments > 0 ? (g.segments < 4 ? g.segments : 4) : 1;
    for (int j = 0; j < n; ++j) {
        for (int k = 0; k < 5; ++k) {
            const double s = -1 + (2.0 * j + 1 + GX[k]) / n;
            double y, z, dy, dz;
            _Line_Center_Point(&g, &y, &z, s);
            _Line_Offset_Derivative(s, 0, &g, &dy, &dz);
            const double ds = std::hypot(dy, dz) * 2.0 / n;  // d(arc) over the sub-interval of width 2/n
            const double t = 2 * (g.half_thick_mean + s * g.half_thick_slope);
            const double Y[4] = {1, y, y * y, y * y * y}, Z[4] = {1, z, z * z, z * z * z};
            for (int m = 0; m < 10; ++m)
                out[m] += GW[k] * ds * t * Y[MONO[m][0]] * Z[MONO[m][1]];
        }
    }
}

} // namespace

void _Add_Segment_Integrals(double sums[14], int *started, double y1, double z1, double y2, double z2)
{
    for (int m = 0; m < 10; ++m)
        sums[m] += triangle_monomial(MONO[m][0], MONO[m][1], y1, z1, y2, z2);
    if (!*started) {
        sums[10] = std::fmin(y1, y2), sums[11] = std::fmax(y1, y2);
        sums[12] = std::fmin(z1, z2), sums[13] = std::fmax(z1, z2);
        *started = 1;
    } else {
        sums[10] = std::fmin(sums[10], std::fmin(y1, y2)), sums[11] = std::fmax(sums[11], std::fmax(y1, y2));
        sums[12] = std::fmin(sums[12], std::fmin(z1, z2)), sums[13] = std::fmax(sums[13], std::fmax(z1, z2));
    }
}

// ---- torsion constant of a line with fillets --------------------------------------------------------

namespace {
double F(double K, double D) { return K * (K * K + D * D / 4); }
double dist(double y0, double z0, double y1, double z1) { return std::hypot(y1 - y0, z1 - z0); }
} // namespace

// Ends and junctions of walls. The walls' own share (the base term below) runs from node to node;
// a free end loses about 0.105 t^4, the end term of Saint-Venant's rectangle as Roark gives it
// (Young and Budynas, Roark's Formulas for Stress and Strain, 7th ed., Table 10.7: K = b t^3 / 3
// (1 - 0.63 t / b) for a long rectangle; a tapered wall's that of the trapezoid, and a wall free at
// both ends the series itself, dwqb_solid_torsion.cpp); where straight walls meet, the junction
// term of dwqb_junction.cpp. Nodes with a curved wall keep the transition-piece term further below.
namespace {

// whether another wall at the node adds material there (not only walls within the others)
bool joins_material(const DWQB_Line *l, const DWQB_Node *n) { return _Other_Wall_Adds_Material(l, n); }
} // namespace

// The line's share of I_T: its wall from node to node (exact for a linear thickness), the end term
// at a free end and, at every connected end, the junction share where the junction is of a
// kind it knows, else a term for each transition piece (the same kind of term at either end and on
// either face, so that the result does not depend on the direction in which the line was entered).
// A wall free at both ends is a solid rectangle (or trapezoid) whatever its proportions; a free end
// of a tapered wall takes the trapezoid's end term. A wall that leaves the others at its node by
// less than its thickness carries that part of its own share and of its junction's term (none
// while it lies within them).
double *_Line_Torsion_Constant(const DWQB_Line *l, double *out)
{
    if (!out)
        return out;
    *out = 0;
    if (!l || !l->node_a || !l->node_b)
        return out;
    const DWQB_Line_Geometry &g = l->geometry;
    const double tm = 2 * g.half_thick_mean, dt = 4 * g.half_thick_slope, ell = l->length;
    double b = F(tm, dt) * g.length / 3;
    const double yA = l->node_a->y, zA = l->node_a->z, yB = l->node_b->y, zB = l->node_b->z;
    auto term = [&](const DWQB_Outline_Piece &p, double s, bool at_a, bool corner_at_start, double I_other_y,
                    double I_other_z) {
        const double f = ell / 2 * std::fabs(at_a ? s + 1 : s - 1);
        const double ny = at_a ? yA : yB, nz = at_a ? zA : zB;
        const double cy = corner_at_start ? p.y0 : p.y1, cz = corner_at_start ? p.z0 : p.z1;
        const double fy = corner_at_start ? p.y1 : p.y0, fz = corner_at_start ? p.z1 : p.z0;
        const double P = 2 * dist(ny, nz, cy, cz);
        const double qy = ((1 - s) * yA + (1 + s) * yB) / 2, qz = ((1 - s) * zA + (1 + s) * zB) / 2;
        const double H = 2 * dist(fy, fz, qy, qz);
        const double a = piece_length(p);
        const double I = std::fmin(P, dist(cy, cz, I_other_y, I_other_z));
        return F((H + I) / 2, H - I) * (a + f) / 12;
    };
    const double carried = _Wall_Torsion_Carried(l);
    if (!(carried > 0))
        return out;
    const DWQB_Outline_Piece *o = l->outline;
    const bool linked_a = (l->a_prev || l->a_next) && joins_material(l, l->node_a);
    const bool linked_b = (l->b_prev || l->b_next) && joins_material(l, l->node_b);
    double share = 0;
    if (!linked_a && !linked_b)
        b = _Free_Wall_Torsion_Constant(l->thick_a, l->thick_b, g.length);
    else if (!linked_a)
        b -= _Free_End_Torsion_Term(l->thick_a, l->thick_b, g.length);
    else if (!linked_b)
        b -= _Free_End_Torsion_Term(l->thick_b, l->thick_a, g.length);
    b *= carried;
    if (linked_a) {
        if (_Junction_Torsion_Share(l, true, share)) {
            b += share;
        } else {
            if (piece_used(o[1]))
                b += term(o[1], o[1].s1, true, true, o[8].y1, o[8].z1);
            if (piece_used(o[8]))
                b += term(o[8], o[8].s0, true, false, o[1].y0, o[1].z0);
        }
    }
    if (linked_b) {
        if (_Junction_Torsion_Share(l, false, share)) {
            b += share;
        } else {
            if (piece_used(o[3]))
                b += term(o[3], o[3].s0, false, false, o[6].y0, o[6].z0);
            if (piece_used(o[6]))
                b += term(o[6], o[6].s1, false, true, o[3].y1, o[3].z1);
        }
    }
    *out = std::fmax(b, 0.0);
    return out;
}

// ---- sums and section values -----------------------------------------------------------------------

void _Sum_Part_Values(DWQB_Part *g)
{
    if (!g || g->kind != 3)
        return;
    std::memset(g->area_int, 0, sizeof g->area_int);
    std::memset(g->line_int, 0, sizeof g->line_int);
    g->it_open = g->it_fillets = g->perimeter_out = g->perimeter_in = 0;
    bool first = true;
    for (DWQB_Part *c : g->children) {
        if (!c)
            continue;
        if (c->kind == 3)
            _Sum_Part_Values(c);
        for (int i = 0; i < 10; ++i) {
            if (c->kind != 2)
                g->area_int[i] += c->area_int[i];
            g->line_int[i] += c->line_int[i];
        }
        g->it_open += c->it_open;
        g->it_fillets += c->it_fillets;
        g->perimeter_out += c->perimeter_out;
        g->perimeter_in += c->perimeter_in;
        if (c->kind == 2)
            continue;
        if (first) {
            std::memcpy(g->y_range, c->y_range, sizeof g->y_range);
            std::memcpy(g->z_range, c->z_range, sizeof g->z_range);
            std::memcpy(g->t_range, c->t_range, sizeof g->t_range);
            first = false;
        } else {
            g->y_range[0] = std::fmin(g->y_range[0], c->y_range[0]), g->y_range[1] = std::fmax(g->y_range[1], c->y_range[1]);
            g->z_range[0] = std::fmin(g->z_range[0], c->z_range[0]), g->z_range[1] = std::fmax(g->z_range[1], c->z_range[1]);
            g->t_range[0] = std::fmin(g->t_range[0], c->t_range[0]), g->t_range[1] = std::fmax(g->t_range[1], c->t_range[1]);
        }
    }
}

namespace {

// centroid, centroidal and principal moments (fields 0 to 13) and the asymmetry integrals
void principal(const double s[10], double v[38], double *Hy_out, double *Hz_out)
{
    const double A = s[0];
    v[0] = A, v[3] = s[1], v[4] = s[2], v[5] = s[5], v[6] = s[3], v[7] = s[4];
    double yc = 0, zc = 0;
    if (A > 0) {
        yc = s[1] / A, zc = s[2] / A;
        v[8] = s[5] - A * zc * zc;
        v[9] = s[3] - A * yc * yc;
        v[10] = s[4] - A * yc * zc;
    } else {
        v[8] = s[5], v[9] = s[3], v[10] = s[4];
    }
    v[1] = yc, v[2] = zc;
    const double Iy = v[8], Iz = v[9], Iyz = v[10];
    // integral of ybar (ybar^2 + zbar^2) and zbar (ybar^2 + zbar^2) from the raw sums
    const double Syyy = s[6], Syyz = s[7], Syzz = s[8], Szzz = s[9];
    const double Hy = Syyy + Syzz - 3 * yc * s[3] + 2 * A * yc * yc * yc - 2 * zc * s[4] - yc * s[5] + 2 * A * yc * zc * zc;
    const double Hz = Szzz + Syyz - 3 * zc * s[5] + 2 * A * zc * zc * zc - 2 * yc * s[4] - zc * s[3] + 2 * A * zc * yc * yc;
    double alpha = 0, i1 = Iy, i2 = Iz, H1 = Hz, H2 = Hy;
    if (std::fabs(Iyz) > (std::fabs(Iy) + std::fabs(Iz)) * 1e-6) {
        const double d = std::atan2(-2 * Iyz, Iy - Iz);
        alpha = d / 2;
        const double r = std::sqrt(4 * Iyz * Iyz + (Iy - Iz) * (Iy - Iz));
        const double imin = (Iy + Iz - r) / 2, imax = (Iy + Iz + r) / 2;
        if (d >= M_PI || d <= -M_PI) {
            alpha += d >= M_PI ? -M_PI : M_PI;
            i1 = imin, i2 = imax;
        } else {
            i1 = imax, i2 = imin;
        }
        // Axes at 45 degrees (equal-leg angles) keep the larger moment as I1 whichever way the
        // rounding of I_y - I_z falls, as the tables name it.
        const double edge = M_PI / 4 + 1e-6;
        if (alpha > edge) {
            alpha -= M_PI / 2;
            std::swap(i1, i2);
        } else if (alpha < -edge) {
            alpha += M_PI / 2;
            std::swap(i1, i2);
        }
        H2 = Hy * std::cos(alpha) + Hz * std::sin(alpha);
        H1 = Hz * std::cos(alpha) - Hy * std::sin(alpha);
    }
    v[11] = alpha, v[12] = i1, v[13] = i2;
    if (Hy_out)
        *Hy_out = H2;
    if (Hz_out)
        *Hz_out = H1;
}

} // namespace

void _Calc_Section_Values(const DWQB_Part *part, const double s[10], const double ranges[6], double v[38])
{
    for (int i = 0; i < 38; ++i)
        v[i] = 0;
    double H2, H1;
    principal(s, v, &H2, &H1);
    v[14] = v[13] > 0 ? H2 / v[13] : 0;
    v[15] = v[12] > 0 ? H1 / v[12] : 0;
    const double yc = v[1], zc = v[2];
    v[16] = ranges[0] - yc, v[17] = ranges[1] - yc, v[18] = ranges[2] - zc, v[19] = ranges[3] - zc;
    v[20] = ranges[4], v[21] = ranges[5];
    auto q = [](double a, double b) { return b != 0 ? a / b : 0.0; };
    v[22] = q(v[8], v[18]), v[23] = q(v[8], v[19]);
    v[24] = q(v[9], v[16]), v[25] = q(v[9], v[17]);
    if (!part)
        return;
    const double Iy = v[8], Iz = v[9], Iyz = v[10], D = Iy * Iz - Iyz * Iyz;
    const double k1 = D != 0 ? -Iyz / D : 0, k2 = D != 0 ? Iz / D : 0, k3 = D != 0 ? -Iy / D : 0,
                 k4 = D != 0 ? Iyz / D : 0;
    const bool rot = std::fabs(v[11]) > 1e-6;
    const double ca = std::cos(v[11]), sa = std::sin(-v[11]);
    bool first = true;
    for_each_outline_ring(part, [&](const DWQB_Ring &ring) {
        for (const auto &pt : ring) {
            const double yb = pt.first - yc, zb = pt.second - zc;
            const double eta = rot ? yb * ca - zb * sa : yb, zeta = rot ? zb * ca + yb * sa : zb;
            const double c1 = k1 * yb + k2 * zb, c2 = k3 * yb + k4 * zb;
            const double val[4] = {c1, c2, eta, zeta};
            for (int m = 0; m < 4; ++m) {
                if (first) {
                    v[26 + 2 * m] = v[27 + 2 * m] = val[m];
                } else {
                    v[26 + 2 * m] = std::fmin(v[26 + 2 * m], val[m]);
                    v[27 + 2 * m] = std::fmax(v[27 + 2 * m], val[m]);
                }
            }
            first = false;
        }
    });
    for (int i = 26; i <= 29; ++i)
        if (v[i] != 0)
            v[i] = 1 / v[i];
    v[34] = q(v[12], v[32]), v[35] = q(v[12], v[33]);
    v[36] = q(v[13], v[30]), v[37] = q(v[13], v[31]);
}

// ---- the analysis ----------------------------------------------------------------------------------

namespace {

void integrate_element(DWQB_Part *e)
{
    DWQB_Line *l = e->line;
    double sums[14] = {};
    int started = 0;
    for (int i = 0; i < 10; ++i) {
        const DWQB_Outline_Piece &p = l->outline[i];
        if (!piece_used(p))
            continue;
        double py = 0, pz = 0, len = 0;
        bool first = true;
        piece_points(p, [&](double y, double z) {
            if (!first) {
                _Add_Segment_Integrals(sums, &started, py, pz, y, z);
                len += std::hypot(y - py, z - pz);
            }
            first = false;
            py = y, pz = z;
        });
        if (e->kind != 1)
            continue;
        bool counts = true, left = false;
        if (i == 0 || i == 9) {
            counts = !(l->a_prev || l->a_next);
            left = false;
        } else if (i == 4 || i == 5) {
            counts = !(l->b_prev || l->b_next);
            left = true;
        } else {
            left = i >= 6;
        }
        if (!counts)
            continue;
        if (side_is_cell(l, left))
            e->perimeter_in += len;
        else
            e->perimeter_out += len;
    }
    // where the wall keeps its full outline over other walls, the part they cover comes off
    std::vector<std::vector<std::pair<double, double>>> overlap;
    if (_Wall_Overlap_Regions(l, overlap))
        for (const auto &r : overlap)
            for (size_t k = 0; k < r.size(); ++k) {
                const auto &p = r[k], &q = r[(k + 1) % r.size()];
                _Add_Segment_Integrals(sums, &started, p.first, p.second, q.first, q.second);
            }
    std::memcpy(e->area_int, sums, sizeof e->area_int);
    e->y_range[0] = sums[10], e->y_range[1] = sums[11];
    e->z_range[0] = sums[12], e->z_range[1] = sums[13];
    e->t_range[0] = std::fmin(l->thick_a, l->thick_b);
    e->t_range[1] = std::fmax(l->thick_a, l->thick_b);
    line_integrals(l, e->line_int);
    const double tA = l->thick_a, tB = l->thick_b;
    e->it_open = l->geometry.length * (tA + tB) * (tA * tA + tB * tB) / 12;
    _Line_Torsion_Constant(l, &e->it_fillets);
}

// ---- plastic values -----------------------------------------------------------------------------
// The plastic neutral axes and moduli come from the same outline whose area integrals give A (the
// union of the walls and fillets, holes included): its rings are cut by the axis, so the two sides
// add up to A. The integrals over the part of a region on one side of a line through the origin are the triangle integrals of its outline edges
// clipped to that side: each ray from an origin on the line stays on one side of it, so the
// triangle (origin, edge) is cut exactly where its edge is.

struct Side_Sums {
    double area[2];    // [0] the side where the coordinate exceeds the axis, [1] the other side
    double moment[2];  // first moments about the axis (negative on side 1)
};

// axis 0: the line y = c; axis 1: the line z = c
void add_clipped_edge(int axis, double y1, double z1, double y2, double z2, Side_Sums &s)
{
    // the triangle's area and first moment (triangle_monomial of degree 0 and 1, written out: the
    // same operations, so the same digits)
    auto add = [&](int side, double ya, double za, double yb, double zb) {
        const double D = ya * zb - yb * za;
        s.area[side] += D * 1.0 / 2;
        s.moment[side] += D * (axis == 0 ? yb + ya : zb + za) / 6;
    };
    const double u1 = axis == 0 ? y1 : z1, u2 = axis == 0 ? y2 : z2;
    if (u1 >= 0 && u2 >= 0) {
        add(0, y1, z1, y2, z2);
    } else if (u1 <= 0 && u2 <= 0) {
        add(1, y1, z1, y2, z2);
    } else {
        const double f = u1 / (u1 - u2);
        double ym = y1 + f * (y2 - y1), zm = z1 + f * (z2 - z1);
        (axis == 0 ? ym : zm) = 0;
        add(u1 > 0 ? 0 : 1, y1, z1, ym, zm);
        add(u1 > 0 ? 1 : 0, ym, zm, y2, z2);
    }
}

// Coordinates of the outline as the cuts see them: the model's, or the principal ones about the
// centroid (eta, zeta) where turn.on.
struct Cut_Frame {
    bool on = false;
    double yc = 0, zc = 0, ca = 1, sa = 0;
    std::pair<double, double> operator()(const std::pair<double, double> &p) const
    {
        if (!on)
            return p;
        const double y = p.first - yc, z = p.second - zc;
        return {y * ca + z * sa, z * ca - y * sa};
    }
};

Side_Sums cut_outlines(const DWQB_Part *root, int axis, double c, const Cut_Frame &frame = Cut_Frame())
{
    Side_Sums s = {};
    const double dy = axis == 0 ? c : 0, dz = axis == 1 ? c : 0;
    for_each_outline_ring(root, [&](const DWQB_Ring &r) {
        for (size_t k = 0; k < r.size(); ++k) {
            const auto a = frame(r[k]), b = frame(r[(k + 1) % r.size()]);
            add_clipped_edge(axis, a.first - dy, a.second - dz, b.first - dy, b.second - dz, s);
        }
    });
    // the outlines of a model run one way round; the sums take the sign of the whole area
    if (s.area[0] + s.area[1] < 0)
        for (int k = 0; k < 2; ++k)
            s.area[k] = -s.area[k], s.moment[k] = -s.moment[k];
    return s;
}

// The area of the outlines on the side u > c of a cut u = c (u the coordinate y for axis 0, z for
// axis 1) as a function of c: the width of the section across u is linear between the sorted
// coordinates of the outline's corners (each edge adds the other coordinate along it, signed by its
// direction, as in the boundary integral of the area), so the area above a cut is quadratic in c
// between two corners. One sort and one sweep give it everywhere, instead of clipping every edge
// again for every trial of a search.
class Cut_Area_Profile {
  public:
    Cut_Area_Profile(const DWQB_Part *root, int axis, const Cut_Frame &frame, double reference) : r_(reference)
    {
        struct Edge {
            double u1, u2, v1, v2;
        };
        std::vector<Edge> edges;
        // (the corners counted first: lists of an outline of thousands of corners grown one by
        // one would copy them over and over)
        size_t corners = 0;
        for_each_outline_ring(root, [&](const DWQB_Ring &ring) { corners += ring.size(); });
        at_.reserve(corners), edges.reserve(corners);
        for_each_outline_ring(root, [&](const DWQB_Ring &ring) {
            for (size_t k = 0; k < ring.size(); ++k) {
                const auto p = frame(ring[k]), q = frame(ring[(k + 1) % ring.size()]);
                const double u1 = axis == 0 ? p.first : p.second, u2 = axis == 0 ? q.first : q.second;
                at_.push_back(u1);
                if (u1 != u2)
                    edges.push_back({u1, u2, axis == 0 ? p.second : p.first, axis == 0 ? q.second : q.first});
            }
        });
        if (at_.empty())
            return;
        const auto span = std::minmax_element(at_.begin(), at_.end());
        const double steep = 1e-9 * (*span.second - *span.first);
        // area = -(closed integral of z dy) = closed integral of y dz
        const double sign = axis == 0 ? -1.0 : 1.0;
        struct Share {
            double lo, hi, alpha, beta;
        };
        std::vector<Share> shares;
        shares.reserve(edges.size());
        for (const Edge &e : edges) {
            // an edge across almost no u (its share of the area as small) would bring a slope
            // whose sum with the others loses their digits: it is left to the exact cuts
            if (std::fabs(e.u2 - e.u1) <= steep)
                continue;
            // the other coordinate along the edge, v = v1 + slope (u - u1), times the edge's
            // direction in u: its share of the width over [min u, max u]
            const double slope = (e.v2 - e.v1) / (e.u2 - e.u1), dir = e.u2 > e.u1 ? sign : -sign;
            shares.push_back({std::fmin(e.u1, e.u2), std::fmax(e.u1, e.u2), dir * (e.v1 + slope * (r_ - e.u1)), dir * slope});
        }
        std::sort(at_.begin(), at_.end());
        at_.erase(std::unique(at_.begin(), at_.end()), at_.end());
        const size_t n = at_.size();
        alpha_.assign(n, 0.0), beta_.assign(n, 0.0), above_.assign(n, 0.0);
        if (n < 2)
            return;
        auto place = [&](double u) { return static_cast<size_t>(std::lower_bound(at_.begin(), at_.end(), u) - at_.begin()); };
        for (const Share &e : shares) {  // difference arrays: from the edge's first corner to its last
            const size_t i = place(e.lo), j = place(e.hi);
            alpha_[i] += e.alpha, beta_[i] += e.beta;
            alpha_[j] -= e.alpha, beta_[j] -= e.beta;
        }
        for (size_t k = 1; k < n; ++k)
            alpha_[k] += alpha_[k - 1], beta_[k] += beta_[k - 1];
        for (size_t k = n - 1; k-- > 0;)
            above_[k] = above_[k + 1] + integral(k, at_[k]);
        // the outlines of a model run one way round; the area takes the sign of the whole
        flip_ = above_[0] < 0 ? -1.0 : 1.0;
    }
    double total() const { return above_.empty() ? 0.0 : flip_ * above_[0]; }
    // the width of the section across the cut u = c
    double width(double c) const
    {
        const size_t k = interval(c);
        return k + 1 < at_.size() ? flip_ * (alpha_[k] + beta_[k] * (c - r_)) : 0.0;
    }
    // The cut with the given area above it, exactly within its interval (the middle of an
    // interval without material).
    double cut_with_area_above(double area) const
    {
        const size_t n = at_.size();
        if (n < 2)
            return n ? at_[0] : r_;
        const double want = flip_ * area;
        // above_ falls (in the sign of the whole) from the first corner to the last
        size_t k = 0;
        while (k + 2 < n && flip_ * above_[k + 1] > flip_ * want)
            ++k;
        if (alpha_[k] == 0 && beta_[k] == 0)
            return (at_[k] + at_[k + 1]) / 2;
        // integral from c to b of (alpha + beta (u - r)) du = want - above[k + 1], x = c - r
        const double b = at_[k + 1] - r_, R = want - above_[k + 1];
        const double al = alpha_[k], be = beta_[k];
        const double K = al * b + be * b * b / 2 - R;  // be / 2 x^2 + al x - K = 0
        double x;
        if (std::fabs(be) * (at_[k + 1] - at_[k]) <= 1e-14 * std::fabs(al)) {
            x = K / al;
        } else {
            const double disc = std::sqrt(std::fmax(0.0, al * al + 2 * be * K));
            const double q = -(al + (al < 0 ? -disc : disc)) / 2;  // roots q / (be / 2) and -K / q
            const double x1 = q / (be / 2), x2 = q != 0 ? -K / q : x1;
            const double lo = at_[k] - r_, hi = b;
            auto outside = [&](double x_) { return x_ < lo ? lo - x_ : (x_ > hi ? x_ - hi : 0.0); };
            x = outside(x1) <= outside(x2) ? x1 : x2;
        }
        return std::fmin(at_[k + 1], std::fmax(at_[k], r_ + x));
    }

  private:
    size_t interval(double c) const
    {
        const size_t j = static_cast<size_t>(std::upper_bound(at_.begin(), at_.end(), c) - at_.begin());
        return j == 0 ? 0 : std::min(j - 1, at_.size() >= 2 ? at_.size() - 2 : 0);
    }
    // integral of the width over [c, at[k + 1]] within interval k
    double integral(size_t k, double c) const
    {
        const double a = c - r_, b = at_[k + 1] - r_;
        return alpha_[k] * (b - a) + beta_[k] * (b - a) * (b + a) / 2;
    }
    double r_, flip_ = 1;
    std::vector<double> at_, alpha_, beta_, above_;
};

// The extent of the outlines along each axis of the frame.
void outline_ranges(const DWQB_Part *root, const Cut_Frame &frame, double ranges[2][2])
{
    ranges[0][0] = root->y_range[0], ranges[0][1] = root->y_range[1];
    ranges[1][0] = root->z_range[0], ranges[1][1] = root->z_range[1];
    if (!frame.on)
        return;
    bool first = true;
    for_each_outline_ring(root, [&](const DWQB_Ring &r) {
        for (const auto &q : r) {
            const auto t = frame(q);
            for (int k = 0; k < 2; ++k) {
                const double u = k == 0 ? t.first : t.second;
                ranges[k][0] = first ? u : std::fmin(ranges[k][0], u);
                ranges[k][1] = first ? u : std::fmax(ranges[k][1], u);
            }
            first = false;
        }
    });
}

// The cut that halves the area, from the cut c with the difference d of its sides: a search that
// keeps a bracket shrinking to a quarter at least with every trial (the mean of the secant point
// and the middle), until the two sides are equal.
void bracketed_plastic_cut(const DWQB_Part *root, int axis, const Cut_Frame &frame, double lo, double hi, double &c,
                           Side_Sums &s)
{
    const double A = std::fabs(root->area_int[0]), width = hi - lo;
    double dlo = A, dhi = -A;
    if (!(c > lo && c < hi))
        c = (lo + hi) / 2;
    for (int trial = 0; trial < 200 && A > 0 && width > 0; ++trial) {
        s = cut_outlines(root, axis, c, frame);
        const double d = s.area[0] - s.area[1];
        if (std::fabs(d) <= 1e-13 * A)
            return;
        if (d > 0)
            lo = c, dlo = d;
        else
            hi = c, dhi = d;
        if (hi - lo <= 1e-12 * width || dlo == dhi)
            break;
        c = lo + (dlo / (2 * (dlo - dhi)) + 0.25) * (hi - lo);
    }
    s = cut_outlines(root, axis, c, frame);
}

// Plastic axes y_pl, z_pl and moduli W_pl,y (about z = z_pl), W_pl,z (about y = y_pl). The axis
// halves the area: where the cut through the given centroid does, it stays there; else it is
// solved on the outline's area profile and made good by Newton steps on the clipped outline
// itself (its derivative the width across the cut), until the two sides are equal to 1e-13 A. A
// cut that the steps do not bring there is searched in its bracket.
void plastic_values(const DWQB_Part *root, double y_start, double z_start, double plastic[4],
                    const Cut_Frame &frame = Cut_Frame())
{
    plastic[0] = plastic[1] = plastic[2] = plastic[3] = 0;
    if (!root)
        return;
    double ranges[2][2];
    outline_ranges(root, frame, ranges);
    for (int axis = 0; axis < 2; ++axis) {
        const double A = std::fabs(root->area_int[0]), tol = 1e-13 * A;
        double lo = ranges[axis][0], hi = ranges[axis][1];
        double c = axis == 0 ? y_start : z_start;
        if (!(c > lo && c < hi))
            c = (lo + hi) / 2;
        Side_Sums s = cut_outlines(root, axis, c, frame);
        double d = s.area[0] - s.area[1];
        if (A > 0 && hi > lo && std::fabs(d) > tol) {
            (d > 0 ? lo : hi) = c;
            const Cut_Area_Profile profile(root, axis, frame, c);
            const double guess = profile.cut_with_area_above(profile.total() / 2);
            for (int step = 0; step < 5 && std::fabs(d) > tol; ++step) {
                double next = guess;
                if (step > 0) {
                    const double w = profile.width(c);
                    next = w > 0 ? c + d / (2 * w) : (lo + hi) / 2;
                }
                if (!(next > lo && next < hi))
                    break;
                c = next;
                s = cut_outlines(root, axis, c, frame);
                d = s.area[0] - s.area[1];
                if (std::fabs(d) > tol)
                    (d > 0 ? lo : hi) = c;
            }
            if (std::fabs(d) > tol)
                bracketed_plastic_cut(root, axis, frame, lo, hi, c, s);
        }
        plastic[axis] = c;
        plastic[axis == 0 ? 3 : 2] = s.moment[0] - s.moment[1];
    }
}

// The plastic axes parallel to the principal axes and the moduli about them (eta_pl, zeta_pl from
// the centroid, W_pl,1 about the axis parallel to eta, W_pl,2 parallel to zeta). Few callers ask for
// them: the analysis keeps the centroid and the principal angle they are taken about, and they are
// worked out on the first asking, from the outline the analysis left.
double principal_plastic[4];
bool principal_plastic_valid = false;  // the analysis came as far as the plastic values
bool principal_plastic_done = false;
double principal_plastic_about[3];  // y_c, z_c, alpha

void principal_plastic_values()
{
    Cut_Frame frame;
    const double *about = principal_plastic_about;
    frame.on = true, frame.yc = about[0], frame.zc = about[1];
    frame.ca = std::cos(about[2]), frame.sa = std::sin(about[2]);
    plastic_values(dwqb_root, 0, 0, principal_plastic, frame);
    principal_plastic_done = true;
}

DWQB_Union_Function union_function = nullptr;

// The bounds that the walls set to the values of a section made of them, for the values that stand
// in where no outline was found: the outline lies within all walls together and holds the largest
// of them (less the regions cut away), so its area, and its second moments about any axis, lie
// between the largest wall's (about its own centroid, the least about any parallel axis) less the
// cuts and the sum of the walls'; its torsion constant lies below its polar moment (Saint-Venant).
// The raw integrals (1, y, z, y^2, y z, z^2) of every wall and cut, added up over the parts.
struct Wall_Bounds {
    double walls[6] = {}, cuts[6] = {};
    double largest_area = 0, largest_iyy = 0, largest_izz = 0;  // about their own centroids
    bool outside = false;  // a part's stand-in values found outside the bounds
};
Wall_Bounds wall_bounds;

// the raw integrals of a ring, taken counter-clockwise
void ring_raw_integrals(const DWQB_Ring &r, double out[6])
{
    double sums[14] = {};
    int started = 0;
    for (size_t k = 0; k < r.size(); ++k) {
        const auto &a = r[k], &b = r[(k + 1) % r.size()];
        _Add_Segment_Integrals(sums, &started, a.first, a.second, b.first, b.second);
    }
    const double sign = sums[0] < 0 ? -1 : 1;
    for (int i = 0; i < 6; ++i)
        out[i] = sign * sums[i];
}

// second moments about (yc, zc) from raw integrals: about the axis parallel to y (z^2), to z (y^2)
double raw_iyy(const double s[6], double zc) { return s[5] - 2 * zc * s[2] + zc * zc * s[0]; }
double raw_izz(const double s[6], double yc) { return s[3] - 2 * yc * s[1] + yc * yc * s[0]; }

void add_wall_bounds(const std::vector<DWQB_Ring> &walls, const std::vector<DWQB_Ring> &cuts)
{
    double s[6];
    for (const DWQB_Ring &r : walls) {
        ring_raw_integrals(r, s);
        for (int i = 0; i < 6; ++i)
            wall_bounds.walls[i] += s[i];
        if (s[0] > 0) {
            wall_bounds.largest_area = std::fmax(wall_bounds.largest_area, s[0]);
            wall_bounds.largest_iyy = std::fmax(wall_bounds.largest_iyy, raw_iyy(s, s[2] / s[0]));
            wall_bounds.largest_izz = std::fmax(wall_bounds.largest_izz, raw_izz(s, s[1] / s[0]));
        }
    }
    for (const DWQB_Ring &r : cuts) {
        ring_raw_integrals(r, s);
        for (int i = 0; i < 6; ++i)
            wall_bounds.cuts[i] += s[i];
    }
}

// Whether the stand-in values (raw integrals of the walls' outlines less their overlaps) of one
// part lie within the bounds of its own walls.
bool within_wall_bounds(const std::vector<DWQB_Ring> &walls, const std::vector<DWQB_Ring> &cuts, const double a[14])
{
    const Wall_Bounds saved = wall_bounds;
    wall_bounds = Wall_Bounds();
    add_wall_bounds(walls, cuts);
    const Wall_Bounds own = wall_bounds;
    wall_bounds = saved;
    const double A = a[0];
    if (!(A > 0) || !std::isfinite(A))
        return false;
    const double yc = a[1] / A, zc = a[2] / A, slack = 1e-9;
    const double iyy = a[5] - zc * a[2], izz = a[3] - yc * a[1], iyz = a[4] - yc * a[2];
    const double *w = own.walls, *c = own.cuts;
    const bool area = A <= w[0] * (1 + slack) && A >= own.largest_area - c[0] - slack * w[0];
    const bool yy = std::isfinite(iyy) && iyy <= raw_iyy(w, zc) * (1 + slack) &&
                    iyy >= own.largest_iyy - raw_iyy(c, zc) - slack * raw_iyy(w, zc);
    const bool zz = std::isfinite(izz) && izz <= raw_izz(w, yc) * (1 + slack) &&
                    izz >= own.largest_izz - raw_izz(c, yc) - slack * raw_izz(w, yc);
    return area && yy && zz && std::isfinite(iyz) && iyz * iyz <= iyy * izz * (1 + slack);
}

// Whether the section's torsion constant lies within its walls' polar moment about its centroid.
bool torsion_within_wall_bounds(double it, double yc, double zc)
{
    const double ip = raw_iyy(wall_bounds.walls, zc) + raw_izz(wall_bounds.walls, yc);
    return std::isfinite(it) && it >= 0 && it <= ip * (1 + 1e-6);
}

// The most points the walls' own outlines may take where the union failed (256 MB of points):
// beyond it the analysis has no memory for them (a section of a million walls took 5 GB there).
constexpr size_t kWallsOutlineMaxPoints = size_t(16) << 20;

// Where the union failed: the walls' own outlines, and the overlaps their neighbours already
// cover, as the part's rings. Their points are counted before they are taken; a part whose rings
// would need more than kWallsOutlineMaxPoints is refused as memory that ran out (std::bad_alloc),
// before it is taken.
void walls_outline(DWQB_Part *part)
{
    part->outline_rings.clear();
    size_t points = 0, rings = 0;
    for (const DWQB_Part *e : part->children) {
        if (!e || e->kind != 1 || !e->line)
            continue;
        ++rings;
        for (const DWQB_Outline_Piece &pc : e->line->outline)
            if (piece_used(pc))
                piece_points(pc, [&](double, double) { ++points; });
    }
    if (points > kWallsOutlineMaxPoints)
        throw std::bad_alloc();
    part->outline_rings.reserve(rings);
    for (const DWQB_Part *e : part->children) {
        if (!e || e->kind != 1 || !e->line)
            continue;
        DWQB_Ring ring;
        for (const DWQB_Outline_Piece &pc : e->line->outline)
            if (piece_used(pc))
                piece_points(pc, [&](double y, double z) { ring.emplace_back(y, z); });
        part->outline_rings.push_back(std::move(ring));
        std::vector<std::vector<std::pair<double, double>>> overlap;
        if (!_Wall_Overlap_Regions(e->line, overlap))
            continue;
        for (const auto &r : overlap)
            points += r.size();
        if (points > kWallsOutlineMaxPoints)
            throw std::bad_alloc();
        for (auto &r : overlap)
            part->outline_rings.push_back(std::move(r));
    }
}

// The outline of a part: the union of its walls and root fillets, with its area integrals and
// extents. Where the polygon library fails, the walls' own outlines (their overlaps taken off)
// stand in, and the analysis says so (false); where those give values outside the bounds of the
// walls, the analysis has none (wall_bounds.outside).
bool part_outline(DWQB_Part *part)
{
    std::vector<DWQB_Ring> walls, cuts;
    _Part_Wall_Polygons(part, walls, cuts);
    add_wall_bounds(walls, cuts);
    const bool united = (union_function ? union_function : _Union_Of_Polygons)(walls, cuts, part->outline_rings);
    if (!united) {
        _Print_DWQB_Error("_Extended_Analysis: Vereinigung der Wandflaechen nicht gefunden\n");
        walls_outline(part);
    }
    double sums[14] = {};
    int started = 0;
    for (const DWQB_Ring &r : part->outline_rings)
        for (size_t k = 0; k < r.size(); ++k) {
            const auto &a = r[k], &b = r[(k + 1) % r.size()];
            _Add_Segment_Integrals(sums, &started, a.first, a.second, b.first, b.second);
        }
    std::memcpy(part->area_int, sums, sizeof part->area_int);
    if (!united && !within_wall_bounds(walls, cuts, sums))
        wall_bounds.outside = true;
    part->y_range[0] = sums[10], part->y_range[1] = sums[11];
    part->z_range[0] = sums[12], part->z_range[1] = sums[13];
    return united;
}

// Tells the user that the area values are an approximation (the caller hears it from the result).
void tell_no_union()
{
    WKE_Message_Box(WKE_BOX_WARNING, "Querschnittswerte",
                    "Die Wandfl\x84" "chen des Querschnitts konnten nicht zu einem Umriss vereinigt werden.\n"
                    "Die Fl\x84" "chenwerte (A, Fl\x84" "chenmomente, W_el, W_pl) sind aus den Umrissen der "
                    "einzelnen W\x84nde ohne ihre \x9A" "berlappungen gen\x84hert.");
}

} // namespace

void _Set_DWQB_Union_Function(DWQB_Union_Function f) { union_function = f; }

namespace {

void fill_summary(DWQB_Summary *S, const DWQB_Part *P, const double *V, const double *K)
{
    S->n_parts = static_cast<int>(P->children.size());
    S->n_cells = P->n_cells;
    S->y_min = P->y_range[0], S->y_max = P->y_range[1], S->z_min = P->z_range[0], S->z_max = P->z_range[1];
    S->dy_min = V[16], S->dy_max = V[17], S->dz_min = V[18], S->dz_max = V[19];
    S->eta_min = V[30], S->eta_max = V[31], S->zeta_min = V[32], S->zeta_max = V[33];
    S->width = S->y_max - S->y_min;
    S->height = S->z_max - S->z_min;
    S->width_eta = S->eta_max - S->eta_min;
    S->height_zeta = S->zeta_max - S->zeta_min;
    S->t_min = P->t_range[0], S->t_max = P->t_range[1];
    S->perimeter_out = P->perimeter_out, S->perimeter_in = P->perimeter_in;
    S->perimeter = S->perimeter_out + S->perimeter_in;
    const double A = V[0];
    S->area = A, S->y_c = V[1], S->z_c = V[2], S->alpha = V[11];
    S->iy_0 = V[5], S->iz_0 = V[6], S->iyz_0 = V[7];
    S->iy = V[8], S->iz = V[9], S->iyz = V[10];
    const double invA = std::fabs(A) > 0.001 ? 1 / A : 0;
    S->ry = std::sqrt(std::fabs(S->iy * invA)), S->rz = std::sqrt(std::fabs(S->iz * invA));
    S->ryz = std::sqrt(std::fabs(S->iyz * invA));
    S->wy_max = std::fabs(V[23]), S->wy_min = std::fabs(V[22]), S->wz_max = std::fabs(V[25]), S->wz_min = std::fabs(V[24]);
    S->wy = std::fmin(S->wy_min, S->wy_max), S->wz = std::fmin(S->wz_min, S->wz_max);
    S->i1 = V[12], S->i2 = V[13], S->ip = S->i1 + S->i2;
    S->y_m = K[0], S->z_m = K[1];
    S->dy_m = K[0] - V[1], S->dz_m = K[1] - V[2];
    const double ca = std::cos(V[11]), sa = std::sin(V[11]);
    S->u_m = S->dy_m * ca + S->dz_m * sa;
    S->v_m = -S->dy_m * sa + S->dz_m * ca;
    S->im = S->ip + A * (S->u_m * S->u_m + S->v_m * S->v_m);
    S->r1 = std::sqrt(std::fabs(S->i1 * invA)), S->r2 = std::sqrt(std::fabs(S->i2 * invA));
    S->rp = std::sqrt(std::fabs(S->ip * invA));
    S->w1_max = std::fabs(V[35]), S->w1_min = std::fabs(V[34]), S->w2_max = std::fabs(V[37]), S->w2_min = std::fabs(V[36]);
    S->w1 = std::fmin(S->w1_min, S->w1_max), S->w2 = std::fmin(S->w2_min, S->w2_max);
    S->iw_c = K[5], S->iw = K[4];
    S->rw = std::sqrt(std::fabs(S->im != 0 ? K[4] / S->im : S->im));
    S->iwz = K[6], S->iwy = K[7];
    S->omega_min = K[2], S->omega_max = K[3];
    S->ww_min = std::fabs(K[2] != 0 ? K[4] / K[2] : K[2]);
    S->ww_max = std::fabs(K[3] != 0 ? K[4] / K[3] : K[3]);
    S->ww = std::fmin(S->ww_min, S->ww_max);
    // the open walls with their fillet regions, and the closed cells
    S->it = P->it_fillets + P->it_cells;
    S->it_open = P->it_open, S->it_cells = P->it_cells;
    S->kappa_y = P->kappa[0], S->kappa_yz = P->kappa[1], S->kappa_z = P->kappa[2];
    S->as_y = S->kappa_y != 0 ? A / S->kappa_y : A;
    S->as_z = S->kappa_z != 0 ? A / S->kappa_z : A;
    S->kappa_1 = S->kappa_y * ca * ca + S->kappa_z * sa * sa + 2 * S->kappa_yz * sa * ca;
    S->kappa_2 = S->kappa_z * ca * ca + S->kappa_y * sa * sa - 2 * S->kappa_yz * sa * ca;
    S->as_1 = S->kappa_1 != 0 ? A / S->kappa_1 : A;
    S->as_2 = S->kappa_2 != 0 ? A / S->kappa_2 : A;
    S->rm = std::sqrt(std::fabs(S->im * invA));
    // beta_1 = (1/I_1) integral zeta (eta^2 + zeta^2) dA - 2 zeta_M bends about the first axis, so it
    // takes the shear centre's offset across that axis (along zeta); beta_2 likewise along eta
    S->beta_2 = V[14] - 2 * S->u_m;
    S->beta_1 = V[15] - 2 * S->v_m;
    S->rw_coef = K[8];
}

double line_thickness(const DWQB_Line *l, double s) { return ((1 - s) * l->thick_a + (1 + s) * l->thick_b) / 2; }

// I_T of the last analysis as every result uses it: the caller's value where one is given (option
// 0x4), else the one computed, so that the open walls' t / I_T, the St. Venant flows, their
// extremes and the point stresses all take the same value.
double root_torsion_constant()
{
    if ((dwqb.options & DWQB_OPT_GIVEN_IT) && dwqb.given[8] > 0)
        return dwqb.given[8];
    return dwqb_root ? dwqb_root->it_fillets + dwqb_root->it_cells : 0;
}

// A straight wall of one thickness without neighbours is a solid rectangle: its torsion stresses
// are the series', which leave T t / I_T behind where the wall is not long against its thickness
// (a block thicker than long carries its largest stress on its end faces). Per unit torque of the
// section: the wall takes its share of the torque, its I_T over the section's.
bool solid_rectangle_wall(const DWQB_Line *l)
{
    return l && l->element && l->node_a && l->node_b && l->geometry.segments <= 0 && l->thick_a == l->thick_b &&
           l->thick_a > 0 && !((l->a_prev || l->a_next) && joins_material(l, l->node_a)) &&
           !((l->b_prev || l->b_next) && joins_material(l, l->node_b));
}

double solid_wall_stress(const DWQB_Line *l, double s, double a, double It)
{
    const double L = l->geometry.length, t = l->thick_a;
    return _Rectangle_Torsion_Stress(L, t, s * L / 2, a * t / 2) * l->element->it_fillets / It;
}

// the share of its thickness a wall's own torsion stress takes (half in a circular cell)
double open_depth(const DWQB_Line *l) { return l->element ? l->element->open_torsion_depth : 1.0; }

// the largest of them across the wall at s
double solid_wall_largest_stress(const DWQB_Line *l, double s, double It)
{
    const double L = l->geometry.length, t = l->thick_a;
    double across[9], tau[9], largest = 0;
    for (int k = 0; k <= 8; ++k)
        across[k] = (-1 + k / 4.0) * t / 2;
    _Rectangle_Torsion_Stresses(L, t, s * L / 2, across, 9, tau);
    for (int k = 0; k <= 8; ++k)
        largest = std::fmax(largest, tau[k] * l->element->it_fillets / It);
    return largest;
}

void shear_values(const DWQB_Line *l, int axes, double angle, double s, bool as_stress, double out[5])
{
    for (int i = 0; i < 5; ++i)
        out[i] = 0;
    const DWQB_Part *e = l->element;
    // flows of unit shear forces along the model axes and the St. Venant flow per unit torque
    double q1 = e ? _Six_Point_Value(e->flow_vy, s) : 0, q2 = e ? _Six_Point_Value(e->flow_vz, s) : 0;
    double q3 = e ? e->el_torsion_flow : 0;
    const double t = line_thickness(l, s);
    if (t != 0)
        out[4] = 1 / t;
    const double beta = angle + (axes == 1 ? dwqb_section_values[11] : 0.0);
    if (beta != 0) {
        const double c = std::cos(beta), sn = std::sin(beta);
        const double a = q1 * c + q2 * sn, b = -q1 * sn + q2 * c;
        q1 = a, q2 = b;
    }
    if (as_stress)
        q1 *= out[4], q2 *= out[4], q3 *= out[4];
    out[0] = q1, out[1] = q2, out[2] = q3;
    const double It = root_torsion_constant();
    if (It > 0)
        out[3] = as_stress ? (solid_rectangle_wall(l) ? solid_wall_largest_stress(l, s, It) : open_depth(l) * t / It)
                           : (e && l->geometry.length != 0 ? e->it_fillets / (It * l->geometry.length) : 0);
}

// The analysis integrates about a point of the section, its first node: about a far origin the
// moments (the integral of z^2 less A z_c^2) and the warping ordinates (swept about the origin)
// would lose their digits to cancellation. The model is moved there for the analysis and back
// after it, with every result that keeps a position; the warping ordinates keep that point as
// their pole (dwqb.omega_pole_y, omega_pole_z), and the parts' warping integrals stay about it.
struct Local_Frame {
    double y = 0, z = 0;
    std::vector<std::pair<double, double>> nodes;
    std::vector<DWQB_Line_Geometry> geometry;
};

void shift_line_geometry(DWQB_Line_Geometry &g, double dy, double dz)
{
    g.yA += dy, g.zA += dz, g.yB += dy, g.zB += dz;
    g.cy += dy, g.cz += dz;
}

Local_Frame enter_local_frame()
{
    Local_Frame f;
    dwqb.omega_pole_y = dwqb.omega_pole_z = 0;
    if (!dwqb.node_head)
        return f;
    // the room first, so that memory that runs out leaves every node where it was
    size_t nodes = 0, lines = 0;
    for (const DWQB_Node *n = dwqb.node_head; n; n = n->next)
        ++nodes;
    for (const DWQB_Line *l = dwqb.line_head; l; l = l->next)
        ++lines;
    f.nodes.reserve(nodes);
    f.geometry.reserve(lines);
    f.y = dwqb.node_head->y, f.z = dwqb.node_head->z;
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next) {
        f.nodes.emplace_back(n->y, n->z);
        n->y -= f.y, n->z -= f.z;
    }
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        f.geometry.push_back(l->geometry);
        shift_line_geometry(l->geometry, -f.y, -f.z);
    }
    return f;
}

// The ten moment sums (1, y, z, y^2, yz, z^2, y^3, y^2 z, y z^2, z^3) about a point (a, b) become
// the sums about the origin.
void shift_moment_sums(double s[10], double a, double b)
{
    const double s0 = s[0], s1 = s[1], s2 = s[2], s3 = s[3], s4 = s[4], s5 = s[5];
    s[9] += 3 * b * s5 + 3 * b * b * s2 + b * b * b * s0;
    s[8] += a * s5 + 2 * b * s4 + 2 * a * b * s2 + b * b * s1 + a * b * b * s0;
    s[7] += b * s3 + 2 * a * s4 + 2 * a * b * s1 + a * a * s2 + a * a * b * s0;
    s[6] += 3 * a * s3 + 3 * a * a * s1 + a * a * a * s0;
    s[5] += 2 * b * s2 + b * b * s0;
    s[4] += a * s2 + b * s1 + a * b * s0;
    s[3] += 2 * a * s1 + a * a * s0;
    s[2] += b * s0;
    s[1] += a * s0;
}

void shift_part(DWQB_Part *p, double dy, double dz)
{
    shift_moment_sums(p->area_int, dy, dz);
    shift_moment_sums(p->line_int, dy, dz);
    p->y_range[0] += dy, p->y_range[1] += dy;
    p->z_range[0] += dz, p->z_range[1] += dz;
    p->pole_y += dy, p->pole_z += dz;
    for (DWQB_Ring &r : p->outline_rings)
        for (auto &pt : r)
            pt.first += dy, pt.second += dz;
    for (DWQB_Part *c : p->children)
        if (c)
            shift_part(c, dy, dz);
}

// The centroid and the moments about the origin of a record of principal() from the shifted sums.
void restate_position(double v[], const double s[10], double dy, double dz)
{
    if (s[0] > 0)
        v[1] += dy, v[2] += dz;
    v[3] = s[1], v[4] = s[2], v[5] = s[5], v[6] = s[3], v[7] = s[4];
}

void leave_local_frame(const Local_Frame &f, DWQB_Part *root)
{
    size_t i = 0;
    for (DWQB_Node *n = dwqb.node_head; n && i < f.nodes.size(); n = n->next, ++i)
        n->y = f.nodes[i].first, n->z = f.nodes[i].second;
    i = 0;
    for (DWQB_Line *l = dwqb.line_head; l && i < f.geometry.size(); l = l->next, ++i) {
        l->geometry = f.geometry[i];
        for (DWQB_Outline_Piece &p : l->outline)
            p.y0 += f.y, p.z0 += f.z, p.y1 += f.y, p.z1 += f.z;
    }
    dwqb.omega_pole_y = f.y, dwqb.omega_pole_z = f.z;
    if (!root)
        return;
    shift_part(root, f.y, f.z);
    restate_position(dwqb_section_values, root->area_int, f.y, f.z);
    restate_position(dwqb_axes_values, root->line_int, f.y, f.z);
    dwqb_shear_constants[0] += f.y, dwqb_shear_constants[1] += f.z;
}

// After memory ran out within the local frame: the nodes and the lines' geometry back where they
// were, and no line outline (those stood in the local frame, or were half set).
void restore_frame(const Local_Frame &f)
{
    size_t i = 0;
    for (DWQB_Node *n = dwqb.node_head; n && i < f.nodes.size(); n = n->next, ++i)
        n->y = f.nodes[i].first, n->z = f.nodes[i].second;
    i = 0;
    for (DWQB_Line *l = dwqb.line_head; l && i < f.geometry.size(); l = l->next, ++i)
        l->geometry = f.geometry[i];
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next)
        for (DWQB_Outline_Piece &p : l->outline)
            p.flags = DWQB_PIECE_EMPTY;
    dwqb.omega_pole_y = f.y, dwqb.omega_pole_z = f.z;
}

} // namespace

// No values after an analysis that found none that it could stand for.
void clear_results()
{
    std::memset(dwqb_section_values, 0, sizeof dwqb_section_values);
    std::memset(dwqb_work_values, 0, sizeof dwqb_work_values);
    std::memset(dwqb_shear_constants, 0, sizeof dwqb_shear_constants);
    std::memset(dwqb_axes_values, 0, sizeof dwqb_axes_values);
    std::memset(DWQB_Profile.values, 0, sizeof DWQB_Profile.values);
    std::memset(&module_summary, 0, sizeof module_summary);
    summary_valid = false;
    principal_plastic_valid = false;
}

namespace {

int analysis_in_frame(const Local_Frame &frame, bool &frame_left)
{
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    std::memset(dwqb_section_values, 0, sizeof dwqb_section_values);
    std::memset(dwqb_work_values, 0, sizeof dwqb_work_values);
    std::memset(dwqb_shear_constants, 0, sizeof dwqb_shear_constants);
    std::memset(dwqb_axes_values, 0, sizeof dwqb_axes_values);
    dwqb_root = nullptr;
    summary_valid = false;
    principal_plastic_valid = false;
    dwqb.cell_memory_failed = false;
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next) {
        n->flags = 0;
        n->flow_1 = n->flow_2 = n->flow_3 = 0;
        n->node_res[0] = n->node_res[1] = n->node_res[2] = 0;
        n->mark = n->use_count;
    }
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next)
        l->element = nullptr;
    parts_used = 0;
    // a part per root line in the model's order, its lines in the model's order (one pass over
    // the lines for all parts)
    DWQB_Part *root = new_part(3);
    std::unordered_map<const DWQB_Line *, DWQB_Part *> part_of_root;
    for (DWQB_Line *r = dwqb.line_head; r; r = r->next)
        if (r->part_root == r) {
            DWQB_Part *part = new_part(3);
            root->children.push_back(part);
            part_of_root[r] = part;
        }
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        const auto it = part_of_root.find(l->part_root);
        if (it == part_of_root.end())
            continue;
        DWQB_Part *e = new_part(l->type == 1 ? 2 : 1);
        e->line = l;
        l->element = e;
        it->second->children.push_back(e);
    }
    _Build_Shear_Lines(root);
    for (DWQB_Part *part : root->children)
        for (DWQB_Part *e : part->children)
            integrate_element(e);
    dwqb_root = root;
    _Sum_Part_Values(root);
    // the area values come from the outline of each part, the union of its walls
    std::memset(root->area_int, 0, sizeof root->area_int);
    wall_bounds = Wall_Bounds();
    bool first_part = true, united = true;
    for (DWQB_Part *part : root->children) {
        united = part_outline(part) && united;
        if (part->outline_rings.empty())
            continue;
        for (int i = 0; i < 10; ++i)
            root->area_int[i] += part->area_int[i];
        if (first_part) {
            std::memcpy(root->y_range, part->y_range, sizeof root->y_range);
            std::memcpy(root->z_range, part->z_range, sizeof root->z_range);
            first_part = false;
        } else {
            root->y_range[0] = std::fmin(root->y_range[0], part->y_range[0]);
            root->y_range[1] = std::fmax(root->y_range[1], part->y_range[1]);
            root->z_range[0] = std::fmin(root->z_range[0], part->z_range[0]);
            root->z_range[1] = std::fmax(root->z_range[1], part->z_range[1]);
        }
    }
    const double ranges[6] = {root->y_range[0], root->y_range[1], root->z_range[0],
                              root->z_range[1], root->t_range[0], root->t_range[1]};
    _Calc_Section_Values(root, root->area_int, ranges, dwqb_section_values);
    double h1, h2;
    double axes[38] = {};
    principal(root->line_int, axes, &h1, &h2);
    std::memcpy(dwqb_axes_values, axes, sizeof dwqb_axes_values);
    _Calc_Extended_Shear(root);
    _Calc_Warping_Shear(root);
    const bool failed = dwqb.cell_memory_failed;
    // the line records keep the ordinates about the shear centre and the St. Venant flow
    if (!failed)
        for (DWQB_Part *part : root->children)
            for (DWQB_Part *e : part->children) {
                DWQB_Line *l = e ? e->line : nullptr;
                if (!l)
                    continue;
                for (int end = 0; end < 2; ++end) {
                    const double s = end ? 1.0 : -1.0;
                    (end ? l->omega_b : l->omega_a) =
                        _Line_Ordinate_About(l, s, dwqb_shear_constants[0], dwqb_shear_constants[1]);
                }
                l->torsion_flow = e->el_torsion_flow;
            }
    leave_local_frame(frame, root);
    frame_left = true;
    if (failed)
        return DWQB_NO_MEMORY;

    // value slots (the given values override)
    const double *G = dwqb.given;
    double W[38];
    std::memcpy(W, dwqb_section_values, sizeof W);
    const int opt = dwqb.options;
    _Flatten_Line_Model();
    DWQB_Profile.n_cells = 0;
    if (opt & DWQB_OPT_GIVEN_VALUES) {
        W[0] = G[0], W[1] = G[1], W[2] = G[2], W[3] = G[0] * G[1], W[4] = G[0] * G[2];
        W[11] = G[13], W[12] = G[14], W[13] = G[15];
        W[35] = G[16], W[34] = G[17], W[37] = G[18], W[36] = G[19];
        const double yc = G[1], zc = G[2], al = G[13], I1 = G[14], I2 = G[15], A = G[0];
        if (yc != 0 || zc != 0 || al != 0) {
            const double s = std::sin(al), c = std::cos(al);
            W[8] = I2 * s * s + I1 * c * c;
            W[9] = I2 * c * c + I1 * s * s;
            W[10] = s * c * (I2 - I1);
            W[5] = W[8] + zc * (A * zc);
            W[6] = W[9] + yc * (A * yc);
            W[7] = W[10] + zc * (A * yc);
        } else {
            W[8] = W[5] = I1, W[9] = W[6] = I2, W[10] = W[7] = 0;
        }
    }
    // The given values stay in the work copy: the slots, the module's summary and the point
    // table take them, while the section-values record keeps what the outline gave.
    std::memcpy(dwqb_work_values, W, sizeof W);
    DWQB_Summary &S = module_summary;
    std::memset(&S, 0, sizeof S);
    fill_summary(&S, root, W, dwqb_shear_constants);
    summary_valid = true;
    if ((opt & DWQB_OPT_GIVEN_IT) && G[8] > 0)
        S.it = G[8];
    if ((opt & DWQB_OPT_GIVEN_IW) && G[29] > 0) {
        S.iw = G[29];
        S.iw_c = std::fmax(S.iw, S.iw + (S.y_m - S.y_c) * S.iwz + (S.z_c - S.z_m) * S.iwy);
    }
    if (opt & DWQB_OPT_GIVEN_SHEAR_CENTRE) {
        S.iw_c = G[28], S.y_m = G[22], S.z_m = G[23], S.rw_coef = G[25], S.iwz = G[26], S.iwy = G[27];
    }
    double *v = DWQB_Profile.values;
    DWQB_Profile.n_cells = S.n_cells;
    v[44] = S.y_min, v[45] = S.y_max, v[46] = S.z_min, v[47] = S.z_max, v[48] = S.t_max;
    v[8] = S.it;
    v[32] = S.kappa_y, v[33] = S.kappa_z;
    v[0] = S.area, v[1] = S.y_c, v[2] = S.z_c;
    v[5] = S.iy_0, v[6] = S.iz_0, v[7] = S.iyz_0;
    v[13] = S.alpha;
    v[9] = S.iy, v[10] = S.iz, v[11] = S.iyz;
    v[14] = S.i1, v[15] = S.i2;
    v[16] = W[35], v[17] = W[34], v[18] = W[37], v[19] = W[36];
    v[3] = S.y_c * S.area, v[4] = S.z_c * S.area;
    v[12] = S.i1 + S.i2;
    v[22] = S.y_m, v[23] = S.z_m;
    v[26] = S.iwz, v[27] = S.iwy, v[28] = S.iw_c, v[29] = S.iw;
    v[21] = W[14], v[20] = W[15];
    v[25] = S.rw_coef;
    v[24] = std::fabs(S.area) > 0.001 ? (S.i1 + S.i2) / S.area : 0;
    v[36] = S.omega_min, v[37] = S.omega_max;
    // extremes of the shear values along the lines: stresses, then flows
    double mn[2][5] = {}, mx[2][5] = {};
    DWQB_Get_Shear_Extremes(2, 11, mn[0], 0, mx[0], 1);
    DWQB_Get_Shear_Extremes(2, 11, mn[1], 0, mx[1], 0);
    // the St. Venant flow per unit torque, as the thin-walled road gives it
    v[38] = mn[1][2], v[39] = mx[1][2];
    v[40] = -std::fmax(mx[1][0], mx[1][1]), v[41] = -std::fmin(mn[1][0], mn[1][1]);
    v[42] = -std::fmax(mx[0][0], mx[0][1]), v[43] = -std::fmin(mn[0][0], mn[0][1]);
    // the plastic axes and moduli of the outline (the search starts at the stored centroid)
    double plastic[4];
    plastic_values(root, v[1], v[2], plastic);
    principal_plastic_about[0] = dwqb_section_values[1], principal_plastic_about[1] = dwqb_section_values[2];
    principal_plastic_about[2] = dwqb_section_values[11];
    principal_plastic_valid = true, principal_plastic_done = false;
    v[30] = plastic[0], v[31] = plastic[1], v[34] = plastic[2], v[35] = plastic[3];
    if ((opt & DWQB_OPT_GIVEN_WPL) && G[34] != 0 && G[35] != 0)
        v[34] = G[34], v[35] = G[35];
    if (_Find_Plates(1, 0) == 2 && root->children.size() == 1)
        _Find_Plates(1, 1);
    if (!united) {
        // values that stand in for the outline's are readable only within the walls' bounds
        if (wall_bounds.outside || !torsion_within_wall_bounds(S.it, S.y_c - frame.y, S.z_c - frame.z)) {
            _Print_DWQB_Error("_Extended_Analysis: Naeherung ausserhalb der Grenzen der Waende\n");
            ::clear_results();
            return DWQB_NO_OUTLINE;
        }
        tell_no_union();
        return DWQB_NO_OUTLINE_UNION;
    }
    return 0;
}

} // namespace

// Memory that runs out anywhere in the analysis (a section of a million walls) ends in
// DWQB_NO_MEMORY with the model as it was and no values, never in an abort.
int _Extended_Analysis()
{
    Local_Frame frame;
    bool frame_left = false;
    try {
        frame = enter_local_frame();
        return analysis_in_frame(frame, frame_left);
    } catch (const std::bad_alloc &) {
        if (!frame_left)
            restore_frame(frame);
        dwqb_root = nullptr;
        parts_used = 0;
        ::clear_results();
        _Print_DWQB_Error("_Extended_Analysis: Speicherfehler\n");
        return DWQB_NO_MEMORY;
    }
}

int DWQB_Get_Summary(DWQB_Summary *summary)
{
    if (!summary)
        return 0;
    std::memset(summary, 0, sizeof *summary);
    if (!dwqb_root || !summary_valid)
        return 0;
    fill_summary(summary, dwqb_root, dwqb_section_values, dwqb_shear_constants);
    return 1;
}

// ---- point values -----------------------------------------------------------------------------------

int DWQB_Convert_Point(int reference, double y, double z, double *out_y, double *out_z)
{
    double dy = 0, dz = 0;
    int r = 1;
    if (!_All_Finite({y, z}))
        y = z = 0, r = 0;
    if (reference == 1)
        dy = dwqb_section_values[1], dz = dwqb_section_values[2];
    else if (reference == 2)
        dy = dwqb_shear_constants[0], dz = dwqb_shear_constants[1];
    else if (reference != 0)
        r = 0;
    if (out_y)
        *out_y = y + dy;
    if (out_z)
        *out_z = z + dz;
    return r;
}

int DWQB_Convert_Angle(int axes, double angle, double *out_angle)
{
    int r = 1;
    double a = angle;
    if (!std::isfinite(angle))
        a = 0, r = 0;
    else if (axes == 1)
        a += dwqb_section_values[11];
    else if (axes != 0)
        r = 0;
    if (out_angle)
        *out_angle = a;
    return r;
}

void DWQB_Point_Normal_Coefficients(double y, double z, int load_ref, double load_y, double load_z, int axes,
                                    double angle, double out[3])
{
    if (!_All_Finite({y, z, load_y, load_z, angle})) {
        out[0] = out[1] = out[2] = 0;
        return;
    }
    const double *V = dwqb_section_values, *K = dwqb_shear_constants;
    const double A = V[0], yc = V[1], zc = V[2], al = V[11], I1 = V[12], I2 = V[13];
    double ey = load_y, ez = load_z;
    if (load_ref == 2)
        ey += K[0] - yc, ez += K[1] - zc;
    else if (load_ref == 0)
        ey -= yc, ez -= zc;
    const double ca = std::cos(al), sa = std::sin(al);
    const double ee = al != 0 ? ey * ca + ez * sa : ey, ze = al != 0 ? -ey * sa + ez * ca : ez;
    const double yb = y - yc, zb = z - zc;
    const double eta = al != 0 ? yb * ca + zb * sa : yb, zeta = al != 0 ? -yb * sa + zb * ca : zb;
    // a normal force N at (eta_e, zeta_e) bends with M1 = N zeta_e and M2 = -N eta_e, which give
    // zeta / I1 and -eta / I2 per unit moment: both eccentricity terms add to N / A
    double sN = A != 0 ? 1 / A : A;
    if (I1 != 0)
        sN += zeta * ze / I1;
    if (I2 != 0)
        sN += eta * ee / I2;
    double s1 = I1 != 0 ? zeta / I1 : 0, s2 = I2 != 0 ? -eta / I2 : 0;
    double g = 0;
    if (axes == 1 && angle != 0)
        g = -angle;
    else if (axes == 0 && angle - al != 0)
        g = al - angle;
    if (g != 0) {
        const double c = std::cos(g), s = std::sin(g);
        const double a = s1 * c - s2 * s, b = s1 * s + s2 * c;
        s1 = a, s2 = b;
    }
    out[0] = sN, out[1] = s1, out[2] = s2;
}

void _Line_Shear_Values(const DWQB_Line *line, int axes, double out[5], double s, double angle, int as_stress)
{
    if (line && out)
        shear_values(line, axes, angle, s, as_stress != 0, out);
}

int DWQB_Line_Shear_Flows(const DWQB_Line *line, double s, int axes, double angle, double out[5])
{
    if (!line || !out)
        return 0;
    if (!_All_Finite({s, angle})) {
        std::fill(out, out + 5, 0.0);
        return 0;
    }
    shear_values(line, axes, angle, s, false, out);
    return _Finite_Or_Cleared(out, 5);
}

int DWQB_Line_Shear_Stresses(const DWQB_Line *line, double s, int axes, double angle, double out[5])
{
    if (!line || !out)
        return 0;
    if (!_All_Finite({s, angle})) {
        std::fill(out, out + 5, 0.0);
        return 0;
    }
    shear_values(line, axes, angle, s, true, out);
    return _Finite_Or_Cleared(out, 5);
}

int DWQB_Calc_Point_Stresses(int line_id, double y, double z, int flags, int load_ref, double load_y, double load_z,
                             int axes, double axes_angle, int pole_ref, double pole_y, double pole_z,
                             DWQB_Point_Stress *out)
{
    if (!out)
        return 0;
    std::memset(out, 0, sizeof *out);
    if (!_All_Finite({y, z, load_y, load_z, axes_angle, pole_y, pole_z}))
        return 0;
    out->flags = flags, out->line_id = line_id, out->y = y, out->z = z;
    out->load_ref = load_ref, out->axes = axes, out->pole_ref = pole_ref;
    out->load_y = load_y, out->load_z = load_z, out->axes_angle = axes_angle, out->pole_y = pole_y, out->pole_z = pole_z;
    DWQB_Convert_Point(load_ref, load_y, load_z, &out->load_model_y, &out->load_model_z);
    DWQB_Convert_Point(pole_ref, pole_y, pole_z, &out->pole_model_y, &out->pole_model_z);
    DWQB_Line *l = DWQB_Find_Line(line_id);
    if (!l)
        return 1;
    if (!(flags & 0x1) && !(l->element && l->element->kind == 2)) {
        double c[3];
        DWQB_Point_Normal_Coefficients(y, z, load_ref, load_y, load_z, axes, axes_angle, c);
        out->sig_n = c[0], out->sig_m1 = c[1], out->sig_m2 = c[2];
    }
    if ((flags & 0x6) != 0x6) {
        _Line_Point_Parameters(y, z, &l->geometry, &out->s, &out->a);
        out->a = std::fmax(-1.0, std::fmin(1.0, out->a));
        out->thick = line_thickness(l, out->s);
        out->inv_thick = out->thick != 0 ? 1 / out->thick : 0;
    }
    if (!(flags & 0x2)) {
        double o[5];
        shear_values(l, axes, axes_angle, out->s, true, o);
        out->tau_v1 = o[0], out->tau_v2 = o[1];
        const double It = root_torsion_constant();
        out->tau_t = o[2] - (It > 0 ? out->a * open_depth(l) * out->thick / It : 0);
        if (It > 0 && solid_rectangle_wall(l))
            out->tau_t = std::copysign(solid_wall_stress(l, out->s, out->a, It), -out->a);
    }
    if (!(flags & 0x4)) {
        double w[5], wn[5];
        DWQB_Line_Warping_Values(l, pole_ref, out->s, pole_y, pole_z, w);
        DWQB_Line_Warping_Stresses(l, out->s, wn);
        out->omega = w[0];
        out->tau_w = wn[3];
        const double given = (dwqb.options & DWQB_OPT_GIVEN_IW) && dwqb.given[29] > 0 ? dwqb.given[29] : 0;
        out->sig_w = given > 0 ? w[0] / given : wn[0];
    }
    // a point so far off that its values leave the doubles has none
    if (!_All_Finite({out->s, out->a, out->thick, out->inv_thick, out->sig_n, out->sig_m1, out->sig_m2, out->tau_v1,
                      out->tau_v2, out->tau_t, out->sig_w, out->tau_w, out->omega, out->load_model_y,
                      out->load_model_z, out->pole_model_y, out->pole_model_z})) {
        std::memset(out, 0, sizeof *out);
        return 0;
    }
    return 1;
}

int DWQB_Combine_Point_Stresses(const DWQB_Point_Stress *p, const double f[8], double out[3])
{
    if (!p || !f || !out)
        return 0;
    out[0] = out[1] = out[2] = 0;
    if (!_All_Finite({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]}))
        return 0;
    double sig = 0, tau = 0;
    if (!(p->flags & 0x1))
        sig = p->sig_n * f[0] + p->sig_m1 * f[1] + p->sig_m2 * f[2];
    if (!(p->flags & 0x4))
        sig += p->sig_w * f[6];
    if (!(p->flags & 0x2))
        tau = p->tau_t * f[5] + p->tau_v1 * f[3] + p->tau_v2 * f[4];
    if (!(p->flags & 0x4))
        tau += p->tau_w * f[7];
    const double v = std::hypot(sig, std::sqrt(3.0) * tau);
    if (!_All_Finite({sig, tau, v}))
        return 0;  // forces whose stresses leave the doubles
    out[0] = sig, out[1] = tau, out[2] = v;
    return 1;
}

int DWQB_Get_Principal_Plastic_Values(double out[4])
{
    if (!out)
        return 0;
    const bool valid = principal_plastic_valid && dwqb_root;
    if (valid && !principal_plastic_done)
        principal_plastic_values();
    for (int i = 0; i < 4; ++i)
        out[i] = valid ? principal_plastic[i] : 0;
    return valid ? 1 : 0;
}
