#pragma once

#include "clientscript/Preview.h"
#include "model/Model.h"
#include "platform/Environment.h"
#include "ui/qt/ClientText.h"

#include <QDialog>

class QLabel;
class QTextEdit;

namespace pkw {

// "Preview What Other Users Receive" (Preview): the lines that other users would receive for the list in memory, part
// by part in the order in which they arrive, as clientscript/Preview gives them for the sample names of RelayLimit.
// Each line shows its length in bytes against the room a relayed line leaves for its text; a line the server would cut
// shows where the cut falls and, struck through, what the receiver would not see; text the client would run or evaluate
// is marked. One line above says how many lines would be cut. Closed by Close, Enter or Escape.
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    PreviewWindow(const OfferList& list, const Environment& env, QWidget* parent = nullptr);

private:
    void FillLines(const Preview& preview, const std::string& sender, const Audience& audience);

    const qt::ClientText clientText_;
    QLabel* summary_ = nullptr;
    QTextEdit* lines_ = nullptr;
};

// Opens the preview of `list` modally through qt::RunModal.
void ShowPreviewWindow(const OfferList& list, const Environment& env, QWidget* parent);

} // namespace pkw
