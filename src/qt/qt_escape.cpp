#include "qt/qt_escape.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace tw {

namespace {

// Sees the window's key presses, those its controls left unhandled too (they travel up to
// the window), so a box that takes Escape for itself keeps it.
class EscapeFilter : public QObject {
public:
    EscapeFilter(QWidget* window, std::function<void()> close)
        : QObject(window), close_(std::move(close)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        (void)watched;
        close_();
        return true;
    }

private:
    std::function<void()> close_;
};

}  // namespace

void CloseOnEscape(QWidget* window, std::function<void()> close) {
    if (!close) close = [window] { window->close(); };
    window->installEventFilter(new EscapeFilter(window, std::move(close)));
}

}  // namespace tw
