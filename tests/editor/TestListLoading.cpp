/*
 * Checks that loading a list either replaces the model completely or leaves it as it was. The
 * fixture holds list 1 with edits that are not saved and loads list 4 over it, counting redraws.
 * Failures come from what lies at the file's name or from injected I/O errors, and after each one
 * the model is compared with a copy taken just before the load.
 */
#include "editor/ListLoading.h"
#include "model/ListFile.h"
#include "platform/IoFaults.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/support/Seams.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

using Outcome = ListReadResult::Outcome;

// List 1 in memory, edited and not saved, over list 4's file.
class ListLoading : public testing::Test {
protected:
    // List and StoredList get different texts, so a failed load that copied one over the other
    // would be noticed.
    ListLoading() {
        model.List.Packs[1].Description = "in memory";
        model.StoredList.Packs[1].Description = "stored";
        model.CurrentList = 1;
        model.CurrentPack = 7;
    }

    ListLoad Load() {
        return LoadList(model, 4, env, messages, [this] { ++redraws; });
    }
    // Beyond the model, a failed load must show no message and ask for no redraw: it reports
    // through its return value alone.
    void ExpectUnchanged(const Model& before) const {
        EXPECT_EQ(model.List, before.List);
        EXPECT_EQ(model.StoredList, before.StoredList);
        EXPECT_EQ(model.CurrentList, before.CurrentList);
        EXPECT_EQ(model.FileReadInPart, before.FileReadInPart);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(redraws, 0);
    }

    TempDir program;
    Environment env = TestEnvironment(program.dir(), program.dir());
    Model model = TesterModel();
    RecordingMessages messages;
    int redraws = 0;
};

TEST_F(ListLoading, AFileThatCannotBeReadOrIsOldLeavesTheModelUnchanged) {
    struct Row {
        const char* name;
        std::function<void(const TempDir&)> make;
        Outcome outcome;
    };
    const Row rows[] = {
        {"a folder", [](const TempDir& dir) { std::filesystem::create_directory(dir.path() / "PKW4.INI"); },
         Outcome::Unreadable},
        {"an old version", [](const TempDir& dir) { WriteFile(dir.file("PKW4.INI"), "\"1.00\"\r\n"); },
         Outcome::OldVersion},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        // A new program folder for each row keeps the folder named PKW4.INI out of the way of the
        // file of the same name.
        env.ProgramDir = dir.dir();
        row.make(dir);
        const Model before = model;
        const ListLoad load = Load();
        EXPECT_EQ(load.outcome, row.outcome);
        ExpectUnchanged(before);
    }
}

TEST_F(ListLoading, ReadErrorAtAnyPointLeavesTheModelUnchanged) {
    OfferList file = TesterModel().List;
    file.Packs[1].Description = std::string(200000, 'x'); // several buffers' worth
    ASSERT_FALSE(WriteOfferList(ListFilePath(program.dir(), 4), file));

    // Fails the first I/O call, then the second, and so on, one load per round. Once failAt is
    // greater than the number of calls made, the fault was never reached and the load must
    // succeed. If a load makes 5 calls, rounds 1 to 5 fail and round 6 ends the loop.
    for (long failAt = 1;; ++failAt) {
        // Ends the test if the load keeps failing, since the loop has no other limit.
        ASSERT_LT(failAt, 50) << "the read never succeeded";
        const Model before = model;
        io_faults::Arm(failAt, EIO);
        const ListLoad load = Load();
        const long calls = io_faults::CallsSoFar();
        io_faults::Disarm();
        if (failAt > calls) {
            EXPECT_EQ(load.outcome, Outcome::Loaded);
            EXPECT_EQ(model.List, file);
            EXPECT_EQ(model.StoredList, file);
            EXPECT_EQ(model.CurrentList, 4);
            // Reaching 4 means that rounds 1 to 3 each hit a call, so at least three separate
            // points of failure were tried.
            EXPECT_GE(failAt, 4) << "the open and several reads can each fail";
            break;
        }
        EXPECT_EQ(load.outcome, Outcome::Unreadable) << "call " << failAt;
        EXPECT_EQ(load.error.reason, std::strerror(EIO)) << "call " << failAt;
        ExpectUnchanged(before);
    }
}

} // namespace
} // namespace pkw::test
