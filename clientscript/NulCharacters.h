#pragma once

#include "model/Model.h"

#include <optional>

namespace pkw {

// The list with every NUL character left out of its texts. The client reads a line only up to a NUL, so a NUL in a
// description or template would cut the rule or display line that holds it; a list file may hold them all the same.
// File paths stay as they are: a path with a NUL names no file, and the send plan leaves it out.
OfferList WithoutNulCharacters(const OfferList& list);

// The same without a copy where none is needed: `list` itself when none of those texts holds a NUL, else the copy
// made into `copy`.
const OfferList& WithoutNulCharacters(const OfferList& list, std::optional<OfferList>& copy);

} // namespace pkw
