// The thin-walled analysis: centre-line section values, principal axes, shear flows of unit
// shear forces with the closed-cell correction, St. Venant torsion, shear-deformation
// coefficients, shear centre, warping and plastic values.

#include "sections/dwqb_cell_envelope.h"
#include "sections/dwqb_internal.h"
#include "support/memory.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

void _Thin_Area_Values()
{
    double A = 0, Sy = 0, Sz = 0, tmax = 0;
    double ylo = 0, yhi = 0, zlo = 0, zhi = 0;
    bool first = true;
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        const double yA = l->node_a->y, zA = l->node_a->z, yB = l->node_b->y, zB = l->node_b->z;
        const double dy = yB - yA, dz = zB - zA;
        l->length = std::sqrt(dy * dy + dz * dz);
        l->area = l->length * l->mean_thick;
        A += l->area;
        Sy += l->area * (yA + yB) / 2;
        Sz += l->area * (zA + zB) / 2;
        if (l->mean_thick > tmax)
            tmax = l->mean_thick;
        const double h = l->mean_thick / 2, L = l->length;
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
// nodes, y_c and z_c) widen from the centre lines to the walls' faces, at every line end by half the
// wall's thickness there along the line's normal, and where two walls meet at an angle to the corner
// of their outer faces (the heel of an angle). Over the centre-line nodes alone the modulus at the
// heel of an L 100 x 60 x 8 would be 20 % too large.
static void widen_to_outline(double &emin, double &emax, double &zmin, double &zmax)
{
    auto take = [&](double e, double z) {
        emin = std::fmin(emin, e), emax = std::fmax(emax, e);
        zmin = std::fmin(zmin, z), zmax = std::fmax(zmax, z);
    };
    struct End {
        double e, z, ue, uz, t;  // node, unit direction away from it, thickness there
    };
    auto end_of = [](const DWQB_Line *l, const DWQB_Node *n, End &out) {
        const DWQB_Node *o = l->node_a == n ? l->node_b : l->node_a;
        const double de = o->y_c - n->y_c, dz = o->z_c - n->z_c, L = std::hypot(de, dz);
        if (!(L > 0))
            return false;
        out = {n->y_c, n->z_c, de / L, dz / L, l->node_a == n ? l->thick_a : l->thick_b};
        return true;
    };
    for (const DWQB_Line *l = dwqb.line_head; l; l = l->next)
        for (const DWQB_Node *n : {l->node_a, l->node_b}) {
            End w;
            if (!end_of(l, n, w))
                continue;
            take(w.e - w.uz * w.t / 2, w.z + w.ue * w.t / 2);
            take(w.e + w.uz * w.t / 2, w.z - w.ue * w.t / 2);
        }
    for (const DWQB_Node *n = dwqb.node_head; n; n = n->next) {
        End w[2];
        int count = 0;
        for (const DWQB_Line *l : _Lines_At_Node(n)) {
            if (count > 2)
                break;
            if (l->node_a == n || l->node_b == n) {
                if (count < 2 && !end_of(l, n, w[count]))
                    count = 3;
                ++count;
            }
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
    for (const DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        const double a = l->area;
        double yA = l->node_a->y, zA = l->node_a->z, yB = l->node_b->y, zB = l->node_b->z;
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
            for (const DWQB_Line *l = dwqb.line_head; l; l = l->next) {
                double p, q, r;
                const double yA = l->node_a->y, zA = l->node_a->z, yB = l->node_b->y, zB = l->node_b->z;
                _Line_Element_Moments(&p, &q, &r, yA, yB, zA, zB, l->mean_thick);
                s0[0] += p, s0[1] += q, s0[2] += r;
                _Line_Element_Moments(&p, &q, &r, yA - yc, yB - yc, zA - zc, zB - zc, l->mean_thick);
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
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next) {
        const double y = n->y - yc, z = n->z - zc;
        n->y_c = ca * y + sa * z;
        n->z_c = -sa * y + ca * z;
        if (first) {
            emin = emax = n->y_c;
            zmin = zmax = n->z_c;
            first = false;
        }
        emin = std::fmin(emin, n->y_c), emax = std::fmax(emax, n->y_c);
        zmin = std::fmin(zmin, n->z_c), zmax = std::fmax(zmax, n->z_c);
    }
    widen_to_outline(emin, emax, zmin, zmax);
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
    for (const DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        const double a = l->area, eA = l->node_a->y_c, eB = l->node_b->y_c, zA = l->node_a->z_c,
                     zB = l->node_b->z_c;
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

// One walk over all lines in the order of the thin-walled analysis: free ends first, each cell
// cut once. visit(line, N, F, start_value_node) receives the line, its start and far node.
// The next node of the walk, as _Next_Walk_Node finds it (the first node in the model's order whose
// mark is 1; else the first tree entry with a cell left to cut, whose closing line is returned),
// from a set of the nodes of mark 1 and a cursor over the tree, kept up to date as the walk counts
// the marks down, instead of a scan of all nodes and entries for every step.
class Walk_Nodes {
  public:
    Walk_Nodes()
    {
        int i = 0;
        for (DWQB_Node *n = dwqb.node_head; n; n = n->next, ++i) {
            n->order = i;
            nodes_.push_back(n);
        }
        in_free_.assign(nodes_.size(), 0);
        for (const DWQB_Node *n : nodes_)
            if (n->mark == 1)
                insert(n->order);
    }
    DWQB_Node *next(DWQB_Line **line)
    {
        // the first node in the model's order whose mark is 1: entries left behind by a node that
        // left the set are dropped on the way
        while (!free_.empty() && !in_free_[static_cast<size_t>(free_.top())])
            free_.pop();
        if (!free_.empty()) {
            if (line)
                *line = nullptr;
            return nodes_[static_cast<size_t>(free_.top())];
        }
        for (; cursor_ < dwqb.tree.size(); ++cursor_) {
            DWQB_Tree_Entry &e = dwqb.tree[cursor_];
            if (!e.node) {
                cursor_ = dwqb.tree.size();
                break;
            }
            if (DWQB_Node *n = _Cut_Next_Cell(e, line))
                return n;
        }
        return nullptr;
    }
    // a node's mark has changed
    void update(const DWQB_Node *n)
    {
        const int i = n->order;
        if (n->mark == 1)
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
    std::vector<DWQB_Node *> nodes_;  // in the model's order, each at its order
    // the positions of the nodes of mark 1 (in_free_), smallest on top; an entry whose node has
    // left the set stays until it comes to the top
    std::priority_queue<int, std::vector<int>, std::greater<int>> free_;
    std::vector<char> in_free_;
    size_t cursor_ = 0;
};

// One walk over all lines in the order of the thin-walled analysis: free ends first, each cell
// cut once. visit(line, N, F, start_value_node) receives the line, its start and far node.
template <class Visit> static void tree_walk(Visit visit)
{
    for (DWQB_Tree_Entry &e : dwqb.tree)
        e.links_left = static_cast<int>(e.links.size());
    int i = 0;
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next, ++i) {
        l->visit = 0;
        l->order = i;
    }
    Walk_Nodes walk;
    DWQB_Line *cut = nullptr;
    while (DWQB_Node *N = walk.next(&cut)) {
        // the first line left at N, from the cut line on in the model's order
        const int from = cut ? cut->order : 0;
        DWQB_Line *l = nullptr;
        for (DWQB_Line *m : _Lines_At_Node(N))
            if (m->order >= from && m->visit == 0) {
                l = m;
                break;
            }
        if (!l) {
            // nothing left at this node: never wait for it again
            if (N->mark == 1) {
                N->mark = 0;
                walk.update(N);
            }
            continue;
        }
        const bool forward = l->node_a == N;
        l->visit = forward ? 1 : -1;
        DWQB_Node *F = forward ? l->node_b : l->node_a;
        const bool last = N->mark == 1;
        N->mark--;
        F->mark--;
        walk.update(N);
        walk.update(F);
        visit(l, N, F, forward, last);
    }
}

static void walk_static_moments()
{
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next) {
        n->mark = n->use_count;
        n->y_c = n->y - dwqb.pole_y;
        n->z_c = n->z - dwqb.pole_z;
        n->flow_1 = n->flow_2 = 0;
    }
    tree_walk([](DWQB_Line *l, DWQB_Node *N, DWQB_Node *F, bool forward, bool last) {
        const double sz = last ? N->flow_1 : 0, sy = last ? N->flow_2 : 0;
        const double a = l->area;
        double qz = 0, qy = 0;
        for (int i = 0; i <= 10; ++i) {
            const double f = i / 10.0;
            qz = sz + a * f * (N->z_c + (F->z_c - N->z_c) * f / 2);
            qy = sy + a * f * (N->y_c + (F->y_c - N->y_c) * f / 2);
            const int k = forward ? i : 10 - i;
            const double sg = forward ? 1.0 : -1.0;
            l->work[DWQB_STAT_Z + k] = sg * qz;
            l->work[DWQB_STAT_Y + k] = sg * qy;
        }
        F->flow_1 += qz;
        F->flow_2 += qy;
    });
}

// The couplings of the cells, the flexibility l / t of the walls that two cells share (signed by
// whether the two run round them alike), found through the cells of each wall instead of through
// every pair of cells: each term (cell i, cell j > i, term) in the order in which it is added.
struct Cell_Coupling {
    int i, j;
    double term;
};

// The lists of all lines held in one block, each line's list a run of it at the line's place in the
// model's order (which it numbers when made): a vector of its own for each of a hundred thousand
// walls, taken anew at every analysis, cost more than the analysis' sums. Made from a sequence of
// (line, value) pairs that each(add) hands to add, in the order of the lists; each is called twice
// (once to count, once to fill) and must hand the same pairs both times.
template <class V> class Line_Lists {
  public:
    template <class Each> explicit Line_Lists(Each each)
    {
        size_t lines = 0;
        for (DWQB_Line *l = dwqb.line_head; l; l = l->next, ++lines)
            l->order = static_cast<int32_t>(lines);
        first_.assign(lines + 1, 0);
        each([this](const DWQB_Line *l, const V &) { ++first_[static_cast<size_t>(l->order) + 1]; });
        for (size_t i = 0; i < lines; ++i)
            first_[i + 1] += first_[i];
        values_.resize(first_[lines]);
        std::vector<size_t> fill(first_.begin(), first_.end() - 1);
        each([&](const DWQB_Line *l, const V &v) { values_[fill[static_cast<size_t>(l->order)]++] = v; });
    }
    // the line's list, from its first value to the one past its last (equal where it is empty)
    std::pair<const V *, const V *> of(const DWQB_Line *l) const
    {
        const size_t i = static_cast<size_t>(l->order);
        return {values_.data() + first_[i], values_.data() + first_[i + 1]};
    }

  private:
    std::vector<size_t> first_;
    std::vector<V> values_;
};

// Per wall, each cell it bounds (rising) with the direction of the cell's first entry there.
using Cell_Of_Line = std::pair<int, const DWQB_Node *>;
using Cells_Of_Lines = Line_Lists<Cell_Of_Line>;

static Cells_Of_Lines find_cells_of_lines(int n)
{
    return Cells_Of_Lines([n](auto add) {
        std::vector<int> last_cell;  // per line the last cell handed for it
        for (const DWQB_Line *l = dwqb.line_head; l; l = l->next)
            last_cell.push_back(-1);
        for (int j = 0; j < n; ++j)
            for (const DWQB_Cell_Entry *o = dwqb.cells[j]; o; o = o->next) {
                if (!o->line)
                    continue;
                int &last = last_cell[static_cast<size_t>(o->line->order)];
                if (last != j)
                    add(o->line, Cell_Of_Line(j, o->from));
                last = j;
            }
    });
}

// The cells after cell i on the entry's wall.
static std::pair<const Cell_Of_Line *, const Cell_Of_Line *> later_cells(const Cells_Of_Lines &cells_of,
                                                                         const DWQB_Cell_Entry *e, int i)
{
    const auto cells = cells_of.of(e->line);
    const auto first = std::upper_bound(cells.first, cells.second, i,
                                        [](int c, const Cell_Of_Line &jc) { return c < jc.first; });
    return {first, cells.second};
}

// The number of coupling terms, counted up to the bound only.
static size_t count_cell_couplings(int n, const Cells_Of_Lines &cells_of)
{
    size_t count = 0;
    for (int i = 0; i < n && count <= kDwqbMaxCellCouplings; ++i)
        for (const DWQB_Cell_Entry *e = dwqb.cells[i]; e; e = e->next)
            if (e->line) {
                const auto later = later_cells(cells_of, e, i);
                count += static_cast<size_t>(later.second - later.first);
            }
    return count;
}

// The couplings of the n cells; false (and none) where they or the matrix they fill would pass
// their bounds.
static bool cell_couplings(int n, std::vector<Cell_Coupling> &terms)
{
    terms.clear();
    const Cells_Of_Lines cells_of = find_cells_of_lines(n);
    if (count_cell_couplings(n, cells_of) > kDwqbMaxCellCouplings)
        return false;
    for (int i = 0; i < n; ++i)
        for (const DWQB_Cell_Entry *e = dwqb.cells[i]; e; e = e->next) {
            if (!e->line)
                continue;
            const auto later = later_cells(cells_of, e, i);
            for (auto jc = later.first; jc != later.second; ++jc) {
                const double s = jc->second == e->from ? 1.0 : -1.0;
                terms.push_back({i, jc->first, s * e->line->length / e->line->mean_thick});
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
    walk_static_moments();
    double iy = dwqb.i_y, iz = dwqb.i_z, iyz = dwqb.i_yz, inv = 0;
    _Inverse_Moment_Tensor(&iy, &iz, &iyz, &inv);
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        for (int i = 0; i <= 10; ++i) {
            const double sz = l->work[DWQB_STAT_Z + i], sy = l->work[DWQB_STAT_Y + i];
            l->work[DWQB_FLOW_VZ + i] = (iz * sz - iyz * sy) * inv;
            l->work[DWQB_FLOW_VY + i] = (iy * sy - iyz * sz) * inv;
        }
    }
    double it = 0;
    for (const DWQB_Line *l = dwqb.line_head; l; l = l->next)
        it += _Thin_Wall_Torsion_Share(l, dwqb.thick_walls);

    const int n = dwqb.n_cells;
    try {
        dwqb.cell_flow.assign(static_cast<size_t>(n > 0 ? n : 0), 0.0);
    } catch (const std::bad_alloc &) {
        dwqb.cell_memory_failed = true;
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
        std::vector<double> fz(11), fy(11);
        for (int i = 0; i < n; ++i) {
            double s;
            _Start_Cell_Iteration(i, -1);
            while (DWQB_Line *l = _Next_Cell_Line(&s)) {
                const double t = l->mean_thick;
                cell_envelope.at(i, i) += l->length / t;
                for (int k = 0; k <= 10; ++k) {
                    fz[k] = l->work[DWQB_FLOW_VZ + k] / t;
                    fy[k] = l->work[DWQB_FLOW_VY + k] / t;
                }
                bz[i] += s * _Simpson11(fz.data(), l->length);
                by[i] += s * _Simpson11(fy.data(), l->length);
                bt[i] += s * (l->node_a->y * l->node_b->z - l->node_b->y * l->node_a->z);
            }
            bt0[i] = bt[i];
        }
        add_cell_couplings(couplings);
        double *b[3] = {bz, by, bt};
        _Solve_Cells(cell_envelope, b, 3, n);
        for (int i = 0; i < n; ++i) {
            dwqb.cell_flow[i] = bt[i];
            double s;
            _Start_Cell_Iteration(i, -1);
            while (DWQB_Line *l = _Next_Cell_Line(&s)) {
                for (int k = 0; k <= 10; ++k) {
                    l->work[DWQB_FLOW_VZ + k] -= s * bz[i];
                    l->work[DWQB_FLOW_VY + k] -= s * by[i];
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
        for (const DWQB_Line *l = dwqb.line_head; l; l = l->next) {
            const double t = l->mean_thick;
            for (int k = 0; k <= 10; ++k)
                sq[k] = l->work[DWQB_FLOW_VY + k] * l->work[DWQB_FLOW_VY + k];
            ky += _Simpson11(sq, l->length) / t;
            for (int k = 0; k <= 10; ++k)
                sq[k] = l->work[DWQB_FLOW_VZ + k] * l->work[DWQB_FLOW_VZ + k];
            kz += _Simpson11(sq, l->length) / t;
        }
        v[32] = A * ky;
        v[33] = A * kz;
    }

    // extreme flows
    bool first = true;
    for (const DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        const double t = l->mean_thick > 0 ? l->mean_thick : 1.0;
        for (int k = 0; k < 22; ++k) {
            const double q = k < 11 ? l->work[DWQB_FLOW_VZ + k] : l->work[DWQB_FLOW_VY + k - 11];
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
    for (const DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        if (l->length <= 0)
            continue;
        const double yA = l->node_a->y, zA = l->node_a->z, yB = l->node_b->y, zB = l->node_b->z;
        const double r = ((yB - yA) * (zc - zA) - (zB - zA) * (yc - yA)) / l->length;
        Mz += r * _Simpson11(l->work + DWQB_FLOW_VZ, l->length);
        My += r * _Simpson11(l->work + DWQB_FLOW_VY, l->length);
    }
    double yM = yc - Mz, zM = zc + My;
    v[22] = std::fabs(yM) < 1e-10 ? 0 : yM;
    v[23] = std::fabs(zM) < 1e-10 ? 0 : zM;
}

// ---- warping ---------------------------------------------------------------------------------

void _Calc_Warping()
{
    double *v = V();
    const double yc = dwqb.pole_y, zc = dwqb.pole_z, IT = v[8];
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next)
        n->mark = 0, n->flow_2 = 0;
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next)
        l->visit = 0, l->torsion_flow = 0;
    if (!dwqb.line_head) {
        v[25] = v[26] = v[27] = v[28] = v[29] = 0;
        dwqb.warping_constant = 0;
        return;
    }
    dwqb.node_head->mark = 1;
    // every entry of each line in the cells, in the order of the cells and their entries
    using Entry_Of_Line = std::pair<int, const DWQB_Cell_Entry *>;
    const Line_Lists<Entry_Of_Line> entries_of([](auto add) {
        for (int j = 0; j < dwqb.n_cells; ++j)
            for (const DWQB_Cell_Entry *e = dwqb.cells[j]; e; e = e->next)
                if (e->line)
                    add(e->line, Entry_Of_Line(j, e));
    });
    for (bool changed = true; changed;) {
        changed = false;
        for (DWQB_Node *N = dwqb.node_head; N; N = N->next) {
            if (N->mark != 1)
                continue;
            for (DWQB_Line *l : _Lines_At_Node(N)) {
                if (l->visit || (l->node_a != N && l->node_b != N))
                    continue;
                DWQB_Node *F = l->node_a == N ? l->node_b : l->node_a;
                const double wN = N->flow_2;
                double wF = wN + (zc - N->z) * (F->y - N->y) - (yc - N->y) * (F->z - N->z);
                const auto entries = entries_of.of(l);
                for (auto je = entries.first; je != entries.second; ++je) {
                    const int j = je->first;
                    const DWQB_Cell_Entry *e = je->second;
                    const double g = (e->from == l->node_a ? 1.0 : -1.0) * dwqb.cell_flow[j];
                    const double d = l->mean_thick > 0 ? l->length * g / l->mean_thick : 0.0;
                    wF += (N == l->node_a) ? -d : d;
                    if (IT != 0)
                        l->torsion_flow += g / IT;
                }
                if (N == l->node_a)
                    l->omega_a = wN, l->omega_b = wF;
                else
                    l->omega_b = wN, l->omega_a = wF;
                if (F->mark == 0) {
                    F->flow_2 = wF;
                    F->mark = 1;
                }
                l->visit = 1;
                changed = true;
            }
            N->mark = 2;
        }
    }
    // The warping values run over all walls a few times, each run taking what the one before it
    // left: every sum that can be taken on one run is taken there, in the walls' order as ever, so
    // that a large model's wall records come from memory as few times as they can.
    const double A = dwqb.area;
    auto mean_of = [A](double s) { return A != 0 ? s / A : 0; };
    // the ordinates less their mean m, and their extremes
    auto subtract = [&v](DWQB_Line *l, double m, bool first) {
        l->omega_a -= m, l->omega_b -= m;
        if (first)
            v[36] = std::fmin(l->omega_a, l->omega_b), v[37] = std::fmax(l->omega_a, l->omega_b);
        v[36] = std::fmin(v[36], std::fmin(l->omega_a, l->omega_b));
        v[37] = std::fmax(v[37], std::fmax(l->omega_a, l->omega_b));
    };
    double s = 0;
    for (const DWQB_Line *l = dwqb.line_head; l; l = l->next)
        s += l->area * (l->omega_a + l->omega_b) / 2;
    double m = mean_of(s);
    double Iwz = 0, Iwy = 0, Iww = 0;
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        const bool first = l == dwqb.line_head;
        subtract(l, m, first);
        if (first)
            v[38] = v[39] = l->torsion_flow;
        v[38] = std::fmin(v[38], l->torsion_flow), v[39] = std::fmax(v[39], l->torsion_flow);
        const double a = l->area, yA = l->node_a->y - yc, yB = l->node_b->y - yc, zA = l->node_a->z - zc,
                     zB = l->node_b->z - zc, wA = l->omega_a, wB = l->omega_b;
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
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        l->omega_a += (l->node_a->y - yc) * (zM - zc) - (l->node_a->z - zc) * (yM - yc);
        l->omega_b += (l->node_b->y - yc) * (zM - zc) - (l->node_b->z - zc) * (yM - yc);
        s += l->area * (l->omega_a + l->omega_b) / 2;
    }
    m = mean_of(s);
    double R = 0;
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        subtract(l, m, l == dwqb.line_head);
        const double yA = l->node_a->y - yc, yB = l->node_b->y - yc, zA = l->node_a->z - zc, zB = l->node_b->z - zc;
        R += l->area * (2 * ((yA * yA + zA * zA) * l->omega_a + (yB * yB + zB * zB) * l->omega_b) +
                        ((yA + yB) * (yA + yB) + (zA + zB) * (zA + zB)) * (l->omega_a + l->omega_b));
    }
    if ((dwqb.options & DWQB_OPT_GIVEN_IW) && dwqb.given[29] > 0 && std::fabs(Iw) > 0.001) {
        const double c = std::sqrt(std::fabs(dwqb.given[29] / Iw));
        for (DWQB_Line *l = dwqb.line_head; l; l = l->next)
            l->omega_a *= c, l->omega_b *= c;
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
}

void _Warping_Shear_Flow()
{
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next)
        n->flow_3 = 0, n->mark = n->use_count;
    tree_walk([](DWQB_Line *l, DWQB_Node *N, DWQB_Node *F, bool forward, bool last) {
        const double u = last ? N->flow_3 : 0;
        const double wN = forward ? l->omega_a : l->omega_b, wF = forward ? l->omega_b : l->omega_a;
        double S = 0;
        for (int i = 0; i <= 10; ++i) {
            const double f = i / 10.0;
            S = u + (wN + (wF - wN) * f / 2) * (l->area * f);
            if (forward)
                l->work[DWQB_STAT_W + i] = S;
            else
                l->work[DWQB_STAT_W + 10 - i] = -S;
        }
        F->flow_3 += S;
    });
    const double Iw = dwqb.warping_constant;
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next)
        for (int i = 0; i <= 10; ++i)
            l->work[DWQB_FLOW_W + i] = Iw != 0 ? l->work[DWQB_STAT_W + i] / Iw : 0;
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
            double s;
            _Start_Cell_Iteration(i, -1);
            while (DWQB_Line *l = _Next_Cell_Line(&s)) {
                cell_envelope.at(i, i) += l->length / l->mean_thick;
                for (int k = 0; k <= 10; ++k)
                    f[k] = l->work[DWQB_FLOW_W + k] / l->mean_thick;
                b[i] += s * _Simpson11(f, l->length);
            }
        }
        add_cell_couplings(couplings);
        double *bb[1] = {b};
        _Solve_Cells(cell_envelope, bb, 1, n);
        for (int i = 0; i < n; ++i) {
            double s;
            _Start_Cell_Iteration(i, -1);
            while (DWQB_Line *l = _Next_Cell_Line(&s))
                for (int k = 0; k <= 10; ++k)
                    l->work[DWQB_FLOW_W + k] -= s * b[i];
        }
    }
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
