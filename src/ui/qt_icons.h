#pragma once
// The program's own pictures, drawn at run time: toolbar buttons, the splash logo.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tw {

// The toolbar picture of a picture key ("New", "Open", "dice", "ARW06UP", ...); an empty
// icon for an unknown key.
QIcon ToolbarIcon(const QString& pictureKey);
// The splash and window logo: crossed blades over a shield.
QPixmap LogoPixmap(int size);

}  // namespace tw
