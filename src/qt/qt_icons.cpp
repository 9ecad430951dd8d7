/*
 * Turns the compiled-in pixel tables into Qt pixmaps and icons. Shipped converts one table entry;
 * ToolbarIcon scans the table and converts on each call, while ImageList converts every toolbar
 * picture once, when it is built, and afterwards only looks keys up.
 */
#include "qt/qt_icons.h"

#include <QImage>

#include "qt/qt_icon_pixels.h"

namespace tw {

namespace {

// The shipped pixels, read where they lie.
QPixmap Shipped(const ShippedPicture& p) {
    // QImage wraps the array without copying it. A row is size * 4 bytes, so 256 for a 64-pixel
    // picture.
    const QImage image(reinterpret_cast<const uchar*>(p.pixels), p.size, p.size, p.size * 4,
                       QImage::Format_ARGB32_Premultiplied);
    // A QPixmap needs a QGuiApplication to exist, so this must not run from a static initialiser.
    return QPixmap::fromImage(image);
}

}  // namespace

ImageList::ImageList(QObject* parent) : QObject(parent) {
    setObjectName("imlToolbarIcons");
    for (int i = 0; i < kShippedToolbarPictureCount; ++i)
        pictures_.insert(kShippedToolbarPictures[i].key,
                         QIcon(Shipped(kShippedToolbarPictures[i])));
}

QIcon ToolbarIcon(const QString& pictureKey) {
    for (int i = 0; i < kShippedToolbarPictureCount; ++i)
        if (pictureKey == QLatin1String(kShippedToolbarPictures[i].key))
            return QIcon(Shipped(kShippedToolbarPictures[i]));
    return QIcon();
}

QPixmap LogoPixmap(int size) {
    const ShippedPicture* largest = nullptr;
    for (int i = 0; i < kShippedLogoCount; ++i) {
        if (kShippedLogos[i].size == size) return Shipped(kShippedLogos[i]);
        if (!largest || kShippedLogos[i].size > largest->size) largest = &kShippedLogos[i];
    }
    // A size the program does not show: the largest, scaled.
    return Shipped(*largest).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace tw
