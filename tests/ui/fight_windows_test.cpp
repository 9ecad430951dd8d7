// The windows of effects, joins and the combat log, on the real main window and the demo desk:
// frmEffect through Player, Add Effect; lstEffects and cmdRemoveEffect on "Initiative / Mods";
// the roster's mark.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

#include "core/dialog_folders.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/profile.h"
#include "desk/log_window.h"
#include "desk/main_form.h"
#include "qt/qt_services.h"
#include "qt/qt_text.h"
#include "support/demo_desk.h"
#include "support/program_folder.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"
#include "support/window_desk.h"
#include "ui/main_window.h"

using namespace tw;

// Drives the real main window with menu actions, clicks and keys, then compares what its controls
// show with the fight held in form. Each test slot starts from the fresh window and two imported
// combatants that init sets up, and the steps inside a slot build on one another. Answers for the
// scripted prompter are queued before the action that asks for them. Modal windows hold up the
// call that opens them, so a zero-delay timer set beforehand fills them in and closes them.
class FightWindowsTest : public testing::WindowDeskTest {
    Q_OBJECT

    QAction* Action(const char* name) { return window->findChild<QAction*>(name); }
    QTableWidget* Grid() { return window->findChild<QTableWidget*>("GridX"); }
    // Clicks the middle of the tab itself, so the page changes by the mouse path and not by a
    // direct index call. Pages count from 0.
    void ClickTab(const char* tabs, int page) {
        QTabBar* bar = window->findChild<QTabWidget*>(tabs)->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }
    // Does nothing unless TW_GRAB_DIR names a folder; then "log_window", for example, is saved
    // there as log_window.png.
    void Grab(QWidget* w, const char* name) {
        const QByteArray dir = qgetenv("TW_GRAB_DIR");
        if (!dir.isEmpty()) w->grab().save(QString(dir) + "/" + name + ".png");
    }
    // Fills frmEffect when it opens and presses OK (or Cancel); what the dialog was.
    QString AnswerEffect(const QString& name, const QString& count, int unit, bool board,
                         bool ok = true) {
        // Shared because the timer's lambda copies its captures: both sides must reach the same
        // string, and it must outlive this call if the timer fires late.
        auto seen = std::make_shared<QString>();
        // Set before the action is triggered: the modal dialog runs its own event loop inside
        // trigger(), and the shot fires there.
        QTimer::singleShot(0, [=, this] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d) return;
            *seen = d->objectName() + "|" + d->windowTitle();
            auto* n = d->findChild<QLineEdit*>("txtEffectName");
            auto* c = d->findChild<QLineEdit*>("txtEffectCount");
            // The unit picks the radio button by its number: 0 with count 2 is listed as "2
            // passes", 1 with count 3 as "3 turns".
            auto* u = d->findChild<QRadioButton*>(QString("optEffectUnit_%1").arg(unit));
            auto* b = d->findChild<QCheckBox*>("chkEffectBoard");
            // A missing field closes the dialog so that trigger() can return. The result then
            // lacks the check box caption, and a comparison with the full text fails.
            if (!n || !c || !u || !b) {
                d->close();
                return;
            }
            *seen += "|" + b->text();
            n->setText(name);
            c->setText(count);
            u->setChecked(true);
            // Set either way, so the outcome does not depend on the state the dialog opens with.
            b->setChecked(board);
            Grab(d, "effect_dialog");
            auto* button = d->findChild<QPushButton*>(ok ? "cmdEffectOK" : "cmdEffectCancel");
            if (button) QTest::mouseClick(button, Qt::LeftButton);
        });
        Action("mnuPAddEffect")->trigger();
        // Complete by now, since trigger() returns after the dialog has closed. It stays empty if
        // no modal window was up when the timer fired.
        return *seen;
    }

private slots:
    void init() {
        BuildWindow(TARNWICK_EXAMPLES, 400, 6);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Emptied so that the check after the import sees the import's messages alone.
        prompter->messages.clear();
        prompter->fileLists.push_back(
            {testing::Demo("vesna_kroll.sr3"), testing::Demo("brekka_stone.sr3")});
        Action("mnuFileOpen")->trigger();
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
    }
    // The profile cache and the remembered dialog folders are not part of the window, so dropping
    // it is not enough to give the next slot a clean start.
    void cleanup() {
        DropWindow();
        ClearProfileCache();
        ForgetDialogFolders();
    }

    void addEffectOpensTheDialogAndThePageListsWhatItAdded() {
        QCOMPARE(Action("mnuPAddEffect")->text(), QString("Add &Effect..."));
        QCOMPARE(Action("mnuPAddEffect")->shortcut(), QKeySequence("Ctrl+E"));
        // The tab comes first because a page is built when it is first shown; its controls could
        // not be found before that.
        ClickTab("TabPlayer", 1);
        auto* list = window->findChild<QListWidget*>("lstEffects");
        auto* remove = window->findChild<QPushButton*>("cmdRemoveEffect");
        QVERIFY(list && remove);
        QCOMPARE(list->count(), 0);
        QVERIFY(!remove->isEnabled());

        QCOMPARE(AnswerEffect("Stunned", "2", 0, true),
                 QString("frmEffect|Add Effect|Show on the players' board"));
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QString("Stunned, 2 passes"));
        // The roster marks the combatant, in the name cell and in its spoken name.
        const QString name = QString::fromStdString(form->Current().roster.Current().Name);
        // The row is searched for, not assumed. The match is on the start of the text because a
        // marked name cell carries a suffix; -1 remains when no row fits.
        int row = -1;
        for (int r = 0; r < Grid()->rowCount(); ++r)
            if (Grid()->item(r, 0) && Grid()->item(r, 0)->text().startsWith(name)) row = r;
        QVERIFY(row >= 0);
        QCOMPARE(Grid()->item(row, 0)->text(), name + QString(" \u2022"));
        QVERIFY(Grid()
                    ->item(row, 0)
                    ->data(Qt::AccessibleTextRole)
                    .toString()
                    .contains("effects: Stunned, 2 passes"));

        // Cancel adds nothing; a second effect in turns.
        AnswerEffect("Smoke", "1", 1, false, false);
        // The fields were filled in before Cancel, so an unchanged count shows that their contents
        // were dropped.
        QCOMPARE(list->count(), 1);
        AnswerEffect("Smoke", "3", 1, false);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(1)->text(), QString("Smoke, 3 turns"));
        Grab(window.get(), "effects_page");

        // A row picked and removed; the mark goes with the last one.
        list->setCurrentRow(0);
        QVERIFY(remove->isEnabled());
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QString("Smoke, 3 turns"));
        // Smoke has moved up to row 0 after the first removal; it is selected explicitly, whatever
        // selection the removal left.
        list->setCurrentRow(0);
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(list->count(), 0);
        QCOMPARE(Grid()->item(row, 0)->text(), name);
        // Undo brings it back in the list.
        Action("mnuEditUndo")->trigger();
        // Undo takes back one step, the second removal, so the count goes from 0 to 1 and not to
        // 2.
        QCOMPARE(list->count(), 1);
        QVERIFY(prompter->messages.empty());
    }

    void anImportDuringATurnJoinsItOnTheWindow() {
        Action("mnuTNext")->trigger();
        const QString phase = window->findChild<QLabel*>("lblPhase")->text();
        const QString actor = QString::fromStdString(form->Current().roster.Current().Name);
        prompter->fileLists.push_back({testing::Demo("Bog Lurker.sr3")});
        // One action uses both queued answers: the file list first, then this index into the
        // question's choices.
        prompter->choices.push_back(0);  // Join
        Action("mnuFileOpen")->trigger();
        QCOMPARE(prompter->questions.back(),
                 std::string("Add them to the turn in progress? [Join] [New Turn] [Cancel]"));
        QCOMPARE(window->findChild<QLabel*>("lblPhase")->text(), phase);
        // Three rows now, and the actor's row is still the green one.
        int rows = 0;
        QString green;
        for (int r = 0; r < Grid()->rowCount(); ++r) {
            QTableWidgetItem* item = Grid()->item(r, 0);
            // Rows without a name are not combatants and must not count towards the three.
            if (!item || item->text().isEmpty()) continue;
            ++rows;
            if (item->background().color() == QColor(0, 255, 0)) green = item->text();
        }
        // Two combatants from init and the one just joined.
        QCOMPARE(rows, 3);
        QCOMPARE(green, actor);
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
    }

    // Uses the real Qt prompter in place of the scripted one, to tie each caption to the index
    // AskChoice returns. Escape must give 2, the same as Cancel.
    void theJoinQuestionHasItsThreeButtons() {
        QtPrompter real("Tarnwick", window.get());
        struct Case {
            const char* press;  // a button's caption, or "" for Escape
            int answer;
        } cases[] = {{"Join", 0}, {"New Turn", 1}, {"Cancel", 2}, {"", 2}};
        for (const Case& c : cases) {
            QStringList captions;
            QString text;
            // Capturing by reference works because AskChoice blocks: the box's event loop runs the
            // shot while this pass's locals are still alive.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                text = box->text();
                for (QAbstractButton* b : box->buttons()) captions << b->text();
                if (!*c.press) {
                    QTest::keyClick(box, Qt::Key_Escape);
                    return;
                }
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == c.press) QTest::mouseClick(b, Qt::LeftButton);
            });
            const int answer =
                real.AskChoice("Add them to the turn in progress?", {"Join", "New Turn", "Cancel"});
            QCOMPARE(answer, c.answer);
            QCOMPARE(text, QString("Add them to the turn in progress?"));
            // The order of buttons in a message box follows the platform's style, so the captions
            // are compared in sorted order.
            captions.sort();
            QCOMPARE(captions, (QStringList{"Cancel", "Join", "New Turn"}));
        }
    }

    void theLogWindowListsTheStepsAndGoesBackToOne() {
        QCOMPARE(Action("mnuViewLog")->text(), QString("Combat &Log"));
        QCOMPARE(Action("mnuViewLog")->shortcut(), QKeySequence("Ctrl+J"));
        Action("mnuViewLog")->trigger();
        auto* log = window->findChild<LogWindow*>("frmLog");
        QVERIFY(log && log->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(log));
        QCOMPARE(log->windowTitle(), QString("Combat Log"));
        auto* list = log->findChild<QListWidget*>("lstLog");
        auto* save = log->findChild<QPushButton*>("cmdLogSave");
        QVERIFY(list && save);
        QCOMPARE(save->text(), QString("Save Log..."));
        QCOMPARE(list->count(), 1);  // the import
        Action("mnuTNext")->trigger();
        Action("mnuTNext")->trigger();
        // One line for the import and one for each Next; the last, row 2, becomes the current row
        // by itself.
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentRow(), 2);  // the newest line in view
        const QString acted = list->item(1)->text();
        // The first turn: the import's reset before anyone acted counts none.
        QVERIFY2(acted.startsWith(QString("Turn 1 \u00B7 Pass 1 \u00B7 Next: ")),
                 qPrintable(acted));
        Grab(log, "log_window");

        // Enter on a line: the fight as that step left it, one step Undo takes back.
        const Fight afterFirst = form->Steps().UndoLevel(2);
        list->setFocus();
        // Row 1 is the first Next, the step whose result was copied into afterFirst.
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(form->Current() == afterFirst);
        // Going back adds a step and does not cut the later ones off: three lines become four, and
        // the new one at row 3 names the line it went to.
        QCOMPARE(list->count(), 4);
        QVERIFY(list->item(3)->text().contains("Go Back to: " + acted));
        QCOMPARE(Action("mnuEditUndo")->text(), "&Undo Go Back to: " + acted);
        Action("mnuEditUndo")->trigger();
        // The undone step keeps its row; the line is reworded and set in italics instead of being
        // removed.
        QVERIFY(list->item(3)->text().startsWith("Undone: "));
        QVERIFY(list->item(3)->font().italic());
        // A double-click does the same.
        const QRect cell = list->visualItemRect(list->item(0));
        // A single click comes first to show that it leaves the fight alone: the step Undo would
        // take back is still the second Next.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(form->Steps().UndoName(), std::string("Next"));  // a click only selects
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(FromBytes(form->Steps().UndoName()),
                 QString("Go Back to: ") + list->item(0)->text());

        // Save Log: UTF-8 lines.
        testing::TempDir dir;
        const std::string path = dir.File("log.txt");
        // Queued before the click, as the answer to the save prompt.
        prompter->files.push_back(path);
        QTest::mouseClick(save, Qt::LeftButton);
        const std::optional<std::string> text = ReadAll(path);
        QVERIFY(text);
        // Lines end in CR LF. Skipping empty parts drops the piece a closing line break would
        // leave, so the number of lines can equal the number of rows.
        QStringList lines = QString::fromUtf8(text->c_str()).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), list->count());
        for (int i = 0; i < list->count(); ++i) QCOMPARE(lines[i], list->item(i)->text());
        QVERIFY(prompter->messages.empty());
        // Opened again: the same window.
        Action("mnuViewLog")->trigger();
        // QCOMPARE needs both sides to have the same type, hence the qsizetype.
        QCOMPARE(window->findChildren<LogWindow*>().size(), qsizetype(1));
    }
};

// Supplies main with a QApplication and runs the private slots, with init and cleanup around each
// test. The moc include below is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(FightWindowsTest)
#include "fight_windows_test.moc"
