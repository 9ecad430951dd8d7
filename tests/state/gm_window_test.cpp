// The "GM Information" window: created hidden, shown modeless, discarded by its close box.

#include "state/gm_window.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "support/scripted_seams.h"

using namespace tw;

class GMWindowTest : public QObject {
    Q_OBJECT

    static QStringList Rows(GMWindow* w) {
        QStringList rows;
        auto* list = w->findChild<QListWidget*>("lstGMinfo");
        for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
        return rows;
    }

private slots:
    void createdHiddenShownModelessAndDiscardedByItsCloseBox() {
        testing::ScriptedPrompter prompter;
        QWidget owner;
        owner.show();
        GMDesk desk;
        GMScreens gm(desk, prompter, &owner);
        GMWindow* w = gm.Create();
        QVERIFY(w && !w->isVisible());
        QCOMPARE(w->objectName(), QString("frmGM"));
        QCOMPARE(w->windowTitle(), QString("GM Information"));
        gm.AddLog("Ana expended a grenade.");
        QCOMPARE(Rows(w), QStringList{"Ana expended a grenade."});
        QVERIFY(!w->isVisible());

        gm.Show();
        QVERIFY(w->isVisible());
        QVERIFY(!w->isModal());
        QCOMPARE(w->parentWidget(), &owner);
        prompter.inputs = {"Bridge ambush", ""};
        QTest::mouseClick(w->findChild<QPushButton*>("cmdAddNote"), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton*>("cmdAddNote"), Qt::LeftButton);
        QCOMPARE(Rows(w), (QStringList{"Ana expended a grenade.", "Bridge ambush", ""}));
        QTest::mouseClick(w->findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);
        QCOMPARE(Rows(w).size(), 3);

        QPointer<GMWindow> closed = w;
        w->close();
        QTRY_VERIFY(closed.isNull());
        QVERIFY(!desk.Exists());
        gm.AddLog("Bo expended a rocket.");  // a fresh window, hidden, with only the new line
        QVERIFY(gm.Window() && !gm.Window()->isVisible());
        QCOMPARE(Rows(gm.Window()), QStringList{"Bo expended a rocket."});
    }
};

QTEST_MAIN(GMWindowTest)
#include "gm_window_test.moc"
