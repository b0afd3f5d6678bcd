/*
 * Runs the main window's commands (Save, Re-Setup, More Options, About, Exit and closing) and
 * compares the model, the files, the messages and the dialogs opened with what is expected. Tests
 * set the model up, open the window, queue answers and dialog reactions, and then trigger the
 * command. Some change the model directly after opening, so the window shows old contents until a
 * command redraws it; this tells a command that redraws from one that does not. The last tests
 * check the window itself: its size, the names and places of its controls, and the order in which
 * Tab reaches them.
 */
#include "editor/Startup.h"
#include "platform/Files.h"
#include "tests/ui/main/MainWindowFixture.h"
#include "ui/qt/Twips.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

class Commands : public MainWindowTest {
protected:
    // Needs the object name of an existing action of the opened window, since the result of
    // findChild is dereferenced.
    QAction& Action(const char* name) { return *window->findChild<QAction*>(QString::fromLatin1(name)); }
    // Changes the model behind the window's back, to see whether a command redraws.
    void ChangeBehindTheView() { model.List.Packs[1].Description = "changed behind the view"; }
    // True once pack 1's box shows the text set by ChangeBehindTheView. Boxes count from 0 and
    // packs from 1, so Box(0) belongs to pack 1.
    bool Redrawn() { return Box(0).text() == QStringLiteral("changed behind the view"); }
    // Brings the window up to date after a test has set the model directly.
    void RefreshView() { window->RefreshView(); }
};

TEST_F(Commands, ReSetupCancelledLeavesListsClientIniAndWindowAsTheyWere) {
    WriteFile(wine.ClientIni(), SampleClientIni());
    WriteFile(program.file("pkw1.ini"), ListFileWith("Tester", {"one"}));
    WriteFile(program.file("pkw2.ini"), ListFileWith("Tester", {"two"}));
    model.List.Packs[1].Description = "one";
    Open();
    model.CurrentList = 2;
    Click("Entries5");
    const Model before = model;
    // Taken just before the command, so that a file written, changed or deleted by it shows up in
    // the comparison.
    const auto programFiles = Snapshot(program.path());
    const auto clientFiles = Snapshot(wine.dir().path());

    // The user agrees to the deletion but then cancels the file picker. The lists must still be
    // there, so nothing may be deleted until the client's ini has been found.
    picker.answers = {ScriptedPicker::Cancel()};
    messages.answers = {MessageAnswer::Yes}; // delete the lists
    Action("MENUManualFind").trigger();
    EXPECT_EQ(picker.opened, 1);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].title, "Re-Setup");
    EXPECT_EQ(messages.shown[1].text, "Find The mIRC INI File...");
    EXPECT_EQ(Snapshot(program.path()), programFiles);
    EXPECT_EQ(Snapshot(wine.dir().path()), clientFiles);
    EXPECT_EQ(model.List, before.List);
    EXPECT_EQ(model.CurrentPack, 5);
    EXPECT_EQ(Box(0).text().toStdString(), "one");
}

TEST_F(Commands, ReSetupDeletesEveryListAndShowsTheDefaultListOne) {
    WriteFile(wine.ClientIni(), SampleClientIni());
    WriteFile(program.file("pkw1.ini"), ListFileWith("Tester", {"one"}));
    WriteFile(program.file("PKW7.INI"), ListFileWith("Tester", {"seven"}));
    model.List.Packs[1].Description = "one";
    model.List.Packs[1].Files[1] = {"/files/a", "10"};
    Open();
    // Set directly, without loading list 7; the click on pack 3 below redraws the window, which
    // moves the check mark there.
    model.CurrentList = 7;
    model.SelectedFile[3] = 5;
    Click("Entries3");
    ASSERT_TRUE(ListItem(7).isChecked());

    messages.answers = {MessageAnswer::Yes};
    Action("MENUAutoFind").trigger();
    ASSERT_FALSE(messages.shown.empty());
    // The question names just the list files that exist, here 1 and 7, under the names they have
    // on disk.
    EXPECT_EQ(messages.shown[0].text, "Re-Setup deletes these offer lists and starts again with an empty offer list "
                                      "1:\r" +
                                          program.file("pkw1.ini") + "\r" + program.file("PKW7.INI") +
                                          "\rGo on with Re-Setup?");
    // AutoFind gets to the client's ini without asking for it.
    EXPECT_EQ(picker.opened, 0);
    EXPECT_FALSE(FileExists(program.file("PKW7.INI")));
    // List 1 is not merely deleted: its file is written anew with the default contents.
    EXPECT_EQ(ReadFile(program.file("pkw1.ini")), JoinCrLf(DefaultListOneLines(wine.ClientIni())));
    EXPECT_EQ(model.List.Settings, DefaultSettings(wine.ClientIni(), "0"));
    for (const Pack& pack : model.List.Packs) {
        EXPECT_EQ(pack, Pack{});
    }
    EXPECT_EQ(model.CurrentList, 1);
    EXPECT_EQ(model.CurrentPack, 1);
    // The slot selection is reset too, from 5 back to 1, even for a pack that is not the current
    // one afterwards.
    EXPECT_EQ(model.SelectedFile[3], 1);
    EXPECT_TRUE(Entry(1).isChecked());
    EXPECT_TRUE(ListItem(1).isChecked());
    EXPECT_FALSE(ListItem(7).isChecked());
    EXPECT_EQ(Box(0).text().toStdString(), "");
}

TEST_F(Commands, SaveRefusedForTheDefaultNicknameDoesNotRedraw) {
    model.List.Settings.NickName = "Nonym";
    Open();
    ChangeBehindTheView();
    Click("Save");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Go to [More Options] to change your nickname");
    // The box still shows the old text, because a refused save ends before the redraw.
    EXPECT_FALSE(Redrawn());
    EXPECT_FALSE(FileExists(program.file("pkw1.ini")));
}

TEST_F(Commands, ACompletedSaveWritesTheListAndRedraws) {
    WriteFile(wine.ClientIni(), SampleClientIni());
    Open();
    // The current list's number decides which file Save writes, hence PKW3.INI below.
    model.CurrentList = 3;
    ChangeBehindTheView();
    Click("Save");
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().text, "Done Saving Offer List #3...");
    EXPECT_EQ(messages.shown.back().title, "Save");
    EXPECT_TRUE(Redrawn());
    // The file has the model's text. The box was never edited, so its old text must not be stored
    // over the model by Save.
    EXPECT_NE(ReadFile(program.file("PKW3.INI")).find("\"changed behind the view\""), std::string::npos);
    EXPECT_TRUE(FileExists(program.file("remote.add")));
}

TEST_F(Commands, ExitShowsTheCommandsWindowAndClosesTheMainWindow) {
    Open();
    // Leaves a cancelled pick remembered. Closing the window in that state skips the commands
    // window, but Exit has to show it all the same and clear the memory of the cancel.
    picker.answers = {ScriptedPicker::Cancel()};
    Click("PickFile");
    ASSERT_TRUE(remembering.LastPickCancelled());
    script.OnNextDialog([](QDialog& dialog) { dialog.accept(); });
    Click("Exit");
    EXPECT_EQ(script.DialogsOpened(), std::vector<std::string>{"Form5"});
    EXPECT_FALSE(remembering.LastPickCancelled());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Commands, ClosingTheWindowRightAfterACancelledPickShowsNoCommandsWindow) {
    Open();
    picker.answers = {ScriptedPicker::Cancel()};
    Click("PickFile");
    // No dialog reaction is queued, since the remembered cancel keeps the commands window from
    // opening.
    window->close();
    EXPECT_TRUE(script.DialogsOpened().empty());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Commands, ClosingTheWindowOtherwiseShowsTheCommandsWindow) {
    Open();
    // Without a cancelled pick before it, closing goes by way of the commands window, as Exit
    // does.
    script.OnNextDialog([](QDialog& dialog) { dialog.accept(); });
    window->close();
    EXPECT_EQ(script.DialogsOpened(), std::vector<std::string>{"Form5"});
}

// An unsaved edit, then Exit or the window's close command, and an answer to "Save changes to offer list #1?".
struct LeavingRow {
    const char* name;
    // True clicks the Exit button, false closes the window itself.
    bool byExit;
    MessageAnswer answer;
    // Only Cancel keeps the window open; Yes and No both let it close.
    bool closed;
    // Whether the list's file exists afterwards, which is so only after Yes.
    bool saved;
};
void PrintTo(const LeavingRow& row, std::ostream* out) {
    *out << row.name;
}

class Leaving : public Commands, public testing::WithParamInterface<LeavingRow> {};

TEST_P(Leaving, OffersToSaveUnsavedEditsFirst) {
    const LeavingRow& row = GetParam();
    // The client's ini lets the save complete. No list file is written here, so the mere existence
    // of PKW1.INI later tells that Save ran.
    WriteFile(wine.ClientIni(), SampleClientIni());
    Open();
    Click("EntryDesc1");
    QTest::keyClicks(&Box(1), QStringLiteral("typed"));
    messages.answers = {row.answer};
    // The commands window opens only if leaving goes ahead, so a reaction is queued for those rows
    // alone.
    if (row.closed) {
        script.OnNextDialog([](QDialog& dialog) { dialog.accept(); });
    }
    if (row.byExit) {
        Control<QPushButton>("Exit").click(); // as an accessibility action does: the box keeps the focus
    } else {
        window->close();
    }
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].text, "Save changes to offer list #1?");
    EXPECT_EQ(window->isVisible(), !row.closed);
    EXPECT_EQ(script.DialogsOpened(), row.closed ? std::vector<std::string>{"Form5"} : std::vector<std::string>{});
    EXPECT_EQ(FileExists(program.file("PKW1.INI")), row.saved);
    // The typed text enters the model before the question is asked, so it is there whatever the
    // answer, even after No.
    EXPECT_EQ(model.List.Packs[2].Description, "typed");
}

INSTANTIATE_TEST_SUITE_P(Answers, Leaving,
                         testing::Values(LeavingRow{"exit_yes", true, MessageAnswer::Yes, true, true},
                                         LeavingRow{"exit_no", true, MessageAnswer::No, true, false},
                                         LeavingRow{"exit_cancel", true, MessageAnswer::Cancel, false, false},
                                         LeavingRow{"close_yes", false, MessageAnswer::Yes, true, true},
                                         LeavingRow{"close_no", false, MessageAnswer::No, true, false},
                                         LeavingRow{"close_cancel", false, MessageAnswer::Cancel, false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Commands, ReSetupWarnsOfTheDeletionBeforeOfferingToSaveAndCancelStays) {
    WriteFile(wine.ClientIni(), SampleClientIni());
    WriteFile(program.file("pkw1.ini"), ListFileWith("Tester", {"one"}));
    Open();
    // An unsaved edit, so that Re-Setup has a reason to offer saving after its own warning.
    model.List.Packs[1].Description = "edited";
    const auto programFiles = Snapshot(program.path());
    const auto clientFiles = Snapshot(wine.dir().path());
    messages.answers = {MessageAnswer::No};
    Action("MENUAutoFind").trigger();
    ASSERT_EQ(messages.shown.size(), 1u) << "No to the deletion stops the Re-Setup before anything else";
    EXPECT_EQ(messages.shown[0].title, "Re-Setup");
    EXPECT_EQ(Snapshot(program.path()), programFiles);

    // Answers are used in order: Yes to the deletion, then Cancel to saving.
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Cancel};
    Action("MENUAutoFind").trigger();
    // The messages were not cleared, so this counts one from the first run and two from the
    // second, at indexes 1 and 2.
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[1].title, "Re-Setup");
    EXPECT_EQ(messages.shown[2].text, "Save changes to offer list #1?");
    EXPECT_EQ(Snapshot(program.path()), programFiles) << "Cancel to saving stops the Re-Setup";
    EXPECT_EQ(Snapshot(wine.dir().path()), clientFiles);
    EXPECT_EQ(model.List.Packs[1].Description, "edited");
}

TEST_F(Commands, AboutOpensTheAboutWindowAndChangesNothing) {
    model.List.Packs[1].Description = "one";
    Open();
    const OfferList before = model.List;
    script.OnNextDialog([](QDialog& dialog) { dialog.accept(); });
    Action("About").trigger();
    EXPECT_EQ(script.DialogsOpened(), std::vector<std::string>{"Form3"});
    EXPECT_EQ(model.List, before);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Commands, MoreOptionsOpensTheOptionsWindowAndRedrawsAfterIt) {
    Open();
    // The model changes while the options window is open, and that window is then rejected: the
    // redraw must follow even when the user cancels.
    script.OnNextDialog([this](QDialog& dialog) {
        ChangeBehindTheView();
        dialog.reject();
    });
    Click("MoreOptions");
    EXPECT_EQ(script.DialogsOpened(), std::vector<std::string>{"PkwOptions"});
    EXPECT_TRUE(Redrawn());
}

// A first run sets the client up and the window then opens on list 1: 22 empty packs, pack 1 selected, the check
// mark at list 1.
TEST_F(Commands, AfterAFirstRunTheWindowShowsTheDefaultListOne) {
    WriteFile(wine.ClientIni(), SampleClientIni());
    // Drops what the fixture put into the model, so that everything shown below comes from
    // RunStartup.
    model = Model{};
    ASSERT_EQ(RunStartup(model, env, messages, remembering), StartupOutcome::Ready);
    Open();
    EXPECT_TRUE(Entry(1).isChecked());
    EXPECT_TRUE(ListItem(1).isChecked());
    for (int i = 0; i < kPackCount; ++i) {
        // Qt's comparison treats a null and an empty string as equal, so this holds for any empty
        // box.
        EXPECT_EQ(Box(i).text(), QString());
    }
    EXPECT_EQ(TotalSize(), "0kb");
}

TEST_F(Commands, TheWindowHasItsCaptionAndFixedSize) {
    Open();
    EXPECT_EQ(window->objectName().toStdString(), "Form1");
    EXPECT_EQ(window->windowTitle().toStdString(), "Packwise for Windows");
    // Only the size is compared, not the position. A twip is 1/1440 inch, so at 96 pixels to the
    // inch 9495 by 6540 twips are 633 by 436 pixels.
    const QRect expected = qt::TwipsRect(60, 600, 9495, 6540);
    EXPECT_EQ(window->size(), expected.size());
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
}

TEST_F(Commands, EveryControlLiesInsideItsParent) {
    Open();
    // findChildren searches all levels, so controls inside a frame are checked against that frame
    // and not against the window.
    for (QWidget* control : window->centralWidget()->findChildren<QWidget*>()) {
        // geometry() is relative to the parent, so the parent's area is taken from 0,0 and not
        // from its own position.
        const QRect inParent(QPoint(0, 0), control->parentWidget()->size());
        EXPECT_TRUE(inParent.contains(control->geometry())) << control->objectName().toStdString() << " sticks out of "
                                                            << control->parentWidget()->objectName().toStdString();
    }
}

TEST_F(Commands, ControlsCarryTheirNamesAndTellWhatTheyAreFor) {
    Open();
    // An empty accessibleName means that only the control's existence is checked.
    struct Named {
        std::string name;
        std::string accessibleName;
    };
    std::vector<Named> controls = {{"CommentCheck", ""},
                                   {"TotalSize", ""},
                                   {"PickFile", ""},
                                   {"RemoveFile", ""},
                                   {"ClearAll", "Clear All Packs"},
                                   {"DeleteEntry", "Delete XDCC Pack"},
                                   {"InsertEntry", "Insert XDCC Pack"},
                                   {"SwitchEntries", "Swap Two XDCC Packs"},
                                   {"Save", ""},
                                   {"MoreOptions", ""},
                                   {"Exit", ""},
                                   {"FilesFrame", ""}};
    for (int n = 1; n <= kPackCount; ++n) {
        controls.push_back({"Entries" + std::to_string(n), "Pack " + std::to_string(n)});
        // Description boxes are numbered from 0: EntryDesc0 is pack 1's and EntryDesc21 pack 22's.
        controls.push_back({"EntryDesc" + std::to_string(n - 1), "Description of pack " + std::to_string(n)});
        // The slots' names mention the current pack, which is pack 1 after opening.
        controls.push_back({"FileEntries" + std::to_string(n), "File slot " + std::to_string(n) + " of pack 1"});
    }
    for (const Named& control : controls) {
        QWidget* widget = window->findChild<QWidget*>(QString::fromStdString(control.name));
        ASSERT_NE(widget, nullptr) << control.name;
        if (!control.accessibleName.empty()) {
            EXPECT_EQ(widget->accessibleName().toStdString(), control.accessibleName) << control.name;
        }
    }
    // Menu entries are actions, not widgets, so the lookup above would not find them.
    for (const char* name : {"PkwCheck1", "PkwCheck10", "MENUAutoFind", "MENUManualFind", "About"}) {
        EXPECT_NE(window->findChild<QAction*>(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(ListItem(10).text().toStdString(), "Offer List #10");
    EXPECT_TRUE(ListItem(10).isCheckable());
    EXPECT_EQ(Action("MENUAutoFind").text().toStdString(), "Re-Setup pkw (AutoFind mIRC INI File)");
    EXPECT_EQ(Action("MENUManualFind").text().toStdString(), "Re-Setup pkw (Specify mIRC INI File)");
    auto* setup = window->findChild<QMenu*>(QStringLiteral("setuptop"));
    ASSERT_NE(setup, nullptr);
    // The & marks the menu's access key and is taken out so that the test does not depend on its
    // place.
    EXPECT_EQ(setup->title().remove(QChar('&')).toStdString(), "Setup");
    EXPECT_EQ(Control<QPushButton>("Save").text().toStdString(), "Save Offer List");
    EXPECT_EQ(Control<QPushButton>("MoreOptions").text().toStdString(), "More Options");
    EXPECT_EQ(Control<QPushButton>("Exit").text().toStdString(), "Exit Packwise");
}

// The description boxes are one stop, at the current pack's box: Tab through all 22 would select every pack on the
// way, and Pick File could then only ever fill pack 22.
TEST_F(Commands, TabReachesEveryControlInReadingOrder) {
    Open();
    GiveFocus(Entry(1));
    // Entries1 stands at both ends because Tab wraps round after Exit: 14 names, reached by 13
    // presses.
    const std::vector<std::string> expected{
        "Entries1",    "EntryDesc0",  "FileEntries1",  "PickFile", "RemoveFile",  "CommentCheck", "ClearAll",
        "DeleteEntry", "InsertEntry", "SwitchEntries", "Save",     "MoreOptions", "Exit",         "Entries1"};
    std::vector<std::string> reached{QApplication::focusWidget()->objectName().toStdString()};
    // Each press adds one name, so the loop ends even if the focus gets stuck, and the comparison
    // then fails.
    while (reached.size() < expected.size()) {
        PressKey(*window, Qt::Key_Tab);
        reached.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ(reached, expected);
}

TEST_F(Commands, TabAndShiftTabStopAtTheCurrentPacksBoxAndKeepThePack) {
    Open();
    Click("Entries5");
    // Slot 3 is chosen in the model only; the redraw makes its button the one stop in the file
    // list.
    model.SelectedFile[5] = 3;
    RefreshView();
    GiveFocus(Entry(5));
    // Three steps forward and three back over the same stops. EntryDesc4 is the box of pack 5.
    const std::vector<std::pair<Qt::Key, std::string>> steps{
        {Qt::Key_Tab, "EntryDesc4"},       {Qt::Key_Tab, "FileEntries3"},   {Qt::Key_Tab, "PickFile"},
        {Qt::Key_Backtab, "FileEntries3"}, {Qt::Key_Backtab, "EntryDesc4"}, {Qt::Key_Backtab, "Entries5"}};
    for (const auto& [key, lands] : steps) {
        PressKey(*window, key);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), lands);
        // Checked after every step, since a box that gains the focus could otherwise make its own
        // pack current.
        EXPECT_EQ(model.CurrentPack, 5);
    }
}

} // namespace
} // namespace pkw::test
