/*
 * Sends Enter to the controls of the options window and checks the stored settings, the boxes, the
 * focus and the dialogs that open. Each test queues a script that plays the user, then runs the
 * window; the script ends by closing the window, and only then does the test go on to its last
 * checks. Checks inside the script see the model while the window is still open, and those after
 * it see what closing left behind.
 */
#include "model/Model.h"
#include "tests/ui/options/OptionsWindowFixture.h"

#include <QPushButton>
#include <gtest/gtest.h>

// The Enter key in the options window, run through the window's own exec(): only the real modal loop chooses the
// default button that Enter presses.
namespace pkw::test {
namespace {

// Shared start for the Enter tests: its constructor fills the model before any window opens, so
// the boxes show these templates from the first moment.
class EnterKey : public OptionsWindowTest {
protected:
    // The three texts differ from the built-in templates, so a Reset button pressed by mistake
    // would show up as a changed text. With the defaults in place, such a press would go
    // unnoticed.
    EnterKey() {
        Settings().TopMessage = "my top %N%";
        Settings().SummaryLine = "my summary %T%";
        Settings().PackLine = "my pack %P%";
    }

    // The action has to be queued first, because RunOptionsWindow stays in the modal loop until
    // the window closes; an action queued after it would come too late.
    void OpenInItsLoop(ModalScript::DialogAction action) {
        script.OnNextDialogInItsLoop(std::move(action));
        RunOptionsWindow(model, codePage, nullptr);
    }

    // Looks at the model and at the boxes separately, since a wrong key press could change one
    // without the other.
    void ExpectTemplatesAsTheUserLeftThem(QDialog& dialog) {
        EXPECT_EQ(Settings().TopMessage, "my top %N%");
        EXPECT_EQ(Settings().SummaryLine, "my summary %T%");
        EXPECT_EQ(Settings().PackLine, "my pack %P%");
        EXPECT_EQ(BoxText(dialog, "Text1"), "my top %N%");
        EXPECT_EQ(BoxText(dialog, "Text2"), "my summary %T%");
        EXPECT_EQ(BoxText(dialog, "Text3"), "my pack %P%");
    }
};

// The parameter is the object name of the control that has the focus when Enter is pressed.
class EnterOnAControl : public EnterKey, public testing::WithParamInterface<const char*> {};

TEST_P(EnterOnAControl, PressesNoButtonAndKeepsEveryTemplate) {
    OpenInItsLoop([this](QDialog& dialog) {
        // QDialog makes an auto-default button the default one when no other has been set, so both
        // properties must be off on each push button. One button left with autoDefault would be
        // enough for Enter in a text box to press it.
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString() << " is the default button";
            EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString() << " is an auto-default button";
        }
        GiveFocus(Child<QWidget>(dialog, GetParam()));
        // Key_Return is the main Enter key and Key_Enter the one on the number pad; Qt reports
        // them as different keys, so both are tried.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            PressKey(dialog, key);
            EXPECT_TRUE(dialog.isVisible()) << "Enter closed the window";
            EXPECT_EQ(dialog.focusWidget()->objectName(), GetParam());
            ExpectTemplatesAsTheUserLeftThem(dialog);
        }
        // The one dialog in the list is the options window itself; a count of 2 would mean that
        // Enter had pressed Help.
        EXPECT_TRUE(script.DialogsOpened().size() == 1u) << "Enter opened the variables window";
        ClickChild(dialog, "SetupOK");
    });
    // Checked again after OK, because closing the window stores the boxes too and could still
    // overwrite a template.
    EXPECT_EQ(Settings().TopMessage, "my top %N%");
    EXPECT_EQ(Settings().SummaryLine, "my summary %T%");
    EXPECT_EQ(Settings().PackLine, "my pack %P%");
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
}

// The object names also serve as test names, which GoogleTest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Controls, EnterOnAControl,
                         testing::Values("Text1", "Text2", "Text3", "XDCCLISTCheck", "XLONE", "XLMULTI"),
                         [](const auto& row) { return std::string(row.param); });

// A Reset button is a push button like any other: Enter presses it while it has the focus, and only its template
// goes back to the default.
TEST_F(EnterKey, OnAFocusedResetButtonResetsItsTemplateAlone) {
    // The pointer to member lets one loop reach three different settings.
    struct Row {
        const char* button;
        std::string ListSettings::*field;
        const char* defaultText;
    };
    const Row rows[] = {{"Reset1", &ListSettings::TopMessage, kDefaultTopMessage},
                        {"Reset2", &ListSettings::SummaryLine, kDefaultSummaryLine},
                        {"Reset3", &ListSettings::PackLine, kDefaultPackLine}};
    for (const Row& row : rows) {
        // A full copy, used both to build the expected result and to put the settings back at the
        // end of the round.
        const ListSettings before = Settings();
        OpenInItsLoop([&row](QDialog& dialog) {
            GiveFocus(Child<QWidget>(dialog, row.button));
            PressKey(dialog, Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible()) << "Enter closed the window";
            ClickChild(dialog, "SetupOK");
        });
        // The expected value is the old settings with a single field replaced, so the comparison
        // also fails if Enter changed any other compared setting. For Reset2 only SummaryLine may
        // differ.
        ListSettings expected = before;
        expected.*row.field = row.defaultText;
        EXPECT_EQ(Settings(), expected) << row.button;
        // Without this the template reset in one round would still hold its default in the next,
        // and a second unwanted reset of it could not be seen.
        Settings() = before;
    }
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
}

// One template box with the label that shows its sample, the setting it is stored in, the text to
// type and the sample expected for it.
struct BoxRow {
    const char* box;
    const char* sample;
    std::string ListSettings::*field;
    const char* typed;
    const char* shown;
};
// GoogleTest finds this by its name and prints the box name for a failing row instead of the raw
// bytes of the struct.
void PrintTo(const BoxRow& row, std::ostream* out) {
    *out << row.box;
}

class EnterInATemplateBox : public EnterKey, public testing::WithParamInterface<BoxRow> {};

// Enter has to act as leaving the box does, storing the text and refreshing the sample, but
// without moving the focus or closing the window.
TEST_P(EnterInATemplateBox, StoresTheBoxAndShowsItsSample) {
    const BoxRow& row = GetParam();
    OpenInItsLoop([&](QDialog& dialog) {
        TypeInto(dialog, row.box, row.typed);
        PressKey(dialog, Qt::Key_Return);
        // Read while the window is still open, so it is Enter that stored the text and not the
        // close that follows.
        EXPECT_EQ(Settings().*row.field, row.typed);
        EXPECT_EQ(Shown(dialog, row.sample), row.shown);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget()->objectName(), row.box);
        dialog.close();
    });
    EXPECT_EQ(Settings().*row.field, row.typed);
}

// The samples come from fixed example values: "#%P% %F%" turns into "#6 2" because the example
// pack has number 6 and holds 2 files.
INSTANTIATE_TEST_SUITE_P(Boxes, EnterInATemplateBox,
                         testing::Values(BoxRow{"Text1", "Label3", &ListSettings::TopMessage, "top %N%",
                                                "top SamplNick"},
                                         BoxRow{"Text2", "Label4", &ListSettings::SummaryLine, "%T% packs", "12 packs"},
                                         BoxRow{"Text3", "Label5", &ListSettings::PackLine, "#%P% %F%", "#6 2"}),
                         [](const auto& row) { return std::string(row.param.box); });

// The line mode starts as "1" and a click on XLMULTI alone does not store it, so finding "2"
// afterwards shows that Enter on OK went through the storing that closing does.
TEST_F(EnterKey, OnTheFocusedOkButtonClosesTheWindowAsOkDoes) {
    Settings().PackLinesMode = "1";
    OpenInItsLoop([](QDialog& dialog) {
        ClickChild(dialog, "XLMULTI");
        GiveFocus(Child<QWidget>(dialog, "SetupOK"));
        PressKey(dialog, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(Settings().PackLinesMode, "2");
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
}

TEST_F(EnterKey, OnTheFocusedHelpButtonOpensTheVariablesWindow) {
    OpenInItsLoop([this](QDialog& dialog) {
        // Queued before Enter is sent, because the key press opens a second modal window and
        // returns only after that window has closed. The inner script closes it with Enter as
        // well.
        script.OnNextDialogInItsLoop([](QDialog& help) { PressKey(help, Qt::Key_Return); });
        GiveFocus(Child<QWidget>(dialog, "Help"));
        PressKey(dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        ClickChild(dialog, "SetupOK");
    });
    // The names stand in the order of opening: the options window first, then the one opened from
    // it.
    EXPECT_EQ(script.DialogsOpened(), (std::vector<std::string>{"PkwOptions", "Form4"}));
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
}

} // namespace
} // namespace pkw::test
