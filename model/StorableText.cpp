#include "model/StorableText.h"

namespace pkw {

void AppendStorable(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.append(text);
    // Copied whole, then mended in one branch-free pass that the compiler does many bytes at a time: a list file
    // holds hundreds of long paths, and a byte-by-byte append was most of the time it takes to write one.
    char* bytes = out.data() + start;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = bytes[i];
        bytes[i] = c == '"' ? '\'' : (c == '\r' || c == '\n') ? ' ' : c;
    }
}

std::string StorableText(std::string_view text) {
    std::string stored;
    stored.reserve(text.size());
    AppendStorable(stored, text);
    return stored;
}

} // namespace pkw
