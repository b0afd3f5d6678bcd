#include "tests/support/Files.h"
#include "ui/main/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <filesystem>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

TEST(SingleInstance, ASecondCopyOnTheSameFolderAsksTheFirstToComeForwardAndStops) {
    TempDir program;
    TempDir runtime;
    SingleInstance first(program.dir(), QString::fromStdString(runtime.dir()));
    ASSERT_TRUE(first.Claim());
    QSignalSpy raised(&first, &SingleInstance::RaiseRequested);
    EXPECT_LT(first.SocketPath().toUtf8().size(), 108) << "socket paths are limited";
    EXPECT_EQ(std::filesystem::status(first.SocketPath().toStdString()).permissions(),
              std::filesystem::perms::owner_all)
        << "only the user may ask it";

    // The second copy leaves its request in the socket and stops; the first reads it from its event loop.
    SingleInstance second(program.dir(), QString::fromStdString(runtime.dir()));
    EXPECT_FALSE(second.Claim());
    EXPECT_TRUE(second.AskedTheRunningCopy());
    for (int i = 0; i < 200 && raised.count() == 0; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(raised.count(), 1);

    SingleInstance otherFolder(program.dir() + "other/", QString::fromStdString(runtime.dir()));
    QDir().mkpath(QString::fromStdString(program.dir() + "other/"));
    EXPECT_TRUE(otherFolder.Claim()) << "another program folder is another offer";
}

// As when the running copy could make no socket, or runs on another machine that shares the folder.
TEST(SingleInstance, ASecondCopyKnowsWhenTheRunningOneHasNoSocketToAsk) {
    TempDir program;
    TempDir runtime;
    TempDir elsewhere;
    SingleInstance first(program.dir(), QString::fromStdString(runtime.dir()));
    ASSERT_TRUE(first.Claim());
    SingleInstance second(program.dir(), QString::fromStdString(elsewhere.dir()));
    EXPECT_FALSE(second.Claim());
    EXPECT_FALSE(second.AskedTheRunningCopy());
}

TEST(SingleInstance, TheLockOfACopyThatEndedIsTakenOver) {
    TempDir program;
    TempDir runtime;
    {
        SingleInstance ended(program.dir(), QString::fromStdString(runtime.dir()));
        ASSERT_TRUE(ended.Claim());
    }
    SingleInstance next(program.dir(), QString::fromStdString(runtime.dir()));
    EXPECT_TRUE(next.Claim());
}

} // namespace
} // namespace pkw::test
