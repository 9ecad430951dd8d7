// What a screen reader finds in each window, read through Qt's accessibility interface: every
// visible control a user can work (buttons, check boxes, options, text boxes, lists, combo
// boxes, tables, tabs, sliders) has a name of at least three letters, on every page of every
// tab set. Offscreen there is no platform bridge and none is needed: the interfaces answer
// whether or not a client listens (QAccessible::isActive() stays false), and they are what the
// bridge hands a screen reader. Two things Qt decides: on Linux a drop-down list is read by its
// current item, and a list reports no label relation, so those are checked by description and
// name alone.

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <map>
#include <memory>
#include <optional>

#include "combat/skill_level_dialog.h"
#include "combat/skills.h"
#include "core/paths.h"
#include "core/profile.h"
#include "critters/critter_window.h"
#include "desk/main_form.h"
#include "import/loader_dialog.h"
#include "qt/about_dialog.h"
#include "roller/roller_window.h"
#include "state/gm_window.h"
#include "support/program_folder.h"
#include "support/scripted_seams.h"
#include "support/window_desk.h"
#include "ui/display_dialog.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"

using namespace tw;

namespace {

bool Interactive(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::EditableText:
        case QAccessible::List:
        case QAccessible::ComboBox:
        case QAccessible::Table:
        case QAccessible::PageTab:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
            return true;
        default:
            return false;
    }
}

int Letters(const QString& text) {
    int n = 0;
    for (QChar c : text)
        if (c.isLetter()) ++n;
    return n;
}

// A control as the walk met it: what the accessibility interface says of it.
struct Spoken {
    QString name;
    QString description;
    QString label;  // the object name of the label it is labelled by
};

// One window read through the accessibility tree, page by page.
struct Reading {
    std::map<QString, Spoken> controls;  // by object name, tabs as "<tab bar>#<index>"
    QSet<QString> offenders;
    int visited = 0;

    void Walk(QAccessibleInterface* iface) {
        if (!iface || iface->state().invisible) return;
        ++visited;
        QAccessible::Role role = iface->role();
        if (Interactive(role)) {
            QString key = iface->object() ? iface->object()->objectName() : QString();
            if (role == QAccessible::PageTab) {
                // A tab widget's bar carries Qt's own name: the tabs go by the tab widget's.
                QAccessibleInterface* bar = iface->parent();
                QObject* owner = bar ? bar->object() : nullptr;
                if (owner && owner->objectName().startsWith("qt_")) owner = owner->parent();
                key = (owner ? owner->objectName() : QString("?")) + "#" +
                      QString::number(bar ? bar->indexOfChild(iface) : -1);
            } else if (key.isEmpty()) {
                key =
                    QString("<unnamed %1>")
                        .arg(iface->object() ? iface->object()->metaObject()->className() : "item");
            }
            const QString name = iface->text(QAccessible::Name);
            QString label;
            const auto labels = iface->relations(QAccessible::Label);
            if (!labels.isEmpty() && labels.first().first->object())
                label = labels.first().first->object()->objectName();
            controls[key] = {name, iface->text(QAccessible::Description), label};
            if (Letters(name) < 3) offenders.insert(QString("%1 \"%2\"").arg(key, name));
            // Anyone finds a control by its name, in a test or in the running program.
            if (key.startsWith("<unnamed")) offenders.insert(QString("%1 \"%2\"").arg(key, name));
            // A list's rows and a table's cells are its content, not controls of their own.
            if (role == QAccessible::List || role == QAccessible::Table) return;
        }
        for (int i = 0; i < iface->childCount(); ++i) Walk(iface->child(i));
    }
    void Walk(QWidget* window) {
        QCoreApplication::processEvents();
        Walk(QAccessible::queryAccessibleInterface(window));
    }
    // Every page of every tab set in turn, chosen as a click on its tab does; a tab set on a
    // page is walked while its page shows.
    void WalkEveryPage(QWidget* window) {
        QSet<QTabBar*> walked;
        Walk(window);
        WalkTabs(window, walked);
    }
    void WalkTabs(QWidget* window, QSet<QTabBar*>& walked) {
        for (QTabBar* bar : window->findChildren<QTabBar*>()) {
            if (walked.contains(bar) || !bar->isVisibleTo(window)) continue;
            walked.insert(bar);
            for (int i = 0; i < bar->count(); ++i) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                QCOMPARE(bar->currentIndex(), i);
                Walk(window);
                WalkTabs(window, walked);
            }
        }
    }
    QString Report() const {
        QStringList list = offenders.values();
        list.sort();
        // Qt Test cuts a long message: the whole list goes to the log first.
        for (const QString& o : list) qWarning("unnamed: %s", qPrintable(o));
        return QString("%1 controls without a name of three letters: %2")
            .arg(list.size())
            .arg(list.join(", "));
    }
    const Spoken& Of(const QString& name) const {
        static const Spoken none{"<not met>", "", ""};
        auto it = controls.find(name);
        return it == controls.end() ? none : it->second;
    }
};

struct Expected {
    const char* control;
    const char* name;             // nullptr: not checked
    const char* description;      // nullptr: not checked
    const char* label = nullptr;  // the label's object name; nullptr: not checked
};

void Expect(const Reading& r, std::initializer_list<Expected> cases) {
    for (const Expected& e : cases) {
        const Spoken& spoken = r.Of(e.control);
        if (e.name)
            QVERIFY2(spoken.name == e.name,
                     qPrintable(QString("%1: \"%2\"").arg(e.control, spoken.name)));
        if (e.description)
            QVERIFY2(spoken.description == e.description,
                     qPrintable(QString("%1: \"%2\"").arg(e.control, spoken.description)));
        if (e.label)
            QVERIFY2(spoken.label == e.label,
                     qPrintable(QString("%1: labelled by \"%2\"").arg(e.control, spoken.label)));
    }
}

void Show(QWidget* w) {
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

}  // namespace

class AccessibleNamesTest : public testing::WindowDeskTest {
    Q_OBJECT

private slots:
    void init() {
        BuildWindow(TARNWICK_EXAMPLES, 200, 6);
        Show(window.get());
        prompter->fileLists.push_back({JoinPath(form->Options().SR3Dir, "vesna_kroll.sr3"),
                                       JoinPath(form->Options().SR3Dir, "brekka_stone.sr3")});
        window->findChild<QAction*>("mnuFileOpen")->trigger();
    }
    void cleanup() {
        DropWindow();
        ClearProfileCache();
    }

    void mainWindowNamesEveryControlOnEveryPage() {
        Reading r;
        r.WalkEveryPage(window.get());
        QVERIFY2(r.visited > 200, qPrintable(QString::number(r.visited)));
        QVERIFY2(r.offenders.isEmpty(), qPrintable(r.Report()));

        Expect(r, {
                      {"GridX", "Roster", "The combatants in initiative order"},
                      {"Reroll", "Re-roll initiative", nullptr},
                      {"cmdCPplus", "Combat pool: one die more", nullptr},
                      {"cmdKPnegative", "Karma pool: one die less", nullptr},
                      {"cmdLDam_0", "Light physical damage",
                       "Applies one box of damage to the physical track"},
                      {"cmdLDam_1", "Light stun damage",
                       "Applies one box of damage to the stun track"},
                      {"cmdDamZero_1", "Heal all stun damage", nullptr},
                      {"cmdShots1_0", "Fire one shot, primary weapon", nullptr},
                      {"cmdShotsFA_1", "Fire full auto, secondary weapon", nullptr},
                      {"cmdShotsZ_0", "Reload primary weapon", nullptr},
                      // Without a description of its own the tool tip describes it.
                      {"optRangeSel_0", "Short range", "Short Range (4)"},
                      {"txtCP", "Combat pool", nullptr},
                      {"txtRRSLT", "Rolled result (no modifiers)", nullptr},
                      {"txtTBTT_0", "Recoil number, primary weapon", nullptr},
                      {"txtTBTT_1", "Recoil number, secondary weapon", nullptr},
                      {"chkSmL_1", "SmartLink, secondary weapon", nullptr},
                      {"lstEdges", "Edges/Flaws", nullptr},
                      // A caption that says it stays the name.
                      {"cmdPerception", "Perception test", nullptr},
                      {"TabPlayer#0", "Base Stats", nullptr},
                      {"TabInfo#7", "Armor", nullptr},
                      // An abbreviated caption is spoken in full.
                      {"TabInfo#0", "Attributes, pools and health", nullptr},
                      {"TabInfo#1", "Gear and weapons", nullptr},
                  });
    }

    void rollerNamesEveryControlOnEveryTab() {
        window->Roller()->ShowRoller();
        Show(window->Roller());
        Reading r;
        r.WalkEveryPage(window->Roller());
        QVERIFY2(r.visited > 50, qPrintable(QString::number(r.visited)));
        QVERIFY2(r.offenders.isEmpty(), qPrintable(r.Report()));
        Expect(r,
               {
                   {"txtRVar_3", "+2 Multiple Targets", "Ranged target number modifier", "Label6"},
                   {"txtRVar_0", "Uncomp. Recoil", nullptr, "lblRVar_0"},
                   {"txtDamCode", "Damage Code", nullptr, "lblDamCode"},
                   {"txtRVar_2", "Visibility modifier", nullptr},
                   {"txtRVar_25", "+1 per 3 round Burst", "Dodge target number modifier"},
                   // A drop-down list is read by its current item (an empty one by its
                   // name); its description says what it sets.
                   {"cmbPercep", "Perception", nullptr},
                   {"cmbVisability2", nullptr, "Visibility: sets the melee visibility modifier"},
                   {"cmdDicePlusMinus_0", "Number of dice: one more", nullptr},
                   {"txtCPx", "Combat pool adjustment", nullptr},
                   {"cmdCPplusMinus_1", "Return a combat pool die", nullptr},
                   {"txtResult", "Roll results", nullptr},
                   {"tabTest#4", "Perception", nullptr},
                   {"tabPercep#1", "Sound", nullptr},
               });
    }

    void gmWindowNamesEveryControl() {
        window->findChild<QAction*>("mnuViewGM")->trigger();
        GMWindow* gm = window->GM().Window();
        QVERIFY(gm);
        Show(gm);
        Reading r;
        r.WalkEveryPage(gm);
        QVERIFY2(r.visited > 3, qPrintable(QString::number(r.visited)));
        QVERIFY2(r.offenders.isEmpty(), qPrintable(r.Report()));
        Expect(r, {{"lstGMinfo", "GM log", nullptr}, {"cmdAddNote", "Add Note", nullptr}});
    }

    void optionsNamesEveryControlOnEveryTab() {
        OptionsDialog options(form->Options(), *prompter, window.get());
        Show(&options);
        Reading r;
        r.WalkEveryPage(&options);
        QVERIFY2(r.visited > 5, qPrintable(QString::number(r.visited)));
        QVERIFY2(r.offenders.isEmpty(), qPrintable(r.Report()));
        Expect(r, {{"DirListLocate", "SR3 Directory", nullptr, "Label1"},
                   {"cmdBrowseDat", "Browse for the DAT directory",
                    "Choose the folder of the data files"}});
    }

    void skillLevelSelectNamesBothChoices() {
        SkillLevelForm skill;
        skill.SkillString("Pistols [4/6]");
        SkillLevelDialog dialog(skill, window.get());
        Show(&dialog);
        Reading r;
        r.WalkEveryPage(&dialog);
        QVERIFY2(r.visited > 2, qPrintable(QString::number(r.visited)));
        QVERIFY2(r.offenders.isEmpty(), qPrintable(r.Report()));
        // The captions carry the ratings and stay the names.
        Expect(r, {{"cmdSkillSelect_0", "Base : 4", "Rolls with the skill's base rating"},
                   {"cmdSkillSelect_1", "Spec : 6", nullptr}});
    }

    // The smaller windows both programs open: the file loader, the Information list, About.
    void loaderInformationAndAboutNameEveryControl() {
        FileDialogRequest request;
        request.title = "Open";
        request.startFolder = form->Options().SR3Dir;
        request.filter = "Character Files (*.sr3)|*.sr3";
        LoaderDialog loader(request, window.get());
        DisplayDialog display({"Line one", "Line two"}, window.get());
        AboutDialog about("Tarnwick", "About Project1", window.get());
        for (QWidget* w : std::initializer_list<QWidget*>{&loader, &display, &about}) {
            Show(w);
            Reading r;
            r.WalkEveryPage(w);
            QVERIFY2(r.visited > 2, qPrintable(w->objectName()));
            QVERIFY2(r.offenders.isEmpty(), qPrintable(w->objectName() + ": " + r.Report()));
            if (w == &display) Expect(r, {{"lstDisplay", "Information", nullptr}});
            if (w == &about) Expect(r, {{"cmdOK", "OK, close the About box", nullptr}});
        }
    }

    void critterEditorNamesEveryControlOnEveryTab() {
        testing::ScriptedPrompter critterPrompter;
        testing::MemorySettings critterStore;
        CritterWindow critters(
            Settings{JoinPath(TARNWICK_EXAMPLES, "sr3"), JoinPath(TARNWICK_EXAMPLES, "data")},
            critterPrompter, critterStore);
        Show(&critters);
        Reading r;
        r.WalkEveryPage(&critters);
        QVERIFY2(r.visited > 50, qPrintable(QString::number(r.visited)));
        QVERIFY2(r.offenders.isEmpty(), qPrintable(r.Report()));
        Expect(r, {
                      {"txtAttr_0", "Body", nullptr, "lblAttr_0"},
                      {"txtAttr_2", "Strength", nullptr, "lblAttr_2"},
                      {"lstSelPowers", "Creature's Powers", nullptr},
                      {"txtCombat", "Combat pool", nullptr},
                      {"txtKarma", "Karma pool", nullptr},
                      {"cmdAddPowers", "Add power", nullptr},
                      {"lstSelWeakness", "Creature's Weakness", nullptr},
                      {"Save", "Save", nullptr},
                  });
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
