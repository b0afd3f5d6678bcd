#include "ui/main/RowOptionButton.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>

namespace pkw {
namespace {

// The text whole when it fits; otherwise its directories are cut short first, so that what follows the last "/"
// (a file's name and size) stays readable.
QString ShortenedPath(const QFontMetrics& metrics, const QString& text, int room) {
    if (metrics.horizontalAdvance(text) <= room) {
        return text;
    }
    const qsizetype slash = text.lastIndexOf(QChar('/'));
    const QString tail = slash < 0 ? QString() : text.mid(slash);
    const int roomForHead = room - metrics.horizontalAdvance(tail);
    if (slash < 0 || roomForHead < metrics.horizontalAdvance(QStringLiteral("/..."))) {
        return metrics.elidedText(text, Qt::ElideLeft, room);
    }
    return metrics.elidedText(text.left(slash), Qt::ElideRight, roomForHead) + tail;
}

} // namespace

void RowOptionButton::SetCaption(const QString& caption) {
    caption_ = caption;
    setToolTip(caption);
    setAccessibleDescription(caption.isEmpty() ? QStringLiteral("empty") : caption);
    ShowCaption();
}

void RowOptionButton::resizeEvent(QResizeEvent* event) {
    QRadioButton::resizeEvent(event);
    ShowCaption();
}

void RowOptionButton::ShowCaption() {
    QStyleOptionButton option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).width();
    QString shown = ShortenedPath(fontMetrics(), caption_, room);
    // A caption shows "&" as a mnemonic; a file name's own "&" must appear as it is.
    setText(shown.replace(QChar('&'), QStringLiteral("&&")));
}

} // namespace pkw
