#include "qt/qt_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

namespace tw {

namespace {

// One-shot: the exit is queued, so the children's paints of the same pass finish first.
class FirstPaintQuit : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool done_ = false;
};

}  // namespace

void QuitAtFirstPaintIfAsked(QWidget& window) {
    if (qEnvironmentVariableIsEmpty(kQuitAtFirstPaintVariable)) return;
    window.installEventFilter(new FirstPaintQuit(&window));
}

}  // namespace tw
