// At a device pixel ratio of 2 (QT_SCALE_FACTOR=2 on a 1920x1080 screen, set by the test) every
// window keeps its layout: no label, button or box is narrower or lower than its text needs, and
// the fixed-size windows grow with the ratio.

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/paths.h"
#include "core/profile.h"
#include "critters/critter_window.h"
#include "desk/main_form.h"
#include "roller/roller_window.h"
#include "support/scripted_seams.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"

using namespace tw;

namespace {

// Every visible control whose text is cut, as "name: needs WxH, has WxH".
QStringList Clipped(QWidget* window) {
    QStringList cut;
    auto check = [&](QWidget* w, QSize need) {
        if (!w->isVisibleTo(window) || w->window() != window) return;
        if (w->width() < need.width() || w->height() < need.height())
            cut << QString("%1 '%2': needs %3x%4, has %5x%6")
                       .arg(w->objectName(), w->metaObject()->className())
                       .arg(need.width())
                       .arg(need.height())
                       .arg(w->width())
                       .arg(w->height());
    };
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (l->text().isEmpty() || l->wordWrap()) continue;
        if (l->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) continue;
        check(l, l->minimumSizeHint());
    }
    // A button's style minimum is wider than a "+" needs: the text itself must fit.
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        QString text = b->text().remove('&');
        auto* tool = qobject_cast<QToolButton*>(b);
        if (text.isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)) continue;
        QFontMetrics fm = b->fontMetrics();
        check(b, QSize(fm.horizontalAdvance(text) + 4, fm.height()));
    }
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        check(e, QSize(0, e->fontMetrics().height()));
    return cut;
}

void Settle(QWidget* w) {
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->devicePixelRatio(), 2.0);
}

}  // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Program() = {TARNWICK_EXAMPLES, ""}; }
    void cleanup() {
        Program() = {};
        ClearProfileCache();
    }

    void mainWindowRollerAndOptionsKeepTheirLayout() {
        testing::ScriptedPrompter prompter;
        testing::ScriptedUniform random;
        for (int i = 0; i < 200; ++i) random.Push(0.5f);
        testing::MemorySettings store;
        MainForm form(prompter, random, store);
        form.Options().SR3Dir = JoinPath(TARNWICK_EXAMPLES, "sr3");
        form.Options().DatDir = JoinPath(TARNWICK_EXAMPLES, "data");
        MainWindow window(form, prompter);
        window.LoadWindow();
        Settle(&window);
        prompter.fileLists.push_back({JoinPath(form.Options().SR3Dir, "vesna_kroll.sr3")});
        window.RunCommand(MainCommand::FileOpen);
        QStringList cut = Clipped(&window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
        // The fixed size is in twips: the same logical size, twice the device pixels.
        QCOMPARE(window.width(), TwipsToPixels(11730, window.logicalDpiX()));

        window.Roller()->ShowRoller();
        Settle(window.Roller());
        cut = Clipped(window.Roller());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
        window.Roller()->hide();

        OptionsDialog options(form.Options(), prompter, &window);
        Settle(&options);
        cut = Clipped(&options);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
    }

    void critterEditorKeepsItsLayout() {
        testing::ScriptedPrompter prompter;
        testing::MemorySettings store;
        CritterWindow window(
            Settings{JoinPath(TARNWICK_EXAMPLES, "sr3"), JoinPath(TARNWICK_EXAMPLES, "data")},
            prompter, store);
        Settle(&window);
        QStringList cut = Clipped(&window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
    }
};

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
