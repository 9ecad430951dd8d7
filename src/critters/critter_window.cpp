/*
 * Builds Marrowfen's main window from Qt widgets and ties it to a CritterEditor, which holds the
 * data and the rules. Typing, clicks, menu choices and drops become calls on the editor; the
 * editor's changed listener then runs Render, which copies the whole form back into the widgets
 * with their signals blocked so the copying does not count as new input. boxes_ ties each
 * CritterBox value to its widget for building, rendering and focus handling. The constructor must
 * build every page and menu before it attaches the listener, because Render uses those widgets.
 * Closing first asks about unsaved changes, then stores the window's placement.
 */
#include "critters/critter_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/key_codes.h"
#include "core/numbers.h"
#include "critters/critter_names.h"
#include "qt/about_dialog.h"
#include "qt/qt_accessible.h"
#include "qt/qt_drop.h"
#include "qt/qt_keys.h"
#include "qt/qt_screen_fit.h"
#include "qt/qt_status_clock.h"
#include "qt/qt_tab_stops.h"
#include "qt/qt_text.h"

namespace tw {

namespace {

// Falls back from the widget's own screen to the primary one, and to 96 when there is no screen at
// all, so the twip conversions always have a DPI to work with.
double Dpi(const QWidget* widget) {
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

QListWidget* MakeList(const QString& name, QWidget* parent,
                      int tabStopDialogUnits = kListTabStopDialogUnits) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    // setItemDelegate does not take ownership, so the delegate gets the list as its parent and is
    // deleted with it.
    list->setItemDelegate(new TabStopDelegate({{}, tabStopDialogUnits}, list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return list;
}

// The selected row, or -1: a list's current row (which it takes with the focus) is no
// selection.
int SelectedRow(const QListWidget* list) {
    // Single selection leaves at most one item here, so the first one is the whole answer.
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

// Refills the list only when its rows changed since the last render (`shown` remembers them),
// so a keystroke elsewhere costs no walk through the catalogues.
void RenderList(QListWidget* list, const std::vector<std::string>& rows,
                std::vector<std::string>& shown, int selected) {
    if (rows != shown || list->count() != static_cast<int>(rows.size())) {
        // Clearing also drops the selection and the current row; the check after the refill puts
        // them back from the form.
        list->clear();
        for (const std::string& row : rows) list->addItem(FromBytes(row));
        shown = rows;
    }
    // Both are compared because the focus can make a row current without selecting it. With
    // selected at -1 and the current row at 0, SelectedRow already agrees, but the current row
    // must still be reset.
    if (SelectedRow(list) != selected || list->currentRow() != selected) {
        list->setCurrentRow(selected);
        // Row -1 names no item to select, so a highlight that is still there is removed
        // explicitly.
        if (selected < 0) list->clearSelection();
    }
}

// The multi-line boxes hold CR LF; the view edits plain line feeds.
QString ViewLines(const std::string& text) { return FromBytes(ReplaceAll(text, "\r\n", "\n")); }

QLabel* Caption(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

// The order matters: the editor exists before its caption is read, the widgets exist before the
// listener can draw into them, and the listener is attached before Init fills the form.
CritterWindow::CritterWindow(Settings settings, Prompter& prompter, UserSettings& userSettings,
                             QWidget* parent)
    : QMainWindow(parent),
      editor_(std::move(settings), prompter),
      prompter_(prompter),
      userSettings_(userSettings) {
    KeepWindowsOnScreen();  // a stored position that no longer fits is brought back
    setObjectName("frmMain");
    setWindowTitle(FromBytes(editor_.Form().caption));
    setAcceptDrops(true);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(Caption("Type", "lblType", central));
    typeRow->addWidget(Box(CritterBox::Type, "txtType", central), 1);
    layout->addLayout(typeRow);

    tabs_ = new QTabWidget(central);
    tabs_->setObjectName("TabChar");
    // Listed in the order of CritterTab. Tab index and enum value are cast into each other here
    // and in Render, so index 2, for example, has to stay the Weakness page.
    const char* pages[] = {"Attributes", "Powers", "Weakness", "Notes"};
    QWidget* page[4];
    for (int i = 0; i < 4; ++i) {
        page[i] = new QWidget(tabs_);
        page[i]->setObjectName(QString("TabChar_%1").arg(i));
        tabs_->addTab(page[i], pages[i]);
    }
    BuildAttributesPage(page[0]);
    BuildPowersPage(page[1]);
    BuildWeaknessPage(page[2]);
    BuildNotesPage(page[3]);
    // Connected only after the pages are in: adding the first page moves the current index from -1
    // to 0 and emits this signal, which would call SelectTab in the middle of construction.
    connect(tabs_, &QTabWidget::currentChanged, this,
            [this](int index) { editor_.SelectTab(static_cast<CritterTab>(index)); });
    layout->addWidget(tabs_, 1);
    setCentralWidget(central);

    BuildMenus();

    // Load: the stored position, then the editor's own size.
    Placement placement = LoadCritterPlacement(userSettings_);
    double dpi = Dpi(this);
    move(TwipsToPixels(placement.Left, dpi), TwipsToPixels(placement.Top, dpi));
    // A twip is 1/1440 inch, so at 96 DPI 15 twips make a pixel and the opening size of 8475 by
    // 6285 comes to 565 by 419 pixels.
    resize(TwipsToPixels(placement.Width, dpi), TwipsToPixels(placement.Height, dpi));

    // The window observes the editor: every command ends in one redraw.
    editor_.SetChangedListener([this] { Render(); });
    // Called last of the editor steps, so a redraw it causes finds the listener attached and every
    // page, menu and bar in place.
    editor_.Init();
    RouteFileDropsToWindow(this);
    ApplyAccessibleNames(this, CritterWindowNames());
}

CritterWindow::~CritterWindow() = default;

// Makes a single-line box and files it in boxes_ under its enum value, the slot by which Render
// and eventFilter find it again. The event filter is what lets the box select its text on focus.
// Type keeps a free width because its row stretches it.
QLineEdit* CritterWindow::Box(CritterBox box, const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (box != CritterBox::Type) edit->setFixedWidth(56);
    boxes_[static_cast<int>(box)] = edit;
    edit->installEventFilter(this);
    // textEdited reports only the user's edits, not setText, so filling the box from the form does
    // not come back as input.
    connect(edit, &QLineEdit::textEdited, this,
            [this, box](const QString& text) { editor_.SetText(box, ToBytes(text)); });
    return edit;
}

void CritterWindow::BuildAttributesPage(QWidget* page) {
    auto* layout = new QHBoxLayout(page);
    auto* grid = new QGridLayout;
    const char* names[kAttributeCount] = {"BOD", "QCK", "STR", "CHA", "INT", "WIL"};
    for (int i = 0; i < kAttributeCount; ++i) {
        // Three attributes to a row, each taking a caption column and a box column. INT, with i =
        // 4, lands in row 1 with its caption in column 2 and its box in column 3.
        int row = i / 3, col = (i % 3) * 2;
        grid->addWidget(Caption(names[i], QString("lblAttr_%1").arg(i), page), row, col);
        // Counts on from Attr0, so Attr0 to Attr5 must stay consecutive and in the order of the
        // captions: i = 5 gives Attr5 under WIL.
        grid->addWidget(Box(static_cast<CritterBox>(static_cast<int>(CritterBox::Attr0) + i),
                            QString("txtAttr_%1").arg(i), page),
                        row, col + 1);
    }
    grid->addWidget(Caption("Essence", "lblEssence", page), 2, 0);
    grid->addWidget(Box(CritterBox::Essence, "txtEssence", page), 2, 1);
    grid->addWidget(Caption("Reaction", "lblReaction_0", page), 2, 2);
    grid->addWidget(Box(CritterBox::Reaction0, "txtReaction_0", page), 2, 3);

    auto* initRow = new QHBoxLayout;
    initRow->addWidget(Caption("Initiative = ", "lblInitiative", page));
    initRow->addWidget(Caption("Reaction", "lblReaction_1", page));
    initRow->addWidget(Box(CritterBox::Reaction1, "txtReaction_1", page));
    initRow->addWidget(Caption("+", "lblPlus", page));
    initRow->addWidget(Caption("Init D6", "lblInitDice", page));
    initRow->addWidget(Box(CritterBox::Initiative, "txtInitiative", page));
    initRow->addStretch(1);
    grid->addLayout(initRow, 3, 0, 1, 6);

    grid->addWidget(Caption("Attacks", "lblAttacks", page), 4, 0, Qt::AlignTop);
    auto* attacks = new QPlainTextEdit(page);
    attacks->setObjectName("txtAttacks");
    // Tab moves on to the next control instead of putting a tab character into the text.
    attacks->setTabChangesFocus(true);
    attacks->installEventFilter(this);
    boxes_[static_cast<int>(CritterBox::Attacks)] = attacks;
    // Unlike textEdited, textChanged also fires when the program sets the text, so here it is the
    // blocking in Render that prevents a loop.
    connect(attacks, &QPlainTextEdit::textChanged, this, [this, attacks] {
        editor_.SetText(CritterBox::Attacks, ToBytes(attacks->toPlainText()));
    });
    grid->addWidget(attacks, 4, 1, 1, 6);
    grid->addWidget(Caption("Run Multiplier", "lblRunMult", page), 5, 0, 1, 2);
    grid->addWidget(Box(CritterBox::RunMult, "txtRunMult", page), 5, 2, 1, 2);
    // Column 6 holds no widget of its own but belongs to the span of the Attacks box, columns 1 to
    // 6. Stretching it widens that box and leaves the small boxes packed to the left.
    grid->setColumnStretch(6, 1);
    layout->addLayout(grid, 3);

    auto* pools = new QGroupBox("POOLS", page);
    pools->setObjectName("fraPools");
    auto* poolGrid = new QGridLayout(pools);
    // All four pools can be typed over, but a later change of an attribute or Essence derives
    // Combat, Astral and Spell again. Karma is not among the derived ones.
    struct Pool {
        const char* caption;
        CritterBox box;
        const char* name;
    } poolBoxes[] = {{"Combat", CritterBox::Combat, "txtCombat"},
                     {"Astral", CritterBox::Astral, "txtAstral"},
                     {"Spell", CritterBox::Spell, "txtSpell"},
                     {"Karma", CritterBox::Karma, "txtKarma"}};
    int row = 0;
    for (const Pool& pool : poolBoxes) {
        poolGrid->addWidget(Caption(pool.caption, QString("lbl") + pool.caption, pools), row, 0);
        poolGrid->addWidget(Box(pool.box, pool.name, pools), row++, 1);
    }
    // After the loop row is 4, the first one below the pools; it takes up the spare height and
    // keeps the boxes together at the top.
    poolGrid->setRowStretch(row, 1);
    layout->addWidget(pools, 1);
}

// Puts the full catalogue above the creature's own powers, with the typed key and the buttons
// between them. The lists only report rows; what is in them comes from the form at the next
// Render.
void CritterWindow::BuildPowersPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Caption("Complete Listing", "lblPowers", page));
    powers_ = MakeList("lstPowers", page);
    // Lets eventFilter see each key press before the list does, which is how txtKey gets its text.
    powers_->installEventFilter(this);
    layout->addWidget(powers_, 1);

    auto* buttons = new QHBoxLayout;
    key_ = new QLineEdit(page);
    key_->setObjectName("txtKey");
    key_->setReadOnly(true);  // it only shows what was typed in the listing
    key_->setMaximumWidth(160);
    buttons->addWidget(key_);
    auto* clear = new QPushButton("Clear", page);
    clear->setObjectName("cmdClear");
    buttons->addWidget(clear);
    buttons->addStretch(1);
    auto* add = new QPushButton(">>", page);
    add->setObjectName("cmdAddPowers");
    buttons->addWidget(add);
    auto* remove = new QPushButton("Delete", page);
    remove->setObjectName("cmdPowersRemove");
    buttons->addWidget(remove);
    layout->addLayout(buttons);

    layout->addWidget(Caption("Creature's Powers", "lblSelPowers", page));
    ownPowers_ = MakeList("lstSelPowers", page);
    layout->addWidget(ownPowers_, 1);

    // Listens to the selection and not to the current row, since the focus alone can change the
    // latter. A cleared selection arrives at the editor as -1.
    connect(powers_, &QListWidget::itemSelectionChanged, this,
            [this] { editor_.SelectPower(SelectedRow(powers_)); });
    connect(ownPowers_, &QListWidget::itemSelectionChanged, this,
            [this] { editor_.SelectOwnPower(SelectedRow(ownPowers_)); });
    connect(powers_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // AddPower takes no row, so the double-clicked one is first made the form's selection.
        editor_.SelectPower(powers_->row(item));
        Run([](CritterEditor& e) { e.AddPower(); });
    });
    connect(ownPowers_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The same for removal: the row under the double click is selected before the command
        // runs.
        editor_.SelectOwnPower(ownPowers_->row(item));
        Run([](CritterEditor& e) { e.RemovePower(); });
    });
    connect(add, &QPushButton::clicked, this,
            [this] { Run([](CritterEditor& e) { e.AddPower(); }); });
    connect(remove, &QPushButton::clicked, this,
            [this] { Run([](CritterEditor& e) { e.RemovePower(); }); });
    // The click takes the focus to the button; ClearKey asks for it to go back to lstPowers, and
    // Render carries that out.
    connect(clear, &QPushButton::clicked, this,
            [this] { Run([](CritterEditor& e) { e.ClearKey(); }); });
}

// Laid out like the powers page but without a typed key, so neither list needs the event filter.
void CritterWindow::BuildWeaknessPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Caption("Complete Listing", "lblWeakness", page));
    weaknesses_ = MakeList("lstWeakness", page);
    layout->addWidget(weaknesses_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* add = new QPushButton(">>", page);
    add->setObjectName("cmdWeakAdd");
    buttons->addWidget(add);
    auto* remove = new QPushButton("Delete", page);
    remove->setObjectName("cmdWeakRemove");
    buttons->addWidget(remove);
    layout->addLayout(buttons);
    layout->addWidget(Caption("Creature's Weakness", "lblSelWeakness", page));
    ownWeaknesses_ = MakeList("lstSelWeakness", page, kPlainListTabStopDialogUnits);
    layout->addWidget(ownWeaknesses_, 1);

    connect(weaknesses_, &QListWidget::itemSelectionChanged, this,
            [this] { editor_.SelectWeakness(SelectedRow(weaknesses_)); });
    connect(ownWeaknesses_, &QListWidget::itemSelectionChanged, this,
            [this] { editor_.SelectOwnWeakness(SelectedRow(ownWeaknesses_)); });
    connect(weaknesses_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // As on the powers page, the row is handed over first because the command itself names
        // none.
        editor_.SelectWeakness(weaknesses_->row(item));
        Run([](CritterEditor& e) { e.AddWeakness(); });
    });
    connect(ownWeaknesses_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        editor_.SelectOwnWeakness(ownWeaknesses_->row(item));
        Run([](CritterEditor& e) { e.RemoveWeakness(); });
    });
    connect(add, &QPushButton::clicked, this,
            [this] { Run([](CritterEditor& e) { e.AddWeakness(); }); });
    connect(remove, &QPushButton::clicked, this,
            [this] { Run([](CritterEditor& e) { e.RemoveWeakness(); }); });
}

void CritterWindow::BuildNotesPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* notes = new QPlainTextEdit(page);
    notes->setObjectName("txtNotes");
    notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notes->setTabChangesFocus(true);  // as in the Attacks box: Tab leaves it
    // Filed by hand because Box makes only single-line edits. Without this entry Render would skip
    // the notes and an opened critter would show none.
    boxes_[static_cast<int>(CritterBox::Notes)] = notes;
    // Fires for program changes too, so it relies on Render blocking the box's signals while it
    // sets the text.
    connect(notes, &QPlainTextEdit::textChanged, this,
            [this, notes] { editor_.SetText(CritterBox::Notes, ToBytes(notes->toPlainText())); });
    layout->addWidget(notes, 1);
    auto* hint = Caption(
        "Remember that the description is going into the Racial Description box, so keep the "
        "lines short and use <CR>.",
        "lblNotesHint", page);
    // The hint contains angle brackets; plain format shows them as written instead of leaving Qt
    // to decide whether they are markup.
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    layout->addWidget(hint);
}

// Creates the menus, the toolbar and the status bar. Render uses the members set here without a
// null check, so this has to run before the listener is attached.
void CritterWindow::BuildMenus() {
    auto action = [](QMenu* menu, const QString& name, const QString& text) {
        auto* a = menu->addAction(text);
        a->setObjectName(name);
        return a;
    };
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFile");
    QAction* fileNew = action(file, "mnuFileNew", "&New");
    fileNew->setShortcut(QKeySequence("Ctrl+N"));
    QAction* fileOpen = action(file, "mnuFileOpen", "&Open...");
    fileOpen->setShortcut(QKeySequence::Open);
    file->addSeparator()->setObjectName("mnuFileBar0");
    QAction* fileSave = action(file, "mnuFileSave", "&Save");
    fileSave->setShortcut(QKeySequence::Save);
    QAction* fileSaveAs = action(file, "mnuFileSaveAs", "Save &As...");
    QAction* fileExit = action(file, "mnuFileExit", "E&xit");
    connect(fileNew, &QAction::triggered, this,
            [this] { Run([](CritterEditor& e) { e.FileNew(); }); });
    connect(fileOpen, &QAction::triggered, this,
            [this] { Run([](CritterEditor& e) { e.FileOpen(); }); });
    // Save and Save As report success as a bool, which a menu click has no use for; MayDiscard is
    // where a failed save matters.
    connect(fileSave, &QAction::triggered, this, [this] { editor_.FileSave(); });
    connect(fileSaveAs, &QAction::triggered, this, [this] { editor_.FileSaveAs(); });
    // Goes through close, so Exit passes the same question and the same storing of the placement
    // in closeEvent as the close box.
    connect(fileExit, &QAction::triggered, this, &QWidget::close);

    QMenu* view = menuBar()->addMenu("&View");
    view->setObjectName("mnuView");
    viewToolbar_ = action(view, "mnuViewToolbar", "&Toolbar");
    viewToolbar_->setCheckable(true);
    viewStatusBar_ = action(view, "mnuViewStatusBar", "Status &Bar");
    viewStatusBar_->setCheckable(true);
    // Uses triggered because setChecked does not emit it. A click flips the form's flag once, and
    // Render then sets the check mark from the form.
    connect(viewToolbar_, &QAction::triggered, this,
            [this] { Run([](CritterEditor& e) { e.ToggleToolbar(); }); });
    connect(viewStatusBar_, &QAction::triggered, this,
            [this] { Run([](CritterEditor& e) { e.ToggleStatusBar(); }); });

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelp");
    QAction* contents = action(help, "mnuHelpContents", "&Contents");
    QAction* about = action(help, "mnuHelpAbout", "&About ");
    connect(contents, &QAction::triggered, this,
            [this] { Run([](CritterEditor& e) { e.HelpContents(); }); });
    connect(about, &QAction::triggered, this, &CritterWindow::ShowAbout);

    toolBar_ = addToolBar("Toolbar");
    toolBar_->setObjectName("tbToolBar");
    toolBar_->setMovable(false);
    // The keys are the ones ToolbarButton understands, and also serve as button text, tooltip and
    // object name. Save here brings up the save dialog, while File, Save writes without one.
    struct Button {
        const char* key;
        QStyle::StandardPixmap icon;
    } buttons[] = {{"New", QStyle::SP_FileIcon},
                   {"Open", QStyle::SP_DialogOpenButton},
                   {"Save", QStyle::SP_DialogSaveButton}};
    for (const Button& b : buttons) {
        QAction* a = toolBar_->addAction(style()->standardIcon(b.icon), b.key);
        a->setObjectName(b.key);
        a->setToolTip(b.key);
        // The action and the button that shows it are separate objects, so both get the name.
        if (QWidget* w = toolBar_->widgetForAction(a)) w->setObjectName(b.key);
        // The lambda needs its own copy: b refers into a local array that no longer exists when
        // the button is clicked.
        std::string key = b.key;
        connect(a, &QAction::triggered, this, [this, key] { editor_.ToolbarButton(key); });
    }

    statusBar_ = statusBar();
    statusBar_->setObjectName("sbStatusBar");
    statusText_ = Caption("", "sbStatusBar_1", statusBar_);
    statusBar_->addWidget(statusText_, 1);
    new StatusClock(statusBar_, "sbStatusBar_2", "sbStatusBar_3");
}

// Only hands over the editor. The redraw comes from the changed listener, so commands called
// without Run are drawn just the same.
void CritterWindow::Run(const std::function<void(CritterEditor&)>& command) { command(editor_); }

// exec returns only when the dialog is closed, so the dialog can live on the stack.
void CritterWindow::ShowAbout() {
    AboutDialog about(FromBytes(kCritterProgramTitle), "About Marrowfen", this);
    about.SetPrompter(&prompter_);
    about.exec();
}

// Brings every widget in line with the form, whichever command ran. Text boxes and lists are
// touched only where they differ, to spare the cursor and the work; the focus request is served
// last.
void CritterWindow::Render() {
    const CritterForm& form = editor_.Form();
    // Only the controls the window listens to fall silent: the lists' models and the tab
    // strip's own bar must still tell their views what changed, or the screen shows stale rows.
    std::vector<QObject*> listened(boxes_.begin(), boxes_.end());
    listened.insert(listened.end(), {key_, tabs_, powers_, ownPowers_, weaknesses_, ownWeaknesses_,
                                     viewToolbar_, viewStatusBar_});
    std::vector<QObject*> blocked;
    // Objects that are already silent are left out, so a Render running inside another one blocks
    // nothing itself and does not lift the outer one's blocks too early.
    for (QObject* object : listened)
        if (object && !object->signalsBlocked()) {
            object->blockSignals(true);
            blocked.push_back(object);
        }

    setWindowTitle(FromBytes(form.caption));
    for (int i = 0; i < kCritterBoxCount; ++i) {
        const std::string& text = BoxText(form.critter, static_cast<CritterBox>(i));
        if (auto* edit = qobject_cast<QLineEdit*>(boxes_[i])) {
            // setText moves the cursor to the end. While the user types in the middle of a word
            // the form already holds the same text, so the comparison leaves the cursor alone.
            if (edit->text() != FromBytes(text)) edit->setText(FromBytes(text));
        } else if (auto* multi = qobject_cast<QPlainTextEdit*>(boxes_[i])) {
            // Compared in the view's form: toPlainText gives line feeds, so a text with CR LF
            // would never match, and each keystroke would reset the box and its cursor.
            if (multi->toPlainText() != ViewLines(text)) multi->setPlainText(ViewLines(text));
        }
    }
    // Needs no comparison, because a read-only box has no typing position to lose.
    key_->setText(FromBytes(form.key));
    // Each list has its own slot in shownRows_. If two shared one, each would see the other's rows
    // there and refill on every render.
    RenderList(powers_, form.powerCatalogue, shownRows_[0], form.selectedPower);
    RenderList(ownPowers_, form.critter.Powers, shownRows_[1], form.selectedOwnPower);
    RenderList(weaknesses_, form.weaknessCatalogue, shownRows_[2], form.selectedWeakness);
    RenderList(ownWeaknesses_, form.critter.Weaknesses, shownRows_[3], form.selectedOwnWeakness);
    // tabs_ is silent here, so showing the form's tab does not call SelectTab again.
    tabs_->setCurrentIndex(static_cast<int>(form.tab));
    viewToolbar_->setChecked(form.toolbarVisible);
    viewStatusBar_->setChecked(form.statusBarVisible);
    toolBar_->setVisible(form.toolbarVisible);
    statusBar_->setVisible(form.statusBarVisible);
    statusText_->setText(FromBytes(form.statusText));

    // Releases just the objects silenced above, and does so before the focus moves so that they
    // can signal normally again.
    for (QObject* object : blocked) object->blockSignals(false);

    // The request is handed out once, so later renders leave the focus where the user puts it. The
    // name is looked up among the object names set while building; one that matches no widget
    // changes nothing.
    std::string focus = editor_.TakeFocusRequest();
    if (!focus.empty())
        if (auto* widget = findChild<QWidget*>(FromBytes(focus))) widget->setFocus();
}

// Watches two things: keys pressed in the complete power listing and boxes gaining the focus.
// Neither is swallowed, so the widgets still handle their own events.
bool CritterWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == powers_ && event->type() == QEvent::KeyPress) {
        int code = KeyCode(*static_cast<QKeyEvent*>(event));
        // Keys without a character code do not reach the editor and leave txtKey as it is.
        if (code != kKeyNone) {
            editor_.KeyInPowers(code);
        }
        return false;  // the list still handles the key as usual
    }
    if (event->type() == QEvent::FocusIn) {
        // Finds the box by its slot, since SelectsAllOnFocus wants the enum value and not the
        // widget. The zero timer is tied to the box, so nothing is called if the box is gone by
        // then.
        for (int i = 0; i < kCritterBoxCount; ++i) {
            if (boxes_[i] != watched || !SelectsAllOnFocus(static_cast<CritterBox>(i))) continue;
            // After the click that brought the focus has placed the cursor.
            if (auto* edit = qobject_cast<QLineEdit*>(boxes_[i]))
                QTimer::singleShot(0, edit, &QLineEdit::selectAll);
            else if (auto* multi = qobject_cast<QPlainTextEdit*>(boxes_[i]))
                QTimer::singleShot(0, multi, &QPlainTextEdit::selectAll);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CritterWindow::dragEnterEvent(QDragEnterEvent* event) { AcceptFileDrag(event); }

void CritterWindow::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths = TakeDrop(event);
    // A drop that yields no paths ends here without a message. Several paths are passed on
    // together, because it is the editor that accepts or refuses them.
    if (paths.empty()) return;
    editor_.DropFiles(paths);
}

// Asks first and acts afterwards: after Cancel or a failed save no other window has been closed
// and no placement stored.
void CritterWindow::closeEvent(QCloseEvent* event) {
    // Exit and the close box ask before unsaved changes go; Cancel keeps the window.
    if (!editor_.MayDiscard()) {
        event->ignore();
        return;
    }
    // Other visible windows go too, because by default Qt ends the application only when the last
    // window has closed.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible()) window->close();
    // Read again because the window may have moved to a screen with another DPI since it opened.
    double dpi = Dpi(this);
    // pos includes the window frame, as move does, while width and height leave it out, as resize
    // does, so the values match those the constructor applies. At 96 DPI a left edge of 100 pixels
    // is 1500 twips.
    Placement placement{PixelsToTwips(pos().x(), dpi), PixelsToTwips(pos().y(), dpi),
                        PixelsToTwips(width(), dpi), PixelsToTwips(height(), dpi)};
    StoreCritterPlacement(userSettings_, placement, isMinimized(), &prompter_);
    event->accept();
}

}  // namespace tw
