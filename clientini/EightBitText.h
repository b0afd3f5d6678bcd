#pragma once

#include "platform/FileError.h"

#include <string>
#include <string_view>

namespace pkw {

// Tells from the first lines of a file, as they come, whether it is 8-bit text, the only kind Packwise rewrites or
// reads rules from. UTF-16 text begins with its byte-order mark (FF FE or FE FF) or, without one, holds NUL bytes
// in its first lines, since every ASCII character has one beside it. A UTF-8 byte-order mark is 8-bit text.
class EightBitTextCheck {
public:
    static constexpr int kLinesLooked = 8;

    void Look(std::string_view line) {
        if (looked_ == kLinesLooked) {
            return;
        }
        if (looked_ == 0 && (line.starts_with("\xFF\xFE") || line.starts_with("\xFE\xFF"))) {
            utf16_ = true;
        }
        utf16_ = utf16_ || line.find('\0') != std::string_view::npos;
        ++looked_;
    }
    bool IsEightBit() const { return !utf16_; }

private:
    int looked_ = 0;
    bool utf16_ = false;
};

// What the user is told about such a file.
inline FileError NotEightBitText(std::string path) {
    return FileError{FileAction::Read, std::move(path),
                     "It is UTF-16 (Unicode) text, not the 8-bit text that mIRC and Packwise read and write"};
}

} // namespace pkw
