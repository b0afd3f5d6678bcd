#include "ui/qt/LookStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleOption>
#include <array>
#include <cmath>

namespace pkw::qt {
namespace {

// A standard icon that is made when it is first drawn or measured. Making one reads image files and loads the image
// plugins, a few milliseconds that start-up need not wait for: the menu bar asks for its overflow button's icon,
// which this window never shows.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style)
        , which_(which)
        , widget_(widget) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& Icon() {
        if (!made_) {
            made_ = true;
            // The style that made this engine may have been replaced since; the application's stands in for it.
            const QStyle* style = style_ ? style_.data() : QApplication::style();
            icon_ = style->standardIcon(which_, nullptr, widget_.data());
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
    bool made_ = false;
    QIcon icon_;
};

// The colours the Windows style draws circles and panels with.
constexpr QPalette::ColorRole kPanelRoles[] = {
    QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button, QPalette::ButtonText,
    QPalette::Light,  QPalette::Midlight,   QPalette::Dark, QPalette::Mid,  QPalette::Shadow};

// Whether the painter puts a pixel where it is told, as it is: no scaling, turning, half-pixel shift, blending or
// antialiasing of its own. Only then does a copied or hand-drawn primitive come out as the style would draw it.
bool PlainPainter(const QPainter& painter) {
    const QTransform& shift = painter.worldTransform();
    return painter.opacity() == 1.0 && painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           !painter.testRenderHint(QPainter::Antialiasing) && shift.type() <= QTransform::TxTranslate &&
           shift.dx() == std::floor(shift.dx()) && shift.dy() == std::floor(shift.dy());
}

// Whether a primitive may be drawn once and copied: one that Qt's "Windows" style draws at some cost and the same way
// every time, whose pixels depend only on what PrimitiveKey holds. A patterned brush would be drawn in step with the
// painter's position; those are drawn anew.
bool Copyable(QStyle::PrimitiveElement element, const QStyleOption& option, const QPainter& painter) {
    if (element != QStyle::PE_IndicatorRadioButton && element != QStyle::PE_PanelLineEdit &&
        element != QStyle::PE_PanelButtonCommand) {
        return false;
    }
    // A checked push button is filled with a dotted pattern.
    if (element == QStyle::PE_PanelButtonCommand && (option.state & QStyle::State_On)) {
        return false;
    }
    if (option.rect.isEmpty() || !PlainPainter(painter)) {
        return false;
    }
    for (QPalette::ColorRole role : kPanelRoles) {
        if (option.palette.brush(role).style() != Qt::SolidPattern) {
            return false;
        }
    }
    return true;
}

// A frame's sunken line as Qt draws it (qDrawShadeRect with one line and no middle line: a dark rectangle and a light
// one a pixel further down and right), as the rows and columns of pixels those lines cover. A frame is drawn once
// per size, so copying would not help; drawn as lines, it cost as much as the text of its title.
bool DrawSunkenFrame(const QStyleOption& option, QPainter& painter) {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option);
    const QRect& r = option.rect;
    if (frame == nullptr || (frame->features & QStyleOptionFrame::Flat) || frame->lineWidth != 1 ||
        frame->midLineWidth != 0 || r.width() < 4 || r.height() < 4 || !PlainPainter(painter) ||
        painter.device()->devicePixelRatioF() != 1.0) {
        return false;
    }
    const QColor dark = option.palette.color(QPalette::Dark);
    const QColor light = option.palette.color(QPalette::Light);
    const int x1 = r.left();
    const int y1 = r.top();
    const int x2 = r.right();
    const int y2 = r.bottom();
    auto span = [&](int left, int top, int right, int bottom, const QColor& colour) {
        painter.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), colour);
    };
    span(x1, y1, x2 - 1, y1, dark);
    span(x1, y2 - 1, x2 - 1, y2 - 1, dark);
    span(x1, y1 + 1, x1, y2 - 2, dark);
    span(x2 - 1, y1 + 1, x2 - 1, y2 - 2, dark);
    span(x1 + 1, y1 + 1, x2 - 2, y1 + 1, light);
    span(x1 + 1, y1 + 2, x1 + 1, y2 - 2, light);
    span(x1, y2, x2, y2, light);
    span(x2, y1, x2, y2 - 1, light);
    return true;
}

// What a copyable primitive's pixels depend on: its kind, size and state, what its style option adds, and its colours
// (every widget has a palette of its own, so the palette's identity would tell nothing). Packed as raw numbers: a key
// is made for every primitive drawn, 80 of them in the main window.
QString PrimitiveKey(QStyle::PrimitiveElement element, const QStyleOption& option, qreal ratio) {
    std::array<quint32, 12 + std::size(kPanelRoles)> key{};
    std::size_t n = 0;
    key[n++] = 0x706b7700u; // the cache is shared: a key of this style's own
    key[n++] = static_cast<quint32>(element);
    key[n++] = static_cast<quint32>(option.rect.width());
    key[n++] = static_cast<quint32>(option.rect.height());
    key[n++] = static_cast<quint32>(qRound(ratio * 1000));
    key[n++] = static_cast<quint32>(option.state);
    key[n++] = static_cast<quint32>(option.direction);
    key[n++] = static_cast<quint32>(option.palette.currentColorGroup());
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option)) {
        key[n++] = static_cast<quint32>(frame->lineWidth);
        key[n++] = static_cast<quint32>(frame->midLineWidth);
        key[n++] = static_cast<quint32>(frame->features);
        key[n++] = static_cast<quint32>(frame->frameShape);
    } else if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option)) {
        key[n++] = static_cast<quint32>(button->features);
    }
    for (QPalette::ColorRole role : kPanelRoles) {
        key[n++] = option.palette.color(role).rgba();
    }
    return QString(reinterpret_cast<const QChar*>(key.data()), static_cast<qsizetype>(n * 2));
}

} // namespace

// Qt's "Windows" style draws every option button's circle as four antialiased paths and every text box's and push
// button's panel as shaded lines: most of the cost of painting the main window, which has 44 circles, 22 text boxes
// and 9 buttons, most of them alike. Each kind is drawn once and copied from then on.
void LookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    if (element == PE_FrameGroupBox && DrawSunkenFrame(*option, *painter)) {
        return;
    }
    if (!Copyable(element, *option, *painter)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QString key = PrimitiveKey(element, *option, ratio);
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        drawn = QPixmap(option->rect.size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        QPainter onPixmap(&drawn);
        onPixmap.translate(-option->rect.topLeft());
        QProxyStyle::drawPrimitive(element, option, &onPixmap, widget);
        onPixmap.end();
        QPixmapCache::insert(key, drawn);
    }
    painter->drawPixmap(option->rect.topLeft(), drawn);
}

QIcon LookStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    // An icon made for a style option would need that option later; those few are made at once.
    if (option != nullptr) {
        return QProxyStyle::standardIcon(which, option, widget);
    }
    return QIcon(new DeferredIconEngine(baseStyle(), which, widget));
}

} // namespace pkw::qt
