#pragma once

#include "model/Model.h"

namespace pkw::bench {

// The largest offer list the program holds: 22 packs of 22 files each, with long descriptions and long paths,
// and a nickname other than the default so that Save goes ahead. ClientIniPath names `clientIniPath`. Lists of
// different `variant` share no description and no path.
OfferList FullOfferList(const std::string& clientIniPath, int variant = 1);

} // namespace pkw::bench
