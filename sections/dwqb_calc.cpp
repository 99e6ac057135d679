// The analysis driver: checks the model, chooses the thin-walled or the extended road and runs
// their steps in order.

#include "sections/dwqb_internal.h"

#include <cmath>

int _Extended_Analysis();  // dwqb_extended.cpp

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

    for (const DWQB_Line *l = dwqb.line_head; l; l = l->next)
        if (l->geometry.segments > 0 || l->thick_a != l->thick_b)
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
    const double *v = DWQB_Profile.values;
    if (!((dwqb.options & DWQB_OPT_GIVEN_WPL) && v[34] != 0 && v[35] != 0))
        _Calc_Plastic_Values(v[0], v[1], v[2]);
    _Find_Plates(0, 0);
    return 0;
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
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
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
    const int r = dwqb.extended ? _Extended_Analysis() : thin_walled_analysis();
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
