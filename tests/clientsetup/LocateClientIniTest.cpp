/*
 * Tests how LocateClientIni finds the client's INI file: in Auto mode from the Windows directory,
 * with the file picker as fallback, and in Manual mode from the picker straight away. The scripted
 * picker supplies the answer and counts how often it was opened, the recorded messages show what
 * the user was told, and the result is read from model.PickedPath.
 */
#include "clientsetup/ClientSetup.h"
#include "tests/clientsetup/SetupWorld.h"

namespace pkw::test {
namespace {

// The second part, after the carriage return, is the same sentence as kFind.
const std::string kNotFound = "Packwise was unable to find the mIRC INI File\rFind The mIRC INI File...";
const std::string kFind = "Find The mIRC INI File...";

class Locate : public SetupWorld {
protected:
    void ExpectOneNotice(const std::string& text) {
        // Stops here if the count is wrong, since the checks below read the first message.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, text);
        EXPECT_EQ(messages.shown[0].title, "Notice");
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
    }
};

TEST_F(Locate, AutoTakesTheWindowsDirectorysFileInAnyCaseWithoutAWord) {
    for (const std::string name : {"mirc.ini", "MIRC.INI", "mIRC.Ini"}) {
        SCOPED_TRACE(name);
        WriteFile(windowsDir + name, "[mirc]\r\n");
        model.PickedPath = "earlier";
        EXPECT_TRUE(LocateClientIni(model, LocateMode::Auto, messages, picker));
        // The path keeps the spelling found on disk, not a fixed lower-case name.
        EXPECT_EQ(model.PickedPath, windowsDir + name);
        EXPECT_EQ(model.WindowsDir, windowsDir);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(picker.opened, 0);
        // Removed so that the next spelling is the one candidate in the directory.
        std::filesystem::remove(windowsDir + name);
    }
}

TEST_F(Locate, AutoWithoutTheFileTellsTheUserAndOpensThePicker) {
    // The test writes no such file: a picked path is accepted here without the file being there.
    picker.answers = {root.file("elsewhere.ini")};
    model.PickCancelled = true; // left over from an earlier pick: the protocol clears it
    EXPECT_TRUE(LocateClientIni(model, LocateMode::Auto, messages, picker));
    ExpectOneNotice(kNotFound);
    EXPECT_EQ(picker.opened, 1);
    EXPECT_EQ(model.PickedPath, root.file("elsewhere.ini"));
}

TEST_F(Locate, AutoIgnoresADirectoryNamedLikeTheFile) {
    std::filesystem::create_directory(windowsDir + "mirc.ini");
    // With the directory passed over, Auto falls back to the picker, and cancelling that makes the
    // result false.
    picker.answers = {ScriptedPicker::Cancel()};
    EXPECT_FALSE(LocateClientIni(model, LocateMode::Auto, messages, picker));
    ExpectOneNotice(kNotFound);
}

TEST_F(Locate, ManualAlwaysAsksEvenWhenTheWindowsDirectoryHasTheFile) {
    WriteFile(windowsDir + "mirc.ini", "[mirc]\r\n");
    picker.answers = {root.file("chosen.txt")};
    EXPECT_TRUE(LocateClientIni(model, LocateMode::Manual, messages, picker));
    ExpectOneNotice(kFind);
    EXPECT_EQ(picker.opened, 1);
    EXPECT_EQ(model.PickedPath, root.file("chosen.txt"));
}

TEST_F(Locate, CancelLeavesPickedPathAsItWas) {
    // Auto reaches the picker too, because this test puts no mirc.ini into the Windows directory.
    for (LocateMode mode : {LocateMode::Auto, LocateMode::Manual}) {
        picker.answers = {ScriptedPicker::Cancel()};
        model.PickedPath = "before";
        EXPECT_FALSE(LocateClientIni(model, mode, messages, picker));
        EXPECT_EQ(model.PickedPath, "before");
        EXPECT_TRUE(model.PickCancelled);
    }
}

} // namespace
} // namespace pkw::test
