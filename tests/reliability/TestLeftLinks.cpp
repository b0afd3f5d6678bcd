#include "editor/Save.h"
#include "editor/Startup.h"
#include "platform/ClientView.h"
#include "platform/IoFaults.h"
#include "tests/reliability/ReliabilityWorld.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pkw::test {
namespace {

namespace fs = std::filesystem;

// Files whose names hold a blank, which the client is offered through links in the program folder.
Model OfferingThroughLinks(const ReliabilityWorld& world, const std::string& fileName) {
    Model model = world.ModelInMemory();
    PutFile(model.List.Packs[1], 1, "/srv/offer/" + fileName, "1000");
    return model;
}

bool Save(const ReliabilityWorld& world, const std::string& fileName, Messages& messages) {
    Model model = OfferingThroughLinks(world, fileName);
    ScriptedSaveCheck saveAnyway;
    return SaveOfferList(model, world.Env(), messages, saveAnyway) == SaveOutcome::Saved;
}

// Problems with the links in the program folder: each must be named by a rule in remote.add, and each link a rule
// names must be there.
std::vector<std::string> LinkProblems(const ReliabilityWorld& world) {
    const std::string rules = ReadFile(world.ProgramDir() + "remote.add");
    std::vector<std::string> problems;
    const std::string folder = world.ProgramDir() + "send/1/";
    for (const char* name : {"old_tool.zip", "new_tool.zip"}) {
        const bool named = rules.find(*ClientPath(folder + name, CodePage("1252")) + " ") != std::string::npos;
        const bool there = fs::is_symlink(folder + name);
        if (named != there) {
            problems.push_back(std::string(name) +
                               (named ? " is named by a rule but missing" : " is named by no rule"));
        }
    }
    return problems;
}

std::string Lines(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) {
        text += "\n  " + problem;
    }
    return text;
}

class LeftLinks : public testing::Test {
protected:
    void TearDown() override { io_faults::Disarm(); }

    // The world after a save that offered "old tool.zip" through its link.
    void SavedWithTheOldLink() {
        world.Restore();
        fs::remove_all(world.ProgramDir() + "send");
        QuietMessages quiet;
        ASSERT_TRUE(Save(world, "old tool.zip", quiet));
        ASSERT_TRUE(fs::is_symlink(world.ProgramDir() + "send/1/old_tool.zip"));
    }

    // How many I/O calls a save of "new tool.zip" over the old one takes.
    long CallsOfASave() {
        SavedWithTheOldLink();
        QuietMessages quiet;
        io_faults::ResetCount();
        EXPECT_TRUE(Save(world, "new tool.zip", quiet));
        EXPECT_TRUE(LinkProblems(world).empty());
        return io_faults::CallsSoFar();
    }

    ReliabilityWorld world{SmallClientIni()};
};

// A copy killed after it committed remote.add and before it removed the links no rule names any more leaves them
// behind; the next start removes them, and only them.
TEST_F(LeftLinks, TheNextStartRemovesTheLinksAKilledSaveLeft) {
    const long calls = CallsOfASave();
    for (long killAt = 1; killAt <= calls; ++killAt) {
        SCOPED_TRACE("killed at I/O call " + std::to_string(killAt) + " of " + std::to_string(calls));
        SavedWithTheOldLink();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            io_faults::ArmKill(killAt);
            QuietMessages quiet;
            ::_exit(Save(world, "new tool.zip", quiet) ? 0 : 1);
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        Model model;
        RecordingMessages messages;
        ScriptedPicker picker;
        ASSERT_EQ(RunStartup(model, world.Env(), messages, picker), StartupOutcome::Ready);
        EXPECT_TRUE(LinkProblems(world).empty()) << "after the next start" << Lines(LinkProblems(world));
    }
}

// A save that fails, as on a full disk, after it placed the links of its new rules removes those that the rules
// left in place do not name.
TEST_F(LeftLinks, ASaveThatFailsRemovesTheLinksNoRuleNames) {
    const long calls = CallsOfASave();
    for (long failAt = 1; failAt <= calls; ++failAt) {
        SCOPED_TRACE("ENOSPC at I/O call " + std::to_string(failAt) + " of " + std::to_string(calls));
        SavedWithTheOldLink();
        RecordingMessages messages;
        io_faults::Arm(failAt, ENOSPC);
        Save(world, "new tool.zip", messages);
        io_faults::Disarm();
        EXPECT_TRUE(LinkProblems(world).empty()) << Lines(LinkProblems(world));
    }
}

} // namespace
} // namespace pkw::test
