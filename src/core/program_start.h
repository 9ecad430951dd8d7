#pragma once
// What a program does before its first window: the --help and --version requests, and where
// its settings file and its own read-only files live, built or installed.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

enum class StartRequest { Run, Help, Version };

// A sole "--help" or "--version" is a request; any other command line keeps its meaning, the
// path of the settings file.
StartRequest ReadStartRequest(int argc, const char* const* argv);
// The usage lines of `command` ("tarnwick", "marrowfen"), ending in a line break.
std::string UsageText(std::string_view command, std::string_view title);
// The command line of a run: the files it names to open, by their kind (a file manager passes
// them as %F), and the settings file. An argument ending in .fight, .srt or .sr3 (in any case)
// is a file to open; the other arguments, joined by blanks as before, name the settings file.
// A command line ending in .ini names the settings file alone, blanks and all, as documented.
struct StartFiles {
    std::string settingsFile;             // "" for the default
    std::vector<std::string> fights;      // *.fight
    std::vector<std::string> states;      // *.srt
    std::vector<std::string> characters;  // *.sr3
    bool Any() const { return !fights.empty() || !states.empty() || !characters.empty(); }
};
StartFiles ReadStartFiles(int argc, const char* const* argv);
enum class StartFileKind { Fight, State, Character, Other };
StartFileKind StartFileKindOf(std::string_view path);

// "Tarnwick 1.0.6" and a line break.
std::string VersionText(std::string_view title);

// An environment lookup: the value, or the empty text when the variable is unset.
using EnvironmentLookup = std::function<std::string(const char* name)>;
std::string SystemEnvironment(const char* name);

struct ProgramFolders {
    std::string settingsDir;  // the folder of tarnwick.ini, in the program folder's role
    std::string dataDir;      // tarnwick.txt and the demo desk
    bool installed = false;
};

// The program's files relative to its executable's folder. Built, the executable's folder
// holds everything. Installed (a share/tarnwick folder beside the executable's folder, as
// `cmake --install` lays it out), the files are in that folder, and the settings file is in
// the executable's folder only when one is already there; otherwise in the per-user folder:
// %APPDATA%\Tarnwick on Windows, $XDG_CONFIG_HOME/tarnwick (or ~/.config/tarnwick) elsewhere.
ProgramFolders LocateProgramFolders(const std::string& exeDir,
                                    const EnvironmentLookup& environment = SystemEnvironment);
// The per-user settings folder (not created), or the empty text when the environment names
// none.
std::string UserSettingsFolder(const EnvironmentLookup& environment = SystemEnvironment);
// The folder of the program's own read-only files (tarnwick.txt, the demo desk), set once at
// start; the empty text means the program folder.
std::string& ProgramDataDir();
// ProgramDataDir, or the program folder when it is empty.
std::string ProgramDataFolder();

// Creates the folder and its parents when missing; returns whether it exists afterwards.
bool MakeFolders(const std::string& folder);

}  // namespace tw
