#pragma once
// frmBoard, the players' board for a second screen: the board of the fight (desk/board.h) in
// large type, one row per combatant in lstBoard. One more observer of the desk: it redraws
// after every command that changed what it shows. F11 inside it toggles full screen.

#include <QMainWindow>

#include "core/settings.h"
#include "desk/board.h"
#include "desk/desk_entry.h"

class QAction;
class QLabel;
class QListWidget;

namespace tw {

// The width of every row of lstBoard, and the room around a row's text inside it.
int BoardRowWidth(const QListWidget* list);
constexpr int kBoardRowMargin = 6;

class BoardWindow : public QMainWindow {
    Q_OBJECT
public:
    // `settings` is the desk's: "Show Conditions" is read from it at every redraw.
    BoardWindow(DeskEntry& desk, const Settings& settings, QWidget* parent = nullptr);
    ~BoardWindow() override;

    const Board& Shown() const { return shown_; }
    void Render();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Scale();

    DeskEntry& desk_;
    const Settings& settings_;
    QLabel* turn_ = nullptr;
    QLabel* now_ = nullptr;
    QLabel* next_ = nullptr;
    QListWidget* list_ = nullptr;
    QAction* conditions_ = nullptr;
    Board shown_;
    bool drawn_ = false;
    int observer_ = 0;
};

}  // namespace tw
