#pragma once

#include <QTextEdit>

namespace pkw {

// A read-only text box for what a window reports: one Tab stop, scrolled with the arrow and page keys (the keyboard
// moves a cursor through the text), and white like every text box of the program. Enter and Escape reach the window.
QTextEdit* MakeReadOnlyView(QWidget& parent, const char* name, const char* accessibleName);

} // namespace pkw
