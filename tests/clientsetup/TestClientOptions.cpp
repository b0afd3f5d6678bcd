/*
 * Tests the two functions that work on single option lines of the client's INI file, each with a
 * table of rows. ReadClientOptionFlag takes the character before the 22nd comma as a flag, and
 * ForceClientOption2 puts a 1 before the 18th comma. Both find the place by counting commas, and
 * both leave things unchanged if that comma is absent or lies past position 100.
 */
#include "clientsetup/ClientOptions.h"
#include "tests/support/Lines.h"

#include <gtest/gtest.h>

namespace pkw {
namespace {

struct FlagCase {
    const char* name;
    std::string line;
    std::string flagBefore;
    std::string flagAfter;
};

// Lets GoogleTest print a row by its name. It is found through the type's namespace, so it must
// stay in the same one as FlagCase.
void PrintTo(const FlagCase& row, std::ostream* out) {
    *out << row.name;
}

class OptionFlag : public testing::TestWithParam<FlagCase> {};

TEST_P(OptionFlag, IsTheCharacterBeforeThe22ndComma) {
    const FlagCase& row = GetParam();
    SCOPED_TRACE(row.name);
    // The flag goes in with a value and is overwritten only by a 0 or a 1, so rows that expect no
    // change also show that the old value survives.
    std::string flag = row.flagBefore;
    ReadClientOptionFlag(row.line, flag);
    EXPECT_EQ(flag, row.flagAfter);
}

// A row adds the rest: with "0,1,0" the 21st comma follows the 0 and the 22nd follows the 1, which
// is the flag. For the position rows substr(8) drops "OPTIONS=" to make room for spaces: 8 + 48 +
// 40 characters and "0,1," put the 22nd comma at position 100, counted from 1.
const std::string kHead = "OPTIONS=" + test::Repeated("0,", 20); // 20 commas so far

INSTANTIATE_TEST_SUITE_P(
    Rows, OptionFlag,
    testing::Values(FlagCase{"fewer than 22 commas: unchanged", kHead + "1", "0", "0"},
                    FlagCase{"a 1 at the 22nd comma", kHead + "0,1,0", "0", "1"},
                    FlagCase{"a 0 at the 22nd comma", kHead + "1,0,1", "1", "0"},
                    FlagCase{"another character: unchanged", kHead + "1,x,1", "1", "1"},
                    FlagCase{"an empty 22nd field: unchanged", kHead + "1,,1", "0", "0"},
                    FlagCase{"only the first 22nd comma counts", kHead + "0,1," + test::Repeated("0,", 22), "0", "1"},
                    FlagCase{"the 22nd comma at position 100 counts",
                             "OPTIONS=" + std::string(48, ' ') + kHead.substr(8) + "0,1,", "0", "1"},
                    FlagCase{"the 22nd comma at position 101 is not looked at",
                             "OPTIONS=" + std::string(49, ' ') + kHead.substr(8) + "0,1,", "0", "0"}));

struct Option2Case {
    const char* name;
    std::string before;
    std::string after;
};

void PrintTo(const Option2Case& row, std::ostream* out) {
    *out << row.name;
}

class Option2 : public testing::TestWithParam<Option2Case> {};

// The line is changed in place. A filled field keeps its length, so 23 becomes 21, while an empty
// one grows by the inserted 1.
TEST_P(Option2, Forces18thFieldToOne) {
    const Option2Case& row = GetParam();
    SCOPED_TRACE(row.name);
    std::string line = row.before;
    ForceClientOption2(line);
    EXPECT_EQ(line, row.after);
}

// Adding "0,0,0" puts the 18th comma after the second 0. In the position rows 9 + 55 + 32
// characters and "0,0," bring that comma to position 100, and one more space moves it out of
// reach.
const std::string kHead2 = "OPTIONS2=" + test::Repeated("0,", 16); // 16 commas so far

INSTANTIATE_TEST_SUITE_P(Rows, Option2,
                         testing::Values(Option2Case{"fewer than 18 commas: unchanged", kHead2 + "0,0", kHead2 + "0,0"},
                                         Option2Case{"at the 18th comma", kHead2 + "0,0,0", kHead2 + "0,1,0"},
                                         Option2Case{"already 1", kHead2 + "0,1,0", kHead2 + "0,1,0"},
                                         Option2Case{"the 18th comma ends the line", kHead2 + "0,0,", kHead2 + "0,1,"},
                                         Option2Case{"a longer field has its last character replaced",
                                                     kHead2 + "0,23,0", kHead2 + "0,21,0"},
                                         Option2Case{"an empty 18th field gets the 1, no comma is lost",
                                                     kHead2 + "0,,5,6", kHead2 + "0,1,5,6"},
                                         Option2Case{"the 18th comma past position 100: unchanged",
                                                     "OPTIONS2=" + std::string(56, ' ') + kHead2.substr(9) + "0,0,0",
                                                     "OPTIONS2=" + std::string(56, ' ') + kHead2.substr(9) + "0,0,0"},
                                         Option2Case{"the 18th comma at position 100",
                                                     "OPTIONS2=" + std::string(55, ' ') + kHead2.substr(9) + "0,0,0",
                                                     "OPTIONS2=" + std::string(55, ' ') + kHead2.substr(9) + "0,1,0"}));

} // namespace
} // namespace pkw
