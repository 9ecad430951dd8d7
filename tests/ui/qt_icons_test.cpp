// The shipped toolbar pictures and logo are the drawings' own pixels, at every size shown.

#include "qt/qt_icons.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include "qt/icon_drawings.h"

using namespace tw;

namespace {

// Images of different formats do not compare equal, and a pixmap may come back in another format
// than the drawing, so both sides are brought to one format first.
QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// A new QImage holds uninitialised pixels, so the fill is needed before it can serve as the empty
// picture.
QImage Blank(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

class QtIconsTest : public QObject {
    Q_OBJECT

private slots:
    void everyToolbarPictureIsItsDrawing() {
        ImageList list;
        // Pins the number of keys, since the loop below would pass on an empty list.
        QCOMPARE(ToolbarPictureKeys().size(), 13);
        for (const QString& key : ToolbarPictureKeys()) {
            const QImage drawn = Argb(DrawToolbarPicture(key));
            QCOMPARE(drawn.size(), QSize(32, 32));
            // A drawing that painted nothing would match an empty shipped picture.
            QVERIFY2(drawn != Blank(32), qPrintable(key));
            const QIcon icon = ToolbarIcon(key);
            QVERIFY2(!icon.isNull(), qPrintable(key));
            // With 32x32 as the only size held, the pixmap taken next is not scaled from another
            // one.
            QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
            QVERIFY2(Argb(icon.pixmap(32, 32).toImage()) == drawn, qPrintable(key));
            QVERIFY2(Argb(list.Picture(key).pixmap(32, 32).toImage()) == drawn, qPrintable(key));
        }
        // An unknown key, the empty one included, must give a null result from all three lookups.
        for (const char* unknown : {"", "new", "Nothing"}) {
            QVERIFY(ToolbarIcon(unknown).isNull());
            QVERIFY(list.Picture(unknown).isNull());
            QVERIFY(DrawToolbarPicture(unknown).isNull());
        }
    }

    void theLogoIsItsDrawingAtEachShownSize() {
        for (int size : kLogoSizes) {
            const QImage drawn = Argb(DrawLogo(size));
            QCOMPARE(drawn.size(), QSize(size, size));
            QVERIFY(Argb(LogoPixmap(size).toImage()) == drawn);
        }
        // Another size is the largest scaled, not an empty picture.
        const QPixmap other = LogoPixmap(48);
        QCOMPARE(other.size(), QSize(48, 48));
        // A transparent pixmap would also have the right size, so the content is checked too.
        QVERIFY(Argb(other.toImage()) != Blank(48));
    }
};

QTEST_MAIN(QtIconsTest)
#include "qt_icons_test.moc"
