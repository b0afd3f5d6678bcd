#pragma once

#include "ui/dialogs/StaticTextWindow.h"

namespace pkw {

// "About Packwise" (Form3): the program's name and version.
class AboutWindow : public StaticTextWindow {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);
};

} // namespace pkw
