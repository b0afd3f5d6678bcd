#pragma once

#include <QDialog>
#include <functional>

namespace pkw::qt {

// Every window of the program opens its dialogs through RunModal, so that a test can answer them: with a hook
// set, RunModal hands the dialog to the hook (which may press its buttons) instead of entering exec(), and
// returns the dialog's result. Real runs just exec() the dialog.
int RunModal(QDialog& dialog);

using ModalHook = std::function<void(QDialog& dialog)>;
void SetModalHook(ModalHook hook);

} // namespace pkw::qt
