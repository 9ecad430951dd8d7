#pragma once
// frmNetBoard, the players' board on the local network: its address, QR code and viewers, and
// Start, Stop, Copy Address and New Code. The server behind it (net_board_service.h) is made at
// the first Start, from its own library unless a maker is given (tests, tools).

#include <QString>
#include <QWidget>
#include <memory>

#include "core/seams.h"
#include "core/settings.h"
#include "desk/desk_entry.h"
#include "desk/net_board_service.h"

class QLabel;
class QPushButton;

namespace tw {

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
