/*
 * Checks rule lines of a client INI file in both directions: built from a kind, number, trigger
 * and commands, and taken apart again. A command rule reads "cmN=level:trigger:commands"; an event
 * rule puts ON TEXT before the trigger, marks the trigger with "=" and has a "?" field after it.
 * The tables pass the line along with the checks, so a failure names its row.
 */
#include "clientini/RuleLines.h"

#include <gtest/gtest.h>

namespace pkw::rule_lines {
namespace {

// The parts given to the writer and the exact line expected from them. Empty commands still leave
// the colon that ends the field before them.
struct Written {
    Kind kind;
    int number;
    const char* trigger;
    const char* commands;
    const char* line;
};

// What the writer writes, the reader reads back to the same trigger and commands.
TEST(RuleLines, WritesEachKindInItsFormAndReadsItBack) {
    // The commands hold colons, bars and a trailing blank, so reading must stop splitting after
    // the trigger and must not trim.
    const std::vector<Written> cases = {
        {Kind::Command, 0, "XDCC SEND #3", "/dcc send *1:$nick Z:\\G\\DEMO.ZIP ",
         "cm0=1:XDCC SEND #3:/dcc send *1:$nick Z:\\G\\DEMO.ZIP "},
        {Kind::Command, 7, "XDCC LIST1", "/NOTICE *1:$nick #1 a :> XDCC LIST2",
         "cm7=1:XDCC LIST1:/NOTICE *1:$nick #1 a :> XDCC LIST2"},
        {Kind::Event, 12, "XDCC LIST", "/closemsg $1 | /notice *1:$nick x",
         "ev12=1:ON TEXT:=XDCC LIST:?:/closemsg $1 | /notice *1:$nick x"},
        {Kind::Event, 0, "XDCC SEND #1", "", "ev0=1:ON TEXT:=XDCC SEND #1:?:"},
    };
    for (const Written& c : cases) {
        const std::string line = Rule(c.kind, c.number, c.trigger, c.commands);
        EXPECT_EQ(line, c.line);
        const std::optional<RuleLine> read = Read(line);
        // Fatal on purpose, because the checks below dereference the result.
        ASSERT_TRUE(read.has_value()) << c.line;
        EXPECT_EQ(read->trigger, c.trigger) << c.line;
        EXPECT_EQ(read->commands, c.commands) << c.line;
        EXPECT_EQ(KindOf(line), c.kind) << c.line;
    }
}

struct Reading {
    const char* line;
    std::optional<std::pair<std::string_view, std::string_view>> rule; // trigger, commands
};

// The client's own rules: keys and words in any case, any level, a ":" in the commands.
TEST(RuleLines, ReadsRulesAsTheClientDoes) {
    using Rule = std::pair<std::string_view, std::string_view>;
    // The rows without a result lack a field: "cm0=1:PING" has no colon after the trigger, and the
    // last row has no "?". The "n0" row reads as a rule although KindOf gives such a key no kind.
    const std::vector<Reading> cases = {
        {"EV3=5:on text:=hello:?:/msg $nick hi", Rule{"hello", "/msg $nick hi"}},
        {"Cm7=100:PING:/notice $nick pong: here", Rule{"PING", "/notice $nick pong: here"}},
        {"n0=1:XDCC LIST:/notice *1:$nick x", Rule{"XDCC LIST", "/notice *1:$nick x"}},
        {"cm0", std::nullopt},
        {"cm0=1", std::nullopt},
        {"cm0=1:PING", std::nullopt},
        {"ev0=1:XDCC LIST:/notice x", std::nullopt},
        {"ev0=1:ON TEXT:=XDCC LIST:/notice x", std::nullopt},
    };
    for (const Reading& c : cases) {
        const std::optional<RuleLine> read = Read(c.line);
        ASSERT_EQ(read.has_value(), c.rule.has_value()) << c.line;
        if (read) {
            EXPECT_EQ(read->trigger, c.rule->first) << c.line;
            EXPECT_EQ(read->commands, c.rule->second) << c.line;
        }
    }
}

// The first two characters decide: "CM" counts without a number or "=", while "c" is too short.
TEST(RuleLines, TellsTheKindByTheStartOfTheKeyInAnyCase) {
    const std::vector<std::pair<const char*, std::optional<Kind>>> cases = {
        {"cm0=1:PING:/notice $nick pong", Kind::Command},
        {"CM", Kind::Command},
        {"eV1=", Kind::Event},
        {"c", std::nullopt},
        {"", std::nullopt},
        {"n0=1:PING:/notice $nick pong", std::nullopt},
        {"[commands]", std::nullopt},
    };
    for (const auto& [line, kind] : cases) {
        EXPECT_EQ(KindOf(line), kind) << line;
    }
}

// Starting from "x" shows that the key is added to the text and does not replace it.
TEST(RuleLines, AppendsTheKeyAfterWhatIsThere) {
    std::string line = "x";
    AppendKey(line, Kind::Event, 40);
    EXPECT_EQ(line, "xev40=");
}

} // namespace
} // namespace pkw::rule_lines
