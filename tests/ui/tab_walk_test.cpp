// Tab and Shift+Tab walk through every window of both programs, on every page of every tab
// strip: each press moves the focus on, no box takes a TAB character, and every control that
// takes the focus by Tab is reached going either way.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include "support/every_window.h"

using namespace tw;

namespace {

QString Named(QWidget* w) {
    if (!w) return "(nothing)";
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString("a %1 in %2")
                   .arg(w->metaObject()->className(),
                        w->parentWidget() ? w->parentWidget()->objectName() : QString());
    return name;
}

// What the keyboard must reach: shown and enabled controls of this window that take the focus
// by Tab themselves (a control with a focus proxy is reached through it).
QList<QWidget*> Stops(QWidget* window) {
    QList<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled() || w->focusProxy())
            continue;
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        stops << w;
    }
    return stops;
}

QString Content(QWidget* w) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    if (auto* box = qobject_cast<QPlainTextEdit*>(w)) return box->toPlainText();
    return {};
}

// One walk from the first stop, Tab (or Shift+Tab) until the focus is back where it began:
// the faults found, each as one line.
QStringList Walk(QWidget* window, bool backwards) {
    QStringList faults;
    const QList<QWidget*> stops = Stops(window);
    if (stops.isEmpty()) return faults;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return {Named(window) + ": never active"};
    QWidget* first = stops.front();
    first->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != first)
        return {Named(window) + ": " + Named(first) + " does not take the focus"};
    QSet<QWidget*> reached{first};
    QWidget* at = first;
    for (int press = 0; press < 2 * stops.size() + 4; ++press) {
        const QString before = Content(at);
        QTest::keyClick(at, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* next = QApplication::focusWidget();
        if (Content(at) != before)
            faults << Named(at) + " took the TAB as text: " + Content(at).toHtmlEscaped();
        if (next == at && stops.size() > 1) {
            faults << Named(at) + " keeps the focus";
            break;
        }
        if (!next || next->window() != window) {
            faults << "the focus left the window after " + Named(at) + " for " + Named(next);
            break;
        }
        if (next == first || next == at) break;
        reached.insert(next);
        at = next;
    }
    for (QWidget* w : stops) {
        if (reached.contains(w)) continue;
        // Of a group of option buttons the Tab reaches the chosen one, arrows the others.
        if (auto* option = qobject_cast<QRadioButton*>(w)) {
            bool groupReached = false;
            for (QWidget* other : reached) {
                auto* sibling = qobject_cast<QRadioButton*>(other);
                if (!sibling) continue;
                groupReached |= option->group()
                                    ? sibling->group() == option->group()
                                    : option->autoExclusive() &&
                                          sibling->parentWidget() == option->parentWidget();
            }
            if (groupReached) continue;
        }
        faults << Named(w) + " cannot be reached";
    }
    return faults;
}

// Both directions on every combination of pages of the window's tab strips, one strip at a
// time (a strip's pages while the others show their first).
QStringList WalkEveryPage(QWidget* window) {
    QStringList faults;
    auto both = [&](const QString& where) {
        for (bool backwards : {false, true})
            for (const QString& fault : Walk(window, backwards))
                faults << QString("%1%2 (%3): %4")
                              .arg(Named(window), where, backwards ? "Shift+Tab" : "Tab", fault);
    };
    both("");
    QList<QPointer<QTabWidget>> strips;
    for (QTabWidget* strip : window->findChildren<QTabWidget*>()) strips << strip;
    for (const QPointer<QTabWidget>& strip : strips) {
        if (!strip || !strip->isVisible()) continue;
        const int shown = strip->currentIndex();
        for (int page = 0; page < strip->count(); ++page) {
            if (page == shown || !strip->isTabEnabled(page)) continue;
            strip->setCurrentIndex(page);
            both(QString(", %1 page %2").arg(strip->objectName(), strip->tabText(page)));
        }
        strip->setCurrentIndex(shown);
    }
    faults.removeDuplicates();
    return faults;
}

}  // namespace

class TabWalkTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowLetsTabThrough() {
        testing::EveryWindow windows;
        QStringList faults;
        int walked = 0;
        windows.Each([&](QWidget* window) {
            ++walked;
            faults << WalkEveryPage(window);
        });
        QCOMPARE(walked, 12);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // The walk itself finds a trap: a box that takes the TAB, and a control behind it.
    void aTrapIsFound() {
        QWidget window;
        window.setObjectName("frmTrap");
        auto* box = new QPlainTextEdit(&window);
        box->setObjectName("txtTrap");
        auto* after = new QLineEdit(&window);
        after->setObjectName("txtAfter");
        after->move(0, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = Walk(&window, false);
        QVERIFY2(faults.contains("txtTrap keeps the focus"), qPrintable(faults.join("\n")));
        QVERIFY2(faults.contains("txtAfter cannot be reached"), qPrintable(faults.join("\n")));
        QVERIFY(faults.join("\n").contains("txtTrap took the TAB as text"));
        box->setTabChangesFocus(true);
        box->clear();
        QCOMPARE(Walk(&window, false), QStringList());
        QCOMPARE(Walk(&window, true), QStringList());
    }

    // The roll's output is read, not typed: read-only to the keyboard and to a screen reader.
    void theRollersOutputIsReadOnly() {
        testing::EveryWindow windows;
        windows.Load();
        RollerWindow* roller = windows.main->Roller();
        roller->ShowRoller();
        QVERIFY(QTest::qWaitForWindowExposed(roller));
        auto* result = roller->findChild<QPlainTextEdit*>("txtResult");
        QVERIFY(result);
        QVERIFY(result->isReadOnly());
        QVERIFY(result->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(result);
        QVERIFY(spoken && spoken->state().readOnly);
        for (const char* name : {"txtSuccess", "txtHighNumber"}) {
            auto* box = roller->findChild<QLineEdit*>(name);
            QVERIFY2(box && box->isReadOnly(), name);
            QVERIFY2(box->focusPolicy() & Qt::TabFocus, name);  // still read by keyboard
            QAccessibleInterface* boxSpoken = QAccessible::queryAccessibleInterface(box);
            QVERIFY2(boxSpoken && boxSpoken->state().readOnly, name);
            const QString before = box->text();
            box->setFocus();
            QTest::keyClicks(box, "7");
            QCOMPARE(box->text(), before);
        }
        result->setFocus();
        QTest::keyClicks(result, "12");
        QCOMPARE(result->toPlainText(), QString());
    }
};

QTEST_MAIN(TabWalkTest)
#include "tab_walk_test.moc"
