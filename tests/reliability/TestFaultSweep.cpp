#include "platform/IoFaults.h"
#include "tests/reliability/ReliabilityWorld.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <iostream>
#include <tuple>

namespace pkw::test {
namespace {

struct Fault {
    int number;
    const char* name;
};
const Fault kFaults[] = {{ENOSPC, "ENOSPC"}, {EACCES, "EACCES"}, {EIO, "EIO"}};

std::string Lines(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) {
        text += "\n  " + problem;
    }
    return text;
}

class FaultSweep : public testing::TestWithParam<std::tuple<std::string, int>> {
protected:
    void TearDown() override { io_faults::Disarm(); }
};

// Makes every single I/O call of the operation fail in turn, as a full disk, a folder without write permission or
// a failing disk would. After each failure every file of the user's is as it was or as a clean run leaves it,
// nothing temporary stays behind, the user has been told which file and why and what has become of each file, and
// running the operation again completes it.
TEST_P(FaultSweep, EveryFailingCallLeavesEachFileOldOrNewAndTellsTheUser) {
    const Operation& operation = OperationNamed(std::get<0>(GetParam()));
    const Fault fault = kFaults[std::get<1>(GetParam())];
    ReliabilityWorld world(SmallClientIni());

    RecordingMessages quiet;
    io_faults::ResetCount();
    ASSERT_EQ(operation.run(world, quiet), Outcome::Done);
    const long calls = io_faults::CallsSoFar();
    const FileState clean = world.Current();
    ASSERT_NE(clean, world.Start()) << "a clean run must change something to tell old from new";
    const auto lost = LostKeptFiles(operation, world.Start(), clean);
    ASSERT_TRUE(lost.empty()) << "a clean run" << Lines(lost);
    ASSERT_GT(calls, 3);

    long failures = 0;
    for (long failAt = 1; failAt <= calls + 1; ++failAt) {
        SCOPED_TRACE(operation.name + ", " + fault.name + " at I/O call " + std::to_string(failAt) + " of " +
                     std::to_string(calls));
        world.Restore();
        RecordingMessages told;
        io_faults::Arm(failAt, fault.number);
        const Outcome outcome = operation.run(world, told);
        const bool reachedTheEnd = io_faults::CallsSoFar() < failAt;
        io_faults::Disarm();

        const FileState now = world.Current();
        const Verdict verdict = Judge(world.Start(), clean, now, false);
        EXPECT_TRUE(verdict.problems.empty()) << Lines(verdict.problems);
        if (reachedTheEnd) {
            EXPECT_EQ(failAt, calls + 1) << "a run takes as many calls as the clean one";
            EXPECT_EQ(outcome, Outcome::Done);
            EXPECT_TRUE(now == clean);
            continue;
        }
        ++failures;
        if (outcome == Outcome::Done) {
            // A failure may only be passed over when it changes nothing of the result.
            EXPECT_TRUE(now == clean) << "reported done, but the files are not as a clean run leaves them";
        } else {
            EXPECT_EQ(outcome, Outcome::Failed);
            const auto telling =
                TellingProblems(told.shown, world.RootDir(), verdict.named, std::strerror(fault.number));
            EXPECT_TRUE(telling.empty()) << Lines(telling);
            const auto consequences = ConsequenceProblems(operation, told.shown, world.Start(), clean, now);
            EXPECT_TRUE(consequences.empty()) << Lines(consequences);
        }

        RecordingMessages again;
        EXPECT_EQ(operation.run(world, again), Outcome::Done) << "running it again after the failure";
        EXPECT_TRUE(world.Current() == clean) << "running it again leaves the files as a clean run does";
    }
    std::cout << "[  faults  ] " << operation.name << " " << fault.name << ": " << failures << " failing calls\n";
    RecordProperty("fault_points", static_cast<int>(failures));
}

INSTANTIATE_TEST_SUITE_P(Operations, FaultSweep,
                         testing::Combine(testing::Values("Save", "WriteOfferList", "CreateMissingList",
                                                          "ReplaceOldList", "SaveListReadInPart", "ResetupAutoFind",
                                                          "ResetupSpecify", "SetupAtStartup"),
                                          testing::Range(0, 3)),
                         [](const testing::TestParamInfo<std::tuple<std::string, int>>& param) {
                             return std::get<0>(param.param) + "_" + kFaults[std::get<1>(param.param)].name;
                         });

} // namespace
} // namespace pkw::test
