/*
 * Runs a modal file dialog and returns the picked path, or nothing on cancel; Pick starts in the
 * directory that the last accepted dialog left behind.
 */
#include "ui/dialogs/QtFilePicker.h"

#include "platform/ClientView.h"
#include "platform/WineDrives.h"
#include "ui/dialogs/PickFileWindow.h"
#include "ui/qt/ModalRunner.h"

namespace pkw {

std::optional<std::string> QtFilePicker::Pick() {
    return PickIn(lastDir_);
}

std::optional<std::string> QtFilePicker::PickIn(const std::string& folder) {
    PickFileWindow dialog(folder, parent_);
    if (!winePrefix_.empty()) {
        const CodePage codePage(codePage_);
        dialog.SetDosResolver(
            [this, codePage](const std::string& dosPath) { return NativePathOf(dosPath, winePrefix_, codePage); },
            codePage);
        dialog.ShowWineDrives(WineDrivesOf(winePrefix_));
    }
    if (qt::RunModal(dialog) != QDialog::Accepted) {
        return std::nullopt;
    }
    // Reached only after acceptance, so a cancelled pick, even one that PickIn opened elsewhere,
    // leaves the next starting directory alone.
    lastDir_ = dialog.ListDirectory();
    return dialog.PickedPath();
}

} // namespace pkw
