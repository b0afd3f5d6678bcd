#pragma once

#include <array>
#include <cassert>

namespace pkw {

// A fixed table indexed from 1 to N, as packs, file slots and lists are numbered.
template <typename T, int N> struct Numbered {
    std::array<T, N> items{};

    T& operator[](int n) {
        assert(n >= 1 && n <= N);
        return items[static_cast<std::size_t>(n - 1)];
    }
    const T& operator[](int n) const {
        assert(n >= 1 && n <= N);
        return items[static_cast<std::size_t>(n - 1)];
    }
    static constexpr int size() { return N; }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    bool operator==(const Numbered&) const = default;
};

} // namespace pkw
