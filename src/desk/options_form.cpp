#include "desk/options_form.h"

#include "core/files.h"
#include "core/paths.h"
#include "core/program_start.h"
#include "core/seams.h"

namespace tw {

OptionsForm::OptionsForm(Settings& settings, Prompter& prompter)
    : settings_(settings), prompter_(prompter) {}

void OptionsForm::Load() {
    DirListLocate = settings_.SR3Dir;
    Dir2List = settings_.DatDir;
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

bool OptionsForm::Ok() {
    Apply();
    return WriteSettingsFile(DirListLocate, Dir2List, chkCloneInit, chkDisableSRDR, prompter_);
}

}  // namespace tw
