// Paths cross between Qt and the engine in the platform's file-name encoding: desks in
// folders named with letters beyond ASCII import and save.

#include "qt/qt_paths.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/first_start.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/settings.h"
#include "import/character_file.h"
#include "import/loader_dialog.h"
#include "import/reference_tables.h"
#include "initiative/initiative.h"
#include "qt/qt_text.h"
#include "support/scripted_seams.h"
#include "ui/options_dialog.h"

using namespace tw;

namespace {
const QString kFolderNames[] = {QString::fromUtf8("J\xC3\xB6rg"), QString::fromUtf8("Zo\xC3\xAB"),
                                QString::fromUtf8("\xE6\x9D\xB1\xE4\xBA\xAC")};
}

class QtPathsTest : public QObject {
    Q_OBJECT

private slots:
    void pairKeepsEveryName() {
        for (const QString& name : kFolderNames) {
            QString path = "/tmp/" + name + "/a b.sr3";
            QCOMPARE(PathToQt(PathFromQt(path)), path);
            // The engine holds the platform's bytes, not the Windows-1252 text of contents.
            QCOMPARE(PathFromQt(path), std::string(QFile::encodeName(path).constData()));
        }
        // Messages show a path's letters, not its bytes.
        QCOMPARE(FromBytes(PlatformTextToMessage(PathFromQt(kFolderNames[0]))), kFolderNames[0]);
    }

    // A character picked in the loader under such a folder imports.
    void importUnderNonAsciiFolders() {
        for (const QString& name : kFolderNames) {
            QTemporaryDir temp;
            QVERIFY(QDir(temp.path()).mkpath(name + "/data"));
            QString folder = QDir(temp.path()).filePath(name);
            // OK looks for the tables in the data folder, under the same name.
            for (const char* table : kDeskTables) {
                QFile file(folder + "/data/" + table);
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
            QVERIFY(QFile::copy(TARNWICK_EXAMPLES "/sr3/brekka_stone.sr3",
                                QDir(folder).filePath("brekka_stone.sr3")));
            FileDialogRequest request{"Load SR3 Files", PathFromQt(folder),
                                      "SR3 Files (*.sr3)|*.sr3", "sr3", ""};
            LoaderDialog loader(request);
            loader.show();
            auto* files = loader.findChild<QFileDialog*>("filesXML");
            QCOMPARE(files->directory().absolutePath(), folder);
            files->selectFile("brekka_stone.sr3");
            QTest::mouseClick(loader.findChild<QPushButton*>("cmdLoad"), Qt::LeftButton);
            std::vector<std::string> picked = loader.Picked();
            QCOMPARE(picked.size(), size_t(1));
            QCOMPARE(loader.Directory(), PathFromQt(folder));

            testing::ScriptedPrompter prompter;
            testing::ScriptedUniform random;
            for (int i = 0; i < 400; ++i) random.Push(0.37f);
            ReferenceTables tables;
            LoadGearTypes(tables.Gear, TARNWICK_EXAMPLES "/data", prompter);
            Settings settings;
            settings.SR3Dir = loader.Directory();
            Roster roster;
            OrderTable order;
            SheetTable sheets;
            int16_t slot = ImportCharacter(roster, order, sheets, tables, settings, picked[0],
                                           prompter, random);
            QVERIFY2(slot > 0, prompter.LastMessage().c_str());
            QVERIFY(prompter.messages.empty());
        }
    }

    // Options, OK writes tarnwick.ini in a program folder so named, and the folder typed
    // into the box is the folder the next start reads.
    void optionsWriteUnderNonAsciiFolders() {
        for (const QString& name : kFolderNames) {
            QTemporaryDir temp;
            QVERIFY(QDir(temp.path()).mkpath(name + "/data"));
            QString folder = QDir(temp.path()).filePath(name);
            // OK looks for the tables in the data folder, under the same name.
            for (const char* table : kDeskTables) {
                QFile file(folder + "/data/" + table);
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
            Program() = {PathFromQt(folder), ""};
            testing::ScriptedPrompter prompter;
            Settings settings;
            OptionsDialog dialog(settings, prompter);
            dialog.show();
            // Typed as an input method would: QTest types ASCII only.
            auto type = [&](const char* box, const QString& text) {
                auto* edit = dialog.findChild<QLineEdit*>(box);
                edit->setText(text);
                emit edit->textEdited(text);
            };
            type("DirListLocate", folder);
            type("Dir2List", folder + "/data");
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
            QVERIFY2(dialog.Written(), prompter.LastMessage().c_str());
            QVERIFY(QFile::exists(QDir(folder).filePath("tarnwick.ini")));
            ClearProfileCache();
            QCOMPARE(PathToQt(ReadSR3Dir()), folder);
            Program() = {};
        }
    }

    // Every byte of a file survives the way to the screen and back.
    void windows1252OfAll256Bytes() {
        std::string all;
        for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
        QString text = FromBytes(all);
        QCOMPARE(text.size(), qsizetype(256));
        QCOMPARE(ToBytes(text), all);
        QCOMPARE(text[0x80], QChar(0x20AC));
        QCOMPARE(text[0x9F], QChar(0x0178));
        QCOMPARE(text[0x81], QChar(0x0081));  // undefined bytes keep their C1 point
        QCOMPARE(text[0xE9], QChar(0x00E9));
        QCOMPARE(ToBytes(QString(QChar(0x4E00))), std::string("?"));
    }
};

QTEST_MAIN(QtPathsTest)
#include "qt_paths_test.moc"
