#include "editor/CheckBeforeSave.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/ui/support/ModalScript.h"
#include "ui/dialogs/PreviewWindow.h"
#include "ui/dialogs/SaveCheckWindow.h"
#include "ui/qt/LongText.h"

#include <QApplication>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <string>

// A line of megabytes, from a list file or a path, is laid out by Qt at a cost that grows with the square of its
// length: the windows show its beginning and end, and so open at once whatever its length.
namespace pkw {
namespace {

using test::Child;
using test::ModalScript;

constexpr std::size_t kHuge = 10'000'000;
const QString kEllipsis(QChar(0x2026));

// Whether `text` holds `head` followed, after an ellipsis, by `tail`, and is short enough to lay out at once.
void ExpectElided(const QString& text, const QString& head, const QString& tail) {
    EXPECT_LT(text.size(), 20'000);
    const qsizetype at = text.indexOf(head);
    ASSERT_GE(at, 0) << "the beginning is not shown";
    const qsizetype gap = text.indexOf(kEllipsis, at + head.size());
    ASSERT_GE(gap, 0) << "no ellipsis";
    EXPECT_GE(text.indexOf(tail, gap), 0) << "the end is not shown: " << text.right(400).toStdString();
}

TEST(LongLines, ThePreviewShowsAHugeDescriptionsBeginningAndEnd) {
    test::TempDir program;
    test::TempDir wine;
    const Environment env = test::TestEnvironment(program.dir(), wine.dir());
    Model model = test::OneTool();
    model.List.Packs[1].Description = "Start of it " + std::string(kHuge, 'x') + " end of it";
    ModalScript script;
    script.OnNextDialogInItsLoop([](QDialog& dialog) {
        auto& lines = Child<QTextEdit>(dialog, "PreviewLines");
        ASSERT_LT(lines.document()->characterCount(), 50'000);
        QApplication::processEvents(); // lays the lines out
        ExpectElided(lines.toPlainText(), QStringLiteral("Start of it xxx"), QStringLiteral("xxx end of it"));
        dialog.accept();
    });
    ShowPreviewWindow(model.List, env, nullptr);
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
}

TEST(LongLines, TheCheckWindowShowsAHugePathsBeginningAndEnd) {
    SaveFindings findings;
    findings.missingFiles = {{1, 1, "/files/" + std::string(kHuge, 'p') + "/a.zip", "no longer exists"}};
    ModalScript script;
    script.OnNextDialogInItsLoop([](QDialog& dialog) {
        auto& listed = Child<QTextEdit>(dialog, "Findings");
        ASSERT_LT(listed.document()->characterCount(), 50'000);
        QApplication::processEvents();
        ExpectElided(listed.toPlainText(), QStringLiteral("Pack 1, file 1: /files/ppp"),
                     QStringLiteral("ppp/a.zip no longer exists."));
        dialog.reject();
    });
    QtSaveCheck check(CodePage("1252"), nullptr);
    EXPECT_FALSE(check.Confirm(findings).save);
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
}

TEST(LongLines, ATextIsElidedOnlyWhenThatSavesSomething) {
    const std::size_t whole = qt::kShownHead + qt::kShownTail + 1;
    EXPECT_EQ(qt::ElidedLongText(QString(static_cast<qsizetype>(whole), QChar('a'))).size(),
              static_cast<qsizetype>(whole));
    const QString elided = qt::ElidedLongText(QString(static_cast<qsizetype>(whole + 1), QChar('a')));
    EXPECT_EQ(elided.size(), static_cast<qsizetype>(whole));
    EXPECT_EQ(elided[static_cast<qsizetype>(qt::kShownHead)], QChar(0x2026));
    // A character outside the first plane is never split at the edges.
    const QString wide = QString(static_cast<qsizetype>(qt::kShownHead) - 1, QChar('a')) +
                         QStringLiteral("\U0001F600") + QString(static_cast<qsizetype>(whole), QChar('b'));
    const QString kept = qt::ElidedLongText(wide);
    EXPECT_FALSE(kept[static_cast<qsizetype>(qt::kShownHead) - 1].isHighSurrogate()) << "split before the ellipsis";
}

} // namespace
} // namespace pkw
