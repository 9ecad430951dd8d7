#include "core/settings.h"

#include "core/files.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/seams.h"

namespace tw {

bool FlagIsOn(const std::string& text) {
    std::string t = Trim(text);
    if (t.empty()) t = "0";
    return t != "0";
}

std::string ReadSR3Dir() { return GetINIString(kSettingsFileName, kSettingsSection, "SR3Dir"); }

void LoadSettingsAfterSR3Dir(Settings& settings) {
    settings.DatDir = GetINIString(kSettingsFileName, kSettingsSection, "DatDir");
    if (settings.DatDir.empty()) settings.DatDir = GeneratorFolder("DATA");
    settings.CloneInit = FlagIsOn(GetINIString(kSettingsFileName, kSettingsSection, "CloneInit"));
    settings.DisableSRDR =
        FlagIsOn(GetINIString(kSettingsFileName, kSettingsSection, "DisableSRDR"));
}

Settings LoadCritterSettings() {
    Settings settings;
    settings.SR3Dir = GetINIString(kSettingsFileName, kSettingsSection, "SR3Dir");
    if (settings.SR3Dir.empty()) settings.SR3Dir = GeneratorFolder("SR3");
    settings.DatDir = GetINIString(kSettingsFileName, kSettingsSection, "DatDir");
    if (settings.DatDir.empty()) settings.DatDir = GeneratorFolder("Data");
    return settings;
}

std::string SettingsFileText(const Settings& s) {
    std::string text;
    for (const std::string& line :
         {std::string("[Tarnwick]"), "SR3Dir=" + s.SR3Dir, "DatDir=" + s.DatDir,
          "CloneInit=" + FreeNumber(s.CloneInit ? 1 : 0),
          "DisableSRDR=" + FreeNumber(s.DisableSRDR ? 1 : 0)}) {
        text += line;
        text += "\r\n";
    }
    return text;
}

bool WriteSettingsFile(const std::string& sr3Dir, const std::string& datDir, bool cloneChecked,
                       bool rollerChecked, Prompter& prompter) {
    Settings s{sr3Dir, datDir, cloneChecked, rollerChecked};
    std::string path = JoinPath(Program().programDir, kSettingsFileName);
    std::string error;
    if (!WriteAllAtomic(path, SettingsFileText(s), &error)) {
        prompter.Message("The settings could not be saved to " + MessageText(path) + ": " +
                         MessageText(error) + ". The previous settings file is unchanged.");
        return false;
    }
    return true;
}

}  // namespace tw
