#pragma once
// A rolled section's model fed to the line model the way the profile outlines feed it (cuts in
// radians) and analysed on the extended road; 0 when the analysis succeeded.
#include "sections/dwqb_internal.h"
#include "sections/profil_models.h"

inline int Analyse_Model_Extended(const Section_Model *m)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    for (int i = 0; i < m->node_count; ++i)
        if (m->nodes[i]->use_count)
            DWQB_Add_Node(i, m->nodes[i]->y, m->nodes[i]->z);
    for (int i = 0; i < m->element_count; ++i) {
        const Section_Model_Element *e = m->elements[i];
        const double v[9] = {e->thick_a, e->thick_b, e->sagitta, e->cut_a * 0.017453292519943295,
                             e->cut_b * 0.017453292519943295, e->fillet_a_left, e->fillet_a_right,
                             e->fillet_b_left, e->fillet_b_right};
        DWQB_Add_Line(i, 0, e->node_a, e->node_b, v);
    }
    return DWQB_Calculate();
}
