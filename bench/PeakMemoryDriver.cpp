// Runs one pass over one client INI file in a process of its own and prints the process's peak resident memory,
// so that the peaks of different sizes compare. The run script calls it once per pass and size:
//
//   pkw-bench-driver prepare realistic|rules-only BYTES     generates the file (and sets it up once)
//   pkw-bench-driver peak none|copy|merge|save|setup realistic|rules-only BYTES
//   pkw-bench-driver program-dir DIR WINEPREFIX              the full list 1 in DIR, a client INI file for start-up
//
// "peak" prints "peak_kib=N before_kib=M": the peak after the pass, and the peak before it began.

#include "bench/support/BenchFiles.h"
#include "bench/support/Operations.h"
#include "model/ListFile.h"
#include "platform/Files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

using namespace pkw;
using namespace pkw::bench;

int Usage() {
    std::fprintf(stderr, "usage: pkw-bench-driver prepare SHAPE BYTES | peak PASS SHAPE BYTES | program-dir DIR "
                         "WINEPREFIX\n");
    return 2;
}

bool ParseShape(std::string_view text, IniShape& shape) {
    for (IniShape candidate : {IniShape::Realistic, IniShape::RulesOnly}) {
        if (text == ShapeName(candidate)) {
            shape = candidate;
            return true;
        }
    }
    return false;
}

// What start-up finds on a usual day: the client INI file in the Windows directory and a full list 1.
int WriteProgramDirectory(const std::string& dir, const std::string& winePrefix) {
    const std::string windows = WithSeparator(WithSeparator(winePrefix) + "drive_c/windows");
    std::filesystem::create_directories(windows);
    std::filesystem::create_directories(dir);
    FileStatus status = GenerateClientIni(windows + "mirc.ini", IniShape::Realistic, 1 << 20);
    const BenchOffer offer = FullOffer(windows + "mirc.ini", WithSeparator(dir));
    if (status || WriteOfferList(ListFilePath(offer.env.ProgramDir, 1), offer.model.List)) {
        std::fprintf(stderr, "cannot write the program directory %s\n", dir.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        return Usage();
    }
    const std::string_view command = argv[1];
    if (command == "program-dir" && argc == 4) {
        return WriteProgramDirectory(argv[2], argv[3]);
    }
    IniShape shape{};
    if (command == "prepare" && argc == 4 && ParseShape(argv[2], shape)) {
        std::printf("%s\n", PreparedClientIni(shape, std::atoll(argv[3])).c_str());
        return 0;
    }
    if (command != "peak" || argc != 5 || !ParseShape(argv[3], shape)) {
        return Usage();
    }
    const std::string_view pass = argv[2];
    const BenchOffer offer = FullOffer(PreparedClientIni(shape, std::atoll(argv[4])), WorkDirectory("peak"));
    const long before = PeakResidentKib();
    if (FileStatus status = RunPass(pass, offer)) {
        std::fprintf(stderr, "%s: %s\n", status->path.c_str(), status->reason.c_str());
        return 1;
    }
    std::printf("peak_kib=%ld before_kib=%ld\n", PeakResidentKib(), before);
    return 0;
}
