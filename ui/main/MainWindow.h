#pragma once

#include "editor/RunClientSetup.h"
#include "editor/Seams.h"
#include "model/Model.h"
#include "platform/Environment.h"
#include "ui/dialogs/SaveCheckWindow.h"

#include <QMainWindow>

class QAction;

namespace pkw {

class PackEditor;

// The main window (Form1): the pack editor, the Offer List (with the preview of what other users receive), Setup and
// About menus, and the Save, More Options and Exit buttons. Messages and the file picker are handed in, so that tests
// answer them; the picker remembers a cancel, because closing the window right after one ends the program without the
// commands window. The controls are empty until the first ResetToListOne, which comes before the window is shown.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(Model& model, const Environment& env, Messages& messages, RememberingPicker& picker,
               QWidget* parent = nullptr);

    // Fills every control from the model, the check mark of the current list's menu item included.
    void RefreshView();

    // Pack 1 of list 1 current, slot 1 selected in every pack, then RefreshView: after start-up and Re-Setup.
    void ResetToListOne();

protected:
    // Closing the window first offers to save unsaved changes (Cancel keeps it open); then it shows the commands
    // window unless the last file pick was cancelled.
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildCommandButtons(QWidget& central);
    void ShowListChecks();

    void SwitchList(int n);
    void Resetup(LocateMode mode);
    void PreviewClicked();
    void SaveClicked();
    // After a save that did not complete: a redraw when the list in memory changed all the same (the check before
    // Save took the files' current sizes), else only the check marks of the list menu.
    void ShowChangesSince(const OfferList& before);
    void MoreOptionsClicked();
    void ExitClicked();

    Model& model_;
    const Environment& env_;
    Messages& messages_;
    QtSaveCheck saveCheck_; // what Save shows of its findings first
    RememberingPicker& picker_;
    PackEditor* packEditor_ = nullptr;
    Numbered<QAction*, kListCount> pkwCheck_{};
};

} // namespace pkw
