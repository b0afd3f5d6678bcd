// The template expander. Any template expands without a crash against any model and for any pack number. The
// scan copies the template up to its first window of three blanks (or the blanks that end it) when it knows no
// variable, and a variable's value goes into the result exactly as it is, never scanned again.

#include "model/PackFigures.h"
#include "templates/Expand.h"
#include "templates/Sample.h"
#include "templates/Scanner.h"
#include "templates/SizeToKb.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>

namespace pkw::fuzz {
namespace {

// The template up to the first window of three characters that holds nothing but blanks.
std::string Cut(std::string_view text) {
    for (std::size_t p = 0;; ++p) {
        if (text.substr(std::min(p, text.size()), 3).find_first_not_of(' ') == std::string_view::npos) {
            return std::string(text.substr(0, std::min(p, text.size())));
        }
    }
}

// A byte that the text does not hold, to stand for a value.
char ByteNotIn(std::string_view text) {
    for (int c = 1; c < 256; ++c) {
        if (text.find(static_cast<char>(c)) == std::string_view::npos) {
            return static_cast<char>(c);
        }
    }
    return '\0';
}

void CheckScanner(std::string_view text, char name, const std::string& value) {
    Require(ScanTemplate(text, [](char) { return std::optional<std::string>(); }) == Cut(text),
            "a template without known variables is not copied up to its cut");
    if (text.find('%') == std::string_view::npos) {
        Require(ExpandSample(text, true) == Cut(text) && ExpandSample(text, false) == Cut(text),
                "a sample without variables is not the template up to its cut");
    }

    const char marker = ByteNotIn(text);
    if (marker == '\0') {
        return;
    }
    const std::string withValue =
        ScanTemplate(text, [&](char c) { return c == name ? std::optional<std::string>(value) : std::nullopt; });
    std::string withMarker = ScanTemplate(
        text, [&](char c) { return c == name ? std::optional<std::string>(std::string(1, marker)) : std::nullopt; });
    std::string expected;
    for (char c : withMarker) {
        expected += c == marker ? value : std::string(1, c);
    }
    Require(withValue == expected, "a variable's value is not put in exactly once where the variable stands");
}

void CheckExpanders(std::string_view text, Model& model) {
    model.List.Settings.TopMessage = text;
    model.List.Settings.SummaryLine = text;
    model.List.Settings.PackLine = text;
    ExpandTopMessage(model.List);
    ExpandSummaryLine(model.List);
    for (int pack = -1; pack <= kPackCount + 1; ++pack) {
        ExpandPackLine(model.List, pack);
    }
    const std::string total = TotalSizeBytes(model.List);
    Require(!total.empty() && total.find_first_not_of("0123456789") == std::string::npos, "a total that is not digits");
    for (const Pack& pack : model.List.Packs) {
        const std::string kb = SizeToKb(pack.SizeBytes);
        Require(pack.SizeBytes.size() > 3 || kb == "0", "a size of three characters or fewer is not 0 kb");
        Require(kb.size() + 3 <= std::max<std::size_t>(pack.SizeBytes.size(), 4), "kilobytes longer than the bytes");
    }
}

} // namespace
} // namespace pkw::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::string_view_literals;
    const auto [text, rest] = pkw::fuzz::SplitInput(data, size, "\0\0"sv);
    FuzzedDataProvider provider(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size());
    const char name = provider.ConsumeIntegral<char>();
    const std::string value = provider.ConsumeRandomLengthString(32);
    pkw::fuzz::CheckScanner(text, name, value);
    pkw::Model model = pkw::fuzz::AnyModel(provider);
    pkw::fuzz::CheckExpanders(text, model);
    return 0;
}
