#include "tests/ui/options/OptionsWindowFixture.h"

#include <QRadioButton>
#include <gtest/gtest.h>
#include <string>

// However the options window is closed, through its own exec(): every control the user changed is kept alike.
namespace pkw::test {
namespace {

class Closing : public OptionsWindowTest, public testing::WithParamInterface<const char*> {};

TEST_P(Closing, KeepsEveryChangeAlike) {
    Settings().XdccListFlag = "1";
    Settings().PackLinesMode = "1";
    const std::string way = GetParam();
    script.OnNextDialogInItsLoop([&way](QDialog& dialog) {
        TypeAndLeave(dialog, "NickName", "Changed");
        TypeAndLeave(dialog, "Text2", "%T% packs here");
        ClickChild(dialog, "XLMULTI");
        TypeInto(dialog, "Text1", "top being typed"); // still in the box as the window closes
        if (way == "OK") {
            ClickChild(dialog, "SetupOK");
        } else if (way == "Escape") {
            PressKey(dialog, Qt::Key_Escape);
        } else {
            dialog.close(); // the title bar's close button
        }
        EXPECT_FALSE(dialog.isVisible());
    });
    RunOptionsWindow(model, codePage, nullptr);
    EXPECT_EQ(Settings().NickName, "Changed");
    EXPECT_EQ(Settings().SummaryLine, "%T% packs here");
    EXPECT_EQ(Settings().TopMessage, "top being typed");
    EXPECT_EQ(Settings().PackLinesMode, "2");
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, Closing, testing::Values("OK", "Escape", "CloseButton"),
                         [](const auto& row) { return std::string(row.param); });

} // namespace
} // namespace pkw::test
