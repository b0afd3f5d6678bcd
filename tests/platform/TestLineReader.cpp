/*
 * Checks reading a text file line by line, whatever its line ends, and the refusal of files that
 * cannot be read sensibly. Next hands out one line at a time and returns false both at the end and
 * on an error, so Status has to be asked afterwards to tell which it was. The tests write exact
 * bytes to a temporary folder and compare the lines or the error that come back.
 */
#include "platform/LineReader.h"
#include "tests/support/Files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace pkw {
namespace {

// Collects every line of a file that is expected to be readable; the check after the loop keeps an
// error from passing as a short file.
std::vector<std::string> ReadAll(const std::string& path) {
    LineReader reader(path);
    std::vector<std::string> lines;
    std::string line;
    while (reader.Next(line)) {
        lines.push_back(line);
    }
    EXPECT_FALSE(reader.Status().has_value());
    return lines;
}

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(LineReader, SplitsAtEveryKindOfLineEnd) {
    // CR LF counts as one end, while a CR or LF on its own is an end too. The mixed row splits as
    // `a` CR LF, an empty line LF, `b` CR, an empty line CR LF, then `c` without an end. A file
    // that ends in a line end yields no extra empty line.
    const std::vector<LineCase> cases = {
        {"empty file", "", {}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF only", "a\nb\n", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"mixed, blank lines kept", "a\r\n\nb\r\r\nc", {"a", "", "b", "", "c"}},
        {"no line end at the end", "last", {"last"}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"NUL and high bytes carried", std::string("x\0y\xe9\r\n", 6), {std::string("x\0y\xe9", 4)}},
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        test::WriteFile(dir.file("t.txt"), c.bytes);
        EXPECT_EQ(ReadAll(dir.file("t.txt")), c.lines) << c.name;
    }
}

TEST(LineReader, CrLfSplitAcrossTheBufferIsOneLineEnd) {
    test::TempDir dir;
    // The reader's buffer is 64 KiB: put the CR as its last byte and the LF as the first of the next fill.
    std::string first(65535, 'x');
    // The 65535 letters fill offsets 0 to 65534, so CR lands at 65535 and LF at 65536. A reader
    // that forgot the CR between fills would return an empty third line between the two.
    test::WriteFile(dir.file("t.txt"), first + "\r\nnext\r\n");
    auto lines = ReadAll(dir.file("t.txt"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], first);
    EXPECT_EQ(lines[1], "next");
}

TEST(LineReader, ReportsWhyAFileCannotBeRead) {
    test::TempDir dir;
    LineReader missing(dir.file("nothing.ini"));
    std::string line;
    // The constructor reports nothing itself; the failure shows as a false Next and a filled
    // Status.
    EXPECT_FALSE(missing.Next(line));
    ASSERT_TRUE(missing.Status().has_value());
    EXPECT_EQ(missing.Status()->path, dir.file("nothing.ini"));
    EXPECT_EQ(missing.Status()->reason, "No such file or directory");

    LineReader directory(dir.path().string());
    EXPECT_FALSE(directory.Next(line));
    ASSERT_TRUE(directory.Status().has_value());
    EXPECT_EQ(directory.Status()->reason, "Is a directory");
}

// A FIFO would block the open for as long as nobody writes; a link to /dev/zero, or a file of one endless line,
// would fill memory. Refused at once, the file named.
TEST(LineReader, ReadsOnlyAnOrdinaryFileAndHoldsNoEndlessLine) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo.ini").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.file("zero.ini"));
    // The long line is one byte over the limit, and the short line before it is itself valid.
    test::WriteFile(dir.file("long.ini"), "[aliases]\r\n" + std::string(kLongestLine + 1, 'x') + "\r\nnext\r\n");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"fifo.ini", "It is a FIFO (named pipe), not an ordinary file"},
        {"zero.ini", "It is a device, not an ordinary file"},
        {"long.ini", "A line in it is longer than 16 MB, more than Packwise holds"},
    };
    for (const auto& [name, reason] : cases) {
        LineReader reader(dir.file(name));
        std::string line;
        // Lines before the offending one may still be returned, so the loop checks only that none
        // exceeds the limit; the error is looked at once Next has given up.
        while (reader.Next(line)) {
            EXPECT_LE(line.size(), kLongestLine) << name;
        }
        ASSERT_TRUE(reader.Status().has_value()) << name;
        EXPECT_EQ(reader.Status()->path, dir.file(name));
        EXPECT_EQ(reader.Status()->reason, reason);
    }
}

TEST(LineReader, FindsAFileInAnyLetterCase) {
    test::TempDir dir;
    test::WriteFile(dir.file("MIRC.INI"), "[aliases]\r\n");
    LineReader reader(dir.file("mirc.ini"));
    // Path gives the name as it stands on disk, not as it was asked for.
    EXPECT_EQ(reader.Path(), dir.file("MIRC.INI"));
    std::string line;
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line, "[aliases]");
}

} // namespace
} // namespace pkw
