#include "platform/FolderLock.h"
#include "tests/support/Files.h"
#include "ui/main/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace pkw::test {
namespace {

namespace fs = std::filesystem;

void RunEventsFor(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

sockaddr_un AddressOf(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = path.toLocal8Bit();
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return address;
}

long OpenDescriptors() {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
}

struct PlantedLock {
    const char* name;
    std::function<void(const TempDir& program, const std::string& usersFile)> plant;
};
void PrintTo(const PlantedLock& row, std::ostream* os) {
    *os << row.name;
}

std::string LockOf(const TempDir& program) {
    return program.dir() + ".pkwwin.lock";
}

class ALockNoCopyHolds : public testing::TestWithParam<PlantedLock> {};

// What a crash right after making the lock file leaves, or anything else at its path that no running copy holds,
// is taken over; a file of the user's that a link there leads to is left as it is.
TEST_P(ALockNoCopyHolds, IsTakenOver) {
    TempDir program;
    TempDir runtime;
    TempDir users;
    WriteFile(users.file("notes.txt"), "mine");
    GetParam().plant(program, users.file("notes.txt"));

    SingleInstance instance(program.dir(), QString::fromStdString(runtime.dir()));
    EXPECT_TRUE(instance.Claim());
    EXPECT_EQ(ReadFile(users.file("notes.txt")), "mine");
    SingleInstance second(program.dir(), QString::fromStdString(runtime.dir()));
    EXPECT_FALSE(second.Claim()) << "once taken over, it keeps the folder";
    EXPECT_TRUE(second.AskedTheRunningCopy());
}

INSTANTIATE_TEST_SUITE_P(
    Planted, ALockNoCopyHolds,
    testing::Values(PlantedLock{"empty",
                                [](const TempDir& program, const std::string&) { WriteFile(LockOf(program), ""); }},
                    PlantedLock{"garbage", [](const TempDir& program,
                                              const std::string&) { WriteFile(LockOf(program), "\x01\xff garbage"); }},
                    PlantedLock{"another_process_s_number",
                                [](const TempDir& program, const std::string&) {
                                    WriteFile(LockOf(program),
                                              "1\npkwwin\n" + QSysInfo::machineHostName().toStdString() + "\n");
                                }},
                    PlantedLock{"link_to_a_file",
                                [](const TempDir& program, const std::string& usersFile) {
                                    fs::create_symlink(usersFile, LockOf(program));
                                }},
                    PlantedLock{"dangling_link",
                                [](const TempDir& program, const std::string&) {
                                    fs::create_symlink(program.file("gone"), LockOf(program));
                                }}),
    [](const auto& row) { return std::string(row.param.name); });

struct UnclearLock {
    const char* name;
    std::function<void(const std::string& lock)> plant;
    const char* problem;
};
void PrintTo(const UnclearLock& row, std::ostream* os) {
    *os << row.name;
}

class ALockThatCannotBeToldFree : public testing::TestWithParam<UnclearLock> {};

// Something at the lock file's path that no copy of Packwise makes cannot be told to be free: the start names the
// file to remove, and leaves it.
TEST_P(ALockThatCannotBeToldFree, IsNamedAndLeft) {
    TempDir program;
    TempDir runtime;
    GetParam().plant(LockOf(program));
    SingleInstance instance(program.dir(), QString::fromStdString(runtime.dir()));
    EXPECT_FALSE(instance.Claim());
    EXPECT_FALSE(instance.AskedTheRunningCopy());
    EXPECT_EQ(instance.LockPath(), LockOf(program));
    EXPECT_EQ(instance.LockProblem(), GetParam().problem);
    EXPECT_TRUE(fs::exists(LockOf(program)));
}

INSTANTIATE_TEST_SUITE_P(
    Planted, ALockThatCannotBeToldFree,
    testing::Values(UnclearLock{"folder", [](const std::string& lock) { fs::create_directory(lock); }, "is a folder"},
                    UnclearLock{"fifo", [](const std::string& lock) { ::mkfifo(lock.c_str(), 0600); },
                                "is not an ordinary file"}),
    [](const auto& row) { return std::string(row.param.name); });

// Only a socket at the socket's path is one a killed copy left; a file of the user's there stays.
TEST(SingleInstanceSocket, AFileOfTheUsersAtTheSocketsPathIsKept) {
    TempDir program;
    TempDir runtime;
    const QString socketPath = SingleInstance(program.dir(), QString::fromStdString(runtime.dir())).SocketPath();
    WriteFile(socketPath.toStdString(), "mine");
    {
        SingleInstance instance(program.dir(), QString::fromStdString(runtime.dir()));
        EXPECT_TRUE(instance.Claim());
        EXPECT_EQ(ReadFile(socketPath.toStdString()), "mine");
    }
    EXPECT_EQ(ReadFile(socketPath.toStdString()), "mine") << "nor is it removed at the end";
}

// Connections that send nothing are closed within a moment, and only a few are open at once, so that they neither
// take the descriptors the program needs for its files nor keep a later start from being answered.
TEST(SingleInstanceSocket, IdleConnectionsAreClosedAndBounded) {
    TempDir program;
    TempDir runtime;
    SingleInstance first(program.dir(), QString::fromStdString(runtime.dir()));
    ASSERT_TRUE(first.Claim());
    QSignalSpy raised(&first, &SingleInstance::RaiseRequested);
    const long before = OpenDescriptors();

    constexpr int kIdle = 200;
    std::vector<int> idle;
    sockaddr_un address = AddressOf(first.SocketPath());
    long mostOpen = 0;
    for (int i = 0; i < kIdle; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ASSERT_GE(fd, 0);
        idle.push_back(fd);
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        mostOpen = std::max(mostOpen, OpenDescriptors() - before - static_cast<long>(idle.size()));
    }
    RunEventsFor(200);
    mostOpen = std::max(mostOpen, OpenDescriptors() - before - kIdle);
    EXPECT_LE(mostOpen, 40) << "connections the running copy holds open";

    // The later start runs beside the running copy's event loop, as another process would.
    std::atomic<int> asked = -1;
    std::thread later([&] {
        SingleInstance second(program.dir(), QString::fromStdString(runtime.dir()));
        const bool claimed = second.Claim();
        asked = !claimed && second.AskedTheRunningCopy() ? 1 : 0;
    });
    if (raised.count() == 0) {
        raised.wait(10000);
    }
    later.join();
    EXPECT_EQ(asked, 1) << "answered although the idle connections are still open";
    EXPECT_EQ(raised.count(), 1);
    for (const int fd : idle) {
        ::close(fd);
    }
}

// Idle connections that wait while the running copy holds as many as it keeps open replace the old ones in one round
// of accepting: each old one is closed as it makes room, not only when its object is deleted after the round.
TEST(SingleInstanceSocket, ConnectionsThatMakeRoomAreClosedAtOnce) {
    TempDir program;
    TempDir runtime;
    SingleInstance first(program.dir(), QString::fromStdString(runtime.dir()));
    ASSERT_TRUE(first.Claim());
    const long before = OpenDescriptors();
    sockaddr_un address = AddressOf(first.SocketPath());
    std::vector<int> idle;
    const auto connectIdle = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ASSERT_GE(fd, 0);
            idle.push_back(fd);
            ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
    };
    const auto held = [&] { return OpenDescriptors() - before - static_cast<long>(idle.size()); };

    constexpr int kRound = 40; // more than the copy keeps open
    connectIdle(kRound);
    RunEventsFor(20);
    const long keptOpen = held();
    ASSERT_GT(keptOpen, 0);
    ASSERT_LT(keptOpen, kRound) << "the copy keeps only a few open";
    // The waiting ones come in when the held ones have had their moment, all in one round.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    long mostHeld = 0;
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        mostHeld = std::max(mostHeld, held());
    }
    EXPECT_LE(mostHeld, keptOpen) << "descriptors of connections that made room were still open";
    for (const int fd : idle) {
        ::close(fd);
    }
}

// Two copies started at the same moment: the one that finds the folder locked waits a moment for the winner's
// socket, which comes a little after its lock.
TEST(SingleInstanceSocket, ALaterStartWaitsForTheSocketOfACopyComingUp) {
    TempDir program;
    TempDir runtime;
    FolderLock winnersLock(LockOf(program));
    ASSERT_EQ(winnersLock.Take(), FolderLock::State::Held);
    SingleInstance loser(program.dir(), QString::fromStdString(runtime.dir()));
    std::string received;
    std::thread winner([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = AddressOf(loser.SocketPath());
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd, 1);
        const int request = ::accept(fd, nullptr, nullptr);
        char bytes[16];
        const ssize_t got = request >= 0 ? ::read(request, bytes, sizeof bytes) : -1;
        received.assign(bytes, got > 0 ? static_cast<std::size_t>(got) : 0);
        ::close(request);
        ::close(fd);
    });
    EXPECT_FALSE(loser.Claim());
    EXPECT_TRUE(loser.AskedTheRunningCopy());
    if (!loser.AskedTheRunningCopy()) {
        // Let the winner's accept end.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = AddressOf(loser.SocketPath());
        for (int i = 0; i < 100 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::close(fd);
    }
    winner.join();
    EXPECT_EQ(received, loser.AskedTheRunningCopy() ? "raise\n" : "");
}

} // namespace
} // namespace pkw::test
