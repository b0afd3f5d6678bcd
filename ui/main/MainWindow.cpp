#include "ui/main/MainWindow.h"

#include "clientscript/Save.h"
#include "platform/qt/Twips.h"
#include "ui/dialogs/InfoWindows.h"
#include "ui/main/PackOptionIcons.h"
#include "ui/options/OptionsWindow.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace pkw {

MainWindow::MainWindow(Model& model, Messages& messages, FilePicker& picker, std::string programDirectory,
                       QWidget* parent)
    : QMainWindow(parent)
    , model_(model)
    , messages_(messages)
    , picker_(picker)
    , programDirectory_(std::move(programDirectory)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Packwise for Windows"));
    setWindowIcon(ProgramIcon());
    BuildMenus();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Form1Controls"));
    setCentralWidget(central);
    // Created in the order in which Tab moves through them.
    BuildPackRows(*central);
    BuildFileSlots(*central);
    BuildFileAndInfoFrames(*central);
    BuildPackOptionButtons(*central);
    BuildCommandButtons(*central);

    qt::SetUpFixedWindow(*this, 60, 600, 9495, 6540);
    RefreshView();
}

MainWindow::~MainWindow() {
    // The boxes outlive this part of the window while it is torn down; their focus loss must not reach it.
    for (QLineEdit* box : entryDesc_) {
        box->removeEventFilter(this);
    }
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
        auto* button = new QPushButton(QString::fromLatin1(spec.caption), &central);
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setAutoDefault(false);
        qt::PlaceInTwips(*button, 6300, spec.top, 3135, 420);
        connect(button, &QPushButton::clicked, this, spec.handler);
    }
}

void MainWindow::SaveClicked() {
    // Redrawn only after a save that ran to its end; a refused or failed save leaves the window as it is.
    if (SaveOfferList(model_, messages_) == SaveOutcome::Saved) {
        RefreshView();
    }
}

void MainWindow::MoreOptionsClicked() {
    RunOptionsWindow(model_, this);
    RefreshView();
}

void MainWindow::ExitClicked() {
    model_.PickCancelled = false;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The program ends with this window; the commands window is the last the user sees, except right after a
    // cancelled file pick.
    if (!model_.PickCancelled) {
        ShowCommandsWindow(this);
    }
    event->accept();
}

} // namespace pkw
