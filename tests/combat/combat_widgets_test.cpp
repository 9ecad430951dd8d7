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
#include <memory>

#include "combat/base_stats_widget.h"
#include "combat/combat_buttons_widget.h"
#include "combat/skill_level_dialog.h"
#include "combat/weapon_mods_widget.h"
#include "combat_fakes.h"

namespace tw {

using testing::DeskFixture;

class CombatWidgetsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DeskFixture> d;
    std::unique_ptr<QWidget> page;
    WeaponSlotWidget* slot0 = nullptr;
    WeaponSlotWidget* slot1 = nullptr;
    FiringControlsWidget* firing = nullptr;
    WeaponModsWidget* mods = nullptr;
    WeaponButtonsWidget* buttons = nullptr;
    SkillsPageWidget* skills = nullptr;
    BodyTestButton* body = nullptr;

    template <typename T>
    T* Find(const QString& name) {
        T* w = page->findChild<T*>(name);
        if (!w) QTest::qFail(qPrintable("no control " + name), __FILE__, __LINE__);
        return w;
    }
    QString LabelText(const QString& name) { return Find<QLabel>(name)->text(); }
    QString BoxText(const QString& name) { return Find<QLineEdit>(name)->text(); }
    void RenderAll() {
        slot0->Render();
        slot1->Render();
        firing->Render();
        mods->Render();
        skills->Render();
    }
    template <typename W>
    void Watch(W* w) {
        connect(w, &W::Changed, this, [this] { RenderAll(); });
    }
    // Check boxes and option buttons take clicks on their indicator and caption only.
    void ClickIndicator(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    }
    void Type(const QString& name, const QString& text) {
        QLineEdit* edit = Find<QLineEdit>(name);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

private slots:
    void init() {
        d = std::make_unique<DeskFixture>();
        page = std::make_unique<QWidget>();
        slot0 = new WeaponSlotWidget(d->desk, 0, page.get());
        slot1 = new WeaponSlotWidget(d->desk, 1, page.get());
        firing = new FiringControlsWidget(d->desk, page.get());
        mods = new WeaponModsWidget(d->desk, page.get());
        buttons = new WeaponButtonsWidget(d->desk, page.get());
        skills = new SkillsPageWidget(d->desk, page.get());
        body = new BodyTestButton(d->desk, page.get());
        auto* layout = new QGridLayout(page.get());
        layout->addWidget(slot0, 0, 0);
        layout->addWidget(slot1, 1, 0);
        layout->addWidget(firing, 2, 0);
        layout->addWidget(mods, 0, 1, 3, 1);
        layout->addWidget(buttons, 0, 2);
        layout->addWidget(skills, 1, 2);
        layout->addWidget(body, 2, 2);
        Watch(slot0);
        Watch(slot1);
        Watch(firing);
        Watch(mods);
        Watch(buttons);
        Watch(skills);
        Watch(body);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }
    void cleanup() {
        page.reset();
        d.reset();
    }

    void everyControlCarriesItsNameCaptionAndToolTip() {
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
            QCOMPARE(BoxText("txtShots_" + n), QString("0"));
            QCOMPARE(Find<QLabel>("lblConceal_" + n)->toolTip(), QString("Conceal / Reach"));
            Find<QLabel>("lblDamage_" + n);
            Find<QLabel>("lblAmmo_" + n);
            for (int i = 0; i < 4; ++i) {
                Find<QLabel>(QString(s == 0 ? "lblPRng_%1" : "lblSRng_%1").arg(i));
                Find<QRadioButton>(QString("optRangeSel_%1").arg(i));
            }
        }
        Find<QLabel>("lblPrimary");
        Find<QLabel>("lblSecondary");
        QCOMPARE(Find<QGroupBox>("fraPrimaryWeapon")->title(), QString("Primary Weapon"));
        QCOMPARE(Find<QGroupBox>("fraSecondaryWeapon")->title(),
                 QString("Secondary Weapon 1/2 skill"));
        QCOMPARE(Find<QCheckBox>("chkTwoGuns")->text(), QString("Firing Two Guns this Turn"));
        QCOMPARE(LabelText("lblWPrim"), QString("+0"));
        QCOMPARE(LabelText("lblWSec"), QString("+0"));
        QCOMPARE(LabelText("lblTNMod"), QString("Mod:+0"));
        QCOMPARE(Find<QPushButton>("cmdSetPrim")->text(), QString("Set Primary"));
        QCOMPARE(Find<QPushButton>("cmdSetSecond")->text(), QString("Set Secon."));
        QCOMPARE(Find<QPushButton>("cmdDisarm")->text(), QString("Disarm"));
        QCOMPARE(Find<QPushButton>("cmdUnarmed")->text(), QString("Unarmed Combat"));
        QCOMPARE(Find<QPushButton>("cmdBody")->text(), QString("Dodge/Body Test"));
        QCOMPARE(Find<QPushButton>("cmdBody")->toolTip(), QString("Dodge / Body Test"));
        QCOMPARE(Find<QPushButton>("cmdSkillPrimary")->text(), QString("PrimWeapSkill"));
        QCOMPARE(Find<QPushButton>("cmdSkillSecondary")->text(), QString("SecWeapSkill"));
        QCOMPARE(Find<QPushButton>("cmdMeleeSkill")->text(), QString("Unarmed Skill"));
        QCOMPARE(Find<QPushButton>("cmdMeleeSkill")->toolTip(), QString("Set combat skill"));
        QCOMPARE(LabelText("lblSkillHint"), QString("Double Click fo Skill Test"));
        Find<QListWidget>("lstActive");
        Find<QListWidget>("lstOther");
        Find<QLabel>("lblShotsFired");
    }

    void typedRecoilBoxesRecomputeTheModifiers() {
        Type("txtTBTT_1", "4");
        Type("txtRC_1", "1");
        Type("txtGyro_1", "1");
        QCOMPARE(BoxText("txtURC_1"), QString("2"));
        QCOMPARE(LabelText("lblWSec"), QString("+2"));
        QCOMPARE(d->P().TBTTSec, std::string("0"));  // the record waits for the store-back
        QVERIFY(Find<QLineEdit>("txtURC_1")->isReadOnly());
    }

    void sightingAidsAndTwoGuns() {
        ClickIndicator(Find<QCheckBox>("chkSmL_0"));
        ClickIndicator(Find<QCheckBox>("chkLaserSight_0"));
        QVERIFY(!Find<QCheckBox>("chkSmL_0")->isChecked());
        QVERIFY(Find<QCheckBox>("chkLaserSight_0")->isChecked());
        QCOMPARE(LabelText("lblWPrim"), QString("-1"));

        ClickIndicator(Find<QCheckBox>("chkTwoGuns"));
        QCheckBox* laser = Find<QCheckBox>("chkLaserSight_0");
        QVERIFY(laser->isChecked());
        QVERIFY(!laser->isEnabled());
        QVERIFY(laser->font().strikeOut());
        QVERIFY(Find<QCheckBox>("chkSmtGoggles_1")->font().strikeOut());
        QCOMPARE(LabelText("lblWPrim"), QString("+2"));

        ClickIndicator(Find<QCheckBox>("chkTwoGuns"));
        QVERIFY(laser->isEnabled());
        QVERIFY(!laser->font().strikeOut());
        QCOMPARE(LabelText("lblWPrim"), QString("-1"));
    }

    void setFireAndReload() {
        d->P().SkillPrimaryName = "Pistols";
        d->P().SkillPrimaryValue = 5;
        d->Sheet().WeaponList = {"Kestrel (HvPist)  \t9M\t5\tSA\t10(c)\t2"};
        d->host.selectedWeapon = 0;
        QTest::mouseClick(Find<QPushButton>("cmdSetPrim"), Qt::LeftButton);
        QCOMPARE(LabelText("lblDamage_0"), QString("9M"));
        QCOMPARE(LabelText("lblAmmo_0"), QString("10(c)"));
        QCOMPARE(LabelText("lblPRng_3"), QString("60"));
        QCOMPARE(LabelText("lblPrimary"), QString("Kestrel (HvPist) \t9M\t5\tSA\t10(c)\t2"));

        QTest::mouseClick(Find<QPushButton>("cmdShots3_0"), Qt::LeftButton);
        QCOMPARE(BoxText("txtShots_0"), QString("3"));
        QCOMPARE(BoxText("txtTBTT_0"), QString("3"));
        QCOMPARE(BoxText("txtURC_0"), QString("3"));
        QCOMPARE(LabelText("lblWPrim"), QString("+3"));
        QCOMPARE(d->host.RollerEngine().DamageCode(), std::string("9M"));
        QCOMPARE(d->host.RollerEngine().Form().tabTest, int(kRangedTab));

        d->prompter.inputs = {"19"};
        QTest::mouseClick(Find<QPushButton>("cmdShotsFA_0"), Qt::LeftButton);
        QCOMPARE(d->prompter.LastMessage(), std::string(kFullAutoRange));

        Type("txtShots_0", "7");
        QTest::mouseClick(Find<QPushButton>("cmdShotsZ_0"), Qt::LeftButton);
        QCOMPARE(BoxText("txtShots_0"), QString("0"));
        QCOMPARE(d->gmLog.at(1), std::string("Reload:Kestrel (HvPist) \t9M\t5\tSA\t10(c)\t2"
                                             "Shots fired:7"));

        QTest::mouseClick(Find<QLabel>("lblPrimary"), Qt::LeftButton);
        QCOMPARE(LabelText("lblSkill"), QString("Pistols"));
        ClickIndicator(Find<QRadioButton>("optRangeSel_2"));
        QCOMPARE(d->P().RangeSel, int16_t(2));
        QVERIFY(Find<QRadioButton>("optRangeSel_2")->isChecked());

        QTest::mouseClick(Find<QPushButton>("cmdDisarm"), Qt::LeftButton);
        QCOMPARE(LabelText("lblPrimary"), QString());
        QCOMPARE(LabelText("lblPRng_3"), QString());
        QCOMPARE(BoxText("txtTBTT_0"), QString("3"));
    }

    void skillsPageDoubleClickTestsTheSkill() {
        d->Sheet().SkillList = {"Stealth\t[4/6]", "Orbital Law (KNO)\t[3]"};
        d->desk.FillSkills(d->Sheet());
        skills->Render();
        QListWidget* active = Find<QListWidget>("lstActive");
        QCOMPARE(active->count(), 1);
        QCOMPARE(Find<QListWidget>("lstOther")->item(0)->text(), QString("Orbital Law (KNO)\t[3]"));
        d->host.skillChoices = {1};
        d->host.canAct = false;
        QRect rect = active->visualItemRect(active->item(0));
        QTest::mouseClick(active->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(active->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(d->P().SkillLastValue, int16_t(6));
        QCOMPARE(d->host.RollerEngine().Form().tabTest, int(kSkillTab));
        QCOMPARE(LabelText("lblSkill"), QString("Stealth      [4/6]"));

        QTest::mouseClick(Find<QPushButton>("cmdBody"), Qt::LeftButton);
        QCOMPARE(d->host.RollerEngine().Form().tabTest, int(kDamageTab));
    }

    void skillLevelDialogOffersBaseAndSpecialization() {
        SkillLevelForm form;
        form.SkillString("Pistols      [4/6]");
        QVERIFY(form.valid);
        QString seenTitle, seenBase, seenSpec, seenSkill;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<SkillLevelDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            seenTitle = dialog->windowTitle();
            seenSkill = dialog->findChild<QLabel*>("lblSkill")->text();
            seenBase = dialog->findChild<QPushButton*>("cmdSkillSelect_0")->text();
            auto* spec = dialog->findChild<QPushButton*>("cmdSkillSelect_1");
            seenSpec = spec->text();
            QTest::mouseClick(spec, Qt::LeftButton);
        });
        SkillLevelDialog::Run(form, nullptr);
        QCOMPARE(seenTitle, QString("Skill Level Select"));
        QCOMPARE(seenSkill, QString("Pistols      [4/6]"));
        QCOMPARE(seenBase, QString("Base : 4"));
        QCOMPARE(seenSpec, QString("Spec : 6"));
        QCOMPARE(form.SelValue, int16_t(6));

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

QTEST_MAIN(tw::CombatWidgetsTest)
#include "combat_widgets_test.moc"
