/*
 * Runs the start of the editor against a temporary Wine prefix and program folder and checks which
 * client INI file it takes, what it says and how often it asks. The fixture wires a scripted
 * picker behind a remembering one and hands that to RunStartup, so openings are counted on the
 * scripted picker. Tests place client INI files below the prefix, start, and then read the
 * messages, the model and the files on disk. The later-start test runs two starts over the same
 * folders, the second with an empty model.
 */
#include "editor/Startup.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/support/Seams.h"

#include <filesystem>
#include <gtest/gtest.h>

// The first start looks for the client INI file where the client keeps it, asks only when it finds none, and asks
// at most once; a later start with list 1 in place asks nothing.
namespace pkw::test {
namespace {

class FirstStart : public ::testing::Test {
protected:
    // The Windows directory exists from the outset but holds no client INI file until a test puts
    // one there.
    FirstStart() { std::filesystem::create_directories(env.WindowsDir); }
    StartupOutcome Start() { return RunStartup(model, env, messages, remembering); }
    std::string InPrefix(const std::string& relative) const { return env.WinePrefix + relative; }
    void PutClientIni(const std::string& relative) {
        std::filesystem::create_directories(std::filesystem::path(InPrefix(relative)).parent_path());
        WriteFile(InPrefix(relative), SampleClientIni());
    }
    // A client INI file counts as set up once it contains a line part "=/pkwon ", which the tests
    // expect to be missing from files that were passed over.
    bool SetUp(const std::string& relative) const {
        return ReadFile(InPrefix(relative)).find("=/pkwon ") != std::string::npos;
    }

    TempDir wine;
    TempDir program;
    Environment env = TestEnvironment(program.dir(), wine.dir());
    Model model;
    RecordingMessages messages;
    ScriptedPicker picker;
    // Holds on to picker, which is therefore declared before it. Tests reset picker by assignment,
    // which keeps the same object in place behind this one.
    RememberingPicker remembering{picker};
};

// Each row lists the files present and the one that must be taken. In the rows with two files the
// loser is sometimes listed first, so the result cannot come from the order in which they were
// created.
TEST_F(FirstStart, TheFirstClientIniFoundWhereTheClientKeepsItIsSetUpWithoutAQuestion) {
    struct Case {
        std::vector<std::string> present; // client INI files of the prefix
        std::string taken;
    };
    const std::vector<Case> cases = {
        {{"drive_c/windows/mirc.ini"}, "drive_c/windows/mirc.ini"},
        {{"drive_c/mIRC/mirc.ini"}, "drive_c/mIRC/mirc.ini"},
        {{"drive_c/Program Files/mIRC/mirc.ini"}, "drive_c/Program Files/mIRC/mirc.ini"},
        {{"drive_c/Program Files (x86)/mIRC/MIRC.INI"}, "drive_c/Program Files (x86)/mIRC/MIRC.INI"},
        {{"drive_c/users/kim/AppData/Roaming/mIRC/mirc.ini"}, "drive_c/users/kim/AppData/Roaming/mIRC/mirc.ini"},
        // Wine finds folders in any letter case, and so does Packwise.
        {{"drive_c/program files/MIRC/mIRC.ini"}, "drive_c/program files/MIRC/mIRC.ini"},
        {{"drive_c/users/kim/appdata/roaming/mirc/mirc.ini"}, "drive_c/users/kim/appdata/roaming/mirc/mirc.ini"},
        // The Windows directory first, then the client's own folders in their order, then the users'.
        {{"drive_c/windows/mirc.ini", "drive_c/mIRC/mirc.ini"}, "drive_c/windows/mirc.ini"},
        {{"drive_c/Program Files (x86)/mIRC/mirc.ini", "drive_c/mIRC/mirc.ini"}, "drive_c/mIRC/mirc.ini"},
        {{"drive_c/users/kim/AppData/Roaming/mIRC/mirc.ini", "drive_c/Program Files/mIRC/mirc.ini"},
         "drive_c/Program Files/mIRC/mirc.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken);
        TempDir otherWine;
        TempDir otherProgram;
        // InPrefix and SetUp read the prefix from env, so replacing it moves every helper to this
        // row's folders and no file of an earlier row can be found.
        env = TestEnvironment(otherProgram.dir(), otherWine.dir());
        std::filesystem::create_directories(env.WindowsDir);
        messages = {};
        picker = {};
        for (const std::string& present : c.present) {
            PutClientIni(present);
        }
        ASSERT_EQ(Start(), StartupOutcome::Ready);
        EXPECT_EQ(picker.opened, 0);
        ASSERT_EQ(messages.shown.size(), 1u);
        // Searching backwards from position 0 can match only at the start of the text, so this
        // tests how the message begins.
        EXPECT_EQ(messages.shown[0].text.rfind("mIRC is now set up", 0), 0u) << messages.shown[0].text;
        EXPECT_EQ(model.List.Settings.ClientIniPath, InPrefix(c.taken));
        EXPECT_TRUE(SetUp(c.taken));
        for (const std::string& present : c.present) {
            // True for the taken file and false for the others: a client INI file that loses the
            // choice must not be changed.
            EXPECT_EQ(SetUp(present), present == c.taken) << present;
        }
    }
}

TEST_F(FirstStart, NowhereAsksOnceSayingWhereItLookedAndOpensThePickerInTheWindowsDirectory) {
    // The user's folder exists without any client folder in it, yet the message below still lists
    // the place under it where the client would keep its file.
    std::filesystem::create_directories(InPrefix("drive_c/users/kim"));
    // Lies in the program folder, outside the prefix, so it can be reached through the picker but
    // not by the search.
    const std::string chosen = program.file("chosen.ini");
    WriteFile(chosen, SampleClientIni());
    picker.answers = {chosen};
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    // One entry means the picker was opened once, and the entry says in which folder.
    EXPECT_EQ(picker.openedIn, std::vector<std::string>{env.WindowsDir});
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text,
              "Packwise was unable to find the mIRC INI File\r"
              "It looked for mirc.ini in:\r" +
                  env.WindowsDir + "\r" + InPrefix("drive_c/mIRC/") + "\r" + InPrefix("drive_c/Program Files/mIRC/") +
                  "\r" + InPrefix("drive_c/Program Files (x86)/mIRC/") + "\r" +
                  InPrefix("drive_c/users/kim/AppData/Roaming/mIRC/") + "\rFind The mIRC INI File...");
    EXPECT_EQ(messages.shown[1].text.rfind("mIRC is now set up", 0), 0u);
    EXPECT_EQ(model.List.Settings.ClientIniPath, chosen);
}

TEST_F(FirstStart, ACancelOfThePickerSaysThatPackwiseWillCloseAndChangesNothing) {
    picker.answers = {ScriptedPicker::Cancel()};
    EXPECT_EQ(Start(), StartupOutcome::Exit);
    EXPECT_EQ(picker.opened, 1);
    // The first message is the question shown before the picker; the second follows the cancel.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, "mIRC has not been set up; nothing has been changed.\rPackwise will now close.");
    EXPECT_EQ(messages.shown[1].title, "Notice");
    // An empty program folder shows that no list file was written before the user gave up.
    EXPECT_TRUE(Snapshot(program.path()).empty());
}

TEST_F(FirstStart, ALaterStartWithListOneInPlaceAsksNothing) {
    // List 1 names a client INI file that is nowhere Packwise looks: it is not looked for again.
    const std::string chosen = program.file("chosen.ini");
    WriteFile(chosen, SampleClientIni());
    picker.answers = {chosen};
    // This start goes through the picker and leaves list 1 on disk for the next one.
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    messages = {};
    picker = {};
    // With the model emptied, the path checked at the end can have come only from what the first
    // start stored on disk.
    model = {};
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    EXPECT_EQ(picker.opened, 0);
    // The text after the check is built only when the check fails, so shown[0] is not touched
    // while the list is empty.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text;
    EXPECT_EQ(model.List.Settings.ClientIniPath, chosen);
}

} // namespace
} // namespace pkw::test
