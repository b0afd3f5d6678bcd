/*
 * Makes saves of the offer list fail in different ways and checks what is left on disk and what
 * the user is told. The fixture first saves a shorter list and remembers those files as `old`; a
 * test then breaks something, saves the current model and compares the folder with `old`. The list
 * file is saved before the client files, so it may be new even when the save fails. The last test
 * injects a fault at each counted I/O call in turn and checks that files are replaced whole and in
 * order.
 */
#include "platform/IoFaults.h"
#include "tests/clientscript/SaveFixture.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace pkw::test {
namespace {

using Files = std::map<std::string, std::string>;

// The order matters: the fault test walks this array and accepts new files just as an unbroken run
// from its start. A newly saved file has to be added at the place where the save replaces it.
const char* const kSavedFiles[] = {"PKW3.INI", "remote.add", "remote.old", "numofile.dis", "offer.dis"};

// The program folder holds the files of an earlier save of a shorter list; the list in memory has changed since.
class SaveFailure : public SaveFixture {
protected:
    void SetUp() override {
        PutClientIni("example-mirc.ini");
        // Works on a copy, so `model` keeps the longer list. Dropping pack 3 and switching the
        // client option make the earlier files differ from what the tests save later; without
        // that, old and new could not be told apart.
        Model earlier = model;
        earlier.List.Packs[3].Description = "";
        earlier.List.Settings.ClientOptionFlag = "1";
        // A separate recorder takes the message of this first save, so that `messages` starts
        // empty and a test can expect exactly one entry in it.
        RecordingMessages quiet;
        ASSERT_EQ(SaveOfferList(earlier, quiet), SaveOutcome::Saved);
        old = Current();
    }

    // Keyed by name, so two states compare whole, and a leftover temporary file shows up as an
    // extra entry. Folders do not appear in the result, which the tests that put a folder in a
    // file's place depend on.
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
        // Puts the old list file into the copy, so that a single comparison covers the remaining
        // files and also finds additional or missing ones.
        now["PKW3.INI"] = old.at("PKW3.INI");
        EXPECT_EQ(now, old);
    }

    void ExpectOneErrorNaming(const std::string& what) const {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].title, "Error");
        EXPECT_NE(messages.shown[0].text.find(what), std::string::npos) << messages.shown[0].text;
        EXPECT_EQ(messages.beeps, 0);
    }

    Files old;
};

TEST_F(SaveFailure, AMissingClientIniFileIsReportedAndChangesNoClientFile) {
    std::filesystem::remove(ClientIni());
    EXPECT_EQ(SaveOfferList(model, messages), SaveOutcome::Failed);
    ExpectOneErrorNaming(ClientIni());
    EXPECT_NE(messages.shown[0].text.find("remote.add, remote.old and the display files were left as they were"),
              std::string::npos);
    ExpectClientFilesUnchanged();
}

TEST_F(SaveFailure, AnUnreadableClientIniFileIsReported) {
    std::filesystem::remove(ClientIni());
    // A folder under the file's name exists but cannot be read as a file. Unlike removed
    // permissions, this also fails when the tests run as root.
    std::filesystem::create_directory(ClientIni());
    EXPECT_EQ(SaveOfferList(model, messages), SaveOutcome::Failed);
    ExpectOneErrorNaming(ClientIni());
    ExpectClientFilesUnchanged();
}

TEST_F(SaveFailure, AListWithoutClientIniPathIsReported) {
    model.List.Settings.ClientIniPath = "";
    EXPECT_EQ(SaveOfferList(model, messages), SaveOutcome::Failed);
    // There is no path to name in this case, so the message is checked for the usual file name
    // instead.
    ExpectOneErrorNaming("mirc.ini");
    ExpectClientFilesUnchanged();
}

TEST_F(SaveFailure, AFolderWhereRemoteAddBelongsStopsTheSaveBeforeAnyScriptIsReplaced) {
    std::filesystem::remove(Prog("remote.add"));
    std::filesystem::create_directory(Prog("remote.add"));
    // Current() leaves out the folder now standing there, so the expected state must lose the
    // entry as well.
    old.erase("remote.add");
    EXPECT_EQ(SaveOfferList(model, messages), SaveOutcome::Failed);
    ExpectOneErrorNaming(Prog("remote.add"));
    ExpectClientFilesUnchanged();
}

TEST_F(SaveFailure, AFolderWhereOfferDisBelongsLeavesThatFileAloneAndSaysWhatWasSaved) {
    // offer.dis is the last file in the saving order, so the four before it are already new when
    // it fails.
    std::filesystem::remove(Prog("offer.dis"));
    std::filesystem::create_directory(Prog("offer.dis"));
    EXPECT_EQ(SaveOfferList(model, messages), SaveOutcome::Failed);
    ExpectOneErrorNaming(Prog("offer.dis"));
    EXPECT_NE(messages.shown[0].text.find("numofile.dis were saved; offer.dis was left as it was"), std::string::npos);
    Files now = Current();
    // Five saved files less the one that is now a folder.
    EXPECT_EQ(now.size(), 4u) << "no temporary file stays behind";
    EXPECT_NE(now["remote.add"], old["remote.add"]);
    EXPECT_NE(now["numofile.dis"], old["numofile.dis"]);
    EXPECT_TRUE(std::filesystem::is_directory(Prog("offer.dis")));
}

TEST_F(SaveFailure, AProgramFolderThatDoesNotExistIsReportedAndNothingIsCreated) {
    model.ProgramDir = dir.file("gone") + "/";
    // Covers the whole temporary folder, so anything created outside the missing program folder
    // would be noticed too.
    const auto before = Snapshot(dir.path());
    EXPECT_EQ(SaveOfferList(model, messages), SaveOutcome::Failed);
    EXPECT_EQ(Snapshot(dir.path()), before);
    EXPECT_FALSE(std::filesystem::exists(dir.file("gone")));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("PKW3.INI"), std::string::npos) << messages.shown[0].text;
    EXPECT_EQ(messages.beeps, 0);
}

// Makes every single I/O call of a save fail in turn, as a full disk would. Each time the user is told, and every
// file is either its complete new version or the old one, replaced in the order of kSavedFiles.
TEST_F(SaveFailure, EveryFailingCallLeavesEachFileOldOrNew) {
    // Counts the I/O calls of one undisturbed save; the loop below uses that count as its range.
    io_faults::ResetCount();
    RecordingMessages quiet;
    ASSERT_EQ(SaveOfferList(model, quiet), SaveOutcome::Saved);
    const long calls = io_faults::CallsSoFar();
    const Files fresh = Current();
    // Guards against a counter that sees nothing, with which the loop would make hardly any rounds
    // and still pass.
    ASSERT_GT(calls, 10);
    for (const char* name : kSavedFiles) {
        ASSERT_NE(fresh.at(name), old.at(name)) << name << ": the earlier save must differ to tell them apart";
    }

    // Goes one past the count: with 40 calls, round 41 arms a fault that an identical save does
    // not reach.
    for (long failAt = 1; failAt <= calls + 1; ++failAt) {
        SCOPED_TRACE("failing call " + std::to_string(failAt) + " of " + std::to_string(calls));
        // The round before may have replaced some files, so the old state is written back. This
        // happens before Arm(), so that these writes cannot use up the fault.
        for (const auto& [name, bytes] : old) {
            WriteFile(Prog(name), bytes);
        }
        RecordingMessages told;
        io_faults::Arm(failAt, ENOSPC);
        const SaveOutcome outcome = SaveOfferList(model, told);
        io_faults::Disarm();

        Files now = Current();
        ASSERT_EQ(now.size(), old.size()) << "a temporary file stayed behind";
        ASSERT_EQ(told.shown.size(), 1u);
        // A round may succeed in spite of its fault, but then all the files must be the new ones.
        if (outcome == SaveOutcome::Saved) {
            EXPECT_EQ(told.shown[0].title, "Save");
            EXPECT_EQ(now, fresh);
            continue;
        }
        EXPECT_EQ(outcome, SaveOutcome::Failed);
        EXPECT_NE(told.shown[0].title, "Save");
        EXPECT_EQ(told.beeps, 0);
        // Starts true because the first file may be old or new. New, new, old, old, old passes;
        // new, old, new fails at the third file, since it was replaced after one that was not.
        bool earlierIsNew = true;
        for (const char* name : kSavedFiles) {
            const bool isNew = now[name] == fresh.at(name);
            EXPECT_TRUE(isNew || now[name] == old.at(name)) << name << " is neither the old nor the new file";
            EXPECT_TRUE(earlierIsNew || !isNew) << name << " was replaced although an earlier file was not";
            earlierIsNew = isNew;
        }
    }
}

} // namespace
} // namespace pkw::test
