// The "Notes" page driven through its controls.

#include "state/notes_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "support/scripted_seams.h"
#include "support/temp_dir.h"

using namespace tw;

class NotesWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void typedNotesSaveToTheNamedFileAndLoadBack() {
        testing::TempDir dir;
        testing::ScriptedPrompter prompter;
        Player p;
        p.Name = "Vesna Kroll";
        p.NotesText = "Notes";
        NotesPageForm form;
        form.Fill(p);
        NotesWidget page(form, prompter, [&p] { return &p; });
        page.show();
        QCOMPARE(page.findChild<QLabel*>("lblNameZ")->text(), QString("Vesna Kroll"));
        auto* notes = page.findChild<QPlainTextEdit*>("txtNotes");
        QCOMPARE(notes->toPlainText(), QString("Notes"));
        notes->setPlainText("Line one\nLine two");
        QCOMPARE(form.txtNotes, std::string("Line one\r\nLine two"));
        // A folder with non-ASCII letters in the box's path.
        auto* box = page.findChild<QLineEdit*>("txtNoteFileName");
        QTest::keyClicks(box, QString::fromStdString(dir.Path()) + "/n");
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUtf8("\xC3\xB6"),
                            Qt::NoModifier);
        QTest::keyClicks(box, "te.txt");
        QTest::mouseClick(page.findChild<QPushButton*>("cmdNoteSave"), Qt::LeftButton);
        QVERIFY(prompter.dialogs.empty());
        QVERIFY(prompter.messages.empty());
        QCOMPARE(QString::fromStdString(dir.Read("n\xC3\xB6te.txt")),
                 QString("Line_one^`Line_two\r\n"));
        notes->setPlainText("scratch");
        QTest::mouseClick(page.findChild<QPushButton*>("cmdNoteLoad"), Qt::LeftButton);
        QCOMPARE(notes->toPlainText(), QString("Line one\nLine two"));
        QCOMPARE(page.findChild<QPushButton*>("cmdNoteSave")->text(), QString("Save"));
        QCOMPARE(page.findChild<QPushButton*>("cmdNoteLoad")->text(), QString("Load"));
        QCOMPARE(QString::fromStdString(p.NoteFileName),
                 QString::fromStdString(dir.File("n\xC3\xB6te.txt")));
    }
};

QTEST_MAIN(NotesWidgetTest)
#include "notes_widget_test.moc"
