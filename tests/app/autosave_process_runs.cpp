// The real Tarnwick as a child process on a temporary desk: killed in the middle of a fight,
// it offers that fight at the next start and brings it back exactly; after a clean exit it asks
// nothing and File, Reopen Last Fight brings the fight back; two runs at once keep two
// autosaves. Each run is driven by a start-up script (desk/start_script.h).

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "core/files.h"
#include "core/paths.h"
#include "desk/fight_file.h"
#include "support/temp_dir.h"

extern char** environ;

namespace tw {
namespace {

using namespace std::chrono_literals;

class AutosaveProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string examples = TARNWICK_EXAMPLES;
        ini = dir.Write("tarnwick.ini", "[Tarnwick]\r\nSR3Dir=" + JoinPath(examples, "sr3") +
                                            "\r\nDatDir=" + JoinPath(examples, "data") +
                                            "\r\nCloneInit= 0 \r\nDisableSRDR= 0 \r\n");
        autosaves = JoinPath(JoinPath(dir.Path(), "data"), "Tarnwick");
    }
    // A run a failed check left behind goes with the test.
    void TearDown() override {
        for (pid_t pid : started)
            if (waitpid(pid, nullptr, WNOHANG) == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
    }
    std::string Demo(const std::string& name) {
        return JoinPath(JoinPath(TARNWICK_EXAMPLES, "sr3"), name);
    }
    // Starts Tarnwick on the temporary desk with the script's lines.
    pid_t Start(const std::string& name, const std::vector<std::string>& lines) {
        std::string script = dir.File(name + ".txt");
        EXPECT_TRUE(WriteLinesAtomic(script, lines));
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        env.push_back("QT_QPA_PLATFORM=offscreen");
        env.push_back("XDG_DATA_HOME=" + JoinPath(dir.Path(), "data"));
        env.push_back("XDG_CONFIG_HOME=" + JoinPath(dir.Path(), "config"));
        env.push_back("TARNWICK_TEST_SCRIPT=" + script);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string program = TARNWICK_PROGRAM;
        std::vector<char*> argv = {program.data(), ini.data(), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()),
                  0);
        started.push_back(pid);
        return pid;
    }
    // The exit code, -1 when it did not end in time (it is killed then).
    int Wait(pid_t pid) {
        for (int i = 0; i < 600; ++i) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            std::this_thread::sleep_for(50ms);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    // Waits until the file holds exactly `bytes`.
    bool WaitFor(const std::string& path, const std::string& bytes) {
        for (int i = 0; i < 600; ++i) {
            const std::optional<std::string> now = ReadAll(path);
            if (now && *now == bytes) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    std::string Read(const std::string& path) { return ReadAll(path).value_or("(missing)"); }
    std::vector<std::string> FightScript(const std::string& dump) {
        return {"Drop " + Demo("vesna_kroll.sr3"),
                "Drop " + Demo("brekka_stone.sr3"),
                "Menu mnuTNext",
                "Damage 2 0",
                "Menu mnuTNext",
                "Grid 2",
                "Dump " + dir.File(dump)};
    }

    testing::TempDir dir;
    std::string ini;
    std::string autosaves;
    std::vector<pid_t> started;
};

TEST_F(AutosaveProcessTest, AFightKilledMidTurnIsOfferedAndComesBackExactly) {
    pid_t first = Start("first", FightScript("killed.fight"));
    ASSERT_TRUE(WaitFor(dir.File("killed.fight.log"), ""));
    const std::string killed = Read(dir.File("killed.fight"));
    Fight fight;
    ASSERT_TRUE(ParseFight(killed, fight));
    ASSERT_EQ(fight.table.State.SeqNum, 2);
    // The autosave follows the fight a moment later; then the run dies without a word.
    EXPECT_TRUE(WaitFor(JoinPath(autosaves, "autosave.fight"), killed));
    kill(first, SIGKILL);
    EXPECT_EQ(Wait(first), 128 + SIGKILL);

    pid_t second = Start("second", {"yes", "Dump " + dir.File("restored.fight"), "Quit"});
    ASSERT_EQ(Wait(second), 0);
    EXPECT_EQ(Read(dir.File("restored.fight.log")),
              "question: Restore the fight that was running when Tarnwick last closed?\r\n");
    // Turn, pass, whose action, the history, damage, pools, the combatant shown, the panes.
    EXPECT_EQ(Read(dir.File("restored.fight")), killed);
    // The clean exit kept it as the last fight and left no autosave.
    EXPECT_EQ(Read(JoinPath(autosaves, "last.fight")), killed);
    EXPECT_FALSE(FileExists(JoinPath(autosaves, "autosave.fight")));
}

// A start nobody touches is no fight: shown, focused and left for a second, then killed, it
// left no autosave, and the next start asks nothing.
TEST_F(AutosaveProcessTest, AnUntouchedStartKilledLeavesNothingToRestore) {
    pid_t first = Start("first", {"Dump " + dir.File("untouched.fight")});
    ASSERT_TRUE(WaitFor(dir.File("untouched.fight.log"), ""));
    std::this_thread::sleep_for(1s);  // past the autosave's moment
    kill(first, SIGKILL);
    EXPECT_EQ(Wait(first), 128 + SIGKILL);
    EXPECT_FALSE(FileExists(JoinPath(autosaves, "autosave.fight")));

    pid_t second = Start("second", {"Dump " + dir.File("second.fight"), "Quit"});
    ASSERT_EQ(Wait(second), 0);
    EXPECT_EQ(Read(dir.File("second.fight.log")), "");  // no question
}

TEST_F(AutosaveProcessTest, NoKeepsTheKilledFightAsideAndStartsEmpty) {
    pid_t first = Start("first", FightScript("killed.fight"));
    ASSERT_TRUE(WaitFor(dir.File("killed.fight.log"), ""));
    ASSERT_TRUE(WaitFor(JoinPath(autosaves, "autosave.fight"), Read(dir.File("killed.fight"))));
    kill(first, SIGKILL);
    Wait(first);

    pid_t second = Start("second", {"no", "Dump " + dir.File("fresh.fight"), "Quit"});
    ASSERT_EQ(Wait(second), 0);
    Fight fresh;
    ASSERT_TRUE(ParseFight(Read(dir.File("fresh.fight")), fresh));
    EXPECT_EQ(fresh.roster.UsedSlots().size(), 0u);
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(autosaves))
        if (entry.path().filename().string().rfind("autosave kept ", 0) == 0) ++kept;
    EXPECT_EQ(kept, 1);
}

TEST_F(AutosaveProcessTest, ACleanExitAsksNothingAndReopenBringsTheLastFightBack) {
    std::vector<std::string> lines = FightScript("exited.fight");
    lines.push_back("Quit");
    ASSERT_EQ(Wait(Start("first", lines)), 0);
    const std::string exited = Read(dir.File("exited.fight"));
    EXPECT_EQ(Read(JoinPath(autosaves, "last.fight")), exited);

    pid_t second = Start("second", {"Dump " + dir.File("started.fight"), "Menu mnuFileReopen",
                                    "Dump " + dir.File("reopened.fight"), "Quit"});
    ASSERT_EQ(Wait(second), 0);
    EXPECT_EQ(Read(dir.File("reopened.fight.log")), "");  // no question, no message
    EXPECT_EQ(Read(dir.File("reopened.fight")), exited);

    // A start and an Exit that change nothing leave the last fight as it was.
    ASSERT_EQ(Wait(Start("third", {"Quit"})), 0);
    EXPECT_EQ(Read(JoinPath(autosaves, "last.fight")), exited);
    EXPECT_FALSE(FileExists(JoinPath(autosaves, "autosave.fight")));
}

TEST_F(AutosaveProcessTest, TwoRunsAtOnceKeepTwoAutosaves) {
    pid_t first = Start("first", FightScript("one.fight"));
    ASSERT_TRUE(WaitFor(dir.File("one.fight.log"), ""));
    ASSERT_TRUE(WaitFor(JoinPath(autosaves, "autosave.fight"), Read(dir.File("one.fight"))));
    pid_t second =
        Start("second", {"Drop " + Demo("jory_fenn.sr3"), "Dump " + dir.File("two.fight")});
    EXPECT_TRUE(WaitFor(dir.File("two.fight.log"), ""));
    EXPECT_TRUE(WaitFor(JoinPath(autosaves, "autosave-2.fight"), Read(dir.File("two.fight"))));
    EXPECT_EQ(Read(JoinPath(autosaves, "autosave.fight")), Read(dir.File("one.fight")));
    kill(second, SIGKILL);
    kill(first, SIGKILL);
    Wait(second);
    Wait(first);
}

}  // namespace
}  // namespace tw
