/*
 * Checks the bytes that WriteOfferList and WriteNewOfferList put on disk, mostly against expected
 * lines built with HeaderLines and AppendEmptyPacks and joined with CR LF. The failure case looks
 * at the returned FileStatus, and the last test sets both writer and reader against a fixture. An
 * empty status stands for success throughout.
 */
#include "model/ListFile.h"
#include "model/ListFileReader.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"

#include <gtest/gtest.h>

namespace pkw {
namespace {

using test::AppendEmptyPacks;
using test::HeaderLines;
using test::TesterModel;

TEST(WriteOfferList, EmptyListIsTheHeaderAnd22EmptyPacksIn97Lines) {
    test::TempDir dir;
    Model model = TesterModel();
    model.List.Settings.FormatVersion = "1.5"; // whatever was read, the writer's version is written

    ASSERT_FALSE(WriteOfferList(dir.file("PKW1.INI"), model.List));

    std::vector<std::string> expected = HeaderLines(model.List.Settings);
    AppendEmptyPacks(expected, kPackCount);
    // 9 header lines and 22 packs of 4 lines make 97; checking the expectation first keeps a wrong
    // helper from being blamed on the writer.
    ASSERT_EQ(expected.size(), 97u);
    EXPECT_EQ(test::ReadFile(dir.file("PKW1.INI")), test::JoinCrLf(expected));
}

TEST(WriteNewOfferList, WritesTheGivenHeaderAnd22EmptyPacks) {
    test::TempDir dir;
    ListSettings header = DefaultSettings("C:\\MIRC\\MIRC.INI", "1");
    header.FormatVersion = "";
    // The path is already taken, so the exact comparison below also proves that none of the old
    // content survives.
    test::WriteFile(dir.file("PKW4.INI"), "an old file");

    ASSERT_FALSE(WriteNewOfferList(dir.file("PKW4.INI"), header));

    std::vector<std::string> expected = HeaderLines(header);
    AppendEmptyPacks(expected, kPackCount);
    EXPECT_EQ(test::ReadFile(dir.file("PKW4.INI")), test::JoinCrLf(expected));
    EXPECT_EQ(test::Snapshot(dir.path()).size(), 1u) << "no temporary file is left behind";
}

TEST(WriteNewOfferList, ReportsAFolderThatDoesNotExist) {
    test::TempDir dir;
    FileStatus status = WriteNewOfferList(dir.file("missing/PKW1.INI"), DefaultSettings("", "0"));
    ASSERT_TRUE(status);
    // Only the file name and a non-empty reason are checked, which leaves the wording of the
    // message free.
    EXPECT_NE(status->path.find("PKW1.INI"), std::string::npos);
    EXPECT_FALSE(status->reason.empty());
}

TEST(WriteOfferList, EmptyCommentFlagIsWrittenAsZero) {
    test::TempDir dir;
    Model model = TesterModel();
    model.List.Packs[4].CommentFlag = "";
    model.List.Packs[4].Description = "Flagless";
    model.List.Packs[5].CommentFlag = "1";

    ASSERT_FALSE(WriteOfferList(dir.file("PKW2.INI"), model.List));

    const std::vector<std::string> lines = test::SplitCrLf(test::ReadFile(dir.file("PKW2.INI")));
    ASSERT_EQ(lines.size(), 97u);
    // Pack p of a list without files starts at index 9 + (p - 1) * 4, counted from 0. Pack 4 is
    // thus at 21, its description at 22, and pack 5 begins 4 lines later at 25.
    const std::size_t pack4 = 9 + 3 * 4;
    EXPECT_EQ(lines[pack4], "\"0\"");
    EXPECT_EQ(lines[pack4 + 1], "\"Flagless\"");
    EXPECT_EQ(lines[pack4 + 4], "\"1\"");
}

// The writer's output and the reader's view of the same file, against bytes written by hand.
TEST(ListFile, WrittenFileMatchesTheCheckedInFixtureAndReadsBackTheSame) {
    test::TempDir dir;
    Model model = TesterModel();
    Pack& tracks = model.List.Packs[1];
    tracks.Description = "Demo tracks, part 1";
    // Set by hand to the sum of the two files below, 1024 + 2048.
    tracks.SizeBytes = "3072";
    tracks.Files[1] = {"C:\\MUSIC\\TRACK1.MID", "1024"};
    tracks.Files[2] = {"C:\\MUSIC\\TRACK2.MID", "2048"};
    model.List.Packs[2].Description = "--- Music ---";
    model.List.Packs[2].CommentFlag = "1";

    ASSERT_FALSE(WriteOfferList(dir.file("PKW1.INI"), model.List));
    EXPECT_EQ(test::ReadFile(dir.file("PKW1.INI")), test::Fixture("model/two-packs.ini"));

    // The reader gets the fixture in a folder of its own, not the file just written, so an error
    // shared by writer and reader cannot cancel itself out.
    test::TempDir other;
    test::WriteFile(other.file("PKW1.INI"), test::Fixture("model/two-packs.ini"));
    ListReadResult result = ReadOfferList(other.file("PKW1.INI"), {});
    EXPECT_EQ(result.outcome, ListReadResult::Outcome::Loaded);
    EXPECT_EQ(result.problem, "");
    EXPECT_EQ(result.list, model.List);
}

} // namespace
} // namespace pkw
