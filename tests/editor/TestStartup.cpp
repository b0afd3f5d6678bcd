/*
 * Start-up is run here against two temporary folders, one for the program and one for Wine, and
 * judged by its outcome, its messages, the files it left and the model it filled. A fixture test
 * lays out the files and scripts the picker's answers first, then calls Start() once and looks at
 * the result. The last test stands outside the fixture, because it needs new folders for each I/O
 * call it makes fail.
 */
#include "editor/Seams.h"
#include "editor/Startup.h"
#include "platform/IoFaults.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/support/Seams.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

const std::string kNotFoundStart = "Packwise was unable to find the mIRC INI File\r";
const std::string kFindPrompt = "\rFind The mIRC INI File...";
const std::string kOldListOne =
    "Packwise has detected an old version of the PKW1.INI FILE\rPackwise will now reconfigure mIRC";

std::vector<std::string> Texts(const RecordingMessages& messages) {
    std::vector<std::string> texts;
    for (const auto& shown : messages.shown) {
        texts.push_back(shown.text);
    }
    return texts;
}

class Startup : public ::testing::Test {
protected:
    // Start-up gets the wrapper, not the picker itself, so a test can read both picker.opened and
    // LastPickCancelled() afterwards.
    StartupOutcome Start() { return RunStartup(model, env, messages, remembering); }
    std::string ListOne() { return ReadFile(program.file("pkw1.ini")); }

    // The members are built before this body runs, so env is ready here. Only the folder is made:
    // a client INI file is there only if the test writes one.
    Startup() { std::filesystem::create_directories(env.WindowsDir); }
    std::string ClientIni() const { return env.WindowsDir + "mirc.ini"; }

    // The order matters: env is made from the paths of both folders and remembering from picker,
    // so those must be declared first.
    TempDir wine;
    TempDir program;
    Environment env = TestEnvironment(program.dir(), wine.dir());
    Model model;
    RecordingMessages messages;
    ScriptedPicker picker;
    RememberingPicker remembering{picker};
};

TEST_F(Startup, FirstRunWithTheClientIniInTheWindowsDirectorySetsUpWithoutAPicker) {
    WriteFile(ClientIni(), SampleClientIni());
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    EXPECT_EQ(picker.opened, 0);
    EXPECT_EQ(Texts(messages), std::vector<std::string>{SetUpNotice(ClientIni())});
    EXPECT_EQ(ListOne(), JoinCrLf(DefaultListOneLines(ClientIni())));
    EXPECT_NE(ReadFile(ClientIni()).find("alias1=/pkwon "), std::string::npos) << "the client was set up";
    EXPECT_EQ(model.List.Settings, DefaultSettings(ClientIni(), "0"));
}

TEST_F(Startup, TemporaryFilesOfAKilledCopyAreRemovedFromBothFolders) {
    WriteFile(ClientIni(), SampleClientIni());
    WriteFile(program.file("pkw1.ini"), JoinCrLf(DefaultListOneLines(ClientIni())));
    WriteFile(env.WindowsDir + ".mirc.ini.pkw-k1LLed", std::string(100000, 'x'));
    WriteFile(program.file(".remote.add.pkw-k1LLed"), "half");
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    // The list was there already, so the one entry expected in each folder is the real file:
    // mirc.ini here, pkw1.ini in the program folder.
    EXPECT_EQ(Snapshot(wine.path() / "drive_c" / "windows").size(), 1u);
    EXPECT_EQ(Snapshot(program.path()).size(), 1u);
}

TEST_F(Startup, FirstRunWithoutTheClientIniAsksOnceAndUsesTheChoice) {
    const std::string first = program.file("first.ini");
    const std::string second = program.file("second.ini");
    WriteFile(first, SampleClientIni());
    WriteFile(second, SampleClientIni());
    // Both answers are usable files, so a second question would go through unnoticed but for
    // picker.opened and the check on the second file.
    picker.answers = {first, second};
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    EXPECT_EQ(picker.opened, 1);
    ASSERT_EQ(messages.shown.size(), 2u);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the text
    // begins with the phrase.
    EXPECT_EQ(messages.shown[0].text.rfind(kNotFoundStart, 0), 0u) << messages.shown[0].text;
    EXPECT_TRUE(messages.shown[0].text.ends_with(kFindPrompt)) << messages.shown[0].text;
    EXPECT_EQ(messages.shown[1].text, SetUpNotice(first));
    EXPECT_EQ(ListOne(), JoinCrLf(DefaultListOneLines(first)));
    EXPECT_EQ(ReadFile(second), SampleClientIni()) << "asked once, so the second answer is never used";
}

TEST_F(Startup, AValidListOneWithoutTheClientIniLoadsWithoutAQuestion) {
    // The name is in capitals here and in small letters in other tests: start-up has to find the
    // list in either spelling.
    WriteFile(program.file("PKW1.INI"), ListFileWith("Tester", {"first pack"}));
    picker.answers = {ScriptedPicker::Cancel()};
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    EXPECT_EQ(picker.opened, 0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(model.List.Packs[1].Description, "first pack");
    EXPECT_EQ(model.List.Settings.NickName, "Tester");
    EXPECT_FALSE(remembering.LastPickCancelled());
}

TEST_F(Startup, AnOldListOneIsReplacedAfterANoticeAndTheOtherListsStay) {
    WriteFile(ClientIni(), SampleClientIni());
    // The first line is the format version: 1.00 here, against the 2.00 expected once the list has
    // been replaced.
    WriteFile(program.file("pkw1.ini"), JoinCrLf({"\"1.00\"", "\"Old\""}));
    WriteFile(program.file("pkw2.ini"), ListFileWith("Tester", {"kept"}));
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    EXPECT_EQ(Texts(messages),
              (std::vector<std::string>{kOldListOne + "\rThe old file is kept as " + program.file("pkw1.ini.old"),
                                        SetUpNotice(ClientIni())}));
    EXPECT_EQ(ReadFile(program.file("pkw1.ini.old")), JoinCrLf({"\"1.00\"", "\"Old\""}));
    EXPECT_EQ(messages.shown[0].title, "Notice");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(ListOne(), JoinCrLf(DefaultListOneLines(ClientIni())));
    EXPECT_EQ(model.List.Settings.FormatVersion, "2.00");
    EXPECT_EQ(ReadFile(program.file("pkw2.ini")), ListFileWith("Tester", {"kept"}));
}

TEST_F(Startup, CancellingTheSetUpEndsTheProgramWithNothingChanged) {
    picker.answers = {ScriptedPicker::Cancel(), ScriptedPicker::Cancel()};
    const auto before = Snapshot(program.path());
    EXPECT_EQ(Start(), StartupOutcome::Exit);
    EXPECT_EQ(picker.opened, 1);
    EXPECT_EQ(Snapshot(program.path()), before);
    EXPECT_TRUE(remembering.LastPickCancelled());
}

TEST_F(Startup, AListOneThatCannotBeReadIsReportedAndTheProgramEnds) {
    WriteFile(ClientIni(), SampleClientIni());
    const std::string list = ListFileWith("Tester", {"precious"});
    WriteFile(program.file("pkw1.ini"), list);
    // Armed after the files are written and disarmed before they are read back, so the fault falls
    // into start-up alone. With 1 the very first counted call fails.
    io_faults::Arm(1, EIO);
    const StartupOutcome outcome = Start();
    io_faults::Disarm();
    EXPECT_EQ(outcome, StartupOutcome::Exit);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find(program.file("pkw1.ini")), std::string::npos) << messages.shown[0].text;
    // The list must survive: a read error is not to be taken for a missing or old list, which
    // start-up would replace.
    EXPECT_EQ(ReadFile(program.file("pkw1.ini")), list);
}

TEST_F(Startup, ADamagedListOneIsLoadedAndTheUserIsToldWhatIsWrong) {
    WriteFile(ClientIni(), SampleClientIni());
    std::string list = ListFileWith("Tester", {"first pack"});
    list.resize(list.find("\"^DONE^\"")); // ends inside pack 1
    WriteFile(program.file("pkw1.ini"), list);
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    EXPECT_EQ(model.List.Packs[1].Description, "first pack");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.rfind("Offer List #1 was loaded from " + program.file("pkw1.ini"), 0), 0u)
        << messages.shown[0].text;
}

TEST_F(Startup, ASetUpThatCannotWriteToTheProgramFolderSaysThatPackwiseWillClose) {
    WriteFile(ClientIni(), SampleClientIni());
    env.ProgramDir = program.file("missing") + "/";
    EXPECT_EQ(Start(), StartupOutcome::Exit);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find(program.file("missing/pkw1.ini")), std::string::npos)
        << messages.shown[0].text;
    // Takes the last line: "a\rb" gives "b". Without a CR, rfind gives npos, npos + 1 is 0, and
    // the whole text is compared.
    EXPECT_EQ(messages.shown[0].text.substr(messages.shown[0].text.rfind('\r') + 1), "Packwise will now close.");
    EXPECT_EQ(ReadFile(ClientIni()), SampleClientIni());
}

// Every I/O call of a first start failing in turn, with a full disk and with a folder that refuses writing: a
// start-up that stops there always says that Packwise will now close, after naming the file.
TEST(StartupFailures, EveryStartThatStopsSaysThatPackwiseWillClose) {
    for (const int error : {ENOSPC, EACCES}) {
        bool faultHit = true;
        // Each round makes a later call fail, until a round ends before its call is reached. If a
        // start made 5 calls, rounds 1 to 5 would hit the fault, and round 6 would run without one
        // and end the loop.
        for (long call = 1; faultHit; ++call) {
            SCOPED_TRACE("error " + std::to_string(error) + " at I/O call " + std::to_string(call));
            // New folders each round, since a start that broke off may have left some of its files
            // behind.
            TempDir root;
            const Environment env = TestEnvironment(root.file("program") + "/", root.file("wine") + "/");
            std::filesystem::create_directories(env.WindowsDir);
            std::filesystem::create_directories(env.ProgramDir);
            WriteFile(env.WindowsDir + "mirc.ini", SampleClientIni());
            Model model;
            RecordingMessages messages;
            ScriptedPicker picker;
            io_faults::Arm(call, error);
            const StartupOutcome outcome = RunStartup(model, env, messages, picker);
            faultHit = io_faults::CallsSoFar() >= call;
            io_faults::Disarm();
            // A start can also get past a failed call and be Ready; the rule on the last message
            // holds only for those that stop.
            if (outcome == StartupOutcome::Exit) {
                ASSERT_FALSE(messages.shown.empty());
                const std::string& last = messages.shown.back().text;
                EXPECT_EQ(last.substr(last.rfind('\r') + 1), "Packwise will now close.") << last;
                EXPECT_EQ(messages.shown.back().title, "Error");
            }
        }
    }
}

} // namespace
} // namespace pkw::test
