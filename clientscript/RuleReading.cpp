/*
 * Splits a rule's command string into its notices and takes the chain link off a notice's text.
 * NoticesOf repeats NoticeOf on what follows each cut, and SplitChainLink then works on one
 * notice's text. The results are views into the caller's string, which must outlive them.
 */
#include "clientscript/RuleReading.h"

#include "clientini/RuleLines.h"
#include "platform/Ascii.h"

namespace pkw {
namespace {

using rule_lines::kChainLink;
using rule_lines::kCommandSeparator;

constexpr std::string_view kNotice = "/notice ";

// Where " | " starts another "/notice" command in `text`; npos when none does.
std::size_t NextNoticeCommand(std::string_view text) {
    std::size_t at = text.find(kCommandSeparator);
    // A separator before any other command is passed over and stays in the text: "a | b | /notice
    // x y" gives 5.
    while (at != std::string_view::npos && !ascii::WordAt(text, at + kCommandSeparator.size(), kNotice)) {
        at = text.find(kCommandSeparator, at + kCommandSeparator.size());
    }
    return at;
}

} // namespace

std::optional<RuleNotice> NoticeOf(std::string_view commands) {
    std::size_t at = 0;
    while (!ascii::WordAt(commands, at, kNotice)) {
        // Only the start of a command is tested, so "/notice " in the middle of one does not
        // count.
        at = commands.find(kCommandSeparator, at);
        if (at == std::string_view::npos) {
            return std::nullopt;
        }
        at += kCommandSeparator.size();
    }
    std::string_view notice = commands.substr(at + kNotice.size());
    const std::size_t targetEnd = notice.find(' ');
    if (targetEnd == std::string_view::npos) {
        return RuleNotice{notice, {}};
    }
    return RuleNotice{notice.substr(0, targetEnd), notice.substr(targetEnd + 1)};
}

std::vector<RuleNotice> NoticesOf(std::string_view commands) {
    std::vector<RuleNotice> notices;
    for (std::optional<RuleNotice> notice = NoticeOf(commands); notice;) {
        const std::size_t end = NextNoticeCommand(notice->text);
        // With no further notice, end is npos and substr keeps the whole rest.
        notices.push_back({notice->target, notice->text.substr(0, end)});
        notice = end == std::string_view::npos ? std::nullopt
                                               : NoticeOf(notice->text.substr(end + kCommandSeparator.size()));
    }
    return notices;
}

ChainedText SplitChainLink(std::string_view text, const std::function<bool(std::string_view)>& isRule) {
    const std::size_t link = text.rfind(kChainLink);
    // Only the last link is tried; when isRule rejects it, earlier ones stay text too.
    if (link == std::string_view::npos || !isRule(text.substr(link + kChainLink.size()))) {
        return {text, {}};
    }
    return {text.substr(0, link), text.substr(link + kChainLink.size())};
}

} // namespace pkw
