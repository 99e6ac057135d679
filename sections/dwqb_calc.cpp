// The analysis driver: checks the model, chooses the thin-walled or the extended road and runs
// their steps in order.

#include "sections/dwqb_internal.h"

#include <cmath>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <new>
#include <utility>
#include <vector>

int _Extended_Analysis();  // dwqb_extended.cpp

namespace {

// A wall entered twice: the same two nodes (in either order) with the same kind, thicknesses,
// arc, end cuts and root radii as seen from each end. It is the same material, so the extended
// analysis takes it once; the repetition, set aside meanwhile, carries no results of its own.
struct Twin {
    DWQB_Line *line;  // the repetition, out of the model's list during the analysis
    DWQB_Line *prev;  // its place in the list
};

bool same_wall(const DWQB_Line *a, const DWQB_Line *b)
{
    if (a->type != b->type)
        return false;
    if (a->node_a == b->node_a && a->node_b == b->node_b)
        return a->thick_a == b->thick_a && a->thick_b == b->thick_b && a->geometry.sagitta == b->geometry.sagitta &&
               a->cut_a == b->cut_a && a->cut_b == b->cut_b && a->fillet_a_left == b->fillet_a_left &&
               a->fillet_a_right == b->fillet_a_right && a->fillet_b_left == b->fillet_b_left &&
               a->fillet_b_right == b->fillet_b_right;
    // the other way round: ends exchanged, left and right exchanged, the arc bulging to the other side
    return a->node_a == b->node_b && a->node_b == b->node_a && a->thick_a == b->thick_b && a->thick_b == b->thick_a &&
           a->geometry.sagitta == -b->geometry.sagitta && a->cut_a == b->cut_b && a->cut_b == b->cut_a &&
           a->fillet_a_left == b->fillet_b_right && a->fillet_a_right == b->fillet_b_left &&
           a->fillet_b_left == b->fillet_a_right && a->fillet_b_right == b->fillet_a_left;
}

void unlink_line(DWQB_Line *l)
{
    (l->prev ? l->prev->next : dwqb.line_head) = l->next;
    (l->next ? l->next->prev : dwqb.line_tail) = l->prev;
    l->node_a->use_count--;
    l->node_b->use_count--;
}

void relink_line(DWQB_Line *l, DWQB_Line *prev)
{
    DWQB_Line *next = prev ? prev->next : dwqb.line_head;
    l->prev = prev;
    l->next = next;
    (prev ? prev->next : dwqb.line_head) = l;
    (next ? next->prev : dwqb.line_tail) = l;
    l->node_a->use_count++;
    l->node_b->use_count++;
}

// The lines set aside are in twins as they go, so that memory that runs out on the way leaves
// them where put_twins_back finds them.
void set_twins_aside(std::vector<Twin> &twins)
{
    std::map<std::pair<const DWQB_Node *, const DWQB_Node *>, std::vector<DWQB_Line *>> walls;
    for (DWQB_Line *l = dwqb.line_head; l;) {
        DWQB_Line *next = l->next;
        const std::less<const DWQB_Node *> before;
        const DWQB_Node *lo = before(l->node_a, l->node_b) ? l->node_a : l->node_b;
        const DWQB_Node *hi = lo == l->node_a ? l->node_b : l->node_a;
        std::vector<DWQB_Line *> &between = walls[{lo, hi}];
        bool repeated = false;
        for (const DWQB_Line *w : between)
            repeated = repeated || same_wall(w, l);
        if (repeated) {
            twins.push_back({l, l->prev});
            unlink_line(l);
        } else {
            between.push_back(l);
        }
        l = next;
    }
    if (!twins.empty())
        ++dwqb.model_version;
}

// A repetition keeps what defines it and nothing of an analysis (no part, no outline, no flows):
// its material is the wall's it repeats.
void clear_results(DWQB_Line *l)
{
    DWQB_Line defined;
    std::memset(static_cast<void *>(&defined), 0, sizeof defined);
    defined.id = l->id;
    defined.node_a = l->node_a, defined.node_b = l->node_b;
    defined.type = l->type;
    defined.thick_a = l->thick_a, defined.thick_b = l->thick_b;
    defined.cut_a = l->cut_a, defined.cut_b = l->cut_b;
    defined.fillet_a_left = l->fillet_a_left, defined.fillet_a_right = l->fillet_a_right;
    defined.fillet_b_left = l->fillet_b_left, defined.fillet_b_right = l->fillet_b_right;
    defined.mean_thick = l->mean_thick;
    defined.length = l->length;
    defined.geometry = l->geometry;
    defined.prev = l->prev, defined.next = l->next;
    for (DWQB_Outline_Piece &p : defined.outline) {
        p.flags = DWQB_PIECE_EMPTY;
        p.s0 = -1.0;
        p.s1 = 1.0;
        p.a0 = p.a1 = -1.0;
    }
    std::memcpy(static_cast<void *>(l), &defined, sizeof defined);
}

void put_twins_back(std::vector<Twin> &twins)
{
    for (auto t = twins.rbegin(); t != twins.rend(); ++t) {
        relink_line(t->line, t->prev);
        clear_results(t->line);
    }
    if (!twins.empty())
        ++dwqb.model_version;
}

int extended_analysis()
{
    std::vector<Twin> twins;
    int r = DWQB_NO_MEMORY;
    try {
        set_twins_aside(twins);
        r = _Extended_Analysis();
    } catch (const std::bad_alloc &) {
        _Print_DWQB_Error("DWQB_Calc_Section: Speicherfehler\n");
    }
    put_twins_back(twins);
    return r;
}

} // namespace

// Whether every wall of the model is straight and of one thickness (found while the model is
// checked, so that the thin-walled road need not run over all walls again for it).
static bool walls_straight_and_uniform = true;

static int thin_walled_analysis()
{
    // connectivity from the first node
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next)
        n->mark = 0;
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next)
        l->visit = 0;
    dwqb.node_head->mark = 1;
    for (bool changed = true; changed;) {
        changed = false;
        for (DWQB_Node *n = dwqb.node_head; n; n = n->next) {
            if (n->mark != 1)
                continue;
            for (DWQB_Line *l : _Lines_At_Node(n)) {
                if (l->visit || (l->node_a != n && l->node_b != n))
                    continue;
                DWQB_Node *o = l->node_a == n ? l->node_b : l->node_a;
                if (o->mark == 0)
                    o->mark = 1;
                l->visit = 1;
            }
            n->mark = 2;
            changed = true;
        }
    }
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next)
        if (n->mark == 0)
            return dwqb.status = DWQB_NOT_CONNECTED;

    if (!walls_straight_and_uniform)
        return DWQB_NOT_THIN_WALLED;
    _Build_Cells();
    if (dwqb.cell_memory_failed) {
        _Release_Cells();
        return DWQB_NO_MEMORY;
    }
    _Thin_Area_Values();
    _Section_Values();
    _Thin_Shear_And_Torsion();
    if (dwqb.cell_memory_failed) {
        _Release_Cells();
        return DWQB_NO_MEMORY;
    }
    _Calc_Warping();
    _Warping_Shear_Flow();
    if (dwqb.cell_memory_failed)
        return DWQB_NO_MEMORY;
    const double *v = DWQB_Profile.values;
    if (!((dwqb.options & DWQB_OPT_GIVEN_WPL) && v[34] != 0 && v[35] != 0))
        _Calc_Plastic_Values(v[0], v[1], v[2]);
    _Find_Plates(0, 0);
    return 0;
}

// The thin-walled analysis, whose memory that runs out (its flat tables of a large section, its
// cell tables) ends in DWQB_NO_MEMORY without values, never in an abort: the sums it had made
// before belong to no analysed section.
static int analysis_within_memory(int (*analysis)())
{
    try {
        const int status = analysis();
        if (status == DWQB_NO_MEMORY)
            std::memset(DWQB_Profile.values, 0, sizeof DWQB_Profile.values);
        return status;
    } catch (const std::bad_alloc &) {
        _Release_Cells();
        std::memset(DWQB_Profile.values, 0, sizeof DWQB_Profile.values);
        _Print_DWQB_Error("DWQB_Calc_Section: Speicherfehler\n");
        return DWQB_NO_MEMORY;
    }
}

int DWQB_Calc_Section()
{
    dwqb.options = DWQB_Profile.options;
    dwqb.thick_walls = (dwqb.options & DWQB_OPT_THICK_WALLS) != 0;
    dwqb.extended = (dwqb.options & DWQB_OPT_EXTENDED) != 0 || DWQB_Extended_Results != 0;
    for (int i = 0; i < DWQB_N_VALUES; ++i)
        dwqb.given[i] = 0;
    static const int given_slots[20] = {0, 1, 2, 8, 13, 14, 15, 16, 17, 18, 19, 22, 23, 25, 26, 27, 28, 29, 34, 35};
    for (int s : given_slots)
        dwqb.given[s] = DWQB_Profile.values[s];
    if (dwqb.status != 0)
        return dwqb.status;
    if (!dwqb.node_head || !dwqb.line_head)
        return dwqb.status = DWQB_NO_MODEL;
    walls_straight_and_uniform = true;
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        walls_straight_and_uniform =
            walls_straight_and_uniform && l->geometry.segments <= 0 && l->thick_a == l->thick_b;
        const DWQB_Node *a = l->node_a, *b = l->node_b;
        // a coordinate or thickness that is not a finite number is refused like the degenerate
        // value it stands for, so that no NaN reaches the results
        if (!std::isfinite(a->y) || !std::isfinite(a->z) || !std::isfinite(b->y) || !std::isfinite(b->z))
            return dwqb.status = DWQB_ZERO_LENGTH;
        if (std::fabs(a->y) > DWQB_MAX_COORDINATE || std::fabs(a->z) > DWQB_MAX_COORDINATE ||
            std::fabs(b->y) > DWQB_MAX_COORDINATE || std::fabs(b->z) > DWQB_MAX_COORDINATE)
            return dwqb.status = DWQB_OUT_OF_RANGE;
        const double dy = b->y - a->y, dz = b->z - a->z;
        l->length = std::sqrt(dy * dy + dz * dz);
        if (!(std::hypot(dy, dz) > 0))
            return dwqb.status = DWQB_ZERO_LENGTH;
        if (!(l->length >= DWQB_MIN_LENGTH))  // (also where its square is below the doubles)
            return dwqb.status = DWQB_OUT_OF_RANGE;
        if (!(l->mean_thick > 0) || !std::isfinite(l->mean_thick) || !std::isfinite(l->thick_a) ||
            !std::isfinite(l->thick_b))
            return dwqb.status = DWQB_ZERO_THICKNESS;
        if (std::fmax(l->thick_a, l->thick_b) > DWQB_MAX_COORDINATE)
            return dwqb.status = DWQB_OUT_OF_RANGE;
    }
    const int r = dwqb.extended ? extended_analysis() : analysis_within_memory(thin_walled_analysis);
    if (r != 0)
        return r;
    return 0;  // status 5 stays in the model and is returned by the next call
}

int DWQB_Calculate()
{
    const int r = DWQB_Calc_Section();
    if (dwqb.cache_reset)
        dwqb.cache_reset();
    return r;
}
