#pragma once

#include <string>
#include <string_view>

namespace pkw {

// The client's option lines are comma-separated fields; only their first 100 characters are looked at.

// From an "OPTIONS=" line: the character just before the 22nd comma, when it is "0" or "1". Any other character,
// or fewer than 22 commas, leaves `flag` as it was.
void ReadClientOptionFlag(std::string_view optionsLine, std::string& flag);

// On an "OPTIONS2" line: sets the 18th field to "1" by replacing the character just before the 18th comma. When
// that field is empty the "1" is put into it, so that no comma is lost and every later option keeps its place.
// Fewer than 18 commas: the line is left as it is.
void ForceClientOption2(std::string& options2Line);

} // namespace pkw
