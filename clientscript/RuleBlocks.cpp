#include "clientscript/RuleBlocks.h"

#include "clientini/RuleLines.h"
#include "clientscript/PackedLines.h"
#include "model/PackFigures.h"
#include "model/TextFlags.h"
#include "platform/Ascii.h"
#include "templates/Expand.h"
#include "templates/SizeToKb.h"

#include <optional>

namespace pkw {
namespace {

using ascii::Decimal;
using rule_lines::CommandRule;
using rule_lines::EventRule;
using rule_lines::kChainLink;
using rule_lines::kCommandSeparator;

// The triggers the responder answers, and the commands of its replies.
constexpr std::string_view kSendTrigger = "XDCC SEND #";
constexpr std::string_view kListTrigger = "XDCC LIST";
constexpr std::string_view kVersionTrigger = "VERSION";
constexpr std::string_view kSendFiles = "/dcc send *1:$nick ";
constexpr std::string_view kListNotice = "/NOTICE *1:$nick ";
constexpr std::string_view kVersionReply = "/notice *1:$nick Using Packwise 2.00 for Windows By Kestrune";
constexpr std::string_view kNoFilesReply = "/notice *1:$nick **Packwise By Kestrune** No Files Offered.";

// A trigger and a number: "XDCC SEND #3" for a pack, "XDCC LIST1" for a link of the XDCC LIST chain, which names
// the rule after the top message.
std::string WithNumber(std::string_view trigger, long long number) {
    std::string numbered(trigger);
    ascii::AppendDecimal(numbered, number);
    return numbered;
}

std::string SendReply(const std::string& files) {
    return std::string(kSendFiles) + files;
}

std::string WithChainLink(std::string commands, long long link) {
    commands += kChainLink;
    commands += WithNumber(kListTrigger, link);
    return commands;
}

// What an event reply starts with: the private window is closed first unless the client's option says otherwise.
// No value for an option character other than "0" or "1": such a reply is not written.
std::optional<std::string> EventReplyStart(const ListSettings& settings) {
    switch (MessageWindowOf(settings)) {
    case MessageWindow::Close:
        return "/closemsg $1" + std::string(kCommandSeparator);
    case MessageWindow::Keep:
        return std::string();
    case MessageWindow::Unknown:
        break;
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
    block.lines.push_back(
        CommandRule(block.next++, kListTrigger, WithChainLink(std::string(kListNotice) + ExpandTopMessage(list), 1)));
    const int last = LastOfferedPack(list);
    int link = 1;
    for (int i = 1; i <= kPackCount; ++i) {
        if (!IsOffered(list.Packs[i])) {
            continue;
        }
        std::string commands = std::string(kListNotice) + ExpandPackLine(list, i);
        if (i != last) {
            commands = WithChainLink(std::move(commands), link + 1);
        }
        block.lines.push_back(CommandRule(block.next++, WithNumber(kListTrigger, link), commands));
        ++link;
    }
}

// The XDCC LIST reply in packed mode: the same chain as multi-line mode, a rule per packed notice.
void AppendPackedChain(const OfferList& list, RuleBlock& block) {
    const std::vector<std::string> notices = PackedListNotices(list);
    for (std::size_t n = 0; n < notices.size(); ++n) {
        const long long link = static_cast<long long>(n);
        std::string commands = std::string(kListNotice) + notices[n];
        if (n + 1 < notices.size()) {
            commands = WithChainLink(std::move(commands), link + 1);
        }
        block.lines.push_back(
            CommandRule(block.next++, n == 0 ? std::string(kListTrigger) : WithNumber(kListTrigger, link), commands));
    }
}

// The notices of the XDCC LIST reply to a private message, in one rule: in packed mode those of the packed chain,
// each its own command, joined by the client's command separator; else the one-line list. Joining is safe only
// because a text holding " | " is already a finding of the check before Save: such a text splits any rule's
// command, joined or not.
std::string EventListReply(const OfferList& list) {
    if (LineModeOf(list.Settings) != LineMode::Packed) {
        return std::string(kListNotice) + OneLinePackList(list);
    }
    std::string reply;
    for (const std::string& notice : PackedListNotices(list)) {
        if (!reply.empty()) {
            reply += kCommandSeparator;
        }
        reply += kListNotice;
        reply += notice;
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
            block.lines.push_back(
                CommandRule(block.next++, WithNumber(kSendTrigger, i), SendReply(sends.fileLists[i])));
        }
    }
    block.lines.push_back(CommandRule(block.next++, kVersionTrigger, kVersionReply));
    if (AnswersXdccList(list.Settings)) {
        if (LineModeOf(mode) == LineMode::MultiLine) {
            AppendMultiLineChain(list, block);
        } else if (LineModeOf(mode) == LineMode::Packed) {
            AppendPackedChain(list, block);
        } else {
            block.lines.push_back(
                CommandRule(block.next++, kListTrigger, std::string(kListNotice) + OneLinePackList(list)));
        }
    }
    return block;
}

RuleBlock OfferEventBlock(const OfferList& list, const SendPlan& sends, int nextEvent) {
    const std::optional<std::string> replyStart = EventReplyStart(list.Settings);
    RuleBlock block{{}, nextEvent};
    // A number is used up even when the option character allows no reply, so that the numbering stays the same.
    for (int i = 1; i <= kPackCount; ++i) {
        if (!IsOffered(list.Packs[i])) {
            continue;
        }
        const int number = block.next++;
        if (replyStart) {
            block.lines.push_back(
                EventRule(number, WithNumber(kSendTrigger, i), *replyStart + SendReply(sends.fileLists[i])));
        }
    }
    if (AnswersXdccList(list.Settings)) {
        const int number = block.next++;
        if (replyStart) {
            block.lines.push_back(EventRule(number, kListTrigger, *replyStart + EventListReply(list)));
        }
    }
    return block;
}

RuleBlock NoOfferCommandBlock(int nextCommand) {
    RuleBlock block{{}, nextCommand};
    block.lines.push_back(CommandRule(block.next++, kVersionTrigger, kVersionReply));
    block.lines.push_back(CommandRule(block.next++, kListTrigger, kNoFilesReply));
    return block;
}

RuleBlock NoOfferEventBlock(const ListSettings& settings, int nextEvent) {
    const std::optional<std::string> replyStart = EventReplyStart(settings);
    RuleBlock block{{}, nextEvent};
    const int number = block.next++;
    if (replyStart) {
        block.lines.push_back(EventRule(number, kListTrigger, *replyStart + std::string(kNoFilesReply)));
    }
    return block;
}

} // namespace pkw
