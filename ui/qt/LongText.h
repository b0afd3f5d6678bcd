#pragma once

#include <QString>
#include <cstddef>

namespace pkw::qt {

// Qt lays out a line at a cost that grows with the square of its length: a 10 MB description held a window for
// minutes. A view shows such a text's beginning and end with "…" between them; a line that an IRC server relays
// is far shorter than the beginning, so all that matters stays in view.
constexpr std::size_t kShownHead = 1500;
constexpr std::size_t kShownTail = 300;

// What of a text `size` long (characters or bytes) a view shows: all of it, or [0, headEnd) and [tailFrom, size).
struct ShownStretches {
    std::size_t headEnd = 0;
    std::size_t tailFrom = 0;
    bool Elided() const { return headEnd < tailFrom; }
};
ShownStretches ShownStretchesOf(std::size_t size);

// `text` as a view shows it: whole, or its beginning, "…" and its end.
QString ElidedLongText(const QString& text);

} // namespace pkw::qt
