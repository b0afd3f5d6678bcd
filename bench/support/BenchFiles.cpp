/*
 * Gives the benchmarks their scratch directories, client INI files that are kept between runs, and
 * the process's memory peak. Paths start at one data directory and directories end in a separator,
 * so callers append file names directly. An INI file is generated and set up under a temporary
 * name and only then copied to its final one, whose presence marks it as ready for later calls.
 */
#include "bench/support/BenchFiles.h"

#include "bench/support/Operations.h"
#include "platform/Files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace pkw::bench {

std::string DataDirectory() {
    const char* configured = std::getenv("PKW_BENCH_DATA");
    // A variable that is set but empty counts as unset.
    return WithSeparator(configured != nullptr && *configured != '\0' ? configured : "/tmp/pkw-bench");
}

std::string WorkDirectory(const std::string& name) {
    const std::string dir = DataDirectory() + name;
    std::filesystem::create_directories(dir);
    return WithSeparator(dir);
}

std::string SizeName(std::int64_t bytes) {
    constexpr std::int64_t kMiB = 1 << 20;
    // The division drops the remainder: 65536 bytes give "64K", but 1.5 MiB gives "1M" just as 1
    // MiB does. PreparedClientIni names its directory by this, so sizes should be whole units.
    return bytes >= kMiB ? std::to_string(bytes / kMiB) + "M" : std::to_string(bytes / 1024) + "K";
}

std::string PreparedClientIni(IniShape shape, std::int64_t bytes) {
    const std::string dir = WorkDirectory("ini/" + std::string(ShapeName(shape)) + "-" + SizeName(bytes));
    const std::string path = dir + "mirc.ini";
    if (FileExists(path)) {
        return path;
    }
    const std::string fresh = dir + "generated.ini";
    FileStatus status = GenerateClientIni(fresh, shape, bytes);
    if (!status) {
        // The set-up writes its own files into a separate program directory, away from the
        // prepared INI file.
        status = SetUpClientOver(fresh, FullOffer(fresh, WorkDirectory("settle")).env);
    }
    if (!status) {
        status = CopyFile(fresh, path);
        std::filesystem::remove(fresh);
    }
    if (status) {
        std::fprintf(stderr, "cannot prepare %s: %s\n", status->path.c_str(), status->reason.c_str());
        std::exit(1);
    }
    return path;
}

long PeakResidentKib() {
    // VmHWM, not getrusage: ru_maxrss carries over the peak of the process that forked this one (the run script's
    // interpreter), which would hide every figure below it.
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    char line[256];
    // Stays -1 when no line matches, the same answer as when the file cannot be opened.
    long kib = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) {
            break;
        }
    }
    std::fclose(status);
    return kib;
}

} // namespace pkw::bench
