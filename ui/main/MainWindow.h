#pragma once

#include "clientsetup/ClientSetup.h"
#include "model/FilePicker.h"
#include "model/Model.h"
#include "platform/Messages.h"

#include <QMainWindow>
#include <array>
#include <string>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace pkw {

class RowOptionButton;

// The main window (Form1): the pack editor, the Offer List, Setup and About menus, and Save, More Options and Exit.
// Every handler changes the model and redraws the whole window from it (RefreshView). Messages and the file picker
// are handed in, so that tests answer them.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // `programDirectory` is the executable's directory; the setup commands set ProgramDir from it again.
    MainWindow(Model& model, Messages& messages, FilePicker& picker, std::string programDirectory,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Fills every control from the model. While it runs, Loading is true and the handlers that copy a control's
    // value into the model do nothing.
    void RefreshView();

    // Pack 1 of list 1 current, slot 1 selected in every pack, then RefreshView: after start-up and Re-Setup.
    void ResetToListOne();

protected:
    // Unloading the window shows the commands window unless the last file pick was cancelled.
    void closeEvent(QCloseEvent* event) override;
    // The description boxes: a mouse press selects the box's pack, losing the focus stores the description.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction, one area each (PackEditorView.cpp, MainMenus.cpp, MainWindow.cpp).
    void BuildPackRows(QWidget& central);
    void BuildFileSlots(QWidget& central);
    void BuildFileAndInfoFrames(QWidget& central);
    void BuildPackOptionButtons(QWidget& central);
    void BuildCommandButtons(QWidget& central);
    void BuildMenus();
    // The part of RefreshView that puts the check mark at the current list's menu item.
    void ShowListChecks();

    // The pack editor (PackEditorHandlers.cpp).
    void SelectPack(int n);
    void SelectPackByDescription(int index);
    void StoreDescriptionOnFocusLoss();
    void SelectFileSlot(int n);
    void CommentClicked(bool checked);
    void PickFileClicked();
    void RemoveFileClicked();
    void ClearAllClicked();
    void DeleteClicked();
    void InsertClicked();
    void SwapClicked();

    // Menus and command buttons (MainMenus.cpp, MainWindow.cpp).
    void SwitchList(int n);
    void Resetup(LocateMode mode);
    void SaveClicked();
    void MoreOptionsClicked();
    void ExitClicked();

    Model& model_;
    Messages& messages_;
    FilePicker& picker_;
    const std::string programDirectory_;

    int swapPending_ = 0; // 1 between the two clicks of Swap Two XDCC Packs
    int swapSource_ = 0;  // the pack that was current at the first click

    // Controls indexed as they are numbered: packs and slots from 1, description boxes from 0.
    Numbered<RowOptionButton*, kPackCount> entries_{};
    std::array<QLineEdit*, kPackCount> entryDesc_{};
    Numbered<RowOptionButton*, kSlotCount> fileEntries_{};
    Numbered<QAction*, kListCount> pkwCheck_{};
    QButtonGroup* entriesGroup_ = nullptr;
    QButtonGroup* fileEntriesGroup_ = nullptr;
    QGroupBox* filesFrame_ = nullptr;
    QCheckBox* commentCheck_ = nullptr;
    QLabel* totalSize_ = nullptr;
};

} // namespace pkw
