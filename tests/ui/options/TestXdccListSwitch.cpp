/*
 * Exercises the check box that switches the list on and the line mode buttons that depend on it.
 * The switch is written to the model at once and each change of it puts the mode back to one line,
 * while a picked line mode waits in the window until it closes. The table tests replay sequences
 * of clicks and keys against those two rules, and the last ones check where Tab lands and that
 * Space works the switch.
 */
#include "tests/ui/options/OptionsWindowFixture.h"

#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <vector>

namespace pkw::test {
namespace {

using OptionsSwitch = OptionsWindowTest;

// With the list off, only one line is valid, so opening the window corrects a stored "2" to "1"
// straight away. The check inside the script proves it happens before closing.
TEST_F(OptionsSwitch, OpeningWithTheListOffForcesOneLineEvenWithoutOk) {
    Settings().XdccListFlag = "0";
    Settings().PackLinesMode = "2";
    Open([this](QDialog& dialog) {
        EXPECT_FALSE(Child<QCheckBox>(dialog, "XDCCLISTCheck").isChecked());
        EXPECT_FALSE(Child<QRadioButton>(dialog, "XLONE").isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(dialog, "XLMULTI").isEnabled());
        EXPECT_TRUE(Child<QRadioButton>(dialog, "XLONE").isChecked());
        EXPECT_EQ(Settings().PackLinesMode, "1");
        dialog.close();
    });
    EXPECT_EQ(Settings().XdccListFlag, "0");
    EXPECT_EQ(Settings().PackLinesMode, "1");
}

// Counterpart of the test above: with the list on, a stored "2" is left alone, and OK without any
// change stores it again.
TEST_F(OptionsSwitch, OpeningWithMultiLineShowsItSelected) {
    Settings().PackLinesMode = "2";
    Open([](QDialog& dialog) {
        EXPECT_TRUE(Child<QCheckBox>(dialog, "XDCCLISTCheck").isChecked());
        EXPECT_TRUE(Child<QRadioButton>(dialog, "XLMULTI").isEnabled());
        EXPECT_TRUE(Child<QRadioButton>(dialog, "XLMULTI").isChecked());
        ClickChild(dialog, "SetupOK");
    });
    EXPECT_EQ(Settings().PackLinesMode, "2");
}

// Steps are the names of the controls clicked in turn; "close" closes the window by its close command.
struct SequenceRow {
    // Names the row in the test list and in failure messages.
    const char* name;
    const char* flagBefore;
    const char* modeBefore;
    // Played in order; the last step has to close the window, either through SetupOK or through
    // "close".
    std::vector<const char*> steps;
    const char* flagAfter;
    const char* modeAfter;
};
// Used by GoogleTest to print a failing row by its name.
void PrintTo(const SequenceRow& row, std::ostream* out) {
    *out << row.name;
}

// Each row sets both settings, plays its steps and states both results, so no row depends on
// another.
class SwitchSequence : public OptionsWindowTest, public testing::WithParamInterface<SequenceRow> {};

TEST_P(SwitchSequence, StoresTheFlagAtOnceAndTheModeWhenTheWindowCloses) {
    const SequenceRow& row = GetParam();
    Settings().XdccListFlag = row.flagBefore;
    Settings().PackLinesMode = row.modeBefore;
    Open([&](QDialog& dialog) {
        for (const char* step : row.steps) {
            // Converted to a string so that the text is compared; two plain char pointers would
            // compare as addresses.
            if (std::string(step) == "close") {
                dialog.close();
            } else {
                ClickChild(dialog, step);
            }
        }
        // Fails for a row whose steps forget to close the window, since the checks below are about
        // the state after closing.
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(Settings().XdccListFlag, row.flagAfter);
    EXPECT_EQ(Settings().PackLinesMode, row.modeAfter);
}

// In check_multi_clear_check_ok the third click clears the switch and so drops the multi-line
// choice, and the fourth sets the switch again without bringing that choice back, which leaves "1"
// and "1". In multi_then_close_is_kept the window closes without OK and the mode still becomes
// "2". With the list off the buttons are disabled, so the click on XLMULTI in the last row does
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Rows, SwitchSequence,
    testing::Values(SequenceRow{"check_multi_ok", "0", "1", {"XDCCLISTCheck", "XLMULTI", "SetupOK"}, "1", "2"},
                    SequenceRow{"check_multi_clear_check_ok",
                                "0",
                                "1",
                                {"XDCCLISTCheck", "XLMULTI", "XDCCLISTCheck", "XDCCLISTCheck", "SetupOK"},
                                "1",
                                "1"},
                    SequenceRow{"clear_ok", "1", "2", {"XDCCLISTCheck", "SetupOK"}, "0", "1"},
                    SequenceRow{"clear_then_close", "1", "2", {"XDCCLISTCheck", "close"}, "0", "1"},
                    SequenceRow{"multi_then_close_is_kept", "1", "1", {"XLMULTI", "close"}, "1", "2"},
                    SequenceRow{"one_line_ok", "1", "2", {"XLONE", "SetupOK"}, "1", "1"},
                    SequenceRow{"disabled_buttons_ignore_clicks", "0", "1", {"XLMULTI", "SetupOK"}, "0", "1"}),
    [](const auto& row) { return std::string(row.param.name); });

// Both directions of the switch are covered: turning it off and turning it on again.
TEST_F(OptionsSwitch, EveryChangeOfTheCheckBoxReturnsToOneLine) {
    Settings().PackLinesMode = "2";
    Open([this](QDialog& dialog) {
        ClickChild(dialog, "XDCCLISTCheck");
        EXPECT_EQ(Settings().XdccListFlag, "0");
        // This reset is stored at once, unlike a mode picked by its button.
        EXPECT_EQ(Settings().PackLinesMode, "1");
        EXPECT_FALSE(Child<QRadioButton>(dialog, "XLMULTI").isEnabled());
        ClickChild(dialog, "XDCCLISTCheck");
        EXPECT_EQ(Settings().XdccListFlag, "1");
        EXPECT_TRUE(Child<QRadioButton>(dialog, "XLMULTI").isEnabled());
        // The buttons are usable again, but the earlier multi-line choice is not restored.
        EXPECT_TRUE(Child<QRadioButton>(dialog, "XLONE").isChecked());
        dialog.close();
    });
}

// What the user does between choosing a line mode and OK: none of it changes the choice. Steps are control names
// (clicked), "enter" (in the box with the focus), "tab", "backtab" and "space" (keys).
struct KeepRow {
    // Names the row in the test list and in failure messages.
    const char* name;
    const char* modeBefore;
    // OK is not listed, because the test clicks it after the last step of each row.
    std::vector<const char*> steps;
    const char* modeAfter;
};
// Used by GoogleTest to print a failing row by its name.
void PrintTo(const KeepRow& row, std::ostream* out) {
    *out << row.name;
}

class LineChoiceKept : public OptionsWindowTest, public testing::WithParamInterface<KeepRow> {};

// Guards against actions that refill the window or move the focus and, in doing so, pick another
// line mode than the one the user chose.
TEST_P(LineChoiceKept, UntilOk) {
    const KeepRow& row = GetParam();
    Settings().PackLinesMode = row.modeBefore;
    Open([&](QDialog& dialog) {
        // A string rather than a char pointer, so that the comparisons below look at the text.
        for (const std::string step : row.steps) {
            if (step == "enter" || step == "tab" || step == "backtab" || step == "space") {
                // Keys go to whichever control has the focus, so their effect depends on the steps
                // before them.
                PressKey(dialog, step == "enter"     ? Qt::Key_Return
                                 : step == "tab"     ? Qt::Key_Tab
                                 : step == "backtab" ? Qt::Key_Backtab
                                                     : Qt::Key_Space);
            } else if (step == "NickName") {
                // Only moves the focus, to give the following key a known starting point.
                GiveFocus(Child<QWidget>(dialog, "NickName"));
            } else {
                ClickChild(dialog, step.c_str());
            }
        }
        ClickChild(dialog, "SetupOK");
    });
    EXPECT_EQ(Settings().PackLinesMode, row.modeAfter);
}

// In tab_through_the_window two Tabs lead from the nickname over the check box to XLMULTI, and
// Space there selects what is already selected, so "2" is stored. Had Tab landed on XLONE, Space
// would have changed the mode to "1". The row with "backtab" does the same from the other side,
// where Space must meet XLONE.
INSTANTIATE_TEST_SUITE_P(
    Rows, LineChoiceKept,
    testing::Values(KeepRow{"enter_in_the_nickname", "1", {"XLMULTI", "NickName", "enter"}, "2"},
                    KeepRow{"enter_in_the_nickname_one_line", "2", {"XLONE", "NickName", "enter"}, "1"},
                    KeepRow{"reset", "1", {"XLMULTI", "Reset1", "Reset3"}, "2"},
                    KeepRow{"tab_through_the_window", "1", {"XLMULTI", "NickName", "tab", "tab", "space", "tab"}, "2"},
                    KeepRow{"backtab_from_the_first_template", "2", {"XLONE", "Text1", "backtab", "space"}, "1"}),
    [](const auto& row) { return std::string(row.param.name); });

// The stored mode, the control to start from, the key to press twice and the button it must reach
// first.
struct TabRow {
    const char* name;
    const char* mode;
    const char* from;
    Qt::Key key;
    const char* lands;
};
// Used by GoogleTest to print a failing row by its name.
void PrintTo(const TabRow& row, std::ostream* out) {
    *out << row.name;
}

class TabIntoTheLineModes : public OptionsWindowTest, public testing::WithParamInterface<TabRow> {};

// Whichever direction the focus comes from, it must enter the group at the selected button, not at
// the first or the nearest one.
TEST_P(TabIntoTheLineModes, LandsOnTheChosenOne) {
    const TabRow& row = GetParam();
    Settings().PackLinesMode = row.mode;
    Open([&](QDialog& dialog) {
        GiveFocus(Child<QWidget>(dialog, row.from));
        PressKey(dialog, row.key);
        EXPECT_EQ(dialog.focusWidget()->objectName(), row.lands);
        // The second press must leave the group: forward to Text1, backward to XDCCLISTCheck.
        // Stopping at another line mode would mean the buttons are separate stops.
        PressKey(dialog, row.key);
        EXPECT_EQ(dialog.focusWidget()->objectName(), row.key == Qt::Key_Tab ? "Text1" : "XDCCLISTCheck")
            << "the pair is one stop";
        ClickChild(dialog, "SetupOK");
    });
}

// Each mode is tried in both directions. With "2", Tab from the check box must pass over XLONE and
// land on XLMULTI.
INSTANTIATE_TEST_SUITE_P(Rows, TabIntoTheLineModes,
                         testing::Values(TabRow{"tab_one_line", "1", "XDCCLISTCheck", Qt::Key_Tab, "XLONE"},
                                         TabRow{"tab_multi_line", "2", "XDCCLISTCheck", Qt::Key_Tab, "XLMULTI"},
                                         TabRow{"backtab_one_line", "1", "Text1", Qt::Key_Backtab, "XLONE"},
                                         TabRow{"backtab_multi_line", "2", "Text1", Qt::Key_Backtab, "XLMULTI"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The switch starts on, so one press of Space stores "0", and it does so before OK, as a click
// would.
TEST_F(OptionsSwitch, SpaceKeyOnTheCheckBoxSwitchesToo) {
    Open([this](QDialog& dialog) {
        GiveFocus(Child<QCheckBox>(dialog, "XDCCLISTCheck"));
        PressKey(dialog, Qt::Key_Space);
        EXPECT_EQ(Settings().XdccListFlag, "0");
        ClickChild(dialog, "SetupOK");
    });
}

} // namespace
} // namespace pkw::test
