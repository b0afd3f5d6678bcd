#pragma once

#include "model/Model.h"
#include "model/TextFlags.h"

namespace pkw {

// The rules of "Packwise Options" for the XDCC LIST switch and the line mode of its reply. The switch is stored the
// moment it changes; the line mode only when the window closes, in whatever way it closes.

// What the line-mode buttons show: which one is chosen, and whether they can be used at all, which is only while the
// list answers XDCC LIST.
struct LineModeButtons {
    LineMode chosen = LineMode::OneLine;
    bool enabled = false;
    bool operator==(const LineModeButtons&) const = default;
};

// The window opens on the list's settings. A list that does not answer XDCC LIST goes back to one line at once,
// before OK. A stored mode that is none of the known ones shows as one line.
LineModeButtons OpenLineModes(ListSettings& settings);

// The settings shown again while the window is open: a choice not yet confirmed by OK stays, as long as the list
// answers XDCC LIST.
LineModeButtons ReopenLineModes(ListSettings& settings, LineMode pending);

// A click on the XDCC LIST switch: stored at once, and every change returns the reply to one line.
LineModeButtons SwitchXdccList(ListSettings& settings, bool answers);

// The window closes: the chosen mode is stored. A list that does not answer XDCC LIST keeps one line.
void CloseLineModes(ListSettings& settings, LineMode chosen);

} // namespace pkw
