#include "clientscript/CommandText.h"

#include "clientini/RuleLines.h"
#include "model/PackFigures.h"
#include "platform/Ascii.h"
#include "templates/Sample.h"

#include <optional>

namespace pkw {
namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The first span of command text in `text` at or after `from`, or nothing.
std::optional<TextSpan> NextCommandText(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text.substr(i).starts_with(rule_lines::kCommandSeparator)) {
            return TextSpan{i, rule_lines::kCommandSeparator.size()};
        }
        if ((text[i] == '$' && (IsLetter(next) || next == '$')) || (text[i] == '%' && IsLetter(next))) {
            return TextSpan{i, 2};
        }
    }
    return std::nullopt;
}

// The span with enough around it to find it again: the words it stands between, cut at most 8 characters before it
// and 12 after. Returns where the quote ends.
std::size_t Quote(std::string_view text, TextSpan span, std::vector<std::string>& parts) {
    std::size_t from = span.at >= 8 ? span.at - 8 : 0;
    if (from > 0) {
        const std::size_t blank = text.find(' ', from);
        from = blank < span.at ? blank + 1 : from;
    }
    std::size_t to = span.at + span.length;
    while (to < text.size() && to < span.at + span.length + 12 && text[to] != ' ') {
        ++to;
    }
    parts.emplace_back(ascii::TrimSpaces(text.substr(from, to - from)));
    return to;
}

void Look(std::vector<CommandText>& found, const std::string& where, std::string_view text) {
    CommandText finding{where, {}};
    std::size_t quotedTo = 0;
    for (const TextSpan& span : CommandTextSpans(text)) {
        if (finding.parts.empty() || span.at + span.length > quotedTo) {
            quotedTo = Quote(text, span, finding.parts);
        }
    }
    if (!finding.parts.empty()) {
        found.push_back(std::move(finding));
    }
}

} // namespace

std::vector<TextSpan> CommandTextSpans(std::string_view text) {
    std::vector<TextSpan> spans;
    for (std::optional<TextSpan> span = NextCommandText(text, 0); span;
         span = NextCommandText(text, span->at + span->length)) {
        spans.push_back(*span);
    }
    return spans;
}

std::vector<CommandText> FindCommandText(const OfferList& list) {
    std::vector<CommandText> found;
    // A comment is only played from the display file; an offered pack's description goes into the rules' notices.
    for (int p = 1; p <= kPackCount; ++p) {
        if (IsOffered(list.Packs[p])) {
            Look(found, "pack " + std::to_string(p), list.Packs[p].Description);
        }
    }
    Look(found, "the nickname", list.Settings.NickName);
    Look(found, "the Top Message template", ExpandSample(list.Settings.TopMessage, false));
    Look(found, "the Offer Summary Line template", ExpandSample(list.Settings.SummaryLine, false));
    Look(found, "the XDCC Pack Lines template", ExpandSample(list.Settings.PackLine, true));
    return found;
}

} // namespace pkw
