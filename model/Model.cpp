/*
 * Builds the settings of a new list and resets packs in place, leaving the settings of their list
 * alone.
 */
#include "model/Model.h"

#include "model/TextFlags.h"

namespace pkw {

ListSettings DefaultSettings(const std::string& clientIniPath, const std::string& clientOptionFlag) {
    ListSettings settings;
    settings.FormatVersion = kFormatVersion;
    settings.NickName = kDefaultNickName;
    settings.ClientIniPath = clientIniPath;
    settings.ClientOptionFlag = clientOptionFlag;
    SetAnswersXdccList(settings, true);
    SetLineMode(settings, LineMode::OneLine);
    settings.TopMessage = kDefaultTopMessage;
    settings.SummaryLine = kDefaultSummaryLine;
    settings.PackLine = kDefaultPackLine;
    return settings;
}

void ClearPack(Pack& pack) {
    // A fresh Pack brings back "0" in SizeBytes and CommentFlag, which emptying the strings would
    // not.
    pack = Pack{};
}

void ClearPacks(OfferList& list) {
    for (Pack& pack : list.Packs) {
        ClearPack(pack);
    }
}

} // namespace pkw
