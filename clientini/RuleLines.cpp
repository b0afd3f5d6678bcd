/*
 * Builds remote rule lines and splits them back into trigger and commands. Both directions share
 * the marks below, so changing one alters what is written and what is recognised together. Nothing
 * is escaped: a trigger must not contain its own end mark, or Read cuts it there.
 */
#include "clientini/RuleLines.h"

#include "platform/Ascii.h"

namespace pkw::rule_lines {
namespace {

constexpr std::string_view kLevel = "1";
constexpr char kLevelEnd = ':';
constexpr std::string_view kEventStart = "ON TEXT:=";
constexpr std::string_view kTriggerEnd = ":";
constexpr std::string_view kEventTriggerEnd = ":?:";

} // namespace

void AppendKey(std::string& line, Kind kind, int number) {
    line += kind == Kind::Command ? kCommandKey : kEventKey;
    ascii::AppendDecimal(line, number);
    line += kKeyEnd;
}

// Level ":" trigger ":" commands, or for an event rule level ":ON TEXT:=" trigger ":?:" commands.
std::string Rule(Kind kind, int number, std::string_view trigger, std::string_view commands) {
    const bool event = kind == Kind::Event;
    std::string line;
    AppendKey(line, kind, number);
    line += kLevel;
    line += kLevelEnd;
    line += event ? kEventStart : std::string_view();
    line += trigger;
    line += event ? kEventTriggerEnd : kTriggerEnd;
    line += commands;
    return line;
}

std::optional<RuleLine> Read(std::string_view line) {
    const std::size_t keyEnd = line.find(kKeyEnd);
    // Starting at the "=" skips any colon in the key; without a "=" the search starts at npos and
    // finds nothing either.
    const std::size_t levelEnd = line.find(kLevelEnd, keyEnd);
    if (keyEnd == std::string_view::npos || levelEnd == std::string_view::npos) {
        return std::nullopt;
    }
    // The level's own text is not checked, so rules of any level are read.
    const std::string_view rest = line.substr(levelEnd + 1);
    if (KindOf(line.substr(0, keyEnd)) == Kind::Event) {
        if (!ascii::StartsWithNoCase(rest, kEventStart)) {
            return std::nullopt;
        }
        const std::string_view event = rest.substr(kEventStart.size());
        const std::size_t end = event.find(kEventTriggerEnd);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        return RuleLine{event.substr(0, end), event.substr(end + kEventTriggerEnd.size())};
    }
    const std::size_t triggerEnd = rest.find(kTriggerEnd);
    if (triggerEnd == std::string_view::npos) {
        return std::nullopt;
    }
    // Only the first colon after the level ends the trigger: "cm3=1:hi:msg a:b" gives "hi" and
    // "msg a:b".
    return RuleLine{rest.substr(0, triggerEnd), rest.substr(triggerEnd + kTriggerEnd.size())};
}

} // namespace pkw::rule_lines
