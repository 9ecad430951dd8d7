// The per-user store the window position goes to, on its real file: a folder in the file's
// place, a folder that cannot be written and a file-size limit each leave the previous file as
// it was and no temporary file, and the close says which file it could not write. One store is
// kept for a run: what another run wrote meanwhile is kept by its writes, and a write after a
// failed one is told on its own.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "core/window_placement.h"
#include "qt/qt_paths.h"
#include "qt/qt_services.h"
#include "support/child_process.h"
#include "support/scripted_seams.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace tw;

namespace {

// Stores a window position through QtUserSettings into a file below a temporary root, then checks
// the message, the file's contents and the names left in its folder. init points QSettings at that
// root and makes the folder before each test, and cleanup removes it, so no test sees another's
// files. The failure tests put an obstacle in place first, then call StoreAndTell and expect the
// message to name the file.
constexpr const char* kApp = "TarnwickTest";
// Compared byte for byte after a failed store; its length also sets the file-size limit further
// down.
const QByteArray kPrevious = "[Settings]\nMainLeft=1\n";

// Hidden entries are listed too, so a leftover temporary file whose name starts with a dot would
// fail the comparison.
QStringList Names(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

// Stores a position and answers the message the close showed ("" for none).
QString StoreAndTell() {
    QtUserSettings store;
    testing::ScriptedPrompter prompter;
    StorePlacement(store, kApp, {1440, 720, 9000, 7000}, false, &prompter);
    return prompter.messages.empty() ? QString() : QString::fromStdString(prompter.messages[0]);
}

}  // namespace

class QtUserSettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    QString folder, file;

private slots:
    void init() {
        QVERIFY(root.isValid());
        // Has to run before a QSettings object is created, because the path does not change for
        // existing ones.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root.path());
        folder = root.path() + "/" + kApp;
        file = folder + "/Settings.conf";
        QDir().mkpath(folder);
    }
    void cleanup() {
        // Entries cannot be deleted from a folder without write permission, so it is given back
        // before the removal.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(folder).removeRecursively();
    }

    void aWrittenPositionSaysNothing() {
        QCOMPARE(StoreAndTell(), QString());
        // The same organization and application names lead this second object to the file just
        // stored.
        QSettings back(kApp, "Settings");
        QCOMPARE(back.value("Settings/MainLeft").toString(), QString("1440"));
        QCOMPARE(Names(folder), QStringList{"Settings.conf"});
    }

    void anotherRunsWriteBetweenTwoOfOursIsKept() {
        QtUserSettings store;
        QCOMPARE(QString::fromStdString(store.Get(kApp, "Settings", "MainLeft")), QString());
        store.Set(kApp, "Settings", "MainLeft", "10");
        // Another run writes the file while this one holds its store.
        QFile other(file);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("[Settings]\nMainLeft=10\nMainTop=20\nCritterLeft=30\n");
        other.close();
        store.Set(kApp, "Settings", "MainWidth", "40");
        QVERIFY(store.Written(nullptr, nullptr));
        QSettings back(kApp, "Settings");
        QCOMPARE(back.value("Settings/MainLeft").toString(), QString("10"));
        QCOMPARE(back.value("Settings/MainTop").toString(), QString("20"));
        QCOMPARE(back.value("Settings/CritterLeft").toString(), QString("30"));
        QCOMPARE(back.value("Settings/MainWidth").toString(), QString("40"));
        QCOMPARE(QString::fromStdString(store.Get(kApp, "Settings", "MainTop")), QString("20"));
    }

    void aWriteAfterAFailedOneIsToldOnItsOwn() {
        QtUserSettings store;
        QDir().mkpath(file + "/inside");
        store.Set(kApp, "Settings", "MainLeft", "10");
        std::string failed;
        QVERIFY(!store.Written(&failed, nullptr));
        QCOMPARE(QString::fromStdString(failed), file);
        QVERIFY(QDir(file).removeRecursively());
        store.Set(kApp, "Settings", "MainTop", "20");
        QVERIFY(store.Written(nullptr, nullptr));
        QSettings back(kApp, "Settings");
        QCOMPARE(back.value("Settings/MainTop").toString(), QString("20"));
        QCOMPARE(Names(folder), QStringList{"Settings.conf"});
    }

    void aFolderInThePlaceOfTheFileIsNamedAndKept() {
        // The child makes the folder at the file's path non-empty, so it cannot simply be replaced
        // by a file, and its survival is checked below.
        QDir().mkpath(file + "/inside");
        QString message = StoreAndTell();
        QVERIFY2(message.contains(file), qPrintable(message));
        QVERIFY(QFileInfo(file + "/inside").isDir());
        QCOMPARE(Names(folder), QStringList{"Settings.conf"});
    }

    void aFolderThatCannotBeWrittenKeepsThePreviousFile() {
#ifdef _WIN32
        QSKIP("a read-only attribute on a Windows folder does not stop new files in it");
#else
        if (geteuid() == 0) QSKIP("running as root, which ignores folder permissions");
        QFile previous(file);
        QVERIFY(previous.open(QIODevice::WriteOnly));
        previous.write(kPrevious);
        previous.close();
        // Without write permission on the folder, no new file can be created in it or renamed over
        // the old one.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        QString message = StoreAndTell();
        // Restored before the checks, since a failing QVERIFY2 returns from the test at once.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(message.contains(file), qPrintable(message));
        QVERIFY(previous.open(QIODevice::ReadOnly));
        QCOMPARE(previous.readAll(), kPrevious);
        QCOMPARE(Names(folder), QStringList{"Settings.conf"});
#endif
    }

    void aFileSizeLimitKeepsThePreviousFile() {
#ifdef _WIN32
        QSKIP("file-size limits are POSIX");
#else
        QFile previous(file);
        QVERIFY(previous.open(QIODevice::WriteOnly));
        previous.write(kPrevious);
        previous.close();
        // The limit holds for the whole process, so it is set in a child and the test runner can
        // still write its own output.
        testing::ChildResult child = testing::RunInChild([] {
            // By default this signal ends the process; ignored, the oversized write returns an
            // error that the store can report.
            signal(SIGXFSZ, SIG_IGN);
            // Room for the previous file, not for the position added to it.
            rlimit limit{rlim_t(kPrevious.size() + 4), rlim_t(kPrevious.size() + 4)};
            // The previous file has 22 bytes, so the limit is 26. MainLeft=1440 alone would bring
            // it to 25, leaving no room for the other values. If the limit cannot be set, the
            // returned text lacks the file name and the check below fails.
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
            return StoreAndTell().toStdString();
        });
        QVERIFY(child.exited);
        QByteArray answer = QByteArray::fromStdString(child.answer);
        QVERIFY2(QString::fromUtf8(answer).contains(file), answer.constData());
        QVERIFY(previous.open(QIODevice::ReadOnly));
        QCOMPARE(previous.readAll(), kPrevious);
        QCOMPARE(Names(folder), QStringList{"Settings.conf"});
#endif
    }
};

QTEST_MAIN(QtUserSettingsTest)
#include "qt_user_settings_test.moc"
