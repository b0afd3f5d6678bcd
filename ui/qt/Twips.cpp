/*
 * Converts twips to pixels at the primary screen's logical DPI, and sizes, places and colours
 * windows and controls with the result. Both window set-ups fix the size first and then share
 * PlaceAndColour.
 */
#include "ui/qt/Twips.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace pkw::qt {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kFallbackDpi = 96.0;

double LogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInch() : kFallbackDpi;
}

void PlaceAndColour(QWidget& window, const QRect& rect) {
    // Changing a window flag hides a visible widget, so set-up belongs before the window is shown.
    window.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A dialog that is not moved is centred over its parent when it is shown.
    if (window.parentWidget() == nullptr) {
        window.move(rect.topLeft());
    }

    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

} // namespace

int TwipsToPixels(int twips) {
    // Rounds to the nearest pixel: at 96 DPI, 1000 twips are 66.67 pixels and give 67.
    return static_cast<int>(std::lround(twips * LogicalDpi() / kTwipsPerInch));
}

QRect TwipsRect(int left, int top, int width, int height) {
    // Each value is rounded on its own, so edges can differ by a pixel: at 96 DPI, left 100 and
    // width 100 give 7 + 7 = 14, while 200 twips give 13.
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void SetUpFixedWindow(QWidget& window, int left, int top, int width, int height) {
    const QRect rect = TwipsRect(left, top, width, height);
    window.setWindowFlags(window.windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(rect.size());
    PlaceAndColour(window, rect);
}

void SetUpResizableWindow(QWidget& window, int left, int top, int width, int height) {
    const QRect rect = TwipsRect(left, top, width, height);
    window.resize(rect.size());
    // Multiplied before dividing: 2 / 3 alone would be integer zero.
    window.setMinimumSize(rect.size() * 2 / 3);
    PlaceAndColour(window, rect);
}

void PlaceInTwips(QWidget& control, int left, int top, int width, int height) {
    control.setGeometry(TwipsRect(left, top, width, height));
}

} // namespace pkw::qt
