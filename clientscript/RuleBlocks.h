#pragma once

#include "model/Model.h"

#include <string>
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

} // namespace pkw
