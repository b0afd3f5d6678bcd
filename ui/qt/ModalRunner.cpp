#include "ui/qt/ModalRunner.h"

#include <utility>

namespace pkw::qt {

namespace {

ModalHook& Hook() {
    static ModalHook hook;
    return hook;
}

} // namespace

int RunModal(QDialog& dialog) {
    if (Hook()) {
        // A copy: the hook may open further dialogs, or replace itself, while it runs.
        const ModalHook hook = Hook();
        hook(dialog);
        return dialog.result();
    }
    return dialog.exec();
}

void SetModalHook(ModalHook hook) {
    Hook() = std::move(hook);
}

} // namespace pkw::qt
