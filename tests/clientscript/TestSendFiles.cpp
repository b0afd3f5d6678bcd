#include "clientscript/SendFiles.h"
#include "tests/support/Samples.h"
#include "tests/support/Scripts.h"

#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// One file in pack 3, planned from the program folder "/prog/" with no drive mapped.
struct PathCase {
    const char* name;
    std::string path;
    std::string fileList; // what pack 3's SEND rules give the client
    std::string link;     // "" when no link is needed
};
void PrintTo(const PathCase& row, std::ostream* out) {
    *out << row.name;
}

class PlanOfOnePath : public testing::TestWithParam<PathCase> {};

TEST_P(PlanOfOnePath, NamesTheFileOrItsLink) {
    Model model = EmptyOffer();
    PutFile(model.List.Packs[3], 1, GetParam().path, "10");
    const SendPlan plan = PlanFor(model.List);
    EXPECT_EQ(plan.fileLists[3], GetParam().fileList);
    EXPECT_TRUE(plan.unoffered.empty());
    if (GetParam().link.empty()) {
        EXPECT_TRUE(plan.links.empty());
    } else {
        ASSERT_EQ(plan.links.size(), 1u);
        EXPECT_EQ(plan.links[0].path, GetParam().link);
        EXPECT_EQ(plan.links[0].target, GetParam().path);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PlanOfOnePath,
    testing::Values(
        PathCase{"native", "/srv/a.zip", "Z:\\srv\\a.zip ", ""},
        PathCase{"DOS", "C:\\OFFER\\A.ZIP", "C:\\OFFER\\A.ZIP ", ""},
        PathCase{"accented, in the code page", "/srv/R\xC3\xA9sum\xC3\xA9.pdf", "Z:\\srv\\R\xE9sum\xE9.pdf ", ""},
        PathCase{"blank in a folder", "/home/u/My Music/Track.mp3", "Z:\\prog\\send\\3\\Track.mp3 ",
                 "/prog/send/3/Track.mp3"},
        PathCase{"blanks in the name", "/srv/Track One.mp3", "Z:\\prog\\send\\3\\Track_One.mp3 ",
                 "/prog/send/3/Track_One.mp3"},
        PathCase{"a command after a bar", "/srv/a.zip | /quit owned", "Z:\\prog\\send\\3\\quit_owned ",
                 "/prog/send/3/quit_owned"},
        PathCase{"identifiers", "/srv/$me%x%.zip", "Z:\\prog\\send\\3\\_me_x_.zip ", "/prog/send/3/_me_x_.zip"},
        PathCase{"not UTF-8", "/srv/bad\xFF.zip", "Z:\\prog\\send\\3\\bad_.zip ", "/prog/send/3/bad_.zip"},
        PathCase{"not in the code page", "/srv/\xE4\xB8\xAD\xE6\x96\x87.txt", "Z:\\prog\\send\\3\\__.txt ",
                 "/prog/send/3/__.txt"},
        PathCase{"surrounding blanks are no part of the name", "  /srv/a.zip ", "Z:\\srv\\a.zip ", ""}),
    [](const auto& row) {
        std::string name = row.param.name;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(SendPlan, TwoLinksOfOnePackNeverMeetAndEachPackHasItsFolder) {
    Model model = EmptyOffer();
    PutFile(model.List.Packs[1], 1, "/a b/song.mp3", "1");
    PutFile(model.List.Packs[1], 2, "/c d/song.mp3", "1");
    PutFile(model.List.Packs[1], 5, "/e f/SONG.mp3", "1");
    PutFile(model.List.Packs[2], 1, "/g h/song.mp3", "1");
    const SendPlan plan = PlanFor(model.List);
    ASSERT_EQ(plan.links.size(), 4u);
    EXPECT_EQ(plan.links[0].path, "/prog/send/1/song.mp3");
    EXPECT_EQ(plan.links[1].path, "/prog/send/1/song_2.mp3");
    EXPECT_EQ(plan.links[2].path, "/prog/send/1/SONG_3.mp3") << "the client does not tell letter case apart";
    EXPECT_EQ(plan.links[3].path, "/prog/send/2/song.mp3");
    EXPECT_EQ(plan.fileLists[1], "Z:\\prog\\send\\1\\song.mp3 Z:\\prog\\send\\1\\song_2.mp3 "
                                 "Z:\\prog\\send\\1\\SONG_3.mp3 ");
}

TEST(SendPlan, FilesThatCannotBeOfferedAtAllAreNamed) {
    Model model = EmptyOffer();
    PutFile(model.List.Packs[4], 1, "files/small.bin", "1");
    PutFile(model.List.Packs[6], 2, "Q:\\NOT MAPPED\\X.ZIP", "1");
    PutFile(model.List.Packs[6], 3, "/srv/fine.zip", "1");
    const SendPlan plan = PlanFor(model.List);
    ASSERT_EQ(plan.unoffered.size(), 2u);
    EXPECT_EQ(plan.unoffered[0].pack, 4);
    EXPECT_EQ(plan.unoffered[0].why, "is not a full path");
    EXPECT_EQ(plan.unoffered[1].pack, 6);
    EXPECT_EQ(plan.unoffered[1].why, "is on a drive that Wine does not map");
    EXPECT_EQ(plan.fileLists[6], "Z:\\srv\\fine.zip ");
}

} // namespace
} // namespace pkw::test
