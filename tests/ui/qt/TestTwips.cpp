/*
 * Checks the conversion of twips, 1440 to a logical inch, into pixels, and the helpers that size
 * and place windows and controls with it. Expected values are worked out from the screen's DPI or
 * with the converters themselves.
 */
#include "ui/qt/Twips.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace pkw::qt {
namespace {

double Dpi() {
    return QGuiApplication::primaryScreen()->logicalDotsPerInch();
}

TEST(Twips, AnInchIsTheLogicalDotsPerInch) {
    // At 96 dots per inch, 1440 twips are 96 pixels and 720 are 48.
    EXPECT_EQ(TwipsToPixels(1440), qRound(Dpi()));
    EXPECT_EQ(TwipsToPixels(0), 0);
    EXPECT_EQ(TwipsToPixels(720), qRound(Dpi() / 2));
}

TEST(Twips, RectScalesEveryEdge) {
    EXPECT_EQ(TwipsRect(1440, 720, 2880, 360),
              QRect(TwipsToPixels(1440), TwipsToPixels(720), TwipsToPixels(2880), TwipsToPixels(360)));
}

TEST(Twips, FixedWindowHasItsSizePlaceAndGreyBackground) {
    QDialog window;
    SetUpFixedWindow(window, 1065, 1485, 5775, 3900);
    const QRect expected = TwipsRect(1065, 1485, 5775, 3900);
    EXPECT_EQ(window.size(), expected.size());
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(window.minimumSize(), expected.size());
    EXPECT_EQ(window.maximumSize(), expected.size());
    EXPECT_EQ(window.pos(), expected.topLeft());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_TRUE(window.autoFillBackground());

    // Shown, it keeps the place given (a dialog would otherwise be centred over its parent).
    window.show();
    EXPECT_EQ(window.pos(), expected.topLeft());
}

TEST(Twips, ControlIsPlacedWithinItsParent) {
    QWidget parent;
    // Declared after its parent so that it is destroyed first; otherwise the parent would delete
    // an object on the stack.
    QWidget child(&parent);
    PlaceInTwips(child, 120, 480, 4455, 315);
    EXPECT_EQ(child.geometry(), TwipsRect(120, 480, 4455, 315));
}

} // namespace
} // namespace pkw::qt
