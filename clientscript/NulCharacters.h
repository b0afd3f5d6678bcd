#pragma once

#include "model/Model.h"

namespace pkw {

// The list with every NUL character left out of its texts. The client reads a line only up to a NUL, so a NUL in a
// description or template would cut the rule or display line that holds it; a list file may hold them all the same.
// File paths stay as they are: a path with a NUL names no file, and the send plan leaves it out.
OfferList WithoutNulCharacters(const OfferList& list);

} // namespace pkw
