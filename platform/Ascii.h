#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

// The text rules that names, keys and the client's lines are compared by. Only ASCII letters fold, whatever the
// locale: every word the program looks for is ASCII, and every other byte of a name or a line stays as it is.
namespace pkw::ascii {

constexpr char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i])) {
            return false;
        }
    }
    return true;
}

constexpr bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

// Whether `word` stands at `at` in `text`, without regard to case.
constexpr bool WordAt(std::string_view text, std::size_t at, std::string_view word) {
    return at <= text.size() && StartsWithNoCase(text.substr(at), word);
}

// Without leading and trailing space characters; tabs and other blanks stay, as the client keeps them.
constexpr std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Empty, or spaces only.
constexpr bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// A number as plain decimal digits: no blank, no separator, "-" only when negative.
inline void AppendDecimal(std::string& out, long long number) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, result.ptr);
}

inline std::string Decimal(long long number) {
    std::string text;
    AppendDecimal(text, number);
    return text;
}

} // namespace pkw::ascii
