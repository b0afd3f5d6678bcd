/*
 * Makes another numbered list the current one by one of three paths: a missing file is created, a
 * readable one goes through LoadList, and one in an older format is set aside and then replaced.
 * The file is dealt with before the model, so a path that fails reports the error and returns
 * false with the list in memory intact. The closing message comes last, once the window shows the
 * new list.
 */
#include "editor/ListSwitching.h"

#include "editor/ListLoading.h"
#include "editor/Reports.h"
#include "model/ListFile.h"
#include "platform/Files.h"
#include "platform/KeepAside.h"

#include <string>

namespace pkw {
namespace {

void ShowLoadMessage(Messages& messages, const std::string& text) {
    messages.Show(text, "Load", MessageIcon::None, MessageButtons::Ok);
}

// `failed` says what has become of the files when the new one cannot be written.
bool CreateList(Model& model, int n, const Environment& env, Messages& messages,
                const std::function<void()>& refreshView, const std::string& failed) {
    const std::string number = std::to_string(n);
    // A status that holds a value is an error. Writing comes first because everything below
    // changes the model.
    if (const FileStatus status = WriteNewOfferList(ListFilePath(env.ProgramDir, n), model.List.Settings)) {
        ReportFileError(messages, *status, failed);
        return false;
    }
    model.CurrentList = n;
    // Only the packs are emptied; the settings stay, being the ones just written to the new file.
    ClearPacks(model.List);
    // Taken after the packs are cleared, so that the stored copy matches the new file and not the
    // previous list's packs.
    model.StoredList = model.List;
    model.FileReadInPart = false;
    refreshView();
    ShowLoadMessage(messages, "Offer List #" + number + " Created and Loaded...");
    return true;
}

} // namespace

bool SwitchToList(Model& model, int n, const Environment& env, Messages& messages,
                  const std::function<void()>& refreshView) {
    const std::string number = std::to_string(n);
    const std::string path = ListFilePath(env.ProgramDir, n);
    const std::string inMemory = "the offer list in memory is unchanged.";
    if (!FileExists(path)) {
        return CreateList(model, n, env, messages, refreshView,
                          "Offer List #" + number + " was not created; " + inMemory);
    }
    const ListLoad load = LoadList(model, n, env, messages, refreshView);
    switch (load.outcome) {
    case ListReadResult::Outcome::Unreadable:
        ReportFileError(messages, load.error,
                        "Offer List #" + number + " was not loaded; the offer list in memory is unchanged.");
        return false;
    case ListReadResult::Outcome::OldVersion: {
        // Whatever the file holds is the user's: it is kept under a name of its own before the new list replaces it.
        const KeptAside kept = KeepAside(path);
        // Without a kept copy the old file must not be overwritten, so this return has to come
        // before CreateList.
        if (kept.error) {
            ReportFileError(messages, *kept.error,
                            "Offer List #" + number + " was not replaced, since its old file could not be kept; " +
                                "the file and the offer list in memory are unchanged.");
            return false;
        }
        messages.Show("Packwise has detected an old version of the PKW" + number + ".INI file" + "\r" +
                          "Packwise will now create a new one" + "\r" + "The old file is kept as " + kept.path,
                      "Packwise 2.00 for Windows", MessageIcon::None, MessageButtons::Ok);
        // Creating can still fail after the notice, when the old file already has its second copy;
        // the failure text therefore names that copy too.
        return CreateList(model, n, env, messages, refreshView,
                          "Offer List #" + number + " was not replaced; its old file is unchanged and kept as " +
                              kept.path + " as well; " + inMemory);
    }
    case ListReadResult::Outcome::Loaded:
        // LoadList has already filled the model, redrawn the window and shown its reports; only
        // the closing message is left.
        break;
    }
    ShowLoadMessage(messages, "Offer List #" + number + " Loaded...");
    return true;
}

} // namespace pkw
