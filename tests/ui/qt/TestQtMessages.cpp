#include "ui/qt/QtMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace pkw::qt {
namespace {

// Runs `inspect` on the real message box once it is open.
void WhenBoxOpens(std::function<void(QMessageBox&)> inspect) {
    QTimer::singleShot(0, [inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no message box is open";
        inspect(*box);
    });
}

struct IconRow {
    const char* name;
    MessageIcon icon;
    QMessageBox::Icon shown;
};
void PrintTo(const IconRow& row, std::ostream* out) {
    *out << row.name;
}

class MessageIcons : public testing::TestWithParam<IconRow> {};

TEST_P(MessageIcons, ShowsTheMatchingIcon) {
    QtMessages messages;
    QMessageBox::Icon shown = QMessageBox::Critical;
    WhenBoxOpens([&](QMessageBox& box) {
        shown = box.icon();
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(messages.Show("text", "Notice", GetParam().icon, MessageButtons::Ok), MessageAnswer::Ok);
    EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Icons, MessageIcons,
                         testing::Values(IconRow{"none", MessageIcon::None, QMessageBox::NoIcon},
                                         IconRow{"information", MessageIcon::Information, QMessageBox::Information},
                                         IconRow{"exclamation", MessageIcon::Exclamation, QMessageBox::Warning}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(QtMessages, RealBoxShowsTitleAndTextWithCrAsLineBreak) {
    QtMessages messages;
    QString title, text;
    Qt::TextFormat format = Qt::RichText;
    int buttons = 0;
    WhenBoxOpens([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        format = box.textFormat();
        buttons = static_cast<int>(box.buttons().size());
        box.button(QMessageBox::Ok)->click();
    });
    messages.Show("Done Saving Offer List #2...\r<b>second</b> line", "Notice", MessageIcon::Information,
                  MessageButtons::Ok);
    EXPECT_EQ(title, "Notice");
    EXPECT_EQ(text, "Done Saving Offer List #2...\n<b>second</b> line");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(buttons, 1);
}

struct AnswerRow {
    const char* name;
    std::function<void(QMessageBox&)> act;
    MessageAnswer expected;
};
void PrintTo(const AnswerRow& row, std::ostream* out) {
    *out << row.name;
}

class YesNoAnswers : public testing::TestWithParam<AnswerRow> {};

TEST_P(YesNoAnswers, GivesTheButtonPressed) {
    QtMessages messages;
    WhenBoxOpens(GetParam().act);
    EXPECT_EQ(messages.Show("Really?", "Notice", MessageIcon::Exclamation, MessageButtons::YesNo), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, YesNoAnswers,
    testing::Values(
        AnswerRow{"yes_clicked", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, MessageAnswer::Yes},
        AnswerRow{"no_clicked", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, MessageAnswer::No},
        AnswerRow{"escape_means_no", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
                  MessageAnswer::No},
        AnswerRow{"enter_means_yes", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
                  MessageAnswer::Yes}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(QtMessages, HookAnswersInsteadOfABox) {
    std::string seen;
    SetMessageHook([&](const std::string& text, const std::string& title, MessageIcon, MessageButtons) {
        seen = title + ": " + text;
        return MessageAnswer::No;
    });
    QtMessages messages;
    const MessageAnswer answer = messages.Show("Overwrite?", "Notice", MessageIcon::Exclamation, MessageButtons::YesNo);
    SetMessageHook(nullptr);
    EXPECT_EQ(answer, MessageAnswer::No);
    EXPECT_EQ(seen, "Notice: Overwrite?");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace pkw::qt
