// frmBoard beside the real main window on the demo desk: it follows Next, the damage buttons,
// Inactive and Hide From Board at once, leaves the conditions out on request and goes full
// screen on F11.

#include "desk/board_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <optional>

#include "core/paths.h"
#include "core/profile.h"
#include "desk/main_form.h"
#include "roller/roller_window.h"
#include "support/demo_desk.h"
#include "support/program_folder.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"
#include "ui/main_window.h"

using namespace tw;

namespace {

using testing::Demo;

}  // namespace

// Works the real widgets by their object names: actions, buttons and keys go in at the main
// window, and the results are read from the board's list and labels. The board is found as a child
// of the main window although it is a window of its own.
class BoardWindowTest : public QObject {
    Q_OBJECT

    std::optional<testing::TempDir> folder;
    std::optional<testing::ScopedProgramFolder> program;
    std::unique_ptr<testing::ScriptedPrompter> prompter;
    std::unique_ptr<testing::ScriptedUniform> random;
    std::unique_ptr<testing::MemorySettings> store;
    std::unique_ptr<MainForm> form;
    std::unique_ptr<MainWindow> window;

    QAction* Action(const char* name) { return window->findChild<QAction*>(name); }
    // Gives null until the board has been opened once. List, Rows and Label go through this
    // pointer, so a test must open the board before using them.
    BoardWindow* Board() { return window->findChild<BoardWindow*>("frmBoard"); }
    QListWidget* List() { return Board()->findChild<QListWidget*>("lstBoard"); }
    QStringList Rows() {
        QStringList rows;
        for (int i = 0; i < List()->count(); ++i) rows << List()->item(i)->text();
        return rows;
    }
    QString Label(const char* name) { return Board()->findChild<QLabel*>(name)->text(); }
    QTableWidget* Grid() { return window->findChild<QTableWidget*>("GridX"); }
    QStringList GridNames() {
        QStringList names;
        // The grid can have rows with no cell or no text, so both are tested before a name is
        // taken.
        for (int r = 0; r < Grid()->rowCount(); ++r)
            if (Grid()->item(r, 0) && !Grid()->item(r, 0)->text().isEmpty())
                names << Grid()->item(r, 0)->text();
        return names;
    }
    // With TW_GRAB_DIR set, the board as painted goes to <dir>/<name>.png, to be looked at.
    void Grab(const char* name) {
        const QByteArray dir = qgetenv("TW_GRAB_DIR");
        if (!dir.isEmpty()) Board()->grab().save(QString(dir) + "/" + name + ".png");
    }
    static QString Marker() { return QString::fromUtf8("\xE2\x96\xB6"); }

private slots:
    // Qt Test runs this before each test slot and cleanup after it, so each test gets its own
    // folder, desk and window.
    void init() {
        // The folder must exist first, because the program folder is pointed at its path.
        folder.emplace();
        program.emplace(folder->Path());  // Show Conditions writes tarnwick.ini here
        prompter = std::make_unique<testing::ScriptedPrompter>();
        random = std::make_unique<testing::ScriptedUniform>();
        random->PushFaces(200, 4);
        store = std::make_unique<testing::MemorySettings>();
        form = std::make_unique<MainForm>(*prompter, *random, *store);
        form->settings.SR3Dir = JoinPath(TARNWICK_EXAMPLES, "sr3");
        form->settings.DatDir = JoinPath(TARNWICK_EXAMPLES, "data");
        window = std::make_unique<MainWindow>(*form, *prompter);
        window->LoadWindow();
        window->show();
        // Key presses are sent to this window later, so it has to be on screen before a test
        // starts.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Drops whatever loading may have said, so the check after the import speaks for the
        // import alone.
        prompter->messages.clear();
        // Queues the answer to the file dialog. It has to be there before the action is triggered,
        // since the scripted prompter replies at once.
        prompter->fileLists.push_back(
            {Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3"), Demo("Bog Lurker.sr3")});
        Action("mnuFileOpen")->trigger();
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
    }
    void cleanup() {
        // Taken down in reverse: the window refers to the form, and the temporary folder goes
        // after everything that may use it. Clearing the profile cache keeps one test's settings
        // out of the next.
        window.reset();
        form.reset();
        program.reset();
        folder.reset();
        ClearProfileCache();
    }

    void opensFromTheViewMenuWithF10() {
        QCOMPARE(Action("mnuViewBoard")->shortcut(), QKeySequence(Qt::Key_F10));
        // The board isn't made until it is first asked for.
        QVERIFY(!Board());
        QTest::keyClick(window.get(), Qt::Key_F10);
        QVERIFY(Board());
        QVERIFY(Board()->isVisible());
        QVERIFY(Board()->isWindow());
        // Large type that reads from across a room.
        QVERIFY(List()->font().pointSize() >= 20);
        QVERIFY(Board()->findChild<QLabel*>("lblBoardTurn")->font().pointSize() >= 24);
        QCOMPARE(List()->accessibleName(), QString("Players' board"));
        // Once made, the same window comes back.
        BoardWindow* first = Board();
        // Closing hides the window without destroying it, so the pointer kept in first stays valid
        // and can be compared.
        Board()->close();
        Action("mnuViewBoard")->trigger();
        QCOMPARE(Board(), first);
        QVERIFY(first->isVisible());
    }

    void followsNextDamageInactiveAndHideFromBoard() {
        Action("mnuViewBoard")->trigger();
        // Taken before the first Next and used to the end, so the test follows one combatant by
        // name wherever the row goes.
        QStringList names = GridNames();
        QCOMPARE(names.size(), 3);
        QCOMPARE(List()->count(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(Rows()[i].contains(names[i]), qPrintable(Rows()[i]));
            QVERIFY(!Rows()[i].startsWith(Marker()));
            QVERIFY(Rows()[i].contains("No Phys. Damage"));
        }
        QCOMPARE(Label("lblBoardNow"), QString::fromUtf8("Now: \xE2\x80\x94"));
        QVERIFY(Label("lblBoardTurn").endsWith("Beginning of turn"));

        // Next: the first in the order acts, marked by the sign and the word.
        QTest::keyClick(window.get(), Qt::Key_F8);
        QVERIFY2(Rows()[0].startsWith(Marker()), qPrintable(Rows()[0]));
        QVERIFY(Rows()[0].contains(names[0] + " (now)"));
        QVERIFY(List()->item(0)->font().bold());
        QVERIFY(!Rows()[1].startsWith(Marker()));
        QCOMPARE(Label("lblBoardNow"), "Now: " + names[0]);
        QVERIFY(Label("lblBoardTurn").endsWith("Pass 1"));
        QVERIFY(Label("lblBoardNext").startsWith("Next: "));

        // Damage on the one acting: the words of the condition table.
        window->findChild<QPushButton*>("cmdLDam_0")->click();
        QVERIFY2(Rows()[0].contains("Light Phys. Damage"), qPrintable(Rows()[0]));
        window->findChild<QPushButton*>("cmdDDam_0")->click();
        // The row is searched for again because damage may move it. With a regular expression,
        // indexOf wants the whole text to match, hence the ".*" on both sides; it gives -1 when no
        // row does.
        const int dying = Rows().indexOf(QRegularExpression(".*" + names[0] + ".*"));
        QVERIFY(dying >= 0);
        QVERIFY2(Rows()[dying].contains("Dying"), qPrintable(Rows()[dying]));
        // The board tells the table how badly someone is hurt in words and keeps the count of
        // boxes to itself.
        QVERIFY(!Rows().join("\n").contains("Boxes"));
        Grab("board_dying");

        // Inactive, then back.
        Action("mnuPInactive")->trigger();
        QVERIFY(Rows()[Rows().indexOf(QRegularExpression(".*" + names[0] + ".*"))].contains(
            "Inactive"));
        Action("mnuPInactive")->trigger();
        QVERIFY(!Rows().join("\n").contains("Inactive"));

        // Hide From Board: the row goes and nobody is named as acting; it comes back in place.
        QVERIFY(Action("mnuPHideBoard")->isCheckable());
        QVERIFY(!Action("mnuPHideBoard")->isChecked());
        Action("mnuPHideBoard")->trigger();
        QVERIFY(Action("mnuPHideBoard")->isChecked());
        QCOMPARE(List()->count(), 2);
        QVERIFY(!Rows().join("\n").contains(names[0]));
        // Removing the row is not enough, since the name could still show in either label.
        QVERIFY(!Label("lblBoardNow").contains(names[0]));
        QVERIFY(!Label("lblBoardNext").contains(names[0]));
        Action("mnuPHideBoard")->trigger();
        QVERIFY(!Action("mnuPHideBoard")->isChecked());
        QCOMPARE(List()->count(), 3);
        QVERIFY(Rows().join("\n").contains(names[0]));
    }

    void showConditionsIsKeptInTheSettingsFile() {
        Action("mnuViewBoard")->trigger();
        QAction* conditions = Board()->findChild<QAction*>("mnuBoardConditions");
        QVERIFY(conditions);
        QVERIFY(conditions->isCheckable());
        // Conditions are shown unless the settings say otherwise; the temporary folder has no
        // settings file yet.
        QVERIFY(conditions->isChecked());
        conditions->trigger();
        QVERIFY(!conditions->isChecked());
        QVERIFY(!form->settings.BoardConditions);
        QVERIFY(!Rows().join("\n").contains("Damage"));
        // Compared byte for byte, with the spaces around the 0 and the CRLF line ends. One changed
        // setting writes one key.
        QCOMPARE(folder->Read("tarnwick.ini"),
                 std::string("[Tarnwick]\r\nBoardConditions= 0 \r\n"));
        // Read back at the next start.
        ClearProfileCache();
        // With the cache dropped, the value has to come from the file on disk and not from memory.
        Settings next;
        LoadSettingsAfterSR3Dir(next);
        QVERIFY(!next.BoardConditions);
        conditions->trigger();
        QVERIFY(conditions->isChecked());
        QVERIFY(Rows().join("\n").contains("No Phys. Damage"));
        QVERIFY(prompter->messages.empty());
    }

    void f11InsideTheBoardTogglesFullScreen() {
        Action("mnuViewBoard")->trigger();
        Board()->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Board()));
        QVERIFY(!Board()->isFullScreen());
        QTest::keyClick(Board(), Qt::Key_F11);
        // The window system changes to full screen in its own time, so this polls until it happens
        // or the wait runs out; a plain QVERIFY could look too early.
        QTRY_VERIFY(Board()->isFullScreen());
        QTest::keyClick(Board(), Qt::Key_F11);
        QTRY_VERIFY(!Board()->isFullScreen());
        // F11 in the board never reached the main window's Show Roller.
        QVERIFY(!window->Roller()->isVisible());
    }
};

// Supplies main with a QApplication and runs the private slots. The .moc include after it is
// needed because a Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(BoardWindowTest)
#include "board_window_test.moc"
