#include "editor/Save.h"

#include "clientscript/ClientFiles.h"
#include "editor/CheckBeforeSave.h"
#include "editor/Reports.h"
#include "model/ListFile.h"
#include "platform/Ascii.h"

#include <vector>

namespace pkw {
namespace {

// "a", "a and b", "a, b and c".
std::string Enumeration(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// What became of the files after the list file was saved and the client's files failed at `replaced`.
std::string ClientFilesConsequence(std::size_t replaced) {
    std::vector<std::string> saved{"The offer list"};
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < kClientFileNames.size(); ++i) {
        (i < replaced ? saved : kept).emplace_back(kClientFileNames[i]);
    }
    return Enumeration(saved) + (saved.size() == 1 ? " was saved; " : " were saved; ") + Enumeration(kept) +
           (kept.size() == 1 ? " was left as it was." : " were left as they were.");
}

void ReportUnoffered(Messages& messages, const std::vector<UnofferedFile>& unoffered) {
    std::string text = "The offer list was saved, but Packwise cannot offer these files, so remote.add, remote.old, "
                       "numofile.dis and offer.dis were left as they were:";
    for (const UnofferedFile& file : unoffered) {
        text += "\rPack " + ascii::Decimal(file.pack) + ": " + file.path + " " + file.why + ".";
    }
    text += "\rPick these files again, or remove them from their packs, and save once more.";
    messages.Show(text, "Save", MessageIcon::Exclamation, MessageButtons::Ok);
}

} // namespace

SaveOutcome SaveOfferList(Model& model, const Environment& env, Messages& messages, SaveCheck& check) {
    if (model.List.Settings.NickName == kDefaultNickName) {
        messages.Show("Go to [More Options] to change your nickname", "Notice", MessageIcon::Information,
                      MessageButtons::Ok);
        return SaveOutcome::Refused;
    }
    if (const SaveFindings findings = CheckBeforeSave(model.List, env); !findings.Empty()) {
        const SaveChoice choice = check.Confirm(findings);
        if (!choice.save) {
            return SaveOutcome::Refused;
        }
        if (choice.takeCurrentSizes) {
            TakeCurrentSizes(model.List, findings.changedSizes);
        }
    }
    if (const FileStatus status = WriteOfferList(ListFilePath(env.ProgramDir, model.CurrentList), model.List)) {
        ReportFileError(messages, *status, "The list was not saved; its old file is unchanged.");
        return SaveOutcome::Failed;
    }
    const ClientFilesResult client = WriteClientFiles(model.List, env);
    if (!client.unoffered.empty()) {
        ReportUnoffered(messages, client.unoffered);
        return SaveOutcome::Failed;
    }
    if (client.error) {
        ReportFileError(messages, *client.error, ClientFilesConsequence(client.replaced));
        return SaveOutcome::Failed;
    }
    messages.Beep();
    messages.Show("Done Saving Offer List #" + ascii::Decimal(model.CurrentList) + "...", "Save", MessageIcon::None,
                  MessageButtons::Ok);
    return SaveOutcome::Saved;
}

} // namespace pkw
