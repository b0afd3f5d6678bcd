/*
 * Checks a lock kept through a file in a folder: who gets it, who is refused, and what becomes of
 * the file when its holder is destroyed or killed. The state returned by Take tells the three
 * outcomes apart, and destroying the holder frees the lock and removes the file.
 */
#include "platform/FolderLock.h"
#include "tests/support/Files.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pkw::test {
namespace {

TEST(FolderLock, OneHolderAtATimeAndTheFileGoesWithIt) {
    TempDir dir;
    const std::string path = dir.file(".lock");
    {
        FolderLock first(path);
        ASSERT_EQ(first.Take(), FolderLock::State::Held);
        // Both locks live in one process, so the refusal must hold between objects too; a lock
        // owned by the process as a whole would be granted twice.
        FolderLock second(path);
        EXPECT_EQ(second.Take(), FolderLock::State::HeldElsewhere);
        EXPECT_TRUE(std::filesystem::exists(path)) << "a holder that was refused leaves the file";
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    FolderLock next(path);
    EXPECT_EQ(next.Take(), FolderLock::State::Held);
}

// A process killed while it holds the lock leaves its file, with its number in it; the lock ends with it.
TEST(FolderLock, TheLockOfAKilledProcessIsTakenOver) {
    TempDir dir;
    const std::string path = dir.file(".lock");
    // The child writes to this pipe only after its Take, so the parent's blocking read keeps it
    // from trying the lock too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FolderLock held(path);
        const char state = held.Take() == FolderLock::State::Held ? 'y' : 'n';
        (void)!::write(ready[1], &state, 1);
        ::pause();
        ::_exit(0);
    }
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ASSERT_EQ(state, 'y');
    FolderLock later(path);
    EXPECT_EQ(later.Take(), FolderLock::State::HeldElsewhere);
    EXPECT_EQ(ReadFile(path), std::to_string(child) + "\n");

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // SIGKILL runs no destructor, so the file is still there. Its presence alone must therefore
    // not count as a held lock.
    EXPECT_TRUE(std::filesystem::exists(path));
    FolderLock next(path);
    EXPECT_EQ(next.Take(), FolderLock::State::Held);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(FolderLock, AFolderThatTakesNoFileIsNoLock) {
    TempDir dir;
    FolderLock lock(dir.file("missing/.lock"));
    EXPECT_EQ(lock.Take(), FolderLock::State::NotKept);
}

} // namespace
} // namespace pkw::test
