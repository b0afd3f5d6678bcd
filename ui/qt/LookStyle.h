#pragma once

#include <QProxyStyle>

namespace pkw::qt {

// Qt's "Windows" style, drawing the same pixels with less work: each option button's circle is drawn once and
// copied after that, and a standard icon is made only when it is first drawn or measured.
class LookStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;

private:
    // What a circle's pixels depend on: its size, its state and its colours (every widget has a palette of its
    // own, so the palette's identity would tell nothing).
    static QString CircleKey(const QStyleOption& option, qreal ratio);
};

} // namespace pkw::qt
