#pragma once

#include "platform/Ascii.h"

#include <optional>
#include <string>
#include <string_view>

// The remote rules' lines in the client INI file and in the remote scripts, as Packwise writes them and as the
// client reads them: a key of a kind and a number, then level ":" trigger ":" commands for a command rule, or level
// ":ON TEXT:=" trigger ":?:" commands for an event rule, which answers a private text.
namespace pkw::rule_lines {

enum class Kind { Command, Event };

// What a key of each kind starts with; the client reads it in any case.
inline constexpr std::string_view kCommandKey = "cm";
inline constexpr std::string_view kEventKey = "ev";

// A line's kind, from the start of its key; nothing for any other line.
constexpr std::optional<Kind> KindOf(std::string_view line) {
    if (ascii::StartsWithNoCase(line, kCommandKey)) {
        return Kind::Command;
    }
    if (ascii::StartsWithNoCase(line, kEventKey)) {
        return Kind::Event;
    }
    return std::nullopt;
}

// The key ends at a line's first "=".
inline constexpr char kKeyEnd = '=';
// Between the commands of a rule, which the client runs in turn.
inline constexpr std::string_view kCommandSeparator = " | ";
// At the end of a rule's commands, before the trigger of the rule the client goes on with.
inline constexpr std::string_view kChainLink = " :> ";

// Appends the key of rule `number` of `kind` and the "=" after it: "cm3=".
void AppendKey(std::string& line, Kind kind, int number);

// A whole rule line of level 1 (every user).
std::string Rule(Kind kind, int number, std::string_view trigger, std::string_view commands);
inline std::string CommandRule(int number, std::string_view trigger, std::string_view commands) {
    return Rule(Kind::Command, number, trigger, commands);
}
inline std::string EventRule(int number, std::string_view trigger, std::string_view commands) {
    return Rule(Kind::Event, number, trigger, commands);
}

// A rule line read back: views into the line. A key that is not an event's is read as a command rule's.
struct RuleLine {
    std::string_view trigger;
    std::string_view commands;
};
std::optional<RuleLine> Read(std::string_view line);

} // namespace pkw::rule_lines
