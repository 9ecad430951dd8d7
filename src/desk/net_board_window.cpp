/*
 * Runs the window that puts the players' board on the local network, over a server that is made
 * only when needed. Make gets the server once, from the maker passed in or from the
 * tarnwick_netboard library, and keeps it until the window goes. The buttons act on the server and
 * then call Render, which reads the server's state back and sets the labels and the enabled
 * buttons from it. A change in the number of viewers also ends in Render, so the server's state is
 * the one source of what is shown.
 */
#include "desk/net_board_window.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibrary>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/settings.h"
#include "desk/announcement.h"
#include "desk/board.h"
#include "desk/board_names.h"
#include "qt/qt_accessible.h"
#include "qt/qt_escape.h"

namespace tw {

// The table is a function static, so the reference handed to the server stays valid until the
// program ends. Its entries are matched to the fields of NetBoardEngine by position: json, page,
// route, code. The lambda captures nothing, which is what lets it become a plain function pointer.
const NetBoardEngine& BoardEngine() {
    static const NetBoardEngine engine = {
        [](const Fight& fight, bool conditions) { return BoardJson(MakeBoard(fight, conditions)); },
        BoardPageHtml,
        RouteBoard,
        BoardCode,
    };
    return engine;
}

// Tries the folders in order and takes the first library that both loads and has the entry point.
// Each folder that fails adds its reason, so after two failures the error reads "first reason;
// second reason".
std::unique_ptr<NetBoardService> LoadNetBoardService(DeskEntry& desk, const Settings& settings,
                                                     QString* error, const QStringList& folders) {
    QStringList where = folders;
    if (where.isEmpty()) {
        // Beside the program (the build tree), then where the package puts it.
        const QString program = QCoreApplication::applicationDirPath();
        where << program << QDir::cleanPath(program + "/" + TARNWICK_NETBOARD_FROM_PROGRAM);
    }
    QStringList reasons;
    for (const QString& folder : where) {
        // Kept for the run: the server's code stays loaded until the program ends.
        QLibrary library(QDir(folder).filePath("tarnwick_netboard"));
        // The name was given without prefix or suffix; QLibrary tries the platform's own forms,
        // such as libtarnwick_netboard.so on Linux.
        if (!library.load()) {
            reasons << library.errorString();
            continue;
        }
        // The lookup goes by name alone and the cast checks nothing, so the exported function must
        // have exactly the type NetBoardEntry. Change both sides together.
        auto make = reinterpret_cast<NetBoardEntry>(library.resolve(kNetBoardEntry));
        if (!make) {
            reasons << library.errorString();
            continue;
        }
        return std::unique_ptr<NetBoardService>(make(desk, settings, BoardEngine()));
    }
    if (error) *error = reasons.join("; ");
    return nullptr;
}

// The desk, settings and prompter are kept as references and must outlive the window. An empty
// maker means the server comes from the library.
NetBoardWindow::NetBoardWindow(DeskEntry& desk, const Settings& settings, Prompter& prompter,
                               QWidget* parent, const QString& shown, NetBoardServiceMaker maker)
    : QWidget(parent, Qt::Window),
      desk_(desk),
      settings_(settings),
      prompter_(prompter),
      shown_(shown),
      maker_(std::move(maker)) {
    setObjectName("frmNetBoard");
    setWindowTitle("Players' Board on the Network");
    CloseOnEscape(this);
    auto* layout = new QVBoxLayout(this);
    address_ = new QLabel(this);
    address_->setObjectName("lblNetBoardAddress");
    // The game master reads it out or copies it: selectable by mouse and keyboard.
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Setting the interaction flags leaves the label with click focus only, so this comes after
    // them; otherwise Tab would not reach the address.
    address_->setFocusPolicy(Qt::StrongFocus);
    QFont big = address_->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    address_->setFont(big);
    network_ = new QLabel(this);
    network_->setObjectName("lblNetBoardNetwork");
    network_->setWordWrap(true);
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
    copy_ = new QPushButton("&Copy Address", this);
    copy_->setObjectName("cmdNetBoardCopy");
    newCode_ = new QPushButton("&New Code", this);
    newCode_->setObjectName("cmdNetBoardNewCode");
    buttons->addWidget(start_);
    buttons->addWidget(stop_);
    buttons->addWidget(copy_);
    buttons->addWidget(newCode_);
    buttons->addStretch(1);
    layout->addWidget(address_);
    layout->addWidget(network_);
    layout->addWidget(qr_, 1);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    connect(start_, &QPushButton::clicked, this, &NetBoardWindow::Start);
    connect(stop_, &QPushButton::clicked, this, &NetBoardWindow::Stop);
    connect(copy_, &QPushButton::clicked, this, &NetBoardWindow::Copy);
    connect(newCode_, &QPushButton::clicked, this, &NetBoardWindow::NewCode);
    // Comes before Render, which then sets its own accessible names on the address and network
    // labels as the state changes.
    ApplyAccessibleNames(this, NetBoardWindowNames());
    Render();
}

// The empty callback replaces the one that captures this window. Left to member destruction,
// server_ would go after shownAddress_, which Render uses.
NetBoardWindow::~NetBoardWindow() {
    // The server goes first: its last notice must not reach a window half taken down.
    if (server_) server_->OnViewersChanged({});
    server_.reset();
}

// Does nothing when the server exists. After a failure server_ stays null, so the next Start tries
// again.
bool NetBoardWindow::Make() {
    if (server_) return true;
    QString error;
    server_ = maker_ ? maker_(desk_, settings_, BoardEngine())
                     : LoadNetBoardService(desk_, settings_, &error);
    if (!server_) {
        prompter_.Message(
            "The players' board on the network cannot start: its library tarnwick_netboard "
            "cannot be loaded (" +
            error.toStdString() + "). Reinstall Tarnwick.");
        return false;
    }
    // Render touches widgets, so the server must give this notice on the GUI thread.
    server_->OnViewersChanged([this] { Render(); });
    return true;
}

NetBoardService& NetBoardWindow::Server() {
    Make();
    return *server_;
}

void NetBoardWindow::Start() {
    if (!Make()) return;
    QString error;
    const int port = settings_.NetBoardPort;
    if (!server_->Start(shown_, static_cast<quint16>(port), &error)) {
        prompter_.Message(BoardStartFailure(port, error.toStdString()));
        Render();
        return;
    }
    // Must come before the focus moves: it enables Stop, and a disabled button cannot take the
    // focus.
    Render();
    // Start is disabled now: the keyboard goes on from Stop.
    stop_->setFocus();
    // Render has already put the address in the label, so the sentence spoken carries the same
    // text as the one shown.
    if (onAnnounce)
        onAnnounce(
            QString::fromStdString(NetBoardAnnouncement(true, address_->text().toStdString())));
}

void NetBoardWindow::Stop() {
    // Read before the server stops, since afterwards it could not tell whether anything had been
    // running. A Stop with no running board is not announced.
    const bool wasRunning = server_ && server_->Running();
    if (server_) server_->Stop();
    Render();
    if (wasRunning && onAnnounce)
        onAnnounce(QString::fromStdString(NetBoardAnnouncement(false, "")));
}

void NetBoardWindow::NewCode() {
    // Before the first Start there is no code yet to renew: Start makes the first.
    if (server_) {
        // The state and port are noted first, so that a board that fails to come back can be told
        // from one that was already stopped, and the message can name its port.
        const bool running = server_->Running();
        const quint16 port = server_->Port();
        server_->NewCode();
        // Back on its port, unless another program took it meanwhile.
        if (running && !server_->Running())
            prompter_.Message(BoardStartFailure(port, "the port was taken meanwhile"));
    }
    Render();
}

// Uses shownAddress_ and not the label, which holds a sentence while nothing is served. When it is
// empty the clipboard keeps its content.
void NetBoardWindow::Copy() {
    if (!shownAddress_.isEmpty()) QGuiApplication::clipboard()->setText(shownAddress_);
}

void NetBoardWindow::Render() {
    const bool running = server_ && server_->Running();
    start_->setEnabled(!running);
    stop_->setEnabled(running);
    copy_->setEnabled(running);
    if (!running) {
        // Forgetting the address matters: a restart with the same code and port gives the same
        // address, and the comparison below would otherwise leave the "Not serving" text and the
        // empty picture in place.
        shownAddress_.clear();
        address_->setText("Not serving. Start puts the board on the local network.");
        address_->setAccessibleName(address_->text());
        network_->clear();
        network_->setAccessibleName("Network of the board");
        qr_->clear();
        status_->clear();
        return;
    }
    const QString address = QString::fromStdString(
        BoardAddress(server_->Address().toStdString(), server_->Port(), server_->Code()));
    // A change of viewers alone skips this block, so the QR code is not made again. A new code
    // changes the address and so passes.
    if (shownAddress_ != address) {
        shownAddress_ = address;
        address_->setText(address);
        // Spoken as what it shows: the address the players type.
        address_->setAccessibleName("Address of the players' board: " + address);
        network_->setText(server_->Network());
        network_->setAccessibleName("Network of the board: " + network_->text());
        // Six pixels a module: a code 29 modules wide takes 174 pixels, plus its quiet zone.
        qr_->setPixmap(QPixmap::fromImage(server_->Qr(address, 6)));
    }
    status_->setText(QString("Viewers: %1 of %2").arg(server_->Viewers()).arg(kBoardMaxViewers));
}

}  // namespace tw
