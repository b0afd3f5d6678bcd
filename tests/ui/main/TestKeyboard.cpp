/*
 * Sends key presses to the open main window and reads their effect from the model, the scripted
 * dialogs, the file picker and the recorded messages. The parameterised test focuses one button,
 * presses Return or keypad Enter and looks for the trace that button's command leaves. Whatever
 * the command will ask for, such as a picked file, is queued before the key is sent.
 */
#include "tests/ui/main/MainWindowFixture.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// The main window's keys as a desktop user expects them: Enter presses the push button that has the focus, as
// Space does, and Ctrl+S saves wherever the focus is.
namespace pkw::test {
namespace {

class Keyboard : public MainWindowTest {
protected:
    Keyboard() {
        model.List.Packs[1].Description = "first";
        model.List.Packs[2].Description = "second";
    }
};

struct EnterRow {
    const char* button;
    Qt::Key key;
};
// googletest picks this overload up by its name and prints a failing row with it instead of the
// struct's raw bytes.
void PrintTo(const EnterRow& row, std::ostream* out) {
    *out << row.button << (row.key == Qt::Key_Enter ? " (keypad Enter)" : "");
}

class EnterOnAButton : public Keyboard, public testing::WithParamInterface<EnterRow> {};

TEST_P(EnterOnAButton, PressesIt) {
    Open();
    GiveFocus(Control<QPushButton>(GetParam().button));
    const std::string button = GetParam().button;
    if (button == "MoreOptions") {
        script.OnNextDialog([](QDialog& dialog) { ClickChild(dialog, "SetupOK"); });
    } else if (button == "PickFile") {
        picker.answers = {MakeFile("a.zip", 2285)};
    }
    PressKey(*window, GetParam().key);
    if (button == "InsertEntry") {
        // Pack 1 is current after opening, so an insert there moves "first" from pack 1 to pack 2.
        EXPECT_EQ(model.List.Packs[2].Description, "first");
    } else if (button == "MoreOptions") {
        EXPECT_EQ(script.DialogsOpened(), std::vector<std::string>{"PkwOptions"});
    } else if (button == "PickFile") {
        EXPECT_EQ(picker.opened, 1);
        // 2285 / 1024 is about 2.2, shown as 2kb.
        EXPECT_EQ(SlotCaption(1), files.file("a.zip") + " - 2kb");
    } else if (button == "Save") {
        // Any message will do as proof that Save ran; whether it completed is left open.
        ASSERT_FALSE(messages.shown.empty()) << "Save did not run";
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, EnterOnAButton,
                         testing::Values(EnterRow{"InsertEntry", Qt::Key_Return},
                                         EnterRow{"InsertEntry", Qt::Key_Enter},
                                         EnterRow{"MoreOptions", Qt::Key_Return}, EnterRow{"PickFile", Qt::Key_Return},
                                         EnterRow{"Save", Qt::Key_Return}),
                         [](const auto& row) {
                             // The suffix keeps the two InsertEntry rows apart, as googletest
                             // needs a unique name for each row.
                             return std::string(row.param.button) + (row.param.key == Qt::Key_Enter ? "Keypad" : "");
                         });

TEST_F(Keyboard, EnterOnADisabledButtonDoesNothing) {
    model.List.Packs[1].CommentFlag = "1";
    Open();
    auto& remove = Control<QPushButton>("RemoveFile");
    remove.setEnabled(true); // focus first, as a person who tabbed there before the pack became a comment
    GiveFocus(remove);
    remove.setEnabled(false);
    PressKey(*window, Qt::Key_Return);
    EXPECT_EQ(model.List.Packs[1].CommentFlag, "1");
}

TEST_F(Keyboard, CtrlSSavesAndStoresTheDescriptionBeingTyped) {
    WriteFile(wine.ClientIni(), SampleClientIni());
    Open();
    TypeInto(*window, "EntryDesc0", QStringLiteral("typed"));
    // The key goes to the box being edited, so the shortcut must act there and take the typed text
    // before the list is written.
    QTest::keyClick(&Box(0), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(model.List.Packs[1].Description, "typed");
    ASSERT_FALSE(messages.shown.empty()) << "Ctrl+S did not save";
    EXPECT_EQ(messages.shown.back().text, "Done Saving Offer List #1...");
    EXPECT_NE(ReadFile(program.file("PKW1.INI")).find("\"typed\""), std::string::npos);
}

TEST_F(Keyboard, TheSaveButtonTellsItsShortcut) {
    Open();
    EXPECT_EQ(Control<QPushButton>("Save").toolTip(), "Save Offer List (Ctrl+S)");
}

} // namespace
} // namespace pkw::test
