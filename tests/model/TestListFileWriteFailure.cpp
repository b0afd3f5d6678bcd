#include "model/ListFile.h"
#include "tests/model/ListSamples.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace pkw {
namespace {

using test::ModelIn;

const char kOldFile[] = "\"2.00\"\r\n\"the old list\"\r\n";

// A failed save must leave the old list file byte for byte and tell the user which file and why.
void ExpectFailedAndUntouched(Model& model, const test::TempDir& dir, const char* why) {
    const auto before = test::Snapshot(dir.path());
    test::RecordingMessages messages;

    EXPECT_EQ(WriteOfferList(model, messages), ListWriteOutcome::Failed) << why;

    EXPECT_EQ(test::Snapshot(dir.path()), before) << why;
    ASSERT_EQ(messages.shown.size(), 1u) << why;
    EXPECT_NE(messages.shown[0].text.find("PKW1.INI"), std::string::npos) << messages.shown[0].text;
    EXPECT_NE(messages.shown[0].text.find("its old file is unchanged"), std::string::npos) << messages.shown[0].text;
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
}

// Every I/O call failing in turn, and kills at every call, are swept in tests/reliability/.
TEST(WriteOfferListFailure, FolderThatDoesNotExist) {
    test::TempDir dir;
    Model model = ModelIn(dir.dir() + "gone/");
    ExpectFailedAndUntouched(model, dir, "missing folder");
}

TEST(WriteOfferListFailure, DirectoryInTheListFilesPlace) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "PKW1.INI");
    test::WriteFile(dir.file("PKW1.INI/inside"), kOldFile);
    Model model = ModelIn(dir.dir());
    ExpectFailedAndUntouched(model, dir, "directory in place");
}

TEST(WriteOfferListFailure, ReadOnlyFolder) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not stop root; the injected failures above cover this";
    }
    test::TempDir dir;
    test::WriteFile(dir.file("PKW1.INI"), kOldFile);
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    Model model = ModelIn(dir.dir());
    ExpectFailedAndUntouched(model, dir, "read-only folder");
}

} // namespace
} // namespace pkw
