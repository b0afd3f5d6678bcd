#pragma once

#include "model/Model.h"

#include <string>
#include <vector>

namespace pkw {

// The lines of "numofile.dis", which the client plays for /pkfiles: the summary line alone.
std::vector<std::string> SummaryDisplayLines(const OfferList& list);

// The lines of "offer.dis", which the client plays for /pkw: the top message, then for every pack with a
// description its line, in slot order: a comment pack's description as it is, another pack's expanded pack line.
std::vector<std::string> OfferDisplayLines(const OfferList& list);

} // namespace pkw
