// Passes over the client INI file at four sizes, each beside the machine's own limit for the same file: a plain
// copy with the platform's CopyFile, which syncs to disk as the program's own writes do.

#include "bench/support/BenchFiles.h"
#include "bench/support/Operations.h"
#include "platform/Files.h"
#include "tests/support/Files.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string_view>

namespace pkw::bench {
namespace {

constexpr std::int64_t kSizes[] = {64 << 10, 1 << 20, 16 << 20, 128 << 20};

void Run(benchmark::State& state, IniShape shape, std::int64_t size, std::string_view pass) {
    const BenchOffer offer = FullOffer(PreparedClientIni(shape, size), WorkDirectory("program"));
    std::int64_t length = 0;
    FileLength(offer.model.List.Settings.ClientIniPath, length);
    const std::string& clientIni = offer.model.List.Settings.ClientIniPath;
    test::LeaveAlone(clientIni);
    for (auto _ : state) {
        if (FileStatus status = RunPass(pass, offer)) {
            state.SkipWithError(("failed: " + status->path + ": " + status->reason).c_str());
            break;
        }
        // A set-up replaces the file, which the next one would wait on as on a file mIRC has just written; a
        // user's set-up meets a file written long before.
        state.PauseTiming();
        test::LeaveAlone(clientIni);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * length);
    state.counters["file_bytes"] = static_cast<double>(length);
}

const bool kRegistered = [] {
    for (IniShape shape : {IniShape::Realistic, IniShape::RulesOnly}) {
        for (std::string_view pass : {"copy", "merge", "save", "setup"}) {
            for (std::int64_t size : kSizes) {
                const std::string title =
                    "ini/" + std::string(pass) + "/" + std::string(ShapeName(shape)) + "/" + SizeName(size);
                benchmark::RegisterBenchmark(title.c_str(),
                                             [=](benchmark::State& state) { Run(state, shape, size, pass); })
                    ->UseRealTime()
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    return true;
}();

} // namespace
} // namespace pkw::bench
