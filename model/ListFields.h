#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace pkw {

// Both fields of the line that ends every pack in a list file.
inline constexpr std::string_view kPackEndField = "^DONE^";

// One line of a list file taken apart into its fields.
struct FieldLine {
    std::vector<std::string> fields; // never empty: a blank line holds one empty field
    // False when the line strays from the written form: a field without quotes, a quote left open, or text between
    // a closing quote and the next comma.
    bool wellFormed = true;

    // The n-th field (from 0), or "" when the line has fewer.
    const std::string& Field(std::size_t n) const;
};

// Blanks before a field are skipped. A field that starts with a double quote runs to the next double quote, and
// whatever follows it up to the next comma or the line end is skipped; any other field runs to the next comma or
// the line end. A comma starts the next field on the same line.
FieldLine SplitFields(std::string_view line);
// The same into `into`, whose strings are reused: a list file is read line after line.
void SplitFields(std::string_view line, FieldLine& into);

// The line that stores these values: each between double quotes, joined by single commas. A double quote cannot
// be stored and becomes an apostrophe; a line break would split the line and becomes a blank.
std::string JoinFields(std::initializer_list<std::string_view> values);

} // namespace pkw
