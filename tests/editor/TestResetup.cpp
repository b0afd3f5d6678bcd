/*
 * Runs Re-Setup in a scratch program folder and Windows folder, then checks what it asks, which
 * files it deletes and what the model holds afterwards. SetUp supplies a client INI file and marks
 * the list in memory, so a description that has turned blank shows that the new list 1 took its
 * place. Tests queue their replies in messages.answers, and messages.shown keeps the boxes in
 * order until a test clears it. The last test fails one I/O call after another until a run ends
 * with an old list left on disk.
 */
#include "editor/Resetup.h"
#include "tests/editor/SetupWorld.h"

namespace pkw::test {
namespace {

// Re-Setup names the list files it is about to delete and asks first, No the default.
class Resetup : public SetupWorld {
protected:
    void SetUp() override {
        SetupWorld::SetUp();
        WriteFile(windowsDir + "mirc.ini", SampleClientIni());
        model.List.Packs[1].Description = "in memory";
    }
    bool Run() { return RunResetup(model, LocateMode::Auto, env, messages, picker); }
};

TEST_F(Resetup, NamesEveryListFileItWillDeleteAndDoesNothingUnlessToldYes) {
    for (const char* name : {"PKW1.INI", "pkw2.ini", "Pkw10.Ini", "pkw99.ini"}) {
        WriteFile(programDir + name, ListFileWith("Tester", {name}));
    }
    // Three digits make this no list file: it must be missing from the warning and still be there
    // after the Yes.
    WriteFile(programDir + "pkw100.ini", "not a list of this program");
    const auto before = Snapshot(root.path());

    EXPECT_FALSE(Run()) << "nothing queued: answered as Enter answers";
    ASSERT_EQ(messages.shown.size(), 1u);
    // The names come in text order, not by number, so Pkw10.Ini stands before pkw2.ini, and each
    // keeps the letter case it has on disk.
    EXPECT_EQ(messages.shown[0].text, "Re-Setup deletes these offer lists and starts again with an empty offer list 1:"
                                      "\r" +
                                          programDir + "PKW1.INI\r" + programDir + "Pkw10.Ini\r" + programDir +
                                          "pkw2.ini\r" + programDir + "pkw99.ini\rGo on with Re-Setup?");
    EXPECT_EQ(messages.shown[0].title, "Re-Setup");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages.shown[0].defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(Snapshot(root.path()), before);
    EXPECT_EQ(model.List.Packs[1].Description, "in memory");

    messages.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(Run());
    std::vector<std::string> left;
    for (const auto& [name, bytes] : Snapshot(programDir)) {
        left.push_back(name);
    }
    // A list 1 is there again because Re-Setup writes a new, empty one; the other three lists are
    // gone.
    EXPECT_EQ(left, (std::vector<std::string>{"PKW1.INI", "pkw100.ini"})) << "exactly the files named";
    EXPECT_EQ(model.List.Packs[1].Description, "");
}

TEST_F(Resetup, WithNoListFileToLoseAsksNothing) {
    EXPECT_TRUE(Run());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.rfind("mIRC is now set up", 0), 0u) << messages.shown[0].text;
}

// mIRC set up and the new list 1 written, but an old list left because it could not be deleted: the Re-Setup still
// goes on with the new list 1, since a Save of the list in memory would write it over the new one.
TEST_F(Resetup, ThatCouldNotDeleteAnOldListGoesOnWithTheNewListOne) {
    bool reached = false;
    for (long failAt = 1; failAt < 400 && !reached; ++failAt) {
        // The pass before may have deleted or replaced any of this, so files, model and answers
        // are set up afresh for each failing call.
        WriteFile(programDir + "pkw1.ini", ListFileWith("Tester", {"old one"}));
        WriteFile(programDir + "pkw2.ini", ListFileWith("Tester", {"old two"}));
        WriteFile(windowsDir + "mirc.ini", SampleClientIni());
        model.List.Packs[1].Description = "in memory";
        model.StoredList = model.List;
        messages.shown.clear();
        messages.answers = {MessageAnswer::Yes};
        io_faults::Arm(failAt, EIO);
        const bool done = Run();
        // Disarmed before the checks, so that a failure still pending cannot hit their own file
        // calls.
        io_faults::Disarm();
        if (messages.shown.back().text.find("not every old offer list could be deleted") == std::string::npos) {
            continue;
        }
        reached = true;
        SCOPED_TRACE("failing call " + std::to_string(failAt));
        EXPECT_TRUE(std::filesystem::exists(programDir + "pkw2.ini")) << "the list that was not deleted";
        EXPECT_TRUE(done);
        EXPECT_EQ(model.List.Packs[1].Description, "") << "the new list 1";
        EXPECT_EQ(model.List.Settings.ClientIniPath, windowsDir + "mirc.ini");
        EXPECT_EQ(model.StoredList, model.List);
    }
    // Guards against an empty pass: if no call number gave the wanted ending, none of the checks
    // in the loop ran.
    EXPECT_TRUE(reached) << "no failing call left an old list behind";
}

} // namespace
} // namespace pkw::test
