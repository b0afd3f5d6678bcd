#pragma once

#include "model/Model.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pkw {

// The bytes of text a packed notice may hold: the room that a relayed notice leaves after the prefix of the assumed
// names (SampleAudience), from a sender of 30 bytes or of the list's nickname when that is longer. The nickname may
// change after Save, the rules stay; so the room is reckoned for the longest nickname the assumed servers allow.
std::size_t PackedTextRoom(std::string_view senderNick);

// The XDCC LIST answer in packed mode: the top message and the offered packs' lines, each whole, joined by two
// blanks into as few notices as fit into PackedTextRoom. A line longer than the room goes alone (and is cut).
std::vector<std::string> PackedListNotices(const OfferList& list);

} // namespace pkw
