/*
 * Checks that SizeToKb drops the last three characters of a byte count as text, trims blanks left
 * at the ends, and gives "0" when nothing remains.
 */
#include "templates/SizeToKb.h"

#include <gtest/gtest.h>

namespace pkw {
namespace {

TEST(SizeToKb, CutsTheLastThreeCharacters) {
    struct Row {
        std::string bytes;
        std::string kb;
    };
    const Row rows[] = {
        {"26399", "26"},           {"2285", "2"},    {"1000", "1"},    {"999", "0"},      {"", "0"}, {"12", "0"},
        {"9663676416", "9663676"}, {" 12345", "12"}, {"12 345", "12"}, {"abcdef", "abc"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SizeToKb(row.bytes), row.kb) << "'" << row.bytes << "'";
    }
}

} // namespace
} // namespace pkw
