/*
 * Compares the preview window with the Preview computed directly from the same model, and checks
 * its wording, text formats, size and keys. A test may replace the fixture's model, takes
 * CorePreview where it needs expected values, then calls Open, which queues a look at the dialog
 * and shows the window. The look runs while the window is open, so it may capture the test's
 * locals by reference. Cut text and text the client would run are recognised by strike-out and
 * underline, which MarkedRuns collects. The keyboard test queues its own hook, because it needs
 * the dialog's running event loop.
 */
#include "clientscript/Preview.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/ui/support/ModalScript.h"
#include "ui/dialogs/PreviewWindow.h"
#include "ui/qt/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace pkw {
namespace {

using test::Child;
using test::ModalScript;

// The text of the fragments of the preview's lines whose format `marked` picks, one string per run of them.
QStringList MarkedRuns(QTextEdit& view, const std::function<bool(const QTextCharFormat&)>& marked) {
    QStringList runs;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        // Qt starts a new fragment wherever the format changes and at each new block, so a mark
        // that spans two lines gives two strings.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (marked(fragment.fragment().charFormat())) {
                runs << fragment.fragment().text();
            }
        }
    }
    return runs;
}

bool StruckOut(const QTextCharFormat& format) {
    return format.fontStrikeOut();
}
bool Underlined(const QTextCharFormat& format) {
    return format.fontUnderline();
}

class PreviewWindowTest : public testing::Test {
protected:
    // Starts from an offer whose first line is cut, which the test of the cut line relies on.
    // Tests that need other data replace or edit the model before they call CorePreview or Open.
    PreviewWindowTest() { model = test::FullOffer(); }

    // Opens the preview of the model's list and runs `look` on it while it is open.
    void Open(const std::function<void(QDialog&)>& look) {
        script.OnNextDialog(look);
        ShowPreviewWindow(model.List, env, nullptr);
        // Without this check, a window that never opened would let the test pass with none of the
        // expectations in `look` run.
        EXPECT_EQ(script.DialogsOpened(), std::vector<std::string>{"Preview"});
    }
    // Works on the model as it is at the call, so a change made between this and Open would leave
    // the expected values describing another list than the one shown.
    Preview CorePreview() const { return PreviewOf(model.List, PlanSends(model.List, env), SampleAudience()); }

    static QString LinesText(QDialog& dialog) { return Child<QTextEdit>(dialog, "PreviewLines").toPlainText(); }

    test::TempDir program;
    test::TempDir wine;
    // Members are built in the order they are declared, and this one reads the paths of both
    // directories, so it must stay below them.
    Environment env = test::TestEnvironment(program.dir(), wine.dir());
    Model model;
    ModalScript script;
};

TEST_F(PreviewWindowTest, ShowsEveryLineOtherUsersReceiveInTheOrderTheyArrive) {
    model = test::UtilitiesAndGameDemo();
    const Preview preview = CorePreview();
    // The look reads parts[0], and its loops would pass without checking anything if there were no
    // parts.
    ASSERT_GE(preview.parts.size(), 3u);
    Open([&](QDialog& dialog) {
        const QString text = LinesText(dialog);
        // Each search starts from the last match, which is how the order is checked. After a miss
        // this is -1, from which Qt searches only at the last character, so further failures may
        // just follow from the first one reported.
        qsizetype at = 0;
        for (const PreviewPart& part : preview.parts) {
            at = text.indexOf(QString::fromStdString(part.title), at);
            EXPECT_GE(at, 0) << part.title << " missing or out of order";
            for (const PreviewLine& line : part.lines) {
                // Gives the label of an uncut line, for example "120 of 512 bytes relayed: " and
                // then the text. A cut line has ", cut" before the colon, so this sample must have
                // none.
                const QString measured = QString::number(line.measure.relayedBytes) + QStringLiteral(" of 512 bytes ") +
                                         QStringLiteral("relayed: ") + QString::fromStdString(line.text);
                at = text.indexOf(measured, at);
                EXPECT_GE(at, 0) << "missing or out of order: " << measured.toStdString();
            }
        }
        EXPECT_EQ(Child<QLabel>(dialog, "PreviewSummary").text().toStdString(), preview.summary);
        EXPECT_EQ(Child<QTextEdit>(dialog, "PreviewLines").accessibleDescription().toStdString(), preview.summary);
        // The room for text is the line less 2 bytes for CR LF and less the prefix: with 512 bytes
        // and a prefix of 100, that leaves 410.
        EXPECT_TRUE(text.contains(QStringLiteral("Answer to XDCC LIST: notices to the nickname that asked, relayed "
                                                 "after a prefix of %1 bytes, at most %2 bytes of text a line")
                                      .arg(preview.parts[0].lines.at(0).measure.prefixBytes)
                                      .arg(kIrcLineBytes - 2 - preview.parts[0].lines.at(0).measure.prefixBytes)));
        EXPECT_EQ(preview.cutCount, 0u);
        EXPECT_TRUE(MarkedRuns(Child<QTextEdit>(dialog, "PreviewLines"), StruckOut).isEmpty());
    });
}

TEST_F(PreviewWindowTest, MarksTheCutLineWithWhatTheReceiverWouldNotSee) {
    const Preview preview = CorePreview();
    ASSERT_GT(preview.cutCount, 0u);
    const PreviewLine& cut = preview.parts.at(0).lines.at(0);
    // The note checked below dereferences cutAt, so the test stops here unless the line is cut.
    ASSERT_TRUE(cut.Cut());
    Open([&](QDialog& dialog) {
        const std::string summary = Child<QLabel>(dialog, "PreviewSummary").text().toStdString();
        EXPECT_EQ(summary, preview.summary);
        EXPECT_NE(summary.find("would be cut"), std::string::npos) << summary;
        EXPECT_NE(summary.find("In packed mode the answer to XDCC LIST would arrive whole"), std::string::npos)
            << summary;

        auto& lines = Child<QTextEdit>(dialog, "PreviewLines");
        const QStringList struck = MarkedRuns(lines, StruckOut);
        // Inside a lambda, ASSERT leaves only the lambda, which is enough to keep front() off an
        // empty list.
        ASSERT_FALSE(struck.isEmpty());
        // The struck run must be the lost text alone, without the scissors sign that stands before
        // it.
        EXPECT_EQ(struck.front().toStdString(), cut.Lost());
        const QString text = lines.toPlainText();
        // A cut line shows the received text, the scissors sign U+2702 and the lost text, with
        // nothing between them.
        const QString head = QString::number(cut.measure.relayedBytes) + QStringLiteral(" of 512 bytes relayed") +
                             QStringLiteral(", cut: ") + QString::fromStdString(std::string(cut.Received())) +
                             QChar(0x2702) + QString::fromStdString(std::string(cut.Lost()));
        EXPECT_TRUE(text.contains(head)) << "no marked cut line";
        const QString note = QStringLiteral("The server cuts after byte %1 of the text: the receiver would not see "
                                            "the last %2 bytes, struck through.")
                                 .arg(*cut.measure.cutAt)
                                 .arg(cut.Lost().size());
        EXPECT_TRUE(text.contains(note)) << text.toStdString();
    });
}

TEST_F(PreviewWindowTest, ShowsTheNamesTheBudgetIsCountedFor) {
    const Audience audience = SampleAudience();
    Open([&](QDialog& dialog) {
        const QString said = Child<QLabel>(dialog, "PreviewAudience").text();
        // The names of receiver and channel come from the sample but their lengths are written
        // out, so a sample name of another length fails here.
        for (const QString& part : {QStringLiteral("at most 512 bytes with its CR LF"),
                                    QStringLiteral("from Tester (the list's nickname, 6 bytes)"),
                                    QStringLiteral("a user part of 10 and a host part of 63 bytes"),
                                    QString::fromStdString(audience.receiver) + QStringLiteral(" (30 bytes)"),
                                    QString::fromStdString(audience.channel) + QStringLiteral(" (50 bytes)"),
                                    QStringLiteral("code page, Windows-1252.")}) {
            EXPECT_TRUE(said.contains(part)) << part.toStdString() << " not in: " << said.toStdString();
        }
    });
}

TEST_F(PreviewWindowTest, ShowsTheListsTextInTheClientsCodePageAndMarksTextTheClientWouldRun) {
    model = test::OneTool();
    // The byte E9 is é in Windows-1252 but not valid UTF-8 before a space, so the text shows which
    // decoding was used.
    model.List.Packs[1].Description = "Caf\xE9 tools $me";
    Open([&](QDialog& dialog) {
        auto& lines = Child<QTextEdit>(dialog, "PreviewLines");
        EXPECT_TRUE(lines.toPlainText().contains(QStringLiteral("Caf\u00e9 tools $me"))) << "not decoded as 1252";
        // The list's contains() compares whole strings, so the underline must cover exactly "$m";
        // a run of "$me" would fail.
        EXPECT_TRUE(MarkedRuns(lines, Underlined).contains(QStringLiteral("$m")));
        EXPECT_TRUE(
            lines.toPlainText().contains(QStringLiteral("The marked text is shown as written: mIRC would run or "
                                                        "evaluate it.")));
    });
}

TEST_F(PreviewWindowTest, IsAFixedGreyWindowWithNamedControls) {
    Open([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Preview What Other Users Receive");
        EXPECT_NE(dialog.minimumSize(), dialog.maximumSize()); // the user may make it larger
        // The size at opening is exact, although the limits on resizing differ.
        EXPECT_EQ(dialog.size(), qt::TwipsRect(0, 0, 9360, 7035).size());
        EXPECT_EQ(Child<QTextEdit>(dialog, "PreviewLines").accessibleName(), "Lines other users receive");
        EXPECT_TRUE(Child<QTextEdit>(dialog, "PreviewLines").isReadOnly());
        EXPECT_EQ(Child<QPushButton>(dialog, "PreviewClose").text(), "Close");
    });
}

// Through the window's own exec(): where the focus starts, Tab, and the keys that close it.
TEST_F(PreviewWindowTest, TheKeyboardReachesEverythingAndClosesIt) {
    // The keys are pressed in order, and the last one must close the window.
    struct Row {
        const char* name;
        std::vector<Qt::Key> keys;
    };
    const Row rows[] = {
        {"Enter in the lines", {Qt::Key_Return}},
        {"Escape in the lines", {Qt::Key_Escape}},
        {"Enter on Close", {Qt::Key_Tab, Qt::Key_Return}},
        {"Escape on Close", {Qt::Key_Tab, Qt::Key_Escape}},
        {"Tab round to the lines, Enter", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}},
    };
    for (const Row& row : rows) {
        script.OnNextDialogInItsLoop([&row](QDialog& dialog) {
            EXPECT_EQ(dialog.focusWidget()->objectName(), "PreviewLines") << row.name;
            // Indexed by the key's position, which works because each row's Tabs come first: the
            // Tab at 0 reaches Close, the one at 1 returns to the lines.
            const char* expected[] = {"PreviewClose", "PreviewLines"};
            for (std::size_t i = 0; i < row.keys.size(); ++i) {
                if (row.keys[i] == Qt::Key_Tab) {
                    test::PressKey(dialog, Qt::Key_Tab);
                    EXPECT_EQ(dialog.focusWidget()->objectName(), expected[i % 2]) << row.name;
                } else {
                    test::PressKey(dialog, row.keys[i]);
                }
            }
            // Read while the hook still runs, so the key itself must have hidden the window.
            EXPECT_FALSE(dialog.isVisible()) << row.name;
        });
        ShowPreviewWindow(model.List, env, nullptr);
    }
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
}

} // namespace
} // namespace pkw
