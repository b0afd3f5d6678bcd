#include "platform/qt/Look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace pkw::qt {

void ApplyLook(QApplication& app) {
    if (QStyle* style = QStyleFactory::create("Windows")) {
        app.setStyle(style);
    }
    // Buttons and windows in light grey; text boxes stay white with black text.
    const QColor grey(192, 192, 192);
    app.setPalette(QPalette(grey, grey));

    // The layouts are measured for the classic 8-point dialog font; a larger default font would overflow them.
    QFont font("MS Sans Serif");
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);
}

} // namespace pkw::qt
