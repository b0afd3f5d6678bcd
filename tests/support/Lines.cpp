/*
 * Builds lists of lines and checks line ends in memory. SplitLines accepts CR LF, LF and a lone CR
 * alike, while IsCrLfText accepts the CR LF pair alone. The functions share no state.
 */
#include "tests/support/Lines.h"

namespace pkw::test {

std::vector<std::string> Lines(std::initializer_list<std::vector<std::string>> pieces) {
    std::vector<std::string> lines;
    for (const auto& piece : pieces) {
        lines.insert(lines.end(), piece.begin(), piece.end());
    }
    return lines;
}

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        // Steps over two bytes for CR LF and one for a lone CR or LF: "a\r\n\rb" gives "a", "",
        // "b". A break at the very end adds no empty line.
        start = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

bool IsCrLfText(std::string_view bytes) {
    for (std::size_t at = bytes.find_first_of("\r\n"); at != std::string_view::npos;
         at = bytes.find_first_of("\r\n", at + 2)) {
        if (bytes[at] != '\r' || at + 1 >= bytes.size() || bytes[at + 1] != '\n') {
            return false;
        }
    }
    // The loop has checked the breaks that exist; this rejects a last line without one, such as
    // "a\r\nb". Empty text passes.
    return bytes.empty() || (bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n");
}

bool HoldsLineBreak(std::string_view line) {
    return line.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace pkw::test
