#include "editor/Save.h"

#include "clientscript/ClientFiles.h"
#include "editor/CheckBeforeSave.h"
#include "editor/Reports.h"
#include "model/ListFile.h"
#include "platform/Ascii.h"
#include "platform/AtomicWriter.h"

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
        if (choice.lineMode != nullptr && model.List.Settings.XdccListFlag == "1") {
            model.List.Settings.PackLinesMode = choice.lineMode;
        }
    }
    // The list file is complete before the client's files are made, and on its way to the disk while they are.
    AtomicWriter listFile(ListFilePath(env.ProgramDir, model.CurrentList));
    WriteOfferList(listFile, model.List);
    listFile.StartWriteback();
    if (const FileStatus& status = listFile.Status()) {
        ReportFileError(messages, *status, kListNotSaved);
        return SaveOutcome::Failed;
    }
    ClientFiles client(model.List, env, std::move(sends));
    if (client.Status() || !client.Unoffered().empty()) {
        // The list is saved on its own whatever becomes of the client's files.
        if (const FileStatus listStatus = listFile.Commit()) {
            ReportFileError(messages, *listStatus, kListNotSaved);
        } else if (!client.Unoffered().empty()) {
            ReportUnoffered(messages, client.Unoffered());
        } else {
            ReportFileError(messages, *client.Status(), ClientFilesConsequence(0));
        }
        return SaveOutcome::Failed;
    }
    AtomicWriter* const listGroup[] = {&listFile};
    // The links go in place once the list file is saved, and before the rules that name them are.
    const CommitResult committed = CommitInTurn({listGroup, client.Writers()}, [&](std::size_t group) {
        return group == 1 ? client.PlaceLinks() : FileStatus{};
    });
    if (committed.error) {
        if (committed.replaced == 0) {
            ReportFileError(messages, *committed.error, kListNotSaved);
        } else {
            ReportFileError(messages, *committed.error, ClientFilesConsequence(committed.replaced - 1));
        }
        return SaveOutcome::Failed;
    }
    client.RemoveStaleLinks();
    messages.Beep();
    messages.Show("Done Saving Offer List #" + ascii::Decimal(model.CurrentList) + "...", "Save", MessageIcon::None,
                  MessageButtons::Ok);
    return SaveOutcome::Saved;
}

} // namespace pkw
