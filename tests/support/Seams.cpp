/*
 * Answers message boxes, the file picker and the save check without a window. Each scripted class
 * records the call first, then takes the front of its answer queue, or a fixed fallback when the
 * queue is empty. QuietMessages keeps no queue and only counts.
 */
#include "tests/support/Seams.h"

namespace pkw::test {

MessageAnswer RecordingMessages::Show(const std::string& text, const std::string& title, MessageIcon icon,
                                      MessageButtons buttons, MessageAnswer defaultAnswer) {
    shown.push_back({text, title, icon, buttons, defaultAnswer});
    // Runs after the message is recorded and before the queue is read, so the callback can inspect
    // `shown` and still queue the answer to this very message.
    if (whileShown) {
        whileShown();
    }
    if (answers.empty()) {
        return defaultAnswer;
    }
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

MessageAnswer QuietMessages::Show(const std::string& text, const std::string& title, MessageIcon /*icon*/,
                                  MessageButtons /*buttons*/, MessageAnswer defaultAnswer) {
    ++shown;
    errors += title == "Error" ? 1 : 0;
    lastText = text;
    return defaultAnswer;
}

std::optional<std::string> ScriptedPicker::Pick() {
    return PickIn("");
}

std::optional<std::string> ScriptedPicker::PickIn(const std::string& folder) {
    openedIn.push_back(folder);
    ++opened;
    if (answers.empty()) {
        return std::nullopt;
    }
    std::string answer = answers.front();
    answers.pop_front();
    // A queued Cancel is used up like a path, so the next opening gets the entry after it.
    if (answer == Cancel()) {
        return std::nullopt;
    }
    return answer;
}

SaveChoice ScriptedSaveCheck::Confirm(const SaveFindings& findings) {
    shown.push_back(findings);
    if (answers.empty()) {
        return kSaveAnyway;
    }
    const SaveChoice answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace pkw::test
