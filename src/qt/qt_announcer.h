#pragma once
// A notice a screen reader speaks as it appears, wherever the keyboard focus is.

#include <QString>
#include <QWidget>

namespace tw {

// An invisible notification (AT-SPI role "notification"): each announcement shows it anew with
// its text as the name, which screen readers speak on its showing without moving the focus.
// A label's own name change is spoken only while that label has the focus, and Qt 6.4 carries
// no alert event and no announcement event to AT-SPI.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);
    // Spoken once the window is on screen; before that only kept as the name.
    void Announce(const QString& text);
};

}  // namespace tw
