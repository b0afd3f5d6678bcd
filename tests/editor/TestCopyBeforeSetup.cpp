#include "editor/RunClientSetup.h"
#include "platform/Files.h"
#include "tests/editor/SetupWorld.h"

#include <filesystem>

// The first set-up that changes the client INI file keeps it as it was beside it, the user's way back; no later
// set-up writes over that copy.
namespace pkw::test {
namespace {

class CopyBeforeSetup : public SetupWorld {
protected:
    SetupOutcome RunSetUp(LocateMode mode = LocateMode::Auto) {
        messages = {};
        return RunClientSetup(mode, false, env, messages, picker);
    }
    const std::string ini = windowsDir + "mirc.ini";
    const std::string copy = ini + ".before-packwise";
    // Every way a line can end, 8-bit bytes, and no line end at the end.
    const std::string asItWas = "[mirc]\r\nnick=Tester\nuser=a\rx=caf\xe9 \x81\x8d\r\n[aliases]\r\nn0=/x";
};

TEST_F(CopyBeforeSetup, TheFirstSetUpKeepsTheFileByteForByteAndItsNoticeNamesBoth) {
    WriteFile(ini, asItWas);
    ASSERT_EQ(RunSetUp(), SetupOutcome::Done);
    EXPECT_EQ(ReadFile(copy), asItWas);
    EXPECT_NE(ReadFile(ini), asItWas);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, SetUpNotice(ini));
}

TEST_F(CopyBeforeSetup, ALaterSetUpLeavesTheCopyOfTheFileBeforeAnySetUp) {
    WriteFile(ini, asItWas);
    ASSERT_EQ(RunSetUp(), SetupOutcome::Done);
    WriteFile(ini, ReadFile(ini) + "[later]\r\nby=the client\r\n");
    ASSERT_EQ(RunSetUp(), SetupOutcome::Done);
    EXPECT_EQ(ReadFile(copy), asItWas);
    EXPECT_EQ(messages.shown[0].text, SetUpNotice(ini));
}

TEST_F(CopyBeforeSetup, AnEarlierCopyInAnotherLetterCaseIsNeverWrittenOver) {
    WriteFile(ini, asItWas);
    WriteFile(windowsDir + "MIRC.INI.BEFORE-PACKWISE", "the user's own copy");
    ASSERT_EQ(RunSetUp(), SetupOutcome::Done);
    EXPECT_EQ(ReadFile(windowsDir + "MIRC.INI.BEFORE-PACKWISE"), "the user's own copy");
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_NE(messages.shown[0].text.find(" is kept as " + windowsDir + "MIRC.INI.BEFORE-PACKWISE\r"),
              std::string::npos)
        << messages.shown[0].text;
}

TEST_F(CopyBeforeSetup, ACopyThatCannotBeWrittenLeavesTheFileAsItWas) {
    WriteFile(ini, asItWas);
    std::filesystem::create_directory(copy); // a name the copy cannot take
    EXPECT_EQ(RunSetUp(), SetupOutcome::Failed);
    EXPECT_EQ(ReadFile(ini), asItWas);
    EXPECT_TRUE(std::filesystem::is_empty(copy));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find(copy), std::string::npos) << messages.shown[0].text;
    EXPECT_NE(messages.shown[0].text.find("mIRC has not been set up"), std::string::npos);
    EXPECT_FALSE(FileExists(programDir + "pkw1.ini"));
}

} // namespace
} // namespace pkw::test
