#include "model/Model.h"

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

} // namespace pkw
