/*
 * Paints the lock and eraser pictures in code, without image files. Each function hands DrawnIcon
 * a callable whose coordinates fit a 16 by 16 square.
 */
#include "ui/startup/drawn_icons.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/startup/icon_engines.h"

namespace qm::ui {

QIcon LockIcon(bool shut) {
    return DrawnIcon([shut](QPainter& p) {
        p.setPen(QPen(QColor(70, 70, 70), 2));
        p.setBrush(Qt::NoBrush);
        // The shackle: an arch over the body, lifted out on the right when open.
        QPainterPath shackle;
        shackle.moveTo(4.5, 8);
        shackle.lineTo(4.5, 5);
        // The negative sweep runs clockwise from (4.5, 5) over the top to (11.5, 5).
        shackle.arcTo(4.5, 1.5, 7, 7, 180, -180);
        // Shut, the leg ends at 8, hidden by the body drawn later from 7.5 down; open, it stops 3
        // units above.
        shackle.lineTo(11.5, shut ? 8 : 4.5);
        p.drawPath(shackle);
        p.setPen(QPen(QColor(120, 90, 0), 1));
        p.setBrush(QColor(230, 180, 40));
        p.drawRoundedRect(QRectF(2.5, 7.5, 11, 7.5), 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 50, 0));
        p.drawEllipse(QPointF(8, 10.5), 1.3, 1.3);
        p.drawRect(QRectF(7.4, 10.5, 1.2, 2.5));
    });
}

QIcon EraserIcon() {
    return DrawnIcon([](QPainter& p) {
        p.save();
        // With the origin at the centre, the rotation turns the eraser about the picture's middle.
        p.translate(8, 8);
        p.rotate(-40);
        p.setPen(QPen(QColor(90, 60, 60), 1));
        p.setBrush(QColor(235, 120, 130));
        p.drawRoundedRect(QRectF(-7, -3.5, 9, 7), 1, 1);
        p.setBrush(QColor(250, 250, 250));
        p.drawRoundedRect(QRectF(2, -3.5, 5, 7), 1, 1);
        p.restore();
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.drawLine(QPointF(4, 15), QPointF(15, 15));
    });
}

}  // namespace qm::ui
