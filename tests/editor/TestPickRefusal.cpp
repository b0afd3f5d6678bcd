/*
 * Pins down which paths PickRefusal lets into a pack and what it tells the user about the others.
 * It returns no value for an accepted path and a two-line message for a refused one. A path is
 * refused when it is not full, or holds a double quote or a line break; DOS paths with either kind
 * of slash and UNC paths count as full.
 */
#include "editor/PackOperations.h"

#include <gtest/gtest.h>

namespace pkw::test {
namespace {

struct PathCase {
    const char* name;
    std::string path;
    bool accepted;
    const char* reason; // part of the message when refused
};
// gtest finds PrintTo through the namespace of its argument, so it has to stay beside PathCase. A
// failure then prints the row name in place of raw path bytes.
void PrintTo(const PathCase& row, std::ostream* os) {
    *os << row.name;
}

// Every name the list file can store goes into a pack: what the client could not take as it stands, it gets
// through a link at Save.
class PickablePaths : public testing::TestWithParam<PathCase> {};

TEST_P(PickablePaths, DecidesAndExplains) {
    const PathCase& c = GetParam();
    const std::optional<std::string> refusal = PickRefusal(c.path);
    EXPECT_EQ(!refusal.has_value(), c.accepted);
    // Reached with a message only; a wrong decision either way is already reported by the
    // comparison above, and reading an optional that holds nothing would be undefined.
    if (refusal) {
        EXPECT_NE(refusal->find(c.reason), std::string::npos) << *refusal;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PickablePaths,
    testing::Values(PathCase{"plain_path", "/home/user/files/tool-1.2_final.zip", true, ""},
                    PathCase{"comma_and_brackets_are_harmless", "/home/user/a,b[1](2).zip", true, ""},
                    PathCase{"bytes_of_a_national_character_are_harmless", "/home/user/\xc3\xa9t\xc3\xa9.zip", true,
                             ""},
                    PathCase{"blank_goes_through_a_link", "/home/user/my file.zip", true, ""},
                    PathCase{"blank_at_the_end", "/home/user/a.zip ", true, ""},
                    PathCase{"double_quote_cannot_be_stored", "/home/user/\"x\".zip", false, "a double quote"},
                    PathCase{"bar_goes_through_a_link", "/tmp/a|/quit.zip", true, ""},
                    PathCase{"dollar_goes_through_a_link", "/tmp/$nick.zip", true, ""},
                    PathCase{"percent_goes_through_a_link", "/tmp/100%.zip", true, ""},
                    PathCase{"tab_goes_through_a_link", "/tmp/a\tb.zip", true, ""},
                    PathCase{"line_feed_would_end_the_line_of_the_list_file", "/tmp/a\nb.zip", false, "a line break"},
                    PathCase{"delete_character_goes_through_a_link", "/tmp/a\x7f.zip", true, ""},
                    PathCase{"not_utf8_goes_through_a_link", "/tmp/bad\xff.zip", true, ""},
                    PathCase{"dos_path_of_a_list_made_on_windows", "C:\\OFFER\\A.ZIP", true, ""},
                    PathCase{"dos_path_in_forward_slashes", "D:/MEDIA/fwd.avi", true, ""},
                    PathCase{"unc_path", "\\\\server\\share\\x.txt", true, ""},
                    PathCase{"question_mark_goes_through_a_link", "/srv/watch?v=abc.html", true, ""},
                    PathCase{"relative_path", "files/small.bin", false, "is not a full path"},
                    PathCase{"empty_path", "", false, "is not a full path"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PickRefusal, NamesTheFileOnTheFirstLineAndHowToMendItOnTheSecond) {
    EXPECT_EQ(PickRefusal("/home/user/\"my\".zip"),
              "Packwise cannot put the file /home/user/\"my\".zip into a pack\rIts path holds a double quote, which "
              "an offer list file cannot hold. Rename the file or its folder and pick it again.");
}

TEST(PickRefusal, ShowsLineBreaksAsQuestionMarks) {
    // Carriage return and line feed both become a question mark, as a carriage return is what
    // separates the lines of the message itself. With value_or a missing refusal ends in a failed
    // search instead of a read from an empty optional.
    const std::string message = PickRefusal("/tmp/a\rb\n.zip").value_or("");
    EXPECT_NE(message.find("/tmp/a?b?.zip into"), std::string::npos) << message;
}

} // namespace
} // namespace pkw::test
