/*
 * Settles what a start needs before any window exists: whether the command line asks for help or
 * version text, and which folders hold the settings and the program's own files.
 * LocateProgramFolders only works the folders out and creates none; MakeFolders does the creating.
 * The environment comes in as a function, so the choice of folders can be run with made-up
 * variables.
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

StartRequest ReadStartRequest(int argc, const char* const* argv) {
    if (argc != 2 || !argv || !argv[1]) return StartRequest::Run;
    std::string_view arg = argv[1];
    if (arg == "--help") return StartRequest::Help;
    if (arg == "--version") return StartRequest::Version;
    return StartRequest::Run;
}

std::string UsageText(std::string_view command, std::string_view title) {
    std::string c(command);
    return "Usage: " + c + " [SETTINGS-FILE]\n" + "       " + c + " --help | --version\n\n" +
           std::string(title) +
           " reads its folders from tarnwick.ini, or from SETTINGS-FILE when one is named\n"
           "(the whole command line, blanks and all, is the file's path).\n";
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
    // A relative XDG_CONFIG_HOME is passed over and HOME is tried next, as the XDG base directory
    // rules ask.
    if (!config.empty() && IsAbsolutePath(config)) return JoinPath(config, "tarnwick");
    std::string home = environment("HOME");
    if (!home.empty() && IsAbsolutePath(home))
        return JoinPath(JoinPath(home, ".config"), "tarnwick");
    return {};
#endif
}

ProgramFolders LocateProgramFolders(const std::string& exeDir,
                                    const EnvironmentLookup& environment) {
    // The built layout is the starting answer, and later steps override only what they find. With
    // "/usr/bin" the parent is "/usr", so "/usr/share/tarnwick" marks an install.
    ProgramFolders folders{exeDir, exeDir, false};
    std::string share = JoinPath(JoinPath(FolderPart(exeDir), "share"), "tarnwick");
    // An empty parent would make the share path relative, and it would be tested against the
    // current directory.
    if (FolderPart(exeDir).empty() || !DirectoryExists(share)) return folders;
    folders.installed = true;
    folders.dataDir = share;
    // A settings file beside the program is used where it is (a portable install).
    if (FileExists(JoinPath(exeDir, kSettingsFileName))) return folders;
    std::string user = UserSettingsFolder(environment);
    if (!user.empty()) folders.settingsDir = user;
    return folders;
}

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
    // create_directories returns false for a folder that already exists, so the disk is asked
    // afterwards instead.
    std::filesystem::create_directories(FsPath(folder), error);
    return DirectoryExists(folder);
}

}  // namespace tw
