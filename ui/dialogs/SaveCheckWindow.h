#pragma once

#include "editor/CheckBeforeSave.h"
#include "editor/Seams.h"
#include "platform/CodePage.h"
#include "ui/qt/ClientText.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTextEdit;

namespace pkw {

// "Check Before Saving" (SaveCheck): everything the check before Save found, in one read-only list, with "Save
// anyway" and "Cancel". Cancel is the default button, and Escape and the close command cancel too. When sizes have
// changed, a check box takes the files' current sizes (left clear: the stored sizes stay). When another line mode
// would make the answer to XDCC LIST arrive whole, "Save in ... mode" takes that mode and saves in one click.
class SaveCheckWindow : public QDialog {
    Q_OBJECT

public:
    // Quoted text of the list is shown in the client's code page, `clientText`.
    SaveCheckWindow(const SaveFindings& findings, const qt::ClientText& clientText, QWidget* parent = nullptr);

    // What the user chose, once the window has closed.
    SaveChoice Choice() const;

private:
    void FillFindings(const SaveFindings& findings, const qt::ClientText& clientText);

    QTextEdit* findings_ = nullptr;
    QCheckBox* takeSizes_ = nullptr;    // only when sizes have changed
    QPushButton* saveInMode_ = nullptr; // only when a line mode fits
    const char* fittingMode_ = nullptr;
    bool saveInModeClicked_ = false;
    QPushButton* saveAnyway_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The check before Save of the windows: SaveCheckWindow, opened modally through qt::RunModal over `parent`.
class QtSaveCheck : public SaveCheck {
public:
    QtSaveCheck(const CodePage& codePage, QWidget* parent)
        : clientText_(codePage)
        , parent_(parent) {}
    SaveChoice Confirm(const SaveFindings& findings) override;

private:
    qt::ClientText clientText_;
    QWidget* parent_;
};

} // namespace pkw
