/*
 * Tests putting dropped files into a pack, from filling slots to telling the user about the rest.
 * PutFilesIntoPack takes the paths in order, fills free slots and returns the filled slot numbers,
 * the paths left out with a reason, and whether the pack refused as a comment. ReportLeftOut turns
 * such a result into one notice, or none if nothing was left out. DropFilesOnPack does both, makes
 * the pack current, and calls for a redraw before the notice appears.
 */
#include "editor/PutFiles.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/support/Seams.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pkw::test {
namespace {

// A folder of files to drop (a.zip of 100 bytes, b.zip of 2000, c.zip of 30, a folder "sub") and pack 3, which
// holds a file of 5 bytes in slot 2 and a size stored by hand.
struct DropWorld {
    DropWorld() {
        WriteFile(dir.file("a.zip"), std::string(100, 'x'));
        WriteFile(dir.file("b.zip"), std::string(2000, 'x'));
        WriteFile(dir.file("c.zip"), std::string(30, 'x'));
        std::filesystem::create_directory(dir.file("sub"));
        model.List.Packs[3].Description = "Drop target";
        // With slot 2 taken, the first free slots are 1 and 3, so a fill that appended after the
        // last used slot would show.
        model.List.Packs[3].Files[2] = {"/old/kept.txt", "5"};
        model.List.Packs[3].SizeBytes = "5";
    }
    std::string File(const std::string& name) const { return dir.file(name); }

    TempDir dir;
    Environment env = TestEnvironment(dir.dir() + "prog/", dir.dir() + "wine/");
    Model model;
};

// Each slot of pack 3 that holds a file of the drop folder, as "slot:name:size".
std::vector<std::string> DroppedSlots(const DropWorld& world) {
    std::vector<std::string> slots;
    const std::string folder = world.dir.dir();
    for (int s = 1; s <= kSlotCount; ++s) {
        const PackFile& file = world.model.List.Packs[3].Files[s];
        // The folder ends in a slash, so cutting it off leaves the bare name: a.zip in slot 1
        // becomes "1:a.zip:100". Files under /old/ and DOS paths do not match and are skipped.
        if (file.FileName.starts_with(folder)) {
            slots.push_back(std::to_string(s) + ":" + file.FileName.substr(folder.size()) + ":" + file.FileSize);
        }
    }
    return slots;
}

TEST(PutFilesIntoPack, FillsTheFreeSlotsInOrderAndLeavesOutWhatCannotGoIn) {
    struct Row {
        const char* name;
        std::function<void(DropWorld&)> before;
        std::vector<std::string> dropped; // names in the drop folder, or full paths
        std::vector<std::string> slots;
        std::string size;
        std::vector<std::string> leftOut; // "name: why"
    };
    // Expected sizes include the 5 bytes in slot 2 where that file is kept: 5 + 100 + 2000 = 2105,
    // and 5 + 30 = 35.
    const Row rows[] = {
        {"two files take the first free slots around a used one",
         [](DropWorld&) {},
         {"a.zip", "b.zip"},
         {"1:a.zip:100", "3:b.zip:2000"},
         "2105",
         {}},
        {"a folder is left out, the files after it go on",
         [](DropWorld&) {},
         {"sub", "c.zip"},
         {"1:c.zip:30"},
         "35",
         {"sub: is a folder, not a file"}},
        {"a file that is gone is left out",
         [](DropWorld&) {},
         {"gone.zip", "a.zip"},
         {"1:a.zip:100"},
         "105",
         {"gone.zip: cannot be read: No such file or directory"}},
        {"a path a list file cannot hold is left out as Pick File refuses it",
         [](DropWorld& w) { WriteFile(w.File("say \"hi\".zip"), "x"); },
         {"say \"hi\".zip"},
         {},
         "5",
         {"say \"hi\".zip: cannot go into a pack: its path holds a double quote, which an offer list file cannot "
          "hold"}},
        {"a full pack leaves out every file",
         [](DropWorld& w) {
             // All 22 slots get one byte each. The folder in this row is still reported as a
             // folder, so that reason wins over the lack of a free slot.
             for (int s = 1; s <= kSlotCount; ++s) {
                 w.model.List.Packs[3].Files[s] = {"/old/f" + std::to_string(s), "1"};
             }
             w.model.List.Packs[3].SizeBytes = "22";
         },
         {"a.zip", "sub"},
         {},
         "22",
         {"a.zip: did not fit: pack 3 has no free slot left", "sub: is a folder, not a file"}},
        {"the last free slot takes the first file, the next finds none",
         [](DropWorld& w) {
             // Fills slots 1 to 21, slot 2 included, and leaves the stored size at 5. The expected
             // 121 is 21 + 100, which shows that the size is summed from the slots and not added
             // to the stored value, which would give 105.
             for (int s = 1; s < kSlotCount; ++s) {
                 w.model.List.Packs[3].Files[s] = {"/old/f" + std::to_string(s), "1"};
             }
         },
         {"a.zip", "b.zip"},
         {"22:a.zip:100"},
         "121",
         {"b.zip: did not fit: pack 3 has no free slot left"}},
        {"a comment pack takes nothing",
         [](DropWorld& w) {
             w.model.List.Packs[3] = Pack{"-- Comment --", "0", "1", {}};
         },
         {"a.zip"},
         {},
         "0",
         {}},
    };
    for (const Row& row : rows) {
        DropWorld world;
        row.before(world);
        // Copied after the row's own changes, so that the slot check below compares with what the
        // drop found.
        const Pack before = world.model.List.Packs[3];
        std::vector<std::string> paths;
        for (const std::string& name : row.dropped) {
            paths.push_back(world.File(name));
        }
        const PutResult result = PutFilesIntoPack(world.model, world.env, 3, paths);
        std::vector<std::string> leftOut;
        for (const LeftOutFile& file : result.leftOut) {
            leftOut.push_back(file.path.substr(world.dir.dir().size()) + ": " + file.why);
        }
        EXPECT_EQ(DroppedSlots(world), row.slots) << row.name;
        for (int s = 1; s <= kSlotCount; ++s) {
            // A slot that the result does not list as filled must be untouched, which also catches
            // a file put in without being reported.
            if (std::find(result.filledSlots.begin(), result.filledSlots.end(), s) == result.filledSlots.end()) {
                EXPECT_EQ(world.model.List.Packs[3].Files[s], before.Files[s]) << row.name << ", slot " << s;
            }
        }
        EXPECT_EQ(world.model.List.Packs[3].SizeBytes, row.size) << row.name;
        EXPECT_EQ(leftOut, row.leftOut) << row.name;
        EXPECT_EQ(result.refused, world.model.List.Packs[3].CommentFlag == "1") << row.name;
        // Each path ends up in one of the two lists: sub and c.zip give 1 filled + 1 left out = 2.
        // A comment pack reports neither, since it refuses the drop as a whole.
        EXPECT_EQ(result.filledSlots.size() + result.leftOut.size(), result.refused ? 0 : paths.size()) << row.name;
    }
}

TEST(PutFilesIntoPack, ADosPathIsMeasuredThroughTheDriveMappingAndKeptAsItIs) {
    DropWorld world;
    std::filesystem::create_directories(world.dir.path() / "wine" / "dosdevices");
    // Drive d: leads to the drop folder itself, so D:\B.ZIP is matched with b.zip despite its case
    // and measured at 2000 bytes.
    std::filesystem::create_directory_symlink(world.dir.path(), world.dir.path() / "wine" / "dosdevices" / "d:");
    const PutResult result = PutFilesIntoPack(world.model, world.env, 3, {"D:\\B.ZIP"});
    EXPECT_EQ(result.filledSlots, std::vector<int>{1});
    EXPECT_EQ(world.model.List.Packs[3].Files[1], (PackFile{"D:\\B.ZIP", "2000"}));
}

// Looked up as it stands, E:\B.ZIP would be a name relative to the working folder.
TEST(PutFilesIntoPack, ADosPathOnADriveWineDoesNotMapIsLeftOutForThatReason) {
    DropWorld world;
    const PutResult result = PutFilesIntoPack(world.model, world.env, 3, {"E:\\B.ZIP"});
    EXPECT_TRUE(result.filledSlots.empty());
    ASSERT_EQ(result.leftOut.size(), 1u);
    EXPECT_EQ(result.leftOut[0].why, "is on a drive that Wine does not map");
}

TEST(ReportLeftOut, SaysHowManyAndWhyInOneMessage) {
    struct Row {
        std::size_t offered;
        std::size_t leftOut;
        std::string text; // "" for no message
    };
    // The noun follows the number offered and the verb the number left out, hence "2 of 3 files
    // were" here and "1 of 2 files was" further down. At most ten paths are listed; with 12 the
    // rest becomes "and 2 more."
    const Row rows[] = {
        {2, 0, ""},
        {1, 1, "1 of 1 file was not put into pack 4:\r/f/1 is a folder, not a file."},
        {3, 2, "2 of 3 files were not put into pack 4:\r/f/1 is a folder, not a file.\r/f/2 is a folder, not a file."},
        {12, 12,
         "12 of 12 files were not put into pack 4:\r/f/1 is a folder, not a file.\r/f/2 is a folder, not a file.\r/f/3 "
         "is a folder, not a file.\r/f/4 is a folder, not a file.\r/f/5 is a folder, not a file.\r/f/6 is a folder, "
         "not a file.\r/f/7 is a folder, not a file.\r/f/8 is a folder, not a file.\r/f/9 is a folder, not a file.\r"
         "/f/10 is a folder, not a file.\rand 2 more."},
    };
    for (const Row& row : rows) {
        PutResult result;
        for (std::size_t i = 1; i <= row.leftOut; ++i) {
            result.leftOut.push_back({"/f/" + std::to_string(i), "is a folder, not a file"});
        }
        RecordingMessages messages;
        ReportLeftOut(messages, 4, row.offered, result);
        if (row.text.empty()) {
            EXPECT_TRUE(messages.shown.empty()) << row.offered;
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, row.text);
        EXPECT_EQ(messages.shown[0].title, "Notice");
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
    }
}

TEST(ReportLeftOut, ShowsALineBreakInAPathAsAQuestionMark) {
    PutResult result;
    // A raw line break would look like the start of another entry, because entries are separated
    // by line breaks.
    result.leftOut.push_back({"/f/a\nb", "is a folder, not a file"});
    RecordingMessages messages;
    ReportLeftOut(messages, 1, 1, result);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "1 of 1 file was not put into pack 1:\r/f/a?b is a folder, not a file.");
}

TEST(DropFilesOnPack, MakesThePackCurrentAndTellsWhatWasLeftOut) {
    DropWorld world;
    RecordingMessages messages;
    EXPECT_TRUE(
        DropFilesOnPack(world.model, world.env, messages, 3, {world.File("a.zip"), world.File("sub")}, {}, [] {}));
    // Pack 1 is current in a new model, so this value comes from the drop.
    EXPECT_EQ(world.model.CurrentPack, 3);
    EXPECT_EQ(world.model.List.Packs[3].Files[1], (PackFile{world.File("a.zip"), "100"}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "1 of 2 files was not put into pack 3:\r" + world.File("sub") + " is a folder, not a file.");
}

TEST(DropFilesOnPack, ShowsWhatWentInBeforeItTellsWhatWasLeftOut) {
    DropWorld world;
    RecordingMessages messages;
    int redraws = 0;
    EXPECT_TRUE(DropFilesOnPack(world.model, world.env, messages, 3, {world.File("a.zip"), world.File("sub")}, {}, [&] {
        // The checks sit inside the callback because only there can the order be seen: slot 1 is
        // filled already and no message has been shown.
        ++redraws;
        EXPECT_TRUE(messages.shown.empty()) << "the message came first";
        EXPECT_EQ(world.model.List.Packs[3].Files[1], (PackFile{world.File("a.zip"), "100"}));
    }));
    // Without this count the test would pass if the callback were never run.
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST(DropFilesOnPack, ACommentPackRefusesTheDropAsItRefusesPickFile) {
    DropWorld world;
    world.model.List.Packs[5].CommentFlag = "1";
    const OfferList before = world.model.List;
    RecordingMessages messages;
    // The false tells the caller that nothing was dropped: list, current pack and messages all
    // stay as they were.
    EXPECT_FALSE(DropFilesOnPack(world.model, world.env, messages, 5, {world.File("a.zip")}, {}, [] {}));
    EXPECT_EQ(world.model.List, before);
    EXPECT_EQ(world.model.CurrentPack, 1);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace pkw::test
