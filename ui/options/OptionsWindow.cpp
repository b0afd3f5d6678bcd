#include "ui/options/OptionsWindow.h"

#include "platform/qt/ModalRunner.h"
#include "ui/options/OptionsDialog.h"

namespace pkw {

void RunOptionsWindow(Model& model, QWidget* parent) {
    OptionsDialog dialog(model, parent);
    qt::RunModal(dialog);
}

} // namespace pkw
