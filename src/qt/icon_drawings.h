#pragma once
// The program's own pictures as drawings: toolbar buttons and the logo. Only the build runs
// them (tarnwick_paint_icons), to ship their pixels; the programs never paint them.

#include <QImage>
#include <QString>
#include <QStringList>

namespace tw {

inline constexpr int kToolbarPictureSize = 32;
// The logo's sizes the programs show: the window icon and the splash.
inline constexpr int kLogoSizes[] = {64, 128};

// "New", "Open", "dice", "ARW06UP", ...: every toolbar picture, in the toolbar's order.
const QStringList& ToolbarPictureKeys();
// A picture key's drawing (ARGB32 premultiplied, 32 by 32); a null image for an unknown key.
QImage DrawToolbarPicture(const QString& pictureKey);
// The logo, crossed blades over a shield, drawn at `size` by `size`.
QImage DrawLogo(int size);

}  // namespace tw
