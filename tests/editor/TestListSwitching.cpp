/*
 * Checks switching between offer lists: creating one that has no file, loading one that has,
 * replacing one of an old version, and refusing when the disk fails. Tests prepare files in a
 * temporary program folder, call Switch, and then compare the messages, the model and the folder's
 * contents. A switch that succeeds redraws the view and ends with a message naming the list. One
 * that fails explains itself in a single message and leaves both the list in memory and the files
 * as they were.
 */
#include "editor/ListSwitching.h"
#include "model/ListFile.h"
#include "model/ListFileReader.h"
#include "platform/IoFaults.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/support/Seams.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// List 1 in memory with one pack described and the current pack and slot moved away from their first values.
class ListSwitching : public testing::Test {
protected:
    // The values differ from the defaults so that a test can tell what a switch keeps (the current
    // pack and slot), what it carries into a new list (the settings) and what it clears (the
    // packs).
    ListSwitching() {
        model.List.Packs[1].Description = "in memory";
        model.List.Settings.TopMessage = "my own top";
        model.CurrentPack = 7;
        model.SelectedFile[7] = 4;
    }

    // Switches and records the messages shown before the view was redrawn.
    bool Switch(int n) {
        // Each redraw adds the number of messages shown so far: {0} means one redraw before any
        // message, and an empty list means no redraw at all.
        return SwitchToList(model, n, env, messages, [this] { shownBeforeRedraw.push_back(messages.shown.size()); });
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& shown : messages.shown) {
            texts.push_back(shown.text);
        }
        return texts;
    }

    TempDir program;
    Environment env = TestEnvironment(program.dir(), program.dir());
    Model model = TesterModel();
    RecordingMessages messages;
    std::vector<std::size_t> shownBeforeRedraw;
};

TEST_F(ListSwitching, AListWithoutAFileIsCreatedFromTheSettingsInMemory) {
    ASSERT_TRUE(Switch(3));
    const std::vector<std::string> lines = SplitCrLf(ReadFile(program.file("PKW3.INI")));
    ASSERT_EQ(lines.size(), 97u);
    // Lines are counted from 0. The nickname and the top message must be those in memory, because
    // a new list starts with the current settings.
    EXPECT_EQ(lines[1], "\"Tester\"");
    EXPECT_EQ(lines[6], "\"my own top\"");
    EXPECT_EQ(model.CurrentList, 3);
    // The description "in memory" does not follow the settings into the new list; its packs start
    // empty.
    EXPECT_EQ(model.List.Packs[1], Pack{});
    EXPECT_EQ(model.CurrentPack, 7) << "the pack and slot selection stay across a switch";
    EXPECT_EQ(model.SelectedFile[7], 4);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Offer List #3 Created and Loaded..."});
    EXPECT_EQ(messages.shown[0].title, "Load");
    EXPECT_EQ(shownBeforeRedraw, std::vector<std::size_t>{0}) << "redrawn before the message";
}

TEST_F(ListSwitching, AListWithAFileIsLoadedWithItsOwnSettingsAndClearedPacks) {
    // The name is in mixed case while the list is asked for by number, so the file has to be found
    // whatever its letter case. Its first pack has no description, which lets the test see that
    // pack 1 is cleared.
    WriteFile(program.file("Pkw10.ini"), ListFileWith("Other", {"", "ten two"}));
    ASSERT_TRUE(Switch(10));
    EXPECT_EQ(model.CurrentList, 10);
    EXPECT_EQ(model.List.Settings.NickName, "Other");
    EXPECT_EQ(model.List.Packs[1].Description, "") << "nothing of the list before stays";
    EXPECT_EQ(model.List.Packs[2].Description, "ten two");
    EXPECT_EQ(Texts(), std::vector<std::string>{"Offer List #10 Loaded..."});
    EXPECT_EQ(shownBeforeRedraw, std::vector<std::size_t>{0});
}

// Whatever a file read as an old version holds is the user's: it is kept beside the new list, never overwritten.
struct OldFileRow {
    // Also becomes the test's name through the generator at the end of the table, so it may hold
    // only letters, digits and underscores.
    const char* name;
    std::string bytes;
    bool linkFromElsewhere; // the list's name is a link to a file outside the program folder
    bool earlierKept;       // a PKW4.INI.old of an earlier replacement is there
};
void PrintTo(const OldFileRow& row, std::ostream* out) {
    *out << row.name;
}

// Inherits the fixture with list 1 in memory, so each row replaces list 4's file while another
// list is loaded.
class OldListFile : public ListSwitching, public testing::WithParamInterface<OldFileRow> {};

// Every row must end alike, whatever the bytes were: the old file under a kept name, a complete
// new list under the old name, and two messages in order.
TEST_P(OldListFile, IsKeptAsideAndReplacedUnderItsOwnNameAfterANotice) {
    const OldFileRow& row = GetParam();
    TempDir elsewhere;
    if (row.linkFromElsewhere) {
        WriteFile(elsewhere.file("notes.txt"), row.bytes);
        std::filesystem::create_symlink(elsewhere.file("notes.txt"), program.path() / "pkw4.ini");
    } else {
        WriteFile(program.file("pkw4.ini"), row.bytes);
    }
    if (row.earlierKept) {
        WriteFile(program.file("pkw4.ini.old"), "kept the time before");
    }
    // An earlier kept file is never overwritten: with pkw4.ini.old already there, the next name
    // tried is pkw4.ini.old2.
    const std::string keptAs = program.file(row.earlierKept ? "pkw4.ini.old2" : "pkw4.ini.old");

    ASSERT_TRUE(Switch(4));
    // The notice writes the list's name in capitals, while the kept path follows the lower-case
    // name that the file has on disk.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Packwise has detected an old version of the PKW4.INI file\r"
                                                 "Packwise will now create a new one\r"
                                                 "The old file is kept as " +
                                                     keptAs,
                                                 "Offer List #4 Created and Loaded..."}));
    EXPECT_EQ(messages.shown[0].title, "Packwise 2.00 for Windows");
    EXPECT_EQ(ReadFile(keptAs), row.bytes);
    // Moving the link itself aside keeps the user's file where it was; reading through the kept
    // link still gives the same bytes, as checked above.
    EXPECT_EQ(std::filesystem::is_symlink(keptAs), row.linkFromElsewhere) << "a link is kept as the link";
    if (row.earlierKept) {
        EXPECT_EQ(ReadFile(program.file("pkw4.ini.old")), "kept the time before");
    }
    if (row.linkFromElsewhere) {
        EXPECT_EQ(ReadFile(elsewhere.file("notes.txt")), row.bytes) << "nothing is written through the link";
    }
    // The new list must be a file of its own. Had the link stayed in place, writing the list would
    // have gone into the user's notes.
    EXPECT_FALSE(std::filesystem::is_symlink(program.path() / "pkw4.ini"));
    EXPECT_EQ(SplitCrLf(ReadFile(program.file("pkw4.ini"))).size(), 97u);
    EXPECT_EQ(model.CurrentList, 4);
}

// The row that is not a list gives its length of 7 because its bytes include a zero, at which a
// plain C string would end. Its literal is split after \x7f because the E that follows would
// otherwise be read as another hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(Table, OldListFile,
                         testing::Values(OldFileRow{"old_version", JoinCrLf({"\"1.00\"", "\"Old\""}), false, false},
                                         OldFileRow{"empty", "", false, false},
                                         OldFileRow{"byte_order_mark", "\xef\xbb\xbf\"2.00\"\r\n\"Tester\"\r\n", false,
                                                    false},
                                         OldFileRow{"not_a_list",
                                                    std::string("\x7f"
                                                                "ELF\0\1\2",
                                                                7),
                                                    false, false},
                                         OldFileRow{"link_to_another_file", "my notes\r\n", true, false},
                                         OldFileRow{"replaced_before", JoinCrLf({"\"1.00\""}), false, true}),
                         [](const testing::TestParamInfo<OldFileRow>& entry) { return std::string(entry.param.name); });

TEST_F(ListSwitching, AnOldFileThatCannotBeKeptIsNotReplaced) {
    WriteFile(program.file("pkw4.ini"), "old bytes");
    // Taken before anything runs, so the comparison at the end covers names and contents in the
    // whole program folder.
    const auto files = Snapshot(program.path());
    const Model before = model;
    io_faults::ResetCount();
    // A trial read whose result is not used: it only counts the I/O calls that reading this file
    // takes. If it takes 3, the fault is set for call 4, so the switch still recognises the old
    // file and fails at its first step after that.
    ReadOfferList(program.file("pkw4.ini"), {});
    io_faults::Arm(io_faults::CallsSoFar() + 1, EACCES); // the first call after reading the file
    EXPECT_FALSE(Switch(4));
    io_faults::Disarm();
    // Neither a kept copy nor a half-written new list may be left behind.
    EXPECT_EQ(Snapshot(program.path()), files);
    EXPECT_EQ(model.List, before.List);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("Offer List #4 was not replaced"), std::string::npos)
        << messages.shown[0].text;
    EXPECT_NE(messages.shown[0].text.find("the file and the offer list in memory are unchanged."), std::string::npos)
        << messages.shown[0].text;
}

TEST_F(ListSwitching, AFileThatCannotBeReadOrCreatedLeavesTheModelAsItWas) {
    struct Row {
        const char* name;
        int list;
        bool fileThere;
        int error;
        const char* told;
    };
    // The same fault, on the first I/O call, meets two different paths: list 2 has a file to read,
    // list 5 has none and must be created. The message has to say which of the two did not happen.
    const Row rows[] = {
        {"unreadable", 2, true, EIO, "Offer List #2 was not loaded"},
        {"cannot be created", 5, false, ENOSPC, "Offer List #5 was not created"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.fileThere) {
            WriteFile(program.file("pkw" + std::to_string(row.list) + ".ini"), ListFileWith("Other", {"two"}));
        }
        // Taken after this row's file is written, so that file counts as part of the state to be
        // kept.
        const auto files = Snapshot(program.path());
        const Model before = model;
        // The fixture is shared by both rows, so the messages of the first must go before those of
        // the second are counted.
        messages.shown.clear();
        io_faults::Arm(1, row.error);
        EXPECT_FALSE(Switch(row.list));
        io_faults::Disarm();
        EXPECT_EQ(model.List, before.List);
        EXPECT_EQ(model.CurrentList, 1);
        EXPECT_EQ(Snapshot(program.path()), files);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].text.find(row.told), std::string::npos) << messages.shown[0].text;
        EXPECT_TRUE(shownBeforeRedraw.empty()) << "nothing to redraw";
    }
}

TEST_F(ListSwitching, ADamagedListFileIsLoadedAndTheUserIsToldWhatIsWrong) {
    std::string list = ListFileWith("Other", {"two"});
    // Cuts the file just before its end mark, as if writing had stopped there; everything in front
    // of the mark is intact.
    list.resize(list.find("\"^DONE^\""));
    WriteFile(program.file("pkw2.ini"), list);
    ASSERT_TRUE(Switch(2));
    EXPECT_EQ(model.List.Packs[1].Description, "two");
    // Damage does not stop the load: the warning comes first and the usual message still follows.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text.rfind("Offer List #2 was loaded from " + program.file("pkw2.ini"), 0), 0u)
        << messages.shown[0].text;
    EXPECT_EQ(messages.shown[1].text, "Offer List #2 Loaded...");
}

TEST_F(ListSwitching, APathTheClientCannotTakeIsNamedWhenTheListIsLoaded) {
    std::vector<std::string> lines = SplitCrLf(ListFileWith("Other", {"one", "two", "three"}));
    // Pack 2's end line gets two file lines in front: a command hidden in a name, and a relative path.
    const std::size_t packTwoEnd = 9 + 4 * 2 - 1;
    lines.insert(lines.begin() + static_cast<long>(packTwoEnd),
                 {"\"/srv/a.zip | /quit owned\",\"5\"", "\"files/small.bin\",\"6\""});
    WriteFile(program.file("pkw2.ini"), JoinCrLf(lines));
    ASSERT_TRUE(Switch(2));
    EXPECT_EQ(model.List.Packs[2].Files[1].FileName, "/srv/a.zip | /quit owned") << "the files stay in their pack";
    ASSERT_EQ(messages.shown.size(), 2u);
    // Only the relative path is named. The other file also has a name that needs care, but its
    // path is a full one and Save can offer it through a link.
    EXPECT_EQ(messages.shown[0].text,
              "Offer List #2 holds files that Packwise cannot offer:\rPack 2: files/small.bin is "
              "not a full path.\rPick these files again, or remove them from their packs, "
              "before you save.")
        << "a name Save offers through a link needs no word";
    EXPECT_EQ(messages.shown[1].text, "Offer List #2 Loaded...");
}

// Everyday names (blanks) need links, which Save places without asking anything of the user: a list loads without a
// word, before and after they are placed.
TEST_F(ListSwitching, FilesOfferedThroughLinksAreNotReported) {
    model.List.Packs[1] = Pack{};
    model.List.Packs[1].Description = "Music";
    PutFile(model.List.Packs[1], 1, "/home/user/My Music/Track One.mp3", "4100");
    WriteFile(program.file("pkw1.ini"), "");
    ASSERT_FALSE(WriteOfferList(program.file("pkw1.ini"), model.List).has_value());
    // List 1 is already the current list; switching to it reads its file again, so this is a true
    // load.
    ASSERT_TRUE(Switch(1));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Offer List #1 Loaded..."});

    std::filesystem::create_directories(program.path() / "send" / "1");
    // Stands for the link Save would have placed, with the blanks of the name turned into
    // underscores. A symbolic link can be made without its target existing, so no music file is
    // needed.
    std::filesystem::create_symlink("/home/user/My Music/Track One.mp3", program.path() / "send/1/Track_One.mp3");
    messages.shown.clear();
    ASSERT_TRUE(Switch(1));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Offer List #1 Loaded..."});
}

} // namespace
} // namespace pkw::test
