// Every enabled control of the main window and the dice roller, used once on a demo fight:
// each either leaves the fight as it was or reaches the desk through its one entry point.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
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
    int used = 0;

    // Runs one use of a control and checks the rule.
    template <typename F>
    void Use(const QString& what, F&& use) {
        const Fight before = form->Current();
        const long commands = form->CommandCount();
        use();
        ++used;
        if (!(form->Current() == before) && form->CommandCount() == commands) unseen << what;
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
            Use(c->objectName(), [c] { c->setCurrentIndex(c->count() - 1); });
        }
        for (QTabWidget* t : root->findChildren<QTabWidget*>()) {
            for (int i = t->count() - 1; i >= 0; --i)
                Use(t->objectName() + "/" + QString::number(i), [t, i] { t->setCurrentIndex(i); });
        }
    }

private slots:
    void init() {
        program.emplace(TARNWICK_EXAMPLES);
        random = std::make_unique<testing::ScriptedUniform>();
        random->PushFaces(2000, 5);
        form = std::make_unique<MainForm>(prompter, *random, store);
        form->settings.SR3Dir = JoinPath(TARNWICK_EXAMPLES, "sr3");
        form->settings.DatDir = JoinPath(TARNWICK_EXAMPLES, "data");
        window = std::make_unique<MainWindow>(*form, prompter);
        window->LoadWindow();
        // The modal Skill Level Select closes without a choice here.
        form->onSkillLevel = [](SkillLevelForm&) {};
        window->show();
        form->ImportFiles(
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

        RollerWindow* roller = window->Roller();
        QVERIFY(roller);
        roller->ShowRoller();
        UseWidgets(roller);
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
    }
};

}  // namespace tw

QTEST_MAIN(tw::EntryPointTest)
#include "entry_point_test.moc"
