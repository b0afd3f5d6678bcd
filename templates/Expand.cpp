#include "templates/Scanner.h"
#include "templates/Templates.h"

namespace pkw {
namespace {

std::string OfferedCount(const OfferList& list) {
    int count = 0;
    for (const Pack& pack : list.Packs) {
        count += IsOffered(pack) ? 1 : 0;
    }
    return std::to_string(count);
}

std::optional<std::string> ListVariable(const Model& model, char name) {
    switch (name) {
    case 'N':
        return model.List.Settings.NickName;
    case 'T':
        return OfferedCount(model.List);
    case 'A':
        return SizeToKb(TotalSizeBytes(model.List));
    case 'B':
        return TotalSizeBytes(model.List);
    default:
        return std::nullopt;
    }
}

int FileCount(const Pack& pack) {
    int count = 0;
    for (const PackFile& file : pack.Files) {
        count += file.FileName.empty() ? 0 : 1;
    }
    return count;
}

std::optional<std::string> PackVariable(const Model& model, char name) {
    // ExpandPack is set by the caller before each pack line; outside 1..22 the pack is taken as empty.
    static const Pack kNoPack;
    const bool valid = model.ExpandPack >= 1 && model.ExpandPack <= kPackCount;
    const Pack& pack = valid ? model.List.Packs[model.ExpandPack] : kNoPack;
    switch (name) {
    case 'P':
        return std::to_string(model.ExpandPack);
    case 'D':
        return pack.Description;
    case 'F':
        return std::to_string(FileCount(pack));
    case 'K':
        return SizeToKb(SumOfFileSizes(pack));
    case 'G':
        return SumOfFileSizes(pack);
    default:
        return ListVariable(model, name);
    }
}

} // namespace

std::string ExpandTopMessage(const Model& model) {
    return ScanTemplate(model.List.Settings.TopMessage, [&](char name) { return ListVariable(model, name); });
}

std::string ExpandSummaryLine(const Model& model) {
    return ScanTemplate(model.List.Settings.SummaryLine, [&](char name) { return ListVariable(model, name); });
}

std::string ExpandPackLine(const Model& model) {
    return ScanTemplate(model.List.Settings.PackLine, [&](char name) { return PackVariable(model, name); });
}

} // namespace pkw
