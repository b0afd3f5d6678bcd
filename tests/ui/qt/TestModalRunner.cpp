/*
 * Checks that RunModal hands the dialog to the hook set with SetModalHook and returns the dialog's
 * result, and that without a hook it runs a modal loop. The hook outlives the test that sets it,
 * so it is cleared before the checks.
 */
#include "ui/qt/ModalRunner.h"

#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace pkw::qt {
namespace {

TEST(ModalRunner, HookTakesTheDialogInsteadOfExec) {
    QDialog dialog;
    dialog.setObjectName("Probe");
    std::string seen;
    SetModalHook([&](QDialog& opened) {
        seen = opened.objectName().toStdString();
        opened.accept();
    });
    const int result = RunModal(dialog);
    SetModalHook(nullptr);
    EXPECT_EQ(seen, "Probe");
    EXPECT_EQ(result, QDialog::Accepted);
}

TEST(ModalRunner, HookThatDoesNothingLeavesTheDialogRejected) {
    QDialog dialog;
    SetModalHook([](QDialog&) {});
    const int result = RunModal(dialog);
    SetModalHook(nullptr);
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST(ModalRunner, WithoutHookTheDialogRunsItsOwnLoop) {
    QDialog dialog;
    bool wasVisible = false;
    // The timer fires only once an event loop runs, so this happens inside RunModal; without
    // accept() the loop would not end.
    QTimer::singleShot(0, &dialog, [&] {
        wasVisible = dialog.isVisible() && dialog.isModal();
        dialog.accept();
    });
    EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
    EXPECT_TRUE(wasVisible);
}

} // namespace
} // namespace pkw::qt
