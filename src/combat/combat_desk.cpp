/*
 * Carries out the combat commands on the forms the pages show, writing to those forms and to the
 * selected combatant's record, and loads the dice roller with the outcome. Setting a weapon fills
 * a slot, its sighting aid and its recoil box; CalcTNMods then turns the modifier inputs into
 * labels and hands the result to the roller. Firing builds on this: it reads the slot's labels,
 * raises the recoil and shots counts, recalculates, and only then opens the roller. Forms, roster
 * and host are held by reference, so a command works on their state at that moment.
 */
#include "combat/combat_desk.h"

#include "combat/weapons.h"
#include "core/numbers.h"
#include "core/player.h"
#include "core/seams.h"
#include "import/character_sheet.h"
#include "import/reference_tables.h"
#include "roller/roller_form.h"

namespace tw {

const char* const kNotYourTurnToShoot = "Can only shoot on PC's turn!";
const char* const kWeaponEmpty = "Weapon empty";
const char* const kFullAutoPrompt = " Enter Full Auto Number of shots (1-18)";
const char* const kFullAutoRange = "Number of shots must be between 1 and 18";
const char* const kNotYourTurnToFight = "Can only fight on PC's turn!";
const char* const kNoDodgeOnOwnTurn = "Cannot Dodge/Body on your turn";

namespace {

const char* const kModsRange =
    "The recoil boxes give a modifier beyond -32768 to 32767; the modifiers are kept.";
const char* const kShotsRange =
    "Shots fired must stay between -32768 and 32767; nothing was fired.";

}  // namespace

// Keeps the table's address and references to the rest, so all of them must outlive the desk.
CombatDesk::CombatDesk(Roster& roster, const SheetTable& sheets, const ReferenceTables& tables,
                       Prompter& prompter, CombatHost& host, CombatPages pages)
    : weaponSlots(pages.weaponSlots),
      firing(pages.firing),
      mods(pages.mods),
      skills(pages.skills),
      roster_(roster),
      table_(&sheets),
      tables_(tables),
      prompter_(prompter),
      host_(host) {}

CombatDesk::CombatDesk(Roster& roster, const SharedSheets& sheets, const ReferenceTables& tables,
                       Prompter& prompter, CombatHost& host, CombatPages pages)
    : weaponSlots(pages.weaponSlots),
      firing(pages.firing),
      mods(pages.mods),
      skills(pages.skills),
      roster_(roster),
      shared_(&sheets),
      tables_(tables),
      prompter_(prompter),
      host_(host) {}

Player& CombatDesk::Selected() { return roster_.Current(); }
const Player& CombatDesk::Selected() const { return roster_.Current(); }

// The selected combatant's own sheet. SetWeapon takes its weapon line from the sheet on display
// instead, and the two indexes may differ.
const CharacterSheet& CombatDesk::RecordSheet() const {
    return SheetAt(Sheets(), Selected().SheetIndex);
}

void CombatDesk::CalcTNMods() {
    TNModInputs in;
    in.weaponLabels = {weaponSlots.slot[0].lblWeapon, weaponSlots.slot[1].lblWeapon};
    in.ambidexterity = tw::CheckPCAmbidexterity(roster_, Sheets());
    in.tnDamMod = Selected().TNDamMod;
    in.burst = firing.BurstFlag;
    auto result = mods.Compute(in);
    // Nothing has been written yet, so a refused result leaves the labels and the roller's values
    // as they were.
    if (!result) {
        prompter_.Message(kModsRange);
        return;
    }
    mods.Show(*result);
    Roller& roller = host_.RollerEngine();
    roller.SetURCprimary(result->urc[0]);
    roller.SetURCsecondary(result->urc[1]);
    weaponSlots.lblTNMod = "Mod:" + mods.lblWPrim;
    // The second figure appears only with a secondary weapon: label texts 2 and 1 give "Mod:2/1",
    // or "Mod:2" when that slot is empty.
    if (!weaponSlots.slot[1].lblWeapon.empty()) weaponSlots.lblTNMod += "/" + mods.lblWSec;
}

// The box is a reference into mods. It keeps the new text even when CalcTNMods refuses the
// resulting modifier.
void CombatDesk::BoxChanged(std::string& box, const std::string& text) {
    box = text;
    CalcTNMods();
}

void CombatDesk::SetTBTT(int slot, const std::string& text) {
    if (slot < 0 || slot > 1) return;
    BoxChanged(mods.row[static_cast<size_t>(slot)].txtTBTT, text);
}
void CombatDesk::SetRC(int slot, const std::string& text) {
    if (slot < 0 || slot > 1) return;
    BoxChanged(mods.row[static_cast<size_t>(slot)].txtRC, text);
}
void CombatDesk::SetGyro(int slot, const std::string& text) {
    if (slot < 0 || slot > 1) return;
    BoxChanged(mods.row[static_cast<size_t>(slot)].txtGyro, text);
}

void CombatDesk::ClickAid(SightingAid aid, int slot) {
    if (slot < 0 || slot > 1 || !mods.sightingEnabled) return;  // a disabled box takes no click
    // Any non-zero check counts as set, so the click clears it; zero becomes 1.
    int16_t now = mods.row[static_cast<size_t>(slot)].chk[static_cast<size_t>(aid)];
    mods.SetAid(aid, slot, now ? 0 : 1);
    StoreChecks();
    CalcTNMods();
}

void CombatDesk::ClickTwoGuns() {
    mods.SetTwoGuns(mods.chkTwoGuns ? 0 : 1);
    StoreChecks();
    CalcTNMods();
}

// With CurrentPCpointer below 1 the checks stay on the page and no record is written.
void CombatDesk::StoreChecks() {
    // The roller reads the aids from the record: it sees what the page shows.
    if (roster_.CurrentPCpointer >= 1) mods.StoreChecks(Selected());
}

void CombatDesk::ClickRange(int index) { weaponSlots.ClickRange(index, Selected()); }

void CombatDesk::ClickWeaponLabel(int slot) { weaponSlots.ClickWeaponLabel(slot, Selected()); }

void CombatDesk::SetWeapon(int slot) {
    if (slot < 0 || slot > 1) return;
    int position = host_.SelectedWeapon();
    if (position < 0) return;
    const CharacterSheet& shown = SheetAt(Sheets(), host_.CurrentSheet());
    // The list position comes from the host, so it is checked against the sheet before anything is
    // marked or changed.
    if (static_cast<size_t>(position) >= shown.WeaponList.size()) return;
    host_.MarkWeaponCarried(position);
    // A copy, so the text holds whatever the host calls below do to the sheet.
    const std::string line = shown.WeaponList[static_cast<size_t>(position)];
    auto s = static_cast<size_t>(slot);

    // The combat skill of the weapon's class, unless the slot already holds it.
    std::string skill = SkillConversion(tables_.Conversions, ClassTag(line));
    const std::string& current =
        slot == 0 ? Selected().SkillPrimaryName : Selected().SkillSecondaryName;
    // A substring test: an empty skill name is found in any text, so it leaves the slot's skill
    // alone.
    if (current.find(skill) == std::string::npos) {
        // ChooseRating works on the list's selection, so the matching line is selected first. With
        // no match the selection becomes -1 and the slot keeps its skill; the weapon is set either
        // way.
        skills.lstActive.selected = FindActiveSkill(skill);
        if (skills.lstActive.selected >= 0)
            ChooseRating(slot == 0 ? SkillSlot::Primary : SkillSlot::Secondary, false);
    }

    host_.UpdateArmor();

    std::vector<std::string> fields = SplitAt(line, '\t');
    // The line may have fewer fields than are read here; a missing one gives an empty label. A
    // line of three fields fills damage and concealability and leaves lblAmmo empty.
    auto field = [&](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    WeaponSlotForm& w = weaponSlots.slot[s];
    w.lblDamage = field(1);
    w.lblConceal = field(2);
    w.lblAmmo = field(4);
    std::string clean = CleanItemName(line);
    w.lblWeapon = clean;

    const std::string name = field(0);
    // The first row whose RangeName occurs anywhere in the weapon's name wins, so the order of the
    // table decides between two names that both fit.
    for (const RangeRow& r : tables_.Ranges.Rows) {
        if (name.find(r.RangeName) == std::string::npos) continue;
        w.lblRng = {PlainDecimal(r.ShortRange), PlainDecimal(r.MediumRange),
                    PlainDecimal(r.LongRange), PlainDecimal(r.ExtremeRange)};
        break;
    }

    // One sighting aid, the first that fits; a check set here unchecks the slot's others.
    if (HasSmartlink(RecordSheet()) && HasSmart(clean))
        mods.SetAid(SightingAid::SmartLink, slot, 1);
    else if (HasLaser(clean))
        mods.SetAid(SightingAid::LaserSight, slot, 1);
    else if (HasSmartGoggles(RecordSheet()) && HasSmart(clean))
        mods.SetAid(SightingAid::SmartGoggles, slot, 1);

    // Written directly rather than through SetRC, so the modifiers are worked out once, when the
    // weapon label, the aid and the recoil box are all in place.
    mods.row[s].txtRC = PlainDecimal(RecoilComp(clean));
    CalcTNMods();
    host_.StorePC();
}

void CombatDesk::cmdDisarm() {
    host_.UpdateArmor();
    // Both slots are emptied before the one recalculation below, so no modifier is computed from a
    // half-disarmed page.
    for (int s = 0; s < 2; ++s) {
        weaponSlots.slot[static_cast<size_t>(s)].Clear();
        for (int a = 0; a < 3; ++a) mods.SetAid(static_cast<SightingAid>(a), s, 0);
        mods.row[static_cast<size_t>(s)].txtRC = "0";
    }
    CalcTNMods();
    host_.StorePC();
}

int16_t CombatDesk::AmmoLeft(int slot) const {
    if (slot < 0 || slot > 1) return 0;
    auto s = static_cast<size_t>(slot);
    // The tw:: is needed: inside the class the plain name would find this member, not the free
    // function.
    return tw::AmmoLeft(weaponSlots.slot[s].lblAmmo, firing.txtShots[s]);
}

// Fires up to n shots from a slot. All refusals come before the first change, so a refused shot
// leaves counts, record and roller untouched.
void CombatDesk::FireShots(int slot, int16_t n) {
    if (slot < 0 || slot > 1) return;
    if (!host_.CanAct()) {
        prompter_.Message(kNotYourTurnToShoot);
        return;
    }
    int16_t left = AmmoLeft(slot);
    if (left <= 0) {
        prompter_.Message(kWeaponEmpty);
        return;
    }
    auto s = static_cast<size_t>(slot);
    const WeaponSlotForm& w = weaponSlots.slot[s];
    // Capped at what is left: 3 asked with 2 rounds remaining fires 2.
    int16_t shots = n < left ? n : left;
    // A melee weapon spends nothing: zero shots leave the recoil sum and the shots box unchanged
    // and send the roller to its melee tab.
    if (IsMeleeClass(SkillConversion(tables_.Conversions, w.lblWeapon))) shots = 0;

    // Both counts checked before anything changes.
    int16_t& recoil = slot == 0 ? firing.RecoilPrim : firing.RecoilSec;
    // Added as double so the sum cannot wrap before the check: 32767 + 1 arrives as 32768 and is
    // refused.
    auto newRecoil = ToInt16(static_cast<double>(recoil) + shots);
    // The box shows the sum as a number: a fraction typed into it is kept.
    const double newShots = LeadingNumber(firing.txtShots[s]) + shots;
    // The shots box matters only when shots are fired, since a melee attack does not rewrite it.
    if (!newRecoil || (shots != 0 && !ToInt16(newShots))) {
        prompter_.Message(kShotsRange);
        return;
    }

    firing.ShotsNow = shots;
    // Taken from the number asked for, not the capped one. It must be set before SetTBTT below,
    // whose recalculation reads it.
    firing.BurstFlag = n >= 2;
    Roller& roller = host_.RollerEngine();
    roller.SetBulletCount(shots);
    roller.SetDamageCode(w.lblDamage);
    recoil = *newRecoil;
    // Recoil adds up over shots: a count of 3 and another 3 fired put 6 in the box. SetTBTT also
    // recalculates the modifiers and passes them to the roller.
    SetTBTT(slot, PlainDecimal(recoil));

    Player& p = Selected();
    roller.SetSkillCaption(slot == 0 ? p.SkillPrimaryName : p.SkillSecondaryName);
    roller.SetvNumDice(slot == 0 ? p.SkillPrimaryValue : p.SkillSecondaryValue);
    // 1 stands for the primary slot, 2 for the secondary.
    p.SkillWeapType = static_cast<int16_t>(slot + 1);
    if (shots != 0) {
        roller.SetActiveTab(kRangedTab);
        firing.txtShots[s] = PlainDecimal(newShots);
        p.Fired = true;
    } else {
        roller.SetActiveTab(kMeleeTab);
        p.Fired = false;
    }
    roller.tabTest_Click(kRangedTab);
    // With DisableSRDR set the roller is still loaded as above; only its window stays unshown.
    if (!host_.DisableSRDR()) host_.ShowRoller();
}

void CombatDesk::cmdShotsFA(int slot) {
    if (slot < 0 || slot > 1) return;
    // FireShots repeats the turn and ammunition checks; made here first, they spare the user a
    // prompt for a shot that cannot be fired.
    if (!host_.CanAct()) {
        prompter_.Message(kNotYourTurnToShoot);
        return;
    }
    if (AmmoLeft(slot) <= 0) {
        prompter_.Message(kWeaponEmpty);
        return;
    }
    double value = LeadingNumber(prompter_.Input(kFullAutoPrompt));
    // Tested before rounding, so 0.6 and 18.4 are refused although they would round into the
    // range. The negated form also refuses a value that is not a number.
    if (!(value >= 1 && value <= 18)) {
        prompter_.Message(kFullAutoRange);
        return;
    }
    // Halves go to the even neighbour: 2.5 fires 2, 3.5 fires 4.
    FireShots(slot, static_cast<int16_t>(RoundHalfEven(value)));
}

void CombatDesk::cmdShotsZ(int slot) {
    if (slot < 0 || slot > 1) return;
    auto s = static_cast<size_t>(slot);
    // Logged before the reset, because the line quotes the count that is about to become 0.
    host_.AddLog(Selected().Name);
    host_.AddLog("Reload:" + weaponSlots.slot[s].lblWeapon + "Shots fired:" + firing.txtShots[s]);
    firing.txtShots[s] = "0";
}

// Keeps the text as typed and recalculates nothing; AmmoLeft reads it at the next shot.
void CombatDesk::SetShots(int slot, const std::string& text) {
    if (slot < 0 || slot > 1) return;
    firing.txtShots[static_cast<size_t>(slot)] = text;
}

bool CombatDesk::ChooseRating(SkillSlot slot, bool otherList) {
    const std::vector<std::string>& list = otherList ? skills.lstOther.rows : skills.lstActive.rows;
    int index = otherList ? skills.lstOther.selected : skills.lstActive.selected;
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return false;
    std::string text = SkillSlotText(list[static_cast<size_t>(index)]);
    Player& p = Selected();
    // Starts on the Last slot; the switch redirects both pointers for the others. Nothing is
    // written through them until the dialog is settled.
    std::string* name = &p.SkillLastName;
    int16_t* rating = &p.SkillLastValue;
    switch (slot) {
        case SkillSlot::Primary:
            name = &p.SkillPrimaryName, rating = &p.SkillPrimaryValue;
            break;
        case SkillSlot::Secondary:
            name = &p.SkillSecondaryName, rating = &p.SkillSecondaryValue;
            break;
        case SkillSlot::Unarmed:
            name = &p.SkillUnarmedName, rating = &p.SkillUnarmedValue;
            break;
        case SkillSlot::Last:
            break;
    }
    SkillLevelForm dialog;
    dialog.SkillString(text);
    // When the text leaves the dialog not valid, none is shown and SelValue is used as it stands.
    if (dialog.valid) {
        host_.ShowSkillLevel(dialog);
        // Escape or the close box chose nothing: the slot keeps its skill and rating.
        if (!dialog.hidden) return false;
    }
    // "Skill Used" names a weapon's skill: a skill test of its own leaves it as it was, so the
    // label and the skill the next shot rolls agree.
    if (slot != SkillSlot::Last) weaponSlots.lblSkill = text;
    *name = text;
    *rating = dialog.SelValue;
    return true;
}

void CombatDesk::cmdMeleeSkill() {
    if (!skills.lstActive.HasSelection()) return;
    // A line that is not an unarmed skill is ignored without a message, so the unarmed slot keeps
    // its skill.
    if (!IsUnarmedSkillLine(skills.lstActive.rows[static_cast<size_t>(skills.lstActive.selected)]))
        return;
    ChooseRating(SkillSlot::Unarmed, false);
}

int16_t CombatDesk::FindActiveSkill(const std::string& text) const {
    const std::vector<std::string>& rows = skills.lstActive.rows;
    // The bound on i keeps the index within int16_t for the cast.
    for (size_t i = 0; i < rows.size() && i <= 32767; ++i)
        if (rows[i].find(text) != std::string::npos) return static_cast<int16_t>(i);
    return -1;
}

void CombatDesk::SkillTest(bool otherList) {
    // The choice goes into the record's Last slot and is read back from there; a dismissed dialog
    // ends the test before the roller is touched.
    if (!ChooseRating(SkillSlot::Last, otherList)) return;
    Roller& roller = host_.RollerEngine();
    roller.SetSkillCaption(Selected().SkillLastName);
    roller.SetvNumDice(Selected().SkillLastValue);
    roller.SetActiveTab(kSkillTab);
    roller.tabTest_Click(kRangedTab);
    host_.ShowRoller();
}

void CombatDesk::cmdUnarmed() {
    if (!host_.CanAct()) {
        prompter_.Message(kNotYourTurnToFight);
        return;
    }
    Roller& roller = host_.RollerEngine();
    // Uses the skill stored earlier by cmdMeleeSkill, whatever is selected in the list now.
    roller.SetSkillCaption(Selected().SkillUnarmedName);
    roller.SetvNumDice(Selected().SkillUnarmedValue);
    roller.SetActiveTab(kMeleeTab);
    roller.tabTest_Click(kRangedTab);
    if (!host_.DisableSRDR()) host_.ShowRoller();
}

void CombatDesk::cmdBody() {
    // The reverse of the firing check. CanAct is also false before the sequence starts, so the
    // test is open then too.
    if (host_.CanAct()) {
        prompter_.Message(kNoDodgeOnOwnTurn);
        return;
    }
    Roller& roller = host_.RollerEngine();
    roller.SetActiveTab(kDamageTab);
    roller.tabTest_Click(kRangedTab);
    host_.ShowRoller();
}

void CombatDesk::cmdPerception() {
    Roller& roller = host_.RollerEngine();
    roller.SetActiveTab(kPercepTab);
    roller.tabTest_Click(kRangedTab);
    host_.ShowRoller();
}

void CombatDesk::ShowRoller() {
    Roller& roller = host_.RollerEngine();
    // The window is shown before OpenFromMenu runs. Unlike the tests above, this sets no tab,
    // skill or dice count itself.
    host_.ShowRoller();
    roller.OpenFromMenu();
}

}  // namespace tw
