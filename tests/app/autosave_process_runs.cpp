// The real Tarnwick as a child process on a temporary desk: killed in the middle of a fight,
// it offers that fight at the next start and brings it back exactly; after a clean exit it asks
// nothing and File, Reopen Last Fight brings the fight back; two runs at once keep two
// autosaves; a full data folder, a file-size limit and a read-only data folder lose nothing and
// say so. Each run is driven by a start-up script (desk/start_script.h).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

#include "core/files.h"
#include "core/paths.h"
#include "desk/fight_file.h"
#include "support/tarnwick_run.h"
#include "support/temp_dir.h"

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
    // A run a failed check left behind goes with the test, then what the test mounted.
    void TearDown() override {
        for (pid_t pid : started)
            if (waitpid(pid, nullptr, WNOHANG) == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        for (auto it = mounted.rbegin(); it != mounted.rend(); ++it)
            umount2(it->c_str(), MNT_DETACH);
        if (!readOnly.empty()) chmod(readOnly.c_str(), 0755);
    }
    // The autosave folder as a file system of its own, `bytes` large; false (with the reason
    // in `why`) where this machine cannot mount one.
    bool MountSmallFolder(size_t bytes, std::string& why) {
        std::filesystem::create_directories(autosaves);
        if (geteuid() != 0) {
            why = "mounting a small tmpfs needs root";
            return false;
        }
        const std::string options = "size=" + std::to_string(bytes);
        if (mount("tmpfs", autosaves.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            why = std::string("tmpfs cannot be mounted here: ") + std::strerror(errno);
            return false;
        }
        mounted.push_back(autosaves);
        return true;
    }
    // Fills the autosave folder's file system but for `left` bytes.
    void FillAllBut(size_t left) {
        struct statvfs fs {};
        ASSERT_EQ(statvfs(autosaves.c_str(), &fs), 0);
        const size_t free = static_cast<size_t>(fs.f_bavail) * fs.f_frsize;
        ASSERT_GT(free, left);
        std::FILE* out = std::fopen(JoinPath(autosaves, "filler").c_str(), "wb");
        ASSERT_NE(out, nullptr);
        const std::string block(free - left, 'x');
        ASSERT_EQ(std::fwrite(block.data(), 1, block.size(), out), block.size());
        ASSERT_EQ(std::fclose(out), 0);
    }
    // The autosave folder read-only: a read-only bind mount as root, its mode otherwise.
    bool MakeReadOnly(std::string& why) {
        if (geteuid() != 0) {
            readOnly = autosaves;
            return chmod(autosaves.c_str(), 0555) == 0;
        }
        if (mount(autosaves.c_str(), autosaves.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            why = std::string("a bind mount cannot be made here: ") + std::strerror(errno);
            return false;
        }
        mounted.push_back(autosaves);
        if (mount(nullptr, autosaves.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
            0) {
            why =
                std::string("a bind mount cannot be made read-only here: ") + std::strerror(errno);
            return false;
        }
        return true;
    }
    // The names in the autosave folder that start with `prefix`.
    int CountStarting(const std::string& prefix) {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(autosaves))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) ++n;
        return n;
    }
    // The lines of the fight's GM log that start with `prefix`.
    static std::vector<std::string> LogLines(const Fight& fight, const std::string& prefix) {
        std::vector<std::string> lines;
        for (const std::string& line : fight.gmLog.lstGMinfo)
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        return lines;
    }
    std::string Demo(const std::string& name) {
        return JoinPath(JoinPath(TARNWICK_EXAMPLES, "sr3"), name);
    }
    // Starts Tarnwick on the temporary desk with the script's lines; the arguments are the
    // settings file unless others are given. With `sizeLimit`, the run's files can grow no
    // larger (ulimit -f).
    pid_t Start(const std::string& name, const std::vector<std::string>& lines,
                std::vector<std::string> args = {}, rlim_t sizeLimit = 0) {
        if (args.empty()) args = {ini};
        std::string script = dir.File(name + ".txt");
        EXPECT_TRUE(WriteLinesAtomic(script, lines));
        // The limit is inherited from this process for the moment of the spawn.
        struct rlimit old {};
        getrlimit(RLIMIT_FSIZE, &old);
        if (sizeLimit) {
            struct rlimit limit = old;
            limit.rlim_cur = sizeLimit;
            EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
        const pid_t pid = testing::StartTarnwick(dir.Path(), script, std::move(args));
        EXPECT_NE(pid, 0);
        if (sizeLimit) setrlimit(RLIMIT_FSIZE, &old);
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
    // A run that plays a short fight, is autosaved and is then killed; `killed` is the fight it
    // dumped, which its autosave holds.
    void LeaveAKilledFight(std::string& killed) {
        const pid_t first = Start("first", FightScript("killed.fight"));
        ASSERT_TRUE(WaitFor(dir.File("killed.fight.log"), ""));
        killed = Read(dir.File("killed.fight"));
        ASSERT_TRUE(WaitFor(JoinPath(autosaves, "autosave.fight"), killed));
        kill(first, SIGKILL);
        Wait(first);
    }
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
    std::vector<std::string> mounted;
    std::string readOnly;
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
    std::string killed;
    ASSERT_NO_FATAL_FAILURE(LeaveAKilledFight(killed));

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

// The restore comes after the first paint, and so does the lock: a run that took the killed
// fight back holds its place while it runs, so a run started beside it is asked nothing and
// writes to a place of its own, and the restored fight stays where it is.
TEST_F(AutosaveProcessTest, ARestoredRunHoldsItsPlaceAndARunBesideItTakesAnother) {
    std::string killed;
    ASSERT_NO_FATAL_FAILURE(LeaveAKilledFight(killed));

    pid_t restoring = Start("restoring", {"yes", "Dump " + dir.File("restored.fight")});
    ASSERT_TRUE(WaitFor(dir.File("restored.fight.log"),
                        "question: Restore the fight that was running when Tarnwick last "
                        "closed?\r\n"));
    EXPECT_EQ(Read(dir.File("restored.fight")), killed);

    pid_t beside =
        Start("beside", {"Drop " + Demo("jory_fenn.sr3"), "Dump " + dir.File("beside.fight")});
    EXPECT_TRUE(WaitFor(dir.File("beside.fight.log"), ""));  // no question
    EXPECT_TRUE(WaitFor(JoinPath(autosaves, "autosave-2.fight"), Read(dir.File("beside.fight"))));
    EXPECT_EQ(Read(JoinPath(autosaves, "autosave.fight")), killed);
    kill(beside, SIGKILL);
    kill(restoring, SIGKILL);
    Wait(beside);
    Wait(restoring);
}

// The files a file manager or the command line names: a fight file opens, a state file loads
// (asked Replace or Add on a desk with combatants), character files are imported; the
// settings file stays what a command line ending in .ini names, blanks and all.
TEST_F(AutosaveProcessTest, FilesNamedOnTheCommandLineOpenByTheirKind) {
    std::vector<std::string> lines = FightScript("made.fight");
    lines.push_back("Quit");
    ASSERT_EQ(Wait(Start("make", lines)), 0);
    const std::string made = Read(dir.File("made.fight"));
    const std::string fightFile = dir.Write("Ambush at the Docks.fight", made);

    // A fight file: the whole fight, as it was saved.
    ASSERT_EQ(Wait(Start("fight", {"Dump " + dir.File("opened.fight"), "Quit"}, {ini, fightFile})),
              0);
    EXPECT_EQ(Read(dir.File("opened.fight")), made);
    EXPECT_EQ(Read(dir.File("opened.fight.log")), "");

    // A state file and a character file on an empty desk: loaded, then imported beside. The
    // state file's characters are not on this desk: each is asked for and the dialog cancelled.
    const std::string state = JoinPath(JoinPath(TARNWICK_FIXTURES, "state"), "five_combatants.srt");
    ASSERT_EQ(Wait(Start("state", {"Dump " + dir.File("loaded.fight"), "Quit"},
                         {ini, state, Demo("jory_fenn.sr3")})),
              0);
    Fight loaded;
    ASSERT_TRUE(ParseFight(Read(dir.File("loaded.fight")), loaded));
    EXPECT_EQ(loaded.roster.UsedSlots().size(), 6u);
    EXPECT_EQ(Read(dir.File("loaded.fight.log")).find("question: "), std::string::npos);

    // A fight, then a state file: the desk has combatants, so the load asks; No cancels it.
    ASSERT_EQ(Wait(Start("both", {"no", "Dump " + dir.File("asked.fight"), "Quit"},
                         {ini, fightFile, state})),
              0);
    EXPECT_EQ(Read(dir.File("asked.fight.log")),
              "question: Replace the combatants on the desk with the saved ones, or add them to "
              "the fight?\r\n");
    Fight asked;
    ASSERT_TRUE(ParseFight(Read(dir.File("asked.fight")), asked));
    EXPECT_EQ(asked.roster.UsedSlots().size(), 2u);

    // A settings file in a folder with a blank, split by the shell into two arguments: still
    // the settings file (a missing one would open the first-start dialog and never finish).
    const std::string spaced = dir.Write("my desk/tarnwick.ini", Read(ini));
    const size_t blank = spaced.rfind("my desk") + 2;
    ASSERT_EQ(
        Wait(Start("spaced",
                   {"Drop " + Demo("vesna_kroll.sr3"), "Dump " + dir.File("spaced.fight"), "Quit"},
                   {spaced.substr(0, blank), spaced.substr(blank + 1)})),
        0);
    Fight settled;
    ASSERT_TRUE(ParseFight(Read(dir.File("spaced.fight")), settled));
    EXPECT_EQ(settled.roster.UsedSlots().size(), 1u);
}

// A data folder that fills up during the fight: one notice in the GM log (and the status bar)
// however many writes fail, no box; at the exit the fight is in no file, so Save Fight As is
// offered, and the fight saved there is the whole fight.
TEST_F(AutosaveProcessTest, AFullDataFolderSaysSoOnceAndTheExitOffersSaveFightAs) {
    std::string why;
    if (!MountSmallFolder(64 * 1024, why)) GTEST_SKIP() << "no full file system: " << why;
    FillAllBut(4096);  // room for the lock file, none for a fight
    std::vector<std::string> lines = FightScript("full.fight");
    lines.insert(lines.end(),
                 {"Menu mnuTNext", "File " + dir.File("rescued.fight"), "Wait 1500", "Quit"});
    ASSERT_EQ(Wait(Start("full", lines)), 0);
    const std::string log = Read(dir.File("full.fight.log"));
    EXPECT_EQ(log, "message: The autosave cannot be written to " + autosaves +
                       " (No space left on device), so the fight on the desk is in no file. "
                       "Choose another folder to save it in.\r\ndialog: Save Fight As\r\n");
    Fight dumped, rescued;
    ASSERT_TRUE(ParseFight(Read(dir.File("full.fight")), dumped));
    ASSERT_TRUE(ReadFightFile(dir.File("rescued.fight"), rescued));
    EXPECT_TRUE(rescued.roster == dumped.roster);
    EXPECT_EQ(rescued.table.State.SeqNum, 3);  // the Next after the dump too
    const std::vector<std::string> notices =
        LogLines(rescued, "The autosave cannot be written to " + autosaves);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("(No space left on device); your fight is kept in memory."),
              std::string::npos);
    EXPECT_EQ(CountStarting("autosave"), 0);  // neither a stale autosave nor a temporary
    EXPECT_EQ(CountStarting("last.fight"), 0);
}

// A file-size limit below the fight's size: the writes fail with their reason instead of the
// signal ending the run, and the exit says the fight was not saved when Save Fight As is
// cancelled; nothing claims a file holds it.
TEST_F(AutosaveProcessTest, AFileSizeLimitMakesTheWritesFailCleanly) {
    std::vector<std::string> lines = FightScript("limited.fight");
    lines.insert(lines.end(), {"Wait 1000", "Quit"});
    ASSERT_EQ(Wait(Start("limited", lines, {}, 8192)), 0);
    EXPECT_EQ(Read(dir.File("limited.fight.log")),
              "message: The autosave cannot be written to " + autosaves +
                  " (File too large), so the fight on the desk is in no file. Choose another "
                  "folder to save it in.\r\ndialog: Save Fight As\r\nmessage: The fight was not "
                  "saved.\r\n");
    EXPECT_EQ(CountStarting("autosave"), 0);
    EXPECT_EQ(CountStarting("last.fight"), 0);
}

// A data folder that is read-only at start: the autosave an earlier run left there is still
// offered and restored, the GM log says at once that the autosave is off and why, and the exit
// offers Save Fight As, since the fight is in no file.
TEST_F(AutosaveProcessTest, AReadOnlyDataFolderStillOffersItsAutosaveAndSaysTheAutosaveIsOff) {
    std::string killed;
    ASSERT_NO_FATAL_FAILURE(LeaveAKilledFight(killed));
    std::string why;
    if (!MakeReadOnly(why)) GTEST_SKIP() << "no read-only folder: " << why;

    ASSERT_EQ(Wait(Start("second", {"yes", "Dump " + dir.File("restored.fight"), "Quit"})), 0);
    const std::string log = Read(dir.File("restored.fight.log"));
    EXPECT_EQ(log.rfind("question: Restore the fight that was running when Tarnwick last "
                        "closed?\r\nmessage: The autosave cannot be written to " +
                            autosaves + " (",
                        0),
              0u)
        << log;
    EXPECT_NE(log.find("dialog: Save Fight As\r\nmessage: The fight was not saved.\r\n"),
              std::string::npos);
    Fight before, restored;
    ASSERT_TRUE(ParseFight(killed, before));
    ASSERT_TRUE(ParseFight(Read(dir.File("restored.fight")), restored));
    EXPECT_TRUE(restored.roster == before.roster);
    EXPECT_TRUE(restored.table == before.table);
    const std::vector<std::string> off =
        LogLines(restored, "The autosave is off: " + autosaves + " cannot be written (");
    EXPECT_EQ(off.size(), 1u);
    EXPECT_EQ(Read(JoinPath(autosaves, "autosave.fight")), killed);  // left as it was
}

}  // namespace
}  // namespace tw
