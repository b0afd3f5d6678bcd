#pragma once

#include "editor/Seams.h"

#include <functional>

class QWidget;

namespace pkw::qt {

// Shows the core's messages as modal QMessageBoxes over `parent`, with the given title, icon and buttons; a CR in
// the text breaks the line.
//
// Tests script the answers: while a message hook is set (below), Show hands the message to it and returns its
// answer instead of opening a window (tests/ui/support/ModalScript records and answers from a queue).
class QtMessages : public Messages {
public:
    explicit QtMessages(QWidget* parent = nullptr)
        : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    using Messages::Show;
    MessageAnswer Show(const std::string& text, const std::string& title, MessageIcon icon, MessageButtons buttons,
                       MessageAnswer defaultAnswer) override;
    void Beep() override;

private:
    QWidget* parent_;
};

// The test hook behind every QtMessages: when set, messages go to it instead of a real box.
// Returns the answer. Set back to nullptr to show real boxes again.
using MessageHook = std::function<MessageAnswer(const std::string& text, const std::string& title, MessageIcon icon,
                                                MessageButtons buttons, MessageAnswer defaultAnswer)>;
void SetMessageHook(MessageHook hook);

} // namespace pkw::qt
