#include "tests/editor/SaveFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

namespace fs = std::filesystem;

struct PlantedFolder {
    const char* name;
    const char* linkedFolder; // relative to the program folder: a link to a folder of the user's stands there
};
void PrintTo(const PlantedFolder& row, std::ostream* os) {
    *os << row.name;
}

class PlantedLinkFolder : public SaveFixture, public testing::WithParamInterface<PlantedFolder> {};

// A link folder that is a link leads out of the program folder: the clean-up of old links removes that link itself,
// and never the user's links in the folder it leads to.
TEST_P(PlantedLinkFolder, TheCleanUpOfOldLinksNeverWalksIntoIt) {
    PutClientIni("example-mirc.ini");
    const std::string users = dir.file("users") + "/";
    fs::create_directories(users + "3");
    WriteFile(users + "3/music.mp3", "music");
    fs::create_symlink(users + "3/music.mp3", users + "3/favourite.mp3");
    fs::create_symlink(users + "3/music.mp3", users + "shortcut.mp3");
    const std::string planted = Prog(GetParam().linkedFolder);
    fs::create_directories(fs::path(planted).parent_path());
    fs::create_directory_symlink(std::string(GetParam().linkedFolder) == "send" ? users : users + "3", planted);

    ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved) << "a save that needs no link";

    EXPECT_TRUE(fs::is_symlink(users + "3/favourite.mp3")) << "a link of the user's, outside the program folder";
    EXPECT_TRUE(fs::is_symlink(users + "shortcut.mp3"));
    EXPECT_EQ(ReadFile(users + "3/music.mp3"), "music");
    EXPECT_FALSE(fs::is_symlink(planted)) << "the planted link is removed as a link";
}

INSTANTIATE_TEST_SUITE_P(Folders, PlantedLinkFolder,
                         testing::Values(PlantedFolder{"all_link_folders", "send"},
                                         PlantedFolder{"one_pack_s_folder", "send/3"}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace pkw::test
