#pragma once
// The "GM Information" window (frmGM) and the glue that creates it hidden and shows it
// modeless; its close box hides it.

#include <QPointer>
#include <QWidget>

#include "core/seams.h"
#include "desk/desk_entry.h"
#include "state/gm_log.h"

class QListWidget;
class QPushButton;

namespace tw {

class GMWindow : public QWidget {
    Q_OBJECT
public:
    GMWindow(GMDesk& desk, Prompter& prompter, QWidget* owner);
    void Render();
    // The desk whose entry point the buttons go through; none: they work on the log itself.
    void Enter(DeskEntry* entry) { entry_ = entry; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    GMDesk& desk_;
    Prompter& prompter_;
    DeskEntry* entry_ = nullptr;
    QListWidget* lstGMinfo_;
    QPushButton* cmdAddNote_;
    QPushButton* cmdPrint_;
};

// Owned by the main window; every use goes through here.
class GMScreens {
public:
    GMScreens(GMDesk& desk, Prompter& prompter, QWidget* owner)
        : desk_(desk), prompter_(prompter), owner_(owner) {}
    ~GMScreens();
    GMScreens(const GMScreens&) = delete;
    GMScreens& operator=(const GMScreens&) = delete;
    // The window follows the desk: a command that added lines to the log redraws it.
    void Follow(DeskEntry& desk);
    // Creates the window hidden when it does not exist (start-up, and every use).
    GMWindow* Create();
    // mnuViewGM: shows it, not modal.
    void Show();
    // After any command that may have added lines: a log without a window gets one, hidden.
    void Sync();
    // A line from another command, through the engine's log.
    void AddLog(const std::string& line);
    GMWindow* Window() const { return window_; }

private:
    GMDesk& desk_;
    Prompter& prompter_;
    QWidget* owner_;
    QPointer<GMWindow> window_;
    DeskEntry* followed_ = nullptr;
    int observer_ = 0;
};

}  // namespace tw
