/*
 * Chooses lists in the Offer List menu and checks what becomes of the list in memory, the list
 * files, the check mark and the messages. A choice first settles unsaved edits by a question, then
 * loads the chosen list's file, or creates one from the settings in memory if the file is absent
 * or of an old version. The current list changes only once that has worked: Cancel, a refused or
 * failed save and a read or write error leave the model and the check mark as they were. Answers
 * and faults are set up before the choice, since the results are checked right after it.
 */
#include "model/ListFile.h"
#include "platform/Files.h"
#include "platform/IoFaults.h"
#include "tests/ui/main/MainWindowFixture.h"

#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

class ListSwitching : public MainWindowTest {
protected:
    // List 1 has the same description in memory and on disk, so a test that edits nothing can
    // choose a list without meeting the save question.
    ListSwitching() {
        WriteFile(program.file("pkw1.ini"), ListFileWith("Tester", {"saved one"}));
        model.List.Packs[1].Description = "saved one";
    }
    void Choose(int n) { ListItem(n).trigger(); }
    // Needs at least one recorded message, as there is no last element otherwise.
    const RecordingMessages::Shown& LastMessage() { return messages.shown.back(); }
};

TEST_F(ListSwitching, AListWithoutAFileIsCreatedFromTheSettingsInMemory) {
    model.List.Settings.TopMessage = "my own top";
    Open();
    // Pack 7 and its slot 4 differ from the selection at opening, so a switch that reset them
    // would show.
    model.SelectedFile[7] = 4;
    Click("Entries7");
    Choose(3);
    const std::vector<std::string> lines = SplitCrLf(ReadFile(program.file("PKW3.INI")));
    ASSERT_EQ(lines.size(), 97u);
    EXPECT_EQ(lines[1], "\"Tester\"");
    EXPECT_EQ(lines[6], "\"my own top\"");
    EXPECT_EQ(model.CurrentList, 3);
    // A created list takes over the settings but not the packs: "saved one" must not reach list 3.
    EXPECT_EQ(model.List.Packs[1], Pack{});
    EXPECT_EQ(Box(0).text().toStdString(), "");
    EXPECT_TRUE(ListItem(3).isChecked());
    EXPECT_FALSE(ListItem(1).isChecked());
    EXPECT_EQ(model.CurrentPack, 7) << "the pack and slot selection stay across a switch";
    EXPECT_EQ(model.SelectedFile[7], 4);
    EXPECT_EQ(LastMessage().text, "Offer List #3 Created and Loaded...");
    EXPECT_EQ(LastMessage().title, "Load");
    EXPECT_EQ(LastMessage().icon, MessageIcon::None);
}

TEST_F(ListSwitching, AListWithAFileIsLoadedWithItsOwnSettings) {
    WriteFile(program.file("Pkw10.ini"), ListFileWith("Other", {"ten one", "ten two"}));
    Open();
    Choose(10);
    EXPECT_EQ(model.CurrentList, 10);
    EXPECT_EQ(model.List.Settings.NickName, "Other");
    EXPECT_EQ(Box(1).text().toStdString(), "ten two");
    EXPECT_TRUE(ListItem(10).isChecked());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(LastMessage().text, "Offer List #10 Loaded...");
    EXPECT_EQ(LastMessage().title, "Load");
}

// An edit of list 1, then a choice in the Offer List menu and an answer to "Save changes to offer list #1?".
struct UnsavedRow {
    const char* name;
    int chosen;
    MessageAnswer answer;
    bool clientIniThere; // without it, Save cannot complete
    // Pack 1's description after the choice, expected in the model and in its box alike.
    const char* inMemory;
    // The same description as pkw1.ini holds it after the choice.
    const char* inListOneFile;
    // The list that is current and checked at the end; it stays 1 after Cancel or a failed save.
    int listAfter;
};
void PrintTo(const UnsavedRow& row, std::ostream* out) {
    *out << row.name;
}

class UnsavedEdits : public ListSwitching, public testing::WithParamInterface<UnsavedRow> {};

TEST_P(UnsavedEdits, AreOfferedForSavingBeforeTheListIsReplaced) {
    const UnsavedRow& row = GetParam();
    if (row.clientIniThere) {
        WriteFile(wine.ClientIni(), SampleClientIni());
    }
    WriteFile(program.file("pkw2.ini"), ListFileWith("Tester", {"saved two"}));
    Open();
    Click("EntryDesc0");
    // End puts the cursor behind the existing text, so the typing gives "saved one edited".
    QTest::keyClick(&Box(0), Qt::Key_End);
    QTest::keyClicks(&Box(0), QStringLiteral(" edited"));
    messages.answers = {row.answer};
    Choose(row.chosen); // a menu command: the box being edited keeps the focus, and its text is taken first
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].text, "Save changes to offer list #1?");
    EXPECT_EQ(messages.shown[0].title, "Save Changes");
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(messages.shown[0].defaultAnswer, MessageAnswer::Yes);
    EXPECT_EQ(model.List.Packs[1].Description, row.inMemory);
    EXPECT_EQ(Box(0).text().toStdString(), row.inMemory);
    // Index 10 is the line with pack 1's description; the quotes are part of the file's text.
    EXPECT_EQ(SplitCrLf(ReadFile(program.file("pkw1.ini")))[10], "\"" + std::string(row.inListOneFile) + "\"");
    EXPECT_EQ(model.CurrentList, row.listAfter);
    for (int n : {1, 2}) {
        EXPECT_EQ(ListItem(n).isChecked(), n == row.listAfter) << "list " << n;
    }
}

// Choosing the current list again is a real reload: after No, "saved one" comes back from the
// file. In the row where the save fails, pkw1.ini already holds the edit although the client's ini
// is absent, yet list 1 stays current because the save as a whole did not complete.
INSTANTIATE_TEST_SUITE_P(
    Answers, UnsavedEdits,
    testing::Values(UnsavedRow{"same_list_no_drops_the_edit", 1, MessageAnswer::No, true, "saved one", "saved one", 1},
                    UnsavedRow{"same_list_yes_saves_and_reloads", 1, MessageAnswer::Yes, true, "saved one edited",
                               "saved one edited", 1},
                    UnsavedRow{"same_list_cancel_keeps_the_edit", 1, MessageAnswer::Cancel, true, "saved one edited",
                               "saved one", 1},
                    UnsavedRow{"other_list_no", 2, MessageAnswer::No, true, "saved two", "saved one", 2},
                    UnsavedRow{"other_list_yes", 2, MessageAnswer::Yes, true, "saved two", "saved one edited", 2},
                    UnsavedRow{"other_list_cancel", 2, MessageAnswer::Cancel, true, "saved one edited", "saved one", 1},
                    UnsavedRow{"a_save_that_fails_stays", 2, MessageAnswer::Yes, false, "saved one edited",
                               "saved one edited", 1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ListSwitching, ASaveRefusedForTheDefaultNicknameStays) {
    WriteFile(wine.ClientIni(), SampleClientIni());
    model.List.Settings.NickName = kDefaultNickName;
    Open();
    // Changed after opening, so it counts as an unsaved edit.
    model.List.Packs[2].Description = "unsaved";
    messages.answers = {MessageAnswer::Yes};
    Choose(3);
    // The question and the refusal, with no third message, as nothing is loaded or created after a
    // refused save.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, "Go to [More Options] to change your nickname");
    EXPECT_EQ(model.CurrentList, 1);
    EXPECT_EQ(model.List.Packs[2].Description, "unsaved");
    EXPECT_FALSE(FileExists(program.file("pkw3.ini")));
}

TEST_F(ListSwitching, NoQuestionWhenNothingChangedOrAfterASave) {
    WriteFile(wine.ClientIni(), SampleClientIni());
    // The version is set before writing so that the list in memory equals the one a load of the
    // file would give.
    model.List.Settings.FormatVersion = kFormatVersion;
    ASSERT_FALSE(WriteOfferList(program.file("pkw1.ini"), model.List).has_value()) << "the list in memory is its file";
    Open();
    Choose(1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Offer List #1 Loaded...");

    model.List.Packs[5].Description = "five";
    Click("Save");
    // Forgets the messages of the save, so that the counts below cover the switches alone.
    messages.shown.clear();
    Choose(4);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Offer List #4 Created and Loaded...");
    Choose(1);
    // List 4 has replaced the packs in memory, so "five" can only come from the file that Save
    // wrote.
    EXPECT_EQ(model.List.Packs[5].Description, "five");
    EXPECT_EQ(messages.shown.back().text, "Offer List #1 Loaded...");
    EXPECT_EQ(messages.shown.size(), 2u) << "a created list and a loaded list are as stored";
}

TEST_F(ListSwitching, AnOldListFileIsReplacedByANewOneAfterANotice) {
    // The first line is the version, and "1.00" marks the file as old. Its nickname "Old" must not
    // survive: the new file gets "Tester" from the settings in memory.
    WriteFile(program.file("pkw4.ini"), JoinCrLf({"\"1.00\"", "\"Old\""}));
    Open();
    Choose(4);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text,
              "Packwise has detected an old version of the PKW4.INI file\rPackwise will now create a new one\r"
              "The old file is kept as " +
                  program.file("pkw4.ini.old"));
    EXPECT_EQ(messages.shown[0].title, "Packwise 2.00 for Windows");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(messages.shown[1].text, "Offer List #4 Created and Loaded...");
    const std::vector<std::string> lines = SplitCrLf(ReadFile(program.file("pkw4.ini")));
    ASSERT_EQ(lines.size(), 97u) << "replaced under its own name";
    EXPECT_EQ(lines[0], "\"2.00\"");
    EXPECT_EQ(lines[1], "\"Tester\"");
    EXPECT_EQ(model.CurrentList, 4);
    EXPECT_EQ(model.List.Settings.NickName, "Tester");
}

TEST_F(ListSwitching, AListFileThatCannotBeReadLeavesTheListInMemory) {
    WriteFile(program.file("pkw2.ini"), ListFileWith("Other", {"two"}));
    Open();
    const Model before = model;
    // Armed after opening and disarmed straight after the choice, so that the fault strikes the
    // choice and not the checks.
    io_faults::Arm(1, EIO);
    Choose(2);
    io_faults::Disarm();
    EXPECT_EQ(model.List, before.List);
    EXPECT_EQ(model.CurrentList, 1);
    EXPECT_TRUE(ListItem(1).isChecked());
    EXPECT_FALSE(ListItem(2).isChecked());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(LastMessage().text.find(program.file("pkw2.ini")), std::string::npos) << LastMessage().text;
    // A file that fails to read must not be taken for an absent or old one and be overwritten with
    // a new list.
    EXPECT_EQ(ReadFile(program.file("pkw2.ini")), ListFileWith("Other", {"two"}));
}

TEST_F(ListSwitching, AListFileThatCannotBeCreatedLeavesTheListInMemory) {
    Open();
    const Model before = model;
    io_faults::Arm(1, ENOSPC);
    Choose(5);
    io_faults::Disarm();
    EXPECT_EQ(model.List, before.List);
    EXPECT_EQ(model.CurrentList, 1);
    EXPECT_TRUE(ListItem(1).isChecked());
    EXPECT_FALSE(ListItem(5).isChecked());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(LastMessage().text.find("Offer List #5 was not created"), std::string::npos) << LastMessage().text;
    // A file left half made would be found at the next choice of list 5 and loaded instead of
    // created.
    EXPECT_FALSE(FileExists(program.file("pkw5.ini")));
}

TEST_F(ListSwitching, ADamagedListFileIsLoadedAndTheUserIsToldWhatIsWrong) {
    std::string list = ListFileWith("Other", {"two"});
    // Cuts the file off at its end mark. The mark has to be in the text, since resize throws when
    // find returns npos.
    list.resize(list.find("\"^DONE^\""));
    WriteFile(program.file("pkw2.ini"), list);
    Open();
    Choose(2);
    EXPECT_EQ(model.CurrentList, 2);
    EXPECT_EQ(model.List.Packs[1].Description, "two");
    ASSERT_EQ(messages.shown.size(), 2u);
    // rfind with position 0 tests whether the text starts with these words. The report of the
    // damage comes before the usual message.
    EXPECT_EQ(messages.shown[0].text.rfind("Offer List #2 was loaded from ", 0), 0u) << messages.shown[0].text;
    EXPECT_EQ(messages.shown[1].text, "Offer List #2 Loaded...");
}

} // namespace
} // namespace pkw::test
