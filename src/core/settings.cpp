/*
 * Reads the folders and switches of the settings file into a Settings value and writes them back.
 * On the way in the values come through GetINIString and so from the profile cache; folders are
 * then resolved against the settings file's own folder, and an empty result is where the
 * generator's defaults step in. There are two ways out: WriteSettingsFile builds the file anew,
 * while WriteSettingsKey edits one line. Both write through the atomic helpers, and on failure
 * they tell the user through the prompter and return false.
 */
#include "core/settings.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "core/files.h"
#include "core/fs_path.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/seams.h"

namespace tw {

// Anything but blank or "0" is on, so "no" and "00" count as on too.
bool FlagIsOn(const std::string& text) {
    std::string t = Trim(text);
    if (t.empty()) t = "0";
    return t != "0";
}

// The command line may name the file without a folder; making the path absolute against the
// current directory gives it one. If that fails, the folder is taken from the path as it was.
std::string SettingsFolder() {
    std::string file = INIFilePath(kSettingsFileName);
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(FsPath(file), ec);
    if (!ec) file = FsBytes(absolute.lexically_normal());
    return FolderPart(file);
}

std::string ResolveSettingsFolder(const std::string& folder) {
    // An empty folder has to stay empty, because the loaders take that as unset and put in the
    // generator's default.
    if (folder.empty() || IsAbsolutePath(folder)) return folder;
    std::string base = SettingsFolder();
    if (base.empty()) return folder;
    // With the base "/home/u", the folder "./sr3/" joins to "/home/u/./sr3/", normalises to
    // "/home/u/sr3/" and loses its last separator.
    std::string joined = JoinPath(base, folder);
    // "sr3", "./sr3" and "sr3/" all name the same folder.
    std::string normal = FsBytes(FsPath(joined).lexically_normal());
    while (normal.size() > 1 && (normal.back() == '/' || normal.back() == '\\')) normal.pop_back();
    return normal.empty() ? joined : normal;
}

namespace {
constexpr const char* kBoardKeys[] = {"BoardConditions", "NetBoardPort"};

std::string ReadFolder(const char* key) {
    return ResolveSettingsFolder(GetINIString(kSettingsFileName, kSettingsSection, key));
}
}  // namespace

// No default is put in here, unlike in LoadCritterSettings: an unset key gives the empty text.
std::string ReadSR3Dir() { return ReadFolder("SR3Dir"); }

// Leaves SR3Dir as the caller had it; only the data folder has a generator default here.
void LoadSettingsAfterSR3Dir(Settings& settings) {
    settings.DatDir = ReadFolder("DatDir");
    if (settings.DatDir.empty()) settings.DatDir = GeneratorFolder("DATA");
    settings.CloneInit = FlagIsOn(GetINIString(kSettingsFileName, kSettingsSection, "CloneInit"));
    settings.DisableSRDR =
        FlagIsOn(GetINIString(kSettingsFileName, kSettingsSection, "DisableSRDR"));
    settings.BoardConditions =
        ReadBoardConditions(GetINIString(kSettingsFileName, kSettingsSection, "BoardConditions"));
    settings.NetBoardPort =
        ReadNetBoardPort(GetINIString(kSettingsFileName, kSettingsSection, "NetBoardPort"));
}

// A missing key means on here, the reverse of the other flags, so the blank test has to come
// before FlagIsOn, which reads blank as off.
bool ReadBoardConditions(const std::string& text) { return Trim(text).empty() || FlagIsOn(text); }

// A port is a whole number from 1 to 65535; any other number gives the default instead of being
// rounded or clamped.
int ReadNetBoardPort(const std::string& text) {
    const std::string t = Trim(text);
    if (!IsNumeric(t)) return kDefaultNetBoardPort;
    const double n = LeadingNumber(t);
    if (n != static_cast<int>(n) || n < 1 || n > 65535) return kDefaultNetBoardPort;
    return static_cast<int>(n);
}

Settings LoadCritterSettings() {
    Settings settings;
    settings.SR3Dir = ReadFolder("SR3Dir");
    if (settings.SR3Dir.empty()) settings.SR3Dir = GeneratorFolder("SR3");
    settings.DatDir = ReadFolder("DatDir");
    if (settings.DatDir.empty()) settings.DatDir = GeneratorFolder("Data");
    return settings;
}

std::string SettingsValueText(const std::string& value) { return QuotedProfileValue(value); }

// Returns the end of a sentence that begins with the folder's name, or the empty text when the
// value can be written. The length is taken after quoting, so an added pair counts.
std::string SettingsValueProblem(const std::string& value) {
    if (value.find_first_of("\r\n") != std::string::npos)
        return "holds a line break, which the settings file cannot carry";
    if (SettingsValueText(value).size() > kProfileValueLimit)
        return "is longer than the 4,095 characters the settings file carries";
    return {};
}

// The single section is still open at the end of the text, so WriteSettingsFile can append further
// keys to it.
std::string SettingsFileText(const Settings& s) {
    std::string text;
    for (const std::string& line :
         {std::string("[Tarnwick]"), "SR3Dir=" + SettingsValueText(s.SR3Dir),
          "DatDir=" + SettingsValueText(s.DatDir), "CloneInit=" + FreeNumber(s.CloneInit ? 1 : 0),
          "DisableSRDR=" + FreeNumber(s.DisableSRDR ? 1 : 0)}) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// Of the file's former content only the keys in kBoardKeys are carried over. Both folders are
// tested before anything is written, so a refused value leaves the file as it was.
bool WriteSettingsFile(const std::string& sr3Dir, const std::string& datDir, bool cloneChecked,
                       bool rollerChecked, Prompter& prompter) {
    Settings s;
    s.SR3Dir = sr3Dir;
    s.DatDir = datDir;
    s.CloneInit = cloneChecked;
    s.DisableSRDR = rollerChecked;
    std::string path = JoinPath(Program().programDir, kSettingsFileName);
    for (const auto& [name, value] : {std::pair<const char*, const std::string&>{"SR3", sr3Dir},
                                      std::pair<const char*, const std::string&>{"DAT", datDir}}) {
        std::string problem = SettingsValueProblem(value);
        if (!problem.empty()) {
            prompter.Message(std::string("The ") + name + " folder " + problem +
                             ". The settings were not saved to " + MessageText(path) + ".");
            return false;
        }
    }
    // The board's keys are not the dialog's: whatever the file holds of them stays.
    std::string text = SettingsFileText(s);
    // Has to come before the write, which replaces the file these values come from. A missing file
    // gives an empty profile, and nothing is added.
    const std::shared_ptr<const ProfileFile> old = OpenProfile(path);
    for (const char* key : kBoardKeys)
        if (old->Has(kSettingsSection, key))
            text += std::string(key) + "=" + old->Get(kSettingsSection, key) + "\r\n";
    std::string error;
    if (!WriteAllAtomic(path, text, &error)) {
        prompter.Message("The settings could not be saved to " + MessageText(path) + ": " +
                         MessageText(error) + ". The previous settings file is unchanged.");
        return false;
    }
    return true;
}

// Keeps the other lines, comments included. A missing file starts as an empty list and ends up
// with the section header and the key. The value goes in as given, so one that needs quotes has to
// arrive quoted.
bool WriteSettingsKey(const std::string& key, const std::string& value, Prompter& prompter) {
    const std::string path = JoinPath(Program().programDir, kSettingsFileName);
    std::vector<std::string> lines;
    if (FileExists(path)) {
        ReadFailure failure = ReadFailure::None;
        std::optional<std::vector<std::string>> read = ReadLines(path, &failure);
        // Going on with an empty list here would replace the whole file with this one key.
        if (!read) {
            prompter.Message("The setting " + key + " could not be saved to " + MessageText(path) +
                             " (" + ReadFailureText(failure) +
                             "). The settings file is unchanged.");
            return false;
        }
        lines = std::move(*read);
    }
    // The key's line in the section, or the section's end, or a new section.
    const std::string line = key + "=" + value;
    bool inSection = false, done = false;
    // Stays at the end of the file unless a header after the section moves it up.
    size_t sectionEnd = lines.size();
    bool sectionSeen = false;
    for (size_t i = 0; i < lines.size() && !done; ++i) {
        const std::string t = Trim(lines[i]);
        if (!t.empty() && t.front() == '[') {
            if (inSection) sectionEnd = i;
            inSection = IEquals(t, std::string("[") + kSettingsSection + "]");
            if (inSection) sectionSeen = true;
            continue;
        }
        // Only the text before the first "=" is compared, with its blanks trimmed, so "CloneInit =
        // 1" is found as well, and a commented ";CloneInit=1" is not.
        const size_t eq = t.find('=');
        if (inSection && eq != std::string::npos && IEquals(Trim(t.substr(0, eq)), key)) {
            lines[i] = line;
            done = true;
        }
    }
    if (!done) {
        if (!sectionSeen) {
            lines.push_back(std::string("[") + kSettingsSection + "]");
            lines.push_back(line);
        } else {
            // After the section's last key, before the blank lines that end it.
            size_t at = sectionEnd;
            while (at > 0 && Trim(lines[at - 1]).empty()) --at;
            // With the lines "[Tarnwick]", "SR3Dir=x", "" and "[Other]", sectionEnd is 3 and `at`
            // steps back to 2, so the key goes right under SR3Dir.
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line);
        }
    }
    std::string error;
    if (!WriteLinesAtomic(path, lines, &error)) {
        prompter.Message("The setting " + key + " could not be saved to " + MessageText(path) +
                         ": " + MessageText(error) + ". The previous settings file is unchanged.");
        return false;
    }
    return true;
}

}  // namespace tw
