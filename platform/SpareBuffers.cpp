/*
 * Recycles string buffers through a stack held per thread, so that no lock is needed.
 */
#include "platform/SpareBuffers.h"

#include <vector>

namespace pkw {
namespace {
constexpr std::size_t kKept = 8;

std::vector<std::string>& Spares() {
    thread_local std::vector<std::string> spares;
    return spares;
}
} // namespace

std::string TakeBuffer(std::size_t capacity) {
    std::vector<std::string>& spares = Spares();
    std::string buffer;
    if (!spares.empty()) {
        buffer = std::move(spares.back());
        spares.pop_back();
        buffer.clear();
    }
    // clear leaves the capacity in place, so this allocates only when the spare is too small.
    buffer.reserve(capacity);
    return buffer;
}

void GiveBackBuffer(std::string&& buffer) {
    std::vector<std::string>& spares = Spares();
    // When enough are kept, nothing is moved and the caller's string still owns its memory.
    if (spares.size() < kKept && buffer.capacity() > 0) {
        spares.push_back(std::move(buffer));
    }
}

} // namespace pkw
