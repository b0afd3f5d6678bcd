/*
 * Keeps the window's title, geometry and two lines of text in constant tables and hands them to
 * the StaticTextWindow constructor, adding no behaviour.
 */
#include "ui/dialogs/AboutWindow.h"

#include "PackwiseVersion.h"

namespace pkw {

namespace {

constexpr StaticWindowSpec kWindow{"Form3", "About Packwise", 930, 1485, 3975, 1755, 1440, 1320, 1095, 375};

constexpr LabelSpec kLabels[] = {
    {"Label1", "Packwise for Windows by Kestrune", 120, 120, 3735, 255, true},
    {"Label2", kProgramVersion, 1560, 480, 855, 255, true, 9.75},
};

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : StaticTextWindow(kWindow, kLabels, parent) {}

} // namespace pkw
