/*
 * Tests the operations that change an offer list: moving, swapping and clearing packs, marking one
 * as a comment, storing a description, and picking or removing a file. The tests build the data in
 * memory, call the operation, then compare packs with a copy taken beforehand or with literal
 * values. The file operations act on CurrentPack and on the slot that SelectedFile holds for that
 * pack. Questions and pickers are answered from queues filled before the call; with no answer
 * queued, a question is answered as Enter would answer it.
 */
#include "editor/PackOperations.h"
#include "model/PackFigures.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/support/Seams.h"

#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pkw::test {
namespace {

// Pack n described as "Pack n", with one file of n bytes in slot n.
OfferList NumberedPacks() {
    OfferList list;
    for (int n = 1; n <= kPackCount; ++n) {
        Pack& pack = list.Packs[n];
        pack.Description = "Pack " + std::to_string(n);
        // The pack number doubles as the slot number, so there must be at least as many slots as
        // packs. Pack 4 gets /files/f4 with size 4 in slot 4, which makes its origin recognisable
        // wherever it moves.
        pack.Files[n] = {"/files/f" + std::to_string(n), std::to_string(n)};
        pack.SizeBytes = std::to_string(n);
    }
    return list;
}

// The description of every pack, "" for an empty one.
std::vector<std::string> Descriptions(const OfferList& list) {
    std::vector<std::string> result;
    // Packs are numbered from 1, yet the loop yields pack 1 first and no entry for index 0, so the
    // result lines up with expected lists of 22 descriptions.
    for (const Pack& pack : list.Packs) {
        result.push_back(pack.Description);
    }
    return result;
}

// "Pack a" .. "Pack b" in order, as descriptions.
std::vector<std::string> Range(int a, int b) {
    std::vector<std::string> result;
    for (int n = a; n <= b; ++n) {
        result.push_back("Pack " + std::to_string(n));
    }
    return result;
}

// Takes its first list by value and appends to that copy, so calls can be nested:
// Join(Join(Range(1, 2), Range(4, 22)), {""}) gives 2 + 19 + 1 = 22 entries.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One move: insert chooses InsertPack over DeletePack, at is the pack number it acts on, and
// expected holds the descriptions of packs 1 to 22 afterwards.
struct MoveCase {
    const char* name;
    bool insert;
    int at;
    std::vector<std::string> expected;
};

class PackMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(PackMoves, MoveThePacksAfterTheCurrentOneWithEverythingTheyHold) {
    const MoveCase& c = GetParam();
    OfferList list = NumberedPacks();
    const OfferList before = list;
    if (c.insert) {
        InsertPack(list, c.at);
    } else {
        DeletePack(list, c.at);
    }
    EXPECT_EQ(Descriptions(list), c.expected);
    // An insert leaves its gap at the insertion point, a delete leaves it at the end: inserting at
    // 3 empties pack 3, deleting at 3 empties pack 22.
    const int emptied = c.insert ? c.at : kPackCount;
    EXPECT_EQ(list.Packs[emptied], Pack{}) << "pack " << emptied << " after the operation";
    // Whatever moved took its size and files along.
    for (int n = 1; n <= kPackCount; ++n) {
        const std::string& description = list.Packs[n].Description;
        if (!description.empty()) {
            // Skips the five characters of "Pack " to read the number the pack had before. After a
            // delete at 3, pack 3 reads "Pack 4" and must equal the old pack 4 in full.
            const int from = std::stoi(description.substr(5));
            EXPECT_EQ(list.Packs[n], before.Packs[from]) << "pack " << n;
        }
    }
}

// The list keeps its length, so an insert pushes the old pack 22 out. At 22 nothing is left to
// move, and insert and delete give the same list.
INSTANTIATE_TEST_SUITE_P(AtPacksThreeAndTwentyTwo, PackMoves,
                         ::testing::Values(MoveCase{"DeleteAt3MovesTheRestDown", false, 3,
                                                    Join(Join(Range(1, 2), Range(4, 22)), {""})},
                                           MoveCase{"DeleteAt22EmptiesOnlyPack22", false, 22, Join(Range(1, 21), {""})},
                                           MoveCase{"InsertAt3LosesPack22AndEmptiesPack3", true, 3,
                                                    Join(Join(Range(1, 2), {""}), Range(3, 21))},
                                           MoveCase{"InsertAt22EmptiesOnlyPack22", true, 22, Join(Range(1, 21), {""})},
                                           MoveCase{"InsertAt1", true, 1, Join({""}, Range(1, 21))}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(InsertPack, MovesAPackWithNeitherDescriptionNorSizeInsteadOfOverwritingIt) {
    OfferList list;
    list.Packs[2].SizeBytes = ""; // as a hand-edited file may hold it
    // This file is the only sign that pack 2 is in use. The insert at 1 moves pack 1 to 2 and must
    // first move pack 2 to 3; judging by description or size would overwrite it.
    list.Packs[2].Files[1] = {"/files/kept", "12"};
    list.Packs[1].Description = "first";
    InsertPack(list, 1);
    EXPECT_EQ(list.Packs[2].Description, "first");
    EXPECT_EQ(list.Packs[3].Files[1].FileName, "/files/kept");
}

TEST(SwapPacks, ExchangesDescriptionSizeCommentFlagAndFiles) {
    OfferList list = NumberedPacks();
    list.Packs[7].CommentFlag = "1";
    const OfferList before = list;
    SwapPacks(list, 2, 7);
    EXPECT_EQ(list.Packs[2], before.Packs[7]);
    EXPECT_EQ(list.Packs[7], before.Packs[2]);
    SwapPacks(list, 5, 5);
    EXPECT_EQ(list.Packs[5], before.Packs[5]);
}

TEST(CommentFlag, CheckingEmptiesTheSlotsAndClearingDoesNotBringThemBack) {
    Model model;
    model.List = NumberedPacks();
    model.CurrentPack = 4;
    RecordingMessages messages;
    // Pack 4 holds a file, so marking it asks first; without this Yes the default No would apply
    // and the pack would stay as it is.
    messages.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(SetCommentFlag(model, true, messages));
    EXPECT_EQ(model.List.Packs[4].CommentFlag, "1");
    EXPECT_EQ(model.List.Packs[4].SizeBytes, "0");
    EXPECT_EQ(model.List.Packs[4].Description, "Pack 4");
    for (const PackFile& slot : model.List.Packs[4].Files) {
        EXPECT_EQ(slot, PackFile{});
    }
    // Unmarking resets the flag to 0, but the file that slot 4 held before the marking is not
    // restored.
    EXPECT_FALSE(SetCommentFlag(model, false, messages));
    EXPECT_EQ(model.List.Packs[4].CommentFlag, "0");
    EXPECT_EQ(model.List.Packs[4].Files[4], PackFile{});
}

// Marking a pack as a comment throws its files away for good: the user is asked first, No the default.
TEST(CommentFlag, APackWithFilesIsEmptiedOnlyAfterTheUserAgrees) {
    struct Case {
        const char* name;
        int files;
        std::deque<MessageAnswer> answers;
        const char* asked; // "" for no question
        bool emptied;
    };
    const Case cases[] = {
        {"one file, Yes",
         1,
         {MessageAnswer::Yes},
         "Marking pack 6 as a comment removes the 1 file it holds; unmarking it does not bring it back.\r"
         "Mark pack 6 as a comment?",
         true},
        {"three files, Yes",
         3,
         {MessageAnswer::Yes},
         "Marking pack 6 as a comment removes the 3 files it holds; unmarking it does not bring them back.\r"
         "Mark pack 6 as a comment?",
         true},
        {"three files, No", 3, {MessageAnswer::No}, "Mark pack 6 as a comment?", false},
        {"three files, Enter", 3, {}, "Mark pack 6 as a comment?", false},
        {"no files: nothing to ask", 0, {}, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model model;
        model.CurrentPack = 6;
        Pack& pack = model.List.Packs[6];
        pack.Description = "Pack 6";
        for (int n = 1; n <= c.files; ++n) {
            // Three files go into slots 2, 4 and 6, leaving gaps, so the count in the question has
            // to come from the used slots and not from the highest one.
            pack.Files[n * 2] = {"/files/f" + std::to_string(n), "10"};
        }
        pack.SizeBytes = std::to_string(10 * c.files);
        const Pack before = pack;
        RecordingMessages messages;
        messages.answers = c.answers;

        // The result is true after No as well, although the pack is unchanged, so it must not be
        // read as whether the flag was set.
        EXPECT_TRUE(SetCommentFlag(model, true, messages)); // after No the check box is put back
        if (std::string(c.asked).empty()) {
            EXPECT_TRUE(messages.shown.empty());
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_NE(messages.shown[0].text.find(c.asked), std::string::npos) << messages.shown[0].text;
            EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
            EXPECT_EQ(messages.shown[0].defaultAnswer, MessageAnswer::No);
        }
        if (c.emptied) {
            EXPECT_EQ(pack.CommentFlag, "1");
            EXPECT_EQ(UsedSlots(pack), 0);
            EXPECT_EQ(pack.SizeBytes, "0");
        } else {
            EXPECT_EQ(pack, before);
        }
    }
}

TEST(StoreDescription, TurnsADoubleQuoteIntoAnApostrophe) {
    Model model;
    model.CurrentPack = 3;
    // An offer list file cannot hold a double quote, so both are replaced; the comma is kept.
    StoreDescription(model, model.CurrentPack, "The \"best\" pack, with commas");
    EXPECT_EQ(model.List.Packs[3].Description, "The 'best' pack, with commas");
}

class PickFileTest : public ::testing::Test {
protected:
    PickFileTest() { model.CurrentPack = 2; }
    std::string MakeFile(const std::string& name, std::size_t size) {
        WriteFile(dir.file(name), std::string(size, 'x'));
        return dir.file(name);
    }
    // Must be declared before env: members are initialised in order of declaration, and env is
    // built from paths in dir.
    TempDir dir;
    Environment env = TestEnvironment(dir.dir() + "prog/", dir.dir() + "wine/");
    Model model;
    RecordingMessages messages;
    ScriptedPicker picker;
};

TEST_F(PickFileTest, PutsTheFileIntoTheSelectedSlotAndSumsThePack) {
    model.List.Packs[2].Files[1] = {"/files/a", "1000"};
    // The selection is kept per pack; here slot 3 of pack 2 is selected while slot 1 already
    // counts 1000 bytes.
    model.SelectedFile[2] = 3;
    picker.answers = {MakeFile("b.zip", 2285)};
    PickFileIntoSelectedSlot(model, env, messages, picker);
    EXPECT_EQ(model.List.Packs[2].Files[3], (PackFile{dir.file("b.zip"), "2285"}));
    EXPECT_EQ(model.List.Packs[2].SizeBytes, "3285");
    EXPECT_EQ(model.SelectedFile[2], 3) << "the selection does not move on";

    picker.answers = {MakeFile("c.zip", 10)};
    PickFileIntoSelectedSlot(model, env, messages, picker);
    EXPECT_EQ(model.List.Packs[2].Files[3], (PackFile{dir.file("c.zip"), "10"})) << "picking again replaces";
    // The sum is taken afresh from the slots: 1000 + 10, with the replaced 2285 gone.
    EXPECT_EQ(model.List.Packs[2].SizeBytes, "1010");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PickFileTest, OpensNoPickerForACommentPack) {
    model.List.Packs[2].CommentFlag = "1";
    // An answer is queued so that a picker opened by mistake would put a file into the pack and
    // show up below.
    picker.answers = {MakeFile("b.zip", 5)};
    PickFileIntoSelectedSlot(model, env, messages, picker);
    EXPECT_EQ(picker.opened, 0);
    EXPECT_EQ(model.List.Packs[2], (Pack{"", "0", "1", {}}));
}

TEST_F(PickFileTest, ACancelChangesNothing) {
    picker.answers = {ScriptedPicker::Cancel()};
    PickFileIntoSelectedSlot(model, env, messages, picker);
    EXPECT_EQ(picker.opened, 1);
    EXPECT_EQ(model.List.Packs[2], Pack{});
}

TEST_F(PickFileTest, TakesAPathWithBlanksThatTheClientGetsThroughALink) {
    const std::string path = MakeFile("two words.zip", 5);
    picker.answers = {path};
    PickFileIntoSelectedSlot(model, env, messages, picker);
    // No slot was selected in this test, so the file goes into slot 1, the default selection.
    EXPECT_EQ(model.List.Packs[2].Files[1], (PackFile{path, "5"}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PickFileTest, ADosPathIsMeasuredThroughTheDriveMappingAndKeptAsItIs) {
    std::filesystem::create_directories(dir.path() / "wine" / "drive_c" / "Offer");
    std::filesystem::create_directories(dir.path() / "wine" / "dosdevices");
    // The relative target is resolved from dosdevices, so c: leads to wine/drive_c. Offer and
    // pkz204g.exe differ in case from the picked path, so the lookup has to ignore case.
    std::filesystem::create_directory_symlink("../drive_c", dir.path() / "wine" / "dosdevices" / "c:");
    WriteFile(dir.file("wine/drive_c/Offer/pkz204g.exe"), std::string(2285, 'x'));
    picker.answers = {"C:\\OFFER\\PKZ204G.EXE"};
    PickFileIntoSelectedSlot(model, env, messages, picker);
    EXPECT_EQ(model.List.Packs[2].Files[1], (PackFile{"C:\\OFFER\\PKZ204G.EXE", "2285"}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PickFileTest, RefusesAPathThatAListFileCannotHold) {
    // The file is really created, so the refusal comes from its name and not from a failed read.
    const std::string path = MakeFile("say \"hi\".zip", 5);
    picker.answers = {path};
    PickFileIntoSelectedSlot(model, env, messages, picker);
    EXPECT_EQ(model.List.Packs[2], Pack{});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, PickRefusal(path));
}

TEST_F(PickFileTest, RefusesAFileWhoseLengthCannotBeRead) {
    const std::string path = dir.file("gone.zip"); // picked, then removed before its length was taken
    picker.answers = {path};
    PickFileIntoSelectedSlot(model, env, messages, picker);
    EXPECT_EQ(model.List.Packs[2], Pack{});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find(path), std::string::npos) << messages.shown[0].text;
}

TEST(RemoveFile, EmptiesTheSelectedSlotOnlyAndSumsThePack) {
    Model model;
    Pack& pack = model.List.Packs[1];
    pack.Files[1] = {"/f/a", "1500"};
    pack.Files[2] = {"/f/b", "700"};
    pack.Files[3] = {"/f/c", "2"};
    pack.SizeBytes = "2202";
    model.SelectedFile[1] = 2;
    EXPECT_TRUE(RemoveSelectedFile(model));
    EXPECT_EQ(pack.Files[2], PackFile{});
    EXPECT_EQ(pack.Files[3].FileName, "/f/c") << "the other slots do not move";
    // 2202 less the removed 700, or 1500 + 2.
    EXPECT_EQ(pack.SizeBytes, "1502");

    // With the flag set, the call returns false and leaves even a selected, filled slot alone.
    pack.CommentFlag = "1";
    model.SelectedFile[1] = 1;
    EXPECT_FALSE(RemoveSelectedFile(model));
    EXPECT_EQ(pack.Files[1].FileName, "/f/a");
}

TEST(ClearAllPacks, AsksAndClearsOnlyOnYes) {
    Model model;
    model.List = NumberedPacks();
    model.List.Settings.NickName = "Tester";
    model.CurrentPack = 5;
    model.SelectedFile[5] = 9;
    const OfferList before = model.List;
    RecordingMessages messages;

    messages.answers = {MessageAnswer::No};
    AskAndClearAllPacks(model, messages);
    EXPECT_EQ(model.List, before);

    messages.answers = {MessageAnswer::Yes};
    AskAndClearAllPacks(model, messages);
    for (const Pack& pack : model.List.Packs) {
        EXPECT_EQ(pack, Pack{});
    }
    // Clearing concerns the packs alone: settings, the current pack and the selected slot stay.
    EXPECT_EQ(model.List.Settings, before.Settings);
    EXPECT_EQ(model.CurrentPack, 5);
    EXPECT_EQ(model.SelectedFile[5], 9);

    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "Are you sure you want to clear all entries?");
    EXPECT_EQ(messages.shown[0].title, "Clear All Entries");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages.shown[0].defaultAnswer, MessageAnswer::No) << "a hurried Enter keeps the packs";
}

TEST(ClearAllPacks, EnterKeepsThePacks) {
    Model model;
    model.List = NumberedPacks();
    const OfferList before = model.List;
    RecordingMessages messages; // nothing queued: answered as Enter answers
    AskAndClearAllPacks(model, messages);
    EXPECT_EQ(model.List, before);
}

} // namespace
} // namespace pkw::test
