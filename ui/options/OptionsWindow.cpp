#include "ui/options/OptionsWindow.h"

#include "ui/options/OptionsDialog.h"
#include "ui/qt/ModalRunner.h"

namespace pkw {

void RunOptionsWindow(Model& model, QWidget* parent) {
    OptionsDialog dialog(model, parent);
    qt::RunModal(dialog);
}

} // namespace pkw
