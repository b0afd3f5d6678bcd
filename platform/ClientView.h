#pragma once

#include <string>
#include <string_view>

namespace pkw {

// A native path as the client under Wine sees it: "Z:" then the path with every "/" turned into "\".
std::string ClientPath(std::string_view nativePath);

} // namespace pkw
