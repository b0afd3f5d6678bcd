#pragma once

#include "platform/WineDrives.h"
#include "ui/qt/ClientText.h"
#include "ui/qt/QtMessages.h"

#include <QDialog>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace pkw {

// "Pick File" (Form2): a volume selector, a directory list, a file list and an editable path box. OK accepts the
// path box only when it names an existing ordinary file; a name or a relative path typed there is taken in the
// directory the lists show, and a directory typed there is shown instead. Every other way of closing rejects the
// dialog. Names are kept as the system's bytes: one that is not valid text is shown as well as it can be and
// chosen by its real bytes. Names that start with a dot are listed only while the name typed in the path box starts
// with one.
class PickFileWindow : public QDialog {
    Q_OBJECT

public:
    // Opens on `startDir` (a directory ending in "/"), or on its nearest existing parent when it is gone.
    explicit PickFileWindow(const std::string& startDir, QWidget* parent = nullptr);

    // Where a typed DOS path (a drive letter, a colon, a backslash) leads, for a list made on Windows: the native file
    // through the Wine prefix's drive mapping, or nothing. The path is the client's text, in `codePage`. Without a
    // resolver, such a path is taken in the listed folder.
    using DosResolver = std::function<std::optional<std::string>(const std::string& dosPath)>;
    void SetDosResolver(DosResolver resolver, const CodePage& codePage);

    // Puts the Wine prefix's drives first in the volume selector.
    void ShowWineDrives(const std::vector<WineDrive>& drives);

    // Valid after the dialog was accepted: the chosen file's absolute path, and the directory the lists showed.
    const std::string& PickedPath() const { return pickedPath_; }
    const std::string& ListDirectory() const { return listDirectory_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void FillVolumes();
    void ShowDirectory(const std::string& requested);
    void FillLists();
    void ShowHiddenFor(const QString& typed);
    void SelectVolumeOf(const std::string& dir);
    void SetPathBox(std::string path);
    void OnVolumeChosen(int index);
    void OnDirectoryActivated(QListWidgetItem* item);
    void OnFileChosen();
    void OnFileDoubleClicked();
    void OnOk();

    QLineEdit* pathBox_ = nullptr;
    QComboBox* volumes_ = nullptr;
    QListWidget* directories_ = nullptr;
    QListWidget* files_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;

    qt::QtMessages messages_;
    std::string dir_;                              // the directory both lists show, ending in "/"
    std::string pathBoxBytes_;                     // what the dialog last put into the path box, as bytes
    std::map<std::string, std::string> lastDirOf_; // per volume root: where the user was last there
    bool filling_ = false;
    bool showHidden_ = false;
    DosResolver dosResolver_;
    std::optional<qt::ClientText> dosText_;
    std::string pickedPath_;
    std::string listDirectory_;
};

} // namespace pkw
