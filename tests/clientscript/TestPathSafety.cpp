/*
 * Checks which file paths may go into a rule of the client and what the user is told about the
 * others. A table of paths runs through both functions, the decision and the message, so that a
 * refused path must also give its reason. Two further tests fix the layout of the message.
 */
#include "clientscript/PathSafety.h"

#include <gtest/gtest.h>

namespace pkw::test {
namespace {

struct PathCase {
    const char* name;
    std::string path;
    bool safe;
    const char* reason; // part of the message when refused
};
void PrintTo(const PathCase& row, std::ostream* os) {
    *os << row.name;
}

class PathSafety : public testing::TestWithParam<PathCase> {};

// The message is asked for only when the path is refused, which is why accepted rows leave the
// reason empty.
TEST_P(PathSafety, DecidesAndExplains) {
    const PathCase& c = GetParam();
    EXPECT_EQ(PathIsSafeForClient(c.path), c.safe);
    if (!c.safe) {
        EXPECT_NE(UnsafePathMessage(c.path).find(c.reason), std::string::npos) << UnsafePathMessage(c.path);
    }
}

// The bytes \xc3 and \xa9 must pass even where char is signed and they compare as less than a
// blank, while \x7f is refused. A hex escape takes in all hex digits after it, so the next
// character must not be one.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathSafety,
    testing::Values(PathCase{"plain_path", "/home/user/files/tool-1.2_final.zip", true, ""},
                    PathCase{"comma_and_brackets_are_harmless", "/home/user/a,b[1](2).zip", true, ""},
                    PathCase{"bytes_of_a_national_character_are_harmless", "/home/user/\xc3\xa9t\xc3\xa9.zip", true,
                             ""},
                    PathCase{"blank_splits_the_file_list", "/home/user/my file.zip", false, "a blank"},
                    PathCase{"blank_at_the_end_would_be_trimmed_away", "/home/user/a.zip ", false, "a blank"},
                    PathCase{"double_quote", "/home/user/\"x\".zip", false, "a double quote"},
                    PathCase{"bar_chains_a_second_command", "/tmp/a|/quit.zip", false, "the character |"},
                    PathCase{"dollar_is_evaluated", "/tmp/$nick.zip", false, "the character $"},
                    PathCase{"percent_is_evaluated", "/tmp/100%.zip", false, "the character %"},
                    PathCase{"tab", "/tmp/a\tb.zip", false, "a control character"},
                    PathCase{"line_feed_would_end_the_rule", "/tmp/a\nb.zip", false, "a control character"},
                    PathCase{"delete_character", "/tmp/a\x7f.zip", false, "a control character"},
                    PathCase{"empty_path", "", false, "is empty"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(UnsafePathMessage, NamesTheFileOnTheFirstLineAndHowToMendItOnTheSecond) {
    std::string message = UnsafePathMessage("/home/user/my file.zip");
    EXPECT_EQ(message, "Packwise cannot offer the file /home/user/my file.zip\rIts path holds a blank: the client "
                       "would split the path there or run part of it as a command. Rename the file or its folder "
                       "and pick it again.");
}

TEST(UnsafePathMessage, ShowsControlCharactersAsQuestionMarks) {
    // The path's own carriage return has to become a question mark, since that character divides
    // the message into its two lines.
    std::string message = UnsafePathMessage("/tmp/a\rb\x01.zip");
    EXPECT_NE(message.find("/tmp/a?b?.zip\r"), std::string::npos);
    EXPECT_EQ(message.find('\x01'), std::string::npos);
}

} // namespace
} // namespace pkw::test
