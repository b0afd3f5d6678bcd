/*
 * Runs client set-up from start to end on real files in a temporary tree, with scripted answers in
 * place of windows and file pickers. Each test lays out a Windows directory and a program
 * directory, calls RunClientSetup, then compares the resulting files and messages with expected
 * ones. The client INI must come out with the user's aliases renumbered around the five program
 * aliases, and the program directory must hold a new default list 1. The flag after the locate
 * mode is the reset: with it the old list files are deleted, without it only list 1 is replaced.
 */
#include "editor/RunClientSetup.h"
#include "model/ListFile.h"
#include "model/ListFileReader.h"
#include "platform/ClientView.h"
#include "platform/Files.h"
#include "tests/clientsetup/RewriteSupport.h"
#include "tests/editor/SetupWorld.h"

namespace pkw::test {
namespace {

// Replaces each occurrence from left to right and goes on behind the inserted text, so a
// replacement that contains the searched text is not replaced again. The searched text must not be
// empty, since an empty string is found at every position and the loop would not end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

class Setup : public SetupWorld {
protected:
    // The program directory as the client sees it through Wine, in code page 1252. The result is
    // dereferenced unchecked, so the directory must have a form in that code page.
    std::string ClientDir() const { return *ClientPath(programDir, CodePage("1252")); }

    // The example file after set-up, with the aliases pointing at this program directory and executable.
    std::string ExpectedExample() const {
        return Replaced(Fixture("clientsetup/three-user-aliases.wine.ini"), "Z:\\opt\\packwise\\", ClientDir());
    }

    // Requires that the closing notice is the one and only message, so an extra warning or
    // question fails the test too.
    void ExpectOnlyTheSetUpNotice(const std::string& clientIni) {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, SetUpNotice(clientIni));
        EXPECT_EQ(messages.shown[0].title, "Notice");
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::None);
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
    }

    // A directory is listed in no fixed order, so the names are sorted to be comparable. The sort
    // goes by byte value, which puts upper case before lower case.
    std::vector<std::string> FileNames(const std::string& dir) {
        std::vector<std::string> names;
        for (auto& entry : std::filesystem::directory_iterator(dir)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(Setup, RewritesTheFoundFileAndWritesTheDefaultListOne) {
    WriteFile(windowsDir + "MIRC.INI", Fixture("clientsetup/three-user-aliases.ini"));

    EXPECT_EQ(RunClientSetup(LocateMode::Auto, false, env, messages, picker), SetupOutcome::Done);

    EXPECT_EQ(ReadFile(windowsDir + "MIRC.INI"), ExpectedExample());
    EXPECT_EQ(SplitCrLf(ReadFile(programDir + "pkw1.ini")), DefaultListOneLines(windowsDir + "MIRC.INI", "1"));
    ExpectOnlyTheSetUpNotice(windowsDir + "MIRC.INI");
    // In Auto mode a client INI found in the Windows directory is used without asking.
    EXPECT_EQ(picker.opened, 0);
    // No working copy and no temporary file is left anywhere; the copy as it was is kept beside it.
    EXPECT_EQ(FileNames(windowsDir), (std::vector<std::string>{"MIRC.INI", "MIRC.INI.before-packwise"}));
    EXPECT_EQ(FileNames(programDir), std::vector<std::string>{"pkw1.ini"});
}

TEST_F(Setup, AliasesNameTheProgramDirectoryAndExecutableAsTheClientSeesThem) {
    WriteFile(windowsDir + "mirc.ini", "[mirc]\r\n");
    ASSERT_EQ(RunClientSetup(LocateMode::Auto, false, env, messages, picker), SetupOutcome::Done);
    const std::vector<std::string> lines = SplitCrLf(ReadFile(windowsDir + "mirc.ini"));
    ASSERT_EQ(lines.size(), 8u);
    // alias4 is the fifth program alias and the last line of the file. Wine's drive Z: stands for
    // the root directory, so a program directory /tmp/x/ gives Z:\tmp\x\pkwwin.
    EXPECT_EQ(lines[7], "alias4=/rpk /run Z:" + Replaced(programDir, "/", "\\") + "pkwwin");
}

// LF, CR and CR LF each end one line here, and LF LF leaves an empty line. The user's alias4
// becomes alias0, the five program aliases take 1 to 5 right after it, and alias9 behind the empty
// line becomes alias6. The last line has no line end in the input and gets one.
TEST_F(Setup, EveryLineEndBecomesCrLfAndALastAliasWithoutLineEndIsNumberedAfterTheFive) {
    WriteFile(windowsDir + "mirc.ini", "[mirc]\nnick=me\r[aliases]\r\nalias4=/a\n\nalias9=/b");
    ASSERT_EQ(RunClientSetup(LocateMode::Auto, false, env, messages, picker), SetupOutcome::Done);
    EXPECT_EQ(ReadFile(windowsDir + "mirc.ini"), JoinCrLf(Lines({{"[mirc]", "nick=me", "[aliases]", "alias0=/a"},
                                                                 ProgramAliasLines(1, ClientDir(), "pkwwin"),
                                                                 {"", "alias6=/b"}})));
}

// The second run has to recognise the program aliases of the first and replace them; otherwise
// each set-up would add five more and renumber the user's aliases again.
TEST_F(Setup, RunTwiceWithUserAliasesLeavesTheSameFile) {
    WriteFile(windowsDir + "mirc.ini", Fixture("clientsetup/three-user-aliases.ini"));
    ASSERT_EQ(RunClientSetup(LocateMode::Auto, false, env, messages, picker), SetupOutcome::Done);
    ASSERT_EQ(RunClientSetup(LocateMode::Auto, true, env, messages, picker), SetupOutcome::Done);
    EXPECT_EQ(ReadFile(windowsDir + "mirc.ini"), ExpectedExample());
}

// A list file is "pkw", at most two digits and ".ini", in any case. So pkw.ini, PKW10.INI and
// Pkw3.Ini go, while pkw100.ini with its three digits and pkw1.bak stay. The pkw1.ini in the
// result is the new default list, not the old file.
TEST_F(Setup, ResetDeletesEveryListFileInAnyCaseAndNothingElse) {
    WriteFile(windowsDir + "mirc.ini", "[mirc]\r\n");
    for (const char* name : {"pkw1.ini", "PKW10.INI", "Pkw3.Ini", "pkw.ini", "pkw100.ini", "pkw1.bak", "notes.txt"}) {
        WriteFile(programDir + name, "old");
    }
    ASSERT_EQ(RunClientSetup(LocateMode::Auto, true, env, messages, picker), SetupOutcome::Done);
    EXPECT_EQ(FileNames(programDir), (std::vector<std::string>{"notes.txt", "pkw1.bak", "pkw1.ini", "pkw100.ini"}));
    EXPECT_EQ(SplitCrLf(ReadFile(programDir + "pkw1.ini")), DefaultListOneLines(windowsDir + "mirc.ini", "0"));
}

TEST_F(Setup, WithoutResetListOneIsReplacedUnderItsOwnNameAndTheOthersStay) {
    WriteFile(windowsDir + "mirc.ini", "[mirc]\r\n");
    WriteFile(programDir + "PKW1.INI", "\"1.00\"\r\n");
    WriteFile(programDir + "PKW2.INI", "list two");
    ASSERT_EQ(RunClientSetup(LocateMode::Auto, false, env, messages, picker), SetupOutcome::Done);
    // A lower-case pkw1.ini beside PKW1.INI would be a second list 1 on a file system that tells
    // case apart, so the existing spelling is reused.
    EXPECT_EQ(FileNames(programDir), (std::vector<std::string>{"PKW1.INI", "PKW2.INI"}));
    EXPECT_EQ(SplitCrLf(ReadFile(programDir + "PKW1.INI")), DefaultListOneLines(windowsDir + "mirc.ini", "0"));
    EXPECT_EQ(ReadFile(programDir + "PKW2.INI"), "list two");
}

// With two spellings of list 1 side by side, the one that reading list 1 finds is the one replaced; else start-up
// would find the old list again and set the client up once more at every start.
TEST_F(Setup, WithTwoSpellingsOfListOneTheOneThatIsReadIsReplaced) {
    WriteFile(windowsDir + "mirc.ini", "[mirc]\r\n");
    WriteFile(programDir + "PKW1.INI", "\"1.00\"\r\n");
    WriteFile(programDir + "pkw1.ini", "\"1.00\"\r\n");
    ASSERT_EQ(RunClientSetup(LocateMode::Auto, false, env, messages, picker), SetupOutcome::Done);
    // Both spellings start with the same old content, so Loaded shows that the file found by
    // reading is the one that set-up wrote.
    EXPECT_EQ(ReadOfferList(ListFilePath(programDir, 1), {}).outcome, ListReadResult::Outcome::Loaded);
}

TEST_F(Setup, ManualRewritesThePickedFileAndLeavesTheWindowsDirectorysAlone) {
    WriteFile(windowsDir + "mirc.ini", "[mirc]\r\n");
    WriteFile(root.file("client.ini"), "[aliases]\r\nalias0=/a\r\n");
    picker.answers = {root.file("client.ini")};
    ASSERT_EQ(RunClientSetup(LocateMode::Manual, true, env, messages, picker), SetupOutcome::Done);
    EXPECT_EQ(ReadFile(windowsDir + "mirc.ini"), "[mirc]\r\n");
    EXPECT_EQ(ReadFile(root.file("client.ini")),
              JoinCrLf(Lines({{"[aliases]", "alias0=/a"}, ProgramAliasLines(1, ClientDir(), "pkwwin")})));
    // The third line of the list file is the quoted path of the client INI, here the picked file
    // and not the one in the Windows directory.
    EXPECT_EQ(SplitCrLf(ReadFile(programDir + "pkw1.ini"))[2], "\"" + root.file("client.ini") + "\"");
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "Find The mIRC INI File...");
    EXPECT_EQ(messages.shown[1].text, SetUpNotice(root.file("client.ini")));
}

// There is no client INI in the Windows directory, so Auto falls back to the picker. Reset is on,
// yet list 1 survives the cancel: no list may be deleted before the client INI is known.
TEST_F(Setup, CancelWritesNothing) {
    WriteFile(programDir + "pkw1.ini", "list one");
    // The snapshot covers the whole tree and has to be taken after the test's own files are
    // written and before set-up runs.
    const auto before = Snapshot(root.path());
    picker.answers = {ScriptedPicker::Cancel()};

    EXPECT_EQ(RunClientSetup(LocateMode::Auto, true, env, messages, picker), SetupOutcome::Cancelled);

    EXPECT_EQ(Snapshot(root.path()), before);
    ASSERT_EQ(messages.shown.size(), 1u); // the "unable to find" notice only
}

// The section header has to be recognised behind the mark. Otherwise set-up would miss the user's
// alias4, which here becomes alias0, and would not put its own aliases into that section.
TEST_F(Setup, AUtf8ByteOrderMarkIsEightBitTextAndStaysAtTheStart) {
    WriteFile(windowsDir + "mirc.ini", "\xEF\xBB\xBF[aliases]\r\nalias4=/a\r\n");
    ASSERT_EQ(RunClientSetup(LocateMode::Auto, false, env, messages, picker), SetupOutcome::Done);
    EXPECT_EQ(ReadFile(windowsDir + "mirc.ini"),
              JoinCrLf(Lines({{"\xEF\xBB\xBF[aliases]", "alias0=/a"}, ProgramAliasLines(1, ClientDir(), "pkwwin")})));
    ExpectOnlyTheSetUpNotice(windowsDir + "mirc.ini");
}

} // namespace
} // namespace pkw::test
