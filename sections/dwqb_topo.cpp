// Topology of the line model: the winged-edge structure (angular order of the lines at every
// node, connected parts, faces with the Euler check), the spanning tree of the thin-walled analysis
// and its cells (the faces of the walls' drawing, or the tree's cycles) with their iterators.

#include "sections/dwqb_internal.h"
#include "support/memory.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

const double TWO_PI = 2.0 * M_PI;

double leave_angle(const DWQB_Line *l, const DWQB_Node *n)
{
    const DWQB_Line_Geometry &g = l->geometry;
    double key = (l->node_a == n) ? g.direction + g.half_angle : g.direction + M_PI - g.half_angle;
    key = std::fmod(key, TWO_PI);
    if (key < 0)
        key += TWO_PI;
    if (key >= TWO_PI)
        key = 0.0;
    return key;
}

const DWQB_Node *sort_node = nullptr;

} // namespace

int _Compare_Line_Angles(const DWQB_Line *a, const DWQB_Line *b)
{
    const double ka = leave_angle(a, sort_node), kb = leave_angle(b, sort_node);
    return ka < kb ? -1 : (ka > kb ? 1 : 0);
}

// ---- face walk ---------------------------------------------------------------------------------

static double centre_line_area(const DWQB_Line *l)
{
    const DWQB_Line_Geometry &g = l->geometry;
    const int k = g.segments > 0 ? g.segments : 1;
    double e = 0.0, y0, z0;
    _Line_Center_Point(&g, &y0, &z0, -1.0);
    for (int i = 1; i <= k; ++i) {
        double y1, z1;
        _Line_Center_Point(&g, &y1, &z1, -1.0 + 2.0 * i / k);
        e += (y0 * z1 - y1 * z0) / 2.0;
        y0 = y1;
        z0 = z1;
    }
    return e;
}

void _Winged_Edge_Outline(DWQB_Line *start, int start_flags, int *is_cell)
{
    DWQB_Line *p = start;
    int flags = start_flags;
    double S = 0.0;
    int n = 0;
    if (is_cell)
        *is_cell = 0;
    // Every step claims one side; a walk can claim each side once, so it ends within 2 L steps.
    for (long guard = 0;; ++guard) {
        const bool left = (flags & 0x1) != 0;
        if (left) {
            if (p->left_owner) {
                _Print_DWQB_Error("Fehler in _Winged_Edge_Outline: line %d\n", start->id);
                return;
            }
            p->left_flags = flags;
            p->left_owner = start;
            if (p->right_owner == start && (p->right_flags & 0x30) == (flags & 0x30))
                --n;
            else
                ++n;
            S += centre_line_area(p);
        } else {
            if (p->right_owner || !(flags & 0x2)) {
                _Print_DWQB_Error("Fehler in _Winged_Edge_Outline: line %d\n", start->id);
                return;
            }
            p->right_flags = flags;
            p->right_owner = start;
            if (p->left_owner == start && (p->left_flags & 0x30) == (flags & 0x30))
                --n;
            else
                ++n;
            S -= centre_line_area(p);
        }
        const DWQB_Node *node = left ? p->node_b : p->node_a;
        DWQB_Line *q = left ? p->b_prev : p->a_prev;
        bool next_left;
        if (!q) {
            q = p;
            next_left = !left;
        } else if (q->node_b == node) {
            next_left = false;
        } else if (q->node_a == node) {
            next_left = true;
        } else {
            _Print_DWQB_Error("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", p->id, flags);
            _Print_DWQB_Error("Fehler in _Winged_Edge_Outline: line %d\n", start->id);
            return;
        }
        const int next_flags = (flags & 0x30) | (next_left ? 0x9 : 0x6);
        if (q == start && next_flags == start_flags) {
            const bool cell = !(n == 0 || S < 0.0);
            int &sf = (start_flags & 0x1) ? start->left_flags : start->right_flags;
            sf |= cell ? 0x10000 : 0x20000;
            if (is_cell)
                *is_cell = cell ? 1 : 0;
            return;
        }
        p = q;
        flags = next_flags;
        (void)guard;
    }
}

int _Winged_Edge_Structure(DWQB_Topology_Counts *counts)
{
    int n_lines = 0, n_nodes = 0, n_cells = 0, n_parts = 0;
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        l->a_next = l->a_prev = l->b_next = l->b_prev = nullptr;
        l->left_owner = l->right_owner = nullptr;
        l->part_root = nullptr;
        l->left_flags = l->right_flags = 0;
        ++n_lines;
    }
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next)
        ++n_nodes;
    if (counts)
        *counts = {n_nodes, n_lines, 0, 0};
    if (!dwqb.line_head && !dwqb.node_head)
        return 0;

    // angular order at every node
    std::vector<DWQB_Line *> at;
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next) {
        if (n->use_count <= 1)
            continue;
        at.clear();
        for (DWQB_Line *l : _Lines_At_Node(n)) {
            if (at.size() >= 100)
                break;
            at.push_back(l);
        }
        if (at.size() <= 1)
            continue;
        sort_node = n;
        std::stable_sort(at.begin(), at.end(),
                         [](const DWQB_Line *a, const DWQB_Line *b) { return _Compare_Line_Angles(a, b) < 0; });
        const size_t k = at.size();
        for (size_t j = 0; j < k; ++j) {
            DWQB_Line *l = at[j];
            DWQB_Line *prev = at[(j + k - 1) % k], *next = at[(j + 1) % k];
            if (l->node_a == n) {
                l->a_prev = prev;
                l->a_next = next;
            } else if (l->node_b == n) {
                l->b_prev = prev;
                l->b_next = next;
            } else {
                _Print_DWQB_Error("Fehler in _Winged_Edge_Structure: node %d, line %d\n", n->id, l->id);
            }
        }
    }

    // connected parts: each part's root is its first line in the model's order, every line that
    // shares a node with one of the part's lines belongs to it (each node's lines are gone through
    // once: a node of thousands of lines is reached from each of them)
    std::vector<DWQB_Line *> reached;
    std::unordered_set<const DWQB_Node *> nodes_done;
    static const DWQB_Line_Run no_lines;
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        if (l->part_root)
            continue;
        l->part_root = l;
        ++n_parts;
        reached.assign(1, l);
        while (!reached.empty()) {
            DWQB_Line *o = reached.back();
            reached.pop_back();
            for (const DWQB_Node *n : {o->node_a, o->node_b})
                for (DWQB_Line *m : nodes_done.insert(n).second ? _Lines_At_Node(n) : no_lines)
                    if (!m->part_root) {
                        m->part_root = l;
                        reached.push_back(m);
                    }
        }
    }

    // faces
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        int cell = 0;
        if (!l->left_owner) {
            _Winged_Edge_Outline(l, 0x29, &cell);
            n_cells += cell;
        }
        if (!l->right_owner) {
            _Winged_Edge_Outline(l, 0x16, &cell);
            n_cells += cell;
        }
    }
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        const int sides[2][2] = {{0, 0}, {1, 0}};
        (void)sides;
        for (int side = 0; side < 2; ++side) {
            DWQB_Line *owner = side == 0 ? l->right_owner : l->left_owner;
            int &f = side == 0 ? l->right_flags : l->left_flags;
            if (!owner) {
                _Print_DWQB_Error(side == 0 ? "_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n"
                                            : "_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n",
                                  l->id);
                continue;
            }
            const int start_side = (f & 0x20) ? owner->left_flags : owner->right_flags;
            f |= start_side & 0x30000;
        }
    }
    const int euler = n_nodes + n_cells - n_lines;
    if (euler != n_parts)
        _Print_DWQB_Error("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = %d "
                          "!= 0\n",
                          n_nodes, n_cells, n_lines, n_parts, euler - n_parts);
    if (counts)
        *counts = {n_nodes, n_lines, n_cells, n_parts};
    return euler;
}

// ---- spanning-tree cells of the thin-walled analysis ---------------------------------------------

static DWQB_Cell_Entry *new_cell_entry()
{
    DWQB_Cell_Entry *e = dwqb.cell_free;
    if (e) {
        dwqb.cell_free = e->next;
    } else {
        e = static_cast<DWQB_Cell_Entry *>(Mem_Malloc(__FILE__, __LINE__, "null", sizeof(DWQB_Cell_Entry)));
        if (!e)
            return nullptr;
    }
    *e = DWQB_Cell_Entry{};
    return e;
}

void _Release_Cells()
{
    for (int i = 0; i < dwqb.n_cells && i < static_cast<int>(dwqb.cells.size()); ++i) {
        DWQB_Cell_Entry *e = dwqb.cells[i];
        while (e) {
            DWQB_Cell_Entry *next = e->next;
            e->next = dwqb.cell_free;
            dwqb.cell_free = e;
            e = next;
        }
        dwqb.cells[i] = nullptr;
    }
    dwqb.n_cells = 0;
}

static DWQB_Line *line_between(const DWQB_Node *a, const DWQB_Node *b)
{
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next)
        if ((l->node_a == a && l->node_b == b) || (l->node_a == b && l->node_b == a))
            return l;
    return nullptr;
}

struct Step {
    DWQB_Node *from, *to;
    DWQB_Line *line;
};

// Builds cell `c` as the closed path of the steps; false when memory ran out. Each step keeps the
// line it was walked on, so that two walls between the same two nodes stay two walls.
static bool make_cell(int c, const std::vector<Step> &steps)
{
    DWQB_Cell_Entry *head = nullptr, *tail = nullptr;
    for (const auto &st : steps) {
        DWQB_Cell_Entry *e = new_cell_entry();
        if (!e) {
            dwqb.cells[c] = head;
            return false;
        }
        e->from = st.from;
        e->to = st.to;
        e->line = st.line ? st.line : line_between(st.from, st.to);
        if (!e->line)
            _Print_DWQB_Error("Chaos: keine (Zell)-Linie gefunden!\n");
        e->forward = e->line && e->line->node_a == e->from;
        e->prev = tail;
        if (tail)
            tail->next = e;
        else
            head = e;
        tail = e;
    }
    dwqb.cells[c] = head;
    return true;
}

// The spanning tree of the thin-walled analysis, breadth first from the first node, and with
// make_cells its cells: each line that closes a cycle of the tree closes the cell that runs from it
// through the tree back to where the two branches meet. Without make_cells the cells are counted
// only. The number of nodes, 0 where some cannot be reached.
static int build_tree(bool make_cells, int &closing)
{
    closing = 0;
    _Release_Cells();
    int n_nodes = 0;
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next) {
        n->mark = 0;
        ++n_nodes;
    }
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next)
        l->visit = 0;
    std::vector<DWQB_Tree_Entry> &tree = dwqb.tree;
    tree.assign(static_cast<size_t>(n_nodes), DWQB_Tree_Entry{nullptr, {}, {}, 0});
    DWQB_Profile.n_cells = 0;
    if (n_nodes == 0)
        return 0;
    int used = 1;
    tree[0].node = dwqb.node_head;
    dwqb.node_head->mark = 1;  // mark = table index + 1
    dwqb.cell_memory_failed = false;
    std::vector<int> depth(static_cast<size_t>(n_nodes), 0);  // in the tree, the root's 0
    // the steps of a cell and the way down to it, kept for the next cell instead of taken anew
    std::vector<Step> steps;
    std::vector<int> down;
    size_t steps_held = 0;  // of all cells so far
    for (int pi = 0; pi < n_nodes; ++pi) {
        if (!tree[pi].node) {
            dwqb.n_cells = 0;
            DWQB_Profile.n_cells = -1;
            return 0;
        }
        DWQB_Node *P = tree[pi].node;
        for (DWQB_Line *l : _Lines_At_Node(P)) {
            if (l->visit || (l->node_a != P && l->node_b != P))
                continue;
            l->visit = 1;
            DWQB_Node *Q = l->node_a == P ? l->node_b : l->node_a;
            if (Q == P)
                continue;  // a line from a node to itself encloses nothing
            if (Q->mark == 0) {
                if (used >= n_nodes)
                    continue;
                const int qi = used++;
                tree[qi].node = Q;
                depth[qi] = depth[pi] + 1;
                Q->mark = qi + 1;
                tree[qi].links.push_back(pi);
                tree[qi].link_lines.push_back(l);
                continue;
            }
            const int qi = Q->mark - 1;
            DWQB_Tree_Entry &q = tree[qi];
            q.links.push_back(pi);
            q.link_lines.push_back(l);
            if (q.links.size() < 2)
                continue;  // the root cannot be reached this way
            ++closing;
            if (!make_cells)
                continue;
            const int fi = q.links[q.links.size() - 2];
            DWQB_Line *f_line = q.link_lines[q.link_lines.size() - 2];
            // the nearest common ancestor of p and f, by their depths in the tree: a walk of the
            // cell's own length instead of one from p up to the root for every cell
            int common = pi;
            for (int a = pi, b = fi;;) {
                while (depth[a] > depth[b])
                    a = tree[a].links[0];
                while (depth[b] > depth[a])
                    b = tree[b].links[0];
                if (a == b || tree[a].links.empty() || tree[b].links.empty()) {
                    common = a == b ? a : -1;
                    break;
                }
                a = tree[a].links[0], b = tree[b].links[0];
            }
            steps.clear();
            steps.push_back({Q, tree[fi].node, f_line});
            int x = fi;
            while (x != common && !tree[x].links.empty()) {
                const int up = tree[x].links[0];
                steps.push_back({tree[x].node, tree[up].node, tree[x].link_lines[0]});
                x = up;
            }
            common = x;
            down.clear();
            for (int a = pi; a != common && !tree[a].links.empty(); a = tree[a].links[0])
                down.push_back(a);
            int from = common;
            for (auto it = down.rbegin(); it != down.rend(); ++it) {
                steps.push_back({tree[from].node, tree[*it].node, tree[*it].link_lines[0]});
                from = *it;
            }
            if (steps.front().from == P)
                steps.insert(steps.begin(), Step{P, Q, l});
            else
                steps.push_back(Step{P, Q, l});
            // the table has a place for every cell of the model (a grid of 11 x 11 cells has 121)
            steps_held += steps.size();
            bool grown = steps_held <= kDwqbMaxCellSteps;
            try {
                if (grown && dwqb.cells.size() <= static_cast<size_t>(dwqb.n_cells))
                    dwqb.cells.resize(static_cast<size_t>(dwqb.n_cells) + 16, nullptr);
            } catch (const std::bad_alloc &) {
                grown = false;
            }
            if (!grown || !make_cell(dwqb.n_cells, steps)) {
                if (grown)
                    ++dwqb.n_cells;
                _Print_DWQB_Error("_Build_Cells: Speicherfehler\n");
                dwqb.cell_memory_failed = true;
                DWQB_Profile.n_cells = dwqb.n_cells;
                return 0;
            }
            ++dwqb.n_cells;
        }
    }
    DWQB_Profile.n_cells = dwqb.n_cells;
    return n_nodes;
}

namespace {

// The cells as the faces of the walls' drawing: round every node its lines in the order of their
// directions, each face on the left of the lines it runs along, a line walked there and back
// within one face (a wall standing free into it) left out. Where this order is a plane one (faces
// - lines + nodes = 2) the faces but the outer one are a set of cells for the closed flows just as
// the tree's cycles are, the same results in exact numbers, and each wall bounds two of them at
// most: a row of cells is a chain whatever order its walls came in, where the tree's cycles may run
// all the way back to the root. Each face is a list of sides: 2 line + 0 from node a to b, + 1 back.
class Plane_Faces {
  public:
    // false where the order is no plane one or the faces cannot be told
    bool find(int n_nodes, int cells)
    {
        take_model(n_nodes);
        const int sides = 2 * static_cast<int>(lines_.size());
        order_sides_round_nodes(n_nodes);
        std::vector<int> face_of(static_cast<size_t>(sides), -1);
        for (int t = 0; t < n_nodes; ++t)
            for (int k = first_[t]; k < first_[t + 1]; ++k)
                if (face_of[static_cast<size_t>(round_[k])] < 0 && !trace(round_[k], face_of, sides))
                    return false;
        if (static_cast<int>(face_first_.size()) - 1 != cells + 1)
            return false;
        drop_outer_face();
        return drop_sides_walked_both_ways();
    }
    // the faces but the outer one, each its sides from first to last
    size_t faces() const { return face_first_.size() - 1; }
    std::pair<const int *, const int *> face(size_t f) const
    {
        return {face_sides_.data() + face_first_[f], face_sides_.data() + face_first_[f + 1]};
    }
    DWQB_Line *line(int side) const { return lines_[static_cast<size_t>(side / 2)]; }
    DWQB_Node *from(int side) const { return nodes_[static_cast<size_t>(place_from(side))]; }
    DWQB_Node *to(int side) const { return nodes_[static_cast<size_t>(place_from(side ^ 1))]; }

  private:
    // What the faces are found from, read once from the model: the lines, the place in the tree of
    // each side's start node (side 2 l from node a, 2 l + 1 from node b), and each node by its
    // place with its coordinates. The search runs round the nodes again and again, and a large
    // model's line records would have to come from memory at every turn.
    void take_model(int n_nodes)
    {
        for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
            lines_.push_back(l);
            side_from_.push_back(l->node_a->mark - 1);
            side_from_.push_back(l->node_b->mark - 1);
        }
        for (int t = 0; t < n_nodes; ++t) {
            const DWQB_Node *n = dwqb.tree[static_cast<size_t>(t)].node;
            nodes_.push_back(dwqb.tree[static_cast<size_t>(t)].node);
            node_y_.push_back(n->y);
            node_z_.push_back(n->z);
        }
    }
    // the place in the tree of the side's start node
    int place_from(int side) const { return side_from_[static_cast<size_t>(side)]; }
    double direction(int side) const
    {
        const size_t a = static_cast<size_t>(place_from(side)), b = static_cast<size_t>(place_from(side ^ 1));
        return std::atan2(node_z_[b] - node_z_[a], node_y_[b] - node_y_[a]);
    }
    void order_sides_round_nodes(int n_nodes)
    {
        first_.assign(static_cast<size_t>(n_nodes) + 1, 0);
        const int sides = 2 * static_cast<int>(lines_.size());
        for (int side = 0; side < sides; ++side)
            ++first_[place_from(side) + 1];
        for (int t = 0; t < n_nodes; ++t)
            first_[t + 1] += first_[t];
        round_.assign(static_cast<size_t>(sides), 0);
        std::vector<int> fill(first_.begin(), first_.end() - 1);
        for (int side = 0; side < sides; ++side)
            round_[fill[place_from(side)]++] = side;
        at_.assign(static_cast<size_t>(sides), 0);
        // each side's direction found once, not at every comparison of the sort
        std::vector<double> directions(static_cast<size_t>(sides));
        for (int side = 0; side < sides; ++side)
            directions[static_cast<size_t>(side)] = direction(side);
        for (int t = 0; t < n_nodes; ++t) {
            std::stable_sort(round_.begin() + first_[t], round_.begin() + first_[t + 1], [&directions](int a, int b) {
                return directions[static_cast<size_t>(a)] < directions[static_cast<size_t>(b)];
            });
            for (int k = first_[t]; k < first_[t + 1]; ++k)
                at_[round_[k]] = k;
        }
    }
    // the side after this one round the face on its left: at its far node the line next clockwise
    // from the way back
    int next(int side) const
    {
        const int back = side ^ 1, t = place_from(back);
        const int k = at_[back] > first_[t] ? at_[back] - 1 : first_[t + 1] - 1;
        return round_[k];
    }
    bool trace(int start, std::vector<int> &face_of, int sides)
    {
        const int f = static_cast<int>(face_first_.size()) - 1;
        int side = start;
        for (int steps = 0; steps <= sides; ++steps) {
            if (face_of[side] >= 0) {
                face_first_.push_back(face_sides_.size());
                return side == start && face_of[side] == f;
            }
            face_of[side] = f;
            face_sides_.push_back(side);
            side = next(side);
        }
        face_first_.push_back(face_sides_.size());
        return false;
    }
    // the outer face runs round clockwise: the least signed area
    void drop_outer_face()
    {
        size_t outer = 0;
        double least = 0;
        for (size_t f = 0; f < faces(); ++f) {
            double area = 0;
            const auto sides = face(f);
            for (const int *k = sides.first; k != sides.second; ++k) {
                const size_t a = static_cast<size_t>(place_from(*k)), b = static_cast<size_t>(place_from(*k ^ 1));
                area += node_y_[a] * node_z_[b] - node_y_[b] * node_z_[a];
            }
            if (f == 0 || area < least)
                least = area, outer = f;
        }
        const size_t from = face_first_[outer], count = face_first_[outer + 1] - from;
        face_sides_.erase(face_sides_.begin() + static_cast<std::ptrdiff_t>(from),
                          face_sides_.begin() + static_cast<std::ptrdiff_t>(from + count));
        face_first_.erase(face_first_.begin() + static_cast<std::ptrdiff_t>(outer) + 1);
        for (size_t f = outer + 1; f < face_first_.size(); ++f)
            face_first_[f] -= count;
    }
    // a wall standing free into a face carries none of its closed flow
    bool drop_sides_walked_both_ways()
    {
        // per line the face that walks it once, or -2 - face where that face walks it both ways
        std::vector<int> walked(lines_.size(), -1);
        size_t kept = 0;  // the sides kept so far, at the front of face_sides_
        for (size_t f = 0; f < faces(); ++f) {
            const int once = static_cast<int>(f);
            const size_t first = face_first_[f], last = face_first_[f + 1];
            for (size_t k = first; k < last; ++k) {
                int &w = walked[static_cast<size_t>(face_sides_[k] / 2)];
                w = w == once ? -2 - once : once;
            }
            face_first_[f] = kept;
            for (size_t k = first; k < last; ++k)
                if (walked[static_cast<size_t>(face_sides_[k] / 2)] == once)
                    face_sides_[kept++] = face_sides_[k];
            if (kept == face_first_[f])
                return false;
        }
        face_first_.back() = kept;
        face_sides_.resize(kept);
        return true;
    }
    std::vector<DWQB_Line *> lines_;
    std::vector<int> side_from_;
    std::vector<DWQB_Node *> nodes_;
    std::vector<double> node_y_, node_z_;
    std::vector<int> first_, round_, at_;  // the sides leaving each node (by its place) in order of direction
    // the faces one after the other: face f's sides face_sides_[face_first_[f] .. face_first_[f + 1]]
    std::vector<size_t> face_first_{0};
    std::vector<int> face_sides_;
};

// The cells of the faces; false (none made) where memory ran out.
bool make_face_cells(const Plane_Faces &plane)
{
    std::vector<Step> steps;
    try {
        dwqb.cells.assign(plane.faces(), nullptr);
    } catch (const std::bad_alloc &) {
        return false;
    }
    for (size_t f = 0; f < plane.faces(); ++f) {
        steps.clear();
        const auto sides = plane.face(f);
        for (const int *side = sides.first; side != sides.second; ++side)
            steps.push_back({plane.from(*side), plane.to(*side), plane.line(*side)});
        const bool made = make_cell(dwqb.n_cells, steps);
        ++dwqb.n_cells;
        if (!made)
            return false;
    }
    return true;
}

} // namespace

int _Build_Cells()
{
    int cells = 0;
    const int n_nodes = build_tree(false, cells);
    if (n_nodes == 0 || cells == 0)
        return n_nodes;  // no cells to make, or nodes out of the tree's reach
    bool plane = false;
    try {
        Plane_Faces faces;
        plane = faces.find(n_nodes, cells);
        if (plane && make_face_cells(faces)) {
            DWQB_Profile.n_cells = dwqb.n_cells;
            return n_nodes;
        }
    } catch (const std::bad_alloc &) {
    }
    _Release_Cells();
    if (!plane)  // no plane order of the walls (or no memory to look for one): the tree's cycles
        return build_tree(true, cells);
    _Print_DWQB_Error("_Build_Cells: Speicherfehler\n");
    dwqb.cell_memory_failed = true;
    return 0;
}

void _Start_Cell_Iteration(int cell, int second)
{
    dwqb.iter_entry = (cell >= 0 && cell < dwqb.n_cells) ? dwqb.cells[cell] : nullptr;
    dwqb.iter_second = (second >= 0 && second < dwqb.n_cells) ? second : -1;
}

DWQB_Line *_Next_Cell_Line(double *sign)
{
    while (dwqb.iter_entry) {
        DWQB_Cell_Entry *e = dwqb.iter_entry;
        dwqb.iter_entry = e->next;
        if (!e->line)
            continue;
        if (dwqb.iter_second < 0) {
            if (sign)
                *sign = e->forward ? 1.0 : -1.0;
            return e->line;
        }
        for (DWQB_Cell_Entry *o = dwqb.cells[dwqb.iter_second]; o; o = o->next) {
            if (o->line == e->line) {
                if (sign)
                    *sign = o->from == e->from ? 1.0 : -1.0;
                return e->line;
            }
        }
    }
    return nullptr;
}

DWQB_Node *_Cut_Next_Cell(DWQB_Tree_Entry &e, DWQB_Line **line)
{
    const int k = e.links_left;
    if (k <= 1 || k > static_cast<int>(e.links.size()))
        return nullptr;
    DWQB_Line *l = e.link_lines[k - 1];
    if (!l)
        return nullptr;
    e.links_left = k - 1;
    if (line)
        *line = l;
    return e.node;
}

DWQB_Node *_Next_Walk_Node(DWQB_Line **line)
{
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next) {
        if (n->mark == 1) {
            if (line)
                *line = nullptr;
            return n;
        }
    }
    for (DWQB_Tree_Entry &e : dwqb.tree) {
        if (!e.node)
            break;
        if (DWQB_Node *n = _Cut_Next_Cell(e, line))
            return n;
    }
    return nullptr;
}
