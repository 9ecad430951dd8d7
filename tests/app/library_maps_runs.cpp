// The real Tarnwick as a child process, freshly started on a temporary desk: none of the
// network board's libraries (Qt HTTP Server, Qt WebSockets, Qt Network, libqrencode, the
// board's own) is in its memory map; they come only with the board's first Start. POSIX
// processes, so not named *_test.cpp: the Windows cross build takes every such file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/files.h"
#include "core/paths.h"
#include "support/tarnwick_run.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using namespace std::chrono_literals;

TEST(LibraryMaps, AFreshStartMapsNoneOfTheNetworkBoardsLibraries) {
    testing::TempDir dir;
    const std::string examples = TARNWICK_EXAMPLES;
    std::string ini =
        dir.Write("tarnwick.ini", "[Tarnwick]\r\nSR3Dir=" + JoinPath(examples, "sr3") +
                                      "\r\nDatDir=" + JoinPath(examples, "data") +
                                      "\r\nCloneInit= 0 \r\nDisableSRDR= 0 \r\n");
    // The run writes its fight once its window is up, then waits to be looked at.
    const std::string dump = dir.File("fight.twf");
    std::string script = dir.File("script.txt");
    ASSERT_TRUE(WriteLinesAtomic(script, {"Dump " + dump}));
    const pid_t pid = testing::StartTarnwick(dir.Path(), script, {ini});
    ASSERT_NE(pid, 0);

    bool up = false;
    for (int i = 0; i < 600 && !up; ++i) {
        std::this_thread::sleep_for(50ms);
        up = std::ifstream(dump + ".log").good();
        if (waitpid(pid, nullptr, WNOHANG) == pid) break;
    }
    std::stringstream maps;
    maps << std::ifstream("/proc/" + std::to_string(pid) + "/maps").rdbuf();
    kill(pid, SIGKILL);  // the run this test started, by its process
    waitpid(pid, nullptr, 0);
    ASSERT_TRUE(up) << "the program never came up";

    const std::string mapped = maps.str();
    // The check can see a library: the window's own are there.
    EXPECT_NE(mapped.find("libQt6Widgets.so"), std::string::npos) << mapped;
    for (const char* library : {"libQt6HttpServer", "libQt6WebSockets", "libQt6Network",
                                "libqrencode", "tarnwick_netboard"})
        EXPECT_EQ(mapped.find(library), std::string::npos) << library << " is mapped";
}

}  // namespace
}  // namespace tw
