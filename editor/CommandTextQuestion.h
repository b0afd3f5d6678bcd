#pragma once

#include "editor/Seams.h"

namespace pkw {

// The check before Save as message boxes, until its window takes over: text that mIRC would run or evaluate is
// asked about with one Yes/No question (Yes saves); every other finding is saved anyway, sizes as they are stored.
class CommandTextQuestion : public SaveCheck {
public:
    explicit CommandTextQuestion(Messages& messages)
        : messages_(messages) {}
    SaveChoice Confirm(const SaveFindings& findings) override;

private:
    Messages& messages_;
};

} // namespace pkw
