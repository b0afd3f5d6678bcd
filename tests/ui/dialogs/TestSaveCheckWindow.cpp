/*
 * Exercises the window that QtSaveCheck opens before a save, from hand-built SaveFindings to the
 * SaveChoice it hands back. The functions at the top build the findings, one kind at a time or
 * combined. Each test queues an action on ModalScript before calling Confirm, because Confirm
 * returns only once the window has closed. The action therefore does the looking and pressing
 * while the window is open, and it has to end in something that closes it.
 */
#include "editor/CheckBeforeSave.h"
#include "tests/ui/support/ModalScript.h"
#include "ui/dialogs/SaveCheckWindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace pkw {
namespace {

using test::Child;
using test::ClickChild;
using test::ModalScript;

SaveFindings CommandTextFound() {
    SaveFindings findings;
    findings.commandText = {{"pack 1", {"Best of | /quit"}}, {"the nickname", {"$me"}}};
    return findings;
}

SaveFindings ChangedSizeFound() {
    SaveFindings findings;
    findings.changedSizes = {{1, 1, "/UTIL/A.ZIP", "20000", 20100}};
    return findings;
}

SaveFindings EveryKindFound() {
    SaveFindings findings = CommandTextFound();
    findings.missingFiles = {{3, 2, "/G/DEMO.ZIP", "no longer exists"}};
    findings.changedSizes = ChangedSizeFound().changedSizes;
    // The numbers have to agree with the limit the window prints: of 600 bytes 512 are relayed, so
    // 600 - 512 = 88 are lost.
    findings.cutLines = {{"Answer to XDCC LIST", 1, 600, 88, false}};
    findings.cutSummary = "1 of 4 lines would be cut by the server.";
    return findings;
}

class SaveCheckWindowTest : public testing::Test {
protected:
    // Runs the check window for `findings` through QtSaveCheck, `act` inside its own exec().
    SaveChoice Confirm(const SaveFindings& findings, ModalScript::DialogAction act) {
        // Has to come before Confirm, which does not return while the window is open; queued
        // later, the action would have no window to act on.
        script.OnNextDialogInItsLoop(std::move(act));
        QtSaveCheck check(CodePage("1252"), nullptr);
        const SaveChoice choice = check.Confirm(findings);
        EXPECT_EQ(script.DialogsLeftOpen(), 0);
        return choice;
    }
    static QString Listed(QDialog& dialog) { return Child<QTextEdit>(dialog, "Findings").toPlainText(); }

    ModalScript script;
};

TEST_F(SaveCheckWindowTest, ListsEveryFindingInOneWindowWithWhatItMeans) {
    script.OnNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Check Before Saving");
        EXPECT_NE(dialog.minimumSize(), dialog.maximumSize()); // the user may make it larger
        // Compared as a whole, so the order counts as much as the wording: missing files, changed
        // sizes, cut lines with their summary, then command text, although EveryKindFound fills in
        // the command text first.
        EXPECT_EQ(Listed(dialog).toStdString(),
                  "Files of offered packs that mIRC could not send:\n"
                  "Pack 3, file 2: /G/DEMO.ZIP no longer exists.\n"
                  "Whoever asks for their packs would get an error instead of the file.\n"
                  "Files whose size has changed since they were picked:\n"
                  "Pack 1, file 1: /UTIL/A.ZIP was 20000 bytes and is 20100 bytes now.\n"
                  "The offer shows the sizes stored when the files were picked, unless the current ones are taken.\n"
                  "Lines that the IRC server would cut short:\n"
                  "Answer to XDCC LIST, line 1: 600 of 512 bytes relayed; the last 88 bytes would not arrive.\n"
                  "1 of 4 lines would be cut by the server.\n"
                  "mIRC would take parts of this offer as commands when it sends it to other users:\n"
                  "pack 1: \"Best of | /quit\"\n"
                  "the nickname: \"$me\"\n"
                  "\" | \" ends a command and runs what follows, \"$\" and \"%\" start mIRC's identifiers and "
                  "variables.");
        EXPECT_EQ(Child<QPushButton>(dialog, "SaveAnyway").text(), "&Save anyway");
        EXPECT_EQ(Child<QPushButton>(dialog, "SaveCancel").text(), "Cancel");
        EXPECT_EQ(Child<QTextEdit>(dialog, "Findings").accessibleName(), "What would fail other users");
        EXPECT_TRUE(Child<QTextEdit>(dialog, "Findings").isReadOnly());
        ClickChild(dialog, "SaveCancel");
    });
    QtSaveCheck(CodePage("1252"), nullptr).Confirm(EveryKindFound());
    // Without this the test could pass with no window at all, since the expectations above sit in
    // the action and would not run.
    EXPECT_EQ(script.DialogsOpened(), std::vector<std::string>{"SaveCheck"});
}

TEST_F(SaveCheckWindowTest, OffersTheCurrentSizesOnlyWhenSizesHaveChanged) {
    struct Row {
        const char* name;
        SaveFindings findings;
        bool offered;
    };
    const Row rows[] = {
        {"changed sizes", ChangedSizeFound(), true},
        {"text the client would run", CommandTextFound(), false},
    };
    for (const Row& row : rows) {
        Confirm(row.findings, [&row](QDialog& dialog) {
            // Looks with findChild, which gives null for a missing box, because absence is the
            // right answer for the second row; Child hands back a reference and cannot say so.
            const auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("TakeCurrentSizes"));
            EXPECT_EQ(box != nullptr, row.offered) << row.name;
            if (box != nullptr) {
                EXPECT_FALSE(box->isChecked()) << row.name << ": the stored sizes stay unless asked";
            }
            ClickChild(dialog, "SaveCancel");
        });
    }
}

// Each way out of the window, through its own exec(): Cancel is the default, so Enter and Escape write nothing.
TEST_F(SaveCheckWindowTest, HandsBackWhatTheUserChose) {
    struct Row {
        const char* name;
        std::function<void(QDialog&)> act;
        bool save;
        bool takeSizes;
    };
    // The returned action owns a copy of the keys: it runs after press has returned, when the
    // parameter is gone.
    const auto press = [](std::vector<Qt::Key> keys) {
        return [keys](QDialog& dialog) {
            for (Qt::Key key : keys) {
                test::PressKey(dialog, key);
            }
        };
    };
    const auto click = [](std::vector<const char*> names) {
        return [names](QDialog& dialog) {
            for (const char* name : names) {
                ClickChild(dialog, name);
            }
        };
    };
    // Focus starts in the list, so the key rows count Tabs from there: one reaches the size box,
    // two reach Save anyway. The row with Space ticks the box after the first Tab, moves on with
    // the second and presses the button with Enter, so both results are true. Ticking the box and
    // then cancelling gives false for both: the tick counts only together with a save.
    const Row rows[] = {
        {"Cancel", click({"SaveCancel"}), false, false},
        {"Save anyway", click({"SaveAnyway"}), true, false},
        {"take the sizes, Save anyway", click({"TakeCurrentSizes", "SaveAnyway"}), true, true},
        {"take the sizes, Cancel", click({"TakeCurrentSizes", "SaveCancel"}), false, false},
        {"Enter in the list", press({Qt::Key_Return}), false, false},
        {"Escape", press({Qt::Key_Escape}), false, false},
        {"Tab to Save anyway, Enter", press({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}), true, false},
        {"Tab, Space on the box, Tab, Enter", press({Qt::Key_Tab, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Return}), true,
         true},
        {"the close command", [](QDialog& dialog) { dialog.close(); }, false, false},
    };
    for (const Row& row : rows) {
        const SaveChoice choice = Confirm(ChangedSizeFound(), [&row](QDialog& dialog) {
            // The starting point that the key rows rely on; from another control the same Tabs
            // would end elsewhere.
            EXPECT_EQ(dialog.focusWidget()->objectName(), "Findings") << row.name;
            EXPECT_TRUE(Child<QPushButton>(dialog, "SaveCancel").isDefault()) << row.name;
            row.act(dialog);
            EXPECT_FALSE(dialog.isVisible()) << row.name;
        });
        EXPECT_EQ(choice.save, row.save) << row.name;
        EXPECT_EQ(choice.takeCurrentSizes, row.takeSizes) << row.name;
    }
}

TEST_F(SaveCheckWindowTest, TabGoesThroughTheListTheBoxAndBothButtons) {
    Confirm(ChangedSizeFound(), [](QDialog& dialog) {
        // The first Tab shows that the text list passes the key on instead of keeping it; the
        // fourth closes the circle back to the list.
        for (const char* name : {"TakeCurrentSizes", "SaveAnyway", "SaveCancel", "Findings"}) {
            test::PressKey(dialog, Qt::Key_Tab);
            EXPECT_EQ(dialog.focusWidget()->objectName(), name);
        }
        ClickChild(dialog, "SaveCancel");
    });
}

TEST_F(SaveCheckWindowTest, QuotesTheListsTextInTheClientsCodePageAndPathsOfThisSystemAsTheyAre) {
    SaveFindings findings;
    findings.commandText = {{"pack 1", {"Caf\xE9 | /quit"}}};
    // A path of this system is taken as UTF-8, where C3 A9 is one é; read as 1252 it would turn
    // into the two characters Ã©.
    findings.missingFiles = {{1, 1, "/music/\xC3\xA9t\xC3\xA9.mp3", "no longer exists"}};
    // A DOS path is decoded like the client's text: in 1252 the byte C9 is É, while before a full
    // stop it would not be valid UTF-8.
    findings.changedSizes = {{2, 1, "C:\\CAF\xC9.ZIP", "1", 2}};
    Confirm(findings, [](QDialog& dialog) {
        const QString listed = Listed(dialog);
        for (const QString& shown :
             {QStringLiteral("pack 1: \"Caf\u00e9 | /quit\""), QStringLiteral("/music/\u00e9t\u00e9.mp3 no longer"),
              QStringLiteral("C:\\CAF\u00c9.ZIP was 1 bytes")}) {
            EXPECT_TRUE(listed.contains(shown)) << shown.toStdString() << " not in " << listed.toStdString();
        }
        ClickChild(dialog, "SaveCancel");
    });
}

} // namespace
} // namespace pkw
