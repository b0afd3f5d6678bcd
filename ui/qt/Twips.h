#pragma once

#include <QRect>

class QWidget;

namespace pkw::qt {

// Layout is given in twips (1440 to the inch) and scaled by the screen's logical DPI.
int TwipsToPixels(int twips);
QRect TwipsRect(int left, int top, int width, int height);

// Gives a top-level window its fixed size and screen position in twips, the light grey background
// (192, 192, 192) and a border that cannot be resized. A window with a parent (a dialog of the main window) takes
// no place of its own: it opens centred over its parent.
void SetUpFixedWindow(QWidget& window, int left, int top, int width, int height);

// The same for a window the user may resize: it opens at the given size and shrinks to no less than two thirds of
// it (qt/Anchors makes its controls follow).
void SetUpResizableWindow(QWidget& window, int left, int top, int width, int height);

// Places a control inside its parent, in twips.
void PlaceInTwips(QWidget& control, int left, int top, int width, int height);

} // namespace pkw::qt
