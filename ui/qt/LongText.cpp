#include "ui/qt/LongText.h"

namespace pkw::qt {

ShownStretches ShownStretchesOf(std::size_t size) {
    // Eliding must save more than the ellipsis costs.
    if (size <= kShownHead + kShownTail + 1) {
        return {size, size};
    }
    return {kShownHead, size - kShownTail};
}

QString ElidedLongText(const QString& text) {
    const ShownStretches shown = ShownStretchesOf(static_cast<std::size_t>(text.size()));
    if (!shown.Elided()) {
        return text;
    }
    const auto head = static_cast<qsizetype>(shown.headEnd);
    const auto tail = static_cast<qsizetype>(kShownTail);
    // A pair of UTF-16 halves stays whole at both edges.
    const qsizetype headEnd = text[head - 1].isHighSurrogate() ? head - 1 : head;
    const qsizetype tailFrom = text[text.size() - tail].isLowSurrogate() ? text.size() - tail + 1 : text.size() - tail;
    return text.left(headEnd) + QChar(0x2026) + text.mid(tailFrom);
}

} // namespace pkw::qt
