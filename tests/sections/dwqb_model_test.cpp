// The line model: statuses of bad models, the flat record, moves, extents, key records, hooks and
// allocation failures.

#include "sections/dwqb_internal.h"
#include "support/memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace dwqb_model_test {

namespace {

const double *V() { return DWQB_Profile.values; }

void square(double t)
{
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 10, 10);
    DWQB_Add_Node(4, 0, 10);
    for (int i = 1; i <= 4; ++i)
        DWQB_Add_Line_Const_Thickness(i, i, i % 4 + 1, t);
}

void expect_finite_values(const char *what)
{
    for (int i = 0; i < DWQB_N_VALUES; ++i)
        EXPECT_TRUE(std::isfinite(V()[i])) << what << " slot " << i;
}

} // namespace

// Bad models give their status, in both roads, and the status stays until the model is cleared.
TEST(DwqbModel, StatusesOfBadModels)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *name;
        void (*build)();
        int status;
    };
    const Case cases[] = {
        {"no lines", [] { DWQB_Add_Node(1, 0, 0); }, DWQB_NO_MODEL},
        {"no nodes", [] {}, DWQB_NO_MODEL},
        {"zero thickness", [] { square(0); }, DWQB_ZERO_THICKNESS},
        {"negative thickness", [] { square(-2); }, DWQB_ZERO_THICKNESS},
        {"coincident nodes", [] {
             DWQB_Add_Node(1, 0, 0);
             DWQB_Add_Node(2, 0, 0);
             DWQB_Add_Line_Const_Thickness(1, 1, 2, 5);
         }, DWQB_ZERO_LENGTH},
        {"line from a node to itself", [] {
             DWQB_Add_Node(1, 0, 0);
             DWQB_Add_Node(2, 5, 0);
             DWQB_Add_Line_Const_Thickness(1, 1, 2, 5);
             DWQB_Add_Line_Const_Thickness(2, 2, 2, 5);
         }, DWQB_ZERO_LENGTH},
        {"line before its nodes", [] {
             DWQB_Add_Line_Const_Thickness(1, 1, 2, 5);
             DWQB_Add_Node(1, 0, 0);
             DWQB_Add_Node(2, 5, 0);
         }, DWQB_MISSING_NODE},
        {"missing node", [] {
             DWQB_Add_Node(1, 0, 0);
             DWQB_Add_Node(2, 5, 0);
             DWQB_Add_Line_Const_Thickness(1, 1, 2, 5);
             DWQB_Add_Line_Const_Thickness(2, 2, 3, 5);
         }, DWQB_MISSING_NODE},
        {"NaN coordinate", [] {
             DWQB_Add_Node(1, 0, 0);
             DWQB_Add_Node(2, std::numeric_limits<double>::quiet_NaN(), 0);
             DWQB_Add_Line_Const_Thickness(1, 1, 2, 5);
         }, DWQB_ZERO_LENGTH},
        {"infinite coordinate", [] {
             DWQB_Add_Node(1, 0, 0);
             DWQB_Add_Node(2, std::numeric_limits<double>::infinity(), 0);
             DWQB_Add_Line_Const_Thickness(1, 1, 2, 5);
         }, DWQB_ZERO_LENGTH},
        {"NaN thickness", [] { square(std::numeric_limits<double>::quiet_NaN()); }, DWQB_ZERO_THICKNESS},
    };
    (void)nan;
    for (int options : {0, static_cast<int>(DWQB_OPT_EXTENDED)}) {
        for (const Case &c : cases) {
            DWQB_Init();
            DWQB_Profile.options = options;
            c.build();
            EXPECT_EQ(DWQB_Calculate(), c.status) << c.name << " options " << options;
            EXPECT_EQ(DWQB_Calculate(), c.status) << c.name << " (sticky)";
            DWQB_Clear();
            square(1);
            EXPECT_EQ(DWQB_Calculate(), 0) << c.name << " after clearing";
        }
    }
}

// Overlapping walls: finite results, never a hang; NaN optional values: refused, not taken for 0.
TEST(DwqbModel, OverlappingWallsAndBadOptionalValues)
{
    for (int options : {0, static_cast<int>(DWQB_OPT_EXTENDED)}) {
        DWQB_Init();
        DWQB_Profile.options = options;
        square(1);
        DWQB_Add_Line_Const_Thickness(5, 1, 2, 1);  // the same wall twice
        DWQB_Add_Line_Const_Thickness(6, 2, 1, 1);  // and reversed
        DWQB_Add_Line_Const_Thickness(7, 1, 3, 1);  // a diagonal through the cell
        EXPECT_EQ(DWQB_Calculate(), 0) << options;
        expect_finite_values("overlapping");
        EXPECT_GT(V()[0], 0);

        DWQB_Init();
        DWQB_Profile.options = options;
        DWQB_Add_Node(1, 0, 0);
        DWQB_Add_Node(2, 10, 0);
        DWQB_Add_Node(3, 10, 10);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double v[9] = {1, 1, nan, nan, nan, nan, nan, nan, nan};
        DWQB_Add_Line(1, 0, 1, 2, v);
        DWQB_Add_Line(2, 0, 2, 3, v);
        EXPECT_EQ(DWQB_Calculate(), DWQB_OUT_OF_RANGE);
    }
}

// More lines than the flat record holds: the analysis runs, the record keeps 100 of each.
TEST(DwqbModel, FlatRecordLimits)
{
    DWQB_Init();
    for (int i = 0; i < 100; ++i)
        DWQB_Add_Node(i, i, 0.1 * (i % 2));
    for (int i = 0; i < 99; ++i)
        DWQB_Add_Line_Const_Thickness(i, i, i + 1, 1);
    DWQB_Add_Line_Const_Thickness(99, 99, 0, 1);
    EXPECT_EQ(_Flatten_Line_Model(), 0);
    EXPECT_EQ(DWQB_Profile.n_nodes, 100);
    EXPECT_EQ(DWQB_Profile.n_lines, 100);
    EXPECT_EQ(DWQB_Profile.line_node_a[99], 99);
    EXPECT_EQ(DWQB_Profile.line_node_b[99], 0);
    DWQB_Add_Line_Const_Thickness(100, 0, 50, 1);
    EXPECT_EQ(_Flatten_Line_Model(), 1);
    EXPECT_EQ(DWQB_Profile.n_lines, 100);
    DWQB_Add_Node(100, -5, -5);
    EXPECT_EQ(_Flatten_Line_Model(), 1);
    EXPECT_EQ(DWQB_Profile.n_nodes, 100);
    // 150 walls in both roads
    for (int options : {0, static_cast<int>(DWQB_OPT_EXTENDED)}) {
        DWQB_Init();
        DWQB_Profile.options = options;
        for (int i = 0; i <= 150; ++i)
            DWQB_Add_Node(i, 10.0 * i, (i % 2) ? 5.0 : 0.0);
        for (int i = 0; i < 150; ++i)
            DWQB_Add_Line_Const_Thickness(i, i, i + 1, 1);
        EXPECT_EQ(DWQB_Calculate(), 0);
        expect_finite_values("150 walls");
    }
}

TEST(DwqbModel, DuplicateIdsLookupsAndMoves)
{
    DWQB_Init();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(2, 0, 10);  // same id: the later node is taken, both are counted
    DWQB_Add_Line_Const_Thickness(7, 1, 2, 2);
    const DWQB_Line *l = DWQB_Find_Line(7);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->node_b->z, 10);
    int used = 0;
    for (const DWQB_Node *n = dwqb.node_head; n; n = n->next)
        used += n->id == 2 ? n->use_count : 0;
    EXPECT_EQ(used, 2);
    double wa = 5, wb = 6;
    int kind = 9;
    EXPECT_EQ(DWQB_Get_Line_Values(8, &wa, &wb), 0);
    EXPECT_EQ(wa, 5);
    EXPECT_EQ(DWQB_Get_Line_Info(8, &kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(kind, 9);
    EXPECT_EQ(DWQB_Find_Line(8), nullptr);
    EXPECT_EQ(DWQB_Get_Line_Outline(8), nullptr);

    // extents of an unanalysed model: one line (0,0)-(10,0), t = 2
    DWQB_Init();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Line_Const_Thickness(1, 1, 2, 2);
    double y0, z0, y1, z1;
    EXPECT_EQ(DWQB_Get_Extents(&y0, &z0, &y1, &z1), 1);
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(y1, 10);
    EXPECT_EQ(z0, -1);
    EXPECT_EQ(z1, 1);
    // two moves by pi/2 equal one by pi; the shift comes before the turn
    const double m1[3] = {1, 2, M_PI / 2};
    DWQB_Move_Model(m1);
    DWQB_Move_Model(m1);
    const DWQB_Node *b = dwqb.node_tail;
    // (10,0) -> shift (11,2) -> turn (-2,11) -> shift (-1,13) -> turn (-13,-1)
    EXPECT_NEAR(b->y, -13, 1e-12);
    EXPECT_NEAR(b->z, -1, 1e-12);
    EXPECT_NEAR(DWQB_Find_Line(1)->geometry.yB, -13, 1e-12);
    EXPECT_NEAR(DWQB_Find_Line(1)->geometry.half_thick_mean, 1, 1e-12);
    // with the outlines: a quarter circle of radius 10 about the origin (sagitta 10 - 10/sqrt 2,
    // negative: away from the origin, on the right of the chord), wall 2
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    DWQB_Add_Node(1, 10, 0);
    DWQB_Add_Node(2, 0, 10);
    const double arc[9] = {2, 2, -(10 - 10 / std::sqrt(2.0)), 0, 0, 0, 0, 0, 0};
    DWQB_Add_Line(1, 0, 1, 2, arc);
    EXPECT_EQ(DWQB_Get_Extents(&y0, &z0, &y1, &z1), 1);
    EXPECT_NEAR(y1, 11, 1e-9);
    EXPECT_NEAR(z1, 11, 1e-9);
    EXPECT_NEAR(y0, 0, 1e-9);
    EXPECT_NEAR(z0, 0, 1e-9);
    // the analysis stores the extents
    ASSERT_EQ(DWQB_Calculate(), 0);
    // pi/4 (11^2 - 9^2), less the chord error of the polygon
    EXPECT_NEAR(V()[0], M_PI / 4 * 40, 0.002 * 31.4);
    EXPECT_EQ(DWQB_Get_Extents(&y0, &z0, &y1, &z1), 0);
}

// Key records: raw comparison of the head, data compared to data_len; a freed record owns no
// block any more, so a later copy allocates afresh and a second free is harmless.
TEST(DwqbModel, SectionDataRecords)
{
    DWQB_Section_Data a, b;
    std::memset(&a, 0, sizeof a);
    std::memset(&b, 0, sizeof b);
    a.head[0] = 3;
    a.data_len = 4;
    a.data = static_cast<unsigned char *>(std::malloc(8));
    a.capacity = 8;
    std::memcpy(a.data, "abcdXXXX", 8);
    EXPECT_EQ(DWQB_Copy_Section_Data(&b, &a), 1);
    EXPECT_EQ(DWQB_Compare_Section_Data(&a, &b), 0);
    b.data[3] = 'e';
    EXPECT_LT(DWQB_Compare_Section_Data(&a, &b), 0);
    b.data[3] = 'd';
    a.data[6] = 'Y';  // beyond data_len
    EXPECT_EQ(DWQB_Compare_Section_Data(&a, &b), 0);
    EXPECT_EQ(DWQB_Compare_Section_Data(nullptr, nullptr), 0);
    EXPECT_EQ(DWQB_Compare_Section_Data(nullptr, &a), -1);
    EXPECT_EQ(DWQB_Compare_Section_Data(&a, nullptr), 1);
    DWQB_Free_Section_Data(&b);
    EXPECT_EQ(b.data, nullptr);
    EXPECT_EQ(b.capacity, 0);
    DWQB_Free_Section_Data(&b);
    EXPECT_EQ(DWQB_Copy_Section_Data(&b, &a), 1);
    EXPECT_EQ(std::memcmp(b.data, "abcd", 4), 0);
    DWQB_Free_Section_Data(&a);
    DWQB_Free_Section_Data(&b);
    EXPECT_EQ(DWQB_Copy_Section_Data(nullptr, &a), 0);
}

namespace {
int resets = 0;
void count_reset() { ++resets; }
void *refuse(void *, size_t) { return nullptr; }
} // namespace

TEST(DwqbModel, CacheResetHookAndSummaryBeforeAnalysis)
{
    DWQB_Init();
    square(1);
    resets = 0;
    DWQB_Set_Profile_Cache_Reset_Hook(count_reset);
    DWQB_Calculate();
    EXPECT_EQ(resets, 1);
    DWQB_Calc_Section();
    EXPECT_EQ(resets, 1);
    DWQB_Set_Profile_Cache_Reset_Hook(nullptr);
    DWQB_Calculate();
    EXPECT_EQ(resets, 1);
    DWQB_Summary s;
    std::memset(&s, 0x55, sizeof s);
    EXPECT_EQ(DWQB_Get_Summary(nullptr), 0);
}

// When memory for a new node runs out the model is refused as one without memory (not as one
// whose node the user forgot), never analysed half.
TEST(DwqbModel, AllocationFailure)
{
    DWQB_Init();
    int recycled = 0;
    for (const DWQB_Node *n = dwqb.node_free; n; n = n->next)
        ++recycled;
    Mem_Set_Realloc_Function(refuse);
    for (int i = 0; i <= recycled; ++i)  // the last one needs new memory
        DWQB_Add_Node(i, i, 0);
    DWQB_Add_Line_Const_Thickness(1, 0, recycled, 1);
    Mem_Set_Realloc_Function(nullptr);
    EXPECT_EQ(DWQB_Calculate(), DWQB_NO_MEMORY);
    DWQB_Init();
}
}  // namespace dwqb_model_test

namespace dwqb_model_test {

// Lines take their nodes by id from an index that grows as nodes are added between lines: nodes
// and lines in turn, a node added after lines that already named its id (a duplicate id, whose
// last node holds the line's end), and the same ids again after the model was cleared (the freed
// nodes come back for new ones) all give each line the nodes of its ids as they stand.
TEST(DwqbModel, NodesByIdWhileNodesAndLinesComeInTurn)
{
    for (int round = 0; round < 3; ++round) {
        DWQB_Init();
        const double shift = 100.0 * round;
        for (int i = 0; i < 50; ++i) {
            DWQB_Add_Node(2 * i + 1, shift + 10.0 * i, 0);
            DWQB_Add_Node(2 * i + 2, shift + 10.0 * i, 20);
            DWQB_Add_Line_Const_Thickness(i + 1, 2 * i + 1, 2 * i + 2, 2);
        }
        for (int i = 0; i < 50; ++i) {
            const DWQB_Line *l = DWQB_Find_Line(i + 1);
            ASSERT_NE(l, nullptr);
            ASSERT_NE(l->node_a, nullptr);
            ASSERT_NE(l->node_b, nullptr);
            EXPECT_EQ(l->node_a->id, 2 * i + 1);
            EXPECT_EQ(l->node_b->id, 2 * i + 2);
            EXPECT_EQ(l->node_a->y, shift + 10.0 * i) << round << " " << i;
            EXPECT_EQ(l->node_b->z, 20) << round << " " << i;
        }
        // a second node of id 1 after the lines: a line added now ends at it
        DWQB_Add_Node(1, -5, -5);
        DWQB_Add_Line_Const_Thickness(100, 1, 4, 2);
        const DWQB_Line *l = DWQB_Find_Line(100);
        ASSERT_NE(l->node_a, nullptr);
        EXPECT_EQ(l->node_a->y, -5);
        EXPECT_EQ(l->node_b->y, shift + 10.0);
    }
    DWQB_Init();
}

} // namespace dwqb_model_test
