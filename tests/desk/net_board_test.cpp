// frmNetBoard and its server on the loopback address only: the address and QR code, a port in
// use, the three paths, and the refusals (wrong code, bad path, oversized, malformed, idle, the
// 33rd viewer), none of which touches the desk; the bounds of one connection (unsent bytes, the
// one-way live channel, pings) and of one address (connections, viewers, slow headers), with
// peers on several loopback addresses; the code kept across Stop and Start.

#include <unistd.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>
#include <algorithm>
#include <memory>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
#define TW_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TW_ASAN 1
#endif
#endif
#ifdef TW_ASAN
// The sanitizer's allocator interface (its header is not installed with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "board_desk.h"
#include "core/paths.h"
#include "desk/board.h"
#include "desk/main_form.h"
#include "desk/net_board_window.h"
#include "qt/qt_board_server.h"

using namespace tw;

namespace {

// Bound by the server and dialled by the raw clients alike, so the tests neither open a port to
// the network nor depend on one.
const QHostAddress kLoopback(QHostAddress::LocalHost);

// One raw request; the answer as far as the server sent it before closing or the wait ended.
struct Exchange {
    // Status line, headers and body in one piece, as they came; empty when the connection could
    // not be made.
    QByteArray answer;
    // Set only when the socket was seen to leave the connected state during the wait. A failed
    // connect or an early end of the loop leaves it false.
    bool closed = false;
};

Exchange Send(quint16 port, const QByteArray& request, int waitMs = 3000,
              const QHostAddress& from = QHostAddress(QHostAddress::LocalHost)) {
    QTcpSocket socket;
    Exchange x;
    if (!socket.bind(from, 0)) return x;
    socket.connectToHost(kLoopback, port);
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

// The path goes into the request line untouched, so a test can send forms such as "/../" that a
// URL class might tidy up first.
QByteArray Get(const QByteArray& path) {
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

// 127.0.0.n: each one a peer address of its own.
QHostAddress Loopback(int n) { return QHostAddress(QString("127.0.0.%1").arg(n)); }

// What the desk may grow by while one peer floods it (the flooding client's own buffers in this
// process included): every connection holds at most kBoardMaxUnsent unsent.
constexpr qint64 kFloodBound = 16 * 1024 * 1024;

// The memory this process holds: its resident pages; under AddressSanitizer, whose quarantine
// keeps freed blocks resident for a while, the heap blocks still allocated.
qint64 ResidentBytes() {
#ifdef TW_ASAN
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
#endif
}

// A viewer from the wire up: bound to an address of its own, able to send what no browser
// sends and to leave unread what it is sent.
struct RawViewer {
    struct Frame {
        int opcode = 0;
        QByteArray payload;
        int CloseCode() const {
            return payload.size() >= 2 ? (quint8(payload[0]) << 8) | quint8(payload[1]) : -1;
        }
    };
    QTcpSocket socket;
    QByteArray in;
    std::vector<Frame> frames;

    bool Connect(const QHostAddress& from, quint16 port) {
        if (!socket.bind(from, 0)) return false;
        socket.connectToHost(kLoopback, port);
        return socket.waitForConnected(3000);
    }
    // The upgrade: true once the server has switched protocols.
    bool Open(const QHostAddress& from, quint16 port, const QByteArray& path) {
        if (!Connect(from, port)) return false;
        socket.write("GET " + path +
                     " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                     "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                     "Sec-WebSocket-Version: 13\r\n\r\n");
        QElapsedTimer timer;
        timer.start();
        while (!in.contains("\r\n\r\n") && timer.elapsed() < 3000 &&
               socket.state() == QAbstractSocket::ConnectedState) {
            QTest::qWait(5);
            in += socket.readAll();
        }
        const qsizetype end = in.indexOf("\r\n\r\n");
        if (end < 0 || !in.startsWith("HTTP/1.1 101")) return false;
        in.remove(0, end + 4);
        return true;
    }
    void Send(int opcode, const QByteArray& payload, bool masked = true) {
        QByteArray frame;
        frame.append(char(0x80 | opcode));
        const char mask = masked ? char(0x80) : char(0);
        if (payload.size() < 126) {
            frame.append(char(mask | char(payload.size())));
        } else {
            frame.append(char(mask | 126));
            frame.append(char(payload.size() >> 8));
            frame.append(char(payload.size() & 0xFF));
        }
        const char key[4] = {0x11, 0x22, 0x33, 0x44};
        if (masked) frame.append(key, 4);
        for (qsizetype i = 0; i < payload.size(); ++i)
            frame.append(masked ? char(payload[i] ^ key[i % 4]) : payload[i]);
        socket.write(frame);
    }
    // Reads what came and splits it into the server's (unmasked) frames.
    const std::vector<Frame>& Read() {
        in += socket.readAll();
        while (in.size() >= 2) {
            qsizetype length = quint8(in[1]) & 0x7F;
            qsizetype header = 2;
            if (length == 126) {
                if (in.size() < 4) break;
                length = (quint8(in[2]) << 8) | quint8(in[3]);
                header = 4;
            }
            if (in.size() < header + length) break;
            frames.push_back({quint8(in[0]) & 0x0F, in.mid(header, length)});
            in.remove(0, header + length);
        }
        return frames;
    }
    int Texts() {
        Read();
        return int(std::count_if(frames.begin(), frames.end(),
                                 [](const Frame& f) { return f.opcode == 1; }));
    }
    // The code of the close frame the server sent; -1 before it.
    int CloseCode() {
        Read();
        for (const Frame& f : frames)
            if (f.opcode == 8) return f.CloseCode();
        return -1;
    }
    bool Connected() const { return socket.state() == QAbstractSocket::ConnectedState; }
};

}  // namespace

class NetBoardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::BoardDesk> desk;
    // Points into desk, as prompter does; both are set anew by init and are not valid once cleanup
    // has destroyed the desk.
    MainForm* form = nullptr;
    testing::ScriptedPrompter* prompter = nullptr;
    // Built on the desk's form, settings and prompter, so it has to go before the desk does.
    std::unique_ptr<NetBoardWindow> window;

    NetBoardService& Server() { return window->Server(); }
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
        window = std::make_unique<NetBoardWindow>(*form, form->Options(), *prompter, nullptr,
                                                  kLoopback.toString(), MakeBoardServer);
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
        QStringList heard;  // what the main window's notice speaks
        window->onAnnounce = [&heard](const QString& text) { heard << text; };
        Start();
        QVERIFY(!start->isEnabled());
        QVERIFY(stop->isEnabled());
        const QString first = QString::fromStdString(Server().Code());
        QVERIFY(QRegularExpression("^[a-km-np-z2-9]{16}$").match(first).hasMatch());
        QCOMPARE(address->text(),
                 QString("http://127.0.0.1:%1/board/%2").arg(Server().Port()).arg(first));
        QVERIFY(!qr->pixmap().isNull());
        QVERIFY(qr->pixmap().width() >= 150);

        QCOMPARE(heard, QStringList{"The players' board is on the network at " + address->text()});

        stop->click();
        QVERIFY(!Server().Running());
        QCOMPARE(heard.size(), 2);
        QCOMPARE(heard.back(), QString("The players' board on the network is stopped"));
        QVERIFY(qr->pixmap().isNull());
        QVERIFY(!address->text().contains("http"));
        // The same code at every Start of the run, so the phones find the board again.
        Start();
        QCOMPARE(QString::fromStdString(Server().Code()), first);
    }

    void aPortInUseSaysSo() {
        QTcpServer other;
        QVERIFY(other.listen(kLoopback, 0));
        form->Options().NetBoardPort = other.serverPort();
        bool heard = false;
        window->onAnnounce = [&heard](const QString&) { heard = true; };
        window->findChild<QPushButton*>("cmdNetBoardStart")->click();
        QVERIFY(!Server().Running());
        QVERIFY(!heard);  // the message says it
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
        // A full copy of the fight, compared by value after the last refused request.
        const Fight before = form->Current();
        // The count also catches a command that ran but left the fight looking the same.
        const long commands = form->CommandCount();
        // The right code in capitals: the comparison must respect case.
        const QByteArray wrong = "/board/" + QByteArray(Server().Code().c_str()).toUpper();
        // The first entry has the right length and alphabet, so it fails for being the wrong code
        // and not for its shape. Several others hold the right code with something added, or use
        // another method. All get the same 404, so the answer does not tell a caller that the code
        // was right.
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
        // The path is right here, so the size of the header is what gets the request refused.
        QVERIFY2(big.closed, big.answer.left(80).constData());
        QVERIFY(!big.answer.contains("200"));
        // Malformed: no request line the server can read.
        for (const QByteArray& junk :
             {QByteArray("\x01\x02\x03 nonsense \xff\xfe\r\n\r\n"), QByteArray("GET\r\n\r\n"),
              QByteArray("GET " + Path() + " HTTX/1.1\r\n\r\n")}) {
            Exchange x = Send(Server().Port(), junk, 5000);
            // Bytes that cannot be read as HTTP may be dropped without a reply, so a bare close
            // counts as a refusal just as a 4xx does. In the last case only the protocol name is
            // wrong.
            QVERIFY2(x.closed || x.answer.startsWith("HTTP/1.1 4"),
                     (junk.toHex() + " -> " + x.answer.left(40)).constData());
            QVERIFY(!x.answer.contains("\"rows\""));
        }
        QVERIFY(form->Current() == before);
        QCOMPARE(form->CommandCount(), commands);
        // The server is still there for the players.
        QVERIFY(Send(Server().Port(), Get(Path("/state"))).answer.startsWith("HTTP/1.1 200"));
        // Send's sockets are gone when it returns, but the server learns of that through the event
        // loop, hence the retry.
        QTRY_COMPARE_WITH_TIMEOUT(Server().Connections(), 0, 5000);
    }

    // The client sends nothing at all, so only the server's own timer can end the connection; the
    // 5000 ms on top of kBoardIdleMs are slack for a slow machine.
    void anIdleConnectionIsClosed() {
        Start();
        QTcpSocket idle;
        idle.connectToHost(kLoopback, Server().Port());
        QVERIFY(idle.waitForConnected(3000));
        // The system completes a connection before the server has accepted it, so the count may
        // lag behind waitForConnected.
        QTRY_COMPARE(Server().Connections(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(idle.state() != QAbstractSocket::ConnectedState,
                                 kBoardIdleMs + 5000);
        QTRY_COMPARE(Server().Connections(), 0);
    }

    void connectionsPastTheBoundAreClosedAtOnce() {
        Start();
        // As many phones as the bound allows, eight to an address.
        std::vector<std::unique_ptr<QTcpSocket>> open;
        for (int i = 0; i < kBoardMaxConnections; ++i) {
            open.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(open.back()->bind(Loopback(1 + i / kBoardMaxConnectionsPerPeer), 0));
            open.back()->connectToHost(kLoopback, Server().Port());
            QTest::qWait(2);  // the server accepts as they come, as from many phones
        }
        QTRY_COMPARE(Server().Connections(), kBoardMaxConnections);
        for (auto& socket : open) QTRY_COMPARE(socket->state(), QAbstractSocket::ConnectedState);
        QTcpSocket extra;
        QVERIFY(extra.bind(Loopback(100), 0));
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
        // Four to an address, the 33rd from an address of its own.
        std::vector<std::unique_ptr<RawViewer>> viewers;
        for (int i = 0; i <= kBoardMaxViewers; ++i) {
            viewers.push_back(std::make_unique<RawViewer>());
            QVERIFY(viewers.back()->Open(Loopback(1 + i / kBoardMaxViewersPerPeer), Server().Port(),
                                         Path("/live")));
            RawViewer& v = *viewers.back();
            // One at a time, so the 33rd is the last to arrive.
            QTRY_VERIFY_WITH_TIMEOUT(v.Texts() > 0 || v.CloseCode() != -1, 5000);
        }
        QCOMPARE(Server().Viewers(), kBoardMaxViewers);
        for (int i = 0; i < kBoardMaxViewers; ++i) {
            QCOMPARE(viewers[i]->Texts(), 1);
            QCOMPARE(viewers[i]->frames.front().payload, QByteArray(Server().Json().c_str()));
        }
        QCOMPARE(viewers[kBoardMaxViewers]->Texts(), 0);
        QCOMPARE(viewers[kBoardMaxViewers]->CloseCode(), 4029);

        // A command: every viewer is sent the new board once.
        form->Do({Act::Menu, static_cast<int>(MainCommand::TurnNext)});
        for (int i = 0; i < kBoardMaxViewers; ++i) {
            QTRY_COMPARE(viewers[i]->Texts(), 2);
            const QByteArray last = viewers[i]->frames.back().payload;
            QVERIFY(last.contains("\"pass\":\"Pass 1\""));
            QVERIFY(last.contains(kBoardMarker));
        }
        // A command that changes nothing the board shows sends nothing.
        form->Do({Act::PlayerPage, 2});
        QTest::qWait(100);
        QCOMPARE(viewers[0]->Texts(), 2);

        // A live channel behind a wrong code is closed without a word.
        QWebSocket stray;
        QStringList strayHeard;
        connect(&stray, &QWebSocket::textMessageReceived, this,
                [&strayHeard](const QString& m) { strayHeard << m; });
        stray.open(QUrl(QString("ws://127.0.0.1:%1/board/wrong/live").arg(Server().Port())));
        QTRY_COMPARE(stray.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(strayHeard.isEmpty());
        QCOMPARE(Server().Viewers(), kBoardMaxViewers);

        // Stop: every page hears that the board is paused.
        window->findChild<QPushButton*>("cmdNetBoardStop")->click();
        for (int i = 0; i < kBoardMaxViewers; ++i) {
            QTRY_VERIFY(!viewers[i]->Connected());
            QCOMPARE(viewers[i]->CloseCode(), 4000);
        }
        QCOMPARE(Server().Viewers(), 0);
        QCOMPARE(Server().Connections(), 0);
    }

    void aViewerThatFloodsIsClosedAndTheDeskStaysBounded() {
        Start();
        // A few pings a second are a phone's own business: each one answered.
        RawViewer calm;
        QVERIFY(calm.Open(Loopback(1), Server().Port(), Path("/live")));
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < kBoardMaxPingsPerSecond - 1; ++i) calm.Send(0x9, "calm");
            QTest::qWait(1100);
        }
        const auto pongs = [&calm] {
            calm.Read();
            return std::count_if(calm.frames.begin(), calm.frames.end(),
                                 [](const RawViewer::Frame& f) { return f.opcode == 0xA; });
        };
        QTRY_COMPARE(pongs(), 2 * (kBoardMaxPingsPerSecond - 1));
        QVERIFY(calm.Connected());
        QCOMPARE(Server().Viewers(), 1);

        // Pings as fast as they go, the answers never read: closed, the desk's memory bounded.
        const qint64 before = ResidentBytes();
        RawViewer flood;
        flood.socket.setReadBufferSize(4096);
        QVERIFY(flood.Open(Loopback(2), Server().Port(), Path("/live")));
        QTRY_COMPARE(Server().Viewers(), 2);
        const QByteArray payload(125, 'p');
        int sent = 0;
        qint64 peak = before;  // the most the desk held during the flood
        for (; sent < 200000 && Server().Viewers() == 2; ++sent) {
            flood.Send(0x9, payload);
            if (sent % 500 == 0) {
                QTest::qWait(1);
                peak = std::max(peak, ResidentBytes());
            }
        }
        QTRY_COMPARE(Server().Viewers(), 1);
        QVERIFY2(sent < 200000, "the flood was never cut off");
        const qint64 grown = std::max(peak, ResidentBytes()) - before;
        QVERIFY2(grown < kFloodBound, qPrintable(QString("grew by %1 bytes").arg(grown)));
        qInfo("the desk grew by at most %lld bytes while a viewer flooded it with %d pings",
              static_cast<long long>(grown), sent);
        // Its connection is gone too, though it never reads to see it.
        QTRY_COMPARE_WITH_TIMEOUT(Server().Connections(), 1, 5000);
        QVERIFY(calm.Connected());

        // Page answers asked for and never read: the connection goes past the unsent bound.
        const qint64 beforePages = ResidentBytes();
        QTcpSocket greedy;
        greedy.setReadBufferSize(4096);
        QVERIFY(greedy.bind(Loopback(3), 0));
        greedy.connectToHost(kLoopback, Server().Port());
        QVERIFY(greedy.waitForConnected(3000));
        // One request at a time, each whole: only the answers pile up.
        QElapsedTimer timer;
        timer.start();
        int asked = 0;
        qint64 peakPages = beforePages;
        while (greedy.state() == QAbstractSocket::ConnectedState && timer.elapsed() < 30000) {
            greedy.write(Get(Path()));
            ++asked;
            QTest::qWait(1);
            peakPages = std::max(peakPages, ResidentBytes());
        }
        QVERIFY2(greedy.state() != QAbstractSocket::ConnectedState, "never closed");
        const qint64 grownPages = peakPages - beforePages;
        QVERIFY2(grownPages < kFloodBound, qPrintable(QString("grew by %1 bytes").arg(grownPages)));
        qInfo(
            "the desk grew by at most %lld bytes while a connection asked for %d pages it never "
            "read",
            static_cast<long long>(grownPages), asked);
        QVERIFY(calm.Connected());
        QCOMPARE(Server().Viewers(), 1);
    }

    void theLiveChannelIsOneWayAndMasked() {
        Start();
        struct Case {
            const char* what;
            int opcode;
            bool masked;
            int closeCode;
        } cases[] = {
            {"a text frame", 0x1, true, 1008},
            {"a binary frame", 0x2, true, 1008},
            {"an unmasked ping", 0x9, false, 1002},
            {"an unmasked text frame", 0x1, false, 1002},
        };
        for (const Case& c : cases) {
            RawViewer v;
            QVERIFY(v.Open(kLoopback, Server().Port(), Path("/live")));
            QTRY_COMPARE(v.Texts(), 1);
            QTRY_COMPARE(Server().Viewers(), 1);
            v.Send(c.opcode, "hello", c.masked);
            QTRY_VERIFY2(v.CloseCode() != -1, c.what);
            QVERIFY2(v.CloseCode() == c.closeCode,
                     qPrintable(QString("%1: %2").arg(c.what).arg(v.CloseCode())));
            QTRY_COMPARE(Server().Viewers(), 0);
            QTRY_VERIFY(!v.Connected());
        }
    }

    void eachAddressHasEightConnectionsAndFourViewers() {
        Start();
        std::vector<std::unique_ptr<QTcpSocket>> open;
        for (int i = 0; i < kBoardMaxConnectionsPerPeer; ++i) {
            open.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(open.back()->bind(Loopback(1), 0));
            open.back()->connectToHost(kLoopback, Server().Port());
        }
        QTRY_COMPARE(Server().Connections(), kBoardMaxConnectionsPerPeer);
        QTcpSocket ninth;
        QVERIFY(ninth.bind(Loopback(1), 0));
        ninth.connectToHost(kLoopback, Server().Port());
        QTRY_COMPARE_WITH_TIMEOUT(ninth.state(), QAbstractSocket::UnconnectedState, 3000);
        for (auto& socket : open) QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
        // Another address is served all the same.
        QVERIFY(Send(Server().Port(), Get(Path("/state")), 3000, Loopback(2))
                    .answer.startsWith("HTTP/1.1 200"));
        open.clear();
        QTRY_COMPARE(Server().Connections(), 0);

        std::vector<std::unique_ptr<RawViewer>> viewers;
        for (int i = 0; i <= kBoardMaxViewersPerPeer; ++i) {
            viewers.push_back(std::make_unique<RawViewer>());
            QVERIFY(viewers.back()->Open(Loopback(1), Server().Port(), Path("/live")));
            RawViewer& v = *viewers.back();
            QTRY_VERIFY(v.Texts() > 0 || v.CloseCode() != -1);
        }
        QCOMPARE(Server().Viewers(), kBoardMaxViewersPerPeer);
        QCOMPARE(viewers.back()->Texts(), 0);
        QCOMPARE(viewers.back()->CloseCode(), 4029);  // the page tries again later
        RawViewer other;
        QVERIFY(other.Open(Loopback(2), Server().Port(), Path("/live")));
        QTRY_COMPARE(other.Texts(), 1);
        QCOMPARE(Server().Viewers(), kBoardMaxViewersPerPeer + 1);
    }

    void aFloodOfHalfOpenRequestsLeavesAnotherAddressServed() {
        Start();
        const quint16 port = Server().Port();
        const QByteArray half = "GET " + Path() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        // One request trickled a byte at a time: its headers have the header bound, no more.
        QTcpSocket slow;
        QVERIFY(slow.bind(Loopback(3), 0));
        slow.connectToHost(kLoopback, port);
        QVERIFY(slow.waitForConnected(3000));
        QElapsedTimer slowTimer;
        slowTimer.start();
        qint64 slowClosedAt = -1;
        qsizetype trickled = 0;

        // 127.0.0.1 opens half-open requests and reconnects as soon as one is closed.
        std::vector<std::unique_ptr<QTcpSocket>> flood;
        int attempts = 0;
        bool pageServed = false;
        bool liveServed = false;
        std::unique_ptr<RawViewer> viewer;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kBoardHeaderMs + 2000) {
            flood.erase(std::remove_if(flood.begin(), flood.end(),
                                       [](const std::unique_ptr<QTcpSocket>& s) {
                                           return s->state() == QAbstractSocket::UnconnectedState;
                                       }),
                        flood.end());
            while (flood.size() < 40) {
                auto s = std::make_unique<QTcpSocket>();
                QVERIFY(s->bind(Loopback(1), 0));
                s->connectToHost(kLoopback, port);
                s->write(half);
                flood.push_back(std::move(s));
                ++attempts;
            }
            if (slowClosedAt < 0 && slow.state() != QAbstractSocket::ConnectedState)
                slowClosedAt = slowTimer.elapsed();
            if (slowClosedAt < 0 && slowTimer.elapsed() / 400 > trickled &&
                trickled < half.size()) {
                slow.write(half.mid(trickled, 1));
                ++trickled;
            }
            // Meanwhile 127.0.0.2 gets the page and the live channel.
            if (!pageServed && timer.elapsed() > 1000)
                pageServed =
                    Send(port, Get(Path()), 3000, Loopback(2)).answer.startsWith("HTTP/1.1 200");
            if (!viewer && timer.elapsed() > 1500) {
                viewer = std::make_unique<RawViewer>();
                QVERIFY(viewer->Open(Loopback(2), port, Path("/live")));
            }
            if (viewer && viewer->Texts() > 0) liveServed = true;
            QTest::qWait(10);
        }
        QVERIFY(attempts > 2 * kBoardMaxConnectionsPerPeer);
        QVERIFY(pageServed);
        QVERIFY(liveServed);
        QVERIFY2(slowClosedAt >= kBoardHeaderMs - 500 && slowClosedAt <= kBoardHeaderMs + 1500,
                 qPrintable(QString("closed at %1 ms").arg(slowClosedAt)));
        QCOMPARE(Server().Viewers(), 1);
    }

    void onlyTheShownAddressAndLoopbackOnlyLocalPeers() {
        struct Peer {
            const char* address;
            bool allowed;
        } peers[] = {
            {"127.0.0.1", true},    {"127.3.4.5", true},          {"::1", true},
            {"10.1.2.3", true},     {"172.16.0.1", true},         {"172.31.255.254", true},
            {"172.32.0.1", false},  {"172.15.255.255", false},    {"192.168.5.5", true},
            {"192.169.0.1", false}, {"169.254.10.20", true},      {"100.64.0.1", false},
            {"8.8.8.8", false},     {"224.0.0.1", false},         {"0.0.0.0", false},
            {"fe80::1", true},      {"fd12:3456::1", true},       {"fc00::1", true},
            {"2001:db8::1", false}, {"::ffff:192.168.1.9", true}, {"::ffff:8.8.8.8", false},
            {"::", false},
        };
        for (const Peer& p : peers)
            QVERIFY2(BoardPeerAllowed(QHostAddress(p.address)) == p.allowed, p.address);

        // Shown on 127.0.0.2: it listens there and on the loopback address, nowhere else.
        window = std::make_unique<NetBoardWindow>(*form, form->Options(), *prompter, nullptr,
                                                  Loopback(2).toString(), MakeBoardServer);
        window->show();
        Start();
        const quint16 port = Server().Port();
        QCOMPARE(window->findChild<QLabel*>("lblNetBoardAddress")->text(),
                 QString("http://127.0.0.2:%1/board/%2").arg(port).arg(Server().Code().c_str()));
        const QString network = window->findChild<QLabel*>("lblNetBoardNetwork")->text();
        QVERIFY2(network.contains("loopback"), qPrintable(network));
        for (int n : {1, 2}) {
            QTcpSocket s;
            s.connectToHost(Loopback(n), port);
            QVERIFY(s.waitForConnected(3000));
        }
        QTcpSocket elsewhere;
        elsewhere.connectToHost(Loopback(3), port);
        QVERIFY(!elsewhere.waitForConnected(1000));
    }

    void theCodeLastsTheRunNewCodeCutsItsViewers() {
        Start();
        const std::string code = Server().Code();
        const quint16 port = Server().Port();
        RawViewer before;
        QVERIFY(before.Open(kLoopback, port, Path("/live")));
        QTRY_COMPARE(before.Texts(), 1);
        window->findChild<QPushButton*>("cmdNetBoardStop")->click();
        QTRY_COMPARE(before.CloseCode(), 4000);  // the page says the board is paused
        form->Options().NetBoardPort = port;
        Start();
        QCOMPARE(Server().Code(), code);
        RawViewer after;
        QVERIFY(after.Open(kLoopback, port, Path("/live")));
        QTRY_COMPARE(after.Texts(), 1);

        auto* address = window->findChild<QLabel*>("lblNetBoardAddress");
        window->findChild<QPushButton*>("cmdNetBoardNewCode")->click();
        QTRY_COMPARE(after.CloseCode(), 4001);  // the old address is gone for good
        QVERIFY(Server().Running());
        QCOMPARE(Server().Port(), port);
        QVERIFY(Server().Code() != code);
        QVERIFY(address->text().endsWith(QString::fromStdString(Server().Code())));
        QVERIFY(Send(port, Get(QByteArray("/board/") + code.c_str()))
                    .answer.startsWith("HTTP/1.1 404"));
        QVERIFY(Send(port, Get(Path())).answer.startsWith("HTTP/1.1 200"));
        // Stopped, New Code changes the code for the next Start.
        window->findChild<QPushButton*>("cmdNetBoardStop")->click();
        const std::string stopped = Server().Code();
        window->findChild<QPushButton*>("cmdNetBoardNewCode")->click();
        QVERIFY(!Server().Running());
        QVERIFY(Server().Code() != stopped);
    }

    void theAddressIsSelectableSpokenAndCopied() {
        auto* address = window->findChild<QLabel*>("lblNetBoardAddress");
        auto* copy = window->findChild<QPushButton*>("cmdNetBoardCopy");
        auto* stop = window->findChild<QPushButton*>("cmdNetBoardStop");
        QVERIFY(address && copy && stop);
        QVERIFY(window->findChild<QPushButton*>("cmdNetBoardNewCode"));
        QVERIFY(!copy->isEnabled());
        QVERIFY(address->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(address->textInteractionFlags() & Qt::TextSelectableByMouse);
        window->activateWindow();
        Start();
        QVERIFY(address->text().startsWith("http://"));
        QVERIFY2(address->accessibleName().contains(address->text()),
                 qPrintable(address->accessibleName()));
        QCOMPARE(window->focusWidget(), stop);
        QVERIFY(copy->isEnabled());
        QGuiApplication::clipboard()->clear();
        copy->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), address->text());
        stop->click();
        QVERIFY(!address->accessibleName().contains("http"));
    }

    void theServerComesFromItsOwnLibrary() {
        QString error;
        std::unique_ptr<NetBoardService> loaded =
            LoadNetBoardService(*form, form->Options(), &error, {TARNWICK_NETBOARD_DIR});
        QVERIFY2(loaded, qPrintable(error));
        QVERIFY2(loaded->Start("127.0.0.1", 0, &error), qPrintable(error));
        const QByteArray state = QByteArray("/board/") + loaded->Code().c_str() + "/state";
        const Exchange x = Send(loaded->Port(), Get(state));
        QVERIFY2(x.answer.startsWith("HTTP/1.1 200"), x.answer.left(80).constData());
        QVERIFY(x.answer.endsWith(QByteArray(loaded->Json().c_str())));
        QVERIFY(!loaded->Qr(QString("http://127.0.0.1/"), 2).isNull());
        loaded->Stop();

        // Without the library, Start says why and nothing else changes.
        QTemporaryDir empty;
        QVERIFY(!LoadNetBoardService(*form, form->Options(), &error, {empty.path()}));
        QVERIFY(!error.isEmpty());
        NetBoardWindow lost(*form, form->Options(), *prompter, nullptr, "127.0.0.1",
                            [](DeskEntry&, const Settings&, const NetBoardEngine&) {
                                return std::unique_ptr<NetBoardService>();
                            });
        lost.findChild<QPushButton*>("cmdNetBoardStart")->click();
        QCOMPARE(prompter->messages.size(), size_t(1));
        QVERIFY2(prompter->LastMessage().find("cannot be loaded") != std::string::npos,
                 prompter->LastMessage().c_str());
        QVERIFY(lost.findChild<QPushButton*>("cmdNetBoardStart")->isEnabled());
        QVERIFY(!lost.findChild<QPushButton*>("cmdNetBoardStop")->isEnabled());
    }

    void closingTheProgramClosesEveryConnection() {
        Start();
        // Copied now, because Server() cannot be asked once the window is gone.
        const quint16 port = Server().Port();
        QWebSocket viewer;
        QStringList heard;
        connect(&viewer, &QWebSocket::textMessageReceived, this,
                [&heard](const QString& m) { heard << m; });
        viewer.open(QUrl(QString("ws://127.0.0.1:%1%2").arg(port).arg(Path("/live"))));
        // Proves the channel was live; otherwise the check for a closed socket below could pass
        // for one that never opened.
        QTRY_COMPARE(heard.size(), 1);
        // Destroying the window without pressing Stop must end the channel and the listening port
        // by itself.
        window.reset();
        QTRY_COMPARE(viewer.state(), QAbstractSocket::UnconnectedState);
        QTcpSocket after;
        after.connectToHost(kLoopback, port);
        QVERIFY(!after.waitForConnected(1000));
    }
};

// Supplies a main with the application object that widgets need before the first is created. The
// .moc include below is required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(NetBoardTest)
#include "net_board_test.moc"
