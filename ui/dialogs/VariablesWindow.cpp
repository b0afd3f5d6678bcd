#include "ui/dialogs/VariablesWindow.h"

namespace pkw {

namespace {

constexpr StaticWindowSpec kWindow{"Form4", "Help with Configuring", 675, 1530, 5565, 3420, 1980, 3000, 1455, 375};

// Label1 is wider than the window on purpose: what does not fit is cut at the window's edge.
constexpr LabelSpec kLabels[] = {
    {"Label1", "These are all the variables available and what they stand for:", 60, 60, 6315, 255},
    {"Label2", "NOTE: Some variables will not work in certain blanks!", 60, 240, 5295, 255},
    {"Label12", "NOTE: Make sure the letters in between the %'s are uppercase!", 60, 420, 5475, 255},
    {"Label3", "%N% - Your current Nickname", 60, 780, 5415, 195},
    {"Label4", "%T% - The total ammount of packs offered", 60, 1020, 5415, 195},
    {"Label5", "%A% - Total ammount of bytes in all packs (in kb)", 60, 1260, 5415, 195},
    {"Label6", "%B% - Total ammount of bytes in all packs (in bytes)", 60, 1500, 5415, 195},
    {"Label7", "%P% - The pack number", 60, 1740, 5415, 195},
    {"Label8", "%D% - The description", 60, 1980, 5415, 195},
    {"Label9", "%F% - The number of files in a pack", 60, 2220, 5415, 195},
    {"Label10", "%K% - Total ammount of bytes of all files in a pack (in kb)", 60, 2460, 5415, 195},
    {"Label11", "%G% - Total ammount of bytes of all files in a pack (in bytes)", 60, 2700, 5415, 195},
};

} // namespace

VariablesWindow::VariablesWindow(QWidget* parent)
    : StaticTextWindow(kWindow, kLabels, parent) {}

} // namespace pkw
