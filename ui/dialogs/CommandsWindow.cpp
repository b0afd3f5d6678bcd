/*
 * Keeps the window's title, geometry and help lines in constant tables and hands them to the
 * StaticTextWindow constructor. The lines are plain text tied to no alias definition, so a changed
 * command has to be changed here by hand.
 */
#include "ui/dialogs/CommandsWindow.h"

namespace pkw {

namespace {

constexpr StaticWindowSpec kWindow{"Form5", "Info", 1095, 1485, 5295, 2820, 1860, 2400, 1575, 375};

constexpr LabelSpec kLabels[] = {
    {"Label1", "Commands While In mIRC:", 120, 120, 2655, 255},
    {"Label2", "/pkwon  -  Turns on Offering, do this if something isn't working right", 480, 480, 4815, 495},
    {"Label3", "/pkwoff  -  Turns off Offering", 480, 960, 3375, 255},
    {"Label4", "/pkw  -  Turns offering on and Displays the offer list to a window", 480, 1260, 4335, 435},
    {"Label5", "/pkfiles  -  Displays a summary of what is being offered", 480, 1740, 4695, 255},
    {"Label6", "/rpk - Runs Packwise for Windows ", 480, 2040, 4755, 195},
};

} // namespace

CommandsWindow::CommandsWindow(QWidget* parent)
    : StaticTextWindow(kWindow, kLabels, parent) {}

} // namespace pkw
