// Every menu of every window of both programs: each item and each menu of a menu bar carries
// one access letter, none twice in the same menu, so that Alt and a letter reach every command
// by keyboard. The damage buttons carry theirs too.

#include <QAbstractButton>
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "support/every_window.h"

using namespace tw;

namespace {

// The access letter of a caption, lower case; a null QChar when it has none ("&&" is a plain
// ampersand), '?' when it has more than one.
QChar AccessLetter(const QString& caption) {
    QChar letter;
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        if (!letter.isNull()) return '?';
        letter = caption[i + 1].toLower();
    }
    return letter;
}

// The faults of one menu (or menu bar): items without a letter, with two, letters used twice.
QStringList Faults(const QString& where, const QList<QAction*>& actions) {
    QStringList faults;
    QMap<QChar, QString> taken;
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible() || a->text().isEmpty()) continue;
        const QChar letter = AccessLetter(a->text());
        const QString item = QString("%1: \"%2\"").arg(where, a->text());
        if (letter.isNull())
            faults << item + " has no access letter";
        else if (letter == '?')
            faults << item + " has more than one access letter";
        else if (taken.contains(letter))
            faults << item + " uses \"" + letter + "\" as \"" + taken[letter] + "\" does";
        else
            taken[letter] = a->text();
    }
    return faults;
}

// Every menu bar of the window and every menu under it.
QStringList MenuFaults(QWidget* window, int* menus) {
    QStringList faults;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (bar->window() != window) continue;
        ++*menus;
        faults << Faults(window->windowTitle() + " menu bar", bar->actions());
        QList<QMenu*> open;
        for (QAction* a : bar->actions())
            if (a->menu()) open << a->menu();
        while (!open.isEmpty()) {
            QMenu* menu = open.takeFirst();
            ++*menus;
            faults << Faults(window->windowTitle() + " " + menu->objectName(), menu->actions());
            for (QAction* a : menu->actions())
                if (a->menu()) open << a->menu();
        }
    }
    return faults;
}

}  // namespace

class AccessLettersTest : public QObject {
    Q_OBJECT
private slots:
    void everyMenuOfEveryWindowHasUniqueAccessLetters() {
        testing::EveryWindow windows;
        QStringList faults;
        int menus = 0;
        QStringList withMenus;
        windows.Each([&](QWidget* window) {
            const int before = menus;
            faults << MenuFaults(window, &menus);
            if (menus > before) withMenus << window->metaObject()->className();
        });
        // The main window's seven menus and the Combat menu's five, the roller's, the board's,
        // Marrowfen's three.
        withMenus.sort();
        QCOMPARE(withMenus, QStringList({"tw::BoardWindow", "tw::CritterWindow", "tw::MainWindow",
                                         "tw::RollerWindow"}));
        QCOMPARE(menus, 1 + 7 + 5 + 2 + 2 + 1 + 3);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    void theDamageButtonsHaveAccessLetters() {
        testing::EveryWindow windows;
        windows.Load();
        for (int track = 0; track < 2; ++track)
            for (const char* name : {"cmdLDam", "cmdMDam", "cmdSDam", "cmdDDam"}) {
                const QString control = QString("%1_%2").arg(name).arg(track);
                auto* button = windows.main->findChild<QAbstractButton*>(control);
                QVERIFY2(button, qPrintable(control));
                QCOMPARE(AccessLetter(button->text()), QChar(name[3]).toLower());
            }
    }

    void aMissingOrRepeatedLetterIsFound() {
        QMainWindow window;
        window.setWindowTitle("Letters");
        QMenu* menu = window.menuBar()->addMenu("&File");
        menu->setObjectName("mnuFile");
        menu->addAction("&Load");
        menu->addAction("Reopen &Last");
        menu->addAction("Hide");
        menu->addAction("Fish && &Chips");
        window.menuBar()->addMenu("&Fonts")->setObjectName("mnuFonts");
        int menus = 0;
        const QStringList faults = MenuFaults(&window, &menus);
        QCOMPARE(menus, 3);
        QCOMPARE(faults, QStringList({
                             "Letters menu bar: \"&Fonts\" uses \"f\" as \"&File\" does",
                             "Letters mnuFile: \"Reopen &Last\" uses \"l\" as \"&Load\" does",
                             "Letters mnuFile: \"Hide\" has no access letter",
                         }));
    }
};

QTEST_MAIN(AccessLettersTest)
#include "access_letters_test.moc"
