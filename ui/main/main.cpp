#include "editor/Startup.h"
#include "model/Model.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/Posix.h"
#include "ui/dialogs/QtFilePicker.h"
#include "ui/main/CommandLine.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ProgramFolder.h"
#include "ui/main/SingleInstance.h"
#include "ui/qt/Look.h"
#include "ui/qt/QtMessages.h"

#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>

namespace {

// The places the program works with, found once, around the program folder and executable the caller found.
pkw::Environment FindEnvironment(const std::string& programDir, const std::string& executablePath) {
    pkw::Environment env;
    env.ProgramDir = programDir;
    env.ExecutablePath = executablePath;
    env.WinePrefix = pkw::WinePrefixFor(std::getenv("WINEPREFIX"), std::getenv("HOME"));
    env.WindowsDir = pkw::WindowsDirOf(env.WinePrefix);
    env.CodePage = pkw::AnsiCodePageOf(env.WinePrefix);
    return env;
}

} // namespace

int main(int argc, char** argv) {
    // Before QApplication, which needs a display: --help and --version must work without one.
    if (const std::optional<int> status = pkw::AnswerCommandLine(argc, argv)) {
        return *status;
    }
    QApplication app(argc, argv);
    pkw::qt::ApplyLook(app);

    // Until the main window shows, the start-up messages and the picker stand on their own.
    pkw::qt::QtMessages messages;
    const std::string executablePath = pkw::RunningExecutablePath();
    const std::string executableDir =
        pkw::WithSeparator(executablePath.empty() ? "." : pkw::posix::DirectoryOf(executablePath));
    const pkw::ProgramFolder folder =
        pkw::FindProgramFolder(PKW_HOME_FOLDER, executableDir, std::getenv("PACKWISE_HOME"), std::getenv("HOME"));
    if (folder.path.empty()) {
        messages.Show(folder.problem, "Error", pkw::MessageIcon::Exclamation, pkw::MessageButtons::Ok);
        return 1;
    }
    pkw::SingleInstance instance(folder.path, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    if (!instance.Claim()) {
        if (!instance.LockProblem().empty()) {
            messages.Show("Packwise cannot tell whether another copy of it is running on the program folder " +
                              folder.path + ": its lock file " + instance.LockPath() + " " + instance.LockProblem() +
                              ".\rIf no other copy is running, remove " + instance.LockPath() +
                              " and start Packwise again.",
                          "Error", pkw::MessageIcon::Exclamation, pkw::MessageButtons::Ok);
            return 1;
        }
        // The copy that holds the folder has been asked to come to the front; when it could not be, the user would
        // otherwise see nothing happen.
        if (!instance.AskedTheRunningCopy()) {
            messages.Show("Packwise is already running on the program folder " + folder.path +
                              ", but it could not be asked to come to the front.\r"
                              "Switch to it, or end it and start Packwise again.",
                          "Notice", pkw::MessageIcon::Information, pkw::MessageButtons::Ok);
        }
        return 0;
    }
    // Only now: a second copy ends above without reading the prefix's registry for its code page.
    const pkw::Environment env = FindEnvironment(folder.path, executablePath);

    pkw::Model model;
    pkw::QtFilePicker dialogPicker(env.ProgramDir);
    dialogPicker.SetDosDrives(env.WinePrefix, env.CodePage);
    pkw::RememberingPicker picker(dialogPicker);
    pkw::MainWindow window(model, env, messages, picker);
    QObject::connect(&instance, &pkw::SingleInstance::RaiseRequested, &window, [&window] {
        // During start-up a set-up message or the picker is the window to bring forward.
        QWidget* front = QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget() : &window;
        front->showNormal();
        front->raise();
        front->activateWindow();
    });

    if (pkw::RunStartup(model, env, messages, picker) == pkw::StartupOutcome::Exit) {
        return 0;
    }
    window.ResetToListOne();
    messages.SetParent(&window);
    dialogPicker.SetParent(&window);
    window.show();
    return app.exec();
}
