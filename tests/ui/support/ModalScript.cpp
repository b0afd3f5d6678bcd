/*
 * Plays the user in widget tests. The constructor sets hooks that lead message boxes to OnMessage
 * and dialogs to OnDialog; these record what was shown and take the next answer or action from the
 * queues. The destructor removes the hooks and reports what is left over. The free functions act
 * on real widgets through focus, mouse and key events, and the PrintTo overloads make failed
 * comparisons readable.
 */
#include "tests/ui/support/ModalScript.h"

#include "ui/qt/ModalRunner.h"
#include "ui/qt/QtMessages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

// Stands in the global namespace because GoogleTest looks for PrintTo in the namespace of the
// argument's type, which for Qt's types is the global one.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << "{";
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *out << (i == 0 ? "" : ", ");
        PrintTo(texts[i], out);
    }
    *out << "}";
}

void PrintTo(const QRect& rect, std::ostream* out) {
    *out << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ")";
}

namespace pkw::test {

namespace {

const char* ButtonsName(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
        return "YesNo";
    case MessageButtons::YesNoCancel:
        return "YesNoCancel";
    // Ok leaves the switch for the return below. With no default label, the compiler can still
    // warn of an enumerator that has no case.
    case MessageButtons::Ok:
        break;
    }
    return "Ok";
}

const char* AnswerName(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Yes:
        return "Yes";
    case MessageAnswer::No:
        return "No";
    case MessageAnswer::Cancel:
        return "Cancel";
    case MessageAnswer::Ok:
        break;
    }
    return "Ok";
}

const char* IconName(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return "Information";
    case MessageIcon::Exclamation:
        return "Exclamation";
    case MessageIcon::None:
        break;
    }
    return "None";
}

} // namespace

void PrintTo(const ShownMessage& message, std::ostream* out) {
    *out << "{text \"" << message.text << "\", title \"" << message.title << "\", icon " << IconName(message.icon)
         << ", buttons " << ButtonsName(message.buttons) << ", default " << AnswerName(message.defaultAnswer) << "}";
}

ModalScript::ModalScript() {
    // Both hooks hold `this`, so the destructor has to clear them before the queues they use are
    // gone.
    qt::SetMessageHook(
        [this](const std::string& text, const std::string& title, MessageIcon icon, MessageButtons buttons,
               MessageAnswer defaultAnswer) { return OnMessage(text, title, icon, buttons, defaultAnswer); });
    qt::SetModalHook([this](QDialog& dialog) { OnDialog(dialog); });
}

ModalScript::~ModalScript() {
    qt::SetMessageHook(nullptr);
    qt::SetModalHook(nullptr);
    EXPECT_TRUE(actions_.empty()) << actions_.size() << " dialog action(s) queued but no dialog opened for them";
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " message answer(s) queued but never asked for";
}

void ModalScript::Answer(MessageAnswer answer) {
    answers_.push_back(answer);
}

void ModalScript::OnNextDialog(DialogAction action) {
    actions_.push_back({std::move(action), false});
}

void ModalScript::OnNextDialogInItsLoop(DialogAction action) {
    actions_.push_back({std::move(action), true});
}

MessageAnswer ModalScript::OnMessage(const std::string& text, const std::string& title, MessageIcon icon,
                                     MessageButtons buttons, MessageAnswer defaultAnswer) {
    messages_.push_back({text, title, icon, buttons, defaultAnswer});
    // Answers are used in the order queued. With only No queued, two messages whose default is Yes
    // get No and then Yes.
    if (!answers_.empty()) {
        const MessageAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    return defaultAnswer;
}

void ModalScript::OnDialog(QDialog& dialog) {
    dialogsOpened_.push_back(dialog.objectName().toStdString());
    if (actions_.empty()) {
        ADD_FAILURE() << "dialog " << dialog.objectName().toStdString() << " opened with no action queued";
        return;
    }
    const Queued next = std::move(actions_.front());
    // Taken off the queue before it runs, because the action may open another dialog, which enters
    // OnDialog again and must find its own action at the front.
    actions_.pop_front();
    if (next.inItsLoop) {
        // Set up before exec(), which blocks until the dialog closes; the timer then fires inside
        // that loop. Run closes a dialog the action left open, so exec() can return.
        QTimer::singleShot(0, &dialog, [this, &dialog, action = next.action] {
            ShowActive(dialog);
            Run(dialog, action);
        });
        dialog.exec();
        return;
    }
    // As exec() does: the dialog is application modal while it is open.
    const bool wasShowModal = dialog.testAttribute(Qt::WA_ShowModal);
    // Must come before the dialog is shown, as Qt ignores a change of modality on a visible
    // window.
    dialog.setAttribute(Qt::WA_ShowModal, true);
    // A dialog opened a second time may still hold the result of the first.
    dialog.setResult(QDialog::Rejected);
    ShowActive(dialog);
    Run(dialog, next.action);
    dialog.setAttribute(Qt::WA_ShowModal, wasShowModal);
    // Delivers events still pending after the close before the code that opened the dialog goes
    // on.
    QCoreApplication::processEvents();
}

void ModalScript::Run(QDialog& dialog, const DialogAction& action) {
    action(dialog);
    // Accepting or rejecting hides the dialog, so one that is still visible was not ended by its
    // action.
    if (dialog.isVisible()) {
        ++dialogsLeftOpen_;
        dialog.close();
    }
}

void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    // Processes events until the window is active or a time limit runs out; a failure is reported,
    // but the test goes on.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << window.objectName().toStdString() << " did not activate";
}

void GiveFocus(QWidget& widget) {
    QWidget* window = widget.window();
    // A widget can have the keyboard focus only in the active window.
    if (!window->isActiveWindow()) {
        ShowActive(*window);
    }
    // The reason matters: a QLineEdit selects all its text when focus comes by Tab, but not by
    // mouse.
    widget.setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget.hasFocus()) << widget.objectName().toStdString() << " did not take the focus";
}

void ClickChild(QWidget& root, const char* name) {
    QWidget& target = Child<QWidget>(root, name);
    QTest::mouseClick(&target, Qt::LeftButton, Qt::NoModifier, target.rect().center());
    QCoreApplication::processEvents();
}

void TypeInto(QWidget& root, const char* name, const QString& text) {
    auto& box = Child<QLineEdit>(root, name);
    GiveFocus(box);
    // Emptying the box by a key press makes it emit textEdited, which setText() would not. An
    // empty `text` leaves the box empty.
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, text);
}

void TypeCharacters(QWidget& widget, const QString& text) {
    for (const QChar character : text) {
        // Key_unknown names no key, so the widget has only the event's text to go by. sendEvent
        // delivers at once, so the event can live on the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&widget, &release);
    }
}

void PressKey(QWidget& window, Qt::Key key) {
    // focusWidget() is null when no child has been given the focus; the window then gets the key
    // itself.
    QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    QTest::keyClick(target, key);
    QCoreApplication::processEvents();
}

void MissingChild(QWidget& root, const char* typeName, const char* name) {
    std::fprintf(stderr, "no %s named \"%s\" in %s\n", typeName, name, root.objectName().toLocal8Bit().constData());
    // Child returns a reference and has nothing to return here, so the whole run ends instead of
    // one test failing.
    std::abort();
}

} // namespace pkw::test
