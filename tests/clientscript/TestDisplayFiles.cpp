#include "clientscript/DisplayFiles.h"
#include "tests/clientscript/ScriptTestModels.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

class DisplayFiles : public testing::Test {
protected:
    void SetUp() override { model.ProgramDir = dir.dir(); }
    std::string Offer() { return ReadFile(dir.file("offer.dis")); }
    std::string Summary() { return ReadFile(dir.file("numofile.dis")); }

    TempDir dir;
    Model model = UtilitiesAndGameDemo();
};

TEST_F(DisplayFiles, WritesTheSummaryAndOneLinePerListedPack) {
    ASSERT_FALSE(WriteDisplayFiles(model.List, model.ProgramDir));
    EXPECT_EQ(Summary(), "2 Packs Offered. (27kb)  Type /CTCP Tester XDCC LIST for a list of files I'm offering.\r\n");
    EXPECT_EQ(Offer(), JoinCrLf({
                           "[**] PACKS OFFERED. /MSG Tester XDCC SEND #N for autosend pack #N",
                           "#1 Utilities [2 file(s), 26kb]",
                           "-- games below, %P% stays --",
                           "#3 Game demo [1 file(s), 0kb]",
                       }));
}

TEST_F(DisplayFiles, AListWithoutDescriptionsGivesTheTopMessageAlone) {
    ClearPacks(model.List);
    ASSERT_FALSE(WriteDisplayFiles(model.List, model.ProgramDir));
    EXPECT_EQ(Offer(), JoinCrLf({"[**] PACKS OFFERED. /MSG Tester XDCC SEND #N for autosend pack #N"}));
    EXPECT_EQ(Summary(), "0 Packs Offered. (0kb)  Type /CTCP Tester XDCC LIST for a list of files I'm offering.\r\n");
}

TEST_F(DisplayFiles, AnEmptyExpansionStillGivesItsLine) {
    model.List.Settings.TopMessage = "";
    model.List.Settings.SummaryLine = "   %T%";
    model.List.Settings.PackLine = "   %P%";
    model.List.Packs[5].Description = " "; // a blank is not an empty description
    ASSERT_FALSE(WriteDisplayFiles(model.List, model.ProgramDir));
    EXPECT_EQ(Summary(), "\r\n");
    EXPECT_EQ(Offer(), JoinCrLf({"", "", "-- games below, %P% stays --", "", ""}));
}

TEST_F(DisplayFiles, ReplacesExistingFilesUnderTheirOwnLetterCase) {
    WriteFile(dir.file("OFFER.DIS"), "old offer\r\nsecond\r\nthird\r\n");
    WriteFile(dir.file("NumoFile.Dis"), "old summary\r\n");
    ASSERT_FALSE(WriteDisplayFiles(model.List, model.ProgramDir));
    EXPECT_FALSE(std::filesystem::exists(dir.file("offer.dis")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("numofile.dis")));
    EXPECT_EQ(ReadFile(dir.file("OFFER.DIS")).substr(0, 6), "[**] P");
    EXPECT_EQ(ReadFile(dir.file("NumoFile.Dis")).substr(0, 2), "2 ");
    EXPECT_EQ(Snapshot(dir.path()).size(), 2u);
}

TEST_F(DisplayFiles, SavingTwiceGivesTheSameFiles) {
    ASSERT_FALSE(WriteDisplayFiles(model.List, model.ProgramDir));
    auto first = Snapshot(dir.path());
    ASSERT_FALSE(WriteDisplayFiles(model.List, model.ProgramDir));
    EXPECT_EQ(Snapshot(dir.path()), first);
}

TEST_F(DisplayFiles, AFailureNamesTheFileAndLeavesItAsItWas) {
    std::filesystem::create_directory(dir.file("offer.dis"));
    FileStatus status = WriteDisplayFiles(model.List, model.ProgramDir);
    ASSERT_TRUE(status);
    EXPECT_NE(status->path.find("offer.dis"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("offer.dis")));
    auto files = Snapshot(dir.path());
    ASSERT_EQ(files.size(), 1u) << "no temporary file may stay behind";
    EXPECT_EQ(files[0].first, "numofile.dis");
}

} // namespace
} // namespace pkw::test
