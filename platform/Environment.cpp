#include "platform/Environment.h"

#include "platform/Ascii.h"
#include "platform/Files.h"
#include "platform/LineReader.h"

#include <climits>
#include <unistd.h>

namespace pkw {
namespace {
constexpr std::string_view kCodePageKey = "[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\CodePage]";
constexpr std::string_view kAnsiValue = "\"ACP\"=\"";
constexpr const char* kWesternCodePage = "1252";
} // namespace

std::string WinePrefixFor(const char* winePrefixVariable, const char* homeVariable) {
    if (winePrefixVariable != nullptr && *winePrefixVariable != '\0') {
        return WithSeparator(winePrefixVariable);
    }
    return WithSeparator(WithSeparator(homeVariable != nullptr ? homeVariable : "") + ".wine");
}

std::string WindowsDirOf(std::string_view winePrefix) {
    return WithSeparator(std::string(winePrefix)) + "drive_c/windows/";
}

std::string AnsiCodePageOf(std::string_view winePrefix) {
    // system.reg is a text file of sections ("[key] timestamp") and values; the code page key holds "ACP"="1252".
    LineReader reader(WithSeparator(std::string(winePrefix)) + "system.reg");
    std::string line;
    bool inCodePages = false;
    while (reader.Next(line)) {
        if (line.starts_with('[')) {
            // Wine writes the key as "...\\Nls\\Codepage]": registry names are matched without regard to case.
            inCodePages = ascii::StartsWithNoCase(line, kCodePageKey);
        } else if (inCodePages && ascii::StartsWithNoCase(line, kAnsiValue)) {
            const std::size_t end = line.find('"', kAnsiValue.size());
            const std::string value = line.substr(kAnsiValue.size(), end - kAnsiValue.size());
            if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos) {
                return value;
            }
        }
    }
    return kWesternCodePage;
}

std::string RunningExecutablePath() {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    std::string path = length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
    // An executable replaced while it runs (an upgrade) is reported with this mark; the file now at its path is the
    // program that a new start runs.
    constexpr std::string_view kReplaced = " (deleted)";
    if (path.ends_with(kReplaced)) {
        path.resize(path.size() - kReplaced.size());
    }
    return path;
}

} // namespace pkw
