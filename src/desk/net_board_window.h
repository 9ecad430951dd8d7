#pragma once
// frmNetBoard, the players' board on the local network: its address, QR code and viewers, and
// Start, Stop, Copy Address and New Code; and the server behind it as the window sees it.
//
// The server itself (qt/qt_board_server.h), with Qt HTTP Server, Qt WebSockets, Qt Network and
// libqrencode, lives in a library of its own (tarnwick_netboard) that the window opens at its
// first Start, so a run that never serves the board never loads any of them. Nothing here names
// their types.

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/seams.h"
#include "core/settings.h"
#include "desk/board.h"
#include "desk/desk_entry.h"

class QLabel;
class QPushButton;

namespace tw {

struct Fight;

// What the server asks of the engine, which stays in the program (desk/board.h): the library
// holds no rule of the board, only its serving.
struct NetBoardEngine {
    std::string (*json)(const Fight& fight, bool conditions);  // BoardJson(MakeBoard(...))
    std::string (*page)(const std::string& json, const std::string& livePath);
    BoardPath (*route)(std::string_view path, std::string_view code);
    std::string (*code)(const std::vector<uint32_t>& randomWords);
};
// The engine's own functions.
const NetBoardEngine& BoardEngine();

class NetBoardService {
public:
    virtual ~NetBoardService() = default;
    // Starts on `shown` (the address the players are shown; empty: this machine's on the
    // local network) and the loopback address, on the port; false with the reason when it
    // cannot. The code is the run's: the same at every Start until NewCode.
    virtual bool Start(const QString& shown, quint16 port, QString* error) = 0;
    // Closes every connection (the pages hear that the board is paused) and stops listening.
    virtual void Stop() = 0;
    // A new code: every viewer of the old one is cut off; a running board goes on on its port.
    virtual void NewCode() = 0;
    virtual bool Running() const = 0;
    virtual quint16 Port() const = 0;
    virtual const std::string& Code() const = 0;
    virtual int Viewers() const = 0;
    virtual int Connections() const = 0;
    // The JSON last made (what /state answers and the live channel last sent).
    virtual const std::string& Json() const = 0;
    // The address the players are shown, empty while stopped; the network it is on, in words.
    virtual QString Address() const = 0;
    virtual QString Network() const = 0;
    // The QR code of a text, black modules on white with its quiet zone, `scale` pixels a module.
    virtual QImage Qr(const QString& text, int scale) const = 0;
    // Told whenever the number of viewers changes.
    virtual void OnViewersChanged(std::function<void()> changed) = 0;
};

using NetBoardServiceMaker = std::function<std::unique_ptr<NetBoardService>(
    DeskEntry&, const Settings&, const NetBoardEngine&)>;

// The library's one entry point, by this name and type.
inline constexpr const char* kNetBoardEntry = "tarnwick_make_net_board_service";
using NetBoardEntry = NetBoardService* (*)(DeskEntry&, const Settings&, const NetBoardEngine&);

// Opens the network board's library, from the first of `folders` that holds it, and makes its
// server; null with the reason when none does. No folders: beside the program, then where the
// package installs it.
std::unique_ptr<NetBoardService> LoadNetBoardService(DeskEntry& desk, const Settings& settings,
                                                     QString* error,
                                                     const QStringList& folders = {});

class NetBoardWindow : public QWidget {
    Q_OBJECT
public:
    // `shown` is the address the players are shown and Start listens on, beside the loopback
    // one; empty: this machine's on the local network. Tests: the loopback address.
    NetBoardWindow(DeskEntry& desk, const Settings& settings, Prompter& prompter,
                   QWidget* parent = nullptr, const QString& shown = QString(),
                   NetBoardServiceMaker maker = {});
    ~NetBoardWindow() override;

    // The server, made now if Start has not made it yet.
    NetBoardService& Server();
    void Start();    // cmdNetBoardStart
    void Stop();     // cmdNetBoardStop
    void NewCode();  // cmdNetBoardNewCode
    void Copy();     // cmdNetBoardCopy: the address to the clipboard
    // Set by the main window: speaks a sentence through its notification (the board started
    // with its address, or stopped).
    std::function<void(const QString&)> onAnnounce;

private:
    bool Make();
    void Render();

    DeskEntry& desk_;
    const Settings& settings_;
    Prompter& prompter_;
    QString shown_;
    NetBoardServiceMaker maker_;
    std::unique_ptr<NetBoardService> server_;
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
