/*
 * Runs SaveListAndClientFiles in a temporary folder and looks at what lies on disk afterwards. The
 * fixture sets up a program folder with a client INI file beside it; a test may then add older
 * files or an obstacle, calls Save, and compares names, contents or whole snapshots. The rule
 * behind the tests is that the four files change together or not at all.
 */
#include "clientscript/ClientFiles.h"
#include "tests/support/Files.h"
#include "tests/support/Lines.h"
#include "tests/support/Samples.h"
#include "tests/support/Scripts.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// A program folder and the client INI file of the Utilities / Game demo list beside it.
class ClientFiles : public testing::Test {
protected:
    // Saving reads the client INI file, so it has to exist here; a missing one makes Save fail, as
    // the last test shows.
    ClientFiles() {
        std::filesystem::create_directory(dir.file("prog"));
        WriteFile(dir.file("mirc.ini"), JoinCrLf({"[commands]", "cm0=1:PING:/notice $nick pong", ""}));
        model.List.Settings.ClientIniPath = dir.file("mirc.ini");
    }
    std::string Prog() const { return dir.file("prog") + "/"; }
    SavedFiles Save() const { return SaveListAndClientFiles(model.List, env, dir.file("pkw1.ini")); }

    // Stays the first member: env takes its paths from it, and members are initialised in the
    // order of declaration.
    TempDir dir;
    Environment env = TestEnvironment(dir.file("prog") + "/", dir.file("wine") + "/");
    Model model = UtilitiesAndGameDemo();
};

TEST_F(ClientFiles, WritesAllFourUnderTheNamesTheAliasesUse) {
    const SavedFiles result = Save();
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.replaced, 4u);
    std::vector<std::string> names;
    // The INI file and the list's path lie beside prog, not in it, so the snapshot holds only what
    // belongs to the program folder.
    for (const auto& [name, bytes] : Snapshot(dir.file("prog"))) {
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"numofile.dis", "offer.dis", "remote.add", "remote.old"}));
    EXPECT_EQ(ReadFile(Prog() + "numofile.dis"),
              "2 Packs Offered. (27kb)  Type /CTCP Tester XDCC LIST for a list of files I'm offering.\r\n");
    // Four lines: the top message, packs 1 and 3, and the comment in pack 2.
    EXPECT_EQ(SplitCrLf(ReadFile(Prog() + "offer.dis")).size(), 4u);
}

TEST_F(ClientFiles, ReplacesExistingFilesUnderTheirOwnLetterCase) {
    WriteFile(Prog() + "OFFER.DIS", "old offer\r\nsecond\r\nthird\r\n");
    WriteFile(Prog() + "NumoFile.Dis", "old summary\r\n");
    WriteFile(Prog() + "Remote.Add", "old\r\n");
    ASSERT_FALSE(Save().error);
    // Where file names are case-sensitive, a lower-case file here would be a second copy beside
    // the old one.
    EXPECT_FALSE(std::filesystem::exists(Prog() + "offer.dis"));
    EXPECT_FALSE(std::filesystem::exists(Prog() + "numofile.dis"));
    EXPECT_FALSE(std::filesystem::exists(Prog() + "remote.add"));
    EXPECT_EQ(ReadFile(Prog() + "OFFER.DIS").substr(0, 6), "[**] P");
    EXPECT_EQ(ReadFile(Prog() + "NumoFile.Dis").substr(0, 2), "2 ");
    EXPECT_EQ(ReadFile(Prog() + "Remote.Add").substr(0, 12), "\r\n[commands]");
    // The three old names and a new remote.old; a leftover temporary file would make it five.
    EXPECT_EQ(Snapshot(dir.file("prog")).size(), 4u);
}

// The second save meets the files of the first, so an equal snapshot shows that nothing is
// appended or merged twice.
TEST_F(ClientFiles, WritingTwiceGivesTheSameFiles) {
    ASSERT_FALSE(Save().error);
    const auto first = Snapshot(dir.file("prog"));
    ASSERT_FALSE(Save().error);
    EXPECT_EQ(Snapshot(dir.file("prog")), first);
}

// The four are replaced together: a file that cannot be written keeps every one of them as it was.
TEST_F(ClientFiles, AFailureNamesTheFileAndReplacesNone) {
    WriteFile(Prog() + "remote.add", "old add\r\n");
    // A folder under this name cannot be replaced by a file. The old remote.add would show a
    // partial save by its changed text.
    std::filesystem::create_directory(Prog() + "offer.dis");
    const auto before = Snapshot(dir.file("prog"));

    const SavedFiles result = Save();

    ASSERT_TRUE(result.error);
    EXPECT_NE(result.error->path.find("offer.dis"), std::string::npos);
    EXPECT_EQ(result.replaced, 0u);
    EXPECT_TRUE(std::filesystem::is_directory(Prog() + "offer.dis"));
    EXPECT_EQ(Snapshot(dir.file("prog")), before) << "no file replaced and no temporary file left";
}

TEST_F(ClientFiles, AClientIniFileThatCannotBeReadReplacesNone) {
    model.List.Settings.ClientIniPath = dir.file("gone.ini");
    const SavedFiles result = Save();
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->path, dir.file("gone.ini"));
    EXPECT_EQ(result.error->action, FileAction::Read);
    // The folder is still empty, so a failed read leaves not even a new file behind.
    EXPECT_TRUE(Snapshot(dir.file("prog")).empty());
}

} // namespace
} // namespace pkw::test
