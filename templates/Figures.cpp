/*
 * Works out list figures from size texts, cutting digits for kilobytes and adding numbers for the
 * total: 26399 bytes and 999 bytes make 27398, shown as 27.
 */
#include "model/Sizes.h"
#include "templates/Templates.h"

namespace pkw {

std::string SizeToKb(std::string_view bytes) {
    if (bytes.size() <= 3) {
        return "0";
    }
    std::string_view kilobytes = bytes.substr(0, bytes.size() - 3);
    const std::size_t first = kilobytes.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        // Only blanks were left before the cut: two blanks and "999" give an empty text, not "0".
        return "";
    }
    const std::size_t last = kilobytes.find_last_not_of(' ');
    return std::string(kilobytes.substr(first, last - first + 1));
}

std::string TotalSizeBytes(const OfferList& list) {
    std::int64_t sum = 0;
    for (const Pack& pack : list.Packs) {
        sum = AddSizes(sum, NumericValue(pack.SizeBytes));
    }
    return std::to_string(sum);
}

bool IsOffered(const Pack& pack) {
    return !pack.Description.empty() && pack.CommentFlag != "1";
}

} // namespace pkw
