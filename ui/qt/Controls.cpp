/*
 * Makes push buttons and labels for the windows and gives the buttons their Enter key. Each button
 * from MakeButton carries its own event filter, which uses IsEnter to pick out the key and then
 * clicks the button. The overloads with coordinates build on the plain ones and add PlaceInTwips.
 */
#include "ui/qt/Controls.h"

#include "ui/qt/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace pkw::qt {

namespace {

// Outside a dialog a push button takes only Space; a desktop user presses the focused button with Enter as well.
class EnterPressesFocusedButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!IsEnter(*event)) {
            return false;
        }
        // The cast holds because MakeButton installs this filter on push buttons only.
        auto* button = static_cast<QPushButton*>(watched);
        // Returning true also stops the key here, so a repeat or a press on a disabled button does
        // not travel on to the parent.
        if (static_cast<QKeyEvent*>(event)->isAutoRepeat() || !button->isEnabled()) {
            return true; // a held key presses once
        }
        button->click();
        return true;
    }
};

} // namespace

QPushButton* MakeButton(QWidget& parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, &parent);
    button->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter elsewhere in the
    // dialog could then press one.
    button->setAutoDefault(false);
    // Parented to the button, the filter is deleted with it.
    button->installEventFilter(new EnterPressesFocusedButton(button));
    return button;
}

QPushButton* MakeButton(QWidget& parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height) {
    QPushButton* button = MakeButton(parent, name, caption);
    PlaceInTwips(*button, left, top, width, height);
    return button;
}

QLabel* MakeLabel(QWidget& parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, &parent);
    label->setObjectName(name);
    return label;
}

QLabel* MakeLabel(QWidget& parent, const QString& name, const QString& text, int left, int top, int width, int height) {
    QLabel* label = MakeLabel(parent, name, text);
    PlaceInTwips(*label, left, top, width, height);
    return label;
}

bool IsEnter(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace pkw::qt
