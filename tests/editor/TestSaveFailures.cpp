/*
 * Makes SaveOfferList fail in different ways and checks what is left on disk and what the user is
 * told. SetUp first saves a shorter list with success and keeps the resulting files in old; each
 * test then breaks one thing and saves the changed list. In most tests the list file is new
 * afterwards while the four client files are as in old, because the list is written first and the
 * client files follow as one group. A program folder that does not exist is the exception, since
 * there the list file cannot be written either.
 */
#include "tests/editor/SaveFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace pkw::test {
namespace {

using Files = std::map<std::string, std::string>;

// The program folder holds the files of an earlier save of a shorter list; the list in memory has changed since.
class SaveFailure : public SaveFixture {
protected:
    // The earlier list lacks the description of pack 3 and has another option flag, so the list
    // file of the later save is sure to differ from it. A failed ASSERT in here keeps the test
    // body from running.
    void SetUp() override {
        PutClientIni("example-mirc.ini");
        Model earlier = model;
        earlier.List.Packs[3].Description = "";
        earlier.List.Settings.ClientOptionFlag = "1";
        // A recorder of its own takes the success message and the beep, so that messages is still
        // empty when the test starts counting.
        RecordingMessages quiet;
        ASSERT_EQ(SaveOfferList(earlier, env, quiet, check), SaveOutcome::Saved);
        old = Current();
    }

    Files Current() const {
        Files files;
        for (const auto& [name, bytes] : ProgFiles()) {
            files[name] = bytes;
        }
        return files;
    }

    // The files other than the list file are as the earlier save left them, and nothing else is there.
    void ExpectClientFilesUnchanged() const {
        Files now = Current();
        EXPECT_NE(now["PKW3.INI"], old.at("PKW3.INI")) << "the list file is saved first";
        // The list file is evened out after its own check, so the comparison of the whole maps
        // covers the rest: a client file that changed or vanished, or a temporary file left
        // behind, makes them differ.
        now["PKW3.INI"] = old.at("PKW3.INI");
        EXPECT_EQ(now, old);
    }

    void ExpectOneErrorNaming(const std::string& what) const {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].title, "Error");
        EXPECT_NE(messages.shown[0].text.find(what), std::string::npos) << messages.shown[0].text;
        // The beep belongs to a save that succeeded, so a failed one must stay silent.
        EXPECT_EQ(messages.beeps, 0);
    }

    Files old;
};

// Every I/O call failing in turn, and kills at every call, are swept in tests/reliability/.
TEST_F(SaveFailure, AMissingClientIniFileIsReportedAndChangesNoClientFile) {
    std::filesystem::remove(ClientIni());
    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Failed);
    ExpectOneErrorNaming(ClientIni());
    EXPECT_NE(
        messages.shown[0].text.find(
            "The offer list was saved; remote.add, remote.old, numofile.dis and offer.dis were left as they were."),
        std::string::npos);
    ExpectClientFilesUnchanged();
}

TEST_F(SaveFailure, AnUnreadableClientIniFileIsReported) {
    std::filesystem::remove(ClientIni());
    // A folder under this name exists but cannot be read as a file. Unlike removed read
    // permission, this also works when the tests run as root.
    std::filesystem::create_directory(ClientIni());
    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Failed);
    ExpectOneErrorNaming(ClientIni());
    ExpectClientFilesUnchanged();
}

TEST_F(SaveFailure, AListWithoutClientIniPathIsReported) {
    model.List.Settings.ClientIniPath = "";
    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Failed);
    // There is no path to name here, so the message has to fall back on the usual file name.
    ExpectOneErrorNaming("mirc.ini");
    ExpectClientFilesUnchanged();
}

// Without a client INI file there is no offer to make, so a file it could not offer is not what is reported.
TEST_F(SaveFailure, AListWithoutClientIniPathIsReportedBeforeAFileThatCannotBeOffered) {
    model.List.Settings.ClientIniPath = "";
    // On its own this entry would make the save fail with a message about pack 3. The single
    // message about mirc.ini shows that the missing path is looked at first.
    model.List.Packs[3].Files[2] = {"relative/demo.zip", "5"};
    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Failed);
    ExpectOneErrorNaming("mirc.ini");
    ExpectClientFilesUnchanged();
}

TEST_F(SaveFailure, AFolderWhereRemoteAddBelongsStopsTheSaveBeforeAnyScriptIsReplaced) {
    std::filesystem::remove(Prog("remote.add"));
    std::filesystem::create_directory(Prog("remote.add"));
    // The test itself took the file away and a folder is not among the collected files, so the
    // name must leave old as well for the comparison to hold.
    old.erase("remote.add");
    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Failed);
    ExpectOneErrorNaming(Prog("remote.add"));
    ExpectClientFilesUnchanged();
}

// The client's four files are replaced together: one that cannot be written keeps all four as they were.
TEST_F(SaveFailure, AFolderWhereOfferDisBelongsKeepsEveryClientFileAndSaysWhatWasSaved) {
    std::filesystem::remove(Prog("offer.dis"));
    std::filesystem::create_directory(Prog("offer.dis"));
    old.erase("offer.dis");
    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Failed);
    ExpectOneErrorNaming(Prog("offer.dis"));
    EXPECT_NE(
        messages.shown[0].text.find(
            "The offer list was saved; remote.add, remote.old, numofile.dis and offer.dis were left as they were."),
        std::string::npos)
        << messages.shown[0].text;
    ExpectClientFilesUnchanged();
    // The folder in the way must survive too: Save may not remove it to make room for its file.
    EXPECT_TRUE(std::filesystem::is_directory(Prog("offer.dis")));
}

TEST_F(SaveFailure, AProgramFolderThatDoesNotExistIsReportedAndNothingIsCreated) {
    // File names are appended to ProgramDir directly, so it has to end in a slash.
    env.ProgramDir = dir.file("gone") + "/";
    const auto before = Snapshot(dir.path());
    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Failed);
    EXPECT_EQ(Snapshot(dir.path()), before);
    EXPECT_FALSE(std::filesystem::exists(dir.file("gone")));
    ASSERT_EQ(messages.shown.size(), 1u);
    // The first write, that of the list file, already fails, so the message names this file and
    // the snapshot shows nothing new at all.
    EXPECT_NE(messages.shown[0].text.find("PKW3.INI"), std::string::npos) << messages.shown[0].text;
    EXPECT_EQ(messages.beeps, 0);
}

class SaveOfUtf16ClientIni : public SaveFailure, public testing::WithParamInterface<Utf16Case> {};

TEST_P(SaveOfUtf16ClientIni, SavesTheListAndLeavesTheClientFilesAsTheyWere) {
    // Replaces the 8-bit file that SetUp saved with, so that just the save under test meets the
    // UTF-16 text, in the form given by the row.
    WriteFile(ClientIni(), AsUtf16(Fixture("clientscript/example-mirc.ini"), GetParam().form));
    const std::string clientIniBefore = ReadFile(ClientIni());

    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Failed);

    ExpectOneErrorNaming(ClientIni());
    // The message must give the encoding as the reason, since the path alone would not tell the
    // user what to change.
    EXPECT_NE(messages.shown[0].text.find("UTF-16"), std::string::npos) << messages.shown[0].text;
    EXPECT_NE(messages.shown[0].text.find("The offer list was saved; remote.add, remote.old, numofile.dis and "
                                          "offer.dis were left as they were."),
              std::string::npos);
    ExpectClientFilesUnchanged();
    EXPECT_EQ(ReadFile(ClientIni()), clientIniBefore);
}

// Takes its rows from the shared table, so a form added there is tested here without further
// change.
INSTANTIATE_TEST_SUITE_P(Forms, SaveOfUtf16ClientIni, testing::ValuesIn(kUtf16Cases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace pkw::test
