/*
 * Each function builds its window on the stack and runs it modally, so the window lives only until
 * the call returns.
 */
#include "ui/dialogs/InfoWindows.h"

#include "ui/dialogs/AboutWindow.h"
#include "ui/dialogs/CommandsWindow.h"
#include "ui/dialogs/VariablesWindow.h"
#include "ui/qt/ModalRunner.h"

namespace pkw {

void ShowAboutWindow(QWidget* parent) {
    AboutWindow window(parent);
    qt::RunModal(window);
}

void ShowCommandsWindow(QWidget* parent) {
    CommandsWindow window(parent);
    qt::RunModal(window);
}

void ShowVariablesWindow(QWidget* parent) {
    VariablesWindow window(parent);
    qt::RunModal(window);
}

} // namespace pkw
