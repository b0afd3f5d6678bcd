/*
 * Shows the findings of the check before a save in a resizable dialog and turns the way it closes
 * into a SaveChoice. The constructor builds the widgets, adding the size check box and the mode
 * button only when the findings call for them, and FillFindings writes the report. The buttons
 * save nothing themselves: they accept or reject the dialog, and the mode button sets a flag
 * first. QtSaveCheck::Confirm runs the window modally and then asks Choice, which reads the
 * result, the check box and the flag.
 */
#include "ui/dialogs/SaveCheckWindow.h"

#include "clientscript/ServerVerdicts.h"
#include "model/TextFlags.h"
#include "ui/dialogs/ReadOnlyView.h"
#include "ui/qt/Anchors.h"
#include "ui/qt/Controls.h"
#include "ui/qt/LongText.h"
#include "ui/qt/ModalRunner.h"
#include "ui/qt/Text.h"
#include "ui/qt/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <optional>

namespace pkw {

namespace {

// Layout in twips.
constexpr int kWidth = 7560;
constexpr int kMargin = 120;
constexpr int kInner = kWidth - 2 * kMargin;
constexpr int kButtonsTop = 4305;

// Unlike the buttons of the other windows, these two take Enter while they have the focus: the window has no text
// box whose Enter they could steal, and Enter on Save anyway is the user's choice to save.
QPushButton* MakeButton(QWidget& parent, const char* name, const char* caption, int left) {
    QPushButton* button =
        qt::MakeButton(parent, QString::fromLatin1(name), QString::fromLatin1(caption), left, kButtonsTop, 1455, 375);
    button->setAutoDefault(true);
    return button;
}

QTextCharFormat Weighted(int weight, bool italic = false) {
    QTextCharFormat format;
    format.setFontWeight(weight);
    format.setFontItalic(italic);
    return format;
}

} // namespace

SaveCheckWindow::SaveCheckWindow(const SaveFindings& findings, const qt::ClientText& clientText, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("SaveCheck"));
    setWindowTitle(QStringLiteral("Check Before Saving"));
    qt::SetUpResizableWindow(*this, 900, 1200, kWidth, kButtonsTop + 375 + 180);

    auto* intro = new QLabel(QStringLiteral("Packwise found what would make the offer fail for other users:"), this);
    intro->setObjectName(QStringLiteral("SaveCheckIntro"));
    qt::PlaceInTwips(*intro, kMargin, kMargin, kInner, 255);

    findings_ = MakeReadOnlyView(*this, "Findings", "What would fail other users");
    qt::PlaceInTwips(*findings_, kMargin, 420, kInner, 3390);
    intro->setBuddy(findings_);
    findings_->setAccessibleDescription(intro->text());
    FillFindings(findings, clientText);

    // Without changed sizes takeSizes_ stays null, so the tab order, the anchors and Choice each
    // test it before use.
    if (!findings.changedSizes.empty()) {
        takeSizes_ = new QCheckBox(QStringLiteral("&Take the current sizes of the changed files"), this);
        takeSizes_->setObjectName(QStringLiteral("TakeCurrentSizes"));
        qt::PlaceInTwips(*takeSizes_, kMargin, 3900, kInner, 285);
    }

    // Both buttons are laid out from the right margin: Cancel starts at 7560 - 120 - 1455 = 5985
    // and Save anyway at 4410, which leaves a gap of 120 twips between them.
    saveAnyway_ = MakeButton(*this, "SaveAnyway", "&Save anyway", kWidth - kMargin - 2 * 1455 - 120);
    cancel_ = MakeButton(*this, "SaveCancel", "Cancel", kWidth - kMargin - 1455);
    // Enter cancels unless the user has moved to Save anyway: a hurried Enter writes nothing.
    cancel_->setDefault(true);
    // A mode that KnownLineMode does not recognise leaves fittingMode_ null, and then no mode
    // button is made. Choice hands on this pointer rather than a copy, so the text it points to
    // must outlive the window.
    if (const std::optional<LineMode> mode = KnownLineMode(findings.fittingMode)) {
        fittingMode_ = StoredLineMode(*mode);
    }
    if (fittingMode_ != nullptr) {
        const QString mode = QString::fromLatin1(ModeName(fittingMode_));
        saveInMode_ = new QPushButton(QStringLiteral("Save in %1 &mode").arg(mode), this);
        saveInMode_->setObjectName(QStringLiteral("SaveInFittingMode"));
        saveInMode_->setAccessibleDescription(QStringLiteral("Switches this list to %1 mode and saves it").arg(mode));
        qt::PlaceInTwips(*saveInMode_, kMargin, kButtonsTop, 2415, 375);
        connect(saveInMode_, &QPushButton::clicked, this, [this] {
            // Set before accept, because both saving buttons end with the same Accepted result and
            // only this flag tells them apart.
            saveInModeClicked_ = true;
            accept();
        });
    }
    connect(saveAnyway_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    QWidget::setTabOrder(findings_, takeSizes_ != nullptr ? static_cast<QWidget*>(takeSizes_) : saveAnyway_);
    if (takeSizes_ != nullptr) {
        QWidget::setTabOrder(takeSizes_, saveAnyway_);
    }
    QWidget::setTabOrder(saveAnyway_, cancel_);
    if (saveInMode_ != nullptr) {
        // Puts the mode button between its predecessor and Save anyway. With every control
        // present, Tab goes from the findings to the check box, the mode button, Save anyway and
        // Cancel.
        QWidget::setTabOrder(takeSizes_ != nullptr ? static_cast<QWidget*>(takeSizes_) : findings_, saveInMode_);
        QWidget::setTabOrder(saveInMode_, saveAnyway_);
    }
    findings_->setFocus();

    auto* anchors = new qt::Anchors(*this);
    anchors->Add(*intro, qt::Follow::Grow, qt::Follow::Stay);
    anchors->Add(*findings_, qt::Follow::Grow, qt::Follow::Grow);
    if (takeSizes_ != nullptr) {
        anchors->Add(*takeSizes_, qt::Follow::Grow, qt::Follow::Move);
    }
    anchors->Add(*saveAnyway_, qt::Follow::Move, qt::Follow::Move);
    anchors->Add(*cancel_, qt::Follow::Move, qt::Follow::Move);
}

// Writes each group as a bold heading, a bulleted list and an optional italic note. Every insert
// passes its own character format, since text inserted without one would take over the format
// before it, such as the heading's bold.
void SaveCheckWindow::FillFindings(const SaveFindings& findings, const qt::ClientText& clientText) {
    QTextCursor cursor(findings_->document());
    QTextBlockFormat spaced;
    spaced.setTopMargin(6);
    bool first = true;
    for (const FindingGroup& group : DescribeFindings(findings)) {
        // A new document already holds one empty block, which takes the first heading; a block
        // inserted here for it would leave a blank line at the top.
        if (!first) {
            cursor.insertBlock(spaced);
        }
        first = false;
        cursor.insertText(qt::FromBytes(group.heading), Weighted(QFont::Bold));
        QTextListFormat bullets;
        bullets.setStyle(QTextListFormat::ListDisc);
        bullets.setIndent(1);
        bool firstItem = true;
        for (const FindingItem& item : group.items) {
            // insertList opens a new block as the first bullet, and a plain insertBlock then
            // continues that list. Two items thus take one insertList and one insertBlock.
            if (firstItem) {
                cursor.insertList(bullets);
                firstItem = false;
            } else {
                cursor.insertBlock();
            }
            cursor.insertText(
                qt::ElidedLongText(item.clientText ? clientText.Show(item.text) : qt::FromBytes(item.text)),
                Weighted(QFont::Normal));
        }
        if (!group.note.empty()) {
            // The fresh block format takes the note out of the list; insertBlock without it would
            // make the note another bullet.
            cursor.insertBlock(QTextBlockFormat());
            cursor.insertText(qt::FromBytes(group.note), Weighted(QFont::Normal, true));
        }
    }
    findings_->moveCursor(QTextCursor::Start);
}

// Cancelling clears all three values, whatever was ticked: a ticked box gives {false, false,
// nullptr} after Cancel, {true, true, nullptr} after Save anyway and {true, true, fittingMode_}
// after the mode button.
SaveChoice SaveCheckWindow::Choice() const {
    const bool save = result() == QDialog::Accepted;
    return {save, save && takeSizes_ != nullptr && takeSizes_->isChecked(),
            save && saveInModeClicked_ ? fittingMode_ : nullptr};
}

SaveChoice QtSaveCheck::Confirm(const SaveFindings& findings) {
    SaveCheckWindow window(findings, clientText_, parent_);
    // The return value is not needed, as Choice reads the result that the dialog itself keeps.
    qt::RunModal(window);
    return window.Choice();
}

} // namespace pkw
