#pragma once

#include "model/Model.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pkw {

// Text of the offer that the client would take as part of a command when it sends it: " | " ends the command and
// runs what follows, "$" before a letter or another "$" starts an identifier, "%" before a letter a variable.
struct CommandText {
    std::string where;              // "pack 3", "the nickname", "the Top Message template"
    std::vector<std::string> parts; // each text in question, with a little of what surrounds it, in order
};

// Where such text stands in one text: " | " (3 bytes), or "$" or "%" with the character after it (2 bytes).
struct TextSpan {
    std::size_t at = 0;
    std::size_t length = 0;
    bool operator==(const TextSpan&) const = default;
};

// Every such span of `text`, in order; none overlaps the next.
std::vector<TextSpan> CommandTextSpans(std::string_view text);

// Such text in each description of an offered pack, in the nickname and in the three templates, in that order (a
// comment is only played from the display file): one finding per field, quoting every such text in it once (spans
// close together share one quote). A template's own %X% variables are expanded first (with the sample values), so
// they never count.
std::vector<CommandText> FindCommandText(const OfferList& list);

} // namespace pkw
