// Toolbar icons drawn with QPainter on a 24-pixel grid.
#include "app/ui/parts/ToolIcons.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace zr {
namespace {

// Colours shared by the icons; each drawing picks from them.
const QColor Ink{40, 48, 60};
const QColor Paper{250, 250, 246};
const QColor Blue{27, 108, 168};
const QColor Green{46, 139, 87};
const QColor Orange{214, 110, 30};
const QColor Screen{159, 224, 255};

// A page outline whose top-right corner is cut from (15,2) to (20,7). The two lines then draw the
// folded flap.
void Sheet(QPainter& p) {
    QPainterPath path;
    path.moveTo(5, 2);
    path.lineTo(15, 2);
    path.lineTo(20, 7);
    path.lineTo(20, 22);
    path.lineTo(5, 22);
    path.closeSubpath();
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawPath(path);
    p.drawLine(QPointF(15, 2), QPointF(15, 7));
    p.drawLine(QPointF(15, 7), QPointF(20, 7));
}

// The screen spans the middle 40% of the width and 45% of the height, starting 2 units below the
// top. The knobs sit 3.5 units in from each side. Example: QRectF(2,2,20,9) gives a screen from x
// 8 to 16 and knobs centred at (5.5,6.5) and (18.5,6.5).
void Radio(QPainter& p, QRectF body) {
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(55, 64, 76));
    p.drawRoundedRect(body, 2, 2);
    p.setBrush(Screen);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(body.left() + body.width() * 0.3, body.top() + 2, body.width() * 0.4,
                      body.height() * 0.45));
    p.setBrush(QColor(150, 160, 172));
    p.drawEllipse(QPointF(body.left() + 3.5, body.center().y()), 2, 2);
    p.drawEllipse(QPointF(body.right() - 3.5, body.center().y()), 2, 2);
}

// d is the unit direction and n its perpendicular; each barb ends 4 units back and 3.5 units to
// one side. For example, from (12,12) to (12,22) gives d=(0,1), n=(-1,0) and barb ends at (8.5,18)
// and (15.5,18). from and to must differ, since their distance divides d.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
    p.setPen(QPen(color, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    p.drawLine(to, to - d * 4 + n * 3.5);
    p.drawLine(to, to - d * 4 - n * 3.5);
}

// All coordinates are in the 24-unit space; MakeToolIcon scales them to the pixmap.
void Draw(QPainter& p, ToolIcon which) {
    switch (which) {
        case ToolIcon::NewFile:
            Sheet(p);
            p.setPen(QPen(Orange, 2));
            // A plus sign, 8 units across, centred at (12.5,15).
            p.drawLine(QPointF(12.5, 11), QPointF(12.5, 19));
            p.drawLine(QPointF(8.5, 15), QPointF(16.5, 15));
            break;
        case ToolIcon::OpenFile:
            p.setPen(QPen(Ink, 1.2));
            p.setBrush(QColor(240, 200, 90));
            p.drawRect(QRectF(2, 6, 18, 14));
            p.setBrush(QColor(250, 220, 120));
            p.drawPolygon(
                QPolygonF({QPointF(5, 10), QPointF(22, 10), QPointF(19, 20), QPointF(2, 20)}));
            break;
        case ToolIcon::SaveFile:
            p.setPen(QPen(Ink, 1.2));
            p.setBrush(Blue);
            p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
            p.setBrush(Paper);
            p.drawRect(QRectF(7, 3, 10, 7));
            p.setBrush(QColor(220, 228, 236));
            p.drawRect(QRectF(6, 13, 12, 8));
            break;
        case ToolIcon::ReadRadio:
            Radio(p, QRectF(2, 2, 20, 9));
            // The arrow points down, away from the radio body above it.
            Arrow(p, QPointF(12, 12), QPointF(12, 22), Green);
            break;
        case ToolIcon::WriteRadio:
            Radio(p, QRectF(2, 2, 20, 9));
            // The arrow points up, toward the radio body.
            Arrow(p, QPointF(12, 22), QPointF(12, 12.5), Orange);
            break;
        case ToolIcon::PortSettings:
            p.setPen(QPen(Ink, 1.2));
            p.setBrush(QColor(200, 206, 214));
            p.drawPolygon(
                QPolygonF({QPointF(2, 7), QPointF(22, 7), QPointF(19, 17), QPointF(5, 17)}));
            p.setBrush(Ink);
            // Pins in two rows: five at a 3-unit pitch, and below them four offset by half a step.
            for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(6 + i * 3, 10.5), 0.9, 0.9);
            for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(7.5 + i * 3, 14), 0.9, 0.9);
            break;
        case ToolIcon::About:
            p.setPen(QPen(Ink, 1.2));
            p.setBrush(Blue);
            p.drawEllipse(QRectF(2, 2, 20, 20));
            p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
            p.drawPoint(QPointF(12, 7));
            p.drawLine(QPointF(12, 11), QPointF(12, 17));
            break;
    }
}

}  // namespace

// Each icon holds two pixmaps, 24 and 48 pixels, drawn from the same shapes at scale 1 and 2, so
// QIcon can pick the sharper one.
QIcon MakeToolIcon(ToolIcon which) {
    QIcon icon;
    for (const int size : {24, 48}) {
        QPixmap pixmap(size, size);
        // A new QPixmap has undefined contents, so it is cleared to transparent before drawing.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 24.0, size / 24.0);
        Draw(p, which);
        // The painter is ended before the pixmap is handed to the icon, so all drawing is finished
        // by then.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The pictures folder is tried first, then the program's own folder; if neither file exists, the
// drawn ReadRadio icon is used.
QIcon ProgramIcon() {
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& name :
         {QStringLiteral("/pictures/ZR_R5920.png"), QStringLiteral("/ZR_R5920.png")}) {
        if (QFile::exists(dir + name)) return QIcon(dir + name);
    }
    return MakeToolIcon(ToolIcon::ReadRadio);
}

}  // namespace zr
