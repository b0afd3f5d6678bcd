/*
 * Checks the third line mode, "3", beside "1" and "2": which option button a stored mode selects,
 * which mode OK stores for a picked button, and how the list switch takes the packed choice away.
 */
#include "tests/ui/options/OptionsWindowFixture.h"

#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

using OptionsPackedMode = OptionsWindowTest;

// Each stored line mode shows its own option button, and OK stores the one the user picks.
TEST_F(OptionsPackedMode, EachModeShowsItsButtonAndOkStoresThePickedOne) {
    // The mode in the model before opening, the button it must select, the button the user then
    // clicks, and the mode OK must leave.
    struct Row {
        const char* stored;
        const char* shown;
        const char* clicked;
        const char* after;
    };
    // Between them the rows go to and from "3". The last one shows that an unknown mode is
    // replaced on OK: "7" selects XLONE, and clicking that same button stores "1".
    const Row rows[] = {
        {"1", "XLONE", "XLPACKED", "3"}, {"3", "XLPACKED", "XLMULTI", "2"}, {"2", "XLMULTI", "XLPACKED", "3"},
        {"3", "XLPACKED", "XLONE", "1"}, {"7", "XLONE", "XLONE", "1"}, // any value but "2" and "3" is one line, as the
                                                                       // rules are written
    };
    for (const Row& row : rows) {
        Settings().PackLinesMode = row.stored;
        Open([&row](QDialog& dialog) {
            EXPECT_TRUE(Child<QRadioButton>(dialog, "XLPACKED").isEnabled());
            EXPECT_TRUE(Child<QRadioButton>(dialog, row.shown).isChecked()) << row.stored;
            ClickChild(dialog, row.clicked);
            ClickChild(dialog, "SetupOK");
        });
        EXPECT_EQ(Settings().PackLinesMode, row.after) << row.stored << " then " << row.clicked;
    }
}

// The list starts switched on, so the click turns it off. The packed button is disabled, the
// choice falls back to XLONE, and OK stores "1" in place of "3".
TEST_F(OptionsPackedMode, TheListSwitchDisablesPackedAndReturnsToOneLine) {
    Settings().PackLinesMode = "3";
    Open([](QDialog& dialog) {
        ClickChild(dialog, "XDCCLISTCheck");
        EXPECT_FALSE(Child<QRadioButton>(dialog, "XLPACKED").isEnabled());
        EXPECT_TRUE(Child<QRadioButton>(dialog, "XLONE").isChecked());
        ClickChild(dialog, "SetupOK");
    });
    EXPECT_EQ(Settings().PackLinesMode, "1");
}

} // namespace
} // namespace pkw::test
