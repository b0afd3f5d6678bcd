#include "clientscript/NulCharacters.h"

#include <algorithm>

namespace pkw {
namespace {

void Drop(std::string& text) {
    std::erase(text, '\0');
}

} // namespace

OfferList WithoutNulCharacters(const OfferList& list) {
    OfferList clean = list;
    // ClientIniPath is among them: the client never reads it.
    for (std::string ListSettings::*field : kStoredSettings) {
        Drop(clean.Settings.*field);
    }
    for (Pack& pack : clean.Packs) {
        Drop(pack.Description);
    }
    return clean;
}

} // namespace pkw
