#include "desk/board_window.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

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

// Lines of `width` pixels, broken between words, and inside a word only when it is wider than
// a line: a long name never runs past the edge. Returns the height of the lines.
int LayOutLines(QTextLayout& layout, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(y));
}

// The header lines: as tall as their text wrapped at the window's width, never wider than it.
class BoardLabel : public QLabel {
public:
    using QLabel::QLabel;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        QTextLayout layout(text(), font());
        return LayOutLines(layout, width) + 2 * margin();
    }
    QSize sizeHint() const override {
        const int width = fontMetrics().horizontalAdvance(text()) + 2 * margin() + 1;
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override {
        return {fontMetrics().averageCharWidth(), fontMetrics().height() + 2 * margin()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        QTextLayout layout(text(), font());
        LayOutLines(layout, area.width());
        layout.draw(&painter, area.topLeft());
    }
};

// The rows of lstBoard, painted wrapped into the size Render gave each: as wide as the list and
// as tall as the row's text wrapped at that width, so the list never scrolls sideways and no
// row is cut.
class BoardRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        painter->save();
        if (o.backgroundBrush.style() != Qt::NoBrush) painter->fillRect(o.rect, o.backgroundBrush);
        painter->setPen(o.palette.color(QPalette::Mid));
        painter->drawLine(o.rect.bottomLeft(), o.rect.bottomRight());
        painter->setPen(o.palette.color(QPalette::Text));
        const QRect area =
            o.rect.adjusted(kBoardRowMargin, kBoardRowMargin, -kBoardRowMargin, -kBoardRowMargin);
        QTextLayout layout(o.text, o.font);
        LayOutLines(layout, area.width());
        layout.draw(painter, area.topLeft());
        painter->restore();
    }
};

// Between the two: a colour that reads on `back` and is plainly not `text`.
QColor Blend(const QColor& text, const QColor& back, double share) {
    auto mix = [share](int a, int b) { return static_cast<int>(a * share + b * (1 - share)); };
    return QColor(mix(text.red(), back.red()), mix(text.green(), back.green()),
                  mix(text.blue(), back.blue()));
}

}  // namespace

int BoardRowWidth(const QListWidget* list) {
    // Room for a vertical scroll bar is always kept, so that its coming and going never
    // changes the rows' width.
    return std::max(1, list->width() - 2 * list->frameWidth() -
                           list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
}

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
    turn_ = new BoardLabel(central);
    turn_->setObjectName("lblBoardTurn");
    now_ = new BoardLabel(central);
    now_->setObjectName("lblBoardNow");
    next_ = new BoardLabel(central);
    next_->setObjectName("lblBoardNext");
    list_ = new QListWidget(central);
    list_->setObjectName("lstBoard");
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setItemDelegate(new BoardRowDelegate(list_));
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
    // Each line is spoken as it reads: "Now: Brekka Stone".
    const std::pair<QLabel*, QString> lines[] = {{turn_, Utf8(BoardTurnText(shown_))},
                                                 {now_, Utf8(BoardNowText(shown_))},
                                                 {next_, Utf8(BoardNextText(shown_))}};
    for (const auto& [label, text] : lines) {
        if (label->text() != text) label->setText(text);
        if (label->accessibleName() != text) label->setAccessibleName(text);
    }
    const QColor acted =
        Blend(list_->palette().color(QPalette::Text), list_->palette().color(QPalette::Base), 0.62);
    const int rows = static_cast<int>(shown_.rows.size());
    const int width = BoardRowWidth(list_);
    bool resized = list_->count() != rows;
    while (list_->count() > rows) delete list_->takeItem(list_->count() - 1);
    while (list_->count() < rows) list_->addItem(new QListWidgetItem);
    for (int i = 0; i < rows; ++i) {
        const BoardRow& row = shown_.rows[static_cast<size_t>(i)];
        QListWidgetItem* item = list_->item(i);
        const QString words = Utf8(BoardRowText(row));
        // The marker and the words say it; the colour, the weight and the slant help from afar.
        QFont font = list_->font();
        font.setBold(row.current);
        font.setItalic(row.acted);
        // Only a row whose text, type or width changed is wrapped again (Next changes two or
        // three of a hundred).
        if (item->text() != words || item->font() != font || item->sizeHint().width() != width) {
            item->setText(words);
            item->setFont(font);
            QTextLayout layout(words, font);
            const int height = LayOutLines(layout, width - 2 * kBoardRowMargin);
            item->setSizeHint({width, height + 2 * kBoardRowMargin});
            resized = true;
        }
        // The acting row in its own colours; an acted one faded from the palette's text; the
        // others in the palette's, whichever it is now.
        if (row.current) {
            const Rgb fore = TextColourOn(kBoardNowBack);
            item->setBackground(QColor(kBoardNowBack.R, kBoardNowBack.G, kBoardNowBack.B));
            item->setForeground(QColor(fore.R, fore.G, fore.B));
        } else {
            item->setData(Qt::BackgroundRole, QVariant());
            if (row.acted) {
                item->setForeground(acted);
            } else {
                item->setData(Qt::ForegroundRole, QVariant());
            }
        }
    }
    if (resized) list_->doItemsLayout();
}

void BoardWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Scale();
}

void BoardWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The acted rows' colour is made from the palette: a new palette draws them again.
    if (event->type() == QEvent::PaletteChange && drawn_) {
        drawn_ = false;
        Render();
    }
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
    // Render gives each item a font of its own, which does not follow the list's; clearing drawn_
    // gets past its equality check.
    if (drawn_) {
        drawn_ = false;  // the fonts of the rows follow
        Render();
    }
}

}  // namespace tw
