/*
 * Turns the offer list into the text lines of the two display files, leaving expansion to the
 * templates code and writing nothing to disk.
 */
#include "clientscript/DisplayFiles.h"

#include "model/TextFlags.h"
#include "templates/Expand.h"

namespace pkw {

std::vector<std::string> SummaryDisplayLines(const OfferList& list) {
    return {ExpandSummaryLine(list)};
}

std::vector<std::string> OfferDisplayLines(const OfferList& list) {
    // Goes in unconditionally, so the result holds one line even without packs.
    std::vector<std::string> lines{ExpandTopMessage(list)};
    for (int i = 1; i <= kPackCount; ++i) {
        const Pack& pack = list.Packs[i];
        if (pack.Description.empty()) {
            continue;
        }
        lines.push_back(IsComment(pack) ? pack.Description : ExpandPackLine(list, i));
    }
    return lines;
}

} // namespace pkw
