#include "desk/pane_view_widget.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace tw {

PaneView::PaneView(QWidget* page, DeskEntry& desk, int pane, std::function<void()> render)
    : QObject(page), page_(page), desk_(desk), pane_(pane), render_(std::move(render)) {
    page_->installEventFilter(this);
    observer_ = desk_.Observe([this](const Changes& changes) {
        if (!changes.panes[static_cast<size_t>(pane_)]) return;
        stale_ = true;
        if (OnScreen()) Draw();
    });
}

PaneView::~PaneView() { desk_.Unobserve(observer_); }

bool PaneView::OnScreen() const {
    // Every changed page draws at once for now: what a page shows is read off it also while
    // another page is on top (a test, a screen reader). Pages off screen could wait for their
    // Show event, which already brings a stale page up to date.
    return true;
}

void PaneView::Draw() {
    stale_ = false;
    render_();
    // The layout follows the new texts now, not at the next turn of the event loop, so no
    // label is drawn at the width of the last combatant's text.
    if (QLayout* layout = page_->layout()) layout->activate();
}

bool PaneView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_ && event->type() == QEvent::Show && stale_) Draw();
    return QObject::eventFilter(watched, event);
}

}  // namespace tw
