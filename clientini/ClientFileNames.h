#pragma once

#include <array>

namespace pkw {

// The files the client takes from the program folder: the remote scripts that the aliases load (offering, and not
// offering) and the display files they play.
inline constexpr const char* kRemoteAdd = "remote.add";
inline constexpr const char* kRemoteOld = "remote.old";
inline constexpr const char* kSummaryDisplay = "numofile.dis";
inline constexpr const char* kOfferDisplay = "offer.dis";

// The same, in the order in which Save replaces them.
inline constexpr std::array<const char*, 4> kClientFileNames = {kRemoteAdd, kRemoteOld, kSummaryDisplay, kOfferDisplay};

} // namespace pkw
