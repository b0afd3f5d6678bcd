#pragma once

#include <cstdint>
#include <limits>

namespace pkw {

// Sizes are never negative; a sum that would pass the largest 64-bit value stays there instead of wrapping.
inline std::int64_t AddSizes(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    return a > kMax - b ? kMax : a + b;
}

} // namespace pkw
