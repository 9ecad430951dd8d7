/*
 * Brings top-level windows onto the screen as they are shown. KeepWindowsOnScreen puts one event
 * filter on the application; the filter picks out the Show events of ordinary windows and dialogs
 * and hands the window to FitOnScreen, which can also be called directly.
 */
#include "qt/qt_screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "core/window_placement.h"

namespace tw {

namespace {

ScreenRect ToScreenRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

class ScreenFitter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        // Child widgets get Show events too and drop out here, as do popups and tool tips, which
        // stay where they were placed.
        if (!window->isWindow() || (type != Qt::Window && type != Qt::Dialog)) return false;
        if (window->windowState() &
            (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
            return false;
        FitOnScreen(window);
        // False lets the Show event go on to the window; true would swallow it.
        return false;
    }
};

}  // namespace

void FitOnScreen(QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const ScreenRect area = ToScreenRect(screen->availableGeometry());
    const ScreenRect fitted = FitInside(ToScreenRect(frame), area);
    if (fitted == ToScreenRect(frame)) return;
    // The frame's edges beyond the client area (title bar, borders) stay as they are.
    const int across = frame.width() - inner.width();
    const int down = frame.height() - inner.height();
    // resize() takes the client size, move() the frame's corner. With a frame 816 wide around a
    // client of 800, across is 16, so a fitted width of 640 asks for 624.
    if (fitted.Width != frame.width() || fitted.Height != frame.height())
        window->resize(fitted.Width - across, fitted.Height - down);
    // A window smaller than its layout allows keeps its least size: then its top left corner
    // at least is on the screen.
    const QRect now = window->frameGeometry();
    const ScreenRect placed = FitInside({fitted.Left, fitted.Top, now.width(), now.height()}, area);
    window->move(placed.Left, placed.Top);
}

void KeepWindowsOnScreen() {
    // The application owns the fitter, and the QPointer turns null when it is deleted, so a later
    // application object gets a filter of its own.
    static QPointer<ScreenFitter> fitter;
    if (fitter || !QCoreApplication::instance()) return;
    fitter = new ScreenFitter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(fitter);
}

}  // namespace tw
