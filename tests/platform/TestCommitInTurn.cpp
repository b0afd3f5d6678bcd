#include "platform/AtomicWriter.h"
#include "platform/IoFaults.h"
#include "tests/support/Files.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace pkw {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

TEST(CommitInOneGroup, ReplacesEveryTargetAndLeavesNoTemporaryFile) {
    test::TempDir dir;
    test::WriteFile(dir.file("a.txt"), "old a");
    AtomicWriter a(dir.file("a.txt"));
    AtomicWriter b(dir.file("b.txt"));
    a.Write("new a");
    b.Write("new b");
    AtomicWriter* const both[] = {&a, &b};
    const CommitResult result = CommitInTurn({both});
    EXPECT_FALSE(result.error.has_value());
    EXPECT_EQ(result.replaced, 2u);
    EXPECT_EQ(test::Snapshot(dir.path()), (Files{{"a.txt", "new a"}, {"b.txt", "new b"}}));
}

TEST(CommitInOneGroup, AWriterThatFailedWhileWritingReplacesNoTarget) {
    test::TempDir dir;
    test::WriteFile(dir.file("a.txt"), "old a");
    AtomicWriter a(dir.file("a.txt"));
    AtomicWriter b(dir.file("gone/b.txt"));
    a.Write("new a");
    b.Write("new b");
    AtomicWriter* const both[] = {&a, &b};
    const CommitResult result = CommitInTurn({both});
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->path, dir.file("gone/b.txt"));
    EXPECT_EQ(result.replaced, 0u);
    EXPECT_EQ(test::Snapshot(dir.path()), (Files{{"a.txt", "old a"}}));
}

// A full disk at any one call: every target is its old or its new file, a later one is new only when the earlier
// ones are, `replaced` says how many are new, and no temporary file stays behind. A failure that is passed over (the
// folder's sync after the renames) has left every target new.
TEST(CommitInOneGroup, EveryInjectedFailureLeavesTargetsOldOrNewInOrder) {
    test::TempDir dir;
    const std::string big(200000, 'x'); // several buffer flushes
    for (long failAt = 1;; ++failAt) {
        test::WriteFile(dir.file("a.txt"), "old a");
        test::WriteFile(dir.file("b.txt"), "old b");
        io_faults::Arm(failAt, ENOSPC);
        CommitResult result;
        {
            AtomicWriter a(dir.file("a.txt"));
            AtomicWriter b(dir.file("b.txt"));
            a.Write(big);
            b.Write(big);
            AtomicWriter* const both[] = {&a, &b};
            result = CommitInTurn({both});
        }
        const FileStatus& status = result.error;
        const std::size_t replaced = result.replaced;
        const long calls = io_faults::CallsSoFar();
        io_faults::Disarm();
        SCOPED_TRACE("failure at call " + std::to_string(failAt));
        if (failAt > calls) {
            EXPECT_FALSE(status.has_value());
            EXPECT_EQ(test::Snapshot(dir.path()), (Files{{"a.txt", big}, {"b.txt", big}}));
            break;
        }
        if (!status.has_value()) {
            EXPECT_EQ(replaced, 2u);
            EXPECT_EQ(test::Snapshot(dir.path()), (Files{{"a.txt", big}, {"b.txt", big}})) << "reported as success";
            continue;
        }
        EXPECT_EQ(status->reason, "No space left on device");
        const Files expected =
            replaced == 0 ? Files{{"a.txt", "old a"}, {"b.txt", "old b"}} : Files{{"a.txt", big}, {"b.txt", "old b"}};
        ASSERT_LE(replaced, 1u);
        EXPECT_EQ(test::Snapshot(dir.path()), expected);
        if (replaced == 1) {
            EXPECT_EQ(status->path, dir.file("b.txt"));
        } else {
            EXPECT_TRUE(status->path == dir.file("a.txt") || status->path == dir.file("b.txt")) << status->path;
        }
    }
}

// A later group that cannot be written does not keep an earlier one from being replaced; a group that cannot be
// written keeps every later one as it was.
TEST(CommitInTurn, AFailingGroupLeavesTheGroupsBeforeItNewAndTheRestOld) {
    struct Row {
        const char* name;
        const char* missingFolderOf; // the writer whose folder is gone: "first", "second" or "third"
        std::size_t replaced;
        Files left;
    };
    const Row rows[] = {
        {"none fails", "", 3, {{"a.txt", "new a"}, {"b.txt", "new b"}, {"c.txt", "new c"}}},
        {"the first group fails", "first", 0, {{"a.txt", "old a"}, {"b.txt", "old b"}, {"c.txt", "old c"}}},
        {"the second group fails", "second", 1, {{"a.txt", "new a"}, {"b.txt", "old b"}, {"c.txt", "old c"}}},
        {"the second group fails at its end", "third", 1, {{"a.txt", "new a"}, {"b.txt", "old b"}, {"c.txt", "old c"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::TempDir dir;
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
            test::WriteFile(dir.file(name), std::string("old ") + name[0]);
        }
        auto target = [&](const char* name, const char* role) {
            return dir.file(std::string(row.missingFolderOf) == role ? std::string("gone/") + name : name);
        };
        AtomicWriter a(target("a.txt", "first"));
        AtomicWriter b(target("b.txt", "second"));
        AtomicWriter c(target("c.txt", "third"));
        a.Write("new a");
        b.Write("new b");
        c.Write("new c");
        AtomicWriter* const first[] = {&a};
        AtomicWriter* const second[] = {&b, &c};
        const CommitResult result = CommitInTurn({first, second});
        EXPECT_EQ(result.error.has_value(), row.replaced != 3);
        EXPECT_EQ(result.replaced, row.replaced);
        EXPECT_EQ(test::Snapshot(dir.path()), row.left) << "old or new, and no temporary file";
    }
}

// The step before a group sees every earlier group replaced and that group still old; a step that fails stops the
// commit at its group, as a file of that group would.
TEST(CommitInTurn, TheStepBeforeAGroupFollowsTheGroupsBeforeItAndCanStopIt) {
    struct Row {
        const char* name;
        bool stepFails;
        std::size_t replaced;
        Files left;
    };
    const Row rows[] = {
        {"the step succeeds", false, 3, {{"a.txt", "new a"}, {"b.txt", "new b"}, {"c.txt", "new c"}}},
        {"the step fails", true, 1, {{"a.txt", "new a"}, {"b.txt", "old b"}, {"c.txt", "old c"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::TempDir dir;
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
            test::WriteFile(dir.file(name), std::string("old ") + name[0]);
        }
        AtomicWriter a(dir.file("a.txt"));
        AtomicWriter b(dir.file("b.txt"));
        AtomicWriter c(dir.file("c.txt"));
        a.Write("new a");
        b.Write("new b");
        c.Write("new c");
        AtomicWriter* const first[] = {&a};
        AtomicWriter* const second[] = {&b, &c};
        std::vector<std::size_t> steps;
        const CommitResult result = CommitInTurn({first, second}, [&](std::size_t group) -> FileStatus {
            steps.push_back(group);
            if (group == 1) {
                EXPECT_EQ(test::ReadFile(dir.file("a.txt")), "new a");
                EXPECT_EQ(test::ReadFile(dir.file("b.txt")), "old b");
                if (row.stepFails) {
                    return FileError{FileAction::Write, dir.file("step"), "The step failed"};
                }
            }
            return std::nullopt;
        });
        EXPECT_EQ(steps, (std::vector<std::size_t>{0, 1}));
        EXPECT_EQ(result.replaced, row.replaced);
        EXPECT_EQ(result.error.has_value(), row.stepFails);
        if (result.error) {
            EXPECT_EQ(result.error->reason, "The step failed");
        }
        EXPECT_EQ(test::Snapshot(dir.path()), row.left) << "old or new, and no temporary file";
    }
}

// A full disk at any one call: the first group is its old or its new file; the second group is new only when the
// first is, and then all of it or, after a failed rename, its files before the failing one; no temporary file stays.
TEST(CommitInTurn, EveryInjectedFailureLeavesTheGroupsOldOrNewInTurn) {
    test::TempDir dir;
    const std::string big(200000, 'x'); // several buffer flushes
    const Files allOld{{"a.txt", "old a"}, {"b.txt", "old b"}, {"c.txt", "old c"}};
    const Files firstNew{{"a.txt", big}, {"b.txt", "old b"}, {"c.txt", "old c"}};
    const Files twoNew{{"a.txt", big}, {"b.txt", big}, {"c.txt", "old c"}};
    const Files allNew{{"a.txt", big}, {"b.txt", big}, {"c.txt", big}};
    for (long failAt = 1;; ++failAt) {
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
            test::WriteFile(dir.file(name), std::string("old ") + name[0]);
        }
        io_faults::Arm(failAt, ENOSPC);
        CommitResult result;
        {
            AtomicWriter a(dir.file("a.txt"));
            AtomicWriter b(dir.file("b.txt"));
            AtomicWriter c(dir.file("c.txt"));
            a.Write(big);
            b.Write(big);
            c.Write(big);
            AtomicWriter* const first[] = {&a};
            AtomicWriter* const second[] = {&b, &c};
            result = CommitInTurn({first, second});
        }
        const long calls = io_faults::CallsSoFar();
        io_faults::Disarm();
        SCOPED_TRACE("failure at call " + std::to_string(failAt));
        const Files now = test::Snapshot(dir.path());
        if (failAt > calls || !result.error.has_value()) {
            EXPECT_FALSE(result.error.has_value());
            EXPECT_EQ(result.replaced, 3u);
            EXPECT_EQ(now, allNew);
            if (failAt > calls) {
                break;
            }
            continue;
        }
        EXPECT_EQ(result.error->reason, "No space left on device");
        ASSERT_LE(result.replaced, 2u);
        const Files* expected[] = {&allOld, &firstNew, &twoNew};
        EXPECT_EQ(now, *expected[result.replaced]);
        if (result.replaced > 0) {
            EXPECT_NE(result.error->path, dir.file("a.txt")) << "the file named is one that was not replaced";
        }
    }
}

} // namespace
} // namespace pkw
