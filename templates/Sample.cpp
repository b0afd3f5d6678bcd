#include "templates/Scanner.h"
#include "templates/Templates.h"

namespace pkw {
namespace {

std::optional<std::string> SampleListValue(char name) {
    switch (name) {
    case 'N':
        return "SamplNick";
    case 'T':
        return "12";
    case 'A':
        return "26";
    case 'B':
        return "26399";
    default:
        return std::nullopt;
    }
}

std::optional<std::string> SamplePackValue(char name) {
    switch (name) {
    case 'P':
        return "6";
    case 'D':
        return "This is a sample Description";
    case 'F':
        return "2";
    case 'K':
        return "2";
    case 'G':
        return "2285";
    default:
        return SampleListValue(name);
    }
}

} // namespace

std::string ExpandSample(std::string_view templateText, bool packLine) {
    return ScanTemplate(templateText, packLine ? VariableLookup(SamplePackValue) : VariableLookup(SampleListValue));
}

} // namespace pkw
