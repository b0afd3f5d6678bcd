#pragma once

#include "editor/Seams.h"

#include <QDialog>
#include <QRect>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

class QWidget;

// Readable failure output for the Qt values that widget tests compare.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);

namespace pkw::test {

struct ShownMessage {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultAnswer = MessageAnswer::Ok;
    bool operator==(const ShownMessage&) const = default;
};
void PrintTo(const ShownMessage& message, std::ostream* out);

// While alive, answers every message box (qt::QtMessages) and every dialog opened through qt::RunModal from two
// queues, and records what was shown. One script at a time.
//
// A dialog is shown, made modal and active before its action runs, so focus moves as it does for a person. A
// dialog still open after its action is closed as by its window's close command and counted in DialogsLeftOpen();
// a dialog that opens with no action queued is rejected unseen and fails the test. Actions or answers still
// queued when the script ends fail the test too.
class ModalScript {
public:
    using DialogAction = std::function<void(QDialog& dialog)>;

    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // The answer of the next message box. With none queued: the message's default answer, as Enter gives it.
    void Answer(MessageAnswer answer);
    // What the user does in the next dialog that opens (nested dialogs take the next actions in turn).
    void OnNextDialog(DialogAction action);
    // The same, but inside the dialog's own exec(), which decides what only the real modal loop decides: the default
    // button that Enter presses, where the focus starts, Escape.
    void OnNextDialogInItsLoop(DialogAction action);

    const std::vector<ShownMessage>& Messages() const { return messages_; }
    // Object names of the dialogs opened so far, in order ("Form2", "PkwOptions", ...).
    const std::vector<std::string>& DialogsOpened() const { return dialogsOpened_; }
    int DialogsLeftOpen() const { return dialogsLeftOpen_; }

private:
    MessageAnswer OnMessage(const std::string& text, const std::string& title, MessageIcon icon, MessageButtons buttons,
                            MessageAnswer defaultAnswer);
    void OnDialog(QDialog& dialog);

    struct Queued {
        DialogAction action;
        bool inItsLoop = false;
    };
    void Run(QDialog& dialog, const DialogAction& action);

    std::deque<MessageAnswer> answers_;
    std::deque<Queued> actions_;
    std::vector<ShownMessage> messages_;
    std::vector<std::string> dialogsOpened_;
    int dialogsLeftOpen_ = 0;
};

// The child of `root` with this object name and type. A missing child ends the test run with a message naming it.
template <typename T> T& Child(QWidget& root, const char* name);

// Shows `window`, activates it and waits until it is the active window (works on the offscreen platform).
void ShowActive(QWidget& window);
// Gives `widget` the keyboard focus, as a click into it would.
void GiveFocus(QWidget& widget);
// A real mouse click at the centre of the child named `name`: focus moves first, as it does for a person.
void ClickChild(QWidget& root, const char* name);
// Focuses the child named `name`, replaces its text by typing `text` key by key.
void TypeInto(QWidget& root, const char* name, const QString& text);
// Types `text` into `widget` as a keyboard layout that has its characters would: each key event carries its
// character as text. QTest's own key clicks know only ASCII.
void TypeCharacters(QWidget& widget, const QString& text);
// One key press (and release) in the widget that has the focus in `window`.
void PressKey(QWidget& window, Qt::Key key);

// Implementation detail of Child: aborts with a readable message.
[[noreturn]] void MissingChild(QWidget& root, const char* typeName, const char* name);

template <typename T> T& Child(QWidget& root, const char* name) {
    T* child = root.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
        MissingChild(root, T::staticMetaObject.className(), name);
    }
    return *child;
}

} // namespace pkw::test
