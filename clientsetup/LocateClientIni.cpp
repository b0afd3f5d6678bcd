/*
 * Finds the client INI file and leaves its path in the model. Automatic mode tries mirc.ini in the
 * Windows folder and falls back to the file picker; manual mode goes straight to the picker.
 */
#include "clientsetup/ClientSetup.h"
#include "platform/Files.h"

namespace pkw {
namespace {

constexpr const char* kFindPrompt = "Find The mIRC INI File...";

// The picker protocol: PickedPath counts only when PickCancelled is still false afterwards.
bool AskUser(Model& model, Messages& messages, FilePicker& picker, const std::string& text) {
    messages.Show(text, "Notice", MessageIcon::Information, MessageButtons::Ok);
    // Cleared before each pick, so that a cancel left from an earlier one does not count against
    // this one.
    model.PickCancelled = false;
    picker.Pick(model);
    return !model.PickCancelled;
}

} // namespace

bool LocateClientIni(Model& model, LocateMode mode, Messages& messages, FilePicker& picker) {
    if (mode == LocateMode::Manual) {
        return AskUser(model, messages, picker, kFindPrompt);
    }
    model.WindowsDir = GetWinDir();
    const std::string candidate = model.WindowsDir + "mirc.ini";
    if (FileExists(candidate)) {
        model.PickedPath = ResolveCase(candidate);
        return true;
    }
    return AskUser(model, messages, picker,
                   std::string("Packwise was unable to find the mIRC INI File") + "\r" + kFindPrompt);
}

} // namespace pkw
