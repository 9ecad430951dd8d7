#include "desk/pane_view_widget.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace tw {

PaneView::PaneView(QWidget* page, DeskEntry& desk, int pane, std::function<void()> render)
    : QObject(page), page_(page), desk_(desk), pane_(pane), render_(std::move(render)) {
    page_->installEventFilter(this);
    observer_ = desk_.Observe([this](const Changes& changes) {
        if (!changes.DrawPane(pane_)) return;
        stale_ = true;
        if (OnScreen()) Draw();
    });
}

PaneView::~PaneView() { desk_.Unobserve(observer_); }

bool PaneView::OnScreen() const {
    // A page under another page of its tabs (hidden itself or in a hidden holder) waits for
    // its Show event. A window not shown yet still draws the pages on top: a page on its own
    // draws always.
    for (const QWidget* w = page_; w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden()) return false;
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
