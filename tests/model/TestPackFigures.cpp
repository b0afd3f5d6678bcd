/*
 * Covers the figures derived from packs, whose sizes are kept as text. NumericValue fixes how such
 * a text is read, the two sums are checked for 64-bit range and for saturation, and IsOffered
 * decides whether a pack counts as an offer.
 */
#include "model/PackFigures.h"

#include <gtest/gtest.h>
#include <limits>

namespace pkw {
namespace {

TEST(NumericValue, ReadsLeadingDigitsAfterBlanksAndCountsAnythingElseAsZero) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Row {
        const char* name;
        std::string text;
        std::int64_t value;
    };
    // Reading skips leading blanks, takes digits and stops at the first other character, so "12kb"
    // gives 12 and "1 2" gives 1. With no digit at that point, as in "-5", the value is 0. One
    // above the 64-bit maximum stays at the maximum instead of turning negative.
    const Row rows[] = {
        {"nominal: plain digits", "3072", 3072},
        {"nominal: empty", "", 0},
        {"nominal: leading blanks", "  \t42", 42},
        {"nominal: digits then text", "12kb", 12},
        {"robustness: not a number", "abc", 0},
        {"robustness: a sign is not a digit", "-5", 0},
        {"robustness: blank inside the digits ends them", "1 2", 1},
        {"64-bit: 3 GB", "3221225472", 3221225472LL},
        {"64-bit: largest value", "9223372036854775807", kMax},
        {"overflow: saturates, no wrap", "9223372036854775808", kMax},
        {"overflow: far too many digits", std::string(40, '9'), kMax},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(NumericValue(row.text), row.value) << row.name;
    }
}

TEST(SumOfFileSizes, AddsEverySlotIn64BitsAndSaturates) {
    Pack pack;
    for (int k : {1, 5, 22}) {
        pack.Files[k] = {"C:\\BIG" + std::to_string(k), "3221225472"};
    }
    // Text that is no number adds 0, so the sum is 3 * 3221225472 = 9663676416, more than 32 bits
    // can hold.
    pack.Files[7].FileSize = "junk";
    EXPECT_EQ(SumOfFileSizes(pack), "9663676416");

    // The slots already filled push the sum past the 64-bit maximum, so the result stops there.
    pack.Files[2] = {"C:\\HUGE", "9223372036854775807"};
    EXPECT_EQ(SumOfFileSizes(pack), "9223372036854775807");
    EXPECT_EQ(SumOfFileSizes(Pack{}), "0");
}

TEST(TotalSizeBytes, AddsEveryPackIn64Bits) {
    OfferList list;
    for (int p : {1, 2, 3}) {
        list.Packs[p].SizeBytes = "3221225472"; // 3 GB each
    }
    list.Packs[4].SizeBytes = "not a size";
    // A pack marked as a comment still counts towards the total: 3 * 3221225472 + 8 = 9663676424,
    // with 0 for the unreadable size of pack 4.
    list.Packs[5].CommentFlag = "1";
    list.Packs[5].SizeBytes = "8";
    EXPECT_EQ(TotalSizeBytes(list), "9663676424");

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
    // Size and files play no part: a described pack without files is offered, while 5000 bytes
    // without a description are not. An empty comment flag counts as no comment.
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
