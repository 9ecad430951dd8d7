#include "qt/qt_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tw {

namespace {

QAccessibleInterface* NotificationFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType() ||
        className != QLatin1String(Announcer::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(nullptr) {
    static const bool installed = [] {
        QAccessible::installFactory(NotificationFactory);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Parented only now: an accessible interface asked for from here on is the notification's.
    setParent(parent);
    setGeometry(0, 0, 0, 0);
    hide();  // hidden on its own: the window's showing leaves it hidden, Announce shows it
}

void Announcer::Announce(const QString& text) {
    setVisible(false);
    if (accessibleName() != text) setAccessibleName(text);
    if (!text.isEmpty() && window()->isVisible()) setVisible(true);
}

}  // namespace tw
