#include "platform/LineReader.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

namespace pkw {
namespace {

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
    EXPECT_FALSE(missing.Next(line));
    ASSERT_TRUE(missing.Status().has_value());
    EXPECT_EQ(missing.Status()->path, dir.file("nothing.ini"));
    EXPECT_EQ(missing.Status()->reason, "No such file or directory");

    LineReader directory(dir.path().string());
    EXPECT_FALSE(directory.Next(line));
    ASSERT_TRUE(directory.Status().has_value());
    EXPECT_EQ(directory.Status()->reason, "Is a directory");
}

TEST(LineReader, FindsAFileInAnyLetterCase) {
    test::TempDir dir;
    test::WriteFile(dir.file("MIRC.INI"), "[aliases]\r\n");
    LineReader reader(dir.file("mirc.ini"));
    EXPECT_EQ(reader.Path(), dir.file("MIRC.INI"));
    std::string line;
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line, "[aliases]");
}

} // namespace
} // namespace pkw
