#include "tests/support/Files.h"
#include "tests/ui/support/ModalScript.h"
#include "ui/dialogs/QtFilePicker.h"

#include <gtest/gtest.h>

// A dialog of a window comes up centred over that window, not at a place of its own on the screen.
namespace pkw {
namespace {

class CentredOverParent : public testing::Test {
protected:
    CentredOverParent() {
        parent.setGeometry(90, 70, 500, 400); // away from the screen's centre
        test::ShowActive(parent);
    }

    void ExpectCentred(const QWidget& dialog) {
        const QPoint offset = dialog.frameGeometry().center() - parent.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2)
            << dialog.objectName().toStdString() << " is off by " << offset.x() << "," << offset.y();
    }

    QWidget parent;
};

TEST_F(CentredOverParent, ThePicker) {
    test::TempDir start;
    test::ModalScript script;
    script.OnNextDialogInItsLoop([this](QDialog& dialog) {
        ExpectCentred(dialog);
        dialog.reject();
    });
    QtFilePicker picker(start.dir(), &parent);
    EXPECT_FALSE(picker.Pick().has_value());
}

} // namespace
} // namespace pkw
