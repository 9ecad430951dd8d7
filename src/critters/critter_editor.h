#pragma once
// Marrowfen's editor: the form its window renders and every command of the window. The window
// forwards typed text, clicks and keys here and renders the form again.

#include <functional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/window_placement.h"
#include "critters/critter.h"
#include "critters/reference_list.h"

namespace tw {

class Prompter;
class UserSettings;

inline constexpr const char* kCritterProgramTitle = "Marrowfen";
inline constexpr const char* kCritterFileFilter = "SR3 Files (*.sr3)|*.sr3";
inline constexpr const char* kSpecificPrompt = " Enter specifically";
inline constexpr const char* kBadEntryMessage = "Bad Entry";
// lstPowers, lstSelPowers and lstWeakness set a tab stop every 240 dialog units;
// lstSelWeakness keeps a list's usual stops, every 32 dialog units.
constexpr int kListTabStopDialogUnits = 240;
constexpr int kPlainListTabStopDialogUnits = 32;

// The text boxes of the editor, by the critter field each one holds.
enum class CritterBox {
    Type,
    Attr0,  // txtAttr(0) .. txtAttr(5): Body .. Willpower
    Attr1,
    Attr2,
    Attr3,
    Attr4,
    Attr5,
    Essence,
    Reaction0,  // natural
    Reaction1,  // augmented
    Initiative,
    Attacks,
    RunMult,
    Combat,
    Astral,
    Spell,
    Karma,
    Notes,
};
inline constexpr int kCritterBoxCount = static_cast<int>(CritterBox::Notes) + 1;

// The critter field behind a box.
std::string& BoxText(Critter& critter, CritterBox box);
const std::string& BoxText(const Critter& critter, CritterBox box);
// Boxes whose whole text is selected when they get the focus.
bool SelectsAllOnFocus(CritterBox box);

// A box's text as a whole integer: nearest integer (halves to even) as a plain decimal; "0" for
// a text that is not wholly a number or lies outside -32768..32767.
std::string NormalizeInteger(std::string_view text);
// The derived pools of the attributes and essence (rounded down): combat (QCK+INT+WIL)/2,
// astral (INT+WIL+CHA)/2, spell (INT+WIL+Essence)/3.
void RecalcPools(Critter& critter);

enum class CritterTab { Attributes = 0, Powers = 1, Weakness = 2, Notes = 3 };

struct CritterForm {
    std::string caption = kCritterProgramTitle;
    Critter critter;  // the boxes and the creature's two lists
    std::string key;  // txtKey: what was typed in the complete power listing
    std::vector<std::string> powerCatalogue;     // lstPowers
    std::vector<std::string> weaknessCatalogue;  // lstWeakness
    int selectedPower = -1;                      // in lstPowers
    int selectedOwnPower = -1;                   // in lstSelPowers
    int selectedWeakness = -1;                   // in lstWeakness
    int selectedOwnWeakness = -1;                // in lstSelWeakness
    CritterTab tab = CritterTab::Attributes;
    bool toolbarVisible = true;
    bool statusBarVisible = true;
    std::string statusText = "Status";
};

constexpr double kCritterWindowWidth = 8475;
constexpr double kCritterWindowHeight = 6285;

// The stored position (defaults 1000, 1000; a stored value that is not a number counts as
// missing); the size is always the editor's fixed opening size.
Placement LoadCritterPlacement(UserSettings& settings);
// Stores the position and size unless the window is minimised.
void StoreCritterPlacement(UserSettings& settings, const Placement& placement, bool minimised,
                           Prompter* prompter = nullptr);

class CritterEditor {
public:
    CritterEditor(Settings settings, Prompter& prompter);

    // Reads both catalogues and shows the Attributes tab.
    void Init();

    const CritterForm& Form() const { return form_; }
    // Runs once after every command that came from outside, when it is complete: the window
    // observes the editor and draws then.
    void SetChangedListener(std::function<void()> listener) { listener_ = std::move(listener); }
    const Settings& Config() const { return settings_; }
    const ColumnTable& PowerColumns() const { return powerColumns_; }
    const ColumnTable& WeaknessColumns() const { return weaknessColumns_; }

    // A box's new text; a changed attribute or essence re-derives the pools, a changed
    // reaction, initiative or running multiplier is normalised to an integer. Line breaks of
    // the multi-line boxes are kept as CR LF.
    void SetText(CritterBox box, std::string text);
    void SelectTab(CritterTab tab);
    void SelectPower(int row);
    void SelectOwnPower(int row);
    void SelectWeakness(int row);
    void SelectOwnWeakness(int row);

    // File menu and toolbar. New, Open and a drop first ask whether to save unsaved changes
    // (MayDiscard); Cancel leaves everything as it is.
    void FileNew();
    void FileOpen();    // open dialog, then LoadSR3 of the chosen file
    bool FileSave();    // SaveCritter: SR3Dir, Type ".sr3", no dialog
    bool FileSaveAs();  // save dialog, then WriteCritterFile
    // Whether the critter differs from what was last opened, saved or started new.
    bool Modified() const { return form_.critter != saved_; }
    // Before the critter is thrown away (New, Open, a drop, Exit): with unsaved changes asks
    // "Save changes to <type>?". Save saves as File, Save does; true when the critter may go
    // (saved, discarded or unchanged), false on Cancel or a failed save.
    bool MayDiscard();
    // Toolbar buttons by key: "New", "Open", "Save" (the save dialog); others do nothing.
    void ToolbarButton(const std::string& key);
    // Clears the editor and reads the critter file into it, through the boxes' change rules.
    bool LoadSR3(const std::string& path);
    // A file dropped on the window: one character file opens as File, Open does with it
    // picked; anything else is refused with a message and the editor keeps what it shows.
    bool DropFiles(const std::vector<std::string>& paths);

    void ToggleToolbar();
    void ToggleStatusBar();
    void HelpContents();

    // Powers and weaknesses.
    void AddPower();
    void RemovePower();
    void AddWeakness();
    void RemoveWeakness();
    // "Clear": empties txtKey; the focus goes to lstPowers.
    void ClearKey();
    // A key typed in lstPowers, by character code: Enter (13) or "." empties txtKey, Backspace
    // (8) takes its last character away, any other code above 31 is appended.
    void KeyInPowers(int code);

    // The control a command wants the focus on ("lstPowers", "txtType"), once.
    std::string TakeFocusRequest();

private:
    // Asks for the detail of an entry holding "->".
    std::string Specific(const std::string& entry);
    void FillFrom(const Critter& loaded);
    void Clear();

    Settings settings_;
    Prompter& prompter_;
    CritterForm form_;
    Critter saved_;  // the critter as last opened, saved or started new
    ColumnTable powerColumns_{};
    ColumnTable weaknessColumns_{};
    std::string focusRequest_;
    class Command;
    std::function<void()> listener_;
    int depth_ = 0;
};

}  // namespace tw
