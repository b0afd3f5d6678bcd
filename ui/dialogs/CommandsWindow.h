#pragma once

#include "ui/dialogs/StaticTextWindow.h"

namespace pkw {

// "Info" (Form5): the aliases that set-up adds to the IRC client.
class CommandsWindow : public StaticTextWindow {
    Q_OBJECT

public:
    explicit CommandsWindow(QWidget* parent = nullptr);
};

} // namespace pkw
