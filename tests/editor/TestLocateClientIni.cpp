/*
 * Checks how LocateClientIni finds the client's ini file in its two modes. In Auto a mirc.ini in
 * the Windows directory is returned without a message; without one, a notice lists the folders
 * searched and the picker opens. In Manual the notice and the picker come regardless of that file.
 * The result is the picked path, or nullopt after a cancel.
 */
#include "editor/RunClientSetup.h"
#include "tests/editor/SetupWorld.h"

namespace pkw::test {
namespace {

const std::string kFind = "Find The mIRC INI File...";

class Locate : public SetupWorld {
protected:
    // Every folder looked in is named; this prefix has no user folders.
    std::string NotFound() const {
        const std::string driveC = root.file("wine/drive_c/");
        return "Packwise was unable to find the mIRC INI File\rIt looked for mirc.ini in:\r" + windowsDir + "\r" +
               driveC + "mIRC/\r" + driveC + "Program Files/mIRC/\r" + driveC + "Program Files (x86)/mIRC/\r" + kFind;
    }
    void ExpectOneNotice(const std::string& text) {
        // The assertion guards the index below, but ends only this helper: the calling test runs
        // on after a failure.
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
        EXPECT_EQ(LocateClientIni(LocateMode::Auto, env, messages, picker), windowsDir + name);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(picker.opened, 0);
        // Removed so that the next spelling is the only match; left in place, a case-sensitive
        // file system would hold several and the expected path would be ambiguous.
        std::filesystem::remove(windowsDir + name);
    }
}

TEST_F(Locate, AutoWithoutTheFileTellsTheUserAndOpensThePicker) {
    picker.answers = {root.file("elsewhere.ini")};
    EXPECT_EQ(LocateClientIni(LocateMode::Auto, env, messages, picker), root.file("elsewhere.ini"));
    ExpectOneNotice(NotFound());
    EXPECT_EQ(picker.opened, 1);
}

TEST_F(Locate, AutoIgnoresADirectoryNamedLikeTheFile) {
    // The name alone must not satisfy the search, or a folder's path would come back as the ini
    // file.
    std::filesystem::create_directory(windowsDir + "mirc.ini");
    picker.answers = {ScriptedPicker::Cancel()};
    EXPECT_EQ(LocateClientIni(LocateMode::Auto, env, messages, picker), std::nullopt);
    ExpectOneNotice(NotFound());
}

TEST_F(Locate, ManualAlwaysAsksEvenWhenTheWindowsDirectoryHasTheFile) {
    WriteFile(windowsDir + "mirc.ini", "[mirc]\r\n");
    picker.answers = {root.file("chosen.txt")};
    EXPECT_EQ(LocateClientIni(LocateMode::Manual, env, messages, picker), root.file("chosen.txt"));
    ExpectOneNotice(kFind);
    EXPECT_EQ(picker.opened, 1);
}

TEST_F(Locate, CancelFindsNothing) {
    for (LocateMode mode : {LocateMode::Auto, LocateMode::Manual}) {
        picker.answers = {ScriptedPicker::Cancel()};
        EXPECT_EQ(LocateClientIni(mode, env, messages, picker), std::nullopt);
    }
}

} // namespace
} // namespace pkw::test
