/*
 * Strips NUL bytes from the stored settings and the pack descriptions, either into a new list or,
 * in the second overload, only after a scan has found one. The scan and the stripping must cover
 * the same fields, or a NUL could pass unnoticed.
 */
#include "clientscript/NulCharacters.h"

#include <algorithm>

namespace pkw {
namespace {

void Drop(std::string& text) {
    std::erase(text, '\0');
}

bool HoldsNul(const std::string& text) {
    return text.find('\0') != std::string::npos;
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

// The result refers to `list` or to the contents of `copy`, so both must outlive its use.
const OfferList& WithoutNulCharacters(const OfferList& list, std::optional<OfferList>& copy) {
    const bool anySetting =
        std::any_of(kStoredSettings.begin(), kStoredSettings.end(),
                    [&list](std::string ListSettings::*field) { return HoldsNul(list.Settings.*field); });
    const bool anyDescription =
        std::any_of(list.Packs.begin(), list.Packs.end(), [](const Pack& pack) { return HoldsNul(pack.Description); });
    if (!anySetting && !anyDescription) {
        return list;
    }
    return copy.emplace(WithoutNulCharacters(list));
}

} // namespace pkw
