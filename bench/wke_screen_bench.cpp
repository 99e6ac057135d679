// Speed of the virtual screen: a mixture of 10 000 drawing calls, and saving and restoring the
// whole screen.

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <vector>

#include "platform/wke_screen.h"

namespace {

void MixedCalls(benchmark::State &state)
{
    WKE_Screen_Reset();
    const int xs[5] = {100, 400, 350, 120, 90}, ys[5] = {100, 120, 400, 380, 250};
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {  // ten calls a round
            const int d = i % 500;
            pxFgc(i & 15);
            pxLine(d, 0, 1023 - d, 767);
            pxDot(d, d);
            pxRect(d, d, d + 40, d + 20);
            pxTkLn(0, d, 600, d + 50, 3);
            pxFill(5, xs, ys);
            Pop_RFont(4096);
            pxText(d, 300, "Schwingungsnachweis", -1);
            Push_RFont();
            pxSBop(i & 1 ? 3 : 0);
        }
        pxSBop(0);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(MixedCalls)->Unit(benchmark::kMillisecond);

// One kind of call at a time, to see where the time of the mixture goes.
void SingleCall(benchmark::State &state)
{
    WKE_Screen_Reset();
    const int xs[5] = {100, 400, 350, 120, 90}, ys[5] = {100, 120, 400, 380, 250};
    const int kind = static_cast<int>(state.range(0));
    pxSBop(static_cast<int>(state.range(1)));
    int i = 0;
    for (auto _ : state) {
        const int d = ++i % 500;
        switch (kind) {
        case 0: pxLine(d, 0, 1023 - d, 767); break;
        case 1: pxRect(d, d, d + 40, d + 20); break;
        case 2: pxTkLn(0, d, 600, d + 50, 3); break;
        case 3: pxFill(5, xs, ys); break;
        case 4: pxText(d, 300, "Schwingungsnachweis", -1); break;
        default: pxDot(d, d); break;
        }
    }
    pxSBop(0);
}
// kinds: 0 line, 1 rectangle, 2 thick line, 3 polygon, 4 text, 5 dot; then copy / XOR
BENCHMARK(SingleCall)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 3}})->Unit(benchmark::kMicrosecond);

void FullScreenSaveRestore(benchmark::State &state)
{
    WKE_Screen_Reset();
    std::vector<unsigned char> buffer(static_cast<size_t>(pxQSvR(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1)));
    for (auto _ : state) {
        pxSvRc(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, buffer.data());
        pxStRc(buffer.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FullScreenSaveRestore)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
