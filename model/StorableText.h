#pragma once

#include <string>
#include <string_view>

namespace pkw {

// Text on its way into a list file: a double quote would end the field there, so it becomes an apostrophe; a line
// break (CR or LF, pasted into a box) would split a line of every file the text goes into, so it becomes a blank.
// Every other byte stays.
std::string StorableText(std::string_view text);
void AppendStorable(std::string& out, std::string_view text);

} // namespace pkw
