#include "qt/qt_board_server.h"

#include <qrencode.h>

#include <QDateTime>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QImage>
#include <QMetaMethod>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>

#include "desk/board.h"

namespace tw {

namespace {

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

// A live channel refused for want of room: the page waits and tries again.
constexpr auto kTooManyViewers = static_cast<QWebSocketProtocol::CloseCode>(4029);
// The game master stopped the board: the page says so and tries again until it is back.
constexpr auto kPaused = static_cast<QWebSocketProtocol::CloseCode>(4000);
// The board has a new code: the old address is gone for good.
constexpr auto kNewCode = static_cast<QWebSocketProtocol::CloseCode>(4001);
// Why a viewer's live channel was closed: the close frame's reason.
const char* const kOneWay = "The live channel is one-way";
const char* const kPingsPastBound = "Too many pings";
const char* const kUnmasked = "Unmasked frame";

qint64 NowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// An IPv4 address written as IPv6 (::ffff:a.b.c.d) is the IPv4 address.
QHostAddress Plain(const QHostAddress& address) {
    bool v4 = false;
    const quint32 ip = address.toIPv4Address(&v4);
    return v4 ? QHostAddress(ip) : address;
}

}  // namespace

bool BoardPeerAllowed(const QHostAddress& peer) {
    const QHostAddress a = Plain(peer);
    if (a.isNull()) return false;
    if (a.isLoopback() || a.isLinkLocal()) return true;
    if (a.protocol() == QAbstractSocket::IPv4Protocol)
        return a.isInSubnet(QHostAddress("10.0.0.0"), 8) ||
               a.isInSubnet(QHostAddress("172.16.0.0"), 12) ||
               a.isInSubnet(QHostAddress("192.168.0.0"), 16);
    return a.isUniqueLocalUnicast();
}

// One connection: counted while it lives, and closed when its request grows past the bound,
// when the HTTP server gave up on it (a malformed request), when no request comes within the
// idle bound or a request's headers do not within the header bound, or when more than
// kBoardMaxUnsent waits unsent for it, whoever queued it (the board, the HTTP server's answers
// or the pongs Qt sends by itself). A connection that became a live channel is the viewer
// list's; what Qt writes on it unasked (pongs) is counted against the ping bound.
class BoardSocket : public QTcpSocket {
public:
    BoardSocket(BoardServer* owner, QObject* parent) : QTcpSocket(parent), owner_(owner) {
        ++owner_->connections_;
        setReadBufferSize(kBoardMaxRequestBytes);
        idle_.setSingleShot(true);
        idle_.setInterval(kBoardIdleMs);
        connect(&idle_, &QTimer::timeout, this, [this] {
            if (!live_) Refuse();
        });
        idle_.start();
        header_.setSingleShot(true);
        header_.setInterval(kBoardHeaderMs);
        connect(&header_, &QTimer::timeout, this, [this] {
            if (!live_) Refuse();
        });
        // Connected before the HTTP server's own reader, so this one sees the bytes first.
        connect(this, &QIODevice::readyRead, this, [this] { Read(); });
    }
    ~BoardSocket() override {
        if (owner_) --owner_->connections_;
    }
    bool Live() const { return live_; }
    bool Refused() const { return refused_; }
    const QHostAddress& Peer() const { return peer_; }
    void SetPeer() { peer_ = Plain(peerAddress()); }
    // The live channel on this connection, once it is one.
    QWebSocket* Viewer() const { return viewer_; }
    void SetViewer(QWebSocket* viewer) { viewer_ = viewer; }
    void MarkLive() {
        if (live_) return;
        live_ = true;
        idle_.stop();
        header_.stop();
        // Connected after the live channel's own reader, which sees only what was looked at.
        connect(this, &QIODevice::readyRead, this, [this] { Scan(); });
        Scan();
    }
    // On the live channel Qt's reader is shown only the bytes already looked at (Scan).
    qint64 bytesAvailable() const override {
        const qint64 all = QTcpSocket::bytesAvailable();
        return live_ ? std::min(all, scanned_) : all;
    }
    // A request was answered: the next one has the whole idle bound to come.
    void Answered() {
        inRequest_ = false;
        header_.stop();
        idle_.start();
    }
    void Refuse() {
        refused_ = true;
        // Nobody reads from it any more, the HTTP server included.
        disconnect(this, &QIODevice::readyRead, nullptr, nullptr);
        abort();
        deleteLater();
    }
    // What the board itself writes on the live channel (the board, pings, closes); the rest
    // is Qt's answer to the viewer.
    struct Own {
        explicit Own(BoardSocket* socket) : s(socket) {
            if (s) ++s->own_;
        }
        ~Own() {
            if (s) --s->own_;
        }
        Own(const Own&) = delete;
        Own& operator=(const Own&) = delete;
        QPointer<BoardSocket> s;
    };

protected:
    qint64 writeData(const char* data, qint64 length) override {
        // Going: nothing more piles up for it.
        if (over_) return length;
        if (live_ && own_ == 0) Unasked();
        const qint64 written = QTcpSocket::writeData(data, length);
        if (bytesToWrite() > kBoardMaxUnsent) {
            over_ = true;
            // Not from inside the writer's call: the socket goes at the next turn of the loop.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (live_)
                        abort();  // the live channel sees it drop and leaves the list
                    else
                        Refuse();
                },
                Qt::QueuedConnection);
        }
        return written;
    }

private:
    void Read() {
        if (live_) return;
        // The first bytes of a request: its headers have the header bound to be whole.
        if (!inRequest_) {
            inRequest_ = true;
            idle_.stop();
            header_.start();
        }
        // The HTTP server holds a request's bytes in a read transaction until it is whole.
        if (!isTransactionStarted()) pending_ = 0;
        pending_ += bytesAvailable();
        // The read buffer holds at most the bound: a request that fills it is too large.
        if (pending_ >= kBoardMaxRequestBytes) return Refuse();
        // Once the server has read, a socket nobody listens to any more was refused by it.
        QTimer::singleShot(0, this, [this] {
            if (!live_ && state() == ConnectedState &&
                !isSignalConnected(QMetaMethod::fromSignal(&QIODevice::readyRead)))
                Refuse();
        });
    }
    // The live channel's new bytes, looked at for the mask bit of each frame header alone (Qt
    // reads the frames and does not ask): a viewer's frames are masked, or it is closed (1002).
    // Then Qt's reader is shown them.
    void Scan() {
        if (rescanning_ || unmasked_) return;
        const qint64 all = QTcpSocket::bytesAvailable();
        if (scanned_ > all) scanned_ = all;  // read meanwhile
        if (all == scanned_) return;
        const QByteArray bytes = peek(all);
        for (qint64 i = scanned_; i < bytes.size() && !unmasked_;) {
            if (skip_ > 0) {
                const qint64 n = std::min<qint64>(skip_, bytes.size() - i);
                skip_ -= n;
                i += n;
                continue;
            }
            head_.append(bytes[i++]);
            if (head_.size() < 2) continue;
            const int small = quint8(head_[1]) & 0x7F;
            const int extended = small == 126 ? 2 : small == 127 ? 8 : 0;
            if (!(quint8(head_[1]) & 0x80)) {
                unmasked_ = true;
                QMetaObject::invokeMethod(
                    owner_,
                    [owner = owner_, self = QPointer<BoardSocket>(this)] {
                        if (owner && self) owner->Violated(self->Viewer(), kUnmasked);
                    },
                    Qt::QueuedConnection);
                return;
            }
            if (head_.size() < 2 + extended + 4) continue;
            qint64 payload = small;
            if (extended) {
                payload = 0;
                for (int b = 0; b < extended; ++b) payload = (payload << 8) | quint8(head_[2 + b]);
            }
            skip_ = payload;
            head_.clear();
        }
        scanned_ = all;
        rescanning_ = true;
        emit readyRead();
        rescanning_ = false;
        scanned_ = QTcpSocket::bytesAvailable();
    }
    // Qt answered the viewer on its own (a pong to its ping): at most kBoardMaxPingsPerSecond.
    void Unasked() {
        const qint64 now = NowMs();
        if (now - windowStart_ >= 1000) {
            windowStart_ = now;
            unasked_ = 0;
        }
        // Qt writes each pong as two pieces, its header and its payload.
        if (++unasked_ == 2 * kBoardMaxPingsPerSecond + 1 && owner_)
            QMetaObject::invokeMethod(
                owner_,
                [owner = owner_, self = QPointer<BoardSocket>(this)] {
                    if (owner && self) owner->Violated(self->Viewer(), kPingsPastBound);
                },
                Qt::QueuedConnection);
    }

    QPointer<BoardServer> owner_;
    QPointer<QWebSocket> viewer_;
    QHostAddress peer_;
    QTimer idle_;
    QTimer header_;
    qint64 pending_ = 0;
    QByteArray head_;     // the frame header read so far
    qint64 skip_ = 0;     // the payload bytes left of the frame
    qint64 scanned_ = 0;  // the bytes waiting that were looked at
    qint64 windowStart_ = 0;
    int unasked_ = 0;
    int own_ = 0;
    bool inRequest_ = false;
    bool live_ = false;
    bool over_ = false;
    bool refused_ = false;
    bool unmasked_ = false;
    bool rescanning_ = false;
};

class BoardTcpServer : public QTcpServer {
public:
    explicit BoardTcpServer(BoardServer* owner) : owner_(owner) {}

protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new BoardSocket(owner_, this);
        if (!socket->setSocketDescriptor(descriptor)) {
            socket->Refuse();
            return;
        }
        socket->SetPeer();
        owner_->sockets_.removeAll(nullptr);
        int fromPeer = 0;
        for (const QPointer<BoardSocket>& other : owner_->sockets_)
            if (other && !other->Refused() && other->Peer() == socket->Peer()) ++fromPeer;
        if (!BoardPeerAllowed(socket->Peer()) || owner_->connections_ > kBoardMaxConnections ||
            fromPeer >= kBoardMaxConnectionsPerPeer) {
            socket->Refuse();
            return;
        }
        owner_->sockets_.append(socket);
        addPendingConnection(socket);
    }

private:
    BoardServer* owner_;
};

BoardServer::BoardServer(DeskEntry& desk, const Settings& settings, const NetBoardEngine& engine,
                         QObject* parent)
    : QObject(parent), desk_(desk), settings_(settings), engine_(engine), ping_(new QTimer(this)) {
    ping_->setInterval(kBoardPingMs);
    connect(ping_, &QTimer::timeout, this, &BoardServer::Ping);
    connect(this, &BoardServer::ViewersChanged, this, [this] {
        if (changed_) changed_();
    });
    observer_ = desk_.Observe([this](const Changes&) { Publish(); });
    NewCodeWords();
}

BoardServer::~BoardServer() {
    desk_.Unobserve(observer_);
    Stop();
}

void BoardServer::NewCodeWords() {
    std::vector<uint32_t> words(kBoardCodeLength);
    QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
    code_ = engine_.code(words);
}

void BoardServer::Answered(QHttpServerResponder& responder) {
    if (auto* socket = dynamic_cast<BoardSocket*>(responder.socket())) socket->Answered();
}

bool BoardServer::Start(const QHostAddress& address, quint16 port, QString* error) {
    Stop();
    auto http = std::make_unique<QHttpServer>();
    http->setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            const std::string path = request.url().path(QUrl::FullyEncoded).toStdString();
            const BoardPath route = engine_.route(path, code_);
            const bool get = request.method() == QHttpServerRequest::Method::Get;
            if (get && route == BoardPath::Page) {
                const std::string live = path + "/live";
                responder.write(
                    Bytes(engine_.page(json_, live)),
                    {{"Content-Type", "text/html; charset=utf-8"}, {"Cache-Control", "no-store"}});
            } else if (get && route == BoardPath::State) {
                responder.write(Bytes(json_), {{"Content-Type", "application/json; charset=utf-8"},
                                               {"Cache-Control", "no-store"}});
            } else {
                responder.write(QHttpServerResponder::StatusCode::NotFound);
            }
            Answered(responder);
        });
    // The live channel: the HTTP server upgrades only a request that a route took, so this
    // one route is the only way to a WebSocket; an upgrade anywhere else is cut off unanswered.
    http->route(QString::fromStdString("/board/" + code_ + "/live"),
                [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                    // Without the upgrade this is no live channel.
                    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) != 0) {
                        responder.write(QHttpServerResponder::StatusCode::NotFound);
                        Answered(responder);
                    }
                });
    connect(http.get(), &QAbstractHttpServer::newWebSocketConnection, this,
            &BoardServer::TakeLiveChannels);
    // The address the players are shown, and the loopback one for this computer's own browser;
    // no other.
    std::vector<QHostAddress> addresses{address};
    if (Plain(address) != QHostAddress(QHostAddress::LocalHost))
        addresses.push_back(QHostAddress(QHostAddress::LocalHost));
    std::vector<BoardTcpServer*> listening;
    for (const QHostAddress& on : addresses) {
        auto* tcp = new BoardTcpServer(this);
        tcp->setMaxPendingConnections(kBoardMaxConnections);
        if (!tcp->listen(on, listening.empty() ? port : listening.front()->serverPort())) {
            if (error) *error = tcp->errorString();
            delete tcp;
            for (BoardTcpServer* done : listening) delete done;
            return false;
        }
        listening.push_back(tcp);
    }
    for (BoardTcpServer* tcp : listening) http->bind(tcp);
    http_ = std::move(http);
    address_ = address;
    port_ = listening.front()->serverPort();
    json_.clear();
    Publish();
    ping_->start();
    return true;
}

void BoardServer::Stop() { Close(kPaused, "Paused"); }

void BoardServer::NewCode() {
    const bool running = Running();
    const QHostAddress address = address_;
    const quint16 port = port_;
    Close(kNewCode, "New code");
    NewCodeWords();
    // Back on the same port, so only the code in the address changes.
    if (running) Start(address, port);
}

void BoardServer::Close(QWebSocketProtocol::CloseCode code, const QString& reason) {
    ping_->stop();
    std::vector<Viewer> live = std::move(live_);
    live_.clear();
    for (Viewer& v : live) {
        // The close frame tells the page why; the socket goes with the server.
        BoardSocket::Own own(v.tcp);
        v.socket->close(code, reason);
        v.socket->flush();
        v.socket->abort();
    }
    live.clear();
    for (QWebSocket* closing : findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly)) {
        closing->abort();
        delete closing;
    }
    for (const QPointer<BoardSocket>& socket : sockets_) {
        if (!socket) continue;
        socket->abort();
        delete socket.data();
    }
    sockets_.clear();
    http_.reset();
    address_.clear();
    port_ = 0;
    emit ViewersChanged(0);
}

void BoardServer::Publish() {
    if (!Running()) return;
    std::string json = engine_.json(desk_.Current(), settings_.BoardConditions);
    if (json == json_) return;
    json_ = std::move(json);
    const QString text = QString::fromStdString(json_);
    // A viewer past the unsent bound is closed by its socket as the board is queued.
    for (Viewer& v : live_) {
        BoardSocket::Own own(v.tcp);
        v.socket->sendTextMessage(text);
    }
}

void BoardServer::CloseLater(QWebSocket* socket, QWebSocketProtocol::CloseCode code,
                             const QString& reason, BoardSocket* tcp) {
    socket->setParent(this);
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(2000, socket, [socket] { socket->abort(); });
    BoardSocket::Own own(tcp);
    socket->close(code, reason);
}

void BoardServer::Violated(QWebSocket* socket, const char* why) {
    for (auto it = live_.begin(); it != live_.end(); ++it) {
        if (it->socket.get() != socket) continue;
        it->socket.release();
        disconnect(socket, nullptr, this, nullptr);
        BoardSocket* tcp = it->tcp;
        live_.erase(it);
        const auto code = why == kUnmasked ? QWebSocketProtocol::CloseCodeProtocolError
                                           : QWebSocketProtocol::CloseCodePolicyViolated;
        CloseLater(socket, code, why, tcp);
        emit ViewersChanged(Viewers());
        return;
    }
}

void BoardServer::TakeLiveChannels() {
    if (!http_) return;
    while (http_->hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = http_->nextPendingWebSocketConnection();
        if (!socket) continue;
        BoardSocket* tcp = nullptr;
        for (const QPointer<BoardSocket>& s : sockets_)
            if (s && s->peerPort() == socket->peerPort() &&
                s->peerAddress() == socket->peerAddress()) {
                s->MarkLive();
                tcp = s;
            }
        const QHostAddress peer = Plain(socket->peerAddress());
        const int fromPeer = static_cast<int>(std::count_if(
            live_.begin(), live_.end(), [&](const Viewer& v) { return v.peer == peer; }));
        const std::string path = socket->requestUrl().path(QUrl::FullyEncoded).toStdString();
        const bool board = engine_.route(path, code_) == BoardPath::Live;
        if (!board || Viewers() >= kBoardMaxViewers || fromPeer >= kBoardMaxViewersPerPeer) {
            // Refused: the close frame says why, and the socket goes once it is closed.
            CloseLater(socket.release(),
                       board ? kTooManyViewers : QWebSocketProtocol::CloseCodePolicyViolated,
                       board ? "Too many viewers" : "Not found", tcp);
            continue;
        }
        QWebSocket* raw = socket.get();
        raw->setMaxAllowedIncomingFrameSize(1024);
        raw->setMaxAllowedIncomingMessageSize(1024);
        connect(raw, &QWebSocket::disconnected, this, [this, raw] { Dropped(raw); });
        connect(raw, &QWebSocket::pong, this, [this, raw] {
            for (Viewer& v : live_)
                if (v.socket.get() == raw) v.lastHeard = NowMs();
        });
        // The live channel is the board's to the page: a viewer has nothing to say on it.
        auto spoke = [this, raw] { Violated(raw, kOneWay); };
        connect(raw, &QWebSocket::textFrameReceived, this, spoke);
        connect(raw, &QWebSocket::binaryFrameReceived, this, spoke);
        if (tcp) tcp->SetViewer(raw);
        {
            BoardSocket::Own own(tcp);
            raw->sendTextMessage(QString::fromStdString(json_));
        }
        live_.push_back({std::move(socket), tcp, peer, NowMs()});
        emit ViewersChanged(Viewers());
    }
}

void BoardServer::Ping() {
    const qint64 now = NowMs();
    std::vector<QWebSocket*> gone;
    for (Viewer& v : live_) {
        if (now - v.lastHeard > 3 * kBoardPingMs) {
            gone.push_back(v.socket.get());
        } else {
            BoardSocket::Own own(v.tcp);
            v.socket->ping();
        }
    }
    for (QWebSocket* socket : gone) socket->abort();
}

void BoardServer::Dropped(QWebSocket* socket) {
    for (auto it = live_.begin(); it != live_.end(); ++it) {
        if (it->socket.get() != socket) continue;
        it->socket.release()->deleteLater();
        live_.erase(it);
        emit ViewersChanged(Viewers());
        return;
    }
}

QString BoardHostAddress() {
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.ip().isLoopback() &&
                BoardPeerAllowed(e.ip()))
                return e.ip().toString();
    }
    return QHostAddress(QHostAddress::LocalHost).toString();
}

QString BoardNetworkText(const QHostAddress& shown) {
    if (Plain(shown).isLoopback())
        return "On this computer only (loopback): phones cannot reach it.";
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().isEqual(shown, QHostAddress::ConvertV4MappedToIPv4)) {
                const QHostAddress net(shown.toIPv4Address() & e.netmask().toIPv4Address());
                return QString(
                           "On the local network %1/%2 (%3): only phones on it can reach "
                           "the board.")
                    .arg(net.toString())
                    .arg(e.prefixLength())
                    .arg(i.humanReadableName());
            }
    return QString("On the local network of %1: only phones on it can reach the board.")
        .arg(shown.toString());
}

QImage BoardServer::Qr(const QString& text, int scale) const {
    const QByteArray bytes = text.toUtf8();
    QRcode* code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code) return {};
    const int quiet = 4;
    const int size = code->width + 2 * quiet;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                image.setPixel(x + quiet, y + quiet, 0xFF000000);
    QRcode_free(code);
    return image.scaled(size * scale, size * scale);
}

bool BoardServer::Start(const QString& shown, quint16 port, QString* error) {
    return Start(QHostAddress(shown.isEmpty() ? BoardHostAddress() : shown), port, error);
}

QString BoardServer::Network() const { return Running() ? BoardNetworkText(address_) : QString(); }

std::unique_ptr<NetBoardService> MakeBoardServer(DeskEntry& desk, const Settings& settings,
                                                 const NetBoardEngine& engine) {
    return std::make_unique<BoardServer>(desk, settings, engine);
}

}  // namespace tw

// The library's entry point: found by name when the window opens the library.
extern "C" Q_DECL_EXPORT tw::NetBoardService* tarnwick_make_net_board_service(
    tw::DeskEntry& desk, const tw::Settings& settings, const tw::NetBoardEngine& engine) {
    return new tw::BoardServer(desk, settings, engine);
}
