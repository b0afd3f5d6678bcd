#pragma once

#include "clientini/IniSections.h"
#include "platform/Ascii.h"

#include <string_view>

namespace pkw::ini_lines {

// The client's line kinds are told apart by their first characters, compared without regard to case.

// Section headers as the client reads them: the client sees only the first section of each name.
using ini_sections::SectionName;

// An alias line counts only inside an aliases section; elsewhere the client does not read it as an alias.
constexpr bool IsAliasLine(std::string_view line) {
    return ascii::StartsWithNoCase(line, "ALIAS");
}
constexpr bool IsOptionsLine(std::string_view line) {
    return ascii::StartsWithNoCase(line, "OPTIONS=");
}
constexpr bool IsOptions2Line(std::string_view line) {
    return ascii::StartsWithNoCase(line, "OPTIONS2");
}

} // namespace pkw::ini_lines
