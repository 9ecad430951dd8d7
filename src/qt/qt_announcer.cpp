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
    // Its parent is a holder of no size and no layout inside `parent`: showing a widget
    // activates the layouts of every parent above it that has one, which would lay out the
    // whole window at each announcement.
    auto* holder = new QWidget(parent);
    holder->setGeometry(0, 0, 0, 0);
    holder->setFocusPolicy(Qt::NoFocus);
    holder->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent->isVisible()) holder->show();
    setParent(holder);
    setGeometry(0, 0, 0, 0);
    hide();  // hidden on its own: the window's showing leaves it hidden, Announce shows it
}

void Announcer::Announce(const QString& text) {
    setVisible(false);
    if (accessibleName() != text) setAccessibleName(text);
    if (!text.isEmpty() && window()->isVisible()) setVisible(true);
}

}  // namespace tw
