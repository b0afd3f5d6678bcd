/*
 * Lays out the pack editing area and keeps its controls and the offer list in the model in step.
 * Input goes one way: a click, a focus change or a drop reaches a handler, which changes model_
 * through an editor operation, and Refresh then fills the controls from model_. Typed description
 * text is the exception: it lives in its box until the focus leaves or a command stores it, and it
 * has to be stored before a Refresh, which puts the model's text back. While filling_ is set, the
 * handlers that copy a control's state into the model return at once. The builders run once, in
 * Tab order, after drops_ exists, because they register widgets with it.
 */
#include "ui/main/PackEditor.h"

#include "editor/PutFiles.h"
#include "model/PackFigures.h"
#include "model/TextFlags.h"
#include "platform/ClientView.h"
#include "templates/SizeToKb.h"
#include "ui/main/PackDrops.h"
#include "ui/main/PackOptionIcons.h"
#include "ui/main/RowOptionButton.h"
#include "ui/qt/Controls.h"
#include "ui/qt/LongText.h"
#include "ui/qt/Text.h"
#include "ui/qt/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

namespace pkw {

namespace {

using qt::FromBytes;
using qt::PlaceInTwips;

// Layout in twips, within the area below the menu bar. Packs and file slots stand in two columns of eleven.
constexpr int kRowsPerColumn = 11;
constexpr int kMargin = 60;
constexpr int kLeftWidth = 6120;
constexpr int kColumnWidth = 3000;
constexpr int kFrameTitle = 240;
constexpr int kPackFrameTop = kMargin;
constexpr int kPackRowHeight = 270;
// 240 + 11 * 270 + 60 = 3270, so the files frame below starts at 60 + 3270 + 60 = 3390.
constexpr int kPackFrameHeight = kFrameTitle + kRowsPerColumn * kPackRowHeight + 60;
constexpr int kFilesFrameTop = kPackFrameTop + kPackFrameHeight + kMargin;
constexpr int kFileRowHeight = 210;
// 240 + 11 * 210 + 90 = 2640. The frame ends at 3390 + 2640 = 6030, and with the margin below that
// gives the 6090 of kHeightTwips in the header, which has to follow a change to these heights.
constexpr int kFilesFrameHeight = kFrameTitle + kRowsPerColumn * kFileRowHeight + 90;
constexpr int kRightLeft = kMargin + kLeftWidth + 120;
// The right column starts at 60 + 6120 + 120 = 6300 and ends at 9435; one more margin gives the
// 9495 of kWidthTwips in the header.
constexpr int kRightWidth = 3135;

// Row and column of entry n (1..22) in a two-column arrangement.
int RowOf(int n) {
    // Entries 1 to 11 give rows 0 to 10, and entry 12 starts again at row 0.
    return (n - 1) % kRowsPerColumn;
}
// The integer division picks the column: entry 11 gives 10 / 11 = 0 and left 90, entry 12 gives 11
// / 11 = 1 and left 3090.
int ColumnLeft(int n) {
    return 90 + ((n - 1) / kRowsPerColumn) * kColumnWidth;
}

QGroupBox* MakeFrame(QWidget& parent, const char* name, const QString& title, int left, int top, int width,
                     int height) {
    auto* frame = new QGroupBox(title, &parent);
    frame->setObjectName(QString::fromLatin1(name));
    PlaceInTwips(*frame, left, top, width, height);
    return frame;
}

// Focus that leaves for a menu, a message box or another application is not the user moving on to another control.
bool StoresDescription(Qt::FocusReason reason) {
    // Tab, a mouse click elsewhere or a setFocus call from code does count as moving on, so those
    // reasons store the text.
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::MenuBarFocusReason;
}

} // namespace

PackEditor::PackEditor(Model& model, const Environment& env, Messages& messages, FilePicker& picker, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , env_(env)
    , clientText_(CodePage(env.CodePage))
    , messages_(messages)
    , picker_(picker) {
    setObjectName(QStringLiteral("PackEditor"));
    // Has to exist before the builders run, since they call Watch on it. The callbacks read the
    // model at the moment of the drag, so a pack that has changed since is judged as it is now.
    drops_ = new PackDrops([this](int n) { return TakesFiles(model_.List.Packs[n]); },
                           [this](int n, const DroppedUrls& dropped) { FilesDropped(n, dropped); },
                           [this](int n) { ShowDropTarget(n); }, this);
    // Created in the order in which Tab moves through them.
    BuildPackRows();
    BuildFileSlots();
    BuildFileAndInfoFrames();
    BuildPackOptionButtons();
}

PackEditor::~PackEditor() {
    // The boxes outlive this part of the editor while it is torn down; their focus loss must not reach it.
    for (QLineEdit* box : entryDesc_) {
        box->removeEventFilter(this);
    }
}

// Leaves model_.CurrentPack as it is and relies on it being 1 by now: Refresh checks the button of
// the model's current pack last, so another current pack would take the selection back.
void PackEditor::ShowPackOne() {
    filling_ = true;
    entries_[1]->setChecked(true);
    filling_ = false;
    Refresh();
}

void PackEditor::BuildPackRows() {
    QGroupBox* frame = MakeFrame(*this, "PackNumbersFrame", QStringLiteral("XDCC Pack Numbers And Descriptions"),
                                 kMargin, kPackFrameTop, kLeftWidth, kPackFrameHeight);
    // Each button's id is its pack number, so idClicked hands SelectPack the pack without a
    // lookup.
    entriesGroup_ = new QButtonGroup(this);
    // The option buttons first and the boxes after them, so that Tab reaches the pack group once and then the boxes.
    for (int n = 1; n <= kPackCount; ++n) {
        // Pack 12, for example, is row 0 of the second column: its top is 240 and its left edge
        // 3090.
        const int top = kFrameTitle + RowOf(n) * kPackRowHeight;
        const QString number = QString::number(n);
        QLabel* label =
            qt::MakeLabel(*frame, QStringLiteral("PackNumber") + number, number, ColumnLeft(n), top + 15, 285, 225);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        drops_->Watch(*label, [n] { return n; });
        packNumbers_[n] = label;

        auto* entry = new RowOptionButton(frame);
        entry->setObjectName(QStringLiteral("Entries") + number);
        entry->setAccessibleName(QStringLiteral("Pack ") + number);
        PlaceInTwips(*entry, ColumnLeft(n) + 330, top + 15, 240, 225);
        entriesGroup_->addButton(entry, n);
        entries_[n] = entry;
        drops_->Watch(*entry, [n] { return n; });
    }
    for (int n = 1; n <= kPackCount; ++n) {
        const int top = kFrameTitle + RowOf(n) * kPackRowHeight;
        auto* box = new QLineEdit(frame);
        // The object name counts from 0 and the accessible name from 1: EntryDesc0 is the box of
        // pack 1.
        box->setObjectName(QStringLiteral("EntryDesc") + QString::number(n - 1));
        box->setAccessibleName(QStringLiteral("Description of pack ") + QString::number(n));
        PlaceInTwips(*box, ColumnLeft(n) + 600, top, kColumnWidth - 690, 255);
        // Qt asks the filter installed last first, so drops_, added below, sees a drag before this
        // editor does. The editor's own filter acts on mouse presses and focus changes and lets
        // the rest through.
        box->installEventFilter(this);
        qt::AcceptOnlyClientText(*box, clientText_);
        drops_->Watch(*box, [n] { return n; });
        entryDesc_[static_cast<std::size_t>(n - 1)] = box;
    }
    // idClicked comes from a click and not from setChecked, so Refresh can check a button without
    // selecting a pack again.
    connect(entriesGroup_, &QButtonGroup::idClicked, this, &PackEditor::SelectPack);
}

void PackEditor::BuildFileSlots() {
    filesFrame_ = MakeFrame(*this, "FilesFrame", QString(), kMargin, kFilesFrameTop, kLeftWidth, kFilesFrameHeight);
    // Asks for the current pack when the drag arrives, unlike the rows above, whose number is
    // fixed when they are built. The frame is watched in place of its slot buttons, so a drop goes
    // to the pack and not to the slot under the pointer.
    drops_->Watch(*filesFrame_, [this] { return model_.CurrentPack; });
    fileEntriesGroup_ = new QButtonGroup(this);
    for (int n = 1; n <= kSlotCount; ++n) {
        auto* slot = new RowOptionButton(filesFrame_);
        slot->setObjectName(QStringLiteral("FileEntries") + QString::number(n));
        PlaceInTwips(*slot, ColumnLeft(n), kFrameTitle + RowOf(n) * kFileRowHeight, kColumnWidth - 60, kFileRowHeight);
        fileEntriesGroup_->addButton(slot, n);
        fileEntries_[n] = slot;
    }
    connect(fileEntriesGroup_, &QButtonGroup::idClicked, this, &PackEditor::SelectFileSlot);
}

void PackEditor::BuildFileAndInfoFrames() {
    QGroupBox* options = MakeFrame(*this, "FileOptionsFrame", QStringLiteral("XDCC Pack File Options"), kRightLeft,
                                   kMargin, kRightWidth, 690);
    pickFile_ = qt::MakeButton(*options, QStringLiteral("PickFile"), QStringLiteral("Pick File"), 120, 270, 1380, 330);
    connect(pickFile_, &QPushButton::clicked, this, &PackEditor::PickFileClicked);
    removeFile_ =
        qt::MakeButton(*options, QStringLiteral("RemoveFile"), QStringLiteral("Remove File"), 1635, 270, 1380, 330);
    connect(removeFile_, &QPushButton::clicked, this, &PackEditor::RemoveFileClicked);

    QGroupBox* info =
        MakeFrame(*this, "PackInfoFrame", QStringLiteral("XDCC Pack Info"), kRightLeft, 810, kRightWidth, 810);
    commentCheck_ = new QCheckBox(QStringLiteral("Comment"), info);
    commentCheck_->setObjectName(QStringLiteral("CommentCheck"));
    PlaceInTwips(*commentCheck_, 120, 255, 1800, 255);
    connect(commentCheck_, &QCheckBox::clicked, this, &PackEditor::CommentClicked);
    qt::MakeLabel(*info, QStringLiteral("TotalSizeCaption"), QStringLiteral("Total Size:"), 120, 525, 900, 225);
    totalSize_ = qt::MakeLabel(*info, QStringLiteral("TotalSize"), QString(), 1020, 525, 1995, 225);
    totalSize_->setAccessibleDescription(QStringLiteral("Total size of all packs"));
}

void PackEditor::BuildPackOptionButtons() {
    QGroupBox* frame =
        MakeFrame(*this, "PackOptionsFrame", QStringLiteral("XDCC Pack Options"), kRightLeft, 1710, kRightWidth, 2370);
    struct ImageButton {
        const char* name;
        const char* caption;
        QIcon icon;
        void (PackEditor::*handler)();
    };
    // The order here is the order from top to bottom and of Tab. The tops are 270, 780, 1290 and
    // 1800, so the last button ends at 2280 in a frame 2370 high; a fifth would need a taller
    // frame.
    const ImageButton buttons[] = {
        {"ClearAll", "Clear All Packs", ClearAllIcon(), &PackEditor::ClearAllClicked},
        {"DeleteEntry", "Delete XDCC Pack", DeletePackIcon(), &PackEditor::DeleteClicked},
        {"InsertEntry", "Insert XDCC Pack", InsertPackIcon(), &PackEditor::InsertClicked},
        {"SwitchEntries", "Swap Two XDCC Packs", SwapPacksIcon(), &PackEditor::SwapClicked},
    };
    int top = 270;
    for (const ImageButton& spec : buttons) {
        const QString caption = QString::fromLatin1(spec.caption);
        QPushButton* button = qt::MakeButton(*frame, QString::fromLatin1(spec.name), QString(), 120, top, 480, 480);
        button->setIcon(spec.icon);
        button->setIconSize(QSize(qt::TwipsToPixels(360), qt::TwipsToPixels(360)));
        button->setAccessibleName(caption);
        button->setToolTip(caption);
        connect(button, &QPushButton::clicked, this, spec.handler);
        QLabel* label = qt::MakeLabel(*frame, QString::fromLatin1(spec.name) + QStringLiteral("Caption"), caption, 720,
                                      top + 120, kRightWidth - 780, 240);
        label->setBuddy(button);
        top += 510;
    }
}

// A DOS path is the client's text; any other name is this system's.
QString PackEditor::FileCaption(const PackFile& slot) const {
    const QString name = IsDosPath(slot.FileName) ? clientText_.Show(slot.FileName) : FromBytes(slot.FileName);
    return name + QStringLiteral(" - ") + FromBytes(SizeToKb(slot.FileSize)) + QStringLiteral("kb");
}

void PackEditor::Refresh() {
    // Holds the handlers off until the controls are filled. Disabling a button that has the focus,
    // for one, makes Qt move the focus on, and a description box receiving it would otherwise
    // select its pack in the middle of the redraw.
    filling_ = true;
    const OfferList& list = model_.List;
    const Pack& pack = list.Packs[model_.CurrentPack];
    const QString packNumber = QString::number(model_.CurrentPack);

    const bool comment = IsComment(pack);
    commentCheck_->setChecked(comment);
    // A comment pack holds no files: there is nothing to pick into it or remove from it.
    pickFile_->setEnabled(!comment);
    removeFile_->setEnabled(!comment);
    // All descriptions are redrawn, not just the current pack's, so text typed into any box and
    // not yet stored is lost here.
    for (int n = 1; n <= kPackCount; ++n) {
        ShowDescription(n - 1, clientText_.Show(list.Packs[n].Description));
    }
    totalSize_->setText(FromBytes(SizeToKb(TotalSizeBytes(list)) + "kb"));
    for (int n = 1; n <= kSlotCount; ++n) {
        const PackFile& slot = pack.Files[n];
        RowOptionButton* button = fileEntries_[n];
        // An empty FileSize, not an empty name, is what marks a slot as free here.
        button->SetCaption(slot.FileSize.empty() ? QString() : FileCaption(slot));
        button->setAccessibleName(QStringLiteral("File slot %1 of pack %2").arg(n).arg(packNumber));
    }
    // Each pack remembers its own selected slot, so returning to a pack brings its selection back.
    fileEntries_[model_.SelectedFile[model_.CurrentPack]]->setChecked(true);
    entries_[model_.CurrentPack]->setChecked(true);
    filesFrame_->setTitle(QStringLiteral("XDCC Pack #") + packNumber + QStringLiteral("'s Files"));
    filling_ = false;
    // Sent after filling_ is cleared, so a listener that works the controls finds the handlers
    // active again.
    emit Refreshed();
}

void PackEditor::ShowDescription(int index, const QString& description) {
    QLineEdit& box = *entryDesc_[static_cast<std::size_t>(index)];
    // Setting a text lays it out anew even when it is the same; most redraws change no description.
    if (box.text() != description) {
        // setText also discards the box's undo history, another reason to skip it for an unchanged
        // text.
        box.setText(description);
    }
    box.setCursorPosition(0); // a long description shows its beginning

    // A description longer than its box shows whole in the tool tip. Measured only when it changed, and one far
    // longer than any box is surely cut: measuring lays it out.
    std::optional<QString>& tipped = tippedDescription_[static_cast<std::size_t>(index)];
    // The optional is empty until the first call and then equals no text, not even an empty one,
    // so the first call always sets the tool tip.
    if (tipped == description) {
        return;
    }
    tipped = description;
    const int room = box.contentsRect().width() - box.textMargins().left() - box.textMargins().right() - 4;
    // The length test comes first so that a text of 1001 characters or more is never measured.
    const bool cut = description.size() > 1000 || box.fontMetrics().horizontalAdvance(description) > room;
    // The tool tip is rich text, so the description is escaped: a typed "<b>" shows as written.
    // pre-wrap keeps runs of spaces and still breaks long lines.
    box.setToolTip(cut ? QStringLiteral("<p style='white-space:pre-wrap'>") +
                             qt::ElidedLongText(description).toHtmlEscaped() + QStringLiteral("</p>")
                       : QString());
}

void PackEditor::ShowDropTarget(int n) {
    // The pack's number and option button take the selection colours while the drag is over the pack.
    const auto mark = [this](int pack, bool on) {
        // 0 stands for no pack, and the control tables are numbered from 1.
        if (pack == 0) {
            return;
        }
        for (QWidget* part : {static_cast<QWidget*>(packNumbers_[pack]), static_cast<QWidget*>(entries_[pack])}) {
            part->setAutoFillBackground(on);
            part->setBackgroundRole(on ? QPalette::Highlight : QPalette::Window);
            part->setForegroundRole(on ? QPalette::HighlightedText : QPalette::WindowText);
        }
    };
    // Drag moves arrive continuously, so nothing is repainted while the pack stays the same. Going
    // from pack 3 to 5 clears 3 and marks 5; going to 0 just clears.
    if (n != dropTarget_) {
        mark(dropTarget_, false);
        dropTarget_ = n;
        mark(n, true);
    }
}

bool PackEditor::eventFilter(QObject* watched, QEvent* event) {
    const auto box = std::find(entryDesc_.begin(), entryDesc_.end(), watched);
    if (box != entryDesc_.end()) {
        const int index = static_cast<int>(box - entryDesc_.begin());
        // A press is handled as well as FocusIn because clicking a box that already has the focus
        // brings no FocusIn, though another pack may have become current meanwhile.
        const bool leftPress =
            event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        if (leftPress || event->type() == QEvent::FocusIn) {
            SelectPackByDescription(index);
        } else if (event->type() == QEvent::FocusOut && StoresDescription(static_cast<QFocusEvent*>(event)->reason())) {
            // Stored before the redraw, which would otherwise overwrite the typed text with the
            // old description.
            StoreDescriptionOf(index);
            Refresh();
        }
    }
    // The event goes on to the box, so a click still places the cursor and a focus change still
    // takes its normal course.
    return QWidget::eventFilter(watched, event);
}

bool PackEditor::focusNextPrevChild(bool next) {
    QWidget* focused = focusWidget();
    const auto in = [focused](const auto& controls) {
        return std::find(std::begin(controls), std::end(controls), focused) != std::end(controls);
    };
    QWidget* target = nullptr;
    // With pack 5 current, Tab goes from its option button to entryDesc_[4], then to the selected
    // slot of pack 5; Shift+Tab goes the same way back. The box entered belongs to the current
    // pack, so entering it changes no selection.
    if (in(entryDesc_)) {
        target = next ? static_cast<QWidget*>(fileEntries_[model_.SelectedFile[model_.CurrentPack]])
                      : entries_[model_.CurrentPack];
    } else if ((next && in(entries_.items)) || (!next && in(fileEntries_.items))) {
        target = entryDesc_[static_cast<std::size_t>(model_.CurrentPack - 1)];
    }
    // From any other control Qt's own order applies, which is the order of creation.
    if (target == nullptr) {
        return QWidget::focusNextPrevChild(next);
    }
    // The Tab reasons matter: the box being left sees them in its FocusOut, and StoresDescription
    // accepts them, so tabbing away stores the text.
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void PackEditor::SelectPack(int n) {
    if (filling_) {
        return;
    }
    model_.CurrentPack = n;
    Refresh();
}

// A click into the box being edited stores what was typed before the redraw would put the model's text back.
void PackEditor::SelectPackByDescription(int index) {
    if (filling_) {
        return;
    }
    if (entryDesc_[static_cast<std::size_t>(index)]->hasFocus()) {
        StoreDescriptionOf(index);
    }
    model_.CurrentPack = index + 1;
    Refresh();
}

// Each box's text goes to its own pack, whichever pack is current by then.
void PackEditor::StoreDescriptionOf(int index) {
    if (filling_) {
        return;
    }
    const int n = index + 1;
    const QLineEdit* box = entryDesc_[static_cast<std::size_t>(index)];
    StoreDescription(model_, n, clientText_.StoreKeeping(box->text(), model_.List.Packs[n].Description));
}

void PackEditor::StoreTypedDescription() {
    for (std::size_t i = 0; i < entryDesc_.size(); ++i) {
        // At most one box can have the focus, so at most one description is stored; with the focus
        // elsewhere nothing happens.
        if (entryDesc_[i]->hasFocus()) {
            const int n = static_cast<int>(i) + 1;
            // A copy, not a reference: the store changes this very string, and a reference would
            // then compare equal to itself.
            const std::string before = model_.List.Packs[n].Description;
            StoreDescriptionOf(static_cast<int>(i));
            // Without a change there is no redraw, which would send the cursor to the start of the
            // box.
            if (model_.List.Packs[n].Description != before) {
                Refresh();
            }
        }
    }
}

void PackEditor::SelectFileSlot(int n) {
    if (filling_) {
        return;
    }
    // Kept under the current pack; the selections of the other packs stay as they are.
    model_.SelectedFile[model_.CurrentPack] = n;
    Refresh();
}

void PackEditor::CommentClicked(bool checked) {
    if (filling_) {
        return;
    }
    // The redraw also enables or disables Pick File and Remove File to match the flag.
    if (SetCommentFlag(model_, checked, messages_)) {
        Refresh();
    }
}

void PackEditor::PickFileClicked() {
    // Redrawn whatever the outcome, since the result of the pick is not looked at here.
    PickFileIntoSelectedSlot(model_, env_, messages_, picker_);
    Refresh();
}

void PackEditor::RemoveFileClicked() {
    if (RemoveSelectedFile(model_)) {
        Refresh();
    }
}

void PackEditor::ClearAllClicked() {
    AskAndClearAllPacks(model_, messages_);
    Refresh();
}

void PackEditor::DeleteClicked() {
    // The current pack number is not moved, so the redraw shows whatever pack now stands at that
    // number. No Messages object is passed, so unlike Clear All this asks nothing through the
    // editor's message seam.
    DeletePack(model_.List, model_.CurrentPack);
    Refresh();
}

void PackEditor::InsertClicked() {
    InsertPack(model_.List, model_.CurrentPack);
    Refresh();
}

// A drop moves no focus: what is being typed is stored before the redraw would put the model's text back.
void PackEditor::FilesDropped(int n, const DroppedUrls& dropped) {
    StoreTypedDescription();
    // n was fixed at the drop, so the files go to that pack even if another is current when this
    // runs. The redraw is handed in, and DropFilesOnPack decides when to call it.
    DropFilesOnPack(model_, env_, messages_, n, dropped.paths, dropped.notLocal, [this] { Refresh(); });
}

void PackEditor::SwapClicked() {
    // The pkw:: is needed: inside the class the plain name finds this member, which takes no
    // arguments. swap_ belongs to the editor, so what one click records is there for the next.
    if (pkw::SwapClicked(model_, swap_, messages_)) {
        Refresh();
    }
}

} // namespace pkw
