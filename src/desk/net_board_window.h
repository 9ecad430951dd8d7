#pragma once
// frmNetBoard, the players' board on the local network, and the server behind it.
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
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/seams.h"
#include "core/settings.h"
#include "desk/desk_entry.h"

class QHttpServer;
class QHttpServerResponder;
class QLabel;
class QPushButton;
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

class BoardServer : public QObject {
    Q_OBJECT
public:
    BoardServer(DeskEntry& desk, const Settings& settings, QObject* parent = nullptr);
    ~BoardServer() override;

    // Starts on the address (and the loopback one) and port; false with the reason when the
    // port cannot be had. A running server is stopped first. The code is the run's: the same
    // at every Start until NewCode.
    bool Start(const QHostAddress& address, quint16 port, QString* error = nullptr);
    // Closes every connection (the pages hear that the board is paused) and stops listening.
    void Stop();
    // A new code: every viewer of the old one is cut off; a running board goes on on its port.
    void NewCode();
    bool Running() const { return http_ != nullptr; }
    quint16 Port() const { return port_; }
    // Where it listens for the players (the loopback address aside); null while stopped.
    const QHostAddress& Address() const { return address_; }
    const std::string& Code() const { return code_; }
    int Viewers() const { return static_cast<int>(live_.size()); }
    int Connections() const { return connections_; }
    // The JSON last made (what /state answers and the live channel last sent).
    const std::string& Json() const { return json_; }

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
};

// The address phones reach this machine at: its first IPv4 address on a local network
// (BoardPeerAllowed) that is up and not the loopback one; the loopback address when there is
// none.
QString BoardHostAddress();
// Which network the board is on, in words for the window.
QString BoardNetworkText(const QHostAddress& shown);

class NetBoardWindow : public QWidget {
    Q_OBJECT
public:
    // `shown` is the address the players are shown and Start listens on, beside the loopback
    // one; none: this machine's (BoardHostAddress). Tests: the loopback address.
    NetBoardWindow(DeskEntry& desk, const Settings& settings, Prompter& prompter,
                   QWidget* parent = nullptr, const QHostAddress& shown = QHostAddress());
    ~NetBoardWindow() override;

    BoardServer& Server() { return *server_; }
    void Start();    // cmdNetBoardStart
    void Stop();     // cmdNetBoardStop
    void NewCode();  // cmdNetBoardNewCode
    void Copy();     // cmdNetBoardCopy: the address to the clipboard

private:
    void Render();

    const Settings& settings_;
    Prompter& prompter_;
    QHostAddress shown_;
    BoardServer* server_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* newCode_ = nullptr;
    QPushButton* copy_ = nullptr;
    QLabel* address_ = nullptr;
    QLabel* network_ = nullptr;
    QLabel* qr_ = nullptr;
    QLabel* status_ = nullptr;
    QString shownAddress_;  // empty while stopped
};

}  // namespace tw
