#pragma once
// The Options dialog's rules: the two folders, the two flags and the tab strip. The dialog
// renders this form and forwards its clicks here.

#include <string>

#include "core/settings.h"

namespace tw {

class Prompter;

class OptionsForm {
public:
    static constexpr int kTabCount = 2;  // "Directory Locations", "Undefined"

    OptionsForm(Settings& settings, Prompter& prompter);

    // What the dialog shows.
    std::string DirListLocate;  // the character folder
    std::string Dir2List;       // the data folder
    bool chkCloneInit = false;
    bool chkDisableSRDR = false;
    int tbsOptions = 0;  // the selected tab; its page is the only one shown and enabled

    // Load: the folders and flags as the program holds them.
    void Load();
    // The clone box takes effect at once, whatever OK or Cancel do later.
    void ClickCloneInit(bool checked);
    void ClickDisableSRDR(bool checked) { chkDisableSRDR = checked; }
    void SetSR3Folder(const std::string& folder) { DirListLocate = folder; }
    void SetDatFolder(const std::string& folder) { Dir2List = folder; }
    void SelectTab(int tab);
    // Where a folder chooser for the character (sr3) or data folder starts: the folder of its
    // box when that exists, else the installed demo desk's folder, else the program folder.
    std::string BrowseStart(bool sr3) const;
    // Ctrl+Tab and Ctrl+Shift+Tab, wrapping at both ends.
    void NextTab();
    void PreviousTab();
    // The folders and flags become the program's settings; the dialog stays open.
    void Apply();
    // Apply, then rewrite tarnwick.ini. False when the file could not be written: the message
    // has been shown, the old file is kept and the dialog stays open.
    bool Ok();
    // cmdOK: a data folder without the tables a fight reads is refused with a message naming
    // the missing files, and the dialog stays open with nothing applied or written; else Ok.
    bool PressOk();

private:
    Settings& settings_;
    Prompter& prompter_;
};

}  // namespace tw
