// The order in which the extended analysis walks the walls (its shear lines) against a reference
// walk that chooses every start by scanning all lines, as the analysis once did: the indexed walk
// must give the same entries, line for line and flag for flag, so that every result stays the same.

#include "sections/dwqb_internal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace dwqb_shear_lines_test {

namespace {

// Identifies the cell on one side of a line by its owning line and the bits 0x30 of the side's
// flags. The ordering compares pointers first, so it can differ from run to run; that does no harm
// here, since the sets built on it are used for membership, for their size and for a sum over
// their members.
struct Cell {
    const DWQB_Line *owner;
    int bits;
    bool operator<(const Cell &o) const { return owner != o.owner ? owner < o.owner : bits < o.bits; }
    bool operator==(const Cell &o) const { return owner == o.owner && bits == o.bits; }
};

// Fills c and returns true when the chosen side carries 0x10000 and has an owner. On false c is
// left as it was, so a caller may read it only after a true result.
bool side_cell(const DWQB_Line *l, bool left, Cell *c)
{
    const int f = left ? l->left_flags : l->right_flags;
    const DWQB_Line *o = left ? l->left_owner : l->right_owner;
    if (!(f & 0x10000) || !o)
        return false;
    *c = Cell{o, f & 0x30};
    return true;
}

// the reference: every start found by a scan of all lines left and, for each, of all lines
std::vector<DWQB_Shear_Entry> reference_shear_lines(DWQB_Part *root)
{
    // This local vector hides the analysis' own entries of the same name, which stay untouched.
    // The walk does write to the tree, though: it overwrites shear_first and n_shear of the parts
    // and uses up the nodes' marks, so the marks have to be set afresh before each call.
    std::vector<DWQB_Shear_Entry> dwqb_shear_entries;
    if (!root)
        return dwqb_shear_entries;
    // Declared outside the loop over the parts: once a walk sets it, the parts that follow get an
    // empty range (n_shear = 0) and no entries.
    bool stop = false;
    for (DWQB_Part *part : root->children) {
        part->shear_first = static_cast<int>(dwqb_shear_entries.size());
        part->n_shear = 0;
        std::vector<DWQB_Part *> &els = part->children;
        std::vector<char> has(els.size(), 0);
        size_t left = els.size();
        // Starts empty for each part, so the walk of one part does not influence the choice of
        // starts in the next.
        std::set<const DWQB_Line *> done_owners;  // owners of cell sides of lines with entries
        while (left > 0 && !stop) {
            // the start of the next shear line
            int best = -1;
            DWQB_Node *start = nullptr;
            int start_flag = 0x20000;
            // First choice: the first line without an entry that has an end with one use left,
            // such as a free end, node_a being looked at before node_b. The keys below are worked
            // out only when there is no such line.
            for (size_t i = 0; i < els.size() && best < 0; ++i) {
                if (has[i])
                    continue;
                DWQB_Line *l = els[i]->line;
                for (DWQB_Node *n : {l->node_a, l->node_b})
                    if (n && n->mark == 1 && best < 0)
                        best = static_cast<int>(i), start = n;
            }
            // Second choice: the smallest key over all remaining lines. Few cells on and around
            // the line make a small key, and cells already touched by the walk make a large one.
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
                    // The key of a line with no cell on either side. It is far above the cell keys
                    // of sections of this size, so such a line starts only when no line with a
                    // cell can.
                    long key = 10000001;
                    if (!own.empty()) {
                        // Here k counts sides, not different cells: a line with the same cell on
                        // both sides gives k = 2 while own holds one member.
                        int k = (side_cell(l, false, &c) ? 1 : 0) + (side_cell(l, true, &c) ? 1 : 0);
                        std::set<Cell> further;
                        // Collects the neighbouring cells: those lying across some other line from
                        // one of this line's own cells. Lines with a cell on one side only lead
                        // nowhere and are passed over, and the set counts a cell once even if
                        // several lines lead to it.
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
                        // A line with one cell and one further cell beyond it gets 10 * (1 + 1) +
                        // 1 = 21. If the owner of its own cell is already in done_owners, the next
                        // loop raises that to 1000021; with two such cells the addition is
                        // 2000000.
                        key = 10L * (k + static_cast<long>(further.size())) + 1;
                        for (const Cell &oc : own)
                            if (done_owners.count(oc.owner))
                                key += 1000000;
                    }
                    for (DWQB_Node *n : {l->node_a, l->node_b}) {
                        if (!n || n->mark <= 0)
                            continue;
                        // Equal keys go to the node with the smaller mark, and a tie in both to
                        // the candidate met first, since the comparisons are strict. The order of
                        // els and of the two ends is therefore part of the result.
                        if (best < 0 || key < best_key || (key == best_key && n->mark < start->mark)) {
                            best = static_cast<int>(i), best_key = key, start = n;
                        }
                    }
                }
                // Ends this part only; stop stays false, so the next part is still walked.
                if (best < 0)
                    break;  // nothing can start: every remaining line has a used-up node
                // A mark of 1 would have been taken by the first search and marks of 0 or less
                // were skipped, so a start chosen by key has at least 2 uses left and carries
                // 0x30000, where a free end carries 0x20000.
                start_flag = start->mark < 2 ? 0x20000 : 0x30000;
            }
            // walk
            int cur = best;
            DWQB_Node *at = start;
            bool first_entry = true;
            while (true) {
                DWQB_Line *l = els[cur]->line;
                // Each entry uses up one mark at both ends, so both must still have one. If not,
                // the whole walk ends, the remaining parts included.
                if (l->node_a->mark <= 0 || l->node_b->mark <= 0) {
                                        stop = true;
                    break;
                }
                l->node_a->mark--;
                l->node_b->mark--;
                // The direction of the walk: 0x1 from node_a to node_b, 0x2 the other way. A lone
                // wall with two free ends is start and end at once and gets 0x1 + 0x20000 +
                // 0x40000 = 0x60001.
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
                // The marks were lowered above, so 1 means a single use is left at the far node
                // and the way on is unambiguous. A node joining two walls is walked through (2
                // becomes 1), while one joining three ends the shear line on the first arrival (3
                // becomes 2).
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
    return dwqb_shear_entries;
}

// Starts an empty model with the extended analysis switched on; the section builders here call it
// before adding their nodes.
void model()
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
}

void wall(int id, int a, int b, double t = 5) { DWQB_Add_Line_Const_Thickness(id, a, b, t); }

// nx x ny square cells of side 100, every cell present unless skip says otherwise
void grid(int nx, int ny, const std::function<bool(int, int)> &skip = nullptr)
{
    model();
    // Node numbers run from 1, row by row: in a 3 x 3 grid node(2, 1) is 1 * 4 + 2 + 1 = 7.
    auto node = [&](int i, int j) { return j * (nx + 1) + i + 1; };
    // All nodes are added, even those that skip leaves without a wall, such as the far corner
    // node(4, 4) of the staircase.
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            DWQB_Add_Node(node(i, j), 100.0 * i, 100.0 * j);
    // The bounds are tested before skip is asked, so skip sees only indices inside the grid, and a
    // position outside counts as an absent cell.
    auto present = [&](int i, int j) { return i >= 0 && j >= 0 && i < nx && j < ny && !(skip && skip(i, j)); };
    int id = 1;
    // The wall along the lower edge of cell (i, j) is also the upper edge of cell (i, j - 1).
    // Asking for either of them lays a shared wall once, and j runs to ny inclusive for the top
    // edge.
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i < nx; ++i)
            if (present(i, j) || present(i, j - 1))
                wall(id++, node(i, j), node(i + 1, j));
    // The same for the upright walls, shared by the cells (i - 1, j) and (i, j). The ladder
    // grid(7, 1) gets 14 level and 8 upright walls.
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i <= nx; ++i)
            if (present(i, j) || present(i - 1, j))
                wall(id++, node(i, j), node(i, j + 1));
}

} // namespace

TEST(DwqbShearLines, IndexedWalkGivesTheReferenceEntries)
{
    const std::vector<std::pair<std::string, std::function<void()>>> sections = {
        {"ladder of 7 cells", [] { grid(7, 1); }},
        {"3 x 3 cells", [] { grid(3, 3); }},
        {"frame of 8 cells round a hole", [] { grid(3, 3, [](int i, int j) { return i == 1 && j == 1; }); }},
        {"staircase of cells", [] { grid(4, 4, [](int i, int j) { return i + j > 4; }); }},
        {"zigzag",
         [] {
             // Each inner node joins two walls, so the walk passes through all of them and the 40
             // walls form a single shear line.
             model();
             for (int i = 0; i <= 40; ++i)
                 DWQB_Add_Node(i + 1, 10.0 * i, (i % 2) ? 5.0 : 0.0);
             for (int i = 1; i <= 40; ++i)
                 wall(i, i, i + 1, 1);
         }},
        {"I with split flanges",
         [] {
             // Nodes 2 and 5 join three walls each. With the walls taken in the order of their
             // numbers, the reference gives three shear lines: wall 1 alone, wall 2 going on into
             // the web 5, and wall 3 going on into wall 4.
             model();
             const double p[6][2] = {{-50, -95}, {0, -95}, {50, -95}, {-50, 95}, {0, 95}, {50, 95}};
             for (int i = 0; i < 6; ++i)
                 DWQB_Add_Node(i + 1, p[i][0], p[i][1]);
             wall(1, 1, 2, 8), wall(2, 2, 3, 8), wall(3, 4, 5, 8), wall(4, 5, 6, 8), wall(5, 2, 5, 6);
         }},
        {"truss of triangles with a free flange and a second part",
         [] {
             // The lower nodes are 1 to 7 and the upper ones 11 to 17, offset by 10 and half a bay
             // to the right.
             model();
             for (int i = 0; i <= 6; ++i) {
                 DWQB_Add_Node(i + 1, 100.0 * i, 0);
                 DWQB_Add_Node(i + 11, 100.0 * i + 50, 80);
             }
             int id = 1;
             for (int i = 0; i < 6; ++i) {
                 wall(id++, i + 1, i + 2);
                 wall(id++, i + 1, i + 11);
                 wall(id++, i + 11, i + 2);
                 if (i < 5)
                     wall(id++, i + 11, i + 12);
             }
             // This wall hangs from the last upper node of the truss and ends free at node 30,
             // which gives the first search a start among otherwise closed triangles.
             DWQB_Add_Node(30, 650, 200);
             wall(id++, 16, 30, 10);
             // This wall shares no node with the truss, which gives the second part and lets the
             // test see the entries and done_owners start over.
             DWQB_Add_Node(31, 0, 400), DWQB_Add_Node(32, 300, 400);
             wall(id++, 31, 32, 10);
         }},
    };
    for (const auto &s : sections) {
        s.second();
        ASSERT_EQ(DWQB_Calculate(), 0) << s.first;
        ASSERT_NE(dwqb_root, nullptr);
        const std::vector<DWQB_Shear_Entry> indexed = dwqb_shear_entries;
        // the reference walk starts again from the nodes' use counts
        for (DWQB_Node *n = dwqb.node_head; n; n = n->next)
            n->mark = n->use_count;
        const std::vector<DWQB_Shear_Entry> reference = reference_shear_lines(dwqb_root);
        // Has to stop the test on a difference, since the loop below indexes both lists by the
        // size of one.
        ASSERT_EQ(indexed.size(), reference.size()) << s.first;
        for (size_t i = 0; i < indexed.size(); ++i) {
            // Comparing pointers is enough, as both walks run over the same lines of the same
            // analysed model.
            EXPECT_EQ(indexed[i].line, reference[i].line) << s.first << " entry " << i;
            // (0x100000 is the warping walk's own mark, set on the entries after they were built)
            EXPECT_EQ(indexed[i].flags & ~0x100000, reference[i].flags) << s.first << " entry " << i;
        }
    }
    DWQB_Init();
}

} // namespace dwqb_shear_lines_test

namespace dwqb_cell_solver_test {

namespace {

// the reference: the elimination over the whole matrix, as the analysis once did it
void reference_solve(std::vector<double> m, std::vector<std::vector<double>> &b, int n)
{
    // Gaussian elimination without exchanging rows. m is a copy, while each right-hand side in b
    // is turned into its solution in place. A cell with a zero diagonal is left out, both as row
    // and as column. For the rows (2, -1), (-1, 2) and the right-hand side (1, 0): c = -0.5, the
    // second diagonal becomes 1.5 and the second right-hand side 0.5, so x = (2/3, 1/3).
    for (int i = 0; i < n; ++i) {
        if (m[i * n + i] == 0)
            continue;
        for (int j = i + 1; j < n; ++j) {
            if (m[j * n + j] == 0)
                continue;
            const double c = m[j * n + i] / m[i * n + i];
            // Starts right of column i: the entries below the diagonal are not cleared, because
            // the back substitution reads only those on and above it.
            for (int k = i + 1; k < n; ++k)
                if (m[k * n + k] != 0)
                    m[j * n + k] -= c * m[i * n + k];
            for (auto &r : b)
                r[j] -= c * r[i];
        }
    }
    // Runs from the last cell up, as each unknown needs those after it. A cell left out gets 0
    // whatever its right-hand side was.
    for (int j = n - 1; j >= 0; --j)
        for (auto &r : b) {
            if (m[j * n + j] == 0) {
                r[j] = 0;
                continue;
            }
            double s = r[j];
            for (int k = j + 1; k < n; ++k)
                if (m[k * n + k] != 0)
                    s -= m[j * n + k] * r[k];
            r[j] = s / m[j * n + j];
        }
}

} // namespace

// The cell system solved on its envelope gives the full elimination's solution: flexibility
// matrices of cells (diagonally dominant, symmetric) with a few couplings scattered far from the
// diagonal, a cell without flexibility (zero row) and one, three right-hand sides.
TEST(DwqbCellSolver, EnvelopeSolveGivesTheFullElimination)
{
    // A fixed seed and unsigned arithmetic that wraps round give the same numbers in every run, in
    // the range 0 to below 1.
    unsigned state = 12345;
    auto rnd = [&]() { return (state = state * 1103515245u + 12345u) / 4294967296.0; };
    for (int n : {1, 2, 7, 30, 61}) {
        for (int trial = 0; trial < 4; ++trial) {
            std::vector<double> m(n * n, 0.0);
            for (int i = 0; i + 1 < n; ++i)
                m[i * n + i + 1] = m[(i + 1) * n + i] = -(1 + rnd());
            // n / 5 extra couplings: none for n = 1 and 2, one for 7, six for 30 and twelve for
            // 61. A pair that hits an existing coupling replaces it.
            for (int c = 0; c < n / 5; ++c) {
                const int i = static_cast<int>(rnd() * n), j = static_cast<int>(rnd() * n);
                if (i != j)
                    m[i * n + j] = m[j * n + i] = -(0.5 + rnd());
            }
            // Has to follow the couplings, since it sums them: the diagonal exceeds the sum of its
            // row's other entries by at least 1, which is what lets the elimination do without
            // exchanging rows.
            for (int i = 0; i < n; ++i) {
                double row = 0;
                for (int k = 0; k < n; ++k)
                    row += k != i ? std::fabs(m[i * n + k]) : 0;
                m[i * n + i] = row + 1 + rnd();
            }
            // Clears both row and column after the diagonals are set, so the matrix stays
            // symmetric and the other cells stay dominant.
            if (trial == 3 && n > 2)  // a cell that takes no part
                for (int k = 0; k < n; ++k)
                    m[(n / 2) * n + k] = m[k * n + n / 2] = 0;
            for (int n_rhs : {1, 3}) {
                std::vector<std::vector<double>> ref(n_rhs, std::vector<double>(n));
                for (auto &r : ref)
                    for (double &v : r)
                        v = rnd() - 0.5;
                std::vector<std::vector<double>> got = ref;
                // The solver gets a matrix it may overwrite; m itself is needed again by the
                // reference and the envelope.
                std::vector<double> mm = m;
                if (n_rhs == 3)
                    _Solve_Cell_System(mm.data(), got[0].data(), got[1].data(), got[2].data(), n, 3);
                else
                    _Solve_Cell_System_1(mm.data(), got[0].data(), n);
                // Kept because reference_solve replaces ref by the solution, and the envelope runs
                // below need the original right-hand sides.
                const std::vector<std::vector<double>> rhs0 = ref;
                reference_solve(m, ref, n);
                // The tolerance is relative to the reference value, so for the cell that takes no
                // part it is 0 and the result must be exactly 0.
                for (int r = 0; r < n_rhs; ++r)
                    for (int i = 0; i < n; ++i)
                        EXPECT_NEAR(got[r][i], ref[r][i], 1e-12 * std::fabs(ref[r][i])) << n << " " << trial << " " << i;
                // the same system held in its envelope, in its own numbering and in the narrow one
                // the analysis takes where the cells come scattered
                std::vector<std::pair<int, int>> couplings;
                for (int i = 0; i < n; ++i)
                    for (int k = 0; k < i; ++k)
                        if (m[i * n + k] != 0)
                            couplings.emplace_back(i, k);
                // pos[i] is the new place of cell i. An empty result means that the cells keep
                // their own numbering, and both passes below then use it.
                std::vector<int> pos = _Narrow_Cell_Order(n, couplings);
                for (bool renumbered : {false, true}) {
                    std::vector<int> place(n);
                    for (int i = 0; i < n; ++i)
                        place[i] = renumbered && !pos.empty() ? pos[i] : i;
                    std::vector<std::pair<int, int>> placed;
                    for (const auto &c : couplings)
                        placed.emplace_back(place[c.first], place[c.second]);
                    DWQB_Cell_Envelope env;
                    ASSERT_TRUE(env.make(n, placed));
                    // the size it takes, known before it is taken
                    EXPECT_EQ(DWQB_Cell_Envelope::size_for(n, placed), env.held()) << n << " " << trial;
                    // Entries go in under their new places, both triangles, with holds asked
                    // before at writes.
                    for (int i = 0; i < n; ++i)
                        for (int k = 0; k < n; ++k)
                            if (m[i * n + k] != 0) {
                                ASSERT_TRUE(env.holds(place[i], place[k]));
                                env.at(place[i], place[k]) = m[i * n + k];
                            }
                    std::vector<std::vector<double>> rhs(n_rhs, std::vector<double>(n));
                    // The right-hand sides move to the new places as well, and the comparison
                    // reads the solution back through the same mapping.
                    for (int r = 0; r < n_rhs; ++r)
                        for (int i = 0; i < n; ++i)
                            rhs[r][place[i]] = rhs0[r][i];
                    std::vector<double *> b;
                    for (auto &r : rhs)
                        b.push_back(r.data());
                    const std::vector<std::vector<double>> &x = ref;
                    _Solve_Cells(env, b.data(), n_rhs, n);
                    for (int r = 0; r < n_rhs; ++r)
                        for (int i = 0; i < n; ++i)
                            EXPECT_NEAR(rhs[r][place[i]], x[r][i], 1e-12 * std::fabs(x[r][i]) + 1e-300)
                                << n << " " << trial << " " << i << " renumbered " << renumbered;
                }
            }
        }
    }
}

// A chain of cells (a ladder) numbered at random: the narrow numbering walks it from one end to
// the other (each cell's envelope reaching back one cell, the least a chain can hold), and a
// chain numbered along itself keeps its own numbering. Separate chains and lone cells are all
// numbered.
TEST(DwqbCellSolver, NarrowNumberingOfScatteredChains)
{
    // Dividing by 65536 takes the upper bits of the state, the lowest bits of such a generator
    // having short periods; the remainder then lies in 0 to n - 1.
    unsigned state = 777;
    auto rnd = [&](int n) { return static_cast<int>((state = state * 1103515245u + 12345u) / 65536u % n); };
    for (int n : {2, 9, 40, 200}) {
        std::vector<int> label(n);
        for (int i = 0; i < n; ++i)
            label[i] = i;
        // A shuffle that swaps each position with one at or before it, so label stays a
        // permutation of 0 to n - 1.
        for (int i = n - 1; i > 0; --i)
            std::swap(label[i], label[rnd(i + 1)]);
        std::vector<std::pair<int, int>> chain, along;
        for (int i = 0; i + 1 < n; ++i) {
            chain.emplace_back(label[i], label[i + 1]);
            along.emplace_back(i, i + 1);
        }
        EXPECT_TRUE(_Narrow_Cell_Order(n, along).empty()) << n;
        const std::vector<int> pos = _Narrow_Cell_Order(n, chain);
        std::vector<int> identity(n);
        for (int i = 0; i < n; ++i)
            identity[i] = i;
        // Even a shuffled chain may need no renumbering: for n = 2 either order is as narrow as it
        // can be. The empty result then stands for the identity.
        const std::vector<int> &used = pos.empty() ? identity : pos;
        EXPECT_EQ(_Cell_Envelope_Profile(n, chain, used), static_cast<size_t>(n - 1)) << n;
        // Sorted, the places must be 0 to n - 1, so no two cells share a place and none is
        // missing.
        std::vector<int> seen(used);
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, identity) << n;
    }
    // two chains 0-2-4 and 1-3 and a lone cell 5, interleaved: each chain in one run of places
    const std::vector<std::pair<int, int>> two = {{0, 2}, {2, 4}, {1, 3}};
    // In their own numbering cells 2, 3 and 4 each reach back two places, 6 in all. With each
    // chain in one run the reach is 1 + 1 for the first chain, 1 for the second and none for the
    // lone cell, hence the limit of 3.
    const std::vector<int> pos = _Narrow_Cell_Order(6, two);
    if (!pos.empty()) {
        std::vector<int> seen(pos);
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_LE(_Cell_Envelope_Profile(6, two, pos), 3u);
    }
}

// The envelope widens where a coupling it was not made for is added, and grows by a cell at a
// time, keeping every value it holds.
TEST(DwqbCellSolver, EnvelopeWidensAndGrowsKeepingItsValues)
{
    DWQB_Cell_Envelope env;
    ASSERT_TRUE(env.make(4, {{0, 1}}));
    EXPECT_FALSE(env.holds(3, 0));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(env.add(i, i, 10.0 + i));
    ASSERT_TRUE(env.add(0, 1, -1));
    ASSERT_TRUE(env.add(1, 0, -1));
    // Cell 3 was made without any coupling, so its envelope must now widen back to cell 0. The
    // places in between, (3, 1) and (3, 2), must read as 0 afterwards.
    ASSERT_TRUE(env.add(3, 0, -2));
    ASSERT_TRUE(env.add(0, 3, -2));
    ASSERT_TRUE(env.append_cell());
    EXPECT_EQ(env.cells(), 5);
    ASSERT_TRUE(env.add(4, 4, 14));
    // The appended cell widens in the same way, back to cell 2, and (4, 3) must read as 0.
    ASSERT_TRUE(env.add(4, 2, -3));
    ASSERT_TRUE(env.add(2, 4, -3));
    const double want[5][5] = {{10, -1, 0, -2, 0}, {-1, 11, 0, 0, 0}, {0, 0, 12, 0, -3}, {-2, 0, 0, 13, 0}, {0, 0, -3, 0, 14}};
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(env.get(i, k), want[i][k]) << i << " " << k;
    // and it solves like the full matrix
    std::vector<double> m(25);
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 5; ++k)
            m[i * 5 + k] = want[i][k];
    std::vector<std::vector<double>> ref = {{1, 2, 3, 4, 5}};
    std::vector<double> x = ref[0];
    double *b[1] = {x.data()};
    _Solve_Cells(env, b, 1, 5);
    reference_solve(m, ref, 5);
    // The solution's values lie between about 0.19 and 0.43, so an absolute tolerance serves here.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(x[i], ref[0][i], 1e-14) << i;
}

} // namespace dwqb_cell_solver_test
