// The weapons, firing and skills controls of the page widgets, on the main window's form with
// the demo character of the smartlinked pistol acting.

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>

#include "combat/base_stats_widget.h"
#include "combat/skill_level_dialog.h"
#include "combat/weapon_mods_widget.h"
#include "core/paths.h"
#include "desk/desk_insides.h"
#include "desk/main_form.h"
#include "import/sheet_pages_widget.h"
#include "support/demo_desk.h"
#include "support/scripted_seams.h"

namespace tw {

namespace {

// One acting desk per test: the real MainForm driven by scripted prompts, random numbers and
// settings. The three doubles are declared before `form` because it is constructed from them, and
// members are destroyed in reverse order, so the form goes first.
struct Desk {
    testing::ScriptedPrompter prompter;
    testing::ScriptedUniform random;
    testing::MemorySettings store;
    MainForm form{prompter, random, store};
    std::deque<int> choices;  // the Skill Level Select answers: 0 base, 1 spec
    int shown = 0;

    Desk() {
        // Faces are queued before anything else runs, so a roll made while loading, importing or
        // taking the turn already finds one.
        random.PushFaces(200, 6);
        testing::LoadDemoDesk(form);
        Insides(form).onShowRoller = [this] { ++shown; };
        // With no answer queued the hook returns without calling Select, which stands for a dialog
        // closed without a choice. A test must therefore fill `choices` before the click that
        // opens the dialog.
        Insides(form).onSkillLevel = [this](SkillLevelForm& dialog) {
            if (choices.empty()) return;
            dialog.Select(choices.front());
            choices.pop_front();
        };
        // The import comes before TurnNext so that the imported character can be the one acting.
        // The tests read her record through P() and rely on it being her own action.
        Insides(form).ImportFiles({JoinPath(form.Options().SR3Dir, "vesna_kroll.sr3")});
        form.Run(MainCommand::TurnNext);
    }
    // Looks the combatant up afresh on each call, so a test reads the record as it stands after
    // the latest click.
    const Player& P() { return form.Current().roster.Current(); }
};

}  // namespace

// Drives the controls by simulated mouse and keyboard input, then checks three places: the redrawn
// widgets, the player record and the roller. Qt Test runs init() before and cleanup() after each
// test slot, so no test sees another's desk.
class CombatWidgetsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Desk> d;
    std::unique_ptr<QWidget> page;
    // These pointers do not own anything: the widgets are children of `page` and are deleted with
    // it. They are valid only from init() until cleanup().
    std::vector<SheetPageWidget*> sheetPages;
    BaseStatsWidget* base = nullptr;
    WeaponModsWidget* mods = nullptr;

    // Searches all descendants of the page by object name and type, so a control of another type
    // under that name counts as missing. A miss records a test failure here, which is why a bare
    // call with its result unused serves as a check that the control exists.
    template <typename T>
    T* Find(const QString& name) {
        T* w = page->findChild<T*>(name);
        if (!w) QTest::qFail(qPrintable("no control " + name), __FILE__, __LINE__);
        return w;
    }
    QString LabelText(const QString& name) { return Find<QLabel>(name)->text(); }
    QString BoxText(const QString& name) { return Find<QLineEdit>(name)->text(); }
    void RenderAll() {
        base->Render();
        mods->Render();
        for (SheetPageWidget* w : sheetPages) w->Render();
    }
    // Check boxes and option buttons take clicks on their indicator and caption only.
    void ClickIndicator(QWidget* w) {
        // By default mouseClick aims at the widget's centre, which in a box stretched by the
        // layout can lie beyond the caption. Six pixels from the left at half height lands on the
        // indicator.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    }
    // Selecting everything first makes the new text replace the old. Keys arrive one by one, so a
    // two-digit text would pass through its first digit as a value of its own; the texts typed in
    // these tests have one digit.
    void Type(const QString& name, const QString& text) {
        QLineEdit* edit = Find<QLineEdit>(name);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Gives the first row whose text contains the fragment, or -1 when there is none; check for -1
    // before selecting, since row -1 means no selection in a QListWidget.
    int WeaponRow(const char* text) {
        auto* list = Find<QListWidget>("lstWeapon");
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().contains(text)) return i;
        return -1;
    }

private slots:
    void init() {
        d = std::make_unique<Desk>();
        // Loading and importing must raise no message, so a message found later in a test comes
        // from that test's own clicks.
        QVERIFY2(d->prompter.messages.empty(), d->prompter.LastMessage().c_str());
        page = std::make_unique<QWidget>();
        const Fight& fight = d->form.Current();
        base = new BaseStatsWidget(fight.basePage, fight.damagePage, fight.sheetPages, d->form,
                                   page.get());
        mods = new WeaponModsWidget(fight.weaponModsPage, d->form, page.get());
        sheetPages = {
            new AttrPageWidget(fight.sheetPages.attr, fight.damagePage, d->form, page.get()),
            new GearPageWidget(fight.sheetPages.gear, d->form, page.get()),
            new SkillsPageWidget(fight.sheetPages.skills, d->form, page.get())};
        auto* layout = new QGridLayout(page.get());
        layout->addWidget(base, 0, 0);
        layout->addWidget(mods, 0, 1);
        // Puts the three pages below the first row: indexes 0, 1 and 2 go to cells (1,0), (1,1)
        // and (2,0).
        for (int i = 0; i < 3; ++i) layout->addWidget(sheetPages[i], 1 + i / 2, i % 2);
        // Redraws every widget on any change, whatever changed. The tests depend on this: they
        // read labels straight after a click without calling Render themselves.
        d->form.Observe([this](const Changes&) { RenderAll(); });
        page->show();
        // Simulated clicks use real geometry, such as a box's height or a list item's rectangle,
        // so the window has to be shown and laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }
    // The page goes first because its widgets were built on the form's pages and on the form
    // itself. From then until the next init() `base`, `mods` and `sheetPages` point at deleted
    // widgets.
    void cleanup() {
        page.reset();
        d.reset();
    }

    void everyControlCarriesItsNameCaptionAndToolTip() {
        // Slot 0 is the primary weapon and slot 1 the secondary; the number ends each control's
        // name.
        for (int s = 0; s < 2; ++s) {
            QString n = QString::number(s);
            QCOMPARE(Find<QLineEdit>("txtTBTT_" + n)->toolTip(), QString("Recoil Number"));
            QCOMPARE(Find<QLineEdit>("txtRC_" + n)->toolTip(), QString("Recoil Comp"));
            QCOMPARE(Find<QLineEdit>("txtGyro_" + n)->toolTip(), QString("Gyro Stabilization"));
            QCOMPARE(Find<QLineEdit>("txtURC_" + n)->toolTip(), QString("Uncompensated Recoil"));
            QCOMPARE(Find<QCheckBox>("chkSmL_" + n)->text(), QString("SmartLink"));
            QCOMPARE(Find<QCheckBox>("chkLaserSight_" + n)->text(), QString("Laser Sight"));
            QCOMPARE(Find<QCheckBox>("chkSmtGoggles_" + n)->text(), QString("Smart Goggles"));
            QCOMPARE(Find<QPushButton>("cmdShots1_" + n)->text(), QString("1"));
            QCOMPARE(Find<QPushButton>("cmdShots3_" + n)->text(), QString("3"));
            QCOMPARE(Find<QPushButton>("cmdShotsFA_" + n)->text(), QString("FA"));
            QCOMPARE(Find<QPushButton>("cmdShotsZ_" + n)->text(), QString("Z"));
            QCOMPARE(Find<QPushButton>("cmdShotsZ_" + n)->toolTip(),
                     QString("Reset to bullet count to zero"));
            Find<QLineEdit>("txtShots_" + n);
            QCOMPARE(Find<QLabel>("lblConceal_" + n)->toolTip(), QString("Conceal / Reach"));
            QCOMPARE(Find<QLabel>("lblDamage_" + n)->toolTip(), QString("DAM"));
            Find<QLabel>("lblAmmo_" + n);
            // The range labels exist once per slot under different names, while the four range
            // buttons are shared by both slots.
            for (int i = 0; i < 4; ++i) {
                Find<QLabel>(QString(s == 0 ? "lblPRng_%1" : "lblSRng_%1").arg(i));
                Find<QRadioButton>(QString("optRangeSel_%1").arg(i));
            }
        }
        QCOMPARE(Find<QLabel>("lblPRng_0")->toolTip(), QString("Short Range (4)"));
        QCOMPARE(Find<QLabel>("lblSRng_3")->toolTip(), QString("Extreme Range (9)"));
        Find<QLabel>("lblPrimary");
        Find<QLabel>("lblSecondary");
        QCOMPARE(Find<QGroupBox>("framePrimary")->title(), QString("Primary Weapon"));
        QCOMPARE(Find<QGroupBox>("frameSecondary")->title(), QString("Secondary Weapon 1/2 skill"));
        QCOMPARE(Find<QCheckBox>("chkTwoGuns")->text(), QString("Firing Two Guns this Turn"));
        QCOMPARE(LabelText("lblWPrim"), QString("+0"));
        QCOMPARE(LabelText("lblWSec"), QString("+0"));
        QCOMPARE(LabelText("lblTNMod"), QString("Mod:+0"));
        QCOMPARE(Find<QLabel>("lblSkill")->toolTip(), QString("Skill Used"));
        QCOMPARE(Find<QPushButton>("cmdSetPrim")->text(), QString("Set Primary"));
        QCOMPARE(Find<QPushButton>("cmdSetSecond")->text(), QString("Set Secon."));
        QCOMPARE(Find<QPushButton>("cmdDisarm")->text(), QString("Disarm"));
        QCOMPARE(Find<QPushButton>("cmdUnarmed")->text(), QString("Unarmed Combat"));
        QCOMPARE(Find<QPushButton>("cmdBody")->text(), QString("Dodge/Body Test"));
        QCOMPARE(Find<QPushButton>("cmdBody")->toolTip(), QString("Dodge / Body Test"));
        QCOMPARE(Find<QPushButton>("cmdSkillPrimary")->text(), QString("PrimWeapSkill"));
        QCOMPARE(Find<QPushButton>("cmdSkillSecondary")->text(), QString("SecWeapSkill"));
        QCOMPARE(Find<QPushButton>("cmdMeleeSkill")->text(), QString("Unarmed Skill"));
        for (const char* b : {"cmdSkillPrimary", "cmdSkillSecondary", "cmdMeleeSkill"})
            QCOMPARE(Find<QPushButton>(b)->toolTip(), QString("Set combat skill"));
        QCOMPARE(LabelText("lblSkillHint"), QString("Double Click fo Skill Test"));
        QCOMPARE(LabelText("lblShotsFired"), QString("Shots Fired"));
        Find<QListWidget>("lstActive");
        Find<QListWidget>("lstOther");
    }

    // Recoil 4 less compensation 1 less gyro 1 leaves 2 uncompensated, which becomes the secondary
    // weapon's +2. Typing alone must trigger the sum, as no Enter or change of focus follows. The
    // result box is read-only because it is derived.
    void typedRecoilBoxesRecomputeTheModifiers() {
        Type("txtTBTT_1", "4");
        Type("txtRC_1", "1");
        Type("txtGyro_1", "1");
        QCOMPARE(BoxText("txtURC_1"), QString("2"));
        QCOMPARE(LabelText("lblWSec"), QString("+2"));
        QVERIFY(Find<QLineEdit>("txtURC_1")->isReadOnly());
    }

    void sightingAidsAndTwoGuns() {
        ClickIndicator(Find<QCheckBox>("chkSmL_0"));
        ClickIndicator(Find<QCheckBox>("chkLaserSight_0"));
        // Only one of the two aids ends up ticked, and the -1 is the laser sight's.
        QVERIFY(!Find<QCheckBox>("chkSmL_0")->isChecked());
        QVERIFY(Find<QCheckBox>("chkLaserSight_0")->isChecked());
        QCOMPARE(LabelText("lblWPrim"), QString("-1"));

        // Two guns with ambidexterity 2: +2, -1 on each slot; the aids struck through.
        ClickIndicator(Find<QCheckBox>("chkTwoGuns"));
        // The tick survives while the box is disabled, so that the aid can return when two-gun
        // fire is switched off. The pointer is used again after later clicks, so a redraw has to
        // update this box in place.
        QCheckBox* laser = Find<QCheckBox>("chkLaserSight_0");
        QVERIFY(laser->isChecked());
        QVERIFY(!laser->isEnabled());
        QVERIFY(laser->font().strikeOut());
        QVERIFY(Find<QCheckBox>("chkSmtGoggles_1")->font().strikeOut());
        // 2 - 1 = +1; were the ticked laser sight still counted, the label would read +0.
        QCOMPARE(LabelText("lblWPrim"), QString("+1"));

        // Switching two guns off brings back the laser sight's -1 without ticking it again.
        ClickIndicator(Find<QCheckBox>("chkTwoGuns"));
        QVERIFY(laser->isEnabled());
        QVERIFY(!laser->font().strikeOut());
        QCOMPARE(LabelText("lblWPrim"), QString("-1"));
    }

    // One continuous scenario: each step starts from the weapon, shots and recoil numbers the
    // previous step left.
    void setFireAndReload() {
        const int pistol = WeaponRow("(HPist)");
        QVERIFY(pistol >= 0);
        Find<QListWidget>("lstWeapon")->setCurrentRow(pistol);
        // Must be queued before the click, because the skill question is asked while Set Primary
        // is being handled.
        d->choices = {0};  // the base rating
        QTest::mouseClick(Find<QPushButton>("cmdSetPrim"), Qt::LeftButton);
        QCOMPARE(d->P().SkillPrimaryValue, int16_t(5));
        QCOMPARE(LabelText("lblDamage_0"), QString("9M"));
        QCOMPARE(LabelText("lblAmmo_0"), QString("12(c)"));
        QCOMPARE(LabelText("lblPRng_3"), QString("60"));
        QVERIFY(LabelText("lblPrimary").startsWith("Vesper Heavy (HPist)"));
        QVERIFY(Find<QCheckBox>("chkSmL_0")->isChecked());

        // Three shots with no compensation give recoil 3; with the smartlink ticked, 2 comes off
        // and the label shows +1.
        QTest::mouseClick(Find<QPushButton>("cmdShots3_0"), Qt::LeftButton);
        QCOMPARE(BoxText("txtShots_0"), QString("3"));
        QCOMPARE(BoxText("txtTBTT_0"), QString("3"));
        QCOMPARE(BoxText("txtURC_0"), QString("3"));
        QCOMPARE(LabelText("lblWPrim"), QString("+1"));
        QCOMPARE(d->form.RollerEngine().DamageCode(), std::string("9M"));
        QCOMPARE(d->form.RollerEngine().Form().tabTest, int(kRangedTab));
        // A count of 1 after both clicks also shows that Set Primary alone did not bring up the
        // roller.
        QCOMPARE(d->shown, 1);

        // The answer to the full-auto prompt has to be waiting before the click; 19 is outside the
        // accepted range and brings the range message.
        d->prompter.inputs = {"19"};
        QTest::mouseClick(Find<QPushButton>("cmdShotsFA_0"), Qt::LeftButton);
        QCOMPARE(d->prompter.LastMessage(), std::string(kFullAutoRange));

        // A typed count must be honoured like one from the buttons. The log line has to take the 7
        // before the box is cleared, or it would report 0.
        Type("txtShots_0", "7");
        QTest::mouseClick(Find<QPushButton>("cmdShotsZ_0"), Qt::LeftButton);
        QCOMPARE(BoxText("txtShots_0"), QString("0"));
        QCOMPARE(
            d->form.GMLog().Use().lstGMinfo.back(),
            "Reload:" + d->form.Current().basePage.weapons.slot[0].lblWeapon + "Shots fired:7");

        QTest::mouseClick(Find<QLabel>("lblPrimary"), Qt::LeftButton);
        QCOMPARE(LabelText("lblSkill"), QString::fromStdString(d->P().SkillPrimaryName));
        // Index 2 is the third of four ranges, counted from 0 for short to 3 for extreme. The
        // choice must reach the player record as well as the button.
        ClickIndicator(Find<QRadioButton>("optRangeSel_2"));
        QCOMPARE(d->P().RangeSel, int16_t(2));
        QVERIFY(Find<QRadioButton>("optRangeSel_2")->isChecked());

        QTest::mouseClick(Find<QPushButton>("cmdDisarm"), Qt::LeftButton);
        QCOMPARE(LabelText("lblPrimary"), QString());
        QCOMPARE(LabelText("lblPRng_3"), QString());
        QVERIFY(!Find<QCheckBox>("chkSmL_0")->isChecked());
        QCOMPARE(BoxText("txtTBTT_0"), QString("3"));  // recoil numbers stay
    }

    void skillsPageDoubleClickTestsTheSkillAndBodyWaitsForAnotherAction() {
        QListWidget* active = Find<QListWidget>("lstActive");
        int stealth = -1;
        for (int i = 0; i < active->count() && stealth < 0; ++i)
            if (active->item(i)->text().startsWith("Stealth")) stealth = i;
        QVERIFY(stealth >= 0);
        // A list receives its mouse events through its viewport, and visualItemRect gives
        // coordinates in that viewport, so both clicks are sent there.
        QRect rect = active->visualItemRect(active->item(stealth));
        QTest::mouseClick(active->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(active->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(d->P().SkillLastValue, int16_t(4));
        QCOMPARE(d->form.RollerEngine().Form().tabTest, int(kSkillTab));
        // The roller names the test; "Skill Used" stays the weapon's.
        QVERIFY(d->form.RollerEngine().Form().lblSkill.rfind("Stealth", 0) == 0);
        QVERIFY(!LabelText("lblSkill").startsWith("Stealth"));

        // The refused test must leave the roller as it was, so the tab is still the skill tab that
        // the double click opened.
        QTest::mouseClick(Find<QPushButton>("cmdBody"), Qt::LeftButton);  // her own action
        QCOMPARE(d->prompter.LastMessage(), std::string(kNoDodgeOnOwnTurn));
        QCOMPARE(d->form.RollerEngine().Form().tabTest, int(kSkillTab));

        // The perception test opens the roller's "Percep" page, on her own action too.
        QTest::mouseClick(Find<QPushButton>("cmdPerception"), Qt::LeftButton);
        QCOMPARE(Find<QPushButton>("cmdPerception")->text(), QString("Perception Test"));
        QCOMPARE(d->form.RollerEngine().Form().tabTest, int(kPercepTab));
    }

    void skillLevelDialogOffersBaseAndSpecialization() {
        SkillLevelForm form;
        form.SkillString("Pistols      [4/6]");
        QVERIFY(form.valid);
        // The values are collected inside the timer callback and compared after Run returns,
        // because a failing QCOMPARE in the callback would leave only the callback and not the
        // test.
        QString seenTitle, seenBase, seenSpec, seenSkill;
        int seenWidth = 0, captionWidth = 0;
        // Run blocks in the dialog's own event loop, so the callback is queued beforehand and
        // fires once that loop is turning. It reads every text before its click, since the click
        // ends the dialog.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<SkillLevelDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            seenTitle = dialog->windowTitle();
            seenSkill = dialog->findChild<QLabel*>("lblSkill")->text();
            seenBase = dialog->findChild<QPushButton*>("cmdSkillSelect_0")->text();
            auto* spec = dialog->findChild<QPushButton*>("cmdSkillSelect_1");
            seenSpec = spec->text();
            // The caption fits its title bar, not "Skill Le...Select".
            seenWidth = dialog->width();
            captionWidth = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle());
            QTest::mouseClick(spec, Qt::LeftButton);
        });
        SkillLevelDialog::Run(form, nullptr);
        QCOMPARE(seenTitle, QString("Skill Level Select"));
        QCOMPARE(seenSkill, QString("Pistols      [4/6]"));
        QCOMPARE(seenBase, QString("Base : 4"));
        QCOMPARE(seenSpec, QString("Spec : 6"));
        QCOMPARE(form.SelValue, int16_t(6));
        // The caption is measured in the dialog's own font, with 100 pixels to spare for the rest
        // of the title bar.
        QVERIFY2(seenWidth >= captionWidth + 100,
                 qPrintable(QString("%1 < %2 + 100").arg(seenWidth).arg(captionWidth)));

        // Closing the dialog without a choice must also end Run, and leaves the selected value at
        // 0.
        SkillLevelForm closed;
        closed.SkillString("Pistols [4/6]");
        QTimer::singleShot(0, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        SkillLevelDialog::Run(closed, nullptr);
        QCOMPARE(closed.SelValue, int16_t(0));
    }
};

}  // namespace tw

// Supplies main() with a QApplication, which widgets need. The generated moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tw::CombatWidgetsTest)
#include "combat_widgets_test.moc"
