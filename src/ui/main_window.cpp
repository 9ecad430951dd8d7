#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "initiative/grid_marks.h"
#include "roller/roller_window.h"
#include "ui/about_dialog.h"
#include "ui/display_dialog.h"
#include "ui/options_dialog.h"
#include "ui/qt_drop.h"
#include "ui/qt_icons.h"
#include "ui/qt_status_clock.h"
#include "ui/qt_text.h"

namespace tw {

namespace {

QLabel* NameLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

void SetText(QLineEdit* box, const std::string& text) {
    QString value = FromBytes(text);
    if (box->text() != value) box->setText(value);
}

// The row of the combatant on display carries a frame across all its cells, drawn over the
// documented colours so that green and red still show.
constexpr int kShownRole = Qt::UserRole + 1;

class ShownRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;  // the row frame replaces the cell's focus frame
        QStyledItemDelegate::paint(painter, plain, index);
        if (!index.data(kShownRole).toBool()) return;
        painter->save();
        QPen pen(QColor(0, 0, 160));
        int width = 3;
        pen.setWidth(width);
        painter->setPen(pen);
        QRect r = option.rect.adjusted(1, 1, -2, -2);
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        if (index.column() == 0) painter->drawLine(r.topLeft(), r.bottomLeft());
        if (index.column() == index.model()->columnCount() - 1)
            painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
    }
};

}  // namespace

MainWindow::MainWindow(MainForm& form, Prompter& prompter, QWidget* parent)
    : QMainWindow(parent), form_(form), prompter_(prompter) {
    setObjectName("frmMain");
    setWindowTitle(kProgramTitle);
    setWindowIcon(QIcon(LogoPixmap(64)));
    setAcceptDrops(true);

    BuildMenus();
    BuildToolbar();
    BuildStatusBar();

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);

    // Left: the roster grid and the phase label.
    auto* left = new QVBoxLayout;
    grid_ = new QTableWidget(central);
    grid_->setObjectName("GridX");
    grid_->setColumnCount(GridModel::kColumns);
    grid_->verticalHeader()->setVisible(false);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid_->installEventFilter(this);
    // Tab and Shift+Tab leave the grid instead of walking its cells.
    grid_->setTabKeyNavigation(false);
    grid_->setItemDelegate(new ShownRowDelegate(grid_));
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int col) {
        form_.GridCurrentCell(row + 1, col);
        form_.GridClick(row + 1);
        Render();
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        if (rendering_ || row < 0) return;
        form_.GridCurrentCell(row + 1, col);
    });
    left->addWidget(grid_, 1);
    auto* phaseFrame = new QFrame(central);
    phaseFrame->setObjectName("framePhase");
    phaseFrame->setFrameShape(QFrame::Box);
    auto* phaseLayout = new QVBoxLayout(phaseFrame);
    phase_ = new QLabel("Phase", phaseFrame);
    phase_->setObjectName("lblPhase");
    phase_->setAlignment(Qt::AlignCenter);
    // The label follows the grid's width instead of widening the column with its text.
    phase_->setWordWrap(true);
    phase_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont phaseFont = phase_->font();
    phaseFont.setBold(true);
    phase_->setFont(phaseFont);
    phaseLayout->addWidget(phase_);
    left->addWidget(phaseFrame);
    layout->addLayout(left, 0);

    // Right: the player pages above the character-sheet pages.
    auto* right = new QVBoxLayout;
    tabPlayer_ = new QTabWidget(central);
    tabPlayer_->setObjectName("TabPlayer");
    const auto& playerPages = MainForm::PlayerPages();
    {
        auto* base = new QWidget;
        auto* l = new QVBoxLayout(base);
        names_[0] = NameLabel("lblName", base);
        l->addWidget(names_[0]);
        l->addStretch();
        tabPlayer_->addTab(base, FromBytes(playerPages[0]));
        tabPlayer_->addTab(BuildInitPage(), FromBytes(playerPages[1]));
        auto* weapon = new QWidget;
        auto* wl = new QVBoxLayout(weapon);
        names_[3] = NameLabel("lblNameY", weapon);
        wl->addWidget(names_[3]);
        auto* modInfo = new QPushButton("Mod Info", weapon);
        modInfo->setObjectName("cmdModDisplay");
        connect(modInfo, &QPushButton::clicked, this, [this] {
            DisplayDialog dialog(form_.InformationText(), this);
            dialog.exec();
        });
        wl->addWidget(modInfo, 0, Qt::AlignLeft);
        wl->addStretch();
        tabPlayer_->addTab(weapon, FromBytes(playerPages[2]));
        auto* notes = new QWidget;
        auto* nl = new QVBoxLayout(notes);
        names_[4] = NameLabel("lblNameZ", notes);
        nl->addWidget(names_[4]);
        nl->addStretch();
        tabPlayer_->addTab(notes, FromBytes(playerPages[3]));
    }
    connect(tabPlayer_, &QTabWidget::currentChanged, this, [this](int page) {
        if (rendering_) return;
        form_.SelectPlayerPage(page);
    });
    right->addWidget(tabPlayer_, 1);

    tabInfo_ = new QTabWidget(central);
    tabInfo_->setObjectName("TabInfo");
    const auto& infoPages = MainForm::InfoPages();
    for (size_t i = 0; i < infoPages.size(); ++i) {
        auto* page = new QWidget;
        auto* l = new QVBoxLayout(page);
        if (i == 0) {
            names_[1] = NameLabel("lblName2", page);
            l->addWidget(names_[1]);
        }
        l->addStretch();
        tabInfo_->addTab(page, FromBytes(infoPages[i]));
    }
    connect(tabInfo_, &QTabWidget::currentChanged, this, [this](int page) {
        if (rendering_) return;
        form_.SelectInfoPage(page);
    });
    right->addWidget(tabInfo_, 1);
    layout->addLayout(right, 1);
    setCentralWidget(central);
    RouteFileDropsToWindow(this);
}

QWidget* MainWindow::BuildInitPage() {
    auto* page = new QWidget;
    auto* l = new QGridLayout(page);
    names_[2] = NameLabel("lblNameX", page);
    l->addWidget(names_[2], 0, 0, 1, 3);
    auto heading = [page](const char* text) { return new QLabel(text, page); };
    l->addWidget(heading("Natural"), 1, 1);
    l->addWidget(heading("Augmented"), 1, 2);
    l->addWidget(heading("Reaction"), 2, 0);
    l->addWidget(heading("Initiative Dice"), 3, 0);
    for (int i = 0; i < 2; ++i) {
        reac_[i] = new QLineEdit(page);
        reac_[i]->setObjectName(QString("txtReac_%1").arg(i));
        init_[i] = new QLineEdit(page);
        init_[i]->setObjectName(QString("txtInit_%1").arg(i));
        l->addWidget(reac_[i], 2, 1 + i);
        l->addWidget(init_[i], 3, 1 + i);
        connect(reac_[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { form_.SetReac(i, ToBytes(t)); });
        connect(init_[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { form_.SetInit(i, ToBytes(t)); });
    }
    l->addWidget(heading("Rolled Result (No Modifiers)"), 4, 0);
    rrslt_ = new QLineEdit(page);
    rrslt_->setObjectName("txtRRSLT");
    l->addWidget(rrslt_, 4, 1);
    connect(rrslt_, &QLineEdit::textEdited, this,
            [this](const QString& t) { form_.SetRRSLT(ToBytes(t)); });
    auto* modes = new QHBoxLayout;
    const char* modeNames[2] = {"Physical", "Astral"};
    for (int i = 0; i < 2; ++i) {
        mode_[i] = new QRadioButton(modeNames[i], page);
        mode_[i]->setObjectName(QString("optInitMode_%1").arg(i));
        modes->addWidget(mode_[i]);
        connect(mode_[i], &QRadioButton::clicked, this, [this, i] {
            form_.InitModeClick(i);
            Render();
        });
    }
    l->addLayout(modes, 5, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    auto* apply = new QPushButton("Apply", page);
    apply->setObjectName("cmdApply");
    auto* cancel = new QPushButton("Cancel", page);
    cancel->setObjectName("cmdCancel");
    auto* reroll = new QPushButton("Reroll me", page);
    reroll->setObjectName("cmdReRoll");
    for (QPushButton* b : {apply, cancel, reroll}) buttons->addWidget(b);
    connect(apply, &QPushButton::clicked, this, [this] {
        form_.InitApply();
        Render();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        form_.InitCancel();
        Render();
    });
    connect(reroll, &QPushButton::clicked, this, [this] {
        form_.InitReRollMe();
        Render();
    });
    l->addLayout(buttons, 6, 0, 1, 3);
    auto* physical = new QLabel("Physical = Augmented Initiative (D6) + Augmented Reaction", page);
    physical->setObjectName("lblPhysicalNote");
    auto* astral = new QLabel("Astral = Natural Initiative (D6) + Natural Reaction + 20", page);
    astral->setObjectName("lblAstralNote");
    l->addWidget(physical, 7, 0, 1, 3);
    l->addWidget(astral, 8, 0, 1, 3);
    l->setRowStretch(9, 1);
    return page;
}

void MainWindow::BuildMenus() {
    for (const Menu& menu : MainMenus()) {
        QMenu* m = menuBar()->addMenu(FromBytes(menu.Caption));
        for (const MenuItem& item : menu.Items) {
            if (std::string(item.Name) == "-") {
                m->addSeparator();
                continue;
            }
            QAction* a = m->addAction(FromBytes(item.Caption));
            a->setObjectName(item.Name);
            if (*item.Shortcut) a->setShortcut(QKeySequence(item.Shortcut));
            a->setCheckable(item.Checkable);
            a->setEnabled(form_.Enabled(item.Command));
            MainCommand command = item.Command;
            connect(a, &QAction::triggered, this, [this, command] { RunCommand(command); });
            actions_[command] = a;
        }
        m->setObjectName(QString("mnu") + FromBytes(menu.Caption).remove('&'));
    }
}

void MainWindow::BuildToolbar() {
    auto* bar = addToolBar("Toolbar");
    bar->setObjectName("tbToolBar");
    bar->setMovable(false);
    auto* images = new ImageList(this);
    for (const ToolbarButton& button : MainToolbar()) {
        QAction* a = bar->addAction(images->Picture(button.Picture), FromBytes(button.ToolTip));
        a->setObjectName(button.Key);
        a->setToolTip(FromBytes(button.ToolTip));
        std::string key = button.Key;
        connect(a, &QAction::triggered, this, [this, key] {
            form_.ToolbarClick(key);
            Render();
        });
        if (QWidget* w = bar->widgetForAction(a)) w->setObjectName(button.Key);
    }
}

void MainWindow::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("sbStatusBar");
    auto* status = new QLabel("Status", bar);
    status->setObjectName("pnlStatus");
    bar->addWidget(status, 1);
    new StatusClock(bar, "pnlDate", "pnlTime");
}

double MainWindow::Dpi() const {
    QScreen* s = screen();
    return s ? s->logicalDotsPerInch() : 96.0;
}

void MainWindow::LoadWindow() {
    Placement p = form_.Load();
    double dpi = Dpi();
    move(TwipsToPixels(p.Left, dpi), TwipsToPixels(p.Top, dpi));
    resize(TwipsToPixels(p.Width, dpi), TwipsToPixels(p.Height, dpi));
    const GridModel& model = form_.table.Grid;
    for (int c = 0; c < GridModel::kColumns; ++c)
        grid_->setColumnWidth(c, TwipsToPixels(model.ColumnWidthsTwips[c], dpi));
    // Room for the three columns and the scroll bar.
    int width = 4;
    for (int c = 0; c < GridModel::kColumns; ++c) width += grid_->columnWidth(c);
    width += grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth();
    grid_->setFixedWidth(width);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    // The roller lives from here to exit, shown and hidden.
    roller_ =
        new RollerWindow(form_, prompter_, form_.table.GetRandom(), form_.settings.DatDir, this);
    roller_->hide();
    Render();
}

void MainWindow::RunCommand(MainCommand command) {
    switch (command) {
        case MainCommand::FileExit:
            close();
            return;
        case MainCommand::ViewOptions: {
            OptionsDialog dialog(form_.settings, prompter_, this);
            dialog.exec();
            break;
        }
        case MainCommand::ShowRoller:
            if (roller_) {
                roller_->ShowRoller();
                roller_->Engine().OpenFromMenu();
            }
            break;
        case MainCommand::HelpAbout: {
            AboutDialog about(kProgramTitle, "About Project1", this);
            about.exec();
            break;
        }
        default:
            form_.Run(command);
            break;
    }
    Render();
}

void MainWindow::Render() {
    rendering_ = true;
    for (QLabel* label : names_) label->setText(FromBytes(form_.lblName));
    phase_->setText(FromBytes(form_.table.lblPhase));
    {
        QSignalBlocker b0(reac_[0]), b1(reac_[1]), b2(init_[0]), b3(init_[1]), b4(rrslt_);
        for (int i = 0; i < 2; ++i) {
            SetText(reac_[i], form_.initPage.txtReac[i]);
            SetText(init_[i], form_.initPage.txtInit[i]);
        }
        SetText(rrslt_, form_.initPage.txtRRSLT);
    }
    for (int i = 0; i < 2; ++i) {
        QSignalBlocker b(mode_[i]);
        mode_[i]->setChecked(form_.initPage.optInitMode == i);
    }
    for (auto& [command, action] : actions_) {
        if (!action->isCheckable()) continue;
        QSignalBlocker b(action);
        action->setChecked(form_.Checked(command));
    }
    statusBar()->setVisible(form_.mnuViewStatusBar);
    {
        QSignalBlocker b1(tabPlayer_), b2(tabInfo_);
        tabPlayer_->setCurrentIndex(form_.TabPlayer);
        tabInfo_->setCurrentIndex(form_.TabInfo);
    }
    RenderGrid();
    rendering_ = false;
}

void MainWindow::RenderGrid() {
    QSignalBlocker block(grid_);
    const GridModel& model = form_.table.Grid;
    for (int c = 0; c < GridModel::kColumns; ++c) {
        QString text = FromBytes(model.Rows[0][c].Text);
        QTableWidgetItem* head = grid_->horizontalHeaderItem(c);
        if (!head || head->text() != text)
            grid_->setHorizontalHeaderItem(c, new QTableWidgetItem(text));
    }
    int rows = model.RowCount() - 1;
    grid_->setRowCount(rows);
    const std::vector<GridRowMarks> marks = GridMarks(form_.table);
    for (int r = 0; r < rows; ++r) {
        const GridRow& row = model.Rows[r + 1];
        for (int c = 0; c < GridModel::kColumns; ++c) {
            QTableWidgetItem* item = grid_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(model.Centred[c] ? Qt::AlignCenter
                                                        : Qt::AlignLeft | Qt::AlignVCenter);
                grid_->setItem(r, c, item);
            }
            QString text = FromBytes(row[c].Text);
            if (item->text() != text) {
                item->setText(text);
                // The name column is narrow: the whole name shows on hovering.
                if (c == 0) item->setToolTip(text);
            }
            QColor back(row[c].Back.R, row[c].Back.G, row[c].Back.B);
            if (item->background().color() != back || item->background().style() == Qt::NoBrush)
                item->setBackground(back);
            const GridRowMarks& mark = marks[static_cast<size_t>(r + 1)];
            if (item->data(kShownRole).toBool() != mark.Shown)
                item->setData(kShownRole, mark.Shown);
            QFont font = grid_->font();
            if (c == 0) {
                font.setBold(mark.Bold);
                font.setItalic(mark.Italic);
                font.setStrikeOut(mark.Struck);
            }
            if (item->font() != font) item->setFont(font);
        }
    }
    if (model.CurrentRow >= 1 && model.CurrentRow <= rows)
        grid_->setCurrentCell(model.CurrentRow - 1, model.CurrentCol);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) {
            form_.GridArrow(key->key() == Qt::Key_Up ? -1 : 1);
            Render();
            return true;
        }
        int code = 0;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            code = kKeyEnter;
        else if (key->key() == Qt::Key_Backspace)
            code = kKeyBackspace;
        else if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            code = 0;
        else if (key->text().size() == 1 && key->text()[0].unicode() >= 32)
            code = static_cast<unsigned char>(ToBytes(key->text())[0]);
        if (code != 0) {
            form_.GridKeyPress(code);
            Render();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) { AcceptFileDrag(event); }

void MainWindow::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths = TakeDrop(event);
    if (paths.empty()) return;
    form_.DropFiles(paths);
    Render();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (roller_) roller_->CloseForExit();
    // Every other window goes first, the most recently opened first.
    QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (*it != this && (*it)->isVisible()) (*it)->close();
    double dpi = Dpi();
    Placement p;
    p.Left = PixelsToTwips(x(), dpi);
    p.Top = PixelsToTwips(y(), dpi);
    p.Width = PixelsToTwips(width(), dpi);
    p.Height = PixelsToTwips(height(), dpi);
    form_.Close(p, isMinimized());
    event->accept();
}

}  // namespace tw
