#include "clientscript/LeftLinks.h"
#include "tests/editor/SaveFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <tuple>

namespace pkw::test {
namespace {

namespace fs = std::filesystem;

// Relative to the program folder: where a link to a folder of the user's is planted.
const char* const kPlanted[] = {"send", "send/3"};

enum class CleanUp { SaveThatNeedsNoLink, AtStart };

class PlantedLinkFolder : public SaveFixture, public testing::WithParamInterface<std::tuple<int, CleanUp>> {};

// A link folder that is a link leads out of the program folder: the clean-up of old links removes that link itself,
// and never the user's links in the folder it leads to.
TEST_P(PlantedLinkFolder, TheCleanUpOfOldLinksNeverWalksIntoIt) {
    PutClientIni("example-mirc.ini");
    const std::string users = dir.file("users") + "/";
    fs::create_directories(users + "3");
    WriteFile(users + "3/music.mp3", "music");
    fs::create_symlink(users + "3/music.mp3", users + "3/favourite.mp3");
    fs::create_symlink(users + "3/music.mp3", users + "shortcut.mp3");
    const std::string linkedFolder = kPlanted[std::get<0>(GetParam())];
    const std::string planted = Prog(linkedFolder);
    fs::create_directories(fs::path(planted).parent_path());
    fs::create_directory_symlink(linkedFolder == "send" ? users : users + "3", planted);

    if (std::get<1>(GetParam()) == CleanUp::SaveThatNeedsNoLink) {
        ASSERT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Saved);
    } else {
        RemoveLinksNoRuleNames(env);
    }

    EXPECT_TRUE(fs::is_symlink(users + "3/favourite.mp3")) << "a link of the user's, outside the program folder";
    EXPECT_TRUE(fs::is_symlink(users + "shortcut.mp3"));
    EXPECT_EQ(ReadFile(users + "3/music.mp3"), "music");
    EXPECT_FALSE(fs::is_symlink(planted)) << "the planted link is removed as a link";
}

INSTANTIATE_TEST_SUITE_P(Folders, PlantedLinkFolder,
                         testing::Combine(testing::Range(0, 2),
                                          testing::Values(CleanUp::SaveThatNeedsNoLink, CleanUp::AtStart)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param) == 0 ? "all_link_folders"
                                                                            : "one_pack_s_folder") +
                                    (std::get<1>(row.param) == CleanUp::AtStart ? "_at_start" : "_by_save");
                         });

} // namespace
} // namespace pkw::test
