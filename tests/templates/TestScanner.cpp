/*
 * Checks the scanner beneath the templates, which moves a window of three characters over the text
 * and asks a callable for the value of each variable. Lookup plays that callable and counts its
 * calls.
 */
#include "templates/Scanner.h"

#include <gtest/gtest.h>

namespace pkw {
namespace {

// Knows %N% (a value that looks like a template itself) and %X%, and counts how often each is asked for.
struct Lookup {
    int asked = 0;
    std::optional<std::string> operator()(char name) {
        ++asked;
        if (name == 'N') {
            // Holds both a known variable and three blanks, so a scanner that went over values
            // again would either replace the one or stop at the other.
            return "%X%   <n>";
        }
        if (name == 'X') {
            return "<x>";
        }
        return std::nullopt;
    }
};

TEST(ScanTemplate, StopsWhereTheWindowHoldsOnlyBlanks) {
    struct Row {
        const char* name;
        std::string text;
        std::string result;
    };
    // At the end of the text the window shrinks, so a single trailing blank already fills it and
    // stops the scan. In "Hello  world" the window at the first blank also holds the w, and both
    // blanks stay.
    const Row rows[] = {
        {"empty template", "", ""},
        {"three blanks at the start", "   abc", ""},
        {"three blanks in the middle cut the rest", "Hello   world", "Hello"},
        {"two blanks in the middle are kept", "Hello  world", "Hello  world"},
        {"one blank at the end", "abc ", "abc"},
        {"two blanks at the end", "abc  ", "abc"},
        {"blanks before a letter at the start", "  a", "  a"},
        {"blanks only", "  ", ""},
        {"a variable before the stop", "%X%   %X%", "<x>"},
        {"tab is not a blank", "a\t\t\tb", "a\t\t\tb"},
        {"NUL is carried", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Row& row : rows) {
        Lookup lookup;
        EXPECT_EQ(ScanTemplate(row.text, std::ref(lookup)), row.result) << row.name;
    }
}

TEST(ScanTemplate, TakesTheLeftmostWindowAndNeverRescansValues) {
    struct Row {
        const char* name;
        std::string text;
        std::string result;
    };
    // In "%%X%" the first window is "%%X", so one percent is copied and the next window matches.
    // In "%X%X%" the match uses up three characters and leaves "X%".
    const Row rows[] = {
        {"first percent copied, then the variable", "%%X%", "%<x>"},
        {"a variable's closing percent is not reused", "%X%X%", "<x>X%"},
        {"adjacent variables", "%X%%X%", "<x><x>"},
        {"lower case is no variable", "%x% and %n%", "%x% and %n%"},
        {"unknown variable copied", "%Q%", "%Q%"},
        {"lone percent", "50%", "50%"},
        {"window cut short by the end", "%X", "%X"},
        {"a value is not scanned again, nor stopped by its blanks", "[%N%]", "[%X%   <n>]"},
    };
    for (const Row& row : rows) {
        Lookup lookup;
        EXPECT_EQ(ScanTemplate(row.text, std::ref(lookup)), row.result) << row.name;
    }
}

TEST(ScanTemplate, ComputesEachOccurrenceAfresh) {
    Lookup lookup;
    // Passed by reference so that the calls are counted in this object and not in a copy.
    EXPECT_EQ(ScanTemplate("%X%-%X%-%X%", std::ref(lookup)), "<x>-<x>-<x>");
    EXPECT_EQ(lookup.asked, 3);
}

} // namespace
} // namespace pkw
