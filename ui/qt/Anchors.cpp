/*
 * Records the window's size on construction and each control's geometry in Add, then recomputes
 * the controls from those records whenever the event filter sees the window resize.
 */
#include "ui/qt/Anchors.h"

#include <QEvent>
#include <QWidget>

namespace pkw::qt {

namespace {

// One edge pair of a control: its start and length once the window has grown by `grown`.
void Follows(Follow follow, int grown, int& start, int& length) {
    if (follow == Follow::Grow) {
        length += grown;
    } else if (follow == Follow::Move) {
        start += grown;
    }
}

} // namespace

Anchors::Anchors(QWidget& window)
    : QObject(&window)
    , window_(window)
    , placedIn_(window.size()) {
    window.installEventFilter(this);
}

void Anchors::Add(QWidget& control, Follow horizontally, Follow vertically) {
    anchored_.push_back({&control, control.geometry(), horizontally, vertically});
}

bool Anchors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize) {
        Apply(window_.size());
    }
    return QObject::eventFilter(watched, event);
}

// Both differences are measured from the recorded size, not the previous one, so repeated resizes
// do not add up. Going from 400 to 450 wide gives 50: a Grow control at 100 with width 200 becomes
// 250 wide, and a Move control at 100 starts at 150. A smaller window gives negative differences.
void Anchors::Apply(const QSize& size) {
    const int wider = size.width() - placedIn_.width();
    const int taller = size.height() - placedIn_.height();
    for (const Anchored& anchored : anchored_) {
        int left = anchored.placed.left();
        int top = anchored.placed.top();
        int width = anchored.placed.width();
        int height = anchored.placed.height();
        Follows(anchored.horizontally, wider, left, width);
        Follows(anchored.vertically, taller, top, height);
        anchored.control->setGeometry(left, top, width, height);
    }
}

} // namespace pkw::qt
