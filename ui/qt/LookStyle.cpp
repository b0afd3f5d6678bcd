#include "ui/qt/LookStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleOption>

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

} // namespace

// Qt's "Windows" style draws every option button's circle as four antialiased paths: the costliest part of painting
// the main window, which has 44 of them. Each kind of circle is drawn once and copied from then on.
void LookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    if (element != PE_IndicatorRadioButton || option->rect.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QString key = CircleKey(*option, ratio);
    QPixmap circle;
    if (!QPixmapCache::find(key, &circle)) {
        circle = QPixmap(option->rect.size() * ratio);
        circle.setDevicePixelRatio(ratio);
        circle.fill(Qt::transparent);
        QStyleOption atOrigin(*option);
        atOrigin.rect.moveTo(0, 0);
        QPainter onCircle(&circle);
        QProxyStyle::drawPrimitive(element, &atOrigin, &onCircle, widget);
        onCircle.end();
        QPixmapCache::insert(key, circle);
    }
    painter->drawPixmap(option->rect.topLeft(), circle);
}

QIcon LookStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    // An icon made for a style option would need that option later; those few are made at once.
    if (option != nullptr) {
        return QProxyStyle::standardIcon(which, option, widget);
    }
    return QIcon(new DeferredIconEngine(baseStyle(), which, widget));
}

QString LookStyle::CircleKey(const QStyleOption& option, qreal ratio) {
    constexpr auto kStates = State_Enabled | State_On | State_Off | State_Sunken | State_NoChange | State_MouseOver;
    QString key = QStringLiteral("pkw-circle-%1x%2@%3-%4")
                      .arg(option.rect.width())
                      .arg(option.rect.height())
                      .arg(ratio)
                      .arg(static_cast<uint>(option.state & kStates));
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button, QPalette::Light,
          QPalette::Midlight, QPalette::Dark, QPalette::Mid, QPalette::Shadow}) {
        key += QLatin1Char('-') + QString::number(option.palette.color(role).rgba(), 16);
    }
    return key;
}

} // namespace pkw::qt
