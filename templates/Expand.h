#pragma once

#include "model/Model.h"

#include <string>

namespace pkw {

// The three message templates expanded against the list in memory. A window of three characters moves along the
// template: a known variable is replaced by its value, anything else is copied one character at a time, and the
// scan stops where the window holds only blanks (so three blanks in a row, or blanks at the end, cut the rest).
std::string ExpandTopMessage(const OfferList& list);  // %N% %T% %A% %B%
std::string ExpandSummaryLine(const OfferList& list); // %N% %T% %A% %B%
// All nine, the pack variables of pack `pack` (1..22; any other number reads as an empty pack).
std::string ExpandPackLine(const OfferList& list, int pack);

} // namespace pkw
