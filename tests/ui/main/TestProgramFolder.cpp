/*
 * Checks how the program finds the folder for its files and what it reports when it has none.
 * HomeProgramFolder works out a path from two variables, MakeProgramFolder creates it, and
 * FindProgramFolder chooses between the executable's folder and the one from the variables. A
 * result carries either a path ending in a slash or, with an empty path, a problem text for the
 * user.
 */
#include "tests/support/Files.h"
#include "ui/main/ProgramFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace pkw {
namespace {

// A null pointer stands for a variable that is not set and "" for one set to nothing. The rows
// expect the same result from both.
struct HomeCase {
    const char* name;
    const char* packwiseHome;
    const char* home;
    std::string expected;
};
// GoogleTest finds this overload through the type's namespace and prints a failing row by its name
// instead of its raw bytes.
void PrintTo(const HomeCase& row, std::ostream* out) {
    *out << row.name;
}

// Must stay above the table: objects in one source file are initialised from top to bottom, and a
// row below uses this string.
const std::string kStartFolder = std::filesystem::current_path().string();

const HomeCase kHomeCases[] = {
    {"PACKWISE_HOME first", "/srv/offer", "/home/ann", "/srv/offer/"},
    {"PACKWISE_HOME ending in a slash", "/srv/offer/", "/home/ann", "/srv/offer/"},
    {"PACKWISE_HOME cleaned up", "/srv//offer/./lists/..", "/home/ann", "/srv/offer/"},
    {"empty PACKWISE_HOME counts as unset", "", "/home/ann", "/home/ann/packwise/"},
    {"HOME when PACKWISE_HOME is unset", nullptr, "/home/ann", "/home/ann/packwise/"},
    {"HOME ending in a slash", nullptr, "/home/ann/", "/home/ann/packwise/"},
    {"a relative PACKWISE_HOME is taken from the start folder", "offer", "/home/ann", kStartFolder + "/offer/"},
    {"neither set", nullptr, nullptr, ""},
    {"both empty", "", "", ""},
};

class HomeFolder : public testing::TestWithParam<HomeCase> {};

TEST_P(HomeFolder, IsFoundAsTheRowSays) {
    const HomeCase& row = GetParam();
    EXPECT_EQ(HomeProgramFolder(row.packwiseHome, row.home), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, HomeFolder, testing::ValuesIn(kHomeCases));

TEST(ProgramFolderMaking, MakesTheFolderAndItsParentsOnFirstStart) {
    test::TempDir root;
    const std::string folder = root.dir() + "home/ann/packwise/";
    const ProgramFolder made = MakeProgramFolder(folder);
    EXPECT_EQ(made.path, folder);
    EXPECT_EQ(made.problem, "");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(ProgramFolderMaking, LeavesAFolderThatIsThereAsItWas) {
    test::TempDir root;
    test::WriteFile(root.file("pkw1.ini"), "list one");
    // The snapshot is taken after the file is written, so the comparison shows that an existing
    // folder keeps its contents.
    const auto before = test::Snapshot(root.path());
    EXPECT_EQ(MakeProgramFolder(root.dir()).path, root.dir());
    EXPECT_EQ(test::Snapshot(root.path()), before);
}

TEST(ProgramFolderMaking, AFileInTheWayIsReportedWithTheFolderAndTheReason) {
    test::TempDir root;
    test::WriteFile(root.file("packwise"), "");
    const ProgramFolder made = MakeProgramFolder(root.dir() + "packwise/");
    EXPECT_EQ(made.path, "");
    // The reason is the system's own words ("File exists" here); the message names the folder before it.
    const std::string before = "Packwise could not make its folder " + root.dir() + "packwise/\r";
    const std::string after = ".\rPackwise will now close.";
    EXPECT_TRUE(made.problem.starts_with(before)) << made.problem;
    EXPECT_TRUE(made.problem.ends_with(after)) << made.problem;
    // Both fixed parts could match with nothing between them, so the length check proves that a
    // reason is there without relying on its wording.
    EXPECT_GT(made.problem.size(), before.size() + after.size()) << "no reason given: " << made.problem;
}

TEST(ProgramFolderChoice, TheBuildInstalledIntoItsFolderUsesTheExecutablesFolderWhateverTheVariablesSay) {
    test::TempDir root;
    const ProgramFolder found = FindProgramFolder(false, root.dir() + "bin", "/srv/offer", "/home/ann");
    EXPECT_EQ(found.path, root.dir() + "bin/");
    EXPECT_FALSE(std::filesystem::exists(root.path() / "bin")) << "nothing is made for it";
}

TEST(ProgramFolderChoice, TheBuildInstalledSystemWideMakesItsFolderInTheHomeFolder) {
    test::TempDir root;
    // The home folder "ann" does not exist yet either, so it has to be made along with the folder
    // inside it.
    const ProgramFolder found = FindProgramFolder(true, "/usr/bin/", nullptr, root.file("ann").c_str());
    EXPECT_EQ(found.path, root.dir() + "ann/packwise/");
    EXPECT_TRUE(std::filesystem::is_directory(root.path() / "ann" / "packwise"));
}

TEST(ProgramFolderChoice, WithoutPackwiseHomeAndHomeTheUserIsToldWhy) {
    const ProgramFolder found = FindProgramFolder(true, "/usr/bin/", nullptr, nullptr);
    EXPECT_EQ(found.path, "");
    EXPECT_EQ(found.problem, "Packwise has no folder for its files: neither PACKWISE_HOME nor HOME is set.\r"
                             "Packwise will now close.");
}

} // namespace
} // namespace pkw
