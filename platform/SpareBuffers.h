#pragma once

#include <cstddef>
#include <string>

namespace pkw {

// The 64 KB buffers of the readers and writers, kept for the next one when they are done. A Save makes five writers
// and a reader, and handing their memory back made the allocator give it to the system and fault it in anew the
// next time: a tenth of a small Save. A few buffers are kept per thread; more are freed.

// An empty buffer with room for at least `capacity` bytes.
std::string TakeBuffer(std::size_t capacity);

// Keeps `buffer` for a later TakeBuffer, or frees it when enough are kept already.
void GiveBackBuffer(std::string&& buffer);

} // namespace pkw
