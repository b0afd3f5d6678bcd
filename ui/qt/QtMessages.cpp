#include "ui/qt/QtMessages.h"

#include "ui/qt/Text.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace pkw::qt {

namespace {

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
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

} // namespace

MessageAnswer QtMessages::Show(const std::string& text, const std::string& title, MessageIcon icon,
                               MessageButtons buttons) {
    if (Hook()) {
        const MessageHook hook = Hook();
        return hook(text, title, icon, buttons);
    }

    QMessageBox box(parent_);
    box.setWindowTitle(FromBytes(title));
    box.setIcon(BoxIcon(icon));
    box.setTextFormat(Qt::PlainText);
    box.setText(BoxText(text));
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.exec();

    if (buttons == MessageButtons::Ok) {
        return MessageAnswer::Ok;
    }
    return box.clickedButton() == box.button(QMessageBox::Yes) ? MessageAnswer::Yes : MessageAnswer::No;
}

void QtMessages::Beep() {
    QApplication::beep();
}

void SetMessageHook(MessageHook hook) {
    Hook() = std::move(hook);
}

} // namespace pkw::qt
