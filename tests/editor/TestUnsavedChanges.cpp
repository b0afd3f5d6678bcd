/*
 * These tests cover how the program knows that the open list differs from its stored copy, and
 * what happens before such changes are dropped. The fixture makes List and StoredList equal; a
 * test then changes List and looks at HasUnsavedChanges or answers the question of
 * OfferToSaveChanges. The later tests check that a save, a switch, a start-up and a re-setup each
 * leave the two equal again.
 */
#include "editor/ListSwitching.h"
#include "editor/Resetup.h"
#include "editor/Save.h"
#include "editor/Startup.h"
#include "editor/UnsavedChanges.h"
#include "model/ListFile.h"
#include "platform/Files.h"
#include "tests/editor/SaveFixture.h"

#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// List 3 in memory as it was last saved; the client INI file is there, so a save can complete.
class UnsavedChanges : public SaveFixture {
protected:
    UnsavedChanges() {
        PutClientIni("example-mirc.ini");
        model.StoredList = model.List;
    }
};

TEST_F(UnsavedChanges, AnyChangeOfAPackOrASettingCounts) {
    // Each change is made to its own copy of the model, so one row cannot hide another. Even a
    // single blank added to a template has to count.
    const std::vector<std::pair<const char*, std::function<void(OfferList&)>>> changes = {
        {"description", [](OfferList& list) { list.Packs[2].Description += "!"; }},
        {"file",
         [](OfferList& list) {
             // A pack and a slot well past the first, so a comparison that looks only at the first
             // ones fails.
             list.Packs[22].Files[22] = {"/a", "1"};
         }},
        {"comment flag", [](OfferList& list) { list.Packs[5].CommentFlag = "1"; }},
        {"nickname", [](OfferList& list) { list.Settings.NickName = "Other"; }},
        {"line mode", [](OfferList& list) { list.Settings.PackLinesMode = "2"; }},
        {"template", [](OfferList& list) { list.Settings.PackLine += " "; }},
    };
    EXPECT_FALSE(HasUnsavedChanges(model));
    for (const auto& [name, change] : changes) {
        Model changed = model;
        change(changed.List);
        EXPECT_TRUE(HasUnsavedChanges(changed)) << name;
    }
    Model moved = model;
    moved.CurrentPack = 7;
    moved.SelectedFile[7] = 3;
    EXPECT_FALSE(HasUnsavedChanges(moved)) << "where the user is in the list is not the list";
}

// goesOn is the expected return value of OfferToSaveChanges, and saved tells whether the list file
// gets written. No and Cancel both leave the file unwritten and differ only in goesOn.
struct AnswerRow {
    const char* name;
    MessageAnswer answer;
    bool goesOn;
    bool saved;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AnswerRow; failures then show the name instead of raw bytes.
void PrintTo(const AnswerRow& row, std::ostream* out) {
    *out << row.name;
}

class SaveQuestion : public UnsavedChanges, public testing::WithParamInterface<AnswerRow> {};

TEST_P(SaveQuestion, AnsweredGoesOnOrStays) {
    model.List.Packs[1].Description = "changed";
    messages.answers = {GetParam().answer};
    EXPECT_EQ(OfferToSaveChanges(model, env, messages, check), GetParam().goesOn);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].text, "Save changes to offer list #3?");
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(messages.shown[0].defaultAnswer, MessageAnswer::Yes);
    EXPECT_EQ(FileExists(Prog("PKW3.INI")), GetParam().saved);
    EXPECT_EQ(messages.shown.back().text == "Done Saving Offer List #3...", GetParam().saved);
    EXPECT_EQ(HasUnsavedChanges(model), !GetParam().saved);
    EXPECT_EQ(model.List.Packs[1].Description, "changed") << "the question itself drops nothing";
}

// The row names become part of the test names, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Answers, SaveQuestion,
                         testing::Values(AnswerRow{"yes_saves_as_the_save_button", MessageAnswer::Yes, true, true},
                                         AnswerRow{"no_goes_on_without_saving", MessageAnswer::No, true, false},
                                         AnswerRow{"cancel_stays", MessageAnswer::Cancel, false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(UnsavedChanges, YesStaysWhenTheSaveDoesNotComplete) {
    // The order matters: the default nickname from the first row stays in the model and is the
    // unsaved change the second row needs, as no question is asked when nothing changed.
    const std::vector<std::pair<const char*, std::function<void()>>> hindrances = {
        {"default nickname", [this] { model.List.Settings.NickName = kDefaultNickName; }},
        {"client INI file gone", [this] { std::filesystem::remove(ClientIni()); }},
    };
    for (const auto& [name, hinder] : hindrances) {
        SCOPED_TRACE(name);
        hinder();
        messages.answers = {MessageAnswer::Yes};
        EXPECT_FALSE(OfferToSaveChanges(model, env, messages, check));
        EXPECT_TRUE(HasUnsavedChanges(model));
    }
}

TEST_F(UnsavedChanges, NoQuestionWhenNothingChanged) {
    EXPECT_TRUE(OfferToSaveChanges(model, env, messages, check));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(UnsavedChanges, TheListAsStoredFollowsEveryReadCreateAndCompletedSave) {
    model.List.Packs[1].Description = "saved now";
    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    EXPECT_FALSE(HasUnsavedChanges(model)) << "after a save";

    // The switch drops this text without a save, so the switch back to list 3 has to bring up the
    // earlier one from the file.
    model.List.Packs[1].Description = "not saved";
    ASSERT_TRUE(SwitchToList(model, 4, env, messages, [] {}));
    EXPECT_FALSE(HasUnsavedChanges(model)) << "after a create";
    EXPECT_EQ(model.StoredList.Packs[1], Pack{});

    ASSERT_TRUE(SwitchToList(model, 3, env, messages, [] {}));
    EXPECT_FALSE(HasUnsavedChanges(model)) << "after a read";
    EXPECT_EQ(model.List.Packs[1].Description, "saved now");

    // The refusal must leave StoredList alone, or this nickname would count as saved.
    model.List.Settings.NickName = kDefaultNickName;
    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Refused);
    EXPECT_TRUE(HasUnsavedChanges(model)) << "a refused save changes nothing";
}

TEST_F(UnsavedChanges, StartupAndReSetupReadTheListAsStored) {
    std::filesystem::create_directories(env.WindowsDir);
    WriteFile(env.WindowsDir + "mirc.ini", SampleClientIni());
    Model started;
    ScriptedPicker picker;
    ASSERT_EQ(RunStartup(started, env, messages, picker), StartupOutcome::Ready);
    EXPECT_FALSE(HasUnsavedChanges(started));
    EXPECT_EQ(started.StoredList.Settings.NickName, kDefaultNickName);

    // Re-setup drops this edit along with the list, and StoredList has to follow, or the new list
    // would count as changed.
    started.List.Packs[1].Description = "gone with the re-setup";
    messages.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(RunResetup(started, LocateMode::Auto, env, messages, picker));
    EXPECT_FALSE(HasUnsavedChanges(started));
}

} // namespace
} // namespace pkw::test
