#include "qt/qt_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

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

// Queued from the window's paint like the exit above, so the pass ends first; the wait runs it
// when no paint comes. Whichever is first runs it, and the object goes with it.
class FirstPaintThen : public QObject {
public:
    FirstPaintThen(QWidget& window, std::function<void()> then)
        : QObject(&window), then_(std::move(then)) {
        wait_.setSingleShot(true);
        QObject::connect(&wait_, &QTimer::timeout, this, [this] { Run(); });
        wait_.start(kFirstPaintWaitMs);
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { Run(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Run() {
        if (!then_) return;
        wait_.stop();
        parent()->removeEventFilter(this);
        // Moved out first: `then` may run an event loop of its own (a question), where the
        // queued call or the wait could come round again.
        const std::function<void()> then = std::move(then_);
        then_ = nullptr;
        const QPointer<FirstPaintThen> self(this);  // gone with the window, should `then` end it
        then();
        if (self) deleteLater();
    }

    std::function<void()> then_;
    QTimer wait_;
};

}  // namespace

bool QuitAtFirstPaintIfAsked(QWidget& window) {
    if (qEnvironmentVariableIsEmpty(kQuitAtFirstPaintVariable)) return false;
    window.installEventFilter(new FirstPaintQuit(&window));
    return true;
}

void AfterFirstPaint(QWidget& window, std::function<void()> then) {
    new FirstPaintThen(window, std::move(then));
}

}  // namespace tw
