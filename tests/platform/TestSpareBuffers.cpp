#include "platform/SpareBuffers.h"

#include <gtest/gtest.h>
#include <vector>

namespace pkw {
namespace {

TEST(SpareBuffers, ABufferGivenBackComesBackEmptyWithItsRoom) {
    std::string first = TakeBuffer(70000);
    EXPECT_TRUE(first.empty());
    EXPECT_GE(first.capacity(), 70000u);
    first.assign(500, 'x');
    const char* memory = first.data();
    GiveBackBuffer(std::move(first));

    const std::string again = TakeBuffer(1000);
    EXPECT_EQ(again.data(), memory) << "the same memory, not new";
    EXPECT_TRUE(again.empty()) << "nothing of what it held before";
}

// Twenty given back, eight kept: the rest are freed, and a later take of a small buffer gets a small one.
TEST(SpareBuffers, OnlyAFewAreKept) {
    // Whatever earlier tests in this process gave back is taken out first, and held.
    std::vector<std::string> earlier;
    for (int i = 0; i < 20; ++i) {
        earlier.push_back(TakeBuffer(1));
    }
    for (int i = 0; i < 20; ++i) {
        GiveBackBuffer(std::string(4096, 'x'));
    }
    std::vector<std::string> taken;
    std::size_t kept = 0;
    for (int i = 0; i < 20; ++i) {
        taken.push_back(TakeBuffer(1));
        kept += taken.back().capacity() >= 4096 ? 1 : 0;
    }
    EXPECT_EQ(kept, 8u);
}

} // namespace
} // namespace pkw
