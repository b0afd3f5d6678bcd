#include "tests/ui/options/OptionsWindowFixture.h"

#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <vector>

namespace pkw::test {
namespace {

using OptionsSwitch = OptionsWindowTest;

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
    const char* name;
    const char* flagBefore;
    const char* modeBefore;
    std::vector<const char*> steps;
    const char* flagAfter;
    const char* modeAfter;
};
void PrintTo(const SequenceRow& row, std::ostream* out) {
    *out << row.name;
}

class SwitchSequence : public OptionsWindowTest, public testing::WithParamInterface<SequenceRow> {};

TEST_P(SwitchSequence, StoresTheFlagAtOnceAndTheModeOnlyByOk) {
    const SequenceRow& row = GetParam();
    Settings().XdccListFlag = row.flagBefore;
    Settings().PackLinesMode = row.modeBefore;
    Open([&](QDialog& dialog) {
        for (const char* step : row.steps) {
            if (std::string(step) == "close") {
                dialog.close();
            } else {
                ClickChild(dialog, step);
            }
        }
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(Settings().XdccListFlag, row.flagAfter);
    EXPECT_EQ(Settings().PackLinesMode, row.modeAfter);
}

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
                    SequenceRow{"multi_then_close_is_not_taken", "1", "1", {"XLMULTI", "close"}, "1", "1"},
                    SequenceRow{"one_line_ok", "1", "2", {"XLONE", "SetupOK"}, "1", "1"},
                    SequenceRow{"disabled_buttons_ignore_clicks", "0", "1", {"XLMULTI", "SetupOK"}, "0", "1"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(OptionsSwitch, EveryChangeOfTheCheckBoxReturnsToOneLine) {
    Settings().PackLinesMode = "2";
    Open([this](QDialog& dialog) {
        ClickChild(dialog, "XDCCLISTCheck");
        EXPECT_EQ(Settings().XdccListFlag, "0");
        EXPECT_EQ(Settings().PackLinesMode, "1");
        EXPECT_FALSE(Child<QRadioButton>(dialog, "XLMULTI").isEnabled());
        ClickChild(dialog, "XDCCLISTCheck");
        EXPECT_EQ(Settings().XdccListFlag, "1");
        EXPECT_TRUE(Child<QRadioButton>(dialog, "XLMULTI").isEnabled());
        EXPECT_TRUE(Child<QRadioButton>(dialog, "XLONE").isChecked());
        dialog.close();
    });
}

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
