#include "clientsetup/RunningClient.h"

#include "platform/Ascii.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace pkw {
namespace {

constexpr std::string_view kClientProgram = "mirc.exe";

// The program a process runs, as its first argument names it: what follows the last "\" or "/".
std::string ProgramOf(const std::filesystem::path& processDir) {
    std::ifstream in(processDir / "cmdline", std::ios::binary);
    std::string first;
    std::getline(in, first, '\0');
    const std::size_t cut = first.find_last_of("\\/");
    return cut == std::string::npos ? first : first.substr(cut + 1);
}

} // namespace

std::optional<int> RunningClient(const std::string& procDir) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(procDir, error)) {
        const std::string name = entry.path().filename().string();
        int pid = 0;
        const auto [end, failed] = std::from_chars(name.data(), name.data() + name.size(), pid);
        if (failed != std::errc() || end != name.data() + name.size()) {
            continue;
        }
        struct stat info {};
        if (::stat(entry.path().c_str(), &info) != 0 || info.st_uid != ::getuid()) {
            continue; // another user's mIRC writes another user's INI file
        }
        if (ascii::EqualsNoCase(ProgramOf(entry.path()), kClientProgram)) {
            return pid;
        }
    }
    return std::nullopt;
}

} // namespace pkw
