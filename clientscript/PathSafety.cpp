#include "clientscript/PathSafety.h"

namespace pkw {
namespace {

// The first thing wrong with a path for the client, in words; empty when there is none.
std::string_view PathProblem(std::string_view path) {
    if (path.empty()) {
        return "is empty";
    }
    for (char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ') {
            return "holds a blank";
        }
        if (c == '"') {
            return "holds a double quote";
        }
        if (c == '|') {
            return "holds the character |";
        }
        if (c == '$') {
            return "holds the character $";
        }
        if (c == '%') {
            return "holds the character %";
        }
        if (byte < 0x20 || byte == 0x7F) {
            return "holds a control character";
        }
    }
    return {};
}

} // namespace

bool PathIsSafeForClient(std::string_view nativePath) {
    return PathProblem(nativePath).empty();
}

std::string UnsafePathMessage(std::string_view nativePath) {
    // Control characters would garble the message box itself.
    std::string shown(nativePath);
    for (char& c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            c = '?';
        }
    }
    return "Packwise cannot offer the file " + shown + "\rIts path " + std::string(PathProblem(nativePath)) +
           ": the client would split the path there or run part of it as a command. Rename the file or its "
           "folder and pick it again.";
}

} // namespace pkw
