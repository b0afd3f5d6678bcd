#include "editor/RunClientSetup.h"

#include "clientini/IniPath.h"
#include "clientsetup/CopyBeforeSetup.h"
#include "clientsetup/RunningClient.h"
#include "clientsetup/SetUpClient.h"
#include "editor/ClientIniPlaces.h"
#include "editor/Reports.h"
#include "platform/Files.h"

namespace pkw {
namespace {

constexpr const char* kFindPrompt = "Find The mIRC INI File...";

// The picker opens in the Windows directory, where the client keeps its INI file unless it keeps it in its own folder.
std::optional<std::string> AskUser(Messages& messages, FilePicker& picker, const std::string& text,
                                   const Environment& env) {
    messages.Show(text, "Notice", MessageIcon::Information, MessageButtons::Ok);
    return picker.PickIn(env.WindowsDir);
}

std::string NotFoundText(const Environment& env) {
    std::string text =
        std::string("Packwise was unable to find the mIRC INI File") + "\r" + "It looked for mirc.ini in:";
    for (const std::string& folder : ClientIniFolders(env)) {
        text += "\r" + folder;
    }
    return text + "\r" + kFindPrompt;
}

std::string Consequence(SetupResult::Outcome outcome) {
    switch (outcome) {
    case SetupResult::Outcome::NothingChanged:
        return "mIRC has not been set up; its INI file and the offer lists are unchanged.";
    case SetupResult::Outcome::ListOneNotWritten:
        return "mIRC has been set up (restart it for the changes to work), but the new offer list 1 could not be "
               "written; the offer lists are unchanged.";
    case SetupResult::Outcome::ListsNotDeleted:
        return "mIRC has been set up (restart it for the changes to work), but not every old offer list could be "
               "deleted.";
    case SetupResult::Outcome::Done:
    case SetupResult::Outcome::Unnameable:
        break;
    }
    return {};
}

void ReportUnnameable(Messages& messages, const SetupResult& result) {
    messages.Show("Packwise cannot set mIRC up to run from " + result.unnamed + "\r" + "Its path " + result.whyNot +
                      ", so mIRC could not name it in its aliases. Nothing has been changed." + "\r" +
                      "Put Packwise into a folder whose path holds only letters, digits, dots, dashes, underscores "
                      "and slashes (or set PACKWISE_HOME to such a folder) and start it again.",
                  "Notice", MessageIcon::Exclamation, MessageButtons::Ok);
}

// mIRC writes its INI file while it runs and when it closes, which would undo the set-up: the user is asked to
// close it first, and asked again while it still runs. False when the user would rather not set it up now.
bool ClientClosed(const Environment& env, Messages& messages) {
    while (RunningClient(env.ProcDir)) {
        const MessageAnswer answer =
            messages.Show(std::string("mIRC is running. Close mIRC before it is set up: it writes its INI file while "
                                      "it runs and when it closes, and would undo the set-up.") +
                              "\r" + "Click Yes once mIRC is closed, or No to leave mIRC as it is.",
                          "Notice", MessageIcon::Exclamation, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::string> LocateClientIni(LocateMode mode, const Environment& env, Messages& messages,
                                           FilePicker& picker) {
    if (mode == LocateMode::Manual) {
        return AskUser(messages, picker, kFindPrompt, env);
    }
    if (std::optional<std::string> found = FindClientIni(env)) {
        return found;
    }
    return AskUser(messages, picker, NotFoundText(env), env);
}

SetupOutcome RunClientSetup(LocateMode mode, bool resetLists, const Environment& env, Messages& messages,
                            FilePicker& picker, const std::string& afterFailure) {
    const std::optional<std::string> iniPath = LocateClientIni(mode, env, messages, picker);
    if (!iniPath || !ClientClosed(env, messages)) {
        // At the start the program ends here: the user must not take that for a crash.
        if (!afterFailure.empty()) {
            messages.Show("mIRC has not been set up; nothing has been changed.\r" + afterFailure, "Notice",
                          MessageIcon::Information, MessageButtons::Ok);
        }
        return SetupOutcome::Cancelled;
    }
    const SetupResult result = SetUpClient(*iniPath, resetLists, env);
    if (result.outcome == SetupResult::Outcome::Unnameable) {
        ReportUnnameable(messages, result);
        return SetupOutcome::Failed;
    }
    if (result.outcome != SetupResult::Outcome::Done) {
        ReportFileError(messages, result.error,
                        Consequence(result.outcome) + (afterFailure.empty() ? "" : "\r" + afterFailure));
        return result.outcome == SetupResult::Outcome::ListsNotDeleted ? SetupOutcome::DoneListsLeft
                                                                       : SetupOutcome::Failed;
    }
    // A DOS path names the file through the drive mapping, which the set-up has just gone through.
    std::string native;
    (void)NativeIniPath(*iniPath, env, native);
    messages.Show(std::string("mIRC is now set up") + "\r" + "Packwise has changed " + ResolveCase(native) +
                      ". The file as it was before Packwise first changed it is kept as " +
                      CopyBeforeSetupPath(native) + "\r" +
                      "You will have to exit mIRC and restart it for these changes to work",
                  "Notice", MessageIcon::None, MessageButtons::Ok);
    return SetupOutcome::Done;
}

} // namespace pkw
