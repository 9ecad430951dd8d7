#pragma once
// A main-window stand-in for the combat desk: one combatant with a sheet, a real roller
// engine behind a roster-reading host, and a scripted Skill Level Select dialog.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/combat_desk.h"
#include "combat/weapons.h"
#include "core/player.h"
#include "import/character_sheet.h"
#include "import/reference_tables.h"
#include "roller/roller_form.h"
#include "roller/roller_host.h"
#include "support/scripted_seams.h"

namespace tw::testing {

class DeskHost : public CombatHost, public RollerHost {
public:
    DeskHost(Roster& roster, SheetTable& sheets, ScriptedPrompter& prompter)
        : roster_(roster), sheets_(sheets), prompter_(prompter) {}

    bool canAct = true;
    bool disableSRDR = false;
    int selectedWeapon = -1;
    std::vector<int> carried;  // positions given the carried mark
    int armorUpdates = 0;
    int stores = 0;
    int shows = 0;                        // roller shown
    std::deque<int> skillChoices;         // the dialog's answers: 0 base, 1 spec, -1 closed
    std::vector<SkillLevelForm> dialogs;  // each dialog as it was shown
    std::function<void()> storeForms;     // what StorePC stores
    std::vector<std::string> gmLog;       // the GM log's lines

    // CombatHost
    bool CanAct() override { return canAct; }
    bool DisableSRDR() override { return disableSRDR; }
    int16_t CurrentSheet() override { return roster_.Current().SheetIndex; }
    int SelectedWeapon() override { return selectedWeapon; }
    void MarkWeaponCarried(int position) override { carried.push_back(position); }
    void UpdateArmor() override { ++armorUpdates; }
    void StorePC() override {
        ++stores;
        if (storeForms) storeForms();
    }
    Roller& RollerEngine() override {
        if (!roller_) roller_ = std::make_unique<Roller>(*this, prompter_, random_);
        return *roller_;
    }
    void ShowRoller() override { ++shows; }
    void AddLog(const std::string& line) override { gmLog.push_back(line); }
    void ShowSkillLevel(SkillLevelForm& dialog) override {
        dialogs.push_back(dialog);
        if (skillChoices.empty()) {
            TW_SCRIPT_FAILURE(std::string("unexpected Skill Level Select dialog"));
            return;
        }
        int choice = skillChoices.front();
        skillChoices.pop_front();
        if (choice >= 0) dialog.Select(choice);
    }

    // RollerHost
    const Player* SelectedCombatant() override {
        return roster_.CurrentPCpointer > 0 ? &roster_.Current() : nullptr;
    }
    void CP(int16_t n) override { roster_.Current().CP = n; }
    int16_t CheckPCAmbidexterity() override { return tw::CheckPCAmbidexterity(roster_, sheets_); }
    std::string SelectedBody() override { return {}; }

    bool HasRoller() const { return roller_ != nullptr; }
    const RollerForm& RollerShown() { return RollerEngine().Form(); }

private:
    Roster& roster_;
    SheetTable& sheets_;
    ScriptedPrompter& prompter_;
    ScriptedUniform random_;
    std::unique_ptr<Roller> roller_;
};

// One combatant in slot 1 on sheet 1, with a small skill table and range table.
struct DeskFixture {
    DeskFixture() {
        Player& p = roster.Players[1];
        p.Name = "Vessa Quill";
        p.SheetIndex = 1;
        // The boxes' texts as an import leaves them.
        p.PrimAmmo = p.SecAmmo = "0";
        p.TBTTPrim = p.TBTTSec = p.RCPrim = p.RCSec = "0";
        p.GyroPrim = p.GyroSec = p.URCPrim = p.URCSec = "0";
        roster.CurrentPCpointer = 1;
        sheets.SheetCount = 1;
        auto& rows = tables.Conversions.Rows;
        rows[0] = {"Pistols", "(LtPist),(HvPist)"};
        rows[1] = {"Assault Rifles", "(AsltR)"};
        rows[2] = {"Gunnery", "(LMG),(MMG)"};
        rows[3] = {"CLB", "(Club)"};
        tables.Conversions.ConvCount = 3;
        tables.Ranges.Rows[0] = {FitRangeName("(HvPist)"), 5, 20, 40, 60};
        tables.Ranges.Rows[1] = {FitRangeName("(AsltR)"), 50, 150, 350, 550};
        tables.Ranges.Rows[2] = {FitRangeName("(LMG)"), 80, 250, 750, 1200};
        host.storeForms = [this] { Store(); };
        Show();
    }
    // As XFerPC: the weapon forms from the selected record, then the modifiers recomputed.
    void Show() {
        const Player& p = roster.Current();
        weaponSlots.Fill(p);
        firing.Fill(p);
        mods.Fill(p);
        desk.CalcTNMods();
    }
    // As StorePC: the weapon forms into the record shown (slot 0, the spare, when none is).
    void Store() {
        Player& p = roster.Players[static_cast<size_t>(roster.CurrentPCpointer)];
        weaponSlots.Store(p);
        firing.Store(p);
        mods.Store(p);
    }
    Player& P() { return roster.Players[1]; }
    CharacterSheet& Sheet() { return sheets.Sheets[1]; }
    // Puts a weapon row on the sheet, selects it and sets it into a slot.
    void Arm(int slot, const std::string& row) {
        Sheet().WeaponList.push_back(row);
        host.selectedWeapon = static_cast<int>(Sheet().WeaponList.size()) - 1;
        desk.SetWeapon(slot);
    }

    Roster roster;
    SheetTable sheets;
    ReferenceTables tables;
    ScriptedPrompter prompter;
    DeskHost host{roster, sheets, prompter};
    std::vector<std::string>& gmLog = host.gmLog;
    // The page forms the main window holds.
    WeaponSlotsForm weaponSlots;
    FiringForm firing;
    WeaponModsForm mods;
    SkillsPageForm skills;
    CombatDesk desk{roster, sheets, tables, prompter, host, {weaponSlots, firing, mods, skills}};
};

}  // namespace tw::testing
