#pragma once

#include <QRadioButton>
#include <QString>

namespace pkw {

// An option button for one row of a list: it takes a click anywhere on its row (a plain one only reacts on its
// circle and caption, and a file slot without a file has no caption), and it shortens a caption that does not fit
// in its folders, so that both the start of a path and the file's own name with its size stay visible.
class RowOptionButton : public QRadioButton {
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

    // Plain text, shown whole in the tool tip and the accessible description.
    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowCaption();

    QString caption_;
    bool captionSet_ = false;
    // What the shown text was made from, so that a redraw with the same caption and room does no text layout.
    QString shownCaption_;
    int shownRoom_ = -1;
};

} // namespace pkw
