// The three template expansions over the full offer list.

#include "bench/support/Operations.h"
#include "templates/Expand.h"

#include <benchmark/benchmark.h>

namespace pkw::bench {
namespace {

void TopMessage(benchmark::State& state) {
    const Model model = FullOffer("/tmp/none/mirc.ini", "/tmp/none/").model;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExpandTopMessage(model.List));
    }
}
BENCHMARK(TopMessage)->Name("templates/top-message")->Unit(benchmark::kMicrosecond);

void SummaryLine(benchmark::State& state) {
    const Model model = FullOffer("/tmp/none/mirc.ini", "/tmp/none/").model;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExpandSummaryLine(model.List));
    }
}
BENCHMARK(SummaryLine)->Name("templates/summary-line")->Unit(benchmark::kMicrosecond);

// One pack line for each of the 22 packs, as the display file and the list reply need them.
void PackLines(benchmark::State& state) {
    Model model = FullOffer("/tmp/none/mirc.ini", "/tmp/none/").model;
    for (auto _ : state) {
        for (int p = 1; p <= kPackCount; ++p) {
            benchmark::DoNotOptimize(ExpandPackLine(model.List, p));
        }
    }
}
BENCHMARK(PackLines)->Name("templates/pack-lines-x22")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pkw::bench
