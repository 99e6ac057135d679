// Plates for width-to-thickness checks: straight stretches of wall between supports or between a
// support and a free edge, grouped from collinear lines through nodes of two line ends.

#include "sections/dwqb_internal.h"

#include <cmath>
#include <unordered_map>
#include <vector>

// Groups wall lines into plates and stores each plate's width, mean thickness, end support and
// fillet cuts on the lines themselves. _Find_Plates takes each unclaimed line in list order and
// walks outward from both of its nodes, asking _Next_Collinear_Line for the continuation at each
// two-line node. Directions are compared through plate_angle, which folds opposite headings
// together so that the order of a line's end nodes doesn't matter. The visit field, cleared at the
// start of every run, keeps a line from joining two plates.
static double plate_angle(const DWQB_Line *l)
{
    double b = std::atan2(l->node_b->y - l->node_a->y, l->node_b->z - l->node_a->z);
    if (b <= 0)
        b += M_PI;
    return b;
}

// Compares with the plate's first line rather than the current one, so small bends can't add up
// along a chain. Returns the first match, or null when the wall turns.
const DWQB_Line *_Next_Collinear_Line(const DWQB_Line *first, const DWQB_Line *current, const DWQB_Node *node)
{
    const double bf = plate_angle(first);
    for (const DWQB_Line *l : _Lines_At_Node(node)) {
        if (l == current || (l->node_a != node && l->node_b != node) || !l->node_a || !l->node_b)
            continue;
        // A line joining the same two nodes as the first would lead the walk straight back, so it
        // can't continue the plate.
        if ((l->node_a == first->node_a && l->node_b == first->node_b) ||
            (l->node_a == first->node_b && l->node_b == first->node_a))
            continue;
        const double d = std::fabs(plate_angle(l) - bf);
        // The second test catches the wrap of the folded angle: 0.02 and 3.12 are nearly parallel,
        // yet differ by 3.10.
        if (d < 0.1 || std::fabs(d - M_PI) < 0.1)
            return l;
    }
    return nullptr;
}

int _Find_Plates(int with_outlines, int fillet_mode)
{
    int order = 0;  // each line's place in the model's order, which the plates name their ends by
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next, ++order) {
        l->visit = 0;
        l->order = order;
    }
    auto position_of = [](const DWQB_Line *x) { return x->order; };
    const int NO_PLATE = -1;
    std::vector<DWQB_Line *> members;
    int i = 1;
    for (DWQB_Line *first = dwqb.line_head; first; first = first->next) {
        if (first->visit != 0)
            continue;
        if (with_outlines && first->element && first->type == 1) {
            first->plate_kind = -2;
            first->visit = NO_PLATE;
            continue;
        }
        first->visit = i;
        members.clear();  // the plate's other lines
        // T sums length times thickness, so T / W is a length-weighted mean: 100 by 2 and 50 by 5
        // give 450 / 150 = 3.
        double W = first->length, T = first->length * first->mean_thick;
        const DWQB_Line *ends[2] = {first, first};
        const DWQB_Node *end_nodes[2] = {first->node_a, first->node_b};
        for (int side = 0; side < 2; ++side) {
            const DWQB_Line *cur = first;
            const DWQB_Node *node = end_nodes[side];
            // Any other use count ends the plate here, either at a support or at a free edge.
            while (node->use_count == 2) {
                const DWQB_Line *nx = _Next_Collinear_Line(first, cur, node);
                if (!nx || nx->visit != 0)
                    break;
                const_cast<DWQB_Line *>(nx)->visit = i;
                members.push_back(const_cast<DWQB_Line *>(nx));
                W += nx->length;
                T += nx->length * nx->mean_thick;
                cur = nx;
                node = nx->node_a == node ? nx->node_b : nx->node_a;
            }
            ends[side] = cur;
            end_nodes[side] = node;
        }
        // Bit 1 marks support at the node_a side and bit 2 at the node_b side, so 3 is supported
        // at both ends and 0 at neither.
        const int kind = (end_nodes[0]->use_count >= 2 ? 1 : 0) + (end_nodes[1]->use_count >= 2 ? 2 : 0);
        first->plate_kind = kind;
        first->plate_first = position_of(ends[0]);
        first->plate_last = position_of(ends[1]);
        // The flag is 1 when the plate ends at that line's node_b; a plate of one line gets 0 and
        // 1.
        first->plate_a_flag = ends[0]->node_a != end_nodes[0] ? 1 : 0;
        first->plate_b_flag = ends[1]->node_a != end_nodes[1] ? 1 : 0;
        first->plate_cut_a = first->plate_cut_b = 0;
        // Both cuts are stored as fractions of this uncut width, so the second doesn't depend on
        // the first.
        const double W0 = W;
        if (with_outlines && W > 0) {
            for (int side = 0; side < 2; ++side) {
                // side + 1 is the matching support bit of kind, so a free edge is never cut.
                if (!(kind & (side + 1)))
                    continue;
                const DWQB_Line *e = ends[side];
                const bool at_a = e->node_a == end_nodes[side];
                double q = 0;
                bool any = false;
                auto take = [&](double share) {
                    if (!any) {
                        // Mode 0 keeps the largest share, at least zero; other modes keep the
                        // smallest, at most zero, which widens the plate.
                        q = fillet_mode == 0 ? std::fmax(0.0, share) : std::fmin(0.0, share);
                        any = true;
                    } else {
                        q = fillet_mode == 0 ? std::fmax(q, share) : std::fmin(q, share);
                    }
                };
                const DWQB_Outline_Piece &r = e->outline[2], &lft = e->outline[7];
                const auto used = [](const DWQB_Outline_Piece &p) {
                    return (p.flags & DWQB_PIECE_SET) && !(p.flags & DWQB_PIECE_EMPTY);
                };
                if (used(r))
                    take(at_a ? (1 + r.s0) / 2 : (1 - r.s1) / 2);
                if (used(lft))
                    take(at_a ? (1 + lft.s1) / 2 : (1 - lft.s0) / 2);
                if (q != 0) {
                    const double L = first->length;
                    const double te = at_a ? first->thick_a : first->thick_b;
                    const double to = at_a ? first->thick_b : first->thick_a;
                    W -= q * L;
                    (side == 0 ? first->plate_cut_a : first->plate_cut_b) = q * L / W0;
                    // The bracket halved is the mean thickness over the share q of a linear taper:
                    // te 10, to 20 and q 0.1 give 10.5.
                    T -= q * L * (te * (2 - q) + q * to) / 2;
                }
            }
        }
        if (W < 0)
            W = 0;
        first->plate_width = W;
        // The floor keeps thickness positive, even for a plate whose width was cut to zero.
        first->plate_thick = W > 0 ? T / W : 1e-6;
        if (first->plate_thick < 1e-6)
            first->plate_thick = 1e-6;
        for (DWQB_Line *l : members) {
            // Negating the kind sets these lines apart from the first, which carries the plate: 3
            // there becomes -3 here.
            l->plate_kind = -kind;
            l->plate_first = first->plate_first;
            l->plate_last = first->plate_last;
            l->plate_a_flag = first->plate_a_flag;
            l->plate_b_flag = first->plate_b_flag;
            l->plate_width = first->plate_width;
            l->plate_thick = first->plate_thick;
            l->plate_cut_a = first->plate_cut_a;
            l->plate_cut_b = first->plate_cut_b;
        }
        ++i;
    }
    return i - 1;
}
