#include "ui/options/OptionsWindow.h"

#include "ui/options/OptionsDialog.h"
#include "ui/qt/ModalRunner.h"

namespace pkw {

void RunOptionsWindow(Model& model, const CodePage& codePage, QWidget* parent) {
    OptionsDialog dialog(model, codePage, parent);
    qt::RunModal(dialog);
}

} // namespace pkw
