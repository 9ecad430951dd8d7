#pragma once
// A page of the detail panes as an observer of the desk: told that a command changed its
// page, it redraws; a page that could not draw is brought up to date when it is shown.

#include <QObject>
#include <functional>

#include "desk/desk_entry.h"

class QWidget;

namespace tw {

class PaneView : public QObject {
public:
    // `render` draws the page from its form; `pane` is its PaneIndex.
    PaneView(QWidget* page, DeskEntry& desk, int pane, std::function<void()> render);
    ~PaneView() override;
    PaneView(const PaneView&) = delete;
    PaneView& operator=(const PaneView&) = delete;

    bool Stale() const { return stale_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnScreen() const;
    void Draw();

    QWidget* page_;
    DeskEntry& desk_;
    int pane_;
    std::function<void()> render_;
    int observer_ = 0;
    bool stale_ = false;
};

}  // namespace tw
