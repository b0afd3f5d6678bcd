/*
 * Builds a text view that can be read, selected and copied from but not edited.
 */
#include "ui/dialogs/ReadOnlyView.h"

namespace pkw {

QTextEdit* MakeReadOnlyView(QWidget& parent, const char* name, const char* accessibleName) {
    auto* view = new QTextEdit(&parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setAccessibleName(QString::fromLatin1(accessibleName));
    view->setReadOnly(true);
    // Must follow setReadOnly, which sets these flags itself and would drop selection by keyboard.
    view->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    view->setTabChangesFocus(true);
    view->setUndoRedoEnabled(false);
    view->setFocusPolicy(Qt::StrongFocus);
    return view;
}

} // namespace pkw
