// The odds beside the roll boxes, as the user sees them change.

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "roller/odds_widget.h"
#include "roller/roller_window.h"
#include "roller_desk.h"
#include "roller_fakes.h"

namespace tw {

using testing::FakeRollerHost;
using testing::ScriptedPrompter;
using testing::ScriptedUniform;

// Keys and clicks go to the real controls of a RollerWindow whose engine sits in a RollerDesk, and
// the results are read back from the labels and the chart. QtTest calls init before and cleanup
// after each slot, so a slot starts with four dice against target 4 whatever the one before it
// did.
class OddsWindowTest : public QObject {
    Q_OBJECT

private:
    FakeRollerHost host;
    ScriptedPrompter prompter;
    ScriptedUniform random;
    // The desk refers to the three fakes above and the window to the desk, so this order of
    // members destroys the window first and the fakes last.
    std::unique_ptr<testing::RollerDesk> desk;
    std::unique_ptr<RollerWindow> window;

    template <typename T>
    T* Find(const QString& name) {
        T* w = window->findChild<T*>(name);
        if (!w) QTest::qFail(qPrintable("no control " + name), __FILE__, __LINE__);
        return w;
    }
    QString Label(const char* name) { return Find<QLabel>(name)->text(); }
    // Selecting the old text first makes the first key replace it. The keys arrive one at a time,
    // so "100" passes through "1" and "10" on its way.
    void Type(const QString& name, const QString& text) {
        QLineEdit* edit = Find<QLineEdit>(name);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void Click(const char* name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }
    // The chart holds one bar more than there are dice, so four dice give 5. With no dice it holds
    // none.
    void ExpectOdds(const char* any, const char* mean, const char* one, size_t bars) {
        QCOMPARE(Label("lblOddsAny"), QString(any));
        QCOMPARE(Label("lblOddsMean"), QString(mean));
        QCOMPARE(Label("lblOddsOne"), QString(one));
        QCOMPARE(Find<OddsWidget>("picOdds")->Bars().size(), bars);
    }
    // Pixels of the chart in the colour of its bars.
    int BarPixels() {
        auto* chart = Find<OddsWidget>("picOdds");
        QImage image = chart->grab().toImage();
        // Only pixels of exactly this colour count, so the colour is taken from the chart's own
        // palette and not written here as a constant.
        const QRgb bar = chart->palette().color(QPalette::Highlight).rgb();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == bar ? 1 : 0;
        return count;
    }

private slots:
    void init() {
        host = FakeRollerHost{};
        host.player.Name = "Orrin Tace";
        host.player.CP = 3;
        host.body = "4(6)";
        prompter = ScriptedPrompter{};
        desk = std::make_unique<testing::RollerDesk>(host, prompter, random);
        desk->engine.Load(std::string(TARNWICK_EXAMPLES) + "/data");
        window = std::make_unique<RollerWindow>(*desk);
        window->ShowRoller();
    }
    void cleanup() {
        window->CloseForExit();
        window.reset();
        desk.reset();
    }

    void oddsFollowEveryChangeOfEitherBox() {
        QCOMPARE(Find<QLineEdit>("txtNumDice")->text(), QString("4"));
        QCOMPARE(Find<QLineEdit>("txtTargetNum")->text(), QString("4"));
        ExpectOdds("At least one: 93.8%", "Expected: 2.00", "All ones: <0.1%", 5);

        Type("txtNumDice", "3");
        ExpectOdds("At least one: 87.5%", "Expected: 1.50", "All ones: 0.5%", 4);
        Type("txtTargetNum", "7");  // a six and anything: 1/6 a die
        // Three dice at 1/6 each: 1 - (5/6)^3 = 42.1%, and 3/6 = 0.50 expected. The target has no
        // part in all ones, which stays at 1/216.
        ExpectOdds("At least one: 42.1%", "Expected: 0.50", "All ones: 0.5%", 4);
        Type("txtTargetNum", "4.5");  // counts as 5
        // A die shows 5 or more in 1/3 of its rolls: 1 - (2/3)^3 = 70.4%.
        ExpectOdds("At least one: 70.4%", "Expected: 1.00", "All ones: 0.5%", 4);

        Click("cmdDicePlusMinus_0");
        ExpectOdds("At least one: 80.2%", "Expected: 1.33", "All ones: <0.1%", 5);
        Click("cmdTargetPlusMinus_1");  // 3.5: counts as 4
        ExpectOdds("At least one: 93.8%", "Expected: 2.00", "All ones: <0.1%", 5);
        Type("txtCPx", "1");
        Click("cmdCPplusMinus_0");  // a pool die into the roll
        // Five dice at one half: 1 - 1/32 = 96.9%.
        ExpectOdds("At least one: 96.9%", "Expected: 2.50", "All ones: <0.1%", 6);

        Find<QTabWidget>("tabTest")->setCurrentIndex(3);
        auto* simple = Find<QRadioButton>("optDifficulty_0");
        // A radio button reacts only over its indicator and text, so the click goes to the left
        // edge and not to the centre, which may be blank.
        QTest::mouseClick(simple, Qt::LeftButton, {}, QPoint(8, simple->height() / 2));
        QCOMPARE(Find<QLineEdit>("txtTargetNum")->text(), QString("2"));
        // The tab change keeps the five dice: 5 * 5/6 = 4.17, and 1 - (1/6)^5 rounds up to 100.0%.
        ExpectOdds("At least one: 100.0%", "Expected: 4.17", "All ones: <0.1%", 6);

        // From the main window: the number of dice it passes.
        desk->engine.SetvNumDice(1);
        // This call passes no control. The engine tells its listener, the desk passes that on as a
        // roller change, and the window has to follow it.
        ExpectOdds("At least one: 83.3%", "Expected: 0.83", "All ones: 16.7%", 2);

        // No dice: nothing to hope for, the notice certain, an empty chart.
        Click("cmdDicePlusMinus_1");
        QCOMPARE(Find<QLineEdit>("txtNumDice")->text(), QString("0"));
        ExpectOdds("At least one: 0.0%", "Expected: 0.00", "All ones: 100.0%", 0);
        // Reads the painted picture as well as the list of bars, since an empty list alone would
        // not show that old bars were wiped.
        QCOMPARE(BarPixels(), 0);
    }

    void damageTabSetsTheBoxesAndTheOdds() {
        host.player.ArmorBAL = 1;
        desk->engine.SetDamageCode("8M");
        desk->engine.SetActiveTab(2);
        // SetActiveTab only chooses the tab; this handler fills it. It starts the tab with the
        // dodge test, which sets the dice to 0.
        desk->engine.tabTest_Click(0);
        ExpectOdds("At least one: 0.0%", "Expected: 0.00", "All ones: 100.0%", 0);
        Click("cmdBodySet");
        QCOMPARE(Find<QLineEdit>("txtNumDice")->text(), QString("6"));
        // Power 8 less ballistic armour 1 gives 7, and the bracketed 6 of the body "4(6)" gives
        // the dice. The odds are then 1 - (5/6)^6 = 66.5%.
        QCOMPARE(Find<QLineEdit>("txtTargetNum")->text(), QString("7"));
        ExpectOdds("At least one: 66.5%", "Expected: 1.00", "All ones: <0.1%", 7);
    }

    void chartDrawsTheBars() {
        QVERIFY(BarPixels() > 0);
        QCOMPARE(Find<OddsWidget>("picOdds")->Bars(), window->Form().odds.picOdds);
        Type("txtNumDice", "100");
        QCOMPARE(Find<OddsWidget>("picOdds")->Bars().size(), size_t{101});
        QVERIFY(BarPixels() > 0);
    }

    // The odds sit in the roll column beside the boxes, inside the window at its full size,
    // overlapping nothing, and their longest texts are not cut.
    void oddsFitTheWindow() {
        Type("txtNumDice", "1");
        Type("txtTargetNum", "1");
        QCOMPARE(Label("lblOddsAny"), QString("At least one: 100.0%"));
        QCOMPARE(Label("lblOddsOne"), QString("All ones: 16.7%"));
        QCOMPARE(window->size(), window->sizeHint());  // the whole window, nothing scrolled

        QWidget* column = Find<QWidget>("srdrRoll");
        // Siblings share the coordinates of the column, so their geometries can be compared
        // directly further down.
        const QList<QWidget*> parts = column->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const QRect inside = window->centralWidget()->rect();
        for (const char* name : {"lblOddsAny", "lblOddsMean", "lblOddsOne", "picOdds"}) {
            auto* w = Find<QWidget>(name);
            QCOMPARE(w->parentWidget(), column);
            QVERIFY2(w->isVisible(), name);
            // The label's own position counts from the column, so it is mapped to the central
            // widget before the comparison with that widget's rectangle.
            const QRect at(w->mapTo(window->centralWidget(), QPoint(0, 0)), w->size());
            QVERIFY2(inside.contains(at), name);
            if (auto* label = qobject_cast<QLabel*>(w))
                QVERIFY2(label->sizeHint().width() <= label->width(), name);
            for (QWidget* other : parts) {
                // A hidden sibling still has a geometry but covers nothing on the screen.
                if (other == w || !other->isVisible()) continue;
                QVERIFY2(!w->geometry().intersects(other->geometry()),
                         qPrintable(QString(name) + " overlaps " + other->objectName()));
            }
        }
        // Below the target number, above the results.
        const int odds = Find<QWidget>("lblOddsAny")->y();
        QVERIFY(Find<QGroupBox>("frmTargetNum")->geometry().bottom() < odds);
        QVERIFY(Find<QWidget>("picOdds")->geometry().bottom() <
                Find<QPlainTextEdit>("txtResult")->y());
    }
};

}  // namespace tw

// Q_OBJECT stands in a source file here, so the generated moc code has to be included below the
// class.
QTEST_MAIN(tw::OddsWindowTest)
#include "odds_window_test.moc"
