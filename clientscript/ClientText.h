#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace pkw::client_text {

// Lines of the client's files are recognised after upper-casing; only ASCII letters change, every other byte stays.
constexpr char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether `text` equals `upperWord` (given in upper case) without regard to the case of ASCII letters.
constexpr bool EqualsNoCase(std::string_view text, std::string_view upperWord) {
    if (text.size() != upperWord.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (UpperAscii(text[i]) != upperWord[i]) {
            return false;
        }
    }
    return true;
}

// Whether `upperWord` (in upper case) starts at `at` in `text`, without regard to case.
constexpr bool WordAt(std::string_view text, std::size_t at, std::string_view upperWord) {
    return at + upperWord.size() <= text.size() && EqualsNoCase(text.substr(at, upperWord.size()), upperWord);
}

// Without leading and trailing space characters; tabs and other blanks stay.
constexpr std::string_view TrimSpaces(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Plain decimal digits, no blank.
inline void AppendNumber(std::string& out, long long number) {
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, result.ptr);
}

inline std::string NumberText(long long number) {
    std::string text;
    AppendNumber(text, number);
    return text;
}

} // namespace pkw::client_text
