#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pkw {

// Text in the client's ANSI code page and back, through iconv. The windows show the list's texts decoded with it and
// store what the user types encoded with it, so that the client reads them as they were typed, and 8-bit text read
// from a list file comes back byte for byte after an edit.
class CodePage {
public:
    // By its Windows number ("1252"); a number iconv does not know is taken as 1252.
    explicit CodePage(std::string_view windowsNumber);

    // "Windows-1252", for messages.
    const std::string& Name() const { return name_; }

    // Every byte string decodes: a byte that is no character of the code page becomes U+DC00 + the byte, which
    // Encode turns back into that byte.
    std::u16string Decode(std::string_view bytes) const;

    // Nothing when a character has no form in the code page.
    std::optional<std::string> Encode(std::u16string_view text) const;

    // A native name (UTF-8) in the code page; nothing when it is not valid UTF-8 or holds a character the code page
    // lacks. ASCII passes unchanged.
    std::optional<std::string> FromUtf8(std::string_view utf8) const;

    // Code-page text as UTF-8, for native names; a byte that is no character becomes U+FFFD.
    std::string ToUtf8(std::string_view bytes) const;

    // Whether `byte` starts a two-byte character (code pages 932, 936, 949 and 950), whose second byte may be that
    // of "\" or "|": code-page text is split a character at a time, never at such a byte.
    bool IsLeadByte(unsigned char byte) const { return byte >= 0x80 && (*leadBytes_)[byte]; }

    // How many bytes the character at `at` of code-page text takes: 2 for a lead byte with a byte after it, else 1.
    std::size_t CharacterLength(std::string_view text, std::size_t at) const {
        return IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
    }

private:
    std::string name_;
    const std::array<bool, 256>* leadBytes_;
    // Opened once and shared by copies: opening a converter costs more than converting a name, and Save converts
    // offered names a character at a time.
    std::shared_ptr<void> toUtf16_, fromUtf16_, fromUtf8_, toUtf8_;
};

} // namespace pkw
