/*
 * Draws the navigator glyphs into a transparent pixmap with twice the pixels of a 16 by 16 grid,
 * so every shape is given in 16-unit coordinates yet stays sharp on high-density screens. Move
 * glyphs are filled triangles, with bars beside them for first and last. Insert and delete are
 * filled bars, and post and cancel are round-capped strokes in the given colour.
 */
#include "ui/RecordIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tallivoranda::ui {

QIcon RecordIconOf(RecordIcon button, const QColor& color)
{
    const qreal ratio = 2.0;
    // 32 by 32 device pixels; with the device pixel ratio of 2 the painter works in 16 by 16
    // logical units.
    QPixmap pixmap(QSize(16, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // The tip sits at mid-height (y = 8) and the base runs upright from y = 3 to 13, so a tip left
    // of the base points left.
    auto triangle = [&](qreal tipX, qreal baseX) {
        QPainterPath path;
        path.moveTo(tipX, 8);
        path.lineTo(baseX, 3);
        path.lineTo(baseX, 13);
        path.closeSubpath();
        painter.drawPath(path);
    };
    switch (button) {
    case RecordIcon::First:
        // A bar from x = 3 to 5, then a left-pointing triangle whose tip at 5.5 sits just right of
        // it.
        painter.drawRect(QRectF(3, 3, 2, 10));
        triangle(5.5, 12);
        break;
    case RecordIcon::Prior:
        triangle(4.5, 11);
        break;
    case RecordIcon::Next:
        // With the tip at 11.5 and the base at 5 the triangle points right, mirroring Prior.
        triangle(11.5, 5);
        break;
    case RecordIcon::Last:
        triangle(10.5, 4);
        painter.drawRect(QRectF(11, 3, 2, 10));
        break;
    case RecordIcon::Insert:
        painter.drawRect(QRectF(3, 7, 10, 2));
        painter.drawRect(QRectF(7, 3, 2, 10));
        break;
    case RecordIcon::Delete:
        painter.drawRect(QRectF(3, 7, 10, 2));
        break;
    case RecordIcon::Post: {
        // The tick is stroked, not filled, so the fill brush is switched off first.
        painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        QPainterPath path;
        path.moveTo(3, 8.5);
        path.lineTo(6.5, 12);
        path.lineTo(13, 4);
        painter.drawPath(path);
        break;
    }
    case RecordIcon::Cancel:
        // The brush is still set, but lines take only the pen.
        painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(4, 4), QPointF(12, 12));
        painter.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    }
    painter.end();
    QIcon icon(pixmap);
    return icon;
}

} // namespace tallivoranda::ui
