#include "model/Model.h"

#include "model/Sizes.h"

#include <limits>

namespace pkw {

ListSettings DefaultSettings(const std::string& clientIniPath, const std::string& clientOptionFlag) {
    ListSettings settings;
    settings.FormatVersion = kFormatVersion;
    settings.NickName = kDefaultNickName;
    settings.ClientIniPath = clientIniPath;
    settings.ClientOptionFlag = clientOptionFlag;
    settings.XdccListFlag = "1";
    settings.PackLinesMode = "1";
    settings.TopMessage = kDefaultTopMessage;
    settings.SummaryLine = kDefaultSummaryLine;
    settings.PackLine = kDefaultPackLine;
    return settings;
}

void ClearPack(Pack& pack) {
    pack = Pack{};
}

void ClearPacks(OfferList& list) {
    for (Pack& pack : list.Packs) {
        ClearPack(pack);
    }
}

std::int64_t NumericValue(std::string_view text) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    std::int64_t value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        const int digit = text[pos] - '0';
        if (value > (kMax - digit) / 10) {
            return kMax;
        }
        value = value * 10 + digit;
    }
    return value;
}

std::string SumOfFileSizes(const Pack& pack) {
    std::int64_t sum = 0;
    for (const PackFile& file : pack.Files) {
        sum = AddSizes(sum, NumericValue(file.FileSize));
    }
    return std::to_string(sum);
}

std::string TextForModel(std::string_view typed) {
    std::string text(typed);
    for (char& c : text) {
        if (c == '"') {
            c = '\'';
        } else if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return text;
}

} // namespace pkw
