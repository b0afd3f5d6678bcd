/*
 * Checks that client set-up notices a running mIRC and waits for the user to close it. A folder
 * laid out like /proc stands in for the process list: Process adds an entry and ClientCloses
 * removes the one of mIRC, so tests start and end programs by writing files. SetUp leaves mIRC
 * running as process 4242; a test that needs it closed has to do that itself.
 */
#include "editor/RunClientSetup.h"
#include "tests/editor/SetupWorld.h"

namespace pkw::test {
namespace {

// mIRC writes its INI file while it runs and when it closes: a set-up made meanwhile is undone, so set-up asks
// the user to close it first. Under Wine the process is named by its Windows program.
class SetupWhileClientRuns : public SetupWorld {
protected:
    void SetUp() override {
        SetupWorld::SetUp();
        env.ProcDir = root.file("proc") + "/";
        Process(1, "/sbin/init");
        // The arguments in cmdline are separated by NUL bytes, so the length is passed explicitly;
        // without it the string would end at the first NUL and lose -portable. The upper-case name
        // shows that letter case does not matter.
        Process(4242, std::string("C:\\Program Files\\mIRC\\MIRC.EXE\0-portable\0", 42));
        WriteFile(windowsDir + "mirc.ini", JoinCrLf({"[aliases]", "alias0=/op /mode # +o $1", ""}));
    }
    void Process(int pid, const std::string& cmdline) {
        std::filesystem::create_directories(env.ProcDir + std::to_string(pid));
        WriteFile(env.ProcDir + std::to_string(pid) + "/cmdline", cmdline);
    }
    void ClientCloses() { std::filesystem::remove_all(env.ProcDir + "4242"); }
};

TEST_F(SetupWhileClientRuns, AsksToCloseTheClientAndLeavesItsFileAloneOnNo) {
    const std::string before = ReadFile(windowsDir + "mirc.ini");
    messages.answers = {MessageAnswer::No};
    EXPECT_EQ(RunClientSetup(LocateMode::Auto, false, env, messages, picker), SetupOutcome::Cancelled);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("mIRC is running"), std::string::npos) << messages.shown[0].text;
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(ReadFile(windowsDir + "mirc.ini"), before);
    // No first offer list either: the question comes before set-up writes anything.
    EXPECT_FALSE(std::filesystem::exists(programDir + "pkw1.ini"));
}

TEST_F(SetupWhileClientRuns, AsksAgainUntilTheClientIsClosedThenSetsItUp) {
    struct Closing : RecordingMessages {
        std::function<void()> onSecond;
        using Messages::Show;
        MessageAnswer Show(const std::string& text, const std::string& title, MessageIcon icon, MessageButtons buttons,
                           MessageAnswer defaultAnswer) override {
            const MessageAnswer answer = RecordingMessages::Show(text, title, icon, buttons, defaultAnswer);
            // The base has already added this message, so 2 means that the second question is on
            // screen. The client closes before its Yes is returned, so the next look finds it
            // gone.
            if (shown.size() == 2) {
                onSecond();
            }
            return answer;
        }
    } closing;
    closing.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    closing.onSecond = [this] { ClientCloses(); };
    EXPECT_EQ(RunClientSetup(LocateMode::Auto, false, env, closing, picker), SetupOutcome::Done);
    // Two questions and the closing report: the first Yes finds mIRC still running and is asked
    // again, the second finds it closed.
    ASSERT_EQ(closing.shown.size(), 3u);
    EXPECT_NE(closing.shown[1].text.find("mIRC is running"), std::string::npos);
    EXPECT_NE(closing.shown[2].text.find("mIRC is now set up"), std::string::npos);
    EXPECT_NE(ReadFile(windowsDir + "mirc.ini").find("/pkwon"), std::string::npos);
}

TEST_F(SetupWhileClientRuns, OtherProgramsAreNoClient) {
    ClientCloses();
    // One name merely begins with mirc.exe and the other merely ends with it, so the last part of
    // the path has to match as a whole. The lengths count the closing NUL: notmirc.exe has 11
    // letters, which makes 12.
    Process(77, std::string("C:\\mIRC\\mirc.exe.bak\0", 21));
    Process(78, std::string("notmirc.exe\0", 12));
    EXPECT_EQ(RunClientSetup(LocateMode::Auto, false, env, messages, picker), SetupOutcome::Done);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("mIRC is now set up"), std::string::npos);
}

} // namespace
} // namespace pkw::test
