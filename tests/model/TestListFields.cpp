/*
 * Checks how one line of a list file is split into fields and how values are joined into such a
 * line. Splitting returns what it could read together with a flag for whether the line kept the
 * quoted form, so a malformed line still yields fields. Joining changes characters that would
 * break that form, so its output reads back with the same number of fields.
 */
#include "model/ListFields.h"

#include <gtest/gtest.h>

namespace pkw {
namespace {

TEST(SplitFields, FollowsTheFieldRules) {
    struct Row {
        const char* name;
        std::string line;
        std::vector<std::string> fields;
        bool wellFormed;
    };
    const Row rows[] = {
        {"nominal: one quoted field", "\"Tester\"", {"Tester"}, true},
        {"nominal: two fields", "\"C:\\A.ZIP\",\"1024\"", {"C:\\A.ZIP", "1024"}, true},
        {"nominal: empty quoted field", "\"\"", {""}, true},
        {"nominal: commas inside quotes", "\"a, b,,c\"", {"a, b,,c"}, true},
        {"nominal: blanks inside quotes are kept", "\"  x  \"", {"  x  "}, true},
        {"rule: blanks before a field are skipped", "  \"a\",\t \"b\"", {"a", "b"}, true},
        {"rule: text after the closing quote is skipped", "\"a\"junk,\"b\"", {"a", "b"}, false},
        {"rule: unquoted field runs to the comma", "abc ,d", {"abc ", "d"}, false},
        {"rule: a quote inside an unquoted field is kept", "ab\"c", {"ab\"c"}, false},
        {"robustness: quote left open runs to the line end", "\"abc,def", {"abc,def"}, false},
        {"robustness: blank line is one empty field", "", {""}, false},
        {"robustness: trailing comma gives an empty field", "\"a\",", {"a", ""}, false},
        {"robustness: NUL bytes are carried", std::string("\"a\0b\"", 5), {std::string("a\0b", 3)}, true},
    };
    // The fields are compared even when wellFormed is false: "a"junk,"b" must still give a and b.
    for (const Row& row : rows) {
        const FieldLine got = SplitFields(row.line);
        EXPECT_EQ(got.fields, row.fields) << row.name;
        EXPECT_EQ(got.wellFormed, row.wellFormed) << row.name;
    }
}

TEST(JoinFields, QuotesEachValueAndKeepsTheLineReadable) {
    EXPECT_EQ(JoinFields({"C:\\A.ZIP", "1024"}), "\"C:\\A.ZIP\",\"1024\"");
    EXPECT_EQ(JoinFields({""}), "\"\"");
    // These cannot be stored as they are; what is written still reads back as one field.
    EXPECT_EQ(JoinFields({"say \"hi\""}), "\"say 'hi'\"");
    // CR and LF are replaced one for one, which is why two blanks stand between the words.
    EXPECT_EQ(JoinFields({"two\r\nlines"}), "\"two  lines\"");
}

} // namespace
} // namespace pkw
