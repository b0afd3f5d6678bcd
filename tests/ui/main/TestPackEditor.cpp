/*
 * Drives the main window's pack editor through its own widgets and compares what they show with
 * what the shared model holds. Tests usually fill the model, call Open to show it, then click or
 * type and look at both sides. Packs and file slots count from 1 but description boxes from 0, so
 * Box(0) belongs to pack 1. Much here depends on order: typed text goes into the model when its
 * box is left, and only then may the click that left it select another pack. Answers for the file
 * picker and the message boxes are queued before the click that needs them.
 */
#include "editor/PackOperations.h"
#include "tests/ui/main/MainWindowFixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

class PackEditor : public MainWindowTest {
protected:
    // Takes the pack number, not the box index: Describe(22, ...) is what Box(21) shows. It writes
    // to the model and does not touch the window, so the tests call it before Open.
    void Describe(int n, const std::string& description) { model.List.Packs[n].Description = description; }
};

TEST_F(PackEditor, ShowsTheModel) {
    Describe(1, "First");
    Describe(22, "Last");
    // In the text of a Qt button a single & marks a shortcut letter, so this name checks that the
    // caption still reads with its & in place.
    model.List.Packs[1].Files[2] = {"/files/a&b.zip", "26399"};
    model.List.Packs[1].SizeBytes = "26399";
    model.List.Packs[9].SizeBytes = "1000";
    Open();

    EXPECT_EQ(Box(0).text().toStdString(), "First");
    EXPECT_EQ(Box(21).text().toStdString(), "Last");
    EXPECT_TRUE(Entry(1).isChecked());
    EXPECT_TRUE(Slot(1).isChecked());
    EXPECT_EQ(SlotCaption(1), "");
    EXPECT_EQ(SlotCaption(2), "/files/a&b.zip - 26kb");
    // Adds the sizes of packs 1 and 9: 26399 + 1000 = 27399 bytes, shown as 27kb. Pack 1 alone
    // would give 26kb.
    EXPECT_EQ(TotalSize(), "27kb") << "the whole offer, not the current pack";
    EXPECT_EQ(Control<QGroupBox>("FilesFrame").title().toStdString(), "XDCC Pack #1's Files");
    EXPECT_FALSE(Control<QCheckBox>("CommentCheck").isChecked());
    EXPECT_TRUE(ListItem(1).isChecked());
    EXPECT_FALSE(ListItem(2).isChecked());
}

TEST_F(PackEditor, SelectingAPackShowsItsFilesAndSlot) {
    model.List.Packs[4].Files[3] = {"/files/x", "2000"};
    model.List.Packs[4].CommentFlag = "1";
    Open();
    // The selected slot is kept for each pack number. Selecting pack 4 must read this entry and
    // check slot 3, not carry over slot 1 from pack 1.
    model.SelectedFile[4] = 3;
    Click("Entries4");
    EXPECT_EQ(model.CurrentPack, 4);
    EXPECT_EQ(Control<QGroupBox>("FilesFrame").title().toStdString(), "XDCC Pack #4's Files");
    EXPECT_TRUE(Slot(3).isChecked());
    EXPECT_EQ(SlotCaption(3), "/files/x - 2kb");
    EXPECT_TRUE(Control<QCheckBox>("CommentCheck").isChecked());
    EXPECT_EQ(Slot(3).accessibleName().toStdString(), "File slot 3 of pack 4");

    // Choosing a slot changes the entry of the current pack, here 4, and leaves the one of pack 1
    // at 1.
    Click("FileEntries7");
    EXPECT_EQ(model.SelectedFile[4], 7);
    EXPECT_EQ(model.SelectedFile[1], 1);
}

TEST_F(PackEditor, ClickingIntoADescriptionBoxSelectsItsPack) {
    Open();
    Click("EntryDesc11");
    EXPECT_EQ(model.CurrentPack, 12);
    EXPECT_TRUE(Entry(12).isChecked());
}

TEST_F(PackEditor, TextTypedAfterAClickIsStoredWhenAnotherControlIsClicked) {
    Open();
    Click("EntryDesc3");
    QTest::keyClicks(&Box(3), QStringLiteral("My \"new\" pack"));
    EXPECT_EQ(model.List.Packs[4].Description, "") << "not stored while the box has the focus";
    // The mouse press first takes the focus from Box(3), which stores the text in pack 4, and then
    // selects pack 6. In the other order the redraw for pack 6 would put the old empty description
    // back into the box. Storing also turns double quotes into apostrophes, so the box has to be
    // redrawn to show what the model now holds.
    Click("Entries6");
    EXPECT_EQ(model.List.Packs[4].Description, "My 'new' pack");
    EXPECT_EQ(Box(3).text().toStdString(), "My 'new' pack") << "redrawn from the model";
    EXPECT_EQ(model.CurrentPack, 6) << "the click is handled after the text is stored";
}

TEST_F(PackEditor, TextTypedIntoABoxReachedByKeyboardIsStoredInItsPack) {
    Describe(1, "one");
    Describe(2, "two");
    Open();
    GiveFocus(Entry(1));
    // The arrow key moves the choice from pack 1 to pack 2 without a click. Tab then has to lead
    // to the box of the chosen pack, Box(1), and from there to the selected file slot.
    PressKey(*window, Qt::Key_Down);
    ASSERT_EQ(model.CurrentPack, 2);
    PressKey(*window, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &Box(1));
    // Tabbing into a line edit selects its whole text. Without End the typing would replace "two"
    // instead of adding to it.
    QTest::keyClick(&Box(1), Qt::Key_End);
    QTest::keyClicks(&Box(1), QStringLiteral(" typed"));
    PressKey(*window, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &Slot(1));
    EXPECT_EQ(model.List.Packs[2].Description, "two typed");
    EXPECT_EQ(model.List.Packs[1].Description, "one");
    EXPECT_EQ(Box(1).text().toStdString(), "two typed");
}

// The box already has the focus, so a second click brings no focus loss that would store the text.
// The click itself must store it before the pack is selected and the box is redrawn from the
// model, or "kept" would come back.
TEST_F(PackEditor, ClickingAgainIntoTheBoxBeingEditedStoresTheTypedTextFirst) {
    Describe(4, "kept");
    Open();
    Click("EntryDesc3");
    QTest::keyClick(&Box(3), Qt::Key_End);
    QTest::keyClicks(&Box(3), QStringLiteral(" and typed"));
    Click("EntryDesc3");
    EXPECT_EQ(Box(3).text().toStdString(), "kept and typed");
    EXPECT_EQ(model.List.Packs[4].Description, "kept and typed");
    EXPECT_EQ(model.CurrentPack, 4);
}

// One way for the focus to reach a description box. The name becomes the last part of the test's
// name, where GoogleTest accepts no spaces.
struct FocusArrivalCase {
    const char* name;
    Qt::FocusReason reason;
};

class FocusArrival : public PackEditor, public ::testing::WithParamInterface<FocusArrivalCase> {};

// However the focus arrives, the box's pack must become the current one, so that the files and
// slots shown belong to the description being edited.
TEST_P(FocusArrival, SelectsTheBoxsPackAndWhatIsTypedThereIsStoredInIt) {
    Describe(8, "eight");
    model.List.Packs[8].Files[1] = {"/files/eight", "8000"};
    Open();
    Box(7).setFocus(GetParam().reason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Box(7).hasFocus());
    EXPECT_EQ(model.CurrentPack, 8);
    EXPECT_TRUE(Entry(8).isChecked());
    EXPECT_EQ(Control<QGroupBox>("FilesFrame").title().toStdString(), "XDCC Pack #8's Files");
    EXPECT_EQ(SlotCaption(1), "/files/eight - 8kb");

    QTest::keyClick(&Box(7), Qt::Key_End);
    QTest::keyClicks(&Box(7), QStringLiteral(" typed"));
    // Leaves the box by selecting pack 2. The text must go to pack 8, whose box was left, and not
    // to the pack that becomes current.
    Click("Entries2");
    EXPECT_EQ(model.List.Packs[8].Description, "eight typed");
    EXPECT_EQ(model.List.Packs[2].Description, "");
}

INSTANTIATE_TEST_SUITE_P(Reasons, FocusArrival,
                         ::testing::Values(FocusArrivalCase{"Click", Qt::MouseFocusReason},
                                           FocusArrivalCase{"Tab", Qt::TabFocusReason},
                                           FocusArrivalCase{"BackTab", Qt::BacktabFocusReason},
                                           FocusArrivalCase{"Shortcut", Qt::ShortcutFocusReason},
                                           FocusArrivalCase{"MenuClosed", Qt::PopupFocusReason},
                                           FocusArrivalCase{"WindowActivated", Qt::ActiveWindowFocusReason},
                                           FocusArrivalCase{"Other", Qt::OtherFocusReason}),
                         [](const auto& row) { return std::string(row.param.name); });

// The pack to store into follows from the box, not from the current pack. Box(4) belongs to pack
// 5, and the reset makes pack 1 current without moving the focus, so storing by current pack would
// write "five typed" over pack 1.
TEST_F(PackEditor, TextTypedIsStoredInTheBoxsOwnPackWhenAnotherPackBecameCurrentMeanwhile) {
    Describe(5, "five");
    Open();
    Click("EntryDesc4");
    window->ResetToListOne(); // as Re-Setup from the menu does, the focus staying in the box
    ASSERT_EQ(model.CurrentPack, 1);
    ASSERT_TRUE(Box(4).hasFocus());
    QTest::keyClick(&Box(4), Qt::Key_End);
    QTest::keyClicks(&Box(4), QStringLiteral(" typed"));
    PressKey(*window, Qt::Key_Tab);
    EXPECT_EQ(model.List.Packs[5].Description, "five typed");
    EXPECT_EQ(model.List.Packs[1].Description, "");
}

// A reason for losing the focus, and whether the typed text must be in the model right afterwards.
struct FocusLossCase {
    const char* name;
    Qt::FocusReason reason;
    bool stored;
};

class FocusLoss : public PackEditor, public ::testing::WithParamInterface<FocusLossCase> {};

TEST_P(FocusLoss, StoresTheTextOnlyWhenTheUserMovesToAnotherControl) {
    Open();
    Click("EntryDesc0");
    QTest::keyClicks(&Box(0), QStringLiteral("typed"));
    // The event is sent straight to the box, so each reason can be tried without opening a menu or
    // another window. sendEvent returns after the box has handled it, so the model can be checked
    // at once.
    QFocusEvent focusOut(QEvent::FocusOut, GetParam().reason);
    QApplication::sendEvent(&Box(0), &focusOut);
    EXPECT_EQ(model.List.Packs[1].Description, GetParam().stored ? "typed" : "");
    EXPECT_EQ(Box(0).text().toStdString(), "typed") << "a menu or message box leaves the typed text in the box";
}

// The first four reasons mean a move to another control and store the text. The last three are
// interruptions after which the user may come back to the box, so the model stays as it was and
// the typing can go on.
INSTANTIATE_TEST_SUITE_P(Reasons, FocusLoss,
                         ::testing::Values(FocusLossCase{"Click", Qt::MouseFocusReason, true},
                                           FocusLossCase{"Tab", Qt::TabFocusReason, true},
                                           FocusLossCase{"BackTab", Qt::BacktabFocusReason, true},
                                           FocusLossCase{"Shortcut", Qt::ShortcutFocusReason, true},
                                           FocusLossCase{"MenuOpens", Qt::PopupFocusReason, false},
                                           FocusLossCase{"MenuBar", Qt::MenuBarFocusReason, false},
                                           FocusLossCase{"OtherWindow", Qt::ActiveWindowFocusReason, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// A file size in bytes with the two texts it must give. shownSize holds the separator too, as it
// is appended to the path to form the slot's caption.
struct PickCase {
    const char* name;
    std::size_t size;
    const char* shownSize;
    const char* total;
};

class PickShown : public PackEditor, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickShown, ThePickedFileShowsInItsSlotWithItsSizeInKilobytes) {
    Open();
    const std::string path = MakeFile("track.mid", GetParam().size);
    picker.answers = {path};
    Click("PickFile");
    EXPECT_EQ(SlotCaption(1), path + GetParam().shownSize);
    // The model keeps the exact bytes and only the display is cut to whole thousands: 2285 gives
    // 2kb and 999 gives 0kb, so nothing is rounded up.
    EXPECT_EQ(model.List.Packs[1].SizeBytes, std::to_string(GetParam().size));
    EXPECT_EQ(TotalSize(), GetParam().total);

    Click("RemoveFile");
    EXPECT_EQ(SlotCaption(1), "");
    EXPECT_EQ(model.List.Packs[1].SizeBytes, "0");
    EXPECT_EQ(TotalSize(), "0kb");
}

INSTANTIATE_TEST_SUITE_P(Sizes, PickShown,
                         ::testing::Values(PickCase{"Bytes2285", 2285, " - 2kb", "2kb"},
                                           PickCase{"Bytes999", 999, " - 0kb", "0kb"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PackEditor, PickingIntoACommentPackOpensNoPickerAndRemovingDoesNothing) {
    model.List.Packs[1].CommentFlag = "1";
    model.List.Packs[1].Description = "-- comment --";
    Open();
    // An answer is ready in case a picker opens. The count of opened pickers then shows that the
    // click never got that far.
    picker.answers = {MakeFile("a.zip", 10)};
    Click("PickFile");
    EXPECT_EQ(picker.opened, 0);
    Click("RemoveFile");
    EXPECT_EQ(model.List.Packs[1], (Pack{"-- comment --", "0", "1", {}}));
    picker.answers.clear();
}

TEST_F(PackEditor, PickFileAndRemoveFileAreDisabledOnACommentPack) {
    model.List.Packs[2] = {"-- comment --", "0", "1", {}};
    Open();
    // Pack 1 is visited again after the comment pack to see that both buttons come back, not only
    // that they go grey.
    for (int n : {1, 2, 1}) {
        Click("Entries" + std::to_string(n));
        const bool comment = n == 2;
        EXPECT_EQ(Control<QWidget>("PickFile").isEnabled(), !comment) << "pack " << n;
        EXPECT_EQ(Control<QWidget>("RemoveFile").isEnabled(), !comment) << "pack " << n;
    }
    messages.answers = {MessageAnswer::Yes};
    // The loop ended on pack 1, so the check box acts on that pack. The buttons must follow at
    // once, without another pack being selected first.
    Click("CommentCheck");
    EXPECT_FALSE(Control<QWidget>("PickFile").isEnabled()) << "pack 1 made a comment";
}

// A description longer than its box shows whole in its tool tip, as rich text that shows every character as it is.
TEST_F(PackEditor, ACutDescriptionShowsWholeAsItsToolTip) {
    const std::string longer = "<b>Every</b> demo of the year & the tools to run them, in one pack, sorted by month";
    Describe(1, "short");
    Describe(2, longer);
    Open();
    EXPECT_EQ(Box(0).toolTip(), QString());
    // The tags in the description must be read as characters, so they are escaped. The pre-wrap
    // style keeps runs of spaces, which rich text would otherwise join into one.
    EXPECT_EQ(Box(1).toolTip(), QStringLiteral("<p style='white-space:pre-wrap'>") +
                                    QString::fromStdString(longer).toHtmlEscaped() + QStringLiteral("</p>"));
    TypeInto(*window, "EntryDesc0", QString::fromStdString(longer));
    Click("Entries3"); // the box is left: what was typed is stored
    EXPECT_TRUE(Box(0).toolTip().contains(QStringLiteral("sorted by month")));
    // The tool tip is worked out again each time a text is stored, so a description that fits its
    // box takes the earlier one away.
    TypeInto(*window, "EntryDesc0", QStringLiteral("short again"));
    Click("Entries3");
    EXPECT_EQ(Box(0).toolTip(), QString());
}

// Double quotes in a description become apostrophes, but a path changed that way would name
// another file. The pick is refused as a whole, and the pack stays equal to an empty one.
TEST_F(PackEditor, APathAListFileCannotHoldIsRefusedWithAMessage) {
    Open();
    const std::string path = MakeFile("say \"hi\".zip", 10);
    picker.answers = {path};
    Click("PickFile");
    EXPECT_EQ(SlotCaption(1), "");
    EXPECT_EQ(model.List.Packs[1], Pack{});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, PickRefusal(path));
}

TEST_F(PackEditor, CheckingCommentEmptiesThePackAndUncheckingDoesNotBringItBack) {
    model.List.Packs[1].Files[1] = {"/files/a", "5000"};
    model.List.Packs[1].Files[5] = {"/files/b", "7000"};
    model.List.Packs[1].SizeBytes = "12000";
    Open();
    ASSERT_EQ(TotalSize(), "12kb");
    messages.answers = {MessageAnswer::Yes};
    Click("CommentCheck");
    EXPECT_EQ(model.List.Packs[1].CommentFlag, "1");
    EXPECT_EQ(model.List.Packs[1].SizeBytes, "0");
    EXPECT_EQ(SlotCaption(1), "");
    EXPECT_EQ(SlotCaption(5), "");
    EXPECT_EQ(TotalSize(), "0kb");
    // Only the flag goes back to "0". The files and their 12000 bytes went with the first click
    // and are kept nowhere for the second.
    Click("CommentCheck");
    EXPECT_EQ(model.List.Packs[1].CommentFlag, "0");
    EXPECT_FALSE(Control<QCheckBox>("CommentCheck").isChecked());
    EXPECT_EQ(model.List.Packs[1].Files[1], PackFile{});
}

TEST_F(PackEditor, CommentOnAPackWithFilesAsksFirstAndEnterKeepsTheFiles) {
    model.List.Packs[1].Files[1] = {"/files/a", "5000"};
    model.List.Packs[1].Files[5] = {"/files/b", "7000"};
    model.List.Packs[1].SizeBytes = "12000";
    Open();
    const Pack before = model.List.Packs[1];
    Click("CommentCheck"); // the question is answered as Enter would: No
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Marking pack 1 as a comment removes the 2 files it holds; unmarking it does "
                                      "not bring them back.\rMark pack 1 as a comment?");
    EXPECT_EQ(messages.shown[0].defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(model.List.Packs[1], before);
    // A check box changes its own mark when clicked, so after a No the editor has to set it back
    // to what the model says.
    EXPECT_FALSE(Control<QCheckBox>("CommentCheck").isChecked());
    EXPECT_EQ(SlotCaption(5), "/files/b - 7kb");
    EXPECT_EQ(TotalSize(), "12kb");
}

TEST_F(PackEditor, ClearAllAskedNoChangesNothingAndYesEmptiesEveryPack) {
    Describe(1, "one");
    model.List.Packs[3].SizeBytes = "5000";
    model.CurrentPack = 3;
    Open();
    Click("Entries3");
    const OfferList before = model.List;

    messages.answers = {MessageAnswer::No};
    Click("ClearAll");
    // Compares the whole list, settings included, so No may not alter anything. After Yes the
    // packs are empty, but the settings and the current pack number stay.
    EXPECT_EQ(model.List, before);
    EXPECT_EQ(Box(0).text().toStdString(), "one");

    messages.answers = {MessageAnswer::Yes};
    Click("ClearAll");
    EXPECT_EQ(Box(0).text().toStdString(), "");
    EXPECT_EQ(TotalSize(), "0kb");
    EXPECT_EQ(model.CurrentPack, 3);
    EXPECT_EQ(model.List.Settings, before.Settings);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].title, "Clear All Entries");
}

// Deleting pack 3 moves the later packs up by one: "Pack 4" lands in Box(2) with its file, and the
// last box becomes empty. The slot selection does not move along, so number 3 keeps slot 6 and
// does not take slot 2 from number 4.
TEST_F(PackEditor, DeleteShowsThePackThatFollowedWithTheSlotSelectionOfItsNumber) {
    for (int n = 1; n <= kPackCount; ++n) {
        Describe(n, "Pack " + std::to_string(n));
    }
    model.List.Packs[4].Files[2] = {"/files/four", "4000"};
    Open();
    model.SelectedFile[3] = 6;
    model.SelectedFile[4] = 2;
    Click("Entries3");
    Click("DeleteEntry");
    EXPECT_EQ(model.CurrentPack, 3);
    EXPECT_EQ(Box(2).text().toStdString(), "Pack 4");
    EXPECT_EQ(Box(21).text().toStdString(), "");
    EXPECT_EQ(SlotCaption(2), "/files/four - 4kb");
    EXPECT_TRUE(Slot(6).isChecked()) << "the selection stays with pack number 3";
}

// Inserting at 3 moves the packs from there down by one. The list keeps its length, so "Pack 21"
// ends in the last box and the former last pack drops out.
TEST_F(PackEditor, InsertLeavesAnEmptyPackAtTheCurrentNumber) {
    for (int n = 1; n <= kPackCount; ++n) {
        Describe(n, "Pack " + std::to_string(n));
    }
    Open();
    Click("Entries3");
    Click("InsertEntry");
    EXPECT_EQ(Box(2).text().toStdString(), "");
    EXPECT_EQ(Box(3).text().toStdString(), "Pack 3");
    EXPECT_EQ(Box(21).text().toStdString(), "Pack 21");
}

// The first click notes the current pack as the source and shows a notice. The second exchanges it
// with the pack that is current by then, files and comment flag included.
TEST_F(PackEditor, SwapTakesTwoClicksAndExchangesTheTwoPacks) {
    Describe(2, "second");
    model.List.Packs[2].Files[1] = {"/files/two", "2000"};
    model.List.Packs[2].SizeBytes = "2000";
    Describe(5, "fifth");
    model.List.Packs[5].CommentFlag = "1";
    Open();
    Click("Entries2");
    Click("SwitchEntries");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Pick the destination entry and then click on [Swap Two XDCC Packs] again");
    EXPECT_EQ(messages.shown[0].title, "Notice");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(model.List.Packs[2].Description, "second") << "nothing swapped yet";

    Click("Entries5");
    Click("SwitchEntries");
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(model.List.Packs[5], (Pack{"second", "2000", "0", model.List.Packs[5].Files}));
    EXPECT_EQ(model.List.Packs[5].Files[1].FileName, "/files/two");
    EXPECT_EQ(model.List.Packs[2], (Pack{"fifth", "0", "1", {}}));
    EXPECT_EQ(model.CurrentPack, 5);
    EXPECT_EQ(SlotCaption(1), "/files/two - 2kb") << "the editor shows the destination, now the former pack 2";

    // The swap used up the noted source, so this click shows the notice again and brings the count
    // to 2.
    Click("SwitchEntries");
    EXPECT_EQ(messages.shown.size(), 2u) << "a third click starts a new swap";
}

} // namespace
} // namespace pkw::test
