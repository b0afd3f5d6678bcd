#include "ui/main/Startup.h"

#include "model/ListFile.h"
#include "platform/Files.h"

namespace pkw {
namespace {

constexpr const char* kClosing = "Packwise will now close.";
constexpr const char* kListKept = "The offer list in memory is unchanged.";

// Runs the start-up set-up (auto mode, other lists kept). False when the program must end.
bool SetUpAtStart(Model& model, Messages& messages, FilePicker& picker) {
    return ClientSetup(model, LocateMode::Auto, false, messages, picker) == SetupOutcome::Done;
}

void ShowOldListOneNotice(Messages& messages) {
    messages.Show(std::string("Packwise has detected an old version of the PKW1.INI FILE") + "\r" +
                      "Packwise will now reconfigure mIRC",
                  "Notice", MessageIcon::Information, MessageButtons::Ok);
}

// After a set-up of its own, list 1 must be there and new; if it is not, setting up again would not help.
void ShowListOneStillUnusable(Messages& messages, const Model& model, const std::string& consequence) {
    messages.Show("mIRC has been set up, but " + ListFilePath(model, 1) + " is still missing or old." + "\r" +
                      consequence,
                  "Notice", MessageIcon::Information, MessageButtons::Ok);
}

} // namespace

StartupOutcome RunStartup(Model& model, const std::string& programDirectory, Messages& messages, FilePicker& picker) {
    model.ProgramDir = WithSeparator(programDirectory);
    // Looked for on every start, although set-up searches again and nothing uses this result.
    LocateClientIni(model, LocateMode::Auto, messages, picker);

    bool setUp = false;
    for (;;) {
        if (!FileExists(ListFilePath(model, 1))) {
            if (setUp) {
                ShowListOneStillUnusable(messages, model, kClosing);
                return StartupOutcome::Exit;
            }
            if (!SetUpAtStart(model, messages, picker)) {
                return StartupOutcome::Exit;
            }
            setUp = true;
            continue;
        }
        const ListReadResult read = ReadOfferList(model, 1);
        switch (read.outcome) {
        case ListReadResult::Outcome::Loaded:
            if (!read.problem.empty()) {
                ReportListProblem(messages, model, 1, read.problem);
            }
            return StartupOutcome::Ready;
        case ListReadResult::Outcome::OldVersion:
            if (setUp) {
                ShowListOneStillUnusable(messages, model, kClosing);
                return StartupOutcome::Exit;
            }
            ShowOldListOneNotice(messages);
            if (!SetUpAtStart(model, messages, picker)) {
                return StartupOutcome::Exit;
            }
            setUp = true;
            continue;
        case ListReadResult::Outcome::Unreadable:
            // An empty window here would invite a Save that writes over the list the user has.
            ReportFileError(messages, read.error, "Packwise cannot start without offer list 1 and will now close.");
            return StartupOutcome::Exit;
        }
    }
}

void ResetValuesToListOne(Model& model) {
    model.CurrentPack = 1;
    model.SelectedFile = Model::AllOnes();
    model.CurrentList = 1;
}

bool RunResetup(Model& model, LocateMode mode, const std::string& programDirectory, Messages& messages,
                FilePicker& picker) {
    model.ProgramDir = WithSeparator(programDirectory);
    if (ClientSetup(model, mode, true, messages, picker) != SetupOutcome::Done) {
        return false;
    }
    // Read into a copy, so that the list in memory is still there to be saved when the new list 1 cannot be read.
    Model next = model;
    for (Pack& pack : next.List.Packs) {
        for (PackFile& slot : pack.Files) {
            slot = PackFile{};
        }
    }
    const ListReadResult read = ReadOfferList(next, 1);
    if (read.outcome == ListReadResult::Outcome::Unreadable) {
        ReportFileError(messages, read.error, kListKept);
        return false;
    }
    if (read.outcome == ListReadResult::Outcome::OldVersion) {
        ShowListOneStillUnusable(messages, model, kListKept);
        return false;
    }
    if (!read.problem.empty()) {
        ReportListProblem(messages, next, 1, read.problem);
    }
    model = std::move(next);
    return true;
}

void ReportListProblem(Messages& messages, const Model& model, int n, const std::string& problem) {
    messages.Show("Offer List #" + std::to_string(n) + " was loaded from " + ListFilePath(model, n) +
                      ", but not all of it could be read:" + "\r" + problem + "\r" +
                      "Check its packs before you save it.",
                  "Load", MessageIcon::Information, MessageButtons::Ok);
}

} // namespace pkw
