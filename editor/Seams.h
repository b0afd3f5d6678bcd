#pragma once

#include <optional>
#include <string>

// What the program's operations ask of the windows: to show a message, to let the user pick a file, and to show
// what the check before Save found. The operations decide every text; the windows only show it and hand back what
// the user chose, and tests answer in their place.
namespace pkw {

enum class MessageIcon { None, Information, Exclamation };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// The button of a message that Enter presses unless the message names another: OK, or Yes for a question.
constexpr MessageAnswer FirstAnswer(MessageButtons buttons) {
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
}

// Shows a message modally and returns the button pressed. Texts are bytes in the locale's encoding; a two-line
// message separates its lines with one CR.
class Messages {
public:
    virtual ~Messages() = default;
    // `defaultAnswer` is the button that Enter presses. A question whose Yes destroys something defaults to No, so
    // that a hurried Enter keeps what is there.
    virtual MessageAnswer Show(const std::string& text, const std::string& title, MessageIcon icon,
                               MessageButtons buttons, MessageAnswer defaultAnswer) = 0;
    MessageAnswer Show(const std::string& text, const std::string& title, MessageIcon icon, MessageButtons buttons) {
        return Show(text, title, icon, buttons, FirstAnswer(buttons));
    }
    // A short signal of the platform, given when a save completes.
    virtual void Beep() {}
};

// Lets the user choose an existing file; nothing when the user cancels. Where it opens is the picker's own
// business: where the last pick was confirmed, at first in the program's folder.
class FilePicker {
public:
    virtual ~FilePicker() = default;
    virtual std::optional<std::string> Pick() = 0;
    // The same, opening this once in `folder`: set-up asks for the client INI file in the Windows directory.
    virtual std::optional<std::string> PickIn([[maybe_unused]] const std::string& folder) { return Pick(); }
};

// A picker that remembers whether its last pick was cancelled: closing the main window right after a cancelled
// pick ends the program without the commands window, and Exit forgets the cancel.
class RememberingPicker : public FilePicker {
public:
    explicit RememberingPicker(FilePicker& picker)
        : picker_(picker) {}
    std::optional<std::string> Pick() override { return Remember(picker_.Pick()); }
    std::optional<std::string> PickIn(const std::string& folder) override { return Remember(picker_.PickIn(folder)); }
    bool LastPickCancelled() const { return lastCancelled_; }
    void ForgetCancel() { lastCancelled_ = false; }

private:
    std::optional<std::string> Remember(std::optional<std::string> picked) {
        lastCancelled_ = !picked.has_value();
        return picked;
    }

    FilePicker& picker_;
    bool lastCancelled_ = false;
};

struct SaveFindings; // editor/CheckBeforeSave.h

// What the user chose after the check before Save.
struct SaveChoice {
    bool save = false;              // Save anyway; false: Cancel, and nothing is written
    bool takeCurrentSizes = false;  // the files' current sizes replace those stored when they were picked
    const char* lineMode = nullptr; // a PackLinesMode the list takes before it is saved; nothing: its own
};

// Shows everything the check before Save found in one window, with "Save anyway" and "Cancel", and hands back the
// choice. Save asks only when something was found.
class SaveCheck {
public:
    virtual ~SaveCheck() = default;
    virtual SaveChoice Confirm(const SaveFindings& findings) = 0;
};

} // namespace pkw
