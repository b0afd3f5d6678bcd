#include "ui/main/PackOptionIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <optional>

namespace pkw {
namespace {

// Every picture is drawn on a 32 by 32 grid and scaled to the sizes the buttons ask for.
constexpr int kGrid = 32;

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kRowColour(0, 0, 128);
const QColor kRed(192, 0, 0);
const QColor kGreen(0, 128, 0);

constexpr int kSizes[] = {16, 24, 32, 48};

// An icon drawn at each of kSizes when that size is first wanted: a button shows one size, and drawing all four
// antialiased at start-up cost more than the rest of making the window's buttons. A request for one of the drawn
// sizes as it is gets that drawing; any other (another size, a disabled or active look) is answered by the icon of
// all four drawings, as a QIcon that holds them answers it.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(std::function<void(QPainter&)> draw)
        : draw_(std::move(draw)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (const QPixmap* drawn = DrawnAsItIs(size, mode, state)) {
            return *drawn;
        }
        return All().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        if (scale == 1.0) {
            return pixmap(size, mode, state);
        }
        return All().pixmap(size, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        All().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return DrawnSize(size, mode, state) ? size : All().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return All().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

private:
    // The index in kSizes of a request for one of the drawn sizes as it is, or nothing.
    static std::optional<std::size_t> DrawnSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
        if (mode != QIcon::Normal || state != QIcon::Off || size.width() != size.height()) {
            return std::nullopt;
        }
        const auto* found = std::find(std::begin(kSizes), std::end(kSizes), size.width());
        return found == std::end(kSizes) ? std::nullopt
                                         : std::optional<std::size_t>(static_cast<std::size_t>(found - kSizes));
    }

    const QPixmap* DrawnAsItIs(const QSize& size, QIcon::Mode mode, QIcon::State state) {
        const std::optional<std::size_t> index = DrawnSize(size, mode, state);
        return index ? &Drawing(*index) : nullptr;
    }

    const QPixmap& Drawing(std::size_t index) {
        QPixmap& pixmap = drawings_[index];
        if (pixmap.isNull()) {
            const int size = kSizes[index];
            pixmap = QPixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(size / double(kGrid), size / double(kGrid));
            draw_(painter);
        }
        return pixmap;
    }

    const QIcon& All() {
        if (all_.isNull()) {
            for (std::size_t i = 0; i < std::size(kSizes); ++i) {
                all_.addPixmap(Drawing(i));
            }
        }
        return all_;
    }

    std::function<void(QPainter&)> draw_;
    std::array<QPixmap, std::size(kSizes)> drawings_;
    QIcon all_;
};

QIcon Drawn(std::function<void(QPainter&)> draw) {
    return QIcon(new DrawnIconEngine(std::move(draw)));
}

// A sheet with `rows` pack lines, the list that the operations change.
void DrawList(QPainter& painter, int rows, int highlighted = -1) {
    painter.setPen(QPen(kInk, 1.5));
    painter.setBrush(kPaper);
    painter.drawRect(QRectF(4, 3, 18, 26));
    for (int row = 0; row < rows; ++row) {
        const double y = 7.5 + row * 5;
        painter.setPen(QPen(row == highlighted ? kRed : kRowColour, 2.5, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(7, y), QPointF(19, y));
    }
}

void DrawPlus(QPainter& painter, QPointF centre, const QColor& colour) {
    painter.setPen(QPen(colour, 4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(centre - QPointF(6, 0), centre + QPointF(6, 0));
    painter.drawLine(centre - QPointF(0, 6), centre + QPointF(0, 6));
}

void DrawMinus(QPainter& painter, QPointF centre, const QColor& colour) {
    painter.setPen(QPen(colour, 4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(centre - QPointF(6, 0), centre + QPointF(6, 0));
}

void DrawArrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour) {
    painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    const QPointF direction = (to - from) / std::max(1.0, QLineF(from, to).length());
    const QPointF side(-direction.y(), direction.x());
    QPainterPath head;
    head.moveTo(to + direction * 2);
    head.lineTo(to - direction * 5 + side * 4);
    head.lineTo(to - direction * 5 - side * 4);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(head);
}

} // namespace

QIcon ClearAllIcon() {
    return Drawn([](QPainter& painter) {
        DrawList(painter, 4);
        painter.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(17, 15), QPointF(29, 27));
        painter.drawLine(QPointF(29, 15), QPointF(17, 27));
    });
}

QIcon DeletePackIcon() {
    return Drawn([](QPainter& painter) {
        DrawList(painter, 4, 1);
        DrawMinus(painter, QPointF(24, 23), kRed);
    });
}

QIcon InsertPackIcon() {
    return Drawn([](QPainter& painter) {
        DrawList(painter, 4);
        DrawPlus(painter, QPointF(24, 23), kGreen);
    });
}

QIcon SwapPacksIcon() {
    return Drawn([](QPainter& painter) {
        DrawList(painter, 4);
        DrawArrow(painter, QPointF(25, 25), QPointF(25, 9), kGreen);
        DrawArrow(painter, QPointF(29, 9), QPointF(29, 25), kRed);
    });
}

QIcon ProgramIcon() {
    return Drawn([](QPainter& painter) {
        // A parcel: the packs on offer.
        painter.setPen(QPen(kInk, 1.5));
        painter.setBrush(QColor(200, 150, 80));
        painter.drawRect(QRectF(4, 10, 24, 18));
        painter.setBrush(QColor(230, 185, 110));
        QPainterPath lid;
        lid.moveTo(4, 10);
        lid.lineTo(9, 4);
        lid.lineTo(23, 4);
        lid.lineTo(28, 10);
        lid.closeSubpath();
        painter.drawPath(lid);
        painter.setPen(QPen(kRowColour, 3, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(16, 10), QPointF(16, 28));
    });
}

} // namespace pkw
