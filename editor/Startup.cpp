#include "editor/Startup.h"

#include "clientscript/LeftLinks.h"
#include "editor/ListLoading.h"
#include "editor/Reports.h"
#include "editor/RunClientSetup.h"
#include "model/ListFile.h"
#include "platform/Files.h"
#include "platform/KeepAside.h"
#include "platform/WriterTemporaries.h"

namespace pkw {
namespace {

constexpr const char* kClosing = "Packwise will now close.";

// Runs the start-up set-up (auto mode, other lists kept). False when the program must end; a failure says so.
bool SetUpAtStart(const Environment& env, Messages& messages, FilePicker& picker) {
    return RunClientSetup(LocateMode::Auto, false, env, messages, picker, kClosing) == SetupOutcome::Done;
}

void ShowOldListOneNotice(Messages& messages, const std::string& keptAs) {
    messages.Show(std::string("Packwise has detected an old version of the PKW1.INI FILE") + "\r" +
                      "Packwise will now reconfigure mIRC" + "\r" + "The old file is kept as " + keptAs,
                  "Notice", MessageIcon::Information, MessageButtons::Ok);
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

} // namespace pkw
