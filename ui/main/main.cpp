#include "editor/Startup.h"
#include "model/Model.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/Posix.h"
#include "ui/dialogs/FilePickerDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/qt/Look.h"
#include "ui/qt/QtMessages.h"

#include <QApplication>
#include <cstdlib>

namespace {

// The places the program works with, found once: the program keeps its files beside its executable.
pkw::Environment FindEnvironment() {
    pkw::Environment env;
    env.ExecutablePath = pkw::RunningExecutablePath();
    env.ProgramDir = pkw::WithSeparator(env.ExecutablePath.empty() ? "." : pkw::posix::DirectoryOf(env.ExecutablePath));
    env.WinePrefix = pkw::WinePrefixFor(std::getenv("WINEPREFIX"), std::getenv("HOME"));
    env.WindowsDir = pkw::WindowsDirOf(env.WinePrefix);
    env.CodePage = pkw::AnsiCodePageOf(env.WinePrefix);
    return env;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    pkw::qt::ApplyLook(app);

    const pkw::Environment env = FindEnvironment();
    pkw::Model model;
    // Until the main window shows, the start-up messages and the picker stand on their own.
    pkw::qt::QtMessages messages;
    pkw::FilePickerDialogPicker dialogPicker(env.ProgramDir);
    pkw::RememberingPicker picker(dialogPicker);
    pkw::MainWindow window(model, env, messages, picker);

    if (pkw::RunStartup(model, env, messages, picker) == pkw::StartupOutcome::Exit) {
        return 0;
    }
    window.ResetToListOne();
    messages.SetParent(&window);
    dialogPicker.SetParent(&window);
    window.show();
    return app.exec();
}
