#include "model/PackFigures.h"
#include "templates/Scanner.h"
#include "templates/Templates.h"

namespace pkw {
namespace {

std::optional<std::string> ListVariable(const OfferList& list, char name) {
    switch (name) {
    case 'N':
        return list.Settings.NickName;
    case 'T':
        return std::to_string(OfferedCount(list));
    case 'A':
        return SizeToKb(TotalSizeBytes(list));
    case 'B':
        return TotalSizeBytes(list);
    default:
        return std::nullopt;
    }
}

std::optional<std::string> PackVariable(const OfferList& list, int number, char name) {
    static const Pack kNoPack;
    const Pack& pack = number >= 1 && number <= kPackCount ? list.Packs[number] : kNoPack;
    switch (name) {
    case 'P':
        return std::to_string(number);
    case 'D':
        return pack.Description;
    case 'F':
        return std::to_string(UsedSlots(pack));
    case 'K':
        return SizeToKb(SumOfFileSizes(pack));
    case 'G':
        return SumOfFileSizes(pack);
    default:
        return ListVariable(list, name);
    }
}

} // namespace

std::string ExpandTopMessage(const OfferList& list) {
    return ScanTemplate(list.Settings.TopMessage, [&](char name) { return ListVariable(list, name); });
}

std::string ExpandSummaryLine(const OfferList& list) {
    return ScanTemplate(list.Settings.SummaryLine, [&](char name) { return ListVariable(list, name); });
}

std::string ExpandPackLine(const OfferList& list, int pack) {
    return ScanTemplate(list.Settings.PackLine, [&](char name) { return PackVariable(list, pack, name); });
}

} // namespace pkw
