// The "Notes" page driven through its controls, over the main window's engine form.

#include "state/notes_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/paths.h"
#include "desk/desk_insides.h"
#include "desk/main_form.h"
#include "qt/qt_paths.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

using namespace tw;

// Puts the page over a real MainForm, so that a click runs through the desk's commands and its
// effect can be read from the form, the record and the disk.
class NotesWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void typedNotesSaveToTheNamedFileAndLoadBack() {
        testing::TempDir dir;
        testing::ScriptedPrompter prompter;
        testing::ScriptedUniform random;
        testing::MemorySettings store;
        MainForm form(prompter, random, store);
        // Showing a combatant hands its recoil to the roller, which reads its visibility
        // table from the data folder.
        form.Options().DatDir = JoinPath(TARNWICK_EXAMPLES, "data");
        // The fight is edited in a copy, which then replaces the current one as a whole.
        Fight two = form.Current();
        two.roster.Players[1].Name = "Vesna Kroll";
        two.roster.Players[1].NotesText = "Notes";
        two.roster.Players[2].Name = "Brekka Stone";
        form.Replace(two);
        // Taken only after Replace(), so that it refers to the fight now in place; later checks
        // read the stored values through it.
        const Player& p = form.Current().roster.Players[1];
        Insides(form).XFerPC(1);
        NotesWidget page(form.Current().notesPage, form);
        page.show();
        QCOMPARE(page.findChild<QLabel*>("lblNameZ")->text(), QString("Vesna Kroll"));
        auto* notes = page.findChild<QPlainTextEdit*>("txtNotes");
        QCOMPARE(notes->toPlainText(), QString("Notes"));
        notes->setPlainText("Line one\nLine two");
        // The editor separates lines with "\n" alone, while the form holds "\r\n".
        QCOMPARE(form.Current().notesPage.txtNotes, std::string("Line one\r\nLine two"));
        // A folder with non-ASCII letters in the box's path.
        auto* box = page.findChild<QLineEdit*>("txtNoteFileName");
        QTest::keyClicks(box, PathToQt(dir.Path()) + "/n");
        // keyClicks() is meant for plain ASCII characters, so this letter is sent as a key event
        // that carries its own text.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUtf8("\xC3\xB6"),
                            Qt::NoModifier);
        QTest::keyClicks(box, "te.txt");
        QCOMPARE(form.Current().notesPage.txtNoteFileName, dir.File("n\xC3\xB6te.txt"));
        // Each button is one command of the desk.
        long commands = form.CommandCount();
        QTest::mouseClick(page.findChild<QPushButton*>("cmdNoteSave"), Qt::LeftButton);
        QCOMPARE(form.CommandCount() - commands, 1L);
        QVERIFY(prompter.dialogs.empty());
        QVERIFY(prompter.messages.empty());
        // The note becomes one encoded line: blanks turn into underscores, the CR into ^ and the
        // LF into `. A real line end closes it.
        QCOMPARE(QString::fromStdString(dir.Read("n\xC3\xB6te.txt")),
                 QString("Line_one^`Line_two\r\n"));
        // Other text in the box shows that the load really brings back the file's.
        notes->setPlainText("scratch");
        commands = form.CommandCount();
        QTest::mouseClick(page.findChild<QPushButton*>("cmdNoteLoad"), Qt::LeftButton);
        QCOMPARE(form.CommandCount() - commands, 1L);
        // The command changes the form; Render() then brings the form's values to the controls.
        page.Render();
        QCOMPARE(notes->toPlainText(), QString("Line one\nLine two"));
        QCOMPARE(page.findChild<QPushButton*>("cmdNoteSave")->text(), QString("Save"));
        QCOMPARE(page.findChild<QPushButton*>("cmdNoteLoad")->text(), QString("Load"));
        QCOMPARE(p.NoteFileName, dir.File("n\xC3\xB6te.txt"));
        // The panes store the box into the record; the file name box shows each combatant's own
        // note file, labelled as such.
        Insides(form).StorePC();
        QCOMPARE(p.NotesText, std::string("Line one\r\nLine two"));
        Insides(form).XFerPC(2);
        page.Render();
        QCOMPARE(page.findChild<QLabel*>("lblNameZ")->text(), QString("Brekka Stone"));
        // Slot 2 has no note file, so a name left over from slot 1 would show here.
        QCOMPARE(box->text(), QString());
        auto* label = page.findChild<QLabel*>("lblNoteFileName");
        QVERIFY(label && !label->text().isEmpty());
        QCOMPARE(label->buddy(), static_cast<QWidget*>(box));
        // The box was empty in between, so the name can come only from the record of slot 1.
        Insides(form).XFerPC(1);
        page.Render();
        QCOMPARE(box->text(), PathToQt(dir.File("n\xC3\xB6te.txt")));
    }
};

QTEST_MAIN(NotesWidgetTest)
#include "notes_widget_test.moc"
