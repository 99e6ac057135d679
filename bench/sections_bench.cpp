// Speed of the cross-section analysis: extended analysis of a rolled IPE 200 and of a two-cell
// box, and the growth with the number of walls in both roads (an open zigzag, a ladder of cells
// and a random star polygon).

#include "sections/dwqb.h"
#include "tests/sections/section_shapes.h"

#include <benchmark/benchmark.h>

static void line(int id, int a, int b, double t, double r_al = 0, double r_ar = 0, double r_bl = 0, double r_br = 0)
{
    const double v[9] = {t, t, 0, 0, 0, r_al, r_ar, r_bl, r_br};
    DWQB_Add_Line(id, 0, a, b, v);
}

static void ipe200()
{
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    const double zf = (200 - 8.5) / 2, r = 12;
    DWQB_Add_Node(1, -50, -zf);
    DWQB_Add_Node(2, 0, -zf);
    DWQB_Add_Node(3, 50, -zf);
    DWQB_Add_Node(4, -50, zf);
    DWQB_Add_Node(5, 0, zf);
    DWQB_Add_Node(6, 50, zf);
    line(1, 1, 2, 8.5, 0, 0, r, 0);
    line(2, 2, 3, 8.5, r, 0, 0, 0);
    line(3, 4, 5, 8.5, 0, 0, 0, r);
    line(4, 5, 6, 8.5, 0, r, 0, 0);
    line(5, 2, 5, 5.6, r, r, r, r);
}

static void two_cell_box()
{
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    const double pts[6][2] = {{0, 0}, {200, 0}, {400, 0}, {400, 150}, {200, 150}, {0, 150}};
    for (int i = 0; i < 6; ++i)
        DWQB_Add_Node(i + 1, pts[i][0], pts[i][1]);
    for (int i = 1; i <= 6; ++i)
        DWQB_Add_Line_Const_Thickness(i, i, i % 6 + 1, 8);
    DWQB_Add_Line_Const_Thickness(7, 2, 5, 8);
}

static void BM_Extended_IPE200(benchmark::State &state)
{
    for (auto _ : state) {
        ipe200();
        benchmark::DoNotOptimize(DWQB_Calculate());
    }
}
BENCHMARK(BM_Extended_IPE200);

static void BM_Extended_TwoCellBox(benchmark::State &state)
{
    for (auto _ : state) {
        two_cell_box();
        benchmark::DoNotOptimize(DWQB_Calculate());
    }
}
BENCHMARK(BM_Extended_TwoCellBox);

// The growth with the number of walls (the argument) on both roads: an open zigzag, a ladder of
// cells and a random closed star polygon.
static void BM_Walls(benchmark::State &state, int options)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        section_shapes::zigzag(n, options);
        benchmark::DoNotOptimize(DWQB_Calculate());
    }
    state.SetComplexityN(n);
}
BENCHMARK_CAPTURE(BM_Walls, thin, 0)->Arg(10)->Arg(100)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Complexity();
BENCHMARK_CAPTURE(BM_Walls, extended, static_cast<int>(DWQB_OPT_EXTENDED))
    ->Arg(10)->Arg(100)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Complexity();

// the number of walls of the ladder is the argument (3 n + 1 for n cells)
static void BM_Ladder(benchmark::State &state, int options)
{
    const int cells = static_cast<int>((state.range(0) - 1) / 3);
    for (auto _ : state) {
        section_shapes::ladder(cells, options);
        benchmark::DoNotOptimize(DWQB_Calculate());
    }
    state.SetComplexityN(3 * cells + 1);
}
BENCHMARK_CAPTURE(BM_Ladder, thin, 0)->Arg(100)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(24001)->Complexity();
BENCHMARK_CAPTURE(BM_Ladder, extended, static_cast<int>(DWQB_OPT_EXTENDED))
    ->Arg(100)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Complexity();

// a random star polygon of as many walls as the argument (seed 1)
static void BM_Star(benchmark::State &state, int options)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        section_shapes::star(n, 1, options);
        benchmark::DoNotOptimize(DWQB_Calculate());
    }
    state.SetComplexityN(n);
}
BENCHMARK_CAPTURE(BM_Star, thin, 0)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Complexity();
BENCHMARK_CAPTURE(BM_Star, extended, static_cast<int>(DWQB_OPT_EXTENDED))
    ->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Complexity();

// n separate plates: a section of as many parts as walls (extended road)
static void BM_Plates(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        section_shapes::plates(n, DWQB_OPT_EXTENDED);
        benchmark::DoNotOptimize(DWQB_Calculate());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Plates)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Complexity();

// the ladder of BM_Ladder with its walls numbered at random (extended road)
static void BM_Ladder_Numbered_Across(benchmark::State &state)
{
    const int cells = static_cast<int>((state.range(0) - 1) / 3);
    for (auto _ : state) {
        section_shapes::ladder_numbered_across(cells, 1, DWQB_OPT_EXTENDED);
        benchmark::DoNotOptimize(DWQB_Calculate());
    }
    state.SetComplexityN(3 * cells + 1);
}
BENCHMARK(BM_Ladder_Numbered_Across)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Complexity();

// a plate with a stub on every node: many free ends and T-joints (extended road), the argument
// the number of walls
static void BM_Comb(benchmark::State &state)
{
    const int n = static_cast<int>((state.range(0) - 1) / 2);
    for (auto _ : state) {
        section_shapes::comb(n, DWQB_OPT_EXTENDED);
        benchmark::DoNotOptimize(DWQB_Calculate());
    }
    state.SetComplexityN(2 * n + 1);
}
BENCHMARK(BM_Comb)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Complexity();

// a tee of three long arms: long open branches meeting at one node (extended road)
static void BM_Tee(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        section_shapes::tee(n, DWQB_OPT_EXTENDED);
        benchmark::DoNotOptimize(DWQB_Calculate());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Tee)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Complexity();

BENCHMARK_MAIN();
