#pragma once

#include "platform/Ascii.h"

#include <string_view>

namespace pkw::ini_lines {

// The client's line kinds are told apart by their first characters, compared without regard to case.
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
