#pragma once

#include "editor/Seams.h"
#include "model/Model.h"

#include <string>
#include <string_view>
#include <vector>

namespace pkw {

// The control characters of a text that are no formatting code of the client's (bold, colour, underline, ...): a NUL
// ends the line where the client reads it, character 1 starts a CTCP, and the rest show as no text at all. A tab is
// text. In order, each once.
std::vector<unsigned char> StrayControlCharacters(std::string_view text);

// After list n was read from its file: names each text (a description, the nickname, a template, a file's path)
// that holds such characters, in one message, and that Save leaves NUL characters out of the client's files.
// Nothing when there are none.
void ReportControlCharacters(Messages& messages, const OfferList& list, int n);

} // namespace pkw
