#include "editor/Save.h"

#include "clientscript/ClientFiles.h"
#include "clientscript/NulCharacters.h"
#include "editor/CheckBeforeSave.h"
#include "editor/Reports.h"
#include "model/ListFile.h"
#include "model/TextFlags.h"
#include "platform/Ascii.h"
#include "platform/AtomicWriter.h"
#include "platform/KeepAside.h"

#include <vector>

namespace pkw {
namespace {

constexpr const char* kListNotSaved = "The list was not saved; its old file is unchanged.";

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
    const std::vector<std::string> clientFiles(kClientFileNames.begin(), kClientFileNames.end());
    std::string text = "The offer list was saved, but Packwise cannot offer these files, so " +
                       Enumeration(clientFiles) + " were left as they were:";
    for (const UnofferedFile& file : unoffered) {
        text += "\rPack " + ascii::Decimal(file.pack) + ": " + file.path + " " + file.why + ".";
    }
    text += "\rPick these files again, or remove them from their packs, and save once more.";
    messages.Show(text, "Save", MessageIcon::Exclamation, MessageButtons::Ok);
}

// A list file that was not read whole holds what the list in memory lacks: it is kept under a name of its own
// before the list replaces it. False when it could not be kept; the user has been told.
bool KeepFileReadInPart(const Model& model, const std::string& path, Messages& messages) {
    if (!model.FileReadInPart) {
        return true;
    }
    const KeptAside kept = KeepAside(path);
    if (kept.error) {
        ReportFileError(messages, *kept.error,
                        "The list was not saved, since its file, which was not read whole, could not be kept first; "
                        "the file is unchanged.");
        return false;
    }
    messages.Show("Offer List #" + ascii::Decimal(model.CurrentList) +
                      " was not read whole when it was loaded, so its file is kept as " + kept.path +
                      " before Save replaces it.",
                  "Save", MessageIcon::Information, MessageButtons::Ok);
    return true;
}

} // namespace

SaveOutcome SaveOfferList(Model& model, const Environment& env, Messages& messages, SaveCheck& check) {
    if (model.List.Settings.NickName == kDefaultNickName) {
        messages.Show("Go to [More Options] to change your nickname", "Notice", MessageIcon::Information,
                      MessageButtons::Ok);
        return SaveOutcome::Refused;
    }
    // Taking the files' current sizes changes no name, so one plan serves the check and the client's files.
    SendPlan sends = PlanSends(model.List, env);
    if (const SaveFindings findings = CheckBeforeSave(model.List, env, sends); !findings.Empty()) {
        const SaveChoice choice = check.Confirm(findings);
        if (!choice.save) {
            return SaveOutcome::Refused;
        }
        if (choice.takeCurrentSizes) {
            TakeCurrentSizes(model.List, findings.changedSizes);
        }
        if (choice.lineMode != nullptr && AnswersXdccList(model.List.Settings)) {
            model.List.Settings.PackLinesMode = choice.lineMode;
        }
    }
    const std::string listPath = ListFilePath(env.ProgramDir, model.CurrentList);
    if (!KeepFileReadInPart(model, listPath, messages)) {
        return SaveOutcome::Failed;
    }
    // The list file is complete before the client's files are made, and on its way to the disk while they are.
    AtomicWriter listFile(listPath);
    WriteOfferList(listFile, model.List);
    listFile.StartWriteback();
    if (const FileStatus& status = listFile.Status()) {
        ReportFileError(messages, *status, kListNotSaved);
        return SaveOutcome::Failed;
    }
    std::optional<OfferList> copy;
    const SavedFiles saved =
        CommitListAndClientFiles(listFile, WithoutNulCharacters(model.List, copy), env, std::move(sends));
    if (!saved.listSaved) {
        ReportFileError(messages, *saved.error, kListNotSaved);
        return SaveOutcome::Failed;
    }
    model.FileReadInPart = false;
    if (!saved.unoffered.empty()) {
        ReportUnoffered(messages, saved.unoffered);
        return SaveOutcome::Failed;
    }
    if (saved.error) {
        ReportFileError(messages, *saved.error, ClientFilesConsequence(saved.replaced));
        return SaveOutcome::Failed;
    }
    model.StoredList = model.List;
    messages.Beep();
    messages.Show("Done Saving Offer List #" + ascii::Decimal(model.CurrentList) + "...", "Save", MessageIcon::None,
                  MessageButtons::Ok);
    return SaveOutcome::Saved;
}

} // namespace pkw
