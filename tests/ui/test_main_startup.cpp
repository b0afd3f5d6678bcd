/*
 * Runs start-up against a temporary program directory and a Wine prefix, with scripted file picks
 * and recorded messages, then checks the outcome, the messages shown, the files left on disk and
 * the loaded model. A test writes its files and picker answers before it calls Start(), since that
 * one call does all the work being checked. gtest builds a new fixture for each test, so no files,
 * messages or model state pass from one to the next.
 */
#include "editor/Seams.h"
#include "editor/Startup.h"
#include "platform/IoFaults.h"
#include "tests/ui/test_main_fixture.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

// These texts are compared whole with what start-up shows, so the wording and the \r between the
// parts must match exactly.
const std::string kNotFound = "Packwise was unable to find the mIRC INI File\rFind The mIRC INI File...";
const std::string kSetUp = "mIRC is now set up\rYou will have to exit mIRC and restart it for these changes to work";
const std::string kOldListOne =
    "Packwise has detected an old version of the PKW1.INI FILE\rPackwise will now reconfigure mIRC";

// Leaves out titles and icons, so that a single comparison checks how many messages came, in which
// order and with what wording.
std::vector<std::string> Texts(const RecordingMessages& messages) {
    std::vector<std::string> texts;
    for (const auto& shown : messages.shown) {
        texts.push_back(shown.text);
    }
    return texts;
}

class Startup : public ::testing::Test {
protected:
    StartupOutcome Start() { return RunStartup(model, env, messages, remembering); }
    // Reads the file anew at each call, so after Start() it gives what start-up left on disk.
    std::string ListOne() { return ReadFile(program.file("pkw1.ini")); }

    WinePrefix wine;
    TempDir program;
    // Built from program and wine, so both must stay declared above it: members are initialised in
    // declaration order.
    Environment env = TestEnvironment(program.dir(), wine.Prefix());
    Model model;
    RecordingMessages messages;
    ScriptedPicker picker;
    // Must stay below picker, which it is built from. Tests script the answers and count the
    // openings on picker, and ask this one whether the last pick was cancelled.
    RememberingPicker remembering{picker};
};

TEST_F(Startup, FirstRunWithTheClientIniInTheWindowsDirectorySetsUpWithoutAPicker) {
    WriteFile(wine.ClientIni(), SampleClientIni());
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    EXPECT_EQ(picker.opened, 0);
    EXPECT_EQ(Texts(messages), std::vector<std::string>{kSetUp});
    EXPECT_EQ(ListOne(), DefaultListOne(wine.ClientIni()));
    EXPECT_NE(ReadFile(wine.ClientIni()).find("alias1=/pkwon "), std::string::npos) << "the client was set up";
    EXPECT_EQ(model.List.Settings, DefaultSettings(wine.ClientIni(), "0"));

    // The window then opens on list 1: 22 empty packs, pack 1 selected, the check mark at list 1.
    MainWindow window(model, env, messages, remembering);
    window.ResetToListOne();
    EXPECT_TRUE(Child<QRadioButton>(window, "Entries1").isChecked());
    EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("PkwCheck1"))->isChecked());
    for (int i = 0; i < kPackCount; ++i) {
        EXPECT_EQ(Child<QLineEdit>(window, ("EntryDesc" + std::to_string(i)).c_str()).text(), QString());
    }
    EXPECT_EQ(Child<QLabel>(window, "TotalSize").text().toStdString(), "0kb");
}

TEST_F(Startup, FirstRunWithoutTheClientIniAsksTwiceAndUsesTheSecondChoice) {
    // Two separate files with the same content, so that only the path written to list 1 can tell
    // which choice was used.
    const std::string first = program.file("first.ini");
    const std::string second = program.file("second.ini");
    WriteFile(first, SampleClientIni());
    WriteFile(second, SampleClientIni());
    picker.answers = {first, second};
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    EXPECT_EQ(picker.opened, 2);
    // One notice for each opening of the picker, then the set-up message.
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{kNotFound, kNotFound, kSetUp}));
    EXPECT_EQ(ListOne(), DefaultListOne(second));
    EXPECT_EQ(ReadFile(first), SampleClientIni()) << "the first choice is not used";
}

TEST_F(Startup, AValidListOneWithoutTheClientIniStillAsksAndThenLoads) {
    // The name is in upper case here and in lower case in the other tests; the list must load
    // either way.
    WriteFile(program.file("PKW1.INI"), ListFileWith("Tester", {"first pack"}));
    // A single cancel is enough here because list 1 is valid; without a list, the set-up asks a
    // second time.
    picker.answers = {ScriptedPicker::Cancel()};
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    EXPECT_EQ(picker.opened, 1);
    EXPECT_EQ(Texts(messages), std::vector<std::string>{kNotFound});
    // Packs count from 1 in the model: the first description given to ListFileWith arrives in
    // Packs[1].
    EXPECT_EQ(model.List.Packs[1].Description, "first pack");
    EXPECT_EQ(model.List.Settings.NickName, "Tester");
    EXPECT_TRUE(remembering.LastPickCancelled())
        << "that cancel is kept: closing the window then shows no commands window";
}

TEST_F(Startup, AnOldListOneIsReplacedAfterANoticeAndTheOtherListsStay) {
    WriteFile(wine.ClientIni(), SampleClientIni());
    // The "1.00" at the top marks the old format; after the replacement the model holds "2.00".
    WriteFile(program.file("pkw1.ini"), JoinCrLf({"\"1.00\"", "\"Old\""}));
    WriteFile(program.file("pkw2.ini"), ListFileWith("Tester", {"kept"}));
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    EXPECT_EQ(Texts(messages), (std::vector<std::string>{kOldListOne, kSetUp}));
    EXPECT_EQ(messages.shown[0].title, "Notice");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(ListOne(), DefaultListOne(wine.ClientIni()));
    EXPECT_EQ(model.List.Settings.FormatVersion, "2.00");
    EXPECT_EQ(ReadFile(program.file("pkw2.ini")), ListFileWith("Tester", {"kept"}));
}

TEST_F(Startup, CancellingTheSetUpEndsTheProgramWithNothingChanged) {
    picker.answers = {ScriptedPicker::Cancel(), ScriptedPicker::Cancel()};
    const auto before = Snapshot(program.path());
    EXPECT_EQ(Start(), StartupOutcome::Exit);
    EXPECT_EQ(picker.opened, 2);
    EXPECT_EQ(Snapshot(program.path()), before);
    EXPECT_TRUE(remembering.LastPickCancelled());
}

TEST_F(Startup, AListOneThatCannotBeReadIsReportedAndTheProgramEnds) {
    WriteFile(wine.ClientIni(), SampleClientIni());
    const std::string list = ListFileWith("Tester", {"precious"});
    WriteFile(program.file("pkw1.ini"), list);
    // Armed only once the test's own files are written, and disarmed before list 1 is read back
    // below, so the fault meets start-up alone.
    io_faults::Arm(1, EIO);
    const StartupOutcome outcome = Start();
    io_faults::Disarm();
    EXPECT_EQ(outcome, StartupOutcome::Exit);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find(program.file("pkw1.ini")), std::string::npos) << messages.shown[0].text;
    EXPECT_EQ(ReadFile(program.file("pkw1.ini")), list);
}

TEST_F(Startup, ADamagedListOneIsLoadedAndTheUserIsToldWhatIsWrong) {
    WriteFile(wine.ClientIni(), SampleClientIni());
    std::string list = ListFileWith("Tester", {"first pack"});
    // Cuts at the first end marker, dropping the marker and everything after it, while the
    // description before it survives.
    list.resize(list.find("\"^DONE^\"")); // ends inside pack 1
    WriteFile(program.file("pkw1.ini"), list);
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    EXPECT_EQ(model.List.Packs[1].Description, "first pack");
    ASSERT_EQ(messages.shown.size(), 1u);
    // rfind with position 0 looks only at the start of the text, so a result of 0 means that the
    // message begins with this sentence; what follows is left open.
    EXPECT_EQ(messages.shown[0].text.rfind("Offer List #1 was loaded from " + program.file("pkw1.ini"), 0), 0u)
        << messages.shown[0].text;
}

} // namespace
} // namespace pkw::test
