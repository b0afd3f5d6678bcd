/*
 * Builds a Wine prefix in a temporary folder and checks what WineDrivesOf reads from its
 * `dosdevices` links: an upper-case letter for each drive, with the canonical path of its folder
 * ending in a slash.
 */
#include "platform/WineDrives.h"
#include "tests/support/Files.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace pkw::test {
namespace {

TEST(WineDrives, AreThePrefixsDriveLinksThatLeadToAFolderInLetterOrder) {
    TempDir prefix;
    const auto devices = prefix.path() / "dosdevices";
    std::filesystem::create_directories(devices);
    std::filesystem::create_directories(prefix.path() / "drive_c");
    std::filesystem::create_directories(prefix.path() / "music");
    std::filesystem::create_directory_symlink("../drive_c", devices / "c:");
    std::filesystem::create_directory_symlink("/", devices / "z:");
    // Made after `z:` and named in upper case, so neither creation order (C, Z, D) nor byte order
    // of the link names (D, C, Z) gives the expected C, D, Z.
    std::filesystem::create_directory_symlink((prefix.path() / "music").string(), devices / "D:");
    std::filesystem::create_directory_symlink("/dev/null", devices / "c::"); // a raw device, not a drive
    std::filesystem::create_directory_symlink("../gone", devices / "e:");    // leads nowhere
    std::filesystem::create_symlink("/dev/null", devices / "com1");
    const std::string canonical = std::filesystem::canonical(prefix.path()).string();
    EXPECT_EQ(WineDrivesOf(prefix.dir()),
              (std::vector<WineDrive>{{'C', canonical + "/drive_c/"}, {'D', canonical + "/music/"}, {'Z', "/"}}));
}

TEST(WineDrives, NoPrefixOrNoDevicesFolderHasNone) {
    TempDir prefix;
    EXPECT_TRUE(WineDrivesOf("").empty());
    // This prefix exists but has no `dosdevices` folder.
    EXPECT_TRUE(WineDrivesOf(prefix.dir()).empty());
}

} // namespace
} // namespace pkw::test
