#include "ui/main/RowOptionButton.h"

#include "ui/qt/LongText.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <array>
#include <optional>

namespace pkw {
namespace {

// Measuring a text lays it out, at a cost that grows with its length, and a file caption holds a whole path:
// measuring and eliding all 22 captions in full took milliseconds per redraw. So widths are first estimated from
// each character's own advance, and only the short piece that decides the result is measured. Kerning makes the
// estimate err by far less than this share of the width.
constexpr qreal kKerningShare = 0.1;
constexpr qreal kSlackPixels = 2;

// The advances of the printable ASCII characters in one font, each looked up when first needed (a lookup loads the
// glyph); the file slots of a window share their font.
class AsciiAdvances {
public:
    explicit AsciiAdvances(const QFont& font)
        : font_(font)
        , metrics_(font) {
        advance_.fill(-1);
    }

    static AsciiAdvances& For(const QFont& font) {
        static std::optional<AsciiAdvances> cached;
        if (!cached || cached->font_ != font) {
            cached.emplace(font);
        }
        return *cached;
    }

    static bool Covers(QChar c) { return c.unicode() >= kFirst && c.unicode() < kEnd; }

    qreal Of(QChar c) {
        qreal& advance = advance_[c.unicode() - kFirst];
        if (advance < 0) {
            advance = metrics_.horizontalAdvance(c);
        }
        return advance;
    }

private:
    static constexpr char16_t kFirst = 0x20;
    static constexpr char16_t kEnd = 0x7F;

    QFont font_;
    QFontMetricsF metrics_;
    std::array<qreal, kEnd - kFirst> advance_{};
};

// Measures the parts of one caption: by the estimate where it decides, in full where it does not.
class CaptionMeasure {
public:
    CaptionMeasure(const QFontMetrics& metrics, const QFont& font, const QString& caption)
        : metrics_(metrics) {
        const bool ascii = std::all_of(caption.begin(), caption.end(), AsciiAdvances::Covers);
        // Other characters have no cheap estimate; such a caption is measured in full.
        advances_ = ascii ? &AsciiAdvances::For(font) : nullptr;
    }

    // Whether the text as laid out is wider than `limit`.
    bool Wider(const QString& text, qreal limit) const {
        if (advances_ != nullptr) {
            qreal estimate = 0;
            for (QChar c : text) {
                estimate += advances_->Of(c);
            }
            if (estimate * (1 - kKerningShare) - kSlackPixels > limit) {
                return true;
            }
            if (estimate * (1 + kKerningShare) + kSlackPixels <= limit) {
                return false;
            }
        }
        return metrics_.horizontalAdvance(text) > limit;
    }

    int Advance(const QString& text) const { return metrics_.horizontalAdvance(text); }

    // What eliding `text` to `room` from `mode`'s side gives. Only the shortest piece at the kept end that is surely
    // wider than the room is elided: the kept part fits in it, so the result is the same.
    QString Elided(const QString& text, Qt::TextElideMode mode, int room) const {
        return metrics_.elidedText(KeptEnd(text, mode == Qt::ElideLeft, room), mode, room);
    }

    // Both ends of `text` kept, its middle cut; a name of megabytes is first cut to what a view shows of it.
    QString ElidedInTheMiddle(const QString& text, int room) const {
        return metrics_.elidedText(qt::ElidedLongText(text), Qt::ElideMiddle, room);
    }

private:
    QString KeptEnd(const QString& text, bool atRight, int room) const {
        if (advances_ == nullptr) {
            return text;
        }
        const qreal needed = (room + kSlackPixels) / (1 - kKerningShare);
        qreal width = 0;
        for (qsizetype n = 1; n <= text.size(); ++n) {
            width += advances_->Of(atRight ? text[text.size() - n] : text[n - 1]);
            if (width > needed) {
                return atRight ? text.right(n) : text.left(n);
            }
        }
        return text;
    }

    const QFontMetrics& metrics_;
    AsciiAdvances* advances_ = nullptr;
};

// The text whole when it fits; otherwise its folders are cut short first, so that what follows the last "/" (or the
// "\" of a DOS path): the file's own name and its size, stays readable. Only a name that does not fit on its own
// loses its middle, never its beginning.
QString ShortenedPath(const QFontMetrics& metrics, const QFont& font, const QString& text, int room) {
    const CaptionMeasure measure(metrics, font, text);
    if (!measure.Wider(text, room)) {
        return text;
    }
    const qsizetype separator = std::max(text.lastIndexOf(QChar('/')), text.lastIndexOf(QChar('\\')));
    const QString tail = separator < 0 ? text : text.mid(separator);
    const int headMinimum = measure.Advance(QStringLiteral("/..."));
    // The tail is measured in full only when it may leave room for a head.
    if (separator < 0 || measure.Wider(tail, room - headMinimum)) {
        return measure.ElidedInTheMiddle(tail, room);
    }
    const int roomForHead = room - measure.Advance(tail);
    if (roomForHead < headMinimum) {
        return measure.ElidedInTheMiddle(tail, room);
    }
    return measure.Elided(text.left(separator), Qt::ElideRight, roomForHead) + tail;
}

} // namespace

void RowOptionButton::SetCaption(const QString& caption) {
    if (captionSet_ && caption == caption_) {
        return;
    }
    captionSet_ = true;
    caption_ = caption;
    setToolTip(caption);
    setAccessibleDescription(caption.isEmpty() ? QStringLiteral("empty") : caption);
    ShowCaption();
}

void RowOptionButton::resizeEvent(QResizeEvent* event) {
    QRadioButton::resizeEvent(event);
    ShowCaption();
}

void RowOptionButton::changeEvent(QEvent* event) {
    QRadioButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        shownRoom_ = -1; // the shown text was measured in the old font
        ShowCaption();
    }
}

void RowOptionButton::ShowCaption() {
    QStyleOptionButton option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).width();
    if (room == shownRoom_ && caption_ == shownCaption_) {
        return;
    }
    shownRoom_ = room;
    shownCaption_ = caption_;
    QString shown = ShortenedPath(fontMetrics(), font(), caption_, room);
    // A caption shows "&" as a mnemonic; a file name's own "&" must appear as it is.
    setText(shown.replace(QChar('&'), QStringLiteral("&&")));
}

} // namespace pkw
