#include "clientscript/Preview.h"

#include "clientini/RuleLines.h"
#include "clientscript/DisplayFiles.h"
#include "clientscript/NulCharacters.h"
#include "clientscript/RuleBlocks.h"
#include "clientscript/RuleReading.h"
#include "clientscript/ServerVerdicts.h"
#include "model/TextFlags.h"
#include "platform/Ascii.h"

#include <algorithm>
#include <map>
#include <set>

namespace pkw {
namespace {

constexpr std::string_view kListTrigger = "XDCC LIST";
constexpr std::string_view kVersionTrigger = "VERSION";

// The notices that the rule with `trigger` among `lines` sends: its own, in the order of its commands, then those of
// the rules its chain link names, in that order. A link back to a rule already followed ends the answer.
std::vector<PreviewLine> Answer(const std::vector<std::string>& lines, std::string_view trigger) {
    std::map<std::string_view, std::vector<RuleNotice>> notices; // trigger, its notices
    for (const std::string& line : lines) {
        const std::optional<rule_lines::RuleLine> rule = rule_lines::Read(line);
        if (!rule) {
            continue;
        }
        // The client answers from the first rule of a trigger.
        if (std::vector<RuleNotice> sent = NoticesOf(rule->commands); !sent.empty()) {
            notices.emplace(rule->trigger, std::move(sent));
        }
    }
    const auto isRule = [&notices](std::string_view name) { return notices.contains(name); };
    std::vector<PreviewLine> answer;
    std::set<std::string_view> followed;
    std::string_view next;
    for (std::string_view rule = trigger; !rule.empty() && followed.insert(rule).second; rule = next) {
        const auto found = notices.find(rule);
        if (found == notices.end()) {
            break;
        }
        next = {};
        for (const RuleNotice& notice : found->second) {
            // Only the rule's last notice ends with its chain link.
            const ChainedText chained =
                &notice == &found->second.back() ? SplitChainLink(notice.text, isRule) : ChainedText{notice.text, {}};
            PreviewLine line;
            line.text = chained.text;
            line.rule = rule;
            line.next = chained.next;
            line.commandText = CommandTextSpans(chained.text);
            answer.push_back(std::move(line));
            next = chained.next;
        }
    }
    return answer;
}

std::vector<PreviewLine> Played(const std::vector<std::string>& lines) {
    std::vector<PreviewLine> played;
    for (const std::string& text : lines) {
        played.push_back(PreviewLine{text, {}, {}, {}, {}});
    }
    return played;
}

bool SameTexts(const std::vector<PreviewLine>& a, const std::vector<PreviewLine>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const PreviewLine& x, const PreviewLine& y) { return x.text == y.text; });
}

std::size_t Measure(std::vector<PreviewLine>& lines, const std::string& sender, const Audience& audience,
                    Delivery delivery) {
    std::size_t cut = 0;
    for (PreviewLine& line : lines) {
        line.measure = MeasureRelay(sender, audience, delivery, line.text.size());
        cut += line.Cut() ? 1 : 0;
    }
    return cut;
}

// Whether the answer to XDCC LIST, as measured, arrives whole on every server kind (so does none).
bool ListAnswerWhole(const Preview& preview) {
    const auto listAnswer = std::find_if(preview.parts.begin(), preview.parts.end(), [](const PreviewPart& part) {
        return part.kind == PreviewPart::Kind::ListAnswer;
    });
    return listAnswer == preview.parts.end() || ArrivesWholeEverywhere(listAnswer->lines);
}

std::string Summary(const Preview& preview, const OfferList& list, const SendPlan& sends, bool listAnswerWhole) {
    std::string text = preview.cutCount == 0
                           ? "No line would be cut: each fits into the " + ascii::Decimal(kIrcLineBytes) +
                                 " bytes of a line as the server relays it."
                           : ascii::Decimal(static_cast<long long>(preview.cutCount)) + " of " +
                                 ascii::Decimal(static_cast<long long>(preview.lineCount)) +
                                 (preview.lineCount == 1 ? " line" : " lines") + " would be cut by the server.";
    if (listAnswerWhole) {
        return text;
    }
    const std::optional<std::string>& fits = preview.fittingMode;
    if (!fits) {
        return text + " No line mode would make the answer to XDCC LIST by CTCP arrive whole on every server kind.";
    }
    // The event rule, which answers a private message, sends the same notices in packed mode, the one-line list in
    // the other modes.
    const bool messageStaysOneLine = LineModeOf(*fits) == LineMode::MultiLine &&
                                     !Answer(OfferEventBlock(list, sends, 0).lines, kListTrigger).empty();
    return text + " " + ArrivesWholeInMode(*fits) +
           (messageStaysOneLine ? "; the answer by private message stays one line." : ".");
}

} // namespace

Preview PreviewOf(const OfferList& given, const SendPlan& sends, const Audience& audience) {
    using Kind = PreviewPart::Kind;
    // What the client is given, as Save writes it.
    std::optional<OfferList> copy;
    const OfferList& list = WithoutNulCharacters(given, copy);
    const RuleBlock commands = OfferCommandBlock(list, sends, 0);
    std::vector<PreviewLine> byCtcp = Answer(commands.lines, kListTrigger);
    std::vector<PreviewLine> byMessage = Answer(OfferEventBlock(list, sends, 0).lines, kListTrigger);

    Preview preview;
    if (SameTexts(byCtcp, byMessage)) {
        preview.parts.push_back({Kind::ListAnswer, "Answer to XDCC LIST", Delivery::Notice, std::move(byCtcp)});
    } else {
        preview.parts.push_back({Kind::ListAnswer, "Answer to XDCC LIST by CTCP", Delivery::Notice, std::move(byCtcp)});
        preview.parts.push_back({Kind::MessageListAnswer, "Answer to XDCC LIST by private message", Delivery::Notice,
                                 std::move(byMessage)});
    }
    preview.parts.push_back(
        {Kind::VersionAnswer, "Answer to VERSION", Delivery::Notice, Answer(commands.lines, kVersionTrigger)});
    preview.parts.push_back(
        {Kind::OfferDisplay, "/pkw plays offer.dis", Delivery::ChannelMessage, Played(OfferDisplayLines(list))});
    preview.parts.push_back({Kind::SummaryDisplay, "/pkfiles plays numofile.dis", Delivery::ChannelMessage,
                             Played(SummaryDisplayLines(list))});
    std::erase_if(preview.parts, [](const PreviewPart& part) { return part.lines.empty(); });

    for (PreviewPart& part : preview.parts) {
        preview.lineCount += part.lines.size();
        preview.cutCount += Measure(part.lines, list.Settings.NickName, audience, part.delivery);
    }
    const bool listAnswerWhole = ListAnswerWhole(preview);
    if (!listAnswerWhole) {
        // The answer in the list's own mode is the one measured above: only the other modes are left to try.
        preview.fittingMode = OtherModeThatFits(list, sends, audience);
    }
    preview.summary = Summary(preview, list, sends, listAnswerWhole);
    return preview;
}

std::vector<PreviewLine> ListAnswerInMode(const OfferList& list, const SendPlan& sends, const Audience& audience,
                                          std::string_view mode) {
    std::vector<PreviewLine> answer = Answer(OfferCommandBlockInMode(list, sends, 0, mode).lines, kListTrigger);
    Measure(answer, list.Settings.NickName, audience, Delivery::Notice);
    return answer;
}

} // namespace pkw
