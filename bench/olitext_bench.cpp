// Markup replacement over a long text: every "m2" of a text of 96 kB and 256 kB, with spans
// opened and ended between them, replaced by "m" and the superscript two.

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "output/oliformat.h"
#include "output/olitext.h"

namespace {

std::string Text_Of(size_t bytes)
{
    const std::string esc(1, char(OLI_ESC));
    const std::string pieces[] = {"A = 12,5 m2 ", esc + "b", "je m2 ", esc + "r", esc + "/", "2 m2 ", esc + "r"};
    std::string text;
    for (size_t k = 0; text.size() < bytes; ++k)
        text += pieces[k % 7];
    return text;
}

void BM_MarkupReplace(benchmark::State &state)
{
    const std::string text = Text_Of(size_t(state.range(0)) << 10);
    std::vector<char> buffer(text.size() * 3 + 1);
    for (auto _ : state) {
        std::copy(text.begin(), text.end(), buffer.begin());
        buffer[text.size()] = '\0';
        OliMarkup_Replace(buffer.data(), "m2", "m\xFD", int(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_MarkupReplace)->ArgName("kB")->Arg(96)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
