#pragma once
// The program's own pictures: toolbar buttons, the splash and window logo. Their pixels are
// painted at build time (qt/icon_drawings.*) and shipped in the program; no start paints them.

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QString>

namespace tw {

// The toolbar picture of a picture key ("New", "Open", "dice", "ARW06UP", ...); an empty
// icon for an unknown key.
QIcon ToolbarIcon(const QString& pictureKey);
// The toolbar's image list (imlToolbarIcons): every picture, looked up by key.
class ImageList : public QObject {
public:
    explicit ImageList(QObject* parent = nullptr);
    // An empty icon for a key the list does not hold.
    QIcon Picture(const QString& key) const { return pictures_.value(key); }

private:
    QHash<QString, QIcon> pictures_;
};

// The splash and window logo: crossed blades over a shield; shipped at 64 and 128 pixels,
// other sizes scaled from the largest.
QPixmap LogoPixmap(int size);

}  // namespace tw
