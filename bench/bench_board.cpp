// The players' boards on the click's path: Next through the desk's entry point and the paint
// of the main window, alone (the floor), with frmBoard open and painted, and with the network
// board serving 10 viewers on the loopback address. Beside it, how long a command takes to
// reach all 10 viewers, and the board's model and JSON alone for a full roster.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWebSocket>
#include <memory>
#include <vector>

#include "desk/board.h"
#include "desk/board_window.h"
#include "desk/net_board_window.h"
#include "detail_panes_desk.h"
#include "qt/qt_board_server.h"
#include "ui/main_window.h"

namespace {

using tw::bench::PanesDesk;

void Next(tw::MainForm& form) {
    form.Do({tw::Act::Menu, static_cast<int>(tw::MainCommand::TurnNext)});
}

// Once the turn has ended, Next changes nothing the board shows: the next turn begins.
void ResetAtTheEnd(benchmark::State& state, tw::MainForm& form) {
    if (form.Current().table.State.PhaseCnt <= tw::kLastPass) return;
    state.PauseTiming();
    form.Do({tw::Act::Menu, static_cast<int>(tw::MainCommand::TurnReset)});
    state.ResumeTiming();
}

// Ten viewers of a started server, each holding the board.
struct Viewers {
    std::vector<std::unique_ptr<QWebSocket>> sockets;
    std::vector<int> heard;
    Viewers(tw::BoardServer& server, int count) : heard(static_cast<size_t>(count), 0) {
        const QUrl url(QString("ws://127.0.0.1:%1/board/%2/live")
                           .arg(server.Port())
                           .arg(QString::fromStdString(server.Code())));
        for (int i = 0; i < count; ++i) {
            auto socket = std::make_unique<QWebSocket>();
            QObject::connect(socket.get(), &QWebSocket::textMessageReceived,
                             [this, i](const QString&) { ++heard[static_cast<size_t>(i)]; });
            socket->open(url);
            sockets.push_back(std::move(socket));
        }
        Wait(1);
    }
    // Runs the event loop until every viewer has heard `count` messages.
    void Wait(int count) {
        QElapsedTimer t;
        t.start();
        auto all = [&] {
            for (int h : heard)
                if (h < count) return false;
            return true;
        };
        while (!all() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
};

template <typename Setup>
void ClickToPaint(benchmark::State& state, Setup setup) {
    PanesDesk desk;
    desk.table.RefreshGrid();
    tw::MainWindow window(desk.desk, desk.prompter);
    window.show();
    desk.desk.Do({tw::Act::GridClick, 1, 1});
    auto extra = setup(desk.desk, window);
    QPixmap canvas(window.size());
    for (auto _ : state) {
        Next(desk.desk);
        window.render(&canvas);
        extra->Paint();
        // The sockets' writes run in the event loop, as after every click.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        ResetAtTheEnd(state, desk.desk);
    }
}

struct Nothing {
    virtual ~Nothing() = default;
    virtual void Paint() {}
};

struct WithBoard : Nothing {
    tw::BoardWindow board;
    QPixmap canvas;
    WithBoard(tw::MainForm& form) : board(form, form.Options()) {
        board.show();
        canvas = QPixmap(board.size());
    }
    void Paint() override { board.render(&canvas); }
};

struct WithNetBoard : Nothing {
    tw::BoardServer server;
    std::unique_ptr<Viewers> viewers;
    WithNetBoard(tw::MainForm& form) : server(form, form.Options(), tw::BoardEngine()) {
        server.Start(QHostAddress(QHostAddress::LocalHost), 0);
        viewers = std::make_unique<Viewers>(server, 10);
    }
};

void BM_NextToPaint_Floor(benchmark::State& state) {
    ClickToPaint(state, [](tw::MainForm&, tw::MainWindow&) { return std::make_unique<Nothing>(); });
}
void BM_NextToPaint_WithBoardWindow(benchmark::State& state) {
    ClickToPaint(state, [](tw::MainForm& form, tw::MainWindow&) {
        return std::make_unique<WithBoard>(form);
    });
}
void BM_NextToPaint_With10NetViewers(benchmark::State& state) {
    ClickToPaint(state, [](tw::MainForm& form, tw::MainWindow&) {
        return std::make_unique<WithNetBoard>(form);
    });
}
BENCHMARK(BM_NextToPaint_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextToPaint_WithBoardWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextToPaint_With10NetViewers)->Unit(benchmark::kMillisecond);

// From the command to the moment all 10 viewers have the new board (the event loop runs
// until they do).
void BM_NextToAll10Viewers(benchmark::State& state) {
    PanesDesk desk;
    desk.table.RefreshGrid();
    tw::BoardServer server(desk.desk, desk.desk.Options(), tw::BoardEngine());
    server.Start(QHostAddress(QHostAddress::LocalHost), 0);
    Viewers viewers(server, 10);
    int sent = 1;
    for (auto _ : state) {
        Next(desk.desk);
        viewers.Wait(++sent);
        if (desk.desk.Current().table.State.PhaseCnt > tw::kLastPass) {
            state.PauseTiming();
            desk.desk.Do({tw::Act::Menu, static_cast<int>(tw::MainCommand::TurnReset)});
            viewers.Wait(++sent);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_NextToAll10Viewers)->Unit(benchmark::kMillisecond);

// The board's model and its JSON for a roster of 100.
void BM_BoardJson100(benchmark::State& state) {
    PanesDesk desk;
    for (auto _ : state)
        benchmark::DoNotOptimize(tw::BoardJson(tw::MakeBoard(desk.desk.Current(), true)));
}
BENCHMARK(BM_BoardJson100)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
