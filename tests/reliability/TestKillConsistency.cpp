#include "platform/IoFaults.h"
#include "platform/WriterTemporaries.h"
#include "tests/reliability/ReliabilityWorld.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace pkw::test {
namespace {

using std::chrono::microseconds;

constexpr int kClientIniMegabytes = 3;
constexpr int kTimedKills = 40;

std::string Lines(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) {
        text += "\n  " + problem;
    }
    return text;
}

// Runs the operation in a child process, which is killed with SIGKILL at I/O call `killAt` (when above 0) or by
// this process after `delay` (when above 0). True when the child was killed, false when it ran to its end.
bool RunInChild(const ReliabilityWorld& world, const Operation& operation, long killAt, microseconds delay) {
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "fork failed";
        return false;
    }
    if (child == 0) {
        if (killAt > 0) {
            io_faults::ArmKill(killAt);
        }
        RecordingMessages messages;
        const Outcome outcome = operation.run(world, messages);
        ::_exit(outcome == Outcome::Done ? 0 : 1); // no destructors: the world belongs to the parent
    }
    if (delay.count() > 0) {
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the operation failed in the child without being killed";
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class KillConsistency : public testing::TestWithParam<std::string> {
protected:
    void TearDown() override { io_faults::Disarm(); }

    // After the kill each file is old or new; then a run to the end finishes the job, whatever the kill left.
    void ExpectConsistentAfterKill(const ReliabilityWorld& world, const Operation& operation, const FileState& clean) {
        const Verdict verdict = Judge(world.Start(), clean, world.Current(), true);
        EXPECT_TRUE(verdict.problems.empty()) << Lines(verdict.problems);
        // The next start clears what the killed copy left, and nothing else.
        RemoveLeftTemporaries(world.ProgramDir());
        RemoveLeftTemporaries(world.WindowsDir());
        const Verdict cleared = Judge(world.Start(), clean, world.Current(), false);
        EXPECT_TRUE(cleared.problems.empty()) << "after the start-up clean-up" << Lines(cleared.problems);

        RecordingMessages messages;
        EXPECT_EQ(operation.run(world, messages), Outcome::Done) << "running it again after the kill";
        FileState named = world.Current();
        std::erase_if(named, [&](const auto& file) { return !verdict.named.contains(file.first); });
        EXPECT_TRUE(named == clean) << "running it again leaves the files as a clean run does";
    }
};

// Kills the operation at every one of its I/O calls in turn, and at moments spread over a clean run's length,
// over a client INI file of a few megabytes. After every kill each of the user's files is either as it was or as
// a clean run leaves it, "mirc.tmp" is nowhere, and only temporaries of unfinished writes may be left over, which
// the next start removes.
TEST_P(KillConsistency, AKillAtAnyPointLeavesEachFileOldOrNew) {
    const Operation& operation = OperationNamed(GetParam());
    ReliabilityWorld world(LargeClientIni(kClientIniMegabytes));

    RecordingMessages quiet;
    io_faults::ResetCount();
    ASSERT_EQ(operation.run(world, quiet), Outcome::Done);
    const long calls = io_faults::CallsSoFar();
    const FileState clean = world.Current();
    ASSERT_NE(clean, world.Start());
    const auto lost = LostKeptFiles(operation, world.Start(), clean);
    ASSERT_TRUE(lost.empty()) << "a clean run" << Lines(lost);

    long killed = 0;
    for (long killAt = 1; killAt <= calls; ++killAt) {
        SCOPED_TRACE(operation.name + ", killed at I/O call " + std::to_string(killAt) + " of " +
                     std::to_string(calls));
        world.Restore();
        EXPECT_TRUE(RunInChild(world, operation, killAt, microseconds(0)));
        ++killed;
        ExpectConsistentAfterKill(world, operation, clean);
    }

    world.Restore();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(RunInChild(world, operation, 0, microseconds(0)));
    const auto length = std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - started);
    long timedKills = 0;
    for (int k = 1; k <= kTimedKills; ++k) {
        const microseconds delay = length * k / kTimedKills;
        SCOPED_TRACE(operation.name + ", killed after " + std::to_string(delay.count()) + " microseconds");
        world.Restore();
        timedKills += RunInChild(world, operation, 0, delay) ? 1 : 0;
        ExpectConsistentAfterKill(world, operation, clean);
    }
    std::cout << "[  kills   ] " << operation.name << ": " << killed << " at I/O calls, " << timedKills << " of "
              << kTimedKills << " timed kills before the end (a clean run took " << length.count() << " us)\n";
    RecordProperty("kill_points", static_cast<int>(killed + timedKills));
}

INSTANTIATE_TEST_SUITE_P(Operations, KillConsistency,
                         testing::Values("Save", "ResetupAutoFind", "SetupAtStartup", "ReplaceOldList",
                                         "SaveListReadInPart"));

} // namespace
} // namespace pkw::test
