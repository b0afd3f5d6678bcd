#pragma once

#include <string>
#include <string_view>

namespace pkw {

// Kilobytes by cutting text: the text without its last three characters, blanks trimmed; "0" for three or fewer.
std::string SizeToKb(std::string_view bytes);

} // namespace pkw
