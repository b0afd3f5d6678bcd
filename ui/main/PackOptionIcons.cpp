#include "ui/main/PackOptionIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace pkw {
namespace {

// Every picture is drawn on a 32 by 32 grid and scaled to the sizes the buttons ask for.
constexpr int kGrid = 32;

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kRowColour(0, 0, 128);
const QColor kRed(192, 0, 0);
const QColor kGreen(0, 128, 0);

QIcon Drawn(const std::function<void(QPainter&)>& draw) {
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / double(kGrid), size / double(kGrid));
        draw(painter);
        icon.addPixmap(pixmap);
    }
    return icon;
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
