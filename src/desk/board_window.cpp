#include "desk/board_window.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "desk/board_names.h"
#include "desk/main_form.h"
#include "initiative/grid_model.h"
#include "qt/qt_accessible.h"
#include "qt/qt_escape.h"

namespace tw {

namespace {

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

BoardWindow::BoardWindow(DeskEntry& desk, const Settings& settings, QWidget* parent)
    : QMainWindow(parent), desk_(desk), settings_(settings) {
    setObjectName("frmBoard");
    setWindowTitle("Players' Board");
    CloseOnEscape(this);
    // A window of its own, for a second screen, even with the main window as its owner.
    setWindowFlag(Qt::Window, true);
    setAttribute(Qt::WA_DeleteOnClose, false);

    QMenu* menu = menuBar()->addMenu("&Board");
    menu->setObjectName("mnuBoard");
    conditions_ = menu->addAction("Show &Conditions");
    conditions_->setObjectName("mnuBoardConditions");
    conditions_->setCheckable(true);
    connect(conditions_, &QAction::triggered, this, [this] {
        desk_.Do({Act::Menu, static_cast<int>(MainCommand::BoardConditions)});
    });
    QAction* full = menu->addAction("&Full Screen");
    full->setObjectName("mnuBoardFullScreen");
    full->setShortcut(QKeySequence(Qt::Key_F11));
    full->setShortcutContext(Qt::WindowShortcut);
    connect(full, &QAction::triggered, this,
            [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
    addAction(full);  // F11 also with the menu bar hidden

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    turn_ = new QLabel(central);
    turn_->setObjectName("lblBoardTurn");
    now_ = new QLabel(central);
    now_->setObjectName("lblBoardNow");
    next_ = new QLabel(central);
    next_->setObjectName("lblBoardNext");
    list_ = new QListWidget(central);
    list_->setObjectName("lstBoard");
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFocusPolicy(Qt::NoFocus);
    for (QLabel* label : {turn_, now_, next_}) layout->addWidget(label);
    layout->addWidget(list_, 1);
    setCentralWidget(central);
    resize(900, 640);
    Scale();

    observer_ = desk_.Observe([this](const Changes&) { Render(); });
    Render();
    ApplyAccessibleNames(this, BoardWindowNames());
}

BoardWindow::~BoardWindow() { desk_.Unobserve(observer_); }

void BoardWindow::Render() {
    Board board = MakeBoard(desk_.Current(), settings_.BoardConditions);
    if (drawn_ && board == shown_) return;
    shown_ = std::move(board);
    drawn_ = true;
    {
        QSignalBlocker block(conditions_);
        conditions_->setChecked(shown_.conditions);
    }
    turn_->setText(Utf8(BoardTurnText(shown_)));
    now_->setText(Utf8(BoardNowText(shown_)));
    next_->setText(Utf8(BoardNextText(shown_)));
    const int rows = static_cast<int>(shown_.rows.size());
    while (list_->count() > rows) delete list_->takeItem(list_->count() - 1);
    while (list_->count() < rows) list_->addItem(new QListWidgetItem);
    for (int i = 0; i < rows; ++i) {
        const BoardRow& row = shown_.rows[static_cast<size_t>(i)];
        QListWidgetItem* item = list_->item(i);
        item->setText(Utf8(BoardRowText(row)));
        // The marker and the words say it; the colour and the weight help from afar.
        QFont font = list_->font();
        font.setBold(row.current);
        item->setFont(font);
        // The acting row in its own colours; the others in the palette's, whichever it is now.
        if (row.current) {
            const Rgb text = TextColourOn(kBoardNowBack);
            item->setBackground(QColor(kBoardNowBack.R, kBoardNowBack.G, kBoardNowBack.B));
            item->setForeground(QColor(text.R, text.G, text.B));
        } else {
            item->setData(Qt::BackgroundRole, QVariant());
            item->setData(Qt::ForegroundRole, QVariant());
        }
    }
}

void BoardWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Scale();
}

void BoardWindow::Scale() {
    // Type that reads from across a room: a row is about a fifteenth of the window's height,
    // never below 20 points.
    const int rowPoints = std::max(20, height() / 22);
    QFont rowFont = font();
    rowFont.setPointSize(rowPoints);
    list_->setFont(rowFont);
    QFont head = rowFont;
    head.setBold(true);
    head.setPointSize(rowPoints * 5 / 4);
    turn_->setFont(head);
    QFont sub = rowFont;
    sub.setPointSize(rowPoints * 9 / 8);
    now_->setFont(sub);
    next_->setFont(sub);
    if (drawn_) {
        drawn_ = false;  // the fonts of the rows follow
        Render();
    }
}

}  // namespace tw
