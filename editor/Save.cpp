#include "editor/Save.h"

#include "clientscript/ClientFiles.h"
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

} // namespace

SaveOutcome SaveOfferList(const Model& model, const Environment& env, Messages& messages) {
    if (model.List.Settings.NickName == kDefaultNickName) {
        messages.Show("Go to [More Options] to change your nickname", "Notice", MessageIcon::Information,
                      MessageButtons::Ok);
        return SaveOutcome::Refused;
    }
    // The list file is complete before the client's files are made, and on its way to the disk while they are.
    AtomicWriter listFile(ListFilePath(env.ProgramDir, model.CurrentList));
    WriteOfferList(listFile, model.List);
    listFile.StartWriteback();
    if (const FileStatus& status = listFile.Status()) {
        ReportFileError(messages, *status, kListNotSaved);
        return SaveOutcome::Failed;
    }
    ClientFiles client(model.List, env.ProgramDir);
    if (const FileStatus& status = client.Status()) {
        if (const FileStatus listStatus = listFile.Commit()) {
            ReportFileError(messages, *listStatus, kListNotSaved);
        } else {
            ReportFileError(messages, *status, ClientFilesConsequence(0));
        }
        return SaveOutcome::Failed;
    }
    AtomicWriter* const listGroup[] = {&listFile};
    const CommitResult committed = CommitInTurn({listGroup, client.Writers()});
    if (committed.error) {
        if (committed.replaced == 0) {
            ReportFileError(messages, *committed.error, kListNotSaved);
        } else {
            ReportFileError(messages, *committed.error, ClientFilesConsequence(committed.replaced - 1));
        }
        return SaveOutcome::Failed;
    }
    messages.Beep();
    messages.Show("Done Saving Offer List #" + ascii::Decimal(model.CurrentList) + "...", "Save", MessageIcon::None,
                  MessageButtons::Ok);
    return SaveOutcome::Saved;
}

} // namespace pkw
