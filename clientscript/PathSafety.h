#pragma once

#include <string>
#include <string_view>

namespace pkw {

// Whether the client can take this path into a SEND rule as it stands. A path with a blank, a double quote,
// "|", "$", "%" or a control character would be split or evaluated by the client, and is refused when picked.
bool PathIsSafeForClient(std::string_view nativePath);

// The words the pack editor shows when it refuses such a path.
std::string UnsafePathMessage(std::string_view nativePath);

} // namespace pkw
