// Speed of the cross-section analysis: extended analysis of a rolled IPE 200 and of a two-cell
// box, and the growth with the number of walls in both roads (an open zigzag, a ladder of cells
// and a random star polygon); the outline's union alone on those shapes and on shapes that another
// program may hand it.

#include "sections/dwqb.h"
#include "sections/dwqb_internal.h"
#include "sections/dwqb_union.h"
#include "sections/ximport_lookup.h"
#include "tests/sections/section_shapes.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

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
BENCHMARK_CAPTURE(BM_Walls, thin, 0)
    ->Arg(10)->Arg(100)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(24001)->Arg(100001)->Complexity();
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
BENCHMARK_CAPTURE(BM_Ladder, thin, 0)
    ->Arg(100)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(24001)->Arg(100001)->Complexity();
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

// walls 100 x 1 through one node at random angles (seed 1), the extended road: walls that
// nearly all cross each other
static void BM_Fan(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        section_shapes::fan(n, 1, DWQB_OPT_EXTENDED);
        benchmark::DoNotOptimize(DWQB_Calculate());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Fan)->Arg(250)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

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

// the same on the thin-walled road, beside BM_Ladder/thin
static void BM_Thin_Ladder_Numbered_Across(benchmark::State &state)
{
    const int cells = static_cast<int>((state.range(0) - 1) / 3);
    for (auto _ : state) {
        section_shapes::ladder_numbered_across(cells, 1, 0);
        benchmark::DoNotOptimize(DWQB_Calculate());
    }
    state.SetComplexityN(3 * cells + 1);
}
BENCHMARK(BM_Thin_Ladder_Numbered_Across)
    ->Arg(100)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(24001)->Arg(100001)->Complexity();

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

// The outline's union alone (_Union_Of_Polygons) on the wall polygons that the extended road
// unites for each of the shapes above: recorded once from an analysis, then united again and again.
namespace {

std::vector<DWQB_Ring> bench_walls, bench_cuts;

bool record_union(const std::vector<DWQB_Ring> &in, const std::vector<DWQB_Ring> &cut, std::vector<DWQB_Ring> &out)
{
    bench_walls = in, bench_cuts = cut;
    return _Union_Of_Polygons(in, cut, out);
}

template <class Shape> void bench_union(benchmark::State &state, Shape shape)
{
    const int n = static_cast<int>(state.range(0));
    _Set_DWQB_Union_Function(record_union);
    shape(n);
    DWQB_Calculate();
    _Set_DWQB_Union_Function(nullptr);
    std::vector<DWQB_Ring> out;
    for (auto _ : state)
        benchmark::DoNotOptimize(_Union_Of_Polygons(bench_walls, bench_cuts, out));
    state.SetComplexityN(n);
}

} // namespace

static void BM_Union_Zigzag(benchmark::State &state)
{
    bench_union(state, [](int n) { section_shapes::zigzag(n, DWQB_OPT_EXTENDED); });
}
static void BM_Union_Ladder(benchmark::State &state)
{
    bench_union(state, [](int n) { section_shapes::ladder_walls(n, DWQB_OPT_EXTENDED); });
}
static void BM_Union_Star(benchmark::State &state)
{
    bench_union(state, [](int n) { section_shapes::star(n, 1, DWQB_OPT_EXTENDED); });
}
BENCHMARK(BM_Union_Zigzag)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Complexity();
BENCHMARK(BM_Union_Ladder)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Complexity();
BENCHMARK(BM_Union_Star)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Complexity();

// Shapes another program may hand the union: a chain of walls 12 x 1 every 10 with one more wall a
// million off (the cells must not be sized from the box alone), and as many separate pieces in a
// row (the face round each piece found near it, not along the whole row).
static DWQB_Ring bench_box(double y0, double z0, double y1, double z1) { return {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}}; }

static void BM_Union_FarWall(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<DWQB_Ring> in;
    for (int k = 0; k < n; ++k)
        in.push_back(bench_box(10.0 * k - 6, -0.5, 10.0 * k + 6, 0.5));
    in.push_back(bench_box(1e6, 1e6, 1e6 + 10, 1e6 + 1));
    std::vector<DWQB_Ring> out;
    for (auto _ : state)
        benchmark::DoNotOptimize(_Union_Of_Polygons(in, {}, out));
    state.SetComplexityN(n);
}
BENCHMARK(BM_Union_FarWall)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Complexity();

static void BM_Union_PiecesInARow(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<DWQB_Ring> in;
    for (int k = 0; k < n; ++k)
        in.push_back(bench_box(10.0 * k, 0, 10.0 * k + 1, 20));
    std::vector<DWQB_Ring> out;
    for (auto _ : state)
        benchmark::DoNotOptimize(_Union_Of_Polygons(in, {}, out));
    state.SetComplexityN(n);
}
BENCHMARK(BM_Union_PiecesInARow)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Complexity();

// Walls 100 x 1 through one point at the angles k pi / n: every pair crosses, the points of the
// arrangement grow with the square of the walls until it gives up for the polygon library.
static void BM_Union_ThroughOnePoint(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<DWQB_Ring> in;
    for (int k = 0; k < n; ++k) {
        const double c = std::cos(std::acos(-1.0) * k / n), s = std::sin(std::acos(-1.0) * k / n);
        in.push_back({{-50 * c + 0.5 * s, -50 * s - 0.5 * c}, {50 * c + 0.5 * s, 50 * s - 0.5 * c},
                      {50 * c - 0.5 * s, 50 * s + 0.5 * c}, {-50 * c - 0.5 * s, -50 * s + 0.5 * c}});
    }
    std::vector<DWQB_Ring> out;
    for (auto _ : state)
        benchmark::DoNotOptimize(_Union_Of_Polygons(in, {}, out));
}
BENCHMARK(BM_Union_ThroughOnePoint)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// An imported thin-walled section of n walls in a row (n + 1 nodes, numbered from the far end so
// that no wall's nodes stand where a search from the front would meet them first), loaded into
// the wall cache: each wall's two nodes are found by their numbers.
static void BM_Imported_Walls(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    std::string text = "\nOBJECT\n1 0 1\n\xAE" "Reihe                   " "\xAF\n\nNODES " + std::to_string(n + 1) + "\n";
    for (int i = 0; i <= n; ++i)
        text += std::to_string(n + 1 - i) + " " + std::to_string(10 * i) + " 0\n";
    text += "\nLINES " + std::to_string(n) + "\n";
    for (int i = 0; i < n; ++i)
        text += std::to_string(i + 1) + " " + std::to_string(n + 1 - i) + " " + std::to_string(n - i) + " 1\n";
    Imported_Section s{};
    s.type_mask = 1;
    s.text = &text[0];
    s.text_length = static_cast<int>(text.size()) + 1;
    std::memcpy(s.name, "Reihe                   ", 25);
    for (auto _ : state) {
        Load_Section_Walls(nullptr);
        benchmark::DoNotOptimize(Load_Section_Walls(&s));
    }
    Load_Section_Walls(nullptr);
    state.SetComplexityN(n);
}
BENCHMARK(BM_Imported_Walls)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(160000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

BENCHMARK_MAIN();
