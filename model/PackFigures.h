#pragma once

#include "model/Model.h"

#include <cstdint>
#include <string>
#include <string_view>

// The figures of packs and lists that the windows, the templates and the client's rules all show. Sizes are stored
// as text; they are added as 64-bit numbers that stay at the largest value instead of wrapping.
namespace pkw {

// The numeric value of a size text: its leading decimal digits after leading blanks; anything else is 0.
std::int64_t NumericValue(std::string_view text);

// a + b, or the largest 64-bit value where the sum would pass it.
std::int64_t AddSizes(std::int64_t a, std::int64_t b);

// The slots of the pack that hold a file.
int UsedSlots(const Pack& pack);

// The sum of the numeric values of the pack's FileSize values, as plain digits.
std::string SumOfFileSizes(const Pack& pack);

// An offered pack has a description and is not a comment.
bool IsOffered(const Pack& pack);
int OfferedCount(const OfferList& list);

// The sum of the numeric values of SizeBytes over all 22 packs, as plain digits.
std::string TotalSizeBytes(const OfferList& list);

} // namespace pkw
