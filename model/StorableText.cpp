#include "model/StorableText.h"

namespace pkw {

void AppendStorable(std::string& out, std::string_view text) {
    for (char c : text) {
        out += c == '"' ? '\'' : (c == '\r' || c == '\n') ? ' ' : c;
    }
}

std::string StorableText(std::string_view text) {
    std::string stored;
    stored.reserve(text.size());
    AppendStorable(stored, text);
    return stored;
}

} // namespace pkw
