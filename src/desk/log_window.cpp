/*
 * Shows the combat log as a list and sends jumps and saves to the desk as actions, never touching
 * the fight itself. Whatever an action changes comes back through the observer, which calls
 * Render. List rows and log rows share their numbering, so a row's index is what LogJump receives.
 */
#include "desk/log_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "desk/combat_log.h"
#include "desk/desk_entry.h"
#include "qt/qt_accessible.h"
#include "qt/qt_text.h"

namespace tw {

LogWindow::LogWindow(MainDesk& form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName("frmLog");
    setWindowTitle("Combat Log");
    // Makes it a window of its own although it has a parent; the parent still owns and deletes it.
    setWindowFlag(Qt::Window, true);
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName("lstLog");
    list_->setWordWrap(false);
    layout->addWidget(list_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* save = new QPushButton("Save Log...", this);
    save->setObjectName("cmdLogSave");
    save->setAutoDefault(false);
    buttons->addWidget(save);
    layout->addLayout(buttons);
    // A double-click or Enter; not the style's "activation", which some styles give a single
    // click, and a single click only selects.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        form_.Do({Act::LogJump, list_->row(item)});
    });
    list_->installEventFilter(this);
    connect(save, &QPushButton::clicked, this, [this] { form_.Do({Act::LogSave}); });
    ApplyAccessibleNames(this, LogWindowNames());
    resize(640, 360);
    observer_ = form_.Observe([this](const Changes&) { Render(); });
    Render();
}

// The observer holds this window's pointer, so it must be gone before the window is.
LogWindow::~LogWindow() { form_.Unobserve(observer_); }

// Returning true keeps Enter from the list's own handling. With no current row the key passes on
// as usual.
bool LogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list_->currentRow() >= 0) {
            form_.Do({Act::LogJump, list_->currentRow()});
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Finds an earlier window by the object name the constructor sets, so the two strings must stay
// equal.
LogWindow* LogWindow::Open(MainDesk& form, QWidget* owner) {
    auto* window = owner->findChild<LogWindow*>("frmLog", Qt::FindDirectChildrenOnly);
    if (!window) window = new LogWindow(form, owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void LogWindow::Render() {
    const History& history = form_.Steps();
    // The counts catch a move between the stacks, and the version catches what they miss: with 100
    // undo levels and no redo, another step leaves both counts as they were.
    if (form_.Log().Version() == shownVersion_ && history.UndoCount() == shownUndo_ &&
        history.RedoCount() == shownRedo_)
        return;
    shownVersion_ = form_.Log().Version();
    shownUndo_ = history.UndoCount();
    shownRedo_ = history.RedoCount();
    const std::vector<CombatLog::Row> rows = form_.LogRows();
    QSignalBlocker block(list_);
    // Taken before rows are added or removed, since the count changes below. With 5 lines and row
    // 4 current, a sixth line moves the selection to row 5; with row 2 current it stays there.
    const bool atEnd = list_->currentRow() < 0 || list_->currentRow() == list_->count() - 1;
    const int current = list_->currentRow();
    // takeItem hands the item over to the caller, hence the delete.
    while (list_->count() > static_cast<int>(rows.size()))
        delete list_->takeItem(list_->count() - 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        QListWidgetItem* item = list_->item(static_cast<int>(i));
        if (!item) {
            item = new QListWidgetItem;
            list_->addItem(item);
        }
        const QString text = FromBytes(rows[i].text);
        if (item->text() != text) item->setText(text);
        // Starts from the list's font each time, so a line that is no longer undone loses its
        // italics.
        QFont font = list_->font();
        font.setItalic(rows[i].undone);
        item->setFont(font);
        item->setForeground(rows[i].reachable ? list_->palette().text()
                                              : list_->palette().placeholderText());
        item->setToolTip(rows[i].reachable ? QString()
                                           : QString("Older than the undo history reaches"));
    }
    // The newest line in view, unless the game master is reading further up.
    if (atEnd && list_->count() > 0) {
        list_->setCurrentRow(list_->count() - 1);
        list_->scrollToBottom();
    } else if (current >= 0 && current < list_->count()) {
        list_->setCurrentRow(current);
    }
}

}  // namespace tw
