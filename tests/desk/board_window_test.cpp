// frmBoard beside the real main window on the demo desk: it follows Next, the damage buttons,
// Inactive and Hide From Board at once, leaves the conditions out on request and goes full
// screen on F11; who has acted is marked, Hide Conditions From Board keeps the row without its
// condition, the header lines are spoken as they read, and the rows fit the window.

#include "desk/board_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextLayout>
#include <cmath>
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
#include "support/window_desk.h"
#include "ui/main_window.h"

using namespace tw;

namespace {

using testing::Demo;

}  // namespace

// Runs the board against a fresh main window for every test: init builds the window in a temporary
// folder and opens three demo records, and cleanup takes it all down again. The tests press keys,
// trigger menu actions and click buttons of the main window, then read the board's rows and
// labels. Widgets are looked up by object name on each call, so a helper reflects the state at
// that moment and nothing may be kept across an action that could reorder the rows.
class BoardWindowTest : public testing::WindowDeskTest {
    Q_OBJECT

    std::optional<testing::TempDir> folder;

    QAction* Action(const char* name) { return window->findChild<QAction*>(name); }
    // Null until the board has been opened for the first time. List, Label and Rows go through
    // this pointer unchecked, so a test has to trigger mnuViewBoard before it uses them.
    BoardWindow* Board() { return window->findChild<BoardWindow*>("frmBoard"); }
    QListWidget* List() { return Board()->findChild<QListWidget*>("lstBoard"); }
    // A copy of the texts, top to bottom, as they are now. Call it again after each action,
    // because an earlier copy does not follow the list.
    QStringList Rows() {
        QStringList rows;
        for (int i = 0; i < List()->count(); ++i) rows << List()->item(i)->text();
        return rows;
    }
    QString Label(const char* name) { return Board()->findChild<QLabel*>(name)->text(); }
    QTableWidget* Grid() { return window->findChild<QTableWidget*>("GridX"); }
    // Names from the first column, with empty or missing cells skipped, so an index into the
    // result is not necessarily a grid row. The tests take the first name as the one who acts
    // first.
    QStringList GridNames() {
        QStringList names;
        for (int r = 0; r < Grid()->rowCount(); ++r)
            if (Grid()->item(r, 0) && !Grid()->item(r, 0)->text().isEmpty())
                names << Grid()->item(r, 0)->text();
        return names;
    }
    // With TW_GRAB_DIR set, the board as painted goes to <dir>/<name>.png, to be looked at.
    void Grab(const char* name) {
        // An unset variable gives an empty array, so an ordinary run writes no pictures.
        const QByteArray dir = qgetenv("TW_GRAB_DIR");
        if (dir.isEmpty()) return;
        QApplication::processEvents();  // the layout the next paint would have
        Board()->grab().save(QString(dir) + "/" + name + ".png");
    }
    // The sign is given as escaped UTF-8 bytes, so the comparison does not depend on the encoding
    // the compiler assumes for this source.
    static QString Marker() { return QString::fromUtf8("\xE2\x96\xB6"); }
    // A list search by regular expression has to match the whole string, hence the ".*" on both
    // sides of the name; escaping keeps characters such as a dot literal. The result is the first
    // matching row, or -1 when there is none, which must be ruled out before it is used as an
    // index.
    int RowOf(const QString& name) {
        return Rows().indexOf(QRegularExpression(".*" + QRegularExpression::escape(name) + ".*"));
    }
    // Whether `text` in `font`, broken between words or, for a word wider than a line, inside
    // it, fits into `area`.
    static bool Fits(const QString& text, const QFont& font, const QRect& area) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // The option has to be set before beginLayout, since the lines are broken by the rules in
        // force when they are created.
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        // createLine returns an invalid line once the text is used up. The width must be set on
        // each line before its height is read and the next one is made, because it decides where
        // the following line starts.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            height += line.height();
        }
        layout.endLayout();
        // Line heights are fractions while the rectangle is in whole pixels, so half a pixel is
        // allowed: lines adding up to 90.4 fit an area 90 high, 90.6 do not. An area without width
        // never fits, whatever its height.
        return area.width() > 0 && height <= area.height() + 0.5;
    }
    // WCAG contrast of two colours.
    static double Contrast(const QColor& a, const QColor& b) {
        // Relative luminance: each channel, from 0 to 1, is made linear first and then weighted.
        // The weights add up to 1, so black gives 0 and white gives 1.
        auto luminance = [](const QColor& c) {
            auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                   0.0722 * channel(c.blueF());
        };
        const double la = luminance(a), lb = luminance(b);
        // Lighter over darker, so the order of the arguments does not matter. The result runs from
        // 1 for equal colours to 21 for white on black, which is 1.05 / 0.05.
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }
    // Asks the accessibility interface, as a screen reader would, and not the accessibleName
    // property, which stays empty for a label that is spoken by its own text. Without an interface
    // the result is empty and the comparison fails.
    static QString Spoken(QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a ? a->text(QAccessible::Name) : QString();
    }

private slots:
    // Qt Test calls this before every test function and every data row. The folder must exist
    // first, because the window is built on its path.
    void init() {
        folder.emplace();
        BuildWindow(folder->Path(), 200, 4);  // Show Conditions writes tarnwick.ini here
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        prompter->messages.clear();
        // The answer to the file dialog is queued before Open is triggered, since the dialog is
        // answered while the action runs. The three files give the three combatants the tests
        // count on.
        prompter->fileLists.push_back(
            {Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3"), Demo("Bog Lurker.sr3")});
        Action("mnuFileOpen")->trigger();
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
    }
    // Also runs after a failed test. The window goes before the folder it works in, and the
    // profile cache is emptied so that the next test does not see settings remembered from this
    // one.
    void cleanup() {
        DropWindow();
        folder.reset();
        ClearProfileCache();
    }

    void opensFromTheViewMenuWithF10() {
        QCOMPARE(Action("mnuViewBoard")->shortcut(), QKeySequence(Qt::Key_F10));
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
        Board()->close();
        Action("mnuViewBoard")->trigger();
        QCOMPARE(Board(), first);
        QVERIFY(first->isVisible());
    }

    void followsNextDamageInactiveAndHideFromBoard() {
        Action("mnuViewBoard")->trigger();
        // Taken before the first Next, and used to the end of the test: the steps below build on
        // each other, and the combatant is found by name once the rows may have moved.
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
        // Damage can change the order, so the row is looked up again and no longer assumed to be
        // the first.
        const int dying = Rows().indexOf(QRegularExpression(".*" + names[0] + ".*"));
        QVERIFY(dying >= 0);
        QVERIFY2(Rows()[dying].contains("Dying"), qPrintable(Rows()[dying]));
        // The board speaks of damage in words and does not give box counts.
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
        QVERIFY(!Label("lblBoardNow").contains(names[0]));
        // A hidden combatant must not show through the header either, neither as the one acting
        // nor as the one to come.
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
        QVERIFY(conditions->isChecked());
        conditions->trigger();
        QVERIFY(!conditions->isChecked());
        QVERIFY(!form->Options().BoardConditions);
        QVERIFY(!Rows().join("\n").contains("Damage"));
        // The whole file is compared, byte for byte: the one changed option under its section,
        // with the spaces around the number and CRLF line ends. Any other key written along with
        // it would fail here.
        QCOMPARE(folder->Read("tarnwick.ini"),
                 std::string("[Tarnwick]\r\nBoardConditions= 0 \r\n"));
        // Read back at the next start.
        ClearProfileCache();
        Settings next;
        LoadSettingsAfterSR3Dir(next);
        QVERIFY(!next.BoardConditions);
        conditions->trigger();
        QVERIFY(conditions->isChecked());
        QVERIFY(Rows().join("\n").contains("No Phys. Damage"));
        QVERIFY(prompter->messages.empty());
    }

    void whoHasActedIsMarkedInWordsAndStyle_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("default palette") << false;
        QTest::newRow("dark palette") << true;
    }
    void whoHasActedIsMarkedInWordsAndStyle() {
        QFETCH(bool, dark);
        // Light text on dark, for this test only.
        struct Palette {
            // Initialised before the constructor body runs, so it holds the palette from before
            // the change.
            QPalette kept = QApplication::palette();
            explicit Palette(bool dark) {
                if (!dark) return;
                QPalette p = kept;
                p.setColor(QPalette::Base, QColor(30, 30, 30));
                p.setColor(QPalette::Window, QColor(45, 45, 45));
                p.setColor(QPalette::Text, QColor(235, 235, 235));
                p.setColor(QPalette::WindowText, QColor(235, 235, 235));
                QApplication::setPalette(p);
            }
            // A failed check returns from the test at once. Restoring in the destructor covers
            // that way out too, and keeps the dark colours from leaking into later tests.
            ~Palette() { QApplication::setPalette(kept); }
        } palette(dark);
        Action("mnuViewBoard")->trigger();
        // Proves that the list really took up the palette; otherwise the dark row would only
        // repeat the default one.
        QCOMPARE(List()->palette().color(QPalette::Base),
                 dark ? QColor(30, 30, 30) : palette.kept.color(QPalette::Base));
        Action("mnuTNext")->trigger();
        const QString first = GridNames()[0];
        // The second Next moves on to another combatant, which is what turns the first from "now"
        // into "acted".
        Action("mnuTNext")->trigger();
        const int done = RowOf(first);
        QVERIFY(done >= 0);
        // Every combatant of the demo fight acts in the first pass.
        QVERIFY(Label("lblBoardTurn").endsWith("Pass 1"));
        QVERIFY2(Rows()[done].contains(first + " (acted)"), qPrintable(Rows()[done]));
        QListWidgetItem* item = List()->item(done);
        QVERIFY(item->font().italic());
        const QColor plain = List()->palette().color(QPalette::Text);
        const QColor marked = item->foreground().color();
        QVERIFY(marked != plain);
        // 4.5 to 1 is the WCAG AA minimum for text of normal size. The mark has to differ from
        // plain text and still be readable on the list's own background.
        QVERIFY2(Contrast(marked, List()->palette().color(QPalette::Base)) >= 4.5,
                 qPrintable(marked.name()));
        int acted = 0;
        for (int i = 0; i < List()->count(); ++i) {
            const bool mark = Rows()[i].contains("(acted)");
            acted += mark;
            // Word and style have to agree on every row, in both directions: italics without the
            // word fail just as the word without italics does.
            QCOMPARE(List()->item(i)->font().italic(), mark);
            QVERIFY(!(mark && Rows()[i].contains("(now)")));
        }
        QVERIFY(acted >= 1);
        Grab("board_acted");
        // Previous takes the mark back with it.
        Action("mnuTPrev")->trigger();
        QVERIFY2(!Rows().join("\n").contains("(acted)"), qPrintable(Rows().join("\n")));
        QVERIFY(Rows()[RowOf(first)].contains("(now)"));
    }

    void hideConditionsKeepsTheRowWithoutItsCondition() {
        Action("mnuViewBoard")->trigger();
        window->findChild<QPushButton*>("cmdMDam_0")->click();  // on the combatant shown
        // The name in the record is a byte string in Latin-1, so it is converted as such before it
        // is compared with the row's text.
        const QString name = QString::fromLatin1(form->Current().roster.Current().Name.c_str());
        QVERIFY2(Rows()[RowOf(name)].contains("Mod. Phys. Damage"),
                 qPrintable(Rows()[RowOf(name)]));
        QAction* hide = Action("mnuPHideConditions");
        QVERIFY(hide);
        QCOMPARE(hide->text(), QString("Hide &Conditions From Board"));
        QVERIFY(hide->isCheckable());
        QVERIFY(!hide->isChecked());
        hide->trigger();
        QVERIFY(hide->isChecked());
        QCOMPARE(List()->count(), 3);
        const QString row = Rows()[RowOf(name)];
        QVERIFY2(!row.contains("Damage"), qPrintable(row));
        // Only the combatant shown is affected; the other two keep their condition on the board.
        for (int i = 0; i < 3; ++i)
            if (i != RowOf(name)) QVERIFY(Rows()[i].contains("No Phys. Damage"));
        // Undo shows it again.
        Action("mnuEditUndo")->trigger();
        QVERIFY(!hide->isChecked());
        QVERIFY(Rows()[RowOf(name)].contains("Mod. Phys. Damage"));
    }

    void theHeaderLinesAreSpokenAsTheyRead() {
        Action("mnuViewBoard")->trigger();
        for (const char* name : {"lblBoardTurn", "lblBoardNow", "lblBoardNext"}) {
            auto* label = Board()->findChild<QLabel*>(name);
            QCOMPARE(Spoken(label), label->text());
            QVERIFY(!label->accessibleDescription().isEmpty());
        }
        Action("mnuTNext")->trigger();
        auto* now = Board()->findChild<QLabel*>("lblBoardNow");
        QCOMPARE(Spoken(now), "Now: " + GridNames()[0]);
        QVERIFY(Spoken(Board()->findChild<QLabel*>("lblBoardNext")).startsWith("Next: "));
        QVERIFY(Spoken(Board()->findChild<QLabel*>("lblBoardTurn")).endsWith("Pass 1"));
    }

    void theRowsFitTheWindowAtBothSizes() {
        Action("mnuViewBoard")->trigger();
        // Long names: one of many words, one a single word wider than any line.
        const QString words =
            "Captain Aurelio Vantablack-Montgomery of the Ninth Watch of the "
            "Lower Marrowfen Causeway";
        // Offers no place to break between words, so it can fit only by being broken inside the
        // word.
        const QString word(48, QChar('W'));
        // The names are changed in a copy of the fight, which then replaces the current one as a
        // whole.
        Fight renamed = form->Current();
        const std::vector<int> used = renamed.roster.UsedSlots();
        QCOMPARE(used.size(), size_t(3));
        renamed.roster.Players[used[0]].Name = words.toStdString();
        renamed.roster.Players[used[1]].Name = word.toStdString();
        form->Replace(renamed);
        Action("mnuTNext")->trigger();
        // The damage adds condition words to the row, and the Next before it adds the sign and
        // "(now)", so the rows are measured at a demanding length.
        window->findChild<QPushButton*>("cmdSDam_0")->click();
        window->findChild<QPushButton*>("cmdMDam_1")->click();
        QVERIFY(RowOf(words) >= 0);
        QVERIFY(RowOf(word) >= 0);

        for (const QSize size : {QSize(1920, 1080), QSize(800, 600)}) {
            Board()->resize(size);
            // The window system may apply a new size later, so this waits for it. The events
            // processed next let the layout catch up before anything is measured.
            QTRY_COMPARE(Board()->size(), size);
            QApplication::processEvents();
            const QString at = QString("%1x%2").arg(size.width()).arg(size.height());
            QVERIFY2(!List()->horizontalScrollBar()->isVisible(), qPrintable(at));
            // A range of zero means there is nothing to scroll to sideways, which a hidden scroll
            // bar alone would not prove.
            QCOMPARE(List()->horizontalScrollBar()->maximum(), 0);
            QVERIFY(List()->font().pointSize() >= 20);
            const int viewport = List()->viewport()->width();
            int wrapped = 0;
            for (int i = 0; i < List()->count(); ++i) {
                QListWidgetItem* item = List()->item(i);
                const QRect r = List()->visualItemRect(item);
                const QString what = at + ": " + item->text();
                QVERIFY2(item->font().pointSize() >= 20, qPrintable(what));
                // QRect::right() is the last pixel inside, left + width - 1, so the comparison is
                // strict: a row from 0 that is 800 wide ends at 799 and fits a viewport of 800.
                QVERIFY2(r.left() >= 0 && r.right() < viewport, qPrintable(what));
                const int m = kBoardRowMargin;
                // The text is measured inside the row's margin on all four sides, so a row that
                // fits only by running into its margin fails.
                QVERIFY2(Fits(item->text(), item->font(), r.adjusted(m, m, -m, -m)),
                         qPrintable(what));
                // Counts the rows whose text on a single line would be wider than the row. If
                // there were none, the fit checks would pass without any wrapping having been
                // tested.
                wrapped += QFontMetrics(item->font()).horizontalAdvance(item->text()) > r.width();
            }
            QVERIFY2(wrapped >= 1, qPrintable(at));  // the long rows had to wrap
            QWidget* central = Board()->centralWidget();
            for (const char* name : {"lblBoardTurn", "lblBoardNow", "lblBoardNext"}) {
                auto* label = Board()->findChild<QLabel*>(name);
                const QString what = at + ": " + label->text();
                QVERIFY2(label->isVisible() && label->height() > 0, qPrintable(what));
                QVERIFY2(
                    label->geometry().left() >= 0 && label->geometry().right() < central->width(),
                    qPrintable(what));
                // Being visible and inside the window is not enough: a label can still cut off its
                // text, so the wrapped height is measured as for the rows.
                QVERIFY2(Fits(label->text(), label->font(), label->contentsRect()),
                         qPrintable(what));
                QVERIFY(label->font().pointSize() >= 20);
            }
            Grab(qPrintable("board_fit_" + at));
        }
    }

    void f11InsideTheBoardTogglesFullScreen() {
        Action("mnuViewBoard")->trigger();
        Board()->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Board()));
        QVERIFY(!Board()->isFullScreen());
        QTest::keyClick(Board(), Qt::Key_F11);
        // Full screen may be granted by the window system only after the key has been handled, so
        // the state is polled both on the way in and on the way out.
        QTRY_VERIFY(Board()->isFullScreen());
        QTest::keyClick(Board(), Qt::Key_F11);
        QTRY_VERIFY(!Board()->isFullScreen());
        // F11 in the board never reached the main window's Show Roller.
        QVERIFY(!window->Roller()->isVisible());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included after the
// class because a Q_OBJECT class defined in a source file has to be complete at that point.
QTEST_MAIN(BoardWindowTest)
#include "board_window_test.moc"
