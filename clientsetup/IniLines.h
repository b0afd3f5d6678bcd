#pragma once

#include "platform/IniSections.h"

#include <string_view>

namespace pkw::ini_lines {

// The client's line kinds are told apart by their first characters, compared after upper-casing. Only ASCII letters
// fold: every prefix and marker the rewrite looks for is ASCII.
constexpr char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// True when `line` begins with `upperPrefix` (given in capitals), ignoring the line's letter case.
constexpr bool StartsWithNoCase(std::string_view line, std::string_view upperPrefix) {
    if (line.size() < upperPrefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < upperPrefix.size(); ++i) {
        if (Upper(line[i]) != upperPrefix[i]) {
            return false;
        }
    }
    return true;
}

// Empty, or spaces only (a tab is not a blank to the client).
constexpr bool IsBlank(std::string_view line) {
    return line.find_first_not_of(' ') == std::string_view::npos;
}

// Section headers as the client reads them: the client sees only the first section of each name.
using ini_sections::SectionName;

// An alias line counts only inside an aliases section; elsewhere the client does not read it as an alias.
constexpr bool IsAliasLine(std::string_view line) {
    return StartsWithNoCase(line, "ALIAS");
}
constexpr bool IsOptionsLine(std::string_view line) {
    return StartsWithNoCase(line, "OPTIONS=");
}
constexpr bool IsOptions2Line(std::string_view line) {
    return StartsWithNoCase(line, "OPTIONS2");
}

} // namespace pkw::ini_lines
