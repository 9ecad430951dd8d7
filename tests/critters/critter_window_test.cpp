/*
 * Drives a real CritterWindow through its named controls, menus, toolbar and file drops, and
 * checks both what the widgets show and what the critter form holds. Each test builds its own
 * Desk, whose Open() creates and activates the window on temporary folders, with a scripted
 * prompter and in-memory settings. Answers go into the prompter before the action that asks for
 * them, and its recorded messages, dialogs and questions are read afterwards. Controls are found
 * by object name, so renaming one breaks tests far from it.
 */
#include "critters/critter_window.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <memory>

#include "core/files.h"
#include "core/paths.h"
#include "core/program_start.h"
#include "core/user_guide.h"
#include "qt/about_dialog.h"
#include "qt/qt_paths.h"
#include "qt/qt_text.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

using tw::CritterWindow;
using tw::testing::MemorySettings;
using tw::testing::ScriptedPrompter;
using tw::testing::TempDir;

namespace {

// A window on a character folder and a data folder of its own.
struct Desk {
    // Members are destroyed in reverse order, so the folder, the prompter and the store outlive
    // the window, which goes on using the prompter long after Open() has returned.
    TempDir dir;
    ScriptedPrompter prompter;
    MemorySettings store;
    std::unique_ptr<CritterWindow> window;

    explicit Desk(bool withWeaknesses = true) {
        dir.Write("sr3/readme.txt", "");
        // The header announces five columns, and an item is a name followed by its five values.
        // The "->" marks a power whose missing part is asked for when it is added.
        dir.Write("data/cpowers.dat",
                  "0-1|Critter Powers|5|Type|Action|Range|Duration|Notes\r\n"
                  "Venom Bite|P|Exclusive|Touch|Instant|Paralysing venom\r\n"
                  "Elemental Strike ->|P|Complex|LOS|Instant|Choose the element\r\n");
        if (withWeaknesses)
            dir.Write("data/cweak.dat",
                      "0-1|Critter Weaknesses|2|Severity|Effect\r\n"
                      "Light Sensitivity|Moderate|+2 in bright light\r\n");
    }
    // Replaces any earlier window. The wait matters because shortcuts such as Ctrl+N and the
    // keyboard focus need the active window; if activation fails, the test goes on with a warning.
    CritterWindow& Open() {
        window = std::make_unique<CritterWindow>(
            tw::Settings{tw::JoinPath(dir.Path(), "sr3"), tw::JoinPath(dir.Path(), "data")},
            prompter, store);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) qWarning("window not active");
        return *window;
    }
    // Open() must have run first. A control of the right name but another class than T counts as
    // missing too, and qFatal then ends the whole run, so callers need no check for null.
    template <typename T>
    T* Find(const char* name) {
        T* widget = window->findChild<T*>(name);
        if (!widget) qFatal("no control %s", name);
        return widget;
    }
    QString Text(const char* name) { return Find<QLineEdit>(name)->text(); }
    // Selecting first makes the new text replace the old. The keys arrive one at a time, so the
    // window's change handling also sees the partial texts: "12" passes through "1".
    void Type(const char* name, const QString& text) {
        QLineEdit* edit = Find<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

}  // namespace

// QtTest runs the private slots as tests, so a new test must be declared here as well as defined.
// There is no shared setup or cleanup; state lives in each test's Desk.
class CritterWindowTest : public QObject {
    Q_OBJECT
private slots:
    void typedAttributesDeriveThePools();
    void integerBoxesNormaliseAsTheyChange();
    void fileNewWithTheCursorInTheTypeBox();
    void fileSaveWritesAndTheToolbarSaveAsks();
    void missingWeaknessFileSaysSoOnce();
    void powersAreAddedAndDeleted();
    void creatureListsShowTheRowsTheyHold();
    void weaknessAddWithNothingSelectedDoesNothing();
    void typingInThePowerListingShowsInTheKey();
    void focusAloneSelectsNothingInAnyList();
    void viewMenuShowsAndHidesTheBars();
    void positionIsRestoredAndStored();
    void aboutBox();
    void focusSelectsTheWholeText();
    void controlsCarryTheirNames();
    void aDroppedCritterFileOpens();
    void exitAsksBeforeUnsavedChangesGo();
};

// The expected pools fit half the sum of three attributes, rounded down. For Combat, boxes 1, 4
// and 5 hold 5, 4 and 4: the sum 13 gives 6, and raising box 4 to 5 makes 14 and 7. For Astral,
// boxes 3, 4 and 5 hold 3, 5 and 4, and 12 gives 6.
void CritterWindowTest::typedAttributesDeriveThePools() {
    Desk desk;
    desk.Open();
    desk.Type("txtAttr_1", "5");
    desk.Type("txtAttr_4", "4");
    desk.Type("txtAttr_5", "4");
    QCOMPARE(desk.Text("txtCombat"), QString("6"));
    desk.Type("txtAttr_4", "5");
    QCOMPARE(desk.Text("txtCombat"), QString("7"));
    desk.Type("txtAttr_3", "3");
    QCOMPARE(desk.Text("txtAstral"), QString("6"));
    desk.Type("txtEssence", "6");
    QCOMPARE(desk.Text("txtSpell"), QString("5"));
    // Each keystroke re-derives: a second digit of INT changes the pool at once.
    QTest::keyClicks(desk.Find<QLineEdit>("txtAttr_4"), "1");  // INT 51
    // The cursor still stands behind the 5, so the key made 51, and 5 + 51 + 4 = 60 halves to 30.
    QCOMPARE(desk.Text("txtCombat"), QString("30"));
    QCOMPARE(desk.Text("txtKarma"), QString("0"));
    QCOMPARE(desk.window->Editor().Form().critter.Combat, std::string("30"));
}

void CritterWindowTest::integerBoxesNormaliseAsTheyChange() {
    Desk desk;
    desk.Open();
    desk.Type("txtInitiative", "4x");
    QCOMPARE(desk.Text("txtInitiative"), QString("0"));
    // A pasted or dropped text arrives whole.
    QLineEdit* init = desk.Find<QLineEdit>("txtInitiative");
    // insert() replaces the selection in a single change, so no half-typed "3." is ever seen.
    // Halves go to the even neighbour, 3.5 to 4 but 2.5 to 2, and 99999 is out of range and falls
    // back to 0, as text that is no number does.
    for (auto [typed, shown] : {std::pair{"3.5", "4"}, {"2.5", "2"}, {"99999", "0"}}) {
        init->selectAll();
        init->insert(typed);
        QCOMPARE(init->text(), QString(shown));
    }
    desk.Type("txtRunMult", "3");
    QCOMPARE(desk.Text("txtRunMult"), QString("3"));
    desk.Type("txtReaction_1", "a");
    QCOMPARE(desk.Text("txtReaction_1"), QString("0"));
}

// Ctrl+N arrives while the type box still has the focus, so its text was never settled by leaving
// the box. New must reset the box all the same, and the later loss of focus must not write
// "Wolfhound" back over the default.
void CritterWindowTest::fileNewWithTheCursorInTheTypeBox() {
    Desk desk;
    desk.Open();
    desk.Type("txtType", "Wolf");
    desk.Type("txtAttr_0", "7");
    QLineEdit* type = desk.Find<QLineEdit>("txtType");
    type->setFocus();
    QTest::keyClicks(type, "hound");
    QCOMPARE(type->text(), QString("Wolfhound"));
    desk.prompter.saveAnswers = {tw::SaveAnswer::Discard};
    QTest::keyClick(type, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(type->text(), QString("Type"));
    QCOMPARE(desk.Text("txtAttr_0"), QString("0"));
    // Leaving the box afterwards keeps what New put there.
    desk.Find<QLineEdit>("txtEssence")->setFocus();
    QCOMPARE(type->text(), QString("Type"));
    QCOMPARE(desk.window->Editor().Form().critter.Type, std::string("Type"));
}

// The two Save actions behave differently: the one in the File menu writes straight to the sr3
// folder under the critter's type, while the one on the toolbar asks for a file name first, even
// for a critter that has just been saved.
void CritterWindowTest::fileSaveWritesAndTheToolbarSaveAsks() {
    Desk desk;
    desk.Open();
    desk.Type("txtType", "Giant Spider");
    desk.Find<QAction>("mnuFileSave")->trigger();
    QVERIFY(desk.prompter.dialogs.empty());
    QVERIFY(tw::FileExists(desk.dir.File("sr3/Giant Spider.sr3")));

    desk.prompter.files = {desk.dir.File("copy.sr3")};
    QAction* save = desk.Find<QAction>("Save");
    QWidget* button = desk.Find<QToolBar>("tbToolBar")->widgetForAction(save);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(desk.prompter.dialogs.size(), size_t(1));
    QCOMPARE(desk.prompter.dialogs[0].title, std::string("Save As"));
    QVERIFY(tw::FileExists(desk.dir.File("copy.sr3")));

    desk.prompter.files = {desk.dir.File("other.sr3")};
    desk.Find<QAction>("mnuFileSaveAs")->trigger();
    QVERIFY(tw::FileExists(desk.dir.File("other.sr3")));
    QVERIFY(desk.prompter.messages.empty());
}

// A missing weakness catalogue costs only its own list: both powers still load. The message comes
// once, at opening, and File New must not bring it up again, which the unchanged count shows.
void CritterWindowTest::missingWeaknessFileSaysSoOnce() {
    Desk desk(false);
    desk.Open();
    QCOMPARE(desk.prompter.messages,
             std::vector<std::string>{"Missing CWEAK.DAT file not in DATA directory"});
    QCOMPARE(desk.Find<QListWidget>("lstPowers")->count(), 2);
    QCOMPARE(desk.Find<QListWidget>("lstWeakness")->count(), 0);
    desk.Find<QAction>("mnuFileNew")->trigger();
    QCOMPARE(desk.prompter.messages.size(), size_t(1));
}

void CritterWindowTest::powersAreAddedAndDeleted() {
    Desk desk;
    desk.Open();
    desk.Find<QTabWidget>("TabChar")->setCurrentIndex(1);
    QListWidget* all = desk.Find<QListWidget>("lstPowers");
    QListWidget* own = desk.Find<QListWidget>("lstSelPowers");
    QCOMPARE(all->item(0)->text(),
             QString("Venom Bite\tP\tExclusive\tTouch\tInstant\tParalysing venom"));

    // Row 1 carries the "->", so adding it asks for the missing part, and the scripted "Fire" ends
    // up in the name as "(Fire)".
    all->setCurrentRow(1);
    desk.prompter.inputs = {"Fire"};
    QTest::mouseClick(desk.Find<QPushButton>("cmdAddPowers"), Qt::LeftButton);
    QCOMPARE(own->count(), 1);
    QVERIFY(own->item(0)->text().startsWith("Elemental Strike (Fire)\tP\t"));

    // A double click on a row of the listing adds it.
    QPoint first = all->visualItemRect(all->item(0)).topLeft() + QPoint(4, 4);
    // Item views take mouse events on their viewport, and visualItemRect() uses the same
    // coordinates. The click moves the current row from 1 to 0 first, so the double click adds
    // Venom Bite, which has no "->" to fill in.
    QTest::mouseClick(all->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(all->viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(own->count(), 2);

    QTest::mouseClick(desk.Find<QPushButton>("cmdPowersRemove"), Qt::LeftButton);
    QCOMPARE(own->count(), 2);  // nothing selected there yet
    own->setCurrentRow(0);
    QTest::mouseClick(desk.Find<QPushButton>("cmdPowersRemove"), Qt::LeftButton);
    QCOMPARE(own->count(), 1);
    QVERIFY(own->item(0)->text().startsWith("Venom Bite\t"));
    QCOMPARE(desk.window->Editor().Form().critter.Powers.size(), size_t(1));
}

// The rows must reach the screen, not only the list's model: a view that never heard of
// its new rows paints an empty list.
void CritterWindowTest::creatureListsShowTheRowsTheyHold() {
    Desk desk;
    desk.Open();
    // Returns the names of the rows the view itself can place: a row counts only if its rectangle
    // is not empty and a hit test at its centre finds the same item. Pending events run first
    // because Qt may put off laying out new rows. The list's tab is brought to the front before
    // each call.
    auto shown = [](QListWidget* list) {
        QCoreApplication::processEvents();
        QStringList rows;
        for (int i = 0; i < list->count(); ++i) {
            QRect rect = list->visualItemRect(list->item(i));
            if (!rect.isEmpty() && list->itemAt(rect.center()) == list->item(i))
                rows << list->item(i)->text().section('\t', 0, 0);
        }
        return rows;
    };
    QTabWidget* tabs = desk.Find<QTabWidget>("TabChar");
    QListWidget* ownPowers = desk.Find<QListWidget>("lstSelPowers");
    QListWidget* ownWeaknesses = desk.Find<QListWidget>("lstSelWeakness");
    tabs->setCurrentIndex(1);
    desk.Find<QListWidget>("lstPowers")->setCurrentRow(0);
    QTest::mouseClick(desk.Find<QPushButton>("cmdAddPowers"), Qt::LeftButton);
    QCOMPARE(shown(ownPowers), QStringList{"Venom Bite"});
    tabs->setCurrentIndex(2);
    desk.Find<QListWidget>("lstWeakness")->setCurrentRow(0);
    QTest::mouseClick(desk.Find<QPushButton>("cmdWeakAdd"), Qt::LeftButton);
    QCOMPARE(shown(ownWeaknesses), QStringList{"Light Sensitivity"});

    // A critter read from a file shows its lists, and a deleted row leaves the screen.
    desk.Find<QAction>("mnuFileSave")->trigger();
    desk.Find<QAction>("mnuFileNew")->trigger();
    QCOMPARE(shown(ownWeaknesses), QStringList{});
    // The type box was never touched, so the critter was saved under its default type, "Type".
    desk.prompter.files = {desk.dir.File("sr3/Type.sr3")};
    desk.Find<QAction>("mnuFileOpen")->trigger();
    QCOMPARE(shown(ownWeaknesses), QStringList{"Light Sensitivity"});
    tabs->setCurrentIndex(1);
    QCOMPARE(shown(ownPowers), QStringList{"Venom Bite"});
    ownPowers->setCurrentRow(0);
    QTest::mouseClick(desk.Find<QPushButton>("cmdPowersRemove"), Qt::LeftButton);
    QCOMPARE(shown(ownPowers), QStringList{});
    QVERIFY(desk.prompter.messages.empty());
}

void CritterWindowTest::weaknessAddWithNothingSelectedDoesNothing() {
    Desk desk;
    desk.Open();
    desk.Find<QTabWidget>("TabChar")->setCurrentIndex(2);
    QTest::mouseClick(desk.Find<QPushButton>("cmdWeakAdd"), Qt::LeftButton);
    QCOMPARE(desk.Find<QListWidget>("lstSelWeakness")->count(), 0);
    QVERIFY(desk.prompter.messages.empty());
    desk.Find<QListWidget>("lstWeakness")->setCurrentRow(0);
    QTest::mouseClick(desk.Find<QPushButton>("cmdWeakAdd"), Qt::LeftButton);
    // The row takes the name and the effect, at tab positions 0 and 4; the severity "Moderate" is
    // left out.
    QCOMPARE(desk.Find<QListWidget>("lstSelWeakness")->item(0)->text(),
             QString("Light Sensitivity\t\t\t\t+2 in bright light\t"));
}

// A list takes a current row with the keyboard focus; that is no selection, so ">>" and
// Delete do nothing, after Clear and after a change of tab, in both lists.
void CritterWindowTest::focusAloneSelectsNothingInAnyList() {
    Desk desk;
    desk.Open();
    QTabWidget* tabs = desk.Find<QTabWidget>("TabChar");
    auto focus = [](QListWidget* list) {
        list->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    };
    const auto& critter = desk.window->Editor().Form().critter;

    tabs->setCurrentIndex(1);
    QListWidget* powers = desk.Find<QListWidget>("lstPowers");
    QListWidget* ownPowers = desk.Find<QListWidget>("lstSelPowers");
    // "Clear" hands the focus to the listing.
    QTest::mouseClick(desk.Find<QPushButton>("cmdClear"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), powers);
    QVERIFY(powers->selectedItems().isEmpty());
    QTest::mouseClick(desk.Find<QPushButton>("cmdAddPowers"), Qt::LeftButton);
    QCOMPARE(critter.Powers.size(), size_t(0));
    powers->setCurrentRow(0);
    QTest::mouseClick(desk.Find<QPushButton>("cmdAddPowers"), Qt::LeftButton);
    QCOMPARE(critter.Powers.size(), size_t(1));
    focus(ownPowers);
    QTest::mouseClick(desk.Find<QPushButton>("cmdPowersRemove"), Qt::LeftButton);
    QCOMPARE(critter.Powers.size(), size_t(1));

    tabs->setCurrentIndex(2);
    QListWidget* weaknesses = desk.Find<QListWidget>("lstWeakness");
    QListWidget* ownWeaknesses = desk.Find<QListWidget>("lstSelWeakness");
    focus(weaknesses);
    QTest::mouseClick(desk.Find<QPushButton>("cmdWeakAdd"), Qt::LeftButton);
    QCOMPARE(critter.Weaknesses.size(), size_t(0));
    weaknesses->setCurrentRow(0);
    QTest::mouseClick(desk.Find<QPushButton>("cmdWeakAdd"), Qt::LeftButton);
    QCOMPARE(critter.Weaknesses.size(), size_t(1));
    // Leaving the tab and coming back gives the list another chance to take a current row. After
    // that both ways of deleting, the key and the button, must leave the one weakness in place.
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(2);
    focus(ownWeaknesses);
    QTest::keyClick(ownWeaknesses, Qt::Key_Delete);
    QTest::mouseClick(desk.Find<QPushButton>("cmdWeakRemove"), Qt::LeftButton);
    QCOMPARE(critter.Weaknesses.size(), size_t(1));
    // A real selection still works.
    ownWeaknesses->setCurrentRow(0);
    QTest::mouseClick(desk.Find<QPushButton>("cmdWeakRemove"), Qt::LeftButton);
    QCOMPARE(critter.Weaknesses.size(), size_t(0));
    QVERIFY(desk.prompter.messages.empty());
}

// The key box follows what is typed in the listing: Backspace drops the last letter, while a
// period or the Clear button empties it, and Clear also hands the focus back to the listing. The
// keys must still reach the list itself, or its built-in prefix search would stop: "El" has to
// move to row 1, Elemental Strike.
void CritterWindowTest::typingInThePowerListingShowsInTheKey() {
    Desk desk;
    desk.Open();
    desk.Find<QTabWidget>("TabChar")->setCurrentIndex(1);
    QListWidget* all = desk.Find<QListWidget>("lstPowers");
    all->setFocus();
    QTest::keyClicks(all, "El");
    QCOMPARE(desk.Text("txtKey"), QString("El"));
    QCOMPARE(all->currentRow(), 1);  // the list's own search still runs
    QTest::keyClick(all, Qt::Key_Backspace);
    QCOMPARE(desk.Text("txtKey"), QString("E"));
    QTest::keyClick(all, Qt::Key_Period);
    QCOMPARE(desk.Text("txtKey"), QString(""));
    QTest::keyClicks(all, "v");
    QTest::mouseClick(desk.Find<QPushButton>("cmdClear"), Qt::LeftButton);
    QCOMPARE(desk.Text("txtKey"), QString(""));
    QCOMPARE(QApplication::focusWidget(), all);
}

void CritterWindowTest::viewMenuShowsAndHidesTheBars() {
    Desk desk;
    desk.Open();
    QAction* toolbar = desk.Find<QAction>("mnuViewToolbar");
    QAction* status = desk.Find<QAction>("mnuViewStatusBar");
    QVERIFY(toolbar->isChecked() && status->isChecked());
    toolbar->trigger();
    QVERIFY(!toolbar->isChecked());
    QVERIFY(!desk.Find<QToolBar>("tbToolBar")->isVisible());
    status->trigger();
    QVERIFY(!desk.Find<QStatusBar>("sbStatusBar")->isVisible());
    status->trigger();
    QVERIFY(status->isChecked());
    QVERIFY(desk.Find<QStatusBar>("sbStatusBar")->isVisible());
    // Whatever the window's own bar menu offers (a right click on the toolbar) must not hide a
    // bar behind the back of its View mark.
    toolbar->trigger();
    QVERIFY(toolbar->isChecked() && desk.Find<QToolBar>("tbToolBar")->isVisible());
    // createPopupMenu() leaves its menu to the caller, so the unique_ptr deletes it, and it may
    // return null when there is nothing to offer. Triggering the checkable entries plays the
    // user's choices; the comparisons below then hold only if each bar still agrees with its View
    // mark.
    std::unique_ptr<QMenu> popup(desk.window->createPopupMenu());
    if (popup)
        for (QAction* offered : popup->actions())
            if (offered->isCheckable()) offered->trigger();
    QCOMPARE(desk.Find<QToolBar>("tbToolBar")->isVisible(), toolbar->isChecked());
    QCOMPARE(desk.Find<QStatusBar>("sbStatusBar")->isVisible(), status->isChecked());
    QCOMPARE(desk.Find<QLabel>("sbStatusBar_1")->text(), QString("Status"));
    QVERIFY(!desk.Find<QLabel>("sbStatusBar_2")->text().isEmpty());
    QVERIFY(!desk.Find<QLabel>("sbStatusBar_3")->text().isEmpty());

    QTemporaryDir data;
    const std::string saved = tw::ProgramDataDir();
    // ProgramDataDir() returns a reference to shared state, so this assignment sends the guide's
    // path into the temporary folder. The old value is put back at the end because later tests in
    // the same process would otherwise see the change.
    tw::ProgramDataDir() = tw::PathFromQt(data.path());
    QVERIFY(tw::MakeFolders(tw::JoinPath(tw::ProgramDataDir(), "guide")));
    QVERIFY(tw::WriteAllAtomic(tw::UserGuidePath(), "<html></html>"));
    desk.Find<QAction>("mnuHelpContents")->trigger();
    QCOMPARE(desk.prompter.documents, std::vector<std::string>{tw::UserGuidePath()});
    tw::ProgramDataDir() = saved;
}

void CritterWindowTest::positionIsRestoredAndStored() {
    Desk desk;
    desk.store.Set("Marrowfen", "Settings", "MainWidth", "20000");
    CritterWindow& window = desk.Open();
    // Sizes and positions count 1440 units to the inch and become pixels through the screen's
    // resolution: at 96 dpi, 8475 units are 565 pixels and 6285 are 419.
    double dpi = window.screen()->logicalDotsPerInch();
    // The editor's own size, whatever was stored.
    QCOMPARE(window.width(), qRound(8475 * dpi / 1440));
    QCOMPARE(window.height(), qRound(6285 * dpi / 1440));
    // At 96 dpi this is 192 pixels across and 96 down. On exit the pixels are turned back into
    // units, so the stored texts must read 2880 and 1440 again.
    window.move(qRound(2880 * dpi / 1440), qRound(1440 * dpi / 1440));
    desk.Find<QAction>("mnuFileExit")->trigger();
    QVERIFY(!window.isVisible());
    QCOMPARE(desk.store.Get("Marrowfen", "Settings", "MainLeft"), std::string("2880"));
    QCOMPARE(desk.store.Get("Marrowfen", "Settings", "MainTop"), std::string("1440"));
    QVERIFY(!desk.store.Get("Marrowfen", "Settings", "MainWidth").empty());
}

void CritterWindowTest::aboutBox() {
    Desk desk;
    desk.Open();
    QString caption, title, version;
    bool hasSysInfo = false;
    // The About box is modal, so the trigger below does not return until it closes. The timer is
    // queued beforehand and fires inside the dialog's own event loop, where it copies the texts
    // out and presses OK; without that click the test would hang. The captured locals stay alive
    // because this function is still waiting.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        caption = modal->windowTitle();
        title = modal->findChild<QLabel*>("lblTitle")->text();
        version = modal->findChild<QLabel*>("lblVersion")->text();
        auto* sysInfo = modal->findChild<QPushButton*>("cmdSysInfo");
        hasSysInfo = sysInfo && sysInfo->text() == "&System Info...";
        QTest::mouseClick(modal->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    desk.Find<QAction>("mnuHelpAbout")->trigger();
    QCOMPARE(caption, QString("About Marrowfen"));
    QCOMPARE(title, QString("Marrowfen"));
    QCOMPARE(version, QString("Version 1.0.6"));
    QVERIFY(hasSysInfo);

    // Without a system-information tool the button says so.
    tw::AboutDialog about("Marrowfen", "About Marrowfen", desk.window.get());
    // This second dialog is never shown, yet the click still reaches its button. An empty path
    // from the locator means that no tool was found, and the message then goes to the scripted
    // prompter.
    about.SetPrompter(&desk.prompter);
    about.SetSystemInfoLocator([] { return QString(); });
    QTest::mouseClick(about.findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(desk.prompter.LastMessage(),
             std::string("System Information Is Unavailable At This Time"));
    QVERIFY(about.findChild<QLabel*>("lblDisclaimer")->text().startsWith("Warning: "));
#ifndef _WIN32
    QVERIFY(tw::SystemInfoToolPath().isEmpty());
#endif
}

void CritterWindowTest::focusSelectsTheWholeText() {
    Desk desk;
    desk.Open();
    desk.Type("txtAttr_2", "12");
    // The focus goes elsewhere first, so that the click really brings it back. A click also places
    // the cursor and so clears a selection; the text must be selected after that, which is why
    // events are run before the check.
    desk.Find<QLineEdit>("txtType")->setFocus();
    QLineEdit* strength = desk.Find<QLineEdit>("txtAttr_2");
    QTest::mouseClick(strength, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(strength->selectedText(), QString("12"));
    // The notes box keeps the cursor where the click put it.
    desk.Find<QTabWidget>("TabChar")->setCurrentIndex(3);
    QPlainTextEdit* notes = desk.Find<QPlainTextEdit>("txtNotes");
    notes->setPlainText("Eight legs");
    desk.Find<QLineEdit>("txtType")->setFocus();
    notes->setFocus();
    QCoreApplication::processEvents();
    QVERIFY(!notes->textCursor().hasSelection());
}

void CritterWindowTest::controlsCarryTheirNames() {
    Desk desk;
    desk.Open();
    const char* widgets[] = {"frmMain",       "txtType",      "TabChar",         "txtAttr_0",
                             "txtAttr_5",     "txtEssence",   "txtReaction_0",   "txtReaction_1",
                             "txtInitiative", "txtAttacks",   "txtRunMult",      "txtCombat",
                             "txtAstral",     "txtSpell",     "txtKarma",        "lstPowers",
                             "lstSelPowers",  "cmdAddPowers", "cmdPowersRemove", "txtKey",
                             "cmdClear",      "lstWeakness",  "lstSelWeakness",  "cmdWeakAdd",
                             "cmdWeakRemove", "txtNotes",     "tbToolBar",       "sbStatusBar"};
    // findChild() looks only below the window, so frmMain, the window itself, is matched through
    // its own object name.
    for (const char* name : widgets)
        QVERIFY2(desk.window->objectName() == name || desk.window->findChild<QWidget*>(name), name);
    // Menu and toolbar have separate actions for New, Open and Save, told apart by the "mnu"
    // prefix. Texts must match exactly, including the ampersands and the space that ends "&About
    // ".
    struct Item {
        const char *name, *text;
    } items[] = {{"mnuFileNew", "&New"},
                 {"mnuFileOpen", "&Open..."},
                 {"mnuFileSave", "&Save"},
                 {"mnuFileSaveAs", "Save &As..."},
                 {"mnuFileExit", "E&xit"},
                 {"mnuViewToolbar", "&Toolbar"},
                 {"mnuViewStatusBar", "Status &Bar"},
                 {"mnuHelpContents", "&Contents"},
                 {"mnuHelpAbout", "&About "},
                 {"New", "New"},
                 {"Open", "Open"},
                 {"Save", "Save"}};
    for (const Item& item : items)
        QCOMPARE(desk.Find<QAction>(item.name)->text(), QString(item.text));
    QCOMPARE(desk.Find<QAction>("mnuFileNew")->shortcut(), QKeySequence("Ctrl+N"));
    QCOMPARE(desk.Find<QAction>("mnuFileOpen")->shortcut(), QKeySequence("Ctrl+O"));
    QCOMPARE(desk.Find<QAction>("mnuFileSave")->shortcut(), QKeySequence("Ctrl+S"));
    QVERIFY(desk.Find<QAction>("mnuFileSave")->text().contains("&Save"));
    QCOMPARE(desk.window->windowTitle(), QString("Marrowfen"));
    QTabWidget* tabs = desk.Find<QTabWidget>("TabChar");
    // Other tests pick tabs by number, 1 for powers, 2 for weaknesses and 3 for notes, so a new
    // order breaks them too.
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(3), QString("Notes"));
    QCOMPARE(desk.Text("txtType"), QString("Type"));
    QCOMPARE(desk.Find<QPlainTextEdit>("txtAttacks")->toPlainText(), QString(""));
}

namespace {

// Plays a drag from a file manager: the enter event goes first, and the drop follows only if the
// enter was accepted. True means that the drop was taken, not that a critter was opened; an
// unsuitable file also gives true and shows up in the prompter's messages.
bool DropOn(QWidget* target, const QStringList& files) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& f : files) urls << QUrl::fromLocalFile(f);
    mime.setUrls(urls);
    // A file manager's drag carries the paths as text too, which a text box would take.
    mime.setText(files.join("\n"));
    QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    // When a widget does not accept a drag, Qt offers it to the parents in turn, and the drop goes
    // to whichever accepted the enter. That is how a drop aimed at a text box can arrive at the
    // window.
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

}  // namespace

void CritterWindowTest::aDroppedCritterFileOpens() {
    Desk desk;
    desk.Open();
    desk.Type("txtType", "Giant Spider");
    desk.Type("txtAttr_1", "7");
    desk.Find<QAction>("mnuFileSave")->trigger();
    desk.Find<QAction>("mnuFileNew")->trigger();
    // New must have cleared the 7, or the last check could pass without the file being read.
    QVERIFY(desk.Text("txtAttr_1") != "7");
    QString file = QString::fromStdString(desk.dir.File("sr3/Giant Spider.sr3"));
    QString other = QString::fromStdString(desk.dir.File("sr3/readme.txt"));

    // Anything but one character file is refused and the editor keeps what it shows.
    desk.Type("txtType", "Kept");
    // Each unsuitable drop adds one message: first a text file, then two files at once, although
    // either of them alone would open.
    QVERIFY(DropOn(desk.window.get(), {other}));
    QVERIFY(DropOn(desk.window.get(), {file, file}));
    QCOMPARE(desk.prompter.messages.size(), size_t(2));
    QCOMPARE(desk.Text("txtType"), QString("Kept"));

    // Dropped on a text box, the file still goes to the window.
    desk.prompter.saveAnswers = {tw::SaveAnswer::Discard};
    QVERIFY(DropOn(desk.Find<QLineEdit>("txtType"), {file}));
    QCOMPARE(desk.prompter.messages.size(), size_t(2));
    QVERIFY(desk.prompter.dialogs.empty());
    QCOMPARE(desk.Text("txtType"), QString("Giant Spider"));
    QCOMPARE(desk.Text("txtAttr_1"), QString("7"));
}

void CritterWindowTest::exitAsksBeforeUnsavedChangesGo() {
    Desk desk;
    desk.Open();
    desk.Type("txtType", "Fen Toad");
    // Cancel keeps the window and what it shows.
    desk.prompter.saveAnswers = {tw::SaveAnswer::Cancel};
    desk.Find<QAction>("mnuFileExit")->trigger();
    QVERIFY(desk.window->isVisible());
    QCOMPARE(desk.prompter.questions, std::vector<std::string>{"Save changes to Fen Toad?"});
    QCOMPARE(desk.Text("txtType"), QString("Fen Toad"));
    // Save writes the critter file, then the window closes.
    desk.prompter.saveAnswers = {tw::SaveAnswer::Save};
    // close() returns true only if the window accepted the closing, so the Save answer must let it
    // go on where Cancel stopped it. The file name comes from the critter's type.
    QVERIFY(desk.window->close());
    QVERIFY(!desk.window->isVisible());
    QVERIFY(tw::FileExists(desk.dir.File("sr3/Fen Toad.sr3")));
    QVERIFY(desk.prompter.messages.empty());
}

// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included after it,
// under the matching name, or its meta-object code is not built.
QTEST_MAIN(CritterWindowTest)
#include "critter_window_test.moc"
