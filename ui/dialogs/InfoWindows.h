#pragma once

class QWidget;

namespace pkw {

// "About Packwise" (Form3), modal, closed by OK.
void ShowAboutWindow(QWidget* parent);
// "Info" (Form5): the client commands, shown when the main window unloads; the program ends when it closes.
void ShowCommandsWindow(QWidget* parent);
// "Help with Configuring" (Form4): the template variables, opened by the options window's Help.
void ShowVariablesWindow(QWidget* parent);

} // namespace pkw
