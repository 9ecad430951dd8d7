// The real main window on the demo desk: what it shows after commands that change the record
// directly, where the keys go after a turn command, the status bar's line, and every "?"
// button of the sheet pages clicked.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <map>
#include <memory>
#include <optional>

#include "core/paths.h"
#include "desk/desk_insides.h"
#include "desk/main_form.h"
#include "import/info_table.h"
#include "import/sheet_pages.h"
#include "qt/qt_paths.h"
#include "qt/qt_text.h"
#include "roller/roller_window.h"
#include "support/demo_desk.h"
#include "support/program_folder.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"
#include "support/window_desk.h"
#include "ui/main_window.h"

using namespace tw;

namespace {

using testing::Demo;

// The status bar's parts are joined by a middle dot.
QString Status(const QString& a, const QString& b, const QString& c = {}) {
    // The dot is made from its code point, so the expected text does not depend on the encoding
    // the source is read in. An empty third part adds no dot of its own: "Turn 1" and "End of
    // turn" are joined by a single one.
    const QString dot = QString(" ") + QChar(0xB7) + " ";
    return a + dot + b + (c.isEmpty() ? QString() : dot + c);
}

}  // namespace

// Each test gets a window of its own: init builds it and cleanup drops it, so no combatant or turn
// carries over. The helpers look controls up by object name and send real clicks and keys; the
// tests then compare what the controls show with the record held by the form.
class ShownValuesWindowTest : public testing::WindowDeskTest {
    Q_OBJECT

    template <typename T>
    T* Find(const char* name) {
        T* w = window->findChild<T*>(name);
        // qFail is called directly because QVERIFY expands to a plain return, which does not
        // compile in a function that returns a value.
        if (!w) QTest::qFail(qPrintable(QString("no control ") + name), __FILE__, __LINE__);
        return w;
    }
    QTableWidget* Grid() { return Find<QTableWidget>("GridX"); }
    // The grid's header is the table's header: its rows are the combatants from 0.
    int RowOf(const QString& name) {
        // Cells without an item are passed over. The first row whose column 0 holds the name wins,
        // and -1 means no row does.
        for (int row = 0; row < Grid()->rowCount(); ++row)
            if (Grid()->item(row, 0) && Grid()->item(row, 0)->text() == name) return row;
        return -1;
    }
    void ClickRow(int row) {
        // visualItemRect answers in viewport coordinates, so the click must go to the viewport and
        // not to the table around it.
        QRect cell = Grid()->visualItemRect(Grid()->item(row, 0));
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void ClickTab(const char* tabs, int page) {
        QTabBar* bar = Find<QTabWidget>(tabs)->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }
    void Import(const std::vector<std::string>& files) {
        // Old messages are dropped first, so the check at the end sees only what this import said.
        // The file list is queued before the trigger because the command asks for it while it
        // runs.
        prompter->messages.clear();
        std::vector<std::string> paths;
        for (const std::string& f : files) paths.push_back(Demo(f));
        prompter->fileLists.push_back(paths);
        Find<QAction>("mnuFileOpen")->trigger();
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
    }
    QString Shown() { return Find<QLabel>("lblName")->text(); }
    // The record is looked up again at every call, so after a click or a turn command it is that
    // of the combatant now current.
    const Player& ShownRecord() { return form->Current().roster.Current(); }
    QString StatusText() { return Find<QLabel>("pnlStatus")->text(); }

private slots:
    void init() {
        BuildWindow(TARNWICK_EXAMPLES, 400, 5);
        window->show();
        window->activateWindow();
        // Only an active window can hold the keyboard focus, so this wait comes before the grid is
        // given it; the focus checks in the tests depend on it.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        Grid()->setFocus();
    }
    void cleanup() { DropWindow(); }

    void theCombatPoolTheRollerHandsBackShowsInTheMainWindow() {
        Import({"vesna_kroll.sr3", "brekka_stone.sr3"});
        ClickRow(RowOf("Vesna Kroll"));
        auto* cp = Find<QLineEdit>("txtCP");
        const int pool = ShownRecord().CP;
        // The test spends two dice, one through the roller and one in the main window, so a
        // smaller pool could not show both steps. A pool of 6 must go to 5 and then to 4.
        QVERIFY(pool >= 2);
        QCOMPARE(cp->text(), QString::number(pool));
        QTest::keyClick(Grid(), Qt::Key_F11);
        RollerWindow* roller = window->Roller();
        QVERIFY(roller->isVisible());
        auto* tabs = roller->findChild<QTabWidget*>("tabTest");
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
        QCOMPARE(roller->findChild<QLineEdit*>("txtCPx")->text(), QString::number(pool));
        QTest::mouseClick(roller->findChild<QPushButton*>("cmdCPplusMinus_0"), Qt::LeftButton);
        QTest::mouseClick(roller->findChild<QPushButton*>("cmdRoll"), Qt::LeftButton);
        // QCOMPARE wants the same type on both sides, and pool - 1 is an int while the record
        // keeps an int16_t.
        QCOMPARE(ShownRecord().CP, int16_t(pool - 1));
        QCOMPARE(cp->text(), QString::number(pool - 1));
        // The second die is taken in the main window to show that it counts on from the roller's
        // result: working from the old pool, it would show pool - 1 again.
        QTest::mouseClick(Find<QPushButton>("cmdCPnegative"), Qt::LeftButton);
        QCOMPARE(cp->text(), QString::number(pool - 2));
        QCOMPARE(ShownRecord().CP, int16_t(pool - 2));
    }

    void aTurnCommandLeavesTheKeysToTheGrid() {
        Import({"vesna_kroll.sr3", "brekka_stone.sr3"});
        ClickTab("TabInfo", 0);
        // The menu's Next from the keyboard, then the toolbar's Next.
        for (int way = 0; way < 2; ++way) {
            auto* light = Find<QPushButton>("cmdLDam_0");
            QTest::mouseClick(light, Qt::LeftButton);  // a hit on whoever is shown
            // The focus is set by hand and checked, because a click need not move it on every
            // platform. Unless the button holds it here, finding it on the grid later would prove
            // nothing.
            light->setFocus();
            QVERIFY(light->hasFocus());
            if (way == 0)
                QTest::keyClick(light, Qt::Key_F8);
            else
                Find<QAction>("Next")->trigger();
            QVERIFY(Grid()->hasFocus());
            // Read after the turn command, so the count belongs to the combatant now shown and not
            // to the one just hit.
            const int16_t boxes = ShownRecord().CurDamPhysical;
            // The key goes to whichever widget has the focus, as it would from a real keyboard.
            // Space presses a focused button, so a focus left on cmdLDam_0 would add a hit here.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QCOMPARE(ShownRecord().CurDamPhysical, boxes);  // no button pressed for the next
        }
    }

    void theStatusBarSaysWhereTheFightStands() {
        QCOMPARE(StatusText(), QString("No combatants yet"));
        Import({"vesna_kroll.sr3", "brekka_stone.sr3"});
        QCOMPARE(StatusText(), Status("Turn 1", "Beginning of turn"));
        QTest::keyClick(Grid(), Qt::Key_F8);
        QCOMPARE(StatusText(), Status("Turn 1", "Pass 1", Shown() + " acts"));
        // The number of passes is not assumed. The limit of 40 presses keeps a turn that never
        // ends from hanging the test; the comparison below then fails instead. The table's label
        // ends in an exclamation mark, the status bar's text does not.
        for (int i = 0; i < 40 && Insides(*form).table.lblPhase != "End of turn!"; ++i)
            QTest::keyClick(Grid(), Qt::Key_F8);
        QCOMPARE(StatusText(), Status("Turn 1", "End of turn"));
        QTest::keyClick(Grid(), Qt::Key_F6);
        QCOMPARE(StatusText(), Status("Turn 2", "Beginning of turn"));
        Find<QAction>("mnuFileNew")->trigger();
        QCOMPARE(StatusText(), QString("No combatants yet"));
    }

    void aLoadedFightShowsEveryDamageCodeAndNewLeavesNone() {
        testing::TempDir dir;
        Import({"vesna_kroll.sr3", "brekka_stone.sr3"});
        ClickTab("TabInfo", 0);
        ClickRow(RowOf("Vesna Kroll"));
        QTest::mouseClick(Find<QPushButton>("cmdMDam_0"), Qt::LeftButton);
        ClickRow(RowOf("Brekka Stone"));
        // The two hits differ in combatant, level and side, so a mixed-up row or side would show.
        // A button ending in _0 marks the second character of the code and one ending in _1 the
        // first, hence "0M" for Vesna and "S0" for Brekka below.
        QTest::mouseClick(Find<QPushButton>("cmdSDam_1"), Qt::LeftButton);
        prompter->files.push_back(dir.File("fight.srt"));
        Find<QAction>("mnuFileSave")->trigger();
        Find<QAction>("mnuFileNew")->trigger();
        // A cell with no item counts as blank, just like an item with empty text.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col)
                QCOMPARE(Grid()->item(row, col) ? Grid()->item(row, col)->text() : QString(),
                         QString());
        prompter->files.push_back(dir.File("fight.srt"));
        Find<QAction>("mnuFileLoad")->trigger();
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
        // Rows are found by name again after loading, so the test does not depend on the order in
        // which the fight comes back.
        QCOMPARE(Grid()->item(RowOf("Vesna Kroll"), 2)->text(), QString("0M"));
        QCOMPARE(Grid()->item(RowOf("Brekka Stone"), 2)->text(), QString("S0"));
    }

    void theAidsAndTheNoteFileFollowTheCombatantShown() {
        Import({"vesna_kroll.sr3", "brekka_stone.sr3"});
        ClickRow(RowOf("Brekka Stone"));
        ClickTab("TabPlayer", 2);
        auto* smartlink = Find<QAbstractButton>("chkSmL_0");
        // The click lands near the left edge, where a check box draws its indicator; the middle of
        // a wide box can lie beyond its text, where a click does nothing.
        QTest::mouseClick(smartlink, Qt::LeftButton, {}, QPoint(6, smartlink->height() / 2));
        QVERIFY(smartlink->isChecked());
        QCOMPARE(ShownRecord().SmLPrim, int16_t(1));  // no store-back needed

        testing::TempDir dir;
        ClickTab("TabPlayer", 3);
        auto* file = Find<QLineEdit>("txtNoteFileName");
        // buddy() returns a QWidget pointer, so the line edit is cast to give QCOMPARE two equal
        // types.
        QCOMPARE(Find<QLabel>("lblNoteFileName")->buddy(), static_cast<QWidget*>(file));
        QTest::keyClicks(file, PathToQt(dir.File("brekka.txt")));
        QTest::mouseClick(Find<QPushButton>("cmdNoteSave"), Qt::LeftButton);
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
        // Vesna has no note file, so her empty box shows that Brekka's name is not left standing;
        // going back shows that it was kept for Brekka.
        ClickRow(RowOf("Vesna Kroll"));
        QCOMPARE(file->text(), QString());
        ClickRow(RowOf("Brekka Stone"));
        QCOMPARE(file->text(), PathToQt(dir.File("brekka.txt")));
    }

    void theGearTitleIsTheShownCombatantsOwn() {
        Import({"vesna_kroll.sr3", "brekka_stone.sr3"});
        ClickRow(RowOf("Vesna Kroll"));
        ClickTab("TabInfo", 1);
        auto* gear = Find<QListWidget>("lstGear");
        QVERIFY(gear->count() > 0);
        gear->setCurrentRow(0);
        QTest::mouseClick(gear->viewport(), Qt::LeftButton, {},
                          gear->visualItemRect(gear->item(0)).center());
        auto* title = Find<QLabel>("lblTitle");
        // The title must be filled first, or finding it empty for Brekka would prove nothing.
        QVERIFY(!title->text().isEmpty());
        ClickRow(RowOf("Brekka Stone"));
        ClickTab("TabInfo", 1);  // a page off screen is brought up to date when shown
        QCOMPARE(title->text(), QString());
    }

    // Each "?" asks the info table on its list's selected row: the window shows exactly what
    // the engine answers for that row, row after row, for every combatant imported.
    void everyInformationButtonOfTheSheetPagesAnswers() {
        Import({"vesna_kroll.sr3", "brekka_stone.sr3", "ilse_marrow.sr3", "cadmus_reel.sr3",
                "orrin_talmadge.sr3"});
        using Ask = void (*)(const SheetPages&, const Info&, Prompter&);
        // Lambdas that capture nothing convert to plain function pointers, which lets the table be
        // a simple array. List and button have separate pages because they can lie apart: the
        // armor list is on page 7, its button on page 0.
        const struct {
            const char* button;
            int buttonPage;
            const char* list;
            int listPage;
            Ask ask;
        } buttons[] = {
            // The gear rows first: a selected weapon row answers for the gear page after it.
            {"cmdGInfo", 1, "lstGear", 1,
             [](const SheetPages& s, const Info& i, Prompter& p) { s.GInfo(i, p); }},
            {"cmdGInfo", 1, "lstWeapon", 1,
             [](const SheetPages& s, const Info& i, Prompter& p) { s.GInfo(i, p); }},
            {"cmdMInfo", 3, "lstMagic", 3,
             [](const SheetPages& s, const Info& i, Prompter& p) { s.MInfo(i, p); }},
            {"cmdEInfo", 4, "lstEdges", 4,
             [](const SheetPages& s, const Info& i, Prompter& p) { s.EInfo(i, p); }},
            {"cmdAInfo", 5, "lstAugments", 5,
             [](const SheetPages& s, const Info& i, Prompter& p) { s.AInfo(i, p); }},
            {"cmdArInfo", 0, "lstArmor", 7,
             [](const SheetPages& s, const Info& i, Prompter& p) { s.ArInfo(i, p); }},
        };
        // Counted by list and not by button, since cmdGInfo serves two lists and answers for gear
        // would hide a silent weapon list.
        std::map<std::string, int> answered;
        for (const auto& b : buttons) {
            for (int slot : form->Current().roster.UsedSlots()) {
                ClickRow(RowOf(FromBytes(form->Current().roster.Players[slot].Name)));
                ClickTab("TabInfo", b.listPage);  // a page is built when first shown
                auto* list = Find<QListWidget>(b.list);
                for (int row = 0; row < list->count(); ++row) {
                    // The previous round ended on the button's page, so the list's page is brought
                    // back before a row is selected.
                    ClickTab("TabInfo", b.listPage);
                    list->setCurrentRow(row);
                    ClickTab("TabInfo", b.buttonPage);
                    // A fresh prompter collects the engine's own answer for the selected row. It
                    // is asked after the selection and before the click, so both answers rest on
                    // the same state.
                    testing::ScriptedPrompter oracle;
                    b.ask(form->Current().sheetPages, Insides(*form).info, oracle);
                    prompter->messages.clear();
                    // A row without information gives no message on either side, and the
                    // comparison would pass even if the click had missed. The count rising by
                    // exactly one shows that the button ran its command.
                    const long commands = form->CommandCount();
                    QTest::mouseClick(Find<QPushButton>(b.button), Qt::LeftButton);
                    QCOMPARE(form->CommandCount(), commands + 1);
                    QCOMPARE(prompter->messages, oracle.messages);
                    if (!oracle.messages.empty()) ++answered[b.list];
                }
            }
            // Each button has answered with a text at least once on the demo's rows.
            QVERIFY2(answered[b.list] > 0, b.list);
        }
    }
};

QTEST_MAIN(ShownValuesWindowTest)
#include "shown_values_window_test.moc"
