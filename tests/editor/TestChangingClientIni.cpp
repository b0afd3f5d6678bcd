/*
 * Rewrites the client's INI file in the middle of saves and set-ups and checks that no result
 * comes from a half-read file. An undisturbed run first counts the reads; a loop then repeats the
 * work once for each read number, with a hook that changes the file at that read. Further cases
 * change the file at every read, so that no attempt can finish cleanly. The read limit and the
 * hook are global state, which the fixture sets and clears around each test.
 */
#include "clientsetup/SetUpClient.h"
#include "editor/Save.h"
#include "platform/IoFaults.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/support/Seams.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// mIRC rewrites its own INI file while it runs: at any read of Packwise's, the file may be truncated and written
// anew. These tests do that at every read call in turn, with reads cut to a few bytes so that every position in the
// file is met.
const std::vector<std::string> kUserRules = {"cm0=1:PING:/notice $nick pong", "cm1=1:TIME:/notice $nick $time",
                                             "ev0=1:ON JOIN:#test:/msg $nick hello, welcome"};

// Versions of the file differ only in the nick, near the top. Going from "before" (6 characters)
// to "a-longer-nick-after" (19) moves everything below it by 13 bytes, so a read that continued at
// its old position would join parts of two different versions. The rules are the same in each
// version, so a script that lacks one was built from a broken read.
std::string ClientIni(const std::string& nick) {
    return JoinCrLf({"[mirc]", "nick=" + nick, "", "[aliases]", "alias0=/op /mode # +o $1", "", "[commands]",
                     kUserRules[0], kUserRules[1], "", "[events]", kUserRules[2], ""});
}

class ChangingClientIni : public testing::Test {
protected:
    // The INI file lies in the Windows directory, which must exist before the file is written.
    // With at most 16 bytes for each read, even this small file takes many reads.
    ChangingClientIni() {
        std::filesystem::create_directories(env.ProgramDir);
        std::filesystem::create_directories(env.WindowsDir);
        WriteFile(iniPath, ClientIni("before"));
        model.List.Settings.ClientIniPath = iniPath;
        io_faults::SetReadLimit(16);
    }
    // Also clears a hook left behind when an ASSERT returns early. Such a hook refers to local
    // variables of the test that are gone by then.
    ~ChangingClientIni() override {
        io_faults::SetReadLimit(0);
        io_faults::SetReadHook(nullptr);
    }

    // How many reads a Save makes when nothing disturbs it.
    long ReadsOfOneSave() {
        // The hook is given the number of the current call, so the last number it stores is the
        // total.
        long reads = 0;
        io_faults::SetReadHook([&](long call) { reads = call; });
        RecordingMessages quiet;
        EXPECT_EQ(SaveOfferList(model, env, quiet, check), SaveOutcome::Saved);
        io_faults::SetReadHook(nullptr);
        return reads;
    }

    TempDir root;
    Environment env = TestEnvironment(root.dir() + "prog/", root.dir() + "wine/");
    std::string iniPath = env.WindowsDir + "mirc.ini";
    Model model = UtilitiesAndGameDemo();
    RecordingMessages messages;
    ScriptedSaveCheck check;
};

TEST_F(ChangingClientIni, SaveReadsAgainAndNeverSavesScriptsWithoutTheUsersRules) {
    const long reads = ReadsOfOneSave();
    // With too few reads the loop below would hardly test anything, and with none it would pass
    // without running once.
    ASSERT_GT(reads, 10);
    for (long at = 1; at <= reads; ++at) {
        SCOPED_TRACE("the file is rewritten before read call " + std::to_string(at));
        // Scripts from the previous round are removed, so that the rules found below must have
        // been written by this save.
        std::filesystem::remove(env.ProgramDir + "remote.add");
        std::filesystem::remove(env.ProgramDir + "remote.old");
        WriteFile(iniPath, ClientIni("before"));
        // The file changes at one read only. Comparing with the call number relies on the count
        // starting anew with each hook. When the save reads again, the numbers are already past
        // this one, so the second attempt meets a file that stays still.
        io_faults::SetReadHook([&](long call) {
            if (call == at) {
                WriteFile(iniPath, ClientIni("a-longer-nick-after"));
            }
        });
        RecordingMessages told;
        const SaveOutcome outcome = SaveOfferList(model, env, told, check);
        io_faults::SetReadHook(nullptr);

        ASSERT_EQ(outcome, SaveOutcome::Saved) << "read again after the change";
        for (const char* file : {"remote.add", "remote.old"}) {
            const std::string script = ReadFile(env.ProgramDir + file);
            for (const std::string& rule : kUserRules) {
                // The comparison starts at the "=", because the key before it may be numbered
                // differently in the script: "cm0=1:PING:/notice $nick pong" is searched for as
                // "=1:PING:/notice $nick pong".
                EXPECT_NE(script.find(rule.substr(rule.find('='))), std::string::npos) << file << " lost " << rule;
            }
        }
    }
}

TEST_F(ChangingClientIni, SaveRefusesAFileThatKeepsChangingAndWritesNoClientFile) {
    // Gives the script known content, so that an unwanted write would show.
    WriteFile(env.ProgramDir + "remote.add", "old\r\n");
    long rewrites = 0;
    // Each read meets a new nick, n1, n2 and so on, so however often the save tries again, it
    // never sees the same file twice.
    io_faults::SetReadHook([&](long) { WriteFile(iniPath, ClientIni("n" + std::to_string(++rewrites))); });
    EXPECT_EQ(SaveOfferList(model, env, messages, check), SaveOutcome::Failed);
    io_faults::SetReadHook(nullptr);

    EXPECT_EQ(ReadFile(env.ProgramDir + "remote.add"), "old\r\n");
    EXPECT_FALSE(std::filesystem::exists(env.ProgramDir + "remote.old"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("changed while Packwise read it"), std::string::npos)
        << messages.shown[0].text;
    // The outcome is Failed although the list itself was written, so the message has to tell the
    // user which part succeeded.
    EXPECT_NE(messages.shown[0].text.find("The offer list was saved"), std::string::npos) << messages.shown[0].text;
}

TEST_F(ChangingClientIni, SetUpReadsAgainOrLeavesTheFileAsTheClientLastWroteIt) {
    // Each run is a first set-up, whose copy of the file as it was is read from it too.
    const std::string copy = iniPath + ".before-packwise";
    long reads = 0;
    // Counts the reads of a set-up in the same way as for a save, here including those made for
    // the copy.
    io_faults::SetReadHook([&](long call) { reads = call; });
    ASSERT_EQ(SetUpClient(iniPath, false, env).outcome, SetupResult::Outcome::Done);
    io_faults::SetReadHook(nullptr);

    for (long at = 1; at <= reads; ++at) {
        SCOPED_TRACE("the file is rewritten before read call " + std::to_string(at));
        WriteFile(iniPath, ClientIni("before"));
        std::filesystem::remove(copy);
        io_faults::SetReadHook([&](long call) {
            if (call == at) {
                WriteFile(iniPath, ClientIni("a-longer-nick-after"));
            }
        });
        const SetupResult result = SetUpClient(iniPath, false, env);
        io_faults::SetReadHook(nullptr);
        ASSERT_EQ(result.outcome, SetupResult::Outcome::Done);
        // The result must contain the new nick and also the user's alias and event rule. This
        // shows that the set-up worked on the client's last version and lost nothing from it.
        const std::string rewritten = ReadFile(iniPath);
        EXPECT_NE(rewritten.find("nick=a-longer-nick-after\r\n"), std::string::npos) << "the client's last write";
        EXPECT_NE(rewritten.find("alias0=/op /mode # +o $1\r\n"), std::string::npos);
        EXPECT_NE(rewritten.find(kUserRules[2]), std::string::npos);
        // Compares the whole copy, so a copy of the earlier version, or one mixed from two
        // versions, fails.
        EXPECT_EQ(ReadFile(copy), ClientIni("a-longer-nick-after")) << "the copy is the file that was rewritten";
    }

    const std::string before = ReadFile(iniPath);
    long rewrites = 0;
    io_faults::SetReadHook([&](long) { WriteFile(iniPath, ClientIni("m" + std::to_string(++rewrites))); });
    const SetupResult refused = SetUpClient(iniPath, false, env);
    io_faults::SetReadHook(nullptr);
    EXPECT_EQ(refused.outcome, SetupResult::Outcome::NothingChanged);
    EXPECT_NE(refused.error.reason.find("changed while Packwise read it"), std::string::npos);
    // The last round of the loop left a file that was already set up, but the hook replaces it at
    // the first read. Finding no "/pkwon" therefore shows that the refused set-up wrote nothing
    // over the client's version.
    EXPECT_EQ(ReadFile(iniPath).find("/pkwon"), std::string::npos) << "the client's own last write stays";
}

} // namespace
} // namespace pkw::test
