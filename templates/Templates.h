#pragma once

#include "model/Model.h"

#include <string>
#include <string_view>

namespace pkw {

// The three message templates expanded against the list in memory. A window of three characters moves along the
// template: a known variable is replaced by its value, anything else is copied one character at a time, and the
// scan stops where the window holds only blanks (so three blanks in a row, or blanks at the end, cut the rest).
std::string ExpandTopMessage(const Model& model);  // %N% %T% %A% %B%
std::string ExpandSummaryLine(const Model& model); // %N% %T% %A% %B%
std::string ExpandPackLine(const Model& model);    // all nine, for pack model.ExpandPack

// Options window previews: the same scan with fixed sample values (%N% "SamplNick", %T% "12", ...).
// `packLine` selects the nine-variable set of the pack-line template; otherwise only %N% %T% %A% %B% are known.
std::string ExpandSample(std::string_view templateText, bool packLine);

// Kilobytes by cutting text: the text without its last three characters, blanks trimmed; "0" for three or fewer.
std::string SizeToKb(std::string_view bytes);

// Sum of the numeric values of SizeBytes over all 22 packs, as plain digits (64-bit).
std::string TotalSizeBytes(const OfferList& list);

// Whether pack n is offered: it has a description and is not a comment.
bool IsOffered(const Pack& pack);

} // namespace pkw
