#pragma once

#include <QProxyStyle>

namespace pkw::qt {

// Qt's "Windows" style, drawing the same pixels with less work: the option buttons' circles, the text boxes'
// sunken panels and the push buttons' raised panels are each drawn once per kind and copied after that, and a
// standard icon is made only when it is first drawn or measured.
class LookStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;
};

} // namespace pkw::qt
