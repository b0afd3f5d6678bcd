/*
 * Edits the nickname, the three message templates and the XDCC LIST settings directly in the
 * model's list, with no copy to apply or discard. The constructor sets the rows of frames_,
 * creates the controls and then fills them from the model. Afterwards eventFilter catches a box
 * losing the focus or taking Enter and passes it to StoreTemplate or StoreNickName, which both
 * write through CommitBox. The line mode differs: it stays in the radio buttons until done() hands
 * it to CloseLineModes, so Refill has to carry it across a reload.
 */
#include "ui/options/OptionsWindow.h"

#include "model/StorableText.h"
#include "templates/Sample.h"
#include "ui/dialogs/InfoWindows.h"
#include "ui/qt/Controls.h"
#include "ui/qt/ModalRunner.h"
#include "ui/qt/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace pkw {

namespace {

// The box's text on its way into the model. The box is corrected when a character had to be replaced, so that it
// shows what is stored.
std::string CommitBox(QLineEdit& box, const std::string& stored, const qt::ClientText& text) {
    // StoreKeeping returns the stored bytes themselves while the box still shows them, so leaving
    // an untouched box does not re-encode its text. StorableText is applied to the bytes after
    // that.
    std::string bytes = StorableText(text.StoreKeeping(box.text(), stored));
    const QString shown = text.Show(bytes);
    // setText moves the cursor to the end and clears the undo history, so it runs only when the
    // decoded bytes differ from the box.
    if (box.text() != shown) {
        box.setText(shown);
    }
    return bytes;
}

} // namespace

OptionsWindow::OptionsWindow(Model& model, const CodePage& codePage, QWidget* parent)
    : QDialog(parent)
    , model_(model)
    , clientText_(codePage) {
    setObjectName(QStringLiteral("PkwOptions"));
    setWindowTitle(QStringLiteral("Packwise Options"));
    qt::SetUpFixedWindow(*this, 165, 435, 9315, 6240);
    // Each row binds a frame to its settings field and default text; the widget pointers stay null
    // until CreateFrame fills them. The last value goes to ExpandSample and is true for the pack
    // line alone.
    frames_[0] = {nullptr, nullptr, nullptr, &ListSettings::TopMessage, kDefaultTopMessage, false};
    frames_[1] = {nullptr, nullptr, nullptr, &ListSettings::SummaryLine, kDefaultSummaryLine, false};
    frames_[2] = {nullptr, nullptr, nullptr, &ListSettings::PackLine, kDefaultPackLine, true};
    CreateControls();
    FillOptionsWindow();
}

OptionsWindow::~OptionsWindow() {
    // The boxes may still report a focus change while the window is torn down; nothing must be stored then.
    nickName_->removeEventFilter(this);
    for (TemplateFrame& frame : frames_) {
        frame.box->removeEventFilter(this);
    }
}

void OptionsWindow::CreateControls() {
    QLabel* nickCaption = qt::MakeLabel(*this, QStringLiteral("NickNameCaption"), QStringLiteral("Nickname:"));
    qt::PlaceInTwips(*nickCaption, 120, 165, 975, 255);
    nickName_ = new QLineEdit(this);
    nickName_->setObjectName(QStringLiteral("NickName"));
    nickName_->setAccessibleName(QStringLiteral("Nickname"));
    nickCaption->setBuddy(nickName_);
    qt::PlaceInTwips(*nickName_, 1095, 120, 2895, 285);
    nickName_->installEventFilter(this);
    qt::AcceptOnlyClientText(*nickName_, clientText_);

    xdccList_ = new QCheckBox(QStringLiteral("XDCC LIST"), this);
    xdccList_->setObjectName(QStringLiteral("XDCCLISTCheck"));
    xdccList_->setAccessibleDescription(QStringLiteral("Answer XDCC LIST requests"));
    qt::PlaceInTwips(*xdccList_, 4080, 120, 1215, 285);

    oneLine_ = new QRadioButton(QStringLiteral("One Line"), this);
    oneLine_->setObjectName(QStringLiteral("XLONE"));
    qt::PlaceInTwips(*oneLine_, 5340, 120, 1215, 285);
    multiLine_ = new QRadioButton(QStringLiteral("Multi-Line"), this);
    multiLine_->setObjectName(QStringLiteral("XLMULTI"));
    qt::PlaceInTwips(*multiLine_, 6600, 120, 1335, 285);
    packed_ = new QRadioButton(QStringLiteral("Packed"), this);
    packed_->setObjectName(QStringLiteral("XLPACKED"));
    packed_->setAccessibleDescription(QStringLiteral("As many pack lines in one notice as fit"));
    qt::PlaceInTwips(*packed_, 7980, 120, 1215, 285);

    CreateFrame(0, "Top Message", "Text1", "Label3", "Top message", 600);
    CreateFrame(1, "Offer Summary Line", "Text2", "Label4", "Offer summary line", 2280);
    CreateFrame(2, "XDCC Pack Lines", "Text3", "Label5", "Pack line", 3960);

    help_ = qt::MakeButton(*this, QStringLiteral("Help"), QStringLiteral("Help"));
    help_->setAccessibleDescription(QStringLiteral("The variables of the templates"));
    qt::PlaceInTwips(*help_, 6480, 5700, 1215, 375);
    ok_ = qt::MakeButton(*this, QStringLiteral("SetupOK"), QStringLiteral("OK"));
    qt::PlaceInTwips(*ok_, 7860, 5700, 1215, 375);

    QWidget* order[] = {nickName_,
                        xdccList_,
                        oneLine_,
                        multiLine_,
                        packed_,
                        frames_[0].box,
                        frames_[0].reset,
                        frames_[1].box,
                        frames_[1].reset,
                        frames_[2].box,
                        frames_[2].reset,
                        help_,
                        ok_};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
    nickName_->setFocus();

    // setChecked does not emit clicked, so ShowLineModes can set the check box without calling
    // back here. The radio buttons have no connection: CheckedMode reads them when their state is
    // needed.
    connect(xdccList_, &QCheckBox::clicked, this, &OptionsWindow::OnXdccListClicked);
    connect(help_, &QPushButton::clicked, this, [this] { ShowVariablesWindow(this); });
    connect(ok_, &QPushButton::clicked, this, &OptionsWindow::OnOk);
}

// Fills the widget pointers of row `index`, whose field and default text are already set. Object
// names count from 1, so index 0 makes Frame1 and Reset1. A frame is 1575 twips high: the first
// ends at 600 + 1575 = 2175, and the next begins at 2280. Positions inside a frame are relative to
// its group box.
void OptionsWindow::CreateFrame(int index, const char* caption, const char* boxName, const char* sampleName,
                                const char* purpose, int top) {
    TemplateFrame& frame = frames_[static_cast<std::size_t>(index)];
    const QString what = QString::fromLatin1(purpose);

    auto* group = new QGroupBox(QString::fromLatin1(caption), this);
    group->setObjectName(QStringLiteral("Frame%1").arg(index + 1));
    qt::PlaceInTwips(*group, 120, top, 9075, 1575);

    QLabel* source = qt::MakeLabel(*group, QStringLiteral("SourceCaption%1").arg(index + 1), QStringLiteral("Source:"));
    qt::PlaceInTwips(*source, 120, 330, 1695, 255);
    frame.box = new QLineEdit(group);
    frame.box->setObjectName(QString::fromLatin1(boxName));
    frame.box->setAccessibleName(what + QStringLiteral(" template"));
    source->setBuddy(frame.box);
    qt::PlaceInTwips(*frame.box, 1815, 300, 7140, 285);
    frame.box->installEventFilter(this);
    qt::AcceptOnlyClientText(*frame.box, clientText_);

    QLabel* destination =
        qt::MakeLabel(*group, QStringLiteral("SampleCaption%1").arg(index + 1), QStringLiteral("Sample Destination:"));
    qt::PlaceInTwips(*destination, 120, 720, 1695, 255);
    frame.sample = new QLabel(group);
    frame.sample->setObjectName(QString::fromLatin1(sampleName));
    frame.sample->setAccessibleDescription(what + QStringLiteral(" sample"));
    frame.sample->setTextFormat(Qt::PlainText);
    frame.sample->setWordWrap(true);
    frame.sample->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frame.sample->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    qt::PlaceInTwips(*frame.sample, 1815, 720, 7140, 735);

    frame.reset = qt::MakeButton(*group, QStringLiteral("Reset%1").arg(index + 1), QStringLiteral("Reset"));
    frame.reset->setAccessibleName(QStringLiteral("Reset ") + what);
    qt::PlaceInTwips(*frame.reset, 120, 1110, 1215, 345);
    // The lambda keeps a reference to an element of frames_, a fixed array in the window, so it
    // stays valid as long as the window that receives the signal.
    connect(frame.reset, &QPushButton::clicked, this, [this, &frame] { OnReset(frame); });
}

// Loads the controls from the model. While optionsLoading_ is set, neither a click on the check
// box nor Enter in the nickname box changes the settings.
void OptionsWindow::FillOptionsWindow() {
    optionsLoading_ = true;
    ListSettings& settings = model_.List.Settings;
    ShowLineModes(OpenLineModes(settings));

    for (TemplateFrame& frame : frames_) {
        frame.box->setText(clientText_.Show(settings.*frame.field));
        frame.box->setCursorPosition(0); // a long template shows its beginning
    }
    // Storing right after loading computes the samples. It also writes back whatever StorableText
    // makes of the loaded bytes, so opening the window can already change a template in the model.
    for (TemplateFrame& frame : frames_) {
        StoreTemplate(frame);
    }
    nickName_->setText(clientText_.Show(settings.NickName));
    optionsLoading_ = false;
}

void OptionsWindow::Refill() {
    // Read before the fill, because FillOptionsWindow checks the button for the model's mode and
    // the pending choice would be lost.
    const LineMode pending = CheckedMode();
    FillOptionsWindow();
    ShowLineModes(ReopenLineModes(model_.List.Settings, pending));
}

void OptionsWindow::StoreTemplate(TemplateFrame& frame) {
    std::string& stored = model_.List.Settings.*frame.field;
    stored = CommitBox(*frame.box, stored, clientText_);
    // The sample changes only here: when the box is left, on Reset and when the window opens.
    frame.sample->setText(clientText_.Show(ExpandSample(stored, frame.packLine)));
}

void OptionsWindow::StoreNickName() {
    std::string& stored = model_.List.Settings.NickName;
    stored = CommitBox(*nickName_, stored, clientText_);
}

void OptionsWindow::CommitFocusedBox() {
    // focusWidget() names the window's own focus child even while another window is active, so an
    // edit in progress is found then too. When a button has the focus no box matches, and none
    // needs to: the box was stored when it lost the focus.
    QWidget* focused = focusWidget();
    if (focused == nickName_) {
        StoreNickName();
    }
    for (TemplateFrame& frame : frames_) {
        if (focused == frame.box) {
            StoreTemplate(frame);
        }
    }
}

void OptionsWindow::OnXdccListClicked(bool checked) {
    if (optionsLoading_) {
        return;
    }
    ShowLineModes(SwitchXdccList(model_.List.Settings, checked));
}

// The chosen mode is checked even when the buttons are disabled, so CheckedMode still finds it
// while XDCC LIST is off. Checking one button clears the other two, since radio buttons with the
// same parent are exclusive by default.
void OptionsWindow::ShowLineModes(const LineModeButtons& buttons) {
    xdccList_->setChecked(buttons.enabled);
    for (const auto& [button, mode] : ModeButtons()) {
        button->setEnabled(buttons.enabled);
    }
    ModeButton(buttons.chosen)->setChecked(true);
}

std::array<std::pair<QRadioButton*, LineMode>, 3> OptionsWindow::ModeButtons() const {
    return {{{oneLine_, LineMode::OneLine}, {multiLine_, LineMode::MultiLine}, {packed_, LineMode::Packed}}};
}

QRadioButton* OptionsWindow::ModeButton(LineMode mode) const {
    for (const auto& [button, itsMode] : ModeButtons()) {
        if (itsMode == mode) {
            return button;
        }
    }
    return oneLine_;
}

LineMode OptionsWindow::CheckedMode() const {
    for (const auto& [button, mode] : ModeButtons()) {
        if (button->isChecked()) {
            return mode;
        }
    }
    return LineMode::OneLine;
}

// The focused box is stored first because Refill overwrites the boxes from the model, and an edit
// pending in another frame would vanish. The default is written after that commit; the other way
// round, the old text of this frame's box could replace it.
void OptionsWindow::OnReset(TemplateFrame& frame) {
    // A click moves the focus first, which stores the box being edited; keyboard-less activation does not.
    CommitFocusedBox();
    model_.List.Settings.*frame.field = frame.defaultText;
    Refill();
}

void OptionsWindow::OnOk() {
    accept();
}

void OptionsWindow::done(int result) {
    // Every way of closing keeps every control as the user left it: the box being edited and the line mode too, as
    // the nickname, the templates and the check box are kept the moment they change.
    CommitFocusedBox();
    CloseLineModes(model_.List.Settings, CheckedMode());
    QDialog::done(result);
}

OptionsWindow::TemplateFrame* OptionsWindow::FrameOf(const QObject* box) {
    const auto found =
        std::find_if(frames_.begin(), frames_.end(), [box](const TemplateFrame& frame) { return frame.box == box; });
    return found == frames_.end() ? nullptr : &*found;
}

// FocusOut is acted on but not consumed, since the line edit needs it too. It also comes when
// another window is activated, so switching away stores the box.
bool OptionsWindow::eventFilter(QObject* watched, QEvent* event) {
    TemplateFrame* frame = FrameOf(watched);
    if (event->type() == QEvent::FocusOut) {
        if (watched == nickName_) {
            StoreNickName();
        } else if (frame != nullptr) {
            StoreTemplate(*frame);
        }
    } else if (qt::IsEnter(*event) && (watched == nickName_ || frame != nullptr)) {
        if (frame != nullptr) {
            StoreTemplate(*frame);
        } else if (!optionsLoading_) {
            StoreNickName();
            // Reloads the template boxes as well. No edit in them is lost: the focus is in the
            // nickname box, so a template box was stored when it was left.
            Refill();
        }
        return true; // Enter stays in the box: it must not press a button of the window
    }
    return QDialog::eventFilter(watched, event);
}

bool OptionsWindow::focusNextPrevChild(bool next) {
    const bool moved = QDialog::focusNextPrevChild(next);
    // Qt enters a group of option buttons at its first or last one, where Space would change the choice.
    auto* focused = qobject_cast<QRadioButton*>(focusWidget());
    if ((focused == oneLine_ || focused == multiLine_ || focused == packed_) && !focused->isChecked()) {
        QRadioButton* chosen = ModeButton(CheckedMode());
        // CheckedMode answers OneLine when no button is checked, so the button is tested again; in
        // that case the focus stays where Qt put it. With Multi-Line checked, a Tab that lands on
        // One Line moves on to Multi-Line.
        if (chosen->isChecked()) {
            chosen->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
    }
    return moved;
}

// Enter is kept from QDialog, which would look for a default button to click. Other keys go there,
// so Escape still closes the window.
void OptionsWindow::keyPressEvent(QKeyEvent* event) {
    if (!qt::IsEnter(*event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    QWidget* focused = focusWidget();
    if (focused == ok_ || focused == help_) {
        static_cast<QPushButton*>(focused)->click();
    }
}

// Returns no result, because done() has written the settings whichever way the window was closed.
void RunOptionsWindow(Model& model, const CodePage& codePage, QWidget* parent) {
    OptionsWindow window(model, codePage, parent);
    qt::RunModal(window);
}

} // namespace pkw
