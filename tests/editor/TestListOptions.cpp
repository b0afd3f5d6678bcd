#include "editor/ListOptions.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace pkw {

void PrintTo(const LineModeButtons& buttons, std::ostream* out) {
    *out << "mode " << StoredLineMode(buttons.chosen) << (buttons.enabled ? ", enabled" : ", disabled");
}

namespace {

enum class Act { Open, Reopen, Switch, Close };

struct Row {
    const char* name;
    const char* flagBefore;
    const char* modeBefore;
    Act act;
    bool answers;    // Switch: the switch's new state
    LineMode chosen; // Reopen: the choice pending; Close: the one chosen
    const char* flagAfter;
    const char* modeAfter;
    LineModeButtons shown; // Open, Reopen and Switch
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class ListOptionRules : public testing::TestWithParam<Row> {};

TEST_P(ListOptionRules, StoreAndShow) {
    const Row& row = GetParam();
    ListSettings settings;
    settings.XdccListFlag = row.flagBefore;
    settings.PackLinesMode = row.modeBefore;
    LineModeButtons shown = row.shown;
    switch (row.act) {
    case Act::Open:
        shown = OpenLineModes(settings);
        break;
    case Act::Reopen:
        shown = ReopenLineModes(settings, row.chosen);
        break;
    case Act::Switch:
        shown = SwitchXdccList(settings, row.answers);
        break;
    case Act::Close:
        CloseLineModes(settings, row.chosen);
        break;
    }
    EXPECT_EQ(settings.XdccListFlag, row.flagAfter);
    EXPECT_EQ(settings.PackLinesMode, row.modeAfter);
    EXPECT_EQ(shown, row.shown);
}

constexpr LineMode kOne = LineMode::OneLine;
constexpr LineMode kMulti = LineMode::MultiLine;
constexpr LineMode kPacked = LineMode::Packed;

INSTANTIATE_TEST_SUITE_P(
    Rows, ListOptionRules,
    testing::Values(
        // Opening shows the stored mode; only a list that answers XDCC LIST can choose, and one that does not goes
        // back to one line before OK. An unknown mode shows as one line and stays stored until the window closes.
        Row{"open_one_line", "1", "1", Act::Open, false, kOne, "1", "1", {kOne, true}},
        Row{"open_multi_line", "1", "2", Act::Open, false, kOne, "1", "2", {kMulti, true}},
        Row{"open_packed", "1", "3", Act::Open, false, kOne, "1", "3", {kPacked, true}},
        Row{"open_unknown_mode", "1", "7", Act::Open, false, kOne, "1", "7", {kOne, true}},
        Row{"open_empty_mode", "1", "", Act::Open, false, kOne, "1", "", {kOne, true}},
        Row{"open_off_multi_line", "0", "2", Act::Open, false, kOne, "0", "1", {kOne, false}},
        Row{"open_off_packed", "0", "3", Act::Open, false, kOne, "0", "1", {kOne, false}},
        Row{"open_unknown_switch_is_off", "7", "3", Act::Open, false, kOne, "7", "1", {kOne, false}},
        // Showing the settings again keeps the pending choice while the list answers.
        Row{"reopen_keeps_the_choice", "1", "1", Act::Reopen, false, kMulti, "1", "1", {kMulti, true}},
        Row{"reopen_keeps_an_unknown_mode", "1", "7", Act::Reopen, false, kPacked, "1", "7", {kPacked, true}},
        Row{"reopen_off", "0", "1", Act::Reopen, false, kMulti, "0", "1", {kOne, false}},
        // Every change of the switch is stored at once and returns the reply to one line.
        Row{"switch_on", "0", "1", Act::Switch, true, kOne, "1", "1", {kOne, true}},
        Row{"switch_off", "1", "2", Act::Switch, false, kOne, "0", "1", {kOne, false}},
        Row{"switch_on_from_packed", "1", "3", Act::Switch, true, kOne, "1", "1", {kOne, true}},
        Row{"switch_on_from_unknown", "7", "7", Act::Switch, true, kOne, "1", "1", {kOne, true}},
        // Closing stores the chosen mode, an unknown one giving way to it; without XDCC LIST the reply is one line.
        Row{"close_multi_line", "1", "1", Act::Close, false, kMulti, "1", "2", {}},
        Row{"close_packed", "1", "2", Act::Close, false, kPacked, "1", "3", {}},
        Row{"close_one_line_over_unknown", "1", "7", Act::Close, false, kOne, "1", "1", {}},
        Row{"close_off_keeps_one_line", "0", "1", Act::Close, false, kMulti, "0", "1", {}},
        Row{"close_unknown_switch_keeps_one_line", "7", "2", Act::Close, false, kPacked, "7", "1", {}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace pkw
