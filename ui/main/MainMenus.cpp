/*
 * Builds the main window's menu bar and carries out the commands behind it. Switching lists and
 * running the setup again are left to SwitchToList and RunResetup, which work on the shared
 * model_; the methods here then bring the window back in line with it.
 */
#include "ui/dialogs/InfoWindows.h"
#include "ui/main/ListSwitching.h"
#include "ui/main/MainWindow.h"
#include "ui/main/RowOptionButton.h"
#include "ui/main/Startup.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace pkw {

void MainWindow::BuildMenus() {
    QMenu* lists = menuBar()->addMenu(QStringLiteral("&Offer List"));
    lists->setObjectName(QStringLiteral("OfferListMenu"));
    for (int n = 1; n <= kListCount; ++n) {
        QAction* item = lists->addAction(QStringLiteral("Offer List #") + QString::number(n));
        item->setObjectName(QStringLiteral("PkwCheck") + QString::number(n));
        item->setCheckable(true);
        // Captures n by value, as the loop variable is gone by the time the item is triggered.
        connect(item, &QAction::triggered, this, [this, n] { SwitchList(n); });
        pkwCheck_[n] = item;
    }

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

void MainWindow::SwitchList(int n) {
    // The redraw goes along as a callback, so only a switch that returns false needs anything done
    // here.
    if (!SwitchToList(model_, n, messages_, [this] { RefreshView(); })) {
        // Choosing the item toggled its check mark; the list in memory has not changed.
        ShowListChecks();
    }
}

void MainWindow::Resetup(LocateMode mode) {
    if (RunResetup(model_, mode, programDirectory_, messages_, picker_)) {
        ResetToListOne();
    }
}

void MainWindow::ResetToListOne() {
    // Loading stays set while the values and the checked entry change, and is cleared before the
    // redraw.
    model_.Loading = true;
    ResetValuesToListOne(model_);
    entries_[1]->setChecked(true);
    model_.Loading = false;
    RefreshView();
}

} // namespace pkw
