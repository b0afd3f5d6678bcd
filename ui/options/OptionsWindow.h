#pragma once

#include "editor/ListOptions.h"
#include "model/Model.h"
#include "ui/qt/ClientText.h"

#include <QDialog>
#include <array>
#include <string>
#include <utility>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pkw {

// "Packwise Options" (PkwOptions): the nickname, the XDCC LIST switch and reply form, and the three message
// templates with their samples. Every value goes straight into the list settings of the model as it is committed:
// a text box when it loses the focus, on Enter, or when the window closes while it has it; the check box when
// clicked; the reply form when the window closes. OK, Escape and the close command all keep every control alike. The
// window has no default button: Enter in a box stores the box.
class OptionsWindow : public QDialog {
    Q_OBJECT

public:
    // The nickname and the templates are the client's text, in `codePage`.
    OptionsWindow(Model& model, const CodePage& codePage, QWidget* parent = nullptr);
    ~OptionsWindow() override;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter presses the OK or Help button that has the focus, and no button anywhere else.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab reach the line-mode buttons at the one that is chosen.
    bool focusNextPrevChild(bool next) override;

private:
    struct TemplateFrame {
        QLineEdit* box = nullptr;
        QLabel* sample = nullptr;
        QPushButton* reset = nullptr;
        std::string ListSettings::*field = nullptr;
        const char* defaultText = nullptr;
        bool packLine = false;
    };

    TemplateFrame* FrameOf(const QObject* box);
    void CreateControls();
    void CreateFrame(int index, const char* caption, const char* boxName, const char* sampleName, const char* purpose,
                     int top);
    void FillOptionsWindow();
    // FillOptionsWindow while the window is open: a line-mode choice not yet confirmed by OK stays as it is.
    void Refill();
    void ShowLineModes(const LineModeButtons& buttons);
    std::array<std::pair<QRadioButton*, LineMode>, 3> ModeButtons() const;
    QRadioButton* ModeButton(LineMode mode) const;
    LineMode CheckedMode() const;
    void StoreTemplate(TemplateFrame& frame);
    void StoreNickName();
    void CommitFocusedBox();
    void OnXdccListClicked(bool checked);
    void OnReset(TemplateFrame& frame);
    void OnOk();

    Model& model_;
    const qt::ClientText clientText_;
    bool optionsLoading_ = false;
    QLineEdit* nickName_ = nullptr;
    QCheckBox* xdccList_ = nullptr;
    QRadioButton* oneLine_ = nullptr;
    QRadioButton* multiLine_ = nullptr;
    QRadioButton* packed_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* ok_ = nullptr;
    std::array<TemplateFrame, 3> frames_;
};

// Opens the window modally through qt::RunModal. The caller redraws the main window afterwards.
void RunOptionsWindow(Model& model, const CodePage& codePage, QWidget* parent);

} // namespace pkw
