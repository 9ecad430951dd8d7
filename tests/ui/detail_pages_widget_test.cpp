// The page widgets of the detail panes on their own, over the main form of a demo desk.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>
#include <clocale>
#include <memory>

#include "combat/base_stats_widget.h"
#include "combat/damage_widget.h"
#include "combat/weapon_mods_widget.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/settings.h"
#include "desk/desk_insides.h"
#include "desk/main_form.h"
#include "import/character_file.h"
#include "import/info_table.h"
#include "import/reference_tables.h"
#include "import/sheet_pages_widget.h"
#include "initiative/combat_table.h"
#include "qt/qt_text.h"
#include "support/scripted_seams.h"

using namespace tw;

namespace {

// A desk with one demo character imported and shown in the panes.
struct Desk {
    // Declared before the desk that is built from them: members are constructed in this order and
    // destroyed in reverse, so the prompter, the random source and the settings exist for the
    // desk's whole life.
    testing::ScriptedPrompter prompter;
    testing::ScriptedUniform random;
    testing::MemorySettings store;
    MainForm desk{prompter, random, store};
    // An alias into the desk's own insides, so filling it in the constructor fills the table the
    // desk itself uses. It also ties this member to this one desk.
    Info& info = Insides(desk).info;
    // Stays 0 until the import returns a slot; SeriousOnThePhysicalTrack takes 0 as a failed
    // import.
    int slot = 0;

    // The order matters: the reference tables are loaded and the random numbers queued before the
    // import, which is handed both, and the character is in the desk before XFerPC is asked to
    // show its slot.
    explicit Desk(const char* file) {
        const std::string data = JoinPath(TARNWICK_EXAMPLES, "data");
        desk.Options().DatDir = data;  // the roller reads its visibility table there
        LoadReferenceTables(Insides(desk).tables, data, prompter);
        info.Init(JoinPath(data, "info.dat"), prompter);
        // Queued ahead so that whatever the import draws is the same in every run.
        for (int i = 0; i < 64; ++i) random.Push(0.5f);
        const std::string path = JoinPath(JoinPath(TARNWICK_EXAMPLES, "sr3"), file);
        // A copy of the fight. The import fills the copy's roster, order and sheets, and the desk
        // gets them with Replace below; without that call the slot would refer to a character the
        // desk does not have.
        Fight f = desk.Current();
        slot = ImportCharacter(f.roster, f.table.Order, f.sheets.Edit(), Insides(desk).tables,
                               desk.Options(), path, prompter, random);
        desk.Replace(f);
        Insides(desk).XFerPC(slot);
    }
};

// Looks through all descendants of root, and both the type and the object name must match. A miss
// is recorded as a test failure that names the control, which a bare findChild would not do.
template <typename T>
T* Find(QWidget* root, const char* name) {
    T* child = root->findChild<T*>(name);
    if (!child) QTest::qFail(("no control " + std::string(name)).c_str(), __FILE__, __LINE__);
    return child;
}

// The size a page gets in one of the main window's two tab controls.
const QSize kPageSize(560, 200);

}  // namespace

// Each test builds its own Desk, so damage, pools and selections never carry over from one to the
// next. What they share is the number locale set in initTestCase.
class DetailPagesWidgetTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the locale is in place before a widget
    // writes its first number.
    void initTestCase() {
        // The program keeps the C library's numbers in "C"; the views must not follow Qt's
        // locale either, which the comma-decimal run sets to German.
        std::setlocale(LC_NUMERIC, "C");
        // Being set is enough, whatever the variable's value. With German as the default a view
        // that formats through QLocale would write 5,00 where the tests expect 5.00.
        if (qEnvironmentVariableIsSet("TW_COMMA_LOCALE")) QLocale::setDefault(QLocale::German);
    }

    void WeightsAndHalvesShowAPoint() {
        Desk desk("ilse_marrow.sr3");
        // The outer desk is the fixture and the inner one its MainForm. The pages take their form
        // data from the current fight and the MainForm for their actions.
        GearPageWidget gear(desk.desk.Current().sheetPages.gear, desk.desk);
        ArmorPageWidget armor(desk.desk.Current().sheetPages.armor, desk.desk);
        BaseStatsWidget base(desk.desk.Current().basePage, desk.desk.Current().damagePage,
                             desk.desk.Current().sheetPages, desk.desk);
        QCOMPARE(Find<QLabel>(&gear, "lblWeight")->text(), QString("Total Weight: 5.00"));
        QCOMPARE(Find<QLabel>(&armor, "lblWeight2")->text(), QString("Total Weight: 5.00"));
        QCOMPARE(Find<QLabel>(&base, "lblLWght")->text(), QString("Wgt:5.00"));
        auto* sp = Find<QLineEdit>(&base, "txtSP");
        // Emptied first, because keyClicks types into the text that is already there.
        sp->clear();
        QTest::keyClicks(sp, "1.5");
        // Works in both directions: the typed 1.5 has to be read with a point and the result
        // written with one, 1.5 - 1 = 0.5. Under a comma locale either half could go wrong.
        QTest::mouseClick(Find<QPushButton>(&base, "cmdSPnegative"), Qt::LeftButton);
        QCOMPARE(sp->text(), QString("0.5"));
    }

    void SeriousOnThePhysicalTrack() {
        Desk desk("brekka_stone.sr3");
        QVERIFY(desk.slot != 0);
        // A start with messages or no slot would make the damage figures below meaningless, so the
        // test stops here.
        QVERIFY(desk.prompter.messages.empty());
        // Both widgets are given the same damage page. The clicks go to this one alone, and the
        // modifier label on the base widget, which is never shown, has to follow.
        AttrPageWidget attr(desk.desk.Current().sheetPages.attr, desk.desk.Current().damagePage,
                            desk.desk);
        BaseStatsWidget base(desk.desk.Current().basePage, desk.desk.Current().damagePage,
                             desk.desk.Current().sheetPages, desk.desk);
        attr.resize(kPageSize);
        attr.show();
        auto* gauge = Find<QProgressBar>(&attr, "arPBDamage_0");
        QCOMPARE(gauge->minimum(), 0);
        QCOMPARE(gauge->maximum(), 10);
        QCOMPARE(gauge->value(), 0);
        // One serious wound is six boxes: the gauge goes from 0 to 6, the label and the roster
        // count both read 6, and the modifier becomes +3.
        QTest::mouseClick(Find<QPushButton>(&attr, "cmdSDam_0"), Qt::LeftButton);
        QCOMPARE(gauge->value(), 6);
        // Pictures are saved only when the variable names a folder; no check depends on them.
        const QByteArray out = qgetenv("TW_GRAB_DIR");
        if (!out.isEmpty()) attr.grab().save(QString(out) + "/health_serious.png");
        QCOMPARE(Find<QLabel>(&attr, "lblPhysical")->text(), QString("Ser. Phys. Damage"));
        QCOMPARE(Find<QLabel>(&attr, "lblPDam")->text(), QString("6"));
        QCOMPARE(Find<QLabel>(&base, "lblDamMod")->text(), QString("DamMod:+3"));
        QCOMPARE(desk.desk.Current().roster.Players[desk.slot].CurDamPhysical, 6);
        // Two more hits fill the track; the gauge stops at ten, the count does not.
        QTest::mouseClick(Find<QPushButton>(&attr, "cmdSDam_0"), Qt::LeftButton);
        // Six boxes were there, the serious hit adds six and this light one adds one: 13 in all.
        // The gauge holds at its maximum of 10 and the overflow label shows the rest, 13 - 10 = 3.
        QTest::mouseClick(Find<QPushButton>(&attr, "cmdLDam_0"), Qt::LeftButton);
        QCOMPARE(gauge->value(), 10);
        QCOMPARE(Find<QLabel>(&attr, "lblPDam")->text(), QString("13"));
        QCOMPARE(Find<QLabel>(&attr, "lblOverDamage")->text(), QString("3"));
        QCOMPARE(Find<QLabel>(&attr, "lblPhysical")->text(), QString("Dying"));
        QTest::mouseClick(Find<QPushButton>(&attr, "cmdDamZero_0"), Qt::LeftButton);
        QCOMPARE(gauge->value(), 0);
        QCOMPARE(Find<QPushButton>(&attr, "cmdDamZero_1")->toolTip(), QString("Heal Completely"));
    }

    void UncheckingAnArmorRow() {
        Desk desk("brekka_stone.sr3");
        ArmorPageWidget armor(desk.desk.Current().sheetPages.armor, desk.desk);
        armor.resize(kPageSize);
        armor.show();
        auto* list = Find<QListWidget>(&armor, "lstArmor");
        QVERIFY(list->count() >= 2);
        QCOMPARE(list->item(0)->checkState(), Qt::Checked);
        const QString before = Find<QLabel>(&armor, "lblBAL")->text();
        QCOMPARE(before,
                 "BAL=" + QString::number(desk.desk.Current().roster.Players[desk.slot].ArmorBAL));
        // Changes the item's check state from code; the page has to notice it, recalculate the
        // armor and update both its label and its form.
        list->item(0)->setCheckState(Qt::Unchecked);  // as a click on the check box does
        const Player& p = desk.desk.Current().roster.Players[desk.slot];
        QCOMPARE(Find<QLabel>(&armor, "lblBAL")->text(), "BAL=" + QString::number(p.ArmorBAL));
        // Label and roster would also agree if neither had moved, so the value must differ from
        // the one before. This relies on a first row that counts towards the ballistic total.
        QVERIFY(Find<QLabel>(&armor, "lblBAL")->text() != before);
        QCOMPARE(desk.desk.Current().sheetPages.armor.lstArmor.checked[0], false);
    }

    void ArmorHeadingsStandOverTheirValues() {
        Desk desk("brekka_stone.sr3");
        ArmorPageWidget armor(desk.desk.Current().sheetPages.armor, desk.desk);
        armor.resize(kPageSize);
        armor.show();
        auto* list = Find<SheetListWidget>(&armor, "lstArmor");
        // Found by name as a plain widget and then cast: a missing widget and one of another type
        // both give null, so the one check below covers both.
        auto* headings =
            dynamic_cast<ColumnHeadings*>(armor.findChild<QWidget*>("lstArmorHeadings"));
        QVERIFY(headings);
        // There are five headings but "Type" has no column of its own, so from "Conceal" on
        // heading i stands over column i - 1: heading 4, "IMP", over starts[3].
        const std::vector<int> starts = list->ColumnStarts();
        // Row fields: name, concealability, ballistic, impact, weight.
        QCOMPARE(headings->HeadingLeft(0), starts[0]);  // "ARMOR"
        QVERIFY(headings->HeadingLeft(1) > headings->HeadingLeft(0));
        QVERIFY(headings->HeadingLeft(1) < starts[1]);  // "Type", over the names too
        QCOMPARE(headings->HeadingLeft(2), starts[1]);  // "Conceal"
        QCOMPARE(headings->HeadingLeft(3), starts[2]);  // "BAL"
        QCOMPARE(headings->HeadingLeft(4), starts[3]);  // "IMP"
        // Each heading whole in the room before the next one.
        const QStringList texts{"ARMOR", "Type", "Conceal", "BAL", "IMP"};
        // Ends before the last heading, which has no neighbour to run into. Four pixels stay free
        // before the next one: with headings at 100 and 150, the text may be at most 46 wide.
        for (int i = 0; i + 1 < texts.size(); ++i)
            QVERIFY2(headings->HeadingLeft(i + 1) - 4 - headings->HeadingLeft(i) >=
                         headings->fontMetrics().horizontalAdvance(texts[i]),
                     qPrintable(texts[i]));
    }

    void WeaponAndGearRowsShowEveryField() {
        Desk desk("vesna_kroll.sr3");
        GearPageWidget gear(desk.desk.Current().sheetPages.gear, desk.desk);
        gear.resize(kPageSize);
        gear.show();
        // The viewport width compared below is only meaningful once the window is up and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&gear));
        for (const char* name : {"lstWeapon", "lstGear"}) {
            auto* list = Find<SheetListWidget>(&gear, name);
            QVERIFY(list->count() >= 2);
            for (int row = 0; row < list->count(); ++row) {
                const QModelIndex index = list->model()->index(row, 0);
                QStyleOptionViewItem option;
                // Takes the font and other settings from the list, so that the size hint is
                // measured as the list would draw the row.
                option.initFrom(list);
                // The width the delegate wants for the whole row. If it exceeds the viewport, the
                // last fields are cut off or need scrolling.
                const int width = list->itemDelegate()->sizeHint(option, index).width();
                QVERIFY2(width <= list->viewport()->width(),
                         qPrintable(QString("%1 row %2: %3 > %4")
                                        .arg(name)
                                        .arg(row)
                                        .arg(width)
                                        .arg(list->viewport()->width())));
            }
            // A maximum of 0 means there is nothing to scroll to sideways, which confirms the row
            // measurements from the list's own side.
            QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        }
    }

    void PoolButtonsAndTypedBoxes() {
        Desk desk("brekka_stone.sr3");
        BaseStatsWidget base(desk.desk.Current().basePage, desk.desk.Current().damagePage,
                             desk.desk.Current().sheetPages, desk.desk);
        auto* cp = Find<QLineEdit>(&base, "txtCP");
        const int16_t before = desk.desk.Current().roster.Players[desk.slot].CP;
        QTest::mouseClick(Find<QPushButton>(&base, "cmdCPnegative"), Qt::LeftButton);
        // The pool stops at zero: 5 becomes 4, but 0 stays 0. The cast is needed because before -
        // 1 is an int and QCOMPARE wants both sides of one type.
        QCOMPARE(desk.desk.Current().roster.Players[desk.slot].CP,
                 static_cast<int16_t>(before > 0 ? before - 1 : 0));
        QCOMPARE(cp->text(), QString::number(desk.desk.Current().roster.Players[desk.slot].CP));
        auto* kp = Find<QLineEdit>(&base, "txtKP");
        kp->clear();
        QTest::keyClicks(kp, "4.5");
        // The form keeps the text as typed, fraction included; after StoreAll the roster holds the
        // whole number 4. Cutting off and rounding a half to even both give 4 here, so the test
        // does not tell them apart.
        QCOMPARE(desk.desk.Current().basePage.pools.KP, std::string("4.5"));
        QVERIFY(Insides(desk.desk).StoreAll());
        QCOMPARE(desk.desk.Current().roster.Players[desk.slot].KP, static_cast<int16_t>(4));
        QCOMPARE(Find<QLabel>(&base, "lblName")->text(),
                 FromBytes(desk.desk.Current().roster.Players[desk.slot].Name));
    }

    void EveryPageFitsAndCarriesItsNames() {
        Desk desk("ilse_marrow.sr3");
        QTabWidget tabInfo;
        tabInfo.setObjectName("TabInfo");
        auto pages = MakeSheetPages(desk.desk.Current().sheetPages, desk.desk.Current().damagePage,
                                    desk.desk, &tabInfo);
        // Pages and captions are matched by index alone, so MakeSheetPages and SheetPageCaptions
        // must keep the same order.
        for (size_t i = 0; i < pages.size(); ++i) tabInfo.addTab(pages[i], SheetPageCaptions()[i]);
        // Makes the tab control 568 by 230, larger than the page size so that its own bar and
        // frame have room too.
        tabInfo.resize(kPageSize + QSize(8, 30));
        tabInfo.show();
        // The search covers all pages, shown or not, so these checks prove that a control exists
        // somewhere in the tab set, not on which page.
        for (const char* name : {"lstWeapon", "lstGear", "lstActive", "lstOther", "lstMagic",
                                 "lstEdges", "lstRace", "lstAugments", "lstContacts", "lstArmor"})
            QVERIFY2(tabInfo.findChild<QListWidget*>(name), name);
        for (const char* name : {"cmdArInfo", "cmdGInfo", "cmdMInfo", "cmdEInfo", "cmdAInfo",
                                 "Command5", "Command6", "cmdLDam_1", "cmdIncrease_0"})
            QVERIFY2(tabInfo.findChild<QPushButton*>(name), name);
        for (const char* name : {"lblAttr_0", "lblAttr_19", "lblPool_7", "lblRunMult", "lblrace",
                                 "lblBAL", "lblIMP", "lblCPmod", "lblQCKmod", "lblWeight",
                                 "lblWeight2", "lblTitle", "Label10", "lblName2"})
            QVERIFY2(tabInfo.findChild<QLabel*>(name), name);
        const QByteArray out = qgetenv("TW_GRAB_DIR");
        for (int i = 0; i < tabInfo.count(); ++i) {
            tabInfo.setCurrentIndex(i);
            QWidget* page = tabInfo.widget(i);
            // A page with a larger minimum than 560 by 200 would force the tab control to grow or
            // have its contents squeezed.
            QVERIFY2(page->minimumSizeHint().height() <= kPageSize.height(),
                     SheetPageCaptions()[i]);
            QVERIFY2(page->minimumSizeHint().width() <= kPageSize.width(), SheetPageCaptions()[i]);
            if (!out.isEmpty())
                tabInfo.grab().save(QString(out) + "/info_" + QString::number(i) + ".png");
        }
        // A weapon in each slot, as the weapon setup will put them, to see the columns.
        Fight shown = desk.desk.Current();
        // Refers into the copy made above, so nothing filled in here reaches the desk before
        // Replace.
        WeaponSlotsForm& weaponSlots = shown.basePage.weapons;
        weaponSlots.slot[0].lblWeapon = "Korund Assault Rifle (AsltR)";
        weaponSlots.slot[1].lblWeapon = "Shock Baton (Club)";
        weaponSlots.slot[0].lblDamage = "8M";
        weaponSlots.slot[1].lblDamage = "6S Stun";
        weaponSlots.slot[0].lblConceal = "2";
        weaponSlots.slot[1].lblConceal = "1";
        weaponSlots.slot[0].lblRng = {"50", "150", "350", "550"};
        weaponSlots.slot[0].lblAmmo = "38(c)";
        weaponSlots.lblSkill = "Assault Rifles 5";
        weaponSlots.lblTNMod = "Mod:+0/+1";
        desk.desk.Replace(shown);
        // Built after Replace, so that the size hints are taken with the slots already filled;
        // empty labels would make the width check too easy.
        BaseStatsWidget base(desk.desk.Current().basePage, desk.desk.Current().damagePage,
                             desk.desk.Current().sheetPages, desk.desk);
        WeaponModsWidget weapons(desk.desk.Current().weaponModsPage, desk.desk);
        // The casts give both pointers the one type that the braced list needs.
        for (QWidget* w : {static_cast<QWidget*>(&base), static_cast<QWidget*>(&weapons)}) {
            w->resize(kPageSize);
            if (!out.isEmpty()) w->grab().save(QString(out) + "/" + w->objectName() + ".png");
            QVERIFY2(w->minimumSizeHint().height() <= kPageSize.height(),
                     qPrintable(w->objectName()));
            QVERIFY2(
                w->minimumSizeHint().width() <= kPageSize.width(),
                qPrintable(w->objectName() + " " + QString::number(w->minimumSizeHint().width())));
        }
    }

    // The list is on the armor page and the button on the attribute page. They meet only through
    // the desk, where the selected row is kept.
    void InformationButtonAsksTheInfoTable() {
        Desk desk("brekka_stone.sr3");
        ArmorPageWidget armor(desk.desk.Current().sheetPages.armor, desk.desk);
        AttrPageWidget attr(desk.desk.Current().sheetPages.attr, desk.desk.Current().damagePage,
                            desk.desk);
        auto* list = Find<QListWidget>(&armor, "lstArmor");
        // The selection must reach the form before the click, since the button's page has no
        // access to the list widget itself.
        list->setCurrentRow(0);
        QCOMPARE(desk.desk.Current().sheetPages.armor.lstArmor.selected, 0);
        const size_t before = desk.prompter.messages.size();
        QTest::mouseClick(Find<QPushButton>(&attr, "cmdArInfo"), Qt::LeftButton);
        // The question is the first tab-separated field of the row, trimmed: the armor's name
        // without its figures.
        const std::string expected = desk.info.ReplyInfo(
            Trim(SplitAt(desk.desk.Current().sheetPages.armor.lstArmor.rows[0], '\t')[0]));
        // An empty reply must bring no message and any other exactly one, so the test holds
        // whether or not the table knows the armor. The text of the message is not compared.
        QCOMPARE(desk.prompter.messages.size(), before + (expected.empty() ? 0 : 1));
    }
};

// Supplies a main with a QApplication, which the widgets need, and runs the private slots in the
// order they are declared.
QTEST_MAIN(DetailPagesWidgetTest)
#include "detail_pages_widget_test.moc"
