// frmOptions driven through its controls.

#include "ui/options_dialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "core/files.h"
#include "core/paths.h"
#include "qt/qt_paths.h"
#include "support/program_folder.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

using namespace tw;

// Drives the options dialog with mouse and key events on child widgets found by object name, then
// checks what reaches the caller's Settings, tarnwick.ini in the program folder and the prompter's
// message list. The dialog works on the Settings and prompter it is given, so each test declares
// them before it and they outlive it. OK first checks the data folder for its tables, then writes
// the file; when either step fails, one message is recorded, Written() stays false and the dialog
// stays visible.
class OptionsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void typedFoldersAndOkWriteTheFile() {
        testing::TempDir dir;
        // Sets where tarnwick.ini is written, so it has to be in place before OK is clicked.
        testing::ScopedProgramFolder program(dir.Path(), "");
        testing::ScriptedPrompter prompter;
        Settings settings;
        OptionsDialog dialog(settings, prompter);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Options"));
        auto* sr3 = dialog.findChild<QLineEdit*>("DirListLocate");
        auto* dat = dialog.findChild<QLineEdit*>("Dir2List");
        QCOMPARE(sr3->text(), QString(""));
        // OK accepts only a data folder that holds the tables, so the example data is typed here,
        // while /desk/sr3 needs no files behind it.
        const std::string data = JoinPath(TARNWICK_EXAMPLES, "data");
        QTest::keyClicks(sr3, "/desk/sr3");
        QTest::keyClicks(dat, PathToQt(data));
        QTest::mouseClick(dialog.findChild<QCheckBox*>("chkCloneInit"), Qt::LeftButton);
        QVERIFY(settings.CloneInit);  // at once, before OK
        // A typed folder stays in its box until OK, unlike the check box.
        QVERIFY(settings.SR3Dir.empty());
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        QVERIFY(dialog.Written());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(settings.SR3Dir, std::string("/desk/sr3"));
        // The whole file is compared: key order, CRLF line ends, and a space on both sides of each
        // flag, so true reads " 1 " and false " 0 ".
        QCOMPARE(dir.Read("tarnwick.ini"), "[Tarnwick]\r\nSR3Dir=/desk/sr3\r\nDatDir=" + data +
                                               "\r\nCloneInit= 1 \r\nDisableSRDR= 0 \r\n");
    }

    void okRefusesADataFolderWithoutTheTables() {
        testing::TempDir dir;
        testing::ScopedProgramFolder program(dir.Path(), "");
        testing::ScriptedPrompter prompter;
        // Empty files are enough, since the check looks for presence, not contents: these two are
        // left out of the message, which names just the two absent tables.
        dir.Write("data/gear.dat", "");
        dir.Write("data/range.dat", "");
        Settings settings{dir.File("sr3"), dir.File("data"), false, false};
        OptionsDialog dialog(settings, prompter);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        QVERIFY(!dialog.Written());
        QVERIFY(dialog.isVisible());
        QVERIFY(!FileExists(dir.File("tarnwick.ini")));
        QCOMPARE(prompter.messages.size(), size_t(1));
        QCOMPARE(prompter.messages[0], "The data folder " + dir.File("data") +
                                           " holds no skilconv.dat, info.dat. Choose the "
                                           "folder of the data files (*.dat); the settings are "
                                           "not saved yet.");
        // The demo's data folder holds them all: OK closes.
        auto* dat = dialog.findChild<QLineEdit*>("Dir2List");
        // Selecting everything makes the first key replace the old path; otherwise the new path
        // would be typed into it.
        dat->selectAll();
        QTest::keyClicks(dat, PathToQt(JoinPath(TARNWICK_EXAMPLES, "data")));
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        QVERIFY(dialog.Written());
        // The list keeps earlier messages, so a count still at 1 means the second OK added none.
        QCOMPARE(prompter.messages.size(), size_t(1));
    }

    void failedWriteKeepsTheDialogOpen() {
        testing::TempDir dir;
        // The subfolder "missing" is not created, so writing the file fails; the data folder below
        // is a good one, so that OK gets past the table check to the write.
        testing::ScopedProgramFolder program(dir.File("missing"), "");
        testing::ScriptedPrompter prompter;
        Settings settings{"/a", JoinPath(TARNWICK_EXAMPLES, "data"), false, false};
        OptionsDialog dialog(settings, prompter);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        QVERIFY(!dialog.Written());
        QVERIFY(dialog.isVisible());
        QCOMPARE(prompter.messages.size(), size_t(1));
        QVERIFY(prompter.messages[0].find("could not be saved") != std::string::npos);
    }

    void tabsShowOnlyTheirPage() {
        testing::ScriptedPrompter prompter;
        Settings settings;
        OptionsDialog dialog(settings, prompter);
        // Child widgets report isVisible() as false until their window is shown, so the page
        // checks depend on this call.
        dialog.show();
        auto* page0 = dialog.findChild<QWidget*>("picOptions_0");
        auto* page1 = dialog.findChild<QWidget*>("picOptions_1");
        QVERIFY(page0->isVisible() && !page1->isVisible());
        dialog.findChild<QTabBar*>("tbsOptions")->setCurrentIndex(1);
        QVERIFY(!page0->isVisible() && page1->isVisible() && page1->isEnabled());
        // The page left behind is disabled as well as hidden.
        QVERIFY(!page0->isEnabled());
        QCOMPARE(dialog.Form().tbsOptions, 1);
        // Ctrl+Tab and Ctrl+Shift+Tab step through the tabs and wrap.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* tabs = dialog.findChild<QTabBar*>("tbsOptions");
        // Starting from tab 1, the step forward wraps to 0.
        QTest::keyClick(&dialog, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(page0->isVisible() && !page1->isVisible());
        // Qt reports Shift+Tab as Key_Backtab. Stepping back from 0 wraps to 1, and the next press
        // goes from 1 to 0.
        QTest::keyClick(&dialog, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 1);
        QTest::keyClick(&dialog, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 0);
    }
};

QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
