#include "editor/Startup.h"

#include "clientscript/LeftLinks.h"
#include "editor/ListLoading.h"
#include "editor/Reports.h"
#include "editor/UnsavedChanges.h"
#include "model/ListFile.h"
#include "platform/Files.h"
#include "platform/KeepAside.h"
#include "platform/Posix.h"
#include "platform/WriterTemporaries.h"

#include <vector>

namespace pkw {
namespace {

constexpr const char* kClosing = "Packwise will now close.";
constexpr const char* kListKept = "The offer list in memory is unchanged.";

// Runs the start-up set-up (auto mode, other lists kept). False when the program must end; a failure says so.
bool SetUpAtStart(const Environment& env, Messages& messages, FilePicker& picker) {
    return RunClientSetup(LocateMode::Auto, false, env, messages, picker, kClosing) == SetupOutcome::Done;
}

void ShowOldListOneNotice(Messages& messages, const std::string& keptAs) {
    messages.Show(std::string("Packwise has detected an old version of the PKW1.INI FILE") + "\r" +
                      "Packwise will now reconfigure mIRC" + "\r" + "The old file is kept as " + keptAs,
                  "Notice", MessageIcon::Information, MessageButtons::Ok);
}

// After a set-up of its own, list 1 must be there and new; if it is not, setting up again would not help.
void ShowListOneStillUnusable(Messages& messages, const Environment& env, const std::string& consequence) {
    messages.Show("mIRC has been set up, but " + ListFilePath(env.ProgramDir, 1) + " is still missing or old." + "\r" +
                      consequence,
                  "Notice", MessageIcon::Information, MessageButtons::Ok);
}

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

StartupOutcome RunStartup(Model& model, const Environment& env, Messages& messages, FilePicker& picker) {
    // A copy killed while it wrote left its temporary files behind, up to the size of the client's INI file.
    RemoveLeftTemporaries(env.ProgramDir);
    RemoveLeftTemporaries(env.WindowsDir);
    // So are the links of rules it never committed, or that it had no time to remove.
    RemoveLinksNoRuleNames(env);

    bool setUp = false;
    for (;;) {
        const std::string listOne = ListFilePath(env.ProgramDir, 1);
        if (!FileExists(listOne)) {
            if (setUp) {
                ShowListOneStillUnusable(messages, env, kClosing);
                return StartupOutcome::Exit;
            }
            if (!SetUpAtStart(env, messages, picker)) {
                return StartupOutcome::Exit;
            }
            setUp = true;
            continue;
        }
        const ListLoad load = LoadList(model, 1, env, messages, [] {});
        switch (load.outcome) {
        case ListReadResult::Outcome::Loaded:
            return StartupOutcome::Ready;
        case ListReadResult::Outcome::OldVersion: {
            if (setUp) {
                ShowListOneStillUnusable(messages, env, kClosing);
                return StartupOutcome::Exit;
            }
            // Set-up writes a new list 1 over this file, which holds whatever the user had there.
            const KeptAside kept = KeepAside(listOne);
            if (kept.error) {
                ReportFileError(messages, *kept.error,
                                std::string("The old offer list 1 could not be kept, so it was not replaced.") + "\r" +
                                    kClosing);
                return StartupOutcome::Exit;
            }
            ShowOldListOneNotice(messages, kept.path);
            if (!SetUpAtStart(env, messages, picker)) {
                return StartupOutcome::Exit;
            }
            setUp = true;
            continue;
        }
        case ListReadResult::Outcome::Unreadable:
            // An empty window here would invite a Save that writes over the list the user has.
            ReportFileError(messages, load.error,
                            std::string("Packwise cannot start without offer list 1.") + "\r" + kClosing);
            return StartupOutcome::Exit;
        }
    }
}

void ResetValuesToListOne(Model& model) {
    model.CurrentPack = 1;
    model.SelectedFile = Model::AllOnes();
    model.CurrentList = 1;
}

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
