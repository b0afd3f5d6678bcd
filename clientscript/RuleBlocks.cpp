#include "clientscript/RuleBlocks.h"

#include "clientscript/PackedLines.h"
#include "model/PackFigures.h"
#include "platform/Ascii.h"
#include "templates/Expand.h"
#include "templates/SizeToKb.h"

#include <optional>

namespace pkw {
namespace {

using ascii::Decimal;

constexpr std::string_view kVersionRule = "=1:VERSION:/notice *1:$nick Using Packwise 2.00 for Windows By Kestrune";
constexpr std::string_view kNoFilesText = "**Packwise By Kestrune** No Files Offered.";

std::string Key(std::string_view kind, int number) {
    std::string key(kind);
    ascii::AppendDecimal(key, number);
    return key;
}

// What an event reply starts with: the private window is closed first unless the client's option says otherwise.
// No value for an option character other than "0" or "1": such a reply is not written.
std::optional<std::string_view> EventReplyStart(const ListSettings& settings) {
    if (settings.ClientOptionFlag == "0") {
        return "/closemsg $1 | ";
    }
    if (settings.ClientOptionFlag == "1") {
        return "";
    }
    return std::nullopt;
}

// "FILES OFFERED: " and an entry per offered pack, for the one-line XDCC LIST reply.
std::string OneLinePackList(const OfferList& list) {
    std::string text = "FILES OFFERED: ";
    for (int i = 1; i <= kPackCount; ++i) {
        const Pack& pack = list.Packs[i];
        if (!IsOffered(pack)) {
            continue;
        }
        text += "#" + Decimal(i) + " " + pack.Description + " [" + Decimal(UsedSlots(pack)) + " file(s), " +
                SizeToKb(pack.SizeBytes) + "kb]  ";
    }
    return text;
}

int LastOfferedPack(const OfferList& list) {
    for (int i = kPackCount; i >= 1; --i) {
        if (IsOffered(list.Packs[i])) {
            return i;
        }
    }
    return 0;
}

// The XDCC LIST reply as a chain: the top message names rule "XDCC LIST1", the k-th offered pack's line names
// rule k + 1, the last pack's line names none. Without an offered pack only the top message is written.
void AppendMultiLineChain(const OfferList& list, RuleBlock& block) {
    block.lines.push_back(Key("cm", block.next++) + "=1:XDCC LIST:/NOTICE *1:$nick " + ExpandTopMessage(list) +
                          " :> XDCC LIST1");
    const int last = LastOfferedPack(list);
    int link = 1;
    for (int i = 1; i <= kPackCount; ++i) {
        if (!IsOffered(list.Packs[i])) {
            continue;
        }
        std::string line =
            Key("cm", block.next++) + "=1:XDCC LIST" + Decimal(link) + ":/NOTICE *1:$nick " + ExpandPackLine(list, i);
        if (i != last) {
            line += " :> XDCC LIST" + Decimal(link + 1);
        }
        block.lines.push_back(std::move(line));
        ++link;
    }
}

// The XDCC LIST reply in packed mode: the same chain as multi-line mode, a rule per packed notice.
void AppendPackedChain(const OfferList& list, RuleBlock& block) {
    const std::vector<std::string> notices = PackedListNotices(list);
    for (std::size_t n = 0; n < notices.size(); ++n) {
        const std::string trigger = n == 0 ? "XDCC LIST" : Key("XDCC LIST", static_cast<int>(n));
        std::string line = Key("cm", block.next++) + "=1:" + trigger + ":/NOTICE *1:$nick " + notices[n];
        if (n + 1 < notices.size()) {
            line += " :> XDCC LIST" + Decimal(static_cast<long long>(n + 1));
        }
        block.lines.push_back(std::move(line));
    }
}

// The notices of the XDCC LIST reply to a private message, in one rule: in packed mode those of the packed chain,
// each its own command, joined by the client's command separator; else the one-line list. Joining is safe only
// because a text holding " | " is already a finding of the check before Save: such a text splits any rule's
// command, joined or not.
std::string EventListReply(const OfferList& list) {
    if (list.Settings.PackLinesMode != kPackedLinesMode) {
        return "/NOTICE *1:$nick " + OneLinePackList(list);
    }
    std::string reply;
    for (const std::string& notice : PackedListNotices(list)) {
        reply += (reply.empty() ? "/NOTICE *1:$nick " : " | /NOTICE *1:$nick ") + notice;
    }
    return reply;
}

} // namespace

RuleBlock OfferCommandBlock(const OfferList& list, const SendPlan& sends, int nextCommand) {
    return OfferCommandBlockInMode(list, sends, nextCommand, list.Settings.PackLinesMode);
}

RuleBlock OfferCommandBlockInMode(const OfferList& list, const SendPlan& sends, int nextCommand,
                                  std::string_view mode) {
    RuleBlock block{{}, nextCommand};
    for (int i = 1; i <= kPackCount; ++i) {
        if (IsOffered(list.Packs[i])) {
            block.lines.push_back(Key("cm", block.next++) + "=1:XDCC SEND #" + Decimal(i) + ":/dcc send *1:$nick " +
                                  sends.fileLists[i]);
        }
    }
    block.lines.push_back(Key("cm", block.next++) + std::string(kVersionRule));
    if (list.Settings.XdccListFlag == "1") {
        if (mode == kMultiLineMode) {
            AppendMultiLineChain(list, block);
        } else if (mode == kPackedLinesMode) {
            AppendPackedChain(list, block);
        } else {
            block.lines.push_back(Key("cm", block.next++) + "=1:XDCC LIST:/NOTICE *1:$nick " + OneLinePackList(list));
        }
    }
    return block;
}

RuleBlock OfferEventBlock(const OfferList& list, const SendPlan& sends, int nextEvent) {
    const std::optional<std::string_view> replyStart = EventReplyStart(list.Settings);
    RuleBlock block{{}, nextEvent};
    // A number is used up even when the option character allows no reply, so that the numbering stays the same.
    for (int i = 1; i <= kPackCount; ++i) {
        if (!IsOffered(list.Packs[i])) {
            continue;
        }
        const int number = block.next++;
        if (replyStart) {
            block.lines.push_back(Key("ev", number) + "=1:ON TEXT:=XDCC SEND #" + Decimal(i) +
                                  ":?:" + std::string(*replyStart) + "/dcc send *1:$nick " + sends.fileLists[i]);
        }
    }
    if (list.Settings.XdccListFlag == "1") {
        const int number = block.next++;
        if (replyStart) {
            block.lines.push_back(Key("ev", number) + "=1:ON TEXT:=XDCC LIST:?:" + std::string(*replyStart) +
                                  EventListReply(list));
        }
    }
    return block;
}

RuleBlock NoOfferCommandBlock(int nextCommand) {
    RuleBlock block{{}, nextCommand};
    block.lines.push_back(Key("cm", block.next++) + std::string(kVersionRule));
    block.lines.push_back(Key("cm", block.next++) + "=1:XDCC LIST:/notice *1:$nick " + std::string(kNoFilesText));
    return block;
}

RuleBlock NoOfferEventBlock(const ListSettings& settings, int nextEvent) {
    const std::optional<std::string_view> replyStart = EventReplyStart(settings);
    RuleBlock block{{}, nextEvent};
    const int number = block.next++;
    if (replyStart) {
        block.lines.push_back(Key("ev", number) + "=1:ON TEXT:=XDCC LIST:?:" + std::string(*replyStart) +
                              "/notice *1:$nick " + std::string(kNoFilesText));
    }
    return block;
}

} // namespace pkw
