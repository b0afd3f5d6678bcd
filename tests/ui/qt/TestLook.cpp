#include "ui/qt/Look.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace pkw::qt {
namespace {

// Option buttons in every state the windows show, drawn with `style`.
QImage OptionButtons(QStyle* style) {
    QWidget window;
    window.setStyle(style);
    auto* column = new QVBoxLayout(&window);
    for (int state = 0; state < 4; ++state) {
        auto* button = new QRadioButton(QStringLiteral("Option"), &window);
        button->setStyle(style);
        button->setChecked(state % 2 == 1);
        button->setEnabled(state < 2);
        column->addWidget(button);
    }
    auto* pressed = new QRadioButton(QStringLiteral("Pressed"), &window);
    pressed->setStyle(style);
    pressed->setDown(true);
    column->addWidget(pressed);
    window.resize(120, 140);
    window.show();
    QApplication::processEvents();
    return window.grab().toImage();
}

// Text boxes, frames and push buttons in every state the windows show, drawn with `style`.
QImage BoxesAndButtons(QStyle* style) {
    QWidget window;
    window.setStyle(style);
    auto* column = new QVBoxLayout(&window);
    auto add = [&](QWidget* widget) {
        widget->setStyle(style);
        column->addWidget(widget);
    };
    for (int state = 0; state < 3; ++state) {
        auto* box = new QLineEdit(state == 0 ? QString() : QStringLiteral("Collected recordings"), &window);
        box->setEnabled(state != 1);
        box->setReadOnly(state == 2);
        add(box);
    }
    auto* framelessBox = new QLineEdit(QStringLiteral("no frame"), &window);
    framelessBox->setFrame(false);
    add(framelessBox);
    for (int state = 0; state < 4; ++state) {
        auto* frame = new QGroupBox(state == 1 ? QString() : QStringLiteral("XDCC Pack Options"), &window);
        frame->setEnabled(state != 2);
        frame->setFlat(state == 3);
        frame->setMinimumHeight(20 + state * 3);
        add(frame);
    }
    for (int state = 0; state < 6; ++state) {
        auto* button = new QPushButton(QStringLiteral("Save Offer List"), &window);
        button->setEnabled(state != 1);
        button->setDown(state == 2);
        button->setDefault(state == 3);
        button->setCheckable(state == 4);
        button->setChecked(state == 4);
        button->setFlat(state == 5);
        add(button);
    }
    window.resize(180, 460);
    window.show();
    QApplication::processEvents();
    return window.grab().toImage();
}

int LargestChannelDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// The look copies each option button's circle once drawn; the copy must look like the circle drawn anew (up to a
// rounding of the antialiased edge), the first time and every time after.
TEST(Look, OptionButtonCirclesLookAsTheWindowsStyleDrawsThem) {
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(plain, nullptr);
    const QImage drawn = OptionButtons(plain.get());
    const QImage first = OptionButtons(QApplication::style());
    const QImage again = OptionButtons(QApplication::style());
    ASSERT_EQ(first.size(), drawn.size());
    EXPECT_LE(LargestChannelDifference(first, drawn), 1);
    EXPECT_EQ(again, first);
}

// The look copies each kind of text box and push button panel once drawn and fills a frame's lines as rows and
// columns of pixels; the result must be the very pixels the Windows style draws.
TEST(Look, TextBoxesFramesAndButtonsAreThePixelsOfTheWindowsStyle) {
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(plain, nullptr);
    const QImage drawn = BoxesAndButtons(plain.get());
    const QImage first = BoxesAndButtons(QApplication::style());
    const QImage again = BoxesAndButtons(QApplication::style());
    EXPECT_EQ(first, drawn);
    EXPECT_EQ(again, drawn);
}

// Standard icons are made when first used; what they show must be what the style itself makes.
TEST(Look, StandardIconsShowWhatTheStyleMakes) {
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Windows")));
    for (QStyle::StandardPixmap which :
         {QStyle::SP_MessageBoxInformation, QStyle::SP_DirIcon, QStyle::SP_ToolBarHorizontalExtensionButton}) {
        SCOPED_TRACE(static_cast<int>(which));
        const QIcon icon = QApplication::style()->standardIcon(which);
        const QIcon expected = plain->standardIcon(which);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
        EXPECT_EQ(icon.pixmap(32).toImage(), expected.pixmap(32).toImage());
    }
}

} // namespace
} // namespace pkw::qt
