/*
 * Turns a message into a modal QMessageBox and the pressed button back into an answer, unless a
 * hook is set and answers in its place. One list from ChoicesOf drives the exchange: which buttons
 * appear, which is the default, which one Escape presses, and how the click maps to a
 * MessageAnswer.
 */
#include "ui/qt/QtMessages.h"

#include "ui/qt/Text.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>
#include <vector>

namespace pkw::qt {

namespace {

// Built on first use, so a hook may be set at any point of start-up; an empty hook tests false.
MessageHook& Hook() {
    static MessageHook hook;
    return hook;
}

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The core separates the lines of a message with one CR.
QString BoxText(const std::string& text) {
    QString shown = FromBytes(text);
    // Pairs go first: replacing lone CRs before them would turn "a\r\nb" into two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

struct Choice {
    QMessageBox::StandardButton button;
    MessageAnswer answer;
};

// The buttons of a message in the order they stand, the one that changes nothing last.
std::vector<Choice> ChoicesOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
        return {{QMessageBox::Yes, MessageAnswer::Yes}, {QMessageBox::No, MessageAnswer::No}};
    case MessageButtons::YesNoCancel:
        return {{QMessageBox::Yes, MessageAnswer::Yes},
                {QMessageBox::No, MessageAnswer::No},
                {QMessageBox::Cancel, MessageAnswer::Cancel}};
    case MessageButtons::Ok:
        break;
    }
    return {{QMessageBox::Ok, MessageAnswer::Ok}};
}

} // namespace

MessageAnswer QtMessages::Show(const std::string& text, const std::string& title, MessageIcon icon,
                               MessageButtons buttons, MessageAnswer defaultAnswer) {
    if (Hook()) {
        // A copy, so that a hook which replaces itself is not destroyed while it runs.
        const MessageHook hook = Hook();
        return hook(text, title, icon, buttons, defaultAnswer);
    }

    QMessageBox box(parent_);
    box.setWindowTitle(FromBytes(title));
    box.setIcon(BoxIcon(icon));
    // Left to detect the format itself, Qt would render a text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(BoxText(text));
    const std::vector<Choice> choices = ChoicesOf(buttons);
    QMessageBox::StandardButtons shown;
    for (const Choice& choice : choices) {
        shown |= choice.button;
    }
    // This creates the buttons; the default and escape buttons below are looked up among them, so
    // it must come first.
    box.setStandardButtons(shown);
    for (const Choice& choice : choices) {
        if (choice.answer == defaultAnswer) {
            box.setDefaultButton(choice.button);
        }
    }
    // Escape, and closing the box, give the answer that changes nothing: the last button.
    box.setEscapeButton(choices.back().button);
    box.exec();

    for (const Choice& choice : choices) {
        if (box.clickedButton() == box.button(choice.button)) {
            return choice.answer;
        }
    }
    // Reached when no listed button was clicked.
    return choices.back().answer;
}

void QtMessages::Beep() {
    QApplication::beep();
}

void SetMessageHook(MessageHook hook) {
    Hook() = std::move(hook);
}

} // namespace pkw::qt
