/*
 * Paints small pictures with QPainter into transparent images. DrawToolbarPicture checks the key
 * against the list, prepares the image and lets Draw choose the shapes, so a new picture needs
 * both an entry in the list and a branch in Draw; with the entry alone it comes out blank.
 * DrawLogo goes its own way, on a grid of 100 units scaled to the size asked for. Shapes painted
 * later cover earlier ones, so the order of the calls matters throughout.
 */
#include "qt/icon_drawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace tw {

namespace {

constexpr int kSize = kToolbarPictureSize;

void Arrow(QPainter& p, double angleDegrees) {
    p.save();
    // The origin moves to the centre first, so the rotation turns the arrow about the middle of
    // the picture. With y running downwards, -90 takes the tip from (12, 0) to (0, -12), which is
    // (16, 4) on the canvas: pointing up.
    p.translate(kSize / 2.0, kSize / 2.0);
    p.rotate(angleDegrees);
    QPolygonF shape;
    // Pointing right before the rotation.
    shape << QPointF(-11, -4) << QPointF(2, -4) << QPointF(2, -10) << QPointF(12, 0)
          << QPointF(2, 10) << QPointF(2, 4) << QPointF(-11, 4);
    p.setBrush(QColor(40, 110, 200));
    p.setPen(QPen(QColor(20, 50, 110), 1.5));
    p.drawPolygon(shape);
    p.restore();
}

// A sheet with its top right corner cut off by 6 units, so w and h must be larger than that. For
// "New" the cut runs from (19, 4) to (25, 10), and the two lines meeting at (19, 10) complete the
// fold. The pen and brush stay changed for the caller.
void Page(QPainter& p, double x, double y, double w, double h) {
    QPolygonF page;
    page << QPointF(x, y) << QPointF(x + w - 6, y) << QPointF(x + w, y + 6) << QPointF(x + w, y + h)
         << QPointF(x, y + h);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.drawPolygon(page);
    p.drawLine(QPointF(x + w - 6, y), QPointF(x + w - 6, y + 6));
    p.drawLine(QPointF(x + w - 6, y + 6), QPointF(x + w, y + 6));
}

// The point (x, y) is the centre of the head; the body starts 4.5 below it, which clears the
// head's radius of 3.5. The outline is a darker shade of the fill.
void Person(QPainter& p, double x, double y, const QColor& colour) {
    p.setBrush(colour);
    p.setPen(QPen(colour.darker(160), 1.2));
    p.drawEllipse(QPointF(x, y), 3.5, 3.5);
    p.drawRoundedRect(QRectF(x - 5, y + 4.5, 10, 9), 3, 3);
}

void Draw(QPainter& p, const QString& key) {
    if (key == "New") {
        Page(p, 7, 4, 18, 24);
    } else if (key == "Open") {
        p.setPen(QPen(QColor(120, 90, 20), 1.5));
        p.setBrush(QColor(230, 190, 80));
        p.drawRect(QRectF(3, 9, 24, 17));
        p.setBrush(QColor(250, 215, 110));
        QPolygonF flap;
        // The lower edge matches the bottom of the back, from x = 3 to 27 at y = 26, while the
        // upper edge is shifted right so that the folder looks open.
        flap << QPointF(3, 26) << QPointF(8, 14) << QPointF(30, 14) << QPointF(27, 26);
        p.drawPolygon(flap);
    } else if (key == "dice") {
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(3, 9, 16, 16), 3, 3);
        p.setBrush(QColor(200, 30, 30));
        // Painted second, so the red die lies in front where the two overlap.
        p.drawRoundedRect(QRectF(14, 4, 15, 15), 3, 3);
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        for (QPointF pip : {QPointF(7, 13), QPointF(11, 17), QPointF(15, 21)})
            p.drawEllipse(pip, 1.6, 1.6);
        p.setBrush(Qt::white);
        for (QPointF pip : {QPointF(18, 8), QPointF(25, 15)}) p.drawEllipse(pip, 1.6, 1.6);
    } else if (key == "ARW06UP") {
        Arrow(p, -90);
    } else if (key == "ARW06LT") {
        Arrow(p, 180);
    } else if (key == "ARW06RT") {
        Arrow(p, 0);
    } else if (key == "flag") {
        p.setPen(QPen(QColor(70, 50, 30), 2));
        p.drawLine(QPointF(8, 4), QPointF(8, 29));
        p.setPen(QPen(QColor(150, 20, 20), 1));
        p.setBrush(QColor(220, 40, 40));
        QPolygonF cloth;
        // The cloth begins at x = 9, the right edge of a pole 2 wide centred on 8.
        cloth << QPointF(9, 5) << QPointF(27, 9) << QPointF(9, 16);
        p.drawPolygon(cloth);
    } else if (key == "stoplit2") {
        p.setPen(QPen(QColor(30, 30, 30), 1.5));
        p.setBrush(QColor(60, 60, 60));
        p.drawRoundedRect(QRectF(10, 2, 12, 28), 3, 3);
        // Only the middle lamp gets a bright colour; the dark red and dark green look unlit.
        p.setBrush(QColor(90, 20, 20));
        p.drawEllipse(QPointF(16, 8), 3.5, 3.5);
        p.setBrush(QColor(255, 220, 0));
        p.drawEllipse(QPointF(16, 16), 3.5, 3.5);
        p.setBrush(QColor(20, 80, 20));
        p.drawEllipse(QPointF(16, 24), 3.5, 3.5);
    } else if (key == "slash") {
        p.setPen(QPen(QColor(200, 20, 20), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 12, 12);
        // Both ends lie 8.5 from the centre on each axis, about 12.02 away, so the bar just meets
        // the ring of radius 12.
        p.drawLine(QPointF(7.5, 7.5), QPointF(24.5, 24.5));
    } else if (key == "grenade") {
        p.setPen(QPen(QColor(30, 60, 30), 1.5));
        p.setBrush(QColor(70, 120, 60));
        p.drawEllipse(QRectF(6, 10, 18, 20));
        p.setPen(QPen(QColor(50, 50, 50), 1));
        // The bands stay inside the body: at y = 26, the narrowest of the three, it spans about
        // 7.8 to 22.2.
        for (double y : {16.0, 21.0, 26.0}) p.drawLine(QPointF(8, y), QPointF(22, y));
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(12, 5, 7, 6));
        p.setPen(QPen(QColor(120, 120, 120), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(23, 7), 3.5, 3.5);
    } else if (key == "dart") {
        p.save();
        p.translate(16, 16);
        // The dart is laid out flat along the x axis, nose to the right, and the turn points it to
        // the upper right: the tip at (13, 0) lands near (25.2, 6.8).
        p.rotate(-45);
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.setBrush(QColor(190, 190, 200));
        p.drawRect(QRectF(-9, -3, 16, 6));
        p.setBrush(QColor(220, 60, 30));
        QPolygonF nose;
        nose << QPointF(7, -3) << QPointF(13, 0) << QPointF(7, 3);
        p.drawPolygon(nose);
        QPolygonF fins;
        fins << QPointF(-9, -3) << QPointF(-13, -7) << QPointF(-5, -3);
        p.drawPolygon(fins);
        QPolygonF fins2;
        fins2 << QPointF(-9, 3) << QPointF(-13, 7) << QPointF(-5, 3);
        p.drawPolygon(fins2);
        p.restore();
    } else if (key == "multiple") {
        // Painted from back to front, each figure 7 to the right and 4 below the last, so the
        // nearer ones cover part of those behind.
        Person(p, 9, 7, QColor(150, 150, 150));
        Person(p, 16, 11, QColor(110, 160, 210));
        Person(p, 23, 15, QColor(40, 100, 190));
    } else if (key == "Delete") {
        p.setPen(QPen(QColor(200, 20, 20), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
    }
}

}  // namespace

const QStringList& ToolbarPictureKeys() {
    static const QStringList keys = {"New",     "Open",     "dice",     "ARW06UP", "ARW06LT",
                                     "ARW06RT", "flag",     "stoplit2", "slash",   "grenade",
                                     "dart",    "multiple", "Delete"};
    return keys;
}

QImage DrawToolbarPicture(const QString& pictureKey) {
    // Without this check an unknown key would give a blank picture instead of a null image.
    if (!ToolbarPictureKeys().contains(pictureKey)) return {};
    QImage pixmap(kToolbarPictureSize, kToolbarPictureSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it has to be cleared before anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Draw(p, pictureKey);
    // The painter would otherwise still be active on the image while it is being returned.
    p.end();
    return pixmap;
}

QImage DrawLogo(int size) {
    QImage pixmap(size, size, QImage::Format_ARGB32_Premultiplied);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale too: at size 64 the shield's rim of 4 units is 2.56 pixels wide.
    p.scale(size / 100.0, size / 100.0);
    // Shield.
    QPainterPath shield;
    // The outline runs clockwise from the top, and closing it draws the upper left edge. The
    // halves mirror each other about x = 50, so a change to one side needs its twin, as 88 goes
    // with 12 and 72 with 28.
    shield.moveTo(50, 6);
    shield.lineTo(88, 20);
    shield.cubicTo(88, 60, 72, 82, 50, 96);
    shield.cubicTo(28, 82, 12, 60, 12, 20);
    shield.closeSubpath();
    QLinearGradient fill(0, 0, 0, 100);
    fill.setColorAt(0, QColor(40, 70, 120));
    fill.setColorAt(1, QColor(15, 25, 50));
    p.setBrush(fill);
    p.setPen(QPen(QColor(200, 170, 80), 4));
    p.drawPath(shield);
    // Two crossed blades.
    p.setPen(QPen(QColor(225, 225, 235), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 28), QPointF(70, 72));
    p.drawLine(QPointF(70, 28), QPointF(30, 72));
    p.setPen(QPen(QColor(200, 170, 80), 6, Qt::SolidLine, Qt::RoundCap));
    // Each guard is centred on the lower end of a blade: (24, 66) to (36, 78) has its middle at
    // (30, 72).
    p.drawLine(QPointF(24, 66), QPointF(36, 78));
    p.drawLine(QPointF(76, 66), QPointF(64, 78));
    // A die in the middle.
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(Qt::white);
    // Painted after the blades, to cover their crossing at (50, 50).
    p.drawRoundedRect(QRectF(40, 40, 20, 20), 4, 4);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(45, 45), 2, 2);
    p.drawEllipse(QPointF(50, 50), 2, 2);
    p.drawEllipse(QPointF(55, 55), 2, 2);
    p.end();
    return pixmap;
}

}  // namespace tw
