/*
 * Turns the command-text findings into one question and the answer into a SaveChoice; without such
 * findings it agrees at once and shows nothing.
 */
#include "editor/CommandTextQuestion.h"

#include "editor/CheckBeforeSave.h"

namespace pkw {

SaveChoice CommandTextQuestion::Confirm(const SaveFindings& findings) {
    if (findings.commandText.empty()) {
        return {true, false};
    }
    // With only this kind filled in, the first group DescribeFindings returns is the command
    // text's.
    SaveFindings commandTextOnly;
    commandTextOnly.commandText = findings.commandText;
    const FindingGroup group = DescribeFindings(commandTextOnly).at(0);
    std::string text = group.heading;
    for (const FindingItem& item : group.items) {
        text += "\r" + item.text;
    }
    text += "\r" + group.note + " Save it as it is?";
    const MessageAnswer answer = messages_.Show(text, "Save", MessageIcon::Exclamation, MessageButtons::YesNo);
    return {answer == MessageAnswer::Yes, false};
}

} // namespace pkw
