/*
 * Calls QtMessages::Show with real message boxes and checks the icon, text, buttons and default
 * they show and the answer that comes back. Show does not return until its box closes, so a test
 * with a real box first calls WhenBoxOpens, whose timer then acts on the box from inside the
 * running event loop. The parameterised suites take their input and expected result from rows. The
 * last test sets a hook instead, and no box opens.
 */
#include "ui/qt/QtMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace pkw::qt {
namespace {

// Runs `inspect` on the real message box once it is open.
void WhenBoxOpens(std::function<void(QMessageBox&)> inspect) {
    // A zero timer fires when the event loop next runs, which is inside Show, so this must be
    // called before Show. The function is copied into the lambda because WhenBoxOpens has returned
    // by then; whatever it captures by reference must outlive Show.
    QTimer::singleShot(0, [inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT_NE returns from the lambda only: it keeps a null box from being used,
        // but the test itself goes on.
        ASSERT_NE(box, nullptr) << "no message box is open";
        inspect(*box);
    });
}

struct IconRow {
    const char* name;
    MessageIcon icon;
    QMessageBox::Icon shown;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const IconRow& row, std::ostream* out) {
    *out << row.name;
}

class MessageIcons : public testing::TestWithParam<IconRow> {};

TEST_P(MessageIcons, ShowsTheMatchingIcon) {
    QtMessages messages;
    // Starts as an icon that no row expects, so the check fails if the box was never inspected.
    QMessageBox::Icon shown = QMessageBox::Critical;
    WhenBoxOpens([&](QMessageBox& box) {
        shown = box.icon();
        // The click closes the box and so lets Show return.
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(messages.Show("text", "Notice", GetParam().icon, MessageButtons::Ok), MessageAnswer::Ok);
    EXPECT_EQ(shown, GetParam().shown);
}

// The last argument turns the row's name into the end of the test's name, as in
// Icons/MessageIcons.ShowsTheMatchingIcon/none, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Icons, MessageIcons,
                         testing::Values(IconRow{"none", MessageIcon::None, QMessageBox::NoIcon},
                                         IconRow{"information", MessageIcon::Information, QMessageBox::Information},
                                         IconRow{"exclamation", MessageIcon::Exclamation, QMessageBox::Warning}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(QtMessages, RealBoxShowsTitleAndTextWithCrAsLineBreak) {
    QtMessages messages;
    QString title, text;
    // Starts as RichText so that PlainText can only have come from the box.
    Qt::TextFormat format = Qt::RichText;
    int buttons = 0;
    WhenBoxOpens([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        format = box.textFormat();
        buttons = static_cast<int>(box.buttons().size());
        box.button(QMessageBox::Ok)->click();
    });
    // The CR must arrive as a line feed, while the b tags must stay in the text as typed, which
    // needs the plain text format checked below.
    messages.Show("Done Saving Offer List #2...\r<b>second</b> line", "Notice", MessageIcon::Information,
                  MessageButtons::Ok);
    EXPECT_EQ(title, "Notice");
    EXPECT_EQ(text, "Done Saving Offer List #2...\n<b>second</b> line");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(buttons, 1);
}

struct AnswerRow {
    const char* name;
    MessageButtons buttons;
    MessageAnswer defaultAnswer;
    // What the user does to the open box. It has to close the box, or Show would not return.
    std::function<void(QMessageBox&)> act;
    MessageAnswer expected;
};
void PrintTo(const AnswerRow& row, std::ostream* out) {
    *out << row.name;
}

class QuestionAnswers : public testing::TestWithParam<AnswerRow> {};

TEST_P(QuestionAnswers, GivesTheButtonPressed) {
    QtMessages messages;
    WhenBoxOpens(GetParam().act);
    EXPECT_EQ(
        messages.Show("Really?", "Notice", MessageIcon::Exclamation, GetParam().buttons, GetParam().defaultAnswer),
        GetParam().expected);
}

void Press(QMessageBox& box, QMessageBox::StandardButton button) {
    // button() gives null for a button the box does not have, so a row may only press one that its
    // `buttons` value includes.
    box.button(button)->click();
}
void Key(QMessageBox& box, Qt::Key key) {
    // The key goes to the box and not to one of its buttons, so the dialog's own handling of Enter
    // and Escape decides the answer.
    QTest::keyClick(&box, key);
}

constexpr MessageButtons kYesNo = MessageButtons::YesNo;
constexpr MessageButtons kYesNoCancel = MessageButtons::YesNoCancel;
constexpr MessageAnswer kYes = MessageAnswer::Yes;
constexpr MessageAnswer kNo = MessageAnswer::No;
constexpr MessageAnswer kCancel = MessageAnswer::Cancel;

// Enter follows the default answer: with Yes and No it gives Yes when the default is kYes and No
// when it is kNo. Escape does not: with kYes as the default it still gives No, or Cancel where the
// box has a Cancel button. Closing the window gives the same answers as Escape.
INSTANTIATE_TEST_SUITE_P(
    Answers, QuestionAnswers,
    testing::Values(
        AnswerRow{"yes_clicked", kYesNo, kYes, [](QMessageBox& box) { Press(box, QMessageBox::Yes); }, kYes},
        AnswerRow{"no_clicked", kYesNo, kYes, [](QMessageBox& box) { Press(box, QMessageBox::No); }, kNo},
        AnswerRow{"escape_means_no", kYesNo, kYes, [](QMessageBox& box) { Key(box, Qt::Key_Escape); }, kNo},
        AnswerRow{"enter_means_yes", kYesNo, kYes, [](QMessageBox& box) { Key(box, Qt::Key_Return); }, kYes},
        AnswerRow{"enter_means_no_when_no_is_the_default", kYesNo, kNo,
                  [](QMessageBox& box) { Key(box, Qt::Key_Return); }, kNo},
        AnswerRow{"window_closed_means_no", kYesNo, kNo, [](QMessageBox& box) { box.close(); }, kNo},
        AnswerRow{"three_buttons_yes", kYesNoCancel, kYes, [](QMessageBox& box) { Press(box, QMessageBox::Yes); },
                  kYes},
        AnswerRow{"three_buttons_no", kYesNoCancel, kYes, [](QMessageBox& box) { Press(box, QMessageBox::No); }, kNo},
        AnswerRow{"three_buttons_cancel", kYesNoCancel, kYes, [](QMessageBox& box) { Press(box, QMessageBox::Cancel); },
                  kCancel},
        AnswerRow{"three_buttons_enter_gives_the_default", kYesNoCancel, kNo,
                  [](QMessageBox& box) { Key(box, Qt::Key_Return); }, kNo},
        AnswerRow{"three_buttons_escape_means_cancel", kYesNoCancel, kYes,
                  [](QMessageBox& box) { Key(box, Qt::Key_Escape); }, kCancel},
        AnswerRow{"three_buttons_window_closed_means_cancel", kYesNoCancel, kYes, [](QMessageBox& box) { box.close(); },
                  kCancel}),
    [](const auto& row) { return std::string(row.param.name); });

struct ButtonsRow {
    const char* name;
    MessageButtons buttons;
    MessageAnswer defaultAnswer;
    // The exact set the box must have; a button too many fails the check just as a missing one
    // does.
    QMessageBox::StandardButtons shown;
    QMessageBox::StandardButton defaultButton;
};
void PrintTo(const ButtonsRow& row, std::ostream* out) {
    *out << row.name;
}

class QuestionButtons : public testing::TestWithParam<ButtonsRow> {};

TEST_P(QuestionButtons, StandInTheBoxWithTheDefaultMarked) {
    QtMessages messages;
    QMessageBox::StandardButtons shown;
    // standardButton() also gives NoButton when the box has no default, and no row expects it, so
    // a missing default fails the test.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    WhenBoxOpens([&](QMessageBox& box) {
        shown = box.standardButtons();
        defaultButton = box.standardButton(box.defaultButton());
        // Closing the box only lets Show return; its answer is not checked here.
        box.close();
    });
    messages.Show("Really?", "Notice", MessageIcon::Exclamation, GetParam().buttons, GetParam().defaultAnswer);
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_EQ(defaultButton, GetParam().defaultButton);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, QuestionButtons,
    testing::Values(ButtonsRow{"ok", MessageButtons::Ok, MessageAnswer::Ok, QMessageBox::Ok, QMessageBox::Ok},
                    ButtonsRow{"yes_no_yes", kYesNo, kYes, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
                    ButtonsRow{"yes_no_no", kYesNo, kNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
                    ButtonsRow{"yes_no_cancel", kYesNoCancel, kYes,
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(QtMessages, HookAnswersInsteadOfABox) {
    std::string seen;
    // What this lambda returns must come out of Show unchanged, and `seen` proves that the text
    // and title reached it in the right order.
    SetMessageHook([&](const std::string& text, const std::string& title, MessageIcon, MessageButtons, MessageAnswer) {
        seen = title + ": " + text;
        return MessageAnswer::No;
    });
    QtMessages messages;
    const MessageAnswer answer = messages.Show("Overwrite?", "Notice", MessageIcon::Exclamation, MessageButtons::YesNo);
    // Cleared before the checks because the lambda refers to the local `seen`, and because the
    // other tests need real boxes.
    SetMessageHook(nullptr);
    EXPECT_EQ(answer, MessageAnswer::No);
    EXPECT_EQ(seen, "Notice: Overwrite?");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace pkw::qt
