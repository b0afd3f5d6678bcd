#include "model/ListFile.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace pkw {
namespace {

using test::TesterModel;

const char kOldFile[] = "\"2.00\"\r\n\"the old list\"\r\n";

// A failed write must leave the old list file byte for byte and say which file and why.
void ExpectFailedAndUntouched(const std::string& path, const test::TempDir& dir, const char* why) {
    const auto before = test::Snapshot(dir.path());

    const FileStatus status = WriteOfferList(path, TesterModel().List);

    ASSERT_TRUE(status) << why;
    EXPECT_EQ(test::Snapshot(dir.path()), before) << why;
    EXPECT_NE(status->path.find("PKW1.INI"), std::string::npos) << status->path;
    EXPECT_FALSE(status->reason.empty()) << why;
}

// Every I/O call failing in turn, and kills at every call, are swept in tests/reliability/.
TEST(WriteOfferListFailure, FolderThatDoesNotExist) {
    test::TempDir dir;
    ExpectFailedAndUntouched(dir.dir() + "gone/PKW1.INI", dir, "missing folder");
}

TEST(WriteOfferListFailure, DirectoryInTheListFilesPlace) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "PKW1.INI");
    test::WriteFile(dir.file("PKW1.INI/inside"), kOldFile);
    ExpectFailedAndUntouched(dir.file("PKW1.INI"), dir, "directory in place");
}

TEST(WriteOfferListFailure, ReadOnlyFolder) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not stop root; the injected failures above cover this";
    }
    test::TempDir dir;
    test::WriteFile(dir.file("PKW1.INI"), kOldFile);
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    ExpectFailedAndUntouched(dir.file("PKW1.INI"), dir, "read-only folder");
}

} // namespace
} // namespace pkw
