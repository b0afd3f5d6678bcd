/*
 * Checks that CommitTogether replaces several files as a group: it reports the first error and,
 * through `replaced`, how many targets are new. The last test arms the fault seam at call 1, 2, 3
 * and so on, and compares the whole folder after each round.
 */
#include "platform/AtomicWriter.h"
#include "platform/IoFaults.h"
#include "tests/support/TestSupport.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace pkw {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

TEST(CommitTogether, ReplacesEveryTargetAndLeavesNoTemporaryFile) {
    test::TempDir dir;
    test::WriteFile(dir.file("a.txt"), "old a");
    AtomicWriter a(dir.file("a.txt"));
    AtomicWriter b(dir.file("b.txt"));
    a.Write("new a");
    b.Write("new b");
    // 9 is no possible count for two writers, so a call that leaves `replaced` unset fails the
    // test.
    std::size_t replaced = 9;
    EXPECT_FALSE(CommitTogether({&a, &b}, replaced).has_value());
    EXPECT_EQ(replaced, 2u);
    EXPECT_EQ(test::Snapshot(dir.path()), (Files{{"a.txt", "new a"}, {"b.txt", "new b"}}));
}

TEST(CommitTogether, AWriterThatFailedWhileWritingReplacesNoTarget) {
    test::TempDir dir;
    test::WriteFile(dir.file("a.txt"), "old a");
    AtomicWriter a(dir.file("a.txt"));
    // The folder `gone` does not exist, so this writer cannot succeed. It stands second in the
    // list, which shows that a.txt is not replaced before the later writer's error is known.
    AtomicWriter b(dir.file("gone/b.txt"));
    a.Write("new a");
    b.Write("new b");
    std::size_t replaced = 9;
    const FileStatus status = CommitTogether({&a, &b}, replaced);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->path, dir.file("gone/b.txt"));
    EXPECT_EQ(replaced, 0u);
    EXPECT_EQ(test::Snapshot(dir.path()), (Files{{"a.txt", "old a"}}));
}

// A full disk at any one call: every target is its old or its new file, a later one is new only when the earlier
// ones are, `replaced` says how many are new, and no temporary file stays behind.
TEST(CommitTogether, EveryInjectedFailureLeavesTargetsOldOrNewInOrder) {
    test::TempDir dir;
    const std::string big(200000, 'x'); // several buffer flushes
    for (long failAt = 1;; ++failAt) {
        // Both targets are reset each round, since the round before may have replaced a.txt.
        test::WriteFile(dir.file("a.txt"), "old a");
        test::WriteFile(dir.file("b.txt"), "old b");
        io_faults::Arm(failAt, ENOSPC);
        FileStatus status;
        std::size_t replaced = 9;
        {
            // The writers are destroyed before the calls are counted and the folder is looked at,
            // so what their destructors do belongs to the round.
            AtomicWriter a(dir.file("a.txt"));
            AtomicWriter b(dir.file("b.txt"));
            a.Write(big);
            b.Write(big);
            status = CommitTogether({&a, &b}, replaced);
        }
        const long calls = io_faults::CallsSoFar();
        io_faults::Disarm();
        SCOPED_TRACE("failure at call " + std::to_string(failAt));
        // Fewer calls than `failAt` means that the fault never struck: this round is the clean
        // run, and it ends the sweep.
        if (failAt > calls) {
            EXPECT_FALSE(status.has_value());
            EXPECT_EQ(test::Snapshot(dir.path()), (Files{{"a.txt", big}, {"b.txt", big}}));
            break;
        }
        ASSERT_TRUE(status.has_value()) << "reported as success";
        EXPECT_EQ(status->reason, "No space left on device");
        const Files expected =
            replaced == 0 ? Files{{"a.txt", "old a"}, {"b.txt", "old b"}} : Files{{"a.txt", big}, {"b.txt", "old b"}};
        ASSERT_LE(replaced, 1u);
        EXPECT_EQ(test::Snapshot(dir.path()), expected);
        // With a.txt already new, only b.txt can be at fault; with nothing replaced, either writer
        // may have failed.
        if (replaced == 1) {
            EXPECT_EQ(status->path, dir.file("b.txt"));
        } else {
            EXPECT_TRUE(status->path == dir.file("a.txt") || status->path == dir.file("b.txt")) << status->path;
        }
    }
}

} // namespace
} // namespace pkw
