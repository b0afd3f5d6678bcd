#pragma once

#include "model/Model.h"
#include "tests/support/TestSupport.h"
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

// A small client INI file with one alias of the user's own and a remote section.
inline std::string SampleClientIni() {
    return JoinCrLf({"[mirc]", "user=Tester", "", "[aliases]", "alias0=/op /mode # +o $1", "", "[commands]",
                     "cm0=1:PING:/notice $nick pong", ""});
}

// The 97 lines of a new default list 1 for the given client INI path.
inline std::string DefaultListOne(const std::string& clientIni) {
    std::vector<std::string> lines{"\"2.00\"",
                                   "\"Nonym\"",
                                   "\"" + clientIni + "\"",
                                   "\"0\"",
                                   "\"1\"",
                                   "\"1\"",
                                   "\"[**] PACKS OFFERED. /MSG %N% XDCC SEND #N for autosend pack #N\"",
                                   "\"%T% Packs Offered. (%A%kb)  Type /CTCP %N% XDCC LIST for a list of files I'm "
                                   "offering.\"",
                                   "\"#%P% %D% [%F% file(s), %K%kb]\""};
    for (int p = 1; p <= kPackCount; ++p) {
        lines.insert(lines.end(), {"\"0\"", "\"\"", "\"0\"", "\"^DONE^\",\"^DONE^\""});
    }
    return JoinCrLf(lines);
}

// A list file with the given header nickname and the given descriptions for packs 1, 2, ... (no files).
inline std::string ListFileWith(const std::string& nickName, const std::vector<std::string>& descriptions) {
    std::vector<std::string> lines{
        "\"2.00\"",    "\"" + nickName + "\"", "\"C:\\MIRC\\MIRC.INI\"", "\"0\"", "\"1\"", "\"1\"", "\"top\"",
        "\"summary\"", "\"#%P% %D%\""};
    for (int p = 1; p <= kPackCount; ++p) {
        const std::string description = p <= static_cast<int>(descriptions.size()) ? descriptions[p - 1] : "";
        lines.insert(lines.end(), {"\"0\"", "\"" + description + "\"", "\"0\"", "\"^DONE^\",\"^DONE^\""});
    }
    return JoinCrLf(lines);
}

// The main window over a model whose program directory and Windows directory are temporary folders. Messages
// and the picker are scripted; dialogs opened through the modal runner go to `script`.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        model.List.Settings = DefaultSettings(wine.ClientIni(), "0");
        model.List.Settings.NickName = "Tester";
    }

    // Builds the window over the model as it is, at list 1 pack 1, and makes it the active window.
    void Open() {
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
