// frmLoader: the character files of a folder, picked several at a time.

#include "import/loader_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/paths.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

using namespace tw;

class LoaderDialogTest : public QObject {
    Q_OBJECT

private slots:
    // The loader lists the character files and hands back the picked ones in full.
    void loaderPicksCharacterFiles() {
        testing::TempDir dir;
        dir.Write("a.sr3", "[General]\r\n");
        dir.Write("b.sr3", "[General]\r\n");
        dir.Write("notes.txt", "x");
        FileDialogRequest request{"Load SR3 Files", dir.Path(), "SR3 Files (*.sr3)|*.sr3", "sr3",
                                  ""};
        LoaderDialog loader(request);
        loader.show();
        QCOMPARE(loader.objectName(), QString("frmLoader"));
        QCOMPARE(loader.windowTitle(), QString("Load SR3 Files"));
        auto* files = loader.findChild<QFileDialog*>("filesXML");
        QVERIFY(files);
        QVERIFY(loader.findChild<QPushButton*>("cmdLoad"));
        files->selectFile("a.sr3");
        QTest::mouseClick(loader.findChild<QPushButton*>("cmdLoad"), Qt::LeftButton);
        QCOMPARE(loader.result(), int(QDialog::Accepted));
        std::vector<std::string> picked = loader.Picked();
        QCOMPARE(picked.size(), size_t(1));
        QCOMPARE(FileNamePart(picked[0]), std::string("a.sr3"));
        QCOMPARE(FolderPart(picked[0]), dir.Path());
    }

    // The pick carries the folder on display when the loader closes, by Load or by Cancel;
    // the engine makes it the character folder, so the next loader opens there.
    void thePickCarriesTheFolderOnDisplay() {
        testing::TempDir dir;
        dir.Write("party/c.sr3", "[General]\r\n");
        std::string sr3Dir = dir.Path();
        LoaderPrompter prompter("Tarnwick");
        for (bool load : {false, true}) {
            FileDialogRequest request{"Load SR3 Files", sr3Dir, "SR3 Files (*.sr3)|*.sr3", "sr3",
                                      ""};
            QString startedIn;
            QTimer::singleShot(0, [&] {
                auto* loader = qobject_cast<LoaderDialog*>(QApplication::activeModalWidget());
                if (!loader) return;
                auto* files = loader->findChild<QFileDialog*>("filesXML");
                startedIn = files->directory().absolutePath();
                files->setDirectory(QString::fromStdString(dir.File("party")));
                if (load) files->selectFile("c.sr3");
                QTest::mouseClick(loader->findChild<QPushButton*>(load ? "cmdLoad" : "cmdCancel"),
                                  Qt::LeftButton);
            });
            FilePick pick = prompter.OpenFiles(request);
            QCOMPARE(pick.files.size(), size_t(load ? 1 : 0));
            QCOMPARE(pick.folder, dir.File("party"));
            sr3Dir = pick.folder;  // as the engine's Open does
            QCOMPARE(startedIn, QString::fromStdString(load ? dir.File("party") : dir.Path()));
        }
    }
};

QTEST_MAIN(LoaderDialogTest)
#include "loader_dialog_test.moc"
