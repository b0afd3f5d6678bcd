#pragma once

#include "platform/Ascii.h"

#include <optional>
#include <string_view>

namespace pkw::ini_sections {

// The blanks that the client's INI reader (Wine's GetPrivateProfile* functions) skips around a section header and
// around the name in it; ^Z (an old end-of-file mark) counts as one.
constexpr bool IsHeaderBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a';
}

// The name of the section that `line` opens, as the client reads it, or nothing when the line opens none. A header
// is a "[" after leading blanks with a "]" somewhere after it; the name is what stands between that "[" and the last
// "]", without blanks around it. So "[commands] ;x" opens commands, and "[commands" is a key of the section before.
constexpr std::optional<std::string_view> SectionName(std::string_view line) {
    std::size_t open = 0;
    while (open < line.size() && IsHeaderBlank(line[open])) {
        ++open;
    }
    const std::size_t close = line.rfind(']');
    if (open == line.size() || line[open] != '[' || close == std::string_view::npos || close < open) {
        return std::nullopt;
    }
    std::string_view name = line.substr(open + 1, close - open - 1);
    while (!name.empty() && IsHeaderBlank(name.front())) {
        name.remove_prefix(1);
    }
    while (!name.empty() && IsHeaderBlank(name.back())) {
        name.remove_suffix(1);
    }
    return name;
}

// Whether a section name is `name`: the client matches names without regard to case.
constexpr bool NameIs(std::string_view sectionName, std::string_view name) {
    return ascii::EqualsNoCase(sectionName, name);
}

// A UTF-8 byte-order mark at the start of a file is not part of its first line to the client.
constexpr std::string_view WithoutUtf8Mark(std::string_view firstLine) {
    return firstLine.starts_with("\xEF\xBB\xBF") ? firstLine.substr(3) : firstLine;
}

} // namespace pkw::ini_sections
