#pragma once

#include "editor/CheckBeforeSave.h"
#include "editor/Seams.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Stand-ins for the windows behind the seams: message boxes, the file picker and the check before Save, answered
// from a script.
namespace pkw::test {

// Records every message the code shows and answers from a script (the next queued answer; with none queued the
// message's default answer, as Enter gives it).
class RecordingMessages : public Messages {
public:
    struct Shown {
        std::string text;
        std::string title;
        MessageIcon icon;
        MessageButtons buttons;
        MessageAnswer defaultAnswer;
    };

    using Messages::Show;
    MessageAnswer Show(const std::string& text, const std::string& title, MessageIcon icon, MessageButtons buttons,
                       MessageAnswer defaultAnswer) override;
    void Beep() override { ++beeps; }

    std::deque<MessageAnswer> answers;
    std::vector<Shown> shown;
    int beeps = 0;
    std::function<void()> whileShown; // looks at the program while a message is open
};

// Answers every message at once with its default button, as a user who has seen them all before would, keeping
// only the last text: for loops that show thousands.
class QuietMessages : public Messages {
public:
    using Messages::Show;
    MessageAnswer Show(const std::string& text, const std::string& title, MessageIcon icon, MessageButtons buttons,
                       MessageAnswer defaultAnswer) override;
    int shown = 0;
    int errors = 0;
    std::string lastText;
};

// Answers the picker from a script: each entry is a path to confirm, or Cancel. An empty queue cancels.
class ScriptedPicker : public FilePicker {
public:
    static std::string Cancel() {
        return std::string("\x01"
                           "cancel");
    }
    std::optional<std::string> Pick() override;
    std::optional<std::string> PickIn(const std::string& folder) override;

    std::deque<std::string> answers;
    int opened = 0;
    std::vector<std::string> openedIn; // the folder of each opening; "" where the picker chose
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

// Records what each check before Save showed and answers from a script; with none queued it saves anyway, sizes as
// they are stored.
class ScriptedSaveCheck : public SaveCheck {
public:
    static constexpr SaveChoice kSaveAnyway{true, false, nullptr};
    static constexpr SaveChoice kCancel{false, false, nullptr};
    static constexpr SaveChoice kSaveWithCurrentSizes{true, true, nullptr};

    SaveChoice Confirm(const SaveFindings& findings) override;

    std::deque<SaveChoice> answers;
    std::vector<SaveFindings> shown;
};

} // namespace pkw::test
