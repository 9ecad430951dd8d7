#include "desk/options_form.h"

#include "core/files.h"
#include "core/first_start.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/program_start.h"
#include "core/seams.h"

namespace tw {

OptionsForm::OptionsForm(Settings& settings, Prompter& prompter)
    : settings_(settings), prompter_(prompter) {}

namespace {

// A folder the settings file names relative to itself is shown as the file holds it, so an OK
// that changes nothing else writes it back the same; a folder the run has moved since (the
// loader's folder on display) is shown as the run holds it.
std::string AsTheFileHoldsIt(const std::string& current, const char* key) {
    std::string held = GetINIString(kSettingsFileName, kSettingsSection, key);
    return !held.empty() && ResolveSettingsFolder(held) == current ? held : current;
}

}  // namespace

void OptionsForm::Load() {
    DirListLocate = AsTheFileHoldsIt(settings_.SR3Dir, "SR3Dir");
    Dir2List = AsTheFileHoldsIt(settings_.DatDir, "DatDir");
    chkCloneInit = settings_.CloneInit;
    chkDisableSRDR = settings_.DisableSRDR;
    tbsOptions = 0;
}

void OptionsForm::ClickCloneInit(bool checked) {
    chkCloneInit = checked;
    settings_.CloneInit = checked;
}

void OptionsForm::SelectTab(int tab) {
    if (tab >= 0 && tab < kTabCount) tbsOptions = tab;
}

std::string OptionsForm::BrowseStart(bool sr3) const {
    const std::string& folder = sr3 ? DirListLocate : Dir2List;
    if (DirectoryExists(folder)) return folder;
    // Installed, the demo desk's folder is the nearer start than the per-user settings folder.
    std::string demo = JoinPath(JoinPath(ProgramDataFolder(), "demo"), sr3 ? "sr3" : "data");
    return DirectoryExists(demo) ? demo : Program().programDir;
}

void OptionsForm::NextTab() { tbsOptions = (tbsOptions + 1) % kTabCount; }

void OptionsForm::PreviousTab() { tbsOptions = (tbsOptions + kTabCount - 1) % kTabCount; }

void OptionsForm::Apply() {
    // The file keeps the folders as typed; the run uses them as the next start will read them.
    settings_.SR3Dir = ResolveSettingsFolder(DirListLocate);
    settings_.DatDir = ResolveSettingsFolder(Dir2List);
    settings_.CloneInit = chkCloneInit;
    settings_.DisableSRDR = chkDisableSRDR;
}

bool OptionsForm::PressOk() {
    const std::string folder = ResolveSettingsFolder(Dir2List);
    const std::string missing = MissingTables(folder);
    if (!missing.empty()) {
        prompter_.Message("The data folder " + MessageText(folder) + " holds no " + missing +
                          ". Choose the folder of the data files (*.dat); the settings are "
                          "not saved yet.");
        return false;
    }
    return Ok();
}

bool OptionsForm::Ok() {
    Apply();
    return WriteSettingsFile(DirListLocate, Dir2List, chkCloneInit, chkDisableSRDR, prompter_);
}

}  // namespace tw
