#include "model/Model.h"
#include "platform/Files.h"
#include "platform/qt/Look.h"
#include "platform/qt/QtMessages.h"
#include "ui/dialogs/FilePickerDialog.h"
#include "ui/main/CommandLine.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ProgramFolder.h"
#include "ui/main/Startup.h"

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
    // Before QApplication, which needs a display: --help and --version must work without one.
    if (const std::optional<int> status = pkw::AnswerCommandLine(argc, argv)) {
        return *status;
    }
    QApplication app(argc, argv);
    pkw::qt::ApplyLook(app);

    pkw::Model model;
    // Until the main window shows, the start-up messages and the picker stand on their own.
    pkw::qt::QtMessages messages;
    pkw::FilePickerDialogPicker picker;
    const pkw::ProgramFolder folder = pkw::FindProgramFolder(PKW_HOME_FOLDER, pkw::ProgramDirectory(),
                                                             std::getenv("PACKWISE_HOME"), std::getenv("HOME"));
    if (folder.path.empty()) {
        messages.Show(folder.problem, "Error", pkw::MessageIcon::Exclamation, pkw::MessageButtons::Ok);
        return 1;
    }
    const std::string& programDirectory = folder.path;
    pkw::MainWindow window(model, messages, picker, programDirectory);

    if (pkw::RunStartup(model, programDirectory, messages, picker) == pkw::StartupOutcome::Exit) {
        return 0;
    }
    window.ResetToListOne();
    messages.SetParent(&window);
    picker.SetParent(&window);
    window.show();
    return app.exec();
}
