// frmNetBoard and its server on the loopback address only: the address and QR code, a port in
// use, the three paths, and the refusals (wrong code, bad path, oversized, malformed, idle, the
// 33rd viewer), none of which touches the desk.

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>
#include <memory>
#include <optional>

#include "board_desk.h"
#include "core/paths.h"
#include "desk/board.h"
#include "desk/main_form.h"
#include "desk/net_board_window.h"

using namespace tw;

namespace {

const QHostAddress kLoopback(QHostAddress::LocalHost);

// One raw request; the answer as far as the server sent it before closing or the wait ended.
struct Exchange {
    QByteArray answer;
    bool closed = false;
};

Exchange Send(quint16 port, const QByteArray& request, int waitMs = 3000) {
    QTcpSocket socket;
    socket.connectToHost(kLoopback, port);
    Exchange x;
    if (!socket.waitForConnected(3000)) return x;
    socket.write(request);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < waitMs) {
        QTest::qWait(20);
        x.answer += socket.readAll();
        if (socket.state() != QAbstractSocket::ConnectedState) {
            x.closed = true;
            break;
        }
        // A whole answer with its body is enough.
        if (x.answer.contains("\r\n\r\n") && !x.answer.startsWith("HTTP/1.1 200")) break;
    }
    x.answer += socket.readAll();
    return x;
}

QByteArray Get(const QByteArray& path) {
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

}  // namespace

class NetBoardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::BoardDesk> desk;
    MainForm* form = nullptr;
    testing::ScriptedPrompter* prompter = nullptr;
    std::unique_ptr<NetBoardWindow> window;

    BoardServer& Server() { return window->Server(); }
    QByteArray Path(const char* tail = "") {
        return QByteArray("/board/") + Server().Code().c_str() + tail;
    }
    void Start() {
        window->findChild<QPushButton*>("cmdNetBoardStart")->click();
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
        QVERIFY(Server().Running());
    }

private slots:
    void init() {
        desk = std::make_unique<testing::BoardDesk>(std::initializer_list<const char*>{
            "vesna_kroll.sr3", "brekka_stone.sr3", "Bog Lurker.sr3"});
        form = &desk->form;
        prompter = &desk->prompter;
        QVERIFY2(prompter->messages.empty(), prompter->LastMessage().c_str());
        window =
            std::make_unique<NetBoardWindow>(*form, form->Options(), *prompter, nullptr, kLoopback);
        window->show();
    }
    void cleanup() {
        window.reset();
        desk.reset();
    }

    void startShowsTheAddressAndItsQrCodeStopEndsIt() {
        auto* start = window->findChild<QPushButton*>("cmdNetBoardStart");
        auto* stop = window->findChild<QPushButton*>("cmdNetBoardStop");
        auto* address = window->findChild<QLabel*>("lblNetBoardAddress");
        auto* qr = window->findChild<QLabel*>("picNetBoardQR");
        QVERIFY(start && stop && address && qr);
        for (QWidget* w : {static_cast<QWidget*>(start), static_cast<QWidget*>(stop),
                           static_cast<QWidget*>(address), static_cast<QWidget*>(qr)})
            QVERIFY2(w->accessibleName().size() >= 3, qPrintable(w->objectName()));
        QVERIFY(!Server().Running());  // off until the game master starts it
        QVERIFY(!stop->isEnabled());
        Start();
        QVERIFY(!start->isEnabled());
        QVERIFY(stop->isEnabled());
        const QString first = QString::fromStdString(Server().Code());
        QVERIFY(QRegularExpression("^[a-km-np-z2-9]{16}$").match(first).hasMatch());
        QCOMPARE(address->text(),
                 QString("http://127.0.0.1:%1/board/%2").arg(Server().Port()).arg(first));
        QVERIFY(!qr->pixmap().isNull());
        QVERIFY(qr->pixmap().width() >= 150);

        stop->click();
        QVERIFY(!Server().Running());
        QVERIFY(qr->pixmap().isNull());
        QVERIFY(!address->text().contains("http"));
        // A new code at each Start.
        Start();
        QVERIFY(QString::fromStdString(Server().Code()) != first);
    }

    void aPortInUseSaysSo() {
        QTcpServer other;
        QVERIFY(other.listen(kLoopback, 0));
        form->Options().NetBoardPort = other.serverPort();
        window->findChild<QPushButton*>("cmdNetBoardStart")->click();
        QVERIFY(!Server().Running());
        QCOMPARE(prompter->messages.size(), size_t(1));
        const std::string message = prompter->messages.front();
        QVERIFY2(message.find("cannot start on port " + std::to_string(other.serverPort())) !=
                     std::string::npos,
                 message.c_str());
        QVERIFY(message.find("NetBoardPort") != std::string::npos);
        QVERIFY(window->findChild<QPushButton*>("cmdNetBoardStart")->isEnabled());
    }

    void thePageAndItsStateBehindTheCode() {
        Start();
        Exchange page = Send(Server().Port(), Get(Path()));
        QVERIFY2(page.answer.startsWith("HTTP/1.1 200"), page.answer.left(200).constData());
        QVERIFY(page.answer.contains("text/html; charset=utf-8"));
        QVERIFY(page.answer.contains(QByteArray(Server().Json().c_str())));
        Exchange state = Send(Server().Port(), Get(Path("/state")));
        QVERIFY(state.answer.startsWith("HTTP/1.1 200"));
        QVERIFY(state.answer.contains("application/json"));
        QVERIFY(state.answer.endsWith(QByteArray(Server().Json().c_str())));
        QVERIFY(state.answer.contains("\"pass\":\"Beginning of turn\""));
        for (int slot : form->Current().roster.UsedSlots())
            QVERIFY(state.answer.contains(
                QByteArray(form->Current().roster.Players[slot].Name.c_str())));
    }

    void everyOtherRequestIsRefusedAndNeverTouchesTheDesk() {
        Start();
        const Fight before = form->Current();
        const long commands = form->CommandCount();
        const QByteArray wrong = "/board/" + QByteArray(Server().Code().c_str()).toUpper();
        const QByteArray notFound[] = {
            Get("/board/abcdefghijkmnpqr"),  // a wrong code
            Get(wrong),
            Get("/"),
            Get("/board/"),
            Get("/favicon.ico"),
            Get(Path("/other")),
            Get(Path("/")),
            Get(Path("/state/")),
            Get(Path("/live")),  // the live channel without the upgrade
            Get(Path("/../") + Path()),
            "POST " + Path("/state") + " HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}",
            "DELETE " + Path() + " HTTP/1.1\r\nHost: x\r\n\r\n",
        };
        for (const QByteArray& request : notFound) {
            Exchange x = Send(Server().Port(), request);
            QVERIFY2(x.answer.startsWith("HTTP/1.1 404"),
                     (request.left(60) + " -> " + x.answer.left(60)).constData());
            QVERIFY(!x.answer.contains("\"rows\""));
        }
        // Oversized: a header far past the bound is cut off without an answer.
        Exchange big =
            Send(Server().Port(),
                 "GET " + Path() + " HTTP/1.1\r\nHost: x\r\nX-Big: " + QByteArray(100000, 'a') +
                     "\r\n\r\n",
                 5000);
        QVERIFY2(big.closed, big.answer.left(80).constData());
        QVERIFY(!big.answer.contains("200"));
        // Malformed: no request line the server can read.
        for (const QByteArray& junk :
             {QByteArray("\x01\x02\x03 nonsense \xff\xfe\r\n\r\n"), QByteArray("GET\r\n\r\n"),
              QByteArray("GET " + Path() + " HTTX/1.1\r\n\r\n")}) {
            Exchange x = Send(Server().Port(), junk, 5000);
            QVERIFY2(x.closed || x.answer.startsWith("HTTP/1.1 4"),
                     (junk.toHex() + " -> " + x.answer.left(40)).constData());
            QVERIFY(!x.answer.contains("\"rows\""));
        }
        QVERIFY(form->Current() == before);
        QCOMPARE(form->CommandCount(), commands);
        // The server is still there for the players.
        QVERIFY(Send(Server().Port(), Get(Path("/state"))).answer.startsWith("HTTP/1.1 200"));
        QTRY_COMPARE_WITH_TIMEOUT(Server().Connections(), 0, 5000);
    }

    void anIdleConnectionIsClosed() {
        Start();
        QTcpSocket idle;
        idle.connectToHost(kLoopback, Server().Port());
        QVERIFY(idle.waitForConnected(3000));
        QTRY_COMPARE(Server().Connections(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(idle.state() != QAbstractSocket::ConnectedState,
                                 kBoardIdleMs + 5000);
        QTRY_COMPARE(Server().Connections(), 0);
    }

    void connectionsPastTheBoundAreClosedAtOnce() {
        Start();
        std::vector<std::unique_ptr<QTcpSocket>> open;
        for (int i = 0; i < kBoardMaxConnections; ++i) {
            open.push_back(std::make_unique<QTcpSocket>());
            open.back()->connectToHost(kLoopback, Server().Port());
            QTest::qWait(2);  // the server accepts as they come, as from many phones
        }
        QTRY_COMPARE(Server().Connections(), kBoardMaxConnections);
        for (auto& socket : open) QTRY_COMPARE(socket->state(), QAbstractSocket::ConnectedState);
        QTcpSocket extra;
        extra.connectToHost(kLoopback, Server().Port());
        QTRY_COMPARE_WITH_TIMEOUT(extra.state(), QAbstractSocket::UnconnectedState, 3000);
        QCOMPARE(Server().Connections(), kBoardMaxConnections);
        for (auto& socket : open) QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
        // Room again once one goes.
        open.front()->abort();
        QTRY_COMPARE(Server().Connections(), kBoardMaxConnections - 1);
        QVERIFY(Send(Server().Port(), Get(Path("/state"))).answer.startsWith("HTTP/1.1 200"));
    }

    void thirtyTwoViewersTheNextRefusedEachChangeSentStopClosesThem() {
        Start();
        const QUrl live(QString("ws://127.0.0.1:%1%2").arg(Server().Port()).arg(Path("/live")));
        std::vector<std::unique_ptr<QWebSocket>> viewers;
        std::vector<QStringList> heard(kBoardMaxViewers + 1);
        std::vector<int> closeCode(kBoardMaxViewers + 1, -1);
        for (int i = 0; i <= kBoardMaxViewers; ++i) {
            auto socket = std::make_unique<QWebSocket>();
            connect(socket.get(), &QWebSocket::textMessageReceived, this,
                    [&heard, i](const QString& m) { heard[i] << m; });
            QWebSocket* raw = socket.get();
            connect(raw, &QWebSocket::disconnected, this,
                    [&closeCode, raw, i] { closeCode[i] = raw->closeCode(); });
            socket->open(live);
            // One at a time, so the 33rd is the last to arrive.
            QTRY_VERIFY_WITH_TIMEOUT(!heard[i].isEmpty() || closeCode[i] != -1, 5000);
            viewers.push_back(std::move(socket));
        }
        QCOMPARE(Server().Viewers(), kBoardMaxViewers);
        for (int i = 0; i < kBoardMaxViewers; ++i) {
            QCOMPARE(heard[i].size(), 1);
            QCOMPARE(heard[i].front(), QString::fromStdString(Server().Json()));
        }
        QVERIFY(heard[kBoardMaxViewers].isEmpty());
        QCOMPARE(closeCode[kBoardMaxViewers], 4029);

        // A command: every viewer is sent the new board once.
        form->Do({Act::Menu, static_cast<int>(MainCommand::TurnNext)});
        for (int i = 0; i < kBoardMaxViewers; ++i) {
            QTRY_COMPARE(heard[i].size(), 2);
            QVERIFY(heard[i].back().contains("\"pass\":\"Pass 1\""));
            QVERIFY(heard[i].back().contains(QString::fromUtf8(kBoardMarker)));
        }
        // A command that changes nothing the board shows sends nothing.
        form->Do({Act::PlayerPage, 2});
        QTest::qWait(100);
        QCOMPARE(heard[0].size(), 2);

        // A live channel behind a wrong code is closed without a word.
        QWebSocket stray;
        QStringList strayHeard;
        connect(&stray, &QWebSocket::textMessageReceived, this,
                [&strayHeard](const QString& m) { strayHeard << m; });
        stray.open(QUrl(QString("ws://127.0.0.1:%1/board/wrong/live").arg(Server().Port())));
        QTRY_COMPARE(stray.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(strayHeard.isEmpty());
        QCOMPARE(Server().Viewers(), kBoardMaxViewers);

        window->findChild<QPushButton*>("cmdNetBoardStop")->click();
        for (int i = 0; i < kBoardMaxViewers; ++i)
            QTRY_COMPARE(viewers[i]->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(Server().Viewers(), 0);
        QCOMPARE(Server().Connections(), 0);
    }

    void closingTheProgramClosesEveryConnection() {
        Start();
        const quint16 port = Server().Port();
        QWebSocket viewer;
        QStringList heard;
        connect(&viewer, &QWebSocket::textMessageReceived, this,
                [&heard](const QString& m) { heard << m; });
        viewer.open(QUrl(QString("ws://127.0.0.1:%1%2").arg(port).arg(Path("/live"))));
        QTRY_COMPARE(heard.size(), 1);
        window.reset();
        QTRY_COMPARE(viewer.state(), QAbstractSocket::UnconnectedState);
        QTcpSocket after;
        after.connectToHost(kLoopback, port);
        QVERIFY(!after.waitForConnected(1000));
    }
};

QTEST_MAIN(NetBoardTest)
#include "net_board_test.moc"
