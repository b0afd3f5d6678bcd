/*
 * Saves offer lists with WriteOfferList, reads them back with ReadOfferList and compares the two,
 * which holds writer and reader to one layout. The first three tests go through SavedAndReloaded,
 * which takes its path from ListFilePath and returns a Model whose List came from the file. The
 * last two turn to ListFilePath itself: how it finds a file whose name differs in letter case, and
 * what it answers when there is none.
 */
#include "model/ListFile.h"
#include "model/ListFileReader.h"
#include "model/PackFigures.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace pkw {
namespace {

using test::TesterModel;

// Writes the model as list n into `dir` and reads the file into a fresh, cleared model.
Model SavedAndReloaded(const test::TempDir& dir, const Model& saved) {
    const std::string path = ListFilePath(dir.dir(), saved.CurrentList);
    // The returned status is empty on success, so EXPECT_FALSE means the write worked. ASSERT_
    // macros cannot stand in a function that returns a value, so a failure here is recorded and
    // the helper still goes on to return a Model.
    EXPECT_FALSE(WriteOfferList(path, saved.List));
    Model loaded;
    // Default-constructed settings go in rather than the saved ones, so nothing of the saved model
    // reaches the reader except through the file.
    ListReadResult result = ReadOfferList(path, {});
    EXPECT_EQ(result.outcome, ListReadResult::Outcome::Loaded);
    EXPECT_EQ(result.problem, "");
    loaded.List = std::move(result.list);
    return loaded;
}

TEST(ListFileRoundTrip, FullPackOf22FilesLeavesTheLaterPacksIntact) {
    test::TempDir dir;
    Model model = TesterModel();
    Pack& full = model.List.Packs[5];
    full.Description = "All slots";
    for (int k = 1; k <= kSlotCount; ++k) {
        full.Files[k] = {"C:\\FULL\\F" + std::to_string(k) + ".ZIP", std::to_string(1000 + k)};
    }
    // The sizes run from 1001 to 1022, so the sum is 22 * 1000 + 253 = 22253.
    full.SizeBytes = SumOfFileSizes(full);
    for (int p = 6; p <= kPackCount; ++p) {
        Pack& later = model.List.Packs[p];
        later.Description = "Pack " + std::to_string(p);
        later.Files[1] = {"C:\\P" + std::to_string(p), std::to_string(p)};
        later.SizeBytes = std::to_string(p);
    }

    Model loaded = SavedAndReloaded(dir, model);

    EXPECT_EQ(loaded.List, model.List);
    // An empty list takes 97 lines, 9 of header and 4 for each of the 22 packs. Every file adds
    // one line: 22 for the full pack and 17 for packs 6 to 22 with one file each.
    EXPECT_EQ(test::SplitCrLf(test::ReadFile(dir.file("PKW1.INI"))).size(), 97u + 22u + 17u);
}

TEST(ListFileRoundTrip, SlotsWithGapsComeBackContiguousWithTheSameSize) {
    test::TempDir dir;
    Model model = TesterModel();
    Pack& pack = model.List.Packs[2];
    pack.Description = "Gap";
    pack.Files[1] = {"C:\\A.ZIP", "1000"};
    pack.Files[3] = {"C:\\C.ZIP", "2000"};
    pack.SizeBytes = "3000";

    Model loaded = SavedAndReloaded(dir, model);

    // Gaps between slots are not kept: the file from slot 3 comes back in slot 2, and slot 3 is
    // empty. The size stays 1000 + 2000 = 3000.
    const Pack& back = loaded.List.Packs[2];
    EXPECT_EQ(back.Files[1], (PackFile{"C:\\A.ZIP", "1000"}));
    EXPECT_EQ(back.Files[2], (PackFile{"C:\\C.ZIP", "2000"}));
    EXPECT_EQ(back.Files[3], PackFile{});
    EXPECT_EQ(back.SizeBytes, "3000");
    EXPECT_EQ(back.Description, "Gap");
}

TEST(ListFileRoundTrip, TextValuesSurviveAsTheyAre) {
    struct Row {
        const char* name;
        std::string description;
        std::string readBack;
    };
    // The row with the NUL gives its length of 6 explicitly, since a string built from the bare
    // literal would end at the NUL.
    const Row rows[] = {
        {"commas", "Tools, games, and more", "Tools, games, and more"},
        {"only commas", ",,", ",,"},
        {"leading and trailing blanks", "  spaced  ", "  spaced  "},
        {"the end marker as a description", "^DONE^", "^DONE^"},
        {"8-bit and NUL bytes", std::string("caf\xe9\0!", 6), std::string("caf\xe9\0!", 6)},
        {"a double quote cannot be stored and becomes an apostrophe", "say \"hi\"", "say 'hi'"},
    };
    for (const Row& row : rows) {
        test::TempDir dir;
        Model model = TesterModel();
        model.List.Packs[3].Description = row.description;
        model.List.Settings.TopMessage = row.description;
        model.List.Packs[3].Files[1] = {"C:\\" + row.description, "7"};

        Model loaded = SavedAndReloaded(dir, model);

        EXPECT_EQ(loaded.List.Packs[3].Description, row.readBack) << row.name;
        EXPECT_EQ(loaded.List.Settings.TopMessage, row.readBack) << row.name;
        EXPECT_EQ(loaded.List.Packs[3].Files[1].FileName, "C:\\" + row.readBack) << row.name;
        // The neighbour must still be empty; a value mistaken for the end marker or cut at a comma
        // could push later lines into the next pack.
        EXPECT_EQ(loaded.List.Packs[4], Pack{}) << row.name;
    }
}

TEST(ListFileLookup, ListFileInOtherLetterCaseIsReadAndReplacedUnderItsOwnName) {
    test::TempDir dir;
    Model model = TesterModel();
    model.CurrentList = 3;
    model.List.Packs[1].Description = "First save";
    ASSERT_FALSE(WriteOfferList(ListFilePath(dir.dir(), 3), model.List));
    std::filesystem::rename(dir.path() / "PKW3.INI", dir.path() / "pkw3.ini");

    // The number 3 now has to lead to the file under its lower-case name, so the read and the
    // second save below both use pkw3.ini.
    EXPECT_EQ(ListFilePath(dir.dir(), 3), dir.file("pkw3.ini"));
    Model loaded = TesterModel();
    loaded.CurrentList = 3;
    ListReadResult read = ReadOfferList(ListFilePath(dir.dir(), 3), loaded.List.Settings);
    ASSERT_EQ(read.outcome, ListReadResult::Outcome::Loaded);
    loaded.List = std::move(read.list);
    EXPECT_EQ(loaded.List.Packs[1].Description, "First save");

    loaded.List.Packs[1].Description = "Second save";
    ASSERT_FALSE(WriteOfferList(ListFilePath(dir.dir(), 3), loaded.List));

    const auto files = test::Snapshot(dir.path());
    // A single file shows that the second save replaced pkw3.ini and did not put a PKW3.INI beside
    // it.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].first, "pkw3.ini");
    EXPECT_NE(files[0].second.find("Second save"), std::string::npos);
}

TEST(ListFileLookup, PathOfAMissingFileIsTheUpperCaseName) {
    // With no file to match, the name is built from the number without padding, as 1 and 10 show.
    EXPECT_EQ(ListFilePath("/nonexistent-pkw-dir/", 1), "/nonexistent-pkw-dir/PKW1.INI");
    EXPECT_EQ(ListFilePath("/nonexistent-pkw-dir/", 10), "/nonexistent-pkw-dir/PKW10.INI");
}

} // namespace
} // namespace pkw
