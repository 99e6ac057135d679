// The thin-walled analysis: centre-line section values, principal axes, shear flows of unit
// shear forces with the closed-cell correction, St. Venant torsion, shear-deformation
// coefficients, shear centre, warping and plastic values.

#include "sections/dwqb_cell_envelope.h"
#include "sections/dwqb_internal.h"
#include "support/memory.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <functional>
#include <new>
#include <queue>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

double *V() { return DWQB_Profile.values; }

bool given_values() { return (dwqb.options & DWQB_OPT_GIVEN_VALUES) != 0; }

// Grows a module block of doubles to at least n; false (old block kept) when that fails.
bool grow_doubles(double *&block, int &capacity, int n)
{
    if (n <= capacity)
        return true;
    void *p = Mem_Realloc(__FILE__, __LINE__, "null", block, sizeof(double) * static_cast<size_t>(n));
    if (!p)
        return false;
    block = static_cast<double *>(p);
    capacity = n;
    return true;
}

double *cell_system = nullptr;
int cell_system_capacity = 0;

// What the passes over all walls read of each wall, side by side in the model's order. A wall's
// record holds its outline, its flows and its links (some 1 800 bytes): a pass that reads a few
// numbers of every wall of a large model through the records follows the list from record to
// record and brings each from memory, where these few numbers of all walls lie in one block.
struct Thin_Wall {
    DWQB_Line *line;
    double y_a, z_a, y_b, z_b;  // its ends (the nodes' coordinates)
    double t, L, area;          // thickness, length and area
    int32_t a, b;               // its nodes' places in the model's order
};

// One step of the walk over all walls (tree_walk): the wall, its start and far node (their places
// in the model's order), whether it runs from node a to b, and whether the start node's sums go on
// along it. The walk is the same for the static moments and the warping ordinates, so it is found
// once and followed twice.
struct Walk_Step {
    int32_t wall;
    int32_t from, to;
    bool forward, last;
};

// A wall round a cell, with the sign of the cell's direction along it.
struct Cell_Side {
    int32_t wall;
    double sign;
};

// The walls of the present analysis (made by _Thin_Area_Values for the passes after it), the
// eleven-point arrays of each wall as in its record's work area, its warping ordinates and torsion
// flow: the passes work here, and what they find is written to the records at their end. Its
// blocks are kept for the next analysis, as the walls' records are: memory taken anew from the
// system at every analysis of a large model costs more than the analysis' sums.
struct Thin_Walls {
    std::vector<Thin_Wall> walls;
    std::vector<double> node_y, node_z;  // the nodes in the model's order
    std::vector<int32_t> node_uses;      // how many wall ends each holds
    // the walls at each node in the model's order (each once): node_walls[node_first[k] ..
    // node_first[k + 1]] for the node of place k
    std::vector<int32_t> node_first, node_walls;
    // 66 per wall, each written by the walks before it is read (never cleared: to clear a block of
    // a hundred thousand walls costs what a pass over it costs)
    std::unique_ptr<double[]> work;
    size_t work_capacity = 0;
    std::vector<double> omega_a, omega_b, torsion_flow;
    std::vector<Walk_Step> walk;
    bool walked = false;
    std::vector<size_t> cell_first;  // the sides of cell i: cell_sides[cell_first[i] .. cell_first[i + 1]]
    std::vector<Cell_Side> cell_sides;
    bool sided = false;

    double *work_of(size_t wall) { return work.get() + 66 * wall; }
    const double *work_of(size_t wall) const { return work.get() + 66 * wall; }
    std::pair<const int32_t *, const int32_t *> walls_at(size_t node) const
    {
        return {node_walls.data() + node_first[node], node_walls.data() + node_first[node + 1]};
    }
};

Thin_Walls thin_walls;

// The eleven-point arrays [first, first + count) of the work area written to the walls' records.
void store_work(const Thin_Walls &T, int first, int count)
{
    for (size_t i = 0; i < T.walls.size(); ++i)
        std::copy_n(T.work_of(i) + first, count, T.walls[i].line->work + first);
}

} // namespace

double _Simpson11(const double *v, double length)
{
    return length / 30.0 *
           (v[0] + 4 * v[1] + 2 * v[2] + 4 * v[3] + 2 * v[4] + 4 * v[5] + 2 * v[6] + 4 * v[7] + 2 * v[8] + 4 * v[9] +
            v[10]);
}

void _Line_Element_Moments(double *p, double *q, double *r, double y1, double y2, double z1, double z2, double t)
{
    double P = 0, Q = 0, R = 0;
    const double dy = y2 - y1, dz = z2 - z1, L = std::sqrt(dy * dy + dz * dz);
    if (L > 0) {
        const double ny = -dz / L * t / 2, nz = dy / L * t / 2;
        const double cy[4] = {y1 - ny, y2 - ny, y2 + ny, y1 + ny};
        const double cz[4] = {z1 - nz, z2 - nz, z2 + nz, z1 + nz};
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            const double c = cy[i] * cz[j] - cy[j] * cz[i];
            P += c * (cz[i] * cz[i] + cz[i] * cz[j] + cz[j] * cz[j]);
            Q += c * (cy[i] * cy[i] + cy[i] * cy[j] + cy[j] * cy[j]);
            R += c * (cy[i] * cz[j] + 2 * cy[i] * cz[i] + 2 * cy[j] * cz[j] + cy[j] * cz[i]) / 2.0;
        }
    }
    if (p) *p = P;
    if (q) *q = Q;
    if (r) *r = R;
}

// ---- area values --------------------------------------------------------------------------------

// The table of the walls for the passes after _Thin_Area_Values, each wall's length and area
// written to its record as well; the nodes and lines numbered in the model's order.
static void make_thin_walls()
{
    Thin_Walls &T = thin_walls;
    T.walls.clear();
    T.node_y.clear();
    T.node_z.clear();
    T.node_uses.clear();
    T.walk.clear();
    T.walked = T.sided = false;
    int32_t place = 0;
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next) {
        n->order = place++;
        T.node_y.push_back(n->y);
        T.node_z.push_back(n->z);
        T.node_uses.push_back(n->use_count);
    }
    place = 0;
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        l->order = place++;
        const double yA = l->node_a->y, zA = l->node_a->z, yB = l->node_b->y, zB = l->node_b->z;
        const double dy = yB - yA, dz = zB - zA;
        l->length = std::sqrt(dy * dy + dz * dz);
        l->area = l->length * l->mean_thick;
        T.walls.push_back({l, yA, zA, yB, zB, l->mean_thick, l->length, l->area, l->node_a->order, l->node_b->order});
    }
    // the walls at each node, counted, then filled in the model's order
    T.node_first.assign(T.node_y.size() + 1, 0);
    auto ends = [](const Thin_Wall &w, int32_t out[2]) {
        out[0] = w.a;
        out[1] = w.b != w.a ? w.b : -1;
    };
    for (const Thin_Wall &w : T.walls) {
        int32_t e[2];
        ends(w, e);
        for (int32_t k : e)
            if (k >= 0)
                ++T.node_first[static_cast<size_t>(k) + 1];
    }
    for (size_t k = 0; k + 1 < T.node_first.size(); ++k)
        T.node_first[k + 1] += T.node_first[k];
    T.node_walls.resize(static_cast<size_t>(T.node_first.back()));
    std::vector<int32_t> fill(T.node_first.begin(), T.node_first.end() - 1);
    for (size_t i = 0; i < T.walls.size(); ++i) {
        int32_t e[2];
        ends(T.walls[i], e);
        for (int32_t k : e)
            if (k >= 0)
                T.node_walls[static_cast<size_t>(fill[static_cast<size_t>(k)]++)] = static_cast<int32_t>(i);
    }
    if (T.work_capacity < 66 * T.walls.size()) {
        T.work.reset();
        T.work_capacity = 0;
        T.work.reset(new double[66 * T.walls.size()]);
        T.work_capacity = 66 * T.walls.size();
    }
}

void _Thin_Area_Values()
{
    make_thin_walls();
    double A = 0, Sy = 0, Sz = 0, tmax = 0;
    double ylo = 0, yhi = 0, zlo = 0, zhi = 0;
    bool first = true;
    for (const Thin_Wall &w : thin_walls.walls) {
        const double yA = w.y_a, zA = w.z_a, yB = w.y_b, zB = w.z_b;
        const double dy = yB - yA, dz = zB - zA;
        A += w.area;
        Sy += w.area * (yA + yB) / 2;
        Sz += w.area * (zA + zB) / 2;
        if (w.t > tmax)
            tmax = w.t;
        const double h = w.t / 2, L = w.L;
        const double wy = L > 0 ? std::fabs(h * dz / L) : std::fabs(h);
        const double wz = L > 0 ? std::fabs(h * dy / L) : std::fabs(h);
        const double ys[4] = {yA - wy, yA + wy, yB - wy, yB + wy};
        const double zs[4] = {zA - wz, zA + wz, zB - wz, zB + wz};
        for (int i = 0; i < 4; ++i) {
            if (first) {
                ylo = yhi = ys[0];
                zlo = zhi = zs[0];
                first = false;
            }
            ylo = std::fmin(ylo, ys[i]);
            yhi = std::fmax(yhi, ys[i]);
            zlo = std::fmin(zlo, zs[i]);
            zhi = std::fmax(zhi, zs[i]);
        }
    }
    double yc = A, zc = A;
    if (A != 0) {
        yc = Sy / A;
        zc = Sz / A;
    } else {
        yc = zc = 0;  // no area: no centroid to speak of (never a division by zero)
    }
    dwqb.area = A;
    dwqb.pole_y = yc;
    dwqb.pole_z = zc;
    double *v = V();
    if (!given_values()) {
        v[0] = A;
        v[1] = std::fabs(yc) < 1e-10 ? 0.0 : yc;
        v[2] = std::fabs(zc) < 1e-10 ? 0.0 : zc;
        v[3] = v[1] == 0.0 ? 0.0 : Sy;
        v[4] = v[2] == 0.0 ? 0.0 : Sz;
    } else {
        v[3] = v[0] * v[1];
        v[4] = v[0] * v[2];
    }
    v[44] = ylo;
    v[45] = yhi;
    v[46] = zlo;
    v[47] = zhi;
    v[48] = tmax;
}

// An elastic modulus is to the outer fibre: the fibre extremes (in the principal coordinates of the
// nodes) widen from the centre lines to the walls' faces, at every line end by half the
// wall's thickness there along the line's normal, and where two walls meet at an angle to the corner
// of their outer faces (the heel of an angle). Over the centre-line nodes alone the modulus at the
// heel of an L 100 x 60 x 8 would be 20 % too large.
// The nodes' principal coordinates (e, z) are given by their places in the model's order.
static void widen_to_outline(const std::vector<double> &node_e, const std::vector<double> &node_z, double &emin,
                             double &emax, double &zmin, double &zmax)
{
    auto take = [&](double e, double z) {
        emin = std::fmin(emin, e), emax = std::fmax(emax, e);
        zmin = std::fmin(zmin, z), zmax = std::fmax(zmax, z);
    };
    struct End {
        double e, z, ue, uz, t;  // node, unit direction away from it, thickness there
    };
    // the end at node n of a wall to node o, of thickness t there (the walls of the thin-walled
    // road are of one thickness)
    auto end_of = [&node_e, &node_z](size_t n, size_t o, double t, End &out) {
        const double de = node_e[o] - node_e[n], dz = node_z[o] - node_z[n], L = std::hypot(de, dz);
        if (!(L > 0))
            return false;
        out = {node_e[n], node_z[n], de / L, dz / L, t};
        return true;
    };
    const Thin_Walls &T = thin_walls;
    for (const Thin_Wall &wall : T.walls) {
        const size_t ends[2] = {static_cast<size_t>(wall.a), static_cast<size_t>(wall.b)};
        for (int k = 0; k < 2; ++k) {
            End w;
            if (!end_of(ends[k], ends[1 - k], wall.t, w))
                continue;
            take(w.e - w.uz * w.t / 2, w.z + w.ue * w.t / 2);
            take(w.e + w.uz * w.t / 2, w.z - w.ue * w.t / 2);
        }
    }
    for (size_t n = 0; n < node_e.size(); ++n) {
        End w[2];
        int count = 0;
        const auto at = T.walls_at(n);
        for (const int32_t *k = at.first; k != at.second && count <= 2; ++k) {
            const Thin_Wall &wall = T.walls[static_cast<size_t>(*k)];
            const size_t o = static_cast<size_t>(wall.a) == n ? static_cast<size_t>(wall.b) : static_cast<size_t>(wall.a);
            if (count < 2 && !end_of(n, o, wall.t, w[count]))
                count = 3;
            ++count;
        }
        if (count != 2)
            continue;
        // the outer face of each wall is the one turned away from the other wall; below a
        // cross product of 0.01 the walls are taken as in line, as the outlines take them
        const double c = w[0].ue * w[1].uz - w[0].uz * w[1].ue;
        if (std::fabs(c) <= 0.01)
            continue;
        const double s0 = c > 0 ? -1 : 1, s1 = -s0;  // sides of the normals (-uz, ue) away from the other wall
        // point on face k: node + s_k t_k / 2 (-uz, ue) + lambda_k u_k; solve for lambda_0
        const double p0e = w[0].e - s0 * w[0].t / 2 * w[0].uz, p0z = w[0].z + s0 * w[0].t / 2 * w[0].ue;
        const double p1e = w[1].e - s1 * w[1].t / 2 * w[1].uz, p1z = w[1].z + s1 * w[1].t / 2 * w[1].ue;
        const double lambda = ((p1e - p0e) * w[1].uz - (p1z - p0z) * w[1].ue) / c;
        const double mu = ((p1e - p0e) * w[0].uz - (p1z - p0z) * w[0].ue) / c;
        // the corner fills the space behind both wall ends; at lambda = 0 or mu = 0 it is the end
        // of a face already taken, so it comes and goes without a step
        if (lambda <= 0 && mu <= 0)
            take(p0e + lambda * w[0].ue, p0z + lambda * w[0].uz);
    }
}

void _Section_Values()
{
    double *v = V();
    const double yc = dwqb.pole_y, zc = dwqb.pole_z;
    double zz0 = 0, yy0 = 0, yz0 = 0, Iy = 0, Iz = 0, Iyz = 0;
    const std::vector<Thin_Wall> &walls = thin_walls.walls;
    for (const Thin_Wall &w : walls) {
        const double a = w.area;
        double yA = w.y_a, zA = w.z_a, yB = w.y_b, zB = w.z_b;
        zz0 += a * (zA * zA + zA * zB + zB * zB) / 3;
        yy0 += a * (yA * yA + yA * yB + yB * yB) / 3;
        yz0 += a * (2 * (yA * zA + yB * zB) + yA * zB + yB * zA) / 6;
        yA -= yc;
        yB -= yc;
        zA -= zc;
        zB -= zc;
        Iy += a * (zA * zA + zA * zB + zB * zB) / 3;
        Iz += a * (yA * yA + yA * yB + yB * yB) / 3;
        Iyz += a * (2 * (yA * zA + yB * zB) + yA * zB + yB * zA) / 6;
    }
    dwqb.i_y = Iy;
    dwqb.i_z = Iz;
    dwqb.i_yz = Iyz;

    if (!given_values()) {
        if (dwqb.thick_walls) {
            double s0[3] = {}, s1[3] = {};
            for (const Thin_Wall &w : walls) {
                double p, q, r;
                const double yA = w.y_a, zA = w.z_a, yB = w.y_b, zB = w.z_b;
                _Line_Element_Moments(&p, &q, &r, yA, yB, zA, zB, w.t);
                s0[0] += p, s0[1] += q, s0[2] += r;
                _Line_Element_Moments(&p, &q, &r, yA - yc, yB - yc, zA - zc, zB - zc, w.t);
                s1[0] += p, s1[1] += q, s1[2] += r;
            }
            v[5] = s0[0] / 12, v[6] = s0[1] / 12, v[7] = s0[2] / 12;
            v[9] = s1[0] / 12, v[10] = s1[1] / 12, v[11] = s1[2] / 12;
        } else {
            v[5] = zz0, v[6] = yy0, v[7] = yz0;
            v[9] = Iy, v[10] = Iz, v[11] = Iyz;
        }
        const double iy = v[9], iz = v[10], iyz = v[11];
        double alpha = 0, i1 = iy, i2 = iz;
        if (std::fabs(iyz) > (std::fabs(iy) + std::fabs(iz)) * 1e-6) {
            const double phi = std::atan2(-2 * iyz, iy - iz);
            alpha = phi / 2;
            const double F = std::sqrt(4 * iyz * iyz + (iy - iz) * (iy - iz));
            i1 = (iy + iz + F) / 2;
            i2 = (iy + iz - F) / 2;
            // Axes at 45 degrees (equal-leg angles) keep the larger moment as I1 whichever way the
            // rounding of I_y - I_z falls, as the tables name it.
            if (std::fabs(alpha) > M_PI / 4 + 1e-6) {
                std::swap(i1, i2);
                alpha += alpha > 0 ? -M_PI / 2 : M_PI / 2;
            }
        }
        v[13] = alpha, v[14] = i1, v[15] = i2;
    } else {
        const double al = v[13], i1 = v[14], i2 = v[15], A = v[0], gyc = v[1], gzc = v[2];
        if (al != 0 || gyc != 0 || gzc != 0) {
            const double s = std::sin(al), c = std::cos(al);
            v[9] = i2 * s * s + i1 * c * c;
            v[10] = i2 * c * c + i1 * s * s;
            v[11] = (i2 - i1) * s * c;
            v[5] = v[9] + A * gzc * gzc;
            v[6] = v[10] + A * gyc * gyc;
            v[7] = v[11] + A * gyc * gzc;
        } else {
            v[9] = v[5] = i1;
            v[10] = v[6] = i2;
            v[11] = v[7] = 0;
        }
    }
    v[12] = v[14] + v[15];

    const double al = v[13], ca = std::cos(al), sa = std::sin(al);
    double emin = 0, emax = 0, zmin = 0, zmax = 0;
    bool first = true;
    // the nodes in the principal coordinates
    const std::vector<double> &node_y = thin_walls.node_y, &node_z = thin_walls.node_z;
    std::vector<double> node_e(node_y.size()), node_zeta(node_y.size());
    for (size_t n = 0; n < node_y.size(); ++n) {
        const double y = node_y[n] - yc, z = node_z[n] - zc;
        node_e[n] = ca * y + sa * z;
        node_zeta[n] = -sa * y + ca * z;
        if (first) {
            emin = emax = node_e[n];
            zmin = zmax = node_zeta[n];
            first = false;
        }
        emin = std::fmin(emin, node_e[n]), emax = std::fmax(emax, node_e[n]);
        zmin = std::fmin(zmin, node_zeta[n]), zmax = std::fmax(zmax, node_zeta[n]);
    }
    widen_to_outline(node_e, node_zeta, emin, emax, zmin, zmax);
    const double i1 = v[14], i2 = v[15];
    if (!given_values()) {
        v[16] = std::fabs(zmax) > 0.001 ? i1 / zmax : 0;
        v[17] = std::fabs(zmin) > 0.001 ? i1 / zmin : 0;
        v[18] = std::fabs(emax) > 0.001 ? i2 / emax : 0;
        v[19] = std::fabs(emin) > 0.001 ? i2 / emin : 0;
    }
    if (std::fabs(i1) < 0.0001 || std::fabs(i2) < 0.0001)
        dwqb.status = DWQB_SINGULAR;
    double H = 0, J = 0;
    for (const Thin_Wall &w : walls) {
        const size_t na = static_cast<size_t>(w.a), nb = static_cast<size_t>(w.b);
        const double a = w.area, eA = node_e[na], eB = node_e[nb], zA = node_zeta[na], zB = node_zeta[nb];
        H += a * ((eA + eB) * (3 * (eA * eA + eB * eB) + (zA + zB) * (zA + zB)) + 2 * (zA * zA * eA + zB * zB * eB));
        J += a * ((zA + zB) * (3 * (zA * zA + zB * zB) + (eA + eB) * (eA + eB)) + 2 * (eA * eA * zA + eB * eB * zB));
    }
    v[20] = std::fabs(i1) > 0.001 ? J / (12 * i1) : 0;
    v[21] = std::fabs(i2) > 0.001 ? H / (12 * i2) : 0;
}

// ---- cell solvers and the moment tensor -----------------------------------------------------------

namespace {

// The full matrix of the cell system, row after row.
struct Dense_Cells {
    double *m;
    int n;
    double get(int i, int k) const { return m[static_cast<size_t>(i) * n + k]; }
    void subtract(int j, int k, double v) { m[static_cast<size_t>(j) * n + k] -= v; }
    template <class F> void for_row(int i, F f) const
    {
        for (int k = 0; k < n; ++k)
            f(k, get(i, k));
    }
};

} // namespace

namespace {

DWQB_Cell_Envelope cell_envelope;

} // namespace

void _Solve_Cell_System(double *m, double *b1, double *b2, double *b3, int n, int n_rhs)
{
    double *b[3] = {b1, b2, b3};
    Dense_Cells dense{m, n};
    _Solve_Cells(dense, b, n_rhs == 3 ? 3 : 1, n);
}

void _Solve_Cell_System_1(double *m, double *b, int n)
{
    double *bb[1] = {b};
    Dense_Cells dense{m, n};
    _Solve_Cells(dense, bb, 1, n);
}

int _Inverse_Moment_Tensor(double *i_y, double *i_z, double *i_yz, double *inv_det)
{
    const double s = *i_y + *i_z, r = std::sqrt(4 * *i_yz * *i_yz + (*i_y - *i_z) * (*i_y - *i_z));
    double l1 = (s + r) / 2, l2 = (s - r) / 2;
    int used = 1;
    if (1e-6 * std::fabs(l2) > std::fabs(l1)) {
        l1 = (l1 < 0 ? -1.0 : 1.0) * 1e-6 * std::fabs(l2);
        used = 0;
    } else if (std::fabs(l2) < 1e-6 * std::fabs(l1)) {
        l2 = (l2 < 0 ? -1.0 : 1.0) * 1e-6 * std::fabs(l1);
        used = 0;
    }
    const double d = l1 * l2;
    *inv_det = d > 0 ? 1.0 / d : d;
    if (!used) {
        const double beta = std::atan2(-2 * *i_yz, *i_y - *i_z) / 2;
        const double c = std::cos(beta), sn = std::sin(beta);
        *i_y = c * c * l1 + sn * sn * l2;
        *i_z = c * c * l2 + sn * sn * l1;
        *i_yz = sn * c * (l2 - l1);
    }
    return used;
}

// ---- the walks ---------------------------------------------------------------------------------

// The next node of the walk (the first node in the model's order whose mark is 1; else the first
// tree entry with a cell left to cut, whose closing line is returned), from a set of the nodes of
// mark 1 and a cursor over the tree, kept up to date as the walk counts the marks down, instead of
// a scan of all nodes and entries for every step. The nodes are their places in the model's order.
class Walk_Nodes {
  public:
    explicit Walk_Nodes(const std::vector<int32_t> &marks) : marks_(marks)
    {
        in_free_.assign(marks_.size(), 0);
        for (size_t i = 0; i < marks_.size(); ++i)
            if (marks_[i] == 1)
                insert(static_cast<int>(i));
    }
    // the next node, -1 when there is none
    int next(DWQB_Line **line)
    {
        // entries left behind by a node that left the set are dropped on the way
        while (!free_.empty() && !in_free_[static_cast<size_t>(free_.top())])
            free_.pop();
        if (!free_.empty()) {
            *line = nullptr;
            return free_.top();
        }
        for (; cursor_ < dwqb.tree.size(); ++cursor_) {
            DWQB_Tree_Entry &e = dwqb.tree[cursor_];
            if (!e.node) {
                cursor_ = dwqb.tree.size();
                break;
            }
            if (DWQB_Node *n = _Cut_Next_Cell(e, line))
                return n->order;
        }
        return -1;
    }
    // node i's mark has changed
    void update(int i)
    {
        if (marks_[static_cast<size_t>(i)] == 1)
            insert(i);
        else
            in_free_[static_cast<size_t>(i)] = 0;
    }

  private:
    void insert(int i)
    {
        if (!in_free_[static_cast<size_t>(i)]) {
            in_free_[static_cast<size_t>(i)] = 1;
            free_.push(i);
        }
    }
    const std::vector<int32_t> &marks_;
    // the nodes of mark 1 (in_free_), smallest on top; an entry whose node has left the set stays
    // until it comes to the top
    std::priority_queue<int, std::vector<int>, std::greater<int>> free_;
    std::vector<char> in_free_;
    size_t cursor_ = 0;
};

// One walk over all walls in the order of the thin-walled analysis: free ends first, each cell
// cut once; each node's mark starts at its number of wall ends and counts down as its walls are
// walked.
static void tree_walk(const Thin_Walls &T, std::vector<Walk_Step> &steps)
{
    for (DWQB_Tree_Entry &e : dwqb.tree)
        e.links_left = static_cast<int>(e.links.size());
    std::vector<int32_t> marks(T.node_uses);
    std::vector<char> walked(T.walls.size(), 0);
    Walk_Nodes walk(marks);
    DWQB_Line *cut = nullptr;
    for (int N; (N = walk.next(&cut)) >= 0;) {
        // the first wall left at N, from the cut line on in the model's order
        const int32_t from = cut ? cut->order : 0;
        int32_t wall = -1;
        const auto at = T.walls_at(static_cast<size_t>(N));
        for (const int32_t *m = at.first; m != at.second; ++m)
            if (*m >= from && !walked[static_cast<size_t>(*m)]) {
                wall = *m;
                break;
            }
        int32_t &mark_N = marks[static_cast<size_t>(N)];
        if (wall < 0) {
            // nothing left at this node: never wait for it again
            if (mark_N == 1) {
                mark_N = 0;
                walk.update(N);
            }
            continue;
        }
        const Thin_Wall &w = T.walls[static_cast<size_t>(wall)];
        const bool forward = w.a == N;
        walked[static_cast<size_t>(wall)] = 1;
        const int F = forward ? w.b : w.a;
        const bool last = mark_N == 1;
        mark_N--;
        marks[static_cast<size_t>(F)]--;
        walk.update(N);
        walk.update(F);
        steps.push_back({wall, N, F, forward, last});
    }
}

// The walk of the present analysis (found at its first use).
static const std::vector<Walk_Step> &walk_steps()
{
    Thin_Walls &T = thin_walls;
    if (!T.walked) {
        T.walk.clear();
        T.walk.reserve(T.walls.size());
        tree_walk(T, T.walk);
        T.walked = true;
    }
    return T.walk;
}

// The sides of every cell of the present analysis (found at their first use).
static void find_cell_sides()
{
    Thin_Walls &T = thin_walls;
    if (T.sided)
        return;
    T.cell_first.assign(1, 0);
    T.cell_sides.clear();
    for (int i = 0; i < dwqb.n_cells; ++i) {
        double s;
        _Start_Cell_Iteration(i, -1);
        while (DWQB_Line *l = _Next_Cell_Line(&s))
            T.cell_sides.push_back({l->order, s});
        T.cell_first.push_back(T.cell_sides.size());
    }
    T.sided = true;
}

// The sides of cell i.
static std::pair<const Cell_Side *, const Cell_Side *> cell_sides(int i)
{
    const Thin_Walls &T = thin_walls;
    const Cell_Side *first = T.cell_sides.data();
    return {first + T.cell_first[static_cast<size_t>(i)], first + T.cell_first[static_cast<size_t>(i) + 1]};
}

// The static moments at the eleven points of every wall (about the centroid), each taken on from
// the sums that the walk brought to the wall's start node.
static void walk_static_moments()
{
    Thin_Walls &T = thin_walls;
    const std::vector<Walk_Step> &steps = walk_steps();
    const size_t nodes = T.node_y.size();
    std::vector<double> y_c(nodes), z_c(nodes), sum_z(nodes, 0.0), sum_y(nodes, 0.0);
    for (size_t i = 0; i < nodes; ++i) {
        y_c[i] = T.node_y[i] - dwqb.pole_y;
        z_c[i] = T.node_z[i] - dwqb.pole_z;
    }
    for (const Walk_Step &step : steps) {
        const size_t N = static_cast<size_t>(step.from), F = static_cast<size_t>(step.to);
        const bool forward = step.forward;
        const double sz = step.last ? sum_z[N] : 0, sy = step.last ? sum_y[N] : 0;
        const double a = T.walls[static_cast<size_t>(step.wall)].area;
        double *work = T.work_of(static_cast<size_t>(step.wall));
        double qz = 0, qy = 0;
        for (int i = 0; i <= 10; ++i) {
            const double f = i / 10.0;
            qz = sz + a * f * (z_c[N] + (z_c[F] - z_c[N]) * f / 2);
            qy = sy + a * f * (y_c[N] + (y_c[F] - y_c[N]) * f / 2);
            const int k = forward ? i : 10 - i;
            const double sg = forward ? 1.0 : -1.0;
            work[DWQB_STAT_Z + k] = sg * qz;
            work[DWQB_STAT_Y + k] = sg * qy;
        }
        sum_z[F] += qz;
        sum_y[F] += qy;
    }
}

// The couplings of the cells, the flexibility l / t of the walls that two cells share (signed by
// whether the two run round them alike), found through the cells of each wall instead of through
// every pair of cells: each term (cell i, cell j > i, term) in the order in which it is added.
struct Cell_Coupling {
    int i, j;
    double term;
};

// The lists of all walls held in one block, each wall's list a run of it at the wall's place in
// the model's order: a vector of its own for each of a hundred thousand walls, taken anew at every
// analysis, cost more than the analysis' sums. Made from a sequence of (wall, value) pairs that
// each(add) hands to add, in the order of the lists; each is called twice (once to count, once to
// fill) and must hand the same pairs both times.
template <class V> class Wall_Lists {
  public:
    template <class Each> Wall_Lists(size_t walls, Each each)
    {
        first_.assign(walls + 1, 0);
        each([this](int32_t wall, const V &) { ++first_[static_cast<size_t>(wall) + 1]; });
        for (size_t i = 0; i < walls; ++i)
            first_[i + 1] += first_[i];
        values_.resize(first_[walls]);
        std::vector<size_t> fill(first_.begin(), first_.end() - 1);
        each([&](int32_t wall, const V &v) { values_[fill[static_cast<size_t>(wall)]++] = v; });
    }
    // the wall's list, from its first value to the one past its last (equal where it is empty)
    std::pair<const V *, const V *> of(int32_t wall) const
    {
        const size_t i = static_cast<size_t>(wall);
        return {values_.data() + first_[i], values_.data() + first_[i + 1]};
    }

  private:
    std::vector<size_t> first_;
    std::vector<V> values_;
};

// Per wall, each cell it bounds (rising) with the sign of the cell's first side along it.
using Cell_Of_Wall = std::pair<int, double>;
using Cells_Of_Walls = Wall_Lists<Cell_Of_Wall>;

static Cells_Of_Walls find_cells_of_walls(int n)
{
    return Cells_Of_Walls(thin_walls.walls.size(), [n](auto add) {
        std::vector<int> last_cell(thin_walls.walls.size(), -1);  // per wall the last cell handed for it
        for (int j = 0; j < n; ++j) {
            const auto sides = cell_sides(j);
            for (const Cell_Side *c = sides.first; c != sides.second; ++c) {
                int &last = last_cell[static_cast<size_t>(c->wall)];
                if (last != j)
                    add(c->wall, Cell_Of_Wall(j, c->sign));
                last = j;
            }
        }
    });
}

// The cells after cell i on the side's wall.
static std::pair<const Cell_Of_Wall *, const Cell_Of_Wall *> later_cells(const Cells_Of_Walls &cells_of,
                                                                         const Cell_Side *side, int i)
{
    const auto cells = cells_of.of(side->wall);
    const auto first = std::upper_bound(cells.first, cells.second, i,
                                        [](int c, const Cell_Of_Wall &jc) { return c < jc.first; });
    return {first, cells.second};
}

// The number of coupling terms, counted up to the bound only.
static size_t count_cell_couplings(int n, const Cells_Of_Walls &cells_of)
{
    size_t count = 0;
    for (int i = 0; i < n && count <= kDwqbMaxCellCouplings; ++i) {
        const auto sides = cell_sides(i);
        for (const Cell_Side *c = sides.first; c != sides.second; ++c) {
            const auto later = later_cells(cells_of, c, i);
            count += static_cast<size_t>(later.second - later.first);
        }
    }
    return count;
}

// The couplings of the n cells; false (and none) where they or the matrix they fill would pass
// their bounds.
static bool cell_couplings(int n, std::vector<Cell_Coupling> &terms)
{
    terms.clear();
    const Cells_Of_Walls cells_of = find_cells_of_walls(n);
    if (count_cell_couplings(n, cells_of) > kDwqbMaxCellCouplings)
        return false;
    for (int i = 0; i < n; ++i) {
        const auto sides = cell_sides(i);
        for (const Cell_Side *c = sides.first; c != sides.second; ++c) {
            const Thin_Wall &w = thin_walls.walls[static_cast<size_t>(c->wall)];
            const auto later = later_cells(cells_of, c, i);
            for (auto jc = later.first; jc != later.second; ++jc) {
                // two cells run alike along the wall where they enter it from the same node
                const double s = jc->second == c->sign ? 1.0 : -1.0;
                terms.push_back({i, jc->first, s * w.L / w.t});
            }
        }
    }
    return true;
}

// The envelope of the cell system for the couplings; false when its memory could not be had or
// it would pass its bound.
static bool make_cell_envelope(int n, const std::vector<Cell_Coupling> &terms)
{
    std::vector<std::pair<int, int>> pairs;
    pairs.reserve(terms.size());
    for (const Cell_Coupling &c : terms)
        pairs.emplace_back(c.i, c.j);
    if (DWQB_Cell_Envelope::size_for(n, pairs) > kDwqbMaxCellMatrix)
        return false;
    return cell_envelope.make(n, pairs);
}

// The couplings and the envelope of the n cells' system; false when their memory could not be had
// or they would pass their bounds.
static bool make_cell_system(int n, std::vector<Cell_Coupling> &terms)
{
    try {
        return cell_couplings(n, terms) && make_cell_envelope(n, terms);
    } catch (const std::bad_alloc &) {
        terms = {};
        return false;
    }
}

// The couplings of the cells of the present analysis, found for its shear flows and kept for its
// warping flows (the same cells, the same walls): found once instead of twice.
static std::vector<Cell_Coupling> thin_cell_couplings;

// The envelope of the cell system made anew for the couplings kept; false when its memory could
// not be had.
static bool remake_cell_envelope(int n, const std::vector<Cell_Coupling> &terms)
{
    try {
        return make_cell_envelope(n, terms);
    } catch (const std::bad_alloc &) {
        return false;
    }
}

// The couplings added into the envelope, the same sums in the same order, and mirrored.
static void add_cell_couplings(const std::vector<Cell_Coupling> &terms)
{
    for (const Cell_Coupling &c : terms)
        cell_envelope.at(c.i, c.j) += c.term;
    for (const Cell_Coupling &c : terms)
        cell_envelope.at(c.j, c.i) = cell_envelope.at(c.i, c.j);
}

void _Thin_Shear_And_Torsion()
{
    double *v = V();
    Thin_Walls &T = thin_walls;
    const std::vector<Thin_Wall> &walls = T.walls;
    walk_static_moments();
    double iy = dwqb.i_y, iz = dwqb.i_z, iyz = dwqb.i_yz, inv = 0;
    _Inverse_Moment_Tensor(&iy, &iz, &iyz, &inv);
    for (size_t w = 0; w < walls.size(); ++w) {
        double *work = T.work_of(w);
        for (int i = 0; i <= 10; ++i) {
            const double sz = work[DWQB_STAT_Z + i], sy = work[DWQB_STAT_Y + i];
            work[DWQB_FLOW_VZ + i] = (iz * sz - iyz * sy) * inv;
            work[DWQB_FLOW_VY + i] = (iy * sy - iyz * sz) * inv;
        }
    }
    double it = 0;
    for (const Thin_Wall &w : walls) {
        const bool free_a = T.node_uses[static_cast<size_t>(w.a)] <= 1;
        const bool free_b = T.node_uses[static_cast<size_t>(w.b)] <= 1;
        it += _Thin_Wall_Torsion_Share(w.t, w.L, free_a, free_b, dwqb.thick_walls);
    }

    // the static moments and the flows in the walls' records
    auto store = [] {
        store_work(thin_walls, DWQB_STAT_Z, 22);
        store_work(thin_walls, DWQB_FLOW_VZ, 22);
    };
    const int n = dwqb.n_cells;
    try {
        dwqb.cell_flow.assign(static_cast<size_t>(n > 0 ? n : 0), 0.0);
        find_cell_sides();
    } catch (const std::bad_alloc &) {
        dwqb.cell_memory_failed = true;
        store();
        return;
    }
    bool cells_done = n < 1;
    std::vector<Cell_Coupling> &couplings = thin_cell_couplings;
    couplings.clear();
    if (n >= 1 && !(make_cell_system(n, couplings) && grow_doubles(cell_system, cell_system_capacity, 4 * n))) {
        dwqb.cell_memory_failed = true;  // without the cells I_T and the flows would be wrong
        _Print_DWQB_Error("DWQB_Calc_Section: Speicherfehler\n");
    } else if (n >= 1) {
        double *bz = cell_system, *by = bz + n, *bt = by + n, *bt0 = bt + n;
        for (int i = 0; i < 4 * n; ++i)
            bz[i] = 0;
        double fz[11], fy[11];
        for (int i = 0; i < n; ++i) {
            const auto sides = cell_sides(i);
            for (const Cell_Side *c = sides.first; c != sides.second; ++c) {
                const double s = c->sign;
                const Thin_Wall &w = walls[static_cast<size_t>(c->wall)];
                const double *work = T.work_of(static_cast<size_t>(c->wall));
                const double t = w.t;
                cell_envelope.at(i, i) += w.L / t;
                for (int k = 0; k <= 10; ++k) {
                    fz[k] = work[DWQB_FLOW_VZ + k] / t;
                    fy[k] = work[DWQB_FLOW_VY + k] / t;
                }
                bz[i] += s * _Simpson11(fz, w.L);
                by[i] += s * _Simpson11(fy, w.L);
                bt[i] += s * (w.y_a * w.z_b - w.y_b * w.z_a);
            }
            bt0[i] = bt[i];
        }
        add_cell_couplings(couplings);
        double *b[3] = {bz, by, bt};
        _Solve_Cells(cell_envelope, b, 3, n);
        for (int i = 0; i < n; ++i) {
            dwqb.cell_flow[i] = bt[i];
            const auto sides = cell_sides(i);
            for (const Cell_Side *c = sides.first; c != sides.second; ++c) {
                const double s = c->sign;
                double *work = T.work_of(static_cast<size_t>(c->wall));
                for (int k = 0; k <= 10; ++k) {
                    work[DWQB_FLOW_VZ + k] -= s * bz[i];
                    work[DWQB_FLOW_VY + k] -= s * by[i];
                }
            }
            it += bt0[i] * bt[i];
        }
        cells_done = true;
    }
    if (cells_done && !((dwqb.options & DWQB_OPT_GIVEN_IT) && dwqb.given[8] > 0))
        v[8] = it;
    if ((dwqb.options & DWQB_OPT_GIVEN_IT) && dwqb.given[8] > 0)
        v[8] = dwqb.given[8];

    // shear-deformation coefficients
    const double A = dwqb.area;
    if (A != 0) {
        double ky = 0, kz = 0;
        double sq[11];
        for (size_t w = 0; w < walls.size(); ++w) {
            const double t = walls[w].t, L = walls[w].L;
            const double *work = T.work_of(w);
            for (int k = 0; k <= 10; ++k)
                sq[k] = work[DWQB_FLOW_VY + k] * work[DWQB_FLOW_VY + k];
            ky += _Simpson11(sq, L) / t;
            for (int k = 0; k <= 10; ++k)
                sq[k] = work[DWQB_FLOW_VZ + k] * work[DWQB_FLOW_VZ + k];
            kz += _Simpson11(sq, L) / t;
        }
        v[32] = A * ky;
        v[33] = A * kz;
    }

    // extreme flows
    bool first = true;
    for (size_t w = 0; w < walls.size(); ++w) {
        const double t = walls[w].t > 0 ? walls[w].t : 1.0;
        const double *work = T.work_of(w);
        for (int k = 0; k < 22; ++k) {
            const double q = k < 11 ? work[DWQB_FLOW_VZ + k] : work[DWQB_FLOW_VY + k - 11];
            if (first) {
                v[40] = v[41] = q;
                v[42] = v[43] = q / t;
                first = false;
            }
            v[40] = std::fmin(v[40], q), v[41] = std::fmax(v[41], q);
            v[42] = std::fmin(v[42], q / t), v[43] = std::fmax(v[43], q / t);
        }
    }

    // shear centre
    const double yc = dwqb.pole_y, zc = dwqb.pole_z;
    double Mz = 0, My = 0;
    for (size_t w = 0; w < walls.size(); ++w) {
        const Thin_Wall &l = walls[w];
        if (l.L <= 0)
            continue;
        const double yA = l.y_a, zA = l.z_a, yB = l.y_b, zB = l.z_b;
        const double r = ((yB - yA) * (zc - zA) - (zB - zA) * (yc - yA)) / l.L;
        Mz += r * _Simpson11(T.work_of(w) + DWQB_FLOW_VZ, l.L);
        My += r * _Simpson11(T.work_of(w) + DWQB_FLOW_VY, l.L);
    }
    double yM = yc - Mz, zM = zc + My;
    v[22] = std::fabs(yM) < 1e-10 ? 0 : yM;
    v[23] = std::fabs(zM) < 1e-10 ? 0 : zM;
    store();
}

// ---- warping ---------------------------------------------------------------------------------

void _Calc_Warping()
{
    double *v = V();
    const double yc = dwqb.pole_y, zc = dwqb.pole_z, IT = v[8];
    Thin_Walls &T = thin_walls;
    const std::vector<Thin_Wall> &walls = T.walls;
    std::vector<char> visited(walls.size(), 0);
    T.omega_a.assign(walls.size(), 0.0);
    T.omega_b.assign(walls.size(), 0.0);
    T.torsion_flow.assign(walls.size(), 0.0);
    if (!dwqb.line_head) {
        v[25] = v[26] = v[27] = v[28] = v[29] = 0;
        dwqb.warping_constant = 0;
        return;
    }
    // every side of each wall in the cells, in the order of the cells and their sides
    find_cell_sides();
    const Wall_Lists<Cell_Of_Wall> sides_of(walls.size(), [](auto add) {
        for (int j = 0; j < dwqb.n_cells; ++j) {
            const auto sides = cell_sides(j);
            for (const Cell_Side *c = sides.first; c != sides.second; ++c)
                add(c->wall, Cell_Of_Wall(j, c->sign));
        }
    });
    std::vector<double> &omega_a = T.omega_a, &omega_b = T.omega_b, &torsion_flow = T.torsion_flow;
    // the ordinates spread from the first node: mark 1 reached, 2 done; omega_at the ordinate there
    const size_t nodes = T.node_y.size();
    std::vector<char> mark(nodes, 0);
    std::vector<double> omega_at(nodes, 0.0);
    mark[0] = 1;
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t N = 0; N < nodes; ++N) {
            if (mark[N] != 1)
                continue;
            const double yN = T.node_y[N], zN = T.node_z[N];
            const auto at = T.walls_at(N);
            for (const int32_t *k = at.first; k != at.second; ++k) {
                const size_t i = static_cast<size_t>(*k);
                if (visited[i])
                    continue;
                const Thin_Wall &w = walls[i];
                const bool at_a = static_cast<size_t>(w.a) == N;
                const size_t F = static_cast<size_t>(at_a ? w.b : w.a);
                const double wN = omega_at[N];
                double wF = wN + (zc - zN) * (T.node_y[F] - yN) - (yc - yN) * (T.node_z[F] - zN);
                const auto sides = sides_of.of(static_cast<int32_t>(i));
                for (auto js = sides.first; js != sides.second; ++js) {
                    const int j = js->first;
                    const double g = js->second * dwqb.cell_flow[j];
                    const double d = w.t > 0 ? w.L * g / w.t : 0.0;
                    wF += at_a ? -d : d;
                    if (IT != 0)
                        torsion_flow[i] += g / IT;
                }
                if (at_a)
                    omega_a[i] = wN, omega_b[i] = wF;
                else
                    omega_b[i] = wN, omega_a[i] = wF;
                if (mark[F] == 0) {
                    omega_at[F] = wF;
                    mark[F] = 1;
                }
                visited[i] = 1;
                changed = true;
            }
            mark[N] = 2;
        }
    }
    // The warping values run over all walls a few times, each run taking what the one before it
    // left: every sum that can be taken on one run is taken there, in the walls' order as ever.
    const double A = dwqb.area;
    auto mean_of = [A](double s) { return A != 0 ? s / A : 0; };
    // the ordinates less their mean m, and their extremes
    auto subtract = [&](size_t i, double m, bool first) {
        omega_a[i] -= m, omega_b[i] -= m;
        if (first)
            v[36] = std::fmin(omega_a[i], omega_b[i]), v[37] = std::fmax(omega_a[i], omega_b[i]);
        v[36] = std::fmin(v[36], std::fmin(omega_a[i], omega_b[i]));
        v[37] = std::fmax(v[37], std::fmax(omega_a[i], omega_b[i]));
    };
    double s = 0;
    for (size_t i = 0; i < walls.size(); ++i)
        s += walls[i].area * (omega_a[i] + omega_b[i]) / 2;
    double m = mean_of(s);
    double Iwz = 0, Iwy = 0, Iww = 0;
    for (size_t i = 0; i < walls.size(); ++i) {
        const bool first = i == 0;
        subtract(i, m, first);
        if (first)
            v[38] = v[39] = torsion_flow[i];
        v[38] = std::fmin(v[38], torsion_flow[i]), v[39] = std::fmax(v[39], torsion_flow[i]);
        const Thin_Wall &w = walls[i];
        const double a = w.area, yA = w.y_a - yc, yB = w.y_b - yc, zA = w.z_a - zc, zB = w.z_b - zc,
                     wA = omega_a[i], wB = omega_b[i];
        Iwz += a * (2 * (zA * wA + zB * wB) + zA * wB + zB * wA) / 6;
        Iwy += a * (2 * (yA * wA + yB * wB) + yA * wB + yB * wA) / 6;
        Iww += a * (wA * wA + wA * wB + wB * wB) / 3;
    }
    v[26] = Iwz, v[27] = Iwy;
    const double yM = v[22], zM = v[23];
    double Iw = Iww + (zM - zc) * Iwy + (yc - yM) * Iwz;
    if (std::fabs(Iw) < 1e-6)
        Iw = 0;
    v[29] = Iw;
    v[28] = Iw + (yM - yc) * Iwz + (zc - zM) * Iwy;
    dwqb.warping_constant = Iw;
    s = 0;
    for (size_t i = 0; i < walls.size(); ++i) {
        const Thin_Wall &w = walls[i];
        omega_a[i] += (w.y_a - yc) * (zM - zc) - (w.z_a - zc) * (yM - yc);
        omega_b[i] += (w.y_b - yc) * (zM - zc) - (w.z_b - zc) * (yM - yc);
        s += w.area * (omega_a[i] + omega_b[i]) / 2;
    }
    m = mean_of(s);
    double R = 0;
    for (size_t i = 0; i < walls.size(); ++i) {
        subtract(i, m, i == 0);
        const Thin_Wall &w = walls[i];
        const double yA = w.y_a - yc, yB = w.y_b - yc, zA = w.z_a - zc, zB = w.z_b - zc;
        R += w.area * (2 * ((yA * yA + zA * zA) * omega_a[i] + (yB * yB + zB * zB) * omega_b[i]) +
                       ((yA + yB) * (yA + yB) + (zA + zB) * (zA + zB)) * (omega_a[i] + omega_b[i]));
    }
    if ((dwqb.options & DWQB_OPT_GIVEN_IW) && dwqb.given[29] > 0 && std::fabs(Iw) > 0.001) {
        const double c = std::sqrt(std::fabs(dwqb.given[29] / Iw));
        for (size_t i = 0; i < walls.size(); ++i)
            omega_a[i] *= c, omega_b[i] *= c;
        v[36] *= c, v[37] *= c, v[26] *= c, v[27] *= c;
        R *= c;
        v[29] = dwqb.given[29];
        v[28] = v[29] + (yM - yc) * v[26] + (zc - zM) * v[27];
    }
    v[25] = std::fabs(Iw) > 0.001 ? R / (12 * Iw) : 0;
    // I_p / A of the section the slots describe: with given values the given A belongs to the given
    // I_1 and I_2, as in the extended analysis
    if (std::fabs(v[0]) > 0.001)
        v[24] = (v[14] + v[15]) / v[0];
    for (size_t i = 0; i < walls.size(); ++i) {
        DWQB_Line *l = walls[i].line;
        l->omega_a = omega_a[i], l->omega_b = omega_b[i], l->torsion_flow = torsion_flow[i];
    }
}

void _Warping_Shear_Flow()
{
    Thin_Walls &T = thin_walls;
    const std::vector<Thin_Wall> &walls = T.walls;
    std::vector<double> sum(T.node_y.size(), 0.0);
    for (const Walk_Step &step : walk_steps()) {
        const size_t wall = static_cast<size_t>(step.wall);
        const bool forward = step.forward;
        const double u = step.last ? sum[static_cast<size_t>(step.from)] : 0;
        const double wN = forward ? T.omega_a[wall] : T.omega_b[wall], wF = forward ? T.omega_b[wall] : T.omega_a[wall];
        const double area = walls[wall].area;
        double *work = T.work_of(wall);
        double S = 0;
        for (int i = 0; i <= 10; ++i) {
            const double f = i / 10.0;
            S = u + (wN + (wF - wN) * f / 2) * (area * f);
            if (forward)
                work[DWQB_STAT_W + i] = S;
            else
                work[DWQB_STAT_W + 10 - i] = -S;
        }
        sum[static_cast<size_t>(step.to)] += S;
    }
    const double Iw = dwqb.warping_constant;
    for (size_t w = 0; w < walls.size(); ++w) {
        double *work = T.work_of(w);
        for (int i = 0; i <= 10; ++i)
            work[DWQB_FLOW_W + i] = Iw != 0 ? work[DWQB_STAT_W + i] / Iw : 0;
    }
    const int n = dwqb.n_cells;
    const std::vector<Cell_Coupling> &couplings = thin_cell_couplings;
    if (n >= 1 && !(remake_cell_envelope(n, couplings) && grow_doubles(cell_system, cell_system_capacity, n))) {
        dwqb.cell_memory_failed = true;  // without the cells the warping flows would be wrong
        _Print_DWQB_Error("DWQB_Calc_Section: Speicherfehler\n");
    } else if (n >= 1) {
        double *b = cell_system;
        for (int i = 0; i < n; ++i)
            b[i] = 0;
        double f[11];
        for (int i = 0; i < n; ++i) {
            const auto sides = cell_sides(i);
            for (const Cell_Side *c = sides.first; c != sides.second; ++c) {
                const Thin_Wall &w = walls[static_cast<size_t>(c->wall)];
                const double *work = T.work_of(static_cast<size_t>(c->wall));
                cell_envelope.at(i, i) += w.L / w.t;
                for (int k = 0; k <= 10; ++k)
                    f[k] = work[DWQB_FLOW_W + k] / w.t;
                b[i] += c->sign * _Simpson11(f, w.L);
            }
        }
        add_cell_couplings(couplings);
        double *bb[1] = {b};
        _Solve_Cells(cell_envelope, bb, 1, n);
        for (int i = 0; i < n; ++i) {
            const auto sides = cell_sides(i);
            for (const Cell_Side *c = sides.first; c != sides.second; ++c) {
                double *work = T.work_of(static_cast<size_t>(c->wall));
                for (int k = 0; k <= 10; ++k)
                    work[DWQB_FLOW_W + k] -= c->sign * b[i];
            }
        }
    }
    store_work(T, DWQB_STAT_W, 11);
    store_work(T, DWQB_FLOW_W, 11);
    thin_cell_couplings.clear();
    _Release_Cells();
}

// ---- plastic values ----------------------------------------------------------------------------

// What the search for the plastic axes reads of each wall, held together in the model's order: the
// search runs over all walls again and again, and a large model's wall records, each with its
// outline and its flows, would have to come from memory for each run.
struct Plastic_Wall {
    double y_a, y_b, z_a, z_b, t, L, a;
};

static std::vector<Plastic_Wall> plastic_walls()
{
    std::vector<Plastic_Wall> walls;
    for (const DWQB_Line *l = dwqb.line_head; l; l = l->next)
        walls.push_back({l->node_a->y, l->node_b->y, l->node_a->z, l->node_b->z, l->mean_thick, l->length, l->area});
    return walls;
}

// Area above (coordinate > c) and below the axis c, with the coordinate picked by `axis`
// (0: y, 1: z); and the first moment of the areas about c when `moment` is given.
static void split_area(const std::vector<Plastic_Wall> &walls, int axis, double c, double *upper, double *lower,
                       double *moment)
{
    double up = 0, lo = 0, mom = 0;
    for (const Plastic_Wall &w : walls) {
        const double pA = axis == 0 ? w.y_a : w.z_a, pB = axis == 0 ? w.y_b : w.z_b;
        const double t = w.t, L = w.L, a = w.a;
        if (std::fabs(pA - c) < t / 2 && std::fabs(pB - c) < t / 2) {
            const double m = (pA + pB) / 2;
            const double au = L * (m + t / 2 - c), al = L * (c + t / 2 - m);
            up += au, lo += al;
            mom += au * std::fabs(au / L / 2) + al * std::fabs(al / L / 2);
            continue;
        }
        if ((pA - c) * (pB - c) >= 0) {
            const double m = (pA + pB) / 2;
            if (m >= c)
                up += a;
            else
                lo += a;
            mom += a * std::fabs(m - c);
            continue;
        }
        const double f = (c - pA) / (pB - pA);  // share of the line from A to the axis
        const double aA = a * f, aB = a - aA;
        if (pA > c)
            up += aA, lo += aB;
        else
            lo += aA, up += aB;
        mom += aA * std::fabs(pA - c) / 2 + aB * std::fabs(pB - c) / 2;
    }
    if (upper) *upper = up;
    if (lower) *lower = lo;
    if (moment) *moment = mom;
}

void _Calc_Plastic_Values(double A, double y_c, double z_c)
{
    double *v = V();
    if (!dwqb.line_head) {
        v[34] = v[35] = 0;
        return;
    }
    const std::vector<Plastic_Wall> walls = plastic_walls();
    for (int axis = 0; axis < 2; ++axis) {
        double lo = 0, hi = 0;
        bool first = true;
        for (const DWQB_Node *n = dwqb.node_head; n; n = n->next) {
            const double p = axis == 0 ? n->y : n->z;
            if (first)
                lo = hi = p, first = false;
            lo = std::fmin(lo, p), hi = std::fmax(hi, p);
        }
        double dlo = A, dhi = -A, c = axis == 0 ? y_c : z_c;
        for (int trial = 0; trial < 50; ++trial) {
            double up, low;
            split_area(walls, axis, c, &up, &low, nullptr);
            const double d = up - low;
            if (std::fabs(d) < 0.0001 * std::fabs(A))
                break;
            if (d > 0)
                lo = c, dlo = d;
            else
                hi = c, dhi = d;
            if (hi - lo < 0.001 || dlo == dhi)
                break;
            c = lo + (dlo / (2 * (dlo - dhi)) + 0.25) * (hi - lo);
        }
        double mom = 0;
        split_area(walls, axis, c, nullptr, nullptr, &mom);
        if (axis == 0)
            v[30] = c, v[35] = mom;
        else
            v[31] = c, v[34] = mom;
    }
}
