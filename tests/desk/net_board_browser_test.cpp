// The network board's page in a real browser: headless Chromium loads it from the loopback
// address, the rows in its DOM are the board's, and Next in the desk changes them through the
// live channel; a Stop is said on the page, which comes back by itself at the next Start. The
// page is read through the browser's DevTools protocol, on the loopback address too.

#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>
#include <memory>

#include "board_desk.h"
#include "core/paths.h"
#include "desk/board.h"
#include "desk/main_form.h"
#include "desk/net_board_window.h"
#include "qt/qt_board_server.h"

using namespace tw;

namespace {

// What the page shows, in the order the board window shows it.
QStringList BoardLines(const Board& board) {
    QStringList lines{QString::fromStdString(BoardTurnText(board)),
                      QString::fromStdString(BoardNowText(board)),
                      QString::fromStdString(BoardNextText(board))};
    for (const BoardRow& row : board.rows) lines << QString::fromStdString(BoardRowText(row));
    return lines;
}

const char* kReadPage =
    "JSON.stringify([document.getElementById('turn').textContent,"
    "document.getElementById('now').textContent,"
    "document.getElementById('next').textContent].concat("
    "Array.from(document.querySelectorAll('#rows li')).map(function(l){return l.textContent;})))";

}  // namespace

class NetBoardBrowserTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::BoardDesk> desk;
    MainForm* form = nullptr;
    std::unique_ptr<NetBoardWindow> window;
    std::unique_ptr<QTemporaryDir> profile;
    std::unique_ptr<QProcess> browser;
    std::unique_ptr<QWebSocket> devtools;
    int nextId = 1;
    QJsonObject answer;

    // The browser's DevTools port, from the file it writes into its profile.
    int DevToolsPort() {
        QFile file(profile->filePath("DevToolsActivePort"));
        if (!file.open(QIODevice::ReadOnly)) return 0;
        return file.readLine().trimmed().toInt();
    }
    // The value of a script expression in the page (a string), empty until it answers.
    QString Evaluate(const QString& expression) {
        const int id = nextId++;
        QJsonObject params{{"expression", expression}, {"returnByValue", true}};
        QJsonObject call{{"id", id}, {"method", "Runtime.evaluate"}, {"params", params}};
        answer = {};
        devtools->sendTextMessage(QString::fromUtf8(QJsonDocument(call).toJson()));
        QElapsedTimer timer;
        timer.start();
        while (answer.value("id").toInt() != id && timer.elapsed() < 5000) QTest::qWait(10);
        return answer["result"].toObject()["result"].toObject()["value"].toString();
    }
    // The page's lines as the browser has them now (empty until it answers).
    QStringList PageLines() {
        QStringList lines;
        for (const QJsonValue& v : QJsonDocument::fromJson(Evaluate(kReadPage).toUtf8()).array())
            lines << v.toString();
        return lines;
    }

private slots:
    void init() {
        desk = std::make_unique<testing::BoardDesk>(std::initializer_list<const char*>{
            "vesna_kroll.sr3", "brekka_stone.sr3", "Bog Lurker.sr3", "jory_fenn.sr3"});
        form = &desk->form;
        QVERIFY2(desk->prompter.messages.empty(), desk->prompter.LastMessage().c_str());
        window = std::make_unique<NetBoardWindow>(*form, form->Options(), desk->prompter, nullptr,
                                                  "127.0.0.1", MakeBoardServer);
    }
    void cleanup() {
        devtools.reset();
        if (browser) {
            browser->kill();  // the browser this test started, by its process
            browser->waitForFinished(5000);
        }
        browser.reset();
        profile.reset();
        window.reset();
        desk.reset();
    }

    void thePageShowsTheBoardAndFollowsNext() {
        const QString chromium = QStandardPaths::findExecutable("chromium");
        QVERIFY2(!chromium.isEmpty(), "chromium is missing: scripts/install-deps.sh test");
        window->findChild<QPushButton*>("cmdNetBoardStart")->click();
        QVERIFY(window->Server().Running());
        const QString url = QString("http://127.0.0.1:%1/board/%2")
                                .arg(window->Server().Port())
                                .arg(QString::fromStdString(window->Server().Code()));

        profile = std::make_unique<QTemporaryDir>();
        QVERIFY(profile->isValid());
        QStringList args{"--headless",
                         "--disable-gpu",
                         "--disable-quic",
                         "--no-first-run",
                         "--disable-background-networking",
                         "--disable-component-update",
                         "--disable-sync",
                         "--user-data-dir=" + profile->path(),
                         "--remote-debugging-address=127.0.0.1",
                         "--remote-debugging-port=0"};
        if (geteuid() == 0) args << "--no-sandbox";
        args << url;
        browser = std::make_unique<QProcess>();
        // The browser's own log (it finds no system bus here) is not the test's.
        browser->setStandardOutputFile(QProcess::nullDevice());
        browser->setStandardErrorFile(QProcess::nullDevice());
        browser->start(chromium, args);
        QVERIFY2(browser->waitForStarted(10000), qPrintable(browser->errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(DevToolsPort() > 0, 30000);

        // The page's target and its DevTools channel.
        QNetworkAccessManager net;
        QString target;
        QElapsedTimer timer;
        timer.start();
        while (target.isEmpty() && timer.elapsed() < 30000) {
            std::unique_ptr<QNetworkReply> reply(net.get(QNetworkRequest(
                QUrl(QString("http://127.0.0.1:%1/json/list").arg(DevToolsPort())))));
            QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
            for (const QJsonValue& t : QJsonDocument::fromJson(reply->readAll()).array())
                if (t["type"].toString() == "page" && t["url"].toString() == url)
                    target = t["webSocketDebuggerUrl"].toString();
            if (target.isEmpty()) QTest::qWait(100);
        }
        QVERIFY2(target.startsWith("ws://127.0.0.1:"), qPrintable(target));
        devtools = std::make_unique<QWebSocket>();
        connect(devtools.get(), &QWebSocket::textMessageReceived, this, [this](const QString& m) {
            const QJsonObject o = QJsonDocument::fromJson(m.toUtf8()).object();
            if (o.contains("id")) answer = o;
        });
        devtools->open(QUrl(target));
        QTRY_COMPARE_WITH_TIMEOUT(devtools->state(), QAbstractSocket::ConnectedState, 10000);

        // The rows in the DOM are the board's, as frmBoard shows them.
        const QStringList first = BoardLines(MakeBoard(form->Current(), true));
        QCOMPARE(first.size(), 3 + 4);
        QTRY_COMPARE_WITH_TIMEOUT(PageLines(), first, 10000);
        QTRY_COMPARE(window->Server().Viewers(), 1);

        // Next in the desk: the page changes without a reload.
        form->Do({Act::Menu, static_cast<int>(MainCommand::TurnNext)});
        const QStringList second = BoardLines(MakeBoard(form->Current(), true));
        QVERIFY(second != first);
        QVERIFY(second[3].startsWith(QString::fromUtf8(kBoardMarker)));
        QTRY_COMPARE_WITH_TIMEOUT(PageLines(), second, 5000);

        // Damage and a hidden combatant reach it the same way.
        form->Do({Act::Damage, static_cast<int>(DamageButton::S), kPhysicalTrack});
        form->Do({Act::Menu, static_cast<int>(MainCommand::PlayerHideBoard)});
        const QStringList third = BoardLines(MakeBoard(form->Current(), true));
        QCOMPARE(third.size(), 3 + 3);
        QTRY_COMPARE_WITH_TIMEOUT(PageLines(), third, 5000);

        // Stop: the page says the board is paused; at the next Start it is back by itself,
        // with what changed meanwhile, and without a reload (the mark set in it stays).
        QCOMPARE(Evaluate("window.twMark='kept';window.twMark"), QString("kept"));
        const quint16 port = window->Server().Port();
        window->findChild<QPushButton*>("cmdNetBoardStop")->click();
        QCOMPARE(window->Server().Viewers(), 0);
        const QString status = "document.getElementById('status').textContent";
        QTRY_COMPARE_WITH_TIMEOUT(Evaluate(status), QString("The game master has paused the board"),
                                  5000);
        form->Do({Act::Menu, static_cast<int>(MainCommand::TurnNext)});
        const QStringList fourth = BoardLines(MakeBoard(form->Current(), true));
        QVERIFY(fourth != third);
        QTest::qWait(2500);  // the page has tried again while the board was stopped
        QCOMPARE(Evaluate(status), QString("The game master has paused the board"));
        form->Options().NetBoardPort = port;
        window->findChild<QPushButton*>("cmdNetBoardStart")->click();
        QVERIFY(window->Server().Running());
        QTRY_COMPARE_WITH_TIMEOUT(window->Server().Viewers(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(PageLines(), fourth, 5000);
        QCOMPARE(Evaluate(status), QString());
        QCOMPARE(Evaluate("window.twMark"), QString("kept"));

        // Stop ends the page's channel.
        window->findChild<QPushButton*>("cmdNetBoardStop")->click();
        QCOMPARE(window->Server().Viewers(), 0);
    }
};

QTEST_MAIN(NetBoardBrowserTest)
#include "net_board_browser_test.moc"
