#pragma once

#include "editor/PackOperations.h"
#include "editor/Seams.h"
#include "model/Model.h"
#include "ui/qt/ClientText.h"

#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pkw {

class PackDrops;
struct DroppedUrls;
class RowOptionButton;

// The pack editor of the main window: the 22 pack rows with their descriptions, the current pack's 22 file slots,
// the file and info frames and the four pack option buttons. Files dragged from a file manager onto a pack's row, or
// onto the current pack's files, go into that pack's free slots. Every handler changes the model through the editor's
// operations and redraws the whole editor from it (Refresh). Laid out in twips over the main window's area below the
// menu bar, which it shares with the window's command buttons.
class PackEditor : public QWidget {
    Q_OBJECT

public:
    PackEditor(Model& model, const Environment& env, Messages& messages, FilePicker& picker, QWidget* parent);
    ~PackEditor() override;

    // Fills every control from the model. The handlers that copy a control's value into the model ignore what
    // the filling itself sets off.
    void Refresh();

    // Pack 1 current and its option button selected, then Refresh: after start-up and Re-Setup.
    void ShowPackOne();

    // Stores what was typed into the description box that has the focus, for a command that does not move the
    // focus (a menu command, a key, an accessibility action) and must not drop it.
    void StoreTypedDescription();

    // The area the editor's frames cover, in twips, from the top left of the main window's area.
    static constexpr int kWidthTwips = 9495;
    static constexpr int kHeightTwips = 6090;

signals:
    // Every redraw of the editor is a redraw of the whole window.
    void Refreshed();

protected:
    // The description boxes: the focus arriving (by any means) or a click selects the box's pack, losing the
    // focus stores the description.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The 22 description boxes are one stop of Tab and Shift+Tab, at the current pack's box, as each option button
    // group is at its selected button: passing through the boxes would select every pack on the way.
    bool focusNextPrevChild(bool next) override;

private:
    void BuildPackRows();
    void BuildFileSlots();
    void BuildFileAndInfoFrames();
    void BuildPackOptionButtons();

    QString FileCaption(const PackFile& slot) const;
    void ShowDescription(int index, const QString& description);
    void ShowDropTarget(int n);
    void SelectPack(int n);
    void SelectPackByDescription(int index);
    void StoreDescriptionOf(int index);
    void SelectFileSlot(int n);
    void CommentClicked(bool checked);
    void PickFileClicked();
    void RemoveFileClicked();
    void ClearAllClicked();
    void DeleteClicked();
    void InsertClicked();
    void SwapClicked();
    void FilesDropped(int n, const DroppedUrls& dropped);

    Model& model_;
    const Environment& env_;
    const qt::ClientText clientText_;
    Messages& messages_;
    FilePicker& picker_;
    SwapState swap_;
    PackDrops* drops_ = nullptr; // files dragged onto a pack's row or onto the current pack's files
    bool filling_ = false;       // while Refresh sets the controls

    // Controls indexed as they are numbered: packs and slots from 1, description boxes from 0.
    Numbered<RowOptionButton*, kPackCount> entries_{};
    Numbered<QLabel*, kPackCount> packNumbers_{};
    std::array<QLineEdit*, kPackCount> entryDesc_{};
    std::array<std::optional<QString>, kPackCount> tippedDescription_{}; // what each box's tool tip was made for
    Numbered<RowOptionButton*, kSlotCount> fileEntries_{};
    QButtonGroup* entriesGroup_ = nullptr;
    QButtonGroup* fileEntriesGroup_ = nullptr;
    QGroupBox* filesFrame_ = nullptr;
    QCheckBox* commentCheck_ = nullptr;
    QPushButton* pickFile_ = nullptr;
    QPushButton* removeFile_ = nullptr;
    int dropTarget_ = 0; // the pack a drag of files is over, highlighted; 0 for none
    QLabel* totalSize_ = nullptr;
};

} // namespace pkw
