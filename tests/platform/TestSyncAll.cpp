#include "platform/IoFaults.h"
#include "platform/Posix.h"
#include "tests/support/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace pkw {
namespace {

// Three files open for writing, closed at the end.
struct OpenFiles {
    OpenFiles() {
        for (const char* name : {"a", "b", "c"}) {
            fds.push_back(posix::Open(dir.file(name), O_WRONLY | O_CREAT));
        }
    }
    ~OpenFiles() {
        for (int fd : fds) {
            ::close(fd);
        }
    }
    test::TempDir dir;
    std::vector<int> fds;
};

TEST(SyncAll, SyncsEveryFileAndTellsEachOutcome) {
    OpenFiles files;
    std::vector<int> fds = files.fds;
    fds.push_back(-1);
    EXPECT_EQ(posix::SyncAll(fds), (std::vector<int>{0, 0, 0, EBADF}));
    EXPECT_TRUE(posix::SyncAll({}).empty());
}

// Each file passes the fault seam once, in order, so that a sweep over the calls fails each sync in turn.
TEST(SyncAll, EachFileIsOneCallOfTheFaultSeamInOrder) {
    OpenFiles files;
    for (long failAt = 1; failAt <= 3; ++failAt) {
        io_faults::Arm(failAt, EIO);
        const std::vector<int> errors = posix::SyncAll(files.fds);
        const long calls = io_faults::CallsSoFar();
        io_faults::Disarm();
        std::vector<int> expected{0, 0, 0};
        expected[failAt - 1] = EIO;
        EXPECT_EQ(errors, expected) << "failure at call " << failAt;
        EXPECT_EQ(calls, 3);
    }
}

} // namespace
} // namespace pkw
