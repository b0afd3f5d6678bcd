#include "editor/Resetup.h"

#include "editor/ListLoading.h"
#include "editor/Reports.h"
#include "editor/UnsavedChanges.h"
#include "model/ListFile.h"
#include "platform/Files.h"
#include "platform/Posix.h"

#include <vector>

namespace pkw {
namespace {

constexpr const char* kListKept = "The offer list in memory is unchanged.";

// Re-Setup replaces list 1 with an empty list and deletes every other list file: it names them all and asks
// first, No the default. True to go on, also when there is no list to lose. `savedFirst`: the list file that the
// offer to save, which comes next, may write, named too when it is not there yet.
bool ConfirmListsDeleted(const std::string& savedFirst, const Environment& env, Messages& messages) {
    const std::string listOne = ListFilePath(env.ProgramDir, 1);
    std::vector<std::string> files;
    if (FileExists(listOne)) {
        files.push_back(listOne);
    }
    for (std::string& path : FilesMatching(env.ProgramDir, "pkw??.ini", posix::NameOf(listOne))) {
        files.push_back(std::move(path));
    }
    if (!savedFirst.empty() && !FileExists(savedFirst)) {
        files.push_back(savedFirst);
    }
    if (files.empty()) {
        return true;
    }
    std::string text = "Re-Setup deletes these offer lists and starts again with an empty offer list 1:";
    for (const std::string& file : files) {
        text += "\r" + file;
    }
    text += "\rGo on with Re-Setup?";
    return messages.Show(text, "Re-Setup", MessageIcon::Exclamation, MessageButtons::YesNo, MessageAnswer::No) ==
           MessageAnswer::Yes;
}

} // namespace

bool RunResetup(Model& model, LocateMode mode, const Environment& env, Messages& messages, FilePicker& picker,
                const std::function<bool()>& afterConsent) {
    // The warning first: a Yes to saving must not come before the user knows the lists go.
    const bool offersToSave = afterConsent && HasUnsavedChanges(model);
    const std::string savedFirst = offersToSave ? ListFilePath(env.ProgramDir, model.CurrentList) : "";
    if (!ConfirmListsDeleted(savedFirst, env, messages) || (afterConsent && !afterConsent())) {
        return false;
    }
    // With an old list left over, list 1 is new all the same: the list in memory must not be saved over it.
    const SetupOutcome setUp = RunClientSetup(mode, true, env, messages, picker);
    if (setUp != SetupOutcome::Done && setUp != SetupOutcome::DoneListsLeft) {
        return false;
    }
    // The list in memory stays there to be saved when the new list 1 cannot be read.
    const ListLoad load = LoadList(model, 1, env, messages, [] {});
    if (load.outcome == ListReadResult::Outcome::Unreadable) {
        ReportFileError(messages, load.error, kListKept);
        return false;
    }
    if (load.outcome == ListReadResult::Outcome::OldVersion) {
        ShowListOneStillUnusable(messages, env, kListKept);
        return false;
    }
    return true;
}

} // namespace pkw
