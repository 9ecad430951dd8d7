#include "desk/net_board_window.h"

#include <qrencode.h>

#include <QDateTime>
#include <QHBoxLayout>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QImage>
#include <QLabel>
#include <QMetaMethod>
#include <QNetworkInterface>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebSocket>

#include "desk/announcement.h"
#include "desk/board.h"
#include "desk/board_names.h"
#include "qt/qt_accessible.h"
#include "qt/qt_escape.h"

namespace tw {

namespace {

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

// A live channel refused for want of room: the page waits and tries again.
constexpr auto kTooManyViewers = static_cast<QWebSocketProtocol::CloseCode>(4029);
// A viewer that lets this much pile up unsent is not reading: it is dropped.
constexpr qint64 kMaxUnsent = 256 * 1024;

qint64 NowMs() { return QDateTime::currentMSecsSinceEpoch(); }

}  // namespace

// One connection: counted while it lives, closed when its request grows past the bound,
// when the HTTP server gave up on it (a malformed request) or when no request comes within
// the idle bound. A connection that became a live channel is the viewer list's.
class BoardSocket : public QTcpSocket {
public:
    BoardSocket(BoardServer* owner, QObject* parent) : QTcpSocket(parent), owner_(owner) {
        ++owner_->connections_;
        setReadBufferSize(kBoardMaxRequestBytes);
        deadline_.setSingleShot(true);
        deadline_.setInterval(kBoardIdleMs);
        connect(&deadline_, &QTimer::timeout, this, [this] {
            if (!live_) Refuse();
        });
        deadline_.start();
        // Connected before the HTTP server's own reader, so this one sees the bytes first.
        connect(this, &QIODevice::readyRead, this, [this] { Read(); });
        // A response went out: the next request gets the whole idle bound.
        connect(this, &QIODevice::bytesWritten, this, [this] {
            if (!live_) deadline_.start();
        });
    }
    ~BoardSocket() override {
        if (owner_) --owner_->connections_;
    }
    void MarkLive() {
        live_ = true;
        deadline_.stop();
    }
    void Refuse() {
        // Nobody reads from it any more, the HTTP server included.
        disconnect(this, &QIODevice::readyRead, nullptr, nullptr);
        abort();
        deleteLater();
    }

private:
    void Read() {
        if (live_) return;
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

    QPointer<BoardServer> owner_;
    QTimer deadline_;
    qint64 pending_ = 0;
    bool live_ = false;
};

class BoardTcpServer : public QTcpServer {
public:
    explicit BoardTcpServer(BoardServer* owner) : owner_(owner) {}

protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new BoardSocket(owner_, this);
        if (!socket->setSocketDescriptor(descriptor) ||
            owner_->connections_ > kBoardMaxConnections) {
            socket->Refuse();
            return;
        }
        owner_->sockets_.removeAll(nullptr);
        owner_->sockets_.append(socket);
        addPendingConnection(socket);
    }

private:
    BoardServer* owner_;
};

BoardServer::BoardServer(DeskEntry& desk, const Settings& settings, QObject* parent)
    : QObject(parent), desk_(desk), settings_(settings), ping_(new QTimer(this)) {
    ping_->setInterval(kBoardPingMs);
    connect(ping_, &QTimer::timeout, this, &BoardServer::Ping);
    observer_ = desk_.Observe([this](const Changes&) { Publish(); });
}

BoardServer::~BoardServer() {
    desk_.Unobserve(observer_);
    Stop();
}

bool BoardServer::Start(const QHostAddress& address, quint16 port, QString* error) {
    Stop();
    std::vector<uint32_t> words(kBoardCodeLength);
    QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
    const std::string code = BoardCode(words);

    auto http = std::make_unique<QHttpServer>();
    http->setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            const std::string path = request.url().path(QUrl::FullyEncoded).toStdString();
            const BoardPath route = RouteBoard(path, code_);
            const bool get = request.method() == QHttpServerRequest::Method::Get;
            if (get && route == BoardPath::Page) {
                const std::string live = path + "/live";
                responder.write(
                    Bytes(BoardPageHtml(json_, live)),
                    {{"Content-Type", "text/html; charset=utf-8"}, {"Cache-Control", "no-store"}});
            } else if (get && route == BoardPath::State) {
                responder.write(Bytes(json_), {{"Content-Type", "application/json; charset=utf-8"},
                                               {"Cache-Control", "no-store"}});
            } else {
                responder.write(QHttpServerResponder::StatusCode::NotFound);
            }
        });
    // The live channel: the HTTP server upgrades only a request that a route took, so this
    // one route is the only way to a WebSocket; an upgrade anywhere else is cut off unanswered.
    http->route(QString::fromStdString("/board/" + code + "/live"),
                [](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                    // Without the upgrade this is no live channel.
                    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) != 0)
                        responder.write(QHttpServerResponder::StatusCode::NotFound);
                });
    connect(http.get(), &QAbstractHttpServer::newWebSocketConnection, this,
            &BoardServer::TakeLiveChannels);
    auto* tcp = new BoardTcpServer(this);
    tcp->setMaxPendingConnections(kBoardMaxConnections);
    if (!tcp->listen(address, port)) {
        if (error) *error = tcp->errorString();
        delete tcp;
        return false;
    }
    http->bind(tcp);
    http_ = std::move(http);
    port_ = tcp->serverPort();
    code_ = code;
    json_.clear();
    Publish();
    ping_->start();
    return true;
}

void BoardServer::Stop() {
    ping_->stop();
    std::vector<Viewer> live = std::move(live_);
    live_.clear();
    for (Viewer& v : live) v.socket->abort();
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
    code_.clear();
    port_ = 0;
    emit ViewersChanged(0);
}

void BoardServer::Publish() {
    if (!Running()) return;
    std::string json = BoardJson(MakeBoard(desk_.Current(), settings_.BoardConditions));
    if (json == json_) return;
    json_ = std::move(json);
    const QString text = QString::fromStdString(json_);
    std::vector<QWebSocket*> slow;
    for (Viewer& v : live_) {
        if (v.socket->bytesToWrite() > kMaxUnsent)
            slow.push_back(v.socket.get());
        else
            v.socket->sendTextMessage(text);
    }
    for (QWebSocket* socket : slow) socket->abort();
}

void BoardServer::TakeLiveChannels() {
    if (!http_) return;
    while (http_->hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = http_->nextPendingWebSocketConnection();
        if (!socket) continue;
        for (const QPointer<BoardSocket>& tcp : sockets_)
            if (tcp && tcp->peerPort() == socket->peerPort() &&
                tcp->peerAddress() == socket->peerAddress())
                tcp->MarkLive();
        const std::string path = socket->requestUrl().path(QUrl::FullyEncoded).toStdString();
        const bool board = RouteBoard(path, code_) == BoardPath::Live;
        if (!board || Viewers() >= kBoardMaxViewers) {
            // Refused: the close frame says why, and the socket goes once it is closed.
            QWebSocket* refused = socket.release();
            refused->setParent(this);
            connect(refused, &QWebSocket::disconnected, refused, &QObject::deleteLater);
            QTimer::singleShot(2000, refused, [refused] { refused->abort(); });
            refused->close(board ? kTooManyViewers : QWebSocketProtocol::CloseCodePolicyViolated,
                           board ? "Too many viewers" : "Not found");
            continue;
        }
        QWebSocket* raw = socket.get();
        raw->setMaxAllowedIncomingFrameSize(1024);
        raw->setMaxAllowedIncomingMessageSize(1024);
        connect(raw, &QWebSocket::disconnected, this, [this, raw] { Dropped(raw); });
        auto heard = [this, raw] {
            for (Viewer& v : live_)
                if (v.socket.get() == raw) v.lastHeard = NowMs();
        };
        connect(raw, &QWebSocket::pong, this, heard);
        connect(raw, &QWebSocket::textMessageReceived, this, heard);
        raw->sendTextMessage(QString::fromStdString(json_));
        live_.push_back({std::move(socket), NowMs()});
        emit ViewersChanged(Viewers());
    }
}

void BoardServer::Ping() {
    const qint64 now = NowMs();
    std::vector<QWebSocket*> gone;
    for (Viewer& v : live_) {
        if (now - v.lastHeard > 3 * kBoardPingMs)
            gone.push_back(v.socket.get());
        else
            v.socket->ping();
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
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.ip().isLoopback())
                return e.ip().toString();
    }
    return QHostAddress(QHostAddress::LocalHost).toString();
}

namespace {

// The QR code of a text, black modules on white with the quiet zone of four modules.
QPixmap QrPixmap(const QString& text, int scale) {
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
    return QPixmap::fromImage(image.scaled(size * scale, size * scale));
}

}  // namespace

NetBoardWindow::NetBoardWindow(DeskEntry& desk, const Settings& settings, Prompter& prompter,
                               QWidget* parent, const QHostAddress& listenOn)
    : QWidget(parent, Qt::Window),
      settings_(settings),
      prompter_(prompter),
      listenOn_(listenOn),
      server_(new BoardServer(desk, settings, this)) {
    setObjectName("frmNetBoard");
    setWindowTitle("Players' Board on the Network");
    CloseOnEscape(this);
    auto* layout = new QVBoxLayout(this);
    address_ = new QLabel(this);
    address_->setObjectName("lblNetBoardAddress");
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont big = address_->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    address_->setFont(big);
    qr_ = new QLabel(this);
    qr_->setObjectName("picNetBoardQR");
    qr_->setAlignment(Qt::AlignCenter);
    qr_->setMinimumSize(200, 200);
    status_ = new QLabel(this);
    status_->setObjectName("lblNetBoardStatus");
    auto* buttons = new QHBoxLayout;
    start_ = new QPushButton("&Start", this);
    start_->setObjectName("cmdNetBoardStart");
    stop_ = new QPushButton("S&top", this);
    stop_->setObjectName("cmdNetBoardStop");
    buttons->addWidget(start_);
    buttons->addWidget(stop_);
    buttons->addStretch(1);
    layout->addWidget(address_);
    layout->addWidget(qr_, 1);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    connect(start_, &QPushButton::clicked, this, &NetBoardWindow::Start);
    connect(stop_, &QPushButton::clicked, this, &NetBoardWindow::Stop);
    connect(server_, &BoardServer::ViewersChanged, this, [this] { Render(); });
    Render();
    ApplyAccessibleNames(this, NetBoardWindowNames());
}

NetBoardWindow::~NetBoardWindow() {
    // The server goes first: its last notice must not reach a window half taken down.
    disconnect(server_, nullptr, this, nullptr);
    delete server_;
}

void NetBoardWindow::Start() {
    QString error;
    const int port = settings_.NetBoardPort;
    if (!server_->Start(listenOn_, static_cast<quint16>(port), &error)) {
        prompter_.Message(BoardStartFailure(port, error.toStdString()));
        Render();
        return;
    }
    Render();
    if (onAnnounce)
        onAnnounce(
            QString::fromStdString(NetBoardAnnouncement(true, address_->text().toStdString())));
}

void NetBoardWindow::Stop() {
    const bool wasRunning = server_->Running();
    server_->Stop();
    Render();
    if (wasRunning && onAnnounce)
        onAnnounce(QString::fromStdString(NetBoardAnnouncement(false, "")));
}

void NetBoardWindow::Render() {
    const bool running = server_->Running();
    start_->setEnabled(!running);
    stop_->setEnabled(running);
    if (!running) {
        address_->setText("Not serving. Start puts the board on the local network.");
        qr_->clear();
        status_->clear();
        return;
    }
    const QString host = listenOn_ == QHostAddress::Any || listenOn_ == QHostAddress::AnyIPv4
                             ? BoardHostAddress()
                             : listenOn_.toString();
    const QString address =
        QString::fromStdString(BoardAddress(host.toStdString(), server_->Port(), server_->Code()));
    if (address_->text() != address) {
        address_->setText(address);
        qr_->setPixmap(QrPixmap(address, 6));
    }
    status_->setText(QString("Viewers: %1 of %2").arg(server_->Viewers()).arg(kBoardMaxViewers));
}

}  // namespace tw
