#include "ui/dialogs/FilePickerDialog.h"

#include "platform/Files.h"
#include "platform/qt/ModalRunner.h"
#include "ui/dialogs/PickFileDialog.h"

namespace pkw {

void FilePickerDialogPicker::Pick(Model& model) {
    // The picker opens where the last successful pick was made, at first in the program's own folder (which an
    // installed build keeps apart from its executable).
    const std::string firstStart = model.ProgramDir.empty() ? ProgramDirectory() : model.ProgramDir;
    const std::string start = model.PickerLastDir.empty() ? firstStart : model.PickerLastDir;
    PickFileDialog dialog(start, parent_);
    if (qt::RunModal(dialog) == QDialog::Accepted) {
        model.PickedPath = dialog.PickedPath();
        model.PickerLastDir = dialog.ListDirectory();
    } else {
        model.PickCancelled = true;
    }
}

} // namespace pkw
