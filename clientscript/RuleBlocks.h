#pragma once

#include "model/Model.h"

#include <string>
#include <string_view>
#include <vector>

namespace pkw {

// Lines of one block of remote rules, and the next free key number of that kind after them.
struct RuleBlock {
    std::vector<std::string> lines;
    int next = 0;
};

// The four blocks of XDCC responder rules. Each starts at the given next free number of its kind.
RuleBlock OfferCommandBlock(const OfferList& list, int nextCommand);
RuleBlock OfferEventBlock(const OfferList& list, int nextEvent);
RuleBlock NoOfferCommandBlock(int nextCommand);
RuleBlock NoOfferEventBlock(const ListSettings& settings, int nextEvent);

// Whether the client can take this path into a SEND rule as it stands. A path with a blank, a double quote,
// "|", "$", "%" or a control character would be split or evaluated by the client, and is refused when picked.
bool PathIsSafeForClient(std::string_view nativePath);

// The words the pack editor shows when it refuses such a path.
std::string UnsafePathMessage(std::string_view nativePath);

} // namespace pkw
