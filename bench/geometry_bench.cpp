// Speed of the polygon routines that scale with the outline: point location, the sampled
// overlap area (two point locations per grid cell) and the half-plane clip.

#include "support/geometry.h"
#include "support/memory.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Circle {
    explicit Circle(int n, double r, double cx) : x(n), y(n)
    {
        Circle_as_Polygon(r, cx, 0, n, x.data(), y.data());
    }
    std::vector<double> x, y;
};

void BM_Point_in_Polygon(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    Circle c(n, 2, 0);
    double px = -1.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Point_in_Polygon(n, c.x.data(), c.y.data(), px, 0.37));
        px = px > 1.3 ? -1.3 : px + 0.01;
    }
}
BENCHMARK(BM_Point_in_Polygon)->Arg(16)->Arg(360)->Arg(4096);

void BM_Overlap_Area(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    Circle a(n, 2, 0), b(n, 1.5, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(Overlap_Area(n, a.x.data(), a.y.data(), n, b.x.data(), b.y.data()));
}
BENCHMARK(BM_Overlap_Area)->Arg(16)->Arg(360)->Unit(benchmark::kMillisecond);

void BM_Clip_Polygon_Half_Plane(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    Circle c(n, 2, 0);
    const double LX[2] = {0.3, 0.5}, LY[2] = {-3, 3};
    double *px = nullptr, *py = nullptr;
    int count = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Clip_Polygon_Half_Plane(n, c.x.data(), c.y.data(), LX, LY, &count, &px, &py));
    Safe_Free(&px);
    Safe_Free(&py);
}
BENCHMARK(BM_Clip_Polygon_Half_Plane)->Arg(16)->Arg(360)->Arg(4096);

}  // namespace

BENCHMARK_MAIN();
