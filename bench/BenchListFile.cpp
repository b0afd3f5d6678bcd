// Reading and writing the largest offer list: 22 packs of 22 files with long paths, each beside the machine's own
// limit for the same file: CopyFile (synced like every write) and a bare line-by-line read.

#include "bench/support/BenchFiles.h"
#include "bench/support/Operations.h"
#include "model/ListFile.h"
#include "model/ListFileReader.h"
#include "platform/Files.h"
#include "platform/LineReader.h"

#include <benchmark/benchmark.h>

namespace pkw::bench {
namespace {

// The offer is built before the timed loop, so the figures cover only the write. WriteOfferList
// gives back an error when it fails, so a true result is the failure. The client INI path is just
// a setting inside the list, and nothing here opens that file.
void WriteFullList(benchmark::State& state) {
    const BenchOffer offer = FullOffer("/tmp/none/mirc.ini", WorkDirectory("list-write"));
    const std::string path = ListFilePath(offer.env.ProgramDir, 1);
    for (auto _ : state) {
        if (WriteOfferList(path, offer.model.List)) {
            state.SkipWithError("the list file was not written");
            break;
        }
    }
}
BENCHMARK(WriteFullList)->Name("list/write")->UseRealTime()->Unit(benchmark::kMicrosecond);

void ReadFullList(benchmark::State& state) {
    BenchOffer offer = FullOffer("/tmp/none/mirc.ini", WorkDirectory("list-read"));
    const std::string path = ListFilePath(offer.env.ProgramDir, 1);
    // The file is written once, ahead of the loop, so that only reading is timed. After a failure
    // the function returns before it enters the loop.
    if (WriteOfferList(path, offer.model.List)) {
        state.SkipWithError("the list file was not written");
        return;
    }
    for (auto _ : state) {
        const ListReadResult read = ReadOfferList(path, offer.model.List.Settings);
        // An outcome of Loaded is not enough: a list that loaded but reports a problem also ends
        // the run, so a partial read cannot pass for a fast one.
        if (read.outcome != ListReadResult::Outcome::Loaded || !read.problem.empty()) {
            state.SkipWithError("the list file was not read back whole");
            break;
        }
    }
}
BENCHMARK(ReadFullList)->Name("list/read")->UseRealTime()->Unit(benchmark::kMicrosecond);

// The written list file, for the limits below.
std::string WrittenListFile() {
    // A directory of its own keeps the limit runs apart from the files of list/write and
    // list/read.
    const BenchOffer offer = FullOffer("/tmp/none/mirc.ini", WorkDirectory("list-limit"));
    const std::string path = ListFilePath(offer.env.ProgramDir, 1);
    WriteOfferList(path, offer.model.List);
    return path;
}

void CopyListFile(benchmark::State& state) {
    const std::string path = WrittenListFile();
    for (auto _ : state) {
        // The copy lands beside its source, and each iteration after the first finds the copy of
        // the one before.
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
        // A new reader for each iteration makes the opening part of the figure and starts at the
        // first line again; one reader kept outside the loop would have nothing left after the
        // first pass. The string is kept, so its buffer can be reused.
        LineReader reader(path);
        while (reader.Next(line)) {
            benchmark::DoNotOptimize(line.data());
        }
    }
}
BENCHMARK(ReadListLines)->Name("list/read-limit")->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pkw::bench
