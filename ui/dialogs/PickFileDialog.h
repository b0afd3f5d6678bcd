#pragma once

#include "ui/qt/QtMessages.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <string>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace pkw {

// "Pick File" (Form2): a volume selector, a directory list, a file list and an editable path box. OK accepts the
// path box only when it names an existing ordinary file; every other way of closing rejects the dialog.
class PickFileDialog : public QDialog {
    Q_OBJECT

public:
    // Opens on `startDir` (a directory ending in "/"), or on its nearest existing parent when it is gone.
    explicit PickFileDialog(const std::string& startDir, QWidget* parent = nullptr);

    // Valid after the dialog was accepted: the path box text as typed, and the directory the lists showed.
    const std::string& PickedPath() const { return pickedPath_; }
    const std::string& ListDirectory() const { return listDirectory_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void FillVolumes();
    void ShowDirectory(const QString& requested);
    void SelectVolumeOf(const QString& dir);
    void OnVolumeChosen(int index);
    void OnDirectoryActivated(QListWidgetItem* item);
    void OnFileChosen();
    void OnOk();

    QLineEdit* pathBox_ = nullptr;
    QComboBox* volumes_ = nullptr;
    QListWidget* directories_ = nullptr;
    QListWidget* files_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;

    qt::QtMessages messages_;
    QString dir_;                       // the directory both lists show, ending in "/"
    QHash<QString, QString> lastDirOf_; // per volume root: where the user was last, so coming back returns there
    bool filling_ = false;
    std::string pickedPath_;
    std::string listDirectory_;
};

} // namespace pkw
