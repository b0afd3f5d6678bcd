#pragma once

#include "clientscript/SendFiles.h"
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
// The offer blocks name each pack's files as `sends` gives them to the client.
RuleBlock OfferCommandBlock(const OfferList& list, const SendPlan& sends, int nextCommand);
RuleBlock OfferEventBlock(const OfferList& list, const SendPlan& sends, int nextEvent);
RuleBlock NoOfferCommandBlock(int nextCommand);
RuleBlock NoOfferEventBlock(const ListSettings& settings, int nextEvent);

// The offer command block as the list would have it in line mode `mode`.
RuleBlock OfferCommandBlockInMode(const OfferList& list, const SendPlan& sends, int nextCommand, std::string_view mode);

} // namespace pkw
