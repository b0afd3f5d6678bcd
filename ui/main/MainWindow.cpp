#include "ui/main/MainWindow.h"

#include "editor/ListSwitching.h"
#include "editor/Resetup.h"
#include "editor/Save.h"
#include "editor/Startup.h"
#include "editor/UnsavedChanges.h"
#include "ui/dialogs/InfoWindows.h"
#include "ui/dialogs/PreviewWindow.h"
#include "ui/main/PackEditor.h"
#include "ui/main/PackOptionIcons.h"
#include "ui/options/OptionsWindow.h"
#include "ui/qt/Controls.h"
#include "ui/qt/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace pkw {

MainWindow::MainWindow(Model& model, const Environment& env, Messages& messages, RememberingPicker& picker,
                       QWidget* parent)
    : QMainWindow(parent)
    , model_(model)
    , env_(env)
    , messages_(messages)
    , saveCheck_(CodePage(env.CodePage), this)
    , picker_(picker) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Packwise for Windows"));
    setWindowIcon(ProgramIcon());
    BuildMenus();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Form1Controls"));
    setCentralWidget(central);
    // The command buttons, made after the pack editor, stand on top of its area and follow it in the Tab order.
    packEditor_ = new PackEditor(model_, env_, messages_, picker_, central);
    qt::PlaceInTwips(*packEditor_, 0, 0, PackEditor::kWidthTwips, PackEditor::kHeightTwips);
    connect(packEditor_, &PackEditor::Refreshed, this, &MainWindow::ShowListChecks);
    BuildCommandButtons(*central);

    // Not filled yet: every caller resets the window to list 1 (ResetToListOne) before it shows it.
    qt::SetUpFixedWindow(*this, 60, 600, 9495, 6540);
}

void MainWindow::BuildMenus() {
    QMenu* lists = menuBar()->addMenu(QStringLiteral("&Offer List"));
    lists->setObjectName(QStringLiteral("OfferListMenu"));
    for (int n = 1; n <= kListCount; ++n) {
        QAction* item = lists->addAction(QStringLiteral("Offer List #") + QString::number(n));
        item->setObjectName(QStringLiteral("PkwCheck") + QString::number(n));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, n] { SwitchList(n); });
        pkwCheck_[n] = item;
    }
    lists->addSeparator();
    QAction* preview = lists->addAction(QStringLiteral("&Preview What Other Users Receive..."));
    preview->setObjectName(QStringLiteral("PreviewOffer"));
    connect(preview, &QAction::triggered, this, &MainWindow::PreviewClicked);

    QMenu* setup = menuBar()->addMenu(QStringLiteral("&Setup"));
    setup->setObjectName(QStringLiteral("setuptop"));
    QAction* autoFind = setup->addAction(QStringLiteral("Re-Setup pkw (AutoFind mIRC INI File)"));
    autoFind->setObjectName(QStringLiteral("MENUAutoFind"));
    connect(autoFind, &QAction::triggered, this, [this] { Resetup(LocateMode::Auto); });
    QAction* manualFind = setup->addAction(QStringLiteral("Re-Setup pkw (Specify mIRC INI File)"));
    manualFind->setObjectName(QStringLiteral("MENUManualFind"));
    connect(manualFind, &QAction::triggered, this, [this] { Resetup(LocateMode::Manual); });

    QAction* about = menuBar()->addAction(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("About"));
    connect(about, &QAction::triggered, this, [this] { ShowAboutWindow(this); });
}

void MainWindow::BuildCommandButtons(QWidget& central) {
    struct CommandButton {
        const char* name;
        const char* caption;
        int top;
        void (MainWindow::*handler)();
    };
    const CommandButton buttons[] = {
        {"Save", "Save Offer List", 4590, &MainWindow::SaveClicked},
        {"MoreOptions", "More Options", 5100, &MainWindow::MoreOptionsClicked},
        {"Exit", "Exit Packwise", 5610, &MainWindow::ExitClicked},
    };
    for (const CommandButton& spec : buttons) {
        QPushButton* button = qt::MakeButton(central, QString::fromLatin1(spec.name), QString::fromLatin1(spec.caption),
                                             6300, spec.top, 3135, 420);
        connect(button, &QPushButton::clicked, this, spec.handler);
    }

    // Ctrl+S saves wherever the focus is, a description box included.
    auto* save = new QAction(this);
    save->setObjectName(QStringLiteral("SaveShortcut"));
    save->setShortcut(QKeySequence::Save);
    save->setShortcutContext(Qt::WindowShortcut);
    addAction(save);
    connect(save, &QAction::triggered, this, &MainWindow::SaveClicked);
    central.findChild<QPushButton*>(QStringLiteral("Save"))
        ->setToolTip(QStringLiteral("Save Offer List (") + save->shortcut().toString(QKeySequence::NativeText) +
                     QStringLiteral(")"));
}

void MainWindow::RefreshView() {
    packEditor_->Refresh();
}

void MainWindow::ShowListChecks() {
    for (int n = 1; n <= kListCount; ++n) {
        pkwCheck_[n]->setChecked(n == model_.CurrentList);
    }
}

void MainWindow::ResetToListOne() {
    ResetValuesToListOne(model_);
    packEditor_->ShowPackOne();
}

void MainWindow::ShowChangesSince(const OfferList& before) {
    if (model_.List != before) {
        RefreshView();
    } else {
        ShowListChecks();
    }
}

void MainWindow::SwitchList(int n) {
    packEditor_->StoreTypedDescription();
    const OfferList before = model_.List;
    if (!OfferToSaveChanges(model_, env_, messages_, saveCheck_) ||
        !SwitchToList(model_, n, env_, messages_, [this] { RefreshView(); })) {
        // Choosing the item toggled its check mark; the list in memory is still the same list.
        ShowChangesSince(before);
    }
}

void MainWindow::Resetup(LocateMode mode) {
    packEditor_->StoreTypedDescription();
    const OfferList before = model_.List;
    const auto offerToSave = [this] { return OfferToSaveChanges(model_, env_, messages_, saveCheck_); };
    if (RunResetup(model_, mode, env_, messages_, picker_, offerToSave)) {
        ResetToListOne();
    } else {
        // The save offered first may have taken the files' current sizes before the Re-Setup stopped.
        ShowChangesSince(before);
    }
}

void MainWindow::PreviewClicked() {
    packEditor_->StoreTypedDescription();
    ShowPreviewWindow(model_.List, env_, this);
}

void MainWindow::SaveClicked() {
    packEditor_->StoreTypedDescription();
    const OfferList before = model_.List;
    // Redrawn after a save that ran to its end; a refused or failed save leaves the window as it is, unless the
    // check before it took the files' current sizes.
    if (SaveOfferList(model_, env_, messages_, saveCheck_) == SaveOutcome::Saved) {
        RefreshView();
    } else {
        ShowChangesSince(before);
    }
}

void MainWindow::MoreOptionsClicked() {
    // The redraw after the options window writes the list's texts back over the boxes.
    packEditor_->StoreTypedDescription();
    RunOptionsWindow(model_, CodePage(env_.CodePage), this);
    RefreshView();
}

void MainWindow::ExitClicked() {
    picker_.ForgetCancel();
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    packEditor_->StoreTypedDescription();
    const OfferList before = model_.List;
    if (!OfferToSaveChanges(model_, env_, messages_, saveCheck_)) {
        ShowChangesSince(before);
        event->ignore();
        return;
    }
    // The program ends with this window; the commands window is the last the user sees, except right after a
    // cancelled file pick.
    if (!picker_.LastPickCancelled()) {
        ShowCommandsWindow(this);
    }
    event->accept();
}

} // namespace pkw
