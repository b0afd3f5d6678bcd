#pragma once

#include <QDialog>
#include <span>

namespace pkw {

// One line (or a wrapped paragraph) of fixed text, placed in twips within its window.
struct LabelSpec {
    const char* name;
    const char* text;
    int left, top, width, height;
    bool centred = false;
    double pointSize = 0; // 0: the window's font
};

// The window itself: object name, caption, position and size on the screen (twips), and where its OK button sits.
struct StaticWindowSpec {
    const char* name;
    const char* caption;
    int left, top, width, height;
    int okLeft, okTop, okWidth, okHeight;
};

// A fixed-size window that only shows text and closes with its OK button (Command3D1).
class StaticTextWindow : public QDialog {
    Q_OBJECT

protected:
    StaticTextWindow(const StaticWindowSpec& window, std::span<const LabelSpec> labels, QWidget* parent);
};

} // namespace pkw
