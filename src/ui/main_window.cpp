/*
 * Builds the main window around a desk object that holds the fight, sends grid, menu, toolbar, tab
 * and drop events to form_.Do as actions, and redraws from form_.Current() when the observer
 * registered in the constructor receives a Changes. Tab pages are made late: AddPage stores a
 * builder under an empty holder, and BuildPage runs it once when that tab becomes current. Signal
 * blockers and rendering_ keep a redraw from coming back as a new action. LoadWindow has to follow
 * construction, since it places the window, sizes the grid, gives the desk its dialog callbacks
 * and does the first full Render.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <string_view>

#include "combat/base_stats_widget.h"
#include "combat/effect_dialog.h"
#include "combat/skill_level_dialog.h"
#include "combat/weapon_mods_widget.h"
#include "desk/board_window.h"
#include "desk/combat_menu.h"
#include "desk/desk_names.h"
#include "desk/log_window.h"
#include "desk/net_board_window.h"
#include "import/sheet_pages_widget.h"
#include "initiative/fight_status.h"
#include "initiative/grid_marks.h"
#include "qt/about_dialog.h"
#include "qt/qt_accessible.h"
#include "qt/qt_announcer.h"
#include "qt/qt_drop.h"
#include "qt/qt_icons.h"
#include "qt/qt_keys.h"
#include "qt/qt_screen_fit.h"
#include "qt/qt_status_clock.h"
#include "qt/qt_text.h"
#include "roller/roller_window.h"
#include "state/gm_window.h"
#include "state/notes_widget.h"
#include "ui/display_dialog.h"
#include "ui/init_page_widget.h"
#include "ui/options_dialog.h"
#include "ui/roster_grid_widget.h"

namespace tw {

namespace {

// The row of the combatant on display carries a frame across all its cells, drawn over the
// documented colours so that green and red still show.
constexpr int kShownRole = Qt::UserRole + 1;

// Each cell paints its own share of the frame: the top and bottom edges everywhere, the left edge
// in column 0 and the right edge in the last column, so that the pieces read as one rectangle
// around the row. RenderGridRow sets the role that switches it on.
class ShownRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The option arrives const, so the state flags are cleared in a copy; the frame's geometry
        // still comes from the original.
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;  // the row frame replaces the cell's focus frame
        plain.state &= ~QStyle::State_Selected;  // the selected row is the framed one
        QStyledItemDelegate::paint(painter, plain, index);
        // An item that never had the role gives an invalid variant, which reads as false, so a new
        // cell has no frame.
        if (!index.data(kShownRole).toBool()) return;
        painter->save();
        QPen pen(QColor(0, 0, 160));
        int width = 3;
        pen.setWidth(width);
        painter->setPen(pen);
        // A 3-pixel pen covers one pixel on either side of its line, so the rectangle is pulled in
        // to keep the stroke inside the cell. In a cell 100 wide from x 0, the left line lies at 1
        // and covers 0 to 2; the right line lies at 97 and covers 96 to 98.
        QRect r = option.rect.adjusted(1, 1, -2, -2);
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        if (index.column() == 0) painter->drawLine(r.topLeft(), r.bottomLeft());
        if (index.column() == index.model()->columnCount() - 1)
            painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
    }
};

// The platform's tab look with a smaller horizontal margin around each caption.
class CompactTabStyle : public QProxyStyle {
public:
    // QWidget::setStyle does not take ownership of a style, so the style is made a child of its
    // owner and deleted with it.
    explicit CompactTabStyle(QObject* owner) : QProxyStyle() { setParent(owner); }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return 10;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// A tab widget lays out its bar and pages again, and paints itself whole, on every layout
// request, and every new text of a label on a page sends one up. The request is dropped when
// neither the pages' nor the bar's size hints moved since the last layout: the label's own
// paint is all the change needs.
class SteadyTabs : public QObject {
public:
    // The tab widget is the filter's parent, so the filter dies with it and callers need not keep
    // the pointer.
    explicit SteadyTabs(QTabWidget* tabs) : QObject(tabs), tabs_(tabs) {
        tabs->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != tabs_) return false;
        // The sizes stored before a resize or show say nothing about the new layout, so the next
        // layout request is let through and measured afresh.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            known_ = false;  // laid out anew by the tab widget itself
        } else if (event->type() == QEvent::LayoutRequest) {
            const Hints now = Current();
            // Returning true swallows the request. When a label's new text leaves all four sizes
            // as they were, now equals last_ and the tab widget never sees the event; a taller
            // page changes its hint and gets its layout.
            if (known_ && now == last_) return true;
            last_ = now;
            known_ = true;
        }
        return false;
    }

private:
    struct Hints {
        QSize bar, barMin, pages, pagesMin;
        bool operator==(const Hints&) const = default;
    };
    // QTabWidget keeps its page stack as an internal child with no public accessor, so it is
    // looked up by type among the direct children of the tab bar's parent.
    Hints Current() const {
        const QWidget* bar = tabs_->tabBar();
        const QWidget* pages =
            bar->parentWidget()->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
        if (!pages) return {};
        return {bar->sizeHint(), bar->minimumSizeHint(), pages->sizeHint(),
                pages->minimumSizeHint()};
    }
    QTabWidget* tabs_;
    // Meaningful only while known_ is true.
    Hints last_;
    bool known_ = false;
};

}  // namespace

// The order counts: the observer is registered after the widgets that Render draws exist, and the
// first pages are built last, when their builders and holders are in place.
MainWindow::MainWindow(MainDesk& form, Prompter& prompter, QWidget* parent)
    : QMainWindow(parent),
      form_(form),
      prompter_(prompter),
      gm_(std::make_unique<GMScreens>(form.GMLog(), prompter, this)) {
    setObjectName("frmMain");
    setWindowTitle(kProgramTitle);
    setWindowIcon(QIcon(LogoPixmap(64)));
    setAcceptDrops(true);
    KeepWindowsOnScreen();  // this window and every other opens on the screen, at any scale

    BuildMenus();
    BuildToolbar();
    BuildStatusBar();

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);

    // Left: the roster grid and the phase label.
    auto* left = new QVBoxLayout;
    grid_ = new RosterGridWidget(central);
    grid_->setObjectName("GridX");
    grid_->setColumnCount(GridModel::kColumns);
    grid_->verticalHeader()->setVisible(false);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lets eventFilter see key presses before the grid acts on them.
    grid_->installEventFilter(this);
    // Tab and Shift+Tab leave the grid instead of walking its cells.
    grid_->setTabKeyNavigation(false);
    grid_->setItemDelegate(new ShownRowDelegate(grid_));
    // Row 0 of the desk's grid model holds the captions, which the widget shows as its header, so
    // a click on widget row 0 is sent as row 1.
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int col) {
        form_.Do({Act::GridClick, row + 1, col});
    });
    // Qt moves the grid's current cell by itself too (on focus, on a press): only the keys and
    // the click below move the desk's, and each render puts the grid's back where the desk has it.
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
    // Room for two lines: "Beginning of turn. Phase 0" wraps at the grid's width.
    phase_->setMinimumHeight(2 * QFontMetrics(phaseFont).lineSpacing() + 2);
    phaseLayout->addWidget(phase_);
    turnNotice_ = new Announcer(phaseFrame);
    turnNotice_->setObjectName("ntfTurn");
    left->addWidget(phaseFrame);
    layout->addLayout(left, 0);

    // Right: the player pages above the character-sheet pages.
    auto* right = new QVBoxLayout;
    tabPlayer_ = new QTabWidget(central);
    tabPlayer_->setObjectName("TabPlayer");
    const auto& playerPages = PlayerPages();
    // Each builder also stores its page in a typed member, which stays null until the tab is
    // built; Render() tests these pointers to find the pages it can draw.
    AddPage(tabPlayer_, playerPages[0], "pageBaseStats", [this](QWidget* holder) {
        const Fight& fight = form_.Current();
        basePage_ =
            new BaseStatsWidget(fight.basePage, fight.damagePage, fight.sheetPages, form_, holder);
        return basePage_;
    });
    AddPage(tabPlayer_, playerPages[1], "", [this](QWidget* holder) {
        // The page keeps a reference to this form, so the initPage object has to stay at the same
        // address as long as the page lives.
        initPage_ = new InitPageWidget(form_.Current().initPage, form_, holder);
        initPage_->Render();
        return initPage_;
    });
    AddPage(tabPlayer_, playerPages[2], "pageWeaponMods", [this](QWidget* holder) {
        weaponModsPage_ = new WeaponModsWidget(form_.Current().weaponModsPage, form_, holder);
        connect(weaponModsPage_, &WeaponModsWidget::ModInfoClicked, this, [this] {
            DisplayDialog dialog(form_.InformationText(), this);
            dialog.exec();
        });
        return weaponModsPage_;
    });
    AddPage(tabPlayer_, playerPages[3], "", [this](QWidget* holder) {
        notesPage_ = new NotesWidget(form_.Current().notesPage, form_, holder);
        return notesPage_;
    });
    // Connected after the pages are added: the first addTab makes page 0 current, and an earlier
    // connection would have sent that to the desk as if the user had chosen the tab.
    connect(tabPlayer_, &QTabWidget::currentChanged, this, [this](int page) {
        BuildPage(tabPlayer_, page);
        if (rendering_) return;
        form_.Do({Act::PlayerPage, page});
    });
    new SteadyTabs(tabPlayer_);
    right->addWidget(tabPlayer_, 1);

    tabInfo_ = new QTabWidget(central);
    tabInfo_->setObjectName("TabInfo");
    // Eight captions share the pane's width: narrower tab margins keep every caption whole
    // without scroll arrows.
    tabInfo_->tabBar()->setStyle(new CompactTabStyle(tabInfo_->tabBar()));
    tabInfo_->tabBar()->setUsesScrollButtons(false);
    const auto& infoPages = InfoPages();
    // Sized before any builder can run, because each one writes to its own index; entries of
    // unbuilt pages stay null.
    sheetPages_.assign(infoPages.size(), nullptr);
    for (size_t i = 0; i < infoPages.size(); ++i)
        AddPage(tabInfo_, infoPages[i], SheetPageNames()[i], [this, i](QWidget* holder) {
            sheetPages_[i] = MakeSheetPage(i, form_.Current().sheetPages,
                                           form_.Current().damagePage, form_, holder);
            return sheetPages_[i];
        });
    connect(tabInfo_, &QTabWidget::currentChanged, this, [this](int page) {
        BuildPage(tabInfo_, page);
        if (rendering_) return;
        form_.Do({Act::InfoPage, page});
    });
    new SteadyTabs(tabInfo_);
    right->addWidget(tabInfo_, 1);
    layout->addLayout(right, 1);
    setCentralWidget(central);
    RouteFileDropsToWindow(this);
    // The returned id is what the destructor needs to unregister.
    observer_ = form_.Observe([this](const Changes& changes) { Render(changes); });
    // Covers the widgets that exist now; BuildPage repeats the call for each page it makes later.
    ApplyAccessibleNames(this, MainWindowNames());
    // What the first paint shows; the other pages wait for their tabs.
    BuildPage(tabPlayer_, tabPlayer_->currentIndex());
    BuildPage(tabInfo_, tabInfo_->currentIndex());
}

// The observer's lambda captures this, so it must be unregistered before the window is gone. The
// desk therefore has to outlive the window.
MainWindow::~MainWindow() { form_.Unobserve(observer_); }

// Adds an empty holder as the tab and files the builder under it. Being in unbuilt_ is what marks
// a page as not yet built.
void MainWindow::AddPage(QTabWidget* tabs, const std::string& caption, const char* name,
                         std::function<QWidget*(QWidget*)> build) {
    auto* holder = new QWidget(tabs);
    holder->setObjectName(name);  // names the tab for a screen reader before the page is built
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs->addTab(holder, FromBytes(caption));
    unbuilt_[holder] = std::move(build);
}

// Harmless to repeat: a holder no longer in unbuilt_ returns at once. An index of -1, which a tab
// widget without pages reports, gives a null holder, which is not in the map either.
void MainWindow::BuildPage(QTabWidget* tabs, int page) {
    QWidget* holder = tabs->widget(page);
    auto it = unbuilt_.find(holder);
    if (it == unbuilt_.end()) return;
    // The builder is taken out and its entry erased before it runs, so a nested call for the same
    // tab finds nothing and cannot build the page twice.
    const std::function<QWidget*(QWidget*)> build = std::move(it->second);
    unbuilt_.erase(it);
    holder->setObjectName(QString());  // the name is the page's from now on
    QWidget* widget = build(holder);
    holder->layout()->addWidget(widget);
    ApplyAccessibleNames(widget, MainWindowNames());
    // Qt does not show a child created under an already visible parent straight away; under a
    // hidden holder the page appears together with it.
    if (holder->isVisible()) widget->show();
}

// Later calls return the same window. closeEvent tests roller_ itself instead of calling this, so
// that quitting does not create a roller.
RollerWindow* MainWindow::Roller() {
    if (!roller_) {
        roller_ = new RollerWindow(form_, this);
        roller_->hide();
    }
    return roller_;
}

void MainWindow::BuildMenus() {
    for (const Menu& menu : MainMenus()) {
        // Menus appear in the order they are added, so the combat menu, which comes from its own
        // table, is put in just before Help.
        if (std::string_view(menu.Caption) == "&Help") BuildCombatMenu();
        QMenu* m = menuBar()->addMenu(FromBytes(menu.Caption));
        for (const MenuItem& item : menu.Items) {
            if (item.SeparatorBefore) m->addSeparator();
            QAction* a = m->addAction(FromBytes(item.Caption));
            a->setObjectName(item.Name);
            // An empty string means no shortcut; the pointer itself is dereferenced and must not
            // be null.
            if (*item.Shortcut) a->setShortcut(QKeySequence(item.Shortcut));
            // setShortcuts replaces the whole list, so the main shortcut has to be given again
            // next to the alternate.
            if (*item.AlternateShortcut)
                a->setShortcuts(
                    {QKeySequence(item.Shortcut), QKeySequence(item.AlternateShortcut)});
            a->setCheckable(item.Checkable);
            MainCommand command = item.Command;
            connect(a, &QAction::triggered, this, [this, command] { RunCommand(command); });
            // Render and RenderEdit find the actions here by command. A second menu item with the
            // same command would take the first one's place and leave it without updates.
            actions_[command] = a;
        }
        // The caption "&Help" gives the object name "mnuHelp".
        m->setObjectName(QString("mnu") + FromBytes(menu.Caption).remove('&'));
    }
}

// The items refer to submenus by position, so the vector must keep the order of CombatSubmenus();
// at() throws on an index past its end. These actions are not put in actions_, so rendering leaves
// them alone.
void MainWindow::BuildCombatMenu() {
    QMenu* combat = menuBar()->addMenu(FromBytes(kCombatMenuCaption));
    combat->setObjectName("mnuCombat");
    std::vector<QMenu*> submenus;
    for (const CombatSubmenu& submenu : CombatSubmenus()) {
        submenus.push_back(combat->addMenu(FromBytes(submenu.Caption)));
        submenus.back()->setObjectName(submenu.Name);
    }
    for (const CombatMenuItem& item : CombatMenuItems()) {
        QAction* a =
            submenus.at(static_cast<size_t>(item.Submenu))->addAction(FromBytes(item.Caption));
        a->setObjectName(item.Name);
        if (*item.Shortcut) a->setShortcut(QKeySequence(item.Shortcut));
        const Action sends = item.Sends;
        connect(a, &QAction::triggered, this, [this, sends] { form_.Do(sends); });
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
        MainCommand command = button.Command;
        // The buttons send Act::Menu straight to the desk and do not go through RunCommand. After
        // a turn command the focus moves to the grid, so that the next arrow keys reach
        // eventFilter.
        connect(a, &QAction::triggered, this, [this, command] {
            form_.Do({Act::Menu, static_cast<int>(command)});
            if (IsTurnCommand(command)) grid_->setFocus();
        });
        // The tool button made for the action is a separate object, so it gets the name as well.
        if (QWidget* w = bar->widgetForAction(a)) w->setObjectName(button.Key);
    }
}

void MainWindow::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("sbStatusBar");
    auto* status = new QLabel("Status", bar);
    status->setObjectName("pnlStatus");
    status_ = status;
    bar->addWidget(status, 1);
    new StatusClock(bar, "pnlDate", "pnlTime");
}

double MainWindow::Dpi() const {
    QScreen* s = screen();
    // Without a screen, 96 dots per inch is assumed.
    return s ? s->logicalDotsPerInch() : 96.0;
}

void MainWindow::LoadWindow() {
    Placement p = form_.Load();
    double dpi = Dpi();
    // The placement is stored in twips, 1/1440 of an inch, which keeps it independent of the
    // screen's scale: at 96 dpi, 15 twips make one pixel. closeEvent converts back.
    move(TwipsToPixels(p.Left, dpi), TwipsToPixels(p.Top, dpi));
    resize(TwipsToPixels(p.Width, dpi), TwipsToPixels(p.Height, dpi));
    const GridModel& model = form_.Current().table.Grid;
    for (int c = 0; c < GridModel::kColumns; ++c)
        grid_->setColumnWidth(c, TwipsToPixels(model.ColumnWidthsTwips[c], dpi));
    // Room for the three columns and the scroll bar.
    int width = 4;
    // Must follow the setColumnWidth calls, whose results it reads back. With columns of 30, 120
    // and 50, a scroll bar of 17 and a frame of 1, the width is 4 + 200 + 17 + 2 = 223.
    for (int c = 0; c < GridModel::kColumns; ++c) width += grid_->columnWidth(c);
    width += grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth();
    grid_->setFixedWidth(width);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    // The roller's engine is loaded here; its window is built at its first use and lives from
    // then to exit, shown and hidden.
    form_.RollerEngine();
    // Callbacks through which the desk opens the roller and the two dialogs without knowing their
    // widgets; the effect dialog's result is handed back to the desk. They capture this, so they
    // are usable only while the window lives.
    form_.ConnectWindows([this] { Roller()->ShowRoller(); },
                         [this](SkillLevelForm& dialog) { SkillLevelDialog::Run(dialog, this); },
                         [this](EffectForm& dialog) { return EffectDialog::Run(dialog, this); });
    form_.GMLog().Use();  // the GM log from the start; its window is built at GM Screens
    gm_->Follow(form_);
    Render();
}

// Cases that break end in a full Render. Cases that return skip it: the boards and the log are
// windows of their own, and a command passed to the desk is redrawn through the observer.
void MainWindow::RunCommand(MainCommand command) {
    switch (command) {
        case MainCommand::FileExit:
            // Leads to closeEvent, which saves the placement.
            close();
            return;
        case MainCommand::ViewOptions: {
            OptionsDialog dialog(form_.Options(), prompter_, this);
            dialog.exec();
            if (dialog.Written()) form_.Do({Act::OptionsApplied});  // the new folders from now on
            break;
        }
        case MainCommand::ViewGM:
            gm_->Show();
            break;
        case MainCommand::ViewBoard:
            // The window is kept for later openings. show() does nothing for one already visible,
            // so raise() is needed to bring it to the front.
            if (!board_) board_ = new BoardWindow(form_, form_.Options(), this);
            board_->show();
            board_->raise();
            return;
        case MainCommand::ViewLog:
            LogWindow::Open(form_, this);
            return;
        case MainCommand::ViewNetBoard:
            if (!netBoard_) {
                netBoard_ = new NetBoardWindow(form_, form_.Options(), prompter_, this);
                // Sends the board's messages through this window's announcer, the one that also
                // speaks command results.
                netBoard_->onAnnounce = [this](const QString& text) { Announce(text); };
            }
            netBoard_->show();
            netBoard_->raise();
            return;
        case MainCommand::HelpAbout: {
            AboutDialog about(kProgramTitle, QString("About ") + kProgramTitle, this);
            about.exec();
            break;
        }
        default:
            form_.Do({Act::Menu, static_cast<int>(command)});
            if (IsTurnCommand(command)) grid_->setFocus();
            return;
    }
    // The window's own commands change no fight; the settings or the GM window may have.
    Render();
}

void MainWindow::Render() {
    // Everything: each page built draws itself from its form; the others draw when built.
    if (basePage_) basePage_->Render();
    if (initPage_) initPage_->Render();
    if (weaponModsPage_) weaponModsPage_->Render();
    if (notesPage_) notesPage_->Render();
    for (SheetPageWidget* page : sheetPages_)
        if (page) page->Render();
    gm_->Sync();
    // The count includes caption row 0; RenderGrid skips row numbers outside the rows it draws.
    Render(Changes::All(form_.Current().table.Grid.RowCount()));
}

void MainWindow::Render(const Changes& changes) {
    // The pages observe the desk themselves; the window draws the rest.
    rendering_ = true;
    if (changes.DrawTabs()) {
        // Without the blockers, setCurrentIndex would emit currentChanged and report the desk's
        // own choice back to it. The blocked signal would also have built the page, so BuildPage
        // is called directly below.
        QSignalBlocker b1(tabPlayer_), b2(tabInfo_);
        tabPlayer_->setCurrentIndex(form_.Current().TabPlayer);
        tabInfo_->setCurrentIndex(form_.Current().TabInfo);
        BuildPage(tabPlayer_, tabPlayer_->currentIndex());
        BuildPage(tabInfo_, tabInfo_->currentIndex());
    }
    if (changes.phase) phase_->setText(FromBytes(form_.Current().table.lblPhase));
    if (changes.DrawMenus()) {
        for (auto& [command, action] : actions_) {
            if (!action->isCheckable()) continue;
            QSignalBlocker b(action);
            action->setChecked(MenuChecked(form_.Current(), command));
        }
        statusBar()->setVisible(form_.Current().mnuViewStatusBar);
    }
    if (changes.roster || changes.turn)
        status_->setText(FromBytes(FightStatus(form_.Current().roster, form_.Current().table)));
    RenderGrid(changes);
    // The command's result, heard wherever the keyboard is (the desk's sentence).
    if (!changes.spoken.empty()) Announce(FromBytes(changes.spoken));
    RenderEdit();
    // The open fight's name, marked while it has unsaved changes.
    const QString title = FromBytes(form_.WindowTitle());
    if (windowTitle() != title) setWindowTitle(title);
    // A return added anywhere above this line would leave the flag set, and the user's tab changes
    // would no longer reach the desk.
    rendering_ = false;
}

void MainWindow::Announce(const QString& text) { turnNotice_->Announce(text); }

// Walks the menu table rather than actions_ because MenuCaption needs the table's item. It touches
// just Undo and Redo and runs on every render, whatever the changes say.
void MainWindow::RenderEdit() {
    for (const Menu& menu : MainMenus())
        for (const MenuItem& item : menu.Items) {
            auto it = actions_.find(item.Command);
            if (it == actions_.end() ||
                (item.Command != MainCommand::EditUndo && item.Command != MainCommand::EditRedo))
                continue;
            const QString caption = FromBytes(MenuCaption(form_.Steps(), item));
            if (it->second->text() != caption) it->second->setText(caption);
            it->second->setEnabled(MenuEnabled(form_.Steps(), item.Command));
        }
}

// Model row 0 fills the header and rows 1 upwards fill the widget from its row 0, so a model of 5
// rows gives 4 widget rows. Signals are blocked because the drawing itself changes items and the
// current cell.
void MainWindow::RenderGrid(const Changes& changes) {
    QSignalBlocker block(grid_);
    // With no cell to redraw, the cursor is still put right.
    if (!changes.DrawGrid() && changes.gridRows.empty()) {
        RenderGridCursor();
        return;
    }
    const GridModel& model = form_.Current().table.Grid;
    for (int c = 0; c < GridModel::kColumns; ++c) {
        QString text = FromBytes(model.Rows[0][c].Text);
        QTableWidgetItem* head = grid_->horizontalHeaderItem(c);
        // Setting a header item hands it to the table, which deletes the one it replaces.
        if (!head || head->text() != text)
            grid_->setHorizontalHeaderItem(c, new QTableWidgetItem(text));
    }
    int rows = model.RowCount() - 1;
    // Shrinking deletes the items of the rows cut off. Added rows start without items, and
    // RenderGridRow creates them when the row is listed in gridRows.
    if (grid_->rowCount() != rows) grid_->setRowCount(rows);
    const std::vector<GridRowMarks> marks =
        GridMarks(form_.Current().table, form_.Current().roster);
    // The list may name the caption row or a row that no longer exists; both are passed over.
    for (int row : changes.gridRows)
        if (row >= 1 && row <= rows) RenderGridRow(row, marks);
    RenderGridCursor();
}

void MainWindow::RenderGridCursor() {
    // After every command: Qt may have moved its cell on a press or a focus the desk never saw.
    const GridModel& model = form_.Current().table.Grid;
    const int rows = grid_->rowCount();
    // A CurrentRow of 0 leaves Qt's cell where it is. Otherwise the row shifts by one and the
    // column does not: model row 3, column 1 is widget cell (2, 1).
    if (model.CurrentRow >= 1 && model.CurrentRow <= rows &&
        (grid_->currentRow() != model.CurrentRow - 1 || grid_->currentColumn() != model.CurrentCol))
        grid_->setCurrentCell(model.CurrentRow - 1, model.CurrentCol);
    grid_->SelectShownRow(ShownRow(form_.Current().table, form_.Current().roster) - 1);
}

// Takes a model row, counted from 1; r is the widget's row. Text, marks and fonts are compared
// before they are set, since each write to an item makes the table repaint it.
void MainWindow::RenderGridRow(int gridRow, const std::vector<GridRowMarks>& marks) {
    const GridModel& model = form_.Current().table.Grid;
    const int r = gridRow - 1;
    {
        const GridRow& row = model.Rows[r + 1];
        for (int c = 0; c < GridModel::kColumns; ++c) {
            QTableWidgetItem* item = grid_->item(r, c);
            if (!item) {
                // Alignment is set once, here, and the grid owns the item from setItem on.
                item = new QTableWidgetItem;
                item->setTextAlignment(model.Centred[c] ? Qt::AlignCenter
                                                        : Qt::AlignLeft | Qt::AlignVCenter);
                grid_->setItem(r, c, item);
            }
            const GridRowMarks& mark = marks[static_cast<size_t>(r + 1)];
            // The row's marks are worked into the text of the name cell alone; the other columns
            // show the model's text unchanged.
            QString text = FromBytes(c == 0 ? NameCellText(row[0].Text, mark) : row[c].Text);
            if (item->text() != text) {
                item->setText(text);
                // The name column is narrow: the whole name shows on hovering.
                if (c == 0) item->setToolTip(text);
            }
            RosterGridWidget::ShowColours(item, row[c]);
            if (item->data(kShownRole).toBool() != mark.Shown)
                item->setData(kShownRole, mark.Shown);
            // Starts from the grid's plain font each time, so that bold, italic or strikeout
            // disappears once its mark is gone.
            QFont font = grid_->font();
            if (c == 0) {
                // A screen reader gets its own wording for the row, made from the name, the marks
                // and the text of column 2.
                const QString spoken = FromBytes(SpokenRowName(row[0].Text, mark, row[2].Text));
                if (item->data(Qt::AccessibleTextRole).toString() != spoken)
                    item->setData(Qt::AccessibleTextRole, spoken);
                font.setBold(mark.Bold);
                font.setItalic(mark.Italic);
                font.setStrikeOut(mark.Struck);
            }
            if (item->font() != font) item->setFont(font);
        }
    }
}

// Returning true keeps a key from the grid. Arrow keys go to the desk, and the redraw that follows
// moves Qt's cell, so the two positions cannot drift apart.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad modifier is not tested, so arrows on the numeric keypad count as plain too.
        const bool plain =
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && plain) {
            form_.Do({Act::GridArrow, key->key() == Qt::Key_Up ? -1 : 1});
            return true;
        }
        if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) && plain) {
            const GridModel& model = form_.Current().table.Grid;
            const int step = key->key() == Qt::Key_Left ? -1 : 1;
            // With no current row the key is swallowed without an action. The column is not
            // clamped here: Left from column 0 sends -1.
            if (model.CurrentRow >= 1)
                form_.Do({Act::GridCell, model.CurrentRow, model.CurrentCol + step});
            return true;
        }
        // The grid's other moves would move Qt's cell without the desk's.
        switch (key->key()) {
            // Swallowed with or without modifiers, unlike the arrows, which are caught above only
            // when plain.
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                return true;
            default:
                break;
        }
        // Keys without a code go on to the base class and from there to the grid's own handling.
        int code = KeyCode(*key);
        if (code != kKeyNone) {
            form_.Do({Act::GridKey, code});
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) { AcceptFileDrag(event); }

void MainWindow::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths = TakeDrop(event);
    // A drop that yields no paths sends no action.
    if (paths.empty()) return;
    Action drop{Act::Drop};
    drop.paths = std::move(paths);
    form_.Do(drop);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The roller has its own way of closing for exit and is dealt with before the general loop.
    if (roller_) roller_->CloseForExit();
    // Every other window goes first, the most recently opened first.
    QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (*it != this && (*it)->isVisible()) (*it)->close();
    double dpi = Dpi();
    Placement p;
    // x() and y() include the window frame, as move() expects, while width() and height() leave it
    // out, as resize() expects, so LoadWindow restores the same placement.
    p.Left = PixelsToTwips(x(), dpi);
    p.Top = PixelsToTwips(y(), dpi);
    p.Width = PixelsToTwips(width(), dpi);
    p.Height = PixelsToTwips(height(), dpi);
    form_.Close(p, isMinimized());
    // Accepted whatever the other windows did with their close requests: nothing in this handler
    // keeps the main window open.
    event->accept();
}

}  // namespace tw
