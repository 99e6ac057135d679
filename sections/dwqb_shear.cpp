// Shear flows, shear centre and warping of the extended analysis, along the true centre lines of
// the walls (straight and circular): the static moments and the flows for unit shear forces as
// six-point functions per line, the closed-cell corrections through the cells buffer, the warping
// ordinate with its integrals normalised per part, the combination of several parts, the shear
// constants, the secondary (warping) shear flow and the force resultants by Gauss integration.

#include "sections/dwqb_internal.h"
#include "support/memory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

DWQB_Cells_Buffer dwqb_cells_buffer;

namespace {

// five-point Gauss-Legendre on [-1, 1] with weights summing to 1
const double GX[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683, 0.906179845938664};
const double GW[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                      0.1184634425280945};
// the same rule with weights summing to 2 (the integral of ds / t from node A)
const double G5X[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831, 0.9061798459386640};
const double G5W[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                       0.2369268850561891};
const double DEV_S[4] = {-0.6, -0.2, 0.2, 0.6};

int sub_intervals(const DWQB_Line *l)
{
    int n = l->geometry.segments;
    return n < 1 ? 1 : (n > 4 ? 4 : n);
}

struct Pt {
    double y, z, ty, tz, t;
};

Pt line_point(const DWQB_Line *l, double s)
{
    Pt p;
    const DWQB_Line_Geometry &g = l->geometry;
    _Line_Center_Point(&g, &p.y, &p.z, s);
    double dy, dz;
    _Line_Offset_Derivative(s, 0, &g, &dy, &dz);
    const double sp = std::hypot(dy, dz);
    p.ty = sp > 0 ? dy / sp : 0;
    p.tz = sp > 0 ? dz / sp : 0;
    p.t = 2 * (g.half_thick_mean + s * g.half_thick_slope);
    return p;
}

// integral of f dx (x the arc length) over the parameters [a, b] on n sub-intervals; f(s, weight)
template <class F> void gauss_x(const DWQB_Line *l, double a, double b, int n, F f)
{
    const double h = (b - a) / n, L = l->geometry.length;
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < 5; ++k)
            f(a + (j + 0.5 + GX[k] / 2) * h, GW[k] * h * L / 2);
}

void shift_warp_sums(double ws[7], const double li[10], double g)
{
    ws[3] += g * (li[0] * g - 2 * ws[0]);
    ws[0] -= li[0] * g;
    ws[1] -= g * li[1];
    ws[2] -= g * li[2];
    ws[4] -= g * li[3];
    ws[5] -= g * li[4];
    ws[6] -= g * li[5];
}

// The bytes of the cells buffer's block for a capacity of n cells: the entries and three
// right-hand sides (the matrix is held apart, in its envelope).
size_t cells_block_bytes(int n)
{
    return (sizeof(DWQB_Cells_Entry) + 3 * sizeof(double)) * static_cast<size_t>(n);
}

// The entries and the right-hand sides in the block, each for the buffer's capacity.
void set_cells_layout()
{
    DWQB_Cells_Buffer &B = dwqb_cells_buffer;
    B.entries = static_cast<DWQB_Cells_Entry *>(B.block);
    B.b1 = reinterpret_cast<double *>(B.entries + B.capacity);
    B.b2 = B.b1 + B.capacity;
    B.b3 = B.b2 + B.capacity;
}

void report_cells_memory(int n)
{
    _Print_DWQB_Error("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n);
    dwqb.cell_memory_failed = true;  // without its cells the torsion and shear values are wrong
}

// Counts every change of the cells buffer's entries, so that the index of its cells by their
// starting line knows when to build itself again.
unsigned long cells_generation = 0;

// index of the cell that one side of a line bounds, or -1: the first entry of the buffer with the
// side's owner and walk flags, from an index of the entries by their line (a scan of all entries
// for every line would cost the square of the cells)
int side_cell_index(const DWQB_Line *l, bool left)
{
    const int f = left ? l->left_flags : l->right_flags;
    const DWQB_Line *o = left ? l->left_owner : l->right_owner;
    if (!(f & 0x10000) || !o)
        return -1;
    static std::unordered_map<const DWQB_Line *, std::array<int, 4>> first_entry;
    static unsigned long indexed = ~0ul;
    const DWQB_Cells_Buffer &B = dwqb_cells_buffer;
    if (indexed != cells_generation) {
        first_entry.clear();
        for (int i = 0; i < B.count; ++i) {
            auto it = first_entry.emplace(B.entries[i].line, std::array<int, 4>{-1, -1, -1, -1}).first;
            int &slot = it->second[(B.entries[i].flags & 0x30) >> 4];
            if (slot < 0)
                slot = i;
        }
        indexed = cells_generation;
    }
    const auto it = first_entry.find(o);
    return it != first_entry.end() ? it->second[(f & 0x30) >> 4] : -1;
}

// +1 when the cell on that side (0 right, 1 left) circulates with the line's direction, else -1
double cell_side_sign(const DWQB_Line *l, int side)
{
    return ((side == 0 ? l->right_flags : l->left_flags) & 0x2) ? 1.0 : -1.0;
}

// The line's flexibility on the diagonal of each cell beside it (J right, I left; -1 none) and,
// when it separates two cells, on their coupling, negative where the two circulate alike. The
// envelope of the cells was made for the couplings of the part's walls; a coupling it does not
// hold widens it, and where that fails the analysis fails as without memory for its cells.
void add_cell_flexibility(DWQB_Cells_Buffer &B, const DWQB_Line *l, double flex, int J, int I)
{
    bool held = true;
    for (int c : {J, I})
        if (c >= 0)
            held = B.m.add(c, c, flex) && held;
    if (J >= 0 && I >= 0) {
        const double w = ((l->right_flags ^ l->left_flags) & 0x2) ? -1.0 : 1.0;
        held = B.m.add(J, I, w * flex) && held;
        held = B.m.add(I, J, w * flex) && held;
    }
    if (!held)
        report_cells_memory(B.count);
}

// Collects the part's cells into the cells buffer; the number of cells, or -1 when the buffer
// could not hold them.
int note_cell(DWQB_Line *owner, int flags, void *found)
{
    static_cast<std::vector<DWQB_Cells_Entry> *>(found)->push_back({owner, flags});
    return 1;
}

// Grows the cells buffer to hold n cells at once: false, with the buffer's message, where it
// could not be had.
bool hold_cells(int n)
{
    DWQB_Cells_Buffer &B = dwqb_cells_buffer;
    if (n <= B.capacity)
        return true;
    void *grown = Mem_Realloc(__FILE__, __LINE__, "null", B.block, cells_block_bytes(n));
    if (!grown) {
        report_cells_memory(n);
        return false;
    }
    B.block = grown;
    B.capacity = n;
    set_cells_layout();
    return true;
}

// The pairs of cells that the part's walls couple (a wall between two cells), by their index in
// the buffer.
std::vector<std::pair<int, int>> cell_couplings(const DWQB_Part *part)
{
    std::vector<std::pair<int, int>> couplings;
    for (const DWQB_Part *c : part->children) {
        if (!c || !c->line || c->line->element != c)
            continue;
        const int J = side_cell_index(c->line, false), I = side_cell_index(c->line, true);
        if (J >= 0 && I >= 0 && J != I)
            couplings.emplace_back(J, I);
    }
    return couplings;
}

// The part's cells are found first and the buffer is then grown once to hold them all. The cells
// are numbered so that the envelope of their couplings stays narrow (their own order where it
// is), and the matrix is made in that envelope: zeroed, it holds what the walls will add.
int collect_cells(DWQB_Part *part)
{
    DWQB_Cells_Buffer &B = dwqb_cells_buffer;
    B.count = 0;
    ++cells_generation;
    std::vector<DWQB_Cells_Entry> found;
    DWQB_Cell_Visitor v = {};
    v.on_cell_end = note_cell;
    v.cell_user = &found;
    if (!_Visit_Part_Cells(part, &v))
        return -1;
    const int n = static_cast<int>(found.size());
    if (n > 0) {
        if (!hold_cells(n))
            return -1;
        B.count = n;
        std::copy(found.begin(), found.end(), B.entries);
        ++cells_generation;
        std::vector<std::pair<int, int>> couplings = cell_couplings(part);
        const std::vector<int> pos = _Narrow_Cell_Order(n, couplings);
        if (!pos.empty()) {
            for (int i = 0; i < n; ++i)
                B.entries[pos[i]] = found[i];
            ++cells_generation;
            for (auto &c : couplings)
                c = {pos[c.first], pos[c.second]};
        }
        std::fill(B.b1, B.b1 + n, 0.0);
        std::fill(B.b2, B.b2 + n, 0.0);
        std::fill(B.b3, B.b3 + n, 0.0);
        if (!B.m.make(n, couplings)) {
            report_cells_memory(n);
            B.count = 0;
            return -1;
        }
    }
    return n;
}

void reset_node_work()
{
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next) {
        n->mark = n->use_count;
        n->flags = 0;
        n->flow_1 = 0;
        n->node_res[0] = n->node_res[1] = n->node_res[2] = 0;
    }
}

// Carries the totals of a line along its shear line: the end values of the line (in its own
// direction) from the value reached at the node where the walk enters it, and the value at the
// node where it leaves.
void carry(const DWQB_Shear_Entry *e, int slot, double total, double *va, double *vb)
{
    DWQB_Line *l = e->line;
    DWQB_Node *A = l->node_a, *B = l->node_b;
    if (e->flags & 0x2) {
        const double v = (e->flags & 0x10000) ? 0.0 : B->node_res[slot];
        *va = -(total + v), *vb = -v;
        A->node_res[slot] += total + v;
    } else {
        const double v = (e->flags & 0x10000) ? 0.0 : A->node_res[slot];
        *va = v, *vb = v + total;
        B->node_res[slot] += v + total;
    }
    A->flags |= 0x1000;
    B->flags |= 0x1000;
}

// ---- state of one extended shear evaluation ----------------------------------------------------

struct Section_Tensor {
    double yc, zc;            // centroid of the outline integrals
    double iy, iz, iyz, inv_det;
    bool single_part;
};

struct Primary_User {
    Section_Tensor sec;
    double part_values[38];      // the part's values: centroid and principal axes of its centre lines
    double iy_p, iz_p, iyz_p;    // the part's moments about the section's centroid (outline integrals)
    double totals[11];
    int n_cells;
    double corners;  // I_t that rounded cell corners add
};

struct Warping_User {
    double y_m, z_m, i_omega;
    double range[2];
    int started;
    double totals[4];  // q_w r_M, q_w t_y, q_w t_z, q_w^2 / t
    double section_range[2];
    int section_started;
};

} // namespace

// ---- six-point functions ---------------------------------------------------------------------

double _Six_Point_Value(const double f[6], double s) { return _Interpolate_Line_Values(f + 2, f[0], f[1], s); }

// ---- cells buffer and walks over the result tree ------------------------------------------------

// One more cell in the buffer, after those it holds (their entries, right-hand sides and matrix
// kept), its right-hand sides and matrix row zero; 0 with the buffer's message when it could
// not grow.
int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line *owner, int flags, void *)
{
    DWQB_Cells_Buffer &B = dwqb_cells_buffer;
    const int c = B.count, n = c + 1;
    if (B.m.cells() != c && !B.m.make(c, {})) {
        report_cells_memory(n);
        return 0;
    }
    if (n > B.capacity) {
        const int cap = c + 11;
        // Through the tracked allocation like every block of the analysis (its failure
        // injection reaches this buffer too).
        void *grown = Mem_Realloc(__FILE__, __LINE__, "null", B.block, cells_block_bytes(cap));
        if (!grown) {
            report_cells_memory(n);
            return 0;
        }
        // the right-hand sides move up to their places for the new capacity, the last first
        double *old_b[3] = {nullptr, nullptr, nullptr};
        if (B.capacity > 0) {
            double *base = reinterpret_cast<double *>(static_cast<DWQB_Cells_Entry *>(grown) + B.capacity);
            for (int r = 0; r < 3; ++r)
                old_b[r] = base + r * B.capacity;
        }
        B.block = grown;
        const int old_capacity = B.capacity;
        B.capacity = cap;
        set_cells_layout();
        if (old_capacity > 0) {
            std::memmove(B.b3, old_b[2], sizeof(double) * c);
            std::memmove(B.b2, old_b[1], sizeof(double) * c);
            std::memmove(B.b1, old_b[0], sizeof(double) * c);
        }
    }
    if (!B.m.append_cell()) {
        report_cells_memory(n);
        return 0;
    }
    B.count = n;
    ++cells_generation;
    B.entries[n - 1] = {owner, flags};
    B.b1[c] = B.b2[c] = B.b3[c] = 0;
    return 1;
}

int _Walk_Part(DWQB_Part *g, const DWQB_Part_Visitor *v)
{
    if (!g || g->kind != 3 || !v)
        return 0;
    if (v->on_part_begin && !v->on_part_begin(g, v->part_user))
        return 0;
    // an element whose line has left the model (cleared since the analysis) is not visited
    if (v->on_element)
        for (DWQB_Part *c : g->children)
            if (c && (!c->line || c->line->element == c) && !v->on_element(c->line, c->kind, v->element_user))
                return 0;
    if (v->on_shear_entry)
        for (int i = 0; i < g->n_shear; ++i) {
            const size_t k = static_cast<size_t>(g->shear_first + i);
            if (k >= dwqb_shear_entries.size())
                break;
            const DWQB_Line *l = dwqb_shear_entries[k].line;
            if (!l || !l->element || l->element->line != l)
                continue;
            if (!v->on_shear_entry(&dwqb_shear_entries[k], v->entry_user))
                return 0;
        }
    if (v->on_part_end)
        return v->on_part_end(g, v->part_user) ? 1 : 0;
    return 1;
}

void _Visit_Section_Parts(const DWQB_Part_Visitor *v)
{
    DWQB_Part *root = dwqb_root;
    if (!v || !root || root->kind != 3)
        return;
    if (v->on_root_begin && !v->on_root_begin(root, v->root_user))
        return;
    if (v->on_part_begin || v->on_element || v->on_shear_entry || v->on_part_end) {
        for (DWQB_Part *p : root->children) {
            if (!p || p->kind != 3)
                return;
            // 0 only when a callback stopped the walk
            if (!_Walk_Part(p, v))
                return;
        }
    }
    if (v->on_root_end)
        v->on_root_end(root, v->root_user);
}

namespace {

int visit_cell(DWQB_Part *part, DWQB_Line *L, int f, const DWQB_Cell_Visitor *v)
{
    if (v->on_cell_begin && !v->on_cell_begin(L, f, v->cell_user))
        return 0;
    if (v->on_cell_side) {
        for (DWQB_Part *c : part->children) {
            if (!c || !c->line)
                continue;
            DWQB_Line *P = c->line;
            if (P->left_owner == L && (P->left_flags & 0x10000) && !v->on_cell_side(P, L, P->left_flags, v->side_user))
                return 0;
            if (P->right_owner == L && (P->right_flags & 0x10000) &&
                !v->on_cell_side(P, L, P->right_flags, v->side_user))
                return 0;
        }
    }
    return v->on_cell_end ? (v->on_cell_end(L, f, v->cell_user) ? 1 : 0) : 1;
}

} // namespace

int _Visit_Part_Cells(DWQB_Part *part, const DWQB_Cell_Visitor *v)
{
    if (!part || part->kind != 3 || !v)
        return 0;
    for (DWQB_Part *c : part->children) {
        if (!c || c->kind == 3 || !c->line)
            continue;
        DWQB_Line *L = c->line;
        const bool left_cell = L->left_owner == L && (L->left_flags & 0x10000);
        const bool right_cell = L->right_owner == L && (L->right_flags & 0x10000);
        if (left_cell) {
            if (!visit_cell(part, L, L->left_flags, v))
                return 0;
            if (right_cell && ((L->right_flags ^ L->left_flags) & 0x30) && !visit_cell(part, L, L->right_flags, v))
                return 0;
        } else if (right_cell) {
            if (!visit_cell(part, L, L->right_flags, v))
                return 0;
        }
    }
    return 1;
}

void _Line_Outline_Point(const DWQB_Line *l, double p, double b, double *y, double *z)
{
    double cy = 0, cz = 0, oy = 0, oz = 0;
    if (!l) {
        if (y)
            *y = 0;
        if (z)
            *z = 0;
        return;
    }
    const DWQB_Outline_Piece *o = l->outline;
    auto lerp = [p](double lo, double hi) { return lo + (p + 1) / 2 * (hi - lo); };
    auto used = [](const DWQB_Outline_Piece &q) { return (q.flags & DWQB_PIECE_SET) && !(q.flags & DWQB_PIECE_EMPTY); };
    auto local = [](const DWQB_Outline_Piece &q, double m) {
        if (q.s1 == q.s0)
            return 0.0;
        const double lo = std::fmin(q.s0, q.s1), hi = std::fmax(q.s0, q.s1);
        const double mc = std::fmax(lo, std::fmin(hi, m));
        return (2 * mc - (q.s0 + q.s1)) / (q.s1 - q.s0);
    };
    if (b <= 0) {
        _Line_Center_Point(&l->geometry, &cy, &cz, lerp(o[0].s0, o[4].s1));
        const double m = lerp(o[1].s0, o[3].s1);
        const DWQB_Outline_Piece *q = &o[3];
        for (int i = 1; i <= 2; ++i)
            if (used(o[i]) && o[i].s1 >= m) {
                q = &o[i];
                break;
            }
        DWQB_Line_Point(local(*q, m), q, &oy, &oz);
    } else {
        _Line_Center_Point(&l->geometry, &cy, &cz, lerp(o[9].s1, o[5].s0));
        const double m = lerp(o[8].s1, o[6].s0);
        const DWQB_Outline_Piece *q = &o[6];
        for (int i = 8; i >= 7; --i)
            if (used(o[i]) && o[i].s0 >= m) {
                q = &o[i];
                break;
            }
        // the local position follows the piece's own direction (s0 to s1) already; negating it
        // as well would mirror the point along the wall
        DWQB_Line_Point(local(*q, m), q, &oy, &oz);
    }
    const double f = std::fabs(b);
    if (y)
        *y = cy + f * (oy - cy);
    if (z)
        *z = cz + f * (oz - cz);
}

// ---- cell-system callbacks ------------------------------------------------------------------------

int _Add_Cell_Terms(DWQB_Line *l, int, void *)
{
    DWQB_Part *e = l ? l->element : nullptr;
    if (!e)
        return 1;
    const int J = side_cell_index(l, false), I = side_cell_index(l, true);
    if (J < 0 && I < 0)
        return 1;
    DWQB_Cells_Buffer &B = dwqb_cells_buffer;
    for (int side = 0; side < 2; ++side) {
        const int c = side == 0 ? J : I;
        if (c < 0)
            continue;
        const double s = cell_side_sign(l, side);
        B.b1[c] += s * e->el_open_vy;
        B.b2[c] += s * e->el_open_vz;
        B.b3[c] += s * (e->el_omega_a - e->el_omega_b);
    }
    add_cell_flexibility(B, l, e->el_flex, J, I);
    return 1;
}

int _Add_Cell_Flows(DWQB_Line *l, int, void *)
{
    DWQB_Part *e = l ? l->element : nullptr;
    if (!e)
        return 1;
    const int J = side_cell_index(l, false), I = side_cell_index(l, true);
    const DWQB_Cells_Buffer &B = dwqb_cells_buffer;
    for (int side = 0; side < 2; ++side) {
        const int c = side == 0 ? J : I;
        if (c < 0)
            continue;
        const double s = -cell_side_sign(l, side);
        e->flow_vy[0] += s * B.b1[c], e->flow_vy[1] += s * B.b1[c];
        e->flow_vz[0] += s * B.b2[c], e->flow_vz[1] += s * B.b2[c];
        e->el_torsion_flow += s * B.b3[c];
        e->cell_psi += s * B.b3[c];
        e->el_omega_b -= s * e->el_flex * B.b3[c];
    }
    return 1;
}

int _Add_Warping_Cell_Terms(DWQB_Line *l, int, void *)
{
    DWQB_Part *e = l ? l->element : nullptr;
    if (!e)
        return 1;
    const int J = side_cell_index(l, false), I = side_cell_index(l, true);
    if (J < 0 && I < 0)
        return 1;
    DWQB_Cells_Buffer &B = dwqb_cells_buffer;
    for (int side = 0; side < 2; ++side) {
        const int c = side == 0 ? J : I;
        if (c >= 0)
            B.b1[c] += cell_side_sign(l, side) * e->el_open_omega;
    }
    add_cell_flexibility(B, l, e->el_flex, J, I);
    return 1;
}

int _Add_Warping_Cell_Flows(DWQB_Line *l, int, void *)
{
    DWQB_Part *e = l ? l->element : nullptr;
    if (!e)
        return 1;
    const int J = side_cell_index(l, false), I = side_cell_index(l, true);
    const DWQB_Cells_Buffer &B = dwqb_cells_buffer;
    for (int side = 0; side < 2; ++side) {
        const int c = side == 0 ? J : I;
        if (c < 0)
            continue;
        const double s = -cell_side_sign(l, side);
        e->flow_omega[0] += s * B.b1[c], e->flow_omega[1] += s * B.b1[c];
    }
    return 1;
}

int _Scale_Torsion_Flow(DWQB_Shear_Entry *entry, void *factor)
{
    if (!entry || !entry->line || !entry->line->element || !factor)
        return 1;
    entry->line->element->el_torsion_flow *= *static_cast<const double *>(factor);
    return 1;
}

int _Collect_Line_Extremes(DWQB_Line *line, int, void *user)
{
    Extremes_Request *r = static_cast<Extremes_Request *>(user);
    if (!r || !line || r->n_samples < 1 || !r->minima || !r->maxima)
        return 1;
    const int n = r->n_samples;
    for (int j = 0; j < n; ++j) {
        const double d = n > 1 ? (2.0 * j - (n - 1)) / (n - 1) : 0.0;
        double v[5] = {};
        _Line_Shear_Values(line, r->axes_code, v, d, r->angle, r->as_stress);
        if (!r->started) {
            for (int k = 0; k < 5; ++k)
                r->minima[k] = r->maxima[k] = v[k];
            r->started = 1;
            continue;
        }
        for (int k = 0; k < 5; ++k) {
            if (v[k] < r->minima[k])
                r->minima[k] = v[k];
            else if (v[k] > r->maxima[k])
                r->maxima[k] = v[k];
        }
    }
    return 1;
}

int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1, double s2, void *user)
{
    Edge_Sums *e = static_cast<Edge_Sums *>(user);
    if (!e)
        return 1;
    const double D = y1 * z2 - y2 * z1;
    e->sums[0] += D / 2;
    e->sums[1] += D * (y1 + y2) / 6;
    e->sums[2] += D * (z1 + z2) / 6;
    if (e->started) {
        const double gap = std::fabs(y1 - e->y_last) + std::fabs(z1 - e->z_last);
        if (gap > 1e-6)
            _Print_DWQB_Error("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n    vor (%.2f: %.2f,%.2f) --> "
                              "(%.2f: %.2f,%.2f)\n",
                              e->line ? e->line->id : 0, e->v, gap, s1, y1, z1, s2, y2, z2);
    } else {
        e->started = 1;
    }
    e->y_last = y2, e->z_last = z2;
    return 1;
}

// ---- the part warping walk ------------------------------------------------------------------------

int _Calc_Part_Warping(DWQB_Part *part)
{
    if (!part || part->kind != 3)
        return 0;
    const int first = part->shear_first, n = part->n_shear;
    if (first < 0 || static_cast<size_t>(first + n) > dwqb_shear_entries.size())
        return 0;
    // only the part's own nodes are reset: a scan of all nodes for every part would cost the
    // square of the parts
    DWQB_Shear_Entry *E = dwqb_shear_entries.data() + first;
    for (int i = 0; i < n; ++i)
        if (const DWQB_Line *l = E[i].line)
            for (DWQB_Node *N : {l->node_a, l->node_b})
                if (N) {
                    N->flags &= ~0x2000;
                    N->omega = 0;
                }
    for (int i = 0; i < n; ++i)
        E[i].flags &= ~0x100000;
    for (int i = 0; i < n; ++i) {
        DWQB_Line *l = E[i].line;
        if (!l || !l->element || (!l->node_a && !l->node_b))
            continue;
        DWQB_Node *seed;
        if (E[i].flags & 0x10000)
            seed = (E[i].flags & 0x2) ? l->node_a : l->node_b;
        else
            seed = l->node_a ? l->node_a : l->node_b;
        if (!seed)
            seed = l->node_a;
        seed->flags |= 0x2000;
        seed->omega = seed == l->node_a ? l->element->el_omega_a : l->element->el_omega_b;
        break;
    }
    auto shift_to = [](DWQB_Part *e, bool at_a, double w) {
        const double d = w - (at_a ? e->el_omega_a : e->el_omega_b);
        e->el_omega_a += d;
        e->el_omega_b += d;
    };
    // The ordinates spread from the seed through the walls that join what is placed to what is not
    // (the tree of the shear lines), a cut wall taking its ordinate from the node its cut does not
    // part. Each node is visited once with the walls at it, so that a long branch walked towards
    // the node where it joins costs no pass over all walls per wall. Every value is that of the
    // wall's own path from the seed, in whatever order the walls are met.
    std::unordered_map<const DWQB_Node *, std::vector<int>> at_node;
    for (int i = 0; i < n; ++i) {
        const DWQB_Line *l = E[i].line;
        if (!l || !l->element || !l->node_a || !l->node_b)
            continue;
        at_node[l->node_a].push_back(i);
        if (l->node_b != l->node_a)
            at_node[l->node_b].push_back(i);
    }
    std::vector<DWQB_Node *> placed;
    for (const auto &entry : at_node)
        if (entry.first->flags & 0x2000)
            placed.push_back(const_cast<DWQB_Node *>(entry.first));
    int done = 0;
    for (size_t q = 0; q < placed.size(); ++q) {
        DWQB_Node *N = placed[q];
        for (int i : at_node[N]) {
            DWQB_Shear_Entry &en = E[i];
            if (en.flags & 0x100000)
                continue;
            DWQB_Line *l = en.line;
            DWQB_Node *A = l->node_a, *B = l->node_b;
            if (en.flags & 0x10000) {
                if (((en.flags & 0x2) ? A : B) == N) {
                    shift_to(l->element, N == A, N->omega);
                    en.flags |= 0x100000;
                    ++done;
                }
                continue;
            }
            DWQB_Node *F = N == A ? B : A;
            if (F->flags & 0x2000)
                continue;  // both ends placed: a ring without a cut, left unplaced
            shift_to(l->element, N == A, N->omega);
            F->omega = N == A ? l->element->el_omega_b : l->element->el_omega_a;
            F->flags |= 0x2000;
            en.flags |= 0x100000;
            ++done;
            placed.push_back(F);
        }
    }
    if (done == n)
        return n;
    _Print_DWQB_Error("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", done, n);
    return 0;
}

// ---- warping ordinate ----------------------------------------------------------------------------

double _Line_Warping_Ordinate(const DWQB_Line *l, double s)
{
    if (!l || !l->element)
        return 0;
    const DWQB_Part *e = l->element;
    const DWQB_Line_Geometry &g = l->geometry;
    const double b = (s + 1) / 2;
    // swept about the pole, a point of the section: about a far origin the ordinates would grow
    // with the distance and their integrals lose their digits
    const double py = dwqb.omega_pole_y, pz = dwqb.omega_pole_z;
    double swept;
    if (g.segments <= 0 || g.radius == 0) {
        swept = ((g.yA - py) * (g.zB - g.zA) - (g.zA - pz) * (g.yB - g.yA)) * b;
    } else {
        double y, z;
        _Line_Center_Point(&g, &y, &z, s);
        swept = (g.cy - py) * (z - g.zA) - (g.cz - pz) * (y - g.yA) - (s + 1) * g.half_angle * g.radius * g.radius;
    }
    double w = e->el_omega_a + swept;
    if (e->cell_psi != 0 && b > 0) {
        double sum = 0;
        for (int i = 0; i < 5; ++i) {
            const double si = -1 + b * (1 + G5X[i]);
            const double ht = g.half_thick_mean + si * g.half_thick_slope;
            if (ht != 0)
                sum += (G5W[i] / 4) / ht;
        }
        w -= e->cell_psi * b * g.length * sum;
    }
    return w;
}

double _Line_Ordinate_About(const DWQB_Line *l, double s, double py, double pz)
{
    if (!l || !l->element)
        return 0;
    const DWQB_Part *e = l->element;
    double y, z;
    _Line_Center_Point(&l->geometry, &y, &z, s);
    return _Line_Warping_Ordinate(l, s) + (pz - dwqb.omega_pole_z) * (y - e->pole_y) -
           (py - dwqb.omega_pole_y) * (z - e->pole_z);
}

// ---- values of the flows at a point ------------------------------------------------------------------

void _Primary_Flow_Values(double *out, int k, const DWQB_Line *l, double s)
{
    const DWQB_Part *e = l->element;
    const Pt p = line_point(l, s);
    const double L = l->geometry.length, it = p.t != 0 ? 1 / p.t : 0;
    const double qy = _Six_Point_Value(e->flow_vy, s), qz = _Six_Point_Value(e->flow_vz, s);
    const double v[11] = {qy * L * it,      qz * L * it,       L * it,
                          qy * L * p.ty,    qz * L * p.ty,     qy * L * p.tz,
                          qz * L * p.tz,    (p.y * p.tz - p.z * p.ty) * L * e->el_torsion_flow,
                          qy * qy * L * it, qz * qz * L * it,  qy * qz * L * it};
    for (int i = 0; i < k && i < 11; ++i)
        out[i] = v[i];
}

void _Warping_Flow_Values(double *out, int k, const DWQB_Line *l, double s, double y_m, double z_m)
{
    const DWQB_Part *e = l->element;
    const Pt p = line_point(l, s);
    const double L = l->geometry.length, it = p.t != 0 ? 1 / p.t : 0;
    const double q = _Six_Point_Value(e->flow_omega, s);
    const double rm = p.tz * (p.y - y_m) - p.ty * (p.z - z_m);
    const double v[5] = {q * L * it, k == 2 ? 0.0 : q * L * rm, q * L * p.ty, q * L * p.tz, q * q * L * it};
    for (int i = 0; i < k && i < 5; ++i)
        out[i] = v[i];
}

namespace {

// integral over the whole line of the first k values of a family (the families carry L, so the
// weights are those of the parameter)
template <class F> void line_sums(const DWQB_Line *l, int k, double *sums, F family)
{
    for (int i = 0; i < k; ++i)
        sums[i] = 0;
    const int n = sub_intervals(l);
    for (int j = 0; j < n; ++j)
        for (int g = 0; g < 5; ++g) {
            double v[11] = {};
            family(v, -1 + (2.0 * j + 1 + GX[g]) / n);
            for (int i = 0; i < k; ++i)
                sums[i] += GW[g] / n * v[i];
        }
}

// ---- primary shear flows ---------------------------------------------------------------------------

// centre-line integrals A, integral y, integral z (t dx) from node A to s
void partial_integrals(const DWQB_Line *l, double s, double out[3])
{
    out[0] = out[1] = out[2] = 0;
    if (s <= -1)
        return;
    gauss_x(l, -1, s, sub_intervals(l), [&](double x, double w) {
        const Pt p = line_point(l, x);
        out[0] += w * p.t, out[1] += w * p.t * p.y, out[2] += w * p.t * p.z;
    });
}

int _Primary_Static_Moments_Fcn(DWQB_Shear_Entry *en, void *user)
{
    const Primary_User *u = static_cast<const Primary_User *>(user);
    DWQB_Line *l = en->line;
    DWQB_Part *e = l ? l->element : nullptr;
    if (!e || !l->node_a || !l->node_b)
        return 1;
    std::memset(e->flow_vy, 0, sizeof e->flow_vy);
    std::memset(e->flow_vz, 0, sizeof e->flow_vz);
    std::memset(e->flow_omega, 0, sizeof e->flow_omega);
    e->el_torsion_flow = e->cell_psi = e->el_flex = 0;
    e->el_open_vy = e->el_open_vz = e->el_open_omega = 0;
    e->el_omega_a = 0, e->pole_y = 0, e->pole_z = 0;
    e->el_omega_b = _Line_Warping_Ordinate(l, 1);
    const double yc = u->part_values[1], zc = u->part_values[2], al = u->part_values[11];
    const double ca = std::cos(al), sa = std::sin(al);
    double tot[3];
    partial_integrals(l, 1, tot);
    const double Sy1 = tot[1] - yc * tot[0], Sz1 = tot[2] - zc * tot[0];
    for (int j = 0; j < 4; ++j) {
        double p[3];
        partial_integrals(l, DEV_S[j], p);
        const double f = (1 + DEV_S[j]) / 2;
        const double dy = (p[1] - yc * p[0]) - f * Sy1, dz = (p[2] - zc * p[0]) - f * Sz1;
        e->flow_vy[2 + j] = dy * ca + dz * sa;
        e->flow_vz[2 + j] = dz * ca - dy * sa;
    }
    const double Te = Sy1 * ca + Sz1 * sa, Tz = Sz1 * ca - Sy1 * sa;
    carry(en, 0, Te, &e->flow_vy[0], &e->flow_vy[1]);
    carry(en, 1, Tz, &e->flow_vz[0], &e->flow_vz[1]);
    return 1;
}

int _Part_Values_About_Point_Fcn(DWQB_Part *part, void *user)
{
    Primary_User *u = static_cast<Primary_User *>(user);
    const double *s = part->area_int;
    const double ranges[6] = {};
    double pv[38];
    _Calc_Section_Values(nullptr, part->line_int, ranges, pv);
    std::memcpy(u->part_values, pv, sizeof pv);
    const double y0 = u->sec.yc, z0 = u->sec.zc;
    u->iy_p = s[5] - 2 * z0 * s[2] + z0 * z0 * s[0];
    u->iz_p = s[3] - 2 * y0 * s[1] + y0 * y0 * s[0];
    u->iyz_p = s[4] - y0 * s[2] - z0 * s[1] + y0 * z0 * s[0];
    return 1;
}

int _Primary_Shear_Flow_Fcn(DWQB_Part *part, void *user)
{
    Primary_User *u = static_cast<Primary_User *>(user);
    // 1. the static moments become the flows of unit shear forces along the model axes; several
    // parts share a force in proportion to their stiffness
    double M11 = 1, M12 = 0, M21 = 0, M22 = 1;
    if (!u->sec.single_part) {
        const Section_Tensor &S = u->sec;
        M11 = S.inv_det * (u->iy_p * S.iz - u->iyz_p * S.iyz);
        M12 = S.inv_det * (u->iyz_p * S.iz - S.iyz * u->iz_p);
        M21 = S.inv_det * (u->iyz_p * S.iy - u->iy_p * S.iyz);
        M22 = S.inv_det * (u->iz_p * S.iy - u->iyz_p * S.iyz);
    }
    const double al = u->part_values[11], I1 = u->part_values[12], I2 = u->part_values[13];
    const double ca = std::cos(al), sa = std::sin(al), tol = (std::fabs(I1) + std::fabs(I2)) * 1e-7;
    double e = 0, f = 0, h = 0, m = 0;
    if (std::fabs(I2) > tol)
        e = -(M21 * sa + M22 * ca) / I2, f = -(M11 * sa + M12 * ca) / I2;
    if (std::fabs(I1) > tol)
        h = -(M21 * ca - M22 * sa) / I1, m = -(M11 * ca - M12 * sa) / I1;
    for (DWQB_Part *c : part->children) {
        if (!c || !c->line)
            continue;
        for (int i = 0; i < 6; ++i) {
            const double se = c->flow_vy[i], sz = c->flow_vz[i];
            c->flow_vy[i] = e * se + h * sz;
            c->flow_vz[i] = f * se + m * sz;
        }
    }
    // 2. closed cells: one constant flow per cell from the compatibility of the flows, and the
    // St. Venant cell flows
    for (DWQB_Part *c : part->children) {
        if (!c || !c->line)
            continue;
        double v[3];
        line_sums(c->line, 3, v, [&](double *o, double s) { _Primary_Flow_Values(o, 3, c->line, s); });
        c->el_open_vy = v[0], c->el_open_vz = v[1], c->el_flex = v[2];
    }
    _Calc_Part_Warping(part);
    const int n = collect_cells(part);
    if (n > 0) {
        DWQB_Part_Visitor terms = {};
        terms.on_element = _Add_Cell_Terms;
        if (_Walk_Part(part, &terms)) {
            DWQB_Cells_Buffer &B = dwqb_cells_buffer;
            double *b[3] = {B.b1, B.b2, B.b3};
            _Solve_Cells(B.m, b, 3, n);
            DWQB_Part_Visitor flows = {};
            flows.on_element = _Add_Cell_Flows;
            _Walk_Part(part, &flows);
            _Calc_Part_Warping(part);
        }
        u->n_cells += n;
    }
    // 3. resultants, St. Venant torque and shear-deformation integrals
    double before[11];
    std::memcpy(before, u->totals, sizeof before);
    for (DWQB_Part *c : part->children) {
        if (!c || !c->line)
            continue;
        double v[11];
        line_sums(c->line, 11, v, [&](double *o, double s) { _Primary_Flow_Values(o, 11, c->line, s); });
        for (int i = 0; i < 4; ++i)
            c->shear_sums[i] = v[3 + i];
        const double A = c->line_int[0];
        c->kappa[0] = A * v[8], c->kappa[1] = A * v[10], c->kappa[2] = A * v[9];
        c->it_cells = v[7];
        for (int i = 0; i < 11; ++i)
            u->totals[i] += v[i];
    }
    double share[11];
    for (int i = 0; i < 11; ++i)
        share[i] = u->totals[i] - before[i];
    for (int i = 0; i < 4; ++i)
        part->shear_sums[i] = share[3 + i];
    const double A = part->area_int[0];
    part->kappa[0] = A * share[8], part->kappa[1] = A * share[10], part->kappa[2] = A * share[9];
    part->it_cells = share[7];
    part->n_cells = n > 0 ? n : 0;
    // the corner radii of a single cell and the thickness of a circular one (the flows per unit
    // torque stay those of the mid-lines)
    if (n == 1) {
        const double corners = _Rounded_Cell_Corners(part, part->it_cells) + _Circular_Cell_Walls(part);
        part->it_cells += corners;
        u->corners += corners;
    }
    return 1;
}

// I_T as the analysis uses it: the caller's value where one is given (option 0x4), else the one
// computed.
double given_torsion_constant(double computed)
{
    if ((dwqb.options & DWQB_OPT_GIVEN_IT) && dwqb.given[8] > 0)
        return dwqb.given[8];
    return computed;
}

} // namespace

void _Calc_Extended_Shear(DWQB_Part *root)
{
    if (!root || root->kind != 3)
        return;
    Primary_User u = {};
    double sv[38];
    const double ranges[6] = {};
    _Calc_Section_Values(nullptr, root->area_int, ranges, sv);
    u.sec.yc = sv[1], u.sec.zc = sv[2];
    u.sec.iy = sv[8], u.sec.iz = sv[9], u.sec.iyz = sv[10];
    _Inverse_Moment_Tensor(&u.sec.iy, &u.sec.iz, &u.sec.iyz, &u.sec.inv_det);
    u.sec.single_part = root->children.size() == 1;
    reset_node_work();
    DWQB_Part_Visitor v = {};
    v.on_part_begin = _Part_Values_About_Point_Fcn;
    v.on_shear_entry = _Primary_Static_Moments_Fcn;
    v.on_part_end = _Primary_Shear_Flow_Fcn;
    v.part_user = v.entry_user = &u;
    for (DWQB_Part *p : root->children)
        _Walk_Part(p, &v);
    for (int i = 0; i < 4; ++i)
        root->shear_sums[i] = u.totals[3 + i];
    const double A = root->area_int[0];
    root->kappa[0] = A * u.totals[8], root->kappa[1] = A * u.totals[10], root->kappa[2] = A * u.totals[9];
    root->it_cells = u.totals[7];
    root->n_cells = u.n_cells;
    // The St. Venant flows per unit torque of the cells. Every wall twists by the same rate, so the
    // torque is shared by stiffness: the cells' flows for a unit rate (G = 1), q^ = 2 A_0 / (ds / t
    // round the cell), carry T q^ / I_T, I_T the whole section's (open walls, fillets, cells and
    // rounded corners), or the caller's where it is given.
    // parts of walls thick against their length: I_T from their outline
    u.corners += _Stocky_Parts_Torsion(root);
    const double it_total = given_torsion_constant(root->it_fillets + root->it_cells + u.corners);
    double factor = it_total > 0 ? 1 / it_total : 0;
    DWQB_Part_Visitor scale = {};
    scale.on_shear_entry = _Scale_Torsion_Flow;
    scale.entry_user = &factor;
    for (DWQB_Part *p : root->children)
        _Walk_Part(p, &scale);
    root->it_cells += u.corners;
    _Calc_Line_Warping_Integrals(root);
}

// ---- warping integrals, normalisation and shear constants ----------------------------------------

void _Calc_Shear_Constants(const DWQB_Part *part, double K[9])
{
    for (int i = 0; i < 9; ++i)
        K[i] = 0;
    if (!part)
        return;
    const double *s = part->line_int, *w = part->warp_sums;
    const double A = s[0];
    if (A == 0)
        return;
    const double yc = s[1] / A, zc = s[2] / A;
    const double Iy = s[5] - A * zc * zc, Iz = s[3] - A * yc * yc, Iyz = s[4] - A * yc * zc;
    const double r = std::sqrt(4 * Iyz * Iyz + (Iy - Iz) * (Iy - Iz));
    const double Imin = (Iy + Iz - r) / 2, Imax = (Iy + Iz + r) / 2;
    const double wm = w[0] / A;
    const double Iwz = w[2] - zc * w[0], Iwy = w[1] - yc * w[0];
    K[6] = w[2] + zc * s[4] - A * zc * wm - yc * s[5] - zc * w[0];
    K[7] = w[1] + zc * s[3] - A * yc * wm - yc * s[4] - yc * w[0];
    double c = 0;
    if (std::fabs(Imin) * 1e-6 > std::fabs(Imax) || std::fabs(Imin) < std::fabs(Imax) * 1e-6) {
        K[0] = yc, K[1] = zc;
    } else {
        const double D = Imin * Imax, inv = D > 0 ? 1 / D : D;
        K[0] = (Iz * Iwz - Iyz * Iwy) * inv;
        K[1] = (Iyz * Iwz - Iy * Iwy) * inv;
        c = (K[0] - yc) * K[6] + (zc - K[1]) * K[7];
    }
    const double Iw = w[3] - A * wm * wm - K[0] * Iwz + K[1] * Iwy;
    if ((part->it_open + part->it_cells) * A * 1e-6 > Iw) {
        K[4] = 0, K[5] = c;
    } else {
        K[4] = Iw, K[5] = Iw + c;
        if (Iw > 0)
            K[8] = (w[4] + w[6] - K[0] * (s[9] + s[7]) - (wm + yc * K[1] - zc * K[0]) * (s[3] + s[5]) +
                    K[1] * (s[6] + s[8])) /
                   Iw;
    }
    K[2] = part->omega_m_min, K[3] = part->omega_m_max;
}

void _Calc_Line_Warping_Integrals(DWQB_Part *root)
{
    if (!root || root->kind != 3)
        return;
    // the seven integrals of every line
    for (DWQB_Part *p : root->children) {
        std::memset(p->warp_sums, 0, sizeof p->warp_sums);
        for (DWQB_Part *e : p->children) {
            if (!e || !e->line || (e->kind != 1 && e->kind != 2))
                continue;
            const DWQB_Line *l = e->line;
            std::memset(e->warp_sums, 0, sizeof e->warp_sums);
            const int n = l->geometry.segments > 0 ? sub_intervals(l) : 1;
            gauss_x(l, -1, 1, n, [&](double s, double wt) {
                const Pt q = line_point(l, s);
                const double w = _Line_Warping_Ordinate(l, s), dA = wt * q.t;
                const double f[7] = {w, w * q.y, w * q.z, w * w, w * q.y * q.y, w * q.y * q.z, w * q.z * q.z};
                for (int i = 0; i < 7; ++i)
                    e->warp_sums[i] += f[i] * dA;
            });
            for (int i = 0; i < 7; ++i)
                p->warp_sums[i] += e->warp_sums[i];
        }
    }
    auto _Shift_Part_Warping = [](DWQB_Part *p, double g, double py, double pz) {
        shift_warp_sums(p->warp_sums, p->line_int, g);
        for (DWQB_Part *e : p->children) {
            if (!e || !e->line)
                continue;
            e->el_omega_a -= g, e->el_omega_b -= g;
            e->pole_y = py, e->pole_z = pz;
            shift_warp_sums(e->warp_sums, e->line_int, g);
        }
    };
    // each part's mean ordinate to 0, its centroid as pole
    for (DWQB_Part *p : root->children) {
        const double A = p->line_int[0];
        const double g = A != 0 ? p->warp_sums[0] / A : 0;
        _Shift_Part_Warping(p, g, A != 0 ? p->line_int[1] / A : 0, A != 0 ? p->line_int[2] / A : 0);
    }
    // several parts turn together about one shear centre: each part's ordinates are set to its
    // rotation about that point with the section's centroid as pole
    if (root->children.size() > 1) {
        double Sy = 0, Sz = 0, Syz = 0, P = 0, Q = 0, Sy_ = 0, Sz_ = 0, Syz_ = 0, P_ = 0, Q_ = 0;
        const double ranges[6] = {};
        for (DWQB_Part *p : root->children) {
            double pv[38], sv[38], K[9];
            _Calc_Section_Values(nullptr, p->line_int, ranges, pv);
            _Calc_Section_Values(nullptr, p->area_int, ranges, sv);
            _Calc_Shear_Constants(p, K);
            Sy += pv[8], Sz += pv[9], Syz += pv[10];
            P += pv[8] * K[0] - pv[10] * K[1];
            Q += pv[9] * K[1] - pv[10] * K[0];
            Sy_ += sv[8], Sz_ += sv[9], Syz_ += sv[10];
            P_ += sv[8] * K[0] - sv[10] * K[1];
            Q_ += sv[9] * K[1] - sv[10] * K[0];
        }
        double inv = 0;
        if (!_Inverse_Moment_Tensor(&Sy, &Sz, &Syz, &inv)) {
            Sy = Sy_, Sz = Sz_, Syz = Syz_, P = P_, Q = Q_;
            _Inverse_Moment_Tensor(&Sy, &Sz, &Syz, &inv);
        }
        const double X = (P * Sz + Q * Syz) * inv, Y = (Q * Sy + P * Syz) * inv;
        double li[10] = {};
        for (DWQB_Part *p : root->children)
            for (int i = 0; i < 10; ++i)
                li[i] += p->line_int[i];
        const double ycs = li[0] != 0 ? li[1] / li[0] : 0, zcs = li[0] != 0 ? li[2] / li[0] : 0;
        for (DWQB_Part *p : root->children) {
            const double A = p->line_int[0];
            if (A == 0)
                continue;
            const double ycp = p->line_int[1] / A, zcp = p->line_int[2] / A;
            const double g = p->warp_sums[0] / A + (zcs - zcp) * X + (ycp - ycs) * Y;
            _Shift_Part_Warping(p, g, ycs, zcs);
        }
    }
    std::memset(root->warp_sums, 0, sizeof root->warp_sums);
    for (DWQB_Part *p : root->children)
        for (int i = 0; i < 7; ++i)
            root->warp_sums[i] += p->warp_sums[i];
    _Calc_Shear_Constants(root, dwqb_shear_constants);
}

// ---- secondary (warping) shear flow ---------------------------------------------------------------

namespace {

int _Part_Shear_Constants_Begin_Fcn(DWQB_Part *, void *user)
{
    Warping_User *u = static_cast<Warping_User *>(user);
    u->range[0] = u->range[1] = 0;
    u->started = 0;
    return 1;
}

double omega_m_at(const DWQB_Line *l, double s, double y_m, double z_m)
{
    return _Line_Ordinate_About(l, s, y_m, z_m);
}

int _Line_Warping_Fcn(DWQB_Shear_Entry *en, void *user)
{
    Warping_User *u = static_cast<Warping_User *>(user);
    DWQB_Line *l = en->line;
    DWQB_Part *e = l ? l->element : nullptr;
    if (!e || !l->node_a || !l->node_b)
        return 1;
    const int n = sub_intervals(l);
    auto S = [&](double frac) {
        double sum = 0;
        if (frac <= 0)
            return sum;
        gauss_x(l, -1, -1 + 2 * frac, n, [&](double s, double w) {
            sum += w * line_point(l, s).t * omega_m_at(l, s, u->y_m, u->z_m);
        });
        return sum;
    };
    const double S1 = S(1);
    for (int j = 0; j < 4; ++j) {
        const double ej = 0.2 * (j + 1);
        e->flow_omega[2 + j] = S(ej) - ej * S1;
    }
    carry(en, 0, S1, &e->flow_omega[0], &e->flow_omega[1]);
    for (int k = 0; k < 12; ++k) {
        const double w = omega_m_at(l, -1 + 2.0 * k / 11, u->y_m, u->z_m);
        if (k == 0 || w < e->omega_m_min)
            e->omega_m_min = w;
        if (k == 0 || w > e->omega_m_max)
            e->omega_m_max = w;
        if (!u->started) {
            u->range[0] = u->range[1] = w;
            u->started = 1;
        }
        u->range[0] = std::fmin(u->range[0], w), u->range[1] = std::fmax(u->range[1], w);
    }
    return 1;
}

int _Warping_Shear_Flow_Fcn(DWQB_Part *part, void *user)
{
    Warping_User *u = static_cast<Warping_User *>(user);
    const double f = u->i_omega != 0 ? -1 / u->i_omega : u->i_omega;
    for (DWQB_Part *c : part->children)
        if (c && c->line)
            for (double &v : c->flow_omega)
                v *= f;
    for (DWQB_Part *c : part->children) {
        if (!c || !c->line)
            continue;
        double v[1];
        line_sums(c->line, 1, v, [&](double *o, double s) { _Warping_Flow_Values(o, 1, c->line, s, u->y_m, u->z_m); });
        c->el_open_omega = v[0];
    }
    const int n = collect_cells(part);
    if (n > 0) {
        DWQB_Part_Visitor terms = {};
        terms.on_element = _Add_Warping_Cell_Terms;
        if (_Walk_Part(part, &terms)) {
            DWQB_Cells_Buffer &B = dwqb_cells_buffer;
            double *b[1] = {B.b1};
            _Solve_Cells(B.m, b, 1, n);
            DWQB_Part_Visitor flows = {};
            flows.on_element = _Add_Warping_Cell_Flows;
            _Walk_Part(part, &flows);
        }
    }
    double before[4];
    std::memcpy(before, u->totals, sizeof before);
    for (DWQB_Part *c : part->children) {
        if (!c || !c->line)
            continue;
        double v[5];
        line_sums(c->line, 5, v, [&](double *o, double s) { _Warping_Flow_Values(o, 5, c->line, s, u->y_m, u->z_m); });
        c->el_open_omega = v[0];
        c->shear_sums[4] = v[2], c->shear_sums[5] = v[3];
        c->omega_flow_sq = v[4] * (c->it_open + c->it_cells);
        u->totals[0] += v[1], u->totals[1] += v[2], u->totals[2] += v[3], u->totals[3] += v[4];
    }
    part->shear_sums[4] = u->totals[1] - before[1];
    part->shear_sums[5] = u->totals[2] - before[2];
    part->omega_flow_sq = (u->totals[3] - before[3]) * (part->it_open + part->it_cells);
    part->omega_m_min = u->range[0], part->omega_m_max = u->range[1];
    if (u->started) {
        if (!u->section_started) {
            u->section_range[0] = u->range[0], u->section_range[1] = u->range[1];
            u->section_started = 1;
        }
        u->section_range[0] = std::fmin(u->section_range[0], u->range[0]);
        u->section_range[1] = std::fmax(u->section_range[1], u->range[1]);
    }
    return 1;
}

} // namespace

void _Calc_Warping_Shear(DWQB_Part *root)
{
    if (!root || root->kind != 3)
        return;
    double K[9];
    _Calc_Shear_Constants(root, K);
    const double A = root->line_int[0];
    if (std::fabs(A * A * A) * 1e-6 > std::fabs(K[4]))
        K[4] = 0;
    reset_node_work();
    Warping_User u = {};
    u.y_m = K[0], u.z_m = K[1], u.i_omega = K[4];
    DWQB_Part_Visitor v = {};
    v.on_part_begin = _Part_Shear_Constants_Begin_Fcn;
    v.on_shear_entry = _Line_Warping_Fcn;
    v.on_part_end = _Warping_Shear_Flow_Fcn;
    v.part_user = v.entry_user = &u;
    for (DWQB_Part *p : root->children)
        _Walk_Part(p, &v);
    root->shear_sums[4] = u.totals[1], root->shear_sums[5] = u.totals[2];
    root->omega_flow_sq = u.totals[3] * (root->it_open + root->it_cells);
    root->omega_m_min = u.section_range[0], root->omega_m_max = u.section_range[1];
    _Calc_Shear_Constants(root, dwqb_shear_constants);
}
