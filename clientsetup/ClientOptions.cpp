#include "clientsetup/ClientOptions.h"

#include <algorithm>

namespace pkw {
namespace {

constexpr std::size_t kScannedLength = 100;

// Index of the n-th comma among the first 100 characters, or npos.
std::size_t NthComma(std::string_view line, int n) {
    const std::size_t scanned = std::min(line.size(), kScannedLength);
    int count = 0;
    for (std::size_t i = 0; i < scanned; ++i) {
        if (line[i] == ',' && ++count == n) {
            return i;
        }
    }
    return std::string_view::npos;
}

} // namespace

void ReadClientOptionFlag(std::string_view optionsLine, std::string& flag) {
    const std::size_t comma = NthComma(optionsLine, 22);
    if (comma == std::string_view::npos || comma == 0) {
        return;
    }
    const char before = optionsLine[comma - 1];
    if (before == '0' || before == '1') {
        flag.assign(1, before);
    }
}

void ForceClientOption2(std::string& options2Line) {
    const std::size_t comma = NthComma(options2Line, 18);
    if (comma == std::string::npos) {
        return;
    }
    // An empty field (the line's start or another comma just before): overwriting would eat a separator.
    if (comma == 0 || options2Line[comma - 1] == ',') {
        options2Line.insert(comma, 1, '1');
    } else {
        options2Line[comma - 1] = '1';
    }
}

} // namespace pkw
