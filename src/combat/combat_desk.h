#pragma once
// The combat commands of the detail panes: setting and disarming the ready weapons, the
// target-number modifiers, firing and reloading, the skill slots and the roller tests. The
// desk works on the forms of the pages that show them (Base Stats, Weapon Mods, Skills); what
// belongs to the main window (the action check, the weapon list and its worn marks, the
// store-back, the roller, the modal dialog, the GM log) it reaches through CombatHost.

#include <cstdint>
#include <string>
#include <vector>

#include "combat/skills.h"
#include "combat/weapon_forms.h"
#include "core/pane_hooks.h"
#include "import/sheet_pages.h"

namespace tw {

class Prompter;
class Roller;
struct CharacterSheet;
struct ReferenceTables;
struct Roster;
struct SheetTable;
class SharedSheets;

class CombatHost : public virtual PaneHooks {
public:
    // The action check: MyTurn for the selected combatant and the sequence started.
    virtual bool CanAct() = 0;
    // The setting DisableSRDR.
    virtual bool DisableSRDR() = 0;
    // CurrentSheet: the index of the sheet on display, 0..50.
    virtual int16_t CurrentSheet() = 0;
    // The selected position of lstWeapon, -1 when none.
    virtual int SelectedWeapon() = 0;
    // Give the weapon row at that position its carried mark.
    virtual void MarkWeaponCarried(int position) = 0;
    // UpdateArmor from the worn marks on display.
    virtual void UpdateArmor() = 0;
    // The roller's engine; its window object is created (not shown) when it does not exist.
    virtual Roller& RollerEngine() = 0;
    // Shows the roller window, modeless.
    virtual void ShowRoller() = 0;
    // Shows the Skill Level Select dialog modally; a choice runs dialog.Select.
    virtual void ShowSkillLevel(SkillLevelForm& dialog) = 0;
};

// The page forms the desk works on.
struct CombatPages {
    WeaponSlotsForm& weaponSlots;  // "Base Stats": weapon slots, range options, lblSkill, lblTNMod
    FiringForm& firing;            // "Base Stats": shots-fired boxes and the current action
    WeaponModsForm& mods;          // "Weapon Mods"
    SkillsPageForm& skills;        // "Skills": lstActive, lstOther
};

// The skill slots of the record.
enum class SkillSlot { Primary, Secondary, Unarmed, Last };

// The texts the commands show.
extern const char* const kNotYourTurnToShoot;  // "Can only shoot on PC's turn!"
extern const char* const kWeaponEmpty;         // "Weapon empty"
extern const char* const kFullAutoPrompt;      // " Enter Full Auto Number of shots (1-18)"
extern const char* const kFullAutoRange;       // "Number of shots must be between 1 and 18"
extern const char* const kNotYourTurnToFight;  // "Can only fight on PC's turn!"
extern const char* const kNoDodgeOnOwnTurn;    // "Cannot Dodge/Body on your turn"

class CombatDesk {
public:
    CombatDesk(Roster& roster, const SheetTable& sheets, const ReferenceTables& tables,
               Prompter& prompter, CombatHost& host, CombatPages pages);
    // On a fight's shared sheets, read afresh at every command.
    CombatDesk(Roster& roster, const SharedSheets& sheets, const ReferenceTables& tables,
               Prompter& prompter, CombatHost& host, CombatPages pages);
    CombatDesk(const CombatDesk&) = delete;
    CombatDesk& operator=(const CombatDesk&) = delete;

    WeaponSlotsForm& weaponSlots;
    FiringForm& firing;
    WeaponModsForm& mods;
    SkillsPageForm& skills;

    // Weapons.
    void SetWeapon(int slot);
    void cmdSetPrim() { SetWeapon(kPrimarySlot); }
    void cmdSetSecond() { SetWeapon(kSecondarySlot); }
    void cmdDisarm();
    void ClickAid(SightingAid aid, int slot);  // chkSmL, chkLaserSight, chkSmtGoggles
    void ClickTwoGuns();                       // chkTwoGuns
    void SetTBTT(int slot, const std::string& text);
    void SetRC(int slot, const std::string& text);
    void SetGyro(int slot, const std::string& text);
    void ClickRange(int index);
    void ClickWeaponLabel(int slot);  // lblPrimary (0), lblSecondary (1)
    void CalcTNMods();
    bool BurstFire() const { return firing.BurstFlag; }

    // Firing.
    void FireShots(int slot, int16_t n);
    void cmdShots1(int slot) { FireShots(slot, 1); }
    void cmdShots3(int slot) { FireShots(slot, 3); }
    void cmdShotsFA(int slot);
    void cmdShotsZ(int slot);
    void SetShots(int slot, const std::string& text);
    int16_t AmmoLeft(int slot) const;
    // mnuTNext, before the next combatant acts.
    void NextAction() { firing.NextAction(); }

    // Skills.
    void SelectActive(int index) { skills.lstActive.selected = index; }
    void SelectOther(int index) { skills.lstOther.selected = index; }
    // The index of the first line of lstActive that contains the text (case matters), or -1.
    int16_t FindActiveSkill(const std::string& text) const;
    // The common sequence of the set-skill buttons and the skill tests; false when no line of
    // the list was selected.
    bool ChooseRating(SkillSlot slot, bool otherList);
    void cmdSkillPrimary() { ChooseRating(SkillSlot::Primary, false); }
    void cmdSkillSecondary() { ChooseRating(SkillSlot::Secondary, false); }
    void cmdMeleeSkill();
    void ActiveDoubleClick() { SkillTest(false); }  // lstActive double-click
    void OtherClick() { SkillTest(true); }          // lstOther click
    void cmdUnarmed();
    void cmdBody();
    // "Perception Test": the roller on its "Percep" page, at any time, whoever acts.
    void cmdPerception();
    void ShowRoller();  // the View menu's "Show Roller"

private:
    Player& Selected();
    const Player& Selected() const;
    // The page's check boxes into the selected combatant's record.
    void StoreChecks();
    const CharacterSheet& RecordSheet() const;
    void SkillTest(bool otherList);
    // The modifiers after a box change, and their hand-over to the roller.
    void BoxChanged(std::string& box, const std::string& text);

    Roster& roster_;
    const SheetTable& Sheets() const { return shared_ ? **shared_ : *table_; }

    const SheetTable* table_ = nullptr;
    const SharedSheets* shared_ = nullptr;
    const ReferenceTables& tables_;
    Prompter& prompter_;
    CombatHost& host_;
};

}  // namespace tw
