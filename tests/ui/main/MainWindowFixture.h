#pragma once

#include "model/Model.h"
#include "tests/support/Files.h"
#include "tests/support/Samples.h"
#include "tests/support/Seams.h"
#include "tests/ui/support/ModalScript.h"
#include "ui/main/MainWindow.h"
#include "ui/main/RowOptionButton.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace pkw::test {

// A Wine prefix of the test's own, with an empty Windows directory.
class WinePrefix {
public:
    WinePrefix() { std::filesystem::create_directories(prefix_.path() / "drive_c" / "windows"); }

    std::string Prefix() const { return prefix_.dir(); }
    std::string WindowsDir() const { return (prefix_.path() / "drive_c" / "windows").string() + "/"; }
    std::string ClientIni() const { return WindowsDir() + "mirc.ini"; }
    const TempDir& dir() const { return prefix_; }

private:
    TempDir prefix_;
};

// The main window over a model whose program directory and Windows directory are temporary folders. Messages
// and the picker are scripted; dialogs opened through the modal runner go to `script`.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        model.List.Settings = DefaultSettings(wine.ClientIni(), "0");
        model.List.Settings.NickName = "Tester";
    }

    // Builds the window over the model as it is, taken as list 1 just read from its file, at pack 1, and makes it
    // the active window.
    void Open() {
        model.StoredList = model.List;
        window = std::make_unique<MainWindow>(model, env, messages, remembering);
        window->ResetToListOne();
        ShowActive(*window);
    }

    template <typename T> T& Control(const std::string& name) { return Child<T>(*window, name.c_str()); }
    QLineEdit& Box(int index) { return Control<QLineEdit>("EntryDesc" + std::to_string(index)); }
    QRadioButton& Entry(int n) { return Control<QRadioButton>("Entries" + std::to_string(n)); }
    QRadioButton& Slot(int n) { return Control<QRadioButton>("FileEntries" + std::to_string(n)); }
    QAction& ListItem(int n) {
        return *window->findChild<QAction*>(QString::fromStdString("PkwCheck" + std::to_string(n)));
    }
    // A slot's whole caption (the button itself may show it shortened).
    std::string SlotCaption(int n) {
        return Control<RowOptionButton>("FileEntries" + std::to_string(n)).Caption().toStdString();
    }
    std::string TotalSize() { return Control<QLabel>("TotalSize").text().toStdString(); }
    void Click(const std::string& name) { ClickChild(*window, name.c_str()); }
    // Presses Save anyway in the check window that the next Save opens.
    void SaveAnywayAfterTheCheck() {
        script.OnNextDialog([](QDialog& check) { ClickChild(check, "SaveAnyway"); });
    }

    // A file of `size` bytes in its own temporary folder.
    std::string MakeFile(const std::string& name, std::size_t size) {
        const std::string path = files.file(name);
        WriteFile(path, std::string(size, 'x'));
        return path;
    }

    WinePrefix wine;
    TempDir program;
    TempDir files;
    Environment env = TestEnvironment(program.dir(), wine.Prefix());
    Model model;
    RecordingMessages messages;
    ScriptedPicker picker;
    RememberingPicker remembering{picker};
    ModalScript script;
    std::unique_ptr<MainWindow> window;
};

} // namespace pkw::test
