// The DOS name matcher that picks the list files a Re-Setup deletes. For any name and pattern it agrees with a
// plain recursive reading of the rule ("?" is one character, or none at the end of the name or extension; "*" is
// the rest of the name or extension; letters in any case), a name without wildcards matches itself, and the case
// of the name's letters never matters.

#include "platform/Files.h"
#include "tests/fuzz/FuzzSupport.h"

namespace pkw::fuzz {
namespace {

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool PartMatches(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) {
        return name.empty();
    }
    if (pattern[0] == '*') {
        return true;
    }
    if (name.empty()) {
        return pattern[0] == '?' && PartMatches(name, pattern.substr(1));
    }
    return (pattern[0] == '?' || Lower(pattern[0]) == Lower(name[0])) && PartMatches(name.substr(1), pattern.substr(1));
}

std::pair<std::string_view, std::string_view> NameAndExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::pair{name, std::string_view()}
                                         : std::pair{name.substr(0, dot), name.substr(dot + 1)};
}

bool Matches(std::string_view name, std::string_view pattern) {
    const auto [namePart, nameExtension] = NameAndExtension(name);
    const auto [patternPart, patternExtension] = NameAndExtension(pattern);
    return PartMatches(namePart, patternPart) && PartMatches(nameExtension, patternExtension);
}

std::string Flipped(std::string_view text) {
    std::string flipped(text);
    for (char& c : flipped) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return flipped;
}

} // namespace
} // namespace pkw::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::string_view_literals;
    using namespace pkw::fuzz;
    auto [name, pattern] = SplitInput(data, size, "\0"sv);
    if (pattern.empty()) {
        pattern = "pkw??.ini";
    }
    const bool matches = pkw::DosNameMatches(name, pattern);
    Require(matches == Matches(name, pattern), "the matcher disagrees with the rule");
    Require(pkw::DosNameMatches(Flipped(name), pattern) == matches, "the case of the name's letters matters");
    Require(pkw::DosNameMatches(name, Flipped(pattern)) == matches, "the case of the pattern's letters matters");
    if (name.find_first_of("?*") == std::string_view::npos) {
        Require(pkw::DosNameMatches(name, name), "a name does not match itself");
    }
    return 0;
}
