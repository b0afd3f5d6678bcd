/*
 * Checks the figures that templates show: a byte count cut down to kb, the sum of all pack sizes,
 * and whether a pack counts as offered. Sizes are decimal strings throughout, and the total is fed
 * back into SizeToKb as the templates do for %A%.
 */
#include "templates/Templates.h"

#include <gtest/gtest.h>

namespace pkw {
namespace {

TEST(SizeToKb, CutsTheLastThreeCharacters) {
    struct Row {
        std::string bytes;
        std::string kb;
    };
    // The cut works on characters, not on a number: "abcdef" gives "abc", and 26399 is not
    // rounded. Blanks left at either end go, and nothing left reads as "0".
    const Row rows[] = {
        {"26399", "26"},           {"2285", "2"},    {"1000", "1"},    {"999", "0"},      {"", "0"}, {"12", "0"},
        {"9663676416", "9663676"}, {" 12345", "12"}, {"12 345", "12"}, {"abcdef", "abc"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SizeToKb(row.bytes), row.kb) << "'" << row.bytes << "'";
    }
}

TEST(TotalSizeBytes, AddsEveryPackIn64Bits) {
    OfferList list;
    for (int p : {1, 2, 3}) {
        list.Packs[p].SizeBytes = "3221225472"; // 3 GB each
    }
    list.Packs[4].SizeBytes = "not a size";
    list.Packs[5].CommentFlag = "1";
    list.Packs[5].SizeBytes = "8";
    // 3 * 3221225472 + 8 = 9663676424, beyond 32 bits. The text size adds 0, while the comment
    // pack's 8 bytes do count.
    EXPECT_EQ(TotalSizeBytes(list), "9663676424");
    EXPECT_EQ(SizeToKb(TotalSizeBytes(list)), "9663676");

    // This is the largest signed 64-bit value, so adding the earlier packs would overflow.
    list.Packs[6].SizeBytes = "9223372036854775807";
    EXPECT_EQ(TotalSizeBytes(list), "9223372036854775807") << "saturates instead of wrapping";
    EXPECT_EQ(TotalSizeBytes(OfferList{}), "0");
}

TEST(IsOffered, NeedsADescriptionAndNoCommentMark) {
    struct Row {
        const char* name;
        Pack pack;
        bool offered;
    };
    const Row rows[] = {
        {"described pack", Pack{"Tools", "0", "0", {}}, true},
        {"described pack without files counts", Pack{"Empty", "0", "0", {}}, true},
        {"comment", Pack{"--- Games ---", "0", "1", {}}, false},
        {"no description", Pack{"", "5000", "0", {}}, false},
        {"empty comment flag", Pack{"Tools", "0", "", {}}, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(IsOffered(row.pack), row.offered) << row.name;
    }
}

} // namespace
} // namespace pkw
