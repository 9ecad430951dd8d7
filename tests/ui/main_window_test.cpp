// The real main window on the demo desk, driven by keys, clicks and menu items.

#include "ui/main_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/dialog_folders.h"
#include "core/files.h"
#include "core/fs_path.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/program_start.h"
#include "core/user_guide.h"
#include "desk/desk_insides.h"
#include "desk/main_form.h"
#include "import/loader_dialog.h"
#include "qt/qt_paths.h"
#include "qt/qt_services.h"
#include "roller/roller_window.h"
#include "state/gm_window.h"
#include "support/demo_desk.h"
#include "support/program_folder.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"
#include "support/window_desk.h"
#include "ui/splash_window.h"

using namespace tw;

namespace {

using testing::Demo;

// The name cell stands for its row: the colour of the other cells is not read. Column 0 of the row
// must already hold an item, since item() gives null for a cell that was never filled.
QColor Back(QTableWidget* grid, int row) { return grid->item(row, 0)->background().color(); }

// Types any text, letters beyond ASCII too, key by key.
void Type(QWidget* box, const QString& text) {
    // Walks UTF-16 units, so a character outside the basic plane would arrive as two events, one
    // for each half of its pair.
    for (QChar c : text) {
        // QTest::keyClicks works from key codes it can derive from plain characters. A letter such
        // as the "ä" of "Kämpfe" has none there, so it is sent as an unknown key whose text
        // carries the letter, and a text box inserts that text.
        if (c.unicode() < 0x80)
            QTest::keyClicks(box, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The names of the widgets painted while it lives (an event filter on the application).
class PaintRecorder : public QObject {
public:
    // A filter on the application object sees the events of every widget, so no widget needs to be
    // prepared. Paints still pending when the recorder is made would be counted too, so callers
    // run UntilPainted first.
    PaintRecorder() { qApp->installEventFilter(this); }
    // Recording ends with the scope: a recorder made inside a loop holds the paints of that round
    // alone.
    ~PaintRecorder() override { qApp->removeEventFilter(this); }
    // A set, so a widget painted several times counts once. The entries are object names, not
    // pointers, and two widgets of the same name cannot be told apart.
    QSet<QString> painted;

protected:
    // Unnamed widgets are left out, since a check by name could not find them.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !watched->objectName().isEmpty())
            painted.insert(watched->objectName());
        // False lets the event go on to its widget. With true the paint would be swallowed, and
        // the recorder would change what it is meant to watch.
        return false;
    }
};

// Rounds of the event loop until none delivers a paint or a layout any more.
void UntilPainted() {
    // The number of rounds is fixed at five. One round is not enough, because a layout request
    // handled in it can post the paints that the next one delivers.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The program's own prompter, with the real frmLoader, whose messages are recorded instead of
// shown.
class RecordingLoaderPrompter : public LoaderPrompter {
public:
    using LoaderPrompter::LoaderPrompter;
    // Both kinds of message land here in the order they came, so one empty() check covers them
    // both.
    std::vector<std::string> messages;
    // Recording without calling the base class keeps a message from opening a box that would wait
    // for a click nobody makes.
    void Message(const std::string& text) override { messages.push_back(text); }
    void InformationMessage(const std::string& text) override { messages.push_back(text); }
    void Beep() override {}
};

}  // namespace

// Each test gets a window of its own: init builds it and cleanup drops it, so no test may count on
// what another left on the desk. The window, the form, the prompter, the settings store and the
// random source are members of the base class. Widgets are found by object name, which makes those
// names part of what the tests hold fixed: a renamed widget gives a null pointer here.
class MainWindowTest : public testing::WindowDeskTest {
    Q_OBJECT

    QTableWidget* Grid() { return window->findChild<QTableWidget*>("GridX"); }
    QLabel* Phase() { return window->findChild<QLabel*>("lblPhase"); }
    // Null when no action has the name. modalWindowsOpenAndClose uses that to tell a menu item
    // from a button.
    QAction* Action(const char* name) { return window->findChild<QAction*>(name); }
    // The key goes to the grid itself, whatever has the focus. Menu shortcuts such as F8 or Ctrl+N
    // are reached this way too, because QTest offers a key to the window's shortcuts before the
    // widget gets it.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Grid(), static_cast<Qt::Key>(key), modifiers);
    }
    // Looks for the whole name, so "Vesna Kroll" does not match her copy "Vesna Kroll::1". The
    // result holds only until the next re-sort, which is why tests call it again after a step that
    // can move a row.
    int RowOf(const QString& name) {
        for (int row = 0; row < Grid()->rowCount(); ++row)
            if (Grid()->item(row, 0) && Grid()->item(row, 0)->text() == name) return row;
        // No row has the name. Callers pass the result on to item(), so they must know that the
        // combatant is in the grid.
        return -1;
    }
    // A table takes its mouse events on the viewport, and visualItemRect answers in the viewport's
    // coordinates, so the centre needs no conversion. The click falls on the name cell.
    void ClickRow(int row) {
        QRect cell = Grid()->visualItemRect(Grid()->item(row, 0));
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Opens a page of a tab control as a click on its tab does.
    void ClickTab(const char* tabs, int page) {
        // The click goes to the tab bar and not through setCurrentIndex, so the page opens by the
        // same path as for a person. The rectangle and the click are both in the bar's
        // coordinates.
        QTabBar* bar = window->findChild<QTabWidget*>(tabs)->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }
    // With TW_GRAB_DIR set, the window as painted goes to <dir>/<name>.png, to be looked at.
    void Grab(const char* name) {
        // An unset variable reads as an empty array, so an ordinary run writes no pictures. The
        // result of save() is not looked at: a picture that cannot be written fails no test.
        const QByteArray dir = qgetenv("TW_GRAB_DIR");
        if (!dir.isEmpty()) window->grab().save(QString(dir) + "/" + name + ".png");
    }
    // The label must exist already. For a label on a page that is built at its first show, open
    // the tab before asking.
    QString Text(const char* label) { return window->findChild<QLabel*>(label)->text(); }
    // Drags the files onto the window and drops them, as a file manager does; returns whether
    // the window took the drag.
    bool Drop(const QStringList& files) {
        // The events keep only a pointer to this data, so it has to outlive both of them.
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& f : files) urls << QUrl::fromLocalFile(f);
        mime.setUrls(urls);
        mime.setText(files.join("\n"));  // as a file manager's drag carries them too
        QPoint at = window->rect().center();
        // Both events are sent straight to the window, so no real drag and no mouse position are
        // needed.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        // A drop may follow only an accepted enter, as in a real drag. False therefore means
        // either that the enter was refused or that the drop was.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        return drop.isAccepted();
    }
    QFont NameFont(int row) { return Grid()->item(row, 0)->font(); }
    // True only when every cell of the row carries the mark. So !Marked(row) says that at least
    // one cell lacks it, not that all of them do.
    bool Marked(int row) {
        for (int c = 0; c < Grid()->columnCount(); ++c)
            if (!Grid()->item(row, c)->data(Qt::UserRole + 1).toBool()) return false;
        return true;
    }
    // This label belongs to the first page of TabPlayer. Tests that have another page on top read
    // that page's own label instead (lblNameX, lblNameY, lblNameZ) or ask the roster.
    QString Shown() { return window->findChild<QLabel*>("lblName")->text(); }
    // Leaves Vesna Kroll in row 0 with roll 25, Brekka Stone in row 1 with roll 18, and Brekka,
    // the last file picked, on display. In the fight she is Players[2] and stays so when the grid
    // is sorted anew, which is why tests read the model by that number and the grid through RowOf.
    void ImportTwo() {
        prompter->messages.clear();  // the data files' load is the engine tests' concern
        // The pick is queued before the trigger, because the import asks for its files during the
        // trigger call.
        prompter->fileLists.push_back({Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3")});
        Action("mnuFileOpen")->trigger();
        // A failed check here records the failure but returns from this helper alone: the calling
        // test goes on.
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
    }

private slots:
    // Runs once, before the first init, so every window of the run is built under the locale
    // chosen here.
    void initTestCase() {
        // The comma-decimal run: Qt's default locale writes "1,5"; the panes must not.
        if (qEnvironmentVariableIsSet("TW_COMMA_LOCALE")) QLocale::setDefault(QLocale::German);
    }

    // Runs before each test. If the wait for activation fails, QTest skips the test function, so
    // tests may take an active window for granted.
    void init() {
        BuildWindow(TARNWICK_EXAMPLES, 200, 6);  // every die shows 6
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Comes after the activation, since a widget has the keyboard focus only while its window
        // is the active one.
        Grid()->setFocus();
    }
    // The profile cache and the remembered dialog folders belong to the process and not to the
    // window. Without this a folder picked in one test could be the start folder of a dialog in
    // the next, and the folder checks of the F4 test would depend on the order of the tests.
    void cleanup() {
        DropWindow();
        ClearProfileCache();
        ForgetDialogFolders();
    }

    // Only a person's input is an action: a start shown, activated and focused, a fight put in
    // place, pages built at their first show, the roller opened, each sends none.
    void nothingButAPersonSendsAnAction() {
        // The wait gives timers and queued events the time to run, so an action sent late would
        // still be in the count below.
        QTest::qWait(1000);
        QCOMPARE(form->CommandCount(), 0L);
        QVERIFY(!form->Steps().CanUndo());

        ImportTwo();
        // The import is itself an action, so the count after it is the base for the rest of the
        // test.
        const long imported = form->CommandCount();
        Fight later = form->Current();
        // Page numbers start at 0: 3 is the Notes page of TabPlayer, and 7 is the armor page of
        // TabInfo.
        later.TabPlayer = 3;  // pages not built yet, shown by the render
        later.TabInfo = 7;
        form->Replace(later);
        window->Roller()->ShowRoller();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        Grid()->setFocus();
        QTest::qWait(1000);
        // The one action above the base is the call of Replace made here. Showing the roller,
        // activating the window and focusing the grid add nothing to it.
        QCOMPARE(form->CommandCount(), imported + 1);  // the Replace alone
        QCOMPARE(window->findChild<QTabWidget*>("TabInfo")->currentIndex(), 7);
        // No tab was clicked in this test, so the page can only have been built by the render of
        // the replaced fight.
        QVERIFY(window->findChild<QWidget*>("pageArmor"));
    }

    void menusCarryTheirNamesCaptionsAndShortcuts() {
        // A row gives the state right after the start, before a character is imported. That is why
        // Undo and Redo are expected to be disabled.
        struct Item {
            const char* name;
            const char* caption;
            const char* shortcut;
            bool enabled;
        };
        // Captions are compared to the letter, the trailing blank of "&Multiply " and "&About "
        // included. An empty shortcut makes an empty key sequence, so those rows also prove that
        // the item has no key. A new menu item needs a row here and a place in the menu lists
        // below.
        const Item items[] = {
            {"mnuFileNew", "&New", "Ctrl+N", true},
            {"mnuFileOpen", "&Open...", "Ctrl+O", true},
            {"mnuFileLoad", "&Load State File", "Ctrl+L", true},
            {"mnuFileSave", "&Save State File", "F4", true},
            {"mnuFileOpenFight", "Open &Fight...", "Ctrl+Shift+O", true},
            {"mnuFileSaveFight", "Sa&ve Fight", "Ctrl+S", true},
            {"mnuFileSaveFightAs", "Save Fight &As...", "", true},
            {"mnuFileReopen", "&Reopen Last Fight", "", true},
            {"mnuFileExit", "E&xit", "", true},
            {"mnuEditUndo", "&Undo", "Ctrl+Z", false},
            {"mnuEditRedo", "&Redo", "Ctrl+Y", false},
            {"mnuViewGM", "&GM Screens", "Ctrl+G", true},
            {"ShowRoller", "Show &Roller", "F11", true},
            {"mnuViewBoard", "&Players' Board", "F10", true},
            {"mnuViewNetBoard", "Players' Board on the &Network...", "", true},
            {"mnuViewLog", "Combat &Log", "Ctrl+J", true},
            {"mnuViewStatusBar", "Status &Bar", "", true},
            {"mnuViewOptions", "&Options...", "", true},
            {"mnuTReroll", "&ReRoll", "F5", true},
            {"mnuTReset", "R&eset To Top", "F6", true},
            {"mnuTPrev", "&Previous", "F7", true},
            {"mnuTNext", "&Next", "F8", true},
            {"mnuTClear", "&Clear All Events", "", true},
            {"mnuPDelay", "&Delay", "F9", true},
            {"mnuPGrenade", "&Grenade", "", true},
            {"mnuPRocket", "Rocke&t", "", true},
            {"mnuPInactive", "&Inactive", "F12", true},
            {"mnuPHideBoard", "&Hide From Board", "", true},
            {"mnuPHideConditions", "Hide &Conditions From Board", "", true},
            {"mnuPAddEffect", "Add &Effect...", "Ctrl+E", true},
            {"mnuPMult", "&Multiply ", "Ctrl+Ins", true},
            {"mnuPRemove", "&Remove", "Del", true},
            {"mnuHelpContents", "&Contents", "", true},
            {"mnuHelpSearchForHelpOn", "&Search For Help On...", "", true},
            {"mnuHelpAbout", "&About ", "", true},
        };
        for (const Item& item : items) {
            // Checked before use, with the name as the message, so a missing item is reported by
            // name.
            QAction* a = Action(item.name);
            QVERIFY2(a, item.name);
            QCOMPARE(a->text(), QString(item.caption));
            QCOMPARE(a->shortcut(), QKeySequence(item.shortcut));
            QCOMPARE(a->isEnabled(), item.enabled);
        }
        QVERIFY(Action("mnuViewStatusBar")->isChecked());
        QCOMPARE(window->windowTitle(), QString("Tarnwick"));
        // Each menu in order, a separator shown as "-".
        const struct {
            const char* menu;
            QStringList items;
        } menus[] = {
            {"mnuFile",
             {"mnuFileNew", "mnuFileOpen", "mnuFileOpenFight", "mnuFileLoad", "mnuFileSave", "-",
              "mnuFileSaveFight", "mnuFileSaveFightAs", "mnuFileReopen", "mnuFileExit"}},
            {"mnuEdit", {"mnuEditUndo", "mnuEditRedo"}},
            {"mnuView",
             {"mnuViewGM", "ShowRoller", "mnuViewBoard", "mnuViewNetBoard", "mnuViewLog",
              "mnuViewStatusBar", "-", "mnuViewOptions"}},
            {"mnuTurn", {"mnuTReroll", "mnuTReset", "mnuTPrev", "mnuTNext", "-", "mnuTClear"}},
            {"mnuPlayer",
             {"mnuPDelay", "mnuPGrenade", "mnuPRocket", "mnuPInactive", "mnuPHideBoard",
              "mnuPHideConditions", "mnuPAddEffect", "-", "mnuPMult", "mnuPRemove"}},
            {"mnuHelp", {"mnuHelpContents", "mnuHelpSearchForHelpOn", "-", "mnuHelpAbout"}},
        };
        // Compares whole lists, so an item that is missing, added or out of place fails, and so
        // does a separator that moved.
        for (const auto& m : menus) {
            auto* menu = window->findChild<QMenu*>(m.menu);
            QVERIFY2(menu, m.menu);
            QStringList shown;
            for (QAction* a : menu->actions())
                shown << (a->isSeparator() ? QString("-") : a->objectName());
            QCOMPARE(shown, m.items);
        }

        auto* bar = window->findChild<QToolBar*>("tbToolBar");
        QVERIFY(bar);
        // Both lists are filled in one pass and pair by position: the empty third tip, for
        // instance, is that of Reroll.
        QStringList keys, tips;
        for (QAction* a : bar->actions()) {
            keys << a->objectName();
            tips << a->toolTip();
            // A null icon means that the picture key found no picture.
            QVERIFY(!a->icon().isNull());
        }
        QCOMPARE(keys,
                 QStringList({"New", "Open", "Reroll", "Reset", "Prev", "Next", "ClearFlag",
                              "Delay", "Disable", "Grenade", "Rocket", "Multiply", "Delete"}));
        QCOMPARE(tips, QStringList({"New", "Import Character", "", "Reset to top", "Previous",
                                    "Next", "Clear All Events", "Toggle Delay",
                                    "Toggle Active/Inactive", "Grenade", "Rocket",
                                    "Multiply character (NPC)", "Delete Character"}));
        // The pictures come from the window's image list, by picture key.
        QVERIFY(window->findChild<QObject*>("imlToolbarIcons"));
        auto* tabs = window->findChild<QTabWidget*>("TabPlayer");
        QCOMPARE(tabs->count(), 4);
        QCOMPARE(tabs->tabText(1), QString("Initiative / Mods"));
        QCOMPARE(window->findChild<QTabWidget*>("TabInfo")->currentIndex(), 0);
    }

    // Follows the steps through the undo list: Import and Next are done, Next is undone and
    // redone, then both are undone, and one redo brings back the import alone. The captions name
    // the step that the key would take back or repeat.
    void editUndoesAndRedoesTheStepItNamesByItsKeys() {
        ImportTwo();
        QAction* undo = Action("mnuEditUndo");
        QAction* redo = Action("mnuEditRedo");
        QCOMPARE(undo->text(), QString("&Undo Import"));
        QVERIFY(undo->isEnabled());
        QCOMPARE(redo->shortcuts(),
                 QList<QKeySequence>({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
        // The second step. The name and phase are kept right after it, to be compared once it has
        // been undone and redone.
        Press(Qt::Key_F8);
        const QString acting = Shown();
        const QString phase = Phase()->text();
        QCOMPARE(undo->text(), QString("&Undo Next"));
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Phase()->text(), QString("Beginning of turn: Phase 0"));
        QCOMPARE(redo->text(), QString("&Redo Next"));
        QVERIFY(redo->isEnabled());
        // Redo has two keys; this is the second one. Ctrl+Y follows at the end of the test.
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Phase()->text(), phase);
        QCOMPARE(Shown(), acting);
        // With nothing left to redo, the caption loses the step's name and the item is disabled.
        QCOMPARE(redo->text(), QString("&Redo"));
        QVERIFY(!redo->isEnabled());
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);  // the import too
        QCOMPARE(Grid()->item(0, 0)->text(), QString(""));
        QCOMPARE(undo->text(), QString("&Undo"));
        QVERIFY(!undo->isEnabled());
        // Redoes the older step first: after two undos that is the import, and Next would need
        // another Ctrl+Y.
        QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Grid()->item(0, 0)->text(), QString("Vesna Kroll"));
    }

    void importThroughTheLoaderThenPlayTheTurnWithF8() {
        ImportTwo();
        QCOMPARE(prompter->dialogs.size(), size_t(1));
        QCOMPARE(prompter->dialogs[0].title, std::string("Load SR3 Files"));
        QTableWidget* grid = Grid();
        QCOMPARE(grid->item(0, 0)->text(), QString("Vesna Kroll"));
        QCOMPARE(grid->item(0, 1)->text(), QString("25"));
        QCOMPARE(grid->item(1, 0)->text(), QString("Brekka Stone"));
        QCOMPARE(grid->item(1, 1)->text(), QString("18"));
        QCOMPARE(grid->item(2, 0)->text(), QString(""));
        QCOMPARE(Phase()->text(), QString("Beginning of turn: Phase 0"));
        ClickTab("TabPlayer", 1);
        // Brekka Stone is shown although Vesna Kroll heads the roster: the import leaves the last
        // picked file on display.
        QCOMPARE(window->findChild<QLabel*>("lblNameX")->text(), QString("Brekka Stone"));
        ClickTab("TabPlayer", 0);

        Press(Qt::Key_F8);
        QCOMPARE(Phase()->text(), QString("NEW-Phase: 1"));
        QCOMPARE(window->findChild<QLabel*>("lblName")->text(), QString("Vesna Kroll"));
        ClickTab("TabPlayer", 1);
        QCOMPARE(window->findChild<QLineEdit*>("txtRRSLT")->text(), QString("25"));
        // Starts with the phase of the F8 already pressed, so the six entries expected below need
        // five more presses.
        QStringList phases{Phase()->text()};
        // The limit of 20 ends the loop if the turn never does. The list comparison then fails and
        // shows the phases that were reached.
        for (int i = 0; i < 20 && Phase()->text() != "End of turn!"; ++i) {
            Press(Qt::Key_F8);
            phases << Phase()->text();
        }
        // Two steps in phase 1, two in phase 2 and one in phase 3, then the closing text in place
        // of a sixth action.
        QCOMPARE(phases, QStringList({"NEW-Phase: 1", "NEW-Phase: 1", "NEW-Phase: 2",
                                      "NEW-Phase: 2", "NEW-Phase: 3", "End of turn!"}));
        QCOMPARE(grid->item(0, 0)->text(), QString("Vesna Kroll"));
        QCOMPARE(grid->item(1, 0)->text(), QString("Brekka Stone"));
        // The end of the turn also takes back the green of the last actor.
        for (int row = 0; row < 2; ++row) QCOMPARE(Back(grid, row), QColor(255, 255, 255));

        // F6 starts the next turn; after a step the actor's row turns green on the next
        // redraw, and Inactive (F12) paints the selected row red.
        Press(Qt::Key_F6);
        QCOMPARE(Phase()->text(), QString("Beginning of turn: Phase 0"));
        Press(Qt::Key_F8);
        // F12 works on the combatant shown, and the F8 before it has made that the actor, Vesna
        // Kroll.
        Press(Qt::Key_F12);
        QVERIFY(Action("mnuPInactive")->isChecked());
        // Showing the inactive combatant's roll of 0 sorts the roster: it drops to the bottom.
        QCOMPARE(grid->item(1, 0)->text(), QString("Vesna Kroll"));
        QCOMPARE(grid->item(1, 1)->text(), QString("0"));
        QCOMPARE(Back(grid, 1), QColor(255, 0, 0));
        QCOMPARE(Back(grid, 0), QColor(255, 255, 255));
    }

    void f4SavesTheFightAndLoadStateFileBringsItBack() {
        // A desk folder named with non-ASCII letters.
        testing::TempDir temp;
        // The folder name is spelled out in UTF-8 bytes. The "m" after the second escape is no hex
        // digit, so the escape ends where it should.
        const std::string folder = temp.File("K\xC3\xA4mpfe");
        QVERIFY(QDir().mkpath(PathToQt(folder)));
        const std::string fight = JoinPath(folder, "fight.srt");
        const std::string noteFile = JoinPath(folder, "brekka.txt");
        ImportTwo();
        ClickTab("TabPlayer", 3);
        QCOMPARE(window->findChild<QLabel*>("lblNameZ")->text(), QString("Brekka Stone"));
        // The key is sent to the grid while the Notes page is open, and it still reaches the
        // menu's shortcut.
        Press(Qt::Key_F12);  // Brekka, selected by the import, sits this fight out
        QVERIFY(Action("mnuPInactive")->isChecked());

        // Her notes go to a note file through the Notes page.
        auto* tabs = window->findChild<QTabWidget*>("TabPlayer");
        tabs->setCurrentIndex(3);
        QCOMPARE(tabs->tabText(3), QString("Notes"));
        auto* notes = window->findChild<QPlainTextEdit*>("txtNotes");
        QCOMPARE(notes->toPlainText(), QString("Notes"));
        // Selects the placeholder text, so the typing replaces it and is not added to it.
        notes->selectAll();
        QTest::keyClicks(notes, "Watch the_door");
        QTest::keyClick(notes, Qt::Key_Return);
        // Tab leaves the box: a TAB in the notes comes by pasting.
        QApplication::clipboard()->setText("\t");
        QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(notes, "then run");
        // Typed through Type, because the path holds a letter that keyClicks does not send.
        Type(window->findChild<QLineEdit*>("txtNoteFileName"), PathToQt(noteFile));
        QTest::mouseClick(window->findChild<QPushButton*>("cmdNoteSave"), Qt::LeftButton);
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
        // Still the one dialog of the import.
        QVERIFY(prompter->dialogs.size() == 1);  // the box named the file: no dialog
        // The blanks are written as underscores, like the underscore that was typed, so the file
        // cannot tell them apart. The Return and the TAB become the three signs between "door" and
        // "then". ReadAll gives no value for a file it cannot read, and the comparison then fails
        // on an empty text.
        QCOMPARE(ReadAll(noteFile).value_or(""), std::string("Watch_the_door^`~then_run\r\n"));

        Grid()->setFocus();
        // Queued before the key is pressed, since the save asks for the file name while the key is
        // being handled.
        prompter->files.push_back(fight);
        Press(Qt::Key_F4);
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
        QCOMPARE(prompter->dialogs.size(), size_t(2));
        const FileDialogRequest& save = prompter->dialogs[1];
        QCOMPARE(save.title, std::string("Save State File"));
        // Not the settings' folder: the character folder, then where a state file was picked.
        QCOMPARE(save.startFolder, JoinPath(TARNWICK_EXAMPLES, "sr3"));
        QCOMPARE(save.filter, std::string("State File (*.srt)|*.srt"));
        const std::string text = ReadAll(fight).value_or("");
        // The text is compared byte for byte: the blanks round the number and the CR LF line ends
        // belong to the format.
        QVERIFY(StartsWith(text, "[SystemState]\r\nNumPlayers= 2 \r\n"));
        QVERIFY(text.find("[Slot2]\r\nName=Brekka Stone\r\n") != std::string::npos);
        QVERIFY(text.find("\r\nNoteFileName=" + noteFile + "\r\n") != std::string::npos);

        // Empties the desk first, so the names seen after the load can only come from the file.
        Press(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(Grid()->item(0, 0)->text(), QString(""));

        prompter->files.push_back(fight);
        Action("mnuFileLoad")->trigger();
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
        QCOMPARE(prompter->dialogs.size(), size_t(3));
        QCOMPARE(prompter->dialogs[2].title, std::string("Open State File"));
        // The dialog opens in the folder of the save just made and no longer in the character
        // folder.
        QCOMPARE(prompter->dialogs[2].startFolder, folder);
        QCOMPARE(Grid()->item(0, 0)->text(), QString("Vesna Kroll"));
        QCOMPARE(Grid()->item(1, 0)->text(), QString("Brekka Stone"));
        QCOMPARE(Grid()->item(2, 0)->text(), QString(""));
        QCOMPARE(Phase()->text(), QString("Beginning of turn: Phase 0"));
        // The file's last combatant is shown, inactive as saved, with her notes from the file.
        QCOMPARE(window->findChild<QLabel*>("lblNameZ")->text(), QString("Brekka Stone"));
        QVERIFY(Action("mnuPInactive")->isChecked());
        // The underscore typed in "the_door" comes back as a blank, because both were saved as the
        // same sign. The line break and the TAB survive. The box is the one found before the save:
        // the load fills it and does not build another.
        QCOMPARE(notes->toPlainText(), QString("Watch the door\n\tthen run"));
        QCOMPARE(Back(Grid(), 1), QColor(255, 0, 0));

        // A cancelled dialog does nothing.
        prompter->files.push_back("");
        Action("mnuFileLoad")->trigger();
        QCOMPARE(Grid()->item(2, 0)->text(), QString(""));
        QVERIFY(prompter->messages.empty());
    }

    // Ctrl+S saves the fight (as Save Fight As the first time) and the title bar names it,
    // marked while a step has changed the desk since.
    void ctrlSSavesTheFightAndTheTitleNamesIt() {
        testing::TempDir temp;
        const std::string folder = temp.File("K\xC3\xA4mpfe");
        QVERIFY(QDir().mkpath(PathToQt(folder)));
        ImportTwo();
        // The import has changed the desk, but a fight without a file gets neither a name nor a
        // mark in the title.
        QCOMPARE(window->windowTitle(), QString("Tarnwick"));
        // One answer for two saves: the second Ctrl+S has to find the file name by itself.
        prompter->files = {JoinPath(folder, "Ambush at the Docks.fight")};
        QTest::keyClick(Grid(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(FileExists(JoinPath(folder, "Ambush at the Docks.fight")));
        // The title shows the file name without its folder and without the ".fight" ending. 0x2014
        // is the long dash.
        const QString title = QString("Ambush at the Docks ") + QChar(0x2014) + " Tarnwick";
        QCOMPARE(window->windowTitle(), title);
        Press(Qt::Key_F8);
        QCOMPARE(window->windowTitle(), "*" + title);
        QTest::keyClick(Grid(), Qt::Key_S, Qt::ControlModifier);  // no dialog this time
        QCOMPARE(window->windowTitle(), title);
        // The first save took the one answer that was queued.
        QVERIFY(prompter->files.empty());
    }

    // The three-button question of the program's own prompter: the captions in order, the
    // first the default, Escape (and the close box) the last.
    void theChoiceQuestionAnswersTheButtonPressed() {
        // This is the real prompter and not the scripted one of the other tests, so a real message
        // box opens.
        QtPrompter asker("Tarnwick", window.get());
        // Two rounds: 1 clicks the second button and must return 1, and -1 presses Escape and must
        // return 2, the index of the last caption.
        for (int press : {1, -1}) {
            // The timer is set before the question is asked, since AskChoice does not return until
            // the box is answered. It fires inside the box's own event loop, where the box is the
            // active modal widget.
            QTimer::singleShot(0, this, [press] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                QCOMPARE(box->objectName(), QString("msgAskChoice"));
                QStringList captions;
                for (int i = 0; i < 3; ++i)
                    captions
                        << box->findChild<QPushButton*>(QString("cmdChoice_%1").arg(i))->text();
                // The extra parentheses keep the macro from splitting the list at its commas.
                QCOMPARE(captions, (QStringList{"Replace", "Add", "Cancel"}));
                QCOMPARE(box->defaultButton()->text(), QString("Replace"));
                if (press >= 0)
                    box->findChild<QPushButton*>(QString("cmdChoice_%1").arg(press))->click();
                else
                    QTest::keyClick(box, Qt::Key_Escape);
            });
            const int answer = asker.AskChoice(kReplaceOrAdd, {"Replace", "Add", "Cancel"});
            QCOMPARE(answer, press >= 0 ? press : 2);
        }
    }

    void gmScreensShowsTheLogAndAddNoteAddsToIt() {
        // The log exists from the start; its window is built at the first GM Screens.
        QVERIFY(form->GMLog().Exists());
        QVERIFY(!window->GM().Window());
        // Copies the rows as text, so that the window's list can be compared with the expected
        // lines in one step.
        auto rows = [](GMWindow* w) {
            QStringList list;
            auto* box = w->findChild<QListWidget*>("lstGMinfo");
            for (int i = 0; i < box->count(); ++i) list << box->item(i)->text();
            return list;
        };

        // A grenade on the actor's turn goes into the log without building or showing the
        // window.
        ImportTwo();
        // Makes Vesna Kroll the actor, whose name the grenade's line must carry.
        Press(Qt::Key_F8);
        Action("mnuPGrenade")->trigger();
        QVERIFY(!window->GM().Window());
        // Reads the log itself, since there is no window to read it from yet.
        QCOMPARE(form->GMLog().Use().lstGMinfo,
                 std::vector<std::string>{"Vesna Kroll expended a grenade."});

        Press(Qt::Key_G, Qt::ControlModifier);
        // The pointer turns null if the window is destroyed, so the check after close() can tell a
        // hidden window from a deleted one.
        QPointer<GMWindow> gm = window->GM().Window();
        QVERIFY(gm);
        QCOMPARE(gm->objectName(), QString("frmGM"));
        QCOMPARE(gm->windowTitle(), QString("GM Information"));
        QCOMPARE(gm->parentWidget(), window.get());
        QCOMPARE(rows(gm), QStringList{"Vesna Kroll expended a grenade."});
        QVERIFY(gm->isVisible());
        QVERIFY(!gm->isModal());
        QVERIFY(window->isVisible());
        // Two answers for the two clicks below. The empty one stands for Cancel.
        prompter->inputs = {"Bridge ambush", ""};
        auto* addNote = gm->findChild<QPushButton*>("cmdAddNote");
        QCOMPARE(addNote->text(), QString("Add Note"));
        QTest::mouseClick(addNote, Qt::LeftButton);
        QTest::mouseClick(addNote, Qt::LeftButton);  // Cancel adds an empty line
        QCOMPARE(prompter->prompts,
                 (std::vector<std::string>{" Enter your note", " Enter your note"}));
        QCOMPARE(rows(gm), (QStringList{"Vesna Kroll expended a grenade.", "Bridge ambush", ""}));

        // The close box hides the window; its log stays, and GM Screens shows it again.
        gm->close();
        // Lets whatever the close has queued run before the window is looked at.
        QCoreApplication::processEvents();
        QVERIFY(!gm.isNull());
        QVERIFY(!gm->isVisible());
        QVERIFY(form->GMLog().Exists());
        Action("mnuViewGM")->trigger();
        // The same window comes back, not a second one built for the log.
        QCOMPARE(window->GM().Window(), gm.data());
        QVERIFY(gm->isVisible());
        QCOMPARE(rows(gm), (QStringList{"Vesna Kroll expended a grenade.", "Bridge ambush", ""}));

        // Closed again, the next log line joins the same log, the window still hidden.
        gm->close();
        // The second Next passes the action on to Brekka Stone, so the rocket is logged under her
        // name.
        Action("mnuTNext")->trigger();
        Action("mnuPRocket")->trigger();
        QCOMPARE(window->GM().Window(), gm.data());
        QVERIFY(!gm->isVisible());
        QCOMPARE(rows(gm), (QStringList{"Vesna Kroll expended a grenade.", "Bridge ambush", "",
                                        "Brekka Stone expended a rocket."}));
        QVERIFY(prompter->messages.empty());
    }

    // Uses a desk and a window of its own beside those of init, because the prompter is fixed when
    // they are built. The three objects are destroyed in reverse order, the window first, so the
    // references that the desk and the window hold stay valid until the end.
    void theRealLoaderImportsAndNextPaintsTheActorGreen() {
        RecordingLoaderPrompter loaderPrompter("Tarnwick");
        MainForm desk(loaderPrompter, *random, *store);
        desk.Options().SR3Dir = JoinPath(TARNWICK_EXAMPLES, "sr3");
        desk.Options().DatDir = JoinPath(TARNWICK_EXAMPLES, "data");
        MainWindow main(desk, loaderPrompter);
        // The parent can be set only now: the window needs the prompter to be built, and the
        // prompter needs the window as the parent of its dialogs.
        loaderPrompter.SetParent(&main);
        main.LoadWindow();
        main.show();
        // What the load of the data files had to say is dropped, so that later only the import's
        // messages count.
        loaderPrompter.messages.clear();

        QString title;
        // Fires inside the loader's own event loop, which the trigger below starts and which does
        // not return before the loader closes.
        QTimer::singleShot(0, [&] {
            auto* loader = qobject_cast<LoaderDialog*>(QApplication::activeModalWidget());
            // Without a loader the title stays empty, and the comparison after the trigger fails.
            if (!loader) return;
            title = loader->windowTitle();
            auto* files = loader->findChild<QFileDialog*>("filesXML");
            // Qt's file dialog takes several names in its name box when each is put in quotes,
            // which picks both files without clicking in the list.
            files->findChild<QLineEdit*>("fileNameEdit")
                ->setText("\"vesna_kroll.sr3\" \"brekka_stone.sr3\"");
            QTest::mouseClick(loader->findChild<QPushButton*>("cmdLoad"), Qt::LeftButton);
        });
        main.findChild<QAction*>("mnuFileOpen")->trigger();
        QCOMPARE(title, QString("Load SR3 Files"));
        QVERIFY(loaderPrompter.messages.empty());
        auto* grid = main.findChild<QTableWidget*>("GridX");
        auto* phase = main.findChild<QLabel*>("lblPhase");
        QCOMPARE(grid->item(0, 0)->text(), QString("Vesna Kroll"));
        QCOMPARE(grid->item(1, 0)->text(), QString("Brekka Stone"));
        QCOMPARE(phase->text(), QString("Beginning of turn: Phase 0"));

        // Each actor's row is green while it holds the action, the other row white.
        const struct {
            const char* phase;
            int green;
        } steps[] = {{"NEW-Phase: 1", 0}, {"NEW-Phase: 1", 1}, {"NEW-Phase: 2", 0}};
        // With two combatants the other row is 1 minus the green one. The rows can be numbered in
        // advance because these three steps do not re-sort the roster.
        for (const auto& step : steps) {
            main.findChild<QAction*>("mnuTNext")->trigger();
            QCOMPARE(phase->text(), QString(step.phase));
            QCOMPARE(Back(grid, step.green), QColor(0, 255, 0));
            QCOMPARE(Back(grid, 1 - step.green), QColor(255, 255, 255));
        }
    }

    void gridClickDelAndCtrlInsert() {
        ImportTwo();
        QTableWidget* grid = Grid();
        QRect cell = grid->visualItemRect(grid->item(0, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        ClickTab("TabPlayer", 2);
        QCOMPARE(window->findChild<QLabel*>("lblNameY")->text(), QString("Vesna Kroll"));
        // The click was on the name, column 0, yet the cursor stands in the roll column, where
        // typing goes.
        QCOMPARE(grid->currentColumn(), 1);

        // The number of copies beside the original: 2 makes "::1" and "::2", so with Brekka Stone
        // there are four combatants. The copies take the next free rows with the original's roll
        // of 25, below Brekka's 18: multiplying does not sort.
        prompter->inputs.push_back("2");
        Press(Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(prompter->prompts.size(), size_t(1));
        QCOMPARE(prompter->prompts[0], std::string(" Enter number of additional copies needed"));
        QCOMPARE(grid->item(2, 0)->text(), QString("Vesna Kroll::1"));
        QCOMPARE(grid->item(3, 0)->text(), QString("Vesna Kroll::2"));
        QCOMPARE(grid->item(3, 1)->text(), QString("25"));

        Press(Qt::Key_Delete);
        // Four less the deleted one. The cast is needed because QCOMPARE wants the same type on
        // both sides.
        QCOMPARE(CountPlayers(form->Current().roster), int16_t(3));
        ClickTab("TabPlayer", 0);
        QCOMPARE(window->findChild<QLabel*>("lblName")->text(), QString(""));
        // Nobody is selected now: a second Del says so.
        Press(Qt::Key_Delete);
        QCOMPARE(prompter->LastMessage(), std::string("Must click on PC first"));
        QCOMPARE(CountPlayers(form->Current().roster), int16_t(3));
    }

    void typingInTheGridEditsOnlyTheCell() {
        ImportTwo();
        QTableWidget* grid = Grid();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(1, 0)).center());
        // The first digit replaces the old roll of 18, and the second is added to it.
        QTest::keyClicks(grid, "12");
        QCOMPARE(grid->item(1, 1)->text(), QString("12"));
        // The cell shows 12 while the fight keeps 18: typing in the grid does not write the roll
        // into the model.
        QCOMPARE(form->Current().roster.Players[2].RRSLT, int16_t(18));
    }

    // The bar and the tick of its menu item are checked together both ways, so neither can change
    // without the other.
    void statusBarToggleHidesAndShows() {
        QStatusBar* bar = window->findChild<QStatusBar*>("sbStatusBar");
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(bar->findChild<QLabel*>("pnlStatus")->text(), QString("No combatants yet"));
        QVERIFY(!bar->findChild<QLabel*>("pnlTime")->text().isEmpty());
        Action("mnuViewStatusBar")->trigger();
        QVERIFY(!bar->isVisible());
        QVERIFY(!Action("mnuViewStatusBar")->isChecked());
        Action("mnuViewStatusBar")->trigger();
        QVERIFY(bar->isVisible());
        QVERIFY(Action("mnuViewStatusBar")->isChecked());
    }

    void initiativePageApplyResorts() {
        ImportTwo();
        // Brekka is shown after the import; the page is opened as a person does.
        ClickTab("TabPlayer", 1);
        auto* rrslt = window->findChild<QLineEdit*>("txtRRSLT");
        // Selects the old roll of 18, so that typing "30" replaces it.
        rrslt->selectAll();
        QTest::keyClicks(rrslt, "30");
        QTest::mouseClick(window->findChild<QPushButton*>("cmdApply"), Qt::LeftButton);
        // 30 beats Vesna Kroll's 25, so Brekka Stone moves up to row 0 as soon as Apply is
        // clicked.
        QCOMPARE(Grid()->item(0, 0)->text(), QString("Brekka Stone"));
        QCOMPARE(Grid()->item(0, 1)->text(), QString("30"));
        auto* astral = window->findChild<QRadioButton*>("optInitMode_1");
        // On the option's circle: the rest of its row is not the button.
        QTest::mouseClick(astral, Qt::LeftButton, {}, QPoint(8, astral->height() / 2));
        // Still Players[2], although she is now in row 0: sorting moves the rows and not the
        // combatants in the fight.
        QCOMPARE(form->Current().roster.Players[2].CurInitMode, 1);
    }

    // A damage button repaints what it changed: the gauge, the box count and the condition of
    // its track, not the rest of the page, the other track or the tab sets.
    void aDamageButtonRepaintsItsTrackAlone() {
        ImportTwo();
        ClickRow(RowOf("Brekka Stone"));
        ClickTab("TabInfo", 0);
        // Finishes the paints that the click and the tab have caused, so they are not put down to
        // the first button.
        UntilPainted();
        // One sample or more from each part that must stay still: the other track's gauge and
        // labels, the attributes, the names, the tab bars and the status bar.
        // "qt_tabwidget_tabbar" is the name Qt itself gives the bar of a tab control.
        const QStringList untouched = {"lblAttr_0",           "lblAttr_19", "lblName2",
                                       "arPBDamage_1",        "lblSDam",    "lblStun",
                                       "qt_tabwidget_tabbar", "lblName",    "pnlDate"};
        // Light, then Moderate (a new condition), then heal completely.
        for (const char* button : {"cmdLDam_0", "cmdMDam_0", "cmdDamZero_0"}) {
            // A new recorder for each button, made before the click and read after the paints have
            // run.
            PaintRecorder recorder;
            QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
            UntilPainted();
            // The condition label must be painted all three times, since the track goes from 0
            // boxes to 1, then to 4, and back to 0, and each of these has a condition of its own.
            for (const char* changed : {"arPBDamage_0", "lblPDam", "lblPhysical"})
                QVERIFY2(recorder.painted.contains(changed),
                         qPrintable(QString(button) + " did not paint " + changed));
            for (const QString& name : untouched)
                QVERIFY2(!recorder.painted.contains(name),
                         qPrintable(QString(button) + " painted " + name));
        }
        QCOMPARE(form->Current().roster.Players[2].CurDamPhysical, 0);
    }

    void seriousOnThePhysicalTrackShowsInGaugeLabelsAndGrid() {
        ImportTwo();
        ClickRow(RowOf("Brekka Stone"));
        ClickTab("TabInfo", 0);
        auto* gauge = window->findChild<QProgressBar*>("arPBDamage_0");
        QCOMPARE(gauge->minimum(), 0);
        QCOMPARE(gauge->maximum(), 10);
        QCOMPARE(gauge->value(), 0);
        QTest::mouseClick(window->findChild<QPushButton*>("cmdSDam_0"), Qt::LeftButton);
        // Serious fills 6 boxes of the track's 10.
        QCOMPARE(gauge->value(), 6);
        QCOMPARE(Text("lblPhysical"), QString("Ser. Phys. Damage"));
        QCOMPARE(Text("lblDamMod"), QString("DamMod:+3"));
        QCOMPARE(form->Current().roster.Players[2].CurDamPhysical, 6);
        Grab("main_health");
        // The stun letter comes first and the physical one second, with 0 for a track without
        // damage: "0S" is no stun and serious physical.
        QCOMPARE(Grid()->item(RowOf("Brekka Stone"), 2)->text(), QString("0S"));
        // Deadly on top: dying, roll 0, the bottom row of the roster.
        QTest::mouseClick(window->findChild<QPushButton*>("cmdDDam_0"), Qt::LeftButton);
        // Deadly adds 10 boxes to the 6, which makes 16. The gauge stops at its maximum of 10, and
        // the label beside it shows the 6 left over.
        QCOMPARE(gauge->value(), 10);
        QCOMPARE(Text("lblPhysical"), QString("Dying"));
        QCOMPARE(Text("lblOverDamage"), QString("6"));
        // Read again, because the roll of 0 has sorted her to the bottom.
        const int last = RowOf("Brekka Stone");
        QVERIFY(last > RowOf("Vesna Kroll"));
        QCOMPARE(Grid()->item(last, 1)->text(), QString("0"));
        QCOMPARE(Grid()->item(last, 2)->text(), QString("0D"));
        // Showing the other combatant and back keeps the 16 boxes.
        ClickRow(RowOf("Vesna Kroll"));
        // The gauge belongs to whoever is shown, so it empties for Vesna Kroll and fills again for
        // Brekka Stone.
        QCOMPARE(gauge->value(), 0);
        ClickRow(RowOf("Brekka Stone"));
        QCOMPARE(gauge->value(), 10);
        QCOMPARE(form->Current().roster.Players[2].CurDamPhysical, 16);
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
    }

    void uncheckingAnArmorRowChangesBALAndIsStored() {
        ImportTwo();
        ClickRow(RowOf("Brekka Stone"));
        ClickTab("TabInfo", 7);
        // Looked up after the tab was opened, since the list does not exist before its page has
        // been shown.
        auto* list = window->findChild<QListWidget*>("lstArmor");
        QVERIFY(list->count() >= 2);
        QCOMPARE(list->item(0)->checkState(), Qt::Checked);
        Grab("main_armor");
        // The two loops open the other pages for the pictures. Without a picture folder they still
        // show that the pages can be opened and drawn.
        for (int page = 1; page < 7; ++page) {
            ClickTab("TabInfo", page);
            Grab(qPrintable(QString("main_info_%1").arg(page)));
        }
        for (int page = 0; page < 4; ++page) {
            ClickTab("TabPlayer", page);
            Grab(qPrintable(QString("main_player_%1").arg(page)));
        }
        // The loops have ended on other pages, so the first page and the armor page are put on top
        // again before anything is read.
        ClickTab("TabPlayer", 0);
        ClickTab("TabInfo", 7);
        // Kept to prove that the mark changes the value, since the label matching the model would
        // not show that by itself.
        const QString before = Text("lblBAL");
        QCOMPARE(before, "BAL=" + QString::number(form->Current().roster.Players[2].ArmorBAL));
        QVERIFY(Text("lblLWght").contains('.'));
        // A click on the row's check box, from the keyboard.
        list->setFocus();
        list->setCurrentRow(0);
        // Space toggles the check box of the current row, so the row is made current first.
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->item(0)->checkState(), Qt::Unchecked);
        QVERIFY(Text("lblBAL") != before);
        QCOMPARE(Text("lblBAL"),
                 "BAL=" + QString::number(form->Current().roster.Players[2].ArmorBAL));
        // Weights keep their point under any locale.
        QVERIFY2(!Text("lblLWght").contains(','), qPrintable(Text("lblLWght")));
        QVERIFY2(!Text("lblWeight2").contains(','), qPrintable(Text("lblWeight2")));
        // Another combatant and back: the mark was stored through the armor list.
        ClickRow(RowOf("Vesna Kroll"));
        ClickRow(RowOf("Brekka Stone"));
        // Changing the combatant leaves the open page where it was.
        QCOMPARE(window->findChild<QTabWidget*>("TabInfo")->currentIndex(), 7);
        QCOMPARE(list->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(Text("lblBAL"),
                 "BAL=" + QString::number(form->Current().roster.Players[2].ArmorBAL));
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
    }

    void pagesOffScreenAreBuiltAtTheirFirstShowTheRollerAtItsFirstUse() {
        // The first paint needs the pages on top only.
        QVERIFY(window->findChild<QLabel*>("lblName"));
        QVERIFY(window->findChild<QLabel*>("lblPDam"));
        QVERIFY(!window->findChild<QLabel*>("lblNameX"));
        QVERIFY(!window->findChild<QListWidget*>("lstArmor"));
        // Asked with findChild and not with Roller(), which hands back a roller even before one
        // has been shown, as the F11 test sees.
        QVERIFY(!window->findChild<RollerWindow*>());
        // A tab is named before its page is built.
        QCOMPARE(window->findChild<QTabWidget*>("TabInfo")->tabBar()->accessibleTabName(1),
                 QString("Gear and weapons"));
        ImportTwo();
        ClickTab("TabPlayer", 1);
        // Built from its form, with its spoken names.
        QCOMPARE(Text("lblNameX"), QString("Brekka Stone"));
        auto* rrslt = window->findChild<QLineEdit*>("txtRRSLT");
        QVERIFY(rrslt && rrslt->isVisible());
        QCOMPARE(rrslt->text(), QString("18"));
        // A page built late must get its accessible names too. Their absence would not be seen on
        // the screen.
        QVERIFY(!rrslt->accessibleName().isEmpty());
        ClickTab("TabInfo", 7);
        QVERIFY(window->findChild<QListWidget*>("lstArmor")->isVisible());
        Press(Qt::Key_F11);
        auto* roller = window->findChild<RollerWindow*>();
        QVERIFY(roller && roller->isVisible());
        // The accessor gives the roller that F11 opened, so the window has just one.
        QCOMPARE(window->Roller(), roller);
    }

    // The page is opened once at first, so it is built and holds a name. Only then can the test
    // tell a page that is redrawn late from one that is built late.
    void aPageUnderAnotherIsDrawnWhenShown() {
        ImportTwo();
        ClickTab("TabPlayer", 1);
        QCOMPARE(Text("lblNameX"), QString("Brekka Stone"));
        ClickTab("TabPlayer", 0);
        ClickRow(RowOf("Vesna Kroll"));
        QCOMPARE(Shown(), QString("Vesna Kroll"));
        // The page under Base Stats waits...
        QCOMPARE(Text("lblNameX"), QString("Brekka Stone"));
        // ...until its tab shows it.
        ClickTab("TabPlayer", 1);
        QCOMPARE(Text("lblNameX"), QString("Vesna Kroll"));
        // The whole page is brought up to date, not the name alone: 25 is Vesna Kroll's roll.
        QCOMPARE(window->findChild<QLineEdit*>("txtRRSLT")->text(), QString("25"));
    }

    void everyInfoCaptionFitsTheTabBar() {
        auto* tabs = window->findChild<QTabWidget*>("TabInfo");
        QTabBar* bar = tabs->tabBar();
        QCOMPARE(bar->count(), 8);
        for (int i = 0; i < bar->count(); ++i) {
            // A caption can fail to fit in two ways: its tab can run past the edge of the control,
            // or the tab can be narrower than its text. The checks take them in this order.
            QVERIFY2(bar->tabRect(i).right() < tabs->width(), qPrintable(bar->tabText(i)));
            QVERIFY2(
                bar->tabRect(i).width() >= bar->fontMetrics().horizontalAdvance(bar->tabText(i)),
                qPrintable(bar->tabText(i)));
        }
    }

    void f11ShowsTheRollerOnItsDamageTabAndExitClosesIt() {
        ImportTwo();
        // Asking for the roller builds it without showing it.
        RollerWindow* roller = window->Roller();
        QVERIFY(roller && !roller->isVisible());
        Press(Qt::Key_F11);
        QVERIFY(roller->isVisible());
        // F11 opens the tab with index 2. The burst test below gets index 0, because a shot opens
        // the roller as well.
        QCOMPARE(roller->ActiveTab(), 2);
        // Exit has to close the roller together with the main window.
        Action("mnuFileExit")->trigger();
        QVERIFY(!roller->isVisible());
        QVERIFY(!window->isVisible());
    }

    void aSmartlinkedPistolSetAsPrimaryFiresABurstIntoTheRoller() {
        prompter->messages.clear();
        prompter->fileLists.push_back({Demo("vesna_kroll.sr3")});
        Action("mnuFileOpen")->trigger();
        // The first Next gives her the action, as she is alone on the desk.
        Action("mnuTNext")->trigger();  // her action
        QCOMPARE(Shown(), QString("Vesna Kroll"));
        ClickTab("TabInfo", 1);
        auto* weapons = window->findChild<QListWidget*>("lstWeapon");
        int pistol = -1;
        // Looks for the kind of weapon in the row's text, so the test does not depend on the order
        // of the list. The loop stops at the first match, and -1 is left when there is none.
        for (int i = 0; i < weapons->count() && pistol < 0; ++i)
            if (weapons->item(i)->text().contains("(HPist)")) pistol = i;
        QVERIFY(pistol >= 0);
        weapons->setCurrentRow(pistol);
        // Her pistol skill has a specialization: the dialog asks, the second button answers.
        QString asked;
        // Set before the click on cmdSetPrim, which does not return until the dialog is answered.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            auto* spec = modal->findChild<QPushButton*>("cmdSkillSelect_1");
            // Gathers name, title and button text in one string and compares it after the dialog
            // has closed. If no dialog comes up, the string stays empty and the comparison fails.
            asked = modal->objectName() + "|" + modal->windowTitle() + "|" +
                    (spec ? spec->text() : QString());
            if (spec) QTest::mouseClick(spec, Qt::LeftButton);
        });
        QTest::mouseClick(window->findChild<QPushButton*>("cmdSetPrim"), Qt::LeftButton);
        QCOMPARE(asked, QString("frmSelSkillLevel|Skill Level Select|Spec : 7"));
        QVERIFY(Text("lblPrimary").startsWith("Vesper Heavy (HPist)"));
        ClickTab("TabPlayer", 2);
        QCOMPARE(Text("lblWPrim"), QString("-2"));  // the smartlink found

        ClickTab("TabPlayer", 0);
        RollerWindow* roller = window->Roller();
        QVERIFY(roller && !roller->isVisible());
        QTest::mouseClick(window->findChild<QPushButton*>("cmdShots3_0"), Qt::LeftButton);
        // The burst is 3 rounds, and each later number follows from it: 3 on the initiative page's
        // neighbour, and a modifier of -2 + 3 = +1, which the first page repeats as "Mod:+1".
        QCOMPARE(window->findChild<QLineEdit*>("txtShots_0")->text(), QString("3"));
        ClickTab("TabPlayer", 2);
        QCOMPARE(window->findChild<QLineEdit*>("txtTBTT_0")->text(), QString("3"));
        QCOMPARE(Text("lblWPrim"), QString("+1"));
        ClickTab("TabPlayer", 0);
        QCOMPARE(Text("lblTNMod"), QString("Mod:+1"));
        // No one asked for the roller: the shot itself has opened it and filled in the damage
        // code, the rounds and the skill.
        QVERIFY(roller->isVisible());
        QCOMPARE(roller->ActiveTab(), 0);
        QCOMPARE(roller->DamageCode(), std::string("9M"));
        QCOMPARE(roller->BulletCount(), int16_t(3));
        QVERIFY(roller->findChild<QLabel*>("lblSkill")->text().startsWith("Pistols"));
        Grab("main_burst");
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
    }

    void helpOpensTheUserGuide() {
        QTemporaryDir data;
        // The data folder is one value for the whole process, so the test keeps the old one and
        // puts it back at the end for the tests that follow.
        const std::string saved = ProgramDataDir();
        ProgramDataDir() = PathFromQt(data.path());
        // The guide's path lies under the data folder, so the folder has to be changed first. The
        // test then puts a small file there for the menu item to find.
        QVERIFY(MakeFolders(JoinPath(ProgramDataDir(), "guide")));
        QVERIFY(WriteAllAtomic(UserGuidePath(), "<html></html>"));
        Action("mnuHelpContents")->trigger();
        QCOMPARE(prompter->documents, std::vector<std::string>{UserGuidePath()});
        QVERIFY(prompter->messages.empty());
        ProgramDataDir() = saved;
    }

    void optionsOkUsesTheNewDataFolderAtOnce() {
        testing::TempDir temp;
        const std::string data = temp.File("other data");
        // Without further options the copy creates the new folder and takes the files directly in
        // the old one, not the contents of its subfolders.
        std::filesystem::copy(FsPath(JoinPath(TARNWICK_EXAMPLES, "data")), FsPath(data));
        // One entry fewer in the new folder's info table.
        std::string info = ReadAll(JoinPath(data, "info.dat")).value_or("");
        // Cuts off the last line. The search starts two characters from the end, before the
        // closing line feed, and finds the end of the line before: in "a\nb\nc\n" it starts at
        // index 4, finds the line feed at 3 and keeps 4 characters, "a\nb\n". The text must end in
        // a line feed.
        info = info.substr(0, info.rfind('\n', info.size() - 2) + 1);
        QVERIFY(WriteAllAtomic(JoinPath(data, "info.dat"), info));
        // Taken before the dialog, while the old folder is still in use.
        const int entries = Insides(*form).info.EntryCount();
        testing::TempDir settingsFolder;
        // Puts another folder in the place of the program's while the test runs. It is declared
        // after the temporary folder and so is undone before that folder is removed.
        testing::ScopedProgramFolder writable(settingsFolder.Path(), "");
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            auto* box = modal->findChild<QLineEdit*>("Dir2List");
            box->setText(PathToQt(data));
            // QLineEdit sends textEdited for typing but not for setText, so the signal is sent by
            // hand for the dialog to take the new text as a person's.
            emit box->textEdited(box->text());
            QTest::mouseClick(modal->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        });
        Action("mnuViewOptions")->trigger();
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
        QCOMPARE(form->Options().DatDir, data);
        // The path alone could change without a reload. The count, one less than before, proves
        // that the new file was read.
        QCOMPARE(Insides(*form).info.Path(), JoinPath(data, "info.dat"));
        QCOMPARE(Insides(*form).info.EntryCount(), int16_t(entries - 1));
    }

    void modalWindowsOpenAndClose() {
        // Each modal window is answered from a queued check once it is up.
        struct Case {
            const char* trigger;
            const char* window;
            const char* caption;
        };
        // The first two open from the menu and the third by a button. The test tells them apart by
        // whether an action of that name exists.
        const Case cases[] = {{"mnuViewOptions", "frmOptions", "Options"},
                              {"mnuHelpAbout", "frmAbout", "About Tarnwick"},
                              {"cmdModDisplay", "frmDisplay", "Information"}};
        ClickTab("TabPlayer", 2);  // the page of cmdModDisplay
        for (const Case& c : cases) {
            QString seen;
            // Stays -1 for a window without the list, which no count of rows could be.
            int lines = -1;
            QTimer::singleShot(0, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (!modal) return;
                seen = modal->objectName() + "|" + modal->windowTitle();
                if (auto* list = modal->findChild<QListWidget*>("lstDisplay"))
                    lines = list->count();
                // Closes the window without accepting it, so the options stay as they are. The
                // cast asks that each window in the table be a QDialog.
                static_cast<QDialog*>(modal)->reject();
            });
            if (QAction* a = Action(c.trigger))
                a->trigger();
            else
                QTest::mouseClick(window->findChild<QPushButton*>(c.trigger), Qt::LeftButton);
            QCOMPARE(seen, QString(c.window) + "|" + c.caption);
            if (QString(c.window) == "frmDisplay") {
                // The expected number comes from the text file itself, so the file may grow or
                // shrink without a change here.
                auto text = ReadLines(JoinPath(TARNWICK_EXAMPLES, "tarnwick.txt"));
                QVERIFY(text && !text->empty());
                QCOMPARE(lines, int(text->size()));
            }
        }
    }

    void closeStoresThePosition() {
        window->move(150, 120);
        // The position is stored by the close itself, so the store is read directly after it.
        window->close();
        QVERIFY(store->Has("Tarnwick", "Settings", "MainLeft"));
        QVERIFY(store->Has("Tarnwick", "Settings", "MainHeight"));
        // A stored value is text, and Has would accept an empty one, so the width must also read
        // as a positive number.
        QVERIFY(LeadingNumber(store->Get("Tarnwick", "Settings", "MainWidth")) > 0);
    }

    void droppedCharacterFilesImportAsFileOpenDoes() {
        prompter->messages.clear();
        QVERIFY(Drop({QString::fromStdString(Demo("vesna_kroll.sr3")),
                      QString::fromStdString(Demo("brekka_stone.sr3"))}));
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
        QVERIFY(prompter->dialogs.empty());  // no loader: the drop is the pick
        QCOMPARE(Grid()->item(0, 0)->text(), QString("Vesna Kroll"));
        QCOMPARE(Grid()->item(1, 0)->text(), QString("Brekka Stone"));
        QCOMPARE(Shown(), QString("Brekka Stone"));
        QCOMPARE(Phase()->text(), QString("Beginning of turn: Phase 0"));
        // The drop makes the files' folder the character folder, as a pick in the loader does.
        QCOMPARE(form->Options().SR3Dir, JoinPath(TARNWICK_EXAMPLES, "sr3"));
        // The names stand without their folder in the order of the drop, and each is followed by a
        // bar, the last one too.
        QCOMPARE(Insides(*form).LoaderResult, std::string("vesna_kroll.sr3|brekka_stone.sr3|"));
    }

    void aDropHoldingOtherFilesIsRefusedWhole() {
        testing::TempDir dir;
        std::string other = dir.Write("notes.txt", "x");
        // A real character file under another name, so that only the text file beside it can be
        // the reason for the refusal.
        std::string sr3 = dir.Write("copy.sr3", ReadAll(Demo("jory_fenn.sr3")).value_or(""));
        std::string before = form->Options().SR3Dir;
        // The window takes the drag and the drop, and refuses the files afterwards with a message.
        // So true is the right answer here.
        QVERIFY(Drop({QString::fromStdString(sr3), QString::fromStdString(other)}));
        QCOMPARE(prompter->messages.size(), size_t(1));
        QVERIFY2(prompter->LastMessage().find("notes.txt") != std::string::npos,
                 prompter->LastMessage().c_str());
        // The message names the file that does not belong, not the one that does.
        QVERIFY(prompter->LastMessage().find("copy.sr3") == std::string::npos);
        QCOMPARE(Grid()->item(0, 0)->text(), QString(""));
        QCOMPARE(form->Options().SR3Dir, before);
        // The label still has its text from the start: an import would have put "Beginning of
        // turn: Phase 0" there.
        QCOMPARE(Phase()->text(), QString("Phase"));
        // A drag of no local file is not taken at all.
        QMimeData mime;
        // Carries text but no URLs, unlike Drop, which gives both.
        mime.setText("plain text");
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        QVERIFY(!enter.isAccepted());
    }

    void theShownCombatantsRowIsMarkedAndFollowsUpAndDown() {
        ImportTwo();
        // After the import the panes show Brekka Stone (row 2): the mark and the cursor agree.
        QCOMPARE(Shown(), QString("Brekka Stone"));
        // Row 1 counted from 0, the second row on the screen.
        QVERIFY(Marked(1));
        QVERIFY(!Marked(0));
        QCOMPARE(Grid()->currentRow(), 1);
        Press(Qt::Key_Up);
        QCOMPARE(Shown(), QString("Vesna Kroll"));
        QVERIFY(Marked(0));
        QVERIFY(!Marked(1));
        QCOMPARE(Grid()->currentRow(), 0);
        // A second Up at row 0 must neither wrap round to the last row nor empty the panes.
        Press(Qt::Key_Up);  // the top row stays
        QCOMPARE(Shown(), QString("Vesna Kroll"));
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);  // no combatant below the last: the cursor stays on it
        QCOMPARE(Shown(), QString("Brekka Stone"));
        QCOMPARE(Grid()->currentRow(), 1);
        // A click marks the clicked row across all its cells.
        QRect cell = Grid()->visualItemRect(Grid()->item(0, 2));
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(Shown(), QString("Vesna Kroll"));
        QVERIFY(Marked(0));
        // Next shows the actor, and the mark and cursor go with it.
        Press(Qt::Key_F8);
        QCOMPARE(Shown(), QString("Vesna Kroll"));
        QCOMPARE(Grid()->currentRow(), 0);
    }

    void actingAndInactiveNamesDifferByMoreThanColour() {
        ImportTwo();
        Press(Qt::Key_F8);  // Vesna Kroll acts
        Press(Qt::Key_F8);
        // Tries again until it holds or the time is up, because the grid may be redrawn a little
        // after the key.
        QTRY_VERIFY(NameFont(0).bold() || NameFont(1).bold());
        // Bold marks the actor. The test accepts it in either row and then asks that the other row
        // does not have it.
        int acting = NameFont(0).bold() ? 0 : 1;
        QVERIFY(!NameFont(1 - acting).bold());
        QVERIFY(!NameFont(acting).strikeOut());
        // Inactive strikes the selected combatant's name through, beside the red.
        QString name = Shown();
        // Two steps have made Brekka Stone the one shown, and she is in the bottom row already.
        // Making her inactive sorts her to the bottom, so the row number stays right.
        int row = Grid()->item(0, 0)->text() == name ? 0 : 1;
        Press(Qt::Key_F12);
        QCOMPARE(Back(Grid(), row), QColor(255, 0, 0));
        QVERIFY(NameFont(row).strikeOut());
        // F12 is a toggle: the second press makes the combatant active again, and the strike must
        // go with it.
        Press(Qt::Key_F12);
        QVERIFY(!NameFont(row).strikeOut());
    }

    // What a screen reader reads of the grid: the shown row is the one selected row, its name
    // cell says the row's state, and the current cell stays where typing goes.
    void theRosterSaysWhoseRowIsShownAndItsState() {
        ImportTwo();
        Press(Qt::Key_F8);  // Vesna Kroll acts
        // Asks the interface that a screen reader would ask, so the checks see the spoken text and
        // not the cell's own.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Grid());
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->text(QAccessible::Name), QString("Roster"));
        const int row = RowOf(Shown());
        QVERIFY(row >= 0);
        QCOMPARE(table->tableInterface()->selectedRows(), QList<int>{row});
        QCOMPARE(Grid()->currentRow(), row);
        // The cursor stands in a column that takes typing, not on the name, although the whole row
        // is reported as selected.
        QVERIFY(Grid()->currentColumn() >= 1);
        auto spoken = [&](int r) {
            return table->tableInterface()->cellAt(r, 0)->text(QAccessible::Name);
        };
        const QString acting = spoken(row);
        QVERIFY2(acting.startsWith(Shown() + ", ") && acting.contains("acting"),
                 qPrintable(acting));
        // The state is spoken only where there is one: the other row says just its name.
        QCOMPARE(spoken(1 - row), Grid()->item(1 - row, 0)->text());
        QCOMPARE(spoken(2), QString());  // an empty row says nothing
        // Inactive is said in words, and the damage code beside it.
        Press(Qt::Key_F12);
        // The row is looked up again because Inactive can move it.
        const int struck = RowOf(Shown());
        QVERIFY2(spoken(struck).contains(", inactive"), qPrintable(spoken(struck)));
        QCOMPARE(Grid()->currentRow(), struck);
        Press(Qt::Key_Right);  // to the PM cell, and a damage code typed there
        QCOMPARE(Grid()->currentColumn(), 2);
        // Two letters, stun and then physical, so "MS" is heard below as moderate stun and serious
        // physical.
        QTest::keyClicks(Grid(), "MS");
        QCOMPARE(Grid()->item(struck, 2)->text(), QString("MS"));
        // Still the actor of the phase, now inactive as well.
        QCOMPARE(spoken(struck), Shown() + ", acting, inactive, moderate stun, serious physical");
        // A click selects the clicked row only through the desk showing it.
        ClickRow(1 - struck);
        QCOMPARE(table->tableInterface()->selectedRows(), QList<int>{RowOf(Shown())});
        QCOMPARE(RowOf(Shown()), 1 - struck);
        QCOMPARE(Grid()->currentColumn(), 1);
        // A click on an empty row shows nobody: no row is framed, none selected.
        ClickRow(2);
        // Goes through the three rows and asks that the reported selection and the drawn mark
        // agree in each, so the two cannot drift apart.
        for (int r = 0; r < 3; ++r)
            QCOMPARE(table->tableInterface()->selectedRows().contains(r), Marked(r));
    }

    // Turn commands reach a screen reader as a notification shown anew, wherever the focus is,
    // without the notification taking it (the events themselves are read through AT-SPI by the
    // roster speech test).
    void turnCommandsAreAnnouncedWithoutMovingTheFocus() {
        // The widget exists from the start but stays hidden until the first turn command has
        // something to say.
        auto* notice = window->findChild<QWidget*>("ntfTurn");
        QVERIFY(notice);
        QVERIFY(!notice->isVisible());  // nothing said yet
        QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(notice);
        QCOMPARE(iface->role(), QAccessible::Notification);
        ImportTwo();
        ClickTab("TabPlayer", 3);
        auto* notes = window->findChild<QWidget*>("txtNotes");
        QVERIFY(notes);
        notes->setFocus();
        QCOMPARE(QApplication::focusWidget(), notes);
        // Both steps fall in phase 1, so the phase in the text stays the same while the name
        // changes from the first actor to the second.
        for (int step = 0; step < 2; ++step) {
            // Hiding it first is what makes the check below mean something: a notice left standing
            // from the step before would pass without being shown anew.
            notice->hide();  // shown again by the command
            // The step before has left the focus on the roster, so it is put back into the notes
            // each time.
            notes->setFocus();
            Action("mnuTNext")->trigger();
            QVERIFY(notice->isVisible());
            // The phase in words, the name as the page on screen (Notes) shows it.
            QCOMPARE(Phase()->text(), QString("NEW-Phase: 1"));
            const QString shown = window->findChild<QLabel*>("lblNameZ")->text();
            QCOMPARE(iface->text(QAccessible::Name), "New phase 1. Acting: " + shown);
            // The notice takes no focus; a turn command puts it on the roster.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Grid()));
        }
        QCOMPARE(iface->text(QAccessible::Name), QString("New phase 1. Acting: Brekka Stone"));
    }

    // The Combat menu: every item sends what its button sends, so from the same fight the
    // item and the button leave the same fight behind.
    void combatMenuItemsDoWhatTheirButtonsDo() {
        ImportTwo();
        // Steps on until the combatant shown may act, at most six times. The check after the loop
        // fails if nobody could.
        for (int i = 0; i < 6 && !Insides(*form).table.CanAct(); ++i) Action("mnuTNext")->trigger();
        QVERIFY(Insides(*form).table.CanAct());
        QVERIFY(window->findChild<QMenu*>("mnuCombat"));
        const struct {
            const char* item;
            const char* button;
        } pairs[] = {
            {"mnuCPhysL", "cmdLDam_0"},       {"mnuCPhysM", "cmdMDam_0"},
            {"mnuCPhysS", "cmdSDam_0"},       {"mnuCPhysD", "cmdDDam_0"},
            {"mnuCStunL", "cmdLDam_1"},       {"mnuCStunM", "cmdMDam_1"},
            {"mnuCStunS", "cmdSDam_1"},       {"mnuCStunD", "cmdDDam_1"},
            {"mnuCCPplus", "cmdCPplus"},      {"mnuCCPnegative", "cmdCPnegative"},
            {"mnuCSPplus", "cmdSPplus"},      {"mnuCSPnegative", "cmdSPnegative"},
            {"mnuCSDplus", "cmdSDplus"},      {"mnuCSDnegative", "cmdSDnegative"},
            {"mnuCADplus", "cmdADplus"},      {"mnuCASnegative", "cmdASnegative"},
            {"mnuCKPplus", "cmdKPplus"},      {"mnuCKPnegative", "cmdKPnegative"},
            {"mnuCPrimOne", "cmdShots1_0"},   {"mnuCPrimBurst", "cmdShots3_0"},
            {"mnuCPrimFull", "cmdShotsFA_0"}, {"mnuCPrimReload", "cmdShotsZ_0"},
            {"mnuCSecOne", "cmdShots1_1"},    {"mnuCSecBurst", "cmdShots3_1"},
            {"mnuCSecFull", "cmdShotsFA_1"},  {"mnuCSecReload", "cmdShotsZ_1"},
        };
        // The heal items against a track with damage on it.
        const struct {
            const char* item;
            const char* button;
        } heals[] = {{"mnuCPhysReduce", "cmdReduce_0"},
                     {"mnuCPhysZero", "cmdDamZero_0"},
                     {"mnuCStunReduce", "cmdReduce_1"},
                     {"mnuCStunZero", "cmdDamZero_1"}};
        // Takes a copy of the fight, clicks the button and keeps the result, goes back to the
        // copy, triggers the item and compares the two. The result must also differ from the
        // start, or two controls that both do nothing would pass as equal.
        auto compare = [&](const char* item, const char* button) {
            auto* b = window->findChild<QAbstractButton*>(button);
            QVERIFY2(b, button);
            QVERIFY2(Action(item), item);
            const Fight start = form->Current();
            // Assigned and not added, so an answer that one control did not ask for is not left
            // over for the next. The item gets its own answer again below.
            prompter->inputs = {"5"};  // full auto's rounds
            b->click();
            const Fight byButton = form->Current();
            form->Replace(start);
            prompter->inputs = {"5"};
            Action(item)->trigger();
            QVERIFY2(form->Current() == byButton, item);
            QVERIFY2(!(byButton == start), item);  // each pair does something here
            // Each pair starts from the same fight, so the order of the tables does not matter and
            // one pair cannot use up what another needs.
            form->Replace(start);
        };
        // Puts 2 in each of the five pools, so that the items that take from a pool have something
        // to take.
        for (int pool = 0; pool < 5; ++pool) form->Do({Act::TypePool, pool, 0, "2"});
        for (const auto& p : pairs) compare(p.item, p.button);
        // The heal items need damage to remove: on an empty track they would leave the fight
        // unchanged, and the check for a difference would fail. The last argument is the track, 0
        // for physical and 1 for stun.
        form->Do({Act::Damage, static_cast<int>(DamageButton::M), 0});
        form->Do({Act::Damage, static_cast<int>(DamageButton::M), 1});
        for (const auto& h : heals) compare(h.item, h.button);
        prompter->messages.clear();
    }

    // Damage and healing by key on the combatant shown, heard through the notice, the focus
    // staying on the roster.
    void damageByKeyIsHeardAndKeepsTheFocus() {
        ImportTwo();
        Grid()->setFocus();
        Press(Qt::Key_F8);
        const QString shown = Shown();
        auto* notice = window->findChild<QWidget*>("ntfTurn");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(notice);
        // A reference into the desk's fight and not a copy, so the same variable shows the new
        // damage after every key and after the undo.
        const Player& p = form->Current().roster.Current();
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int physical, stun;
            const char* said;
        } steps[] = {
            {Qt::Key_2, Qt::ControlModifier, 3, 0, ": moderate physical damage"},
            {Qt::Key_1, Qt::ControlModifier, 4, 0, ": moderate physical damage"},
            {Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier, 4, 6, ": serious stun damage"},
            {Qt::Key_9, Qt::ControlModifier | Qt::ShiftModifier, 4, 5, ": moderate stun damage"},
            {Qt::Key_0, Qt::ControlModifier | Qt::ShiftModifier, 4, 0, ": stun healed"},
            {Qt::Key_0, Qt::ControlModifier, 0, 0, ": physical healed"},
        };
        for (const auto& step : steps) {
            // Hidden before each key, so that being visible afterwards proves a new announcement.
            notice->hide();
            Press(step.key, step.modifiers);
            QCOMPARE(p.CurDamPhysical, step.physical);
            QCOMPARE(p.CurDamStun, step.stun);
            QVERIFY(notice->isVisible());
            QCOMPARE(iface->text(QAccessible::Name), shown + step.said);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Grid()));
        }
        // Takes back the last step, the healing of the physical track, so its 4 boxes return. The
        // notice names the step that was undone.
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(iface->text(QAccessible::Name), "Undid Heal: " + shown);
        QCOMPARE(p.CurDamPhysical, 4);
    }

    // The damage buttons' letters: both tracks share them, so Alt and the letter moves to the
    // physical track's button, again to the stun track's, and Space presses it.
    void damageButtonsAreReachedByTheirLetters() {
        ImportTwo();
        ClickTab("TabInfo", 0);
        Grid()->setFocus();
        const Player& p = form->Current().roster.Current();
        // Qt presses a button for a shortcut that is its alone, but only moves the focus when
        // several share it. That is why the letter can walk from one track to the other.
        QTest::keyClick(Grid(), Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdMDam_0"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdMDam_1"));
        QCOMPARE(p.CurDamStun, 0);  // moving to a button presses none
        // Only now is a button pressed: the 3 boxes of moderate damage go to the stun track, and
        // the physical one stays at 0.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(p.CurDamStun, 3);
        QCOMPARE(p.CurDamPhysical, 0);
    }

    // After every turn command the keyboard is on the row of the combatant the panes show,
    // and when one combatant acts, that is the one shown.
    void turnCommandsLeaveTheFocusOnTheShownRow() {
        ImportTwo();
        auto* notice = window->findChild<QWidget*>("ntfTurn");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(notice);
        // Next and Previous are mixed with ReRoll first and Reset last, so the rule is checked
        // going forward, going back and when the order is made anew.
        const Qt::Key keys[] = {Qt::Key_F5, Qt::Key_F8, Qt::Key_F8, Qt::Key_F7, Qt::Key_F7,
                                Qt::Key_F8, Qt::Key_F8, Qt::Key_F8, Qt::Key_F7, Qt::Key_F6};
        int step = 0;
        for (Qt::Key key : keys) {
            // The click takes the focus away from the grid. Without it a command that moves no
            // focus would pass.
            ClickTab("TabPlayer", 1);  // the focus elsewhere
            Press(key);
            const QString said = iface->text(QAccessible::Name);
            const QString where = QString("step %1: %2").arg(++step).arg(said);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Grid()));
            // Comes from the fight, because the page on top here is not the one whose label
            // Shown() reads.
            const QString shownName = QString::fromStdString(form->Current().roster.Current().Name);
            QVERIFY2(Grid()->currentRow() == RowOf(shownName),
                     qPrintable(where + QString(" row %1, shown %2 (%3), model %4")
                                            .arg(Grid()->currentRow())
                                            .arg(RowOf(shownName))
                                            .arg(shownName)
                                            .arg(Insides(*form).table.Grid.CurrentRow)));
            const int acting = said.indexOf("Acting: ");
            // The name starts 8 characters after the start of "Acting: ", so "New phase 1. Acting:
            // Vesna Kroll" gives "Vesna Kroll". A text with a comma names more than one and is
            // left out, as no single name could match it.
            if (acting >= 0 && !said.contains(", "))
                QVERIFY2(said.mid(acting + 8) == shownName, qPrintable(where + " / " + shownName));
        }
    }

    void escapeClosesTheRollerTheGMLogAndTheBoards() {
        RollerWindow* roller = window->Roller();
        roller->ShowRoller();
        QVERIFY(QTest::qWaitForWindowExposed(roller));
        auto* box = roller->findChild<QLineEdit*>("txtNumDice");
        QVERIFY(box);
        // The key goes to a text box inside the roller, since Escape must close the window from
        // there as well.
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!roller->isVisible());
        Action("mnuViewGM")->trigger();
        QPointer<QWidget> gm = window->GM().Window();
        QVERIFY(gm && gm->isVisible());
        gm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(gm));
        // Sent to whatever has the focus, as a real key would be, and to the window itself when
        // nothing in it has.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : gm.data(),
                        Qt::Key_Escape);
        // Either way of closing will do: the window may be hidden or gone.
        QVERIFY(!gm || !gm->isVisible());
        for (const char* item : {"mnuViewBoard", "mnuViewNetBoard"}) {
            Action(item)->trigger();
            QWidget* board = nullptr;
            // Looks among all the windows of the program by name, so it does not matter who owns
            // the board.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() &&
                    (w->objectName() == "frmBoard" || w->objectName() == "frmNetBoard"))
                    board = w;
            QVERIFY2(board, item);
            board->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(board));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : board,
                            Qt::Key_Escape);
            QVERIFY2(!board->isVisible(), item);
        }
    }

    // Rolls typed row by row: Enter goes to the next row's roll, Left and Right between the
    // columns, the name column takes no typing; the shown row stays the selected one.
    void rollsAreTypedRowByRowWithEnter() {
        prompter->fileLists.push_back(
            {Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3"), Demo("Bog Lurker.sr3")});
        Action("mnuFileOpen")->trigger();
        ClickRow(0);
        // The name is kept now, to show at the end that typing and Enter have not changed who is
        // on display.
        const QString shown = Shown();
        const QString third = Grid()->item(2, 0)->text();
        // Neither rising nor falling, so the rows would change places if typing a roll sorted the
        // roster.
        const char* rolls[] = {"12", "9", "15"};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(Grid()->currentRow(), row);
            QCOMPARE(Grid()->currentColumn(), 1);
            // The detour along the columns is made in the last row, before its roll is typed, and
            // has to end in the roll column again for the typing below to go where it should.
            if (row == 2) {
                // Over to the name, which takes no typing, and back to the roll.
                Press(Qt::Key_Left);
                QCOMPARE(Grid()->currentColumn(), 0);
                // Typed on the name cell, where it must be ignored.
                QTest::keyClicks(Grid(), "7");
                QCOMPARE(Grid()->item(2, 0)->text(), third);
                Press(Qt::Key_Right);
                Press(Qt::Key_Right);
                QCOMPARE(Grid()->currentColumn(), 2);
                Press(Qt::Key_Left);
                QCOMPARE(Grid()->currentColumn(), 1);
                QCOMPARE(Grid()->currentRow(), 2);
            }
            QTest::keyClicks(Grid(), rolls[row]);
            Press(Qt::Key_Return);
        }
        for (int row = 0; row < 3; ++row)
            QCOMPARE(Grid()->item(row, 1)->text(), QString(rolls[row]));
        // Enter in the last row goes on to the empty row below it, unlike Down, which stops at the
        // last combatant.
        QCOMPARE(Grid()->currentRow(), 3);
        QCOMPARE(Shown(), shown);  // Enter moves the cursor, not the panes
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Grid());
        QCOMPARE(table->tableInterface()->selectedRows(), QList<int>{RowOf(shown)});
        // Up still shows the combatant of the row reached.
        Press(Qt::Key_Up);
        QCOMPARE(Shown(), third);
        QCOMPARE(Grid()->currentRow(), 2);
    }

    void tabLeavesTheGrid() {
        ImportTwo();
        Grid()->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Grid()));
        // Kept because a table view by default uses Tab to go from cell to cell. Here the focus
        // must leave the grid and the current cell must stay.
        int row = Grid()->currentRow(), col = Grid()->currentColumn();
        Press(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != Grid());
        QCOMPARE(Grid()->currentRow(), row);
        QCOMPARE(Grid()->currentColumn(), col);
        Grid()->setFocus();
        // Shift+Tab reaches a widget as a key of its own, Backtab, with Shift still held.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() != Grid());
    }

    void splashShowsTitleAndVersion() {
        SplashWindow splash;
        QCOMPARE(splash.findChild<QLabel*>("lblProductName")->text(), QString("Tarnwick"));
        // The number is written out here, so it has to be changed along with the program's
        // version.
        QCOMPARE(splash.findChild<QLabel*>("lblVersion")->text(), QString("Version 1.0.6"));
        QVERIFY(!splash.findChild<QLabel*>("imgLogo")->pixmap().isNull());
    }
};

// Makes the application object and runs the private slots as tests. The class is declared in a
// source file and not in a header, so the generated code for Q_OBJECT is included after it, where
// the class is known.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
