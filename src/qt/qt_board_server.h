#pragma once
// The server behind frmNetBoard, the players' board on the local network: built into a
// library of its own (tarnwick_netboard), opened by the window at its first Start.
//
// BoardServer serves the board of the fight (desk/board.h) while the game master has started
// it: the page, its state as JSON and a live channel (WebSocket) behind a random code, on Qt
// HTTP Server and Qt WebSockets. It observes the desk: at every command it makes the board's
// JSON once and, when it changed, hands it to every viewer's socket, which sends it from the
// event loop; a click never waits for a viewer. Every other request gets 404 and touches
// nothing. Viewers, connections, request sizes and idle connections are bounded (board.h), and
// so are each connection's unsent bytes and each address's connections and viewers (below).
// It listens on the address the players are shown and on the loopback one, and serves only
// peers on a local network.

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QWebSocketProtocol>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/settings.h"
#include "desk/desk_entry.h"
#include "desk/net_board_window.h"

class QHttpServer;
class QHttpServerResponder;
class QTimer;
class QWebSocket;

namespace tw {

// The bounds of one connection and of one peer address.
constexpr qint64 kBoardMaxUnsent = 256 * 1024;  // unsent bytes of one connection; past: closed
constexpr int kBoardMaxPingsPerSecond = 4;      // a viewer's pings; past: closed (1008)
constexpr int kBoardMaxConnectionsPerPeer = 8;  // connections of one address at once
constexpr int kBoardMaxViewersPerPeer = 4;      // live channels of one address at once
constexpr int kBoardHeaderMs = 5000;            // a request's headers, from its first byte

// A peer on a local network: loopback, private IPv4 (RFC 1918), link-local, unique-local IPv6.
bool BoardPeerAllowed(const QHostAddress& peer);

class BoardSocket;
class BoardTcpServer;

class BoardServer : public QObject, public NetBoardService {
    Q_OBJECT
public:
    BoardServer(DeskEntry& desk, const Settings& settings, const NetBoardEngine& engine,
                QObject* parent = nullptr);
    ~BoardServer() override;

    // Starts on the address (and the loopback one) and port; false with the reason when the
    // port cannot be had. A running server is stopped first. The code is the run's: the same
    // at every Start until NewCode.
    bool Start(const QHostAddress& address, quint16 port, QString* error = nullptr);
    bool Start(const QString& shown, quint16 port, QString* error) override;
    void Stop() override;
    void NewCode() override;
    bool Running() const override { return http_ != nullptr; }
    quint16 Port() const override { return port_; }
    // Where it listens for the players (the loopback address aside); null while stopped.
    const QHostAddress& ListenAddress() const { return address_; }
    const std::string& Code() const override { return code_; }
    int Viewers() const override { return static_cast<int>(live_.size()); }
    int Connections() const override { return connections_; }
    const std::string& Json() const override { return json_; }
    QString Address() const override { return Running() ? address_.toString() : QString(); }
    QString Network() const override;
    QImage Qr(const QString& text, int scale) const override;
    void OnViewersChanged(std::function<void()> changed) override { changed_ = std::move(changed); }

signals:
    void ViewersChanged(int viewers);

private:
    friend class BoardSocket;
    friend class BoardTcpServer;
    void NewCodeWords();
    void Close(QWebSocketProtocol::CloseCode code, const QString& reason);
    static void Answered(QHttpServerResponder& responder);
    void Publish();
    void TakeLiveChannels();
    void Ping();
    void Dropped(QWebSocket* socket);
    // A viewer broke the live channel's rules: closed with the reason's code.
    void Violated(QWebSocket* socket, const char* why);
    // A refused or broken channel: the close frame goes out, the socket once it is closed.
    void CloseLater(QWebSocket* socket, QWebSocketProtocol::CloseCode code, const QString& reason,
                    BoardSocket* tcp);

    DeskEntry& desk_;
    const Settings& settings_;
    NetBoardEngine engine_;
    int observer_ = 0;
    std::unique_ptr<QHttpServer> http_;
    QList<QPointer<BoardSocket>> sockets_;
    struct Viewer {
        std::unique_ptr<QWebSocket> socket;
        QPointer<BoardSocket> tcp;  // its connection
        QHostAddress peer;
        qint64 lastHeard = 0;
    };
    std::vector<Viewer> live_;
    QTimer* ping_ = nullptr;
    int connections_ = 0;
    QHostAddress address_;
    quint16 port_ = 0;
    std::string code_;
    std::string json_;
    std::function<void()> changed_;
};

// The server for the window's tests and tools, linked in rather than opened.
std::unique_ptr<NetBoardService> MakeBoardServer(DeskEntry& desk, const Settings& settings,
                                                 const NetBoardEngine& engine);

// The address phones reach this machine at: its first IPv4 address on a local network
// (BoardPeerAllowed) that is up and not the loopback one; the loopback address when there is
// none.
QString BoardHostAddress();
// Which network the board is on, in words for the window.
QString BoardNetworkText(const QHostAddress& shown);

}  // namespace tw
