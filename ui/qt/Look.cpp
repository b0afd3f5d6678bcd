#include "ui/qt/Look.h"

#include "ui/qt/LookStyle.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

namespace pkw::qt {

void ApplyLook(QApplication& app) {
    if (QStyle* style = QStyleFactory::create("Windows")) {
        app.setStyle(new LookStyle(style));
    }
    // Buttons and windows in light grey; text boxes stay white with black text.
    const QColor grey(192, 192, 192);
    app.setPalette(QPalette(grey, grey));

    // The layouts are measured for the classic 8-point dialog font; a larger default font would overflow them.
    QFont font("MS Sans Serif");
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    // Dialogs of that time drew text without kerning or ligatures. Skipping the shaping they need also makes laying
    // out text several times faster: a redraw sets 22 long descriptions and 22 file paths.
    font.setStyleStrategy(QFont::PreferNoShaping);
    app.setFont(font);
}

} // namespace pkw::qt
