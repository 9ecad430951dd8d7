// Every enabled control of the main window and the dice roller, used once on a demo fight:
// each either leaves the fight as it was or reaches the desk through its one entry point.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "core/paths.h"
#include "core/profile.h"
#include "desk/desk_insides.h"
#include "desk/main_form.h"
#include "roller/roller_window.h"
#include "support/demo_desk.h"
#include "support/program_folder.h"
#include "support/scripted_seams.h"
#include "ui/main_window.h"

namespace tw {

namespace {

// Answers every prompt with nothing: a message is noted, a question gets an empty answer.
class QuietPrompter : public Prompter {
public:
    void Message(const std::string&) override { ++messages; }
    std::string Input(const std::string&, const std::string&) override { return {}; }
    std::string OpenFile(const FileDialogRequest&) override { return {}; }
    FilePick OpenFiles(const FileDialogRequest&) override { return {}; }
    std::string SaveFile(const FileDialogRequest&) override { return {}; }
    void Beep() override {}
    SaveAnswer AskSave(const std::string&) override { return SaveAnswer::Cancel; }
    bool OpenDocument(const std::string&) override { return true; }
    int messages = 0;
};

using testing::Demo;

}  // namespace

class EntryPointTest : public QObject {
    Q_OBJECT

private:
    std::optional<testing::ScopedProgramFolder> program;
    QuietPrompter prompter;
    std::unique_ptr<testing::ScriptedUniform> random;
    testing::MemorySettings store;
    std::unique_ptr<MainForm> form;
    std::unique_ptr<MainWindow> window;
    QStringList unseen;
    QStringList stale;  // controls that did not show the fight after a use
    int used = 0;

    // What each visible control shows, by kind: text, check mark, selection.
    static QStringList Shown(QWidget* root) {
        QStringList shown;
        auto visible = [](QWidget* w) { return w->isVisible() && !w->objectName().isEmpty(); };
        auto add = [&shown](QObject* o, const QString& what) {
            shown << o->objectName() + "=" + what;
        };
        for (QLineEdit* e : root->findChildren<QLineEdit*>())
            if (visible(e)) add(e, e->text());
        for (QPlainTextEdit* e : root->findChildren<QPlainTextEdit*>())
            if (visible(e)) add(e, e->toPlainText());
        for (QLabel* l : root->findChildren<QLabel*>())
            if (visible(l)) add(l, l->text());
        for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
            if (visible(b) && b->isCheckable()) add(b, b->isChecked() ? "checked" : "unchecked");
        for (QComboBox* c : root->findChildren<QComboBox*>())
            if (visible(c)) add(c, QString::number(c->currentIndex()));
        for (QListWidget* l : root->findChildren<QListWidget*>()) {
            if (!visible(l)) continue;
            QString rows = QString::number(l->currentRow());
            for (int i = 0; i < l->count(); ++i)
                rows += l->item(i)->checkState() == Qt::Checked ? "x" : "-";
            add(l, rows);
        }
        for (QTabWidget* t : root->findChildren<QTabWidget*>())
            if (visible(t)) add(t, QString::number(t->currentIndex()));
        for (QTableWidget* g : root->findChildren<QTableWidget*>()) {
            if (!visible(g)) continue;
            QString cells = QString("%1,%2").arg(g->currentRow()).arg(g->currentColumn());
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c)
                    cells += "|" + (g->item(r, c) ? g->item(r, c)->text() : QString());
            add(g, cells);
        }
        for (QAction* a : root->findChildren<QAction*>())
            if (a->isCheckable() && !a->objectName().isEmpty())
                add(a, a->isChecked() ? "checked" : "unchecked");
        return shown;
    }
    // The main window's and those of its windows on screen (the roller among them).
    QStringList ShownEverywhere() { return Shown(window.get()); }

    // Runs one use of a control and checks the rules: it reached the desk through the entry
    // point, and every visible control shows what the fight holds, as drawing everything from
    // the fight again would show it.
    template <typename F>
    void Use(const QString& what, F&& use) {
        const Fight before = form->Current();
        const long commands = form->CommandCount();
        use();
        ++used;
        if (!(form->Current() == before) && form->CommandCount() == commands) unseen << what;
        const QStringList shown = ShownEverywhere();
        window->Render();
        window->Roller()->Render();
        const QStringList drawn = ShownEverywhere();
        for (qsizetype i = 0; i < shown.size() && i < drawn.size(); ++i)
            if (shown[i] != drawn[i])
                stale << what + ": " + shown[i] + " where the fight has " + drawn[i];
        if (shown.size() != drawn.size()) stale << what + ": controls came or went";
    }

    void UseWidgets(QWidget* root) {
        for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
            if (!b->isEnabled() || b->objectName().isEmpty()) continue;
            // "Mod Info" opens a window of its own, modal, that changes nothing.
            if (b->objectName() == "cmdModDisplay") continue;
            Use(b->objectName(), [b] { b->click(); });
        }
        for (QLineEdit* e : root->findChildren<QLineEdit*>()) {
            if (!e->isEnabled() || e->isReadOnly() || e->objectName().isEmpty()) continue;
            Use(e->objectName(), [e] {
                e->selectAll();
                QTest::keyClicks(e, "3");
            });
        }
        for (QPlainTextEdit* e : root->findChildren<QPlainTextEdit*>()) {
            if (!e->isEnabled() || e->isReadOnly()) continue;
            Use(e->objectName(), [e] { e->setPlainText("a note\nof two lines"); });
        }
        for (QListWidget* l : root->findChildren<QListWidget*>()) {
            if (!l->isEnabled() || l->count() == 0) continue;
            Use(l->objectName(), [l] {
                QListWidgetItem* item = l->item(l->count() - 1);
                l->setCurrentItem(item);
                if (item->flags() & Qt::ItemIsUserCheckable)
                    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked
                                                                          : Qt::Checked);
            });
        }
        for (QComboBox* c : root->findChildren<QComboBox*>()) {
            if (!c->isEnabled() || c->count() < 2) continue;
            // As a person picks: the list's last item by the keyboard.
            Use(c->objectName(), [c] { QTest::keyClick(c, Qt::Key_End); });
        }
        for (QTabWidget* t : root->findChildren<QTabWidget*>()) {
            for (int i = t->count() - 1; i >= 0; --i)
                Use(t->objectName() + "/" + QString::number(i), [t, i] { t->setCurrentIndex(i); });
        }
    }

    // Each page of a tab control shown in turn, its controls used while it is on screen.
    void UsePages(QTabWidget* tabs) {
        for (int i = 0; i < tabs->count(); ++i) {
            Use(tabs->objectName() + "/" + QString::number(i),
                [tabs, i] { tabs->setCurrentIndex(i); });
            UseWidgets(tabs->widget(i));
        }
    }

private slots:
    void init() {
        program.emplace(TARNWICK_EXAMPLES);
        random = std::make_unique<testing::ScriptedUniform>();
        random->PushFaces(2000, 5);
        form = std::make_unique<MainForm>(prompter, *random, store);
        form->Options().SR3Dir = JoinPath(TARNWICK_EXAMPLES, "sr3");
        form->Options().DatDir = JoinPath(TARNWICK_EXAMPLES, "data");
        window = std::make_unique<MainWindow>(*form, prompter);
        window->LoadWindow();
        // The modal Skill Level Select closes without a choice here.
        Insides(*form).onSkillLevel = [](SkillLevelForm&) {};
        window->show();
        Insides(*form).ImportFiles(
            {Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3"), Demo("Bog Lurker.sr3")});
        form->Run(MainCommand::TurnNext);  // someone acts: the firing buttons do something
        window->Render();
    }
    void cleanup() {
        window.reset();
        form.reset();
        program.reset();
        ClearProfileCache();
    }

    void everyControlReachesTheDeskThroughItsEntryPoint() {
        QTableWidget* grid = window->findChild<QTableWidget*>("GridX");
        QVERIFY(grid);
        for (int row = 0; row < 3; ++row) {
            Use("GridX click", [grid, row] {
                QRect cell = grid->visualItemRect(grid->item(row, 0));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            });
            Use("GridX key", [grid] { QTest::keyClick(grid, Qt::Key_7); });
            Use("GridX down", [grid] { QTest::keyClick(grid, Qt::Key_Down); });
        }
        // A page is built at its tab's first show: every tab opened once, back to the first.
        for (const char* name : {"TabPlayer", "TabInfo"}) {
            auto* tabs = window->findChild<QTabWidget*>(name);
            for (int i = tabs->count() - 1; i >= 0; --i) tabs->setCurrentIndex(i);
        }
        UseWidgets(window->findChild<QTabWidget*>("TabPlayer"));
        UseWidgets(window->findChild<QTabWidget*>("TabInfo"));
        UsePages(window->findChild<QTabWidget*>("TabPlayer"));
        UsePages(window->findChild<QTabWidget*>("TabInfo"));

        RollerWindow* roller = window->Roller();
        QVERIFY(roller);
        roller->ShowRoller();
        UseWidgets(roller);
        roller->ShowRoller();  // again: its Done has hidden it
        UsePages(roller->findChild<QTabWidget*>("tabTest"));
        roller->hide();

        // The menus and the toolbar last: they end the turn, remove and clear the roster.
        for (QAction* a : window->findChildren<QAction*>()) {
            const QString name = a->objectName();
            // The windows' own, each a modal window or the end: Options, About, Exit.
            if (name.isEmpty() || !a->isEnabled() || name == "mnuViewOptions" ||
                name.contains("About") || name == "mnuFileExit" || a->menu())
                continue;
            Use(name, [a] { a->trigger(); });
        }
        QVERIFY2(used > 150, qPrintable(QString::number(used)));
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(", ")));
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join("\n")));
    }
};

}  // namespace tw

QTEST_MAIN(tw::EntryPointTest)
#include "entry_point_test.moc"
