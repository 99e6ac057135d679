// The line model of the cross-section module: nodes and lines in model order, recycled through
// free lists, the flat profile record, moves, extents and the section-data key records.

#include "sections/dwqb_internal.h"
#include "support/memory.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

DWQB_State dwqb;
DWQB_Profile_Record DWQB_Profile = {};
int DWQB_Extended_Results = 0;

void _Print_DWQB_Error(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::vfprintf(stdout, format, ap);
    va_end(ap);
    std::fflush(stdout);
}

int DWQB_Get_Status() { return dwqb.status; }

void DWQB_Set_Profile_Cache_Reset_Hook(DWQB_Cache_Reset_Hook hook) { dwqb.cache_reset = hook; }

void DWQB_Clear()
{
    dwqb.status = 0;
    // the result tree of the last extended analysis stays, but no longer reaches these lines
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next)
        l->element = nullptr;
    if (dwqb.line_head) {
        dwqb.line_tail->next = dwqb.line_free;
        dwqb.line_free = dwqb.line_head;
    }
    if (dwqb.node_head) {
        dwqb.node_tail->next = dwqb.node_free;
        dwqb.node_free = dwqb.node_head;
    }
    dwqb.line_head = dwqb.line_tail = nullptr;
    dwqb.node_head = dwqb.node_tail = nullptr;
    ++dwqb.model_version;
    ++dwqb.node_version;
    dwqb.cache_id = 0;
    dwqb.cache_line = nullptr;
    _Forget_Left_Out_Walls();
}

void DWQB_Init()
{
    DWQB_Clear();
    DWQB_Profile_Record &p = DWQB_Profile;
    std::memset(p.name, 0, sizeof p.name);
    p.name[0] = ' ';
    p.header[0] = p.header[1] = p.header[2] = -1;
    p.options = p.n_lines = p.n_nodes = p.n_cells = 0;
    for (double &v : p.values)
        v = 0.0;
}

// A node or line that finds no memory leaves the model incomplete: the model is refused with
// DWQB_NO_MEMORY until it is cleared. Said once for the model: a model far beyond the memory
// would otherwise print a line for each of its hundreds of thousands of entries left out.
static void model_without_memory(const char *format, int id)
{
    if (dwqb.status != DWQB_NO_MEMORY)
        _Print_DWQB_Error(format, id);
    dwqb.status = DWQB_NO_MEMORY;
}

void DWQB_Add_Node(int id, double y, double z)
{
    DWQB_Node *n = dwqb.node_free;
    if (n) {
        dwqb.node_free = n->next;
    } else {
        n = static_cast<DWQB_Node *>(Mem_Malloc(__FILE__, __LINE__, "null", sizeof(DWQB_Node)));
        if (!n) {
            model_without_memory("DWQB_Add_Node: Speicherfehler, Knoten %d\n", id);
            return;
        }
    }
    std::memset(n, 0, sizeof *n);
    ++dwqb.node_version;
    n->id = id;
    n->y = y;
    n->z = z;
    n->prev = dwqb.node_tail;
    if (dwqb.node_tail)
        dwqb.node_tail->next = n;
    else
        dwqb.node_head = n;
    dwqb.node_tail = n;
}

static void clear_line(DWQB_Line *l)
{
    // Everything but the work area starts at zero (the record cleared round it: a copy of the
    // work area out and back would move a third of the record twice more).
    unsigned char *record = reinterpret_cast<unsigned char *>(l);
    const size_t work_from = offsetof(DWQB_Line, work), work_to = work_from + sizeof l->work;
    std::memset(record, 0, work_from);
    std::memset(record + work_to, 0, sizeof *l - work_to);
    l->geometry.cos_dir = 1.0;
    l->geometry.tolerance = 0.001;
    for (DWQB_Outline_Piece &p : l->outline) {
        p.flags = DWQB_PIECE_EMPTY;
        p.s0 = -1.0;
        p.s1 = 1.0;
        p.a0 = p.a1 = -1.0;
    }
}

DWQB_Line_Run _Lines_At_Node(const DWQB_Node *n)
{
    // each node's lines one run after the other in one block (start[k] .. start[k + 1] for the
    // node of run k), filled in the model's order; each node holds its run and the stamp of the
    // build that gave it, so that a look-up reads the node itself instead of a table beside it
    static std::vector<int> start;
    static std::vector<DWQB_Line *> lines;
    static unsigned long built_for = ~0ul;
    static unsigned long stamp = 0;  // of the last build; never 0, which a new node holds
    if (built_for != dwqb.model_version) {
        ++stamp;
        std::vector<int> count;
        auto ends = [](DWQB_Line *l, DWQB_Node *out[2]) {
            out[0] = l->node_a;
            out[1] = l->node_b != l->node_a ? l->node_b : nullptr;
        };
        for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
            DWQB_Node *e[2];
            ends(l, e);
            for (DWQB_Node *m : e) {
                if (!m)
                    continue;
                if (m->lines_stamp != stamp) {
                    m->lines_stamp = stamp;
                    m->lines_run = static_cast<int>(count.size());
                    count.push_back(0);
                }
                ++count[static_cast<size_t>(m->lines_run)];
            }
        }
        start.assign(count.size() + 1, 0);
        for (size_t k = 0; k < count.size(); ++k)
            start[k + 1] = start[k] + count[k];
        lines.assign(static_cast<size_t>(start.back()), nullptr);
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
            DWQB_Node *e[2];
            ends(l, e);
            for (const DWQB_Node *m : e)
                if (m)
                    lines[static_cast<size_t>(fill[static_cast<size_t>(m->lines_run)]++)] = l;
        }
        built_for = dwqb.model_version;
    }
    if (!n || n->lines_stamp != stamp)
        return {};
    const size_t k = static_cast<size_t>(n->lines_run);
    return {lines.data() + start[k], lines.data() + start[k + 1]};
}

namespace {

// The nodes of each id in the model's order, held in a few blocks: per id (in a table of ids open
// to the next free slot) its first and last node, and per node the next one of its id. A map of a
// vector for every id would take two blocks of the heap for each node of a large model, anew
// whenever the model is entered again.
class Node_Id_Index {
  public:
    // The nodes of one id, one after the other.
    class Run {
      public:
        class iterator {
          public:
            iterator(const Node_Id_Index *index, int32_t at) : index_(index), at_(at) {}
            DWQB_Node *operator*() const { return index_->nodes_[static_cast<size_t>(at_)]; }
            iterator &operator++()
            {
                at_ = index_->next_[static_cast<size_t>(at_)];
                return *this;
            }
            bool operator!=(const iterator &o) const { return at_ != o.at_; }

          private:
            const Node_Id_Index *index_;
            int32_t at_;
        };
        Run(const Node_Id_Index *index, int32_t first) : index_(index), first_(first) {}
        iterator begin() const { return {index_, first_}; }
        iterator end() const { return {index_, -1}; }

      private:
        const Node_Id_Index *index_;
        int32_t first_;
    };

    // (the blocks kept for the next model, as the map's buckets were)
    void clear()
    {
        nodes_.clear();
        next_.clear();
        slots_.assign(std::max<size_t>(16, slots_.size()), Slot{});
        used_ = 0;
    }
    // n after the nodes added before (may throw std::bad_alloc: the index is then to be cleared)
    void add(DWQB_Node *n)
    {
        if (slots_.empty() || 2 * (used_ + 1) > slots_.size())
            grow();
        nodes_.push_back(n);
        next_.push_back(-1);
        const int32_t at = static_cast<int32_t>(nodes_.size() - 1);
        Slot &s = slots_[find_slot(n->id)];
        if (s.first < 0) {
            s = {n->id, at, at};
            ++used_;
        } else {
            next_[static_cast<size_t>(s.last)] = at;
            s.last = at;
        }
    }
    Run of(int id) const
    {
        if (slots_.empty())
            return {this, -1};
        return {this, slots_[find_slot(id)].first};
    }

  private:
    struct Slot {
        int id = 0;
        int32_t first = -1, last = -1;  // first -1: free
    };
    size_t find_slot(int id) const
    {
        const size_t mask = slots_.size() - 1;
        const uint64_t h = static_cast<uint64_t>(static_cast<uint32_t>(id)) * 0x9E3779B97F4A7C15ull;
        size_t i = static_cast<size_t>(h >> 29) & mask;
        while (slots_[i].first >= 0 && slots_[i].id != id)
            i = (i + 1) & mask;
        return i;
    }
    void grow()
    {
        std::vector<Slot> old(std::max<size_t>(32, 2 * slots_.size()));
        old.swap(slots_);
        for (const Slot &s : old)
            if (s.first >= 0)
                slots_[find_slot(s.id)] = s;
    }
    std::vector<DWQB_Node *> nodes_;
    std::vector<int32_t> next_;
    std::vector<Slot> slots_;
    size_t used_ = 0;
};

} // namespace

// The nodes of an id, in the model's order, from an index that builds itself again after the
// model changed (a line's ends found without a scan of all nodes).
static Node_Id_Index::Run nodes_with_id(int id)
{
    static Node_Id_Index index;
    static unsigned long built_for = ~0ul;
    static const DWQB_Node *last_indexed = nullptr;
    if (built_for != dwqb.node_version) {
        // Nodes only added since (every add and every clear counts the version up by one): the new
        // ones are indexed on, so that a model whose nodes and lines come in turn is indexed once,
        // not once per line.
        const DWQB_Node *from = built_for != ~0ul ? (last_indexed ? last_indexed->next : dwqb.node_head) : nullptr;
        // (a node that a clear has freed leads into the free list, whose end is not the model's)
        unsigned long added = 0;
        const DWQB_Node *end = nullptr;
        for (const DWQB_Node *n = from; n; n = n->next)
            ++added, end = n;
        if (built_for == ~0ul || built_for + added != dwqb.node_version || end != dwqb.node_tail) {
            index.clear();
            from = dwqb.node_head;
        }
        try {
            for (DWQB_Node *n = const_cast<DWQB_Node *>(from); n; n = n->next) {
                index.add(n);
                last_indexed = n;
            }
        } catch (const std::bad_alloc &) {
            // an index half built is built whole at the next look-up
            index.clear();
            built_for = ~0ul;
            throw;
        }
        if (!dwqb.node_head)
            last_indexed = nullptr;
        built_for = dwqb.node_version;
    }
    return index.of(id);
}

void DWQB_Add_Line(int id, int type, int node_a_id, int node_b_id, const double values[9])
{
    DWQB_Line *l = dwqb.line_free;
    if (l) {
        dwqb.line_free = l->next;
    } else {
        l = static_cast<DWQB_Line *>(Mem_Malloc(__FILE__, __LINE__, "null", sizeof(DWQB_Line)));
        if (!l) {
            model_without_memory("DWQB_Add_Line: Speicherfehler, Linie %d\n", id);
            return;
        }
        std::memset(l->work, 0, sizeof l->work);
    }
    clear_line(l);
    ++dwqb.model_version;
    l->prev = dwqb.line_tail;
    if (dwqb.line_tail)
        dwqb.line_tail->next = l;
    else
        dwqb.line_head = l;
    dwqb.line_tail = l;

    // An optional value (sagitta, end cut, root radius) that is not a finite number has no
    // meaning that an outline could take: the model is refused (the line is entered with 0 there).
    double v[9] = {};
    bool out_of_range = false;
    if (values) {
        for (int i = 0; i < 9; ++i) {
            const bool finite = std::isfinite(values[i]);
            v[i] = (i < 2 || finite) ? values[i] : 0.0;
            out_of_range = out_of_range || (i >= 2 && !finite);
        }
    }
    l->id = id;
    l->mean_thick = (v[0] + v[1]) * 0.5;
    // every node of the id counts the line's end; the last one in the model's order holds it
    try {
        for (DWQB_Node *n : nodes_with_id(node_a_id)) {
            l->node_a = n;
            n->use_count++;
        }
        for (DWQB_Node *n : nodes_with_id(node_b_id)) {
            l->node_b = n;
            n->use_count++;
        }
    } catch (const std::bad_alloc &) {
        // the index of the nodes found no memory: the line stays without its ends
        model_without_memory("DWQB_Add_Line: Speicherfehler, Linie %d\n", id);
        return;
    }
    l->thick_a = v[0];
    l->thick_b = v[1];
    l->cut_a = v[3];
    l->cut_b = v[4];
    l->fillet_a_left = v[5];
    l->fillet_a_right = v[6];
    l->fillet_b_left = v[7];
    l->fillet_b_right = v[8];
    l->type = type;
    if (!dwqb.node_head || !l->node_a || !l->node_b) {
        // a node that found no memory is no node the user forgot
        if (dwqb.status != DWQB_NO_MEMORY)
            dwqb.status = DWQB_MISSING_NODE;
        return;
    }
    // a sagitta of more than a million chords (or one not a number): no arc that the analysis
    // places (a straight line taken for it would be another section)
    const double chord = std::hypot(l->node_b->y - l->node_a->y, l->node_b->z - l->node_a->z);
    if (out_of_range || (std::fabs(v[2]) > DWQB_MAX_SAGITTA_RATIO * chord && std::isfinite(chord))) {
        _Print_DWQB_Error("DWQB_Add_Line: Wert ausserhalb des Bereichs, Linie %d\n", id);
        if (dwqb.status == 0)
            dwqb.status = DWQB_OUT_OF_RANGE;
        v[2] = 0;
    }
    _Calc_Line_Geometry(l->node_a->y, l->node_a->z, l->node_b->y, l->node_b->z, v[2], v[0], v[1], 0.001,
                        &l->geometry);
}

void DWQB_Add_Line_Const_Thickness(int id, int node_a_id, int node_b_id, double t)
{
    const double v[9] = {t, t, 0, 0, 0, 0, 0, 0, 0};
    DWQB_Add_Line(id, 0, node_a_id, node_b_id, v);
}

DWQB_Line *DWQB_Find_Line(int id)
{
    if (dwqb.cache_line && dwqb.cache_id == id)
        return dwqb.cache_line;
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        if (l->id == id) {
            dwqb.cache_line = l;
            dwqb.cache_id = id;
            return l;
        }
    }
    return nullptr;
}

DWQB_Outline_Piece *DWQB_Get_Line_Outline(int id)
{
    DWQB_Line *l = DWQB_Find_Line(id);
    return l ? l->outline : nullptr;
}

int DWQB_Get_Line_Values(int id, double *omega_a, double *omega_b)
{
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        if (l->id == id) {
            if (omega_a)
                *omega_a = l->omega_a;
            if (omega_b)
                *omega_b = l->omega_b;
            return 1;
        }
    }
    return 0;
}

int DWQB_Get_Line_Info(int id, int *plate_kind, int *plate_first, int *plate_a_flag, double *plate_cut_a,
                       int *plate_last, int *plate_b_flag, double *plate_cut_b, double *plate_width,
                       double *plate_thick)
{
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        if (l->id != id)
            continue;
        if (plate_kind) *plate_kind = l->plate_kind;
        if (plate_first) *plate_first = l->plate_first;
        if (plate_a_flag) *plate_a_flag = l->plate_a_flag;
        if (plate_cut_a) *plate_cut_a = l->plate_cut_a;
        if (plate_last) *plate_last = l->plate_last;
        if (plate_b_flag) *plate_b_flag = l->plate_b_flag;
        if (plate_cut_b) *plate_cut_b = l->plate_cut_b;
        if (plate_width) *plate_width = l->plate_width;
        if (plate_thick) *plate_thick = l->plate_thick;
        return 1;
    }
    return 0;
}

void DWQB_Line_Point(double t, const DWQB_Outline_Piece *piece, double *y, double *z)
{
    double py = 0.0, pz = 0.0;
    if (piece && std::isfinite(t)) {
        const double u = (t + 1.0) * 0.5;
        if ((piece->flags & DWQB_PIECE_CURVED) && piece->owner) {
            const double s = piece->s0 + (piece->s1 - piece->s0) * u;
            const double a = piece->a0 + (piece->a1 - piece->a0) * u;
            _Line_Offset_Point(s, a, &piece->owner->geometry, &py, &pz);
        } else if (piece->flags & DWQB_PIECE_CURVED) {
            DWQB_Line_Geometry g;
            _Calc_Line_Geometry(piece->y0, piece->z0, piece->y1, piece->z1, piece->sagitta, 0, 0, 0.001, &g);
            _Line_Offset_Point(t, 0.0, &g, &py, &pz);
        } else {
            py = piece->y0 + (piece->y1 - piece->y0) * u;
            pz = piece->z0 + (piece->z1 - piece->z0) * u;
        }
    }
    if (y)
        *y = py;
    if (z)
        *z = pz;
}

int _Flatten_Line_Model()
{
    DWQB_Profile_Record &p = DWQB_Profile;
    p.n_lines = 0;
    p.n_nodes = 0;
    int i = 0;
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next, ++i) {
        n->mark = i;
        if (i >= DWQB_MAX_FLAT) {
            p.n_nodes = DWQB_MAX_FLAT;
            return 1;
        }
        p.node_id[i] = n->id;
        p.node_y[i] = static_cast<float>(n->y);
        p.node_z[i] = static_cast<float>(n->z);
        p.n_nodes = i + 1;
    }
    if (!dwqb.line_head)
        return 0;
    int j = 0;
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next, ++j) {
        if (j >= DWQB_MAX_FLAT) {
            p.n_lines = DWQB_MAX_FLAT;
            return 1;
        }
        p.line_id[j] = l->id;
        p.line_node_a[j] = l->node_a ? l->node_a->mark : -1;
        p.line_node_b[j] = l->node_b ? l->node_b->mark : -1;
        p.line_thick[j] = static_cast<float>(l->mean_thick);
        p.n_lines = j + 1;
    }
    return 0;
}

static void widen(double v, double &lo, double &hi, bool &first)
{
    if (first) {
        lo = hi = v;
        first = false;
    } else {
        if (v < lo)
            lo = v;
        if (v > hi)
            hi = v;
    }
}

int DWQB_Get_Extents(double *y_min, double *z_min, double *y_max, double *z_max)
{
    const double *v = DWQB_Profile.values;
    if (v[44] < v[45] && v[46] < v[47]) {
        if (y_min) *y_min = v[44];
        if (y_max) *y_max = v[45];
        if (z_min) *z_min = v[46];
        if (z_max) *z_max = v[47];
        return 0;
    }
    double ylo = 0, yhi = 0, zlo = 0, zhi = 0;
    bool fy = true, fz = true;
    const bool outlines = (DWQB_Profile.options & DWQB_OPT_EXTENDED) || DWQB_Extended_Results;
    // (a model with a line without its nodes has no outlines to take)
    if (outlines && dwqb.status != DWQB_MISSING_NODE && dwqb.status != DWQB_NO_MEMORY) {
        _Winged_Edge_Structure();
        _Set_Line_Outlines();
        for (const DWQB_Line *l = dwqb.line_head; l; l = l->next) {
            for (const DWQB_Outline_Piece &p : l->outline) {
                if (!(p.flags & DWQB_PIECE_SET) || (p.flags & DWQB_PIECE_EMPTY))
                    continue;
                int n = 1;
                if (p.flags & DWQB_PIECE_CURVED)
                    n = (p.flags & DWQB_PIECE_NEIGHBOURS) ? p.segments : 2 * p.segments;
                if (n < 1)
                    n = 1;
                for (int k = 0; k <= n; ++k) {
                    double y, z;
                    if (p.flags & DWQB_PIECE_CURVED)
                        DWQB_Line_Point(-1.0 + 2.0 * k / n, &p, &y, &z);
                    else
                        y = k ? p.y1 : p.y0, z = k ? p.z1 : p.z0;
                    widen(y, ylo, yhi, fy);
                    widen(z, zlo, zhi, fz);
                }
            }
        }
    }
    for (const DWQB_Line *l = outlines ? nullptr : dwqb.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b)
            continue;
        const double yA = l->node_a->y, zA = l->node_a->z, yB = l->node_b->y, zB = l->node_b->z;
        const double dy = yB - yA, dz = zB - zA, L = std::sqrt(dy * dy + dz * dz);
        const double h = l->mean_thick / 2.0;
        const double wy = L > 0 ? std::fabs(h * dz / L) : std::fabs(h);
        const double wz = L > 0 ? std::fabs(h * dy / L) : std::fabs(h);
        widen(yA - wy, ylo, yhi, fy);
        widen(yA + wy, ylo, yhi, fy);
        widen(yB - wy, ylo, yhi, fy);
        widen(yB + wy, ylo, yhi, fy);
        widen(zA - wz, zlo, zhi, fz);
        widen(zA + wz, zlo, zhi, fz);
        widen(zB - wz, zlo, zhi, fz);
        widen(zB + wz, zlo, zhi, fz);
    }
    if (y_min) *y_min = ylo;
    if (y_max) *y_max = yhi;
    if (z_min) *z_min = zlo;
    if (z_max) *z_max = zhi;
    return 1;
}

int DWQB_Move_Model(const double move[3])
{
    const double dy = move ? move[0] : 0.0, dz = move ? move[1] : 0.0, ang = move ? move[2] : 0.0;
    // a shift or turn that is not a finite number would leave no node where it was: nothing moves
    if (!std::isfinite(dy) || !std::isfinite(dz) || !std::isfinite(ang))
        return 0;
    const double c = std::cos(ang), s = std::sin(ang);
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next) {
        const double y = n->y + dy, z = n->z + dz;
        n->y = c * y - s * z;
        n->z = s * y + c * z;
    }
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b)
            continue;
        const DWQB_Line_Geometry &g = l->geometry;
        const double tA = 2.0 * (g.half_thick_mean - g.half_thick_slope);
        const double tB = 2.0 * (g.half_thick_mean + g.half_thick_slope);
        const double sag = g.sagitta;
        _Calc_Line_Geometry(l->node_a->y, l->node_a->z, l->node_b->y, l->node_b->z, sag, tA, tB, 0.001,
                            &l->geometry);
    }
    return 1;
}

// ---- section-data records ---------------------------------------------------------------------

static const size_t KEY_BYTES = 228;

static const unsigned char *key_bytes(const DWQB_Section_Data *r) { return r->head; }

int DWQB_Compare_Section_Data(const DWQB_Section_Data *a, const DWQB_Section_Data *b)
{
    if (!a && !b)
        return 0;
    if (!a)
        return -1;
    if (!b)
        return 1;
    // head and data_len are adjacent: compare them as one block of 228 bytes
    int c = std::memcmp(key_bytes(a), key_bytes(b), sizeof a->head);
    if (c == 0)
        c = std::memcmp(&a->data_len, &b->data_len, sizeof a->data_len);
    if (c != 0)
        return c < 0 ? -1 : 1;
    if (a->data_len <= 0)
        return 0;
    if (!a->data && !b->data)
        return 0;
    if (!a->data)
        return -1;
    if (!b->data)
        return 1;
    c = std::memcmp(a->data, b->data, static_cast<size_t>(a->data_len));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int DWQB_Copy_Section_Data(DWQB_Section_Data *to, const DWQB_Section_Data *from)
{
    if (!to || !from)
        return 0;
    std::memcpy(to->head, from->head, sizeof to->head);
    to->data_len = from->data_len;
    static_assert(sizeof to->head + sizeof to->data_len == KEY_BYTES, "key size");
    if (to->data_len <= 0)
        return 1;
    if (to->capacity < to->data_len || !to->data) {
        void *p = Mem_Realloc(__FILE__, __LINE__, "null", to->data, static_cast<size_t>(to->data_len));
        if (!p) {
            to->data_len = 0;
            return 0;
        }
        to->data = static_cast<unsigned char *>(p);
        to->capacity = to->data_len;
    }
    if (from->data)
        std::memcpy(to->data, from->data, static_cast<size_t>(to->data_len));
    else
        std::memset(to->data, 0, static_cast<size_t>(to->data_len));
    return 1;
}

void DWQB_Free_Section_Data(DWQB_Section_Data *record)
{
    if (!record || !record->data)
        return;
    Mem_Free(__FILE__, __LINE__, "null", record->data);
    // The record owns no block any more: a later copy allocates afresh, a second free is harmless.
    record->data = nullptr;
    record->capacity = 0;
    record->data_len = 0;
}
