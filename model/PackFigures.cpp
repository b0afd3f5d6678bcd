/*
 * Works out counts and sizes from the packs of a list. Both totals turn each stored text into a
 * number with NumericValue, add it with AddSizes and return text again.
 */
#include "model/PackFigures.h"

#include "model/TextFlags.h"

#include <limits>

namespace pkw {
namespace {
constexpr std::int64_t kMaxSize = std::numeric_limits<std::int64_t>::max();
} // namespace

std::int64_t NumericValue(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    std::int64_t value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        const int digit = text[pos] - '0';
        // Tested before the multiplication, since signed overflow is undefined: 922337203685477580
        // still takes a 7, but an 8 gives kMaxSize.
        if (value > (kMaxSize - digit) / 10) {
            return kMaxSize;
        }
        value = value * 10 + digit;
    }
    return value;
}

std::int64_t AddSizes(std::int64_t a, std::int64_t b) {
    // Subtracting keeps the test itself from overflowing, as long as b is not negative.
    return a > kMaxSize - b ? kMaxSize : a + b;
}

int UsedSlots(const Pack& pack) {
    int used = 0;
    for (const PackFile& file : pack.Files) {
        used += file.FileName.empty() ? 0 : 1;
    }
    return used;
}

std::string SumOfFileSizes(const Pack& pack) {
    std::int64_t sum = 0;
    for (const PackFile& file : pack.Files) {
        // Slots are not tested for a file; an empty FileSize reads as 0.
        sum = AddSizes(sum, NumericValue(file.FileSize));
    }
    return std::to_string(sum);
}

bool IsOffered(const Pack& pack) {
    return !pack.Description.empty() && !IsComment(pack);
}

int OfferedCount(const OfferList& list) {
    int count = 0;
    for (const Pack& pack : list.Packs) {
        count += IsOffered(pack) ? 1 : 0;
    }
    return count;
}

std::string TotalSizeBytes(const OfferList& list) {
    std::int64_t sum = 0;
    for (const Pack& pack : list.Packs) {
        // Comments and packs without a description count here, unlike in OfferedCount.
        sum = AddSizes(sum, NumericValue(pack.SizeBytes));
    }
    return std::to_string(sum);
}

} // namespace pkw
