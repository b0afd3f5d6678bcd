/*
 * Checks the helpers that match, list, look up, measure, copy and delete files by DOS-style names
 * on a file system that tells letter case apart. Each test that touches the disk builds its own
 * temporary folder and compares what is left or listed there. Errors come back as a FileStatus,
 * where no value means success, so EXPECT_FALSE on `has_value()` is the check for success.
 */
#include "platform/Files.h"
#include "tests/support/Files.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace pkw {
namespace {

TEST(DosNameMatches, MatchesAsDosDoes) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"pkw1.ini", "pkw??.ini", true},
        {"PKW10.INI", "pkw??.ini", true},
        {"pkw.ini", "pkw??.ini", true},
        {"pkw100.ini", "pkw??.ini", false},
        {"pkw1.ini.bak", "pkw??.ini", false},
        {"pkw1.txt", "pkw??.ini", false},
        {"xpkw1.ini", "pkw??.ini", false},
        {"pkw1", "pkw??.ini", false},
        {"notes.txt", "*.txt", true},
        {"a.b", "?.?", true},
        {"ab.b", "?.?", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DosNameMatches(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
    }
}

TEST(DeleteMatching, DeletesOnlyMatchingOrdinaryFiles) {
    test::TempDir dir;
    for (const char* name : {"pkw1.ini", "PKW10.INI", "Pkw3.Ini", "pkw100.ini", "mirc.ini", "remote.add"}) {
        test::WriteFile(dir.file(name), name);
    }
    // This folder's name fits the pattern, so only the check for an ordinary file keeps it from
    // being deleted.
    std::filesystem::create_directory(dir.path() / "pkw2.ini");
    EXPECT_FALSE(DeleteMatching(dir.dir(), "pkw??.ini").has_value());
    std::vector<std::string> left;
    for (auto& [name, bytes] : test::Snapshot(dir.path())) {
        left.push_back(name);
    }
    // Snapshot does not list the folder, which is why it gets a check of its own below.
    EXPECT_EQ(left, (std::vector<std::string>{"mirc.ini", "pkw100.ini", "remote.add"}));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "pkw2.ini"));
}

TEST(FilesMatching, NamesWhatDeleteMatchingWouldDeleteInNameOrder) {
    test::TempDir dir;
    for (const char* name : {"pkw1.ini", "PKW10.INI", "Pkw3.Ini", "pkw100.ini", "mirc.ini"}) {
        test::WriteFile(dir.file(name), name);
    }
    std::filesystem::create_directory(dir.path() / "pkw2.ini");
    // The third argument is a name to leave out. The order is by byte value, where `K` (0x4B)
    // comes before `k` (0x6B), so `PKW10.INI` precedes `Pkw3.Ini`.
    EXPECT_EQ(FilesMatching(dir.dir(), "pkw??.ini", "pkw1.ini"),
              (std::vector<std::string>{dir.file("PKW10.INI"), dir.file("Pkw3.Ini")}));
    EXPECT_EQ(FilesMatching(dir.file("missing"), "pkw??.ini"), std::vector<std::string>{});
}

TEST(DirectoryEntries, NamesFoldersAndFilesByTheirBytesFollowingLinks) {
    test::TempDir dir;
    // A lone 0xE9 is not valid UTF-8, so this name survives only if it is carried as raw bytes.
    const std::string notText = "caf\xe9.bin";
    test::WriteFile(dir.file(notText), "x");
    test::WriteFile(dir.file("b.txt"), "x");
    std::filesystem::create_directory(dir.path() / "sub");
    std::filesystem::create_directory_symlink(dir.path() / "sub", dir.path() / "link-to-sub");
    // The link's target does not exist, and the expected list below has no entry for it: a broken
    // link is left out, not reported as a file.
    std::filesystem::create_symlink(dir.path() / "gone", dir.path() / "broken");
    std::vector<std::pair<std::string, bool>> seen;
    for (const DirectoryEntry& entry : DirectoryEntries(dir.dir())) {
        seen.emplace_back(entry.name, entry.isDirectory);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{
                        {"b.txt", false}, {notText, false}, {"link-to-sub", true}, {"sub", true}}));
    EXPECT_TRUE(IsDirectory(dir.file("link-to-sub")));
    EXPECT_FALSE(IsDirectory(dir.file("b.txt")));
    EXPECT_TRUE(DirectoryEntries(dir.file("missing")).empty());
}

TEST(DeleteMatching, KeepsTheFileNamedExactlyAsTold) {
    test::TempDir dir;
    for (const char* name : {"PKW1.INI", "pkw1.ini", "pkw2.ini"}) {
        test::WriteFile(dir.file(name), name);
    }
    // Both `PKW1.INI` and `pkw1.ini` match the pattern, but only the first is the kept name, so
    // the second must go. The two can stand side by side only where file names differ by case.
    EXPECT_FALSE(DeleteMatching(dir.dir(), "pkw??.ini", "PKW1.INI").has_value());
    std::vector<std::string> left;
    for (auto& [name, bytes] : test::Snapshot(dir.path())) {
        left.push_back(name);
    }
    EXPECT_EQ(left, (std::vector<std::string>{"PKW1.INI"})) << "the kept name is matched exactly, not in any case";
}

TEST(Files, LooksUpNamesWithoutRegardToCase) {
    test::TempDir dir;
    test::WriteFile(dir.file("PKW3.INI"), "x");
    EXPECT_EQ(ResolveCase(dir.file("pkw3.ini")), dir.file("PKW3.INI"));
    // With no match in any case the path comes back unchanged, so a caller can still use it to
    // create the file.
    EXPECT_EQ(ResolveCase(dir.file("pkw4.ini")), dir.file("pkw4.ini"));
    EXPECT_TRUE(FileExists(dir.file("Pkw3.ini")));
    EXPECT_FALSE(FileExists(dir.dir())) << "a directory is not an ordinary file";
    EXPECT_FALSE(DeleteFile(dir.file("pkw3.ini")).has_value());
    // FileExists finds a name in any case, so this shows that deleting `pkw3.ini` removed the file
    // stored as `PKW3.INI`.
    EXPECT_FALSE(FileExists(dir.file("PKW3.INI")));
    EXPECT_FALSE(DeleteFile(dir.file("pkw3.ini")).has_value()) << "deleting a missing file is no error";
}

TEST(Files, LengthIs64Bit) {
    test::TempDir dir;
    const std::string path = dir.file("big.bin");
    test::WriteFile(path, "");
    // The size is above 2^32 (4,294,967,296); a length cut to 32 bits would come out as
    // 705,032,704.
    std::filesystem::resize_file(path, 5'000'000'000LL); // sparse: no disk space used
    std::int64_t length = 0;
    EXPECT_FALSE(FileLength(path, length).has_value());
    EXPECT_EQ(length, 5'000'000'000LL);
    FileStatus missing = FileLength(dir.file("gone.bin"), length);
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->path, dir.file("gone.bin"));
}

TEST(Files, CopyReplacesTheTargetWhole) {
    test::TempDir dir;
    // The explicit length of 9 (3 + 2 + 1 + 3) keeps the bytes after the NUL, which a plain
    // literal would lose. It shows that the copy neither stops at a NUL nor changes line ends.
    test::WriteFile(dir.file("a"), std::string("one\r\n\0two", 9));
    test::WriteFile(dir.file("b"), "old");
    EXPECT_FALSE(CopyFile(dir.file("a"), dir.file("b")).has_value());
    EXPECT_EQ(test::ReadFile(dir.file("b")), std::string("one\r\n\0two", 9));
    FileStatus missing = CopyFile(dir.file("none"), dir.file("b"));
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->path, dir.file("none"));
}

TEST(Files, DirectoriesEndInOneSeparator) {
    EXPECT_EQ(WithSeparator("/"), "/");
    EXPECT_EQ(WithSeparator("/opt/pkw"), "/opt/pkw/");
    EXPECT_EQ(WithSeparator("/opt/pkw/"), "/opt/pkw/");
}

} // namespace
} // namespace pkw
