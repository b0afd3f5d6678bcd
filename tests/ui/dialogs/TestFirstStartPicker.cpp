/*
 * Runs RunStartup with the real message boxes and the real picker, while a ModalScript answers the
 * windows and records what was shown. The fixture gives each test its own temporary program
 * directory and Wine prefix, so what a start finds depends on the files the test puts there. Three
 * paths are covered: a client ini found without asking, a cancelled picker, and a picked file that
 * a later start finds again.
 */
#include "editor/Startup.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/ui/support/ModalScript.h"
#include "ui/dialogs/QtFilePicker.h"
#include "ui/qt/QtMessages.h"
#include "ui/qt/Text.h"

#include <QLineEdit>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

// The first start as the program runs it: the real message boxes and the real picker through their modal loops.
// Each case asks exactly once or not at all.
namespace pkw {
namespace {

using test::Child;
using test::ClickChild;
using test::ModalScript;

// The order of the members matters: env is built from the two temporary directories, and picker
// from env.
class FirstStartWindows : public testing::Test {
protected:
    FirstStartWindows() { std::filesystem::create_directories(env.WindowsDir); }
    StartupOutcome Start() { return RunStartup(model, env, messages, picker); }
    std::vector<std::string> Titles(const ModalScript& script) const {
        std::vector<std::string> titles;
        for (const test::ShownMessage& shown : script.Messages()) {
            // Keeps the first line of each message, as lines are parted by a carriage return.
            // Without one, find gives npos and the whole text is kept.
            titles.push_back(shown.text.substr(0, shown.text.find('\r')));
        }
        return titles;
    }

    test::TempDir wine;
    test::TempDir program;
    Environment env = test::TestEnvironment(program.dir(), wine.dir());
    Model model;
    qt::QtMessages messages;
    QtFilePicker picker{env.ProgramDir};
};

TEST_F(FirstStartWindows, AClientIniInTheWindowsDirectoryOrTheClientsFolderIsTakenWithoutAPicker) {
    for (const std::string where : {"drive_c/windows/mirc.ini", "drive_c/Program Files/mIRC/mirc.ini"}) {
        SCOPED_TRACE(where);
        // Each location gets directories of its own; otherwise the ini written for the first would
        // still be found in the second pass.
        test::TempDir caseWine;
        test::TempDir caseProgram;
        env = test::TestEnvironment(caseProgram.dir(), caseWine.dir());
        std::filesystem::create_directories(std::filesystem::path(caseWine.file(where)).parent_path());
        test::WriteFile(caseWine.file(where), test::SampleClientIni());
        ModalScript script;
        ASSERT_EQ(Start(), StartupOutcome::Ready);
        EXPECT_TRUE(script.DialogsOpened().empty());
        ASSERT_EQ(script.Messages().size(), 1u);
        // Looking backwards from position 0 can match at the very start alone, so this tests the
        // prefix.
        EXPECT_EQ(script.Messages()[0].text.rfind("mIRC is now set up", 0), 0u);
        EXPECT_EQ(model.List.Settings.ClientIniPath, caseWine.file(where));
    }
}

TEST_F(FirstStartWindows, NowhereOpensThePickerOnceInTheWindowsDirectoryAndACancelSaysPackwiseWillClose) {
    ModalScript script;
    script.OnNextDialog([this](QDialog& dialog) {
        // The picker was built with the program directory, so startup must have pointed it at the
        // Windows directory before opening it.
        EXPECT_EQ(qt::ToBytes(Child<QLineEdit>(dialog, "Text1").text()), env.WindowsDir);
        // In the picker this button is Cancel; the OK button is FileOK.
        ClickChild(dialog, "Command3D1");
    });
    EXPECT_EQ(Start(), StartupOutcome::Exit);
    EXPECT_EQ(script.DialogsOpened(), std::vector<std::string>{"Form2"});
    EXPECT_EQ(Titles(script), (std::vector<std::string>{"Packwise was unable to find the mIRC INI File",
                                                        "mIRC has not been set up; nothing has been changed."}));
    EXPECT_TRUE(script.Messages()[1].text.ends_with("\rPackwise will now close."));
}

TEST_F(FirstStartWindows, ASecondStartAfterAPickedClientIniAsksNothing) {
    const std::string chosen = program.file("chosen.ini");
    test::WriteFile(chosen, test::SampleClientIni());
    // Optional so that the first script can be ended before the second one begins; the second must
    // record nothing but its own start.
    std::optional<ModalScript> script;
    script.emplace();
    script->OnNextDialog([&](QDialog& dialog) {
        Child<QLineEdit>(dialog, "Text1").setText(qt::FromBytes(chosen));
        ClickChild(dialog, "FileOK");
    });
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    EXPECT_EQ(script->DialogsOpened().size(), 1u);
    EXPECT_EQ(script->Messages().size(), 2u);
    script.reset();

    ModalScript second;
    // The model is emptied, so the path checked at the end cannot be left over in it from the
    // first start.
    model = {};
    ASSERT_EQ(Start(), StartupOutcome::Ready);
    EXPECT_TRUE(second.DialogsOpened().empty());
    EXPECT_TRUE(second.Messages().empty());
    EXPECT_EQ(model.List.Settings.ClientIniPath, chosen);
}

} // namespace
} // namespace pkw
