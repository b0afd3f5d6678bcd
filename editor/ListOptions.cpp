/*
 * Keeps the stored line mode at one line whenever the list does not answer XDCC LIST, and works
 * out what the buttons show from the settings.
 */
#include "editor/ListOptions.h"

namespace pkw {

LineModeButtons OpenLineModes(ListSettings& settings) {
    const bool answers = AnswersXdccList(settings);
    if (!answers) {
        SetLineMode(settings, LineMode::OneLine);
    }
    return {LineModeOf(settings), answers};
}

LineModeButtons ReopenLineModes(ListSettings& settings, LineMode pending) {
    LineModeButtons buttons = OpenLineModes(settings);
    if (buttons.enabled) {
        // Only shown here, not stored; CloseLineModes stores the mode it is given.
        buttons.chosen = pending;
    }
    return buttons;
}

LineModeButtons SwitchXdccList(ListSettings& settings, bool answers) {
    SetAnswersXdccList(settings, answers);
    SetLineMode(settings, LineMode::OneLine);
    return {LineMode::OneLine, answers};
}

void CloseLineModes(ListSettings& settings, LineMode chosen) {
    SetLineMode(settings, AnswersXdccList(settings) ? chosen : LineMode::OneLine);
}

} // namespace pkw
