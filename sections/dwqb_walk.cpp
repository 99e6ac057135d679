// Shear lines of the extended analysis (the order in which the walls are walked, part by part),
// walkers along lines, outline pieces and the part of an outline below a cut, the six-point
// interpolation, the position code of a line and the extreme values along lines and outlines.

#include "sections/dwqb_internal.h"

#include <cmath>
#include <set>

std::vector<DWQB_Shear_Entry> dwqb_shear_entries;

namespace {

struct Cell {
    const DWQB_Line *owner;
    int bits;
    bool operator<(const Cell &o) const { return owner != o.owner ? owner < o.owner : bits < o.bits; }
    bool operator==(const Cell &o) const { return owner == o.owner && bits == o.bits; }
};

bool side_cell(const DWQB_Line *l, bool left, Cell *c)
{
    const int f = left ? l->left_flags : l->right_flags;
    const DWQB_Line *o = left ? l->left_owner : l->right_owner;
    if (!(f & 0x10000) || !o)
        return false;
    *c = Cell{o, f & 0x30};
    return true;
}

} // namespace

void _Build_Shear_Lines(DWQB_Part *root)
{
    dwqb_shear_entries.clear();
    if (!root)
        return;
    bool stop = false;
    for (DWQB_Part *part : root->children) {
        part->shear_first = static_cast<int>(dwqb_shear_entries.size());
        part->n_shear = 0;
        std::vector<DWQB_Part *> &els = part->children;
        std::vector<char> has(els.size(), 0);
        size_t left = els.size();
        std::set<const DWQB_Line *> done_owners;  // owners of cell sides of lines with entries
        while (left > 0 && !stop) {
            // the start of the next shear line
            int best = -1;
            DWQB_Node *start = nullptr;
            int start_flag = 0x20000;
            for (size_t i = 0; i < els.size() && best < 0; ++i) {
                if (has[i])
                    continue;
                DWQB_Line *l = els[i]->line;
                for (DWQB_Node *n : {l->node_a, l->node_b})
                    if (n && n->mark == 1 && best < 0)
                        best = static_cast<int>(i), start = n;
            }
            if (best < 0) {
                long best_key = 0;
                for (size_t i = 0; i < els.size(); ++i) {
                    if (has[i])
                        continue;
                    const DWQB_Line *l = els[i]->line;
                    std::set<Cell> own;
                    Cell c;
                    if (side_cell(l, false, &c))
                        own.insert(c);
                    if (side_cell(l, true, &c))
                        own.insert(c);
                    long key = 10000001;
                    if (!own.empty()) {
                        int k = (side_cell(l, false, &c) ? 1 : 0) + (side_cell(l, true, &c) ? 1 : 0);
                        std::set<Cell> further;
                        for (const DWQB_Part *e : els) {
                            const DWQB_Line *w = e->line;
                            Cell r, lc;
                            if (w == l || !side_cell(w, false, &r) || !side_cell(w, true, &lc))
                                continue;
                            if (own.count(r) && !own.count(lc))
                                further.insert(lc);
                            if (own.count(lc) && !own.count(r))
                                further.insert(r);
                        }
                        key = 10L * (k + static_cast<long>(further.size())) + 1;
                        for (const Cell &oc : own)
                            if (done_owners.count(oc.owner))
                                key += 1000000;
                    }
                    for (DWQB_Node *n : {l->node_a, l->node_b}) {
                        if (!n || n->mark <= 0)
                            continue;
                        if (best < 0 || key < best_key || (key == best_key && n->mark < start->mark)) {
                            best = static_cast<int>(i), best_key = key, start = n;
                        }
                    }
                }
                if (best < 0)
                    break;  // nothing can start: every remaining line has a used-up node
                start_flag = start->mark < 2 ? 0x20000 : 0x30000;
            }
            // walk
            int cur = best;
            DWQB_Node *at = start;
            bool first_entry = true;
            while (true) {
                DWQB_Line *l = els[cur]->line;
                if (l->node_a->mark <= 0 || l->node_b->mark <= 0) {
                    _Print_DWQB_Error("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n",
                                      l->id);
                    stop = true;
                    break;
                }
                l->node_a->mark--;
                l->node_b->mark--;
                int flags = at == l->node_a ? 0x1 : 0x2;
                if (first_entry)
                    flags |= start_flag;
                first_entry = false;
                els[cur]->shear_first = static_cast<int>(dwqb_shear_entries.size());
                els[cur]->n_shear = 1;
                dwqb_shear_entries.push_back({flags, l});
                has[cur] = 1;
                --left;
                part->n_shear++;
                Cell c;
                if (side_cell(l, false, &c))
                    done_owners.insert(c.owner);
                if (side_cell(l, true, &c))
                    done_owners.insert(c.owner);
                DWQB_Node *far = at == l->node_a ? l->node_b : l->node_a;
                int next = -1;
                if (far->mark == 1)
                    for (size_t i = 0; i < els.size() && next < 0; ++i)
                        if (!has[i] && (els[i]->line->node_a == far || els[i]->line->node_b == far))
                            next = static_cast<int>(i);
                if (next < 0) {
                    dwqb_shear_entries.back().flags |= 0x40000;
                    break;
                }
                cur = next;
                at = far;
            }
        }
    }
    size_t L = 0, P = root->children.size();
    for (const DWQB_Part *p : root->children)
        L += p->children.size();
    if (dwqb_shear_entries.size() != L)
        _Print_DWQB_Error("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, %d "
                          "Schub-Linien)\n",
                          static_cast<int>(P), static_cast<int>(L), static_cast<int>(dwqb_shear_entries.size()),
                          static_cast<int>(P), static_cast<int>(L), static_cast<int>(L));
}

int DWQB_Get_Line_Code(int id, int *sign)
{
    const DWQB_Line *l = DWQB_Find_Line(id);
    if (sign)
        *sign = l ? 1 : 0;
    if (!l)
        return 0;
    int counter = 0;
    for (const DWQB_Shear_Entry &e : dwqb_shear_entries) {
        if (e.line != l) {
            ++counter;
            continue;
        }
        int code = counter + 1 + ((e.flags & 0x20000) ? 1000 : 0) + ((e.flags & 0x40000) ? 2000 : 0) +
                   ((e.flags & 0x10000) ? 10000 : 0);
        if (e.flags & 0x2) {
            code = -code;
            if (sign)
                *sign = -1;
        }
        return code;
    }
    return counter;
}

int DWQB_Get_Part_Cell_Count(const DWQB_Part *part) { return part ? part->n_cells : 0; }

// ---- walkers -----------------------------------------------------------------------------------

int _Walk_Line_Polygon(const DWQB_Line_Geometry *g, int k, DWQB_Edge_Fcn fcn, void *user)
{
    if (!g || !fcn)
        return 0;
    if (k < 0)
        k = g->segments;
    if (k < 1)
        k = 1;
    double y0, z0, s0 = -1;
    _Line_Center_Point(g, &y0, &z0, -1);
    int r = 1;
    for (int i = 1; i <= k; ++i) {
        double y1, z1, s1 = i == k ? 1.0 : 2.0 * i / k - 1;
        if (i == k)
            y1 = g->yB, z1 = g->zB;
        else
            _Line_Center_Point(g, &y1, &z1, s1);
        r = fcn(y0, z0, y1, z1, s0, s1, user);
        if (!r)
            return 0;
        y0 = y1, z0 = z1, s0 = s1;
    }
    return r;
}

int _Walk_Piece_Polygon(const DWQB_Outline_Piece *p, int k, DWQB_Edge_Fcn fcn, void *user)
{
    if (!p || !fcn)
        return 0;
    if (k < 0)
        k = p->segments;
    if (k < 1)
        k = 1;
    double y0, z0, s0 = p->s0;
    DWQB_Line_Point(-1, p, &y0, &z0);
    int r = 1;
    for (int i = 1; i <= k; ++i) {
        const double t = i == k ? 1.0 : 2.0 * i / k - 1;
        double y1, z1;
        DWQB_Line_Point(t, p, &y1, &z1);
        const double s1 = p->s0 + (t + 1) / 2 * (p->s1 - p->s0);
        r = fcn(y0, z0, y1, z1, s0, s1, user);
        if (!r)
            return 0;
        y0 = y1, z0 = z1, s0 = s1;
    }
    return r;
}

int _Walk_Line_Outline_Below(const DWQB_Line *l, double x, DWQB_Edge_Fcn fcn, void *user)
{
    if (!l || !fcn)
        return 0;
    const double xc = std::fmax(-1.0, std::fmin(1.0, x));
    double cy, cz;
    _Line_Center_Point(&l->geometry, &cy, &cz, xc);
    bool exited = false;
    for (int i = 0; i < 10; ++i) {
        const DWQB_Outline_Piece &p = l->outline[i];
        if (!(p.flags & DWQB_PIECE_SET) || (p.flags & DWQB_PIECE_EMPTY))
            continue;
        int n = 1;
        if (p.flags & DWQB_PIECE_CURVED) {
            n = (p.flags & DWQB_PIECE_NEIGHBOURS) ? p.segments : 2 * p.segments;
            if (n < 1)
                n = 1;
        }
        double y0, z0, s0 = p.s0;
        DWQB_Line_Point(-1, &p, &y0, &z0);
        for (int k = 1; k <= n; ++k) {
            const double t = k == n ? 1.0 : 2.0 * k / n - 1;
            double y1, z1;
            DWQB_Line_Point(t, &p, &y1, &z1);
            const double s1 = p.s0 + (t + 1) / 2 * (p.s1 - p.s0);
            const bool in0 = s0 <= x, in1 = s1 <= x;
            double my = 0, mz = 0;
            if (in0 != in1) {
                const double f = (x - s0) / (s1 - s0);
                my = y0 + f * (y1 - y0), mz = z0 + f * (z1 - z0);
            }
            if (in0 && in1) {
                if (!fcn(y0, z0, y1, z1, s0, s1, user))
                    return 0;
            } else if (in0) {
                if (!fcn(y0, z0, my, mz, s0, x, user) || !fcn(my, mz, cy, cz, x, xc, user))
                    return 0;
                exited = true;
            } else if (in1) {
                if (exited) {
                    if (!fcn(cy, cz, my, mz, xc, x, user) || !fcn(my, mz, y1, z1, x, s1, user))
                        return 0;
                } else {
                    double ey, ez;
                    _Line_Center_Point(&l->geometry, &ey, &ez, std::fmax(-1.0, std::fmin(1.0, s1)));
                    if (!fcn(my, mz, y1, z1, x, s1, user) || !fcn(y1, z1, ey, ez, s1, s1, user))
                        return 0;
                }
                exited = false;
            }
            y0 = y1, z0 = z1, s0 = s1;
        }
    }
    return 1;
}

double _Interpolate_Line_Values(const double dev[4], double a, double b, double d)
{
    const double L = ((1 - d) * a + (1 + d) * b) / 2;
    return L + (1 - d * d) * (((0.2 - d) * dev[1] + (0.2 + d) * dev[2]) * (0.36 - d * d) * 8.138020833333336 -
                              ((0.6 - d) * dev[0] + (0.6 + d) * dev[3]) * (0.04 - d * d) * 4.069010416666667);
}

// ---- extreme values ----------------------------------------------------------------------------

static int shear_extremes(int axes, int n, double mn[5], double angle, double mx[5], int as_stress)
{
    if (n < 2)
        n = 11;
    for (int k = 0; k < 5; ++k)
        mn[k] = mx[k] = 0;
    Extremes_Request r = {0, axes, n, as_stress, angle, mn, mx};
    DWQB_Part_Visitor v = {};
    v.on_element = _Collect_Line_Extremes;
    v.element_user = &r;
    _Visit_Section_Parts(&v);
    return 1;
}

int DWQB_Get_Shear_Extremes(int axes, int n, double mn[5], double angle, double mx[5], int as_stress)
{
    return shear_extremes(axes, n, mn, angle, mx, as_stress);
}

int DWQB_Get_Shear_Flow_Extremes(int axes, double angle, int n, double mn[5], double mx[5])
{
    return shear_extremes(axes, n, mn, angle, mx, 0);
}

int DWQB_Get_Shear_Stress_Extremes(int axes, double angle, int n, double mn[5], double mx[5])
{
    return shear_extremes(axes, n, mn, angle, mx, 1);
}

int DWQB_Get_Outline_Stress_Extremes(int load_ref, double load_y, double load_z, int axes, double angle,
                                     double mn[3], double mx[3])
{
    bool first = true;
    for (int k = 0; k < 3; ++k)
        mn[k] = mx[k] = 0;
    for (const DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        if (!l->element || l->element->kind == 2)
            continue;
        for (const DWQB_Outline_Piece &p : l->outline) {
            if (!(p.flags & DWQB_PIECE_SET) || (p.flags & DWQB_PIECE_EMPTY))
                continue;
            const int n = (p.flags & DWQB_PIECE_CURVED) ? (p.segments > 1 ? p.segments : 1) : 1;
            for (int k = 0; k <= n; ++k) {
                double y, z, c[3];
                DWQB_Line_Point(-1 + 2.0 * k / n, &p, &y, &z);
                DWQB_Point_Normal_Coefficients(y, z, load_ref, load_y, load_z, axes, angle, c);
                for (int m = 0; m < 3; ++m) {
                    if (first)
                        mn[m] = mx[m] = c[m];
                    mn[m] = std::fmin(mn[m], c[m]);
                    mx[m] = std::fmax(mx[m], c[m]);
                }
                first = false;
            }
        }
    }
    return 1;
}

const DWQB_Line *DWQB_Line_Center_Point(const DWQB_Line *line, double s, double *y, double *z)
{
    _Line_Center_Point(line ? &line->geometry : nullptr, y, z, s);
    return line;
}

const DWQB_Line *DWQB_Line_Point_Parameters(const DWQB_Line *line, double y, double z, double *s, double *a)
{
    _Line_Point_Parameters(y, z, line ? &line->geometry : nullptr, s, a);
    return line;
}

// ---- warping values -----------------------------------------------------------------------------

namespace {

void warping_values(const DWQB_Line *l, bool normalised, int reference, double s, double py, double pz, double out[5])
{
    for (int i = 0; i < 5; ++i)
        out[i] = 0;
    const DWQB_Part *e = l->element;
    const double t = ((1 - s) * l->thick_a + (1 + s) * l->thick_b) / 2;
    out[4] = t != 0 ? 1 / t : 0;
    if (!e)
        return;
    out[3] = _Six_Point_Value(e->flow_omega, s);
    const double ym = dwqb_shear_constants[0], zm = dwqb_shear_constants[1], iw = dwqb_shear_constants[4];
    if (!normalised) {
        double Py, Pz;
        DWQB_Convert_Point(reference, py, pz, &Py, &Pz);
        out[1] = Py, out[2] = Pz;
        out[0] = _Line_Ordinate_About(l, s, Py, Pz);
    } else if (iw > 0) {
        out[1] = ym, out[2] = zm;
        out[0] = _Line_Ordinate_About(l, s, ym, zm) / iw;
        out[3] *= out[4];
    }
}

int warping_extremes(bool normalised, int reference, double py, double pz, int n, double mn[5], double mx[5])
{
    if (n < 2)
        n = 11;
    bool first = true;
    for (int k = 0; k < 5; ++k)
        mn[k] = mx[k] = 0;
    for (const DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        if (!l->element)
            continue;
        for (int j = 0; j < n; ++j) {
            double o[5];
            warping_values(l, normalised, reference, -1 + 2.0 * j / (n - 1), py, pz, o);
            for (int k = 0; k < 5; ++k) {
                if (first)
                    mn[k] = mx[k] = o[k];
                mn[k] = std::fmin(mn[k], o[k]);
                mx[k] = std::fmax(mx[k], o[k]);
            }
            first = false;
        }
    }
    return 1;
}

} // namespace

int DWQB_Line_Warping_Values(const DWQB_Line *line, int reference, double s, double pole_y, double pole_z,
                             double out[5])
{
    if (!line || !out)
        return 0;
    warping_values(line, false, reference, s, pole_y, pole_z, out);
    return 1;
}

int DWQB_Line_Warping_Stresses(const DWQB_Line *line, double s, double out[5])
{
    if (!line || !out)
        return 0;
    warping_values(line, true, 2, s, 0, 0, out);
    return 1;
}

int DWQB_Get_Warping_Extremes(int reference, double pole_y, double pole_z, int n, double mn[5], double mx[5])
{
    return warping_extremes(false, reference, pole_y, pole_z, n, mn, mx);
}

int DWQB_Get_Warping_Stress_Extremes(int n, double mn[5], double mx[5])
{
    return warping_extremes(true, 2, 0, 0, n, mn, mx);
}
