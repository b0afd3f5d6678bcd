// Reading and writing the largest offer list: 22 packs of 22 files with long paths, each beside the machine's own
// limit for the same file: CopyFile (synced like every write) and a bare line-by-line read.

#include "bench/support/BenchFiles.h"
#include "bench/support/Operations.h"
#include "bench/support/QuietSeams.h"
#include "model/ListFile.h"
#include "platform/Files.h"
#include "platform/LineReader.h"

#include <benchmark/benchmark.h>

namespace pkw::bench {
namespace {

void WriteFullList(benchmark::State& state) {
    Model model = FullModel("/tmp/none/mirc.ini", WorkDirectory("list-write"));
    QuietMessages messages;
    for (auto _ : state) {
        if (WriteOfferList(model, messages) != ListWriteOutcome::Written) {
            state.SkipWithError("the list file was not written");
            break;
        }
    }
}
BENCHMARK(WriteFullList)->Name("list/write")->UseRealTime()->Unit(benchmark::kMicrosecond);

void ReadFullList(benchmark::State& state) {
    Model model = FullModel("/tmp/none/mirc.ini", WorkDirectory("list-read"));
    QuietMessages messages;
    if (WriteOfferList(model, messages) != ListWriteOutcome::Written) {
        state.SkipWithError("the list file was not written");
        return;
    }
    for (auto _ : state) {
        ClearPacks(model.List);
        const ListReadResult read = ReadOfferList(model, 1);
        if (read.outcome != ListReadResult::Outcome::Loaded || !read.problem.empty()) {
            state.SkipWithError("the list file was not read back whole");
            break;
        }
    }
}
BENCHMARK(ReadFullList)->Name("list/read")->UseRealTime()->Unit(benchmark::kMicrosecond);

// The written list file, for the limits below.
std::string WrittenListFile() {
    Model model = FullModel("/tmp/none/mirc.ini", WorkDirectory("list-limit"));
    QuietMessages messages;
    WriteOfferList(model, messages);
    return ListFilePath(model, 1);
}

void CopyListFile(benchmark::State& state) {
    const std::string path = WrittenListFile();
    for (auto _ : state) {
        if (CopyFile(path, path + ".copy")) {
            state.SkipWithError("the list file was not copied");
            break;
        }
    }
}
BENCHMARK(CopyListFile)->Name("list/write-limit")->UseRealTime()->Unit(benchmark::kMicrosecond);

void ReadListLines(benchmark::State& state) {
    const std::string path = WrittenListFile();
    std::string line;
    for (auto _ : state) {
        LineReader reader(path);
        while (reader.Next(line)) {
            benchmark::DoNotOptimize(line.data());
        }
    }
}
BENCHMARK(ReadListLines)->Name("list/read-limit")->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pkw::bench
