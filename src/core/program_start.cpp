/*
 * Works out, before a window exists, what a run was asked to do and which folders it uses. The
 * command line is first tested for a lone request, then sorted by file ending into files to open
 * and a settings path. Folder lookup starts from the executable's folder and turns to the
 * environment only for an installed layout without a settings file beside the program. Environment
 * access is passed in as a function, so the folder choice can be exercised without touching the
 * real variables.
 */
#include "core/program_start.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/files.h"
#include "core/fs_path.h"
#include "core/paths.h"
#include "core/settings.h"

namespace tw {

// Only a single argument can be a request, and it must match exactly: "--help x" or "--HELP" runs
// the program.
StartRequest ReadStartRequest(int argc, const char* const* argv) {
    if (argc != 2 || !argv || !argv[1]) return StartRequest::Run;
    std::string_view arg = argv[1];
    if (arg == "--help") return StartRequest::Help;
    if (arg == "--version") return StartRequest::Version;
    return StartRequest::Run;
}

namespace {

// Folds only `text`, and only A to Z, so `tail` must be given in lower case: ".SRT" matches
// ".srt", but a tail of ".SRT" would match nothing.
bool EndsWithNoCase(std::string_view text, std::string_view tail) {
    if (text.size() < tail.size()) return false;
    text.remove_prefix(text.size() - tail.size());
    for (size_t i = 0; i < tail.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != tail[i]) return false;
    }
    return true;
}

}  // namespace

StartFileKind StartFileKindOf(std::string_view path) {
    if (EndsWithNoCase(path, ".fight")) return StartFileKind::Fight;
    if (EndsWithNoCase(path, ".srt")) return StartFileKind::State;
    if (EndsWithNoCase(path, ".sr3")) return StartFileKind::Character;
    return StartFileKind::Other;
}

StartFiles ReadStartFiles(int argc, const char* const* argv) {
    StartFiles files;
    const std::string whole = CommandLineText(argc, argv);
    // Tested before the arguments are sorted, so a settings path with blanks stays whole even if
    // one of its pieces ends in .srt.
    if (whole.empty() || EndsWithNoCase(whole, ".ini")) {
        files.settingsFile = whole;
        return files;
    }
    std::string rest;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i] ? argv[i] : "";
        switch (StartFileKindOf(arg)) {
            case StartFileKind::Fight:
                files.fights.push_back(arg);
                break;
            case StartFileKind::State:
                files.states.push_back(arg);
                break;
            case StartFileKind::Character:
                files.characters.push_back(arg);
                break;
            case StartFileKind::Other:
                // The blank goes only between pieces: "my" and "desk" give "my desk", with none in
                // front. Files to open may stand between them without leaving a trace.
                if (!rest.empty()) rest += ' ';
                rest += arg;
                break;
        }
    }
    files.settingsFile = rest;
    return files;
}

std::string UsageText(std::string_view command, std::string_view title) {
    std::string c(command);
    return "Usage: " + c + " [SETTINGS-FILE]\n" + "       " + c + " FILE...\n" + "       " + c +
           " --help | --version\n\n" + std::string(title) +
           " reads its folders from tarnwick.ini, or from SETTINGS-FILE when one is named\n"
           "(the whole command line, blanks and all, is the file's path).\n" +
           (c == "tarnwick"
                ? "Each FILE ending in .fight is opened, .srt loaded as a state file and .sr3\n"
                  "imported as a character; the other arguments name the settings file.\n"
                : "A FILE ending in .sr3 is opened as a critter file; the other arguments name\n"
                  "the settings file.\n");
}

std::string VersionText(std::string_view title) {
    return std::string(title) + " " + std::to_string(TARNWICK_VERSION_MAJOR) + "." +
           std::to_string(TARNWICK_VERSION_MINOR) + "." + std::to_string(TARNWICK_VERSION_PATCH) +
           "\n";
}

std::string SystemEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string UserSettingsFolder(const EnvironmentLookup& environment) {
#ifdef _WIN32
    std::string appData = environment("APPDATA");
    if (!appData.empty()) return JoinPath(appData, "Tarnwick");
    return {};
#else
    std::string config = environment("XDG_CONFIG_HOME");
    // A relative value is passed over, and HOME gets its turn; otherwise the settings would move
    // with the working directory.
    if (!config.empty() && IsAbsolutePath(config)) return JoinPath(config, "tarnwick");
    std::string home = environment("HOME");
    if (!home.empty() && IsAbsolutePath(home))
        return JoinPath(JoinPath(home, ".config"), "tarnwick");
    return {};
#endif
}

// With the program in /usr/bin, the folder tested is /usr/share/tarnwick. If it is missing, both
// folders stay the executable's own and `installed` stays false.
ProgramFolders LocateProgramFolders(const std::string& exeDir,
                                    const EnvironmentLookup& environment) {
    ProgramFolders folders{exeDir, exeDir, false};
    std::string share = JoinPath(JoinPath(FolderPart(exeDir), "share"), "tarnwick");
    if (FolderPart(exeDir).empty() || !DirectoryExists(share)) return folders;
    folders.installed = true;
    folders.dataDir = share;
    // A settings file beside the program is used where it is (a portable install).
    if (FileExists(JoinPath(exeDir, kSettingsFileName))) return folders;
    std::string user = UserSettingsFolder(environment);
    // With no per-user folder to be had, the settings stay beside the program although it counts
    // as installed.
    if (!user.empty()) folders.settingsDir = user;
    return folders;
}

// Hands out the one shared string by reference: the caller sets the folder by assigning to the
// result. Being a local static, it is ready on the first call, whatever the order of start-up.
std::string& ProgramDataDir() {
    static std::string folder;
    return folder;
}

std::string ProgramDataFolder() {
    return ProgramDataDir().empty() ? Program().programDir : ProgramDataDir();
}

bool MakeFolders(const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code error;
    // The error_code overload reports a failure instead of throwing. The code is not looked at,
    // because the check below also counts a folder that was already there as success.
    std::filesystem::create_directories(FsPath(folder), error);
    return DirectoryExists(folder);
}

}  // namespace tw
