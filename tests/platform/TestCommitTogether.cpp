#include "platform/AtomicWriter.h"
#include "platform/IoFaults.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/support/Seams.h"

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
    const CommitResult result = CommitTogether({&a, &b});
    EXPECT_FALSE(result.error.has_value());
    EXPECT_EQ(result.replaced, 2u);
    EXPECT_EQ(test::Snapshot(dir.path()), (Files{{"a.txt", "new a"}, {"b.txt", "new b"}}));
}

TEST(CommitTogether, AWriterThatFailedWhileWritingReplacesNoTarget) {
    test::TempDir dir;
    test::WriteFile(dir.file("a.txt"), "old a");
    AtomicWriter a(dir.file("a.txt"));
    AtomicWriter b(dir.file("gone/b.txt"));
    a.Write("new a");
    b.Write("new b");
    const CommitResult result = CommitTogether({&a, &b});
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->path, dir.file("gone/b.txt"));
    EXPECT_EQ(result.replaced, 0u);
    EXPECT_EQ(test::Snapshot(dir.path()), (Files{{"a.txt", "old a"}}));
}

// A full disk at any one call: every target is its old or its new file, a later one is new only when the earlier
// ones are, `replaced` says how many are new, and no temporary file stays behind. A failure that is passed over (the
// folder's sync after the renames) has left every target new.
TEST(CommitTogether, EveryInjectedFailureLeavesTargetsOldOrNewInOrder) {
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
            result = CommitTogether({&a, &b});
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

} // namespace
} // namespace pkw
