#pragma once
// The settings both programs read from tarnwick.ini; only Tarnwick writes them.

#include <string>

namespace tw {

class Prompter;

constexpr const char* kSettingsFileName = "tarnwick.ini";
constexpr const char* kSettingsSection = "Tarnwick";

constexpr int kDefaultNetBoardPort = 8765;

struct Settings {
    std::string SR3Dir;
    std::string DatDir;
    bool CloneInit = false;
    bool DisableSRDR = false;
    // The players' board: "Show Conditions" and the network board's port.
    bool BoardConditions = true;
    int NetBoardPort = kDefaultNetBoardPort;
};

// A flag text: empty counts as "0"; on when anything other than exactly "0".
bool FlagIsOn(const std::string& text);

// The folder the settings file lies in, absolute.
std::string SettingsFolder();
// A folder the settings name: relative ones are taken from the settings file's folder, once,
// at start, so every dialog, save and import then uses the same absolute folder.
std::string ResolveSettingsFolder(const std::string& folder);

// Tarnwick's reading of the folders and flags. `SR3Dir` stays empty when the key is; the caller
// opens the Options dialog between ReadSR3Dir and the rest.
std::string ReadSR3Dir();
void LoadSettingsAfterSR3Dir(Settings& settings);
// Marrowfen's reading: its own defaults, flags not read.
Settings LoadCritterSettings();

// A folder as the settings file carries it: quoted when the reader would otherwise drop its
// outer blanks or quotes.
std::string SettingsValueText(const std::string& value);
// Why a folder cannot be carried by the settings file (a line break, over 4,095 characters);
// empty when it can.
std::string SettingsValueProblem(const std::string& value);

// The board's keys: BoardConditions (a flag, on when missing) and NetBoardPort (1..65535;
// missing or anything else reads as the default).
bool ReadBoardConditions(const std::string& text);
int ReadNetBoardPort(const std::string& text);
// Sets one key of tarnwick.ini in the program folder, keeping every other line as it is;
// atomic, a failure says so and keeps the old file. Returns whether the file was written.
bool WriteSettingsKey(const std::string& key, const std::string& value, Prompter& prompter);

// The five lines of tarnwick.ini.
std::string SettingsFileText(const Settings& settings);
// Rewrites tarnwick.ini in the program folder, atomically; the board's keys that the file
// holds are kept after the five lines. On failure a message says so and
// the old file is kept; returns whether the file was written.
bool WriteSettingsFile(const std::string& sr3Dir, const std::string& datDir, bool cloneChecked,
                       bool rollerChecked, Prompter& prompter);

}  // namespace tw
