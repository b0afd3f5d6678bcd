#pragma once

#include <QString>

class QEvent;
class QLabel;
class QPushButton;
class QWidget;

namespace pkw::qt {

// A push button named `name` that Enter presses only while it has the focus, in a dialog as in the main window: a
// dialog otherwise makes its first button the default, and Enter in a text box would press it. Placed in twips
// when a place is given.
QPushButton* MakeButton(QWidget& parent, const QString& name, const QString& caption);
QPushButton* MakeButton(QWidget& parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height);

// A label named `name`, placed in twips when a place is given.
QLabel* MakeLabel(QWidget& parent, const QString& name, const QString& text);
QLabel* MakeLabel(QWidget& parent, const QString& name, const QString& text, int left, int top, int width, int height);

// Whether `event` is a press of Return or of the keypad's Enter.
bool IsEnter(const QEvent& event);

} // namespace pkw::qt
