// Faults at every writer (the settings of Options OK, critter, note and state files): a folder
// that cannot be written, a folder standing where the file goes, a file-size limit, and a save
// killed part-way. Each leaves the previous file byte for byte and no temporary file, and says
// which file it could not write.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/fs_path.h"
#include "core/paths.h"
#include "core/profile.h"
#include "critters/critter.h"
#include "desk/options_form.h"
#include "state/notes_page.h"
#include "state/state_desk.h"
#include "support/child_process.h"
#include "support/program_folder.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tw {
namespace {

namespace fs = std::filesystem;

// Every name in the folder.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(FsPath(folder)))
        names.push_back(FsBytes(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

// One writer: writes its new content to `path` (a file named `fileName`) and answers whether
// it did; the messages it showed go to `messages`.
struct Writer {
    const char* name;
    const char* fileName;
    std::function<bool(const std::string& path, std::vector<std::string>& messages)> write;
};

bool WriteSettings(const std::string& path, std::vector<std::string>& messages) {
    // The settings file of the program folder.
    testing::ScopedProgramFolder program(FolderPart(path));
    testing::ScriptedPrompter prompter;
    Settings settings{"/desk/sr3", "/desk/data", true, false};
    OptionsForm form(settings, prompter);
    form.Load();
    bool written = form.Ok();
    messages = prompter.messages;
    ClearProfileCache();
    return written;
}

bool WriteCritter(const std::string& path, std::vector<std::string>& messages) {
    testing::ScriptedPrompter prompter;
    Critter critter;
    critter.Type = "Fen Toad";
    critter.Description = std::string(300, 'd');
    bool written = WriteCritterFile(critter, path, prompter);
    messages = prompter.messages;
    return written;
}

bool WriteNotes(const std::string& path, std::vector<std::string>& messages) {
    testing::ScriptedPrompter prompter;
    NotesPageForm notes;
    notes.txtNoteFileName = path;
    notes.txtNotes = "Owes Brekka a favour.\r\n" + std::string(300, 'n');
    bool written = notes.Save(nullptr, prompter);
    messages = prompter.messages;
    return written;
}

// A desk of the six example characters, made once: before any fault, so that a file-size
// limit meets only the save.
testing::Desk& StateDesk() {
    static testing::DeskFolder folder;
    static testing::Desk desk(folder.path);
    static bool imported = [] {
        for (const std::string& name : testing::ExampleCharacters())
            EXPECT_NE(desk.Import(name), 0);
        return true;
    }();
    (void)imported;
    return desk;
}

bool WriteState(const std::string& path, std::vector<std::string>& messages) {
    testing::Desk& desk = StateDesk();
    bool written = SaveStateFile(desk.state, path);
    messages = desk.prompter.messages;
    desk.prompter.messages.clear();
    return written;
}

const Writer kWriters[] = {{"settings", "tarnwick.ini", WriteSettings},
                           {"critter", "Fen Toad.sr3", WriteCritter},
                           {"notes", "notes.txt", WriteNotes},
                           {"state", "fight.srt", WriteState}};

// The failed write said so once, naming the file.
void ExpectNamedFailure(const Writer& writer, bool written, const std::vector<std::string>& shown,
                        const std::string& path) {
    EXPECT_FALSE(written) << writer.name;
    ASSERT_EQ(shown.size(), 1u) << writer.name;
    EXPECT_NE(shown[0].find(MessageText(path)), std::string::npos)
        << writer.name << ": " << shown[0];
}

TEST(WriteFaults, AFolderWhereTheFileGoesIsLeftAsItWas) {
    for (const Writer& writer : kWriters) {
        testing::TempDir dir;
        const std::string name = writer.fileName;
        const std::string path = dir.File(name);
        dir.Write(name + "/inside.txt", "kept");
        std::vector<std::string> shown;
        bool written = writer.write(path, shown);
        ExpectNamedFailure(writer, written, shown, path);
        EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{name})) << writer.name;
        EXPECT_EQ(Names(path), (std::vector<std::string>{"inside.txt"})) << writer.name;
        EXPECT_EQ(dir.Read(name + "/inside.txt"), "kept") << writer.name;
    }
}

TEST(WriteFaults, AFolderThatCannotBeWrittenKeepsThePreviousFile) {
#ifdef _WIN32
    GTEST_SKIP() << "a read-only attribute on a Windows folder does not stop new files in it";
#else
    if (geteuid() == 0) GTEST_SKIP() << "running as root, which ignores folder permissions";
    for (const Writer& writer : kWriters) {
        testing::TempDir dir;
        const std::string previous = "previous\r\nbytes\r\n";
        const std::string name = writer.fileName;
        const std::string path = dir.Write("locked/" + name, previous);
        fs::permissions(dir.File("locked"), fs::perms::owner_read | fs::perms::owner_exec);
        std::vector<std::string> shown;
        bool written = writer.write(path, shown);
        fs::permissions(dir.File("locked"), fs::perms::owner_all);
        ExpectNamedFailure(writer, written, shown, path);
        EXPECT_EQ(dir.Read("locked/" + name), previous) << writer.name;
        EXPECT_EQ(Names(dir.File("locked")), (std::vector<std::string>{name})) << writer.name;
    }
#endif
}

#ifndef _WIN32
TEST(WriteFaults, AFileSizeLimitKeepsThePreviousFile) {
    StateDesk();  // its character files are copied before the limit
    for (const Writer& writer : kWriters) {
        testing::TempDir dir;
        const std::string previous = "old";
        const std::string name = writer.fileName;
        const std::string path = dir.Write(name, previous);
        // The child may write 8 bytes into any file; every writer's new file is longer.
        testing::ChildResult child = testing::RunInChild([&] {
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{8, 8};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
            std::vector<std::string> shown;
            bool written = writer.write(path, shown);
            std::string answer = written ? "written" : "refused";
            for (const std::string& text : shown) answer += "\n" + text;
            return answer;
        });
        EXPECT_TRUE(child.exited) << writer.name;
        const std::string& answer = child.answer;
        EXPECT_EQ(answer.substr(0, answer.find('\n')), "refused") << writer.name;
        size_t lines = static_cast<size_t>(std::count(answer.begin(), answer.end(), '\n'));
        EXPECT_EQ(lines, 1u) << writer.name << ": " << answer;
        EXPECT_NE(answer.find(path), std::string::npos) << writer.name << ": " << answer;
        EXPECT_EQ(dir.Read(name), previous) << writer.name;
        EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{name})) << writer.name;
    }
}

// A save killed at any moment leaves the old file or the new one whole; the temporary file a
// kill leaves behind goes at the next save.
TEST(WriteFaults, AStateSaveKilledPartWayLeavesTheOldOrTheNewFileWhole) {
    testing::DeskFolder folder;
    testing::Desk desk(folder.path);
    // 100 combatants: the file is large enough that a kill often lands inside the save.
    for (int i = 0; i < kMaxSlot; ++i)
        ASSERT_NE(desk.Import(testing::ExampleCharacters()[i % 6]), 0);
    const std::string path = JoinPath(folder.path, "fight.srt");
    ASSERT_TRUE(SaveStateFile(desk.state, path));
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(SaveStateFile(desk.state, path));
    const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - started)
                              .count();

    constexpr int kKills = 60;
    int oldKept = 0, newWhole = 0, leftovers = 0;
    for (int round = 0; round < kKills; ++round) {
        const std::string before = *ReadAll(path);
        desk.P(1).Name = "Round" + std::to_string(round);
        const std::string after = StateFileText(desk.roster, desk.table, *desk.sheets);
        ASSERT_NE(before, after);
        pid_t child = fork();
        if (child == 0) {
            SaveStateFile(desk.state, path);
            _exit(0);
        }
        // Delays spread from at once to past the end of a save.
        usleep(static_cast<useconds_t>(saveTime * 3 / 2 * round / kKills));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = *ReadAll(path);
        ASSERT_TRUE(now == before || now == after)
            << "round " << round << ": " << now.size() << " bytes, neither file";
        (now == before ? oldKept : newWhole)++;
        for (const std::string& name : Names(folder.path)) {
            if (name == "fight.srt" || name == "sr3" || name == "notes") continue;
            ASSERT_EQ(name.rfind(std::string("fight.srt") + kTemporaryFileMark, 0), 0u) << name;
            ++leftovers;
        }
    }
    ASSERT_TRUE(SaveStateFile(desk.state, path));
    EXPECT_EQ(Names(folder.path), (std::vector<std::string>{"fight.srt", "notes", "sr3"}));
    EXPECT_TRUE(desk.prompter.messages.empty());
    std::cout << kKills << " kills over a save of " << saveTime << " us: " << oldKept
              << " left the old file, " << newWhole << " the new; " << leftovers
              << " temporary files seen before the next save\n";
}
#endif

}  // namespace
}  // namespace tw
