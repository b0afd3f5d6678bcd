#pragma once

#include "editor/Seams.h"

#include <string>

namespace pkw::bench {

// Answers every message box at once with OK (or Yes), as a user who has seen them all before would.
class QuietMessages : public Messages {
public:
    MessageAnswer Show(const std::string&, const std::string&, MessageIcon, MessageButtons buttons) override {
        ++shown;
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    int shown = 0;
};

// Picks the same file every time.
class FixedPicker : public FilePicker {
public:
    explicit FixedPicker(std::string path)
        : path_(std::move(path)) {}
    std::optional<std::string> Pick() override { return path_; }

private:
    std::string path_;
};

} // namespace pkw::bench
