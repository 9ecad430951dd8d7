// The "GM Information" window: created hidden, shown modeless, hidden by its close box.

#include "state/gm_window.h"

#include <QAccessible>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "qt/qt_paths.h"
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
    void createdHiddenShownModelessAndHiddenByItsCloseBox() {
        testing::ScriptedPrompter prompter;
        QWidget owner;
        owner.show();
        GMDesk desk;
        GMScreens gm(desk, prompter, &owner);
        GMWindow* w = gm.Create();
        QVERIFY(w && !w->isVisible());
        QCOMPARE(w->objectName(), QString("frmGM"));
        QCOMPARE(w->windowTitle(), QString("GM Information"));
        QVERIFY(w->isWindow());
        // A screen reader meets a window named by its caption, not a filler.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(w);
        QVERIFY(spoken);
        QCOMPARE(spoken->role(), QAccessible::Window);
        QCOMPARE(spoken->text(QAccessible::Name), QString("GM Information"));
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
        QTemporaryDir dir;
        const QString printed = dir.filePath("log.txt");
        prompter.files = {PathFromQt(printed)};
        QTest::mouseClick(w->findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);
        QCOMPARE(Rows(w).size(), 3);
        QFile file(printed);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("Ana expended a grenade.\r\nBridge ambush\r\n\r\n"));

        // The close box hides the window; the log stays for the whole run.
        QPointer<GMWindow> closed = w;
        w->close();
        QCoreApplication::processEvents();
        QVERIFY(!closed.isNull());
        QVERIFY(!w->isVisible());
        QVERIFY(desk.Exists());
        gm.AddLog("Bo expended a rocket.");
        QCOMPARE(gm.Window(), w);
        QVERIFY(!w->isVisible());
        QCOMPARE(Rows(w), (QStringList{"Ana expended a grenade.", "Bridge ambush", "",
                                       "Bo expended a rocket."}));
        gm.Show();
        QVERIFY(w->isVisible());
        QCOMPARE(Rows(w).size(), 4);
    }

    void builtAtItsFirstUseWithTheWholeLog() {
        testing::ScriptedPrompter prompter;
        QWidget owner;
        GMDesk desk;
        desk.Use();  // the log from the start, as the main window's load makes it
        GMScreens gm(desk, prompter, &owner);
        // Lines before the first use wait in the log; nothing builds the window for them.
        gm.AddLog("Ana expended a grenade.");
        gm.Sync();
        QVERIFY(!gm.Window());
        QCOMPARE(owner.findChildren<GMWindow*>().size(), 0);
        desk.AddLine("Bo expended a rocket.");
        gm.Show();
        GMWindow* w = gm.Window();
        QVERIFY(w && w->isVisible());
        QCOMPARE(Rows(w), (QStringList{"Ana expended a grenade.", "Bo expended a rocket."}));
        // Built once: later uses find the same window.
        gm.AddLog("Cy expended a grenade.");
        QCOMPARE(gm.Create(), w);
        QCOMPARE(Rows(w).size(), 3);
    }
};

QTEST_MAIN(GMWindowTest)
#include "gm_window_test.moc"
