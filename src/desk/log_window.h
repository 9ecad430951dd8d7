#pragma once
// frmLog, "Combat Log": the log's lines in lstLog, newest last; Enter or a double-click on a
// line puts the fight back to just after that step; "Save Log..." writes the log as text. One
// more observer of the desk: it redraws after every command that changed the log.

#include <QWidget>

class QListWidget;

namespace tw {

class MainDesk;

class LogWindow : public QWidget {
    Q_OBJECT
public:
    LogWindow(MainDesk& form, QWidget* parent = nullptr);
    ~LogWindow() override;
    // The one window of `owner` (made at the first call), shown and raised.
    static LogWindow* Open(MainDesk& form, QWidget* owner);
    void Render();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainDesk& form_;
    QListWidget* list_ = nullptr;
    long shownVersion_ = -1;
    size_t shownUndo_ = 0, shownRedo_ = 0;
    int observer_ = 0;
};

}  // namespace tw
