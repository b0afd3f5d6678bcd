#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pkw {

// The value of the variable %name% at this occurrence, or nothing when the caller does not know that variable.
using VariableLookup = std::function<std::optional<std::string>(char name)>;

// Moves a window of three characters along the template from its start. Where the window is a variable the
// lookup knows, the value goes to the result and the window moves on by three; otherwise one character is copied.
// The scan stops where the window, stripped of spaces, is empty: at the end, at three spaces in a row, or at one
// or two spaces that end the template. Values are never scanned again. Variables are case-sensitive.
std::string ScanTemplate(std::string_view text, const VariableLookup& lookup);

} // namespace pkw
