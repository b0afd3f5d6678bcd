#include "tests/ui/main/MainWindowFixture.h"

#include <QApplication>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

// Every window the main window opens comes up centred over it, wherever the main window stands.
namespace pkw::test {
namespace {

class DialogPlaces : public MainWindowTest {
protected:
    // Opens the main window away from the screen's centre, so that a window centred on the screen is told apart.
    void OpenOffCentre() {
        Open();
        window->move(window->pos() + QPoint(60, 50));
        QApplication::processEvents();
    }

    // Runs `open` and expects one dialog, named `name`, centred over the main window.
    void ExpectCentred(const std::string& name, const std::function<void()>& open) {
        QPoint centre;
        const std::size_t before = script.DialogsOpened().size();
        script.OnNextDialog([&centre](QDialog& dialog) {
            centre = dialog.frameGeometry().center();
            dialog.reject();
        });
        open();
        ASSERT_EQ(script.DialogsOpened().size(), before + 1);
        EXPECT_EQ(script.DialogsOpened().back(), name);
        const QPoint expected = window->frameGeometry().center();
        EXPECT_LE((centre - expected).manhattanLength(), 2)
            << name << " centred at " << centre.x() << "," << centre.y() << ", the main window at " << expected.x()
            << "," << expected.y();
    }

    QAction& Action(const char* name) { return *window->findChild<QAction*>(QString::fromLatin1(name)); }
};

TEST_F(DialogPlaces, EveryDialogOpensCentredOverTheMainWindow) {
    // A file that has gone makes Save open the check before it.
    model.List.Packs[1] = {"gone", "10", "0", {}};
    model.List.Packs[1].Files[1] = {files.file("gone.zip"), "10"};
    OpenOffCentre();
    ExpectCentred("Preview", [this] { Action("PreviewOffer").trigger(); });
    ExpectCentred("PkwOptions", [this] { Click("MoreOptions"); });
    ExpectCentred("Form3", [this] { Action("About").trigger(); });
    ExpectCentred("SaveCheck", [this] { Click("Save"); });
    ExpectCentred("Form5", [this] {
        model.StoredList = model.List; // nothing to offer to save
        Click("Exit");
    });
}

} // namespace
} // namespace pkw::test
