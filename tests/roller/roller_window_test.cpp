/*
 * Drives the dice roller window with typed keys, clicks and tab changes and checks what its boxes
 * then show. Before each test init() builds a new desk with its engine loaded and a new window
 * over that desk; cleanup() takes them down in the reverse order. Some tests also call the engine
 * directly, to see that the window follows it. Dice come from a scripted source, so the faces must
 * be pushed before the roll that reads them.
 */
#include "roller/roller_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "roller_desk.h"
#include "roller_fakes.h"
#include "support/temp_dir.h"

namespace tw {

using testing::FakeRollerHost;
using testing::ScriptedPrompter;
using testing::ScriptedUniform;

class RollerWindowTest : public QObject {
    Q_OBJECT

private:
    FakeRollerHost host;
    ScriptedPrompter prompter;
    // init() resets the host and the prompter but not this source, so a test should push just the
    // faces its rolls read.
    ScriptedUniform random;
    std::unique_ptr<testing::RollerDesk> desk;
    std::unique_ptr<RollerWindow> window;

    // Matches on class and object name together, so a control of another class under the right
    // name counts as missing. Calls that drop the result are plain checks that the control exists.
    template <typename T>
    T* Find(const QString& name) {
        T* w = window->findChild<T*>(name);
        if (!w) QTest::qFail(qPrintable("no control " + name), __FILE__, __LINE__);
        return w;
    }
    QString Text(const QString& name) { return Find<QLineEdit>(name)->text(); }
    // Selecting the old text first makes the keys replace it. The keys arrive one at a time, so
    // change handling also sees the texts on the way: "-3" passes through "-".
    void Type(const QString& name, const QString& text) {
        QLineEdit* edit = Find<QLineEdit>(name);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

private slots:
    void init() {
        host = FakeRollerHost{};
        host.player.Name = "Orrin Tace";
        host.player.CP = 3;
        // Counts towards the target number later on: 4 for the range and 2 for these wounds give
        // 6.
        host.player.TNDamMod = 2;
        prompter = ScriptedPrompter{};
        // As the main window's desk does: the engine lives outside the window, loaded first.
        desk = std::make_unique<testing::RollerDesk>(host, prompter, random);
        desk->engine.Load(std::string(TARNWICK_EXAMPLES) + "/data");
        window = std::make_unique<RollerWindow>(*desk);
    }
    void cleanup() {
        // A plain close() is refused and only hides the window, so the tests leave through the
        // exit call. The window then goes before the desk it was built over.
        window->CloseForExit();
        window.reset();
        desk.reset();
    }

    void windowHasItsNamesAndShape() {
        QCOMPARE(window->objectName(), QString("srdr"));
        QCOMPARE(window->windowTitle(), QString("SR Dice Roller"));
        QVERIFY(prompter.messages.empty());  // the demo table loads silently
        // It opens at the size its contents ask for, with nothing to scroll, and resizes (it
        // scrolls on a screen too small for it); its close box does what Done does.
        QCOMPARE(window->size(), window->sizeHint());
        QVERIFY(window->minimumSize() != window->maximumSize());
        window->ShowRoller();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The window has to be on screen by now, since the viewport gets its real size from the
        // layout. Contents no larger than the viewport leave nothing to scroll.
        auto* scroll = Find<QScrollArea>("srdrScroll");
        QVERIFY(scroll->widget()->size().height() <= scroll->viewport()->height());
        QVERIFY(scroll->widget()->size().width() <= scroll->viewport()->width());
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));

        auto* tabs = Find<QTabWidget>("tabTest");
        QCOMPARE(tabs->count(), 6);
        const char* titles[] = {"Ranged", "Melee", "Damage", "Skill", "Percep", "Magic"};
        for (int i = 0; i < 6; ++i) QCOMPARE(tabs->tabText(i), QString(titles[i]));
        QCOMPARE(Find<QTabWidget>("tabPercep")->count(), 5);

        // The boxes run from 0 to 26 with gaps at 13 and 24, which makes 25. findChild is used
        // directly because Find() would fail the test at the gaps.
        for (int box = 0; box <= 26; ++box) {
            auto* edit = window->findChild<QLineEdit*>(QString("txtRVar_%1").arg(box));
            QCOMPARE(edit != nullptr, box != 13 && box != 24);
        }
        for (const char* name :
             {"txtNumDice", "txtTargetNum", "txtCPx", "txtSuccess", "txtHighNumber",
              "txtLastSuccesses", "txtDamCode", "txtRangeTargetNumber", "txtMeleeNumber"})
            Find<QLineEdit>(name);
        for (const char* name :
             {"cmdRoll", "cmdHide", "cmdZero_0", "cmdZero_1", "cmdZero_2", "cmdDicePlusMinus_0",
              "cmdDicePlusMinus_1", "cmdTargetPlusMinus_0", "cmdTargetPlusMinus_1",
              "cmdCPplusMinus_0", "cmdCPplusMinus_1", "cmdDodgeSet", "cmdBodySet"})
            Find<QPushButton>(name);
        for (const char* name :
             {"lblName",       "lblSkill",    "lblRuleOfOne", "Label3",  "Label4",  "Label5",
              "Label6",        "Label7",      "lblTarRun",    "Label8",  "Label9",  "Label10",
              "Label11",       "Label15",     "Label16",      "Label18", "Label19", "lblBurstMod",
              "lblShotgunMod", "lblArmorBAL", "lblArmorIMP",  "lblBody"})
            Find<QLabel>(name);
        for (const char* name : {"cmbVisability", "cmbVisability2", "cmbAttackerMove"})
            Find<QComboBox>(name);
        for (int i = 0; i < 8; ++i) Find<QRadioButton>(QString("optDifficulty_%1").arg(i));
        QVERIFY(Find<QRadioButton>("optDifficulty_2")->isChecked());
        QVERIFY(Find<QRadioButton>("optArmorBAL")->isChecked());
        Find<QPlainTextEdit>("txtResult");
        QCOMPARE(Find<QAction>("NumDice")->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(Find<QAction>("TargNum")->shortcut(), QKeySequence("Ctrl+T"));
        QCOMPARE(Find<QAction>("mnuRoll")->shortcut(), QKeySequence("Ctrl+R"));
        QString aboutCaption;
        // The About box holds trigger() in an event loop of its own, so the timer is set first and
        // fires inside that loop. It notes the caption and rejects the dialog, which lets
        // trigger() return; with no modal window the caption stays empty and the comparison fails.
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                aboutCaption = modal->windowTitle();
                static_cast<QDialog*>(modal)->reject();
            }
        });
        Find<QAction>("mnuAbout")->trigger();
        QCOMPARE(aboutCaption, QString("About Tarnwick"));
        QCOMPARE(Find<QLabel>("lblName")->text(), QString("Name"));
        QVERIFY(!Find<QLabel>("lblRuleOfOne")->isVisibleTo(window.get()));
    }

    void rollSixDiceAgainstFour() {
        window->ShowRoller();
        Type("txtNumDice", "6");
        Type("txtTargetNum", "4");
        QCOMPARE(Text("txtNumDice"), QString("6"));
        // A six is rolled again and added to, so the dice are 3, 6+2=8, 4, 1, 5 and 6+6+1=13.
        // Against a target of 4 the 8, 4, 5 and 13 succeed, which gives 4 successes and a high of
        // 13.
        random.PushFaces({3, 6, 2, 4, 1, 5, 6, 6, 1});
        QTest::mouseClick(Find<QPushButton>("cmdRoll"), Qt::LeftButton);
        const QString result = Find<QPlainTextEdit>("txtResult")->toPlainText();
        QVERIFY2(QRegularExpression("^(\\d{2,} ){6}$").match(result).hasMatch(),
                 qPrintable(result));
        QCOMPARE(result, QString("03 08 04 01 05 13 "));
        QCOMPARE(Text("txtSuccess"), QString("4"));
        QCOMPARE(Text("txtHighNumber"), QString("13"));
        QCOMPARE(Text("txtLastSuccesses"), QString("4"));
        QVERIFY(!Find<QLabel>("lblRuleOfOne")->isVisible());
        QCOMPARE(prompter.beeps, 1);
        QCOMPARE(host.cpCalls, std::vector<int16_t>{0});

        // Ctrl+R rolls too; all ones shows the notice.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        Type("txtNumDice", "2");
        random.PushFaces({1, 1});
        // The key goes to the dice box while the action belongs to the window, and a shortcut
        // fires only in an active window, hence the wait above.
        QTest::keyClick(Find<QLineEdit>("txtNumDice"), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(Find<QPlainTextEdit>("txtResult")->toPlainText(), QString("01 01 "));
        QVERIFY(Find<QLabel>("lblRuleOfOne")->isVisible());
    }

    void switchingTabsClearsTheTest() {
        window->ShowRoller();
        desk->engine.tabTest_Click(0);  // wounds 2 and range 4 from the combatant
        QCOMPARE(Text("txtTargetNum"), QString("6"));
        // Four dice against 6: 6+2=8, 5, 6+1=7 and 3, so two succeed.
        random.PushFaces({6, 2, 5, 6, 1, 3});
        QTest::mouseClick(Find<QPushButton>("cmdRoll"), Qt::LeftButton);
        QCOMPARE(Find<QPlainTextEdit>("txtResult")->toPlainText(), QString("08 05 07 03 "));
        QCOMPARE(Text("txtSuccess"), QString("2"));
        // A click on this label puts +4 in box 1, which takes the target from 6 to 10.
        QTest::mouseClick(Find<QLabel>("Label7"), Qt::LeftButton);
        QCOMPARE(Text("txtRVar_1"), QString("+4"));
        QCOMPARE(Text("txtRangeTargetNumber"), QString("10"));

        auto* tabs = Find<QTabWidget>("tabTest");
        tabs->setCurrentIndex(1);  // as a click on the tab does
        // The change of tab empties the result and drops the +4, so the target is back at 6; only
        // the last successes outlive it.
        QCOMPARE(Find<QPlainTextEdit>("txtResult")->toPlainText(), QString());
        QCOMPARE(Text("txtSuccess"), QString("0"));
        QCOMPARE(Text("txtHighNumber"), QString("0"));
        QCOMPARE(Text("txtRVar_1"), QString("0"));
        QCOMPARE(Text("txtRVar_18"), QString("2"));
        QCOMPARE(Text("txtTargetNum"), QString("6"));
        QCOMPARE(Find<QLabel>("lblName")->text(), QString("Orrin Tace"));
        QCOMPARE(Text("txtLastSuccesses"), QString("2"));

        // Friends in melee: clamp and strike-through as the user sees them.
        for (int i = 0; i < 6; ++i) QTest::mouseClick(Find<QLabel>("Label10"), Qt::LeftButton);
        QCOMPARE(Text("txtRVar_16"), QString("4"));
        // The two labels exclude each other: setting box 15 puts box 16 back to 0 and strikes out
        // Label10.
        QTest::mouseClick(Find<QLabel>("Label9"), Qt::LeftButton);
        QCOMPARE(Text("txtRVar_15"), QString("-1"));
        QCOMPARE(Text("txtRVar_16"), QString("0"));
        QVERIFY(Find<QLabel>("Label10")->font().strikeOut());
        QVERIFY(!Find<QLabel>("Label9")->font().strikeOut());

        // The Skill tab takes the target of the difficulty chosen ("4 = Average").
        tabs->setCurrentIndex(3);
        QCOMPARE(Text("txtTargetNum"), QString("4"));
        auto* extreme = Find<QRadioButton>("optDifficulty_6");
        // A radio button takes clicks on its indicator and text, and the widget may be wider than
        // both, so the click aims near the left edge instead of the middle.
        QTest::mouseClick(extreme, Qt::LeftButton, {}, QPoint(8, extreme->height() / 2));
        QVERIFY(extreme->isChecked());
        QCOMPARE(Text("txtTargetNum"), QString("9"));
    }

    void mainWindowPreparesADamageTest() {
        host.body = "4(6)";
        host.player.ArmorBAL = 5;
        desk->engine.SetDamageCode("8M");
        desk->engine.SetBulletCount(0);
        desk->engine.SetActiveTab(2);
        desk->engine.tabTest_Click(0);
        window->ShowRoller();
        QCOMPARE(Find<QTabWidget>("tabTest")->currentIndex(), 2);
        QCOMPARE(Text("txtDamCode"), QString("8M"));
        QCOMPARE(Find<QLabel>("lblBody")->text(), QString("BOD = 4(6)"));
        QCOMPARE(Find<QLabel>("lblSkill")->text(), QString("Dodge Test"));
        QTest::mouseClick(Find<QPushButton>("cmdBodySet"), Qt::LeftButton);
        // The dice are the bracketed number of "4(6)". The target is the 8 of "8M" less the
        // ballistic armor of 5, which is 3; the ballistic option is the one checked from the
        // start.
        QCOMPARE(Text("txtNumDice"), QString("6"));
        QCOMPARE(Text("txtTargetNum"), QString("3"));
        // A value set on the engine's side has to reach the box without a click.
        desk->engine.SetvNumDice(7);
        QCOMPARE(Text("txtNumDice"), QString("7"));
    }

    void typedBoxesRunTheirChangeHandling() {
        window->ShowRoller();
        desk->engine.tabTest_Click(0);
        Type("txtNumDice", "x");
        QCOMPARE(Text("txtNumDice"), QString("0"));
        Type("txtRVar_3", "3");
        QCOMPARE(Text("txtTargetNum"), QString("9"));  // wounds 2, range 4, typed 3
        QCOMPARE(window->Form().txtRVar[3], std::string("3"));
    }

    void doneAndTheCloseBoxHideIt() {
        window->ShowRoller();
        QVERIFY(window->isVisible());
        Type("txtRVar_10", "2");
        // close() returns false because the window turns the close event down and hides itself
        // instead.
        QVERIFY(!window->close());  // hidden, not closed
        QVERIFY(!window->isVisible());
        window->ShowRoller();
        QVERIFY(window->isVisible());
        QCOMPARE(Text("txtRVar_10"), QString("2"));
        Type("txtRVar_10", "-3");
        QTest::mouseClick(Find<QPushButton>("cmdHide"), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        window->ShowRoller();
        QCOMPARE(Text("txtRVar_10"), QString("-3"));  // state kept while hidden
        window->CloseForExit();
        QVERIFY(!window->isVisible());
    }

    // Each "+" and "-" of the three boxes, clicked as a person does, is one command on its box
    // (and the pool buttons move a die between the pool and the roll).
    void everyPlusAndMinusButtonChangesItsBox() {
        window->ShowRoller();
        auto* tabs = Find<QTabWidget>("tabTest");
        // A tab widget emits no change when it is given the index it already has, so the test
        // leaves the first tab and comes back to have the pool loaded.
        tabs->setCurrentIndex(1);
        tabs->setCurrentIndex(0);  // the Ranged tab loads the combatant's pool: 3
        Type("txtNumDice", "4");
        QCOMPARE(Text("txtCPx"), QString("3"));
        const int target = Text("txtTargetNum").toInt();
        QVERIFY(target >= 2);
        // The rows build on one another: 4 dice go to 5 and back, the target goes up by 1 and
        // back, then a die leaves the pool (5 and 2) and returns to it (4 and 3). A new row has to
        // start where the one before it ends.
        const struct {
            const char* button;
            int dice;    // the number of dice after the click
            int target;  // the target number after it, as a step from where it stood
            int pool;
        } clicks[] = {
            {"cmdDicePlusMinus_0", 5, 0, 3},   {"cmdDicePlusMinus_1", 4, 0, 3},
            {"cmdTargetPlusMinus_0", 4, 1, 3}, {"cmdTargetPlusMinus_1", 4, 0, 3},
            {"cmdCPplusMinus_0", 5, 0, 2},     {"cmdCPplusMinus_1", 4, 0, 3},
        };
        for (const auto& c : clicks) {
            const long commands = desk->commands;
            QTest::mouseClick(Find<QPushButton>(c.button), Qt::LeftButton);
            QCOMPARE(desk->commands, commands + 1);
            QCOMPARE(Text("txtNumDice"), QString::number(c.dice));
            QCOMPARE(Text("txtTargetNum"), QString::number(target + c.target));
            QCOMPARE(Text("txtCPx"), QString::number(c.pool));
        }
        QVERIFY2(prompter.messages.empty(), prompter.LastMessage().c_str());
    }

    void shortcutsMoveTheFocus() {
        window->ShowRoller();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        Find<QAction>("TargNum")->trigger();
        auto* target = Find<QLineEdit>("txtTargetNum");
        // Focus and selection may change only once events are handled, hence the retrying checks.
        // The text is selected so that typing replaces it.
        QTRY_VERIFY(target->hasFocus());
        QTRY_COMPARE(target->selectedText(), target->text());
        Find<QAction>("NumDice")->trigger();
        auto* dice = Find<QLineEdit>("txtNumDice");
        QTRY_VERIFY(dice->hasFocus());
        QTRY_COMPARE(dice->selectedText(), QString("4"));
    }
};

}  // namespace tw

// Supplies a main() with a QApplication and runs the private slots. The .moc include is needed
// because a class with Q_OBJECT stands in a .cpp file.
QTEST_MAIN(tw::RollerWindowTest)
#include "roller_window_test.moc"
