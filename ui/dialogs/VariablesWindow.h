#pragma once

#include "ui/dialogs/StaticTextWindow.h"

namespace pkw {

// "Help with Configuring" (Form4): the %X% variables of the message templates.
class VariablesWindow : public StaticTextWindow {
    Q_OBJECT

public:
    explicit VariablesWindow(QWidget* parent = nullptr);
};

} // namespace pkw
