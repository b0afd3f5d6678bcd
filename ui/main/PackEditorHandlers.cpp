#include "platform/qt/Text.h"
#include "ui/main/MainWindow.h"
#include "ui/main/PackOperations.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

namespace pkw {
namespace {

// Focus that leaves for a menu, a message box or another application is not the user moving on to another control.
bool StoresDescription(Qt::FocusReason reason) {
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::MenuBarFocusReason;
}

} // namespace

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto box = std::find(entryDesc_.begin(), entryDesc_.end(), watched);
    if (box != entryDesc_.end()) {
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            SelectPackByDescription(static_cast<int>(box - entryDesc_.begin()));
        } else if (event->type() == QEvent::FocusOut && StoresDescription(static_cast<QFocusEvent*>(event)->reason())) {
            StoreDescriptionOnFocusLoss();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::SelectPack(int n) {
    if (model_.Loading) {
        return;
    }
    model_.CurrentPack = n;
    RefreshView();
}

void MainWindow::SelectPackByDescription(int index) {
    model_.CurrentPack = index + 1;
    RefreshView();
}

// Whichever box lost the focus, the text stored is that of the current pack's own box.
void MainWindow::StoreDescriptionOnFocusLoss() {
    if (model_.Loading) {
        return;
    }
    const int k = model_.CurrentPack;
    const QLineEdit* box = entryDesc_[static_cast<std::size_t>(k - 1)];
    StoreDescription(model_, qt::ToBytesKeeping(box->text(), model_.List.Packs[k].Description));
    RefreshView();
}

void MainWindow::SelectFileSlot(int n) {
    if (model_.Loading) {
        return;
    }
    model_.SelectedFile[model_.CurrentPack] = n;
    RefreshView();
}

void MainWindow::CommentClicked(bool checked) {
    if (model_.Loading) {
        return;
    }
    if (SetCommentFlag(model_, checked)) {
        RefreshView();
    }
}

void MainWindow::PickFileClicked() {
    PickFileIntoSelectedSlot(model_, messages_, picker_);
    RefreshView();
}

void MainWindow::RemoveFileClicked() {
    if (RemoveSelectedFile(model_)) {
        RefreshView();
    }
}

void MainWindow::ClearAllClicked() {
    AskAndClearAllPacks(model_, messages_);
    RefreshView();
}

void MainWindow::DeleteClicked() {
    DeletePack(model_.List, model_.CurrentPack);
    RefreshView();
}

void MainWindow::InsertClicked() {
    InsertPack(model_.List, model_.CurrentPack);
    RefreshView();
}

// Two clicks: the first remembers the current pack, the second exchanges it with the pack then current.
void MainWindow::SwapClicked() {
    if (swapPending_ == 0) {
        messages_.Show("Pick the destination entry and then click on [Swap Two XDCC Packs] again", "Notice",
                       MessageIcon::None, MessageButtons::Ok);
        swapPending_ = 1;
        swapSource_ = model_.CurrentPack;
        return;
    }
    SwapPacks(model_.List, swapSource_, model_.CurrentPack);
    swapPending_ = 0;
    RefreshView();
}

} // namespace pkw
