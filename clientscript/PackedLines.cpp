/*
 * Packs the top message and the offered packs' lines greedily into notices, using the relay prefix
 * to tell how much text fits into one.
 */
#include "clientscript/PackedLines.h"

#include "clientscript/RelayLimit.h"
#include "model/PackFigures.h"
#include "templates/Expand.h"

#include <algorithm>

namespace pkw {
namespace {

constexpr std::size_t kAssumedNickBytes = 30;
constexpr std::string_view kJoint = "  ";

} // namespace

std::size_t PackedTextRoom(std::string_view senderNick) {
    // A nickname under 30 bytes counts as 30: the prefix is then 146 bytes, leaving 510 - 146 =
    // 364 for text.
    const std::string sender(std::max(senderNick.size(), kAssumedNickBytes), 'n');
    return TextRoom(RelayPrefix(sender, SampleAudience(), Delivery::Notice).size());
}

std::vector<std::string> PackedListNotices(const OfferList& list) {
    const std::size_t room = PackedTextRoom(list.Settings.NickName);
    std::vector<std::string> notices{ExpandTopMessage(list)};
    for (int i = 1; i <= kPackCount; ++i) {
        if (!IsOffered(list.Packs[i])) {
            continue;
        }
        std::string line = ExpandPackLine(list, i);
        // Fetched anew for each pack, since push_back may move the strings.
        std::string& last = notices.back();
        if (line.empty()) {
            continue; // an empty template would add only blanks
        }
        // Only an empty top message leads here; the first line replaces it, without a joint.
        if (last.empty()) {
            last = std::move(line);
        } else if (last.size() + kJoint.size() + line.size() <= room) {
            last.append(kJoint).append(line);
        } else {
            notices.push_back(std::move(line));
        }
    }
    return notices;
}

} // namespace pkw
