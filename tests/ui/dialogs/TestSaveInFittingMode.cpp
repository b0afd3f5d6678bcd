/*
 * Covers the button with which the check window offers to save in another line mode, chosen by the
 * findings' fittingMode. CloseFound builds one server finding with the given mode, and Confirm
 * queues the click before it opens the window, since the call blocks until the window closes. The
 * mode returned in lineMode is then compared with the row.
 */
#include "editor/CheckBeforeSave.h"
#include "tests/ui/support/ModalScript.h"
#include "ui/dialogs/SaveCheckWindow.h"

#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace pkw {
namespace {

using test::Child;
using test::ClickChild;
using test::ModalScript;

SaveFindings CloseFound(const char* fittingMode) {
    SaveFindings findings;
    findings.serverFindings = {
        {"Answer to XDCC LIST", "ngircd", "closes mIRC's connection: line 1 is over 512 bytes as mIRC sends it", true}};
    findings.fittingMode = fittingMode;
    return findings;
}

SaveChoice Confirm(ModalScript& script, const SaveFindings& findings, ModalScript::DialogAction act) {
    script.OnNextDialogInItsLoop(std::move(act));
    QtSaveCheck check(CodePage("1252"), nullptr);
    const SaveChoice choice = check.Confirm(findings);
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
    return choice;
}

// One click on the offered mode saves in it; every other way out keeps the list's own mode.
TEST(SaveCheckWindowModes, OneClickSavesInTheModeThatFits) {
    // A null `lineMode` means that no other mode was chosen, which is expected for Save anyway as
    // well as for Cancel.
    struct Row {
        const char* mode;
        const char* clicked;
        bool save;
        const char* lineMode;
    };
    const Row rows[] = {
        {"3", "SaveInFittingMode", true, "3"},
        {"2", "SaveInFittingMode", true, "2"},
        {"3", "SaveAnyway", true, nullptr},
        {"3", "SaveCancel", false, nullptr},
    };
    ModalScript script;
    for (const Row& row : rows) {
        const SaveChoice choice = Confirm(script, CloseFound(row.mode), [&row](QDialog& dialog) {
            const QString listed = Child<QTextEdit>(dialog, "Findings").toPlainText();
            EXPECT_TRUE(listed.contains(QStringLiteral("on ngircd-like servers: closes mIRC's connection")))
                << listed.toStdString();
            const QString caption = Child<QPushButton>(dialog, "SaveInFittingMode").text();
            EXPECT_EQ(caption, std::string_view(row.mode) == "3" ? "Save in packed &mode" : "Save in multi-line &mode");
            ClickChild(dialog, row.clicked);
        });
        EXPECT_EQ(choice.save, row.save) << row.clicked;
        // Null becomes an empty string on both sides, because building a std::string from null is
        // undefined, and the std::string makes this compare characters rather than addresses.
        EXPECT_EQ(choice.lineMode == nullptr ? "" : choice.lineMode, std::string(row.lineMode ? row.lineMode : ""))
            << row.clicked;
    }
    // An empty fittingMode stands for no mode that fits, so the button must be missing altogether.
    script.OnNextDialogInItsLoop([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("SaveInFittingMode")), nullptr) << "no mode fits";
        ClickChild(dialog, "SaveCancel");
    });
    QtSaveCheck(CodePage("1252"), nullptr).Confirm(CloseFound(""));
}

} // namespace
} // namespace pkw
