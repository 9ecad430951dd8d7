#pragma once
// frmNetBoard, the players' board on the local network, and the server behind it.
//
// BoardServer serves the board of the fight (desk/board.h) while the game master has started
// it: the page, its state as JSON and a live channel (WebSocket) behind a random code, on Qt
// HTTP Server and Qt WebSockets. It observes the desk: at every command it makes the board's
// JSON once and, when it changed, hands it to every viewer's socket, which sends it from the
// event loop; a click never waits for a viewer. Every other request gets 404 and touches
// nothing. Viewers, connections, request sizes and idle connections are bounded (board.h).

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/seams.h"
#include "core/settings.h"
#include "desk/desk_entry.h"

class QHttpServer;
class QLabel;
class QPushButton;
class QTimer;
class QWebSocket;

namespace tw {

class BoardSocket;
class BoardTcpServer;

class BoardServer : public QObject {
    Q_OBJECT
public:
    BoardServer(DeskEntry& desk, const Settings& settings, QObject* parent = nullptr);
    ~BoardServer() override;

    // Starts on the address and port with a new code; false with the reason when the port
    // cannot be had. A running server is stopped first.
    bool Start(const QHostAddress& address, quint16 port, QString* error = nullptr);
    // Closes every connection and stops listening.
    void Stop();
    bool Running() const { return http_ != nullptr; }
    quint16 Port() const { return port_; }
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
    void Publish();
    void TakeLiveChannels();
    void Ping();
    void Dropped(QWebSocket* socket);

    DeskEntry& desk_;
    const Settings& settings_;
    int observer_ = 0;
    std::unique_ptr<QHttpServer> http_;
    QList<QPointer<BoardSocket>> sockets_;
    struct Viewer {
        std::unique_ptr<QWebSocket> socket;
        qint64 lastHeard = 0;
    };
    std::vector<Viewer> live_;
    QTimer* ping_ = nullptr;
    int connections_ = 0;
    quint16 port_ = 0;
    std::string code_;
    std::string json_;
};

// The address phones reach this machine at: its first IPv4 address that is up and not the
// loopback one; the loopback address when there is none.
QString BoardHostAddress();

class NetBoardWindow : public QWidget {
    Q_OBJECT
public:
    // `listenOn` is where Start listens (all addresses in the program; tests: the loopback).
    NetBoardWindow(DeskEntry& desk, const Settings& settings, Prompter& prompter,
                   QWidget* parent = nullptr, const QHostAddress& listenOn = QHostAddress::Any);
    ~NetBoardWindow() override;

    BoardServer& Server() { return *server_; }
    void Start();  // cmdNetBoardStart
    void Stop();   // cmdNetBoardStop
    // Set by the main window: speaks a sentence through its notification (the board started
    // with its address, or stopped).
    std::function<void(const QString&)> onAnnounce;

private:
    void Render();

    const Settings& settings_;
    Prompter& prompter_;
    QHostAddress listenOn_;
    BoardServer* server_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* stop_ = nullptr;
    QLabel* address_ = nullptr;
    QLabel* qr_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace tw
