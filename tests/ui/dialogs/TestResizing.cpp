/*
 * Opens each of the two windows, makes it larger and checks that every named control has moved or
 * grown by exactly the right amount. Each test passes ExpectFollowing a map from control name to
 * expected behaviour, then closes the dialog from inside the hook. The hook runs in the dialog's
 * own event loop.
 */
#include "editor/CheckBeforeSave.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/ui/support/ModalScript.h"
#include "ui/dialogs/PreviewWindow.h"
#include "ui/dialogs/SaveCheckWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <map>
#include <string>

// The preview and the check before Save report long texts: the user may make them larger, and their text grows with
// them while the buttons stay in the corner.
namespace pkw {
namespace {

using test::Child;
using test::ModalScript;

// Width and height differ, so a control that follows the wrong direction is noticed.
constexpr QSize kGrown(300, 200);

// For a control at (10, 20) sized 400 by 150, Grows gives 700 by 350 in place, MovesWithCorner
// gives (310, 220) at the old size, GrowsWide gives 700 by 150 in place, and GrowsWideMovesDown
// gives 700 by 150 at (10, 220).
enum class Expect { Grows, MovesWithCorner, GrowsWide, GrowsWideMovesDown };

// Resizes the open `dialog` by kGrown and checks each named control against where it was.
void ExpectFollowing(QDialog& dialog, const std::map<std::string, Expect>& controls) {
    EXPECT_LT(dialog.minimumSize().width(), dialog.maximumSize().width()) << "not resizable";
    // The user must also be able to shrink the window to about two thirds. The 1 allows for
    // integer division: a width of 625 gives 416 + 1.
    EXPECT_LE(dialog.minimumSize().width(), dialog.width() * 2 / 3 + 1);
    // All positions are recorded before the resize, since afterwards the old ones are gone.
    std::map<std::string, QRect> before;
    for (const auto& [name, expect] : controls) {
        before[name] = Child<QWidget>(dialog, name.c_str()).geometry();
    }
    dialog.resize(dialog.size() + kGrown);
    // Lets pending resize and layout events run before the new positions are read.
    QApplication::processEvents();
    for (const auto& [name, expect] : controls) {
        const QRect was = before[name];
        const QRect now = Child<QWidget>(dialog, name.c_str()).geometry();
        QRect expected = was;
        switch (expect) {
        case Expect::Grows:
            expected.setSize(was.size() + kGrown);
            break;
        case Expect::MovesWithCorner:
            expected.translate(kGrown.width(), kGrown.height());
            break;
        case Expect::GrowsWide:
            expected.setWidth(was.width() + kGrown.width());
            break;
        case Expect::GrowsWideMovesDown:
            expected.translate(0, kGrown.height());
            expected.setWidth(was.width() + kGrown.width());
            break;
        }
        EXPECT_EQ(now, expected) << name;
    }
}

TEST(Resizing, ThePreviewsLinesGrowWithItsWindow) {
    test::TempDir program;
    test::TempDir wine;
    const Environment env = test::TestEnvironment(program.dir(), wine.dir());
    const Model model = test::FullOffer();
    ModalScript script;
    script.OnNextDialogInItsLoop([](QDialog& dialog) {
        ExpectFollowing(dialog, {{"PreviewLines", Expect::Grows},
                                 {"PreviewClose", Expect::MovesWithCorner},
                                 {"PreviewSummary", Expect::GrowsWide},
                                 {"PreviewAudience", Expect::GrowsWide}});
        dialog.accept();
    });
    ShowPreviewWindow(model.List, env, nullptr);
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
}

TEST(Resizing, TheChecksFindingsGrowWithItsWindow) {
    SaveFindings findings;
    // One file whose size is given as 20000 but is now 20100, so that the window has a finding to
    // show.
    findings.changedSizes = {{1, 1, "/UTIL/A.ZIP", "20000", 20100}};
    ModalScript script;
    script.OnNextDialogInItsLoop([](QDialog& dialog) {
        ExpectFollowing(dialog, {{"Findings", Expect::Grows},
                                 {"SaveAnyway", Expect::MovesWithCorner},
                                 {"SaveCancel", Expect::MovesWithCorner},
                                 {"TakeCurrentSizes", Expect::GrowsWideMovesDown},
                                 {"SaveCheckIntro", Expect::GrowsWide}});
        // Rejecting the dialog is what makes Confirm report below that nothing is to be saved.
        dialog.reject();
    });
    QtSaveCheck check(CodePage("1252"), nullptr);
    EXPECT_FALSE(check.Confirm(findings).save);
    EXPECT_EQ(script.DialogsLeftOpen(), 0);
}

} // namespace
} // namespace pkw
